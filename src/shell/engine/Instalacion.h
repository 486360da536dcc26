#pragma once
// Settings of the installation: the user's or organisation's name, the maker's web page and
// support mail address. They live in "Cimbra.ini" beside the program, group [Instalacion]
// (keys Usuario, PaginaWeb, Correo); every value is empty when the file or the key is missing.
#include <QString>

namespace cimbra {

QString ArchivoInstalacion();   // <program>/Cimbra.ini
QString UsuarioInstalacion();
QString PaginaWebInstalacion();
QString CorreoInstalacion();

}  // namespace cimbra
