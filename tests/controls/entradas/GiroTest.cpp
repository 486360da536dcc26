// Spin buttons of the numeric boxes: steps and limits, held-button timing on a fake clock,
// and the pictures of the buttons and of the boxes' frames.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "../comun/RelojFalso.h"
#include "controls/base/PaginaPropiedades.h"
#include "controls/base/PinturaBarra.h"
#include "controls/double/MotorNumero.h"
#include "controls/double/PaginasNumericas.h"
#include "controls/double/PinturaGiro.h"
#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"

namespace cimbra {
namespace {

TEST(MotorNumero, PasosDeGiroEntreSusLimites) {
  struct Caso {
    bool entero;
    const char* valor;
    bool arriba;
    double incremento, maximo, minimo;
    const char* texto;
  };
  const Caso casos[] = {
      {false, "99.5", true, 1, 100, 0, "100.00"},  // past the limit: lands on it
      {false, "100", true, 1, 100, 0, "100.00"},   // at the limit: stays
      {false, "0", false, 1, 100, 0, "0.00"},
      {false, "5", false, 0.25, 100, 0, "4.75"},
      {false, "3", true, 0, 100, 0, "3.00"},       // a zero step changes nothing
      {true, "9", true, 3, 10, 0, "10"},
      {true, "-3", false, 5, 10, -5, "-5"},
  };
  for (const Caso& c : casos) {
    MotorNumero m(c.entero);
    m.Config().giro = true;
    m.Config().giroMax = c.maximo;
    m.Config().giroMin = c.minimo;
    m.EntrarFoco(MotorNumero::SinSeleccion, MotorNumero::PosicionPrevia);
    ASSERT_EQ(m.AsignarValor(QString::fromLatin1(c.valor)), MotorNumero::Asignacion::Hecha);
    EXPECT_TRUE(m.Paso(c.arriba, c.incremento));
    EXPECT_EQ(m.Texto(), QString::fromLatin1(c.texto)) << c.valor << (c.arriba ? " up" : " down");
  }
  // A step past MaxValue is refused by the change handling: the text keeps its number.
  MotorNumero m(false);
  m.Config().maximo = 50;
  m.Config().giro = true;
  m.Config().giroMax = 100;
  m.EntrarFoco(MotorNumero::SinSeleccion, MotorNumero::PosicionPrevia);
  ASSERT_EQ(m.AsignarValor(QStringLiteral("49.5")), MotorNumero::Asignacion::Hecha);
  m.Paso(true, 1);
  EXPECT_EQ(m.Texto(), QStringLiteral("49.50"));
}

// A box with spin buttons (limits 0 to 100) and a second edit to take the focus.
template <class Caja>
struct CajaConGiro {
  ConRelojFalso reloj;
  QWidget host;
  Caja* caja;
  QLineEdit* otro;
  int soltados = 0;
  CajaConGiro() {
    caja = new Caja(&host);
    otro = new QLineEdit(&host);
    caja->setGeometry(10, 10, 120, 24);
    otro->setGeometry(10, 50, 120, 21);
    caja->FijarPropiedad(QStringLiteral("ButtonSpin"), true);
    caja->SetValue(QStringLiteral("10"));
    QObject::connect(caja, &ControlNumerico::ButtonSpinEvent, [this] { ++soltados; });
    host.resize(200, 100);
    host.show();
    host.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
  }
  QWidget* Boton(bool arriba) const { return arriba ? caja->BotonGiroArriba() : caja->BotonGiroAbajo(); }
  void Enviar(bool arriba, QEvent::Type tipo, Qt::MouseButton boton = Qt::LeftButton) {
    const QPointF c = Boton(arriba)->rect().center();
    QMouseEvent ev(tipo, c, Boton(arriba)->mapToGlobal(c), boton,
                   tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(boton), Qt::NoModifier);
    QApplication::sendEvent(Boton(arriba), &ev);
  }
};

TEST(VyrDouble, GiroSostenido500y70) {
  CajaConGiro<VyrDouble> v;
  ASSERT_TRUE(v.Boton(true)->isVisible());
  v.Enviar(true, QEvent::MouseButtonPress);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("11")) << "one step at the press";
  EXPECT_EQ(v.caja->EstadoGiro(true), 2);
  EXPECT_EQ(v.caja->SelLength(), ControlNumerico::NoneSelLength) << "switched during a press on Up";
  RelojFalso::Avanzar(499);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("11"));
  RelojFalso::Avanzar(1);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("12")) << "the next after 500 ms";
  RelojFalso::Avanzar(69);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("12"));
  RelojFalso::Avanzar(1);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("13")) << "then every 70 ms";
  v.Enviar(true, QEvent::MouseButtonRelease);
  EXPECT_EQ(v.soltados, 1);
  EXPECT_EQ(v.caja->SelLength(), ControlNumerico::AllText);
  RelojFalso::Avanzar(1000);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("13"));

  // The next hold waits 500 ms again, and stops at ButtonSpinMax.
  v.caja->SetValue(QStringLiteral("98"));
  v.Enviar(true, QEvent::MouseButtonPress);
  RelojFalso::Avanzar(499);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("99"));
  RelojFalso::Avanzar(1 + 70 * 5);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("100"));
  v.Enviar(true, QEvent::MouseButtonRelease);

  // A press on Down leaves SelLength alone; the right button neither steps nor raises ButtonSpin.
  v.Enviar(false, QEvent::MouseButtonPress);
  EXPECT_EQ(v.caja->SelLength(), ControlNumerico::AllText);
  v.Enviar(false, QEvent::MouseButtonRelease);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("99"));
  v.soltados = 0;
  v.Enviar(false, QEvent::MouseButtonPress, Qt::RightButton);
  v.Enviar(false, QEvent::MouseButtonRelease, Qt::RightButton);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("99"));
  EXPECT_EQ(v.soltados, 0);

  // A double click steps twice and raises ButtonSpin twice.
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                         QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
    v.Enviar(false, t);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("97"));
  EXPECT_EQ(v.soltados, 2);
}

