/*
 * Stores the results of a mat analysis in an SQLite file and tells later whether that file still
 * belongs to the model. Project path and mat name give the file its name, and a hash of the
 * analysis input gives it a fingerprint. Writing fills a temporary copy of a template: first the
 * origin row, then one set of three tables per load case, through the page writer or through
 * batched SQL statements, and the copy takes the final name only when complete. The check reads
 * the origin row back and compares it with the current project, name and fingerprint, so what the
 * writer stores and what the check recomputes must be derived the same way.
 */
#include "mat/engine/SalidaLosaF.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <map>

#include "core/engine/Caminos.h"
#include "core/engine/Redondeo.h"
#include "mat/engine/PaginasSqlite.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

namespace {

// The canonical path resolves links and relative parts, so one project reached by two routes gives
// one text. It is empty for a file that does not exist, hence the absolute path as fallback. The
// file name, the origin row and the check for current results all depend on this same form.
QString ProyectoCanonico(const QString& proyecto) {
  const QFileInfo f(proyecto);
  const QString c = f.canonicalFilePath();
  return c.isEmpty() ? f.absoluteFilePath() : c;
}

// Closes the handle and finalises the statements of one write.
struct BaseSqlite {
  sqlite3* db = nullptr;
  std::vector<sqlite3_stmt*> sentencias;
  // Statements go first: sqlite3_close refuses to close a connection that still has unfinalised
  // ones.
  ~BaseSqlite() {
    for (auto* s : sentencias) sqlite3_finalize(s);
    if (db) sqlite3_close(db);
  }
  bool Ejecutar(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  // The statement stays owned by this object, so callers must not finalise it on their own. Null
  // means the SQL did not compile, for example because a table is absent.
  sqlite3_stmt* Preparar(const QByteArray& sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) return nullptr;
    sentencias.push_back(s);
    return s;
  }
  QString Error() const { return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString(); }
};

// Rows inserted 64 at a time through one prepared statement of 64 value groups (the rest one by
// one): the per-statement cost of SQLite dominates rows this short. The first `enteros` values of
// a row are integers.
class LotesSalida {
 public:
  // With the widest table, 15 columns, a batch binds 64 × 15 = 960 parameters, which stays under
  // the limit of 999 that older SQLite builds have by default. More rows or columns must be
  // weighed against that limit.
  static constexpr int kFilas = 64;
  // Both statements belong to `b`, which must outlive this object. If either fails to compile, its
  // pointer stays null and Agregar and Terminar return false.
  LotesSalida(BaseSqlite& b, const QByteArray& prefijo, int enteros, int reales)
      : b_(b), enteros_(enteros), columnas_(enteros + reales) {
    QByteArray grupo = "(?";
    for (int c = 1; c < columnas_; ++c) grupo += ",?";
    grupo += ")";
    QByteArray varias = prefijo;
    for (int f = 0; f < kFilas; ++f) varias += (f ? "," : "") + grupo;
    lote_ = b_.Preparar(varias);
    una_ = b_.Preparar(prefijo + grupo);
    pendientes_.reserve(static_cast<size_t>(kFilas * columnas_));
  }
  // `fila` must point to `columnas_` values, which are copied. True may mean only that the row is
  // waiting, so a failed insertion can show up as late as the call that completes the batch, and
  // rows still waiting are lost unless Terminar follows.
  bool Agregar(const double* fila) {
    if (!lote_ || !una_) return false;
    pendientes_.insert(pendientes_.end(), fila, fila + columnas_);
    if (static_cast<int>(pendientes_.size()) < kFilas * columnas_) return true;
    const bool ok = Ejecutar(lote_, kFilas);
    pendientes_.clear();
    return ok;
  }
  // Writes the 0 to 63 rows left over: of 130 rows, two batches take 128 and this inserts the last
  // 2 singly.
  bool Terminar() {
    if (!lote_ || !una_) return false;
    const int filas = static_cast<int>(pendientes_.size()) / columnas_;
    for (int f = 0; f < filas; ++f)
      if (!Ejecutar(una_, 1, static_cast<size_t>(f * columnas_))) return false;
    pendientes_.clear();
    return true;
  }

