#pragma once
// "DATOS GENERALES": the general design data of the footings (Qadm, f'c, fy, cover, self-weight
// factor, load factor), one row of the opening window's RecordsetGenerales and
// DatosGeneralesDiseno.
#include <QDialog>

namespace cimbra {

class VyrButton;
class VyrDouble;
class VyrLong;
class VyrToolTip;

class ZapataGenerales : public QDialog {
  Q_OBJECT

 public:
  explicit ZapataGenerales(QWidget* padre = nullptr);

  void Aceptar();  // QzButton8

  VyrDouble* Double1 = nullptr;  // Qadm
  VyrLong* Long2 = nullptr;      // f'c
  VyrLong* Long3 = nullptr;      // fy
  VyrDouble* Double2 = nullptr;  // cover
  VyrDouble* Double3 = nullptr;  // self-weight factor
  VyrDouble* Double4 = nullptr;  // load factor
  VyrButton* QzButton8 = nullptr;
  VyrButton* QzButton6 = nullptr;
  VyrToolTip* Tip1 = nullptr;
};

}  // namespace cimbra
