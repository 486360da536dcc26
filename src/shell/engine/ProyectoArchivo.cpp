/*
 * Creates, checks, reads and writes project files, which are SQLite databases copied from a
 * shipped template. ComprobarArchivoProyecto sorts a path into a state and MensajeArchivoProyecto
 * turns that state into the user's text. FijarProyecto then stores the path in the globals, from
 * which LeerDatosProyectoEnUso loads the general data into further globals. The Proyecto table is
 * meant to hold exactly one row: the reader refuses none or several, and the writer adds one only
 * to an empty table. Nothing here forces the check before the reading, so that order rests with
 * the caller.
 */
#include "shell/engine/ProyectoArchivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "core/engine/Caminos.h"
#include "core/engine/Diametros.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/Carpetas.h"

namespace cimbra {

QString PlantillaProyecto() { return RutaPrograma(QStringLiteral("Imagen/Cimbra.vyr")); }
QString CarpetaProyectos() { return RutaDatos(QStringLiteral("Proyectos")); }

QString TituloArchivo(const QString& camino) { return QFileInfo(camino).fileName(); }

// Built from the global title at the time of the call, so the window must ask again after
// FijarProyecto.
QString TituloVentanaPrincipal() {
  return QStringLiteral("Cimbra 2024   Proyecto:[") + TituloProyecto + QStringLiteral("]");
}

// Path and title are set together because the window title reads one and the data loading reads
// the other. The file itself is not opened: /obras/Nave.vyr just gives the title Nave.vyr.
void FijarProyecto(const QString& camino) {
  CaminoProyecto = camino;
  TituloProyecto = TituloArchivo(camino);
}

bool CrearArchivoProyecto(const QString& destino, QString* error) {
  // Tested apart from the copy so that the message names the template as the missing file.
  if (!ArchivoPresente(PlantillaProyecto())) {
    if (error)
      *error = QStringLiteral("Falta la plantilla de proyectos: ") + QDir::toNativeSeparators(PlantillaProyecto());
    return false;
  }
  return CopiarArchivo(PlantillaProyecto(), destino, true, error);
}

// An existing target is replaced without asking, so any confirmation has to come before this call.
bool CopiarArchivoProyecto(const QString& origen, const QString& destino, QString* error) {
  return CopiarArchivo(origen, destino, true, error);
}

bool EsArchivoJet(const QString& camino) {
  QFile archivo(camino);
  if (!archivo.open(QIODevice::ReadOnly)) return false;
  // Four lead bytes plus the fifteen letters of the signature make 19; a shorter file yields a
  // shorter text and matches neither name.
  const QByteArray cabeza = archivo.read(19);
  // The length is given explicitly because the literal holds zero bytes, which would otherwise end
  // it early.
  if (!cabeza.startsWith(QByteArray("\x00\x01\x00\x00", 4))) return false;
  const QByteArray firma = cabeza.mid(4);
  return firma == "Standard Jet DB" || firma == "Standard ACE DB";
}

namespace {
// SQLite follows symbolic links before it measures the path, so the file's own path is what counts.
qsizetype LargoCaminoSqlite(const QString& camino) {
  const QFileInfo info(camino);
  const QString propio = info.canonicalFilePath();
  // Measured in bytes, not characters: an accented letter takes two in UTF-8. The canonical path
  // is empty for a file that does not exist, hence the absolute one as substitute.
  return QFile::encodeName(propio.isEmpty() ? info.absoluteFilePath() : propio).size();
}
}  // namespace

// The first test that fails decides the state, so the order matters. The file system tests come
// before the database is opened, and the specific causes come before the general ones.
EstadoArchivoProyecto ComprobarArchivoProyecto(const QString& camino) {
  const QFileInfo info(camino);
  // An empty reason is taken to mean that nothing stands at the path.
  if (!info.isFile())
    return MotivoNoEsArchivo(camino).isEmpty() ? EstadoArchivoProyecto::NoExiste : EstadoArchivoProyecto::NoEsArchivo;
  // Comes before the write tests, so that a read-only Windows project is reported by its format,
  // which is the real obstacle.
  if (EsArchivoJet(camino)) return EstadoArchivoProyecto::FormatoWindows;
  // Must precede the opening, where an overlong path would only show up as NoEsBaseDatos.
  if (LargoCaminoSqlite(camino) > LargoMaximoCaminoSqlite) return EstadoArchivoProyecto::CaminoLargo;
  if (!MotivoNoEsArchivo(camino + QStringLiteral("-journal")).isEmpty()) return EstadoArchivoProyecto::DiarioAjeno;
  // The write bits count, not only access(): the administrator may write any file, but a file
  // marked read-only stays so for the program.
  const auto escritura = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
  if (!info.isReadable() || !info.isWritable() || !(info.permissions() & escritura))
    return EstadoArchivoProyecto::SoloLectura;
  // Every save writes a journal beside the file: a folder that cannot take one fails them all.
  const QFileInfo carpeta(info.absolutePath());
  if (!carpeta.isWritable() || !(carpeta.permissions() & escritura)) return EstadoArchivoProyecto::CarpetaSoloLectura;
  EstadoArchivoProyecto estado = EstadoArchivoProyecto::Bueno;
  // A fresh name for each check, because adding a Qt connection under a name already in use
  // replaces the existing one.
  const QString nombre = QStringLiteral("cimbra-comprobar-") + QUuid::createUuid().toString(QUuid::Id128);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(camino);
    // No waiting: a file that another connection holds for writing counts as locked at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    if (!db.open()) {
      estado = EstadoArchivoProyecto::NoEsBaseDatos;
    } else {
      QSqlQuery q(db);
      // SQLite reads the file's contents only at the first query, so a file of another kind can
      // pass open() and fail here.
      if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'Proyecto'"))) {
        const QString texto = q.lastError().nativeErrorCode();
        // 5 and 6 are SQLite's BUSY and LOCKED results; Qt hands the native code over as text,
        // hence the comparison with strings.
        estado = (texto == QLatin1String("5") || texto == QLatin1String("6")) ? EstadoArchivoProyecto::Bloqueado
                                                                             : EstadoArchivoProyecto::NoEsBaseDatos;
      } else if (!q.next() || q.value(0).toInt() == 0) {
        estado = EstadoArchivoProyecto::NoEsProyecto;
      } else {
        q.finish();
        // A write lock held elsewhere (an open transaction of another program) shows here.
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
          estado = EstadoArchivoProyecto::Bloqueado;
        } else {
          // The lock is taken only as a test and given back at once, with nothing written. Another
          // program may still lock the file afterwards.
          q.exec(QStringLiteral("ROLLBACK"));
        }
        q.finish();
        // Opens the file again through a connection of its own, so it has to wait until the
        // ROLLBACK has released the lock.
        if (estado == EstadoArchivoProyecto::Bueno && !TablaFaltanteProyecto(camino).isEmpty())
          estado = EstadoArchivoProyecto::FaltaTabla;
      }
      q.finish();
      db.close();
    }
  }
  // Must stay outside the block above: Qt warns that a connection is still in use if its database
  // object or query is alive when it is removed.
  QSqlDatabase::removeDatabase(nombre);
  return estado;
}

