/*
 * Compacts project files one after another: each goes into a temporary file named after the clock,
 * which is then copied over the original. A failure is handed to the caller's callback, if set,
 * and the loop goes on, so the count returned covers only files whose copy was put in place.
 */
#include "shell/engine/Compactacion.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>

#include "core/engine/Caminos.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/Carpetas.h"

namespace cimbra {

namespace {
bool& falloReemplazo() {
  static bool fallar = false;
  return fallar;
}
}  // namespace

void FallarReemplazoCompactacion(bool fallar) { falloReemplazo() = fallar; }

// Minute 7, second 5 gives DBT_0705.mdb; the hour is left out, so names come round again.
QString NombreTemporalCompactacion(const QTime& hora) {
  return QStringLiteral("DBT_%1%2.mdb")
      .arg(hora.minute(), 2, 10, QLatin1Char('0'))
      .arg(hora.second(), 2, 10, QLatin1Char('0'));
}

void VaciarTemporales() {
  QDir carpeta(CaminoTemporales());
  for (const QString& f : carpeta.entryList(QDir::Files | QDir::Hidden | QDir::System)) carpeta.remove(f);
}

int CompactarArchivos(const QString& carpeta, const QStringList& archivos, const AvisosCompactacion& avisos) {
  ConexionProyecto.cerrar();
  VaciarTemporales();
  if (archivos.isEmpty()) return 0;
  const double paso = 100.0 / double(archivos.size());
  // Starts one step in: four files report 25, 50, 75 and 100, each before its file is compacted.
  double progreso = paso;
  int hechos = 0;
  QString temporalAnterior;
  for (const QString& nombre : archivos) {
    if (avisos.antesDeArchivo) avisos.antesDeArchivo(progreso, nombre);
    progreso += paso;
    // Two quick files can fall in the same second and share a name; removing the earlier temporary
    // first frees it.
    if (!temporalAnterior.isEmpty() && QFile::exists(temporalAnterior)) QFile::remove(temporalAnterior);
    const QString origen = carpeta + QLatin1Char('/') + nombre;
    const QString destino = CaminoTemporales() + QLatin1Char('/') + NombreTemporalCompactacion(QTime::currentTime());
    // Noted before compacting, so that what a failed attempt leaves behind is removed on the next
    // round too.
    temporalAnterior = destino;

    FalloCompactacion f;
    f.archivo = nombre;
    if (!CompactarBaseDatos(origen, destino, &f.descripcion, &f.numero)) {
      if (avisos.fallo) avisos.fallo(f);
      continue;
    }
    // The compacted copy replaces the file through a temporary name beside it; until that
    // rename the original stays whole.
    QString error;
    bool puesto = false;
    if (falloReemplazo()) {
      error = QStringLiteral("No se pudo copiar el archivo compactado.");
    } else {
      puesto = CopiarArchivo(destino, origen, true, &error);
    }
    if (!puesto) {
      f.enReemplazo = true;
      f.numero = int32_t(QFileDevice::CopyError);
      f.descripcion = error;
      if (avisos.fallo) avisos.fallo(f);
      continue;
    }
    ++hechos;
  }
  return hechos;
}

}  // namespace cimbra
