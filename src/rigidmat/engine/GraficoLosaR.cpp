/*
 * Draws the plan of an analysed mat, with the layers that a set of view flags asks for. A view
 * number becomes flags through FlagsVistaLosaR, and DibujarLosaR hands them with the mat to a
 * PlanoLosaR that lives for one drawing. That object fixes the scale first, paints axes, slab,
 * holes and columns from back to front, and then adds the chosen layers and the titles. Shapes
 * leave obstacles on the surface as they are painted, and labels are placed against them, so
 * within a layer the shapes come before the text. The mat is read and never changed.
 */
#include "rigidmat/engine/GraficoLosaR.h"

#include <QFont>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"
#include "platform/drawing/ColorQt.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/EtiquetasPendientes.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"
#include "rigidmat/engine/AnalisisLosaR.h"

namespace cimbra {

// Views 2 and 11 turn on two flags at once. View 1 and any number without a case return the flags
// as VistasLosaRT starts them, which is the plain geometry.
VistasLosaRT FlagsVistaLosaR(int vista) {
  VistasLosaRT f;
  switch (vista) {
    case 2: f.OpcionEsfuerzos = f.OpcionEsfuerzosBordes = 1; break;
    case 3: f.OpcionEsfuerzos = 1; break;
    case 4: f.OpcionPunzonado = 1; break;
    case 5: f.OpcionCentroGravedad = 1; break;
    case 6: f.OpcionCoordenadasLosa = 1; break;
    case 7: f.OpcionAreasNegativas = 1; break;
    case 8: f.OpcionPuntosAdicionales = 1; break;
    case 9: f.OpcionCoordenadasColumnas = 1; break;
    case 10: f.OpcionCargasColumnas = 1; break;
    case 11: f.OpcionResultante = f.OpcionCargasColumnas = 1; break;
    case 12: f.OpcionDimensionesColumnas = 1; break;
    default: break;
  }
  return f;
}

// Inverts FlagsVistaLosaR by trying each view's flags in turn, so a new view needs no second table
// here. A mixture that belongs to no view gives 0.
int VistaDeFlagsLosaR(const VistasLosaRT& flags) {
  // OpcionEsfuerzosBordes is compared only while the stresses are on, where it tells view 2 from
  // view 3. With the stresses off it changes nothing in the plan, and a leftover value must not
  // hide the match.
  auto igual = [](const VistasLosaRT& a, const VistasLosaRT& b) {
    return a.OpcionCoordenadasLosa == b.OpcionCoordenadasLosa && a.OpcionAreasNegativas == b.OpcionAreasNegativas &&
           a.OpcionResultante == b.OpcionResultante && a.OpcionCentroGravedad == b.OpcionCentroGravedad &&
           a.OpcionPuntosAdicionales == b.OpcionPuntosAdicionales && a.OpcionEsfuerzos == b.OpcionEsfuerzos &&
           a.OpcionCoordenadasColumnas == b.OpcionCoordenadasColumnas && a.OpcionPunzonado == b.OpcionPunzonado &&
           a.OpcionDimensionesColumnas == b.OpcionDimensionesColumnas && a.OpcionCargasColumnas == b.OpcionCargasColumnas &&
           (a.OpcionEsfuerzos == 0 || a.OpcionEsfuerzosBordes == b.OpcionEsfuerzosBordes);
  };
  for (int v = 1; v <= NumeroVistasLosaR; ++v)
    if (igual(flags, FlagsVistaLosaR(v))) return v;
  return 0;
}

QString TituloVistaLosaR(int vista) {
  // The order is that of the view numbers, with view 1 at index 0, so it has to follow the cases
  // of FlagsVistaLosaR. The text goes through fromUtf8 for its accented letters.
  static const char* const kTitulos[] = {"GEOMETRIA DE LA LOSA",     "ESFUERZOS EN LOS BORDES", "ESFUERZOS DE DISEÑO",
                                         "PUNZONADO EN COLUMNAS",    "CENTRO DE GRAVEDAD",      "COORDENADAS DE LA LOSA",
                                         "ÁREAS NEGATIVAS",          "PUNTOS ADICIONALES",      "COORDENADAS DE LAS COLUMNAS",
                                         "CARGAS EN LAS COLUMNAS",   "RESULTANTES DE LAS CARGAS", "DIMENSIONES DE LAS COLUMNAS"};
  return vista >= 1 && vista <= NumeroVistasLosaR ? QString::fromUtf8(kTitulos[vista - 1]) : QString();
}

namespace {

constexpr uint32_t kRojoLosaR = RGB(255, 0, 0);
constexpr uint32_t kMagentaLosaR = RGB(255, 0, 255);
constexpr uint32_t kNegroLosaR = RGB(0, 0, 0);

// Paints one plan and is then discarded. It keeps references to its four arguments, which must
// outlive it, while its scale and its list of edges start fresh with each drawing.
class PlanoLosaR {
 public:
  PlanoLosaR(Superficie& s, const DatosLosaRT& l, const DatosGeneralesDisenoT& g, const VistasLosaRT& f)
      : s_(s), l_(l), g_(g), f_(f) {}

