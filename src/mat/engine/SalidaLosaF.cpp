#include "mat/engine/SalidaLosaF.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#include "core/engine/Caminos.h"
#include "core/engine/Redondeo.h"

namespace cimbra {

namespace {

QString ProyectoCanonico(const QString& proyecto) {
  const QFileInfo f(proyecto);
  const QString c = f.canonicalFilePath();
  return c.isEmpty() ? f.absoluteFilePath() : c;
}

// Closes the handle and finalises the statements of one write.
struct BaseSqlite {
  sqlite3* db = nullptr;
  std::vector<sqlite3_stmt*> sentencias;
  ~BaseSqlite() {
    for (auto* s : sentencias) sqlite3_finalize(s);
    if (db) sqlite3_close(db);
  }
  bool Ejecutar(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  sqlite3_stmt* Preparar(const QByteArray& sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) return nullptr;
    sentencias.push_back(s);
    return s;
  }
  QString Error() const { return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString(); }
};

// Every stored real is rounded to 8 decimals, halves to even.
double R8(double v) {
  const double r = RedondearPar(v, 8);
  return r == 0.0 ? 0.0 : r;
}

}  // namespace

QString ArchivoSalidaLosaF(const QString& proyecto, const QString& nombre) {
  QString seguro;
  for (const QChar c : nombre.trimmed().toUpper())
    seguro += (c.isLetterOrNumber() && c.unicode() < 0x250) || c == QLatin1Char('-') || c == QLatin1Char('_') ? c : QLatin1Char('_');
  if (seguro.isEmpty()) seguro = QStringLiteral("Losa");
  const QByteArray clave = (ProyectoCanonico(proyecto) + QLatin1Char('\n') + nombre.trimmed().toUpper()).toUtf8();
  const QString huella = QString::fromLatin1(QCryptographicHash::hash(clave, QCryptographicHash::Sha1).toHex().left(8));
  return QDir(CaminoTrabajo()).filePath(seguro + QLatin1Char('-') + huella + QStringLiteral(".sal"));
}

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

bool EscribirSalidaLosaF(const QString& archivo, const QString& proyecto, const ModeloLosaFT& m, const QString& huella,
                         const std::vector<ResultadosCasoLosaF>& casos, QString* error) {
  auto fallar = [&](const QString& texto) {
    if (error) *error = texto;
    return false;
  };
  const QString plantilla = RutaPrograma(QStringLiteral("Imagen/Salida.vyr"));
  if (!QFileInfo::exists(plantilla)) return fallar(QStringLiteral("No se Encuentra la Plantilla de Resultados: ") + plantilla);
  QDir().mkpath(QFileInfo(archivo).absolutePath());
  const QString temporal = archivo + QStringLiteral(".tmp");
  QFile::remove(temporal);
  if (!QFile::copy(plantilla, temporal)) return fallar(QStringLiteral("No se Pudo Crear el Archivo de Resultados: ") + archivo);
  QFile(temporal).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  bool ok = false;
  QString motivo;
  {
    BaseSqlite b;
    if (sqlite3_open_v2(QFile::encodeName(temporal).constData(), &b.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      motivo = b.Error();
    } else {
      // A fresh file that replaces the old one only when complete: no journal needed.
      b.Ejecutar("PRAGMA journal_mode=OFF");
      b.Ejecutar("PRAGMA synchronous=OFF");
      ok = b.Ejecutar("BEGIN");
      static const char* const prefijos[] = {"CP", "CV", "SX", "SY"};
      for (size_t c = 0; ok && c < casos.size() && c < 4; ++c) {
        const QByteArray p = prefijos[c];
        const auto& r = casos[c];
        ok = b.Ejecutar(("DELETE FROM " + p + "_Dpz").constData()) && b.Ejecutar(("DELETE FROM " + p + "_Miembros").constData()) &&
             b.Ejecutar(("DELETE FROM " + p + "_Reacciones").constData());
        sqlite3_stmt* dpz = ok ? b.Preparar("INSERT INTO " + p + "_Dpz (Numero, DX, DY, DZ, GXX, GYY, GZZ) VALUES (?,?,?,?,?,?,?)") : nullptr;
        sqlite3_stmt* mie = ok ? b.Preparar("INSERT INTO " + p +
                                            "_Miembros (Numero, i, j, Vxi, Vyi, vzi, Mxi, Myi, Mzi, Vxj, Vyj, vzj, Mxj, Myj, Mzj) "
                                            "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                               : nullptr;
        sqlite3_stmt* rea = ok ? b.Preparar("INSERT INTO " + p + "_Reacciones (Numero, VX, VY, VZ, MX, MY, Mz) VALUES (?,?,?,?,?,?,?)") : nullptr;
        ok = dpz && mie && rea;
        // DY and VY with the sign reversed: a settlement and an upward soil reaction are positive.
        for (int32_t j = 1; ok && j <= m.NJuntas; ++j) {
          const auto& v = r.Desplazamientos[static_cast<size_t>(j)];
          sqlite3_bind_int(dpz, 1, j);
          for (int k = 0; k < 6; ++k) sqlite3_bind_double(dpz, 2 + k, k == 1 ? -R8(v[1]) : R8(v[static_cast<size_t>(k)]));
          ok = sqlite3_step(dpz) == SQLITE_DONE;
          sqlite3_reset(dpz);
        }
        for (int32_t k = 1; ok && k <= m.NMiembros; ++k) {
          const auto u = static_cast<size_t>(k);
          sqlite3_bind_int(mie, 1, k);
          sqlite3_bind_int(mie, 2, m.I9[u]);
          sqlite3_bind_int(mie, 3, m.J9[u]);
          for (int e = 0; e < 6; ++e) {
            const double vi = R8(r.FuerzasI[u][static_cast<size_t>(e)]), vj = R8(r.FuerzasJ[u][static_cast<size_t>(e)]);
            sqlite3_bind_double(mie, 4 + e, e == 1 ? -vi : vi);
            sqlite3_bind_double(mie, 10 + e, e == 1 ? -vj : vj);
          }
          ok = sqlite3_step(mie) == SQLITE_DONE;
          sqlite3_reset(mie);
        }
        for (int32_t j = 1; ok && j <= m.NJuntas; ++j) {
          const auto& v = r.Reacciones[static_cast<size_t>(j)];
          sqlite3_bind_int(rea, 1, j);
          for (int k = 0; k < 6; ++k) sqlite3_bind_double(rea, 2 + k, k == 1 ? -R8(v[1]) : R8(v[static_cast<size_t>(k)]));
          ok = sqlite3_step(rea) == SQLITE_DONE;
          sqlite3_reset(rea);
        }
      }
      if (ok) {
        sqlite3_stmt* o = b.Preparar("INSERT INTO Origen (Proyecto, Nombre, Huella, Casos) VALUES (?,?,?,?)");
        const QByteArray pr = ProyectoCanonico(proyecto).toUtf8(), no = m.Nombre.trimmed().toUtf8(), hu = huella.toUtf8();
        ok = o && sqlite3_bind_text(o, 1, pr.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
             sqlite3_bind_text(o, 2, no.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
             sqlite3_bind_text(o, 3, hu.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
             sqlite3_bind_int(o, 4, static_cast<int>(casos.size())) == SQLITE_OK && sqlite3_step(o) == SQLITE_DONE;
      }
      ok = ok && b.Ejecutar("COMMIT");
      if (!ok) motivo = b.Error();
    }
  }
  if (!ok) {
    QFile::remove(temporal);
    return fallar(QStringLiteral("No se Pudo Escribir el Archivo de Resultados: ") + motivo);
  }
  QFile::remove(archivo);
  if (!QFile::rename(temporal, archivo)) {
    QFile::remove(temporal);
    return fallar(QStringLiteral("No se Pudo Reemplazar el Archivo de Resultados: ") + archivo);
  }
  return true;
}

namespace {

struct OrigenSalida {
  bool leido = false;
  QString proyecto, nombre, huella;
  int filasCP = 0;
};

OrigenSalida LeerOrigen(const QString& archivo) {
  OrigenSalida o;
  if (!QFileInfo(archivo).isFile()) return o;
  BaseSqlite b;
  if (sqlite3_open_v2(QFile::encodeName(archivo).constData(), &b.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return o;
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

bool ResultadosVigentesLosaF(const QString& proyecto, const ModeloLosaFT& modelo, double balasto, int32_t fc,
                             bool shear) {
  const OrigenSalida o = LeerOrigen(ArchivoSalidaLosaF(proyecto, modelo.Nombre));
  return o.leido && o.filasCP > 0 && o.proyecto == ProyectoCanonico(proyecto) &&
         o.nombre.compare(modelo.Nombre.trimmed(), Qt::CaseInsensitive) == 0 &&
         o.huella == HuellaLosaF(modelo, balasto, fc, shear);
}

void MoverSalidaLosaF(const QString& proyecto, const QString& viejo, const QString& nuevo) {
  const QString de = ArchivoSalidaLosaF(proyecto, viejo), a = ArchivoSalidaLosaF(proyecto, nuevo);
  if (!QFileInfo::exists(de) || de == a) return;
  QFile::remove(a);
  bool ok = QFile::rename(de, a);
  if (ok) {
    BaseSqlite b;
    ok = sqlite3_open_v2(QFile::encodeName(a).constData(), &b.db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    sqlite3_stmt* s = ok ? b.Preparar("UPDATE Origen SET Nombre = ?") : nullptr;
    const QByteArray n = nuevo.trimmed().toUtf8();
    ok = s && sqlite3_bind_text(s, 1, n.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK && sqlite3_step(s) == SQLITE_DONE;
  }
  if (!ok) {
    QFile::remove(de);
    QFile::remove(a);
  }
}

void BorrarSalidaLosaF(const QString& proyecto, const QString& nombre) { QFile::remove(ArchivoSalidaLosaF(proyecto, nombre)); }

}  // namespace cimbra
