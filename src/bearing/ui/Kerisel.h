#pragma once
// The Caquot-Kerisel pile calculator: its data dialog with the strata grid and its results window.
#include "bearing/engine/GeneralAdmisible.h"
#include "bearing/ui/ComunAdmisible.h"

namespace cimbra {

class Grid;
class VyrCheck;

class DatosCKerisel : public VentanaAdmisible {
  Q_OBJECT

 public:
  explicit DatosCKerisel(QWidget* padre = nullptr);
  ~DatosCKerisel() override;

  // "Calcular": the zero checks (L, DB, DL, FS), the strata, the record, the results window.
  void Calcular();
  // The grid gets exactly Long1 rows; blank cells of the kept rows get their defaults.
  void ColoqueSpread();
  bool NotaEdicion() const { return notaEdicion_; }

  VyrDouble* Double[11] = {};  // 1..10
  VyrLong* Long1 = nullptr;
  VyrCheck* Check1 = nullptr;
  QLabel* EtiquetaZ = nullptr;
  Grid* Spread1 = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrButton* QzButton2 = nullptr;

 protected:
  bool TeclaEscape() override;

 private:
  void ConfiguraSpread();
  void FinEdicionEstratos();
  bool notaEstratos_ = false;  // Long1 changed since the grid was last laid out
  bool notaEdicion_ = false;   // a grid cell was edited since the last Esc
};

class RKerisel : public VentanaAdmisible {
  Q_OBJECT

 public:
  explicit RKerisel(QWidget* padre = nullptr);

  void ColoquePantalla();
  // "Reportes": the report tables, then the report dialog (index 21).
  void Reportes();
  const ResultadoKerisel& Calculado() const { return r_; }

  QLabel* Valor[8] = {};  // P1..P5, Pult, PNeg, Padm in that order
  QLabel* Mensaje = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrButton* QzButton2 = nullptr;

 private:
  ResultadoKerisel r_;
};

}  // namespace cimbra
