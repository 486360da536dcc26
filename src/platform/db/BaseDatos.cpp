/*
 * Opens, closes and runs statements on SQLite files through Qt's SQL layer, and words failed
 * writes as Spanish messages. AbrirConexion closes what the connection held, then has AbrirSqlite
 * check the path, register a uniquely named Qt connection, apply the protections and probe the
 * file; a link is stored when all of that succeeds. Later calls find the Qt connection again by
 * that name, and QuitarSqlite removes it on closing or at program exit. Errors travel as text
 * ending in SQLite's code in parentheses, which the message functions match on, so that format
 * must stay stable. One process-wide flag makes writes through ejecutar and commits fail as on a
 * full disk.
 */
#include "platform/db/BaseDatos.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QDir>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStorageInfo>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <sqlite3.h>
#include <sys/stat.h>

#include "platform/db/ConexionInterna.h"

namespace cimbra {

namespace interno {

namespace {

// Names of the Qt connections opened here and not yet removed. Leaked on purpose: it is read
// while the program ends, after ordinary statics may be gone.
QSet<QString>& Vivas() {
  static auto* vivas = new QSet<QString>;
  return *vivas;
}

// Qt's connection registry is a global that dies before our own globals (ConexionProyecto):
// every connection still open is removed while Qt is alive.
void QuitarTodas() {
  // The loop needs its own copy, because QuitarSqlite erases each name from the live set while the
  // loop runs.
  const QSet<QString> nombres = Vivas();
  for (const QString& n : nombres) QuitarSqlite(n);
}

// Registers the clean-up once, with the C runtime and, when an application object exists, with Qt
// as well. Whichever runs first empties the set of names, so the second finds nothing to do.
void PrepararCierreFinal() {
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  std::atexit(QuitarTodas);
  if (QCoreApplication::instance()) qAddPostRoutine(QuitarTodas);
}

}  // namespace

QString NombreNuevoConexion() {
  // Atomic, so two threads opening at once still get different names; the first is "cimbra-db-1".
  // A reused name would make Qt replace the connection already registered under it.
  static std::atomic<unsigned> contador{0};
  return QStringLiteral("cimbra-db-%1").arg(++contador);
}

namespace {
std::atomic<bool> discoLleno{false};
}  // namespace

bool EscrituraImpedida(QString& error) {
  // The error is written only when the write is blocked; otherwise the caller's text stays as it
  // was.
  if (!discoLleno) return false;
  error = TextoErrorDiscoLleno();
  return true;
}

QString TextoError(const QSqlError& e) {
  QString texto = e.databaseText().isEmpty() ? e.text() : e.databaseText();
  // The code goes last, as in "database is locked (5)": ErrorDiscoLleno and MensajeErrorEscritura
  // test the end of the text for it.
  if (!e.nativeErrorCode().isEmpty()) texto += QStringLiteral(" (%1)").arg(e.nativeErrorCode());
  return texto;
}

namespace {

sqlite3* Manejador(const QSqlDatabase& db) {
  const QVariant h = db.driver()->handle();
  // The variant's type name is checked before the cast, since another driver would hold a
  // different pointer type there. The null returned otherwise makes ProtegerSqlite fail and the
  // opening with it.
  if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(h.constData());
}

}  // namespace

bool AbrirSqlite(const QString& nombre, const QString& archivo, const QString& opciones, QString* error) {
  const QFileInfo info(archivo);
  // QSQLITE would create a missing file; a missing database is a failed open instead.
  if (archivo.isEmpty() || !info.isFile()) {
    const QString motivo = archivo.isEmpty() ? QString() : MotivoNoEsArchivo(archivo);
    // MensajeErrorEscritura recognises the opening words "No se encuentra el archivo", so both
    // places must change together.
    if (error)
      *error = motivo.isEmpty() ? QStringLiteral("No se encuentra el archivo '%1'.").arg(archivo)
                                : QStringLiteral("El camino '%1' no es un archivo: %2.").arg(archivo, motivo);
    return false;
  }
  // The inner block ends the life of the QSqlDatabase and QSqlQuery objects before QuitarSqlite
  // runs; Qt expects no copies or queries in use when a connection is removed.
  bool bien = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    // Noted before opening, because QuitarSqlite ignores names outside the set and a failed
    // opening must be removed too.
    Vivas().insert(nombre);
    PrepararCierreFinal();
    db.setDatabaseName(info.absoluteFilePath());
    db.setConnectOptions(opciones);
    // The protections are set before the first statement reads the file. If one is refused, bien
    // stays false and the connection is removed below.
    if (db.open() && !ProtegerSqlite(Manejador(db))) {
      if (error) *error = QStringLiteral("No se pudieron fijar las protecciones de SQLite en '%1'.").arg(archivo);
    } else if (db.isOpen()) {
      // SQLite reads the header lazily: a foreign file is found out by the first statement.
      QSqlQuery q(db);
      bien = q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
      if (!bien && error) *error = TextoError(q.lastError());
    } else if (error) {
      *error = TextoError(db.lastError());
    }
  }
  if (!bien) QuitarSqlite(nombre);
  return bien;
}

void QuitarSqlite(const QString& nombre) {
  if (!Vivas().contains(nombre)) return;
  Vivas().remove(nombre);
  {
    // The false argument stops Qt from opening the connection again just to close it.
    QSqlDatabase db = QSqlDatabase::database(nombre, false);
    if (db.isValid()) db.close();
  }
  QSqlDatabase::removeDatabase(nombre);
}

}  // namespace interno

