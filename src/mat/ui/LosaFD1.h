#pragma once
// "Datos Generales": the design data shared by every flexible mat of the project (Qadm, f'c, fy,
// cover, Ks, shear deformation, punching check), stored in LosaFG and DatosGeneralesDiseno on
// acceptance.
#include <QDialog>

namespace cimbra {

class VyrButton;
class VyrCheck;
class VyrDouble;
class VyrLong;
class VyrToolTip;

class LosaFD1 : public QDialog {
  Q_OBJECT

 public:
  explicit LosaFD1(QWidget* padre = nullptr);
  void Aceptar();  // QzButton8

  VyrDouble* Double1 = nullptr;  // Qadm, kgf/cm2
  VyrLong* Long1 = nullptr;      // f'c, kgf/cm2
  VyrLong* Long2 = nullptr;      // fy, kgf/cm2
  VyrDouble* Double2 = nullptr;  // cover, m
  VyrLong* Long3 = nullptr;      // Ks, tf/m3
  VyrCheck* Check1 = nullptr;    // shear deformation
  VyrCheck* Check2 = nullptr;    // punching
  VyrButton* VyrButton1 = nullptr;  // "1.-Módulo Winkler"
  VyrButton* QzButton6 = nullptr;   // "2.-Módulo Balasto"
  VyrButton* QzButton8 = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrToolTip* Tip1 = nullptr;
};

}  // namespace cimbra
