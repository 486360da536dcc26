#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>
#include <memory>

#include "../comun/RelojFalso.h"
#include "support/Soporte.h"
#include "controls/base/PaginaPropiedades.h"
#include "controls/hscroll/VyrHScroll.h"
#include "controls/vscroll/VyrVScroll.h"
#include "controls/picture/VyrPicture.h"
#include "controls/progressbar/VyrProgressBar.h"

namespace cimbra {
namespace {

// A bar with its events written down as they come.
template <class B>
struct Traza {
  ConRelojFalso reloj;
  B bar;
  QStringList eventos;
  int16_t respuesta = 0;  // what the host answers in BeforeChange
  Traza() {
    QObject::connect(&bar, &B::BeforeChange, [this](int16_t& cancel) {
      eventos << QStringLiteral("BeforeChange %1").arg(cancel);
      cancel = respuesta;
    });
    QObject::connect(&bar, &B::Change, [this] { eventos << QStringLiteral("Change %1").arg(bar.Propiedad(QStringLiteral("Value")).toInt()); });
    QObject::connect(&bar, &B::Scroll, [this] { eventos << QStringLiteral("Scroll"); });
    QObject::connect(&bar, &B::ScrollDown, [this] { eventos << QStringLiteral("ScrollDown"); });
    QObject::connect(&bar, &B::ScrollUp, [this] { eventos << QStringLiteral("ScrollUp"); });
  }
  QStringList Tomar() {
    QStringList r = eventos;
    eventos.clear();
    return r;
  }
};

void Raton(QWidget* w, QEvent::Type tipo, QPointF p, bool boton = true) {
  const Qt::MouseButton b = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons sostenidos = (tipo == QEvent::MouseButtonRelease || !boton) ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent ev(tipo, p, w->mapToGlobal(p), b, sostenidos, Qt::NoModifier);
  QApplication::sendEvent(w, &ev);
}

void Tecla(QWidget* w, int tecla) {
  QKeyEvent d(QEvent::KeyPress, tecla, Qt::NoModifier);
  QApplication::sendEvent(w, &d);
  QKeyEvent u(QEvent::KeyRelease, tecla, Qt::NoModifier);
  QApplication::sendEvent(w, &u);
}

TEST(VyrVScroll, TrazaDeEventosDelValor) {
  Traza<VyrVScroll> t;
  VyrVScroll& b = t.bar;
  b.resize(21, 200);
  b.SetMax(10);
  struct Paso {
    const char* nombre;
    std::function<int()> accion;  // returns the error number of the call
    int16_t respuesta;
    QStringList eventos;
    int valor;
  };
  const std::vector<Paso> pasos = {
      {"a new value", [&] { return b.SetValue(5); }, 0, {"BeforeChange 0", "Change 5"}, 5},
      {"the same value raises nothing", [&] { return b.SetValue(5); }, 0, {}, 5},
      {"Max + 1 is refused", [&] { return b.SetValue(11); }, 0, {}, 5},
      {"Min − 1 is refused", [&] { return b.SetValue(-1); }, 0, {}, 5},
      {"Max itself", [&] { return b.SetValue(10); }, 0, {"BeforeChange 0", "Change 10"}, 10},
      {"the host cancels", [&] { return b.SetValue(7); }, 1, {"BeforeChange 0"}, 10},
      {"the next assignment finds the cancel cleared", [&] { return b.SetValue(7); }, 0, {"BeforeChange 0", "Change 7"}, 7},
      {"Max lowered under Value moves it with its events", [&] { b.SetMax(4); return 0; }, 0, {"BeforeChange 0", "Change 4"}, 4},
      {"Min raised over Value moves it silently", [&] { b.SetMin(6); return 0; }, 0, {}, 6},
      {"Max under Min lowers Min first, then moves Value", [&] { b.SetMax(2); return 0; }, 0, {"BeforeChange 0", "Change 2"}, 2},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.nombre);
    t.respuesta = p.respuesta;
    const int error = p.accion();
    EXPECT_EQ(t.Tomar(), p.eventos);
    EXPECT_EQ(b.Propiedad(QStringLiteral("Value")).toInt(), p.valor);
    if (QString::fromLatin1(p.nombre).contains(QStringLiteral("refused"))) {
      EXPECT_EQ(error, VyrVScroll::kErrorFueraDeRango);
      EXPECT_EQ(b.UltimoError().origen, QStringLiteral("Zib Tools Control"));
      EXPECT_EQ(b.UltimoError().descripcion, QStringLiteral(" Min =< VScroll.Value <= Max   "));
    } else {
      EXPECT_EQ(error, 0);
    }
  }
  EXPECT_EQ(b.Min(), 2);
  // The horizontal bar takes a value beyond the range into it instead.
  Traza<VyrHScroll> h;
  h.bar.SetMax(10);
  h.bar.SetValue(50);
  EXPECT_EQ(h.Tomar(), (QStringList{"BeforeChange 0", "Change 10"}));
  // The horizontal bar tells its container of the value before Change; the vertical one after.
  auto notificado = [](auto& traza) {
    QObject::connect(&traza.bar, &ControlVyr::PropertyChanged, [&traza](const QString& n) {
      if (n == QLatin1String("Value")) traza.eventos << QStringLiteral("PropertyChanged");
    });
  };
  notificado(h);
  h.bar.SetValue(3);
  EXPECT_EQ(h.Tomar(), (QStringList{"BeforeChange 0", "PropertyChanged", "Change 3"}));
  notificado(t);
  b.SetMax(10);
  t.Tomar();
  b.SetValue(5);
  EXPECT_EQ(t.Tomar(), (QStringList{"BeforeChange 0", "Change 5", "PropertyChanged"}));
}

TEST(VyrVScroll, PasosMenoresQueUnoSeRechazan) {
  QStringList avisos;
  FijarAvisoPropiedad([&](const QString& titulo, const QString& texto) { avisos << titulo + QLatin1Char('|') + texto; });
  VyrVScroll b;
  b.SetLargeChange(0);
  b.SetSmallChange(-5);
  EXPECT_EQ(b.LargeChange(), 1);
  EXPECT_EQ(b.SmallChange(), 1);
  EXPECT_EQ(avisos, QStringList(2, QStringLiteral("Q_VScroll Error|The property  value is not valid    ")));
  FijarAvisoPropiedad({});
}

TEST(BarraDesplazamiento, TamanoYLugarDelPulgar) {
  struct Caso {
    const char* nombre;
    bool vertical;
    int largo, min, max, grande, valor, fija;
    int inicio, tamano;  // of the thumb along the bar
  };
  const Caso casos[] = {
      {"vertical default range: proportional, at least 10", true, 242, 0, 2100000000, 1, 0, 0, 21, 10},
      {"vertical with the largest Max: fixed", true, 242, 0, 2147483647, 1, 0, 0, 21, 21},
      {"horizontal default range: fixed", false, 242, 0, 2100000000, 1, 0, 0, 21, 21},
      {"200 x 10 / (10 + 90) = 20", true, 242, 0, 90, 10, 0, 0, 21, 20},
      {"at Max: the far end of the track", true, 242, 0, 90, 10, 90, 0, 201, 20},
      {"half way: 21 + 0.5 x 180", true, 242, 0, 90, 10, 45, 0, 111, 20},
      {"fixed thumb by option: 110.5 to even", true, 242, 0, 90, 10, 45, 1, 110, 21},
      {"Min equal to Max: at the top", true, 242, 5, 5, 1, 5, 0, 21, 200},
      {"horizontal half way", false, 242, 0, 90, 10, 45, 0, 111, 20},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::unique_ptr<BarraDesplazamientoVyr> b;
    if (c.vertical) {
      auto* v = new VyrVScroll;
      v->resize(21, c.largo);
      b.reset(v);
    } else {
      auto* h = new VyrHScroll;
      h->resize(c.largo, 21);
      b.reset(h);
    }
    b->FijarPropiedad(c.vertical ? QStringLiteral("BarHeight") : QStringLiteral("BarWidth"), c.fija);
    b->SetMax(c.max);
    b->SetMin(c.min);
    b->SetLargeChange(c.grande);
    b->FijarPropiedad(QStringLiteral("Value"), c.valor);
    const QRect r = b->RectBarra();
    EXPECT_EQ(c.vertical ? r.top() : r.left(), c.inicio);
    EXPECT_EQ(c.vertical ? r.height() : r.width(), c.tamano);
  }
}

TEST(BarraDesplazamiento, RepeticionDeFlechaEnRelojFalso) {
  Traza<VyrVScroll> t;
  VyrVScroll& b = t.bar;
  b.resize(21, 242);
  b.SetMax(1000);
  const QPointF abajo = b.RectMayor().center();
  struct Paso {
    int ms;      // time moved on before the check
    int valor;   // value expected
    int intervalo;
  };
  Raton(&b, QEvent::MouseButtonPress, abajo);
  EXPECT_EQ(b.Propiedad(QStringLiteral("Value")).toInt(), 1) << "one step at the press";
  const Paso primera[] = {{499, 1, 500}, {1, 2, 40}, {39, 2, 40}, {1, 3, 40}, {80, 5, 40}};
  for (const Paso& p : primera) {
    RelojFalso::Avanzar(p.ms);
    EXPECT_EQ(b.Propiedad(QStringLiteral("Value")).toInt(), p.valor) << p.ms;
    EXPECT_EQ(b.Repeticion().Intervalo(), p.intervalo);
  }
  Raton(&b, QEvent::MouseButtonRelease, abajo);
  EXPECT_FALSE(b.Repeticion().Activa());
  // After a release the next press waits 400 ms.
  Raton(&b, QEvent::MouseButtonPress, abajo);
  const Paso segunda[] = {{399, 6, 400}, {1, 7, 40}};
  for (const Paso& p : segunda) {
    RelojFalso::Avanzar(p.ms);
    EXPECT_EQ(b.Propiedad(QStringLiteral("Value")).toInt(), p.valor) << p.ms;
  }
  // Leaving the arrow while holding stops the repeat at the next tick.
  Raton(&b, QEvent::MouseMove, b.RectPista().center());
  RelojFalso::Avanzar(40);
  EXPECT_FALSE(b.Repeticion().Activa());
  const int quieto = b.Propiedad(QStringLiteral("Value")).toInt();
  RelojFalso::Avanzar(400);
  EXPECT_EQ(b.Propiedad(QStringLiteral("Value")).toInt(), quieto);
  // Reaching Max ends the repeat.
  Raton(&b, QEvent::MouseButtonRelease, abajo);
  b.SetValue(998);
  Raton(&b, QEvent::MouseButtonPress, abajo);
  RelojFalso::Avanzar(400 + 40 * 5);
  EXPECT_EQ(b.Value(), 1000);
  EXPECT_FALSE(b.Repeticion().Activa());
}

TEST(BarraDesplazamiento, PaginarSeDetieneEnElPuntero) {
  Traza<VyrVScroll> t;
  VyrVScroll& b = t.bar;
  b.resize(21, 242);  // track from 21 to 221
  b.SetMax(90);
  b.SetLargeChange(10);  // thumb 20 pixels
  const QPointF puntero(10, 150);
  Raton(&b, QEvent::MouseButtonPress, puntero);
  EXPECT_EQ(t.Tomar(), (QStringList{"BeforeChange 0", "Change 10"})) << "BeforeChange once, at the press";
  RelojFalso::Avanzar(500 + 40 * 20);
  EXPECT_FALSE(b.Repeticion().Activa());
  const QRect r = b.RectBarra();
  EXPECT_GE(r.top() + r.height(), 150) << "the thumb's bottom edge reached the pointer";
  EXPECT_LT(r.top(), 150) << "and did not run past it";
  EXPECT_EQ(b.Value(), 60);
  QStringList cambios = t.Tomar();
  EXPECT_FALSE(cambios.contains(QStringLiteral("BeforeChange 0"))) << "the repeated pages raise only Change";
  Raton(&b, QEvent::MouseButtonRelease, puntero);
  // A page up from below the pointer, with the pointer moved while holding.
  b.SetValue(90);
  Raton(&b, QEvent::MouseButtonPress, QPointF(10, 30));
  Raton(&b, QEvent::MouseMove, QPointF(10, 120));
  RelojFalso::Avanzar(500 + 40 * 20);
  EXPECT_LE(b.RectBarra().top(), 120);
  EXPECT_EQ(b.Value(), 40);
  Raton(&b, QEvent::MouseButtonRelease, QPointF(10, 120));
  // Jump mode: the press changes nothing, the release centres the thumb on the pointer.
  b.FijarPropiedad(QStringLiteral("LargeChangeOption"), BarraDesplazamientoVyr::LargeCustom);
  t.Tomar();
  Raton(&b, QEvent::MouseButtonPress, QPointF(10, 31));
  EXPECT_EQ(t.Tomar(), QStringList{"BeforeChange 0"});
  Raton(&b, QEvent::MouseButtonRelease, QPointF(10, 31));
  EXPECT_EQ(b.Value(), 0) << "the thumb's middle on the pointer: at the top";
  Raton(&b, QEvent::MouseButtonPress, QPointF(10, 21 + 100));
  Raton(&b, QEvent::MouseButtonRelease, QPointF(10, 21 + 100));
  EXPECT_EQ(b.Value(), 45) << "(100 − 10) x 90 / 180";
}

TEST(BarraDesplazamiento, SaltoConRangoMayorQueTreintaYDosBits) {
  // Max - Min is 4e9: the release's value is worked out past the 32-bit range.
  Traza<VyrVScroll> t;
  VyrVScroll& b = t.bar;
  b.resize(21, 242);  // track from 21 to 221
  b.SetMin(-2000000000);
  b.SetMax(2000000000);
  b.FijarPropiedad(QStringLiteral("LargeChangeOption"), BarraDesplazamientoVyr::LargeCustom);
  // A range this wide gets the shortest thumb, 10 pixels: its middle is 5 in, its free travel 190.
  const int mitad = 5, recorrido = 190;
  // Each pointer lies off the thumb where the previous release left it.
  for (const int a : {mitad + (recorrido - mitad) / 4, recorrido, 120}) {
    SCOPED_TRACE(a);
    Raton(&b, QEvent::MouseButtonPress, QPointF(10, 21 + a));
    Raton(&b, QEvent::MouseButtonRelease, QPointF(10, 21 + a));
    const int64_t esperado = -2000000000LL + 4000000000LL * (a - mitad) / recorrido;
    EXPECT_EQ(b.Value(), esperado);
  }
}

TEST(BarraDesplazamiento, TablaDeTeclas) {
  struct Caso {
    int tecla, desde, valor;
    bool eventos;
  };
  const Caso casos[] = {
      {Qt::Key_Up, 50, 49, true},      {Qt::Key_Left, 50, 49, true},    {Qt::Key_Down, 50, 51, true},
      {Qt::Key_Right, 50, 51, true},   {Qt::Key_Home, 50, 0, true},     {Qt::Key_End, 50, 100, true},
      {Qt::Key_PageDown, 50, 60, true}, {Qt::Key_PageUp, 50, 40, true}, {Qt::Key_Home, 0, 0, false},
      {Qt::Key_End, 100, 100, false},  {Qt::Key_PageDown, 100, 100, false}, {Qt::Key_Up, 0, 0, false},
      {Qt::Key_A, 50, 50, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecla);
    Traza<VyrVScroll> t;
    t.bar.resize(21, 242);
    t.bar.SetMax(100);
    t.bar.SetLargeChange(10);
    t.bar.SetValue(c.desde);
    int teclas = 0;
    QObject::connect(&t.bar, &ControlVyr::KeyDown, [&](int16_t&, int16_t&) { ++teclas; });
    t.Tomar();
    Tecla(&t.bar, c.tecla);
    EXPECT_EQ(t.bar.Value(), c.valor);
    EXPECT_EQ(!t.Tomar().isEmpty(), c.eventos);
    EXPECT_EQ(teclas, 1) << "KeyDown always";
  }
}

TEST(BarraDesplazamiento, ArrastreDelPulgar) {
  // Track 200 long, thumb 20: 180 pixels of travel for 0..90.
  struct Caso {
    int destino;  // where the thumb's top is dragged to
    int valor;
  };
  const Caso casos[] = {{21, 0}, {111, 45}, {22, 0} /* 0.5 rounds to even */, {23, 1}, {201, 90}, {250, 90}, {0, 0}};
  for (bool vertical : {true, false}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.destino);
      ConRelojFalso reloj;
      std::unique_ptr<BarraDesplazamientoVyr> b(vertical ? static_cast<BarraDesplazamientoVyr*>(new VyrVScroll)
                                                         : static_cast<BarraDesplazamientoVyr*>(new VyrHScroll));
      b->resize(vertical ? QSize(21, 242) : QSize(242, 21));
      b->SetMax(90);
      b->SetLargeChange(10);
      const QRect r = b->RectBarra();
      const QPointF agarre = r.topLeft() + QPointF(5, 5);
      Raton(b.get(), QEvent::MouseButtonPress, agarre);
      const QPointF a = vertical ? QPointF(5, c.destino + 5) : QPointF(c.destino + 5, 5);
      Raton(b.get(), QEvent::MouseMove, a);
      Raton(b.get(), QEvent::MouseButtonRelease, a);
      EXPECT_EQ(b->Value(), c.valor);
    }
  }
}

