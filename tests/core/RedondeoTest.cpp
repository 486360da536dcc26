/*
 * Table-driven checks of the rounding rules, which fall into two families that must not be
 * swapped. RedondearEntero, EnteroComprobado, RedondearPixel and RedondearPar send ties to the
 * even neighbour and judge the value as stored in binary. RoundVyr and Formato send ties away from
 * zero and judge the short decimal form, so 2.675 at two decimals is 2.67 in the first family and
 * 2.68 in the second. The integer functions also differ on input that does not fit:
 * EnteroComprobado returns no value, while RedondearPixel holds the result at a limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "core/engine/Redondeo.h"

using namespace cimbra;

namespace {

struct CasoEntero {
  const char* muestra;
  double valor;
  int32_t esperado;
};

// The pair 2.5 and 3.5 tells the modes apart: ties to even give 2 and 4, half up would give 3 and
// 4, truncation 2 and 3.
TEST(RedondearEntero, MitadesAlPar) {
  const CasoEntero casos[] = {
      {"2.5 baja al par", 2.5, 2},
      {"3.5 sube al par", 3.5, 4},
      {"-2.5 al par", -2.5, -2},
      {"-3.5 al par", -3.5, -4},
      {"0.5 a cero", 0.5, 0},
      {"1.5 a dos", 1.5, 2},
      {"no mitad", 2.51, 3},
      {"negativo no mitad", -2.49, -2},
  };
  for (const auto& c : casos) EXPECT_EQ(RedondearEntero(c.valor), c.esperado) << c.muestra;
}

TEST(EnteroComprobado, SoloValoresFinitosDentroDelRango) {
  const double inf = std::numeric_limits<double>::infinity();
  // Both 32-bit limits are exact in a double, so the rows can sit right on the edge: 2147483647 is
  // accepted and 2147483648 is not.
  struct Caso { const char* que; double valor; std::optional<int32_t> esperado; } casos[] = {
      {"half to even", 2.5, 2},
      {"negative half to even", -3.5, -4},
      {"negative zero", -0.0, 0},
      {"smallest denormal", 5e-324, 0},
      {"NaN", std::nan(""), std::nullopt},
      {"+inf", inf, std::nullopt},
      {"-inf", -inf, std::nullopt},
      {"1e308", 1e308, std::nullopt},
      {"-1e308", -1e308, std::nullopt},
      {"2^32 + 250 would wrap to 250", 4294967546.0, std::nullopt},
      {"32-bit maximum", 2147483647.0, 2147483647},
      {"one past the 32-bit maximum", 2147483648.0, std::nullopt},
      {"32-bit minimum", -2147483648.0, std::numeric_limits<int32_t>::min()},
  };
  // The comparison is between optionals, so a refused value differs from a valid 0 and a wrapped
  // number cannot pass for a refusal.
  for (const auto& c : casos) EXPECT_EQ(EnteroComprobado<int32_t>(c.valor), c.esperado) << c.que;
  EXPECT_EQ(EnteroComprobado<int16_t>(70000.0), std::nullopt) << "70000 would wrap to 4464 rows";
  // Explicit bounds narrow the range of the type: -1 fits an int16_t but lies below the lower
  // bound of 0.
  EXPECT_EQ(EnteroComprobado<int16_t>(-1.0, 0, 32767), std::nullopt);
  EXPECT_EQ(EnteroComprobado(9.3e18, INT64_MIN, INT64_MAX), std::nullopt) << "beyond 2^63";
  // -2^63 is exact in a double, so the lower bound itself has to be accepted.
  EXPECT_EQ(EnteroComprobado(-9223372036854775808.0, INT64_MIN, INT64_MAX), INT64_MIN);
}

TEST(RedondearPixel, MitadesAlPar) {
  EXPECT_EQ(RedondearPixel(100.5), 100);
  EXPECT_EQ(RedondearPixel(101.5), 102);
  EXPECT_EQ(RedondearPixel(-0.5), 0);
  EXPECT_EQ(RedondearPixel(7.49999), 7);
  // Zoom 1000 or a huge pan: held where a coordinate plus an offset cannot overflow.
  EXPECT_EQ(RedondearPixel(1e15), LimitePixel);
  EXPECT_EQ(RedondearPixel(-INFINITY), -LimitePixel);
  // NaN compares false with both limits, so clamping by comparison would let it through; it needs
  // its own result, 0.
  EXPECT_EQ(RedondearPixel(std::nan("")), 0);
}

// Serves both the RedondearPar and the RoundVyr tables, so equal samples can be compared: 1.005 at
// two decimals gives 1.0 in one and 1.01 in the other.
struct CasoDecimal {
  const char* muestra;
  double valor;
  int decimales;
  double esperado;
};

// 0.125 x 100 is exactly 12.5 and goes to 12, while 0.375 x 100 is exactly 37.5 and goes to 38.
// 2.675 has no exact double and is stored slightly lower, so it is no tie and goes down.
TEST(RedondearPar, MitadesAlParSobreElValorBinario) {
  const CasoDecimal casos[] = {
      {"0.125 es una mitad exacta: al par", 0.125, 2, 0.12},
      {"0.375 es una mitad exacta: al par", 0.375, 2, 0.38},
      {"2.675 se guarda por debajo de la mitad", 2.675, 2, 2.67},
      {"1.005 se guarda por debajo de la mitad", 1.005, 2, 1.0},
      {"0.045 se guarda por debajo de la mitad", 0.045, 2, 0.04},
      {"0.0625 es una mitad exacta en tres decimales", 0.0625, 3, 0.062},
      {"cuatro decimales", 12.34566, 4, 12.3457},
      {"negativo", -0.125, 2, -0.12},
      {"cero decimales", 2.5, 0, 2.0},
      {"resto negativo pequeno", -1e-9, 2, 0.0},
  };
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(RedondearPar(c.valor, c.decimales), c.esperado) << c.muestra;
}

TEST(RedondearPar, ProductoQueCaeEnMitadPorRedondeo) {
  // 0.285 x 100 gives 28.499999999999996 in doubles; 1.115 x 100 rounds up to exactly 111.5
  // although 1.115 is stored below 1.115: the exact product decides.
  EXPECT_DOUBLE_EQ(RedondearPar(0.285, 2), 0.28);
  // Confirms the premise of the next check: rounding this product to even would give 112, and so
  // 1.12 instead of 1.11.
  EXPECT_EQ(1.115 * 100, 111.5);
  EXPECT_DOUBLE_EQ(RedondearPar(1.115, 2), 1.11);
}

// The last row guards against rounding in two steps: 2.2049999 taken first to 2.205 and then to
// two decimals would end as 2.21, not 2.2.
TEST(RoundVyr, MitadesLejosDeCeroSobreLaFormaDecimalCorta) {
  const CasoDecimal casos[] = {
      {"caso del llamador: tres decimales", 1.266769, 3, 1.267},
      {"caso del llamador: cero decimales", 15.49, 0, 15.0},
      {"caso del llamador: dos decimales", 2.2049, 2, 2.2},
      {"2.675 cuenta como mitad decimal", 2.675, 2, 2.68},
      {"0.125 sube", 0.125, 2, 0.13},
      {"1.005 sube", 1.005, 2, 1.01},
      {"mitad negativa se aleja de cero", -2.5, 0, -3.0},
      {"negativo con decimales", -0.125, 2, -0.13},
      {"acarreo por nueves", 9.995, 2, 10.0},
      {"valor menor que la mitad del ultimo lugar", 0.004, 2, 0.0},
      {"justo la mitad del ultimo lugar", 0.005, 2, 0.01},
      {"muy por debajo", 0.0004, 2, 0.0},
      {"sin decimales que quitar", 1.5, 3, 1.5},
      {"modulo de balasto", 2.2049999, 2, 2.2},
  };
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(RoundVyr(c.valor, c.decimales), c.esperado) << c.muestra;
  // EXPECT_DOUBLE_EQ treats 0 and -0 as equal, so the sign bit is tested separately. Formato
  // differs here: it keeps the sign and writes -0.00.
  EXPECT_FALSE(std::signbit(RoundVyr(-0.001, 2))) << "a negative value rounding to zero gives 0, not -0";
}

struct CasoFormato {
  const char* muestra;
  double valor;
  const char* patron;
  const char* esperado;
};

TEST(Formato, PatronesDelPrograma) {
  // In a pattern, 0 forces a digit and # drops it when it is not needed: 7 with 00 gives 07, 0.5
  // with #.## gives .5. The point stays even with nothing after it. The switch to scientific form
  // is decided after rounding: 999999999999999 is still written in full, but 999999999999999.7
  // rounds up to 1E+15 and changes form.
  const CasoFormato casos[] = {
      {"dos decimales", 1.5, "0.00", "1.50"},
      {"2.675 cuenta como mitad decimal", 2.675, "0.00", "2.68"},
      {"0.125 sube", 0.125, "0.00", "0.13"},
      {"tres decimales", 12.3456, "0.000", "12.346"},
      {"mitad en tres decimales", 1.0005, "0.000", "1.001"},
      {"entero", 2.5, "0", "3"},
      {"entero negativo", -2.5, "0", "-3"},
      {"negativo", -1.234, "0.00", "-1.23"},
      {"negativo que redondea a cero conserva el signo", -0.001, "0.00", "-0.00"},
      {"cero", 0.0, "0.00", "0.00"},
      {"miles", 1234567.891, "#,##0.00", "1,234,567.89"},
      {"miles pequeno", 999.999, "#,##0.00", "1,000.00"},
      {"miles negativo", -1234.5, "#,##0.0", "-1,234.5"},
      {"dos digitos", 7, "00", "07"},
      {"ocho decimales", 0.1, "0.00000000", "0.10000000"},
      {"decimales opcionales", 1.5, "0.0#", "1.5"},
      {"decimales opcionales llenos", 1.256, "0.0#", "1.26"},
      {"sin digito entero", 0.5, "#.##", ".5"},
      {"punto sin decimales", 1.0, "0.##", "1."},
      {"mayor entero fijo", 999999999999999.0, "0", "999999999999999"},
      {"grande en forma cientifica", 1e20, "0", "1.00E+20"},
      {"absurdo", 1e308, "0.00", "1.00E+308"},
      {"absurdo negativo", -1e308, "#,##0.00", "-1.00E+308"},
      {"redondea hasta el limite", 999999999999999.7, "0", "1.00E+15"},
      {"infinito", std::numeric_limits<double>::infinity(), "0.00", "\xE2\x80\x94"},
      {"menos infinito", -std::numeric_limits<double>::infinity(), "0", "\xE2\x80\x94"},
      {"nan", std::numeric_limits<double>::quiet_NaN(), "0.000", "\xE2\x80\x94"},
  };
  // The expected text is read as UTF-8 because the rows for infinity and NaN hold bytes outside
  // ASCII; the patterns are plain Latin-1.
  for (const auto& c : casos) EXPECT_EQ(Formato(c.valor, QString::fromLatin1(c.patron)), QString::fromUtf8(c.esperado)) << c.muestra;
}

}  // namespace
