#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QFileInfo>
#include <QImageReader>
#include <cmath>
#include <limits>
#include <memory>

#include "controls/picture/CodificadorImagen.h"
#include "controls/picture/EfectosImagen.h"
#include "controls/picture/VyrPicture.h"
#include "controls/picture/VyrPicturePaginas.h"
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QCheckBox>
#include "support/Soporte.h"
#include "../comun/RelojFalso.h"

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


// A control showing a 20 x 10 red picture stretched over it, without a border.
void Rojo(VyrPicture& v, int w = 20, int h = 10) {
  v.resize(w, h);
  v.FijarPropiedad(QStringLiteral("BorderStyle"), 0);
  v.SetPictureAutoSize(VyrPicture::Stretch);
  QPixmap pm(20, 10);
  pm.fill(QColor(255, 0, 0));
  v.SetPicture(pm);
}

QByteArray Cabecera(const QString& camino, int n) {
  QFile f(camino);
  return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

// A busy picture of palette colours makes the GIF codes grow to 12 bits and the
// table start over; every pixel must read back as written.
TEST(CodificadorImagen, GifDeMuchosColoresSeLeeIgual) {
  if (!QImageReader::supportedImageFormats().contains("gif")) GTEST_SKIP() << "no GIF reader";
  const QString dir = prueba::CarpetaNueva(QStringLiteral("gif"));
  QImage img(211, 157, QImage::Format_RGB32);
  uint32_t semilla = 12345;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      semilla = semilla * 1103515245u + 12345u;
      const int i = int((semilla >> 16) % 216);
      img.setPixel(x, y, qRgb((i / 36) * 51, ((i / 6) % 6) * 51, (i % 6) * 51));
    }
  const QString camino = dir + QStringLiteral("/ruido.gif");
  ASSERT_TRUE(CodificarImagen(img, camino, SaveToGIF, 100));
  const QImage leida = QImage(camino).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(leida.size(), img.size());
  int distintos = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) distintos += leida.pixel(x, y) != img.pixel(x, y);
  EXPECT_EQ(distintos, 0);
}

