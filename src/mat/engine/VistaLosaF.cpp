/*
 * Turns the mat's centred joint coordinates into screen pixels and turns presses and bands on the
 * screen back into joints and members. PrepararTransformacion drives each redraw: it projects the
 * joints into XP and YP, refits the scale when a flag asks for it, and derives EscalaPantalla,
 * CentroX and CentroY. The zoom and pick functions read those results, so they need a redraw
 * first. Zoom and pan live in the program-wide FactorZoom, DesplazamientoX and DesplazamientoY,
 * while the rest travels in EstadoGraficoLosaFT. Joints and members count from 1, so their vectors
 * hold one unused slot at index 0.
 */
#include "mat/engine/VistaLosaF.h"

#include <algorithm>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/drawing/VistaDibujo.h"

namespace cimbra {

namespace {

constexpr double kGrado = 3.141592654 / 180.0;  // the degrees-to-radians factor the picture has always used
// Floor of the wheel and of AlejarZoomLosaF; the stationary and realtime zooms share the lower one
// below.
constexpr double kZoomMinimoRueda = 0.5;
constexpr double kZoomMinimoEstacionario = 0.25;
constexpr double kPasoZoomRueda = 0.25;
constexpr int kToleranciaClicJunta = 8;
constexpr int kToleranciaClicMiembro = 10;

// In the default rounding mode nearbyint takes halves to even, so 2.5 gives 2 and 3.5 gives 4.
int Pixel(double v) {
  // Far pans and zooms keep their pixels inside what an int holds; the drawing clips them.
  return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9)));
}

// Strict on both sides and dependent on a < b: a click's band, where a equals b, contains nothing,
// which is why the band picks carry separate click tests.
bool Entre(double v, double a, double b) { return a < v && v < b; }

}  // namespace

// Accepts a drag in whichever direction: a press at (300, 200) released at (100, 250) gives left
// 100, top 200, width 200 and height 50.
QRect BandaLosaF(double x1, double y1, double x2, double y2) {
  return QRect(Pixel(std::min(x1, x2)), Pixel(std::min(y1, y2)), Pixel(std::abs(x2 - x1)), Pixel(std::abs(y2 - y1)));
}

void ProyectarPunto(EstadoGraficoLosaFT& e, double x, double y, double z, double a1, double a2, double& xp,
                    double& yp) {
  // Turns the point by a2 about the vertical axis, then tilts it by a1; u and v are its place on
  // the picture and d its depth. In plan (a1 = -90 degrees, a2 = 0) this gives u = x, v = z and d
  // = -y, so a raised point has a smaller D + d and is enlarged.
  const double u = std::cos(a2) * x - std::sin(a2) * z;
  const double h = std::sin(a2) * x + std::cos(a2) * z;
  const double v = std::cos(a1) * y - std::sin(a1) * h;
  const double d = std::cos(a1) * h + std::sin(a1) * y;
  // Zero marks a distance not yet chosen. Extents of 10 and 6 give a minimum of 10 and a distance
  // of 15.
  if (e.DistanciaPerspectiva == 0) {
    e.DistanciaMinima = std::max(e.AnchoProyectado, e.AltoProyectado);
    e.DistanciaPerspectiva = e.DistanciaMinima + 5;
  }
  const double D = e.DistanciaPerspectiva;
  // The perspective holds in every view while its tool is pressed: in plan a flat mat keeps its
  // plan, and what stands off it (a column's stub) leans away from the centre.
  if (e.SinPerspectiva != 0 || D + d == 0) {
    xp = u;
    yp = v;
  } else {
    xp = u * D / (D + d);
    yp = v * D / (D + d);
  }
}

