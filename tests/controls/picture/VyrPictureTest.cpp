#include <gtest/gtest.h>

#include <QFileInfo>

#include "controls/picture/EfectosImagen.h"
#include "controls/picture/VyrPicture.h"
#include "support/Soporte.h"

namespace cimbra {
namespace {

QImage Un(QRgb c, int w = 1, int h = 1) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(c);
  return i;
}

TEST(EfectosImagen, EscalaDeGrisesYBlancoNegro) {
  struct Caso {
    QRgb entrada;
    int efecto;
    int factor;
    int salida;
  };
  const Caso casos[] = {
      {qRgb(255, 0, 0), GreyScaleEffect, 124, 76},     // nearest(76.5): halves to even
      {qRgb(255, 255, 255), GreyScaleEffect, 124, 255},
      {qRgb(10, 200, 30), GreyScaleEffect, 124, 124},
      {qRgb(124, 124, 124), BlackWhiteEffect, 124, 255},  // l exactly the factor is white
      {qRgb(123, 123, 123), BlackWhiteEffect, 124, 0},
      {qRgb(0, 0, 0), BlackWhiteEffect, 0, 255},
      {qRgb(255, 255, 255), BlackWhiteEffect, 256, 0},
  };
  for (const Caso& c : casos) {
    const QRgb r = AplicarEfecto(Un(c.entrada), c.efecto, c.factor).pixel(0, 0);
    EXPECT_EQ(qRed(r), c.salida);
    EXPECT_EQ(qGreen(r), c.salida);
    EXPECT_EQ(qBlue(r), c.salida);
  }
  EXPECT_EQ(AplicarEfecto(Un(qRgb(1, 2, 3)), NormalEffect).pixel(0, 0), qRgb(1, 2, 3));
}

TEST(EfectosImagen, EnfoqueContraElVecinoDeArribaALaIzquierda) {
  // One colour: unchanged except the black top row and the black first pixel of the second row.
  const QImage r = AplicarEfecto(Un(qRgb(100, 150, 200), 4, 4), SharpenEffect);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(r.pixel(x, 0), qRgb(0, 0, 0));
  EXPECT_EQ(r.pixel(0, 1), qRgb(0, 0, 0));
  EXPECT_EQ(r.pixel(1, 1), qRgb(100, 150, 200));
  EXPECT_EQ(r.pixel(0, 2), qRgb(100, 150, 200)) << "repeats the last pixel of the row above";
  QImage i = Un(qRgb(100, 100, 100), 2, 2);
  i.setPixel(1, 1, qRgb(200, 50, 100));
  const QRgb v = AplicarEfecto(i, SharpenEffect).pixel(1, 1);
  EXPECT_EQ(v, qRgb(255, 0, 100));  // 2P - Q limited to 0..255
  EXPECT_EQ(AplicarEfecto(Un(qRgb(9, 9, 9), 1, 3), SharpenEffect).pixel(0, 2), qRgb(0, 0, 0));
}

TEST(VyrPicture, ImagenConEfectoYGuardarJpeg) {
  VyrPicture v;
  v.resize(20, 10);
  QPixmap pm(20, 10);
  pm.fill(QColor(255, 0, 0));
  v.SetPictureAutoSize(VyrPicture::Stretch);
  v.SetPicture(pm);
  v.SetEffectPicture(GreyScaleEffect);
  EXPECT_EQ(v.Image().pixel(5, 5), qRgb(76, 76, 76));
  QString camino = prueba::CarpetaNueva(QStringLiteral("picture")) + QStringLiteral("/prueba");
  ASSERT_TRUE(v.Save(camino, 0, 150));
  EXPECT_TRUE(camino.endsWith(QStringLiteral(".jpg")));
  EXPECT_TRUE(QFileInfo(camino).size() > 0);
  v.SetPictureAutoSize(VyrPicture::Adjusted);
  QPixmap grande(40, 30);
  grande.fill(Qt::blue);
  v.SetPicture(grande);
  EXPECT_EQ(v.size(), QSize(40, 30));
}

}  // namespace
}  // namespace cimbra
