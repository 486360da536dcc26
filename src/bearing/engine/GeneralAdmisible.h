#pragma once
// Bearing-capacity calculators: Terzaghi, Meyerhof, Hansen (shallow footings),
// Caquot-Kerisel (cast-in-place piles) and footings on sand from blow counts.
// Units: lengths m, cohesion and pressures tf/m2, unit weights tf/m3, loads tf,
// angles typed in degrees. Water weighs 1 tf/m3.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace cimbra {

// The calculators' own decimal literals.
inline constexpr double PiAdmisible = 3.141592654;
inline constexpr double EAdmisible = 2.718281828;

// Friction angles the calculators accept, degrees.
inline constexpr double AnguloFriccionMaximo = 50.0;

// Every calculator refuses data it cannot compute with a Spanish message instead of numbers.
struct ErrorAdmisible {
  QString mensaje;  // empty when the data computed
  bool hay() const { return !mensaje.isEmpty(); }
};

// ---------------------------------------------------------------- Terzaghi
struct ParametrosTerzaghiT {
  uint8_t Opcion = 0;        // 0 square, 1 circular, 2 continuous
  double Df = 1.5;
  double Cohesion = 0.0;
  double AnguloF = 30.0;
  double PesoUnt = 1.8;
  uint8_t Falla = 0;         // 0 general shear, 1 local shear
  int16_t NivelFratico = 0;  // -1 a water table exists
  double Z = 0.0;
  double FS = 3.0;
};
inline ParametrosTerzaghiT ParametrosTerzaghi;

struct FilaTerzaghi {
  double B = 0;      // m
  double Qult = 0;   // tf/m2
  double Qult1 = 0;  // kgf/cm2
  double Qadm = 0;   // kgf/cm2
};

struct ResultadoTerzaghi {
  ErrorAdmisible error;
  double Sc = 0, Sg = 0, Nq = 0, NC = 0, Ng = 0, Esfuerzo = 0, Factorkw = 0, Sk1 = 0;
  double CohesionCorregida = 0;  // C or 2/3 C
  std::array<FilaTerzaghi, 13> filas{};
};

double CoeficienteKpg(double anguloF);
ResultadoTerzaghi CalcularTerzaghi(const ParametrosTerzaghiT& p);

// ---------------------------------------------------------------- Meyerhof
struct ParametrosMeyerhofT {
  double AnguloI = 0.0;
  double Df = 1.5;
  double B = 2.0;
  double L = 2.0;
  double Cohesion = 0.0;
  double AnguloF = 30.0;
  double PesoUnt = 1.8;
  uint8_t Falla = 0;
  int16_t NivelFreatico = 0;
  double Z = 0.0;
  double FS = 3.0;
};
inline ParametrosMeyerhofT ParametrosMeyerhof;

struct ResultadoMeyerhof {
  ErrorAdmisible error;
  double Nq = 0, NC = 0, Ng = 0, Sc = 0, Sq = 0, Sg = 0, DC = 0, Dq = 0, Dg = 0;
  double Ic = 0, Iq = 0, ig = 0, Esfuerzo = 0, Kw = 0, Qult = 0;
  double CohesionCorregida = 0;
  bool inclinada() const { return inclinacion; }
  bool inclinacion = false;
};
ResultadoMeyerhof CalcularMeyerhof(const ParametrosMeyerhofT& p);

// ---------------------------------------------------------------- Hansen
struct ParametrosHansenT {
  double Df = 1.5;
  double B = 2.0;
  double L = 2.0;
  double v = 0.0;        // load V, tf
  double AnguloI = 0.0;  // load inclination, degrees
  double AnguloB = 0.0;  // base inclination eta, degrees
  double AnguloT = 0.0;  // ground inclination beta, degrees
  double Cohesion = 0.0;
  double AnguloF = 30.0;
  double PesoUnt = 1.8;
  uint8_t Falla = 0;
  int16_t NivelFreatico = 0;
  double Z = 0.0;
  double FS = 3.0;
};
inline ParametrosHansenT ParametrosHansen;

