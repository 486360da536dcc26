/*
 * Turns a picture into the bytes of a JPEG, BMP, GIF or TIFF file and stores them. CodificarImagen
 * checks the request, converts the picture to 32-bit RGB and builds the whole file in memory, GIF
 * and TIFF by hand and the other two through QImageWriter. Only then does it open the target, so
 * an encoding failure does not touch the disk. Failures leave through Fallo, and those of the disk
 * get their wording from CausaEscritura, which needs the errno of the call that failed.
 */
#include "controls/picture/CodificadorImagen.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <vector>

namespace cimbra {

namespace {

// Low byte first, as both GIF and TIFF ("II") are written here: 300 becomes 44, 1. Bits above the
// sixteenth are lost, hence the limit of 65535 per side for GIF in CodificarImagen.
void Corto16(QByteArray& b, int v) {
  b.append(char(v & 255));
  b.append(char((v >> 8) & 255));
}
void Largo32(QByteArray& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 255));
}

// The nearest colour of the 6 x 6 x 6 cube (index 36 r + 6 g + b, steps of 51).
int IndiceCubo(QRgb c) {
  // Adding 25 before dividing rounds to the nearest step: 25 gives 0, 26 gives 1 and 255 gives 5.
  auto paso = [](int v) { return (v + 25) / 51; };
  return 36 * paso(qRed(c)) + 6 * paso(qGreen(c)) + paso(qBlue(c));
}

// Variable-length LZW codes packed least significant bit first, as GIF wants them.
class EscritorLZW {
 public:
  explicit EscritorLZW(QByteArray& salida) : salida_(salida) {}
  // New bits go above those still waiting. At most 7 wait between calls and a code has at most 12,
  // so 32 bits are enough. Code 256 in 9 bits sends a byte 0 and leaves a single 1 waiting.
  void Codigo(int codigo, int bits) {
    acumulado_ |= uint32_t(codigo) << cuenta_;
    cuenta_ += bits;
    while (cuenta_ >= 8) {
      Byte(char(acumulado_ & 255));
      acumulado_ >>= 8;
      cuenta_ -= 8;
    }
  }
  // Call it once, after the end code. It pads the last byte with zero bits, sends the unfinished
  // block and closes the data with a block of length 0.
  void Terminar() {
    if (cuenta_ > 0) Byte(char(acumulado_ & 255));
    if (!bloque_.isEmpty()) Volcar();
    salida_.append(char(0));
  }

 private:
  // A block's length is stored in one byte, so it is sent as soon as it holds 255.
  void Byte(char c) {
    bloque_.append(c);
    if (bloque_.size() == 255) Volcar();
  }
  void Volcar() {
    salida_.append(char(bloque_.size()));
    salida_.append(bloque_);
    bloque_.clear();
  }
  QByteArray& salida_;
  QByteArray bloque_;
  uint32_t acumulado_ = 0;
  int cuenta_ = 0;
};

