/*
 * Loads a picture file into a QImage, choosing the decoder by file suffix: .png goes through
 * LoadPNG with the key colour as background, anything else through QImageReader. On failure it
 * returns false with a message in `error` and leaves `imagen` untouched.
 */
#include "controls/imaging/LecturaPNG.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "controls/imaging/LoadPNG.h"

namespace cimbra {

namespace {
// The constant holds red in its lowest byte, then green, then blue, the reverse of QRgb.
QRgb ColorClave() { return qRgb(kColorClavePNG & 255, (kColorClavePNG >> 8) & 255, (kColorClavePNG >> 16) & 255); }
}  // namespace

bool LeerImagenPagina(const QString& ruta, QImage& imagen, QString& error) {
  const QFileInfo info(ruta);
  if (!info.isFile()) {
    error = QStringLiteral("No se encuentra el archivo \"%1\".").arg(ruta);
    return false;
  }
  if (info.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
      error = QStringLiteral("No se puede abrir \"%1\".").arg(ruta);
      return false;
    }
    const QByteArray datos = f.readAll();
    LoadPNG png;
    png.SetOwnBkgndColor(true, static_cast<int32_t>(kColorClavePNG));
    png.SetAlpha(true);
    png.SetTrans(true);
    png.OpenPNGBytes(reinterpret_cast<const uint8_t*>(datos.constData()), static_cast<std::size_t>(datos.size()));
    if (png.ErrorNumber() != 0 || png.Imagen().isNull()) {
      error = QStringLiteral("\"%1\" no es una imagen PNG válida (error %2).").arg(ruta).arg(png.ErrorNumber());
      return false;
    }
    // A 32-bit format lets setPixel below take a colour; in an indexed image it would expect a
    // palette index.
    imagen = png.Imagen().convertToFormat(QImage::Format_RGB32);
    // The top-right pixel carries the key colour, whatever the picture holds there.
    imagen.setPixel(imagen.width() - 1, 0, ColorClave());
    return true;
  }
  QImageReader lector(ruta);
  QImage leida = lector.read();
  if (leida.isNull()) {
    error = QStringLiteral("\"%1\" no es una imagen válida.").arg(ruta);
    return false;
  }
  // Keeps the pixel format the reader chose, and no key pixel is set.
  imagen = leida;
  return true;
}

}  // namespace cimbra
