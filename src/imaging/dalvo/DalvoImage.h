#pragma once
// DalvoImage, the image-effects library: exports that read and write pixel
// arrays owned by the caller, no windows, no files, nothing kept between calls
// except the library's random generator.
//
// How a family of effects plugs in
// ---------------------------------
// * One family = one header and one source in src/imaging/dalvo/ (for example
//   Ajustes.h / Ajustes.cpp). The folder's CMakeLists globs *.cpp: a new file is
//   built without touching any shared list. Its tests go in a new file in
//   tests/imaging/ (globbed the same way).
// * Include "imaging/dalvo/DalvoImage.h" and declare the exports in namespace
//   cimbra::dalvo with the names, arguments and order of the library's export
//   list: pixel arrays as `const Imagen&`, kernels and lists as
//   `const VistaArreglo<T>&`, by-reference scalars as references, reserved slots
//   kept as `int32_t`. Every export returns `Llamada`.
// * The first statement of every export is imagen::ModoAritmetico() (the
//   floating-point mode the formulas assume). Then, before touching anything,
//   bind every array the call will use
//   (Pixeles::Enlazar with W and H, Matriz/Lista::Enlazar with the index range
//   the call reads) and return Llamada::Rechazada when a binding fails or an
//   argument lies outside the limits that keep accesses inside the arrays. A
//   refused call writes nothing.
// * Arithmetic through imaging/comun/Aritmetica.h only: sums rounded at every
//   tap in `Extendido`, conversions with AEntero / GuardarEntero (halves to even,
//   integer-indefinite for NaN), clamped stores with ByteAcotado, unclamped byte
//   stores with ByteBajo, powers with Potencia, roots with RaizLibreria.
//   Single-precision constants are written as float literals (0.299f).
// * Colour procedures (SplitRGB, RGBToHSL, ...) are in imaging/comun/Colores.h;
//   add a missing shared procedure there, not in a family file.
// * Random draws come from GeneradorDalvo() in the loop order of the effect;
//   tests pin its state with FijarEstado and its clock with FijarReloj.
// * Unity build: helpers in an unnamed namespace need names unique to the file
//   (prefix them with the family's name).
#include <cstdint>

#include "imaging/comun/Aleatorio.h"
#include "imaging/comun/Aritmetica.h"
#include "imaging/comun/Arreglo.h"
#include "imaging/comun/Colores.h"
#include "imaging/comun/Enlace.h"

namespace cimbra::dalvo {

using imagen::Extendido;
using imagen::Llamada;
using imagen::VistaArreglo;

// A pixel array as the caller passes it: bytes indexed (channel, x, y) from 0,
// channel 0 blue, 1 green, 2 red, 3 alpha.
using Imagen = VistaArreglo<uint8_t>;

// The library's one random generator (state 0xFFFFFFFF when the library starts).
imagen::GeneradorAleatorio& GeneradorDalvo();

// ---- Alfa: alpha display, alpha transfer and transparency (Alfa.cpp) ----
// hasAlpha −1 when any pixel's alpha is below 255, else 0.
Llamada TestAlphaDalvo(const Imagen& image, int32_t width, int32_t height, int16_t& hasAlpha);
// In place: each pixel with alpha below 255 toned by its alpha and laid over an
// 8 × 8 checkerboard (modes 0..3; any other mode black); alpha kept.
Llamada ShowAlphaBlend(const Imagen& image, int32_t width, int32_t height, uint8_t backgroundMode);
// ShowAlphaBlend over white.
Llamada ShowTempBlendRGB(const Imagen& image, int32_t width, int32_t height);
// The destination blended toward white by the source's alpha, which it takes.
Llamada VerifiqueHasAlphaC(const Imagen& destination, const Imagen& source, int32_t width, int32_t height);
// Undoes a blend toward white in [left, right) × [top, bottom); alpha 0 gives white.
Llamada UndoMultCALC(const Imagen& image, int32_t left, int32_t top, int32_t right, int32_t bottom);
// The source's alpha scaled onto the destination, nearest neighbour, halves to even.
Llamada PreserveAlphaCALC(const Imagen& destination, const Imagen& source, int32_t sourceWidth,
                          int32_t sourceHeight, int32_t destinationWidth, int32_t destinationHeight);
// 0.7·source + 0.3·background per colour channel (single weights), source alpha.
Llamada ApplyTransparency(const Imagen& source, const Imagen& destination, const Imagen& background, int32_t width,
                          int32_t height);
// ---- end Alfa ----

// ---- EfectosRGB: RGB effect selector (EfectosRGB.cpp) ----
// One of 111 colour formulas per pixel (any other mode keeps the colours), between
// optional inversion before (invert 1) or after (invert 2) and the clamp to
// 0..255; a channel is written only when its flag is exactly 1 (else the source's
// channel); keepAlpha 0 gives alpha 255. The destination may be the source.
Llamada RGBEffectsCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t mode,
                       int16_t hueShift, uint8_t redFlag, uint8_t greenFlag, uint8_t blueFlag, int16_t invert,
                       int16_t keepAlpha);
// ---- end EfectosRGB ----

// ---- Tonos: gradient map, channel offsets and film noir (Tonos.cpp) ----
// Five stops (indices 0..4 of each list) stretched over the source's brightness
// range into a 256-entry table; invert 1 before the lookup, 2 after; flags exactly
// 1 take the mapped channel; alpha kept. Sides above 32767 are refused.
Llamada OstrelCALC(const Imagen& source, const Imagen& destination, const VistaArreglo<int16_t>& redStops,
                   const VistaArreglo<int16_t>& greenStops, const VistaArreglo<int16_t>& blueStops, int32_t width,
                   int32_t height, int32_t reserved8, int32_t reserved9, int32_t reserved10, int32_t reserved11,
                   int32_t reserved12, uint8_t redFlag, uint8_t greenFlag, uint8_t blueFlag, uint8_t invert,
                   int32_t reserved17);
// Channel distances to |180 − level| routed by mode 1..6, then optional grey mean
// and saturation × 1.25.
Llamada DalvoEffectsCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int16_t mode,
                         int16_t level1, int16_t level2, int16_t level3, uint8_t redFlag, uint8_t greenFlag,
                         uint8_t blueFlag, uint8_t grey, uint8_t saturate, int32_t reserved);
