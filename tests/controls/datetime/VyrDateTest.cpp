/*
 * Works the date box as a form and its user would: values and properties set from code, keys sent
 * to the inner line edit, presses on the two spin buttons, property bags and the property dialog.
 * Input goes to Editor, BotonArriba or BotonAbajo, and the outcome is read as value, text, order
 * of signals or pixels. Tests that move time on install a fake clock before they create a box. The
 * hooks for warnings are global, so a test that sets one empties it again at its end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <memory>

#include "../comun/RelojFalso.h"
#include "controls/base/PaginaPropiedades.h"
#include "controls/base/PinturaBarra.h"
#include "controls/datetime/VyrDate.h"

namespace cimbra {
namespace {

TEST(VyrDate, DiaPrimeroAlMostrarYAlTeclear) {
  VyrDate d;
  d.resize(120, 24);
  d.show();
  d.SetValue(QDate(2024, 3, 5));
  EXPECT_EQ(d.Editor()->text(), QStringLiteral("05/03/2024"));
  int cambios = 0;
  QObject::connect(&d, &VyrDate::Change, [&] { ++cambios; });
  d.Editor()->setFocus();
  d.Editor()->setCursorPosition(0);
  // The eight digits fill the day, month and year columns and pass over the separators: 12, 01 and
  // 2023 give 12 January 2023.
  QTest::keyClicks(d.Editor(), QStringLiteral("12012023"));
  EXPECT_EQ(d.Value(), QDate(2023, 1, 12));
  // The exact number is left open, because a digit equal to the one it replaces need not change
  // the text.
  EXPECT_GE(cambios, 1);
  // Up steps the part under the caret: here the month.
  d.Editor()->setCursorPosition(3);
  QTest::keyClick(d.Editor(), Qt::Key_Up);
  EXPECT_EQ(d.Value(), QDate(2023, 2, 12));
  d.Editor()->setCursorPosition(0);
  // Caret 0 is in the day, so Down takes 12 to 11 and leaves the month that was just stepped.
  QTest::keyClick(d.Editor(), Qt::Key_Down);
  EXPECT_EQ(d.Value(), QDate(2023, 2, 11));
}


// A shown date box with a record of what the host hears.
struct CajaFecha {
  QWidget host;
  // A child of host, which deletes it.
  VyrDate* d;
  // The signals in the order they came. The handlers capture this object, so it must stay where it
  // was built.
  QStringList eventos;
  explicit CajaFecha(const QDate& fecha = QDate(2024, 3, 5)) {
    d = new VyrDate(&host);
    d->setGeometry(10, 10, 140, 24);
    d->FijarPropiedad(QStringLiteral("ButtonSpin"), true);
    d->SetValue(fecha);
    QObject::connect(d, &VyrDate::Change, [this] { eventos << QStringLiteral("Change"); });
    QObject::connect(d, &ControlVyr::KeyDown, [this](int16_t& k, int16_t&) { eventos << QStringLiteral("KeyDown %1").arg(k); });
    QObject::connect(d, &ControlVyr::KeyPress, [this](int16_t& k) { eventos << QStringLiteral("KeyPress %1").arg(k); });
    host.resize(200, 60);
    host.show();
    d->Editor()->setFocus();
    QApplication::processEvents();
    // Showing and focusing the box can raise events of their own; the record starts after them, so
    // a test sees only what it caused.
    eventos.clear();
  }
  // The box may still speak while the host tears it down (losing the focus rewrites its text).
  ~CajaFecha() { QObject::disconnect(d, nullptr, nullptr, nullptr); }
  void Caret(int c) { d->Editor()->setCursorPosition(c); }
  // The release follows the press at once, before the wait for the first repeat is over, so one
  // call makes one step.
  void Pulsar(QWidget* boton) {
    QTest::mousePress(boton, Qt::LeftButton, {}, boton->rect().center());
    QTest::mouseRelease(boton, Qt::LeftButton, {}, boton->rect().center());
  }
};

TEST(VyrDate, BotonSuperiorSubeYTeclasComoEventos) {
  // Must come before the boxes, whose timers are created through the factory it sets; the held
  // click below then lets 1000 ms pass without waiting.
  ConRelojFalso reloj;
  struct Caso {
    const char* nombre;
    int caret;
    bool superior, doble;
    QDate esperada;
  };
  // The caret chooses the field: 0 is the day, 3 the month and 8 the year of 05/03/2024. The last
  // row steps the month twice, from 3 to 1.
  const Caso casos[] = {
      {"the upper button counts the day up", 0, true, false, {2024, 3, 6}},
      {"the lower button counts the day down", 0, false, false, {2024, 3, 4}},
      {"the upper button counts the month up", 3, true, false, {2024, 4, 5}},
      {"the lower button counts the year down", 8, false, false, {2023, 3, 5}},
      {"a double click on the upper button steps twice", 0, true, true, {2024, 3, 7}},
      {"a double click on the lower button steps twice", 3, false, true, {2024, 1, 5}},
  };
  for (const Caso& c : casos) {
    CajaFecha f;
    f.Caret(c.caret);
    QWidget* b = c.superior ? f.d->BotonArriba() : f.d->BotonAbajo();
    if (!c.doble) {
      f.Pulsar(b);
    } else {
      // Qt's order for a double click, the pointer over the button; the second click is held a while:
      // it starts no repeat, and the button keeps the hot face the first release left.
      QTest::mouseMove(b, b->rect().center());
      // EstadoBoton gives 0 for normal, 1 for hot and 2 for pressed. The button must be hot before
      // the double click, or finding it hot afterwards would prove nothing.
      ASSERT_EQ(f.d->EstadoBoton(c.superior), 1) << c.nombre;
      // buttons() tells what is still held after the event, so it is empty for a release, while
      // button() names the left button throughout.
      auto enviar = [b](QEvent::Type t) {
        const QPointF centro = QRectF(b->rect()).center();
        QMouseEvent e(t, centro, b->mapToGlobal(centro), Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &e);
      };
      // Three of these events look like a press, yet only two steps may result: day 5 becomes 7,
      // with two Change signals. The last release is kept back so that the second click is held.
      for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                             QEvent::MouseButtonDblClick})
        enviar(t);
      EXPECT_EQ(f.d->EstadoBoton(c.superior), 1) << c.nombre << ": not pressed by the double click";
      // A plain press held this long would have begun to repeat at 500 ms; the value checked below
      // shows that this one did not.
      RelojFalso::Avanzar(1000);
      enviar(QEvent::MouseButtonRelease);
      EXPECT_EQ(f.d->EstadoBoton(c.superior), 1) << c.nombre;
    }
    EXPECT_EQ(f.d->Value(), c.esperada) << c.nombre;
    // This builds a list of one or two equal entries, so the comparison also rules out any other
    // event, such as a KeyDown.
    EXPECT_EQ(f.eventos, QStringList(c.doble ? 2 : 1, QStringLiteral("Change"))) << c.nombre;
  }
  CajaFecha f;
  f.Caret(0);
  QTest::keyClick(f.d->Editor(), Qt::Key_Up);
  // The box uses the arrow up itself: it steps first and then reports KeyDown with 0 in place of
  // the key's code.
  EXPECT_EQ(f.eventos, (QStringList{QStringLiteral("Change"), QStringLiteral("KeyDown 0")})) << "one Change, then KeyDown with 0";
  EXPECT_EQ(f.d->Editor()->selectedText(), QStringLiteral("06")) << "the stepped field stays selected";
  f.eventos.clear();
  f.Caret(0);
  QTest::keyClick(f.d->Editor(), '1');
  EXPECT_EQ(f.d->Text(), QStringLiteral("16/03/2024"));
  // A digit is reported in another order than an arrow: KeyDown with its code (49 is '1'), then
  // the changed text, then KeyPress with 0. The 1 replaces the first figure of 06, which gives 16.
  EXPECT_EQ(f.eventos, (QStringList{QStringLiteral("KeyDown 49"), QStringLiteral("Change"), QStringLiteral("KeyPress 0")}));
  f.eventos.clear();
  f.Caret(0);
  // Over the first figure of 16 a 7 would make day 76, so the digit is refused and the text stays.
  QTest::keyClick(f.d->Editor(), '7');
  EXPECT_EQ(f.d->Text(), QStringLiteral("16/03/2024"));
  EXPECT_EQ(f.eventos, QStringList{QStringLiteral("KeyDown 55")}) << "a refused digit: no KeyPress";
}

TEST(VyrDate, BotonSostenidoRepite) {
  ConRelojFalso reloj;
  CajaFecha f(QDate(2024, 3, 5));
  f.Caret(0);
  QWidget* b = f.d->BotonArriba();
  QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
  EXPECT_EQ(f.d->EstadoBoton(true), 2);
  // The press has already made day 6. The wait of 500 ms gives 7, and the two intervals of 50 ms
  // give 8 and 9.
  RelojFalso::Avanzar(500);
  RelojFalso::Avanzar(50);
  RelojFalso::Avanzar(50);
  QTest::mouseRelease(b, Qt::LeftButton, {}, b->rect().center());
  EXPECT_EQ(f.d->Value(), QDate(2024, 3, 9)) << "the press, then after 500 ms, then every 50 ms";
  RelojFalso::Avanzar(1000);
  EXPECT_EQ(f.d->Value(), QDate(2024, 3, 9)) << "the release stops it";
}

TEST(VyrDate, BloqueadaNoCambiaNada) {
  CajaFecha f;
  f.d->SetLocked(true);
  f.Caret(0);
  // Digits, arrows, spin buttons and letters are tried one after another, and the result is
  // checked once at the end because none of them may leave a trace.
  QTest::keyClicks(f.d->Editor(), QStringLiteral("12"));
  QTest::keyClick(f.d->Editor(), Qt::Key_Up);
  QTest::keyClick(f.d->Editor(), Qt::Key_Down);
  f.Pulsar(f.d->BotonArriba());
  f.Pulsar(f.d->BotonAbajo());
  QTest::keyClicks(f.d->Editor(), QStringLiteral("hola"));
  EXPECT_EQ(f.d->Value(), QDate(2024, 3, 5));
  EXPECT_EQ(f.d->Text(), QStringLiteral("05/03/2024"));
  // Up followed by Down would cancel out in the value, as would the two spin buttons; the missing
  // Change is what shows that no step took place.
  EXPECT_FALSE(f.eventos.contains(QStringLiteral("Change")));
  EXPECT_FALSE(f.d->BotonArriba()->isEnabled());
}

TEST(VyrDate, FormatosLargaSoloLecturaYReloj) {
  ConRelojFalso reloj;
  CajaFecha f(QDate(2021, 12, 15));
  f.d->SetDateTimeFormat(VyrDate::LongDate);
  // A box starts with casing 3, a capital on each word, while casing 1 further down writes the
  // same date in capitals.
  EXPECT_EQ(f.d->Text(), QString::fromUtf8("Miércoles, 15 De Diciembre De 2021"));
  EXPECT_TRUE(f.d->Editor()->isReadOnly());
  QTest::keyClicks(f.d->Editor(), QStringLiteral("99"));
  EXPECT_EQ(f.d->Value(), QDate(2021, 12, 15));
  f.d->FijarPropiedad(QStringLiteral("AutoCaseLongDate"), 1);
  EXPECT_EQ(f.d->Text(), QString::fromUtf8("MIÉRCOLES, 15 DE DICIEMBRE DE 2021")) << "rewritten at once";
  // 7 is outside the known casings 0 to 3, so the capitals from the previous setting must stay.
  f.d->FijarPropiedad(QStringLiteral("AutoCaseLongDate"), 7);
  EXPECT_EQ(f.d->Text(), QString::fromUtf8("MIÉRCOLES, 15 DE DICIEMBRE DE 2021")) << "an unknown casing leaves the text";
  // A value written shows in the locale's own form; the casing comes with the next layout.
  f.d->FijarPropiedad(QStringLiteral("AutoCaseLongDate"), 3);
  f.d->SetValue(QDate(2021, 12, 16));
  EXPECT_EQ(f.d->Text(), QStringLiteral("jueves, 16 de diciembre de 2021"));
  // A change of size lays the box out again, and that applies the casing; one pixel is enough.
  f.d->resize(f.d->width() + 1, f.d->height());
  EXPECT_EQ(f.d->Text(), QStringLiteral("Jueves, 16 De Diciembre De 2021"));
  f.d->SetValue(QDate(2021, 12, 15));

  f.d->SetDateTimeFormat(VyrDate::LongTime);
  // "x" is a marker that no time can contain, so a valid time afterwards can only have been
  // written by the clock.
  f.d->Editor()->setText(QStringLiteral("x"));
  RelojFalso::Avanzar(10);
  // The clock shows the time of the run, which the test cannot know, so only its form is checked.
  EXPECT_TRUE(QTime::fromString(f.d->Text(), QStringLiteral("H:mm:ss")).isValid()) << "the clock writes the time";
  f.d->FijarPropiedad(QStringLiteral("SystemTime"), false);
  f.d->Editor()->setText(QStringLiteral("x"));
  RelojFalso::Avanzar(100);
  EXPECT_EQ(f.d->Text(), QStringLiteral("x")) << "with the clock off the text stays";
  // The clock writes the text only: the date held is still the one set before the format became
  // the long time.
  EXPECT_EQ(f.d->Value(), QDate(2021, 12, 15));
  f.d->SetDateTimeFormat(VyrDate::ShortDate);
  EXPECT_EQ(f.d->Text(), QStringLiteral("15/12/2021"));
}

TEST(VyrDate, PartesDeLaFechaYValoresFueraDeRango) {
  std::vector<QString> avisos;
  // The hook collects the title of each refusal. It refers to a local list, so it has to be
  // emptied before the test returns.
  FijarAvisoPropiedad([&](const QString& titulo, const QString&) { avisos.push_back(titulo); });
  struct Caso {
    const char* nombre;
    QDate desde;
    const char* parte;
    int valor;
    QDate queda;
    bool aviso;
  };
  // A new month or year carries a day that no longer fits: 31 January with month 2 is 31 February
  // 2023, so 3 March. A day that the current month lacks is refused instead, as are month 13 and a
  // year below 100.
  const Caso casos[] = {
      {"month 2 on 31 January carries into March", {2023, 1, 31}, "Date_Month", 2, {2023, 3, 3}, false},
      {"year 2023 on 29 February", {2024, 2, 29}, "Date_Year", 2023, {2023, 3, 1}, false},
      {"day 31 in April", {2024, 4, 10}, "Date_Day", 31, {2024, 4, 10}, true},
      {"month 13", {2024, 4, 10}, "Date_Month", 13, {2024, 4, 10}, true},
      {"year 1800", {2024, 4, 10}, "Date_Year", 1800, {1800, 4, 10}, false},
      {"year 99", {2024, 4, 10}, "Date_Year", 99, {2024, 4, 10}, true},
  };
  for (const Caso& c : casos) {
    avisos.clear();
    VyrDate d;
    d.SetValue(c.desde);
    d.FijarPropiedad(QString::fromLatin1(c.parte), c.valor);
    EXPECT_EQ(d.Value(), c.queda) << c.nombre;
    EXPECT_EQ(!avisos.empty(), c.aviso) << c.nombre;
    if (c.aviso) {
      EXPECT_EQ(avisos.front(), QStringLiteral("VivoDateTime Error")) << c.nombre;
    }
  }
  VyrDate d;
  d.SetValue(QDate(2024, 3, 5));
  // Too early, invalid and too late: each is refused, and the date as well as its parts stay at
  // the last good value.
  for (const QDate& f : {QDate(99, 12, 31), QDate(), QDate(12000, 1, 1)}) d.SetValue(f);
  EXPECT_EQ(d.Value(), QDate(2024, 3, 5));
  EXPECT_EQ(d.Date_Day(), 5);
  d.SetText(QStringLiteral("no es fecha"));
  EXPECT_EQ(d.Value(), QDate(2024, 3, 5));
  // The literal holds single backslashes, dd\mm\yyyy, and the setter turns them into slashes.
  d.SetDateUserDefinedFormat(QStringLiteral("dd\\mm\\yyyy"));
  EXPECT_EQ(d.DateUserDefinedFormat(), QStringLiteral("dd/mm/yyyy"));
  FijarAvisoPropiedad({});
}

TEST(VyrDate, PersistenciaYPaginas) {
  VyrDate vacia;
  ASSERT_TRUE(vacia.ReadProperties(BolsaPropiedades{}));
  EXPECT_EQ(vacia.Text(), QStringLiteral("30/12/1899")) << "a bag without keys shows the zero date";
  // The parts are kept apart from the date: with an empty bag the text shows day 30, while the day
  // part is 0.
  EXPECT_EQ(vacia.Date_Day(), 0);

  VyrDate d;
  d.SetDateTimeFormat(VyrDate::UserDefined);
  d.SetDateUserDefinedFormat(QStringLiteral("dd-mm-yyyy"));
  d.SetValue(QDate(2024, 3, 5));
  BolsaPropiedades bolsa;
  d.WriteProperties(bolsa);
  EXPECT_FALSE(bolsa.Contiene(QStringLiteral("ButtonSpin"))) << "defaults are not written";
  // The text and the date are saved last, after AutoCaseLongDate.
  d.FijarPropiedad(QStringLiteral("AutoCaseLongDate"), 1);
  d.FijarPropiedad(QStringLiteral("WinBorderWidth"), 2);
  BolsaPropiedades guardada;
  d.WriteProperties(guardada);
  // The lists are compared whole and in order, so a key too many, missing or out of place fails
  // here.
  EXPECT_EQ(guardada.Claves(), (QStringList{QStringLiteral("WinBorderWidth"), QStringLiteral("WinGetTheme"),
                                            QStringLiteral("DateTimeFormat"),
                                            QStringLiteral("DateUserDefinedFormat"), QStringLiteral("Date_Day"),
                                            QStringLiteral("Date_Month"), QStringLiteral("Date_Year"),
                                            QStringLiteral("AutoCaseLongDate"), QStringLiteral("Text"),
                                            QStringLiteral("Value")}));
  VyrDate leida;
  // Reads the first bag, written before the casing and the border width were changed, so leida
  // keeps the default casing that the dialog shows below.
  ASSERT_TRUE(leida.ReadProperties(bolsa));
  EXPECT_EQ(leida.Value(), QDate(2024, 3, 5));
  EXPECT_EQ(leida.Text(), QStringLiteral("05-03-2024"));

  // A new control saves the text it shows.
  VyrDate nueva;
  nueva.InitProperties();
  BolsaPropiedades deNueva;
  nueva.WriteProperties(deNueva);
  // Compared with the text on show rather than a fixed one, so the check does not depend on the
  // date a new box starts with.
  EXPECT_EQ(deNueva.Leer(QStringLiteral("Text"), QString()).toString(), nueva.Text());

  std::vector<QString> avisos;
  // The control and the dialog have a hook each, and both feed one list, so a refusal reported by
  // both would be counted twice.
  FijarAvisoPropiedad([&](const QString&, const QString& t) { avisos.push_back(t); });
  DialogoPropiedades::FijarAviso([&](const QString& t) { avisos.push_back(t); });
  // The pointer takes over the dialog. It is declared after leida, the control the dialog edits,
  // and so is destroyed before it.
  std::unique_ptr<DialogoPropiedades> p(PaginasVyrDate(&leida));
  // An editor is found by its property's name, and its class follows the kind of property: a combo
  // box for a choice, a check box for a flag, a line edit for text, numbers and colours.
  auto* formato = qobject_cast<QComboBox*>(p->Editor(QStringLiteral("DateTimeFormat")));
  ASSERT_TRUE(formato);
  // The index in the list is the format's own number; 3 is the user-defined format that came with
  // the bag.
  EXPECT_EQ(formato->currentIndex(), 3);
  EXPECT_EQ(formato->itemText(1), QStringLiteral("1 - Long Date (Read Only)"));
  EXPECT_EQ(qobject_cast<QComboBox*>(p->Editor(QStringLiteral("AutoCaseLongDate")))->currentIndex(), 3);
  ASSERT_TRUE(qobject_cast<QCheckBox*>(p->Editor(QStringLiteral("ButtonSpin"))));
  ASSERT_TRUE(qobject_cast<QComboBox*>(p->Editor(QStringLiteral("WinBorderColorOption"))));
  ASSERT_TRUE(qobject_cast<QLineEdit*>(p->Editor(QStringLiteral("ButtonSpinArrowColor")))) << "the colour page";
  // One bad edit goes in with two good ones, to show that a refused part does not hold back the
  // rest.
  qobject_cast<QLineEdit*>(p->Editor(QStringLiteral("Date_Month")))->setText(QStringLiteral("13"));
  qobject_cast<QCheckBox*>(p->Editor(QStringLiteral("ButtonSpin")))->setChecked(true);
  formato->setCurrentIndex(0);
  p->Aplicar();
  EXPECT_EQ(avisos.size(), 1u) << "month 13 is refused once";
  EXPECT_TRUE(leida.Propiedad(QStringLiteral("ButtonSpin")).toBool());
  EXPECT_EQ(leida.DateTimeFormat(), 0) << "the properties after the refused one are still applied";
  EXPECT_EQ(leida.Value(), QDate(2024, 3, 5));

  // The value shows in the box's own form; one that is no date ends the apply there.
  p->Cargar();
  auto* valor = qobject_cast<QLineEdit*>(p->Editor(QStringLiteral("Value")));
  ASSERT_TRUE(valor);
  // The format applied above is 0, the short date, so the value is written with slashes and not
  // with the hyphens of the user's pattern.
  EXPECT_EQ(valor->text(), QStringLiteral("05/03/2024"));
  avisos.clear();
  valor->setText(QStringLiteral("no es fecha"));
  formato->setCurrentIndex(2);
  EXPECT_FALSE(p->Aplicar());
  EXPECT_EQ(leida.DateTimeFormat(), 0) << "DateTimeFormat comes after the refused value";
  EXPECT_EQ(leida.Value(), QDate(2024, 3, 5));
  EXPECT_EQ(avisos.size(), 1u);
  // Both hooks refer to the local list, so both are emptied before it goes.
  FijarAvisoPropiedad({});
  DialogoPropiedades::FijarAviso({});
}


TEST(VyrDate, FlechasDeLosBotonesDeGiro) {
  // A 3-D box 24 pixels high: each button is 17 x 10, cx 8 and cy 5.
  VyrDate d;
  d.resize(140, 24);
  d.FijarPropiedad(QStringLiteral("Appearance"), 1);
  d.FijarPropiedad(QStringLiteral("ButtonSpin"), true);
  // Property colours keep red in the low byte, so 0x0000FF is the (255, 0, 0) looked for below.
  d.FijarPropiedad(QStringLiteral("ButtonSpinArrowColor"), 0x0000FFu);
  d.show();
  struct Caso {
    bool arriba;
    // Pixels that must have the arrow's colour and neighbours that must not, so the outline is
    // fixed from both sides.
    std::vector<QPoint> flecha, fuera;
  };
  // The lower arrow is the upper one turned over, row y becoming 9 - y: the tip at (8, 3) moves to
  // (8, 6), and the free pixel above it, (8, 2), to (8, 7).
  const Caso casos[] = {
      {true,
       {{8, 3}, {8, 4}, {8, 5}, {7, 4}, {7, 6}, {9, 5}, {6, 5}, {10, 6}, {5, 6}, {11, 6}},
       {{8, 2}, {8, 6}, {7, 3}, {6, 4}, {5, 5}, {12, 6}}},
      {false,
       {{8, 4}, {8, 5}, {8, 6}, {7, 3}, {7, 5}, {9, 4}, {6, 3}, {10, 4}, {5, 3}, {11, 3}},
       {{8, 3}, {8, 7}, {7, 6}, {6, 5}, {5, 4}, {12, 3}}},
  };
  for (const Caso& c : casos) {
    QWidget* b = c.arriba ? d.BotonArriba() : d.BotonAbajo();
    // The coordinates in the table hold only for a button of this size, so another size ends the
    // test here.
    ASSERT_EQ(b->size(), QSize(17, 10));
    const QImage img = b->grab().toImage();
    for (const QPoint& q : c.flecha) EXPECT_EQ(img.pixelColor(q), QColor(255, 0, 0)) << c.arriba << " " << q.x() << "," << q.y();
    for (const QPoint& q : c.fuera) EXPECT_NE(img.pixelColor(q), QColor(255, 0, 0)) << c.arriba << " " << q.x() << "," << q.y();
  }
  d.SetEnabled(false);
  const QImage gris = d.BotonArriba()->grab().toImage();
  // (8, 3) is the tip of the upper arrow, one of the pixels found red while the box was enabled.
  EXPECT_EQ(gris.pixelColor(8, 3), ColorQt(ColorSistema(ColorTextoGris))) << "a disabled box draws the arrow grey";
}


TEST(VyrDate, RealceAlPasarYSeleccionAlEntrar) {
  struct Caso {
    const char* nombre;
    bool efectoBorde, efectoTexto;
    QColor marcoDentro, textoDentro;
  };
  // azul is the frame's colour at rest. sobre and textoSobre are 0x0000FF and 0x008000 as set
  // below, with red in the low byte.
  const QColor azul(127, 157, 185), sobre(255, 0, 0), texto(0, 0, 0), textoSobre(0, 128, 0);
  const Caso casos[] = {
      {"no effect", false, false, azul, texto},
      {"the frame takes its hover colour", true, false, sobre, texto},
      {"the text takes its hover colour", false, true, azul, textoSobre},
  };
  for (const Caso& c : casos) {
    VyrDate d;
    d.resize(140, 24);
    d.FijarPropiedad(QStringLiteral("WinBorderOverColor"), 0x0000FFu);
    d.FijarPropiedad(QStringLiteral("FontOverColor"), 0x008000u);
    d.FijarPropiedad(QStringLiteral("ForeColor"), 0u);
    // The hover colours are the same in each row; these two flags alone decide whether they are
    // used.
    d.FijarPropiedad(QStringLiteral("WinBorderEffect"), c.efectoBorde);
    d.FijarPropiedad(QStringLiteral("FontOverEffect"), c.efectoTexto);
    d.show();
    // The point (0, 2) is on the margin, outside the inner edit. The enter alone starts no hover,
    // so a move over the same point follows it.
    QEnterEvent entra(QPointF(0, 2), QPointF(0, 2), QPointF(0, 2));
    QApplication::sendEvent(&d, &entra);
    QMouseEvent mueve(QEvent::MouseMove, QPointF(0, 2), d.mapToGlobal(QPointF(0, 2)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&d, &mueve);
    // Row 0 is the top line of the frame, and x = 70 is half of the 140-pixel width, well away
    // from the corners.
    EXPECT_EQ(d.Superficie().pixelColor(70, 0), c.marcoDentro) << c.nombre;
    EXPECT_EQ(d.Editor()->palette().color(QPalette::Text), c.textoDentro) << c.nombre;
    QEvent sale(QEvent::Leave);
    QApplication::sendEvent(&d, &sale);
    EXPECT_EQ(d.Superficie().pixelColor(70, 0), azul) << c.nombre << ", after leaving";
    EXPECT_EQ(d.Editor()->palette().color(QPalette::Text), texto) << c.nombre << ", after leaving";
  }

  // SelLength 0 selects the whole text when the focus comes in.
  QWidget host;
  auto* otro = new QLineEdit(&host);
  auto* d = new VyrDate(&host);
  d->move(0, 40);
  d->SetValue(QDate(2024, 3, 5));
  d->FijarPropiedad(QStringLiteral("SelLength"), 0);
  host.show();
  host.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  otro->setFocus();
  // The caret is put at 3 with nothing selected, so the full selection found later can only come
  // from the focus coming in.
  d->Editor()->setCursorPosition(3);
  d->Editor()->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(d->Editor()->selectedText(), QStringLiteral("05/03/2024"));
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

TEST(VyrDate, PunterosDelTextoYDelMargen) {
  // MousePointer shows at the next layout, over the text and the margin; the arrow where nothing
  // can be typed: a locked box and the two read-only formats.
  struct Caso {
    const char* nombre;
    int puntero, formato;
    bool bloqueada;
    Qt::CursorShape texto, margen;
  };
  // The numbers map to Qt shapes: 2 is the cross, 11 the wait pointer, and 0 leaves the I-beam.
  // The locked and long-date rows ask for 11 and still expect the arrow, so the state of the box
  // wins over the choice.
  const Caso casos[] = {
      {"default: the I-beam", 0, VyrDate::ShortDate, false, Qt::IBeamCursor, Qt::IBeamCursor},
      {"a chosen pointer", 11, VyrDate::ShortDate, false, Qt::WaitCursor, Qt::WaitCursor},
      {"a chosen pointer, user-defined format", 2, VyrDate::UserDefined, false, Qt::CrossCursor, Qt::CrossCursor},
      {"locked: the arrow", 11, VyrDate::ShortDate, true, Qt::ArrowCursor, Qt::ArrowCursor},
      {"long date: the arrow", 11, VyrDate::LongDate, false, Qt::ArrowCursor, Qt::ArrowCursor},
      {"long time: the arrow", 0, VyrDate::LongTime, false, Qt::ArrowCursor, Qt::ArrowCursor},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CajaFecha f;
    f.d->FijarPropiedad(QStringLiteral("DateTimeFormat"), c.formato);
    f.d->SetLocked(c.bloqueada);
    f.d->FijarPropiedad(QStringLiteral("MousePointer"), c.puntero);
    f.d->resize(f.d->width() + 1, f.d->height());
    EXPECT_EQ(f.d->Editor()->cursor().shape(), c.texto);
    EXPECT_EQ(f.d->cursor().shape(), c.margen);
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

TEST(VyrDate, AspectoDesconocidoDejaLosLadosDondeEstaban) {
  // A look or border style the box does not know keeps the text box's sides and the buttons'
  // place from the last known layout, through a resize; the text box still follows the height.
  struct Caso {
    const char* nombre;
    int apariencia, estilo;
  };
  const Caso casos[] = {{"appearance 2", 2, 1}, {"3-D, border style 7", 1, 7}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CajaFecha f;
    // The places from the known layout, read before either property changes; these are what has to
    // survive.
    const QRect texto = f.d->Editor()->geometry(), arriba = f.d->BotonArriba()->geometry();
    // The style goes in before the appearance, so that turning on the 3-D look does not pass
    // through a style the box knows, which could lay it out afresh.
    f.d->FijarPropiedad(QStringLiteral("Border3DStyle"), c.estilo);
    f.d->FijarPropiedad(QStringLiteral("Appearance"), c.apariencia);
    // The box grows both ways, so sides that stay put can be told from a height that is followed.
    f.d->resize(f.d->width() + 20, f.d->height() + 10);
    EXPECT_EQ(f.d->Editor()->x(), texto.x());
    EXPECT_EQ(f.d->Editor()->width(), texto.width());
    EXPECT_GT(f.d->Editor()->y(), texto.y()) << "centred in the new height";
    EXPECT_EQ(f.d->BotonArriba()->geometry(), arriba);
    EXPECT_EQ(f.d->BotonAbajo()->x(), arriba.x());
    EXPECT_EQ(f.d->BotonAbajo()->height(), arriba.height());
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

TEST(VyrDate, TextoAsignadoCambiaElValorSoloSiEsFecha) {
  QStringList avisos;
  CajaFecha f;
  // These names go to a list apart from f.eventos, so a changed property and a changed text can be
  // counted separately.
  QObject::connect(f.d, &ControlVyr::PropertyChanged, [&](const QString& n) { avisos << n; });
  f.d->SetText(QStringLiteral("06/04/2025"));
  EXPECT_EQ(f.d->Value(), QDate(2025, 4, 6));
  EXPECT_EQ(avisos, QStringList{QStringLiteral("Text")});
  EXPECT_EQ(f.eventos, QStringList{QStringLiteral("Change")}) << "the box's text changed once";
  EXPECT_EQ(f.d->Date_Day(), 5) << "the parts are those of the date last given as the value";
  EXPECT_EQ(f.d->Date_Month(), 3);
  EXPECT_EQ(f.d->Date_Year(), 2024);
  // LeerValue reads the date out of the text on show: one without a time reads as midnight, and
  // one that is no date gives an empty optional, as "abc" does below.
  EXPECT_EQ(f.d->LeerValue(), QDateTime(QDate(2025, 4, 6), QTime(0, 0)));
  // Free text is shown, but the date stays and no change of the property is announced; reading
  // the value from that text fails. The stored text is the one shown.
  avisos.clear();
  f.d->SetText(QStringLiteral("abc"));
  EXPECT_EQ(f.d->Text(), QStringLiteral("abc"));
  EXPECT_EQ(f.d->Value(), QDate(2025, 4, 6));
  EXPECT_FALSE(f.d->LeerValue().has_value());
  EXPECT_EQ(f.d->Value(), QDate(2025, 4, 6)) << "a failed read keeps the date";
  EXPECT_EQ(f.d->Propiedad(QStringLiteral("Text")).toString(), QStringLiteral("abc"));
  EXPECT_TRUE(avisos.isEmpty());
  // The long date reads the date held, whatever the text.
  f.d->SetDateTimeFormat(VyrDate::LongDate);
  f.d->SetText(QStringLiteral("abc"));
  EXPECT_EQ(f.d->LeerValue(), QDateTime(QDate(2025, 4, 6), QTime(0, 0)));
}

// An edit makes the value the new text read as a date: the short date holds midnight.
TEST(VyrDate, EdicionLeeElValorDelTexto) {
  struct Caso {
    const char* nombre;
    int formato;
    const char* patron;
    bool paso;  // the upper spin button instead of a digit
    QDateTime esperado;
  };
  // The start is 15/03/2024 at 9:05:01, and after an edit only what the text shows is left. The
  // pattern with minutes loses the second and gives 9:05:00; the short date loses the whole time
  // and gives midnight.
  const Caso casos[] = {
      {"short date, digits", VyrDate::ShortDate, "", false, QDateTime(QDate(2024, 3, 12), QTime(0, 0))},
      {"short date, step", VyrDate::ShortDate, "", true, QDateTime(QDate(2024, 3, 16), QTime(0, 0))},
      {"user pattern with minutes, step", VyrDate::UserDefined, "dd/mm/yyyy hh:nn", true,
       QDateTime(QDate(2024, 3, 16), QTime(9, 5))},
  };
  for (const Caso& c : casos) {
    CajaFecha f;
    f.d->SetDateTimeFormat(c.formato);
    f.d->SetDateUserDefinedFormat(QLatin1String(c.patron));
    f.d->SetValue(QDateTime(QDate(2024, 3, 15), QTime(9, 5, 1)));
    f.d->Editor()->setFocus();
    // From column 0 the typed 12 replaces day 15 figure by figure, and a step takes the same day
    // to 16.
    f.Caret(0);
    if (c.paso) QTest::mouseClick(f.d->BotonArriba(), Qt::LeftButton, {}, f.d->BotonArriba()->rect().center());
    else QTest::keyClicks(f.d->Editor(), QStringLiteral("12"));
    EXPECT_EQ(f.d->ValueDateTime(), c.esperado) << c.nombre << " " << qPrintable(f.d->Text());
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

TEST(VyrDate, TemaDesconocidoColocaLasPartesDentroDeUnPixel) {
  // A theme setting other than the manual one places the text box and the spin buttons inside
  // a one-pixel frame, whatever the border width.
  struct Caso {
    const char* nombre;
    int alineacion;
    bool giro;
    int izquierda, restaAncho;  // width = W - restaAncho (- S with the buttons)
  };
  // On the 140-pixel box, left alignment with buttons puts the edit at x 3 with a width of 136
  // less the button's. Centred, it is 138 wide with or without the buttons, which then do not
  // shorten it.
  const Caso casos[] = {
      {"left, buttons", 0, true, 3, 4},  {"right, buttons", 1, true, 1, 4},   {"centre, buttons", 2, true, 1, 2},
      {"left, no buttons", 0, false, 3, 6}, {"right, no buttons", 1, false, 1, 5}, {"centre, no buttons", 2, false, 1, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CajaFecha f;
    // A border of 3 would push the parts inwards if it counted. The expected places leave no room
    // for it, while the manual theme at the end of the test does add it.
    f.d->FijarPropiedad(QStringLiteral("WinBorderWidth"), 3);
    f.d->FijarPropiedad(QStringLiteral("ButtonSpin"), c.giro);
    f.d->FijarPropiedad(QStringLiteral("Alignment"), c.alineacion);
    f.d->FijarPropiedad(QStringLiteral("WinGetTheme"), 2);
    // With a height of 24, h is 12: the upper button takes rows 1 to 11 and the lower one rows 12
    // to 22, which leaves one row of frame above and below.
    const int W = f.d->width(), h = f.d->height() / 2, S = f.d->BotonArriba()->width();
    EXPECT_EQ(f.d->Editor()->x(), c.izquierda);
    EXPECT_EQ(f.d->Editor()->width(), W - c.restaAncho - (c.giro && c.alineacion != 2 ? S : 0));
    EXPECT_EQ(f.d->BotonArriba()->geometry(), QRect(W - 1 - S, 1, S, h - 1));
    EXPECT_EQ(f.d->BotonAbajo()->geometry(), QRect(W - 1 - S, h, S, h - 1));
  }
  // The spin buttons of the Windows look: an active button under such a theme setting stays plain
  // white; a disabled one still shows its disabled face.
  {
    CajaFecha g;
    g.d->FijarPropiedad(QStringLiteral("ButtonSpin"), true);
    g.d->FijarPropiedad(QStringLiteral("WinGetTheme"), 2);
    const QImage activo = g.d->BotonAbajo()->grab().toImage();
    // ASSERT stops at the first pixel that is not white, instead of reporting the whole face.
    for (int y = 0; y < activo.height(); ++y)
      for (int x = 0; x < activo.width(); ++x) ASSERT_EQ(activo.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    g.d->SetEnabled(false);
    const QImage inactivo = g.d->BotonAbajo()->grab().toImage();
    EXPECT_NE(inactivo.pixelColor(inactivo.width() / 2, inactivo.height() / 2), QColor(Qt::white));
  }
  // With the manual theme the border width counts.
  CajaFecha f;
  f.d->FijarPropiedad(QStringLiteral("WinBorderWidth"), 3);
  // Three pixels of border and two of inner margin before the text.
  EXPECT_EQ(f.d->Editor()->x(), 3 + 2);
  // The button ends 3 pixels short of the right side and starts 3 below the top, one border width
  // each way.
  EXPECT_EQ(f.d->BotonArriba()->geometry().topLeft(), QPoint(f.d->width() - 3 - f.d->BotonArriba()->width(), 3));
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

TEST(VyrDate, ElTextoNoCreceAlTeclear) {
  // A format the box does not know keeps its text and leaves the keys to the box, but typing
  // still cannot make that text longer.
  CajaFecha f;
  // The known formats are 0 to 3, so 5 is one the box cannot lay out.
  f.d->SetDateTimeFormat(5);
  // Caret 10 is the end of the ten characters, where a plain line edit would append the digits.
  f.Caret(10);
  QTest::keyClicks(f.d->Editor(), QStringLiteral("99"));
  EXPECT_EQ(f.d->Text(), QStringLiteral("05/03/2024"));
  // The control's own writes are never cut: a shorter pattern steps to a longer text.
  CajaFecha u(QDate(2024, 3, 9));
  u.d->SetDateUserDefinedFormat(QStringLiteral("d/M/yyyy"));
  u.d->SetDateTimeFormat(VyrDate::UserDefined);
  EXPECT_EQ(u.d->Text(), QStringLiteral("9/3/2024"));
  u.Caret(0);
  // The step makes 9/3/2024, eight characters, into 10/3/2024, nine. A limit meant for typing must
  // not cut off the last figure.
  QTest::keyClick(u.d->Editor(), Qt::Key_Up);
  EXPECT_EQ(u.d->Text(), QStringLiteral("10/3/2024"));
  u.d->SetText(QStringLiteral("11/12/2024"));
  EXPECT_EQ(u.d->Text(), QStringLiteral("11/12/2024"));
}

// The edit's mouse reaches the host with the edit's coordinates; the hover starts only with a move
// over the margin, and a click on the margin gives the edit the focus before Click.
TEST(VyrDate, RatonDelEditorYDelMargen) {
  CajaFecha f;
  // Sends a move to one widget, with the held buttons given apart; the button that caused the
  // event stays NoButton, as for a real move.
  auto mover = [](QWidget* w, QPointF p, Qt::MouseButtons b = Qt::NoButton) {
    QMouseEvent m(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, b, Qt::NoModifier);
    QApplication::sendEvent(w, &m);
  };
  // These handlers join those connected by CajaFecha and write to the same list, so one comparison
  // checks the order across all kinds of event.
  QObject::connect(f.d, &ControlVyr::MouseEnter, [&](int16_t b, int16_t, float x, float y) {
    f.eventos << QStringLiteral("MouseEnter %1 %2,%3").arg(b).arg(x).arg(y);
  });
  QObject::connect(f.d, &ControlVyr::MouseMove, [&](int16_t, int16_t, float x, float y) {
    f.eventos << QStringLiteral("MouseMove %1,%2").arg(x).arg(y);
  });
  QObject::connect(f.d, &ControlVyr::MouseDown, [&](int16_t b, int16_t, float x, float y) {
    f.eventos << QStringLiteral("MouseDown %1 %2,%3").arg(b).arg(x).arg(y);
  });
  QObject::connect(f.d, &ControlVyr::MouseUp, [&](int16_t b, int16_t, float, float) { f.eventos << QStringLiteral("MouseUp %1").arg(b); });
  QObject::connect(f.d, &ControlVyr::Click, [&] { f.eventos << QStringLiteral("Click"); });
  QLineEdit* e = f.d->Editor();
  QEnterEvent entra(QPointF(30, 12), f.d->mapToGlobal(QPointF(30, 12)), f.d->mapToGlobal(QPointF(30, 12)));
  // The enter by itself must stay silent, which is why the first list expected below holds no
  // MouseEnter.
  QApplication::sendEvent(f.d, &entra);
  mover(e, QPointF(7, 4));
  QTest::mousePress(e, Qt::LeftButton, {}, QPoint(8, 5));
  QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(8, 5));
  EXPECT_FALSE(f.d->MouseInside()) << "straight onto the edit starts no hover";
  // (7, 4) and (8, 5) arrive unchanged: the host gets positions measured from the edit's corner,
  // not from the box's.
  EXPECT_EQ(f.eventos, (QStringList{QStringLiteral("MouseMove 7,4"), QStringLiteral("MouseDown 1 8,5"),
                                    QStringLiteral("MouseUp 1"), QStringLiteral("Click")}));
  f.eventos.clear();
  mover(f.d, QPointF(0, 3), Qt::LeftButton);
  EXPECT_FALSE(f.d->MouseInside()) << "a move with a button held changes nothing";
  mover(f.d, QPointF(0, 3));
  mover(f.d, QPointF(0, 4));
  EXPECT_TRUE(f.d->MouseInside());
  // The first free move over the margin is reported as MouseEnter instead of MouseMove, and the
  // next one as an ordinary move. The move with the button held left no entry.
  EXPECT_EQ(f.eventos, (QStringList{QStringLiteral("MouseEnter 0 0,3"), QStringLiteral("MouseMove 0,4")}));
  // Another field has to take the focus first, or the click on the margin could not be seen to
  // bring it back.
  auto* otro = new QLineEdit(&f.host);
  otro->move(0, 40);
  otro->show();
  otro->setFocus();
  QApplication::processEvents();
  f.eventos.clear();
  QTest::mouseClick(f.d, Qt::LeftButton, {}, QPoint(0, 3));
  // The host remembers which child has its focus even when the window is not active, so this check
  // needs no wait for activation.
  EXPECT_EQ(f.host.focusWidget(), e) << "the margin's click gives the edit the focus";
  EXPECT_TRUE(f.eventos.contains(QStringLiteral("Click")));
}

// A held spin button dragged off shows normal at once and stays so at the release; the repeat goes on.
TEST(VyrDate, BotonSostenidoArrastradoFuera) {
  CajaFecha f;
  QWidget* b = f.d->BotonArriba();
  QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
  EXPECT_EQ(f.d->EstadoBoton(true), 2);
  // No button caused this event, yet the left one is held: this is how Qt describes a drag, and
  // how the box tells it from a plain hover.
  QMouseEvent fuera(QEvent::MouseMove, QPointF(-5, -5), b->mapToGlobal(QPointF(-5, -5)), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(b, &fuera);
  EXPECT_EQ(f.d->EstadoBoton(true), 0);
  QMouseEvent vuelve(QEvent::MouseMove, QPointF(b->rect().center()), b->mapToGlobal(QPointF(b->rect().center())),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  // Back over its own centre the button would turn hot if nothing were held.
  QApplication::sendEvent(b, &vuelve);
  EXPECT_EQ(f.d->EstadoBoton(true), 0) << "held, it does not turn hot";
  QTest::mouseRelease(b, Qt::LeftButton, {}, b->rect().center());
  EXPECT_EQ(f.d->EstadoBoton(true), 0);
  QTest::mousePress(b, Qt::RightButton, {}, b->rect().center());
  EXPECT_EQ(f.d->EstadoBoton(true), 0) << "the right button presses nothing";
  QTest::mouseRelease(b, Qt::RightButton, {}, b->rect().center());
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// Tabbing into the box makes the selection its settings ask for and no other, so that digits
// typed next reach the date.
TEST(VyrDate, TabAlEntrarRespetaSelLengthYSelStart) {
  struct Caso {
    // caretDejado is where the caret stood when the box last lost the focus; the two settings
    // decide what becomes of it on the way back in.
    int selLength, selStart, caretDejado;
    int caret;
    QString seleccion, digitos, tecleado;
    bool giro = false;  // the focus comes from a click on the upper spin button, not from Tab
  };
  // SelLength 0 selects all the text, and the digits typed then change nothing. With SelLength 1
  // nothing is selected and SelStart places the caret: 0 leaves it where it was, 1 puts it at the
  // end and 2 at the start.
  const Caso casos[] = {
      {0, 0, 3, 10, QStringLiteral("05/03/2024"), QStringLiteral("12"), QStringLiteral("05/03/2024")},
      {1, 0, 3, 3, QString(), QStringLiteral("02"), QStringLiteral("05/02/2024")},
      {1, 0, 0, 0, QString(), QStringLiteral("12"), QStringLiteral("12/03/2024")},
      {1, 2, 3, 0, QString(), QStringLiteral("12"), QStringLiteral("12/03/2024")},
      {1, 1, 3, 10, QString(), QString(), QString()},
      // The step selects the field it changed, and the entry leaves that selection.
      {1, 0, 8, 10, QStringLiteral("2025"), QString(), QString(), true},
  };
  for (const Caso& c : casos) {
    const QString nombre = QStringLiteral("SelLength %1, SelStart %2, caret left at %3%4")
                               .arg(c.selLength).arg(c.selStart).arg(c.caretDejado).arg(c.giro ? ", spin" : "");
    QWidget host;
    auto* antes = new QLineEdit(&host);
    auto* d = new VyrDate(&host);
    d->setGeometry(0, 40, 140, 24);
    d->SetValue(QDate(2024, 3, 5));
    d->FijarPropiedad(QStringLiteral("SelLength"), c.selLength);
    d->FijarPropiedad(QStringLiteral("SelStart"), c.selStart);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    // A first visit only leaves the caret in its place. The entry under test is the second one,
    // after the other field has had the focus.
    d->Editor()->setFocus();
    QApplication::processEvents();
    d->Editor()->setCursorPosition(c.caretDejado);
    antes->setFocus();
    QApplication::processEvents();
    // Tab goes to the next widget in order of creation, the date box. The click reaches it through
    // the spin button, which steps the year under caret 8 and leaves 2025 selected.
    if (c.giro) QTest::mouseClick(d->BotonArriba(), Qt::LeftButton, {}, d->BotonArriba()->rect().center());
    else QTest::keyClick(antes, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(d->Editor()->hasFocus()) << qPrintable(nombre);
    EXPECT_EQ(d->Editor()->selectedText(), c.seleccion) << qPrintable(nombre);
    EXPECT_EQ(d->Editor()->cursorPosition(), c.caret) << qPrintable(nombre);
    // Rows without digits are about the selection and the caret alone.
    if (c.tecleado.isEmpty()) continue;
    QTest::keyClicks(d->Editor(), c.digitos);
    EXPECT_EQ(d->Editor()->text(), c.tecleado) << qPrintable(nombre);
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// The value keeps its time of day: the time formats show it and the bag carries it.
TEST(VyrDate, ValorConSuHoraDelDia) {
  struct Caso {
    int formato;
    const char* patron;
    const char* texto;
  };
  // In these patterns nn stands for the minutes. An empty pattern gives the general date, with the
  // time in full because it is not midnight.
  const Caso casos[] = {
      {VyrDate::LongTime, "", "14:30:15"},
      {VyrDate::UserDefined, "dd/mm/yyyy hh:nn", "05/03/2024 14:30"},
      {VyrDate::UserDefined, "", "05/03/2024 14:30:15"},
      {VyrDate::ShortDate, "", "05/03/2024"},
  };
  const QDateTime valor(QDate(2024, 3, 5), QTime(14, 30, 15));
  for (const Caso& c : casos) {
    VyrDate d;
    // With the clock on, the long time would show the hour of the run instead of the stored
    // 14:30:15.
    d.FijarPropiedad(QStringLiteral("SystemTime"), false);
    d.SetDateUserDefinedFormat(QString::fromLatin1(c.patron));
    d.SetDateTimeFormat(c.formato);
    d.SetValue(valor);
    EXPECT_EQ(d.Text(), QString::fromUtf8(c.texto)) << c.formato << " " << c.patron;
    BolsaPropiedades bolsa;
    d.WriteProperties(bolsa);
    VyrDate leida;
    ASSERT_TRUE(leida.ReadProperties(bolsa));
    // The time comes back whole even where the text leaves it out: a short date saved as
    // 05/03/2024 still returns 14:30:15, so the reader takes it from the value and not from the
    // text.
    EXPECT_EQ(leida.ValueDateTime(), valor) << c.formato << " " << c.patron;
  }
}

// Dates run from the year 100 to 9999; a text that is no date is shown but refused.
TEST(VyrDate, RangoDeFechasYTextoQueNoEsFecha) {
  // Refusals are expected in this test, so their warnings are taken and dropped.
  FijarAvisoPropiedad([](const QString&, const QString&) {});
  VyrDate d;
  d.SetValue(QDate(2024, 3, 5));
  struct Caso {
    QDate fecha;
    bool guardada;
  };
  // Both ends of the range with a date just outside each, and 31/12/1899, the day after the zero
  // date, which is held like any other.
  const Caso casos[] = {{QDate(100, 1, 1), true}, {QDate(1899, 12, 31), true}, {QDate(99, 12, 31), false}, {QDate(10000, 1, 1), false}};
  for (const Caso& c : casos) {
    // Goes back to a known date each time, so a refusal is seen to keep 5 March and not the date
    // of the row before.
    d.SetValue(QDate(2024, 3, 5));
    d.SetValue(c.fecha);
    EXPECT_EQ(d.Value(), c.guardada ? c.fecha : QDate(2024, 3, 5)) << qPrintable(c.fecha.toString());
  }
  d.SetValue(QDate(2024, 3, 5));
  EXPECT_TRUE(d.FijarPropiedad(QStringLiteral("Date_Year"), 150));
  EXPECT_EQ(d.Value(), QDate(150, 3, 5));

  d.SetValue(QDate(2024, 3, 5));
  // The text is put on show and yet the call answers false, because no date could be read from it;
  // the value stays behind at 5 March.
  EXPECT_FALSE(d.FijarPropiedad(QStringLiteral("Text"), QStringLiteral("abc")));
  EXPECT_EQ(d.Text(), QStringLiteral("abc"));
  EXPECT_EQ(d.Value(), QDate(2024, 3, 5));
  EXPECT_TRUE(d.FijarPropiedad(QStringLiteral("Text"), QStringLiteral("06/03/2024")));
  EXPECT_EQ(d.Value(), QDate(2024, 3, 6));
  EXPECT_TRUE(d.HideSelection());
  FijarAvisoPropiedad({});
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// What the host hears of each key: once, and nothing in the long formats. Enter and Escape go on
// to the window (its default and cancel buttons).
TEST(VyrDate, TeclasQueOyeElAnfitrion) {
  // Records the keys that reach the window: Qt passes a key event on to the parent when the child
  // ignores it.
  struct Ventana : QWidget {
    QStringList oidas;
    void keyPressEvent(QKeyEvent* e) override { oidas << QString::number(e->key(), 16); }
  };
  struct Caso {
    int formato;
    Qt::Key tecla;
    QStringList eventos;
    bool llegaALaVentana;
  };
  // 13, 27 and 65 are the codes of Return, Escape and A, reported by KeyDown; the KeyPress that
  // follows carries 0. In the long formats neither signal comes, but Return still goes on to the
  // window.
  const Caso casos[] = {
      {VyrDate::ShortDate, Qt::Key_Return, {QStringLiteral("KeyDown 13"), QStringLiteral("KeyPress 0")}, true},
      {VyrDate::ShortDate, Qt::Key_Escape, {QStringLiteral("KeyDown 27"), QStringLiteral("KeyPress 0")}, true},
      {VyrDate::ShortDate, Qt::Key_A, {QStringLiteral("KeyDown 65"), QStringLiteral("KeyPress 0")}, false},
      {VyrDate::UserDefined, Qt::Key_Return, {QStringLiteral("KeyDown 13"), QStringLiteral("KeyPress 0")}, true},
      {VyrDate::LongDate, Qt::Key_Up, {}, false},
      {VyrDate::LongDate, Qt::Key_X, {}, false},
      {VyrDate::LongDate, Qt::Key_Return, {}, true},
      {VyrDate::LongTime, Qt::Key_Up, {}, false},
      {VyrDate::LongTime, Qt::Key_X, {}, false},
  };
  for (const Caso& c : casos) {
    Ventana host;
    auto* d = new VyrDate(&host);
    d->setGeometry(10, 10, 240, 24);
    // Stops the clock, so that the long time is not rewritten while the keys are being checked.
    d->FijarPropiedad(QStringLiteral("SystemTime"), false);
    d->SetDateUserDefinedFormat(QStringLiteral("dd/mm/yyyy"));
    d->SetDateTimeFormat(c.formato);
    d->SetValue(QDate(2024, 3, 5));
    QStringList eventos;
    QObject::connect(d, &ControlVyr::KeyDown, [&](int16_t& k, int16_t&) { eventos << QStringLiteral("KeyDown %1").arg(k); });
    QObject::connect(d, &ControlVyr::KeyPress, [&](int16_t& k) { eventos << QStringLiteral("KeyPress %1").arg(k); });
    int soltadas = 0;
    QObject::connect(d, &ControlVyr::KeyUp, [&](int16_t&, int16_t&) { ++soltadas; });
    host.show();
    d->Editor()->setFocus();
    QApplication::processEvents();
    QTest::keyClick(d->Editor(), c.tecla);
    EXPECT_EQ(eventos, c.eventos) << c.formato << " " << c.tecla;
    // The rule about the window concerns Return and Escape, so the flag is compared for these two
    // keys.
    if (c.tecla == Qt::Key_Return || c.tecla == Qt::Key_Escape) {
      EXPECT_EQ(!host.oidas.isEmpty(), c.llegaALaVentana) << c.formato << " " << c.tecla;
    }
    EXPECT_EQ(soltadas, 1) << c.formato << " " << c.tecla << ": KeyUp once in every format";
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// The lower spin button's own faces, by scheme and state: the left edge's middle pixel and the
// face's middle column at rows 3, 10 and 16; painted, the body shows the row-10 colour.
TEST(VyrDate, CarasPropiasDelBotonInferior) {
  struct Caso {
    int tema, estado;
    uint32_t borde, fila3, fila10, fila16;
  };
  const Caso casos[] = {
      {1, 0, 0x9495A2, 0xFFFFFF, 0xD9DAE4, 0xCBCCDA}, {1, 1, 0x5B6665, 0xFFFFFF, 0xE2E3F0, 0xCFD1E3},
      {1, 2, 0x5B6665, 0xBFC2DB, 0xFFFFFF, 0xFFFFFF}, {2, 0, 0x8E997D, 0xB6C4A1, 0xA0B086, 0x96A871},
      {2, 1, 0x9DAB77, 0xC9D5AA, 0xC6D39B, 0xC6D39B}, {2, 2, 0x768361, 0x98AA80, 0x98AB77, 0x95AA72},
      {0, 0, 0xB8CBF6, 0xC9D8FC, 0xC0D2FB, 0xC0D2FB}, {0, 1, 0x98AEE2, 0xDDF0FE, 0xD4EBFC, 0xCCE9FD},
      {0, 2, 0x838EDA, 0x8CA9F0, 0x96AAF1, 0xA2B2EE},
  };
  // Indexed by estado and tema, so the order is fixed: state 2 in theme 1 asks for
  // fecha_down_Press_Silver.
  const char* const esquemas[3] = {"Blue", "Silver", "Olive"};
  const char* const estados[3] = {"Normal", "Hot", "Press"};
  // Drops the alpha byte, so an opaque 0xFF9495A2 compares equal to 0x9495A2. Red is the high byte
  // here, unlike in the property colours.
  auto rgb = [](const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; };
  VyrDate d;
  for (const Caso& c : casos) {
    const QString nombre = QStringLiteral("fecha_down_%1_%2").arg(QLatin1String(estados[c.estado]), QLatin1String(esquemas[c.tema]));
    SCOPED_TRACE(nombre.toStdString());
    const QImage cara = ImagenGiro(nombre);
    // The sampled columns and rows mean something only at this size.
    ASSERT_EQ(cara.size(), QSize(17, 20));
    EXPECT_EQ(rgb(cara, 1, 10), c.borde);
    EXPECT_EQ(rgb(cara, 8, 3), c.fila3);
    EXPECT_EQ(rgb(cara, 8, 10), c.fila10);
    EXPECT_EQ(rgb(cara, 8, 16), c.fila16);
    EXPECT_EQ(rgb(cara, 0, 10), 0xFFFFFFu) << "the white outer ring";
    // The box is never shown; it only supplies the look, which carries the theme set here to the
    // painting function through AspectoDeGiro.
    d.FijarPropiedad(QStringLiteral("XPTheme"), c.tema);
    // 14 x 15: the body copies the face one to one, (x, y) from (x + 2, y + 3).
    QImage boton(14, 15, QImage::Format_RGB32);
    QPainter p(&boton);
    PintarBotonGiro(p, 14, 15, false, c.estado, d.AspectoDeGiro());
    p.end();
    // The body's (2, 7) comes from (4, 10) of the face, in the same row as the pixel sampled at
    // (8, 10).
    EXPECT_EQ(rgb(boton, 2, 7), c.fila10);
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {

// A stored "Value" is converted to a date: a date, a date and time, a number of days since the zero
// date or a text that reads as a date. Anything else ends the read there, so a later key
// (DateUserDefinedFormat) keeps its initial value.
TEST(VyrDate, ElValorLeidoEsUnaFecha) {
  QPixmap dibujo(4, 4);
  dibujo.fill(Qt::red);
  struct Caso {
    const char* que;
    QVariant valor;
    QDate fecha;  // invalid: the read fails
  };
  // Numbers count days from 30/12/1899, and the whole part alone moves the date: 2.75 is two days
  // on, 1 January 1900, and -1.5 is one day back, 29 December 1899. Three million days is more
  // than 8200 years, so it runs past 9999.
  const Caso casos[] = {
      {"a date", QDate(2024, 3, 5), QDate(2024, 3, 5)},
      {"a date and time", QDateTime(QDate(2001, 7, 9), QTime(10, 30)), QDate(2001, 7, 9)},
      {"a whole number of days", 45000, QDate(2023, 3, 15)},
      {"days and a fraction", 2.75, QDate(1900, 1, 1)},
      {"days before the zero date", -1.5, QDate(1899, 12, 29)},
      {"an ISO text", QStringLiteral("2020-02-29"), QDate(2020, 2, 29)},
      {"a text that is no date", QStringLiteral("abc"), QDate()},
      {"an empty text", QString(), QDate()},
      {"a picture", dibujo, QDate()},
      {"days past 9999", 3000000.0, QDate()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    VyrDate d;
    const QString formatoInicial = d.DateUserDefinedFormat();
    // The second key is the witness: it is read after Value, so its being taken or not tells
    // whether the read went on.
    const bool leida = d.ReadProperties(BolsaPropiedades{{QStringLiteral("Value"), c.valor},
                                                         {QStringLiteral("DateUserDefinedFormat"), QStringLiteral("yyyy")}});
    EXPECT_EQ(leida, c.fecha.isValid());
    if (c.fecha.isValid()) {
      EXPECT_EQ(d.Value(), c.fecha);
      EXPECT_EQ(d.DateUserDefinedFormat(), QStringLiteral("yyyy"));
    } else {
      EXPECT_EQ(d.DateUserDefinedFormat(), formatoInicial) << "read after the unreadable Value";
    }
  }
}

}  // namespace cimbra
