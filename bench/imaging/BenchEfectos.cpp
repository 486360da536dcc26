// DalvoImage effects on a 2000 × 1500 photograph-like picture, in megapixels per
// second, beside a plain copy of the same picture as the bound no effect beats.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "imaging/dalvo/Ajustes.h"
#include "imaging/dalvo/Bordes.h"
#include "imaging/dalvo/Convolucion.h"
#include "imaging/dalvo/DalvoImage.h"
#include "imaging/dalvo/Desenfoques.h"
#include "imaging/dalvo/Difusion.h"
#include "imaging/dalvo/Gaussiano.h"
#include "imaging/dalvo/Mediana.h"
#include "imaging/dalvo/Mezclas.h"
#include "imaging/dalvo/Tinte.h"
#include "imaging/vyrimage/VyrImage.h"

namespace {

using namespace cimbra;
using dalvo::Llamada;

// Each iteration covers 2000 × 1500 = 3,000,000 pixels, the figure Medir's rate is built on.
constexpr int32_t kAncho = 2000, kAlto = 1500;

// Smooth gradients with a little noise: neither flat nor random.
imagen::Arreglo<uint8_t> Fotografia(uint32_t semilla) {
  auto im = imagen::ImagenPixeles(kAncho, kAlto);
  // A fixed seed gives the same noise on each run, so timings of separate runs are taken on the
  // same pixels.
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> ruido(-12, 12);
  uint8_t* p = im.Datos().data();
  for (int32_t y = 0; y < kAlto; ++y)
    for (int32_t x = 0; x < kAncho; ++x, p += 4) {
      const double u = x / double(kAncho), v = y / double(kAlto);
      const double base[3] = {128 + 100 * std::sin(6 * u + 2 * v), 128 + 90 * std::cos(5 * v - 3 * u),
                              128 + 80 * std::sin(9 * u * v + 1)};
      // The widest channel spans 128 ± 100 ± 12, that is 16 to 240, so the clamp cuts nothing here
      // and no area goes flat at 0 or 255; it matters only if the amplitudes are raised.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::clamp(base[c] + ruido(azar), 0.0, 255.0));
      // The fourth byte cycles from 200 to 255 along the diagonals: x + y = 55 gives 255 and x + y
      // = 56 is back at 200.
      p[3] = static_cast<uint8_t>(200 + (x + y) % 56);
    }
  return im;
}

// origen and segunda share their gradients and differ only in the noise, since only the seed
// changes. destino is reused from one effect to the next and keeps what the last one wrote.
struct Imagenes {
  imagen::Arreglo<uint8_t> origen = Fotografia(1), segunda = Fotografia(2), destino = imagen::ImagenPixeles(kAncho, kAlto);
};
// Built on the first call rather than at registration. Medir calls this before its timed loop, so
// making the pictures is not measured.
Imagenes& Comunes() {
  static Imagenes imagenes;
  return imagenes;
}

// Runs one effect on the shared pictures for as many iterations as the library asks. Any answer
// other than Hecha marks the benchmark as failed and leaves at once, so that no rate is reported
// for work that was not done.
void Medir(benchmark::State& estado, const std::function<Llamada(Imagenes&)>& efecto) {
  Imagenes& im = Comunes();
  for (auto _ : estado) {
    if (efecto(im) != Llamada::Hecha) {
      estado.SkipWithError("refused");
      return;
    }
    // Nothing reads the result, so these two calls make the compiler treat the pixels as used and
    // memory as observed; without them it could drop writes, above all those of the plain copy.
    benchmark::DoNotOptimize(im.destino.Datos().data());
    benchmark::ClobberMemory();
  }
  // The counter holds all the megapixels processed, and kIsRate divides it by the elapsed time:
  // 100 iterations are 300 MP, which over 2 s show as 150 MP/s.
  estado.counters["MP/s"] = benchmark::Counter(double(kAncho) * kAlto / 1e6 * double(estado.iterations()),
                                               benchmark::Counter::kIsRate);
}

// The effect is captured by value because the benchmark runs from main, long after this parameter
// is gone.
void Registrar(const char* nombre, std::function<Llamada(Imagenes&)> efecto) {
  benchmark::RegisterBenchmark(nombre, [efecto](benchmark::State& s) { Medir(s, efecto); })
      ->Unit(benchmark::kMillisecond);
}

// The initialiser exists for its side effect: every entry is registered before main starts. The
// lambdas only run later, when their benchmark is measured.
const bool kRegistrados = [] {
  Registrar("CopiaPlana", [](Imagenes& im) {
    std::memcpy(im.destino.Datos().data(), im.origen.Datos().data(), im.origen.Datos().size());
    return Llamada::Hecha;
  });
  Registrar("ColorAdjustments", [](Imagenes& im) {
    return dalvo::ColorAdjustments(im.origen, im.destino, kAncho, kAlto, 20, 10, 15, 5, 5, 0, 0x808080, 1);
  });
  // Reads origen and leaves its answer in medio; destino is not passed, so it stays as it was.
  Registrar("OptimalMidtone", [](Imagenes& im) {
    int32_t medio = 0;
    return dalvo::OptimalMidtone(im.origen, kAncho, kAlto, medio);
  });
  Registrar("ConvolutionM/3x3", [](Imagenes& im) {
    // The bounds run from -1 to 1, so the centre is (0, 0). Nine weights of 0.1 add up to 0.9, the
    // value passed after the picture size. Being static, the matrix is built once and not on each
    // iteration.
    static const auto matriz = [] {
      imagen::Arreglo<double> k{{-1, 1}, {-1, 1}};
      for (auto& w : k.Datos()) w = 0.1;
      return k;
    }();
    return dalvo::ConvolutionM(im.origen, im.destino, matriz, kAncho, kAlto, 0.9, 0, 0, 0, 1, 1, 0, 0, 0);
  });
  Registrar("SharpenFilter/3", [](Imagenes& im) {
    return dalvo::SharpenFilter(im.origen, im.destino, kAncho, kAlto, 5, 3, 0);
  });
  // Same call as the entry above but for the number after the slash, which is the argument that
  // changes.
  Registrar("SharpenFilter/0", [](Imagenes& im) {
    return dalvo::SharpenFilter(im.origen, im.destino, kAncho, kAlto, 5, 0, 0);
  });
  Registrar("DrawArtEdgeP/4", [](Imagenes& im) {
    return dalvo::DrawArtEdgeP(im.origen, im.destino, kAncho, kAlto, 4, 0, 10, 1, 0, 0x3060C0, 1, 1, 1, 0);
  });
  Registrar("DrawArtEdgeP/5", [](Imagenes& im) {
    return dalvo::DrawArtEdgeP(im.origen, im.destino, kAncho, kAlto, 5, 0, 10, 0, 0, 0, 1, 1, 1, 0);
  });
  Registrar("DrawArtEdgeC", [](Imagenes& im) {
    return dalvo::DrawArtEdgeC(im.origen, im.destino, kAncho, kAlto, 0, 0, 0, 0, 0);
  });
  Registrar("BlurHorizontal/8", [](Imagenes& im) {
    return dalvo::BlurHorizontal(im.origen, im.destino, kAncho, kAlto, 8, 0);
  });
  Registrar("BlurVertical/8", [](Imagenes& im) {
    return dalvo::BlurVertical(im.origen, im.destino, kAncho, kAlto, 8, 0);
  });
  Registrar("MedianBlur/2", [](Imagenes& im) {
    // The margin pass writes the source's first columns: measure on a copy.
    static auto copia = im.origen;
    // Refreshed on each iteration so that every pass starts from the same pixels and origen stays
    // intact for the other effects. This copy is part of the measured time.
    std::memcpy(copia.Datos().data(), im.origen.Datos().data(), copia.Datos().size());
    return dalvo::MedianBlur(copia, im.destino, kAncho, kAlto, 2, 0);
  });
  Registrar("GaussianBlurP/1", [](Imagenes& im) {
    static const auto nucleo = [] {
      // The rows add up to 17, 66, 107, 66 and 17, 273 in all. The table is symmetric, so swapping
      // dx and dy would give the same kernel.
      const int32_t filas[5][5] = {
          {1, 4, 7, 4, 1}, {4, 16, 26, 16, 4}, {7, 26, 41, 26, 7}, {4, 16, 26, 16, 4}, {1, 4, 7, 4, 1}};
      imagen::Arreglo<int32_t> k{{-2, 2}, {-2, 2}};
      // The kernel is indexed from its centre and the table from 0, hence the + 2: k(0, 0) takes
      // filas[2][2] = 41 and k(-2, -2) takes filas[0][0] = 1.
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) k(dx, dy) = filas[dy + 2][dx + 2];
      return k;
    }();
    // A static of this lambda alone, separate from the copy that MedianBlur/2 uses, and refilled
    // in the same way before each pass.
    static auto copia = im.origen;
    std::memcpy(copia.Datos().data(), im.origen.Datos().data(), copia.Datos().size());
    const int32_t pasadas = 1;
    return dalvo::GaussianBlurP(copia, im.destino, nucleo, kAncho, kAlto, pasadas, 0);
  });
  Registrar("TransparentBlend", [](Imagenes& im) {
    // destino is set to the second picture before each blend, so that no iteration starts from the
    // result of the one before. The copy counts in the time.
    std::memcpy(im.destino.Datos().data(), im.segunda.Datos().data(), im.segunda.Datos().size());
    return dalvo::TransparentBlend(im.origen, im.destino, kAncho, kAlto, 35);
  });
  Registrar("ImageBlendingCALC", [](Imagenes& im) {
    return dalvo::ImageBlendingCALC(im.origen, im.destino, im.segunda, kAncho, kAlto, 0.7, 0.8, 0.9, 0.5, 0.4, 0.3,
                                    1, 3, 4, 1, 1, 1, 1, 1, 1, 1);
  });
  Registrar("ColourTintCAL", [](Imagenes& im) {
    return dalvo::ColourTintCAL(im.origen, im.destino, kAncho, kAlto, 0.2, 0.1, 0, 0.9, 1.1, 100);
  });
  Registrar("DitheringP1/2", [](Imagenes& im) {
    return dalvo::DitheringP1(im.origen, im.destino, im.segunda, im.segunda, kAncho, kAlto, 42, 2, 0, 0xFFFFFF, 0, 0);
  });
  // Colour formulas, neighbourhoods, blends, cells and geometry.
  Registrar("RGBEffectsCALC/27", [](Imagenes& im) {
    return dalvo::RGBEffectsCALC(im.origen, im.destino, kAncho, kAlto, 27, 0, 1, 1, 1, 0, 1);
  });
  Registrar("OilPaintCALC/3", [](Imagenes& im) {
    return dalvo::OilPaintCALC(im.origen, im.destino, kAncho, kAlto, 0, 3, 30, 0, 0, 0, 0, 0);
  });
  Registrar("ModernArtBlend/13", [](Imagenes& im) {
    return dalvo::ModernArtBlend(im.origen, im.destino, im.segunda, kAncho, kAlto, 13, 1, 20, 0);
  });
  Registrar("VoronoiCALC/1", [](Imagenes& im) {
    return dalvo::VoronoiCALC(im.origen, im.destino, kAncho, kAlto, 16, 1, -1);
  });
  Registrar("PixelHexagonsCALC/8", [](Imagenes& im) {
    return dalvo::PixelHexagonsCALC(im.origen, im.destino, kAncho, kAlto, 8, -1);
  });
  Registrar("RotateCALC/30", [](Imagenes& im) {
    return dalvo::RotateCALC(im.origen, im.destino, im.segunda, kAncho, kAlto, 30, 0xFFFFFF, 0, 0, -1);
  });
  Registrar("ConvolutionMatrixCALC/3x3", [](Imagenes& im) {
    static const imagen::Arreglo<double> nucleo = [] {
      imagen::Arreglo<double> k{{-1, 1}, {-1, 1}};
      // Eight weights of -1 around a 9 add up to 1, so the weighted sum keeps a flat area as it
      // is: at 100 it gives 900 - 800 = 100.
      for (auto& w : k.Datos()) w = -1;
      k(0, 0) = 9;
      return k;
    }();
    return dalvo::ConvolutionMatrixCALC(im.origen, im.destino, nucleo, kAncho, kAlto, 1, 2, 0, 3, 0, 0, 0);
  });
  Registrar("HueSaturationCAL", [](Imagenes& im) {
    return dalvo::HueSaturationCAL(im.origen, im.destino, kAncho, kAlto, 30, 180, 200, 0);
  });
  Registrar("OrderedPC2", [](Imagenes& im) {
    return dalvo::OrderedPC2(im.origen, im.destino, im.segunda, im.segunda, kAncho, kAlto, 128, 0xFFFFFF, 0, 5, 0);
  });
  Registrar("NoiseCALC/11", [](Imagenes& im) {
    static const imagen::Arreglo<int32_t> tabla = [] {
      imagen::Arreglo<int32_t> t{{0, 511}};
      // 167 is odd, so i * 167 + 13 modulo 256 takes each value from 0 to 255 once: 13, 180, 91
      // and so on. The second half repeats the first, so an index made of two bytes, at most 255 +
      // 255 = 510, needs no wrapping.
      for (int32_t i = 0; i < 256; ++i) t(i) = t(i + 256) = (i * 167 + 13) % 256;
      return t;
    }();
    return dalvo::NoiseCALC(im.origen, im.destino, tabla, kAncho, kAlto, 0, 1, 1, 1, 11);
  });
  Registrar("PencilPlusCALC", [](Imagenes& im) {
    return dalvo::PencilPlusCALC(im.origen, im.destino, kAncho, kAlto, 100, 0x204080, 0, 1);
  });
  Registrar("WoodRings/0", [](Imagenes& im) { return dalvo::WoodRings(im.destino, kAncho, kAlto, 0x3366CC, 0); });
  // Distortions: a trigonometric inverse map and a random one, both composed over the second picture.
  Registrar("SwirlCALC/2", [](Imagenes& im) {
    // 999.5 and 749.5 are the middle of the pixel indices 0 to 1999 and 0 to 1499.
    return dalvo::SwirlCALC(im.origen, im.destino, im.segunda, kAncho, kAlto, 2, 999.5, 749.5, 0, 0, 0, -1);
  });
  Registrar("DiffuseCALC/8", [](Imagenes& im) {
    return dalvo::DiffuseCALC(im.origen, im.destino, im.segunda, kAncho, kAlto, 8, 0, 0, 0, -1);
  });
  // VyrImage filters: a table-driven tone pass and one bilateral smoothing pass.
  Registrar("NewQuarnBriscoBCS", [](Imagenes& im) {
    // Takes the last column and row, 1999 and 1499, where the dalvo effects take the width and
    // height; its only picture is destino.
    return vyr::NewQuarnBriscoBCS(im.destino, 270, 20, 300, kAncho - 1, kAlto - 1);
  });
  Registrar("BetterImage/2", [](Imagenes& im) {
    // Working picture allocated once, so that its allocation does not weigh on every iteration.
    static imagen::Arreglo<uint8_t> trabajo = imagen::ImagenPixeles(kAncho, kAlto);
    static const imagen::Arreglo<double> rango = [] {
      imagen::Arreglo<double> t{{0, 255}, {0, 255}};
      // Weight by difference of value, tabulated for every pair of bytes: 1 when they are equal,
      // exp(-0.5), about 0.61, when they are 20 apart, and close to 0 for distant ones.
      for (int32_t a = 0; a < 256; ++a)
        for (int32_t b = 0; b < 256; ++b) t(a, b) = std::exp(-(a - b) * (a - b) / 800.0);
      return t;
    }();
    static const imagen::Arreglo<double> espacio = [] {
      imagen::Arreglo<double> k{{-2, 2}, {-2, 2}};
      // Weight by distance in a 5 × 5 window: 1 at the centre, falling to exp(-2), about 0.14, at
      // the corners. The table reaches 2 each way, the same 2 that is passed to BetterImage below.
      for (int32_t i = -2; i <= 2; ++i)
        for (int32_t j = -2; j <= 2; ++j) k(i, j) = std::exp(-(i * i + j * j) / 4.0);
      return k;
    }();
    return vyr::BetterImage(im.destino, trabajo, rango, espacio, 2, 1, kAncho - 1, kAlto - 1, -1);
  });
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
