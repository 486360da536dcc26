/*
 * Runs the design window of edge footings on the same frame as the isolated ones, with its own
 * tables ZapatasL and ZapatasGL. The selected row is read into the shared DatosZapata, designed by
 * DisenarZapataLindero and shown as a result sheet, or as a refusal sheet built from
 * ultimo_.mensaje. The drawings and sheets read those globals directly, so reading and design have
 * to come first. A change of the general data leads to a redesign, with no pass here that rewrites
 * the sides of the stored footings.
 */
#include "footings/ui/ZapatasLindero.h"

#include <QApplication>
#include <utility>

#include "controls/base/Twips.h"
#include "core/engine/Estado.h"
#include "footings/engine/GeneralLindero.h"
#include "footings/engine/GraficoDirectas.h"
#include "footings/engine/ReporteZapatas.h"
#include "footings/engine/ResultadosZapata.h"
#include "footings/engine/TablasZapatas.h"
#include "footings/ui/LinderoDatos.h"
#include "footings/ui/ZapataGenerales.h"
#include "platform/db/BaseDatos.h"
#include "shell/ui/Abridores.h"

namespace cimbra {

namespace {

ConfiguracionMarco ConfiguracionLindero() {
  ConfiguracionMarco c;
  c.tablaLista = QStringLiteral("ZapatasL");
  c.encabezadoLista = QStringLiteral("Tipos Zapatas");
  c.encabezadoResultados = QStringLiteral("Análisis y Diseño Zapatas Lindero");
  c.tituloVentana = QStringLiteral("Vuzoduzurer Directas Atensoradas");
  // The same 5 appears in tipoRenombrar and indiceReporte below, where the isolated footings'
  // configuration has 0 in all three.
  c.ventanaActiva = 5;
  c.movimientoReiniciaZoom = false;
  // List order is the view number DibujarVista receives: geometry 0, reinforcement 1.
  c.vistas = {{QStringLiteral("QzButton10"), QStringLiteral("Geometría de la Zapata"), QStringLiteral("Geometría")},
              {QStringLiteral("QzButton8"), QStringLiteral("Refuerzo en la Zapata"), QStringLiteral("Refuerzo")}};
  c.nuevo = {QStringLiteral("Nueva"), QStringLiteral("Crear Zapata"), QStringLiteral("Crear una nueva zapata de lindero. ")};
  c.editar = {QStringLiteral("Editar"), QStringLiteral("Editar Zapata"),
              QStringLiteral("Editar la zapata de lindero seleccionada. ")};
  c.renombrar = {QStringLiteral("Renombrar"), QStringLiteral("Renombrar Zapata"),
                 QStringLiteral("Renombrar la zapata de lindero seleccionada. ")};
  c.eliminar = {QStringLiteral("Eliminar"), QStringLiteral("Eliminar Zapata"),
                QStringLiteral("Eliminar la zapata de lindero seleccionada. ")};
  c.generales = {QStringLiteral("General"), QStringLiteral("Datos Generales"),
                 QStringLiteral("Editar los datos generales para el diseño. ")};
  c.reportes = {QStringLiteral("Reportes"), QStringLiteral("Reportes"),
                QStringLiteral("Exportar los reportes de los resultados.. ")};
  c.reporteGraficos = {QStringLiteral("Exportar Gráficos"), QStringLiteral("Exportar Gráficos"),
                       QStringLiteral("Exportar los gráficos de las zapatas de lindero. ")};
  c.exportarImagen = {QStringLiteral("Exportar Imagen"), QStringLiteral("Exportar la Imagen"),
                      QStringLiteral("Exportar la imagen seleccionada. ")};
  c.excel = {QStringLiteral("Exportar el Análisis y Diseño a Excel"), QStringLiteral("Exportar Excel"),
             QStringLiteral("Exportar los Resultados del Análisis a Excel. ")};
  c.retorno = {QStringLiteral("Retorno"), QString(), QString()};
  c.prefijoEliminar = QStringLiteral("ZAPATA: ");
  c.preguntaEliminar = QStringLiteral("¿Esta Usted Seguro de Eliminar la Zapata del Proyecto?");
  c.encabezadoEliminar = QStringLiteral("Eliminar Zapata...");
  c.tipoRenombrar = 5;
  c.tablasRenombrar = {QStringLiteral("ZapatasL")};
  c.indiceReporte = 5;
  c.graficosZapatas = 1;
  c.tituloGraficos = QStringLiteral("VUZODUZURER DE LINDERO (ATENSORADAS)");
  // At 1440 twips to the inch this is about 7.29 x 8.44 inches, converted to pixels because QSize
  // holds whole pixels here.
  c.tamanoGraficos = QSize(PixelesDeTwips(10500), PixelesDeTwips(12150));
  c.progresoAntesDeCadaGrafico = true;
  c.graficosEnBaseNueva = true;
  c.textoEditarMenu = QStringLiteral("Editar la Zapata Seleccionada...");
  c.escCierraVentana = false;
  return c;
}

}  // namespace

ZapatasLindero::ZapatasLindero(QWidget* padre) : MarcoZapatas(ConfiguracionLindero(), padre) {
  setObjectName(QStringLiteral("ZapatasLindero"));
  // Has to stay in this constructor: during the base one, the overrides below would not yet be
  // reached by virtual calls.
  Cargar();
}

// RevisarGeneralesLindero answers with a text, and an empty one means it found no objection. Both
// conditions must hold, so a FactorB of 0 is refused even when that text is empty; a NaN is
// refused too, because it compares false.
bool ZapatasLindero::DisenoAceptaGenerales(const DatosGeneralesDisenoT& g) const {
  // Every footing with a load to design is refused a self-weight factor of 0 on its own.
  return RevisarGeneralesLindero(g).isEmpty() && g.FactorB > 0.0;
}

bool ZapatasLindero::LeerDatosGenerales() {
  QString error;
  // ZapatasGL is separate from the ZapatasG table of the isolated footings, so each window reads
  // general data of its own. As there, cimbra:: is needed to reach the free function instead of
  // this member.
  const bool ok = cimbra::LeerDatosGenerales(ConexionProyecto, QStringLiteral("ZapatasGL"), &error);
  if (!error.isEmpty()) RechazarGenerales(error);
  return ok;
}

QString ZapatasLindero::LeerZapata() { return LeaZapataLindero(RecordsetLista); }

// The initialisation comes first, so that the name and title copied from the row are what remains
// in DatosZapata. With no current row the position is not above 0 and the copies are skipped.
void ZapatasLindero::InicializarElemento() {
  InicializarZapata();
  // A footing just created shows its own name and title in the data dialog, not the title the
  // record kept from the footing shown before (saving would have given it that other title).
  if (RecordsetLista.posicion() > 0) {
    DatosZapata.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
    DatosZapata.Titulo = RecordsetLista.texto(QStringLiteral("Titulo"));
  }
}

// Only the design function is specific to edge footings. Unlike the isolated window, this override
// neither tests for zero loads before the call nor writes plan sides after it.
ResultadoCalculo ZapatasLindero::CalcularElemento() { return CalcularZapataCon(&DisenarZapataLindero); }

HojaResultados ZapatasLindero::HojaResultadosElemento() {
  return HojaResultadosLindero(DatosZapata, DatosGeneralesDiseno, Armaduras);
}

// Reuses the common refusal sheet and replaces only its heading, with the same text as
// encabezadoResultados in ConfiguracionLindero; change both together.
HojaResultados ZapatasLindero::HojaRechazo() {
  HojaResultados h = HojaZapataRechazada(DatosZapata, ultimo_.mensaje);
  h.encabezado = QStringLiteral("Análisis y Diseño Zapatas Lindero");
  return h;
}

void ZapatasLindero::DibujarVista(Superficie& superficie, int vista) {
  // Numbers other than 0 and 1 leave the surface as it is.
  if (vista == 0) DibujarGeometriaLindero(superficie, DatosGeneralesDiseno, EleccionAceroMostrada());
  else if (vista == 1) DibujarRefuerzoLindero(superficie, DatosGeneralesDiseno, EleccionAceroMostrada());
}

// Kind 1 is the edge footing.
bool ZapatasLindero::MostrarNuevoElemento() { return MostrarNuevaZapata(1); }

bool ZapatasLindero::MostrarDatosElemento() {
  LinderoDatos dialogo(this);
  dialogo.exec();
  // The dialog's own record of having saved is returned, not the result of exec(). Nothing is kept
  // for the next design, since CalcularElemento stores no sides here.
  return dialogo.Guardado();
}

void ZapatasLindero::MostrarDatosGenerales() {
  // The temporary dialog is destroyed at the end of this statement, before the redesign starts. A
  // cancelled dialog does not return early: it is passed on as false.
  const bool aceptado = ZapataGenerales(this).exec() == QDialog::Accepted;
  RedisenarTrasGenerales(aceptado);
}

bool ZapatasLindero::AgregarFilaReporte(Registros& reporte, int numero) {
  // The function pointer selects the edge footing's report columns; the steps around it are shared
  // with the isolated window.
  return AgregarFilaZapata(reporte, numero, &AgregarFilaReporteLindero);
}

void ZapatasLindero::ExportarPantallaExcel(const QString& camino) {
  DisenoLibroResultados d;
  d.nombreHoja = QStringLiteral("ZAPATA LINDERO");
  d.titulo = QStringLiteral("ANÁLISIS Y DISEÑO DE ZAPATS DE LINDERO");
  d.tituloHoja = QStringLiteral("DATOS GENERALES Y RESULTADOS");
  d.secciones = {{SeccionDatosGenerales, 47}, {SeccionResultadosLindero, 44}, {SeccionRefuerzo, 41},
                 {SeccionDiametrosXLindero, 46}, {SeccionDiametrosYLindero, 46}};
  d.subrayados = {QStringLiteral("Carga Axial"), QStringLiteral("Pedestal"), QStringLiteral("Datos para el Diseño"),
                  QStringLiteral("Dimensiones de la Base"), QStringLiteral("Altura Util:"),
                  QStringLiteral("Refuerzo en Dirección"), QStringLiteral("Diámetro:")};
  // Each pair is a column number and its width, so column 2 is 50 wide and column 3 only 1.
  d.anchosColumnas = {{1, 6}, {2, 50}, {3, 1}};
  d.altoFilas = 18;
  d.tamanoFuente = 9;
  d.columnaInmovilizada = 1;
  // Reinforcement at K7; each view drawn on 8250 x 9000 twips.
  ExportarLibroZapata(camino, std::move(d), 11, QSize(PixelesDeTwips(8250), PixelesDeTwips(9000)));
}

// Registration creates no window. Each use of the tool builds a new one on the stack, which reads
// its data again in the constructor and is gone once exec() returns.
void RegistrarZapatasLindero() {
  RegistrarAbridor(QStringLiteral("ID_ZapatasL"), [] {
    QWidget* padre = QApplication::activeWindow();
    ZapatasLindero ventana(padre);
    ventana.exec();
  });
}

}  // namespace cimbra
