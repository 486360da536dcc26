// The decoder against libpng, pixel for pixel, over every colour type, bit depth,
// interlace method and filter, with and without tRNS.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "EscritorPNG.h"
#include "controls/imaging/LoadPNG.h"

namespace cimbra {
namespace {

using prueba::Bytes;

struct Combinacion {
  int tipoColor, profundidad;
};
// The 15 pairs of colour type and bit depth that the PNG standard allows.
constexpr Combinacion kCombinaciones[] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8},  {2, 16}, {3, 1},
                                          {3, 2}, {3, 4}, {3, 8}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};
// Odd sizes, so that rows end inside a byte and need padding, and passes of
// Adam7 go missing.
struct Tamano {
  uint32_t ancho, alto;
};
// At 1 x 1 only the first Adam7 pass has a pixel. At width 3 the second pass, which starts at
// column 4, is empty. At 13 pixels of 1 bit a row ends five bits into its second byte.
constexpr Tamano kTamanos[] = {{13, 11}, {1, 1}, {3, 9}, {37, 5}};

// Own background colour RGB(10, 200, 30) as 0x00BBGGRR.
constexpr int32_t kFondo = 10 | (200 << 8) | (30 << 16);
// The same colour as kFondo, by channel for the expected values; the two must change together.
constexpr int kFondoRGB[3] = {10, 200, 30};

TEST(ReferenciaLibpng, CadaCombinacionPixelAPixel) {
  // Goes up with each picture, so every one has its own random samples and yet each run repeats
  // them.
  uint32_t semilla = 1;
  for (const Combinacion c : kCombinaciones) {
    for (const bool entrelazada : {false, true}) {
      for (int filtro = 0; filtro <= 5; ++filtro) {
        for (const bool conTrns : {false, true}) {
          // PNG allows tRNS only for grey, RGB and palette pictures. Types 4 and 6 already have an
          // alpha channel.
          if (conTrns && c.tipoColor != 0 && c.tipoColor != 2 && c.tipoColor != 3) continue;
          for (const Tamano t : kTamanos) {
            const std::string nombre = "tipo " + std::to_string(c.tipoColor) + " profundidad " +
                                       std::to_string(c.profundidad) + (entrelazada ? " Adam7" : "") + " filtro " +
                                       std::to_string(filtro) + (conTrns ? " tRNS " : " ") + std::to_string(t.ancho) +
                                       "x" + std::to_string(t.alto);
            SCOPED_TRACE(nombre);
            const auto im = prueba::ImagenAleatoria(t.ancho, t.alto, c.profundidad, c.tipoColor, entrelazada,
                                                    conTrns, semilla++);
            // The seed has already moved on here, so the picture made with seed 2 is the first to
            // be written with 7.
            const Bytes png = prueba::EscribirPNG(im, filtro, semilla % 3 == 0 ? 7 : 0);
            uint32_t w = 0, h = 0;
            Bytes rgba;
            ASSERT_TRUE(prueba::DecodificarConLibpng(png, w, h, rgba));

            // As drawn without compositing: the colours, alpha playing no part.
            LoadPNG sinMezcla;
            sinMezcla.OpenPNGBytes(png.data(), png.size());
            ASSERT_EQ(sinMezcla.ErrorNumber(), 0);
            // Palette and 1-bit pictures are brought to one format, so both results are compared
            // in the same way.
            const QImage a = sinMezcla.Imagen().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(a.width(), static_cast<int>(w));
            ASSERT_EQ(a.height(), static_cast<int>(h));
            // Composited over the own background colour.
            LoadPNG mezcla;
            mezcla.SetOwnBkgndColor(true, kFondo);
            mezcla.SetTrans(true);
            // SetTrans is set for pictures with tRNS and SetAlpha for those with an alpha channel,
            // so one setup serves all colour types.
            mezcla.SetAlpha(true);
            mezcla.OpenPNGBytes(png.data(), png.size());
            ASSERT_EQ(mezcla.ErrorNumber(), 0);
            const QImage b = mezcla.Imagen().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(b.size(), a.size());

            // Counts differing channels, so one bad pixel can add up to 3.
            int diferentes = 0;
            for (uint32_t y = 0; y < h; ++y) {
              for (uint32_t x = 0; x < w; ++x) {
                const uint8_t* r = rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
                const QRgb pa = a.pixel(static_cast<int>(x), static_cast<int>(y));
                const QRgb pb = b.pixel(static_cast<int>(x), static_cast<int>(y));
                // Without blending, even a fully transparent pixel must show its stored colour.
                const int esperadoA[3] = {r[0], r[1], r[2]};
                int esperadoB[3];
                for (int k = 0; k < 3; ++k) {
                  const int al = r[3];
                  // Adding 255 before the division rounds up: colour 100 at alpha 128 over 10
                  // gives (12800 + 1270 + 255) / 256 = 55. The two end cases agree with the
                  // formula, as 200 at full weight gives 51255 / 256 = 200.
                  esperadoB[k] = al == 255 ? r[k] : al == 0 ? kFondoRGB[k] : (r[k] * al + kFondoRGB[k] * (255 - al) + 255) / 256;
                }
                const int obtenidoA[3] = {qRed(pa), qGreen(pa), qBlue(pa)};
                const int obtenidoB[3] = {qRed(pb), qGreen(pb), qBlue(pb)};
                for (int k = 0; k < 3; ++k)
                  if (obtenidoA[k] != esperadoA[k] || obtenidoB[k] != esperadoB[k]) ++diferentes;
              }
            }
            EXPECT_EQ(diferentes, 0);
            // Stops at the first combination that differs, as one fault could otherwise be
            // reported for hundreds of the 1248 pictures.
            if (diferentes) return;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace cimbra