  void Dibujar() {
    // Must run first: every position and letter size below is derived from the scale and origin it
    // sets.
    Escala();
    Ejes();
    // The slab covers the axes, the holes cover the slab and the columns stand over both, so these
    // calls cannot trade places. They also leave the obstacles that the labels of the layers
    // avoid.
    Contorno();
    Huecos();
    Columnas();
    // The flags are independent, and several layers may be drawn in one pass, as in view 11.
    if (f_.OpcionCoordenadasLosa) CoordenadasLosa();
    if (f_.OpcionAreasNegativas) CoordenadasHuecos();
    if (f_.OpcionCoordenadasColumnas) CoordenadasColumnas();
    if (f_.OpcionPuntosAdicionales) PuntosAdicionales();
    // View 11: the column stems of the loads stand before any label of the resultant.
    if (f_.OpcionResultante && f_.OpcionCargasColumnas)
      for (size_t i = 0; i < l_.Columnas.size(); ++i) Tallo(X(l_.XColumna[i]), Y(l_.YColumna[i]));
    if (f_.OpcionResultante) Resultante();
    if (f_.OpcionCentroGravedad) CentroGravedad();
    // The text colour is set again on both sides of the stresses, whose labels may turn red, so no
    // colour leaks from one layer into the next.
    s_.FijarForeColor(texto_);
    if (f_.OpcionEsfuerzos) Esfuerzos();
    s_.FijarForeColor(texto_);
    if (f_.OpcionPunzonado) Punzonado();
    if (f_.OpcionDimensionesColumnas) DimensionesColumnas();
    if (f_.OpcionCargasColumnas) CargasColumnas();
    // The axis letters after the layers, so that they step aside from the coordinate boxes.
    LetrasEjes();
    Titulos();
  }

 private:
  // X and Y give fractional positions; rounding is left to this last step, so offsets are added
  // before a pixel is chosen and the errors do not pile up.
  int P(double v) const { return RedondearPixel(v); }
  double X(double u) const { return v_.Xd(u); }
  double Y(double v) const { return v_.Yd(v); }
  QPoint Punto(double u, double v) const { return {P(X(u)), P(Y(v))}; }

  // Sets the font that the following TextWidth and TextHeight calls measure with, so it must come
  // before any label is positioned. The size follows the scale of the plan and does not fall below
  // 1.
  void Letra(double puntos, bool negrita = false) {
    QFont fuente(QStringLiteral("Tahoma"));
    fuente.setBold(negrita);
    s_.FijarFont(fuente);
    s_.FijarFontSize(std::max(1.0, puntos * f_k()));
  }
  double f_k() const { return v_.z; }
  // x and y are the wanted upper left corner of a horizontal text; callers that centre a label
  // subtract half its measured size beforehand.
  QPoint Etiqueta(const QString& t, double x, double y, double angulo = 0) { return ColocarEtiqueta(s_, t, P(x), P(y), angulo); }

  void Escala() {
    const double W = s_.ScaleWidth(), H = s_.ScaleHeight();
    // The mat with one extra metre gets 70 % of the surface, and the smaller scale wins so that
    // both directions fit. On 1000 × 600 pixels a 19 × 9 m mat gives 700/20 = 35 and 420/10 = 42,
    // so 35 is used. The extra metre also keeps the divisor above zero.
    const double sx = W * 0.7 / (l_.DimensionX + 1), sy = H * 0.7 / (l_.DimensionY + 1);
    // An empty surface gives no scale: the defaults stand, and nothing shows.
    EscalarVista(sx > sy ? sy : sx, v_);
    // The centre of the mat goes to the middle of the surface, shifted by the current
    // displacement. The lines below start from it, so they must follow.
    v_.x0 = P(W / 2 + DesplazamientoX);
    v_.y0 = P(H / 2 + DesplazamientoY);
    // The marker radius is a tenth of a metre on the plan but at least 4 pixels: a scale of 35
    // would give 3.5, so 4 is used.
    rS_ = std::max(0.1 * v_.s, 4.0);
    // The user's origin lies at -XCentro, -YCentro in centred coordinates. With XCentro = 6 and a
    // scale of 35 it falls 210 pixels left of the mat's centre; the sign turns for y because
    // screen rows grow downward.
    x0_ = v_.x0 - v_.s * l_.XCentro;
    y0_ = v_.y0 + v_.s * l_.YCentro;
    xIzq_ = v_.x0 - v_.s * (l_.XCentro - l_.XMin);
    xDer_ = v_.x0 - v_.s * (l_.XCentro - l_.XMax);
    yAba_ = v_.y0 + v_.s * (l_.YCentro - l_.YMin);
    yArr_ = v_.y0 + v_.s * (l_.YCentro - l_.YMax);
    texto_ = ColorRGB(0x80000012u);
    s_.FijarForeColor(texto_);
  }

  void Poligono(const std::vector<QPoint>& q, uint32_t relleno, uint32_t contorno) {
    PoligonoLleno(s_, q.data(), static_cast<int>(q.size()), relleno, contorno);
  }