void ProyectarJuntas(const ModeloLosaFT& m, EstadoGraficoLosaFT& e) {
  const auto n = static_cast<size_t>(std::max(0, m.NJuntas));
  e.XP.assign(n + 1, 0.0);
  e.YP.assign(n + 1, 0.0);
  // LimitesProyectados runs only after a projection, so on the first pass the mat's plan sizes
  // stand in for the extents from which ProyectarPunto derives its distance.
  if (e.DistanciaPerspectiva == 0 && e.AnchoProyectado == 0 && e.AltoProyectado == 0) {
    e.AnchoProyectado = m.AnchoX;
    e.AltoProyectado = m.AnchoY;
  }
  const double a1 = m.AnguloVista1 * kGrado, a2 = m.AnguloVista2 * kGrado;
  const bool planta = VistaEnPlanta(m);
  e.VistaPlanta = planta ? 1 : 0;
  // Joints beyond the end of XC keep the 0 assigned above.
  for (size_t i = 1; i <= n && i < m.XC.size(); ++i) {
    // The distance must already be set before the shortcut applies: the first joint goes through
    // ProyectarPunto, which sets it, and the following flat joints are copied. Without this test a
    // flat plan would leave the distance at 0 and the perspective steps without their limits.
    if (planta && m.ZC[i] == 0 && e.DistanciaPerspectiva != 0) {
      // The plan of a flat mat is its centred plan: no trigonometry for the common case.
      e.XP[i] = m.XC[i];
      e.YP[i] = m.YC[i];
      continue;
    }
    ProyectarPunto(e, m.XC[i], m.ZC[i], m.YC[i], a1, a2, e.XP[i], e.YP[i]);
  }
}

void LimitesProyectados(const ModeloLosaFT& m, EstadoGraficoLosaFT& e) {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  bool primero = true;
  const bool linea = e.MostrarLineaUnica != 0 && VistaDeLinea(e.ModoMarcadoLosaF);
  for (int32_t i = 1; i <= m.NJuntas && static_cast<size_t>(i) < e.XP.size(); ++i) {
    const auto k = static_cast<size_t>(i);
    if (linea && (e.ModoMarcadoLosaF == ModoVistaLosaF::LineaX ? m.LineaX[k] : m.LineaY[k]) != e.LineaMostrada)
      continue;
    // The first joint shown seeds the box; starting from the zeros would pull the origin into the
    // extents of a line that lies away from it.
    if (primero) {
      x0 = x1 = e.XP[k];
      y0 = y1 = e.YP[k];
      primero = false;
    } else {
      x0 = std::min(x0, e.XP[k]);
      x1 = std::max(x1, e.XP[k]);
      y0 = std::min(y0, e.YP[k]);
      y1 = std::max(y1, e.YP[k]);
    }
  }
  e.AnchoProyectado = RedondearPar(x1 - x0, 3);
  e.AltoProyectado = RedondearPar(y1 - y0, 3);
}

bool VistaEnPlanta(const ModeloLosaFT& m) { return m.AnguloVista1 == -90 && m.AnguloVista2 == 0; }

double EscalaAjuste(const ModeloLosaFT& m, double ancho, double alto, int W, int H) {
  const double A = ancho == 0 ? 0.01 : ancho, B = alto == 0 ? 0.01 : alto;
  double bx, by;
  // In plan, extents of 10 by 5 m on 1000 x 700 pixels give 70 and 98 pixels per metre, and the
  // smaller, 70, lets both directions fit.
  if (VistaEnPlanta(m)) {
    bx = W * 0.7 / A;
    by = H * 0.7 / B;
  } else {
    // The added metre keeps the scale moderate when a view shows the mat almost edge-on: the same
    // extents give 600/11 = 54.5 and 455/6 = 75.8, so 54.5 is used.
    bx = W * 0.6 / (A + 1);
    by = H * 0.65 / (B + 1);
  }
  return bx <= by ? bx : by;
}

