/*
 * Works out where the wallpaper goes and how big it is, from the arguments alone. With fitting on,
 * an oversized picture is divided by one common ratio and then centred; otherwise it keeps its
 * size, the alignment codes place it, and offsets turn negative when it is larger than the window.
 */
#include "shell/engine/ColocacionTapiz.h"

#include <algorithm>
#include <cmath>

namespace cimbra {

namespace {
// Taken to the nearest whole unit (halves to even), then halved with the remainder dropped.
int Mitad(double v) { return int(std::nearbyint(v)) / 2; }
}  // namespace

LugarTapiz ColocarTapizPrincipal(int W, int H, int SW, int SH, int P, bool ajustar, int v, int h) {
  LugarTapiz r{0, 0, W, H, 3};
  if (ajustar) {
    r.autoSize = 1;
    if (H + P >= SH || W > SW) {
      const double alto = double(SH - P);
      const double rv = alto > 0 ? double(H) / alto : 0.0;
      const double rh = SW > 0 ? double(W) / double(SW) : 0.0;
      // The larger ratio rules so that both sides fit: 1600 x 900 in 800 x 640 with P 40 gives rv
      // 1.5 and rh 2, so the picture becomes 800 x 450.
      const double k = std::max(rv, rh);
      if (k > 0) {
        r.width = int(double(W) / k);
        r.height = int(double(H) / k);
      }
    }
    r.left = Mitad(SW - r.width);
    r.top = Mitad(SH - P - r.height);
    return r;
  }
  r.top = v == 1 ? 0 : v == 2 ? SH - H : Mitad(SH - H);
  r.left = h == 0 ? 0 : h == 2 ? SW - W : Mitad(SW - W);
  return r;
}

LugarTapiz ColocarTapizArranque(int W, int H, int SW, int SH, bool ajustar, int v, int h) {
  LugarTapiz r{0, 0, W, H, 3};
  if (ajustar) {
    r.autoSize = 1;
    if (H >= SH || W > SW) {
      const double k = std::max(SH > 0 ? double(H) / SH : 0.0, SW > 0 ? double(W) / SW : 0.0);
      if (k > 0) {
        r.width = int(double(W) / k);
        r.height = int(double(H) / k);
      }
    }
    r.left = int((SW - r.width) / 2.0);
    r.top = int((SH - r.height) / 2.0);
    return r;
  }
  r.top = v == 1 ? 0 : v == 2 ? SH - H : int((SH - H) / 2.0);
  r.left = h == 0 ? 0 : h == 2 ? SW - W : int((SW - W) / 2.0);
  return r;
}

}  // namespace cimbra
