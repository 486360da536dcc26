#pragma once
// The picture control's effects and the later steps of its rendering, on 32-bit images (no
// widgets). Each effect turns the placed picture into a result of the same size; where the result
// lands on the control surface (its output rectangle, often a little enlarged) is a separate
// table, so that the pixel rules can be checked on their own.
//
// Edge rule of the neighbourhood effects: a channel's running value is recomputed only when every
// pixel its formula reads lies inside the picture; otherwise it carries the previous pixel's value
// (0 at the start). No effect ever reads outside the picture.
//
// Two channel mixes keep their historical arrangement on purpose: 14 "RGB to BGR" gives the same
// picture as 17 "RGB to GBR", and the colour shift and channel removal address the pixel's bytes
// by position, so `ShiftRed`/`DeleteRed` act on blue and `ShiftBlue`/`DeleteBlue` on red. Saved
// drawings and layouts rely on these looks.
#include <QImage>
#include <QRect>
#include <cstdint>

#include "imaging/comun/Aleatorio.h"

namespace cimbra {

enum TypeEffectPicture {
  NormalEffect = 0,
  GreyScaleEffect = 1,
  SharpenEffect = 2,
  BlackWhiteEffect = 3,
  GreyBWhiteEffect = 4,
  NegativeEffect = 5,
  EmbossEffect = 6,
  DiffuseEffect = 7,
  RainEffect = 8,
  SnowEffect = 9,
  WaveEffect = 10,
  HorzLineEffect = 11,
  VertLineEffect = 12,
  RGBToRBGEffect = 13,
  RGBToBGREffect = 14,
  RGBToBRGEffect = 15,
  RGBToGRBEffect = 16,
  RGBToGBREffect = 17,
  ShadowEffect = 18,
  NocturneEffect = 19,
  FlameEffect = 20,
  FrezzeEffect = 21,
  BrownEffect = 22,
  AquaEffect = 23,
  HighContrastEffect = 24,
  BrushEffect = 25,
  ColorShadeEffect = 26,
  FadeToColorEffect = 27,
};
inline constexpr int kNumeroEfectos = 28;

// The effects' settings (defaults of a new control).
struct AjustesEfecto {
  int blancoNegro = 124;           // EffectBlackWhiteFactor, never negative
  int grisBlancoNegro = 3;         // EffectGreyBWhiteFactor, above 0
  int nieve = 10;                  // EffectSnowFactor, above 0
  bool relieveRojo = false, relieveVerde = false, relieveAzul = false;  // EffectEmboss*
  int onda = 2;                    // EffectWaveFactor, above 0
  uint32_t colorLinea = 0;         // EffectLineColor, RGB
  int separacionLinea = 5;         // EffectLineSeparation
  int marron = 0;                  // EffectBrownFactor
  int aqua = 100;                  // EffectAquaFactor
  int altoContraste = 3;           // EffectHighContrastFactor, never negative
  int brocha = 50;                 // EffectBrushFactor
  uint32_t colorSombra = 255;      // EffectColorShade, RGB
  uint32_t colorDesvanecer = 33023;  // EffectFadeToColor, RGB
  int factorDesvanecer = 50;       // EffectFadeToColorFactor, percent
};

// Where a result lands when no rotation follows: `fuente` of the result drawn onto `destino`
// (relative to the picture's place), stretched with averaging where the sizes differ; pixels the
// source rectangle does not cover are not drawn.
struct SalidaEfecto {
  QRect fuente, destino;
};

bool EfectoDisponible(int efecto);
// The effects that draw random numbers at every rendering (diffuse, rain, brush).
bool EfectoAlAzar(int efecto);

// The effect's result (Format_RGB32, the picture's size). The random effects (7, 8, 25) draw from
// `azar`; the brush effect reseeds it from its clock first.
QImage ResultadoEfecto(const QImage& imagen, int efecto, const AjustesEfecto& ajustes, imagen::GeneradorAleatorio& azar);
// The output rectangle of an effect for a W x H picture.
SalidaEfecto SalidaDe(int efecto, int W, int H);
// Draws `resultado` through `salida` onto `destino` at `origen`.
void Colocar(QImage& destino, const QPoint& origen, const QImage& resultado, const SalidaEfecto& salida);

// A convenience for callers that want the effect's picture alone (the older entry point).
QImage AplicarEfecto(const QImage& imagen, int efecto, int factorBlancoNegro = 124);

// Brightness (mode 0: `valor` on every channel) or colour shift (mode 1: per byte position 0, 1, 2).
QImage BrilloODesplazamiento(const QImage& imagen, int modo, int valor, int desp0, int desp1, int desp2);
// Channel removal by byte position 0 (blue), 1 (green), 2 (red).
QImage BorrarCanales(const QImage& imagen, bool c0, bool c1, bool c2);
// The output of the brightness and removal steps: the last column dropped, the rest widened by one.
SalidaEfecto SalidaAjuste(int W, int H);

// |grados| without its whole turns, in (0, 360] (a full turn stays 360; 0 stays 0); 0 for an
// angle that is not finite.
double AnguloGiro(double grados);
// The size of a W x H picture turned by `grados` (any angle, about its centre), never smaller than
// the picture itself.
QSize ExtensionGirada(int W, int H, double grados);
// Turns `imagen` by |grados| clockwise into `ancho` x `alto`, uncovered pixels in `fondo` (RGB).
// High quality samples four neighbours; at the last column and row the edge pixel stands in.
QImage Rotar(const QImage& imagen, double grados, bool altaCalidad, int ancho, int alto, uint32_t fondo);
// Mirror images (top to bottom, left to right), the fourth byte cleared.
QImage VoltearVertical(const QImage& imagen);
QImage VoltearHorizontal(const QImage& imagen);

}  // namespace cimbra
