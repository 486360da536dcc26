/*
 * Works out the stability of a gravity wall drawn as a polygon, with an optional backfill polygon.
 * Both outlines are checked and put in counter-clockwise order on working copies, and the wall's
 * bounding box gives the toe, base width and height. From these come the weights, the active and
 * passive pushes and their moments about the toe, which feed the static check and, if asked for,
 * the seismic one. Results gather in a local copy that replaces the caller's on success, so a
 * failure returns a message and leaves the earlier results alone.
 */
#include <algorithm>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Limites.h"
#include "walls/engine/DatosMuros.h"
#include "walls/engine/EstabilidadMuros.h"
#include "walls/engine/ValidacionMuros.h"

namespace cimbra {

namespace {

// Proper crossing of two edges that share no vertex.
bool LadosSeCruzan(const VerticeMuro& a, const VerticeMuro& b, const VerticeMuro& c, const VerticeMuro& d) {
  // Side of the line p-q on which r lies: 1 left, -1 right, 0 on the line. With p (0,0), q (2,0)
  // and r (1,1), v is 2 and the sign 1.
  const auto orient = [](const VerticeMuro& p, const VerticeMuro& q, const VerticeMuro& r) {
    const double v = (q.x - p.x) * (r.Y - p.Y) - (q.Y - p.Y) * (r.x - p.x);
    return (v > 0.0) - (v < 0.0);
  };
  const int o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
  // Each edge must have the other's ends strictly on opposite sides. A mere touch or a collinear
  // overlap gives a zero product and does not count as a crossing.
  return o1 * o2 < 0 && o3 * o4 < 0;
}

// A usable outline: at least three finite vertices within the boxes' range, no edges crossing, a
// positive area once listed counter-clockwise (a clockwise outline is reversed).
QString PrepararPoligono(std::vector<VerticeMuro>& v, const QString& cual) {
  if (v.size() < 3) return QStringLiteral("El polígono %1 necesita al menos tres vértices.").arg(cual);
  for (const VerticeMuro& p : v)
    if (!std::isfinite(p.x) || !std::isfinite(p.Y) || std::fabs(p.x) > MaximoCajaReal ||
        std::fabs(p.Y) > MaximoCajaReal)
      return QStringLiteral("El polígono %1 tiene coordenadas no válidas.").arg(cual);
  const size_t n = v.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      // The first and last edges share vertex 0, so they are neighbours too. A four-sided outline
      // leaves the pairs 0-2 and 1-3 to test.
      if (i == 0 && j == n - 1) continue;
      if (LadosSeCruzan(v[i], v[(i + 1) % n], v[j], v[(j + 1) % n]))
        return QStringLiteral("El polígono %1 tiene lados que se cruzan.").arg(cual);
    }
  double doble = 0.0;
  // Twice the signed area, positive when counter-clockwise: the unit square (0,0), (1,0), (1,1),
  // (0,1) sums to 2, and listed backwards to -2.
  for (size_t i = 0; i < n; ++i) doble += (v[i].x - v[(i + 1) % n].x) * (v[i].Y + v[(i + 1) % n].Y);
  if (doble < 0.0) std::reverse(v.begin(), v.end());
  if (!(std::fabs(doble) > 0.0)) return QStringLiteral("El polígono %1 no tiene área.").arg(cual);
  return {};
}

}  // namespace

// The two minimums are taken separately, so the point need not be a vertex: (0,1), (1,0), (2,2)
// gives (0,0). An empty outline gives a default vertex.
VerticeMuro ReferenciaMuroGravedad(const std::vector<VerticeMuro>& muro) {
  VerticeMuro r;
  if (muro.empty()) return r;
  r = muro[0];
  for (const VerticeMuro& p : muro) {
    r.x = std::min(r.x, p.x);
    r.Y = std::min(r.Y, p.Y);
  }
  return r;
}

// Takes the outline by value, so a reversal stays in this copy. An empty string means the outline
// is usable.
QString RevisarPoligonoMuro(std::vector<VerticeMuro> vertices, const QString& cual) {
  return PrepararPoligono(vertices, cual);
}