  void Ejes() {
    const double k = v_.z;
    // Seven points form the arrow: a shaft 8 units wide that runs 30 units past the mat at both
    // ends, and a head 24 wide and 12 long. It passes through the user's origin in x, so for a mat
    // far from that origin it stands to one side of the slab.
    Poligono({{P(x0_ - 4 * k), P(yAba_ + 30 * k)}, {P(x0_ + 4 * k), P(yAba_ + 30 * k)}, {P(x0_ + 4 * k), P(yArr_ - 30 * k)},
              {P(x0_ + 12 * k), P(yArr_ - 30 * k)}, {P(x0_), P(yArr_ - 42 * k)}, {P(x0_ - 12 * k), P(yArr_ - 30 * k)},
              {P(x0_ - 4 * k), P(yArr_ - 30 * k)}},
             RGB(254, 227, 171), RGB(77, 57, 0));
    Poligono({{P(xIzq_ - 30 * k), P(y0_ - 4 * k)}, {P(xIzq_ - 30 * k), P(y0_ + 4 * k)}, {P(xDer_ + 30 * k), P(y0_ + 4 * k)},
              {P(xDer_ + 30 * k), P(y0_ + 12 * k)}, {P(xDer_ + 42 * k), P(y0_)}, {P(xDer_ + 30 * k), P(y0_ - 12 * k)},
              {P(xDer_ + 30 * k), P(y0_ - 4 * k)}},
             RGB(254, 227, 171), RGB(77, 57, 0));
    // These three points repeat the arrow's start, the base of its head and its tip; if the shape
    // above changes, they must change with it.
    EjeObstaculo(QPointF(x0_, yAba_ + 30 * k), QPointF(x0_, yArr_ - 30 * k), QPointF(x0_, yArr_ - 42 * k));
    EjeObstaculo(QPointF(xIzq_ - 30 * k, y0_), QPointF(xDer_ + 30 * k, y0_), QPointF(xDer_ + 42 * k, y0_));
  }

  // The visible part of an axis arrow keeps labels off: the shaft where the slab does not cover it
  // (the slab is painted over the axes) and the head, as wide as its base.
  void EjeObstaculo(QPointF inicio, QPointF base, QPointF punta) {
    const double k = v_.z;
    // An exact comparison is enough, because the two ends of a vertical axis are built from the
    // same x0_.
    const bool vertical = inicio.x() == base.x();
    QPainterPath cana;
    // The line between the two ends has no width, so it is widened by 4 units to each side to
    // match the painted shaft.
    cana.addRect(QRectF(inicio, base).normalized().adjusted(vertical ? -4 * k : 0, vertical ? 0 : -4 * k, vertical ? 4 * k : 0,
                                                            vertical ? 0 : 4 * k));
    QPolygonF losa;
    // Only the outline is taken away. Holes need no part in this, since their fill is painted over
    // the axis as the slab is.
    for (size_t i = 0; i < l_.XVertice.size(); ++i) losa << QPointF(X(l_.XVertice[i]), Y(l_.YVertice[i]));
    QPainterPath cubierta;
    cubierta.addPolygon(losa);
    cubierta.closeSubpath();
    // A concave outline can leave several visible pieces of the shaft. Each one becomes an
    // obstacle along its own middle line, 8 units wide, and slivers without width or height are
    // passed over.
    for (const QPolygonF& trozo : cana.subtracted(cubierta).toSubpathPolygons()) {
      const QRectF r = trozo.boundingRect();
      if (r.width() <= 0 || r.height() <= 0) continue;
      if (vertical) s_.RegistrarObstaculo(QLineF(r.center().x(), r.top(), r.center().x(), r.bottom()), 8 * k);
      else s_.RegistrarObstaculo(QLineF(r.left(), r.center().y(), r.right(), r.center().y()), 8 * k);
    }
    s_.RegistrarObstaculo(QLineF(base, punta), 24 * k);
  }

  // No label, plain or boxed, is crossed by an edge of the slab or of a hole: a box standing on an
  // edge hides it for its width and reads as the coordinate of whatever lies under it.
  // A point's leader may cross them, as drafting does, at a clear angle.
  void Bordes(const std::vector<QPoint>& q) {
    // The edges are recorded twice: on the surface, for labels in general, and in bordes_, which
    // Marcados passes on with each coordinate box. Outline and holes must therefore be drawn
    // before any points are marked.
    RegistrarContorno(s_, q.data(), static_cast<int>(q.size()));
    for (size_t i = 0; i < q.size(); ++i) bordes_.emplace_back(q[i], q[(i + 1) % q.size()]);
  }

  void Contorno() {
    std::vector<QPoint> q;
    for (size_t i = 0; i < l_.XVertice.size(); ++i) q.push_back(Punto(l_.XVertice[i], l_.YVertice[i]));
    Poligono(q, RGB(191, 203, 208), RGB(26, 33, 34));
    Bordes(q);
  }

  void Huecos() {
    for (size_t j = 0; j < l_.XNegativo.size(); ++j) {
      std::vector<QPoint> q;
      for (size_t m = 0; m < l_.XNegativo[j].size(); ++m) q.push_back(Punto(l_.XNegativo[j][m], l_.YNegativo[j][m]));
      // The white fill hides the slab and the axis within the hole; the hatch is then laid over it
      // in the colour of the rim.
      Poligono(q, RGB(255, 255, 255), RGB(120, 151, 182));
      // The painter's state is saved and restored round the hatch, so its transform, pen and brush
      // do not reach whatever is drawn next.
      QPainter& p = s_.Pintor();
      p.save();
      p.setTransform(s_.TransformacionBase());
      p.setPen(Qt::NoPen);
      p.setBrush(QBrush(ColorQt(RGB(120, 151, 182)), Qt::FDiagPattern));
      p.drawPolygon(q.data(), static_cast<int>(q.size()));
      p.restore();
      Bordes(q);
    }
  }

