#pragma once
// The combo box without its windows: the items, the selection, the text of the edit area, the
// sort, the first-letter and typed-text searches, the keyboard moves and the window of rows of
// the drop-down list (which item stands in which row, which row is marked, the scroll position).
// The widget shows what this holds and forwards keys, typing and clicks to it.
//
// Every item is stored with one leading blank (the rows show it as a margin); `List` returns it
// without leading blanks and the text takes it trimmed. The text is the edit box's text.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace cimbra {

class ModeloCombo {
 public:
  static constexpr int kFilasMaximas = 20;
  enum class Evento { Click, Change, DropDown };
  // Key codes of the moves (the platform's virtual keys).
  enum Tecla : int { TeclaEnter = 13, TeclaEsc = 27, TeclaRePag = 33, TeclaAvPag = 34, TeclaArriba = 38, TeclaAbajo = 40 };

  // What the host hears, in order.
  std::function<void(Evento)> alEvento;
  // The text changed: the widget shows it.
  std::function<void()> alEscribirTexto;
  // The list must close (Esc, Enter, a pick).
  std::function<void()> alCerrar;

  // Settings the widget keeps in its properties.
  int estilo = 2;  // 0 drop-down combo, 1 simple, 2 drop-down list
  bool ordenado = false;
  int opcionOrden = 0;  // 0 by character code, 1 numeric
  int sentidoOrden = 0; // 0 ascending, 1 descending

  // ----- Items -----
  // Appends the item; the index is taken and plays no part. Always true.
  bool AddItem(const QString& item, int indice = -1);
  // Removes item Index; false for an index outside the items. Removing the selected item leaves
  // no selection and an empty text.
  bool RemoveItem(int indice);
  void Clear();
  // The item without its leading blanks; nothing for an index outside the items.
  std::optional<QString> List(int indice) const;
  // Replaces item Index (the text shows it when it is the selected one); false outside the items.
  bool SetList(int indice, const QString& valor);
  // The last value given to SetList, without leading blanks (persisted as "List").
  const QString& ListText() const { return listText_; }
  void FijarListText(const QString& s) { listText_ = s; }
  int ListCount() const { return static_cast<int>(items_.size()); }
  // Grows with empty items or cuts the list; a cut selection is cleared. False for a negative count.
  bool SetListCount(int n);
  const QStringList& Items() const { return items_; }

  // ----- Selection and text -----
  int ListIndex() const { return listIndex_; }
  // Selects item n (the last for n >= ListCount, none for n < 0) and raises DropDown (list open)
  // and Click (style 2) or Change, also for the same value. Nothing on an empty combo.
  void SetListIndex(int n);
  // A stored selection (persistence): no event, no text.
  void FijarListIndexGuardado(int n) { listIndex_ = n; }
  const QString& Text() const { return texto_; }
  // Selects the first item equal to s (blanks and case aside); a text no item has is cleared.
  // Raises Click (style 2) or Change.
  void SetText(const QString& s);
  // The text written by the control itself, without any handling (persistence, layout).
  void EscribirTextoSinEventos(const QString& s);
  // The edit box's text changed (typing, paste): the change handling. `tecleado`: a typed character.
  void CambioTexto(const QString& nuevo, bool tecleado);

  // ----- Sorting -----
  // Sorts by the sort settings, the selection staying on its item. A numeric sort with an item
  // that is no number is refused before anything moves (false).
  bool Ordenar();
  // Sorts when items were added since the last sort and `ordenado` is on.
  void OrdenarSiToca();
  bool SortPendiente() const { return necesitaOrden_; }

  // ----- The list -----
  bool Abierta() const { return abierta_; }
  // The list opens: sort if due, rows around the selection, scroll position; then it shows and
  // the selection's row is marked.
  void Abrir();
  // The list closed (by a pick, a key, a press outside, the focus leaving).
  void Cerrar();
  void FijarPresionandoBoton(bool si) { dropPressed_ = si; }

  int TopIndex() const { return topIndex_; }
  int BottomIndex() const { return bottomIndex_; }
  int LastRow() const { return lastRow_; }
  int FilasVisibles() const { return lastRow_ + 1; }
  int CursorItem() const { return cursorItem_; }
  int OverItem() const { return overItem_; }
  int FilaMarcada() const { return marcada_; }
  int MaxTopIndex() const { return maxTopIndex_; }
  int MinTopIndex() const { return minTopIndex_; }
  bool ConBarra() const { return ListCount() > kFilasMaximas; }
  // The scroll position (item of the first row). A negative position is refused (false, nothing
  // stored); one beyond the last window is shown as the last window and read back as given.
  int Value() const { return value_; }
  bool SetValue(int n);
  // A stored position (persistence).
  void FijarValueGuardado(int n) { value_ = n; }

  // The pointer over row r (the left button held: nothing).
  void SobreFila(int r, bool botonIzquierdo);
  // A click on row r: selects its item, closes the list, raises DropDown and then Click/Change.
  void ElegirFila(int r);

  // ----- Keys -----
  // The control's key handling for a key code the host left (Up, Down, PageUp, PageDown, Enter, Esc).
  void Tecla(int codigo);
  // First-letter search for a typed character (after the host's KeyPress).
  void Letra(int caracter);
  void FijarTecleado() { tecleado_ = true; }
  // A navigation key is held: the pointer does not move the marked row meanwhile.
  bool DesplazandoConTeclas() const { return desplazando_; }
  void SoltarTecla() { desplazando_ = false; }

  static QString SinBlancos(const QString& s);
  static QString SinBlancosIniciales(const QString& s);

 private:
  void Emitir(Evento e);
  void EscribirTexto(const QString& s, bool conManejo);
  void ManejoCambio();
  void EscribirTextoItem(int i);
  void LleneFilas();
  void SeleccioneSiguiente();
  void SeleccioneAnterior();
  void MarqueFilaCursor();
  void BajeBarra();
  void SubaBarra();
  void BusqueTexto();
  void Mover(int nuevo, bool haciaAbajo);

  QStringList items_;
  QString texto_;
  QString listText_;
  int listIndex_ = -1;
  int value_ = 0;
  int topIndex_ = 0, bottomIndex_ = 0;
  int cursorItem_ = -1, overItem_ = -1, overRow_ = -1;
  int marcada_ = -1;
  int lastRow_ = 0;
  int maxTopIndex_ = 19, minTopIndex_ = 0;
  int fillState_ = 0;
  int searchStart_ = 0;
  bool necesitaOrden_ = false;
  bool tecleado_ = false;
  bool abierta_ = false;
  bool dropPressed_ = false;
  bool actualizando_ = false;
  bool desplazando_ = false;
};

}  // namespace cimbra
