// The label placement reads an index of what is drawn instead of testing every placed label and
// obstacle at every try: it must put every label exactly where the plain search puts it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineF>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/engine/Redondeo.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/IndiceEtiquetas.h"
#include "platform/drawing/Superficie.h"
#include "EstadoDibujo.h"

using namespace cimbra;

namespace {

bool LibreSinIndice(const Superficie& s, const QRect& caja, double angulo) {
  const QRect conAire = CajaConAire(caja, angulo);
  for (const EtiquetaColocada& e : s.Etiquetas())
    if (CajaConAire(e).intersects(caja) || e.caja.intersects(conAire)) return false;
  for (const ObstaculoEtiqueta& o : s.Obstaculos())
    if (CruzaCaja(o, caja)) return false;
  return true;
}

// The placement's search written plainly: every try against every label and obstacle.
QPoint LugarSinIndice(const Superficie& s, const QString& texto, int x, int y, double angulo, bool& despejada) {
  const QRect pedida = CajaTexto(s, texto, x, y, angulo);
  despejada = true;
  if (LibreSinIndice(s, pedida, angulo)) return {x, y};
  const QRect lienzo(0, 0, s.ScaleWidth(), s.ScaleHeight());
  const bool dentro = lienzo.contains(pedida);
  const double rad = RedondearEntero(angulo * 10.0) / 10.0 * M_PI / 180.0;
  const QPointF eje(std::cos(rad), -std::sin(rad)), normal(std::sin(rad), std::cos(rad));
  const int altoLetra = QFontMetrics(s.Font()).height();
  const int alcance = std::max(std::max(pedida.width(), pedida.height()), 4 * altoLetra);
  const int paso = std::max(1, altoLetra / 12);
  std::optional<QPoint> libre;
  auto probar = [&](const QPointF& v) {
    const QPoint d(RedondearPixel(v.x()), RedondearPixel(v.y()));
    const QRect caja = pedida.translated(d);
    if ((dentro && !lienzo.contains(caja)) || !LibreSinIndice(s, caja, angulo)) return false;
    libre = d;
    return true;
  };
  for (int d = paso; d <= alcance && !libre; d += paso) {
    if (probar(eje * d) || probar(eje * -d) || probar(normal * d) || probar(normal * -d)) break;
    for (int k = paso; k <= d && !libre; k += paso)
      if (probar(eje * d + normal * k) || probar(eje * -d + normal * k) || probar(eje * d - normal * k) ||
          probar(eje * -d - normal * k) || probar(normal * d + eje * k) || probar(normal * d - eje * k) ||
          probar(normal * -d + eje * k) || probar(normal * -d - eje * k))
        break;
  }
  despejada = libre.has_value();
  return QPoint(x, y) + libre.value_or(QPoint());
}

}  // namespace

// Crowded drawings of random bars (hair lines to wide bars, points, filled rectangles, a few long
// lines) and labels at every angle the drawings use, some asked past the edges, at the drawing's
// size and zoomed (letters of 30 points step the search by more than a pixel): each label goes
// where the plain search sends it, or stays where asked when that finds no place.
TEST_F(Dibujo, ElIndiceColocaCadaEtiquetaDondeLaBusquedaCompleta) {
  const QStringList textos = {"0.40", "As = 12.50 cm2", "P = 90.000 tf", "A", "REFUERZO INFERIOR", "1.55\n2.40"};
  // Titles longer than the map's margin beyond a narrow drawing: their search windows are cut by the
  // map's edge, and the places next to it read words that run past the map's rows.
  const QStringList titulos = {"MURO DE CONTENCION EN CANTILEVER EJE A (MC-1)", "EMPUJE DE TIERRA + SOBRECARGA",
                               "F.SEGURIDAD VOLCAMIENTO = 11.27", "0.40"};
  struct Escena {
    const char* que;
    int ancho, alto, obstaculos, etiquetas;
    double puntos;
    const QStringList& textos;
    int angulos;  // the first of `angulos` it takes
  };
  const Escena escenas[] = {
      {"sparse", 500, 400, 40, 120, 8, textos, 8},
      {"crowded: most labels find no place", 300, 200, 150, 400, 8, textos, 8},
      {"zoomed letters", 600, 400, 60, 80, 30, textos, 8},
      {"long titles on a narrow drawing", 229, 657, 30, 40, 10, titulos, 5},
  };
  const double angulos[] = {0, 0, 0, 90, 270, 45, 30.04, 180};
  for (const Escena& e : escenas) {
    const QStringList& textos = e.textos;
    std::mt19937 azar(20261217);
    auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(azar); };
    auto entero = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    Superficie s(e.ancho, e.alto);
    s.FijarFontSize(e.puntos);
    for (int k = 0; k < e.obstaculos; ++k) {
      const QPointF a(real(-40, e.ancho + 40), real(-40, e.alto + 40));
      switch (k % 5) {
        case 0: s.RegistrarObstaculo(QLineF(a, a + QPointF(real(-60, 60), real(-60, 60))), 1); break;
        case 1: s.RegistrarObstaculo(QLineF(a, a + QPointF(real(-30, 30), 0)), entero(2, 7)); break;
        case 2: s.RegistrarObstaculo(QLineF(a, a), real(1, 8)); break;
        case 3: RegistrarRectanguloObstaculo(s, QRectF(a, QSizeF(real(2, 40), real(2, 30)))); break;
        default: s.RegistrarObstaculo(QLineF(a.x(), -10, a.x() + real(-5, 5), e.alto + 10), 1); break;
      }
    }
    int movidas = 0, sinLugar = 0;
    for (int k = 0; k < e.etiquetas; ++k) {
      const QString t = textos[entero(0, int(textos.size()) - 1)];
      const double angulo = angulos[entero(0, e.angulos - 1)];
      const int x = entero(-20, e.ancho), y = entero(-10, e.alto);
      bool despejada = true;
      const QPoint esperado = LugarSinIndice(s, t, x, y, angulo, despejada);
      const QPoint puesto = ColocarEtiqueta(s, t, x, y, angulo);
      ASSERT_EQ(puesto, esperado) << e.que << ", label " << k << " \"" << t.toStdString() << "\" at " << angulo;
      ASSERT_EQ(s.Etiquetas().back().despejada, despejada) << e.que << ", label " << k;
      movidas += puesto != QPoint(x, y);
      sinLugar += !despejada;
    }
    // Each scene makes the search work: labels moved, and in the crowded one labels left unplaced.
    EXPECT_GT(movidas, e.etiquetas / 10) << e.que;
    if (e.obstaculos >= 150) {
      EXPECT_GT(sinLugar, e.etiquetas / 4) << e.que;
    }
  }
}

