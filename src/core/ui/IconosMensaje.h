#pragma once
// The message box's own icons, drawn by the program: 0 information (speech bubble
// with "i"), 1 question (speech bubble with "?"), 2 warning (yellow triangle with
// "!"), 3 error (red disc with a white cross), all 32 x 32, and 4 the four-colour
// window-flag emblem, 48 x 48. Any other index gives an empty picture.
#include <QPixmap>

namespace cimbra {

QPixmap IconoMensaje(int indice);

}  // namespace cimbra
