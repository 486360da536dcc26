#pragma once
// "DATOS GENERALES DE LOS MUROS DE GRAVEDAD": the data of one gravity wall on four pages (title,
// soils and passive pressure; the wall's outline; the backfill's outline on the wall and where the
// sloping backfill starts; the seismic action), saved into the row of MurosGDatos at
// RecordsetLista's position and the wall's rows of MurosGAreaP and MurosGAreaN. DatosMuroGravedad
// takes the values of each save; RespuestaDialogo is -1 after one.
#include <QDialog>
#include <vector>

#include "walls/engine/DatosMuros.h"

class QStackedWidget;

namespace cimbra {

class BocetoMuro;
class Grid;
class VyrButton;
class VyrCheck;
class VyrDouble;
class VyrLong;
class VyrText;
class VyrToolTip;

class MurosGDatos : public QDialog {
  Q_OBJECT

 public:
  explicit MurosGDatos(QWidget* padre = nullptr);

  void ColoquePantalla();        // the record into the controls
  bool Salvar();                 // QzButton2: false when a value was refused or not written
  void Pagina(int indice);       // 0 to 3
  int PaginaActual() const;
  // The count typed in Long1 (wall) or Long2 (backfill) applied to its grid: rows added with
  // zeros, rows beyond it dropped.
  void AplicarVertices(bool muro);
  bool Modificado() const { return modificado_; }

  VyrText* Text2 = nullptr;
  VyrDouble* Double[14] = {};  // Double[1] .. Double[13]
  VyrLong* Long1 = nullptr;    // wall vertices
  VyrLong* Long2 = nullptr;    // backfill vertices
  VyrCheck* Check1 = nullptr;  // seismic
  VyrCheck* Check2 = nullptr;  // passive pressure
  Grid* Spread1 = nullptr;     // seismic zones
  Grid* Spread2 = nullptr;     // wall outline
  Grid* Spread3 = nullptr;     // backfill outline
  VyrButton* QzButton2 = nullptr;   // Salvar
  VyrButton* VyrButton1 = nullptr;  // Retorno
  VyrButton* Button1 = nullptr;     // Anterior
  VyrButton* Button2 = nullptr;     // Siguiente
  QStackedWidget* Tab1 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void reject() override;

 private:
  bool Preguntar();
  double Valor(int i) const;
  std::vector<VerticeMuro> Vertices(const Grid* g, int n) const;
  void SeguirOpciones();

  bool modificado_ = false;
  bool colocando_ = false;
  bool cerrando_ = false;
  bool verticesPendientes_ = false;
};

}  // namespace cimbra
