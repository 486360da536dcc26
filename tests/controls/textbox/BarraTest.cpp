// The controls' own scroll bar: its arithmetic, its repeat on a fake clock and its mouse
// handling over a fake text of numbered lines.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <vector>

#include "../comun/RelojFalso.h"
#include "controls/base/BarraVyr.h"
#include "controls/base/GeometriaBarra.h"

namespace cimbra {
namespace {

// Pieces 18 wide in a box 238 high: F = 19, T = 200, D = 219.
GeometriaBarra Barra(int lineas, int visibles, int primera) {
  GeometriaBarra g;
  g.Medidas(238, 18);
  g.Actualizar(primera, lineas, visibles);
  return g;
}

TEST(GeometriaBarra, PulgarSigueAlTexto) {
  struct Caso {
    int lineas, visibles, primera;
    float largo, arriba;
  };
  const Caso casos[] = {
      {100, 10, 0, 20, 19},    {100, 10, 45, 20, 109}, {100, 10, 90, 20, 199},
      {1000, 10, 0, 8, 19},    {1000, 10, 990, 8, 211}, {3, 2, 1, 133.333f, 85.6667f},
  };
  for (const Caso& c : casos) {
    const GeometriaBarra g = Barra(c.lineas, c.visibles, c.primera);
    EXPECT_NEAR(g.Largo(), c.largo, 1e-3) << c.lineas << " " << c.primera;
    EXPECT_NEAR(g.Arriba(), c.arriba, 1e-3) << c.lineas << " " << c.primera;
    EXPECT_LE(g.Arriba() + g.Largo(), g.D());
  }
  // Moving to a line keeps the thumb on the track.
  GeometriaBarra g = Barra(1000, 10, 0);
  g.Posicionar(995);
  EXPECT_FLOAT_EQ(g.Arriba(), 211);

  // Everything in view: disabled, no thumb; at design time a thumb as long as the track.
  EXPECT_TRUE(Barra(1, 10, 0).Deshabilitada());
  EXPECT_FALSE(Barra(1, 10, 0).PulgarVisible());
  GeometriaBarra diseno;
  diseno.Medidas(238, 18);
  diseno.Actualizar(0, 1, 10, false);
  EXPECT_FALSE(diseno.Deshabilitada());
  EXPECT_FLOAT_EQ(diseno.Largo(), 200);

  // The thumb shows from a track 8 pixels long.
  for (int alto : {45, 46}) {
    GeometriaBarra corta;
    corta.Medidas(alto, 18);
    corta.Actualizar(0, 100, 1);
    EXPECT_EQ(corta.PulgarVisible(), alto - 36 >= 10) << alto;
  }

  // Visible lines, halves to even.
  EXPECT_EQ(GeometriaBarra::LineasVisibles(45, 13), 3);
  EXPECT_EQ(GeometriaBarra::LineasVisibles(65, 26), 2);
  EXPECT_EQ(GeometriaBarra::LineasVisibles(91, 26), 4);
}

TEST(GeometriaBarra, ArrastreYPista) {
  // Dragging the 100-line thumb from the top (grabbed 5 pixels in).
  struct Caso {
    float nuevaArriba;
    int primera;      // text's first line before the move
    int desplazar;    // lines the move scrolls
    int mapeada;      // line the thumb stands for afterwards
  };
  const Caso casos[] = {
      {110, 0, 46, 46},   // 45.5 -> 46
      {112, 0, 46, 46},   // 46.5 -> 46 (halves to even)
      {300, 10, 90, 0},   // past the bottom: far enough for the last line
  };
  for (const Caso& c : casos) {
    GeometriaBarra g = Barra(100, 10, 0);
    g.Agarrar(5);
    const int d = g.Arrastrar(c.nuevaArriba - g.Arriba() + 5, c.primera);
    EXPECT_EQ(d, c.desplazar) << c.nuevaArriba;
    if (c.nuevaArriba < 200) {
      EXPECT_EQ(g.PrimeraVisible(), c.mapeada);
    } else {
      EXPECT_FLOAT_EQ(g.Arriba(), 199);
    }
  }
  // Upwards the text lands one line above the mapped line.
  GeometriaBarra g = Barra(100, 10, 45);
  g.Agarrar(5);
  EXPECT_EQ(g.Arrastrar(5 - 10, 45), 40 - 45 - 1);  // top 99 maps to line 40
  // To the top stop: back to line 0, and no scroll when already there.
  GeometriaBarra arriba = Barra(100, 10, 30);
  arriba.Agarrar(5);
  EXPECT_EQ(arriba.Arrastrar(-200, 30), -30);
  EXPECT_EQ(arriba.Arrastrar(-200, 0), 0);
  EXPECT_FLOAT_EQ(arriba.Arriba(), 19);

  // The track: below, above or level with the thumb (thumb 19..39 at line 0).
  const GeometriaBarra p = Barra(100, 10, 0);
  EXPECT_EQ(p.SentidoPista(100), 1);
  EXPECT_EQ(p.SentidoPista(10), 0);
  const GeometriaBarra q = Barra(100, 10, 45);  // thumb 109..129
  EXPECT_EQ(q.SentidoPista(50), -1);
  EXPECT_TRUE(q.PistaAlcanzada(1, 110 - 19));
  EXPECT_FALSE(q.PistaAlcanzada(1, 111));
  EXPECT_TRUE(q.PistaAlcanzada(-1, 90));
}

// A text of `n` lines of which `v` fit, scrolled by the bar.
struct TextoFalso {
  int n, v, primera = 0;
  std::vector<int> pasos;
  void Conectar(BarraVyr& b) {
    b.primeraVisible = [this] { return primera; };
    b.lineas = [this] { return n; };
    b.lineasVisibles = [this] { return v; };
    b.desplazar = [this](int d) {
      pasos.push_back(d);
      primera = std::clamp(primera + d, 0, std::max(0, n - v));
    };
  }
};

struct BarraEnPrueba {
  ConRelojFalso reloj;
  QWidget caja;
  BarraVyr* barra;
  TextoFalso texto;
  explicit BarraEnPrueba(int lineas, int visibles = 10) : texto{lineas, visibles, 0, {}} {
    caja.resize(200, 238);
    barra = new BarraVyr(&caja);
    texto.Conectar(*barra);
    barra->Colocar(200, 238, 18);
    barra->Actualizar();
    caja.show();
  }
  QPoint Centro(BarraVyr::Pieza p) const { return barra->Rectangulo(p).center(); }
};

TEST(BarraVyr, RepeticionDeLosBotones500_450_50) {
  BarraEnPrueba b(100);
  QTest::mousePress(b.barra, Qt::LeftButton, {}, b.Centro(BarraVyr::BotonAbajo));
  EXPECT_EQ(b.texto.primera, 1) << "one line at the press";
  EXPECT_EQ(b.barra->EstadoDe(BarraVyr::BotonAbajo), BarraVyr::Pulsado);
  RelojFalso::Avanzar(499);
  EXPECT_EQ(b.texto.primera, 1);
  RelojFalso::Avanzar(1);
  EXPECT_EQ(b.texto.primera, 2) << "the first repeat 500 ms after the first press";
  RelojFalso::Avanzar(150);
  EXPECT_EQ(b.texto.primera, 5) << "then every 50 ms";
  // The release stops it wherever the pointer is.
  QTest::mouseRelease(b.barra, Qt::LeftButton, {}, QPoint(-50, -50));
  RelojFalso::Avanzar(1000);
  EXPECT_EQ(b.texto.primera, 5);
  EXPECT_EQ(b.barra->EstadoDe(BarraVyr::BotonAbajo), BarraVyr::Normal);

  // A later press waits 450 ms.
  QTest::mousePress(b.barra, Qt::LeftButton, {}, b.Centro(BarraVyr::BotonArriba));
  EXPECT_EQ(b.texto.primera, 4);
  RelojFalso::Avanzar(449);
  EXPECT_EQ(b.texto.primera, 4);
  RelojFalso::Avanzar(1);
  EXPECT_EQ(b.texto.primera, 3);
  QTest::mouseRelease(b.barra, Qt::LeftButton, {}, b.Centro(BarraVyr::BotonArriba));
  EXPECT_EQ(b.barra->EstadoDe(BarraVyr::BotonArriba), BarraVyr::Luz) << "released inside: lit";

  // A button lit before the press shows normal once the pointer leaves it while held; the repeat
  // goes on, and coming back does not light or press it again before the release.
  const QPoint abajo = b.Centro(BarraVyr::BotonAbajo);
  QMouseEvent encima(QEvent::MouseMove, abajo, b.barra->mapToGlobal(abajo), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(b.barra, &encima);
  ASSERT_EQ(b.barra->EstadoDe(BarraVyr::BotonAbajo), BarraVyr::Luz);
  QTest::mousePress(b.barra, Qt::LeftButton, {}, b.Centro(BarraVyr::BotonAbajo));
  EXPECT_EQ(b.barra->EstadoDe(BarraVyr::BotonAbajo), BarraVyr::Pulsado);
  const int antes = b.texto.primera;
  for (const QPoint q : {QPoint(9, 60), b.Centro(BarraVyr::BotonAbajo)}) {
    QMouseEvent mueve(QEvent::MouseMove, q, b.barra->mapToGlobal(q), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b.barra, &mueve);
    EXPECT_EQ(b.barra->EstadoDe(BarraVyr::BotonAbajo), BarraVyr::Normal);
  }
  RelojFalso::Avanzar(600);
  EXPECT_GT(b.texto.primera, antes + 1) << "the repeat goes on";
  QTest::mouseRelease(b.barra, Qt::LeftButton, {}, b.Centro(BarraVyr::BotonAbajo));
  EXPECT_EQ(b.barra->EstadoDe(BarraVyr::BotonAbajo), BarraVyr::Luz);

  // A double click scrolls two lines and does not repeat.
  b.texto.primera = 10;
  b.barra->SeguirContenido();
  // Qt's order for a double click: press, release, press, double click, release.
  const QPointF c = b.Centro(BarraVyr::BotonArriba);
  for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                            QEvent::MouseButtonDblClick}) {
    QMouseEvent ev(tipo, c, c, Qt::LeftButton, tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                   Qt::NoModifier);
    QApplication::sendEvent(b.barra, &ev);
  }
  EXPECT_EQ(b.texto.primera, 8);
  RelojFalso::Avanzar(2000);
  EXPECT_EQ(b.texto.primera, 8) << "held after a double click: no repeat";
  QTest::mouseRelease(b.barra, Qt::LeftButton, {}, b.Centro(BarraVyr::BotonArriba));

