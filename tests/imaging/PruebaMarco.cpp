// The frame every effect stands on: array helpers and binding, arithmetic
// rules, the random generator and the colour procedures.
#include <gtest/gtest.h>

#include <fenv.h>
#include <fpu_control.h>

#include <cmath>
#include <limits>

#include "ImagenesPrueba.h"
#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::imagen {
namespace {

// Each brace pair gives one dimension's lower and upper bound, both inclusive, so k has 5 × 3
// elements. Storage starts at k(-2, 1) and the first index moves fastest: k(-1, 1) is element 1,
// and k(-2, 2) would be element 5. A dimension number outside 1..rank reads as 0 instead of
// failing, so a caller cannot tell it from a real bound of 0.
TEST(MarcoArreglos, LosLimitesSeLeenDeLaVistaYValenCeroFueraDelRango) {
  Arreglo<double> k{{-2, 2}, {1, 3}};
  const VistaArreglo<double>& v = k;
  EXPECT_EQ(ArrayLowerBound(&v, 1), -2);
  EXPECT_EQ(ArrayUpperBound(&v, 1), 2);
  EXPECT_EQ(ArrayLowerBound(&v, 2), 1);
  EXPECT_EQ(ArrayUpperBound(&v, 2), 3);
  EXPECT_EQ(ArrayLowerBound(&v, 3), 0) << "dimension above the rank";
  EXPECT_EQ(ArrayUpperBound(&v, 3), 0);
  EXPECT_EQ(ArrayUpperBound(&v, 0), 0);
  // With a bare nullptr the element type cannot be deduced, so it is named explicitly here.
  EXPECT_EQ(ArrayLowerBound<double>(nullptr, 1), 0) << "null descriptor";
  EXPECT_EQ(ArrayUpperBound<double>(nullptr, 1), 0);
  // The view must share k's storage and not copy it, or writes through a bound picture would never
  // reach the caller's array.
  EXPECT_EQ(ArrayDataPointer(&v), k.Datos().data());
  k(-2, 1) = 7.5;
  EXPECT_EQ(k.Datos()[0], 7.5) << "first element at the lower bounds";
  k(-1, 1) = 1.5;
  EXPECT_EQ(k.Datos()[1], 1.5) << "first index varies fastest";
}

// Binding asks for four channels indexed 0..3, then columns and rows counted from 0, each reaching
// at least the requested size. An oversized array is accepted, and a zero or negative size
// succeeds whatever the array holds.
TEST(MarcoArreglos, EnlaceDePixelesRechazaLoQueSaldriaDelArreglo) {
  struct Caso {
    const char* que;
    Arreglo<uint8_t> arreglo;
    int32_t ancho, alto;
    bool acepta;
  };
  // The refusals depend on shape, not on byte count: the rank 2 array holds 4 × 6 = 24 bytes,
  // exactly what a 3 × 2 picture needs, and is still refused. Rows -1..1 contain rows 0 and 1, yet
  // fail because the lower bound must be 0.
  Caso casos[] = {
      {"exact size", ImagenPixeles(3, 2), 3, 2, true},
      {"larger than the picture", ImagenPixeles(5, 4), 3, 2, true},
      {"width 0 touches nothing", ImagenPixeles(1, 1), 0, 50, true},
      {"negative height touches nothing", ImagenPixeles(1, 1), 50, -3, true},
      {"one column short", ImagenPixeles(2, 2), 3, 2, false},
      {"one row short", ImagenPixeles(3, 1), 3, 2, false},
      {"three channels", Arreglo<uint8_t>{{0, 2}, {0, 2}, {0, 1}}, 3, 2, false},
      {"channels from 1", Arreglo<uint8_t>{{1, 4}, {0, 2}, {0, 1}}, 3, 2, false},
      {"columns from 1", Arreglo<uint8_t>{{0, 3}, {1, 3}, {0, 1}}, 3, 2, false},
      {"rows from -1", Arreglo<uint8_t>{{0, 3}, {0, 2}, {-1, 1}}, 3, 2, false},
      {"rank 2", Arreglo<uint8_t>{{0, 3}, {0, 5}}, 3, 2, false},
      {"not dimensioned", Arreglo<uint8_t>{}, 3, 2, false},
  };
  for (auto& c : casos) EXPECT_EQ(Pixeles::Enlazar(c.arreglo, c.ancho, c.alto).has_value(), c.acepta) << c.que;
  // One empty side collapses both, so 50 × 0 becomes 0 × 0. Code that loops over the columns alone
  // then has nothing to visit either.
  const auto vacia = Pixeles::Enlazar(ImagenPixeles(1, 1), 50, 0);
  ASSERT_TRUE(vacia);
  EXPECT_EQ(vacia->Ancho(), 0) << "an empty rectangle is empty both ways";
  EXPECT_EQ(vacia->Alto(), 0);

  VistaArreglo<uint8_t> falsa{nullptr, 3, {{{0, 4}, {0, 3}, {0, 2}}}};
  EXPECT_FALSE(Pixeles::Enlazar(falsa, 3, 2)) << "null data";
  // The product of these extents is 2^90, which does not fit in 64 bits, so a size check that
  // simply multiplied them would wrap. Address 16 is merely non-null: it keeps the null test from
  // causing the refusal, and binding must decide without reading through it.
  VistaArreglo<uint8_t> enorme{reinterpret_cast<uint8_t*>(16), 3, {{{0, 1 << 30}, {0, 1 << 30}, {0, 1 << 30}}}};
  EXPECT_FALSE(Pixeles::Enlazar(enorme, 3, 2)) << "extents no memory can hold";
}

// The bound rectangle is 3 wide but the array is 5 wide, so the row step has to come from the
// array. Pixel (2, 0, 1) lies at byte 4 · 5 + 2 = 22; a step taken from the bound width would put
// it at 4 · 3 + 2 = 14, inside the first row.
TEST(MarcoArreglos, FilaDeUnArregloMasAnchoQueLaImagen) {
  auto im = ImagenPixeles(5, 2);
  auto p = Pixeles::Enlazar(im, 3, 2);
  ASSERT_TRUE(p);
  (*p)(2, 0, 1) = 9;
  EXPECT_EQ(im.Datos()[4 * 5 + 2], 9) << "the second row starts Nc·Nx bytes after the first";
  EXPECT_EQ(im(2, 0, 1), 9);
}

// Matrices are bound with the index range the caller will use, lower and upper per dimension, and
// elements keep the array's own indices. Nothing is shifted to 0.
TEST(MarcoArreglos, MatricesYListasSeLeenDesdeSusPropiosLimites) {
  Arreglo<double> k{{-1, 1}, {-1, 1}};
  k(1, -1) = 4;
  auto m = Matriz<const double>::Enlazar(VistaArreglo<const double>(k), -1, 1, -1, 1);
  ASSERT_TRUE(m);
  EXPECT_EQ((*m)(1, -1), 4);
  EXPECT_FALSE(Matriz<const double>::Enlazar(VistaArreglo<const double>(k), -2, 2, -2, 2)) << "too small a kernel";
  // This array has 5 × 5 elements, as many as -2..2 in both directions needs. It is refused
  // because its indices 0..4 do not cover -2 and -1.
  Arreglo<double> cero{{0, 4}, {0, 4}};
  EXPECT_FALSE(Matriz<const double>::Enlazar(VistaArreglo<const double>(cero), -2, 2, -2, 2)) << "0-based kernel";
  // The third dimension has extent 1, so there are still nine elements; the rank alone causes the
  // refusal.
  Arreglo<double> tres{{-1, 1}, {-1, 1}, {0, 0}};
  EXPECT_FALSE(Matriz<const double>::Enlazar(VistaArreglo<const double>(tres), -1, 1, -1, 1)) << "rank 3";
  EXPECT_TRUE(Matriz<const double>::Enlazar(VistaArreglo<const double>(tres.Vista().datos ? k : k), 0, -1, 0, -1))
      << "an empty range reads nothing";

  Arreglo<int32_t> lista{{5, 9}};
  // A list follows the same rule in one dimension: index 5 is the first stored element, and asking
  // for one index more at either end is refused.
  auto l = Lista<int32_t>::Enlazar(lista.Vista(), 5, 9);
  ASSERT_TRUE(l);
  (*l)[5] = 3;
  EXPECT_EQ(lista.Datos()[0], 3);
  EXPECT_FALSE(Lista<int32_t>::Enlazar(lista.Vista(), 4, 9));
  EXPECT_FALSE(Lista<int32_t>::Enlazar(lista.Vista(), 5, 10));
}

// Rounding comes first and the range check second. 32767.5 goes to the even 32768, which fits 32
// bits but not 16, so the 16-bit result is the minimum. 2147483647.4 rounds down and fits, while
// 2147483647.5 rounds to 2147483648 and does not. The minimum can also be a genuine result, as
// with -32768.4, so it is no proof of failure.
TEST(MarcoAritmetica, ConversionRedondeaAlParYDaElIndefinidoFueraDeRango) {
  const Extendido nan = std::numeric_limits<Extendido>::quiet_NaN();
  const Extendido inf = std::numeric_limits<Extendido>::infinity();
  struct Caso {
    Extendido v;
    int32_t a32;
    int16_t a16;
  } casos[] = {
      {2.5L, 2, 2},         {3.5L, 4, 4},          {-2.5L, -2, -2},        {0.5L, 0, 0},
      {1.5L, 2, 2},         {-0.5L, 0, 0},         {2.4999L, 2, 2},        {32767.5L, 32768, INT16_MIN},
      {-32768.4L, -32768, -32768},                 {1e10L, INT32_MIN, INT16_MIN},
      {nan, INT32_MIN, INT16_MIN},                 {inf, INT32_MIN, INT16_MIN},
      {-inf, INT32_MIN, INT16_MIN},                {2147483647.4L, 2147483647, INT16_MIN},
      {2147483647.5L, INT32_MIN, INT16_MIN},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(AEntero<int32_t>(c.v), c.a32) << static_cast<double>(c.v);
    EXPECT_EQ(AEntero<int16_t>(c.v), c.a16) << static_cast<double>(c.v);
  }
  EXPECT_EQ(AEntero<int64_t>(nan), INT64_MIN);
  // Unlike AEntero, GuardarEntero hands back a working value that is rounded but not cut to the
  // width of the type. Only the NaN case shows the width, giving the 16-bit minimum.
  EXPECT_EQ(GuardarEntero<int16_t>(nan), -32768) << "NaN stores the integer-indefinite";
  EXPECT_EQ(GuardarEntero<int16_t>(1e30L), 1e30L) << "working values keep their full value";
  EXPECT_EQ(GuardarEntero<int32_t>(-7.5L), -8);
}

// The large bases sit where the spacing of a 64-bit significand changes. Below 2^62 neighbours are
// 0.25 apart, from 2^62 to 2^63 they are 0.5 apart, and beyond that there are no fractions left,
// so rounding must return the value untouched.
TEST(MarcoAritmetica, RedondeoIgualANearbyint) {
  // Halves, near-halves and large values, both signs.
  for (Extendido base : {0.0L, 1.0L, 2.0L, 1e6L, 4503599627370496.0L, 4611686018427387903.0L,
                         4611686018427387904.0L, 9223372036854775807.0L, 1e30L})
    for (Extendido resto : {0.0L, 0.5L, 0.49999999999999999L, 0.50000000000000001L, 0.25L, 0.75L, 1.5L})
      for (Extendido signo : {1.0L, -1.0L}) {
        const Extendido v = signo * (base + resto);
        // std::nearbyint follows the current rounding mode, so this comparison relies on round to
        // nearest being in force. Since -0 equals 0, the sign of a zero result is not checked.
        EXPECT_EQ(RedondearPar(v), std::nearbyint(v)) << static_cast<double>(v);
      }
  EXPECT_TRUE(std::isnan(RedondearPar(std::numeric_limits<Extendido>::quiet_NaN())));
}

// The double 0.1 is slightly above one tenth, so its product with 5 is about 0.5 + 2.8e-17. An
// extended value keeps that excess and each step rounds up: 1, 2, and so on to 9. In a double the
// product becomes exactly 0.5, which rounds to the even 0, and the sum never leaves 0.
TEST(MarcoAritmetica, SumasRedondeadasEnCadaPasoUsanPrecisionExtendida) {
  const double peso = 0.1;
  Extendido acumulado = 0;
  double enDobles = 0;
  for (int i = 0; i < 9; ++i) {
    acumulado = RedondearPar(static_cast<Extendido>(peso) * 5 + acumulado);
    enDobles = std::nearbyint(peso * 5 + enDobles);
  }
  EXPECT_EQ(acumulado, 9) << "nine weights of 0.1 on a uniform 5";
  EXPECT_EQ(enDobles, 0) << "what 53-bit doubles would give";
}

TEST(MarcoAritmetica, ModoDelProcesadorAntesDeCadaEfecto) {
  // A caller that left the unit rounding upward with a 53-bit significand.
  fpu_control_t original;
  _FPU_GETCW(original);
  // Bits 0x0300 are the precision field of the x87 control word. They are cleared before the
  // 53-bit setting goes in, because OR alone could not lower a field that is already fully set.
  fpu_control_t doble = static_cast<fpu_control_t>((original & ~0x0300) | _FPU_DOUBLE);
  _FPU_SETCW(doble);
  fesetround(FE_UPWARD);
  ModoAritmetico();
  fpu_control_t ahora;
  _FPU_GETCW(ahora);
  // The mask 0x0F3F picks the six exception masks, the precision field and the rounding field, and
  // leaves the remaining bits out of the comparison.
  EXPECT_EQ(ahora & 0x0F3F, 0x033F) << "masks set, extended precision, round to nearest";
  EXPECT_EQ(fegetround(), FE_TONEAREST);
  EXPECT_EQ(RedondearPar(2.5L), 2);
  volatile Extendido decimo = 0.1;  // no folding at compile time
  Extendido suma = 0;
  // The same nine-step sum as in the previous test, now showing the effect of the mode: had the
  // unit stayed at 53 bits, the result would be 0.
  for (int i = 0; i < 9; ++i) suma = RedondearPar(decimo * 5 + suma);
  EXPECT_EQ(suma, 9);
  // The control word belongs to the thread and would carry over into later tests. The second call
  // is needed as well, because SSE arithmetic holds its rounding mode in a separate register that
  // the x87 word does not touch.
  _FPU_SETCW(original);
  fesetround(FE_TONEAREST);
}

// ByteBajo rounds and keeps the low eight bits; ByteAcotado rounds and limits to 0..255. So 300
// gives 300 - 256 = 44 or 255, and -3.5 rounds to -4 and gives 252 or 0. The low byte of 1e18 is
// 0, so 1e18 + 3 gives 3, which shows the conversion goes through more than 32 bits. Beyond 64
// bits, as with 1e20, the low byte is 0.
TEST(MarcoAritmetica, AlmacenesDeByte) {
  struct Caso {
    Extendido v;
    uint8_t bajo, acotado;
  } casos[] = {
      {-1, 255, 0},   {256, 0, 255},   {300, 44, 255},     {255, 255, 255},       {0, 0, 0},
      {127.5L, 128, 128}, {-256.5L, 0, 0}, {1e20L, 0, 255}, {1e18L + 3, 3, 255},  {-3.5L, 252, 0},
      {std::numeric_limits<Extendido>::quiet_NaN(), 0, 0},
      {std::numeric_limits<Extendido>::infinity(), 0, 255},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ByteBajo(c.v), c.bajo) << static_cast<double>(c.v);
    EXPECT_EQ(ByteAcotado(c.v), c.acotado) << static_cast<double>(c.v);
  }
  // Whole numbers are passed as int64_t here and follow the same two rules.
  EXPECT_EQ(ByteBajo(int64_t{-1}), 255);
  EXPECT_EQ(ByteBajo(int64_t{511}), 255);
  EXPECT_EQ(ByteAcotado(int64_t{-40000}), 0);
  EXPECT_EQ(ByteAcotado(int64_t{51000}), 255);
}

