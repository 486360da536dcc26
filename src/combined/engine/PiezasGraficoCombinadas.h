#pragma once
// Steps every combined-footing view shares: the cleared surface with its guard, the fitted scale
// under the program's zoom, label measuring and number texts, and the column-load arrow.
#include <QLineF>
#include <QPoint>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "combined/engine/DatosCombinada.h"
#include "combined/engine/GraficoCombinadas.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "footings/engine/GeneralDirectas.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"

namespace cimbra {

inline constexpr uint32_t kTextoBotonCombinada = 0x80000012u;  // the system's button-text colour

inline int pxc(double v) { return RedondearPixel(v); }

// The common set-up of the views: cleared surface, grid on screen, guard, font and text colour.
inline bool PrepararSuperficieCombinada(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  const DatosCombinadaT& c = DatosCombinada;
  sup.Cls();
  if (ModoExportacion == 0) DibujarCuadricula(sup, EspaciadoCuadriculaCombinadas);
  if (c.P1 == 0.0 || c.P2 == 0.0 || c.PU1 == 0.0 || c.PU2 == 0.0 || c.S == 0.0 || generales.Qadm == 0.0)
    return false;
  sup.FijarFontName(QStringLiteral("Tahoma"));
  sup.FijarForeColor(ColorRGB(kTextoBotonCombinada));
  return sup.ScaleWidth() > 0 && sup.ScaleHeight() > 0;
}

using MedidaCombinada = MedidaTexto;

inline QString Dos(double v) { return Formato(v, QStringLiteral("0.00")); }
inline QString Tres(double v) { return Formato(v, QStringLiteral("0.000")); }

// The analysis puts the column moments on the column loads as the couple ±(MU1 + MU2)/S, so the
// shear jumps at the columns differ from the PU drawn above them: the note the diagrams show beside
// the loads, empty when the moments cancel.
inline QString NotaParDeMomentos(const DatosCombinadaT& c) {
  if (c.Mu1 + c.Mu2 == 0.0 || !(c.S > 0.0)) return {};
  return QStringLiteral("Saltos del corte: PU ± (MU1 + MU2)/S = PU ± ") + Tres(std::fabs(c.Mu1 + c.Mu2) / c.S) +
         QStringLiteral(" tf");
}

// A station of a diagram's progressive row: where it stands (drawing pixels), the distance it
// prints, and whether it ends a piece (a footing end, a column axis, a joint), which shows first.
struct EstacionDiagrama {
  double x;
  double valor;
  bool extremo;
};

// The stations whose upright labels, `grueso` pixels thick (their text height), stand on their own
// place: the ends first, then the others in order, each a pixel clear of every one kept. A station
// too close to its neighbours for its label goes unlabelled rather than have the placement push its
// label off the place it names, over its neighbour's.
inline std::vector<EstacionDiagrama> EstacionesConRotulo(const std::vector<EstacionDiagrama>& estaciones,
                                                         double grueso) {
  const double paso = grueso + 1;
  std::vector<EstacionDiagrama> puestas;
  const auto cabe = [&](double x) {
    return std::none_of(puestas.begin(), puestas.end(), [&](const EstacionDiagrama& p) { return std::fabs(p.x - x) < paso; });
  };
  for (const bool extremos : {true, false})
    for (const EstacionDiagrama& e : estaciones)
      if (e.extremo == extremos && cabe(e.x)) puestas.push_back(e);
  std::stable_sort(puestas.begin(), puestas.end(),
                   [](const EstacionDiagrama& a, const EstacionDiagrama& b) { return a.x < b.x; });
  return puestas;
}

// A load arrow pointing down with its tip at (x, y), `largo` and `cabeza` pixels at zoom 1;
// labels keep off its head and shaft.
inline void FlechaCarga(Superficie& sup, int x, int y, double z, double largoBase = 50, double cabezaBase = 12) {
  const int largo = pxc(largoBase * z), cabeza = pxc(cabezaBase * z);
  DibujarFlechas(sup, x, y, false, false, false, true, ColorFlechaCarga, cabeza, pxc(3 * z), largo);
  sup.RegistrarObstaculo(QLineF(x, y, x, y - largo), 2 * cabeza);
  sup.FijarFillStyle(Superficie::RellenoTransparente);
}

// A transverse bar seen end-on: the outline circle in the fore colour; labels keep off it.
inline void BarraDeFrente(Superficie& sup, double x, double y, double radio) {
  CirculoBarra(sup, x, y, radio);
  sup.RegistrarObstaculo(QLineF(x - radio, y, x + radio, y), 2 * radio + 1);
}

}  // namespace cimbra
