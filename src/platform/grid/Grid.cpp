/*
 * A sheet built on QTableWidget and addressed from 1, where row 0 and column 0 are the headers.
 * Format settings sit in one map by column and one by cell, which formato() lays over the
 * defaults; values sit in table items or come from a row source. Input from editors, paste and
 * check boxes goes through entrada(), which checks the cell's rules and signals the change, while
 * fijarTexto() and fijarNumero() write for the program. Mode, focus and first touch meet in
 * aplicarModo(). Frozen columns replace the table's horizontal scrolling with a count of columns.
 */
#include "platform/grid/Grid.h"

#include <QPointer>

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <algorithm>
#include <cmath>

#include "platform/drawing/ColorQt.h"
#include "platform/grid/DelegadoGrid.h"
#include "platform/grid/EncabezadoGrid.h"

namespace cimbra {

namespace {

// Row heights and font sizes are points; the screen is taken at 96 pixels per inch.
int PixelesDePuntos(double puntos) { return static_cast<int>(std::nearbyint(puntos * 96.0 / 72.0)); }
// Undoes PixelesDePuntos up to its rounding: 12.75 points are 17 pixels and come back as 12.75,
// but 10 points become 13 pixels and come back as 9.75.
double PuntosDePixeles(int pixeles) { return pixeles * 72.0 / 96.0; }

constexpr double AltoInicial = 12.75;    // points, rows and header rows
constexpr double AnchoInicial = 9.0;     // characters

// The stored type tells the kind of value: a double is a number already read, anything else is
// text still to be read by the cell's format.
bool EsNumeroGuardado(const QVariant& valor) { return valor.typeId() == QMetaType::Double; }

// QTableWidgetItem ignores a value that compares equal to the one it holds, and QVariant finds
// "2.5" equal to 2.5: a change of kind goes through an empty value.
void Guardar(QTableWidgetItem* celda, const QVariant& valor) {
  if (celda->data(Qt::DisplayRole).typeId() != valor.typeId()) celda->setData(Qt::DisplayRole, QVariant());
  celda->setData(Qt::DisplayRole, valor);
}

// The program's style with another colour for the lines between a grid's cells. Set on the grid
// alone: its headers and scroll bars keep the program's style.
class EstiloLineasGrid : public QProxyStyle {
 public:
  EstiloLineasGrid(QStyle* base, const QColor& color) : QProxyStyle(base), color_(color) {}
  int styleHint(StyleHint pista, const QStyleOption* opcion, const QWidget* w, QStyleHintReturn* r) const override {
    // The hint travels as an int with the colour's RGBA bits; colorLineas() casts it back the same
    // way.
    if (pista == SH_Table_GridLineColor) return static_cast<int>(color_.rgba());
    return QProxyStyle::styleHint(pista, opcion, w, r);
  }
  QColor color_;
};

}  // namespace

Grid::Grid(QWidget* parent) : QTableWidget(parent) {
  // The header must be in place before the default section size and the signals below are set, or
  // they would go to the table's own header.
  encabezado_ = new EncabezadoGrid(this);
  setHorizontalHeader(encabezado_);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  setItemDelegate(new DelegadoGrid(this));
  // Selection and default cells in the program's fixed system colours, not the desktop theme's.
  setPalette(PaletaSistema(palette()));
  setWordWrap(false);
  setCornerButtonEnabled(true);
  // The corner is the table's own button. The filter lets eventFilter() draw the corner's text on
  // it.
  if (auto* esquina = findChild<QAbstractButton*>()) esquina->installEventFilter(this);

  encabezado_->fijarAlto(0, PixelesDePuntos(AltoInicial));
  verticalHeader()->setDefaultSectionSize(PixelesDePuntos(AltoInicial));
  horizontalHeader()->setDefaultSectionSize(pixelesAncho(AnchoInicial));

  connect(this, &QTableWidget::currentCellChanged, this, &Grid::alCambiarCeldaActual);
  // The table puts the header back at its own offset when columns come or go.
  connect(encabezado_, &QHeaderView::sectionCountChanged, this, [this] { aplicarDesplazamientoCongelado(); });
  aplicarModo();
}

// What could call back into the grid while the base class takes the widgets apart is cut here
// first.
Grid::~Grid() {
  // The focus leaves the widgets as they are deleted, after the grid's own part is gone.
  QObject::disconnect(vigilanciaFoco_);
  // The grid lets go of its own style before its children, the style among them, are deleted.
  if (dynamic_cast<EstiloLineasGrid*>(style())) setStyle(nullptr);
  // The header counts its sections down as the base deletes it, when the grid is gone.
  disconnect(encabezado_, nullptr, this, nullptr);
}

void Grid::fijarColorLineas(const QColor& color) {
  if (auto* propio = dynamic_cast<EstiloLineasGrid*>(style())) {
    propio->color_ = color;
  } else {
    // A proxy style owns the style it wraps and deletes it, so it gets a fresh one of the same
    // name and not the application's own object. Later calls find the proxy in place and only
    // change its colour.
    auto* estilo = new EstiloLineasGrid(QStyleFactory::create(QApplication::style()->name()), color);
    estilo->setParent(this);
    setStyle(estilo);
  }
  viewport()->update();
}

// Asks whatever style is in force, so it also answers before a colour has been set.
QColor Grid::colorLineas() const {
  QStyleOptionViewItem opcion;
  return QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &opcion, this)));
}

// ---- size of the sheet

void Grid::fijarFilas(int filas) {
  // A plain row count ends any row source. That is why fijarFuenteFilas sets its source after
  // calling this.
  fuente_ = {};
  filas = std::max(0, filas);
  const int antes = rowCount();
  setRowCount(filas);
  // An emptied sheet goes back to showing no current cell until the user touches it again.
  if (filas == 0 && sinCeldaHastaClic_ && tocada_) {
    tocada_ = false;
    aplicarModo();
  }
  if (filas < antes) {
    for (auto it = ajustesCelda_.begin(); it != ajustesCelda_.end();) {
      // Settings of removed rows are dropped, so rows added later start from the column's format.
      // The high half of the key is the row, counted from 1.
      if (static_cast<int>(it.key() >> 32) > filas) it = ajustesCelda_.erase(it); else ++it;
    }
  }
}

int Grid::filas() const { return rowCount(); }

// Stored items would hide the source's values, and cell settings belong to the old rows, so both
// are cleared before the source is set. Column settings stay. Drawing is off meanwhile and then
// returns to the state it had.
void Grid::fijarFuenteFilas(int filas, FuenteFilas fuente) {
  const bool antes = redibujar_;
  fijarRedibujar(false);
  clearContents();
  ajustesCelda_.clear();
  fijarFilas(filas);
  fuente_ = std::move(fuente);
  fijarRedibujar(antes);
}

void Grid::fijarColumnas(int columnas) {
  columnas = std::max(0, columnas);
  const int antes = columnCount();
  setColumnCount(columnas);
  if (columnas < antes) {
    for (auto it = ajustesCelda_.begin(); it != ajustesCelda_.end();) {
      if (static_cast<int>(it.key() & 0xffffffffu) > columnas) it = ajustesCelda_.erase(it); else ++it;
    }
    for (auto it = ajustesColumna_.begin(); it != ajustesColumna_.end();) {
      if (it.key() > columnas) it = ajustesColumna_.erase(it); else ++it;
    }
    // The header keeps its own texts and spans, which have to shrink with the columns.
    encabezado_->recortar(columnas);
  }
}

int Grid::columnas() const { return columnCount(); }

// ---- contents

