// Scanline reconstruction, colour tables and the compositing background.
#include <gtest/gtest.h>

#include "controls/imaging/CBitmap.h"
#include "controls/imaging/Conversiones.h"
#include "controls/imaging/Filas.h"
#include "controls/imaging/Transparencia.h"

namespace cimbra {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(FilasPNG, GeometriaDeLasPasadas) {
  struct Caso {
    const char* nombre;
    uint32_t ancho, alto;
    int bits;
    std::size_t longitud;
  };
  const Caso casos[] = {
      // Passes 1, 3, 5 and 7 only, each row 1 filter byte + 1 byte.
      {"one pixel wide: passes 2, 4 and 6 have no columns", 1, 8, 8, 1 * 2 + 1 * 2 + 2 * 2 + 4 * 2},
      {"height 4: pass 3 has no rows", 8, 4, 8, 2 + 2 + 0 + 3 + 5 + 2 * 5 + 2 * 9},
      {"1 by 1", 1, 1, 24, 4},
      {"empty", 0, 5, 8, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(InterlacedDataLength(c.ancho, c.alto, c.bits), c.longitud);
  }
}

TEST(FilasPNG, Filtros) {
  struct Caso {
    const char* nombre;
    uint8_t tipo;
    Bytes fila, anterior;
    int distancia;
    Bytes resultado;
  };
  const Caso casos[] = {
      {"none", 0, {1, 2, 3}, {9, 9, 9}, 1, {1, 2, 3}},
      {"sub adds the byte one pixel back", 1, {1, 2, 3, 4}, {0, 0, 0, 0}, 2, {1, 2, 4, 6}},
      {"up adds the byte above, modulo 256", 2, {200, 2}, {100, 3}, 1, {44, 5}},
      {"average halves a + b", 3, {1, 1}, {4, 7}, 1, {3, 6}},
      {"paeth with a = b = c picks a", 4, {0, 1}, {5, 5}, 1, {5, 6}},
      {"type above 4 leaves the row", 7, {1, 2}, {3, 4}, 1, {1, 2}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Bytes fila = c.fila;
    UnfilterPassRow(c.tipo, fila.data(), c.anterior.data(), fila.size(), c.distancia);
    EXPECT_EQ(fila, c.resultado);
  }
  EXPECT_EQ(PaethPredictor(7, 7, 7), 7);
  EXPECT_EQ(PaethPredictor(10, 20, 10), 20);
}

TEST(FilasPNG, SalidasDeLasDosRutas) {
  // Non-interlaced 16-bit RGB 3 pixels wide: rows of 18 bytes, back to back.
  Bytes datos;
  for (int r = 0; r < 2; ++r) {
    datos.push_back(0);
    for (int i = 0; i < 18; ++i) datos.push_back(static_cast<uint8_t>(r * 18 + i));
  }
  Bytes filas = datos;
  UnfilterImage(filas, 3, 2, 48);
  ASSERT_EQ(filas.size(), 36u);
  EXPECT_EQ(filas[18], 18);
  // Data shorter than the header demands: the missing rows are zeros.
  Bytes corta{0, 5};
  UnfilterImage(corta, 1, 3, 8);
  EXPECT_EQ(corta, (Bytes{5, 0, 0}));

  // An interlaced 2-bit image 1 x 1: one byte per pixel holding 0 to 3.
  const Bytes px = Deinterlace(Bytes{0, 0xC0}, 1, 1, 2);
  EXPECT_EQ(px, (Bytes{3}));
}

TEST(MapasDeBitsPNG, RampasYPaletas) {
  CBitmap b;
  const Bytes niveles = b.GreyRamp(4, false);
  ASSERT_EQ(niveles.size(), 48u);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(niveles[3 * i], 17 * i);
  EXPECT_EQ(b.Tabla16()[15], qRgb(255, 255, 255));

  b.LoadMonoPalette(Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(b.Tabla2()[0], qRgb(0, 0, 0));
  EXPECT_EQ(b.Tabla2()[1], qRgb(255, 255, 255));
  b.LoadMonoPalette(Bytes{1, 2, 3, 4, 5, 6});
  EXPECT_EQ(b.Tabla2()[1], qRgb(4, 5, 6));

  b.GreyRamp(8, false);
  b.LoadPalette256(Bytes{1, 2, 3, 4, 5, 6});
  EXPECT_EQ(b.Tabla256()[1], qRgb(4, 5, 6));
  EXPECT_EQ(b.Tabla256()[2], qRgb(0, 0, 0));
  EXPECT_EQ(b.Tabla256()[255], qRgb(0, 0, 0));

  EXPECT_EQ(TwipsToPixels(QSize(1012, 1013)), QSize(67, 68));
  EXPECT_EQ(PixelsToTwips(QSize(60, 2)), QSize(900, 30));
}

TEST(MapasDeBitsPNG, FilasDeVeinticuatroBits) {
  // 4 pixels wide: rows of 12 bytes; the last byte reaches the bitmap.
  Bytes filas(24);
  for (std::size_t i = 0; i < filas.size(); ++i) filas[i] = static_cast<uint8_t>(i * 10);
  CBitmap b;
  b.CreateDibTrueColour(filas, 4, 2, true, 24);
  EXPECT_EQ(b.Pendiente().pixel(3, 1), qRgb(230, 220, 210));
  // Bottom-up rows: the first row is the bottom one.
  b.CreateDibTrueColour(filas, 4, 2, false, 24);
  EXPECT_EQ(b.Pendiente().pixel(0, 1), qRgb(20, 10, 0));
  // Rows handed over keep their pixels, and the bitmap outlives the handing.
  {
    Bytes entregadas = filas;
    b.CreateDibTrueColour(std::move(entregadas), 4, 2, true, 24);
  }
  const QImage copia = b.Pendiente();
  b.CreateDibTrueColour(Bytes(4), 4, 2, true, 24);  // too short to be taken: copied, zeros after
  EXPECT_EQ(copia.pixel(3, 1), qRgb(230, 220, 210));
  EXPECT_EQ(b.Pendiente().pixel(1, 1), qRgb(0, 0, 0));
  // 32-bit rows taken over are drawn opaque whatever their fourth byte holds.
  b.CreateDibTrueColour(Bytes{1, 2, 3, 0, 4, 5, 6, 9}, 2, 1, true, 32);
  EXPECT_EQ(b.Pendiente().pixel(1, 0), qRgba(6, 5, 4, 255));
}

TEST(MapasDeBitsPNG, FilasAlineadasEnSuSitio) {
  struct Caso {
    const char* nombre;
    uint32_t ancho, alto;
    int bits;
    Bytes datos, alineadas;
  };
  const Caso casos[] = {
      {"three rows of 3 bytes move to strides of 4, the pads zero", 1, 3, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9},
       {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0}},
      {"a short last row and a missing one read as zeros", 5, 3, 8, {1, 2, 3, 4, 5, 6, 7},
       {1, 2, 3, 4, 5, 0, 0, 0, 6, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"rows already on the stride are left alone", 4, 2, 8, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Bytes datos = c.datos;
    AlignRows(datos, c.ancho, c.alto, c.bits);
    EXPECT_EQ(datos, c.alineadas);
  }
}

TEST(TransparenciaPNG, FondoSolido) {
  // RGB(10, 20, 30) on a picture 3 pixels wide: bytes 30, 20, 10 three times a
  // row, the 3 padding bytes left 0.
  const std::size_t paso = DibStride(24, 3);
  ASSERT_EQ(paso, 12u);
  Bytes b(2 * paso, 0);
  FillBackground(b, 10 | (20 << 8) | (30 << 16), paso, 3);
  const Bytes fila = {30, 20, 10, 30, 20, 10, 30, 20, 10, 0, 0, 0};
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 12), fila);
  EXPECT_EQ(Bytes(b.begin() + 12, b.end()), fila);
  // A grey fills every byte, padding included.
  FillBackground(b, 0x404040, paso, 3);
  EXPECT_EQ(b, Bytes(24, 0x40));

  // Alpha 255 keeps the source, alpha 0 the background.
  const Bytes fuente = {1, 2, 3, 255, 4, 5, 6, 0};
  const Bytes r = BlendWithBackground(nullptr, fuente, 2, 1, 0, 0, 0x090807);
  EXPECT_EQ(Bytes(r.begin(), r.begin() + 6), (Bytes{1, 2, 3, 9, 8, 7}));
}

}  // namespace
}  // namespace cimbra