namespace {

// An empty list can mean a file that did not open, a failed query or a database without tables;
// callers cannot tell these apart.
QStringList TablasDe(const QString& camino) {
  QStringList tablas;
  Conexion c;
  AbrirConexion(c, camino);
  if (!c.abierta()) return tablas;
  QSqlQuery q(c.db());
  if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")))
    while (q.next()) tablas << q.value(0).toString();
  return tablas;
}

}  // namespace

// Returns the first missing table in name order, not all of them. An empty answer means that none
// is missing or that the template gave no list to compare with.
QString TablaFaltanteProyecto(const QString& camino) {
  const QStringList plantilla = TablasDe(PlantillaProyecto());
  if (plantilla.isEmpty()) return {};
  const QStringList tablas = TablasDe(camino);
  // SQLite ignores case in table names, so a template table Proyecto is matched by PROYECTO.
  for (const QString& t : plantilla)
    if (!tablas.contains(t, Qt::CaseInsensitive)) return t;
  return {};
}

// Covers each state that ComprobarArchivoProyecto returns, with an empty text for Bueno. Several
// cases look at the disk again for their details, so pass the same path and call it soon after the
// check.
QString MensajeArchivoProyecto(EstadoArchivoProyecto estado, const QString& camino) {
  const QString cabeza = QStringLiteral("PROYECTO: ") + TituloArchivo(camino) + QLatin1Char('\n');
  switch (estado) {
    case EstadoArchivoProyecto::Bueno:
      return {};
    case EstadoArchivoProyecto::NoExiste:
      return cabeza + QStringLiteral("¡El archivo no existe!\n") + QDir::toNativeSeparators(camino);
    case EstadoArchivoProyecto::NoEsArchivo:
      // The two-argument form of arg fills both places in one pass, so a "%2" inside a file name
      // is not taken for a placeholder.
      return cabeza + QStringLiteral("¡%1 no es un archivo: %2!\n").arg(QFileInfo(camino).fileName(), MotivoNoEsArchivo(camino)) +
             QDir::toNativeSeparators(camino);
    case EstadoArchivoProyecto::CaminoLargo:
      return cabeza + QStringLiteral("¡El camino del archivo es demasiado largo: tiene %1 bytes y la base de datos no abre "
                                     "caminos de más de %2! Mueva el proyecto a una carpeta de camino más corto.")
                          .arg(LargoCaminoSqlite(camino))
                          .arg(LargoMaximoCaminoSqlite);
    case EstadoArchivoProyecto::DiarioAjeno:
      return cabeza + QStringLiteral("¡Junto al archivo, %1 %2 y no el diario de la base de datos: el proyecto no se "
                                     "puede abrir mientras esté allí!\n")
                          .arg(QFileInfo(camino).fileName() + QStringLiteral("-journal"),
                               MotivoNoEsArchivo(camino + QStringLiteral("-journal"))) +
             QDir::toNativeSeparators(camino + QStringLiteral("-journal"));
    case EstadoArchivoProyecto::SoloLectura:
      return cabeza + QStringLiteral("¡El archivo es de solo lectura y no se puede modificar!");
    case EstadoArchivoProyecto::Bloqueado:
      return cabeza + QStringLiteral("¡El archivo está bloqueado por otro programa!");
    case EstadoArchivoProyecto::NoEsBaseDatos:
      return cabeza + QStringLiteral("¡El archivo no es una base de datos de Cimbra!");
    case EstadoArchivoProyecto::NoEsProyecto:
      return cabeza + QStringLiteral("¡El archivo no es un proyecto de Cimbra (le falta la tabla Proyecto)!");
    case EstadoArchivoProyecto::CarpetaSoloLectura:
      return cabeza + QStringLiteral("¡La carpeta del proyecto es de solo lectura: el proyecto no se puede salvar "
                                     "allí! Cópielo a una carpeta donde pueda escribir.\n") +
             QDir::toNativeSeparators(QFileInfo(camino).absolutePath());
    case EstadoArchivoProyecto::FaltaTabla:
      return cabeza + QStringLiteral("¡El archivo no tiene la tabla %1: no es un proyecto completo de Cimbra!")
                          .arg(TablaFaltanteProyecto(camino));
    case EstadoArchivoProyecto::FormatoWindows:
      return cabeza + QStringLiteral("¡El archivo es un proyecto de la versión para Windows (formato Jet)! "
                                     "Los proyectos de la versión para Windows deben convertirse primero al "
                                     "formato de esta versión.");
  }
  return {};
}