TEST(MarcoAritmetica, DivisionEnteraYPotenciaYRaiz) {
  // The quotient is cut toward zero, so -3.5 becomes -3 and not -4. A zero divisor yields the
  // 32-bit minimum instead of trapping.
  EXPECT_EQ(DivisionEntera(-7, 2), -3);
  EXPECT_EQ(DivisionEntera(7.5L, 2), 4) << "operands rounded first: 8 / 2";
  EXPECT_EQ(DivisionEntera(6.5L, 2.5L), 3) << "6 / 2";
  EXPECT_EQ(DivisionEntera(5, 0), INT32_MIN);

  struct Caso {
    // With a negative base the exponent is first rounded to the nearest even-tied integer: 2.5
    // becomes 2 and gives 4, 3.5 becomes 4 and gives 16. A positive base keeps its fractional
    // exponent, so 4 to the 0.5 is 2.
    Extendido base, exponente, esperado;
  } casos[] = {
      {0, 0, 1},  {5, 0, 1},        {0, 2, 0},          {2, 10, 1024},    {2, -2, 0.25L},
      {-2, 3, -8}, {-2, 2.4L, 4},   {-2, 2.5L, 4},      {-2, 3.5L, 16},   {-2, -1, -0.5L},
      {4, 0.5L, 2}, {1, 70000, 1},  {2, 0.5L, std::sqrt(2.0L)},
  };
  for (const auto& c : casos)
    EXPECT_NEAR(static_cast<double>(Potencia(c.base, c.exponente)), static_cast<double>(c.esperado), 1e-15)
        << static_cast<double>(c.base) << "^" << static_cast<double>(c.exponente);
  EXPECT_TRUE(std::isnan(Potencia(0, -1)));
  EXPECT_EQ(RaizLibreria(-2), -2) << "a negative root is the value itself";
  EXPECT_EQ(RaizLibreria(9), 3);
  EXPECT_TRUE(std::isnan(RaizLibreria(std::numeric_limits<Extendido>::quiet_NaN())));
}

