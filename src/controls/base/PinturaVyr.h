#pragma once
// Painting toolkit shared by the controls: OLE colours and the system-colour table,
// colour shifts, GDI-style one-pixel lines and 3-D rings, and DrawText-style captions.
// Geometry is in pixels of a control's surface, x right, y down; lines leave out
// their end point and rectangles have exclusive right and bottom edges.
#include <QColor>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <QImage>
#include <QPolygon>
#include <array>
#include <vector>
#include <cstdint>

#include "platform/drawing/ColorQt.h"

class QWidget;

namespace cimbra {

// 0x00BBGGRR for an RGB colour, or 0x80000000 + index for a system colour.
using ColorOle = uint32_t;

inline constexpr ColorOle RGBVyr(int r, int g, int b) {
  return static_cast<ColorOle>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
inline constexpr int RojoDe(uint32_t c) { return static_cast<int>(c & 255); }
inline constexpr int VerdeDe(uint32_t c) { return static_cast<int>((c >> 8) & 255); }
inline constexpr int AzulDe(uint32_t c) { return static_cast<int>((c >> 16) & 255); }

// System colour indices read by the controls.
enum ColorSistemaIndice : int {
  ColorVentana = 5,
  ColorTextoVentana = 8,
  ColorResaltado = 13,
  ColorTextoResaltado = 14,
  ColorCaraBoton = 15,
  ColorSombraBoton = 16,
  ColorTextoGris = 17,
  ColorTextoBoton = 18,
  ColorLuzBoton = 20,
  ColorSombraOscura3D = 21,
  ColorLuz3D = 22,
  ColorTextoInfo = 23,
  ColorFondoInfo = 24,
};

inline constexpr ColorOle ColorSistemaOle(int indice) { return 0x80000000u | static_cast<uint32_t>(indice); }

// RGB value of a system colour by index, from the fixed scheme of ColorQt.h.
uint32_t ColorSistema(int indice);

// RGB value of an OLE colour; 0 (black) when it cannot be translated.
inline uint32_t TranslateColor(ColorOle color) { return RgbDeColor(color); }
uint32_t RgbDeQt(const QColor& c);

// Adds `Amount` to each channel (blue in proportion to itself when `Proportional`),
// clamped toward the direction of the amount.
uint32_t ShadeColor(uint32_t Color, int32_t Amount, bool Proportional);
// Moves each channel toward white by `Amount` (0 to 255).
uint32_t LightenColor(uint32_t Color, int32_t Amount);

// Per-control table of system colours: 0 button face shaded by 30 (proportional
// blue), 1 button face, 3 button shadow, 5 3-D dark shadow, 6 button highlight,
// 7 button text.
using SysColorsT = std::array<uint32_t, 8>;
void GetSystemColors(SysColorsT& SysColors);

// One-pixel solid line from (x1, y1) to (x2, y2), the end point left out.
void DrawLine(QPainter& p, int x1, int y1, int x2, int y2, uint32_t rgb);

// Ring k (from 1) of a bevel on a w x h area: top and left in `a`, bottom and right
// in `z`; the top-left corner pixel ends in `a`, the other corners in `z`.
void Draw3DRing(QPainter& p, int w, int h, int k, uint32_t a, uint32_t z);

// DrawText-style flags.
enum BanderasTexto : uint32_t {
  DT_LEFT = 0x0,
  DT_CENTER = 0x1,
  DT_RIGHT = 0x2,
  DT_VCENTER = 0x4,
  DT_BOTTOM = 0x8,
  DT_WORDBREAK = 0x10,
  DT_SINGLELINE = 0x20,
  DT_CALCRECT = 0x400,
};

// Draws `texto` in `rect` as the platform's DrawText would, with the flags above:
// an ampersand underlines the next character ("&&" draws one), the text is clipped to
// the rectangle; without DT_SINGLELINE line breaks start new lines. With DT_CALCRECT
// nothing is drawn and the rectangle's bottom (and right for a single line) is set
// to the measured extent.
void DrawTextVyr(QPainter& p, const QString& texto, QRect& rect, uint32_t banderas);
// Size of a caption as DrawTextVyr lays it out unwrapped: its widest line by its lines ('&'
// marks a mnemonic and takes no room).
QSize MedidaTexto(const QFont& fuente, const QString& texto);
// Standard heights at a font: a one-line value box (a line of text, the inner edit's margins
// and the border) and a text button (a line of text and its padding).
int AltoCajaLinea(const QFont& fuente);
int AltoBotonTexto(const QFont& fuente);
// A one-line value box `caracteres` average characters wide, at the standard box height.
QSize MedidaCajaLinea(const QFont& fuente, int caracteres);

// The palette of an inner edit of a box: the fixed system scheme with the box's BackColor and
// ForeColor (OLE colours) as its base and text; disabled text in grey text.
void ColorearEditor(QWidget* editor, ColorOle backColor, ColorOle foreColor);

// Height in pixels of `texto` wrapped to `ancho` pixels with the painter's font.
int AltoTextoEnvuelto(const QFont& fuente, const QString& texto, int ancho);

// GDI-style box [l, t, r, b) (right and bottom exclusive) outlined with an inside-frame pen
// `ancho` pixels wide (0 counts as 1) in `borde`, with corner ellipses `elipse` pixels wide
// and high (0: square corners); `relleno` fills the inside when given.
void RectanguloGdi(QPainter& p, int l, int t, int r, int b, int ancho, uint32_t borde, int elipse = 0,
                   const uint32_t* relleno = nullptr);
// Closed polygon outlined one pixel (or `ancho`) in `borde` and filled with `relleno`.
void PoligonoGdi(QPainter& p, const QPolygon& puntos, int ancho, uint32_t borde, uint32_t relleno);
// Frames of the edit boxes (number and text boxes).
// The built-in colour of the own Windows frame per scheme: 0 blue, 1 silver, 2 olive; black otherwise.
uint32_t ColorMarcoTema(int tema);
// An inside-frame rectangle `ancho` pixels wide (at least 1) along the edges of a W x H surface.
void MarcoInterior(QPainter& p, int W, int H, int ancho, uint32_t color);
// The 3-D border of a W x H surface in one of the styles 1 lowered, 2 raised, 3 flat standard,
// 4 flat light, 5 flat shadow, 6 GB raised (0 and others: nothing), in the system's button
// colours or, with `colorPropio`, in shades of `base` (RGB).
void Marco3D(QPainter& p, int W, int H, int estilo, bool colorPropio, uint32_t base);

// Filled box with both corners included, as the surface's own box drawing.
void CajaLlena(QPainter& p, int x1, int y1, int x2, int y2, uint32_t rgb);
// The dotted focus frame of `rect` (corners included): every other pixel of its edge, on the
// surface's checkerboard, as the platform's focus rectangle.
void RectanguloFoco(QPainter& p, const QRect& rect, uint32_t rgb);

// A text pass: the caption drawn moved by (dx, dy) in a colour.
struct PasadaTexto {
  int dx = 0, dy = 0;
  uint32_t color = 0;
};
// Draws the passes in order and then the text itself in `frente` at its own place.
void TextoEnPasadas(QPainter& p, const QString& texto, const QRect& rect, uint32_t banderas,
                    const std::vector<PasadaTexto>& pasadas, uint32_t frente);
// Passes of a 3-D caption style (0 none, 1 lowered, 2 raised, 3 lowered shading, 4 raised shading,
// 5 shadow) at offset `d`: `segunda` is the colour of the second pass of the shading styles.
// `valido` is false for a style outside 0 to 5 (no text at all).
std::vector<PasadaTexto> PasadasRelieve(int estilo, int d, uint32_t luz, uint32_t sombra, uint32_t segunda,
                                        int desplazamientoSombra, bool& valido);

// Pictures: a strip of `cuadros` frames of equal width side by side. A count below 1 counts as 1,
// so no stored value divides by zero.
int AnchoCuadro(int anchoTira, int cuadros);
QImage CuadroDeTira(const QImage& tira, int indice, int cuadros);
// Copies `imagen` to `destino` leaving out the pixels of the key colour (none when `clave` is
// negative); pixels with alpha are blended over what lies beneath.
void DibujarConClave(QPainter& p, const QPoint& destino, const QImage& imagen, int64_t clave);
// One animation tick on a drawing surface: puts `fondo` (the saved surface under the picture; none
// when null) back at `destino`, alpha included, then draws frame `indice` of the strip there keyed by
// `clave`. Returns the frame drawn; null, with nothing drawn, when the strip has no such frame.
QImage PintarCuadroAnimado(QImage& superficie, const QPoint& destino, const QImage& fondo, const QImage& tira,
                           int indice, int cuadros, int64_t clave);
// A copy of `imagen` whose pixels of the key colour are transparent (the copy itself when
// `clave` is negative), for pictures and textures drawn with a mask colour.
QImage ConClaveTransparente(const QImage& imagen, int64_t clave);
// The disabled look of a picture: over a copy of `fondo`, every pixel of `imagen` that is not
// transparent, not of the key colour `clave` (none when negative), not black when
// `negroTransparente`, and whose red + green + blue is at most 384 takes `color`. Works only
// inside both images (the smaller extent of the two), whatever their sizes.
QImage SiluetaDeshabilitada(const QImage& fondo, const QImage& imagen, uint32_t color, bool negroTransparente = true,
                            int64_t clave = -1);
// Fills `destino` with `imagen` tiled from its top-left corner, or stretched to it.
void Mosaico(QPainter& p, const QRect& destino, const QImage& imagen, bool estirar);
// Two-colour step of a gradient: colour at step k of D from P to Q (red and green steps in double,
// blue in single precision, each channel rounded half to even). D of 0 gives P.
uint32_t ColorPasoGradiente(uint32_t P, uint32_t Q, double D, int k);

}  // namespace cimbra
