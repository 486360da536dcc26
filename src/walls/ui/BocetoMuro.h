#pragma once
// The sketches of the wall data dialogs: the three wall types, the dimension names, the shear key,
// the soil in front of the wall, the backfill, the foundation soil, the seismic thrust and the
// gravity wall with its backfill. A sketch
// whose option is off is drawn pale; the type sketch marks the chosen type.
#include <QPixmap>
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

// The pictures of the new-wall dialog's frame, `lado` pixels square: a cantilever wall and a
// gravity wall, each with its backfill, drawn as the sketches draw them.
QPixmap IconoCantilever(int lado = 24);
QPixmap IconoGravedad(int lado = 24);

}  // namespace cimbra