  // The right button never scrolls.
  QTest::mousePress(b.barra, Qt::RightButton, {}, b.Centro(BarraVyr::BotonAbajo));
  EXPECT_EQ(b.texto.primera, 8);
}

TEST(BarraVyr, PistaSeDetieneEnElPuntero) {
  BarraEnPrueba b(100);
  // Pointer at track y 100 (widget y 119), thumb 19..39.
  QTest::mousePress(b.barra, Qt::LeftButton, {}, QPoint(9, 119));
  EXPECT_EQ(b.texto.primera, 1);
  EXPECT_EQ(b.barra->PistaPulsada(), 1);
  RelojFalso::Avanzar(500);
  RelojFalso::Avanzar(50 * 60);
  // Line 40 puts the thumb's bottom at 19 + 80 + 20 = 119, level with the pointer: it stopped there.
  EXPECT_EQ(b.texto.primera, 40);
  EXPECT_EQ(b.barra->PistaPulsada(), 0);
  EXPECT_FALSE(b.barra->Repeticion().Activa());
  // Moving further down with the button still held does not restart it.
  QTest::mouseMove(b.barra, QPoint(9, 200));
  RelojFalso::Avanzar(1000);
  EXPECT_EQ(b.texto.primera, 40);
  QTest::mouseRelease(b.barra, Qt::LeftButton, {}, QPoint(9, 200));

  // A press level with the thumb does nothing.
  const QPoint pulgar = b.Centro(BarraVyr::Pulgar);
  b.texto.pasos.clear();
  QTest::mousePress(b.barra, Qt::LeftButton, {}, QPoint(9, b.barra->Rectangulo(BarraVyr::Pulgar).top() + 1) +
                                                     QPoint(0, 0));
  QTest::mouseRelease(b.barra, Qt::LeftButton, {}, pulgar);
  EXPECT_TRUE(b.texto.pasos.empty());
}

TEST(BarraVyr, ArrastreDelPulgarYBarraInhabilitada) {
  BarraEnPrueba b(100);
  const QPoint agarre(9, 24);  // 5 pixels into the thumb at 19
  QTest::mousePress(b.barra, Qt::LeftButton, {}, agarre);
  EXPECT_EQ(b.barra->EstadoDe(BarraVyr::Pulgar), BarraVyr::Pulsado);
  QMouseEvent mueve(QEvent::MouseMove, QPointF(9, 24 + 91), QPointF(9, 24 + 91), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(b.barra, &mueve);  // top 110: line 46
  EXPECT_EQ(b.texto.primera, 46);
  EXPECT_EQ(b.barra->Geometria().Arriba(), 110);
  QTest::mouseRelease(b.barra, Qt::LeftButton, {}, QPoint(9, 24 + 91));

  // Dragged past the bottom: the thumb lands flush with the down button (bottom D) at the release.
  QTest::mousePress(b.barra, Qt::LeftButton, {}, QPoint(9, 115));
  QMouseEvent abajo(QEvent::MouseMove, QPointF(9, 400), QPointF(9, 400), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(b.barra, &abajo);
  QTest::mouseRelease(b.barra, Qt::LeftButton, {}, QPoint(9, 400));
  EXPECT_EQ(b.texto.primera, 90);
  EXPECT_FLOAT_EQ(b.barra->Geometria().Arriba() + b.barra->Geometria().Largo(), b.barra->Geometria().D());
  EXPECT_EQ(b.barra->EstadoDe(BarraVyr::Pulgar), BarraVyr::Normal) << "released outside it";

  // The pointer over a button lights it; the track has no lit state.
  QTest::mouseMove(b.barra, b.Centro(BarraVyr::BotonArriba));
  EXPECT_EQ(b.barra->EstadoDe(BarraVyr::BotonArriba), BarraVyr::Luz);
  QTest::mouseMove(b.barra, QPoint(9, 60));
  EXPECT_EQ(b.barra->EstadoDe(BarraVyr::BotonArriba), BarraVyr::Normal);
  EXPECT_EQ(b.barra->EstadoDe(BarraVyr::Pista), BarraVyr::Normal);

  // A text that fits whole: the buttons show disabled, no thumb, no piece reacts.
  BarraEnPrueba corto(3);
  EXPECT_EQ(corto.barra->EstadoDe(BarraVyr::BotonArriba), BarraVyr::Inhabilitado);
  EXPECT_FALSE(corto.barra->Geometria().PulgarVisible());
  QTest::mousePress(corto.barra, Qt::LeftButton, {}, corto.Centro(BarraVyr::BotonAbajo));
  EXPECT_TRUE(corto.texto.pasos.empty());
  EXPECT_FALSE(corto.barra->Repeticion().Activa());
  QTest::mouseRelease(corto.barra, Qt::LeftButton, {}, corto.Centro(BarraVyr::BotonAbajo));

  // Painted disabled: grey arrows on the track colour, the strip behind white.
  const QImage img = corto.barra->grab().toImage();
  EXPECT_EQ(img.pixelColor(0, 100), QColor(Qt::white));
}

}  // namespace
}  // namespace cimbra
