// Pile caps: the worked cap of every type, the rigid-cap statics of the most loaded pile and the
// ties' balance at their nodes, the refused data, the result sheet, the tables and the sample
// project, the reaction capture and the load cases.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "footings/engine/DatosZapata.h"
#include "pilecaps/engine/CasosExternos.h"
#include "pilecaps/engine/DatosCabezal.h"
#include "pilecaps/engine/DisenoCabezales.h"
#include "pilecaps/engine/ReaccionesCabezal.h"
#include "pilecaps/engine/ResultadosCabezal.h"
#include "pilecaps/engine/TablasCabezales.h"
#include "platform/db/BaseDatos.h"
#include "reports/engine/ContenidoReporte.h"
#include "reports/engine/PlantillaReporte.h"
#include "support/Soporte.h"

using namespace cimbra;

namespace {

// The worked cap: piles of 0.50 m at 2.5 diameters, column 0.40 x 0.60, P 100, MX 10, MY 5, fy 4200.
DatosCabezalT CabezalEjemplo(int NP) {
  // NP is the type's number, not its pile count: 0 is one pile, 1 to 5 stand for 2 to 6 piles, and
  // 6 to 10 for 6 to 10, so six piles have two layouts. The cap comes back without results; each
  // test runs CalcularCabezal on it first, or checks what happens without that.
  DatosCabezalT c;
  c.Nombre = QStringLiteral("C1");
  c.NP = static_cast<int16_t>(NP);
  c.Diam = 0.5;
  // Option 0 spaces the piles at 2.5 diameters, here 2.5 · 0.5 = 1.25 m, the S that the expected
  // values in these tests are built on.
  c.OpcionSeparacion = 0;
  c.AX = 0.4;
  c.AY = 0.6;
  c.P = 100;
  c.MX = 10;
  c.MY = 5;
  return c;
}

// One row of the table below: the type, a label for the failure trace, and the results expected
// from the worked cap. Lengths are in metres, forces in tf and steel in cm2.
struct Esperado {
  int NP;
  const char* que;
  double E, L1, L2, D, H, Volumen, RP, Tx, TY, ASX, Asy;
};

}  // namespace

// Type 1 traced by hand: the volume is 2.05 · 0.8 · 0.9 = 1.476 m3 and RP = (100 + 2.5 · 1.476)/2
// + 10/1.25 = 59.845. The tie is 59.845 · (0.625 − 0.1)/0.75 = 41.892, and the steel 41.892/2.1 =
// 19.948, where 2.1 tf/cm2 is half of fy.
TEST(DisenoCabezal, EjemploPorTipo) {
  const Esperado casos[] = {
      {1, "2 pilotes como en la tabla", 1.25, 2.05, 0.8, 0.75, 0.9, 1.476, 59.845, 41.892, 0, 19.948, 0},
      {2, "3 pilotes como en la tabla", 1.25, 1.712, 1.883, 0.9, 1.05, 2.867, 48.342, 19.457, 0, 9.265, 0},
      // The strut needs 1.0534 m: the depth is raised to 1.10, not cut to 1.05.
      {3, "4 pilotes como en la tabla", 1.25, 2.05, 2.05, 1.1, 1.25, 5.253, 34.283, 32.725, 32.725, 15.583, 15.583},
      {4, "5 pilotes: tirante del cuadrado de esquinas de lado 2g (31.0, no 20.8)", 1.25, 2.568, 2.568, 1.5, 1.65,
       10.879, 29.683, 31.024, 31.024, 14.773, 14.773},
      {5, "6 hexagonal: MX con la parte estática 1/(3S)", 1.25, 1.712, 2.965, 1.5, 1.65, 12.563, 25.901, 43.169,
       37.385, 20.556, 17.802},
      {6, "6 rectangular: MX 1/(4S) y MY 1/(3S) estáticos", 1.25, 3.3, 2.05, 1.7, 1.85, 12.515, 25.215, 37.080,
       27.810, 17.657, 13.243},
      {7, "7 pilotes: MX con 1/(3S), no 1/(9S)", 1.25, 1.712, 2.965, 1.5, 1.65, 12.563, 22.594, 37.656, 32.611,
       17.932, 15.529},
      {8, "8 pilotes: MX con 1/(4.5S), no 1/(27S)", 1.25, 3.3, 2.965, 2.0, 2.15, 21.037, 21.622, 33.784, 35.109,
       16.088, 16.719},
      {9, "9 pilotes: divisor 4.243S conservado; tirante de equilibrio 3·RP·S/d", 1.25, 3.3, 3.3, 2.15, 2.3,
       25.047, 20.897, 36.448, 36.448, 17.356, 17.356},
      {10, "10 pilotes como en la tabla", 1.25, 2.962, 2.965, 2.0, 2.15, 24.338, 18.188, 45.469, 29.533, 21.652,
       14.063},
  };
  // The listed depths fit the farthest pile's distance times tan 50°, raised to the next 5 cm. For
  // two piles 0.625 · 1.192 = 0.745 gives 0.75; H then adds 0.15.
  for (const Esperado& e : casos) {
    SCOPED_TRACE(e.que);
    DatosCabezalT c = CabezalEjemplo(e.NP);
    ASSERT_EQ(CalcularCabezal(c, 4200), QString());
    // The table is rounded to three decimals, so 5.01e-4 accepts half a unit of the last one plus
    // a hair. B, D and H are round figures and get a much tighter tolerance.
    EXPECT_NEAR(c.E, e.E, 5.01e-4);
    EXPECT_NEAR(c.B, 0.4, 1e-12);
    EXPECT_NEAR(c.L1, e.L1, 5.01e-4);
    EXPECT_NEAR(c.L2, e.L2, 5.01e-4);
    EXPECT_NEAR(c.D, e.D, 1e-9);
    EXPECT_NEAR(c.H, e.H, 1e-9);
    EXPECT_NEAR(c.Volumen, e.Volumen, 5.01e-4);
    EXPECT_NEAR(c.RP, e.RP, 5.01e-4);
    EXPECT_NEAR(c.Tx, e.Tx, 5.01e-4);
    EXPECT_NEAR(c.TY, e.TY, 5.01e-4);
    EXPECT_NEAR(c.ASX, e.ASX, 5.01e-4);
    EXPECT_NEAR(c.Asy, e.Asy, 5.01e-4);
  }
}