QTableWidgetItem* Grid::item(int columna, int fila, bool crear) {
  QTableWidgetItem* celda = QTableWidget::item(fila - 1, columna - 1);
  if (!celda && crear) {
    celda = new QTableWidgetItem;
    setItem(fila - 1, columna - 1, celda);
  }
  return celda;
}

// A stored item wins over the row source, so a cell that was written to shows its own value while
// its neighbours still come from the source.
QVariant Grid::valorCrudo(int columna, int fila) const {
  const QTableWidgetItem* celda = QTableWidget::item(fila - 1, columna - 1);
  if (celda) return celda->data(Qt::DisplayRole);
  if (fuente_.valor && columna >= 1 && columna <= columnas() && fila >= 1 && fila <= filas())
    return fuente_.valor(columna, fila);
  return QVariant();
}

// Writes for the program: it ignores locks, lists and limits and emits no celdaCambiada. It
// returns false for a position outside the sheet and for a text that a number cell cannot read.
bool Grid::fijarTexto(int columna, int fila, const QString& texto) {
  if (fila == 0 && columna == 0) {
    textoEsquina_ = texto;
    ajustarEsquina();
    if (auto* esquina = findChild<QAbstractButton*>()) esquina->update();
    return true;
  }
  if (fila == 0) {
    if (columna < 1 || columna > columnas()) return false;
    encabezado_->fijarTexto(0, columna - 1, texto);
    return true;
  }
  if (columna == 0) {
    if (fila < 1 || fila > filas()) return false;
    setVerticalHeaderItem(fila - 1, new QTableWidgetItem(texto));
    return true;
  }
  if (columna < 1 || columna > columnas() || fila < 1 || fila > filas()) return false;
  if (texto.isEmpty()) {
    // takeItem hands the item over to the caller, so it is deleted here; for a cell without an
    // item it gives null, which delete accepts.
    delete takeItem(fila - 1, columna - 1);
    return true;
  }
  const FormatoCelda f = formato(columna, fila);
  if (f.tipo == TipoCelda::Numero) {
    const auto valor = LeerNumero(texto, f.numero);
    if (!valor) return false;
    Guardar(item(columna, fila, true), *valor);
  } else {
    Guardar(item(columna, fila, true), texto);
  }
  return true;
}

// Gives the text as shown. A row header without a text of its own shows the row's number, as the
// table does.
QString Grid::texto(int columna, int fila) const {
  if (fila == 0 && columna == 0) return textoEsquina_;
  if (fila == 0) return encabezado_->texto(0, columna - 1);
  if (columna == 0) {
    const QTableWidgetItem* cabecera = verticalHeaderItem(fila - 1);
    return cabecera ? cabecera->text() : QString::number(fila);
  }
  const QVariant valor = valorCrudo(columna, fila);
  if (!valor.isValid()) return {};
  const FormatoCelda f = formato(columna, fila);
  if (EsNumeroGuardado(valor)) {
    // A number left in a text cell is written with up to 15 significant digits, so 0.1 reads
    // "0.1".
    return f.tipo == TipoCelda::Numero ? TextoNumero(valor.toDouble(), f.numero)
                                       : QString::number(valor.toDouble(), 'g', 15);
  }
  // Text under a number format, as a row source may give it, is read at each call: "1234.5" with
  // two decimals shows "1234.50", and what isn't a number shows nothing.
  if (f.tipo == TipoCelda::Numero) {
    const auto numeroLeido = LeerNumero(valor.toString(), f.numero);
    return numeroLeido ? TextoNumero(*numeroLeido, f.numero) : QString();
  }
  return valor.toString();
}

// The value is stored as given, without the limits that entrada() applies. A text cell gets it as
// text.
void Grid::fijarNumero(int columna, int fila, double valor) {
  if (columna < 1 || columna > columnas() || fila < 1 || fila > filas()) return;
  if (formato(columna, fila).tipo == TipoCelda::Numero) Guardar(item(columna, fila, true), valor);
  else Guardar(item(columna, fila, true), QString::number(valor, 'g', 15));
}

std::optional<double> Grid::numero(int columna, int fila) const {
  if (columna < 1 || columna > columnas() || fila < 1 || fila > filas()) return std::nullopt;
  const QVariant valor = valorCrudo(columna, fila);
  if (!valor.isValid()) return std::nullopt;
  if (EsNumeroGuardado(valor)) return valor.toDouble();
  // A text cell can have a value too, when its text reads as a number under the format's
  // separators.
  return LeerNumero(valor.toString(), formato(columna, fila).numero);
}

// Empties contents only; formats stay and no change is signalled.
void Grid::borrarTextos(const Bloque& bloque) {
  bool todas = false;
  int c1 = 0, c2 = 0, f1 = 0, f2 = 0;
  recorrer(bloque, todas, c1, c2, f1, f2);
  // recorrer() gives an empty row range for a block of all rows, so the real one is set here.
  if (todas) {
    f1 = 1;
    f2 = filas();
  }
  for (int c = c1; c <= c2; ++c)
    for (int f = f1; f <= f2; ++f) delete takeItem(f - 1, c - 1);
}

// The way in for what the user types, chooses or pastes. It returns false when the cell refuses
// the text, and the cell then keeps its value.
bool Grid::entrada(int columna, int fila, const QString& texto) {
  if (columna < 1 || columna > columnas() || fila < 1 || fila > filas()) return false;
  const FormatoCelda f = formato(columna, fila);
  if (f.bloqueada) return false;
  if (f.casilla && texto.trimmed() != QLatin1String("1") && texto.trimmed() != QLatin1String("0")) return false;
  if (!f.lista.isEmpty() && !f.lista.contains(texto.trimmed())) return false;
  // The comparison uses the shown text, so an entry that leaves the same text, such as 1.23 over
  // 1.234 with two decimals, emits nothing.
  const QString antes = this->texto(columna, fila);
  if (f.tipo == TipoCelda::Numero && !texto.trimmed().isEmpty()) {
    const auto valor = LeerNumero(texto, f.numero);
    if (!valor) return false;
    // Values past the limits are kept and not refused: 12345678901 under the default maximum
    // becomes 9999999999.99.
    Guardar(item(columna, fila, true), std::clamp(*valor, f.numero.minimo, f.numero.maximo));
  } else if (!f.lista.isEmpty()) {
    fijarTexto(columna, fila, texto.trimmed());
  } else if (texto.trimmed().isEmpty() && f.tipo == TipoCelda::Numero) {
    // Blanks empty a number cell. In a text cell they are kept as typed.
    delete takeItem(fila - 1, columna - 1);
  } else {
    fijarTexto(columna, fila, texto);
  }
  if (this->texto(columna, fila) != antes) emit celdaCambiada(columna, fila);
  return true;
}

// ---- formats

void Grid::recorrer(const Bloque& bloque, bool& todasLasFilas, int& c1, int& c2, int& f1, int& f2) const {
  if (bloque.columna1 == Bloque::Todas || bloque.columna2 == Bloque::Todas) {
    c1 = 1;
    c2 = columnas();
  } else {
    c1 = std::max(1, std::min(bloque.columna1, bloque.columna2));
    c2 = std::min(columnas(), std::max(bloque.columna1, bloque.columna2));
  }
  todasLasFilas = bloque.fila1 == Bloque::Todas || bloque.fila2 == Bloque::Todas;
  if (todasLasFilas) {
    f1 = 1;
    f2 = 0;
  } else {
    f1 = std::max(1, std::min(bloque.fila1, bloque.fila2));
    f2 = std::min(filas(), std::max(bloque.fila1, bloque.fila2));
  }
}