ResultadoCalculoMuro CalcularMuroGravedad(const DatosMuroGravedadT& m, const DatosGeneralesDisenoT& g,
                                          ResultadosMuroT& salida) {
  ResultadoCalculoMuro res;
  const auto falla = [&](const QString& texto) {
    res.Mensaje = texto;
    return res;
  };
  if (m.VerticesP.empty()) {
    res.Vacio = true;
    res.Mensaje = QStringLiteral("El muro no tiene sección");
    return res;
  }
  if (QString f = ValidarDatosMuro({{"Df", m.Df}, {"PesoET", m.PesoET}, {"CohesionT", m.CohesionT},
                                    {"SobreCargaT", m.SobreCargaT}, {"PesoEB", m.PesoEB},
                                    {"CohesionB", m.CohesionB}, {"FD", m.FD}},
                                   m.AnguloFT, m.AnguloFB, m.AnguloIT, m.Ao);
      !f.isEmpty())
    return falla(f);
  if (!std::isfinite(m.x) || std::fabs(m.x) > MaximoCajaReal || !std::isfinite(m.Y) ||
      std::fabs(m.Y) > MaximoCajaReal)
    return falla(QStringLiteral("El punto de inicio del talud no es válido."));
  if (!(m.PesoET > 0.0)) return falla(QStringLiteral("El peso específico del relleno debe ser mayor que cero."));
  // FD is a divisor in the seismic branch below, so it is checked when that option is on.
  if (m.OpcionSismo && !(m.FD > 0.0)) return falla(QStringLiteral("El factor FD debe ser mayor que cero."));
  const double pesoUnitario = g.PesoMuro;
  if (!std::isfinite(pesoUnitario) || !(pesoUnitario > 0.0))
    return falla(QStringLiteral("El peso específico del muro debe ser mayor que cero."));

  std::vector<VerticeMuro> muro = m.VerticesP;
  if (QString f = PrepararPoligono(muro, QStringLiteral("del muro")); !f.isEmpty()) return falla(f);
  std::vector<VerticeMuro> tierra = m.VerticesN;
  if (!tierra.empty())
    if (QString f = PrepararPoligono(tierra, QStringLiteral("del relleno")); !f.isEmpty()) return falla(f);

  ResultadosMuroT r = salida;
  const VerticeMuro referencia = ReferenciaMuroGravedad(muro);
  const double Xmin = referencia.x, Ymin = referencia.Y;
  double Xmax = Xmin, Ymax = Ymin;
  for (const VerticeMuro& p : muro) {
    Xmax = std::max(Xmax, p.x);
    Ymax = std::max(Ymax, p.Y);
  }
  // The toe is the wall's lowest-left corner: arms and heights are measured from Xmin and Ymin.
  const double L = Xmax - Xmin;
  const double HMuro = Ymax - Ymin;
  const PropiedadesSeccion sec = PropiedadesPoligono(muro);
  const double PesoMuro = sec.Area * pesoUnitario;
  const double brazoMuro = sec.XG - Xmin, alturaMuro = sec.YG - Ymin;

  const double phiT = RadianesMuro(m.AnguloFT), phiB = RadianesMuro(m.AnguloFB);
  const double beta = RadianesMuro(m.AnguloIT);
  const double delta = 2.0 / 3.0 * phiB;
  // Rise of the sloping fill from its start m.x to the wall's right edge: a run of 2 at 30 degrees
  // gives 1.155. A slope that starts beyond the edge counts as zero, not as a negative height.
  const double HTalud = std::max(0.0, (Xmax - m.x) * std::tan(beta));
  const double Hp = HMuro + HTalud;
  if (!(L > 0.0) || !(Hp > 0.0)) return falla(QStringLiteral("El muro no tiene ancho de base o altura."));
  const EmpujeMuro empuje = EmpujeActivoMuro(phiT, beta, m.PesoET, m.CohesionT, m.SobreCargaT, Hp);
  const double EaX = empuje.EaX, EaY = empuje.EaY, Ews = empuje.Ews;
  // 141.37166943 / 180 is 0.785398 radians, or 45 degrees, so with phiB at 30 degrees KP is 1 /
  // tan²(30°) = 3.
  const double KP = 1.0 / std::pow(std::tan(141.37166943 / 180.0 - phiB / 2.0), 2);
  const double Lws = HMuro / 2.0;
  double EP1 = 0, EP2 = 0, LEP1 = 0, LEP2 = 0;
  // EP1 is the triangular soil pressure over Df, acting at a third of it; EP2 is the uniform
  // cohesion part, acting at half. With Df 1, PesoEB 1.8 and KP 3, EP1 is 2.7. With the option off
  // both stay zero and drop out of the sums.
  if (m.OpcionPasivo) {
    EP1 = 0.5 * m.PesoEB * m.Df * m.Df * KP;
    LEP1 = m.Df / 3.0;
    EP2 = 2.0 * m.CohesionB * m.Df * std::sqrt(KP);
    LEP2 = m.Df / 2.0;
  }
  const double EP = EP1 + EP2;
  const double MVolc = HMuro * Ews / 2.0 + Hp * EaX / 3.0;

  double AreaT = r.AreaT, XGT = r.XGT, YGT = r.YGT, PesoTierra = 0.0, brazoTierra = 0.0;
  if (!tierra.empty()) {
    const PropiedadesSeccion st = PropiedadesPoligono(tierra);
    AreaT = st.Area;
    XGT = st.XG - Xmin;
    YGT = st.YG - Ymin;
    PesoTierra = AreaT * m.PesoET;
    brazoTierra = XGT;
  }
  const double MEstb = brazoTierra * PesoTierra + brazoMuro * PesoMuro + EaY * L + EP1 * LEP1 + EP2 * LEP2;
  const double N = PesoTierra + PesoMuro + EaY;
  const EstabilidadMuro est = EstabilidadEstatica(empuje, N, MEstb, MVolc, delta, m.CohesionB, L, EP);
  if (!est.Presiones.Mensaje.isEmpty()) return falla(est.Presiones.Mensaje);

  SismoMuro sismo;
  PresionesBase ps;
  if (m.OpcionSismo) {
    // The passive moments counted in MEstb are left out here; the passive force goes to the
    // seismic check as EP.
    const double MEstbS = brazoTierra * PesoTierra + brazoMuro * PesoMuro + EaY * L;
    const double NS = PesoTierra + PesoMuro + EaY;
    sismo = EstabilidadSismica(empuje, {.Ao = m.Ao, .PesoMuro = PesoMuro, .alturaCG = alturaMuro, .phi = phiT,
                                        .beta = beta, .delta = delta, .peso = m.PesoET, .MEstbS = MEstbS, .Ns = NS,
                                        .cohesionBase = m.CohesionB, .L = L, .EP = EP});
    if (!sismo.Mensaje.isEmpty()) return falla(sismo.Mensaje);
    // FSMuro and DeltaEa are divided by FD before they enter the base pressures: with FD 1.4, a
    // force of 7 counts as 5.
    const double Mx = alturaMuro * sismo.FSMuro / m.FD + Hp * EaX / 3.0 + sismo.DeltaEa / m.FD * sismo.Lys;
    ps = PresionesBajoBase(NS, MEstbS - Mx, L);
    if (!ps.Mensaje.isEmpty()) return falla(ps.Mensaje);
  }

  // The assignments below must stay after this call, so that the toe-based centroids and the
  // passive terms stand whatever it stores in the same fields.
  GuardarEstabilidadMuro(r, sec, PesoMuro, L, empuje, est, sismo, ps);
  // The centroids are stored as the arms and heights about the toe that the sheet prints.
  r.XG = brazoMuro;
  r.YG = alturaMuro;
  r.KP = KP;
  r.Lws = Lws;
  r.EP = EP;
  r.EP1 = EP1;
  r.EP2 = EP2;
  r.LEP1 = LEP1;
  r.LEP2 = LEP2;
  // Without earthquake the sheet still shows the base soil's cohesion as the seismic friction.
  r.FzaRoceS = RoceBase(delta, sismo.Ns, m.CohesionB, L);
  r.XGT = XGT;
  r.YGT = YGT;
  r.AreaT = AreaT;
  r.PesoTierra = PesoTierra;
  r.HMuro = HMuro;
  r.HTalud = HTalud;
  if (!ResultadosMuroFinitos(r))
    return falla(QStringLiteral("Los datos del muro dan resultados fuera de rango; revise el polígono y los suelos."));
  salida = std::move(r);
  return res;
}

}  // namespace cimbra
