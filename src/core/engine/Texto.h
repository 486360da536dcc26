#pragma once
#include <QString>

namespace cimbra {

// Trim as the original did: blanks only, not tabs or line feeds.
QString RecortarEspacios(const QString& s);

}  // namespace cimbra
