#pragma once
// The calculator of footings on sand (Peck, Hanson and Thornburn): the choice between an existing
// and a new sand file, the data window over the open sand file, and the results window.
#include "bearing/engine/ArchivoArena.h"
#include "bearing/engine/GeneralAdmisible.h"
#include "bearing/ui/ComunAdmisible.h"

namespace cimbra {

class Grid;
class VyrCheck;
class VyrCombo;
class VyrOption;

// Open an existing sand file or create a new one: OpcionArchivoPeck 0 or 1, an accepted exec().
class OpcionPeck : public VentanaAdmisible {
  Q_OBJECT

 public:
  explicit OpcionPeck(QWidget* padre = nullptr);
  void Aceptar();

  VyrOption* Option1 = nullptr;
  VyrOption* Option2 = nullptr;
  VyrButton* Button1 = nullptr;
  VyrButton* Button2 = nullptr;
};

// The data window over the sand file open on ConexionProyecto.
class DatosArenas : public VentanaAdmisible {
  Q_OBJECT

 public:
  explicit DatosArenas(QWidget* padre = nullptr);

  // False when the sand file could not be read (the reason was shown): the window is not shown.
  bool Cargado() const { return cargado_; }
  int exec() override;

  void ColoquePantalla();   // rebuild of the grid from the boxes
  void ColoquePantalla1();  // read of the file
  bool Salvar();            // the "Salvar" button; false when nothing was written
  void Calcular();
  void Pantalla();
  bool Cambiado() const { return cambiado_; }
  bool EdicionGrid() const { return edicionGrid_; }

  VyrDouble* Long2 = nullptr;  // number of intervals (a real-number box with no decimals)
  VyrCombo* Combo1 = nullptr;
  VyrDouble* Double1 = nullptr;
  VyrDouble* Double2 = nullptr;
  VyrDouble* Double3 = nullptr;
  VyrDouble* Double4 = nullptr;
  VyrCheck* Check1 = nullptr;
  QLabel* EtiquetaZ = nullptr;
  Grid* Spread1 = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrButton* QzButton2 = nullptr;
  VyrButton* QzButton3 = nullptr;
  VyrButton* VyrButton1 = nullptr;

 protected:
  bool TeclaEscape() override;
  bool PuedeCerrar() override;

 private:
  void ConfigurarSpread();
  void InicializarToolTips();
  void LLenacombo(int perforaciones);
  void FinEdicionCaja();
  int PerforacionesCombo() const;
  // The first blow count that cannot be used (0, or beyond 16 bits when `soloLimite`): its cell
  // becomes active and the grid takes the focus. True when one was found.
  bool MarcarGolpeInvalido(bool soloLimite);

  bool cargado_ = false;
  bool cargando_ = false;
  bool notaCaja_ = false;
  bool cambiado_ = false;
  bool edicionGrid_ = false;
  int perforaciones_ = 0;  // boreholes of the last rebuild
};

class RArena : public VentanaAdmisible {
  Q_OBJECT

 public:
  explicit RArena(QWidget* padre = nullptr);

  // The correction table, then the results.
  void ColoquePantalla();
  // The width search and its display (from the values last copied from the boxes).
  void Resultados();
  // "Calcular Capacidad Admisible": the checks of the boxes, then the results.
  void CalcularCapacidad();
  void Reportes();
  void Pantalla();
  const ResultadoArena& Calculado() const { return r_; }

  VyrDouble* Double1 = nullptr;  // service load P
  VyrDouble* Double2 = nullptr;  // depth Df
  VyrDouble* Long1 = nullptr;    // assumed blow count N (a real-number box with no decimals)
  QLabel* R[8] = {};             // R1..R7
  QLabel* QzLabel12 = nullptr;
  Grid* Spread1 = nullptr;
  VyrButton* ZibButton1 = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrButton* QzButton2 = nullptr;
  VyrButton* QzButton3 = nullptr;

 private:
  void ConfigurarSpread();
  void CopiarCajas();
  double P_ = 0.0;
  int N_ = 0;
  double Df_ = 1.5;
  bool notaCaja_ = false;
  ResultadoArena r_;
};

}  // namespace cimbra