TEST(VyrDouble, GiroSeDetieneAlPerderElFoco) {
  CajaConGiro<VyrDouble> v;
  v.caja->setFocus();
  QApplication::processEvents();
  v.Enviar(true, QEvent::MouseButtonPress);
  RelojFalso::Avanzar(500);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("12"));
  // A host's handler opens a window that takes the focus: the release never arrives.
  v.otro->setFocus(Qt::ActiveWindowFocusReason);
  QApplication::processEvents();
  RelojFalso::Avanzar(1000);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("12"));
  EXPECT_FALSE(v.caja->RepeticionGiro().Activa());
  EXPECT_EQ(v.caja->EstadoGiro(true), 0);
}

TEST(VyrLong, GiroSostenido60YDobleClicSinRepeticion) {
  CajaConGiro<VyrLong> v;
  v.Enviar(false, QEvent::MouseButtonPress);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("9"));
  RelojFalso::Avanzar(500);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("8"));
  RelojFalso::Avanzar(59);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("8"));
  RelojFalso::Avanzar(1);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("7")) << "every 60 ms in the integer box";
  RelojFalso::Avanzar(60 * 20);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("0")) << "stops at ButtonSpinMin";
  v.Enviar(false, QEvent::MouseButtonRelease);

  // The second press of a double click only steps: no repeat while held, and the picture keeps the
  // state the first press and release left (hot, the pointer being over the button).
  v.soltados = 0;
  v.Enviar(true, QEvent::MouseMove, Qt::NoButton);
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                         QEvent::MouseButtonDblClick})
    v.Enviar(true, t);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("2"));
  EXPECT_EQ(v.caja->EstadoGiro(true), 1);
  RelojFalso::Avanzar(2000);
  EXPECT_EQ(v.caja->Value(), QStringLiteral("2"));
  v.Enviar(true, QEvent::MouseButtonRelease);
  EXPECT_EQ(v.soltados, 2);
}

// The spin buttons look enabled with the box enabled and its edit writable, or in spin-only mode.
TEST(CajasNumericas, AspectoHabilitadoDeLosGiros) {
  struct Caso {
    const char* nombre;
    bool enabled, locked;
    int buttonSpinEdit;
    bool habilitado;
  };
  const Caso casos[] = {
      {"writable edit", true, false, ControlNumerico::EnabledEdit, true},
      {"spin-only mode", true, false, ControlNumerico::DisabledEdit, true},
      {"locked in spin-only mode", true, true, ControlNumerico::DisabledEdit, true},
      {"locked with a writable edit: read-only", true, true, ControlNumerico::EnabledEdit, false},
      {"disabled", false, false, ControlNumerico::EnabledEdit, false},
      {"disabled in spin-only mode", false, false, ControlNumerico::DisabledEdit, false},
  };
  for (bool entero : {false, true}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nombre);
      std::unique_ptr<ControlNumerico> caja;
      if (entero) caja = std::make_unique<VyrLong>();
      else caja = std::make_unique<VyrDouble>();
      caja->resize(120, 24);
      caja->FijarPropiedad(QStringLiteral("ButtonSpin"), true);
      caja->FijarPropiedad(QStringLiteral("ButtonSpinEdit"), c.buttonSpinEdit);
      caja->FijarPropiedad(QStringLiteral("Locked"), c.locked);
      caja->FijarPropiedad(QStringLiteral("Enabled"), c.enabled);
      EXPECT_EQ(caja->AspectoDeGiro().habilitado, c.habilitado) << (entero ? "VyrLong" : "VyrDouble");
    }
  }
}

