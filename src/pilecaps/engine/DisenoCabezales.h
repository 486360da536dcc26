#pragma once
// Strut-and-tie design of pile caps of 1 to 10 piles from the column's service loads: plan from the
// pile spacing, depth from a 50° strut rounded up to 5 cm, the most loaded pile, ties at fs = 0.5·fy.
#include <QString>
#include <vector>

#include "pilecaps/engine/DatosCabezal.h"

namespace cimbra {

// The one-pile cap's stirrups and hoops, the office's standard that its sheet and drawing show:
// its report prints them as they stand there.
inline const QString EstribosUnPilote = QStringLiteral("E 1/2\"@15 2R");
inline const QString CercosUnPilote = QStringLiteral("1/2\"@20");

struct PilotePlanta {
  double x = 0, y = 0;   // m, from the column's centre; x along L1
};

// Designs the cap of type c.NP with fy (kgf/cm²) and writes its result fields. Data that would
// divide by zero or give no finite result are refused: the message says why and the record keeps
// its earlier results. Empty when designed.
QString CalcularCabezal(DatosCabezalT& c, double FY);

// Depth (m) that the 50° strut of a cap of type NP needs over the pile spacing S (m); the design
// adopts it rounded up to 5 cm, never less.
double PeralteBielaCabezal(int NP, double S);

// Pile centres of a designed cap (uses E, F, F1, F2, g of the record).
std::vector<PilotePlanta> PosicionesPilotes(const DatosCabezalT& c);

// The pieces between the edges B of the chains across a cap, as sheet, report and drawings print
// them: the printed overall length less the two edges as printed, shared by the pieces, with a
// third decimal for a half centimetre, so that the chain adds up as printed (LX 2.57 = 0.40 +
// 0.885 + 0.885 + 0.40). G: the five-pile cap's corner piles from the centre, across LX; F: the
// rows of the 8-pile and the hexagonal caps from the centre, across LY. Format with PatronCadena.
double GEnCadena(const DatosCabezalT& c);
double FEnCadena(const DatosCabezalT& c);
// The chamfered caps' (3 piles, the hexagonal 6, 7 and 10) C as their C, E .. E, C chain prints
// it, so that it adds up to LX as LargoCadena prints it: CEnCadena the first C, CFinalEnCadena the
// far one, which differs from it by a half centimetre where the spacings leave LX an odd number of
// them; on the other caps C as LargoCadena gives it.
double CEnCadena(const DatosCabezalT& c);
double CFinalEnCadena(const DatosCabezalT& c);
// The 3-pile cap's B, f1, f2, B chain along LY: f1 as LargoCadena prints it, f2 what LY and the
// others leave of it as printed (each rounded on its own, 0.69 and 0.35 need not add up to what
// f leaves).
double F1EnCadena(const DatosCabezalT& c);
double F2EnCadena(const DatosCabezalT& c);
double LXEnCadena(const DatosCabezalT& c);

// Rigid-cap reaction of each pile under P + W, MX (uneven along x) and MY (uneven along y):
// R = (P + W)/n + MX·x/Σx² + MY·y/Σy².
std::vector<double> ReaccionesRigidas(const std::vector<PilotePlanta>& pilotes, double carga, double MX,
                                      double MY);

}  // namespace cimbra