// Every press on the thumb ends with ScrollDown and every release with ScrollUp, whatever the
// button; only the left button held alone drags.
TEST(BarraDesplazamiento, BotonesSobreElPulgar) {
  auto enviar = [](QWidget* w, QEvent::Type tipo, QPointF p, Qt::MouseButton boton, Qt::MouseButtons sostenidos) {
    QMouseEvent ev(tipo, p, w->mapToGlobal(p), boton, sostenidos, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
  };
  struct Caso {
    const char* nombre;
    Qt::MouseButton boton;
    QStringList eventos;
  };
  const Caso casos[] = {
      {"right", Qt::RightButton, {"ScrollDown", "ScrollUp"}},
      {"middle", Qt::MiddleButton, {"ScrollDown", "ScrollUp"}},
      {"left", Qt::LeftButton, {"BeforeChange 0", "ScrollDown", "Change 0", "ScrollUp"}},
  };
  for (bool vertical : {true, false}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(vertical ? "vertical " : "horizontal ") + c.nombre);
      std::unique_ptr<Traza<VyrVScroll>> tv;
      std::unique_ptr<Traza<VyrHScroll>> th;
      BarraDesplazamientoVyr* b;
      QStringList* eventos;
      if (vertical) {
        tv = std::make_unique<Traza<VyrVScroll>>();
        b = &tv->bar;
        eventos = &tv->eventos;
      } else {
        th = std::make_unique<Traza<VyrHScroll>>();
        b = &th->bar;
        eventos = &th->eventos;
      }
      b->resize(vertical ? QSize(21, 242) : QSize(242, 21));
      b->SetMax(90);
      b->SetLargeChange(10);
      eventos->clear();
      const QPointF agarre = b->RectBarra().topLeft() + QPointF(5, 5);
      enviar(b, QEvent::MouseButtonPress, agarre, c.boton, c.boton);
      enviar(b, QEvent::MouseButtonRelease, agarre, c.boton, Qt::NoButton);
      EXPECT_EQ(*eventos, c.eventos);
      // A left drag with the right button held too moves nothing.
      enviar(b, QEvent::MouseButtonPress, agarre, Qt::LeftButton, Qt::LeftButton);
      enviar(b, QEvent::MouseButtonPress, agarre, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
      enviar(b, QEvent::MouseMove, agarre + (vertical ? QPointF(0, 100) : QPointF(100, 0)), Qt::NoButton,
             Qt::LeftButton | Qt::RightButton);
      EXPECT_EQ(b->Value(), 0);
      enviar(b, QEvent::MouseButtonRelease, agarre, Qt::RightButton, Qt::LeftButton);
      enviar(b, QEvent::MouseButtonRelease, agarre, Qt::LeftButton, Qt::NoButton);
    }
  }
}

