/*
 * Turns the stored analysis of a mat into design values: line forces, beam steel and stirrups,
 * joint reactions, soil stresses and punching checks. CargarResultadosLosaF copies the SQLite
 * results file into a ResultadosLosaF, and the functions after it work on that copy and the model
 * without touching the file again. The two design entry points, for one resistant line and for the
 * whole mat, share Envolver and DisenarMiembro, so they differ in texts and scope but not in
 * formulas. Model and result arrays are numbered from 1 with slot 0 unused, while the design lists
 * start at 0. A refusal returns false with a text in the optional message.
 */
#include "mat/engine/DisenoLosaF.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/engine/BusquedaPeralte.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/SalidaLosaF.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

namespace {

// Table prefixes by load case less one. The order must stay that of the combination factors:
// DisenarLosaF pairs Caso1 with CP_P, Caso2 with CV_P, Caso3 with SX_P and Caso4 with SY_P.
const char* const kPrefijosDiseno[4] = {"CP", "CV", "SX", "SY"};

// One read-only handle on a results file, with the statements of the read.
struct LecturaSalidaDiseno {
  // Owned by this struct. SQLite can hand back a handle even when opening fails, so the destructor
  // also covers the failed-open return.
  sqlite3* db = nullptr;
  ~LecturaSalidaDiseno() {
    if (db) sqlite3_close(db);
  }
  // Runs `sql` and hands each row to `fila`; false, with SQLite's text in `error`, when the table
  // cannot be read.
  template <typename F>
  bool Filas(const QByteArray& sql, F&& fila, QString& error) {
    sqlite3_stmt* s = nullptr;
    // A failed prepare leaves the statement null, so this early return has nothing to finalize.
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
      error = Error();
      return false;
    }
    // Kept after the loop because a step can end in an error as well as in the end of the rows:
    // only SQLITE_DONE means that the whole table was read. Rows handed out before such an error
    // must be discarded by the caller.
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) fila(s);
    // The text is taken right after the failing step, before another call on the handle can
    // replace it.
    if (rc != SQLITE_DONE) error = Error();
    sqlite3_finalize(s);
    return rc == SQLITE_DONE;
  }
  QString Error() const {
    // The low byte of an extended code is SQLite's primary code: 522 (a short read) is shown as
    // 10, the general I/O error.
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(sqlite3_errmsg(db))).arg(sqlite3_extended_errcode(db) & 0xff);
  }
};

// The largest force, moment, displacement or rotation a results file may hold: beyond it the file
// was not written by an analysis.
constexpr double MaximoResultado = 1e12;

// Limits the count to the four cases that have table prefixes and result slots: a model with 6
// cases reads 4.
int CasosLeidos(const ModeloLosaFT& modelo) { return std::clamp(modelo.NumeroCasos(), 0, 4); }

// Callers may pass a null message when they only need the true or false.
void Fallo(QString* mensaje, const QString& texto) {
  if (mensaje) *mensaje = texto;
}

// `caso` counts from 1, so loops over the zero-based result arrays pass n + 1.
double FactorDiseno(const CombinacionLosaF& c, int caso) { return c.Factor(caso); }

// A case beyond the list gives 0, which MiembrosLineaLosaF takes as "leave this case out of the
// displacements" instead of dividing by it.
double FDCaso(const ModeloLosaFT& modelo, int caso) {
  return caso < static_cast<int>(modelo.Casos.size()) ? modelo.Casos[static_cast<size_t>(caso)].FD : 0.0;
}

bool JuntaEnLinea(const ModeloLosaFT& modelo, int32_t junta, uint8_t direccion, int32_t numero) {
  // Checked before the lookup, so a member with an invalid end joint is simply not on the line.
  if (junta < 1 || junta > modelo.NJuntas) return false;
  const auto j = static_cast<size_t>(junta);
  return (direccion == 0 ? modelo.LineaX[j] : modelo.LineaY[j]) == numero;
}

// Envelope of the factored end actions of member m over every combination.
struct EnvolventeMiembro {
  // The Pos values stay at or above zero and the Neg values at or below it. Starting at zero means
  // that an end whose moment never changes sign gets a zero design moment for the other face. The
  // shears are magnitudes.
  double PosI = 0, NegI = 0, PosJ = 0, NegJ = 0, VMaxI = 0, VMaxJ = 0;
};

EnvolventeMiembro Envolver(const ModeloLosaFT& modelo, const ResultadosLosaF& r, int32_t m) {
  EnvolventeMiembro e;
  const int casos = std::min(CasosLeidos(modelo), r.Casos);
  for (int32_t c = 1; c <= modelo.NCombinaciones; ++c) {
    const auto& f = modelo.Combinaciones[static_cast<size_t>(c)];
    // The cases are added up within a combination before the envelope sees them: enveloping case
    // by case would mix forces that do not act together.
    double mi = 0, mj = 0, vi = 0, vj = 0;
    for (int n = 0; n < casos; ++n) {
      const auto& a = r.Miembros[static_cast<size_t>(n)][static_cast<size_t>(m)];
      const double k = FactorDiseno(f, n + 1);
      mi += k * a.Myi;
      mj += k * a.Myj;
      vi += k * a.Vyi;
      vj += k * a.Vyj;
    }
    if (mi >= 0) e.PosI = std::max(e.PosI, mi); else e.NegI = std::min(e.NegI, mi);
    if (mj >= 0) e.PosJ = std::max(e.PosJ, mj); else e.NegJ = std::min(e.NegJ, mj);
    e.VMaxI = std::max(e.VMaxI, std::fabs(vi));
    e.VMaxJ = std::max(e.VMaxJ, std::fabs(vj));
  }
  return e;
}