 private:
  // `desde` counts values, not rows. Parameters are numbered from 1 straight through the groups,
  // so with 7 columns the first value of the second row is parameter 8.
  bool Ejecutar(sqlite3_stmt* s, int filas, size_t desde = 0) {
    int i = 1;
    for (int f = 0; f < filas; ++f)
      for (int c = 0; c < columnas_; ++c, ++i) {
        const double v = pendientes_[desde + static_cast<size_t>(f * columnas_ + c)];
        if (c < enteros_)
          sqlite3_bind_int64(s, i, static_cast<sqlite3_int64>(v));
        else
          sqlite3_bind_double(s, i, v);
      }
    const bool ok = sqlite3_step(s) == SQLITE_DONE;
    // A statement must be reset before it can be bound and run again; each run binds every
    // parameter anew, so no value is carried over.
    sqlite3_reset(s);
    return ok;
  }
  BaseSqlite& b_;
  int enteros_, columnas_;
  sqlite3_stmt* lote_ = nullptr;
  sqlite3_stmt* una_ = nullptr;
  std::vector<double> pendientes_;
};

// Every stored real is rounded to 8 decimals, halves to even.
double R8(double v) {
  const double r = RedondearPar(v, 8);
  // Negative zero compares equal to 0.0, so this turns it into plain zero.
  return r == 0.0 ? 0.0 : r;
}

}  // namespace

QString ArchivoSalidaLosaF(const QString& proyecto, const QString& nombre) {
  QString seguro;
  // Letters and digits below U+0250, hyphens and underscores stay; anything else becomes an
  // underscore, so "Losa #1" gives "LOSA__1". Names that end up alike, such as "A/B" and "A B",
  // are told apart by the hash.
  for (const QChar c : nombre.trimmed().toUpper())
    seguro += (c.isLetterOrNumber() && c.unicode() < 0x250) || c == QLatin1Char('-') || c == QLatin1Char('_') ? c : QLatin1Char('_');
  if (seguro.isEmpty()) seguro = QStringLiteral("Losa");
  // A file name holds 255 bytes; the hash of the whole name keeps shortened names apart.
  seguro.truncate(LargoNombreSalidaLosaF);
  // Trimming and upper case make names that differ only in case share one file, in line with the
  // case-insensitive comparison in ResultadosVigentesLosaF.
  const QByteArray clave = (ProyectoCanonico(proyecto) + QLatin1Char('\n') + nombre.trimmed().toUpper()).toUtf8();
  const QString huella = QString::fromLatin1(QCryptographicHash::hash(clave, QCryptographicHash::Sha1).toHex().left(8));
  return QDir(CaminoTrabajo()).filePath(seguro + QLatin1Char('-') + huella + QStringLiteral(".sal"));
}