// Luminance (213 R + 715 G + 72 B) / 1000 stretched, contrasted around a pivot,
// grain from the library generator (one draw per pixel when grain > 0), optional
// tint by the fully saturated tint colour; flags all 0 copy the pixel.
Llamada FilmNoirCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                     int32_t tintColour, int16_t blackPoint, int16_t whiteCut, int16_t contrast, int16_t pivotPercent,
                     int16_t grain, uint8_t tint, uint8_t blueFlag, uint8_t greenFlag, uint8_t redFlag,
                     uint8_t tintMode);
// ---- end Tonos ----

// ---- Oleo: oil paint and quadrant smoothing (Oleo.cpp) ----
// Mode 0: the mean colour of the most frequent of `levels` + 1 brightness levels
// in the (2·radius + 1)-square window (levels above 255 refused); flags exactly 1
// take a channel, 0 elsewhere, all three 0 take all. Mode 1: each channel the mean
// of the least varied of four corner samplings at distance `radius` (negative
// refused). Other modes write nothing. Source and destination must differ.
Llamada OilPaintCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int16_t mode,
                     int16_t radius, int16_t levels, int32_t reserved8, uint8_t redFlag, uint8_t greenFlag,
                     uint8_t blueFlag, int32_t reserved12);
// ---- end Oleo ----

// ---- ArteModerno: channel blends, modern-art hue, sculpture and fades (ArteModerno.cpp) ----
// A's colours scaled by (1 − amount/100) blended under blendMode (1..16; any
// other value black) with C's (textureSwitch ≠ 0) or A's own colours scaled by
// (1 + amount/100); precomposite −1 first lays A over C in place. B's alpha 255.
Llamada ModernArtBlend(const Imagen& sourceA, const Imagen& destinationB, const Imagen& textureC, int32_t width,
                       int32_t height, int32_t blendMode, int32_t textureSwitch, int16_t amount,
                       int16_t precomposite);
// Mode 0 (and 1 without colourise, 2 without texture): each channel blended toward
// the colour at `opacity` percent through a table (colour channels outside 0..255
// refused there); 1 with colourise: the pixel's saturation and lightness under the
// colour's hue order; 2 with texture: C blended under textureBlendMode with the
// strength; other modes copy A. B takes A's alpha.
Llamada AddTransparencyCALC(const Imagen& sourceA, const Imagen& destinationB, const Imagen& textureC, int32_t width,
                            int32_t height, int16_t mode, int16_t opacity, double strength, uint8_t colourise,
                            uint8_t texture, int32_t textureBlendMode, int16_t red, int16_t green, int16_t blue,
                            int32_t unused);
// In place on A when (firstTarget −1 and rotationSwitch 0) or (secondTarget −1 and
// rotationSwitch −1), else on B: channel rotation 1..5 when rotationSwitch is −1,
// then (hueSwitch exactly 1) one hue of hueAngle degrees, lightness at most 0.9.
Llamada ModernArtHue(const Imagen& firstA, const Imagen& secondB, int32_t width, int32_t height, uint8_t hueSwitch,
                     int16_t hueAngle, const int16_t& rotationMode, int16_t rotationSwitch, const int16_t& firstTarget,
                     const int16_t& secondTarget);
// A multiplied by a relief map of C (128 leaves a pixel unchanged), row y by map
// row y + 1; relief alone (grey or colour) or mixed with C by amount. Alpha 255.
Llamada ModernArtSculture(const Imagen& sourceA, const Imagen& destinationB, const Imagen& textureC, int32_t width,
                          int32_t height, int16_t amount, int16_t reliefOnly, uint8_t colourRelief,
                          int16_t precomposite);
// Fades toward C (or the source itself) outside a clear circle, band, rectangle or
// from an edge (modes 1..8), zone size size / 20; alpha 255 in modes 1..8.
Llamada ModernArtGradient(const Imagen& sourceA, const Imagen& destinationB, const Imagen& textureC, int32_t width,
                          int32_t height, int16_t size, int32_t mode, int32_t textureSwitch, int16_t precomposite);
// A soft border toward the colour or C in the same zones (border percentage p);
// alphaFade exactly 1 fades the alpha too. Mode 2 leaves its first pass in A.
Llamada BlendBorderCAL(const Imagen& sourceA, const Imagen& destinationB, const Imagen& textureC, int32_t width,
                       int32_t height, int16_t borderPercentage, int32_t mode, int32_t colour, int16_t colourSwitch,
                       int32_t textureSwitch, int32_t centreOffsetX, int32_t centreOffsetY, uint8_t alphaFade);
// ---- end ArteModerno ----

// ---- ArteErosionado: eroded art and litho (ArteErosionado.cpp) ----
// Each channel XORed with 8·level (or, randomSwitch ≠ 0, with round(u·8·level),
// three draws per pixel, blue first), stretched by amount / 10 around a pivot of
// 0 or 1, saturation × 1.3; switches exactly 1 take the new channel. Alpha kept.
Llamada ArtErodedCALC(const Imagen& sourceA, const Imagen& destinationB, int32_t width, int32_t height, int16_t level,
                      uint8_t redSwitch, const uint8_t& greenSwitch, const uint8_t& blueSwitch, uint8_t randomSwitch,
                      int16_t amount, int32_t unused);
// 5 × 5 sharpening (centre 90 + weight, inner ring −10, outer ring −1) inside a
// two-pixel margin; sides above 32768 refused.
Llamada LithoImageCAL(const Imagen& sourceA, const Imagen& destinationB, int32_t width, int32_t height,
                      int16_t weight);
// ---- end ArteErosionado ----

// ---- Pixelado: block, brick, hexagon and diamond pixelation (Pixelado.cpp, Poligonos.h) ----
// Each cell takes the colour (and, alphaMode −1, the alpha) of one source sample
// near its centre; cells are painted in a fixed order, later ones over earlier
// ones. Sizes below 1 are refused. Source and destination should differ.
Llamada PixelizeCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t blockSize,
                     int16_t alphaMode);
// Bricks 2n wide and n high, every second row shifted by n.
Llamada PixelBricksCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                        int32_t brickHeight, const int16_t& alphaMode);
// Flat-topped hexagons of circumradius `size`, six triangles each.
Llamada PixelHexagonsCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t size,
                          int16_t alphaMode);
// Diamonds of half-diagonal `size` (odd columns inset by 1/√2), two triangles each.
Llamada PixelDiamondsCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t size,
                          int16_t alphaMode);
// ---- end Pixelado ----

