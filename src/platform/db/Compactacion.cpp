/*
 * Rebuilds a SQLite database as a compact copy and puts that copy at the destination path in one
 * step. The path runs through a temporary file beside the destination: SQLite copies the source
 * into it, the copy is flushed to disk, reopened and checked, and then renamed over the
 * destination. Each SQLite step has its own short-lived connection, and the first step to fail
 * ends the run, describes itself in a Fallo and leaves the destination as it was. The public
 * function then removes the temporary file and passes the description on. A static selector can
 * force a failure at a chosen stage.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "platform/db/BaseDatos.h"
#include "platform/db/ConexionInterna.h"

namespace cimbra {

namespace {

// Returned by reference so that FallarCompactacionEn can assign to it. The chosen step stays in
// force for every later compaction until it is set again; Ninguno turns it off.
PasoCompactacion& PasoQueFalla() {
  static PasoCompactacion paso = PasoCompactacion::Ninguno;
  return paso;
}

struct Fallo {
  QString descripcion;
  int32_t numero = 0;
};

// Falls back to Qt's combined text when the database gives none, and to `numeroPorDefecto` when
// the native code is no integer, as with an empty code string.
Fallo FalloDe(const QSqlError& e, int32_t numeroPorDefecto) {
  bool ok = false;
  const int32_t nativo = e.nativeErrorCode().toInt(&ok);
  return {e.databaseText().isEmpty() ? e.text() : e.databaseText(), ok ? nativo : numeroPorDefecto};
}

Fallo FalloProvocado() { return {QStringLiteral("Fallo provocado para pruebas."), -1}; }

// One step on a private connection that lives only for the step.
template <typename Paso>
bool ConConexion(const QString& archivo, const QString& opciones, Fallo* fallo, Paso paso) {
  const QString nombre = interno::NombreNuevoConexion();
  QString error;
  if (!interno::AbrirSqlite(nombre, archivo, opciones, &error)) {
    *fallo = {error, ErrorOrigenInexistente};
    return false;
  }
  bool bien = false;
  {
    // The inner block ends the life of the query and its database handle before QuitarSqlite runs:
    // Qt wants no query alive on a connection that is being removed.
    QSqlQuery q(QSqlDatabase::database(nombre, false));
    bien = paso(q, fallo);
  }
  interno::QuitarSqlite(nombre);
  return bien;
}

bool Sincronizar(const QString& archivo) {
  QFile f(archivo);
  // ReadWrite keeps the content; the file is opened just to get a descriptor for fsync.
  if (!f.open(QIODevice::ReadWrite)) return false;
  return ::fsync(f.handle()) == 0;
}

bool Compactar(const QString& origen, const QString& destino, Fallo* fallo, const QString& temporal) {
  const QFileInfo infoOrigen(origen);
  if (!infoOrigen.isFile()) {
    *fallo = {QStringLiteral("No se encuentra el archivo '%1'.").arg(origen), ErrorOrigenInexistente};
    return false;
  }
  const QFileInfo infoDestino(destino);
  // Canonical paths see through links and "..". They are empty for a missing file, hence the test
  // for existence first.
  if (infoDestino.exists() && infoDestino.canonicalFilePath() == infoOrigen.canonicalFilePath()) {
    *fallo = {QStringLiteral("El archivo '%1' ya existe.").arg(destino), ErrorReemplazo};
    return false;
  }

  // The original is opened read-only: compaction never writes to it.
  const bool copiado = ConConexion(origen, QStringLiteral("QSQLITE_OPEN_READONLY"), fallo,
                                   [&](QSqlQuery& q, Fallo* f) {
                                     // The path is bound as a value, so quotes in it need no
                                     // escaping.
                                     if (!q.prepare(QStringLiteral("VACUUM INTO ?"))) {
                                       *f = FalloDe(q.lastError(), ErrorCopiaDanada);
                                       return false;
                                     }
                                     q.addBindValue(temporal);
                                     if (!q.exec()) {
                                       *f = FalloDe(q.lastError(), ErrorCopiaDanada);
                                       return false;
                                     }
                                     return true;
                                   });
  if (!copiado) return false;
  // The forced failure comes after the copy was written, so it also exercises the removal of the
  // temporary file.
  if (PasoQueFalla() == PasoCompactacion::Copia || !Sincronizar(temporal)) {
    *fallo = PasoQueFalla() == PasoCompactacion::Copia
                 ? FalloProvocado()
                 : Fallo{QStringLiteral("No se pudo escribir la copia '%1'.").arg(temporal), ErrorCopiaDanada};
    return false;
  }

  const bool sana = ConConexion(temporal, QStringLiteral("QSQLITE_OPEN_READONLY"), fallo,
                                [&](QSqlQuery& q, Fallo* f) {
                                  if (!q.exec(QStringLiteral("PRAGMA integrity_check"))) {
                                    *f = FalloDe(q.lastError(), ErrorCopiaDanada);
                                    return false;
                                  }
                                  // A sound database answers with the single row "ok"; otherwise
                                  // the rows describe the damage, so the first one decides.
                                  const bool ok = q.next() && q.value(0).toString() == QStringLiteral("ok");
                                  if (!ok) *f = {QStringLiteral("La copia compactada está dañada."), ErrorCopiaDanada};
                                  return ok;
                                });
  if (!sana) return false;
  if (PasoQueFalla() == PasoCompactacion::Verificacion) {
    *fallo = FalloProvocado();
    return false;
  }

  if (PasoQueFalla() == PasoCompactacion::Reemplazo) {
    *fallo = FalloProvocado();
    return false;
  }
  // rename(2) replaces the destination in one step: it is either the old file or the checked copy.
  if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(destino).constData()) != 0) {
    *fallo = {QStringLiteral("No se pudo reemplazar '%1': %2").arg(destino, QString::fromLocal8Bit(std::strerror(errno))),
              ErrorReemplazo};
    return false;
  }
  return true;
}

}  // namespace

bool CompactarBaseDatos(const QString& origen, const QString& destino, QString* descripcion, int32_t* numero) {
  const QFileInfo infoDestino(destino);
  // The same folder as the destination, because rename cannot cross file systems. "/datos/obra.db"
  // gives "/datos/.obra.db.", twelve hexadecimal digits and ".tmp".
  const QString temporal = infoDestino.absolutePath() + QStringLiteral("/.") + infoDestino.fileName() + QLatin1Char('.') +
                           QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".tmp");
  Fallo fallo;
  const bool bien = Compactar(origen, destino, &fallo, temporal);
  if (!bien) {
    // Needed on failure alone: after a success the rename has already taken the temporary name
    // away.
    QFile::remove(temporal);
    if (descripcion) *descripcion = fallo.descripcion;
    if (numero) *numero = fallo.numero;
  }
  return bien;
}

QString MensajeErrorCompactacion(const QString& descripcion, int32_t numero) {
  return descripcion + QLatin1Char('\n') + QStringLiteral(" Error: ") + QString::number(numero);
}

void FallarCompactacionEn(PasoCompactacion paso) { PasoQueFalla() = paso; }

}  // namespace cimbra
