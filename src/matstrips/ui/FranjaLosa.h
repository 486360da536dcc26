#pragma once
// "Análisis Y Diseño de Losas": the design window of the mat strips on the strip windows' frame.
// Lists FLosaDatos, reads the selected strip into DatosFranjaLosa, designs it per metre of width
// and shows its sheet and three views (geometry, factored shear and moment, steel).
#include "diseno/ui/DialogoNuevoElemento.h"
#include "strips/ui/MarcoFranjas.h"

namespace cimbra {

class FranjaLosa : public MarcoFranjas {
  Q_OBJECT

 public:
  explicit FranjaLosa(QWidget* padre = nullptr);

 protected:
  bool LeerDatosGenerales() override;
  void LeaElemento() override;
  void InicializarElemento() override;
  QString FaltaParaDiseno() const override;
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
  // Esc does not close this window: on the drawing it returns to the whole strip.
};

// "CREAR LOSA DE FUNDACIÓN": a new FLosaDatos row with NT 0, H 0.4 and FS 1.55.
class FranjaLosaNueva : public DialogoNuevoElemento {
  Q_OBJECT

 public:
  explicit FranjaLosaNueva(QWidget* padre = nullptr);

  bool VerifiqueNombre(const QString& nombre) override;
  bool CrearTipo() override;

 protected:
  QString MensajeExiste(const QString& nombre) const override;
};

// The main toolbar's tool ID_FranjaL opens the window.
void RegistrarFranjaLosa();

}  // namespace cimbra
