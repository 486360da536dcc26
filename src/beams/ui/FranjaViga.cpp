/*
 * Fits the foundation beams into the frame shared by the strip windows. A configuration record
 * gives that frame its tables, texts and limits, and the overrides supply reading, design, drawing
 * and dialogs. The data travels through shared globals: the project row goes into
 * DatosGeneralesDiseno and the list's current row into DatosFranja, so both have to be loaded
 * before a beam is designed or its sheet built. A second, smaller dialog creates new beams, and a
 * registration function ties the window to its toolbar tool.
 */
#include "beams/ui/FranjaViga.h"

#include <QApplication>
#include <utility>

#include "beams/engine/CalculoVigas.h"
#include "beams/engine/GraficoVigas.h"
#include "beams/engine/HojaVigas.h"
#include "beams/engine/TablasVigas.h"
#include "beams/ui/FranjaVigaDatos.h"
#include "combined/engine/NuevaCombinada.h"
#include "controls/base/Twips.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "diseno/engine/EstadoDiseno.h"
#include "platform/db/BaseDatos.h"
#include "shell/ui/Abridores.h"
#include "strips/engine/DatosFranja.h"

namespace cimbra {

namespace {

constexpr uint8_t kNuevaViga = 7;  // TipoFundacionNueva of CorridasDatos2

// A free function because its result is an argument of the base constructor, which runs before the
// window has any members of its own.
ConfiguracionMarco ConfiguracionFranjaViga() {
  ConfiguracionMarco c;
  c.tablaLista = QStringLiteral("CorridasDatos2");
  c.encabezadoLista = QStringLiteral("Vigas de Fundación");
  c.encabezadoResultados = EncabezadoVigas;
  c.tituloVentana = QStringLiteral("Análisis Y Diseño de Vigas");
  c.ventanaActiva = 13;
  // Keep this order: the workbook export asks for the same three views by the indexes 0, 1 and 2.
  c.vistas = {{QStringLiteral("QzButton10"), QStringLiteral("Geometría"), QStringLiteral("Geometría de la viga de apoyo. ")},
              {QStringLiteral("QzButton7"), QStringLiteral("Diagramas"),
               QStringLiteral("Diagrama de cortes y momentos de la viga. ")},
              {QStringLiteral("QzButton8"), QStringLiteral("Refuerzo"), QStringLiteral("Refuerzo de diseño de la viga. ")}};
  c.generales = {QStringLiteral("Generales"), QStringLiteral("Datos Generales"),
                 QStringLiteral("Editar los datos generales del proyecto. ")};
  c.nuevo = {QStringLiteral("Nueva"), QStringLiteral("Crear Viga"), QStringLiteral("Crear una nueva viga de fundación. ")};
  c.editar = {QStringLiteral("Editar"), QStringLiteral("Editar Viga"),
              QStringLiteral("Editar la viga de fundación seleccionada. ")};
  c.renombrar = {QStringLiteral("Renombrar"), QStringLiteral("Renombrar Viga"),
                 QStringLiteral("Renombrar la viga de fundación seleccionada. ")};
  c.eliminar = {QStringLiteral("Eliminar"), QStringLiteral("Eliminar Viga"),
                QStringLiteral("Eliminar la viga de fundación seleccionada. ")};
  c.reporteGraficos = {QStringLiteral("Exportar Gráficos"), QStringLiteral("Exportar Gráficos"),
                       QStringLiteral("Exportar los gráficos la viga de fundación. ")};
  c.excel = {QStringLiteral("Exportar el Análisis y Diseño a Excel"), QStringLiteral("Exportar Excel"),
             QStringLiteral("Exportar los Resultados del Análisis a Excel. ")};
  c.exportarImagen = {QStringLiteral("Exportar Imagen"), QStringLiteral("Exportar la Imagen"),
                      QStringLiteral("Exportar la imagen seleccionada. ")};
  c.retorno = {QStringLiteral("Retorno"), QString(), QStringLiteral(" Retorno ")};
  c.tipAnterior = QStringLiteral(" Viga Anterior ");
  c.tipSiguiente = QStringLiteral(" Siguiente Viga ");
  c.prefijoEliminar = QStringLiteral("VIGA: ");
  c.preguntaEliminar = QStringLiteral("Esta Usted Seguro de Eliminar la Viga del Proyecto?       ");
  c.lineaTituloEliminar = true;
  c.encabezadoEliminar = QStringLiteral("Eliminar la Viga...");
  c.tipoRenombrar = 11;
  // The rows of a beam are matched by Nombre, so a rename has to cover all four tables. A table
  // left out would keep rows under the old name, and EliminarDatosElemento would not find them
  // under the new one.
  c.tablasRenombrar = {QStringLiteral("CorridasDatos2"), QStringLiteral("CorridasEjes2"), QStringLiteral("CorridasLT2"),
                       QStringLiteral("CorridasColumna2")};
  c.graficosZapatas = 0;
  c.tituloGraficos = QStringLiteral("VIGAS DE VUZODUZURER");
  // At 15 twips per pixel (96 dpi) this comes to 700 x 810 pixels.
  c.tamanoGraficos = QSize(PixelesDeTwips(10500), PixelesDeTwips(12150));
  c.graficosEnBaseNueva = true;
  c.progresoAntesDeCadaGrafico = true;
  c.textoEditarMenu = QStringLiteral("Editar la Zapata Seleccionada...");
  c.editarDesdeMenu = false;
  c.zoomMinimo = 0.3;
  // A view button only redraws: zoom and pan stay.
  c.vistaReiniciaZoom = false;
  // The axis circles and the cross-section stand in fixed pixels beside the beam.
  c.anchoMinimoDibujo = 480;
  c.huecoBajoComandos = 90;
  c.huecoSobreComandos = 45;
  // The form's own button names: its QzButton7 is a view.
  c.objetos.generales = QStringLiteral("QzButton1");
  c.objetos.nuevo = QStringLiteral("QzButton11");
  c.objetos.reporteGraficos = QStringLiteral("QzButton12");
  return c;
}

}  // namespace

FranjaViga::FranjaViga(QWidget* padre) : MarcoFranjas(ConfiguracionFranjaViga(), 0, padre) {
  setObjectName(QStringLiteral("FranjaViga"));
  // The beams have no result report of their own: the sheet goes out through the workbook.
  QzButton9->hide();
  // Runs from this constructor because virtual calls made while the base is still being built
  // would not reach the overrides of this class.
  Cargar();
}

// The message and the result are handled apart: text in `error` is reported, while the caller goes
// by `ok` alone.
bool FranjaViga::LeerDatosGenerales() {
  QString error;
  const bool ok = LeerDatosGeneralesVigas(ConexionProyecto, &error);
  if (!error.isEmpty()) RechazarGenerales(error);
  return ok;
}

// The message is handed on even when it is empty, which means that every value was read. After a
// rejected value DatosFranja still holds a usable beam, with the reset's value in that place.
void FranjaViga::LeaElemento() {
  RechazarLectura(LeaDatosViga(ConexionProyecto, RecordsetLista), QStringLiteral("Leer Viga..."));
}

// The reset comes first, as it would wipe the fields copied after it. With no current row the
// plain reset stands. NT is not copied, so the beam keeps the reset's span count; an FS of 0
// becomes 1.55 when the data dialog opens.
void FranjaViga::InicializarElemento() {
  InicializarDatosFranja();
  // A beam just created: its data dialog saves under its own name and shows its own data.
  if (RecordsetLista.posicion() > 0) {
    DatosFranja.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
    DatosFranja.Titulo = RecordsetLista.texto(QStringLiteral("Titulo"));
    DatosFranja.BV = RecordsetLista.numero(QStringLiteral("BV"));
    DatosFranja.HV = RecordsetLista.numero(QStringLiteral("HV"));
    DatosFranja.FS = RecordsetLista.numero(QStringLiteral("FS"));
  }
}

ResultadoDiseno FranjaViga::DisenarFranja() { return CalcularVigas(DatosGeneralesDiseno); }

HojaResultados FranjaViga::HojaResultadosElemento() { return HojaResultadosVigas(DatosGeneralesDiseno); }

// Stands in for the results when the design refuses a beam. The reason comes from UltimoDiseno(),
// so the design of this same beam must have run just before.
HojaResultados FranjaViga::HojaRechazo() {
  return HojaElementoRechazado(EncabezadoVigas, QStringLiteral("VIGA: ") + DatosFranja.Nombre, DatosFranja.Titulo,
                               UltimoDiseno().Mensaje);
}

void FranjaViga::DibujarVistaFranja(Superficie& superficie, int vista) {
  DibujarVistaVigaApoyo(superficie, vista, DatosGeneralesDiseno);
}

bool FranjaViga::MostrarNuevoElemento() {
  FranjaVigaNueva dialogo(this);
  return dialogo.exec() == QDialog::Accepted;
}

// The exec result is no use here: Salvar leaves the dialog open and Retorno closes it with reject,
// even after a successful save. Guardado() is what tells the frame that the beam changed.
bool FranjaViga::MostrarDatosElemento() {
  FranjaVigaDatos dialogo(this);
  dialogo.exec();
  return dialogo.Guardado();
}

bool FranjaViga::DialogoGenerales() {
  FranjaVigaG dialogo(this);
  return dialogo.exec() == QDialog::Accepted;
}

QString FranjaViga::DetalleEliminar() { return RecordsetLista.texto(QStringLiteral("Titulo")); }

// Removes only the dependent rows; the CorridasDatos2 row is not touched here. SQL cannot bind a
// table name, so it is inserted from this fixed list, while the beam's name goes in as a bound
// parameter.
void FranjaViga::EliminarDatosElemento(const QString& nombre) {
  for (const char* tabla : {"CorridasEjes2", "CorridasLT2", "CorridasColumna2"})
    ConexionProyecto.ejecutar(QStringLiteral("DELETE FROM %1 WHERE Nombre = ?").arg(QLatin1String(tabla)), {nombre});
}

void FranjaViga::ExportarPantallaExcel(const QString& camino) {
  DisenoLibroResultados d;
  d.nombreHoja = QStringLiteral("VIGA DE FUNDACIÓN");
  d.usuario = UsuarioPrograma;
  d.titulo = QStringLiteral("VIGA DE FUNDACIÓN");
  d.tituloHoja = QStringLiteral("DATOS GENERALES Y RESULTADOS");
  d.secciones = {{QStringLiteral("DATOS GENERALES"), 47}, {QStringLiteral("RESULTADOS DEL ANÁLISIS"), 44}};
  d.subrayados = {QStringLiteral("Datos de los Tramos"), QStringLiteral("Tramo"), QStringLiteral("Datos para el Diseño"),
                  QStringLiteral("Momentos"), QStringLiteral("Fuerzas Cortantes"), QStringLiteral("REFUERZO")};
  // The views at D7, I7 and N7; columns H and M are the wide ends of the first two.
  d.anchosColumnas = {{1, 6}, {2, 50}, {3, 1}, {8, 34}, {13, 34}};
  d.imagenesEnSuCelda = true;
  d.altoFilas = 20;
  d.tamanoFuente = 9;
  // Each pair is a view index and a cell, with the row in the QPoint's x and the column in its y:
  // QPoint(7, 9) is row 7, ninth column, that is I7. Moving a view also means moving the wide
  // columns set above.
  ExportarLibroResultados(camino, std::move(d), {{0, QPoint(7, 4)}, {1, QPoint(7, 9)}, {2, QPoint(7, 14)}},
                          QSize(PixelesDeTwips(8700), PixelesDeTwips(10050)), {.unaImagenTemporal = true});
}

FranjaVigaNueva::FranjaVigaNueva(QWidget* padre)
    : DialogoNuevoElemento({.objeto = QStringLiteral("FranjaVigaNueva"),
                            .titulo = QStringLiteral("CREAR VIGA DE FUNDACIÓN"),
                            .anchoTwips = 6945,
                            .altoTwips = 3360,
                            .marco = QStringLiteral("Entre el Nombre"),
                            .etiquetaNombre = QStringLiteral("Nombre:"),
                            .cajasAnchas = true,
                            .tituloAvisos = QStringLiteral("Nueva Fundación Corrida..."),
                            .existeAntesQueTitulo = true,
                            .botonesEnMarco = true},
                           padre) {
  // Inherited members, which cannot be set in this class's initializer list.
  sinTitulo_ = QStringLiteral("¡Debe entrar el nombre del Título de la Viga!");
  tituloSinTitulo_ = QStringLiteral("Viga de Fundación...");
  noCreado_ = QStringLiteral("¡No se pudo crear la viga en el proyecto!");
}

// True means that the name is already taken, not that it is acceptable. It must check the same
// foundation type that CrearTipo creates.
bool FranjaVigaNueva::VerifiqueNombre(const QString& nombre) {
  return FundacionExiste(ConexionProyecto, kNuevaViga, 0, nombre);
}

// The name is taken from the global NombreFundacion and not from a box, so it has to be set before
// this call.
bool FranjaVigaNueva::CrearTipo() {
  return CrearFundacion(RecordsetLista, kNuevaViga, NombreFundacion, Text2->Text().trimmed());
}

QString FranjaVigaNueva::MensajeExiste(const QString& nombre) const {
  return QStringLiteral("La Fundación: ") + nombre + QStringLiteral("\nEsta Fundación ya Existe en el Proyecto... ");
}

void RegistrarFranjaViga() {
  // The lambda runs at each use of the tool, so the parent is the window active at that moment,
  // not at registration. The window lives on the stack until its modal loop ends.
  RegistrarAbridor(QStringLiteral("ID_FranjaR2"), [] {
    QWidget* padre = QApplication::activeWindow();
    FranjaViga ventana(padre);
    ventana.exec();
  });
}

}  // namespace cimbra