// A draw sets the 32-bit state to state · 134775813 + 1, wrapping, and returns (state >> 1) /
// 2^31, which stays below 1. From 0xFFFFFFFF, that is -1, the new state is 2^32 - 134775812 =
// 4160191484; half of it over 2^31 is 0.96862.
TEST(MarcoAleatorio, PrimerosValoresDesdeElArranqueYResiembras) {
  GeneradorAleatorio g;
  EXPECT_EQ(g.Estado(), 0xFFFFFFFFu);
  EXPECT_DOUBLE_EQ(g.Siguiente(), 0.9686200609430671);
  EXPECT_DOUBLE_EQ(g.Siguiente(), 0.20171141158789396);
  EXPECT_DOUBLE_EQ(g.Siguiente(), 0.519515969324857);

  g.FijarEstado(0);
  EXPECT_EQ(g.Siguiente(), 0.0) << "state 1 gives (1 >> 1) / 2^31 = 0";
  EXPECT_EQ(g.Estado(), 1u);

  g.Sembrar(1.0f);
  EXPECT_EQ(g.Estado(), 0x3F800000u) << "the bit pattern of the float";
  g.FijarEstado(7);
  // The argument's own bits become the state before the draw, so g must match a generator placed
  // at 0xBF800000, the pattern of -1.0f. The earlier state 7 is lost.
  const double tras = g.Siguiente(-1.0f);
  GeneradorAleatorio h;
  h.FijarEstado(0xBF800000u);
  EXPECT_EQ(tras, h.Siguiente()) << "a negative argument reseeds first";
  g.FijarEstado(7);
  g.Siguiente(2.0f);
  EXPECT_EQ(g.Estado(), 7u * 134775813u + 1u) << "a positive argument only draws";

  // A fixed clock makes the time-based seed repeatable. SembrarConReloj stores the bits of the
  // seconds value, not its integer part.
  g.FijarReloj([] { return 43200.5f; });
  g.SembrarConReloj();
  EXPECT_EQ(g.Estado(), 0x4728C080u) << "noon and half a second";
  g.FijarReloj(nullptr);
  const float ahora = GeneradorAleatorio::SegundosDesdeMedianoche();
  EXPECT_GE(ahora, 0.0f);
  EXPECT_LT(ahora, 86400.0f);
}