// Sets one field of the settings. A block of all rows writes it once per column, which covers rows
// added later too; other blocks write it cell by cell.
template <typename Campo, typename Valor>
void Grid::aplicar(const Bloque& bloque, Campo Ajuste::*campo, const Valor& valor) {
  bool todas = false;
  int c1 = 0, c2 = 0, f1 = 0, f2 = 0;
  recorrer(bloque, todas, c1, c2, f1, f2);
  if (todas) {
    for (int c = c1; c <= c2; ++c) ajustesColumna_[c].*campo = valor;
    for (auto it = ajustesCelda_.begin(); it != ajustesCelda_.end(); ++it) {
      const int c = static_cast<int>(it.key() & 0xffffffffu);
      // A cell's setting beats its column's in formato(), so the older cell values of this field
      // are removed for the new column value to show. Their other fields stay.
      if (c >= c1 && c <= c2) (it.value().*campo).reset();
    }
  } else {
    for (int c = c1; c <= c2; ++c)
      for (int f = f1; f <= f2; ++f) ajustesCelda_[Clave(c, f)].*campo = valor;
  }
  viewport()->update();
}

void Grid::fijarFormatoNumero(const Bloque& bloque, const FormatoNumero& formatoNumero) {
  // Texts already in the cells become numbers; what is not a number is emptied.
  bool todas = false;
  int c1 = 0, c2 = 0, f1 = 0, f2 = 0;
  recorrer(bloque, todas, c1, c2, f1, f2);
  if (todas) f2 = filas();
  for (int c = c1; c <= c2; ++c) {
    for (int f = f1; f <= f2; ++f) {
      QTableWidgetItem* celda = item(c, f, false);
      // Only stored items are converted. Values from a row source are read by the new format when
      // they are asked for.
      if (!celda || EsNumeroGuardado(celda->data(Qt::DisplayRole))) continue;
      const auto valor = LeerNumero(celda->data(Qt::DisplayRole).toString(), formatoNumero);
      if (valor) Guardar(celda, *valor);
      else delete takeItem(f - 1, c - 1);
    }
  }
  // Type and number format are separate settings, so turning the cells to text later leaves the
  // number format in place.
  aplicar(bloque, &Ajuste::tipo, TipoCelda::Numero);
  aplicar(bloque, &Ajuste::numero, formatoNumero);
}

void Grid::fijarFormatoTexto(const Bloque& bloque) {
  // Numbers already in the cells keep the text they showed.
  bool todas = false;
  int c1 = 0, c2 = 0, f1 = 0, f2 = 0;
  recorrer(bloque, todas, c1, c2, f1, f2);
  if (todas) f2 = filas();
  for (int c = c1; c <= c2; ++c) {
    for (int f = f1; f <= f2; ++f) {
      QTableWidgetItem* celda = item(c, f, false);
      if (celda && EsNumeroGuardado(celda->data(Qt::DisplayRole)))
        Guardar(celda, texto(c, f));
    }
  }
  // This comes last, because texto() above needs the number format still in force to give the text
  // that was shown.
  aplicar(bloque, &Ajuste::tipo, TipoCelda::Texto);
}

void Grid::fijarAlineacion(const Bloque& bloque, AlineacionH horizontal, AlineacionV vertical) {
  aplicar(bloque, &Ajuste::horizontal, horizontal);
  aplicar(bloque, &Ajuste::vertical, vertical);
}

void Grid::fijarColorFondo(const Bloque& bloque, const QColor& color) { aplicar(bloque, &Ajuste::fondo, color); }
void Grid::fijarColorTexto(const Bloque& bloque, const QColor& color) { aplicar(bloque, &Ajuste::colorTexto, color); }
void Grid::fijarNegrita(const Bloque& bloque, bool negrita) { aplicar(bloque, &Ajuste::negrita, negrita); }
void Grid::fijarSubrayado(const Bloque& bloque, bool subrayado) { aplicar(bloque, &Ajuste::subrayado, subrayado); }
void Grid::fijarTamanoLetra(const Bloque& bloque, double puntos) { aplicar(bloque, &Ajuste::tamanoLetra, puntos); }

void Grid::fijarBloqueada(const Bloque& bloque, bool bloqueada) { aplicar(bloque, &Ajuste::bloqueada, bloqueada); }

void Grid::fijarCasilla(const Bloque& bloque, bool casilla) { aplicar(bloque, &Ajuste::casilla, casilla); }

void Grid::fijarColorMarcada(const Bloque& bloque, const QColor& color) {
  aplicar(bloque, &Ajuste::colorMarcada, color);
}

// An empty list still counts as a setting: on a cell it overrides the column's list and makes the
// cell an ordinary one.
void Grid::fijarLista(const Bloque& bloque, const QStringList& elementos) { aplicar(bloque, &Ajuste::lista, elementos); }

bool Grid::alternarCasilla(int columna, int fila) {
  if (modo_ != ModoOperacion::Normal || columna < 1 || columna > columnas() || fila < 1 || fila > filas()) return false;
  const FormatoCelda f = formato(columna, fila);
  if (!f.casilla || f.bloqueada) return false;
  // Whatever isn't "1" counts as not ticked, so an empty cell becomes "1" at the first click.
  const bool marcada = texto(columna, fila) != QLatin1String("1");
  // The order matters to listeners: entrada() emits celdaCambiada first, then the background
  // changes, and casillaPulsada comes when both are done.
  entrada(columna, fila, marcada ? QStringLiteral("1") : QStringLiteral("0"));
  if (f.colorMarcada) fijarColorFondo(Bloque::Celda(columna, fila), marcada ? *f.colorMarcada : QColor(Qt::white));
  emit casillaPulsada(columna, fila);
  return true;
}

void Grid::fijarBorde(const Bloque& bloque, int lados, const QColor& color, EstiloBorde estilo) {
  bool todas = false;
  int c1 = 0, c2 = 0, f1 = 0, f2 = 0;
  recorrer(bloque, todas, c1, c2, f1, f2);
  // Without a line of its own the side keeps no colour either, so such sides compare equal.
  const LineaBorde linea{estilo, estilo == EstiloBorde::Predeterminado ? QColor() : color};
  const bool contorno = (lados & lado::Contorno) != 0;
  // Tells whether a cell of the block takes the line on a given side. With Contorno alone on
  // columns 2 to 4 and rows 1 to 3, cell (2, 1) takes left and top, (3, 1) only top and (3, 2)
  // none. A block of all rows has no first or last row, so its outline has just the left and right
  // sides.
  auto lleva = [&](int c, int f, LadoCelda cual) {
    switch (cual) {
      case LadoCelda::Izquierdo: return (lados & lado::Izquierdo) || (contorno && c == c1);
      case LadoCelda::Derecho: return (lados & lado::Derecho) || (contorno && c == c2);
      case LadoCelda::Superior: return (lados & lado::Superior) || (contorno && !todas && f == f1);
      case LadoCelda::Inferior: return (lados & lado::Inferior) || (contorno && !todas && f == f2);
    }
    return false;
  };
  constexpr LadoCelda todos[4] = {LadoCelda::Izquierdo, LadoCelda::Derecho, LadoCelda::Superior, LadoCelda::Inferior};
  if (todas) {
    for (int c = c1; c <= c2; ++c) {
      for (LadoCelda cual : todos) {
        if (!lleva(c, 0, cual)) continue;
        const auto k = static_cast<size_t>(cual);
        ajustesColumna_[c].bordes[k] = linea;
        // As in aplicar(), the cell's own line on this side gives way to the column's.
        for (auto it = ajustesCelda_.begin(); it != ajustesCelda_.end(); ++it)
          if (static_cast<int>(it.key() & 0xffffffffu) == c) it.value().bordes[k].reset();
      }
    }
  } else {
    for (int c = c1; c <= c2; ++c)
      for (int f = f1; f <= f2; ++f)
        for (LadoCelda cual : todos)
          if (lleva(c, f, cual)) ajustesCelda_[Clave(c, f)].bordes[static_cast<size_t>(cual)] = linea;
  }
  viewport()->update();
}

