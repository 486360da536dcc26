#pragma once
// Design of centred isolated footings, shared in part with the edge footings.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "core/engine/Estado.h"
#include "footings/engine/DatosZapata.h"
#include "footings/engine/GraficoDirectas.h"

namespace cimbra {

// Nominal areas of the bar sizes 1..6 (bars #3 to #8), cm2.
inline constexpr std::array<double, 7> AreaBarraZapata = {0.0, 0.71, 1.27, 1.98, 2.85, 3.88, 5.07};

struct TextoBarras {
  QString TextoTotal;     // "12 ø5/8\" x 2.35 m"
  QString TextoPorMetro;  // "ø5/8\" @ .15 x 2.35 m"
};

// Bar arrangements of the current footing, rebuilt by every design (indices 1..6).
struct ArmadurasZapata {
  std::array<TextoBarras, 7> TextosBarrasX{}, TextosBarrasY{};
  std::array<double, 7> LongitudBarrasX{}, LongitudBarrasY{};
  std::vector<int16_t> BarrasX, BarrasY;  // accepted sizes, increasing; entry k-1 is list item k
  QStringList ListaX, ListaY;             // bar names shown in the window's two bar lists
};
// The window's state the drawings read: the shown footing's bars, the item chosen in each bar
// list and the hook. The window sets them from a finished design (AdoptarDisenoZapata) and from
// its bar lists; the designs only return them.
inline ArmadurasZapata Armaduras;
inline int16_t BarraElegidaX = 0;  // 1-based item chosen in the X bar list
inline int16_t BarraElegidaY = 0;
inline double Gancho = 0.0;        // length of each bent-up end of the bottom bars, m

// The hook and the chosen bar items above, as the reinforcement views take them.
inline EleccionAceroZapata EleccionAceroMostrada() { return {Gancho, BarraElegidaX, BarraElegidaY}; }

// Bar name by the project's naming: "ø" + inch name, or the designation.
QString NombreBarra(int fila, bool conSimbolo = true);

// Spacing (whole cm) of bar size i for As (cm2/m): the bar's spacing for As taken down to the
// whole centimetre, never wider; 0 when that lies outside 8..30 cm or i is not 1..6.
double SeparacionArmadura(int i, double asPorMetro);

// Per-metre bar text of size i for As (cm2/m) and bar length L (m) at SeparacionArmadura; empty
// when the size is rejected.
QString TextoArmadura(int i, double asPorMetro, double longitud);

// The total-bar text of bar size i (1 to 6): the bars of the per-metre text across `ancho` (m),
// n = 100 ancho / s taken up to a whole number of spaces, plus one, so that the count and the
// spacing describe the same bars and neither gives less than asPorMetro (cm²/m, the minimum
// included); then the bar name and its length: "12 #5 x 2.35 m". Empty when the size is rejected.
QString TextoTotalArmadura(int i, double asPorMetro, double ancho, double longitud);

// Total flexural steel (cm2) of both directions.
void CalcularRefuerzo(double momentoX, double momentoY, double bx, double by, int32_t fc, int32_t fy,
                      double d, double& asX, double& asY);

// Why a footing's depth d refuses its flexure: the direction whose section (the moment for the
// bars along X on the width BY, along Y on BX) no compression block carries; empty when both do.
QString MotivoSeccionSinCapacidad(double momentoX, double momentoY, double bx, double by, int32_t fc, double d);

// Why a footing has no bars to lay: the direction in which no bar size spaces from 8 to 30 cm;
// empty when both lists hold a size. `asX` and `asY` are the steel per metre of each direction
// (cm²/m), `d` the effective depth and `recubrimiento` the cover (m): where even the smallest bar
// would stand more than 30 cm apart, the steel is too little for the thin depth a thick cover
// leaves, and the refusal names the cover, not the loads.
QString MotivoSinBarras(const ArmadurasZapata& armaduras, double asX, double asY, double d, double recubrimiento);

// Side of the smallest square footing whose largest service pressure equals Qadm
// (20 fixed-point rounds from 0.8 m), not yet rounded. Returns false when P x FactorB is 0.
bool LadoCuadradoMinimo(const DatosZapataT& z, const DatosGeneralesDisenoT& g, double& lado);

// Minimum plan of the window: a square, its side raised to the next 5 cm.
bool CalcularArearMinima(const DatosZapataT& z, const DatosGeneralesDisenoT& g, double& minBX, double& minBY);

enum class EstadoDiseno {
  Disenada,    // results and bar arrangements written
  SinCargas,   // P, PU or Qadm is zero: nothing designed, the record kept; mensaje says what is missing
  Rechazada,   // data beyond what the procedure can compute; see mensaje
};

// What a footing with nothing to design lacks, as its sheet and report say it.
inline QString MotivoZapataSinDiseno(bool sinCarga, bool sinCapacidad) {
  if (sinCarga) return QStringLiteral("La zapata no tiene carga");
  if (sinCapacidad) return QStringLiteral("La capacidad admisible del suelo es cero");
  return QStringLiteral("La zapata no tiene dimensiones");
}

struct ResultadoDisenoZapata {
  EstadoDiseno estado = EstadoDiseno::SinCargas;
  bool planoAgrandado = false;  // BX, BY raised to the minimum: the caller saves them to the row
  QString mensaje;              // Spanish explanation when Rechazada or SinCargas
  // When Disenada:
  double Gancho = 0.0;        // length of each bent-up end of the bottom bars, m
  int16_t BarraElegidaX = 0;  // bar list item to show first: 1, or 0 when no bar size fits
  int16_t BarraElegidaY = 0;
};

// The drawings' state takes a finished design: its hook and, in each direction that has bars,
// the first of the list (without bars the previous choice stays).
void AdoptarDisenoZapata(const ResultadoDisenoZapata& r);

// The data the design takes, within the ranges of the boxes that take them (a value read from a
// file passes the same check): empty when good, else the Spanish refusal naming the field.
QString RevisarDatosZapata(const DatosZapataT& z, const DatosGeneralesDisenoT& g);

// Designs z in place with the general data g; fills the bar arrangements. Refuses data outside
// the boxes' ranges, a bar table without the six bars it names, and any result that would show
// a value that is not finite.
ResultadoDisenoZapata DisenarZapata(DatosZapataT& z, const DatosGeneralesDisenoT& g, ArmadurasZapata& armaduras);

// ---- sizing of the data dialog ----
// Minimum plan area (m2) as the dialog shows it: the minimum square's side to the centimetre,
// squared and rounded to 2 decimals.
bool AreaMinimaZapata(const DatosZapataT& z, const DatosGeneralesDisenoT& g, double& area);
// The area a typed side is sized from: the shown minimum, never below the unrounded square.
bool AreaDimensionado(const DatosZapataT& z, const DatosGeneralesDisenoT& g, double areaMinima, double& area);
// Square footing side raised to the next 5 cm.
bool LadoZapataCuadrada(const DatosZapataT& z, const DatosGeneralesDisenoT& g, double& lado);

}  // namespace cimbra
