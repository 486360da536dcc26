/*
 * Sets up the design window for elastic strips by handing a filled ConfiguracionMarco to
 * MarcoFranjas and overriding the steps that differ. The frame reads and designs the current strip
 * into DatosFranja; the overrides here turn that state into a results sheet, a drawn view or a
 * workbook. Construction order matters: the joints tool is added, the list is loaded, and only
 * then is QzButton9 rewired to open FranjaEResultados. FlagJuntas carries the joint numbering
 * state from the tool to the drawings. The window runs modally from the opener registered under
 * ID_FranjaF.
 */
#include "strips/ui/FranjaElastica.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <utility>

#include "controls/base/Twips.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "shell/ui/Abridores.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/GraficoFranjas.h"
#include "strips/engine/ResultadosFranja.h"
#include "strips/engine/TablasFranja.h"
#include "diseno/ui/SuperficieVentana.h"
#include "strips/ui/FranjaEResultados.h"

namespace cimbra {

namespace {

// Shared by the frame's configuration and the results sheet, so both show the same heading.
const QString kEncabezadoElastica = QStringLiteral("Análisis y Diseño de la Franja Elástica");

ConfiguracionMarco ConfiguracionFranjaElastica() {
  ConfiguracionMarco c;
  // The list is indexed from 0 to 3 below, so TablasFranja must return at least four names for
  // this type. The first is the table behind the strip list, and a rename is given all four.
  const QStringList tablas = TablasFranja(TipoFranjaElastica);
  c.tablaLista = tablas[0];
  c.encabezadoLista = QStringLiteral("Franjas Elásticas");
  c.encabezadoResultados = kEncabezadoElastica;
  c.tituloVentana = QStringLiteral("Franja Elástica");
  c.ventanaActiva = 7;
  // A view's position here is the index used elsewhere: 0 geometry, 1 diagrams, 2 reinforcement, 3
  // displacements. The workbook export places its images by these same numbers, so reordering the
  // entries means changing it and the drawing code too.
  c.vistas = {{QStringLiteral("QzButton10"), QStringLiteral("Geometría"), QStringLiteral("Geometría de la franja. ")},
              {QStringLiteral("VyrButton1"), QStringLiteral("Diagramas"),
               QStringLiteral("Diagramas de cortes y momentos. ")},
              {QStringLiteral("QzButton8"), QStringLiteral("Refuerzo"), QStringLiteral("Refuerzo de diseño en la franja. ")},
              {QStringLiteral("QzButton12"), QStringLiteral("Desplazamientos"),
               QStringLiteral("Desplazamientos de las juntas. ")}};
  c.generales = {QStringLiteral("General"), QStringLiteral("Datos Generales"),
                 QStringLiteral("Datos generales de la franja elástica. ")};
  c.nuevo = {QStringLiteral("Nueva"), QStringLiteral("Crear Franja"), QStringLiteral("Crear Nueva franja elástica. ")};
  c.editar = {QStringLiteral("Editar"), QStringLiteral("Editar Franja"),
              QStringLiteral("Editar la franja elástica seleccionada. ")};
  c.renombrar = {QStringLiteral("Renombrar"), QStringLiteral("Renombrar Franja"),
                 QStringLiteral("Renombrar la franja elástica seleccionada. ")};
  c.eliminar = {QStringLiteral("Eliminar"), QStringLiteral("Eliminar Franja"),
                QStringLiteral("Eliminar la franja elástica seleccionada. ")};
  c.reporteGraficos = {QStringLiteral("Exportar Gráficos"), QStringLiteral("Exportar Gráficos"),
                       QStringLiteral("Exportar los Gráficos de la franja. ")};
  c.reportes = {QStringLiteral("Reportes"), QString(), QStringLiteral("Ver los resultados del cálculo. ")};
  c.excel = {QStringLiteral("Exportar el Análisis y Diseño a Excel"), QStringLiteral("Exportar Excel"),
             QStringLiteral("Exportar los Resultados del Análisis a Excel. ")};
  c.exportarImagen = {QStringLiteral("Exportar Imagen"), QStringLiteral("Exportar la Imagen"),
                      QStringLiteral("Exportar la imagen seleccionada. ")};
  c.retorno = {QStringLiteral("Retorno"), QString(), QStringLiteral(" Retorno ")};
  c.tipAnterior = QStringLiteral(" Franja Anterior ");
  c.tipSiguiente = QStringLiteral(" Siguiente Franja ");
  c.preguntaEliminar = QStringLiteral("¿Esta Usted Seguro de Eliminar la Franja Flexible del Proyecto?");
  c.lineaTituloEliminar = true;
  c.encabezadoEliminar = QStringLiteral("Eliminar Franja Flexible...");
  c.tipoRenombrar = 7;
  c.tablasRenombrar = {tablas[0], tablas[1], tablas[2], tablas[3]};
  c.indiceReporte = 7;
  c.tituloGraficos = QStringLiteral("VUZODUZURER FRANJAS ELASTICAS");
  // Sizes are written in twips and converted to pixels, which keeps the 10500 by 12000 proportion.
  c.tamanoGraficos = QSize(PixelesDeTwips(10500), PixelesDeTwips(12000));
  c.textoEditarMenu = QStringLiteral("Editar la Fundación Seleccionada...");
  c.tipEditarMenu = QStringLiteral("Editar la Zapata Seleccionada ");
  c.anchoMinimoDibujo = 480;
  c.huecoBajoComandos = 90;
  c.huecoSobreComandos = 45;
  c.vistaReiniciaZoom = false;
  c.graficosEnBaseNueva = true;
  c.progresoAntesDeCadaGrafico = true;
  c.graficoSeleccionadoSinReleer = true;
  c.tipsHerramientasSinBlanco = true;
  c.objetos.reportes = QStringLiteral("VyrButton2");  // the results window's button
  return c;
}

}  // namespace

FranjaElastica::FranjaElastica(QWidget* padre)
    : MarcoFranjas(ConfiguracionFranjaElastica(), TipoFranjaElastica, padre) {
  setObjectName(QStringLiteral("FranjaElastica"));
  // Joint numbers on the drawings: a pressed tool of the window's own, redrawing at once.
  auto* juntas = new QAction(QStringLiteral("Juntas"), this);
  // EjecuteNumeracionJuntas finds the action by this object name; the two strings must stay equal.
  juntas->setObjectName(QStringLiteral("ID_Juntas"));
  juntas->setToolTip(QStringLiteral(" Numerar las Juntas de la Franja "));
  juntas->setCheckable(true);
  // The check mark starts from FlagJuntas, so the tool agrees with what the first drawing will
  // show. Setting it emits no triggered signal, so nothing is redrawn here.
  juntas->setChecked(FlagJuntas != 0);
  Menu1->addSeparator();
  Menu1->addAction(juntas);
  connect(juntas, &QAction::triggered, this, &FranjaElastica::EjecuteNumeracionJuntas);
  // Called from this constructor and not from a base one, because virtual calls made while a base
  // is being constructed would not reach the overrides of this class.
  Cargar();
  // The strip's report is printed from its results window, which fills the report tables from
  // what it shows.
  disconnect(QzButton9, &VyrButton::Click, this, nullptr);
  // The disconnect above drops every connection from this signal to the window, so this one has to
  // be made after it or it would be removed as well.
  connect(QzButton9, &VyrButton::Click, this, &FranjaElastica::MostrarResultados);
}

void FranjaElastica::EjecuteNumeracionJuntas() {
  // The result is used without a null check: the constructor must have created the action as a
  // child of this window.
  const QAction* juntas = findChild<QAction*>(QStringLiteral("ID_Juntas"));
  // The flag is stored as -1 for on and 0 for off; the constructor tests it only against 0.
  FlagJuntas = juntas->isChecked() ? int16_t(-1) : int16_t(0);
  DibujarVistaActual();
  Picture1->unsetCursor();
}

void FranjaElastica::MostrarResultados() {
  // With no strip in the list there are no results to show, so the window is not opened.
  if (ListaVacia()) return;
  {
    // The inner block destroys the results window before the focus goes back to the drawing.
    FranjaEResultados ventana(this);
    ventana.exec();
  }
  Picture1->setFocus();
}

HojaResultados FranjaElastica::HojaResultadosElemento() {
  HojaResultados h = HojaResultadosFranjaElastica(DatosFranja, DatosGeneralesDiseno, RecordsetLista.texto(QStringLiteral("Nombre")));
  // Replaces whatever heading the engine gave the sheet with the one the window uses.
  h.encabezado = kEncabezadoElastica;
  return h;
}

void FranjaElastica::DibujarVistaFranja(Superficie& superficie, int vista) {
  DibujarVistaFranjaElastica(superficie, vista, DatosGeneralesDiseno);
}

void FranjaElastica::ExportarPantallaExcel(const QString& camino) {
  DisenoLibroResultados d;
  d.nombreHoja = QStringLiteral("FRANJA ELÁSTICA");
  d.usuario = UsuarioPrograma;
  d.titulo = QStringLiteral("Franja de Fundación Elástica").toUpper();
  d.tituloHoja = QStringLiteral("DATOS GENERALES");
  d.secciones = {{QStringLiteral("DATOS GENERALES"), 47}};  // the sheet's rows arrive trimmed
  d.subrayados = {QStringLiteral("Dimensiones"), QStringLiteral("Longitud"), QStringLiteral("Columna")};
  // Two rows of two views, at D7 and I7 over D31 and I31; column H is the wide end of the left ones.
  d.anchosColumnas = {{1, 6}, {2, 50}, {3, 1}, {8, 46}};
  d.imagenesEnSuCelda = true;
  // Each pair is a view index and its cell, with the row in x and the column in y: view 1 at
  // QPoint(7, 9) lands on row 7, column 9, which is I7, and view 2 at QPoint(31, 4) on D31. The
  // layout is moved into the call, so d must not be used after it.
  ExportarLibroResultados(camino, std::move(d),
                          {{0, QPoint(7, 4)}, {1, QPoint(7, 9)}, {2, QPoint(31, 4)}, {3, QPoint(31, 9)}},
                          QSize(PixelesDeTwips(9750), PixelesDeTwips(9300)),
                          {.modoExportacion = -1, .unaImagenTemporal = true, .sinReleer = true});
}

void RegistrarFranjaElastica() {
  // The parent is looked up each time the tool is used, not at registration, and may be null if no
  // window is active. The window lives on the stack and is destroyed once exec returns.
  RegistrarAbridor(QStringLiteral("ID_FranjaF"), [] {
    QWidget* padre = QApplication::activeWindow();
    FranjaElastica ventana(padre);
    ventana.exec();
  });
}

}  // namespace cimbra
