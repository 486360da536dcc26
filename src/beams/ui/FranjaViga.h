#pragma once
// "Análisis Y Diseño de Vigas": the design window of the foundation beams on the strip windows'
// frame. Lists CorridasDatos2, reads the selected beam into DatosFranja, analyses and designs it
// with its stirrups and shows its sheet and three views (geometry, factored shear and moment,
// reinforcement).
#include "diseno/ui/DialogoNuevoElemento.h"
#include "strips/ui/MarcoFranjas.h"

namespace cimbra {

class FranjaViga : public MarcoFranjas {
  Q_OBJECT

 public:
  explicit FranjaViga(QWidget* padre = nullptr);

 protected:
  bool LeerDatosGenerales() override;
  void LeaElemento() override;
  void InicializarElemento() override;
  ResultadoDiseno DisenarFranja() override;
  HojaResultados HojaResultadosElemento() override;
  HojaResultados HojaRechazo() override;
  void DibujarVistaFranja(Superficie& superficie, int vista) override;
  bool MostrarNuevoElemento() override;
  bool MostrarDatosElemento() override;
  bool DialogoGenerales() override;
  QString DetalleEliminar() override;
  void EliminarDatosElemento(const QString& nombre) override;
  QString TablaReporte() const override { return {}; }
  bool AgregarFilaReporte(Registros&, int) override { return false; }
  void ExportarPantallaExcel(const QString& camino) override;
};

// "CREAR VIGA DE FUNDACIÓN": a new CorridasDatos2 row with NT 0, BV 0.4 and HV 1.
class FranjaVigaNueva : public DialogoNuevoElemento {
  Q_OBJECT

 public:
  explicit FranjaVigaNueva(QWidget* padre = nullptr);

  bool VerifiqueNombre(const QString& nombre) override;
  bool CrearTipo() override;

 protected:
  QString MensajeExiste(const QString& nombre) const override;
};

// The main toolbar's tool ID_FranjaR2 opens the window.
void RegistrarFranjaViga();

}  // namespace cimbra