void PrepararTransformacion(const ModeloLosaFT& m, EstadoGraficoLosaFT& e, int W, int H) {
  ProyectarJuntas(m, e);
  ZoomDibujo();
  // The base scale survives from one redraw to the next unless a flag asks for a new fit, so
  // panning alone does not rescale the picture. Both flags are consumed here.
  if (e.RecalcularEscala || e.RecalcularVista || e.EscalaBase <= 0) {
    LimitesProyectados(m, e);
    e.EscalaBase = EscalaAjuste(m, e.AnchoProyectado, e.AltoProyectado, W, H);
    e.RecalcularEscala = 0;
    e.RecalcularVista = 0;
  }
  // Saving graphics fits to the given surface on each call, using the extents already held.
  if (e.ModoGuardarGraficos) e.EscalaBase = EscalaAjuste(m, e.AnchoProyectado, e.AltoProyectado, W, H);
  e.EscalaPantalla = e.EscalaBase * FactorZoom * (e.ModoPloteo ? 0.9 : 1.0);
  // The unit scale is captured at zoom 1 and kept at other zooms, so text and symbols grow with
  // the picture: a base of 70 stores 1/70, and at zoom 2 the screen scale 140 gives a size factor
  // of 2.
  if (FactorZoom == 1 || e.EscalaUnidad <= 0) e.EscalaUnidad = 1.0 / e.EscalaPantalla;
  e.FactorTamano = e.EscalaUnidad * e.EscalaPantalla;
  EscalaDibujo.EscalaBase = e.EscalaUnidad;
  EscalaDibujo.FactorTexto = EscalaDibujo.FactorSimbolo = e.FactorTamano;
  e.CentroX = Pixel(W / 2.0 + DesplazamientoX);
  e.CentroY = Pixel(H / 2.0 + DesplazamientoY);
}

QPoint PixelDe(const EstadoGraficoLosaFT& e, double xp, double yp) {
  return {Pixel(e.EscalaPantalla * xp + e.CentroX), Pixel(e.CentroY - e.EscalaPantalla * yp)};
}

// The joint number is not checked here: the caller must pass one that has an entry in XP and YP.
QPoint PixelJunta(const EstadoGraficoLosaFT& e, int32_t junta) {
  const auto k = static_cast<size_t>(junta);
  return PixelDe(e, e.XP[k], e.YP[k]);
}

// ---- zoom and pan ----

void FijarPuntoZoom(const EstadoGraficoLosaFT& e, double px, double py, double nuevo) {
  // Before the first scale there is no model point to hold, so only the factor changes.
  if (e.EscalaPantalla <= 0) {
    FactorZoom = nuevo;
    return;
  }
  // Finds the model point under the pixel, then shifts the pan by the distance the new factor
  // would move it. With centre 400, base 50 and zoom 1, pixel 500 is 2 m; at zoom 1.25 it would
  // land on 525, so the pan takes -25. The centre comes from the last redraw, so a second call
  // before PrepararTransformacion runs again would count the first shift twice.
  const double mx = (px - e.CentroX) / e.EscalaPantalla;
  const double my = (e.CentroY - py) / e.EscalaPantalla;
  DesplazamientoX += static_cast<float>(px - (e.CentroX + e.EscalaBase * mx * nuevo));
  DesplazamientoY += static_cast<float>(py - (e.CentroY - e.EscalaBase * my * nuevo));
  FactorZoom = nuevo;
}

bool PasoZoomRueda(EstadoGraficoLosaFT& e, double px, double py, bool adelante) {
  double f = FactorZoom + (adelante ? kPasoZoomRueda : -kPasoZoomRueda);
  // Landing exactly on the floor is accepted: 0.75 steps back to 0.5 about the pointer and returns
  // true.
  if (f < kZoomMinimoRueda) {
    FactorZoom = kZoomMinimoRueda;
    return false;
  }
  FijarPuntoZoom(e, px, py, f);
  e.RecalcularEscala = 1;
  return true;
}

bool PasoZoomEstacionario(EstadoGraficoLosaFT& e, double px, double py, bool izquierdo) {
  double f = FactorZoom + (izquierdo ? kPasoZoomRueda : -kPasoZoomRueda);
  if (f < kZoomMinimoEstacionario) {
    FactorZoom = kZoomMinimoEstacionario;
    return false;
  }
  FijarPuntoZoom(e, px, py, f);
  e.RecalcularEscala = 1;
  return true;
}

void PasoZoomRealtime(const EstadoGraficoLosaFT& e, double ancla_x, double ancla_y, double y0, double y) {
  // The drag is measured in metres at the current scale: 50 pixels upward at 100 pixels per metre
  // add 0.5 to the factor. The scale must be nonzero, so a redraw has to come first.
  double f = FactorZoom - (y - y0) / e.EscalaPantalla;
  if (f < kZoomMinimoEstacionario) f = kZoomMinimoEstacionario;
  FijarPuntoZoom(e, ancla_x, ancla_y, f);
}

