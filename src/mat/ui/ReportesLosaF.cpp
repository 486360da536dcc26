/*
 * Shows the mat's analysis or design results in three sheets and sends them to Excel, to a screen
 * preview or to the report database. Cargar gets the results and the LlenarHojas functions lay out
 * and fill the grids; after that the grids are the source, since the export takes snapshots of
 * them and the report tables are copied from their cells by column number. Moving a column
 * therefore means changing the matching LlenarTablas function too. Sheet rows and the model's
 * joints, members and cases count from 1, while the design lists and the case index of the results
 * count from 0.
 */
#include "mat/ui/ReportesLosaF.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

#include "controls/base/ControlVyr.h"
#include "controls/base/Twips.h"
#include "controls/panel/VyrPanel.h"
#include "controls/tooltip/VyrToolTip.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ImagenesFiltro.h"
#include "platform/grid/FormatosGrid.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/BusquedaPeralte.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/BaseReporte.h"
#include "diseno/ui/BotonesResultados.h"
#include "mat/ui/OpcionesLosaF.h"
#include "platform/db/BaseDatos.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/LibroReportesLosaF.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "mat/ui/DialogosEdicionLosaF.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/ui/ImpreReport.h"
#include "reports/ui/OpcionImpreExcel2.h"
#include "reports/ui/VistaPreviaR.h"

namespace cimbra {

namespace {

const QColor kLineaGridLosa(223, 223, 223);
const QColor kSeparadorLosa(132, 163, 193);
const QColor kFondoJuntasLosa(255, 244, 214);
const QColor kFondoSeccionLosa(236, 241, 226);
const QString kCaptionReporteLosa = QStringLiteral("Cimbra 2024");

FormatoNumero NumeroLosa(int decimales, bool rojo, bool miles = true) {
  FormatoNumero f;
  f.decimales = decimales;
  f.milesVisibles = miles;
  f.negativosEnRojo = rojo;
  return f;
}

void ColumnasNumero(Grid& g, int c1, int c2, int decimales, AlineacionH h, bool rojo, bool miles = true) {
  g.fijarFormatoNumero(Bloque::Columnas(c1, c2), NumeroLosa(decimales, rojo, miles));
  g.fijarAlineacion(Bloque::Columnas(c1, c2), h, AlineacionV::Centro);
}

// Columns beyond the sheet are skipped, so callers can pass the list for the largest case count:
// with two cases the member sheet has 6 * 2 + 5 = 17 columns, and 23 and 29 are ignored. Without
// rows nothing is set.
void Separadores(Grid& g, std::initializer_list<int> columnas, int filas) {
  if (filas < 1) return;
  for (int c : columnas)
    // Whole columns keep one setting each, where a block of cells would keep one per cell.
    if (c <= g.columnas()) g.fijarBorde(Bloque::Columnas(c, c), lado::Derecho, kSeparadorLosa, EstiloBorde::Solido);
}

// While a sheet is filled cell by cell its views are told once, at the end, instead of once per
// cell: with 10,000 rows that telling costs more than the filling.
class CeldasEnSilencioLosaF {
 public:
  // blockSignals returns the earlier state, which the destructor puts back, so a model that was
  // already silent stays silent. Set the rows and columns before creating this guard: the
  // destructor announces changed data only, so a view would not hear of rows inserted meanwhile.
  explicit CeldasEnSilencioLosaF(Grid& g) : g_(g), antes_(g.model()->blockSignals(true)) {}
  ~CeldasEnSilencioLosaF() {
    QAbstractItemModel* modelo = g_.model();
    // The signals must be restored before the two emits below, or these would be swallowed as
    // well.
    modelo->blockSignals(antes_);
    const int filas = modelo->rowCount(), columnas = modelo->columnCount();
    if (filas > 0 && columnas > 0) {
      emit modelo->dataChanged(modelo->index(0, 0), modelo->index(filas - 1, columnas - 1));
      // The fillers also write the row labels, through column 0, so the vertical header is told
      // apart from the cells.
      emit modelo->headerDataChanged(Qt::Vertical, 0, filas - 1);
    }
  }
  // A copy would restore the signals and announce the change a second time, possibly while the
  // sheet was still being filled.
  CeldasEnSilencioLosaF(const CeldasEnSilencioLosaF&) = delete;
  CeldasEnSilencioLosaF& operator=(const CeldasEnSilencioLosaF&) = delete;

