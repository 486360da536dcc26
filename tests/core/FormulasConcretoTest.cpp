#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/engine/BusquedaPeralte.h"
#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"

using namespace cimbra;

namespace {

// The materials a test hands to the formulas: f'c and fy in kgf/cm², the cover in m.
class FormulasConcreto : public ::testing::Test {
 protected:
  double AreaD(double Mu, double b, double d) const { return AreaAceroFlexionD(Mu, b, d, fc, fy); }
  double Area(double Mu, double b, double d) const { return AreaAceroFlexion(Mu, b, d, fc, fy); }
  double Servicio(double Mu, double b) const { return PeralteServicio(Mu, b, fc, fy); }
  ResultadoDobleArmado Doble(double Mu, double b, double d) const { return DisenoDobleArmado(Mu, b, d, fc, fy, d8); }

  int32_t fc = 210;
  int32_t fy = 4200;
  double d8 = 0.075;
};

struct CasoRedondeo {
  const char* muestra;
  double longitud;
  double esperado;
};

TEST_F(FormulasConcreto, RedondearCincoCm) {
  const CasoRedondeo casos[] = {
      {"ya en el paso de 0.1", 1.00, 1.00},
      {"un milimetro sobre el paso sube a 0.05", 1.001, 1.05},
      {"resto de un centimetro sube a 0.05", 1.006, 1.05},
      {"en el paso de 0.05", 1.05, 1.05},
      {"un milimetro sobre 0.05 sube al decimetro", 1.051, 1.10},
      {"resto mayor que 0.05 sube al decimetro", 1.056, 1.10},
      {"la tolerancia lleva 0.999999999 a 1.0", 0.999999999, 1.00},
      {"1.20 se queda", 1.20, 1.20},
      {"1.203 sube, nunca baja a 1.20", 1.203, 1.25},
      {"1.21 sube a 1.25", 1.21, 1.25},
      {"1.26 sube a 1.30", 1.26, 1.30},
      // 1.05 - 1.0 is 0.05000000000000004 and 2.055 - 2.0 is 0.05500000000000016: the bits past
      // the step do not move a length already on it.
      {"suma 1.0 + 0.05 queda en su paso", 1.0 + 0.05, 1.05},
      {"medio centimetro sobre el paso sube", 2.005, 2.05},
      {"resto 0.055 sube al decimetro", 1.055, 1.10},
      {"resto 0.055 por encima en binario sube", 2.055, 2.10},
      {"una longitud negativa sube hacia cero", -0.17, -0.15},
  };
  for (const auto& c : casos) EXPECT_NEAR(RedondearCincoCm(c.longitud), c.esperado, 1e-12) << c.muestra;
  // 1e308 x 10 overflowed into NaN: such a length has no centimetres to round.
  for (double v : {1e308, -1e308, 1e15}) {
    EXPECT_EQ(RedondearCincoCm(v), v);
    EXPECT_EQ(RedondearConDesfase(v, 0.05), v);
  }
  EXPECT_TRUE(std::isnan(RedondearCincoCm(std::nan("")))) << "no number stays no number, for the caller to refuse";
  // Far beyond any footing the tolerance stays a micron: a whole metre number is already on a step.
  for (double v : {2e9, 1999999998.0, 1e12}) {
    EXPECT_EQ(RedondearCincoCm(v), v) << v;
    EXPECT_GE(RedondearConDesfase(v, 0.05), v) << v;
  }
  // Every millimetre up to 12 m: on the 5 cm grid, never below the length and less than a step above.
  for (int mm = 0; mm <= 12000; ++mm) {
    const double l = mm / 1000.0;
    const double r = RedondearCincoCm(l);
    ASSERT_GE(r, l - 1e-9) << l;
    ASSERT_LT(r, l + 0.05 - 1e-9) << l;
    ASSERT_NEAR(std::remainder(r * 100.0, 5.0), 0.0, 1e-6) << l;
  }
}

struct CasoDesfase {
  const char* muestra;
  double longitud, desfase, esperado;
};

TEST_F(FormulasConcreto, RedondearConDesfase) {
  const CasoDesfase casos[] = {
      {"ya multiplo de 0.1 sube igual", 0.30, 0.05, 0.35},
      {"resto dentro de k", 0.32, 0.05, 0.35},
      {"resto entre k y k + 0.05", 0.36, 0.05, 0.40},
      {"resto mayor que k + 0.05", 0.38, 0.075, 0.425},
      {"con desfase 0.1 equivale al redondeo a 5 cm", 1.21, 0.1, 1.25},
      {"con desfase 0.1 y resto cero", 1.20, 0.1, 1.20},
  };
  for (const auto& c : casos) EXPECT_NEAR(RedondearConDesfase(c.longitud, c.desfase), c.esperado, 1e-12) << c.muestra;
  for (double l : {0.301, 0.33, 0.37, 0.44, 0.5}) {
    const double total = RedondearConDesfase(l, 0.075) + 0.075;
    EXPECT_NEAR(std::fmod(total * 100 + 1e-9, 5.0), 0.0, 1e-6) << l << ": the total depth lands on a 5 cm step";
  }
}

TEST_F(FormulasConcreto, RedondearConDesfaseNuncaDevuelveMenosQueSuArgumento) {
  const CasoDesfase casos[] = {
      {"cover 0.12 gave 0.28", 0.30, 0.12, 0.33},
      {"cover 0.15 gave 0.35", 0.40, 0.15, 0.40},
      {"cover 0.20 gave 0.30 for 0.33", 0.33, 0.20, 0.35},
      {"cover 0.25 gave -0.05 for 0.05", 0.05, 0.25, 0.05},
      {"a depth on the half-centimetre grid stays", 0.225 + 0.01 * 10, 0.075, 0.325},
      {"the last millimetre counts", 0.3549, 0.05, 0.40},
  };
  for (const auto& c : casos) EXPECT_NEAR(RedondearConDesfase(c.longitud, c.desfase), c.esperado, 1e-12) << c.muestra;
  // Every cover the dialogs accept, every depth in millimetres up to 1.5 m: not below the depth,
  // total on the 5 cm grid, and no step higher than needed.
  for (int r = 0; r < 60; ++r) {
    const double d8 = 0.005 * r;
    for (int mm = 1; mm <= 1500; ++mm) {
      const double l = mm / 1000.0;
      const double d = RedondearConDesfase(l, d8);
      ASSERT_GE(d, l - 1e-9) << l << " with cover " << d8;
      ASSERT_NEAR(std::remainder((d + d8) * 100.0, 5.0), 0.0, 1e-6) << l << " with cover " << d8;
      // The least such, or the first candidate, a total 0.10 above the 0.1 m step below l.
      const double primero = std::floor(l * 10.0 + 1e-7) / 10.0 + 0.1 - d8;
      ASSERT_TRUE(d - 0.05 < l - 1e-9 || std::fabs(d - primero) < 1e-9) << l << " with cover " << d8;
    }
  }
}

TEST_F(FormulasConcreto, BusquedaDePeralteFormaCadaPruebaDesdeSuNumeroDePaso) {
  // With a half-centimetre cover the 11th trial is 0.225 + 0.10 = 0.32499999999999996; ten added
  // steps of 0.01 give 0.32500000000000007, the other side of the 0.325 tie.
  std::vector<double> pruebas;
  const auto d = BuscarPeralte(0.3 - 0.075, 20.0, [&](double p) {
    pruebas.push_back(p);
    return pruebas.size() == 11;
  });
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(*d, (0.3 - 0.075) + 0.01 * 10);
  for (size_t k = 0; k < pruebas.size(); ++k) EXPECT_EQ(pruebas[k], (0.3 - 0.075) + 0.01 * static_cast<double>(k));
  EXPECT_FALSE(BuscarPeralte(0.25, 0.30, [](double) { return false; }).has_value()) << "nothing past the bound";
  EXPECT_FALSE(BuscarPeralte(std::nan(""), 20.0, [](double) { return true; }).has_value());
}

TEST(RecubrimientoDeDiseno, SoloDeCeroAMenosDeTreintaCentimetros) {
  for (double d8 : {0.0, 0.05, 0.075, 0.25, 0.299}) EXPECT_TRUE(RevisarRecubrimiento(d8).isEmpty()) << d8;
  for (double d8 : {0.30, 0.35, 1e308, -0.05, std::nan(""), HUGE_VAL}) EXPECT_FALSE(RevisarRecubrimiento(d8).isEmpty()) << d8;
}

// As by the textbook formula, for the cross-check of both area functions.
double AreaReferencia(double Mu, double b, double d, double fc, double fy) {
  const double Mn = Mu * 1e5 / 0.9;
  const double bc = b * 100, dc = d * 100;
  const double w = 0.85 * (1 - std::sqrt(1 - 2 * Mn / (fc * bc * dc * dc) / 0.85));
  return Mn / (fy * (1 - 0.59 * w) * dc);
}

TEST_F(FormulasConcreto, AreasDeFlexion) {
  // 20 tf·m on 1.00 m x 0.50 m, f'c 210, fy 4200.
  const double esperado = AreaReferencia(20, 1.0, 0.5, 210, 4200);
  EXPECT_NEAR(AreaD(20, 1.0, 0.5), esperado, 1e-9);
  EXPECT_NEAR(AreaD(-20, 1.0, 0.5), esperado, 1e-9) << "AreaAceroFlexionD takes |Mu|";
  EXPECT_NEAR(esperado, 10.86, 0.01);

  EXPECT_NEAR(Area(20, 1.0, 0.5), esperado, 1e-9);
  EXPECT_LT(Area(-20, 1.0, 0.5), 0.0) << "AreaAceroFlexion keeps the sign of Mu";
  EXPECT_NEAR(Area(20, 1.0, 0.6), AreaReferencia(20, 1.0, 0.6, 210, 4200), 1e-9) << "the depth it is given";
}

// The formulas compute with the materials they are handed; the general data of the open window
// (which another subsystem may have loaded) does not reach them.
TEST_F(FormulasConcreto, CalculanConLosMaterialesQueRecibenNoConLosDatosGenerales) {
  const DatosGeneralesDisenoT guardado = DatosGeneralesDiseno;
  DatosGeneralesDiseno.FC = 999;
  DatosGeneralesDiseno.FY = 1;
  DatosGeneralesDiseno.D8 = 0.4;
  EXPECT_NEAR(AreaAceroFlexion(20, 1.0, 0.5, 350, 2800), AreaReferencia(20, 1.0, 0.5, 350, 2800), 1e-9);
  EXPECT_NEAR(AreaAceroFlexionD(20, 1.0, 0.5, 350, 2800), AreaReferencia(20, 1.0, 0.5, 350, 2800), 1e-9);
  const double k = 1 / (0.5 * 2800 / (15 * 0.45 * 350) + 1);
  const double K = 0.45 * 350 * k * (1 - k / 3) / 2;
  EXPECT_NEAR(PeralteServicio(10, 1.0, 350, 2800), std::sqrt(10 * 1000 / K) / 100, 1e-12);
  // d' = 5 cm given, 40 cm in the general data: only the given cover gives a positive As'.
  const double M1 = 0.18 * 0.8938 * 350 * 30 * 45 * 45;
  EXPECT_GT(DisenoDobleArmado(M1 * 1.5 * 0.9 / 1e5, 0.3, 0.45, 350, 4200, 0.05).AreaCompresion, 0.0);
  DatosGeneralesDiseno = guardado;
}

TEST_F(FormulasConcreto, AreaDeFlexionRedondeaElMomentoACuatroDecimales) {
  // |Mu| rounded to 4 decimals halves to even: 0.03125 (an exact binary tie) -> 0.0312.
  EXPECT_DOUBLE_EQ(AreaD(0.03125, 1.0, 0.5), AreaD(0.0312, 1.0, 0.5));
  EXPECT_DOUBLE_EQ(AreaD(-0.03135, 1.0, 0.5), AreaD(0.0314, 1.0, 0.5));
}

TEST_F(FormulasConcreto, SeccionInsuficienteTomaElBrazoComoD) {
  // 1 - 2q/0.85 < 0: As = Mn / (fy d).
  const double Mu = 200, b = 0.3, d = 0.3;
  const double Mn = Mu * 1e5 / 0.9;
  EXPECT_NEAR(AreaD(Mu, b, d), Mn / (4200 * 30), 1e-9);
  EXPECT_NEAR(Area(Mu, b, d), Mn / (4200 * 30), 1e-9);
}

TEST_F(FormulasConcreto, PeralteServicio) {
  // fs 2100, fc 94.5: k = 1/(2100/1417.5 + 1), j = 1 - k/3, K = fc k j / 2.
  const double k = 1 / (2100 / (15 * 94.5) + 1);
  const double K = 94.5 * k * (1 - k / 3) / 2;
  EXPECT_NEAR(Servicio(10, 1.0), std::sqrt(10 * 1000 / K) / 100, 1e-12);
  EXPECT_EQ(Servicio(0, 1.0), 0.0);
}

TEST_F(FormulasConcreto, DobleArmadoAlrededorDelLimiteSimple) {
  // M1 = 0.18 x 0.8938 x f'c b d² in kgf·cm; Mu at the limit = M1 x 0.9 / 1e5 tf·m.
  const double b = 0.3, d = 0.5;
  const double M1 = 0.18 * 0.8938 * 210 * 30 * 50 * 50;
  const double MuLimite = M1 * 0.9 / 1e5;

  const auto debajo = Doble(MuLimite * 0.999, b, d);
  EXPECT_EQ(debajo.AreaCompresion, 0.0);
  EXPECT_FALSE(debajo.ExcedeCuantia);
  EXPECT_NEAR(debajo.AreaTraccion, AreaReferencia(MuLimite * 0.999, b, d, 210, 4200), 1e-9);

  const auto encima = Doble(MuLimite * 1.3, b, d);
  EXPECT_GT(encima.AreaCompresion, 0.0);
  EXPECT_GT(encima.AreaTraccion, debajo.AreaTraccion);
  EXPECT_FALSE(encima.ExcedeCuantia) << "30 % above the limit stays within 0.5 rho_b + rho' term";

  const auto negativo = Doble(-MuLimite * 1.3, b, d);
  EXPECT_EQ(negativo.AreaTraccion, encima.AreaTraccion) << "takes |Mu|";
}

TEST_F(FormulasConcreto, DobleArmadoPasoAPaso) {
  // Hand calculation of the doubly reinforced branch: f'c 350 (beta1 0.80), fy 4200, d' 5 cm.
  fc = 350;
  d8 = 0.05;
  const double Mu = 60, b = 0.3, d = 0.45;
  const double Mn = Mu / 0.9 * 1e5, bc = 30, dc = 45, dp = 5, fc = 350, fy = 4200;
  const double M1 = 0.18 * 0.8938 * fc * bc * dc * dc;
  ASSERT_GT(Mn, M1);
  // The couple M1 works at the lever arm of w = 0.18, 0.8938 d.
  const double As = M1 / (fy * 0.8938 * dc) + (Mn - M1) / ((dc - dp) * fy);
  const double beta1 = 0.80;
  const double c = 0.18 * dc / (0.85 * beta1);
  const double fsp = std::min(6300 * (c - dp) / c, fy);
  // Each compression bar displaces concrete that carried 0.85 f'c.
  const double Asp = (Mn - M1) / ((dc - dp) * (fsp - 0.85 * fc));
  const double rhob = 0.85 * beta1 * (fc / fy) * 6300 / (6300 + fy);
  const double fspBalanceado = std::min(6300 - (dp / dc) * (6300 + fy), fy);
  const double limite = 0.5 * rhob + Asp / (bc * dc) * (fspBalanceado - 0.85 * fc) / fy;

  const auto r = Doble(Mu, b, d);
  EXPECT_NEAR(r.AreaTraccion, As, 1e-9);
  EXPECT_NEAR(r.AreaCompresion, Asp, 1e-9);
  EXPECT_EQ(r.ExcedeCuantia, As / (bc * dc) > limite);
  // The couple balances: the compression layer's net force equals the tension steel beyond the couple M1.
  const double As1 = M1 / (fy * 0.8938 * dc);
  EXPECT_NEAR(r.AreaCompresion * (fsp - 0.85 * fc), (r.AreaTraccion - As1) * fy, 1e-6);
}

// The tension ratio allowed with compression steel credits that steel at its balanced stress, which never
// passes fy; with d'/d small the uncapped stress would pass it and over-credit the compression steel.
TEST(DobleArmado, ElLimiteDeCuantiaNoAcreditaAlAceroEnCompresionMasQueFy) {
  struct Caso {
    const char* muestra;
    double Mu, fc, dp;
    bool excede;
  };
  const Caso casos[] = {
      {"f'c 560, d'/d 0.05: w = 0.18 already passes half the balanced ratio", 90, 560, 0.025, true},
      {"f'c 560, d'/d 0.05, more compression steel", 120, 560, 0.025, true},
      {"f'c 210, d'/d 0.05: the limit holds", 45, 210, 0.025, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.muestra);
    const ResultadoDobleArmado r = DisenoDobleArmado(c.Mu, 0.30, 0.50, c.fc, 4200, c.dp);
    ASSERT_GT(r.AreaCompresion, 0.0);
    EXPECT_EQ(r.ExcedeCuantia, c.excede);
  }
}

// Stepping the moment through the singly reinforced limit and on: the tension steel never drops as the moment
// grows, never falls below what tension steel alone needs up to that limit, and the section is refused once
// double reinforcement stops making sense, never designed again past that.
TEST(DobleArmado, AceroCreceConElMomentoHastaQueLaSeccionSeRechaza) {
  struct Caso {
    const char* muestra;
    double b, d, dp, fc;
  };
  const Caso casos[] = {
      {"0.40 x 0.75, d' 5 cm", 0.40, 0.75, 0.05, 210},
      {"0.40 x 0.75, d' 7.5 cm", 0.40, 0.75, 0.075, 210},
      {"0.30 x 0.45, f'c 350", 0.30, 0.45, 0.05, 350},
      {"losa 1.00 x 0.35", 1.00, 0.35, 0.075, 210},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.muestra);
    const double MuLimite = 0.18 * 0.8938 * c.fc * c.b * 100 * std::pow(c.d * 100, 2) * 0.9 / 1e5;
    double anterior = 0.0;
    bool rechazada = false;
    for (double k = 0.5; k <= 15.0; k += 0.02) {
      const double Mu = k * MuLimite;
      const ResultadoDobleArmado r = DisenoDobleArmado(Mu, c.b, c.d, c.fc, 4200, c.dp);
      if (!r.Rechazo.isEmpty()) {
        rechazada = true;
        continue;
      }
      ASSERT_FALSE(rechazada) << "designed again at " << k << " x the limit after a refusal";
      EXPECT_GE(r.AreaTraccion, anterior) << k << " x the limit";
      EXPECT_GE(r.AreaTraccion, AreaAceroFlexion(std::min(Mu, MuLimite), c.b, c.d, c.fc, 4200) - 1e-9) << k;
      anterior = r.AreaTraccion;
    }
    EXPECT_TRUE(rechazada) << "15 x the singly reinforced limit cannot be designed";
  }
}

