#pragma once
// "CABEZALES DE PILOTES": f'c and fy of every pile cap of the project, kept in the row of
// ZapatasGR that the caps share with the combined footings.
#include <QDialog>

namespace cimbra {

class VyrButton;
class VyrLong;
class VyrToolTip;

class CabezalesG : public QDialog {
  Q_OBJECT

 public:
  explicit CabezalesG(QWidget* padre = nullptr);
  void Aceptar();  // QzButton8

  VyrLong* Long1 = nullptr;  // FC
  VyrLong* Long2 = nullptr;  // FY
  VyrButton* QzButton8 = nullptr;
  VyrButton* QzButton6 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace cimbra