 private:
  Grid& g_;
  bool antes_;
};

// Corner, header rows (18, 16, 16...), row height 20, column 0 of width 5.
void EncabezadoHoja(Grid& g, int columnas, int filasEncabezado, const QString& esquina) {
  // Redrawing is switched off here and stays off; the function that fills the sheets switches it
  // on again at its end.
  g.fijarRedibujar(false);
  g.fijarColumnas(columnas);
  g.fijarFilasEncabezado(filasEncabezado);
  g.unirEncabezado(1, 0, filasEncabezado, 1);
  g.fijarTexto(0, 0, esquina);
  g.fijarAltoFila(-1, 20);
  // The height for all header rows goes first; set afterwards, it would undo the 18 of row 1.
  g.fijarAltoEncabezado(-1, 16);
  g.fijarAltoEncabezado(1, 18);
  g.fijarAnchoColumna(0, 5);
  g.fijarModo(ModoOperacion::SoloLectura);
  g.fijarSinCeldaHastaClic(true);
  g.fijarColorLineas(kLineaGridLosa);
}

void Titulo(Grid& g, int fila, int columna, const QString& texto, int filas = 1, int columnas = 1) {
  g.fijarTextoEncabezado(fila, columna, texto);
  if (filas > 1 || columnas > 1) g.unirEncabezado(fila, columna, filas, columnas);
}

// k is used directly as the index and is not checked, so it has to lie within Casos. A case with
// Largo "Viento" and Corto "V" gives "Viento  (V)".
QString TituloCasoLosa(const ModeloLosaFT& m, int k) {
  const auto& c = m.Casos[static_cast<size_t>(k)];
  return c.Largo + QStringLiteral("  (") + c.Corto + QLatin1Char(')');
}

// The displacement text: eight decimals, "0" for what rounds to zero.
QString TextoDesplazamiento(double v) {
  // The rounded value only decides whether the text is "0"; the text itself is made from v. So
  // -0.000000004 gives "0" and not a zero with a minus sign, while 0.00000002 keeps its eight
  // decimals.
  const double r = RedondearPar(v, 8);
  return r != 0 ? Formato(v, QStringLiteral("0.00000000")) : QStringLiteral("0");
}

// Straight distance between the member's two joints over all three coordinates: differences of 3,
// 4 and 0 give 5. The joint numbers are used as indices without a check, so they must be valid for
// XF, YF and ZF.
double LongitudLosa(const ModeloLosaFT& m, int k) {
  const auto i = static_cast<size_t>(m.I9[static_cast<size_t>(k)]), j = static_cast<size_t>(m.J9[static_cast<size_t>(k)]);
  return std::sqrt(std::pow(m.YF[j] - m.YF[i], 2) + std::pow(m.XF[j] - m.XF[i], 2) + std::pow(m.ZF[j] - m.ZF[i], 2));
}

// A member whose type number is out of range gets a default-made type, so callers can read B and H
// without testing. Valid numbers start at 1: with four entries in TiposViga they are 1 to 3, and
// entry 0 is not handed out. The reference into the model holds only while TiposViga is not
// resized.
const TipoVigaLosaF& TipoLosa(const ModeloLosaFT& m, int k) {
  static const TipoVigaLosaF ninguno;
  const int32_t vt = m.VT[static_cast<size_t>(k)];
  return vt >= 1 && vt < static_cast<int32_t>(m.TiposViga.size()) ? m.TiposViga[static_cast<size_t>(vt)] : ninguno;
}


// A button of the bottom panel at its place and width in twips.
VyrButton* BotonReporte(QWidget* panel, const char* nombre, int izquierda, int ancho, const QString& caption,
                        const QString& tag, const QString& tip) {
  auto* b = new VyrButton(panel);
  b->setObjectName(QLatin1String(nombre));
  b->SetCaption(caption);
  if (!tag.isEmpty()) FijarTag(b, tag);
  b->setToolTip(tip);
  ColocarBotonPanel(b, izquierda, ancho);
  return b;
}

// A cell's shown text as the report stores it: the number the sheet shows (thousands separators
// dropped), rounded to an integer for the joint numbers; no value for an empty or foreign text.
QVariant ValorCeldaLosaF(const Grid& g, int columna, int fila, bool entero = false) {
  bool ok = false;
  const double v = g.texto(columna, fila).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
  if (!ok) return {};
  return entero ? QVariant(static_cast<int>(std::nearbyint(v))) : QVariant(v);
}

// LosaFDatos: the mat, its case count and the labels of its cases by position.
bool FilaDatosLosaF(Conexion& cx, const ModeloLosaFT& m, const QString& nombre, const QString& titulo) {
  // The row has four label values whatever the case count: with two cases, Caso3 and Caso4 are
  // bound as null. The size test below protects TituloCasoLosa when the count exceeds the list of
  // cases.
  const int nc = std::clamp(m.NumeroCasos(), 1, 4);
  QVariantList casos;
  for (int k = 1; k <= 4; ++k)
    casos << (k <= nc && k < static_cast<int>(m.Casos.size()) ? QVariant(TituloCasoLosa(m, k)) : QVariant());
  return cx.ejecutar(QStringLiteral("INSERT INTO LosaFDatos (Nombre, Titulo, NCasos, Caso1, Caso2, Caso3, Caso4) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     QVariantList{nombre, titulo, double(nc)} + casos);
}

// Inserts one row per sheet row: Nombre, Titulo, Numero, then `columnas` read from the sheet
// columns `desde` (0 for an integer joint number, <0 for a text kept as shown).
struct ColumnaTablaLosaF {
  const char* nombre;
  int columna;
  char clase;  // 'n' number, 'e' integer, 't' text
};

// Goes through every row, hidden ones included. The first failed insert stops the copy with some
// rows already written, so the caller has to hold a transaction and roll it back.
bool CopiarHojaLosaF(Conexion& cx, const Grid& g, const QString& tabla, std::initializer_list<ColumnaTablaLosaF> columnas,
                     const QString& nombre, const QString& titulo) {
  QStringList nombres;
  for (const auto& c : columnas) nombres << QString::fromUtf8(c.nombre);
  // Each extra column brings its own ", ?": two columns give five marks in all. An empty list
  // would leave a comma with nothing behind it, so at least one column is required. Table and
  // column names become part of the SQL text and come from literals in the code; the values are
  // bound.
  const QString sql = QStringLiteral("INSERT INTO \"%1\" (Nombre, Titulo, Numero, %2) VALUES (?, ?, ?%3)")
                          .arg(tabla, nombres.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(nombres.size()));
  for (int n = 1; n <= g.filas(); ++n) {
    // Numero is the row's position, not the label in column 0, because the filter renumbers those
    // labels.
    QVariantList v{nombre, titulo, n};
    for (const auto& c : columnas) {
      if (c.clase == 't') {
        v << g.texto(c.columna, n).trimmed();
      } else {
        v << ValorCeldaLosaF(g, c.columna, n, c.clase == 'e');
      }
    }
    if (!cx.ejecutar(sql, v)) return false;
  }
  return true;
}

// Relies on the caller's transaction, since a failure midway leaves the earlier tables already
// emptied. The names are decoded as UTF-8 because two of them contain "ñ"; read as Latin-1 they
// would name tables that do not exist.
bool VaciarTablasLosaF(Conexion& cx, std::initializer_list<const char*> tablas) {
  for (const char* t : tablas)
    if (!cx.ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromUtf8(t)))) return false;
  return true;
}

// Generales: the project's heading and the mat's general data, Balasto, Shear and Punzonado included.
// They are the project's own as it holds them now (memory may still hold another project's or a
// refused read's), read without writing to it, and printed only when neither their read nor the
// report's own calculation (the analysis, or the design) refuses them; otherwise none is printed,
// not even the options' defaults.
bool GeneralesLosaF(Conexion& cx, bool diseno) {
  if (!EscribirGeneralesReporte(cx, QString(), nullptr)) return false;
  // The fallback for missing or refused data. It counts as success, so the report is still made,
  // with these three values left null; only a failed write makes the function return false.
  const QString ninguno = QStringLiteral("UPDATE Generales SET Balasto = NULL, Shear = NULL, Punzonado = NULL");
  if (!QFileInfo(CaminoProyecto).isFile()) return cx.ejecutar(ninguno);
  DatosGeneralesDisenoT g;
  Conexion proyecto;
  AbrirConexion(proyecto, CaminoProyecto);
  // The order matters: g is judged only after it has been read. The design checks the whole set of
  // data, while the analysis checks just Balasto and FC.
  const bool aceptados = LeerDatosGeneralesLosaFGuardados(proyecto, g) &&
                         (diseno ? GeneralesConcretoAceptados(g) : AnalisisLosaFAceptaGenerales(g.Balasto, g.FC));
  if (!aceptados) return cx.ejecutar(ninguno);
  return cx.ejecutar(QStringLiteral("UPDATE Generales SET Qadm = ?, FC = ?, FY = ?, D8 = ?, FS = ?, Balasto = ?, "
                                    "Shear = ?, Punzonado = ?"),
                     {g.Qadm, int(g.FC), int(g.FY), g.D8, g.FS, g.Balasto, g.Shear != 0, g.Punzonado != 0});
}

}  // namespace

// Replaces the contents of the analysis tables within one transaction, so that a failure at any
// step, the commit included, goes through fallo and is rolled back. The column numbers below must
// follow the layout made by LlenarHojasAnalisisLosaF.
bool LlenarTablasAnalisisLosaF(Conexion& cx, const std::array<Grid*, 3>& hojas, const ModeloLosaFT& m,
                               const QString& nombre, const QString& titulo, QString* error) {
  auto fallo = [&] {
    // The message is composed before the rollback, which is itself a database operation and could
    // replace the connection's last error.
    if (error) *error = MensajeErrorEscritura(cx.archivo(), cx.ultimoError());
    cx.deshacer();
    return false;
  };
  if (!cx.iniciarTransaccion()) return fallo();
  if (!VaciarTablasLosaF(cx, {"LosaFDatos", "LosaF_CP", "LosaF_CV", "LosaF_SX", "LosaF_SY", "LosaFJunta_CP",
                              "LosaFJunta_CV", "LosaFJunta_SX", "LosaFJunta_SY"}) ||
      !FilaDatosLosaF(cx, m, nombre, titulo))
    return fallo();
  static const char* const sufijos[4] = {"CP", "CV", "SX", "SY"};
  // Cases beyond the sheets' blocks (a model with more cases than its results) are not written.
  const int nc = std::clamp(m.NumeroCasos(), 1, 4);
  const Grid& s = *hojas[0];
  const Grid& d = *hojas[1];
  const Grid& q = *hojas[2];
  for (int k = 1; k <= nc; ++k) {
    // On the member sheet the block of case k starts at column 6k, behind the five fixed columns:
    // case 2 takes 12 to 17.
    const int b = 6 * k;
    // The model may have more cases than the sheet has blocks. A sheet with one case has 11
    // columns; case 2 would need column 17, so the loop ends there.
    if (b + 5 > s.columnas() && s.filas() > 0) break;
    if (!CopiarHojaLosaF(cx, s, QStringLiteral("LosaF_") + QLatin1String(sufijos[k - 1]),
                         {{"I9", 1, 'e'}, {"J9", 2, 'e'}, {"L", 3, 'n'}, {"B", 4, 'n'}, {"H", 5, 'n'},
                          {"Vi", b, 'n'}, {"MTI", b + 1, 'n'}, {"MFI", b + 2, 'n'}, {"Vj", b + 3, 'n'},
                          {"MTJ", b + 4, 'n'}, {"MFJ", b + 5, 'n'}},
                         nombre, titulo))
      return fallo();
    // On both joint sheets case k starts at column 3k - 2, that is 1, 4, 7 and 10.
    const int c = 3 * k - 2;
    const QString sql = QStringLiteral("INSERT INTO LosaFJunta_%1 (Nombre, Titulo, Numero, DX, DY, DZ, Ry, Area, Qact) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                            .arg(QLatin1String(sufijos[k - 1]));
    for (int n = 1; n <= d.filas(); ++n) {
      QVariantList v{nombre, titulo, n, ValorCeldaLosaF(d, c, n), ValorCeldaLosaF(d, c + 1, n), ValorCeldaLosaF(d, c + 2, n)};
      // One table row joins the displacements of a joint with its reactions from the other sheet.
      // If that sheet has fewer rows, its three values are stored as null.
      for (int e = 0; e < 3; ++e) v << (n <= q.filas() ? ValorCeldaLosaF(q, c + e, n) : QVariant());
      if (!cx.ejecutar(sql, v)) return fallo();
    }
  }
  if (!cx.confirmar()) return fallo();
  return true;
}

// The same scheme as the analysis: one transaction and a chain of || that stops at the first
// failure. The column numbers repeat the layout of LlenarHojasDisenoLosaF and must change with it.
// The direction, column 15 in flexure and 11 in shear, is shown on the sheets but not stored.
bool LlenarTablasDisenoLosaF(Conexion& cx, const std::array<Grid*, 3>& hojas, const ModeloLosaFT& m,
                             const QString& nombre, const QString& titulo, QString* error) {
  auto fallo = [&] {
    if (error) *error = MensajeErrorEscritura(cx.archivo(), cx.ultimoError());
    cx.deshacer();
    return false;
  };
  if (!cx.iniciarTransaccion()) return fallo();
  // Every member and joint gets its row, hidden by the member filter or not: the table is the design.
  if (!VaciarTablasLosaF(cx, {"LosaFDatos", "LosaFDiseñoM", "LosaFDiseñoV", "LosaFEsfuerzos"}) ||
      !FilaDatosLosaF(cx, m, nombre, titulo) ||
      !CopiarHojaLosaF(cx, *hojas[0], QStringLiteral("LosaFDiseñoM"),
                       {{"I9", 1, 'e'}, {"J9", 2, 'e'}, {"L", 3, 'n'}, {"Dimensiones", 4, 't'}, {"Opcion", 5, 't'},
                        {"MuSupI", 6, 'n'}, {"MuInfI", 7, 'n'}, {"AsSupI", 8, 'n'}, {"AsInfI", 9, 'n'},
                        {"MuSupJ", 10, 'n'}, {"MuInfJ", 11, 'n'}, {"AsSupJ", 12, 'n'}, {"AsInfJ", 13, 'n'},
                        {"AsMin", 14, 'n'}},
                       nombre, titulo) ||
      !CopiarHojaLosaF(cx, *hojas[1], QStringLiteral("LosaFDiseñoV"),
                       {{"I9", 1, 'e'}, {"J9", 2, 'e'}, {"L", 3, 'n'}, {"Dimensiones", 4, 't'}, {"Opcion", 5, 't'},
                        {"VMax", 6, 'n'}, {"Vu", 7, 'n'}, {"Estribos", 8, 't'}, {"VC", 9, 'n'}, {"Mensaje", 10, 't'}},
                       nombre, titulo) ||
      !CopiarHojaLosaF(cx, *hojas[2], QStringLiteral("LosaFEsfuerzos"),
                       {{"Area", 1, 'n'}, {"Ry", 2, 'n'}, {"Qult", 3, 'n'}, {"Vu", 4, 'n'}, {"VC", 5, 'n'},
                        {"Mensaje", 6, 't'}},
                       nombre, titulo))
    return fallo();
  if (!cx.confirmar()) return fallo();
  return true;
}

// The model is taken by non-const reference because it is changed: a case factor FD of 0 becomes 1
// in m itself and stays so afterwards. The case count is the smaller of the model's and the
// results', held between 1 and 4, so a model with four cases and results for two gets two blocks.
void LlenarHojasAnalisisLosaF(const std::array<Grid*, 3>& hojas, ModeloLosaFT& m, const ResultadosLosaF& r) {
  const int nc = std::clamp(std::min(m.NumeroCasos(), r.Casos), 1, 4);
  const int nm = std::max(0, m.NMiembros), nj = std::max(0, m.NJuntas);

  // Sheet 1: member end actions.
  Grid& s = *hojas[0];
  // Five fixed columns plus six for each case: three cases give 23 columns, with the blocks
  // starting at 6, 12 and 18.
  EncabezadoHoja(s, 6 * nc + 5, 3, QStringLiteral("No"));
  s.fijarColumnasCongeladas(2);
  Titulo(s, 1, 1, QStringLiteral("Miembro"), 1, 2);
  Titulo(s, 2, 1, QStringLiteral("( I )"), 2, 1);
  Titulo(s, 2, 2, QStringLiteral("( J )"), 2, 1);
  Titulo(s, 1, 3, QStringLiteral("Dimensiones"), 1, 3);
  const char* const encabezados[6][2] = {{"Vi", "tf"}, {"Mi Torsor", "tf-m"}, {"Mi Flexión", "tf-m"},
                                         {"Vj", "tf"}, {"Mj Torsor", "tf-m"}, {"Mj Flexión", "tf-m"}};
  const char* const dim[3][2] = {{"L", "m"}, {"B", "m"}, {"H", "m"}};
  for (int c = 0; c < 3; ++c) {
    Titulo(s, 2, 3 + c, QString::fromUtf8(dim[c][0]));
    Titulo(s, 3, 3 + c, QString::fromUtf8(dim[c][1]));
  }
  for (int k = 1; k <= nc; ++k) {
    Titulo(s, 1, 6 * k, TituloCasoLosa(m, k), 1, 6);
    for (int c = 0; c < 6; ++c) {
      Titulo(s, 2, 6 * k + c, QString::fromUtf8(encabezados[c][0]));
      Titulo(s, 3, 6 * k + c, QString::fromUtf8(encabezados[c][1]));
    }
  }
  FormatoNumero entero = NumeroLosa(0, false, false);
  entero.minimo = 0;
  entero.maximo = 99999999;
  s.fijarFormatoNumero(Bloque::Columnas(1, 2), entero);
  s.fijarAlineacion(Bloque::Columnas(1, 2), AlineacionH::Centro, AlineacionV::Centro);
  ColumnasNumero(s, 3, 3, 3, AlineacionH::Derecha, false);
  ColumnasNumero(s, 4, 5, 2, AlineacionH::Centro, false);
  ColumnasNumero(s, 6, 6 * nc + 5, 3, AlineacionH::Derecha, true);
  s.fijarAnchoColumna(1, 9);
  s.fijarAnchoColumna(2, 9);
  s.fijarAnchoColumna(3, 10);
  s.fijarAnchoColumna(4, 9);
  s.fijarAnchoColumna(5, 9);
  for (int c = 6; c <= 6 * nc + 5; ++c) s.fijarAnchoColumna(c, 12);
  s.fijarFilas(nm);
  s.fijarColorFondo(Bloque::Columnas(1, 2), kFondoJuntasLosa);
  // The two joint columns each framed, down the data rows.
  if (nm > 0)
    for (int c : {1, 2}) s.fijarBorde(Bloque::Columnas(c, c), lado::Contorno, kSeparadorLosa, EstiloBorde::Solido);
  Separadores(s, {2, 5, 11, 17, 23, 29}, nm);
  {
    // The inner scope ends the silence here, so the views learn of this sheet as soon as its rows
    // are complete.
    const CeldasEnSilencioLosaF silencio(s);
    for (int k = 1; k <= nm; ++k) {
      const auto u = static_cast<size_t>(k);
      s.fijarTexto(0, k, QString::number(k));
      s.fijarNumero(1, k, m.I9[u]);
      s.fijarNumero(2, k, m.J9[u]);
      s.fijarNumero(3, k, LongitudLosa(m, k));
      s.fijarNumero(4, k, TipoLosa(m, k).B);
      s.fijarNumero(5, k, TipoLosa(m, k).H);
      for (int n = 0; n < nc; ++n) {
        // Results count cases from 0 and members from 1. Block n therefore starts at column 6 * (n
        // + 1): n = 1 fills 12 to 17.
        const auto& a = r.Miembros[static_cast<size_t>(n)][u];
        // The order has to match the titles in encabezados, because the position in this array
        // decides the column.
        const double v[6] = {a.Vyi, a.Mxi, a.Myi, a.Vyj, a.Mxj, a.Myj};
        for (int c = 0; c < 6; ++c) s.fijarNumero(6 * (n + 1) + c, k, v[c]);
      }
    }
  }

  // Sheet 2: displacements, as texts.
  Grid& d = *hojas[1];
  // This sheet and the next have the same shape, three columns per case and one row per joint, so
  // one loop titles both and the same column number serves both when they are filled.
  EncabezadoHoja(d, 3 * nc, 3, QStringLiteral("Junta"));
  const char* const dpz[3][2] = {{"Dy", "m"}, {"Gxx", "rad"}, {"Gyy", "rad"}};
  // Sheet 3: reactions and soil pressure.
  Grid& q = *hojas[2];
  EncabezadoHoja(q, 3 * nc, 3, QStringLiteral("Junta"));
  const char* const rea[3][2] = {{"Ry", "tf"}, {"Area", "m2"}, {"Qact", "kgf/cm2"}};
  for (int k = 1; k <= nc; ++k) {
    const int c = 3 * k - 2;
    Titulo(d, 1, c, TituloCasoLosa(m, k), 1, 3);
    Titulo(q, 1, c, TituloCasoLosa(m, k), 1, 3);
    for (int e = 0; e < 3; ++e) {
      Titulo(d, 2, c + e, QString::fromUtf8(dpz[e][0]));
      Titulo(d, 3, c + e, QString::fromUtf8(dpz[e][1]));
      Titulo(q, 2, c + e, QString::fromUtf8(rea[e][0]));
      Titulo(q, 3, c + e, QString::fromUtf8(rea[e][1]));
      d.fijarAnchoColumna(c + e, 14);
      q.fijarAnchoColumna(c + e, 10);
    }
    ColumnasNumero(q, c, c, 3, AlineacionH::Centro, true);
    ColumnasNumero(q, c + 1, c + 2, 2, AlineacionH::Centro, false);
    // A zero factor would divide the pressure by zero: the case counts unfactored.
    if (m.Casos[static_cast<size_t>(k)].FD == 0) m.Casos[static_cast<size_t>(k)].FD = 1;
  }
  d.fijarAlineacion(Bloque::Columnas(1, 3 * nc), AlineacionH::Centro, AlineacionV::Centro);
  d.fijarFilas(nj);
  q.fijarFilas(nj);
  Separadores(d, {3, 6, 9, 12}, nj);
  Separadores(q, {3, 6, 9, 12}, nj);
  const QColor rojo(255, 0, 0);
  // Declared at function scope, so both destructors run on return, after redrawing has been
  // switched on again by the last statement. The rows were created above, before the signals were
  // blocked.
  const CeldasEnSilencioLosaF silencioD(d), silencioQ(q);
  for (int j = 1; j <= nj; ++j) {
    const auto u = static_cast<size_t>(j);
    d.fijarTexto(0, j, QString::number(j));
    q.fijarTexto(0, j, QString::number(j));
    const double area = m.Area[u];
    for (int n = 0; n < nc; ++n) {
      const int c = 3 * n + 1;
      const double v[3] = {r.DY[static_cast<size_t>(n)][u], r.GXX[static_cast<size_t>(n)][u],
                           r.GYY[static_cast<size_t>(n)][u]};
      for (int e = 0; e < 3; ++e) {
        d.fijarTexto(c + e, j, TextoDesplazamiento(v[e]));
        // These cells hold texts, so the red for negative numbers in a number format does not
        // reach them and is set by hand. Testing the rounded value keeps a tiny negative, shown as
        // "0", in the normal color.
        if (RedondearPar(v[e], 8) < 0) d.fijarColorTexto(Bloque::Celda(c + e, j), rojo);
      }
      const double vy = r.VY[static_cast<size_t>(n)][u];
      q.fijarNumero(c, j, vy);
      q.fijarNumero(c + 1, j, area);
      // n counts from 0 but Casos from 1, hence n + 1. The loop above has already replaced zero
      // factors, so the division below is defined.
      const double fd = m.Casos[static_cast<size_t>(n + 1)].FD;
      // The pressure drops the sign of the reaction and takes out the case factor; dividing by 10
      // turns tf/m2 into kgf/cm2. With 30 tf on 2 m2 and a factor of 1.5: 15, then 10, then 1.00.
      // A joint without area shows 0.
      q.fijarNumero(c + 2, j, area != 0 ? std::fabs(vy / area) / fd / 10.0 : 0.0);
    }
  }
  for (Grid* g : hojas) g->fijarRedibujar(true);
}

// The row counts come from the design lists, read at k - 1, while the direction is read from the
// model at k. Both must describe the same mat with its members in the same order.
void LlenarHojasDisenoLosaF(const std::array<Grid*, 3>& hojas, const ModeloLosaFT& m, const DisenoLosaFT& dis) {
  const int nm = static_cast<int>(dis.Miembros.size()), nj = static_cast<int>(dis.Juntas.size());
  Grid& f = *hojas[0];
  Grid& v = *hojas[1];
  Grid& a = *hojas[2];
  EncabezadoHoja(f, 15, 4, QStringLiteral("No"));
  EncabezadoHoja(v, 11, 3, QStringLiteral("No"));
  EncabezadoHoja(a, 6, 3, QStringLiteral("Junta"));
  // The member, its section and its option stay beside the values scrolled sideways.
  f.fijarColumnasCongeladas(5);
  v.fijarColumnasCongeladas(4);
  // Flexure and shear share their first five columns. They differ in the depth of the header, 4
  // rows or 3, and in the direction column, 15 or 11, which FiltrarFilasDisenoLosaF expects at
  // those same places.
  for (Grid* g : {&f, &v}) {
    const int filasTitulo = g == &f ? 4 : 3;
    Titulo(*g, 1, 1, QStringLiteral("Miembro"), 1, 2);
    Titulo(*g, 2, 1, QStringLiteral("( I )"), filasTitulo - 1, 1);
    Titulo(*g, 2, 2, QStringLiteral("( J ) "), filasTitulo - 1, 1);
    Titulo(*g, 1, 3, QStringLiteral("Dimensiones"), 1, 2);
    Titulo(*g, 1, 5, QStringLiteral("Opción"), filasTitulo, 1);
    const int dir = g == &f ? 15 : 11;
    Titulo(*g, 1, dir, QStringLiteral("Miembro\nDirección"), filasTitulo, 1);
    FormatoNumero entero = NumeroLosa(0, false, false);
    entero.minimo = 0;
    entero.maximo = 99999999;
    g->fijarFormatoNumero(Bloque::Columnas(1, 2), entero);
    g->fijarAlineacion(Bloque::Columnas(1, 2), AlineacionH::Centro, AlineacionV::Centro);
    g->fijarAlineacion(Bloque::Columnas(4, 5), AlineacionH::Centro, AlineacionV::Centro);
    g->fijarAlineacion(Bloque::Columnas(dir, dir), AlineacionH::Centro, AlineacionV::Centro);
    g->fijarColorFondo(Bloque::Columnas(1, 2), kFondoJuntasLosa);
    g->fijarColorFondo(Bloque::Columnas(4, 4), kFondoSeccionLosa);
    g->fijarFilas(nm);
    // The joints and the section each framed, down the data rows.
    if (nm > 0)
      for (int c : {1, 2, 4}) g->fijarBorde(Bloque::Columnas(c, c), lado::Contorno, kSeparadorLosa, EstiloBorde::Solido);
  }
  // Flexure.
  Titulo(f, 2, 3, QStringLiteral("L"), 2, 1);
  Titulo(f, 4, 3, QStringLiteral("m"));
  Titulo(f, 2, 4, QStringLiteral("Sección"));
  Titulo(f, 3, 4, QStringLiteral("B x H"));
  Titulo(f, 4, 4, QStringLiteral("m"));
  Titulo(f, 1, 6, QStringLiteral("Refuerzo por Momentos en el Estremo ( I )"), 1, 4);
  Titulo(f, 1, 10, QStringLiteral("Refuerzo por Momentos en el Estremo ( J )"), 1, 4);
  for (int c : {6, 10}) {
    Titulo(f, 2, c, QStringLiteral("Momentos"), 1, 2);
    Titulo(f, 2, c + 2, QStringLiteral("Refuerzo"), 1, 2);
    Titulo(f, 3, c, QStringLiteral("Mu (sup)"));
    Titulo(f, 3, c + 1, QStringLiteral("Mu (Inf)"));
    Titulo(f, 3, c + 2, QStringLiteral("As (sup)"));
    Titulo(f, 3, c + 3, QStringLiteral("As (inf)"));
    Titulo(f, 4, c, QStringLiteral("tf-m"));
    Titulo(f, 4, c + 1, QStringLiteral("tf-m"));
    Titulo(f, 4, c + 2, QStringLiteral("cm2"));
    Titulo(f, 4, c + 3, QStringLiteral("cm2"));
  }
  Titulo(f, 1, 14, QStringLiteral("As (mín)"), 3, 1);
  Titulo(f, 4, 14, QStringLiteral("cm2"));
  ColumnasNumero(f, 3, 3, 3, AlineacionH::Centro, false, false);
  ColumnasNumero(f, 6, 7, 3, AlineacionH::Derecha, false, false);
  ColumnasNumero(f, 8, 9, 2, AlineacionH::Centro, false, false);
  ColumnasNumero(f, 10, 11, 3, AlineacionH::Derecha, false, false);
  ColumnasNumero(f, 12, 14, 2, AlineacionH::Centro, false, false);
  // Entry 0 only makes the index equal the column number; the loop starts at 1, and EncabezadoHoja
  // has already set column 0.
  const double anchosF[16] = {5, 9, 9, 9, 15, 9, 12, 12, 10, 10, 12, 12, 10, 10, 10, 14};
  for (int c = 1; c <= 15; ++c) f.fijarAnchoColumna(c, anchosF[c]);
  // The section, the option, each end's moments and steel, and the minimum steel each closed.
  Separadores(f, {4, 5, 9, 13, 14}, nm);
  // Shear.
  Titulo(v, 2, 3, QStringLiteral("L"));
  Titulo(v, 3, 3, QStringLiteral("m"));
  Titulo(v, 2, 4, QStringLiteral("B x H"));
  Titulo(v, 3, 4, QStringLiteral("m"));
  Titulo(v, 1, 6, QStringLiteral("Diseño por Corte"), 1, 5);
  const char* const corte[4][2] = {{"Vu (máx)", "tf"}, {"Esf. Qu", "tf/m2"}, {"Estribos", "cm"}, {"VC", "tf/m2"}};
  for (int c = 0; c < 4; ++c) {
    Titulo(v, 2, 6 + c, QString::fromUtf8(corte[c][0]));
    Titulo(v, 3, 6 + c, QString::fromUtf8(corte[c][1]));
  }
  Titulo(v, 2, 10, QStringLiteral("Mensaje"), 2, 1);
  ColumnasNumero(v, 3, 3, 3, AlineacionH::Derecha, false, false);
  ColumnasNumero(v, 6, 7, 3, AlineacionH::Derecha, false, false);
  ColumnasNumero(v, 9, 9, 3, AlineacionH::Derecha, false, false);
  v.fijarAlineacion(Bloque::Columnas(8, 8), AlineacionH::Centro, AlineacionV::Centro);
  v.fijarColorTexto(Bloque::Columnas(10, 10), QColor(255, 0, 0));
  const double anchosV[12] = {5, 9, 9, 10, 15, 9, 12, 10, 15, 11, 20, 14};
  for (int c = 1; c <= 11; ++c) v.fijarAnchoColumna(c, anchosV[c]);
  Separadores(v, {4, 5, 9, 10}, nm);
  {
    const CeldasEnSilencioLosaF silencioF(f), silencioV(v);
    for (int k = 1; k <= nm; ++k) {
      const auto& x = dis.Miembros[static_cast<size_t>(k - 1)];
      const QString opcion = x.OpcionE ? QStringLiteral("Viga") : QStringLiteral("Losa");
      // These two texts also serve as keys: FiltrarFilasDisenoLosaF compares the cells with them
      // exactly, so changing the wording here alone would break the filter by direction.
      const QString direccion = m.MDir[static_cast<size_t>(k)] == 0 ? QStringLiteral("Dirección X")
                                                                     : QStringLiteral("Dirección Y");
      for (Grid* g : {&f, &v}) {
        g->fijarTexto(0, k, QString::number(k));
        g->fijarNumero(1, k, x.JuntaI);
        g->fijarNumero(2, k, x.JuntaJ);
        g->fijarNumero(3, k, x.L);
        g->fijarTexto(4, k, x.Dimensiones);
        g->fijarTexto(5, k, opcion);
        g->fijarTexto(g == &f ? 15 : 11, k, direccion);
      }
      f.fijarNumero(6, k, x.MuSupI);
      f.fijarNumero(7, k, x.MuInfI);
      // A steel area that is not positive leaves its cell blank instead of showing 0, and
      // LlenarTablasDisenoLosaF then stores no value for it.
      if (x.AsSupI > 0) f.fijarNumero(8, k, x.AsSupI);
      if (x.AsInfI > 0) f.fijarNumero(9, k, x.AsInfI);
      f.fijarNumero(10, k, x.MuSupJ);
      f.fijarNumero(11, k, x.MuInfJ);
      if (x.AsSupJ > 0) f.fijarNumero(12, k, x.AsSupJ);
      if (x.AsInfJ > 0) f.fijarNumero(13, k, x.AsInfJ);
      f.fijarNumero(14, k, x.AsMin);
      v.fijarNumero(6, k, x.VMax);
      v.fijarNumero(7, k, x.Vu);
      // The two kinds of member fill different columns: a "Viga" gets its stirrups in 8, a "Losa"
      // gets VC and the message in 9 and 10. BarraEstribo 0, Separacion 15 and Ramas 2 give "E
      // 3/8@15 2R".
      if (x.OpcionE) {
        v.fijarTexto(8, k, (x.BarraEstribo == 0 ? QStringLiteral("E 3/8@") : QStringLiteral("E 1/2@")) +
                               QString::number(x.Separacion, 'f', 0) + QLatin1Char(' ') + QString::number(x.Ramas) +
                               QLatin1Char('R'));
      } else {
        v.fijarNumero(9, k, x.VC);
        v.fijarTexto(10, k, x.Mensaje);
      }
    }
  }
  // Supports.
  Titulo(a, 1, 1, QStringLiteral("Apoyo"), 1, 2);
  Titulo(a, 1, 3, QStringLiteral("Esfuerzos"));
  Titulo(a, 1, 4, QStringLiteral("Corte por Punzonado"), 1, 3);
  const char* const apoyo[5][2] = {{"Area", "m2"}, {"Ry", "tf"}, {"Qult", "tf/m2"}, {"Vu", "tf/m2"}, {"Vc", "tf/m2"}};
  for (int c = 0; c < 5; ++c) {
    Titulo(a, 2, 1 + c, QString::fromUtf8(apoyo[c][0]));
    Titulo(a, 3, 1 + c, QString::fromUtf8(apoyo[c][1]));
  }
  Titulo(a, 2, 6, QStringLiteral("Mensaje"), 2, 1);
  ColumnasNumero(a, 1, 1, 2, AlineacionH::Derecha, false, false);
  ColumnasNumero(a, 2, 2, 3, AlineacionH::Derecha, true, false);
  ColumnasNumero(a, 3, 3, 2, AlineacionH::Derecha, true, false);
  ColumnasNumero(a, 4, 5, 2, AlineacionH::Derecha, false, false);
  a.fijarColorTexto(Bloque::Columnas(6, 6), QColor(255, 0, 0));
  const double anchosA[7] = {5, 11, 12, 11, 12, 12, 20};
  for (int c = 1; c <= 6; ++c) a.fijarAnchoColumna(c, anchosA[c]);
  a.fijarFilas(nj);
  const CeldasEnSilencioLosaF silencioA(a);
  for (int j = 1; j <= nj; ++j) {
    const auto& x = dis.Juntas[static_cast<size_t>(j - 1)];
    a.fijarTexto(0, j, QString::number(j));
    a.fijarNumero(1, j, x.Area);
    a.fijarNumero(2, j, x.Ry);
    a.fijarNumero(3, j, x.Qult);
    // Joints without a column leave the punching columns, 4 to 6, blank.
    if (!x.Columna) continue;
    a.fijarNumero(4, j, x.vu);
    a.fijarNumero(5, j, x.vc);
    if (!x.Mensaje.isEmpty()) a.fijarTexto(6, j, x.Mensaje);
  }
  for (Grid* g : hojas) g->fijarRedibujar(true);
}

// Hides the rows that do not pass, without deleting anything, and returns how many pass. Options 0
// and 1 select by OpcionE set or not set, 2 and 3 by direction X or Y, and 4 by the section text.
// An option outside 0 to 4 returns 0 and leaves the sheet as it was.
int FiltrarFilasDisenoLosaF(Grid& hoja, int numeroHoja, const ModeloLosaFT& m, int opcion, const QString& seccion) {
  if (opcion < 0 || opcion > 4) return 0;
  hoja.fijarRedibujar(false);
  const int direccion = numeroHoja == 1 ? 15 : 11;
  int k = 1;
  for (int i = 1; i <= hoja.filas() && i <= m.NMiembros; ++i) {
    bool pasa = false;
    switch (opcion) {
      // The model is asked by row number, so row i must still be member i; this holds because
      // filtering hides rows and does not move them. The loop also stops at NMiembros to stay
      // within the model's members.
      case 0: pasa = m.OpcionE[static_cast<size_t>(i)]; break;
      case 1: pasa = !m.OpcionE[static_cast<size_t>(i)]; break;
      case 2: pasa = hoja.texto(direccion, i) != QStringLiteral("Dirección Y"); break;
      case 3: pasa = hoja.texto(direccion, i) != QStringLiteral("Dirección X"); break;
      default: pasa = hoja.texto(4, i) == seccion; break;
    }
    // Qt's rows count from 0, the sheet's from 1.
    hoja.setRowHidden(i - 1, !pasa);
    // Visible rows are labelled in sequence: if only members 2 and 5 pass, they read 1 and 2.
    // Their joint columns still tell which members they are.
    if (pasa) hoja.fijarTexto(0, i, QString::number(k++));
  }
  hoja.fijarRedibujar(true);
  return k - 1;
}

// Puts back each row's true number as its label. On a sheet that was not filtered it just writes
// the same labels again, so Retorno can call it for both member sheets without tracking which one
// was filtered.
void QuitarFiltroDisenoLosaF(Grid& hoja) {
  hoja.fijarRedibujar(false);
  for (int i = 1; i <= hoja.filas(); ++i) {
    hoja.setRowHidden(i - 1, false);
    hoja.fijarTexto(0, i, QString::number(i));
  }
  hoja.fijarRedibujar(true);
}

// One class serves both reports: tipo decides the titles, the sheet names, the buttons' places and
// the filter. BotonFiltrar is made only for the design, so its uses test the pointer first. Cargar
// runs near the end because it fills the sheets, sets the warning label and enables the buttons,
// all of which must exist by then.
ReporteLosaF::ReporteLosaF(Tipo tipo, QWidget* padre) : QDialog(padre), tipo_(tipo) {
  const bool diseno = tipo == Tipo::Diseno;
  setObjectName(diseno ? QStringLiteral("ReporteDisenoLosaF") : QStringLiteral("ReporteAnalisisLosaF"));
  setWindowTitle(diseno ? QStringLiteral("REPORTE DEL DISEÑO DE LA LOSA DE FUNDACIÓN")
                        : QStringLiteral("Reporte del Análisis del Grid"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  if (diseno) {
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSize(9);
    setFont(letra);
  }
  auto* raiz = new QVBoxLayout(this);
  // The buttons' panel 100 twips above the bottom.
  raiz->setContentsMargins(4, 4, 4, PixelesDeTwips(100));
  aviso_ = new QLabel(this);
  aviso_->setObjectName(QStringLiteral("AvisoResultados"));
  aviso_->setWordWrap(true);
  aviso_->setVisible(false);
  raiz->addWidget(aviso_);
  pestanas_ = new QTabWidget(this);
  pestanas_->setTabPosition(QTabWidget::South);
  pestanas_->setDocumentMode(true);
  const QString nombres[2][3] = {
      {QStringLiteral("  Solicitaciones  "), QStringLiteral("  Desplazamientos  "), QStringLiteral("  Reacciones  ")},
      {QStringLiteral("  Diseño por Flexión  "), QStringLiteral("  Diseño por Corte  "),
       QStringLiteral("  Esfuerzos en Apoyos  ")}};
  for (int n = 0; n < 3; ++n) {
    hojas_[static_cast<size_t>(n)] = new Grid(pestanas_);
    hojas_[static_cast<size_t>(n)]->setObjectName(QStringLiteral("Spread1_%1").arg(n + 1));
    pestanas_->addTab(hojas_[static_cast<size_t>(n)], nombres[diseno ? 1 : 0][n]);
  }
  raiz->addWidget(pestanas_, 1);

  auto* barra = new QHBoxLayout;
  barra->addStretch(1);
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedSize(PixelesDeTwips(diseno ? 11175 : 9075), PixelesDeTwips(diseno ? 915 : 945));
  barra->addWidget(Panel1);
  // The buttons' places in the panel, in twips: the design report's filter comes first.
  const int x0 = diseno ? 2340 : 30;
  if (diseno)
    BotonFiltrar = BotonReporte(Panel1, "QzButton1", 30, 2325, QStringLiteral("Filtrar Miembros"),
                                QStringLiteral("Filtrar Miembros"), QStringLiteral("Filtrar los miembros del grid de la losa.  "));
  BotonExcel = BotonReporte(Panel1, "VyrButton1", x0, 2295, QStringLiteral("Exportar a Excel"),
                            QStringLiteral("Exportar a Excel"), QStringLiteral("Exportar los resultados a Excel. "));
  BotonPantalla = BotonReporte(Panel1, "QzButton2", x0 + 2280, 2535, QStringLiteral("Exportar la Pantalla"),
                               QStringLiteral("Imprimir Pantalla"), QStringLiteral("Imprimir la pantalla actual. "));
  BotonReportes = diseno ? BotonReporte(Panel1, "QzButton10", 7140, 2415, QStringLiteral("Reportes Diseño"),
                                         QStringLiteral("Exportar Reportes"),
                                         QStringLiteral("Exportar los reaportes de los resultados. "))
                         : BotonReporte(Panel1, "QzButton10", 4830, 2625, QStringLiteral("Reporte del Análisis"),
                                         QStringLiteral("Exportar Reportes"),
                                         QStringLiteral("Exportar el resporte de los resultados. "));
  BotonRetorno = BotonReporte(Panel1, "QzButton8", diseno ? 9540 : 7440, 1605, QStringLiteral("Retorno"), {},
                              QStringLiteral(" Retorno "));
  barra->addStretch(1);
  // Just right of the buttons, level with them, animated while the members are filtered.
  indicadorFiltro_ = new VyrPanel(this);
  indicadorFiltro_->setObjectName(QStringLiteral("SSPanel2"));
  indicadorFiltro_->setToolTip(QStringLiteral(" La Base de Datos esta Filtrada "));
  indicadorFiltro_->setFixedSize(PixelesDeTwips(645), PixelesDeTwips(525));
  indicadorFiltro_->SetPicture(TiraFiltrado());
  indicadorFiltro_->FijarPropiedad(QStringLiteral("PictureFrames"), kCuadrosFiltro);
  indicadorFiltro_->FijarPropiedad(QStringLiteral("PictureAlignment"), 7);
  indicadorFiltro_->SetPictureAnimDelay(80);
  indicadorFiltro_->setVisible(false);
  // Under the sheets, 350 twips in from their right edge.
  filas_ = new VyrPanel(this);
  filas_->setObjectName(QStringLiteral("SSPanel1"));
  filas_->SetCaption(QStringLiteral("0"));
  filas_->SetBackColor(RGBVyr(255, 244, 214));
  filas_->setFixedSize(PixelesDeTwips(945), PixelesDeTwips(405));
  filas_->setVisible(diseno);
  raiz->addLayout(barra);

  if (diseno) {
    // The return button shows Image1 while it closes the window and Image2 while a filter is on,
    // when it removes the filter instead.
    Image1 = ImagenRetorno();
    Image2 = ImagenFiltrado();
    BotonRetorno->SetPicture(Image1);
  }
  // The sheets' pop-up: "Copiar" puts the marked block, or the active cell, on the clipboard.
  BloqueSeleccionado.Columna1 = 0;
  BloqueSeleccionado.Fila1 = 0;
  // One menu serves the three sheets, so the action looks up the visible one at the moment it is
  // chosen.
  Clip1 = MenuPantallaGrid(this, {{QStringLiteral("ID_Copiar"), QStringLiteral("Copiar")}}, [this](const QString& id) {
    if (id == QLatin1String("ID_Copiar")) CopiarBloqueSeleccionado(*hoja(hojaVisible()));
  });
  for (Grid* g : hojas_) MenuConClicDerecho(*g, Clip1);

  connect(BotonRetorno, &VyrButton::Click, this, &ReporteLosaF::Retorno);
  connect(BotonReportes, &VyrButton::Click, this, &ReporteLosaF::Reporte);
  connect(BotonPantalla, &VyrButton::Click, this, [this] {
    Grid* g = hoja(hojaVisible());
    // An empty sheet has nothing to preview: it beeps and leaves the shared preview settings
    // untouched.
    if (g->filas() == 0) {
      QApplication::beep();
      return;
    }
    static const char* const titulos[2][3] = {
        {"SOLICITACIONES EN LOS MIEMBROS", "DESPLAZAMIENTOS DE LAS JUNTAS", "REACCIONES Y ESFUERZOS EN LOS APOYOS"},
        {"DISEÑO DE LOS MIEMBROS POR FLEXION", "DISEÑO DE LOS MIEMBROS POR CORTE", "REACCIONES Y ESFUERZOS EN LOS APOYOS"}};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The preview receives its sheet, title and orientation through shared variables, so they are
    // all set before VistaPreviaR is constructed.
    SpreadVistaPrevia = g;
    // The sheet is previewed without its grid lines; they come back afterwards.
    g->setShowGrid(false);
    CentrarVistaPrevia = 1;
    TituloVistaPrevia = QString::fromUtf8(titulos[tipo_ == Tipo::Diseno ? 1 : 0][hojaVisible() - 1]);
    // Only the shear sheet of the design report asks for 1 here; the other five sheets get 0.
    HorizontalVistaPrevia = tipo_ == Tipo::Diseno && hojaVisible() == 2 ? 1 : 0;
    {
      // Undoes the wait cursor pushed above before the modal preview starts, or the user would
      // work in it under an hourglass.
      QApplication::restoreOverrideCursor();
      VistaPreviaR vista(this);
      vista.exec();
    }
    g->setShowGrid(true);
    g->setFocus();
  });
  connect(BotonExcel, &VyrButton::Click, this, [this] {
    // The checks and questions come first and the wait cursor only once a file name is known, so
    // no early return has to restore the pointer.
    if (!ProyectoEnDisco(QStringLiteral("Exportar a Excel..."))) return;
    bool opcionesAceptadas = false;
    const QString archivo =
        PedirArchivoExcel(this, FiltroLibroExcel(), &opcionesAceptadas);
    if (archivo.isEmpty()) {
      // Refused options give the sheet the focus back; a cancelled save dialog leaves it be.
      if (!opcionesAceptadas) hoja(hojaVisible())->setFocus();
      return;
    }
    hoja(hojaVisible())->setFocus();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ExportarExcel(archivo);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  });
  if (BotonFiltrar)
    connect(BotonFiltrar, &VyrButton::Click, this, [this] {
      {
        FiltrarMiembros filtro(this);
        // Cleared before the dialog runs, so an answer left from an earlier use cannot be taken
        // for this one. Only -1 applies the filter.
        RespuestaFiltro = 0;
        filtro.exec();
      }
      // OpcionReporteLosaF carries the filter's choice here, 0 to 4, while in Reporte it carries
      // the kind of report. Each use reads it right after its own dialog, before the other can
      // overwrite it.
      if (RespuestaFiltro == -1) Filtrar(OpcionReporteLosaF, DimensionesFiltro);
      RespuestaFiltro = 0;
      hoja(hojaVisible())->setFocus();
    });
  // Connected after the tabs were added: the first addTab already emits currentChanged, and the
  // slot would have run before the row counter and the buttons existed.
  connect(pestanas_, &QTabWidget::currentChanged, this, [this] {
    // The filter reads the member sheets only.
    if (BotonFiltrar) BotonFiltrar->setEnabled(cargado_ && hojaVisible() != 3);
    ActualizarFilas();
  });
  Cargar();
  Tip1 = new VyrToolTip(this);
  ConfigurarToolTips(this, Tip1);
  CentrarFormulario(this, 2, 0.9, 0.9, true, true);
}

// The indicator and the row counter are in no layout, so they are placed by hand from the geometry
// of widgets that are. That geometry is settled only once the window is shown and changes with its
// size, so both events call this.
void ReporteLosaF::ColocarPaneles() {
  const QRect panel = Panel1->geometry(), hojas = pestanas_->geometry();
  // QRect::right() is the last pixel inside the rectangle, so + 2 leaves one free pixel between
  // panel and indicator. Below, + 1 turns right and bottom into the true edges before the twips
  // are applied.
  indicadorFiltro_->move(panel.right() + 2, panel.top() + BotonRetorno->y());
  filas_->move(hojas.right() + 1 - filas_->width() - PixelesDeTwips(350), hojas.bottom() + 1 + PixelesDeTwips(180));
}

void ReporteLosaF::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  ColocarPaneles();
}

void ReporteLosaF::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  ColocarPaneles();
  // The analysis report addresses its first sheet again at its cell (3, 1), whichever is shown.
  if (tipo_ == Tipo::Analisis && hojas_[0]->filas() > 0) hojas_[0]->fijarCeldaActiva(3, 1);
}

// One flag runs through the steps: the design is computed only from loaded results, and its sheets
// are filled only if it succeeds. On failure mensaje_ holds the reason, the warning shows it and
// the action buttons are disabled, so an unfilled sheet cannot be exported; the return button
// keeps working.
void ReporteLosaF::Cargar() {
  ResultadosLosaF r;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool ok = CargarResultadosLosaF(CaminoProyecto, ModeloLosaF, DatosGeneralesDiseno.Balasto, DatosGeneralesDiseno.FC,
                                  DatosGeneralesDiseno.Shear != 0, r, &mensaje_);
  if (ok && tipo_ == Tipo::Analisis) {
    LlenarHojasAnalisisLosaF(hojas_, ModeloLosaF, r);
  } else if (ok) {
    DisenoLosaFT d;
    ok = DisenarLosaF(ModeloLosaF, r, DatosGeneralesDiseno, d, &mensaje_);
    if (ok) LlenarHojasDisenoLosaF(hojas_, ModeloLosaF, d);
  }
  QApplication::restoreOverrideCursor();
  aviso_->setText(mensaje_);
  aviso_->setVisible(!ok);
  cargado_ = ok;
  // The null test is for the analysis report, which has no filter button.
  for (auto* b : {BotonFiltrar, BotonExcel, BotonPantalla, BotonReportes})
    if (b) b->setEnabled(ok);
  ActualizarFilas();
}

int ReporteLosaF::hojaVisible() const { return pestanas_->currentIndex() + 1; }

void ReporteLosaF::MostrarHoja(int n) { pestanas_->setCurrentIndex(n - 1); }

QString ReporteLosaF::textoFilas() const { return filas_->Caption(); }

// Counts the rows that are not hidden, so after a filter the panel shows how many members passed,
// and on the supports' sheet the number of joints.
void ReporteLosaF::ActualizarFilas() {
  Grid* g = hoja(hojaVisible());
  int visibles = 0;
  for (int i = 0; i < g->filas(); ++i)
    if (!g->isRowHidden(i)) ++visibles;
  filas_->SetCaption(QString::number(visibles));
}

// Acts on the visible sheet only; the other member sheet stays whole. The flag, the animated
// indicator and the button's picture change together here, and Retorno has to undo each of them.
void ReporteLosaF::Filtrar(int opcion, const QString& seccion) {
  if (tipo_ != Tipo::Diseno || opcion < 0 || opcion > 4) return;
  const int n = hojaVisible();
  if (n == 3) return;  // the supports' sheet lists joints
  FiltrarFilasDisenoLosaF(*hoja(n), n, ModeloLosaF, opcion, seccion);
  filtrado_ = true;
  indicadorFiltro_->setVisible(true);
  indicadorFiltro_->SetPictureAnimEnabled(true);
  BotonRetorno->SetPicture(Image2);
  hoja(n)->fijarCeldaActiva(5, 1);
  ActualizarFilas();
}

// The button has two meanings: with a filter on it removes the filter and stays, without one it
// closes, so leaving a filtered report this way takes two presses. Both member sheets are restored
// because each may have been filtered in its turn.
void ReporteLosaF::Retorno() {
  if (!filtrado_) {
    accept();
    return;
  }
  for (int n = 1; n <= 2; ++n) QuitarFiltroDisenoLosaF(*hoja(n));
  filtrado_ = false;
  indicadorFiltro_->SetPictureAnimEnabled(false);
  indicadorFiltro_->setVisible(false);
  BotonRetorno->SetPicture(Image1);
  hoja(hojaVisible())->fijarCeldaActiva(5, 1);
  ActualizarFilas();
  hoja(hojaVisible())->setFocus();
}

// Works from snapshots of the three sheets, not from the results. If building the workbook throws
// ErrorLibro, the shared answer is set to 0, the wait cursors of the caller are removed so that
// the message appears with the normal pointer, and false is returned; otherwise
// TerminarExportacionExcel decides the result.
bool ReporteLosaF::ExportarExcel(const QString& archivo) {
  std::array<TablaHojaReporte, 3> tablas;
  for (size_t n = 0; n < 3; ++n) tablas[n] = TablaDeInstantanea(hojas_[n]->instantanea());
  LibroExcel libro;
  try {
    if (tipo_ == Tipo::Diseno)
      ConstruirLibroDisenoLosaF(libro, tablas);
    else
      ConstruirLibroAnalisisLosaF(libro, tablas, ModeloLosaF.NumeroCasos());
  } catch (const ErrorLibro& e) {
    RespuestaExcel = 0;
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    MostrarMensaje(QString::fromUtf8(e.what()), QStringLiteral("Error: %1...").arg(e.numero()),
                   QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return false;
  }
  return TerminarExportacionExcel(libro, archivo);
}

// Remakes the report database on every call and then fills it, so the remaking must come before
// the connection is opened. The connection is local to this function and is gone before Reporte
// starts the output window.
bool ReporteLosaF::LLeneDatos(QString* error) {
  if (!RehacerBaseReporte(error)) return false;
  Conexion cx;
  AbrirConexion(cx, ArchivoBaseReporte());
  if (!cx.abierta() || !GeneralesLosaF(cx, tipo_ == Tipo::Diseno)) {
    if (error) *error = MensajeErrorEscritura(ArchivoBaseReporte(), cx.ultimoError());
    return false;
  }
  // A mat without a title prints an empty text, never a missing value.
  QString titulo = RecordsetLista.cantidad() > 0 ? RecordsetLista.texto(QStringLiteral("Titulo")) : QString();
  if (titulo.isNull()) titulo = QStringLiteral("");
  return tipo_ == Tipo::Diseno ? LlenarTablasDisenoLosaF(cx, hojas_, ModeloLosaF, ModeloLosaF.Nombre, titulo, error)
                               : LlenarTablasAnalisisLosaF(cx, hojas_, ModeloLosaF, ModeloLosaF.Nombre, titulo, error);
}

// The order is fixed: choose, fill the database, set the report number, run the output. A
// cancelled choice or a failed filling skips the output, and the visible sheet gets the focus back
// in all these cases.
void ReporteLosaF::Reporte() {
  if (!ProyectoEnDisco(QStringLiteral("Reportes..."))) return;
  const bool elegido = tipo_ == Tipo::Diseno ? LosaFOpcion2(this).exec() == QDialog::Accepted
                                             : LosaFOpcion1(this).exec() == QDialog::Accepted;
  if (elegido && OpcionReporteLosaF <= 1) {
    QString error;
    if (!LLeneDatos(&error)) {
      MostrarMensaje(QStringLiteral("¡No se pudo preparar el reporte de la losa!") +
                         (error.isEmpty() ? QString() : QLatin1Char('\n') + error),
                     QStringLiteral("Reportes..."),
                     kCaptionReporteLosa, Botones::Aceptar, Predeterminado::Boton1, Icono::Error);
    } else {
      // Analysis reports are numbers 9 and 10, design reports 11 and 12: shear design, option 1,
      // gives 11 + 1 = 12. Options above 1 were excluded before, since they would run into other
      // numbers.
      IndiceReporte = static_cast<int16_t>((tipo_ == Tipo::Diseno ? 11 : 9) + OpcionReporteLosaF);
      ImpreReport salida(ImpreReport::Clase::Resultados, this);
      salida.exec();
    }
  }
  hoja(hojaVisible())->setFocus();
}

void ReporteLosaF::keyPressEvent(QKeyEvent* evento) {
  // Esc closes the window, filtered or not.
  if (evento->key() == Qt::Key_Escape) {
    accept();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// Loading happens in the constructor, so the window has to be built before a failure can be known.
// If it left a message, that is shown and the window is dropped without having been run.
void AbrirReporteLosaF(ReporteLosaF::Tipo tipo, QWidget* padre) {
  ReporteLosaF ventana(tipo, padre);
  if (!ventana.mensaje().isEmpty()) {
    MostrarMensaje(ventana.mensaje(), QStringLiteral("Losa de Fundación..."), kCaptionReporteLosa, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Error);
    return;
  }
  ventana.exec();
}

}  // namespace cimbra