// The pointer enters with a move and no button: MouseEnter, then that MouseMove; a drag that
// comes in raises moves only; leaving raises MouseExit once.
TEST(VyrPicture, EntradaYSalidaDelPuntero) {
  auto mover = [](QWidget* w, QPointF pos, Qt::MouseButtons botones) {
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, botones, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  VyrPicture v;
  v.resize(60, 40);
  v.show();
  QStringList eventos;
  QObject::connect(&v, &ControlVyr::MouseEnter, [&](int16_t b, int16_t, float x, float y) {
    eventos << QStringLiteral("Enter %1 %2,%3").arg(b).arg(x).arg(y);
  });
  QObject::connect(&v, &ControlVyr::MouseMove, [&](int16_t b, int16_t, float x, float y) {
    eventos << QStringLiteral("Move %1 %2,%3").arg(b).arg(x).arg(y);
  });
  QObject::connect(&v, &ControlVyr::MouseExit, [&](int16_t, int16_t, float, float) { eventos << QStringLiteral("Exit"); });
  QEnterEvent entra(QPointF(5, 5), v.mapToGlobal(QPointF(5, 5)), v.mapToGlobal(QPointF(5, 5)));
  QApplication::sendEvent(&v, &entra);
  mover(&v, QPointF(5, 5), Qt::LeftButton);
  EXPECT_EQ(eventos, (QStringList{"Move 1 5,5"})) << "a drag coming in: no MouseEnter";
  eventos.clear();
  mover(&v, QPointF(6, 5), Qt::NoButton);
  mover(&v, QPointF(7, 5), Qt::NoButton);
  QEvent sale(QEvent::Leave);
  QApplication::sendEvent(&v, &sale);
  QApplication::sendEvent(&v, &sale);
  EXPECT_EQ(eventos, (QStringList{"Enter 0 6,5", "Move 0 6,5", "Move 0 7,5", "Exit"}));
}

TEST(VyrPicture, GuardarNombresFirmasRecorteYCalidad) {
  const QString dir = prueba::CarpetaNueva(QStringLiteral("guardar"));
  struct Caso {
    const char* nombre;
    int formato;
    const char* usado;
    QByteArray firma;
  };
  const Caso casos[] = {
      {"plan", 0, "plan.jpg", QByteArray("\xFF\xD8\xFF", 3)},
      {"plan.JPG", 0, "plan.JPG", QByteArray("\xFF\xD8\xFF", 3)},
      {"plan.jpeg", 0, "plan.jpeg.jpg", QByteArray("\xFF\xD8\xFF", 3)},
      {"plan.bmp", 0, "plan.bmp.jpg", QByteArray("\xFF\xD8\xFF", 3)},
      {"a", 1, "a.bmp", QByteArray("BM")},
      {"plan.gif", 2, "plan.gif", QByteArray("GIF89a")},
      {"plan.TIF", 3, "plan.TIF", QByteArray("II*\0", 4)},
      {"plan.tiff", 3, "plan.tiff.tif", QByteArray("II*\0", 4)},
  };
  VyrPicture v;
  Rojo(v, 100, 80);
  for (const Caso& c : casos) {
    QString camino = dir + QLatin1Char('/') + QString::fromLatin1(c.nombre);
    ASSERT_TRUE(v.Save(camino, c.formato, 100)) << c.nombre << " " << v.UltimoErrorGuardar().toStdString();
    EXPECT_EQ(camino, dir + QLatin1Char('/') + QString::fromLatin1(c.usado));
    EXPECT_EQ(Cabecera(camino, c.firma.size()), c.firma) << c.nombre;
  }
  // GIF and TIFF read back with their pixels (red is a colour of the GIF palette).
  for (const char* n : {"plan.gif", "plan.TIF"}) {
    const QString camino = dir + QLatin1Char('/') + QString::fromLatin1(n);
    if (!QImageReader(camino).canRead()) continue;  // no TIFF reader installed
    const QImage r(camino);
    EXPECT_EQ(r.size(), QSize(100, 80)) << n;
    EXPECT_EQ(r.pixel(50, 40), qRgb(255, 0, 0)) << n;
  }
  // The border is left out: BorderStyle 1, BorderWidth 3, 100 x 80 writes 94 x 74 from (3, 3).
  v.FijarPropiedad(QStringLiteral("BorderStyle"), 1);
  v.FijarPropiedad(QStringLiteral("BorderWidth"), 3);
  QString recorte = dir + QStringLiteral("/recorte");
  ASSERT_TRUE(v.Save(recorte, 1, 100));
  EXPECT_EQ(QImage(recorte).size(), QSize(94, 74));
  // Quality: 1 writes a smaller JPEG than 100; quality outside 1..100 is taken into it.
  v.FijarPropiedad(QStringLiteral("EffectPicture"), DiffuseEffect);
  QString baja = dir + QStringLiteral("/baja"), alta = dir + QStringLiteral("/alta"), cero = dir + QStringLiteral("/cero");
  ASSERT_TRUE(v.Save(baja, 0, 1));
  ASSERT_TRUE(v.Save(alta, 0, 100));
  ASSERT_TRUE(v.Save(cero, 0, -5));
  EXPECT_LT(QFileInfo(baja).size(), QFileInfo(alta).size());
  EXPECT_GT(QFileInfo(cero).size(), 0);
}

TEST(VyrPicture, GuardarFallidoSeInformaYConservaElArchivo) {
  QStringList avisos;
  VyrPicture::FijarAvisoGuardar([&](const QString& t, const QString& x) { avisos << t + QLatin1Char('|') + x; });
  VyrPicture v;
  Rojo(v);
  const QString dir = prueba::CarpetaNueva(QStringLiteral("fallido"));
  QString nombre = dir + QStringLiteral("/x");
  EXPECT_FALSE(v.Save(nombre, 4, 100));
  EXPECT_EQ(nombre, dir + QStringLiteral("/x")) << "the name is not touched";
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_EQ(avisos[0], QStringLiteral("SaveAsJpegBmpGifTiff|SaveAsJpegBmpGifTiff Option:    \rJPEG = 0 \rBMP  = 1 \rGIF   = 2 \rTIFF = 3 \r"));
  EXPECT_FALSE(QFileInfo::exists(nombre));
  QString sinCarpeta = dir + QStringLiteral("/no/existe/plano");
  EXPECT_FALSE(v.Save(sinCarpeta, 1, 100));
  EXPECT_FALSE(v.UltimoErrorGuardar().isEmpty());
  // A save that cannot write leaves the old file as it was.
  QString viejo = dir + QStringLiteral("/viejo.bmp");
  ASSERT_TRUE(v.Save(viejo, 1, 100));
  const QByteArray antes = Cabecera(viejo, 1 << 20);
  v.FijarPropiedad(QStringLiteral("BorderStyle"), 1);
  v.FijarPropiedad(QStringLiteral("BorderWidth"), 10);  // nothing inside the border of a 20 x 10 control
  EXPECT_FALSE(v.Save(viejo, 1, 100));
  EXPECT_EQ(Cabecera(viejo, 1 << 20), antes);
  VyrPicture::FijarAvisoGuardar({});
}

TEST(VyrPicture, CadaDibujoHabilitaYDaAlMenosUnPixel) {
  VyrPicture v;
  Rojo(v);
  v.FijarPropiedad(QStringLiteral("Enabled"), false);
  // Disabling draws nothing, so the control stays disabled until the next rendering.
  EXPECT_FALSE(v.isEnabled());
  EXPECT_FALSE(v.Propiedad(QStringLiteral("Enabled")).toBool());
  v.FijarPropiedad(QStringLiteral("BackColor"), 0x00FFFFFFu);
  EXPECT_TRUE(v.isEnabled());
  EXPECT_TRUE(v.Propiedad(QStringLiteral("Enabled")).toBool());
  // A rendering gives a control without width or height one pixel of it.
  v.resize(0, 12);
  v.DrawImageControl();
  EXPECT_EQ(v.size(), QSize(1, 12));
  v.resize(30, 0);
  v.DrawImageControl();
  EXPECT_EQ(v.size(), QSize(30, 1));
  // A resize of the shown control renders again and enables it too.
  v.show();
  v.FijarPropiedad(QStringLiteral("Enabled"), false);
  v.resize(30, 12);
  EXPECT_TRUE(v.isEnabled());
}

TEST(VyrPicture, LluviaSobreLaExtensionDelGiro) {
  // Turned by a free angle, the rain strews its rings over the turned picture's extent: three
  // draws per ring, (nearest(H / 5) + 1) x (nearest(W / 5) + 1) rings of that extent.
  VyrPicture v;
  v.resize(60, 60);
  v.FijarPropiedad(QStringLiteral("BorderStyle"), 0);
  v.SetPictureAutoSize(VyrPicture::NoneAutoSize);
  QPixmap pm(20, 10);
  pm.fill(QColor(0, 128, 0));
  v.SetPicture(pm);
  v.FijarPropiedad(QStringLiteral("Rotate"), int(VyrPicture::SetAngleRotate));
  v.FijarPropiedad(QStringLiteral("RotateAngle"), 30.0);
  v.SetEffectPicture(RainEffect);
  for (const bool girado : {true, false}) {
    if (!girado) v.FijarPropiedad(QStringLiteral("Rotate"), int(VyrPicture::NoneRotate));
    const QSize e = girado ? ExtensionGirada(20, 10, 30) : QSize(20, 10);
    ASSERT_NE(e, girado ? QSize(20, 10) : QSize());
    v.Azar().FijarEstado(imagen::GeneradorAleatorio::kEstadoInicial);
    v.DrawImageControl();
    imagen::GeneradorAleatorio patron;
    const int anillos = (int(std::nearbyint(e.height() / 5.0)) + 1) * (int(std::nearbyint(e.width() / 5.0)) + 1);
    for (int i = 0; i < 3 * anillos; ++i) patron.Siguiente();
    EXPECT_EQ(v.Azar().Estado(), patron.Estado()) << (girado ? "turned" : "upright");
  }
}

TEST(VyrPicture, ColocacionGiroVolteoYAjustes) {
  VyrPicture v;
  v.resize(60, 40);
  v.FijarPropiedad(QStringLiteral("BorderStyle"), 0);
  v.FijarPropiedad(QStringLiteral("BackColor"), 0x00FF00u);  // green
  QImage img(20, 10, QImage::Format_RGB32);
  img.fill(qRgb(0, 0, 255));
  for (int y = 0; y < 10; ++y) img.setPixel(0, y, qRgb(255, 0, 0));
  v.SetPicture(QPixmap::fromImage(img));
  struct Caso {
    const char* nombre;
    int alineacion, rotar;
    QRect lugar;
    QSize girado;
  };
  const Caso casos[] = {
      {"left top", 0, 0, QRect(0, 0, 20, 10), QSize(20, 10)},
      {"right bottom: + 1 at the right", 5, 0, QRect(41, 30, 20, 10), QSize(20, 10)},
      {"centre middle", 7, 0, QRect(20, 15, 20, 10), QSize(20, 10)},
      {"a quarter turn swaps the sizes", 7, 1, QRect(25, 10, 20, 10), QSize(10, 20)},
      {"a half turn keeps them", 0, 2, QRect(0, 0, 20, 10), QSize(20, 10)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    v.FijarPropiedad(QStringLiteral("PictureAlignment"), c.alineacion);
    v.FijarPropiedad(QStringLiteral("Rotate"), c.rotar);
    EXPECT_EQ(v.RectImagen(), c.lugar);
    EXPECT_EQ(v.TamanoGirado(), c.girado);
  }
  // A quarter turn at the top left: the picture stands 10 wide and 20 high on the green background.
  v.FijarPropiedad(QStringLiteral("PictureAlignment"), 0);
  v.FijarPropiedad(QStringLiteral("Rotate"), 1);
  EXPECT_EQ(v.Image().pixel(5, 10), qRgb(0, 0, 255));
  EXPECT_EQ(v.Image().pixel(15, 5), qRgb(0, 255, 0));
  // A vertical flip mirrors the whole surface.
  v.FijarPropiedad(QStringLiteral("Rotate"), 0);
  v.FijarPropiedad(QStringLiteral("RotateFlip"), VyrPicture::FlipVertical);
  EXPECT_EQ(v.Image().pixel(5, 35), qRgb(0, 0, 255));
  EXPECT_EQ(v.Image().pixel(5, 5), qRgb(0, 255, 0));
  v.FijarPropiedad(QStringLiteral("RotateFlip"), VyrPicture::FlipNone);
  // Brightness, then channel removal, on the shown picture.
  v.FijarPropiedad(QStringLiteral("BrightnessValue"), 40);
  EXPECT_EQ(v.Image().pixel(5, 5), qRgb(40, 40, 255));
  v.FijarPropiedad(QStringLiteral("DeleteBlue"), true);  // by position: red
  EXPECT_EQ(v.Image().pixel(5, 5), qRgb(0, 40, 255));
  // An effect outside 0..27 shows no picture; the background stays.
  v.FijarPropiedad(QStringLiteral("BrightnessValue"), 0);
  v.FijarPropiedad(QStringLiteral("DeleteBlue"), false);
  v.SetEffectPicture(40);
  EXPECT_EQ(v.Image().pixel(5, 5), qRgb(0, 255, 0));
}

TEST(VyrPicture, AngulosEnormesYNoFinitos) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Caso {
    const char* nombre;
    double dado, reducido;
  };
  const Caso casos[] = {
      {"in range stays", 45, 45},         {"a full turn stays 360", 360, 360},
      {"two turns are one", 720, 360},     {"the sign goes", -450, 90},
      {"1e17 ends at once", 1e17, std::fmod(1e17, 360.0)},
      {"1e20 too", 1e20, std::fmod(1e20, 360.0)},
      {"infinity turns nothing", inf, 0}, {"nor does NaN", std::nan(""), 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(AnguloGiro(c.dado), c.reducido);
    EXPECT_EQ(ExtensionGirada(20, 10, c.dado), ExtensionGirada(20, 10, c.reducido));
  }
  // The control refuses what is no finite number and keeps its angle; a huge one paints as its remainder.
  VyrPicture v;
  Rojo(v);
  v.FijarPropiedad(QStringLiteral("Rotate"), VyrPicture::SetAngleRotate);
  ASSERT_TRUE(v.FijarPropiedad(QStringLiteral("RotateAngle"), 30.0));
  for (const QVariant& malo : {QVariant(inf), QVariant(-inf), QVariant(std::nan("")), QVariant(QStringLiteral("abc"))}) {
    EXPECT_FALSE(v.FijarPropiedad(QStringLiteral("RotateAngle"), malo)) << malo.toString().toStdString();
    EXPECT_EQ(v.Propiedad(QStringLiteral("RotateAngle")).toDouble(), 30.0);
  }
  EXPECT_TRUE(v.FijarPropiedad(QStringLiteral("RotateAngle"), 1e20));
  const QSize enorme = v.TamanoGirado();
  v.FijarPropiedad(QStringLiteral("RotateAngle"), std::fmod(1e20, 360.0));
  EXPECT_EQ(enorme, v.TamanoGirado());
  BolsaPropiedades bolsa;
  bolsa.Escribir(QStringLiteral("RotateAngle"), QStringLiteral("inf"), 45.0);
  VyrPicture w;
  EXPECT_FALSE(w.ReadProperties(bolsa)) << "a stored angle that is no finite number is not taken";
}

TEST(VyrPicture, EntradasMalasSinFallar) {
  QStringList avisos;
  FijarAvisoPropiedad([&](const QString& t, const QString&) { avisos << t; });
  VyrPicture v;
  Rojo(v);
  EXPECT_FALSE(v.SetZoomFactor(0));
  EXPECT_FALSE(v.SetZoomFactor(1e9)) << "a huge zoom is refused";
  EXPECT_TRUE(v.SetZoomFactor(2));
  EXPECT_EQ(v.RectImagen().size(), QSize(40, 20));
  v.FijarPropiedad(QStringLiteral("EffectSnowFactor"), 0);
  v.FijarPropiedad(QStringLiteral("BrightnessValue"), 300);
  EXPECT_EQ(avisos.size(), 2);
  EXPECT_EQ(v.Propiedad(QStringLiteral("EffectSnowFactor")).toInt(), 10);
  // A corrupt picture file empties the picture.
  const QString dir = prueba::CarpetaNueva(QStringLiteral("corrupto"));
  QFile f(dir + QStringLiteral("/roto.png"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\x89PNG\r\n\x1a\n garbage");
  f.close();
  EXPECT_FALSE(v.CargarArchivo(f.fileName()));
  EXPECT_TRUE(v.Picture().isNull());
  // Zero-size controls and pictures render nothing and do not fail.
  v.resize(0, 0);
  v.DrawImageControl();
  v.SetPicture(QPixmap());
  v.resize(5, 5);
  for (int e = 0; e < kNumeroEfectos; ++e) {
    v.SetEffectPicture(e);
    QPixmap uno(1, 1);
    uno.fill(Qt::white);
    v.SetPicture(uno);
    v.FijarPropiedad(QStringLiteral("Rotate"), e % 5);
  }
  FijarAvisoPropiedad({});
}

TEST(VyrPicture, FondoDegradadoTexturaYBorde3D) {
  VyrPicture v;
  v.resize(60, 100);
  v.FijarPropiedad(QStringLiteral("BorderStyle"), 0);
  v.FijarPropiedad(QStringLiteral("BackColor"), 0x00C8C8C8u);
  v.FijarPropiedad(QStringLiteral("BackColorGradient"), true);
  EXPECT_EQ(v.Image().pixel(10, 0), qRgb(200, 200, 200));
  EXPECT_EQ(v.Image().pixel(10, 99), qRgb(165, 165, 164)) << "blue drops by 7000 / 192";
  EXPECT_EQ(v.Image().pixel(59, 99), qRgb(200, 200, 200)) << "the last column keeps the cleared colour";
  v.resize(60, 70);
  v.DrawImageControl();
  EXPECT_EQ(v.Image().pixel(10, 5), qRgb(198, 198, 198)) << "row 5: −2.5 to even, −2 (blue 400 / 192 truncated)";
  // A texture 30 wide repeats from the left edge.
  QImage tesela(30, 10, QImage::Format_RGB32);
  tesela.fill(qRgb(0, 0, 0));
  tesela.setPixel(0, 0, qRgb(255, 0, 0));
  v.FijarPropiedad(QStringLiteral("PictureTexture"), QPixmap::fromImage(tesela));
  v.FijarPropiedad(QStringLiteral("PictureUseTexture"), true);
  for (int x : {0, 30}) EXPECT_EQ(v.Image().pixel(x, 20), qRgb(255, 0, 0)) << x;
  EXPECT_EQ(v.Image().pixel(15, 20), qRgb(0, 0, 0));
  // The 3-D border: shadow outside top, dark shadow inside, highlight outside bottom.
  v.FijarPropiedad(QStringLiteral("PictureUseTexture"), false);
  v.FijarPropiedad(QStringLiteral("BorderStyle"), 1);
  v.FijarPropiedad(QStringLiteral("Appearance"), 1);
  const QImage i = v.Image();
  EXPECT_EQ(i.pixelColor(20, 0), ColorQt(ColorSistema(ColorSombraBoton)));
  EXPECT_EQ(i.pixelColor(20, 1), ColorQt(ColorSistema(ColorSombraOscura3D)));
  EXPECT_EQ(i.pixelColor(20, 69), ColorQt(ColorSistema(ColorLuzBoton)));
  EXPECT_EQ(i.pixelColor(20, 68), ColorQt(ShadeColor(ColorSistema(ColorCaraBoton), 10, false)));
  // A flat border of width 3 covers three pixels along every edge, inside the control.
  v.FijarPropiedad(QStringLiteral("Appearance"), 0);
  v.FijarPropiedad(QStringLiteral("BorderColor"), 0x000000FFu);
  v.FijarPropiedad(QStringLiteral("BorderWidth"), 3);
  const QImage plano = v.Image();
  for (int d : {0, 1, 2}) {
    EXPECT_EQ(plano.pixel(20, d), qRgb(255, 0, 0)) << d;
    EXPECT_EQ(plano.pixel(d, 30), qRgb(255, 0, 0)) << d;
    EXPECT_EQ(plano.pixel(20, 69 - d), qRgb(255, 0, 0)) << d;
    EXPECT_EQ(plano.pixel(59 - d, 30), qRgb(255, 0, 0)) << d;
  }
  EXPECT_NE(plano.pixel(20, 3), qRgb(255, 0, 0));
  EXPECT_NE(plano.pixel(56, 30), qRgb(255, 0, 0));
}

TEST(VyrPicture, TituloEnSusDireccionesYCapas) {
  VyrPicture v;
  v.resize(120, 80);
  v.FijarPropiedad(QStringLiteral("BorderStyle"), 0);
  v.FijarPropiedad(QStringLiteral("BackColor"), 0x00FFFFFFu);
  v.FijarPropiedad(QStringLiteral("Font"), QFont(QStringLiteral("DejaVu Sans"), 12));
  v.FijarPropiedad(QStringLiteral("ForeColor"), 0x000000FFu);
  v.FijarPropiedad(QStringLiteral("CaptionEffect"), false);
  v.FijarPropiedad(QStringLiteral("Caption"), QStringLiteral("ZAPATA"));
  // Where the plain caption lands, by direction and alignment: the box that holds its red pixels.
  auto caja = [&v] {
    const QImage i = v.Image();
    QRect r;
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x)
        if (qRed(i.pixel(x, y)) > 200 && qGreen(i.pixel(x, y)) < 80) r |= QRect(x, y, 1, 1);
    return r;
  };
  struct Caso {
    const char* nombre;
    int direccion, alineacion;
    std::function<bool(const QRect&)> lugar;
  };
  const Caso casos[] = {
      {"horizontal left top", 0, 0, [](const QRect& r) { return r.left() >= 2 && r.left() <= 4 && r.top() <= 8; }},
      {"horizontal right bottom", 0, 5, [](const QRect& r) { return r.right() >= 110 && r.bottom() >= 70; }},
      {"top to bottom, centre: a narrow column", 1, 7,
       [](const QRect& r) { return r.width() < 20 && r.height() > 40 && std::abs(r.center().x() - 60) <= 3; }},
      {"turned 90, left: standing at the left edge", 2, 1, [](const QRect& r) { return r.left() <= 6 && r.height() > r.width(); }},
      {"turned −90, right", 3, 4, [](const QRect& r) { return r.right() >= 114 && r.height() > r.width(); }},
  };
  for (const Caso& c : casos) {
    v.FijarPropiedad(QStringLiteral("CaptionDirection"), c.direccion);
    v.FijarPropiedad(QStringLiteral("CaptionAlignment"), c.alineacion);
    const QRect r = caja();
    EXPECT_FALSE(r.isEmpty()) << c.nombre;
    EXPECT_TRUE(c.lugar(r)) << c.nombre << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  }
  // Layers: the face in CaptionFontIn over an outline in CaptionFontOut; ForeColor plays no part.
  v.FijarPropiedad(QStringLiteral("CaptionDirection"), 0);
  v.FijarPropiedad(QStringLiteral("CaptionAlignment"), 7);
  v.FijarPropiedad(QStringLiteral("CaptionEffect"), true);
  v.FijarPropiedad(QStringLiteral("CaptionFontIn"), 0x0000FF00u);
  v.FijarPropiedad(QStringLiteral("CaptionFontOut"), 0x00FF0000u);
  const QImage capas = v.Image();
  bool cara = false, contorno = false, rojo = false;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x) {
      const QRgb px = capas.pixel(x, y);
      cara |= px == qRgb(0, 255, 0);
      contorno |= px == qRgb(0, 0, 255);
      rojo |= px == qRgb(255, 0, 0);
    }
  EXPECT_TRUE(cara);
  EXPECT_TRUE(contorno);
  EXPECT_FALSE(rojo);
  v.FijarPropiedad(QStringLiteral("Caption"), QStringLiteral("   "));
  EXPECT_EQ(caja(), QRect()) << "blanks only draw no caption";
}

// Exact places, with no border (margin m = 1): the top-to-bottom column from x = m + 1 in cells
// one character high from y = m + 1; the -90 caption in x from m + 1 to m + 1 + H and from
// y = m + 1 down its length W; a wrapped caption's lines placed whole at the bottom and the middle;
// a rotated MS Sans Serif is drawn in Arial.
TEST(VyrPicture, TituloEnCeldasYGirado) {
  const QFont fuente(QStringLiteral("DejaVu Sans"), 12);
  auto crear = [&fuente](int direccion, const QString& cara) {
    auto v = std::make_unique<VyrPicture>();
    v->resize(120, 120);
    v->FijarPropiedad(QStringLiteral("BorderStyle"), 0);
    v->FijarPropiedad(QStringLiteral("BackColor"), 0x00FFFFFFu);
    QFont f = fuente;
    f.setFamily(cara);
    v->FijarPropiedad(QStringLiteral("Font"), f);
    v->FijarPropiedad(QStringLiteral("ForeColor"), 0x000000FFu);
    v->FijarPropiedad(QStringLiteral("CaptionEffect"), false);
    v->FijarPropiedad(QStringLiteral("CaptionAlignment"), 0);
    v->FijarPropiedad(QStringLiteral("CaptionDirection"), direccion);
    v->FijarPropiedad(QStringLiteral("Caption"), QStringLiteral("ZAPATA"));
    return v;
  };
  auto tinta = [](const QImage& i) {
    QRect r;
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x)
        if (qRed(i.pixel(x, y)) > 200 && qGreen(i.pixel(x, y)) < 80) r |= QRect(x, y, 1, 1);
    return r;
  };
  const QString cara = QStringLiteral("DejaVu Sans");
  {
    const QImage i = crear(1, cara)->Image();
    const QFontMetrics fm(fuente);
    int C = 0;
    for (QChar ch : QStringLiteral("ZAPATA")) C = std::max(C, fm.horizontalAdvance(ch));
    const int h = fm.height();
    const QRect r = tinta(i);
    EXPECT_GE(r.left(), 2);
    EXPECT_LE(r.right(), 2 + C);
    EXPECT_GE(r.top(), 2);
    EXPECT_GT(r.bottom(), 2 + 5 * h) << "the sixth cell";
    EXPECT_LT(r.bottom(), 2 + 6 * h);
  }
  {
    // 12 points at 15 twips a pixel: a character height of 16 pixels.
    QFont girada = fuente;
    girada.setPixelSize(16);
    const QFontMetrics fm(girada);
    const int H = fm.height(), W = fm.horizontalAdvance(QStringLiteral("ZAPATA"));
    const QRect r = tinta(crear(3, cara)->Image());
    EXPECT_GE(r.left(), 2);
    EXPECT_LE(r.right(), 2 + H);
    EXPECT_GE(r.top(), 2);
    EXPECT_LE(r.top(), 2 + 3) << "starting at the top";
    EXPECT_LE(r.bottom(), 2 + W);
    EXPECT_GT(r.bottom(), 2 + W - 6) << "running down its length";
  }
  {
    // Wrapped at the base width 116 (x 2 to 118): at the bottom its lines end m + 1 above the base
    // rectangle's bottom (118), at row 115; in the middle the top is (118 - (2 + height of the lines)) \ 2,
    // counted from the surface's top.
    const QString texto = QStringLiteral("ZAPATA CORRIDA MURO");
    const QFontMetrics fm(fuente);
    const int altoLineas = fm.boundingRect(QRect(0, 0, 116, 1000), Qt::TextWordWrap, texto).height();
    ASSERT_GT(altoLineas, fm.height()) << "more than one line";
    auto envuelto = [&](int alineacion) {
      auto v = crear(0, cara);
      v->FijarPropiedad(QStringLiteral("CaptionStyle"), 1);
      v->FijarPropiedad(QStringLiteral("CaptionAlignment"), alineacion);
      v->FijarPropiedad(QStringLiteral("Caption"), texto);
      return tinta(v->Image());
    };
    // The same lines moved whole: the ink's place against the top-aligned block (top 2) shows the block's.
    const QRect arriba = envuelto(0), abajo = envuelto(2), medio = envuelto(1);
    ASSERT_FALSE(arriba.isEmpty());
    EXPECT_EQ(abajo.top() - arriba.top(), (116 - altoLineas) - 2) << "bottom: the block ends at 116";
    EXPECT_EQ(medio.top() - arriba.top(), (118 - (2 + altoLineas)) / 2 - 2) << "middle: from the surface's top";
    EXPECT_EQ(abajo.height(), arriba.height());
  }
  // Arial stands in for MS Sans Serif and MS Serif in a rotated caption only.
  if (crear(0, QStringLiteral("MS Sans Serif"))->Image() == crear(0, QStringLiteral("Arial"))->Image())
    GTEST_SKIP() << "this system draws MS Sans Serif as Arial: the substitution cannot show";
  const QImage arial = crear(2, QStringLiteral("Arial"))->Image();
  EXPECT_EQ(crear(2, QStringLiteral("MS Sans Serif"))->Image(), arial);
  EXPECT_EQ(crear(2, QStringLiteral("ms serif"))->Image(), arial);
}

// The layers' offsets and order: the shadow two pixels right and down (up when turned 90), the
// face drawn last over the outline.
// Turned, the two grey effects leave the work surface's last column as it was (white), where the
// black-and-white effect fills it; unturned, none of them shows white on a dark picture.
TEST(VyrPicture, EfectosGrisesGiradosDejanLaUltimaColumna) {
  struct Caso {
    int efecto;
    bool blanca;
  };
  for (const Caso& c : {Caso{GreyScaleEffect, true}, Caso{GreyBWhiteEffect, true}, Caso{BlackWhiteEffect, false}}) {
    VyrPicture v;
    v.resize(4, 3);
    v.FijarPropiedad(QStringLiteral("BorderStyle"), 0);
    QPixmap pm(4, 3);
    pm.fill(QColor(20, 30, 40));  // dark: none of the three effects makes it white
    v.SetPicture(pm);
    v.FijarPropiedad(QStringLiteral("EffectPicture"), c.efecto);
    auto blancos = [&v] {
      const QImage i = v.Image();
      int n = 0;
      for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) n += i.pixel(x, y) == qRgb(255, 255, 255);
      return n;
    };
    EXPECT_EQ(blancos(), 0) << c.efecto << " unturned";
    v.FijarPropiedad(QStringLiteral("Rotate"), int(VyrPicture::By180Rotate));
    EXPECT_EQ(blancos(), c.blanca ? 3 : 0) << c.efecto << " turned: one column of three rows";
  }
}

