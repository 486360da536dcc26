/*
 * Drives a VyrHScroll bar through its setters, the mouse and the keyboard, and checks both the
 * value it ends on and the order of the signals it raises. The fixture Barra writes the signals
 * into one string list, which a test can clear before acting and then compare. Its BeforeChange
 * handler also answers for the host, so a test can refuse a change. At the width of 242 pixels,
 * two arrows of 21 leave a track of 200.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "controls/hscroll/VyrHScroll.h"

namespace cimbra {
namespace {

// A bar as the footing data dialog sets it: custom look, Min 1, Value 1, then Max and Value.
struct Barra {
  QWidget host;
  VyrHScroll* bar;
  QStringList eventos;
  int16_t respuesta = 0;  // what the host answers in BeforeChange

  explicit Barra(int ancho = 242) {
    bar = new VyrHScroll(&host);
    bar->setGeometry(0, 0, ancho, 21);
    // The properties are loaded before the handlers are connected, so nothing that loading raises
    // can reach eventos.
    bar->ReadProperties(BolsaPropiedades{{QStringLiteral("appearance"), 1}, {QStringLiteral("min"), 1},
                                         {QStringLiteral("value"), 1}});
    QObject::connect(bar, &VyrHScroll::BeforeChange, [this](int16_t& cancel) {
      eventos << QStringLiteral("BeforeChange");
      cancel = respuesta;
    });
    // The value is read while the signal is being handled, so "Change 5" also proves that the new
    // value is in place when Change is raised.
    QObject::connect(bar, &VyrHScroll::Change, [this] { eventos << QStringLiteral("Change %1").arg(bar->Value()); });
    QObject::connect(bar, &VyrHScroll::Scroll, [this] { eventos << QStringLiteral("Scroll"); });
    QObject::connect(bar, &VyrHScroll::ScrollDown, [this] { eventos << QStringLiteral("ScrollDown"); });
    QObject::connect(bar, &VyrHScroll::ScrollUp, [this] { eventos << QStringLiteral("ScrollUp"); });
    QObject::connect(bar, &ControlVyr::KeyDown, [this](int16_t& k, int16_t&) {
      eventos << QStringLiteral("KeyDown %1 at %2").arg(k).arg(bar->Value());
    });
    host.resize(300, 60);
    host.show();
  }
};

TEST(VyrHScroll, ModeloDeValorYLimites) {
  Barra b;
  b.bar->SetMax(12);
  b.bar->SetValue(5);
  EXPECT_EQ(b.eventos, (QStringList{QStringLiteral("BeforeChange"), QStringLiteral("Change 5")}));
  b.eventos.clear();
  b.bar->SetValue(5);
  EXPECT_TRUE(b.eventos.isEmpty()) << "the stored value raises nothing";
  b.bar->SetValue(500);
  EXPECT_EQ(b.bar->Value(), 12) << "taken as Max";
  b.bar->SetValue(-3);
  EXPECT_EQ(b.bar->Value(), 1) << "taken as Min";

  // The host cancels: nothing changes, and the next BeforeChange starts from 0 again.
  b.respuesta = 1;
  b.eventos.clear();
  b.bar->SetValue(7);
  EXPECT_EQ(b.bar->Value(), 1);
  EXPECT_EQ(b.eventos, QStringList{QStringLiteral("BeforeChange")});
  b.respuesta = 0;
  b.bar->SetValue(7);
  EXPECT_EQ(b.bar->Value(), 7);

  // Lowering Max under Value moves it with its events; a cancel leaves it until it is read.
  b.eventos.clear();
  b.bar->SetMax(3);
  EXPECT_EQ(b.eventos, (QStringList{QStringLiteral("BeforeChange"), QStringLiteral("Change 3")}));
  b.bar->SetMax(10);
  b.bar->SetValue(7);
  b.respuesta = 1;
  b.bar->SetMax(3);
  b.respuesta = 0;
  // Propiedad gives the stored 7, above the new Max of 3. Check it before calling Value(), so that
  // the stored number is seen before a read can settle it.
  EXPECT_EQ(b.bar->Propiedad(QStringLiteral("Value")).toInt(), 7);
  b.eventos.clear();
  EXPECT_EQ(b.bar->Value(), 3);
  EXPECT_TRUE(b.eventos.isEmpty());

  // Raising Min over Value moves it silently, and Max with it.
  b.bar->SetMax(10);
  b.bar->SetValue(5);
  b.eventos.clear();
  // Min 50 passes both Value 5 and Max 10, so all three end at 50.
  b.bar->SetMin(50);
  EXPECT_EQ(b.bar->Max(), 50);
  EXPECT_EQ(b.bar->Value(), 50);
  EXPECT_TRUE(b.eventos.isEmpty());
}

TEST(VyrHScroll, CambiosInvalidosYAnchoDeLaBarra) {
  std::vector<QString> titulos;
  // The notice handler is set outside the bar and captures titulos by reference, so an empty one
  // replaces it further down, before titulos goes out of scope.
  FijarAvisoPropiedad([&](const QString& t, const QString& x) {
    titulos.push_back(t);
    EXPECT_EQ(x, QStringLiteral("The property  value is not valid    "));
  });
  VyrHScroll s;
  s.resize(242, 21);
  s.show();
  EXPECT_EQ(s.RectBarra(), QRect(21, 0, 21, 21)) << "a new bar: a fixed thumb at the left end";
  s.SetLargeChange(0);
  s.SetSmallChange(-1);
  EXPECT_EQ(titulos, (std::vector<QString>{QStringLiteral("VyrVScroll Error"), QStringLiteral("VyrVScroll Error")}));
  EXPECT_EQ(s.LargeChange(), 1);
  FijarAvisoPropiedad({});

  s.SetMin(1);
  s.SetMax(10);
  EXPECT_EQ(s.RectBarra().width(), 20) << "200 x 1 / (1 + 9)";
  s.SetMax(1000);
  // The same formula gives 200 x 1 / (1 + 999) = 0.2 pixels, so the minimum of 10 decides.
  EXPECT_EQ(s.RectBarra().width(), 10) << "never under 10 pixels";
  s.SetMax(1);
  EXPECT_EQ(s.RectBarra().left(), 21) << "Max equal to Min";
  s.SetEnabled(false);
  EXPECT_FALSE(s.BarraVisible());
}

TEST(VyrHScroll, FlechasPistaYTeclas) {
  Barra b;
  b.bar->SetMax(10);
  const QPoint derecha = b.bar->RectDerecha().center(), izquierda = b.bar->RectIzquierda().center();
  QTest::mouseClick(b.bar, Qt::LeftButton, {}, izquierda);
  EXPECT_EQ(b.bar->Value(), 1);
  EXPECT_TRUE(b.eventos.isEmpty()) << "the left arrow at Min only looks pressed";
  QTest::mouseClick(b.bar, Qt::LeftButton, {}, derecha);
  EXPECT_EQ(b.eventos, (QStringList{QStringLiteral("BeforeChange"), QStringLiteral("Change 2")}));

  // The track pages by LargeChange toward the pointer; one BeforeChange for the whole press.
  b.bar->SetLargeChange(3);
  b.eventos.clear();
  QTest::mouseClick(b.bar, Qt::LeftButton, {}, QPoint(b.bar->RectPista().right() - 2, 10));
  // The value was 2 and LargeChange is 3, so a single page lands on 5.
  EXPECT_EQ(b.bar->Value(), 5);
  EXPECT_EQ(b.eventos, (QStringList{QStringLiteral("BeforeChange"), QStringLiteral("Change 5")}));

  b.bar->setFocus();
  b.eventos.clear();
  QTest::keyClick(b.bar, Qt::Key_Right);
  QTest::keyClick(b.bar, Qt::Key_End);
  QTest::keyClick(b.bar, Qt::Key_PageUp);
  QTest::keyClick(b.bar, Qt::Key_Home);
  QTest::keyClick(b.bar, Qt::Key_Left);
  // From 5, Right adds 1, End goes to Max 10, PageUp takes off LargeChange 3 and Home returns to
  // Min 1. KeyDown comes after the move, so it shows the new value. Left at Min changes nothing
  // and leaves only its KeyDown. The key numbers are Windows virtual key codes.
  EXPECT_EQ(b.eventos, (QStringList{QStringLiteral("BeforeChange"), QStringLiteral("Change 6"),
                                    QStringLiteral("KeyDown 39 at 6"), QStringLiteral("BeforeChange"),
                                    QStringLiteral("Change 10"), QStringLiteral("KeyDown 35 at 10"),
                                    QStringLiteral("BeforeChange"), QStringLiteral("Change 7"),
                                    QStringLiteral("KeyDown 33 at 7"), QStringLiteral("BeforeChange"),
                                    QStringLiteral("Change 1"), QStringLiteral("KeyDown 36 at 1"),
                                    QStringLiteral("KeyDown 37 at 1")}));
}

TEST(VyrHScroll, ArrastreDeLaBarra) {
  Barra b;
  b.bar->SetMax(100);
  const QPoint agarre = b.bar->RectBarra().center();
  QTest::mousePress(b.bar, Qt::LeftButton, {}, agarre);
  QTest::mouseMove(b.bar, QPoint(agarre.x() + 40, 10));
  // The second move to the same point leaves the value as it was, which is the condition for the
  // Scroll checked below.
  QTest::mouseMove(b.bar, QPoint(agarre.x() + 40, 10));
  const int intermedio = b.bar->Value();
  EXPECT_GT(intermedio, 1);
  QTest::mouseMove(b.bar, QPoint(b.bar->width() + 50, 10));
  QTest::mouseRelease(b.bar, Qt::LeftButton, {}, QPoint(b.bar->width() + 50, 10));
  EXPECT_EQ(b.bar->Value(), 100) << "past the right end: Max";
  EXPECT_EQ(b.eventos.first(), QStringLiteral("BeforeChange"));
  EXPECT_EQ(b.eventos.at(1), QStringLiteral("ScrollDown"));
  EXPECT_TRUE(b.eventos.contains(QStringLiteral("Scroll"))) << "the value rested for two moves";
  EXPECT_EQ(b.eventos.last(), QStringLiteral("ScrollUp"));
  // Change 100 sits directly before ScrollUp, so letting go of the thumb adds no further change.
  EXPECT_EQ(b.eventos.at(b.eventos.size() - 2), QStringLiteral("Change 100"));
  // QRect::right() is the last pixel inside the rectangle, so adding 1 gives 221, the first pixel
  // of the right arrow: the thumb touches it.
  EXPECT_EQ(b.bar->RectBarra().right() + 1, b.bar->width() - 21);
}

}  // namespace
}  // namespace cimbra