// ---- Celdas: Voronoi cells and mosaic tiles (Celdas.cpp) ----
// A grid of cells of about cellSize (5 counts as 8), one seed each (random in the
// middle half, two draws per cell, or the centre in mode 2), each pixel in the
// colour of the nearest of nine seeds by mode 0..6 (modes 1 and 2 shaded by the
// distance; other modes and negative sizes refused); cellSize 0 writes nothing.
// Alpha: the source's (alphaMode −1) or 255.
Llamada VoronoiCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t cellSize,
                    int16_t mode, int16_t alphaMode);
// Square tiles in their sample's colour with one-pixel borders of the source
// jittered by −5..5 (three draws per border pixel, four in alphaMode −1); tiles
// past the right or bottom edge are pulled back. Sizes below 1 refused.
Llamada MosaicCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t tileSize,
                   int16_t alphaMode);
// ---- end Celdas ----

// ---- Rotacion: rotation about the centre, channel rotation and mirror flip (Rotacion.cpp) ----
// B(x, y) from A at the inverse rotation by `angle` degrees (counter-clockwise with
// row 0 at the top), nearest pixel; targets without a source are not written. With
// compositeFlag −1 and keepAlpha 0 each pixel is toned by its alpha and flattened
// onto the background: mode 0 the colour, 1 C at the target (RotateCALC); mode 0 C
// at the source, 1 C at the target (RotateCALCImage). RotateCALCD flattens when
// the flag is not 0: onto the colour, or (mode 2) onto C in a pass over all of B.
// A and B must not share memory.
Llamada RotateCALC(const Imagen& sourceA, const Imagen& targetB, const Imagen& backgroundC, int32_t width,
                   int32_t height, double angle, int32_t backgroundColour, uint8_t keepAlpha, uint8_t backgroundMode,
                   int16_t compositeFlag);
Llamada RotateCALCImage(const Imagen& sourceA, const Imagen& targetB, const Imagen& backgroundC, int32_t width,
                        int32_t height, double angle, int32_t backgroundColour, uint8_t keepAlpha,
                        uint8_t backgroundMode, int16_t compositeFlag);
Llamada RotateCALCD(const Imagen& sourceA, const Imagen& targetB, const Imagen& backgroundC, int32_t width,
                    int32_t height, double angle, int32_t backgroundColour, uint8_t keepAlpha, uint8_t backgroundMode,
                    int16_t compositeFlag);
// Channels with flag 1 rotated (raised by 1.2 over a mixed picture unless the sine
// is 0), flag 0 copied in place, other flags cleared; alpha 255.
Llamada RotateColorCALC(const Imagen& sourceA, const Imagen& targetB, int32_t width, int32_t height, double angle,
                        uint8_t redFlag, uint8_t greenFlag, uint8_t blueFlag);
// Mode 0 mirrors left to right, 1 top to bottom, others write nothing.
Llamada FlipImageCAL(const Imagen& sourceA, const Imagen& targetB, int32_t width, int32_t height, uint8_t flipMode);
// ---- end Rotacion ----

// ---- Convolucion: caller's kernel with border-reduced divisor (Convolucion.cpp) ----
// kernel(dx, dy) over −r..r, r = (kernelSize − 1) / 2 halves to even; taps
// outside the picture lower the divisor (plus divisorAddend when divisorAdjust
// ≠ 0). addOffset 1 adds offsetMode's offset (0 none, 1 white, 2 grey, 3
// offsetColour, 4..255 the pixel itself). Clamped; alpha copied.
Llamada ConvolutionMatrixCALC(const Imagen& source, const Imagen& destination,
                              const VistaArreglo<const double>& kernel, int32_t width, int32_t height, double divisor,
                              uint8_t offsetMode, int32_t offsetColour, int16_t kernelSize, uint8_t addOffset,
                              int16_t divisorAdjust, int16_t divisorAddend);
// ---- end Convolucion ----

// ---- Bosquejo: sketches split at a lightness threshold (Bosquejo.cpp) ----
// threshold in percent of HSL lightness. mode 1: two flat colours (tint 0) or
// greys tinted by the light and dark colours; other modes: blend with the
// blend image, dark pixels divided by 1.5. Alpha from the source.
Llamada BosquejoImagen(const Imagen& source, const Imagen& destination, const Imagen& blend, int32_t width,
                       int32_t height, int16_t mode, int16_t threshold, int32_t lightColour, int32_t darkColour,
                       uint8_t tint);
// Dark pixels: their own colour at 30 % lightness averaged with themselves;
// light pixels: the average with the blend image. mode, colours and tint are
// accepted and not read.
Llamada BosquejoImagenH(const Imagen& source, const Imagen& destination, const Imagen& blend, int32_t width,
                        int32_t height, int16_t mode, int16_t threshold, int32_t lightColour, int32_t darkColour,
                        uint8_t tint);
// ---- end Bosquejo ----

// ---- Tramado: halftone cells and ordered dithering (Tramado.cpp, DosTonos.h) ----
// Every pixel painted bright or dark by paintMode: 0 the two colours, 1 fill's
// pixel / dark colour, 2 alternate's pixel (useImage −1) or bright colour / dark
// colour, 3 bright colour / alternate's pixel (useImage −1) or dark colour, 4
// source / source lowered by 80, 5 bright colour / source with raised
// saturation; other modes paint nothing. Alpha copied from the source.
// Halftone: 3 × 3 cells; thresholds 0..L−1 (9 for HTHalfToneP1, 3 for
// HTLineP1) are first scaled in place by scale / 20; every level whose threshold
// is at most the cell's mean grey (0 taken as 2) paints its pattern bright.
// patterns(column 0..2, row 0..2, level) marks a pixel with 49. target must
// not be source.
Llamada HTHalfToneP1(const Imagen& source, const Imagen& target, const Imagen& fill, const Imagen& alternate,
                     const VistaArreglo<int32_t>& thresholds, const VistaArreglo<const uint8_t>& patterns,
                     int32_t width, int32_t height, double scale, int32_t brightColour, int32_t darkColour,
                     uint8_t paintMode, int16_t useImage);
Llamada HTLineP1(const Imagen& source, const Imagen& target, const Imagen& fill, const Imagen& alternate,
                 const VistaArreglo<int32_t>& thresholds, const VistaArreglo<const uint8_t>& patterns, int32_t width,
                 int32_t height, double scale, int32_t brightColour, int32_t darkColour, uint8_t paintMode,
                 int16_t useImage);
