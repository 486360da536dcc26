#pragma once
// The window frame of the combined footings (two columns on one base): the design-window frame
// with the combined-footing record DatosCombinada, the kind's general-data table, the shared
// new-element, general-data and two-column data dialogs, the result sheet, the views, the report
// rows of table "Combinada" and the workbook of the sheet with every view.
//
// A shape's window derives from it and gives, in a ConfiguracionCombinada, only its differences:
// its tables and texts, how a row is read, its design, its sheet, its views, its report row and
// its workbook titles. A shape with its own data dialog overrides MostrarDatosElemento().
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "combined/engine/CombinadaRectangular.h"
#include "combined/engine/DatosCombinada.h"
#include "diseno/ui/VentanaDiseno.h"

namespace cimbra {

struct ConfiguracionCombinada {
  ConfiguracionMarco marco;   // list table, texts, view buttons, report index and title
  QString tablaGenerales;     // "ZapatasGR": the one-row general data of the kind
  uint8_t tipoNueva = 0;      // TipoFundacionNueva of the new-element dialog
  uint8_t modoDatos = 0;      // ModoCombinadaDatos of the two-column data dialog (0 BY, 1 BY1 and BY2)
  // The row at the list's position into the record; the message naming a stored value out of range.
  std::function<QString(Registros&, DatosCombinadaT&, double D8)> leer;
  // The design of the record under the name; the record stays as read when it is refused.
  std::function<ResultadoDisenoCombinada(DatosCombinadaT&, const DatosGeneralesDisenoT&, const QString&)> disenar;
  std::function<HojaResultados(const DatosCombinadaT&, const DatosGeneralesDisenoT&, const QString&)> hoja;
  std::function<HojaResultados(const DatosCombinadaT&, const QString&, const QString&)> hojaRechazo;
  // One drawing per view button, in the buttons' order.
  std::vector<std::function<void(Superficie&, const DatosGeneralesDisenoT&)>> vistas;
  // Writes the record into the list's current row; set where the result report saves the
  // selected footing before its loop re-reads every row.
  std::function<bool(Registros&, const DatosCombinadaT&, double D8)> salvar;
  // The report row (number, list name, list title, record) of table "Combinada".
  std::function<bool(Registros&, int, const QString&, const QString&, const DatosCombinadaT&)> filaReporte;
  // Workbook: sheet name, titles, section colours, underlined rows, each view's cell (row, column)
  // and the size each view is drawn at.
  DisenoLibroResultados libro;
  std::vector<QPoint> celdasLibro;
  QSize tamanoLibro;
  // How the views are drawn for the workbook: all through the one scratch picture, on screen's
  // layout unless the shape draws them off-screen (ModoExportacion -1).
  DibujoLibro dibujoLibro{.unaImagenTemporal = true};
};

// What the combined windows share: their buttons, tooltips, delete question, rejected sheet and
// workbook sections, for the list table `tabla` under the heading `encabezado`.
ConfiguracionCombinada ConfiguracionBaseCombinada(const QString& tabla, const QString& encabezado);
// The three view buttons (geometry, diagrams, reinforcement) with their tips.
std::vector<VistaMarco> VistasCombinada(const QString& tipGeometria, const QString& tipDiagramas,
                                        const QString& tipRefuerzo);

class MarcoCombinadas : public VentanaDiseno {
  Q_OBJECT

 public:
  const ResultadoDisenoCombinada& UltimoDiseno() const { return ultimo_; }

 protected:
  explicit MarcoCombinadas(ConfiguracionCombinada configuracion, QWidget* padre = nullptr);

  bool LeerDatosGenerales() override;
  // The concrete designs' rule and a self-weight factor above 0, which every combined footing needs.
  bool DisenoAceptaGenerales(const DatosGeneralesDisenoT& g) const override {
    return GeneralesConcretoAceptados(g) && g.FactorB > 0.0;
  }
  void LeaElemento() override;
  void InicializarElemento() override;
  ResultadoCalculo CalcularElemento() override;
  HojaResultados HojaResultadosElemento() override;
  HojaResultados HojaRechazo() override;
  void DibujarVista(Superficie& superficie, int vista) override;
  bool MostrarNuevoElemento() override;
  bool MostrarDatosElemento() override;
  void MostrarDatosGenerales() override;
  QString TablaReporte() const override { return QStringLiteral("Combinada"); }
  bool AgregarFilaReporte(Registros& reporte, int numero) override;
  void LLeneDatos() override;
  QString DetalleEliminar() override;
  void ExportarPantallaExcel(const QString& camino) override;

  const ConfiguracionCombinada& Combinada() const { return combinada_; }

 private:
  void DibujarForma(Superficie& superficie, int vista);
  // On screen, the full view (zoom 1, no pan) of a drawing taller or wider than the surface is
  // shown whole: the zoom and pan that fit its labels and bodies, kept while the user leaves them.
  void AjustarAlDibujo(Superficie& superficie, int vista);

  ConfiguracionCombinada combinada_;
  ResultadoDisenoCombinada ultimo_;
  bool recienCreada_ = false;
  bool datosDeNueva_ = false;  // the data dialog comes next for the footing just created
  bool ajustado_ = false;
  double zoomAjuste_ = 1.0;
  float panXAjuste_ = 0, panYAjuste_ = 0;
};

}  // namespace cimbra