// With S = 1.25 and B = 0.4 the triangle's measures are F = S·√3/2 = 1.083, C = B/√3 = 0.231 and
// C1 = 2C = 0.462. They are checked on the types whose piles stand in triangles.
TEST(DisenoCabezal, CamposDeGeometria) {
  for (int NP : {2, 5, 7, 10}) {
    DatosCabezalT c = CabezalEjemplo(NP);
    ASSERT_EQ(CalcularCabezal(c, 4200), QString());
    EXPECT_NEAR(c.C1, 0.462, 5.01e-4) << NP;
    EXPECT_NEAR(c.C, 0.231, 5.01e-4) << NP;
    EXPECT_NEAR(c.F, 1.083, 5.01e-4) << NP;
  }
  DatosCabezalT tres = CabezalEjemplo(2);
  ASSERT_EQ(CalcularCabezal(tres, 4200), QString());
  // F1 and F2 split the triangle's height at its centroid: S/√3 = 0.722 to the apex pile and half
  // of that, 0.361, to the opposite side. Together they make F.
  EXPECT_NEAR(tres.F1, 0.722, 5.01e-4);
  EXPECT_NEAR(tres.F2, 0.361, 5.01e-4);
  DatosCabezalT cinco = CabezalEjemplo(4);
  ASSERT_EQ(CalcularCabezal(cinco, 4200), QString());
  // g is half the side of the square of corner piles. The fifth pile sits in the middle at S from
  // each corner, so g = 1.25/√2 = 0.884.
  EXPECT_NEAR(cinco.g, 0.884, 5.01e-4);
  // A design leaves the fields its type does not write: F of a 3-pile cap stays with a 4-pile cap.
  tres.NP = 3;
  ASSERT_EQ(CalcularCabezal(tres, 4200), QString());
  EXPECT_NEAR(tres.F, 1.083, 5.01e-4);
}

TEST(DisenoCabezal, CasosParticulares) {
  // 1 pile: fixed depth whatever the diameter; RP is left as it was.
  DatosCabezalT uno = CabezalEjemplo(0);
  // An arbitrary value that no calculation would give, so finding it again after the design shows
  // that RP was not written.
  uno.RP = 7.5;
  ASSERT_EQ(CalcularCabezal(uno, 4200), QString());
  EXPECT_DOUBLE_EQ(uno.D, 0.85);
  EXPECT_DOUBLE_EQ(uno.H, 1.0);
  // 0.64 m3 over a height of 1.00 m is a plan of 0.80 x 0.80.
  EXPECT_NEAR(uno.Volumen, 0.64, 1e-9);
  EXPECT_EQ(uno.RP, 7.5);
  // CabezalEjemplo sets none of these fields, so a sum of zero shows that the design of one pile
  // put no tie, steel, spacing or edge distance in them.
  EXPECT_EQ(uno.Tx + uno.TY + uno.ASX + uno.Asy + uno.E + uno.B, 0);

  // 4 piles at 3 diameters: S 1.5, plan 2.3, raw depth 1.264 up to 1.30.
  DatosCabezalT cuatro = CabezalEjemplo(3);
  cuatro.OpcionSeparacion = 1;
  ASSERT_EQ(CalcularCabezal(cuatro, 4200), QString());
  EXPECT_DOUBLE_EQ(cuatro.E, 1.5);
  EXPECT_NEAR(cuatro.L1, 2.3, 1e-12);
  // The half diagonal is 1.5/√2 = 1.061 m, and times tan 50° that is 1.264, raised to 1.30.
  // Rounding to the nearest step would give 1.25, too shallow for the strut.
  EXPECT_NEAR(cuatro.D, 1.30, 1e-9);
  EXPECT_NEAR(cuatro.H, 1.45, 1e-9);

  // No loads: the pile carries its share of the cap's weight alone.
  DatosCabezalT sinCarga = CabezalEjemplo(3);
  sinCarga.P = sinCarga.MX = sinCarga.MY = 0;
  ASSERT_EQ(CalcularCabezal(sinCarga, 4200), QString());
  // 2.5 tf/m3 is the concrete's unit weight. The cap's own weight enters RP even without a column
  // load: 2.5 · 5.253 / 4 = 3.283 tf.
  EXPECT_NEAR(sinCarga.RP, 2.5 * sinCarga.Volumen / 4, 1e-12);

  // Moment signs do not count; the column's sides swap freely in the 4- and 5-pile caps.
  for (int NP = 1; NP <= 10; ++NP) {
    DatosCabezalT a = CabezalEjemplo(NP), b = CabezalEjemplo(NP);
    b.MX = -b.MX;
    b.MY = -b.MY;
    ASSERT_EQ(CalcularCabezal(a, 4200), QString());
    ASSERT_EQ(CalcularCabezal(b, 4200), QString());
    // The comparison is exact: changing the signs must lead to the very same arithmetic, not
    // merely to a close result.
    EXPECT_EQ(a.RP, b.RP) << NP;
    EXPECT_EQ(a.Tx, b.Tx) << NP;
  }
  // NP 2 is the 3-pile cap, so it is held to the swap as well. These designs take the smaller
  // column side, 0.4 in either order; the 2-pile cap is left out because it takes AX, the side
  // along its piles.
  for (int NP : {2, 3, 4}) {
    DatosCabezalT a = CabezalEjemplo(NP), b = CabezalEjemplo(NP);
    std::swap(b.AX, b.AY);
    ASSERT_EQ(CalcularCabezal(a, 4200), QString());
    ASSERT_EQ(CalcularCabezal(b, 4200), QString());
    EXPECT_EQ(a.Tx, b.Tx) << NP;
  }
}