// Bright where matrix(x mod n, y mod n) + lightness > 2·level (16-bit); n = 4
// for OrderedPC1, 8 for OrderedPC2. target may be source.
Llamada OrderedPC1(const Imagen& source, const Imagen& target, const Imagen& fill, const Imagen& alternate,
                   int32_t width, int32_t height, int16_t level, int32_t brightColour, int32_t darkColour,
                   uint8_t paintMode, int16_t useImage);
Llamada OrderedPC2(const Imagen& source, const Imagen& target, const Imagen& fill, const Imagen& alternate,
                   int32_t width, int32_t height, int16_t level, int32_t brightColour, int32_t darkColour,
                   uint8_t paintMode, int16_t useImage);
// ---- end Tramado ----

// ---- Tono: greyscale, inversion, gamma and colour adjustments (Tono.cpp, PuntoTono.h) ----
// Point operations: source and destination may be one array; alpha copied.
// Grey by mode 1..8 (another mode keeps the previous pixel's grey, 0 at the
// start); noise > 0 adds u·noise with one draw per pixel; tintSwitch 1 tints
// by HSL (tintMethod 0; saturationSwitch ≠ 0 takes saturation 0.5) or linearly.
Llamada GrayscaleCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int32_t mode,
                     double tintStrength, int32_t tintColour, uint8_t tintSwitch, uint8_t saturationSwitch,
                     uint8_t tintMethod, int16_t noise);
// 1 channels, 2 lightness, 3 hue mirrored about green, 4 channel products / 128; others copy.
Llamada InvertImageCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, uint8_t mode);
// Gammas times 100 (100 = no change); 0 gives a curve of 0, a negative gamma 255.
Llamada GammaCorretionCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                          int16_t redGamma, int16_t greenGamma, int16_t blueGamma);
// Modes 0..2 one channel + amount, 3..5 one channel + amount over white, 6 luma
// + amount; saturationSwitch 1 then sets saturation 0.5.
Llamada RechannelCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int16_t amount,
                     uint8_t saturationSwitch, uint8_t mode);
// Per channel: saturation about the perceived brightness, brightness offset,
// contrast about level 74 (percent).
Llamada SaturationSBCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                        int16_t redSaturation, int16_t greenSaturation, int16_t blueSaturation, int16_t redBrightness,
                        int16_t greenBrightness, int16_t blueBrightness, int16_t redContrast, int16_t greenContrast,
                        int16_t blueContrast);
// Midtone balance along cyan–red, magenta–green and yellow–blue.
Llamada ColorBalanceCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                        int16_t cyanRed, int16_t magentaGreen, const int16_t& yellowBlue);
// One hue (240 a turn) and saturation (240 = 1, or the pixel's own when
// saturationSource ≠ 0), lightness = luminance / 240 × the mean channel value.
Llamada HueSaturationCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int16_t hue,
                         int16_t saturation, int16_t luminance, uint8_t saturationSource);
// Red raised and blue lowered by temperature / 2, then green by tint / 2,
// each step keeping the pixel's lightness.
Llamada TempetarureCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                       int16_t temperature, int16_t tint);
// Each channel moved density % toward the filter colour; preserveLuminosity 1
// restores the pixel's lightness.
Llamada PhotoFilterCAL(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                       int32_t density, int32_t filterColour, uint8_t preserveLuminosity);
// ---- end Tono ----

// ---- Arcoiris: colourise and rainbow gradient tint (Arcoiris.cpp) ----
// Point operations; alpha copied. The rainbow hue of a pixel is its x after a
// rotation by the angle about the centre, as a fraction of the width (0 for a
// one-column picture), plus the offset.
// mode 0 as HueSaturationCAL; 1 mix toward the pure hue; 2 rainbow gradient in
// HSV (saturationSource ≠ 0: own saturation × 1.5); 3 hue rotation with the
// mean channel value as lightness; others copy.
Llamada ColorizeCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, uint8_t mode,
                     int16_t hue, int16_t saturation, int16_t luminance, uint8_t saturationSource, int16_t mixAmount,
                     int16_t gradientOffset, int16_t gradientAngle, int16_t gradientMix);
// style 0 mixes the rainbow in (snap 1: channels 0 or full), another style takes
// 1.4·|luma − (255 − rainbow)|; greyDifference 1 then greys by |luma − (127 − M)|;
// a channel switch 0 restores that channel. Width and height up to 32767.
Llamada RainbowCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height, int16_t hueOffset,
                    int16_t angle, int16_t saturationBoost, int16_t mixAmount, uint8_t snap, uint8_t greyDifference,
                    uint8_t style, uint8_t useRed, uint8_t useGreen, uint8_t useBlue);
// ---- end Arcoiris ----

// ---- Umbral: two-tone threshold and solarisation (Umbral.cpp) ----
// Bright when the grey (greyMethod 1: channel mean, else green) ≥ threshold.
// mode 0 light/dark colours, 4 white/black (clearAlpha 1: painted bright pixels
// transparent), 1 first overlay by firstSelector, 2 second overlay by
// secondSelector with dark pixels blend % of it; keepBright ≠ 0 leaves bright
// pixels (modes 0, 4); invert 1 inverts. Both overlays are always bound.
Llamada BitonalCALC(const Imagen& source, const Imagen& destination, const Imagen& firstOverlay,
                    const Imagen& secondOverlay, int32_t width, int32_t height, int16_t threshold, int16_t blend,
                    int32_t greyMethod, int32_t lightColour, int32_t darkColour, uint8_t mode, uint8_t keepBright,
                    int16_t firstSelector, uint8_t invert, int16_t secondSelector, uint8_t clearAlpha);
// Each channel below its threshold inverted, at or above it folded; modes 1..8
// mix the channels; invert 1 inverts the result.
Llamada SolariseCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                     int16_t blueThreshold, int16_t greenThreshold, int16_t redThreshold, int32_t mode,
                     uint8_t invert);
// ---- end Umbral ----

// ---- Ruido: noise, grain and tint (Ruido.cpp, Campos.h) ----
// Modes 1..12 (others copy); amount is a strength, a hue in degrees (8, 9, 12)
// or the first grid step (10, not 0). A channel is written only when its flag
// is 1; alpha always from the source. Modes 1..10 continue the generator's
// sequence; 11 and 12 reseed it from the clock and need permutation(0..511)
// with every element in 0..255 (the table must be a one-dimensional array in
// every mode). source and destination may be one array.
Llamada NoiseCALC(const Imagen& source, const Imagen& destination, const VistaArreglo<const int32_t>& permutation,
                  int32_t width, int32_t height, int16_t amount, uint8_t redFlag, uint8_t greenFlag, uint8_t blueFlag,
                  uint8_t mode);