// Builds the format anew at each call: defaults, then the column's settings, then the cell's,
// where only fields that were set replace the ones below. A cell can thus have its own background
// and still take its column's type.
FormatoCelda Grid::formato(int columna, int fila) const {
  FormatoCelda f;
  // Kept apart until the type is known, since the default side depends on it: right for numbers,
  // left for text.
  std::optional<AlineacionH> horizontal;
  auto sobre = [&](const Ajuste& a) {
    if (a.tipo) f.tipo = *a.tipo;
    if (a.numero) f.numero = *a.numero;
    if (a.horizontal) horizontal = a.horizontal;
    if (a.vertical) f.vertical = *a.vertical;
    if (a.fondo) f.fondo = *a.fondo;
    if (a.colorTexto) f.colorTexto = *a.colorTexto;
    if (a.negrita) f.negrita = *a.negrita;
    if (a.subrayado) f.subrayado = *a.subrayado;
    if (a.tamanoLetra) f.tamanoLetra = *a.tamanoLetra;
    if (a.bloqueada) f.bloqueada = *a.bloqueada;
    if (a.casilla) f.casilla = *a.casilla;
    if (a.colorMarcada) f.colorMarcada = *a.colorMarcada;
    if (a.lista) f.lista = *a.lista;
    for (size_t k = 0; k < 4; ++k)
      if (a.bordes[k]) f.bordes[k] = *a.bordes[k];
  };
  if (auto it = ajustesColumna_.constFind(columna); it != ajustesColumna_.cend()) sobre(*it);
  if (auto it = ajustesCelda_.constFind(Clave(columna, fila)); it != ajustesCelda_.cend()) sobre(*it);
  f.horizontal = horizontal.value_or(f.tipo == TipoCelda::Numero ? AlineacionH::Derecha : AlineacionH::Izquierda);
  // The row source comes after both levels and the alignment default, and only for rows of the
  // sheet.
  if (fuente_.formato && fila >= 1 && fila <= filas()) fuente_.formato(columna, fila, f);
  return f;
}

// Starts from the grid's font and keeps its size when the format sets none. Sizes go to whole
// pixels: 8.25 points are 11, and 9.375 points, or 12.5 pixels, become 13, where PixelesDePuntos
// would round to the even 12.
QFont Grid::fuenteCelda(const FormatoCelda& formato) const {
  QFont fuente = font();
  fuente.setBold(formato.negrita);
  fuente.setUnderline(formato.subrayado);
  // Font sizes map to pixels as the platform's font mapper does: halves away from zero.
  if (formato.tamanoLetra > 0.0)
    fuente.setPixelSize(std::max(1, static_cast<int>(std::floor(formato.tamanoLetra * 96.0 / 72.0 + 0.5))));
  return fuente;
}

// ---- header rows

void Grid::fijarFilasEncabezado(int filas) {
  encabezado_->fijarFilas(filas);
  // The table leaves room for the header by its size hint, so it has to lay itself out again when
  // the header's height changes.
  updateGeometries();
}

int Grid::filasEncabezado() const { return encabezado_->filas(); }

// Header rows and columns count from 1 here and from 0 in the header.
void Grid::fijarTextoEncabezado(int filaEncabezado, int columna, const QString& texto) {
  if (columna < 1) return;
  encabezado_->fijarTexto(filaEncabezado - 1, columna - 1, texto);
}

QString Grid::textoEncabezado(int filaEncabezado, int columna) const {
  return encabezado_->texto(filaEncabezado - 1, columna - 1);
}

void Grid::unirEncabezado(int filaEncabezado, int columna, int filas, int columnas) {
  if (columna < 1) return;   // the corner covers every header row already
  encabezado_->unir(filaEncabezado - 1, columna - 1, filas, columnas);
}

// Row -1 means all the header rows.
void Grid::fijarAltoEncabezado(int filaEncabezado, double puntos) {
  const int px = PixelesDePuntos(puntos);
  if (filaEncabezado == -1) {
    for (int k = 0; k < encabezado_->filas(); ++k) encabezado_->fijarAlto(k, px);
  } else {
    encabezado_->fijarAlto(filaEncabezado - 1, px);
  }
  updateGeometries();
}

double Grid::altoEncabezado(int filaEncabezado) const {
  return PuntosDePixeles(encabezado_->alto(filaEncabezado - 1));
}

void Grid::fijarEncabezadoColumnasVisible(bool visible) { horizontalHeader()->setVisible(visible); }
void Grid::fijarEncabezadoFilasVisible(bool visible) { verticalHeader()->setVisible(visible); }

// ---- sizes

void Grid::fijarAltoFila(int fila, double puntos) {
  const int px = std::max(0, PixelesDePuntos(puntos));
  QHeaderView* cabecera = verticalHeader();
  if (fila == -1) {
    cabecera->setDefaultSectionSize(px);
    for (int f = 0; f < rowCount(); ++f)
      if (cabecera->sectionSize(f) != px) cabecera->resizeSection(f, px);
  } else if (fila == 0) {
    fijarAltoEncabezado(-1, puntos);
  } else if (fila <= rowCount()) {
    cabecera->resizeSection(fila - 1, px);
  }
}

double Grid::altoFila(int fila) const {
  if (fila == 0) return altoEncabezado(1);
  if (fila == -1) return PuntosDePixeles(verticalHeader()->defaultSectionSize());
  if (fila < 1 || fila > rowCount()) return 0.0;
  return PuntosDePixeles(verticalHeader()->sectionSize(fila - 1));
}

// A width in characters is that many zeros of the grid's font plus 5 pixels. With a zero 7 pixels
// wide, 9 characters take 68 pixels, and caracteresAncho(68) gives 9 back.
int Grid::pixelesAncho(double caracteres) const {
  return std::max(0, static_cast<int>(std::nearbyint(caracteres * fontMetrics().horizontalAdvance(QLatin1Char('0')))) + 5);
}

double Grid::caracteresAncho(int pixeles) const {
  // Keeps the division below from dividing by zero.
  const int digito = std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('0')));
  return std::max(0, pixeles - 5) / static_cast<double>(digito);
}

void Grid::fijarAnchoColumna(int columna, double caracteres) {
  const int px = pixelesAncho(caracteres);
  QHeaderView* cabecera = horizontalHeader();
  if (columna == -1) {
    cabecera->setDefaultSectionSize(px);
    for (int c = 0; c < columnCount(); ++c) cabecera->resizeSection(c, px);
  } else if (columna == 0) {
    // Column 0 is the row header, which never gets narrower than the corner's text.
    verticalHeader()->setFixedWidth(std::max(px, anchoEsquina()));
  } else if (columna <= columnCount()) {
    cabecera->resizeSection(columna - 1, px);
  }
}

int Grid::anchoEncabezadoFilas() const {
  // As the table lays its row header out, whether or not it has been shown yet.
  const QHeaderView* cabecera = verticalHeader();
  return std::clamp(cabecera->sizeHint().width(), cabecera->minimumWidth(), cabecera->maximumWidth());
}

