#pragma once
// Single-line text box: an inner frameless edit with the control's own keystroke rules
// (case conversion while typing and after every change, Tab/Enter/Esc insert nothing),
// a length limit and what focus entry does with the caret.
#include <QLineEdit>
#include <optional>

#include "controls/base/AcercaVyr.h"
#include "controls/base/ControlVyr.h"

namespace cimbra {

// Where the single-line box puts its inner edit: left edge and width in pixels of the surface,
// and the frame margin the box's height must leave beside the text.
struct ColocacionLinea {
  int izquierda = 0;
  int ancho = 0;
  int margen = 0;
  bool columnas = true;  // false: an alignment outside 0-2 leaves the left edge and width as they are
};
// By look (Appearance 0 Windows, 1 Standard3D), theme mode, 3-D style, frame width, alignment and
// surface width; empty for a look that leaves the edit where it was.
std::optional<ColocacionLinea> ColocarEditorLinea(int appearance, int winGetTheme, int border3DStyle,
                                                  int winBorderWidth, int alignment, int anchoSuperficie);

class VyrText : public ControlVyr, public MiembrosFuenteVyr {
  Q_OBJECT

 public:
  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  enum TypeAutoCase { None = 0, Upper = 1, Lower = 2, Proper = 3 };
  enum TypeAlignment { LeftJustify = 0, RightJustify = 1, Center = 2 };

  explicit VyrText(QWidget* padre = nullptr);

  QString Text() const { return edit_->text(); }
  void SetText(const QString& texto);
  int AutoCase() const { return ValorEntero(QStringLiteral("AutoCase")); }
  void SetAutoCase(int valor);
  int MaxLength() const { return ValorEntero(QStringLiteral("MaxLength")); }
  void SetMaxLength(int valor);
  int Alignment() const { return ValorEntero(QStringLiteral("Alignment")); }
  void SetAlignment(int valor);
  bool Locked() const { return ValorLogico(QStringLiteral("Locked")); }
  void SetLocked(bool valor);
  int SelStart() const { return ValorEntero(QStringLiteral("SelStart")); }
  void SetSelStart(int valor) { FijarSinPintar(QStringLiteral("SelStart"), valor); }
  int SelLength() const { return ValorEntero(QStringLiteral("SelLength")); }
  void SetSelLength(int valor) { FijarSinPintar(QStringLiteral("SelLength"), valor); }

  bool HideSelection() const { return true; }
  int MousePointer() const { return ValorEntero(QStringLiteral("MousePointer")); }
  void SetMousePointer(int valor) { FijarPropiedad(QStringLiteral("MousePointer"), valor); }
  QFont Font() const { return font(); }
  void SetFont(const QFont& f) { FijarPropiedad(QStringLiteral("Font"), f); }

  // The library's About box, modal.
  void Acerca() { MostrarAcerca(TituloAcerca()); }
  static QString TituloAcerca() { return QStringLiteral("About VyrTextBox"); }

  // A newly placed box shows its own name and is made at least 19 pixels high at its first resize.
  void InitProperties() override;
  bool ReadProperties(const BolsaPropiedades& bolsa) override;
  QLineEdit* Editor() const { return edit_; }

 signals:
  void Change();

 protected:
  void Pintar(QPainter& p) override;
  void AlGuardar(const QString& nombre) override;
  void resizeEvent(QResizeEvent* e) override;
  void CambioHover(bool dentro) override;
  void focusInEvent(QFocusEvent* e) override;
  // Keys reach the box through its edit; what the edit leaves (Enter, Esc) goes on to the window.
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void AlCambiarTexto();
  // Places the caret or the selection as SelLength and SelStart ask when the focus comes in.
  void ColocarAlEntrar();
  void AplicarAspecto();
  void Disponer();
  int AltoNecesario() const;
  QColor ColorFondo() const;

  QLineEdit* edit_;
  bool convirtiendo_ = false;
  bool nuevaInstancia_ = false;
};

}  // namespace cimbra