// ---- end Ruido ----

// ---- Degradado: gradient difference and rainbow fill (Degradado.cpp) ----
// Per channel, the source's luma against a second colour (colourSource 0: the
// second picture, −1: colour, other: black; greySecond 1 greys it): mode 1
// 2·(128 − distance), other modes 1.2·distance; invert −1 complements. A channel
// is written when its flag is 1; alpha from the source.
Llamada GradientCALC(const Imagen& source, const Imagen& destination, const Imagen& second, int32_t width,
                     int32_t height, int32_t colour, int16_t colourSource, uint8_t greySecond, int16_t invert,
                     uint8_t mode, uint8_t redFlag, uint8_t greenFlag, uint8_t blueFlag);
// Rainbow along the angle from the hue offset (degrees); brightness 0, 1, 2 is
// value 0.5, 0.7, 1, any other black; invert 1 complements; alpha 255.
Llamada DrawRainbowGradientCALC(const Imagen& image, int32_t width, int32_t height, int16_t hueOffset, int16_t angle,
                                uint8_t brightness, uint8_t invert);
// ---- end Degradado ----

// ---- Lapiz: pencil drawings (Lapiz.cpp) ----
// Strokes where the neighbour-difference sum exceeds 255 − sensitivity
// (PencilDrawingCALC) or by the Sobel magnitude of strength % of the brightness
// (PencilPlusCALC); whitePaper 1 draws on white, other values on a lightened
// copy; colourMode ≠ 0 draws in the pencil colour. The destination must not be
// the source; alpha from the source.
Llamada PencilDrawingCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                          int16_t sensitivity, int32_t pencilColour, uint8_t whitePaper, uint8_t colourMode);
Llamada PencilPlusCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                       int16_t strength, int32_t pencilColour, uint8_t whitePaper, uint8_t colourMode);
// ---- end Lapiz ----

// ---- Erosion: channel caps and 3 × 3 minimum erosion (Erosion.cpp) ----
// Filter 1..6 caps green+blue, red+blue, red+green, blue, green or red at the
// level (its low byte when negative); other filters copy. source and
// destination may be one array.
Llamada ColorFiltersCALC(const Imagen& source, const Imagen& destination, int32_t width, int32_t height,
                         int16_t level, int16_t filter);
// Each pass writes the 3 × 3 minimum of every interior pixel into work, then
// copies work's colour channels (its border included) back into image. work
// must not be image.
Llamada ErodeFiltersCALC(const Imagen& image, const Imagen& work, int32_t width, int32_t height, int16_t passes);
// ---- end Erosion ----

// ---- FilasBmp: 24-bit row packing (FilasBmp.cpp) ----
// buffer(3x + c, y) = source(c, x, y) for c = blue, green, red; buffer indexed
// by its own bounds, covering 0..3·width − 1 and 0..height − 1.
Llamada SaveBMPCALC(const Imagen& source, const VistaArreglo<uint8_t>& buffer, int32_t width, int32_t height);
// ---- end FilasBmp ----

// ---- Texturas: clouds, marble and wood rings (Texturas.cpp) ----
// Fill the picture (alpha 255) without reading it. PerlinNoise and Marble draw
// width × height values for an octave field whose first grid step is scale (not
// 0); Marble's veins make scale half-periods across the field's range. colour
// is the texture's colour (PerlinNoise), the veins' middle tone (Marble).
Llamada PerlinNoise(const Imagen& image, int32_t width, int32_t height, int32_t colour, int16_t scale);
Llamada Marble(const Imagen& image, int32_t width, int32_t height, int32_t colour, int16_t scale);
// Rings of period 16 around the centre, bent by mode 0..13, shaded from a dark
// brown to colour; other modes paint the brown. No random draws.
Llamada WoodRings(const Imagen& image, int32_t width, int32_t height, int32_t colour, int16_t mode);
// ---- end Texturas ----

// ---- Marcas: grains, stalks and pebbles on white (Marcas.cpp, Trazo.h) ----
// A random field of the picture's size gives each mark its brightness times
// colour (black when all three channels fall below 100); one draw per pixel
// decides whether it starts a mark: Grains above 1 − amount / 10, Stalks above
// 1.05 − density / 10 (two more draws for each upward stroke; only stroke
// pixels get alpha 255), Pebbles above (size − 3) / 150 + 0.9 (one more draw
// for the size bump, at most 12). Later pixels' white covers earlier marks.
Llamada Grains(const Imagen& image, int32_t width, int32_t height, int32_t colour, int16_t amount);
Llamada Stalks(const Imagen& image, int32_t width, int32_t height, int32_t colour, int16_t density);
Llamada Pebbles(const Imagen& image, int32_t width, int32_t height, int32_t colour, int16_t size);
// ---- end Marcas ----

// ---- Polares: lens, flutter, swirl and star fan (Polares.cpp, Composicion.h) ----
// The distortions take the source pixel nearest to a mapped position inside the
// picture and pass it through the composition step (Composicion.h): with
// useAlpha −1 and keepTransparency 0 the sample is toned by its alpha and blended
// over the background (composeMode 0 or 2) or the fill colour (1) with alpha 255.
// Source and target may be one array; the scan order then decides what is read.
// Pixels inside a lens of radius `radius` × half the diagonal, centred one pixel
// right of and below (centerX, centerY), magnified; every other pixel copied.
Llamada LensEffectCAL(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                      int32_t height, double radius, int32_t centerX, int32_t centerY, int32_t fillColor,
                      const uint8_t& keepTransparency, uint8_t composeMode, int16_t useAlpha);
// Concentric waves of the rounded amplitude along the radius (single precision);
// the last column and row are not written.
Llamada FluttingCAL(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                    int32_t height, double amplitude, double centerX, double centerY, int32_t fillColor,
                    uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha);
// Each pixel turned by twist × distance / diagonal; a negative twist mirrors the rows.
Llamada SwirlCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                  int32_t height, double twist, double centerX, double centerY, int32_t fillColor,
                  uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha);
// Polar angle scaled by factor / 10, radius stretched to sqrt(M · r).
Llamada StarsCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                  int32_t height, double factor, double centerX, double centerY, int32_t fillColor,
                  uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha);
// ---- end Polares ----

