#pragma once
// Base of every control of the library: the table of persisted properties with their
// defaults, reading and writing the property bag, the setter rules (store, notify,
// repaint), the persistent drawing surface, and mouse, hover, key and focus events.
//
// A control declares its properties once (name, key default, value of a newly placed
// control) and offers typed accessors over them. Names are matched without regard to
// case. Standard members of a hosted control come from QWidget: position, size,
// visibility, focus; the tip text is QWidget::toolTip() and the tip title the dynamic
// property "Tag" (see TagDe).
#include <optional>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/base/BolsaPropiedades.h"
#include "controls/base/PinturaVyr.h"

namespace cimbra {

// The standard `Tag` of a hosted control: kept as the widget's dynamic property "Tag".
QString TagDe(const QObject* control);
void FijarTag(QObject* control, const QString& tag);

// Key code of the platform's virtual keys for a Qt key (0 when it has none); shift
// state as 1 Shift, 2 Ctrl, 4 Alt; mouse buttons as 1 left, 2 right, 4 middle.
int16_t CodigoTeclaVB(int teclaQt);
int16_t EstadoShiftVB(Qt::KeyboardModifiers mods);
int16_t BotonesVB(Qt::MouseButtons botones);
// The Latin-1 code a key press types when it is one character a text box hears (printable,
// Tab, Enter or Esc); -1 otherwise.
int16_t CaracterTecladoVB(const QKeyEvent* e);
// The pointer shape of a `MousePointer` value (1 arrow, 3 I-beam, 11 hourglass, ...); `defecto`
// for 0, 4, 99 and unknown values.
Qt::CursorShape FormaPuntero(int codigo, Qt::CursorShape defecto);
// `MousePointer` 99: the pointer is the `MouseIcon` picture.
constexpr int kPunteroPropio = 99;

// A rejected property value is reported by the library's message (critical icon, OK
// button). Tests and hosts may replace how it is shown.
using AvisoPropiedadFn = std::function<void(const QString& titulo, const QString& texto)>;
void FijarAvisoPropiedad(AvisoPropiedadFn aviso);
// `motivo`, when given, follows the library's text after a carriage return ("Value > Max").
void AvisarPropiedadInvalida(const QString& titulo, const QString& motivo = QString());
// A library's plain message: OK button only, no icon, the application's title. It goes through the
// same hook as the refusals, but counts as none.
void AvisarControl(const QString& texto);
// How many refusal messages the controls have shown so far: a property page that sees the count
// move knows the control has said why, and adds nothing of its own.
int AvisosDeRechazo();
void ContarAvisoDeRechazo();

class AnimacionCuadros;

class ControlVyr : public QWidget {
  Q_OBJECT

 public:
  explicit ControlVyr(QWidget* padre = nullptr);
  ~ControlVyr() override;

  // Property table, by name.
  QStringList NombresPropiedades() const;
  bool TienePropiedad(const QString& nombre) const;
  QVariant Propiedad(const QString& nombre) const;
  QVariant DefectoPropiedad(const QString& nombre) const;
  // Sets a property through its setter (the same rules as the typed setter). False, with the
  // value left as it was, when the control has no such property, the value does not fit or the
  // property's own setter refused it.
  bool FijarPropiedad(const QString& nombre, const QVariant& valor);
  // Why the control refuses `valor` for `nombre` when its setter refuses it without a message of
  // its own (for the property pages); empty when it has nothing to add.
  virtual QString MotivoRechazo(const QString& nombre, const QVariant& valor) const;
  // True when the last refusal of `nombre` raised an error rather than showing a message: a property
  // page's apply ends there, and the properties after it keep their values.
  virtual bool RechazoDetiene(const QString& nombre) const {
    Q_UNUSED(nombre);
    return false;
  }

  // The text a property page's text field shows for `nombre`.
  virtual QString TextoEnPagina(const QString& nombre) const { return Valor(nombre).toString(); }

  // A newly placed control: every property takes its new-control value.
  virtual void InitProperties();
  // A saved control: each key is read with its key default and put straight into
  // the field (no setter, no repaint). Stops at a value that cannot be converted to
  // the field's type and returns false; the keys read before it keep their values.
  virtual bool ReadProperties(const BolsaPropiedades& bolsa);
  // Writes every persisted property against its key default.
  virtual void WriteProperties(BolsaPropiedades& bolsa) const;

