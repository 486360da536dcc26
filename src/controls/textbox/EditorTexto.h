#pragma once
// The inner edit of the text boxes (VyrText, VyrMText): placed inside the box's frame and
// coloured by ColorearEditor of the control base.
#include <QRect>
#include <QString>

namespace cimbra {

// The edit's place in a box of that rectangle: 3 pixels in at the sides, 2 at top and bottom.
inline QRect AreaEditor(const QRect& caja) { return caja.adjusted(3, 2, -3, -2); }

// What of `nuevo`, typed or pasted over a selection `seleccion` characters long in a text `largo`
// characters long, the length limit lets in: all of it without a limit (0 or less), else the room
// the limit leaves, none once the text reaches it. Text written by code is never cut.
inline QString CabeEnLimite(const QString& nuevo, qsizetype largo, qsizetype seleccion, int limite) {
  if (limite <= 0) return nuevo;
  const qsizetype sitio = limite - (largo - seleccion);
  return sitio <= 0 ? QString() : nuevo.left(sitio);
}

}  // namespace cimbra