// ---- GiroCentro: disc rotation and random stir about a centre (GiroCentro.cpp) ----
// The disc about (centerX, centerY) of radius min(half the width, half the height
// in whole pixels) turned by `angle` degrees; the rest of the target untouched.
Llamada RotateCircleCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                         int32_t height, double angle, double centerX, double centerY, int32_t fillColor,
                         uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha);
// Each pixel turned by its own random angle below 4 × round(amount) degrees (one
// draw of the library generator per pixel, rows outer).
Llamada StirCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                 int32_t height, double amount, double centerX, double centerY, int32_t fillColor,
                 uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha);
// ---- end GiroCentro ----

// ---- Ondulaciones: ripples, wave and rounded rectangle (Ondulaciones.cpp) ----
// The ripples carry each source pixel forward (the later one wins; unreached
// target pixels keep their content): columns squeezed between sine margins of
// amplitude (H − 1) / amount, rows likewise with the axes exchanged.
Llamada RippleHorzCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                       int32_t height, double amount, int32_t fillColor, uint8_t keepTransparency,
                       uint8_t composeMode, int16_t useAlpha);
Llamada RippleVertCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                       int32_t height, double amount, int32_t fillColor, uint8_t keepTransparency,
                       uint8_t composeMode, int16_t useAlpha);
// Every column shifted up by a sine of x (round(amount) half waves), the bottom
// rows repeating the last source row.
Llamada WavyCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width, int32_t height,
                 double amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha);
// Rows near the top and bottom squeezed inwards along circular corners of radius
// cornerRadius × (W − 1); the other rows shifted one pixel right.
Llamada RoundRectCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                      int32_t height, double cornerRadius, int32_t fillColor, uint8_t keepTransparency,
                      uint8_t composeMode, int16_t useAlpha);
// ---- end Ondulaciones ----

// ---- DifusionAleatoria: frosted-glass diffusion (DifusionAleatoria.cpp) ----
// Each target pixel from a source pixel offset by round(amount · u − amount \ 2)
// on each axis (two draws per pixel, y offset first; an offset leaving the
// picture becomes 0), composed, colour clamped, alpha the source's at (x, y).
Llamada DiffuseCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                    int32_t height, int16_t amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                    int16_t useAlpha);
// ---- end DifusionAleatoria ----

// ---- MosaicoFormas: shape mosaic (MosaicoFormas.cpp, Poligonos.h) ----
// One shape per 8 × 8 block (triangles 4, boxes 5, ellipses 6, else none) in the
// mean colour of the block origin and two points jittered within `spread` (four
// draws per block, six for ellipses); the first block's shape has alpha 0 in
// alpha mode −1. With useAlpha −1 and keepTransparency 0 the painted target is
// then blended by its alpha over the background (mode 0, 2) or fill colour (1).
// Spreads beyond ±max(64, 4 (W + H)) are refused.
Llamada CASTControlCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                        int32_t height, int32_t shape, int32_t spread, int32_t fillColor, uint8_t keepTransparency,
                        uint8_t composeMode, int16_t useAlpha);
// ---- end MosaicoFormas ----

// ---- Vidrios: square glass, figured glass and magnifier (Vidrios.cpp) ----
// Square cells of round(cellSize) pixels (turned 45° when rotated ≠ 0), each
// sample pushed 16 · tan(π u / n) from the middle; columns outer. Tone step only
// in compose modes above 0.
Llamada SquareGlassCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                        int32_t height, double cellSize, uint8_t rotated, int32_t fillColor, uint8_t keepTransparency,
                        uint8_t composeMode, int16_t useAlpha);
// Each pixel from the circle of radius n = round(scale) about (x, y + n) at an
// angle from gradient noise over the permutation table (0..511, values 0..255,
// else refused); positions held inside the picture. Reseeds the library
// generator with −1 before every pixel. Tone step only in modes above 0.
Llamada FigureGlassCALC(const Imagen& source, const Imagen& target, const Imagen& background,
                        const VistaArreglo<const int32_t>& permutation, int32_t width, int32_t height, double scale,
                        int32_t reserved, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                        int16_t useAlpha);
// Zoom percent about one pixel before the middle (200 magnifies twice); zoom 0 or
// less touches nothing. useAlpha −1 with keepTransparency 1 clears each target
// alpha first.
Llamada MinMagCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                   int32_t height, double zoom, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                   int16_t useAlpha);
// ---- end Vidrios ----

// ---- Azulejos: tile (Azulejos.cpp) ----
// Every n-th pixel of every n-th row (n = round(tiles); below 1 refused),
// composed, packed into the top-left block, which is then repeated over the
// target. Tone step only in modes above 0.
Llamada TileCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width, int32_t height,
                 double tiles, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha);
// ---- end Azulejos ----

// ---- Fundido: melt (Fundido.cpp) ----
// With composition on, the source is first composed in place and copied to the
// target. Then |round(passes)| passes: each target pixel takes its partner k rows
// below (passes > 0) or above (< 0) when that partner outweighs the source pixel
// at its place (sum of the four channel differences below 0). Tone step only in
// modes above 0. Source and target are meant to be different arrays.
Llamada MeltCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width, int32_t height,
                 double passes, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha);
// ---- end Fundido ----

// ---- Estrias: fluted glass (Estrias.cpp) ----
// P = round(2 + 2 · density) flutes (P 0 refused); in each, samples run ahead one
// pixel per pixel. Horizontal flutes displace along y (row 0 never written),
// vertical ones along x with the flute width taken from the height, HV both with
// truncated widths. Tone step only in modes above 0.
Llamada FluteHorzCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                      int32_t height, double density, int32_t reserved, int32_t fillColor, uint8_t keepTransparency,
                      uint8_t composeMode, int16_t useAlpha);
Llamada FluteVertCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                      int32_t height, double density, int32_t reserved, int32_t fillColor, uint8_t keepTransparency,
                      uint8_t composeMode, int16_t useAlpha);
Llamada FluteHVCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                    int32_t height, double density, int32_t reserved, int32_t fillColor, uint8_t keepTransparency,
                    uint8_t composeMode, int16_t useAlpha);
// ---- end Estrias ----

// ---- Arrugado: random scrunch and rotation about the middle (Arrugado.cpp) ----
// A random walk of one offset per column (along y) and one per row (along x),
// the generator reseeded with round(amount) first (width + height draws). Tone
// step only in modes above 0.
Llamada ScrunchRCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                     int32_t height, double amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                     int16_t useAlpha);
// Rotation by `angle` degrees about the middle; useAlpha −1 with keepTransparency
// 1 clears each target alpha first (a transparent surround).
Llamada RotateCastCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                       int32_t height, double angle, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                       int16_t useAlpha);
// ---- end Arrugado ----