// The rigid cap: reactions balance the load and both moments; the design's most loaded pile is at
// least the statics value, and equal to it for the moments whose listed share fell short.
TEST(DisenoCabezal, EstaticaDelCabezalRigido) {
  struct Cargas {
    double P, MX, MY;
  };
  // Opposite signs, a load without MX and an unloaded cap. In the last one the weight alone is
  // shared out and every pile gets the same.
  const Cargas cargas[] = {{100, 10, 5}, {250, -30, 12}, {80, 0, -20}, {0, 0, 0}};
  for (int NP = 1; NP <= 10; ++NP) {
    for (const Cargas& k : cargas) {
      SCOPED_TRACE(testing::Message() << "NP " << NP << " P " << k.P << " MX " << k.MX << " MY " << k.MY);
      DatosCabezalT c = CabezalEjemplo(NP);
      c.P = k.P;
      c.MX = k.MX;
      c.MY = NP == 1 ? 0 : k.MY;   // the 2-pile cap has no lever across its line
      ASSERT_EQ(CalcularCabezal(c, 4200), QString());
      const std::vector<PilotePlanta> pilotes = PosicionesPilotes(c);
      ASSERT_EQ(static_cast<int>(pilotes.size()), PilotesDelTipo(NP));
      // The statics must carry the same load as the design, the column's P plus the cap's weight.
      // Without the weight the comparison with RP would hold too easily.
      const double carga = c.P + 2.5 * c.Volumen;
      const std::vector<double> r = ReaccionesRigidas(pilotes, carga, c.MX, c.MY);
      double suma = 0, mx = 0, my = 0;
      for (size_t i = 0; i < r.size(); ++i) {
        suma += r[i];
        // MX is balanced by the levers along x and MY by those along y. Pairing them the other way
        // would break the balance in the caps that are not square.
        mx += r[i] * pilotes[i].x;
        my += r[i] * pilotes[i].y;
      }
      EXPECT_NEAR(suma, carga, 1e-9);
      EXPECT_NEAR(mx, c.MX, 1e-9);
      EXPECT_NEAR(my, c.MY, 1e-9);
      // RP adds the shares of both moments by magnitude, though the pile farthest in x need not be
      // the one farthest in y. It may therefore exceed the statics' largest reaction but must not
      // fall below it.
      EXPECT_GE(c.RP, *std::max_element(r.begin(), r.end()) - 1e-9);
    }
  }
  // The mended shares: with one moment at a time the design's pile is the statics' pile.
  struct Enmienda {
    int NP;
    double MX, MY;
  };
  // Type 5 appears with MX alone because its MY share is larger than statics: 5/(3 · 1.25) = 1.333
  // against 5 · 1.083/4.688 = 1.155. In type 6 both shares match, 1/(4S) for MX and 1/(3S) for MY,
  // so it is tried with each moment.
  for (const Enmienda& e : {Enmienda{5, 20, 0}, Enmienda{6, 20, 0}, Enmienda{6, 0, 20}, Enmienda{7, 20, 0},
                            Enmienda{8, 20, 0}}) {
    DatosCabezalT c = CabezalEjemplo(e.NP);
    c.MX = e.MX;
    c.MY = e.MY;
    ASSERT_EQ(CalcularCabezal(c, 4200), QString());
    const std::vector<double> r = ReaccionesRigidas(PosicionesPilotes(c), c.P + 2.5 * c.Volumen, c.MX, c.MY);
    EXPECT_NEAR(c.RP, *std::max_element(r.begin(), r.end()), 1e-9) << e.NP;
  }
  // The 9-pile cap keeps its listed divisor, which gives the pile more than statics.
  DatosCabezalT nueve = CabezalEjemplo(9);
  // Leaves the share of MX alone, so the divisor can be compared directly.
  nueve.MY = 0;
  ASSERT_EQ(CalcularCabezal(nueve, 4200), QString());
  const std::vector<double> r9 = ReaccionesRigidas(PosicionesPilotes(nueve), nueve.P + 2.5 * nueve.Volumen, 10, 0);
  // The listed divisor gives 10/(4.243 · 1.25) = 1.885 tf, while nine piles in a square grid give
  // 10/(6 · 1.25) = 1.333. The gap of 0.55 is well over the 0.1 asked for below.
  EXPECT_NEAR(nueve.RP, (nueve.P + 2.5 * nueve.Volumen) / 9 + 10 / (4.243 * 1.25), 1e-9);
  EXPECT_GT(nueve.RP, *std::max_element(r9.begin(), r9.end()) + 0.1);
}

