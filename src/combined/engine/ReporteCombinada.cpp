/*
 * Writes a designed rectangular footing as one report row and zeroes the results held in a footing
 * record. Both work on the same DatosCombinadaT: the row copies its fields and adds the placed
 * steel worked out from them, while the clearing leaves loads, spacing and column sides as they
 * were.
 */
#include "combined/engine/ReporteCombinada.h"

#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"

namespace cimbra {

bool AgregarFilaReporteCombinada(Registros& reporte, int numero, const QString& nombre, const QString& titulo,
                                 const DatosCombinadaT& c) {
  // Each placed-steel value takes a total area, the width it is spread over and the minimum per
  // metre. AS1, AS2 and AsT run along the footing and spread over BY; As3 and As4 run across it
  // and spread over their bands B1 and B2.
  return AgregarFila(
      reporte, {{"Numero", numero},   {"Nombre", nombre},   {"Titulo", titulo},   {"P1", c.P1},     {"M1", c.M1},
                {"P2", c.P2},         {"M2", c.M2},         {"PU1", c.PU1},       {"Mu1", c.Mu1},   {"PU2", c.PU2},
                {"Mu2", c.Mu2},       {"S", c.S},           {"L1", c.L1},         {"L2", c.L2},     {"BX", c.BX},
                {"BY", c.BY},         {"AX1", c.AX1},       {"AY1", c.AY1},       {"AX2", c.AX2},   {"AY2", c.AY2},
                {"D1", c.D1},         {"D2", c.D2},         {"D3", c.D3},         {"D", c.D},       {"H", c.H},
                {"FactorM", c.FactorM}, {"Qu1", c.Qu1},     {"Qu2", c.Qu2},       {"QU3", c.QU3},   {"QU4", c.QU4},
                {"V1", c.V1},         {"V2", c.V2},         {"V3", c.V3},         {"V4", c.V4},     {"MM1", c.MM1},
                {"MM2", c.MM2},       {"MMax", c.MMax},     {"AS1", c.AS1},       {"AS2", c.AS2},   {"AsT", c.AsT},
                {"B1", c.B1},         {"B2", c.B2},         {"As3", c.As3},       {"As4", c.As4},   {"AsMin", c.AsMin},
                {"AsColocado1", AceroColocadoPorMetro(c.AS1, c.BY, c.AsMin)},
                {"AsColocado2", AceroColocadoPorMetro(c.AS2, c.BY, c.AsMin)},
                {"AsColocadoT", AceroColocadoPorMetro(c.AsT, c.BY, c.AsMin)},
                {"AsColocado3", AceroColocadoPorMetro(c.As3, c.B1, c.AsMin)},
                {"AsColocado4", AceroColocadoPorMetro(c.As4, c.B2, c.AsMin)},
                {"AsColocadoE", AceroEntreFranjas(c.D)}});
}

// FactorM, B1 and B2 end at zero here and HojaResultadosCombinada divides by them, so a cleared
// record belongs with HojaCombinadaRechazada, which takes only the title from it. A result field
// added to DatosCombinadaT needs its zero here too.
void LimpiarResultadosCombinada(DatosCombinadaT& c) {
  c.D1 = c.D2 = c.D3 = c.H = 0;
  c.FactorM = c.AreaReal = 0;
  c.Qu1 = c.Qu2 = c.QU3 = c.QU4 = 0;
  c.V1 = c.V2 = c.V3 = c.V4 = 0;
  c.MM1 = c.MM2 = c.MMax = c.XMMax = 0;
  c.AS1 = c.AS2 = c.AsT = c.ASMax = 0;
  c.B1 = c.B2 = c.As3 = c.As4 = c.AsMin = 0;
  // The results only the other shapes write.
  c.Qact = c.La1 = c.La2 = c.La3 = 0;
  c.DV = c.DC1 = c.DC2 = c.MomentoUnion = c.SeparacionEstribos = 0;
  c.RamasEstribos = 0;
  c.ASXB1 = c.ASYB1 = c.ASTB1 = c.ASVTG = c.ASMinVG = 0;
  c.DD1 = c.DD2 = c.H1 = c.H2 = c.HV = 0;
  c.ASX1 = c.AsY1 = c.ASX2 = c.AsY2 = c.ASMin1 = c.ASMin2 = c.ASP = c.AsMinV = 0;
  c.W1 = c.W2 = c.PesoViga = c.RR1 = c.RR2 = c.VueloX1 = c.QuUniforme = 0;
}

}  // namespace cimbra
