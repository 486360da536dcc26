#pragma once
// "DATOS GENERALES DE LA FRANJA RÍGIDA": the data of the rigid strip in DatosFranja (the list
// row at which RecordsetLista stands), with its axis, span and column grids. Mode 0 (footing
// strips) edits the column loads and lets the base be designed or fixed; mode 1 (strips of a
// rigid mat) has no column loads, always fixed dimensions and the acting edge pressures; mode 2
// (TipoFranjaElastica, "DATOS GENERALES DE LA FRANJA ELÁSTICA") edits a strip on elastic soil with
// its subgrade modulus and spring interval. A save checks the entries, takes them into DatosFranja
// and writes the mode's four tables at once.
#include "diseno/ui/DialogoDatosElemento.h"
#include "platform/grid/MarcaEdicionCeldas.h"

#include <cstdint>

namespace cimbra {

class Grid;
class VyrButton;
class VyrDouble;
class VyrLong;
class VyrOption;
class VyrPanel;
class VyrText;
class VyrToolTip;

class FranjaDatos : public DialogoDatosElemento {
  Q_OBJECT

 public:
  explicit FranjaDatos(uint8_t modo, QWidget* padre = nullptr);

  bool Salvar() override;    // QzButton2: checks, record, tables; true when saved
  void AplicarTramos();      // the span count into the grids (Enter or leaving Long1)
  void ColoqueEjes();        // axis names into the span and column grids
  bool Modificado() const { return modificado_; }
  bool EdicionCelda() const { return edicionCelda_.Marcada(); }

  VyrLong* Long1 = nullptr;
  VyrDouble* DoubleFS = nullptr;  // Double6 (mode 0) or Double7 (mode 1)
  VyrText* Text1 = nullptr;
  VyrOption* Option1 = nullptr;   // columns on the slab
  VyrOption* Option2 = nullptr;   // columns on a beam
  VyrPanel* QzPanel1 = nullptr;   // the picture of both kinds of strip
  VyrDouble* Double1 = nullptr;   // BV
  VyrDouble* Double2 = nullptr;   // HV
  VyrOption* Option3 = nullptr;   // base designed (mode 0)
  VyrOption* Option4 = nullptr;   // base fixed (mode 0)
  VyrDouble* Double3 = nullptr;   // B
  VyrDouble* Double4 = nullptr;   // H
  VyrDouble* Double5 = nullptr;   // Qu1 (mode 1)
  VyrDouble* Double6 = nullptr;   // Qu2 (mode 1)
  VyrLong* Long2 = nullptr;       // subgrade modulus (elastic)
  VyrDouble* DoubleIntervalo = nullptr;  // spring interval (elastic)
  VyrButton* VyrButton1 = nullptr;  // "1.-Módulo Winkler" (elastic)
  VyrButton* QzButton6 = nullptr;   // "2.-Módulo Balasto" (elastic)
  Grid* Spread1 = nullptr;        // axes
  Grid* Spread2 = nullptr;        // spans
  Grid* Spread3 = nullptr;        // columns
  VyrButton* QzButton1 = nullptr; // Retorno
  VyrButton* QzButton2 = nullptr; // Salvar
  VyrToolTip* Tip1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void ConfigurarSpread();
  void ColoquePantalla();
  void ColoqueDatos();
  void ElegirViga(bool viga);
  void ElegirBase(bool fija);
  bool Preguntar() override;
  bool Rechazar(const QString& mensaje, QWidget* foco, const QString& titulo = QString());
  int ColumnaAX() const { return modo_ == 1 ? 3 : 5; }

  uint8_t modo_;
  bool modificado_ = false;
  bool tramosCambiados_ = false;
  MarcaEdicionCeldas edicionCelda_;  // a grid cell was edited: the next Esc is the grid's, not the dialog's
  bool colocando_ = false;
};

}  // namespace cimbra
