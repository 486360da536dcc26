/*
 * Covers the helpers that open a mail link, set up a form's tooltips and size a window to the
 * screen. The tooltip path starts from the global ConfiguracionToolTips: ConfigurarToolTips
 * corrects bad settings in place, applies them to the VyrToolTip, then takes the texts from the
 * form's controls and registers them there. Two pieces of shared state outlive a test, those
 * settings and the URL opener, so the fixture restores the first and the mail test resets the
 * second.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "controls/base/ControlVyr.h"
#include "controls/base/Fuentes.h"
#include "controls/tooltip/VyrToolTip.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"

namespace cimbra {
namespace {

TEST(AbrirCorreo, Enlace) {
  struct Caso {
    const char* que;
    QString direccion, asunto, cuerpo, enlace;
  };
  // Only the parts that have text are added: the first one follows a question mark, the next an
  // ampersand, so a body without a subject still starts with the question mark. The scheme is
  // looked for without regard to case, and an address shorter than the scheme must still get it in
  // front.
  const Caso casos[] = {
      {"the scheme goes in front", QStringLiteral("soporte@vyrtek.com"), {}, {},
       QStringLiteral("mailto:soporte@vyrtek.com")},
      {"a scheme in capitals is not doubled", QStringLiteral("MAILTO:soporte@vyrtek.com"), {}, {},
       QStringLiteral("MAILTO:soporte@vyrtek.com")},
      {"mixed case neither", QStringLiteral("MailTo:a@b"), {}, {}, QStringLiteral("MailTo:a@b")},
      {"subject and body", QStringLiteral("a@b"), QStringLiteral("Consulta"), QStringLiteral("Hola"),
       QStringLiteral("mailto:a@b?subject=Consulta&body=Hola")},
      {"only a body", QStringLiteral("a@b"), {}, QStringLiteral("Hola"), QStringLiteral("mailto:a@b?body=Hola")},
      {"only a subject, unescaped", QStringLiteral("a@b"), QStringLiteral("Cimbra 2024 & más"), {},
       QStringLiteral("mailto:a@b?subject=Cimbra 2024 & más")},
      {"an address shorter than the scheme", QStringLiteral("mail"), {}, {}, QStringLiteral("mailto:mail")},
      {"an empty address", QString(), {}, {}, QStringLiteral("mailto:")},
  };
  for (const Caso& c : casos) EXPECT_EQ(EnlaceCorreo(c.direccion, c.asunto, c.cuerpo), c.enlace) << c.que;
}

// The result runs opposite to the opener's: the opener returns true when it succeeded, AbrirCorreo
// returns true when nothing was opened.
TEST(AbrirCorreo, VerdaderoCuandoNoSeAbre) {
  QUrl recibido;
  FijarAbridorUrl([&](const QUrl& url) {
    recibido = url;
    return true;
  });
  EXPECT_FALSE(AbrirCorreo(QStringLiteral("soporte@vyrtek.com"), QString(), QString()));
  EXPECT_EQ(recibido.scheme(), QStringLiteral("mailto"));
  EXPECT_EQ(recibido.path(), QStringLiteral("soporte@vyrtek.com"));

  FijarAbridorUrl([](const QUrl&) { return false; });  // no mail program
  EXPECT_TRUE(AbrirCorreo(QStringLiteral("soporte@vyrtek.com"), QString(), QString()));
  // Removes the injected opener, so later tests do not run with one that refuses every link.
  FijarAbridorUrl({});
}

struct ToolTips : ::testing::Test {
  QWidget forma;
  VyrToolTip* tip = nullptr;
  ConfiguracionToolTipsT guardada;

  void SetUp() override {
    // ConfigurarToolTips writes corrected values into this global, so a copy is kept here and put
    // back in TearDown; otherwise the results would depend on test order.
    guardada = ConfiguracionToolTips;
    tip = new VyrToolTip(&forma);
    tip->InitProperties();
  }
  void TearDown() override { ConfiguracionToolTips = guardada; }

  // The parent widget owns the new control and deletes it, so tests keep only a plain pointer. The
  // Tag is stored apart from the tip text because it supplies the title.
  QWidget* Control(const QString& nombre, const QString& texto, const QString& tag, QWidget* padre = nullptr) {
    auto* w = new QWidget(padre ? padre : &forma);
    w->setObjectName(nombre);
    w->setToolTip(texto);
    FijarTag(w, tag);
    return w;
  }
  // Returns -1 for a control that was not registered, which the tests use to prove that it has no
  // tip.
  int Indice(QWidget* w) const {
    for (int i = 0; i < tip->Cantidad(); ++i)
      if (tip->RegistroEn(i).control == w) return i;
    return -1;
  }
};

TEST_F(ToolTips, AjustesDelUsuario) {
  struct Caso {
    uint8_t tamano;
    double puntos;
    uint8_t tamanoDespues;
  };
  // Sizes 1 to 7 are valid and keep their index. 0 and 8 lie just outside, fall back to index 4,
  // which is 10 points, and that 4 is written back to the settings.
  const Caso casos[] = {{0, 10, 4}, {8, 10, 4}, {1, 7, 1}, {5, 11, 5}, {7, 14, 7}};
  for (const Caso& c : casos) {
    ConfiguracionToolTips.TamanoLetra = c.tamano;
    ConfigurarToolTips(&forma, tip);
    // Without the cast, a uint8_t would be printed as a character instead of a number.
    EXPECT_EQ(tip->Font().pixelSize(), PixelesFuente(c.puntos)) << "size index " << int(c.tamano);
    EXPECT_EQ(tip->Font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(ConfiguracionToolTips.TamanoLetra, c.tamanoDespues);
  }

  ConfiguracionToolTips.ColorFondo = 0;
  ConfiguracionToolTips.ColorLetra = RGBVyr(1, 2, 3);
  // The flags are integers, with -1 for on and 0 for off: Tradicional selects Standard when on and
  // Balloon when off.
  ConfiguracionToolTips.Tradicional = -1;
  ConfiguracionToolTips.Centrado = -1;
  ConfigurarToolTips(&forma, tip);
  EXPECT_EQ(ConfiguracionToolTips.ColorFondo, RGBVyr(255, 244, 214)) << "black background becomes pale yellow";
  EXPECT_EQ(tip->BackColor(), RGBVyr(255, 244, 214));
  EXPECT_EQ(tip->ForeColor(), RGBVyr(1, 2, 3));
  EXPECT_EQ(tip->Style(), VyrToolTip::Standard);
  EXPECT_TRUE(tip->Centered());

  // Runs on the same tip again, so the style and centring set above must be undone, not just set
  // once.
  ConfiguracionToolTips.Tradicional = 0;
  ConfiguracionToolTips.Centrado = 0;
  ConfigurarToolTips(&forma, tip);
  EXPECT_EQ(tip->Style(), VyrToolTip::Balloon);
  EXPECT_FALSE(tip->Centered());
}

TEST_F(ToolTips, RegistroDeLosControles) {
  QWidget* marco = Control(QStringLiteral("Marco"), QString(), QString());
  QWidget* guardar = Control(QStringLiteral("Guardar"), QStringLiteral("Guarda el proyecto"), QStringLiteral("  Guardar  "));
  QWidget* pestana = Control(QStringLiteral("Pestana"), QStringLiteral("Fondo del programa"), QStringLiteral("Tab0Fondo"));
  // Has a Tag but only blanks as text: a title alone must not create a tip.
  QWidget* blanco = Control(QStringLiteral("Blanco"), QStringLiteral("  "), QStringLiteral("Titulo"));
  QWidget* dentro = Control(QStringLiteral("Dentro"), QStringLiteral("En un marco"), QString(), marco);
  // Must follow the creation of the controls, since their texts and Tags are read during this
  // call.
  ConfigurarToolTips(&forma, tip);

  // Stops the test here if the control is missing, because RegistroEn would otherwise be called
  // with -1.
  ASSERT_GE(Indice(guardar), 0);
  EXPECT_EQ(tip->RegistroEn(Indice(guardar)).texto, QStringLiteral("Guarda el proyecto"));
  EXPECT_EQ(tip->RegistroEn(Indice(guardar)).titulo, QStringLiteral("Guardar")) << "the Tag, trimmed";
  EXPECT_EQ(tip->RegistroEn(Indice(guardar)).icono, 0);
  EXPECT_EQ(guardar->toolTip(), QString()) << "the standard tip must not show as well";

  ASSERT_GE(Indice(pestana), 0);
  EXPECT_EQ(tip->RegistroEn(Indice(pestana)).titulo, QString()) << "a Tag beginning with Tab0 gives no title";

  EXPECT_EQ(Indice(blanco), -1) << "blank tip text: no tip";
  EXPECT_EQ(blanco->toolTip(), QStringLiteral("  ")) << "and the text stays";
  EXPECT_EQ(Indice(marco), -1);
  EXPECT_GE(Indice(dentro), 0) << "controls inside containers count too";
}

TEST(CentrarFormulario, NoventaPorCientoCentrado) {
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  ASSERT_NE(pantalla, nullptr);
  const QRect area = pantalla->geometry();
  QWidget ventana;
  CentrarFormulario(&ventana, 0, 0.9, 0.9, true, true);
  // For a screen 1366 pixels wide, 1229.4 rounds to 1229, and the left margin below is 137 / 2 =
  // 68 by integer division.
  const QSize esperado(static_cast<int>(std::nearbyint(area.width() * 0.9)),
                       static_cast<int>(std::nearbyint(area.height() * 0.9)));
  EXPECT_EQ(ventana.size(), esperado);
  // The screen's own corner is added because a screen need not start at 0,0 on the desktop.
  EXPECT_EQ(ventana.pos(), area.topLeft() + QPoint((area.width() - esperado.width()) / 2,
                                                   (area.height() - esperado.height()) / 2));
  EXPECT_EQ(ventana.windowState(), Qt::WindowNoState);

  QWidget grande;
  // The second argument picks the window state: 2 ends maximized, 0 ends normal.
  CentrarFormulario(&grande, 2, 0.9, 0.9, true, true);
  EXPECT_TRUE(grande.windowState().testFlag(Qt::WindowMaximized));
  // Leaves the maximized state so that the size stored underneath can be read.
  grande.setWindowState(Qt::WindowNoState);
  EXPECT_EQ(grande.size(), esperado) << "restored, the window is 90 % of the screen";

  // Without the adjust flags the size is kept.
  QWidget inicio;
  inicio.resize(300, 200);
  // The factors 0.75 and 0.8 are passed on purpose: with both flags false they must have no effect
  // on the size.
  CentrarFormulario(&inicio, 0, 0.75, 0.8, false, false);
  EXPECT_EQ(inicio.size(), QSize(300, 200));
}

}  // namespace
}  // namespace cimbra