TEST(VyrPicture, DesplazamientoYOrdenDeLasCapas) {
  VyrPicture v;
  v.resize(200, 220);  // tall enough for the six letters stacked
  v.FijarPropiedad(QStringLiteral("BorderStyle"), 0);
  v.FijarPropiedad(QStringLiteral("BackColor"), 0x00FFFFFFu);
  v.FijarPropiedad(QStringLiteral("Font"), QFont(QStringLiteral("DejaVu Sans"), 16, QFont::Bold));
  v.FijarPropiedad(QStringLiteral("Caption"), QStringLiteral("ZAPATA"));
  v.FijarPropiedad(QStringLiteral("CaptionAlignment"), 7);
  v.FijarPropiedad(QStringLiteral("CaptionEffect"), true);
  v.FijarPropiedad(QStringLiteral("CaptionOutEffect"), false);
  v.FijarPropiedad(QStringLiteral("CaptionUseShadow"), true);
  v.FijarPropiedad(QStringLiteral("CaptionFontIn"), 0x000000FFu);      // red face
  v.FijarPropiedad(QStringLiteral("CaptionFontShadow"), 0x00FF0000u);  // blue shadow
  v.FijarPropiedad(QStringLiteral("CaptionFontOut"), 0x0000FF00u);     // green outline
  auto caja = [&v](QRgb color, int* cuenta = nullptr) {
    const QImage i = v.Image();
    QRect r;
    int n = 0;
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x)
        if (i.pixel(x, y) == color) {
          r |= QRect(x, y, 1, 1);
          ++n;
        }
    if (cuenta) *cuenta = n;
    return r;
  };
  const QRgb cara = qRgb(255, 0, 0), sombra = qRgb(0, 0, 255);
  struct Caso {
    int direccion;
    int dy;  // of the shadow; dx is 2 in every direction
  };
  for (const Caso& c : {Caso{0, 2}, Caso{1, 2}, Caso{2, -2}, Caso{3, 2}}) {
    v.FijarPropiedad(QStringLiteral("CaptionDirection"), c.direccion);
    const QRect f = caja(cara), s = caja(sombra);
    ASSERT_FALSE(f.isEmpty()) << c.direccion;
    EXPECT_EQ(s.right() - f.right(), 2) << "direction " << c.direccion;
    if (c.dy > 0) EXPECT_EQ(s.bottom() - f.bottom(), 2) << "direction " << c.direccion;
    else EXPECT_EQ(s.top() - f.top(), -2) << "direction " << c.direccion;
  }
  // The face covers the outline: turning the outline on leaves every face pixel in place.
  v.FijarPropiedad(QStringLiteral("CaptionDirection"), 0);
  v.FijarPropiedad(QStringLiteral("CaptionUseShadow"), false);
  int sinContorno = 0, conContorno = 0;
  caja(cara, &sinContorno);
  v.FijarPropiedad(QStringLiteral("CaptionOutEffect"), true);
  caja(cara, &conContorno);
  EXPECT_GT(sinContorno, 50);
  EXPECT_EQ(conContorno, sinContorno);
  EXPECT_FALSE(caja(qRgb(0, 255, 0)).isEmpty()) << "the outline shows around the face";
}