bool AplicarZoomVentana(const EstadoGraficoLosaFT& e, QRect banda, int W, int H) {
  const int ancho = banda.width(), alto = banda.height();
  // Also keeps the divisions below away from a zero width or height when the band is a mere click.
  if (ancho <= 10 || alto <= 10) return false;
  const double rx = double(W) / ancho, ry = double(H) / alto;
  // A 200 x 100 band on an 800 x 600 surface has ratios 4 and 6; the factor grows by 4, so the
  // whole band stays visible.
  const double f = FactorZoom * std::min(rx, ry);
  const double ax = banda.left(), ay = banda.top();
  const double mx = (ax - e.CentroX) / e.EscalaPantalla;
  const double my = (e.CentroY - ay) / e.EscalaPantalla;
  // Same arithmetic as FijarPuntoZoom, but the band's corner is sent to pixel (0, 0) instead of
  // staying where it was.
  DesplazamientoX -= static_cast<float>(e.CentroX + e.EscalaBase * mx * f);
  DesplazamientoY -= static_cast<float>(e.CentroY - e.EscalaBase * my * f);
  FactorZoom = f;
  return true;
}

// The pan is left alone here and in AlejarZoomLosaF, so the picture scales about the pixel of the
// model's origin rather than the pointer.
void AcercarZoomLosaF() { FactorZoom += 0.1; }
void AlejarZoomLosaF() {
  FactorZoom -= 0.1;
  if (FactorZoom < kZoomMinimoRueda) FactorZoom = kZoomMinimoRueda;
}

// ---- perspective ----

bool AumentarPerspectiva(EstadoGraficoLosaFT& e) {
  // A shorter distance means a stronger perspective. The max lands exactly on the minimum, so this
  // equality test stops the next step: with a minimum of 10, 15 goes to 10 and then returns false.
  if (e.DistanciaPerspectiva == e.DistanciaMinima) return false;
  e.DistanciaPerspectiva = std::max(e.DistanciaMinima, e.DistanciaPerspectiva - 10);
  e.RecalcularEscala = 1;
  return true;
}

bool DisminuirPerspectiva(EstadoGraficoLosaFT& e) {
  const double tope = e.DistanciaMinima + 200;
  if (e.DistanciaPerspectiva == tope) return false;
  e.DistanciaPerspectiva = std::min(tope, e.DistanciaPerspectiva + 10);
  e.RecalcularEscala = 1;
  return true;
}

void RestablecerPerspectiva(EstadoGraficoLosaFT& e) {
  // Zero makes the next ProyectarPunto derive the distance again from the extents then held.
  e.DistanciaPerspectiva = 0;
  e.RecalcularEscala = 1;
}

// ---- picking ----

bool JuntaEnVista(const ModeloLosaFT& m, const EstadoGraficoLosaFT& e, int32_t j) {
  const auto k = static_cast<size_t>(j);
  switch (e.ModoMarcadoLosaF) {
    case ModoVistaLosaF::Completa:
    case ModoVistaLosaF::Dimensiones: return true;
    case ModoVistaLosaF::LineaX: return m.LineaX[k] == e.LineaMostrada;
    case ModoVistaLosaF::LineaY: return m.LineaY[k] == e.LineaMostrada;
    // JuntasPrincipales may be shorter than the joint list; a joint beyond its end counts as not
    // principal.
    case ModoVistaLosaF::Principal: return k < e.JuntasPrincipales.size() && e.JuntasPrincipales[k];
    default: return false;
  }
}