// Each pile carries its strut from the column node down the depth d; the horizontal push of the
// piles on one side of the column, at the lever x − a/4 where the column counts (at the column's
// centre in the caps of 6 to 10 piles), is what the tie across the cap in that direction takes.
// The 3-pile cap's ties run along its sides, 30° off the apex pile's radial push.
TEST(DisenoCabezal, TirantesEnEquilibrioConLasBielas) {
  for (int NP = 1; NP <= 10; ++NP) {
    SCOPED_TRACE(testing::Message() << "NP " << NP);
    DatosCabezalT c = CabezalEjemplo(NP);
    ASSERT_EQ(CalcularCabezal(c, 4200), QString());
    // The column side that shortens the strut's lever: AX in the 2-pile cap, whose piles stand
    // along x, and the smaller side in the others. With the worked column both are 0.4.
    const double a = NP == 1 ? c.AX : std::min(c.AX, c.AY);
    if (NP == 2) {
      const double radio = c.F1;   // apex pile to the centroid, S/√3
      // At the apex two ties, each 30° off the radial line, hold the push: 2·T·cos 30° = radial,
      // hence T = radial/√3. In numbers, 48.342 · (0.722 − 0.094)/0.9 = 33.70, and over √3 that is
      // 19.457.
      const double radial = c.RP * (radio - std::sqrt(2.0) * a / 6) / c.D;
      EXPECT_NEAR(c.Tx, radial / std::sqrt(3.0), 1e-9);
      continue;
    }
    const double desfase = NP <= 4 ? a / 4 : 0;
    double empujeX = 0, empujeY = 0;
    for (const PilotePlanta& p : PosicionesPilotes(c)) {
      // Piles on the axis push neither way and are skipped by the 1e-9 limit. Each pile counted
      // takes the largest reaction RP, not its own, as the design does: in the 4-pile cap 2 ·
      // 34.283 · (0.625 − 0.1)/1.1 = 32.725.
      if (p.x > 1e-9) empujeX += c.RP * (p.x - desfase) / c.D;
      if (p.y > 1e-9) empujeY += c.RP * (p.y - desfase) / c.D;
    }
    // cos 30° from the design's π (3.141592654) against √3/2 of the layout: 1e-10 relative.
    EXPECT_NEAR(c.Tx, empujeX, 1e-9 * c.Tx);
    // The 2-pile cap has no tie across its line, and the 3-pile cap has already left the loop, so
    // TY is compared from the 4-pile cap on.
    if (NP >= 3) {
      EXPECT_NEAR(c.TY, empujeY, 1e-9 * c.TY);
    }
  }
}