// Effects draw from one shared state, so a seed or clock set through this reference stays in force
// for whatever runs next.
TEST(MarcoAleatorio, LaBibliotecaTieneUnSoloGenerador) {
  EXPECT_EQ(&dalvo::GeneradorDalvo(), &dalvo::GeneradorDalvo());
}

// Hue counts sixths of a turn: 0 is red, 2 green, 4 blue. Reds leaning to blue come out negative:
// for (255, 0, 128) the hue is (0 - 128) / 255.
TEST(MarcoColores, RGBToHSLYHSLToRGB) {
  struct Caso {
    int16_t r, g, b;
    double h, s, l;
  } casos[] = {
      {0, 0, 0, 0, 0, 0},       {255, 255, 255, 0, 0, 1},         {255, 0, 0, 0, 1, 0.5},
      {0, 255, 0, 2, 1, 0.5},   {0, 0, 255, 4, 1, 0.5},           {255, 0, 128, -128.0 / 255, 1, 0.5},
  };
  for (const auto& c : casos) {
    double h, s, l;
    RGBToHSL(c.r, c.g, c.b, h, s, l);
    EXPECT_NEAR(h, c.h, 1e-12) << c.r << "," << c.g << "," << c.b;
    EXPECT_NEAR(s, c.s, 1e-12);
    EXPECT_NEAR(l, c.l, 1e-12);
  }
  // The way back accepts -0.5 and 5.5 as the same hue and does not limit saturation. With
  // saturation 1.5 at lightness 0.9 the spread is 1.5 · 0.2 = 0.3, so the channels run from 0.75
  // to 1.05: 191 and 268, the latter lowered to 255.
  struct Vuelta {
    double h, s, l;
    int16_t r, g, b;
  } vueltas[] = {
      {-0.5, 1, 0.5, 255, 0, 128}, {5.5, 1, 0.5, 255, 0, 128}, {5, 1, 0.5, 255, 0, 255},
      {0, 0, 0.5, 128, 128, 128},  {2, 1, 0.25, 0, 128, 0},    {0, 1, 32 / 255.0, 64, 0, 0},
      {0, 1, 128 / 255.0, 255, 1, 1}, {0, 1, 192 / 255.0, 255, 129, 129}, {0, 1, 1, 255, 255, 255},
      {0, 1.5, 0.9, 255, 191, 191},
  };
  for (const auto& v : vueltas) {
    int16_t r, g, b;
    HSLToRGB(v.h, v.s, v.l, r, g, b);
    EXPECT_EQ(r, v.r) << v.h << " " << v.s << " " << v.l;
    EXPECT_EQ(g, v.g);
    EXPECT_EQ(b, v.b);
  }
}

