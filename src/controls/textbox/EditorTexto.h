#pragma once
// The inner edit of the text boxes (VyrText, VyrMText): painted in the box's colours and
// placed inside the box's frame.
#include <QRect>
#include <QWidget>
#include <cstdint>

namespace cimbra {

// The box's BackColor and ForeColor (OLE colours) as the edit's base and text colours.
void ColorearEditor(QWidget* editor, uint32_t backColor, uint32_t foreColor);

// The edit's place in a box of that rectangle: 3 pixels in at the sides, 2 at top and bottom.
inline QRect AreaEditor(const QRect& caja) { return caja.adjusted(3, 2, -3, -2); }

}  // namespace cimbra