// ---- Envoltura: wrapper ellipse (Envoltura.cpp) ----
// Half the width from column `offset` (wrapping past the right edge) laid over
// each row's span leftEdge(j) .. leftEdge(j) + spanWidth(j) with a half-cosine
// profile, each source pixel written to four columns; table row j is the j-th
// entry from each table's lower bound (tables shorter than the height refused).
// flipRows ≠ 0 writes table row j to image row H − 1 − j. Tone step only in
// modes above 0; the background is read at (column, j). One column writes nothing.
Llamada WrapperEllipseCALC(const Imagen& source, const Imagen& target, const Imagen& background,
                           const VistaArreglo<const double>& leftEdge, const VistaArreglo<const double>& spanWidth,
                           int32_t width, int32_t height, int16_t offset, int32_t fillColor, uint8_t flipRows,
                           uint8_t keepTransparency, uint8_t composeMode, int16_t useAlpha);
// ---- end Envoltura ----

// ---- Persianas: blinds (Persianas.cpp) ----
// Colour scaled by a ramp k / round(period) that restarts every period + 1 rows
// (horizontal) or every period columns (vertical); alpha 255. A period below 1
// gives black.
Llamada BlindsHCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height, double period);
Llamada BlindsVCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height, double period);
// ---- end Persianas ----

// ---- TunelEspejos: tunnel and mirror copies (TunelEspejos.cpp) ----
// Copies reduced by 1 / s for s = 1, 1.05, … up to (round(steps) − 1) / 20 + 1,
// each centred; steps above 2^20 refused.
Llamada TunnelEffectCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height, double steps,
                         int32_t reserved);
// Mode 1 left half onto the right, 2 right onto left, 3 bottom onto top, 4 top
// onto bottom; any other writes nothing.
Llamada MirrosCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height, int16_t mirrorMode);
// ---- end TunelEspejos ----

// ---- ColorArcoiris: colour rainbow (ColorArcoiris.cpp) ----
// Each pixel's saturation and lightness under the hue of a 361-colour rainbow
// from startHue (mirrored round the circle) running along x (direction 0) or y
// (1); any other direction gives hue 0. Alpha copied.
Llamada ColorRainbowCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height, int16_t startHue,
                         uint8_t direction);
// ---- end ColorArcoiris ----

// ---- TonoHSL: intense white, saturation boost and hue art (TonoHSL.cpp, PuntoTono.h) ----
// Grey of lightness min(1, 1.5 L).
Llamada BlancoIntenso(const Imagen& source, const Imagen& target, int32_t width, int32_t height);
// Saturation doubled (at most 1).
Llamada VerifiqueLuminosidad(const Imagen& source, const Imagen& target, int32_t width, int32_t height);
// One hue (sixths of the circle), own saturation, lightness the channel mean.
Llamada EfectoArteHueT(const Imagen& source, const Imagen& target, int32_t width, int32_t height, double hue);
// Channels permuted (modes 1..6) or mixed with the previous output pixel (7..12;
// any other mode takes that pixel whole), hue turned by hueShift / 72 sixths,
// lightness the mean of the mixed channels.
Llamada EfectoArteHueC(const Imagen& source, const Imagen& target, int32_t width, int32_t height, int32_t mixMode,
                       int16_t hueShift);
// ---- end TonoHSL ----

// ---- Entramado: weave bands (Entramado.cpp) ----
// Gradient bands from the first colour (colorOrder 1; else the second) towards
// the other, `count` of them down the picture (H) or across it (V; band width by
// bandMode 0, 1 or 2 columns otherwise); alpha 255. Count 0 paints nothing.
Llamada EfectoEntramadoHC(const Imagen& image, int32_t width, int32_t height, uint8_t bandMode, int16_t count,
                          int32_t color1, int32_t color2, uint8_t colorOrder);
Llamada EfectoEntramadoVC(const Imagen& image, int32_t width, int32_t height, uint8_t bandMode, int16_t count,
                          int32_t color1, int32_t color2, uint8_t colorOrder);
// ---- end Entramado ----

// ---- Aplastar: squash distortions (Aplastar.cpp) ----
// Each source pixel composed over the background at its own place (tone step
// only in modes above 0) and carried to one rounded target position; unreached
// target pixels keep their content, the later pixel in scan order wins.
// Rows (HZ) or columns (VT) scaled about their middle by 1 − 2|amount|/100.
Llamada SquashHZCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                     int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                     int16_t useAlpha);
Llamada SquashVTCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                     int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                     int16_t useAlpha);
// Rows (HZ) or columns (VT) fitted into an ellipse; amount in tenths (0..10
// grows it across the lines, 10..20 shrinks it along them).
Llamada SquashEllipseHZCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                            int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                            uint8_t composeMode, int16_t useAlpha);
Llamada SquashEllipseVTCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                            int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                            uint8_t composeMode, int16_t useAlpha);
// Rows (AB) or columns (LR) fitted into a trapezoid whose narrow edge is 1/|amount|
// of the full one (1 counts as 1.333); the sign picks the narrow edge.
Llamada SquashABCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                     int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                     int16_t useAlpha);
Llamada SquashLRCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                     int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency, uint8_t composeMode,
                     int16_t useAlpha);
// Radial, backward: target (W − 1 − x, y) takes the point at sqrt(amount · d) from
// the centre on its ray; the circle of radius amount stays in place.
Llamada SquashSqueezeCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                          int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                          uint8_t composeMode, int16_t useAlpha);
// ---- end Aplastar ----

// ---- Inclinar: slant distortions (Inclinar.cpp) ----
// The squash family's forward map. Parallelograms: amount 1..40, 20 copies the
// picture exactly, below 20 the shift grows towards the last row (HZ) or
// column (VT), above 20 towards the first; positions held inside the picture.
Llamada SquashSlantHZCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                          int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                          uint8_t composeMode, int16_t useAlpha);
Llamada SquashSlantVTCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                          int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                          uint8_t composeMode, int16_t useAlpha);
// Shears by amount / 10 of the side: rows sideways with the last row moving (AB)
// or the first (BW), columns up or down with the first column moving (LF) or the
// last (RT). A target index jumping more than 1 from the previous one is pulled
// one back toward it, carried across lines.
Llamada SquashSlantABCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                          int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                          uint8_t composeMode, int16_t useAlpha);
Llamada SquashSlantBWCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                          int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                          uint8_t composeMode, int16_t useAlpha);
Llamada SquashSlantLFCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                          int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                          uint8_t composeMode, int16_t useAlpha);
Llamada SquashSlantRTCALC(const Imagen& source, const Imagen& target, const Imagen& background, int32_t width,
                          int32_t height, int32_t amount, int32_t fillColor, uint8_t keepTransparency,
                          uint8_t composeMode, int16_t useAlpha);