TEST(MarcoColores, HSLToRGBConTonoDeReferencia) {
  struct Caso {
    double s, l;
    int16_t c1, c2, c3;
    int16_t r, g, b;
  } casos[] = {
      {1, 0.5, 200, 0, 100, 255, 0, 255},  {1, 0.5, 200, 100, 0, 255, 255, 0},
      {1, 0.5, 0, 200, 100, 0, 255, -255}, {0.5, 0.5, 0, 200, 100, 64, 191, -32},
      {0, 0.4, 10, 20, 30, 102, 102, 102}, {0.7, 0.5, 200, 200, 200, 11, 22, 33},
  };
  // No lower limit here: the caller clamps (−255 and −32 become 0 there).
  for (const auto& c : casos) {
    // The presets expose the case that writes nothing: three equal reference channels with
    // non-zero saturation leave 11, 22, 33 in place. With saturation 0 the references do not
    // matter, and each channel is 0.4 · 255 = 102.
    int16_t r = 11, g = 22, b = 33;
    HSLToRGBReferenceHue(1, c.s, c.l, c.c1, c.c2, c.c3, r, g, b);
    EXPECT_EQ(r, c.r) << c.c1 << "," << c.c2 << "," << c.c3 << " s " << c.s;
    EXPECT_EQ(g, c.g);
    EXPECT_EQ(b, c.b);
  }
}

