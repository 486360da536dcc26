#pragma once
// Start-up: the data folders under the data root and the shipped files copied into them.
#include <QString>
#include <QStringList>

namespace cimbra {

// A file counts as present when a regular file stands at the path (folders do not count).
bool ArchivoPresente(const QString& camino);

// Copies `origen` to `destino` through a temporary file beside `destino`, so that a half-written
// copy never takes the target's name. An existing target is replaced only when `reemplazar`.
// On failure the target is left as it was and `error` holds the reason.
bool CopiarArchivo(const QString& origen, const QString& destino, bool reemplazar, QString* error = nullptr);

// Copies when the target is missing; never overwrites. False only when a needed copy failed.
bool CopiarSiFalta(const QString& origen, const QString& destino, QString* error = nullptr);

// The start-up window's folder check: the root's parent, the root, Proyectos, BaseDatos (and the
// bar database copy), ReaccionesEdificios, ReportesExportados, Tapices, Trabajo, Temporales,
// then the wallpaper refresh check. Failing steps are recorded in `fallos` and the next step runs.
void CrearDirectoriosArranque(QStringList* fallos = nullptr);

// The main window's folder check: the root's parent, the root, BaseDatos, Proyectos,
// ReportesExportados, Tapices, Trabajo.
void CrearDirectoriosPrincipal(QStringList* fallos = nullptr);

// Deletes the data root's default wallpaper when its size differs from the shipped one by
// more than 10 bytes, so that the next copy puts the shipped picture back.
void VerificaTapizVyr();

// Copies the sample project, the sample reaction file and the default wallpaper when missing.
void CopiarMuestras(QStringList* fallos = nullptr);

// The start-up data step: folders, samples and the user name of the installation.
// The program never changes the user's locale: it works in the C locale throughout.
void DatosUsuario(QStringList* fallos = nullptr);

}  // namespace cimbra
