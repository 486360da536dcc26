#pragma once
// "DATOS GENERALES" of the gravity walls: the allowable soil pressure and the unit weight of the
// wall material, the row of MurosGG and DatosGeneralesDiseno. A zero in either is refused with a
// beep and the focus on its box.
#include <QDialog>

namespace cimbra {

class VyrButton;
class VyrDouble;
class VyrToolTip;

class MuroGD : public QDialog {
  Q_OBJECT

 public:
  explicit MuroGD(QWidget* padre = nullptr);

  void Aceptar();  // QzButton8

  VyrDouble* Double1 = nullptr;  // Qadm
  VyrDouble* Double2 = nullptr;  // PesoMuro
  VyrButton* QzButton8 = nullptr;
  VyrButton* QzButton6 = nullptr;
  VyrToolTip* Tip1 = nullptr;
};

}  // namespace cimbra
