#pragma once
// What the footing windows add to the design-window frame: the bar lists of the reinforcement
// view (their panel, their filling after a design, the saved choices of the row, a new choice
// saved at once), the design of the current footing that keeps the record as read when the
// design does not finish, and the new-footing dialog of a kind.
#include "diseno/ui/VentanaDiseno.h"
#include "footings/engine/GeneralDirectas.h"

namespace cimbra {

class VyrCombo;
class VyrLabel;

class MarcoZapatas : public VentanaDiseno {
  Q_OBJECT

 public:
  // The design of the last footing read.
  const ResultadoDisenoZapata& UltimoDiseno() const { return ultimo_; }

  VyrPanel* PanelC = nullptr;
  VyrLabel* VyrLabel1 = nullptr;
  VyrLabel* VyrLabel2 = nullptr;
  VyrCombo* Combo1 = nullptr;
  VyrCombo* Combo2 = nullptr;

 protected:
  using Disenador = ResultadoDisenoZapata (*)(DatosZapataT&, const DatosGeneralesDisenoT&, ArmadurasZapata&);

  explicit MarcoZapatas(ConfiguracionMarco configuracion, QWidget* padre = nullptr);

  // Reads the footing at the list's row; a stored value out of range is named in a message.
  void LeaElemento() final;

  // The footing at the list's row into DatosZapata; returns the message naming the file, table
  // and column of a stored value out of range, empty when every value is valid.
  virtual QString LeerZapata() = 0;
  // Shows the message of a footing read, when there is one ("Leer Zapata...").
  void AvisarLectura(const QString& aviso);

  // DatosZapata designed by `disenar`; on success the record, the bar arrangements and the lists
  // take the design, otherwise everything stays as read.
  ResultadoCalculo CalcularZapataCon(Disenador disenar);
  // The footing's report row, with its results cleared when the design did not finish.
  bool AgregarFilaZapata(Registros& reporte, int numero,
                         bool (*agregar)(Registros&, int, const DatosZapataT&, const ArmadurasZapata&));
  // The new-element dialog for footings of `tipo` (0 isolated, 1 edge).
  bool MostrarNuevaZapata(uint8_t tipo);
  // The results workbook, user filled in: the geometry view at D7 and the reinforcement view at
  // row 7 of `columnaRefuerzo` (or the first column clear of the geometry), each view whole on the
  // drawing report's picture size.
  // The geometry at D7 and the reinforcement at row 7 of `columnaRefuerzo`, each drawn on `tamano` pixels.
  void ExportarLibroZapata(const QString& camino, DisenoLibroResultados d, int columnaRefuerzo, QSize tamano);

  void ReglaOpciones() override;
  void AlCambiarVista(int vista) override;
  void PrepararGraficosElemento() override;

  ResultadoDisenoZapata ultimo_;

 private:
  void LlenarListasBarras();
  void CambioBarra(bool direccionX);
};

}  // namespace cimbra