TEST(DobleArmado, SeccionesSinDobleArmaduraSensataSeRechazan) {
  struct Caso {
    const char* muestra;
    double Mu, b, d, dp;
    const char* motivo;
  };
  const Caso casos[] = {
      {"d' 15 cm on d 65 cm: A's would be some 686 cm2", 150, 0.40, 0.65, 0.15, "fluencia"},
      {"d' deeper than d: no lever arm", 150, 0.40, 0.65, 0.70, "brazo"},
      {"d' equal to d: no lever arm", 150, 0.40, 0.65, 0.65, "brazo"},
      {"d' just below d: compression steel below the neutral axis", 150, 0.40, 0.65, 0.60, nullptr},
      {"tension ratio above 8 %", 800, 0.40, 0.75, 0.05, "8 %"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.muestra);
    const ResultadoDobleArmado r = DisenoDobleArmado(c.Mu, c.b, c.d, 210, 4200, c.dp);
    if (!c.motivo) {
      // Every caller refuses negative steel as such, with its own message.
      EXPECT_LT(r.AreaCompresion, 0.0);
      continue;
    }
    EXPECT_TRUE(r.Rechazo.contains(QString::fromUtf8(c.motivo))) << r.Rechazo.toStdString();
    EXPECT_TRUE(RechazoDobleArmado(QStringLiteral("Tramo 2"), {ResultadoDobleArmado{}, r}).startsWith("Tramo 2: "));
  }
  EXPECT_TRUE(DisenoDobleArmado(150, 0.40, 0.75, 210, 4200, 0.05).Rechazo.isEmpty()) << "a sound section";
  EXPECT_TRUE(RechazoDobleArmado(QStringLiteral("Tramo 1"), {ResultadoDobleArmado{}}).isEmpty());
}