TEST(VyrPicture, PropiedadesYPaginas) {
  VyrPicture v;
  v.resize(174, 120);  // the size whose pixel scale is the stored default
  v.FijarPropiedad(QStringLiteral("Caption"), QStringLiteral("Planta"));
  v.FijarPropiedad(QStringLiteral("BorderStyle"), 0);
  v.FijarPropiedad(QStringLiteral("RotateAngle"), 30.5);
  v.FijarPropiedad(QStringLiteral("BackColorGradient"), true);
  BolsaPropiedades bolsa;
  v.WriteProperties(bolsa);
  // A new control writes Comic Sans MS 18 bold against the container's font.
  EXPECT_EQ(bolsa.Claves(), (QStringList{QStringLiteral("Font"), QStringLiteral("Caption"), QStringLiteral("RotateAngle"), QStringLiteral("BorderStyle"),
                                         QStringLiteral("BackColorGradient")}));
  VyrPicture w;
  EXPECT_TRUE(w.ReadProperties(BolsaPropiedades{{QStringLiteral("borderwidth"), 0}, {QStringLiteral("pictureautosize"), 2}}));
  EXPECT_EQ(w.Propiedad(QStringLiteral("BorderWidth")).toInt(), 0) << "a stored layout is not checked";
  EXPECT_EQ(w.PictureAutoSize(), VyrPicture::StretchAutoSize);
  // The pages: a list position is the value, whatever its text says.
  DialogoPropiedades::FijarAviso([](const QString&) {});
  std::unique_ptr<DialogoPropiedades> d(PaginasVyrPicture(&v));
  d->Cargar();
  qobject_cast<QComboBox*>(d->Editor(QStringLiteral("BrightnessOption")))->setCurrentText(QStringLiteral("0 - Use ShiftColor"));
  qobject_cast<QComboBox*>(d->Editor(QStringLiteral("EffectPicture")))->setCurrentText(QStringLiteral("21 - Frezze"));
  qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("RotateAngle")))->setText(QStringLiteral("-12.5"));
  qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("EffectSnowFactor")))->setText(QStringLiteral("0"));
  QStringList avisos;
  FijarAvisoPropiedad([&](const QString& t, const QString&) { avisos << t; });
  d->Aplicar();
  EXPECT_EQ(v.Propiedad(QStringLiteral("BrightnessOption")).toInt(), 1);
  EXPECT_EQ(v.EffectPicture(), FrezzeEffect);
  EXPECT_EQ(v.Propiedad(QStringLiteral("RotateAngle")).toDouble(), -12.5);
  EXPECT_EQ(avisos, QStringList{QStringLiteral("Zazuv PictureView Error")});
  // The four own pages, then the colours and the pictures with their PNG marks.
  const auto* pestanas = d->findChild<QTabWidget*>();
  ASSERT_TRUE(pestanas);
  ASSERT_EQ(pestanas->count(), 6);
  EXPECT_EQ(pestanas->tabText(5), QStringLiteral("Image"));
  for (const char* color : {"BackColor", "BorderColor", "CaptionFontShadow", "EffectFadeToColor"})
    EXPECT_TRUE(d->Editor(QString::fromLatin1(color))) << color;
  QImage png(20, 10, QImage::Format_ARGB32);
  png.fill(Qt::transparent);
  const QString ruta = prueba::CarpetaNueva(QStringLiteral("paginapicture")) + QStringLiteral("/t.png");
  ASSERT_TRUE(png.save(ruta, "PNG"));
  d->ListaImagenes()->setCurrentRow(1);
  ASSERT_TRUE(d->CargarImagen(QStringLiteral("PictureTexture"), ruta));
  EXPECT_TRUE(d->Aplicar());
  EXPECT_EQ(qvariant_cast<QPixmap>(v.Propiedad(QStringLiteral("PictureTexture"))).size(), QSize(20, 10));
  EXPECT_TRUE(v.Propiedad(QStringLiteral("OptionPicTexture")).toBool());
  EXPECT_FALSE(v.Propiedad(QStringLiteral("OptionPic")).toBool());
  FijarAvisoPropiedad({});
  DialogoPropiedades::FijarAviso({});
}

