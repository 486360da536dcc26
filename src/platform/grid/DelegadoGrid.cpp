/*
 * Draws and edits the cells of a Grid, asking the grid for the resolved format, text and number of
 * the cell at hand. Qt hands over 0-based model indexes while the grid counts from 1, so columns
 * and rows gain one on the way. Painting takes text, font and colours from initStyleOption, then
 * lays the check box, the list arrow and the cell's own borders on top. An edit runs through
 * createEditor, setEditorData and setModelData, and ends in Grid::entrada, which applies the
 * cell's rules.
 */
#include "platform/grid/DelegadoGrid.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>
#include <QValidator>

#include "core/engine/Texto.h"
#include "platform/grid/Grid.h"

namespace cimbra {

namespace {

// Answers Acceptable or Invalid and never Intermediate, so a refused keystroke does not enter the
// editor, while an empty text or a lone "-" may be committed. Grid::entrada then decides: the
// empty text clears the cell and the "-" is refused.
class ValidadorNumero : public QValidator {
 public:
  ValidadorNumero(const FormatoNumero& formato, QObject* padre) : QValidator(padre), formato_(formato) {}
  State validate(QString& texto, int&) const override {
    return EsNumeroParcial(texto, formato_) ? Acceptable : Invalid;
  }

 private:
  FormatoNumero formato_;
};

Qt::Alignment Alineacion(const FormatoCelda& formato) {
  Qt::Alignment a;
  switch (formato.horizontal) {
    case AlineacionH::Izquierda: a = Qt::AlignLeft; break;
    case AlineacionH::Derecha: a = Qt::AlignRight; break;
    case AlineacionH::Centro: a = Qt::AlignHCenter; break;
  }
  switch (formato.vertical) {
    case AlineacionV::Arriba: a |= Qt::AlignTop; break;
    case AlineacionV::Abajo: a |= Qt::AlignBottom; break;
    case AlineacionV::Centro: a |= Qt::AlignVCenter; break;
  }
  return a;
}

// Predeterminado would come out solid here, but paint skips such sides before asking.
Qt::PenStyle Trazo(EstiloBorde estilo) {
  switch (estilo) {
    case EstiloBorde::Guiones: return Qt::DashLine;
    case EstiloBorde::Puntos: return Qt::DotLine;
    default: return Qt::SolidLine;
  }
}

}  // namespace

DelegadoGrid::DelegadoGrid(Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void DelegadoGrid::initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const {
  QStyledItemDelegate::initStyleOption(opcion, indice);
  const int columna = indice.column() + 1;
  const int fila = indice.row() + 1;
  const FormatoCelda formato = grid_->formato(columna, fila);
  // A check box cell shows no text, because its "1" or "0" is drawn as a box in paint.
  opcion->text = formato.casilla ? QString() : TextoVisible(grid_->texto(columna, fila));
  // The base set this flag from the model's value; it has to follow the text put in its place, or
  // the style would skip a text or lay out an empty one.
  if (!opcion->text.isEmpty()) opcion->features |= QStyleOptionViewItem::HasDisplay;
  else opcion->features &= ~QStyleOptionViewItem::HasDisplay;
  opcion->font = grid_->fuenteCelda(formato);
  opcion->fontMetrics = QFontMetrics(opcion->font);
  opcion->displayAlignment = Alineacion(formato);
  opcion->backgroundBrush = formato.fondo;
  opcion->palette.setColor(QPalette::Text, ColorTextoCelda(formato, grid_->numero(columna, fila)));
  // Until the first click or key in a grid that hides its current cell, no focus frame is drawn
  // either.
  if (!grid_->muestraCeldaActual()) opcion->state &= ~QStyle::State_HasFocus;
}

void DelegadoGrid::paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
  // The base fills its own copy of the option through initStyleOption, so `opcion` below still
  // carries the view's rectangle and palette.
  QStyledItemDelegate::paint(pintor, opcion, indice);
  const FormatoCelda formato = grid_->formato(indice.column() + 1, indice.row() + 1);
  const QRect r = opcion.rect;
  if (formato.casilla) {
    QStyleOptionButton caja;
    QStyle* estilo = grid_->style();
    const int lado = estilo->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, grid_);
    // Centres the square: with a side of 13 and a centre at x 50 it starts at 44 and ends at 56.
    caja.rect = QRect(r.center().x() - lado / 2, r.center().y() - lado / 2, lado, lado);
    caja.state = QStyle::State_Enabled |
                 (grid_->texto(indice.column() + 1, indice.row() + 1) == QLatin1String("1") ? QStyle::State_On : QStyle::State_Off);
    caja.palette = opcion.palette;
    estilo->drawPrimitive(QStyle::PE_IndicatorCheckBox, &caja, pintor, grid_);
  }
  if (!formato.lista.isEmpty() && !formato.bloqueada) {
    // The drop-down's mark, so a list cell reads as one before it is opened.
    const int lado = std::min(9, r.height() - 4);
    QStyleOption flecha;
    flecha.rect = QRect(r.right() - lado - 3, r.center().y() - lado / 2, lado, lado);
    flecha.state = QStyle::State_Enabled;
    flecha.palette = opcion.palette;
    grid_->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &flecha, pintor, grid_);
  }
  // Same order as LadoCelda (left, right, top, bottom), since the loop uses one index for both the
  // line and the border.
  const QLine lineas[4] = {QLine(r.topLeft(), r.bottomLeft()), QLine(r.topRight(), r.bottomRight()),
                           QLine(r.topLeft(), r.topRight()), QLine(r.bottomLeft(), r.bottomRight())};
  for (int lado = 0; lado < 4; ++lado) {
    const LineaBorde& borde = formato.bordes[static_cast<size_t>(lado)];
    if (borde.estilo == EstiloBorde::Predeterminado) continue;
    pintor->save();
    pintor->setPen(QPen(borde.color, 1, Trazo(borde.estilo)));
    pintor->drawLine(lineas[lado]);
    pintor->restore();
  }
}

