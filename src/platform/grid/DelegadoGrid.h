#pragma once
// Paints and edits the grid's cells from the grid's own formats: number texts, fonts, colours,
// alignment and borders; number cells edit through the keystroke rule of their format.
#include <QStyledItemDelegate>

namespace cimbra {

class Grid;

class DelegadoGrid : public QStyledItemDelegate {
 public:
  explicit DelegadoGrid(Grid* grid);

  void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
  QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
  void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override;

 private:
  Grid* grid_;
};

}  // namespace cimbra