TEST(MarcoColores, ProcedimientosPequenos) {
  int16_t lo, mid, hi;
  SplitRGB(static_cast<int32_t>(0xAB123456u), lo, mid, hi);
  EXPECT_EQ(lo, 0x56);
  EXPECT_EQ(mid, 0x34);
  EXPECT_EQ(hi, 0x12) << "bits 24..31 ignored";

  int16_t v16 = 300;
  ClampByteInt(v16);
  EXPECT_EQ(v16, 255);
  v16 = -5;
  ClampByteInt(v16);
  EXPECT_EQ(v16, 0);
  int32_t v32 = 70000;
  ClampByteLong(v32);
  EXPECT_EQ(v32, 255);

  EXPECT_EQ(LerpByte(10, 20, 0.25), 12) << "12.5 to the even neighbour";
  // Each packed byte is limited by itself, with no carry into its neighbour: 250 + 10 stops at
  // 255, while 10 and 0 become 20 and 10.
  EXPECT_EQ(AddToChannels(250 + 10 * 256, 10), 255 + 20 * 256 + 10 * 65536);
  EXPECT_EQ(AddToChannels(250 + 10 * 256, -20), 230);
  EXPECT_EQ(AddToChannels(0x123456, 0), 0x123456);
  // The last argument selects the measure. With 0 it is the Euclidean length, the root of 25 + 225
  // + 625; with 1 it is the plain sum of differences, 5 + 15 + 25, which keeps its sign when the
  // colours are swapped.
  EXPECT_NEAR(ColourDistance(10, 20, 30, 5, 5, 5, 0), 29.58, 0.005);
  EXPECT_EQ(ColourDistance(10, 20, 30, 5, 5, 5, 1), 45.0f);
  EXPECT_EQ(ColourDistance(5, 5, 5, 10, 20, 30, 1), -45.0f);
  EXPECT_EQ(ClampDouble255(254.7), 254.7);
  EXPECT_EQ(ClampDouble255(-0.5), 0);
  EXPECT_EQ(ClampDouble255(300), 255);
  EXPECT_EQ(LightnessRGB(10, 255, 0), 127);
  EXPECT_EQ(MinInt16(3, -2), -2);
  EXPECT_EQ(MaxByteOf3(3, 200, 7), 200);

  const double pi = kPiLibreria;
  // ArcTan2 takes the vertical part first and returns negative angles too. PolarAngle starts at
  // (0, 1) and grows as its first argument goes negative, reaching 3π/2 where ArcTan2 would turn
  // negative. Both define the origin as 0.
  EXPECT_EQ(ArcTan2(0, 0), 0);
  EXPECT_DOUBLE_EQ(ArcTan2(1, 0), pi / 2);
  EXPECT_DOUBLE_EQ(ArcTan2(0, -1), pi);
  EXPECT_DOUBLE_EQ(ArcTan2(-1, -1), -3 * pi / 4);
  EXPECT_EQ(PolarAngle(0, 1), 0);
  EXPECT_DOUBLE_EQ(PolarAngle(-1, 0), pi / 2);
  EXPECT_DOUBLE_EQ(PolarAngle(0, -1), pi);
  EXPECT_DOUBLE_EQ(PolarAngle(1, 0), 3 * pi / 2);
  EXPECT_EQ(PolarAngle(0, 0), 0);
}

