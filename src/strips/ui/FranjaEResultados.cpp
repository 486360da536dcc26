/*
 * Shows the results of an elastic strip in two read-only grids, one for members and one for
 * joints, and sends them to a report, a print preview or an Excel workbook. The constructor first
 * asks for a reason why there are no results, then sets up the grids, and runs the calculation
 * just when that reason is empty. The grids are then the source for every output: the texts shown,
 * and the red of failed checks, are read back from the cells instead of being calculated again.
 * The strip comes from the shared DatosFranja and its name from the current row of RecordsetLista,
 * so both must stand at the same strip while the dialog is open.
 */
#include "strips/ui/FranjaEResultados.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "controls/base/Fuentes.h"
#include "controls/base/Twips.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrTab.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/BaseReporte.h"
#include "diseno/ui/BotonesResultados.h"
#include "diseno/ui/VentanaDiseno.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/ui/ImpreReport.h"
#include "reports/ui/OpcionImpreExcel2.h"
#include "reports/ui/VistaPreviaR.h"
#include "strips/engine/DatosFranja.h"

namespace cimbra {

namespace {

// More than a colour: Mostrada and LLeneDatos compare cell colours with it to find the failed
// checks. A failure painted in any other red would be missing from the exports and would read OK
// in the report.
const QColor kRojoFalla(255, 0, 0);

// One grid column: its text in each of the three header rows, and its width. An empty fila1 leaves
// room for a group title that starts in a column to its left.
struct ColumnaResultados {
  QString fila1, fila2, fila3;
  double ancho;  // 0: the grid's default
};

// Header texts and widths of the members grid (columns 1 to 13) and the joints grid (1 to 9).
const std::vector<ColumnaResultados>& ColumnasMiembros() {
  // The position is the column number less one, and the size of the list sets the grid's column
  // count. ConfigurarSpread, ColoquePantalla and LLeneDatos use these numbers as literals, so a
  // column inserted here shifts all of them.
  static const std::vector<ColumnaResultados> c = {
      {QStringLiteral("Miembro"), QStringLiteral("( I )"), {}, 6},
      {{}, QStringLiteral("( J )"), {}, 6},
      {{}, QStringLiteral("Longitud"), QStringLiteral("m"), 10},
      {QStringLiteral("Momentos Mayorados"), QStringLiteral("Mu ( I )"), QStringLiteral("tf-m"), 12},
      {{}, QStringLiteral("Mu ( J )"), QStringLiteral("tf-m"), 12},
      {QStringLiteral("Refuerzo Cálculo"), QStringLiteral("As ( I )"), QStringLiteral("cm2/m"), 10},
      {{}, QStringLiteral("As ( J )"), QStringLiteral("cm2/m"), 10},
      {QStringLiteral("Refuerzo Diseño"), QStringLiteral("As ( I ) "), QStringLiteral("cm2/m"), 10},
      {{}, QStringLiteral("As ( J )"), QStringLiteral("cm2/m"), 9},
      {QStringLiteral("Cortes Mayorados"), QStringLiteral("Vu ( I )"), QStringLiteral("tf"), 12},
      {{}, QStringLiteral("Vu ( J )"), QStringLiteral("tf"), 12},
      {QStringLiteral("Esfuerzo Corte"), QStringLiteral("Esf_Adm"), QStringLiteral("tf/m2"), 10},
      {{}, QStringLiteral("Esf_Act"), QStringLiteral("tf/m2"), 10},
      {{}, QStringLiteral("Verificación"), {}, 11}};
  return c;
}

const std::vector<ColumnaResultados>& ColumnasJuntas() {
  // Same order as the values written to Spread2 in ColoquePantalla. Qact has to stay in column 9,
  // whose colour carries the pressure check.
  static const std::vector<ColumnaResultados> c = {
      {QStringLiteral("Desplazamientos"), QStringLiteral("DY"), QStringLiteral("m"), 13},
      {{}, QStringLiteral("Giro"), QStringLiteral("Rad"), 13},
      {QStringLiteral("Propiedades del Resorte"), QStringLiteral("Area"), QStringLiteral("m2"), 10},
      {{}, QStringLiteral("Balasto"), QStringLiteral("tf/m3"), 12},
      {{}, QStringLiteral("Rigidez"), QStringLiteral("tf/m"), 12},
      {QStringLiteral("Reacción Ultima"), QStringLiteral("RuY"), QStringLiteral("tf"), 12},
      {{}, QStringLiteral("Qu"), QStringLiteral("kgf/cm2"), 12},
      {QStringLiteral("Reacción Servicio"), QStringLiteral("RY"), QStringLiteral("tf"), 12},
      {{}, QStringLiteral("Qact"), QStringLiteral("kgf/cm2"), 10}};
  return c;
}

void EncabezadosResultados(Grid& g, const QString& esquina, const std::vector<ColumnaResultados>& columnas) {
  g.fijarColumnas(static_cast<int>(columnas.size()));
  g.fijarFilasEncabezado(3);
  g.fijarTexto(0, 0, esquina);
  for (int c = 1; c <= static_cast<int>(columnas.size()); ++c) {
    // Grid columns count from 1 because column 0 holds the row labels; column 1 takes entry 0.
    const ColumnaResultados& col = columnas[static_cast<size_t>(c - 1)];
    g.fijarTextoEncabezado(1, c, col.fila1);
    g.fijarTextoEncabezado(2, c, col.fila2);
    g.fijarTextoEncabezado(3, c, col.fila3);
    if (col.ancho > 0) g.fijarAnchoColumna(c, col.ancho);
  }
  g.fijarAltoEncabezado(1, 18);
  g.fijarAltoEncabezado(2, 16);
  g.fijarAltoEncabezado(3, 16);
  g.fijarAltoFila(-1, 20);
  g.fijarAnchoColumna(0, 5.25);
}

}  // namespace

FranjaEResultados::FranjaEResultados(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("FranjaEResultados"), QStringLiteral("Resultados del Análisis y Diseño").toUpper());
  // The window's Arial 9: its buttons' and its grids' font; the tabs have their own.
  setFont(FuenteVyr(QStringLiteral("Arial"), 9));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  // The sheets 120 twips in from the top left and 15 above the button panel.
  raiz->setContentsMargins(PixelesDeTwips(120), PixelesDeTwips(120), PixelesDeTwips(120), 0);
  raiz->setSpacing(PixelesDeTwips(15));
  Tab1 = new VyrTab(this);
  Tab1->setObjectName(QStringLiteral("Tab1"));
  Tab1->SetTabCount(2);
  Tab1->SetTabCaption(1, QStringLiteral("Resultados de Solicitaciones y Diseño de los Tramos"));
  Tab1->SetTabCaption(2, QStringLiteral("Resultados de las Solicitaciones en las Juntas"));
  QFont letra(QStringLiteral("Arial"));
  // Set through setPointSizeF because the integer setter cannot hold 11.25.
  letra.setPointSizeF(11.25);
  Tab1->SetFont(letra);
  // Addresses of the member pointers, so the loop assigns Spread1 and Spread2 themselves while
  // building both pages the same way.
  Grid** grids[2] = {&Spread1, &Spread2};
  for (int t = 0; t < 2; ++t) {
    auto* capa = new QVBoxLayout(Tab1->Pagina(t + 1));
    *grids[t] = new Grid(Tab1->Pagina(t + 1));
    (*grids[t])->setObjectName(t == 0 ? QStringLiteral("Spread1") : QStringLiteral("Spread2"));
    // The window's font, not the tabs' (the widths count its characters).
    (*grids[t])->setFont(font());
    capa->addWidget(*grids[t]);
  }
  // The grids 120, 720 twips into the tab, headers included; 17100 of its 17355 wide, and 120
  // above its foot.
  Tab1->SetMargenesPaginas(QMargins(PixelesDeTwips(120), PixelesDeTwips(720), PixelesDeTwips(17355 - 120 - 17100),
                                    PixelesDeTwips(120)));
  raiz->addWidget(Tab1, 1);
  const BotonesResultados botones = FilaBotonesResultados(
      this, raiz,
      {QStringLiteral("Exportar los resultados de los cálculos a Excel. "),
       QStringLiteral("Pantalla"), QStringLiteral("Reportes"),
       QStringLiteral("Exportar los resultados del cálculo. "), QStringLiteral("Exportar a Excel"),
       QStringLiteral("Imprimir Pantalla"), QStringLiteral("Exportar Resultados")},
      [this] { Excel(); }, [this] { VistaPrevia(); }, [this] { Reporte(); }, true, {2295, 1905, 1905, 1605});
  VyrButton1 = botones.Excel;
  QzButton2 = botones.Pantalla;
  QzButton10 = botones.Reportes;
  QzButton8 = botones.Retorno;
  ConfigurarToolTips(this, Tip1);
  // Must run before the grids are filled: a reason here skips the calculation, and LLeneDatos
  // later prints it in place of results. The call also receives sinDiseno_, which goes with the
  // reason into the report.
  motivo_ = MotivoSinResultados(padre, sinDiseno_);
  ConfigurarSpread();
  if (motivo_.isEmpty()) ColoquePantalla();
  // Where the keys start; the sheet shows no current cell until it is clicked.
  Spread1->fijarCeldaActiva(3, 1);
  BloqueSeleccionado.Fila1 = 0;
  BloqueSeleccionado.Columna1 = 0;
  Tab1->SetActiveTab(1);
  // Without any screen the size is worked out from 1280 x 800, which gives a height of 800 x 0.9 =
  // 720.
  const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect area = pantalla ? pantalla->availableGeometry() : QRect(0, 0, 1280, 800);
  // Wide enough for every column of the members grid where the screen allows it.
  const int ancho = std::max(PixelesDeTwips(17610), Spread1->anchoParaColumnas() + 60);
  setFixedSize(AnchoEnPantalla(ancho, area.width()), static_cast<int>(area.height() * 0.9));
}

