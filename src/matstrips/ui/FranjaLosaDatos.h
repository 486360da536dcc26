#pragma once
// "DATOS GENERALES DE LA LOSA DE FUNDACIÓN": the mat strip in DatosFranjaLosa (the list row at
// which RecordsetLista stands) with its thickness, load factor, title and the axis, span and
// support grids. "Salvar" checks, takes the entries into the record and writes the strip's
// tables, and the dialog stays open; closing with unsaved changes asks whether to save them.
#include "diseno/ui/DialogoDatosElemento.h"
#include "platform/grid/MarcaEdicionCeldas.h"

namespace cimbra {

class Grid;
class VyrButton;
class VyrDouble;
class VyrLabel;
class VyrLong;
class VyrText;
class VyrToolTip;

class FranjaLosaDatos : public DialogoDatosElemento {
  Q_OBJECT

 public:
  explicit FranjaLosaDatos(QWidget* padre = nullptr);

  bool Salvar() override;  // checks, record, tables; true when saved
  void AplicarTramos();  // the span count into the grids (Enter or leaving the box)
  void ColoqueEjes();    // axis names into the span and support grids
  bool Modificado() const { return modificado_; }
  bool EdicionCelda() const { return edicionCelda_.Marcada(); }

  VyrText* Text1 = nullptr;      // title
  VyrLabel* LabelB = nullptr;    // B, always 1.00
  VyrDouble* Double1 = nullptr;  // H
  VyrDouble* Double2 = nullptr;  // FS
  VyrLong* Long1 = nullptr;      // spans
  Grid* Spread1 = nullptr;       // axes
  Grid* Spread2 = nullptr;       // spans and loads
  Grid* Spread3 = nullptr;       // supports
  VyrButton* QzButton2 = nullptr;  // Salvar
  VyrButton* QzButton1 = nullptr;  // Retorno
  VyrToolTip* Tip1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void ConfigurarSpread();
  void ColoquePantalla();
  void ColoqueDatos();
  bool Preguntar() override;

  bool modificado_ = false;
  bool tramosCambiados_ = false;
  MarcaEdicionCeldas edicionCelda_;  // an axis or span cell was edited: the next Esc is the grid's, not the dialog's
  bool colocando_ = false;
};

}  // namespace cimbra