  // The complete repaint into the persistent surface; `OptionCLS` clears it first.
  void DrawControl(bool OptionCLS);
  // The window repaints itself from the surface, without running the painters.
  void Refresh();
  const QImage& Superficie() const { return superficie_; }

  bool MouseInside() const { return mouseInside_; }

 signals:
  void PropertyChanged(const QString& nombre);
  void Click();
  void DblClick();
  void KeyDown(int16_t& KeyCode, int16_t& Shift);
  void KeyPress(int16_t& KeyAscii);
  void KeyUp(int16_t& KeyCode, int16_t& Shift);
  void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
  void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
  void MouseUp(int16_t Button, int16_t Shift, float X, float Y);
  void MouseEnter(int16_t Button, int16_t Shift, float X, float Y);
  void MouseExit(int16_t Button, int16_t Shift, float X, float Y);

 protected:
  enum class ClaseValor {
    Libre,     // stored as given
    Entero16,  // enumerations and 16-bit integers: a value outside -32768..32767 is refused
    Entero32,
    Logico,
    Color,     // OLE colour, 32 bits
    Texto,
    Fuente,
    Real,      // a finite double; a text that is no number is refused
    Simple,    // as Real, kept in single precision; a number beyond its range is refused
    Imagen,    // a picture, or none; any other value is refused
  };
  using Setter = std::function<void(const QVariant&)>;

  // Declares a persisted property. `nuevo` is the value of a newly placed control when
  // it differs from the key default. `setter` replaces the plain rule.
  void DeclararPropiedad(const QString& nombre, ClaseValor clase, const QVariant& defecto,
                         const QVariant& nuevo = QVariant(), Setter setter = Setter());
  // A property that is not written to the bag (read-only or kept elsewhere).
  void NoPersistir(const QString& nombre);
  // A property whose values only the control itself can tell (a date in its own text form):
  // `convertir` replaces the class's rule for reading, storing and assigning it.
  using Conversor = std::function<bool(const QVariant& entrada, QVariant& salida)>;
  void ConvertirCon(const QString& nombre, Conversor convertir);
  // A property read in its table place but written after all the others, in the order so marked.
  void EscribirAlFinal(const QString& nombre);
  // A property read in its table place but written right after `previa` (a property written in
  // its own place).
  void EscribirTras(const QString& nombre, const QString& previa);
  // A property whose load goes through its setter, so reading a bag notifies its change.
  void AvisarAlLeer(const QString& nombre);
  // A bag key that is no property of the table (a field the control keeps elsewhere): read in the
  // table's order, just before the properties declared after this call, with the same conversion
  // rule as theirs; `destino` takes the converted value. The control writes it itself.
  void LeerClaveEnSuLugar(const QString& nombre, ClaseValor clase, const QVariant& defecto,
                          std::function<void(const QVariant&)> destino);

  // The font members of the boxes that offer them (FontBold, FontSize, ...): a write changes one
  // attribute of "Font", notifies the member's own name and lays the control out again; a read
  // gives what the font actually took (a size in points, a face name).
  enum class AtributoFuente { Negrita, Cursiva, Subrayado, Tachado, Tamano, Nombre };
  QVariant LeerAtributoFuente(AtributoFuente atributo) const;
  void FijarAtributoFuente(AtributoFuente atributo, const QVariant& valor, const QString& miembro);

  QVariant Valor(const QString& nombre) const;
  bool ValorLogico(const QString& nombre) const { return Valor(nombre).toBool(); }
  int ValorEntero(const QString& nombre) const { return Valor(nombre).toInt(); }
  // The pointer that `MousePointer` names; 99 is the `MouseIcon` picture (hot spot at its centre),
  // or `defecto` while there is no picture.
  QCursor Puntero(Qt::CursorShape defecto) const;
  // The window's pointer after a change of MousePointer or MouseIcon: the default leaves it to
  // the container, as the children of a container control expect.
  void AplicarPunteroVentana();
  uint32_t ValorColor(const QString& nombre) const { return Valor(nombre).toUInt(); }
  QString ValorTexto(const QString& nombre) const { return Valor(nombre).toString(); }

