#include "controls/double/PinturaGiro.h"

#include <utility>

#include "controls/base/PinturaVyr.h"

namespace cimbra {

namespace {

// One face of a colour scheme: the edge ring's top, bottom and side colours and the face's
// colours from top to bottom (a middle one where the face is lit in the middle).
struct CaraGiro {
  uint32_t arriba, abajo, lados;
  uint32_t desde, medio, hasta;
};

constexpr uint32_t Hex(uint32_t rrggbb) { return RGBVyr((rrggbb >> 16) & 255, (rrggbb >> 8) & 255, rrggbb & 255); }

const CaraGiro& CaraDe(int tema, int estado) {
  static const CaraGiro caras[3][3] = {
      {{Hex(0xBCCEF7), Hex(0xBCCEF7), Hex(0xBCCEF7), Hex(0xCDDCFC), 0, Hex(0xBED1FB)},
       {Hex(0x9CB2E5), Hex(0x93ABE0), Hex(0x97AEE2), Hex(0xE4F4FE), 0, Hex(0xC5E1FC)},
       {Hex(0x8893DB), Hex(0xB6C8F3), 0, Hex(0x809BF0), 0, Hex(0xACBEEE)}},
      {{Hex(0xAEAFB9), Hex(0x9A9BA8), Hex(0x9495A2), Hex(0xF9F9F9), 0, Hex(0xDADBE4)},
       {Hex(0x5B6665), Hex(0x5B6665), Hex(0x5B6665), Hex(0xF9F9F9), 0, Hex(0xDADBE4)},
       {Hex(0x5B6665), Hex(0x5B6665), Hex(0x5B6665), Hex(0xF0F3F7), Hex(0xFFFFFF), Hex(0x95A9BD)}},
      {{Hex(0x8E997D), Hex(0x8E997D), Hex(0x8E997D), Hex(0xCBD7BA), 0, Hex(0x95A776)},
       {Hex(0x9DAB77), Hex(0x9DAB77), Hex(0x9DAB77), Hex(0xDAE8B9), 0, Hex(0xC3D097)},
       {Hex(0x768361), Hex(0x768361), Hex(0x768361), Hex(0x8EA077), 0, Hex(0x91A570)}},
  };
  return caras[tema >= 0 && tema <= 2 ? tema : 0][estado >= 0 && estado <= 2 ? estado : 0];
}

uint32_t Mezcla(uint32_t a, uint32_t b, int i, int n) {
  if (n <= 0) return a;
  auto canal = [&](int ca, int cb) { return ca + (cb - ca) * i / n; };
  return RGBVyr(canal(RojoDe(a), RojoDe(b)), canal(VerdeDe(a), VerdeDe(b)), canal(AzulDe(a), AzulDe(b)));
}

void Pixel(QPainter& p, int x, int y, uint32_t c) { DrawLine(p, x, y, x + 1, y, c); }

// The 7 x 4 arrow of the schemes, its wide row's middle pixel open, at (x, y).
void FlechaMapa(QPainter& p, int x, int y, bool arriba, uint32_t c) {
  static const char* filas[4] = {"...#...", "..###..", ".#####.", "###.###"};
  for (int f = 0; f < 4; ++f) {
    const char* fila = filas[arriba ? f : 3 - f];
    for (int i = 0; i < 7; ++i)
      if (fila[i] == '#') Pixel(p, x + i, y + f, c);
  }
}

// The colour-scheme face: a white outer frame, the edge ring with lighter corners, and the face
// shaded from top to bottom.
void CaraEsquema(QPainter& p, int W, int H, bool arriba, int estado, int tema) {
  CaraGiro c = CaraDe(tema, estado);
  if (!arriba && tema == 0 && estado == 1) std::swap(c.arriba, c.abajo);
  const uint32_t izquierda = c.lados ? c.lados : c.arriba;
  const uint32_t derecha = c.lados ? c.lados : c.abajo;
  const int alto = H - 4;
  for (int i = 0; i < alto; ++i) {
    uint32_t color;
    if (c.medio) {
      const int mitad = alto / 2;
      color = i < mitad ? Mezcla(c.desde, c.medio, i, mitad) : Mezcla(c.medio, c.hasta, i - mitad, alto - 1 - mitad);
    } else {
      color = Mezcla(c.desde, c.hasta, i, alto - 1);
    }
    DrawLine(p, 2, 2 + i, W - 2, 2 + i, color);
  }
  DrawLine(p, 2, 1, W - 2, 1, c.arriba);
  DrawLine(p, 2, H - 2, W - 2, H - 2, c.abajo);
  DrawLine(p, 1, 2, 1, H - 2, izquierda);
  DrawLine(p, W - 2, 2, W - 2, H - 2, derecha);
  const uint32_t blanco = RGBVyr(255, 255, 255);
  Pixel(p, 1, 1, Mezcla(c.arriba, blanco, 1, 2));
  Pixel(p, W - 2, 1, Mezcla(c.arriba, blanco, 1, 2));
  Pixel(p, 1, H - 2, Mezcla(c.abajo, blanco, 1, 2));
  Pixel(p, W - 2, H - 2, Mezcla(c.abajo, blanco, 1, 2));
}

// The arrow drawn with lines around the centre (W \ 2, H \ 2).
void FlechaLineas(QPainter& p, int W, int H, bool arriba, uint32_t c) {
  const int cx = W / 2, cy = H / 2;
  if (arriba) {
    DrawLine(p, cx, cy - 2, cx, cy + 1, c);
    DrawLine(p, cx - 1, cy - 1, cx - 1, cy + 2, c);
    DrawLine(p, cx + 1, cy - 1, cx + 1, cy + 2, c);
    DrawLine(p, cx - 2, cy, cx - 2, cy + 2, c);
    DrawLine(p, cx + 2, cy, cx + 2, cy + 2, c);
    Pixel(p, cx - 3, cy + 1, c);
    Pixel(p, cx + 3, cy + 1, c);
  } else {
    DrawLine(p, cx, cy + 1, cx, cy - 2, c);
    DrawLine(p, cx - 1, cy, cx - 1, cy - 3, c);
    DrawLine(p, cx + 1, cy, cx + 1, cy - 3, c);
    DrawLine(p, cx - 2, cy - 1, cx - 2, cy - 3, c);
    DrawLine(p, cx + 2, cy - 1, cx + 2, cy - 3, c);
    Pixel(p, cx - 3, cy - 2, c);
    Pixel(p, cx + 3, cy - 2, c);
  }
}

void Boton3D(QPainter& p, int W, int H, int estado, const AspectoGiro& a) {
  const bool propio = a.colorPropio;
  const uint32_t E = a.edit3D;
  const uint32_t cara = ColorSistema(ColorCaraBoton), sombra = ColorSistema(ColorSombraBoton),
                 luz = ColorSistema(ColorLuzBoton), texto = ColorSistema(ColorTextoBoton);
  auto sh = [](uint32_t c, int n) { return ShadeColor(c, n, false); };
  auto relleno = [&](uint32_t c) {
    for (int y = 0; y <= H; ++y) DrawLine(p, 0, y, W, y, c);
  };
  auto contorno = [&](uint32_t c) {
    DrawLine(p, 0, 0, W - 1, 0, c);
    DrawLine(p, 0, 0, 0, H - 1, c);
    DrawLine(p, 0, H - 1, W, H - 1, c);
    DrawLine(p, W - 1, 0, W - 1, H, c);
  };
  auto interior = [&](uint32_t c) {
    DrawLine(p, 1, 1, W - 2, 1, c);
    DrawLine(p, 1, 1, 1, H - 2, c);
    DrawLine(p, 1, H - 2, W - 1, H - 2, c);
    DrawLine(p, W - 2, 1, W - 2, H - 1, c);
  };
  if (estado < 0 || estado > 2) return;
  const bool pulsado = estado == 2;
  switch (a.estilo3D) {
    case 0:
    case 1:
    case 2:
    case 6: {
      relleno(propio ? E : cara);
      const uint32_t claro = propio ? sh(E, 90) : luz, oscuro = propio ? sh(E, -70) : sombra;
      const uint32_t c1 = pulsado ? oscuro : claro, c2 = pulsado ? claro : oscuro;
      DrawLine(p, 1, 1, W - 2, 1, c1);
      DrawLine(p, 1, 1, 1, H - 2, c1);
      DrawLine(p, 0, H - 1, W, H - 1, c2);
      DrawLine(p, W - 1, 0, W - 1, H, c2);
      break;
    }
    case 3:
      contorno(propio ? sh(E, -120) : texto);
      if (pulsado) interior(propio ? sh(E, -20) : cara);
      break;
    case 4: {
      relleno(propio ? E : cara);
      if (pulsado)
        for (int y = 1; y <= H - 2; ++y) DrawLine(p, 1, y, W - 1, y, propio ? sh(E, -20) : sh(cara, -20));
      const uint32_t c = propio ? sh(E, 90) : luz;
      DrawLine(p, 1, 1, W - 1, 1, c);
      DrawLine(p, 1, 1, 1, H - 1, c);
      DrawLine(p, 1, H - 2, W, H - 2, c);
      DrawLine(p, W - 1, 1, W - 1, H - 1, c);
      break;
    }
    case 5:
      contorno(pulsado ? (propio ? sh(E, -90) : sh(sombra, -20)) : (propio ? sh(E, -70) : sombra));
      interior(pulsado ? (propio ? sh(E, -20) : sh(cara, -20)) : (propio ? E : cara));
      break;
    default: break;
  }
}

}  // namespace

void PintarBotonGiro(QPainter& p, int W, int H, bool arriba, int estado, const AspectoGiro& a) {
  p.fillRect(0, 0, W, H, Qt::white);
  if (a.appearance == 0) {
    // Without the platform's visual styles a disabled button keeps its scheme's normal face,
    // with the scheme's grey arrow.
    if (!a.habilitado) {
      CaraEsquema(p, W, H, arriba, 0, a.tema);
      FlechaMapa(p, (W - 7) / 2, (H - 4) / 2 + 1, arriba, Hex(0xC9C9C2));
      return;
    }
    if (a.getTheme != 1 || estado < 0 || estado > 2) return;
    CaraEsquema(p, W, H, arriba, estado, a.tema);
    FlechaMapa(p, (W - 7) / 2, (H - 4) / 2 + 1, arriba, a.tema == 2 ? Hex(0xFFFFFF) : Hex(0x4D6185));
  } else if (a.appearance == 1) {
    Boton3D(p, W, H, estado, a);
    FlechaLineas(p, W, H, arriba, a.habilitado ? a.flecha : ColorSistema(ColorTextoGris));
  }
}

}  // namespace cimbra
