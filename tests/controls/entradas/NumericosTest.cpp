/*
 * Drives the real-number and integer boxes as a user and a host would: keys go to the inner edit
 * of a shown window, and the texts, signals and messages that come back are compared with tables
 * of cases. Most window cases run through Ventana, which focuses the box, sets a value and clears
 * its counters, after which Pulsar sends the keys. Later tests need no typing; they write settings
 * to a property bag, read them into a second box and compare the two. The message hooks and Qt's
 * default locale are shared by the whole process, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "controls/double/TextoNumerico.h"
#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"

namespace cimbra {
namespace {

// A message the box would have shown, kept instead of opening a dialog that would stop the run.
struct Mensaje {
  QString titulo, texto;
};

// A window with the box and a plain edit that takes the focus away from it.
template <class Caja>
struct Ventana {
  // Both the box and the second edit are children of this widget, which deletes them, so the raw
  // pointers below need no delete.
  QWidget host;
  Caja* caja;
  QLineEdit* otro;
  std::vector<Mensaje> mensajes;
  int cambios = 0;
  std::vector<int> teclasAbajo, teclasPulsadas;

  // The order matters: children first, then hooks and signals, and the window last. A widget takes
  // the keyboard focus only in an active window, hence the wait. The result is an EXPECT because
  // gtest's ASSERT macros cannot be used in a constructor.
  Ventana() {
    caja = new Caja(&host);
    otro = new QLineEdit(&host);
    caja->setGeometry(10, 10, 120, 21);
    otro->setGeometry(10, 50, 120, 21);
    // The two hooks are set by free functions, not on this box, and feed one list. With two
    // windows alive, the one built last receives the messages.
    FijarAvisoNumerico([this](const QString& t, const QString& x, bool) { mensajes.push_back({t, x}); });
    FijarAvisoPropiedad([this](const QString& t, const QString& x) { mensajes.push_back({t, x}); });
    QObject::connect(caja, &ControlNumerico::Change, [this] { ++cambios; });
    // Key codes arrive by reference and are recorded as the box passes them on. A key it refused
    // therefore appears in these lists as 0.
    QObject::connect(caja, &ControlVyr::KeyDown, [this](int16_t& k, int16_t&) { teclasAbajo.push_back(k); });
    QObject::connect(caja, &ControlVyr::KeyPress, [this](int16_t& k) { teclasPulsadas.push_back(k); });
    host.resize(200, 100);
    host.show();
    host.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
  }
  ~Ventana() {
    // The hooks hold a pointer to this object and would outlive it. The destructor's body runs
    // before the members are destroyed, so they are cleared while the message list still exists.
    FijarAvisoNumerico({});
    FijarAvisoPropiedad({});
  }
  QLineEdit* Edit() const { return caja->Editor(); }
  void Enfocar() {
    // The events queued by the focus change are run before returning, so callers see the box after
    // its focus work and not in the middle of it.
    caja->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  void Salir() {
    otro->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  // Focuses the box with `texto` in its edit form, the caret at `caret` (or the selection).
  void Preparar(const QString& valor, int caret, int selInicio = -1, int selLargo = 0) {
    // The focus has to come before the value, so that the number is shaped for editing and the
    // positions count in that text. The counters are cleared last because SetValue itself raises
    // Change.
    Enfocar();
    caja->SetValue(valor);
    if (selInicio >= 0) Edit()->setSelection(selInicio, selLargo);
    else Edit()->setCursorPosition(caret);
    cambios = 0;
    teclasAbajo.clear();
    teclasPulsadas.clear();
  }
  // With a selection, Qt's cursor stands at one end of it: selecting the first two characters
  // leaves it at 2. The start is reported instead, so a selection left untouched reads as 0.
  int SelInicio() const { return Edit()->hasSelectedText() ? Edit()->selectionStart() : Edit()->cursorPosition(); }
};

// Keys: a character, or "<BS>", "<DEL>", "<ENTER>", "<ESC>", "^V", "^X", "^Z", "^C".
void Pulsar(QWidget* w, const QString& teclas) {
  int i = 0;
  while (i < teclas.size()) {
    if (teclas.at(i) == QLatin1Char('<')) {
      // A mark runs to its closing '>', which has to be there. The name between the brackets is
      // compared with three keys, and a name that matches none of them is sent as Esc.
      const int fin = static_cast<int>(teclas.indexOf(QLatin1Char('>'), i));
      const QString n = teclas.mid(i + 1, fin - i - 1);
      const Qt::Key k = n == QLatin1String("BS")      ? Qt::Key_Backspace
                        : n == QLatin1String("DEL")   ? Qt::Key_Delete
                        : n == QLatin1String("ENTER") ? Qt::Key_Return
                                                      : Qt::Key_Escape;
      QTest::keyClick(w, k);
      i = fin + 1;
    } else if (teclas.at(i) == QLatin1Char('^')) {
      const char c = teclas.at(i + 1).toLatin1();
      // The letter after '^' has to be a capital: 'V' minus 'A' is added to Qt's code for A, which
      // gives the code for V.
      QTest::keyClick(w, static_cast<Qt::Key>(Qt::Key_A + (c - 'A')), Qt::ControlModifier);
      i += 2;
    } else {
      QTest::keyClick(w, teclas.at(i).toLatin1());
      ++i;
    }
  }
}

// Commas between digits are read as grouping, so "1,234.50" is 1234.5, while a text that begins
// with one is refused. Point-first numbers such as "-.5" are taken, but a sign or a point without
// a digit is no number.
TEST(TextoNumerico, LecturaYTextosDeNumeros) {
  struct Caso {
    const char* texto;
    bool ok;
    double valor;
  };
  const Caso casos[] = {{"1,234.50", true, 1234.5}, {" -.5 ", true, -0.5}, {"-0.00", true, 0.0},
                        {"12.", true, 12.0},         {"1E3", true, 1000},  {"", false, 0},
                        {"-", false, 0},             {".", false, 0},      {"-.", false, 0},
                        {"abc", false, 0},           {"1.2.3", false, 0},  {",5", false, 0}};
  for (const Caso& c : casos) {
    const auto v = LeerNumero(QString::fromLatin1(c.texto));
    EXPECT_EQ(v.has_value(), c.ok) << c.texto;
    // An empty optional must not be dereferenced, so the number is compared only when one was read
    // and one was expected. "-0.00" passes against 0.0 because both zeros compare equal.
    if (v && c.ok) {
      EXPECT_DOUBLE_EQ(*v, c.valor) << c.texto;
    }
  }
  EXPECT_EQ(TextoPlano(1234.5), QStringLiteral("1234.5"));
  // In doubles 0.1 + 0.2 is 0.30000000000000004; fifteen significant digits round the stray tail
  // away.
  EXPECT_EQ(TextoPlano(0.1 + 0.2), QStringLiteral("0.3")) << "15 significant digits";
  EXPECT_EQ(TextoPlano(900000000000.0), QStringLiteral("900000000000"));
  EXPECT_EQ(TextoPlano(-0.0001), QStringLiteral("-0.0001"));
  // The form changes with size: 0.0001 is still written out, 0.00001 takes an exponent of at least
  // two digits, and so does 1E+15 at the upper end.
  EXPECT_EQ(TextoPlano(0.00001), QStringLiteral("1E-05"));
  EXPECT_EQ(TextoPlano(1e15), QStringLiteral("1E+15"));
  EXPECT_EQ(TextoPlano(1.5e20), QStringLiteral("1.5E+20"));
  // A positive number starts with a blank where a negative one has its minus sign.
  EXPECT_EQ(TextoMensaje(100), QStringLiteral(" 100"));
  EXPECT_EQ(TextoMensaje(-2.5), QStringLiteral("-2.5"));
  // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. 3000000000 is more than 2147483647,
  // the largest signed 32-bit integer, so nothing is returned.
  EXPECT_EQ(LeerEntero(QStringLiteral("2.5")).value(), 2);
  EXPECT_EQ(LeerEntero(QStringLiteral("3.5")).value(), 4);
  EXPECT_FALSE(LeerEntero(QStringLiteral("3000000000")).has_value());
}

// Real-number box, two decimals, limits -1000 and 1000.
struct CasoTecla {
  // The value is given unshaped, while the positions count in the shaped text. For the real box
  // "12.34" runs from 0 to 5 with its separator at 2, and "3" becomes "3.00", four characters
  // long.
  const char* nombre;
  const char* valor;
  int caret;
  int selInicio, selLargo;  // -1: no selection
  const char* teclas;
  const char* texto;
  int caretFinal;
};

// The same typing rules as the engine follows, now through a real QLineEdit. Two rows traced: a 5
// at position 3 of "12.34" pushes the 4 out and gives "12.53"; Backspace at 3 would join both
// parts of the number, so it only moves the caret to 2. After the refused cut the selection is
// still there, which is why 0 is expected.
TEST(VyrDouble, FiltroDeTeclasYTextoVivo) {
  const CasoTecla casos[] = {
      {"whole text selected, a digit replaces it", "3", 0, 0, 4, "5", "5.00", 1},
      {"whole text selected, a zero gives the zero text", "3", 0, 0, 4, "0", "0.00", 1},
      {"a digit behind the leading zero replaces it", "0", 1, -1, 0, "7", "7.00", 1},
      {"nothing goes behind the last decimal", "12.34", 5, -1, 0, "9.-a", "12.34", 5},
      {"a digit inside the decimals pushes the last one out", "12.34", 3, -1, 0, "5", "12.53", 4},
      {"the separator jumps the caret behind the existing one", "12.34", 1, -1, 0, ".", "12.34", 3},
      {"the grouping symbol is refused", "12.34", 2, -1, 0, ",", "12.34", 2},
      {"letters are refused", "12.34", 2, -1, 0, "aZ ", "12.34", 2},
      {"minus at the front gives a negative zero", "0", 0, -1, 0, "-", "-0.00", 2},
      {"a digit after the negative zero", "0", 0, -1, 0, "-5", "-5.00", 2},
      {"a second minus only moves the caret", "-5", 0, -1, 0, "-", "-5.00", 1},
      {"minus away from the front is refused", "5", 1, -1, 0, "-", "5.00", 1},
      {"no zero right behind the minus", "-5", 1, -1, 0, "0", "-5.00", 1},
      {"backspace behind the separator steps over it", "12.34", 3, -1, 0, "<BS>", "12.34", 2},
      {"backspace removes a digit", "12.34", 2, -1, 0, "<BS>", "1.34", 1},
      {"delete in front of the separator steps over it", "12.34", 2, -1, 0, "<DEL>", "12.34", 3},
      {"delete with the whole text selected", "12.34", 0, 0, 5, "<DEL>", "0.00", 1},
      {"the integer part stops at the length of MaxValue", "999", 3, -1, 0, "9", "999.00", 6},
      {"a full integer part takes no digit", "1000", 2, -1, 0, "5", "1000.00", 2},
      {"a zero typed in front of a one-digit integer part", "5.25", 0, -1, 0, "0", "0.25", 1},
      {"the separator over a selection gives the zero text", "12.34", 0, 0, 2, ".", "0.00", 2},
      {"cut is refused", "12.34", 0, 0, 2, "^X", "12.34", 0},
      {"Enter and Esc change nothing", "12.34", 2, -1, 0, "<ENTER><ESC>", "12.34", 2},
  };
  for (const CasoTecla& c : casos) {
    Ventana<VyrDouble> v;
    // The limits are set before the value, as the upper one can refuse it, and a negative minimum
    // is what lets a minus in.
    v.caja->SetMaxValue(1000);
    v.caja->SetMinValue(-1000);
    v.Preparar(QString::fromLatin1(c.valor), c.caret, c.selInicio, c.selLargo);
    Pulsar(v.Edit(), QString::fromLatin1(c.teclas));
    EXPECT_EQ(v.Edit()->text(), QString::fromLatin1(c.texto)) << c.nombre;
    EXPECT_EQ(v.SelInicio(), c.caretFinal) << c.nombre;
  }
}

TEST(VyrDouble, MinimoCeroRechazaElMenosYLasTeclasLlegan) {
  Ventana<VyrDouble> v;
  // With a minimum of 0 no negative number could be kept, so the minus is refused at the key.
  v.caja->SetMinValue(0);
  v.Preparar(QStringLiteral("3"), 0);
  Pulsar(v.Edit(), QStringLiteral("-"));
  EXPECT_EQ(v.Edit()->text(), QStringLiteral("3.00"));
  Pulsar(v.Edit(), QStringLiteral("<ENTER>"));
  // Enter reaches the host as KeyDown 13 and a KeyPress of 0; a refused key is reported as 0.
  ASSERT_EQ(v.teclasAbajo.size(), 2u);
  EXPECT_EQ(v.teclasAbajo[1], 13);
  ASSERT_EQ(v.teclasPulsadas.size(), 2u);
  EXPECT_EQ(v.teclasPulsadas[0], 0);
  EXPECT_EQ(v.teclasPulsadas[1], 0);

  // Delete in front of the separator is reported with KeyCode 0.
  v.Edit()->setCursorPosition(1);
  v.teclasAbajo.clear();
  Pulsar(v.Edit(), QStringLiteral("<DEL>"));
  ASSERT_EQ(v.teclasAbajo.size(), 1u);
  EXPECT_EQ(v.teclasAbajo[0], 0);
}

TEST(VyrDouble, CambioUnaVezPorTeclaYRechazoSobreElMaximo) {
  Ventana<VyrDouble> v;
  v.caja->SetMaxValue(1000);
  // Selecting the five characters of "12.34" makes the Delete a single replacement by the zero
  // text, which has to raise Change once and not once for the removal and once for the new text.
  v.Preparar(QStringLiteral("12.34"), 0, 0, 5);
  Pulsar(v.Edit(), QStringLiteral("<DEL>"));
  EXPECT_EQ(v.cambios, 1) << "delete over the whole text";

  v.Preparar(QStringLiteral("999"), 3);
  Pulsar(v.Edit(), QStringLiteral("9"));
  EXPECT_EQ(v.Edit()->text(), QStringLiteral("999.00")) << "9999 is above MaxValue";
  EXPECT_EQ(v.cambios, 1) << "a refused change still raises Change";

  // The limit is raised first because 12345 would be refused under 1000.
  v.caja->SetMaxValue(100000);
  // Positions 1 and 2 of "12345.00" are the 2 and the 3, so removing them leaves "145.00".
  v.Preparar(QStringLiteral("12345"), 0, 1, 2);
  Pulsar(v.Edit(), QStringLiteral("<DEL>"));
  EXPECT_EQ(v.Edit()->text(), QStringLiteral("145.00"));
}

TEST(VyrDouble, PegadoConSignoSeRetieneYDeshacer) {
  Ventana<VyrDouble> v;
  QClipboard* clip = QApplication::clipboard();
  clip->setText(QStringLiteral("1.5"));
  // The caret stands in front of the 3, so the paste would give "1.53.00", with two separators.
  v.Preparar(QStringLiteral("3"), 0);
  Pulsar(v.Edit(), QStringLiteral("^V"));
  EXPECT_EQ(v.Edit()->text(), QStringLiteral("3.00")) << "a separator would land inside the number";
  EXPECT_EQ(clip->text(), QStringLiteral("1.5")) << "the clipboard is never emptied";

  clip->setText(QStringLiteral("abc"));
  v.Preparar(QStringLiteral("0"), 1);
  Pulsar(v.Edit(), QStringLiteral("^V"));
  EXPECT_EQ(v.Edit()->text(), QStringLiteral("0.00"));
  // The caret at 4, the end of "0.00", shows that the last good text was put back. A paste held
  // back at the filter would have left it at 1.
  EXPECT_EQ(v.SelInicio(), 4);

  // Ctrl+Z shows the text of the last focus exit, a second one the text before the first.
  v.Preparar(QStringLiteral("4"), 0);
  // Leaving the box keeps "4.00" for undo. The Backspace and the 7 that follow belong to the next
  // visit, so the first Ctrl+Z returns to 4.00 and the second to 7.00.
  v.Salir();
  v.Enfocar();
  v.Edit()->setCursorPosition(1);
  Pulsar(v.Edit(), QStringLiteral("<BS>7"));
  EXPECT_EQ(v.Edit()->text(), QStringLiteral("7.00"));
  v.cambios = 0;
  Pulsar(v.Edit(), QStringLiteral("^Z"));
  EXPECT_EQ(v.Edit()->text(), QStringLiteral("4.00"));
  Pulsar(v.Edit(), QStringLiteral("^Z"));
  EXPECT_EQ(v.Edit()->text(), QStringLiteral("7.00"));
  EXPECT_EQ(v.cambios, 0);
}

TEST(VyrDouble, BloqueadaNoDejaPasarNada) {
  Ventana<VyrDouble> v;
  v.caja->SetLocked(true);
  // Locking stops the keys and not the code: the value is set after SetLocked and still goes in,
  // which is why "5.00" is expected below.
  v.Preparar(QStringLiteral("5"), 1);
  Pulsar(v.Edit(), QStringLiteral("7<BS><DEL>"));
  EXPECT_EQ(v.Edit()->text(), QStringLiteral("5.00"));
  for (int k : v.teclasPulsadas) EXPECT_EQ(k, 0);
}

TEST(VyrDouble, ValorDecimalesYFormasDeLaFoco) {
  Ventana<VyrDouble> v;
  // The focus is moved away first, as Texto is compared in its display form and the box shows the
  // edit form while focused.
  v.Salir();
  EXPECT_EQ(v.caja->Texto(), QStringLiteral("0.00"));
  EXPECT_TRUE(v.caja->SetValue(QStringLiteral("2.675")));
  EXPECT_EQ(v.caja->Texto(), QStringLiteral("2.68")) << "half away from zero on the decimal form";
  EXPECT_EQ(v.caja->Value(), QStringLiteral("2.68"));
  EXPECT_EQ(v.cambios, 1);

  // The value passes through three forms: grouped on display, plain with the focus and selected
  // whole on entry, then grouped again on exit. Value itself carries no grouping.
  v.caja->SetUseSeparator(true);
  v.caja->SetValue(QStringLiteral("1234567.891"));
  EXPECT_EQ(v.caja->Texto(), QStringLiteral("1,234,567.89"));
  EXPECT_EQ(v.caja->Value(), QStringLiteral("1234567.89"));
  v.Enfocar();
  EXPECT_EQ(v.Edit()->text(), QStringLiteral("1234567.89"));
  EXPECT_EQ(v.Edit()->selectedText(), QStringLiteral("1234567.89"));
  v.Salir();
  EXPECT_EQ(v.caja->Texto(), QStringLiteral("1,234,567.89"));

  v.caja->SetUseSeparator(false);
  v.caja->SetDecimalPlaces(0);
  v.caja->SetValue(QStringLiteral("7.5"));
  EXPECT_EQ(v.caja->Texto(), QStringLiteral("8"));
  // A negative number of places brings one message and leaves the property at 0.
  v.caja->SetDecimalPlaces(-1);
  ASSERT_EQ(v.mensajes.size(), 1u);
  EXPECT_EQ(v.mensajes[0].titulo, QStringLiteral("Kesto DoubleSingle Error"));
  EXPECT_EQ(v.mensajes[0].texto, QStringLiteral("The property  value is not valid    "));
  EXPECT_EQ(v.caja->DecimalPlaces(), 0);

  // Changing the places reshapes the current number at once: 8 turns into "8.000" without a new
  // SetValue.
  v.caja->SetDecimalPlaces(3);
  EXPECT_EQ(v.caja->Texto(), QStringLiteral("8.000"));
  // A refused SetValue answers with false alone: it raises no Change and adds no message, so the
  // count stays at the one from DecimalPlaces. 1E12 fails against the default maximum of 9E11.
  v.cambios = 0;
  EXPECT_FALSE(v.caja->SetValue(QStringLiteral("abc")));
  EXPECT_FALSE(v.caja->SetValue(QString()));
  EXPECT_EQ(v.caja->Texto(), QStringLiteral("8.000"));
  EXPECT_EQ(v.cambios, 0);
  EXPECT_FALSE(v.caja->SetValue(QStringLiteral("1E12"))) << "above the default MaxValue: refused";
  EXPECT_EQ(v.caja->Texto(), QStringLiteral("8.000"));
  EXPECT_TRUE(v.mensajes.size() == 1u);
}

TEST(VyrDouble, ValidacionAlSalirYEventosDelAnfitrion) {
  Ventana<VyrDouble> v;
  v.caja->SetMinValue(10);
  std::vector<QString> orden;
  // Both handlers write to one list, so it shows the order as well: Validate first, then
  // LostFocus, which already reads the value raised from 5 to 10.
  QObject::connect(v.caja, &ControlNumerico::Validate, [&](bool&) { orden.push_back(QStringLiteral("validate")); });
  QObject::connect(v.caja, &ControlNumerico::LostFocus,
                   [&] { orden.push_back(QStringLiteral("lost ") + v.caja->Value()); });
  v.Enfocar();
  v.Edit()->selectAll();
  Pulsar(v.Edit(), QStringLiteral("5"));
  EXPECT_EQ(v.caja->Value(), QStringLiteral("5")) << "the lower limit waits for the focus to leave";
  v.Salir();
  EXPECT_EQ(v.caja->Texto(), QStringLiteral("10.00"));
  ASSERT_EQ(orden.size(), 2u);
  EXPECT_EQ(orden[0], QStringLiteral("validate"));
  EXPECT_EQ(orden[1], QStringLiteral("lost 10"));

  // A host that cancels the validation keeps the focus in the box.
  QObject::connect(v.caja, &ControlNumerico::Validate, [](bool& cancel) { cancel = true; });
  v.Enfocar();
  v.Salir();
  EXPECT_TRUE(v.Edit()->hasFocus());
  EXPECT_TRUE(v.caja->HasFocus());
}

// The host's Change handler reads the box as the change left it, and the lower limit applied on
// leaving is a change too. With the spin buttons shown, a number outside both limits (set the
// wrong way round) brings both messages and keeps the focus.
TEST(VyrDouble, CambioVeElTextoNuevoYMensajesDeGiro) {
  Ventana<VyrDouble> v;
  v.caja->SetMinValue(10);
  std::vector<QString> vistos;
  // The value is read inside the handler, so a Change raised before the new text was in place
  // would record the old number. Just the last entry is compared, as one edit may bring more than
  // one.
  QObject::connect(v.caja, &ControlNumerico::Change, [&] { vistos.push_back(v.caja->Value()); });
  v.Enfocar();
  v.Edit()->selectAll();
  Pulsar(v.Edit(), QStringLiteral("5"));
  ASSERT_FALSE(vistos.empty());
  EXPECT_EQ(vistos.back(), QStringLiteral("5"));
  vistos.clear();
  v.Salir();
  ASSERT_FALSE(vistos.empty()) << "the lower limit raises Change";
  EXPECT_EQ(vistos.back(), QStringLiteral("10"));
  EXPECT_EQ(v.caja->Texto(), QStringLiteral("10.00"));

  // This window is built while the first is still alive, so the message hooks now point to it.
  Ventana<VyrDouble> g;
  // The limits are crossed on purpose: 30 is above the maximum of 20 and below the minimum of 50,
  // so one number breaks both rules and brings both messages, the upper one first.
  g.caja->FijarPropiedad(QStringLiteral("ButtonSpinMin"), 50);
  g.caja->FijarPropiedad(QStringLiteral("ButtonSpinMax"), 20);
  g.Enfocar();
  g.caja->FijarPropiedad(QStringLiteral("ButtonSpin"), true);
  // With its signals blocked the edit changes without the box hearing of it, so the 30 is not
  // judged until the focus leaves.
  g.Edit()->blockSignals(true);
  g.Edit()->setText(QStringLiteral("30.00"));
  g.Edit()->blockSignals(false);
  g.mensajes.clear();
  g.Salir();
  ASSERT_EQ(g.mensajes.size(), 2u);
  EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("The value cannot be bigger than  20    "));
  EXPECT_EQ(g.mensajes[1].texto, QStringLiteral("The value cannot be smaller than  50    "));
  EXPECT_EQ(g.mensajes[1].titulo, QStringLiteral("Kesto DoubleSingle Error"));
  EXPECT_TRUE(g.caja->HasFocus());
}

TEST(VyrDouble, SalirConTextoVacioOMenos) {
  const char* textos[] = {"", "-", ".", "-."};
  for (const char* t : textos) {
    Ventana<VyrDouble> v;
    v.Enfocar();
    // Texts the keys cannot leave, put straight into the edit.
    v.Edit()->blockSignals(true);
    v.Edit()->setText(QString::fromLatin1(t));
    v.Edit()->blockSignals(false);
    // None of the four texts holds a digit, so LeerNumero finds no number in them; on exit the box
    // shows its zero text instead.
    v.Salir();
    EXPECT_EQ(v.caja->Texto(), QStringLiteral("0.00")) << t;
  }
}

TEST(VyrDouble, PropiedadesGuardadasYReparacionDeSeparador) {
  VyrDouble vacia;
  // An empty bag counts as a good read: each key falls back to its default, here two decimals and
  // a maximum of 9E11.
  EXPECT_TRUE(vacia.ReadProperties(BolsaPropiedades()));
  EXPECT_EQ(vacia.Texto(), QStringLiteral("0.00"));
  EXPECT_DOUBLE_EQ(vacia.MaxValue(), 9e11);
  EXPECT_EQ(vacia.DecimalPlaces(), 2);

  // The program's stored windows hold the keys in lower case.
  VyrDouble d;
  // Keys are found whatever their case. The stored "1,5" has a comma as its decimal sign and is
  // read as one and a half, then shown with the three places from the same bag.
  BolsaPropiedades bolsa{{QStringLiteral("minvalue"), 0}, {QStringLiteral("decimalplaces"), 3},
                         {QStringLiteral("value"), QStringLiteral("1,5")}};
  EXPECT_TRUE(d.ReadProperties(bolsa));
  EXPECT_DOUBLE_EQ(d.MinValue(), 0.0);
  EXPECT_EQ(d.Texto(), QStringLiteral("1.500")) << "a comma-locale number is repaired";

  BolsaPropiedades salida;
  d.SetDecimalPlaces(0);
  d.SetValue(QStringLiteral("12"));
  d.WriteProperties(salida);
  // With no decimals the stored text still ends in the separator, "12.", unlike the text on show.
  EXPECT_EQ(salida.Leer(QStringLiteral("Value"), QString()).toString(), QStringLiteral("12."));
  EXPECT_FALSE(salida.Contiene(QStringLiteral("MaxValue")));
  // The fallback given here is 2, so a 0 can only come from a stored key.
  EXPECT_EQ(salida.Leer(QStringLiteral("DecimalPlaces"), 2).toInt(), 0);

  BolsaPropiedades cero;
  vacia.WriteProperties(cero);
  EXPECT_FALSE(cero.Contiene(QStringLiteral("Value"))) << "0.00 is the default";
  // Without a visual-style library the automatic look turned into the own frame, and is saved so.
  EXPECT_EQ(cero.Claves(), QStringList{QStringLiteral("XPGetTheme")});
}

TEST(VyrDouble, BordeTresDConColorPropio) {
  VyrDouble d;
  d.resize(60, 22);
  d.FijarPropiedad(QStringLiteral("Appearance"), 1);
  d.FijarPropiedad(QStringLiteral("Edit3DOption"), 1);
  // The four frame colours are steps from this one, with each channel held between 0 and 255:
  // shadow takes 50 off, highlight adds 90, dark takes 90 off and face takes 10 off. So 200, 100,
  // 30 gives a highlight of 255, 190, 120 and a shadow of 150, 50, 0.
  d.FijarPropiedad(QStringLiteral("Edit3DColor"), RGBVyr(200, 100, 30));
  // The box is never shown here, so the layout and drawing pass is asked for by hand before its
  // surface is read.
  d.Redisponer();
  const QImage& s = d.Superficie();
  const int H = s.height();
  EXPECT_EQ(s.pixelColor(5, 0), QColor(150, 50, 0)) << "outer top: shadow";
  EXPECT_EQ(s.pixelColor(5, H - 1), QColor(255, 190, 120)) << "outer bottom: highlight";
  EXPECT_EQ(s.pixelColor(5, 1), QColor(110, 10, 0)) << "inner top: dark";
  EXPECT_EQ(s.pixelColor(5, H - 2), QColor(190, 90, 20)) << "inner bottom: face";

  // 40000 is above 32767, the largest signed 16-bit number; it is refused rather than wrapped to a
  // negative one, and the old look stays.
  EXPECT_FALSE(d.FijarPropiedad(QStringLiteral("Appearance"), 40000)) << "outside 16 bits";
  EXPECT_EQ(d.Appearance(), 1);
}

TEST(VyrDouble, DeshabilitadaYAltoMinimo) {
  Ventana<VyrDouble> v;
  v.caja->SetEnabled(false);
  EXPECT_FALSE(v.Edit()->isEnabled());
  EXPECT_EQ(v.caja->Superficie().pixelColor(10, 10), QColor(235, 235, 228));
  // Five pixels cannot hold the text. The box grows back to the height of its edit plus one pixel
  // of frame above and below.
  v.caja->resize(120, 5);
  EXPECT_GE(v.caja->height(), v.Edit()->height() + 2) << "grown to its text and frame";
}

// A newly placed box is at least 285 twips (19 pixels) high after its first pass; a loaded one only
// grows to its text and frame, and with a look that asks for none keeps its height.
TEST(CajasNumericas, AltoDeUnaCajaNueva) {
  // At 96 dots to the inch a pixel is 15 twips, so 285 twips make 19 pixels.
  struct Caso {
    const char* nombre;
    bool nueva;
    int alto, esperado;
  };
  const Caso casos[] = {
      {"new and low: raised to 285 twips", true, 10, 19},
      {"new and tall enough: kept", true, 25, 25},
      {"loaded, no frame to fit: kept low", false, 10, 10},
  };
  for (const Caso& c : casos) {
    VyrDouble d;
    d.resize(100, c.alto);
    // What tells the two apart is how the box got its settings: InitProperties makes it a new one,
    // ReadProperties a loaded one. The height is given before either, and the pass that follows
    // decides whether to raise it.
    if (c.nueva) d.InitProperties();
    else ASSERT_TRUE(d.ReadProperties(BolsaPropiedades{{QStringLiteral("Appearance"), 2}}));
    d.Redisponer();
    EXPECT_EQ(d.height(), c.esperado) << c.nombre;
  }
}

// Integer box, limits -100 and 100.
TEST(VyrLong, FiltroDeTeclasEntero) {
  // Typing is limited by length and by the upper limit. "-99" takes one more 9 and stays at
  // "-999", below the minimum, because the lower limit waits for the exit; "-100" is full and
  // takes none. "1000" is typed, found above 100 and taken back. With no separator to step over,
  // Delete simply removes the 1 of "12".
  const CasoTecla casos[] = {
      {"whole text selected, a zero", "5", 0, 0, 1, "0", "0", 1},
      {"one digit past MaxValue's length is typed, then refused", "100", 3, -1, 0, "0", "100", 3},
      {"a full negative text takes no digit", "-100", 4, -1, 0, "5", "-100", 4},
      {"below MinValue while typing", "-99", 3, -1, 0, "9", "-999", 4},
      {"separators are refused", "12", 2, -1, 0, ".,", "12", 2},
      {"no zero behind the minus", "-5", 1, -1, 0, "0", "-5", 1},
      {"delete takes any character", "12", 0, -1, 0, "<DEL>", "2", 0},
  };
  for (const CasoTecla& c : casos) {
    Ventana<VyrLong> v;
    v.caja->SetMaxValue(100);
    v.caja->SetMinValue(-100);
    v.Preparar(QString::fromLatin1(c.valor), c.caret, c.selInicio, c.selLargo);
    Pulsar(v.Edit(), QString::fromLatin1(c.teclas));
    EXPECT_EQ(v.Edit()->text(), QString::fromLatin1(c.texto)) << c.nombre;
    EXPECT_EQ(v.SelInicio(), c.caretFinal) << c.nombre;
  }

  Ventana<VyrLong> v;
  v.caja->SetMaxValue(100);
  QApplication::clipboard()->setText(QStringLiteral("1.5"));
  v.Preparar(QStringLiteral("30"), 2);
  Pulsar(v.Edit(), QStringLiteral("^V"));
  EXPECT_EQ(v.Edit()->text(), QStringLiteral("30")) << "301.5 is above MaxValue";
}

TEST(VyrLong, ValorEnteroYFormas) {
  Ventana<VyrLong> v;
  v.Salir();
  EXPECT_EQ(v.caja->Texto(), QStringLiteral("0"));
  // Halves go to the even neighbour in this box: 2.5 falls to 2 while 3.5 rises to 4. The real box
  // takes its halves away from zero.
  v.caja->SetValue(QStringLiteral("2.5"));
  EXPECT_EQ(v.caja->Value(), QStringLiteral("2"));
  v.caja->SetValue(QStringLiteral("3.5"));
  EXPECT_EQ(v.caja->Value(), QStringLiteral("4"));
  // The number does not fit a signed 32-bit integer, so it is refused and the 4 stays.
  EXPECT_FALSE(v.caja->SetValue(QStringLiteral("3000000000")));
  EXPECT_EQ(v.caja->Value(), QStringLiteral("4"));
  v.caja->SetUseSeparator(true);
  v.caja->SetValue(QStringLiteral("1234567"));
  EXPECT_EQ(v.caja->Texto(), QStringLiteral("1,234,567"));
  v.Enfocar();
  EXPECT_EQ(v.Edit()->text(), QStringLiteral("1234567"));

  // The general-data dialog's layout: minvalue 0, maxvalue 10000.
  VyrLong l;
  l.ReadProperties(BolsaPropiedades{{QStringLiteral("minvalue"), 0}, {QStringLiteral("maxvalue"), 10000}});
  EXPECT_EQ(l.Texto(), QStringLiteral("0"));
  BolsaPropiedades salida;
  // The zero the box started with is its default and is left out of the bag, while the changed
  // maximum is written.
  l.WriteProperties(salida);
  EXPECT_FALSE(salida.Contiene(QStringLiteral("Value")));
  EXPECT_DOUBLE_EQ(salida.Leer(QStringLiteral("MaxValue"), 0).toDouble(), 10000.0);

}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// Every stored setting comes back as it was saved, whatever the default locale; the number is
// stored without grouping, and loading raises no Change.
TEST(CajasNumericas, FijarPropiedadFallaCuandoElSetterRechaza) {
  // Setting a property by name has to report what the setter behind it decided, and a refusal must
  // leave the property as it was. The 12 and the limit of 100 are in place first, so that 250 has
  // something to fail against.
  VyrDouble d;
  d.SetMaxValue(100);
  ASSERT_TRUE(d.SetValue(QStringLiteral("12")));
  struct Caso {
    const char* nombre;
    const char* propiedad;
    QVariant valor;
  };
  const Caso casos[] = {
      {"Value above MaxValue", "Value", 250},
      {"Value that is no number", "Value", QStringLiteral("abc")},
      {"MaxValue that is no number", "MaxValue", QStringLiteral("abc")},
      {"MinValue that is no number", "MinValue", QStringLiteral("1,5e")},
      {"ButtonSpinMax that is no number", "ButtonSpinMax", QStringLiteral("x")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The old setting is read through the same by-name call as the new one, so both sides of the
    // comparison have the same type.
    const QVariant antes = d.Propiedad(QString::fromLatin1(c.propiedad));
    EXPECT_FALSE(d.FijarPropiedad(QString::fromLatin1(c.propiedad), c.valor));
    EXPECT_EQ(d.Propiedad(QString::fromLatin1(c.propiedad)), antes);
  }
  EXPECT_EQ(d.Value(), QStringLiteral("12"));
  EXPECT_DOUBLE_EQ(d.MaxValue(), 100);
  // Taken: a value below the limit, and limits given as number texts.
  EXPECT_TRUE(d.FijarPropiedad(QStringLiteral("Value"), 99));
  EXPECT_EQ(d.Value(), QStringLiteral("99"));
  // A limit may come as a text if it reads as a number. Once it is 250.5, the 250 that was refused
  // at the start of the table goes in.
  EXPECT_TRUE(d.FijarPropiedad(QStringLiteral("MaxValue"), QStringLiteral("250.5")));
  EXPECT_DOUBLE_EQ(d.MaxValue(), 250.5);
  EXPECT_TRUE(d.FijarPropiedad(QStringLiteral("Value"), 250));
  EXPECT_EQ(d.Value(), QStringLiteral("250"));
}

TEST(CajasNumericas, LimitesGuardadosSeLeenComoNumeros) {
  for (const bool entero : {false, true}) {
    SCOPED_TRACE(entero ? "integer box" : "real box");
    BolsaPropiedades bolsa;
    // The third argument is the default the value is compared with. "abc" differs from it, so the
    // key is really stored.
    bolsa.Escribir(QStringLiteral("MaxValue"), QStringLiteral("abc"), 0.0);
    std::unique_ptr<ControlNumerico> caja;
    if (entero) caja = std::make_unique<VyrLong>();
    else caja = std::make_unique<VyrDouble>();
    // The maximum of a fresh box is noted before the read. Had "abc" been taken as 0, this would
    // change and the 5 set below would be refused as too high.
    const double maximo = caja->MaxValue();
    EXPECT_FALSE(caja->ReadProperties(bolsa)) << "\"abc\" is no limit";
    EXPECT_EQ(caja->MaxValue(), maximo) << "not read as 0";
    EXPECT_TRUE(caja->SetValue(QStringLiteral("5"))) << "positive numbers are still taken";
    BolsaPropiedades buena;
    buena.Escribir(QStringLiteral("MaxValue"), QStringLiteral("75"), 0.0);
    std::unique_ptr<ControlNumerico> otra;
    if (entero) otra = std::make_unique<VyrLong>();
    else otra = std::make_unique<VyrDouble>();
    EXPECT_TRUE(otra->ReadProperties(buena));
    // The text "75" has to become a number on the way in; a property that kept the stored text
    // would still pass the comparison of values but not this one.
    EXPECT_EQ(otra->Propiedad(QStringLiteral("MaxValue")).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(otra->MaxValue(), 75);
  }
}

// The integer box reads its stored value 25th, between Edit3DOption and MaxValue: a later key that
// ends the read leaves the value loaded; an earlier one leaves it unread. The real box reads it last.
TEST(CajasNumericas, ElValorDeLaCajaEnteraSeLeeEnSuLugar) {
  struct Caso {
    const char* que;
    bool entero;
    const char* clave;
    QString texto;
  };
  const Caso casos[] = {
      {"integer box, MaxValue unreadable after Value", true, "MaxValue", QStringLiteral("123")},
      {"integer box, ButtonSpinMin unreadable after Value", true, "ButtonSpinMin", QStringLiteral("123")},
      {"integer box, BackColor unreadable before Value", true, "BackColor", QStringLiteral("0")},
      {"real box, MaxValue unreadable: Value is its last row", false, "MaxValue", QStringLiteral("0.00")},
      {"integer box, a pointer picture that is no picture (read first before Value)", true, "MouseIcon", QStringLiteral("0")},
      {"real box, a pointer picture that is no picture", false, "MouseIcon", QStringLiteral("0.00")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    BolsaPropiedades bolsa;
    bolsa.Escribir(QStringLiteral("Value"), QStringLiteral("123"), QString());
    // "abc" is neither a number, a colour nor a picture, so the read ends at this key whichever
    // row is running.
    bolsa.Escribir(QString::fromLatin1(c.clave), QStringLiteral("abc"), 0);
    std::unique_ptr<ControlNumerico> caja;
    if (c.entero) caja = std::make_unique<VyrLong>();
    else caja = std::make_unique<VyrDouble>();
    // The read fails in each row, and the text shows how far it got: "123" means the value had
    // been loaded by then, the zero text means the read ended before it.
    EXPECT_FALSE(caja->ReadProperties(bolsa));
    EXPECT_EQ(caja->Texto(), c.texto);
  }
}

// The stored value is the edit's text: a number or a text loads, a value that is no text (a picture)
// ends the read and leaves the text the box had.
TEST(CajasNumericas, ElValorGuardadoEsUnTexto) {
  QPixmap dibujo(4, 4);
  dibujo.fill(Qt::red);
  struct Caso {
    const char* que;
    bool entero;
    QVariant valor;
    bool leido;
    QString texto;
  };
  const Caso casos[] = {
      {"integer box, a text", true, QStringLiteral("45"), true, QStringLiteral("45")},
      {"integer box, a picture", true, dibujo, false, QStringLiteral("0")},
      {"real box, a text", false, QStringLiteral("45.50"), true, QStringLiteral("45.50")},
      {"real box, a number", false, 45.5, true, QStringLiteral("45.50")},
      {"real box, a picture", false, dibujo, false, QStringLiteral("0.00")},
  };
  // Turning 45.5 into a text must not depend on the machine's locale or on what an earlier test
  // left set.
  QLocale::setDefault(QLocale::c());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::unique_ptr<ControlNumerico> caja;
    if (c.entero) caja = std::make_unique<VyrLong>();
    else caja = std::make_unique<VyrDouble>();
    // The bag holds this one key, so its value alone decides whether the read succeeds.
    EXPECT_EQ(caja->ReadProperties(BolsaPropiedades{{QStringLiteral("Value"), c.valor}}), c.leido);
    EXPECT_EQ(caja->Texto(), c.texto);
  }
}

// Saves one box, loads a second from the bag and compares them, under three default locales. The
// stored text keeps its fixed decimals without grouping, such as "-0.500" for three places, so a
// box reads it alike where the comma is the decimal sign, as in German.
TEST(CajasNumericas, IdaYVueltaPorLaBolsa) {
  struct Caso {
    bool entero;
    int lugares;
    bool agrupar;
    const char* valor;
    const char* guardado;  // under the key "Value"; null when it equals the default
  };
  const Caso casos[] = {
      {false, 2, true, "1234567.891", "1234567.89"}, {false, 0, false, "12", "12."},
      {false, 3, false, "-0.5", "-0.500"},           {false, 2, false, "0", nullptr},
      {true, 0, true, "-2147483", "-2147483"},        {true, 0, false, "0", nullptr},
  };
  for (const char* locale : {"C", "de_DE", "es_AR"}) {
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    for (const Caso& c : casos) {
      std::unique_ptr<ControlNumerico> a, b;
      if (c.entero) {
        a = std::make_unique<VyrLong>();
        b = std::make_unique<VyrLong>();
      } else {
        a = std::make_unique<VyrDouble>();
        b = std::make_unique<VyrDouble>();
        a->FijarPropiedad(QStringLiteral("DecimalPlaces"), c.lugares);
      }
      // Limits of ten million either way are set before the value and leave room for the largest
      // numbers of the table, 1234567.891 and -2147483.
      a->SetMinValue(-1e7);
      a->SetMaxValue(1e7);
      a->SetUseSeparator(c.agrupar);
      a->FijarPropiedad(QStringLiteral("Appearance"), 1);
      a->FijarPropiedad(QStringLiteral("Border3DStyle"), 6);
      a->FijarPropiedad(QStringLiteral("ButtonSpinMax"), 500);
      QPixmap icono(16, 16);
      icono.fill(Qt::blue);
      a->FijarPropiedad(QStringLiteral("MouseIcon"), icono);
      // The picture and the pointer kind are two settings; the custom picture is shown once the
      // pointer is set to the own one.
      a->FijarPropiedad(QStringLiteral("MousePointer"), kPunteroPropio);
      ASSERT_TRUE(a->SetValue(QString::fromLatin1(c.valor))) << c.valor;
      BolsaPropiedades bolsa;
      a->WriteProperties(bolsa);
      if (c.guardado) {
        EXPECT_EQ(bolsa.Leer(QStringLiteral("Value"), QString()).toString(), QString::fromLatin1(c.guardado))
            << locale << " " << c.valor;
      } else {
        EXPECT_FALSE(bolsa.Contiene(QStringLiteral("Value"))) << locale << " " << c.valor;
      }
      int cambios = 0;
      // The counter is connected before the read, since a Change raised while loading would
      // otherwise go unseen.
      QObject::connect(b.get(), &ControlNumerico::Change, [&] { ++cambios; });
      ASSERT_TRUE(b->ReadProperties(bolsa));
      EXPECT_EQ(cambios, 0) << "no Change while loading";
      EXPECT_EQ(b->Texto(), a->Texto()) << locale << " " << c.valor;
      EXPECT_EQ(b->Value(), a->Value());
      for (const char* clave : {"MinValue", "MaxValue", "UseSeparator", "Appearance", "Border3DStyle", "ButtonSpinMax"})
        EXPECT_EQ(b->Propiedad(QString::fromLatin1(clave)), a->Propiedad(QString::fromLatin1(clave))) << clave;
      // The stored pointer picture comes back and shows over the edit and the margin.
      b->resize(120, 24);
      // The edit covers most of the box, so the pointer has to be set on both widgets. One pixel
      // is compared as well, as the shape alone would not tell one picture from another.
      for (const QWidget* w : {static_cast<const QWidget*>(b.get()), static_cast<const QWidget*>(b->Editor())}) {
        EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(w->cursor().pixmap().toImage().pixel(3, 3), qRgb(0, 0, 255));
      }
    }
  }
  // The default locale belongs to the whole process and would carry over into the tests that run
  // after this one.
  QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// A layout pass while the user types leaves the typed text alone; the new form shows on exit.
TEST(VyrDouble, ConFocoElTextoTecleadoSeMantiene) {
  Ventana<VyrDouble> v;
  // After this the caret is behind the 5, so Backspace takes that digit and the 7 fills its place.
  v.Preparar(QStringLiteral("5"), 1);
  Pulsar(v.Edit(), QStringLiteral("<BS>7"));
  EXPECT_EQ(v.Edit()->text(), QStringLiteral("7.00"));
  // The new number of places is taken at once but not shown, and the resize brings a layout pass
  // that must not show it either. The typed 7.00 turns into 7.000 when the focus leaves.
  v.caja->SetDecimalPlaces(3);
  v.caja->resize(140, 24);
  EXPECT_EQ(v.Edit()->text(), QStringLiteral("7.00"));
  v.Salir();
  EXPECT_EQ(v.caja->Texto(), QStringLiteral("7.000"));
}

// Hover of a box: it starts with a move, no button held, over the box's own margin; the frame then
// takes WinBorderOverColor (with WinBorderEffect) and the text FontOverColor (with FontOverEffect).
TEST(CajasNumericas, HoverPorElMargen) {
  struct Caso {
    const char* nombre;
    bool efectoBorde, efectoFuente;
    uint32_t marcoDentro;  // the frame's colour while the pointer is over the box
  };
  const uint32_t normal = RGBVyr(127, 157, 185), encima = 0x00FF0000u;
  const Caso casos[] = {
      {"border effect: the over frame", true, false, encima},
      {"font effect alone: the normal frame, the over text", false, true, normal},
      {"both", true, true, encima},
  };
  // Events are built and delivered directly, so the result does not depend on where the real
  // pointer is. The event's own button is NoButton, as Qt has it for moves; the held ones go in
  // the next argument.
  auto mover = [](QWidget* w, QPointF pos, Qt::MouseButtons botones) {
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, botones, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  for (const Caso& c : casos) {
    VyrLong caja;
    caja.resize(100, 24);
    caja.FijarPropiedad(QStringLiteral("WinBorderEffect"), c.efectoBorde);
    caja.FijarPropiedad(QStringLiteral("FontOverEffect"), c.efectoFuente);
    caja.show();
    QStringList eventos;
    QObject::connect(&caja, &ControlVyr::MouseEnter, [&](int16_t b, int16_t, float x, float y) {
      eventos << QStringLiteral("MouseEnter %1 %2,%3").arg(b).arg(x).arg(y);
    });
    QObject::connect(&caja, &ControlVyr::MouseMove, [&](int16_t, int16_t, float x, float y) {
      eventos << QStringLiteral("MouseMove %1,%2").arg(x).arg(y);
    });
    QObject::connect(&caja, &ControlVyr::MouseExit, [&](int16_t b, int16_t, float x, float y) {
      eventos << QStringLiteral("MouseExit %1 %2,%3").arg(b).arg(x).arg(y);
    });
    QEnterEvent entra(QPointF(30, 12), caja.mapToGlobal(QPointF(30, 12)), caja.mapToGlobal(QPointF(30, 12)));
    QApplication::sendEvent(&caja, &entra);
    // Three cases that must not start a hover: the entry over the middle of the box, a move with
    // the left button held, and x = 100, which is one past the last column of a box 100 wide.
    mover(&caja, QPointF(1, 1), Qt::LeftButton);
    mover(&caja, QPointF(100, 1), Qt::NoButton);
    EXPECT_TRUE(eventos.isEmpty()) << c.nombre << ": entering over the edit, a held button, the far edge";
    EXPECT_EQ(caja.Superficie().pixelColor(50, 0), ColorQt(normal)) << c.nombre;
    // The first free move over the margin counts as the entry and the second as a move, so the
    // list gets one of each.
    mover(&caja, QPointF(1, 1), Qt::NoButton);
    mover(&caja, QPointF(2, 1), Qt::NoButton);
    EXPECT_EQ(caja.Superficie().pixelColor(50, 0), ColorQt(c.marcoDentro)) << c.nombre;
    const QColor texto = caja.Editor()->palette().color(QPalette::Active, QPalette::Text);
    EXPECT_EQ(texto, ColorQt(c.efectoFuente ? 0x000000FFu : ColorSistema(ColorTextoVentana))) << c.nombre;
    // A leave event carries no position, so MouseExit gives the last one known, 2,1. The exact
    // list also shows that the three earlier events added nothing.
    QEvent sale(QEvent::Leave);
    QApplication::sendEvent(&caja, &sale);
    EXPECT_EQ(eventos, (QStringList{"MouseEnter 0 1,1", "MouseMove 2,1", "MouseExit 0 2,1"})) << c.nombre;
    EXPECT_EQ(caja.Superficie().pixelColor(50, 0), ColorQt(normal)) << c.nombre;
    EXPECT_EQ(caja.Editor()->palette().color(QPalette::Active, QPalette::Text), ColorQt(ColorSistema(ColorTextoVentana)))
        << c.nombre;
  }
}

// The six font members of either box are views of Font, kept through the "Font" key alone.
template <class Caja>
void AtributosDeFuente() {
  // Each member is set through the box and then looked for in three places: the Font it returns,
  // its inner edit, and a second box loaded from the bag.
  Caja l;
  l.resize(120, 20);
  l.show();
  QStringList avisos;
  QObject::connect(&l, &ControlVyr::PropertyChanged, [&](const QString& n) { avisos << n; });
  l.SetFontBold(true);
  l.SetFontItalic(true);
  l.SetFontStrikethru(true);
  l.SetFontName(QStringLiteral("Arial"));
  l.SetFontSize(14.25);
  // One notice for each setter, under that member's own name and in the order of the calls.
  // Underline is not set, and is read below to show that the others leave it alone.
  EXPECT_EQ(avisos, (QStringList{"FontBold", "FontItalic", "FontStrikethru", "FontName", "FontSize"}));
  EXPECT_TRUE(l.FontBold());
  EXPECT_TRUE(l.Font().bold()) << "Font returns the same font";
  EXPECT_TRUE(l.FontItalic());
  EXPECT_TRUE(l.FontStrikethru());
  EXPECT_FALSE(l.FontUnderline());
  EXPECT_EQ(l.Font().family(), QStringLiteral("Liberation Sans"));
  // 14.25 points at 96 dots to the inch are 14.25 * 96 / 72 = 19 pixels. The size read back comes
  // from whole pixels, hence the tolerance on the next line.
  EXPECT_EQ(l.Font().pixelSize(), 19);
  EXPECT_NEAR(l.FontSize(), 14.25, 0.5);
  // The box's type depends on the template parameter, so the word template is needed for the
  // compiler to read the '<' as a list of arguments.
  auto* edit = l.template findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->font().bold()) << "the inner edit takes the font";
  EXPECT_GE(l.sizeHint().height(), QFontMetrics(l.Font()).height() + 2) << "the box makes room for the larger text";

  BolsaPropiedades bolsa;
  l.WriteProperties(bolsa);
  // The six keys must stay out of the bag: stored beside Font they would be a second copy that
  // could disagree with it.
  for (const char* k : {"FontBold", "FontItalic", "FontSize", "FontName", "FontStrikethru", "FontUnderline"})
    EXPECT_FALSE(bolsa.Contiene(QLatin1String(k))) << k;
  Caja vuelta;
  ASSERT_TRUE(vuelta.ReadProperties(bolsa));
  EXPECT_TRUE(vuelta.FontBold() && vuelta.FontItalic() && vuelta.FontStrikethru()) << "kept through Font alone";
  EXPECT_EQ(vuelta.Font().pixelSize(), 19);
}

TEST(CajasNumericas, AtributosDeFuenteSobreLaFuenteDelEditor) {
  AtributosDeFuente<VyrDouble>();
  AtributosDeFuente<VyrLong>();
}

}  // namespace
}  // namespace cimbra
