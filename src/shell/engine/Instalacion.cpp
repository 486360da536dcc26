/*
 * Reads the installation's texts from its ini file, afresh at each call, and falls back to the
 * account running the program when no user name is set there.
 */
#include "shell/engine/Instalacion.h"

#include <QSettings>
#include <pwd.h>
#include <unistd.h>

#include "core/engine/Caminos.h"

namespace cimbra {

namespace {
QString Leer(const char* clave) {
  QSettings ini(ArchivoInstalacion(), QSettings::IniFormat);
  // Trimming makes a value of blanks count as missing, which is what triggers the fallback in
  // UsuarioInstalacion.
  return ini.value(QStringLiteral("Instalacion/") + QString::fromLatin1(clave)).toString().trimmed();
}
}  // namespace

QString ArchivoInstalacion() { return RutaPrograma(QStringLiteral("Cimbra.ini")); }

QString UsuarioInstalacion() {
  const QString usuario = Leer("Usuario");
  return usuario.isEmpty() ? UsuarioSistema() : usuario;
}

QString PaginaWebInstalacion() { return Leer("PaginaWeb"); }
QString CorreoInstalacion() { return Leer("Correo"); }

QString NombreDeCuenta(const char* gecos, const char* login) {
  // The comment field holds "full name,room,work phone,home phone,other".
  const QString completo = gecos ? QString::fromUtf8(gecos).section(QLatin1Char(','), 0, 0).trimmed() : QString();
  // "Obras Norte,3,," gives "Obras Norte"; ",3,," has an empty first part and gives the login
  // name.
  if (!completo.isEmpty()) return completo;
  return login ? QString::fromUtf8(login).trimmed() : QString();
}

QString UsuarioSistema() {
  const passwd* cuenta = ::getpwuid(::getuid());
  if (cuenta) return NombreDeCuenta(cuenta->pw_gecos, cuenta->pw_name);
  // Used only when the user database has no entry for this user id.
  return qEnvironmentVariable("USER").trimmed();
}

}  // namespace cimbra