  void Columnas() {
    for (size_t i = 0; i < l_.Columnas.size(); ++i) {
      const auto& c = l_.Columnas[i];
      const double xc = X(l_.XColumna[i]), yc = Y(l_.YColumna[i]);
      const double a = v_.s * c.AX / 2, b = v_.s * c.AY / 2;
      // The corners go round the column from the upper left one. The obstacle below takes the
      // first and the third as opposite corners, so the order matters.
      const std::vector<QPoint> q{{P(xc - a), P(yc - b)}, {P(xc - a), P(yc + b)}, {P(xc + a), P(yc + b)}, {P(xc + a), P(yc - b)}};
      Poligono(q, RGB(176, 193, 198), RGB(26, 33, 34));
      DibujarBordes(s_, xc, yc, c.AX, c.AY, v_.s, true, true, true, true);
      // No label stands on a column, on its edges or inside it.
      RegistrarContorno(s_, q.data(), 4);
      RegistrarRectanguloObstaculo(s_, QRectF(QPointF(q[0]), QPointF(q[2])));
    }
  }

  // The X stands below the arrow's head and the Y to the left of its own, each centred on the head
  // by its measured size.
  void LetrasEjes() {
    Letra(11, true);
    const QString x = QStringLiteral("X"), y = QStringLiteral("Y");
    Etiqueta(x, xDer_ + 34 * v_.z - s_.TextWidth(x) / 2.0, y0_ + 16 * v_.z);
    Etiqueta(y, x0_ - s_.TextWidth(y) - 15 * v_.z, yArr_ - 34 * v_.z - s_.TextHeight(y) / 2.0);
  }

  // Paints the disc and nothing more. A caller that wants labels kept off it must also call
  // ContornoCirculo.
  void Circulo(double x, double y, double r, uint32_t relleno, uint32_t contorno) {
    QPainter& p = s_.Pintor();
    p.save();
    p.setTransform(s_.TransformacionBase());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(s_.LapizEnDispositivo(LapizGDI(1, 0, contorno)));
    p.setBrush(ColorQt(relleno));
    p.drawEllipse(QPointF(x, y), r, r);
    p.restore();
  }

  // Numbered circles on the points and their coordinates in boxes centred above them: every circle
  // first, its outline kept off by the labels, so that no point's box is placed over another's
  // circle; a box that must move is led to from its own circle.
  struct PuntoMarcado {
    // u and v are centred and place the point on the plan; xu and yu are the user's coordinates
    // and are what gets printed. Mixing them up would shift the marks by the mat's centre.
    double u, v, xu, yu;
    int numero;
  };
  void Marcados(const std::vector<PuntoMarcado>& puntos, uint32_t marca, uint32_t caja) {
    Letra(8);
    std::vector<CirculoDePunto> circulos;
    for (const auto& p : puntos) {
      const QString n = QString::number(p.numero);
      // The radius is the height of the number, so the disc grows with the letters and the figure
      // fits inside it.
      const double x = X(p.u), y = Y(p.v), r = s_.TextHeight(n);
      Circulo(x, y, r, marca, kNegroLosaR);
      // ContornoCirculo registers the chords as obstacles and also returns them, so that the next
      // loop can tell a circle's own outline from other lines.
      circulos.push_back({QPointF(x, y), r, ContornoCirculo(x, y, r)});
    }
    for (size_t i = 0; i < puntos.size(); ++i) {
      const QString n = QString::number(puntos[i].numero);
      const double x = X(puntos[i].u), y = Y(puntos[i].v);
      // The edges and axes through the point run under its filled circle: they hide no figure of its number.
      std::vector<QLineF> debajo;
      // Takes the lines that pass under the disc: those nearer to its centre than the radius plus
      // half their own width. With a radius of 12, an axis shaft 8 wide counts when it is less
      // than 16 away. The circle's own chords are left out, so they still act on the number.
      for (const ObstaculoEtiqueta& o : s_.Obstaculos())
        if (DistanciaATramo(QPointF(x, y), o.linea.p1(), o.linea.p2()) < circulos[i].radio + o.ancho / 2 &&
            std::find(circulos[i].contorno.begin(), circulos[i].contorno.end(), o.linea) == circulos[i].contorno.end())
          debajo.push_back(o.linea);
      ColocarEtiqueta(s_, n, P(x - s_.TextWidth(n) / 2.0), P(y - s_.TextHeight(n) / 2.0), 0, QRect(), debajo);
      const QString t = QStringLiteral("(") + Formato(puntos[i].xu, QStringLiteral("0.00")) + QStringLiteral(", ") +
                        Formato(puntos[i].yu, QStringLiteral("0.00")) + QStringLiteral(") m");
      const double w = s_.TextWidth(t), h = s_.TextHeight(t);
      // The box is first asked for 18 units above the point, centred on it, with a margin of 4
      // units round the text.
      const double xt = x - w / 2, yt = y - h - 18 * v_.z;
      ColocarRotuloDePunto(s_, t, P(xt), P(yt),
                           QRect(QPoint(P(xt - 4 * v_.z), P(yt - 4 * v_.z)), QPoint(P(xt + w + 4 * v_.z), P(yt + h + 4 * v_.z))),
                           caja, kNegroLosaR, circulos, i, bordes_);
    }
  }

  void CoordenadasLosa() {
    std::vector<PuntoMarcado> p;
    for (size_t i = 0; i < l_.VerticesP.size(); ++i)
      p.push_back({l_.XVertice[i], l_.YVertice[i], l_.VerticesP[i].x, l_.VerticesP[i].Y, static_cast<int>(i + 1)});
    Marcados(p, RGB(255, 236, 185), RGB(251, 226, 226));
  }