Conexion::Conexion() : d(std::make_unique<Impl>()) {}

Conexion::~Conexion() { cerrar(); }

bool Conexion::abierta() const { return d->enlace != nullptr; }

QString Conexion::archivo() const { return d->archivo; }

QSqlDatabase Conexion::db() const {
  if (!d->enlace) return QSqlDatabase();
  return QSqlDatabase::database(d->enlace->nombre, false);
}

void Conexion::cerrar() {
  if (!d->enlace) return;
  const QString nombre = d->enlace->nombre;
  // The link goes first, so abierta() is already false when the Qt connection is removed. The file
  // name and the opening error are kept.
  d->enlace.reset();
  interno::QuitarSqlite(nombre);
}

bool Conexion::ejecutar(const QString& sql, const QVariantList& valores) {
  if (!d->enlace) {
    d->error = AccesoConexion::ErrorSinConexion(*this);
    return false;
  }
  if (!sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) && interno::EscrituraImpedida(d->error))
    return false;
  QSqlQuery q(db());
  if (!q.prepare(sql)) {
    d->error = interno::TextoError(q.lastError());
    return false;
  }
  for (const QVariant& v : valores) q.addBindValue(v);
  if (!q.exec()) {
    d->error = interno::TextoError(q.lastError());
    return false;
  }
  d->error.clear();
  return true;
}

QString Conexion::ultimoError() const { return d->error; }

bool Conexion::iniciarTransaccion() {
  if (!d->enlace) return false;
  QSqlDatabase base = db();
  if (base.transaction()) return true;
  d->error = interno::TextoError(base.lastError());
  return false;
}

bool Conexion::confirmar() {
  if (!d->enlace) return false;
  if (interno::EscrituraImpedida(d->error)) {
    // A blocked commit is rolled back, so the file keeps none of the transaction and none is left
    // open.
    db().rollback();
    return false;
  }
  QSqlDatabase base = db();
  if (base.commit()) return true;
  d->error = interno::TextoError(base.lastError());
  return false;
}

void Conexion::deshacer() {
  if (d->enlace) db().rollback();
}

bool Conexion::bloqueada() const { return d->bloqueo; }

