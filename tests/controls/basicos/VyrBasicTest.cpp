/*
 * Sends synthetic mouse and key events to a button, a check box, a label and a tab strip, then
 * checks their state, their signals and the pixels they paint. Interactive cases put the control
 * in a shown window and attach a QSignalSpy before the input, so counts start from zero. Picture
 * cases need no window: DrawControl paints and Superficie gives the image to sample. Property bags
 * make a round trip through WriteProperties and ReadProperties, and their keys match whatever the
 * letter case. Controls made with new belong to the window on the stack and die with it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "controls/base/BolsaPropiedades.h"
#include "controls/base/PinturaVyr.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "controls/vyrbasic/VyrTab.h"

namespace cimbra {
namespace {

// The centre is inside the widget whatever size a test gave it; on the 85 x 33 button it is (42,
// 16).
void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

TEST(VyrButton, ClicPorRatonYTeclado) {
  QWidget ventana;
  auto* b = new VyrButton(&ventana);
  b->InitProperties();
  b->SetCaption(QStringLiteral("Aceptar"));
  b->setGeometry(10, 10, 85, 33);
  ventana.show();
  QSignalSpy clics(b, &ControlVyr::Click);
  Clic(b);
  QTest::keyClick(b, Qt::Key_Return);
  QTest::keyClick(b, Qt::Key_Space);
  // One click each from the mouse, Return and Space. The same spy serves the rest of the test, so
  // a later 3 means that nothing was added.
  EXPECT_EQ(clics.size(), 3);
  // A press that ends outside the button is no click.
  QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
  // x = 200 lies beyond the 85-pixel width, but the release still goes to the button that took the
  // press, as it does while the mouse is grabbed.
  QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(200, 5));
  EXPECT_EQ(clics.size(), 3);
  b->SetEnabled(false);
  EXPECT_FALSE(b->isEnabled());
  Clic(b);
  EXPECT_EQ(clics.size(), 3) << "a disabled button raises no click";
  EXPECT_FALSE(b->Value()) << "a button outside a group is never left pressed";
}

TEST(VyrButton, GrupoDeConmutacion) {
  QWidget ventana;
  // The buttons are siblings in one window, so only groupallow and the number tell the groups
  // apart: geometria and refuerzo share group 1, while suelto has that number without being a
  // member.
  auto nuevo = [&](int grupo, bool permitir) {
    auto* b = new VyrButton(&ventana);
    b->InitProperties();
    b->SetGroupAllow(permitir);
    b->SetGroupNumber(grupo);
    b->resize(60, 25);
    return b;
  };
  VyrButton* geometria = nuevo(1, true);
  VyrButton* refuerzo = nuevo(1, true);
  VyrButton* otroGrupo = nuevo(2, true);
  VyrButton* suelto = nuevo(1, false);
  ventana.show();

  // Group 2 gets its pressed button before group 1 is clicked, so a release that spilled over into
  // another group would show.
  otroGrupo->SetValue(true);
  Clic(geometria);
  EXPECT_TRUE(geometria->Value());
  Clic(refuerzo);
  EXPECT_TRUE(refuerzo->Value());
  EXPECT_FALSE(geometria->Value()) << "pressing one releases the others of its group";
  EXPECT_TRUE(otroGrupo->Value()) << "another group number is another group";
  Clic(suelto);
  EXPECT_TRUE(refuerzo->Value()) << "a button without groupallow is not in the group";
  // The view buttons read the pressed state after the click: a second click releases.
  bool pulsadoAlClic = true;
  // The flag starts true and is written inside the handler, so a false afterwards proves both that
  // Click was raised and that the value had already changed by then.
  QObject::connect(refuerzo, &ControlVyr::Click, [&] { pulsadoAlClic = refuerzo->Value(); });
  Clic(refuerzo);
  EXPECT_FALSE(pulsadoAlClic);

  // Stored layouts hold the keys in lower case.
  VyrButton leido;
  // groupallow is stored as -1 and must read as true: a flag is set when it is not zero, not when
  // it equals 1.
  leido.ReadProperties(BolsaPropiedades{{QStringLiteral("groupallow"), -1},
                                        {QStringLiteral("groupnumber"), 3},
                                        {QStringLiteral("value"), true},
                                        {QStringLiteral("windowtheme"), 2}});
  EXPECT_TRUE(leido.GroupAllow());
  EXPECT_EQ(leido.GroupNumber(), 3);
  EXPECT_TRUE(leido.Value());
  BolsaPropiedades escrita;
  leido.WriteProperties(escrita);
  EXPECT_EQ(escrita.Leer(QStringLiteral("WindowTheme"), 0).toInt(), 2) << "look keys are kept";
}

// A disabled picture button shows it is disabled: its own disabled picture where it has one, the
// picture greyed otherwise; every pixel of the enabled picture changes.
TEST(VyrButton, ImagenDeshabilitada) {
  QPixmap imagen(12, 12);
  imagen.fill(QColor(0, 0, 128));
  QPixmap propia(12, 12);
  propia.fill(QColor(200, 0, 0));
  struct Caso {
    const char* nombre;
    bool conPropia;
  };
  const Caso casos[] = {{"picture greyed", false}, {"its disabled picture", true}};
  for (const Caso& c : casos) {
    VyrButton b;
    b.InitProperties();
    b.SetPicture(imagen);
    if (c.conPropia) b.SetPictureDisabled(propia);
    b.resize(43, 35);
    b.DrawControl(true);
    // A deep copy, so that the second DrawControl cannot alter the enabled picture it is compared
    // with.
    const QImage activo = b.Superficie().copy();
    b.SetEnabled(false);
    b.DrawControl(true);
    const QImage inactivo = b.Superficie().copy();
    int pixeles = 0;
    for (int y = 0; y < activo.height(); ++y)
      for (int x = 0; x < activo.width(); ++x) {
        // Only pixels that carry the picture's exact blue are compared, which leaves the button's
        // face and border out.
        if (activo.pixelColor(x, y) != QColor(0, 0, 128)) continue;
        ++pixeles;
        const QColor d = inactivo.pixelColor(x, y);
        if (c.conPropia) {
          EXPECT_EQ(d, QColor(200, 0, 0)) << c.nombre << " at " << x << "," << y;
        } else {
          // (0, 0, 128) has unequal channels, so a pixel left as it was fails this test of grey.
          EXPECT_TRUE(d.red() == d.green() && d.green() == d.blue()) << c.nombre << " at " << x << "," << y;
        }
      }
    // 12 x 12 is 144. The count also proves that the comparisons above ran at all.
    EXPECT_EQ(pixeles, 144) << c.nombre << ": the enabled picture is drawn whole";
  }
}

TEST(VyrCheck, ClicCambiaElValor) {
  QWidget ventana;
  auto* c = new VyrCheck(&ventana);
  c->InitProperties();
  c->setGeometry(0, 0, 120, 20);
  ventana.show();
  QSignalSpy clics(c, &ControlVyr::Click);
  Clic(c);
  EXPECT_TRUE(c->Value());
  QTest::keyClick(c, Qt::Key_Space);
  EXPECT_FALSE(c->Value());
  EXPECT_EQ(clics.size(), 2);
  c->SetValue(true);
  EXPECT_TRUE(c->Value());
  EXPECT_EQ(clics.size(), 2) << "setting the value from code is no click";
  EXPECT_TRUE(c->Propiedad(QStringLiteral("value")).toBool()) << "Value is reached by name too";
}

// A background of its own shows behind the box and caption; the default button face leaves the
// container's painting.
TEST(VyrCheck, FondoPropio) {
  QWidget ventana;
  // The window paints its palette colour behind its children, so (10, 120, 200) can be seen only
  // where the check box paints nothing of its own.
  ventana.setAutoFillBackground(true);
  QPalette paleta = ventana.palette();
  paleta.setColor(QPalette::Window, QColor(10, 120, 200));
  ventana.setPalette(paleta);
  auto* c = new VyrCheck(&ventana);
  c->InitProperties();
  c->SetCaption(QStringLiteral("Tomar el peso propio"));
  c->setGeometry(0, 0, 200, 20);
  ventana.resize(200, 20);
  ventana.show();
  const QPoint libre(190, 2);  // right of the caption, clear of the box and the text
  EXPECT_EQ(ventana.grab().toImage().pixelColor(libre), QColor(10, 120, 200)) << "default: the container shows";
  c->SetBackColor(RGBVyr(251, 226, 226));
  EXPECT_EQ(ventana.grab().toImage().pixelColor(libre), QColor(251, 226, 226));
}

TEST(VyrLabel, CaptionYColorDeEdicion) {
  VyrLabel l;
  l.InitProperties();
  l.SetCaption(QStringLiteral("Usuario"));
  BolsaPropiedades bolsa;
  l.WriteProperties(bolsa);
  EXPECT_EQ(bolsa.Leer(QStringLiteral("captiontext"), QString()).toString(), QStringLiteral("Usuario"));

  VyrLabel leido;
  leido.ReadProperties(BolsaPropiedades{{QStringLiteral("captiontext"), QStringLiteral("Vyrtek")},
                                        {QStringLiteral("wineditcolor"), 0x0000FF00u}});
  EXPECT_EQ(leido.Caption(), QStringLiteral("Vyrtek"));
  EXPECT_EQ(leido.WinEditColor(), 0x0000FF00u);
  // With no caption there is no text over the middle, so the pixel at (20, 10) of the 40 x 20
  // label is the plain swatch.
  leido.SetCaption(QString());
  leido.SetWinEditStyle(true);
  leido.SetWinEditColor(RGBVyr(0, 0, 255));
  leido.resize(40, 20);
  leido.DrawControl(true);
  EXPECT_EQ(leido.Superficie().pixelColor(20, 10), QColor(0, 0, 255)) << "a swatch shows its colour";

  QWidget ventana;
  auto* muestra = new VyrLabel(&ventana);
  muestra->resize(30, 20);
  ventana.show();
  QSignalSpy clics(muestra, &ControlVyr::Click);
  Clic(muestra);
  EXPECT_EQ(clics.size(), 1);
}

TEST(VyrTab, PestanasDesdeUno) {
  QWidget ventana;
  auto* t = new VyrTab(&ventana);
  t->InitProperties();
  t->SetTabCount(3);
  t->SetTabCaption(1, QStringLiteral("Fondo"));
  t->SetTabCaption(2, QStringLiteral("ToolTips"));
  t->setGeometry(0, 0, 300, 200);
  ventana.show();
  EXPECT_EQ(t->ActiveTab(), 1);
  EXPECT_TRUE(t->Pagina(1)->isVisible());
  EXPECT_FALSE(t->Pagina(2)->isVisible());
  EXPECT_EQ(t->Pagina(4), nullptr);

  QSignalSpy clics(t, &ControlVyr::Click);
  QSignalSpy cambios(t, &VyrTab::TabChanged);
  // RectPestana answers in the tab control's own coordinates, which is what mouseClick expects.
  QTest::mouseClick(t, Qt::LeftButton, {}, t->RectPestana(2).center());
  EXPECT_EQ(t->ActiveTab(), 2);
  EXPECT_TRUE(t->Pagina(2)->isVisible());
  EXPECT_FALSE(t->Pagina(1)->isVisible());
  EXPECT_EQ(clics.size(), 1);
  // An ASSERT, because the next line reads the first recorded signal, whose first argument is the
  // new tab's number.
  ASSERT_EQ(cambios.size(), 1);
  EXPECT_EQ(cambios.at(0).at(0).toInt(), 2);

  EXPECT_FALSE(t->SetActiveTab(0));
  EXPECT_FALSE(t->SetActiveTab(4));
  EXPECT_TRUE(t->SetActiveTab(1)) << "the settings window selects the first tab";
  EXPECT_TRUE(t->Pagina(1)->isVisible());
  EXPECT_EQ(clics.size(), 1) << "selecting from code raises no click";

  BolsaPropiedades bolsa;
  t->WriteProperties(bolsa);
  VyrTab leido;
  leido.ReadProperties(bolsa);
  EXPECT_EQ(leido.TabCount(), 3);
  EXPECT_EQ(leido.TabCaption(2), QStringLiteral("ToolTips"));
  // Tab 3 was never given a caption. The default one counts from zero, so the third tab reads "Tab
  // 2".
  EXPECT_EQ(leido.TabCaption(3), QStringLiteral("Tab 2"));
  leido.ReadProperties(BolsaPropiedades{{QStringLiteral("tabcount"), 2}, {QStringLiteral("activetab"), 2}});
  EXPECT_EQ(leido.ActiveTab(), 2);
  EXPECT_EQ(leido.TabCount(), 2);
}

TEST(VyrTab, FlechasSoloConElFocoEnLasPestanas) {
  QWidget ventana;
  auto* t = new VyrTab(&ventana);
  t->InitProperties();
  t->SetTabCount(3);
  t->setGeometry(0, 0, 300, 200);
  // Qt hands a key that a child ignores on to its parent, so an arrow pressed on a page's button
  // can climb up to the tab control.
  auto* anterior = new VyrButton(t->Pagina(2));
  anterior->SetCaption(QStringLiteral("Anterior"));
  anterior->setGeometry(10, 10, 90, 26);
  auto* simple = new QPushButton(QStringLiteral("Siguiente"), t->Pagina(2));
  simple->setGeometry(110, 10, 90, 26);
  ventana.show();
  ventana.activateWindow();
  // Without an active window QApplication::focusWidget() would not be the button, and the checks
  // below would say nothing about the keys.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  t->SetActiveTab(2);
  // An arrow on a page's button (ours or a plain one) is that button's key.
  for (QWidget* boton : {static_cast<QWidget*>(anterior), static_cast<QWidget*>(simple)}) {
    for (Qt::Key tecla : {Qt::Key_Left, Qt::Key_Right}) {
      // The focus is set again for each key, since an arrow may move it from one button to its
      // neighbour.
      boton->setFocus();
      ASSERT_EQ(QApplication::focusWidget(), boton);
      QTest::keyClick(boton, tecla);
      EXPECT_EQ(t->ActiveTab(), 2) << boton->metaObject()->className() << " " << int(tecla);
    }
  }
  // With the focus on the strip the arrows step through the tabs.
  t->setFocus();
  QTest::keyClick(t, Qt::Key_Left);
  EXPECT_EQ(t->ActiveTab(), 1);
  QTest::keyClick(t, Qt::Key_Left);
  EXPECT_EQ(t->ActiveTab(), 3) << "round from the first to the last";
  QTest::keyClick(t, Qt::Key_Right);
  EXPECT_EQ(t->ActiveTab(), 1);
  // Ctrl+Tab still turns the page from inside it.
  t->SetActiveTab(2);
  // The button lives on page 2, so that page must be showing before the button can take the focus.
  simple->setFocus();
  QTest::keyClick(simple, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(t->ActiveTab(), 3);
}

}  // namespace
}  // namespace cimbra