// Hashes the raw bytes of each number, so the slightest change in a coordinate, load or section
// gives another fingerprint. Counts go in ahead of their lists, which keeps the end of one list
// from passing for the start of the next. The mat's name is left out, so a rename keeps results
// valid. Adding, dropping or reordering a field here makes every file already written count as out
// of date.
QString HuellaLosaF(const ModeloLosaFT& m, double balasto, int32_t fc, bool shear) {
  QCryptographicHash h(QCryptographicHash::Sha1);
  auto d = [&](double v) { h.addData(QByteArrayView(reinterpret_cast<const char*>(&v), sizeof v)); };
  auto e = [&](int64_t v) { h.addData(QByteArrayView(reinterpret_cast<const char*>(&v), sizeof v)); };
  e(m.NJuntas);
  for (int32_t k = 1; k <= m.NJuntas; ++k) {
    const auto u = static_cast<size_t>(k);
    d(m.XF[u]); d(m.YF[u]); d(m.ZF[u]); d(m.Area[u]);
  }
  e(m.NMiembros);
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const auto u = static_cast<size_t>(k);
    e(m.I9[u]); e(m.J9[u]); e(m.VT[u]);
  }
  e(m.NTiposViga);
  for (size_t k = 1; k < m.TiposViga.size(); ++k) { d(m.TiposViga[k].B); d(m.TiposViga[k].H); }
  e(m.NColumnas);
  // Entries are numbered from 1, and the second condition stops the loop if the list is shorter
  // than the column count says.
  for (int32_t c = 1; c <= m.NColumnas && static_cast<size_t>(c) < m.Columnas.size(); ++c) {
    const auto& col = m.Columnas[static_cast<size_t>(c)];
    e(col.NJunta);
    for (int caso = 1; caso <= 4; ++caso) { const auto q = col.Carga(caso); d(q.P); d(q.MX); d(q.MY); }
  }
  e(m.NumeroCasos());
  d(balasto);
  e(fc);
  e(shear ? 1 : 0);
  return QString::fromLatin1(h.result().toHex());
}

namespace {

// The three tables of one case's family, as the readers expect them.
enum class TablaSalida { Dpz, Miembros, Reacciones };
constexpr TablaSalida kTablasSalida[] = {TablaSalida::Dpz, TablaSalida::Miembros, TablaSalida::Reacciones};

QByteArray NombreTabla(const char* prefijo, TablaSalida t) {
  return QByteArray(prefijo) + (t == TablaSalida::Dpz ? "_Dpz" : t == TablaSalida::Miembros ? "_Miembros" : "_Reacciones");
}

// The column order here must be that of the rows FilasTabla builds. The page writer takes no names
// and lays values down by position, so the template's tables must declare their columns in this
// order too.
QByteArray PrefijoInsercion(const QByteArray& tabla, TablaSalida t) {
  return "INSERT INTO " + tabla +
         (t == TablaSalida::Dpz        ? " (Numero, DX, DY, DZ, GXX, GYY, GZZ) VALUES "
          : t == TablaSalida::Miembros ? " (Numero, i, j, Vxi, Vyi, vzi, Mxi, Myi, Mzi, Vxj, Vyj, vzj, Mxj, Myj, Mzj) VALUES "
                                       : " (Numero, VX, VY, VZ, MX, MY, Mz) VALUES ");
}

// The integers come first in each row: the number, and for members also joints i and j. With the
// reals they make 3 + 12 = 15 or 1 + 6 = 7 values, the row sizes in FilasTabla.
int EnterosTabla(TablaSalida t) { return t == TablaSalida::Miembros ? 3 : 1; }
int RealesTabla(TablaSalida t) { return t == TablaSalida::Miembros ? 12 : 6; }

// The rows of one table, row after row: DY and VY with the sign reversed (a settlement and an
// upward soil reaction are positive), every real rounded to 8 decimals.
void FilasTabla(const ModeloLosaFT& m, const ResultadosCasoLosaF& r, TablaSalida t, std::vector<double>& v) {
  v.clear();
  if (t == TablaSalida::Miembros) {
    // Without the lower bound of 0, a negative count would turn into a huge unsigned size.
    v.reserve(15 * static_cast<size_t>(std::max(m.NMiembros, 0)));
    for (int32_t k = 1; k <= m.NMiembros; ++k) {
      const auto u = static_cast<size_t>(k);
      double fila[15] = {static_cast<double>(k), static_cast<double>(m.I9[u]), static_cast<double>(m.J9[u])};
      for (size_t e = 0; e < 6; ++e) {
        const double vi = R8(r.FuerzasI[u][e]), vj = R8(r.FuerzasJ[u][e]);
        fila[3 + e] = e == 1 ? -vi : vi;
        fila[9 + e] = e == 1 ? -vj : vj;
      }
      v.insert(v.end(), fila, fila + 15);
    }
    return;
  }
  const auto& datos = t == TablaSalida::Dpz ? r.Desplazamientos : r.Reacciones;
  v.reserve(7 * static_cast<size_t>(std::max(m.NJuntas, 0)));
  for (int32_t j = 1; j <= m.NJuntas; ++j) {
    const auto& d = datos[static_cast<size_t>(j)];
    const double fila[7] = {static_cast<double>(j), R8(d[0]), -R8(d[1]), R8(d[2]), R8(d[3]), R8(d[4]), R8(d[5])};
    v.insert(v.end(), fila, fila + 7);
  }
}

// Table families by position: casos[0] goes to the CP tables, casos[1] to CV, and so on. Cases
// after the fourth get no tables.
const char* const kPrefijosSalida[] = {"CP", "CV", "SX", "SY"};

}  // namespace