TEST(VyrPicture, Zoom) {
  VyrPicture v;
  Rojo(v);
  struct Paso {
    const char* nombre;
    std::function<bool()> accion;
    bool hecho;
    double factor;
  };
  const Paso pasos[] = {
      {"150 %", [&] { return v.Zoom(150); }, true, 1.5},
      {"0 % is 100 %", [&] { return v.Zoom(0); }, true, 1.0},
      {"−20 % is 100 %", [&] { return v.Zoom(-20); }, true, 1.0},
      {"in by 0.05", [&] { return v.ZoomIn(); }, true, 1.05},
      {"out by 0.05", [&] { return v.ZoomOut(); }, true, 1.0},
      {"32767 %: a 20 x 10 picture at 327.67 still fits", [&] { return v.Zoom(32767); }, true, 327.67},
      {"normal size", [&] { return v.ZoomNormalSize(); }, true, 1.0},
  };
  for (const Paso& p : pasos) {
    EXPECT_EQ(p.accion(), p.hecho) << p.nombre;
    EXPECT_DOUBLE_EQ(v.ZoomFactor(), p.factor) << p.nombre;
  }
  for (int i = 0; i < 10; ++i) v.ZoomIn();
  EXPECT_EQ(v.ZoomFactor(), 1.5000000000000004) << "the steps drift in double arithmetic";
  for (int i = 0; i < 40; ++i) v.ZoomOut();
  EXPECT_DOUBLE_EQ(v.ZoomFactor(), 0.05);
  // A large picture: 400 % would place it beyond what a picture may hold.
  QPixmap grande(5000, 100);
  grande.fill(Qt::red);
  v.SetPicture(grande);
  EXPECT_FALSE(v.Zoom(400));
  EXPECT_EQ(v.ZoomFactor(), 1.0);
}