// Width at which the visible columns fit without horizontal scrolling: both frames, the vertical
// bar, the row header if it isn't hidden, and the columns.
int Grid::anchoParaColumnas() const {
  int ancho = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  if (!verticalHeader()->isHidden()) ancho += anchoEncabezadoFilas();
  for (int c = 0; c < columnCount(); ++c)
    if (!isColumnHidden(c)) ancho += columnWidth(c);
  return ancho;
}

void Grid::actualizarBarras() {
  updateGeometries();
  setViewportMargins(viewportMargins());  // lays the bars out by their new ranges
}

double Grid::anchoColumna(int columna) const {
  if (columna == 0) return caracteresAncho(anchoEncabezadoFilas());
  if (columna < 1 || columna > columnCount()) return 0.0;
  return caracteresAncho(horizontalHeader()->sectionSize(columna - 1));
}

// ---- frozen leading columns
//
// The band of frozen columns is painted over the left of the viewport. The scroll bar's value v
// counts the columns after the band that have scrolled under it, so the header's offset is the
// position of the first column still shown after the band, less the band's width.

void Grid::fijarColumnasCongeladas(int columnas) {
  congeladas_ = std::max(0, columnas);
  // The header learns the count first, because anchoCongelado() and the geometry below are worked
  // out from its copy.
  encabezado_->fijarCongeladas(congeladas_);
  horizontalScrollBar()->setValue(0);
  updateGeometries();
  aplicarDesplazamientoCongelado();
}

int Grid::anchoCongelado() const { return encabezado_->anchoCongelado(); }

// While nothing is scrolled the frozen columns lie where the table draws them, and no band is
// needed.
bool Grid::bandaDesplazada() const { return congeladas_ > 0 && horizontalHeader()->offset() > 0; }

// With widths 50, 60, 70 and 80, two frozen columns and v = 1, the first column shown is the one
// at position 180. Less the band's 110 that gives an offset of 70, just the width of the column
// now hidden. With all columns frozen there is nothing to scroll.
int Grid::desplazamientoCongelado() const {
  const QHeaderView* cabecera = horizontalHeader();
  const int v = horizontalScrollBar()->value();
  if (congeladas_ <= 0 || v <= 0 || congeladas_ >= cabecera->count()) return 0;
  const int primera = std::min(congeladas_ + v, cabecera->count() - 1);
  return std::max(0, cabecera->sectionPosition(primera) - anchoCongelado());
}

void Grid::aplicarDesplazamientoCongelado() {
  if (congeladas_ <= 0) return;
  QHeaderView* cabecera = horizontalHeader();
  const int desplazamiento = desplazamientoCongelado();
  if (cabecera->offset() != desplazamiento) cabecera->setOffset(desplazamiento);
  // The band stays while the rest moves, so shifting the old pixels would not do: header and cells
  // are repainted in full, and an open editor is moved to its cell's new place.
  cabecera->viewport()->update();
  viewport()->update();
  updateEditorGeometries();
}

void Grid::scrollContentsBy(int dx, int dy) {
  if (congeladas_ <= 0) {
    QTableWidget::scrollContentsBy(dx, dy);
    return;
  }
  // Rows scroll as in the table. The horizontal bar counts columns, so its step is not used as a
  // distance; the offset is worked out anew from the bar's value.
  if (dy != 0) QTableWidget::scrollContentsBy(0, dy);
  if (dx != 0) aplicarDesplazamientoCongelado();
}

void Grid::updateGeometries() {
  // The base sets the horizontal range for a table without a band, so it runs first and the range
  // is replaced below.
  QTableWidget::updateGeometries();
  if (congeladas_ <= 0) return;
  // The columns after the band scroll one at a time through the room the band leaves.
  const QHeaderView* cabecera = horizontalHeader();
  const int n = cabecera->count();
  const int libre = viewport()->width() - anchoCongelado();
  int caben = 0;
  // Counts from the last column back how many fit whole, so that the bar's end shows the last one
  // entirely. With five columns of 100, one frozen and 250 pixels left, two fit and the range ends
  // at 5 - 1 - 2 = 2.
  for (int ancho = 0, c = n - 1; c >= congeladas_; --c) {
    if (cabecera->isSectionHidden(c)) continue;
    ancho += cabecera->sectionSize(c);
    if (ancho > libre) break;
    ++caben;
  }
  // At least one, even if the last column is wider than the room left; otherwise it couldn't be
  // scrolled to.
  caben = std::max(caben, 1);
  horizontalScrollBar()->setRange(0, std::max(0, n - congeladas_ - caben));
  horizontalScrollBar()->setPageStep(caben);
  horizontalScrollBar()->setSingleStep(1);
  aplicarDesplazamientoCongelado();
}

// Over the band the point is moved back by the offset that the base adds: with an offset of 70, x
// 20 is asked as -50 and finds the column at 20.
QModelIndex Grid::indexAt(const QPoint& punto) const {
  if (bandaDesplazada() && punto.x() < anchoCongelado())
    return QTableWidget::indexAt(QPoint(punto.x() - horizontalHeader()->offset(), punto.y()));
  return QTableWidget::indexAt(punto);
}

// The reverse of indexAt: a frozen column's rectangle is moved right by the offset to where the
// band shows it.
QRect Grid::visualRect(const QModelIndex& indice) const {
  QRect rect = QTableWidget::visualRect(indice);
  if (bandaDesplazada() && indice.isValid() && indice.column() < congeladas_)
    rect.translate(horizontalHeader()->offset(), 0);
  return rect;
}

void Grid::scrollTo(const QModelIndex& indice, ScrollHint pista) {
  if (congeladas_ <= 0 || !indice.isValid()) {
    QTableWidget::scrollTo(indice, pista);
    return;
  }
  QScrollBar* barra = horizontalScrollBar();
  // Read before the base call, which moves the bar by its own reckoning; the value is put back or
  // corrected at the end.
  int v = barra->value();
  QTableWidget::scrollTo(indice, pista);   // the rows; the columns go by the band's count below
  const int c = indice.column();
  if (c >= congeladas_) {
    const QHeaderView* cabecera = horizontalHeader();
    const int libre = viewport()->width() - anchoCongelado();
    // A column hidden under the band becomes the first one after it. One beyond the right edge
    // scrolls step by step until it fits or is the first. With columns of 100, one frozen and 250
    // pixels free, column 4 goes from v = 0 to 2. A frozen column needs no scrolling.
    v = std::min(v, c - congeladas_);
    while (v < c - congeladas_ &&
           cabecera->sectionPosition(c) + cabecera->sectionSize(c) - cabecera->sectionPosition(congeladas_ + v) > libre)
      ++v;
  }
  barra->setValue(v);
  aplicarDesplazamientoCongelado();
}

void Grid::selectionChanged(const QItemSelection& elegidas, const QItemSelection& dejadas) {
  QTableWidget::selectionChanged(elegidas, dejadas);
  // The band is painted by the grid itself, so a change of selection asks for the whole of it
  // again.
  if (bandaDesplazada()) viewport()->update(QRect(0, 0, anchoCongelado(), viewport()->height()));
}

void Grid::paintEvent(QPaintEvent* evento) {
  QTableWidget::paintEvent(evento);
  // Painted after the table, as it covers the columns that have scrolled beneath it.
  if (bandaDesplazada()) pintarBandaCongelada(evento);
}