// Each case starts from a 4-pile cap that designs well and then spoils its data, which also shows
// that a refused design leaves the earlier results in place. The exact message is compared because
// it tells the user which datum to mend.
TEST(DisenoCabezal, DatosRechazados) {
  struct Caso {
    const char* que;
    int NP;
    double Diam, AX, AY, P, FY;
    const char* mensaje;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The two cases of 0.10 m piles fit within the cap but leave the strut no lever: S/2 is 0.125,
  // while a/4 is 0.15 for the 0.60 column and 0.1375 for the 0.55 one. The tie would come out
  // negative.
  const Caso casos[] = {
      {"diámetro nulo", 3, 0, 0.4, 0.4, 100, 4200, "El diámetro de los pilotes debe ser mayor que cero."},
      {"diámetro nulo en 1 pilote", 0, 0, 0.4, 0.4, 100, 4200, "El diámetro de los pilotes debe ser mayor que cero."},
      {"diámetro negativo", 9, -0.5, 0.4, 0.4, 100, 4200, "El diámetro de los pilotes debe ser mayor que cero."},
      {"acero sin resistencia", 5, 0.5, 0.4, 0.4, 100, 0, "La resistencia del acero (fy) debe ser mayor que cero."},
      {"columna más larga que el cabezal", 3, 0.5, 2.5, 0.4, 100, 4200, "La columna es mayor que el cabezal."},
      {"columna más ancha que el cabezal de 2", 1, 0.5, 0.4, 0.9, 100, 4200, "La columna es mayor que el cabezal."},
      {"columna más ancha que el pilote único", 0, 0.5, 0.9, 0.4, 100, 4200, "La columna es mayor que el cabezal."},
      {"columna tan ancha como el brazo de las bielas (4 pilotes de 0.10)", 3, 0.1, 0.6, 0.6, 100, 4200,
       "La columna es demasiado grande para la separación de los pilotes."},
      {"columna más ancha que 2S en 2 pilotes de 0.10", 1, 0.1, 0.55, 0.3, 100, 4200,
       "La columna es demasiado grande para la separación de los pilotes."},
      {"columna negativa", 3, 0.5, -0.4, 0.4, 100, 4200, "¡Revise las dimensiones de la columna AX y AY!"},
      {"columna de lado AX nulo", 3, 0.5, 0, 0.4, 100, 4200, "¡Revise las dimensiones de la columna AX y AY!"},
      {"columna de lado AY nulo en 1 pilote", 0, 0.5, 0.4, 0, 100, 4200, "¡Revise las dimensiones de la columna AX y AY!"},
      {"carga negativa", 3, 0.5, 0.4, 0.4, -1, 4200, "¡La carga P de la columna no puede ser negativa!"},
      {"carga que no es número", 4, 0.5, 0.4, 0.4, nan, 4200, "Los datos del cabezal no son números válidos."},
      {"carga infinita", 8, 0.5, 0.4, 0.4, inf, 4200, "Los datos del cabezal no son números válidos."},
      {"tipo fuera de la lista", 11, 0.5, 0.4, 0.4, 100, 4200, "El tipo de cabezal no es válido."},
      {"tipo negativo", -1, 0.5, 0.4, 0.4, 100, 4200, "El tipo de cabezal no es válido."},
      {"carga enorme, fuera de la casilla: se nombra", 9, 0.5, 0.4, 0.4, 1.7e308, 4200,
       "El dato P del cabezal no es válido o está fuera de rango."},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    DatosCabezalT c = CabezalEjemplo(3);
    ASSERT_EQ(CalcularCabezal(c, 4200), QString());
    // Taken after the good design and before the data are spoilt, so it holds the results that
    // must survive the refusal.
    const DatosCabezalT antes = c;
    c.NP = static_cast<int16_t>(k.NP);
    c.Diam = k.Diam;
    c.AX = k.AX;
    c.AY = k.AY;
    c.P = k.P;
    EXPECT_EQ(CalcularCabezal(c, k.FY), QString::fromUtf8(k.mensaje));
    // The earlier results stay.
    EXPECT_EQ(c.RP, antes.RP);
    EXPECT_EQ(c.Tx, antes.Tx);
    EXPECT_EQ(c.L1, antes.L1);
  }
}

TEST(DisenoCabezal, PilotesDeMilimetrosTomanElPrimerPasoDeCincoCm) {
  // The strut of 1 mm piles needs 1.5 mm: the depth is raised to 0.05 m, never cut to zero.
  DatosCabezalT c = CabezalEjemplo(1);
  c.Diam = 0.001;
  // The column shrinks with the piles. At 0.4 m its quarter, 0.1 m, would exceed the half spacing
  // of 1.25 mm and the cap would be refused before reaching the depth.
  c.AX = c.AY = 0.001;
  ASSERT_EQ(CalcularCabezal(c, 4200), QString());
  EXPECT_NEAR(c.D, 0.05, 1e-12);
  EXPECT_NEAR(c.H, 0.20, 1e-12);
}

TEST(DisenoCabezal, ReinicioDeNuevoCabezal) {
  DatosCabezalT c = CabezalEjemplo(9);
  c.Titulo = QStringLiteral("T");
  ASSERT_EQ(CalcularCabezal(c, 4200), QString());
  // Clears the loads, the type, the spacing option and the results listed below, but keeps the
  // pile diameter, the column, the title, E and RP. NP 0 then selects the 1-pile cap, whose design
  // does not write RP either, so the earlier value stays in the field.
  InicializarDatosCabezal(c);
  EXPECT_EQ(c.P + c.MX + c.MY + c.NP + c.OpcionSeparacion, 0);
  EXPECT_EQ(c.D + c.H + c.L1 + c.L2 + c.Tx + c.TY + c.ASX + c.Asy + c.Volumen + c.B, 0);
  EXPECT_EQ(c.Diam, 0.5);
  EXPECT_EQ(c.AY, 0.6);
  EXPECT_EQ(c.E, 1.25);
  EXPECT_GT(c.RP, 0);
  EXPECT_EQ(c.Titulo, QStringLiteral("T"));
}

TEST(HojaCabezal, FilasPorTipo) {
  // The number of rows depends on the type, so each case fixes both the total and one row's text;
  // a row added or lost higher up shifts the text and fails.
  struct Caso {
    int NP;
    int filas;
    int fila;   // 1-based
    const char* texto;
  };
  // The sheet's lengths fit a rounding to 5 mm, unlike the design's fields: g = 0.8839 is shown as
  // 0.885 and F = 1.0825 as 1.085. Type 11 does not exist, and its sheet ends at the dimensions'
  // title.
  const Caso casos[] = {
      {0, 24, 21, " Volumen Concreto = 0.64 m3"},
      {0, 24, 23, " E 1/2\"@15 2R"},
      {0, 24, 24, " Cercos: 1/2\"@20"},
      {1, 26, 26, " Refuerzo AS = 19.95 cm2"},
      {2, 29, 27, " Reacción Máxima P = 48.342 tf"},
      {2, 29, 28, " Fuerza T = 19.457 tf"},
      {3, 28, 22, " H = 1.25 m"},
      {4, 29, 19, " G = 0.885 m"},
      {5, 30, 22, " f = 1.085 m"},
      {6, 28, 9, " Número de Pilotes = 6"},
      {10, 30, 30, " Refuerzo ASY = 14.06 cm2"},
      {11, 16, 16, " Dimensiones del Cabezal:"},
  };
  for (const Caso& k : casos) {
    DatosCabezalT c = CabezalEjemplo(k.NP);
    // An unlisted type cannot be designed, but its sheet must still be built from the data alone.
    if (k.NP <= 10) {
      ASSERT_EQ(CalcularCabezal(c, 4200), QString());
    }
    const HojaResultados h = HojaResultadosCabezal(c, QStringLiteral("C1"));
    ASSERT_EQ(static_cast<int>(h.filas.size()), k.filas) << k.NP;
    EXPECT_EQ(h.filas[static_cast<size_t>(k.fila - 1)].texto, QString::fromUtf8(k.texto)) << k.NP;
  }
  // This cap is not designed, so the rows checked here come from its input data. The spacing row,
  // for one, is worked out from the diameter, 2.5 · 0.4 = 1.00, and not read from E.
  DatosCabezalT c = CabezalEjemplo(0);
  c.MX = -2.5;
  c.Diam = 0.4;
  c.P = 12.3456;
  HojaResultados h = HojaResultadosCabezal(c, QStringLiteral("C1"));
  EXPECT_EQ(h.filas[0].texto, QStringLiteral("CABEZAL: C1"));
  EXPECT_EQ(h.filas[2].estilo, EstiloFila::Seccion);
  // From the third row on every row starts with one blank, the two titles too.
  EXPECT_EQ(h.filas[2].texto, QStringLiteral(" DATOS GENERALES"));
  EXPECT_EQ(h.filas[14].estilo, EstiloFila::Seccion);
  EXPECT_EQ(h.filas[14].texto, QString::fromUtf8(" RESULTADOS DEL ANÁLISIS"));
  EXPECT_EQ(h.filas[4].texto, QStringLiteral(" P = 12.346 tf"));
  EXPECT_EQ(h.filas[5].texto, QStringLiteral(" MX = -2.500 tf-m"));
  EXPECT_EQ(h.filas[10].texto, QStringLiteral(" 2.5 Diámetro del Pilote = 1.00 m"));
  EXPECT_EQ(h.filas[21].estilo, EstiloFila::Subtitulo);
  c.OpcionSeparacion = 2;
  h = HojaResultadosCabezal(c, QString());
  EXPECT_EQ(h.filas[10].texto, QStringLiteral(" 3.0 Diámetro del Pilote = 1.20 m"));
}

// The sample project's caps read, design and go to the report table.
TEST(TablasCabezal, ProyectoDeEjemploSeDisenaYSeReporta) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("cabezales-muestra"));
  const QString proyecto = carpeta + QStringLiteral("/Ejemplo.kib");
  ASSERT_TRUE(QFile::copy(RutaPrograma(QStringLiteral("Imagen/Ejemplo Demostrativo.vyr")), proyecto));
  // QFile::copy carries over the permissions of the source, which may be read-only in the
  // program's folder; without this the database could not be written.
  QFile::setPermissions(proyecto, QFile::permissions(proyecto) | QFileDevice::WriteOwner);
  const QString temporal = carpeta + QStringLiteral("/Temporal.mdb");
  ASSERT_TRUE(QFile::copy(RutaPrograma(QStringLiteral("Imagen/Temporal.vyr")), temporal));
  QFile::setPermissions(temporal, QFile::permissions(temporal) | QFileDevice::WriteOwner);

  Conexion c;
  AbrirConexion(c, proyecto);
  // Fills the global DatosGeneralesDiseno, whose FY the designs below use, so it has to run before
  // them.
  ASSERT_TRUE(LeerDatosGeneralesCabezales(c));
  EXPECT_EQ(DatosGeneralesDiseno.FY, 4200);
  Registros lista;
  AbrirRecordset(c, lista, QStringLiteral("SELECT * FROM CabezalesP ORDER BY Nombre"));
  ASSERT_GE(lista.cantidad(), 5);
  Conexion r;
  AbrirConexion(r, temporal);
  Registros reporte;
  AbrirRecordset(r, reporte, QStringLiteral("Cabezales"));
  ASSERT_TRUE(reporte.abierto());
  std::vector<int> tipos;
  int numero = 0;
  for (lista.moverPrimero(); !lista.eof(); lista.moverSiguiente()) {
    DatosCabezalT cab;
    ASSERT_EQ(LeaCabezal(lista, cab), QString());
    SCOPED_TRACE(cab.Nombre.toStdString());
    ASSERT_EQ(CalcularCabezal(cab, DatosGeneralesDiseno.FY), QString());
    // The 1-pile cap has neither RP nor tie steel written by its design. For the others the most
    // loaded pile cannot carry less than the average share.
    if (cab.NP > 0) {
      EXPECT_GT(cab.RP, (cab.P + 2.5 * cab.Volumen) / PilotesDelTipo(cab.NP) - 1e-9);
      EXPECT_GT(cab.ASX, 0);
    }
    tipos.push_back(cab.NP);
    ASSERT_TRUE(AgregarFilaReporteCabezal(reporte, ++numero, cab.Nombre, cab.Titulo, cab));
  }
  // std::unique drops only neighbouring repeats, so the types must be sorted before the distinct
  // ones are counted.
  std::sort(tipos.begin(), tipos.end());
  EXPECT_GE(std::unique(tipos.begin(), tipos.end()) - tipos.begin(), 8);

  Registros leido;
  AbrirRecordset(r, leido, QStringLiteral("SELECT * FROM Cabezales WHERE NP = 9"));
  ASSERT_EQ(leido.cantidad(), 1);
  DatosCabezalT nueve;
  // The same data as the sample's 9-pile cap, typed in by hand. Its design must equal the stored
  // row to the last digits, which shows that the report table keeps the results unrounded.
  nueve.P = 420; nueve.MX = 30; nueve.MY = 30; nueve.NP = 9; nueve.Diam = 0.6; nueve.AX = nueve.AY = 0.7;
  ASSERT_EQ(CalcularCabezal(nueve, 4200), QString());
  EXPECT_DOUBLE_EQ(leido.numero(QStringLiteral("Tx")), nueve.Tx);
  EXPECT_DOUBLE_EQ(leido.numero(QStringLiteral("RP")), nueve.RP);
  EXPECT_EQ(leido.texto(QStringLiteral("Titulo")), QStringLiteral("CABEZAL DE NUEVE PILOTES EJE D-1"));

  // The report prints each cap's spacings as its sheet does (and so as its drawing's chains do).
  std::map<QString, QString> formatos;
  // Gathers the print format of each field in the report's template. If a field appears more than
  // once, the last format read stays.
  for (const GrupoPlantilla& g : CargarPlantilla(ArchivoPlantilla(QStringLiteral("Cabezales"))).grupos)
    for (const CampoPlantilla& k : g.campos) formatos[k.campo] = k.formato;
  Registros filas;
  AbrirRecordset(r, filas, QStringLiteral("SELECT * FROM Cabezales"));
  int piezas = 0;
  for (filas.moverPrimero(); !filas.eof(); filas.moverSiguiente()) {
    DatosCabezalT cab;
    cab.P = filas.numero(QStringLiteral("P"));
    cab.MX = filas.numero(QStringLiteral("MX"));
    cab.MY = filas.numero(QStringLiteral("MY"));
    cab.NP = static_cast<int16_t>(filas.numero(QStringLiteral("NP")));
    cab.Diam = filas.numero(QStringLiteral("Diam"));
    cab.AX = filas.numero(QStringLiteral("AX"));
    cab.AY = filas.numero(QStringLiteral("AY"));
    cab.OpcionSeparacion = static_cast<uint8_t>(filas.numero(QStringLiteral("OpcionSeparacion")));
    // The cap is designed again from the inputs stored in the report row, so its sheet and the
    // row's printed values can be compared without the project.
    ASSERT_EQ(CalcularCabezal(cab, 4200), QString());
    QStringList hoja;
    for (const FilaResultado& f : HojaResultadosCabezal(cab, QString()).filas) hoja << f.texto;
    // Each pair is a column of the report table and the symbol the sheet gives it, which can
    // differ: L1 is printed as LX and g as G.
    for (const auto& [campo, simbolo] : {std::pair{"E", "E"}, std::pair{"B", "B"}, std::pair{"C", "C"}, std::pair{"L1", "LX"},
                                        std::pair{"L2", "LY"}, std::pair{"F", "f"}, std::pair{"F1", "f1"},
                                        std::pair{"F2", "f2"}, std::pair{"g", "G"}}) {
      const QVariant v = filas.valor(QString::fromLatin1(campo));
      // A null column has nothing to print for that cap, so there is no row to look for in its
      // sheet.
      if (v.isNull()) continue;
      ++piezas;
      // at() throws if the template has no such field, so a field removed from the report fails
      // the test instead of passing unseen.
      const QString impreso = FormatearValor(v, formatos.at(QString::fromLatin1(campo)));
      EXPECT_TRUE(hoja.contains(QStringLiteral(" %1 = %2 m").arg(QString::fromLatin1(simbolo), impreso)))
          << campo << " " << impreso.toStdString() << " in " << hoja.join('|').toStdString();
    }
  }
  // Guards against an empty pass: if every column were null, the loop would compare nothing and
  // still succeed.
  EXPECT_GT(piezas, 0);
}

