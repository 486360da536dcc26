#pragma once
// The controls' own vertical scroll bar: up and down arrow buttons, the track and the thumb,
// laid over the right edge of a scrolled text (the multi-line box) or list (the combo's list).
// It scrolls line by line through the functions its owner gives: pressing a button scrolls one
// line and repeats while held; holding the track scrolls toward the pointer and stops when the
// thumb gets there; dragging the thumb scrolls at every move. With everything in view the bar
// shows disabled. Drawn by the bar painter (PinturaBarra.h) in three looks: the Windows look from
// the blue, silver or olive pictures, the custom look and the flat one.
#include <QWidget>
#include <functional>

#include "controls/base/GeometriaBarra.h"
#include "controls/base/PinturaBarra.h"
#include "controls/base/RepeticionVyr.h"

namespace cimbra {

class BarraVyr : public QWidget {
  Q_OBJECT

 public:
  enum Pieza { Ninguna = 0, BotonArriba, BotonAbajo, Pista, Pulgar };
  enum Estado { Normal = 0, Luz = 1, Pulsado = 2, Inhabilitado = 3 };
  enum Aspecto { AspectoWindows = 0, AspectoRelieve = 1, AspectoPlano = 2 };

  explicit BarraVyr(QWidget* padre = nullptr);

  // The scrolled content.
  std::function<int()> primeraVisible;
  std::function<int()> lineas;
  std::function<int()> lineasVisibles;
  std::function<void(int)> desplazar;  // lines, negative upwards
  // Called where a click should give the focus back to the content.
  std::function<void()> devolverFoco;
  // The combo list's bar: the dragged thumb sets the position itself, and every drag move is
  // announced, also one that changes nothing.
  std::function<void(int)> fijarPosicion;
  std::function<void()> alArrastrar;

  // Lays the bar over the right edge of a box `ancho` x `alto` with pieces `w` wide.
  void Colocar(int ancho, int alto, int w);
  // The combo list's bar, for the look already set: the pieces one pixel inside the list's frame
  // in the Windows look, against the list's edges in the drawn looks. Its range is the
  // content's lines less the visible ones, its position the first visible line.
  void ColocarLista(int ancho, int alto, int w);
  // Brings the bar in line with the content and repaints it.
  void Actualizar(bool modoUsuario = true);
  // After the content scrolled by other means (keys): the thumb follows.
  void SeguirContenido();
  // Look: 0 Windows (scheme 0 blue, 1 silver, 2 olive), 1 raised, 2 flat; the raised and flat
  // looks paint their pieces in `cara` with arrows in `flecha` (RGB values).
  void FijarAspecto(int aspecto, int esquema, uint32_t cara, uint32_t flecha);
  // The Windows look's theme setting (WinGetTheme): only 1 paints the pictures.
  void FijarGetTheme(int getTheme) {
    getTheme_ = getTheme;
    update();
  }
  // Whose recipes the pieces follow: the text box's (the default) or the combo list's.
  void FijarDueno(DuenoBarra dueno);
  // The painter's style for the look now set.
  EstiloBarra Estilo() const;

  const GeometriaBarra& Geometria() const { return g_; }
  Estado EstadoDe(Pieza pieza) const;
  // The track's pressed part while it is held: +1 below the thumb, -1 above, 0 none.
  int PistaPulsada() const { return pistaPulsada_; }
  const RepeticionVyr& Repeticion() const { return repeticion_; }
  // Which piece lies under a point of the bar.
  Pieza PiezaEn(const QPoint& p) const;
  QRect Rectangulo(Pieza pieza) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void Desplazar(int lineas);
  void PasoRepetido();
  void SoltarPista();
  void PasoLista();
  bool PuedeMover(int sentido) const;
  void Pintar(QPainter& p) const;

  GeometriaBarra g_;
  RepeticionVyr repeticion_;
  DuenoBarra dueno_ = DuenoBarra::Texto;
  int aspecto_ = AspectoWindows;
  int esquema_ = 0;
  int getTheme_ = 1;
  uint32_t cara_ = 0xE9B8A0, flecha_ = 0x2C140A;
  Pieza luz_ = Ninguna;       // the piece lit by the pointer
  Pieza pulsada_ = Ninguna;   // the piece held with the left button
  bool pulsadaApagada_ = false;  // the held button shows normal: the pointer left it after lighting it
  int sentidoRepeticion_ = 0; // the held button's or track's direction
  int pistaPulsada_ = 0;
  int punteroPista_ = 0;      // the pointer's y in the track while the track is held
  QPoint puntero_;            // the pointer's last place while a piece is held
  bool repeticionCortada_ = false;  // the pointer left a held arrow: it repeats no more
};

}  // namespace cimbra
