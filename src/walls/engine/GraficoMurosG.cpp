#include "walls/engine/GraficoMurosG.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "diseno/engine/EstadoZoom.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"
#include "walls/engine/AjusteDibujoMuro.h"
#include "walls/engine/DatosMuros.h"

namespace cimbra {

namespace {

constexpr uint32_t kOscuroG = RGB(26, 33, 34);
constexpr uint32_t kSueloG = RGB(250, 209, 175);
constexpr uint32_t kMuroG = RGB(176, 193, 198);
constexpr uint32_t kSobrecargaG = RGB(245, 192, 192);
constexpr uint32_t kActivoG = RGB(201, 185, 232);
constexpr uint32_t kDiagramaSobrecargaG = RGB(251, 214, 183);
constexpr uint32_t kPresionG = RGB(244, 187, 187);
constexpr uint32_t kIncrementoG = RGB(165, 191, 235);
constexpr uint32_t kEmpujeFlechaG = RGB(240, 158, 159);
constexpr uint32_t kPesoFlechaG = RGB(175, 196, 237);
constexpr uint32_t kRoceFlechaG = RGB(247, 182, 131);
constexpr uint32_t kRojoG = RGB(255, 0, 0);
constexpr uint32_t kTextoBotonG = 0x80000012u;

int pxg(double v) { return RedondearPixel(v); }

// Scale and origin of a gravity-wall view: the toe at (X0, Y0); x and y upwards from the toe, as the
// analysis measures them. The outline's typed coordinates are moved by its toe corner (rx, ry).
// s: pixels per metre; z: FactorSimbolo, which equals FactorTexto.
struct MarcoG : VistaDibujo {
  MarcoG() = default;
  MarcoG(const MarcoG&) = delete;
  double& f = z;  // FactorTexto
  double& X0 = x0;
  double& Y0 = y0;
  double L = 0, H = 0, T = 0, rx = 0, ry = 0;
};

// A label waits until every shape of its view is drawn, so that it is placed clear of all of them.
struct PendienteG {
  QString texto;
  int x = 0, y = 0;
  double angulo = 0;
  uint32_t color = 0;
  bool negrita = false;
  double puntos = 8;
};

using MedidaG = MedidaTexto;

void ColocarG(Superficie& sup, const MarcoG& m, std::vector<PendienteG>& lista) {
  const uint32_t texto = sup.ForeColor();
  for (const PendienteG& e : lista) {
    sup.FijarFontBold(e.negrita);
    MedirTexto(sup, e.texto, e.puntos, m.f);
    sup.FijarForeColor(e.color ? e.color : texto);
    // Zoomed or panned, as the view laid out whole placed it.
    ColocarEnVista(sup, e.texto, {e.x, e.y}, m.z,
                   [&](QPoint a) { return ColocarEtiqueta(sup, e.texto, a.x(), a.y(), e.angulo); });
  }
  sup.FijarForeColor(texto);
  sup.FijarFontBold(false);
  lista.clear();
}

// The lines of a text block (a title over its subtitle and checks) placed as one block, so that a
// drawing too narrow for them keeps their column and their order.
void ColocarBloqueG(Superficie& sup, const MarcoG& m, std::vector<PendienteG>& lista) {
  std::vector<LineaBloque> bloque;
  for (const PendienteG& e : lista) {
    sup.FijarFontBold(e.negrita);
    MedirTexto(sup, e.texto, e.puntos, m.f);
    bloque.push_back({e.texto, {e.x, e.y}, sup.Font(), e.color});
  }
  sup.FijarFontBold(false);
  ColocarBloqueEnVista(sup, bloque, m.z);
  lista.clear();
}

// A view's extra reduction of the fitted scale, so that its labels stay on a narrow surface; 1
// outside DibujarMuroAjustado.
double ajusteEscalaG = 1.0;

// The wall's mid-height stands at this fraction of the surface's height: higher up in a workbook's
// picture.
double FraccionAlturaMuroG() { return DibujoParaExcel != 0 ? 1 / 2.5 : 1 / 2.0; }

// Steps shared by the three views: clear, grid, fit and origin. `desplazar` moves an export one
// metre right (a workbook's picture 1.5 m), as the pressure views do. False when there is nothing to draw.
bool PrepararG(Superficie& sup, MarcoG& m, bool desplazar) {
  const DatosMuroGravedadT& g = DatosMuroGravedad;
  const ResultadosMuroT& r = ResultadosMuro;
  sup.Cls();
  if (ModoExportacion == 0) DibujarCuadricula(sup, 80);
  if (g.VerticesP.empty()) return false;
  sup.FijarFontName(QStringLiteral("Tahoma"));
  sup.FijarFontBold(false);
  sup.FijarFontUnderline(false);
  sup.FijarForeColor(ColorRGB(kTextoBotonG));
  const VerticeMuro toe = ReferenciaMuroGravedad(g.VerticesP);
  m.rx = toe.x;
  m.ry = toe.Y;
  m.L = r.L;
  m.H = r.HMuro;
  m.T = r.HTalud;
  if (!(m.L > 0.0) || !(m.H > 0.0) || !std::isfinite(m.L + m.H + m.T)) return false;
  const double W = sup.ScaleWidth(), Hs = sup.ScaleHeight();
  if (!EscalarDibujoReducido(std::min(0.55 * W / (m.L + 2), 0.7 * Hs / (m.H + m.T + 2)), ajusteEscalaG, m.s)) return false;
  m.z = EscalaDibujo.FactorSimbolo;
  m.f = EscalaDibujo.FactorTexto;
  // A workbook's picture holds the wall higher up and, in the pressure views, further right.
  const double corrimiento = desplazar && ModoExportacion != 0 ? (DibujoParaExcel != 0 ? 1.5 : 1.0) * m.s : 0.0;
  m.X0 = pxg(W / 2 - m.s * m.L / 2 + corrimiento + DesplazamientoX);
  m.Y0 = pxg(Hs * FraccionAlturaMuroG() + m.s * m.H / 2 + DesplazamientoY);
  return true;
}

void PoligonoG(Superficie& sup, const std::vector<QPoint>& p, uint32_t relleno, int estilo, bool mascara) {
  if (p.size() < 3) return;
  if (mascara) sup.FijarDrawMode(Superficie::ModoMascara);
  sup.FijarFillColor(relleno);
  sup.FijarFillStyle(Superficie::RellenoSolido);
  const QPen anterior = sup.SeleccionarLapiz(LapizGDI(1, estilo, kOscuroG));
  sup.Poligono(p.data(), static_cast<int>(p.size()));
  sup.SeleccionarLapiz(anterior);
  sup.FijarFillStyle(Superficie::RellenoTransparente);
  if (mascara) sup.FijarDrawMode(Superficie::ModoCopiar);
  if (estilo == 0) RegistrarContorno(sup, p.data(), static_cast<int>(p.size()));
}

std::vector<QPoint> PuntosG(const MarcoG& m, const std::vector<VerticeMuro>& v) {
  std::vector<QPoint> p;
  p.reserve(v.size());
  for (const VerticeMuro& q : v) p.emplace_back(m.X(q.x - m.rx), m.Y(q.Y - m.ry));
  return p;
}

// Soil on the wall, soil in front, the wall itself.
void SeccionG(Superficie& sup, const MarcoG& m) {
  const DatosMuroGravedadT& g = DatosMuroGravedad;
  PoligonoG(sup, PuntosG(m, g.VerticesN), kSueloG, 2, true);
  PoligonoG(sup,
            {{pxg(m.X0 - 20 * m.z), pxg(m.Y0)}, {m.X(m.L / 2), pxg(m.Y0)}, {m.X(m.L / 2), m.Y(g.Df)},
             {pxg(m.X0 - 20 * m.z), m.Y(g.Df)}},
            kSueloG, 2, true);
  PoligonoG(sup, PuntosG(m, g.VerticesP), kMuroG, 0, false);
}

void CotaVerticalG(Superficie& sup, const MarcoG& m, double k, double t, double alto, std::vector<PendienteG>& lista) {
  const int x = pxg(m.X0 - k * m.z), y0 = pxg(m.Y0), y1 = m.Y(alto);
  LineaCota(sup, x, y0, x, y1);
  LineaCota(sup, pxg(m.X0 - 10 * m.z), y0, pxg(m.X0 - t * m.z), y0);
  LineaCota(sup, pxg(m.X0 - 10 * m.z), y1, pxg(m.X0 - t * m.z), y1);
  DibujarPuntas(sup, x, y0 - 1, false, false, false, true, ColorCotaDibujo);
  DibujarPuntas(sup, x, y1 + 1, false, false, true, false, ColorCotaDibujo);
  const QString texto = Formato(alto, QStringLiteral("0.00"));
  const MedidaG md = MedirTexto(sup, texto, 8, m.f);
  lista.push_back({texto, pxg(m.X0 - k * m.z - md.w - 2 * m.z), pxg(m.Y0 - m.s * alto / 2 - md.h / 2.0)});
}

// A force arrow with its tip at (x, y), pointing one way, of the views' size.
void FlechaG(Superficie& sup, const MarcoG& m, int x, int y, bool izq, bool der, bool arr, bool aba, uint32_t color) {
  DibujarFlechas(sup, x, y, izq, der, arr, aba, color, pxg(10 * m.z), pxg(3 * m.z), pxg(35 * m.z));
  const double largo = 35 * m.z;
  const double dx = izq ? largo : der ? -largo : 0, dy = arr ? largo : aba ? -largo : 0;
  sup.RegistrarObstaculo(QLineF(x, y, x + dx, y + dy), 6 * m.z);
}

QString Tf(double v) { return Formato(v, QStringLiteral("0.000")) + QStringLiteral(" tf"); }

// The pressure views (static or seismic) of the gravity wall: diagrams, arrows, base
// pressure and the text block with the checks at the sheet's limits.
void EmpujesG(Superficie& sup, const DatosGeneralesDisenoT& generales, bool sismico) {
  MarcoG m;
  if (!PrepararG(sup, m, true)) return;
  const DatosMuroGravedadT& g = DatosMuroGravedad;
  const ResultadosMuroT& r = ResultadosMuro;
  const ComprobacionesMuro c = ComprobacionesCaso(r, sismico);
  const PresionesBase& presiones = *c.Presiones;
  if (!(c.PresionMayor > 0.0) || !std::isfinite(c.PresionMayor)) return;
  const double k = 40 * FactorZoom / c.PresionMayor;
  const double s = m.s, z = m.z, L = m.L, H = m.H, T = m.T;
  std::vector<PendienteG> lista;
  const auto etiqueta = [&](const QString& t, double x, double y, double angulo = 0) {
    lista.push_back({t, pxg(x), pxg(y), angulo});
  };
  SeccionG(sup, m);
  // Toe and heel markers.
  const auto marca = [&](double x, uint32_t lapiz, uint32_t relleno, uint32_t brillo) {
    QPainter& p = sup.Pintor();
    p.save();
    p.setTransform(sup.TransformacionBase());
    p.setPen(sup.LapizEnDispositivo(LapizGDI(1, 0, lapiz)));
    p.setBrush(ColorQt(relleno));
    p.drawEllipse(QPointF(x, m.Y0), 0.07 * s, 0.07 * s);
    p.setPen(sup.LapizEnDispositivo(LapizGDI(1, 0, brillo)));
    p.setBrush(ColorQt(brillo));
    p.drawEllipse(QPointF(x - z, m.Y0 - z), 0.07 * s / 4, 0.07 * s / 4);
    p.restore();
  };
  marca(m.X0, RGB(74, 0, 0), RGB(254, 0, 0), RGB(254, 208, 208));
  marca(m.X0 + s * L, RGB(89, 0, 89), RGB(230, 0, 230), RGB(254, 208, 254));
  const double Yh = m.Y0 - s * H;
  if (!sismico && g.SobreCargaT > 0.0) {
    PoligonoG(sup,
              {{m.X(L), pxg(Yh - 3 * z)}, {m.X(L + 1.5), pxg(Yh - 3 * z)}, {m.X(L + 1.5), pxg(Yh - 23 * z)},
               {m.X(L), pxg(Yh - 23 * z)}},
              kSobrecargaG, 0, true);
    DibujarPuntas(sup, m.X(L), pxg(Yh - 3 * z - 1), false, false, false, true, kOscuroG);
    DibujarPuntas(sup, m.X(L + 1.5), pxg(Yh - 3 * z - 1), false, false, false, true, kOscuroG);
    const QString t = Formato(g.SobreCargaT, QStringLiteral("0.00")) + QStringLiteral(" tf/m2");
    const MedidaG md = MedirTexto(sup, t, 8, m.f);
    etiqueta(t, m.X0 + s * (L + 0.75) - md.w / 2.0, Yh - 11 * z - md.h / 2.0);
  }
  if (sismico && g.OpcionSismo) {
    const double Xi = m.X0 + s * (L + 1.2) + 10 * z;
    PoligonoG(sup, {{pxg(Xi), pxg(m.Y0)}, {m.X(L + 2), m.Y(H + T)}, {pxg(Xi), m.Y(H + T)}}, kIncrementoG, 0, true);
    const int xd = pxg(m.X0 + s * (L + 1.2) + 5 * z + s / 3), yd = pxg(m.Y0 - s * 2 * (H + T) / 3);
    FlechaG(sup, m, xd, yd, true, false, false, false, kEmpujeFlechaG);
    const MedidaG md = MedirTexto(sup, Tf(r.DeltaEa), 8, m.f);
    etiqueta(Tf(r.DeltaEa), xd + 41 * z, yd - md.h / 2.0);
    // The weight's arrow comes down onto the centroid: the inertia leaves it to the front, its
    // tail just clear of that arrowhead, with its value ahead of its tip.
    const int xm = m.X(r.XG), ym = m.Y(r.YG);
    const int punta = pxg(xm - 9 * z - 35 * z);
    FlechaG(sup, m, punta, ym, true, false, false, false, kEmpujeFlechaG);
    const MedidaG mm = MedirTexto(sup, Tf(r.FSMuro), 8, m.f);
    etiqueta(Tf(r.FSMuro), punta - 6 * z - mm.w, ym - mm.h / 2.0);
  }
  // Active pressure and its thrust; a fill whose cohesion takes the whole thrust pushes nothing,
  // and the static view says so where the thrust would act.
  const double Xa = m.X0 + s * L + 5 * z;
  const bool empuje = r.EaX > 0.0;
  if (empuje) {
    PoligonoG(sup, {{pxg(Xa), m.Y(H + T)}, {pxg(Xa), pxg(m.Y0)}, {pxg(Xa + 1.2 * s), pxg(m.Y0)}}, kActivoG, 0, true);
    const int x = pxg(m.X0 + s * (L + 1.2 / 3) + 5 * z), y = pxg(m.Y0 - s * (H + T) / 3);
    FlechaG(sup, m, x, y, true, false, false, false, kEmpujeFlechaG);
    const MedidaG md = MedirTexto(sup, Tf(r.EaX), 8, m.f);
    etiqueta(Tf(r.EaX), m.X0 + s * (L + 1.2 / 3) + 48 * z, y - md.h / 2.0);
  } else if (!sismico) {
    const MedidaG md = MedirTexto(sup, TextoSinEmpuje, 8, m.f);
    etiqueta(TextoSinEmpuje, Xa + 5 * z, m.Y0 - s * (H + T) / 3 - md.h / 2.0);
  }
  if (!sismico && g.SobreCargaT > 0.0 && r.Ews > 0.0) {
    const double Xs = m.X0 + s * (L + 1.2) + 10 * z;
    PoligonoG(sup, {{pxg(Xs), pxg(m.Y0)}, {pxg(Xs + 0.5 * s), pxg(m.Y0)}, {pxg(Xs + 0.5 * s), m.Y(H)}, {pxg(Xs), m.Y(H)}},
              kDiagramaSobrecargaG, 0, true);
    const int x = pxg(Xs + 0.25 * s), y = pxg(m.Y0 - s * H / 2);
    FlechaG(sup, m, x, y, true, false, false, false, kEmpujeFlechaG);
    const MedidaG md = MedirTexto(sup, Tf(r.Ews), 8, m.f);
    etiqueta(Tf(r.Ews), m.X0 + s * (L + 1.2) + 5 * z + 0.25 * s + 48 * z, y - md.h / 2.0);
  }
  const auto peso = [&](double x, double y, double valor) {
    const int xt = pxg(x), yt = pxg(y);
    FlechaG(sup, m, xt, yt, false, false, false, true, kPesoFlechaG);
    const MedidaG md = MedirTexto(sup, Tf(valor), 8, m.f);
    etiqueta(Tf(valor), xt - md.h / 2.0 - 2 * z + 3 * z, yt - 41 * z, 90);
  };
  if (g.AnguloIT > 0.0 && empuje) {
    const int x = m.X(L), y = pxg(m.Y0 - s * (H + T) / 3);
    FlechaG(sup, m, x, y, false, false, false, true, kPesoFlechaG);
    const MedidaG md = MedirTexto(sup, Tf(r.EaY), 8, m.f);
    etiqueta(Tf(r.EaY), x - md.h, y - 41 * z, 90);
  }
  peso(m.X0 + s * r.XG - 3 * z, m.Y0 - s * r.YG, r.PesoMuro);
  if (!g.VerticesN.empty()) peso(m.X0 + s * r.XGT - 3 * z, m.Y0 - s * r.YGT, r.PesoTierra);
  {
    const int x = m.X(L / 2), y = pxg(m.Y0);
    FlechaG(sup, m, x, y, false, true, false, false, kRoceFlechaG);
    const QString t = Tf(sismico ? r.FzaRoceS : r.FzaRoce);
    const MedidaG md = MedirTexto(sup, t, 8, m.f);
    etiqueta(t, m.X0 + s * L / 2 - 13 * z - md.w, m.Y0 - md.h - 2 * z);
  }
  if (g.OpcionPasivo && g.Df > 0.0) {
    const double Xp = m.X0 - 20 * z;
    if (g.CohesionB != 0.0)
      PoligonoG(sup, {{pxg(Xp), pxg(m.Y0)}, {pxg(Xp - 0.8 * s), pxg(m.Y0)}, {pxg(Xp - 0.4 * s), m.Y(g.Df)}, {pxg(Xp), m.Y(g.Df)}},
                kActivoG, 0, true);
    else
      PoligonoG(sup, {{pxg(Xp), pxg(m.Y0)}, {pxg(Xp - 0.6 * s), pxg(m.Y0)}, {pxg(Xp), m.Y(g.Df)}}, kActivoG, 0, true);
    const double Yp = m.Y0 - s * (1.0 / 3 + 0.5) * g.Df / 2;
    const int x = pxg(m.X0 - 0.2 * s - 20 * z);
    FlechaG(sup, m, x, pxg(Yp + 2 * z), false, true, false, false, kRoceFlechaG);
    const MedidaG md = MedirTexto(sup, Tf(r.EP), 8, m.f);
    etiqueta(Tf(r.EP), m.X0 - 0.2 * s - 20 * z - 41 * z - md.w, Yp - md.h / 2.0);
  }
  // Base pressure over the contact stretch: the whole base, or the no-tension triangle from the
  // loaded edge with the length in contact.
  {
    const double Yb = m.Y0 + 15 * z;
    const double desde = presiones.Desde(L), hasta = presiones.Hasta(L);
    const bool completo = !(presiones.Contacto < L);
    const double pDesde = desde > 0.0 ? 0.0 : presiones.Toe, pHasta = hasta < L ? 0.0 : presiones.Talon;
    PoligonoG(sup,
              {{m.X(desde), pxg(Yb)}, {m.X(desde), pxg(Yb + k * pDesde)}, {m.X(hasta), pxg(Yb + k * pHasta)},
               {m.X(hasta), pxg(Yb)}},
              kPresionG, 0, true);
    const int punta = sismico ? pxg(Yb + z) : pxg(Yb + 1);
    if (completo || pDesde > 0.0) {
      DibujarPuntas(sup, m.X(desde), punta, false, false, true, false, kOscuroG);
      const QString t1 = Formato(pDesde, QStringLiteral("0.00")) + QStringLiteral(" tf/m2");
      const MedidaG m1 = MedirTexto(sup, t1, 8, m.f);
      etiqueta(t1, m.X0 + s * desde - m1.h - 3 * z, Yb + m1.w + 3 * z, 90);
    }
    if (completo || pHasta > 0.0) {
      DibujarPuntas(sup, m.X(hasta), punta, false, false, true, false, kOscuroG);
      const QString t2 = Formato(pHasta, QStringLiteral("0.00")) + QStringLiteral(" tf/m2");
      const MedidaG m2 = MedirTexto(sup, t2, 8, m.f);
      etiqueta(t2, m.X0 + s * hasta + 3 * z, Yb + m2.w + 3 * z, 90);
    }
    if (!completo) {
      const QString t = TextoContactoMuro(presiones.Contacto);
      const MedidaG md = MedirTexto(sup, t, 8, m.f);
      etiqueta(t, m.X0 + s * (desde + hasta) / 2 - md.w / 2.0, Yb + k * std::max(pDesde, pHasta) + 4 * z);
    }
  }
  ColocarG(sup, m, lista);
  // The text block: title, subtitle, the factors and, in red, each check that fails at the
  // sheet's limits (1.5 static, 1.4 seismic; Qadm).
  sup.FijarFontBold(true);
  const MedidaG ref = MedirTexto(sup, QStringLiteral("F.SEGURIDAD AL DESLIZAMIENTO = 2.00"), 10, m.f);
  double xt = (m.X0 + 0.4 * s) - ref.w;
  const double yTop = m.Y0 - s * H;
  const QString titulo = g.Titulo + QStringLiteral(" (") + g.Nombre + QStringLiteral(")");
  if (ZoomEnExtension()) xt = std::max(xt, 6.0);
  lista.push_back({titulo, pxg(xt), pxg(yTop - ref.h), 0, 0, true, 10});
  QString subtitulo = sismico ? QStringLiteral("Empuje de Tierra + Sismo")
                              : (g.SobreCargaT > 0.0 ? QStringLiteral("Empuje de Tierra + Sobrecarga")
                                                     : QStringLiteral("Empuje de Tierra"));
  lista.push_back({subtitulo.toUpper(), pxg(xt), pxg(yTop + 5 * z)});
  double o = 25 * z;
  const auto linea = [&](const QString& t, uint32_t color = 0) {
    lista.push_back({t, pxg(xt), pxg(yTop + o), 0, color});
    o += 20 * z;
  };
  const QString p2 = QStringLiteral("0.00"), limite = Formato(c.Limite, p2);
  const QString sinEmpuje = TextoSinEmpuje.toUpper();
  linea(QStringLiteral("F.SEGURIDAD AL DESLIZAMIENTO = ") + (c.EmpujaDeslizamiento ? Formato(c.FSDzl, p2) : sinEmpuje));
  if (c.EmpujaDeslizamiento && !CumpleFactorSeguridad(c.FSDzl, c.Limite))
    linea(QStringLiteral("F.S. DESLIZAMIENTO (") + Formato(c.FSDzl, p2) + QStringLiteral(") > ") + limite, kRojoG);
  linea(QStringLiteral("F.SEGURIDAD AL VOLCAMIENTO = ") + (c.EmpujaVolcamiento ? Formato(c.FSVol, p2) : sinEmpuje));
  if (c.EmpujaVolcamiento && !CumpleFactorSeguridad(c.FSVol, c.Limite))
    linea(QStringLiteral("F.S. VOLCAMIENTO (") + Formato(c.FSVol, p2) + QStringLiteral(") > ") + limite, kRojoG);
  const QString punto = QString::number(c.PuntoMayor);
  linea(QStringLiteral("Q.ACTUANTE(") + punto + QStringLiteral(") = ") + Formato(c.PresionMayor / 10, p2) +
        QStringLiteral(" kgf/cm2"));
  if (!CumplePresion(c.PresionMayor, generales.Qadm))
    linea(QStringLiteral("Q.ACTUANTE(") + punto + QStringLiteral(") (") + Formato(c.PresionMayor / 10, p2) +
              QStringLiteral(") > ") + Formato(generales.Qadm, p2),
          kRojoG);
  ColocarBloqueG(sup, m, lista);
}

}  // namespace

static void GeometriaMuroGSinAjuste(Superficie& sup) {
  MarcoG m;
  if (!PrepararG(sup, m, false)) return;
  const DatosMuroGravedadT& g = DatosMuroGravedad;
  std::vector<PendienteG> lista;
  SeccionG(sup, m);
  const double s = m.s, z = m.z, L = m.L, H = m.H;
  // Base width below the base.
  {
    const int y = pxg(m.Y0 + 20 * z), x0 = m.X(0), x1 = m.X(L);
    LineaCota(sup, x0, y, x1, y);
    LineaCota(sup, x0, pxg(m.Y0 + 10 * z), x0, pxg(m.Y0 + 30 * z));
    LineaCota(sup, x1, pxg(m.Y0 + 10 * z), x1, pxg(m.Y0 + 30 * z));
    DibujarPuntas(sup, x0 + 1, y, true, false, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, x1 - 1, y, false, true, false, false, ColorCotaDibujo);
    const QString t = Formato(L, QStringLiteral("0.00"));
    const MedidaG md = MedirTexto(sup, t, 8, m.f);
    lista.push_back({t, pxg(m.X0 + s * L / 2 - md.w / 2.0), pxg(y + 2 * z)});
  }
  if (g.Df > 0.0) CotaVerticalG(sup, m, 20, 30, g.Df, lista);
  CotaVerticalG(sup, m, 50, 60, H, lista);
  const double T = m.Y0 - s * H;
  if (g.SobreCargaT > 0.0) {
    PoligonoG(sup,
              {{m.X(L), pxg(T - 3 * z)}, {m.X(L + 1.5), pxg(T - 3 * z)}, {m.X(L + 1.5), pxg(T - 23 * z)},
               {m.X(L), pxg(T - 23 * z)}},
              kSobrecargaG, 0, true);
    DibujarPuntas(sup, m.X(L), pxg(T - 3 * z - 1), false, false, false, true, kOscuroG);
    DibujarPuntas(sup, m.X(L + 1.5), pxg(T - 3 * z - 1), false, false, false, true, kOscuroG);
    const QString t = Formato(g.SobreCargaT, QStringLiteral("0.00")) + QStringLiteral(" tf/m2");
    const MedidaG md = MedirTexto(sup, t, 8, m.f);
    lista.push_back({t, pxg(m.X0 + s * (L + 0.75) - md.w / 2.0), pxg(T - 11 * z - md.h / 2.0)});
  }
  ColocarG(sup, m, lista);
  sup.FijarFontBold(true);
  const QString titulo = g.Titulo + QStringLiteral(" (") + g.Nombre + QStringLiteral(")");
  const MedidaG mt = MedirTexto(sup, titulo, 10, m.f);
  const int yT = pxg(m.Y0 - s * (H + 0.6));
  lista.push_back({titulo, pxg(m.X0), yT - mt.h, 0, 0, true, 10});
  lista.push_back({QStringLiteral("GEOMETRÍA DEL MURO"), pxg(m.X0), pxg(yT + 5 * z), 0, 0, false, 9});
  ColocarBloqueG(sup, m, lista);
}

// The gravity-wall views scale about the wall's mid-height. The shrink of the fitted picture travels
// with the drawing's scale (`EscalaDibujo`), so that zoom and pan start from the picture on screen.
// Their captions are the text blocks.
static void DibujarMuroGAjustado(Superficie& sup, const std::function<void()>& dibujar) {
  DibujarMuroAjustado(sup, ajusteEscalaG, sup.ScaleHeight() * FraccionAlturaMuroG(), dibujar,
                      EtiquetasHaciaDentro::kDeclaradas);
}

void DibujarGeometriaMuroG(Superficie& sup, const DatosGeneralesDisenoT&) {
  DibujarMuroGAjustado(sup, [&] { GeometriaMuroGSinAjuste(sup); });
}
void DibujarEmpujeMuroG(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  DibujarMuroGAjustado(sup, [&] { EmpujesG(sup, generales, false); });
}
void DibujarEmpujeSismoMuroG(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  DibujarMuroGAjustado(sup, [&] { EmpujesG(sup, generales, true); });
}

}  // namespace cimbra
