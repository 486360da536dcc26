#pragma once
// Retaining walls per metre of wall: the cantilever and gravity records, the one result area both
// analyses write, and the section helpers they share. Units: m, tf/m³, degrees, tf/m², tf, tf·m,
// cm²; pressures tf/m² (Qadm, kgf/cm², is compared by the sheets, not here).
#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace cimbra {

struct DatosGeneralesDisenoT;

// One design section of the cantilever stem.
struct SeccionPantalla {
  double x = 0.0;      // depth below the top of the stem, m
  double v = 0.0;      // design shear, tf
  double M = 0.0;      // design moment, tf·m
  double AsF = 0.0;    // flexural steel, cm²
  double AsMin = 0.0;  // minimum steel, cm²
  double VC = 0.0;     // concrete shear capacity, tf
};

struct DatosMuroCantileverT {
  QString Nombre;
  int16_t Tipo = 1;  // 1 toe and heel, 2 heel only, 3 toe only
  double H = 0.0, A = 0.0, B = 0.0, C = 0.0, D = 0.0, E = 0.0;
  bool OpcionDentellon = false;
  double LD = 0.0, BD = 0.0, Hd = 0.0;
  double Df = 1.0;
  bool OpcionPasivo = false;
  bool OpcionDfPuntera = false;
  double PesoET = 1.8, AnguloFT = 30.0, AnguloIT = 0.0, CohesionT = 0.0, SobreCargaT = 0.0;
  double PesoEB = 1.8, AnguloFB = 30.0, CohesionB = 0.0;
  bool OpcionSismo = false;
  double Ao = 0.3, FD = 1.4;
  QString Titulo;
};

struct VerticeMuro {
  double x = 0.0;
  double Y = 0.0;
};

struct DatosMuroGravedadT {
  QString Nombre;
  int16_t NVP = 0, NVN = 0;
  double Df = 1.0;
  bool OpcionPasivo = false;
  double PesoET = 1.8, AnguloFT = 30.0, AnguloIT = 0.0, CohesionT = 0.0, SobreCargaT = 0.0;
  double PesoEB = 1.8, AnguloFB = 30.0, CohesionB = 0.0;
  bool OpcionSismo = false;
  double Ao = 0.3, FD = 1.4;
  double x = 0.0;  // where the sloping backfill surface begins
  double Y = 0.0;  // kept and reported only
  QString Titulo;
  std::vector<VerticeMuro> VerticesP;  // wall polygon, from element 0 (the Numero order)
  std::vector<VerticeMuro> VerticesN;  // backfill resting on the wall
};

// Base pressures from the eccentricity e of the resultant N on a base of width L (e measured from
// the base's centre towards the toe, positive when the resultant lies towards the toe).
// Inside the kern the linear distribution; outside it the no-tension triangle over 3(L/2 - |e|):
// Pmax = 2N/(3(L/2 - |e|)), Pmin = 0. `Toe` and `Talon` are the pressures at the two edges,
// `Contacto` the length in contact, starting from the loaded edge.
struct PresionesBase {
  double GMax = 0.0, GMin = 0.0;
  double Toe = 0.0, Talon = 0.0;  // pressure at x = 0 and x = L
  double Contacto = 0.0;          // length in contact
  QString Mensaje;                // refusal when N <= 0 or |e| >= L/2
  // The stretch of the base in contact, x from the toe: all of it, or the loaded edge's 3X.
  double Desde(double L) const { return Contacto < L && !(Toe > 0.0) ? L - Contacto : 0.0; }
  double Hasta(double L) const { return Contacto < L && Toe > 0.0 ? Contacto : L; }
  // The larger edge pressure lies at the heel (point 2): a resultant beyond 2L/3 from the toe, or
  // one behind the centre inside the kern.
  bool MayorEnTalon() const { return Talon > Toe; }
  double Mayor() const { return std::max(Toe, Talon); }
};