TEST(BarraDesplazamiento, SoltarFueraDelPulgarLoMuestraNormal) {
  ConRelojFalso reloj;
  VyrHScroll b, normal;
  for (VyrHScroll* x : {&b, &normal}) {
    x->resize(242, 21);
    x->SetMax(90);
  }
  const QPointF agarre = b.RectBarra().topLeft() + QPointF(5, 5);
  Raton(&b, QEvent::MouseMove, agarre, false);
  ASSERT_NE(b.Superficie().pixel(b.RectBarra().center()), normal.Superficie().pixel(b.RectBarra().center()))
      << "the hover lights the thumb";
  Raton(&b, QEvent::MouseButtonPress, agarre);
  Raton(&b, QEvent::MouseMove, QPointF(300, 5));
  Raton(&b, QEvent::MouseButtonRelease, QPointF(300, 5));
  normal.SetValue(90);
  ASSERT_EQ(b.RectBarra(), normal.RectBarra());
  EXPECT_EQ(b.Superficie().pixel(b.RectBarra().center()), normal.Superficie().pixel(normal.RectBarra().center()));
}

// An arrow released off itself shows normal; one released over itself stays lit; a repeat that
// stops when the pointer leaves shows it lit, as its release at the arrow's corner does.
TEST(BarraDesplazamiento, FlechaSoltadaFueraSeVeNormal) {
  for (bool vertical : {true, false}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    ConRelojFalso reloj;
    auto crear = [vertical] {
      std::unique_ptr<BarraDesplazamientoVyr> b(vertical ? static_cast<BarraDesplazamientoVyr*>(new VyrVScroll)
                                                         : static_cast<BarraDesplazamientoVyr*>(new VyrHScroll));
      b->resize(vertical ? QSize(21, 242) : QSize(242, 21));
      b->SetMax(90);
      b->FijarPropiedad(QStringLiteral("Value"), 50);
      return b;
    };
    auto b = crear(), normal = crear();
    const QPoint flecha = b->RectMenor().center();
    const QPointF fuera = vertical ? QPointF(5, 150) : QPointF(150, 5);
    auto cara = [&](const BarraDesplazamientoVyr& x) { return x.Superficie().pixel(flecha); };
    Raton(b.get(), QEvent::MouseMove, QPointF(flecha), false);
    ASSERT_NE(cara(*b), cara(*normal)) << "lit under the pointer";
    Raton(b.get(), QEvent::MouseButtonPress, QPointF(flecha));
    Raton(b.get(), QEvent::MouseMove, fuera);
    Raton(b.get(), QEvent::MouseButtonRelease, fuera);
    normal->FijarPropiedad(QStringLiteral("Value"), b->Value());
    EXPECT_EQ(cara(*b), cara(*normal)) << "released off the arrow";
    Raton(b.get(), QEvent::MouseMove, QPointF(flecha), false);
    const QRgb luz = cara(*b);
    Raton(b.get(), QEvent::MouseButtonPress, QPointF(flecha));
    Raton(b.get(), QEvent::MouseButtonRelease, QPointF(flecha));
    EXPECT_EQ(cara(*b), luz) << "released over the arrow";

    // A key release shows its arrow normal though the pointer rests on it.
    auto k = crear(), plana = crear();
    const QPoint abajo = k->RectMayor().center();
    auto caraAbajo = [&](const BarraDesplazamientoVyr& x) { return x.Superficie().pixel(abajo); };
    Raton(k.get(), QEvent::MouseMove, QPointF(abajo), false);
    ASSERT_NE(caraAbajo(*k), caraAbajo(*plana));
    Tecla(k.get(), vertical ? Qt::Key_Down : Qt::Key_Right);
    plana->FijarPropiedad(QStringLiteral("Value"), k->Value());
    EXPECT_EQ(caraAbajo(*k), caraAbajo(*plana)) << "key released under the pointer";
    // It stays normal while the pointer moves inside it, and lights again once it has left.
    Raton(k.get(), QEvent::MouseMove, QPointF(abajo + QPoint(1, 1)), false);
    EXPECT_EQ(caraAbajo(*k), caraAbajo(*plana)) << "moved inside the arrow";
    Raton(k.get(), QEvent::MouseMove, fuera, false);
    Raton(k.get(), QEvent::MouseMove, QPointF(abajo), false);
    EXPECT_NE(caraAbajo(*k), caraAbajo(*plana)) << "back on the arrow after leaving it";

    // A move holding the right or the middle button lights the arrow as a move with none does.
    for (Qt::MouseButton otro : {Qt::RightButton, Qt::MiddleButton}) {
      auto m = crear(), sinLuz = crear();
      QMouseEvent mover(QEvent::MouseMove, QPointF(flecha), m->mapToGlobal(QPointF(flecha)), Qt::NoButton, otro, Qt::NoModifier);
      QApplication::sendEvent(m.get(), &mover);
      EXPECT_NE(cara(*m), cara(*sinLuz)) << "lit with button " << int(otro) << " held";
    }
  }
}

// A track press shows pressed from its first page on: a press that waits for its release
// (LargeCustom) keeps the plain track. The horizontal bar's gradient and picture tracks keep what
// the last paint showed at the release; the other looks paint the track unpressed again.
TEST(BarraDesplazamiento, AspectoDeLaPistaPulsadaYAlSoltar) {
  struct Caso {
    const char* nombre;
    int apariencia, opcion;
    bool pulsadaTrasSoltar;
  };
  const Caso casos[] = {{"custom look pages", BarraDesplazamientoVyr::Custom, 0, false},
                        {"picture look keeps the pressed track", BarraDesplazamientoVyr::PictureImage, 0, true},
                        {"custom look jumps at the release", BarraDesplazamientoVyr::Custom, 1, false},
                        {"Windows look jumps at the release", BarraDesplazamientoVyr::Windows, 1, false}};
  auto PixelControl = [](const ControlVyr& c, int x, int y) {
    const QRgb q = c.Superficie().pixel(x, y);
    return RGBVyr(qRed(q), qGreen(q), qBlue(q));
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ConRelojFalso reloj;
    VyrHScroll b, normal;
    for (VyrHScroll* x : {&b, &normal}) {
      x->resize(242, 21);
      x->SetMax(90);
      x->SetLargeChange(10);
      x->FijarPropiedad(QStringLiteral("Appearance"), c.apariencia);
      x->FijarPropiedad(QStringLiteral("LargeChangeOption"), c.opcion);
    }
    const QPointF puntero(215, 10);
    b.setFocus();
    Raton(&b, QEvent::MouseButtonPress, puntero);
    RelojFalso::Avanzar(600);  // the focus blink repaints meanwhile
    normal.SetValue(b.Value());
    const uint32_t pista = PixelControl(b, 218, 10);
    if (c.opcion == 0) {
      ASSERT_NE(pista, PixelControl(normal, 218, 10)) << "pressed once it paged";
    } else {
      EXPECT_EQ(pista, PixelControl(normal, 218, 10)) << "no page yet: the plain track";
    }
    Raton(&b, QEvent::MouseButtonRelease, puntero);
    normal.SetValue(b.Value());
    if (c.pulsadaTrasSoltar) EXPECT_EQ(PixelControl(b, 218, 10), pista);
    else EXPECT_EQ(PixelControl(b, 218, 10), PixelControl(normal, 218, 10));
  }
}