QWidget* DelegadoGrid::createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
  const FormatoCelda formato = grid_->formato(indice.column() + 1, indice.row() + 1);
  if (!formato.lista.isEmpty()) {
    auto* lista = new QComboBox(padre);
    lista->addItems(formato.lista);
    lista->setFont(grid_->fuenteCelda(formato));
    // A choice is the whole edit: it goes into the cell at once.
    auto* delegado = const_cast<DelegadoGrid*>(this);
    // `activated` comes only from a choice by the user, so the setCurrentIndex call in
    // setEditorData does not commit anything. The cast above is needed because this method is
    // const and the signals are not.
    connect(lista, &QComboBox::activated, delegado, [delegado, lista] {
      emit delegado->commitData(lista);
      emit delegado->closeEditor(lista);
    });
    return lista;
  }
  auto* editor = new QLineEdit(padre);
  editor->setFrame(false);
  editor->setFont(grid_->fuenteCelda(formato));
  editor->setAlignment(Alineacion(formato));
  if (formato.tipo == TipoCelda::Numero) editor->setValidator(new ValidadorNumero(formato.numero, editor));
  return editor;
}

void DelegadoGrid::setEditorData(QWidget* editor, const QModelIndex& indice) const {
  if (auto* lista = qobject_cast<QComboBox*>(editor)) {
    // findText gives -1 for a text that is not in the list; the first entry is shown then.
    lista->setCurrentIndex(std::max(0, lista->findText(grid_->texto(indice.column() + 1, indice.row() + 1))));
    return;
  }
  auto* linea = static_cast<QLineEdit*>(editor);
  const int columna = indice.column() + 1;
  const int fila = indice.row() + 1;
  const FormatoCelda formato = grid_->formato(columna, fila);
  if (formato.tipo == TipoCelda::Numero) {
    // Edited without thousands separators, so the keystroke rule accepts the text as it stands.
    FormatoNumero sinMiles = formato.numero;
    sinMiles.milesVisibles = false;
    const auto valor = grid_->numero(columna, fila);
    linea->setText(valor ? TextoNumero(*valor, sinMiles) : QString());
  } else {
    linea->setText(grid_->texto(columna, fila));
  }
  // Kept for setModelData to compare with. A value of 1.23456 with two decimals is edited as
  // "1.23", and writing that back unchanged would lose the rest.
  linea->setProperty("textoInicial", linea->text());
}

void DelegadoGrid::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& indice) const {
  if (const auto* lista = qobject_cast<const QComboBox*>(editor)) {
    // The result is not looked at: when the grid refuses the entry, the cell keeps what it had.
    grid_->entrada(indice.column() + 1, indice.row() + 1, lista->currentText());
    return;
  }
  const auto* linea = static_cast<QLineEdit*>(editor);
  // Leaving a cell untouched keeps its value as the program wrote it, all decimals included.
  if (linea->text() == linea->property("textoInicial").toString()) return;
  grid_->entrada(indice.column() + 1, indice.row() + 1, linea->text());
}

}  // namespace cimbra
