#pragma once
// The one painter of the controls' scroll bars: the arrow buttons, the track and the thumb of the
// multi-line text box, of the combo's list and of the two scroll-bar controls, each piece painted
// on its own surface (origin at its top-left corner) in one of three looks:
//   - Windows: copied from the bar pictures (data/barras, blue, silver or olive) in nine-slice,
//     band and column copies that keep the edges at their size and stretch the inside;
//   - custom: shaded rows and columns of one colour, framed on every side, a chevron and a grip;
//   - flat: a pale shading, a filled face, an inner frame and outer lines on the open sides.
// The three owners draw the same recipes with small differences of their own (which outer lines,
// which track edges, the thumb's start colour); `DuenoBarra` names the owner. Pieces are painted
// upright; a horizontal bar shows each piece turned on its diagonal, its own recipes (its pictures
// lie on their side, its faces start a row earlier) painted so that the turned piece is right.
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace cimbra {

// The text box's bar, the combo list's, the vertical and the horizontal scroll-bar controls.
enum class DuenoBarra { Texto, Lista, Control, Horizontal };

struct EstiloBarra {
  DuenoBarra dueno = DuenoBarra::Texto;
  int aspecto = 0;            // 0 Windows (pictures), 1 custom, 2 flat
  int tema = 0;               // Windows look: 0 blue, 1 silver, 2 olive
  int getTheme = 1;           // Windows look of a vertical bar: 1 the pictures; any other setting draws nothing
  uint32_t cara = 0;          // custom or flat colour (RGB)
  uint32_t flecha = 0;        // its arrow (and flat grip) colour (RGB)
  uint32_t sombra = 0x808080; // the system's button shadow, for the disabled arrows
  uint32_t luz = 0xFFFFFF;    // the system's button highlight, for the controls' disabled faces
  int anchoBarra = 17;        // the bar's width: a thumb this long gets its grip
  // The scroll-bar controls' disabled arrows: inner lines only in the custom look, no chevron in
  // the gradient look.
  bool biselInhabilitado = true, chevronInhabilitado = true;
};

// Piece states.
enum EstadoPiezaBarra { PiezaNormal = 0, PiezaLuz = 1, PiezaPulsada = 2, PiezaInhabilitada = 3 };

// What the track shows.
struct PistaBarra {
  bool deshabilitada = false;  // the bar has nothing to scroll
  bool primeraLinea = true;    // the text shows its first line (the custom track's left edge)
  int pulsada = 0;             // 0 none, 1 the part above the thumb held, 2 the part below
  int arriba = 0, abajo = 0;   // the thumb's top and bottom end in track pixels
};

// The colour a piece is cleared to before painting: what no step covers shows it.
uint32_t FondoPiezaBarra(DuenoBarra dueno, bool pulgar);

// The scroll-bar controls' disabled track face (before it is washed grey), and the side lines
// drawn over it afterwards.
QImage PistaInhabilitadaControl(const EstiloBarra& e, int W, int H);
void LadosPistaInhabilitada(QImage& pista, const EstiloBarra& e);
// The two long outer lines of an upright track (its first and last columns) in one colour.
void LadosPistaBarra(QImage& pista, uint32_t color);

// A bar picture by name, without regard to case ("Up_Normal_Blue"); null when there is none.
// "Vivo" is the list's word for the lit state. Loaded once and kept.
QImage ImagenBarra(const QString& nombre);
// A spin-button picture by name, without regard to case ("Up_Hot_Blue", "ArrowUPOlive"): the
// numeric and date boxes' own set, 17 x 20 faces and 7 x 4 arrows.
QImage ImagenGiro(const QString& nombre);

// A GDI-style copy of the rectangle `s` of `fuente` onto the rectangle `d` of `destino`, stretched
// by nearest pixel when the sizes differ; only pixels inside both images arrive, and `clave`
// leaves out magenta.
void CopiarImagen(QImage& destino, const QRect& d, const QImage& fuente, const QRect& s, bool clave = false);
// Several such copies of one picture in order, later ones over earlier ones (the nine pieces of a
// button face).
struct TrozoImagen {
  QRect destino, fuente;
};
void CopiarTrozos(QImage& destino, const QImage& fuente, std::initializer_list<TrozoImagen> trozos);

// One piece, W x H pixels, upright.
QImage PintarBotonBarra(const EstiloBarra& e, bool arriba, int estado, int W, int H);
QImage PintarPistaBarra(const EstiloBarra& e, const PistaBarra& pista, int W, int H);
QImage PintarPulgarBarra(const EstiloBarra& e, int estado, int W, int H);

// The image turned on its diagonal: (x, y) goes to (y, x).
QImage Traspuesta(const QImage& imagen);

}  // namespace cimbra
