#include <gtest/gtest.h>

#include <QSignalSpy>

#include "controls/base/BolsaPropiedades.h"
#include "controls/panel/VyrPanel.h"

namespace cimbra {
namespace {

QColor Pixel(const VyrPanel& p, int x, int y) { return p.Superficie().pixelColor(x, y); }

TEST(VyrPanel, PanelNuevoYRelectura) {
  VyrPanel nuevo;
  nuevo.setObjectName(QStringLiteral("Panel7"));
  nuevo.InitProperties();
  EXPECT_EQ(nuevo.Caption(), QStringLiteral("Panel7")) << "a new panel shows the name its container gave it";
  EXPECT_EQ(nuevo.CaptionText(), QString());
  EXPECT_EQ(nuevo.Propiedad(QStringLiteral("CaptionFontShadow")).toUInt(),
            ShadeColor(ColorSistema(ColorSombraBoton), 15, false));

  nuevo.SetCaption(QStringLiteral("Datos"));
  nuevo.FijarPropiedad(QStringLiteral("CaptionFontShadow"), 0u);
  BolsaPropiedades bolsa;
  nuevo.WriteProperties(bolsa);
  EXPECT_FALSE(bolsa.Contiene(QStringLiteral("CaptionFontShadow"))) << "black equals the key default";

  VyrPanel leido;
  ASSERT_TRUE(leido.ReadProperties(bolsa));
  EXPECT_EQ(leido.Caption(), QStringLiteral("Datos"));
  EXPECT_EQ(leido.Propiedad(QStringLiteral("CaptionFontShadow")).toUInt(), 0u);

  VyrPanel sinCaption;
  sinCaption.setObjectName(QStringLiteral("Panel9"));
  ASSERT_TRUE(sinCaption.ReadProperties(BolsaPropiedades{}));
  EXPECT_EQ(sinCaption.Caption(), QString()) << "a layout without Caption gives an empty caption";
}

TEST(VyrPanel, LimitesDeLosSetters) {
  struct Caso {
    const char* propiedad;
    int dado;
    int guardado;
  };
  const Caso casos[] = {
      {"PictureFrames", 0, 1},          {"Panel3DBorderWidth", -4, 1}, {"Panel3DBorderOffset", -1, 0},
      {"CustomBorderWidth", -2, 0},     {"CustomBorderRadio", -3, 0},  {"PictureFrames", 500, 500},
      {"Panel3DBorderWidth", 500, 500}, {"CustomBorderRadio", 500, 500},
  };
  VyrPanel p;
  p.resize(40, 20);
  for (const Caso& c : casos) {
    const QString nombre = QString::fromLatin1(c.propiedad);
    EXPECT_TRUE(p.FijarPropiedad(nombre, c.dado));
    EXPECT_EQ(p.Propiedad(nombre).toInt(), c.guardado) << c.propiedad << " " << c.dado;
  }

  EXPECT_FALSE(p.FijarPropiedad(QStringLiteral("Appearance"), 70000)) << "does not fit in 16 bits";
  EXPECT_EQ(p.Appearance(), 1);
  EXPECT_TRUE(p.FijarPropiedad(QStringLiteral("Appearance"), 7)) << "no membership test";
  BolsaPropiedades bolsa;
  p.WriteProperties(bolsa);
  VyrPanel leido;
  leido.ReadProperties(bolsa);
  EXPECT_EQ(leido.Appearance(), 7);
}

TEST(VyrPanel, RetardoDeAnimacionFueraDeRango) {
  QStringList avisos;
  FijarAvisoPropiedad([&](const QString& titulo, const QString& texto) { avisos << titulo + QLatin1Char('|') + texto; });
  VyrPanel p;
  for (int bueno : {32000, 1}) {
    EXPECT_TRUE(p.SetPictureAnimDelay(bueno));
    EXPECT_EQ(p.Propiedad(QStringLiteral("PictureAnimDelay")).toInt(), bueno);
  }
  for (int malo : {32001, 0, -1}) {
    EXPECT_FALSE(p.SetPictureAnimDelay(malo));
    EXPECT_EQ(p.Propiedad(QStringLiteral("PictureAnimDelay")).toInt(), 1);
  }
  ASSERT_EQ(avisos.size(), 3);
  EXPECT_EQ(avisos.front(), QStringLiteral("Tarvo Panel Error|The property  value is not valid    "));
  FijarAvisoPropiedad({});
}

TEST(VyrPanel, CaptionTextFijaCaption) {
  VyrPanel p;
  QSignalSpy cambios(&p, &ControlVyr::PropertyChanged);
  p.SetCaptionText(QStringLiteral("Uno"));
  EXPECT_EQ(p.Caption(), QStringLiteral("Uno"));
  ASSERT_EQ(cambios.size(), 2);
  EXPECT_EQ(cambios.at(0).at(0).toString(), QStringLiteral("Caption"));
  EXPECT_EQ(cambios.at(1).at(0).toString(), QStringLiteral("CaptionText"));
  p.SetCaption(QStringLiteral("Dos"));
  EXPECT_EQ(p.CaptionText(), QStringLiteral("Uno"));
  // Keys of stored layouts are matched whatever their case.
  p.ReadProperties(BolsaPropiedades{{QStringLiteral("captionfontshadow"), 0x00010203u}});
  EXPECT_EQ(p.Propiedad(QStringLiteral("CaptionFontShadow")).toUInt(), 0x00010203u);
}

TEST(VyrPanel, BiselHundidoDeUnPixel) {
  VyrPanel p;
  p.InitProperties();
  p.SetCaption(QString());
  p.FijarPropiedad(QStringLiteral("Panel3DBorderStyle"), VyrPanel::Lowered3D);
  p.resize(10, 5);
  p.DrawControl(true);
  const QColor DARK = ColorQt(0x80000010u), LIGHT = ColorQt(0x80000014u);
  for (int x = 0; x <= 8; ++x) EXPECT_EQ(Pixel(p, x, 0), DARK) << "row 0, column " << x;
  EXPECT_EQ(Pixel(p, 9, 0), LIGHT);
  for (int y = 0; y <= 3; ++y) EXPECT_EQ(Pixel(p, 0, y), DARK) << "column 0, row " << y;
  for (int x = 0; x <= 9; ++x) EXPECT_EQ(Pixel(p, x, 4), LIGHT) << "row 4, column " << x;
  for (int y = 0; y <= 4; ++y) EXPECT_EQ(Pixel(p, 9, y), LIGHT) << "column 9, row " << y;
  EXPECT_EQ(Pixel(p, 4, 2), ColorQt(0x8000000Fu)) << "inside: the back colour";
}

TEST(VyrPanel, DegradadoDeContrasteBajo) {
  VyrPanel p;
  p.InitProperties();
  p.SetCaption(QString());
  p.SetAppearance(VyrPanel::Windows);
  for (const char* borde : {"WinBorderTopStyle", "WinBorderBottomStyle", "WinBorderLeftStyle", "WinBorderRightStyle"})
    p.FijarPropiedad(QString::fromLatin1(borde), VyrPanel::NoneBorder);
  p.FijarPropiedad(QStringLiteral("WinOptionColor"), 1);
  p.FijarPropiedad(QStringLiteral("WinBackColor"), RGBVyr(200, 150, 100));
  p.FijarPropiedad(QStringLiteral("WinContrast"), 0);
  p.resize(30, 40);
  p.DrawControl(true);
  // RATIO 0.5: amounts 0, 0, -1, -2, -2, -2, -3, -4 (halves to the even neighbour).
  const int cantidades[] = {0, 0, -1, -2, -2, -2, -3, -4};
  for (int fila = 0; fila < 8; ++fila)
    EXPECT_EQ(Pixel(p, 15, fila), ColorQt(ShadeColor(RGBVyr(200, 150, 100), cantidades[fila], false))) << fila;
}

TEST(VyrPanel, MarcoPropioDeTresPixeles) {
  VyrPanel p;
  p.InitProperties();
  p.SetCaption(QString());
  p.SetAppearance(VyrPanel::Custom);
  p.FijarPropiedad(QStringLiteral("CustomGradientStyle"), 0);
  p.FijarPropiedad(QStringLiteral("CustomBorderWidth"), 3);
  p.FijarPropiedad(QStringLiteral("CustomBorderColor"), RGBVyr(255, 0, 0));
  p.resize(20, 20);
  p.DrawControl(true);
  for (int k = 0; k <= 2; ++k) {
    EXPECT_EQ(Pixel(p, 10, k), QColor(Qt::red)) << k;
    EXPECT_EQ(Pixel(p, 19 - k, 10), QColor(Qt::red)) << k;
  }
  EXPECT_NE(Pixel(p, 10, 3), QColor(Qt::red));
  p.FijarPropiedad(QStringLiteral("CustomBorderWidth"), 0);
  EXPECT_NE(Pixel(p, 10, 0), QColor(Qt::red)) << "width 0 draws no frame";
}

TEST(VyrPanel, TextoSoloDentroDelRectanguloDeTexto) {
  // The default look: the caption centred in the client area less 3 pixels a side.
  VyrPanel p;
  p.InitProperties();
  p.SetBackColor(RGBVyr(255, 255, 255));
  p.SetForeColor(RGBVyr(0, 0, 0));
  p.SetCaption(QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"));
  p.resize(60, 30);
  p.DrawControl(true);
  auto hayTinta = [&](int desde, int hasta) {
    for (int x = desde; x <= hasta; ++x)
      for (int y = 0; y < 30; ++y)
        if (Pixel(p, x, y) != QColor(Qt::white)) return true;
    return false;
  };
  EXPECT_FALSE(hayTinta(0, 2));
  EXPECT_FALSE(hayTinta(57, 59));
  // Too wide for its rectangle, the centred line overflows on both sides: ink at both ends.
  EXPECT_TRUE(hayTinta(3, 6));
  EXPECT_TRUE(hayTinta(53, 56));
}

}  // namespace
}  // namespace cimbra
