#include "controls/imaging/LoadPNG.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "controls/imaging/Conversiones.h"
#include "controls/imaging/Filas.h"
#include "controls/imaging/SuperficieImagen.h"
#include "controls/imaging/Transparencia.h"

namespace cimbra {

namespace {

constexpr uint8_t kFirma[8] = {137, 80, 78, 71, 13, 10, 26, 10};

// Byte i of a chunk's data; bytes past a short chunk's end read as 0.
uint8_t Byte(const uint8_t* d, std::size_t n, std::size_t i) { return i < n ? d[i] : 0; }

uint32_t SwapLong(const uint8_t* d, std::size_t n, std::size_t i) {
  return (uint32_t{Byte(d, n, i)} << 24) | (uint32_t{Byte(d, n, i + 1)} << 16) |
         (uint32_t{Byte(d, n, i + 2)} << 8) | Byte(d, n, i + 3);
}

uint32_t SwapWord(const uint8_t* d, std::size_t n, std::size_t i) {
  return (uint32_t{Byte(d, n, i)} << 8) | Byte(d, n, i + 1);
}

// RGB() of the original: components above 255 count as 255.
int32_t Rgb(int64_t r, int64_t g, int64_t b) {
  auto c = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, 255)); };
  return c(r) | (c(g) << 8) | (c(b) << 16);
}

// Latin-1 stands for the system's ANSI code page.
QString Ansi(const uint8_t* d, std::size_t n) {
  return QString::fromLatin1(reinterpret_cast<const char*>(d), static_cast<qsizetype>(n));
}

// Position of the first zero byte at or after `inicio`, or n when there is none.
std::size_t FindNul(const uint8_t* d, std::size_t n, std::size_t inicio) {
  for (std::size_t i = inicio; i < n; ++i)
    if (d[i] == 0) return i;
  return n;
}

// The data bytes of the IDAT chunks from the chunk at `pos` on, as far as the chunks lie inside
// the file: the stream is gathered into one block of its final size.
std::size_t LongitudIDAT(const uint8_t* d, std::size_t n, std::size_t pos) {
  std::size_t total = 0;
  while (pos + 8 < n) {
    const uint32_t longitud = SwapLong(d, n, pos);
    if (uint64_t{pos} + 8 + longitud >= n) break;
    if (std::memcmp(d + pos + 4, "IDAT", 4) == 0) total += longitud;
    else if (std::memcmp(d + pos + 4, "IEND", 4) == 0) break;
    pos += 12 + std::size_t{longitud};
  }
  return total;
}

bool Combinacion(int colorType, int depth) {
  switch (colorType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    default: return false;
  }
}

}  // namespace

LoadPNG::LoadPNG() = default;
LoadPNG::~LoadPNG() = default;

void LoadPNG::SetOwnBkgndColor(bool OwnBkgndOn, int32_t BackColor) {
  ownBkgndOn_ = OwnBkgndOn;
  ownBackColor_ = BackColor;
}

void LoadPNG::SetToBkgrnd(bool SetToBG, int32_t x, int32_t y) {
  setToBG_ = SetToBG;
  x_ = x;
  y_ = y;
}

