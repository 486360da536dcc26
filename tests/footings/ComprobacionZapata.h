#pragma once
// Independent checks of a designed isolated or edge footing: the adopted depth against the depths
// its punching, shear and anchorage formulas need (solved here again, unrounded), the bar texts
// against the steel per metre, and the plan against the soil's minimum. Each returns an empty
// text when the check holds, else what fails.
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/engine/Diametros.h"
#include "core/engine/Unidades.h"
#include "footings/engine/GeneralDirectas.h"

namespace cimbra::prueba {

// The refusals of a flexure that a footing's depth or the bar sizes cannot take, in direction X or Y.
inline QString MotivoSeccion(char direccion) {
  return QStringLiteral("¡La altura de la zapata no resiste el momento en la dirección %1! "
                        "Revise las cargas, las dimensiones y Qadm.")
      .arg(QLatin1Char(direccion));
}
inline QString MotivoBarras(char direccion) {
  return QStringLiteral("¡Ningún diámetro de barra da una separación de 8 a 30 cm en la dirección %1! "
                        "Revise las cargas, las dimensiones y Qadm.")
      .arg(QLatin1Char(direccion));
}

// Punching ratio Vu / (0.85 vc b0 d) of a centred footing at effective depth d, the design's
// pressure over the area `ae` (the plan when the resultant is in the central third).
inline double RazonPunzonado(const DatosZapataT& z, int32_t fc, double ae, double d) {
  const double vc = 10.0 * 1.06 * std::sqrt(static_cast<double>(fc));
  const double vu = z.QuDiseno * (ae - (z.AX + d) * (z.AY + d));
  return vu / (0.85 * vc * (2.0 * (z.AX + d) + 2.0 * (z.AY + d)) * d);
}

// One-way shear ratio at d from the pedestal faces, the larger of both directions.
inline double RazonCorte(const DatosZapataT& z, int32_t fc, double d) {
  const double vs = 10.0 * 0.53 * std::sqrt(static_cast<double>(fc));
  const double cx = (z.BX - z.AX) / 2.0, cy = (z.BY - z.AY) / 2.0;
  return std::max(z.QuDiseno * (cx - d) / (0.85 * vs * d), z.QuDiseno * (cy - d) / (0.85 * vs * d));
}

// The adopted depth of a centred footing designed inside its central third (or without moments)
// satisfies its own punching and shear checks, the 0.23 m floor and the anchorage depth `da`.
inline std::string RevisarPeralteZapata(const DatosZapataT& z, const DatosGeneralesDisenoT& g, double da = 0.0) {
  const double ae = z.BX * z.BY;
  const double tolerancia = 1e-9;
  if (z.D < 0.23 - tolerancia) return "D " + std::to_string(z.D) + " below 0.23";
  if (z.D < da - tolerancia) return "D " + std::to_string(z.D) + " below the anchorage " + std::to_string(da);
  const double p = RazonPunzonado(z, g.FC, ae, z.D);
  if (p > 1.0 + 1e-9) return "punching ratio " + std::to_string(p) + " at D " + std::to_string(z.D);
  const double c = RazonCorte(z, g.FC, z.D);
  if (c > 1.0 + 1e-9) return "shear ratio " + std::to_string(c) + " at D " + std::to_string(z.D);
  return {};
}

// A per-metre text "<bar> @ .ss x L m" and its total "n <bar> x L m" for `as` cm²/m across `ancho`
// m: the spacing gives at least `as`, the count at least as·ancho, and the count's bars laid across
// the width lie no wider apart than the text says.
inline std::string RevisarTextosBarras(int i, double as, double ancho, const TextoBarras& t) {
  if (t.TextoPorMetro.isEmpty()) return t.TextoTotal.isEmpty() ? std::string() : "a total without spacing";
  const auto m = QRegularExpression(QStringLiteral(" @ \\.(\\d+) x ")).match(t.TextoPorMetro);
  if (!m.hasMatch()) return "no spacing in " + t.TextoPorMetro.toStdString();
  const double s = m.captured(1).toDouble();
  const double a = AreaBarraZapata[static_cast<size_t>(i)];
  const std::string caso = t.TextoPorMetro.toStdString() + " / " + t.TextoTotal.toStdString();
  if (s < 8 || s > 30) return "spacing outside 8..30 cm: " + caso;
  if (100.0 * a / s < as * (1.0 - 1e-9)) return "the spacing gives " + std::to_string(100.0 * a / s) + " < " + std::to_string(as) + ": " + caso;
  const int n = t.TextoTotal.section(QLatin1Char(' '), 0, 0).toInt();
  if (n < 2) return "no count in " + caso;
  if (n * a < as * ancho * (1.0 - 1e-9)) return "the count gives " + std::to_string(n * a) + " < " + std::to_string(as * ancho) + ": " + caso;
  if (100.0 * ancho / (n - 1) > s * (1.0 + 1e-9)) return "the count lies " + std::to_string(100.0 * ancho / (n - 1)) + " cm apart: " + caso;
  // Not more bars than one spacing's worth: the text and the count describe the same bars.
  if (100.0 * ancho / (n - 2) <= s) return "one bar more than the spacing needs: " + caso;
  return {};
}

// Every size the design accepted, in both directions, plus: a size left out may not have fitted.
inline std::string RevisarArmaduras(const ArmadurasZapata& arm, double asX, double asY, double bx, double by) {
  for (int i = 1; i <= 6; ++i) {
    const size_t k = static_cast<size_t>(i);
    std::string f = RevisarTextosBarras(i, asX, by, arm.TextosBarrasX[k]);
    if (f.empty()) f = RevisarTextosBarras(i, asY, bx, arm.TextosBarrasY[k]);
    if (!f.empty()) return "size " + std::to_string(i) + ": " + f;
  }
  return {};
}

}  // namespace cimbra::prueba