bool EscribirSalidaLosaF(const QString& archivo, const QString& proyecto, const ModeloLosaFT& m, const QString& huella,
                         const std::vector<ResultadosCasoLosaF>& casos, QString* error, bool porPaginas) {
  auto fallar = [&](const QString& texto) {
    if (error) *error = texto;
    return false;
  };
  const QString plantilla = RutaPrograma(QStringLiteral("Imagen/Salida.vyr"));
  if (!QFileInfo::exists(plantilla)) return fallar(QStringLiteral("No se Encuentra la Plantilla de Resultados: ") + plantilla);
  QDir().mkpath(QFileInfo(archivo).absolutePath());
  const QString temporal = archivo + QStringLiteral(".tmp");
  // QFile::copy does not overwrite, so a temporary left by an interrupted run would block this
  // one.
  QFile::remove(temporal);
  if (!QFile::copy(plantilla, temporal)) return fallar(QStringLiteral("No se Pudo Crear el Archivo de Resultados: ") + archivo);
  // The copy inherits the template's permissions; from a read-only installation it could not be
  // opened for writing.
  QFile(temporal).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  const size_t familias = std::min<size_t>(casos.size(), 4);
  bool ok = false;
  QString motivo;
  // One table's rows at a time, in memory kept from the last file written.
  thread_local std::vector<double> filas;
  std::map<QByteArray, uint32_t> raices;
  {
    // The file is a fresh copy of the program's own template, written without a journal; the
    // files read or renamed later may come from anywhere, and are opened protected.
    BaseSqlite b;
    if (sqlite3_open_v2(QFile::encodeName(temporal).constData(), &b.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
      motivo = b.Error();
    } else {
      // A fresh file that replaces the old one only when complete: no journal needed.
      b.Ejecutar("PRAGMA journal_mode=OFF");
      b.Ejecutar("PRAGMA synchronous=OFF");
      ok = b.Ejecutar("BEGIN");
      // The page writer accepts a table only if its root is an empty leaf, so rows that came with
      // the template must go first.
      for (size_t c = 0; ok && c < familias; ++c)
        for (const TablaSalida t : kTablasSalida)
          ok = ok && b.Ejecutar(("DELETE FROM " + NombreTabla(kPrefijosSalida[c], t)).constData());
      if (ok) {
        sqlite3_stmt* o = b.Preparar("INSERT INTO Origen (Proyecto, Nombre, Huella, Casos) VALUES (?,?,?,?)");
        const QByteArray pr = ProyectoCanonico(proyecto).toUtf8(), no = m.Nombre.trimmed().toUtf8(), hu = huella.toUtf8();
        ok = o && sqlite3_bind_text(o, 1, pr.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
             sqlite3_bind_text(o, 2, no.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
             sqlite3_bind_text(o, 3, hu.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
             sqlite3_bind_int(o, 4, static_cast<int>(casos.size())) == SQLITE_OK && sqlite3_step(o) == SQLITE_DONE;
      }
      if (ok && porPaginas) {
        // Root pages are looked up while SQLite still has the file open; afterwards the page
        // writer knows a table only by this number.
        sqlite3_stmt* s = b.Preparar("SELECT name, rootpage FROM sqlite_schema WHERE type = 'table'");
        while (s && sqlite3_step(s) == SQLITE_ROW)
          raices[QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)))] = static_cast<uint32_t>(sqlite3_column_int64(s, 1));
      }
      ok = ok && b.Ejecutar("COMMIT");
      // The rows go straight into the file's pages once SQLite has closed it; a template in a form
      // the page writer does not take gets them through statements.
      PaginasSqlite paginas;
      if (ok && porPaginas) {
        // SQLite must let go of the file before its pages are written directly. Clearing the list
        // and the handle keeps the destructor from releasing them a second time.
        for (auto* s : b.sentencias) sqlite3_finalize(s);
        b.sentencias.clear();
        ok = sqlite3_close(b.db) == SQLITE_OK;
        b.db = nullptr;
        // A refusal by Abrir is not an error: `ok` stays true, `porPaginas` turns false, and the
        // statement branch below takes over.
        porPaginas = ok && paginas.Abrir(temporal);
        if (!ok) motivo = QStringLiteral("no se pudo cerrar");
      }
      if (ok && porPaginas) {
        for (size_t c = 0; ok && c < familias; ++c)
          for (const TablaSalida t : kTablasSalida) {
            const auto raiz = raices.find(NombreTabla(kPrefijosSalida[c], t));
            if (raiz == raices.end()) {
              ok = false;
              motivo = QString::fromLatin1(NombreTabla(kPrefijosSalida[c], t)) + QStringLiteral(": no existe");
              break;
            }
            FilasTabla(m, casos[c], t, filas);
            ok = paginas.LlenarTabla(raiz->second, EnterosTabla(t), RealesTabla(t), filas, &motivo);
            if (!ok) break;
          }
        // Cerrar stands first so that it runs even after a failed table. In that case it gets no
        // error pointer, which keeps the first reason in `motivo`.
        ok = paginas.Cerrar(ok ? &motivo : nullptr) && ok;
      } else if (ok) {
        // The handle is null only when the page writer was tried and refused the file; otherwise
        // the first connection is still open and is used again.
        if (!b.db && sqlite3_open_v2(QFile::encodeName(temporal).constData(), &b.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
          ok = false;
        // These settings belong to the connection, so a reopened one needs them again.
        ok = ok && b.Ejecutar("PRAGMA journal_mode=OFF") && b.Ejecutar("PRAGMA synchronous=OFF") && b.Ejecutar("BEGIN");
        for (size_t c = 0; ok && c < familias; ++c)
          for (const TablaSalida t : kTablasSalida) {
            const QByteArray tabla = NombreTabla(kPrefijosSalida[c], t);
            const int enteros = EnterosTabla(t), columnas = enteros + RealesTabla(t);
            LotesSalida lotes(b, PrefijoInsercion(tabla, t), enteros, RealesTabla(t));
            FilasTabla(m, casos[c], t, filas);
            for (size_t f = 0; ok && f < filas.size(); f += static_cast<size_t>(columnas)) ok = lotes.Agregar(&filas[f]);
            ok = ok && lotes.Terminar();
            if (!ok) break;
          }
        ok = ok && b.Ejecutar("COMMIT");
        if (!ok) motivo = b.Error();
      } else if (motivo.isEmpty()) {
        // Skipped when a reason is already known: after a failed close the handle is null and
        // would yield an empty text.
        motivo = b.Error();
      }
    }
  }
  // Both writers went out of scope with the block above, so nothing holds the temporary open when
  // it is removed or renamed.
  if (!ok) {
    QFile::remove(temporal);
    return fallar(QStringLiteral("No se Pudo Escribir el Archivo de Resultados: ") + motivo);
  }
  // QFile::rename does not replace an existing file, so the old results go first, and only now
  // that the new ones are complete.
  QFile::remove(archivo);
  if (!QFile::rename(temporal, archivo)) {
    QFile::remove(temporal);
    return fallar(QStringLiteral("No se Pudo Reemplazar el Archivo de Resultados: ") + archivo);
  }
  return true;
}

namespace {

// `leido` stays false if the file is absent, cannot be opened or has no origin row; `filasCP`
// stays 0 if the CP_Dpz table cannot be read.
struct OrigenSalida {
  bool leido = false;
  QString proyecto, nombre, huella;
  int filasCP = 0;
};

OrigenSalida LeerOrigen(const QString& archivo) {
  OrigenSalida o;
  if (!QFileInfo(archivo).isFile()) return o;
  BaseSqlite b;
  if (sqlite3_open_v2(QFile::encodeName(archivo).constData(), &b.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      !ProtegerSqlite(b.db))
    return o;
  sqlite3_stmt* s = b.Preparar("SELECT Proyecto, Nombre, Huella FROM Origen");
  if (!s || sqlite3_step(s) != SQLITE_ROW) return o;
  auto texto = [&](int i) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i))); };
  o.proyecto = texto(0);
  o.nombre = texto(1);
  o.huella = texto(2);
  sqlite3_stmt* c = b.Preparar("SELECT COUNT(*) FROM CP_Dpz");
  if (c && sqlite3_step(c) == SQLITE_ROW) o.filasCP = sqlite3_column_int(c, 0);
  o.leido = true;
  return o;
}

}  // namespace

