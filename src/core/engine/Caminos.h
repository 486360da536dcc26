#pragma once
#include <QString>

namespace cimbra {

// Folders of the program. The data root is CIMBRA_DATA when set, else
// "~/Vyrtek/Cimbra 2024"; the program folder is the executable's folder.
QString CaminoPrograma();
void FijarCaminoPrograma(const QString& carpeta);
QString CaminoDatos();
QString CaminoBaseDatos();   // <data root>/BaseDatos
QString CaminoTemporales();  // <data root>/Temporales
QString CaminoTrabajo();     // <data root>/Trabajo

// "\Trabajo\Temporal.mdb" of the original becomes Trabajo/Temporal.mdb under the root.
QString RutaDatos(const QString& relativa);
QString RutaPrograma(const QString& relativa);

inline const QString VersionPrograma = QStringLiteral("2024");

}  // namespace cimbra