// Expects 32-bit RGB lines, which are read as QRgb, and sides of at most 65535.
QByteArray Gif(const QImage& img) {
  const int W = img.width(), H = img.height();
  QByteArray b("GIF89a");
  Corto16(b, W);
  Corto16(b, H);
  b.append(char(0xF7));  // global table of 256 colours
  b.append(char(0));
  b.append(char(0));
  for (int i = 0; i < 256; ++i) {
    // The inverse of IndiceCubo: index 115 gives 3, 1, 1 and so the colour 153, 51, 51. Entries
    // 216 to 255 are black filler, needed because the header announces 256 colours.
    const int r = i < 216 ? (i / 36) * 51 : 0, g = i < 216 ? ((i / 6) % 6) * 51 : 0, bl = i < 216 ? (i % 6) * 51 : 0;
    b.append(char(r));
    b.append(char(g));
    b.append(char(bl));
  }
  b.append(char(0x2C));
  Corto16(b, 0);
  Corto16(b, 0);
  Corto16(b, W);
  Corto16(b, H);
  b.append(char(0));
  constexpr int kMinimo = 8, kLimpiar = 256, kFin = 257;
  b.append(char(kMinimo));
  EscritorLZW lzw(b);
  // A prefix is a code below 4096 and the next byte is below 256, so prefix * 256 + byte always
  // falls inside the table.
  std::vector<int> tabla(4096 * 256, -1);  // (prefix, byte) -> code
  // Codes 0 to 255 are the colours themselves, 256 clears and 257 ends, so the first new string is
  // 258 and codes start at 9 bits.
  int siguiente = kFin + 1, bits = kMinimo + 1;
  lzw.Codigo(kLimpiar, bits);
  int prefijo = -1;
  for (int y = 0; y < H; ++y) {
    const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < W; ++x) {
      const int k = IndiceCubo(fila[x]);
      if (prefijo < 0) {
        prefijo = k;
        continue;
      }
      const int par = prefijo * 256 + k;
      // The string is already known: it grows by this pixel and nothing is sent yet.
      if (tabla[par] >= 0) {
        prefijo = tabla[par];
        continue;
      }
      lzw.Codigo(prefijo, bits);
      const int nuevo = siguiente++;
      tabla[par] = nuevo;
      // The width grows as soon as a code needs it: after 512 is assigned, codes are written with
      // 10 bits.
      if (nuevo >= (1 << bits)) ++bits;
      if (nuevo == 4095) {
        // A full table starts over.
        lzw.Codigo(kLimpiar, bits);
        // The reader forgets its strings at the clear code, so table, next code and width must go
        // back together. The current pixel is not lost: it becomes the new prefix below.
        std::fill(tabla.begin(), tabla.end(), -1);
        siguiente = kFin + 1;
        bits = kMinimo + 1;
      }
      prefijo = k;
    }
  }
  if (prefijo >= 0) lzw.Codigo(prefijo, bits);
  lzw.Codigo(kFin, bits);
  lzw.Terminar();
  b.append(char(0x3B));
  return b;
}

// The layout is fixed: header, directory at byte 8, the values too long for an entry at 158, and
// the pixels at 180 as one strip of unpadded rows. Another entry changes kEntradas and, through
// it, these offsets. Entries must stay in ascending order of tag.
QByteArray Tiff(const QImage& img) {
  const uint32_t W = uint32_t(img.width()), H = uint32_t(img.height());
  QByteArray b("II");
  Corto16(b, 42);
  Largo32(b, 8);
  constexpr int kEntradas = 12;
  const uint32_t extra = 8 + 2 + 12 * kEntradas + 4;  // bits per sample, then the two resolutions
  const uint32_t datos = extra + 6 + 16;
  Corto16(b, kEntradas);
  // A 16-bit value can go through Largo32 too: low byte first, it lands in the first half of the
  // field, where TIFF expects it.
  auto entrada = [&](int etiqueta, int tipo, uint32_t cuenta, uint32_t valor) {
    Corto16(b, etiqueta);
    Corto16(b, tipo);
    Largo32(b, cuenta);
    Largo32(b, valor);
  };
  entrada(256, 4, 1, W);
  entrada(257, 4, 1, H);
  entrada(258, 3, 3, extra);
  entrada(259, 3, 1, 1);
  entrada(262, 3, 1, 2);
  entrada(273, 4, 1, datos);
  entrada(277, 3, 1, 3);
  entrada(278, 4, 1, H);
  entrada(279, 4, 1, W * H * 3);
  entrada(282, 5, 1, extra + 6);
  entrada(283, 5, 1, extra + 14);
  entrada(296, 3, 1, 2);
  Largo32(b, 0);
  for (int i = 0; i < 3; ++i) Corto16(b, 8);
  for (int i = 0; i < 2; ++i) {
    Largo32(b, 96);
    Largo32(b, 1);
  }
  for (uint32_t y = 0; y < H; ++y) {
    const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(int(y)));
    for (uint32_t x = 0; x < W; ++x) {
      b.append(char(qRed(fila[x])));
      b.append(char(qGreen(fila[x])));
      b.append(char(qBlue(fila[x])));
    }
  }
  return b;
}

