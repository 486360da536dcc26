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
  // A click of view button `boton` (0 "Inicializar Pantalla" .. 11): the drawing's view flags as
  // the button sets or clears them, then the drawing again.
  void ClicVista(int boton);

 protected:
  bool LeerDatosGenerales() override;
  bool DisenoAceptaGenerales(const DatosGeneralesDisenoT& g) const override;
  void LeaElemento() override;
  void InicializarElemento() override;
  ResultadoCalculo CalcularElemento() override;
  HojaResultados HojaResultadosElemento() override;
  HojaResultados HojaRechazo() override;
  void DibujarVista(Superficie& superficie, int vista) override;
  // The drawing report: the twelve views of each mat, or, for the selected mat alone, the one
  // picture of the view on screen; each named by its view.
  // A mat whose punching is not verified (a mat with beams) has no punching page.
  bool VistaEnReporte(int vista) const override;
  void TrasGuardarGraficos() override;
  QString TituloVistaReporte(int vista) const override;
  bool MostrarNuevoElemento() override;
  bool MostrarDatosElemento() override;
  void MostrarDatosGenerales() override;
  QString TablaReporte() const override;
  // The results report of every mat: its LosaR row and the rows of its vertices, holes, columns
  // and additional points, as the report window's sheets show them.
  void PrepararReporte(Conexion& conexion) override;
  bool AgregarFilaReporte(Registros& reporte, int numero) override;
  void TerminarReporte() override;
  // "Losa: ", the name and six blanks, the title, then the question: a line each.
  QString PreguntaEliminar() override;
  void EliminarDatosElemento(const QString& nombre) override;
  void ExportarPantallaExcel(const QString& camino) override;

 private:
  QString rechazo_;
  Conexion* conexionReporte_ = nullptr;  // while the results report is filled
  uint8_t BloqueoVistas = 0;  // 1 while "Inicializar Pantalla" releases the other view buttons
};

void RegistrarLosaR();

}  // namespace cimbra
