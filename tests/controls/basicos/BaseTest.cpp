/*
 * Checks the base layer of the controls: the property bag, the colour, line and gradient routines,
 * the font mapping and the routing of keys. The painting tests draw on small white images and read
 * back single pixels, so they need no window. The key test does need one: it shows a dialog, gives
 * focus to a child inside a frame or a panel, sends a key and compares the key signals raised by
 * the child with those raised by its container. One gradient test also installs the property
 * message hook and empties it again before its local list goes away.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "../comun/DialogoConAceptar.h"
#include <functional>

#include "controls/base/BolsaPropiedades.h"
#include "controls/base/ControlVyr.h"
#include "controls/base/Fuentes.h"
#include "controls/base/PinturaVyr.h"
#include "controls/base/VyrGradiente.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/textbox/VyrText.h"

namespace cimbra {
namespace {

// Key case must not matter whether an entry came from the constructor's list or from Escribir. The
// third argument of Escribir is the default of the key, and it decides whether the value is
// stored.
TEST(BolsaPropiedades, ClavesSinMayusculasYDefectos) {
  BolsaPropiedades bolsa{{QStringLiteral("captionfontshadow"), 0x00123456u}};
  EXPECT_EQ(bolsa.Leer(QStringLiteral("CaptionFontShadow"), 0u).toUInt(), 0x00123456u);
  EXPECT_EQ(bolsa.Leer(QStringLiteral("Falta"), 42).toInt(), 42) << "a missing key reads as its default";

  bolsa.Escribir(QStringLiteral("Caption"), QStringLiteral("Hola"), QString());
  EXPECT_TRUE(bolsa.Contiene(QStringLiteral("CAPTION")));
  // The entry "Hola" is still in the bag here, so writing the default has to erase it and not
  // merely skip the write. A stale entry would otherwise be read back in place of the default.
  bolsa.Escribir(QStringLiteral("caption"), QString(), QString());
  EXPECT_FALSE(bolsa.Contiene(QStringLiteral("Caption"))) << "a value equal to its default is not written";

  // Numbers compare by value whatever their type: a colour given as int equals its default.
  bolsa.Escribir(QStringLiteral("BackColor"), static_cast<int>(0x8000000F), 0x8000000Fu);
  bolsa.Escribir(QStringLiteral("Width"), static_cast<int16_t>(7), 7);
  // -1 and true differ as plain integers but agree as truth values, so this too counts as equal to
  // the default and stays out of the bag.
  bolsa.Escribir(QStringLiteral("Enabled"), -1, true);
  EXPECT_FALSE(bolsa.Contiene(QStringLiteral("Width")));
  EXPECT_FALSE(bolsa.Contiene(QStringLiteral("Enabled")));
}

TEST(PinturaVyr, RutinasDeColor) {
  struct Caso {
    const char* que;
    uint32_t obtenido;
    uint32_t esperado;
  };
  // The amount is added to each channel and the result is held to 0..255. With the last argument
  // true, blue gains blue * amount / 192, truncated toward zero, in place of the full amount. Blue
  // 50 with 48 gives 12.5, so 12 and a result of 62; blue 50 with -30 gives -7.8, so -7 and 43. At
  // blue 192 the share is the whole amount, which is why both rules meet there. In TranslateColor
  // a high byte of 0x80 selects a system colour, and 0 leaves the value as it is.
  const Caso casos[] = {
      {"white shaded up stays white", ShadeColor(0x00FFFFFF, 30, true), 0x00FFFFFF},
      {"black shaded down stays black", ShadeColor(0, -30, false), 0},
      {"proportional blue of 0 stays 0", ShadeColor(RGBVyr(10, 20, 0), 30, true), RGBVyr(40, 50, 0)},
      {"the line's shade of a 128 grey", ShadeColor(RGBVyr(128, 128, 128), 38, true), RGBVyr(166, 166, 153)},
      {"a shadow raised by 15", ShadeColor(RGBVyr(128, 128, 128), 15, false), 0x008F8F8F},
      {"a channel of 240 raised by 15 caps at 255", ShadeColor(RGBVyr(240, 0, 0), 15, false), RGBVyr(255, 15, 15)},
      {"proportional: blue gains a share of its own value", ShadeColor(RGBVyr(200, 100, 50), 48, true), RGBVyr(248, 148, 62)},
      {"proportional down: the blue share truncates toward zero", ShadeColor(RGBVyr(200, 100, 50), -30, true),
       RGBVyr(170, 70, 43)},
      {"red capped, the others raised", ShadeColor(RGBVyr(250, 20, 10), 10, false), RGBVyr(255, 30, 20)},
      {"green floored at 0", ShadeColor(RGBVyr(250, 20, 10), -30, true), RGBVyr(220, 0, 9)},
      {"at blue 192 both rules agree", ShadeColor(RGBVyr(192, 192, 192), -30, true), RGBVyr(162, 162, 162)},
      {"an amount of 0", ShadeColor(RGBVyr(12, 34, 56), 0, true), RGBVyr(12, 34, 56)},
      {"lighten by 0", LightenColor(RGBVyr(12, 34, 56), 0), RGBVyr(12, 34, 56)},
      {"lighten by 255", LightenColor(RGBVyr(12, 34, 56), 255), 0x00FFFFFF},
      {"an RGB value translates to itself", TranslateColor(0x00D6F4FF), 0x00D6F4FF},
      {"button shadow", TranslateColor(0x80000010), ColorSistema(ColorSombraBoton)},
      {"button face", TranslateColor(0x8000000F), ColorSistema(ColorCaraBoton)},
      {"an unknown system colour is black", TranslateColor(0x800000FF), 0},
      {"a palette index is black", TranslateColor(0x01000005), 0},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.obtenido, c.esperado) << c.que;

  // The expected entries are built from the same system colours the table is filled from, so the
  // check holds whatever colours the system has.
  SysColorsT sys{};
  GetSystemColors(sys);
  EXPECT_EQ(sys[0], ShadeColor(ColorSistema(ColorCaraBoton), 30, true));
  EXPECT_EQ(sys[3], ColorSistema(ColorSombraBoton));
  EXPECT_EQ(sys[6], ColorSistema(ColorLuzBoton));
}

// QImage leaves new pixels uninitialised, so the fill is what lets a test take white to mean "not
// painted".
QImage Blanco(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  return img;
}

// DrawLine leaves its end point unpainted in either direction: 0 to 10 covers columns 0 to 9, and
// going up from 10 to 2 stops at row 3. Lines that are chained or meet at corners depend on this.
TEST(PinturaVyr, LineaSinPuntoFinal) {
  QImage img = Blanco(12, 12);
  {
    // The inner block ends the painter before the image is read.
    QPainter p(&img);
    DrawLine(p, 0, 0, 10, 0, 0);
    DrawLine(p, 5, 10, 5, 2, 0);  // upwards: rows 10 down to 3
  }
  for (int x = 0; x <= 9; ++x) EXPECT_EQ(img.pixelColor(x, 0), QColor(Qt::black)) << x;
  EXPECT_EQ(img.pixelColor(10, 0), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(5, 10), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(5, 3), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(5, 2), QColor(Qt::white));
}

TEST(VyrGradiente, Paletas) {
  VyrGradiente g;
  g.SetColours({0x000000, 0xFFFFFF});
  // One position for two colours is enough here: with false as the second argument the colours are
  // spread evenly and the positions do not shape the result. A count of 2 gives three entries,
  // both ends included.
  g.SetColourPositions({0});
  // 127.5 rounds to the even 128.
  EXPECT_EQ(g.CalculateGradient(2, false), (std::vector<uint32_t>{0x000000, 0x808080, 0xFFFFFF}));
  EXPECT_EQ(g.CalculateGradient(0, false), (std::vector<uint32_t>{0x000000})) << "count 0: the first colour";

  const uint32_t S = RGBVyr(200, 100, 0), E = RGBVyr(0, 100, 200);
  g.SetColours({S, E, S});
  g.SetColourPositions({0, 20, 40});
  // A count of 40 gives entries 0 to 40. Entry 20 is the second colour, and entry 10 lies halfway
  // to it: (200 + 0) / 2 = 100 for red, 100 throughout for green and (0 + 200) / 2 = 100 for blue.
  const std::vector<uint32_t> ida = g.CalculateGradient(40, true);
  ASSERT_EQ(ida.size(), 41u);
  EXPECT_EQ(ida[0], S);
  EXPECT_EQ(ida[20], E);
  EXPECT_EQ(ida[40], S);
  EXPECT_EQ(ida[10], RGBVyr(100, 100, 100));

  g.SetColours({RGBVyr(9, 9, 9), RGBVyr(9, 9, 9)});
  for (uint32_t c : g.CalculateGradient(5, false)) EXPECT_EQ(c, RGBVyr(9, 9, 9)) << "equal colours: uniform";

  // Positions that do not match the colours: the library's message, then the lists as they are.
  QStringList avisos;
  // The hook refers to the local list, so it has to be emptied before the test returns. It is
  // installed ahead of the matching lists too, which proves that the single message expected at
  // the end comes from the mismatch.
  FijarAvisoPropiedad([&](const QString&, const QString& texto) { avisos << texto; });
  g.SetColours({S, E, S});
  g.SetColourPositions({0, 20, 40});
  g.CalculateGradient(40, true);
  EXPECT_TRUE(avisos.isEmpty()) << "matching lists say nothing";
  g.SetColourPositions({0, 40});
  g.CalculateGradient(40, true);
  FijarAvisoPropiedad({});
  EXPECT_EQ(avisos, QStringList{QStringLiteral("Position array and Colour array do not contain equal number of items")});
}

// With the last argument at 1 the first half of the area is left alone: 9 / 2 = 4 in whole
// numbers, so rows 0 to 3 stay white. Both colours are black, which makes any painted row easy to
// tell from the background.
TEST(VyrGradiente, BanderaDejaLaPrimeraMitad) {
  QImage img = Blanco(4, 12);
  VyrGradiente g;
  g.SetColours({0x000000, 0x000000});
  {
    QPainter p(&img);
    // The gradient draws through this painter, so it must be attached before the draw and the
    // painter must still be active then.
    g.Attach(&p);
    g.DrawLinearGradient(0, 0, 4, 9, true, 1);  // count 9: lines 4 to 9
  }
  for (int y = 0; y <= 3; ++y) EXPECT_EQ(img.pixelColor(1, y), QColor(Qt::white)) << y;
  for (int y = 4; y <= 9; ++y) EXPECT_EQ(img.pixelColor(1, y), QColor(Qt::black)) << y;
  EXPECT_EQ(img.pixelColor(1, 10), QColor(Qt::white));
}

TEST(Fuentes, CarasYTamanos) {
  EXPECT_EQ(FamiliaFuente(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(FamiliaFuente(QStringLiteral("Times New Roman")), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(FamiliaFuente(QStringLiteral("tahoma")), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(FamiliaFuente(QStringLiteral("Verdana")), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(FamiliaFuente(QStringLiteral("MS Sans Serif")), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(FamiliaFuente(QStringLiteral("DejaVu Sans Mono")), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(PixelesFuente(9.75), 13);
  EXPECT_EQ(PixelesFuente(14.25), 19);
  EXPECT_EQ(PixelesFuente(10), 13);
  EXPECT_EQ(PixelesFuente(14), 19);
  EXPECT_EQ(PixelesFuente(8), 11);
  const QFont f = FuenteVyr(QStringLiteral("Arial"), 9.75, true);
  EXPECT_EQ(f.family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(f.pixelSize(), 13);
  EXPECT_TRUE(f.bold());
  EXPECT_DOUBLE_EQ(PuntosFuente(f), 9.75);
}

// Counts the three key signals of one control. The lambdas hold the address of this object, so it
// must not be copied or moved, and it has to live as long as keys are sent to the control.
struct ConteoTeclas {
  int abajo = 0, pulsada = 0, arriba = 0;
  explicit ConteoTeclas(ControlVyr* c) {
    QObject::connect(c, &ControlVyr::KeyDown, c, [this](int16_t&, int16_t&) { ++abajo; });
    QObject::connect(c, &ControlVyr::KeyPress, c, [this](int16_t&) { ++pulsada; });
    QObject::connect(c, &ControlVyr::KeyUp, c, [this](int16_t&, int16_t&) { ++arriba; });
  }
};

// A key pressed on a control inside a frame or a panel is that control's, not the container's;
// it still goes on to the dialog, whose Esc and default button work as without the container.
TEST(ControlVyr, LasTeclasDeUnControlInteriorNoSonDelContenedor) {
  struct Caso {
    Qt::Key tecla;
    int resultado;  // -1: the dialog stays open
    bool pulsada;   // the child raises KeyPress
  };
  // F2 produces no character, so it raises KeyDown and KeyUp without KeyPress, while Esc and
  // Return do raise KeyPress. Rejected is 0 in Qt, which is why "stays open" needs a negative
  // mark.
  const Caso casos[] = {{Qt::Key_Escape, QDialog::Rejected, true},
                        {Qt::Key_Return, QDialog::Accepted, true},
                        {Qt::Key_F2, -1, false},
                        {Qt::Key_A, -1, true}};
  const std::function<ControlVyr*(QWidget*)> contenedores[] = {[](QWidget* p) { return new VyrFrame(p); },
                                                              [](QWidget* p) { return new VyrPanel(p); }};
  const std::function<ControlVyr*(QWidget*)> hijos[] = {[](QWidget* p) { return new VyrOption(p); },
                                                       [](QWidget* p) { return new VyrText(p); }};
  for (const auto& crearContenedor : contenedores) {
    for (const auto& crearHijo : hijos) {
      for (const Caso& c : casos) {
        DialogoConAceptar dialogo;
        QDialog& d = dialogo.dialogo;
        ControlVyr* contenedor = crearContenedor(&d);
        contenedor->setMinimumSize(200, 80);
        dialogo.Agregar(contenedor);
        ControlVyr* hijo = crearHijo(contenedor);
        hijo->setGeometry(20, 30, 120, 22);
        dialogo.Mostrar();
        hijo->setFocus();
        // A control may hand its focus to an editor inside it, so the key is sent to whichever
        // widget really has the focus. The assertion accepts the child itself or one of its
        // descendants.
        QWidget* receptor = QApplication::focusWidget();
        SCOPED_TRACE(QStringLiteral("%1 in %2, key %3")
                         .arg(QString::fromLatin1(hijo->metaObject()->className()),
                              QString::fromLatin1(contenedor->metaObject()->className()))
                         .arg(c.tecla)
                         .toStdString());
        ASSERT_TRUE(receptor == hijo || (receptor && hijo->isAncestorOf(receptor)));
        // The counters start after the focus has moved, so they see just the key sent below, and
        // they are destroyed before the dialog that owns both controls.
        ConteoTeclas delContenedor(contenedor), delHijo(hijo);
        QTest::keyPress(receptor, c.tecla);
        // A dialog the key closed hears no release: that goes to the window the focus moved to.
        if (d.isVisible()) QTest::keyRelease(receptor, c.tecla);
        EXPECT_EQ(delContenedor.abajo, 0);
        EXPECT_EQ(delContenedor.pulsada, 0);
        EXPECT_EQ(delContenedor.arriba, 0);
        EXPECT_EQ(delHijo.abajo, 1);
        EXPECT_EQ(delHijo.pulsada, c.pulsada ? 1 : 0);
        if (c.resultado < 0) {
          EXPECT_TRUE(d.isVisible());
          EXPECT_EQ(delHijo.arriba, 1);
        } else {
          EXPECT_FALSE(d.isVisible());
          EXPECT_EQ(d.result(), c.resultado);
        }
      }
    }
    // A plain widget the form places in the container (the grids of the data dialogs): its keys
    // are not the container's either.
    for (const Caso& c : casos) {
      QDialog d;
      auto* capa = new QVBoxLayout(&d);
      ControlVyr* contenedor = crearContenedor(&d);
      contenedor->setMinimumSize(200, 80);
      capa->addWidget(contenedor);
      // Qt passes a key that a widget ignores on to its parent, so the container does receive some
      // of these keys and has to tell them from its own. A plain line edit has no ControlVyr
      // signals, which leaves the container's counts as the thing to check.
      auto* hijo = new QLineEdit(contenedor);
      hijo->setGeometry(20, 30, 120, 22);
      d.show();
      d.activateWindow();
      QApplication::setActiveWindow(&d);
      hijo->setFocus();
      SCOPED_TRACE(QStringLiteral("QLineEdit in %1, key %2")
                       .arg(QString::fromLatin1(contenedor->metaObject()->className()))
                       .arg(c.tecla)
                       .toStdString());
      ConteoTeclas delContenedor(contenedor);
      QTest::keyPress(hijo, c.tecla);
      if (d.isVisible()) QTest::keyRelease(hijo, c.tecla);
      EXPECT_EQ(delContenedor.abajo, 0);
      EXPECT_EQ(delContenedor.pulsada, 0);
      EXPECT_EQ(delContenedor.arriba, 0);
    }
  }
}

}  // namespace
}  // namespace cimbra