// The wall result area: one set, always the results of the wall analysed last.
struct ResultadosMuroT {
  double XG = 0.0, YG = 0.0, Area = 0.0;
  double Ka = 0.0, KP = 0.0, EaX = 0.0, EaY = 0.0, LaY = 0.0, Ews = 0.0, Lws = 0.0;
  double PesoMuro = 0.0;
  double Bloque1 = 0.0, Lax1 = 0.0, Bloque2 = 0.0, Lax2 = 0.0, Bloque3 = 0.0, Lax3 = 0.0;
  double FSVol = 0.0, FSDzl = 0.0, GMax = 0.0, GMin = 0.0;
  double FSMuro = 0.0, DeltaEa = 0.0, Lys = 0.0;
  double MVolc = 0.0, MEstb = 0.0, MVolcS = 0.0, MEstbS = 0.0, FSVolS = 0.0;
  double FzaE = 0.0, FzaD = 0.0, FzaDS = 0.0, FzaES = 0.0, FSDzlS = 0.0;
  double GMaxS = 0.0, GMinS = 0.0;
  // The base pressures as the sheets and drawings show them: each edge's value and the contact.
  PresionesBase Presiones, PresionesS;
  double FSobreCarga = 0.0, FzaRoce = 0.0, FzaRoceS = 0.0;
  double EP = 0.0, EP1 = 0.0, EP2 = 0.0, EP_1 = 0.0, EP_2 = 0.0, LEP1 = 0.0, LEP2 = 0.0;
  double L = 0.0;
  std::vector<SeccionPantalla> SeccionesPantalla;
  double VSup = 0.0, MSup = 0.0, AsSup = 0.0, VInf = 0.0, MInf = 0.0, AsInf = 0.0;
  double VC = 0.0, AsMin = 0.0, DentellonAs = 0.0;
  // Gravity walls only.
  double XGT = 0.0, YGT = 0.0, AreaT = 0.0, PesoTierra = 0.0, HMuro = 0.0, HTalud = 0.0;
};

inline DatosMuroCantileverT DatosMuroCantilever;
inline DatosMuroGravedadT DatosMuroGravedad;
inline ResultadosMuroT ResultadosMuro;

// The new-wall dialog's hand-off: the kind it creates (0 cantilever, 1 gravity; the gravity window
// sets 1 only while its dialog is open) and the name of the wall it added last.
inline uint8_t TipoMuroNuevo = 0;

// Factor-of-safety limits of the walls, read by the result sheets and the drawings alike, so that
// a check never passes on one and fails on the other. Values are compared rounded to 2 decimals.
inline constexpr double LimiteFSEstatico = 1.5;
inline constexpr double LimiteFSSismico = 1.4;

// The checks of the sheets and drawings: the value rounded to 2 decimals as the sheet shows it
// ("0.00", half away from zero) against the limit; pressures in tf/m² against Qadm in kgf/cm².
bool CumpleFactorSeguridad(double fs, double limite);
bool CumplePresion(double presion, double Qadm);

// What a load case shows of its checks. A factor whose driving force or moment is zero (the
// backfill's cohesion clamps the thrust) is no factor: it is shown as "Sin empuje" and passes.
// The base pressure checked is the larger edge pressure, at point 1 (toe) or 2 (heel).
inline const QString TextoSinEmpuje = QStringLiteral("Sin empuje");
struct ComprobacionesMuro {
  double FSDzl = 0.0, FSVol = 0.0, Limite = 0.0;
  bool EmpujaDeslizamiento = false, EmpujaVolcamiento = false;
  const PresionesBase* Presiones = nullptr;
  int PuntoMayor = 1;  // 1 toe, 2 heel
  double PresionMayor = 0.0;
};
ComprobacionesMuro ComprobacionesCaso(const ResultadosMuroT& r, bool sismico);

