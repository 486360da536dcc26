// The axis circles of a rigid strip's views, checked against the strip the drawing read.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/Estado.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"

namespace cimbra::prueba {

// The pixel columns of the strip's axes (1..n) on the picture: where the analysis put them (its
// spans and end columns), at the scale the drawing wrote, about the picture's middle (no pan).
inline std::vector<double> ColumnasDeEjes(const Superficie& s) {
  const DatosFranjaT& f = DatosFranja;
  const size_t n = static_cast<size_t>(f.NT) + 1;
  const double sc = EscalaDibujo.FactorTexto / EscalaDibujo.EscalaBase;
  double Lt = f.Columnas[1].AX / 2 + f.Columnas[n].AX / 2;
  for (size_t i = 1; i < n; ++i) Lt += f.LT[i];
  std::vector<double> x(n + 1, 0.0);
  double a = f.Columnas[1].AX / 2;
  for (size_t i = 1; i <= n; ++i) {
    x[i] = s.ScaleWidth() / 2.0 - (Lt / 2 - a) * sc;
    if (i < n) a += f.LT[i];
  }
  return x;
}

// The farthest and the nearest point of a box from (cx, cy), pixels.
inline std::pair<double, double> DistanciasCaja(const QRect& c, double cx, double cy) {
  const double dx = std::max(std::abs(c.left() - cx), std::abs(c.right() + 1 - cx));
  const double dy = std::max(std::abs(c.top() - cy), std::abs(c.bottom() + 1 - cy));
  const double nx = std::max({0.0, c.left() - cx, cx - (c.right() + 1)});
  const double ny = std::max({0.0, c.top() - cy, cy - (c.bottom() + 1)});
  return {std::hypot(dx, dy), std::hypot(nx, ny)};
}

// The axis names of a view (a rigid strip's circles: radius half the name's height and 10 units,
// about each axis on the row its name was asked for, centred in it). With `centrados` every name
// stands in its own circle, centred on its axis, and outside every other circle; otherwise (circles
// that run over each other) no name stands in the middle of another's circle, the square inside it.
// Either way no column is read as another's.
inline void NombresEnSusCirculos(const Superficie& s, const std::string& donde, bool centrados = true) {
  const DatosFranjaT& f = DatosFranja;
  const std::vector<double> x = ColumnasDeEjes(s);
  const size_t n = static_cast<size_t>(f.NT) + 1;
  std::vector<const EtiquetaColocada*> nombres(n + 1, nullptr);
  for (size_t i = 1; i <= n; ++i) {
    if (!f.Columnas[i].Opcion) continue;
    for (const EtiquetaColocada& e : s.Etiquetas())
      if (e.texto == f.Eje[i] && !nombres[i]) nombres[i] = &e;
    ASSERT_NE(nombres[i], nullptr) << donde << ": axis " << i;
  }
  for (size_t i = 1; i <= n; ++i) {
    if (!nombres[i]) continue;
    const EtiquetaColocada& e = *nombres[i];
    const double yc = e.pedido.y() + e.caja.height() / 2.0;
    const double radio = e.caja.height() / 2.0 + 10 * EscalaDibujo.FactorSimbolo;
    if (centrados) {
      EXPECT_LE(DistanciasCaja(e.caja, x[i], yc).first, radio + 1)
          << donde << ": \"" << e.texto.toStdString() << "\" at " << e.caja.x() << ", " << e.caja.y()
          << ", its axis at x = " << x[i];
    }
    for (size_t j = 1; j <= n; ++j) {
      if (j == i || !nombres[j]) continue;
      const double medio = radio / std::sqrt(2.0);
      const bool dentro = centrados ? DistanciasCaja(e.caja, x[j], yc).second <= radio
                                    : e.caja.intersects(QRectF(x[j] - medio, yc - medio, 2 * medio, 2 * medio).toRect());
      EXPECT_FALSE(dentro) << donde << ": \"" << e.texto.toStdString() << "\" at " << e.caja.x() << ", " << e.caja.y()
                           << " inside the circle of axis " << j << " at x = " << x[j];
    }
  }
}

// Where the circles run over each other, each axis name still reads as its own axis's: nearer its
// axis than any other, centred on it within `holgura` pixels, and no further from its circle's row
// than two letters past the circle (no name carried off across the drawing).
inline void NombresSobreSusEjes(const Superficie& s, const std::string& donde, double holgura = 2) {
  const DatosFranjaT& f = DatosFranja;
  const std::vector<double> x = ColumnasDeEjes(s);
  const size_t n = static_cast<size_t>(f.NT) + 1;
  for (size_t i = 1; i <= n; ++i) {
    if (!f.Columnas[i].Opcion) continue;
    const auto e = std::find_if(s.Etiquetas().begin(), s.Etiquetas().end(),
                                [&](const EtiquetaColocada& l) { return l.texto == f.Eje[i]; });
    ASSERT_NE(e, s.Etiquetas().end()) << donde << ": axis " << i;
    const std::string nombre = "\"" + e->texto.toStdString() + "\" at " + std::to_string(e->caja.x()) + ", " +
                               std::to_string(e->caja.y());
    const double centro = e->caja.x() + e->caja.width() / 2.0;
    size_t otro = 0;  // the nearest other axis
    for (size_t j = 1; j <= n; ++j)
      if (j != i && f.Columnas[j].Opcion && (otro == 0 || std::abs(centro - x[j]) < std::abs(centro - x[otro]))) otro = j;
    if (otro > 0) {
      EXPECT_LT(std::abs(centro - x[i]), std::abs(centro - x[otro]))
          << donde << ": " << nombre << " nearer axis " << otro << " at x = " << x[otro] << " than its own at x = " << x[i];
    }
    EXPECT_NEAR(centro, x[i], holgura) << donde << ": " << nombre << ", its axis at x = " << x[i];
    const double yc = e->pedido.y() + e->caja.height() / 2.0;
    const double radio = e->caja.height() / 2.0 + 10 * EscalaDibujo.FactorSimbolo;
    EXPECT_LE(std::abs(e->caja.y() + e->caja.height() / 2.0 - yc), radio + 2 * e->caja.height())
        << donde << ": " << nombre << ", its circle's row at y = " << yc;
  }
}

}  // namespace cimbra::prueba
