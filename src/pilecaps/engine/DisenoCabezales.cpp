#include "pilecaps/engine/DisenoCabezales.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/engine/FormulasConcreto.h"
#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "core/engine/RevisionDatos.h"

namespace cimbra {

namespace {

// The angles as the design has always taken them: π as 3.141592654.
const double Tan50Cab = std::tan(157.0796327 / 180.0);
const double Tan30Cab = std::tan(94.24777962 / 180.0);
const double Cos30Cab = std::cos(94.24777962 / 180.0);

// Share of a moment that reaches the farthest pile of a rigid cap: c_max/Σc² (0 without lever).
double ParteEstatica(const std::vector<PilotePlanta>& pilotes, bool enX) {
  double suma = 0, maximo = 0;
  for (const PilotePlanta& p : pilotes) {
    const double c = enX ? p.x : p.y;
    suma += c * c;
    maximo = std::max(maximo, std::abs(c));
  }
  return suma > 0 ? maximo / suma : 0;
}

bool CabezalFinito(const DatosCabezalT& c) {
  for (double v : {c.E, c.B, c.C1, c.C, c.D, c.H, c.L1, c.L2, c.F, c.F1, c.F2, c.g, c.Tx, c.TY, c.ASX, c.Asy,
                   c.Volumen, c.RP})
    if (!std::isfinite(v)) return false;
  return true;
}

// The design of 2 to 10 piles on a working copy. The moment shares of the listed divisors are kept
// where they give the most loaded pile at least the rigid-cap share, else that share is used.
void DisenarVariosPilotes(DatosCabezalT& c, double FY) {
  const double S = c.OpcionSeparacion == 0 ? c.Diam * 2.5 : c.Diam * 3;
  const double b = c.Diam / 2 + 0.15;
  const double a = c.AX <= c.AY ? c.AX : c.AY;
  const double raiz2 = std::sqrt(2.0), raiz3 = std::sqrt(3.0);
  const int n = PilotesDelTipo(c.NP);
  c.E = S;
  c.B = b;
  const auto chaflan = [&] {
    c.C1 = 2 * b * Tan30Cab;
    c.C = c.C1 / 2;
    c.F = S * Cos30Cab;
  };
  switch (c.NP) {
    case 1: c.L1 = 2 * b + S; c.L2 = c.Diam + 0.30; break;
    case 2:
      chaflan();
      c.F1 = 2 * c.F / 3;
      c.F2 = c.F / 3;
      c.L1 = S + c.C1;
      c.L2 = 2 * b + c.F;
      break;
    case 3: c.L1 = c.L2 = 2 * b + S; break;
    case 4:
      c.g = raiz2 * S / 2;
      c.L1 = c.L2 = 2 * c.g + 2 * b;
      break;
    case 5: case 7:
      chaflan();
      c.L1 = 2 * c.C + S;
      c.L2 = 2 * c.F + 2 * b;
      break;
    case 6: c.L1 = 2 * S + 2 * b; c.L2 = S + 2 * b; break;
    case 8:
      c.F = S * Cos30Cab;
      c.L1 = 2 * S + 2 * b;
      c.L2 = 2 * c.F + 2 * b;
      break;
    case 9: c.L1 = c.L2 = 2 * S + 2 * b; break;
    case 10:
      chaflan();
      c.L1 = 2 * S + c.C1;
      c.L2 = 2 * c.F + 2 * b;
      break;
  }
  const double d = RedondearCincoCm(PeralteBielaCabezal(c.NP, S));
  c.D = d;
  c.H = d + 0.15;
  const double h = c.H;
  switch (c.NP) {
    case 2: c.Volumen = ((2 * c.C1 + c.L1) * (b + c.L2) / 2 - 3 * (b * c.C1 / 2)) * h; break;
    case 5: case 7: c.Volumen = ((c.F + b) * 6 * c.L1 / 2) * h; break;
    case 10: {
      const double extremo = (c.L2 / 2) * Tan30Cab;
      c.Volumen = (2 * (extremo * c.L2 / 2) + c.L2 * c.L1) * h;
      break;
    }
    default: c.Volumen = c.L1 * c.L2 * h;
  }
  const double W = 2.5 * c.Volumen;

  // Listed divisors of MX and MY (in units of S); 0 leaves the moment out.
  static const double divisorX[] = {0, 1, 1, 2, 2.828, 4, 4.5, 9, 27, 4.243, 6};
  static const double divisorY[] = {0, 0, 0.866, 2, 2.828, 3, 3.464, 3.464, 5.196, 4.243, 5.196};
  const std::vector<PilotePlanta> pilotes = PosicionesPilotes(c);
  double parteX = 1 / (divisorX[c.NP] * S);
  double parteY = divisorY[c.NP] > 0 ? 1 / (divisorY[c.NP] * S) : 0;
  parteX = std::max(parteX, ParteEstatica(pilotes, true));
  if (c.NP != 1) parteY = std::max(parteY, ParteEstatica(pilotes, false));
  c.RP = std::abs(c.MX) * parteX + (c.P + W) / n + std::abs(c.MY) * parteY;
  const double N = n * c.RP;

  switch (c.NP) {
    case 1: c.Tx = (2 * S - c.AX) * N / (8 * d); c.TY = 0; break;
    case 2: c.Tx = (2 * raiz3 * S - raiz2 * a) * N / (18 * raiz3 * d); c.TY = 0; break;
    case 3: c.Tx = c.TY = (2 * S - a) * N / (8 * d); break;
    // The four corner piles at ±g carry their struts to the column like a 4-pile cap of side 2g;
    // the centre pile bears straight down and adds nothing to the ties.
    case 4: c.Tx = c.TY = (2 * (2 * c.g) - a) * (4 * c.RP) / (8 * d); break;
    case 5: c.Tx = S * N / (3 * d); c.TY = S * N / ((raiz3 + raiz3) * d); break;
    case 6: c.Tx = S * N / (3 * d); c.TY = S * N / (4 * d); break;
    case 7: c.Tx = 2 * N * S / (7 * d); c.TY = S * N * raiz3 / (7 * d); break;
    case 8: c.Tx = 5 * N * S / (16 * d); c.TY = 3 * raiz3 * N * S / (16 * d); break;
    // Each of the three piles of an outer row pushes RP·S/d outwards.
    case 9: c.Tx = c.TY = 3 * c.RP * S / d; break;
    case 10: c.Tx = 4 * N * S / (10 * d); c.TY = 3 * raiz3 * N * S / (20 * d); break;
  }
  const double fs = 0.5 * FY;
  c.ASX = c.Tx * 1000 / fs;
  c.Asy = c.TY * 1000 / fs;
}

}  // namespace

std::vector<PilotePlanta> PosicionesPilotes(const DatosCabezalT& c) {
  const double S = c.E;
  std::vector<PilotePlanta> p;
  const auto fila = [&](double y) {
    for (double x : {-S, 0.0, S}) p.push_back({x, y});
  };
  const auto hexagono = [&] {
    p = {{-S, 0}, {S, 0}, {-S / 2, -c.F}, {S / 2, -c.F}, {-S / 2, c.F}, {S / 2, c.F}};
  };
  switch (c.NP) {
    case 0: p = {{0, 0}}; break;
    case 1: p = {{-S / 2, 0}, {S / 2, 0}}; break;
    case 2: p = {{-S / 2, -c.F2}, {S / 2, -c.F2}, {0, c.F1}}; break;
    case 3: p = {{-S / 2, -S / 2}, {S / 2, -S / 2}, {-S / 2, S / 2}, {S / 2, S / 2}}; break;
    case 4: p = {{-c.g, -c.g}, {c.g, -c.g}, {-c.g, c.g}, {c.g, c.g}, {0, 0}}; break;
    case 5: hexagono(); break;
    case 6: fila(-S / 2); fila(S / 2); break;
    case 7: hexagono(); p.push_back({0, 0}); break;
    case 8: fila(-c.F); fila(c.F); p.push_back({-S / 2, 0}); p.push_back({S / 2, 0}); break;
    case 9: fila(-S); fila(0); fila(S); break;
    case 10:
      fila(-c.F); fila(c.F);
      for (double x : {-1.5 * S, -S / 2, S / 2, 1.5 * S}) p.push_back({x, 0});
      break;
  }
  return p;
}

double GEnCadena(const DatosCabezalT& c) { return PiezaInteriorDeCadena(c.L1, c.B, 2); }

double FEnCadena(const DatosCabezalT& c) { return PiezaInteriorDeCadena(c.L2, c.B, 2); }

namespace {

bool ConChaflanes(int NP) { return NP == 2 || NP == 5 || NP == 7 || NP == 10; }

// Half centimetres of a length as a chain prints it.
long long Medios(double metros) { return std::llround(LargoCadena(metros) * 200); }

// Half centimetres of the chamfered caps' C, E .. E, C chain along LX: the two C take what the
// spacings leave of LX as printed. Where that is an odd number of half centimetres (E 0.875 leaves
// 0.375) no two equal pieces of half centimetres fill it: the first C is then C's own length to
// the nearest half centimetre and the far one takes the rest, so that the chain closes on LX's
// true length rounded.
long long RestoC(const DatosCabezalT& c) { return Medios(c.L1) - (c.NP == 10 ? 2 : 1) * Medios(c.E); }

long long MediosC(const DatosCabezalT& c) {
  const long long resto = RestoC(c);
  if (resto % 2 == 0) return resto / 2;
  const long long abajo = (resto - 1) / 2;
  return std::abs(c.C * 200 - abajo) <= std::abs(c.C * 200 - (abajo + 1)) ? abajo : abajo + 1;
}

}  // namespace

double CEnCadena(const DatosCabezalT& c) { return ConChaflanes(c.NP) ? MediosC(c) / 200.0 : LargoCadena(c.C); }

double CFinalEnCadena(const DatosCabezalT& c) {
  return ConChaflanes(c.NP) ? (RestoC(c) - MediosC(c)) / 200.0 : LargoCadena(c.C);
}

double F1EnCadena(const DatosCabezalT& c) { return LargoCadena(c.F1); }

double F2EnCadena(const DatosCabezalT& c) {
  return (Medios(c.L2) - 2 * Medios(c.B) - Medios(c.F1)) / 200.0;
}

double LXEnCadena(const DatosCabezalT& c) { return LargoCadena(c.L1); }

std::vector<double> ReaccionesRigidas(const std::vector<PilotePlanta>& pilotes, double carga, double MX,
                                      double MY) {
  double sx = 0, sy = 0;
  for (const PilotePlanta& p : pilotes) {
    sx += p.x * p.x;
    sy += p.y * p.y;
  }
  std::vector<double> r;
  for (const PilotePlanta& p : pilotes)
    r.push_back(carga / pilotes.size() + (sx > 0 ? MX * p.x / sx : 0) + (sy > 0 ? MY * p.y / sy : 0));
  return r;
}

double PeralteBielaCabezal(int NP, double S) {
  const double raiz2 = std::sqrt(2.0);
  switch (NP) {
    case 1: return 0.6 * S;
    case 2: return 0.688 * S;
    case 3: return Tan50Cab * S * raiz2 / 2;
    case 4: case 5: case 7: return Tan50Cab * S;
    case 6: return Tan50Cab * 1.12 * S;
    case 8: case 10: return Tan50Cab * 1.32 * S;
    case 9: return Tan50Cab * raiz2 * S;
    default: return 0;
  }
}

QString CalcularCabezal(DatosCabezalT& c, double FY) {
  if (c.NP < 0 || c.NP > 10) return QStringLiteral("El tipo de cabezal no es válido.");
  for (double v : {c.P, c.MX, c.MY, c.Diam, c.AX, c.AY, FY})
    if (!std::isfinite(v)) return QStringLiteral("Los datos del cabezal no son números válidos.");
  // A value no box takes (a load of 1e308) is named, never designed with nor printed.
  const std::pair<const char*, double> datos[] = {{"P", c.P},       {"MX", c.MX}, {"MY", c.MY},
                                                  {"Diam", c.Diam}, {"AX", c.AX}, {"AY", c.AY}};
  for (const auto& [nombre, v] : datos)
    if (!EnRangoCaja(v))
      return QStringLiteral("El dato %1 del cabezal no es válido o está fuera de rango.").arg(QLatin1String(nombre));
  if (c.Diam <= 0) return QStringLiteral("El diámetro de los pilotes debe ser mayor que cero.");
  if (const QString r = RevisarLados(QStringLiteral("de la columna"), {{"AX", c.AX}, {"AY", c.AY}}); !r.isEmpty()) return r;
  if (const QString r = RevisarCargas(QStringLiteral("de la columna"), {{"P", c.P}}); !r.isEmpty()) return r;
  DatosCabezalT r = c;
  if (c.NP == 0) {
    // One pile under the column: a block of fixed depth, no ties.
    r.L1 = r.L2 = c.Diam + 0.30;
    r.D = RedondearCincoCm(0.85);
    r.H = r.D + 0.15;
    r.Volumen = r.L1 * r.L2 * r.H;
    r.E = r.B = 0;
    r.Tx = r.TY = r.ASX = r.Asy = 0;
  } else {
    if (FY <= 0) return QStringLiteral("La resistencia del acero (fy) debe ser mayor que cero.");
    // In the caps of 2 to 5 piles the column's node shortens the struts' lever; a column as wide
    // as that lever would turn the ties into compression.
    const double S = c.OpcionSeparacion == 0 ? c.Diam * 2.5 : c.Diam * 3;
    const double a = c.AX <= c.AY ? c.AX : c.AY;
    const double palanca[] = {0, 2 * S - c.AX, 2 * std::sqrt(3.0) * S - std::sqrt(2.0) * a, 2 * S - a,
                              2 * std::sqrt(2.0) * S - a};
    if (c.NP <= 4 && palanca[c.NP] <= 0)
      return QStringLiteral("La columna es demasiado grande para la separación de los pilotes.");
    DisenarVariosPilotes(r, FY);
  }
  if (c.AX > r.L1 + 1e-9 || c.AY > r.L2 + 1e-9)
    return QStringLiteral("La columna es mayor que el cabezal.");
  if (!CabezalFinito(r)) return QStringLiteral("El diseño del cabezal no da valores válidos.");
  c = r;
  return {};
}

}  // namespace cimbra
