#pragma once
// The program's grid: every data, list and result grid of every window is one of these.
//
// Addressing follows the original grid control: rows and columns are 1-based; row 0 is the
// column header (its first header row) and column 0 the row header. A block is a rectangle of
// cells; -1 as its rows means every row (present and future: the setting belongs to the
// column), -1 as its columns every column. A setting made on every row of a column replaces
// what single cells of that column had for the same setting.
//
// Units: row heights in points (20 -> 27 pixels at 96 dpi), column widths in characters of the
// grid's font (the width of "0", plus 5 pixels of padding), font sizes in points.
//
// The active cell is (1, 1) until it is moved, as in the original; celdaAbandonada reports
// every move of it, by the user or by code, with the new row -1 when no cell is left active
// (the rows were removed).
#include <QHash>
#include <QTableWidget>
#include <functional>
#include <optional>

#include "platform/grid/FormatoCelda.h"
#include "platform/grid/InstantaneaGrid.h"

namespace cimbra {

class EncabezadoGrid;

struct Bloque {
  int columna1 = 1;
  int fila1 = 1;
  int columna2 = 1;
  int fila2 = 1;

  static constexpr int Todas = -1;
  static Bloque Celda(int columna, int fila) { return {columna, fila, columna, fila}; }
  static Bloque Columnas(int columna1, int columna2) { return {columna1, Todas, columna2, Todas}; }
  static Bloque Filas(int fila1, int fila2) { return {Todas, fila1, Todas, fila2}; }
  bool operator==(const Bloque&) const = default;
};

// Normal: the user edits and selects blocks; SoloLectura: the active cell moves, nothing is
// edited; SeleccionSencilla: one whole row is selected, nothing is edited.
enum class ModoOperacion : unsigned char { Normal, SoloLectura, SeleccionSencilla };

class Grid : public QTableWidget {
  Q_OBJECT

 public:
  explicit Grid(QWidget* parent = nullptr);
  ~Grid() override;

  // Size of the sheet. Removing rows or columns drops their contents and cell formats.
  void fijarFilas(int filas);
  int filas() const;
  void fijarColumnas(int columnas);
  int columnas() const;

  // Contents. fijarTexto on a number cell reads the text as a number and refuses (false,
  // cell unchanged) what is not one; an empty text empties any cell. Row 0 writes the first
  // header row, column 0 the row header, (0, 0) the corner. Numbers set by the program are
  // kept as given (limits bind what the user types or pastes).
  bool fijarTexto(int columna, int fila, const QString& texto);
  QString texto(int columna, int fila) const;   // as shown
  void fijarNumero(int columna, int fila, double valor);
  std::optional<double> numero(int columna, int fila) const;
  void borrarTextos(const Bloque& bloque);        // formats stay

  // What the user's typing and pasting go through: number cells refuse what is not a number
  // and take values to their limits; false when refused.
  bool entrada(int columna, int fila, const QString& texto);

  // Formats of a block.
  void fijarFormatoNumero(const Bloque& bloque, const FormatoNumero& formato);
  void fijarFormatoTexto(const Bloque& bloque);
  void fijarAlineacion(const Bloque& bloque, AlineacionH horizontal, AlineacionV vertical);
  void fijarColorFondo(const Bloque& bloque, const QColor& color);
  void fijarColorTexto(const Bloque& bloque, const QColor& color);
  void fijarNegrita(const Bloque& bloque, bool negrita);
  void fijarSubrayado(const Bloque& bloque, bool subrayado);
  void fijarTamanoLetra(const Bloque& bloque, double puntos);
  // Locked cells show what the program writes; typing and pasting leave them alone.
  void fijarBloqueada(const Bloque& bloque, bool bloqueada);
  // Check-box cells: shown as a box, ticked when the cell holds "1"; typing and pasting take only
  // "1" and "0".
  void fijarCasilla(const Bloque& bloque, bool casilla);
  // The background of a block's check boxes follows their tick: `color` once the user ticks one
  // (a click or Space), white once cleared. fijarTexto leaves the colours.
  void fijarColorMarcada(const Bloque& bloque, const QColor& color);
  // List cells: the user picks one of `elementos` from a drop-down (F2, a double click or a key open
  // it; a choice ends the edit); typing and pasting take only one of them. An empty list makes
  // them plain cells again.
  void fijarLista(const Bloque& bloque, const QStringList& elementos);
  // `lados`: flags of namespace lado; EstiloBorde::Predeterminado removes the cells' own lines.
  void fijarBorde(const Bloque& bloque, int lados, const QColor& color, EstiloBorde estilo);
  FormatoCelda formato(int columna, int fila) const;
  // The lines between the cells in their own colour instead of the style's.
  void fijarColorLineas(const QColor& color);
  QColor colorLineas() const;

