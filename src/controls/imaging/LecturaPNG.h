#pragma once
// Reading a picture file for the controls' picture pages: PNG files through the library's own
// decoder, composed over the key colour (an opaque picture whose transparent parts are the key
// colour, which the controls leave out when the picture's PNG flag is set); other formats through Qt.
#include <QImage>
#include <QString>
#include <cstdint>

namespace cimbra {

// &H00D8E9EC&: red 236, green 233, blue 216.
constexpr uint32_t kColorClavePNG = 0x00D8E9ECu;

// False, with a message naming the file, when the file cannot be read or decoded; `imagen` is
// then left as it was.
bool LeerImagenPagina(const QString& ruta, QImage& imagen, QString& error);

}  // namespace cimbra