// The label check reads the same index: on a crowded drawing (labels on one another, at both
// angles, some with a line they may cross; bars, hair lines, lines far past the edges or with no
// coordinates at all; boxes with no pixels or upside down, which the index does not hold) it lists
// every fault the check of every pair lists, in the same order, also when the drawing goes on
// after a first check.
TEST_F(Dibujo, ElIndiceRevisaLasEtiquetasComoLaRevisionCompleta) {
  const auto revisionCompleta = [](const Superficie& s) {
    QStringList faltas;
    const auto& e = s.Etiquetas();
    for (size_t i = 0; i < e.size(); ++i) {
      for (size_t j = i + 1; j < e.size(); ++j)
        if (CajaConAire(e[i]).intersects(e[j].caja) || e[i].caja.intersects(CajaConAire(e[j])))
          faltas << QStringLiteral("\"%1\" se superpone a \"%2\"").arg(e[j].texto, e[i].texto);
      for (const ObstaculoEtiqueta& o : s.Obstaculos())
        if (CruzaCaja(o, e[i].caja) && std::find(e[i].cruzables.begin(), e[i].cruzables.end(), o.linea) == e[i].cruzables.end())
          faltas << QStringLiteral("una barra o línea cruza \"%1\"").arg(e[i].texto);
    }
    return faltas;
  };
  std::mt19937 azar(20261220);
  auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(azar); };
  auto entero = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Superficie s(400, 300);
  std::vector<QLineF> lineas;
  const auto agregar = [&](int obstaculos, int etiquetas) {
    for (int k = 0; k < obstaculos; ++k) {
      const QPointF a(real(-200, 600), real(-150, 450));
      QLineF l(a, a + QPointF(real(-80, 80), real(-80, 80)));
      double ancho = real(0, 9);
      if (k % 37 == 0) l = QLineF(-1e7, a.y(), 1e7, a.y() + 3);
      if (k % 53 == 0) l.setP2(QPointF(nan, a.y()));
      if (k % 61 == 0) ancho = nan;
      s.RegistrarObstaculo(l, ancho);
      lineas.push_back(l);
    }
    for (int k = 0; k < etiquetas; ++k) {
      const QPoint p(entero(-60, 460), entero(-40, 340));
      const bool vertical = k % 3 == 0;
      QRect caja(p, vertical ? QSize(entero(8, 14), entero(10, 80)) : QSize(entero(10, 80), entero(8, 14)));
      if (k % 29 == 0) caja = QRect(p, QSize(0, 12));
      if (k % 31 == 0) caja = QRect(p, QSize(-15, -9));
      if (k % 43 == 0) caja = QRect();
      EtiquetaColocada e{QString::number(s.Etiquetas().size()), p, p, vertical ? 90.0 : 0.0, caja};
      if (k % 5 == 0 && !lineas.empty()) e.cruzables = {lineas[static_cast<size_t>(entero(0, int(lineas.size()) - 1))]};
      s.AgregarEtiqueta(e);
    }
  };
  // The first fault where the two lists part.
  const auto iguales = [](const QStringList& dada, const QStringList& esperada) -> testing::AssertionResult {
    for (qsizetype k = 0; k < std::max(dada.size(), esperada.size()); ++k)
      if (k >= dada.size() || k >= esperada.size() || dada[k] != esperada[k])
        return testing::AssertionFailure() << "fault " << k << " of " << esperada.size() << ": listed \""
                                           << dada.value(k).toStdString() << "\", expected \""
                                           << esperada.value(k).toStdString() << "\"";
    return testing::AssertionSuccess();
  };
  agregar(300, 400);
  EXPECT_TRUE(iguales(RevisarEtiquetas(s), revisionCompleta(s)));
  agregar(100, 150);
  const QStringList segunda = revisionCompleta(s);
  EXPECT_TRUE(iguales(RevisarEtiquetas(s), segunda));
  // The drawing is crowded enough to have faults of both kinds.
  EXPECT_GT(segunda.filter(QStringLiteral("se superpone")).size(), 100);
  EXPECT_GT(segunda.filter(QStringLiteral("cruza")).size(), 100);
}