void Grid::pintarBandaCongelada(QPaintEvent* evento) {
  const int ancho = anchoCongelado();
  const QRect banda(0, 0, ancho, viewport()->height());
  // Limited to the part being repainted, so nothing outside it is drawn over.
  const QRegion zona = evento->region().intersected(banda);
  if (zona.isEmpty() || rowCount() == 0) return;
  QPainter pintor(viewport());
  pintor.setClipRegion(zona);
  // Wipes out what the table has just painted there for the scrolled columns.
  pintor.fillRect(banda, palette().brush(QPalette::Base));

  QStyleOptionViewItem base;
  initViewItemOption(&base);
  // The grid line takes the last pixel of each row and column, so the cells give up one.
  const int linea = showGrid() ? 1 : 0;
  int primera = rowAt(0), ultima = rowAt(viewport()->height() - 1);
  // rowAt gives -1 where there is no row, as below the last one in a short sheet; the range then
  // runs to the last row.
  if (primera < 0) primera = 0;
  if (ultima < 0) ultima = rowCount() - 1;
  const QModelIndex actual = currentIndex();
  const bool foco = hasFocus() || viewport()->hasFocus();
  const QHeaderView* cabecera = horizontalHeader();
  const int columnasBanda = std::min(congeladas_, columnCount());
  for (int f = primera; f <= ultima; ++f) {
    if (isRowHidden(f)) continue;
    for (int c = 0; c < columnasBanda; ++c) {
      if (isColumnHidden(c)) continue;
      const QModelIndex indice = model()->index(f, c);
      QStyleOptionViewItem opcion = base;
      // Horizontally the plain section position is used, without the scroll offset, while
      // vertically the cell follows the rows.
      opcion.rect = QRect(cabecera->sectionPosition(c), rowViewportPosition(f), columnWidth(c) - linea, rowHeight(f) - linea);
      if (selectionModel() && selectionModel()->isSelected(indice)) opcion.state |= QStyle::State_Selected;
      if (indice == actual && foco) opcion.state |= QStyle::State_HasFocus;
      style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &opcion, &pintor, this);
      // The table's own delegate paints the cell, so formats, check boxes and borders look the
      // same in and out of the band.
      itemDelegateForIndex(indice)->paint(&pintor, opcion, indice);
    }
  }
  if (!showGrid()) return;
  // The lines between the cells, as the table draws them.
  pintor.setPen(QPen(colorLineas(), 1, gridStyle()));
  // The vertical lines end at the last row in view and do not run on into the empty space below.
  const int fondo = rowViewportPosition(ultima) + rowHeight(ultima) - 1;
  for (int f = primera; f <= ultima; ++f) {
    if (isRowHidden(f)) continue;
    const int y = rowViewportPosition(f) + rowHeight(f) - 1;
    pintor.drawLine(QLineF(0, y, ancho - 1, y).translated(0.5, 0.5));
  }
  for (int c = 0; c < columnasBanda; ++c) {
    if (isColumnHidden(c)) continue;
    const int x = cabecera->sectionPosition(c) + columnWidth(c) - 1;
    pintor.drawLine(QLineF(x, 0, x, fondo).translated(0.5, 0.5));
  }
}

// ---- active cell

int Grid::filaActiva() const { return currentRow() < 0 ? 1 : currentRow() + 1; }
int Grid::columnaActiva() const { return currentColumn() < 0 ? 1 : currentColumn() + 1; }

void Grid::fijarCeldaActiva(int columna, int fila) {
  if (columna < 1 || columna > columnas() || fila < 1 || fila > filas()) return;
  setCurrentCell(fila - 1, columna - 1);
}

void Grid::alCambiarCeldaActual(int fila, int columna, int filaAnterior, int columnaAnterior) {
  // With no cell current yet the active cell is (1, 1), as in the original.
  const int viejaColumna = columnaAnterior < 0 ? 1 : columnaAnterior + 1;
  const int viejaFila = filaAnterior < 0 ? 1 : filaAnterior + 1;
  const int nuevaColumna = columna < 0 ? -1 : columna + 1;
  const int nuevaFila = fila < 0 ? -1 : fila + 1;
  // As no cell counts as (1, 1), arriving there for the first time is not a move and emits
  // nothing.
  if (nuevaColumna == viejaColumna && nuevaFila == viejaFila) return;
  // A persistent index follows its cell if a handler adds or removes rows, so the comparison after
  // the signal still holds.
  const QPersistentModelIndex destino = currentIndex();
  emit celdaAbandonada(viejaColumna, viejaFila, nuevaColumna, nuevaFila);
  // A handler that sent the active cell elsewhere: the key or click that moved it selects the cell
  // it aimed at once this returns, so the selection is brought to the active cell after it.
  if (currentIndex() != destino && currentIndex().isValid())
    QMetaObject::invokeMethod(this, [this] {
      // By the time the queued call runs the cell may be gone.
      if (!currentIndex().isValid()) return;
      selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect |
                                                   (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows
                                                                                      : QItemSelectionModel::NoUpdate));
    }, Qt::QueuedConnection);
}

// ---- redraw, modes, selection

void Grid::fijarRedibujar(bool redibujar) {
  // The grid keeps its own flag, because updatesEnabled() of a widget also depends on its parent.
  redibujar_ = redibujar;
  setUpdatesEnabled(redibujar);
  if (redibujar) viewport()->update();
}

bool Grid::redibujar() const { return redibujar_; }

void Grid::fijarModo(ModoOperacion modo) {
  modo_ = modo;
  aplicarModo();
}

ModoOperacion Grid::modo() const { return modo_; }

// Sets the mode the grid takes while the focus is elsewhere; an empty value ends the watch. The
// old connection is cut first, so a second call doesn't leave two of them.
void Grid::fijarModoSinFoco(std::optional<ModoOperacion> sinFoco) {
  modoSinFoco_ = sinFoco;
  QObject::disconnect(vigilanciaFoco_);
  if (!sinFoco) return;
  const QWidget* foco = QApplication::focusWidget();
  conFoco_ = foco && (foco == this || isAncestorOf(foco));
  // The focus going from the cell's editor straight to another widget leaves the grid too.
  vigilanciaFoco_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
    const bool desdeDentro = antes && antes != this && isAncestorOf(antes);
    const bool haciaDentro = ahora && (ahora == this || isAncestorOf(ahora));
    // A list cell's drop-down is a pop-up window of its own.
    const bool emergente = ahora && ahora->window()->windowType() == Qt::Popup;
    // Covers only the focus leaving a child of the grid, such as an editor; focusOutEvent covers
    // the grid itself.
    if (desdeDentro && !haciaDentro && !emergente) cambiarFoco(false);
  });
}

void Grid::focusInEvent(QFocusEvent* evento) {
  if (modoSinFoco_) cambiarFoco(true);
  QTableWidget::focusInEvent(evento);
}

void Grid::focusOutEvent(QFocusEvent* evento) {
  // A pop-up menu and the cell's own editor take the focus without leaving the grid.
  const QWidget* nuevo = QApplication::focusWidget();
  if (modoSinFoco_ && evento->reason() != Qt::PopupFocusReason && !(nuevo && isAncestorOf(nuevo))) cambiarFoco(false);
  QTableWidget::focusOutEvent(evento);
}

void Grid::cambiarFoco(bool dentro) {
  // Several focus events can report the same move, and only a real change may act, or the mode
  // would be set again and the selection lost.
  if (dentro == conFoco_) return;
  conFoco_ = dentro;
  if (dentro) {
    // Only the row that aplicarSinFoco() marked is cleared. Entering the grid sets the Normal
    // mode, whatever mode it had before.
    if (filaSinFoco_) clearSelection();
    filaSinFoco_ = false;
    fijarModo(ModoOperacion::Normal);
  } else {
    aplicarSinFoco();
  }
}

