#pragma once
#include <QByteArray>
#include <QString>

namespace cimbra::prueba {

// The temporary data root of this test run (CIMBRA_DATA).
QString RaizDatos();
// A fresh, empty folder under the data root for one test.
QString CarpetaNueva(const QString& nombre);
// Path of a file of the repository (fixtures).
QString RutaFuente(const QString& relativa);
// The MD5 of a file's bytes (empty when it cannot be read): what opening and browsing leave.
QByteArray Md5Archivo(const QString& archivo);

}  // namespace cimbra::prueba