// ---- end Inclinar ----

// ---- Cuadricula: grid art (Cuadricula.cpp) ----
// Square cells, `cells` along the shorter side, recoloured by one of twelve
// styles whose channel treatment rotates from cell to cell (styles 2, 11, 12 draw
// one number per pixel); border ≠ 0 halves each cell's first row and column.
// Other styles copy only the alpha. Cells below half a pixel are refused.
Llamada ArteCuadriculaCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height,
                           int32_t gridStyle, int16_t cells, uint8_t border);
// Style 1 without border.
Llamada RelieveCuadriculaCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height,
                              int16_t cells);
// ---- end Cuadricula ----

// ---- MezclaHSL: HSL blends of two pictures (MezclaHSL.cpp) ----
// Each pixel from the source and the overlay (any two arrays may be one),
// clamped, with the source alpha. Overlay hue and saturation over 0.8 of the
// source lightness / 1.5 plus 0.2 of the overlay's.
Llamada MezclaImagenesCALC(const Imagen& source, const Imagen& target, const Imagen& overlay, int32_t width,
                           int32_t height);
// Per channel: the overlay saturated × 1.5 where brighter, else 0.3 : 0.7.
Llamada ArteColoresClarosCALC(const Imagen& source, const Imagen& target, const Imagen& overlay, int32_t width,
                              int32_t height);
// Per channel: half the saturated overlay and half the source where the source is
// brighter than the overlay, else 0.8 source + 0.2 overlay.
Llamada ArteMezclaSiluetaCALC(const Imagen& source, const Imagen& target, const Imagen& overlay, int32_t width,
                              int32_t height);
// The overlay saturated × 1.4; where its lightness is at most 0.1, 0.8 of it and 0.2 of the source.
Llamada EfectoResaltanteCALC(const Imagen& source, const Imagen& target, const Imagen& overlay, int32_t width,
                             int32_t height);
// The target's colour (its negative with invertTarget 1) mixed 0.7 over the
// source, at the source's lightness, then a contrast step per channel about the
// luma by (100 + contrast) %.
Llamada PreserveSAturationM(const Imagen& source, const Imagen& target, int32_t width, int32_t height,
                            int16_t contrastRed, int16_t contrastGreen, int16_t contrastBlue, uint8_t invertTarget);
// ---- end MezclaHSL ----

// ---- ArteHSL: surreal bands and HSL relief (ArteHSL.cpp) ----
// Eight lightness bands, each a random hue (the generator reseeded from the
// clock) at a fixed lightness; keepAlpha −1 keeps the source alpha, else 255.
Llamada ArteSurrealistaCalC(const Imagen& source, const Imagen& target, int32_t width, int32_t height,
                            int16_t keepAlpha);
// Middle tones' saturation × 1.8 (when below 0.9), shadows' lightness × 0.8.
Llamada EfectoRelieveHSLCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height);
// ---- end ArteHSL ----

// ---- BajoRelieve: bas-relief stripes (BajoRelieve.cpp) ----
// Brightness ramps across stripes of stripeWidth pixels (below 1 refused):
// mode 0 vertical, 1 horizontal, 2 both averaged, 3 and 4 alternating; other
// modes write nothing. Colours × (1 + brightness %), then contrast about the mean.
Llamada DrawVBasrCALCP(const Imagen& source, const Imagen& target, int32_t width, int32_t height,
                       int16_t stripeWidth, uint8_t reliefMode, int16_t brightnessPercent, int16_t contrastPercent,
                       uint8_t invertRamp);
// ---- end BajoRelieve ----

// ---- TinteOpaco: tint blending and opaque alpha (TinteOpaco.cpp, PuntoTono.h) ----
// Each channel mixed with the tint (mode 0, or 1 without colorize; tint channels
// outside 0..255 refused) or the overlay (mode 2) by its own percentage through
// integer tables; mode 1 with colorize: hue tintHue / 72 at the pixel's own
// saturation and mean. Other modes copy. Source alpha kept.
Llamada AddTransparencyCALCP(const Imagen& source, const Imagen& target, const Imagen& overlay, int32_t width,
                             int32_t height, int16_t tintMode, int16_t percentBlue, int16_t percentGreen,
                             int16_t percentRed, int16_t tintRed, int16_t tintGreen, int16_t tintBlue,
                             uint8_t colorize, int16_t tintHue);
// Alpha 255 everywhere; colours untouched.
Llamada SetOpenTransparency(const Imagen& target, int32_t width, int32_t height);
// ---- end TinteOpaco ----

// ---- Ecualizar: histogram equalisation (Ecualizar.cpp) ----
// In place on the target: each channel flagged exactly 1 mapped through its
// clipped cumulative histogram. The source is not used.
Llamada EqualizeColorsCALC(const Imagen& source, const Imagen& target, int32_t width, int32_t height,
                           uint8_t equalizeRed, uint8_t equalizeGreen, uint8_t equalizeBlue);
// ---- end Ecualizar ----

// ---- Burbujas: pixel exchange diffusion and bubbles (Burbujas.cpp) ----
// Each pixel exchanged with a partner in a random window (pattern 0) or along a
// sine/cosine wave, clamped (wrap 0) or wrapped once by the side less one; a
// partner still outside is skipped. Two draws per pixel.
Llamada DiffuseCALCF(const Imagen& source, const Imagen& target, int32_t width, int32_t height, uint8_t pattern,
                     int16_t spreadX, int16_t spreadY, uint8_t wrap);
// A grid of magnifying bubbles of radius diagonal × bubbleSize / 500; no radius,
// no bubble; one wider than the picture's width plus height refused. Leaves the
// library generator reseeded with 1.
Llamada BublyCAL(const Imagen& source, const Imagen& target, int32_t width, int32_t height, int16_t bubbleSize);
// ---- end Burbujas ----

}  // namespace cimbra::dalvo
