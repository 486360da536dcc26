#pragma once
// "DATOS GENERALES" of the combined footings and the strips: allowable pressure, f'c, fy, cover
// and self-weight factor, written into the one row at which the opener's RecordsetGenerales
// stands and into DatosGeneralesDiseno. The load factor FS of the row is not edited here.
#include <QDialog>

namespace cimbra {

class VyrButton;
class VyrDouble;
class VyrLong;
class VyrToolTip;

class CombinadaGenerales : public QDialog {
  Q_OBJECT

 public:
  explicit CombinadaGenerales(QWidget* padre = nullptr);

  void Aceptar();  // QzButton8

  VyrDouble* Double1 = nullptr;  // Qadm
  VyrLong* Long2 = nullptr;      // f'c
  VyrLong* Long3 = nullptr;      // fy
  VyrDouble* Double2 = nullptr;  // cover
  VyrDouble* Double3 = nullptr;  // self-weight factor
  VyrButton* QzButton8 = nullptr;
  VyrButton* QzButton6 = nullptr;
  VyrToolTip* Tip1 = nullptr;
};

}  // namespace cimbra
