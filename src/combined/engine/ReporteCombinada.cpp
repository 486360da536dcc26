#include "combined/engine/ReporteCombinada.h"

#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"

namespace cimbra {

bool AgregarFilaReporteCombinada(Registros& reporte, int numero, const QString& nombre, const QString& titulo,
                                 const DatosCombinadaT& c) {
  return AgregarFila(
      reporte, {{"Numero", numero},   {"Nombre", nombre},   {"Titulo", titulo},   {"P1", c.P1},     {"M1", c.M1},
                {"P2", c.P2},         {"M2", c.M2},         {"PU1", c.PU1},       {"Mu1", c.Mu1},   {"PU2", c.PU2},
                {"Mu2", c.Mu2},       {"S", c.S},           {"L1", c.L1},         {"L2", c.L2},     {"BX", c.BX},
                {"BY", c.BY},         {"AX1", c.AX1},       {"AY1", c.AY1},       {"AX2", c.AX2},   {"AY2", c.AY2},
                {"D1", c.D1},         {"D2", c.D2},         {"D3", c.D3},         {"D", c.D},       {"H", c.H},
                {"FactorM", c.FactorM}, {"Qu1", c.Qu1},     {"Qu2", c.Qu2},       {"QU3", c.QU3},   {"QU4", c.QU4},
                {"V1", c.V1},         {"V2", c.V2},         {"V3", c.V3},         {"V4", c.V4},     {"MM1", c.MM1},
                {"MM2", c.MM2},       {"MMax", c.MMax},     {"AS1", c.AS1},       {"AS2", c.AS2},   {"AsT", c.AsT},
                {"B1", c.B1},         {"B2", c.B2},         {"As3", c.As3},       {"As4", c.As4},   {"AsMin", c.AsMin}});
}

void LimpiarResultadosCombinada(DatosCombinadaT& c) {
  c.D1 = c.D2 = c.D3 = c.H = 0;
  c.FactorM = c.AreaReal = 0;
  c.Qu1 = c.Qu2 = c.QU3 = c.QU4 = 0;
  c.V1 = c.V2 = c.V3 = c.V4 = 0;
  c.MM1 = c.MM2 = c.MMax = c.XMMax = 0;
  c.AS1 = c.AS2 = c.AsT = c.ASMax = 0;
  c.B1 = c.B2 = c.As3 = c.As4 = c.AsMin = 0;
}

}  // namespace cimbra