  // Header rows above the data rows; each header cell may span header rows and columns.
  // Header rows and columns are 1-based; a span over the row-header column (0) is the
  // corner, which always covers every header row.
  void fijarFilasEncabezado(int filas);
  int filasEncabezado() const;
  void fijarTextoEncabezado(int filaEncabezado, int columna, const QString& texto);
  QString textoEncabezado(int filaEncabezado, int columna) const;
  void unirEncabezado(int filaEncabezado, int columna, int filas, int columnas);
  void fijarAltoEncabezado(int filaEncabezado, double puntos);   // -1: every header row
  double altoEncabezado(int filaEncabezado) const;
  void fijarEncabezadoColumnasVisible(bool visible);
  void fijarEncabezadoFilasVisible(bool visible);

  // Row -1: every row (present and future, replacing single rows' heights); row 0: every header row.
  void fijarAltoFila(int fila, double puntos);
  double altoFila(int fila) const;
  // Column -1: every column; column 0: the row-header column.
  void fijarAnchoColumna(int columna, double caracteres);
  double anchoColumna(int columna) const;
  // The width that shows every column whole beside the row header and the vertical scroll bar,
  // for a grid that should take no more room than its columns.
  int anchoParaColumnas() const;
  // The scroll ranges and the bars shown for the present column widths and row heights at once,
  // not at the next turn of the event loop, where a bar whose range has just emptied would still
  // be painted once.
  void actualizarBarras();

  // Leading columns that stay in place when the sheet scrolls sideways; the columns after them
  // scroll a whole column at a time under the band they make. 0: none.
  void fijarColumnasCongeladas(int columnas);
  int columnasCongeladas() const { return congeladas_; }

  // The active cell.
  int filaActiva() const;
  int columnaActiva() const;
  void fijarCeldaActiva(int columna, int fila);

  // Redrawing switch: off while a window fills the grid, on to show the result once.
  void fijarRedibujar(bool redibujar);
  bool redibujar() const;

  void fijarModo(ModoOperacion modo);
  ModoOperacion modo() const;
  // A grid edited only while the focus is in it (its cell editor and pop-ups count as in): the
  // focus coming in puts it in Normal mode, the focus going out in `sinFoco`; SeleccionSencilla
  // then shows the active row selected (the active cell stays; on a sheet that shows no cell until
  // clicked, only once it was) and is SoloLectura while the sheet has no rows. Empty: the mode stays as fijarModo leaves it.
  void fijarModoSinFoco(std::optional<ModoOperacion> sinFoco);
  // Shows the out-of-focus state now, on a grid filled while the focus is elsewhere.
  void mostrarSinFoco();
  void fijarSeleccionBloques(bool permitida);   // block selection in Normal mode
  // A sheet that is read rather than worked in: no cell shows as current or selected until the
  // user clicks the sheet or moves in it with the keys; emptying the sheet starts it over.
  void fijarSinCeldaHastaClic(bool activo);
  bool muestraCeldaActual() const;

  // The selected block (the active cell when nothing is selected).
  Bloque bloqueSeleccionado() const;

  // Clipboard: tab-separated cells, one line per row, as shown. Pasting places the cells from
  // (columna, fila) to the right and downwards and keeps only what fits in the sheet; number
  // cells refuse text. Nothing is pasted in SoloLectura or SeleccionSencilla mode, unless the
  // window pastes `aunqueSoloLectura` (a menu's "Pegar": the mode keeps only the keys from editing).
  QString textoBloque(const Bloque& bloque) const;
  void copiarBloque(const Bloque& bloque) const;
  bool pegarTexto(int columna, int fila, const QString& texto, bool aunqueSoloLectura = false);
  bool pegar(int columna, int fila, bool aunqueSoloLectura = false);

  // `celdasAlPedir`: the cells are read from the grid when asked for (the grid must outlive the copy).
  InstantaneaGrid instantanea(bool celdasAlPedir = false) const;

