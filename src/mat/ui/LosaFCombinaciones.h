#pragma once
// "Casos y Combinaciones de Carga": the mat's load cases (code, name, factor; at most four) and
// its combinations (a factor per case); the standard cases and the combinations of the norm
// 1753-2006 on a button each. Acceptance rewrites ModeloLosaF's lists.
#include <QDialog>

class QKeyEvent;
class QLabel;

namespace cimbra {

class Grid;
class VyrButton;
class VyrLong;
class VyrToolTip;

class LosaFCombinaciones : public QDialog {
  Q_OBJECT

 public:
  explicit LosaFCombinaciones(QWidget* padre = nullptr);

  void ColoquePantalla();
  void ColoqueFormula(int fila);
  void VerifiqueFD();
  void AplicarCasos(bool enter);   // the count box
  void NuevaCombinacion();         // QzButton1
  void QuitarCombinacion();        // QzButton2
  void CombinacionesNorma();       // QzButton3
  void CasosPorDefecto();          // QzButton4
  void Aceptar();                  // QzButton8

  VyrLong* Long2 = nullptr;
  Grid* Spread1 = nullptr;  // cases
  Grid* Spread2 = nullptr;  // combinations
  QLabel* QzLabel1 = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrButton* QzButton2 = nullptr;
  VyrButton* QzButton3 = nullptr;
  VyrButton* QzButton4 = nullptr;
  VyrButton* QzButton8 = nullptr;
  VyrButton* QzButton6 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void FormatoCombinaciones();
  bool cambioCasos_ = false;
  bool editandoCelda_ = false;
};

}  // namespace cimbra
