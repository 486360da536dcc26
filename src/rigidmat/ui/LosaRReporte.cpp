/*
 * Shows the analysed mat's data and results as four read-only sheets, and sends them to a report,
 * a print preview or an Excel workbook. The constructor builds the sheets from DatosLosaR, keeps
 * them in hojas_ and fills one grid per tab. The report and the workbook take their cell texts
 * back from those grids through HojasMostradas, while the preview works on the active grid itself.
 * The mat's name and title come from the current row of RecordsetLista, so that row must still be
 * this mat's while the dialog is open.
 */
#include "rigidmat/ui/LosaRReporte.h"

#include <QApplication>
#include <QMenu>
#include <algorithm>
#include <QScreen>
#include <QVBoxLayout>

#include "controls/base/ControlVyr.h"
#include "controls/base/Twips.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrTab.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/BaseReporte.h"
#include "controls/base/Fuentes.h"
#include "diseno/ui/BotonesResultados.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/ui/ImpreReport.h"
#include "reports/ui/OpcionImpreExcel2.h"
#include "reports/ui/VistaPreviaR.h"
#include "rigidmat/engine/DatosLosaR.h"

namespace cimbra {

namespace {

const QString kCaptionReporteLosaR = QStringLiteral("LOSA RÍGIDA DE FUNDACIÓN");

// Separator lines inside the sheets.
const QColor kLineaReporteLosaR(132, 163, 193);

// The sheet's columns whose number cells show two decimals (1-based), and the widths of the
// row-header column and of each column, in characters.
struct FormaHojaLosaR {
  // Columns before this one are left out of the two-decimal format; the holes sheet starts at 2
  // because its column 1 holds a whole vertex number.
  int primeraNumero;
  double anchoCabecera;
  std::vector<double> anchos;
  std::vector<int> separadores;  // columns with a line on their right edge
};

// The index is the zero-based sheet number, 0 to 3, and is not checked. The table's order must
// match that of hojas_ and of the tabs.
const FormaHojaLosaR& FormaHoja(int hoja) {
  static const FormaHojaLosaR formas[4] = {
      {1, 5.62, {10, 10, 10, 10, 10, 10}, {2}},
      {2, 5.62, {9, 11, 11, 11, 11}, {3}},
      {1, 5, {10, 10, 9, 9, 13, 13, 13, 11, 11, 11, 11}, {2, 4, 7, 9}},
      {1, 5.25, {10, 10, 11, 11}, {2}},
  };
  return formas[hoja];
}

// Columns and header rows are set up first, then formats and widths, then the rows. The grid
// counts columns and rows from 1, with 0 for the header, whereas the lists in h count from 0,
// hence the shifts by one throughout.
void LlenarRejilla(Grid* g, const HojaReporteLosaR& h, int numeroHoja) {
  const FormaHojaLosaR& forma = FormaHoja(numeroHoja);
  const int columnas = static_cast<int>(h.nombres.size());
  // Repainting stays off until the last line, so the grid is not redrawn for each cell.
  g->fijarRedibujar(false);
  g->fijarColumnas(columnas);
  g->fijarFilasEncabezado(3);
  g->fijarTexto(0, 0, h.esquina);
  for (const auto& grupo : h.grupos) {
    g->fijarTextoEncabezado(1, grupo.primera, grupo.texto);
    // A heading that has no name or unit below it fills its column's three header rows.
    const bool sola = grupo.columnas == 1 && h.nombres[grupo.primera - 1].isEmpty();
    // A one-column group with an empty name below spans 3 rows by 1 column; a group of two columns
    // spans 1 row by 2 columns.
    g->unirEncabezado(1, grupo.primera, sola ? 3 : 1, grupo.columnas);
  }
  for (int c = 1; c <= columnas; ++c) {
    g->fijarTextoEncabezado(2, c, h.nombres[c - 1]);
    // The unit list may be shorter than the names; missing units become blank. In the merges
    // below, an empty name following a named column lets that earlier name spread over both
    // columns, unless the earlier name equals its own unit.
    g->fijarTextoEncabezado(3, c, c - 1 < h.unidades.size() ? h.unidades[c - 1] : QString());
    // A name with no unit below it takes both rows.
    if (!h.nombres[c - 1].isEmpty() && (c - 1 >= h.unidades.size() || h.unidades[c - 1].isEmpty()))
      g->unirEncabezado(2, c, 2, 1);
    else if (h.nombres[c - 1].isEmpty() && c > 1 && !h.nombres[c - 2].isEmpty() && h.nombres[c - 2] != h.unidades[c - 2])
      g->unirEncabezado(2, c - 1, 1, 2);
    // A column beyond the width table falls back to 11 characters.
    g->fijarAnchoColumna(c, c - 1 < static_cast<int>(forma.anchos.size()) ? forma.anchos[static_cast<size_t>(c - 1)] : 11);
  }
  g->fijarAltoEncabezado(1, 18);
  g->fijarAltoEncabezado(2, 16);
  g->fijarAltoEncabezado(3, 16);
  g->fijarAnchoColumna(0, forma.anchoCabecera);
  // Applied to whole columns before the rows exist, from the first numeric column to the last.
  FormatoCeldaNumerica(*g, forma.primeraNumero, columnas, 2, 1, 2, true, true, false);
  if (forma.primeraNumero > 1) {
    // The holes sheet: the vertex number within its hole, on its own pale column.
    FormatoNumero vertice;
    vertice.decimales = 0;
    vertice.minimo = 0;
    vertice.maximo = 99999999;
    g->fijarFormatoNumero(Bloque::Columnas(1, 1), vertice);
    g->fijarAlineacion(Bloque::Columnas(1, 1), AlineacionH::Centro, AlineacionV::Centro);
    g->fijarColorFondo(Bloque::Columnas(1, 1), QColor(255, 244, 214));
    g->fijarBorde(Bloque::Columnas(1, 1), lado::Contorno, kLineaReporteLosaR, EstiloBorde::Solido);
  }
  for (int c : forma.separadores) g->fijarBorde(Bloque::Columnas(c, c), lado::Derecho, kLineaReporteLosaR, EstiloBorde::Solido);
  g->fijarFilas(static_cast<int>(h.filas.size()));
  for (int i = 0; i < static_cast<int>(h.filas.size()); ++i) {
    // Row headers may also be fewer than the rows; the remainder stay blank.
    g->fijarTexto(0, i + 1, i < static_cast<int>(h.cabecerasFila.size()) ? h.cabecerasFila[i] : QString());
    // Both limits are needed: a long row is cut at the last column and a short one leaves its last
    // cells untouched.
    for (int c = 0; c < columnas && c < h.filas[i].size(); ++c) g->fijarTexto(c + 1, i + 1, h.filas[i][c]);
    // The red mark always falls on column 10, so only a sheet with that column can make use of the
    // flags.
    if (i < static_cast<int>(h.rojas.size()) && h.rojas[static_cast<size_t>(i)])
      g->fijarColorTexto(Bloque::Celda(10, i + 1), QColor(255, 0, 0));
  }
  // Each hole a block of its own.
  for (int fin : h.finesBloque)
    g->fijarBorde({1, fin, columnas, fin}, lado::Inferior, kLineaReporteLosaR, EstiloBorde::Solido);
  // The list counts columns from 1 but setColumnHidden counts from 0: an entry of 3 hides index 2.
  // The hidden cells keep their text.
  for (int c : h.columnasOcultas) g->setColumnHidden(c - 1, true);
  g->fijarAltoFila(-1, 20);
  g->fijarModo(ModoOperacion::SoloLectura);
  g->fijarSeleccionBloques(false);
  g->fijarSinCeldaHastaClic(true);
  g->fijarRedibujar(true);
}

// The preview's title of each sheet.
const char* const kTitulosVistaLosaR[4] = {"VÉRTICES DE LA LOSA", "AREAS NEGATIVAS", "DATOS DE LAS COLUMNAS",
                                           "PUNTOS ADICIONALES"};

}  // namespace

LosaRReporte::LosaRReporte(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("LosaRReporte"), kCaptionReporteLosaR);
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  // The sheets at 90, 60 twips, 15600 wide in the 15810-twip window, 90 above the button panel.
  raiz->setContentsMargins(PixelesDeTwips(90), PixelesDeTwips(60), PixelesDeTwips(15810 - 90 - 15600), 0);
  raiz->setSpacing(PixelesDeTwips(90));
  hojas_ = HojasReporteLosaR(DatosLosaR);
  motivo_ = MotivoSinResultados(padre, sinDiseno_);
  // DatosLosaR holds what the refused read left, or the mat analysed before it.
  if (!motivo_.isEmpty())
    for (HojaReporteLosaR& h : hojas_) {
      // The four row lists are emptied together because the row headers, red flags and block ends
      // all refer to row positions. The column headings stay, so the sheets appear with their
      // layout but no rows.
      h.filas.clear();
      h.cabecerasFila.clear();
      h.rojas.clear();
      h.finesBloque.clear();
    }
  Tab1 = new VyrTab(this);
  Tab1->setObjectName(QStringLiteral("Tab1"));
  Tab1->SetTabCount(4);
  for (int t = 0; t < 4; ++t) {
    Tab1->SetTabCaption(t + 1, hojas_[t].nombre);
    // The tabs are the grid's own sheets: each sheet fills its page.
    auto* capa = new QVBoxLayout(Tab1->Pagina(t + 1));
    capa->setContentsMargins(0, 0, 0, 0);
    Spread1[t] = new Grid(Tab1->Pagina(t + 1));
    Spread1[t]->setObjectName(QStringLiteral("Spread1_%1").arg(t + 1));
    // The sheets' own Arial 9, set before their widths, which count its characters.
    Spread1[t]->setFont(FuenteVyr(QStringLiteral("Arial"), 9));
    capa->addWidget(Spread1[t]);
    LlenarRejilla(Spread1[t], hojas_[t], t);
  }
  // A mat without holes or without additional points has no sheet for them.
  Tab1->SetTabVisible(2, DatosLosaR.NumeroAreasNegativas() > 0);
  // Hiding a tab does not remove its page: all four grids exist and are filled, so Spread1 and
  // hojas_ keep matching indexes.
  Tab1->SetTabVisible(4, DatosLosaR.NumeroAdicionales() > 0);
  BloqueSeleccionado.Columna1 = 0;
  BloqueSeleccionado.Fila1 = 0;
  Clip1 = MenuPantallaGrid(this,
                           {{QStringLiteral("ID_Copiar"), QStringLiteral("Copiar")},
                            {QStringLiteral("ID_Pegar"), QStringLiteral("Pegar")},
                            {QStringLiteral("ID_Valor"), QStringLiteral("Fijar un Valor...")}},
                           [this](const QString& id) { Herramienta(id); });
  for (Grid* g : Spread1) MenuConClicDerecho(*g, Clip1);
  raiz->addWidget(Tab1, 1);
  const BotonesResultados botones = FilaBotonesResultados(
      this, raiz,
      {QStringLiteral("Exportar los resultados a Excel. "),
       QStringLiteral("Exportar Pantalla"), QStringLiteral("Exportar Exportar"),
       QStringLiteral("Exportar los reportes de los resultados. "), {}, {}, {}, FuenteVyr(QStringLiteral("Arial"), 9)},
      [this] { Excel(); }, [this] { VistaPrevia(); }, [this] { Reporte(); }, true, {2295, 2355, 2445, 1605});
  VyrButton1 = botones.Excel;
  QzButton2 = botones.Pantalla;
  QzButton10 = botones.Reportes;
  QzButton8 = botones.Retorno;
  // Each button its own pale colour; the tag titles its tooltip.
  const struct {
    VyrButton* boton;
    const char* tag;
    ColorOle fondo;
  } estilos[] = {{VyrButton1, "Exportar a Excel", RGBVyr(235, 240, 226)},
                 {QzButton2, "Imprimir Pantalla", RGBVyr(251, 226, 226)},
                 {QzButton10, "Reportes", RGBVyr(253, 233, 218)},
                 {QzButton8, "", RGBVyr(255, 255, 255)}};
  for (const auto& e : estilos) {
    FijarTag(e.boton, QString::fromUtf8(e.tag));
    e.boton->SetBackColor(e.fondo);
  }
  ConfigurarToolTips(this, Tip1);
  // With no screen to ask, a 1280 by 800 area is assumed, which gives a height of 800 * 0.9 = 720
  // pixels.
  const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect area = pantalla ? pantalla->availableGeometry() : QRect(0, 0, 1280, 800);
  setFixedSize(AnchoEnPantalla(PixelesDeTwips(15810), area.width()), static_cast<int>(area.height() * 0.9));
}