// Prepares headers, formats and spans before any row exists. The strip's beam option is read here,
// so the layout belongs to the strip that was current when the dialog opened.
void FranjaEResultados::ConfigurarSpread() {
  EncabezadosResultados(*Spread1, QStringLiteral("No"), ColumnasMiembros());
  FormatoCeldaNumerica(*Spread1, 1, 2, 0, 2, 2, false, false, false);
  FormatoCeldaNumerica(*Spread1, 3, 5, 3, 1, 2, true, true, false);
  FormatoCeldaNumerica(*Spread1, 6, 9, 2, 1, 2, true, true, false);
  FormatoCeldaNumerica(*Spread1, 10, 11, 3, 1, 2, true, true, false);
  // Column 14 gets no numeric format since it takes the text of the shear check.
  FormatoCeldaNumerica(*Spread1, 12, 13, 2, 1, 2, true, true, false);
  // Spans over the header rows: the corner, "Miembro" and the paired groups.
  Spread1->unirEncabezado(1, 1, 1, 3);
  Spread1->unirEncabezado(2, 1, 2, 1);
  Spread1->unirEncabezado(2, 2, 2, 1);
  // Each title covers its own column and the next: 4-5, 6-7, 8-9 and 10-11. The second column of
  // each pair has an empty first header text, so no title is hidden by the span.
  for (int c : {4, 6, 8, 10}) Spread1->unirEncabezado(1, c, 1, 2);
  Spread1->unirEncabezado(1, 12, 1, 3);
  // A beam shows its steel as a total area, not per metre of width, and has no shear stress
  // columns. They are hidden instead of removed, which keeps the column numbers the same for both
  // kinds of strip.
  if (DatosFranja.OpcionViga) {
    for (int c = 6; c <= 9; ++c) Spread1->fijarTextoEncabezado(3, c, QStringLiteral("cm2"));
    // The table's columns count from 0 where the grid's data columns count from 1.
    Spread1->setColumnHidden(12 - 1, true);
    Spread1->setColumnHidden(13 - 1, true);
    Spread1->setColumnHidden(14 - 1, true);
  }
  Spread1->fijarColorFondo(Bloque::Columnas(1, 2), QColor(255, 244, 214));
  Spread1->fijarBorde(Bloque::Columnas(1, 1), lado::Contorno, QColor(132, 163, 193), EstiloBorde::Solido);
  Spread1->fijarBorde(Bloque::Columnas(2, 2), lado::Contorno, QColor(132, 163, 193), EstiloBorde::Solido);

  EncabezadosResultados(*Spread2, QStringLiteral("Junta"), ColumnasJuntas());
  FormatoCeldaNumerica(*Spread2, 1, 2, 6, 2, 2, false, true, false);
  FormatoCeldaNumerica(*Spread2, 3, 3, 3, 2, 2, true, true, false);
  FormatoCeldaNumerica(*Spread2, 4, 4, 0, 2, 2, true, true, false);
  FormatoCeldaNumerica(*Spread2, 5, 5, 2, 1, 2, true, true, false);
  FormatoCeldaNumerica(*Spread2, 6, 6, 3, 1, 2, true, true, false);
  FormatoCeldaNumerica(*Spread2, 7, 7, 2, 2, 2, true, true, false);
  FormatoCeldaNumerica(*Spread2, 8, 8, 3, 1, 2, true, true, false);
  FormatoCeldaNumerica(*Spread2, 9, 9, 2, 2, 2, true, true, false);
  Spread2->unirEncabezado(1, 1, 1, 2);
  Spread2->unirEncabezado(1, 3, 1, 3);
  Spread2->unirEncabezado(1, 6, 1, 2);
  Spread2->unirEncabezado(1, 8, 1, 2);
  for (Grid* g : {Spread1, Spread2}) {
    // The outputs take the cell texts as the results, so an edited cell would end up in the report
    // and the workbook.
    g->fijarModo(ModoOperacion::SoloLectura);
    g->fijarSinCeldaHastaClic(true);
  }
}