// An invalid date becomes empty text, which LeerFecha reads back as an invalid date, so a project
// without a date survives saving and loading.
QString TextoFecha(const QDate& fecha) {
  return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDate LeerFecha(const QString& texto) {
  const QString t = texto.trimmed();
  // Tried in order, with the day before the month in the first two: 5/3/2024 is 5 March, and
  // 2024-03-05 is left to the last. A text that fits none gives an invalid date, which
  // LeerFilaProyecto accepts.
  for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
    const QDate d = QDate::fromString(t, QString::fromLatin1(formato));
    if (d.isValid()) return d;
  }
  return {};
}

// Despite the name, a table that already has a row gets no second one: EscribirFilaProyecto
// overwrites the first row with the default values and this date.
bool AgregarFilaProyectoNueva(Conexion& conexion, const QDate& hoy, QString* error) {
  FilaProyecto fila;
  fila.Fecha = hoy;
  return EscribirFilaProyecto(conexion, fila, error);
}

// The caller's row is assigned only at the very end, so after a failure it still holds what it
// held before.
bool LeerFilaProyecto(Conexion& conexion, FilaProyecto* fila, QString* error) {
  Registros rs;
  AbrirRecordset(conexion, rs, QStringLiteral("Proyecto"));
  if (!rs.abierto()) return false;
  // Without its row the project has no bar set: said by table, as every reader says it.
  if (rs.cantidad() == 0) {
    if (error) *error = MensajeTablaVacia(conexion.archivo(), QStringLiteral("Proyecto"));
    return false;
  }
  // Two rows may name two bar sets: neither is taken.
  if (rs.cantidad() > 1) {
    if (error) *error = MensajeFilasDeMas(conexion.archivo(), QStringLiteral("Proyecto"));
    return false;
  }
  rs.moverPrimero();
  FilaProyecto f;
  f.Proyecto = rs.texto(QStringLiteral("Proyecto"));
  f.Calculista = rs.texto(QStringLiteral("Calculista"));
  f.Fecha = LeerFecha(rs.texto(QStringLiteral("Fecha")));
  f.Responsable = rs.texto(QStringLiteral("Responsable"));
  f.Recomendaciones = rs.texto(QStringLiteral("Recomendaciones"));
  // The bar option is one of two: anything else would name bars from a list that is not there.
  const auto opcion = rs.enteroEn(QStringLiteral("OpcionDiametro"), 0, 1);
  if (!opcion) {
    if (error) *error = MensajeValorFueraDeRango(conexion.archivo(), QStringLiteral("Proyecto"), QStringLiteral("OpcionDiametro"));
    return false;
  }
  // The range test above leaves only 0 or 1, so the narrowing cannot lose anything.
  f.OpcionDiametro = static_cast<int16_t>(*opcion);
  rs.cerrar();
  if (fila) *fila = f;
  return true;
}

