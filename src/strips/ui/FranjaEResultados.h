#pragma once
// "RESULTADOS DEL ANÁLISIS Y DISEÑO": the results of the current strip on elastic soil, one
// row per member of its spring model (its own end moments, steel, shears and shear stresses)
// and one per joint (displacement, rotation, spring, reactions and soil pressures); the shown
// grid's print preview, the strip's result report and the workbook of both grids. It changes
// nothing in the project.
#include <QDialog>
#include <vector>

#include "strips/engine/ResultadosElastica.h"

namespace cimbra {

class Grid;
class VyrButton;
class VyrTab;
class VyrToolTip;

class FranjaEResultados : public QDialog {
  Q_OBJECT

 public:
  explicit FranjaEResultados(QWidget* padre = nullptr);

  // The report tables of the working report database from the grids as shown.
  // False with why in `error` (a full disk named) when the working database was not written.
  bool LLeneDatos(QString* error = nullptr);
  void ExportarPantallaExcel(const QString& camino);
  // A grid's header rows and data rows as shown: the members grid from column 1, the joints
  // grid from column 0.
  TablaMostrada Mostrada(const Grid* g, int primera) const;

  VyrTab* Tab1 = nullptr;
  Grid* Spread1 = nullptr;  // members
  Grid* Spread2 = nullptr;  // joints
  VyrButton* VyrButton1 = nullptr;  // Exportar a Excel
  VyrButton* QzButton2 = nullptr;   // Pantalla
  VyrButton* QzButton10 = nullptr;  // Reportes
  VyrButton* QzButton8 = nullptr;   // Retorno
  VyrToolTip* Tip1 = nullptr;

 private:
  // Why the strip has no results (its design refused, or nothing to design), as its window said;
  // such a strip shows no rows and its report prints that line alone.
  QString motivo_;
  bool sinDiseno_ = false;
  void ConfigurarSpread();
  void ColoquePantalla();
  void Reporte();
  void VistaPrevia();
  void Excel();
};

}  // namespace cimbra
