/*
 * Builds PNG files and raw deflate streams for tests, and decodes them with libpng and zlib for
 * comparison. A random image has its rows packed, filtered and compressed, and the result is cut
 * into IDAT chunks between the header and the end chunk. The bit writer is a separate path: it
 * produces deflate data by hand, with canonical or fixed Huffman codes, which the raw inflate can
 * check. Nothing is shared between calls except the state held in the bit writer.
 */
#include "EscritorPNG.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <stdexcept>

namespace cimbra::prueba {

namespace {

struct Pasada {
  uint32_t fila, pasoFila, columna, pasoColumna;
};
// The Adam7 passes in stream order, each as first row, row step, first column, column step.
constexpr Pasada kAdam7[7] = {{0, 8, 0, 8}, {0, 8, 4, 8}, {4, 8, 0, 4}, {0, 4, 2, 4},
                              {2, 4, 0, 2}, {0, 2, 1, 2}, {1, 2, 0, 1}};

// Packs pixels (x0, x0 + paso, ...) of row y.
Bytes FilaEmpaquetada(const ImagenPrueba& im, uint32_t y, uint32_t x0, uint32_t paso) {
  const int canales = Canales(im.tipoColor);
  Bytes fila;
  uint32_t acumulado = 0;
  int bits = 0;
  for (uint32_t x = x0; x < im.ancho; x += paso) {
    for (int c = 0; c < canales; ++c) {
      const uint16_t m = im.muestras[(static_cast<std::size_t>(y) * im.ancho + x) * canales + c];
      if (im.profundidad == 16) {
        fila.push_back(static_cast<uint8_t>(m >> 8));
        fila.push_back(static_cast<uint8_t>(m));
      } else if (im.profundidad == 8) {
        fila.push_back(static_cast<uint8_t>(m));
      } else {
        // Samples below 8 bits go in from the left, the first one in the highest bits. The depths
        // 1, 2 and 4 divide 8, so the count hits 8 exactly: at depth 2 the samples 3, 0, 1, 2 give
        // 0xC6.
        acumulado = (acumulado << im.profundidad) | m;
        bits += im.profundidad;
        if (bits == 8) {
          fila.push_back(static_cast<uint8_t>(acumulado));
          acumulado = 0;
          bits = 0;
        }
      }
    }
  }
  // An unfinished last byte is filled with zeros on the right: the 1-bit samples 1, 0, 1 become
  // 0xA0.
  if (bits > 0) fila.push_back(static_cast<uint8_t>(acumulado << (8 - bits)));
  return fila;
}

// Picks the neighbour closest to a + b - c. Ties go to a, then b, and a decoder must use the same
// order. For a = 10, b = 20, c = 10 the estimate is 20, so b wins.
int PaethRef(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  if (pb <= pc) return b;
  return c;
}

// Appends the filter type and the differences from the prediction. Predictions use unfiltered
// bytes, so both rows must be passed in packed form. Neighbours left of the row or above the first
// row count as 0; an empty anterior marks that first row.
void Filtrar(const Bytes& fila, const Bytes& anterior, int tipo, int bpp, Bytes& salida) {
  salida.push_back(static_cast<uint8_t>(tipo));
  for (std::size_t i = 0; i < fila.size(); ++i) {
    const int a = i >= static_cast<std::size_t>(bpp) ? fila[i - bpp] : 0;
    const int b = anterior.empty() ? 0 : anterior[i];
    const int c = (i >= static_cast<std::size_t>(bpp) && !anterior.empty()) ? anterior[i - bpp] : 0;
    int pred = 0;
    switch (tipo) {
      case 1: pred = a; break;
      case 2: pred = b; break;
      case 3: pred = (a + b) / 2; break;
      case 4: pred = PaethRef(a, b, c); break;
      default: pred = 0;
    }
    // The cast wraps modulo 256: 5 minus a prediction of 10 is stored as 251, and adding 10 back
    // gives 5.
    salida.push_back(static_cast<uint8_t>(fila[i] - pred));
  }
}

uint32_t Semilla(uint32_t s) { return s * 2654435761u + 12345u; }

}  // namespace

int Canales(int tipoColor) {
  switch (tipoColor) {
    case 0:
    case 3: return 1;
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 0;
  }
}

// The same seed and arguments repeat the same draws, as all of them come from one generator in a
// fixed order. Adding or moving a draw changes every later value.
ImagenPrueba ImagenAleatoria(uint32_t ancho, uint32_t alto, int profundidad, int tipoColor, bool entrelazada,
                             bool conTrns, uint32_t semilla) {
  std::mt19937 gen(Semilla(semilla));
  ImagenPrueba im;
  im.ancho = ancho;
  im.alto = alto;
  im.profundidad = profundidad;
  im.tipoColor = tipoColor;
  im.entrelazada = entrelazada;
  const int canales = Canales(tipoColor);
  const uint32_t maximo = profundidad == 16 ? 65535u : (1u << profundidad) - 1;
  // Smooth areas with noise, so that the filters and matches have work to do.
  std::uniform_int_distribution<uint32_t> ruido(0, maximo);
  im.muestras.resize(static_cast<std::size_t>(ancho) * alto * canales);
  for (uint32_t y = 0; y < alto; ++y)
    for (uint32_t x = 0; x < ancho; ++x)
      for (int c = 0; c < canales; ++c) {
        // A gradient that wraps at the sample range. At depth 8 the factor is 255 / 31 + 1 = 9, so
        // x = 1, y = 0, c = 0 gives 63. About one sample in three is then replaced by noise.
        uint32_t v = ((x * 7 + y * 3 + c * 50) * (maximo / 31 + 1)) % (maximo + 1);
        if (gen() % 3 == 0) v = ruido(gen);
        im.muestras[(static_cast<std::size_t>(y) * ancho + x) * canales + c] = static_cast<uint16_t>(v);
      }
  if (tipoColor == 3) {
    const int entradas = 1 << std::min(profundidad, 8);
    for (int i = 0; i < entradas * 3; ++i) im.paleta.push_back(static_cast<uint8_t>(gen()));
    if (conTrns) {
      const int n = std::max(1, entradas - 1);  // shorter than the palette: the last entries stay opaque
      for (int i = 0; i < n; ++i) {
        const uint32_t r = gen() % 4;
        // Mixes fully transparent, fully opaque and arbitrary alpha values.
        im.trns.push_back(r == 0 ? 0 : r == 1 ? 255 : static_cast<uint8_t>(gen()));
      }
    }
  } else if (conTrns && (tipoColor == 0 || tipoColor == 2)) {
    // The key is the colour of a pixel of the image.
    const std::size_t k = gen() % (static_cast<std::size_t>(ancho) * alto);
    for (int c = 0; c < canales; ++c) {
      const uint16_t m = im.muestras[k * canales + c];
      // The key takes two bytes per channel, high byte first, at every depth: an 8-bit sample of
      // 200 is written as 0, 200.
      im.trns.push_back(static_cast<uint8_t>(m >> 8));
      im.trns.push_back(static_cast<uint8_t>(m));
    }
  }
  return im;
}

Bytes DatosFiltrados(const ImagenPrueba& im, int filtro) {
  const int bitsPixel = im.profundidad * Canales(im.tipoColor);
  // The filters look back one whole pixel, but at least one byte: 16-bit RGB gives 6, and 4-bit
  // grey gives 1 rather than 0.
  const int bpp = std::max(1, bitsPixel / 8);
  Bytes salida;
  int fila = 0;
  // The row counter lives outside the loops, so in interlaced images the cycle runs on from one
  // pass to the next.
  auto tipo = [&]() { return filtro == 5 ? (fila++ % 5) : filtro; };
  if (!im.entrelazada) {
    Bytes anterior;
    for (uint32_t y = 0; y < im.alto; ++y) {
      Bytes f = FilaEmpaquetada(im, y, 0, 1);
      Filtrar(f, anterior, tipo(), bpp, salida);
      anterior = f;
    }
    return salida;
  }
  for (const Pasada& p : kAdam7) {
    // A pass without columns has no rows in the stream. Without this skip, each of its rows would
    // still add a filter byte; a width of 1 leaves out passes 2, 4 and 6.
    if (p.columna >= im.ancho) continue;
    // Each pass is filtered as an image of its own, so its first row must not refer to the
    // previous pass.
    Bytes anterior;
    for (uint32_t y = p.fila; y < im.alto; y += p.pasoFila) {
      Bytes f = FilaEmpaquetada(im, y, p.columna, p.pasoColumna);
      Filtrar(f, anterior, tipo(), bpp, salida);
      anterior = f;
    }
  }
  return salida;
}

Bytes Comprimir(const Bytes& datos, int nivel, int estrategia) {
  z_stream z{};
  if (deflateInit2(&z, nivel, Z_DEFLATED, 15, 8, estrategia) != Z_OK) throw std::runtime_error("deflateInit2");
  // The bound leaves room for the whole stream, which lets a single deflate call with Z_FINISH
  // complete it.
  Bytes salida(deflateBound(&z, datos.size()) + 16);
  z.next_in = const_cast<Bytef*>(datos.data());
  z.avail_in = static_cast<uInt>(datos.size());
  z.next_out = salida.data();
  z.avail_out = static_cast<uInt>(salida.size());
  const int r = deflate(&z, Z_FINISH);
  // Released before the result is checked, so that the throw leaks nothing; total_out stays
  // readable in the struct.
  deflateEnd(&z);
  if (r != Z_STREAM_END) throw std::runtime_error("deflate");
  salida.resize(z.total_out);
  return salida;
}

bool InflarConZlib(const Bytes& crudo, Bytes& salida, std::size_t tope) {
  z_stream z{};
  // Negative window bits select raw deflate data, without zlib header or checksum.
  if (inflateInit2(&z, -15) != Z_OK) return false;
  // The output never grows past tope. A stream that needs more returns false, with the bytes
  // inflated so far left in salida.
  salida.assign(tope, 0);
  z.next_in = const_cast<Bytef*>(crudo.data());
  z.avail_in = static_cast<uInt>(crudo.size());
  z.next_out = salida.data();
  z.avail_out = static_cast<uInt>(salida.size());
  const int r = inflate(&z, Z_FINISH);
  salida.resize(z.total_out);
  inflateEnd(&z);
  return r == Z_STREAM_END;
}

Bytes Firma() { return {137, 80, 78, 71, 13, 10, 26, 10}; }

// The length counts the data alone, while the CRC covers type and data; the 12 reserved bytes are
// length, type and CRC. The type must have at least four characters.
Bytes Trozo(const std::string& tipo, const Bytes& datos) {
  Bytes t;
  t.reserve(datos.size() + 12);
  const auto n = static_cast<uint32_t>(datos.size());
  t.push_back(static_cast<uint8_t>(n >> 24));
  t.push_back(static_cast<uint8_t>(n >> 16));
  t.push_back(static_cast<uint8_t>(n >> 8));
  t.push_back(static_cast<uint8_t>(n));
  for (int i = 0; i < 4; ++i) t.push_back(static_cast<uint8_t>(tipo[static_cast<std::size_t>(i)]));
  for (const uint8_t b : datos) t.push_back(b);
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(tipo.data()), 4);
  // crc32 returns its start value for a null buffer, and an empty vector may hand one over, which
  // would lose the CRC of the type.
  if (!datos.empty()) crc = crc32(crc, datos.data(), static_cast<uInt>(datos.size()));
  t.push_back(static_cast<uint8_t>(crc >> 24));
  t.push_back(static_cast<uint8_t>(crc >> 16));
  t.push_back(static_cast<uint8_t>(crc >> 8));
  t.push_back(static_cast<uint8_t>(crc));
  return t;
}

