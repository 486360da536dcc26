#pragma once
// The inner edit of the text boxes (VyrText, VyrMText): placed inside the box's frame and
// coloured by ColorearEditor of the control base.
#include <QRect>

namespace cimbra {

// The edit's place in a box of that rectangle: 3 pixels in at the sides, 2 at top and bottom.
inline QRect AreaEditor(const QRect& caja) { return caja.adjusted(3, 2, -3, -2); }

}  // namespace cimbra
