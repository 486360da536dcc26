#pragma once
// The combo box's drop button: the Windows look from the faces of its blue, silver and olive
// schemes with the chevron glyph, and the custom and flat looks drawn line by line from their
// two colours. Pixels of the button, (0, 0) its top-left corner.
#include <QImage>
#include <QPainter>
#include <cstdint>

namespace cimbra {

struct AspectoDrop {
  int appearance = 0;  // 0 Windows, 1 custom, 2 flat; others paint nothing
  int xpTheme = 0;     // Windows look: 0 blue, 1 silver, 2 olive
  int winGetTheme = 1; // Windows look: 1 the pictures; any other setting leaves the button cleared
  bool habilitado = true;  // shown enabled (enabled, or a form being designed)
  uint32_t color = 0;      // RGB: WinCustomColor or WinFlatColor
  uint32_t flecha = 0;     // RGB: WinCustomArrowColor or WinFlatArrowColor
  uint32_t sombraBoton = 0;  // RGB of the system's button shadow
};

// The button's cleared colour (RGB 192, 192, 255).
inline constexpr uint32_t kFondoDrop = 0xFFC0C0u;

// Paints the whole W x H button in state 0 normal, 1 hot, 2 pressed.
void DibujeDrop(QPainter& p, int W, int H, int estado, const AspectoDrop& a);
// The 17 x 19 face picture of a scheme and state (3: the disabled face, "Drop_Disabled"); null for a
// scheme outside 0 to 2 or a state outside 0 to 3.
QImage CaraDrop(int xpTheme, int estado);

}  // namespace cimbra
