#pragma once
// The pictures of the numeric and date boxes' spin buttons: the colour-scheme look copied from the
// spin pictures (data/giros: blue, silver and olive faces and their arrows), and the 3-D and flat
// buttons of the 3-D look in the system's button colours or in shades of the box's own 3-D colour,
// with the arrow drawn in lines.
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
  bool entero = false;       // the integer box, which spells its down pictures "Down_…"
  bool fecha = false;        // the date box, whose down faces are its own
};

// Paints a whole `W` x `H` button: white first, then the look; `estado` 0 normal, 1 hot, 2 pressed.
void PintarBotonGiro(QPainter& p, int W, int H, bool arriba, int estado, const AspectoGiro& a);

}  // namespace cimbra
