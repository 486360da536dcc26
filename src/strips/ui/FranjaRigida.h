#pragma once
// "Franja Rígida": the design window of rigid strips on the design frame, for footing strips
// (ModoFranjaRigida 0: CorridasDatos and its tables, general data CorridasG) and strips of a
// rigid mat (1: the tables with the suffix 1, CorridasG1). Three views (geometry, factored shear
// and moment diagrams, reinforcement), each drawn for a slab strip or a strip with a beam.
#include <cstdint>

#include "platform/db/BaseDatos.h"
#include "strips/engine/ReporteFranjas.h"
#include "strips/ui/MarcoFranjas.h"

namespace cimbra {

class FranjaRigida : public MarcoFranjas {
  Q_OBJECT

 public:
  explicit FranjaRigida(QWidget* padre = nullptr);

  uint8_t Modo() const { return Tipo(); }

 protected:
  // The footing strips size their plan with F; the strips cut from a rigid mat do not use it.
  bool DisenoAceptaGenerales(const DatosGeneralesDisenoT& g) const override {
    return GeneralesConcretoAceptados(g) && (Modo() != 0 || g.FactorB > 0.0);
  }
  HojaResultados HojaResultadosElemento() override;
  QStringList LineasFallaDelDiseno() override;
  void DibujarVistaFranja(Superficie& superficie, int vista) override;
  QString TablaReporte() const override;
  void AntesDelReporte() override;
  void LLeneDatos() override;
  bool AgregarFilaReporte(Registros& reporte, int numero) override;
  void PrepararReporte(Conexion& conexion) override;
  void TerminarReporte() override;
  void ExportarPantallaExcel(const QString& camino) override;
  void MostrarDatosGenerales() override;

 private:
  // The three views of the strip just read and designed, as its report row carries them.
  GraficosReporteFranja GraficosReporte();

  Registros tramosReporte_;    // CorridasLT and CorridasColumnas of the report being filled
  Registros columnasReporte_;
};

// The main toolbar's tools ID_FranjaR (footing strips) and ID_FranjaR1 (strips of a rigid mat)
// open the window in the mode the main window has set.
void RegistrarFranjaRigida();

}  // namespace cimbra
