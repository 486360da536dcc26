/*
 * Drives VyrOption, an option button that paints itself into an image, by property puts, synthetic
 * Qt events and its property dialog, then checks values, signals, focus policies and pixels. Most
 * looks tests build an Opcion, which shows a button of fixed size, and read colours relative to
 * its mark. Eventos records the signals in order and is connected after the setup, so that the
 * setup's own signals stay out of the list. Avisos catches the messages through hooks shared by
 * the whole program, so one instance at a time may hold them. The animation tests advance a fake
 * clock instead of waiting.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "controls/base/BolsaPropiedades.h"
#include "controls/base/PaginaPropiedades.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "../comun/DialogoConAceptar.h"
#include "../comun/RelojFalso.h"
#include "support/Soporte.h"

// googletest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// global namespace, where QString and QColor live. The ARGB form of the colour also tells apart
// two colours that differ in alpha alone.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name(QColor::HexArgb).toStdString(); }

namespace cimbra {
namespace {

// Colours given as numbers keep red in the low byte: 0x000000FF is red and 0x00FF0000 is blue.
// Expected values written as hex go through here before they are compared with a pixel.
QColor Rgb(uint32_t c) { return ColorQt(c); }
// Reads the image the control painted, not the screen, so neither the window system nor a widget
// on top of it can change the result.
QColor Px(const VyrOption& o, int x, int y) { return o.Superficie().pixelColor(x, y); }

// Collects the refusals of properties as "title|text" and the messages of the property dialog as
// bare text, both in one list in order of arrival. Both hooks capture this object, so it must stay
// where it was built for as long as they are set.
struct Avisos {
  QStringList textos;
  Avisos() {
    FijarAvisoPropiedad([this](const QString& t, const QString& x) { textos << t + QLatin1Char('|') + x; });
    DialogoPropiedades::FijarAviso([this](const QString& x) { textos << x; });
  }
  // The hooks point at this object, so they are emptied before the list goes away. That also drops
  // hooks set by anyone else in the meantime.
  ~Avisos() {
    FijarAvisoPropiedad({});
    DialogoPropiedades::FijarAviso({});
  }
};

// Writes each signal down as a short text, so a whole sequence can be compared with one list. The
// connections last as long as the button, and the lambdas write into this object: send the button
// nothing more once the recorder is gone.
struct Eventos {
  QStringList lista;
  explicit Eventos(VyrOption* o) {
    QObject::connect(o, &ControlVyr::Click, [this] { lista << QStringLiteral("Click"); });
    QObject::connect(o, &ControlVyr::DblClick, [this] { lista << QStringLiteral("DblClick"); });
    QObject::connect(o, &ControlVyr::MouseDown, [this](int16_t b, int16_t, float, float) { lista << QStringLiteral("MouseDown %1").arg(b); });
    QObject::connect(o, &ControlVyr::MouseUp, [this](int16_t b, int16_t, float, float) { lista << QStringLiteral("MouseUp %1").arg(b); });
    // The position is kept for moves alone, because the hover case has to tell which of its moves
    // was reported.
    QObject::connect(o, &ControlVyr::MouseMove,
                     [this](int16_t, int16_t, float x, float y) { lista << QStringLiteral("MouseMove %1,%2").arg(x).arg(y); });
    QObject::connect(o, &ControlVyr::MouseEnter, [this](int16_t, int16_t, float, float) { lista << QStringLiteral("MouseEnter"); });
    QObject::connect(o, &ControlVyr::MouseExit, [this](int16_t, int16_t, float, float) { lista << QStringLiteral("MouseExit"); });
    // The key signals pass the code by reference, so a listener could change it; the recorder only
    // reads it and leaves the control's handling as it is.
    QObject::connect(o, &ControlVyr::KeyDown, [this](int16_t& k, int16_t&) { lista << QStringLiteral("KeyDown %1").arg(k); });
    QObject::connect(o, &ControlVyr::KeyPress, [this](int16_t& k) { lista << QStringLiteral("KeyPress %1").arg(k); });
    QObject::connect(o, &ControlVyr::KeyUp, [this](int16_t& k, int16_t&) { lista << QStringLiteral("KeyUp %1").arg(k); });
  }
};

// The group is the set of options with the same parent widget: three in the frame, two directly on
// the form. Choosing the third in the frame clears the first there and leaves the form's pair
// alone, and the later click on the form's first option does the reverse.
TEST(VyrOption, ElegirUnaLimpiaLasDemasDelMismoContenedor) {
  QWidget forma;
  auto* marco = new QWidget(&forma);
  VyrOption* enMarco[3];
  for (auto*& o : enMarco) {
    o = new VyrOption(marco);
    o->resize(100, 20);
  }
  auto* a = new VyrOption(&forma);
  auto* b = new VyrOption(&forma);
  b->SetValue(true);
  enMarco[0]->SetValue(true);
  enMarco[2]->SetValue(true);
  EXPECT_FALSE(enMarco[0]->Value());
  EXPECT_TRUE(enMarco[2]->Value());
  EXPECT_TRUE(b->Value()) << "the form's pair keeps its choice";
  EXPECT_FALSE(a->Value());
  // StrongFocus takes the focus by Tab and by click, ClickFocus by click alone. So Tab stops at
  // the chosen option of the group and passes over the one it replaced.
  EXPECT_EQ(enMarco[2]->focusPolicy(), Qt::StrongFocus) << "the frame's tab stop moves to the chosen option";
  EXPECT_EQ(enMarco[0]->focusPolicy(), Qt::ClickFocus);
  forma.show();
  QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_TRUE(a->Value());
  EXPECT_FALSE(b->Value());
  EXPECT_TRUE(enMarco[2]->Value());
}

// Two ways to start a button are compared: InitProperties, which takes the caption from the object
// name, and ReadProperties from an empty bag, which leaves the caption empty and the state
// pictures unset.
TEST(VyrOption, Persistencia) {
  VyrOption nuevo;
  nuevo.setObjectName(QStringLiteral("Option4"));
  nuevo.InitProperties();
  EXPECT_EQ(nuevo.Caption(), QStringLiteral("Option4"));
  BolsaPropiedades bolsa;
  nuevo.WriteProperties(bolsa);
  // The state pictures of a new button are empty pictures, not none, so they are saved too.
  EXPECT_EQ(bolsa.Claves(), (QStringList{"PictureOptioned", "PictureUnOptioned", "Caption"}))
      << "a new button saves only what differs";
  VyrOption vacio;
  EXPECT_TRUE(vacio.ReadProperties(BolsaPropiedades{}));
  EXPECT_EQ(vacio.Caption(), QString());
  for (const char* n : {"PictureOptioned", "PictureUnOptioned"}) {
    EXPECT_TRUE(nuevo.Propiedad(QString::fromLatin1(n)).isValid()) << n;
    EXPECT_FALSE(vacio.Propiedad(QString::fromLatin1(n)).isValid()) << n << ": none from an empty bag";
  }
  // With red in the low byte, 0x00D8E9EC is the colour (236, 233, 216).
  EXPECT_EQ(vacio.Propiedad(QStringLiteral("OptionOfficeBackColor")).toUInt(), 0x00D8E9ECu);
  EXPECT_TRUE(vacio.Propiedad(QStringLiteral("DrawFocus")).toBool());
  // Round trip and lower-case keys; a bad key does not stop the rest.
  VyrOption leido;
  // The text "nueve" is no number, so the call returns false and Appearance stays 0. The entries
  // after it are read all the same, and the frame count 0 ends up as 1, the smallest count
  // allowed.
  EXPECT_FALSE(leido.ReadProperties(BolsaPropiedades{{QStringLiteral("appearance"), QStringLiteral("nueve")},
                                                     {QStringLiteral("value"), true},
                                                     {QStringLiteral("pictureframes"), 0},
                                                     {QStringLiteral("optioniemarkcolor"), 0x00112233u},
                                                     {QStringLiteral("caption"), QStringLiteral("Sí")}}));
  EXPECT_EQ(leido.Appearance(), 0);
  EXPECT_TRUE(leido.Value());
  EXPECT_EQ(leido.Propiedad(QStringLiteral("PictureFrames")).toInt(), 1);
  BolsaPropiedades otra;
  leido.WriteProperties(otra);
  VyrOption vuelta;
  EXPECT_TRUE(vuelta.ReadProperties(otra));
  // Walks the control's own list of names, so a property added later is compared without a change
  // here, the IE mark colour among them. Font is exempt from the comparison.
  for (const QString& k : vuelta.NombresPropiedades())
    EXPECT_TRUE(BolsaPropiedades::Iguales(vuelta.Propiedad(k), leido.Propiedad(k)) || k == QLatin1String("Font"))
        << k.toStdString();
}

// Three ways of treating a bad value: PictureFrames is raised to 1 without a word, the delay
// setter refuses with the control's own message, and a number that does not fit the type is
// refused with the library's message.
TEST(VyrOption, ReglasDeLosSetters) {
  Avisos avisos;
  VyrOption o;
  o.resize(120, 21);
  for (int v : {0, -3}) {
    o.FijarPropiedad(QStringLiteral("PictureFrames"), v);
    EXPECT_EQ(o.Propiedad(QStringLiteral("PictureFrames")).toInt(), 1);
  }
  // 1 and 32000 are the two ends of the accepted range. The three values tried next lie outside
  // it, so the delay keeps 32000, the last one accepted.
  for (int v : {1, 32000}) EXPECT_TRUE(o.SetPictureAnimDelay(v));
  for (int v : {0, -5, 32001}) EXPECT_FALSE(o.SetPictureAnimDelay(v));
  EXPECT_EQ(o.Propiedad(QStringLiteral("PictureAnimDelay")).toInt(), 32000);
  // Exactly the three refused delays: the corrected frame counts before them sent no message.
  ASSERT_EQ(avisos.textos.size(), 3);
  EXPECT_EQ(avisos.textos[0], QStringLiteral("Tarvo OptionButton Error|The property  value is not valid    "));
  EXPECT_FALSE(o.FijarPropiedad(QStringLiteral("Alignment"), 40000)) << "does not fit in 16 bits";
  EXPECT_EQ(avisos.textos.size(), 4) << "refused with the library's message";
  // A colour of another look is stored without a repaint; switching the look shows it.
  o.FijarPropiedad(QStringLiteral("Appearance"), 2);
  // This copy shares its pixel buffer with the surface, and the later checks compare buffer
  // addresses, not colours. While nothing is painted the address stays the same; a repaint has to
  // detach from the copy and so gets another. The copy must live until the last check, or the old
  // address could be used again.
  const QImage antes = o.Superficie();
  o.FijarPropiedad(QStringLiteral("OptionIEOverColor"), 0x00FF0000u);
  EXPECT_EQ(antes.constBits(), o.Superficie().constBits());
  o.FijarPropiedad(QStringLiteral("Appearance"), 3);
  EXPECT_NE(antes.constBits(), o.Superficie().constBits());
}

// Setting Value from code raises Click for each True, even when the option is already chosen.
// After the user has chosen it, the next put raises none, so a handler that writes the value back
// does not get a second Click. The table checks what uses up that one silence and what cancels it.
TEST(VyrOption, ClickDeLosPutsDeValue) {
  QWidget forma;
  auto* o = new VyrOption(&forma);
  o->resize(100, 20);
  forma.show();
  Eventos ev(o);
  o->SetValue(true);
  o->SetValue(true);
  o->SetValue(false);
  EXPECT_EQ(ev.lista, (QStringList{"Click", "Click"})) << "every put of True raises Click, False none";
  // The user's own selection silences the one put of Value that follows it.
  struct Caso {
    const char* nombre;
    bool bloqueada;
    std::function<void(VyrOption*)> usuario;
    std::function<void(VyrOption*)> puts;
    // Counts only the Clicks raised by the puts, since the recorder is connected after the user's
    // action. With dosVeces following a click, the first put is silent and the second raises,
    // which gives 1.
    int clicksDeLosPuts;
  };
  auto raton = [](VyrOption* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 10)); };
  auto espacio = [](VyrOption* b) {
    QTest::keyPress(b, Qt::Key_Space);
    QTest::keyRelease(b, Qt::Key_Space);
  };
  auto dosVeces = [](VyrOption* b) {
    b->SetValue(true);
    b->SetValue(true);
  };
  const Caso casos[] = {
      {"after a left click the first put is silent, the second raises", false, raton, dosVeces, 1},
      {"after a space the same", false, espacio, dosVeces, 1},
      {"a put of False uses up the silence", false, raton,
       [](VyrOption* b) {
         // This put would raise nothing anyway, yet it spends the silence, so the True after it
         // raises its Click.
         b->SetValue(false);
         b->SetValue(true);
       },
       1},
      {"a click on the selected button silences too", false,
       [raton](VyrOption* b) {
         // The button is already chosen when the click comes: the click changes no value but must
         // still silence the next put.
         b->SetValue(true);
         raton(b);
       },
       dosVeces, 1},
      {"a locked button's click selects nothing and silences nothing", true, raton, dosVeces, 2},
      {"a button cleared by another's selection is no longer silenced", false,
       [raton](VyrOption* b) {
         // The new option has the same parent and so joins the group. Choosing it clears the first
         // one and the silence with it, so a single put of True raises a Click.
         auto* otra = new VyrOption(b->parentWidget());
         otra->setGeometry(0, 30, 100, 20);
         otra->show();
         raton(b);
         raton(otra);
       },
       [](VyrOption* b) { b->SetValue(true); }, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QWidget f;
    auto* b = new VyrOption(&f);
    b->resize(100, 20);
    // Locked is set before the user acts, so the click does not select. It does not stop the puts,
    // and both of them raise Click.
    b->FijarPropiedad(QStringLiteral("Locked"), c.bloqueada);
    f.show();
    c.usuario(b);
    Eventos e(b);
    c.puts(b);
    EXPECT_EQ(e.lista.count(QStringLiteral("Click")), c.clicksDeLosPuts);
  }
}

// Goes from a system pointer to a picture of the control's own and back to none. The icon is given
// first and shows once MousePointer asks for it with kPunteroPropio.
TEST(VyrOption, PunteroDeMousePointerYMouseIcon) {
  QWidget forma;
  VyrOption o(&forma);
  EXPECT_TRUE(o.FijarPropiedad(QStringLiteral("MousePointer"), 11));
  EXPECT_EQ(o.cursor().shape(), Qt::WaitCursor);
  QPixmap icono(16, 16);
  icono.fill(Qt::blue);
  EXPECT_TRUE(o.FijarPropiedad(QStringLiteral("MouseIcon"), icono));
  EXPECT_TRUE(o.FijarPropiedad(QStringLiteral("MousePointer"), kPunteroPropio));
  EXPECT_EQ(o.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(o.cursor().pixmap().toImage().pixel(3, 3), qRgb(0, 0, 255));
  BolsaPropiedades bolsa;
  o.WriteProperties(bolsa);
  // The loaded button gets both properties from the bag in one call, so the bitmap pointer must
  // come out of loading alone, with no later put to trigger it.
  VyrOption leida;
  ASSERT_TRUE(leida.ReadProperties(bolsa));
  EXPECT_EQ(leida.cursor().shape(), Qt::BitmapCursor) << "a stored icon shows after loading";
  EXPECT_TRUE(o.FijarPropiedad(QStringLiteral("MousePointer"), 0));
  // The attribute is checked, not the shape: without a cursor of its own the widget reports its
  // parent's, which would look the same as an explicit arrow.
  EXPECT_FALSE(o.testAttribute(Qt::WA_SetCursor)) << "the default leaves the pointer to the container";
}

// Each case compares the full list of signals, so an extra or misplaced one fails as much as a
// missing one. Click comes after MouseUp for the mouse; space raises it once on the way down,
// before KeyDown, and once more before KeyUp.
TEST(VyrOption, SecuenciasDeEventos) {
  struct Caso {
    const char* nombre;
    bool elegida;
    bool bloqueada;
    std::function<void(VyrOption*)> accion;
    QStringList esperados;
    // Value after the action, kept apart from the signals because the two can part: space on the
    // chosen option raises Click while Value stays as it was.
    bool elegidaDespues;
  };
  // Captures the button by value, since the inner function runs later, when the argument of the
  // outer one no longer exists.
  auto click = [](Qt::MouseButton b) { return [b](VyrOption* o) { QTest::mouseClick(o, b, {}, QPoint(5, 10)); }; };
  auto espacio = [](VyrOption* o) {
    QTest::keyPress(o, Qt::Key_Space);
    QTest::keyRelease(o, Qt::Key_Space);
  };
  const std::vector<Caso> casos{
      {"left click on an unselected button", false, false, click(Qt::LeftButton), {"MouseDown 1", "MouseUp 1", "Click"}, true},
      {"left click on the selected button", true, false, click(Qt::LeftButton), {"MouseDown 1"}, true},
      {"right click selects nothing", false, false, click(Qt::RightButton), {"MouseDown 2"}, false},
      {"locked: the mouse does not select", false, true, click(Qt::LeftButton), {"MouseDown 1"}, false},
      {"space on an unselected button: a Click as it goes down and another as it comes up", false, false, espacio,
       {"Click", "KeyDown 32", "KeyPress 32", "Click", "KeyUp 32"}, true},
      {"space on the selected button", true, false, espacio, {"KeyDown 32", "KeyPress 32", "Click", "KeyUp 32"}, true},
      {"locked: space selects nothing", false, true, espacio, {"KeyDown 32", "KeyPress 32", "KeyUp 32"}, false},
      {"double click on an unselected button", false, false,
       [](VyrOption* o) {
         // A double click as Qt delivers it: the second press arrives as MouseButtonDblClick in
         // place of an ordinary press. The first click has already chosen the option, and the last
         // release adds neither MouseUp nor Click.
         QTest::mousePress(o, Qt::LeftButton, {}, QPoint(5, 10));
         QTest::mouseRelease(o, Qt::LeftButton, {}, QPoint(5, 10));
         QMouseEvent d(QEvent::MouseButtonDblClick, QPointF(5, 10), o->mapToGlobal(QPointF(5, 10)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(o, &d);
         QTest::mouseRelease(o, Qt::LeftButton, {}, QPoint(5, 10));
       },
       {"MouseDown 1", "MouseUp 1", "Click", "DblClick"}, true},
      {"hover with the pointer's own moves: the move that enters raises MouseEnter alone", false, false,
       [](VyrOption* o) {
         // The moves are aimed at the form in the form's coordinates, so entering and leaving are
         // for Qt to work out. The option is 120 x 21: (10, 10) enters it, (20, 10) stays inside
         // and (150, 50) lies outside.
         QWidget* forma = o->window();
         for (const QPoint p : {QPoint(10, 10), QPoint(20, 10)}) QTest::mouseMove(forma, o->mapTo(forma, p));
         QTest::mouseMove(forma, QPoint(150, 50));
       },
       {"MouseEnter", "MouseMove 20,10", "MouseExit"}, false},
      {"a move with a button held raises nothing", false, false,
       [](VyrOption* o) {
         // The event's own button is none, as for any move, while the held buttons include the
         // left one. That second value is what keeps the signal back.
         QMouseEvent m(QEvent::MouseMove, QPointF(4, 4), o->mapToGlobal(QPointF(4, 4)), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
         QApplication::sendEvent(o, &m);
       },
       {}, false},
  };
  for (const Caso& c : casos) {
    QWidget forma;
    auto* o = new VyrOption(&forma);
    o->SetCaption(QStringLiteral("Opción"));
    o->resize(120, 21);
    forma.show();
    o->setFocus();
    // The value is set before the recorder exists, because this put raises a Click that would head
    // the list.
    if (c.elegida) o->SetValue(true);
    o->FijarPropiedad(QStringLiteral("Locked"), c.bloqueada);
    Eventos ev(o);
    c.accion(o);
    EXPECT_EQ(ev.lista, c.esperados) << c.nombre;
    EXPECT_EQ(o->Value(), c.elegidaDespues) << c.nombre;
  }
}

// ---- looks: expected pixels from the mark maps ----

struct Opcion {
  // Owns the button as its parent, so the raw pointer below needs no delete and is valid as long
  // as this object lives.
  QWidget forma;
  VyrOption* o;
  // InitProperties comes first because it writes a caption of its own, which the next line
  // replaces. The expected positions in the tests below are worked out from the 120 x 21 size set
  // here.
  explicit Opcion(int apariencia, bool valor = true) {
    o = new VyrOption(&forma);
    o->InitProperties();
    o->SetCaption(QStringLiteral("Zapata"));
    o->resize(120, 21);
    o->FijarPropiedad(QStringLiteral("Appearance"), apariencia);
    if (valor) o->SetValue(true);
    forma.resize(200, 60);
    forma.show();
  }
  // The pointer comes in: its enter and its first move.
  void Encima() {
    QEnterEvent entra(QPointF(3, 3), o->mapToGlobal(QPointF(3, 3)), o->mapToGlobal(QPointF(3, 3)));
    QApplication::sendEvent(o, &entra);
    QMouseEvent m(QEvent::MouseMove, QPointF(3, 3), o->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(o, &m);
  }
  // Presses and does not release, so the pressed look stays on the surface to be read.
  void Pulsar() { QTest::mousePress(o, Qt::LeftButton, {}, QPoint(60, 10)); }
  void Deshabilitar() { o->FijarPropiedad(QStringLiteral("Enabled"), false); }
  // Counts from the mark's corner, not the button's. The same offset therefore names the same part
  // of the mark when the pressed look shifts it or when it sits on the right side.
  QColor operator()(int dx, int dy) const { return Px(*o, o->MarkRect().x() + dx, o->MarkRect().y() + dy); }
};

// Samples one pixel of each part of the mark: outer shadow, inner dark line, highlight and the dot
// at (5, 5), which is black while enabled. The system colours are fetched at run time, so the test
// does not depend on a colour scheme.
TEST(VyrOption, MarcaClasica3D) {
  const uint32_t S = ColorSistema(ColorSombraBoton), D = ColorSistema(ColorSombraOscura3D), H = ColorSistema(ColorLuzBoton),
                 F = ColorSistema(ColorCaraBoton);
  struct Caso {
    const char* estado;
    int x0;
    std::vector<std::pair<QPoint, uint32_t>> pixeles;
  };
  const Caso casos[] = {
      {"idle", 0, {{{4, 0}, S}, {{4, 1}, D}, {{4, 2}, H}, {{11, 5}, H}, {{5, 5}, 0}, {{2, 3}, D}, {{10, 9}, H}}},
      {"pressed: moves one pixel, face fill", 1, {{{4, 0}, S}, {{3, 3}, F}, {{5, 5}, 0}}},
      {"disabled: shadow dot", 0, {{{4, 0}, S}, {{5, 5}, S}}},
  };
  for (const Caso& c : casos) {
    Opcion op(VyrOption::Standard3DOption);
    // The first word of the case name also selects the state, so renaming a case can change what
    // it tests.
    if (QByteArray(c.estado).startsWith("pressed")) op.Pulsar();
    if (QByteArray(c.estado).startsWith("disabled")) op.Deshabilitar();
    EXPECT_EQ(op.o->MarkRect().x(), c.x0) << c.estado;
    // The mark is centred in the height: (21 - 11) / 2 = 5. A press moves it sideways by one pixel
    // and leaves this row alone.
    EXPECT_EQ(op.o->MarkRect().y(), (21 - 11) / 2) << c.estado;
    for (const auto& [pt, color] : c.pixeles) EXPECT_EQ(op(pt.x(), pt.y()), Rgb(color)) << c.estado << " " << pt.x() << "," << pt.y();
  }
  Opcion sinValor(VyrOption::Standard3DOption, false);
  // The same point that holds the dot in the cases above shows the highlight colour when Value is
  // False.
  EXPECT_EQ(sinValor(5, 5), Rgb(H)) << "no dot without Value";
}

// Declared here because OrigenDeLaMarca needs it before its definition further down.
QPixmap TiraOpcion(const std::vector<QColor>& colores, int lado);

// The left edge of the line-drawn marks: by look, side, picture place and border inset.
TEST(VyrOption, OrigenDeLaMarca) {
  // Must equal the width Opcion gives its button, since the right-hand cases count back from it.
  constexpr int W = 120;
  struct Caso {
    const char* nombre;
    int apariencia, alineacion, lugarImagen;
    // Width of the whole strip, not of one frame. 32 pixels in 2 frames make a 16-pixel picture,
    // so a left-justified one puts the mark at 17; taking the strip's full width would put it past
    // 32.
    int anchoTira, cuadros;  // 0: no picture
    int inset;               // 0, 3 (rectangle look) or 4 (border)
    bool pulsada;
    // For marks on the right this is the width less what stands to the right of the mark's origin.
    // Custom look, right-justified 16-pixel picture, rectangle inset: 120 - 16 - 3 - 14 = 87.
    int x0;
  };
  const Caso casos[] = {
      {"3-D, left, no picture, rectangle inset", 1, 0, 0, 0, 1, 3, false, 3},
      {"3-D, left, picture beside the caption, border inset", 1, 0, 0, 16, 1, 4, false, 5},
      {"3-D, left-justified 32-pixel strip of 2 frames", 1, 0, 2, 32, 2, 0, false, 17},
      {"Office, left-justified 32-pixel strip of 2 frames", 2, 0, 2, 32, 2, 0, false, 17},
      {"IE, left-justified 32-pixel strip of 2 frames", 3, 0, 2, 32, 2, 0, false, 17},
      {"custom, left-justified 32-pixel strip of 2 frames", 4, 0, 2, 32, 2, 0, false, 17},
      {"Office, right, no picture, rectangle inset", 2, 1, 0, 0, 1, 3, false, W - 3 - 13},
      {"Office, right, picture beside the caption", 2, 1, 0, 16, 1, 0, false, W - 14},
      {"IE, right, picture beside the caption, border inset", 3, 1, 0, 16, 1, 4, false, W - 4 - 13},
      {"custom, right-justified picture, rectangle inset", 4, 1, 3, 16, 1, 3, false, W - 16 - 3 - 14},
      {"IE, right-justified picture", 3, 1, 3, 16, 1, 0, false, W - 16 - 13},
      {"3-D pressed, right, no picture", 1, 1, 0, 0, 1, 0, true, W - 14},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Opcion op(c.apariencia, false);
    op.o->FijarPropiedad(QStringLiteral("Alignment"), c.alineacion);
    op.o->FijarPropiedad(QStringLiteral("PictureAlignment"), c.lugarImagen);
    // The inset is not a property. It follows from the look switched on here, 3 for the rectangle
    // and 4 for the border, so the column chooses the switch as well as the expected number.
    if (c.inset == 3) op.o->FijarPropiedad(QStringLiteral("RectangleOption"), true);
    if (c.inset == 4) op.o->FijarPropiedad(QStringLiteral("BorderOption"), true);
    if (c.anchoTira > 0) {
      op.o->FijarPropiedad(QStringLiteral("PictureFrames"), c.cuadros);
      // A square one-colour picture stretched to the strip's width; only its size matters, since
      // the test reads positions and no pixels.
      op.o->FijarPropiedad(QStringLiteral("Picture"), TiraOpcion({Qt::red}, 16).scaled(c.anchoTira, 16));
    }
    // Pressed last, with the mark's place otherwise settled. On the right the pressed 3-D mark
    // starts at 120 - 14 = 106.
    if (c.pulsada) op.Pulsar();
    EXPECT_EQ(op.o->MarkRect().x(), c.x0);
  }
}

// Samples the ring at (4, 0), the fill at (3, 3) and the dot at (5, 5) of three looks in four
// states. Colours derived from a base go through LightenColor and ShadeColor, the helpers the
// expected values share with the library.
TEST(VyrOption, MarcasOfficeIEYPropia) {
  const uint32_t S = ColorSistema(ColorSombraBoton);
  // With red in the low byte these are (49, 106, 197) and (236, 233, 216). Opcion sets no colours,
  // so they are the values the button has after InitProperties.
  const uint32_t over = 0x00C56A31u, back = 0x00D8E9ECu;
  const uint32_t ie = 0x00FFFFFFu;
  struct Caso {
    const char* nombre;
    int apariencia;
    int estado;  // 0 idle, 1 hover, 2 hover and pressed, 3 disabled
    QPoint punto;
    uint32_t esperado;
  };
  const Caso casos[] = {
      {"office idle: ring", 2, 0, {4, 0}, over},
      {"office idle: fill", 2, 0, {3, 3}, back},
      {"office idle: dot", 2, 0, {5, 5}, 0},
      {"office hover: light fill", 2, 1, {3, 3}, LightenColor(over, 176)},
      {"office pressed: darker fill", 2, 2, {3, 3}, ShadeColor(LightenColor(over, 176), -25, true)},
      {"office disabled: shadow ring", 2, 3, {4, 0}, S},
      {"office disabled: shadow dot", 2, 3, {5, 5}, S},
      {"IE idle: fixed ring", 3, 0, {4, 0}, RGBVyr(137, 173, 228)},
      {"IE idle: pale fill", 3, 0, {3, 3}, LightenColor(ie, 176)},
      {"IE hover: dark ring", 3, 1, {4, 0}, ShadeColor(ie, -58, true)},
      {"IE disabled: dot only", 3, 3, {5, 5}, S},
      {"custom: ring", 4, 0, {4, 0}, 0x00C56A31u},
      {"custom: dot", 4, 0, {5, 5}, 0},
      {"custom: top of the gradient is the start colour", 4, 0, {5, 1}, 0x00FFFFFFu},
      {"custom pressed: the ends swap", 4, 2, {5, 1}, 0x00FFC0C0u},
      {"custom disabled: shadow ring", 4, 3, {4, 0}, S},
  };
  for (const Caso& c : casos) {
    // A new button for each case, because hover, press and disabling all leave their mark on the
    // state.
    Opcion op(c.apariencia);
    // State 2 needs both steps, the pointer entering first and then the press, as with a real
    // mouse.
    if (c.estado == 1 || c.estado == 2) op.Encima();
    if (c.estado == 2) op.Pulsar();
    if (c.estado == 3) op.Deshabilitar();
    EXPECT_EQ(op(c.punto.x(), c.punto.y()), Rgb(c.esperado)) << c.nombre;
  }
  // The custom gradient fills the whole interior, its open sides copied from the band.
  Opcion op(VyrOption::CustomOption, false);
  // Columns 1 and 10 lie just outside the band and repeat its edge columns 2 and 9. The colour
  // changes from top to bottom, hence the comparison of rows 1 and 10 in the same column.
  EXPECT_EQ(op(1, 5), op(2, 5));
  EXPECT_EQ(op(10, 5), op(9, 5));
  EXPECT_NE(op(5, 1), op(5, 10));
}

// Checks the drawn theme mark by its geometry and its dot, then the caption's place on both sides
// and its colour.
TEST(VyrOption, MarcaDelTemaYTexto) {
  Opcion op(VyrOption::WindowsThemeOption);
  // Thirteen pixels in a height of 21 leave (21 - 13) / 2 = 4 above; the mark stands one pixel in
  // from the left edge.
  EXPECT_EQ(op.o->MarkRect(), QRect(1, 4, 13, 13));
  EXPECT_EQ(op(0, 0), Rgb(ColorSistema(ColorCaraBoton))) << "the corner around the circle is keyed out";
  EXPECT_EQ(op(6, 6).green() > op(6, 6).red(), true) << "a green dot when chosen";
  // Four points two pixels away from the centre (6, 6). Each must be clearly green, by more than
  // 60 over its red, so a dot shrunk to a speck fails.
  for (const QPoint borde : {QPoint(4, 6), QPoint(8, 6), QPoint(6, 4), QPoint(6, 8)})
    EXPECT_GT(op(borde.x(), borde.y()).green() - op(borde.x(), borde.y()).red(), 60)
        << "the dot is wide enough to see: " << borde.x() << "," << borde.y();
  // Row 6 runs through the centre of the mark. Counting one exact green there measures the dot's
  // full width and leaves blended edge pixels out.
  int verdes = 0;
  for (int x = 0; x < 13; ++x) verdes += op(x, 6) == QColor(33, 161, 33);
  EXPECT_EQ(verdes, 5) << "the dot is 5 pixels across";
  EXPECT_EQ(op.o->TextRect().left(), 13 + 5) << "the caption starts five pixels after the mark";
  // Right-justified: the mark at the right edge, the caption right-aligned before it.
  op.o->FijarPropiedad(QStringLiteral("Alignment"), 1);
  EXPECT_EQ(op.o->MarkRect().x(), 120 - 13 - 1);
  // QRect::right() is the last pixel inside, so one is added to get the edge: 120 - 13 - 5 = 102.
  EXPECT_EQ(op.o->TextRect().right() + 1, 120 - 13 - 5);
  // Alignment outside 0 and 1: no mark and no caption.
  op.o->FijarPropiedad(QStringLiteral("Alignment"), 2);
  // An Alignment of 2 is stored without refusal, as it fits the type. It just leaves mark and
  // caption without a place, and both rectangles come back null.
  EXPECT_TRUE(op.o->MarkRect().isNull());
  EXPECT_TRUE(op.o->TextRect().isNull());
  // The caption's ink contrasts with the back colour, enabled and disabled.
  for (bool activo : {true, false}) {
    Opcion t(VyrOption::Standard3DOption);
    if (!activo) t.Deshabilitar();
    const QColor esperado = activo ? Rgb(ColorSistema(ColorTextoBoton)) : Rgb(ColorSistema(ColorSombraBoton));
    bool hay = false;
    // One pixel in the exact ink colour is enough: smoothed glyph edges blend with the background,
    // so most caption pixels may differ from it. The search ends at 110, short of the button's
    // right edge.
    for (int x = t.o->TextRect().left(); x < 110; ++x)
      for (int y = 0; y < 21; ++y) hay = hay || Px(*t.o, x, y) == esperado;
    EXPECT_TRUE(hay) << activo;
  }
}

// The caption's passes, told apart by colour and by where each lies against the glyphs: every pixel
// in exactly a pass's colour lies at one of that pass's offsets from an inked glyph pixel.
TEST(VyrOption, PasadasDelCaption) {
  // Every pass gets a colour that no other pass of its case uses, so a pixel's colour alone says
  // which pass put it there.
  const QColor rojo(255, 0, 0), azul(0, 0, 255), verde(0, 128, 0), marino(0, 0, 128);
  const QColor S = Rgb(ColorSistema(ColorSombraBoton)), L = Rgb(ColorSistema(ColorLuzBoton));
  // The outline is the caption drawn again one pixel to each side. The square border adds the four
  // diagonal steps to the same list.
  const std::vector<QPoint> cruz{{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
  std::vector<QPoint> ocho = cruz;
  for (const QPoint d : {QPoint(-1, 1), QPoint(-1, -1), QPoint(1, 1), QPoint(1, -1)}) ocho.push_back(d);
  struct Tinta {
    // A pass: its colour, and the offsets from the glyphs at which it may lie. More than one
    // offset means that several draws share the colour.
    QColor color;
    std::vector<QPoint> desplazamientos;
  };
  struct Caso {
    const char* nombre;
    int apariencia;
    std::function<void(VyrOption*)> preparar;
    std::vector<Tinta> tintas;
    // Colours that must not appear anywhere around the caption. For a case that draws no text this
    // is the whole check.
    std::vector<QColor> ausentes;
  };
  // Builds the setup of a case: green for the face, blue for the outline, red for the shadow. The
  // returned function copies its arguments, because it runs long after this call has ended.
  auto efecto = [=](bool sombra, int borde, bool activo) {
    return [=](VyrOption* o) {
      o->FijarPropiedad(QStringLiteral("CaptionFontIn"), RgbDeQt(verde));
      o->FijarPropiedad(QStringLiteral("CaptionFontOut"), RgbDeQt(azul));
      o->FijarPropiedad(QStringLiteral("CaptionShadowColor"), RgbDeQt(rojo));
      o->FijarPropiedad(QStringLiteral("CaptionFontShadow"), sombra);
      o->FijarPropiedad(QStringLiteral("CaptionEffectBorder"), borde);
      o->FijarPropiedad(QStringLiteral("CaptionEffect"), true);
      o->FijarPropiedad(QStringLiteral("Enabled"), activo);
    };
  };
  // The relief painter is steered by Font3D and by Enabled alone; its passes use the system's
  // shadow and highlight colours, so no colours are set here.
  auto relieve = [](int font3D, bool activo) {
    return [=](VyrOption* o) {
      o->FijarPropiedad(QStringLiteral("Font3D"), font3D);
      o->FijarPropiedad(QStringLiteral("Enabled"), activo);
    };
  };
  const Caso casos[] = {
      {"effect: shadow at (+1, +2), four outline passes, the face", 0, efecto(true, 0, true),
       {{rojo, {{1, 2}}}, {azul, cruz}, {verde, {{0, 0}}}}, {}},
      {"square effect border: four diagonal passes more, no shadow", 0, efecto(false, 1, true),
       {{azul, ocho}, {verde, {{0, 0}}}}, {rojo}},
      {"disabled effect: only the face turns to the button shadow", 0, efecto(true, 0, false),
       {{rojo, {{1, 2}}}, {azul, cruz}, {S, {{0, 0}}}}, {verde}},
      {"3-D, NoneFont, disabled: a highlight pass at (+1, +1) under a button-shadow face", 1, relieve(0, false),
       {{L, {{1, 1}}}, {S, {{0, 0}}}}, {marino}},
      {"3-D, NoneFont, enabled: the face alone", 1, relieve(0, true), {{marino, {{0, 0}}}}, {L, S}},
      {"3-D, lowered shading: shadow at (-1, -1), highlight at (+1, +1)", 1, relieve(3, true),
       {{S, {{-1, -1}}}, {L, {{1, 1}}}, {marino, {{0, 0}}}}, {}},
      {"3-D, Font3D 6: no text at all", 1, relieve(6, true), {}, {marino, L, S}},
  };
  auto crear = [&](QWidget* forma, int apariencia) {
    auto* o = new VyrOption(forma);
    o->InitProperties();
    QFont f = o->font();
    f.setPixelSize(18);
    f.setBold(true);
    o->setFont(f);
    o->SetCaption(QStringLiteral("HIH"));
    o->FijarPropiedad(QStringLiteral("ForeColor"), RgbDeQt(marino));
    o->resize(120, 30);
    o->FijarPropiedad(QStringLiteral("Appearance"), apariencia);
    return o;
  };
  QWidget forma;
  // The glyphs' inked pixels: the plain caption, which lies where the other painters lay theirs.
  VyrOption* referencia = crear(&forma, 0);
  // The form is never shown here, so the button is painted on demand before its surface is read.
  referencia->DrawControl(true);
  // Three pixels of margin hold the farthest pass, the shadow at (+1, +2). Cutting to the button's
  // rectangle keeps every read inside the surface.
  const QRect zona = referencia->TextRect().adjusted(-3, -3, 3, 3) & referencia->rect();
  const QColor cara = Rgb(ColorSistema(ColorCaraBoton));
  // A pixel counts as ink when it differs from the plain face colour. The zone test comes first
  // because a shifted point may fall outside the surface.
  auto tinta = [&](int x, int y) { return zona.contains(x, y) && Px(*referencia, x, y) != cara; };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    VyrOption* o = crear(&forma, c.apariencia);
    c.preparar(o);
    o->DrawControl(true);
    // The offsets mean something only if both captions start at the same place, so a difference
    // here ends the test.
    ASSERT_EQ(o->TextRect(), referencia->TextRect());
    // Counts the pixels found for each pass. Without it a pass that was not drawn at all would go
    // unnoticed, since no wrong pixel would show.
    std::vector<int> vistos(c.tintas.size(), 0);
    for (int y = zona.top(); y <= zona.bottom(); ++y)
      for (int x = zona.left(); x <= zona.right(); ++x) {
        const QColor px = Px(*o, x, y);
        for (const QColor& a : c.ausentes) {
          EXPECT_NE(px, a) << x << "," << y;
        }
        for (size_t i = 0; i < c.tintas.size(); ++i) {
          if (px != c.tintas[i].color) continue;
          ++vistos[i];
          const auto& ds = c.tintas[i].desplazamientos;
          // Steps back from the pixel by each offset allowed and looks for ink. A red pixel at
          // (20, 12) with the offset (1, 2) needs ink at (19, 10).
          EXPECT_TRUE(std::any_of(ds.begin(), ds.end(), [&](QPoint d) { return tinta(x - d.x(), y - d.y()); }))
              << px.name().toStdString() << " at " << x << "," << y;
        }
      }
    for (size_t i = 0; i < c.tintas.size(); ++i) {
      EXPECT_GT(vistos[i], 0) << c.tintas[i].color.name().toStdString();
    }
  }
  // The diagonal passes add outline where the four straight ones leave the glyphs' corners open.
  auto contorno = [&](int borde) {
    VyrOption* o = crear(&forma, 0);
    efecto(false, borde, true)(o);
    o->DrawControl(true);
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
      for (int x = zona.left(); x <= zona.right(); ++x) n += Px(*o, x, y) == azul;
    return n;
  };
  EXPECT_GT(contorno(1), contorno(0));
}

// Makes the window active, gives the option the focus and then sends it a FocusIn with the Tab
// reason, so it gets that event even where the window system sends none. The ASSERT requires a
// void function, and when it fails it ends this helper and not the calling test.
void Enfocar(VyrOption* o) {
  o->window()->activateWindow();
  QApplication::setActiveWindow(o->window());
  o->setFocus();
  QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(o, &entra);
  ASSERT_TRUE(o->hasFocus());
}

// The rectangle look fills the whole button, so (60, 1) reads its fill and (60, 0) its frame. In
// red, green, blue order the fill goes from (255, 245, 210) to (255, 236, 185) when the focus
// arrives, inside a frame of (98, 133, 168).
TEST(VyrOption, RectanguloFocoYBorde) {
  Opcion op(VyrOption::OfficeThemeOption);
  op.o->FijarPropiedad(QStringLiteral("RectangleOption"), true);
  EXPECT_EQ(Px(*op.o, 60, 1), Rgb(0x00D2F5FFu)) << "the chosen option is filled with RectangleBackColor";
  EXPECT_EQ(Px(*op.o, 60, 0), Rgb(0x00A88562u)) << "and framed in BorderColor";
  Enfocar(op.o);
  EXPECT_EQ(Px(*op.o, 60, 1), Rgb(0x00B9ECFFu)) << "with focus: RectangleColorFocus";
  // The dotted focus rectangle around the caption of a focused plain option.
  Opcion f(VyrOption::Standard3DOption);
  Enfocar(f.o);
  // The frame's top line runs two pixels above the caption; the lower bound keeps the row inside
  // the surface when the caption begins at the very top.
  const int arriba = std::max(0, f.o->TextRect().top() - 2);
  bool punteado = false;
  for (int x = f.o->TextRect().left(); x < f.o->TextRect().left() + 20; ++x)
    punteado = punteado || Px(*f.o, x, arriba) == Rgb(ColorSistema(ColorTextoBoton));
  EXPECT_TRUE(punteado);
  // The focus itself stays on the option, so what disappears is the drawing. The same row is
  // searched again after a full repaint.
  f.o->FijarPropiedad(QStringLiteral("Locked"), true);
  f.o->DrawControl(true);
  bool sigue = false;
  for (int x = f.o->TextRect().left(); x < f.o->TextRect().left() + 20; ++x)
    sigue = sigue || Px(*f.o, x, arriba) == Rgb(ColorSistema(ColorTextoBoton));
  EXPECT_FALSE(sigue) << "a locked option draws no focus rectangle";
}

// The caption's text and focus rectangles of the three painters, for a 100 x 21 client, a 13-pixel
// mark, no picture and a caption 40 x 13.
TEST(VyrOption, LugarDelCaptionYDelFoco) {
  // Calls the layout function directly with plain numbers, so no font or widget takes part and the
  // results are exact.
  struct Caso {
    const char* nombre;
    PintorCaption pintor;
    int alignment;
    bool borde;
    // Left, top, right and bottom. For a mark on the left the text starts at 13 + 5 = 18, the mark
    // plus a gap, and at (21 - 13) / 2 = 4 from the top. The three painters agree on the text and
    // differ by a pixel or so in the focus frame.
    RectGdi texto, foco;
  };
  const Caso casos[] = {
      {"left mark, plain", PintorCaption::Plano, 0, false, {18, 4, 100, 21}, {15, 2, 61, 19}},
      {"left mark, relief", PintorCaption::Relieve, 0, false, {18, 4, 100, 21}, {16, 2, 60, 19}},
      {"left mark, effect", PintorCaption::Efecto, 0, false, {18, 4, 100, 21}, {16, 2, 60, 20}},
      {"left mark, plain with the border: the frame reaches near the edge", PintorCaption::Plano, 0, true,
       {18, 4, 100, 21}, {15, 2, 96, 19}},
      {"right mark, plain", PintorCaption::Plano, 1, false, {39, 4, 82, 21}, {40, 2, 85, 20}},
      {"right mark, relief", PintorCaption::Relieve, 1, false, {39, 4, 82, 21}, {40, 2, 85, 20}},
      {"right mark, effect", PintorCaption::Efecto, 1, false, {39, 4, 82, 21}, {40, 2, 85, 20}},
  };
  for (const Caso& c : casos) {
    const MedidasCaption m{.W = 100, .H = 21, .MW = 13, .TW = 40, .TH = 13, .alignment = c.alignment, .borde = c.borde};
    // The function argument measures wrapped text: it gets a rectangle and the drawing flags and
    // returns the height. Here it gives the caption's own 13.
    const auto lugar = UbicarCaption(m, c.pintor, [](const QRect&, uint32_t) { return 13; });
    ASSERT_TRUE(lugar) << c.nombre;
    EXPECT_EQ(lugar->texto, c.texto) << c.nombre;
    EXPECT_EQ(lugar->foco, c.foco) << c.nombre;
  }
  // A caption too wide for a right mark with the picture on the left starts just after the picture.
  MedidasCaption ancho{.W = 100, .H = 21, .MW = 13, .PW = 16, .P = 19, .TW = 90, .TH = 13, .alignment = 1};
  // A width of 90 counted back from the right mark would pass the left edge and run under the
  // picture. The start is held at P = 19, the 16-pixel picture with its margin of 3.
  const auto lugar = UbicarCaption(ancho, PintorCaption::Plano, [](const QRect&, uint32_t) { return 13; });
  ASSERT_TRUE(lugar);
  EXPECT_EQ(lugar->texto.left, 19);
  EXPECT_EQ(lugar->banderas, uint32_t{DT_SINGLELINE | DT_RIGHT});
  // A wrapped caption is centred on the height its lines take.
  ancho.envuelta = true;
  ancho.alignment = 0;
  ancho.pictureAlignment = 0;
  // Looks at what the layout asks for: a rectangle starting after mark, picture and gap, 13 + 19 +
  // 5 = 37, with word wrapping. The 17 it returns must be used, since (21 - 17) / 2 = 2 is the top
  // expected below, where the unwrapped height of 13 would give 4.
  const auto envuelta = UbicarCaption(ancho, PintorCaption::Plano, [](const QRect& M, uint32_t banderas) {
    EXPECT_EQ(M.left(), 13 + 19 + 5);
    EXPECT_EQ(banderas, uint32_t{DT_WORDBREAK});
    return 17;
  });
  ASSERT_TRUE(envuelta);
  EXPECT_EQ(envuelta->texto.top, 2);
  EXPECT_EQ(envuelta->foco, (RectGdi{36, 0, 99, 21}));
  ancho.pictureAlignment = 4;
  EXPECT_FALSE(UbicarCaption(ancho, PintorCaption::Plano, [](const QRect&, uint32_t) { return 13; }))
      << "a picture place the painters do not know: no caption";
}

// The focused option draws the dotted frame where its layout says, every other pixel of the edge.
TEST(VyrOption, RectanguloDeFocoPunteado) {
  // One look from each of two caption painters, checked along the whole top edge and left side.
  for (int apariencia : {VyrOption::OfficeThemeOption, VyrOption::Standard3DOption}) {
    Opcion op(apariencia);
    Enfocar(op.o);
    const QRect F = op.o->FocusRect();
    // An empty rectangle would let both loops end without a single check.
    ASSERT_FALSE(F.isEmpty()) << apariencia;
    const QColor tinta = Rgb(ColorSistema(ColorTextoBoton));
    for (int x = F.left(); x <= F.right(); ++x) {
      // A dot falls where x + y is even, counted in the button's coordinates and not from the
      // frame's corner. In row 2 that is x = 16, 18, 20, with background between them.
      EXPECT_EQ(Px(*op.o, x, F.top()) == tinta, ((x + F.top()) & 1) == 0) << apariencia << " x " << x;
    }
    // The corners belong to the rows above and below, so the side is checked between them.
    for (int y = F.top() + 1; y < F.bottom(); ++y) {
      EXPECT_EQ(Px(*op.o, F.left(), y) == tinta, ((F.left() + y) & 1) == 0) << apariencia << " y " << y;
    }
  }
}

// The built-in marks know four picture places; an Appearance outside the five looks paints no mark
// and the caption then starts after a mark of no width.
TEST(VyrOption, SinMarcaFueraDeLosValores) {
  Opcion tema(VyrOption::WindowsThemeOption);
  tema.o->FijarPropiedad(QStringLiteral("PictureAlignment"), 5);
  EXPECT_TRUE(tema.o->MarkRect().isNull());
  // This is the centre of where the theme's mark would be, at (1, 4) and 13 pixels wide. Plain
  // face colour there means nothing was painted.
  EXPECT_EQ(Px(*tema.o, 7, 10), Rgb(ColorSistema(ColorCaraBoton)));
  QWidget forma;
  auto* o = new VyrOption(&forma);
  o->InitProperties();
  // The value is stored although no look has this number. The button still paints its caption,
  // five pixels after a mark of width 0.
  o->FijarPropiedad(QStringLiteral("Appearance"), 7);
  o->SetCaption(QStringLiteral("Zapata"));
  o->resize(120, 21);
  o->DrawControl(true);
  EXPECT_TRUE(o->MarkRect().isNull());
  EXPECT_EQ(o->TextRect().left(), 5);
}

// Lays square one-colour frames side by side: frame i covers x from i * lado up to the next
// multiple. Four colours with side 10 make a 40 x 10 strip.
QPixmap TiraOpcion(const std::vector<QColor>& colores, int lado) {
  QImage img(lado * static_cast<int>(colores.size()), lado, QImage::Format_RGB32);
  for (size_t i = 0; i < colores.size(); ++i)
    for (int y = 0; y < lado; ++y)
      for (int x = 0; x < lado; ++x) img.setPixelColor(static_cast<int>(i) * lado + x, y, colores[i]);
  return QPixmap::fromImage(img);
}

TEST(VyrOption, ImagenAnimadaYGris) {
  // Declared before the button, so the false time is in force when the animation starts and
  // outlives the button at the end of the test.
  ConRelojFalso reloj;
  Opcion op(VyrOption::Standard3DOption);
  op.o->FijarPropiedad(QStringLiteral("Picture"), TiraOpcion({Qt::red, Qt::green, Qt::blue, Qt::yellow}, 10));
  op.o->FijarPropiedad(QStringLiteral("PictureFrames"), 4);
  op.o->FijarPropiedad(QStringLiteral("PictureAnimDelay"), 400);
  op.o->FijarPropiedad(QStringLiteral("PictureAnimEnabled"), true);
  // The mark takes 13 pixels and a gap of 3 follows, which puts the picture at x = 16. Its height
  // of 10 is centred at row 5.
  EXPECT_EQ(op.o->PicturePos(), QPoint(13 + 0 + 3, (21 - 10) / 2)) << "picture beside the mark";
  const QPoint c = op.o->PicturePos() + QPoint(5, 5);
  QList<QColor> vistos;
  // The first tick shows the first frame, red, and not the second. Five ticks over four frames
  // also check that the strip starts again.
  for (int i = 0; i < 5; ++i) {
    RelojFalso::Avanzar(400);
    vistos << Px(*op.o, c.x(), c.y());
  }
  EXPECT_EQ(vistos, (QList<QColor>{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::red}));
  // With the state pictures on, turning the animation on stops it instead.
  op.o->FijarPropiedad(QStringLiteral("PictureSelect"), true);
  op.o->FijarPropiedad(QStringLiteral("PictureAnimEnabled"), true);
  EXPECT_FALSE(op.o->AnimacionActiva());
  // The property keeps the True it was given although no animation runs, so the stored value does
  // not tell whether the picture moves.
  EXPECT_TRUE(op.o->Propiedad(QStringLiteral("PictureAnimEnabled")).toBool());
  op.o->FijarPropiedad(QStringLiteral("PictureSelect"), false);
  // Disabled: dark tones (black included) become the shadow colour; a pale frame vanishes.
  op.o->FijarPropiedad(QStringLiteral("PictureAnimEnabled"), false);
  op.o->FijarPropiedad(QStringLiteral("PictureFrames"), 1);
  // Black except for a white top row, so a single picture tests both ends: (5, 5) must turn to the
  // shaded shadow colour and (5, 0) to the button's face.
  QImage img(10, 10, QImage::Format_RGB32);
  img.fill(Qt::black);
  for (int x = 0; x < 10; ++x) img.setPixelColor(x, 0, Qt::white);
  op.o->FijarPropiedad(QStringLiteral("Picture"), QPixmap::fromImage(img));
  op.Deshabilitar();
  const QPoint p = op.o->PicturePos();
  EXPECT_EQ(Px(*op.o, p.x() + 5, p.y() + 5), Rgb(ShadeColor(ColorSistema(ColorSombraBoton), 10, false)));
  EXPECT_EQ(Px(*op.o, p.x() + 5, p.y()), Rgb(ColorSistema(ColorCaraBoton)));
  // A picture far larger than the button stays inside its bitmap and the surface.
  op.o->FijarPropiedad(QStringLiteral("Picture"), QPixmap::fromImage(img.scaled(300, 300)));
  op.o->DrawControl(true);
}

// Each tick pastes the background of the latest repaint under the frame's keyed parts.
TEST(VyrOption, LaAnimacionPegaElFondoDelUltimoRepintado) {
  // Changes what lies behind the picture between two ticks. A background saved when the animation
  // started would show the old colour in the second frame's keyed part.
  struct Caso {
    const char* nombre;
    std::function<void(Opcion&)> cambio;
    QColor fondo;
  };
  const Caso casos[] = {
      {"a new BackColor", [](Opcion& op) { op.o->FijarPropiedad(QStringLiteral("BackColor"), 0x00FF0000u); },
       QColor(0, 0, 255)},
      {"the hover fill of the rectangle look", [](Opcion& op) { op.Encima(); }, Rgb(0x00D2F5FFu)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ConRelojFalso reloj;
    Opcion op(VyrOption::Standard3DOption, false);
    op.o->FijarPropiedad(QStringLiteral("RectangleOption"), true);
    QImage tira(20, 10, QImage::Format_RGB32);
    tira.fill(Qt::red);
    // Frame 0 stays red. Frame 1 covers x from 10 to 19: green in its left half, magenta in its
    // right half, which the mask leaves out.
    for (int y = 0; y < 10; ++y)
      for (int x = 10; x < 20; ++x) tira.setPixelColor(x, y, x < 15 ? QColor(Qt::green) : QColor(255, 0, 255));
    op.o->FijarPropiedad(QStringLiteral("Picture"), QPixmap::fromImage(tira));
    op.o->FijarPropiedad(QStringLiteral("PictureFrames"), 2);
    op.o->FijarPropiedad(QStringLiteral("PictureUseMask"), true);
    op.o->FijarPropiedad(QStringLiteral("PictureAnimDelay"), 400);
    op.o->FijarPropiedad(QStringLiteral("PictureAnimEnabled"), true);
    // This tick draws the red frame over the old background. The change comes next, and the second
    // tick draws the frame with the keyed half, so x + 2 shows green and x + 7 the new background.
    RelojFalso::Avanzar(400);
    c.cambio(op);
    RelojFalso::Avanzar(400);
    const QPoint p = op.o->PicturePos();
    EXPECT_EQ(Px(*op.o, p.x() + 2, p.y() + 5), QColor(Qt::green));
    EXPECT_EQ(Px(*op.o, p.x() + 7, p.y() + 5), c.fondo) << "the keyed half of the frame";
  }
}

// SelectedBold ties the bold of the font to the choice. It has to follow the option that is
// cleared as well as the one chosen, and go when the property is switched off on a chosen option.
TEST(VyrOption, NegritaDeLaElegida) {
  QWidget forma;
  auto* a = new VyrOption(&forma);
  auto* b = new VyrOption(&forma);
  for (VyrOption* o : {a, b}) {
    o->resize(120, 21);
    o->FijarPropiedad(QStringLiteral("SelectedBold"), true);
  }
  a->SetValue(true);
  EXPECT_TRUE(a->font().bold());
  EXPECT_FALSE(b->font().bold());
  b->SetValue(true);
  EXPECT_FALSE(a->font().bold()) << "the option cleared by the group loses its bold";
  EXPECT_TRUE(b->font().bold());
  b->FijarPropiedad(QStringLiteral("SelectedBold"), false);
  EXPECT_FALSE(b->font().bold()) << "bold set by the selection goes with SelectedBold";
  // The chosen option's SelectedBold decides: the one it clears loses a bold of its own too.
  a->FijarPropiedad(QStringLiteral("SelectedBold"), true);
  // Here the bold comes from the font's own setter while b has SelectedBold off, so nothing in b
  // itself would remove it.
  b->SetFontBold(true);
  a->SetValue(true);
  EXPECT_FALSE(b->FontBold());
}

// Shown while the focus sits on an option of its group, an option hands the focus to the chosen one.
TEST(VyrOption, AlMostrarseElFocoVaALaElegida) {
  QWidget forma;
  auto* marco = new QWidget(&forma);
  auto* fuera = new VyrOption(&forma);
  std::vector<VyrOption*> grupo;
  // The group is three options in one frame with the last one chosen; a fourth option on the form
  // belongs to another group.
  for (int i = 0; i < 3; ++i) {
    grupo.push_back(new VyrOption(marco));
    grupo.back()->setGeometry(0, 22 * i, 120, 21);
  }
  fuera->setGeometry(130, 0, 120, 21);
  grupo[2]->SetValue(true);
  forma.resize(260, 80);
  forma.show();
  Enfocar(grupo[0]);
  // Hiding and showing again is what raises the show event. The option used for it neither has the
  // focus nor is chosen, so a focus that arrives at the third was sent there by the group's rule.
  grupo[1]->hide();
  grupo[1]->show();
  EXPECT_TRUE(grupo[2]->hasFocus());
  Enfocar(fuera);
  grupo[1]->hide();
  grupo[1]->show();
  EXPECT_TRUE(fuera->hasFocus()) << "a focus outside the group stays";
}

// The arrows move the focus and leave Value alone. While the key is down every option can be
// reached; the release brings back the rule that only the chosen one is a Tab stop.
TEST(VyrOption, FlechasMuevenElFocoSinElegir) {
  QWidget forma;
  auto* capa = new QVBoxLayout(&forma);
  VyrOption* o[3];
  for (auto*& x : o) {
    x = new VyrOption(&forma);
    x->SetCaption(QStringLiteral("Opción"));
    capa->addWidget(x);
  }
  o[1]->SetValue(true);
  forma.show();
  forma.activateWindow();
  QApplication::setActiveWindow(&forma);
  o[1]->setFocus();
  ASSERT_TRUE(o[1]->hasFocus());
  QTest::keyPress(o[1], Qt::Key_Down);
  EXPECT_TRUE(o[2]->hasFocus()) << "down moves to the next option";
  EXPECT_EQ(o[0]->focusPolicy(), Qt::StrongFocus) << "while the arrow is held every option is a tab stop";
  // The release goes to the option that has the focus by now, not to the one that got the press.
  // That one has to restore the focus policies for the others.
  QTest::keyRelease(o[2], Qt::Key_Down);
  EXPECT_TRUE(o[1]->Value());
  EXPECT_FALSE(o[2]->Value()) << "the arrows do not choose";
  EXPECT_EQ(o[0]->focusPolicy(), Qt::ClickFocus) << "after the key only the chosen option is a tab stop";
  EXPECT_EQ(o[1]->focusPolicy(), Qt::StrongFocus);
}

// The arrows make every option of the form a tab stop, so they step into the next group's first
// option; after the key only the chosen ones stay tab stops, and a group with none chosen keeps all.
TEST(VyrOption, FlechasCruzanLosGruposDelFormulario) {
  // Three frames with two options each. The first has its first option chosen, the second its
  // second, and the third none, so all the policies expected at the end come from one key press.
  QWidget forma;
  auto* capa = new QVBoxLayout(&forma);
  std::vector<std::vector<VyrOption*>> grupos(3);
  for (auto& g : grupos) {
    auto* marco = new QWidget(&forma);
    auto* c = new QVBoxLayout(marco);
    capa->addWidget(marco);
    for (int i = 0; i < 2; ++i) {
      g.push_back(new VyrOption(marco));
      g.back()->SetCaption(QStringLiteral("Opción"));
      c->addWidget(g.back());
    }
  }
  grupos[0][0]->SetValue(true);
  grupos[1][1]->SetValue(true);
  forma.show();
  forma.activateWindow();
  QApplication::setActiveWindow(&forma);
  // Starts at the last option of the first group, so the next step has to leave the group.
  grupos[0][1]->setFocus();
  ASSERT_TRUE(grupos[0][1]->hasFocus());
  QTest::keyPress(grupos[0][1], Qt::Key_Down);
  EXPECT_TRUE(grupos[1][0]->hasFocus()) << "the next option of the form, not the next group's chosen one";
  QTest::keyRelease(grupos[1][0], Qt::Key_Down);
  // One row per group. The chosen option alone keeps StrongFocus in the first two; in the third,
  // where none is chosen, both keep it, or Tab could not enter that group.
  const Qt::FocusPolicy esperadas[3][2] = {
      {Qt::StrongFocus, Qt::ClickFocus}, {Qt::ClickFocus, Qt::StrongFocus}, {Qt::StrongFocus, Qt::StrongFocus}};
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < 2; ++i) EXPECT_EQ(grupos[g][i]->focusPolicy(), esperadas[g][i]) << g << "," << i;
  EXPECT_FALSE(grupos[1][0]->Value()) << "the arrows do not choose";
  // Only a selection moves the tab stops: clearing the chosen option by its put leaves them.
  grupos[0][0]->SetValue(false);
  EXPECT_EQ(grupos[0][0]->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(grupos[0][1]->focusPolicy(), Qt::ClickFocus);
}

// Enter and Esc are not the option's keys: they reach the dialog's default and cancel buttons.
TEST(VyrOption, EnterYEscLleganAlDialogo) {
  // Qt has two keys for confirming, Key_Return on the main block and Key_Enter on the keypad, and
  // both must accept the dialog.
  struct Caso {
    Qt::Key tecla;
    int resultado;
  };
  for (const Caso c : {Caso{Qt::Key_Return, QDialog::Accepted}, Caso{Qt::Key_Enter, QDialog::Accepted},
                       Caso{Qt::Key_Escape, QDialog::Rejected}}) {
    SCOPED_TRACE(c.tecla);
    DialogoConAceptar dialogo;
    QDialog& d = dialogo.dialogo;
    auto* o = new VyrOption(&d);
    o->SetCaption(QStringLiteral("Opción"));
    dialogo.Agregar(o);
    dialogo.Mostrar();
    o->setFocus();
    ASSERT_TRUE(o->hasFocus());
    Eventos ev(o);
    QTest::keyClick(o, c.tecla);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), c.resultado);
    // value(0) gives an empty text when nothing was recorded, so a missing signal shows as a plain
    // difference. The signal carries the key's VB code and not Qt's number.
    EXPECT_EQ(ev.lista.value(0), QStringLiteral("KeyDown %1").arg(CodigoTeclaVB(c.tecla))) << "the option still hears it";
  }
}

// The user's own choice stores Value without its put: nothing is notified for the chosen button,
// while the one it clears goes through its put.
TEST(VyrOption, LaEleccionDelUsuarioNoAvisaSuValue) {
  const std::function<void(VyrOption*)> formas[] = {
      [](VyrOption* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 10)); },
      [](VyrOption* b) { QTest::keyClick(b, Qt::Key_Space); },
  };
  for (const auto& elegir : formas) {
    QWidget f;
    auto* a = new VyrOption(&f);
    auto* b = new VyrOption(&f);
    a->setGeometry(0, 0, 100, 20);
    b->setGeometry(0, 30, 100, 20);
    // The option to be cleared is chosen before the spies exist, so its own notification is not
    // counted.
    b->SetValue(true);
    f.show();
    QSignalSpy deA(a, &ControlVyr::PropertyChanged), deB(b, &ControlVyr::PropertyChanged);
    elegir(a);
    EXPECT_TRUE(a->Value());
    EXPECT_EQ(deA.size(), 0);
    // An ASSERT, because the next line reads the first entry and there must be one.
    ASSERT_EQ(deB.size(), 1);
    EXPECT_EQ(deB.at(0).at(0).toString(), QStringLiteral("Value"));
  }
}

// Edits three fields and applies them in one go. The refused delay makes Aplicar return false, yet
// the other fields are written, and the delay keeps its initial 100.
TEST(VyrOption, PaginasDePropiedades) {
  Avisos avisos;
  VyrOption o;
  o.InitProperties();
  o.resize(120, 21);
  o.SetCaption(QStringLiteral("Uno"));
  // The dialog works on the button and is declared after it, so it is destroyed first.
  std::unique_ptr<DialogoPropiedades> d(PaginasVyrOption(&o));
  auto* aspecto = qobject_cast<QComboBox*>(d->Editor(QStringLiteral("Appearance")));
  ASSERT_TRUE(aspecto);
  EXPECT_EQ(aspecto->itemText(3), QStringLiteral("3 - IE Windows"));
  EXPECT_EQ(qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("Caption")))->text(), QStringLiteral("Uno"));
  QSignalSpy cambios(&o, &ControlVyr::PropertyChanged);
  // Changing an editor only changes the page. The button gets the value when Aplicar runs, which
  // is why the spy placed above catches the whole order of writing.
  aspecto->setCurrentIndex(4);
  qobject_cast<QCheckBox*>(d->Editor(QStringLiteral("Value")))->click();
  qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("PictureAnimDelay")))->setText(QStringLiteral("0"));
  EXPECT_FALSE(d->Aplicar()) << "the refused delay is reported";
  EXPECT_EQ(o.Appearance(), 4);
  EXPECT_TRUE(o.Value());
  EXPECT_EQ(o.Propiedad(QStringLiteral("PictureAnimDelay")).toInt(), 100);
  QStringList nombres;
  for (const auto& c : cambios) nombres << c.at(0).toString();
  // Every field of both edited pages, in their order; the refused delay notifies nothing.
  EXPECT_EQ(nombres, (QStringList{"Locked", "CaptionFontShadow", "CaptionEffect", "Value", "DrawFocus", "Caption",
                                  "Enabled", "Appearance", "CaptionStyle", "BackStyle", "Alignment", "OptionCustomStyle",
                                  "PictureFrames", "PictureUseMask", "PictureAnimEnabled", "PictureAlignment",
                                  "PictureSelect"}));
  EXPECT_EQ(avisos.textos.size(), 1);
  // The picture page shows the animation strip's example.
  auto* muestra = d->Editor(QStringLiteral("PictureFrames"))->parentWidget()->findChild<VyrFrame*>();
  ASSERT_NE(muestra, nullptr);
  EXPECT_EQ(muestra->Caption(), QStringLiteral("Sample for Animation:"));
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// Calls the drawing members one at a time on a white surface without showing the widget. Each
// frame colour is different, so the pixels tell which call drew them.
TEST(VyrOption, MetodosDeBordeFuenteYCaptura) {
  VyrOption o;
  o.resize(120, 24);
  o.FijarPropiedad(QStringLiteral("BackColor"), 0x00FFFFFFu);
  o.FijarPropiedad(QStringLiteral("BorderColor"), 0x000000FFu);          // red
  o.FijarPropiedad(QStringLiteral("RectangleColorFocus"), 0x0000FF00u);  // green
  o.DrawImage();
  auto pixel = [&](int x, int y) { return QColor(o.Superficie().pixel(x, y)); };
  const QColor blanco(255, 255, 255), rojo(255, 0, 0), verde(0, 255, 0);
  EXPECT_EQ(pixel(0, 0), blanco);
  o.DrawBorder();
  // The four corners and one point of the bottom edge. In a 120 x 24 button the last column is 119
  // and the last row 23; a frame one pixel short would miss them.
  for (const QPoint q : {QPoint(0, 0), QPoint(119, 0), QPoint(0, 23), QPoint(119, 23), QPoint(60, 23)})
    EXPECT_EQ(pixel(q.x(), q.y()), rojo) << q.x() << "," << q.y();
  EXPECT_EQ(pixel(1, 1), blanco);
  o.DrawBorder1();
  EXPECT_EQ(pixel(0, 0), blanco) << "the frame erased in BackColor";
  o.DrawBorder2();
  // Three frames inside one another, at 1, 2 and 3 pixels from the edge, read on the top and on
  // the right side. The checks after the loop show that rows 0 and 4 stay clear.
  for (int d : {1, 2, 3}) {
    EXPECT_EQ(pixel(100, d), verde) << d;
    EXPECT_EQ(pixel(119 - d, 12), verde) << d;
  }
  EXPECT_EQ(pixel(100, 0), blanco);
  EXPECT_EQ(pixel(100, 4), blanco);
  // The font members change one attribute of Font each, under their own names.
  QSignalSpy avisos(&o, &ControlVyr::PropertyChanged);
  o.SetFontBold(true);
  o.SetFontSize(12);
  o.SetFontName(QStringLiteral("Arial"));
  EXPECT_TRUE(o.FontBold());
  EXPECT_TRUE(qvariant_cast<QFont>(o.Propiedad(QStringLiteral("Font"))).bold());
  // The tolerance allows for a font whose real size is not exactly the one asked for.
  EXPECT_NEAR(o.FontSize(), 12, 0.5);
  QStringList nombres;
  for (const auto& a : avisos) nombres << a.at(0).toString();
  EXPECT_EQ(nombres, (QStringList{QStringLiteral("FontBold"), QStringLiteral("FontSize"), QStringLiteral("FontName")}));
  // A copy of a window's rectangle; what lies past its edge takes its background.
  QWidget ventana;
  ventana.resize(40, 30);
  QPalette paleta = ventana.palette();
  paleta.setColor(QPalette::Window, QColor(0, 0, 255));
  ventana.setPalette(paleta);
  ventana.setAutoFillBackground(true);
  // The rectangle starts at (30, 20) in a 40 x 30 window, so only its first 10 x 10 pixels lie
  // inside. Pixel (2, 2) is a copy and (15, 15) is beyond the edge; both must be the window's
  // blue.
  const QImage copia = VyrOption::CaptureWindow(&ventana, true, 30, 20, 20, 20).toImage();
  ASSERT_EQ(copia.size(), QSize(20, 20));
  EXPECT_EQ(QColor(copia.pixel(2, 2)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(copia.pixel(15, 15)), QColor(0, 0, 255));
  // Without a window the result is a null picture, not a blank one of the size asked for.
  EXPECT_TRUE(VyrOption::CaptureWindow(nullptr, true, 0, 0, 5, 5).isNull());
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// Follows one page through its whole life: the list of pictures, loading a PNG, applying it to one
// entry or another, and removing it. The page shows one picture at a time, and the selected row
// decides which property it is written to.
TEST(VyrOption, PaginaDeImagenesConListaVistaYCasillaPNG) {
  QStringList avisos;
  DialogoPropiedades::FijarAviso([&](const QString& t) { avisos << t; });
  VyrOption o;
  o.InitProperties();
  std::unique_ptr<DialogoPropiedades> d(PaginasVyrOption(&o));
  QListWidget* lista = d->ListaImagenes();
  ASSERT_TRUE(lista);
  QStringList textos;
  for (int i = 0; i < lista->count(); ++i) textos << lista->item(i)->text();
  EXPECT_EQ(textos, (QStringList{QStringLiteral("Picture"), QStringLiteral("PictureOptioned"),
                                 QStringLiteral("PictureUnOptioned"), QStringLiteral("MouseIcon")}));
  EXPECT_EQ(d->CasillaPNG()->text(), QStringLiteral("It is a PNG Image"));
  // The box reports what loading found and cannot be ticked by hand.
  EXPECT_FALSE(d->CasillaPNG()->isEnabled());
  EXPECT_EQ(d->FiltroImagen(), QStringLiteral("All Picture Files|*.bmp;*.ico;*.gif;*.png;*.jpg;"));
  // Row 3 is MouseIcon, which takes fewer file types than the pictures, so the filter must follow
  // the selection.
  lista->setCurrentRow(3);
  EXPECT_EQ(d->FiltroImagen(), QStringLiteral("All Picture Files|*.bmp;*.ico;")) << "the mouse icon";
  lista->setCurrentRow(0);

  // A 40 x 20 PNG with a half-transparent column, its name in capitals: decoded by our own decoder
  // over the key colour (236, 233, 216), previewed at 90 % of the 231 x 183 frame's width and
  // centred, the key colour left out of the preview.
  const QString dir = prueba::CarpetaNueva(QStringLiteral("paginapng"));
  QImage png(40, 20, QImage::Format_ARGB32);
  png.fill(QColor(200, 30, 30));
  for (int y = 0; y < 20; ++y) png.setPixelColor(0, y, QColor(0, 0, 255, 128));
  // The extension is in capitals, so recognising the file as PNG must not depend on case.
  const QString ruta = dir + QStringLiteral("/FLECHA.PNG");
  ASSERT_TRUE(png.save(ruta, "PNG"));
  ASSERT_TRUE(d->CargarImagen(QStringLiteral("Picture"), ruta));
  EXPECT_TRUE(d->CasillaPNG()->isChecked());
  // The blend expected for alpha 128: the pixel counts 128 parts, the key colour 127, rounded up
  // in 256ths. For the blue column, red is (0 + 236 * 127 + 255) / 256 = 118, green is 116 and
  // blue 235.
  auto sobreClave = [](int p, int k) { return (p * 128 + k * 127 + 255) / 256; };
  EXPECT_EQ(d->ImagenMostrada().pixelColor(0, 5), QColor(sobreClave(0, 236), sobreClave(0, 233), sobreClave(255, 216)));
  EXPECT_EQ(d->ImagenMostrada().pixelColor(39, 0), QColor(236, 233, 216)) << "the top-right pixel is the key colour";
  // 90 % of 231 is 207, and the 40 x 20 shape gives a height of 207 * 20 / 40 = 103. Centred, that
  // leaves (231 - 207) / 2 = 12 at the side and (183 - 103) / 2 = 40 above.
  EXPECT_EQ(d->VistaPrevia()->geometry(), QRect(12, 40, 207, 103));
  EXPECT_EQ(d->VistaPrevia()->pixmap().toImage().pixelColor(206, 0).alpha(), 0) << "keyed out of the preview";
  d->Aplicar();
  EXPECT_TRUE(o.Propiedad(QStringLiteral("OptionPic")).toBool());
  EXPECT_EQ(qvariant_cast<QPixmap>(o.Propiedad(QStringLiteral("Picture"))).size(), QSize(40, 20));
  // The page's picture goes to the entry selected when applying, with that entry's flag as shown.
  ASSERT_TRUE(d->CargarImagen(QStringLiteral("Picture"), ruta));
  lista->setCurrentRow(1);
  EXPECT_FALSE(d->CasillaPNG()->isChecked()) << "entry 1's stored flag";
  EXPECT_TRUE(d->ImagenMostrada().isNull()) << "entry 1 holds no picture yet";
  EXPECT_TRUE(d->Aplicar());
  EXPECT_EQ(qvariant_cast<QPixmap>(o.Propiedad(QStringLiteral("PictureOptioned"))).size(), QSize(40, 20));
  // The picture came from a PNG, but the flag written is the one shown for this entry, and the box
  // went back to False when the row changed.
  EXPECT_FALSE(o.Propiedad(QStringLiteral("OptionPicOptioned")).toBool());
  EXPECT_TRUE(o.Propiedad(QStringLiteral("OptionPic")).toBool()) << "entry 0 untouched";
  // Empties the property behind the page's back. If Aplicar wrote the page's picture every time,
  // it would fill it again.
  o.FijarPropiedad(QStringLiteral("PictureOptioned"), QVariant());
  EXPECT_TRUE(d->Aplicar());
  EXPECT_TRUE(qvariant_cast<QPixmap>(o.Propiedad(QStringLiteral("PictureOptioned"))).isNull())
      << "nothing added or removed since: nothing written";
  const auto* pestanas = d->findChild<QTabWidget*>();
  ASSERT_TRUE(pestanas);
  EXPECT_EQ(pestanas->tabText(pestanas->count() - 1), QStringLiteral("Image"));
  // The mouse icon entry shows no PNG flag; removing the picture and applying leaves none, flag False.
  lista->setCurrentRow(3);
  EXPECT_FALSE(d->CasillaPNG()->isChecked());
  EXPECT_TRUE(d->ImagenMostrada().isNull());
  lista->setCurrentRow(0);
  EXPECT_TRUE(d->CasillaPNG()->isChecked()) << "the stored flag";
  // Removes the picture from the page only; the property is emptied by the Aplicar that follows,
  // with row 0 selected.
  d->QuitarImagen();
  EXPECT_FALSE(d->CasillaPNG()->isChecked());
  EXPECT_TRUE(d->VistaPrevia()->pixmap().isNull());
  EXPECT_TRUE(d->Aplicar());
  EXPECT_TRUE(qvariant_cast<QPixmap>(o.Propiedad(QStringLiteral("Picture"))).isNull());
  EXPECT_FALSE(o.Propiedad(QStringLiteral("OptionPic")).toBool());
  EXPECT_TRUE(avisos.isEmpty());
  // The hook refers to the local list, so it is emptied before the list goes away.
  DialogoPropiedades::FijarAviso({});
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// For review: the option button's picture page with a PNG added (tests/controls/galeria_controles.sh).
TEST(GaleriaPagina, PaginaDeImagenes) {
  // The variable holds the path of the picture to write. Unset or empty, the test is skipped, so
  // an ordinary run writes no gallery.
  const QByteArray salida = qgetenv("CIMBRA_GALERIA_PAGINA");
  if (salida.isEmpty()) GTEST_SKIP() << "only for the gallery script";
  VyrOption o;
  o.InitProperties();
  std::unique_ptr<DialogoPropiedades> d(PaginasVyrOption(&o));
  QImage png(48, 32, QImage::Format_ARGB32);
  // A transparent background with a smoothed ellipse gives alpha values between none and full
  // along the edge.
  png.fill(Qt::transparent);
  QPainter p(&png);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(40, 110, 200));
  p.drawEllipse(4, 4, 40, 24);
  // The painter must let go of the image before it is saved.
  p.end();
  const QString ruta = prueba::CarpetaNueva(QStringLiteral("galeriapng")) + QStringLiteral("/elipse.png");
  ASSERT_TRUE(png.save(ruta, "PNG"));
  ASSERT_TRUE(d->CargarImagen(QStringLiteral("Picture"), ruta));
  d->findChild<QTabWidget*>()->setCurrentIndex(3);
  d->resize(d->sizeHint());
  d->show();
  // Lets the pending layout and paint events run before the dialog is grabbed.
  QApplication::processEvents();
  ASSERT_TRUE(d->grab().save(QString::fromLocal8Bit(salida)));
}

}  // namespace
}  // namespace cimbra
