#pragma once
// The mark a data dialog keeps that a cell of one of its grids was edited: the next Esc the dialog
// sees only clears it, so an Esc meant for the grid does not close the dialog; a further one does.
#include <QKeyEvent>
#include <QObject>
#include <initializer_list>

#include "platform/grid/Grid.h"

namespace cimbra {

class MarcaEdicionCeldas {
 public:
  // `dueno` is the dialog that holds this mark and the grids. Ticking a check-box cell is a click,
  // not an edit: it leaves the mark as it was.
  void Vigilar(QObject* dueno, std::initializer_list<Grid*> grids) {
    for (Grid* g : grids)
      QObject::connect(g, &Grid::celdaCambiada, dueno, [this, g](int columna, int fila) {
        if (!g->formato(columna, fila).casilla) marcada_ = true;
      });
  }
  bool Marcada() const { return marcada_; }
  // True when `e` is an Esc that the mark takes: the mark is cleared and the key accepted.
  bool TomarEsc(QKeyEvent* e) {
    if (e->key() != Qt::Key_Escape || !marcada_) return false;
    marcada_ = false;
    e->accept();
    return true;
  }

 private:
  bool marcada_ = false;
};

}  // namespace cimbra
