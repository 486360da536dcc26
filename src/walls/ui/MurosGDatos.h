#pragma once
// "DATOS GENERALES DE LOS MUROS DE GRAVEDAD": the data of one gravity wall on four pages (title,
// soils and passive pressure; the wall's outline; the backfill's outline on the wall and where the
// sloping backfill starts; the seismic action), saved into the row of MurosGDatos at
// RecordsetLista's position and the wall's rows of MurosGAreaP and MurosGAreaN. DatosMuroGravedad
// takes the values of each save; Guardado() is true after one.
#include <vector>

#include "walls/engine/DatosMuros.h"
#include "walls/ui/DialogoDatosMuro.h"

namespace cimbra {

class VyrLong;
class VyrText;

class MurosGDatos : public DialogoDatosMuro {
  Q_OBJECT

 public:
  explicit MurosGDatos(QWidget* padre = nullptr);

  void ColoquePantalla() override;
  bool Salvar() override;
  // The count typed in Long1 (wall) or Long2 (backfill) applied to its grid: rows added with
  // zeros, rows beyond it dropped.
  void AplicarVertices(bool muro);

  VyrText* Text2 = nullptr;
  VyrDouble* Double[14] = {};  // Double[1] .. Double[13]
  VyrLong* Long1 = nullptr;    // wall vertices
  VyrLong* Long2 = nullptr;    // backfill vertices
  VyrCheck* Check1 = nullptr;  // seismic
  VyrCheck* Check2 = nullptr;  // passive pressure
  Grid* Spread1 = nullptr;     // seismic zones
  Grid* Spread2 = nullptr;     // wall outline
  Grid* Spread3 = nullptr;     // backfill outline

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  double Valor(int i) const;
  std::vector<VerticeMuro> Vertices(const Grid* g, int n) const;
  void SeguirOpciones();

  bool verticesPendientes_ = false;
};

}  // namespace cimbra