// Here hue is a fraction of a full turn and the channels run from 0 to 1, unlike the HSL
// procedures with their sixths and bytes.
TEST(MarcoColores, HSVIdaYVuelta) {
  double h, s, v;
  RGBToHSV(0, 0, 0, h, s, v);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(v, 0);
  RGBToHSV(0, 1, 0, h, s, v);
  EXPECT_NEAR(h, 1.0 / 3, 1e-7);
  EXPECT_NEAR(s, 1, 1e-7);
  RGBToHSV(0, 0, 1, h, s, v);
  EXPECT_NEAR(h, 2.0 / 3, 1e-7);
  double r, g, b;
  HSVToRGB(1.0, 1.0, 1.0, r, g, b);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 0) << "hue 1 is hue 0";
  // Six times -0.1 is -0.6, whose floor is -1, leaving a fraction of 0.4. Blue is then 1 - 0.5 ·
  // 0.4 = 0.8.
  HSVToRGB(-0.1, 0.5, 1.0, r, g, b);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(g, 0.5);
  EXPECT_NEAR(b, 1 - 0.5 * (6 * -0.1 - -1), 1e-15) << "a negative hue takes the last sector";
  HSVToRGB(0.5, 0.0, 0.3, r, g, b);
  EXPECT_EQ(r, 0.3);
  EXPECT_EQ(b, 0.3);
}

