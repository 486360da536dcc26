#pragma once
// The picture control's image encoder: a rendered picture written as JPEG (with its quality), BMP,
// GIF (the 216-colour cube, LZW) or TIFF (uncompressed RGB). The file is written under a temporary
// name and replaces the old one only when complete, so a failed save keeps the old file.
#include <QImage>
#include <QString>

namespace cimbra {

enum TypeSaveOption { SaveToJPEG = 0, SaveToBMP = 1, SaveToGIF = 2, SaveToTIFF = 3 };

// The extension of a format (".jpg", ".bmp", ".gif", ".tif"); empty outside 0 to 3.
QString ExtensionFormato(int formato);
// Writes `imagen` to `ruta` in `formato` with `calidad` (1 to 100; JPEG only). False, with the
// reason in `error`, when nothing was written (no picture, no such format, a folder that cannot
// be written, a full disk).
bool CodificarImagen(const QImage& imagen, const QString& ruta, int formato, int calidad, QString* error = nullptr);

}  // namespace cimbra