// Works on the first row and adds one only when there is none, which keeps the table readable for
// LeerFilaProyecto.
bool EscribirFilaProyecto(Conexion& conexion, const FilaProyecto& fila, QString* error) {
  Registros rs;
  AbrirRecordset(conexion, rs, QStringLiteral("Proyecto"));
  // Shared way out for failures. The SQLite text arrives as an argument, so it is read before the
  // recordset is cancelled and closed.
  auto fallo = [&](const QString& sqlite) {
    if (error) *error = MensajeErrorEscritura(conexion.archivo(), sqlite);
    rs.cancelarActualizacion();
    rs.cerrar();
    return false;
  };
  // The connection's own error is preferred; the recordset's is used when the connection reports
  // none.
  if (!rs.abierto()) return fallo(conexion.ultimoError().isEmpty() ? rs.ultimoError() : conexion.ultimoError());
  if (rs.cantidad() == 0) {
    if (!rs.agregarNuevo()) return fallo(rs.ultimoError());
  } else {
    rs.moverPrimero();
  }
  // The chain stops at the first field that is refused, and actualizar is then skipped.
  const bool escrito = rs.fijar(QStringLiteral("Proyecto"), fila.Proyecto) &&
                       rs.fijar(QStringLiteral("Calculista"), fila.Calculista) &&
                       rs.fijar(QStringLiteral("Fecha"), TextoFecha(fila.Fecha)) &&
                       rs.fijar(QStringLiteral("Responsable"), fila.Responsable) &&
                       rs.fijar(QStringLiteral("Recomendaciones"), fila.Recomendaciones) &&
                       rs.fijar(QStringLiteral("OpcionDiametro"), int(fila.OpcionDiametro));
  if (!escrito || !rs.actualizar()) return fallo(rs.ultimoError());
  rs.cerrar();
  return true;
}

// On success each global field is replaced, and Descripcion is emptied because the row has no such
// field; otherwise the text of an earlier project would remain.
bool LeerDatosGeneralesProyecto(Conexion& conexion, QString* error) {
  FilaProyecto f;
  if (!LeerFilaProyecto(conexion, &f, error)) {
    // Nothing of the project read before may stand for this one.
    DatosGeneralesProyecto = DatosGeneralesProyectoT{};
    OpcionDiametroBarras = 0;
    return false;
  }
  DatosGeneralesProyecto.Proyecto = f.Proyecto;
  DatosGeneralesProyecto.Descripcion.clear();
  DatosGeneralesProyecto.Fecha = TextoFecha(f.Fecha);
  DatosGeneralesProyecto.Calculista = f.Calculista;
  DatosGeneralesProyecto.Responsable = f.Responsable;
  DatosGeneralesProyecto.Recomendaciones = f.Recomendaciones;
  DatosGeneralesProyecto.OpcionDiametro = uint8_t(f.OpcionDiametro);
  CargarDiametros();
  // The option is kept in two globals; both take the same row value here, so a change to one must
  // be made to the other.
  OpcionDiametroBarras = uint8_t(f.OpcionDiametro);
  return true;
}

bool LeerDatosProyectoEnUso() {
  Conexion conexion;
  // SQLite by default creates a missing file on opening, so only a path that already leads to a
  // file is opened.
  if (!CaminoProyecto.isEmpty() && QFileInfo(CaminoProyecto).isFile()) AbrirConexion(conexion, CaminoProyecto);
  // Called even when no connection was opened, because its failure path is what clears the data of
  // the earlier project.
  const bool leido = LeerDatosGeneralesProyecto(conexion);
  conexion.cerrar();
  return leido;
}

}  // namespace cimbra