// Stirrups of a beam: 2 legs of 3/8" at d/2 when the concrete carries the shear; otherwise the
// first of four stirrups whose spacing reaches 8 cm (the last one stands anyway), at most d/2;
// never above 30 cm; the spacing down to the whole centimetre, so never wider than required.
void Estribos(DisenoMiembroLosaF& r, double b, double d, double fy) {
  struct Estribo {
    int ramas;
    uint8_t barra;
    double area;
  };
  // `area` is the total of all legs in cm2, so 4 legs of 0.71 make 2.84. `barra` is 0 for the 0.71
  // cm2 bar and 1 for the 1.27 cm2 bar.
  static constexpr Estribo kEstribos[4] = {{2, 0, 1.42}, {4, 0, 2.84}, {2, 1, 2.54}, {4, 1, 5.08}};
  // Shear stress left to the steel, in kgf/cm2 to match the cm2 areas and fy below. Zero or less
  // means the concrete is enough and the first stirrup stays.
  const double exceso = TfM2AKgfCm2(r.Vu - r.VC);
  // Half the effective depth, from metres to centimetres: d = 0.40 gives 20 cm.
  double s = d * 50.0;
  Estribo elegido = kEstribos[0];
  if (exceso > 0) {
    for (const auto& e : kEstribos) {
      elegido = e;
      // With fy = 4200, b = 0.30 and an excess of 30 kgf/cm2, the first stirrup gives 1.42 x 4200
      // / 900 = 6.6 cm, under 8, and the second gives 13.3 cm and is taken.
      s = e.area * fy / (b * 100.0 * exceso);
      if (s >= 8.0) break;
    }
    // The d/2 limit comes after the choice, so the 8 cm test looks at the spacing that strength
    // needs and a shallow beam does not push the choice to heavier stirrups.
    s = std::min(s, d * 50.0);
  }
  s = std::min(s, 30.0);
  r.Separacion = SeparacionEstribosAdoptada(s);
  r.Ramas = elegido.ramas;
  r.BarraEstribo = elegido.barra;
}

