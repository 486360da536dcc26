#include "shell/engine/Instalacion.h"

#include <QSettings>

#include "core/engine/Caminos.h"

namespace cimbra {

namespace {
QString Leer(const char* clave) {
  QSettings ini(ArchivoInstalacion(), QSettings::IniFormat);
  return ini.value(QStringLiteral("Instalacion/") + QString::fromLatin1(clave)).toString().trimmed();
}
}  // namespace

QString ArchivoInstalacion() { return RutaPrograma(QStringLiteral("Cimbra.ini")); }
QString UsuarioInstalacion() { return Leer("Usuario"); }
QString PaginaWebInstalacion() { return Leer("PaginaWeb"); }
QString CorreoInstalacion() { return Leer("Correo"); }

}  // namespace cimbra
