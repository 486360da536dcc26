/*
 * Converts text to the case a box asks for: ConvertirCaso takes a whole string, the two filters
 * one key code as it is typed. No state is kept between calls. Case 3 is left to the whole string,
 * since a lone key does not tell whether it begins a word.
 */
#include "controls/textbox/CasoTexto.h"

namespace cimbra {

QString ConvertirCaso(const QString& texto, int autoCase) {
  switch (autoCase) {
    case 1: return texto.toUpper();
    case 2: return texto.toLower();
    case 3: {
      // Lowered first, so "RED-HOT PAN" ends as "Red-hot Pan"; a hyphen does not begin a new word.
      QString s = texto.toLower();
      bool inicio = true;
      for (QChar& c : s) {
        const char16_t u = c.unicode();
        // Word separators: blank, null, tab, line feed, vertical tab, form feed, carriage return.
        if (u == u' ' || u == 0 || (u >= 9 && u <= 13)) {
          inicio = true;
        } else {
          if (inicio) c = c.toUpper();
          inicio = false;
        }
      }
      return s;
    }
    default: return texto;
  }
}

int16_t FiltrarTecla(int16_t k, int autoCase) {
  if (k == 9 || k == 13 || k == 27) return 0;
  if (autoCase <= 0) return k;
  if (autoCase == 1) {
    if (k >= 97 && k <= 122) return int16_t(k - 32);
    // These accented codes also lie 32 above their capitals: 241 (ñ) gives 209 (Ñ).
    if (k == 225 || k == 233 || k == 237 || k == 243 || k == 250 || k == 241) return int16_t(k - 32);
  } else if (autoCase == 2) {
    if (k >= 65 && k <= 90) return int16_t(k + 32);
  }
  return k;
}

int16_t FiltrarTeclaMultilinea(int16_t k, int autoCase) {
  if (k == 27) return 0;
  if (autoCase == 1 && k >= 97 && k <= 122) return int16_t(k - 32);
  if (autoCase == 2 && k >= 65 && k <= 90) return int16_t(k + 32);
  return k;
}

}  // namespace cimbra