// Brings the out-of-focus look up to date, for instance after the sheet has been refilled; it does
// nothing while the grid has the focus.
void Grid::mostrarSinFoco() {
  if (modoSinFoco_ && !conFoco_) aplicarSinFoco();
}

// Needs modoSinFoco_ to be set. Row selection is for a sheet with rows; an empty one, or any other
// mode asked for, becomes read-only.
void Grid::aplicarSinFoco() {
  if (*modoSinFoco_ == ModoOperacion::SeleccionSencilla && filas() > 0) {
    fijarModo(ModoOperacion::SeleccionSencilla);
    // A sheet that shows no current cell yet shows no row either: none has been chosen.
    if (muestraCeldaActual()) {
      // Clamped because the row is used as an index into the sheet as it is now.
      const int f = std::clamp(filaActiva(), 1, filas()) - 1;
      // The selection model marks the row directly, which leaves the current cell where it was.
      // The row can be found again when the focus returns.
      selectionModel()->select(QItemSelection(model()->index(f, 0), model()->index(f, columnas() - 1)),
                               QItemSelectionModel::ClearAndSelect);
      filaSinFoco_ = true;
    }
  } else {
    fijarModo(ModoOperacion::SoloLectura);
  }
}

void Grid::fijarSeleccionBloques(bool permitida) {
  seleccionBloques_ = permitida;
  aplicarModo();
}

void Grid::fijarSinCeldaHastaClic(bool activo) {
  sinCeldaHastaClic_ = activo;
  // The sheet counts as untouched again, so this also hides a current cell that was already
  // showing.
  tocada_ = false;
  aplicarModo();
}

bool Grid::muestraCeldaActual() const { return !sinCeldaHastaClic_ || tocada_; }

// The first key or click makes the current cell visible and brings the mode's selection rules into
// force; later calls return at once.
void Grid::tocar() {
  if (muestraCeldaActual()) return;
  tocada_ = true;
  aplicarModo();
}

// The one place that turns mode, block selection and first touch into the table's settings.
// Whatever changes one of the three must call it.
void Grid::aplicarModo() {
  if (!muestraCeldaActual()) {
    setSelectionMode(NoSelection);
    clearSelection();
    viewport()->update();
    switch (modo_) {
      // An untouched sheet shows no selection but can still be edited in Normal mode, so the first
      // key already counts as typing.
      case ModoOperacion::Normal: setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed); break;
      default: setEditTriggers(NoEditTriggers); break;
    }
    return;
  }
  switch (modo_) {
    case ModoOperacion::Normal:
      setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed);
      setSelectionBehavior(SelectItems);
      setSelectionMode(seleccionBloques_ ? ContiguousSelection : SingleSelection);
      break;
    case ModoOperacion::SoloLectura:
      setEditTriggers(NoEditTriggers);
      setSelectionBehavior(SelectItems);
      setSelectionMode(SingleSelection);
      break;
    case ModoOperacion::SeleccionSencilla:
      setEditTriggers(NoEditTriggers);
      setSelectionBehavior(SelectRows);
      setSelectionMode(SingleSelection);
      break;
  }
}

bool Grid::edit(const QModelIndex& indice, EditTrigger disparador, QEvent* evento) {
  // Checked here too, because the table may ask for an editor in ways that the edit triggers do
  // not cover.
  if (modo_ != ModoOperacion::Normal) return false;
  if (const FormatoCelda f = formato(indice.column() + 1, indice.row() + 1); f.bloqueada || f.casilla) return false;
  if (disparador == AnyKeyPressed && evento && evento->type() == QEvent::KeyPress) {
    // A number cell opens its editor only for a key its editor would take.
    const FormatoCelda f = formato(indice.column() + 1, indice.row() + 1);
    const QString tecla = static_cast<QKeyEvent*>(evento)->text();
    // The empty text needs its own test: EsNumeroParcial accepts it, as an empty editor is valid,
    // but a key without text must not open one.
    if (f.tipo == TipoCelda::Numero && (tecla.isEmpty() || !EsNumeroParcial(tecla, f.numero))) return false;
  }
  return QTableWidget::edit(indice, disparador, evento);
}

void Grid::keyPressEvent(QKeyEvent* evento) {
  if (evento->matches(QKeySequence::Copy)) {
    copiarBloque(bloqueSeleccionado());
    return;
  }
  if (evento->matches(QKeySequence::Paste)) {
    // Without the override flag, so outside Normal mode the keys paste nothing.
    pegar(columnaActiva(), filaActiva());
    return;
  }
  // Tab does produce text, a tab character, so it is left out by name: passing through the grid is
  // not touching it.
  if (evento->key() != Qt::Key_Tab && evento->key() != Qt::Key_Backtab && !evento->text().isEmpty()) tocar();
  else if (evento->key() >= Qt::Key_Home && evento->key() <= Qt::Key_PageDown) tocar();
  // Space is used up only if it toggled a check box; in other cells it goes on to the table as
  // ordinary typing.
  if (evento->key() == Qt::Key_Space && evento->modifiers() == Qt::NoModifier && alternarCasilla(columnaActiva(), filaActiva()))
    return;
  QTableWidget::keyPressEvent(evento);
}

void Grid::mousePressEvent(QMouseEvent* evento) {
  // Before the base call: while the sheet is untouched its selection mode is NoSelection, and the
  // click would select nothing.
  tocar();
  QTableWidget::mousePressEvent(evento);
  const QModelIndex indice = indexAt(evento->position().toPoint());
  if (evento->button() == Qt::LeftButton && indice.isValid()) alternarCasilla(indice.column() + 1, indice.row() + 1);
}

// Gives the smallest block that holds all the selected ranges, or the active cell when nothing is
// selected.
Bloque Grid::bloqueSeleccionado() const {
  const auto rangos = selectedRanges();
  if (rangos.isEmpty()) return Bloque::Celda(columnaActiva(), filaActiva());
  int c1 = rangos.front().leftColumn(), c2 = rangos.front().rightColumn();
  int f1 = rangos.front().topRow(), f2 = rangos.front().bottomRow();
  for (const auto& r : rangos) {
    c1 = std::min(c1, r.leftColumn());
    c2 = std::max(c2, r.rightColumn());
    f1 = std::min(f1, r.topRow());
    f2 = std::max(f2, r.bottomRow());
  }
  return {c1 + 1, f1 + 1, c2 + 1, f2 + 1};
}

// ---- clipboard

QString Grid::textoBloque(const Bloque& bloque) const {
  bool todas = false;
  int c1 = 0, c2 = 0, f1 = 0, f2 = 0;
  recorrer(bloque, todas, c1, c2, f1, f2);
  if (todas) f2 = filas();
  QString salida;
  for (int f = f1; f <= f2; ++f) {
    for (int c = c1; c <= c2; ++c) {
      if (c > c1) salida += QLatin1Char('\t');
      salida += texto(c, f);
    }
    salida += QLatin1Char('\n');
  }
  return salida;
}

void Grid::copiarBloque(const Bloque& bloque) const {
  QGuiApplication::clipboard()->setText(textoBloque(bloque));
}

