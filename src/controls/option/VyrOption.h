#pragma once
// Option button: a round mark in one of five looks (themed, classic 3-D, Office, IE, custom
// gradient), a caption with relief or outline effects, an optional (animated) picture, and the
// group rule: choosing one clears the other options of the same container.
#include <QPixmap>
#include <functional>
#include <optional>

#include "controls/base/AcercaVyr.h"
#include "controls/base/AnimacionVyr.h"
#include "controls/base/ControlVyr.h"
#include "controls/base/VyrGradiente.h"

namespace cimbra {

// A rectangle as the painters work it: right and bottom edges exclusive.
struct RectGdi {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Ancho() const { return right - left; }
  QRect Qt() const { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }
  bool operator==(const RectGdi&) const = default;
};

// The three caption painters: plain, 3-D relief (the classic look) and outlined effect. Each lays
// out its caption and its focus rectangle with a few offsets of its own.
enum class PintorCaption { Plano, Relieve, Efecto };

// What a caption's place depends on: the client size, the mark width, the border inset, the
// picture's frame width and the room it takes (`P`), the caption's measured size, the two
// alignments, the wrapped style and whether the plain border is on.
struct MedidasCaption {
  int W = 0, H = 0, MW = 0, I = 0, PW = 0, P = 0;
  double TW = 0, TH = 0;
  int alignment = 0, pictureAlignment = 0;
  bool envuelta = false, borde = false;
};

struct LugarCaption {
  RectGdi texto, foco;
  uint32_t banderas = 0;  // DT_ flags the caption is drawn with
};

// The caption's text and focus rectangles. A wrapped caption is measured in a first rectangle
// (`altoEnvuelto` gives the height its lines take there); empty when the alignments are not ones
// the painters know.
std::optional<LugarCaption> UbicarCaption(const MedidasCaption& m, PintorCaption pintor,
                                          const std::function<int(const QRect&, uint32_t)>& altoEnvuelto);

class VyrOption : public ControlVyr, public MiembrosFuenteVyr {
  Q_OBJECT

 public:
  enum TypeAppearance {
    WindowsThemeOption = 0, Standard3DOption = 1, OfficeThemeOption = 2, IEWindowsOption = 3, CustomOption = 4
  };
  enum TypePictureAlignment {
    LeftCaptionPicture = 0, RightCaptionPicture = 1, LeftJustifyPicture = 2, RightJustifyPicture = 3
  };

  explicit VyrOption(QWidget* padre = nullptr);

  void InitProperties() override;
  bool ReadProperties(const BolsaPropiedades& bolsa) override;

  bool Value() const { return ValorLogico(QStringLiteral("Value")); }
  // Writing true chooses this option, clears the others of the same container and raises Click.
  void SetValue(bool valor);
  QString Caption() const { return ValorTexto(QStringLiteral("Caption")); }
  void SetCaption(const QString& texto) { FijarPlano(QStringLiteral("Caption"), texto); }
  int Appearance() const { return ValorEntero(QStringLiteral("Appearance")); }
  bool SetPictureAnimDelay(int valor);
  void SetPictureAnimEnabled(bool valor);
  // The parent form was resized: the first time starts the animation.
  void ParentResize();

  // One-pixel frames of the client rectangle: in BorderColor, in BackColor (erasing it), and three
  // nested ones in RectangleColorFocus from one pixel in. They draw over what is shown until the next
  // repaint.
  void DrawBorder();
  void DrawBorder1();
  void DrawBorder2();
  // The full repaint.
  void DrawImage() { DrawControl(true); }
  // A copy of a rectangle of a window as it shows on screen; the platform has no window handles, so the
  // window is given as a widget, and `Client` has no frame to leave out (a widget is its client area).
  static QPixmap CaptureWindow(QWidget* hWndSrc, bool Client, int LeftSrc, int TopSrc, int WidthSrc, int HeightSrc);

  // State of the last paint.
  bool MouseOver() const { return MouseInside(); }
  bool Pressed() const { return Pressed_; }
  QPoint PicturePos() const { return QPoint(PictureLeft, PictureTop); }
  QRect MarkRect() const { return marca_; }
  QRect TextRect() const { return texto_; }
  // The dotted focus rectangle of the last paint (empty when none was drawn).
  QRect FocusRect() const { return foco_; }
  int AnimFrame() const { return animacion_.Cuadro(); }
  bool AnimacionActiva() const { return animacion_.Activa(); }

  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The library's About box, modal.
  void Acerca() { MostrarAcerca(TituloAcerca()); }
  static QString TituloAcerca() { return QStringLiteral("About VyrOptionButton"); }

 protected:
  // A value that does not fit its property is refused with the library's message.
  QString TituloError() const override { return QStringLiteral("Tarvo OptionButton Error"); }
  void Pintar(QPainter& p) override;
  QColor ColorLimpiar() const override;
  void AlGuardar(const QString& nombre) override;
  void CambioHover(bool dentro) override;
  void CambioFoco(bool conFoco) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // Shown with the focus on an option of its group: the focus goes to the group's chosen option.
  void showEvent(QShowEvent* e) override;

 private:
  void DeclararTabla();
  // Selects this button without the put's own Click (the user's selection raises its own).
  void Seleccionar();
  void ClearGroup();
  void FocusSelectedOption();
  void SetGroupTabStops(bool soloElegidos);
  QPixmap PictureActual() const;
  // The PNG flag of the picture PictureActual gives.
  QString MarcaPNGActual() const;
  void GetPictureSize();
  bool Deshabilitado() const;
  int OrigenX(int pintor) const;
  void DrawWinOption(QPainter& p);
  void Draw3DOption(QPainter& p);
  void DrawOfficeOption(QPainter& p);
  void DrawIEOption(QPainter& p);
  void DrawCustomOption(QPainter& p);
  void Anillo(QPainter& p, int X0, int Y0, uint32_t color);
  void Relleno(QPainter& p, int X0, int Y0, uint32_t color);
  void Punto(QPainter& p, int X0, int Y0, uint32_t color);
  void DrawCaptionAll(QPainter& p);
  void DrawPicture(QPainter& p);
  void DrawAnimationFrame(int cuadro);
  // A frame of the client rectangle `dentro` pixels in, in an OLE colour.
  void Marco(QPainter& p, const QString& propiedadColor, int dentro = 0) const;

  SysColorsT SysColors{};
  VyrGradiente Gradient;
  AnimacionCuadros animacion_;
  bool Pressed_ = false;
  bool ParentResizeDone = false;
  bool BoldBySelection = false;  // the font is bold because of SelectedBold
  bool ClickRaised = false;      // the user's space or left release has selected since the last put of Value
  int BorderInset = 0, MarkWidth = 0, MarkHeight = 0, PictureWidth = 0, PictureHeight = 0;
  int PictureLeft = 0, PictureTop = 0;
  QImage AnimBackground;
  QRect marca_, texto_, foco_;
  QObject* formulario_ = nullptr;
};

// The option button's property pages: General, Picture, colours and images.
class DialogoPropiedades;
DialogoPropiedades* PaginasVyrOption(VyrOption* opcion, QWidget* padre = nullptr);

}  // namespace cimbra
