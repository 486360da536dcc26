/*
 * Fits the gravity wall into the common frame MarcoMuros: a configuration gives the texts and
 * tables, and the overrides supply what is particular to this wall. LeaElemento reads the selected
 * row into DatosMuroGravedad, CalcularElemento analyses it together with DatosGeneralesDiseno into
 * ResultadosMuro, and the result sheet is made from these three. A wall the analysis refused gets
 * a sheet with the message and a drawing without results. Reports and the Excel export draw on the
 * same shared records.
 */
#include "walls/ui/MurosGravedad.h"

#include <QApplication>
#include <utility>

#include "controls/base/Twips.h"
#include "core/engine/Estado.h"
#include "shell/ui/Abridores.h"
#include "walls/engine/DatosMuros.h"
#include "walls/engine/GraficoMurosG.h"
#include "walls/engine/HojaMuros.h"
#include "walls/engine/ReporteMuros.h"
#include "walls/engine/TablasMuros.h"
#include "walls/ui/MuroGD.h"
#include "walls/ui/MuroNuevo.h"
#include "walls/ui/MurosGDatos.h"

namespace cimbra {

namespace {

// Starts from the settings common to the wall windows and replaces those that differ for gravity
// walls.
ConfiguracionMarco ConfiguracionMurosG() {
  ConfiguracionMarco c = ConfiguracionBaseMuros();
  c.tablaLista = QStringLiteral("MurosGDatos");
  // With the usual 1440 twips to the inch and 96 pixels to the inch, 15 twips make a pixel, so
  // this is 710 by 810 pixels.
  c.tamanoGraficos = QSize(PixelesDeTwips(10650), PixelesDeTwips(12150));
  c.encabezadoLista = QStringLiteral("Muros Gravedad");
  c.tituloVentana = QStringLiteral("Muros de Gravedad");
  c.ventanaActiva = 15;
  // The order matters: DibujarVista and ExportarPantallaExcel refer to these views by position, 0
  // for geometry, 1 for earth pressure and 2 for seismic pressure.
  c.vistas = {{QStringLiteral("QzButton10"), QStringLiteral("Geometría"), QStringLiteral("Geometría del muro de gravedad. ")},
              {QStringLiteral("QzButton7"), QStringLiteral("Empuje"),
               QStringLiteral("Empuje del terreno y/o sobrecarga. ")},
              {QStringLiteral("QzButton8"), QStringLiteral("Sismo"), QStringLiteral("Empuje del terreno + sismo. ")}};
  c.generales = {QStringLiteral("Generales"), QStringLiteral("Datos Generales"),
                 QStringLiteral("Editar los datos generales para el análisis. ")};
  c.nuevo = {QStringLiteral("Nueva"), QStringLiteral("Crear Muro"), QStringLiteral("Crear un nuevo muro de gravedad. ")};
  c.editar = {QStringLiteral("Editar"), QStringLiteral("Editar Muro"),
              QStringLiteral("Editar el muro de gravedad Seleccionado. ")};
  c.renombrar = {QStringLiteral("Renombrar"), QStringLiteral("Renombrar Muro"),
                 QStringLiteral("Renombrar el muro de gravedad Seleccionado. ")};
  c.eliminar = {QStringLiteral("Eliminar"), QStringLiteral("Eliminar Muro"),
                QStringLiteral("Eliminar el muro de gravedad Seleccionado. ")};
  c.reporteGraficos = {QStringLiteral("Exportar Gráficos"), QStringLiteral("Graficos Muro"),
                       QStringLiteral("Exportar los gráficos del muro de gravedad. ")};
  c.reportes = {QStringLiteral("Reportes"), QStringLiteral("Reportes Muro"),
                QStringLiteral("Exportar los resultados del muro de gravedad. ")};
  c.preguntaEliminar = QStringLiteral("Esta Usted Seguro de Eliminar la Losa del Proyecto?       \n");
  // The wall's outlines follow its name.
  c.tablasRenombrar = {QStringLiteral("MurosGDatos"), QStringLiteral("MurosGAreaP"), QStringLiteral("MurosGAreaN")};
  c.indiceReporte = 16;
  c.tituloGraficos = QStringLiteral("MUROS DE GRAVEDAD");
  // The forces' values stand right of the backfill's diagrams, in pixels that do not scale.
  c.anchoMinimoDibujo = 460;
  // The sheet sets no height for its header row, which keeps the window's 20.
  c.altoEncabezadoHoja = 20;
  return c;
}

}  // namespace

// Loading is started here and not in the base constructor, because virtual calls made there would
// not reach this class's overrides.
MurosGravedad::MurosGravedad(QWidget* padre) : MarcoMuros(ConfiguracionMurosG(), padre) {
  setObjectName(QStringLiteral("MurosGravedad"));
  Cargar();
  ReglaOpciones();
}

bool MurosGravedad::LeerDatosGenerales() {
  return LeerGeneralesMuros(&LeerGeneralesMurosG, QStringLiteral("Muro de Gravedad..."));
}

// Reads the row at RecordsetLista's current position, so the list must already stand on the wanted
// wall. The outcome of the reading is handed to RechazarLectura.
void MurosGravedad::LeaElemento() {
  RechazarLectura(LeaMuroGravedad(ConexionProyecto, RecordsetLista, DatosMuroGravedad), QStringLiteral("Leer Muro..."));
}

void MurosGravedad::InicializarElemento() { InicializarMuroGravedad(DatosMuroGravedad); }

// Must run before HojaResultadosElemento, which shows what the analysis left in ResultadosMuro.
ResultadoCalculo MurosGravedad::CalcularElemento() {
  return ResultadoAnalisis(CalcularMuroGravedad(DatosMuroGravedad, DatosGeneralesDiseno, ResultadosMuro));
}

HojaResultados MurosGravedad::HojaResultadosElemento() {
  return HojaResultadosMuroGravedad(DatosMuroGravedad, ResultadosMuro, DatosGeneralesDiseno);
}

// Takes the analysis message in place of ResultadosMuro, since a refused wall has no results to
// list.
HojaResultados MurosGravedad::HojaRechazo() { return HojaMuroGravedadRechazado(DatosMuroGravedad, MensajeAnalisis()); }

void MurosGravedad::DibujarVista(Superficie& superficie, int vista) {
  // A wall the analysis refused has no results of its own to draw.
  if (!Analizado()) {
    DibujarSinResultados(superficie);
    return;
  }
  // The number is the view's position in the configuration; any other number draws nothing.
  switch (vista) {
    case 0: DibujarGeometriaMuroG(superficie, DatosGeneralesDiseno); break;
    case 1: DibujarEmpujeMuroG(superficie, DatosGeneralesDiseno); break;
    case 2: DibujarEmpujeSismoMuroG(superficie, DatosGeneralesDiseno); break;
    default: break;
  }
}

// Answers from the record in memory, so it follows the wall last read or last saved in the data
// dialog.
bool MurosGravedad::ConSismo() const { return DatosMuroGravedad.OpcionSismo; }

bool MurosGravedad::MostrarNuevoElemento() { return AbrirMuroNuevo(this, 1); }

// The dialog and this window share DatosMuroGravedad: a successful save in MurosGDatos replaces
// the very record that the analysis here reads.
bool MurosGravedad::MostrarDatosElemento() { return AbrirDatosMuro<MurosGDatos>(this, DatosMuroGravedad); }

void MurosGravedad::MostrarDatosGenerales() { AbrirGeneralesMuros<MuroGD>(); }

// The outlines lie in tables of their own and are found by the wall's name, so they have to be
// removed besides the wall's row.
void MurosGravedad::EliminarDatosElemento(const QString& nombre) { EliminarVerticesMuro(ConexionProyecto, nombre); }

// The order of the two tables fixes their part numbers: AgregarFilaReporte writes the wall's
// outline to part 0 and the backfill's to part 1.
void MurosGravedad::PrepararReporte(Conexion& conexion) {
  PrepararPartesReporte(conexion, QStringLiteral("PesoMuro"), DatosGeneralesDiseno.PesoMuro, QStringLiteral("MuroGAreaP"),
                        QStringLiteral("MuroGAreaN"));
}

// Adds one wall to the report: its row, then both outlines under the same name. The name comes
// from the list's current row and goes into a copy, leaving the shared record untouched.
bool MurosGravedad::AgregarFilaReporte(Registros& reporte, int numero) {
  DatosMuroGravedadT g = DatosMuroGravedad;
  g.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
  const ResultadosMuroT r = ResultadosReporte();
  bool bien = AgregarFilaMuroGravedad(reporte, numero, g, r);
  // The call stands before "&& bien" so that it runs even after an earlier failure; the other way
  // round, short-circuiting would skip it. The result is true only if all three writes succeeded.
  bien = AgregarVerticesMuro(ParteReporte(0), g.Nombre, g.VerticesP) && bien;
  return AgregarVerticesMuro(ParteReporte(1), g.Nombre, g.VerticesN) && bien;
}

void MurosGravedad::ExportarPantallaExcel(const QString& camino) {
  DisenoLibroResultados d;
  d.usuario = UsuarioPrograma;
  d.nombreHoja = QStringLiteral("MUROS DE GRAVEDAD");
  d.titulo = QStringLiteral("MUROS DE GRAVEDAD");
  d.tituloHoja = QStringLiteral("DATOS GENERALES Y RESULTADOS");
  d.secciones = {{QStringLiteral("DATOS GENERALES"), 47},
                 {QStringLiteral("RESULTADOS DE ANÁLISIS"), 44},
                 {QStringLiteral("EMPUJE DEL TERRENO"), 41},
                 {QStringLiteral("EMPUJE TERRENO + SOBRECARGA"), 42},
                 {QStringLiteral("EMPUJE TERRENO + SISMO"), 43}};
  d.subrayados = {QStringLiteral("Datos del Talud"), QStringLiteral("Datos de la Base"),
                  QStringLiteral("Sismo en el Análisis"), QStringLiteral("Datos para el Diseño"),
                  QStringLiteral("Empuje Pasivo en la Base"), QStringLiteral("Esfuerzos en la Base")};
  // Each picture at its own cell: D7, K7 and D28.
  d.anchosColumnas = {{1, 6}, {2, 50}, {3, 1}, {10, 20}};
  d.tamanoFuente = 9;
  d.imagenesEnSuCelda = true;
  // Each pair is a view number and its cell, with the row in the point's x and the column in its
  // y: (7, 4) is D7 and (7, 11) is K7.
  std::vector<std::pair<int, QPoint>> vistas = {{0, QPoint(7, 4)}, {1, QPoint(7, 11)}};
  // The seismic picture is added only when the wall's analysis includes seismic action.
  if (DatosMuroGravedad.OpcionSismo) vistas.push_back({2, QPoint(28, 4)});
  ExportarLibroResultados(camino, std::move(d), vistas, QSize(630, 550), {.modoExportacion = -1, .paraExcel = 1});
}

// The window is a local object of the opener, so each use of the tool builds a new one, which is
// destroyed when exec returns. With no active window the parent is null and the window opens
// without one.
void RegistrarMurosGravedad() {
  RegistrarAbridor(QStringLiteral("ID_MurosG"), [] {
    QWidget* padre = QApplication::activeWindow();
    MurosGravedad ventana(padre);
    ventana.exec();
  });
}

}  // namespace cimbra
