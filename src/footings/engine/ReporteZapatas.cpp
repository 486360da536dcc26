/*
 * Writes the results of one footing as a new row of an open report recordset, and clears such
 * results when a design was not reached. The two row functions differ only in their list of column
 * and value pairs; both hand it to one shared helper, which adds the row, writes the pairs and the
 * bar texts, and then saves or cancels. The clearing function touches no recordset and works on
 * the same structures the row functions read.
 */
#include "footings/engine/ReporteZapatas.h"

#include <QVariant>

#include "footings/engine/GeneralLindero.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

namespace {

// The columns of one row, then the bar texts of the six bar sizes (RX3, RY3, RRX3, RRY3, ... and
// the bar names Barra3 ...), then the update; the row is dropped when a column cannot be written.
bool EscribirFilaReporte(Registros& rs, std::initializer_list<std::pair<const char*, QVariant>> columnas,
                         const ArmadurasZapata& a) {
  if (!rs.agregarNuevo()) return false;
  bool bien = true;
  // After the first refused column `bien` stays false and the && skips the remaining writes,
  // although the loop itself runs on to the end of the list.
  for (const auto& [columna, valor] : columnas) bien = bien && rs.fijar(QLatin1String(columna), valor);
  for (int i = 1; i <= 6 && bien; ++i) {
    // Bar sizes count from 1 while the column names carry the size plus 2, so i = 1 writes RX3 and
    // i = 6 writes RX8. Entry 0 of the text arrays is not read.
    const QString n = QString::number(i + 2);
    const size_t k = static_cast<size_t>(i);
    bien = rs.fijar(QStringLiteral("RX") + n, a.TextosBarrasX[k].TextoPorMetro) &&
           rs.fijar(QStringLiteral("RY") + n, a.TextosBarrasY[k].TextoPorMetro) &&
           rs.fijar(QStringLiteral("RRX") + n, a.TextosBarrasX[k].TextoTotal) &&
           rs.fijar(QStringLiteral("RRY") + n, a.TextosBarrasY[k].TextoTotal) &&
           rs.fijar(QStringLiteral("Barra") + n, NombreBarra(i));
  }
  // Without the cancel a partly filled row would stay pending in the recordset.
  if (!bien) {
    rs.cancelarActualizacion();
    return false;
  }
  return rs.actualizar();
}

}  // namespace

bool AgregarFilaReporteLindero(Registros& rs, int numero, const DatosZapataT& z, const ArmadurasZapata& a) {
  // An edge footing has no tie in Y: its report leaves those fields out, as its sheet does.
  const auto tensorY = [&](double v) { return z.OpcionLindero == 0 ? QVariant() : QVariant(v); };
  // TY and ASTY go through `tensorY`, which gives a null value when OpcionLindero is 0. A plain 0
  // would instead read as a tie without force.
  return EscribirFilaReporte(
      rs,
      {{"Numero", numero}, {"Nombre", z.Nombre}, {"P", z.P},         {"PU", z.PU},       {"AX", z.AX},
       {"AY", z.AY},       {"BX", z.BX},       {"BY", z.BY},         {"H1", z.H1},       {"DD1", z.DD1},
       {"DD2", z.DD2},     {"D", z.D},         {"H", z.H},           {"MX", z.MX},       {"MY", z.MY},
       {"ASXT", AceroTotalXLindero(z)}, {"ASYT", AceroTotalYLindero(z)},   {"ASX", z.ASX},       {"Asy", z.Asy},     {"AsMin", z.AsMin},
       {"Tx", z.Tx},       {"TY", tensorY(z.TY)}, {"ASTX", z.ASTX},  {"ASTY", tensorY(z.ASTY)},
       {"OpcionLindero", static_cast<int>(z.OpcionLindero)}},
      a);
}

bool AgregarFilaReporteZapata(Registros& rs, int numero, const DatosZapataT& z, const ArmadurasZapata& a) {
  // Traccion is held as a number, -1 or 0 when read from the footing table, so the comparison
  // turns it into a true or false column value.
  return EscribirFilaReporte(
      rs,
      {{"Numero", numero},    {"Nombre", z.Nombre},  {"Titulo", QStringLiteral("ZAPATA TIPO: ") + z.Nombre},
       {"P", z.P},            {"MX", z.MX},          {"MY", z.MY},
       {"PU", z.PU},          {"MUX", z.MUX},        {"MUY", z.MUY},
       {"AX", z.AX},          {"AY", z.AY},          {"BX", z.BX},
       {"BY", z.BY},          {"PorCX", z.PorcMX},   {"PorCY", z.PorcMY},
       {"D1", z.D1},          {"D2", z.D2},          {"D", z.D},
       {"H", z.H},            {"MXX", z.MXX},        {"MYY", z.MYY},
       {"ASXC", z.ASXC},      {"ASYC", z.ASYC},      {"AsXD", z.AsXD},
       {"AsYD", z.AsYD},      {"AsMin", z.AsMin},    {"Traccion", z.Traccion != 0},
       {"DT", z.DT}},
      a);
}

void LimpiarResultadosZapata(DatosZapataT& z, ArmadurasZapata& armaduras) {
  // Only results are zeroed. P, PU, the plan, the pedestal and D keep their values, because D is
  // also an input read from the footing's own row.
  z.QuDiseno = z.Qu1 = z.Qu2 = z.Qu3 = z.Qu4 = 0;
  z.AsXD = z.AsYD = z.AsMin = 0;
  z.H = 0;
  z.ASXC = z.ASYC = 0;
  z.D1 = z.D2 = z.DT = 0;
  z.MXX = z.MYY = 0;
  z.FueraTercio = 0;
  z.DD1 = z.DD2 = z.ASXT = z.ASYT = z.ASX = z.Asy = z.Tx = z.TY = z.ASTX = z.ASTY = 0;
  z.EX = z.EY = 0;
  armaduras = ArmadurasZapata{};
}

}  // namespace cimbra
