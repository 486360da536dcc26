/*
 * Drives a tooltip control over a real Qt form and checks how it finds the widget under a point,
 * shows its tip, and stores and edits its properties. Registering a control sets the tooltip
 * searching; a hit in Buscar creates a tip and switches it to watching, and Vigilar with a point
 * off the control ends the tip and resumes the search. The tests hand global points straight to
 * these two calls to step through a hover. The form has to be the active window, since no tip is
 * created while another one is in front.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <memory>
#include <QCursor>
#include <QTest>
#include <QWidget>

#include "controls/base/BolsaPropiedades.h"
#include "controls/base/Fuentes.h"
#include "controls/base/PaginaPropiedades.h"
#include "controls/tooltip/VentanaTip.h"
#include "controls/tooltip/VyrToolTip.h"

namespace cimbra {
namespace {

// Gives each test a fresh form with two overlapping children. In form coordinates a covers x 10 to
// 59 and y 10 to 29, and b covers x 40 to 89 and y 20 to 39, so they share x 40 to 59, y 20 to 29.
// The expected hits depend on these numbers.
struct Ventana : ::testing::Test {
  QWidget forma;
  VyrToolTip* tip = nullptr;
  QWidget* a = nullptr;
  QWidget* b = nullptr;

  void SetUp() override {
    forma.resize(300, 200);
    tip = new VyrToolTip(&forma);
    tip->InitProperties();
    a = new QWidget(&forma);
    a->setGeometry(10, 10, 50, 20);
    b = new QWidget(&forma);
    b->setGeometry(40, 20, 50, 20);  // overlaps a
    forma.show();
    forma.activateWindow();
    // Activation is asynchronous, so wait for it. A fatal failure here makes googletest skip the
    // test body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forma));
  }
  // Hit testing takes screen coordinates, so points local to a widget are mapped first. Points
  // outside the widget's own size are valid too.
  QPoint Global(QWidget* w, int x, int y) { return w->mapToGlobal(QPoint(x, y)); }
};

TEST_F(Ventana, RegistroYAreaDeAcierto) {
  EXPECT_FALSE(tip->Buscando()) << "idle until a control is registered";
  EXPECT_EQ(tip->BuscarRegistro(Global(a, 5, 5)), -1) << "no registrations: no hit";
  // Success is an engaged optional holding an empty string, unlike the nullopt returned for a
  // refused icon.
  EXPECT_EQ(tip->ControlName(a, QStringLiteral("Guarda el proyecto"), QStringLiteral("Guardar"), 0), QString())
      << "an empty string on success";
  tip->ControlName(b, QStringLiteral("Texto b"), QString(), 1);
  EXPECT_TRUE(tip->Buscando());
  ASSERT_EQ(tip->Cantidad(), 2);
  EXPECT_EQ(tip->RegistroEn(0).texto, QStringLiteral("Guarda el proyecto"));
  EXPECT_EQ(tip->RegistroEn(0).titulo, QStringLiteral("Guardar"));
  EXPECT_EQ(tip->RegistroEn(1).icono, 1);

  struct Caso {
    const char* que;
    QPoint punto;
    int esperado;
  };
  // Entries are tried in registration order, and the hit area reaches one pixel past the right and
  // bottom edges. Point (2, 2) of b is (42, 22) on the form, inside a, so index 0 wins. Point (51,
  // 12) of a is (61, 22), one column beyond the widened edge at 60, so b gets it.
  const Caso casos[] = {
      {"inside a", Global(a, 2, 2), 0},
      {"overlap: the first registered wins", Global(b, 2, 2), 0},
      {"the column just right of a still hits", Global(a, 50, 2), 0},
      {"the row just below a still hits", Global(a, 2, 20), 0},
      {"two columns right of a, inside b", Global(a, 51, 12), 1},
      {"outside both", Global(a, 200, 150), -1},
  };
  for (const Caso& c : casos) EXPECT_EQ(tip->BuscarRegistro(c.punto), c.esperado) << c.que;

  a->resize(200, 100);
  // Local x 150 lies outside the old width of 50, so this hit needs the widget's geometry at the
  // time of the call, not at registration.
  EXPECT_EQ(tip->BuscarRegistro(Global(a, 150, 2)), 0) << "a control resized by its layout is hit over its present size";
}

TEST_F(Ventana, OptionTerminateOlvidaLosControles) {
  tip->ControlName(a, QStringLiteral("x"), QString(), 0);
  EXPECT_FALSE(tip->OptionTerminate(false));
  EXPECT_EQ(tip->BuscarRegistro(Global(a, 2, 2)), 0) << "false changes nothing";
  // The result is false for both arguments, so it does not tell whether anything was released.
  EXPECT_FALSE(tip->OptionTerminate(true));
  EXPECT_EQ(tip->Cantidad(), 1) << "the count stays";
  EXPECT_EQ(tip->BuscarRegistro(Global(a, 2, 2)), -1) << "a released entry gets no tip";
  EXPECT_FALSE(tip->Buscando());
  tip->ControlName(a, QStringLiteral("y"), QString(), 0);
  EXPECT_EQ(tip->BuscarRegistro(Global(a, 2, 2)), 1) << "new registrations come behind the released ones";
}

TEST_F(Ventana, TipDelControlSenalado) {
  // Set the properties before Buscar: a tip takes its values when it is created.
  tip->SetStyle(VyrToolTip::Standard);
  tip->SetCentered(true);
  tip->SetBackColor(RGBVyr(255, 244, 214));
  tip->SetForeColor(0);  // black is not sent: the tip keeps its own text colour
  tip->SetFont(FuenteVyr(QStringLiteral("Arial"), 9.75));
  tip->ControlName(a, QStringLiteral("Abre un proyecto"), QStringLiteral("Abrir"), 0);
  // The watch follows the real cursor: rest it on the control.
  QCursor::setPos(Global(a, 3, 3));
  tip->Buscar(Global(a, 3, 3));
  VentanaTip* v = tip->TipActual();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(tip->Vigilando());
  EXPECT_FALSE(tip->Buscando());
  EXPECT_EQ(v->Texto(), QStringLiteral("Abre un proyecto"));
  EXPECT_EQ(v->Titulo(), QStringLiteral("Abrir"));
  EXPECT_EQ(v->Estilo(), 0);
  EXPECT_TRUE(v->Centrado());
  EXPECT_EQ(v->ColorFondo(), QColor(255, 244, 214));
  EXPECT_EQ(v->ColorTexto(), ColorQt(ColorSistema(ColorTextoInfo)));
  EXPECT_EQ(v->Fuente().pixelSize(), PixelesFuente(10)) << "9.75 points become 10";
  EXPECT_EQ(v->Fuente().family(), QStringLiteral("Liberation Sans"));
  // The tip shows after the cursor has rested 100 ms.
  EXPECT_FALSE(v->isVisible());
  // The extra 80 ms leaves room for timer delay beyond the initial wait.
  QTest::qWait(VentanaTip::kEsperaInicial + 80);
  EXPECT_TRUE(v->isVisible());

  // Changes while the tip is up wait for the next hover.
  tip->SetStyle(VyrToolTip::Balloon);
  EXPECT_EQ(tip->TipActual()->Estilo(), 0);

  tip->Vigilar(Global(a, 250, 150));
  EXPECT_EQ(tip->TipActual(), nullptr) << "leaving the control ends the tip";
  EXPECT_TRUE(tip->Buscando());
}

TEST_F(Ventana, TamanosDeFuenteAcotados) {
  tip->ControlName(a, QStringLiteral("x"), QString(), 0);
  // Sizes are rounded and held between 8 and 36: 6 becomes 8, 40 becomes 36, and 12 passes
  // unchanged.
  for (auto [puntos, esperado] : {std::pair{6.0, 8}, std::pair{40.0, 36}, std::pair{12.0, 12}}) {
    tip->SetFont(FuenteVyr(QStringLiteral("Tahoma"), puntos));
    tip->Buscar(Global(a, 3, 3));
    ASSERT_NE(tip->TipActual(), nullptr);
    EXPECT_EQ(tip->TipActual()->Fuente().pixelSize(), PixelesFuente(esperado)) << puntos;
    // End the tip so that the next Buscar builds a new one with the next font. The point is (260,
    // 160) on the form, clear of both children.
    tip->Vigilar(Global(a, 250, 150));
  }
}

TEST_F(Ventana, SinTipConOtraVentanaDelante) {
  tip->ControlName(a, QStringLiteral("x"), QString(), 0);
  QWidget otra;
  otra.resize(50, 50);
  otra.show();
  otra.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
  tip->Buscar(Global(a, 3, 3));
  EXPECT_EQ(tip->TipActual(), nullptr);
}

TEST_F(Ventana, DeshabilitarTerminaElTip) {
  tip->ControlName(a, QStringLiteral("x"), QString(), 0);
  tip->Buscar(Global(a, 3, 3));
  ASSERT_NE(tip->TipActual(), nullptr);
  tip->SetEnabled(false);
  EXPECT_EQ(tip->TipActual(), nullptr);
  EXPECT_FALSE(tip->Buscando());
  EXPECT_FALSE(tip->Vigilando());
  tip->SetEnabled(true);
  // The registration survives disabling, so the search resumes without another ControlName call.
  EXPECT_TRUE(tip->Buscando());
}

TEST_F(Ventana, ValoresFueraDeRangoYPersistencia) {
  EXPECT_EQ(tip->ControlName(a, QStringLiteral("x"), QString(), 70000), std::nullopt) << "refused: no string";
  EXPECT_EQ(tip->Cantidad(), 0) << "an icon kind beyond 16 bits registers nothing";
  EXPECT_FALSE(tip->Buscando());
  // Negative icon kinds within 16 bits are accepted and stored as given.
  tip->ControlName(a, QStringLiteral("x"), QString(), -1);
  EXPECT_EQ(tip->RegistroEn(0).icono, -1);
  EXPECT_FALSE(tip->SetStyle(40000));
  EXPECT_EQ(tip->Style(), VyrToolTip::Balloon) << "the style keeps its value";
  tip->SetCentered(true);
  tip->SetBackColor(0);
  BolsaPropiedades bolsa;
  tip->WriteProperties(bolsa);
  EXPECT_TRUE(bolsa.Leer(QStringLiteral("Centered"), false).toBool());
  EXPECT_FALSE(bolsa.Contiene(QStringLiteral("Style"))) << "a default is not written";
  VyrToolTip leido;
  ASSERT_TRUE(leido.ReadProperties(bolsa));
  EXPECT_TRUE(leido.Centered());
  EXPECT_EQ(leido.BackColor(), 0u);
  // Style was left out of the bag, so reading falls back to the default, Balloon.
  EXPECT_EQ(leido.Style(), VyrToolTip::Balloon);
  EXPECT_EQ(VyrToolTip::TituloAcerca(), QStringLiteral("About VyrToolTipText"));
  // A black background is not applied either: the tip keeps the platform's.
  tip->Buscar(Global(a, 3, 3));
  ASSERT_NE(tip->TipActual(), nullptr);
  EXPECT_EQ(tip->TipActual()->ColorFondo(), ColorQt(ColorSistema(ColorFondoInfo)));
}

TEST_F(Ventana, PaginaGeneralYColores) {
  QStringList avisos;
  // The handler is set through a static call and captures the local list by reference, so it is
  // cleared at the end of the test.
  DialogoPropiedades::FijarAviso([&](const QString& t) { avisos << t; });
  tip->SetCentered(true);
  std::unique_ptr<DialogoPropiedades> d(PaginasVyrToolTip(tip));
  auto* estilo = qobject_cast<QComboBox*>(d->Editor(QStringLiteral("Style")));
  auto* centrado = qobject_cast<QCheckBox*>(d->Editor(QStringLiteral("Centered")));
  auto* activo = qobject_cast<QCheckBox*>(d->Editor(QStringLiteral("Enabled")));
  // qobject_cast gives null for a missing editor or one of another type, so check all three before
  // use.
  ASSERT_TRUE(estilo && centrado && activo);
  ASSERT_EQ(estilo->count(), 2);
  EXPECT_EQ(estilo->itemText(0), QStringLiteral("0 - Standard"));
  EXPECT_EQ(estilo->itemText(1), QStringLiteral("1 - Balloon"));
  EXPECT_EQ(estilo->currentIndex(), 1);
  EXPECT_TRUE(centrado->isChecked());
  EXPECT_TRUE(activo->isChecked());
  EXPECT_FALSE(d->Cambiado());
  estilo->setCurrentIndex(0);
  centrado->click();
  activo->click();
  EXPECT_TRUE(d->Cambiado());
  QStringList orden;
  QObject::connect(tip, &ControlVyr::PropertyChanged, [&](const QString& n) { orden << n; });
  EXPECT_TRUE(d->Aplicar());
  // The edits were made in the order Style, Centered, Enabled, so this shows that the page applies
  // them in its own order.
  EXPECT_EQ(orden.join(QLatin1Char(' ')), QStringLiteral("Centered Enabled Style")) << "the page's apply order";
  // The lambda refers to the local orden, while tip lives on in the fixture; disconnect before the
  // list goes away.
  QObject::disconnect(tip, &ControlVyr::PropertyChanged, nullptr, nullptr);
  EXPECT_EQ(tip->Style(), VyrToolTip::Standard);
  EXPECT_FALSE(tip->Centered());
  EXPECT_FALSE(tip->Enabled());
  EXPECT_FALSE(tip->Buscando()) << "disabled through the page: idle";
  auto* fondo = qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("BackColor")));
  ASSERT_TRUE(fondo);
  ASSERT_TRUE(d->Editor(QStringLiteral("ForeColor")));
  // The editor takes colours as hexadecimal text between &H and a closing &, here giving
  // 0x00102030. The same dialog can be applied a second time.
  fondo->setText(QStringLiteral("&H00102030&"));
  EXPECT_TRUE(d->Aplicar());
  EXPECT_EQ(tip->BackColor(), 0x00102030u);
  EXPECT_TRUE(avisos.isEmpty());
  DialogoPropiedades::FijarAviso({});
}

}  // namespace
}  // namespace cimbra