TEST_F(FormulasConcreto, DobleArmadoExcedeCuantiaEnSeccionesBajas) {
  // 0.30 x 0.30 with d' 10 cm: f's is negative, the limit falls and the ratio exceeds it
  // from about 30 % above the singly reinforced limit.
  d8 = 0.10;
  const double MuLimite = 0.18 * 0.8938 * 210 * 30 * 30 * 30 * 0.9 / 1e5;
  EXPECT_FALSE(Doble(MuLimite * 1.01, 0.3, 0.3).ExcedeCuantia);
  EXPECT_TRUE(Doble(MuLimite * 1.3, 0.3, 0.3).ExcedeCuantia);
}

TEST_F(FormulasConcreto, Beta1SinPiso) {
  // f'c 700 gives beta1 0.55: c = 0.18 d / (0.85 x 0.55); with d' = c exactly f's would be 0.
  fc = 700;
  const double dc = 50;
  const double c = 0.18 * dc / (0.85 * 0.55);
  d8 = c / 100;
  const double M1 = 0.18 * 0.8938 * 700 * 30 * dc * dc;
  EXPECT_THROW(Doble(M1 * 2 * 0.9 / 1e5, 0.3, 0.5), ErrorCalculo) << "d' = c: f's = 0";
}

TEST_F(FormulasConcreto, RecubrimientoMayorQueCDaCompresionNegativa) {
  // Shallow section: d' > c makes f's and As' negative.
  d8 = 0.10;
  const double b = 0.3, d = 0.25;
  const double M1 = 0.18 * 0.8938 * 210 * 30 * 25 * 25;
  const auto r = Doble(M1 * 1.5 * 0.9 / 1e5, b, d);
  EXPECT_LT(r.AreaCompresion, 0.0);
}