// Calculates the strip from the shared data and writes one row per member and per joint. Grid rows
// count from 1 and the result vectors from 0, hence the i - 1. Redrawing is off while each grid
// fills and has to be turned on again afterwards.
void FranjaEResultados::ColoquePantalla() {
  const ResultadosElastica r = CalcularResultadosElastica(DatosFranja, DatosGeneralesDiseno);
  Spread1->fijarRedibujar(false);
  Spread1->fijarFilas(static_cast<int>(r.miembros.size()));
  for (int i = 1; i <= static_cast<int>(r.miembros.size()); ++i) {
    const FilaMiembroElastico& m = r.miembros[static_cast<size_t>(i - 1)];
    Spread1->fijarTexto(0, i, QString::number(i));
    // Follows the order of ColumnasMiembros: value c - 1 goes to column c, so MuI at index 3 lands
    // in column 4, "Mu ( I )".
    const double valores[] = {double(m.I), double(m.J), m.L, m.MuI, m.MuJ, m.AsIC, m.AsJC, m.AsID, m.AsJD, m.VuI, m.VuJ};
    for (int c = 1; c <= 11; ++c) Spread1->fijarNumero(c, i, valores[c - 1]);
    // The shear check is written for slabs only, matching the columns ConfigurarSpread hides for a
    // beam. On failure the acting stress and the verdict turn red, while the allowable stress in
    // column 12 keeps its colour.
    if (!r.viga) {
      Spread1->fijarNumero(12, i, m.Vc);
      Spread1->fijarNumero(13, i, m.Vu);
      Spread1->fijarTexto(14, i, TextoVerificacionCorteElastica(m));
      if (m.Excede) Spread1->fijarColorTexto(Bloque{13, i, 14, i}, kRojoFalla);
    }
  }
  Spread1->fijarRedibujar(true);
  Spread2->fijarRedibujar(false);
  Spread2->fijarFilas(static_cast<int>(r.juntas.size()));
  for (int i = 1; i <= static_cast<int>(r.juntas.size()); ++i) {
    const FilaJuntaElastica& j = r.juntas[static_cast<size_t>(i - 1)];
    Spread2->fijarTexto(0, i, QString::number(i));
    const double valores[] = {j.DY, j.Giro, j.Area, j.Balasto, j.Rigidez, j.RuY, j.Qu, j.RY, j.Qact};
    for (int c = 1; c <= 9; ++c) Spread2->fijarNumero(c, i, valores[c - 1]);
    // A service pressure above the allowable one fails, red as every failed check.
    if (j.ExcedeQadm) Spread2->fijarColorTexto(Bloque{9, i, 9, i}, kRojoFalla);
  }
  Spread2->fijarRedibujar(true);
}

