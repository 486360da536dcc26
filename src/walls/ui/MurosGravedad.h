#pragma once
// The design window of gravity retaining walls (table MurosGDatos with the outlines MurosGAreaP and
// MurosGAreaN): the frame of every design window with the wall's record, analysis, result sheet,
// three views (geometry, earth pressure, seismic earth pressure) and the wall dialogs. Renaming
// and deleting a wall carry its outlines along.
#include <cmath>

#include "platform/db/BaseDatos.h"
#include "walls/ui/MarcoMuros.h"

namespace cimbra {

class MurosGravedad : public MarcoMuros {
  Q_OBJECT

 public:
  explicit MurosGravedad(QWidget* padre = nullptr);

 protected:
  bool ConSismo() const override;
  bool LeerDatosGenerales() override;
  // A gravity wall is plain concrete: no strength or cover enters its design, its weight does.
  bool DisenoAceptaGenerales(const DatosGeneralesDisenoT& g) const override {
    return std::isfinite(g.PesoMuro) && g.PesoMuro > 0.0;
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
  void EliminarDatosElemento(const QString& nombre) override;
  QString TablaReporte() const override { return QStringLiteral("MuroGravedad"); }
  bool AgregarFilaReporte(Registros& reporte, int numero) override;
  void PrepararReporte(Conexion& conexion) override;
  void ExportarPantallaExcel(const QString& camino) override;
};

// Makes the main toolbar's tool ID_MurosG open the window.
void RegistrarMurosGravedad();

}  // namespace cimbra
