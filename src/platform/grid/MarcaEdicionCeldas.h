#pragma once
// The mark a data dialog keeps that a cell of one of its grids was edited: the next Esc the dialog
// sees only clears it, so an Esc meant for the grid does not close the dialog; a further one does.
#include <QAbstractItemDelegate>
#include <QChildEvent>
#include <QKeyEvent>
#include <QObject>
#include <initializer_list>

#include "platform/grid/Grid.h"

namespace cimbra {

class MarcaEdicionCeldas {
 public:
  // `dueno` is the dialog that holds this mark and the grids. A cell's editor opening or closing
  // (its text kept or dropped) sets the mark, as does a changed text. Ticking a check-box cell is a
  // click, not an edit: it opens no editor and leaves the mark as it was.
  void Vigilar(QObject* dueno, std::initializer_list<Grid*> grids) {
    for (Grid* g : grids) {
      QObject::connect(g, &Grid::celdaCambiada, dueno, [this, g](int columna, int fila) {
        if (!g->formato(columna, fila).casilla) marcada_ = true;
      });
      QObject::connect(g->itemDelegate(), &QAbstractItemDelegate::closeEditor, dueno, [this] { marcada_ = true; });
      // The grid's editors are the only widgets put on its viewport.
      g->viewport()->installEventFilter(new EditorAbierto(dueno, marcada_));
    }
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
  class EditorAbierto : public QObject {
   public:
    EditorAbierto(QObject* dueno, bool& marca) : QObject(dueno), marca_(marca) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(e)->child()->isWidgetType()) marca_ = true;
      return false;
    }

   private:
    bool& marca_;
  };
  bool marcada_ = false;
};

}  // namespace cimbra
