#pragma once
// The scroll-bar engine of the horizontal and vertical scroll-bar controls: a whole-number value
// between `Min` and `Max`, stepped by the arrows (`SmallChange`), paged by the track
// (`LargeChange`), dragged by the thumb and moved by the keys, laid out along the control's
// orientation. Every change passes `BeforeChange` (which the host may cancel) and then raises
// `Change`. The two controls differ in their property tables and in what an assignment outside
// Min..Max does (the horizontal bar takes it into the range, the vertical one refuses it).
#include <cstdint>
#include <QCursor>
#include <memory>

#include "controls/base/AnimacionVyr.h"
#include "controls/base/ControlVyr.h"
#include "controls/base/RepeticionVyr.h"

namespace cimbra {

class BarraDesplazamientoVyr : public ControlVyr {
  Q_OBJECT

 public:
  enum TypeAppearance { Windows = 0, Custom = 1, Flat = 2, Gradient = 3, PictureImage = 4 };
  enum TypeGradAppearance { GradNormal = 0, GradCustom = 1 };
  enum TypeLargeChange { LargeDefault = 0, LargeCustom = 1 };
  enum TypeWinGetTheme { AutomaticGetTheme = 0, ManualGetTheme = 1 };
  // The parts under a point: the arrow toward Min (left or up), the one toward Max, the track, the thumb.
  enum class Parte { Ninguna, Menor, Mayor, Pista, Barra };
  // The auto-repeat under way: 0 a line toward Min, 1 toward Max, 2 a page toward Min, 3 toward Max.
  enum Accion { LineaMenor = 0, LineaMayor = 1, PaginaMenor = 2, PaginaMayor = 3 };

  // Arrow boxes and a fixed thumb: the system's scroll-bar thickness (17) plus 4.
  static constexpr int kArrowSize = 21;
  // Auto-repeat: the first pause, the pause after any release or key, the pace.
  static constexpr int kPrimeraPausa = 500, kPausaTrasSoltar = 400, kRitmo = 40;

  // Reading pulls a value above Max down to it (stored, without events).
  int Value();
  int Max() const { return ValorEntero(QStringLiteral("Max")); }
  // Lowering Max under Min lowers Min first; under Value moves the value with its events.
  void SetMax(int NewMax);
  int Min() const { return ValorEntero(QStringLiteral("Min")); }
  // Raising Min over Max raises Max silently; over Value moves the value silently.
  void SetMin(int NewMin);
  int LargeChange() const { return ValorEntero(QStringLiteral("LargeChange")); }
  void SetLargeChange(int n) { FijarPropiedad(QStringLiteral("LargeChange"), n); }
  int SmallChange() const { return ValorEntero(QStringLiteral("SmallChange")); }
  void SetSmallChange(int n) { FijarPropiedad(QStringLiteral("SmallChange"), n); }
  bool Enabled() const { return ValorLogico(QStringLiteral("Enabled")); }
  void SetEnabled(bool valor) { FijarPropiedad(QStringLiteral("Enabled"), valor); }
  int Appearance() const { return ValorEntero(QStringLiteral("Appearance")); }
  Qt::Orientation Orientacion() const { return orientacion_; }

  // Geometry of the laid-out parts, in pixels of the control.
  QRect RectMenor() const { return Tramo(0, largoMenor_); }
  QRect RectMayor() const { return Tramo(Largo() - largoMayor_, largoMayor_); }
  QRect RectPista() const { return Tramo(inicioPista_, largoPista_); }
  QRect RectBarra() const;
  bool BarraVisible() const { return barraVisible_; }
  Parte ParteEn(QPoint p) const;
  // The repeat of a held arrow or track (its interval is the pause or pace now in force).
  const RepeticionVyr& Repeticion() const { return repeticion_; }
  bool Arrastrando() const { return draggingBarra_; }
  // The thumb as the focus blink shows it now (lit or normal), and whether the blink runs.
  bool PulgarEncendido() const { return encendido_; }
  bool Parpadea() const { return parpadeo_->Activo(); }
  bool CambioForzado() const { return forceChange_; }

  // The colour the track shows on its middle row at the place that stands for `hValue` (Min at
  // the track's start, Max at its end); all bits set outside the track or with no range.
  uint32_t GradientColor(int hValue) const;

  // The value box shown beside the thumb while it is dragged (BoxShow): sized for the widest
  // number of the range, then drawn with the value; DrawTextValue only redraws the number.
  void DrawBoxText();
  void DrawTextValue(int nValue);
  // The box, a floating window of its own made at its first use (hidden but while a drag shows it).
  const QWidget* CajaValor() const { return caja_.get(); }

  bool ReadProperties(const BolsaPropiedades& bolsa) override;
  // The layout and repaint pass.
  void Redisponer() override;
  // The control lost the mouse without a release (hidden, disabled, its window deactivated): a
  // held repeat stops and a drag or track press ends with no change pending.
  void PerderRaton();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void Change();
  void Scroll();
  void ScrollDown();
  void ScrollUp();
  void BeforeChange(int16_t& CancelScroll);
  void Validate(bool& Cancel);