TEST(VyrDouble, LimitesDeGiroAlActivarlosYAlAsignar) {
  ConRelojFalso reloj;
  VyrDouble d;
  d.SetValue(QStringLiteral("250"));
  d.FijarPropiedad(QStringLiteral("ButtonSpin"), true);
  EXPECT_EQ(d.Value(), QStringLiteral("100"));
  d.FijarPropiedad(QStringLiteral("ButtonSpin"), false);
  d.SetValue(QStringLiteral("-5"));
  d.FijarPropiedad(QStringLiteral("ButtonSpin"), true);
  EXPECT_EQ(d.Value(), QStringLiteral("0"));
  d.FijarPropiedad(QStringLiteral("ButtonSpinMin"), 20);
  EXPECT_EQ(d.Value(), QStringLiteral("20"));
  // Each limit pulls the number its own way only; a new top leaves a number under the bottom.
  {
    VyrDouble c;
    c.SetValue(QStringLiteral("50"));
    c.FijarPropiedad(QStringLiteral("ButtonSpin"), true);
    c.FijarPropiedad(QStringLiteral("ButtonSpinMin"), 80);
    EXPECT_EQ(c.Value(), QStringLiteral("80"));
    // A number typed under the bottom, the focus not yet gone: a new top leaves it alone.
    MotorNumero m(false);
    m.Config().giroMin = 90;
    m.Config().giroMax = 95;
    m.AsignarTexto(QStringLiteral("70"));
    m.AjustarAGiro(true, false);
    EXPECT_EQ(m.Valor(), QStringLiteral("70"));
    m.AjustarAGiro(false, true);
    EXPECT_EQ(m.Valor(), QStringLiteral("90"));
    // Crossed limits (bottom 60 over top 40): switching the buttons on takes the number to the
    // top, then up to the bottom.
    VyrDouble x;
    x.SetValue(QStringLiteral("250"));
    x.FijarPropiedad(QStringLiteral("ButtonSpinMax"), 40);
    x.FijarPropiedad(QStringLiteral("ButtonSpinMin"), 60);
    x.FijarPropiedad(QStringLiteral("ButtonSpin"), true);
    EXPECT_EQ(x.Value(), QStringLiteral("60"));
    x.FijarPropiedad(QStringLiteral("ButtonSpinMax"), 30);
    EXPECT_EQ(x.Value(), QStringLiteral("30")) << "a new top only pulls down";
  }

  std::vector<QString> mensajes;
  FijarAvisoNumerico([&](const QString&, const QString& t, bool) { mensajes.push_back(t); });
  FijarAvisoPropiedad([&](const QString&, const QString& t) { mensajes.push_back(t); });
  EXPECT_FALSE(d.SetValue(QStringLiteral("150")));
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0], QStringLiteral("The Property ButtonSpin = True and Value >  100    "));
  d.FijarPropiedad(QStringLiteral("ButtonSpinIncrement"), -1);
  ASSERT_EQ(mensajes.size(), 2u);
  EXPECT_EQ(mensajes[1], QStringLiteral("The property  value is not valid    "));
  EXPECT_DOUBLE_EQ(d.Propiedad(QStringLiteral("ButtonSpinIncrement")).toDouble(), 1.0);
  FijarAvisoNumerico({});
  FijarAvisoPropiedad({});
}

QImage PintarGiro(int W, int H, bool arriba, int estado, const AspectoGiro& a) {
  QImage img(W, H, QImage::Format_RGB32);
  QPainter p(&img);
  PintarBotonGiro(p, W, H, arriba, estado, a);
  return img;
}

QColor Rgb(uint32_t c) { return QColor(RojoDe(c), VerdeDe(c), AzulDe(c)); }

