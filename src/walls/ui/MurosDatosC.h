#pragma once
// "DATOS GENERALES DEL MURO EN CANTILEVER": the data of one cantilever wall on four pages (type and
// dimensions with "Generar", shear key and passive pressure, backfill and foundation soil, seismic
// action), saved into the row of MurosCDatos at RecordsetLista's position. The record
// DatosMuroCantilever takes the values of each save; RespuestaDialogo is -1 after one.
#include <QDialog>

class QStackedWidget;
class QLabel;

namespace cimbra {

class BocetoMuro;
class Grid;
class VyrButton;
class VyrCheck;
class VyrDouble;
class VyrOption;
class VyrText;
class VyrToolTip;

class MurosDatosC : public QDialog {
  Q_OBJECT

 public:
  explicit MurosDatosC(QWidget* padre = nullptr);

  void ColoquePantalla();  // the record into the controls
  void Generar();          // QzButton1: dimensions proportioned from H
  bool Salvar();           // QzButton2: false when a value was refused or the row not written
  void Pagina(int indice); // 0 to 3, with "Anterior" and "Siguiente" set for it
  int PaginaActual() const;
  bool Modificado() const { return modificado_; }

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
  VyrButton* QzButton2 = nullptr;  // Salvar
  VyrButton* VyrButton1 = nullptr; // Retorno
  VyrButton* Button1 = nullptr;    // Anterior
  VyrButton* Button2 = nullptr;    // Siguiente
  Grid* Spread1 = nullptr;         // seismic zones
  QStackedWidget* Tab1 = nullptr;
  BocetoMuro* QzPanel1 = nullptr;  // wall types
  BocetoMuro* QzPanel3 = nullptr;  // shear key
  BocetoMuro* QzPanel4 = nullptr;  // soil in front
  BocetoMuro* QzPanel7 = nullptr;  // seismic thrust
  VyrToolTip* Tip1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void reject() override;

 private:
  bool Preguntar();
  void SeguirOpciones();
  double Valor(int i) const;
  void Fijar(int i, double v);

  bool modificado_ = false;
  bool colocando_ = false;
  bool cerrando_ = false;
};

}  // namespace cimbra