  // Every hole's vertices at once, each numbered within its hole: no hole's box is placed before
  // another hole's circles are drawn.
  void CoordenadasHuecos() {
    std::vector<PuntoMarcado> p;
    for (size_t j = 0; j < l_.VerticesN.size(); ++j)
      for (size_t m = 0; m < l_.VerticesN[j].size(); ++m)
        p.push_back({l_.XNegativo[j][m], l_.YNegativo[j][m], l_.VerticesN[j][m].x, l_.VerticesN[j][m].Y, static_cast<int>(m + 1)});
    Marcados(p, RGB(251, 226, 226), RGB(255, 236, 185));
  }

  void PuntosAdicionales() {
    std::vector<PuntoMarcado> p;
    for (size_t j = 0; j < l_.Adicionales.size(); ++j)
      p.push_back({l_.XAdicional[j], l_.YAdicional[j], l_.Adicionales[j].x, l_.Adicionales[j].Y, static_cast<int>(j + 1)});
    Marcados(p, RGB(184, 209, 204), RGB(255, 244, 214));
  }

  void Linea(double x1, double y1, double x2, double y2, int ancho, int estilo, uint32_t color, bool obstaculo = true) {
    // Most lines go through LineaObstaculo; the other way is for a stroke laid over one that has
    // already marked the same path, as in Tallo.
    if (obstaculo) LineaObstaculo(s_, P(x1), P(y1), P(x2), P(y2), ancho, estilo, color);
    else LineaAPI(s_, P(x1), P(y1), P(x2), P(y2), ancho, estilo, color);
  }

  void Cruz(double x, double y, uint32_t color) {
    Linea(x, y - 10 * v_.z, x, y + 10 * v_.z, 1, 0, color);
    Linea(x - 10 * v_.z, y, x + 10 * v_.z, y, 1, 0, color);
  }

  // A stem one metre long at the plan's scale, drawn upward from the column. The dark stroke is 6
  // units wide and the light one 4, which leaves a dark rim of one unit on each side; the light
  // one must therefore come second.
  void Tallo(double x, double y) {
    Linea(x, y, x, y - v_.s, std::max(1, RedondearEntero(6 * v_.z)), 0, RGB(26, 33, 34));
    Linea(x, y, x, y - v_.s, std::max(1, RedondearEntero(4 * v_.z)), 0, RGB(176, 193, 198), false);
  }

  // These return screen positions from sides in metres. The upper edge adds AY/2 because the mat's
  // y grows upward, although the pixel value it yields is the smaller one.
  double Derecha(size_t i) const { return X(l_.XColumna[i] + l_.Columnas[i].AX / 2); }
  double Arriba(size_t i) const { return Y(l_.YColumna[i] + l_.Columnas[i].AY / 2); }
  double Abajo(size_t i) const { return Y(l_.YColumna[i] - l_.Columnas[i].AY / 2); }

  void CoordenadasColumnas() {
    // Every stem and crosshair first, so that no label is placed where a later line runs.
    for (size_t i = 0; i < l_.Columnas.size(); ++i) {
      const double x = X(l_.XColumna[i]), y = Y(l_.YColumna[i]);
      Tallo(x, y);
      Cruz(x, y, kMagentaLosaR);
    }
    Letra(8);
    for (size_t i = 0; i < l_.Columnas.size(); ++i) {
      const QString t = QString::number(i + 1) + QStringLiteral("  (") + Formato(l_.Columnas[i].x, QStringLiteral("0.00")) +
                        QStringLiteral(", ") + Formato(l_.Columnas[i].Y, QStringLiteral("0.00")) + QStringLiteral(") m");
      Etiqueta(t, Derecha(i) + 5 * v_.z, Arriba(i) - s_.TextHeight(t) / 2.0 - 5 * v_.z);
    }
  }

  // Dotted red lines from a point to both axes with its user coordinates.
  void Cotas(double u, double v, double xu, double yu) {
    // u, v and xu, yu must be the same point, centred and in user coordinates: the first pair
    // draws the lines and the second is printed. The lines end at x0_ and y0_, the axes through
    // the user's origin, so their lengths match the printed values.
    const double x = X(u), y = Y(v);
    Linea(x0_, y, x, y, 1, 2, kRojoLosaR);
    DibujarPuntas(s_, P(x0_), P(y), true, false, false, false, kRojoLosaR);
    Linea(x, y, x, y0_, 1, 2, kRojoLosaR);
    DibujarPuntas(s_, P(x), P(y0_), false, false, false, true, kRojoLosaR);
    Letra(8);
    const QString tx = QStringLiteral("X = ") + Formato(xu, QStringLiteral("0.00")) + QStringLiteral(" m");
    Etiqueta(tx, (x0_ + x) / 2 - s_.TextWidth(tx) / 2.0, y + 2 * v_.z);
    const QString ty = QStringLiteral("Y = ") + Formato(yu, QStringLiteral("0.00")) + QStringLiteral(" m");
    Etiqueta(ty, x + 5 * v_.z, (y + y0_) / 2 - s_.TextHeight(ty) / 2.0);
  }