  // A read-only list of many rows: each cell's value (a double or a text) and the touches of its
  // format over the columns' come from `fuente` when the cell is painted, read or copied, so the
  // sheet keeps nothing per row. A cell written afterwards keeps what was written; fijarFilas
  // drops the source.
  struct FuenteFilas {
    std::function<QVariant(int columna, int fila)> valor;
    std::function<void(int columna, int fila, FormatoCelda& formato)> formato;
  };
  void fijarFuenteFilas(int filas, FuenteFilas fuente);

 signals:
  // The active cell left (columna, fila) for (nuevaColumna, nuevaFila); -1 when there is no new cell.
  // A handler may move the active cell on: the selection follows it there.
  void celdaAbandonada(int columna, int fila, int nuevaColumna, int nuevaFila);
  // The user changed a cell by typing or pasting.
  void celdaCambiada(int columna, int fila);
  // The user ticked or cleared a check-box cell (after celdaCambiada).
  void casillaPulsada(int columna, int fila);

 protected:
  bool edit(const QModelIndex& indice, EditTrigger disparador, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  void keyboardSearch(const QString&) override {}
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  // The frozen band: painted over the scrolled columns, found by the pointer and kept by scrolling.
  void paintEvent(QPaintEvent* evento) override;
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;
  void selectionChanged(const QItemSelection& elegidas, const QItemSelection& dejadas) override;

 public:
  QModelIndex indexAt(const QPoint& punto) const override;
  QRect visualRect(const QModelIndex& indice) const override;
  void scrollTo(const QModelIndex& indice, ScrollHint pista = EnsureVisible) override;

 private:
  // Settings made explicitly on a column (every row) or on one cell; unset fields fall through.
  struct Ajuste {
    std::optional<TipoCelda> tipo;
    std::optional<FormatoNumero> numero;
    std::optional<AlineacionH> horizontal;
    std::optional<AlineacionV> vertical;
    std::optional<QColor> fondo;
    std::optional<QColor> colorTexto;
    std::optional<bool> negrita;
    std::optional<bool> subrayado;
    std::optional<double> tamanoLetra;
    std::optional<bool> bloqueada;
    std::optional<bool> casilla;
    std::optional<QColor> colorMarcada;
    std::optional<QStringList> lista;
    std::array<std::optional<LineaBorde>, 4> bordes;
  };
  static quint64 Clave(int columna, int fila) {
    return (static_cast<quint64>(static_cast<quint32>(fila)) << 32) | static_cast<quint32>(columna);
  }
  template <typename Campo, typename Valor>
  void aplicar(const Bloque& bloque, Campo Ajuste::*campo, const Valor& valor);
  void recorrer(const Bloque& bloque, bool& todasLasFilas, int& c1, int& c2, int& f1, int& f2) const;
  QTableWidgetItem* item(int columna, int fila, bool crear);
  QVariant valorCrudo(int columna, int fila) const;
  void alCambiarCeldaActual(int fila, int columna, int filaAnterior, int columnaAnterior);
  void aplicarModo();
  void cambiarFoco(bool dentro);
  void aplicarSinFoco();
  void tocar();
  bool alternarCasilla(int columna, int fila);
  int pixelesAncho(double caracteres) const;
  int anchoEncabezadoFilas() const;
  int anchoEsquina() const;   // the row-header width the corner's text needs
  void ajustarEsquina();
  double caracteresAncho(int pixeles) const;
  QFont fuenteCelda(const FormatoCelda& formato) const;
  int anchoCongelado() const;          // pixels of the frozen band
  bool bandaDesplazada() const;        // the band covers scrolled columns
  int desplazamientoCongelado() const;   // the header offset that the scroll bar's value asks for
  void aplicarDesplazamientoCongelado();
  void pintarBandaCongelada(QPaintEvent* evento);

  friend class DelegadoGrid;

  QHash<int, Ajuste> ajustesColumna_;
  QHash<quint64, Ajuste> ajustesCelda_;
  EncabezadoGrid* encabezado_ = nullptr;
  QString textoEsquina_;
  ModoOperacion modo_ = ModoOperacion::Normal;
  bool seleccionBloques_ = true;
  std::optional<ModoOperacion> modoSinFoco_;
  bool conFoco_ = false;       // the focus is in the grid, for modoSinFoco_
  bool filaSinFoco_ = false;   // the active row is shown selected for the focus being out
  QMetaObject::Connection vigilanciaFoco_;
  bool sinCeldaHastaClic_ = false;
  bool tocada_ = false;   // the user has clicked or moved in the sheet
  bool redibujar_ = true;
  FuenteFilas fuente_;
  int congeladas_ = 0;
};

}  // namespace cimbra