TEST(PinturaGiro, CarasDeCadaAspecto) {
  AspectoGiro a3d;
  a3d.appearance = 1;
  a3d.flecha = RGBVyr(10, 20, 30);
  const QColor cara = Rgb(ColorSistema(ColorCaraBoton)), luz = Rgb(ColorSistema(ColorLuzBoton)),
               sombra = Rgb(ColorSistema(ColorSombraBoton)), texto = Rgb(ColorSistema(ColorTextoBoton));
  struct Caso {
    const char* nombre;
    int estilo, estado;
    int x, y;
    QColor color;
  };
  // A 15 x 10 button: the arrow's centre is (7, 5).
  const Caso casos[] = {
      {"raised face", 1, 0, 12, 7, cara},
      {"raised top edge lit", 1, 0, 5, 1, luz},
      {"raised bottom edge in shadow", 1, 0, 5, 9, sombra},
      {"raised pressed: top in shadow", 2, 2, 5, 1, sombra},
      {"raised pressed: bottom lit", 6, 2, 5, 9, luz},
      {"flat standard: white face", 3, 0, 12, 7, QColor(Qt::white)},
      {"flat standard: outline in button text", 3, 0, 0, 5, texto},
      {"flat light: face", 4, 0, 12, 5, cara},
      {"flat shadow: outline", 5, 0, 14, 5, sombra},
      {"up arrow tip", 1, 0, 7, 3, QColor(10, 20, 30)},
      {"up arrow: wide row's middle open", 1, 0, 7, 6, cara},
      {"up arrow: wide row's end", 1, 0, 4, 6, QColor(10, 20, 30)},
      {"style 7: white under the arrow", 7, 0, 1, 1, QColor(Qt::white)},
  };
  for (const Caso& c : casos) {
    a3d.estilo3D = c.estilo;
    EXPECT_EQ(PintarGiro(15, 10, true, c.estado, a3d).pixelColor(c.x, c.y), c.color) << c.nombre;
  }
  // Hot is drawn as normal in the 3-D look; the down arrow has its open pixel at the top.
  a3d.estilo3D = 1;
  EXPECT_EQ(PintarGiro(15, 10, true, 0, a3d), PintarGiro(15, 10, true, 1, a3d));
  EXPECT_EQ(PintarGiro(15, 10, false, 0, a3d).pixelColor(7, 3), cara);
  EXPECT_EQ(PintarGiro(15, 10, false, 0, a3d).pixelColor(7, 6), QColor(10, 20, 30));
  // Disabled: the arrow in grey text.
  a3d.habilitado = false;
  EXPECT_EQ(PintarGiro(15, 10, true, 0, a3d).pixelColor(7, 3), Rgb(ColorSistema(ColorTextoGris)));

  // The Windows look's schemes: white outer frame, edge ring, the arrow 4 pixels high from y 4.
  AspectoGiro w;
  struct Esquema {
    int tema, estado;
    QColor anillo, flecha;
  };
  const Esquema esquemas[] = {
      {0, 0, QColor(0xBC, 0xCE, 0xF7), QColor(0x4D, 0x61, 0x85)},
      {0, 2, QColor(0x88, 0x93, 0xDB), QColor(0x4D, 0x61, 0x85)},
      {1, 1, QColor(0x5B, 0x66, 0x65), QColor(0x4D, 0x61, 0x85)},
      {2, 0, QColor(0x8E, 0x99, 0x7D), QColor(Qt::white)},
  };
  for (const Esquema& e : esquemas) {
    w.tema = e.tema;
    const QImage img = PintarGiro(15, 10, true, e.estado, w);
    EXPECT_EQ(img.pixelColor(7, 0), QColor(Qt::white)) << e.tema;
    EXPECT_EQ(img.pixelColor(7, 1), e.anillo) << e.tema << " " << e.estado;
    EXPECT_EQ(img.pixelColor(7, 4), e.flecha) << e.tema;
    EXPECT_NE(img.pixelColor(7, 7), e.flecha) << "wide row's middle open, scheme " << e.tema;
    EXPECT_EQ(img.pixelColor(4, 7), e.flecha) << e.tema;
  }
  // Another visual style than the schemes draws nothing.
  w.getTheme = 2;
  EXPECT_EQ(PintarGiro(15, 10, true, 0, w).pixelColor(7, 4), QColor(Qt::white));
}