void Conexion::olvidarBloqueo() {
  if (!d->bloqueo) return;
  d->bloqueo = false;
  // Brings back the normal wait that NotarFallo set to 0.
  if (d->enlace) QSqlQuery(db()).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(EsperaBloqueoMs));
}

QString AccesoConexion::ErrorSinConexion(const Conexion& conexion) {
  return conexion.d->errorApertura.isEmpty() ? QStringLiteral("La conexión no está abierta.") : conexion.d->errorApertura;
}

QString MotivoNoEsArchivo(const QString& camino) {
  const QFileInfo info(camino);
  if (info.isFile()) return {};
  // Must precede the plain existence test: exists() follows the link, so a broken link would
  // otherwise be reported as nothing there.
  if (info.isSymLink() && !info.exists())
    return QStringLiteral("es un enlace a %1, que no existe").arg(QDir::toNativeSeparators(info.symLinkTarget()));
  if (!info.exists()) return {};
  if (info.isDir()) return QStringLiteral("es una carpeta");
  const QByteArray ruta = QFile::encodeName(info.absoluteFilePath());
  struct stat st {};
  // stat follows links, so a link to a device is described as the device.
  if (::stat(ruta.constData(), &st) == 0) {
    if (S_ISFIFO(st.st_mode)) return QStringLiteral("es una tubería (FIFO)");
    if (S_ISSOCK(st.st_mode)) return QStringLiteral("es un socket");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return QStringLiteral("es un dispositivo");
  }
  return QStringLiteral("no es un archivo común");
}

void AccesoConexion::NotarFallo(Conexion& conexion, const QString& errorSqlite) {
  // Only the first lock since the last olvidarBloqueo() acts; other errors leave the timeout
  // alone.
  if (conexion.d->bloqueo || !ErrorBloqueo(errorSqlite)) return;
  conexion.d->bloqueo = true;
  if (conexion.d->enlace) QSqlQuery(conexion.db()).exec(QStringLiteral("PRAGMA busy_timeout = 0"));
}

