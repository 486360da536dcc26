/*
 * Builds the data folder tree and fills it with the files shipped in the program folder.
 * DatosUsuario runs the start-up sequence: folders first, then the wallpaper check, then the
 * samples, since the copies need their folders. Copies go through CopiarArchivo, which leaves the
 * destination untouched until the new contents are complete. Folder and copy failures are gathered
 * as messages in an optional list, and the remaining steps still run.
 */
#include "shell/engine/Carpetas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/ArchivoTapiz.h"
#include "shell/engine/Instalacion.h"

namespace cimbra {

namespace {

// mkdir makes a single level, so callers must create parents first. The second isDir accepts a
// folder that something else created in the meantime.
void CrearCarpeta(const QString& carpeta, QStringList* fallos) {
  if (QFileInfo(carpeta).isDir()) return;
  if (!QDir().mkdir(carpeta) && !QFileInfo(carpeta).isDir() && fallos)
    fallos->append(QStringLiteral("No se pudo crear la carpeta: ") + QDir::toNativeSeparators(carpeta));
}

void Copiar(const QString& origenRelativo, const QString& destino, QStringList* fallos) {
  QString error;
  if (!CopiarSiFalta(RutaPrograma(origenRelativo), destino, &error) && fallos)
    fallos->append(error);
}

}  // namespace

bool ArchivoPresente(const QString& camino) {
  if (camino.isEmpty()) return false;
  return QFileInfo(camino).isFile();
}

// The source is copied into a temporary file that takes the destination's name at commit, so a
// failure midway leaves an existing destination as it was. `error` may be null.
bool CopiarArchivo(const QString& origen, const QString& destino, bool reemplazar, QString* error) {
  auto fallo = [&](const QString& motivo) {
    if (error) *error = motivo;
    return false;
  };
  if (!reemplazar && QFileInfo::exists(destino))
    return fallo(QStringLiteral("Ya existe el archivo: ") + QDir::toNativeSeparators(destino));
  QFile entrada(origen);
  if (!ArchivoPresente(origen) || !entrada.open(QIODevice::ReadOnly))
    return fallo(QStringLiteral("No se puede leer el archivo: ") + QDir::toNativeSeparators(origen));
  QSaveFile salida(destino);
  // Without this, a folder that refuses the temporary file could lead to writing straight over the
  // destination.
  salida.setDirectWriteFallback(false);
  const qint64 tamano = entrada.size();
  // The device's text is read before the write is cancelled, which replaces it; a write that fails
  // with less room left than the rest of the copy (or almost none) met a full disk and names it.
  auto falloEscritura = [&](qint64 escritos, int errorSistema) {
    // Asked for the folder, because the destination itself may not exist yet.
    const QStorageInfo disco(QFileInfo(destino).absolutePath());
    // With 10000000 bytes to copy and 9990000 written, the rest is 10000, so the 65536 floor
    // decides: less free space than that counts as full.
    const bool lleno = DiscoLlenoSimulado() || DiscoSinEspacio(destino, errorSistema) ||
                       (disco.isValid() && disco.bytesAvailable() >= 0 && disco.bytesAvailable() < std::max<qint64>(tamano - escritos, 65536));
    const QString causa = lleno ? MensajeDiscoLleno(destino) : salida.errorString();
    salida.cancelWriting();
    return fallo(QStringLiteral("No se puede escribir el archivo: ") + QDir::toNativeSeparators(destino) +
                 QStringLiteral("\n") + causa);
  };
  if (!salida.open(QIODevice::WriteOnly))
    return fallo(QStringLiteral("No se puede escribir el archivo: ") + QDir::toNativeSeparators(destino) +
                 QStringLiteral("\n") + salida.errorString());
  qint64 escritos = 0;
  while (!entrada.atEnd()) {
    // Blocks of 1 MiB keep memory use independent of the file's size.
    const QByteArray bloque = entrada.read(1 << 20);
    if (bloque.isEmpty() && entrada.error() != QFileDevice::NoError) {
      salida.cancelWriting();
      return fallo(QStringLiteral("No se puede leer el archivo: ") + QDir::toNativeSeparators(origen));
    }
    // Cleared so that an older error code is not taken for this write's.
    errno = 0;
    if (DiscoLlenoSimulado() || salida.write(bloque) != bloque.size()) return falloEscritura(escritos, errno);
    escritos += bloque.size();
  }
  errno = 0;
  // Buffered bytes may fail only here, so these errors take the same path as a failed write.
  if (!salida.flush() || !salida.commit()) return falloEscritura(escritos, errno);
  return true;
}

// An existing file counts as success whatever its contents, so the user's changes survive. A
// folder of that name does not, and CopiarArchivo then reports that the name exists.
bool CopiarSiFalta(const QString& origen, const QString& destino, QString* error) {
  if (ArchivoPresente(destino)) return true;
  return CopiarArchivo(origen, destino, false, error);
}

// Goes from the root's parent downwards, as CrearCarpeta needs. The wallpaper check comes last and
// may delete the copy, which CopiarMuestras then restores.
void CrearDirectoriosArranque(QStringList* fallos) {
  const QString raiz = CaminoDatos();
  CrearCarpeta(QFileInfo(raiz).absolutePath(), fallos);
  CrearCarpeta(raiz, fallos);
  CrearCarpeta(RutaDatos(QStringLiteral("Proyectos")), fallos);
  CrearCarpeta(CaminoBaseDatos(), fallos);
  Copiar(QStringLiteral("Imagen/DiametroVyr.cbl"), CaminoBaseDatos() + QStringLiteral("/DiametroVyr.cbl"), fallos);
  for (const char* c : {"ReaccionesEdificios", "ReportesExportados", "Tapices", "Trabajo", "Temporales"})
    CrearCarpeta(RutaDatos(QString::fromLatin1(c)), fallos);
  VerificaTapizVyr();
}

// Creates folders only: no file is copied and the wallpaper is not checked.
void CrearDirectoriosPrincipal(QStringList* fallos) {
  const QString raiz = CaminoDatos();
  CrearCarpeta(QFileInfo(raiz).absolutePath(), fallos);
  CrearCarpeta(raiz, fallos);
  for (const char* c : {"BaseDatos", "Proyectos", "ReportesExportados", "Tapices", "Trabajo"})
    CrearCarpeta(RutaDatos(QString::fromLatin1(c)), fallos);
}

void VerificaTapizVyr() {
  const QString copia = TapizPorDefecto();
  if (!ArchivoPresente(copia)) return;
  const qint64 l = QFileInfo(copia).size();
  const QFileInfo enviado(TapizPrograma());
  // With no shipped picture to replace it, the present copy is kept.
  if (!enviado.isFile()) return;
  const qint64 s = enviado.size();
  // Sizes in bytes: for a shipped picture of 50000, copies of 49990 to 50010 stay and others are
  // removed, so that the next copy-if-missing brings the shipped one.
  if (l >= s - 10 && l <= s + 10) return;
  QFile::remove(copia);
}

// The samples change extension on the way, .vyr to .kib or .rcf. A deleted sample returns at the
// next call; an edited one is kept.
void CopiarMuestras(QStringList* fallos) {
  Copiar(QStringLiteral("Imagen/Ejemplo Demostrativo.vyr"),
         RutaDatos(QStringLiteral("Proyectos/Ejemplo Demostrativo.kib")), fallos);
  Copiar(QStringLiteral("Imagen/EjemploTarn24.vyr"),
         RutaDatos(QStringLiteral("ReaccionesEdificios/EjemploTarn24.rcf")), fallos);
  Copiar(QStringLiteral("Imagen/TapizVyr.jpg"), TapizPorDefecto(), fallos);
}

// The user is set even when folders or copies failed; the caller learns of those from `fallos`
// alone.
void DatosUsuario(QStringList* fallos) {
  CrearDirectoriosArranque(fallos);
  CopiarMuestras(fallos);
  UsuarioPrograma = UsuarioInstalacion();
}

}  // namespace cimbra
