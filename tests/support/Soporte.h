#pragma once
#include <QString>

namespace cimbra::prueba {

// The temporary data root of this test run (CIMBRA_DATA).
QString RaizDatos();
// A fresh, empty folder under the data root for one test.
QString CarpetaNueva(const QString& nombre);
// Path of a file of the repository (fixtures).
QString RutaFuente(const QString& relativa);

}  // namespace cimbra::prueba
