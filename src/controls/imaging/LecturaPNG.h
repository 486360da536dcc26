#pragma once
// Reading a picture file for the controls' picture pages: PNG files through the library's own
// decoder, keeping their alpha (nothing is composed over a key colour); other formats through Qt.
#include <QImage>
#include <QString>

namespace cimbra {

// False, with a message naming the file, when the file cannot be read or decoded; `imagen` is
// then left as it was.
bool LeerImagenPagina(const QString& ruta, QImage& imagen, QString& error);

}  // namespace cimbra
