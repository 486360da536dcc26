#pragma once
// The design window of cantilever retaining walls (table MurosCDatos): the frame of every design
// window with the wall's record, analysis, result sheet, five views (geometry, earth pressure,
// seismic earth pressure, stem diagrams, reinforcement) and the wall dialogs. The seismic view's
// button is enabled only for a wall with the seismic case.
#include <cmath>

#include "platform/db/BaseDatos.h"
#include "walls/ui/MarcoMuros.h"

namespace cimbra {

class MurosCantilever : public MarcoMuros {
  Q_OBJECT

 public:
  explicit MurosCantilever(QWidget* padre = nullptr);

 protected:
  bool ConSismo() const override;
  bool LeerDatosGenerales() override;
  // The concrete's weight loads the wall beside the reinforced-concrete rule.
  bool DisenoAceptaGenerales(const DatosGeneralesDisenoT& g) const override {
    return GeneralesConcretoAceptados(g) && std::isfinite(g.PesoC) && g.PesoC > 0.0;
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
  QString TablaReporte() const override { return QStringLiteral("MuroCantilever"); }
  bool AgregarFilaReporte(Registros& reporte, int numero) override;
  void PrepararReporte(Conexion& conexion) override;
  void ExportarPantallaExcel(const QString& camino) override;
};

// Makes the main toolbar's tool ID_MurosC open the window.
void RegistrarMurosCantilever();

}  // namespace cimbra
