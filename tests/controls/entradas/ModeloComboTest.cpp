// The combo box's model alone: items, selection, text, sort, searches and the list's window of
// rows, with the events the host would hear.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <QStringList>

#include "controls/combo/ModeloCombo.h"

namespace cimbra {
namespace {

using M = ModeloCombo;

// A model with items and a record of what it raises: events, text rewrites and closings.
struct ModeloConEventos {
  M m;
  QStringList eventos;
  // The items go in before the two callbacks are set, so filling the model never reaches eventos.
  // Both callbacks capture this, so the object has to stay where it was built; a copy would write
  // into the first one's list.
  explicit ModeloConEventos(const QStringList& items = {}, int estilo = 2) {
    m.estilo = estilo;
    for (const QString& i : items) m.AddItem(i);
    m.alEvento = [this](M::Evento e) {
      eventos << (e == M::Evento::Click ? QStringLiteral("Click") : e == M::Evento::Change ? QStringLiteral("Change")
                                                                                          : QStringLiteral("DropDown"));
    };
    m.alCerrar = [this] { eventos << QStringLiteral("cierra"); };
  }
};

// Reads the items in the order the model holds them at that moment, without asking for a sort.
QStringList ItemsDe(const M& m) {
  QStringList l;
  for (int i = 0; i < m.ListCount(); ++i) l << m.List(i).value_or(QString());
  return l;
}

QStringList ItemsNumerados(int n) {
  QStringList l;
  for (int i = 0; i < n; ++i) l << QStringLiteral("Item %1").arg(i);
  return l;
}

TEST(ModeloCombo, EventosDeTeclasYClicsPorEstilo) {
  struct Caso {
    const char* nombre;
    int estilo;
    bool abierta;
    int tecla;  // 0: a click on row 1
    QStringList esperados;
  };
  const QString C = QStringLiteral("Click"), Ch = QStringLiteral("Change"), D = QStringLiteral("DropDown"),
                X = QStringLiteral("cierra");
  // The selection starts on item 1 of five. Enter raises its event first and closes last, while a
  // mouse pick closes first, then raises DropDown, then the style's own event: Click for style 2,
  // Change for style 0.
  const Caso casos[] = {
      {"Down, list closed, list style", 2, false, M::TeclaAbajo, {C}},
      {"Down, list open, list style", 2, true, M::TeclaAbajo, {D, C}},
      {"Down, list closed, editable style: the box's change and the selection's", 0, false, M::TeclaAbajo, {Ch, Ch}},
      {"Down, list open, editable style", 0, true, M::TeclaAbajo, {Ch, D, Ch}},
      {"Enter, list open: selects the cursor item and closes", 2, true, M::TeclaEnter, {C, X}},
      {"Esc, list open: closes only", 2, true, M::TeclaEsc, {X}},
      {"Esc, list closed: nothing", 2, false, M::TeclaEsc, {}},
      {"a pick with the mouse: DropDown then Click", 2, true, 0, {X, D, C}},
      {"a pick in the editable style: DropDown then Change", 0, true, 0, {X, D, Ch}},
  };
  for (const Caso& c : casos) {
    ModeloConEventos k(ItemsNumerados(5), c.estilo);
    k.m.SetListIndex(1);
    if (c.abierta) k.m.Abrir();
    // Cleared after Abrir, so the DropDown entries in the table come from the key or the pick, not
    // from opening.
    k.eventos.clear();
    // With five items the window starts at item 0, so row 1 is item 1, which is already selected;
    // the pick still raises its events.
    if (c.tecla) k.m.Tecla(c.tecla);
    else k.m.ElegirFila(1);
    EXPECT_EQ(k.eventos, c.esperados) << c.nombre;
  }
}

TEST(ModeloCombo, DuplicadosYTexto) {
  struct Caso {
    const char* nombre;
    int antes;  // -2: no selection first
    int nuevo, leido;
    const char* texto;
  };
  // The selection ends on the first item with the same text, unless that text was already showing.
  // From B, index 2 sets the text A and reads back 0; from index 0 the text is A already, so 2
  // stays 2.
  const Caso casos[] = {
      {"a different value whose text is a duplicate selects the first equal item", 1, 2, 0, "A"},
      {"the text already shows A: the second A stays selected", 0, 2, 2, "A"},
      {"past the end: the last item, whose text is the first one's", -2, 9, 0, "A"},
      {"below -1 counts as no selection", 1, -7, -1, ""},
  };
  for (const Caso& c : casos) {
    ModeloConEventos k({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")});
    // An index of -1 is a real argument meaning no selection, so -2 marks the case that skips this
    // call.
    if (c.antes != -2) k.m.SetListIndex(c.antes);
    k.m.SetListIndex(c.nuevo);
    EXPECT_EQ(k.m.ListIndex(), c.leido) << c.nombre;
    EXPECT_EQ(k.m.Text(), QString::fromLatin1(c.texto)) << c.nombre;
  }
  ModeloConEventos t({QStringLiteral("Apple"), QStringLiteral("Pera")}, 0);
  // Letter case and the trailing blank do not count in the match: "apple " finds "Apple", and the
  // whole step raises a single Change.
  t.m.CambioTexto(QStringLiteral("apple "), true);
  EXPECT_EQ(t.m.Text(), QStringLiteral("Apple")) << "typed text equal to an item takes the item's letters";
  EXPECT_EQ(t.m.ListIndex(), 0);
  EXPECT_EQ(t.eventos, QStringList{QStringLiteral("Change")});
}

TEST(ModeloCombo, OrdenConservaLaSeleccion) {
  struct Caso {
    const char* nombre;
    QStringList items;
    int opcion, sentido;
    QStringList ordenados;
  };
  // An opcion of 0 compares character codes, so B (66) and C (67) come before a (97), and "100"
  // before "9". With 1 the numbers are compared, and sentido 1 turns the order round. The row with
  // 1, 01 and 1.0 pins where equal keys end up, so another sorting algorithm could fail here.
  const Caso casos[] = {
      {"by character code: capitals first", {"B", "a", "C"}, 0, 0, {"B", "C", "a"}},
      {"numbers as text", {"10", "9", "100"}, 0, 0, {"10", "100", "9"}},
      {"numbers by value", {"10", "9", "100"}, 1, 0, {"9", "10", "100"}},
      {"numbers by value, descending", {"10", " 9", "100"}, 1, 1, {"100", "10", "9"}},
      {"equal keys are swapped: the sort is not stable", {"1", "01", "1.0"}, 1, 0, {"1.0", "01", "1"}},
      {"equal texts around a smaller one", {"b", "a", "b"}, 0, 0, {"a", "b", "b"}},
  };
  for (const Caso& c : casos) {
    ModeloConEventos k(c.items);
    k.m.opcionOrden = c.opcion;
    k.m.sentidoOrden = c.sentido;
    k.m.SetListIndex(0);
    const QString seleccionado = k.m.Text();
    EXPECT_TRUE(k.m.Ordenar()) << c.nombre;
    EXPECT_EQ(ItemsDe(k.m), c.ordenados) << c.nombre;
    EXPECT_EQ(k.m.List(k.m.ListIndex()).value_or(QString()).trimmed(), seleccionado) << c.nombre << ": the selection follows its item";
  }

  // A sort of two or more items gives the application its own pointer back.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  ModeloConEventos dos({QStringLiteral("B"), QStringLiteral("A")});
  EXPECT_TRUE(dos.m.Ordenar());
  // The override cursor is null only when Qt's cursor stack is empty, so the sort has also removed
  // the wait cursor this test pushed. The loop below empties the stack if that fails, to keep
  // later tests unaffected.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();

  ModeloConEventos n({QStringLiteral("10"), QStringLiteral("x"), QStringLiteral("2")});
  n.m.opcionOrden = 1;
  n.m.SetListIndex(2);
  EXPECT_FALSE(n.m.Ordenar()) << "a numeric sort with a non-number is refused";
  EXPECT_EQ(ItemsDe(n.m), (QStringList{"10", "x", "2"})) << "before anything moves";
  EXPECT_EQ(n.m.ListIndex(), 2);

  ModeloConEventos p({QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")});
  // Setting ordenado moves nothing by itself, so List(0) still gives C. Down then sorts to A, B, C
  // and steps from no selection to index 0, which is why the text becomes A.
  p.m.ordenado = true;
  EXPECT_EQ(p.m.List(0), QStringLiteral("C")) << "sorted lazily";
  p.m.Tecla(M::TeclaAbajo);
  EXPECT_EQ(p.m.List(0), QStringLiteral("A")) << "a navigation key sorts first";
  EXPECT_EQ(p.m.Text(), QStringLiteral("A"));
}

TEST(ModeloCombo, PaginasArribaYAbajo) {
  struct Caso {
    const char* nombre;
    int items;
    bool abiertaAntes;  // the list was opened once (20 rows) before the key
    int desde, tecla, llega, top;
  };
  // Once the list has been opened a page is 20, and the item reached sits in the last of the 20
  // rows where it can: 3 + 20 = 23, top 23 - 19 = 4. From 90 the target 110 is cut to 99, top 80.
  // A top of -1 means that neither the window nor the events may change.
  const Caso casos[] = {
      {"before any opening a page is one item", 100, false, 3, M::TeclaAvPag, 4, 0},
      {"after an opening, twenty items; the item ends in the last row", 100, true, 3, M::TeclaAvPag, 23, 4},
      {"PageUp from 50", 100, true, 50, M::TeclaRePag, 30, 11},
      {"PageDown stops at the last item", 100, true, 90, M::TeclaAvPag, 99, 80},
      {"PageUp stops at the first item", 100, true, 12, M::TeclaRePag, 0, 0},
      {"PageDown on the last item does nothing", 30, true, 29, M::TeclaAvPag, 29, -1},
      {"Up at the first item does nothing", 30, true, 0, M::TeclaArriba, 0, -1},
  };
  for (const Caso& c : casos) {
    ModeloConEventos k(ItemsNumerados(c.items));
    k.m.SetListIndex(c.desde);
    if (c.abiertaAntes) {
      k.m.Abrir();
      k.m.Cerrar();
    }
    const int topAntes = k.m.TopIndex();
    k.eventos.clear();
    k.m.Tecla(c.tecla);
    EXPECT_EQ(k.m.ListIndex(), c.llega) << c.nombre;
    EXPECT_EQ(k.m.TopIndex(), c.top < 0 ? topAntes : c.top) << c.nombre;
    if (c.top < 0) {
      EXPECT_TRUE(k.eventos.isEmpty()) << c.nombre;
    }
  }
}

TEST(ModeloCombo, CicloDeLaPrimeraLetra) {
  struct Caso {
    const char* nombre;
    QStringList items;
    QString letras;
    std::vector<int> seleccion;
  };
  // The search goes on after the last match. In Alfa, Beta, Arco the letter a finds 0, then 2,
  // then nothing, so 2 stays; the fourth key starts again from the top and finds 0.
  const Caso casos[] = {
      {"the same letter steps through its items, then finds nothing once, then starts over",
       {"Alfa", "Beta", "Arco"}, "aaaa", {0, 2, 2, 0}},
      {"case does not matter", {"alfa", "Beta"}, "AB", {0, 1}},
      {"another letter starts after the last match", {"Alfa", "Beta", "Arco", "Bote"}, "aba", {0, 1, 2}},
      {"a letter no item begins with changes nothing", {"Alfa"}, "z", {-1}},
  };
  for (const Caso& c : casos) {
    ModeloConEventos k(c.items);
    for (int i = 0; i < c.letras.size(); ++i) {
      k.m.Letra(c.letras.at(i).unicode());
      EXPECT_EQ(k.m.ListIndex(), c.seleccion[static_cast<size_t>(i)]) << c.nombre << " at key " << i;
    }
  }
  ModeloConEventos e({QStringLiteral("Alfa")}, 0);
  e.m.Letra('a');
  EXPECT_EQ(e.m.ListIndex(), -1) << "the editable styles type into their box";
}

TEST(ModeloCombo, VentanaDeFilasAlAbrir) {
  struct Caso {
    int items, indice, top, marcada;
  };
  // Top plus marked row gives the index: 12 + 19 = 31, 26 + 19 = 45. With 50 items the last window
  // starts at 30, so index 30 sits in its first row, while 31 goes to the last row of a window
  // that starts at 12.
  const Caso casos[] = {{50, 5, 0, 5}, {50, 30, 30, 0}, {50, 31, 12, 19}, {50, 45, 26, 19}, {20, 19, 0, 19}};
  for (const Caso& c : casos) {
    ModeloConEventos k(ItemsNumerados(c.items));
    k.m.SetListIndex(c.indice);
    k.m.Abrir();
    EXPECT_EQ(k.m.TopIndex(), c.top) << c.indice;
    EXPECT_EQ(k.m.FilaMarcada(), c.marcada) << c.indice;
    // The case with exactly 20 items checks the limit: all of them fit in the rows, so there is no
    // bar.
    EXPECT_EQ(k.m.ConBarra(), c.items > 20);
    if (k.m.ConBarra()) {
      EXPECT_EQ(k.m.Value(), c.top) << "the thumb stands where the rows are";
    }
  }
  // The pointer marks the row under it; Enter then selects the marked item.
  ModeloConEventos k(ItemsNumerados(10));
  k.m.Abrir();
  EXPECT_EQ(k.m.FilaMarcada(), -1);
  k.m.SobreFila(4, true);
  EXPECT_EQ(k.m.FilaMarcada(), -1) << "with the left button held the mark stays";
  k.m.SobreFila(4, false);
  EXPECT_EQ(k.m.FilaMarcada(), 4);
  k.m.Tecla(M::TeclaEnter);
  EXPECT_EQ(k.m.ListIndex(), 4) << "with no cursor Enter takes the item the pointer marked";

  // Typing into the open list of an editable style moves the cursor to the first item that
  // begins with the text; Enter then selects it.
  ModeloConEventos e({QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Beto")}, 0);
  e.m.Abrir();
  // Both Beta and Beto begin with "Be", and the first one wins. No item equals the text, so
  // ListIndex stays at -1 until Enter, which also completes the text to Beta.
  e.m.CambioTexto(QStringLiteral("Be"), true);
  EXPECT_EQ(e.m.CursorItem(), 1);
  EXPECT_EQ(e.m.ListIndex(), -1) << "the search selects nothing by itself";
  e.m.Tecla(M::TeclaEnter);
  EXPECT_EQ(e.m.ListIndex(), 1);
  EXPECT_EQ(e.m.Text(), QStringLiteral("Beta"));
}

TEST(ModeloCombo, ArreglosSinLecturasFueraDeRango) {
  // Enter on an empty combo selects nothing and only closes.
  ModeloConEventos vacio;
  vacio.m.Abrir();
  vacio.m.Tecla(M::TeclaEnter);
  EXPECT_EQ(vacio.m.ListIndex(), -1);
  // The record has not been cleared since construction, so the single entry also shows that Abrir
  // raises no event of its own.
  EXPECT_EQ(vacio.eventos, QStringList{QStringLiteral("cierra")});
  for (int t : {M::TeclaArriba, M::TeclaAbajo, M::TeclaAvPag, M::TeclaRePag}) vacio.m.Tecla(t);
  EXPECT_EQ(vacio.m.ListIndex(), -1);

  // Up from a row the pointer marked above the cursor stops as at the first item.
  ModeloConEventos k(ItemsNumerados(10));
  k.m.SetListIndex(3);
  k.m.Abrir();
  k.m.SobreFila(0, false);
  k.eventos.clear();
  // The step starts from the marked row 0, not from the selected item 3. Nothing lies above it, so
  // the selection stays at 3.
  k.m.Tecla(M::TeclaArriba);
  EXPECT_EQ(k.m.ListIndex(), 3);
  EXPECT_TRUE(k.eventos.isEmpty());

  // A negative scroll position is refused and keeps the one held; one past the end shows the last window.
  ModeloConEventos l(ItemsNumerados(30));
  l.m.SetListIndex(0);
  l.m.Abrir();
  EXPECT_FALSE(l.m.SetValue(-5));
  EXPECT_EQ(l.m.Value(), 0);
  EXPECT_EQ(l.m.TopIndex(), 0);
  // With 30 items and 20 rows the last window starts at 10. Value keeps the 25 it was given and
  // only TopIndex is cut to 10, so the two can differ.
  EXPECT_TRUE(l.m.SetValue(25));
  EXPECT_EQ(l.m.Value(), 25);
  EXPECT_EQ(l.m.TopIndex(), 10);
  EXPECT_FALSE(l.m.SetValue(-1));
  EXPECT_EQ(l.m.Value(), 25);
  EXPECT_EQ(l.m.TopIndex(), 10);
}

TEST(ModeloCombo, MiembrosDeLaListaFuncionanOAvisan) {
  struct Caso {
    const char* nombre;
    // Returns what the member reports, to be compared with ok. The row that reads List at 3 and -1
    // gives false only if both reads fail.
    std::function<bool(M&)> accion;
    bool ok;
    QStringList items;
    int indice;
    const char* texto;
  };
  // The rows start from A, B, C with B selected, so index 1 with text B means the selection was
  // left alone. RemoveItem(0) moves B from 1 to 0 and the index follows it. The index given to
  // AddItem does not place the item: 0, 3 and 9 all append.
  const Caso casos[] = {
      {"RemoveItem before the selection keeps it on its item", [](M& m) { return m.RemoveItem(0); }, true,
       {"B", "C"}, 0, "B"},
      {"RemoveItem of the selection clears it", [](M& m) { return m.RemoveItem(1); }, true, {"A", "C"}, -1, ""},
      {"RemoveItem outside the items reports failure", [](M& m) { return m.RemoveItem(3); }, false,
       {"A", "B", "C"}, 1, "B"},
      {"AddItem with index 0 appends; List(0) is unchanged", [](M& m) { return m.AddItem(QStringLiteral("X"), 0); },
       true, {"A", "B", "C", "X"}, 1, "B"},
      {"AddItem at the end index appends", [](M& m) { return m.AddItem(QStringLiteral("X"), 3); }, true,
       {"A", "B", "C", "X"}, 1, "B"},
      {"AddItem with an index past the end appends too", [](M& m) { return m.AddItem(QStringLiteral("X"), 9); },
       true, {"A", "B", "C", "X"}, 1, "B"},
      {"reading List outside the items reports failure", [](M& m) { return m.List(3).has_value() || m.List(-1).has_value(); },
       false, {"A", "B", "C"}, 1, "B"},
      {"List replaces an item; the selected one shows the new text", [](M& m) { return m.SetList(1, QStringLiteral("Z")); },
       true, {"A", "Z", "C"}, 1, "Z"},
      {"List outside the items reports failure", [](M& m) { return m.SetList(-1, QStringLiteral("Z")); }, false,
       {"A", "B", "C"}, 1, "B"},
      {"ListCount grows with empty items", [](M& m) { return m.SetListCount(5); }, true, {"A", "B", "C", "", ""}, 1, "B"},
      {"ListCount cuts the list and a cut selection", [](M& m) { return m.SetListCount(1); }, true, {"A"}, -1, ""},
      {"a negative ListCount reports failure", [](M& m) { return m.SetListCount(-1); }, false, {"A", "B", "C"}, 1, "B"},
  };
  for (const Caso& c : casos) {
    ModeloConEventos k({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    k.m.SetListIndex(1);
    k.eventos.clear();
    EXPECT_EQ(c.accion(k.m), c.ok) << c.nombre;
    EXPECT_EQ(ItemsDe(k.m), c.items) << c.nombre;
    EXPECT_EQ(k.m.ListIndex(), c.indice) << c.nombre;
    EXPECT_EQ(k.m.Text(), QString::fromLatin1(c.texto)) << c.nombre;
    // None of these calls may raise an event, even where the selection is cleared or its text
    // changes.
    EXPECT_TRUE(k.eventos.isEmpty()) << c.nombre;
  }
  ModeloConEventos k({QStringLiteral("A")});
  k.m.SetList(0, QStringLiteral("  Q"));
  EXPECT_EQ(k.m.ListText(), QStringLiteral("Q")) << "kept without leading blanks for the property bag";
}

TEST(ModeloCombo, MilesDeItemsYTextosLargos) {
  ModeloConEventos k;
  const QString largo(5000, QLatin1Char('x'));
  for (int i = 0; i < 5000; ++i) k.m.AddItem(i == 4321 ? largo : QString::number(i));
  k.m.SetListIndex(4999);
  k.m.Abrir();
  EXPECT_EQ(k.m.TopIndex(), 4980);
  EXPECT_EQ(k.m.FilaMarcada(), 19);
  k.m.Tecla(M::TeclaAvPag);
  EXPECT_EQ(k.m.ListIndex(), 4999);
  k.m.SetValue(1000000);
  EXPECT_EQ(k.m.TopIndex(), 4980) << "a position past the end shows the last window";
  k.m.opcionOrden = 1;
  EXPECT_FALSE(k.m.Ordenar()) << "the long text is no number";
  k.m.opcionOrden = 0;
  EXPECT_TRUE(k.m.Ordenar());
  EXPECT_EQ(k.m.List(k.m.ListIndex()), QStringLiteral("4999"));
  // ListCount() is one past the end and is taken as the last item. The letter x (120) sorts after
  // the digits (48 to 57), so that item is the long text, and since the text occurs once, no
  // earlier equal item takes its place.
  k.m.SetListIndex(k.m.ListCount());
  EXPECT_EQ(k.m.Text(), largo) << "the last item after the sort is the long text";
}

}  // namespace
}  // namespace cimbra