// Works on a copy of hojas_ and replaces each cell with the text its grid holds; headings, row
// headers and flags stay as built. It relies on each grid having the same rows and column order as
// its sheet, which LlenarRejilla ensures.
std::vector<HojaReporteLosaR> LosaRReporte::HojasMostradas() const {
  std::vector<HojaReporteLosaR> h = hojas_;
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < static_cast<int>(h[t].filas.size()); ++i)
      for (int c = 0; c < h[t].filas[i].size(); ++c) h[t].filas[i][c] = Spread1[t]->texto(c + 1, i + 1);
  return h;
}

// The report database is rebuilt before it is opened, then receives the general data, the mat's
// tables and, when there are no results, the reason. The first failing step ends the work with
// false, and the steps after it do not run. The error pointer may be null in the checks made here.
bool LosaRReporte::LLeneDatos(QString* error) {
  if (!RehacerBaseReporte(error)) return false;
  Conexion conexion;
  AbrirConexion(conexion, ArchivoBaseReporte());
  if (!conexion.abierta() || !EscribirGeneralesReporte(conexion, kCaptionReporteLosaR, nullptr)) {
    if (error) *error = MensajeErrorEscritura(ArchivoBaseReporte(), conexion.ultimoError());
    return false;
  }
  const QString nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
  if (!LlenarTablasReporteLosaR(conexion, nombre, RecordsetLista.texto(QStringLiteral("Titulo")), DatosLosaR,
                                HojasMostradas(), error))
    return false;
  if (!motivo_.isEmpty() && !AnotarSinResultadosReporte(conexion, QStringLiteral("LosaR"), nombre, motivo_, sinDiseno_)) {
    if (error) *error = MensajeErrorEscritura(ArchivoBaseReporte(), conexion.ultimoError());
    return false;
  }
  return true;
}

