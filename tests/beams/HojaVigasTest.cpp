// The foundation beam's result sheet: the row count with the load rows of each span, the stirrup
// line, factored values and the sheet's own minimum steel.
#include <gtest/gtest.h>

#include "beams/engine/CalculoVigas.h"
#include "beams/engine/HojaVigas.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "strips/engine/DatosFranja.h"

using namespace cimbra;

namespace {

TEST(HojaVigas, FilasYCargasDeCadaTramo) {
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  f.Nombre = QStringLiteral("VA-9");
  f.NT = 2;
  f.BV = 0.4;
  f.HV = 0.8;
  f.LT = {0.0, 4.0, 4.0};
  f.CargasViga = {CargaViga{}, {10, 0, 0, 0}, {0, 6, 8, 1.0}};
  f.Eje = {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
  f.Columnas.assign(4, ColumnaFranja{});
  for (int j = 1; j <= 3; ++j) {
    f.Columnas[static_cast<size_t>(j)].Opcion = true;
    f.Columnas[static_cast<size_t>(j)].AX = f.Columnas[static_cast<size_t>(j)].AY = 0.4;
  }
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
  const HojaResultados h = HojaResultadosVigas(DatosGeneralesDiseno);
  // 19 + 15 n + k, k the load rows: W1 of span 1, W2 and W3 (two rows) of span 2; one row says
  // how the shears are signed.
  ASSERT_EQ(h.filas.size(), 19u + 30u + 4u);
  QStringList t;
  for (const FilaResultado& r : h.filas) t << r.texto;
  EXPECT_EQ(t[0], QStringLiteral("VIGA: VA-9"));
  EXPECT_TRUE(t.contains(QStringLiteral(" Uniforme W = 10.000 tf/m")));
  EXPECT_TRUE(t.contains(QStringLiteral(" LA = 1.00 m")));
  EXPECT_TRUE(t.contains(QStringLiteral(" Dimensiones = 0.40 x 0.80")));
  EXPECT_EQ(t.filter(QStringLiteral(" Estribos: E ")).size(), 2);
  EXPECT_EQ(t.last(), QStringLiteral(" AS Mínimo  = 10.00 cm2"));  // 14/4200 · 0.40 · 0.75
  EXPECT_TRUE(t.contains(QStringLiteral(" MU(I)  = ") + Formato(1.55 * f.Miembros[2].MuI, QStringLiteral("0.000")) +
                         QStringLiteral(" tf-m")));
}

}  // namespace