  void Resultante() {
    const double x = X(l_.XR), y = Y(l_.YR), k = v_.z;
    Cruz(x, y, kRojoLosaR);
    // The arrow points down and its tip touches the resultant; shaft and head together are 32
    // units long, which the obstacle below covers.
    Poligono({{P(x), P(y)}, {P(x + 10 * k), P(y - 10 * k)}, {P(x + 3 * k), P(y - 10 * k)}, {P(x + 3 * k), P(y - 32 * k)},
              {P(x - 3 * k), P(y - 32 * k)}, {P(x - 3 * k), P(y - 10 * k)}, {P(x - 10 * k), P(y - 10 * k)}},
             RGB(254, 227, 171), RGB(26, 33, 34));
    s_.RegistrarObstaculo(QLineF(x, y, x, y - 32 * k), 6 * k);
    // XR and YR are centred, so the centre is added back for the values shown.
    Cotas(l_.XR, l_.YR, l_.XR + l_.XCentro, l_.YR + l_.YCentro);
    Letra(8);
    // Over its arrow's tail, centred on it: beside the arrow it would stand in line with the
    // nearest column's loads and read as one of them.
    const QString t = QStringLiteral("R = ") + Formato(l_.R, QStringLiteral("0.000")) + QStringLiteral(" tf");
    Etiqueta(t, x - s_.TextWidth(t) / 2.0, y - 34 * k - s_.TextHeight(t));
  }

  void CentroGravedad() {
    const double x = X(l_.XCG), y = Y(l_.YCG);
    Cruz(x, y, kRojoLosaR);
    Circulo(x, y, rS_, RGB(254, 175, 9), RGB(87, 58, 0));
    // A light dot a quarter of the radius wide, set up and to the left, gives the disc its
    // highlight.
    Circulo(x - v_.z, y - v_.z, rS_ / 4, RGB(254, 235, 191), RGB(254, 235, 191));
    Cotas(l_.XCG, l_.YCG, l_.XCG + l_.XCentro, l_.YCG + l_.YCentro);
    Letra(8);
    const QString titulo = QStringLiteral("Centro Gravedad");
    const double h1 = s_.TextHeight(titulo);
    Etiqueta(titulo, x + 10 * v_.z, y - h1 - 4 * v_.z);
    // The product of inertia with the second moments: the stresses of an unsymmetric plan use it.
    const QString lineas[4] = {QStringLiteral("Area = ") + Formato(l_.Area, QStringLiteral("0.00")) + QStringLiteral(" m2"),
                               QStringLiteral("IX = ") + Formato(l_.IXX, QStringLiteral("0.00")) + QStringLiteral(" m4"),
                               QStringLiteral("IY = ") + Formato(l_.IYY, QStringLiteral("0.00")) + QStringLiteral(" m4"),
                               QStringLiteral("IXY = ") + Formato(l_.IXY, QStringLiteral("0.00")) + QStringLiteral(" m4")};
    // The title sits above the centre and the four lines run down from it. With a text height of
    // 12 and a factor of 1 their tops fall at y + 2, y + 16, y + 30 and y + 44.
    for (int n = 1; n <= 4; ++n) Etiqueta(lineas[n - 1], x + 10 * v_.z, y - s_.TextHeight(lineas[n - 1]) + n * (h1 + 2 * v_.z));
  }

  void Esfuerzos() {
    // Two views share this method. The edge view shows the vertices alone, with own weight added,
    // against the allowable pressure; the design view shows vertices, additional points and
    // columns without own weight.
    const bool bordes = f_.OpcionEsfuerzosBordes != 0;
    const double p0 = bordes ? l_.EsfPP : 0;
    const double qadm = KgfCm2ATfM2(g_.Qadm);
    // Each count is limited by the shorter of the stress and position arrays, so a result list of
    // another length cannot be read past its end.
    const size_t nv = std::min(l_.EsfuerzoVertices.size(), l_.XVertice.size());
    const size_t na = bordes ? 0 : std::min(l_.EsfuerzoAdicionales.size(), l_.XAdicional.size());
    const size_t nc = bordes ? 0 : std::min(l_.EsfuerzoColumnas.size(), l_.XColumna.size());
    // Markers and crosshairs first, the labels after them.
    for (size_t i = 0; i < nv; ++i) Marca(X(l_.XVertice[i]), Y(l_.YVertice[i]), RGB(64, 143, 191), RGB(20, 46, 61), RGB(199, 226, 250));
    for (size_t j = 0; j < na; ++j)
      Marca(X(l_.XAdicional[j]), Y(l_.YAdicional[j]), RGB(231, 0, 231), RGB(74, 0, 0), RGB(255, 214, 255));
    for (size_t i = 0; i < nc; ++i) Cruz(X(l_.XColumna[i]), Y(l_.YColumna[i]), kMagentaLosaR);
    Letra(8);
    for (size_t i = 0; i < nv; ++i) {
      const double x = X(l_.XVertice[i]), y = Y(l_.YVertice[i]);
      const double s = p0 + l_.EsfuerzoVertices[i];
      // The stress is compared after rounding to the two decimals that are printed. Against an
      // allowable 15.00, a value of 15.004 reads 15.00 and keeps the normal colour. In the design
      // view no value turns red.
      s_.FijarForeColor(bordes && RoundVyr(s, 2) > qadm ? kRojoLosaR : texto_);
      const QString t = Formato(s, QStringLiteral("0.00")) + QStringLiteral(" tf/m2");
      Etiqueta(t, x + 8 * v_.z, y - s_.TextHeight(t) - 8 * v_.z);
    }
    // The last vertex may have left the colour red, and the labels below carry no verdict.
    s_.FijarForeColor(texto_);
    for (size_t j = 0; j < na; ++j) {
      const double x = X(l_.XAdicional[j]), y = Y(l_.YAdicional[j]);
      const QString t = Formato(l_.EsfuerzoAdicionales[j], QStringLiteral("0.00")) + QStringLiteral(" tf/m2");
      Etiqueta(t, x + 4 * v_.z, y - s_.TextHeight(t) - 5 * v_.z);
    }
    for (size_t i = 0; i < nc; ++i) {
      const QString t = Formato(l_.EsfuerzoColumnas[i], QStringLiteral("0.00")) + QStringLiteral(" tf/m2");
      Etiqueta(t, Derecha(i) + 5 * v_.z, Arriba(i) - s_.TextHeight(t) / 2.0 - 5 * v_.z);
    }
  }

