#pragma once
// What the data dialogs of the footings of two columns share: the frame "QzFrame1" with the
// dialog's sketch at its left and its boxes in a column at its right under "Factor Mayoración",
// "Salvar" and "Retorno" centred under the frame, the numbered labels of the boxes, the refusals
// and the closing question.
#include <QRect>
#include <QSize>
#include <utility>
#include <vector>

#include "combined/engine/DatosCombinada.h"
#include "diseno/ui/DialogoDatosElemento.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace cimbra {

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
  // The dialog `nombre` titled `titulo`, `ancho` x `alto` twips, its frame titled `tituloMarco`.
  DialogoDatosCombinada(const QString& nombre, const QString& titulo, int ancho, int alto, const QString& tituloMarco,
                        QWidget* padre);

  // The sketch (a child of Marco()) at the frame's left; the column for the boxes at its right.
  // "Factor Mayoración" at the column's top, flush right; where `factorTwips` is given, at that
  // place and size in twips in the outer frame instead, over room the column keeps for it.
  QVBoxLayout* ColumnaDatos(QWidget* bosquejo, QRect factorTwips = {});
  // After the boxes: the button row, the tips, the footing shown and no changes yet. With
  // `forma` "Salvar" and "Retorno" take its size and places (twips in the outer frame); without
  // it their natural sizes, centred at the frame's foot.
  struct BotonesForma {
    QSize botones;
    double salvarX, retornoX, y;
  };
  void Terminar(const BotonesForma* forma = nullptr);

  VyrFrame* Marco() const { return marco_; }
  // A label named QzLabel1_<n>, numbered in the order the dialog lays them out.
  QLabel* Etiqueta(const QString& texto, QWidget* padre);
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
  int etiquetas_ = 0;
};

}  // namespace cimbra
