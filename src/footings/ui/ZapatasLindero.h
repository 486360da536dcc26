#pragma once
// The design window of edge footings held by a tie beam (table ZapatasL): the footing windows'
// frame with the edge footing's record, design, result sheet, two views, report rows, workbook
// and the data dialog "FUNCIONES DE LINDERO".
#include "footings/engine/DatosZapata.h"
#include "footings/ui/MarcoZapatas.h"

namespace cimbra {

class ZapatasLindero : public MarcoZapatas {
  Q_OBJECT

 public:
  explicit ZapatasLindero(QWidget* padre = nullptr);

 protected:
  bool LeerDatosGenerales() override;
  bool DisenoAceptaGenerales(const DatosGeneralesDisenoT& g) const override;
  QString LeerZapata() override;
  void InicializarElemento() override;
  ResultadoCalculo CalcularElemento() override;
  HojaResultados HojaResultadosElemento() override;
  HojaResultados HojaRechazo() override;
  void DibujarVista(Superficie& superficie, int vista) override;
  bool MostrarNuevoElemento() override;
  bool MostrarDatosElemento() override;
  void MostrarDatosGenerales() override;
  QString TablaReporte() const override { return QStringLiteral("ZapatasD"); }
  bool AgregarFilaReporte(Registros& reporte, int numero) override;
  void ExportarPantallaExcel(const QString& camino) override;
  QString DetalleEliminar() override { return DatosZapata.Titulo; }  // the footing's title
};

// Makes the main toolbar's tool ID_ZapatasL open the window.
void RegistrarZapatasLindero();

}  // namespace cimbra