  // A stress marker: a disc with a light dot, kept clear of labels.
  void Marca(double x, double y, uint32_t relleno, uint32_t contorno, uint32_t punto) {
    Circulo(x, y, rS_, relleno, contorno);
    Circulo(x - v_.z, y - v_.z, rS_ / 4, punto, punto);
    // Called for the obstacles it registers; the chords it returns are not needed here.
    ContornoCirculo(x, y, rS_);
  }

  // A circle's outline, twelve chords, as an obstacle for the labels.
  std::vector<QLineF> ContornoCirculo(double x, double y, double r) {
    // With twelve sides a chord departs from the true circle by at most 3.4 % of the radius, about
    // 0.4 pixels for a radius of 12.
    constexpr int kLados = 12;
    std::vector<QLineF> cuerdas;
    for (int i = 0; i < kLados; ++i) {
      const double a1 = 2 * M_PI * i / kLados, a2 = 2 * M_PI * (i + 1) / kLados;
      cuerdas.emplace_back(x + r * std::cos(a1), y + r * std::sin(a1), x + r * std::cos(a2), y + r * std::sin(a2));
      s_.RegistrarObstaculo(cuerdas.back(), 1);
    }
    return cuerdas;
  }

  // The critical section that the punching check takes, d/2 from the faces, drawn only where it
  // lies on the slab: an edge or corner column shows the sides it really has.
  void Punzonado() {
    // The right side of each box is kept for the second loop, which writes the verdicts after the
    // sections of all the columns are on the surface.
    std::vector<double> derecha(l_.Columnas.size(), 0);
    for (size_t i = 0; i < l_.Columnas.size(); ++i) {
      // The cover comes from the general data passed for drawing, so these must be the ones used
      // in the analysis for the box to be the one that was checked.
      const auto caja = SeccionCriticaLosaR(l_, static_cast<int>(i), g_.D8);
      derecha[i] = X(caja[2]);
      // An empty Estado means that the column passes. A failing section is drawn solid and red,
      // the others dotted and dark.
      const bool falla = !l_.Columnas[i].Estado.trimmed().isEmpty();
      const uint32_t color = falla ? kRojoLosaR : RGB(26, 33, 34);
      for (const auto& t : TramosEnLosaR(l_, caja[0], caja[1], caja[2], caja[3]))
        Linea(X(t[0]), Y(t[1]), X(t[2]), Y(t[3]), 1, falla ? 0 : 2, color);
    }
    Letra(8);
    for (size_t i = 0; i < l_.Columnas.size(); ++i) {
      const QString t = l_.Columnas[i].Estado.trimmed().isEmpty() ? QStringLiteral("OK") : l_.Columnas[i].Estado;
      // The verdict stands to the right of the section and not of the column, so it does not fall
      // on the dotted line.
      Etiqueta(t, derecha[i] + 6 * v_.z, Y(l_.YColumna[i]) - s_.TextHeight(t));
    }
  }

  void DimensionesColumnas() {
    for (size_t i = 0; i < l_.Columnas.size(); ++i) Tallo(X(l_.XColumna[i]), Y(l_.YColumna[i]));
    Letra(8);
    for (size_t i = 0; i < l_.Columnas.size(); ++i) {
      const auto& c = l_.Columnas[i];
      const double x = X(l_.XColumna[i]), y = Y(l_.YColumna[i]);
      const QString ax = Formato(c.AX, QStringLiteral("0.00")) + QStringLiteral(" m"),
                    ay = Formato(c.AY, QStringLiteral("0.00")) + QStringLiteral(" m");
      Etiqueta(ax, x - s_.TextWidth(ax) / 2.0, Abajo(i) + 4 * v_.z);
      // The text is turned 90° and runs upward from its start, so half its width is added to y to
      // centre it on the column's side.
      Etiqueta(ay, Derecha(i) + 4 * v_.z, y + s_.TextWidth(ay) / 2.0, 90);
    }
  }

