// Damaged files give error numbers, never a crash: every truncation and every
// single-bit flip of a few valid files.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CajaPrueba.h"
#include "EscritorPNG.h"
#include "controls/imaging/LoadPNG.h"

namespace cimbra {
namespace {

using prueba::Bytes;

// Each sample takes the decoder down another path: colour type, bit depth, interlacing, stored
// data, a text chunk. The name beside the bytes reaches SCOPED_TRACE, so a failure tells which
// sample broke.
std::vector<std::pair<std::string, Bytes>> Archivos() {
  std::vector<std::pair<std::string, Bytes>> a;
  a.emplace_back("RGB 8", prueba::EscribirPNG(prueba::ImagenAleatoria(9, 7, 8, 2, false, true, 1), 5));
  a.emplace_back("palette 2 Adam7 tRNS", prueba::EscribirPNG(prueba::ImagenAleatoria(11, 6, 2, 3, true, true, 2), 4));
  a.emplace_back("grey+alpha 16 Adam7", prueba::EscribirPNG(prueba::ImagenAleatoria(5, 5, 16, 4, true, false, 3), 3, 20));
  a.emplace_back("grey 1 stored", prueba::EscribirPNG(prueba::ImagenAleatoria(17, 4, 1, 0, false, true, 4), 1, 0, 0));
  // A zTXt body: the keyword "k", its zero terminator, then compression method 0; the compressed
  // text follows.
  Bytes z = {'k', 0, 0};
  const Bytes t = prueba::Comprimir(Bytes(300, 'z'));
  z.insert(z.end(), t.begin(), t.end());
  Bytes con = prueba::EscribirPNG(prueba::ImagenAleatoria(4, 4, 8, 6, false, false, 5), 2);
  const Bytes trozo = prueba::Trozo("zTXt", z);
  // Offset 33 is the end of IHDR: 8 signature bytes plus 4 + 4 + 13 + 4 for the chunk.
  con.insert(con.begin() + 33, trozo.begin(), trozo.end());
  a.emplace_back("RGBA with zTXt", con);
  return a;
}

const std::set<int32_t> kErrores = {0, 1, 3, 4, 5, 6};

// A new box and decoder on each call keep one damaged file's state from reaching the next.
void Decodificar(const Bytes& archivo, int32_t& error) {
  prueba::CajaPrueba caja(QSize(8, 8), qRgb(236, 233, 216));
  LoadPNG png;
  png.PicBox(&caja);
  png.BackgroundPicture(&caja);
  png.SetAlpha(true);
  png.SetTrans(true);
  png.OpenPNGBytes(archivo.data(), archivo.size());
  error = png.ErrorNumber();
}

TEST(RobustezPNG, CadaTruncamientoDaUnError) {
  for (const auto& [nombre, archivo] : Archivos()) {
    SCOPED_TRACE(nombre);
    int32_t completo = -1;
    Decodificar(archivo, completo);
    // The whole file must decode first, or errors from its cuts would prove nothing.
    ASSERT_EQ(completo, 0);
    // The file passes once the IEND type and one byte of its CRC are there.
    for (std::size_t n = 0; n + 3 < archivo.size(); ++n) {
      // At n = 0 the buffer is empty and data() may be null.
      const Bytes corto(archivo.begin(), archivo.begin() + static_cast<long>(n));
      int32_t error = -1;
      Decodificar(corto, error);
      EXPECT_NE(error, 0) << "cut at " << n;
      EXPECT_TRUE(kErrores.count(error)) << error;
    }
  }
}

// A flipped file may still decode, so 0 is accepted; a number outside kErrores fails.
TEST(RobustezPNG, CadaBitCambiadoDaUnResultadoConocido) {
  for (const auto& [nombre, archivo] : Archivos()) {
    SCOPED_TRACE(nombre);
    for (std::size_t i = 0; i < archivo.size(); ++i) {
      for (int b = 0; b < 8; ++b) {
        Bytes cambiado = archivo;
        cambiado[i] ^= static_cast<uint8_t>(1u << b);
        int32_t error = -1;
        Decodificar(cambiado, error);
        ASSERT_TRUE(kErrores.count(error)) << "byte " << i << " bit " << b << ": " << error;
      }
    }
  }
}

}  // namespace
}  // namespace cimbra
