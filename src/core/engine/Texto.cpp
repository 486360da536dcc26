#include "core/engine/Texto.h"

namespace cimbra {

QString RecortarEspacios(const QString& s) {
  int a = 0, b = static_cast<int>(s.size());
  while (a < b && s.at(a) == QLatin1Char(' ')) ++a;
  while (b > a && s.at(b - 1) == QLatin1Char(' ')) --b;
  return s.mid(a, b - a);
}

}  // namespace cimbra
