// The number engine of the numeric boxes, driven without any window.
#include <gtest/gtest.h>

#include "controls/double/MotorNumero.h"

namespace cimbra {
namespace {

// Keys as the edit delivers them: a character, or "<BS>", "<DEL>", "^V" (paste), "^Z" (undo),
// "^F" (Ctrl+F11).
void Teclear(MotorNumero& m, const QString& teclas, const QString& portapapeles = QString()) {
  // The marks are tried before the single character, so "^V" is not typed as a caret sign and a V.
  // A '<' that begins neither mark falls through to the last branch and is sent as a character.
  int i = 0;
  while (i < teclas.size()) {
    if (teclas.mid(i, 4) == QLatin1String("<BS>")) {
      // Backspace travels as character 8. The filter's return value, not the key itself, is what
      // gets applied, so a key the filter turned into 0 arrives as 0.
      m.AplicarCaracter(m.FiltrarCaracter(8), QString());
      i += 4;
    } else if (teclas.mid(i, 5) == QLatin1String("<DEL>")) {
      // Delete has no character, only a key-down. The engine hands back 46 when the deletion is
      // still to be done; when it gives back something else, Suprimir must not run, or the
      // separator in front of the caret would be hit.
      if (m.TeclaAbajo(46, 0) == 46) m.Suprimir();
      i += 5;
    } else if (teclas.mid(i, 2) == QLatin1String("^V")) {
      // Ctrl+V comes in two halves: key-down 86 with the Ctrl state 2, then character 22. Filter
      // and apply both receive the clipboard text, the first to judge it and the second to insert
      // it.
      m.TeclaAbajo(86, 2);
      m.AplicarCaracter(m.FiltrarCaracter(22, portapapeles), portapapeles);
      i += 2;
    } else if (teclas.mid(i, 2) == QLatin1String("^Z")) {
      // Undo also has two halves, yet the pair has to count as one undo: a second swap in the
      // character half would bring the text back to where it was.
      m.TeclaAbajo(90, 2);
      m.AplicarCaracter(m.FiltrarCaracter(26), QString());
      i += 2;
    } else if (teclas.mid(i, 2) == QLatin1String("^F")) {
      // Ctrl+F11 yields no character, so whatever it does has to happen in the key-down alone.
      m.TeclaAbajo(122, 2);
      i += 2;
    } else {
      const auto k = static_cast<int16_t>(teclas.at(i).unicode());
      m.AplicarCaracter(m.FiltrarCaracter(k), QString());
      ++i;
    }
  }
}

// An engine with the focus, showing `valor` in its edit form, the caret or selection set.
void Preparar(MotorNumero& m, const char* valor, int inicio, int largo) {
  // Focus comes first so that the number takes its edit form, without grouping. The entry makes no
  // selection of its own, because Cargar sets it two lines further on.
  m.EntrarFoco(MotorNumero::SinSeleccion, MotorNumero::PosicionPrevia);
  // A failed ASSERT leaves only this helper; the calling test runs on, which is why the value is
  // streamed into the message.
  ASSERT_EQ(m.AsignarValor(QString::fromLatin1(valor)), MotorNumero::Asignacion::Hecha) << valor;
  // The engine's own text is loaded back just to place the caret. Positions count in the shaped
  // text: "3" has become "3.00", so a selection of 0 and 4 covers it whole.
  m.Cargar(m.Texto(), inicio, largo);
}

// One typing case: a number, where the caret or selection stands, the keys, and the text and caret
// afterwards. A null clipboard is meaningful in the first table alone, where it stands for the
// huge paste.
struct CasoMotor {
  const char* nombre;
  const char* valor;
  int inicio, largo;
  const char* teclas;
  const char* portapapeles;
  const char* texto;
  int caret;
};

// The final caret tells how a key was refused. With "999", a typed 9 makes 9999, which is above
// 1000, so the old text comes back with the caret at its end, 6. A paste held back by the filter
// leaves the caret where it was, as "-1" does at position 1.
TEST(MotorNumero, TecleoYPegadoDelReal) {
  // Two decimals, limits -1000 and 1000.
  const CasoMotor casos[] = {
      {"a digit replaces the whole selection", "3", 0, 4, "5", "", "5.00", 1},
      {"a digit inside the decimals pushes the last one out", "12.34", 3, 0, "5", "", "12.53", 4},
      {"nothing behind the last decimal", "12.34", 5, 0, "9.-a", "", "12.34", 5},
      {"letters and blanks are refused", "12.34", 2, 0, "aZ x", "", "12.34", 2},
      {"several minus signs: only the first counts", "5", 0, 0, "---", "", "-5.00", 1},
      {"several separators: the caret only jumps", "12", 1, 0, "...", "", "12.00", 3},
      {"a minus away from the front is refused", "5", 1, 0, "-", "", "5.00", 1},
      {"backspace steps over the separator", "12.34", 3, 0, "<BS>", "", "12.34", 2},
      {"delete steps over the separator", "12.34", 2, 0, "<DEL>", "", "12.34", 3},
      {"delete of the whole text gives the zero text", "12.34", 0, 5, "<DEL>", "", "0.00", 1},
      {"the integer part stops at MaxValue's length", "999", 3, 0, "9", "", "999.00", 6},
      {"a number above MaxValue is refused", "999", 2, 0, "9", "", "999.00", 6},
      {"digits paste in at the caret", "1", 1, 0, "^V", "23", "123.00", 3},
      {"a paste above MaxValue is refused", "12", 2, 0, "^V", "345", "12.00", 5},
      {"a paste with a sign into a number is held back", "3", 1, 0, "^V", "-1", "3.00", 1},
      {"a paste with a separator into a number is held back", "3", 1, 0, "^V", "1.5", "3.00", 1},
      {"a pasted number over the whole text replaces it", "3", 0, 4, "^V", "-12.5", "-12.50", 5},
      {"pasted letters are refused", "0", 1, 0, "^V", "abc", "0.00", 4},
      {"a paste of 100,000 digits is refused", "1", 1, 0, "^V", nullptr, "1.00", 4},
      {"only the first line of a paste counts", "1", 1, 0, "^V", "2\n3", "12.00", 2},
  };
  // A number of 100,000 digits is far past the range of a double (about 1.8E308), and its length
  // is past what 16 bits can count. Building it once keeps the loop cheap.
  const QString enorme(100000, QLatin1Char('7'));
  for (const CasoMotor& c : casos) {
    MotorNumero m(false);
    // The limits go in before Preparar, since assigning the value already applies the upper one.
    // The lower limit has to be negative here, or the filter would refuse the minus keys of the
    // table.
    m.Config().maximo = 1000;
    m.Config().minimo = -1000;
    Preparar(m, c.valor, c.inicio, c.largo);
    Teclear(m, QString::fromLatin1(c.teclas), c.portapapeles ? QString::fromUtf8(c.portapapeles) : enorme);
    EXPECT_EQ(m.Texto(), QString::fromLatin1(c.texto)) << c.nombre;
    EXPECT_EQ(m.Inicio(), c.caret) << c.nombre;
  }
}

// Typing at the front and over a sign: zeros, minus signs and a separator typed twice.
TEST(MotorNumero, CerosYSignosAlFrente) {
  // Two rows traced: "-5" typed at the front of "0.00" first gives "-0.00" with the caret behind
  // the zero, and the 5 then takes that zero's place. In "1000.00" the 5 is stopped by the filter,
  // so the caret stays at 2 instead of going to the end.
  const CasoMotor casos[] = {
      {"a zero over the whole text", "12.34", 0, 5, "0", "", "0.00", 1},
      {"a digit behind the leading zero replaces it", "0", 1, 0, "7", "", "7.00", 1},
      {"a minus at the front of zero, then a digit", "0", 0, 0, "-5", "", "-5.00", 2},
      {"a minus in front of a negative only moves the caret", "-5", 0, 0, "-", "", "-5.00", 1},
      {"no zero right behind the minus", "-5", 1, 0, "0", "", "-5.00", 1},
      {"the separator typed in the integer part jumps", "12.34", 1, 0, ".", "", "12.34", 3},
      {"a comma is no separator here", "12.34", 1, 0, ",", "", "12.34", 1},
      {"a zero at the front of a one-digit integer part", "5.25", 0, 0, "0", "", "0.25", 1},
      {"the integer part full: a digit is refused", "1000", 2, 0, "5", "", "1000.00", 2},
      {"a digit that passes MaxValue brings back the last text", "999", 1, 0, "9", "", "999.00", 6},
      {"Ctrl+X and Ctrl+Z are swallowed as characters", "12.34", 2, 0, "\x18\x1a", "", "12.34", 2},
  };
  for (const CasoMotor& c : casos) {
    MotorNumero m(false);
    m.Config().maximo = 1000;
    m.Config().minimo = -1000;
    Preparar(m, c.valor, c.inicio, c.largo);
    Teclear(m, QString::fromLatin1(c.teclas), QString::fromLatin1(c.portapapeles));
    EXPECT_EQ(m.Texto(), QString::fromLatin1(c.texto)) << c.nombre;
    EXPECT_EQ(m.Inicio(), c.caret) << c.nombre;
  }
  // With no negative lower limit a minus never goes in.
  MotorNumero sinNegativos(false);
  sinNegativos.Config().minimo = 0;
  Preparar(sinNegativos, "5", 0, 0);
  // The filter is asked alone, with nothing applied, so this pins its answer for a refused key: 0.
  EXPECT_EQ(sinNegativos.FiltrarCaracter('-'), 0);
  // Enter and Esc never reach the text.
  EXPECT_EQ(sinNegativos.FiltrarCaracter(13), 0);
  EXPECT_EQ(sinNegativos.FiltrarCaracter(27), 0);
}

// "-100" refuses a further 5 by its length. The value could not stop it, because -1005 lies under
// the upper limit and the lower one is applied when the focus leaves.
TEST(MotorNumero, TecleoDelEntero) {
  // Limits -100 and 100.
  const CasoMotor casos[] = {
      {"a zero over the whole text", "5", 0, 1, "0", "", "0", 1},
      {"a digit past MaxValue is refused", "100", 3, 0, "0", "", "100", 3},
      {"a full negative text takes no digit", "-100", 4, 0, "5", "", "-100", 4},
      {"separators are refused", "12", 2, 0, ".,", "", "12", 2},
      {"a paste with a separator is held back", "30", 2, 0, "^V", "1.5", "30", 2},
      {"a paste of digits within the limit", "1", 1, 0, "^V", "2", "12", 2},
      {"a huge paste is refused", "1", 1, 0, "^V", "99999999999999999999", "1", 1},
  };
  for (const CasoMotor& c : casos) {
    MotorNumero m(true);
    m.Config().maximo = 100;
    m.Config().minimo = -100;
    Preparar(m, c.valor, c.inicio, c.largo);
    Teclear(m, QString::fromLatin1(c.teclas), QString::fromLatin1(c.portapapeles));
    EXPECT_EQ(m.Texto(), QString::fromLatin1(c.texto)) << c.nombre;
    EXPECT_EQ(m.Inicio(), c.caret) << c.nombre;
  }
}

TEST(MotorNumero, LimitesYRedondeo) {
  using A = MotorNumero::Asignacion;
  struct Caso {
    bool entero;
    int lugares;
    const char* entrada;
    A resultado;
    const char* texto;  // display form afterwards (the previous "5" when refused)
    // The value drops the trailing zeros that the display keeps: "1000.00" on show is "1000" here.
    const char* valor;
  };
  const Caso casos[] = {
      {false, 2, "2.675", A::Hecha, "2.68", "2.68"},
      {false, 2, "-2.675", A::Hecha, "-2.68", "-2.68"},
      {false, 0, "7.5", A::Hecha, "8", "8"},
      {false, 3, "1E-4", A::Hecha, "0.000", "0"},
      {false, 2, "1000", A::Hecha, "1000.00", "1000"},
      {false, 2, "1000.001", A::Hecha, "1000.00", "1000"},
      {false, 2, "1000.01", A::SobreMaximo, "5.00", "5"},
      {false, 2, "-1000.01", A::Hecha, "-1000.01", "-1000.01"},  // MinValue binds only the focus's exit
      {false, 2, "1E300", A::SobreMaximo, "5.00", "5"},
      {false, 2, "abc", A::NoNumero, "5.00", "5"},
      {false, 2, "1.2.3", A::NoNumero, "5.00", "5"},
      {false, 2, "--1", A::NoNumero, "5.00", "5"},
      {false, 2, "", A::NoNumero, "5.00", "5"},
      {true, 0, "2.5", A::Hecha, "2", "2"},
      {true, 0, "3.5", A::Hecha, "4", "4"},
      {true, 0, "-2.5", A::Hecha, "-2", "-2"},
      {true, 0, "101", A::SobreMaximo, "5", "5"},
      {true, 0, "3000000000", A::NoNumero, "5", "5"},
  };
  for (const Caso& c : casos) {
    MotorNumero m(c.entero);
    m.Config().lugares = c.lugares;
    m.Config().maximo = c.entero ? 100 : 1000;
    m.Config().minimo = c.entero ? -100 : -1000;
    // A known 5 goes in first, so a refused entry can be seen to leave both the text and the value
    // as they were.
    ASSERT_EQ(m.AsignarValor(QStringLiteral("5")), A::Hecha);
    EXPECT_EQ(m.AsignarValor(QString::fromLatin1(c.entrada)), c.resultado) << c.entrada;
    EXPECT_EQ(m.Texto(), QString::fromLatin1(c.texto)) << c.entrada;
    EXPECT_EQ(m.Valor(), QString::fromLatin1(c.valor)) << c.entrada;
  }

  // A number with more digits than rounding can hold keeps them rather than becoming 0.
  MotorNumero grande(false);
  // The limit has to lie above 1E200, otherwise the assignment would end as SobreMaximo before its
  // rounding could be seen.
  grande.Config().maximo = 1e300;
  ASSERT_EQ(grande.AsignarValor(QStringLiteral("1E200")), A::Hecha);
  EXPECT_EQ(grande.Valor(), QStringLiteral("1E+200"));
  // A text that is no number never reaches the value.
  grande.Cargar(QStringLiteral("1,2,x"), 0, 0);
  EXPECT_EQ(grande.Valor(), QString());
}

TEST(MotorNumero, FormasQueSiguenAlFocoYLimitesAlSalir) {
  struct Caso {
    const char* nombre;
    bool agrupar;
    // These two go straight to EntrarFoco. In the table 0 and 0 select the whole text, 1 and 1 put
    // the caret at the end, 1 and 2 at the start.
    int selLength, selStart;
    const char* tecleado;  // typed over the whole text after entry; empty: nothing typed
    const char* edicion;   // text with the focus
    int inicio, largo;     // selection on entry
    const char* presentacion;
  };
  const Caso casos[] = {
      {"all selected, grouping", true, 0, 0, "", "1234567.89", 0, 10, "1,234,567.89"},
      {"caret at the end", false, 1, 1, "", "1234567.89", 10, 0, "1234567.89"},
      {"caret at the start", true, 1, 2, "", "1234567.89", 0, 0, "1,234,567.89"},
      {"typed below MinValue: raised on exit", false, 0, 0, "5", "1234567.89", 0, 10, "10.00"},
  };
  for (const Caso& c : casos) {
    MotorNumero m(false);
    m.Config().agrupar = c.agrupar;
    m.Config().minimo = 10;
    m.Config().maximo = 9e6;
    ASSERT_EQ(m.AsignarValor(QStringLiteral("1234567.891")), MotorNumero::Asignacion::Hecha);
    m.EntrarFoco(c.selLength, c.selStart);
    EXPECT_EQ(m.Texto(), QString::fromLatin1(c.edicion)) << c.nombre;
    EXPECT_EQ(m.Inicio(), c.inicio) << c.nombre;
    EXPECT_EQ(m.Largo(), c.largo) << c.nombre;
    // In the last row the 5 replaces the ten selected characters and stands as typed although the
    // minimum is 10; SalirFoco is what raises it to 10.00.
    Teclear(m, QString::fromLatin1(c.tecleado));
    m.SalirFoco();
    EXPECT_EQ(m.Texto(), QString::fromLatin1(c.presentacion)) << c.nombre;
  }

  // Exit applies the upper limit too: a text put past it is brought down.
  MotorNumero m(true);
  m.Config().maximo = 100;
  m.Config().minimo = 0;
  m.EntrarFoco(MotorNumero::TodoElTexto, MotorNumero::PosicionPrevia);
  // Cargar takes a text as it is, without applying a limit, which is how 250 gets past a maximum
  // of 100.
  m.Cargar(QStringLiteral("250"), 0, 0);
  m.SalirFoco();
  EXPECT_EQ(m.Texto(), QStringLiteral("100"));
  // Empty and bare-sign texts become 0.
  for (const char* t : {"", "-", " "}) {
    MotorNumero z(false);
    z.EntrarFoco(MotorNumero::TodoElTexto, MotorNumero::PosicionPrevia);
    z.Cargar(QString::fromLatin1(t), 0, 0);
    z.SalirFoco();
    EXPECT_EQ(z.Texto(), QStringLiteral("0.00")) << t;
  }
}

TEST(MotorNumero, DeshacerYCambios) {
  MotorNumero m(false);
  int cambios = 0;
  m.alCambiar = [&] { ++cambios; };
  ASSERT_EQ(m.AsignarValor(QStringLiteral("4")), MotorNumero::Asignacion::Hecha);
  // Going in and out of the focus once makes "4.00" the text an undo returns to. Without this
  // round the swaps below would have nothing known to go back to.
  m.EntrarFoco(MotorNumero::SinSeleccion, MotorNumero::AlFinal);
  m.SalirFoco();
  m.EntrarFoco(MotorNumero::TodoElTexto, MotorNumero::PosicionPrevia);
  Teclear(m, QStringLiteral("7"));
  EXPECT_EQ(m.Texto(), QStringLiteral("7.00"));
  // Counting restarts here, so the zero expected further down covers the four undos and not the
  // typed 7.
  cambios = 0;
  Teclear(m, QStringLiteral("^F"));
  EXPECT_EQ(m.Texto(), QStringLiteral("4.00")) << "Ctrl+F11 undoes as Ctrl+Z does";
  Teclear(m, QStringLiteral("^F"));
  EXPECT_EQ(m.Texto(), QStringLiteral("7.00"));
  // Each undo swaps the shown text with the kept one, so 7.00 and 4.00 alternate whichever of the
  // two keys is used.
  Teclear(m, QStringLiteral("^Z"));
  EXPECT_EQ(m.Texto(), QStringLiteral("4.00"));
  Teclear(m, QStringLiteral("^Z"));
  EXPECT_EQ(m.Texto(), QStringLiteral("7.00"));
  EXPECT_EQ(cambios, 0);
  // After an undo, typing goes on from the restored text.
  Teclear(m, QStringLiteral("^Z"));
  m.Cargar(m.Texto(), 1, 0);
  Teclear(m, QStringLiteral("<BS>9"));
  EXPECT_EQ(m.Texto(), QStringLiteral("9.00"));

  // An undo shows the old text without making it the good one: a refused edit right after it
  // goes back to the text from before the undo.
  MotorNumero d(false);
  d.Config().maximo = 10;
  ASSERT_EQ(d.AsignarValor(QStringLiteral("4")), MotorNumero::Asignacion::Hecha);
  d.EntrarFoco(MotorNumero::SinSeleccion, MotorNumero::AlFinal);
  d.SalirFoco();
  d.EntrarFoco(MotorNumero::TodoElTexto, MotorNumero::PosicionPrevia);
  Teclear(d, QStringLiteral("7^Z"));
  ASSERT_EQ(d.Texto(), QStringLiteral("4.00"));
  d.Cargar(d.Texto(), 1, 0);
  Teclear(d, QStringLiteral("9"));
  EXPECT_EQ(d.Texto(), QStringLiteral("7.00")) << "49 is above the maximum";
  EXPECT_EQ(d.Inicio(), 4);

  // No Change while loading.
  cambios = 0;
  // The flag silences alCambiar while it is set, but the text is still shaped: "12" becomes
  // "12.00".
  m.cargando = true;
  m.AsignarTexto(QStringLiteral("12"));
  m.cargando = false;
  EXPECT_EQ(cambios, 0);
  EXPECT_EQ(m.Texto(), QStringLiteral("12.00"));
}

// A caret far beyond 32,767 characters: the text is refused whole, with no overflow on the way.
TEST(MotorNumero, CaretMasAllaDe32767) {
  MotorNumero m(false);
  m.Config().maximo = 1e308;
  // This gives the engine a last good text, the one it falls back to after the Backspace.
  m.Iniciar(QStringLiteral("0.00"));
  // A 1 with 40,000 zeros has 40,001 characters, so position 40001 is its very end. Taking one
  // zero off still leaves a number no double can hold.
  const QString largo = QStringLiteral("1") + QString(40000, QLatin1Char('0'));
  m.EntrarFoco(MotorNumero::SinSeleccion, MotorNumero::AlFinal);
  m.Cargar(largo, 40001, 0);
  EXPECT_EQ(m.Inicio(), 40001);
  Teclear(m, QStringLiteral("<BS>"));
  EXPECT_EQ(m.Texto(), QStringLiteral("0.00")) << "a number beyond the double range gives way to the last good one";
  EXPECT_EQ(m.Valor(), QStringLiteral("0"));

  // A long number the limits allow: the caret past 32,767 moves and edits as anywhere else.
  MotorNumero n(false);
  n.Config().lugares = 0;
  n.Config().maximo = 1e308;
  n.EntrarFoco(MotorNumero::SinSeleccion, MotorNumero::AlFinal);
  n.Cargar(QString(33000, QLatin1Char('0')) + QStringLiteral("5"), 33000, 0);
  // Loading does not tidy the text. No key is typed here, so the change step is called by hand; it
  // drops the 33,000 zeros and leaves the 5.
  n.CambioTexto();
  EXPECT_EQ(n.Texto(), QStringLiteral("5")) << "leading zeros go";
}

}  // namespace
}  // namespace cimbra
