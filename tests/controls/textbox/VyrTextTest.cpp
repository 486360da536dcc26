#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <memory>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QTest>

#include "controls/base/PaginaPropiedades.h"
#include "controls/textbox/CasoTexto.h"
#include "controls/textbox/PaginasTexto.h"
#include "controls/textbox/VyrMText.h"
#include "controls/textbox/VyrText.h"

namespace cimbra {
namespace {

// Types a text key by key, accented letters included (QTest only types ASCII).
void Teclear(QWidget* w, const QString& texto) {
  for (const QChar c : texto) {
    const int tecla = c.toUpper().unicode();
    QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &suelta);
  }
}

TEST(CasoTexto, ConversionDeTeclasYDeTexto) {
  struct Tecla {
    int16_t entrada;
    int autoCase;
    int16_t salida;
  };
  const Tecla teclas[] = {{'a', 1, 'A'}, {241, 1, 209} /* ñ -> Ñ */, {252, 1, 252} /* ü stays while typing */,
                          {193, 2, 193} /* Á stays while typing */, {'Q', 2, 'q'}, {'q', 3, 'q'},
                          {13, 0, 0}, {9, 1, 0}, {27, 2, 0}, {'x', 0, 'x'}};
  for (const Tecla& t : teclas) EXPECT_EQ(FiltrarTecla(t.entrada, t.autoCase), t.salida) << t.entrada;
  EXPECT_EQ(ConvertirCaso(QStringLiteral("mcDONALD s.a."), 3), QStringLiteral("Mcdonald S.a."));
  EXPECT_EQ(ConvertirCaso(QStringLiteral("güemes"), 1), QStringLiteral("GÜEMES"));
  EXPECT_EQ(ConvertirCaso(QStringLiteral("ÁREA"), 2), QStringLiteral("área"));
  EXPECT_EQ(ConvertirCaso(QStringLiteral("uno\tdos\ntres"), 3), QStringLiteral("Uno\tDos\nTres"));
}

TEST(VyrText, TecleoEnMayusculasLimiteYCambioUnaVez) {
  VyrText t;
  t.resize(200, 24);
  t.SetAutoCase(VyrText::Upper);
  t.SetMaxLength(5);
  t.show();
  int cambios = 0;
  QList<int> pulsadas;
  QObject::connect(&t, &VyrText::Change, [&] { ++cambios; });
  QObject::connect(&t, &ControlVyr::KeyPress, [&](int16_t& k) { pulsadas << k; });
  Teclear(t.Editor(), QStringLiteral("ñandú y más"));
  EXPECT_EQ(t.Text(), QStringLiteral("ÑANDÚ"));
  ASSERT_GE(pulsadas.size(), 1);
  EXPECT_EQ(pulsadas.first(), 209);

  cambios = 0;
  t.SetText(QStringLiteral("o'neil"));
  EXPECT_EQ(t.Text(), QStringLiteral("O'NEI")) << "the limit holds for code writes too";
  EXPECT_EQ(cambios, 1);

  // A host that cancels the key keeps it out.
  VyrText u;
  u.show();
  QObject::connect(&u, &ControlVyr::KeyPress, [](int16_t& k) {
    if (k == ';') k = 0;
  });
  Teclear(u.Editor(), QStringLiteral("a;b"));
  EXPECT_EQ(u.Text(), QStringLiteral("ab"));
}

TEST(VyrText, EntradaDelFocoSegunSelLengthYSelStart) {
  QWidget ventana;
  auto* t = new VyrText(&ventana);
  auto* otro = new VyrText(&ventana);
  t->SetText(QStringLiteral("CIMBRA"));
  ventana.show();
  QApplication::setActiveWindow(&ventana);
  t->SetSelLength(0);
  otro->setFocus();
  t->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(t->Editor()->selectedText(), QStringLiteral("CIMBRA"));
  t->SetSelLength(1);
  t->SetSelStart(1);
  otro->setFocus();
  t->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(t->Editor()->cursorPosition(), 6);
  EXPECT_TRUE(t->Editor()->selectedText().isEmpty());
}

TEST(VyrMText, SaltosDeLineaYMayusculas) {
  VyrMText m;
  m.show();
  m.SetText(QStringLiteral("  línea uno\nlínea dos  "));
  EXPECT_EQ(m.Text(), QStringLiteral("  línea uno\nlínea dos  "));
  m.SetAutoCase(1);
  EXPECT_EQ(m.Text(), QStringLiteral("  LÍNEA UNO\nLÍNEA DOS  "));
}

TEST(VyrMText, BarraPropiaSigueAlTexto) {
  VyrMText m;
  m.resize(200, 120);
  m.show();
  QStringList lineas;
  for (int i = 0; i < 60; ++i) lineas << QStringLiteral("línea %1").arg(i);
  m.SetText(lineas.join(QLatin1Char('\n')));
  BarraVyr* b = m.Barra();
  ASSERT_FALSE(b->isHidden());
  EXPECT_FALSE(m.Editor()->verticalScrollBar()->isVisible()) << "the edit's own bar stays hidden";
  EXPECT_FALSE(b->Geometria().Deshabilitada());
  EXPECT_TRUE(b->Geometria().PulgarVisible());
  // The edit ends where the bar's strip begins: no overlap.
  EXPECT_LE(m.Editor()->geometry().right(), b->geometry().left());

  const QPoint abajo = b->Rectangulo(BarraVyr::BotonAbajo).center();
  QTest::mouseClick(b, Qt::LeftButton, {}, abajo);
  EXPECT_EQ(m.Editor()->verticalScrollBar()->value(), 1);
  // Scrolling by other means (keys, wheel) moves the thumb too.
  const float antes = b->Geometria().Arriba();
  m.Editor()->verticalScrollBar()->setValue(30);
  EXPECT_GT(b->Geometria().Arriba(), antes);

  // A short text: the bar shows disabled.
  m.SetText(QStringLiteral("corto"));
  EXPECT_TRUE(b->Geometria().Deshabilitada());
  EXPECT_EQ(b->EstadoDe(BarraVyr::BotonArriba), BarraVyr::Inhabilitado);

  // Without the bar the edit takes the whole width again.
  m.SetScrollBar(false);
  EXPECT_TRUE(b->isHidden());
  EXPECT_GT(m.Editor()->geometry().right(), b->geometry().left());
}

// The frames of the text boxes, read on the control's surface at x = 20.
TEST(VyrText, MarcosDeCadaAspecto) {
  const auto rgb = [](uint32_t c) { return QColor(RojoDe(c), VerdeDe(c), AzulDe(c)); };
  const QColor luz = rgb(ColorSistema(ColorLuzBoton)), sombra = rgb(ColorSistema(ColorSombraBoton)),
               cara = rgb(ColorSistema(ColorCaraBoton)), oscuro = rgb(ShadeColor(ColorSistema(ColorSombraBoton), -60, false));
  struct Caso {
    const char* nombre;
    int appearance, estilo, tema, ancho;
    QColor arriba0, arriba1, abajo0;
  };
  const Caso casos[] = {
      {"own frame, blue", 0, 1, 0, 1, QColor(127, 157, 185), QColor(Qt::white), QColor(127, 157, 185)},
      {"own frame, silver, 2 wide", 0, 1, 1, 2, QColor(165, 172, 178), QColor(165, 172, 178), QColor(165, 172, 178)},
      {"own frame, olive", 0, 1, 2, 1, QColor(164, 185, 127), QColor(Qt::white), QColor(164, 185, 127)},
      {"no border", 1, 0, 0, 1, QColor(Qt::white), QColor(Qt::white), QColor(Qt::white)},
      {"lowered", 1, 1, 0, 1, sombra, oscuro, luz},
      {"raised", 1, 2, 0, 1, luz, cara, oscuro},
      {"flat standard", 1, 3, 0, 1, oscuro, QColor(Qt::white), oscuro},
      {"flat light", 1, 4, 0, 1, luz, cara, luz},
      {"flat shadow", 1, 5, 0, 1, sombra, cara, sombra},
      {"GB raised", 1, 6, 0, 1, luz, cara, sombra},
  };
  for (const Caso& c : casos) {
    VyrText t;
    t.resize(80, 24);
    t.FijarPropiedad(QStringLiteral("Appearance"), c.appearance);
    t.FijarPropiedad(QStringLiteral("Border3DStyle"), c.estilo);
    t.FijarPropiedad(QStringLiteral("XPTheme"), c.tema);
    t.FijarPropiedad(QStringLiteral("WinBorderWidth"), c.ancho);
    const QImage& s = t.Superficie();
    EXPECT_EQ(s.pixelColor(20, 0), c.arriba0) << c.nombre;
    EXPECT_EQ(s.pixelColor(20, 1), c.arriba1) << c.nombre;
    EXPECT_EQ(s.pixelColor(20, s.height() - 1), c.abajo0) << c.nombre;
  }

  // The multi-line box: one-pixel frames; custom and flat in their colour darkened by 60.
  struct CasoM {
    int appearance;
    QColor borde;
  };
  const CasoM casosM[] = {{0, QColor(127, 157, 185)},
                          {1, rgb(ShadeColor(0x00E9B8A0u, -60, false))},
                          {2, rgb(ShadeColor(0x00EDC5B1u, -60, false))}};
  for (const CasoM& c : casosM) {
    VyrMText m;
    m.resize(100, 20);
    m.SetAppearance(c.appearance);
    const QImage& s = m.Superficie();
    EXPECT_EQ(s.pixelColor(50, 0), c.borde) << c.appearance;
    EXPECT_EQ(s.pixelColor(0, 10), c.borde) << c.appearance;
    EXPECT_EQ(s.pixelColor(99, 19), c.borde) << c.appearance;
    EXPECT_EQ(s.pixelColor(50, 1), QColor(Qt::white)) << c.appearance;
  }
  // Disabled: the pale field colour inside the frame.
  VyrMText m;
  m.resize(100, 20);
  m.FijarPropiedad(QStringLiteral("Enabled"), false);
  EXPECT_EQ(m.Superficie().pixelColor(50, 1), QColor(235, 235, 228));
}

TEST(VyrText, PaginasDePropiedades) {
  VyrText t;
  t.SetText(QStringLiteral("uno"));
  std::unique_ptr<DialogoPropiedades> p(PaginasVyrText(&t));
  auto* texto = qobject_cast<QLineEdit*>(p->Editor(QStringLiteral("Text")));
  ASSERT_TRUE(texto);
  EXPECT_EQ(texto->text(), QStringLiteral("uno"));
  texto->setText(QStringLiteral("dos"));
  qobject_cast<QComboBox*>(p->Editor(QStringLiteral("AutoCase")))->setCurrentIndex(1);
  qobject_cast<QLineEdit*>(p->Editor(QStringLiteral("WinBorderWidth")))->setText(QStringLiteral("2"));
  EXPECT_TRUE(p->Aplicar());
  EXPECT_EQ(t.Text(), QStringLiteral("DOS"));
  EXPECT_EQ(t.Propiedad(QStringLiteral("WinBorderWidth")).toInt(), 2);

  VyrMText m;
  std::unique_ptr<DialogoPropiedades> q(PaginasVyrMText(&m));
  auto* barra = qobject_cast<QCheckBox*>(q->Editor(QStringLiteral("ScrollBar")));
  ASSERT_TRUE(barra);
  EXPECT_TRUE(barra->isChecked());
  barra->click();
  qobject_cast<QComboBox*>(q->Editor(QStringLiteral("Appearance")))->setCurrentIndex(2);
  qobject_cast<QComboBox*>(q->Editor(QStringLiteral("Alignment")))->setCurrentIndex(1);
  EXPECT_TRUE(q->Aplicar());
  EXPECT_FALSE(m.ScrollBar());
  EXPECT_EQ(m.Appearance(), VyrMText::FlatText);
  EXPECT_EQ(m.Editor()->document()->defaultTextOption().alignment(), Qt::AlignRight);
}

// Loading stored text raises no Change in either box.
TEST(VyrText, CargarNoAvisaCambio) {
  int cambios = 0;
  VyrText t;
  QObject::connect(&t, &VyrText::Change, [&] { ++cambios; });
  ASSERT_TRUE(t.ReadProperties(BolsaPropiedades{{QStringLiteral("Text"), QStringLiteral("guardado")}}));
  EXPECT_EQ(t.Text(), QStringLiteral("guardado"));
  VyrMText m;
  QObject::connect(&m, &VyrMText::Change, [&] { ++cambios; });
  ASSERT_TRUE(m.ReadProperties(BolsaPropiedades{{QStringLiteral("Text"), QStringLiteral("uno\ndos")}}));
  EXPECT_EQ(m.Text(), QStringLiteral("uno\ndos"));
  EXPECT_EQ(cambios, 0);
  t.SetText(QStringLiteral("otro"));
  EXPECT_EQ(cambios, 1);
}

}  // namespace
}  // namespace cimbra