TEST(BarraDesplazamiento, CentinelaDelArrastrePorControl) {
  // A drag's first move that lands on the "no previous move" value counts as a repeated value:
  // -10000 for the horizontal bar, -1000000 for the vertical one. A range whose Max is -10000
  // shows the difference: the first move to Max scrolls only on the horizontal bar.
  for (bool vertical : {true, false}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    ConRelojFalso reloj;
    std::unique_ptr<BarraDesplazamientoVyr> b(vertical ? static_cast<BarraDesplazamientoVyr*>(new VyrVScroll)
                                                       : static_cast<BarraDesplazamientoVyr*>(new VyrHScroll));
    b->resize(vertical ? QSize(21, 242) : QSize(242, 21));
    b->SetMin(-10090);
    b->SetMax(-10000);
    b->SetLargeChange(10);
    b->FijarPropiedad(QStringLiteral("Value"), -10090);
    int scrolls = 0;
    QObject::connect(b.get(), &BarraDesplazamientoVyr::Scroll, [&scrolls] { ++scrolls; });
    const QRect r = b->RectBarra();
    Raton(b.get(), QEvent::MouseButtonPress, r.topLeft() + QPointF(5, 5));
    Raton(b.get(), QEvent::MouseMove, vertical ? QPointF(5, 206) : QPointF(206, 5));
    EXPECT_EQ(b->Value(), -10000);
    EXPECT_EQ(scrolls, vertical ? 0 : 1);
    Raton(b.get(), QEvent::MouseButtonRelease, vertical ? QPointF(5, 206) : QPointF(206, 5));
  }
}

TEST(BarraDesplazamiento, CursorDeLaPistaYDeLasPiezas) {
  VyrHScroll b;
  b.resize(242, 21);
  b.FijarPropiedad(QStringLiteral("MousePointer"), 2);
  b.SetMax(100);  // a new layout: the arrows and the thumb take the pointer
  const QPointF pista(b.RectPista().right() - 3, 10);
  struct Caso {
    int opcion;
    bool puntero;
    Qt::CursorShape pista;
  };
  // The track's own cursor is the paging pointer only with LargeCustom and LargeChangePointer.
  for (const Caso& c : {Caso{0, true, Qt::ArrowCursor}, Caso{1, false, Qt::ArrowCursor}, Caso{1, true, Qt::PointingHandCursor}}) {
    b.FijarPropiedad(QStringLiteral("LargeChangeOption"), c.opcion);
    b.FijarPropiedad(QStringLiteral("LargeChangePointer"), c.puntero);
    Raton(&b, QEvent::MouseMove, pista, false);
    EXPECT_EQ(b.cursor().shape(), c.pista) << c.opcion << c.puntero;
    // The arrows and the thumb show MousePointer (2, the cross).
    Raton(&b, QEvent::MouseMove, QPointF(b.RectMenor().center()), false);
    EXPECT_EQ(b.cursor().shape(), Qt::CrossCursor);
  }
}

TEST(BarraDesplazamiento, PerderElRatonDetieneRepeticionYCambioForzado) {
  Traza<VyrVScroll> t;
  VyrVScroll& b = t.bar;
  b.resize(21, 242);
  b.SetMax(1000);
  Raton(&b, QEvent::MouseButtonPress, b.RectMayor().center());
  RelojFalso::Avanzar(540);
  ASSERT_TRUE(b.Repeticion().Activa());
  b.PerderRaton();
  EXPECT_FALSE(b.Repeticion().Activa());
  const int v = b.Value();
  RelojFalso::Avanzar(1000);
  EXPECT_EQ(b.Value(), v) << "no step after the mouse was lost";
  // A thumb release at the value it started from leaves the change forced ...
  const QPointF agarre = b.RectBarra().center();
  Raton(&b, QEvent::MouseButtonPress, agarre);
  Raton(&b, QEvent::MouseButtonRelease, agarre);
  EXPECT_TRUE(b.CambioForzado());
  // ... until the control loses the mouse (here: it is hidden).
  b.show();
  b.hide();
  EXPECT_FALSE(b.CambioForzado());
  t.Tomar();
  b.SetValue(v);
  EXPECT_TRUE(t.Tomar().isEmpty()) << "the same value raises nothing again";
  // A drag cut short by the control being disabled ends without a pending change.
  Raton(&b, QEvent::MouseButtonPress, b.RectBarra().center());
  ASSERT_TRUE(b.Arrastrando());
  b.SetEnabled(false);
  EXPECT_FALSE(b.Arrastrando());
}

TEST(BarraDesplazamiento, DisposicionMinimaYSinFlechas) {
  VyrVScroll b;
  b.resize(21, 10);
  b.Redisponer();
  EXPECT_EQ(b.height(), 42) << "never shorter than its two arrow boxes";
  b.resize(40, 242);
  b.FijarPropiedad(QStringLiteral("WidthOption"), VyrVScroll::WidthSystem);
  EXPECT_EQ(b.width(), 21);
  b.FijarPropiedad(QStringLiteral("Appearance"), BarraDesplazamientoVyr::Gradient);
  b.FijarPropiedad(QStringLiteral("GradAppearance"), BarraDesplazamientoVyr::GradCustom);
  EXPECT_EQ(b.RectPista(), QRect(0, 1, 21, 240));
  EXPECT_EQ(b.RectBarra().top(), 1) << "the thumb travels from pixel 1";
  b.resize(0, 0);  // a control of no size lays out without failing
  b.Redisponer();
  // The horizontal bar without arrows runs its thumb from the left edge to one pixel short of the right.
  VyrHScroll h;
  h.resize(242, 21);
  h.SetMax(100);
  h.FijarPropiedad(QStringLiteral("LargeChange"), 1);
  h.FijarPropiedad(QStringLiteral("Appearance"), BarraDesplazamientoVyr::Gradient);
  h.FijarPropiedad(QStringLiteral("GradAppearance"), BarraDesplazamientoVyr::GradCustom);
  EXPECT_EQ(h.RectPista(), QRect(1, 0, 240, 21));
  EXPECT_EQ(h.RectBarra().left(), 0);
  h.SetValue(100);
  EXPECT_EQ(h.RectBarra().right(), 239);
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

TEST(BarraDesplazamiento, ParpadeoDelPulgarConElFoco) {
  ConRelojFalso reloj;
  VyrHScroll b;
  b.resize(200, 21);
  b.SetMax(100);
  QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(&b, &entra);
  struct Paso {
    int ms;
    bool encendido;
  };
  const Paso pasos[] = {{2, false}, {1, true}, {599, true}, {1, false}, {600, true}};
  for (const Paso& p : pasos) {
    RelojFalso::Avanzar(p.ms);
    EXPECT_EQ(b.PulgarEncendido(), p.encendido) << p.ms;
  }
  // A key stops it (the thumb shown normal); the key's release starts it again only with the focus.
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(&b, &tecla);
  EXPECT_FALSE(b.Parpadea());
  EXPECT_FALSE(b.PulgarEncendido());
  QApplication::sendEvent(&b, &entra);
  RelojFalso::Avanzar(3);
  EXPECT_TRUE(b.Parpadea());
  // The pointer over the thumb pauses the blink and keeps its phase.
  RelojFalso::Avanzar(600);
  const bool antes = b.PulgarEncendido();
  Raton(&b, QEvent::MouseMove, b.RectBarra().center(), false);
  RelojFalso::Avanzar(1200);
  EXPECT_EQ(b.PulgarEncendido(), antes);
  // Leaving the thumb shows it normal, although the blink had it lit; the next tick goes on in the
  // phase where the hover paused it.
  ASSERT_TRUE(antes);
  Raton(&b, QEvent::MouseMove, QPointF(150, 10), false);
  EXPECT_FALSE(b.PulgarEncendido());
  RelojFalso::Avanzar(600);
  EXPECT_FALSE(b.PulgarEncendido());
  RelojFalso::Avanzar(600);
  EXPECT_TRUE(b.PulgarEncendido());
  QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&b, &sale);
  EXPECT_FALSE(b.Parpadea());
}

TEST(BarraDesplazamiento, PulsarElPulgarYElParpadeo) {
  // The horizontal bar's blink runs on through a press on its thumb (the hover has paused it);
  // the vertical bar's press stops it.
  for (bool vertical : {false, true}) {
    SCOPED_TRACE(vertical);
    ConRelojFalso reloj;
    std::unique_ptr<BarraDesplazamientoVyr> b(vertical ? static_cast<BarraDesplazamientoVyr*>(new VyrVScroll)
                                                       : static_cast<BarraDesplazamientoVyr*>(new VyrHScroll));
    b->resize(vertical ? QSize(21, 242) : QSize(242, 21));
    b->SetMax(90);
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(b.get(), &entra);
    RelojFalso::Avanzar(3);
    ASSERT_TRUE(b->Parpadea());
    const QPointF agarre = b->RectBarra().center();
    Raton(b.get(), QEvent::MouseButtonPress, agarre);
    EXPECT_EQ(b->Parpadea(), !vertical);
    Raton(b.get(), QEvent::MouseButtonRelease, agarre);
    if (!vertical) {
      EXPECT_TRUE(b->Parpadea());
    }
    // An arrow pressed at its limit: the horizontal bar stops the blink at the press, the
    // vertical bar only when a repeat starts (none does here).
    ASSERT_EQ(b->Value(), 0);
    QApplication::sendEvent(b.get(), &entra);
    RelojFalso::Avanzar(3);
    ASSERT_TRUE(b->Parpadea());
    const QPointF flecha = b->RectMenor().center();
    Raton(b.get(), QEvent::MouseButtonPress, flecha);
    EXPECT_EQ(b->Parpadea(), vertical);
    EXPECT_EQ(b->Value(), 0);
    Raton(b.get(), QEvent::MouseButtonRelease, flecha);
  }
}