void InicializarMuroCantilever(DatosMuroCantileverT& muro);
void InicializarMuroGravedad(DatosMuroGravedadT& muro);  // Titulo is kept
void LimpiarResultadosMuro(ResultadosMuroT& r);

struct PropiedadesSeccion {
  double Area = 0.0, XG = 0.0, YG = 0.0, Ixx = 0.0, Iyy = 0.0, RadioGiro = 0.0;
};

// Closed polygon (last vertex joins the first); the area is positive counter-clockwise and negative
// clockwise, while the centroid, the centroidal second moments and the radius of gyration are those
// of the figure whichever way it runs. A polygon of area 0 gives zeros.
PropiedadesSeccion PropiedadesPoligono(const std::vector<VerticeMuro>& vertices);

// The stem part above a section: thickness t at the section, D at the top, height y, back face
// vertical. Area and centroid (x from the front face at the section, y above the section).
struct PropiedadesParte {
  double Area = 0.0, X = 0.0, Y = 0.0;
};
PropiedadesParte PropiedadesCuadrilatero(double t, double y, double D);

// Rankine coefficient of a backfill sloping at beta behind a vertical back (angles in radians);
// needs beta <= phi.
double CoeficienteRankine(double phi, double beta);

// Active coefficient reduced for the backfill's cohesion over the height H':
// Ka' = max(0, Ka - 2c·sqrt(Ka)/(gamma·H')), the mean of the cohesive Rankine pressure over the
// height with the tension zone taken as zero thrust, so the thrust is never negative.
double CoeficienteCohesion(double Ka, double cohesion, double gamma, double altura);

// Mononobe-Okabe coefficient of a vertical back with wall friction delta; empty message when
// phi - beta - theta >= 0, else the Spanish refusal (no equilibrium).
struct CoeficienteSismico {
  double Kae = 0.0;
  QString Mensaje;
};
CoeficienteSismico CoeficienteMononobeOkabe(double phi, double beta, double delta, double theta);

// The base pressures of a resultant N whose moment about the toe is `momentoNeto`.
PresionesBase PresionesBajoBase(double N, double momentoNeto, double L);

// Force and moment of the base pressure over [desde, hasta] (x from the toe); the moment is taken
// about `punto` with arms (x - punto).
struct CargaPresion {
  double Fuerza = 0.0, Momento = 0.0;
};
CargaPresion IntegrarPresion(const PresionesBase& p, double L, double desde, double hasta, double punto);

// Analysis and design of DatosMuroCantilever-like records. On success the results are written and
// the message is empty; otherwise the results are left as they were and the message says why.
// A wall with H = 0 or a zero base width (a gravity wall without section) is no analysis and no
// refusal: `Vacio` is set and the message says what the wall lacks.
struct ResultadoCalculoMuro {
  QString Mensaje;
  bool Vacio = false;
  bool Correcto() const { return Vacio || Mensaje.isEmpty(); }  // not refused
};
ResultadoCalculoMuro CalcularMuroCantilever(const DatosMuroCantileverT& muro, const DatosGeneralesDisenoT& g,
                                            ResultadosMuroT& r);
ResultadoCalculoMuro CalcularMuroGravedad(const DatosMuroGravedadT& muro, const DatosGeneralesDisenoT& g,
                                          ResultadosMuroT& r);

// The gravity wall's toe corner: the leftmost x and the lowest y of its outline. The analysis
// measures its arms and heights from it and the drawings place the wall by it, wherever the
// outline was typed.
VerticeMuro ReferenciaMuroGravedad(const std::vector<VerticeMuro>& muro);

// The gravity analysis' refusal of an outline (fewer than three vertices, coordinates out of
// range, crossing edges, no area), named by `cual` ("del muro"); empty when it is usable. A
// clockwise outline is usable: the analysis reverses it.
QString RevisarPoligonoMuro(std::vector<VerticeMuro> vertices, const QString& cual);

}  // namespace cimbra
