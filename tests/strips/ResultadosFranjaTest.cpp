#include <gtest/gtest.h>

#include <QStringList>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"
#include "strips/engine/ResultadosFranja.h"

using namespace cimbra;

namespace {

// Two spans A-B-C, columns on A and C only, designed with given dimensions.
void FranjaHoja(bool viga) {
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  f.NT = 2;
  f.Titulo = QStringLiteral("Eje 3");
  f.OpcionViga = viga;
  f.OpcionBase = true;
  f.B = 1.2;
  f.H = 0.5;
  f.D = 0.45;
  f.LT = {0.0, 4.0, 5.0};
  f.Eje = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
  f.Columnas.assign(4, ColumnaFranja{});
  for (size_t j : {1u, 3u}) {
    f.Columnas[j].Opcion = true;
    f.Columnas[j].P = 120.0;
    f.Columnas[j].AX = 0.4;
    f.Columnas[j].AY = 0.4;
  }
  f.Columnas[2].P = 30.0;
}

QStringList Textos(const HojaResultados& h) {
  QStringList r;
  for (const FilaResultado& fila : h.filas) r << fila.texto;
  return r;
}

}  // namespace

TEST(ResultadosFranja, HojaDeFranjaDeLosa) {
  FranjaHoja(false);
  ASSERT_TRUE(CalcularFranjaRigida(DatosGeneralesDiseno, 0).Correcto);
  const HojaResultados h = HojaResultadosFranjaRigida(DatosFranja, DatosGeneralesDiseno, QStringLiteral("F-1"), 0);
  const QStringList t = Textos(h);
  EXPECT_EQ(t.value(0), QStringLiteral("TIPO: F-1"));
  EXPECT_EQ(t.value(1), QStringLiteral("Eje 3"));
  EXPECT_EQ(h.filas[2].estilo, EstiloFila::Seccion);
  EXPECT_TRUE(t.contains(QStringLiteral(" Fijar Dimensiones")));
  EXPECT_FALSE(t.contains(QStringLiteral(" Columna del Eje(B)"))) << "no column on B";
  EXPECT_TRUE(t.contains(QStringLiteral(" Columna del Eje(A)")));
  EXPECT_TRUE(t.contains(QStringLiteral(" Tramo A - B = 4.00 m")));
  EXPECT_TRUE(t.contains(QStringLiteral(" Tramo1 (A) - (B)")));
  EXPECT_TRUE(t.contains(QStringLiteral(" P = 120.000 tf")));
  EXPECT_FALSE(t.contains(QStringLiteral(" Qadmisible  = 2.00 kgf/cm2"))) << "given dimensions";
  EXPECT_TRUE(t.contains(QStringLiteral(" Qact1 > Qadmisible "))) << "270 tf on 1.2 × 9.4 m exceeds 2 kgf/cm²";
  EXPECT_TRUE(t.contains(QStringLiteral(" EJE (C) ")));
  EXPECT_FALSE(t.contains(QStringLiteral(" EJE (B) ")));
  const int mu = t.indexOf(QStringLiteral(" MU(J) = ") + Formato(-DatosFranja.Miembros[1].MuJ, QStringLiteral("0.000")) +
                           QStringLiteral(" tf-m"));
  EXPECT_GE(mu, 0) << "end moments with their sign inverted";
  EXPECT_EQ(t.last(), QStringLiteral(" Refuerzo ASMín/2 = ") +
                          Formato(DatosFranja.Columnas[1].AsMin / 2.0, QStringLiteral("0.00")) + QStringLiteral(" cm2/m"));
}

TEST(ResultadosFranja, HojaDeFranjaConVigaYDeLosaRigida) {
  FranjaHoja(true);
  ASSERT_TRUE(CalcularFranjaRigida1(DatosGeneralesDiseno, 0).Correcto);
  DatosFranja.Miembros[1].SeparacionEstribos = 15.2;
  DatosFranja.Miembros[1].RamasEstribos = 2;
  DatosFranja.Miembros[1].Estribo12 = false;
  HojaResultados h = HojaResultadosFranjaRigida(DatosFranja, DatosGeneralesDiseno, QStringLiteral("F-2"), 0);
  QStringList t = Textos(h);
  EXPECT_EQ(t.value(0), QStringLiteral("F-2"));
  EXPECT_TRUE(t.contains(QStringLiteral(" Estribos = E 3/8@15 2R")));
  EXPECT_FALSE(t.contains(QStringLiteral(" Por Punzonado D = 0.00 m")));
  EXPECT_TRUE(t.last().startsWith(QStringLiteral(" ASY = ")));
  // The beam's bars in cm², as its drawing and report give them, not divided by the base width.
  const MiembroFranja& m = DatosFranja.Miembros[1];
  EXPECT_TRUE(t.contains(QStringLiteral(" AS(I)(-) = ") + Formato(m.AsI, QStringLiteral("0.00")) + QStringLiteral(" cm2")));
  EXPECT_TRUE(t.contains(QStringLiteral(" ASMín = ") + Formato(m.AsMinV, QStringLiteral("0.00")) + QStringLiteral(" cm2")));
  EXPECT_TRUE(t.filter(QStringLiteral("cm2/m")).filter(QStringLiteral("AS(")).isEmpty());

  // A strip of a rigid mat shows no column loads.
  h = HojaResultadosFranjaRigida(DatosFranja, DatosGeneralesDiseno, QStringLiteral("F-2"), 1);
  t = Textos(h);
  EXPECT_FALSE(t.contains(QStringLiteral(" P = 120.000 tf")));
  EXPECT_TRUE(t.contains(QStringLiteral(" AX = 0.40 m")));
}