// Values are written unchecked, so headers that a decoder must refuse can be built too. The
// constant 0 is the filter method.
Bytes IHDR(uint32_t ancho, uint32_t alto, int profundidad, int tipoColor, int entrelazado, int compresion) {
  Bytes d = {static_cast<uint8_t>(ancho >> 24), static_cast<uint8_t>(ancho >> 16), static_cast<uint8_t>(ancho >> 8),
             static_cast<uint8_t>(ancho),       static_cast<uint8_t>(alto >> 24),  static_cast<uint8_t>(alto >> 16),
             static_cast<uint8_t>(alto >> 8),   static_cast<uint8_t>(alto),        static_cast<uint8_t>(profundidad),
             static_cast<uint8_t>(tipoColor),   static_cast<uint8_t>(compresion),  0,
             static_cast<uint8_t>(entrelazado)};
  return Trozo("IHDR", d);
}

Bytes Unir(std::initializer_list<Bytes> partes) {
  Bytes r;
  for (const Bytes& p : partes) r.insert(r.end(), p.begin(), p.end());
  return r;
}

Bytes EscribirPNG(const ImagenPrueba& im, int filtro, std::size_t trozoIDAT, int nivel) {
  Bytes archivo = Unir({Firma(), IHDR(im.ancho, im.alto, im.profundidad, im.tipoColor, im.entrelazada ? 1 : 0)});
  // The palette has to precede tRNS, and both have to precede the IDAT chunks.
  if (!im.paleta.empty()) archivo = Unir({archivo, Trozo("PLTE", im.paleta)});
  if (!im.trns.empty()) archivo = Unir({archivo, Trozo("tRNS", im.trns)});
  const Bytes z = Comprimir(DatosFiltrados(im, filtro), nivel);
  // The step must not be 0, or the loop would not advance. With 10 compressed bytes and trozoIDAT
  // 4, the chunks hold 4, 4 and 2 bytes.
  const std::size_t paso = trozoIDAT == 0 ? std::max<std::size_t>(z.size(), 1) : trozoIDAT;
  for (std::size_t i = 0; i < z.size(); i += paso) {
    const Bytes parte(z.begin() + static_cast<long>(i), z.begin() + static_cast<long>(std::min(z.size(), i + paso)));
    archivo = Unir({archivo, Trozo("IDAT", parte)});
  }
  return Unir({archivo, Trozo("IEND", {})});
}

