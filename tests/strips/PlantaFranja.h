// The columns' sizes in a rigid strip's plan, checked against the strip the drawing read.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/engine/Redondeo.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"

namespace cimbra::prueba {

// The columns' other size in a strip's plan (`sc` pixels a metre, the base `B` wide): asked for
// just right of each column, centred on the plan's centre line; where that place is taken (the last
// column's by the width dimension, whose line stands `cota` pixels right of the plan) the value
// stays in the plan beside its own column, never over it nor past the width dimension. A plan
// shallower than the value is long keeps it across its centre line and the plan's outline, moved at
// most its own length up its column's axis (where the size along the strip takes the lower part).
// Each column's size along the strip stays under its column, inside the plan's rows where they hold it.
// `aire`: the few pixels right of its face, enlarged with a zoomed drawing.
inline void AnchosJuntoASusColumnas(const Superficie& s, double sc, double cota, double aire = 5) {
  const DatosFranjaT& f = DatosFranja;
  std::vector<EtiquetaColocada> ay;
  for (const EtiquetaColocada& e : s.Etiquetas())
    if (e.angulo == 90 && e.texto == Formato(f.Columnas[1].AY, "0.00")) ay.push_back(e);
  ASSERT_EQ(ay.size(), 4u);
  std::sort(ay.begin(), ay.end(), [](const auto& a, const auto& b) { return a.pedido.x() < b.pedido.x(); });
  const int xCota = static_cast<int>(std::nearbyint(ay[3].pedido.x() + cota));
  for (size_t j = 1; j <= 4; ++j) {
    SCOPED_TRACE(testing::Message() << "column " << j);
    const EtiquetaColocada& e = ay[j - 1];
    const double ancho = f.Columnas[j].AX * sc, centro = e.pedido.y() - e.caja.height() / 2.0;
    const int h = e.caja.width();
    const double medioAlto = std::max(f.B * sc, double(e.caja.height())) / 2;
    EXPECT_GE(e.caja.top(), centro - std::max(f.B * sc / 2, double(e.caja.height())) - 1);
    EXPECT_LE(e.caja.bottom(), centro + medioAlto + 1);
    EXPECT_GE(e.caja.left(), e.pedido.x() - ancho - h - 5);
    // Right of its column it stands in the plan's rows a few pixels from its face, never past them.
    if (e.caja.left() >= e.pedido.x()) {
      EXPECT_LE(e.caja.left(), e.pedido.x() + aire) << "right of its own face";
    }
    EXPECT_LE(e.caja.right(), e.pedido.x() + h + aire);
    EXPECT_LT(e.caja.right(), xCota);
    EXPECT_TRUE(e.caja.right() < e.pedido.x() - ancho || e.caja.left() >= e.pedido.x()) << "not over the column";
    // The size along the strip: asked centred on the column, under its section.
    const double eje = e.pedido.x() - ancho / 2;
    const auto ax = std::find_if(s.Etiquetas().begin(), s.Etiquetas().end(), [&](const EtiquetaColocada& a) {
      return a.angulo == 0 && a.texto == Formato(f.Columnas[j].AX, "0.00") &&
             std::abs(a.pedido.x() + a.caja.width() / 2.0 - eje) <= 1.5 && a.pedido.y() > centro &&
             a.pedido.y() < centro + medioAlto;
    });
    ASSERT_NE(ax, s.Etiquetas().end()) << "its size along the strip";
    // At an end column of a plan that does not hold the value the length dimension's tick at the
    // base's end takes the value's place: it steps clear, still under its column.
    const bool tick = (j == 1 || j == 4) && ax->pedido.y() + ax->caja.height() >= centro + f.B * sc / 2;
    if (tick) {
      EXPECT_TRUE(ax->caja.left() <= eje + ancho / 2 && ax->caja.right() >= eje - ancho / 2)
          << "the size along the strip under its column";
    } else {
      EXPECT_LE(std::abs(ax->caja.center().x() - eje), 2) << "the size along the strip under its column";
    }
    EXPECT_GE(ax->caja.top(), ax->pedido.y()) << "not over the column";
    EXPECT_LE(ax->caja.top(), std::max(ax->pedido.y() + 1, int(centro + f.B * sc / 2) - ax->caja.height() + 2))
        << "inside the plan where it holds the value";
  }
}


}  // namespace cimbra::prueba
