#pragma once
// Placement of the wallpaper picture in the main window and the splash (in the windows' own
// units: a fitted picture is shrunk, never enlarged).
namespace cimbra {

struct LugarTapiz {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int autoSize = 3;  // picture control's PictureAutoSize: 1 proportional, 3 adjusted
};

// Main window: W x H the picture control, SW x SH the window's inner area, P the status panel's
// height along the bottom (taken off only when fitting).
LugarTapiz ColocarTapizPrincipal(int W, int H, int SW, int SH, int P, bool ajustar, int alineacionVertical,
                                 int alineacionHorizontal);

// Splash: the whole inner area, exact halves, fit test H >= SH or W > SW.
LugarTapiz ColocarTapizArranque(int W, int H, int SW, int SH, bool ajustar, int alineacionVertical,
                                int alineacionHorizontal);

}  // namespace cimbra