int32_t LoadPNG::OpenPNG(const QString& FileName) {
  hasBKGDChunk_ = false;
  haveTransparence_ = false;
  imageData_.clear();
  // Only a regular file: opening a FIFO waits for a writer forever, a device never ends.
  QFile archivo(FileName);
  if (!QFileInfo(FileName).isFile() || !archivo.open(QIODevice::ReadOnly)) {
    errorNumber_ = kPNGSinFirma;
    return 0;
  }
  const QByteArray bytes = archivo.readAll();
  archivo.close();
  return OpenPNGBytes(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

int32_t LoadPNG::OpenPNGBytes(const uint8_t* d, std::size_t n) {
  hasBKGDChunk_ = false;
  haveTransparence_ = false;
  imageData_.clear();
  imagen_ = QImage();
  imagenConAlfa_ = QImage();
  if (n < 8 || std::memcmp(d, kFirma, 8) != 0) {
    errorNumber_ = kPNGSinFirma;
    return 0;
  }
  std::size_t pos = 8;
  for (;;) {
    // The chunk's first data byte must leave at least one byte of the file after the data.
    const std::size_t p = pos + 8;
    if (p >= n) {
      errorNumber_ = kPNGTrozoFuera;
      return 0;
    }
    const uint32_t longitud = SwapLong(d, n, pos);
    const uint8_t* tipo = d + pos + 4;
    if (static_cast<uint64_t>(p) + longitud >= n) {
      errorNumber_ = kPNGTrozoFuera;
      return 0;
    }
    const uint8_t* datos = d + p;
    pos = p + longitud + 4;  // the CRC is not checked

    auto es = [tipo](const char* nombre) { return std::memcmp(tipo, nombre, 4) == 0; };
    if (es("IHDR")) {
      ReadIHDR(datos, longitud);
    } else if (es("PLTE")) {
      palette_.assign(datos, datos + longitud);
    } else if (es("IDAT")) {
      if (imageData_.empty()) imageData_.reserve(LongitudIDAT(d, n, p - 8));
      imageData_.insert(imageData_.end(), datos, datos + longitud);
    } else if (es("IEND")) {
      break;
    } else if (es("bKGD")) {
      background_.assign(datos, datos + longitud);
      ReadBKGD();
      hasBKGDChunk_ = true;
    } else if (es("gAMA")) {
      gamma_ = static_cast<int32_t>(SwapLong(datos, longitud, 0));
    } else if (es("tEXt")) {
      text_ += Ansi(datos, longitud) + QChar(0);
    } else if (es("zTXt")) {
      if (!ReadZTXT(datos, longitud)) {
        errorNumber_ = kPNGDatosDanados;
        return 0;
      }
    } else if (es("tIME")) {
      modiTime_ = QString::asprintf("%02u.%02u.%u %02u:%02u:%02u", unsigned{Byte(datos, longitud, 3)},
                                    unsigned{Byte(datos, longitud, 2)}, SwapWord(datos, longitud, 0),
                                    unsigned{Byte(datos, longitud, 4)}, unsigned{Byte(datos, longitud, 5)},
                                    unsigned{Byte(datos, longitud, 6)});
    } else if (es("tRNS")) {
      transparency_.assign(datos, datos + longitud);
      haveTransparence_ = true;
    }
  }
  if (imageData_.empty()) {
    errorNumber_ = kPNGSinDatos;
    return 0;
  }
  DecodeImage();
  return 0;
}

void LoadPNG::ReadIHDR(const uint8_t* d, std::size_t n) {
  width_ = SwapLong(d, n, 0);
  height_ = SwapLong(d, n, 4);
  bitdepht_ = Byte(d, n, 8);
  colorType_ = Byte(d, n, 9);
  compression_ = Byte(d, n, 10);
  filter_ = Byte(d, n, 11);
  interlacing_ = Byte(d, n, 12);
}

void LoadPNG::ReadBKGD() {
  const std::vector<uint8_t>& b = background_;
  switch (colorType_) {
    case 0:
    case 4: {
      bkgdColor_ = 0;
      if (b.size() != 2 || bitdepht_ < 1 || bitdepht_ > 16) return;
      const uint32_t v = SwapWord(b.data(), b.size(), 0);
      if (v > (1u << bitdepht_) - 1) return;
      // The ramp of depths above 8 has 256 levels: larger values find no level.
      const std::vector<uint8_t> niveles = CBitmap().GreyRamp(bitdepht_, false);
      if (3 * static_cast<std::size_t>(v) >= niveles.size()) return;
      const uint8_t g = niveles[3 * v];
      bkgdColor_ = Rgb(g, g, g);
      return;
    }
    case 2:
    case 6: {
      bkgdColor_ = 0;
      if (b.size() != 6 || bitdepht_ < 1 || bitdepht_ > 16) return;
      const double maximo = std::ldexp(1.0, bitdepht_) - 1;
      auto escala = [&](std::size_t i) {
        return static_cast<int64_t>(std::nearbyint(SwapWord(b.data(), b.size(), i) * 255.0 / maximo));
      };
      bkgdColor_ = Rgb(escala(0), escala(2), escala(4));
      return;
    }
    case 3: {
      bkgdColor_ = 0;
      if (b.size() != 1) return;
      const std::size_t i = b[0];
      if (3 * i + 2 >= palette_.size()) return;
      bkgdColor_ = Rgb(palette_[3 * i], palette_[3 * i + 1], palette_[3 * i + 2]);
      return;
    }
    default: return;
  }
}

bool LoadPNG::ReadZTXT(const uint8_t* d, std::size_t n) {
  const std::size_t fin = FindNul(d, n, 0);
  zText_ += Ansi(d, fin) + QChar(0);
  // Behind the keyword: NUL, compression method and the two zlib header bytes.
  const std::size_t inicio = std::min(n, fin + 4);
  const std::size_t comprimido = n - inicio;
  // The texts of one file share one budget, so that no file expands without bound.
  const auto usado = static_cast<std::size_t>(zText_.size());
  const std::size_t tope = kPNGTextoMaximo > usado ? kPNGTextoMaximo - usado : 0;
  std::size_t esperado = std::min(tope, comprimido > 1 ? 12 * (comprimido - 1) : 0);
  for (;;) {
    std::vector<uint8_t> texto(d + inicio, d + n);
    const int r = descompresor_.Inflate(texto, esperado);
    // A text that expands more than its first estimate is decompressed again with more room.
    if (descompresor_.LimiteAlcanzado() && esperado < tope) {
      esperado = std::min(tope, std::max<std::size_t>(4 * esperado, 4096));
      continue;
    }
    if (r != Descompresor::kCorrecto && !descompresor_.LimiteAlcanzado()) return false;
    zText_ += Ansi(texto.data(), texto.size()) + QChar(0);
    return true;
  }
}

void LoadPNG::DecodeImage() {
  haveAlpha_ = false;
  const uint32_t w = width_, h = height_;
  if (w > kPNGLadoMaximo || h > kPNGLadoMaximo || uint64_t{w} * h > kPNGPixelesMaximos) {
    errorNumber_ = kPNGTamanoRechazado;
    return;
  }
  const int d = bitdepht_;
  const int ct = colorType_;
  // Only the colour types and depths of the PNG standard, deflate (method 0) and
  // the two interlace methods give rows that can be drawn.
  if (!Combinacion(ct, d) || compression_ != 0 || (interlacing_ != 0 && interlacing_ != 1)) return;
  const bool entrelazada = interlacing_ == 1;
  const int bpp = BitsPerPixel(d, ct);
  const std::size_t esperado = entrelazada ? InterlacedDataLength(w, h, bpp) : h * ScanlineLength(w, bpp);

  // The stream is read where it lies, past its two zlib header bytes.
  const std::size_t cabecera = std::min<std::size_t>(2, imageData_.size());
  std::vector<uint8_t> datos;
  // Any failure of the decompression is reported; a partial picture is not drawn.
  if (descompresor_.Inflate(imageData_.data() + cabecera, imageData_.size() - cabecera, datos, esperado) !=
      Descompresor::kCorrecto) {
    errorNumber_ = kPNGDatosDanados;
    return;
  }
  if (entrelazada) datos = Deinterlace(datos, w, h, bpp);
  else UnfilterImage(datos, w, h, bpp);

  const bool transparencia = haveTransparence_ && setTrans_ && (ct == 0 || ct == 2 || ct == 3);
  // 16-bit samples meet the tRNS sample in full, before they are reduced to 8 bits.
  std::vector<uint8_t> alfa16;
  if (transparencia && d == 16) alfa16 = TransparentKey16(datos, w, h, ct == 0 ? 1 : 3, transparency_);

  int profundidad = d;
  bool topDown = true;
  bool alineada = false;
  switch (ct) {
    case 0:
      if (d == 2) {
        if (!entrelazada) {
          Expand2BitRows(datos, w, h);
          alineada = true;
        }
        bitmap_.GreyRamp(2, true);
        profundidad = 8;
      } else if (d == 16) {
        Reduce16To8(datos);
        bitmap_.GreyRamp(8, true);
        profundidad = 8;
      } else if (entrelazada) {
        bitmap_.GreyRamp(d, true);
        profundidad = 8;
      } else {
        if (d == 1) bitmap_.SetMonoPalette();
        else bitmap_.GreyRamp(d, false);
      }
      break;
    case 2:
      if (d == 16) Reduce16To8(datos);
      SwapRGB(datos);
      AlignRows(datos, w, h, 24);
      profundidad = 24;
      break;
    case 3:
      if (d == 2) {
        if (!entrelazada) {
          Expand2BitRows(datos, w, h);
          alineada = true;
        }
        bitmap_.LoadPalette256(palette_);
        profundidad = 8;
      } else if (entrelazada || d == 8) {
        bitmap_.LoadPalette256(palette_);
        profundidad = 8;
      } else if (d == 1) {
        bitmap_.LoadMonoPalette(palette_);
      } else {
        bitmap_.LoadPalette16(palette_);
      }
      break;
    case 4:
    case 6:
      haveAlpha_ = true;
      if (d == 16) Reduce16To8(datos);
      if (ct == 4) GreyAlphaToBGRA(datos);
      else SwapRGBA(datos);
      FlipRows(datos, 4 * static_cast<std::size_t>(w));
      profundidad = 32;
      topDown = false;
      break;
    default: return;
  }
  if (profundidad <= 8 && !alineada) AlignRows(datos, w, h, profundidad);

  const int32_t solido = ownBackColor_ != 0 ? ownBackColor_ : bkgdColor_;
  if (transparencia) {
    if (ct == 2) {
      datos = KeyColourToBGRA(datos, w, h, transparency_);
    } else {
      std::vector<uint8_t> alfa;
      std::vector<uint8_t> colores;
      if (ct == 3) {
        colores = palette_;
        alfa = transparency_;
      } else {
        colores = bitmap_.GreyRamp(d, false);
        palette_ = colores;
        alfa.assign(colores.size() / 3, 255);
        if (d != 16 && transparency_.size() >= 2 && transparency_[1] < alfa.size()) alfa[transparency_[1]] = 0;
      }
      datos = PaletteToBGRA(datos, w, h, profundidad, colores, alfa);
    }
    if (!alfa16.empty())
      for (std::size_t k = 0; k < alfa16.size(); ++k) datos[4 * k + 3] = alfa16[k];
    FlipRows(datos, 4 * static_cast<std::size_t>(w));
    datos = BlendWithBackground(backgroundPicture_, datos, w, h, x_, y_, static_cast<uint32_t>(solido));
    profundidad = 24;
    topDown = false;
  } else if (haveAlpha_ && setAlpha_) {
    datos = BlendWithBackground(backgroundPicture_, datos, w, h, x_, y_, static_cast<uint32_t>(solido));
    profundidad = 24;
    topDown = false;
  }

  if (profundidad == 32 && haveAlpha_) {
    // Blue, green, red, alpha bytes with the rows bottom-up: the byte order of ARGB32 in memory.
    imagenConAlfa_ = QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32);
    const std::size_t fila = 4 * static_cast<std::size_t>(w);
    if (!imagenConAlfa_.isNull() && datos.size() >= fila * h)
      for (uint32_t y = 0; y < h; ++y)
        std::memcpy(imagenConAlfa_.scanLine(static_cast<int>(y)), datos.data() + fila * (h - 1 - y), fila);
  }
  switch (profundidad) {
    case 1: bitmap_.CreateDib1(datos, w, h, true); break;
    case 4: bitmap_.CreateDib4(datos, w, h, true); break;
    case 8: bitmap_.CreateDib8(datos, w, h, true); break;
    case 24:
    case 32: bitmap_.CreateDibTrueColour(std::move(datos), w, h, topDown, profundidad); break;
    default: return;
  }
  imagen_ = bitmap_.Pendiente();
  bitmap_.DrawDib(w, h, picBox_, x_, y_, setToBG_);
}

}  // namespace cimbra