namespace {
struct LecturaMemoria {
  const Bytes* datos;
  std::size_t posicion;
};
void LeerMemoria(png_structp png, png_bytep destino, png_size_t n) {
  auto* l = static_cast<LecturaMemoria*>(png_get_io_ptr(png));
  // png_error does not return; it jumps back to the setjmp point in DecodificarConLibpng, so the
  // copy below is not reached.
  if (l->posicion + n > l->datos->size()) png_error(png, "fin de datos");
  std::memcpy(destino, l->datos->data() + l->posicion, n);
  l->posicion += n;
}
}  // namespace

bool DecodificarConLibpng(const Bytes& archivo, uint32_t& ancho, uint32_t& alto, Bytes& rgba) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  LecturaMemoria lectura{&archivo, 0};
  std::vector<png_bytep> filas;
  // Errors in the libpng calls below land here, which frees both structs in one place. The output
  // arguments may already have been changed by then.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &lectura, LeerMemoria);
  png_read_info(png, info);
  ancho = png_get_image_width(png, info);
  alto = png_get_image_height(png, info);
  const int tipo = png_get_color_type(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  if (tipo == PNG_COLOR_TYPE_GRAY || tipo == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Colour types without alpha get an opaque one, since the row pointers below count on four bytes
  // per pixel.
  if (!(tipo & PNG_COLOR_MASK_ALPHA)) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Applies the transformations requested above, so it has to come after them and before the rows
  // are read.
  png_read_update_info(png, info);
  rgba.assign(static_cast<std::size_t>(ancho) * alto * 4, 0);
  filas.resize(alto);
  for (uint32_t y = 0; y < alto; ++y) filas[y] = rgba.data() + static_cast<std::size_t>(y) * ancho * 4;
  png_read_image(png, filas.data());
  // Reads on to the end chunk, so a file cut off after its pixels is refused as well.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// Takes the low n bits of valor, lowest first, and fills each byte from its low end. Higher bits
// of valor are ignored.
void EscritorBits::Poner(uint32_t valor, int n) {
  for (int i = 0; i < n; ++i) {
    acumulado_ |= ((valor >> i) & 1u) << cuenta_;
    if (++cuenta_ == 8) {
      datos_.push_back(static_cast<uint8_t>(acumulado_));
      acumulado_ = 0;
      cuenta_ = 0;
    }
  }
}

// Sends the bits one by one from the top, because Poner would reverse the code: 110 in three bits
// lands in an empty byte as 011.
void EscritorBits::PonerCodigo(uint32_t codigo, int longitud) {
  for (int i = longitud - 1; i >= 0; --i) Poner((codigo >> i) & 1u, 1);
}

void EscritorBits::Alinear() {
  if (cuenta_ > 0) Poner(0, 8 - cuenta_);
}

// Pads the last byte with zeros, so a call in the middle of a stream moves what follows to a byte
// boundary.
const Bytes& EscritorBits::Datos() {
  Alinear();
  return datos_;
}

// Lengths must lie in 0 to 15. Shorter codes come first, and equal lengths follow symbol order:
// lengths 2, 1, 3, 3 give the codes 10, 0, 110, 111. Symbols of length 0 are unused and keep the
// value 0.
std::vector<uint32_t> CodigosCanonicos(const std::vector<int>& longitudes) {
  int cuenta[16] = {};
  for (int l : longitudes) ++cuenta[l];
  // Unused symbols must not take up code space, or the codes of every length would shift.
  cuenta[0] = 0;
  uint32_t siguiente[16] = {};
  uint32_t codigo = 0;
  for (int l = 1; l < 16; ++l) {
    codigo = (codigo + cuenta[l - 1]) << 1;
    siguiente[l] = codigo;
  }
  std::vector<uint32_t> codigos(longitudes.size());
  for (std::size_t s = 0; s < longitudes.size(); ++s)
    if (longitudes[s]) codigos[s] = siguiente[longitudes[s]]++;
  return codigos;
}

// Covers literals, the end of block (256, seven zero bits) and the length symbols from 257 on.
void LiteralFijo(EscritorBits& e, int s) {
  if (s < 144) e.PonerCodigo(0x30 + s, 8);
  else if (s < 256) e.PonerCodigo(0x190 + (s - 144), 9);
  else if (s < 280) e.PonerCodigo(s - 256, 7);
  else e.PonerCodigo(0xC0 + (s - 280), 8);
}

// Needs a length of 3 to 258 and a distance of 1 to 32768, as the searches below have no lower
// stop. Length 20 with distance 10 gives length symbol 269 with extra value 1 in two bits, then
// distance code 6 with extra value 1 in two bits.
void CopiaFija(EscritorBits& e, int longitud, int distancia) {
  static const int baseL[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  static const int extraL[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  static const int baseD[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,    65,    97,    129,
                                193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
  static const int extraD[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
  int c = 28;
  while (baseL[c] > longitud) --c;
  // Length 258 has symbol 285 to itself, without extra bits; 257 uses symbol 284 with extra value
  // 30.
  if (longitud == 258) c = 28;
  else if (c == 28) c = 27;
  LiteralFijo(e, 257 + c);
  e.Poner(static_cast<uint32_t>(longitud - baseL[c]), extraL[c]);
  int d = 29;
  while (baseD[d] > distancia) --d;
  // Distance codes in a fixed block are plain 5-bit numbers, but still go out highest bit first
  // like any Huffman code.
  e.PonerCodigo(static_cast<uint32_t>(d), 5);
  e.Poner(static_cast<uint32_t>(distancia - baseD[d]), extraD[d]);
}

}  // namespace cimbra::prueba
