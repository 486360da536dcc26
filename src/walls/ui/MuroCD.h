#pragma once
// "DATOS GENERALES" of the cantilever walls: Qadm, f'c, fy, cover and the unit weight of concrete,
// the one row of MurosCG and DatosGeneralesDiseno. Zero Qadm, f'c, fy or unit weight is refused
// with a beep and the focus on its box.
#include <QDialog>

namespace cimbra {

class VyrButton;
class VyrDouble;
class VyrLong;
class VyrToolTip;

class MuroCD : public QDialog {
  Q_OBJECT

 public:
  explicit MuroCD(QWidget* padre = nullptr);

  void Aceptar();  // QzButton8

  VyrDouble* Double1 = nullptr;  // Qadm
  VyrLong* Long2 = nullptr;      // FC
  VyrLong* Long3 = nullptr;      // FY
  VyrDouble* Double2 = nullptr;  // D8
  VyrDouble* Double3 = nullptr;  // PesoC
  VyrButton* QzButton8 = nullptr;
  VyrButton* QzButton6 = nullptr;
  VyrToolTip* Tip1 = nullptr;
};

}  // namespace cimbra