// Copies a grid as it is shown, from column primera on: three header rows, the cell texts and the
// positions of the red cells.
TablaMostrada FranjaEResultados::Mostrada(const Grid* g, int primera) const {
  TablaMostrada t;
  for (int h = 1; h <= 3; ++h) {
    QStringList fila;
    // Column 0 has just the corner text, placed in the first header row; the other two get a blank
    // there so that all rows keep the same length.
    for (int c = primera; c <= g->columnas(); ++c)
      fila << (c == 0 ? (h == 1 ? g->texto(0, 0) : QString()) : g->textoEncabezado(h, c));
    t.encabezados.push_back(fila);
  }
  for (int r = 1; r <= g->filas(); ++r) {
    QStringList fila;
    for (int c = primera; c <= g->columnas(); ++c) {
      fila << g->texto(c, r);
      // Positions count from 0 and from the first copied column: a red cell in column 13, row 2,
      // with primera 1 is stored as (1, 12).
      if (g->formato(c, r).colorTexto == kRojoFalla) t.enRojo.emplace_back(r - 1, c - primera);
    }
    t.filas.push_back(fila);
  }
  return t;
}

// Rebuilds the report database and fills it with the general data, the strip's tables and, if
// there is one, the reason for having no results. It stops at the first step that fails and
// returns false; error may be null.
bool FranjaEResultados::LLeneDatos(QString* error) {
  if (!RehacerBaseReporte(error)) return false;
  Conexion conexion;
  AbrirConexion(conexion, ArchivoBaseReporte());
  if (!conexion.abierta()) return false;
  // A null result, when the parent is some other window or none, is accepted and passes on null
  // general data.
  const auto* ventana = qobject_cast<const VentanaDiseno*>(parentWidget());
  if (!EscribirGeneralesReporte(conexion, QString(), ventana ? ventana->GeneralesDelReporte() : nullptr)) {
    if (error) *error = MensajeErrorEscritura(ArchivoBaseReporte(), conexion.ultimoError());
    return false;
  }
  // The grids' shown texts from the length (column 3) and the displacement (column 1) on.
  std::vector<QStringList> miembros, juntas;
  for (const QStringList& f : Mostrada(Spread1, 3).filas) miembros.push_back(f);
  // Each joint's pressure check after its values: the grid marks it in red only.
  for (int r = 1; r <= Spread2->filas(); ++r) {
    QStringList f;
    for (int c = 1; c <= Spread2->columnas(); ++c) f << Spread2->texto(c, r);
    // Becomes the tenth text of the row, after the nine columns of the grid.
    f << (Spread2->formato(9, r).colorTexto == kRojoFalla ? QStringLiteral("Falla") : QStringLiteral("OK"));
    juntas.push_back(f);
  }
  const QString nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
  if (!LlenarTablasReporteElastica(conexion, nombre, RecordsetLista.texto(QStringLiteral("Titulo")), DatosFranja, miembros,
                                   juntas)) {
    if (error) *error = MensajeErrorEscritura(ArchivoBaseReporte(), conexion.ultimoError());
    return false;
  }
  // A strip without results prints its reason, never the values it was read with.
  if (!motivo_.isEmpty() && !AnotarSinResultadosReporte(conexion, QStringLiteral("Elastica"), nombre, motivo_, sinDiseno_)) {
    if (error) *error = MensajeErrorEscritura(ArchivoBaseReporte(), conexion.ultimoError());
    return false;
  }
  return true;
}

