/*
 * Gives the shared strip window, MarcoFranjas, what is particular to mat strips: texts and
 * options, reading, design, result sheet, drawings, dialogs and workbook export. The overrides
 * work on shared state: RecordsetLista marks the selected strip, LeaElemento copies it into
 * DatosFranjaLosa, and DisenarFranja calculates it with DatosGeneralesDiseno. Sheet and drawings
 * read those results, so they depend on that order. A small dialog creates new strips, and a
 * registration function ties the window to its toolbar command.
 */
#include "matstrips/ui/FranjaLosa.h"

#include <QApplication>
#include <utility>

#include "combined/engine/NuevaCombinada.h"
#include "controls/base/Twips.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "diseno/ui/SuperficieVentana.h"
#include "diseno/engine/EstadoDiseno.h"
#include "matstrips/engine/CalculoFranjaLosa.h"
#include "matstrips/engine/DatosFranjaLosa.h"
#include "matstrips/engine/GraficoFranjaLosa.h"
#include "matstrips/engine/HojaFranjaLosa.h"
#include "matstrips/engine/TablasFranjaLosa.h"
#include "matstrips/ui/FranjaLosaDatos.h"
#include "platform/db/BaseDatos.h"
#include "shell/ui/Abridores.h"

namespace cimbra {

namespace {

constexpr uint8_t kNuevaFranjaLosa = 6;  // TipoFundacionNueva of FLosaDatos

// Collects the settings the frame's constructor receives. They have to be complete before the base
// class is built, which is why a free function makes them and not the window's own constructor
// body.
ConfiguracionMarco ConfiguracionFranjaLosa() {
  ConfiguracionMarco c;
  c.tablaLista = QStringLiteral("FLosaDatos");
  c.encabezadoLista = QStringLiteral("Losa de Fundación");
  c.encabezadoResultados = EncabezadoFranjaLosa;
  c.tituloVentana = QStringLiteral("Análisis Y Diseño de Losas");
  c.ventanaActiva = 12;
  // The entries stand in the order of the view numbers DibujarVistaFranjaLosa takes, 0 geometry, 1
  // diagrams and 2 steel; the export below uses the same numbers. Reorder them together.
  c.vistas = {{QStringLiteral("QzButton10"), QStringLiteral("Geometría"), QStringLiteral("Geometría de la losa seleccionada. ")},
              {QStringLiteral("QzButton7"), QStringLiteral("Diagramas"), QStringLiteral("Diagrama de cortes y momentos. ")},
              {QStringLiteral("QzButton8"), QStringLiteral("Refuerzo"), QStringLiteral("Refuerzo de diseño de la losa. ")}};
  c.generales = {QStringLiteral("Generales"), QStringLiteral("Datos Generales"),
                 QStringLiteral("Editar los datos generales del proyecto. ")};
  c.nuevo = {QStringLiteral("Nueva"), QStringLiteral("Crear Losa"), QStringLiteral("Crear una nueva Losa de fundación. ")};
  c.editar = {QStringLiteral("Editar"), QStringLiteral("Editar Losa"), QStringLiteral("Editar la Losa Seleccionada. ")};
  c.renombrar = {QStringLiteral("Renombrar"), QStringLiteral("Renombrar Losa"),
                 QStringLiteral("Renombrar la Losa Seleccionada. ")};
  c.eliminar = {QStringLiteral("Eliminar"), QStringLiteral("Eliminar Losa"),
                QStringLiteral("Eliminar la Losa Seleccionada. ")};
  c.reporteGraficos = {QStringLiteral("Exportar Gráficos"), QStringLiteral("Exportar Gráficos"),
                       QStringLiteral("Exportar los Gráficos de la Losa de fundación. ")};
  c.excel = {QStringLiteral("Exportar el Análisis y Diseño a Excel"), QStringLiteral("Exportar Excel"),
             QStringLiteral("Exportar los Resultados del Análisis a Excel. ")};
  c.exportarImagen = {QStringLiteral("Exportar Imagen"), QStringLiteral("Exportar la Imagen"),
                      QStringLiteral("Exportar la imagen seleccionada. ")};
  c.retorno = {QStringLiteral("Retorno"), QString(), QStringLiteral(" Retorno ")};
  c.tipAnterior = QStringLiteral(" Losa Anterior ");
  c.tipSiguiente = QStringLiteral(" Siguiente Losa ");
  c.preguntaEliminar = QStringLiteral("Esta Usted Seguro de Eliminar la Losa del Proyecto?       ");
  c.lineaTituloEliminar = true;
  c.encabezadoEliminar = QStringLiteral("Eliminar Losa...");
  c.tipoRenombrar = 11;
  // Spans and axes find their strip by Nombre, so a rename has to reach all three tables. With one
  // left out, LeaDatosLosa would look under the new name and miss the rows still stored under the
  // old one.
  c.tablasRenombrar = {QStringLiteral("FLosaDatos"), QStringLiteral("FLosaTramos"), QStringLiteral("FLosaApoyos")};
  c.graficosZapatas = 0;
  c.tituloGraficos = QStringLiteral("LOSA DE FUNDACION");
  // At 15 twips to the pixel (96 dpi) this is 730 x 810 pixels.
  c.tamanoGraficos = QSize(PixelesDeTwips(10950), PixelesDeTwips(12150));
  // The window is the foundation-beam window's twin: the same pop-up entry, zoom floor, view
  // buttons that keep zoom and pan, drawing report from a fresh database with its progress.
  c.graficosEnBaseNueva = true;
  c.progresoAntesDeCadaGrafico = true;
  c.textoEditarMenu = QStringLiteral("Editar la Zapata Seleccionada...");
  c.editarDesdeMenu = false;
  c.zoomMinimo = 0.3;
  c.vistaReiniciaZoom = false;
  // Esc on the drawing brings back the whole strip; the window has no Esc of its own.
  c.escCierraVentana = false;
  // The axis circles and load labels of the end supports stand in fixed pixels beyond the strip.
  c.anchoMinimoDibujo = 480;
  c.huecoBajoComandos = 90;
  c.huecoSobreComandos = 45;
  // The beam window's button names: its QzButton7 is a view.
  c.objetos.generales = QStringLiteral("QzButton1");
  c.objetos.nuevo = QStringLiteral("QzButton11");
  c.objetos.reporteGraficos = QStringLiteral("QzButton12");
  c.altoEncabezadoHoja = 20;
  return c;
}

}  // namespace

FranjaLosa::FranjaLosa(QWidget* padre) : MarcoFranjas(ConfiguracionFranjaLosa(), 0, padre) {
  setObjectName(QStringLiteral("FranjaLosa"));
  // The mat strips have no result report of their own: the sheet goes out through the workbook.
  QzButton9->hide();
  // Loading starts here because virtual calls made while the base class is being constructed would
  // not reach the overrides of this class.
  Cargar();
}

// The message and the result are handled apart: a text goes to RechazarGenerales, and the frame
// gets the reader's own result. The values land in DatosGeneralesDiseno, which the design, the
// sheet and the drawings take.
bool FranjaLosa::LeerDatosGenerales() {
  QString error;
  const bool ok = LeerDatosGeneralesFranjaLosa(ConexionProyecto, &error);
  if (!error.isEmpty()) RechazarGenerales(error);
  return ok;
}

void FranjaLosa::LeaElemento() {
  // LeaDatosLosa fills DatosFranjaLosa from the list's current row as it runs; the text it returns
  // is passed on even when empty, which means that every value was read.
  RechazarLectura(LeaDatosLosa(ConexionProyecto, RecordsetLista), QStringLiteral("Leer Losa..."));
}

// Only the head values are copied from the list's row. Spans and axes stay as the reset leaves
// them, and with no current row so does everything else.
void FranjaLosa::InicializarElemento() {
  InicializarFranjaLosa();
  // A strip just created: its data dialog saves under its own name and shows its own title.
  if (RecordsetLista.posicion() > 0) {
    DatosFranjaLosa.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
    DatosFranjaLosa.Titulo = RecordsetLista.texto(QStringLiteral("Titulo"));
    DatosFranjaLosa.H = RecordsetLista.numero(QStringLiteral("H"));
    DatosFranjaLosa.FS = RecordsetLista.numero(QStringLiteral("FS"));
  }
}

// A returned text is the reason the strip cannot be designed. A newly created strip gives one,
// since its row starts with NT 0.
QString FranjaLosa::FaltaParaDiseno() const {
  return DatosFranjaLosa.NT >= 1 ? QString() : QStringLiteral("La franja no tiene tramos");
}

// The results stay behind in DatosFranja.Miembros, where the sheet and the drawings look for them,
// so this has to run again after any change to the strip or the general data.
ResultadoDiseno FranjaLosa::DisenarFranja() { return CalcularFranjaLosa(DatosGeneralesDiseno); }

HojaResultados FranjaLosa::HojaResultadosElemento() { return HojaResultadosFranjaLosa(DatosGeneralesDiseno); }

// Stands in for the result sheet when the design was refused: the same heading, strip name and
// title, followed by the message of the last design.
HojaResultados FranjaLosa::HojaRechazo() {
  return HojaElementoRechazado(EncabezadoFranjaLosa, QStringLiteral("LOSA: ") + DatosFranjaLosa.Nombre,
                               DatosFranjaLosa.Titulo, UltimoDiseno().Mensaje);
}

void FranjaLosa::DibujarVistaFranja(Superficie& superficie, int vista) {
  DibujarVistaFranjaLosa(superficie, vista, DatosGeneralesDiseno);
}

bool FranjaLosa::MostrarNuevoElemento() {
  FranjaLosaNueva dialogo(this);
  return dialogo.exec() == QDialog::Accepted;
}

// The answer is whether something was saved, not how the dialog was closed. Its save button leaves
// it open and Retorno ends it through reject, so a test for Accepted would miss changes already
// stored.
bool FranjaLosa::MostrarDatosElemento() {
  FranjaLosaDatos dialogo(this);
  dialogo.exec();
  return dialogo.Guardado();
}

bool FranjaLosa::DialogoGenerales() {
  FranjaLosaG dialogo(this);
  return dialogo.exec() == QDialog::Accepted;
}

QString FranjaLosa::DetalleEliminar() { return RecordsetLista.texto(QStringLiteral("Titulo")); }

// Removes the rows that hang on the strip's name; the FLosaDatos row itself is not deleted here.
// Rows left behind would turn up as the spans of a later strip given the same name.
void FranjaLosa::EliminarDatosElemento(const QString& nombre) {
  ConexionProyecto.ejecutar(QStringLiteral("DELETE FROM FLosaTramos WHERE Nombre = ?"), {nombre});
  ConexionProyecto.ejecutar(QStringLiteral("DELETE FROM FLosaApoyos WHERE Nombre = ?"), {nombre});
}

// Describes the workbook's layout and hands it over with the three views. Each picture measures
// 9000 x 10500 twips, 600 x 700 pixels at 96 dpi.
void FranjaLosa::ExportarPantallaExcel(const QString& camino) {
  DisenoLibroResultados d;
  d.nombreHoja = QStringLiteral("LOSA DE FUNDACIÓN");
  d.usuario = UsuarioPrograma;
  d.titulo = QStringLiteral("LOSA DE FUNDACION");
  d.tituloHoja = QStringLiteral("DATOS GENERALES Y RESULTADOS");
  d.secciones = {{QStringLiteral("DATOS GENERALES"), 24}, {QStringLiteral("RESULTADOS DEL ANÁLISIS"), 24}};
  // These captions also occur in the text HojaResultadosFranjaLosa writes, where for instance
  // every span's subtitle begins with "Tramo". Reword them in both places.
  d.subrayados = {QStringLiteral("Datos de los Tramos"), QStringLiteral("Tramo"), QStringLiteral("Datos para el Diseño"),
                  QStringLiteral("Momentos"), QStringLiteral("Fuerzas Cortantes"), QStringLiteral("REFUERZO")};
  // The views at D7, I7 and N7; columns H and M are the wide ends of the first two.
  d.anchosColumnas = {{1, 6}, {2, 55}, {3, 1}, {8, 36.5}, {13, 36.5}};
  // The points in the export call give row first, then column: (7, 4) is D7, (7, 9) is I7 and (7,
  // 14) is N7.
  d.imagenesEnSuCelda = true;
  d.altoFilas = 18;
  d.tamanoFuente = 9;
  // The mat strip's pictures take the export variant of the drawings (no grid, smaller station
  // labels).
  ExportarLibroResultados(camino, std::move(d), {{0, QPoint(7, 4)}, {1, QPoint(7, 9)}, {2, QPoint(7, 14)}},
                          QSize(PixelesDeTwips(9000), PixelesDeTwips(10500)), {.modoExportacion = -1});
}

FranjaLosaNueva::FranjaLosaNueva(QWidget* padre)
    : DialogoNuevoElemento({.objeto = QStringLiteral("FranjaLosaNueva"),
                            .titulo = QStringLiteral("CREAR LOSA DE FUNDACIÓN"),
                            .anchoTwips = 6765,
                            .altoTwips = 3285,
                            .marco = QStringLiteral("Entre el Nombre"),
                            .etiquetaNombre = QStringLiteral("Nombre:"),
                            .cajasAnchas = true,
                            .tituloAvisos = QStringLiteral("Nueva Losa de Fundación..."),
                            .botonesEnMarco = true},
                           padre) {
  // These texts are members of the base dialog, which a derived class cannot set in its
  // initializer list, so they are assigned once the base exists.
  sinTitulo_ = QStringLiteral("¡Debe entrar el nombre del Título de la Losa!");
  tituloSinTitulo_ = QStringLiteral("Losa de Fundación...");
  noCreado_ = QStringLiteral("¡No se pudo crear la losa en el proyecto!");
}

// True means the name is taken. The check uses the same type number as CrearTipo, so the name is
// looked up among the strips it would join.
bool FranjaLosaNueva::VerifiqueNombre(const QString& nombre) {
  return FundacionExiste(ConexionProyecto, kNuevaFranjaLosa, 0, nombre);
}

// The name comes from the shared NombreFundacion and not from a parameter, so it has to be set
// before this call; only the title is read from its box here.
bool FranjaLosaNueva::CrearTipo() {
  return CrearFundacion(RecordsetLista, kNuevaFranjaLosa, NombreFundacion, Text2->Text().trimmed());
}

QString FranjaLosaNueva::MensajeExiste(const QString& nombre) const {
  return QStringLiteral("La Losa: ") + nombre + QStringLiteral("\nLa Losa ya Existe en el Proyecto... ");
}

void RegistrarFranjaLosa() {
  RegistrarAbridor(QStringLiteral("ID_FranjaL"), [] {
    // The active window is looked up each time the tool is used, not at registration, so the
    // parent is the window in front at that moment. The strip window lives on the stack: exec
    // holds until it closes, and then it is destroyed.
    QWidget* padre = QApplication::activeWindow();
    FranjaLosa ventana(padre);
    ventana.exec();
  });
}

}  // namespace cimbra
