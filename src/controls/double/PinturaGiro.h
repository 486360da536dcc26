#pragma once
// The pictures of the numeric boxes' spin buttons: the colour-scheme faces of the Windows look
// (blue, silver, olive), the 3-D and flat buttons of the 3-D look in the system's button
// colours or in shades of the box's own 3-D colour, and the arrow.
#include <QPainter>
#include <cstdint>

namespace cimbra {

struct AspectoGiro {
  int appearance = 0;   // 0 Windows, 1 3-D
  int getTheme = 1;     // Windows look: 1 the colour schemes (the only one on this platform)
  int tema = 0;         // 0 blue, 1 silver, 2 olive
  int estilo3D = 1;     // Border3DStyle
  bool colorPropio = false;  // Edit3DOption other than 0: shades of edit3D
  uint32_t edit3D = 0;       // RGB
  uint32_t flecha = 0;       // RGB of the 3-D look's arrow
  bool habilitado = true;
};

// Paints a whole `W` x `H` button: white first, then the look; `estado` 0 normal, 1 hot, 2 pressed.
void PintarBotonGiro(QPainter& p, int W, int H, bool arriba, int estado, const AspectoGiro& a);

}  // namespace cimbra
