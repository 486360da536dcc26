#pragma once
// The Marcus calculator: the project's slab panels in a grid, each panel's load
// split between its two spans for one of nine edge-support cases.
#include <vector>

#include "bearing/ui/ComunAdmisible.h"
#include "matstrips/engine/Marcus.h"

namespace cimbra {

class Grid;
class LeyendaMarcus;

class Marcus : public VentanaAdmisible {
  Q_OBJECT

 public:
  explicit Marcus(QWidget* padre = nullptr);
  ~Marcus() override;

  // The grid gets exactly Long1 rows; new rows get load 0, case 1 and spans 0.
  void AplicarPanos();
  // Columns 5 to 8 of every row from columns 1 to 4; a refused panel shows zeros
  // and its message on the line under the grid.
  void CalculeMarcus();
  // "Salvar": the panels into the project's table Marcus. False when it failed.
  bool SalveMarcus();
  // "Exportar": the report tables, then the report dialog.
  void Exportar();
  // A load typed once for every row of a block of column 1.
  void CargaBloque(double carga);

  std::vector<PanoMarcus> Panos() const;
  bool HayCambios() const { return cambioDatos_; }

  VyrLong* Long1 = nullptr;
  Grid* Spread1 = nullptr;
  QLabel* Mensaje = nullptr;
  VyrButton* QzButton9 = nullptr;  // Exportar
  VyrButton* QzButton3 = nullptr;  // Salvar
  VyrButton* QzButton7 = nullptr;  // Retorno

 protected:
  bool TeclaEscape() override;
  bool PuedeCerrar() override;

 private:
  void ConfigurarSpread();
  void ColoquePantalla();
  void PedirCargaBloque();
  bool cambioPanos_ = false;  // Long1 edited and not yet applied
  bool cambioDatos_ = false;  // panels changed since loaded or saved
  bool edicionCelda_ = false; // the next Esc only ends a cell's editing
};

void RegistrarMarcus();

}  // namespace cimbra