// Tabs count from 1 and the array from 0: tab 3 gives Spread1[2]. The clamp keeps an out-of-range
// tab number inside the array, so 0 gives the first grid.
Grid* LosaRReporte::HojaActiva() const { return Spread1[std::clamp(Tab1->ActiveTab(), 1, 4) - 1]; }

void LosaRReporte::Herramienta(const QString& id) {
  // The sheets are read, not edited: only the copy acts.
  if (id == QLatin1String("ID_Copiar")) CopiarBloqueSeleccionado(*HojaActiva());
}

void LosaRReporte::Reporte() {
  if (RecordsetLista.cantidad() == 0) return;
  QString error;
  if (!LLeneDatos(&error)) {
    MostrarMensaje(QStringLiteral("¡No se pudo preparar el reporte de la losa!") +
                       (error.isEmpty() ? QString() : QLatin1Char('\n') + error),
                   QStringLiteral("Reportes..."),
                   QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1, Icono::Error);
    return;
  }
  // Shared state, set before the report dialog is created. The inner block destroys that dialog
  // before the focus returns to the sheet.
  IndiceReporte = 13;
  {
    ImpreReport dialogo(ImpreReport::Clase::Resultados, this);
    dialogo.exec();
  }
  HojaActiva()->setFocus();
}