TEST_F(FormulasConcreto, SeccionNulaEnDobleArmado) {
  const auto r = Doble(10, 0.0, 0.5);
  EXPECT_EQ(r.AreaTraccion, 0.0);
  EXPECT_EQ(r.AreaCompresion, 0.0);
  EXPECT_TRUE(r.ExcedeCuantia);
}

TEST_F(FormulasConcreto, ErroresDeEjecucionLleganAlLlamador) {
  struct Caso {
    const char* muestra;
    double (*calculo)();
    int numero;
  };
  const Caso casos[] = {
      {"ancho cero con momento", [] { return AreaAceroFlexionD(10, 0.0, 0.5, 210, 4200); },
       ErrorCalculo::DivisionPorCero},
      {"peralte cero sin momento: 0/0", [] { return AreaAceroFlexionD(0, 1.0, 0.0, 210, 4200); },
       ErrorCalculo::Desbordamiento},
      {"momento negativo bajo la raiz", [] { return PeralteServicio(-1, 1.0, 210, 4200); },
       ErrorCalculo::ArgumentoNoValido},
      {"ancho negativo bajo la raiz", [] { return PeralteServicio(1, -1.0, 210, 4200); },
       ErrorCalculo::ArgumentoNoValido},
      {"ancho cero en servicio", [] { return PeralteServicio(1, 0.0, 210, 4200); }, ErrorCalculo::DivisionPorCero},
      {"peralte cero con momento", [] { return AreaAceroFlexion(1, 1.0, 0.0, 210, 4200); },
       ErrorCalculo::DivisionPorCero},
  };
  for (const auto& c : casos) {
    try {
      const double r = c.calculo();
      ADD_FAILURE() << c.muestra << ": returned " << r;
    } catch (const ErrorCalculo& e) {
      EXPECT_EQ(e.numero(), c.numero) << c.muestra;
      EXPECT_STRNE(e.what(), "") << c.muestra;
    }
  }
  fy = 0;
  EXPECT_THROW(AreaD(10, 1.0, 0.5), ErrorCalculo) << "fy = 0";
  fy = 4200;
  fc = 0;
  EXPECT_THROW(AreaD(10, 1.0, 0.5), ErrorCalculo) << "f'c = 0";
  EXPECT_THROW(Servicio(10, 1.0), ErrorCalculo) << "f'c = 0";
}

TEST(MensajeErrorCalculo, EsCastellanoYNuncaElTextoDelProgramador) {
  EXPECT_EQ(MensajeErrorCalculo(ErrorCalculo(ErrorCalculo::Desbordamiento)),
            QStringLiteral("¡Error de cálculo: Desbordamiento! Revise los datos del elemento y los Datos Generales."));
  // Any other failure's own text is a programmer's, never shown.
  const QString otro = MensajeErrorCalculo(std::out_of_range("SolicitacionesSeccionViga: tramo inexistente"));
  EXPECT_FALSE(otro.contains(QStringLiteral("tramo inexistente")));
  EXPECT_TRUE(otro.startsWith(QStringLiteral("¡Error de cálculo: "))) << otro.toStdString();
}

}  // namespace
