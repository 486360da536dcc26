#pragma once
// The combo box: an edit area (an editable box in styles 0 and 1, a read-only display in the
// default style 2, `DropDownListStyle`), a drop button and a drop-down list of up to 20 rows
// with a scroll bar of its own. The program fills it with `AddItem`, selects with
// `ListIndex`, reads `Text`, `ListIndex` and `ListCount`, and serves `Click` and `DropDown`.
//
// Every item is stored with one leading blank (the rows show it as a margin); `List` returns
// it without leading blanks and the edit area shows it trimmed. The edit box's text is the
// authority for `Text`.
#include <QLineEdit>
#include <QStringList>
#include <cstdint>

#include "controls/base/ControlVyr.h"

namespace cimbra {

class EditorCombo;
class EtiquetaCombo;
class ListaCombo;

class VyrCombo : public ControlVyr {
  Q_OBJECT

 public:
  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  enum TypeAppearance { WindowsComboAp = 0, CustomComboAp = 1, FlatComboAp = 2 };
  enum TypeWinGetTheme { AutomaticGetTheme = 0, ManualXPGetTheme = 1 };
  enum TypeXPTheme { BlueTheme = 0, SilverTheme = 1, OliveTheme = 2 };
  enum TypeAlignment { LeftJustify = 0, RightJustify = 1, Center = 2 };
  enum TypeStyle { DropDownComboStyle = 0, SimpleComboStyle = 1, DropDownListStyle = 2 };
  enum TypeDropDownWidth { ComboWidthDropDown = 0, MaxTextWidthDropDown = 1 };
  enum TypeSortedOption { StringSortedOption = 0, NumericSortedOption = 1 };
  enum TypeSortedOrder { AscendingSortedOrder = 0, DescendingSortedOrder = 1 };

  explicit VyrCombo(QWidget* padre = nullptr);
  ~VyrCombo() override;

  // Appends an item; `Index` is accepted and has no effect. No event, no change of selection.
  void AddItem(const QString& Item, int Index = -1);
  // Removes every item and the selection (styles 0 and 1 raise Change when there was text).
  void Clear();
  // The item without its leading blanks; empty outside 0..ListCount-1.
  QString List(int Index) const;
  // Kept only as the persisted "List" string; the items are not touched.
  void SetList(int Index, const QString& valor);
  int ListCount() const { return listCount_; }
  void SetListCount(int valor);
  int ListIndex() const { return listIndex_; }
  // Selects item n (the last one for n >= ListCount, none for -1) and raises DropDown (list
  // open) and Click (style 2) or Change (styles 0 and 1), also for the same value. Nothing
  // happens on an empty combo.
  void SetListIndex(int n);
  // The edit area's text.
  QString Text() const;
  // Selects the first item equal to `s` (blanks and case aside); a text that matches no item
  // is cleared. Raises Click (style 2) or Change.
  void SetText(const QString& s);
  void RemoveItem(int Index);

  bool Enabled() const { return ValorLogico(QStringLiteral("Enabled")); }
  void SetEnabled(bool valor) { FijarPropiedad(QStringLiteral("Enabled"), valor); }
  int Style() const { return ValorEntero(QStringLiteral("Style")); }
  void SetStyle(int valor) { FijarPropiedad(QStringLiteral("Style"), valor); }
  bool Sorted() const { return ValorLogico(QStringLiteral("Sorted")); }
  void SetSorted(bool valor) { FijarPropiedad(QStringLiteral("Sorted"), valor); }
  int Appearance() const { return ValorEntero(QStringLiteral("Appearance")); }
  // The list's scroll position (item in its first row).
  int Value() const { return value_; }
  void SetValue(int n);
  // Switches the tooltip controls of the hosting window off (True) or on again.
  void DisableVyrToolTipText(bool DisableOption);

  // Whether the drop-down list is open.
  bool ListaAbierta() const;
  // Opens the list as a press on the drop button does (and its release).
  void AbrirLista();
  // Closes the list without changing the selection.
  void CierreLista();
  // Rows of the open list: the item of row r is TopIndex + r; -1 when no row is marked.
  int TopIndex() const { return topIndex_; }
  int FilaMarcada() const { return marcada_; }
  int FilasVisibles() const { return lastRow_ + 1; }
  // A click on row r of the open list, as the mouse gives it.
  void ClicEnFila(int r);
  // The parts, for tests and hosts.
  QLineEdit* Editor() const;
  QWidget* Etiqueta() const;
  QWidget* Lista() const;
  QRect RectanguloBoton() const;

  void InitProperties() override;
  bool ReadProperties(const BolsaPropiedades& bolsa) override;
  void WriteProperties(BolsaPropiedades& bolsa) const override;
  // The layout pass: height from the font, parts placed, colours and frame repainted.
  void Redisponer();

 signals:
  void Change();
  void DropDown();
  void Validate(bool& Cancel);
  void Scroll();

 protected:
  void Pintar(QPainter& p) override;
  QColor ColorLimpiar() const override;
  void AlGuardar(const QString& nombre) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  friend class EditorCombo;
  friend class EtiquetaCombo;
  friend class ListaCombo;

  // The control's own key handling, ahead of the focused part's. TeclaAbajo returns whether
  // the key still goes on (to the part, or to the window for Enter and Esc).
  bool TeclaAbajo(QKeyEvent* e);
  int16_t TeclaPulsada(int16_t k);
  void TeclaArriba(QKeyEvent* e);
  void CambioTexto1();
  void EscribirTextoItem(int i);
  void OrdenarSiToca();
  void OrdeneLista();
  void SeleccioneSiguiente();
  void SeleccioneAnterior();
  void MarqueFilaCursor();  // the cursor's row marked in an open drop-down list, which is repainted
  void BajeBarra();
  void SubaBarra();
  void BusqueTexto();
  void LleneFilas();
  void EntrarFoco();
  void SalirFoco();
  void AlCerrarLista();
  void ColoresEtiqueta();
  uint32_t ColorMarcoRgb() const;
  QColor ColorMarco() const;

  EditorCombo* text1_;
  EtiquetaCombo* label1_;
  ListaCombo* lista_;

  QStringList items_;
  int listCount_ = 0;
  int listIndex_ = -1;
  QString text_;
  QString listText_;
  int value_ = 0;
  int topIndex_ = 0, bottomIndex_ = 0;
  int cursorItem_ = -1, overItem_ = -1, overRow_ = -1;
  int marcada_ = -1;  // the row painted in the marked colours
  int lastRow_ = 0;
  int maxTopIndex_ = 19, minTopIndex_ = 0;
  int fillState_ = 0;
  int searchStart_ = 0;
  bool needsSort_ = false;
  bool typed_ = false;
  bool updating_ = false;
  bool keyScrolling_ = false;
  bool dropPressed_ = false;
  bool dropHot_ = false;
  bool dropPush_ = false;
  bool openedByPress_ = false;
  bool resizeBusy_ = false;
  bool tieneFoco_ = false;
};

}  // namespace cimbra
