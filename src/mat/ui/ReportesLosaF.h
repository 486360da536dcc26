#pragma once
// The flexible mat's result windows: the analysis report (member actions, joint displacements,
// reactions with soil pressure) and the design report (flexure, shear, soil stress and
// punching), each as three sheets of the program's grid.
#include <QDialog>

#include <array>

#include "mat/engine/DisenoLosaF.h"

class QLabel;
class QMenu;
class QTabWidget;
#include <QPixmap>

namespace cimbra {

class Conexion;
class Grid;
class VyrButton;
class VyrPanel;

// Sheet fillers, usable without a window (the benchmark and the tests call them).
void LlenarHojasAnalisisLosaF(const std::array<Grid*, 3>& hojas, ModeloLosaFT& modelo, const ResultadosLosaF& r);
void LlenarHojasDisenoLosaF(const std::array<Grid*, 3>& hojas, const ModeloLosaFT& modelo, const DisenoLosaFT& d);

// The printed reports' tables in the working report database, copied from the sheets' texts so
// that the report carries the decimals on screen. The analysis fills LosaFDatos and, for each
// case position, LosaF_CP.. (members) and LosaFJunta_CP.. (joints); the design fills LosaFDatos,
// LosaFDiseñoM, LosaFDiseñoV and LosaFEsfuerzos. Tables of cases the mat lacks stay empty. One
// transaction; false (nothing written) when a statement fails.
bool LlenarTablasAnalisisLosaF(Conexion& conexion, const std::array<Grid*, 3>& hojas, const ModeloLosaFT& modelo,
                               const QString& nombre, const QString& titulo, QString* error = nullptr);
bool LlenarTablasDisenoLosaF(Conexion& conexion, const std::array<Grid*, 3>& hojas, const ModeloLosaFT& modelo,
                             const QString& nombre, const QString& titulo, QString* error = nullptr);

// The member filter of the design report: 0 beams, 1 slab strips, 2 along X, 3 along Y, 4 of
// section `seccion`. Hides the rows that fail, numbers the others 1.. in the row header and
// returns how many pass.
int FiltrarFilasDisenoLosaF(Grid& hoja, int numeroHoja, const ModeloLosaFT& modelo, int opcion, const QString& seccion);
void QuitarFiltroDisenoLosaF(Grid& hoja);

class VyrToolTip;

class ReporteLosaF : public QDialog {
  Q_OBJECT
 public:
  enum class Tipo { Analisis, Diseno };
  // Loads the results of ModeloLosaF in project CaminoProyecto; when they are missing or stale
  // the sheets stay empty and mensaje() says why.
  ReporteLosaF(Tipo tipo, QWidget* padre = nullptr);
  const QString& mensaje() const { return mensaje_; }
  Grid* hoja(int n) const { return hojas_[static_cast<size_t>(n - 1)]; }
  int hojaVisible() const;  // 1..3
  void MostrarHoja(int n);
  void Filtrar(int opcion, const QString& seccion = {});  // the design report's filter, applied
  bool filtrado() const { return filtrado_; }
  void Retorno();
  // The three sheets as the report's workbook at `archivo`, then the question whether to open it;
  // false (with the error shown) when it could not be built or saved.
  bool ExportarExcel(const QString& archivo);
  QString textoFilas() const;
  // Rebuilds the working report database and fills Generales and this report's tables.
  bool LLeneDatos(QString* error = nullptr);
  // The report choice, the tables and the report-output window (indices 9/10 or 11/12).
  void Reporte();

  VyrButton *BotonFiltrar = nullptr, *BotonExcel = nullptr, *BotonPantalla = nullptr, *BotonReportes = nullptr,
            *BotonRetorno = nullptr;
  VyrPanel* indicadorFiltro_ = nullptr;  // SSPanel2: shown and animated while filtered
  QPixmap Image1, Image2;                 // the return button's picture, plain and while filtered
  QMenu* Clip1 = nullptr;                 // the sheets' pop-up "Pantalla"
  QWidget* Panel1 = nullptr;              // holds the buttons, centred under the sheets
  VyrToolTip* Tip1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  // The count panel under the sheets and the filter's panel beside the buttons.
  void ColocarPaneles();
  void Cargar();
  void ActualizarFilas();
  Tipo tipo_;
  QString mensaje_;
  QTabWidget* pestanas_ = nullptr;
  std::array<Grid*, 3> hojas_{};
  VyrPanel* filas_ = nullptr;  // SSPanel1: the rows shown
  QLabel* aviso_ = nullptr;
  bool filtrado_ = false;
  bool cargado_ = false;
};

// Opens the report over `padre` after checking the results; a message box says why it cannot.
void AbrirReporteLosaF(ReporteLosaF::Tipo tipo, QWidget* padre);

}  // namespace cimbra
