#pragma once
// Settings of the installation: the user's or organisation's name, the maker's web page and
// support mail address. They live in "Cimbra.ini" beside the program, group [Instalacion]
// (keys Usuario, PaginaWeb, Correo); every value is empty when the file or the key is missing.
#include <QString>

namespace cimbra {

QString ArchivoInstalacion();   // <program>/Cimbra.ini
// The name shown as the program's user: the installation's Usuario, else the account's.
QString UsuarioInstalacion();
QString PaginaWebInstalacion();
QString CorreoInstalacion();

// The account's full name as a desktop shows it: the first comma-separated part of the
// account's comment field (GECOS), else the login name; empty only when both are empty.
QString NombreDeCuenta(const char* gecos, const char* login);
// NombreDeCuenta of the account running the program.
QString UsuarioSistema();

}  // namespace cimbra
