#include "pilecaps/engine/GraficoCabezales.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "pilecaps/engine/DisenoCabezales.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "pilecaps/engine/PiezasGraficoCabezales.h"

namespace cimbra {

namespace grafico_cabezales {

namespace {

// ---- reinforcement: section, bar detail, plan with its bar grids ----

// The callouts of each cap type's reinforcement: the bar sizes and spacings of the top bars, the
// stirrups and the hoops are the office's standard texts; the bottom steel is the design's area,
// with the unit each type writes (per band where the bars run in bands).
struct TextosRefuerzo {
  const char* superior;       // over the detail's top bar; nullptr: the type draws none
  const char* estribos;       // beside the first stirrup
  const char* cercos;         // over the upper quarter hoop
  const char* prefijoX;       // "AsX = " or "As = "; nullptr: no steel caption (1 pile)
  const char* unidadDetalle;  // after the area under the detail's bottom bar; nullptr: no caption there
  const char* unidadPlantaX;  // after the area in the plan's caption
  const char* unidadPlantaY;  // nullptr: the type has no steel along y
};

constexpr TextosRefuerzo kTextos[11] = {
    {nullptr, "Estribos: E 1/2\"@15 2R", "Cercos 1/2\"@20", nullptr, nullptr, nullptr, nullptr},
    {"5/8\"@25", "Estribos 1/2\"@25 2R", "Cercos 1/2\"@25", "AsX = ", " cm2", " cm2", nullptr},
    // The band unit is capitalised in the three-pile tie detail and the four-pile y caption.
    {nullptr, nullptr, "Cercos: 1/2\"@25", "As = ", " cm2/Franja", " cm2/franja", nullptr},
    {"5/8\"@25", "Estribos 1/2\"@25 2R", "Cercos 1/2\"@25", "AsX = ", " cm2/franja", " cm2/franja", " cm2/Franja"},
    {"5/8\"@25", "Estribos 1/2\"@25 2R", "Cercos 1/2\"@25", "AsX = ", " cm2/franja", " cm2/franja", " cm2/franja"},
    {"5/8\"@25", "Estribos 1/2\"@25 2R", "Cercos 1/2\"@25", "AsX = ", " cm2", " cm2", " cm2"},
    {"5/8\"@25", "Estribos 1/2\"@25 2R", "Cercos 1/2\"@25", "AsX = ", " cm2", " cm2", " cm2"},
    {"5/8\"@25", "Estribos 1/2\"@25 2R", "Cercos 1/2\"@25", "AsX = ", " cm2", " cm2", " cm2"},
    {"5/8\"@25", "Estribos 1/2\"@25 2R", "Cercos 1/2\"@25", "AsX = ", " cm2", " cm2", " cm2"},
    {"5/8\"@25", "Estribos 1/2\"@25 2R", "Cercos 1/2\"@25", "AsX = ", " cm2", " cm2", " cm2"},
    // The ten-pile cap gives its steel in the captions under the plan only.
    {"5/8\"@25", "Estribos 1/2\"@25 2R", "Cercos 1/2\"@25", "AsX = ", nullptr, " cm2", " cm2"},
};

QString TextoAcero(const char* prefijo, double area, const char* unidad) {
  return QString::fromUtf8(prefijo) + F2(area) + QString::fromUtf8(unidad);
}

// The bar detail under a section (origin V, the section's centre): the top bar's shape with its two
// legs at level d0, the bottom bar's with its two hooks H - 0.15 lower, the four stirrups dividing
// the bars' length 2 lx into fifths, the three dashed hoops at the half and the quarters, and their
// callouts: top bars 2t above, the steel 2 pixels under, the stirrups turned left of the bars, the
// hoops under the steel. Without top bars the tie is a U the detail's height, the steel t pixels
// under it and the hoops' callout inside the U.
void DetalleBarras(Lienzo& L, const Vista& V, double lx, double d0, const TextosRefuerzo& tx, double area) {
  const DatosCabezalT& c = DatosCabezal;
  const double t = L.t, alto = c.H - 0.15, d1 = d0 + alto;
  const int grueso = I(2 * t);
  if (tx.superior) {
    const int y = V.Y(d0), ya = V.Y(d0 + c.H / 2);
    const int xa = V.Xk(-lx, 3 * t), xb = V.Xk(lx, -3 * t);
    Barra(L, xa, y, xb, y, grueso, kAceroCab);
    Barra(L, xa, y, xa, ya, grueso, kAceroCab);
    Barra(L, xb, y, xb, ya, grueso, kAceroCab);
    const QString texto = QString::fromUtf8(tx.superior);
    const Medida m = MedirTexto(L.sup, texto, 8, L.t);
    // Over the bar 2 pixels at every zoom on the caps of six to nine piles, 2 that follow the zoom
    // on the others.
    const bool enPixeles = c.NP >= 5 && c.NP <= 9;
    Etiqueta(L, texto, I(V.x - m.w / 2.0), enPixeles ? y - m.h - 2 : I(y - m.h - 2 * t));
  }
  {
    // Without top bars (the 3-pile cap) the tie is a U whose legs rise the detail's whole height.
    const int y = V.Y(d1), ya = V.Y(tx.superior ? d1 - c.H / 2 : d0);
    Barra(L, V.X(-lx), y, V.X(lx), y, grueso, kAceroCab);
    Barra(L, V.X(-lx), y, V.X(-lx), ya, grueso, kAceroCab);
    Barra(L, V.X(lx), y, V.X(lx), ya, grueso, kAceroCab);
    if (tx.prefijoX && tx.unidadDetalle) {
      const QString texto = TextoAcero(tx.prefijoX, area, tx.unidadDetalle);
      const Medida m = MedirTexto(L.sup, texto, 8, L.t);
      // Under the bar 2 pixels at every zoom; under the 4- to 8-pile caps' 2 pixels that follow the
      // zoom, and under the 3-pile cap's U one such pixel.
      const int bajo = !tx.superior ? I(y + t) : (c.NP >= 3 && c.NP <= 8) ? I(y + 2 * t) : y + 2;
      Etiqueta(L, texto, I(V.x - m.w / 2.0), bajo);
    }
  }
  if (tx.estribos) {
    const double e = (2 * lx) / 5;
    double corrido = e;
    for (int k = 1; k <= 4; ++k) {
      const int x = V.X(-(lx - corrido));
      Barra(L, x, V.Y(d0), x, V.Y(d1), 1, kEstriboCab);
      if (k == 1) {
        // Beside the first stirrup the turned text would cross the hoops: it stands left of the
        // bars' left hooks instead, at the same height.
        const QString texto = QString::fromUtf8(tx.estribos);
        const Medida m = MedirTexto(L.sup, texto, 8, L.t);
        Etiqueta(L, texto, I(V.X(-lx) - m.h - 2 * t), I(V.Y(d0 + alto / 2) + m.w / 2.0), 90);
      }
      corrido += e;
    }
  }
  for (double f : {0.5, 0.25, 0.75}) {
    const int y = V.Y(d0 + alto * f);
    Barra(L, V.X(-lx), y, V.X(lx), y, 1, kAceroCab, 1);
  }
  // Between its bars the detail is a drawing of its own: a title or a value over its stirrups and
  // hoops reads as part of it. The U without top bars holds its hoops' callout.
  if (tx.superior) RegistrarRectanguloObstaculo(L.sup, QRectF(QPointF(V.X(-lx), V.Y(d0)), QPointF(V.X(lx), V.Y(d1))));
  const QString texto = QString::fromUtf8(tx.cercos);
  const Medida m = MedirTexto(L.sup, texto, 8, L.t);
  if (!tx.superior) {
    // Inside the U, standing t pixels over the upper quarter hoop.
    Etiqueta(L, texto, I(V.x - m.w / 2.0), I(V.Y(d0 + 0.25 * alto) - m.h - t));
    return;
  }
  // Centred over the upper quarter hoop the text would cross the stirrups, and beside the detail it
  // meets the plan's chains: it stands under the steel's callout, centred as it is.
  Etiqueta(L, texto, I(V.x - m.w / 2.0), V.Y(d1) + 2 + (tx.prefijoX && tx.unidadDetalle ? m.h + 2 : 0));
}

// The piles' dashed bars at `us`, 0.70 m up into the cap and down to the pile's cut.
void BarrasPilote(Lienzo& L, const Vista& E, double h, const std::vector<double>& us) {
  for (double u : us) Barra(L, E.X(u), E.Y(h - 0.7), E.X(u), E.Y(h + 0.3), 1, ColorContornoDibujo, 1);
}

// The column's bars from the stub's top down to 0.20 m over the underside, their feet 0.25 m
// outwards, and its seven ties from 0.25 m over the underside up into the stub.
void BarrasColumna(Lienzo& L, const Vista& E, double h) {
  const DatosCabezalT& c = DatosCabezal;
  for (int lado : {-1, 1}) {
    const double u = lado * (c.AX / 2 - 0.05);
    Barra(L, E.X(u), E.Y(-(h + 0.5)), E.X(u), E.Y(h - 0.2), 1, ColorContornoDibujo);
    Barra(L, E.X(u), E.Y(h - 0.2), E.X(u + lado * 0.25), E.Y(h - 0.2), 1, ColorContornoDibujo);
  }
  double corrido = 0.05;
  for (int k = 0; k <= 6; ++k) {
    const int y = E.Y(h - 0.2 - corrido);
    Barra(L, E.X(-(c.AX / 2 - 0.05)), y, E.X(c.AX / 2 - 0.05), y, 1, ColorContornoDibujo);
    corrido += (c.H + 0.1) / 6;
  }
}

// The section's steel across a cut `l` either side of its centre: the top bar 0.05 m under the top
// with its legs down to mid-depth, the bottom bar 0.15 m over the underside with its hooks, the
// dashed pile bars at `barrasPilote`, and the column's bars with their feet and seven ties.
void BarrasSeccion(Lienzo& L, const Vista& E, double l, double h, const std::vector<double>& barrasPilote) {
  const double t = L.t;
  const int grueso = I(2 * t);
  {
    const int y = E.Y(-(h - 0.05)), xa = E.Xk(-(l - 0.1), 3 * t), xb = E.Xk(l - 0.1, -4 * t);
    Barra(L, E.Xk(-(l - 0.1), 3 * t), y, E.Xk(l - 0.1, -3 * t), y, 1, kAceroCab);
    Barra(L, xa, y, xa, E.Y(0), 1, kAceroCab);
    Barra(L, xb, y, xb, E.Y(0), 1, kAceroCab);
  }
  {
    const int y = E.Y(h - 0.15);
    Barra(L, E.X(-(l - 0.1)), y, E.X(l - 0.1), y, grueso, kAceroCab);
    Barra(L, E.X(-(l - 0.1)), y, E.X(-(l - 0.1)), E.Y(-0.15), grueso, kAceroCab);
    Barra(L, E.X(l - 0.1), y, E.X(l - 0.1), E.Y(-0.15), grueso, kAceroCab);
  }
  BarrasPilote(L, E, h, barrasPilote);
  BarrasColumna(L, E, h);
}

// The section's depths: H left of the cut (its value `margenH` x t pixels off the line), D and the
// bottom bars' 0.15 right of it (D centred `nivelD` m under the section's centre row: 0, or -0.075 on
// its upper segment's middle); both lines `linea` m beyond the cut, their ticks from 0.05 m to `fin` m.
void CotasSeccion(Lienzo& L, const Vista& E, double l, double h, double margenH, double nivelD, double linea = 0.15,
                  double fin = 0.25) {
  const DatosCabezalT& c = DatosCabezal;
  const double t = L.t;
  {
    const int x = E.X(-(l + linea));
    CadenaV(L, E, -(l + linea), {-h, h}, -(l + 0.05), -(l + fin), Rotulo::Ninguno);
    const Medida m = MedirTexto(L.sup, F2(c.H), 8, L.t);
    // The caps of five, six in rows, seven, eight, nine and ten piles keep H 3 pixels off its line
    // at every zoom; the others' gap follows the zoom.
    const bool enPixeles = c.NP == 4 || c.NP >= 6;
    ValorDeCota(L, F2(c.H), enPixeles ? x - m.w - 3 : I(x - m.w - margenH * t), I(E.y - m.h / 2.0),
                QLineF(x, E.Y(-h), x, E.Y(h)));
  }
  const int x = E.X(l + linea);
  CadenaV(L, E, l + linea, {-h, h - 0.15, h}, l + 0.05, l + fin, Rotulo::Ninguno);
  Medida m = MedirTexto(L.sup, F2(c.D), 8, L.t);
  ValorDeCota(L, F2(c.D), I(x + 3 * t), I(E.Y(nivelD) - m.h / 2.0), QLineF(x, E.Y(-h), x, E.Y(h - 0.15)));
  m = MedirTexto(L.sup, F2(0.15), 8, L.t);
  ValorDeCota(L, F2(0.15), I(x + 3 * t), I(E.Y(h - 0.075) - m.h / 2.0), QLineF(x, E.Y(h - 0.15), x, E.Y(h)));
}

// A dimension segment with its arrowheads pointing out of it, along a row (or a column).
void TramoH(Lienzo& L, const Vista& V, double v, double u1, double u2) {
  const int y = V.Y(v);
  LineaCota(L.sup, V.X(u1), y, V.X(u2), y);
  PuntaIzquierda(L, V.X(u1), y);
  PuntaDerecha(L, V.X(u2), y);
}

// What sets the reinforcement of the caps in rows apart: the fit (the 2-pile width candidate
// carries the zoom already), the gap r or 3r left of the H label, and where the steel captions stand
// above the plan.
enum class BarrasPlanta {
  Banda,   // one band along the piles, at about 0.10 m over the cap's width
  Bandas,  // a band over each row and each column of piles, as wide as a pile
  Malla,   // a grid over the whole cap at about 0.20 m each way
};

struct FormaRefuerzo {
  double kAncho, extraAncho;
  bool zoomEnAncho;
  double kAlto, extraAlto;  // kAlto 0: no height candidate
  double subida;            // metres the picture's centre row stands above the surface's middle
  double separacion;        // metres beyond half the cap from the centre to each view
  double filaCadena;        // the section's pile chain, metres below the underside
  double margenH;           // pixels x t between the H label and the left height line
  bool dEnCentro;           // D centred on the section's mid-height (else on its upper segment)
  double nivelDetalle;      // the detail's top bar, metres below the underside
  BarrasPlanta barras;
  bool tituloDesdeH;        // the title below the section's underside level (else below the plan)
  double filaTitulo;
  double filaAcero;         // metres above the plan's top face to the top of the AsX caption
  double bajadaAsY;         // metres the AsY caption starts lower, beyond 1.2 text heights
};

constexpr FormaRefuerzo kRefuerzoDos{0.75, 0.5, true, 0.75, 1.3, 0.5, 0.4, 0.45, 1, false,
                                     0.7, BarrasPlanta::Banda, false, 0.6, 0.3, 0};
constexpr FormaRefuerzo kRefuerzoCuatro{0.75, 0.0, false, 0.8, 1.5, 0.5, 0.4, 0.45, 3, false,
                                        0.7, BarrasPlanta::Bandas, false, 0.6, 0.4, 0};
// The 5-pile section shows the centre pile's head behind the cut: its chain and bar detail stand
// 0.1 m lower than the 4-pile's, so that the values under the head keep clear of it.
constexpr FormaRefuerzo kRefuerzoCinco{0.7, 0.0, false, 0.75, 1.5, 0.6, 0.4, 0.55, 3, false,
                                       0.8, BarrasPlanta::Bandas, false, 0.6, 0.5, 0.05};
constexpr FormaRefuerzo kRefuerzoSeisRectangular{0.72, 0.0, true, 0, 0, 0.9, 0.5, 0.55, 3, true,
                                                 1.0, BarrasPlanta::Malla, true, 0.8, 0.6, 0.05};
constexpr FormaRefuerzo kRefuerzoOcho{0.75, 0.0, false, 0.75, 2.5, 0.9, 0.5, 0.55, 3, true,
                                      1.0, BarrasPlanta::Malla, true, 1.1, 1.0, 0.05};
constexpr FormaRefuerzo kRefuerzoNueve{0.75, 0.0, false, 0.75, 2.5, 1.1, 0.5, 0.55, 3, true,
                                       1.0, BarrasPlanta::Malla, true, 1.1, 0.6, 0};

// How far beyond half the cap each view stands: `base` metres, or more on a small drawing (a printed
// page's), where between the two views the section's last edge value, standing beyond its chain's
// end when wider than its segment, and the plan's first one or the 0.15 of its left chain would
// come closer than half a value's height.
double SeparacionEnFilas(Lienzo& L, double base) {
  const DatosCabezalT& c = DatosCabezal;
  const Medida borde = MedirTexto(L.sup, FC(c.B), 8, L.t), cara = MedirTexto(L.sup, F2(0.15), 8, L.t);
  const bool fuera = !CabeEntrePuntas(c.B * L.s, borde.w, borde.h);
  const double seccion = fuera ? borde.w + 3 : 0;
  const double planta = std::max(0.25 * L.s + cara.h + 2, seccion);
  return std::max(base, (seccion + borde.h / 2.0 + 2 + planta) / (2 * L.s));
}

// What stands right of a section's depth chain (CotasSeccion), towards the plan: its line `linea` m
// out through the top, the lower 0.15's mark and the underside, its witness lines' ends `fin` m out,
// D 3t off the line on the row `nivelD`, and the lower 0.15 there too or, where its piece is shorter
// than the value and its air, past the witness lines' ends.
std::vector<EntreVistas> SeccionEntreVistas(Lienzo& L, double s, double h, double nivelD, double linea = 0.15,
                                            double fin = 0.25) {
  const double t = L.t;
  std::vector<EntreVistas> seccion = LineaEntreVistas(linea, fin, {-h, h - 0.15, h});
  seccion.push_back(ValorEntreVistas(MedirTexto(L.sup, F2(DatosCabezal.D), 8, t), false, linea, 3 * t, nivelD, 3 * t));
  const Medida cara = MedirTexto(L.sup, F2(0.15), 8, t);
  const double aire = AireDeCota(cara.h), testigos = (fin - linea) * s;
  if (cara.h / 2.0 + aire > 0.075 * s && 3 * t < testigos + aire)
    seccion.push_back(ValorEntreVistas(cara, false, fin, 2, h - 0.075, testigos + 2));
  else seccion.push_back(ValorEntreVistas(cara, false, linea, 3 * t, h - 0.075, 3 * t));
  return seccion;
}

// The caps in rows: the section through a row of piles with the bar detail under it, the plan on the
// right with its bands of bottom bars; the picture's centre row 0.5 m above the surface's middle.
void RefuerzoEnFilas(Lienzo& L, const FormaRefuerzo& f) {
  const DatosCabezalT& c = DatosCabezal;
  const TextosRefuerzo& tx = kTextos[c.NP];
  const double SW = L.sup.ScaleWidth(), SH = L.sup.ScaleHeight();
  double ancho = SW * f.kAncho / (2 * c.L1 + f.extraAncho) * (f.zoomEnAncho ? FactorZoom : 1.0);
  double alto = f.kAlto > 0 ? SH * f.kAlto / (c.L2 + f.extraAlto) : ancho;
  // The bar detail hangs below the section: at zoom 1 the scale also keeps it, with the two
  // callouts under it, on the surface (the plan's height alone would let a deep cap's detail run
  // off the bottom edge).
  const double bajoCentro = c.H / 2 + f.nivelDetalle + c.H - 0.15 - f.subida;
  if (bajoCentro > 0) {
    const double detalle = (SH / 2 - 40) / bajoCentro * (f.zoomEnAncho ? FactorZoom : 1.0);
    if (detalle > 0) {
      ancho = std::min(ancho, detalle);
      alto = std::min(alto, detalle);
    }
  }
  {
    // Likewise the section's H value left of its height line (and the plan's chains on the right,
    // as far out): on a drawing narrower than about 1100 pixels the width's share alone would
    // put it past the left edge.
    const Medida m = MedirTexto(L.sup, F2(c.H), 8, L.t);
    const double lados = (SW / 2 - m.w - f.margenH - 6) / (c.L1 + f.separacion + 0.25) * (f.zoomEnAncho ? FactorZoom : 1.0);
    if (lados > 0) {
      ancho = std::min(ancho, lados);
      alto = std::min(alto, lados);
    }
  }
  const double l = c.L1 / 2, h = c.H / 2, a = c.L2 / 2, eje = l - c.B;
  // Between the views stand the section's depth D and its lower 0.15 right of their line (past the
  // witness lines' ends where the 0.15's piece is shorter than the value), and the plan's face chain
  // with its turned values; where the chains' end values leave their segments, those too.
  const auto separacionEn = [&](double s) {
    const double t = L.t;
    std::vector<EntreVistas> seccion = SeccionEntreVistas(L, s, h, f.dEnCentro ? 0.0 : -0.075);
    const Medida borde = MedirTexto(L.sup, FC(c.B), 8, t);
    std::vector<EntreVistas> planta;
    if (!CabeEntrePuntas(c.B * s, borde.w, borde.h)) {
      const double renglon = FilaDeRotulo(L);
      seccion.push_back(ValorEntreVistas(borde, false, 0, 3, h + std::max(f.filaCadena, 0.3 + renglon) - borde.h / (2 * s), 0));
      planta.push_back(ValorEntreVistas(borde, false, 0, 3, a + std::max(0.25, renglon) - borde.h / (2 * s), 0));
    }
    if (f.barras != BarrasPlanta::Banda) {
      const QRect primero = PrimerValorFuera(L, FC(c.B), 0, I(c.B * s), I((a + std::max(0.25, FilaDeRotulo(L))) * s));
      const std::vector<EntreVistas> caras =
          CarasIzquierdaEntreVistas(L, s, a, FC(c.L2 - 0.3), 2, c.NP == 4 ? 2 * t : 2, primero);
      planta.insert(planta.end(), caras.begin(), caras.end());
    }
    return std::max(SeparacionEnFilas(L, f.separacion), SeparacionEntre(f.separacion, s, L.xc, l, seccion, planta));
  };
  if (!AjustarConSeparacion(L, ancho, alto, c.L1, f.separacion, separacionEn,
                            [&](double) { return SeparacionEnFilas(L, f.separacion); }))
    return;
  const double s = L.s, t = L.t;
  const int yc = I(SH / 2 - f.subida * s + DesplazamientoY);
  const double separacion = separacionEn(s);
  const Vista E{I(L.xc - (c.L1 / 2 + separacion) * s), yc, s};
  const Vista P{I(L.xc + (c.L1 / 2 + separacion) * s), yc, s};
  const int grueso = I(2 * t);
  // On a small drawing (a printed page's) the rows keep a value's height apart: the section's
  // chain clear of the pile heads, the plan's chain clear of the plan's face and its overall
  // length clear of the chain.
  const double renglon = FilaDeRotulo(L);
  const double filaCadena = std::max(f.filaCadena, 0.3 + renglon);
  const double filaPlanta = std::max(0.25, renglon), totalPlanta = std::max(0.5, filaPlanta + renglon);

  // Section.
  Poligono(L, E,
           {{-c.AX / 2, -(h + 0.5)}, {-c.AX / 2, -h}, {-l, -h}, {-l, h}, {l, h}, {l, -h}, {c.AX / 2, -h},
            {c.AX / 2, -(h + 0.5)}},
           ColorConcretoRefuerzo, true);
  // The pile axes of the section's row: the outer ones, and the middle one of a row of three.
  std::vector<double> ejes = {-eje, eje};
  if (c.NP == 6 || c.NP == 8 || c.NP == 9) ejes = {-eje, 0.0, eje};
  const std::vector<double> cabezas = ejes.size() == 3 ? std::vector<double>{-eje, 0.0, eje} : ejes;
  for (double x : cabezas) CabezaSeccion(L, E, x, h - 0.1, h + 0.3);
  // The 8-pile cap's middle row and the 5-pile cap's centre pile lie beyond the cut: their heads
  // from the underside down.
  if (c.NP == 8)
    for (double x : {-c.E / 2, c.E / 2}) CabezaSeccion(L, E, x, h, h + 0.3);
  if (c.NP == 4) CabezaSeccion(L, E, 0, h, h + 0.3);
  std::vector<double> barrasPilote = {-(eje + c.Diam / 2 - 0.05), -(eje - c.Diam / 2 + 0.05),
                                      eje + c.Diam / 2 - 0.05, eje - c.Diam / 2 + 0.05};
  if (ejes.size() == 3) barrasPilote.insert(barrasPilote.end(), {-(c.Diam / 2 - 0.05), c.Diam / 2 - 0.05});
  BarrasSeccion(L, E, l, h, barrasPilote);
  // Edge distances and the spacing under the cap; its long end lines, short ticks at the piles.
  // With `yTotal`, the row of the overall length under the chain, the short ticks stop above it.
  const auto cadenaBEB = [&](const Vista& V, double v, double largoDesde, double largoHasta, double corto1,
                             double corto2, const std::vector<double>& ejesCadena, const QString& espacio,
                             std::optional<int> yTotal = std::nullopt) {
    const int y = V.Y(v);
    LineaCota(L.sup, V.X(-l), y, V.X(l), y);
    LineaCota(L.sup, V.X(-l), V.Y(largoDesde), V.X(-l), V.Y(largoHasta));
    PuntaIzquierda(L, V.X(-l), y);
    for (double u : ejesCadena) {
      LineaCota(L.sup, V.X(u), V.Y(corto1), V.X(u),
                yTotal ? FinSobreTotal(L, V.X(u), V.Y(corto2), V.x, *yTotal, FC(LXEnCadena(c))) : V.Y(corto2));
      PuntaDerecha(L, V.X(u), y);
      PuntaIzquierda(L, V.X(u), y);
    }
    LineaCota(L.sup, V.X(l), V.Y(largoDesde), V.X(l), V.Y(largoHasta));
    PuntaDerecha(L, V.X(l), y);
    // B, the spacings, B.
    std::vector<double> marcas = {-l};
    marcas.insert(marcas.end(), ejesCadena.begin(), ejesCadena.end());
    marcas.push_back(l);
    ValoresCadena(L, V, marcas,
                  QStringList{FC(c.B)} + QStringList(static_cast<qsizetype>(ejesCadena.size() - 1), espacio) +
                      QStringList{FC(c.B)},
                  y);
  };
  // Every value matches the span it stands over: the 5-pile section runs across the two corner
  // piles of a row, 2g apart (E is their distance from the centre pile, on the diagonal), printed
  // as what the edges leave of LX, as its plan's two G.
  cadenaBEB(E, h + filaCadena, h + 0.1, h + filaCadena + 0.1, h + filaCadena - 0.1, h + filaCadena + 0.1, ejes,
            c.NP == 4 ? FC(PiezaInteriorDeCadena(c.L1, c.B, 1)) : FC(c.E));
  CotasSeccion(L, E, l, h, f.margenH, f.dEnCentro ? 0.0 : -0.075);

  // On a small drawing the top bar's callout would reach the pile chain and its ticks: the detail
  // then hangs lower, that callout's height and some air under the ticks.
  double nivelDetalle = f.nivelDetalle;
  if (tx.superior) {
    const Medida m = MedirTexto(L.sup, QString::fromUtf8(tx.superior), 8, L.t);
    nivelDetalle = std::max(nivelDetalle, filaCadena + 0.1 + (m.h + 6 * t) / s);
  }
  DetalleBarras(L, E, l - 0.1, h + nivelDetalle, tx, c.ASX);

  // Plan.
  Poligono(L, P, Rectangulo(-l, -a, l, a), ColorConcretoRefuerzo, true);
  // The two-pile and the rectangular six-pile plans draw their piles in mask-pen mode, the grid
  // showing through them as through the concrete; the others draw them solid.
  const bool pilotesEnMascara = c.NP == 1 || c.NP == 6;
  if (pilotesEnMascara) L.sup.FijarDrawMode(Superficie::ModoMascara);
  for (const PilotePlanta& p : PosicionesPilotes(c)) CirculoLleno(L.sup, P.X(p.x), P.Y(p.y), c.Diam / 2 * s, kPilotePlanta);
  L.sup.FijarDrawMode(Superficie::ModoCopiar);
  // The 5-pile plan marks the centre pile too, the corner piles g from it.
  const double finPlanta = a + totalPlanta + 0.1;
  if (c.NP == 4)
    cadenaBEB(P, a + filaPlanta, a + 0.1, finPlanta, a + filaPlanta - 0.1, a + filaPlanta + 0.1, {-eje, 0.0, eje},
              FC(GEnCadena(c)), P.Y(a + totalPlanta));
  else cadenaBEB(P, a + filaPlanta, a + 0.1, finPlanta, a + filaPlanta - 0.1, a + filaPlanta + 0.1, ejes, FC(c.E),
                 P.Y(a + totalPlanta));
  TramoH(L, P, a + totalPlanta, -l, l);
  {
    const Medida m = MedirTexto(L.sup, FC(LXEnCadena(c)), 8, L.t);
    ValorDeCota(L, FC(LXEnCadena(c)), I(P.x - m.w / 2.0), P.Y(a + totalPlanta) - m.h,
                QLineF(P.X(-l), P.Y(a + totalPlanta), P.X(l), P.Y(a + totalPlanta)));
  }
  if (c.NP != 8 && c.NP != 9) {
    const int x = P.X(l + 0.15);
    LineaCota(L.sup, x, P.Y(-a), x, P.Y(a));
    LineaCota(L.sup, P.X(l + 0.05), P.Y(-a), P.X(l + 0.25), P.Y(-a));
    PuntaArriba(L, x, P.Y(-a));
    LineaCota(L.sup, P.X(l + 0.05), P.Y(a), P.X(l + 0.25), P.Y(a));
    PuntaAbajo(L, x, P.Y(a));
    const Medida m = MedirTexto(L.sup, FC(c.L2), 8, L.t);
    ValorDeCota(L, FC(c.L2), x, I(yc + m.w / 2.0), QLineF(x, P.Y(-a), x, P.Y(a)), 90);
  }
  if (c.NP == 8) {
    // The middle row's piles on the half spacings, above the plan.
    CadenaH(L, P, -(a + 0.25), {-c.E, -c.E / 2, 0.0, c.E / 2, c.E}, -(a + 0.1), -(a + 0.4), Rotulo::Sobre,
            MediosEspacios(2, c.E));
  }
  if (c.NP == 8 || c.NP == 9) {
    // The rows on the right: B, F, F, B (8 piles) or B, E, E, B (9 piles). The end values stand
    // beside their segments: below the chain's end stands the lower chain's last value.
    const double fila = c.NP == 8 ? c.F : c.E;
    CadenaV(L, P, l + 0.15, {-a, -fila, 0.0, fila, a}, l + 0.05, l + 0.25, Rotulo::Derecha90,
            c.NP == 8 ? ValoresEntreBordes(c.B, FEnCadena(c)) : Valores({c.B, fila, fila, c.B}), true);
  }
  if (f.barras == BarrasPlanta::Banda) {
    // Bottom bars along the piles at about 0.10 m; a band too narrow for one space draws none.
    const int n = I((c.L2 - 0.2) / 0.1);
    const double e = n > 0 ? (c.L2 - 0.2) / n : 0;
    double corrido = 0;
    for (int k = 0; n > 0 && k <= n; ++k) {
      const int y = P.Y(a - 0.1 - corrido);
      Barra(L, P.X(-(l - 0.1)), y, P.X(l - 0.1), y, grueso, kAceroCab);
      corrido += e;
    }
    ColumnaRefuerzo(L, P, c.AX, c.AY);
  } else {
    // The faces of the pile rows 0.15 m inside the cap's faces, on the left.
    CadenaV(L, P, -(l + 0.15), {-a, -(a - 0.15), a - 0.15, a}, -(l + 0.05), -(l + 0.25), Rotulo::Ninguno);
    {
      // The 5-pile cap's gap beyond the witness lines follows the zoom; the others' is 2 pixels. The
      // lower 0.15 clear of the plan chain's first B where that stands left of the plan's corner.
      const Medida m = MedirTexto(L.sup, F2(0.15), 8, L.t);
      const CarasGiradas caras =
          LugarCarasGiradas(P, l, a, m, MedirTexto(L.sup, FC(c.L2 - 0.3), 8, L.t), 2, c.NP == 4 ? 2 * t : 2,
                            PrimerValorFuera(L, FC(c.B), P.X(-l), P.X(-eje), P.Y(a + filaPlanta)));
      const int x = P.X(-(l + 0.15));
      ValorDeCota(L, FC(c.L2 - 0.3), caras.medio.x(), caras.medio.y(), QLineF(x, P.Y(-(a - 0.15)), x, P.Y(a - 0.15)), 90);
      ValorDeCota(L, F2(0.15), caras.arriba.x(), caras.arriba.y(), QLineF(x, P.Y(-a), x, P.Y(-(a - 0.15))), 90);
      ValorDeCota(L, F2(0.15), caras.abajo.x(), caras.abajo.y(), QLineF(x, P.Y(a - 0.15), x, P.Y(a)), 90);
    }
    ColumnaRefuerzo(L, P, c.AX, c.AY);
    if (f.barras == BarrasPlanta::Malla) {
      // Along x over the width, then along y over the length, at about 0.20 m; none where the cap
      // leaves no room for one space.
      const int ny = I((c.L2 - 0.2) / 0.2), nx = I((c.L1 - 0.2) / 0.2);
      double corrido = 0;
      for (int k = 0; ny > 0 && k <= ny; ++k, corrido += (c.L2 - 0.2) / ny)
        Barra(L, P.X(-(l - 0.1)), P.Y(a - 0.1 - corrido), P.X(l - 0.1), P.Y(a - 0.1 - corrido), grueso, kAceroCab);
      corrido = 0;
      for (int k = 0; nx > 0 && k <= nx; ++k, corrido += (c.L1 - 0.2) / nx)
        Barra(L, P.X(-(l - 0.1 - corrido)), P.Y(-(a - 0.1)), P.X(-(l - 0.1 - corrido)), P.Y(a - 0.1), grueso, kAceroCab);
    } else {
      // A band of bottom bars over each row and each column of piles, as wide as a pile, at about
      // 0.10 m; a pile too thin for one space draws no band.
      const int n = I(c.Diam / 0.1);
      const double e = n > 0 ? c.Diam / n : 0;
      const double ey = a - c.B;
      for (int banda = 0; n > 0 && banda < 4; ++banda) {
        double corrido = 0;
        for (int k = 0; k <= n; ++k) {
          const double o = (banda < 2 ? ey : eje) + c.Diam / 2 - corrido;
          if (banda == 0) Barra(L, P.X(-(l - 0.1)), P.Y(o), P.X(l - 0.1), P.Y(o), grueso, kAceroCab);
          else if (banda == 1) Barra(L, P.X(-(l - 0.1)), P.Y(-o), P.X(l - 0.1), P.Y(-o), grueso, kAceroCab);
          else if (banda == 2) Barra(L, P.X(-o), P.Y(-(a - 0.1)), P.X(-o), P.Y(a - 0.1), grueso, kAceroCab);
          else Barra(L, P.X(o), P.Y(-(a - 0.1)), P.X(o), P.Y(a - 0.1), grueso, kAceroCab);
          corrido += e;
        }
      }
    }
  }
  // A title placed from the cap's depth would fall on a wide plan: it never stands above the row
  // under the plan's chains.
  Titulo(L, P.X(-l), std::max(P.Y((f.tituloDesdeH ? h : a) + f.filaTitulo), P.Y(finPlanta)));
  {
    const QString texto = TextoAcero(tx.prefijoX, c.ASX, tx.unidadPlantaX);
    const Medida m = MedirTexto(L.sup, texto, 10, L.t);
    const int y = P.Y(-(a + f.filaAcero));
    if (tx.unidadPlantaY)
      EtiquetaYDebajo(L, texto, TextoAcero("AsY = ", c.Asy, tx.unidadPlantaY), P.X(-l), y,
                      I(P.Y(-(a + f.filaAcero - f.bajadaAsY)) + 1.2 * m.h));
    else Etiqueta(L, texto, P.X(-l), y);
  }
  Cerrar(L);
}

// ---- reinforcement of the caps on a pile hexagon: the section across the corners, the mesh over the piles ----

// The hexagonal 6- and 7-pile caps and the 10-pile cap: fit by the width across corners Wd alone
// (`kAncho` of the surface's width for both views, the zoom twice; the AsY caption `bajadaAsY` m
// lower), the axis `bajadaEje` m over the surface's middle, the views `separacion` m (or as far as
// what stands between them needs) either side of it, the section along x over Wd with its bar
// detail `nivelDetalle` m under the cap, the plan with the dimensions of the geometry, the hatched
// column, the mesh of bottom bars over the pile polygon through the piles' outer faces, the title
// under the plan and the two steel captions over it.
void RefuerzoHexagonal(Lienzo& L, const FormaPoligonal& forma, double kAncho, double bajadaAsY, double bajadaEje = 0.6,
                       double nivelDetalle = 1, double separacion = 0.5) {
  const DatosCabezalT& c = DatosCabezal;
  const TextosRefuerzo& tx = kTextos[c.NP];
  std::vector<QPointF> contorno, pilotes;
  PlantaPoligonal(c, contorno, pilotes);
  const Extension ext = ExtensionDe(contorno);
  const double wd = ext.x2 - ext.x1;
  ZoomDibujo();
  double ancho = L.sup.ScaleWidth() * kAncho / (2 * wd);
  // As in the caps in rows, the bar detail with its callouts stays on the surface: a deep cap on a
  // low drawing scales down to keep it (the width alone would let it run off the bottom edge).
  const double bajoCentro = c.H / 2 + nivelDetalle + c.H - 0.15 - bajadaEje;
  const double detalle = (L.sup.ScaleHeight() / 2.0 - 40) / bajoCentro;
  if (detalle > 0) ancho = std::min(ancho, detalle);
  // The hexagonal caps' candidate carries the zoom already (it enters twice); the 10-pile's does not.
  if (forma.filas.zoomEnAncho) ancho *= FactorZoom;
  const double l = wd / 2, h = c.H / 2;
  // D on the middle of the upper segment of the hexagonal six-pile cap's depth, centred on the
  // section of the seven-pile cap and 0.075 m under the centre on the ten-pile cap.
  const double nivelD = c.NP == 7 ? 0.0 : c.NP == 10 ? 0.075 : -0.075;
  // Between the views stand the section's depth chain with its values and the plan's width chain.
  const auto separacionEn = [&](double s) {
    return SeparacionEntre(separacion, s, L.xc, l, SeccionEntreVistas(L, s, h, nivelD, forma.lineaAlto, forma.finAlto),
                           AnchoPoligonalEntreVistas(L, s, contorno));
  };
  if (!AjustarConSeparacion(L, ancho, ancho, wd, separacion, separacionEn,
                            [&](double s) { return SeparacionHastaElBorde(L, s, l); }))
    return;
  const double s = L.s, t = L.t;
  const int y0 = I(L.sup.ScaleHeight() / 2.0 - bajadaEje * s + DesplazamientoY);
  const double entre = separacionEn(s);
  const Vista E{I(L.xc - (wd / 2 + entre) * s), y0, s};
  const Vista P{I(L.xc + (wd / 2 + entre) * s), y0, s};
  const int grueso = I(2 * t);

  // Section across the corners: the front row's heads up into the cap, the end piles' from its underside.
  Poligono(L, E,
           {{-c.AX / 2, -(h + 0.5)}, {-c.AX / 2, -h}, {-l, -h}, {-l, h}, {l, h}, {l, -h}, {c.AX / 2, -h},
            {c.AX / 2, -(h + 0.5)}},
           ColorConcretoRefuerzo, true);
  // The front row (the lower one in plan) reaches up into the cap; the piles off its x stand behind,
  // from the underside down.
  double filaFrente = -1e300, extremo = 0;
  for (const QPointF& p : pilotes) {
    filaFrente = std::max(filaFrente, p.y());
    extremo = std::max(extremo, std::abs(p.x()));
  }
  std::vector<double> frente, detras;
  for (const QPointF& p : pilotes) (std::abs(p.y() - filaFrente) < 1e-6 ? frente : detras).push_back(p.x());
  frente = Distintos(frente);
  std::vector<double> barrasPilote;
  for (double x : frente) {
    CabezaSeccion(L, E, x, h - 0.1, h + 0.3);
    barrasPilote.push_back(x - c.Diam / 2 + 0.05);
    barrasPilote.push_back(x + c.Diam / 2 - 0.05);
  }
  for (double x : Distintos(detras))
    if (std::none_of(frente.begin(), frente.end(), [x](double u) { return std::abs(u - x) < 1e-6; }))
      CabezaSeccion(L, E, x, h, h + 0.3);
  BarrasSeccion(L, E, l, h, barrasPilote);
  const FormaFilas& f = forma.filas;
  // The spacings stand clear of the pile heads on a small drawing too.
  const double filaCadena = std::max(f.filaCadena, 0.3 + FilaDeRotulo(L));
  CadenaH(L, E, h + filaCadena, frente, h + f.marcaDesde, h + f.marcaHasta + filaCadena - f.filaCadena, Rotulo::Sobre,
          QStringList(static_cast<qsizetype>(frente.size() - 1), FC(c.E)));
  CotasSeccion(L, E, l, h, 3, nivelD, forma.lineaAlto, forma.finAlto);
  if (tx.superior) {
    const Medida m = MedirTexto(L.sup, QString::fromUtf8(tx.superior), 8, L.t);
    nivelDetalle = std::max(nivelDetalle, filaCadena + 0.1 + (m.h + 6 * t) / s);
  }
  DetalleBarras(L, E, l - 0.1, h + nivelDetalle, tx, c.ASX);

  // Plan.
  Poligono(L, P, contorno, ColorConcretoRefuerzo, true);
  // The seven-pile cap's centre pile lies under the column: its outline is dotted.
  for (const QPointF& p : pilotes) {
    const bool bajoColumna = c.NP == 7 && std::abs(p.x()) < 1e-9 && std::abs(p.y()) < 1e-9;
    Pilote(L, P, p.x(), p.y(), c.Diam, bajoColumna ? 2 : 0);
  }
  const double bajoPlanta = CotasPlantaPoligonal(L, P, forma, contorno, pilotes);
  ColumnaRefuerzo(L, P, c.AX, c.AY);
  {
    // The mesh over the pile polygon through the piles' outer faces: bars along x at the levels +-z,
    // the middle strip's bars along y (between the front row's end piles) at about 0.20 m, the side
    // triangles' bars along y edge to edge.
    const double e = frente.back();
    const double alto = c.Diam / 2 + c.F, lado = c.Diam / 2 + extremo;
    const int n = I(alto / 0.2), m = I(e / 0.2);
    const int malla = forma.mallaFina ? 1 : grueso;
    const int xi = I(P.x - e * s + 1), xd = I(P.x + e * s - 1);
    for (int k = 0; n > 0 && k <= n; ++k) {
      const double z = alto * k / n, w = (c.Diam + c.E) / 2 * k / n;
      for (double v : {-z, z}) {
        Barra(L, P.X(-e), P.Y(v), P.X(e), P.Y(v), malla, kAceroCab);
        Barra(L, P.X(-(lado - w)), P.Y(v), xi, P.Y(v), malla, kAceroCab);
        Barra(L, P.X(lado - w), P.Y(v), xd, P.Y(v), malla, kAceroCab);
      }
      Barra(L, P.X(-(lado - w)), P.Y(z), P.X(-(lado - w)), P.Y(-z), malla, kAceroCab);
      Barra(L, P.X(lado - w), P.Y(z), P.X(lado - w), P.Y(-z), malla, kAceroCab);
    }
    for (int k = 0; m > 0 && k <= m; ++k)
      for (double u : {-e * k / m, e * k / m}) Barra(L, P.X(u), P.Y(-alto), P.X(u), P.Y(alto), malla, kAceroCab);
    for (double u : {-1.0, 1.0})
      for (double v : {-1.0, 1.0}) Barra(L, P.X(u * e), P.Y(v * alto), P.X(u * lado), P.y, malla, kAceroCab);
  }
  const QString aceroX = TextoAcero(tx.prefijoX, c.ASX, tx.unidadPlantaX);
  const QString aceroY = TextoAcero("AsY = ", c.Asy, tx.unidadPlantaY);
  if (c.NP == 10) {
    // The ten-pile cap's captions stand under the drawing, measured from the cap's depth as the
    // section's rows are (the title H/2 + 1.3 m under the axis, AsX 0.5 m and 2 pixels x t lower,
    // AsY 0.7 m lower), but never above 0.1 m under the plan's overall length.
    const double fila = std::max(h + 1.3, bajoPlanta + 0.1);
    Titulo(L, P.X(-c.L1 / 2), P.Y(fila));
    MedirTexto(L.sup, aceroX, 10, L.t);
    Etiqueta(L, aceroX, P.X(-c.L1 / 2), I(P.Y(fila + 0.5) + 2 * t));
    MedirTexto(L.sup, aceroY, 10, L.t);
    Etiqueta(L, aceroY, P.X(-c.L1 / 2), P.Y(fila + 0.7));
    Cerrar(L);
    return;
  }
  // A title too long for the plan's side starts under the section's bar detail instead of sliding
  // left against it.
  Titulo(L, P.X(-c.L1 / 2), P.Y(c.B + c.F + 0.9), QPoint(E.X(-l), BajoEtiquetas(L, I(6 * t))), E.X(l) + I(12 * t));
  {
    const Medida m = MedirTexto(L.sup, aceroX, 10, L.t);
    EtiquetaYDebajo(L, aceroX, aceroY, P.X(-c.L1 / 2), P.Y(-(c.L2 / 2 + 0.6)),
                    I(P.Y(-(c.L2 / 2 + 0.6 - bajadaAsY)) + 1.2 * m.h));
  }
  Cerrar(L);
}

// The 3-pile cap: fit as its geometry (both views corner to corner X = L1 + C1, the zoom twice, or
// the plan's depth L2), the axis 0.4 m over the surface's middle, the views 0.35 m (or as far as
// the values between them need) beyond half X either side of the centre. The section across the base piles with the apex pile behind, the tie
// as a U over the base piles' outer faces, E under the piles and H on the right; the U again 0.7 m
// under the cap with its hoops; the plan with the geometry's chains and the three strips of bars
// joining the piles two by two.
void Refuerzo3Pilotes(Lienzo& L) {
  const DatosCabezalT& c = DatosCabezal;
  const TextosRefuerzo& tx = kTextos[2];
  std::vector<QPointF> contorno, pilotes;
  PlantaPoligonal(c, contorno, pilotes);
  const Extension ext = ExtensionDe(contorno);
  const double X = ext.x2 - ext.x1;
  const double SW = L.sup.ScaleWidth(), SH = L.sup.ScaleHeight();
  ZoomDibujo();
  double ancho = SW * 0.75 / (2 * X) * FactorZoom, alto = SH * 0.75 / (c.L2 + 1.5);
  // As in the other caps, the bar detail with its steel callout stays on the surface: a deep cap
  // scales down to keep it (the plan's depth alone would let it run off the bottom edge).
  const double bajoCentro = c.H / 2 + 0.7 + c.H - 0.15 - 0.4;
  const double detalle = (SH / 2 - 40) / bajoCentro * FactorZoom;
  if (detalle > 0) {
    ancho = std::min(ancho, detalle);
    alto = std::min(alto, detalle);
  }
  const double h = c.H / 2, x = X / 2, e = c.E / 2, base = c.L1 / 2 - c.C, cara = e + c.Diam / 2;
  // Between the views stand the section's depth with its value and the plan's width chain.
  const auto separacionEn = [&](double s) {
    std::vector<EntreVistas> alzado = LineaEntreVistas(0.15, 0.25, {-h, h});
    alzado.push_back(ValorEntreVistas(MedirTexto(L.sup, F2(c.H), 8, L.t), false, 0.15, 3 * L.t, 0, 3 * L.t));
    return SeparacionEntre(0.35, s, L.xc, x, alzado, AnchoPoligonalEntreVistas(L, s, contorno));
  };
  if (!AjustarConSeparacion(L, ancho, alto, X, 0.35, separacionEn, [&](double s) { return SeparacionHastaElBorde(L, s, x); }))
    return;
  const double s = L.s, t = L.t;
  const int yc = I(SH / 2 - 0.4 * s + DesplazamientoY);
  const double separacion = separacionEn(s);
  const Vista E{I(L.xc - (X / 2 + separacion) * s), yc, s};
  const Vista P{I(L.xc + (X / 2 + separacion) * s), yc, s};
  const int grueso = I(2 * t);

  // Section across the base piles: the cap with its column stub, the base piles 0.1 m up into it,
  // the apex pile behind from its underside.
  Poligono(L, E,
           {{-c.AX / 2, -(h + 0.5)}, {-c.AX / 2, -h}, {-x, -h}, {-x, h}, {x, h}, {x, -h}, {c.AX / 2, -h},
            {c.AX / 2, -(h + 0.5)}},
           ColorConcretoRefuerzo, true);
  Poligono(L, E, Rectangulo(-base - c.Diam / 2, h - 0.1, -base + c.Diam / 2, h + 0.3), ColorConcretoRefuerzo, true);
  Poligono(L, E, Rectangulo(base + c.Diam / 2, h - 0.1, base - c.Diam / 2, h + 0.3), ColorConcretoRefuerzo, true);
  Poligono(L, E, Rectangulo(-c.Diam / 2, h, c.Diam / 2, h + 0.3), ColorConcretoRefuerzo, true);
  CadenaH(L, E, h + 0.45, {-e, e}, h + 0.35, h + 0.55, Rotulo::Sobre, {FC(c.E)});
  {
    CadenaV(L, E, x + 0.15, {-h, h}, x + 0.05, x + 0.25, Rotulo::Ninguno);
    const Medida m = MedirTexto(L.sup, F2(c.H), 8, L.t);
    ValorDeCota(L, F2(c.H), I(E.X(x + 0.15) + 3 * t), I(yc - m.h / 2.0), QLineF(E.X(x + 0.15), E.Y(-h), E.X(x + 0.15), E.Y(h)));
  }
  {
    // The tie 0.15 m over the underside across the base piles' outer faces, its legs up to 0.10 m
    // under the top.
    const int y = E.Y(h - 0.15), arriba = E.Y(-(h - 0.1));
    Barra(L, E.X(-cara), y, E.X(cara), y, grueso, kAceroCab);
    Barra(L, E.X(-cara), y, E.X(-cara), arriba, grueso, kAceroCab);
    Barra(L, E.X(cara), y, E.X(cara), arriba, grueso, kAceroCab);
  }
  BarrasPilote(L, E, h, {-(cara - 0.05), -(e - c.Diam / 2 + 0.05), cara - 0.05, e - c.Diam / 2 + 0.05});
  BarrasColumna(L, E, h);
  DetalleBarras(L, E, cara, h + 0.7, tx, c.ASX);

  // Plan: the cut triangle, the piles, the geometry's chains, the column, the strips.
  Poligono(L, P, contorno, ColorConcretoRefuerzo, true);
  for (const QPointF& p : pilotes) Pilote(L, P, p.x(), p.y(), c.Diam);
  const double bajoPlanta = CotasPlantaPoligonal(L, P, kTresPilotes, contorno, pilotes);
  ColumnaRefuerzo(L, P, c.AX, c.AY, 0, true);
  {
    // Each sloped strip's middle bar joins a base pile's centre to the apex pile's, out to their far
    // faces; its other bars step Diam / 6 along x and Diam / 6 sin 45 along y, four each way. The
    // base strip's seven bars run between the base piles' outer faces, Diam / 6 apart.
    const double a = c.Diam / 2 * std::cos(M_PI / 3), b = c.Diam / 2 * std::sin(M_PI / 3);
    const double q = std::sqrt(0.5), d = c.Diam / 6;
    const auto linea = [&](double u1, double v1, double u2, double v2) {
      Barra(L, P.X(u1), P.Y(v1), P.X(u2), P.Y(v2), grueso, kAceroCab);
    };
    for (int lado : {-1, 1})
      for (int j = 0; j <= 4; ++j) {
        const double k = j * d;
        linea(lado * (e + a + k / 2), c.F2 + b - q * k / 2, -lado * (a - k / 2), -(c.F1 + b + q * k / 2));
        linea(lado * (e + a - k / 2), c.F2 + b + q * k / 2, -lado * (a + k / 2), -(c.F1 + b - q * k / 2));
      }
    for (int j = 0; j <= 3; ++j)
      for (double v : {c.F2 - j * d, c.F2 + j * d}) linea(-cara, v, cara, v);
  }
  Titulo(L, P.X(-c.L1 / 2), P.Y(std::max(c.B + c.F2 + 0.5, bajoPlanta)));
  {
    const QString texto = TextoAcero(tx.prefijoX, c.ASX, tx.unidadPlantaX);
    MedirTexto(L.sup, texto, 10, L.t);
    Etiqueta(L, texto, P.X(-c.L1 / 2), P.Y(-(c.F1 + c.B + 0.3)));
  }
  Cerrar(L);
}

// The 1-pile cap: the elevation with its cage over the stirrup detail, the plan with its square
// grid of stirrups; elevation and plan on a row Hs / 6.5 above the surface's middle, the elevation's
// "H >= " on the surface (AnchoConAlturaDentro).
void Refuerzo1Pilote(Lienzo& L) {
  const DatosCabezalT& c = DatosCabezal;
  const TextosRefuerzo& tx = kTextos[0];
  const double SW = L.sup.ScaleWidth(), SH = L.sup.ScaleHeight();
  if (!Ajustar(L, AnchoConAlturaDentro(L, SW * 0.7 / (3 * c.L1)), SH * 0.7 / (c.H + 1.7))) return;
  const double s = L.s, t = L.t;
  const int ye = I(L.yc - SH / 6.5);
  // Where the scale is small the elevation's ">= D", right of its line 0.15 m out, needs more than
  // 0.4 m between the views (the plan has no line on its left; its end 0.15s stand on their own row).
  const double l = c.L1 / 2, h = c.H / 2, a = c.L2 / 2;
  std::vector<EntreVistas> alzado = LineaEntreVistas(0.15, 0.25, {-h, h - 0.15, h});
  alzado.push_back(ValorEntreVistas(MedirTexto(L.sup, QStringLiteral(">= ") + F2(c.D), 8, t), false, 0.15, 3 * t,
                                    -0.075, 3 * t));
  alzado.push_back(ValorEntreVistas(MedirTexto(L.sup, F2(0.15), 8, t), false, 0.15, 3 * t, h - 0.075, 3 * t));
  const double separacion = SeparacionEntre(0.4, s, L.xc, l, alzado, {{0, 0, -a, a, 0}});
  const Vista E{I(L.xc - (c.L1 / 2 + separacion) * s), ye, s};
  const Vista P{I(L.xc + (c.L1 / 2 + separacion) * s), ye, s};
  const FilasUnPilote filas = FilasDeUnPilote(L);
  // The detail's origin, not converted; where the scale is small the 0.7 m between the overall
  // length's line and the cage's top hold no room for the length's value and the stirrups'
  // caption over the cage, and the caption, pushed off, met the title: it goes down by the pixels.
  const double yd = [&] {
    const int alto = MedirTexto(L.sup, FC(LXEnCadena(c)), 8, L.t).h, rotulo = MedirTexto(L.sup, QString::fromUtf8(tx.estribos), 8, L.t).h;
    const double bajoValor = E.Y(h + 0.45 + filas.bajadaAlzado) + 3 * t + alto + rotulo / 2.0 + rotulo + 2 + 1;
    return std::max(ye + (h + 1.15 + filas.bajadaAlzado) * s, bajoValor + (h - 0.04) * s);
  }();
  const int grueso = I(2 * t);

  Poligono(L, E,
           {{-c.AX / 2, -(h + 0.4)}, {-c.AX / 2, -h}, {-l, -h}, {-l, h}, {l, h}, {l, -h}, {c.AX / 2, -h},
            {c.AX / 2, -(h + 0.4)}},
           ColorConcretoRefuerzo, true);
  Poligono(L, E, Rectangulo(-c.Diam / 2, h - 0.1, c.Diam / 2, h + 0.3 + filas.bajadaAlzado), ColorConcretoRefuerzo, true);
  TramoH(L, E, h + 0.45 + filas.bajadaAlzado, -l, l);
  for (double u : {-l, l}) LineaCota(L.sup, E.X(u), E.Y(h + 0.1), E.X(u), E.Y(h + 0.55 + filas.bajadaAlzado));
  {
    const Medida m = MedirTexto(L.sup, FC(LXEnCadena(c)), 8, L.t);
    const int y = E.Y(h + 0.45 + filas.bajadaAlzado);
    ValorDeCota(L, FC(LXEnCadena(c)), I(E.x - m.w / 2.0), I(y + 3 * t), QLineF(E.X(-l), y, E.X(l), y));
  }
  {
    const int x = E.X(-(l + 0.15));
    LineaCota(L.sup, x, E.Y(-h), x, E.Y(h));
    for (double v : {-h, h}) LineaCota(L.sup, E.X(-(l + 0.05)), E.Y(v), E.X(-(l + 0.25)), E.Y(v));
    PuntaArriba(L, x, E.Y(-h));
    PuntaAbajo(L, x, E.Y(h));
    const QString texto = QStringLiteral("H >= ") + F2(c.H);
    const Medida m = MedirTexto(L.sup, texto, 8, L.t);
    ValorDeCota(L, texto, I(x - m.w - t), I(ye - m.h / 2.0), QLineF(x, E.Y(-h), x, E.Y(h)));
  }
  {
    const int x = E.X(l + 0.15);
    LineaCota(L.sup, x, E.Y(-h), x, E.Y(h));
    for (double v : {-h, h - 0.15, h}) LineaCota(L.sup, E.X(l + 0.05), E.Y(v), E.X(l + 0.25), E.Y(v));
    PuntaArriba(L, x, E.Y(-h));
    PuntaArriba(L, x, E.Y(h - 0.15));
    PuntaAbajo(L, x, E.Y(h - 0.15));
    PuntaAbajo(L, x, E.Y(h));
    const QString texto = QStringLiteral(">= ") + F2(c.D);
    Medida m = MedirTexto(L.sup, texto, 8, L.t);
    ValorDeCota(L, texto, I(x + 3 * t), I(E.Y(-0.075) - m.h / 2.0), QLineF(x, E.Y(-h), x, E.Y(h - 0.15)));
    m = MedirTexto(L.sup, F2(0.15), 8, L.t);
    ValorDeCota(L, F2(0.15), I(x + 3 * t), I(E.Y(h - 0.075) - m.h / 2.0), QLineF(x, E.Y(h - 0.15), x, E.Y(h)));
  }
  {
    Medida m = MedirTexto(L.sup, F2(0.15), 8, L.t);
    // No line of their own: each leads to the stretch of the underside it measures.
    ValorDeCota(L, F2(0.15), I(E.X(-(l - 0.075)) - m.w / 2.0), E.Y(h + 0.1) - m.h, QLineF(E.X(-l), E.Y(h), E.X(-(l - 0.15)), E.Y(h)));
    m = MedirTexto(L.sup, F2(0.15), 8, L.t);
    ValorDeCota(L, F2(0.15), I(E.X(l - 0.075) - m.w / 2.0 + t), E.Y(h + 0.1) - m.h, QLineF(E.X(l - 0.15), E.Y(h), E.X(l), E.Y(h)));
  }
  {
    const int y = E.Y(h + filas.diametro);
    LineaCota(L.sup, E.X(-(l - 0.15)), y, E.X(-(l - 0.25)), y);
    PuntaIzquierda(L, E.X(-(l - 0.15)), y);
    LineaCota(L.sup, E.X(-(l - c.Diam - 0.15)), y, E.X(-(l - c.Diam - 0.05)), y);
    PuntaDerecha(L, E.X(-(l - c.Diam - 0.15)), y);
    const Medida m = MedirTexto(L.sup, F2(c.Diam), 8, L.t);
    ValorDeCota(L, F2(c.Diam), I(E.x - m.w / 2.0), I(y - m.h / 2.0), QLineF(E.X(-(l - 0.15)), y, E.X(-(l - c.Diam - 0.15)), y));
  }
  Poligono(L, P, Rectangulo(-l, -a, l, a), ColorConcretoRefuerzo, true);
  {
    // The cage, 0.05 m in from the sides and the top, 0.15 m up from the bottom.
    const std::vector<QPointF> jaula = Rectangulo(-(l - 0.05), -(h - 0.05), l - 0.05, h - 0.15);
    for (size_t i = 0; i < jaula.size(); ++i) {
      const QPointF p = jaula[i], q = jaula[(i + 1) % jaula.size()];
      Barra(L, E.X(p.x()), E.Y(p.y()), E.X(q.x()), E.Y(q.y()), 1, ColorContornoDibujo);
    }
  }
  for (double u : {-(c.Diam / 2 - 0.05), c.Diam / 2 - 0.05})
    Barra(L, E.X(u), E.Y(h - 0.7), E.X(u), E.Y(h + 0.3 + filas.bajadaAlzado), 1, ColorContornoDibujo, 1);
  for (int lado : {-1, 1}) {
    const double u = lado * (c.AX / 2 - 0.05);
    Barra(L, E.X(u), E.Y(-(h + 0.5)), E.X(u), E.Y(h - 0.2), 1, ColorContornoDibujo);
    Barra(L, E.X(u), E.Y(h - 0.2), E.X(u + lado * 0.25), E.Y(h - 0.2), 1, ColorContornoDibujo);
  }
  {
    double corrido = 0.05;
    for (int k = 0; k <= 6; ++k, corrido += (c.H + 0.1) / 6) {
      const int y = E.Y(h - 0.2 - corrido);
      Barra(L, E.X(-(c.AX / 2 - 0.05)), y, E.X(c.AX / 2 - 0.05), y, 1, ColorContornoDibujo);
    }
  }

  // Stirrup detail: the cage with a heavier pen, its legs at about 0.15 m, the hoops at about 0.20 m.
  {
    const auto YD = [&](double v) { return I(yd + s * v); };
    const std::vector<QPointF> jaula = Rectangulo(-(l - 0.05), -(h - 0.05), l - 0.05, h - 0.15);
    for (size_t i = 0; i < jaula.size(); ++i) {
      const QPointF p = jaula[i], q = jaula[(i + 1) % jaula.size()];
      Barra(L, E.X(p.x()), YD(p.y()), E.X(q.x()), YD(q.y()), 2, ColorContornoDibujo);
    }
    const int nE = I((c.L1 - 0.1) / 0.15);
    double corrido = nE > 0 ? (c.L1 - 0.1) / nE : 0;
    for (int i = 1; i < nE; ++i, corrido += (c.L1 - 0.1) / nE) {
      const int x = E.X(-(l - 0.05 - corrido));
      Barra(L, x, YD(-(h - 0.04)), x, YD(h - 0.15), grueso, ColorContornoDibujo);
    }
    QString texto = QString::fromUtf8(tx.estribos);
    Medida m = MedirTexto(L.sup, texto, 8, L.t);
    Etiqueta(L, texto, I(E.x - m.w / 2.0), YD(-(h - 0.04)) - m.h - 2);
    const int nC = I((c.H - 0.2) / 0.2);
    corrido = nC > 0 ? (c.H - 0.2) / nC : 0;
    for (int i = 1; i < nC; ++i, corrido += (c.H - 0.2) / nC) {
      const int y = YD(-(h - 0.05 - corrido));
      Barra(L, E.X(-(l - 0.04)), y, E.X(l - 0.04), y, 1, kEstriboCab);
    }
    // Centred on the detail the text would lie on the legs and hoops: it stands under the cage.
    texto = QString::fromUtf8(tx.cercos);
    m = MedirTexto(L.sup, texto, 8, L.t);
    Etiqueta(L, texto, I(E.x - m.w / 2.0), YD(h - 0.15) + 3);
  }

  // Plan.
  CirculoLleno(L.sup, P.x, ye, c.Diam / 2 * s, kPilotePlanta);
  const double cadena = a + 0.25 + filas.bajadaCadena, total = a + 0.5 + filas.bajadaTotal;
  TramoH(L, P, cadena, -l, l);
  for (double u : {-l, l}) LineaCota(L.sup, P.X(u), P.Y(a + 0.1), P.X(u), P.Y(a + 0.6 + filas.bajadaTotal));
  for (double u : {-(l - 0.15), l - 0.15}) {
    LineaCota(L.sup, P.X(u), P.Y(a + 0.15 + filas.bajadaCadena), P.X(u), P.Y(a + 0.35 + filas.bajadaCadena));
    PuntaDerecha(L, P.X(u), P.Y(cadena));
    PuntaIzquierda(L, P.X(u), P.Y(cadena));
  }
  {
    const int y = P.Y(cadena);
    // Each with the half width of its piece of the row, either side of its middle; an end value
    // that does not fit between its piece's witness lines beyond the row's end, as on the
    // geometry's plan (lifted over them it would stand off its line).
    const std::tuple<QString, double, double, int> rotulos[] = {
        {F2(c.Diam), 0.0, l - 0.15, 0}, {F2(0.15), -(l - 0.075), 0.075, -1}, {F2(0.15), l - 0.075, 0.075, 1}};
    for (const auto& [texto, u, medio, extremo] : rotulos) {
      const Medida m = MedirTexto(L.sup, texto, 8, L.t);
      const int x1 = P.X(u - medio), x2 = P.X(u + medio);
      const bool centrado = extremo == 0 || CabeEntreTestigos(x2 - x1, m.w, m.h);
      const int x = centrado ? I(P.X(u) - m.w / 2.0) : XValorCadena(x1, x2, m.w, m.h, extremo < 0, extremo > 0);
      ValorDeCota(L, texto, x, y - m.h, QLineF(x1, y, x2, y));
    }
  }
  TramoH(L, P, total, -l, l);
  {
    const Medida m = MedirTexto(L.sup, FC(LXEnCadena(c)), 8, L.t);
    ValorDeCota(L, FC(LXEnCadena(c)), I(P.x - m.w / 2.0), P.Y(total) - m.h, QLineF(P.X(-l), P.Y(total), P.X(l), P.Y(total)));
  }
  {
    const int x = P.X(l + 0.15);
    LineaCota(L.sup, x, P.Y(-a), x, P.Y(a));
    for (double v : {-a, a}) LineaCota(L.sup, P.X(l + 0.05), P.Y(v), P.X(l + 0.25), P.Y(v));
    PuntaArriba(L, x, P.Y(-a));
    PuntaAbajo(L, x, P.Y(a));
    const Medida m = MedirTexto(L.sup, FC(c.L2), 8, L.t);
    ValorDeCota(L, FC(c.L2), x, I(ye + m.w / 2.0), QLineF(x, P.Y(-a), x, P.Y(a)), 90);
  }
  ColumnaRefuerzo(L, P, c.AX, c.AY, 2);  // dotted: the pile shows under it
  {
    const int nX = I(c.L1 / 0.15), nY = I(c.L2 / 0.15);
    double corrido = nX > 0 ? c.L1 / nX : 0;
    for (int i = 1; i < nX; ++i, corrido += c.L1 / nX)
      Barra(L, P.X(-(l - corrido)), P.Y(-(a - 0.05)), P.X(-(l - corrido)), P.Y(a - 0.05), grueso, ColorContornoDibujo);
    corrido = nY > 0 ? c.L2 / nY : 0;
    for (int i = 1; i < nY; ++i, corrido += c.L2 / nY)
      Barra(L, P.X(-(l - 0.05)), P.Y(-(a - corrido)), P.X(l - 0.05), P.Y(-(a - corrido)), grueso, ColorContornoDibujo);
  }
  TituloBajo(L, P.X(-l), P.Y(a + 0.6 + filas.bajadaTotal), P.Y(total));
  Cerrar(L);
}

}  // namespace

}  // namespace grafico_cabezales

int BarrasEnAncho(double ancho, double recubrimiento, double separacion) {
  using namespace grafico_cabezales;
  const double util = ancho - 2 * recubrimiento;
  if (!(util >= 0.0) || !(separacion > 0.0) || !std::isfinite(util)) return 0;
  return I(util / separacion) + 1;
}

namespace {

// The per-type entries of the caps in rows and on a hexagon: one shared drawing, the type's row.
void RefuerzoDeFilas(Superficie& s, const grafico_cabezales::FormaRefuerzo& forma) {
  grafico_cabezales::Lienzo L{s};
  grafico_cabezales::RefuerzoEnFilas(L, forma);
}

}  // namespace

void DibujarRefuerzoCabezal1Pilotes(Superficie& s) { grafico_cabezales::Lienzo L{s}; grafico_cabezales::Refuerzo1Pilote(L); }
void DibujarRefuerzoCabezal2Pilotes(Superficie& s) { RefuerzoDeFilas(s, grafico_cabezales::kRefuerzoDos); }
void DibujarRefuerzoCabezal3Pilotes(Superficie& s) { grafico_cabezales::Lienzo L{s}; grafico_cabezales::Refuerzo3Pilotes(L); }
void DibujarRefuerzoCabezal4Pilotes(Superficie& s) { RefuerzoDeFilas(s, grafico_cabezales::kRefuerzoCuatro); }
void DibujarRefuerzoCabezal5Pilotes(Superficie& s) { RefuerzoDeFilas(s, grafico_cabezales::kRefuerzoCinco); }
void DibujarRefuerzoCabezal6Hexagonal(Superficie& s) {
  grafico_cabezales::Lienzo L{s};
  grafico_cabezales::RefuerzoHexagonal(L, grafico_cabezales::kSeisHexagonal, 0.7, 0.0);
}
void DibujarRefuerzoCabezal6Rectangular(Superficie& s) { RefuerzoDeFilas(s, grafico_cabezales::kRefuerzoSeisRectangular); }
void DibujarRefuerzoCabezal7Hexagonal(Superficie& s) {
  grafico_cabezales::Lienzo L{s};
  grafico_cabezales::RefuerzoHexagonal(L, grafico_cabezales::kSieteHexagonal, 0.72, 0.05);
}
void DibujarRefuerzoCabezal8Pilotes(Superficie& s) { RefuerzoDeFilas(s, grafico_cabezales::kRefuerzoOcho); }
void DibujarRefuerzoCabezal9Pilotes(Superficie& s) { RefuerzoDeFilas(s, grafico_cabezales::kRefuerzoNueve); }
void DibujarRefuerzoCabezal10Pilotes(Superficie& s) {
  grafico_cabezales::Lienzo L{s};
  grafico_cabezales::RefuerzoHexagonal(L, grafico_cabezales::kDiezPilotes, 0.7, 0.0, 1.2, 1.5, 0.6);
}

void DibujarRefuerzoCabezal(Superficie& superficie) {
  using namespace grafico_cabezales;
  if (!PrepararSuperficie(superficie) || !MedidasDibujables(DatosCabezal)) return;
  static constexpr void (*kPorTipo[11])(Superficie&) = {
      DibujarRefuerzoCabezal1Pilotes,     DibujarRefuerzoCabezal2Pilotes,    DibujarRefuerzoCabezal3Pilotes,
      DibujarRefuerzoCabezal4Pilotes,     DibujarRefuerzoCabezal5Pilotes,    DibujarRefuerzoCabezal6Hexagonal,
      DibujarRefuerzoCabezal6Rectangular, DibujarRefuerzoCabezal7Hexagonal,  DibujarRefuerzoCabezal8Pilotes,
      DibujarRefuerzoCabezal9Pilotes,     DibujarRefuerzoCabezal10Pilotes};
  kPorTipo[DatosCabezal.NP](superficie);
}

}  // namespace cimbra