// The scheme look copies the spin pictures in nine pieces: each checked pixel comes from the
// picture's pixel that the piece's rectangles map it to.
TEST(PinturaGiro, CopiasDeLosDibujosDelEsquema) {
  struct Caso {
    const char* nombre;
    int W, H;
    bool arriba;
    int tema, estado;
    QPoint destino, origen;  // a pixel of the button, the picture's pixel it shows
  };
  const Caso casos[] = {
      {"top-left corner", 15, 10, true, 0, 0, {1, 1}, {1, 1}},
      {"top-right corner from the picture's last columns", 15, 10, true, 0, 0, {13, 1}, {15, 1}},
      {"top edge, two rows", 15, 10, true, 1, 1, {7, 1}, {8, 1}},
      {"bottom-left corner one row below H - 2", 15, 10, true, 2, 2, {1, 9}, {1, 18}},
      {"bottom-right corner", 15, 10, false, 2, 0, {13, 9}, {15, 18}},
      {"bottom edge: the face's last row at H - 2", 15, 10, true, 0, 1, {7, 8}, {8, 17}},
      {"bottom edge: the ring at H - 1", 15, 10, false, 0, 1, {7, 9}, {7, 18}},
      {"left edge stretched from rows 3 on", 15, 10, true, 1, 0, {1, 5}, {1, 3 + 4 * 14 / 9}},
      {"right edge", 15, 10, false, 1, 2, {14, 5}, {16, 3 + 4 * 14 / 9}},
      {"centre stretched, beside the arrow", 15, 10, true, 0, 2, {3, 6}, {2 + 3 * 13 / 14, 4 + 5 * 14 / 9}},
      // The up button's bottom edge runs from column 1 over W - 2 columns of bw - 3, the down
      // button's from column 0 over W - 1 of bw - 4: at W 17 the up button's column 2 shows the
      // picture's corner column 1, the down button's its column 2.
      {"up bottom edge from column 1", 17, 20, true, 0, 0, {2, 19}, {1, 18}},
      {"down bottom edge from column 0", 17, 20, false, 0, 0, {2, 19}, {2, 18}},
      {"blue hot down: the edge rows exchanged", 17, 20, false, 0, 1, {8, 1}, {8, 1}},
  };
  AspectoGiro a;
  for (const Caso& c : casos) {
    a.tema = c.tema;
    static const char* const temas[3] = {"Blue", "Silver", "Olive"};
    static const char* const estados[3] = {"Normal", "Hot", "Press"};
    const QString nombre = QStringLiteral("%1_%2_%3").arg(QLatin1String(c.arriba ? "Up" : "Down"),
                                                         QLatin1String(estados[c.estado]), QLatin1String(temas[c.tema]));
    const QImage cara = ImagenGiro(nombre);
    ASSERT_EQ(cara.size(), QSize(17, 20)) << c.nombre;
    EXPECT_EQ(PintarGiro(c.W, c.H, c.arriba, c.estado, a).pixelColor(c.destino), cara.pixelColor(c.origen)) << c.nombre;
  }
  // The pictures carry the schemes' colours: the hot blue up face's ring is lighter on top, its
  // down twin has the darker row on top.
  EXPECT_EQ(ImagenGiro(QStringLiteral("UP_HOT_BLUE")).pixelColor(8, 1), QColor(0x9C, 0xB2, 0xE5));
  EXPECT_EQ(ImagenGiro(QStringLiteral("down_Hot_Blue")).pixelColor(8, 1), QColor(0x93, 0xAB, 0xE0));
  EXPECT_EQ(ImagenGiro(QStringLiteral("Up_Press_Silver")).pixelColor(8, 2), QColor(0xF0, 0xF3, 0xF7));
  EXPECT_EQ(PintarGiro(17, 20, true, 1, a), PintarGiro(17, 20, true, 1, a)) << "no state left between calls";
}