// Returns false so that callers can report and leave in one statement. The text is dropped when
// `error` is null.
bool Fallo(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

// Why `ruta` could not be written, in Spanish and naming the file, its folder or its disk: the
// control library stands apart from the program's own messages, and Qt's texts are English.
QString CausaEscritura(const QString& ruta, int causa) {
  const QFileInfo info(ruta);
  const QString carpeta = info.absolutePath();
  // The folder is asked, since the file may not exist yet.
  const QStorageInfo disco(carpeta);
  // The cause when the system gave one, else a disk left with almost no room.
  const bool sinEspacio = causa == ENOSPC || causa == EDQUOT || causa == EFBIG ||
                          (causa != EACCES && causa != EPERM && disco.isValid() && disco.bytesTotal() > 0 &&
                           disco.bytesAvailable() >= 0 && disco.bytesAvailable() < 65536);
  // The first test that holds gives the reason, so the order matters: a missing folder comes
  // before the disk, and the general sentence is left for last.
  QString porque;
  if (!info.absoluteDir().exists())
    porque = QStringLiteral("no existe la carpeta %1").arg(QDir::toNativeSeparators(carpeta));
  else if (info.isDir())
    porque = QStringLiteral("el nombre corresponde a una carpeta");
  else if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
    porque = QStringLiteral("el archivo es de solo lectura");
  else if (causa == EROFS || (disco.isValid() && disco.isReadOnly()))
    porque = QStringLiteral("la carpeta %1 está en un disco de solo lectura").arg(QDir::toNativeSeparators(carpeta));
  else if (sinEspacio)
    porque = QStringLiteral("el disco %1 está lleno")
                 .arg(QDir::toNativeSeparators(disco.isValid() ? disco.rootPath() : carpeta));
  else
    porque = QStringLiteral("no se puede escribir en la carpeta %1").arg(QDir::toNativeSeparators(carpeta));
  return QStringLiteral("No se pudo guardar la imagen %1: %2.").arg(QDir::toNativeSeparators(info.absoluteFilePath()), porque);
}

}  // namespace

// The empty result doubles as the test for an unknown format in CodificarImagen.
QString ExtensionFormato(int formato) {
  switch (formato) {
    case SaveToJPEG: return QStringLiteral(".jpg");
    case SaveToBMP: return QStringLiteral(".bmp");
    case SaveToGIF: return QStringLiteral(".gif");
    case SaveToTIFF: return QStringLiteral(".tif");
    default: return QString();
  }
}

bool CodificarImagen(const QImage& imagen, const QString& ruta, int formato, int calidad, QString* error) {
  if (ExtensionFormato(formato).isEmpty()) return Fallo(error, QStringLiteral("Formato de imagen desconocido."));
  if (imagen.isNull() || imagen.width() <= 0 || imagen.height() <= 0)
    return Fallo(error, QStringLiteral("No hay imagen que guardar."));
  if (formato == SaveToGIF && (imagen.width() > 65535 || imagen.height() > 65535))
    return Fallo(error, QStringLiteral("La imagen es demasiado grande para GIF."));
  // Gif and Tiff read the lines as QRgb, which this format guarantees. Transparency is not kept.
  const QImage rgb = imagen.convertToFormat(QImage::Format_RGB32);
  QByteArray datos;
  if (formato == SaveToGIF) {
    datos = Gif(rgb);
  } else if (formato == SaveToTIFF) {
    datos = Tiff(rgb);
  } else {
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, formato == SaveToJPEG ? "jpg" : "bmp");
    escritor.setQuality(std::clamp(calidad, 1, 100));
    if (!escritor.write(rgb))
      return Fallo(error, QStringLiteral("No se pudo guardar la imagen %1: una imagen de %2 x %3 píxeles no se puede "
                                         "guardar como %4.")
                              .arg(QDir::toNativeSeparators(QFileInfo(ruta).absoluteFilePath()),
                                   QString::number(rgb.width()), QString::number(rgb.height()),
                                   formato == SaveToJPEG ? QStringLiteral("JPEG") : QStringLiteral("BMP")));
  }
  // Unbuffered, so that a full disk shows in the count of the write itself.
  QSaveFile archivo(ruta);
  // Cleared before each step, so that an error left by an earlier call is not taken for the cause
  // of this one.
  errno = 0;
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Fallo(error, CausaEscritura(ruta, errno));
  errno = 0;
  if (archivo.write(datos) != datos.size()) {
    // Kept before cancelWriting, which may change errno.
    const int causa = errno;
    archivo.cancelWriting();
    return Fallo(error, CausaEscritura(ruta, causa));
  }
  errno = 0;
  // The old file is replaced here, so a failure at this point still has to be reported.
  if (!archivo.commit()) return Fallo(error, CausaEscritura(ruta, errno));
  return true;
}

}  // namespace cimbra
