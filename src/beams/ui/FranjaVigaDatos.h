#pragma once
// "DATOS GENERALES DE LA VIGA DE FUNDACIÓN": the foundation beam in DatosFranja (the list row at
// which RecordsetLista stands) on two pages: title, section, load factor, axes and spans; then
// the loads of every span and the columns on the axes. "Salvar" checks, takes the entries into
// the record and writes the beam's tables at once, and the dialog stays open.
#include <QDialog>

#include "platform/grid/MarcaEdicionCeldas.h"

class QStackedWidget;

namespace cimbra {

class Grid;
class VyrButton;
class VyrDouble;
class VyrLong;
class VyrText;
class VyrToolTip;

class FranjaVigaDatos : public QDialog {
  Q_OBJECT

 public:
  explicit FranjaVigaDatos(QWidget* padre = nullptr);

  bool Salvar();         // checks, record, tables; true when saved
  bool Guardado() const { return guardado_; }  // a save went through
  void AplicarTramos();  // the span count into the grids (Enter or leaving the box)
  void ColoqueEjes();    // axis names into the span, load and column grids
  void MostrarPagina(int pagina);  // 0 or 1, with "Anterior" and "Siguiente" set to match
  int Pagina() const;
  bool EdicionCelda() const { return edicionCelda_.Marcada(); }

  VyrText* Text1 = nullptr;      // title
  VyrDouble* Double1 = nullptr;  // BV
  VyrDouble* Double2 = nullptr;  // HV
  VyrDouble* Double3 = nullptr;  // FS
  VyrLong* Long1 = nullptr;      // spans
  Grid* Spread1 = nullptr;       // axes
  Grid* Spread2 = nullptr;       // spans
  Grid* Spread3 = nullptr;       // columns
  Grid* Spread4 = nullptr;       // loads
  VyrButton* Anterior = nullptr;
  VyrButton* Siguiente = nullptr;
  VyrButton* QzButton1 = nullptr;  // Retorno
  VyrButton* QzButton2 = nullptr;  // Salvar
  VyrToolTip* Tip1 = nullptr;

 private:
  void keyPressEvent(QKeyEvent* e) override;
  void ConfigurarSpread();
  void ColoquePantalla();
  void ColoqueDatos();
  bool Rechazar(const QString& mensaje, QWidget* foco, int pagina, const QString& titulo = QString());

  QStackedWidget* paginas_ = nullptr;
  bool tramosCambiados_ = false;
  bool colocando_ = false;
  bool guardado_ = false;
  MarcaEdicionCeldas edicionCelda_;  // a grid cell was edited: the next Esc is the grid's, not the dialog's
};

}  // namespace cimbra