bool MiembroEnVista(const ModeloLosaFT& m, const EstadoGraficoLosaFT& e, int32_t k) {
  const auto n = static_cast<size_t>(k);
  const auto i = static_cast<size_t>(m.I9[n]), j = static_cast<size_t>(m.J9[n]);
  switch (e.ModoMarcadoLosaF) {
    case ModoVistaLosaF::Completa:
    case ModoVistaLosaF::Dimensiones: return true;
    case ModoVistaLosaF::LineaX:
      // A member must run in the line's direction and have both ends on it; a cross member that
      // only touches the line is left out. Both ends must be valid joint numbers, since they index
      // the line tables directly.
      return m.MDir[n] == 0 && m.LineaX[i] == e.LineaMostrada && m.LineaX[j] == e.LineaMostrada;
    case ModoVistaLosaF::LineaY:
      return m.MDir[n] == 1 && m.LineaY[i] == e.LineaMostrada && m.LineaY[j] == e.LineaMostrada;
    case ModoVistaLosaF::Principal: return m.Principal[n];
    default: return false;
  }
}

int SeleccionarJuntas(const ModeloLosaFT& m, EstadoGraficoLosaFT& e, QRect banda, bool agregar) {
  const auto n = static_cast<size_t>(m.NJuntas) + 1;
  // The selection is emptied before the view is examined, so a pick without `agregar` clears it
  // even in a view where nothing can be picked. With `agregar`, resize keeps the earlier marks.
  if (!agregar) {
    e.JuntasSeleccionadas.assign(n, false);
    e.JuntasPrincipales.assign(n, false);
  } else {
    e.JuntasSeleccionadas.resize(n, false);
    e.JuntasPrincipales.resize(n, false);
  }
  // The far edges come from width and height because QRect::right() and bottom() return one pixel
  // less.
  const double L = banda.x(), T = banda.y(), R = L + banda.width(), B = T + banda.height();
  int cuenta = 0;
  const bool lineaX = e.ModoMarcadoLosaF == ModoVistaLosaF::LineaX,
             lineaY = e.ModoMarcadoLosaF == ModoVistaLosaF::LineaY;
  if (e.ModoMarcadoLosaF != ModoVistaLosaF::Completa && !lineaX && !lineaY) return 0;
  for (int32_t j = 1; j <= m.NJuntas; ++j) {
    const auto k = static_cast<size_t>(j);
    if (lineaX && m.LineaX[k] != e.LineaMostrada) continue;
    if (lineaY && m.LineaY[k] != e.LineaMostrada) continue;
    const QPoint p = PixelJunta(e, j);
    const double xs = p.x(), ys = p.y();
    const bool enBanda = Entre(xs, L, R) && Entre(ys, T, B);
    // Being near opposite sides at once is possible only for a band under 16 pixels each way. A
    // click at (100, 100) takes a joint at (106, 95).
    const bool clic = std::abs(xs - L) < kToleranciaClicJunta && std::abs(xs - R) < kToleranciaClicJunta &&
                      std::abs(ys - T) < kToleranciaClicJunta && std::abs(ys - B) < kToleranciaClicJunta;
    if (enBanda || clic) {
      // Joints already selected are not counted again, so adding the same band twice returns 0 the
      // second time.
      if (!e.JuntasSeleccionadas[k]) ++cuenta;
      e.JuntasSeleccionadas[k] = true;
    }
  }
  return cuenta;
}

