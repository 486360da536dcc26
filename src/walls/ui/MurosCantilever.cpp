/*
 * Runs the design window of the cantilever walls by filling in the steps that the common frame
 * calls. A wall goes from its row in RecordsetLista into DatosMuroCantilever, the analysis turns
 * that and DatosGeneralesDiseno into ResultadosMuro, and the drawings, result sheet, report and
 * workbook are made from those globals. The analysis must therefore run after each change of wall
 * or general data and before anything is shown. When it refuses a wall, its message takes the
 * place of the results.
 */
#include "walls/ui/MurosCantilever.h"

#include <QApplication>
#include <utility>

#include "controls/base/Twips.h"
#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "shell/ui/Abridores.h"
#include "walls/engine/DatosMuros.h"
#include "walls/engine/GraficoMuros.h"
#include "walls/engine/HojaMuros.h"
#include "walls/engine/ReporteMuros.h"
#include "walls/engine/TablasMuros.h"
#include "walls/ui/MuroCD.h"
#include "walls/ui/MuroNuevo.h"
#include "walls/ui/MurosDatosC.h"

namespace cimbra {

namespace {

// Starts from the settings both wall windows share and adds what belongs to this kind, so a value
// set here wins over the common one.
ConfiguracionMarco ConfiguracionMurosC() {
  ConfiguracionMarco c = ConfiguracionBaseMuros();
  c.tablaLista = QStringLiteral("MurosCDatos");
  c.encabezadoLista = QStringLiteral("Muros Cantilever");
  c.tituloVentana = QStringLiteral("Muros en Cantilever");
  c.ventanaActiva = 14;
  c.editarConDobleClic = true;
  // The position in this list is the view number that DibujarVista switches on: Geometría is 0 and
  // Refuerzo is 4. Sismo has to stay third, at index 2, to agree with kVistaSismo; moving an entry
  // means changing the switch and the list of pictures in ExportarPantallaExcel too.
  c.vistas = {{QStringLiteral("QzButton10"), QStringLiteral("Geometría"), QStringLiteral("Geometría del muro en cantilever. ")},
              {QStringLiteral("QzButton7"), QStringLiteral("Empuje"), QStringLiteral("Empuje del terreno + sobrecarga. ")},
              {QStringLiteral("QzButton8"), QStringLiteral("Sismo"), QStringLiteral("Empuje del terreno + sismo. ")},
              {QStringLiteral("QzButton12"), QStringLiteral("Diagramas"), QStringLiteral("Envolvente de cortes y momentos. ")},
              {QStringLiteral("QzButton14"), QStringLiteral("Refuerzo"), QStringLiteral("Refuerzo en el muro en cantilever. ")}};
  c.nuevo = {QStringLiteral("Nueva"), QStringLiteral("Crear Muro"), QStringLiteral("Crear un nuevo muro en cantilever. ")};
  c.editar = {QStringLiteral("Editar"), QStringLiteral("Crear Muro"),
              QStringLiteral("Editar el muro en cantilever Seleccionado. ")};
  c.renombrar = {QStringLiteral("Renombrar"), QStringLiteral("Renombrar"),
                 QStringLiteral("Renombrar el muro en cantilever Seleccionado. ")};
  c.eliminar = {QStringLiteral("Eliminar"), QStringLiteral("Eliminar"),
                QStringLiteral("Eliminar el muro en cantilever Seleccionado. ")};
  c.reporteGraficos = {QStringLiteral("Exportar Gráficos"), QStringLiteral("Exportar Gráficos"),
                       QStringLiteral("Exportar los gráficos del muro en cantilever. ")};
  c.reportes = {QStringLiteral("Reportes"), QStringLiteral("Exportar Resultados"),
                QStringLiteral("Exportar los resultados del muro en cantilever. ")};
  c.preguntaEliminar = QStringLiteral("Esta Usted Seguro de Eliminar la Losa del Proyecto?       ");
  c.tablasRenombrar = {QStringLiteral("MurosCDatos")};
  c.indiceReporte = 15;
  c.tituloGraficos = QStringLiteral("MUROS EN CANTILEVER");
  // A twip is 1/1440 inch, so this is 7.5 by 8.4375 inches, or 720 by 810 pixels at 96 dpi.
  c.tamanoGraficos = QSize(PixelesDeTwips(10800), PixelesDeTwips(12150));
  // The labels of the pressure views stand right of the wall's back, in pixels that do not scale.
  c.anchoMinimoDibujo = 460;
  return c;
}

}  // namespace

MurosCantilever::MurosCantilever(QWidget* padre) : MarcoMuros(ConfiguracionMurosC(), padre) {
  setObjectName(QStringLiteral("MurosCantilever"));
  // Loading starts here and not in a base constructor, because C++ does not dispatch virtual calls
  // to this class until its bases are built. ReglaOpciones comes second, as ConSismo reads the
  // wall that loading leaves in DatosMuroCantilever.
  Cargar();
  ReglaOpciones();
}

bool MurosCantilever::LeerDatosGenerales() {
  return LeerGeneralesMuros(&LeerGeneralesMurosC, QStringLiteral("Muros en Cantilever..."));
}

void MurosCantilever::LeaElemento() {
  RechazarLectura(LeaMuroCantilever(RecordsetLista, DatosMuroCantilever), QStringLiteral("Leer Muro..."));
}

void MurosCantilever::InicializarElemento() { InicializarMuroCantilever(DatosMuroCantilever); }

// Passing the outcome through ResultadoAnalisis is what updates Analizado() and MensajeAnalisis(),
// on which DibujarVista, HojaRechazo and the report rows depend; calling the analysis directly
// would leave them describing the previous wall.
ResultadoCalculo MurosCantilever::CalcularElemento() {
  return ResultadoAnalisis(CalcularMuroCantilever(DatosMuroCantilever, DatosGeneralesDiseno, ResultadosMuro));
}

HojaResultados MurosCantilever::HojaResultadosElemento() {
  return HojaResultadosMuroCantilever(DatosMuroCantilever, ResultadosMuro, DatosGeneralesDiseno);
}

HojaResultados MurosCantilever::HojaRechazo() {
  return HojaMuroCantileverRechazado(DatosMuroCantilever, MensajeAnalisis());
}

void MurosCantilever::DibujarVista(Superficie& superficie, int vista) {
  // A wall the analysis refused has no results of its own: only its geometry is drawn.
  if (!Analizado() && vista != 0) {
    // For example, views 1 to 4 of a refused wall come out blank here, while view 0 goes on to the
    // switch because it needs only the dimensions.
    DibujarSinResultados(superficie);
    return;
  }
  switch (vista) {
    case 0: DibujarGeometriaMuroC(superficie, DatosGeneralesDiseno); break;
    case 1: DibujarEmpujeMuroC(superficie, DatosGeneralesDiseno); break;
    case 2: DibujarEmpujeSismoMuroC(superficie, DatosGeneralesDiseno); break;
    case 3: DibujarDiagramasMuroC(superficie, DatosGeneralesDiseno); break;
    case 4: DibujarRefuerzoMuroC(superficie, DatosGeneralesDiseno); break;
    default: break;
  }
}

bool MurosCantilever::ConSismo() const { return DatosMuroCantilever.OpcionSismo; }

bool MurosCantilever::MostrarNuevoElemento() { return AbrirMuroNuevo(this, 0); }

bool MurosCantilever::MostrarDatosElemento() { return AbrirDatosMuro<MurosDatosC>(this, DatosMuroCantilever); }

void MurosCantilever::MostrarDatosGenerales() { AbrirGeneralesMuros<MuroCD>(); }

// The order of the two tables fixes the indexes used by AgregarFilaReporte: MuroPantalla becomes
// part 0 and MuroBase part 1.
void MurosCantilever::PrepararReporte(Conexion& conexion) {
  PrepararPartesReporte(conexion, QStringLiteral("PesoC"), DatosGeneralesDiseno.PesoC, QStringLiteral("MuroPantalla"),
                        QStringLiteral("MuroBase"));
}

bool MurosCantilever::AgregarFilaReporte(Registros& reporte, int numero) {
  // A copy, so that putting the name of the list's current row into the report does not alter the
  // wall on screen.
  DatosMuroCantileverT m = DatosMuroCantilever;
  m.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
  const ResultadosMuroT r = ResultadosReporte();
  bool bien = AgregarFilaMuroCantilever(reporte, numero, m, r);
  // The call stands to the left of && so that it runs even when an earlier row failed; with bien
  // first, one failure would skip the remaining tables. The result is true only if all three
  // insertions succeed.
  bien = AgregarFilasPantallaMuro(ParteReporte(0), m, r) && bien;
  return AgregarFilaBaseMuro(ParteReporte(1), m, r) && bien;
}

void MurosCantilever::ExportarPantallaExcel(const QString& camino) {
  DisenoLibroResultados d;
  d.usuario = UsuarioPrograma;
  d.nombreHoja = QStringLiteral("MUROS CANTILEVER");
  d.titulo = QStringLiteral("MUROS EN CANTILEVER");
  d.tituloHoja = QStringLiteral("DATOS GENERALES Y RESULTADOS");
  d.secciones = {{QStringLiteral("DATOS GENERALES"), 47},
                 {QStringLiteral("RESULTADOS DEL ANÁLISIS"), 44},
                 {QStringLiteral("EMPUJE DEL TERRENO"), 41},
                 {QStringLiteral("Empuje Terreno + Sobrecarga").toUpper(), 41},
                 {QStringLiteral("Empuje Terreno + Sismo").toUpper(), 43}};
  d.subrayados = {QStringLiteral("Datos del Talud"),         QStringLiteral("Datos de la Base"),
                  QStringLiteral("Datos Para el Análisis"),  QStringLiteral("Sismo en el Análisis"),
                  QStringLiteral("Datos para el Diseño"),    QStringLiteral("Empuje Pasivo en la Base"),
                  QStringLiteral("Esfuerzos en la Base"),    QStringLiteral("Empuje Pasivo EP"),
                  QStringLiteral("Momentos Estabilizantes"), QStringLiteral("Momentos de Volcamiento")};
  // Columns I and M are the wide ends of the blocks the pictures at D7, J7 and N7 stand in; the
  // envelopes and the reinforcement go under the first two, at D32 and J32.
  d.anchosColumnas = {{1, 6}, {2, 50}, {3, 1}, {9, 22}, {13, 44}};
  d.tamanoFuente = 9;
  d.imagenesEnSuCelda = true;
  // Each pair is a view number and a cell, the cell given as row and then column: QPoint(7, 4) is
  // D7 and QPoint(32, 10) is J32.
  std::vector<std::pair<int, QPoint>> vistas = {{0, QPoint(7, 4)}, {1, QPoint(7, 10)}};
  // Without the seismic case the picture at N7 is left out, and the others keep their cells
  // because each one carries its own position.
  if (DatosMuroCantilever.OpcionSismo) vistas.push_back({2, QPoint(7, 14)});
  vistas.push_back({3, QPoint(32, 4)});
  vistas.push_back({4, QPoint(32, 10)});
  ExportarLibroResultados(camino, std::move(d), vistas, QSize(PixelesDeTwips(8550), PixelesDeTwips(10200)),
                          {.modoExportacion = -1, .paraExcel = 1, .unaImagenTemporal = true});
}

// The window is built anew at each use of the tool and lives on the stack; exec() blocks until it
// closes, so the captured-nothing lambda owns it completely. Without an active window the parent
// is null and the window opens on its own.
void RegistrarMurosCantilever() {
  RegistrarAbridor(QStringLiteral("ID_MurosC"), [] {
    QWidget* padre = QApplication::activeWindow();
    MurosCantilever ventana(padre);
    ventana.exec();
  });
}

}  // namespace cimbra
