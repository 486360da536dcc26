/*
 * Gives the global strip record values unlike those a reset leaves, resets it, and checks which
 * fields return to their defaults and which survive. Input data and the arrays per axis, span and
 * joint are cleared, while totals and some results stay, so a reader can't take a nonzero total as
 * proof that a strip is loaded.
 */
#include <gtest/gtest.h>

#include "strips/engine/DatosFranja.h"

using namespace cimbra;

TEST(DatosFranja, ElReinicioDejaUnaFranjaVaciaYConservaLosResultadosQueNoLimpia) {
  // A reference to the global itself, so the checks below see what the reset did to it.
  DatosFranjaT& f = DatosFranja;
  f.Nombre = "F-1";
  f.Titulo = "Franja del eje A";
  f.NT = 3;
  f.OpcionViga = true;
  f.BV = 0.3;
  f.HV = 0.9;
  f.B = 2.0;
  f.D = 0.45;
  f.H = 0.5;
  f.Balasto = 2400;
  f.Intervalo = 0.5;
  f.Asy = 7.1;
  f.FS = 1.4;
  f.Qu1 = 1.2;
  f.Qu2 = 1.3;
  f.SumaLT = 12.0;
  f.OpcionBase = true;
  f.NumeroJuntas = 25;
  f.NumeroMiembros = 24;
  f.Area = 26.0;
  f.L = 13.0;
  f.Qact1 = 1.1;
  f.Qact2 = 0.9;
  f.DD1 = 0.31;
  f.DD2 = 0.42;
  f.Eje.assign(5, "A");
  f.LT.assign(4, 4.0);
  f.Columnas.resize(5);
  f.Miembros.resize(4);
  f.TramosElasticos.resize(4);
  // One place more than the 25 joints, as index 0 is a filler.
  f.Juntas.resize(26);
  f.CargasViga.resize(4);

  InicializarDatosFranja();

  EXPECT_TRUE(f.Nombre.isEmpty());
  EXPECT_EQ(f.NT, 0);
  EXPECT_FALSE(f.OpcionViga);
  EXPECT_DOUBLE_EQ(f.BV, 0.4);
  EXPECT_DOUBLE_EQ(f.HV, 0.5);
  EXPECT_EQ(f.B, 0.0);
  EXPECT_EQ(f.D, 0.0);
  EXPECT_EQ(f.H, 0.0);
  EXPECT_EQ(f.Balasto, 0.0);
  EXPECT_EQ(f.Intervalo, 0.0);
  EXPECT_EQ(f.Asy, 0.0);
  EXPECT_DOUBLE_EQ(f.FS, 1.55);
  EXPECT_EQ(f.Qu1, 0.0);
  EXPECT_EQ(f.Qu2, 0.0);
  // Fatal, because the next line indexes both entries.
  ASSERT_EQ(f.Eje.size(), 2u) << "indices 0 and 1";
  EXPECT_TRUE(f.Eje[0].isEmpty() && f.Eje[1].isEmpty());
  ASSERT_EQ(f.LT.size(), 2u) << "indices 0 and 1";
  EXPECT_EQ(f.LT[0], 0.0);
  EXPECT_EQ(f.LT[1], 0.0);
  EXPECT_TRUE(f.Columnas.empty());
  EXPECT_TRUE(f.Miembros.empty());
  EXPECT_TRUE(f.TramosElasticos.empty());
  EXPECT_TRUE(f.Juntas.empty());
  EXPECT_TRUE(f.CargasViga.empty());

  // Left as they were: the previous strip's results until a reader or a design overwrites them.
  EXPECT_EQ(f.Titulo, "Franja del eje A");
  EXPECT_EQ(f.SumaLT, 12.0);
  EXPECT_TRUE(f.OpcionBase);
  EXPECT_EQ(f.NumeroJuntas, 25);
  EXPECT_EQ(f.NumeroMiembros, 24);
  EXPECT_EQ(f.Area, 26.0);
  EXPECT_EQ(f.L, 13.0);
  EXPECT_EQ(f.Qact1, 1.1);
  EXPECT_EQ(f.Qact2, 0.9);
  EXPECT_EQ(f.DD1, 0.31);
  EXPECT_EQ(f.DD2, 0.42);
}