 protected:
  // What differs between the two controls.
  struct Rasgos {
    const char* claveGrosorBarra;   // "BarWidth" / "BarHeight": 0 proportional thumb
    const char* claveGrosorFijo;    // "HeightOption" / "WidthOption": 1 the system thickness
    const char* tituloPaso;         // title of the message for a step below 1
    int64_t maxPulgarFijo;          // a new bar's Max from which its thumb stays fixed
    int centinelaArrastre;          // the drag's "no previous move" value
    bool pulsarDetieneParpadeo;     // a press on the thumb stops the focus blink (else the hover has paused it)
    bool flechaDetieneParpadeo;     // a press on an arrow stops it at once (else only when the repeat starts)
  };
  BarraDesplazamientoVyr(Qt::Orientation orientacion, const Rasgos& rasgos, QWidget* padre);

  // The value assignment; `NewValue` already admitted by the control.
  void AsignarValor(int NewValue);
  // Whether an assignment of `v` goes on, and with which value.
  virtual bool Admitir(int& v) = 0;
  // Declares the properties every scroll bar has, in the table's own places (see the controls).
  void DeclararPasos();
  void ValidarPaso(const QString& nombre, const QVariant& v, bool repinta);
  // A property whose assignment stores it, tells it and lays the bar out again.
  void DeclararRepintando(const QString& nombre, ClaseValor clase, const QVariant& defecto);
  // A property whose assignment only stores and tells it.
  void DeclararAvisando(const QString& nombre, ClaseValor clase, const QVariant& defecto);

  void Pintar(QPainter& p) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  bool Vertical() const { return orientacion_ == Qt::Vertical; }
  int Largo() const { return Vertical() ? height() : width(); }
  int Grosor() const { return Vertical() ? width() : height(); }
  double A(const QPointF& p) const { return Vertical() ? p.y() : p.x(); }
  QRect Tramo(int desde, int largo) const {
    return Vertical() ? QRect(0, desde, width(), largo) : QRect(desde, 0, largo, height());
  }
  void CalcularDimensiones();
  void ColocarBarra();
  int HaciaMin(int d) const;
  int HaciaMax(int d) const;
  void PresionarFlecha(Parte flecha);
  void SoltarFlecha(Parte luz);
  void PresionarPista(double a);
  void SoltarPista(double a);
  void Repetir();
  void Detener();
  // The gradient look's fill or the picture look's picture over the track (in the control's
  // orientation); the other looks leave it.
  void CubrirPista(QImage& pista);
  // The focus blink of the thumb: first toggle 3 ms after a (re)start, then every 600 ms; paused
  // while the pointer lights the thumb.
  void ColocarCaja();
  // The pointer over a part: the arrows and the thumb show MousePointer, the track its own cursor.
  void ColocarCursor(Parte parte);
  void IniciarParpadeo();
  void DetenerParpadeo();
  void Iluminar(Parte parte);
  void TicParpadeo();

  Qt::Orientation orientacion_;
  Rasgos rasgos_;
  RepeticionVyr repeticion_;
  int largoMenor_ = 0, largoMayor_ = 0, inicioPista_ = 0, largoPista_ = 0;
  int barraMin_ = 0, barraMargen_ = 0;
  double barraInicio_ = 0, barraLargo_ = 0;
  bool barraVisible_ = true;
  bool inLayout_ = false;
  bool draggingBarra_ = false, pressingFondo_ = false, forceChange_ = false;
  int16_t cancelScrollFlag_ = 0;
  int lastMoveValue_ = -10000, lastScrollValue_ = 0;
  double dragOffset_ = 0, punteroPista_ = 0;
  // The pointer at the last press on the thumb and the value box's place then: in the track the
  // box follows the pointer's motion from there, even when the thumb cannot move.
  double anclaCaja_ = 0;
  QPoint cajaAnclada_;
  QCursor punteroPartes_;  // the arrows' and the thumb's pointer, as of the last layout
  // A press of any button on the thumb, until every button is up again.
  bool pulgarTocado_ = false;
  // This track press has paged; the track shows as its last paint left it (no repaint at release).
  bool pistaPaginada_ = false, pistaRetenida_ = false;
  int repeatKind_ = 0;
  Parte presionada_ = Parte::Ninguna;
  Parte iluminada_ = Parte::Ninguna;
  // The hovered part shown normal after a key release, until the pointer leaves it.
  Parte apagada_ = Parte::Ninguna;
  QPoint ultimoPuntero_;
  std::unique_ptr<RelojVyr> parpadeo_;
  std::unique_ptr<QWidget> caja_;
  QImage pista_;  // the track as last painted, in the control's orientation
  int faseParpadeo_ = 0;
  bool encendido_ = false;
};

class DialogoPropiedades;
// The scroll bar's "General" property page (range, steps, value, look); the vertical bar edits
// BarHeight where the horizontal one edits BarWidth.
DialogoPropiedades* PaginasBarraDesplazamiento(BarraDesplazamientoVyr* barra, QWidget* padre = nullptr);

}  // namespace cimbra