// Returns true when at least one cell took its text; a refused cell doesn't stop the rest. Each
// value passes through entrada(), so locks, lists and limits hold for a paste too.
bool Grid::pegarTexto(int columna, int fila, const QString& texto, bool aunqueSoloLectura) {
  if (modo_ != ModoOperacion::Normal && !aunqueSoloLectura) return false;
  if (columna < 1 || fila < 1) return false;
  QString normal = texto;
  // The pair goes first; if a lone "\r" were replaced before it, each "\r\n" would become two line
  // breaks and a blank row.
  normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lineas = normal.split(QLatin1Char('\n'));
  // The closing line break leaves an empty last piece, which would blank a cell in the row below
  // the block. Only one is dropped, so blank rows inside the text still count.
  if (!lineas.isEmpty() && lineas.back().isEmpty()) lineas.pop_back();
  bool pegado = false;
  for (int i = 0; i < lineas.size(); ++i) {
    const int f = fila + i;
    if (f > filas()) break;   // only what fits in the sheet
    const QStringList valores = lineas[i].split(QLatin1Char('\t'));
    for (int j = 0; j < valores.size(); ++j) {
      const int c = columna + j;
      if (c > columnas()) break;
      // entrada() stands on the left of the "or": the other way round, the first success would
      // keep the remaining cells from being written.
      pegado = entrada(c, f, valores[j]) || pegado;
    }
  }
  return pegado;
}

bool Grid::pegar(int columna, int fila, bool aunqueSoloLectura) {
  return pegarTexto(columna, fila, QGuiApplication::clipboard()->text(), aunqueSoloLectura);
}

// ---- corner

int Grid::anchoEsquina() const {
  if (textoEsquina_.trimmed().isEmpty()) return 0;
  // The corner is as wide as the row-header column: that column makes room for the corner's text
  // in the header's font and in the corner button's own.
  const QHeaderView* cabecera = horizontalHeader();
  const int margen = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
  int texto = 0;
  for (const QString& linea : textoEsquina_.split(QLatin1Char('\n')))
    texto = std::max({texto, cabecera->fontMetrics().horizontalAdvance(linea), fontMetrics().horizontalAdvance(linea)});
  return texto + 2 * margen + 2;
}

void Grid::ajustarEsquina() {
  QHeaderView* filas = verticalHeader();
  const int ancho = anchoEsquina();
  if (ancho == 0) return;
  filas->setMinimumWidth(ancho);
  // A row header fixed to a width by fijarAnchoColumna has that width as its maximum too, so the
  // maximum must rise with the minimum.
  if (filas->maximumWidth() < ancho) filas->setMaximumWidth(ancho);
  updateGeometries();
}

void Grid::changeEvent(QEvent* evento) {
  QTableWidget::changeEvent(evento);
  // The text's width depends on the font, so the corner is measured again.
  if (evento->type() == QEvent::FontChange) ajustarEsquina();
}

bool Grid::eventFilter(QObject* objeto, QEvent* evento) {
  // Corner without a text: the button paints itself.
  if (evento->type() == QEvent::Paint && !textoEsquina_.isEmpty() && objeto == findChild<QAbstractButton*>()) {
    auto* esquina = static_cast<QWidget*>(objeto);
    QPainter pintor(esquina);
    QStyleOptionHeader opcion;
    opcion.initFrom(esquina);
    opcion.rect = esquina->rect();
    opcion.text = textoEsquina_;
    opcion.textAlignment = Qt::AlignCenter;
    opcion.position = QStyleOptionHeader::OnlyOneSection;
    opcion.orientation = Qt::Horizontal;
    esquina->style()->drawControl(QStyle::CE_Header, &opcion, &pintor, esquina);
    // The event ends here; otherwise the button would paint its own face over the text.
    return true;
  }
  return QTableWidget::eventFilter(objeto, evento);
}

// ---- snapshot

InstantaneaGrid Grid::instantanea(bool celdasAlPedir) const {
  InstantaneaGrid s;
  s.filas = filas();
  s.columnas = columnas();
  s.filasEncabezado = filasEncabezado();
  s.encabezadoColumnasVisible = !horizontalHeader()->isHidden();
  s.encabezadoFilasVisible = !verticalHeader()->isHidden();
  s.fuente = font();
  s.textoEsquina = textoEsquina_;

  // Indexed from 1 like the sheet. Slot 0 holds the row header's width, 0 when it is hidden; in
  // the row vectors slot 0 stays empty.
  s.anchosColumna.resize(static_cast<size_t>(s.columnas + 1));
  s.anchosColumna[0] = s.encabezadoFilasVisible ? anchoEncabezadoFilas() : 0;
  for (int c = 1; c <= s.columnas; ++c) s.anchosColumna[static_cast<size_t>(c)] = horizontalHeader()->sectionSize(c - 1);
  s.altosFila.assign(static_cast<size_t>(s.filas + 1), 0);
  s.textosFila.assign(static_cast<size_t>(s.filas + 1), QString());
  for (int f = 1; f <= s.filas; ++f) {
    s.altosFila[static_cast<size_t>(f)] = verticalHeader()->sectionSize(f - 1);
    s.textosFila[static_cast<size_t>(f)] = texto(0, f);
  }
  for (int k = 0; k < s.filasEncabezado; ++k) s.altosEncabezado.push_back(encabezado_->alto(k));
  for (int k = 0; k < s.filasEncabezado; ++k) {
    for (int c = 0; c < s.columnas; ++c) {
      int fa = 0, ca = 0;
      encabezado_->ancla(k, c, fa, ca);
      // Positions covered by another cell's span are skipped, so each header cell appears once, at
      // its anchor.
      if (fa != k || ca != c) continue;
      CeldaEncabezado celda;
      celda.fila = k + 1;
      celda.columna = c + 1;
      encabezado_->extension(k, c, celda.filas, celda.columnas);
      // The header may store a span that runs past the last column; here it is cut to the sheet.
      celda.columnas = std::min(celda.columnas, s.columnas - c);
      celda.texto = encabezado_->texto(k, c);
      s.encabezado.push_back(celda);
    }
  }

  const QFont base = font();
  // A font set in pixels reports no point size (-1), so its pixels are converted.
  const double puntosBase = base.pointSizeF() > 0 ? base.pointSizeF() : PuntosDePixeles(base.pixelSize());
  const auto leer = [puntosBase](const Grid& g, int c, int f) {
    CeldaInstantanea celda;
    celda.formato = g.formato(c, f);
    celda.fuente = g.fuenteCelda(celda.formato);
    // A cell without a size of its own gets the grid's, so readers of the copy need not know the
    // default. The font above was built first, while 0 still meant the grid's size.
    if (celda.formato.tamanoLetra <= 0.0) celda.formato.tamanoLetra = puntosBase;
    celda.texto = g.texto(c, f);
    if (celda.formato.tipo == TipoCelda::Numero) celda.numero = g.numero(c, f);
    return celda;
  };
  if (celdasAlPedir) {
    // The guarded pointer turns null when the grid is destroyed, and later requests get an empty
    // cell. The reader is captured by copy, as it outlives this call.
    s.leerCelda = [grid = QPointer<const Grid>(this), leer](int c, int f) {
      return grid ? leer(*grid, c, f) : CeldaInstantanea{};
    };
    return s;
  }
  // Stored row by row: cell (c, f) is at (f - 1) * columnas + c - 1, so in a sheet of 4 columns
  // cell (2, 3) is at 9.
  s.celdas.reserve(static_cast<size_t>(s.filas) * static_cast<size_t>(s.columnas));
  for (int f = 1; f <= s.filas; ++f)
    for (int c = 1; c <= s.columnas; ++c) s.celdas.push_back(leer(*this, c, f));
  return s;
}

}  // namespace cimbra