TEST(BarraDesplazamiento, PaginaGeneralEnSuOrden) {
  QStringList avisos;
  FijarAvisoPropiedad([&](const QString& t, const QString&) { avisos << t; });
  DialogoPropiedades::FijarAviso([](const QString&) {});
  // Horizontal: Max lowered under Value moves it through the value rule.
  Traza<VyrHScroll> h;
  h.bar.SetMax(100);
  h.bar.SetValue(50);
  h.Tomar();
  std::unique_ptr<DialogoPropiedades> d(PaginasBarraDesplazamiento(&h.bar));
  d->Cargar();
  qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("Max")))->setText(QStringLiteral("20"));
  qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("SmallChange")))->setText(QStringLiteral("0"));
  qobject_cast<QComboBox*>(d->Editor(QStringLiteral("XPTheme")))->setCurrentIndex(2);
  qobject_cast<QComboBox*>(d->Editor(QStringLiteral("BarWidth")))->setCurrentText(QStringLiteral("1 - fixed"));
  d->Aplicar();
  EXPECT_EQ(h.bar.Max(), 20);
  EXPECT_EQ(h.bar.Value(), 20);
  EXPECT_EQ(h.Tomar(), (QStringList{"BeforeChange 0", "Change 20"}));
  EXPECT_EQ(avisos, QStringList{QStringLiteral("VyrVScroll Error")}) << "SmallChange 0, once; the rest applied";
  EXPECT_EQ(h.bar.Propiedad(QStringLiteral("XPTheme")).toInt(), 2);
  EXPECT_EQ(h.bar.Propiedad(QStringLiteral("BarWidth")).toInt(), 1);
  // Vertical: Value is written before Max, so 150 meets the old range and is refused.
  Traza<VyrVScroll> v;
  v.bar.SetMax(100);
  std::unique_ptr<DialogoPropiedades> e(PaginasBarraDesplazamiento(&v.bar));
  e->Cargar();
  qobject_cast<QLineEdit*>(e->Editor(QStringLiteral("Value")))->setText(QStringLiteral("150"));
  qobject_cast<QLineEdit*>(e->Editor(QStringLiteral("Max")))->setText(QStringLiteral("200"));
  EXPECT_FALSE(e->Aplicar());
  EXPECT_EQ(v.bar.Value(), 0);
  EXPECT_EQ(v.bar.UltimoError().numero, VyrVScroll::kErrorFueraDeRango);
  EXPECT_EQ(v.bar.Max(), 100) << "the error ends the apply: Max after it is not written";
  EXPECT_TRUE(e->Cambiado());
  // Applying again fails the same way; Max applied first with a value in the old range goes through.
  EXPECT_FALSE(e->Aplicar());
  EXPECT_EQ(v.bar.Max(), 100);
  qobject_cast<QLineEdit*>(e->Editor(QStringLiteral("Value")))->setText(QStringLiteral("50"));
  EXPECT_TRUE(e->Aplicar());
  EXPECT_EQ(v.bar.Max(), 200);
  EXPECT_EQ(v.bar.Value(), 50);
  EXPECT_NE(e->Editor(QStringLiteral("BarHeight")), nullptr);

  // After General, the colour page with every colour of the bar and the picture page.
  for (bool vertical : {false, true}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    std::unique_ptr<BarraDesplazamientoVyr> b(vertical ? static_cast<BarraDesplazamientoVyr*>(new VyrVScroll)
                                                       : static_cast<BarraDesplazamientoVyr*>(new VyrHScroll));
    std::unique_ptr<DialogoPropiedades> p(PaginasBarraDesplazamiento(b.get()));
    p->Cargar();
    const auto* pestanas = p->findChild<QTabWidget*>();
    ASSERT_TRUE(pestanas);
    QStringList titulos;
    for (int i = 0; i < pestanas->count(); ++i) titulos << pestanas->tabText(i);
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("General"), QStringLiteral("Colores"), QStringLiteral("Image")}));
    QStringList colores;
    for (const QString& n : b->NombresPropiedades())
      if (b->Propiedad(n).typeId() == QMetaType::UInt) colores << n;  // the colours hold OLE colours
    ASSERT_EQ(colores.size(), 13);
    uint32_t color = 0x00102030u;
    for (const QString& n : colores) {
      auto* l = qobject_cast<QLineEdit*>(p->Editor(n));
      ASSERT_TRUE(l) << n.toStdString();
      l->setText(DialogoPropiedades::TextoColor(++color));
    }
    QStringList imagenes;
    for (int i = 0; i < p->ListaImagenes()->count(); ++i) imagenes << p->ListaImagenes()->item(i)->text();
    EXPECT_EQ(imagenes, (QStringList{QStringLiteral("PictureBackground"), QStringLiteral("MouseIcon")}));
    QImage png(12, 6, QImage::Format_ARGB32);
    png.fill(Qt::red);
    const QString ruta = prueba::CarpetaNueva(QStringLiteral("paginabarra")) + QStringLiteral("/fondo.png");
    ASSERT_TRUE(png.save(ruta, "PNG"));
    p->ListaImagenes()->setCurrentRow(0);
    ASSERT_TRUE(p->CargarImagen(QStringLiteral("PictureBackground"), ruta));
    EXPECT_TRUE(p->Aplicar());
    color = 0x00102030u;
    for (const QString& n : colores) EXPECT_EQ(b->Propiedad(n).toUInt(), ++color) << n.toStdString();
    EXPECT_EQ(qvariant_cast<QPixmap>(b->Propiedad(QStringLiteral("PictureBackground"))).size(), QSize(12, 6));
  }
  DialogoPropiedades::FijarAviso({});
  FijarAvisoPropiedad({});
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

