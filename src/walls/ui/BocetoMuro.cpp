/*
 * Draws small wall sketches with QPainter, as a widget that repaints itself for its Clase and as
 * square pixmaps for icons. Shapes are written in wall units, mapped to pixels as polygons, and
 * painted soil first and concrete after. In paintEvent one lambda fits a cantilever wall into a
 * rectangle and returns its transform, which the cases use to place labels on that same wall. The
 * gravity section and its backfill serve both the sketch and the icon, each of which turns their
 * upward y axis over for the screen.
 */
#include "walls/ui/BocetoMuro.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace cimbra {

namespace {

const QColor kConcretoBoceto(176, 193, 198);
const QColor kSueloBoceto(250, 209, 175);
const QColor kLineaBoceto(26, 33, 34);
const QColor kCotaBoceto(200, 0, 0);
const QColor kEmpujeBoceto(240, 158, 159);

// The section of a wall in a box: toe a, stem b at its foot and d at its top, heel c, base e,
// height h, in the box's own units (the caller scales).
QPolygonF SeccionBoceto(double a, double b, double c, double d, double e, double h) {
  // The points run along the underside and back over the stem with y downwards, so 0 is the crest
  // and h the underside. The back face is vertical at a + b, and the whole taper b - d falls on
  // the front face. With a 0.3, b 0.12, c 0.45, d 0.06, e 0.12 and h 1, the base spans x 0 to 0.87
  // with its top at y 0.88, and the stem narrows from 0.30-0.42 to 0.36-0.42.
  return QPolygonF({{0, h}, {a + b + c, h}, {a + b + c, h - e}, {a + b, h - e}, {a + b, 0}, {a + b - d, 0}, {a, h - e}, {0, h - e}});
}

// The cantilever wall of the icon: toe, stem and heel in proportion, its backfill over the heel.
constexpr double kPunteraIcono = 0.25, kFusteIcono = 0.12, kTalonIcono = 0.4, kCoronaIcono = 0.06, kBaseIcono = 0.12;

// The gravity wall of the sketches, in metres from its toe with y upwards: its section and its backfill.
QPolygonF SeccionGravedad() { return QPolygonF({{0, 0}, {2.0, 0}, {0.9, 2.6}, {0.4, 2.6}}); }
// The first two points repeat the back face of SeccionGravedad, so the two must change together or
// a gap opens between soil and concrete. The ground climbs from 2.6 at the crest to 2.9 at x 2.6;
// IconoGravedad and the gravity sketch carry these extents as their own numbers.
QPolygonF RellenoGravedad() { return QPolygonF({{0.9, 2.6}, {2.0, 0}, {2.6, 0}, {2.6, 2.9}}); }

// Backfill, then concrete, each polygon already in pixels.
void PintarMuro(QPainter& p, const QPolygonF& relleno, const QPolygonF& seccion) {
  // The soil must go first: the solid outline of the concrete then covers the dotted one along
  // their shared edge.
  p.setPen(QPen(kLineaBoceto, 1, Qt::DotLine));
  p.setBrush(kSueloBoceto);
  p.drawPolygon(relleno);
  p.setPen(QPen(kLineaBoceto, 1));
  p.setBrush(kConcretoBoceto);
  p.drawPolygon(seccion);
}

// A wall `ancho` x `alto` (its own units, y downwards) centred in a transparent square of `lado` pixels.
QPixmap IconoMuro(int lado, double ancho, double alto, const QPolygonF& relleno, const QPolygonF& seccion) {
  QPixmap icono(lado, lado);
  icono.fill(Qt::transparent);
  QPainter p(&icono);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The larger side fills the square less one pixel at each edge, which keeps the outline inside.
  // For a wall 0.77 x 1.0 in 24 pixels, s is 22 and the margins are 3.53 at the sides and 1 above
  // and below.
  const double s = (lado - 2) / std::max(ancho, alto);
  QTransform t;
  // A point is scaled first and translated second, although the calls read the other way round.
  // The polygons are mapped instead of the painter, so the pen stays one pixel wide at any scale.
  t.translate((lado - ancho * s) / 2, (lado - alto * s) / 2);
  t.scale(s, s);
  PintarMuro(p, t.map(relleno), t.map(seccion));
  return icono;
}

void TextoBoceto(QPainter& p, QPointF centro, const QString& t) {
  // The text takes the painter's current pen, so a caller chooses its colour before calling.
  const QRectF caja(centro.x() - 40, centro.y() - 9, 80, 18);
  p.drawText(caja, Qt::AlignCenter, t);
}

}  // namespace

