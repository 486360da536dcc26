#include <gtest/gtest.h>

#include "controls/line/VyrLine.h"

namespace cimbra {
namespace {

QColor Pixel(const VyrLine& l, int x, int y) { return l.Superficie().pixelColor(x, y); }

TEST(VyrLine, TamanoMinimoYAnchoDeLinea) {
  VyrLine l;
  l.resize(50, 1);
  EXPECT_EQ(l.height(), 2);
  l.resize(1, 50);
  EXPECT_EQ(l.width(), 2);
  for (int dado : {0, -5}) {
    l.SetLineWidth(dado);
    EXPECT_EQ(l.LineWidth(), 1);
  }
}

TEST(VyrLine, Estilos) {
  const QColor sombra = ColorQt(0x80000010u), luz = ColorQt(0x80000014u);
  {
    VyrLine l;
    l.resize(20, 6);
    l.DrawVyrLine();
    EXPECT_EQ(Pixel(l, 5, 0), sombra) << "inset: shadow over light";
    EXPECT_EQ(Pixel(l, 19, 1), luz);
    EXPECT_EQ(Pixel(l, 5, 2).alpha(), 0) << "the rest is transparent";
  }
  {
    VyrLine l;
    l.resize(20, 6);
    l.SetLineStyle(VyrLine::RaisedLineStyle);
    l.SetLineWidth(2);
    EXPECT_EQ(Pixel(l, 5, 0), luz);
    EXPECT_EQ(Pixel(l, 5, 1), luz);
    EXPECT_EQ(Pixel(l, 5, 2), sombra);
    EXPECT_EQ(Pixel(l, 5, 3), sombra);
    EXPECT_EQ(Pixel(l, 5, 4).alpha(), 0);
  }
  {
    VyrLine l;
    l.resize(6, 20);
    l.SetOrientation(VyrLine::VerticalOrientation);
    l.SetLineStyle(VyrLine::SimpleLineStyle);
    l.SetShadowColor(RGBVyr(10, 20, 30));
    l.SetLineWidth(3);
    for (int x = 0; x <= 2; ++x) EXPECT_EQ(Pixel(l, x, 10), ColorQt(RGBVyr(10, 20, 30))) << x;
    EXPECT_EQ(Pixel(l, 3, 10).alpha(), 0);
  }
  {
    // The shade follows the system's button shadow, not ShadowColor.
    VyrLine l;
    l.resize(20, 4);
    l.SetShadowColor(RGBVyr(255, 0, 0));
    l.SetLineStyle(VyrLine::XPSimpleLineStyle);
    EXPECT_EQ(Pixel(l, 3, 0), ColorQt(ShadeColor(ColorSistema(ColorSombraBoton), 38, true)));
    EXPECT_EQ(Pixel(l, 3, 1).alpha(), 0);
  }
  {
    VyrLine l;
    l.resize(20, 4);
    l.SetLineStyle(9);
    EXPECT_EQ(Pixel(l, 3, 0).alpha(), 0) << "an unknown style draws nothing";
  }
}

}  // namespace
}  // namespace cimbra