TEST(TablasCabezal, FilaNuevaConSusValoresPorDefecto) {
  const QString proyecto = prueba::CarpetaNueva(QStringLiteral("cabezales-nuevo")) + QStringLiteral("/P.kib");
  ASSERT_TRUE(QFile::copy(RutaPrograma(QStringLiteral("Imagen/Cimbra.vyr")), proyecto));
  QFile::setPermissions(proyecto, QFile::permissions(proyecto) | QFileDevice::WriteOwner);
  Conexion c;
  AbrirConexion(c, proyecto);
  // Gives the name alone; the type, diameter and column read below are defaults, and they must be
  // enough for a cap that designs without a message.
  ASSERT_TRUE(c.ejecutar(QStringLiteral("INSERT INTO CabezalesP (Nombre) VALUES (?)"), {QStringLiteral("N1")}));
  Registros lista;
  AbrirRecordset(c, lista, QStringLiteral("SELECT * FROM CabezalesP ORDER BY Nombre"));
  ASSERT_EQ(lista.cantidad(), 1);
  DatosCabezalT cab;
  ASSERT_EQ(LeaCabezal(lista, cab), QString());
  EXPECT_EQ(cab.Titulo, QString());
  EXPECT_EQ(cab.NP, 0);
  EXPECT_DOUBLE_EQ(cab.Diam, 0.5);
  EXPECT_DOUBLE_EQ(cab.AX, 0.4);
  EXPECT_EQ(CalcularCabezal(cab, 4200), QString());
  // A type outside the list is named, and the design then refuses it.
  ASSERT_TRUE(c.ejecutar(QStringLiteral("UPDATE CabezalesP SET NP = 14")));
  // The recordset was filled before the update, so it is queried again to see the new type.
  lista.reconsultar();
  EXPECT_NE(LeaCabezal(lista, cab), QString());
}

