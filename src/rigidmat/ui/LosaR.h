#pragma once
// "Análisis de Losa Rígida": the design window of rigid mats on the design frame. Reading a mat
// is followed at once by the rigid-plate analysis; the twelve view buttons show the combinations
// of the drawing's view flags; the report button opens the rigid-mat report window.
#include "diseno/ui/VentanaDiseno.h"

namespace cimbra {

class LosaR : public VentanaDiseno {
  Q_OBJECT

 public:
  explicit LosaR(QWidget* padre = nullptr);

  // The message of the last refused analysis (empty when the mat was analysed).
  const QString& Rechazo() const { return rechazo_; }
  // The rigid-mat report window on the current mat.
  void AbrirReporteLosa();

 protected:
  bool LeerDatosGenerales() override;
  void LeaElemento() override;
  void InicializarElemento() override;
  ResultadoCalculo CalcularElemento() override;
  HojaResultados HojaResultadosElemento() override;
  HojaResultados HojaRechazo() override;
  void DibujarVista(Superficie& superficie, int vista) override;
  void AlCambiarVista(int vista) override;
  bool MostrarNuevoElemento() override;
  bool MostrarDatosElemento() override;
  void MostrarDatosGenerales() override;
  QString TablaReporte() const override;
  bool AgregarFilaReporte(Registros& reporte, int numero) override;
  QString DetalleEliminar() override;
  void EliminarDatosElemento(const QString& nombre) override;
  void ExportarPantallaExcel(const QString& camino) override;

 private:
  QString rechazo_;
};

void RegistrarLosaR();

}  // namespace cimbra