void LosaRReporte::VistaPrevia() {
  Grid* g = HojaActiva();
  // An empty sheet, such as one cleared for lack of results, opens no preview.
  if (g->filas() == 0) return;
  // The preview takes its input from these shared variables, so they are set before it is
  // constructed. The pointer does not pass ownership: the grid still belongs to its tab page.
  SpreadVistaPrevia = g;
  CentrarVistaPrevia = 1;
  TituloVistaPrevia = QString::fromUtf8(kTitulosVistaLosaR[std::clamp(Tab1->ActiveTab(), 1, 4) - 1]);
  SubtituloVistaPrevia = RecordsetLista.texto(QStringLiteral("Nombre"));
  HorizontalVistaPrevia = 0;
  {
    VistaPreviaR vista(this);
    vista.exec();
  }
  g->setFocus();
}

// Takes all four sheets, not just the active one. An exception raised here is left for the caller;
// Excel catches it.
void LosaRReporte::ExportarPantallaExcel(const QString& camino) {
  LibroExcel libro;
  ConstruirLibroReporteLosaR(libro, HojasMostradas());
  TerminarExportacionExcel(libro, camino);
}

void LosaRReporte::Excel() {
  if (!ProyectoEnDisco(QStringLiteral("Exportar a Excel..."))) return;
  const QString camino = PedirArchivoExcel(this);
  // An empty path ends the export before the wait cursor is set.
  if (camino.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    ExportarPantallaExcel(camino);
  } catch (const std::exception& e) {
    // The wait cursor is removed before the message appears; the normal path removes it at the
    // end, so each override has exactly one restore.
    QApplication::restoreOverrideCursor();
    MostrarMensaje(QString::fromUtf8(e.what()), QStringLiteral("Error: 1004..."), QStringLiteral("Cimbra 2024"),
                   Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  QApplication::restoreOverrideCursor();
}

}  // namespace cimbra