// Designs member m from its envelope. `linea` chooses the diagram window's texts (section with
// two decimals, "Vu > Vc"); otherwise the report's ("0.000 x 0.00", "Corte VU > VC Admis.").
bool DisenarMiembroSinControl(const ModeloLosaFT& modelo, const DatosGeneralesDisenoT& g, int32_t m,
                              const EnvolventeMiembro& e, bool linea, DisenoMiembroLosaF& r, QString* mensaje) {
  const auto k = static_cast<size_t>(m);
  const auto i = static_cast<size_t>(modelo.I9[k]), j = static_cast<size_t>(modelo.J9[k]);
  // The member and its joints are filled in before any check. After a refusal the record is only
  // partly written, and both callers throw the whole list away.
  r.Miembro = m;
  r.JuntaI = modelo.I9[k];
  r.JuntaJ = modelo.J9[k];
  if (!linea)
    r.L = std::sqrt(std::pow(modelo.XF[j] - modelo.XF[i], 2) + std::pow(modelo.YF[j] - modelo.YF[i], 2) +
                    std::pow(modelo.ZF[j] - modelo.ZF[i], 2));
  r.OpcionE = modelo.OpcionE[k];
  const int32_t vt = modelo.VT[k];
  // The type is checked against the declared count and against the real list, since slot 0 is
  // unused and the list may be shorter than the count.
  if (vt < 1 || vt > modelo.NTiposViga || vt >= static_cast<int32_t>(modelo.TiposViga.size())) {
    Fallo(mensaje, QStringLiteral("El miembro %1 no tiene un tipo de viga válido.").arg(m));
    return false;
  }
  if (const QString rechazo = RevisarRecubrimiento(g.D8); !rechazo.isEmpty()) {
    Fallo(mensaje, rechazo);
    return false;
  }
  const double b = modelo.TiposViga[static_cast<size_t>(vt)].B, h = modelo.TiposViga[static_cast<size_t>(vt)].H;
  const double d = h - g.D8;
  // Written as "not greater than" so that a NaN width or depth is refused too. Both values are
  // divisors in the shear stress below.
  if (!(b > 0) || !(d > 0)) {
    Fallo(mensaje, QStringLiteral("El miembro %1 tiene una sección de %2 x %3 m: el ancho y el peralte efectivo "
                                  "(altura menos recubrimiento) deben ser mayores que cero.")
                       .arg(m)
                       .arg(b, 0, 'f', 2)
                       .arg(h, 0, 'f', 2));
    return false;
  }
  r.MuSupI = std::fabs(e.NegI);
  r.MuInfI = e.PosI;
  r.MuSupJ = e.PosJ;
  r.MuInfJ = std::fabs(e.NegJ);
  r.VMaxI = e.VMaxI;
  r.VMaxJ = e.VMaxJ;
  r.VMax = std::max(e.VMaxI, e.VMaxJ);

  // Each face of each end is designed on its own for its own moment. Every result holds tension
  // steel for that face and, when the section needs it, compression steel for the opposite one.
  const auto supI = DisenoDobleArmado(r.MuSupI, b, d, g.FC, g.FY, g.D8);
  const auto infI = DisenoDobleArmado(r.MuInfI, b, d, g.FC, g.FY, g.D8);
  const auto supJ = DisenoDobleArmado(r.MuSupJ, b, d, g.FC, g.FY, g.D8);
  const auto infJ = DisenoDobleArmado(r.MuInfJ, b, d, g.FC, g.FY, g.D8);
  if (const QString rechazo = RechazoDobleArmado(QStringLiteral("Miembro %1").arg(m), {supI, infI, supJ, infJ}); !rechazo.isEmpty()) {
    Fallo(mensaje, rechazo);
    return false;
  }
  // The compression area of a top design belongs to the bottom face, and the other way round,
  // hence the crossed names. If the top moment asks for 8 cm2 in tension and 2 in compression, and
  // the bottom moment for only 1.5, the bottom face ends with 2.
  r.AsSupI = supI.AreaTraccion;
  r.AsCompInfI = supI.AreaCompresion;
  r.AsInfI = infI.AreaTraccion;
  r.AsCompSupI = infI.AreaCompresion;
  r.AsSupJ = supJ.AreaTraccion;
  r.AsCompInfJ = supJ.AreaCompresion;
  r.AsInfJ = infJ.AreaTraccion;
  r.AsCompSupJ = infJ.AreaCompresion;
  // Each face carries at least the compression steel the opposite moment's design puts there.
  r.AsSupI = std::max(r.AsSupI, r.AsCompSupI);
  r.AsInfI = std::max(r.AsInfI, r.AsCompInfI);
  r.AsSupJ = std::max(r.AsSupJ, r.AsCompSupJ);
  r.AsInfJ = std::max(r.AsInfJ, r.AsCompInfJ);
  // A compression bar deeper than the neutral axis (d' > c) comes out negative: no design.
  if (!NingunoNegativo({r.AsSupI, r.AsInfI, r.AsSupJ, r.AsInfJ, r.AsCompInfI, r.AsCompSupI, r.AsCompInfJ, r.AsCompSupJ})) {
    Fallo(mensaje, MensajeDisenoNoPositivo());
    return false;
  }

  const double fy = g.FY;
  // In cm2, the 10000 converting from m2. With b = 0.30, d = 0.50 and fy = 4200, OpcionE gives 14
  // / 4200 x 1500 = 5.0 cm2 and the other case 0.002 x 1500 = 3.0 cm2. It is kept beside the
  // calculated areas, which are not raised to it here.
  r.AsMin = (r.OpcionE ? 14.0 / fy : 0.002) * b * d * 10000.0;
  r.Dimensiones = Formato(b, linea ? QStringLiteral("0.00") : QStringLiteral("0.000")) + QStringLiteral(" x ") +
                  Formato(h, QStringLiteral("0.00"));

  // Concrete shear stress in tf/m2: f'c = 210 gives 0.53 x 14.49 = 7.68 kgf/cm2, or 76.8 tf/m2.
  r.VC = KgfCm2ATfM2(0.53 * std::sqrt(static_cast<double>(g.FC)));
  // A stress, not a force, with the 0.85 reduction already inside. A shear of 15.3 tf on 0.30 x
  // 0.50 m gives 15.3 / 0.1275 = 120 tf/m2, to compare directly with VC.
  r.Vu = r.VMax / (0.85 * b * d);
  // Only OpcionE members get stirrups. The others must carry the shear with concrete alone, so
  // they are checked and given a warning text, but the design still succeeds.
  if (r.OpcionE) {
    Estribos(r, b, d, fy);
  } else {
    // The same limit turned back into a force: 0.85 x 76.8 x 0.30 x 0.50 = 9.8 tf. Because the
    // 0.85 is in both, Vu above VC and VMax above this value are the same condition.
    r.VcAdmisible = 0.85 * r.VC * b * d;
    r.ExcedeVc = r.Vu - r.VC > 0;
    if (r.ExcedeVc) r.Mensaje = linea ? MensajeCorteLinea : MensajeCorteAdmisible;
  }
  return true;
}

// A calculation error of the member's design (an overflow, a negative root) refuses the design
// naming the member; it never leaves the procedure.
bool DisenarMiembro(const ModeloLosaFT& modelo, const DatosGeneralesDisenoT& g, int32_t m, const EnvolventeMiembro& e,
                    bool linea, DisenoMiembroLosaF& r, QString* mensaje) {
  try {
    return DisenarMiembroSinControl(modelo, g, m, e, linea, r, mensaje);
  } catch (const ErrorCalculo& error) {
    Fallo(mensaje, QStringLiteral("Miembro %1: %2").arg(m).arg(MensajeErrorCalculo(error)));
    return false;
  }
}

// Run before any member is designed: fy divides in the minimum steel and the square root of f'c
// gives the shear strengths.
bool ResistenciasValidas(const DatosGeneralesDisenoT& g, QString* mensaje) {
  if (g.FC > 0 && g.FY > 0) return true;
  Fallo(mensaje, QStringLiteral("La resistencia del concreto f'c y la cedencia del acero fy deben ser mayores que "
                                "cero: corrija los datos generales de diseño de la losa."));
  return false;
}

// The results hold a row for every joint and member of the model.
bool ResultadosDelModelo(const ModeloLosaFT& modelo, const ResultadosLosaF& r, QString* mensaje) {
  const int casos = CasosLeidos(modelo);
  // `ok` also controls the loop, so the first case that does not match ends the check before
  // further slots are looked at.
  bool ok = r.Casos >= casos;
  for (int n = 0; ok && n < casos; ++n)
    ok = static_cast<int32_t>(r.Miembros[static_cast<size_t>(n)].size()) == modelo.NMiembros + 1 &&
         static_cast<int32_t>(r.DY[static_cast<size_t>(n)].size()) == modelo.NJuntas + 1 &&
         static_cast<int32_t>(r.VY[static_cast<size_t>(n)].size()) == modelo.NJuntas + 1;
  if (!ok)
    Fallo(mensaje, QStringLiteral("Los resultados no corresponden a la losa %1: analícela de nuevo.").arg(modelo.Nombre));
  return ok;
}

}  // namespace