// The scheme arrows are 7 x 4 pictures laid at ((W - 7) \ 2, (H - 4) \ 2 + 1), magenta left out.
TEST(PinturaGiro, FlechasDeLosDibujos) {
  static const char* filas[4] = {"...#...", "..###..", ".#####.", "###.###"};
  struct Caso {
    const char* nombre;
    int W, H;
    bool arriba, habilitado;
    int tema;
    int x0, y0;
    QColor flecha;
  };
  const Caso casos[] = {
      {"15 x 10: x 4 to 10, y 4 to 7", 15, 10, true, true, 0, 4, 4, QColor(77, 97, 133)},
      {"down arrow", 15, 10, false, true, 1, 4, 4, QColor(77, 97, 133)},
      {"olive: white", 17, 20, true, true, 2, 5, 9, QColor(255, 255, 255)},
      {"disabled: grey", 17, 20, false, false, 0, 5, 9, QColor(201, 201, 194)},
      {"narrower than the arrow: clipped on the left", 4, 12, true, true, 0, -1, 5, QColor(77, 97, 133)},
  };
  AspectoGiro a;
  for (const Caso& c : casos) {
    a.tema = c.tema;
    a.habilitado = c.habilitado;
    const QImage img = PintarGiro(c.W, c.H, c.arriba, 0, a);
    for (int f = 0; f < 4; ++f)
      for (int i = 0; i < 7; ++i) {
        const QPoint q(c.x0 + i, c.y0 + f);
        if (!img.rect().contains(q)) continue;
        const bool lleno = filas[c.arriba ? f : 3 - f][i] == '#';
        if (lleno) EXPECT_EQ(img.pixelColor(q), c.flecha) << c.nombre << " at " << i << "," << f;
        else EXPECT_NE(img.pixelColor(q), c.flecha) << c.nombre << " at " << i << "," << f;
      }
  }
}

// The boxes' frames in every look, read on the control's surface.
// Where the edit and the spin buttons go in each look (100 x 30, border 1, spin buttons 17 wide):
// left edge and width of the edit, and the up button's place and height.
TEST(CajasNumericas, LugarDelEditorYDeLosGiros) {
  struct Caso {
    const char* nombre;
    bool entero;
    int appearance, estilo, alineacion;
    bool giro;
    int izquierda, ancho;
    QRect arriba;
  };
  const QRect A(100 - 1 - 17, 1, 17, 15 - 1), C(100 - 2 - 17, 2, 17, 15 - 2), D(100 - 3 - 17, 3, 17, 15 - 3);
  const Caso casos[] = {
      {"own frame, left", false, 0, 1, 0, false, 3, 100 - 4 - 2, A},
      {"own frame, left, spin", false, 0, 1, 0, true, 3, 100 - 4 - 17, A},
      {"own frame, right", false, 0, 1, 1, false, 1, 100 - 4 - 1, A},
      {"own frame, centred, spin: the edit runs under the buttons", false, 0, 1, 2, true, 1, 100 - 2, A},
      {"integer, own frame, centred, spin: the edit ends at the buttons", true, 0, 1, 2, true, 1, 100 - 2 - 17, A},
      {"3-D, left", false, 1, 1, 0, false, 4, 100 - 6, C},
      {"3-D, right, spin", false, 1, 1, 1, true, 2, 100 - 6 - 17, C},
      {"3-D, centred", false, 1, 1, 2, false, 2, 100 - 4, C},
      {"3-D, centred, spin", false, 1, 1, 2, true, 2, 100 - 2 - 17, C},
      {"integer, 3-D, centred, spin", true, 1, 1, 2, true, 2, 100 - 4 - 17, C},
      {"GB raised, left, spin", false, 1, 6, 0, true, 5, 100 - 8 - 17, D},
      {"GB raised, centred, spin: under the buttons in both boxes", true, 1, 6, 2, true, 3, 100 - 6, D},
  };
  for (const Caso& c : casos) {
    std::unique_ptr<ControlNumerico> caja;
    if (c.entero) caja = std::make_unique<VyrLong>();
    else caja = std::make_unique<VyrDouble>();
    caja->resize(100, 30);
    caja->FijarPropiedad(QStringLiteral("Appearance"), c.appearance);
    caja->FijarPropiedad(QStringLiteral("Border3DStyle"), c.estilo);
    caja->FijarPropiedad(QStringLiteral("Alignment"), c.alineacion);
    caja->FijarPropiedad(QStringLiteral("ButtonSpin"), c.giro);
    caja->Redisponer();
    EXPECT_EQ(caja->Editor()->x(), c.izquierda) << c.nombre;
    EXPECT_EQ(caja->Editor()->width(), c.ancho) << c.nombre;
    EXPECT_EQ(caja->BotonGiroArriba()->geometry(), c.arriba) << c.nombre;
    EXPECT_EQ(caja->BotonGiroAbajo()->geometry(), c.arriba.translated(0, 15 - c.arriba.y())) << c.nombre;
  }
}