  // Stores without notifying or painting (converted to the property's class).
  bool Guardar(const QString& nombre, const QVariant& valor);
  // A setter that stored what it was given and still fails makes the assignment fail.
  void RehusarAsignacion() { rehusada_ = true; }
  void Notificar(const QString& nombre) {
    ++notificaciones_;
    emit PropertyChanged(nombre);
  }
  // The plain setter rule: store, notify, repaint with OptionCLS true.
  bool FijarPlano(const QString& nombre, const QVariant& valor);
  // Plain rule without the repaint.
  bool FijarSinPintar(const QString& nombre, const QVariant& valor);

  // Title of the library's message for a value that does not fit its property; empty: the put
  // fails without a message (the caller sees false).
  virtual QString TituloError() const { return QString(); }
  // Draws over the persistent surface outside a repaint (a border method of the control), then shows it.
  void PintarEncima(const std::function<void(QPainter&)>& pintor);
  // The control's resize pass (re-measure, lay out, repaint), which a font member runs after it
  // stores; a control without a layout of its own only repaints.
  virtual void Redisponer() { DrawControl(true); }
  // Runs at the start of DrawControl, before the surface is sized: a control that sets its own
  // height does it here.
  virtual void AntesDePintar() {}
  // Painting of the control's look on its surface (called by DrawControl).
  virtual void Pintar(QPainter& p) { Q_UNUSED(p); }
  // A control whose whole look is one finished picture of its size puts it in `hecha` and returns
  // true: the surface then shares that picture instead of being made, cleared and painted afresh.
  virtual bool SuperficieHecha(QImage& hecha) { Q_UNUSED(hecha); return false; }
  // Colour the surface is cleared to; transparent controls return a transparent colour.
  virtual QColor ColorLimpiar() const;
  // Called after a property was stored (by a setter or by reading the bag), for the
  // controls that keep part of their state in the window (font, enabled state).
  virtual void AlGuardar(const QString& nombre) { Q_UNUSED(nombre); }
  // Hover and focus changes, for the looks that follow them.
  virtual void CambioHover(bool dentro) { Q_UNUSED(dentro); }
  virtual void CambioFoco(bool conFoco) { Q_UNUSED(conFoco); }
  // Whether a change of the window's enabled state or font repaints the look; the controls whose
  // enabled state and font only store and notify keep their last picture until the next redraw.
  virtual bool RepintaAlHabilitarOCambiarFuente() const { return true; }
  // A left click released inside the control; the default raises Click, after giving an inner edit
  // the focus (a click on the margin around it).
  virtual void AlClic();

  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;

  // Raises KeyDown and KeyPress; true when a handler cancelled the key (code set to 0). A key that
  // climbed from a control inside this one raises nothing here.
  bool ElevarTeclas(QKeyEvent* e);
  // Raises KeyUp for a key released over the control or over an inner edit.
  void ElevarTeclaSoltada(QKeyEvent* e);
  // The key now delivered was pressed on this control or one of its own parts, not on a control
  // placed inside it.
  bool TeclaPropia() const;
  // A frame or panel holds what the form places in it and has no parts that take the focus.
  virtual bool AlojaControles() const { return false; }
  // Passes the mouse of an inner edit on as the control's Click, DblClick, MouseDown, MouseMove and
  // MouseUp, the position relative to `interior` (the event may come from its viewport). The edit
  // keeps the event.
  void ElevarRatonInterior(QWidget* interior, QObject* origen, QEvent* evento);
  // Lets `interior` (and `vista`, its viewport when it has one) report its mouse to the control.
  void EscucharRatonInterior(QWidget* interior, QWidget* vista = nullptr);
  // A mouse event that the inner edit passed up to the control (already raised from the edit).
  bool DelInterior(const QMouseEvent* e) const;
  // Writes PictureAnimEnabled without repainting; off stops `animacion`, on with a picture repaints
  // and starts it at PictureAnimDelay over PictureFrames.
  void FijarAnimacionImagen(AnimacionCuadros& animacion, bool valor, bool hayImagen);

  bool presionadoDentro_ = false;
  // Each key is read on its own: a stored value that cannot be converted leaves that property at
  // its key default and the other keys are still read (ReadProperties then returns false).
  bool leerClavesPorSeparado_ = false;
  // With the keys read on their own, an unconvertible value leaves its property at the zero,
  // empty or none value of its type instead of the key default.
  bool ilegibleEnCero_ = false;
  // The move that brings the pointer in raises MouseEnter alone, not MouseMove as well.
  bool entradaSinMovimiento_ = false;
  // Hover that starts only with a move, no button held, over the control's own surface: entering
  // straight over an inner part (the edit, a spin button) starts none.
  bool hoverPorMovimiento_ = false;
  // Hover that starts only with a move, no button held, inside the control; that move raises
  // MouseEnter and then MouseMove, and moves with a button held raise MouseMove alone.
  bool hoverAlMoverSinBoton_ = false;
  // The pointer is over the control from now on: MouseEnter and the hover look.
  void EmpezarHover(Qt::MouseButtons botones, Qt::KeyboardModifiers teclas, const QPointF& pos);

