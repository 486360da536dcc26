#pragma once
// The Meyerhof calculator: its data dialog and its results window.
#include "bearing/engine/GeneralAdmisible.h"
#include "bearing/ui/ComunAdmisible.h"


namespace cimbra {

class VyrFrame;

class VyrCheck;
class VyrOption;
class VyrPanel;

class DatosMeyerhof : public VentanaAdmisible {
  Q_OBJECT

 public:
  explicit DatosMeyerhof(QWidget* padre = nullptr);

  // "Calcular": the zero checks (B, L, FS), the record, the results window.
  void Calcular();

  VyrLong* Double1 = nullptr;      // load inclination, whole degrees
  ControlNumerico* Double[10] = {};  // 1..9 (1 is Double1)
  VyrOption* QzOption1 = nullptr;
  VyrOption* QzOption2 = nullptr;
  VyrCheck* Check1 = nullptr;
  QLabel* QzLabel1_7 = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrButton* QzButton2 = nullptr;
};

class RMeyerhof : public VentanaAdmisible {
  Q_OBJECT

 public:
  explicit RMeyerhof(QWidget* padre = nullptr);

  void ColoquePantalla();
  // "Reportes": the report table, then the report dialog (index 18).
  void Reportes();
  const ResultadoMeyerhof& Calculado() const { return r_; }

  QLabel* R[18] = {};  // R1..R17
  QLabel* EtiquetaN[3] = {};
  QLabel* EtiquetaS[3] = {};
  QLabel* QzLabel4 = nullptr;
  QLabel* QzLabel17 = nullptr;
  QLabel* EtiquetaCohesion = nullptr;
  QLabel* Mensaje = nullptr;
  VyrPanel* QzPanel1 = nullptr;
  VyrPanel* QzPanel2 = nullptr;
  VyrFrame* QzFrame3 = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrButton* QzButton2 = nullptr;

 private:
  ResultadoMeyerhof r_;
};

}  // namespace cimbra