int SeleccionarMiembros(const ModeloLosaFT& m, EstadoGraficoLosaFT& e, QRect banda, bool agregar) {
  const auto n = static_cast<size_t>(m.NMiembros) + 1;
  if (!agregar) e.MiembrosSeleccionados.assign(n, false);
  else e.MiembrosSeleccionados.resize(n, false);
  const double L = banda.x(), T = banda.y(), R = L + banda.width(), B = T + banda.height();
  const ModoVistaLosaF vista = e.ModoMarcadoLosaF;
  if (vista != ModoVistaLosaF::Completa && vista != ModoVistaLosaF::LineaX && vista != ModoVistaLosaF::LineaY) return 0;
  int cuenta = 0;
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const auto c = static_cast<size_t>(k);
    const uint8_t dir = m.MDir[c];
    // VigasX keeps direction 0 and VigasY direction 1; other selection modes let both through.
    if (e.ModoSeleccion == ModoSeleccionLosaF::VigasX && dir != 0) continue;
    if (e.ModoSeleccion == ModoSeleccionLosaF::VigasY && dir != 1) continue;
    const auto i = static_cast<size_t>(m.I9[c]), j = static_cast<size_t>(m.J9[c]);
    if (vista == ModoVistaLosaF::LineaX && (m.LineaX[i] != e.LineaMostrada || m.LineaX[j] != e.LineaMostrada)) continue;
    if (vista == ModoVistaLosaF::LineaY && (m.LineaY[i] != e.LineaMostrada || m.LineaY[j] != e.LineaMostrada)) continue;
    QPoint a = PixelJunta(e, m.I9[c]), b = PixelJunta(e, m.J9[c]);
    // Left end first for members along X, lower end first for members along Y, whichever end
    // the member stores first.
    if (dir == 0 ? a.x() > b.x() : a.y() < b.y()) std::swap(a, b);
    const double xI = a.x(), yI = a.y(), xJ = b.x(), yJ = b.y();
    const auto cerca = [](double v, double p, double q) {
      return std::abs(v - p) < kToleranciaClicMiembro && std::abs(v - q) < kToleranciaClicMiembro;
    };
    const bool dentro = Entre(xI, L, R) && Entre(yI, T, B) && Entre(xJ, L, R) && Entre(yJ, T, B);
    const bool cruzaX = xI < L && xJ > R && Entre(yI, T, B) && Entre(yJ, T, B);
    const bool cruzaY = Entre(xI, L, R) && Entre(xJ, L, R) && yI > B && yJ < T;
    // Only the left end's row has to lie in the band, which admits sloped members whose right end
    // leaves it.
    const bool cruzaXI = xI < L && xJ > R && Entre(yI, T, B);
    const bool diagonal = xI < L && yI > B && xJ > R && yJ < T;
    // Click tests for a band too small to enclose a row or column. A level member at row 200 from
    // column 100 to 300 is taken by a click at (180, 207), since 7 is under 10.
    const bool clicX = xI < L && xJ > R && cerca(yI, T, B) && cerca(yJ, T, B);
    const bool clicY = cerca(xI, L, R) && cerca(xJ, L, R) && yI > B && yJ < T;
    if (dentro || cruzaX || cruzaY || cruzaXI || diagonal || clicX || clicY) {
      if (!e.MiembrosSeleccionados[c]) ++cuenta;
      e.MiembrosSeleccionados[c] = true;
    }
  }
  return cuenta;
}

int ToleranciaLectura(const EstadoGraficoLosaFT& e) {
  // At 30 pixels per metre the tolerance is 6; at 10 it would be 2 and is raised to 5, at 100 it
  // would be 20 and is cut to 10.
  const int t = Pixel(e.EscalaPantalla * 0.2);
  return std::clamp(t, 5, 10);
}

int32_t JuntaEnPunto(const ModeloLosaFT& m, const EstadoGraficoLosaFT& e, double x, double y) {
  const int t = ToleranciaLectura(e);
  // Before the first projection XP is empty and this limit is -1, so the loop does not run and the
  // result is 0.
  const int32_t n = std::min<int32_t>(m.NJuntas, static_cast<int32_t>(e.XP.size()) - 1);
  for (int32_t j = 1; j <= n; ++j) {
    const QPoint p = PixelJunta(e, j);
    if (std::abs(x - p.x()) <= t && std::abs(y - p.y()) <= t) return j;
  }
  return 0;
}

int32_t JuntaBajoPulsacion(const ModeloLosaFT& m, const EstadoGraficoLosaFT& e, double x, double y) {
  const int32_t n = std::min<int32_t>(m.NJuntas, static_cast<int32_t>(e.XP.size()) - 1);
  for (int32_t j = 1; j <= n; ++j) {
    const QPoint p = PixelJunta(e, j);
    if (std::abs(x - p.x()) < 10 && std::abs(y - p.y()) < 10) return j;
  }
  return 0;
}