// The enabled state and the font only store and notify; a random effect renders at every request.
TEST(VyrPicture, HabilitadoFuenteYEfectosAlAzar) {
  VyrPicture v;
  v.resize(60, 40);
  QImage img(60, 40, QImage::Format_RGB32);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) img.setPixel(x, y, qRgb(4 * x, 6 * y, (x * y) % 256));
  v.SetPicture(QPixmap::fromImage(img));
  v.FijarPropiedad(QStringLiteral("EffectPicture"), DiffuseEffect);
  const QImage antes = v.Image();
  EXPECT_TRUE(v.FijarPropiedad(QStringLiteral("Enabled"), false));
  EXPECT_FALSE(v.isEnabled());
  EXPECT_EQ(v.Superficie().convertToFormat(QImage::Format_RGB32), antes) << "Enabled does not redraw";
  QFont f = v.font();
  f.setPointSize(30);
  EXPECT_TRUE(v.FijarPropiedad(QStringLiteral("Font"), f));
  EXPECT_EQ(v.Superficie().convertToFormat(QImage::Format_RGB32), antes) << "Font does not redraw";

  // One rendering's draws from the pinned state, then four requests: four renderings.
  v.Azar().FijarEstado(imagen::GeneradorAleatorio::kEstadoInicial);
  v.DrawImageControl();
  const uint32_t trasUna = v.Azar().Estado();
  imagen::GeneradorAleatorio patron;
  int sorteos = 0;
  while (patron.Estado() != trasUna && sorteos < 100000) {
    patron.Siguiente();
    ++sorteos;
  }
  ASSERT_GT(sorteos, 0);
  ASSERT_LT(sorteos, 100000);
  v.Azar().FijarEstado(imagen::GeneradorAleatorio::kEstadoInicial);
  v.FijarPropiedad(QStringLiteral("BackColor"), 0x00FFFFFFu);
  v.FijarPropiedad(QStringLiteral("Appearance"), 1);
  v.DrawImageControl();
  v.DrawImageControl();
  imagen::GeneradorAleatorio cuatro;
  for (int i = 0; i < 4 * sorteos; ++i) cuatro.Siguiente();
  EXPECT_EQ(v.Azar().Estado(), cuatro.Estado()) << "two setters and two calls: four renderings";
  // A resize redraws: two resizes, two renderings.
  v.show();  // a hidden widget gets its resizes as one event when it is shown
  (void)v.Image();
  v.Azar().FijarEstado(imagen::GeneradorAleatorio::kEstadoInicial);
  v.resize(61, 40);
  v.resize(60, 40);
  (void)v.Image();
  imagen::GeneradorAleatorio dos;
  for (int i = 0; i < 2 * sorteos; ++i) dos.Siguiente();
  EXPECT_EQ(v.Azar().Estado(), dos.Estado()) << "two resizes: two renderings";
}

// A turned picture goes on with its pixels of the back colour left out, so the gradient beneath
// shows through them; unturned (angle 0) it is copied whole.
TEST(VyrPicture, GiroDejaFueraElColorDeFondo) {
  auto crear = [](bool conImagen, double angulo) {
    auto v = std::make_unique<VyrPicture>();
    v->resize(40, 40);
    v->FijarPropiedad(QStringLiteral("BorderStyle"), 0);
    v->FijarPropiedad(QStringLiteral("BackColor"), 0x00FFFFFFu);
    v->FijarPropiedad(QStringLiteral("BackColorGradient"), true);
    if (conImagen) {
      QPixmap blanco(10, 10);
      blanco.fill(Qt::white);
      v->SetPicture(blanco);
    }
    v->FijarPropiedad(QStringLiteral("Rotate"), 4);
    v->FijarPropiedad(QStringLiteral("RotateAngle"), angulo);
    return v;
  };
  const QRgb degradado = crear(false, 0)->Image().pixel(5, 5);
  ASSERT_NE(degradado, qRgb(255, 255, 255)) << "row 5 of the gradient is darker than the back colour";
  EXPECT_EQ(crear(true, 0)->Image().pixel(5, 5), qRgb(255, 255, 255)) << "angle 0 keeps every colour";
  EXPECT_EQ(crear(true, 180)->Image().pixel(5, 5), degradado) << "turned: the back colour is left out";
}

// Whatever a setter rendered is what Cls clears and what a host scale set after it applies to.
TEST(VyrPicture, ClsYEscalaTrasUnSetter) {
  auto nueva = [] {
    auto v = std::make_unique<VyrPicture>();
    v->resize(40, 30);
    v->FijarPropiedad(QStringLiteral("BorderStyle"), 0);
    QPixmap rojo(20, 10);
    rojo.fill(Qt::red);
    v->SetPicture(rojo);
    return v;
  };
  auto v = nueva();
  v->FijarPropiedad(QStringLiteral("BackColor"), 0x00FF0000u);  // blue
  v->Cls();
  EXPECT_EQ(v->Image().pixel(5, 5), qRgb(0, 0, 255)) << "Cls after a setter clears the picture";
  EXPECT_EQ(v->Image().pixel(30, 20), qRgb(0, 0, 255));

  auto w = nueva();
  w->FijarPropiedad(QStringLiteral("BackColor"), 0x00FF0000u);
  EXPECT_TRUE(w->SetScaleMode(VyrPicture::TwipScale));
  (void)w->Image();
  EXPECT_EQ(w->ScaleMode(), VyrPicture::TwipScale) << "the host's scale outlasts the setter's redraw";
  EXPECT_EQ(w->ScaleWidth(), 40 * 15);

  // A font set after a caption does not redraw it: the caption keeps the font it was drawn in.
  auto t = nueva();
  QFont chica = t->font();
  chica.setPointSize(6);
  t->FijarPropiedad(QStringLiteral("Font"), chica);
  t->FijarPropiedad(QStringLiteral("Caption"), QStringLiteral("W"));
  const QImage conChica = t->Image();
  auto u = nueva();
  u->FijarPropiedad(QStringLiteral("Font"), chica);
  u->FijarPropiedad(QStringLiteral("Caption"), QStringLiteral("W"));
  QFont grande = chica;
  grande.setPointSize(20);
  u->FijarPropiedad(QStringLiteral("Font"), grande);
  EXPECT_EQ(u->Image(), conChica);

  // A redrawing setter notifies before it redraws: its notice sees the picture the request
  // before it left, not the new value's.
  QPixmap verde(8, 8);
  verde.fill(Qt::green);
  struct Aviso {
    const char* propiedad;
    QVariant valor;
  };
  const Aviso avisos[] = {{"BackColor", 0x0000FF00u},
                          {"Picture", verde},
                          {"PictureTexture", verde},
                          {"PictureAutoSize", int(VyrPicture::Stretch)}};
  for (const Aviso& a : avisos) {
    SCOPED_TRACE(a.propiedad);
    auto conAzul = [&] {
      auto x = nueva();
      x->FijarPropiedad(QStringLiteral("PictureUseTexture"), true);
      x->FijarPropiedad(QStringLiteral("BackColor"), 0x00FF0000u);  // blue, beside the red picture
      return x;
    };
    const QImage azul = conAzul()->Image();
    auto x = conAzul();
    QImage visto;
    QObject::connect(x.get(), &ControlVyr::PropertyChanged, [&](const QString& nombre) {
      if (nombre == QLatin1String(a.propiedad)) visto = x->Image();
    });
    x->FijarPropiedad(QString::fromLatin1(a.propiedad), a.valor);
    EXPECT_EQ(visto, azul);
    EXPECT_NE(x->Image(), azul) << "the setter's own redraw";
  }
}

