#pragma once
// The design window of pile caps (table CabezalesP): the frame of every design window with the
// cap's record, its strut-and-tie design by cap type, its result sheet, two views (geometry,
// reinforcement) and the cap dialogs.
#include "diseno/ui/VentanaDiseno.h"
#include "pilecaps/engine/DatosCabezal.h"

namespace cimbra {

class Cabezales : public VentanaDiseno {
  Q_OBJECT

 public:
  explicit Cabezales(QWidget* padre = nullptr);

  // The message of the last design the window refused (empty after a design).
  const QString& MensajeRechazo() const { return rechazo_; }

 protected:
  bool LeerDatosGenerales() override;
  // The caps' depths are fixed by the piles and a cap on one pile has no ties: no general datum the
  // read takes stops every cap (fy of 0 stops the ties of a cap of several piles, which says so).
  bool DisenoAceptaGenerales(const DatosGeneralesDisenoT&) const override { return true; }
  void LeaElemento() override;
  void InicializarElemento() override;
  ResultadoCalculo CalcularElemento() override;
  HojaResultados HojaResultadosElemento() override;
  HojaResultados HojaRechazo() override;
  void DibujarVista(Superficie& superficie, int vista) override;
  bool MostrarNuevoElemento() override;
  bool MostrarDatosElemento() override;
  void MostrarDatosGenerales() override;
  QString TablaReporte() const override { return QStringLiteral("Cabezales"); }
  bool AgregarFilaReporte(Registros& reporte, int numero) override;
  QString PreguntaEliminar() override;
  void ExportarPantallaExcel(const QString& camino) override;

 private:
  QString rechazo_;
};

// Makes the main toolbar's tool ID_CabezalesP open the window.
void RegistrarCabezales();

}  // namespace cimbra