TEST(ReaccionesCabezal, CapturaYMarcaDeLaMayorCarga) {
  const QString archivo = prueba::CarpetaNueva(QStringLiteral("cabezales-rcf")) + QStringLiteral("/R.rcf");
  {
    // The file is written through Qt's own connection, in a block of its own. Both the database
    // handle and the query must be gone before removeDatabase, or Qt warns that the connection is
    // still in use.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rcf-cabezales"));
    db.setDatabaseName(archivo);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE ReaccionesServicio (Numero INTEGER, Caso INTEGER, "
                                      "Eje VARCHAR(20), NombreCaso VARCHAR(100), P DOUBLE, MX DOUBLE, MY DOUBLE)")));
    ASSERT_TRUE(q.exec(QStringLiteral(
        "INSERT INTO ReaccionesServicio VALUES (1, 1, 'A-1', 'CP', 12500, 2500, -800), "
        "(1, 2, 'A-1', 'CP + SX', 14000.0004, 0, 0), (1, 3, 'A-1', 'CP + SY', 14000.0001, 0, 0), "
        "(2, 1, 'B-1', 'CP', -3000, 0, 0), (2, 2, 'B-1', 'CP + SX', 0, 0, 0), "
        "(3, 1, 'A-1', 'CP', 9000, 0, 0)")));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("rcf-cabezales"));
  Conexion c;
  AbrirConexion(c, archivo);
  const TablaReacciones f = LeerReaccionesCabezal(c);
  ASSERT_EQ(f.size(), 6u);
  // The file holds kgf and the table tf, so 12500 becomes 12.5. The moments also change axes and
  // sign: MX = −(−800)/1000 = 0.8 and MY = −2500/1000 = −2.5.
  EXPECT_DOUBLE_EQ(f[0].P, 12.5);
  EXPECT_DOUBLE_EQ(f[0].MX, 0.8);
  EXPECT_DOUBLE_EQ(f[0].MY, -2.5);
  // Equal after rounding: the earlier row; a group without a positive load: none; a later run of
  // an axis already seen: a group of its own.
  const bool marcas[] = {false, true, false, false, false, true};
  for (size_t i = 0; i < f.size(); ++i) EXPECT_EQ(f[i].Marcada, marcas[i]) << i;

  DatosCabezalT cab = CabezalEjemplo(3);
  // The load is taken by its magnitude, since the design refuses a negative P, while the moments
  // keep their signs.
  ASSERT_TRUE(CapturarReaccionCabezal(-12.5, 0.8, -2.5, cab));
  EXPECT_DOUBLE_EQ(cab.P, 12.5);
  EXPECT_DOUBLE_EQ(cab.MY, -2.5);
  // A value that is not a number or is far too large is refused, and the cap keeps the load
  // captured before, as the last check shows.
  EXPECT_FALSE(CapturarReaccionCabezal(std::numeric_limits<double>::quiet_NaN(), 0, 0, cab));
  EXPECT_FALSE(CapturarReaccionCabezal(1e13, 0, 0, cab));
  EXPECT_DOUBLE_EQ(cab.P, 12.5);
}

