/*
 * Turns numbers into the text of a number cell and back, following the separators and decimals of
 * a FormatoNumero. EsNumeroParcial judges a text while it is typed and LeerNumero reads it once
 * complete. The upper and lower limits are not applied to values here; the caller does that.
 */
#include "platform/grid/FormatoCelda.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "core/engine/Redondeo.h"

namespace cimbra {

QString TextoNumero(double valor, const FormatoNumero& formato) {
  const int decimales = std::clamp(formato.decimales, 0, 15);
  QString patron = formato.milesVisibles ? QStringLiteral("#,##0") : QStringLiteral("0");
  if (decimales > 0) patron += QLatin1Char('.') + QString(decimales, QLatin1Char('0'));
  const QString texto = Formato(valor, patron);   // "." decimals, "," thousands
  if (formato.separadorDecimal == QLatin1Char('.') && formato.separadorMiles == QLatin1Char(','))
    return texto;
  QString cambiado;
  cambiado.reserve(texto.size());
  // Both marks are changed in one pass, so they can trade places: "1,234.50" becomes "1.234,50".
  // Two replacements in a row would mix them up.
  for (QChar c : texto) {
    if (c == QLatin1Char('.')) cambiado += formato.separadorDecimal;
    else if (c == QLatin1Char(',')) cambiado += formato.separadorMiles;
    else cambiado += c;
  }
  return cambiado;
}

std::optional<double> LeerNumero(const QString& texto, const FormatoNumero& formato) {
  QString limpio = texto.trimmed();
  if (limpio.isEmpty()) return std::nullopt;
  // Thousands marks go first. With "." for thousands and "," for decimals, "1.234,56" becomes
  // "1234,56" and then "1234.56"; a point still present after this step is not part of a number.
  if (formato.separadorMiles != formato.separadorDecimal && !formato.separadorMiles.isNull())
    limpio.remove(formato.separadorMiles);
  if (formato.separadorDecimal != QLatin1Char('.')) {
    if (limpio.contains(QLatin1Char('.'))) return std::nullopt;
    limpio.replace(formato.separadorDecimal, QLatin1Char('.'));
  }
  bool ok = false;
  const double valor = QLocale::c().toDouble(limpio, &ok);
  if (!ok || !std::isfinite(valor)) return std::nullopt;
  return valor;
}

bool EsNumeroParcial(const QString& texto, const FormatoNumero& formato) {
  int i = 0;
  const int n = static_cast<int>(texto.size());
  if (i < n && texto[i] == QLatin1Char('-')) {
    if (formato.minimo >= 0.0) return false;
    ++i;
  }
  bool separador = false;
  int decimales = 0;
  for (; i < n; ++i) {
    const QChar c = texto[i];
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      // With two decimals "1.23" passes and the 4 of "1.234" is refused.
      if (separador && ++decimales > formato.decimales) return false;
    } else if (c == formato.separadorDecimal && !separador && formato.decimales > 0) {
      separador = true;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace cimbra
