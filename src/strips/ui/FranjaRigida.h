#pragma once
// "Franja Rígida": the design window of rigid strips on the design frame, for footing strips
// (ModoFranjaRigida 0: CorridasDatos and its tables, general data CorridasG) and strips of a
// rigid mat (1: the tables with the suffix 1, CorridasG1). Three views (geometry, factored shear
// and moment diagrams, reinforcement), each drawn for a slab strip or a strip with a beam.
#include <cstdint>

#include "diseno/ui/VentanaDiseno.h"
#include "platform/db/BaseDatos.h"
#include "strips/engine/DisenoFranja.h"

namespace cimbra {

class FranjaRigida : public VentanaDiseno {
  Q_OBJECT

 public:
  explicit FranjaRigida(QWidget* padre = nullptr);

  uint8_t Modo() const { return modo_; }
  const ResultadoDiseno& UltimoDiseno() const { return ultimo_; }

 protected:
  bool LeerDatosGenerales() override;
  void LeaElemento() override;
  void InicializarElemento() override;
  ResultadoCalculo CalcularElemento() override;
  HojaResultados HojaResultadosElemento() override;
  HojaResultados HojaRechazo() override;
  void DibujarVista(Superficie& superficie, int vista) override;
  bool MostrarNuevoElemento() override;
  bool MostrarDatosElemento() override;
  void MostrarDatosGenerales() override;
  QString TablaReporte() const override;
  bool AgregarFilaReporte(Registros& reporte, int numero) override;
  void PrepararReporte(Conexion& conexion) override;
  void TerminarReporte() override;
  QString DetalleEliminar() override;
  void ExportarPantallaExcel(const QString& camino) override;

 private:
  uint8_t modo_;
  ResultadoDiseno ultimo_;
  bool disenada_ = false;
  Registros tramosReporte_;    // CorridasLT and CorridasColumnas of the report being filled
  Registros columnasReporte_;
};

// The main toolbar's tools ID_FranjaR (footing strips) and ID_FranjaR1 (strips of a rigid mat)
// open the window in the mode the main window has set.
void RegistrarFranjaRigida();

}  // namespace cimbra