TEST(CasosExternos, FormulasYAceptacion) {
  const std::vector<CasoExterno> casos = CasosPorDefecto();
  ASSERT_EQ(casos.size(), 4u);
  // The formulas take exactly four short names, one for each factor of a combination, in the order
  // of the cases.
  const QString nombres[4] = {casos[0].Corto, casos[1].Corto, casos[2].Corto, casos[3].Corto};
  const char* const formulas[] = {" U = 1.20 CP  + 1.60 CV ", " U = 1.10 CP  + 1.00 CV  + 1.00 SX ",
                                  " U = 1.10 CP  + 1.00 CV  - 1.00 SX ", " U = 1.10 CP  + 1.00 CV  + 1.00 SY ",
                                  " U = 1.10 CP  + 1.00 CV  - 1.00 SY "};
  const std::vector<CombinacionExterna> normativas = CombinacionesNormativas();
  ASSERT_EQ(normativas.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(FormulaCombinacion(normativas[i], nombres), QString::fromUtf8(formulas[i]));
  // A factor of zero drops its whole term, but the next one keeps its plus sign and blanks, which
  // leaves two blanks after the equals sign.
  EXPECT_EQ(FormulaCombinacion({0, 1, 0, 0}, nombres), QStringLiteral(" U =  + 1.00 CV "));
  EXPECT_EQ(FormulaCombinacion({-1.2, 0, 0, 0}, nombres), QStringLiteral(" U = 1.20 CP "));

  // Untidy input on purpose: the blanks around the short name are trimmed, and a factor FD of 0 is
  // stored as 1.0.
  std::vector<CasoExterno> dos = {{QStringLiteral(" CM "), QStringLiteral("Muerta"), 0}, {"CV", "Viva", 1.0}};
  // On success the cases and combinations are copied into the globals CasosExternos and
  // CombinacionesExternas. These outlive the test, so another test in the same process would find
  // them changed.
  ASSERT_TRUE(AceptarCasosExternos(dos, normativas));
  EXPECT_EQ(CasosExternos.size(), 2u);
  EXPECT_EQ(CasosExternos[0].Corto, QStringLiteral("CM"));
  EXPECT_DOUBLE_EQ(CasosExternos[0].FD, 1.0);
  EXPECT_DOUBLE_EQ(CombinacionesExternas[2].Caso3, -1.0);
  // No cases at all, or five when a combination has four factors, is refused, and the two cases
  // accepted before stay in the globals.
  EXPECT_FALSE(AceptarCasosExternos({}, normativas));
  EXPECT_FALSE(AceptarCasosExternos(std::vector<CasoExterno>(5), normativas));
  EXPECT_EQ(CasosExternos.size(), 2u);
}
