/*
 * Writes one report row for a trapezoidal, two-rectangle or strap-beam footing, all from the same
 * kind of record. Each function names its columns one by one, so a shape's row carries just what
 * is listed for it even when the record still holds values from another shape. Most values are
 * copied as they are; placed steel, stirrup texts and a few rounded widths and loads are derived
 * while the row is built. A new result shows up in the report once it is added to the list of its
 * shape.
 */
#include "combined/engine/ReporteCombinadasFormas.h"

#include <algorithm>

#include "combined/engine/ResultadosCombinadasFormas.h"
#include "core/engine/Redondeo.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"

namespace cimbra {

// The bands' widths as the drawing's chain prints them. No D3: the trapezoid has no shear depth
// across the footing, and the shared record may hold the one of a rectangular footing designed before.
bool AgregarFilaReporteTrapezoidal(Registros& reporte, int numero, const QString& nombre, const QString& titulo,
                                   const DatosCombinadaT& c) {
  // The width changes along a trapezoid, so the lengthwise steel has no single BY to spread over:
  // AS1 uses La1, AS2 uses La2 and AsT uses La3. B1 and B2 go through LargoCadena for their own
  // columns, but As3 and As4 are spread over the unrounded widths.
  return AgregarFila(
      reporte, {{"Numero", numero},   {"Nombre", nombre},   {"Titulo", titulo},   {"P1", c.P1},     {"M1", c.M1},
                {"P2", c.P2},         {"M2", c.M2},         {"PU1", c.PU1},       {"Mu1", c.Mu1},   {"PU2", c.PU2},
                {"Mu2", c.Mu2},       {"S", c.S},           {"L1", c.L1},         {"L2", c.L2},     {"BX", c.BX},
                {"BY1", c.BY1},       {"BY2", c.BY2},       {"AX1", c.AX1},       {"AY1", c.AY1},   {"AX2", c.AX2},
                {"AY2", c.AY2},       {"D1", c.D1},         {"D2", c.D2},         {"D", c.D},
                {"H", c.H},           {"FactorM", c.FactorM}, {"Qu1", c.Qu1},     {"Qu2", c.Qu2},   {"QU3", c.QU3},
                {"QU4", c.QU4},       {"V1", c.V1},         {"V2", c.V2},         {"V3", c.V3},     {"V4", c.V4},
                {"MM1", c.MM1},       {"MM2", c.MM2},       {"MMax", c.MMax},     {"AS1", c.AS1},   {"AS2", c.AS2},
                {"AsT", c.AsT},       {"B1", LargoCadena(c.B1)}, {"B2", LargoCadena(c.B2)},         {"As3", c.As3},   {"As4", c.As4},
                {"AsMin", c.AsMin},   {"La1", c.La1},       {"La2", c.La2},       {"La3", c.La3},
                {"AsColocado1", AceroColocadoPorMetro(c.AS1, c.La1, c.AsMin)},
                {"AsColocado2", AceroColocadoPorMetro(c.AS2, c.La2, c.AsMin)},
                {"AsColocadoT", AceroColocadoPorMetro(c.AsT, c.La3, c.AsMin)},
                {"AsColocado3", AceroColocadoPorMetro(c.As3, c.B1, c.AsMin)},
                {"AsColocado4", AceroColocadoPorMetro(c.As4, c.B2, c.AsMin)},
                {"AsColocadoE", AceroEntreFranjas(c.D)}});
}

bool AgregarFilaReporte2Rectangulos(Registros& reporte, int numero, const QString& nombre, const QString& titulo,
                                    const DatosCombinadaT& c) {
  // The placed steel is the larger of the calculated and the minimum amount, compared directly
  // with no width involved, so both must be in the same unit. With ASXB1 at 9.5 and AsMin at 12.6,
  // AsColocadoX is 12.6. The beam steel ASVTG is held against its own minimum ASMinVG, not against
  // AsMin.
  return AgregarFila(
      reporte, {{"Numero", numero}, {"Nombre", nombre}, {"Titulo", titulo}, {"P1", c.P1},       {"M1", c.M1},
                {"P2", c.P2},       {"M2", c.M2},       {"PU1", c.PU1},     {"Mu1", c.Mu1},     {"PU2", c.PU2},
                {"Mu2", c.Mu2},     {"S", c.S},         {"L1", c.L1},       {"L2", c.L2},       {"BX", c.BX},
                {"BX1", c.BX1},     {"BX2", c.BX2},     {"BY1", c.BY1},     {"BY2", c.BY2},     {"BM", c.BM},
                {"AX1", c.AX1},     {"AY1", c.AY1},     {"AX2", c.AX2},     {"AY2", c.AY2},     {"DV", c.DV},
                {"DC1", c.DC1},     {"DC2", c.DC2},     {"D", c.D},         {"H", c.H},         {"Qact", c.Qact},
                {"Qu1", c.Qu1},     {"Qu2", c.Qu2},     {"ASXB1", c.ASXB1}, {"ASYB1", c.ASYB1}, {"ASTB1", c.ASTB1},
                {"AsMin", c.AsMin}, {"ASVTG", c.ASVTG}, {"ASMinVG", c.ASMinVG},
                {"AsColocadoX", std::max(c.ASXB1, c.AsMin)}, {"AsColocadoY", std::max(c.ASYB1, c.AsMin)},
                {"AsColocadoS", std::max(c.ASTB1, c.AsMin)}, {"AsColocadoV", std::max(c.ASVTG, c.ASMinVG)},
                {"Estribos", TextoEstribos(c.SeparacionEstribos, c.RamasEstribos)}});
}

bool AgregarFilaReporteCantilever(Registros& reporte, int numero, const QString& nombre, const QString& titulo,
                                  const DatosCombinadaT& c) {
  // The two footings have separate depths and heights, so the row carries DD1, H1, DD2 and H2 in
  // place of a common D and H, and the column moments are not listed. W1 and W2 are rounded with
  // halves to even: 0.125 becomes 0.12 and 0.375 becomes 0.38. Any nonzero Solidaria is stored as
  // -1, the true value of Access databases.
  return AgregarFila(
      reporte, {{"Numero", numero},  {"Nombre", nombre}, {"Titulo", titulo}, {"P1", c.P1},       {"P2", c.P2},
                {"PU1", c.PU1},      {"PU2", c.PU2},     {"S", c.S},         {"BX1", c.BX1},     {"BX2", c.BX2},
                {"BY1", c.BY1},      {"BY2", c.BY2},     {"AX1", c.AX1},     {"AY1", c.AY1},     {"AX2", c.AX2},
                {"AY2", c.AY2},      {"BV", c.BV},       {"HV", c.HV},       {"PPV", c.PPV},     {"RR1", c.RR1},
                {"RR2", c.RR2},      {"Qact", c.Qact},
                {"W1", RedondearPar(c.W1, 2)}, {"W2", RedondearPar(c.W2, 2)},
                {"D1", c.D1},        {"DD1", c.DD1},     {"H1", c.H1},       {"D2", c.D2},       {"D3", c.D3},
                {"DD2", c.DD2},      {"H2", c.H2},       {"ASX1", c.ASX1},   {"AsY1", c.AsY1},   {"ASMin1", c.ASMin1},
                {"ASX2", c.ASX2},    {"AsY2", c.AsY2},   {"ASMin2", c.ASMin2}, {"ASMax", c.ASMax}, {"AsMinV", c.AsMinV},
                {"ASP", c.ASP},      {"Solidaria", c.Solidaria != 0 ? -1 : 0},
                {"Estribos", TextoEstribos(c.SeparacionEstribos, c.RamasEstribos)}});
}

}  // namespace cimbra
