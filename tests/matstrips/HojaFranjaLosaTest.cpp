// The mat strip's result sheet: its rows in place for one and three spans, a span without load
// still showing it, factored values and the sheet's own minimum steel.
#include <gtest/gtest.h>

#include "core/engine/Estado.h"
#include "matstrips/engine/CalculoFranjaLosa.h"
#include "matstrips/engine/DatosFranjaLosa.h"
#include "matstrips/engine/HojaFranjaLosa.h"
#include "FranjaLosaPrueba.h"

using namespace cimbra;

namespace {

void FranjaHoja(const std::vector<double>& luces, const std::vector<double>& cargas) {
  prueba::PrepararFranjaLosa(luces, cargas, std::vector<bool>(luces.size() + 1, true), 0.5, prueba::EjeConLetra);
  DatosFranjaLosa.Nombre = QStringLiteral("FL-9");
  DatosFranjaLosa.Titulo = QStringLiteral("Franja");
  ASSERT_TRUE(CalcularFranjaLosa(DatosGeneralesDiseno).Correcto);
}

QString Fila(const HojaResultados& h, int fila) { return h.filas[static_cast<size_t>(fila - 1)].texto; }

TEST(HojaFranjaLosa, FilasEnSuLugar) {
  FranjaHoja({4.0}, {0.0});
  HojaResultados h = HojaResultadosFranjaLosa(DatosGeneralesDiseno);
  ASSERT_EQ(h.filas.size(), 35u);  // 21 + 14 n, one of them how the shears are signed
  EXPECT_EQ(Fila(h, 1), QStringLiteral("LOSA: FL-9"));
  EXPECT_EQ(Fila(h, 6), QStringLiteral(" Ancho B = 1.00 m"));
  EXPECT_EQ(Fila(h, 10), QStringLiteral(" Tramo A - B"));
  EXPECT_EQ(Fila(h, 12), QStringLiteral(" W = 0.000 tf/m"));
  EXPECT_EQ(Fila(h, 19), QStringLiteral(" L  = 4.00 m"));
  EXPECT_EQ(Fila(h, 35), QStringLiteral(" AS Mínimo  = 9.00 cm2/m"));

  // Two spans of 4 m under 10 tf/m: −20 tf·m over B, factored −31 tf·m.
  FranjaHoja({4.0, 4.0, 3.0}, {10.0, 10.0, 5.0});
  h = HojaResultadosFranjaLosa(DatosGeneralesDiseno);
  ASSERT_EQ(h.filas.size(), 63u);
  EXPECT_TRUE(h.filas[0].texto.startsWith(QStringLiteral("LOSA")));
  QStringList textos;
  for (const FilaResultado& f : h.filas) textos << f.texto;
  EXPECT_TRUE(textos.contains(QStringLiteral(" Tramo B - C")));
  EXPECT_EQ(textos.filter(QStringLiteral("VU(")).size(), 6);
}

TEST(HojaFranjaLosa, SinTramosVacia) {
  InicializarFranjaLosa();
  EXPECT_TRUE(HojaResultadosFranjaLosa(DatosGeneralesDiseno).filas.empty());
}

}  // namespace
