#pragma once
// "LOSA RÍGIDA DE FUNDACIÓN": the report window of the current rigid mat. Four sheets (outline
// vertices, holes, columns, additional points) with their stresses and the punching check; the
// shown sheet's print preview, the rigid-mat report and the workbook of the four sheets. It
// changes nothing that the rigid-mat window reads.
#include <QDialog>
#include <vector>

class QMenu;

#include "rigidmat/engine/ReporteLosaR.h"

namespace cimbra {

class Grid;
class VyrButton;
class VyrTab;
class VyrToolTip;

class LosaRReporte : public QDialog {
  Q_OBJECT

 public:
  explicit LosaRReporte(QWidget* padre = nullptr);

  // LLeneDatos: the report tables of the working report database from the sheets' texts.
  // False with why in `error` (a full disk named) when the working database was not written.
  bool LLeneDatos(QString* error = nullptr);
  void ExportarPantallaExcel(const QString& camino);
  // The sheets' contents as the grids show them.
  std::vector<HojaReporteLosaR> HojasMostradas() const;

  VyrTab* Tab1 = nullptr;
  Grid* Spread1[4] = {nullptr, nullptr, nullptr, nullptr};
  VyrButton* VyrButton1 = nullptr;  // Exportar a Excel
  VyrButton* QzButton2 = nullptr;   // Exportar Pantalla (preview)
  VyrButton* QzButton10 = nullptr;  // Exportar Exportar (report)
  VyrButton* QzButton8 = nullptr;   // Retorno
  VyrToolTip* Tip1 = nullptr;
  QMenu* Clip1 = nullptr;  // pop-up "Pantalla" of the sheets
  // A tool of the pop-up: "ID_Copiar" copies the stored block, or the active cell, of the shown
  // sheet; "ID_Pegar" and "ID_Valor" do nothing on these read-only sheets.
  void Herramienta(const QString& id);
  Grid* HojaActiva() const;

 private:
  void Reporte();
  void VistaPrevia();
  void Excel();

  std::vector<HojaReporteLosaR> hojas_;
  // Why the current mat has no results (refused, or nothing to analyse): its sheets stay empty and
  // its report prints the reason alone.
  QString motivo_;
  bool sinDiseno_ = false;
};

}  // namespace cimbra
