// Our inflate and whole PNG decode against zlib and libpng on the same files: a
// photograph-like 2000 x 1500 RGB image and a palette screenshot, both written by
// libpng with its default filters and compression.
#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <random>
#include <stdexcept>
#include <vector>

#include "controls/imaging/Inflate.h"
#include "controls/imaging/LoadPNG.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Muestra {
  Bytes png;
  Bytes idat;  // zlib stream of the image data
  // Size of the inflated stream, not of the pixels alone: each row carries one filter byte in
  // front.
  std::size_t esperado = 0;
};

// libpng calls this many times with consecutive pieces of the file; the io pointer is the Bytes
// given to png_set_write_fn, and appending keeps them in order.
void Escribir(png_structp png, png_bytep datos, png_size_t n) {
  auto* salida = static_cast<Bytes*>(png_get_io_ptr(png));
  salida->insert(salida->end(), datos, datos + n);
}
// Nothing is buffered, so there is nothing to flush. It is passed because a null would make libpng
// use its default flush, which expects a FILE*.
void Vaciar(png_structp) {}

Bytes EscribirConLibpng(uint32_t ancho, uint32_t alto, int tipo, const Bytes& pixeles, const Bytes& paleta) {
  Bytes salida;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here, where setjmp then returns non-zero and the
  // failure becomes an exception.
  if (setjmp(png_jmpbuf(png))) throw std::runtime_error("libpng");
  png_set_write_fn(png, &salida, Escribir, Vaciar);
  png_set_IHDR(png, info, ancho, alto, 8, tipo, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (tipo == PNG_COLOR_TYPE_PALETTE) {
    // The palette comes as red, green, blue triples, so 768 bytes make 256 colours.
    std::vector<png_color> colores(paleta.size() / 3);
    for (std::size_t i = 0; i < colores.size(); ++i) colores[i] = {paleta[3 * i], paleta[3 * i + 1], paleta[3 * i + 2]};
    png_set_PLTE(png, info, colores.data(), static_cast<int>(colores.size()));
  }
  png_write_info(png, info);
  // The row length follows from the buffer, which must hold exactly alto rows without padding:
  // 9,000,000 / 1500 = 6000 bytes for the photograph, 1,600,000 / 1000 = 1600 for the screenshot.
  const std::size_t fila = pixeles.size() / alto;
  for (uint32_t y = 0; y < alto; ++y) png_write_row(png, const_cast<png_bytep>(pixeles.data() + y * fila));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return salida;
}

// Joins the contents of all IDAT chunks, since a PNG may split its single zlib stream among
// several. The walk starts after the 8-byte signature.
Bytes DatosIDAT(const Bytes& png) {
  Bytes idat;
  std::size_t p = 8;
  while (p + 8 <= png.size()) {
    const uint32_t n = (uint32_t{png[p]} << 24) | (uint32_t{png[p + 1]} << 16) | (uint32_t{png[p + 2]} << 8) | png[p + 3];
    if (std::memcmp(&png[p + 4], "IDAT", 4) == 0) idat.insert(idat.end(), png.begin() + p + 8, png.begin() + p + 8 + n);
    // A chunk is length (4), type (4), data (n) and CRC (4). The 13-byte IHDR at 8 therefore leads
    // to the next chunk at 8 + 12 + 13 = 33.
    p += 12 + n;
  }
  return idat;
}

// Smooth light and shade with sensor noise.
const Muestra& Fotografia() {
  static const Muestra m = [] {
    const uint32_t w = 2000, h = 1500;
    std::mt19937 gen(1);
    std::normal_distribution<double> ruido(0.0, 3.0);
    Bytes px(static_cast<std::size_t>(w) * h * 3);
    for (uint32_t y = 0; y < h; ++y)
      for (uint32_t x = 0; x < w; ++x) {
        const double u = x / 2000.0, v = y / 1500.0;
        const double base[3] = {120 + 90 * std::sin(3 * u + 1.3 * v), 110 + 80 * std::cos(2.1 * v - u),
                                100 + 70 * std::sin(5 * u * v + 0.5)};
        for (int c = 0; c < 3; ++c) {
          const double val = base[c] + 25 * std::sin(40 * u + 17 * v + c) * std::cos(23 * v) + ruido(gen);
          // Before the noise the formula stays between 5 and 235, but normal noise has no bound,
          // and converting a double outside the byte's range would be undefined; hence the clamp.
          px[(static_cast<std::size_t>(y) * w + x) * 3 + c] = static_cast<uint8_t>(std::clamp(val, 0.0, 255.0));
        }
      }
    Muestra r;
    r.png = EscribirConLibpng(w, h, PNG_COLOR_TYPE_RGB, px, {});
    r.idat = DatosIDAT(r.png);
    // 1500 rows of 6000 colour bytes and one filter byte: 9,001,500.
    r.esperado = static_cast<std::size_t>(h) * (3 * w + 1);
    return r;
  }();
  return m;
}

// Windows, bars, buttons and lines of text in a 256-colour palette.
const Muestra& Captura() {
  static const Muestra m = [] {
    const uint32_t w = 1600, h = 1000;
    std::mt19937 gen(2);
    Bytes paleta(256 * 3);
    for (auto& b : paleta) b = static_cast<uint8_t>(gen());
    Bytes px(static_cast<std::size_t>(w) * h, 7);
    // Fills up to but not including x1 and y1, cut at the picture's edge: a rectangle from 1500 to
    // 1900 stops at 1600.
    auto rect = [&](uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint8_t c) {
      for (uint32_t y = y0; y < std::min(y1, h); ++y)
        for (uint32_t x = x0; x < std::min(x1, w); ++x) px[static_cast<std::size_t>(y) * w + x] = c;
    };
    for (int i = 0; i < 40; ++i) {
      const uint32_t x0 = gen() % w, y0 = gen() % h;
      rect(x0, y0, x0 + 100 + gen() % 500, y0 + 60 + gen() % 300, static_cast<uint8_t>(gen()));
      // A bar 22 pixels high over the same corner, with its own random width and colour.
      rect(x0, y0, x0 + 100 + gen() % 500, y0 + 22, static_cast<uint8_t>(gen()));
    }
    // Text: short runs of glyph-like pixels on rows of 14 pixels.
    for (uint32_t y = 30; y + 10 < h; y += 14)
      for (uint32_t x = 10; x < w - 10;) {
        // Words are 10 to 59 columns wide and about a third of their pixels become 0. One may
        // start as far right as 1589, so the loop below also stops at the edge.
        const uint32_t palabra = 10 + gen() % 50;
        for (uint32_t k = 0; k < palabra && x + k < w; ++k)
          for (uint32_t f = 0; f < 9; ++f)
            if (gen() % 3 == 0) px[static_cast<std::size_t>(y + f) * w + x + k] = 0;
        x += palabra + 6;
        if (gen() % 7 == 0) x += 200;
      }
    Muestra r;
    r.png = EscribirConLibpng(w, h, PNG_COLOR_TYPE_PALETTE, px, paleta);
    r.idat = DatosIDAT(r.png);
    // One byte per pixel here, as the pixels are palette indices: 1000 × (1600 + 1) = 1,601,000.
    r.esperado = static_cast<std::size_t>(h) * (w + 1);
    return r;
  }();
  return m;
}

// Each sample is built the first time it is asked for; the benchmarks ask before their timed loop.
const Muestra& Elegir(int cual) { return cual == 0 ? Fotografia() : Captura(); }

void InflateNuestro(benchmark::State& estado) {
  const Muestra& m = Elegir(static_cast<int>(estado.range(0)));
  cimbra::Descompresor d;
  // Leaves out the 2-byte zlib header, so Inflate starts at the deflate data; the stream's 4-byte
  // checksum is still at the end.
  const Bytes crudo(m.idat.begin() + 2, m.idat.end());
  Bytes prueba = crudo;
  // An untimed trial checks the status and the size. SkipWithError called before the loop keeps it
  // from iterating, so a failed decode yields no figure.
  if (d.Inflate(prueba, m.esperado) != 0 || prueba.size() != m.esperado) estado.SkipWithError("inflate");
  for (auto _ : estado) {
    // Inflate leaves its output in the buffer it is given, so each iteration needs a fresh copy of
    // the input.
    Bytes b = crudo;
    d.Inflate(b, m.esperado);
    benchmark::DoNotOptimize(b.data());
  }
  // Counts the bytes produced, not those read, so both inflaters report their speed on the same
  // scale.
  estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * m.esperado));
}