// Analyses a mat of the example project on demand, and returns true only when that analysis has
// just succeeded. Any other project, or a mat that already has a results file, is left as it is.
bool ResultadosMuestraLosaF(const QString& proyecto, const ModeloLosaFT& modelo, const DatosGeneralesDisenoT& g) {
  if (proyecto.isEmpty() || modelo.NJuntas == 0 || modelo.NMiembros == 0) return false;
  const QFileInfo muestra(RutaDatos(QStringLiteral("Proyectos/Ejemplo Demostrativo.kib")));
  // Canonical paths make two spellings or links of one file compare equal. The existence test must
  // come first, because Qt gives an empty canonical path for a missing file and two missing files
  // would match.
  if (!muestra.exists() || QFileInfo(proyecto).canonicalFilePath() != muestra.canonicalFilePath()) return false;
  if (QFileInfo::exists(ArchivoSalidaLosaF(proyecto, modelo.Nombre))) return false;
  QString mensaje;
  return AnalizarLosaF(proyecto, modelo, g, {}, &mensaje);
}

bool CargarResultadosLosaF(const QString& proyecto, const ModeloLosaFT& modelo, double balasto, int32_t fc,
                           bool shear, ResultadosLosaF& resultados, QString* mensaje) {
  // Cleared first, so no refusal leaves the results of an earlier mat in the caller's hands.
  resultados = ResultadosLosaF{};
  const QString archivo = ArchivoSalidaLosaF(proyecto, modelo.Nombre);
  if (!QFileInfo(archivo).isFile()) {
    Fallo(mensaje, QStringLiteral("La losa %1 no ha sido analizada: analícela antes de ver sus resultados.")
                       .arg(modelo.Nombre));
    return false;
  }
  const QString viejos = QStringLiteral(
                             "Los resultados de la losa %1 no corresponden al modelo actual: la losa debe "
                             "analizarse de nuevo.")
                             .arg(modelo.Nombre);
  LecturaSalidaDiseno b;
  if (sqlite3_open_v2(QFile::encodeName(archivo).constData(), &b.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      !ProtegerSqlite(b.db)) {
    Fallo(mensaje, QStringLiteral("No se pudo abrir el archivo de resultados %1.").arg(archivo));
    return false;
  }
  // The match with the present model is settled before any table is read. The block below only
  // decides which message explains the refusal.
  if (!ResultadosVigentesLosaF(proyecto, modelo, balasto, fc, shear)) {
    // A file that cannot be read (cut short, damaged, without its Origen) says so; a readable
    // one of another model asks for the analysis again.
    QString errorSqlite;
    const bool legible = b.Filas("SELECT Proyecto, Nombre, Huella FROM Origen", [](sqlite3_stmt*) {}, errorSqlite) &&
                         b.Filas("SELECT COUNT(*) FROM CP_Dpz", [](sqlite3_stmt*) {}, errorSqlite);
    Fallo(mensaje, legible ? viejos : MensajeErrorLectura(archivo, errorSqlite));
    return false;
  }
  const int casos = CasosLeidos(modelo);
  // One more than the count, because slot 0 is unused.
  const auto nm = static_cast<size_t>(modelo.NMiembros) + 1, nj = static_cast<size_t>(modelo.NJuntas) + 1;
  // Each table must hold every member or joint once, each value a finite number within what an
  // analysis produces; the first fault is named by file, table and column.
  QString rechazo;
  // Reads one table whose first column is the row's key and hands each accepted row to `guardar`.
  // The column text is split on a comma and one space to name a faulty column, so it must be
  // written exactly that way, and `v` has room for eight columns.
  auto tabla = [&](const QByteArray& t, const QByteArray& columnas, size_t n, auto&& guardar) {
    if (!rechazo.isEmpty()) return false;
    std::vector<bool> visto(n, false);
    const QStringList nombres = QString::fromLatin1(columnas).split(QStringLiteral(", "));
    size_t filas = 0;
    double v[8] = {};
    auto fila = [&](sqlite3_stmt* s) {
      // The row reader has no way to stop early, so the rows after a refusal are passed over and
      // the first fault keeps its message.
      if (!rechazo.isEmpty()) return;
      const QString nombreTabla = QString::fromLatin1(t);
      for (int c = 0; c < nombres.size(); ++c) {
        // The type is read before the value because SQLite would quietly turn a NULL or a text
        // into 0.0, and a damaged cell would pass as a real zero.
        const int tipo = sqlite3_column_type(s, c);
        v[c] = sqlite3_column_double(s, c);
        if ((tipo != SQLITE_INTEGER && tipo != SQLITE_FLOAT) || !std::isfinite(v[c]) || std::fabs(v[c]) > MaximoResultado) {
          rechazo = MensajeValorFueraDeRango(archivo, nombreTabla, nombres[c]);
          return;
        }
      }
      const double k = v[0];
      // The key is tested as a double before it becomes an index. For a mat of 3 members n is 4,
      // so 1, 2 and 3 pass while 0, 2.5 and 4 are refused.
      if (k < 1 || k >= static_cast<double>(n) || k != std::floor(k)) {
        rechazo = MensajeValorFueraDeRango(archivo, nombreTabla, nombres[0]);
        return;
      }
      const auto i = static_cast<size_t>(k);
      if (visto[i]) {
        rechazo = MensajeClaveRepetida(archivo, nombreTabla, nombres[0]);
        return;
      }
      visto[i] = true;
      guardar(i, v);
      ++filas;
    };
    QString errorSqlite;
    if (!b.Filas("SELECT " + columnas + " FROM " + t, fila, errorSqlite)) {
      // A fault already found in a row says more than the read error that followed it, so it is
      // not overwritten.
      if (rechazo.isEmpty()) rechazo = MensajeErrorLectura(archivo, errorSqlite);
      return false;
    }
    if (!rechazo.isEmpty()) return false;
    // Finds the first gap to name it: rows 1 and 3 of a table of 3 report that row 2 is missing.
    for (size_t i = 1; i < n; ++i)
      if (!visto[i]) {
        rechazo = MensajeFilaFaltante(archivo, QString::fromLatin1(t), nombres[0], static_cast<int64_t>(i));
        return false;
      }
    return filas == n - 1;
  };
  bool ok = true;
  // All four slots are sized, even for cases the model does not have. Those stay at zero.
  for (int n = 0; n < 4; ++n) {
    auto& mie = resultados.Miembros[static_cast<size_t>(n)];
    auto& dy = resultados.DY[static_cast<size_t>(n)];
    auto& vy = resultados.VY[static_cast<size_t>(n)];
    auto& gxx = resultados.GXX[static_cast<size_t>(n)];
    auto& gyy = resultados.GYY[static_cast<size_t>(n)];
    mie.assign(nm, {});
    dy.assign(nj, 0.0);
    gxx.assign(nj, 0.0);
    gyy.assign(nj, 0.0);
    vy.assign(nj, 0.0);
    if (n >= casos) continue;
    const QByteArray p = kPrefijosDiseno[n];
    ok = ok && tabla(p + "_Miembros", "Numero, Myi, Myj, Vyi, Vyj, Mxi, Mxj", nm, [&](size_t i, const double* x) {
      // The values follow the order of the column list above, x[0] being the key. The list and
      // this line must change together.
      mie[i] = {x[1], x[2], x[3], x[4], x[5], x[6]};
    });
    ok = ok && tabla(p + "_Dpz", "Numero, DY, GXX, GYY", nj, [&](size_t i, const double* x) {
      dy[i] = x[1];
      gxx[i] = x[2];
      gyy[i] = x[3];
    });
    ok = ok && tabla(p + "_Reacciones", "Numero, VY", nj, [&](size_t i, const double* x) { vy[i] = x[1]; });
  }
  if (!ok) {
    // Tables read before the fault are dropped too: the caller gets the whole analysis or nothing.
    resultados = ResultadosLosaF{};
    Fallo(mensaje, rechazo.isEmpty() ? viejos : rechazo);
    return false;
  }
  // Set only once every table has passed. The functions that use the results limit their loops by
  // this count.
  resultados.Casos = casos;
  return true;
}

// Takes the extremes over the separate load cases, not over the combinations. Displacements keep
// their sign; moments and shears are magnitudes.
MaximasLosaF MaximasSolicitacionesLosaF(const ModeloLosaFT& modelo, const ResultadosLosaF& r) {
  MaximasLosaF x;
  bool primero = true;
  const int casos = std::min(CasosLeidos(modelo), r.Casos);
  for (int n = 0; n < casos; ++n) {
    const auto& dy = r.DY[static_cast<size_t>(n)];
    for (size_t j = 1; j < dy.size(); ++j) {
      // The first joint seeds both extremes. Starting from zero would report a minimum of 0 for a
      // mat whose displacements are 0.004 and 0.007.
      if (primero) {
        x.DesplazamientoMaximo = x.DesplazamientoMinimo = dy[j];
        primero = false;
      }
      x.DesplazamientoMaximo = std::max(x.DesplazamientoMaximo, dy[j]);
      x.DesplazamientoMinimo = std::min(x.DesplazamientoMinimo, dy[j]);
    }
    const auto& mie = r.Miembros[static_cast<size_t>(n)];
    for (size_t k = 1; k < mie.size(); ++k) {
      x.MomentoMaximo = std::max({x.MomentoMaximo, std::fabs(mie[k].Myi), std::fabs(mie[k].Myj)});
      x.CorteMaximo = std::max({x.CorteMaximo, std::fabs(mie[k].Vyi), std::fabs(mie[k].Vyj)});
    }
  }
  return x;
}

QString NombreLineaLosaF(const ModeloLosaFT& modelo, int linea) {
  if (linea >= 1 && linea <= modelo.NEjesX && linea < static_cast<int>(modelo.EjesX.size()))
    return QStringLiteral("Eje ") + modelo.EjesX[static_cast<size_t>(linea)];
  const int y = linea - modelo.NEjesX;
  if (y >= 1 && y <= modelo.NEjesY && y < static_cast<int>(modelo.EjesY.size()))
    return QStringLiteral("Eje ") + modelo.EjesY[static_cast<size_t>(y)];
  return {};
}

QString TextoCasoLosaF(const ModeloLosaFT& modelo, int caso, bool factores) {
  // The case list has an unused slot 0, so its last valid number is its size less one.
  const int casos = std::min(modelo.NumeroCasos(), static_cast<int>(modelo.Casos.size()) - 1);
  const auto corto = [&](int n) { return modelo.Casos[static_cast<size_t>(n)].Corto; };
  if (caso >= 1 && caso <= casos)
    return (corto(caso) + QStringLiteral(" - ") + modelo.Casos[static_cast<size_t>(caso)].Largo).toUpper();
  // Combinations are numbered after the cases: with 4 cases, number 6 is the second combination.
  const int r = caso - modelo.NumeroCasos();
  if (casos < 1 || r < 1 || r > modelo.NCombinaciones || r >= static_cast<int>(modelo.Combinaciones.size())) return {};
  const CombinacionLosaF& c = modelo.Combinaciones[static_cast<size_t>(r)];
  // The first case is written even with a factor of zero, matching MiembrosLineaLosaF, which
  // always adds it. Factors 1.4, 1.7, 0 and -1 on cases A, B, C and D read "1.40 A+1.70 B-1.00 D",
  // or "A + B - D" without factors.
  QString texto = factores ? Formato(c.Factor(1), QStringLiteral("0.00")) + QLatin1Char(' ') + corto(1) : corto(1);
  for (int n = 2; n <= std::min(casos, 4); ++n) {
    const double f = c.Factor(n);
    if (f == 0) continue;
    // The sign is written as the joining operator, so the number itself goes in without one.
    if (factores)
      texto += (f > 0 ? QStringLiteral("+") : QStringLiteral("-")) + Formato(std::fabs(f), QStringLiteral("0.00")) +
               QLatin1Char(' ') + corto(n);
    else
      texto += (f > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ")) + corto(n);
  }
  return texto.toUpper();
}

bool SeleccionarLineaLosaF(const ModeloLosaFT& modelo, int linea, LineaLosaF& salida, QString* mensaje) {
  salida = LineaLosaF{};
  if (linea < 1 || linea > modelo.NEjesX + modelo.NEjesY) {
    Fallo(mensaje, QStringLiteral("La losa %1 no tiene la línea resistente %2.").arg(modelo.Nombre).arg(linea));
    return false;
  }
  // Uses the same numbering as NombreLineaLosaF, split into a direction (0 for X, 1 for Y) and the
  // number within it.
  salida.Direccion = linea > modelo.NEjesX ? 1 : 0;
  salida.Numero = salida.Direccion ? linea - modelo.NEjesX : linea;
  for (int32_t m = 1; m <= modelo.NMiembros; ++m) {
    const auto k = static_cast<size_t>(m);
    // The member's own direction and both its end joints must agree with the line. A member that
    // only touches or crosses the line is left out.
    if (modelo.MDir[k] != salida.Direccion || !JuntaEnLinea(modelo, modelo.I9[k], salida.Direccion, salida.Numero) ||
        !JuntaEnLinea(modelo, modelo.J9[k], salida.Direccion, salida.Numero))
      continue;
    MiembroLineaLosaF r;
    r.Miembro = m;
    r.JuntaI = modelo.I9[k];
    r.JuntaJ = modelo.J9[k];
    const int32_t vt = modelo.VT[k];
    // A member without a valid type stays in the list with its height unset; only the design
    // functions refuse it.
    if (vt >= 1 && vt < static_cast<int32_t>(modelo.TiposViga.size()))
      r.AlturaViga = modelo.TiposViga[static_cast<size_t>(vt)].H;
    salida.Miembros.push_back(r);
  }
  if (salida.Miembros.empty()) {
    Fallo(mensaje, QStringLiteral("La línea resistente %1 no tiene miembros: necesita al menos dos juntas unidas "
                                  "por un miembro en su dirección.")
                       .arg(NombreLineaLosaF(modelo, linea)));
    return false;
  }
  return true;
}

bool MiembrosLineaLosaF(const ModeloLosaFT& modelo, const ResultadosLosaF& r, const MaximasLosaF& maximas, int linea,
                        int caso, LineaLosaF& salida, QString* mensaje) {
  // This fills `salida` with fresh records, and the sums for a combination below start from those.
  if (!ResultadosDelModelo(modelo, r, mensaje) || !SeleccionarLineaLosaF(modelo, linea, salida, mensaje)) return false;
  const int casos = CasosLeidos(modelo);
  // The valid numbers are the cases followed by the combinations. The list just built is emptied
  // on refusal, so no member goes out without forces.
  if (caso < 1 || caso > casos + modelo.NCombinaciones) {
    salida = LineaLosaF{};
    Fallo(mensaje, QStringLiteral("Elija un caso de carga o una combinación."));
    return false;
  }
  for (auto& x : salida.Miembros) {
    const auto k = static_cast<size_t>(x.Miembro);
    const auto i = static_cast<size_t>(x.JuntaI), j = static_cast<size_t>(x.JuntaJ);
    // Each member carries the same two maxima of the whole mat, not its own.
    x.MomentoMaximo = maximas.MomentoMaximo;
    x.CorteMaximo = maximas.CorteMaximo;
    // A single case is shown as stored, with no factor applied to forces or displacements.
    if (caso <= casos) {
      const auto n = static_cast<size_t>(caso - 1);
      const auto& a = r.Miembros[n][k];
      x.MomentoI = a.Myi;
      x.MomentoJ = a.Myj;
      x.CorteI = a.Vyi;
      x.CorteJ = a.Vyj;
      x.DesplazamientoI = r.DY[n][i];
      x.DesplazamientoJ = r.DY[n][j];
      continue;
    }
    const auto& f = modelo.Combinaciones[static_cast<size_t>(caso - casos)];
    for (int n = 1; n <= casos; ++n) {
      const double fn = FactorDiseno(f, n);
      // The dead load always enters; the others only with a factor.
      if (n > 1 && fn == 0) continue;
      const auto& a = r.Miembros[static_cast<size_t>(n - 1)][k];
      x.MomentoI += fn * a.Myi;
      x.MomentoJ += fn * a.Myj;
      x.CorteI += fn * a.Vyi;
      x.CorteJ += fn * a.Vyj;
      // Displacements are not multiplied by the combination's factor: they are divided by the
      // case's FD, and the factor gives only the sign. A DY of 0.014 with FD = 1.4 counts as
      // 0.010, whether the factor is 1.7 or 0.9.
      const double dn = FDCaso(modelo, n);
      if (dn > 0) {
        // The first case adds with a plus sign whatever its factor; the others subtract when
        // theirs is negative.
        const double signo = (n == 1 || fn > 0) ? 1.0 : -1.0;
        x.DesplazamientoI += signo * r.DY[static_cast<size_t>(n - 1)][i] / dn;
        x.DesplazamientoJ += signo * r.DY[static_cast<size_t>(n - 1)][j] / dn;
      }
    }
  }
  return true;
}

bool DisenarLineaLosaF(const ModeloLosaFT& modelo, const ResultadosLosaF& r, const DatosGeneralesDisenoT& g, int linea,
                       LineaLosaF& miembros, std::vector<DisenoMiembroLosaF>& diseno, QString* mensaje) {
  diseno.clear();
  if (!ResistenciasValidas(g, mensaje) || !ResultadosDelModelo(modelo, r, mensaje) ||
      !SeleccionarLineaLosaF(modelo, linea, miembros, mensaje))
    return false;
  // Kept parallel to the line's members: diseno[p] belongs to miembros.Miembros[p].
  diseno.resize(miembros.Miembros.size());
  for (size_t p = 0; p < miembros.Miembros.size(); ++p) {
    const int32_t m = miembros.Miembros[p].Miembro;
    if (!DisenarMiembro(modelo, g, m, Envolver(modelo, r, m), true, diseno[p], mensaje)) {
      // One refused member empties the whole design, so a shorter or half-filled list cannot be
      // taken for a finished one. The line's member list stays filled.
      diseno.clear();
      return false;
    }
  }
  return true;
}

bool DisenarLosaF(const ModeloLosaFT& modelo, const ResultadosLosaF& r, const DatosGeneralesDisenoT& g,
                  DisenoLosaFT& diseno, QString* mensaje) {
  diseno = DisenoLosaFT{};
  if (!ResistenciasValidas(g, mensaje) || !ResultadosDelModelo(modelo, r, mensaje)) return false;
  // From here on the design lists start at 0, so member m is at m - 1, and the joints below follow
  // the same rule.
  diseno.Miembros.resize(static_cast<size_t>(std::max(0, modelo.NMiembros)));
  for (int32_t m = 1; m <= modelo.NMiembros; ++m)
    if (!DisenarMiembro(modelo, g, m, Envolver(modelo, r, m), false, diseno.Miembros[static_cast<size_t>(m - 1)],
                        mensaje)) {
      diseno = DisenoLosaFT{};
      return false;
    }

  const int casos = std::min(CasosLeidos(modelo), r.Casos);
  diseno.Juntas.resize(static_cast<size_t>(std::max(0, modelo.NJuntas)));
  for (int32_t j = 1; j <= modelo.NJuntas; ++j) {
    auto& x = diseno.Juntas[static_cast<size_t>(j - 1)];
    x.Junta = j;
    x.Area = modelo.Area[static_cast<size_t>(j)];
    bool primero = true;
    for (int32_t c = 1; c <= modelo.NCombinaciones; ++c) {
      double reaccion = 0;
      for (int n = 0; n < casos; ++n)
        reaccion += FactorDiseno(modelo.Combinaciones[static_cast<size_t>(c)], n + 1) *
                    r.VY[static_cast<size_t>(n)][static_cast<size_t>(j)];
      // The first combination seeds the maximum, so a joint in uplift under every combination
      // keeps its negative value: -3 and -1 give -1, not 0.
      x.Ry = primero ? reaccion : std::max(x.Ry, reaccion);
      primero = false;
    }
    // The results file stores a compressed spring's VY as positive: the governing reaction is the
    // largest, and the soil stress is positive under compression. A joint without tributary area
    // carries no soil stress.
    x.Qult = x.Area > 0 ? x.Ry / x.Area : 0.0;
  }

  // Punching is optional. Without it, or without columns, the member and joint results above are
  // already complete.
  if (g.Punzonado == 0.0 || modelo.NColumnas < 1) return true;
  // The first beam type's height stands for the slab's thickness at every column, whatever types
  // meet there.
  const double h = modelo.NTiposViga >= 1 && modelo.TiposViga.size() > 1 ? modelo.TiposViga[1].H : 0.0;
  const double d = h - g.D8;
  if (!(d > 0)) {
    Fallo(mensaje, QStringLiteral("El punzonado necesita un peralte efectivo mayor que cero: la altura de la losa "
                                  "(%1 m) no supera el recubrimiento.")
                       .arg(h, 0, 'f', 2));
    // A refusal here also drops the members and joints already designed.
    diseno = DisenoLosaFT{};
    return false;
  }
  // Which sides of each joint have slab: a member leaving it towards -X, +X, -Y, +Y.
  std::vector<uint8_t> lados(static_cast<size_t>(modelo.NJuntas) + 1, 0);
  constexpr double kEps = 1e-6;
  for (int32_t m = 1; m <= modelo.NMiembros; ++m) {
    const auto k = static_cast<size_t>(m);
    const int32_t a = modelo.I9[k], b = modelo.J9[k];
    if (a < 1 || b < 1 || a > modelo.NJuntas || b > modelo.NJuntas) continue;
    // Bits 1, 2, 4 and 8 stand for -X, +X, -Y and +Y. A slanted member sets one bit in each
    // direction, and the tolerance keeps rounding in the coordinates from counting as a side.
    auto marcar = [&](int32_t desde, int32_t hacia) {
      const double dx = modelo.XF[static_cast<size_t>(hacia)] - modelo.XF[static_cast<size_t>(desde)];
      const double dy = modelo.YF[static_cast<size_t>(hacia)] - modelo.YF[static_cast<size_t>(desde)];
      auto& l = lados[static_cast<size_t>(desde)];
      if (dx < -kEps) l |= 1;
      if (dx > kEps) l |= 2;
      if (dy < -kEps) l |= 4;
      if (dy > kEps) l |= 8;
    };
    // Marked from both ends, because a member that leaves one joint towards +X leaves the other
    // towards -X.
    marcar(a, b);
    marcar(b, a);
  }
  // Punching strength in tf/m2, twice the beam shear coefficient: f'c = 210 gives 1.06 x 14.49 =
  // 15.36 kgf/cm2, or 153.6 tf/m2.
  const double vc = KgfCm2ATfM2(1.06 * std::sqrt(static_cast<double>(g.FC)));
  // Two column records on one joint add their loads, as in the analysis; the first gives the sides.
  std::vector<int32_t> primera(static_cast<size_t>(modelo.NJuntas) + 1, 0);
  // The combined column of each joint. An entry is meaningful only where `primera` is not zero,
  // which works as a mark because column records count from 1.
  std::vector<ColumnaLosaF> suma(static_cast<size_t>(modelo.NJuntas) + 1);
  for (int32_t c = 1; c <= modelo.NColumnas; ++c) {
    const auto& col = modelo.Columnas[static_cast<size_t>(c)];
    if (col.NJunta < 1 || col.NJunta > modelo.NJuntas) continue;
    auto& t = suma[static_cast<size_t>(col.NJunta)];
    if (!primera[static_cast<size_t>(col.NJunta)]) {
      primera[static_cast<size_t>(col.NJunta)] = c;
      t = col;
      continue;
    }
    t.CP_P += col.CP_P;
    t.CV_P += col.CV_P;
    t.SX_P += col.SX_P;
    t.SY_P += col.SY_P;
  }
  for (int32_t junta = 1; junta <= modelo.NJuntas; ++junta) {
    if (!primera[static_cast<size_t>(junta)]) continue;
    const auto& col = suma[static_cast<size_t>(junta)];
    // The governing load is the factored one of largest magnitude: a column pulled up punches
    // the slab as one pushed down does.
    double pu = 0;
    for (int32_t k = 1; k <= modelo.NCombinaciones; ++k) {
      const auto& f = modelo.Combinaciones[static_cast<size_t>(k)];
      const double p = f.Caso1 * col.CP_P + f.Caso2 * col.CV_P + f.Caso3 * col.SX_P + f.Caso4 * col.SY_P;
      // The magnitude is taken after the factored loads are added, so opposite loads within one
      // combination still cancel.
      pu = std::max(pu, std::fabs(p));
    }
    // The critical section lies d/2 from the column's faces where slab surrounds them; an edge
    // or corner column's outer faces are the slab's edge and add no perimeter.
    const uint8_t l = lados[static_cast<size_t>(col.NJunta)];
    // How many sides have slab in each direction: 2 and 2 for an interior column, 1 and 2 on an
    // edge, 1 and 1 at a corner.
    const int enX = ((l & 1) ? 1 : 0) + ((l & 2) ? 1 : 0), enY = ((l & 4) ? 1 : 0) + ((l & 8) ? 1 : 0);
    // Each side with slab widens the section by d/2. For a 0.30 x 0.30 column with d = 0.40, an
    // interior joint gives 0.70 x 0.70, an edge along one direction 0.50 x 0.70 and a corner 0.50
    // x 0.50.
    const double ax = col.BX + d / 2.0 * enX, ay = col.BY + d / 2.0 * enY;
    // A face across X is as long as `ay` and one across Y as long as `ax`, hence the crossed
    // products. The same columns give 2.80 m inside, 0.50 x 2 + 0.70 = 1.70 m on the edge and 1.00
    // m at the corner.
    const double b0 = ax * enY + ay * enX;
    // This record already holds the soil stress from the joint loop, which must therefore run
    // before the punching check.
    auto& x = diseno.Juntas[static_cast<size_t>(col.NJunta - 1)];
    x.Columna = true;
    x.Perimetro = b0;
    x.vc = vc;
    // The soil pressure inside the critical section reduces the load. With pu = 50 tf, Qult = 20
    // tf/m2 and the interior section above, (50 - 0.49 x 20) / (0.85 x 2.80 x 0.40) = 42.2 tf/m2.
    // A joint with no members has no perimeter and gets 0 instead of a division by zero.
    x.vu = b0 > 0 ? (pu - ax * ay * x.Qult) / (0.85 * b0 * d) : 0.0;
    // A load the soil under the section outweighs (a negative stress) is no failure.
    x.Mensaje = x.vu > vc ? MensajeCorteAdmisible : QString();
  }
  return true;
}

}  // namespace cimbra