  void CargasColumnas() {
    // The stems of all the columns come first, so that the load labels of one column can avoid the
    // stem of the next.
    for (size_t i = 0; i < l_.Columnas.size(); ++i) Tallo(X(l_.XColumna[i]), Y(l_.YColumna[i]));
    Letra(8);
    for (size_t i = 0; i < l_.Columnas.size(); ++i) {
      const auto& c = l_.Columnas[i];
      // The block begins at the level of a point half a metre above the column's upper edge, to
      // the right of the column and so clear of its stem.
      const double x = Derecha(i) + 10 * v_.z, ya = P(Arriba(i) - 0.5 * v_.s);
      const QString p = QStringLiteral("P = ") + Formato(c.P, QStringLiteral("0.000")) + QStringLiteral(" tf");
      const QString mx = QStringLiteral("Mx = ") + Formato(c.MX, QStringLiteral("0.000")) + QStringLiteral(" tf-m");
      const QString my = QStringLiteral("My = ") + Formato(c.MY, QStringLiteral("0.000")) + QStringLiteral(" tf-m");
      const double hp = s_.TextHeight(p);
      // One block: an edge of the slab across it moves the three lines together.
      ColocarLineas(s_, {p, mx, my}, P(x), P(ya - hp), P(hp));
    }
  }

  void Titulos() {
    Letra(9, true);
    // An empty title is measured as one letter, so the line of the view below it keeps its place
    // whether or not the mat has a title.
    const double hT = s_.TextHeight(l_.Titulo.isEmpty() ? QStringLiteral("X") : l_.Titulo);
    Etiqueta(l_.Titulo, x0_ + 15 * v_.z, yAba_ + 30 * v_.z - hT / 2);
    Letra(8);
    QString titulo;
    // The assignments run in sequence and the last flag that is on decides. View 11 sets both the
    // resultant and the loads, so it carries the title of the loads.
    if (f_.OpcionCoordenadasLosa) titulo = QStringLiteral("COORDENADAS DE LOS VERTICES DE LA LOSA");
    if (f_.OpcionAreasNegativas) titulo = QStringLiteral("COORDENADAS AREAS NEGATIVAS (VACIOS)");
    if (f_.OpcionPuntosAdicionales) titulo = QStringLiteral("COORDENADAS PUNTOS ADICIONALES");
    if (f_.OpcionCoordenadasColumnas) titulo = QStringLiteral("COORDENADAS DE LAS COLUMNAS");
    if (f_.OpcionEsfuerzos)
      titulo = f_.OpcionEsfuerzosBordes ? QStringLiteral("ESFUERZOS EN LOS VERTICES + PESO PROPIO DE LOSA (tf/m2)")
                                        : QStringLiteral("ESFUERZOS DE DISEÑO (tf/m2)");
    if (f_.OpcionPunzonado) titulo = QStringLiteral("PUNZONADO EN LAS COLUMNAS");
    if (f_.OpcionResultante) titulo = QStringLiteral("POSICION DE LA RESULTANTE DE CARGAS");
    if (f_.OpcionCentroGravedad) titulo = QStringLiteral("PROPIEDADES GEOMETRICAS DE LA LOSA");
    if (f_.OpcionDimensionesColumnas) titulo = QStringLiteral("DIMENSIONES DE LAS COLUMNAS");
    if (f_.OpcionCargasColumnas) titulo = QStringLiteral("CARGAS DE SERVICIO EN COLUMNAS");
    // The plain geometry view has no second line, and nothing below applies to it.
    if (titulo.isEmpty()) return;
    const double h = s_.TextHeight(titulo);
    Etiqueta(titulo, x0_ + 15 * v_.z, yAba_ + 30 * v_.z - h / 2 + hT + 5 * v_.z);
    if (f_.OpcionEsfuerzos && f_.OpcionEsfuerzosBordes) {
      // Printed in both units, as 1.50 kgf/cm² and 15.00 tf/m², because the stresses on the plan
      // are in tf/m².
      const double q = g_.Qadm;
      Etiqueta(QStringLiteral("QADMISIBLE = ") + Formato(q, QStringLiteral("0.00")) + QStringLiteral(" kgf/cm2  (") +
                   Formato(10 * q, QStringLiteral("0.00")) + QStringLiteral(" tf/m2)"),
               x0_ + 15 * v_.z, yAba_ + 30 * v_.z - h / 2 + 2 * hT + 8 * v_.z);
    }
  }

  Superficie& s_;
  const DatosLosaRT& l_;
  const DatosGeneralesDisenoT& g_;
  const VistasLosaRT& f_;
  // The plan: its scale, its letters' and symbols' factor and the mat's centre.
  VistaDibujo v_{1, 1, 0, 0};
  // Marker radius in pixels; the value here holds only until Escala replaces it.
  double rS_ = 4;
  std::vector<QLineF> bordes_;  // the slab's and the holes' edges
  // Pixel positions of the user's origin and of the outline's left, right, lower and upper
  // extremes. yAba_ is greater than yArr_, since rows grow downward.
  double x0_ = 0, y0_ = 0, xIzq_ = 0, xDer_ = 0, yAba_ = 0, yArr_ = 0;
  uint32_t texto_ = 0;
};

}  // namespace

void DibujarLosaR(Superficie& superficie, const DatosLosaRT& losa, const DatosGeneralesDisenoT& generales,
                  const VistasLosaRT& flags) {
  // The surface is cleared before any early return, so that a mat without results does not leave
  // the previous plan in view.
  superficie.Cls();
  if (superficie.Vacia()) return;
  // The grid belongs to the normal drawing; any other value of ModoExportacion leaves it out.
  if (ModoExportacion == 0) DibujarCuadricula(superficie, 80);
  // Only the results of an analysis of this very mat are drawn: a refused mat shows the grid alone.
  if (losa.NumeroVertices() == 0 || !losa.Analizada) return;
  PlanoLosaR(superficie, losa, generales, flags).Dibujar();
}

}  // namespace cimbra
