/*
 * Cleans and checks text before it is shown or stored as a name. The name check and the legible
 * form apply the same two tests, control category and XML validity, so a name is refused for
 * exactly the characters that would be blanked in a text read from a file. Positions are UTF-16
 * units, so a surrogate pair takes two.
 */
#include "core/engine/Texto.h"

namespace cimbra {

QString RecortarEspacios(const QString& s) {
  int a = 0, b = static_cast<int>(s.size());
  while (a < b && s.at(a) == QLatin1Char(' ')) ++a;
  while (b > a && s.at(b - 1) == QLatin1Char(' ')) --b;
  return s.mid(a, b - a);
}

bool CaracterXmlValido(const QString& s, qsizetype i) {
  const char16_t c = s.at(i).unicode();
  if (QChar::isHighSurrogate(c)) return i + 1 < s.size() && QChar::isLowSurrogate(s.at(i + 1).unicode());
  if (QChar::isLowSurrogate(c)) return i > 0 && QChar::isHighSurrogate(s.at(i - 1).unicode());
  if (c == 0x9 || c == 0xA || c == 0xD) return true;
  return c >= 0x20 && c != 0xFFFE && c != 0xFFFF;
}

QString RevisarNombre(const QString& nombre) {
  if (nombre.trimmed().isEmpty()) return QStringLiteral("¡Debe entrar un nombre!");
  for (qsizetype i = 0; i < nombre.size(); ++i) {
    // Tab and line feed pass the XML test, so the category test is what refuses them.
    if (nombre.at(i).category() == QChar::Other_Control || !CaracterXmlValido(nombre, i))
      return QStringLiteral("¡El nombre tiene caracteres que no son válidos (caracteres de control)!");
  }
  return {};
}

QString TextoLegible(const QString& s) {
  QString r;
  r.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s.at(i).isHighSurrogate() && CaracterXmlValido(s, i)) {
      r += s.at(i);
      // Takes the low half here, so the loop steps past the whole pair.
      r += s.at(++i);
      continue;
    }
    r += s.at(i).category() == QChar::Other_Control || !CaracterXmlValido(s, i) ? QChar(u' ') : s.at(i);
  }
  return r;
}

QString TextoVisible(const QString& s) {
  if (s.size() <= MaximoCaracteresVisibles) return s;
  qsizetype n = MaximoCaracteresVisibles;
  // A high half in the last place would lose its partner, so the cut falls to 3999.
  if (s.at(n - 1).isHighSurrogate()) --n;
  return s.left(n);
}

}  // namespace cimbra
