#pragma once
// What the calculators' windows share: boxes with their captions, result labels, buttons,
// the keyboard preview that sees Esc and Enter before the focused control, and the refusals.
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QGridLayout;
class QGroupBox;

namespace cimbra {

class ControlNumerico;
class VyrButton;
class VyrCheck;
class VyrDouble;
class VyrLong;
class VyrOption;
class VyrToolTip;

inline const QString CaptionPrograma = QStringLiteral("Cimbra 2024");

// A real-number box with its decimals, its minimum (none: the control's own) and its value.
VyrDouble* CajaReal(QWidget* padre, const QString& nombre, int decimales, std::optional<double> minimo, double valor);
VyrLong* CajaEntera(QWidget* padre, const QString& nombre, std::optional<double> minimo, double valor);
// The number a box holds; an empty box reads 0.
double ValorCaja(const ControlNumerico* caja);
void FijarCaja(ControlNumerico* caja, double valor);

VyrButton* Boton(QWidget* padre, const QString& nombre, const QString& caption, const QString& tooltip = QString());
VyrOption* Opcion(QWidget* padre, const QString& nombre, const QString& caption, bool elegida);
VyrCheck* Casilla(QWidget* padre, const QString& nombre, const QString& caption);

// A box that holds 0 where the calculation needs a divisor: the system beep and the focus back
// to the box. True when refused.
bool RechazarCero(ControlNumerico* caja);
// The line that shows why a results window has no numbers (hidden until needed).
QLabel* LineaMensaje(QWidget* padre);

// A caption label and its control in the next row of a grid layout; returns the label.
QLabel* Fila(QGridLayout* g, const QString& caption, QWidget* control, const QString& nombreEtiqueta = QString(),
             const QString& unidad = QString());
// A result label: a framed value in the window's result style.
QLabel* CeldaResultado(QWidget* padre, const QString& nombre);

// "0.00" and the other Format patterns, in the C locale.
QString Con(double valor, const QString& patron = QStringLiteral("0.00"));
// A typed angle shown as plain number text (30, 22.5).
QString NumeroSimple(double valor);

// The calculators' refusal of data that cannot be computed: the engine's Spanish message in the
// program's message box (caption "Cimbra 2024", Aceptar, warning icon).
void AvisoAdmisible(const QString& mensaje, const QString& encabezado = QStringLiteral("Capacidad Admisible..."));

// The hourglass while a results window is open.
class CursorEspera {
 public:
  CursorEspera();
  ~CursorEspera();
};

// Base of the calculators' windows: the keyboard preview (the window sees Esc and Enter before
// the focused control does) and the tooltip control `Tip1`.
class VentanaAdmisible : public QDialog {
  Q_OBJECT

 public:
  explicit VentanaAdmisible(QWidget* padre = nullptr);
  ~VentanaAdmisible() override;
  VyrToolTip* Tip1() const { return tip1_; }
  void reject() override;

 protected:
  // Esc pressed anywhere in the window; the default closes it. Return true to swallow the key
  // (the focused control does not see it).
  virtual bool TeclaEscape();
  // Asked before the window closes by any road (Retorno, Esc, the close box); false keeps it open.
  virtual bool PuedeCerrar() { return true; }
  // Registers the tooltips of every control (call at the end of the load step).
  void ConfigurarTips();
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  VyrToolTip* tip1_;
  const QEvent* ultimaTecla_ = nullptr;
  QPointer<QWidget> ultimoReceptor_;
};

}  // namespace cimbra