TEST(VyrDouble, MarcosDeCadaAspecto) {
  const QColor luz = Rgb(ColorSistema(ColorLuzBoton)), sombra = Rgb(ColorSistema(ColorSombraBoton)),
               cara = Rgb(ColorSistema(ColorCaraBoton));
  const QColor oscuro = Rgb(ShadeColor(ColorSistema(ColorSombraBoton), -60, false));
  struct Caso {
    const char* nombre;
    int appearance, estilo, tema;
    QColor arriba0, arriba1, abajo0;  // outer top, inner top, outer bottom at x = 20
  };
  const Caso casos[] = {
      {"own frame, blue", 0, 1, 0, QColor(127, 157, 185), QColor(Qt::white), QColor(127, 157, 185)},
      {"own frame, silver", 0, 1, 1, QColor(165, 172, 178), QColor(Qt::white), QColor(165, 172, 178)},
      {"own frame, olive", 0, 1, 2, QColor(164, 185, 127), QColor(Qt::white), QColor(164, 185, 127)},
      {"lowered", 1, 1, 0, sombra, oscuro, luz},
      {"raised", 1, 2, 0, luz, cara, oscuro},
      {"flat standard", 1, 3, 0, oscuro, QColor(Qt::white), oscuro},
      {"flat light", 1, 4, 0, luz, cara, luz},
      {"flat shadow", 1, 5, 0, sombra, cara, sombra},
      {"GB raised", 1, 6, 0, luz, cara, sombra},
  };
  for (const Caso& c : casos) {
    VyrDouble d;
    d.resize(80, 24);
    d.FijarPropiedad(QStringLiteral("Appearance"), c.appearance);
    d.FijarPropiedad(QStringLiteral("Border3DStyle"), c.estilo);
    d.FijarPropiedad(QStringLiteral("WinTheme"), c.tema);
    d.Redisponer();
    const QImage& s = d.Superficie();
    EXPECT_EQ(s.pixelColor(20, 0), c.arriba0) << c.nombre;
    EXPECT_EQ(s.pixelColor(20, 1), c.arriba1) << c.nombre;
    EXPECT_EQ(s.pixelColor(20, s.height() - 1), c.abajo0) << c.nombre;
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// What the box refuses without a message of its own, the Format page explains; what it refuses
// with its own message is said once.
TEST(CajasNumericas, LaPaginaDiceSiempreElMotivoDelRechazo) {
  std::vector<QString> pagina, control;
  DialogoPropiedades::FijarAviso([&](const QString& t) { pagina.push_back(t); });
  FijarAvisoPropiedad([&](const QString&, const QString& t) { control.push_back(t); });
  FijarAvisoNumerico([&](const QString&, const QString& t, bool) { control.push_back(t); });
  struct Caso {
    const char* nombre;
    bool entero;
    const char* campo;
    const char* texto;
    const char* dicho;  // what the page says; null: the box said it
  };
  const Caso casos[] = {
      {"a Value above Max Value", false, "Value", "250", "El control no acepta el valor de \"Value:\": 250 es mayor que Max Value (100)."},
      {"the same in the integer box", true, "Value", "250", "El control no acepta el valor de \"Value:\": 250 es mayor que Max Value (100)."},
      {"a Value that is no number", false, "Value", "abc", "El control no acepta el valor de \"Value:\": \"abc\" no es un número."},
      {"a Value past the spin limit: the box's own message", false, "Value", "99", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    pagina.clear();
    control.clear();
    std::unique_ptr<ControlNumerico> caja;
    if (c.entero) caja = std::make_unique<VyrLong>();
    else caja = std::make_unique<VyrDouble>();
    caja->SetMaxValue(100);
    ASSERT_TRUE(caja->SetValue(QStringLiteral("12")));
    if (!c.dicho) {
      caja->FijarPropiedad(QStringLiteral("ButtonSpinMax"), 50);
      caja->FijarPropiedad(QStringLiteral("ButtonSpin"), true);
    }
    const QString antes = caja->Value();
    std::unique_ptr<DialogoPropiedades> p(PaginasCajaNumerica(caja.get()));
    auto* editor = qobject_cast<QLineEdit*>(p->Editor(QString::fromLatin1(c.campo)));
    ASSERT_TRUE(editor);
    editor->setText(QString::fromLatin1(c.texto));
    EXPECT_FALSE(p->Aplicar());
    EXPECT_EQ(caja->Value(), antes);
    if (c.dicho) {
      EXPECT_TRUE(control.empty());
      EXPECT_EQ(pagina, std::vector<QString>{QString::fromUtf8(c.dicho)});
    } else {
      EXPECT_EQ(control.size(), 1u);
      EXPECT_TRUE(pagina.empty()) << "said once, by the box";
    }
  }
  DialogoPropiedades::FijarAviso({});
  FijarAvisoPropiedad({});
  FijarAvisoNumerico({});
}

TEST(CajasNumericas, PaginasDePropiedades) {
  std::vector<QString> avisos;
  DialogoPropiedades::FijarAviso([&](const QString& t) { avisos.push_back(t); });
  FijarAvisoPropiedad([&](const QString&, const QString& t) { avisos.push_back(t); });
  FijarAvisoNumerico([&](const QString&, const QString& t, bool) { avisos.push_back(t); });

  VyrDouble d;
  d.SetValue(QStringLiteral("12.5"));
  std::unique_ptr<DialogoPropiedades> p(PaginasCajaNumerica(&d));
  auto* valor = qobject_cast<QLineEdit*>(p->Editor(QStringLiteral("Value")));
  ASSERT_TRUE(valor);
  EXPECT_EQ(valor->text(), QStringLiteral("12.5"));
  auto* tema = qobject_cast<QComboBox*>(p->Editor(QStringLiteral("WinTheme")));
  ASSERT_TRUE(tema);
  EXPECT_EQ(tema->itemText(2), QStringLiteral("2 - Olive"));
  ASSERT_TRUE(p->Editor(QStringLiteral("DecimalPlaces")));
  valor->setText(QStringLiteral("7.125"));
  qobject_cast<QLineEdit*>(p->Editor(QStringLiteral("DecimalPlaces")))->setText(QStringLiteral("3"));
  qobject_cast<QLineEdit*>(p->Editor(QStringLiteral("MaxValue")))->setText(QStringLiteral("250.5"));
  qobject_cast<QLineEdit*>(p->Editor(QStringLiteral("ButtonSpinIncrement")))->setText(QStringLiteral("-1"));
  tema->setCurrentIndex(1);
  p->Aplicar();
  EXPECT_EQ(d.Value(), QStringLiteral("7.125"));
  EXPECT_EQ(d.DecimalPlaces(), 3);
  EXPECT_DOUBLE_EQ(d.MaxValue(), 250.5);
  EXPECT_EQ(d.Propiedad(QStringLiteral("WinTheme")).toInt(), 1);
  EXPECT_DOUBLE_EQ(d.Propiedad(QStringLiteral("ButtonSpinIncrement")).toDouble(), 1.0) << "a negative step is refused";
  EXPECT_FALSE(avisos.empty());

  // The integer box: its own theme names and no DecimalPlaces.
  VyrLong l;
  std::unique_ptr<DialogoPropiedades> q(PaginasCajaNumerica(&l));
  EXPECT_TRUE(q->Editor(QStringLiteral("XPTheme")));
  EXPECT_TRUE(q->Editor(QStringLiteral("WinGetTheme")));
  EXPECT_FALSE(q->Editor(QStringLiteral("DecimalPlaces")));
  qobject_cast<QLineEdit*>(q->Editor(QStringLiteral("Value")))->setText(QStringLiteral("42"));
  EXPECT_TRUE(q->Aplicar());
  EXPECT_EQ(l.Value(), QStringLiteral("42"));

  // A width of 0 reads as a number: the box refuses it with its own message, keeps its width, and
  // the lists after it on the page are still written.
  avisos.clear();
  qobject_cast<QLineEdit*>(q->Editor(QStringLiteral("WinBorderWidth")))->setText(QStringLiteral("0"));
  qobject_cast<QComboBox*>(q->Editor(QStringLiteral("Border3DStyle")))->setCurrentIndex(6);
  EXPECT_FALSE(q->Aplicar());
  EXPECT_EQ(avisos.size(), 1u);
  EXPECT_EQ(l.WinBorderWidth(), 1);
  EXPECT_EQ(l.Propiedad(QStringLiteral("Border3DStyle")).toInt(), 6);
  DialogoPropiedades::FijarAviso({});
  FijarAvisoPropiedad({});
  FijarAvisoNumerico({});
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

TEST(CajasNumericas, AcercaDeCadaLibreria) {
  EXPECT_EQ(VyrDouble::TituloAcerca(), QStringLiteral("About Control VyrDouble"));
  EXPECT_EQ(VyrLong::TituloAcerca(), QStringLiteral("About VyrLong"));
  std::unique_ptr<QDialog> d(CrearAcerca(VyrLong::TituloAcerca()));
  EXPECT_EQ(d->windowTitle(), QStringLiteral("About VyrLong"));
}

}  // namespace
}  // namespace cimbra