// A label placed and then given another box (grown a line all round while a neighbour keeps clear
// of it, given its own box back, moved beside its arrow, emptied) keeps the index the surface has
// and its maps: every box is then free or taken as the plain check finds it, for labels clear of
// every line and for those that may cross some, and the labels placed after go where the plain
// search sends them.
TEST_F(Dibujo, UnaEtiquetaReemplazadaDejaElIndiceComoSiSeHicieraDeNuevo) {
  std::mt19937 azar(20261228);
  auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(azar); };
  auto entero = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
  Superficie s(400, 300);
  std::vector<QLineF> lineas;
  for (int k = 0; k < 80; ++k) {
    const QPointF a(real(-20, 420), real(-20, 320));
    const QLineF l(a, a + QPointF(real(-50, 50), real(-50, 50)));
    s.RegistrarObstaculo(l, entero(1, 4));
    lineas.push_back(l);
  }
  const std::vector<QLineF> cruzables(lineas.begin(), lineas.begin() + 12);
  const auto colocar = [&](int cuantas) {
    for (int k = 0; k < cuantas; ++k) {
      const QString t = k % 2 ? QStringLiteral("12.50") : QStringLiteral("As = 3.20 cm2");
      const int x = entero(0, 380), y = entero(0, 290);
      bool despejada = true;
      const QPoint esperado = LugarSinIndice(s, t, x, y, 0, despejada);
      ASSERT_EQ(ColocarEtiqueta(s, t, x, y, 0), esperado) << "label " << s.Etiquetas().size();
      // Those that may cross some lines have the index keep a map drawn without them.
      ColocarEtiqueta(s, QStringLiteral("0.40"), entero(0, 380), entero(0, 290), 0, QRect(), cruzables);
    }
  };
  const auto libreSinIndice = [&](const QRect& caja, const std::vector<QLineF>& pasan) {
    const QRect conAire = CajaConAire(caja, 0);
    for (const EtiquetaColocada& e : s.Etiquetas())
      if (CajaConAire(e).intersects(caja) || e.caja.intersects(conAire)) return false;
    for (const ObstaculoEtiqueta& o : s.Obstaculos())
      if (CruzaCaja(o, caja) && std::find(pasan.begin(), pasan.end(), o.linea) == pasan.end()) return false;
    return true;
  };
  colocar(60);
  struct Cambio {
    const char* que;
    int crece, dx, dy;
    bool vacia;
  };
  const Cambio cambios[] = {
      {"grown a line all round", 13, 0, 0, false},
      {"given its box back", -13, 0, 0, false},
      {"moved beside its arrow", 0, 37, -21, false},
      {"moved off the surface", 0, -500, 0, false},
      {"emptied", 0, 0, 0, true},
  };
  for (const Cambio& c : cambios) {
    const size_t indexados = s.ElementosIndexados();
    std::vector<QRect> donde;  // where the boxes stood and stand
    for (int vez = 0; vez < 4; ++vez) {
      const size_t i = size_t(entero(0, int(s.Etiquetas().size()) - 1));
      EtiquetaColocada e = s.Etiquetas()[i];
      donde.push_back(e.caja);
      e.caja = c.vacia ? QRect() : e.caja.adjusted(-c.crece, -c.crece, c.crece, c.crece).translated(c.dx, c.dy);
      donde.push_back(e.caja);
      s.ReemplazarEtiqueta(i, e);
    }
    // Searches from there read the maps, past their first exact tries, at every place around.
    for (const QRect& r : donde)
      for (const auto& pasan : {std::vector<QLineF>{}, cruzables}) {
        if (r.isNull()) continue;
        const QRect pedida(r.center() - QPoint(12, 6), QSize(24, 13));
        IndiceEtiquetas::Busqueda b(s.Indice(), pedida, CajaConAire(pedida, 0), 30, QRect(), pasan);
        for (int dy = -30; dy <= 30; dy += 2)
          for (int dx = -30; dx <= 30; dx += 2)
            ASSERT_EQ(b.Libre({dx, dy}), libreSinIndice(pedida.translated(dx, dy), pasan))
                << c.que << ", box at " << pedida.x() + dx << "," << pedida.y() + dy
                << (pasan.empty() ? "" : ", crossing some lines");
      }
    // Brought to the four boxes where they lie: less than listing every label and line once.
    EXPECT_LT(s.ElementosIndexados() - indexados, s.Etiquetas().size() + s.Obstaculos().size())
        << c.que << ": the index was made anew";
    colocar(10);
  }
}
