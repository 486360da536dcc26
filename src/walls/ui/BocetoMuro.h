#pragma once
// The sketches of the wall data dialogs: the three wall types, the dimension names, the shear key,
// the soil in front of the wall, the backfill, the foundation soil, the seismic thrust and the
// gravity wall with its backfill. A sketch
// whose option is off is drawn pale; the type sketch marks the chosen type.
#include <QWidget>

namespace cimbra {

class BocetoMuro : public QWidget {
  Q_OBJECT

 public:
  enum class Clase { Tipos, Dimensiones, Dentellon, Frente, Talud, Base, Sismo, Gravedad };

  BocetoMuro(Clase clase, QWidget* padre = nullptr);

  void FijarActivo(bool activo);
  bool Activo() const { return activo_; }
  void FijarTipo(int tipo);  // 1 to 3; 0 marks none
  int Tipo() const { return tipo_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Clase clase_;
  bool activo_ = true;
  int tipo_ = 1;
};

}  // namespace cimbra
