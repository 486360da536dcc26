#pragma once
// The arithmetic of the controls' vertical scroll bar, without any window: where the arrow
// buttons, the track and the thumb lie for a text of n lines of which v fit, where the thumb
// goes for a first visible line, which line a dragged thumb stands for, and when a held track
// has brought the thumb to the pointer. Positions are in the pixels of the box that holds the
// bar: the up button's top is 1, the track starts at F = w + 1, the down button at D = H - w - 1.
#include <cstdint>

namespace cimbra {

class GeometriaBarra {
 public:
  // The box's inner height H and the width w of every piece (the arrow height plus 1).
  void Medidas(int alto, int ancho);
  float F() const { return F_; }
  float T() const { return T_; }
  float D() const { return D_; }
  int Ancho() const { return w_; }
  int Alto() const { return H_; }

  // The bar in line with the text: `primera` first visible line, `lineas` line count,
  // `visibles` lines that fit. In user mode a text that fits whole disables the bar.
  void Actualizar(int primera, int lineas, int visibles, bool modoUsuario = true);
  // The thumb moved to the first visible line (line count as last updated).
  void Posicionar(int primera);
  bool Deshabilitada() const { return deshabilitada_; }
  // The thumb is shown when the track is at least 8 pixels long and the bar is enabled.
  bool PulgarVisible() const { return !deshabilitada_ && H_ - 2 * w_ >= 10; }
  float Arriba() const { return t_; }   // thumb top
  float Largo() const { return L_; }    // thumb length
  int Lineas() const { return n_; }
  int PrimeraVisible() const { return primeraVisible_; }

  // Visible lines of a formatting rectangle `alto` high with characters `alturaCaracter` high,
  // halves to even.
  static int LineasVisibles(double alto, double alturaCaracter);

  // Dragging: the press records the grab point `y` (in the thumb's pixels); each move with the
  // button held returns the lines to scroll (negative upwards) for the text's first visible line.
  void Agarrar(float y) { agarreY_ = y; }
  int Arrastrar(float y, int primera);
  // The release puts a thumb that went past D back flush with the down button.
  void SoltarPulgar();

  // Holding the track: which way a press at `y` (track pixels) scrolls: +1 below the thumb,
  // -1 above it, 0 level with it.
  int SentidoPista(float y) const;
  // Whether the thumb has reached the pointer at `punteroY` (track pixels, rounded) going `sentido`.
  bool PistaAlcanzada(int sentido, int punteroY) const;

  // ----- The combo list's bar -----
  // It scrolls a position between two bounds (the item in the list's first row) rather than
  // lines: the pieces stand `margen` pixels inside the box (1 in the Windows look, 0 in the
  // drawn ones), the thumb is a whole share of the track, at least 20 pixels, and its place
  // follows the position linearly from the up button to the down button.
  void MedidasLista(int alto, int ancho, int margen);
  int Margen() const { return margen_; }
  bool EsLista() const { return lista_; }
  // The range and position when the list opens: the thumb sized and placed.
  void ActualizarLista(int valor, int minimo, int maximo);
  // The thumb placed for a position (beyond the bounds it stands beyond the buttons).
  void PosicionarLista(int valor);
  int Minimo() const { return min_; }
  int Maximo() const { return max_; }
  // Dragging, with the grab point taken by Agarrar: the thumb follows the pointer at `y` (thumb
  // pixels), held between the buttons, and the result is the position its place stands for.
  int ArrastrarLista(float y);

 private:
  int H_ = 0, w_ = 0;
  float F_ = 0, T_ = 0, D_ = 0;
  float t_ = 0, L_ = 8;
  int n_ = 1;
  int primeraVisible_ = 0;
  bool deshabilitada_ = false;
  float agarreY_ = 0;
  bool lista_ = false;
  int margen_ = 1;
  int min_ = 0, max_ = 0;
};

}  // namespace cimbra
