#pragma once
// The bar window: the bar table as a read-only grid. While it is open the list holds the bars
// without GanchoV (CargarDiametros2); closing it reloads the full list (CargarDiametros).
#include <QDialog>


namespace cimbra {

class VyrFrame;

class Grid;
class VyrButton;
class VyrToolTip;

class BDDiametros : public QDialog {
  Q_OBJECT

 public:
  explicit BDDiametros(QWidget* padre = nullptr);

  VyrFrame* QzFrame1 = nullptr;
  Grid* Spread1 = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 protected:
  void done(int resultado) override;

 private:
  void ConfigurarSpread();
  void ColoquePantalla();
};

// Shows the bar window modally over `padre`.
void MostrarBDDiametros(QWidget* padre);

}  // namespace cimbra