// The conditions run from cheap to costly: the whole model is hashed only when the file has rows
// and its project and name match. Comparing the full path and name also settles the case of two
// mats whose shortened hashes in the file name coincide.
bool ResultadosVigentesLosaF(const QString& proyecto, const ModeloLosaFT& modelo, double balasto, int32_t fc,
                             bool shear) {
  const OrigenSalida o = LeerOrigen(ArchivoSalidaLosaF(proyecto, modelo.Nombre));
  return o.leido && o.filasCP > 0 && o.proyecto == ProyectoCanonico(proyecto) &&
         o.nombre.compare(modelo.Nombre.trimmed(), Qt::CaseInsensitive) == 0 &&
         o.huella == HuellaLosaF(modelo, balasto, fc, shear);
}

// The mat's name is part of both the file name and the origin row, so both must change or the
// results would no longer count as current. Results already stored under the new name are
// replaced. A change of case alone gives the same file name and needs nothing, since names are
// compared without regard to case.
void MoverSalidaLosaF(const QString& proyecto, const QString& viejo, const QString& nuevo) {
  const QString de = ArchivoSalidaLosaF(proyecto, viejo), a = ArchivoSalidaLosaF(proyecto, nuevo);
  if (!QFileInfo::exists(de) || de == a) return;
  QFile::remove(a);
  bool ok = QFile::rename(de, a);
  if (ok) {
    BaseSqlite b;
    ok = sqlite3_open_v2(QFile::encodeName(a).constData(), &b.db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
         ProtegerSqlite(b.db);
    sqlite3_stmt* s = ok ? b.Preparar("UPDATE Origen SET Nombre = ?") : nullptr;
    const QByteArray n = nuevo.trimmed().toUtf8();
    ok = s && sqlite3_bind_text(s, 1, n.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK && sqlite3_step(s) == SQLITE_DONE;
  }
  // If either step fails, both files are dropped: the mat then has no results rather than a file
  // whose origin row names another one.
  if (!ok) {
    QFile::remove(de);
    QFile::remove(a);
  }
}

// The result is ignored, so a mat that was never analysed can be passed too.
void BorrarSalidaLosaF(const QString& proyecto, const QString& nombre) { QFile::remove(ArchivoSalidaLosaF(proyecto, nombre)); }

}  // namespace cimbra
