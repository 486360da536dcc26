#pragma once
// "Crear Nueva Losa": the axes of the resistant lines of both directions with their names, the
// spans between them and their intermediate joints, the slab height and Ks; generates the grid
// (GenerarGrid) and writes it as the mat NombreFundacion (SalvarDatosGrid); exec() is
// QDialog::Accepted when its question was answered, "Sí" (written) or "No" (nothing written).
#include <QDialog>
#include <QStringList>

namespace cimbra {

class Grid;
class VyrButton;
class VyrDouble;
class VyrLong;
class VyrToolTip;

class NuevaLosaF : public QDialog {
  Q_OBJECT

 public:
  explicit NuevaLosaF(QWidget* padre = nullptr);

  void Aceptar();                 // QzButton3
  void AplicarEjes(int frame);    // Long1 (0) / Long2 (1)
  void VerificaTramo(int frame);  // VerificaTramoZ (0) / VerificaTramoX (1)
  void NombrarEjes(int frame, bool letras);

  VyrLong* Long1 = nullptr;   // axes parallel to X
  VyrLong* Long2 = nullptr;   // axes parallel to Y
  VyrLong* Long3 = nullptr;   // Ks, tf/m3
  VyrDouble* Double1 = nullptr;  // slab height, m
  Grid* Spread1 = nullptr;    // names of the axes parallel to X
  Grid* Spread2 = nullptr;    // names of the axes parallel to Y
  Grid* Spread3 = nullptr;    // spans along X between the axes of Spread2
  Grid* Spread4 = nullptr;    // spans along Y between the axes of Spread1
  VyrButton* QzButton1 = nullptr;  // A->Z (X)
  VyrButton* QzButton4 = nullptr;  // 1->N... (X)
  VyrButton* QzButton5 = nullptr;  // A->Z (Y)
  VyrButton* QzButton6 = nullptr;  // 1->N... (Y)
  VyrButton* VyrButton2 = nullptr;  // "1.-Módulo Winkler"
  VyrButton* VyrButton1 = nullptr;  // "2.-Módulo Balasto"
  VyrButton* QzButton3 = nullptr;  // accept
  VyrButton* QzButton2 = nullptr;  // cancel
  VyrToolTip* Tip1 = nullptr;

 private:
  Grid* Nombres(int frame) const { return frame == 0 ? Spread1 : Spread2; }
  Grid* Tramos(int frame) const { return frame == 0 ? Spread4 : Spread3; }
  VyrLong* Cuenta(int frame) const { return frame == 0 ? Long1 : Long2; }
  QStringList nombres_[2];
  bool cambio_ = false;
};

}  // namespace cimbra
