#pragma once
// "Franja Elástica": the design window of strips on elastic soil (ElasticaDatos and its tables,
// general data ElasticaG) on the strip windows' frame. Four views: geometry, factored shear and
// moment diagrams, reinforcement, and the springs' reactions and displacements.
#include "strips/ui/MarcoFranjas.h"

namespace cimbra {

class FranjaElastica : public MarcoFranjas {
  Q_OBJECT

 public:
  explicit FranjaElastica(QWidget* padre = nullptr);

  // The pressed state of the tool "ID_Juntas" into FlagJuntas, and the view drawn again.
  void EjecuteNumeracionJuntas();

 protected:
  HojaResultados HojaResultadosElemento() override;
  void DibujarVistaFranja(Superficie& superficie, int vista) override;
  QString TablaReporte() const override { return QStringLiteral("Elastica"); }
  bool AgregarFilaReporte(Registros&, int) override { return true; }
  void ExportarPantallaExcel(const QString& camino) override;

 private:
  // "Reportes": the results window of the current strip, which prints its report.
  void MostrarResultados();
};

// The main toolbar's tool ID_FranjaF opens the window.
void RegistrarFranjaElastica();

}  // namespace cimbra