int32_t MiembroEnPunto(const ModeloLosaFT& m, const EstadoGraficoLosaFT& e, double x, double y) {
  // Accepts the bounds in either order, because the ends are used here as the member stores them.
  const auto entre = [](double v, double a, double b) { return (v > a && v < b) || (v > b && v < a); };
  const int32_t n = std::min<int32_t>(m.NJuntas, static_cast<int32_t>(e.XP.size()) - 1);
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const auto c = static_cast<size_t>(k);
    const int32_t i = m.I9[c], j = m.J9[c];
    if (i < 1 || j < 1 || i > n || j > n) continue;
    const double dx = e.XP[static_cast<size_t>(j)] - e.XP[static_cast<size_t>(i)];
    const double dy = e.YP[static_cast<size_t>(j)] - e.YP[static_cast<size_t>(i)];
    const double l = std::hypot(dx, dy);
    // Skips members whose projected ends coincide, such as one seen end-on, which have no
    // direction to divide by.
    if (!(l > 0)) continue;
    const double coseno = dx / l, seno = dy / l;
    const QPoint pi = PixelJunta(e, i), pj = PixelJunta(e, j);
    // Upright and level members on screen are told apart at 8 decimals.
    const bool vertical = RedondearPar(coseno, 8) == 0, horizontal = RedondearPar(seno, 8) == 0;
    bool pasa;
    // The row of the segment at column x is compared with y; the slope is subtracted because rows
    // grow downward. From (100, 300) rising at 45 degrees, column 150 gives row 250, so a click at
    // (150, 256) hits. Upright members take the other branch, which avoids dividing by a cosine
    // near 0.
    if (!vertical)
      pasa = entre(x, pi.x(), pj.x()) && entre(y, pi.y(), pj.y()) &&
             std::abs(pi.y() - (x - pi.x()) * seno / coseno - y) < 10;
    else
      pasa = std::abs(x - pi.x()) < 10 && entre(y, pi.y(), pj.y());
    // A level member has both ends on practically one row, so the strict row test above fails for
    // it and it is measured by row distance alone.
    if (!pasa && horizontal) pasa = entre(x, pi.x(), pj.x()) && std::abs(y - pi.y()) < 10;
    if (pasa) return k;
  }
  return 0;
}

void InicializarValoresLosaF(ModeloLosaFT& m, EstadoGraficoLosaFT& e) {
  m.AnguloVista1 = -90;
  m.AnguloVista2 = 0;
  FactorZoom = 1;
  DesplazamientoX = DesplazamientoY = 0;
  e.RecalcularEscala = e.RecalcularVista = 1;
  // Makes the next PrepararTransformacion capture the unit scale afresh. With the distance and
  // extents also zeroed below, the next projection starts again from the mat's plan sizes.
  e.EscalaUnidad = 0;
  e.DistanciaPerspectiva = 0;
  e.AnchoProyectado = e.AltoProyectado = 0;
  e.ModoMarcadoLosaF = ModoVistaLosaF::Completa;
  e.MostrarLineaUnica = 0;
  e.ModoSeleccion = ModoSeleccionLosaF::Ninguno;
  e.ModoZoom = ModoZoomLosaF::Ninguno;
  e.ModoInsercion = false;
  e.JuntasVisibles = -1;
  e.NumerarJuntas = 0;
  e.VerNumJuntasTemporal = 0;
  e.NumerarMiembrosX = e.NumerarMiembrosY = 0;
  e.LongitudMiembrosX = e.LongitudMiembrosY = 0;
  e.DimensionMiembrosX = e.DimensionMiembrosY = 0;
  e.NumeracionLineas = e.VerNumLineasFijar = 0;
  e.VerNumLineasTemporal = 0;
  e.VerColumnas = 0;
  e.GraficarColumnas = 0;
  e.VerCargasColumnas = 0;
  e.CasoCargasColumnas = 1;
  e.JuntaResaltada = 0;
  e.ModoPloteo = e.ModoGuardarGraficos = 0;
  // Sized from the current counts, so the model must be loaded before this runs.
  e.JuntasSeleccionadas.assign(static_cast<size_t>(m.NJuntas) + 1, false);
  e.MiembrosSeleccionados.assign(static_cast<size_t>(m.NMiembros) + 1, false);
}

}  // namespace cimbra
