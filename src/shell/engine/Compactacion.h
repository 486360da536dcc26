#pragma once
// Compact and repair of project files: each ticked file is compacted into a temporary copy in
// the Temporales folder and the checked copy then takes the file's place. A file is never lost:
// it is replaced only by a complete copy, and a failed step leaves it as it was.
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>
#include <functional>

namespace cimbra {

// "DBT_" + minute and second as two digits each + ".mdb".
QString NombreTemporalCompactacion(const QTime& hora);

// Deletes every file of the Temporales folder; failures are ignored.
void VaciarTemporales();

struct FalloCompactacion {
  QString archivo;        // the item's text (file name)
  bool enReemplazo = false;  // false: the compaction itself failed; true: putting the copy in place failed
  int32_t numero = 0;
  QString descripcion;
};

struct AvisosCompactacion {
  std::function<void(double progreso, const QString& archivo)> antesDeArchivo;  // progress value, item text
  std::function<void(const FalloCompactacion&)> fallo;
};

// Compacts the files `archivos` (names inside `carpeta`) in order and answers how many were done.
// Closes ConexionProyecto and empties the Temporales folder first.
int CompactarArchivos(const QString& carpeta, const QStringList& archivos, const AvisosCompactacion& avisos);

// Test hook: make putting the compacted copy in place fail.
void FallarReemplazoCompactacion(bool fallar);

}  // namespace cimbra