struct ResultadoHansen {
  ErrorAdmisible error;
  double Nq = 0, NC = 0, Ng = 0, Sc = 0, Sq = 0, Sg = 0, Ic = 0, Iq = 0, ig = 0;
  double DC = 0, Dq = 0, Dg = 0, Gc = 0, Gq = 0, Gg = 0, Bc = 0, Bq = 0, Bg = 0;
  double Esfuerzo = 0, Kw = 0, Qult = 0;
  double CohesionMostrada = 0;  // 3/4 C in local shear, C otherwise
  double k = 0;                 // depth parameter
  bool noDrenada = false;       // phi = 0: the undrained formula
};
ResultadoHansen CalcularHansen(const ParametrosHansenT& p);

// ---------------------------------------------------------------- Caquot-Kerisel
struct EstratoKerisel {
  double Espesor = 0;  // m
  double AnguloF = 0;  // degrees
  double PesoUnt = 0;  // tf/m3
  double Cohesion = 0; // tf/m2
};

struct ParametrosKeriselT {
  double L = 0.0;
  double DB = 0.0;
  double dl = 0.0;
  double CohesionB = 0.0;
  double AnguloF = 30.0;
  double PesoUnt = 1.8;
  int16_t NivelFreatico = 0;
  double Z = 0.0;
  double FS = 3.0;
  double EspesorR = 0.0;
  double FNegativa = 0.0;
  int16_t NEstratos = 0;
  std::vector<EstratoKerisel> Estratos;
};
inline ParametrosKeriselT ParametrosKerisel;

struct ResultadoKerisel {
  ErrorAdmisible error;
  double P1 = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0, Pult = 0, PNeg = 0, Padm = 0;  // tf
  double Ng = 0, Nq = 0;
};
ResultadoKerisel CalcularKerisel(const ParametrosKeriselT& p);

// ---------------------------------------------------------------- Sand (Peck, Hanson and Thornburn)
inline constexpr int MaximoPerforaciones = 10;
inline constexpr int MaximoGolpes = 50;  // the chart ends at N = 50
// Intervals of a boring: 1,000 of the usual 0.75 m reach 750 m, far below any boring; a file
// with more was not written by the program.
inline constexpr int MaximoIntervalosArena = 1000;

struct ParametrosArenaT {
  int16_t Perforaciones = 1;
  int16_t NIntervalos = 0;
  double LIntervalos = 0.75;
  double PesoUnt = 1.8;
  int16_t NivelFreatico = 0;
  double CotaInicial = 0.0;
  double Z = 0.0;
  // Golpes[k][i]: borehole k (1..Perforaciones), interval i (1..NIntervalos); index 0 unused.
  std::vector<std::vector<int16_t>> Golpes;
};
inline ParametrosArenaT ParametrosArena;

struct FilaCorreccion {
  double Intervalo = 0;  // i L
  double Cota = 0;       // depth below ground
  double Esfuerzo = 0;   // effective vertical stress, tf/m2
  double CN = 0;
  // per borehole: field N, corrected N, running average
  std::vector<std::array<double, 3>> golpes;
};
// Refuses (empty table, message in `error`) data outside the boxes' ranges and a table that
// would show a value that is not finite.
std::vector<FilaCorreccion> TablaCorreccionArena(const ParametrosArenaT& p, ErrorAdmisible* error = nullptr);

// Allowable pressure (tf/m2) of a square footing of width B from the chart.
// Refuses N outside 1..50; a width at which the extrapolated chart gives no positive
// pressure is marked fueraDelAbaco (the width search passes over it).
struct PresionArena {
  ErrorAdmisible error;
  bool fueraDelAbaco = false;  // Df/B extends the chart's lines to a width of zero or less
  double Qa = 0;
};
PresionArena Tabla1(double B, int N, double Df);

struct ResultadoArena {
  ErrorAdmisible error;
  bool cumple = false;  // a width up to 4.50 m was accepted
  double B = 0, DFB = 0, Qadm = 0, Area = 0, Qact = 0;
};
ResultadoArena ResultadosArena(double P, double Df, int N);

// Refusal texts of the blow-count data.
QString ValidarGolpes(int golpes);

}  // namespace cimbra
