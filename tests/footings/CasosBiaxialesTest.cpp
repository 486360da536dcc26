// Biaxially loaded footings worked by hand, one case per branch of the design pressure.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>

#include "core/engine/Caminos.h"
#include "core/engine/Diametros.h"
#include "footings/engine/GeneralDirectas.h"

using namespace cimbra;

namespace {

struct CasoBiaxial {
  const char* que;
  // Data: loads, given plan, Qadm; PorcMX = PorcMY = 100, pedestal 0.40 x 0.40, f'c 250, fy 4200,
  // cover 0.05, FactorB 1.
  double P, MX, MY, PU, MUX, MUY, BX, BY, Qadm;
  // Results.
  bool fuera;
  double bx, qu1, qu2, qu3, qu4, quDiseno, d1, d2, d, h, mxx, asxc;
};

const CasoBiaxial kCasos[] = {
    // A = 6.25, q0 = 124 / 6.25 = 19.84; kx = 6 (9.3/124) / 2.5 = 0.18, ky = 6 (6.2/124) / 2.5 = 0.12;
    // service EX = 6/80 = 0.075 and EY = 0.05 stay under 2.5/6. qu = (Qu1 + Qu2) / 2.
    {"inside the central third: mean of Qu1 and Qu2", 80, 4, 6, 124, 6.2, 9.3, 2.5, 2.5, 2, false, 2.5, 25.792,
     18.6496, 21.0304, 13.888, 22.2208, 0.31, 0.25, 0.35, 0.40, 30.62304, 23.787609},
    // The plan grows to the 2.15 m minimum (A = 4.6225 m², unrounded); EX = 22/60 = 0.367 > 2.15/6 = 0.358 (outside), but the
    // small factored moments leave every corner in compression: qu = (Qu3 + Qu1 + Qu4) / 3.
    {"outside, every corner compressed", 60, 20, 22, 93, 3, 3.5, 2.0, 2.0, 4, true, 2.15, 24.043166, 19.817123,
     20.420843, 16.194800, 20.219603, 0.21, 0.19, 0.25, 0.30, 16.641681, 18.222532},
    // Large factored moments: Qu4 = -19.19 lifts off while Qu3 = 22.00 bears: qu = (Qu3 + Qu1) / 2
    // on the reduced contact area.
    {"outside, one corner lifts off", 60, 20, 22, 93, 31, 34.1, 2.0, 2.0, 4, true, 2.15, 59.421183, 18.247450,
     21.990517, -19.183217, 40.705850, 0.27, 0.32, 0.35, 0.40, 33.502822, 26.229498},
    // q0 = 93 / 4 = 23.25, kx = 6 (3/93) / 2 = 0.0968, ky = 6 (42/93) / 2 = 1.3548: Qu3 and Qu4 both
    // negative, a case the three rules do not cover: the whole plan takes the largest corner
    // pressure Qu1 = 57.0.
    {"outside, no rule matches: the largest corner pressure", 60, 26, 2, 93, 42, 3, 2.0, 2.0, 4, true, 2.0, 57.0,
     52.5, -6.0, -10.5, 57.0, 0.41, 0.36, 0.45, 0.50, 36.48, 21.978156},
};

class CasosBiaxiales : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    QDir().mkpath(CaminoBaseDatos());
    const QString destino = CaminoBaseDatos() + "/DiametroVyr.cbl";
    QFile::remove(destino);
    ASSERT_TRUE(QFile::copy(RutaPrograma("Imagen/DiametroVyr.cbl"), destino));
    ASSERT_TRUE(CargarDiametros());
  }
};

}  // namespace

TEST_F(CasosBiaxiales, PresionDeDisenoProfundidadYAcero) {
  for (const CasoBiaxial& c : kCasos) {
    DatosZapataT z;
    z.Nombre = "ZB";
    z.P = c.P; z.MX = c.MX; z.MY = c.MY;
    z.PU = c.PU; z.MUX = c.MUX; z.MUY = c.MUY;
    z.BX = c.BX; z.BY = c.BY;
    z.PorcMX = z.PorcMY = 100;
    DatosGeneralesDisenoT g;
    g.Qadm = c.Qadm;
    ArmadurasZapata arm;
    const ResultadoDisenoZapata r = DisenarZapata(z, g, arm);
    ASSERT_EQ(r.estado, EstadoDiseno::Disenada) << c.que;
    auto cerca = [&](double real, double esperado, const char* campo) {
      EXPECT_NEAR(real, esperado, 1e-6 * std::max(1.0, std::fabs(esperado))) << c.que << ": " << campo;
    };
    EXPECT_EQ(z.FueraTercio != 0, c.fuera) << c.que;
    cerca(z.BX, c.bx, "BX");
    cerca(z.Qu1, c.qu1, "Qu1");
    cerca(z.Qu2, c.qu2, "Qu2");
    cerca(z.Qu3, c.qu3, "Qu3");
    cerca(z.Qu4, c.qu4, "Qu4");
    cerca(z.QuDiseno, c.quDiseno, "QuDiseno");
    cerca(z.D1, c.d1, "D1");
    cerca(z.D2, c.d2, "D2");
    cerca(z.D, c.d, "D");
    cerca(z.H, c.h, "H");
    cerca(z.MXX, c.mxx, "MXX");
    cerca(z.ASXC, c.asxc, "ASXC");
    for (double v : {z.Qu1, z.QuDiseno, z.D, z.ASXC, z.ASYC, z.AsXD, z.AsYD}) EXPECT_TRUE(std::isfinite(v)) << c.que;
  }
}
