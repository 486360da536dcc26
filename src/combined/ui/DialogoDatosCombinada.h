#pragma once
// What the data dialogs of the footings of two columns share: the frame "QzFrame1" with the
// dialog's sketch at its left and its boxes at its right, "Factor Mayoración", "Salvar" and
// "Retorno", the numbered labels of the boxes, the refusals and the closing question. A dialog is
// laid out by layouts (the sketch, then a column of frames under "Factor Mayoración", the two
// commands centred at the frame's foot), or, where its form places every control, each control
// stands at its form's place in twips.
#include <QRect>
#include <QPoint>
#include <optional>
#include <utility>
#include <vector>

#include "combined/engine/DatosCombinada.h"
#include "diseno/ui/DialogoDatosElemento.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace cimbra {

class BosquejoDialogo;
class VyrFrame;

class VyrButton;
class VyrDouble;
class VyrToolTip;

class DialogoDatosCombinada : public DialogoDatosElemento {
  Q_OBJECT

 public:
  virtual void ColoquePantalla() = 0;  // the boxes from DatosCombinada
  void FactorMayoracion();             // QzButton4: the factored loads from the service loads
  bool Modificado() const { return modificado_; }

  VyrButton* QzButton4 = nullptr;  // Factor Mayoración
  VyrButton* QzButton2 = nullptr;  // Salvar
  VyrButton* QzButton1 = nullptr;  // Retorno
  VyrToolTip* Tip1 = nullptr;

 protected:
  // The places a form gives the dialog's own controls, in twips: the outer frame in the dialog,
  // the rest in the outer frame.
  struct FormaTwips {
    QRect marco;                         // QzFrame1
    QRect bosquejo;                      // QzPanel1
    QPoint factor;                       // "Factor Mayoración", 2115 x 465
    double salvarX, retornoX, botonesY;  // "Salvar" and "Retorno", 1605 x 675
  };
  // The height of the value boxes of the dialogs placed in twips, their forms' load boxes'.
  static constexpr double kAltoCajaTwips = 375;

  // The dialog `nombre` titled `titulo`, `ancho` x `alto` twips, its frame titled `tituloMarco`:
  // laid out by layouts, or with `forma` at its places, "Factor Mayoración" already at its own.
  DialogoDatosCombinada(const QString& nombre, const QString& titulo, int ancho, int alto, const QString& tituloMarco,
                        QWidget* padre, const FormaTwips* forma = nullptr);

  // Laid out: the sketch (a child of Marco()) at the frame's left; the column for the boxes at
  // its right, "Factor Mayoración" at its top, flush right.
  QVBoxLayout* ColumnaDatos(QWidget* bosquejo);
  // At the form's places: the sketch (a child of Marco()) fills its panel's place.
  void BosquejoEnSuLugar(BosquejoDialogo* bosquejo);
  // At the form's places: the frame `nombre` captioned `titulo` at `twips` in `padre`.
  VyrFrame* MarcoEnTwips(QWidget* padre, const char* nombre, const QString& titulo, QRect twips);
  // At the form's places: the real-number box `nombre` (at least 0 where `positivo`) with
  // `decimales` decimals at x, y in `contenedor`, `anchoTwips` wide and kAltoCajaTwips high, and
  // its label `rotulo` beside it (RotuloDeCaja), numbered `indice` where the form numbers it.
  VyrDouble* CajaEnTwips(QWidget* contenedor, const char* nombre, int decimales, bool positivo, const QString& rotulo,
                         double x, double y, double anchoTwips, int indice = -1);
  // After the boxes: "Salvar" and "Retorno" (laid out, at their natural sizes centred at the
  // frame's foot; with the form's places, at theirs), the tips, the footing shown and no changes yet.
  void Terminar();

  VyrFrame* Marco() const { return marco_; }
  // A label named QzLabel1_<n>: n is `indice`, its form's index in the label array, or where the
  // form numbers none, the order in which the dialog lays them out.
  QLabel* Etiqueta(const QString& texto, QWidget* padre, int indice = -1);
  // The label `texto` right-aligned at (r, c) and `caja` beside it at (r, c + 1).
  void Fila(QGridLayout* g, int r, int c, const QString& texto, QWidget* caja);
  // `texto` under `titulo`, the focus on `foco`; false.
  static bool Refusar(const QString& texto, const QString& titulo, QWidget* foco);
  // The message of a row the project did not take; false.
  static bool NoGuardada();

  // A box and the field of the footing it shows.
  using CampoCaja = std::pair<VyrDouble*, double DatosCombinadaT::*>;
  // The fields of `c` into their boxes, and back.
  static void ColocarCampos(const std::vector<CampoCaja>& campos, const DatosCombinadaT& c);
  static void LeerCampos(const std::vector<CampoCaja>& campos, DatosCombinadaT& c);

  // Each factored value from its service value times `factor`.
  virtual void AplicarFactor(double factor) = 0;
  bool Preguntar() override;

  bool modificado_ = false;
  bool colocando_ = false;

 private:
  VyrFrame* marco_ = nullptr;
  std::optional<FormaTwips> forma_;
  int etiquetas_ = 0;
};

}  // namespace cimbra