BocetoMuro::BocetoMuro(Clase clase, QWidget* padre) : QWidget(padre), clase_(clase) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // The layout may shrink a sketch to 80% of its hint, for example 200 x 150 to 160 x 120.
  // sizeHint reads clase_, which the initializer list has already set.
  setMinimumSize(sizeHint() * 0.8);
}

void BocetoMuro::FijarActivo(bool activo) {
  activo_ = activo;
  update();
}

void BocetoMuro::FijarTipo(int tipo) {
  tipo_ = tipo;
  update();
}

QSize BocetoMuro::sizeHint() const {
  switch (clase_) {
    case Clase::Tipos: return {330, 120};
    case Clase::Dimensiones: return {220, 200};
    case Clase::Gravedad: return {220, 200};
    default: return {200, 150};
  }
}

void BocetoMuro::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillRect(rect(), Qt::white);
  p.setPen(QPen(QColor(160, 160, 160), 1));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  // Set after the background and the border, so that these stay at full strength and only the
  // sketch itself fades.
  if (!activo_) p.setOpacity(0.35);
  QFont letra = font();
  letra.setPointSizeF(8);
  p.setFont(letra);
  const double W = width(), H = height();

  // A wall of the given proportions fitted into the rectangle `r`, with the backfill drawn behind.
  const auto muro = [&](const QRectF& r, double a, double c, bool relleno, bool frente) {
    // A toe `a` or heel `c` of 0 leaves that part out. Backfill with no heel to stand on gets a
    // strip 0.25 wide behind the stem, and the total width must count it or it would leave the
    // rectangle: a 0.55 and c 0 give 0.55 + 0.12 + 0.25 = 0.92.
    const double b = 0.12, d = 0.06, e = 0.12, h = 1.0;
    const double ancho = a + b + c + (relleno && c == 0 ? 0.25 : 0) + (frente && a == 0 ? 0.2 : 0);
    // The tighter direction decides, with a tenth of the height kept free. In a rectangle 140 x
    // 110 a wall 0.87 wide gives min(160.9, 100) = 100 pixels per unit, leaving 5 pixels above and
    // below.
    const double s = std::min(r.width() / ancho, r.height() / (h * 1.1));
    const double x0 = r.left() + (r.width() - ancho * s) / 2 + (frente && a == 0 ? 0.2 * s : 0);
    const double y0 = r.top() + (r.height() - h * s) / 2;
    QTransform t;
    t.translate(x0, y0);
    t.scale(s, s);
    p.setPen(QPen(kLineaBoceto, 1, Qt::DotLine));
    p.setBrush(kSueloBoceto);
    if (relleno) {
      const double xb = a + b;
      const double fin = c > 0 ? a + b + c : a + b + 0.25;
      // With a heel the soil rests on the base at y 0.88 and ends where the heel ends; without one
      // it reaches down to the underside at y 1.
      p.drawPolygon(t.map(QPolygonF({{xb, c > 0 ? h - e : h}, {fin, c > 0 ? h - e : h}, {fin, 0}, {xb, 0}})));
    }
    if (frente) {
      const double x1 = a > 0 ? 0 : -0.2;
      // The soil in front reaches up to y 0.7, so over a toe whose top is at 0.88 it is 0.18 deep.
      p.drawPolygon(t.map(QPolygonF({{x1, a > 0 ? h - e : h}, {a, a > 0 ? h - e : h}, {a, h - 0.3}, {x1, h - 0.3}})));
    }
    p.setPen(QPen(kLineaBoceto, 1));
    p.setBrush(kConcretoBoceto);
    p.drawPolygon(t.map(SeccionBoceto(a, b, c, d, e, h)));
    return t;
  };

  switch (clase_) {
    case Clase::Tipos: {
      const double ancho = W / 3;
      // Each row is a toe and a heel: type 1 has both, type 2 only the heel and type 3 only the
      // toe.
      const double props[3][2] = {{0.25, 0.4}, {0.0, 0.55}, {0.55, 0.0}};
      for (int i = 0; i < 3; ++i) {
        // The cell ends 24 pixels above the bottom edge. The highlight of the chosen type reaches
        // 20 further down, so it takes in the label too, and it is drawn before the wall so as to
        // lie behind it.
        const QRectF celda(i * ancho + 6, 6, ancho - 12, H - 30);
        if (tipo_ == i + 1) {
          p.setPen(QPen(QColor(60, 88, 117), 2));
          p.setBrush(QColor(206, 219, 244));
          p.drawRect(celda.adjusted(-3, -3, 3, 20));
        }
        muro(celda.adjusted(4, 4, -4, -4), props[i][0], props[i][1], true, false);
        p.setPen(kLineaBoceto);
        TextoBoceto(p, QPointF(celda.center().x(), H - 14), QStringLiteral("Tipo %1").arg(i + 1));
      }
      break;
    }
    case Clase::Dimensiones: {
      const QRectF r(40, 20, W - 60, H - 50);
      const QTransform t = muro(r, 0.3, 0.45, false, false);
      p.setPen(kCotaBoceto);
      // Label anchors are wall coordinates for the proportions passed to muro just above, and must
      // follow them if they change: C sits at 0.3 + 0.12 + 0.45 / 2 = 0.645. The offsets are added
      // after mapping, so they remain pixels at any size.
      const auto m = [&](double x, double y) { return t.map(QPointF(x, y)); };
      TextoBoceto(p, m(0.15, 1.0) + QPointF(0, 12), QStringLiteral("A"));
      TextoBoceto(p, m(0.36, 1.0) + QPointF(0, 12), QStringLiteral("B"));
      TextoBoceto(p, m(0.645, 1.0) + QPointF(0, 12), QStringLiteral("C"));
      TextoBoceto(p, m(0.39, 0.0) + QPointF(0, -10), QStringLiteral("D"));
      TextoBoceto(p, m(0.87, 0.94) + QPointF(12, 0), QStringLiteral("E"));
      TextoBoceto(p, m(0.0, 0.5) + QPointF(-18, 0), QStringLiteral("H"));
      p.drawLine(m(0, 0) + QPointF(-10, 0), m(0, 1) + QPointF(-10, 0));
      break;
    }
    case Clase::Dentellon: {
      const QRectF r(30, 10, W - 60, H - 40);
      const QTransform t = muro(r, 0.3, 0.45, false, false);
      p.setPen(QPen(kLineaBoceto, 1));
      p.setBrush(kConcretoBoceto);
      // The key hangs 0.18 below the underside at y 1, outside the height that muro fits, so the
      // rectangle above leaves 30 pixels free under it.
      p.drawPolygon(t.map(QPolygonF({{0.35, 1.0}, {0.35, 1.18}, {0.45, 1.18}, {0.45, 1.0}})));
      p.setPen(kCotaBoceto);
      TextoBoceto(p, t.map(QPointF(0.17, 1.0)) + QPointF(0, 10), QStringLiteral("Ld"));
      TextoBoceto(p, t.map(QPointF(0.40, 1.18)) + QPointF(0, 10), QStringLiteral("Bd"));
      TextoBoceto(p, t.map(QPointF(0.45, 1.09)) + QPointF(16, 0), QStringLiteral("Hd"));
      break;
    }
    case Clase::Frente: {
      const QRectF r(30, 10, W - 60, H - 30);
      const QTransform t = muro(r, 0.3, 0.45, true, true);
      p.setPen(kCotaBoceto);
      TextoBoceto(p, t.map(QPointF(0.0, 0.85)) + QPointF(-14, 0), QStringLiteral("Df"));
      p.setPen(kLineaBoceto);
      TextoBoceto(p, t.map(QPointF(0.15, 1.0)) + QPointF(0, 10), QStringLiteral("Puntera"));
      TextoBoceto(p, t.map(QPointF(0.65, 1.0)) + QPointF(0, 10), QStringLiteral("Talón"));
      break;
    }
    case Clase::Talud:
    case Clase::Base: {
      const QRectF r(20, 10, W - 40, H - 30);
      // Talud shows only the soil behind the wall and Base only the soil in front; Base then adds
      // a strip of ground along the bottom.
      muro(r, 0.3, 0.45, clase_ == Clase::Talud, clase_ == Clase::Base);
      if (clase_ == Clase::Base) {
        p.setPen(QPen(kLineaBoceto, 1, Qt::DotLine));
        p.setBrush(kSueloBoceto);
        p.drawRect(QRectF(10, H - 22, W - 20, 14));
      }
      p.setPen(kLineaBoceto);
      TextoBoceto(p, QPointF(W / 2, H - 10), clase_ == Clase::Talud ? QStringLiteral("Talud") : QStringLiteral("Base"));
      break;
    }
    case Clase::Gravedad: {
      // A trapezoidal wall with its backfill; the toe at the origin, the slope starting at its top.
      const double ancho = 2.6, alto = 3.0;
      const double sc = std::min((W - 40) / ancho, (H - 40) / alto);
      const QPointF o((W - ancho * sc) / 2, H - 24);
      // The minus sign turns metres upwards into pixels downwards from the toe at `o`. At 220 x
      // 200 the scale is min(69.2, 53.3) = 53.3, so the crest at 2.6 m lands 138.7 pixels above
      // the toe.
      const auto q = [&](double x, double y) { return o + QPointF(x * sc, -y * sc); };
      QPolygonF relleno, seccion;
      for (const QPointF& v : RellenoGravedad()) relleno << q(v.x(), v.y());
      for (const QPointF& v : SeccionGravedad()) seccion << q(v.x(), v.y());
      PintarMuro(p, relleno, seccion);
      p.setPen(kCotaBoceto);
      TextoBoceto(p, q(0, 0) + QPointF(0, 10), QStringLiteral("(0, 0)"));
      TextoBoceto(p, q(0.9, 2.6) + QPointF(0, -10), QStringLiteral("(X, Y)"));
      p.setPen(kLineaBoceto);
      TextoBoceto(p, q(2.1, 1.6), QStringLiteral("Talud"));
      break;
    }
    case Clase::Sismo: {
      const QRectF r(20, 10, W / 2, H - 20);
      const QTransform t = muro(r, 0.3, 0.45, true, false);
      const QPointF arriba = t.map(QPointF(0.87, 0.0)), abajo = t.map(QPointF(0.87, 1.0));
      const double largo = 50;
      p.setPen(QPen(kLineaBoceto, 1));
      p.setBrush(kEmpujeBoceto);
      // The thrust is a triangle 50 pixels wide at the crest and zero at the underside, standing 6
      // pixels behind the heel's end.
      p.drawPolygon(QPolygonF({arriba + QPointF(6, 0), arriba + QPointF(6 + largo, 0), abajo + QPointF(6, 0)}));
      // The resultant acts at the triangle's centroid, a third of the way down and so 2/3 H above
      // the base. Its line runs from 80 to 30 pixels behind the heel and meets the triangle, which
      // at that depth reaches 6 + 33.3 = 39.3.
      const QPointF punto = arriba + (abajo - arriba) / 3.0 + QPointF(6 + largo + 24, 0);
      p.drawLine(punto, punto - QPointF(largo, 0));
      p.drawText(QRectF(punto.x() - 10, punto.y() - 20, 40, 16), Qt::AlignLeft, QStringLiteral("Es"));
      p.drawText(QRectF(abajo.x() + 6 + largo + 8, (arriba.y() + abajo.y()) / 2, 60, 16), Qt::AlignLeft,
                 QStringLiteral("2/3 H"));
      break;
    }
  }
}

QPixmap IconoCantilever(int lado) {
  const double a = kPunteraIcono, b = kFusteIcono, c = kTalonIcono, e = kBaseIcono, h = 1.0;
  const QPolygonF relleno({{a + b, h - e}, {a + b + c, h - e}, {a + b + c, 0}, {a + b, 0}});
  return IconoMuro(lado, a + b + c, h, relleno, SeccionBoceto(a, b, c, kCoronaIcono, e, h));
}

QPixmap IconoGravedad(int lado) {
  const double alto = 2.9;
  // IconoMuro expects y downwards, so each height becomes 2.9 - y: the toe goes to 2.9, the crest
  // to 0.3 and the top of the backfill to 0.
  const QTransform arriba = QTransform::fromTranslate(0, alto).scale(1, -1);
  return IconoMuro(lado, 2.6, alto, arriba.map(RellenoGravedad()), arriba.map(SeccionGravedad()));
}

}  // namespace cimbra
