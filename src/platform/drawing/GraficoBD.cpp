/*
 * Encodes a surface's picture as BMP in memory, then sets it as a field's value; an empty array
 * carries failure from the first step to the second.
 */
#include "platform/drawing/GraficoBD.h"

#include <QBuffer>

#include "platform/db/BaseDatos.h"
#include "platform/drawing/Superficie.h"

namespace cimbra {

QByteArray BytesBMP(const QImage& imagen) {
  if (imagen.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Without an alpha channel the BMP writer writes 24 bits per pixel.
  if (!imagen.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP")) return {};
  return bytes;
}

bool GuardarGraficoBD(Registros& registros, Superficie& superficie) {
  const QByteArray bytes = BytesBMP(superficie.Imagen());
  // Empty also when the BMP writer failed, so a failed encoding never overwrites the field.
  if (bytes.isEmpty()) return false;
  return registros.fijar(QStringLiteral("Grafico"), bytes);
}

}  // namespace cimbra
