#pragma once
// "LOSA RÍGIDA DATOS GENERALES" (LosaRD1): Qadm, f'c and the cover shared by every rigid mat of
// the project, in LosaG and DatosGeneralesDiseno. A zero Qadm or f'c only beeps.
#include <QDialog>

namespace cimbra {

class VyrButton;
class VyrDouble;
class VyrLong;
class VyrToolTip;

class LosaRGenerales : public QDialog {
  Q_OBJECT

 public:
  explicit LosaRGenerales(QWidget* padre = nullptr);

  void Aceptar();  // QzButton8

  VyrDouble* Double1 = nullptr;  // Qadm
  VyrLong* Long2 = nullptr;      // f'c
  VyrDouble* Double2 = nullptr;  // cover
  VyrButton* QzButton8 = nullptr;
  VyrButton* QzButton6 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 protected:
  // Only its two buttons and the close box close it: Esc does nothing.
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace cimbra
