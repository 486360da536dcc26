#pragma once
// The combo box: an edit area (an editable box in styles 0 and 1, a read-only display in the
// default style 2, `DropDownListStyle`), a drop button and a drop-down list of up to 20 rows
// with a scroll bar of its own. The program fills it with `AddItem`, selects with
// `ListIndex`, reads `Text`, `ListIndex` and `ListCount`, and serves `Click` and `DropDown`.
//
// The items, the selection, the text and the list's window of rows live in ModeloCombo; this
// class shows them, paints the looks and turns keys, typing and clicks into the model's moves.
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

#include "controls/base/AcercaVyr.h"
#include "controls/base/ControlVyr.h"
#include "controls/combo/ModeloCombo.h"
#include "controls/combo/PinturaCombo.h"

namespace cimbra {

class BarraVyr;
class DialogoPropiedades;
class EditorCombo;
class EtiquetaCombo;
class ListaCombo;

class VyrCombo : public ControlVyr, public MiembrosFuenteVyr {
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

  // Appends an item; Index is taken and plays no part. No event.
  bool AddItem(const QString& Item, int Index = -1);
  // Removes every item and the selection (styles 0 and 1 raise Change when there was text).
  void Clear();
  // The item without its leading blanks; nothing outside 0..ListCount-1.
  std::optional<QString> List(int Index) const { return modelo_.List(Index); }
  // Replaces item Index and keeps the value as the persisted "List"; false outside the items.
  bool SetList(int Index, const QString& valor);
  int ListCount() const { return modelo_.ListCount(); }
  // Grows the list with empty items or cuts it; false for a negative count.
  bool SetListCount(int valor);
  int ListIndex() const { return modelo_.ListIndex(); }
  // Selects item n (the last one for n >= ListCount, none for -1) and raises DropDown (list
  // open) and Click (style 2) or Change (styles 0 and 1), also for the same value. Nothing
  // happens on an empty combo.
  void SetListIndex(int n);
  // The edit area's text.
  QString Text() const { return modelo_.Text(); }
  // Selects the first item equal to `s` (blanks and case aside); a text that matches no item
  // is cleared. Raises Click (style 2) or Change.
  void SetText(const QString& s);
  // Removes item Index; false outside the items. Removing the selected item clears the selection.
  bool RemoveItem(int Index);

  bool Enabled() const { return ValorLogico(QStringLiteral("Enabled")); }
  void SetEnabled(bool valor) { FijarPropiedad(QStringLiteral("Enabled"), valor); }
  int Style() const { return ValorEntero(QStringLiteral("Style")); }
  void SetStyle(int valor) { FijarPropiedad(QStringLiteral("Style"), valor); }
  bool Sorted() const { return ValorLogico(QStringLiteral("Sorted")); }
  void SetSorted(bool valor) { FijarPropiedad(QStringLiteral("Sorted"), valor); }
  int Appearance() const { return ValorEntero(QStringLiteral("Appearance")); }
  // The list's scroll position (item in its first row); false for a negative position, which is
  // neither stored nor notified.
  int Value() const { return modelo_.Value(); }
  bool SetValue(int n);
  // Switches the tooltip controls of the hosting window off (True); False gives each back the
  // setting it had before.
  void DisableVyrToolTipText(bool DisableOption);
  // The library's About box, modal.
  void Acerca() { MostrarAcerca(QStringLiteral("About VyrComboBox")); }
  // Design mode: `Alignment` may be assigned (the property page works in it).
  void FijarModoDiseno(bool diseno) { modoDiseno_ = diseno; }

  // Whether the drop-down list is open.
  bool ListaAbierta() const;
  // Opens the list as a press on the drop button does (and its release).
  void AbrirLista();
  // Closes the list without changing the selection.
  void CierreLista();
  // Rows of the open list: the item of row r is TopIndex + r; -1 when no row is marked.
  int TopIndex() const { return modelo_.TopIndex(); }
  int FilaMarcada() const { return modelo_.FilaMarcada(); }
  int FilasVisibles() const { return modelo_.FilasVisibles(); }
  const ModeloCombo& Modelo() const { return modelo_; }
  // A click on row r of the open list, as the mouse gives it.
  void ClicEnFila(int r);
  // The drop button's painted state: 0 normal, 1 hot, 2 pressed.
  int EstadoDrop() const { return estadoDrop_; }
  // The parts, for tests and hosts.
  QLineEdit* Editor() const;
  QWidget* Etiqueta() const;
  QWidget* Lista() const;
  BarraVyr* BarraLista() const;
  QRect RectanguloBoton() const;
  // Whether the look draws the edit and list frames: the custom and flat looks, and the Windows
  // look with its pictures; another theme setting or an unknown look draws none.
  bool PintaMarcos() const;
  int AltoFila() const;

  void InitProperties() override;
  bool ReadProperties(const BolsaPropiedades& bolsa) override;
  void WriteProperties(BolsaPropiedades& bolsa) const override;
  // The layout pass: height from the font, parts placed, colours and frame repainted.
  void Redisponer() override;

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
  void MostrarTexto();
  void SincronizarModelo();
  void EntrarFoco();
  void SalirFoco();
  void AlCerrarLista();
  // The display box's colours; a layout gives it the plain ones even while the box has the focus
  // (the focus colours come back when the focus enters again or the list closes).
  void ColoresEtiqueta(bool conFoco = true);
  void PintarDrop(int estado);
  AspectoDrop AspectoDeDrop() const;
  uint32_t ColorMarcoRgb() const;
  QColor ColorMarco() const;

  ModeloCombo modelo_;
  EditorCombo* text1_;
  EtiquetaCombo* label1_;
  ListaCombo* lista_;

  std::vector<std::pair<QPointer<QWidget>, bool>> tipsApagados_;  // each tooltip control's own setting
  int estadoDrop_ = 0;
  bool escribiendo_ = false;  // the control writes the edit box: no change handling
  bool dropHot_ = false;
  bool openedByPress_ = false;
  bool resizeBusy_ = false;
  bool tieneFoco_ = false;
  bool modoDiseno_ = false;
};

// The property page "General" of a combo box (appearance, theme, alignments, list width).
DialogoPropiedades* PaginasVyrCombo(VyrCombo* combo, QWidget* padre = nullptr);

}  // namespace cimbra
