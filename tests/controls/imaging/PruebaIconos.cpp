// Icon files and picture bytes, read back by Qt.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>

#include "controls/imaging/XSaveICON.h"
#include "controls/imaging/mCommonDialog.h"

namespace cimbra {
namespace {

uint16_t Le16(const QByteArray& b, int o) { return qFromLittleEndian<quint16>(b.constData() + o); }
uint32_t Le32(const QByteArray& b, int o) { return qFromLittleEndian<quint32>(b.constData() + o); }

// Gives exactly n distinct colours as long as the image has at least n pixels. Red repeats after
// 256 values, so blue tells the rest apart: k = 0 has blue 3 and k = 256 has blue 53.
QImage Colores(int lado, int n, QImage::Format formato) {
  QImage im(lado, lado, formato);
  for (int y = 0; y < lado; ++y)
    for (int x = 0; x < lado; ++x) {
      const int k = (y * lado + x) % n;
      im.setPixel(x, y, qRgb(k % 256, (k * 7) % 256, k / 256 * 50 + 3));
    }
  return im;
}

TEST(IconosICO, ArchivosQueQtLeeDeNuevo) {
  QImage conAlfa = Colores(16, 3, QImage::Format_ARGB32);
  conAlfa.setPixel(5, 5, qRgba(10, 20, 30, 77));
  QImage transparente = Colores(16, 20, QImage::Format_ARGB32);
  for (int x = 0; x < 16; ++x) transparente.setPixel(x, 3, qRgba(0, 0, 0, 0));
  QImage mono(32, 32, QImage::Format_Mono);
  mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) mono.setPixel(x, y, (x + y) % 3 == 0 ? 1 : 0);
  struct Caso {
    const char* nombre;
    QImage icono;
    int bits, entradas, longitud;
  };
  // The 62 bytes are the 6-byte file header, the 16-byte directory entry and the 40-byte bitmap
  // header. Palette and rows follow, each row with 4 bytes of mask at these widths. The first case
  // is 62 + 16 * 4 + 16 * (8 + 4) = 318; the monochrome one has 8 palette bytes, hence 70.
  const Caso casos[] = {
      {"3 colours without alpha: 4 bits", Colores(16, 3, QImage::Format_RGB32), 4, 16, 318},
      {"one pixel of nonzero alpha: 32 bits", conAlfa, 32, 0, 62 + 16 * (64 + 4)},
      {"257 colours: 24 bits", Colores(20, 257, QImage::Format_RGB32), 24, 0, 62 + 20 * (60 + 4)},
      {"256 colours: 8 bits", Colores(20, 256, QImage::Format_RGB32), 8, 256, 62 + 1024 + 20 * (20 + 4)},
      {"transparent and opaque pixels: 32 bits with a mask", transparente, 32, 0, 62 + 16 * (64 + 4)},
      {"monochrome 32 x 32", mono, 1, 2, 4 * 64 + 70},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QByteArray b;
    ASSERT_TRUE(IconToBytes(c.icono, b));
    ASSERT_EQ(b.size(), c.longitud);
    EXPECT_EQ(Le16(b, 2), 1);
    EXPECT_EQ(Le16(b, 4), 1);
    EXPECT_EQ(static_cast<uint8_t>(b[6]), c.icono.width());
    EXPECT_EQ(static_cast<uint8_t>(b[7]), c.icono.height());
    // The entry count is a single byte, so 256 is stored as 0.
    EXPECT_EQ(static_cast<uint8_t>(b[8]), c.entradas == 256 ? 0 : c.entradas);
    EXPECT_EQ(Le16(b, 12), c.bits);
    // The directory gives the size of the image data without the 22 bytes before it.
    EXPECT_EQ(Le32(b, 14), static_cast<uint32_t>(c.longitud - 22));
    EXPECT_EQ(Le32(b, 18), 22u);
    // The bitmap header counts the colour rows and the mask rows together, which doubles the
    // height.
    EXPECT_EQ(static_cast<int32_t>(Le32(b, 30)), 2 * c.icono.height());

    const QImage leida = PictureFromBytes(b);
    ASSERT_FALSE(leida.isNull());
    ASSERT_EQ(leida.size(), c.icono.size());
    const QImage original = c.icono.convertToFormat(QImage::Format_ARGB32);
    const QImage vuelta = leida.convertToFormat(QImage::Format_ARGB32);
    int diferentes = 0;
    for (int y = 0; y < original.height(); ++y)
      for (int x = 0; x < original.width(); ++x) {
        const QRgb a = original.pixel(x, y), v = vuelta.pixel(x, y);
        // Alpha has to match everywhere, but the colour of a fully transparent pixel may change on
        // the way.
        if (qAlpha(a) != qAlpha(v) || (qAlpha(a) != 0 && (a & 0xFFFFFF) != (v & 0xFFFFFF))) ++diferentes;
      }
    EXPECT_EQ(diferentes, 0);
  }
  // A null image must fail and leave the output array as it was.
  QByteArray sinTocar("x");
  EXPECT_FALSE(IconToBytes(QImage(), sinTocar));
  EXPECT_EQ(sinTocar, QByteArray("x"));
}

// The returned position counts from 1 and, for a missing colour, is where it would be inserted in
// the sorted list: 7 goes before 9, at 3. An exact match sets found to 0, a miss to -1.
TEST(IconosICO, BusquedaDeColoresYFilas) {
  int32_t found = 0;
  EXPECT_EQ(FindColour({}, 5, 0, found), 1);
  EXPECT_EQ(found, -1);
  const std::vector<uint32_t> lista = {2, 5, 9};
  EXPECT_EQ(FindColour(lista, 5, 3, found), 2);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(FindColour(lista, 7, 3, found), 3);
  EXPECT_EQ(found, -1);
  EXPECT_EQ(FindColour(lista, 10, 3, found), 4);
  EXPECT_EQ(DibRowBytes(1, 16), 4);
  EXPECT_EQ(DibRowBytes(24, 3), 12);
  // 17 pixels of 4 bits need 9 bytes, rounded up to a multiple of 4.
  EXPECT_EQ(DibRowBytes(4, 17), 12);
}

TEST(IconosICO, BytesDeImagenes) {
  QImage bmp(3, 2, QImage::Format_RGB32);
  bmp.fill(qRgb(1, 2, 3));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bmp.save(&buffer, "BMP");
  EXPECT_EQ(PictureFromBytes(bytes).pixel(2, 1), qRgb(1, 2, 3));
  EXPECT_TRUE(PictureFromBytes(QByteArray("no es una imagen")).isNull());
}

TEST(FiltrosDialogoAbrir, BarrasANulos) {
  // The closing semicolon stays in the null-separated form but must not yield an empty pattern in
  // the Qt list.
  const QString f = QStringLiteral("All Picture Files|*.bmp;*.ico;");
  EXPECT_EQ(MakeFilter(f), QStringLiteral("All Picture Files") + QChar(0) + "*.bmp;*.ico;" + QChar(0));
  EXPECT_EQ(FiltrosQt(f), QStringList{QStringLiteral("All Picture Files (*.bmp *.ico)")});
  EXPECT_EQ(FiltrosQt(QStringLiteral("PNG|*.png|Todos|*.*")),
            (QStringList{QStringLiteral("PNG (*.png)"), QStringLiteral("Todos (*.*)")}));
}

}  // namespace
}  // namespace cimbra