bool ProtegerSqlite(sqlite3* db) {
  if (!db) return false;
  const struct {
    int opcion, valor;
  } ajustes[] = {{SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                 {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
                 {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                 {SQLITE_DBCONFIG_DEFENSIVE, 1}};
  for (const auto& a : ajustes) {
    int queda = -1;
    // SQLite reports the value in force through queda. Starting at -1, it matches neither 0 nor 1
    // unless SQLite wrote it, so a setting that did not take effect counts as a failure.
    if (sqlite3_db_config(db, a.opcion, a.valor, &queda) != SQLITE_OK || queda != a.valor) return false;
  }
  return true;
}

void AbrirConexion(Conexion& conexion, const QString& archivo) {
  conexion.cerrar();
  conexion.d->archivo = archivo;
  conexion.d->error.clear();
  const QString nombre = interno::NombreNuevoConexion();
  conexion.d->bloqueo = false;
  if (interno::AbrirSqlite(nombre, archivo, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(EsperaBloqueoMs),
                           &conexion.d->error))
    conexion.d->enlace = std::make_shared<Enlace>(Enlace{nombre});
  // Kept apart from d->error, which later calls overwrite, so ErrorSinConexion can still tell why
  // the opening failed.
  conexion.d->errorApertura = conexion.d->enlace ? QString() : conexion.d->error;
}

void SimularDiscoLleno(bool lleno) { interno::discoLleno = lleno; }

bool DiscoLlenoSimulado() { return interno::discoLleno; }

QString TextoErrorDiscoLleno() { return QStringLiteral("database or disk is full (13)"); }

bool ErrorDiscoLleno(const QString& errorSqlite) {
  return errorSqlite.contains(QLatin1String("disk is full"), Qt::CaseInsensitive) ||
         errorSqlite.trimmed().endsWith(QLatin1String("(13)"));
}

bool DiscoSinEspacio(const QString& archivo, int causa) {
  // The system cause decides first: no space, quota or file-size limit mean full, while permission
  // errors and a read-only file system do not, however little room is left. For any other cause
  // the free space decides: 40000 bytes available gives true, 65536 gives false.
  if (causa == ENOSPC || causa == EDQUOT || causa == EFBIG) return true;
  if (causa == EACCES || causa == EPERM || causa == EROFS) return false;
  const QStorageInfo disco(QFileInfo(archivo).absolutePath());
  return disco.isValid() && disco.bytesTotal() > 0 && disco.bytesAvailable() >= 0 && disco.bytesAvailable() < 65536;
}

QString MensajeDiscoLleno(const QString& camino) {
  // The nearest folder that exists names the disk, even for a file not yet written.
  QString carpeta = QFileInfo(camino).absolutePath();
  // Climbs one folder at a time and stops at the root, whose parent is itself. For /mnt/a/b/x.db
  // with only /mnt present, it tries /mnt/a/b, /mnt/a and settles on /mnt.
  while (!QFileInfo::exists(carpeta) && carpeta != QFileInfo(carpeta).absolutePath())
    carpeta = QFileInfo(carpeta).absolutePath();
  const QStorageInfo disco(carpeta);
  const QString raiz = QDir::toNativeSeparators(disco.isValid() ? disco.rootPath() : carpeta);
  return QStringLiteral("¡El disco %1 está lleno! Libere espacio en él y vuelva a intentarlo.").arg(raiz);
}

QString MensajeErrorEscritura(const QString& archivo, const QString& errorSqlite) {
  const QString nombre = QFileInfo(archivo).fileName();
  // SQLite keeps writing to a file deleted or moved while open, and calls the write read-only; a
  // connection that never opened says why it did not.
  if (errorSqlite.startsWith(QLatin1String("No se encuentra el archivo")))
    return QStringLiteral("¡No se pudo escribir en el archivo %1: no existe en %2!")
        .arg(nombre, QDir::toNativeSeparators(QFileInfo(archivo).absolutePath()));
  if (!archivo.isEmpty() && !QFileInfo::exists(archivo))
    return QStringLiteral("¡El archivo %1 ya no existe en %2: fue borrado o movido mientras estaba abierto!")
        .arg(nombre, QDir::toNativeSeparators(QFileInfo(archivo).absolutePath()));
  // SQLITE_READONLY_DBMOVED: another file now stands under the name of the one opened.
  if (errorSqlite.trimmed().endsWith(QLatin1String("(1032)"))) {
    const QFileInfo ahora(archivo);
    const QString motivo = MotivoNoEsArchivo(archivo);
    const QString queHay = !motivo.isEmpty()    ? motivo
                           : ahora.size() == 0 ? QStringLiteral("está vacío")
                                               : QStringLiteral("tiene %1 bytes").arg(ahora.size());
    return QStringLiteral("¡El archivo %1 fue reemplazado mientras estaba abierto: ahora %2! No se guardó nada en él.")
        .arg(nombre, queHay);
  }
  if (ErrorDiscoLleno(errorSqlite))
    return QStringLiteral("No se pudo escribir en el archivo %1. ").arg(nombre) + MensajeDiscoLleno(archivo);
  if (errorSqlite.contains(QLatin1String("readonly"), Qt::CaseInsensitive) ||
      errorSqlite.contains(QLatin1String("read-only"), Qt::CaseInsensitive) ||
      errorSqlite.trimmed().endsWith(QLatin1String("(8)")))
    return QStringLiteral("¡El archivo %1 es de solo lectura y no se puede modificar!").arg(nombre);
  if (ErrorBloqueo(errorSqlite)) return MensajeArchivoBloqueado();
  return QStringLiteral("¡No se pudo escribir en el archivo %1! (%2)").arg(nombre, CausaErrorSqlite(errorSqlite));
}

void AbrirBaseProyecto(const QString& archivo) { AbrirConexion(ConexionProyecto, archivo); }

}  // namespace cimbra
