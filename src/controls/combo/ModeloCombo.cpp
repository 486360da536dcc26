/*
 * Keeps the combo's items, text, selection and visible rows in step through linked indexes:
 * listIndex_ is the selected item, cursorItem_ and overItem_ follow keys and pointer, and
 * topIndex_ to bottomIndex_ is the window in which overRow_ and marcada_ count rows. Key moves and
 * clicks set the item indexes first and then call SetListIndex, whose text write can run
 * ManejoCambio and search the items again. A due sort has to come before work with an index,
 * because it reorders items_. Abrir sets lastRow_, on which the window arithmetic rests.
 */
#include "controls/combo/ModeloCombo.h"

#include <QChar>
#include <QGuiApplication>
#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "controls/double/TextoNumerico.h"

namespace cimbra {

// Strips the space character alone; tabs and other white space, which QString::trimmed would
// remove, stay part of the text. A string of spaces gives an empty one.
QString ModeloCombo::SinBlancos(const QString& s) {
  int a = 0, b = static_cast<int>(s.size());
  while (a < b && s.at(a) == QLatin1Char(' ')) ++a;
  while (b > a && s.at(b - 1) == QLatin1Char(' ')) --b;
  return s.mid(a, b - a);
}

QString ModeloCombo::SinBlancosIniciales(const QString& s) {
  int a = 0;
  while (a < s.size() && s.at(a) == QLatin1Char(' ')) ++a;
  return s.mid(a);
}

void ModeloCombo::Emitir(Evento e) {
  if (alEvento) alEvento(e);
}

// ----- Items -----

bool ModeloCombo::AddItem(const QString& item, int indice) {
  // The index is taken and plays no part: the item always goes to the end.
  Q_UNUSED(indice);
  items_.append(QLatin1Char(' ') + item);
  if (cursorItem_ == -1) {
    topIndex_ = 0;
    bottomIndex_ = std::min(ListCount() - 1, kFilasMaximas - 1);
  }
  // The sort itself waits for OrdenarSiToca, so adding many items in a row costs one sort.
  necesitaOrden_ = true;
  return true;
}

bool ModeloCombo::RemoveItem(int indice) {
  if (indice < 0 || indice >= ListCount()) return false;
  items_.removeAt(indice);
  // Taken before the loop, which sets listIndex_ to -1 when the selected item goes. Indexes past
  // the removed item drop by one: with item 3 removed, 5 becomes 4.
  const bool eraSeleccion = listIndex_ == indice;
  for (int* i : {&listIndex_, &cursorItem_, &overItem_}) {
    if (*i == indice) *i = -1;
    else if (*i > indice) --*i;
  }
  // Written without handling: ManejoCambio would raise Change and could select a blank item as a
  // match for the empty text.
  if (eraSeleccion) EscribirTexto(QString(), false);
  const int n = ListCount();
  if (topIndex_ > std::max(0, n - 1 - lastRow_)) topIndex_ = std::max(0, n - 1 - lastRow_);
  bottomIndex_ = topIndex_ + lastRow_;
  if (marcada_ > n - 1 - topIndex_) marcada_ = -1;
  return true;
}

void ModeloCombo::Clear() {
  cursorItem_ = overRow_ = overItem_ = -1;
  marcada_ = -1;
  listIndex_ = -1;
  items_.clear();
  // Comes after items_ is emptied, so the handling finds nothing to select. In the editable styles
  // it raises Change, but only if there was text to clear.
  EscribirTexto(QString(), true);
}

std::optional<QString> ModeloCombo::List(int indice) const {
  if (indice < 0 || indice >= ListCount()) return std::nullopt;
  return SinBlancosIniciales(items_.at(indice));
}

bool ModeloCombo::SetList(int indice, const QString& valor) {
  if (indice < 0 || indice >= ListCount()) return false;
  items_[indice] = QLatin1Char(' ') + valor;
  listText_ = SinBlancosIniciales(valor);
  necesitaOrden_ = true;
  if (indice == listIndex_) EscribirTextoItem(indice);
  return true;
}

bool ModeloCombo::SetListCount(int n) {
  if (n < 0) return false;
  while (ListCount() < n) items_.append(QString());
  if (ListCount() > n) {
    items_.resize(n);
    for (int* i : {&cursorItem_, &overItem_})
      if (*i >= n) *i = -1;
    if (listIndex_ >= n) {
      listIndex_ = -1;
      EscribirTexto(QString(), false);
    }
    if (topIndex_ > std::max(0, n - 1 - lastRow_)) topIndex_ = std::max(0, n - 1 - lastRow_);
    bottomIndex_ = topIndex_ + lastRow_;
    marcada_ = -1;
  }
  return true;
}

// ----- Selection and text -----

void ModeloCombo::EscribirTexto(const QString& s, bool conManejo) {
  if (s == texto_) return;  // the same text is no change
  texto_ = s;
  if (alEscribirTexto) alEscribirTexto();
  if (conManejo) ManejoCambio();
}

// The edit box's change handling: with the list closed a text equal to an item selects the first
// such item, in the item's own letters and without an event of its own.
void ModeloCombo::ManejoCambio() {
  if (!dropPressed_) {
    if (abierta_ && tecleado_ && estilo != 2) BusqueTexto();
    if (!abierta_) {
      // Sorted before the search, so that the index found is still right afterwards.
      OrdenarSiToca();
      const QString buscado = SinBlancos(texto_).toUpper();
      for (int i = 0; i < ListCount(); ++i) {
        if (SinBlancos(items_.at(i)).toUpper() != buscado) continue;
        // Typing "lima" with an item "Lima" selects it and rewrites the text as "Lima".
        if (texto_ != SinBlancos(items_.at(i))) {
          texto_ = SinBlancos(items_.at(i));
          if (alEscribirTexto) alEscribirTexto();
        }
        listIndex_ = overItem_ = cursorItem_ = i;
        break;
      }
    }
  }
  if (estilo < 2) Emitir(Evento::Change);
}

void ModeloCombo::EscribirTextoSinEventos(const QString& s) {
  texto_ = s;
  if (alEscribirTexto) alEscribirTexto();
}

void ModeloCombo::CambioTexto(const QString& nuevo, bool tecleado) {
  // Set even when the text is unchanged, and kept until BusqueTexto clears it.
  if (tecleado) tecleado_ = true;
  if (nuevo == texto_) return;
  texto_ = nuevo;  // the box shows it already
  ManejoCambio();
}

void ModeloCombo::EscribirTextoItem(int i) {
  if (i < 0 || i >= ListCount()) return;
  EscribirTexto(SinBlancos(items_.at(i)), false);
}

void ModeloCombo::SetListIndex(int n) {
  const int cuenta = ListCount();
  if (cuenta == 0) return;
  if (n < -1) n = -1;
  // In the editable styles a changed text already raises Change through ManejoCambio, so the host
  // can hear Change twice for one selection.
  const Evento seleccion = estilo == 2 ? Evento::Click : Evento::Change;
  if (n == listIndex_) {
    if (n > -1) EscribirTexto(SinBlancos(items_.at(n)), true);
    Emitir(seleccion);
    return;
  }
  listIndex_ = n;
  if (n > -1) {
    if (n >= cuenta) listIndex_ = cuenta - 1;
    EscribirTexto(SinBlancos(items_.at(listIndex_)), true);
  } else {
    EscribirTexto(QString(), true);
  }
  // Copies listIndex_, not n: with the list closed, the text write may have sorted the items or
  // settled on an earlier item with the same text. If items 1 and 3 are equal, asking for 3 can
  // end on 1.
  overItem_ = cursorItem_ = listIndex_;
  if (abierta_) Emitir(Evento::DropDown);
  Emitir(seleccion);
}

void ModeloCombo::SetText(const QString& s) {
  const QString buscado = SinBlancos(s).toUpper();
  bool hallado = false;
  // This only tests whether an item matches. The selection is made by ManejoCambio, when the write
  // below changes the text while the list is closed.
  for (int i = 0; i < ListCount() && !hallado; ++i) hallado = SinBlancos(items_.at(i)).toUpper() == buscado;
  EscribirTexto(hallado ? s : QString(), true);
  Emitir(estilo == 2 ? Evento::Click : Evento::Change);
}

// ----- Sorting -----

namespace {

// Quicksort on the middle element: equal keys stop both scans and are swapped, so items of equal
// key can change places.
template <typename Menor>
void OrdeneLista(std::vector<int>& a, int primero, int ultimo, const Menor& menor) {
  if (ultimo <= primero) return;
  // Held as a value, because the swaps may move the middle entry while both scans still compare
  // against it.
  const int pivote = a[static_cast<size_t>((primero + ultimo) / 2)];
  int lo = primero, hi = ultimo;
  while (lo <= hi) {
    while (menor(a[static_cast<size_t>(lo)], pivote) && lo < ultimo) ++lo;
    while (menor(pivote, a[static_cast<size_t>(hi)]) && hi > primero) --hi;
    if (lo <= hi) {
      std::swap(a[static_cast<size_t>(lo)], a[static_cast<size_t>(hi)]);
      // Both ends step past the swapped pair even when the keys are equal, which guarantees that
      // the loop ends.
      ++lo;
      --hi;
    }
  }
  if (primero < hi) OrdeneLista(a, primero, hi, menor);
  if (lo < ultimo) OrdeneLista(a, lo, ultimo, menor);
}

}  // namespace

bool ModeloCombo::Ordenar() {
  const int n = ListCount();
  // Fewer than two items or a setting outside 0 and 1 counts as success, with the order left
  // alone.
  if (n < 2 || opcionOrden < 0 || opcionOrden > 1 || sentidoOrden < 0 || sentidoOrden > 1) return true;
  const bool descendente = sentidoOrden == 1;
  std::vector<int> orden(static_cast<size_t>(n));
  // Positions are sorted, not strings, so that the indexes can be mapped afterwards. Items "b",
  // "a" give orden {1, 0} and nuevoLugar {1, 0}: a selection on "b" moves from 0 to 1.
  std::iota(orden.begin(), orden.end(), 0);
  if (opcionOrden == 1) {
    std::vector<double> valores;
    for (const QString& s : items_) {
      const std::optional<double> v = LeerNumero(SinBlancos(s));
      if (!v) return false;  // refused before anything moves
      valores.push_back(*v);
    }
    OrdeneLista(orden, 0, n - 1, [&](int a, int b) {
      return descendente ? valores[a] > valores[b] : valores[a] < valores[b];
    });
  } else {
    // By character code: capitals before small letters.
    OrdeneLista(orden, 0, n - 1, [&](int a, int b) {
      const int c = QString::compare(items_.at(a), items_.at(b), Qt::CaseSensitive);
      return descendente ? c > 0 : c < 0;
    });
  }
  // The application's pointer goes back to the default one.
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  QStringList ordenados;
  std::vector<int> nuevoLugar(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) {
    ordenados.append(items_.at(orden[k]));
    nuevoLugar[orden[k]] = k;
  }
  items_ = ordenados;
  // The selection follows its item, not the item that moved into its place.
  for (int* i : {&listIndex_, &cursorItem_, &overItem_})
    if (*i >= 0 && *i < n) *i = nuevoLugar[*i];
  return true;
}

void ModeloCombo::OrdenarSiToca() {
  if (ordenado && necesitaOrden_) {
    Ordenar();
    // Cleared even if Ordenar refuses a numeric sort, so it is not tried again until AddItem or
    // SetList raises the flag.
    necesitaOrden_ = false;
  }
}

// ----- The list -----

void ModeloCombo::Abrir() {
  OrdenarSiToca();
  const int n = ListCount();
  lastRow_ = std::min(n, kFilasMaximas) - 1;
  marcada_ = -1;
  // While this is 1, LleneFilas places the window without marking a row and SetValue stores its
  // number without scrolling. The second LleneFilas call, with the state back at 0, marks the row.
  fillState_ = 1;
  LleneFilas();
  if (ConBarra()) {
    // With 25 items the last window starts at 5 and shows items 5 to 24.
    maxTopIndex_ = n - kFilasMaximas;
    minTopIndex_ = 0;
    if (cursorItem_ != -1) overItem_ = cursorItem_;
  }
  fillState_ = 0;
  abierta_ = true;
  LleneFilas();
  // The scroll position is the window the rows show, so the thumb stands where the rows are.
  if (ConBarra()) value_ = std::clamp(topIndex_, minTopIndex_, maxTopIndex_);
}

void ModeloCombo::Cerrar() {
  const bool estaba = abierta_;
  // Cleared before the callback, so a Cerrar called from inside alCerrar does not call it again.
  abierta_ = false;
  desplazando_ = false;
  if (estaba && alCerrar) alCerrar();
}

void ModeloCombo::LleneFilas() {
  const int n = ListCount();
  if (SinBlancos(texto_).isEmpty() && cursorItem_ == -1) return;
  if (listIndex_ < 0 || listIndex_ >= n) return;
  const QString item = SinBlancos(items_.at(listIndex_));
  if (texto_.toUpper() == item.toUpper()) {
    if (texto_ != item) EscribirTexto(item, true);
    // With 50 items and L = 19, item 10 keeps the window at 0 and stands in row 10; item 40 is too
    // near the end, so the window starts at 21 and it takes row 19; item 25 starts its own window,
    // if the cursor is on it too, and takes row 0.
    const int L = lastRow_;
    int fila;
    if (listIndex_ <= L) {
      topIndex_ = 0;
      fila = listIndex_;
    } else if (listIndex_ + L > n - 1) {
      topIndex_ = listIndex_ - L;
      fila = L;
    } else {
      topIndex_ = std::clamp(cursorItem_, 0, std::max(0, n - 1 - L));
      fila = listIndex_ - topIndex_;
    }
    bottomIndex_ = topIndex_ + L;
    if (fillState_ == 0) overRow_ = marcada_ = fila;
    return;
  }
  // The text no longer names the selected item: the window returns to the start, but listIndex_ is
  // not reset here.
  if (estilo == 2) EscribirTexto(QString(), true);
  topIndex_ = 0;
  bottomIndex_ = lastRow_;
  // From -1 the next Down computes item 0, so in a list of several items it lands on the first
  // one.
  overItem_ = -1;
  overRow_ = 0;
  cursorItem_ = 0;
  marcada_ = -1;
}

bool ModeloCombo::SetValue(int n) {
  if (n < 0) return false;  // no window starts before the first item: no row could be shown
  value_ = n;
  // When all items fit, or during the first fill of Abrir, the number is kept but the window
  // stays.
  if (ListCount() - 1 <= lastRow_ || fillState_ != 0) return true;
  topIndex_ = n >= maxTopIndex_ ? maxTopIndex_ : n;
  bottomIndex_ = topIndex_ + lastRow_;
  // The mark stays with its item, not its row: with overItem_ 7, a window starting at 5 marks row
  // 2, and one starting at 8 marks none.
  marcada_ = overItem_ >= topIndex_ && overItem_ <= bottomIndex_ ? overItem_ - topIndex_ : -1;
  return true;
}

void ModeloCombo::SobreFila(int r, bool botonIzquierdo) {
  if (botonIzquierdo || desplazando_ || r < 0 || r > lastRow_ || topIndex_ + r >= ListCount()) return;
  // Set before the same-row test, since scrolling may have cleared the mark while the pointer
  // stayed on that row.
  marcada_ = r;
  if (r == overRow_) return;
  overRow_ = r;
  overItem_ = topIndex_ + r;
}

void ModeloCombo::ElegirFila(int r) {
  const int item = topIndex_ + r;
  if (r < 0 || item < 0 || item >= ListCount()) return;
  // Indexes and text are set and the list closed before SetListIndex, which then normally finds
  // the item already selected and raises just the final Click or Change. DropDown is therefore
  // raised by hand below.
  overItem_ = cursorItem_ = listIndex_ = item;
  EscribirTextoItem(item);
  Cerrar();
  Emitir(Evento::DropDown);
  SetListIndex(overItem_);
  overRow_ = marcada_ = r;
}

// ----- Keys -----

void ModeloCombo::Mover(int nuevo, bool haciaAbajo) {
  overItem_ = cursorItem_ = nuevo;
  SetListIndex(nuevo);
  EscribirTextoItem(cursorItem_);
  if (haciaAbajo) {
    // This scrolls by one row at most; BajeBarra then computes the window afresh from the cursor,
    // which covers page jumps.
    SeleccioneSiguiente();
    BajeBarra();
  } else {
    SeleccioneAnterior();
    SubaBarra();
  }
}

void ModeloCombo::Tecla(int codigo) {
  const int n = ListCount();
  switch (codigo) {
    case TeclaEsc:
      if (abierta_) Cerrar();
      break;
    case TeclaAbajo:
      OrdenarSiToca();
      // Set before the end test, so the pointer is held off even when the key cannot move any
      // further.
      desplazando_ = true;
      // Also catches the empty combo, where n - 1 is -1 and std::clamp would get an upper bound
      // below its lower one.
      if (cursorItem_ >= n - 1) break;
      Mover(std::clamp(overItem_ + 1, 0, n - 1), true);
      break;
    case TeclaArriba:
      // From an item the pointer marked above the cursor it stops too, as at the first item.
      OrdenarSiToca();
      desplazando_ = true;
      if (cursorItem_ < 1 || overItem_ < 1 || overItem_ > n) break;
      Mover(overItem_ - 1, false);
      break;
    case TeclaAvPag:
      OrdenarSiToca();
      desplazando_ = true;
      if (cursorItem_ >= n - 1) break;
      Mover(std::clamp(overItem_ + lastRow_ + 1, 0, n - 1), true);
      break;
    case TeclaRePag:
      OrdenarSiToca();
      desplazando_ = true;
      if (cursorItem_ < 1) break;
      // Passes true although it moves up, because SeleccioneAnterior shifts a single row. From
      // item 45 with 20 rows it goes to 25, and BajeBarra shows 6 to 25.
      Mover(std::clamp(overItem_ - lastRow_ - 1, 0, n - 1), true);
      break;
    case TeclaEnter:
      OrdenarSiToca();
      // An empty combo has no item to select: Enter only closes the list.
      if (n > 0) {
        if (cursorItem_ == -1) cursorItem_ = overItem_ != -1 ? overItem_ : 0;
        cursorItem_ = std::clamp(cursorItem_, 0, n - 1);
        overItem_ = cursorItem_;
        // Runs while the list may still be open, so a new selection raises DropDown here too,
        // before Cerrar.
        SetListIndex(overItem_);
        EscribirTextoItem(cursorItem_);
      }
      Cerrar();
      break;
    default: break;
  }
}

void ModeloCombo::Letra(int caracter) {
  if (estilo != 2) return;  // the editable styles type into their box
  const QString letra = SinBlancos(QString(QChar(char16_t(caracter))).toUpper());
  int hallado = -1;
  for (int i = std::max(0, searchStart_); i < ListCount() && hallado < 0; ++i)
    if (SinBlancos(List(i).value_or(QString()).left(1).toUpper()) == letra) hallado = i;
  if (hallado < 0) {
    // Running past the last match selects nothing, and the next press starts from the top. With
    // Ana, Alba and Bea, repeated A presses from the start give 0, 1, nothing, 0.
    searchStart_ = 0;
    return;
  }
  overItem_ = cursorItem_ = hallado;
  SetListIndex(hallado);
  EscribirTextoItem(hallado);
  SeleccioneSiguiente();
  BajeBarra();
  // Has to come last: MarqueFilaCursor, reached through SeleccioneSiguiente, sets searchStart_ to
  // the found item itself, and the same letter would find it again.
  searchStart_ = hallado + 1;
}

void ModeloCombo::MarqueFilaCursor() {
  marcada_ = -1;
  if (overRow_ >= 0 && estilo != 1 && abierta_) {
    marcada_ = overRow_;
    searchStart_ = topIndex_ + overRow_;
  }
}

void ModeloCombo::SeleccioneSiguiente() {
  // Cursor 20 below a window of 0 to 19 gives 1 to 20, with the cursor in row 19.
  if (cursorItem_ > bottomIndex_) {
    ++topIndex_;
    ++bottomIndex_;
    overRow_ = lastRow_;
  } else {
    overRow_ = cursorItem_ - topIndex_;
  }
  MarqueFilaCursor();
}

void ModeloCombo::SeleccioneAnterior() {
  if (cursorItem_ < topIndex_) {
    --topIndex_;
    --bottomIndex_;
    overRow_ = 0;
  } else {
    overRow_ = cursorItem_ - topIndex_;
  }
  MarqueFilaCursor();
}

void ModeloCombo::BajeBarra() {
  if (ListCount() < kFilasMaximas + 1) return;
  // Puts the cursor in the last row once it is past the first window: item 25 gives 25 - 19 = 6.
  SetValue(cursorItem_ < kFilasMaximas ? 0 : cursorItem_ - (kFilasMaximas - 1));
}

void ModeloCombo::SubaBarra() {
  // After a move up, the position is updated only when the item is in the top row; elsewhere the
  // window need not move.
  if (overItem_ == topIndex_) SetValue(overItem_);
}

void ModeloCombo::BusqueTexto() {
  marcada_ = -1;
  const int n = ListCount();
  const QString buscado = texto_.toUpper();
  int hallado = -1;
  for (int i = 0; i < n && hallado < 0; ++i)
    if (SinBlancos(items_.at(i)).toUpper().startsWith(buscado)) hallado = i;
  if (hallado < 0) {
    // Typing moves the cursor and the window but leaves listIndex_ alone, whether or not an item
    // matches.
    overItem_ = cursorItem_ = -1;
    topIndex_ = 0;
  } else {
    overItem_ = cursorItem_ = hallado;
    if (hallado <= lastRow_) topIndex_ = 0;
    else if (hallado + lastRow_ >= n - 1) topIndex_ = std::max(0, n - 1 - lastRow_);
    else topIndex_ = hallado;
  }
  bottomIndex_ = topIndex_ + lastRow_;
  // Used up here, so a later text change that was not typed does not start another search.
  tecleado_ = false;
}

}  // namespace cimbra
