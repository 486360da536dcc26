/*
 * Drives the VyrCombo control from outside with Google Test and QTest and compares what a host
 * program would notice: selection, text, geometry, pixels and the exact sequence of events. Many
 * tests build an Anfitrion, a live window whose connections append each signal of interest to one
 * string list, eventos. That list keeps growing through a test, so it is cleared just before the
 * step under check. The window has to be shown, active and focused before keys are sent, and
 * pending events are processed before painted pixels are read. The property tests mostly need no
 * window: they move values between a bare control and a BolsaPropiedades, or through the property
 * pages.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <memory>
#include <QLineEdit>
#include <QTest>

#include "controls/base/BarraVyr.h"
#include "controls/base/PaginaPropiedades.h"
#include "controls/combo/VyrCombo.h"
#include "controls/tooltip/VyrToolTip.h"

namespace cimbra {
namespace {

// A window with the combo and a plain edit; the events the host sees, in order.
struct Anfitrion {
  // The window is a plain member and the parent of both controls, so its destruction deletes them
  // and the raw pointers below need no delete. The connected lambdas hold this, so an Anfitrion
  // has to stay at the address where it was built.
  QWidget host;
  VyrCombo* combo;
  QLineEdit* otro;
  QStringList eventos;

  // The style is set before the items go in, and the signals are connected after that, so filling
  // the combo leaves no trace in eventos. Focus comes last because it needs an active window.
  explicit Anfitrion(const QStringList& items = {}, int estilo = VyrCombo::DropDownListStyle) {
    combo = new VyrCombo(&host);
    otro = new QLineEdit(&host);
    combo->setGeometry(10, 10, 120, 20);
    otro->setGeometry(10, 60, 120, 20);
    combo->SetStyle(estilo);
    for (const QString& i : items) combo->AddItem(i);
    QObject::connect(combo, &ControlVyr::Click, [this] { eventos << QStringLiteral("Click"); });
    QObject::connect(combo, &VyrCombo::Change, [this] { eventos << QStringLiteral("Change"); });
    QObject::connect(combo, &VyrCombo::DropDown, [this] { eventos << QStringLiteral("DropDown"); });
    QObject::connect(combo, &ControlVyr::KeyDown,
                     [this](int16_t& k, int16_t&) { eventos << QStringLiteral("KeyDown %1").arg(k); });
    QObject::connect(combo, &ControlVyr::KeyPress,
                     [this](int16_t& k) { eventos << QStringLiteral("KeyPress %1").arg(k); });
    QObject::connect(combo, &ControlVyr::KeyUp,
                     [this](int16_t& k, int16_t&) { eventos << QStringLiteral("KeyUp %1").arg(k); });
    host.resize(300, 200);
    host.show();
    host.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
    combo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Showing and focusing may have raised events of their own; dropping them lets each test begin
    // with an empty record.
    eventos.clear();
  }
  // Keys go to whatever has the keyboard: the open list, or the part with the focus.
  void Tecla(Qt::Key k) {
    // The focus widget may be an inner part of the combo rather than the combo itself, so it is
    // asked for at each key. keyClick sends a press and a release, which is why one call can
    // record both KeyDown and KeyUp.
    QWidget* destino = combo->ListaAbierta() ? combo->Lista() : QApplication::focusWidget();
    QTest::keyClick(destino, k);
  }
};

// Each text carries its own index ("Item 0" to "Item n-1"), so a wrong row shows up in the text as
// well as in ListIndex.
QStringList ItemsNumeradosCombo(int n) {
  QStringList l;
  for (int i = 0; i < n; ++i) l << QStringLiteral("Item %1").arg(i);
  return l;
}

TEST(VyrCombo, AgregarItemsSinEventos) {
  Anfitrion a;
  a.combo->AddItem(QStringLiteral("A"));
  a.combo->AddItem(QStringLiteral("  B"));
  a.combo->AddItem(QStringLiteral("C"), 0);
  EXPECT_EQ(a.combo->List(0), QStringLiteral("A")) << "an index plays no part: C goes to the end";
  EXPECT_EQ(a.combo->List(1), QStringLiteral("B")) << "leading blanks are not returned";
  EXPECT_EQ(a.combo->List(2), QStringLiteral("C"));
  EXPECT_EQ(a.combo->ListCount(), 3);
  EXPECT_EQ(a.combo->ListIndex(), -1);
  EXPECT_EQ(a.combo->Text(), QString());
  // Checked before the first SetListIndex, because selecting an item does raise Click.
  EXPECT_TRUE(a.eventos.isEmpty());
  a.combo->SetListIndex(1);
  EXPECT_EQ(a.combo->Text(), QStringLiteral("B"));
}

// Setting an index sets the text, and a changed text is then looked up from the start of the list.
// With A, B, A and item 1 selected, index 2 changes the text to "A", the search finds item 0, and
// ListIndex reads 0. Index 5 is first brought down to 2 and ends at 0 the same way.
TEST(VyrCombo, ListIndexYTextoEnElEstiloLista) {
  struct Caso {
    const char* nombre;
    int antes;   // ListIndex set first (-2: none)
    int nuevo;
    int leido;
    const char* texto;
    int clics;
  };
  const Caso casos[] = {
      {"a duplicate text selects the first equal item", 1, 2, 0, "A", 1},
      {"the same value raises Click again", 1, 1, 1, "B", 1},
      {"past the end selects the last item, whose text is the first one's", -2, 5, 0, "A", 1},
      {"minus one clears the text", 1, -1, -1, "", 1},
  };
  for (const Caso& c : casos) {
    // A fresh window for each case keeps the previous case's text from deciding whether the search
    // runs.
    Anfitrion a({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")});
    if (c.antes != -2) a.combo->SetListIndex(c.antes);
    a.eventos.clear();
    a.combo->SetListIndex(c.nuevo);
    EXPECT_EQ(a.combo->ListIndex(), c.leido) << c.nombre;
    EXPECT_EQ(a.combo->Text(), QString::fromLatin1(c.texto)) << c.nombre;
    // The list constructor repeats "Click" clics times, so the comparison also fails on an extra
    // event of another kind, such as Change.
    EXPECT_EQ(a.eventos, QStringList(c.clics, QStringLiteral("Click"))) << c.nombre;
  }

  // The contrast to the first case of the table: item 0 already gives the text "A", so moving to
  // index 2 changes no text and the index stays at 2.
  Anfitrion a({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")});
  a.combo->SetListIndex(0);
  a.combo->SetListIndex(2);
  EXPECT_EQ(a.combo->ListIndex(), 2) << "the text is already A: no search runs";

  // With no items there is nothing to bring the index down to, so it stays at -1 and no Click is
  // raised.
  Anfitrion vacio;
  vacio.combo->SetListIndex(0);
  EXPECT_EQ(vacio.combo->ListIndex(), -1);
  EXPECT_TRUE(vacio.eventos.isEmpty());
}

TEST(VyrCombo, TextoAsignadoYLimpiar) {
  Anfitrion a({QStringLiteral("Alfa"), QStringLiteral("B")});
  // Matching ignores surrounding blanks and letter case: " b " finds "B".
  a.combo->SetText(QStringLiteral(" b "));
  EXPECT_EQ(a.combo->Text(), QStringLiteral("B"));
  EXPECT_EQ(a.combo->ListIndex(), 1);
  a.combo->SetText(QStringLiteral("zeta"));
  EXPECT_EQ(a.combo->Text(), QString());
  EXPECT_EQ(a.combo->ListIndex(), 1) << "a text that matches no item leaves the selection";
  // Both assignments raised Click, including "zeta", which emptied the text and left ListIndex
  // where it was. After a failed match the text and the index therefore disagree.
  EXPECT_EQ(a.eventos, (QStringList{QStringLiteral("Click"), QStringLiteral("Click")}));
  a.eventos.clear();
  a.combo->Clear();
  EXPECT_EQ(a.combo->ListCount(), 0);
  EXPECT_EQ(a.combo->ListIndex(), -1);
  EXPECT_TRUE(a.eventos.isEmpty()) << "Clear raises nothing in the list style";

  // In the editable style a text change is announced by Change instead of Click, both when the
  // edit box is written to and when Clear empties it.
  Anfitrion e({QStringLiteral("Apple")}, VyrCombo::DropDownComboStyle);
  e.combo->Editor()->setText(QStringLiteral("apple"));
  EXPECT_EQ(e.combo->Text(), QStringLiteral("Apple")) << "rewritten in the item's own letters";
  EXPECT_EQ(e.combo->ListIndex(), 0);
  EXPECT_EQ(e.eventos, QStringList{QStringLiteral("Change")});
  e.eventos.clear();
  e.combo->Clear();
  EXPECT_EQ(e.eventos, QStringList{QStringLiteral("Change")});
}

// SetSorted only marks the list; the items move when it opens. Indexes taken before the opening
// may point to other items afterwards: C, a, B becomes B (66), C (67), a (97).
TEST(VyrCombo, OrdenadoAlAbrir) {
  Anfitrion a({QStringLiteral("C"), QStringLiteral("a"), QStringLiteral("B")});
  a.combo->SetSorted(true);
  EXPECT_EQ(a.combo->List(0), QStringLiteral("C"));
  a.combo->AbrirLista();
  EXPECT_EQ(a.combo->List(0), QStringLiteral("B")) << "by character code: capitals first";
  EXPECT_EQ(a.combo->List(2), QStringLiteral("a"));
  a.combo->CierreLista();
}

// Follows one selection through the keys: 1 to 2 with the list closed, then 3 and 4 with it open,
// where a further Down changes nothing.
TEST(VyrCombo, TecladoMueveLaSeleccion) {
  Anfitrion a(ItemsNumeradosCombo(5));
  a.combo->SetListIndex(1);
  a.eventos.clear();
  a.Tecla(Qt::Key_Down);
  EXPECT_EQ(a.combo->ListIndex(), 2);
  EXPECT_EQ(a.combo->Text(), QStringLiteral("Item 2"));
  EXPECT_EQ(a.eventos, (QStringList{QStringLiteral("KeyDown 40"), QStringLiteral("Click"), QStringLiteral("KeyUp 40")}));

  a.combo->AbrirLista();
  a.eventos.clear();
  a.Tecla(Qt::Key_Down);
  // DropDown arrives with the first move inside the open list, between KeyDown and Click.
  // AbrirLista itself does not raise it.
  EXPECT_EQ(a.eventos,
            (QStringList{QStringLiteral("KeyDown 40"), QStringLiteral("DropDown"), QStringLiteral("Click"), QStringLiteral("KeyUp 40")}));
  EXPECT_EQ(a.combo->FilaMarcada(), 3);
  // Moves from 3 to 4, the last item. Its events are thrown away so that the next Down is checked
  // alone: the key events still come, but no Click.
  a.Tecla(Qt::Key_Down);
  a.eventos.clear();
  a.Tecla(Qt::Key_Down);
  EXPECT_EQ(a.combo->ListIndex(), 4);
  EXPECT_EQ(a.eventos, (QStringList{QStringLiteral("KeyDown 40"), QStringLiteral("KeyUp 40")})) << "at the last item";

  a.eventos.clear();
  a.Tecla(Qt::Key_Escape);
  EXPECT_FALSE(a.combo->ListaAbierta());
  // The key code is 27 in KeyDown and KeyUp, while the KeyPress between them carries 0.
  EXPECT_EQ(a.eventos, (QStringList{QStringLiteral("KeyDown 27"), QStringLiteral("KeyPress 0"), QStringLiteral("KeyUp 27")}));

  // A host that zeroes the key code stops the move.
  QObject::connect(a.combo, &ControlVyr::KeyDown, [](int16_t& k, int16_t&) { k = 0; });
  // The code is passed by reference, so the zero written by the slot reaches the control. Without
  // it Up would move the selection from 4 to 3.
  a.Tecla(Qt::Key_Up);
  EXPECT_EQ(a.combo->ListIndex(), 4);
}

// A page is as long as the number of rows the list last showed. Once it has opened with 20 rows,
// Page Down goes from 3 to 23 and the top becomes 23 - 19 = 4, which puts the selection in the
// last row. Page Up goes from 50 to 30 with top 30 - 19 = 11.
TEST(VyrCombo, PaginasYVentanaDeFilas) {
  Anfitrion a(ItemsNumeradosCombo(100));
  a.combo->SetListIndex(3);
  a.Tecla(Qt::Key_PageDown);
  EXPECT_EQ(a.combo->ListIndex(), 4) << "before the first opening a page is one item";
  a.combo->SetListIndex(3);
  a.combo->AbrirLista();
  // Closing keeps the page length learned while the list was open, so the keys below page by 20
  // although no list is showing.
  a.combo->CierreLista();
  a.Tecla(Qt::Key_PageDown);
  EXPECT_EQ(a.combo->ListIndex(), 23);
  EXPECT_EQ(a.combo->TopIndex(), 4);
  a.combo->SetListIndex(50);
  a.Tecla(Qt::Key_PageUp);
  EXPECT_EQ(a.combo->ListIndex(), 30);
  EXPECT_EQ(a.combo->TopIndex(), 11);
}

TEST(VyrCombo, AperturaMuestraLaSeleccion) {
  struct Caso {
    int indice, top, marcada;
  };
  // In each row top + marcada gives indice, since the marked row is counted from the first visible
  // one. With 50 items and 20 rows the top can be at most 30: index 30 sits in the first row
  // there, while 31 is shown in the last one, 31 - 19 = 12.
  const Caso casos[] = {{5, 0, 5}, {30, 30, 0}, {31, 12, 19}, {45, 26, 19}};
  for (const Caso& c : casos) {
    Anfitrion a(ItemsNumeradosCombo(50));
    a.combo->SetListIndex(c.indice);
    a.combo->AbrirLista();
    EXPECT_TRUE(a.combo->ListaAbierta());
    EXPECT_EQ(a.combo->TopIndex(), c.top) << c.indice;
    EXPECT_EQ(a.combo->FilaMarcada(), c.marcada) << c.indice;
    EXPECT_EQ(a.combo->FilasVisibles(), 20);
    a.combo->CierreLista();
  }
  Anfitrion vacio;
  vacio.combo->AbrirLista();
  // A row is the font height plus 4, and the list adds one pixel of border above and one below. A
  // list without items still opens one row high rather than collapsing to its border.
  EXPECT_EQ(vacio.combo->Lista()->height(), QFontMetrics(vacio.combo->font()).height() + 4 + 2) << "one empty row";
  vacio.combo->CierreLista();
}

TEST(VyrCombo, ClicEnFilaYLetras) {
  Anfitrion a(ItemsNumeradosCombo(50));
  a.combo->SetListIndex(29);
  a.combo->AbrirLista();
  // Scrolls the list so that item 10 is in the first row. Row 3 is then item 13, which tells a row
  // number apart from an item index.
  a.combo->SetValue(10);
  a.eventos.clear();
  QWidget* lista = a.combo->Lista();
  const int alto = QFontMetrics(a.combo->font()).height() + 4;
  // Aims at the middle of row 3: one pixel of border, three full rows, then half a row.
  QTest::mouseClick(lista, Qt::LeftButton, {}, QPoint(10, 1 + 3 * alto + alto / 2));
  EXPECT_EQ(a.combo->ListIndex(), 13);
  EXPECT_EQ(a.combo->Text(), QStringLiteral("Item 13"));
  EXPECT_FALSE(a.combo->ListaAbierta());
  EXPECT_EQ(a.eventos, (QStringList{QStringLiteral("DropDown"), QStringLiteral("Click")}));

  Anfitrion l({QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Arco")});
  // A typed letter goes to the next item that starts with it, whatever its case. From no selection
  // 'a' gives Alfa (0), then Arco (2); the third press stays on 2 and the fourth goes round to 0.
  const int esperado[] = {0, 2, 2, 0};
  for (int e : esperado) {
    // The second window took the focus when it was built, so the key reaches its combo and not the
    // one above.
    QTest::keyClick(QApplication::focusWidget(), 'a');
    EXPECT_EQ(l.combo->ListIndex(), e);
  }
}

TEST(VyrCombo, EnterSeleccionaYCierra) {
  Anfitrion a(ItemsNumeradosCombo(10));
  a.combo->AbrirLista();
  a.Tecla(Qt::Key_Return);
  EXPECT_EQ(a.combo->ListIndex(), 0) << "no cursor and no marked item: the first";
  EXPECT_FALSE(a.combo->ListaAbierta());
  a.combo->AbrirLista();
  // The reopened list starts from item 0, so four steps down end at 4 and Return only has to
  // confirm it and close.
  for (int i = 0; i < 4; ++i) a.Tecla(Qt::Key_Down);
  a.Tecla(Qt::Key_Return);
  EXPECT_EQ(a.combo->ListIndex(), 4);
  EXPECT_FALSE(a.combo->ListaAbierta());
}

TEST(VyrCombo, HabilitarReescribeYPropiedadesGuardadas) {
  Anfitrion a({QStringLiteral("  X  "), QStringLiteral("Y")});
  a.combo->SetListIndex(0);
  // Writes to the inner edit box behind the control's back. Changing the enabled state has to put
  // the selected item's text back, without its blanks.
  a.combo->Editor()->setText(QStringLiteral("?"));
  a.combo->SetEnabled(false);
  EXPECT_EQ(a.combo->Text(), QStringLiteral("X"));

  // The keys are written in lower case on purpose: the bag finds them regardless of case.
  // Properties that the bag does not hold must come out at their defaults, which the next checks
  // read.
  VyrCombo c;
  EXPECT_TRUE(c.ReadProperties(BolsaPropiedades{{QStringLiteral("appearance"), 1},
                                                {QStringLiteral("wincustomcolor"), 10460912}}));
  EXPECT_EQ(c.Appearance(), 1);
  EXPECT_EQ(c.Style(), VyrCombo::DropDownListStyle);
  EXPECT_TRUE(c.Enabled());
  EXPECT_EQ(c.Propiedad(QStringLiteral("DropDownWidth")).toInt(), 1);
  EXPECT_EQ(c.Propiedad(QStringLiteral("OverColor")).toUInt(), 0x8000000Du);
  // The custom frame is the custom colour 60 darker on each channel.
  const QColor marco = c.Superficie().pixelColor(c.width() / 2, 0);
  // 10460912 is 0x9F9EF0 with red in the lowest byte, so red is 0xF0, green 0x9E and blue 0x9F.
  // Less 60 each, the frame is (180, 98, 99).
  EXPECT_EQ(marco, QColor(0xF0 - 60, 0x9E - 60, 0x9F - 60));
  const int alto = QFontMetrics(c.font()).height() + 2;
  // A control that was given no size takes its height from the font: a font 15 pixels high gives
  // 15 + 2 + 5 = 22.
  EXPECT_EQ(c.height(), alto + 5);
  EXPECT_EQ(c.Editor()->geometry().topLeft(), QPoint(3, 3));
}

// The model's keys ("Value", "List", "ListCount", "ListIndex") are read in the table's places with the
// same conversion rule as the properties: a value of the wrong type ends the read there, the keys
// before it keep what they read and the ones after it their defaults.
TEST(VyrCombo, LecturaDeLaBolsaSeDetieneEnElValorIlegible) {
  struct Caso {
    const char* que;
    BolsaPropiedades bolsa;
    bool leida;
    int estilo;
    // The stored List string as it comes back out of WriteProperties, not the text of an item.
    QString lista;
    int cuenta;
    int valor;
    bool habilitado;
  };
  const QString ll = QStringLiteral("LL");
  // The rows depend on the reading order Value, MouseIcon, Style, List, ListCount, Enabled. It is
  // not the writing order, where List comes before Value and Style. A reader that followed the
  // writing order would have List already loaded when Style fails and break the third row.
  const std::vector<Caso> casos = {
      {"todo legible", BolsaPropiedades{{QStringLiteral("value"), 7}, {QStringLiteral("style"), 0},
                                        {QStringLiteral("list"), ll}, {QStringLiteral("listcount"), 3},
                                        {QStringLiteral("enabled"), false}},
       true, 0, ll, 3, 7, false},
      {"Value ilegible: se detiene antes de Style", BolsaPropiedades{{QStringLiteral("Value"), QStringLiteral("abc")},
                                                                      {QStringLiteral("Style"), 0}},
       false, 2, QString(), 0, 0, true},
      {"Style ilegible: List no se lee", BolsaPropiedades{{QStringLiteral("Style"), QStringLiteral("abc")},
                                                           {QStringLiteral("List"), ll}},
       false, 2, QString(), 0, 0, true},
      {"MouseIcon que no es imagen: se detiene antes de Style", BolsaPropiedades{{QStringLiteral("MouseIcon"), QStringLiteral("abc")},
                                                                                  {QStringLiteral("Style"), 0}},
       false, 2, QString(), 0, 0, true},
      {"ListCount ilegible: List leída, Enabled no", BolsaPropiedades{{QStringLiteral("List"), ll},
                                                                       {QStringLiteral("ListCount"), QStringLiteral("x")},
                                                                       {QStringLiteral("Enabled"), false}},
       false, 2, ll, 0, 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    VyrCombo combo;
    EXPECT_EQ(combo.ReadProperties(c.bolsa), c.leida);
    EXPECT_EQ(combo.Style(), c.estilo);
    BolsaPropiedades escrita;
    combo.WriteProperties(escrita);
    // Reading with an empty default makes a key that was not written compare equal to an empty
    // list.
    EXPECT_EQ(escrita.Leer(QStringLiteral("List"), QString()).toString(), c.lista);
    EXPECT_EQ(combo.ListCount(), c.cuenta);
    EXPECT_EQ(combo.Value(), c.valor);
    EXPECT_EQ(combo.Enabled(), c.habilitado);
  }
}

TEST(VyrCombo, ClicFueraCierraSinSeleccionar) {
  Anfitrion a(ItemsNumeradosCombo(5));
  a.combo->SetListIndex(2);
  a.combo->AbrirLista();
  a.eventos.clear();
  // The position is relative to the list, so negative coordinates fall outside it. The click still
  // goes to the list widget, which closes itself without touching the selection or raising an
  // event.
  QTest::mouseClick(a.combo->Lista(), Qt::LeftButton, {}, QPoint(-50, -50));
  EXPECT_FALSE(a.combo->ListaAbierta());
  EXPECT_EQ(a.combo->ListIndex(), 2);
  EXPECT_TRUE(a.eventos.isEmpty());
}


// A loaded box starts with an empty text in a running program, whatever "Text" held.
TEST(VyrCombo, TextoGuardadoNoSobreviveAlPrimerArreglo) {
  QWidget host;
  auto* c = new VyrCombo(&host);
  ASSERT_TRUE(c->ReadProperties(BolsaPropiedades{{QStringLiteral("text"), QStringLiteral("Zapata 1")}}));
  c->setGeometry(10, 10, 140, 20);
  host.show();
  QApplication::processEvents();
  // Forces one more layout after the first showing, so the text is checked once the control has
  // arranged itself again.
  c->resize(160, 40);
  EXPECT_EQ(c->Text(), QString());
  EXPECT_EQ(c->Editor()->text(), QString());
  BolsaPropiedades escrita;
  c->WriteProperties(escrita);
  // The emptied text is left out of the written bag altogether, not stored as an empty string.
  EXPECT_FALSE(escrita.Contiene(QStringLiteral("Text")));
}

// Opening the list switches off the tooltip controls of the window, and closing gives each one the
// state it had before. One is on and one is off beforehand, so a close that simply enabled both
// would fail.
TEST(VyrCombo, CerrarDevuelveCadaTipASuEstado) {
  Anfitrion a(ItemsNumeradosCombo(3));
  auto* encendido = new VyrToolTip(&a.host);
  auto* apagado = new VyrToolTip(&a.host);
  apagado->SetEnabled(false);
  a.combo->AbrirLista();
  EXPECT_FALSE(encendido->Enabled());
  EXPECT_FALSE(apagado->Enabled());
  a.combo->CierreLista();
  EXPECT_TRUE(encendido->Enabled());
  EXPECT_FALSE(apagado->Enabled()) << "a tooltip control that was off stays off";
  a.combo->DisableVyrToolTipText(false);
  EXPECT_FALSE(apagado->Enabled()) << "switching on without a list is no 'all on'";
}

TEST(VyrCombo, ListaAbajoOArribaSegunElEspacio) {
  struct Caso {
    const char* nombre;
    bool alFondo;
    bool abajo;
  };
  const Caso casos[] = {{"room below: opens below", false, true}, {"at the screen's bottom: opens above", true, false}};
  for (const Caso& c : casos) {
    Anfitrion a(ItemsNumeradosCombo(30));
    const QRect pantalla = a.combo->screen()->availableGeometry();
    // Near the bottom edge, the space left under the combo is far too short for 20 rows, so the
    // list has to go above it.
    a.host.move(pantalla.left(), c.alFondo ? pantalla.bottom() - 60 : pantalla.top());
    QApplication::processEvents();
    a.combo->AbrirLista();
    const QRect control(a.combo->mapToGlobal(QPoint(0, 0)), a.combo->size());
    const QRect lista = a.combo->Lista()->geometry();
    // QRect::bottom() is the last row inside the rectangle, so + 2 leaves one free pixel. A combo
    // at y 100 and 20 high ends at 119 and the list begins at 121; opening upwards, the list ends
    // at 98.
    if (c.abajo) EXPECT_EQ(lista.top(), control.bottom() + 2) << c.nombre;
    else EXPECT_EQ(lista.bottom(), control.top() - 2) << c.nombre;
    // Of the 30 items 20 rows are shown, plus the two border pixels.
    EXPECT_EQ(lista.height(), 20 * a.combo->AltoFila() + 2) << c.nombre;
    a.combo->CierreLista();
  }
}

TEST(VyrCombo, ArrastreDelPulgarNoCierraYAvisaScroll) {
  Anfitrion a(ItemsNumeradosCombo(50));
  // Scroll is not among the signals recorded in eventos, so it gets its own counter.
  int scrolls = 0;
  QObject::connect(a.combo, &VyrCombo::Scroll, [&] { ++scrolls; });
  a.combo->AbrirLista();
  BarraVyr* barra = a.combo->BarraLista();
  ASSERT_TRUE(barra->isVisible());
  const QPoint pulgar = barra->Rectangulo(BarraVyr::Pulgar).center();
  QTest::mousePress(barra, Qt::LeftButton, {}, pulgar);
  // The pointer leaves the bar far to the left while moving 120 pixels down. Only the vertical
  // part scrolls; the sideways part would close the list if it were taken for a click outside.
  QTest::mouseMove(barra, pulgar + QPoint(-300, 120));
  QTest::mouseRelease(barra, Qt::LeftButton, {}, pulgar + QPoint(-300, 120));
  EXPECT_TRUE(a.combo->ListaAbierta()) << "a thumb drag outside the list keeps it open";
  EXPECT_GT(a.combo->TopIndex(), 0);
  EXPECT_GE(scrolls, 1);
  EXPECT_TRUE(a.eventos.isEmpty()) << "scrolling selects nothing";
  // After the release the drag must be over: a plain click outside closes the list again.
  QTest::mouseClick(a.combo->Lista(), Qt::LeftButton, {}, QPoint(-20, -20));
  EXPECT_FALSE(a.combo->ListaAbierta());
}

TEST(VyrCombo, ElementosLargosYMuchos) {
  Anfitrion a;
  // Item 7 is a single text of 20000 letters, among 3000 items in all, to show that neither the
  // layout width nor the list's width follows the longest text without limit.
  for (int i = 0; i < 3000; ++i) a.combo->AddItem(i == 7 ? QString(20000, QLatin1Char('W')) : QString::number(i));
  EXPECT_LE(a.combo->sizeHint().width(), 1300) << "a long item does not stretch the layout";
  a.combo->SetListIndex(7);
  a.combo->AbrirLista();
  EXPECT_LE(a.combo->Lista()->width(), a.combo->screen()->availableGeometry().width());
  // End leaves the selection on 7, as the next key shows: one page of 20 from there gives 27,
  // whereas from the last item it could not.
  a.Tecla(Qt::Key_End);
  a.Tecla(Qt::Key_PageDown);
  EXPECT_EQ(a.combo->ListIndex(), 27);
  a.combo->CierreLista();
  // Valid indexes run from 0 to 2999, so 3000 is refused with false. Removing item 0 then shifts
  // the selected item from 27 to 26.
  EXPECT_FALSE(a.combo->RemoveItem(3000));
  EXPECT_TRUE(a.combo->RemoveItem(0));
  EXPECT_EQ(a.combo->ListIndex(), 26) << "the selection stays on its item";
}

TEST(VyrCombo, PaginaGeneral) {
  VyrCombo c;
  // Set before the pages are built, because their editors take the control's values when they are
  // created.
  c.FijarPropiedad(QStringLiteral("XPTheme"), 2);
  // The caller owns the returned dialog, hence the unique_ptr.
  std::unique_ptr<DialogoPropiedades> p(PaginasVyrCombo(&c));
  const char* propiedades[] = {"Appearance", "WinGetTheme", "XPTheme", "Alignment", "DropDownAlignment", "DropDownWidth"};
  // A fatal check, since the casts further down are dereferenced without looking at them again.
  for (const char* nombre : propiedades) ASSERT_TRUE(qobject_cast<QComboBox*>(p->Editor(QString::fromLatin1(nombre)))) << nombre;
  auto* tema = qobject_cast<QComboBox*>(p->Editor(QStringLiteral("XPTheme")));
  EXPECT_EQ(tema->currentIndex(), 2) << "loaded from the control";
  EXPECT_EQ(tema->itemText(1), QStringLiteral("1 - Silver"));
  EXPECT_EQ(qobject_cast<QComboBox*>(p->Editor(QStringLiteral("DropDownWidth")))->itemText(1), QStringLiteral("1 - MaxText Width"));
  qobject_cast<QComboBox*>(p->Editor(QStringLiteral("Appearance")))->setCurrentIndex(2);
  qobject_cast<QComboBox*>(p->Editor(QStringLiteral("Alignment")))->setCurrentIndex(1);
  EXPECT_TRUE(p->Aplicar());
  EXPECT_EQ(c.Appearance(), VyrCombo::FlatComboAp);
  EXPECT_EQ(c.Propiedad(QStringLiteral("Alignment")).toInt(), 1) << "the page works as at design time";
  auto* sobre = qobject_cast<QLineEdit*>(p->Editor(QStringLiteral("OverColor")));
  ASSERT_TRUE(sobre) << "the colour page";
  EXPECT_EQ(sobre->text(), DialogoPropiedades::TextoColor(0x8000000Du));
  p.reset();
  // The same property that the page could change to 1 is now assigned directly; 2 is dropped and 1
  // remains.
  c.FijarPropiedad(QStringLiteral("Alignment"), 2);
  EXPECT_EQ(c.Propiedad(QStringLiteral("Alignment")).toInt(), 1) << "at run time an assigned alignment is ignored";
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// The frame strip takes MousePointer at once; the edit box at the next layout, and in the list
// style it keeps the arrow.
TEST(VyrCombo, PunteroDelMarcoYDelCuadro) {
  struct Caso {
    int estilo;
    // Shape of the edit box's pointer before and after Redisponer runs, with MousePointer set in
    // between.
    Qt::CursorShape cuadroAntes, cuadroDespues;
  };
  for (const Caso c : {Caso{VyrCombo::DropDownComboStyle, Qt::IBeamCursor, Qt::WaitCursor},
                       Caso{VyrCombo::DropDownListStyle, Qt::ArrowCursor, Qt::ArrowCursor}}) {
    VyrCombo combo;
    combo.SetStyle(c.estilo);
    EXPECT_EQ(combo.Editor()->cursor().shape(), c.cuadroAntes) << c.estilo;
    combo.FijarPropiedad(QStringLiteral("MousePointer"), 11);
    EXPECT_EQ(combo.cursor().shape(), Qt::WaitCursor) << c.estilo;
    EXPECT_EQ(combo.Editor()->cursor().shape(), c.cuadroAntes) << "not before the next layout";
    combo.Redisponer();
    EXPECT_EQ(combo.Editor()->cursor().shape(), c.cuadroDespues) << c.estilo;
  }
  // Pointer 99 is the pointer picture.
  VyrCombo combo;
  combo.SetStyle(VyrCombo::DropDownComboStyle);
  QStringList avisos;
  QObject::connect(&combo, &ControlVyr::PropertyChanged, [&](const QString& n) { avisos << n; });
  QPixmap icono(16, 16);
  icono.fill(Qt::red);
  combo.FijarPropiedad(QStringLiteral("MouseIcon"), icono);
  combo.FijarPropiedad(QStringLiteral("MousePointer"), 99);
  // One notice for each assignment, in the order they were made; the later layout is not needed
  // for them.
  EXPECT_EQ(avisos, (QStringList{QStringLiteral("MouseIcon"), QStringLiteral("MousePointer")}));
  EXPECT_EQ(combo.cursor().shape(), Qt::BitmapCursor);
  combo.Redisponer();
  EXPECT_EQ(combo.Editor()->cursor().shape(), Qt::BitmapCursor);
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// The bag is written in the stored forms' order: the text and list first, the list's count and
// selection between the colours and the enabled state.
TEST(VyrCombo, OrdenDeLaBolsaEscrita) {
  // Holds the allowed order, not a list of keys that have to be present: the bag may leave some
  // out, but those it has must follow this sequence.
  const QStringList orden{"Text", "List", "Value", "Font", "Appearance", "CausesValidation", "MouseIcon",
                          "MousePointer", "OLEDragMode", "OLEDropMode", "RightToLeft", "Style", "Sorted", "Locked",
                          "BackColor", "ForeColor", "WinGetTheme", "XPTheme", "Alignment", "DropDownAlignment",
                          "WinCustomColor", "WinCustomArrowColor", "WinFlatColor", "WinFlatArrowColor", "ListCount",
                          "ListIndex", "Enabled", "SortedOption", "SortedOrder", "DropDownWidth", "OverColor",
                          "OverForecolor"};
  VyrCombo c;
  c.InitProperties();
  c.AddItem(QStringLiteral("A"));
  c.AddItem(QStringLiteral("B"));
  c.SetListIndex(1);
  c.SetList(0, QStringLiteral("A"));
  c.SetValue(1);
  c.SetEnabled(false);
  // Together with the setters above, this gives the bag enough keys for the order to mean
  // something; the check for at least 12 below guards against an almost empty bag passing.
  for (const char* n : {"Appearance", "Style", "DropDownWidth", "OverForecolor", "WinFlatArrowColor", "SortedOrder"})
    c.FijarPropiedad(QString::fromLatin1(n), 1);
  BolsaPropiedades bolsa;
  c.WriteProperties(bolsa);
  const QStringList claves = bolsa.Claves();
  ASSERT_GE(claves.size(), 12);
  int antes = -1;
  for (const QString& k : claves) {
    const int lugar = orden.indexOf(k);
    // A key that is not in orden gives -1 and stops the test, so a newly stored property has to be
    // added to the table at its place.
    ASSERT_GE(lugar, 0) << k.toStdString();
    // Positions must strictly rise, so a key written twice fails as well. Text, List, Value give
    // 0, 1, 2; Value before List would give 2, then 1.
    EXPECT_GT(lugar, antes) << k.toStdString() << " written out of order";
    antes = lugar;
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// A disabled list-style box shows its grey text on its own back colour in every look; the pale
// background belongs to the edit area and the surface.
// A focused list-style box shows the marked-row colours; a layout gives it its plain colours, which
// stay until the focus enters again.
TEST(VyrCombo, ColoresDelFocoTrasUnArreglo) {
  QWidget host;
  auto* c = new VyrCombo(&host);
  auto* otro = new QLineEdit(&host);
  c->setGeometry(10, 10, 140, 20);
  otro->setGeometry(10, 40, 140, 20);
  c->SetStyle(VyrCombo::DropDownListStyle);
  c->FijarPropiedad(QStringLiteral("BackColor"), 0xFFFFFFu);
  c->FijarPropiedad(QStringLiteral("OverColor"), 0xB45A00u);  // #005ab4
  c->AddItem(QStringLiteral("Zapata"));
  c->SetListIndex(0);
  host.show();
  host.activateWindow();
  QApplication::processEvents();
  auto fondo = [c] {
    const QImage e = c->Etiqueta()->grab().toImage();
    // Samples near the upper right corner, away from the text, so the pixel shows the background.
    return e.pixelColor(e.width() - 2, 1);
  };
  c->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(fondo(), QColor(0x00, 0x5A, 0xB4)) << "focused";
  c->resize(160, 20);
  QApplication::processEvents();
  EXPECT_EQ(fondo(), QColor(0xFF, 0xFF, 0xFF)) << "a layout while focused";
  // The focus has to leave first: setFocus on the widget that already has it brings no new focus
  // event, and the marked colours would not return.
  otro->setFocus();
  QApplication::processEvents();
  c->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(fondo(), QColor(0x00, 0x5A, 0xB4)) << "the focus entering again";
}

TEST(VyrCombo, EtiquetaInhabilitadaSobreSuColorDeFondo) {
  for (const int aspecto : {0, 1, 2}) {
    QWidget host;
    auto* c = new VyrCombo(&host);
    c->setGeometry(10, 10, 140, 20);
    c->SetStyle(VyrCombo::DropDownListStyle);
    c->FijarPropiedad(QStringLiteral("Appearance"), aspecto);
    // Red is in the lowest byte, so 0x00FFEE is painted as (0xEE, 0xFF, 0x00). Three different
    // channels also reveal a swapped order.
    c->FijarPropiedad(QStringLiteral("BackColor"), 0x00FFEEu);
    c->AddItem(QStringLiteral("Zapata"));
    c->SetListIndex(0);
    c->SetEnabled(false);
    host.show();
    QApplication::processEvents();
    const QImage etiqueta = c->Etiqueta()->grab().toImage();
    EXPECT_EQ(etiqueta.pixelColor(etiqueta.width() - 2, 1), QColor(0xEE, 0xFF, 0x00)) << aspecto;
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// The edit frame and the drop button by look and theme setting: another setting than the
// pictures', or an unknown look, draws no frame and leaves the button cleared.
TEST(VyrCombo, MarcoYBotonPorAspectoYTema) {
  struct Caso {
    int appearance, winGetTheme;
    QColor marco;
    // True when the button area is expected to hold nothing but the clearing colour, limpio.
    bool botonLimpio;
  };
  const QColor ventana = ColorQt(0x80000005u), limpio(192, 192, 255);
  const Caso casos[] = {
      {0, 1, QColor(127, 157, 185), false},
      {0, 5, ventana, true},
      {7, 1, ventana, true},
  };
  for (const Caso& c : casos) {
    QWidget host;
    auto* combo = new VyrCombo(&host);
    combo->setGeometry(10, 10, 140, 20);
    combo->FijarPropiedad(QStringLiteral("WinGetTheme"), c.winGetTheme);
    combo->FijarPropiedad(QStringLiteral("Appearance"), c.appearance);
    host.show();
    QApplication::processEvents();
    const QImage s = combo->Superficie();
    // Column 0 halfway down the 20 pixel high combo is on the left edge of the frame. Where no
    // frame is drawn the window colour shows there.
    EXPECT_EQ(s.pixelColor(0, 10), c.marco) << c.appearance << " " << c.winGetTheme;
    const QRect r = combo->RectanguloBoton();
    // Two points, one near the corner and the centre, have to agree: both cleared or both painted
    // over.
    for (const QPoint& q : {QPoint(r.left() + 3, r.top() + 4), r.center()})
      EXPECT_EQ(s.pixelColor(q) == limpio, c.botonLimpio) << c.appearance << " " << c.winGetTheme;
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// A press on a row released on another row or outside the list picks nothing: the list stays
// open and neither the selection nor the program hears of it. Released on its own row, it picks.
TEST(VyrCombo, PulsarUnaFilaYSoltarEnOtraNoEligeNada) {
  Anfitrion a(ItemsNumeradosCombo(50));
  a.combo->SetListIndex(5);
  a.combo->AbrirLista();
  ASSERT_TRUE(a.combo->ListaAbierta());
  a.eventos.clear();
  QWidget* lista = a.combo->Lista();
  const int h = a.combo->AltoFila();
  // Middle of visible row r, past the one pixel border: with rows 20 high, row 3 gives y = 1 + 60
  // + 10 = 71.
  auto fila = [&](int r) { return QPoint(10, 1 + r * h + h / 2); };
  // Both releases run against the same open list, so the second pass also shows that the first
  // left no half-finished press behind.
  for (const QPoint& suelta : {fila(6), QPoint(-30, -30)}) {
    QTest::mousePress(lista, Qt::LeftButton, {}, fila(3));
    QTest::mouseRelease(lista, Qt::LeftButton, {}, suelta);
    EXPECT_TRUE(a.combo->ListaAbierta()) << suelta.y();
    EXPECT_EQ(a.combo->ListIndex(), 5) << suelta.y();
    EXPECT_TRUE(a.eventos.isEmpty()) << suelta.y();
  }
  QTest::mousePress(lista, Qt::LeftButton, {}, fila(3));
  QTest::mouseRelease(lista, Qt::LeftButton, {}, fila(3));
  EXPECT_FALSE(a.combo->ListaAbierta());
  // With item 5 selected the list opens from item 0, so row 3 holds item 3 and the pick has to
  // change the selection.
  EXPECT_NE(a.combo->ListIndex(), 5);
  EXPECT_EQ(a.eventos, (QStringList{QStringLiteral("DropDown"), QStringLiteral("Click")}));
}

}  // namespace
}  // namespace cimbra
