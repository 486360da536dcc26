#pragma once
// The current combined footing of whichever combined window is open (rectangular, trapezoidal,
// two rectangles, strap beam), and the byte that steers the shared new-element dialog.
// Units: tf, tf·m, m; soil pressures tf/m²; steel cm² (AsMin cm²/m); stirrup spacing cm.
#include <QString>
#include <algorithm>
#include <cstdint>

namespace cimbra {

struct DatosCombinadaT {
  QString Nombre;
  double S = 0;                        // spacing of the column centres
  double L1 = 0, L2 = 0;               // overhangs: footing end to the outer face of each column
  double AX1 = 0.4, AY1 = 0.4;         // column 1: along and across the footing
  double AX2 = 0.4, AY2 = 0.4;
  double P1 = 0, M1 = 0, PU1 = 0, Mu1 = 0;  // a positive Mu moves the resultant towards column 2
  double P2 = 0, M2 = 0, PU2 = 0, Mu2 = 0;
  double BX = 0;                       // length along the columns (data)
  double BY = 0;                       // rectangular: width (designed)
  double BY1 = 0, BY2 = 0;             // other shapes: widths at each end or of each part
  double D = 0;                        // adopted effective depth
  double H = 0;                        // D + cover D8
  double BM = 0;                       // two rectangles: width of the connecting part
  double BX1 = 0, BX2 = 0;
  int16_t Solidaria = 0;               // strap beam: -1 cast with the footings
  double PPV = 0, BV = 0, HV = 0;      // strap beam
  double D1 = 0, D2 = 0, D3 = 0;       // rectangular: one-way along, punching, one-way across
  double H1 = 0, H2 = 0;
  double AreaReal = 0;                 // m²
  double DV = 0, DC1 = 0, DC2 = 0, DD1 = 0, DD2 = 0;
  QString Titulo;
  double Qact = 0;
  double Qu1 = 0, Qu2 = 0, QU3 = 0, QU4 = 0;  // factored pressure: column-1 end, columns 1 and 2, column-2 end
  double V1 = 0, V2 = 0, V3 = 0, V4 = 0;      // shears beside the columns, tf
  double MM1 = 0, MM2 = 0;             // overhang moments at the column centres
  double MMax = 0;                     // largest span moment
  double XMMax = 0;                    // its distance from the centre of column 1
  double AS1 = 0, AS2 = 0, AsT = 0;    // longitudinal steel for MM1, MM2, MMax
  double B1 = 0, B2 = 0;               // transverse bands under the columns, m
  double As3 = 0, As4 = 0;             // their steel
  double Reserva1 = 0, Reserva2 = 0;
  double La1 = 0, La2 = 0, La3 = 0;    // trapezoidal widths
  double SeparacionEstribos = 0;
  int16_t RamasEstribos = 0;
  double ASXB1 = 0, ASYB1 = 0, ASTB1 = 0, ASVTG = 0, ASMinVG = 0;
  double AsMin = 0;                    // cm² per metre of width
  double MomentoUnion = 0;
  double ASX1 = 0, AsY1 = 0, ASX2 = 0, AsY2 = 0, ASMin1 = 0, ASMin2 = 0;
  double ASMax = 0;                    // rectangular: equal to AsT
  double ASP = 0, AsMinV = 0;
  double W1 = 0, W2 = 0, PesoViga = 0, RR1 = 0, RR2 = 0;
  double FactorM = 0;                  // (PU1 + PU2) / (P1 + P2)
  double VueloX1 = 0;
  double QuUniforme = 0;
};

// The one record: the combined footing the window shows.
inline DatosCombinadaT DatosCombinada;

// Kind the new-element dialog creates: 0 rectangular (ZapatasR), 1 trapezoidal (ZapatasT), 2 two
// rectangles (ZapatasDR), 3 strap beam (ZapatasV), 4 rigid strip, 5 strip on elastic soil.
inline uint8_t TipoFundacionNueva = 0;

// Resets the data every read fills: name, spacing, overhangs, loads, plan and depths to 0, the
// column sides to 0.40. The moments, the title and every result keep their values.
void InicializarDatosCombinada(DatosCombinadaT& c = DatosCombinada);

// The steel laid per metre (cm²/m) for a computed area (cm²) over its width (m): never below the
// minimum per metre. The drawings lay it and the reports print it.
inline double AceroColocadoPorMetro(double area, double ancho, double minimo) {
  return std::max(ancho > 0.0 ? area / ancho : 0.0, minimo);
}

// The steel laid between the transverse bands, in each of the top and bottom layers (cm²/m): half
// the minimum of a slab of depth d (m).
inline double AceroEntreFranjas(double d) { return 0.002 * d * 10000.0 / 2.0; }

}  // namespace cimbra
