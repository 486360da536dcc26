#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cimbra::prueba {

// Creates an SQLite file at `ruta` and runs `sentencias` on it (no Conexion involved).
void CrearBase(const QString& ruta, const QStringList& sentencias);
QByteArray LeerBytes(const QString& ruta);
// Files of `carpeta` (hidden ones too).
QStringList Archivos(const QString& carpeta);

}  // namespace cimbra::prueba
