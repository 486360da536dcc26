/*
 * Turns a font name and a size in points into a QFont sized in pixels at 96 per inch, and converts
 * such a font's size back to points.
 */
#include "controls/base/Fuentes.h"

#include <algorithm>
#include <cmath>

namespace cimbra {

QString FamiliaFuente(const QString& nombre) {
  const QString n = nombre.trimmed().toLower();
  if (n == QLatin1String("arial")) return QStringLiteral("Liberation Sans");
  if (n == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
  if (n == QLatin1String("courier new")) return QStringLiteral("Liberation Mono");
  if (n == QLatin1String("tahoma") || n == QLatin1String("verdana") || n == QLatin1String("ms sans serif"))
    return QStringLiteral("DejaVu Sans");
  return nombre.trimmed();
}

int PixelesFuente(double puntos) {
  // MulDiv rounds halves away from zero.
  return static_cast<int>(std::floor(puntos * 96.0 / 72.0 + 0.5));
}

QFont FuenteVyr(const QString& nombre, double puntos, bool negrita) {
  QFont f(FamiliaFuente(nombre));
  f.setPixelSize(std::max(1, PixelesFuente(puntos)));
  f.setBold(negrita);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

double PuntosFuente(const QFont& fuente) {
  // The whole-pixel rounding is not undone: 9.75 and 10 points both become 13 pixels, and 13
  // pixels read back as 9.75.
  if (fuente.pixelSize() > 0) return fuente.pixelSize() * 72.0 / 96.0;
  return fuente.pointSizeF();
}

}  // namespace cimbra
