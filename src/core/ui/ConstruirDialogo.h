#pragma once
// Building blocks of the small fixed dialogs (name and title boxes, option lists,
// the Aceptar/Cancelar row), so that they all look and behave alike.
#include <QFont>
#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

class QBoxLayout;
class QDialog;
class QGridLayout;
class QLabel;
class QLayout;
class QWidget;

namespace cimbra {

class ControlNumerico;
class VyrButton;
class VyrDouble;
class VyrLong;
class VyrOption;
class VyrText;

// Names and titles the dialog and gives it a fixed frame with only the close button.
void FijarDialogoFijo(QDialog* d, const QString& nombre, const QString& titulo);

// The dialog fixed at its form's size in twips, each side widened to what its laid-out contents
// need where they do not fit in it. Called once its controls are in place.
void FijarTamanoTwips(QDialog* d, double anchoTwips, double altoTwips);

// The width of a window `ancho` pixels wide on a screen `disponible` pixels wide: its own, or the
// screen's less 20 pixels where that is narrower, so its frame and its buttons stay on the screen.
int AnchoEnPantalla(int ancho, int disponible);

// A push button at least `anchoMinimo` pixels wide whose tip text is `tip`, in `fuente` where its
// form gives the button a font of its own (FuenteVyr), else in the font of the widget that holds it.
VyrButton* BotonDialogo(QWidget* padre, const QString& nombre, const QString& caption, const QString& tip,
                        int anchoMinimo = 96, const std::optional<QFont>& fuente = std::nullopt);

// A button without caption that shows the tick (`aceptar`) or the cross, whose tip text is `tip`.
VyrButton* BotonImagenDialogo(QWidget* padre, const QString& nombre, bool aceptar, const QString& tip);

// A command button `anchoTwips` x `altoTwips`, as its form sizes it, widened only where its caption
// needs more. Called once the caption is set. Records its design height (AltoBotonTwips).
void TamanoBotonTwips(QWidget* boton, double anchoTwips, double altoTwips);

// A control fixed at its form's height `altoTwips`, recorded as its design height so that the look
// check holds it to that height rather than to its natural one (a button) or to the height of the
// window's other boxes (a box).
void AltoDisenoTwips(QWidget* control, double altoTwips);

// The design height (pixels) AltoDisenoTwips recorded for `control`; 0 when it has none.
int AltoDiseno(const QWidget* control);

// A command button at its form's height `altoTwips` (AltoDisenoTwips), and that recorded height.
inline void AltoBotonTwips(QWidget* boton, double altoTwips) { AltoDisenoTwips(boton, altoTwips); }
inline int AltoDisenoBoton(const QWidget* boton) { return AltoDiseno(boton); }

// An option button at least `ancho` pixels wide and 22 high.
VyrOption* OpcionDialogo(QWidget* padre, const QString& nombre, const QString& caption, int ancho = 300);

// A one-line text box 24 pixels high; with `largoMaximo` above 0 it also takes capitals
// and at most that many characters.
VyrText* TextoDialogo(QWidget* padre, const QString& nombre, int largoMaximo = 0);

// The two labelled rows of a name box and a "Título:" box (labels "Label1", "Label2"), the labels'
// text aligned by `alineacion`: the layout of `marco`, or the next in its box layout where it has one.
QGridLayout* FilasNombreTitulo(QWidget* marco, const QString& etiquetaNombre, VyrText* nombre, VyrText* titulo,
                               Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter);

// A real-number box 96 x 24 pixels, at least 0, with `decimales` decimals.
VyrDouble* RealDialogo(QWidget* padre, const QString& nombre, int decimales);

// The number of a real or whole-number box; 0 when it is empty, not a number or not finite.
double NumeroCaja(const ControlNumerico* caja);

// A whole-number box 96 x 24 pixels, from 0 to `maximo`.
VyrLong* EnteroDialogo(QWidget* padre, const QString& nombre, int maximo);

// A grid on `marco` with a row for each (label text, box); the labels are named `nombreEtiqueta`
// with the row number from `primera` in place of %1.
QGridLayout* FilasRotuladas(QWidget* marco, std::initializer_list<std::pair<QString, QWidget*>> filas,
                            const QString& nombreEtiqueta, int primera = 0);

// Adds to `raiz` a row with the buttons flush right, or centred.
void FilaBotones(QBoxLayout* raiz, std::initializer_list<QWidget*> botones, bool centrada = false);

// A button, already sized, and its upper-left corner in twips in the widget that holds it.
struct LugarBotonTwips {
  QWidget* boton;
  double x, y;
};

// Adds to `raiz`, the layout of the widget that holds the buttons, room for a row of them (a grid
// gets it as a new row across). Each stands at its place, neighbours overlapping where their places
// do; where the controls above reach lower than a place, the row stands just under them instead.
void FilaBotonesTwips(QLayout* raiz, std::initializer_list<LugarBotonTwips> lugares);
// The same in `contenedor`, whose controls stand at their own places without a layout: no room is
// kept, and a place that would cover a control leaves the row just under it.
void FilaBotonesTwips(QWidget* contenedor, std::initializer_list<LugarBotonTwips> lugares);

// `control` at its form's place in twips in the widget that holds it, which has no layout:
// `anchoTwips` x `altoTwips`, each fixed (0: its own size's within its limits), the width widened
// only where its caption needs more; where that place would cover a control placed before it, it
// stands just clear of that control, under it or to its right, whichever is the shorter way.
void ControlEnTwips(QWidget* control, double x, double y, double anchoTwips = 0, double altoTwips = 0);

// A label that its form places only beside the box it names: on the box's line, as high as the
// box, its text right-aligned ending a few pixels before it. Where the text would begin less than
// 2 pixels inside the room of the widget that holds them (a frame's border line around it), the
// box stands that much further right.
void RotuloDeCaja(QLabel* rotulo, QWidget* caja);

// A label at its form's place in twips, as wide as its text; where the text would reach
// `siguiente`, the control beside it, the label ends just before it instead, its text to the right.
void RotuloEnTwips(QLabel* rotulo, double x, double y, const QWidget* siguiente);

// "Aceptar" (QzButton8) and "Cancelar" (QzButton6) flush right under `raiz`; "Cancelar" rejects
// the dialog `d`. The two buttons, "Aceptar" first.
std::pair<VyrButton*, VyrButton*> BotonesAceptarCancelar(QDialog* d, QBoxLayout* raiz);

// Values a dialog cannot take as 0, each with its box: the first box holding 0 takes the focus,
// with a beep, and the answer is false.
bool RevisarRequeridos(std::initializer_list<std::pair<double, QWidget*>> requeridos);

// The cover (m) typed in `caja`, an empty box counting as 0, in `recubrimiento`. A cover that is
// no number, negative, or 0.30 m or more leaves the designs no effective depth: its refusal is
// shown, the box takes the focus and the answer is false.
bool RevisarRecubrimientoCaja(ControlNumerico* caja, double& recubrimiento);

// Shows a stored cover (m) in `caja` as `texto`; one below the box's MinValue, or no number, is
// refused here and the box keeps what it shows, since the box's own Value takes any number.
void MostrarRecubrimiento(ControlNumerico* caja, double recubrimiento, const QString& texto);

}  // namespace cimbra
