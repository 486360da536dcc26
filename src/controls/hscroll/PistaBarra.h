#pragma once
// The scroll bars' track fills, without any window: the spectrum, three-colour and two-colour
// gradients and the plain back colour, made of bands of one line per column along the track, and
// the disabled look that greys a track. The images are laid along the bar: column 0 is the track's
// start (left or top); the vertical bar turns them.
#include <QImage>
#include <QPixmap>
#include <cstdint>

namespace cimbra {

// The whole number Porc percent of the way from X1 to X2 (halves to even); Porc is not limited.
int MidPoint(int X1, int X2, double Porc);
// The colour Porc percent (limited to 0..100) of the way from one RGB colour to another.
uint32_t BlendColor(uint32_t desde, uint32_t hasta, double Porc);

struct RellenoPista {
  int opcion = 0;              // GradientOption: 0 spectrum, 1 three colours, 2 two colours, 3 back colour
  uint32_t inicio = 0, fin = 0;            // GradientStart, GradientEnd (RGB)
  uint32_t centroAntes = 0, centroDesde = 0;  // the colour reached just before the centre, and from it on
  uint32_t fondo = 0;          // GradientBackColor (RGB)
  bool inverso = false;        // GradientInverse: each channel c becomes 255 − c
  bool centroEnValor = false;  // GradCenterOption DrawValue
  double fraccionCentro = 0.5; // (GradCenterValue − Min) / (Max − Min) under DrawValue
};

// The fill over a track `largo` long and `grueso` across (columns 0..largo−1 along the bar).
QImage PintarRelleno(int largo, int grueso, const RellenoPista& r);
// The same fill over what `img` shows (laid along the bar); an option outside 0..3 leaves it.
void PintarRellenoSobre(QImage& img, const RellenoPista& r);
// The disabled look: each channel moved by `desplazamiento` and clamped, then grey
// 0.587 g + 0.2989 r + 0.114 b.
QImage PistaDeshabilitada(const QImage& pista, int desplazamiento);
// The source offset of a picture PW x PH on a track TW x TH by PictureAlignment.
QPoint DesplazamientoImagen(int alineacion, int PW, int PH, int TW, int TH);
// The background picture over the track: stretched over all of it, or at 1:1 with the aligned
// point of the picture at the track's top-left corner (a smaller picture stands right and down of
// it), clipped by the track alone.
void DibujarImagenPista(QImage& pista, const QPixmap& imagen, bool ajustar, int alineacion);

}  // namespace cimbra