TEST(VyrPicture, ClaveDeOptionPicYMargenesDeOtrosAspectos) {
  // A picture read from a PNG file keys out red 236, green 233, blue 216, not its mirror.
  VyrPicture v;
  v.resize(10, 10);
  v.FijarPropiedad(QStringLiteral("BorderStyle"), 0);
  v.FijarPropiedad(QStringLiteral("BackColor"), 0x00FF0000u);  // blue
  QImage dos(2, 1, QImage::Format_RGB32);
  dos.setPixel(0, 0, qRgb(236, 233, 216));
  dos.setPixel(1, 0, qRgb(216, 233, 236));
  v.SetPicture(QPixmap::fromImage(dos));
  v.FijarPropiedad(QStringLiteral("OptionPic"), true);
  v.DrawImageControl();
  EXPECT_EQ(v.Image().pixel(0, 0), qRgb(0, 0, 255)) << "the key colour shows the background";
  EXPECT_EQ(v.Image().pixel(1, 0), qRgb(216, 233, 236));

  // Appearance 2 sets no insets: a new control's picture stays at the corner whatever the border.
  VyrPicture w;
  w.resize(20, 20);
  w.FijarPropiedad(QStringLiteral("Appearance"), 2);
  w.FijarPropiedad(QStringLiteral("BorderWidth"), 5);
  QPixmap rojo(4, 4);
  rojo.fill(Qt::red);
  w.SetPicture(rojo);
  EXPECT_EQ(w.Image().pixel(2, 2), qRgb(255, 0, 0));
}