TEST(MarcoColores, TonoPorNivelYMapaDeGrises) {
  auto im = prueba::Uniforme(2, 1, {200, 100, 0, 9});
  auto p = Pixeles::Enlazar(im, 2, 1);
  ASSERT_TRUE(p);
  struct Caso {
    int16_t nivel, r, g, b;
  } casos[] = {{0, 255, 255, 255}, {255, 1, 2, 3}, {-1, 1, 2, 3}, {300, 1, 2, 3}, {128, 0, 0, 73}};
  for (const auto& c : casos) {
    // The presets 1, 2, 3 reveal a call that writes nothing, which is what levels 255, -1 and 300
    // must do. Level 0 does write, giving white.
    int16_t r = 1, g = 2, b = 3;
    LevelTonePixel(*p, r, g, b, c.nivel, 0, 0);
    EXPECT_EQ(r, c.r) << c.nivel;
    EXPECT_EQ(g, c.g) << c.nivel;
    EXPECT_EQ(b, c.b) << c.nivel;
  }

  auto gris = prueba::Gris(3, 2, 10);
  prueba::Poner(gris, 2, 1, {255, 255, 254, 0});
  // The map is larger than the picture on all sides, and the binding below asks for 0..2 by 0..1
  // alone, so the margin has to survive.
  Arreglo<int32_t> mapa{{-2, 5}, {-1, 4}};
  auto pg = Pixeles::Enlazar(gris, 3, 2);
  auto m = Matriz<int32_t>::Enlazar(mapa.Vista(), 0, 2, 0, 1);
  int32_t media = -1;
  GrayMapAndMean(*pg, *m, 3, 2, media);
  EXPECT_EQ(mapa(2, 1), 254) << "764 / 3 truncated";
  EXPECT_EQ(mapa(0, 0), 10);
  EXPECT_EQ(mapa(-1, 0), 0) << "margins untouched";
  // The mean is taken over the truncated greys and is itself truncated: 304 / 6 gives 50.
  EXPECT_EQ(media, (5 * 10 + 254) / 6);
  // An empty picture must store 0 in media, replacing the previous mean, and must not divide by
  // the pixel count.
  GrayMapAndMean(*pg, *m, 0, 2, media);
  EXPECT_EQ(media, 0) << "no pixels";
}

}  // namespace
}  // namespace cimbra::imagen
