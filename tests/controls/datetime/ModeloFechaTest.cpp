// The date box's model alone: the fixed Spanish texts of each format, reading dates, the fields of
// a pattern, typing digit by digit and stepping with carries.
#include <gtest/gtest.h>

#include <QLocale>

#include "controls/datetime/ModeloFecha.h"

namespace cimbra {
namespace {

using MF = ModeloFecha;

// A short-date box showing `fecha` with the caret at `cursor`.
MF Caja(const QDate& fecha, int cursor, int seleccion = 0, int formato = MF::FechaCorta) {
  MF m;
  m.formato = formato;
  // The text is built from the format, so the format must be in place first; cursor and seleccion
  // are positions in the finished text.
  EXPECT_TRUE(m.FijarFecha(fecha));
  m.cursor = cursor;
  m.seleccion = seleccion;
  return m;
}

TEST(ModeloFecha, TextosDeCadaFormatoEnEspanol) {
  struct Caso {
    const char* nombre;
    QDate fecha;
    QTime hora;
    int formato;
    // The casing of the long date: 0 as it comes, 1 upper, 2 lower, 3 a capital on each word. Rows
    // in the other formats carry 3 and still expect "mar 5 mar 24", so the casing does not touch
    // them.
    int caso;
    const char* patron;
    const char* texto;
  };
  // The general date shows its time only when that is not midnight: the same pattern-less box
  // gives 05/03/2024 at 0:00 and 05/03/2024 14:30:00 at 14:30. A pattern of blanks counts as
  // empty.
  const Caso casos[] = {
      {"short date, day first", {2024, 3, 5}, {}, MF::FechaCorta, 3, "", "05/03/2024"},
      {"long date as it comes", {2021, 12, 15}, {}, MF::FechaLarga, 0, "", "miércoles, 15 de diciembre de 2021"},
      {"long date upper case, accents too", {2021, 12, 15}, {}, MF::FechaLarga, 1, "", "MIÉRCOLES, 15 DE DICIEMBRE DE 2021"},
      {"long date lower case", {2021, 12, 15}, {}, MF::FechaLarga, 2, "", "miércoles, 15 de diciembre de 2021"},
      {"long date proper case: the comma begins no word", {2024, 3, 5}, {}, MF::FechaLarga, 3, "", "Martes, 5 De Marzo De 2024"},
      {"long time", {2024, 3, 5}, {9, 7, 3}, MF::HoraLarga, 3, "", "9:07:03"},
      {"a pattern of the user's", {2024, 3, 5}, {}, MF::DefinidoPorUsuario, 3, "yyyy-mm-dd", "2024-03-05"},
      {"names in a pattern", {2024, 3, 5}, {}, MF::DefinidoPorUsuario, 3, "ddd d mmm yy", "mar 5 mar 24"},
      {"minutes after hours", {2024, 3, 5}, {14, 30}, MF::DefinidoPorUsuario, 3, "dd/mm hh:mm", "05/03 14:30"},
      {"an empty pattern: the general date", {2024, 3, 5}, {}, MF::DefinidoPorUsuario, 3, "  ", "05/03/2024"},
      {"the general date with its time", {2024, 3, 5}, {14, 30}, MF::DefinidoPorUsuario, 3, "", "05/03/2024 14:30:00"},
  };
  // The process locale plays no part: the names stay Spanish under an English default.
  const QLocale antes;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  for (const Caso& c : casos) {
    MF m;
    m.formato = c.formato;
    m.caso = c.caso;
    m.patronUsuario = QString::fromLatin1(c.patron);
    // A row without an hour holds an invalid QTime, which becomes midnight here.
    ASSERT_TRUE(m.FijarFecha(c.fecha, c.hora.isValid() ? c.hora : QTime(0, 0))) << c.nombre;
    EXPECT_EQ(m.texto, QString::fromUtf8(c.texto)) << c.nombre;
  }
  // The default locale belongs to the whole process, so it is put back for the tests that follow.
  QLocale::setDefault(antes);
}

TEST(ModeloFecha, LecturaYConstruccionConAcarreo) {
  struct Lectura {
    const char* texto;
    QDate fecha;  // invalid: the text is no date
    QTime hora;
  };
  // Two-figure years fall in two centuries: 24 reads as 2024 and 35 as 1935. A time alone lands on
  // the zero date, 30/12/1899. Reading does not carry, so 31/02 and month 13 are no dates.
  const Lectura lecturas[] = {
      {"05/03/2024", {2024, 3, 5}, {0, 0}},   {" 5/3/24 ", {2024, 3, 5}, {0, 0}},
      {"5-3-35", {1935, 3, 5}, {0, 0}},       {"31/02/2024", {}, {}},
      {"abc", {}, {}},                        {"", {}, {}},
      {"14:30", {1899, 12, 30}, {14, 30}},    {"05/03/2024 14:30:15", {2024, 3, 5}, {14, 30, 15}},
      {"05/13/2024", {}, {}},
  };
  for (const Lectura& l : lecturas) {
    const std::optional<FechaHora> f = MF::Leer(QString::fromLatin1(l.texto));
    // An invalid QDate in the table means that the text must be refused; the field checks are then
    // skipped.
    EXPECT_EQ(f.has_value(), l.fecha.isValid()) << l.texto;
    if (f) {
      EXPECT_EQ(f->fecha, l.fecha) << l.texto;
      EXPECT_EQ(f->hora, l.hora) << l.texto;
    }
  }
  struct Construccion {
    int y, m, d;
    QDate fecha;
  };
  // Building carries where reading refuses: month 13 of 2024 is January 2025, day 0 of March 2024
  // is 29 February, and 31 February 2023 is three days past the 28th, so 3 March. Year 24 becomes
  // 2024.
  const Construccion construcciones[] = {
      {2024, 13, 1, {2025, 1, 1}},  {2024, 0, 15, {2023, 12, 15}}, {2024, 3, 0, {2024, 2, 29}},
      {2023, 2, 31, {2023, 3, 3}},  {2024, 2, 31, {2024, 3, 2}},   {24, 3, 5, {2024, 3, 5}},
  };
  for (const Construccion& c : construcciones)
    EXPECT_EQ(MF::Construir(c.y, c.m, c.d), c.fecha) << c.y << "-" << c.m << "-" << c.d;
}

TEST(ModeloFecha, CamposDelPatron) {
  struct Caso {
    const char* patron;
    int dia, largoDia, mes, largoMes, anio, largoAnio;
  };
  // Positions count from 1, and a field that is absent has position and length 0. In yyyy-MM-dd
  // the year starts at 1, the month at 6 and the day at 9.
  const Caso casos[] = {
      {"dd/MM/yyyy", 1, 2, 4, 2, 7, 4},
      {"d/M/yy", 1, 1, 3, 1, 5, 2},
      {"yyyy-MM-dd", 9, 2, 6, 2, 1, 4},
      {"", 0, 0, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    const MF::Campos k = MF::UbiqueCampos(QString::fromLatin1(c.patron));
    EXPECT_EQ(k.dia, c.dia) << c.patron;
    EXPECT_EQ(k.largoDia, c.largoDia) << c.patron;
    EXPECT_EQ(k.mes, c.mes) << c.patron;
    EXPECT_EQ(k.largoMes, c.largoMes) << c.patron;
    EXPECT_EQ(k.anio, c.anio) << c.patron;
    EXPECT_EQ(k.largoAnio, c.largoAnio) << c.patron;
  }
}

TEST(ModeloFecha, TecleoDigitoADigito) {
  struct Caso {
    const char* nombre;
    QDate fecha;
    // Here positions count from 0: in "05/03/2024" the day starts at 0, the month at 3, the year
    // at 6, and 10 is the end.
    int cursor, seleccion;
    const char* teclas;
    const char* texto;
    int cursorFinal;
    QDate guardada;
    // Set for a digit that would leave the allowed range, not for a letter, which is just
    // swallowed.
    bool rechazado;
  };
  // A digit overwrites the figure at the caret and the whole date is checked at once. Typing 1985
  // over 2024 passes through 1024, 1924 and 1984, all in range. A day too long for the new month
  // shrinks: 31 January with month 02 gives 29 February 2024. Typed years stop at 2200, although
  // FijarFecha accepts up to 9999.
  const Caso casos[] = {
      {"a digit before the day replaces its first figure", {2024, 3, 5}, 0, 0, "1", "15/03/2024", 1, {2024, 3, 15}, false},
      {"the second figure, then over the separator", {2024, 3, 5}, 0, 0, "12", "12/03/2024", 3, {2024, 3, 12}, false},
      {"day, month and year in a row", {2024, 3, 5}, 0, 0, "12042025", "12/04/2025", 10, {2025, 4, 12}, false},
      {"one more figure replaces the year's last", {2024, 3, 5}, 10, 0, "7", "05/03/2027", 10, {2027, 3, 5}, false},
      {"a day above 31 is refused", {2024, 3, 5}, 0, 0, "4", "05/03/2024", 0, {2024, 3, 5}, true},
      {"a month above 12 is refused", {2024, 3, 10}, 3, 0, "1", "10/03/2024", 3, {2024, 3, 10}, true},
      {"day 00 becomes 01, never the last day of February", {2024, 3, 10}, 0, 0, "0", "01/03/2024", 1, {2024, 3, 1}, false},
      {"then the second figure", {2024, 3, 10}, 0, 0, "05", "05/03/2024", 3, {2024, 3, 5}, false},
      {"month 00 becomes 01", {2024, 10, 5}, 3, 0, "0", "05/01/2024", 4, {2024, 1, 5}, false},
      {"the day stays inside a shorter month", {2024, 1, 31}, 3, 0, "02", "29/02/2024", 6, {2024, 2, 29}, false},
      {"and inside February of a common year", {2024, 2, 29}, 6, 0, "2025", "28/02/2025", 10, {2025, 2, 28}, false},
      {"the whole year selected, 2", {2024, 3, 5}, 6, 4, "2", "05/03/2000", 7, {2000, 3, 5}, false},
      {"the whole year selected, 0: a two-figure year", {2024, 3, 5}, 6, 4, "0", "05/03/2024", 7, {2024, 3, 5}, false},
      {"a year on its way is kept, being in range", {2024, 3, 5}, 6, 0, "1", "05/03/1024", 7, {1024, 3, 5}, false},
      {"up to the last figure", {2024, 3, 5}, 6, 0, "1985", "05/03/1985", 10, {1985, 3, 5}, false},
      {"letters are swallowed", {2024, 3, 5}, 0, 0, "a", "05/03/2024", 0, {2024, 3, 5}, false},
      {"a typed year above 2200 is refused: whole year selected, 3", {2024, 3, 5}, 6, 4, "3", "05/03/2024", 6, {2024, 3, 5}, true},
      {"and 2024 made 2524 by its second figure", {2024, 3, 5}, 7, 0, "5", "05/03/2024", 7, {2024, 3, 5}, true},
      {"2200 itself is typed", {2024, 3, 5}, 6, 4, "22", "05/03/2200", 8, {2200, 3, 5}, false},
  };
  for (const Caso& c : casos) {
    MF m = Caja(c.fecha, c.cursor, c.seleccion);
    // The keys go in one by one, each starting from the caret and selection that the one before
    // left.
    for (const char* t = c.teclas; *t; ++t) m.Caracter(char16_t(*t));
    EXPECT_EQ(m.texto, QString::fromLatin1(c.texto)) << c.nombre;
    EXPECT_EQ(m.cursor, c.cursorFinal) << c.nombre;
    EXPECT_EQ(m.Fecha(), c.guardada) << c.nombre;
    EXPECT_EQ(m.rechazado, c.rechazado) << c.nombre;
  }
  // Backspace and Delete move the caret only.
  MF m = Caja(QDate(2024, 3, 5), 4);
  // 8 is the Backspace character: the caret goes from 4 back to 3, and the two Suprimir calls then
  // take it forward to 5.
  m.Caracter(8);
  EXPECT_EQ(m.cursor, 3);
  m.Suprimir();
  m.Suprimir();
  EXPECT_EQ(m.cursor, 5);
  EXPECT_EQ(m.texto, QStringLiteral("05/03/2024"));
  // A locked box and a pattern without two-two-four figures take no digits.
  MF bloqueada = Caja(QDate(2024, 3, 5), 0);
  bloqueada.bloqueado = true;
  EXPECT_FALSE(bloqueada.Caracter(u'1'));
  EXPECT_EQ(bloqueada.texto, QStringLiteral("05/03/2024"));
  MF corta;
  corta.formato = MF::DefinidoPorUsuario;
  corta.patronUsuario = QStringLiteral("d/M/yyyy");
  corta.FijarFecha(QDate(2024, 3, 5));
  corta.cursor = 0;
  EXPECT_FALSE(corta.Caracter(u'2'));
  EXPECT_EQ(corta.texto, QStringLiteral("5/3/2024"));
}

TEST(ModeloFecha, PasosConAcarreoEntreCampos) {
  struct Caso {
    const char* nombre;
    QDate fecha;
    int cursor, sentido;
    const char* texto;
    int inicio, largo;  // the stepped field stays selected
  };
  // A step carries where typing shrinks the day: one month up from 31/01/2023 is 31 February,
  // hence 3 March. One year up from 29/02/2024 is likewise 1 March 2025.
  const Caso casos[] = {
      {"the day past the month's end carries into the next month", {2024, 1, 31}, 1, 1, "01/02/2024", 0, 2},
      {"the day down from the first gives the last of February", {2024, 3, 1}, 0, -1, "29/02/2024", 0, 2},
      {"the month up from 31 January carries", {2023, 1, 31}, 4, 1, "03/03/2023", 3, 2},
      {"the month down from January goes to December", {2024, 1, 15}, 3, -1, "15/12/2023", 3, 2},
      {"the year up from 29 February", {2024, 2, 29}, 8, 1, "01/03/2025", 6, 4},
      {"the caret at the end steps the year", {2024, 3, 5}, 10, -1, "05/03/2023", 6, 4},
  };
  for (const Caso& c : casos) {
    MF m = Caja(c.fecha, c.cursor);
    EXPECT_TRUE(m.Paso(c.sentido)) << c.nombre;
    EXPECT_EQ(m.texto, QString::fromLatin1(c.texto)) << c.nombre;
    // After a step the cursor is the start of the field and seleccion its length, 6 and 4 for the
    // year, so the next step acts on the same field.
    EXPECT_EQ(m.cursor, c.inicio) << c.nombre;
    EXPECT_EQ(m.seleccion, c.largo) << c.nombre;
  }
  // Past the range's ends, in a locked box and in the read-only formats nothing moves.
  struct Quieto {
    const char* nombre;
    QDate fecha;
    int cursor, sentido;
    bool bloqueado;
    int formato;
  };
  // The range is 100 to 9999: a day before 1 January 100 falls in the year 99, and a year after 31
  // December 9999 is 10000.
  const Quieto quietos[] = {
      {"below the year 100", {100, 1, 1}, 0, -1, false, MF::FechaCorta},
      {"past 9999", {9999, 12, 31}, 8, 1, false, MF::FechaCorta},
      {"locked", {2024, 3, 5}, 0, 1, true, MF::FechaCorta},
      {"long date", {2024, 3, 5}, 0, 1, false, MF::FechaLarga},
      {"long time", {2024, 3, 5}, 0, 1, false, MF::HoraLarga},
  };
  for (const Quieto& q : quietos) {
    MF m = Caja(q.fecha, q.cursor, 0, q.formato);
    m.bloqueado = q.bloqueado;
    const QString antes = m.texto;
    EXPECT_FALSE(m.Paso(q.sentido)) << q.nombre;
    EXPECT_EQ(m.texto, antes) << q.nombre;
    EXPECT_EQ(m.Fecha(), q.fecha) << q.nombre;
  }
}

TEST(ModeloFecha, FechasFueraDeRangoNoSeGuardan) {
  MF m = Caja(QDate(2024, 3, 5), 0);
  // One date below the range, one invalid and one above it; a refusal must leave both the date and
  // the text as they were.
  for (const QDate& f : {QDate(99, 12, 31), QDate(), QDate(10000, 1, 1)}) {
    EXPECT_FALSE(m.FijarFecha(f));
    EXPECT_EQ(m.Fecha(), QDate(2024, 3, 5));
    EXPECT_EQ(m.texto, QStringLiteral("05/03/2024"));
  }
  EXPECT_TRUE(m.FijarFecha(QDate(100, 1, 1)));
  // The year is padded to four figures, so the columns that typing relies on stay in place for
  // early years too.
  EXPECT_EQ(m.texto, QStringLiteral("01/01/0100"));
  EXPECT_TRUE(m.FijarFecha(QDate(1899, 12, 31)));
  EXPECT_TRUE(m.FijarFecha(QDate(9999, 12, 31)));
}

}  // namespace
}  // namespace cimbra