 private:
  friend class MiembrosFuenteVyr;
  struct Entrada {
    QString nombre;
    ClaseValor clase = ClaseValor::Libre;
    QVariant defecto;
    QVariant nuevo;
    QVariant valor;
    Setter setter;
    bool persistida = true;
    int alFinal = 0;  // written last, as the alFinal-th of those (0: in its table place)
    QString escritaTras;  // written right after this property instead of in its table place
    bool avisaAlLeer = false;
    Conversor conversor;
  };
  static bool Convertir(const Entrada& e, const QVariant& entrada, QVariant& salida) {
    return e.conversor ? e.conversor(entrada, salida) : Convertir(e.clase, entrada, salida);
  }
  const Entrada* Buscar(const QString& nombre) const;
  Entrada* Buscar(const QString& nombre);
  static bool Convertir(ClaseValor clase, const QVariant& entrada, QVariant& salida);
  static QVariant ValorCero(const Entrada& e);
  // "Font" and "Enabled" live in the window too.
  void AplicarVentana(const Entrada& e);

  std::vector<Entrada> tabla_;
  struct ClaveAparte {
    QString nombre;
    ClaseValor clase = ClaseValor::Libre;
    QVariant defecto;
    std::function<void(const QVariant&)> destino;
    size_t antesDe = 0;  // read before tabla_[antesDe] (after the whole table when it is its size)
  };
  std::vector<ClaveAparte> clavesAparte_;
  // Counts PropertyChanged: a setter that stored nothing and notified nothing refused its value.
  int notificaciones_ = 0;
  bool rehusada_ = false;
  QImage superficie_;
  bool mouseInside_ = false;
  int16_t lastButton_ = 0, lastShift_ = 0;
  bool presionadoInterior_ = false;
  // The inner edit whose mouse the control raises; what the edit leaves to its parent is not raised twice.
  QWidget* interior_ = nullptr;
  float lastX_ = 0, lastY_ = 0;
  std::optional<QPointF> puntoEntrada_;  // where the pointer came in, until the move that brought it
};

// The font members of the boxes that offer them, each a view of one attribute of the box's "Font"
// (no keys of their own): a write notifies the member's name and lays the box out again.
class MiembrosFuenteVyr {
 public:
  bool FontBold() const { return c_->LeerAtributoFuente(A::Negrita).toBool(); }
  void SetFontBold(bool v) { c_->FijarAtributoFuente(A::Negrita, v, QStringLiteral("FontBold")); }
  bool FontItalic() const { return c_->LeerAtributoFuente(A::Cursiva).toBool(); }
  void SetFontItalic(bool v) { c_->FijarAtributoFuente(A::Cursiva, v, QStringLiteral("FontItalic")); }
  bool FontUnderline() const { return c_->LeerAtributoFuente(A::Subrayado).toBool(); }
  void SetFontUnderline(bool v) { c_->FijarAtributoFuente(A::Subrayado, v, QStringLiteral("FontUnderline")); }
  bool FontStrikethru() const { return c_->LeerAtributoFuente(A::Tachado).toBool(); }
  void SetFontStrikethru(bool v) { c_->FijarAtributoFuente(A::Tachado, v, QStringLiteral("FontStrikethru")); }
  // Points; a read gives the size the font took.
  double FontSize() const { return c_->LeerAtributoFuente(A::Tamano).toDouble(); }
  void SetFontSize(double puntos) { c_->FijarAtributoFuente(A::Tamano, puntos, QStringLiteral("FontSize")); }
  QString FontName() const { return c_->LeerAtributoFuente(A::Nombre).toString(); }
  void SetFontName(const QString& n) { c_->FijarAtributoFuente(A::Nombre, n, QStringLiteral("FontName")); }

 protected:
  explicit MiembrosFuenteVyr(ControlVyr* control) : c_(control) {}

 private:
  using A = ControlVyr::AtributoFuente;
  ControlVyr* c_;
};

}  // namespace cimbra
