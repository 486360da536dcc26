#include "footings/engine/GraficoDirectas.h"

#include <QPainter>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "footings/engine/GeneralDirectas.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"

namespace cimbra {

namespace {

constexpr uint32_t kContorno = RGB(26, 33, 34);
constexpr uint32_t kConcreto = RGB(176, 193, 198);
constexpr uint32_t kConcretoRefuerzo = RGB(204, 215, 217);
constexpr uint32_t kCota = RGB(255, 0, 0);
constexpr uint32_t kFlecha = RGB(240, 158, 159);
constexpr uint32_t kAcero = RGB(0, 0, 0);
constexpr uint32_t kTextoBoton = 0x80000012u;  // the system's button-text colour

int px(double v) { return RedondearPixel(v); }

// The reference values of the frame (steps F5 to F7).
struct Marco {
  double s = 0;  // pixels per metre
  int xc = 0, yc = 0, yb = 0, yp = 0;
  double fs = 1;  // FactorSimbolo
  double ft = 1;  // FactorTexto
};

// F1 to F7; false when the drawing stops at the guard (the surface stays cleared).
bool PrepararMarco(Superficie& sup, Marco& m) {
  const DatosZapataT& z = DatosZapata;
  sup.Cls();
  if (ModoExportacion == 0) DibujarCuadricula(sup, EspaciadoCuadriculaZapatas);
  if (z.P == 0.0 || z.PU == 0.0 || DatosGeneralesDiseno.Qadm == 0.0) return false;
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
  if (FactorZoom == 0.0) FactorZoom = 1.0;
  s *= FactorZoom;
  if (!(s > 0.0) || !std::isfinite(s)) return false;
  if (FactorZoom == 1.0) EscalaDibujo.EscalaBase = 1.0 / s;
  EscalaDibujo.FactorSimbolo = EscalaDibujo.EscalaBase * s;
  EscalaDibujo.FactorTexto = EscalaDibujo.EscalaBase * s;
  m.s = s;
  m.fs = EscalaDibujo.FactorSimbolo;
  m.ft = EscalaDibujo.FactorTexto;
  m.xc = px(W / 2.0 + DesplazamientoX);
  m.yc = px(Hp / 2.0 + DesplazamientoY);
  m.yb = px(m.yc - z.H * s - 0.3 * s);
  m.yp = px(m.yb - (z.H + 1.5) * s);
  return true;
}

// A four-corner body; the geometry view fills it with concrete and bevels the chosen edges,
// the reinforcement view paints it pale in mask-pen mode so the grid shows through.
struct Cuerpo {
  double x1, y1, x2, y2;   // pixels, before rounding
  double cx, cy, w, h;     // bevel centre (pixels) and size (m)
  bool izq, der, arr, aba;
};

void DibujarCuerpo(Superficie& sup, const Cuerpo& c, double s, bool refuerzo) {
  const QPoint esquinas[4] = {{px(c.x1), px(c.y1)}, {px(c.x2), px(c.y1)}, {px(c.x2), px(c.y2)}, {px(c.x1), px(c.y2)}};
  if (refuerzo) {
    sup.FijarDrawMode(Superficie::ModoMascara);
    sup.FijarFillColor(kConcretoRefuerzo);
  } else {
    sup.FijarFillColor(kConcreto);
  }
  sup.FijarFillStyle(Superficie::RellenoSolido);
  const QPen anterior = sup.SeleccionarLapiz(LapizGDI(1, 0, kContorno));
  sup.Poligono(esquinas, 4);
  sup.SeleccionarLapiz(anterior);
  sup.FijarFillStyle(Superficie::RellenoTransparente);
  for (int i = 0; i < 4; ++i) sup.RegistrarObstaculo(QLineF(esquinas[i], esquinas[(i + 1) % 4]), 1);
  if (refuerzo) {
    sup.FijarDrawMode(Superficie::ModoCopiar);
    return;
  }
  DibujarBordes(sup, c.cx, c.cy, c.w, c.h, s, c.izq, c.der, c.arr, c.aba);
}

// The plan pedestal once more with a diagonal hatch rising to the right.
void DibujarTrama(Superficie& sup, double x1, double y1, double x2, double y2) {
  const QPoint esquinas[4] = {{px(x1), px(y1)}, {px(x2), px(y1)}, {px(x2), px(y2)}, {px(x1), px(y2)}};
  sup.FijarFillColor(kContorno);
  sup.FijarFillStyle(4);
  const QPen anterior = sup.SeleccionarLapiz(LapizGDI(1, 0, sup.ForeColor()));
  sup.Poligono(esquinas, 4);
  sup.SeleccionarLapiz(anterior);
  sup.FijarFillStyle(Superficie::RellenoTransparente);
}

// Dimension and extension lines: labels keep off them as off the bars.
void Linea(Superficie& sup, int x1, int y1, int x2, int y2) {
  LineaAPI(sup, x1, y1, x2, y2, 1, 0, kCota);
  sup.RegistrarObstaculo(QLineF(x1, y1, x2, y2), 1);
}

// A text in the surface's current font at `puntos` x FactorTexto.
struct Medida {
  int w, h;
};
Medida Preparar(Superficie& sup, const QString& texto, double puntos, const Marco& m) {
  sup.FijarFontSize(puntos * m.ft);
  return {sup.TextWidth(texto), sup.TextHeight(texto)};
}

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
    Linea(sup, xl, yd, xr, yd);
    Linea(sup, xl, px(yb + 0.3 * s), xl, px(yb + 0.7 * s));
    DibujarPuntas(sup, xl + 1, yd, true, false, false, false, kCota);
    Linea(sup, xr, px(yb + 0.3 * s), xr, px(yb + 0.7 * s));
    DibujarPuntas(sup, xr - 1, yd, false, true, false, false, kCota);
    const QString t = QStringLiteral("BX = ") + Formato(z.BX, QStringLiteral("0.00")) + QStringLiteral(" m");
    const Medida md = Preparar(sup, t, 8, m);
    ColocarEtiqueta(sup, t, px(xc - md.w / 2.0), px(yb + 0.23 * s), 0);
  }
  // H right of the elevation.
  const int xh = px(xc + (z.BX / 2 + 0.3) * s);
  {
    const int yh = px(yb - z.H * s);
    const int e1 = px(xc + (z.BX / 2 + 0.1) * s);
    const int e2 = px(xc + (z.BX / 2 + 0.5) * s);
    Linea(sup, xh, m.yb, xh, yh);
    Linea(sup, e1, m.yb, e2, m.yb);
    DibujarPuntas(sup, xh, m.yb - 1, false, false, false, true, kCota);
    Linea(sup, e1, yh, e2, yh);
    DibujarPuntas(sup, xh, yh + 1, false, false, true, false, kCota);
    sup.FijarFontName(QStringLiteral("Arial"));
    sup.FijarFontBold(false);
    const QString t = QStringLiteral("H = ") + Formato(z.H, QStringLiteral("0.00")) + QStringLiteral(" m");
    const Medida md = Preparar(sup, t, 8, m);
    ColocarEtiqueta(sup, t, px(xc + (z.BX / 2 + 0.38) * s), px(px(yb - z.H / 2 * s) - md.h / 2.0), 0);
  }
  {
    const QString t = QStringLiteral("PEDESTAL (") + Formato(z.AX, QStringLiteral("0.00")) + QStringLiteral(" x ") +
                      Formato(z.AY, QStringLiteral("0.00")) + QStringLiteral(")");
    const Medida md = Preparar(sup, t, 8, m);
    ColocarEtiqueta(sup, t, px(xc + (z.AX / 2 + 0.15) * s), px(px(yb - (z.H + 0.6) * s) - md.h / 2.0), 0);
  }
  {
    const QString t = QStringLiteral("VIGA RIOSTRA (") + Formato(z.VRB, QStringLiteral("0.00")) +
                      QStringLiteral(" x ") + Formato(z.VRH, QStringLiteral("0.00")) + QStringLiteral(")");
    const Medida md = Preparar(sup, t, 8, m);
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
    Linea(sup, xd, m.yb, xd, m.yp);
    Linea(sup, px(xd - 0.3 * s), m.yb, px(xd + 0.3 * s), m.yb);
    Linea(sup, px(xd - 0.3 * s), m.yp, px(xd + 0.3 * s), m.yp);
    DibujarPuntas(sup, xd, m.yb, false, false, false, true, kCota);
    DibujarPuntas(sup, xd, m.yp, false, false, true, false, kCota);
    const QString t = Formato(z.Df, QStringLiteral("0.00")) + QStringLiteral(" m");
    const Medida md = Preparar(sup, t, 8, m);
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
      const Medida md = Preparar(sup, t, 9, m);
      ColocarEtiqueta(sup, t, px(xc + 20 * fs), px(yb - (z.H + 1.5) * s - alturas[i] * fs) - md.h, 0);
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
  // BY right of the plan.
  {
    const int y1 = px(yb + 0.8 * s);
    const int y2 = px(yb + (z.BY + 0.8) * s);
    const int e1 = px(xc + (z.BX / 2 + 0.1) * s);
    const int e2 = px(xc + (z.BX / 2 + 0.5) * s);
    Linea(sup, xh, y1, xh, y2);
    Linea(sup, e1, y1, e2, y1);
    DibujarPuntas(sup, xh, y1 + 1, false, false, true, false, kCota);
    Linea(sup, e1, y2, e2, y2);
    DibujarPuntas(sup, xh, y2 - 1, false, false, false, true, kCota);
    const QString t = QStringLiteral("BY = ") + Formato(z.BY, QStringLiteral("0.00")) + QStringLiteral(" m");
    const Medida md = Preparar(sup, t, 8, m);
    ColocarEtiqueta(sup, t, px(xc + (z.BX / 2 + 0.35) * s), px(md.w / 2.0 + px(yb + (z.BY / 2 + 0.8) * s)), 90);
  }
  {
    const QString t = Formato(z.AX, QStringLiteral("0.00")) + QStringLiteral(" m");
    const Medida md = Preparar(sup, t, refuerzo ? 8 : 10, m);
    ColocarEtiqueta(sup, t, px(xc - md.w / 2.0), px(yb + (z.AY / 2 + z.BY / 2 + 0.8) * s + 0.1 * s), 0);
  }
  {
    const QString t = Formato(z.AY, QStringLiteral("0.00")) + QStringLiteral(" m");
    const Medida md = Preparar(sup, t, 8, m);
    ColocarEtiqueta(sup, t, px(xc + z.AX / 2 * s + 0.05 * s), px(md.w / 2.0 + px(yb + (z.BY / 2 + 0.8) * s)), 90);
  }
  // Titles to the upper left of the pedestal.
  int izquierdaTitulo = 0;
  {
    sup.FijarFontBold(true);
    sup.FijarFontUnderline(true);
    const QString t = QStringLiteral("TIPO: ") + z.Nombre;
    const Medida md = Preparar(sup, t, 12, m);
    izquierdaTitulo = px(xc - (z.BX / 2 + 0.3) * s) - md.w;
    ColocarEtiqueta(sup, t, izquierdaTitulo, px(px(yb - (z.H + 1.5) * s - 64 * fs) - md.h / 2.0), 0);
  }
  {
    sup.FijarFontBold(false);
    sup.FijarFontUnderline(false);
    const QString t = refuerzo ? QStringLiteral("REFUERZO EN LA ZAPATA") : z.Titulo;
    const Medida md = Preparar(sup, t, 8, m);
    ColocarEtiqueta(sup, t, izquierdaTitulo, px(px(yb - (z.H + 1.5) * s - 41 * fs) - md.h / 2.0), 0);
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
void DibujarAcero(Superficie& sup, const Marco& m, bool soloObstaculos) {
  const DatosZapataT& z = DatosZapata;
  const double d8 = DatosGeneralesDiseno.D8;
  const double s = m.s;
  const double xc = m.xc, yb = m.yb, fs = m.fs;
  const int ancho1 = px(fs);
  const int ancho2 = px(2 * fs);
  auto trazo = [&](int x1, int y1, int x2, int y2, int ancho, uint32_t color) {
    if (soloObstaculos) sup.RegistrarObstaculo(QLineF(x1, y1, x2, y2), std::max(ancho, 1));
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
  trazo(xl, ye, xl, px(ye - Gancho * s), ancho2, kContorno);
  trazo(xr, ye, xr, px(ye - Gancho * s), ancho2, kContorno);
  if (!soloObstaculos) {
    QPainter& p = sup.Pintor();
    p.save();
    p.setTransform(sup.TransformacionBase());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(sup.LapizEnDispositivo(LapizGDI(1, 0, sup.ForeColor())));
    p.setBrush(Qt::NoBrush);
    double u = 0.02;
    const double paso = (z.BX - 2 * d8 - 0.06) / 10.0;
    const double r = 2 * fs;
    for (int k = 0; k <= 10; ++k) {
      const double e = k == 0 ? 3 * fs : (k == 10 ? -2 * fs : 0.0);
      const QPointF centro(px(xc - (z.BX / 2 - d8 - u) * s + e), px(yb - d8 * s - 4 * fs));
      p.drawEllipse(centro, r, r);
      u += paso;
    }
    p.restore();
  }

  // Plan bars and their details.
  const int yx = px(yb + (0.78 * z.BY + 0.6) * s);
  trazo(xl, yx, xr, yx, ancho2, kAcero);
  trazo(xl, yx, xl, px(yx - Gancho * s), ancho2, kAcero);
  trazo(xr, yx, xr, px(yx - Gancho * s), ancho2, kAcero);
  const double asX = z.AsXD > z.AsMin ? z.ASXC : z.AsMin * z.BY;
  const double asY = z.AsYD > z.AsMin ? z.ASYC : z.AsMin * z.BX;
  auto texto = [&](const QString& t, double angulo, auto colocar) {
    if (soloObstaculos) return;
    sup.FijarFontSize(8);
    const Medida md = Preparar(sup, t, 8, m);
    const QPoint pos = colocar(md);
    ColocarEtiqueta(sup, t, pos.x(), pos.y(), angulo);
  };
  texto(QStringLiteral("ASX = ") + Formato(asX, QStringLiteral("0.00")) + QStringLiteral(" cm2"), 0,
        [&](const Medida& md) { return QPoint(px(xc - md.w / 2.0), px(yb + (0.8 * z.BY + 0.6) * s)); });

  const int yq = px(yb + (z.BY + 0.8 + 0.7) * s);
  trazo(xl, yq, xr, yq, ancho2, kAcero);
  trazo(xl, yq, xl, px(yq - Gancho * s), ancho2, kAcero);
  trazo(xr, yq, xr, px(yq - Gancho * s), ancho2, kAcero);
  const TextoBarras* barraX = Elegida(Armaduras.BarrasX, Armaduras.TextosBarrasX, BarraElegidaX);
  const TextoBarras* barraY = Elegida(Armaduras.BarrasY, Armaduras.TextosBarrasY, BarraElegidaY);
  const double centroX = (xl + xr) / 2.0;
  // Without an accepted bar size in a direction its two bar texts are left out.
  if (barraX) {
    texto(barraX->TextoPorMetro, 0,
          [&](const Medida& md) { return QPoint(px(centroX - md.w / 2.0), px(yq - md.h - 0.06 * s)); });
    texto(QStringLiteral("(") + barraX->TextoTotal + QStringLiteral(")"), 0,
          [&](const Medida& md) { return QPoint(px(centroX - md.w / 2.0), px(yq + 0.05 * s)); });
  }
  const QString gancho = Formato(Gancho, QStringLiteral("0.00"));
  texto(gancho, 0, [&](const Medida& md) {
    return QPoint(px(xl - md.w - 0.1 * s), px(yq - md.h / 2.0 - Gancho / 2 * s));
  });
  texto(gancho, 0, [&](const Medida& md) { return QPoint(px(xr + 0.1 * s), px(yq - md.h / 2.0 - Gancho / 2 * s)); });

  const int xy = px(xc + (z.BX / 2 - 0.25 * z.BX) * s);
  trazo(xy, yt, xy, ybt, ancho2, kAcero);
  trazo(xy, yt, px(xy - Gancho * s), yt, ancho2, kAcero);
  trazo(xy, ybt, px(xy - Gancho * s), ybt, ancho2, kAcero);
  texto(QStringLiteral("ASY = ") + Formato(asY, QStringLiteral("0.00")) + QStringLiteral(" cm2"), 90,
        [&](const Medida& md) {
          return QPoint(px(xc + (z.BX / 2 - 0.24 * z.BX) * s), px(md.w / 2.0 + px(yb + (z.BY / 2 + 0.8) * s)));
        });

  const int xq = px(xc + (z.BX / 2 + 1.1) * s);
  trazo(xq, yt, xq, ybt, ancho2, kAcero);
  trazo(xq, yt, px(xq - Gancho * s), yt, ancho2, kAcero);
  trazo(xq, ybt, px(xq - Gancho * s), ybt, ancho2, kAcero);
  const double centroY = (yt + ybt) / 2.0;
  if (barraY) {
    texto(barraY->TextoPorMetro, 90,
          [&](const Medida& md) { return QPoint(px(xq - md.h - 0.05 * s), px(md.w / 2.0 + centroY)); });
    texto(QStringLiteral("(") + barraY->TextoTotal + QStringLiteral(")"), 90,
          [&](const Medida& md) { return QPoint(px(xq + 0.05 * s), px(md.w / 2.0 + centroY)); });
  }
  texto(gancho, 0, [&](const Medida& md) { return QPoint(px(xq - md.w / 2.0 - Gancho / 2 * s), px(yt - md.h - 0.05 * s)); });
  texto(gancho, 0, [&](const Medida& md) { return QPoint(px(xq - md.w / 2.0 - Gancho / 2 * s), px(ybt + 0.05 * s)); });
}

}  // namespace

void DibujarGeometriaZapata(Superficie& superficie) {
  Marco m;
  if (!PrepararMarco(superficie, m)) return;
  DibujarComun(superficie, m, false);
  superficie.FijarFontBold(false);
  superficie.FijarFontUnderline(false);
  superficie.FijarFontSize(8);
  superficie.Imagen();
}

void DibujarRefuerzoZapata(Superficie& superficie) {
  Marco m;
  if (!PrepararMarco(superficie, m)) return;
  DibujarAcero(superficie, m, true);
  DibujarComun(superficie, m, true);
  DibujarAcero(superficie, m, false);
  superficie.Imagen();
}

}  // namespace cimbra
