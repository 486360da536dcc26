#pragma once
// The picture store of the report pictures: a surface's picture as the bytes of a BMP file.
#include <QByteArray>
#include <QImage>

namespace cimbra {

class Registros;
class Superficie;

// The whole BMP file of the picture (24 bits per pixel); empty for an empty picture.
QByteArray BytesBMP(const QImage& imagen);

// Puts the surface's picture, as a BMP file, into the field "Grafico" of the current row of
// `registros`; the caller adds the row, sets Numero and calls actualizar(). The bytes go
// straight from memory (no scratch file). An empty picture stores nothing and leaves the field
// as it was. False when nothing was stored (empty picture, no current row or no such field).
bool GuardarGraficoBD(Registros& registros, Superficie& superficie);

}  // namespace cimbra
