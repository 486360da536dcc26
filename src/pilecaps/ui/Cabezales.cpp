#include "pilecaps/ui/Cabezales.h"

#include <QApplication>
#include <utility>

#include "core/engine/Estado.h"
#include "diseno/engine/EstadoZoom.h"
#include "footings/engine/Reacciones.h"
#include "pilecaps/engine/DatosCabezal.h"
#include "pilecaps/engine/DisenoCabezales.h"
#include "pilecaps/engine/GraficoCabezales.h"
#include "pilecaps/engine/ResultadosCabezal.h"
#include "pilecaps/engine/TablasCabezales.h"
#include "pilecaps/ui/CabezalDatos.h"
#include "pilecaps/ui/CabezalNueva.h"
#include "pilecaps/ui/CabezalesG.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"
#include "shell/ui/Abridores.h"

namespace cimbra {

namespace {

ConfiguracionMarco ConfiguracionCabezales() {
  ConfiguracionMarco c;
  c.tablaLista = QStringLiteral("CabezalesP");
  c.encabezadoLista = QStringLiteral("Tipos Cabezales");
  c.encabezadoResultados = QStringLiteral("Datos y Resultados");
  c.tituloVentana = QStringLiteral("Cabezales de Pilotes (Método de la Bielas)");
  c.ventanaActiva = 8;
  c.vistas = {{QStringLiteral("QzButton10"), QStringLiteral("Geometría del Cabezal"),
               QStringLiteral("Mostra la geometría del cabezal seleccionado. "), QStringLiteral("Geometría")},
              {QStringLiteral("QzButton8"), QStringLiteral("Refuerzo del Cabezal"),
               QStringLiteral("Mostrar el refuerzo del cabezal seleccionado. "), QStringLiteral("Refuerzo")}};
  c.generales = {QStringLiteral("General"), QStringLiteral("Datos Generales"),
                 QStringLiteral("Editar los datos generales para el diseño. ")};
  c.nuevo = {QStringLiteral("Nueva"), QStringLiteral("Crear Cabezal"), QStringLiteral("Crear un nuevo cabezal de pilotes. ")};
  c.editar = {QStringLiteral("Editar"), QStringLiteral("Editar Cabezal"),
              QStringLiteral("Editar el cabezal de pilotes seleccionado. ")};
  c.renombrar = {QStringLiteral("Renombrar"), QStringLiteral("Renombrar Cabezal"),
                 QStringLiteral("Renombrar el cabezal de pilotes seleccionado. ")};
  c.eliminar = {QStringLiteral("Eliminar"), QStringLiteral("Eliminar Cabezal"),
                QStringLiteral("Eliminar el cabezal de pilotes seleccionado. ")};
  c.reporteGraficos = {QStringLiteral("Exportar Gráficos"), QStringLiteral("Gráficos Cabezales"),
                       QStringLiteral("Exportar los gráficos de los cabezales de pilotes. ")};
  c.reportes = {QStringLiteral("Reportes"), QStringLiteral("Exportar Reportes"),
                QStringLiteral("Exportar los resportes de los cabezales de pilotes. ")};
  c.excel = {QStringLiteral("Exportar el Análisis y Diseño a Excel"), QStringLiteral("Exportar Excel"),
             QStringLiteral("Exportar los Resultados del Análisis a Excel. ")};
  c.exportarImagen = {QStringLiteral("Exportar Imagen"), QStringLiteral("Exportar la Imagen"),
                      QStringLiteral("Exportar la imagen seleccionada. ")};
  c.retorno = {QStringLiteral("Retorno"), QString(), QStringLiteral(" Retorno ")};
  c.tipAnterior = QStringLiteral(" Cabezal Anterior ");
  c.tipSiguiente = QStringLiteral(" Siguiente Cabezal ");
  c.preguntaEliminar = QStringLiteral("¿Esta Usted Seguro de Eliminar el Cabezal Seleccionado?");
  c.encabezadoEliminar = QStringLiteral("Eliminar Cabezales...");
  c.tipoRenombrar = 8;
  c.tablasRenombrar = {QStringLiteral("CabezalesP")};
  c.indiceReporte = 8;
  // The drawing report's template that names each picture's element and view.
  c.graficosZapatas = 1;
  c.tituloGraficos = QStringLiteral("CABEZALES DE PILOTES");
  c.textoEditarMenu = QStringLiteral("Editar la Zapata Seleccionada...");
  // The plan's chains and the loads stand beside the views in pixels that do not scale.
  c.anchoMinimoDibujo = 420;
  c.zoomMinimo = 0.4;
  // The drawing report's pictures: the page's frame at 96 dpi (its width, and the height that
  // the two views side by side need), so that the page prints them one to one.
  c.tamanoGraficos = QSize(660, 480);
  c.graficosEnBaseNueva = true;
  c.progresoPorVista = true;
  return c;
}

}  // namespace

Cabezales::Cabezales(QWidget* padre) : VentanaDiseno(ConfiguracionCabezales(), padre) {
  setObjectName(QStringLiteral("Cabezales"));
  // The first capture after the window opens asks for the reaction file.
  CaminoReacciones.clear();
  TituloReacciones.clear();
  Cargar();
}

bool Cabezales::LeerDatosGenerales() {
  QString error;
  const bool ok = LeerDatosGeneralesCabezales(ConexionProyecto, &error);
  if (!error.isEmpty()) RechazarGenerales(error);
  return ok;
}

void Cabezales::LeaElemento() {
  RechazarLectura(LeaCabezal(RecordsetLista, DatosCabezal), QStringLiteral("Leer Cabezal..."));
}

void Cabezales::InicializarElemento() { InicializarDatosCabezal(DatosCabezal); }

ResultadoCalculo Cabezales::CalcularElemento() {
  rechazo_ = CalcularCabezal(DatosCabezal, DatosGeneralesDiseno.FY);
  if (rechazo_.isEmpty()) return ResultadoCalculo::Disenado;
  // Nothing of an earlier cap stays in the record's results.
  LimpiarResultadosCabezal(DatosCabezal);
  return ResultadoCalculo::Rechazado;
}

HojaResultados Cabezales::HojaResultadosElemento() {
  // The fill keeps the sheet's column heading, as the refused cap's sheet does.
  HojaResultados h = HojaResultadosCabezal(DatosCabezal, NombreFundacion);
  h.encabezado = Configuracion().encabezadoResultados;
  return h;
}

HojaResultados Cabezales::HojaRechazo() {
  return HojaElementoRechazado(Configuracion().encabezadoResultados, QStringLiteral("CABEZAL: ") + NombreFundacion,
                               DatosCabezal.Titulo, rechazo_);
}

// The cap's title with its name in brackets, then the question.
QString Cabezales::PreguntaEliminar() {
  return DatosCabezal.Titulo + QStringLiteral(" ( ") + RecordsetLista.texto(QStringLiteral("Nombre")) +
         QStringLiteral(" )\n") + Configuracion().preguntaEliminar;
}

void Cabezales::DibujarVista(Superficie& superficie, int vista) {
  // A refused cap has no plan to draw: the cleared surface (with its grid on screen) only.
  if (!rechazo_.isEmpty()) {
    superficie.Cls();
    if (ModoExportacion == 0) DibujarCuadricula(superficie, EspaciadoCuadriculaCabezales);
    return;
  }
  auto dibujar = [&] {
    if (vista == 0) DibujarGeometriaCabezal(superficie);
    else if (vista == 1) DibujarRefuerzoCabezal(superficie);
  };
  if (LlenandoReporte() == 0) {
    dibujar();
    return;
  }
  // The report's picture is drawn at the scale its page prints it: on a surface as wide as the
  // page's frame and shaped like it, both views fitted to it (up to twice the screen's fit) and
  // the labels placed there, so that what the label placement kept apart is what prints, one to
  // one. The screen's zoom comes back afterwards.
  const double zoom = FactorZoom;
  const float panX = DesplazamientoX, panY = DesplazamientoY;
  const EscalaDibujoT escala = EscalaDibujo;
  ReiniciarZoom();
  AjustarDibujo(superficie, dibujar, 2.0, 24);
  FactorZoom = zoom;
  DesplazamientoX = panX;
  DesplazamientoY = panY;
  EscalaDibujo = escala;
}

bool Cabezales::MostrarNuevoElemento() {
  CabezalNueva dialogo(this);
  return dialogo.exec() == QDialog::Accepted;
}

bool Cabezales::MostrarDatosElemento() {
  CabezalDatos dialogo(this);
  dialogo.exec();
  return dialogo.Guardado();
}

void Cabezales::MostrarDatosGenerales() {
  const bool aceptado = CabezalesG(this).exec() == QDialog::Accepted;
  RedisenarTrasGenerales(aceptado);
}

bool Cabezales::AgregarFilaReporte(Registros& reporte, int numero) {
  return AgregarFilaReporteCabezal(reporte, numero, RecordsetLista.texto(QStringLiteral("Nombre")),
                                   RecordsetLista.texto(QStringLiteral("Titulo")), DatosCabezal);
}

void Cabezales::ExportarPantallaExcel(const QString& camino) {
  DisenoLibroResultados d;
  d.nombreHoja = QStringLiteral("CABEZALES DE PILOTES");
  d.usuario = UsuarioPrograma;
  d.titulo = QStringLiteral("Cabezales de Pilotes por Método de las Bielas").toUpper();
  d.tituloHoja = QStringLiteral("DATOS GENERALES Y RESULTADOS");
  d.secciones = {{QStringLiteral("DATOS GENERALES"), 47}, {QStringLiteral("RESULTADOS DEL ANÁLISIS"), 44}};
  d.subrayados = {QStringLiteral("Dimensiones"), QStringLiteral("Cargas de"), QStringLiteral("Datos de"),
                  QStringLiteral("Estribos")};
  d.anchosColumnas = {{1, 6}, {2, 50}, {3, 1}, {9, 30}};
  // Geometry at D7, reinforcement at J7, each drawn whole on 9000 x 7500 twips.
  ExportarLibroResultados(camino, std::move(d), {{0, QPoint(7, 4)}, {1, QPoint(7, 10)}}, QSize(600, 500));
}

void RegistrarCabezales() {
  RegistrarAbridor(QStringLiteral("ID_CabezalesP"), [] {
    QWidget* padre = QApplication::activeWindow();
    Cabezales ventana(padre);
    ventana.exec();
  });
}

}  // namespace cimbra
