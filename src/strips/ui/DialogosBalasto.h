#pragma once
// The two helpers for choosing the subgrade (Winkler) modulus Ks, tf/m³, of a strip on elastic
// soil (and of a flexible mat): "COEFICIENTE DE BALASTO", a reference table of typical moduli
// with a box for the value of the soil study, written straight into the opener's box on accept;
// and "Módulo de Winkler", the modulus computed from the allowable pressure, returned in
// ModuloWinkler, the dialog accepted, when the user captures it.
#include <QDialog>

#include <cstdint>

namespace cimbra {

class Grid;
class VyrButton;
class VyrDouble;
class VyrLabel;
class VyrLong;
class VyrToolTip;

inline int16_t ModuloWinkler = 0;  // tf/m³, the modulus captured in FranjaEWinkler

// Who opens Balasto, set by the opener before it shows it; Balasto reads and writes that
// dialog's modulus box. Any other value: Balasto neither reads nor writes a box.
enum : uint8_t { BalastoDeFranjaEDatos = 0, BalastoDeLosaFD1 = 1, BalastoDeNuevaLosaF = 2 };
inline uint8_t OrigenBalasto = BalastoDeFranjaEDatos;

// The two helper buttons of a dialog's modulus box `caja`: `winkler` opens FranjaEWinkler and
// writes the modulus captured there into `caja`; `tabla` sets OrigenBalasto to `origen` (the
// dialog that holds `caja`) and opens Balasto. The focus goes to `caja` afterwards, whatever the
// helper answered.
void ConectarBotonesBalasto(VyrButton* winkler, VyrButton* tabla, VyrLong* caja, uint8_t origen);

class Balasto : public QDialog {
  Q_OBJECT

 public:
  // The modulus box of the dialog OrigenBalasto names is read at load and written on accept.
  explicit Balasto(QWidget* padre = nullptr);

  void Aceptar();  // QzButton2

  Grid* Spread1 = nullptr;
  VyrLong* Long1 = nullptr;
  VyrButton* QzButton2 = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 private:
  VyrLong* CajaOrigen() const;
};

class FranjaEWinkler : public QDialog {
  Q_OBJECT

 public:
  explicit FranjaEWinkler(QWidget* padre = nullptr);

  void Aceptar();        // Button1
  QString Modulo() const;  // the label's text

  VyrDouble* Double1 = nullptr;  // Qadm, kgf/cm²
  VyrLabel* LabelBalasto = nullptr;
  VyrButton* Button1 = nullptr;
  VyrButton* Button2 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 private:
  void Calcular();
};

}  // namespace cimbra
