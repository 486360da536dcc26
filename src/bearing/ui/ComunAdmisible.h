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
class QHBoxLayout;
class QVBoxLayout;

namespace cimbra {

class VyrFrame;

class ControlNumerico;
class VyrButton;
class VyrCheck;
class VyrDouble;
class VyrLong;
class VyrOption;
class VyrToolTip;
struct ErrorAdmisible;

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
// A real-number box `cajas[n]`, named "Double<n>", in the next row of a grid layout under its
// caption; returns the caption's label.
QLabel* FilaDouble(QGridLayout* g, VyrDouble** cajas, int n, int decimales, std::optional<double> minimo, double valor,
                   const QString& caption);
// A captioned frame in a cell of the grid layout `cuerpo`, made in the layout's own widget.
// Frames stacked one over another: their captions' column takes the widest caption of all of them,
// so their value boxes line up.
void IgualarColumnaEtiquetas(const QList<QGridLayout*>& marcos);

VyrFrame* Marco(QGridLayout* cuerpo, const QString& caption, int fila, int columna, const QString& nombre = QString(),
                 int filas = 1);

// The water-table rows of a frame: "Existe Nivel Freático" (Check1) in row `fila`, then the depth
// box `nombreCaja` under `caption`. The depth stays disabled until the box is ticked.
struct FilasFreatico {
  VyrCheck* casilla;
  VyrDouble* caja;
  QLabel* etiqueta;
};
FilasFreatico NivelFreatico(QGridLayout* g, int fila, const QString& nombreCaja, const QString& caption,
                            const QString& nombreEtiqueta = QString());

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

// A calculator's results window `Ventana` over `padre`, under the hourglass.
template <typename Ventana>
void AbrirResultados(QWidget* padre) {
  CursorEspera espera;
  Ventana ventana(padre);
  ventana.exec();
}

// Results that stand on refused data have no report: the system beep. True when refused.
bool SinResultados(const ErrorAdmisible& error);
// The results report `indice` (its tables already filled) in the report dialog over `padre`.
void AbrirReporte(QWidget* padre, int indice);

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
  // Names and titles the window and fills it with its outer frame "QzFrame1" captioned `marco`.
  VyrFrame* MarcoPrincipal(const QString& nombre, const QString& titulo, const QString& marco);
  // The window's outer layout, made by MarcoPrincipal.
  QVBoxLayout* Raiz() const { return raiz_; }
  // `accion` (QzButton2, captioned `caption`) and "Retorno" (QzButton1, which closes the window),
  // centred in a row; the buttons are made in `padre`, the window when none.
  QHBoxLayout* BotonesVentana(const QString& caption, VyrButton*& accion, VyrButton*& retorno,
                              QWidget* padre = nullptr);
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* e) override;
  // The calculators' windows have fixed borders: each keeps the size it first shows with.
  void showEvent(QShowEvent* e) override;

 private:
  VyrToolTip* tip1_;
  QVBoxLayout* raiz_ = nullptr;
  const QEvent* ultimaTecla_ = nullptr;
  QPointer<QWidget> ultimoReceptor_;
};

}  // namespace cimbra