void InflateZlib(benchmark::State& estado) {
  const Muestra& m = Elegir(static_cast<int>(estado.range(0)));
  for (auto _ : estado) {
    Bytes b = m.idat;  // the same copy of the input as ours
    Bytes salida(m.esperado);
    // Goes in as the room in salida and comes back as the bytes written, so it is set anew each
    // time.
    uLongf n = salida.size();
    uncompress(salida.data(), &n, b.data(), b.size());
    benchmark::DoNotOptimize(salida.data());
  }
  estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * m.esperado));
}

void DecodeNuestro(benchmark::State& estado) {
  const Muestra& m = Elegir(static_cast<int>(estado.range(0)));
  {
    cimbra::LoadPNG png;
    png.OpenPNGBytes(m.png.data(), m.png.size());
    if (png.ErrorNumber() != 0 || png.Imagen().isNull()) estado.SkipWithError("decode");
  }
  for (auto _ : estado) {
    // A new decoder per iteration, so its set-up and release are timed, as those of the read
    // structures are in DecodeLibpng.
    cimbra::LoadPNG png;
    png.OpenPNGBytes(m.png.data(), m.png.size());
    benchmark::DoNotOptimize(png.Imagen().constBits());
  }
}

// Reading position in a PNG held in memory; it points to the sample's bytes and does not own them.
struct Lectura {
  const Bytes* datos;
  std::size_t pos;
};
void Leer(png_structp png, png_bytep d, png_size_t n) {
  auto* l = static_cast<Lectura*>(png_get_io_ptr(png));
  std::memcpy(d, l->datos->data() + l->pos, n);
  l->pos += n;
}

void DecodeLibpng(benchmark::State& estado) {
  const Muestra& m = Elegir(static_cast<int>(estado.range(0)));
  for (auto _ : estado) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    Lectura l{&m.png, 0};
    png_set_read_fn(png, &l, Leer);
    png_read_info(png, info);
    const uint32_t h = png_get_image_height(png, info);
    const std::size_t fila = png_get_rowbytes(png, info);
    Bytes px(fila * h);
    std::vector<png_bytep> filas(h);
    // png_read_image wants one pointer per row; all of them point into a single block. No
    // conversion is requested, so the screenshot comes out as palette indices, one byte per pixel.
    for (uint32_t y = 0; y < h; ++y) filas[y] = px.data() + y * fila;
    png_read_image(png, filas.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    benchmark::DoNotOptimize(px.data());
  }
}

}  // namespace

// Argument 0: the photograph; 1: the palette screenshot.
BENCHMARK(InflateNuestro)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// Results pair up by argument: InflateNuestro/0 compares with InflateZlib/0, DecodeNuestro/1 with
// DecodeLibpng/1.
BENCHMARK(InflateZlib)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeNuestro)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeLibpng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