void FranjaEResultados::Reporte() {
  if (RecordsetLista.cantidad() == 0) return;
  QString error;
  if (!LLeneDatos(&error)) {
    // The detail line is added only if there is one, as a failure can leave error empty.
    MostrarMensaje(QStringLiteral("¡No se pudo preparar el reporte de la franja!") +
                       (error.isEmpty() ? QString() : QLatin1Char('\n') + error),
                   QStringLiteral("Reportes..."),
                   QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1, Icono::Error);
    return;
  }
  IndiceReporte = 7;
  {
    // The inner block destroys the dialog before the focus returns to the grid.
    ImpreReport dialogo(ImpreReport::Clase::Resultados, this);
    dialogo.exec();
  }
  Spread1->setFocus();
}

void FranjaEResultados::VistaPrevia() {
  // The members grid decides for both tabs: with no members there is nothing to preview on either.
  if (Spread1->filas() == 0) {
    QApplication::beep();
    return;
  }
  const bool tramos = Tab1->ActiveTab() == 1;
  // The preview's settings are shared variables, so they are all set before the window is created.
  SpreadVistaPrevia = tramos ? Spread1 : Spread2;
  CentrarVistaPrevia = 1;
  TituloVistaPrevia = tramos ? QStringLiteral("RESULTADOS DE LOS TRAMOS") : QStringLiteral("RESULTADOS DE LAS JUNTAS (APOYOS)");
  SubtituloVistaPrevia = RecordsetLista.texto(QStringLiteral("Nombre"));
  HorizontalVistaPrevia = tramos ? 1 : 0;
  {
    VistaPreviaR vista(this);
    vista.exec();
  }
  (tramos ? Spread1 : Spread2)->setFocus();
}

