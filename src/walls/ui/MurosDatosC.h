#pragma once
// "DATOS GENERALES DEL MURO EN CANTILEVER": the data of one cantilever wall on four pages (type and
// dimensions with "Generar", shear key and passive pressure, backfill and foundation soil, seismic
// action), saved into the row of MurosCDatos at RecordsetLista's position. The record
// DatosMuroCantilever takes the values of each save; Guardado() is true after one.
#include "walls/ui/DialogoDatosMuro.h"

namespace cimbra {

class BocetoMuro;
class VyrOption;
class VyrText;

class MurosDatosC : public DialogoDatosMuro {
  Q_OBJECT

 public:
  explicit MurosDatosC(QWidget* padre = nullptr);

  void ColoquePantalla() override;
  void Generar();          // QzButton1: dimensions proportioned from H
  bool Salvar() override;

  VyrOption* Option1 = nullptr;
  VyrOption* Option2 = nullptr;
  VyrOption* Option3 = nullptr;
  VyrText* Text2 = nullptr;
  VyrDouble* Double[21] = {};  // Double[1] .. Double[20]
  VyrCheck* Check1 = nullptr;  // shear key
  VyrCheck* Check2 = nullptr;  // passive pressure
  VyrCheck* Check3 = nullptr;  // seismic
  VyrCheck* Check4 = nullptr;  // soil on the toe
  VyrButton* QzButton1 = nullptr;  // Generar
  Grid* Spread1 = nullptr;         // seismic zones
  BocetoMuro* QzPanel1 = nullptr;  // wall types
  BocetoMuro* QzPanel3 = nullptr;  // shear key
  BocetoMuro* QzPanel4 = nullptr;  // soil in front
  BocetoMuro* QzPanel7 = nullptr;  // seismic thrust

 private:
  void SeguirOpciones();
  double Valor(int i) const;
  void Fijar(int i, double v);
};

}  // namespace cimbra
