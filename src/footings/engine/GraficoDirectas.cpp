#include "footings/engine/GraficoDirectas.h"

#include <algorithm>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "diseno/engine/EstadoZoom.h"
#include "footings/engine/GeneralDirectas.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"

namespace cimbra {

namespace {

constexpr uint32_t kContorno = ColorContornoDibujo;
constexpr uint32_t kCota = ColorCotaDibujo;
constexpr uint32_t kFlecha = RGB(240, 158, 159);
constexpr uint32_t kAcero = RGB(0, 0, 0);
constexpr uint32_t kTextoBoton = 0x80000012u;  // the system's button-text colour

int px(double v) { return RedondearPixel(v); }

// The reference values of the frame (steps F5 to F7).
// s: pixels per metre; z: FactorSimbolo, which equals FactorTexto.
struct Marco : VistaDibujo {
  Marco() = default;
  Marco(const Marco&) = delete;
  int xc = 0, yc = 0, yb = 0, yp = 0;
  double& fs = z;  // FactorSimbolo
  double& ft = z;  // FactorTexto
  double ancho = 0;      // surface width, pixels
  bool ajuste = false;   // the fitted picture (zoom 1, no pan): title and loads kept inside
};

// How far the fitted picture keeps its title and loads from the surface's edges, pixels.
constexpr double kMargenDibujo = 6;

// F1 to F7; false when the drawing stops at the guard (the surface stays cleared).
bool PrepararMarco(Superficie& sup, Marco& m, const DatosGeneralesDisenoT& generales) {
  const DatosZapataT& z = DatosZapata;
  sup.Cls();
  if (ModoExportacion == 0) DibujarCuadricula(sup, EspaciadoCuadriculaZapatas);
  if (z.P == 0.0 || z.PU == 0.0 || generales.Qadm == 0.0) return false;
  sup.FijarFontName(QStringLiteral("Tahoma"));
  sup.FijarForeColor(ColorRGB(kTextoBoton));
  const double W = sup.ScaleWidth();
  const double Hp = sup.ScaleHeight();
  // A plan the design never produced (zero or negative sides, no depth budget) is drawn like
  // the guard: nothing but the cleared surface.
  const double presupuesto = z.BY + 0.6 + z.H + 2.5;
  if (!(z.BX > 0.0) || !(z.BY > 0.0) || !(presupuesto > 0.0) || !(z.AX > 0.0) || !(z.AY > 0.0) || W <= 0 ||
      Hp <= 0 || !std::isfinite(z.H))
    return false;
  const double s1 = 0.5 * W / z.BX;
  const double s2 = 0.75 * Hp / presupuesto;
  double s = s1 > s2 ? s2 : s1;
  // Above the pedestal's top stand the load arrow, the load texts and the title, in pixels that do
  // not scale with the drawing; below the plan, the reinforcement's bar detail and its texts (both
  // views keep one frame). On a low surface the picture is made smaller and moved down until the
  // title and the loads lie inside it.
  const double sobreCentro = 2 * z.H + 1.8, bajoCentro = std::max(0.0, z.BY + 1.3 - z.H);  // metres
  const double arriba = 80, abajo = 24, margen = kMargenDibujo;  // pixels
  if ((sobreCentro + bajoCentro) * s + arriba + abajo + 2 * margen > Hp)
    s = std::max((Hp - arriba - abajo - 2 * margen) / (sobreCentro + bajoCentro), 0.25 * s);
  double yc = Hp / 2.0;
  if (const double tope = yc - sobreCentro * s - arriba; tope < margen) yc += margen - tope;
  if (!EscalarDibujo(s, s)) return false;
  m.s = s;
  m.fs = EscalaDibujo.FactorSimbolo;
  m.ft = EscalaDibujo.FactorTexto;
  m.ancho = W;
  m.ajuste = ZoomEnExtension();
  m.xc = px(W / 2.0 + DesplazamientoX);
  m.yc = px(yc + DesplazamientoY);
  m.yb = px(m.yc - z.H * s - 0.3 * s);
  m.yp = px(m.yb - (z.H + 1.5) * s);
  return true;
}

using Medida = MedidaTexto;

// The geometry-view elements that both views share, in their order (Part of the layout that
// the reinforcement view repeats with its own fill, load texts and second title).
void DibujarComun(Superficie& sup, const Marco& m, bool refuerzo) {
  const DatosZapataT& z = DatosZapata;
  const double s = m.s;
  const double xc = m.xc, yb = m.yb;
  const double fs = m.fs;

  // Elevation bodies.
  DibujarCuerpo(sup,
                {xc - z.BX / 2 * s, yb - z.H * s, xc + z.BX / 2 * s, yb, xc, yb - z.H / 2 * s, z.BX, z.H, true, true,
                 true, true},
                s, refuerzo);
  DibujarCuerpo(sup,
                {xc - z.AX / 2 * s, yb - (z.H + 1.5) * s, xc + z.AX / 2 * s, yb - z.H * s, xc,
                 yb - (z.H + 0.75) * s, z.AX, 1.5, true, true, true, false},
                s, refuerzo);
  DibujarCuerpo(sup,
                {xc - (z.AX / 2 + 0.5) * s, yb - (z.H + 1.5) * s, xc - z.AX / 2 * s, yb - (z.H + 1) * s,
                 xc - (z.AX / 2 + 0.25) * s, yb - (z.H + 1.25) * s, 0.5, 0.5, true, false, true, true},
                s, refuerzo);
  DibujarCuerpo(sup,
                {xc + z.AX / 2 * s, yb - (z.H + 1.5) * s, xc + (z.AX / 2 + 0.5) * s, yb - (z.H + 1) * s,
                 xc + (z.AX / 2 + 0.25) * s, yb - (z.H + 1.25) * s, 0.5, 0.5, false, true, true, true},
                s, refuerzo);

  // BX below the elevation.
  sup.FijarFontName(QStringLiteral("Arial"));
  {
    const int yd = px(yb + 0.5 * s);
    const int xl = px(xc - z.BX / 2 * s);
    const int xr = px(xc + z.BX / 2 * s);
    Cota(sup, false, yd, xl, xr, px(yb + 0.3 * s), px(yb + 0.7 * s));
  }
  // Its value is placed once the plan under it is painted (below), so that a value the other
  // labels push down is never covered by the plan.
  const auto etiquetaBX = [&] {
    sup.FijarFontName(QStringLiteral("Arial"));
    sup.FijarFontBold(false);
    const QString t = QStringLiteral("BX = ") + Formato(z.BX, QStringLiteral("0.00")) + QStringLiteral(" m");
    const Medida md = MedirTexto(sup, t, 8, m.ft);
    const QRect entre(QPoint(0, yb), QPoint(px(m.ancho), px(yb + 0.8 * s)));
    ColocarEtiqueta(sup, t, px(xc - md.w / 2.0), px(yb + 0.23 * s), 0, entre);
  };
  // H right of the elevation.
  const int xh = px(xc + (z.BX / 2 + 0.3) * s);
  {
    const int yh = px(yb - z.H * s);
    const int e1 = px(xc + (z.BX / 2 + 0.1) * s);
    const int e2 = px(xc + (z.BX / 2 + 0.5) * s);
    Cota(sup, true, xh, m.yb, yh, e1, e2);
    sup.FijarFontName(QStringLiteral("Arial"));
    sup.FijarFontBold(false);
    const QString t = QStringLiteral("H = ") + Formato(z.H, QStringLiteral("0.00")) + QStringLiteral(" m");
    const Medida md = MedirTexto(sup, t, 8, m.ft);
    ColocarEtiqueta(sup, t, px(xc + (z.BX / 2 + 0.38) * s), px(px(yb - z.H / 2 * s) - md.h / 2.0), 0);
  }
  {
    const QString t = QStringLiteral("PEDESTAL (") + Formato(z.AX, QStringLiteral("0.00")) + QStringLiteral(" x ") +
                      Formato(z.AY, QStringLiteral("0.00")) + QStringLiteral(")");
    const Medida md = MedirTexto(sup, t, 8, m.ft);
    ColocarEtiqueta(sup, t, px(xc + (z.AX / 2 + 0.15) * s), px(px(yb - (z.H + 0.6) * s) - md.h / 2.0), 0);
  }
  {
    const QString t = QStringLiteral("VIGA RIOSTRA (") + Formato(z.VRB, QStringLiteral("0.00")) +
                      QStringLiteral(" x ") + Formato(z.VRH, QStringLiteral("0.00")) + QStringLiteral(")");
    const Medida md = MedirTexto(sup, t, 8, m.ft);
    ColocarEtiqueta(sup, t, px(xc + (z.AX / 2 + 0.65) * s), px(px(yb - (z.H + 1.25) * s) - md.h / 2.0), 0);
  }
  // Column load.
  DibujarFlechas(sup, m.xc, px(m.yp - 0.1 * s), false, false, false, true, kFlecha, px(12 * fs), px(3 * fs),
                 px(55 * fs));
  // The arrow keeps the title lines and the load texts off it.
  sup.RegistrarObstaculo(QLineF(m.xc, px(m.yp - 0.1 * s), m.xc, px(m.yp - 0.1 * s) - px(55 * fs)), 2 * px(12 * fs));
  sup.FijarFillStyle(Superficie::RellenoTransparente);
  // Df left of the elevation.
  {
    const int xd = px(xc - (z.BX / 2 + 0.4) * s);
    LineaCota(sup, xd, m.yb, xd, m.yp);
    LineaCota(sup, px(xd - 0.3 * s), m.yb, px(xd + 0.3 * s), m.yb);
    LineaCota(sup, px(xd - 0.3 * s), m.yp, px(xd + 0.3 * s), m.yp);
    DibujarPuntas(sup, xd, m.yb, false, false, false, true, kCota);
    DibujarPuntas(sup, xd, m.yp, false, false, true, false, kCota);
    const QString t = Formato(z.Df, QStringLiteral("0.00")) + QStringLiteral(" m");
    const Medida md = MedirTexto(sup, t, 8, m.ft);
    ColocarEtiqueta(sup, t, px(xd - md.w - 0.05 * s), px(px(yb - (z.H + 1.5) / 2 * s) - md.h / 2.0), 0);
  }
  // Loads beside the arrow: service loads in the geometry view, factored ones with the steel.
  {
    const QString etiquetas[3] = {refuerzo ? QStringLiteral("PU = ") : QStringLiteral("P = "),
                                  refuerzo ? QStringLiteral("MUX = ") : QStringLiteral("MX = "),
                                  refuerzo ? QStringLiteral("MUY = ") : QStringLiteral("MY = ")};
    const double valores[3] = {refuerzo ? z.PU : z.P, refuerzo ? z.MUX : z.MX, refuerzo ? z.MUY : z.MY};
    const QString unidades[3] = {QStringLiteral(" tf"), QStringLiteral(" tf-m"), QStringLiteral(" tf-m")};
    const double alturas[3] = {60, 37, 14};
    for (int i = 0; i < 3; ++i) {
      const QString t = etiquetas[i] + Formato(valores[i], QStringLiteral("0.000")) + unidades[i];
      const Medida md = MedirTexto(sup, t, 9, m.ft);
      int x = px(xc + 20 * fs);
      // On a narrow surface the loads come left until they end inside it.
      if (m.ajuste) x = std::max(px(kMargenDibujo), std::min(x, px(m.ancho - kMargenDibujo - md.w)));
      ColocarEtiqueta(sup, t, x, px(yb - (z.H + 1.5) * s - alturas[i] * fs) - md.h, 0);
    }
  }
  // Plan.
  const double yPlano = yb + 0.8 * s;
  DibujarCuerpo(sup,
                {xc - z.BX / 2 * s, yPlano, xc + z.BX / 2 * s, yb + (z.BY + 0.8) * s, xc, yb + (z.BY / 2 + 0.8) * s,
                 z.BX, z.BY, true, true, true, true},
                s, refuerzo);
  const double py1 = yb + (z.BY / 2 + 0.8 - z.AY / 2) * s;
  const double py2 = yb + (z.BY / 2 + 0.8 + z.AY / 2) * s;
  DibujarCuerpo(sup,
                {xc - z.AX / 2 * s, py1, xc + z.AX / 2 * s, py2, xc, yb + (z.BY / 2 + 0.8) * s, z.AX, z.AY, true,
                 true, true, true},
                s, refuerzo);
  DibujarTrama(sup, xc - z.AX / 2 * s, py1, xc + z.AX / 2 * s, py2);
  etiquetaBX();
  // BY right of the plan.
  {
    const int y1 = px(yb + 0.8 * s);
    const int y2 = px(yb + (z.BY + 0.8) * s);
    const int e1 = px(xc + (z.BX / 2 + 0.1) * s);
    const int e2 = px(xc + (z.BX / 2 + 0.5) * s);
    Cota(sup, true, xh, y1, y2, e1, e2);
    const QString t = QStringLiteral("BY = ") + Formato(z.BY, QStringLiteral("0.00")) + QStringLiteral(" m");
    const Medida md = MedirTexto(sup, t, 8, m.ft);
    ColocarEtiqueta(sup, t, px(xc + (z.BX / 2 + 0.35) * s), px(md.w / 2.0 + px(yb + (z.BY / 2 + 0.8) * s)), 90);
  }
  {
    const QString t = Formato(z.AX, QStringLiteral("0.00")) + QStringLiteral(" m");
    // With the steel, the same size as the pedestal's other side.
    const Medida md = MedirTexto(sup, t, refuerzo ? 8 : 10, m.ft);
    ColocarEtiqueta(sup, t, px(xc - md.w / 2.0), px(yb + (z.AY / 2 + z.BY / 2 + 0.8) * s + 0.1 * s), 0);
  }
  {
    const QString t = Formato(z.AY, QStringLiteral("0.00")) + QStringLiteral(" m");
    const Medida md = MedirTexto(sup, t, 8, m.ft);
    ColocarEtiqueta(sup, t, px(xc + z.AX / 2 * s + 0.05 * s), px(md.w / 2.0 + px(yb + (z.BY / 2 + 0.8) * s)), 90);
  }
  // Titles to the upper left of the pedestal: one left-aligned block, so that the arrow or a load
  // that keeps one line off moves both lines together, in their order.
  {
    sup.FijarFontBold(true);
    sup.FijarFontUnderline(true);
    const QString tipo = QStringLiteral("TIPO: ") + z.Nombre;
    const Medida mt = MedirTexto(sup, tipo, 12, m.ft);
    const QFont fuenteTipo = sup.Font();
    int izquierda = px(xc - (z.BX / 2 + 0.3) * s) - mt.w;
    if (m.ajuste) izquierda = std::max(izquierda, px(kMargenDibujo));  // never cut on the left
    sup.FijarFontBold(false);
    sup.FijarFontUnderline(false);
    const QString titulo = refuerzo ? QStringLiteral("REFUERZO EN LA ZAPATA") : z.Titulo;
    const Medida md = MedirTexto(sup, titulo, 8, m.ft);
    const int arriba = px(px(yb - (z.H + 1.5) * s - 64 * fs) - mt.h / 2.0);
    // A block the arrow keeps off stays left of the pedestal's axis (where the arrow stands) and
    // above the pedestal, however near a place on the arrow's other side or under the plan may be.
    const QRect arribaIzquierda(QPoint(std::min(0, izquierda), std::min(0, arriba)), QPoint(m.xc - 1, m.yp - 1));
    ColocarBloque(sup, {{tipo, {izquierda, arriba}, fuenteTipo},
                        {titulo, {izquierda, px(px(yb - (z.H + 1.5) * s - 41 * fs) - md.h / 2.0)}, sup.Font()}},
                  m.ajuste, arribaIzquierda);
  }
}

// The bar record chosen in a direction's list; null when the list holds no size there.
const TextoBarras* Elegida(const std::vector<int16_t>& barras, const std::array<TextoBarras, 7>& textos,
                           int16_t elegida) {
  if (elegida < 1 || elegida > static_cast<int>(barras.size())) return nullptr;
  const int16_t tamano = barras[static_cast<size_t>(elegida - 1)];
  if (tamano < 1 || tamano > 6) return nullptr;
  return &textos[static_cast<size_t>(tamano)];
}

// The steel of the reinforcement view. With `soloObstaculos` it draws nothing and only registers
// every bar as an obstacle, so that the labels drawn before the steel keep clear of it too.
void DibujarAcero(Superficie& sup, const Marco& m, const DatosGeneralesDisenoT& generales,
                  const EleccionAceroZapata& acero, bool soloObstaculos) {
  const DatosZapataT& z = DatosZapata;
  const double d8 = generales.D8;
  const double s = m.s;
  const double xc = m.xc, yb = m.yb, fs = m.fs;
  const int ancho1 = px(fs);
  const int ancho2 = px(2 * fs);
  // A bar keeps two pixels of air on each side, so that no label ends against the steel.
  auto trazo = [&](int x1, int y1, int x2, int y2, int ancho, uint32_t color) {
    if (soloObstaculos) sup.RegistrarObstaculo(QLineF(x1, y1, x2, y2), std::max(ancho, 1) + 4);
    else LineaAPI(sup, x1, y1, x2, y2, ancho, 0, color);
  };
  const int xl = px(xc - (z.BX / 2 - d8 - 0.01) * s);
  const int xr = px(xc + (z.BX / 2 - d8 - 0.01) * s);
  const int yt = px(yb + (d8 + 0.8 + 0.01) * s);
  const int ybt = px(yb + (z.BY + 0.8 - d8 - 0.01) * s);
  const int xd = px(xc - (z.AX / 2 - 0.1) * s);
  const int xd2 = px(xc + (z.AX / 2 - 0.1) * s);

  // Elevation: dowels with their feet, ties, bottom bars with hooks, cut bars.
  const int ytope = px(yb - (z.H + 1.65) * s);
  const int yf = px(yb - (d8 + 0.13) * s);
  trazo(xd, ytope, xd, yf, ancho1, kContorno);
  trazo(xd, yf, px(xc - (z.AX / 2 + 0.2) * s), yf, ancho1, kContorno);
  trazo(xd2, ytope, xd2, yf, ancho1, kContorno);
  trazo(xd2, yf, px(xc + (z.AX / 2 + 0.2) * s), yf, ancho1, kContorno);
  double v = 0.08;
  const double separacion = (z.H - d8 + 1.2) / 10.0;
  for (int k = 0; k <= 10; ++k) {
    const int y = px(yb - (d8 + 0.1 + v) * s);
    trazo(xd, y, xd2, y, ancho1, kContorno);
    v += separacion;
  }
  const int ye = px(yb - (d8 + 0.01) * s);
  trazo(xl, ye, xr, ye, ancho2, kContorno);
  trazo(xl, ye, xl, px(ye - acero.Gancho * s), ancho2, kContorno);
  trazo(xr, ye, xr, px(ye - acero.Gancho * s), ancho2, kContorno);
  if (!soloObstaculos) {
    double u = 0.02;
    const double paso = (z.BX - 2 * d8 - 0.06) / 10.0;
    for (int k = 0; k <= 10; ++k) {
      const double e = k == 0 ? 3 * fs : (k == 10 ? -2 * fs : 0.0);
      CirculoBarra(sup, px(xc - (z.BX / 2 - d8 - u) * s + e), px(yb - d8 * s - 4 * fs), 2 * fs);
      u += paso;
    }
  }

  // Plan bars and their details.
  const int yx = px(yb + (0.78 * z.BY + 0.6) * s);
  trazo(xl, yx, xr, yx, ancho2, kAcero);
  trazo(xl, yx, xl, px(yx - acero.Gancho * s), ancho2, kAcero);
  trazo(xr, yx, xr, px(yx - acero.Gancho * s), ancho2, kAcero);
  const double asX = z.AsXD > z.AsMin ? z.ASXC : z.AsMin * z.BY;
  const double asY = z.AsYD > z.AsMin ? z.ASYC : z.AsMin * z.BX;
  auto texto = [&](const QString& t, double angulo, auto colocar) {
    if (soloObstaculos) return;
    sup.FijarFontSize(8);
    const Medida md = MedirTexto(sup, t, 8, m.ft);
    const QPoint pos = colocar(md);
    ColocarEtiqueta(sup, t, pos.x(), pos.y(), angulo);
  };
  texto(QStringLiteral("ASX = ") + Formato(asX, QStringLiteral("0.00")) + QStringLiteral(" cm2"), 0,
        [&](const Medida& md) { return QPoint(px(xc - md.w / 2.0), px(yb + (0.8 * z.BY + 0.6) * s)); });

  const int yq = px(yb + (z.BY + 0.8 + 0.7) * s);
  trazo(xl, yq, xr, yq, ancho2, kAcero);
  trazo(xl, yq, xl, px(yq - acero.Gancho * s), ancho2, kAcero);
  trazo(xr, yq, xr, px(yq - acero.Gancho * s), ancho2, kAcero);
  const TextoBarras* barraX = Elegida(Armaduras.BarrasX, Armaduras.TextosBarrasX, acero.BarraX);
  const TextoBarras* barraY = Elegida(Armaduras.BarrasY, Armaduras.TextosBarrasY, acero.BarraY);
  const double centroX = (xl + xr) / 2.0;
  // Without an accepted bar size in a direction its two bar texts are left out.
  if (barraX) {
    texto(barraX->TextoPorMetro, 0,
          [&](const Medida& md) { return QPoint(px(centroX - md.w / 2.0), px(yq - md.h - 0.06 * s)); });
    texto(QStringLiteral("(") + barraX->TextoTotal + QStringLiteral(")"), 0,
          [&](const Medida& md) { return QPoint(px(centroX - md.w / 2.0), px(yq + 0.05 * s)); });
  }
  const QString gancho = Formato(acero.Gancho, QStringLiteral("0.00"));
  texto(gancho, 0, [&](const Medida& md) {
    return QPoint(px(xl - md.w - 0.1 * s), px(yq - md.h / 2.0 - acero.Gancho / 2 * s));
  });
  texto(gancho, 0, [&](const Medida& md) {
    return QPoint(px(xr + 0.1 * s), px(yq - md.h / 2.0 - acero.Gancho / 2 * s));
  });

  const int xy = px(xc + (z.BX / 2 - 0.25 * z.BX) * s);
  trazo(xy, yt, xy, ybt, ancho2, kAcero);
  trazo(xy, yt, px(xy - acero.Gancho * s), yt, ancho2, kAcero);
  trazo(xy, ybt, px(xy - acero.Gancho * s), ybt, ancho2, kAcero);
  texto(QStringLiteral("ASY = ") + Formato(asY, QStringLiteral("0.00")) + QStringLiteral(" cm2"), 90,
        [&](const Medida& md) {
          return QPoint(px(xc + (z.BX / 2 - 0.24 * z.BX) * s), px(md.w / 2.0 + px(yb + (z.BY / 2 + 0.8) * s)));
        });

  const int xq = px(xc + (z.BX / 2 + 1.1) * s);
  trazo(xq, yt, xq, ybt, ancho2, kAcero);
  trazo(xq, yt, px(xq - acero.Gancho * s), yt, ancho2, kAcero);
  trazo(xq, ybt, px(xq - acero.Gancho * s), ybt, ancho2, kAcero);
  const double centroY = (yt + ybt) / 2.0;
  if (barraY) {
    texto(barraY->TextoPorMetro, 90,
          [&](const Medida& md) { return QPoint(px(xq - md.h - 0.05 * s), px(md.w / 2.0 + centroY)); });
    texto(QStringLiteral("(") + barraY->TextoTotal + QStringLiteral(")"), 90,
          [&](const Medida& md) { return QPoint(px(xq + 0.05 * s), px(md.w / 2.0 + centroY)); });
  }
  texto(gancho, 0, [&](const Medida& md) {
    return QPoint(px(xq - md.w / 2.0 - acero.Gancho / 2 * s), px(yt - md.h - 0.05 * s));
  });
  texto(gancho, 0, [&](const Medida& md) {
    return QPoint(px(xq - md.w / 2.0 - acero.Gancho / 2 * s), px(ybt + 0.05 * s));
  });
}

// ---- edge footings ----

constexpr uint32_t kTensor = RGB(255, 244, 214);

struct MarcoLindero {
  double s = 0;   // pixels per metre
  double k = 1;   // zoom ratio of offsets, arrows and fonts
  int xc = 0;     // centre line of the footing
  int yb = 0;     // underside of the footing in the elevation
  int x0 = 0, x1 = 0;  // left face (the property line) and right face
  int yP = 0, yC = 0;  // upper edge and middle of the plan
  double T = 0;   // footing thickness, m
};

// Scale, origin and zoom ratio; false when nothing is drawn past the cleared surface.
bool PrepararMarcoLindero(Superficie& sup, MarcoLindero& m, const DatosGeneralesDisenoT& generales, bool refuerzo) {
  const double fraccionAlto = refuerzo ? 0.65 : 0.7;
  const DatosZapataT& z = DatosZapata;
  sup.Cls();
  if (ModoExportacion == 0) DibujarCuadricula(sup, EspaciadoCuadriculaZapatas);
  if (z.P == 0.0 || z.PU == 0.0 || generales.Qadm == 0.0 || z.BX == 0.0) return false;
  sup.FijarFontName(QStringLiteral("Tahoma"));
  sup.FijarForeColor(ColorRGB(kTextoBoton));
  const double W = sup.ScaleWidth();
  const double Hs = sup.ScaleHeight();
  const double T = z.D + generales.D8;
  const double alto = T + z.H1 + z.BY;
  // No scale can be formed on an empty surface or for a footing without height or sides.
  if (W <= 0 || Hs <= 0 || !(alto > 0.0) || !(z.BX > 0.0) || !(z.BY > 0.0) || !std::isfinite(alto) ||
      !std::isfinite(z.BX))
    return false;
  const double sW = 0.8 * W / (z.BX + 1.0);
  const double sH = fraccionAlto * Hs / alto;
  double s = sW > sH ? sH : sW;
  // What the drawing shows above the pedestal (load arrow, its text, the title) and below the
  // plan (the X bar detail), in metres and in pixels: a picture that would run past the top or
  // the bottom is made smaller and centred, so the title is never cut.
  const double altoMetros = z.H1 + 0.6 + z.BY + (refuerzo ? T : 0.0);
  const double arriba = 80, abajo = refuerzo ? 30 : 20;
  if (altoMetros * s + arriba + abajo > Hs) s = std::max((Hs - arriba - abajo) / altoMetros, 0.5 * s);
  if (!EscalarDibujo(s, s)) return false;
  m.s = s;
  m.k = EscalaDibujo.FactorTexto;
  m.T = T;
  m.xc = px(W / 2.0 + DesplazamientoX);
  double yb = Hs / 2.0 - 0.6 * s;
  const double tope = yb - z.H1 * s - arriba * m.k;
  const double pie = yb + (altoMetros - z.H1) * s + abajo * m.k;
  if (tope < 0.0 || pie > Hs) yb += (Hs - (pie - tope)) / 2.0 - tope;
  m.yb = px(yb + DesplazamientoY);
  m.x0 = px(m.xc - s * z.BX / 2.0);
  m.x1 = px(m.xc + s * z.BX / 2.0);
  m.yP = px(m.yb + 0.6 * s);
  m.yC = px(m.yP + s * z.BY / 2.0);
  return true;
}

// A label of `puntos` x k points at the point `donde` gives for its measured size.
template <class Donde>
void Etiqueta(Superficie& sup, const MarcoLindero& m, const QString& t, double puntos, double angulo, Donde donde) {
  const Medida md = MedirTexto(sup, t, puntos, m.k);
  const QPoint p = donde(md);
  ColocarEtiqueta(sup, t, p.x(), p.y(), angulo);
}

void BandaTensor(Superficie& sup, int x1, int y1, int x2, int y2) {
  const QPoint esquinas[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  sup.FijarFillStyle(Superficie::RellenoTransparente);
  const QPen anterior = sup.SeleccionarLapiz(LapizGDI(1, 2, kContorno));
  sup.Poligono(esquinas, 4);
  sup.SeleccionarLapiz(anterior);
  // The dashed guides run across the plan: no label is written over them.
  RegistrarContorno(sup, esquinas, 4);
}

// The bar record chosen in one direction of the edge footing's lists; null without one.
const TextoBarras* ElegidaLindero(const EleccionAceroZapata& acero, bool x) {
  return x ? Elegida(Armaduras.BarrasX, Armaduras.TextosBarrasX, acero.BarraX)
           : Elegida(Armaduras.BarrasY, Armaduras.TextosBarrasY, acero.BarraY);
}

// The steel of the reinforcement view; with `soloObstaculos` only its lines are registered, so
// that the labels drawn before the steel keep off it too.
void AceroLindero(Superficie& sup, const MarcoLindero& m, const DatosGeneralesDisenoT& generales,
                  const EleccionAceroZapata& acero, bool soloObstaculos) {
  const DatosZapataT& z = DatosZapata;
  const double s = m.s, k = m.k, d8 = generales.D8, lg = acero.Gancho;
  const int grueso = std::max(1, px(2 * k));
  auto trazo = [&](int xa, int ya, int xb, int yb2, int ancho) {
    if (soloObstaculos) sup.RegistrarObstaculo(QLineF(xa, ya, xb, yb2), ancho);
    else LineaAPI(sup, xa, ya, xb, yb2, ancho, 0, kAcero);
  };
  auto texto = [&](const QString& t, double angulo, auto donde) {
    if (!soloObstaculos) Etiqueta(sup, m, t, 8, angulo, donde);
  };
  // Footing bars in the elevation with their legs.
  const int xa = px(m.x0 + d8 * s), xb = px(m.x1 - d8 * s);
  const int yBarra = px(m.yb - d8 * s), yPata = px(m.yb - (d8 + lg) * s);
  trazo(xa, yBarra, xb, yBarra, grueso);
  trazo(xa, yBarra, xa, yPata, grueso);
  trazo(xb, yBarra, xb, yPata, grueso);
  if (!soloObstaculos) {
    for (int i = 0; i <= 8; ++i) {
      const double e = i == 0 ? 3 * k : (i == 8 ? -2 * k : 0.0);
      CirculoBarra(sup, px(m.x0 + (d8 + i * (z.BX - 2 * d8) / 8.0) * s + e), px(m.yb - d8 * s - 3 * k), 2 * k);
    }
  }
  // Plan bars and the steel per metre.
  if (z.OpcionLindero == 0 || z.OpcionLindero == 1) {
    const bool borde = z.OpcionLindero == 0;
    const int yX = px(m.yP + (borde ? 0.75 : 0.25) * z.BY * s);
    trazo(xa, yX, xb, yX, grueso);
    texto(Formato(z.ASX, QStringLiteral("0.00")) + QStringLiteral(" cm2/metro"), 0, [&](const Medida& md) {
      return QPoint(px(m.xc - md.w / 2.0), borde ? px(yX + 2 * k) : yX);
    });
    const int xY = px(m.xc + s * z.BX / 4.0);
    trazo(xY, px(m.yP + d8 * s), xY, px(m.yP + (z.BY - d8) * s), grueso);
    texto(Formato(z.Asy, QStringLiteral("0.00")) + QStringLiteral(" cm2/metro"), 90,
          [&](const Medida& md) { return QPoint(xY, px(m.yC + md.w / 2.0)); });
  }
  // Tie-beam bars.
  const int xt0 = px(m.x0 + d8 * s), xt1 = px(m.x0 + (z.AX + 1.2) * s);
  const int ySup = px(m.yb - (z.H1 - d8) * s), yInf = px(m.yb - (z.H1 - 0.4 + d8) * s);
  // One-pixel bars; at the pedestal's outer face the upper one turns down and the lower one up.
  trazo(xt0, ySup, xt1, ySup, 1);
  trazo(xt0, yInf, xt1, yInf, 1);
  trazo(xt0, ySup, xt0, px(ySup + 0.15 * s), 1);
  trazo(xt0, yInf, xt0, px(yInf - 0.15 * s), 1);
  const int yT = px(m.yb - (z.H1 - 0.2) * s);
  texto(Formato(z.ASTX, QStringLiteral("0.00")) + QStringLiteral(" cm2"), 0, [&](const Medida& md) {
    return QPoint(px(m.x0 + (z.AX + 0.5) * s - md.w / 2.0), px(yT - md.h / 2.0));
  });
  // Bar details: X under the plan, Y right of it, each with the arrangement chosen.
  const QString gancho = Formato(lg, QStringLiteral("0.00"));
  const int yR = px(m.yb + (0.6 + z.BY + m.T) * s);
  const int xl = px(m.x0 + (d8 + 0.01) * s), xr = px(m.x1 - (d8 + 0.01) * s);
  trazo(xl, yR, xr, yR, grueso);
  trazo(xl, yR, xl, px(yR - lg * s), grueso);
  trazo(xr, yR, xr, px(yR - lg * s), grueso);
  const double xm = (xl + xr) / 2.0;
  if (const TextoBarras* b = ElegidaLindero(acero, true)) {
    texto(b->TextoPorMetro, 0, [&](const Medida& md) { return QPoint(px(xm - md.w / 2.0), px(yR - md.h - 0.06 * s)); });
    texto(QStringLiteral("(") + b->TextoTotal + QStringLiteral(")"), 0,
          [&](const Medida& md) { return QPoint(px(xm - md.w / 2.0), px(yR + 0.05 * s)); });
  }
  texto(gancho, 0, [&](const Medida& md) { return QPoint(px(xl - md.w - 0.1 * s), px(yR - md.h / 2.0 - s * lg / 2)); });
  texto(gancho, 0, [&](const Medida& md) { return QPoint(px(xr + 0.1 * s), px(yR - md.h / 2.0 - s * lg / 2)); });
  const int xR = px(m.x1 + 0.9 * s);
  const int yt = px(m.yP + (d8 + 0.01) * s), yw = px(m.yP + (z.BY - d8 - 0.01) * s);
  trazo(xR, yt, xR, yw, grueso);
  trazo(xR, yt, px(xR - lg * s), yt, grueso);
  trazo(xR, yw, px(xR - lg * s), yw, grueso);
  const double ym = (yt + yw) / 2.0;
  if (const TextoBarras* b = ElegidaLindero(acero, false)) {
    texto(b->TextoPorMetro, 90,
          [&](const Medida& md) { return QPoint(px(xR - md.h - 0.05 * s), px(ym + md.w / 2.0)); });
    texto(QStringLiteral("(") + b->TextoTotal + QStringLiteral(")"), 90,
          [&](const Medida& md) { return QPoint(px(xR + 0.05 * s), px(ym + md.w / 2.0)); });
  }
  texto(gancho, 0, [&](const Medida& md) { return QPoint(px(xR - md.w / 2.0 - s * lg / 2), px(yt - md.h - 0.05 * s)); });
  texto(gancho, 0, [&](const Medida& md) { return QPoint(px(xR - md.w / 2.0 - s * lg / 2), px(yw + 0.05 * s)); });
}

void DibujarLindero(Superficie& sup, const DatosGeneralesDisenoT& generales,
                    const EleccionAceroZapata& acero, bool refuerzo) {
  MarcoLindero m;
  if (!PrepararMarcoLindero(sup, m, generales, refuerzo)) return;
  const DatosZapataT& z = DatosZapata;
  const double s = m.s, k = m.k, T = m.T;
  const double x0 = m.x0, x1 = m.x1, yb = m.yb;
  const QString f2 = QStringLiteral("0.00");
  if (refuerzo) AceroLindero(sup, m, generales, acero, true);

  // Elevation: footing, pedestal on the property line, tie beam 0.4 m deep reaching 1 m past it.
  DibujarCuerpo(sup, {x0, yb - T * s, x1, yb, double(m.xc), yb - s * T / 2, z.BX, T, true, true, true, true}, s, refuerzo);
  DibujarCuerpo(sup,
                {x0, yb - z.H1 * s, x0 + z.AX * s, yb - T * s, x0 + s * z.AX / 2, yb - s * (T + (z.H1 - T) / 2), z.AX,
                 z.H1 - T, true, true, true, false},
                s, false);
  // The geometry shows a stub leaving the pedestal; the reinforcement the whole beam over the
  // pedestal's top, masked over it, as its bars run.
  DibujarCuerpo(sup,
                {refuerzo ? x0 : x0 + z.AX * s, yb - z.H1 * s, x0 + (z.AX + 1.0) * s, yb - (z.H1 - 0.4) * s,
                 x0 + (z.AX + 0.5) * s, yb - (z.H1 - 0.2) * s, 1.0, 0.4, false, true, true, true},
                s, refuerzo);

  // Dimensions of the elevation.
  const int yd = px(yb + 0.3 * s);
  Cota(sup, false, yd, m.x0, m.x1, px(yb + 0.1 * s), px(yb + 0.5 * s));
  Etiqueta(sup, m, QStringLiteral("BX = ") + Formato(z.BX, f2) + QStringLiteral(" m"), 8, 0,
           [&](const Medida& md) { return QPoint(px(m.xc - md.w / 2.0), px(yd + 0.6 * k)); });
  const int xdT = px(x1 + 0.3 * s);
  const int yTope = px(yb - T * s);
  Cota(sup, true, xdT, m.yb, yTope, px(x1 + 0.1 * s), px(x1 + 0.5 * s));
  Etiqueta(sup, m, Formato(T, f2) + QStringLiteral(" m"), 8, 0,
           [&](const Medida& md) { return QPoint(px(x1 + 0.38 * s), px(px(yb - s * T / 2) - md.h / 2.0)); });
  const int xdH = px(x0 - 0.3 * s);
  const int yH1 = px(yb - z.H1 * s);
  Cota(sup, true, xdH, m.yb, yH1, px(x0 - 0.1 * s), px(x0 - 0.5 * s));
  Etiqueta(sup, m, Formato(z.H1, f2) + QStringLiteral(" m"), 8, 0, [&](const Medida& md) {
    return QPoint(px(xdH - md.w - 3 * k), px(px(yb - s * z.H1 / 2) - md.h / 2.0));
  });

  // Pedestal, tie and load.
  Etiqueta(sup, m,
           QStringLiteral("PEDESTAL ") + Formato(z.AX, f2) + QStringLiteral(" x ") + Formato(z.AY, f2), 8, 0,
           [&](const Medida& md) {
             return QPoint(px(x0 + z.AX * s + 10 * k), px(px(yb - s * (T + (z.H1 - T - 0.3) / 2)) - md.h / 2.0));
           });
  const int yT = px(yb - (z.H1 - 0.2) * s);
  const int xe = px(x0 + (z.AX + 1.0) * s);
  DibujarFlechas(sup, px(px(xe + 45 * k) + 3 * k), yT, false, true, false, false, kTensor, px(10 * k), px(4 * k),
                 px(40 * k));
  sup.RegistrarObstaculo(QLineF(px(xe + 45 * k) + 3 * k - 40 * k, yT, px(xe + 45 * k) + 3 * k, yT), 8 * k);
  sup.FijarFillStyle(Superficie::RellenoTransparente);
  const int xTensor = px(px(x0 + (z.AX + 1.1) * s + 45 * k) + 4 * k);
  if (z.OpcionLindero == 1) {
    Etiqueta(sup, m, QStringLiteral("TENSOR en X "), 8, 0, [&](const Medida& md) { return QPoint(xTensor, yT - md.h); });
    Etiqueta(sup, m, QStringLiteral("TENSOR en Y "), 8, 0, [&](const Medida&) { return QPoint(xTensor, px(yT + 0.2 * k)); });
  } else {
    Etiqueta(sup, m, QStringLiteral("TENSOR"), 8, 0,
             [&](const Medida& md) { return QPoint(xTensor, px(yT - md.h / 2.0)); });
  }
  const int xCarga = px(x0 + s * z.AX / 2);
  const int yCarga = px(yH1 - 3 * k);
  DibujarFlechas(sup, xCarga, yCarga, false, false, false, true, kFlecha, px(10 * k), px(3 * k), px(40 * k));
  sup.RegistrarObstaculo(QLineF(xCarga, yCarga, xCarga, yCarga - 40 * k), 20 * k);
  sup.FijarFillStyle(Superficie::RellenoTransparente);
  const QString carga = refuerzo ? QStringLiteral("PU = ") + Formato(z.PU, QStringLiteral("0.000")) + QStringLiteral(" tf")
                                 : QStringLiteral("P = ") + Formato(z.P, QStringLiteral("0.000")) + QStringLiteral(" tf");
  Etiqueta(sup, m, carga, 8, 0, [&](const Medida& md) {
    return QPoint(px(xCarga + 15 * k), px(yb - (z.H1 + 0.3) * s - md.h));
  });
  Etiqueta(sup, m,
           QStringLiteral("VIGA RIOSTRA (") + Formato(z.VRB, f2) + QStringLiteral(" x ") + Formato(z.VRH, f2) +
               QStringLiteral(")"),
           8, 0, [&](const Medida& md) { return QPoint(px(x0 + z.AX * s + 2 * k), px(yH1 - md.h - 5 * k)); });

  // Plan.
  const double yP = m.yP, yC = m.yC;
  DibujarCuerpo(sup, {x0, yP, x1, yP + z.BY * s, double(m.xc), double(yC), z.BX, z.BY, true, true, true, true}, s,
                refuerzo);
  if (z.OpcionLindero == 0 || z.OpcionLindero == 1) {
    const bool borde = z.OpcionLindero == 0;
    const double pa = borde ? yC - s * z.AY / 2 : yP + (z.BY - z.AY) * s;
    const double pb = borde ? yC + s * z.AY / 2 : yP + z.BY * s;
    BandaTensor(sup, m.x0, px(pa), m.x1, px(pb));
    if (!borde) BandaTensor(sup, m.x0, m.yP, px(x0 + z.AX * s), px(yP + z.BY * s));
    DibujarCuerpo(sup, {x0, pa, x0 + z.AX * s, pb, x0 + s * z.AX / 2, (pa + pb) / 2, z.AX, z.AY, true, true, true, true},
                  s, false);
    DibujarTrama(sup, x0, pa, x0 + z.AX * s, pb);
    if (!refuerzo) {
      // Both pedestal sides carry their unit, on a corner footing too.
      const QString unidad = QStringLiteral(" m");
      Etiqueta(sup, m, Formato(z.AX, f2) + unidad, 8, 0, [&](const Medida& md) {
        return QPoint(px(x0 + s * z.AX / 2 - md.w / 2.0), borde ? px(pb) : px(px(pa) - md.h));
      });
      Etiqueta(sup, m, Formato(z.AY, f2) + unidad, 8, 90, [&](const Medida& md) {
        return QPoint(px(x0 + z.AX * s), px(px((pa + pb) / 2) + md.w / 2.0));
      });
    }
  }
  const int yPf = px(yP + z.BY * s);
  Cota(sup, true, xdT, m.yP, yPf, px(x1 + 0.1 * s), px(x1 + 0.5 * s));
  Etiqueta(sup, m, QStringLiteral("BY = ") + Formato(z.BY, f2) + QStringLiteral(" m"), 8, 90,
           [&](const Medida& md) { return QPoint(xdT, px(yC + md.w / 2.0)); });

  // Title and subtitle above the elevation's upper left.
  sup.FijarFontBold(true);
  sup.FijarFontUnderline(true);
  int xTitulo = 0;
  Etiqueta(sup, m, z.Titulo, 10, 0, [&](const Medida& md) {
    // Ending 0.6 m left of the footing, but never cut by the surface's left edge.
    xTitulo = std::max(px(px(x0 - 0.6 * s) - md.w), px(4 * k));
    return QPoint(xTitulo, px(yH1 - 25 * k - md.h));
  });
  sup.FijarFontBold(false);
  sup.FijarFontUnderline(false);
  Etiqueta(sup, m, refuerzo ? QStringLiteral("REFUERZO METÁLICO") : QStringLiteral("GEOMETRÍA DE LA ZAPATA"), 8, 0,
           [&](const Medida&) { return QPoint(xTitulo, px(yH1 - 20 * k)); });
  if (refuerzo) AceroLindero(sup, m, generales, acero, false);
  sup.FijarFontSize(8);
  sup.Imagen();
}

}  // namespace

void DibujarGeometriaZapata(Superficie& superficie, const DatosGeneralesDisenoT& generales,
                            const EleccionAceroZapata& acero) {
  Marco m;
  if (!PrepararMarco(superficie, m, generales)) return;
  DibujarComun(superficie, m, false);
  superficie.FijarFontBold(false);
  superficie.FijarFontUnderline(false);
  superficie.FijarFontSize(8);
  superficie.Imagen();
}

void DibujarRefuerzoZapata(Superficie& superficie, const DatosGeneralesDisenoT& generales,
                           const EleccionAceroZapata& acero) {
  Marco m;
  if (!PrepararMarco(superficie, m, generales)) return;
  DibujarAcero(superficie, m, generales, acero, true);
  DibujarComun(superficie, m, true);
  DibujarAcero(superficie, m, generales, acero, false);
  superficie.Imagen();
}

void DibujarGeometriaLindero(Superficie& superficie, const DatosGeneralesDisenoT& generales,
                             const EleccionAceroZapata& acero) {
  DibujarLindero(superficie, generales, acero, false);
}

void DibujarRefuerzoLindero(Superficie& superficie, const DatosGeneralesDisenoT& generales,
                            const EleccionAceroZapata& acero) {
  DibujarLindero(superficie, generales, acero, true);
}

}  // namespace cimbra