void FranjaEResultados::ExportarPantallaExcel(const QString& camino) {
  LibroExcel libro;
  // Both grids are exported whichever tab is showing. Members start at column 1, without the row
  // number; joints start at column 0, because that number identifies the joint.
  ConstruirLibroResultadosElastica(libro, Mostrada(Spread1, 1), Mostrada(Spread2, 0));
  TerminarExportacionExcel(libro, camino);
}

void FranjaEResultados::Excel() {
  if (!ProyectoEnDisco(QStringLiteral("Exportar a Excel..."))) return;
  const QString camino = PedirArchivoExcel(this);
  // An empty path means no file was chosen, and nothing is written.
  if (camino.isEmpty()) {
    Spread1->setFocus();
    return;
  }
  Spread1->setFocus();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    ExportarPantallaExcel(camino);
  } catch (const std::exception& e) {
    // Override cursors stack, so each exit restores the one set above; here it happens before the
    // message, which would otherwise show under the wait cursor.
    QApplication::restoreOverrideCursor();
    MostrarMensaje(QString::fromUtf8(e.what()), QStringLiteral("Error: 1004..."), QStringLiteral("Cimbra 2024"),
                   Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  QApplication::restoreOverrideCursor();
  // Reached only when the export ended without an exception.
  RespuestaExcel = 0;
}

}  // namespace cimbra