TEST(BarraDesplazamiento, CajaDelValorAlArrastrar) {
  struct Caso {
    const char* nombre;
    bool vertical;
    int opcion;
    std::function<bool(const QRect& caja, const QRect& pulgar)> lugar;
    bool rangoVacio = false;  // Min = Max: the thumb stays, the box still follows the pointer
  };
  const Caso casos[] = {
      {"horizontal, above", false, 0, [](const QRect& c, const QRect& b) { return c.bottom() < b.top() && std::abs(c.center().x() - b.center().x()) <= 1; }},
      {"horizontal, right", false, 3, [](const QRect& c, const QRect& b) { return c.left() == b.right() + 1 + 2 + 4; }},
      {"vertical, left", true, 0, [](const QRect& c, const QRect& b) { return c.right() + 1 + 2 + 4 == b.left(); }},
      {"vertical, below", true, 3, [](const QRect& c, const QRect& b) { return c.top() == b.bottom() + 1 + 2 + 4; }},
      {"horizontal, Min = Max", false, 0, [](const QRect& c, const QRect& b) { return c.bottom() < b.top(); }, true},
      {"vertical, Min = Max", true, 0, [](const QRect& c, const QRect& b) { return c.right() < b.left(); }, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ConRelojFalso reloj;
    std::unique_ptr<BarraDesplazamientoVyr> b(c.vertical ? static_cast<BarraDesplazamientoVyr*>(new VyrVScroll)
                                                         : static_cast<BarraDesplazamientoVyr*>(new VyrHScroll));
    b->resize(c.vertical ? QSize(21, 242) : QSize(242, 21));
    b->SetMax(-100 + 200);
    b->SetMin(-1000);
    b->SetLargeChange(100);
    if (c.rangoVacio) {
      // A thumb of fixed length: with no range the track would be all thumb and every move clamp.
      b->FijarPropiedad(QLatin1String(c.vertical ? "BarHeight" : "BarWidth"), 1);
      b->SetMax(-1000);
      b->FijarPropiedad(QStringLiteral("Value"), -1000);
    }
    b->FijarPropiedad(QStringLiteral("BoxShow"), true);
    b->FijarPropiedad(QStringLiteral("BoxOption"), c.opcion);
    b->FijarPropiedad(QStringLiteral("BoxBorderColor"), 0x80000010u);  // button shadow
    b->show();
    const QPointF agarre = b->RectBarra().center();
    Raton(b.get(), QEvent::MouseButtonPress, agarre);
    ASSERT_TRUE(b->CajaValor()->isVisible());
    const QRect pulgar = b->RectBarra().translated(b->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(c.lugar(b->CajaValor()->geometry(), pulgar));
    // Sized for "-10000": Min's text is longer than Max's, so a digit more.
    const int ancho = QFontMetrics(b->CajaValor()->font()).horizontalAdvance(QStringLiteral("-10000")) + 44;
    if (!c.rangoVacio) {
      EXPECT_EQ(b->CajaValor()->width(), std::max(50, ancho));
    }
    // The frame in the system colour's present value; the horizontal bar keeps that value from now on.
    const QImage caja = const_cast<QWidget*>(b->CajaValor())->grab().toImage();
    const uint32_t sombra = TranslateColor(0x80000010u);
    EXPECT_EQ(caja.pixel(0, caja.height() / 2), ColorQt(sombra).rgb());
    EXPECT_EQ(caja.pixel(caja.width() - 1, caja.height() - 1), ColorQt(sombra).rgb());
    EXPECT_EQ(b->Propiedad(QStringLiteral("BoxBorderColor")).toUInt(), c.vertical ? 0x80000010u : sombra);
    // The box follows the pointer (with the thumb, where the thumb can move).
    const QPoint antes = b->CajaValor()->pos();
    const QPointF mas = agarre + (c.vertical ? QPointF(0, 8) : QPointF(8, 0));
    Raton(b.get(), QEvent::MouseMove, mas);
    Raton(b.get(), QEvent::MouseMove, mas);
    const QRect pulgar2 = b->RectBarra().translated(b->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(c.lugar(b->CajaValor()->geometry(), pulgar2));
    EXPECT_EQ(b->CajaValor()->pos() - antes, (mas - agarre).toPoint());
    if (c.rangoVacio) EXPECT_EQ(pulgar2, pulgar) << "the thumb stays";
    else EXPECT_EQ(pulgar2, pulgar.translated((mas - agarre).toPoint())) << "in the track";
    // Past the end of the track the thumb stops there and the box stays where it stood.
    const QPoint enPista = b->CajaValor()->pos();
    const QPointF lejos = agarre + (c.vertical ? QPointF(0, 600) : QPointF(600, 0));
    Raton(b.get(), QEvent::MouseMove, lejos);
    Raton(b.get(), QEvent::MouseMove, lejos);
    EXPECT_EQ(b->Value(), b->Max());
    EXPECT_EQ(b->CajaValor()->pos(), enPista) << "thumb held at the end";
    Raton(b.get(), QEvent::MouseButtonRelease, lejos);
    EXPECT_FALSE(b->CajaValor()->isVisible());
  }
}

}  // namespace
}  // namespace cimbra

#include "controls/hscroll/PistaBarra.h"

namespace cimbra {
namespace {

uint32_t Col(const QImage& i, int x) {
  const QRgb c = i.pixel(x, i.height() / 2);
  return RGBVyr(qRed(c), qGreen(c), qBlue(c));
}

TEST(PistaBarra, PuntoMedioMezclaYRellenos) {
  struct Medio {
    int x1, x2;
    double porc;
    int valor;
  };
  const Medio medios[] = {{0, 255, 50, 128}, {255, 0, 50, 128}, {0, 10, 25, 2}, {0, 10, 150, 15}, {10, 0, -50, 15}};
  for (const Medio& m : medios) EXPECT_EQ(MidPoint(m.x1, m.x2, m.porc), m.valor) << m.x1 << " " << m.x2 << " " << m.porc;
  EXPECT_EQ(BlendColor(RGBVyr(0, 0, 0), RGBVyr(255, 255, 255), 120), RGBVyr(255, 255, 255));
  EXPECT_EQ(BlendColor(RGBVyr(1, 2, 3), RGBVyr(255, 255, 255), -5), RGBVyr(1, 2, 3));
  struct Caso {
    const char* nombre;
    int largo;
    RellenoPista r;
    int columna;
    uint32_t color;
  };
  RellenoPista espectro, inverso, dos, tres, valor, liso;
  inverso.inverso = true;
  dos.opcion = 2;
  dos.inicio = RGBVyr(0, 0, 0);
  dos.fin = RGBVyr(255, 255, 255);
  tres.opcion = 1;
  tres.inicio = RGBVyr(255, 0, 0);
  tres.centroAntes = RGBVyr(0, 255, 0);
  tres.centroDesde = RGBVyr(0, 0, 255);
  tres.fin = RGBVyr(255, 255, 255);
  valor = tres;
  valor.centroEnValor = true;
  valor.fraccionCentro = 0.25;
  liso.opcion = 3;
  liso.fondo = RGBVyr(10, 20, 30);
  liso.inverso = true;
  const Caso casos[] = {
      {"spectrum on 5: red", 5, espectro, 0, RGBVyr(255, 0, 0)},
      {"spectrum on 5: yellow", 5, espectro, 1, RGBVyr(255, 255, 0)},
      {"spectrum on 5: blue", 5, espectro, 4, RGBVyr(0, 0, 255)},
      {"spectrum inverse starts cyan", 5, inverso, 0, RGBVyr(0, 255, 255)},
      {"two colours: black at 0", 99, dos, 0, RGBVyr(0, 0, 0)},
      {"two colours: 250 at 98", 99, dos, 98, RGBVyr(250, 250, 250)},
      {"three colours: the centre shows the second band's start", 99, tres, 50, RGBVyr(0, 0, 255)},
      {"three colours: just before it, the first band's end", 99, tres, 49, RGBVyr(5, 250, 0)},
      {"three colours at value 25: centre at 25", 99, valor, 25, RGBVyr(0, 0, 255)},
      {"back colour, complemented", 40, liso, 17, RGBVyr(245, 235, 225)},
  };
  for (const Caso& c : casos) EXPECT_EQ(Col(PintarRelleno(c.largo, 17, c.r), c.columna), c.color) << c.nombre;
  // A centre value equal to Min gives a band of no length: it paints without failing.
  valor.fraccionCentro = 0;
  EXPECT_EQ(Col(PintarRelleno(99, 17, valor), 0), RGBVyr(0, 0, 255));
  valor.fraccionCentro = 1e6;
  EXPECT_EQ(PintarRelleno(99, 17, valor).width(), 99);
  // The disabled look.
  struct Gris {
    QRgb entrada;
    int desplazamiento, gris;
  };
  const Gris grises[] = {{qRgb(255, 255, 255), -20, 235}, {qRgb(255, 255, 255), 100, 255}, {qRgb(0, 0, 0), 30, 30},
                         {qRgb(0, 0, 0), -20, 0}, {qRgb(255, 0, 0), 30, 97}};
  for (const Gris& g : grises) {
    QImage i(2, 2, QImage::Format_RGB32);
    i.fill(g.entrada);
    EXPECT_EQ(qRed(PistaDeshabilitada(i, g.desplazamiento).pixel(1, 1)), g.gris) << g.desplazamiento;
  }
  EXPECT_EQ(DesplazamientoImagen(7, 100, 40, 60, 20), QPoint(20, 10));
}

TEST(PistaBarra, ColorDeLaPistaPorValor) {
  VyrHScroll h;
  h.resize(242, 21);  // track 200 long, 21 across
  h.SetMax(100);
  h.FijarPropiedad(QStringLiteral("Appearance"), BarraDesplazamientoVyr::Gradient);
  h.FijarPropiedad(QStringLiteral("GradientOption"), 2);
  h.FijarPropiedad(QStringLiteral("GradientStart"), RGBVyr(0, 0, 0));
  h.FijarPropiedad(QStringLiteral("GradientEnd"), RGBVyr(255, 255, 255));
  EXPECT_EQ(h.GradientColor(0), RGBVyr(0, 0, 0));
  EXPECT_EQ(h.GradientColor(100), RGBVyr(252, 252, 252)) << "the last column: 199 of 201";
  EXPECT_EQ(h.GradientColor(101), 0xFFFFFFFFu) << "beyond the track";
  VyrVScroll v;
  v.resize(21, 242);
  v.SetMax(100);
  v.FijarPropiedad(QStringLiteral("Appearance"), BarraDesplazamientoVyr::Gradient);
  v.FijarPropiedad(QStringLiteral("GradientOption"), 2);
  v.FijarPropiedad(QStringLiteral("GradientStart"), RGBVyr(0, 0, 0));
  v.FijarPropiedad(QStringLiteral("GradientEnd"), RGBVyr(255, 255, 255));
  // The vertical bar reads its row over the track less half a thumb: a 200-px track with a 10-px thumb
  // (one page of 1 over a range of 100) reads value 50 at row 98.
  ASSERT_EQ(v.RectPista().height(), 200);
  ASSERT_EQ(v.RectBarra().height(), 10);
  RellenoPista dos;
  dos.opcion = 2;
  dos.inicio = RGBVyr(0, 0, 0);
  dos.fin = RGBVyr(255, 255, 255);
  const QImage pista = PintarRelleno(200, 21, dos);
  struct Fila {
    int valor, fila;
  };
  // 0 the first row; 50 row 98 (195 · 0.5 = 97.5, to the even 98); Max: 195 is the end of the run, so the
  // last row; 1 row 2 (1.95); 3 row 6 (5.85).
  const Fila filas[] = {{0, 0}, {50, 98}, {100, 199}, {1, 2}, {3, 6}};
  for (const Fila& f : filas) EXPECT_EQ(v.GradientColor(f.valor), Col(pista, f.fila)) << f.valor;
  // A row that lands on half the thumb is read at the track's first row.
  v.SetMax(195);
  ASSERT_EQ(v.RectBarra().height(), 10);
  EXPECT_EQ(v.GradientColor(5), Col(pista, 0)) << "row 5.00 is half the thumb: read at row 0";
  EXPECT_EQ(v.GradientColor(6), Col(pista, 6));
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

uint32_t PixelControl(const ControlVyr& c, int x, int y) {
  const QRgb q = c.Superficie().pixel(x, y);
  return RGBVyr(qRed(q), qGreen(q), qBlue(q));
}

// A 10 x 5 red picture: smaller than the track, so the track around it shows.
QPixmap PinturaRoja() {
  QPixmap p(10, 5);
  p.fill(QColor(255, 0, 0));
  return p;
}

// A picture at 1:1 puts its aligned point at the track's top-left corner: a smaller one stands right
// and down by the difference (half of it when centred) and is drawn whole, a larger one shows the
// part the alignment picks. The boxes are the red pixels on a white track, both bars' proportions.
TEST(PistaBarra, ImagenUnoAUnoAlineadaEnLaPista) {
  struct Caso {
    const char* que;
    QSize pista, imagen;
    int alineacion;
    bool ajustar;
    QRect esperada;
  };
  const std::vector<Caso> casos = {
      {"menor, centrada", {21, 118}, {9, 20}, 7, false, QRect(QPoint(6, 49), QPoint(14, 68))},
      {"menor y alta, centrada", {21, 118}, {15, 80}, 7, false, QRect(QPoint(3, 19), QPoint(17, 98))},
      {"menor, derecha abajo", {21, 118}, {15, 80}, 5, false, QRect(QPoint(6, 38), QPoint(20, 117))},
      {"menor, izquierda arriba", {21, 118}, {15, 80}, 0, false, QRect(QPoint(0, 0), QPoint(14, 79))},
      {"horizontal, menor, centrada", {200, 21}, {20, 9}, 7, false, QRect(QPoint(90, 6), QPoint(109, 14))},
      {"mayor, centrada: cubre la pista", {21, 118}, {41, 200}, 7, false, QRect(QPoint(0, 0), QPoint(20, 117))},
      {"ajustada, cualquier alineación", {21, 118}, {9, 20}, 5, true, QRect(QPoint(0, 0), QPoint(20, 117))},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    QImage pista(c.pista, QImage::Format_RGB32);
    pista.fill(Qt::white);
    QPixmap imagen(c.imagen);
    imagen.fill(QColor(255, 0, 0));
    DibujarImagenPista(pista, imagen, c.ajustar, c.alineacion);
    QRect roja;
    int rojos = 0;
    for (int y = 0; y < pista.height(); ++y)
      for (int x = 0; x < pista.width(); ++x)
        if (pista.pixel(x, y) == qRgb(255, 0, 0)) {
          roja |= QRect(x, y, 1, 1);
          ++rojos;
        }
    EXPECT_EQ(roja, c.esperada);
    EXPECT_EQ(rojos, c.esperada.width() * c.esperada.height()) << "the picture is drawn whole, in one block";
  }
}

// A picture look with no picture at all reads back an empty picture after its repaint, enabled or
// disabled, both bars.
TEST(BarraDesplazamiento, SinImagenDeFondoQuedaUnaImagenVacia) {
  for (bool activa : {true, false}) {
    VyrVScroll v;
    VyrHScroll h;
    v.resize(21, 160);
    h.resize(160, 21);
    for (BarraDesplazamientoVyr* b : {static_cast<BarraDesplazamientoVyr*>(&v), static_cast<BarraDesplazamientoVyr*>(&h)}) {
      SCOPED_TRACE(activa ? "activa" : "inhabilitada");
      b->FijarPropiedad(QStringLiteral("Appearance"), BarraDesplazamientoVyr::PictureImage);
      b->FijarPropiedad(QStringLiteral("PictureBackground"), QVariant());
      b->SetEnabled(activa);
      b->DrawControl(true);
      const QVariant leida = b->Propiedad(QStringLiteral("PictureBackground"));
      EXPECT_TRUE(leida.isValid());
      EXPECT_TRUE(leida.canConvert<QPixmap>());
      EXPECT_TRUE(qvariant_cast<QPixmap>(leida).isNull());
    }
  }
}

TEST(BarraDesplazamiento, PistasDegradadaYDeImagenConSusLineas) {
  // Default custom colour (160, 184, 233): border (100, 124, 161). A horizontal bar 242 x 21 has
  // its track at columns 21 to 220.
  const uint32_t borde = RGBVyr(100, 124, 161);
  ConRelojFalso reloj;
  {
    VyrHScroll h;
    h.resize(242, 21);
    h.SetMax(100);
    h.FijarPropiedad(QStringLiteral("Appearance"), BarraDesplazamientoVyr::Gradient);
    h.DrawControl(true);
    EXPECT_EQ(PixelControl(h, 150, 0), borde) << "the gradient track's top row";
    EXPECT_EQ(PixelControl(h, 150, 20), borde) << "the gradient track's bottom row";
    EXPECT_EQ(PixelControl(h, 21 + 34, 10), RGBVyr(255, 255, 0)) << "the spectrum's second band starts yellow";
    // Without arrows the bar's ends are its own lines; the track starts at column 1.
    h.FijarPropiedad(QStringLiteral("GradAppearance"), BarraDesplazamientoVyr::GradCustom);
    h.DrawControl(true);
    for (int y : {0, 10, 20}) {
      EXPECT_EQ(PixelControl(h, 0, y), borde) << y;
      EXPECT_EQ(PixelControl(h, 241, y), borde) << y;
    }
  }
  {
    VyrVScroll v;
    v.resize(21, 242);
    v.SetMax(100);
    v.FijarPropiedad(QStringLiteral("Appearance"), BarraDesplazamientoVyr::Gradient);
    v.FijarPropiedad(QStringLiteral("GradAppearance"), BarraDesplazamientoVyr::GradCustom);
    v.DrawControl(true);
    for (int x : {0, 10, 20}) {
      EXPECT_EQ(PixelControl(v, x, 0), borde) << x;
      EXPECT_EQ(PixelControl(v, x, 241), borde) << x;
    }
    EXPECT_EQ(PixelControl(v, 0, 150), borde) << "the track's side line";
    EXPECT_EQ(PixelControl(v, 20, 150), borde);
  }
  {
    // The picture over the pale custom track: row 10 (step 10) is shade -14 of white.
    VyrHScroll h;
    h.resize(242, 21);
    h.SetMax(100);
    h.SetLargeChange(10);
    h.FijarPropiedad(QStringLiteral("Value"), 100);  // the thumb at the far end
    h.FijarPropiedad(QStringLiteral("Appearance"), BarraDesplazamientoVyr::PictureImage);
    h.FijarPropiedad(QStringLiteral("PictureBackground"), PinturaRoja());
    h.DrawControl(true);
    EXPECT_EQ(PixelControl(h, 21 + 5, 2), RGBVyr(255, 0, 0)) << "the picture at the track's top left";
    EXPECT_EQ(PixelControl(h, 150, 10), RGBVyr(241, 241, 237)) << "the shaded track beside the picture";
    EXPECT_EQ(PixelControl(h, 150, 0), borde);
    EXPECT_EQ(PixelControl(h, 21 + 5, 0), borde) << "the outer line is drawn over the picture";
    // Held left of the thumb: that part is shaded from white twice as fast (shade -29 at row 10).
    Raton(&h, QEvent::MouseButtonPress, QPointF(150, 10));
    EXPECT_EQ(PixelControl(h, 100, 10), RGBVyr(226, 226, 217));
    Raton(&h, QEvent::MouseButtonRelease, QPointF(150, 10));
    // Disabled: the picture lightened by 30 and grey; the track around it from the disabled face,
    // not from black.
    h.SetEnabled(false);
    h.DrawControl(true);
    EXPECT_EQ(PixelControl(h, 21 + 5, 2), RGBVyr(97, 97, 97));
    EXPECT_GT(RojoDe(PixelControl(h, 150, 10)), 200u);
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// MousePointer 99 shows the MouseIcon picture; without a picture, the default pointer. The scroll
// bars' arrows and thumb take a new pointer at the next layout (a resize or a repainting property).
TEST(BarraDesplazamiento, PunteroPropioDesdeMouseIcon) {
  QPixmap icono(32, 32);
  icono.fill(QColor(0, 128, 0));
  struct Caso {
    const char* nombre;
    std::function<ControlVyr*()> crear;
    std::function<void(ControlVyr*)> senalar;  // brings the pointer over a part that shows it
    bool alDisponer;                           // the pointer waits for the next layout
  };
  const Caso casos[] = {
      {"picture", [] { return static_cast<ControlVyr*>(new VyrPicture); }, [](ControlVyr*) {}, false},
      {"progress bar", [] { return static_cast<ControlVyr*>(new VyrProgressBar); }, [](ControlVyr*) {}, false},
      {"vertical scroll bar's arrow", [] { return static_cast<ControlVyr*>(new VyrVScroll); },
       [](ControlVyr* c) { Raton(c, QEvent::MouseMove, QPointF(static_cast<VyrVScroll*>(c)->RectMenor().center()), false); },
       true},
      {"horizontal scroll bar's thumb", [] { return static_cast<ControlVyr*>(new VyrHScroll); },
       [](ControlVyr* c) {
         if (c->width() < 160) c->resize(160, 21);
         Raton(c, QEvent::MouseMove, QPointF(static_cast<VyrHScroll*>(c)->RectBarra().center()), false);
       },
       true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A resize by one pixel along the bar: a new layout.
    auto disponer = [&c](ControlVyr* w) {
      if (c.alDisponer) w->resize(w->width() > w->height() ? w->size() + QSize(1, 0) : w->size() + QSize(0, 1));
    };
    std::unique_ptr<ControlVyr> w(c.crear());
    w->resize(21, 120);
    w->show();  // a hidden widget's resizes wait for the show
    c.senalar(w.get());
    w->FijarPropiedad(QStringLiteral("MousePointer"), kPunteroPropio);
    disponer(w.get());
    c.senalar(w.get());
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor) << "no picture yet";
    w->FijarPropiedad(QStringLiteral("MouseIcon"), icono);
    c.senalar(w.get());
    if (c.alDisponer) {
      EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor) << "not before the next layout";
      disponer(w.get());
      c.senalar(w.get());
    }
    EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(w->cursor().pixmap().toImage().pixel(5, 5), qRgb(0, 128, 0));
    EXPECT_EQ(w->cursor().hotSpot(), QPoint(16, 16));
    w->FijarPropiedad(QStringLiteral("MousePointer"), 11);
    disponer(w.get());
    c.senalar(w.get());
    EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor);
    // A loaded layout sets the pointer too.
    std::unique_ptr<ControlVyr> cargado(c.crear());
    cargado->resize(21, 120);
    cargado->ReadProperties(BolsaPropiedades{{QStringLiteral("MousePointer"), 11}});
    cargado->show();
    c.senalar(cargado.get());
    EXPECT_EQ(cargado->cursor().shape(), Qt::WaitCursor) << "loaded";
  }
}

// Both bars save every key in their order, each away from its default, and load it back as saved:
// the pictures too, and loading raises no value event.
TEST(BarraDesplazamiento, GuardarYLeerCadaClaveEnSuOrden) {
  QPixmap icono(16, 16);
  icono.fill(QColor(0, 128, 0));
  QFont fuente = VyrHScroll().font();
  fuente.setPointSize(fuente.pointSize() + 3);
  fuente.setItalic(true);
  struct Clave {
    const char* nombre;
    QVariant valor;
  };
  auto comunes = [&](const char* grosor, const char* opcion, const char* centroA, const char* centroB,
                     bool cajaAntes) {
    std::vector<Clave> c = {{"Enabled", false},         {"Appearance", 3},         {"CausesValidation", false},
                            {"Max", 500},               {"Min", 5},                {"LargeChange", 7},
                            {"SmallChange", 2},         {"Value", 40},             {grosor, 1},
                            {"XPTheme", 2},             {opcion, 1},               {"WinCustomColor", 0x102030u},
                            {"WinCustomArrowColor", 0x203040u}, {"WinFlatColor", 0x304050u}, {"WinFlatArrowColor", 0x405060u},
                            {"MouseIcon", icono},       {"MousePointer", 99},      {"WinGetTheme", 1},
                            {"GradientStart", 0x010203u}, {"GradientCenter", 0x020304u}, {"GradientOption", 2},
                            {"GradientBackColor", 0x030405u}, {"GradientEnd", 0x040506u}, {"PictureBackground", PinturaRoja()},
                            {"PictureAutoSize", true},  {"PictureAlignment", 7},   {"GradientInverse", true},
                            {centroA, 0x050607u},       {centroB, 0x060708u},      {"GradCenterOption", 1},
                            {"GradCenterValue", 33}};
    // The horizontal bar keeps its box keys ahead of the font, BoxShow first.
    const std::vector<Clave> caja = cajaAntes
                                        ? std::vector<Clave>{{"BoxShow", true}, {"BoxOption", 3}, {"BoxColor", 0x070809u}}
                                        : std::vector<Clave>{{"BoxOption", 3}, {"BoxShow", true}, {"BoxColor", 0x070809u}};
    const std::vector<Clave> letra = {{"Font", fuente}, {"ForeColor", 0x08090Au}};
    for (const Clave& k : cajaAntes ? caja : letra) c.push_back(k);
    for (const Clave& k : cajaAntes ? letra : caja) c.push_back(k);
    for (const Clave& k : std::vector<Clave>{{"BoxBorderColor", 0x090A0Bu}, {"BoxRefresh", false}, {"GradAppearance", 1},
                                             {"LargeChangeOption", 1}, {"LargeChangePointer", true}})
      c.push_back(k);
    return c;
  };
  struct Caso {
    const char* nombre;
    std::function<BarraDesplazamientoVyr*()> crear;
    std::vector<Clave> claves;
    QStringList avisos;  // the horizontal bar loads its MouseIcon through the setter
  };
  const Caso casos[] = {
      {"horizontal", [] { return static_cast<BarraDesplazamientoVyr*>(new VyrHScroll); },
       comunes("BarWidth", "HeightOption", "GradCenterLeft", "GradCenterRight", true), {QStringLiteral("MouseIcon")}},
      {"vertical", [] { return static_cast<BarraDesplazamientoVyr*>(new VyrVScroll); },
       comunes("BarHeight", "WidthOption", "GradCenterTop", "GradCenterBottom", false), {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    BolsaPropiedades entrada;
    QStringList orden;
    for (const Clave& k : c.claves) {
      entrada.Escribir(QString::fromLatin1(k.nombre), k.valor, QVariant());
      orden << QString::fromLatin1(k.nombre);
    }
    std::unique_ptr<BarraDesplazamientoVyr> b(c.crear());
    int eventos = 0;
    QObject::connect(b.get(), &BarraDesplazamientoVyr::Change, [&] { ++eventos; });
    QObject::connect(b.get(), &BarraDesplazamientoVyr::BeforeChange, [&](int16_t&) { ++eventos; });
    QStringList avisos;
    QObject::connect(b.get(), &ControlVyr::PropertyChanged, [&](const QString& n) { avisos << n; });
    ASSERT_TRUE(b->ReadProperties(entrada));
    EXPECT_EQ(eventos, 0);
    EXPECT_EQ(avisos, c.avisos);
    BolsaPropiedades salida;
    b->WriteProperties(salida);
    EXPECT_EQ(salida.Claves().join(QLatin1Char(' ')).toStdString(), orden.join(QLatin1Char(' ')).toStdString());
    for (const Clave& k : c.claves) {
      const QString clave = QString::fromLatin1(k.nombre);
      const QVariant leido = salida.Leer(clave, QVariant());
      if (k.valor.typeId() == QMetaType::QPixmap)
        EXPECT_EQ(qvariant_cast<QPixmap>(leido).toImage(), qvariant_cast<QPixmap>(k.valor).toImage()) << k.nombre;
      else
        EXPECT_TRUE(BolsaPropiedades::Iguales(leido, k.valor)) << k.nombre << ": " << leido.toString().toStdString();
    }
  }
}

}  // namespace
}  // namespace cimbra

#include <QPaintEvent>

namespace cimbra {
namespace {

// A host that tells its own whole repaints from the bar's, which reach it clipped to the bar.
struct AnfitrionQueCuentaRepintados : QWidget {
  int completos = 0;
  QRect barra;
  void paintEvent(QPaintEvent* e) override {
    if (!barra.contains(e->rect())) ++completos;
  }
};

// With BoxRefresh the host is asked to repaint under the value box while the thumb moves in the
// track, and never while the thumb is held at an end.
TEST(BarraDesplazamiento, RepintadoDelAnfitrionSoloEnLaPista) {
  for (bool vertical : {false, true}) {
    for (bool refresco : {true, false}) {
      SCOPED_TRACE(std::string(vertical ? "vertical" : "horizontal") + (refresco ? ", BoxRefresh" : ""));
      ConRelojFalso reloj;
      AnfitrionQueCuentaRepintados padre;
      padre.resize(400, 400);
      BarraDesplazamientoVyr* b = vertical ? static_cast<BarraDesplazamientoVyr*>(new VyrVScroll(&padre))
                                           : static_cast<BarraDesplazamientoVyr*>(new VyrHScroll(&padre));
      b->setGeometry(vertical ? QRect(20, 20, 21, 242) : QRect(20, 20, 242, 21));
      padre.barra = b->geometry();
      b->SetMax(100);
      b->SetLargeChange(10);
      b->FijarPropiedad(QStringLiteral("BoxShow"), true);
      b->FijarPropiedad(QStringLiteral("BoxRefresh"), refresco);
      padre.show();
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
      const QPointF agarre = b->RectBarra().center();
      // Only the update requests are delivered: a full event pass lets the value box's window take
      // the activation, which ends the drag.
      const auto entregar = [&] { QCoreApplication::sendPostedEvents(&padre, QEvent::UpdateRequest); };
      Raton(b, QEvent::MouseButtonPress, agarre);
      entregar();
      padre.completos = 0;
      Raton(b, QEvent::MouseMove, agarre + (vertical ? QPointF(0, 8) : QPointF(8, 0)));
      entregar();
      EXPECT_EQ(padre.completos, refresco ? 1 : 0) << "a move in the track";
      const QPointF lejos = agarre + (vertical ? QPointF(0, 600) : QPointF(600, 0));
      Raton(b, QEvent::MouseMove, lejos);
      entregar();
      padre.completos = 0;
      for (int k = 1; k <= 3; ++k) {
        Raton(b, QEvent::MouseMove, lejos + (vertical ? QPointF(0, k) : QPointF(k, 0)));
        entregar();
      }
      EXPECT_EQ(padre.completos, 0) << "moves with the thumb held at the end";
      EXPECT_EQ(b->Value(), 100);
      Raton(b, QEvent::MouseButtonRelease, lejos);
    }
  }
}

}  // namespace
}  // namespace cimbra