TEST(VyrPicture, AnimacionDeTeselas) {
  ConRelojFalso reloj;
  VyrPicture v;
  v.resize(40, 24);
  v.FijarPropiedad(QStringLiteral("BorderStyle"), 0);
  v.FijarPropiedad(QStringLiteral("BackColor"), 0x00FFFFFFu);
  QImage img(40, 24, QImage::Format_RGB32);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x) img.setPixel(x, y, qRgb(6 * x, 10 * y, 0));
  v.SetPicture(QPixmap::fromImage(img));
  // Option 0: nothing runs, the picture is rendered again.
  v.AnimationEffect(true);
  EXPECT_FALSE(v.Animando());
  // A jitter: with the generator pinned, every frame moves each tile by whole pixels in [−1, 2).
  v.FijarPropiedad(QStringLiteral("EffectAnimationOption"), 1);
  v.FijarPropiedad(QStringLiteral("EffectAnimationTileSize"), 100);  // outside 1..64: 8
  v.Azar().FijarEstado(imagen::GeneradorAleatorio::kEstadoInicial);
  v.AnimationEffect(true);
  ASSERT_TRUE(v.Animando());
  RelojFalso::Avanzar(VyrPicture::kCuadroAnimacion);
  const QImage s = v.Superposicion();
  ASSERT_EQ(s.size(), QSize(40, 24));
  // (5 + 1) x (3 + 1) tiles, two draws each; the first tile's draws are 0.9686 and 0.2017:
  // offsets 1.906 and −0.395, so the tile lands at (nearest(0 + 1.906 − 2), nearest(0 − 0.395 − 2)).
  imagen::GeneradorAleatorio patron;
  for (int i = 0; i < 2 * 6 * 4; ++i) patron.Siguiente();
  EXPECT_EQ(v.Azar().Estado(), patron.Estado());
  const QImage superficie = v.Image();
  EXPECT_EQ(s.pixel(3, 3), superficie.pixel(3, 5)) << "tile (0, 0) drawn at (0, −2)";
  // Stopping with true keeps the frame on the control; false renders the picture again.
  EXPECT_FALSE(v.CopyImageAnimation(true));
  EXPECT_FALSE(v.Animando());
  EXPECT_EQ(v.Image().pixel(3, 3), s.pixel(3, 3));
  v.AnimationEffect(true);
  RelojFalso::Avanzar(3 * VyrPicture::kCuadroAnimacion);
  v.CopyImageAnimation(false);
  EXPECT_EQ(v.Image().pixel(3, 3), img.pixel(3, 3));
  // An option beyond 5 shows the overlay with nothing drawn on it: the work surface's white,
  // whatever the back colour.
  v.FijarPropiedad(QStringLiteral("BackColor"), 0x8000000Fu);
  v.FijarPropiedad(QStringLiteral("EffectAnimationOption"), 9);
  v.AnimationEffect(true);
  RelojFalso::Avanzar(VyrPicture::kCuadroAnimacion);
  EXPECT_EQ(v.Superposicion().pixel(10, 10), qRgb(255, 255, 255));
  // Stopping hides and empties the overlay, and the control is painted again without it.
  struct ContarPinturas : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++n;
      return false;
    }
  } pinturas;
  v.show();
  QApplication::processEvents();
  v.installEventFilter(&pinturas);
  v.AnimationEffect(false);
  EXPECT_FALSE(v.Animando());
  EXPECT_TRUE(v.Superposicion().isNull());
  QApplication::processEvents();
  EXPECT_GE(pinturas.n, 1) << "a paint follows the stop";
  RelojFalso::Avanzar(VyrPicture::kCuadroAnimacion);
  EXPECT_FALSE(v.Animando());

  // Closing the window that holds a loaded picture ends a running animation and empties the
  // overlay; a plain hide does not, and a picture never loaded from a layout ignores the close.
  struct Cierre {
    const char* nombre;
    bool cargada, cerrar, termina;
  };
  const Cierre cierres[] = {{"loaded, window closed", true, true, true},
                            {"loaded, window hidden", true, false, false},
                            {"never loaded, window closed", false, true, false}};
  for (const Cierre& c : cierres) {
    SCOPED_TRACE(c.nombre);
    QWidget forma;
    forma.resize(80, 60);
    auto* enForma = new VyrPicture(&forma);
    if (c.cargada) enForma->ReadProperties(BolsaPropiedades());
    enForma->resize(40, 24);
    enForma->SetPicture(QPixmap::fromImage(img));
    enForma->FijarPropiedad(QStringLiteral("EffectAnimationOption"), 1);
    forma.show();
    QApplication::processEvents();
    enForma->AnimationEffect(true);
    RelojFalso::Avanzar(VyrPicture::kCuadroAnimacion);
    ASSERT_TRUE(enForma->Animando());
    if (c.cerrar) forma.close();
    else forma.hide();
    QApplication::processEvents();
    EXPECT_EQ(enForma->Animando(), !c.termina);
    RelojFalso::Avanzar(VyrPicture::kCuadroAnimacion);
    EXPECT_EQ(enForma->Superposicion().isNull(), c.termina) << "frames after the close or hide";
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// A host scale lasts until the next redraw, which brings back pixels over the whole control: a
// scale left at twips after a setter shows that the setter did not redraw.
TEST(VyrPicture, EscalaDeLaSuperficieYRedibujosCondicionales) {
  VyrPicture v;
  v.resize(150, 90);
  v.DrawImageControl();
  EXPECT_EQ(v.ScaleMode(), VyrPicture::PixelScale);
  EXPECT_EQ(v.ScaleWidth(), 150);
  EXPECT_EQ(v.ScaleHeight(), 90);
  // Units span the control from 0: 150 pixels are 2250 twips, 1.5625 inches, 112.5 points.
  struct Unidad {
    int modo;
    double ancho, alto;
  };
  for (const Unidad u : {Unidad{VyrPicture::TwipScale, 2250, 1350}, Unidad{VyrPicture::InchScale, 1.5625, 0.9375},
                         Unidad{VyrPicture::PointScale, 112.5, 67.5}, Unidad{VyrPicture::CharacterScale, 18.75, 5.625}}) {
    SCOPED_TRACE(u.modo);
    ASSERT_TRUE(v.SetScaleMode(u.modo));
    EXPECT_DOUBLE_EQ(v.ScaleWidth(), u.ancho);
    EXPECT_DOUBLE_EQ(v.ScaleHeight(), u.alto);
    EXPECT_EQ(v.ScaleLeft(), 0);
  }
  // A width of the host's own is a user scale; none of no extent.
  EXPECT_TRUE(v.SetScaleWidth(300));
  EXPECT_EQ(v.ScaleMode(), VyrPicture::UserScale);
  EXPECT_FALSE(v.SetScaleWidth(0));
  EXPECT_EQ(v.ScaleWidth(), 300);
  EXPECT_DOUBLE_EQ(v.ScaleX(150, VyrPicture::PixelScale, VyrPicture::UserScale), 300) << "user units across";
  EXPECT_DOUBLE_EQ(v.ScaleX(2540, VyrPicture::HiMetricScale, VyrPicture::PixelScale), 96) << "an inch of HiMetric";
  EXPECT_DOUBLE_EQ(v.ScaleY(1, VyrPicture::CentimeterScale, VyrPicture::MillimeterScale), 10);
  EXPECT_DOUBLE_EQ(v.ScaleX(7, 12, VyrPicture::PixelScale), 7) << "no such unit: the value as it is";
  v.Scale_(1, 2, 3, 4);
  EXPECT_EQ(v.ScaleMode(), VyrPicture::UserScale) << "Scale_ changes nothing";

  // Each setter redraws only when its look is on show.
  struct Caso {
    const char* nombre;
    std::function<void()> antes;
    const char* propiedad;
    QVariant valor;
    bool redibuja;
  };
  const Caso casos[] = {
      {"BackColor always", {}, "BackColor", 0x00FF00u, true},
      {"RotateAngle without a turn by angle", [&] { v.FijarPropiedad(QStringLiteral("Rotate"), 1); }, "RotateAngle", 30.0, false},
      {"RotateAngle with it", [&] { v.FijarPropiedad(QStringLiteral("Rotate"), 4); }, "RotateAngle", 60.0, true},
      {"CaptionAlignment with a blank caption", [&] { v.FijarPropiedad(QStringLiteral("Caption"), QStringLiteral("  ")); }, "CaptionAlignment", 3, false},
      {"CaptionAlignment with a caption", [&] { v.FijarPropiedad(QStringLiteral("Caption"), QStringLiteral("Planta")); }, "CaptionAlignment", 4, true},
      {"CaptionSquareCorner without the caption effect", [&] { v.FijarPropiedad(QStringLiteral("CaptionEffect"), false); }, "CaptionSquareCorner", true, false},
      {"EffectLineColor under another effect", [&] { v.SetEffectPicture(GreyScaleEffect); }, "EffectLineColor", 0x00FFu, false},
      {"EffectLineColor under vertical lines", [&] { v.SetEffectPicture(VertLineEffect); }, "EffectLineColor", 0xFF00u, true},
      {"ShiftRed while brightness is by value", {}, "ShiftRed", 20, false},
      {"ShiftRed while colours shift", [&] { v.FijarPropiedad(QStringLiteral("BrightnessOption"), 1); }, "ShiftRed", 30, true},
      {"BorderColor with a 3-D look", [&] { v.FijarPropiedad(QStringLiteral("Appearance"), 1); }, "BorderColor", 0xFFu, false},
      {"BorderColor with the flat single border", [&] { v.FijarPropiedad(QStringLiteral("Appearance"), 0); }, "BorderColor", 0xFF00u, true},
      {"ScaleMode itself", {}, "ScaleMode", 1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.antes) c.antes();
    ASSERT_TRUE(v.SetScaleMode(VyrPicture::TwipScale));
    int avisos = 0;
    const auto conexion = QObject::connect(&v, &ControlVyr::PropertyChanged, [&](const QString& n) {
      if (n == QLatin1String(c.propiedad)) ++avisos;
    });
    EXPECT_TRUE(v.FijarPropiedad(QString::fromLatin1(c.propiedad), c.valor));
    QObject::disconnect(conexion);
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(v.ScaleMode() == VyrPicture::PixelScale, c.redibuja);
  }
}

TEST(VyrPicture, MensajesDeRangoYValoresPorDefecto) {
  QStringList avisos;
  FijarAvisoPropiedad([&](const QString& t, const QString& x) { avisos << t + QLatin1Char('|') + x; });
  VyrPicture v;
  v.InitProperties();
  EXPECT_FALSE(v.Propiedad(QStringLiteral("CausesValidation")).toBool());
  EXPECT_FALSE(v.FijarPropiedad(QStringLiteral("BrightnessValue"), 256));
  EXPECT_FALSE(v.FijarPropiedad(QStringLiteral("ShiftRed"), -256));
  EXPECT_FALSE(v.FijarPropiedad(QStringLiteral("BorderWidth"), 0));
  EXPECT_FALSE(v.FijarPropiedad(QStringLiteral("Appearance"), 40000)) << "does not fit: no message";
  EXPECT_EQ(avisos, (QStringList{
                        QStringLiteral("Zazuv PictureView Error|The property  value is not valid    \r-255 >= BrightnessValue <= 255    "),
                        QStringLiteral("Zazuv PictureView Error|The property  value is not valid    \r-255 >= Shiftblue <= 255    "),
                        QStringLiteral("Zazuv PictureView Error|The property  value is not valid    "),
                    }));
  // The scale travels with the layout, read in the surface's order.
  v.resize(200, 100);
  v.DrawImageControl();
  BolsaPropiedades bolsa;
  v.WriteProperties(bolsa);
  EXPECT_EQ(bolsa.Leer(QStringLiteral("ScaleWidth"), 0).toDouble(), 200);
  EXPECT_EQ(bolsa.Leer(QStringLiteral("ScaleHeight"), 0).toDouble(), 100);
  EXPECT_FALSE(bolsa.Contiene(QStringLiteral("ScaleMode"))) << "pixels, the stored default";
  // Cls leaves the background until the next redraw.
  v.FijarPropiedad(QStringLiteral("BackColor"), 0x00FF0000u);  // blue
  v.FijarPropiedad(QStringLiteral("Caption"), QStringLiteral("XXXXXXXX"));
  v.Cls();
  EXPECT_EQ(QColor(v.Superficie().pixel(100, 50)), QColor(0, 0, 255));
  FijarAvisoPropiedad({});
}

// Every stored key away from its default is written back, in the layouts' order.
TEST(VyrPicture, ClavesGuardadasEnSuOrden) {
  const QStringList orden = QStringLiteral(
      "BackColor ForeColor Enabled Font Appearance Picture OLEDragMode OLEDropMode BorderColor "
      "BorderWidth BrightnessOption BrightnessValue Caption CaptionAlignment CaptionDirection "
      "CaptionEffect CaptionFontIn CaptionFontOut CaptionFontShadow CaptionOutEffect "
      "CaptionSquareCorner CaptionStyle CaptionUseShadow CausesValidation DeleteBlue DeleteGreen "
      "DeleteRed EffectAquaFactor EffectBlackWhiteFactor EffectEmbossBlue EffectEmbossGreen "
      "EffectEmbossRed EffectGreyBWhiteFactor EffectHighContrastFactor EffectLineColor "
      "EffectLineSeparation EffectPicture EffectSnowFactor EffectWaveFactor PictureAlignment "
      "PictureMaskColor PictureUseMask Rotate RotateAngle RotateFlip RotateImageHighQuality ShiftBlue "
      "ShiftGreen ShiftRed BorderStyle PictureAutoSize MouseIcon MousePointer EffectBrushFactor "
      "EffectAnimationOption EffectBrownFactor EffectColorShade EffectFadeToColor "
      "EffectFadeToColorFactor ScaleWidth ScaleTop ScaleMode ScaleLeft ScaleHeight OptionPic "
      "PictureUseTexture PictureTexture OptionPicTexture BackColorGradient EffectAnimationTileSize")
                                .split(QLatin1Char(' '));
  VyrPicture nuevo;
  QPixmap imagen(8, 8);
  imagen.fill(Qt::red);
  BolsaPropiedades entrada;
  for (const QString& clave : orden) {
    const QVariant defecto = nuevo.Propiedad(clave);
    QVariant otro;
    switch (defecto.typeId()) {
      case QMetaType::Bool: otro = !defecto.toBool(); break;
      case QMetaType::Int: otro = defecto.toInt() == 1 ? 2 : 1; break;
      case QMetaType::UInt: otro = defecto.toUInt() ^ 0x010101u; break;
      case QMetaType::Double: case QMetaType::Float: otro = defecto.toDouble() + 1; break;
      case QMetaType::QString: otro = QStringLiteral("Planta"); break;
      case QMetaType::QFont: { QFont f = qvariant_cast<QFont>(defecto); f.setItalic(!f.italic()); otro = f; break; }
      default: otro = imagen; break;
    }
    entrada.Escribir(clave, otro, QVariant());
  }
  VyrPicture v;
  v.resize(174, 120);
  QStringList avisos;
  QObject::connect(&v, &ControlVyr::PropertyChanged, [&](const QString& n) { avisos << n; });
  v.ReadProperties(entrada);
  EXPECT_EQ(avisos, QStringList{QStringLiteral("MouseIcon")}) << "MouseIcon loads through its setter";
  BolsaPropiedades salida;
  v.WriteProperties(salida);
  QStringList escritas = salida.Claves(), esperadas;
  for (const QString& clave : orden)
    if (salida.Contiene(clave)) esperadas << clave;
  EXPECT_EQ(escritas.join(QLatin1Char(' ')).toStdString(), esperadas.join(QLatin1Char(' ')).toStdString());
  EXPECT_GE(escritas.size(), orden.size() - 8) << escritas.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace cimbra
