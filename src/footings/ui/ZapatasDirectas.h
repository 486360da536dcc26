#pragma once
// The design window of centred isolated footings (table ZapatasD): the frame of every design
// window with the footing's record, design, result sheet, two views (geometry, reinforcement),
// the bar options of the reinforcement view and the footing dialogs.
#include "footings/ui/MarcoZapatas.h"

namespace cimbra {

class ZapatasDirectas : public MarcoZapatas {
  Q_OBJECT

 public:
  explicit ZapatasDirectas(QWidget* padre = nullptr);

  // The data dialog's entry: selects list row `fila` (1-based) and shows that footing.
  void ColoqueZapata(int fila) { ColoqueElemento(fila); }
  // Minimum plan of the footing read last (unchanged, false, when P x FactorB is zero).
  bool CalcularArearMinima(double& minBX, double& minBY);

 protected:
  bool LeerDatosGenerales() override;
  // The concrete designs' rule and a self-weight factor above 0, which every loaded footing needs.
  bool DisenoAceptaGenerales(const DatosGeneralesDisenoT& g) const override {
    return GeneralesConcretoAceptados(g) && g.FactorB > 0.0;
  }
  QString LeerZapata() override;
  void InicializarElemento() override;
  ResultadoCalculo CalcularElemento() override;
  HojaResultados HojaResultadosElemento() override;
  HojaResultados HojaRechazo() override;
  void DibujarVista(Superficie& superficie, int vista) override;
  bool MostrarNuevoElemento() override;
  bool MostrarDatosElemento() override;
  void MostrarDatosGenerales() override;
  QString TablaReporte() const override { return QStringLiteral("ZapatasD"); }
  bool AgregarFilaReporte(Registros& reporte, int numero) override;
  QString FallaDelDiseno() const override;
  void ExportarPantallaExcel(const QString& camino) override;

 private:
  // The data dialog was just accepted: the plan the design enlarges is stored with the footing.
  // Selecting or browsing a footing never writes it.
  bool guardarPlano_ = false;
};

// Makes the main toolbar's tool ID_ZapatasD open the window.
void RegistrarZapatasDirectas();

}  // namespace cimbra
