/*
 * Implements the conversions, division and powers of the image effects, giving a fixed result
 * where a plain cast or division would be undefined. ModoAritmetico has to run first on the
 * thread, because the rounding the others use depends on its precision and rounding mode.
 */
#include "imaging/comun/Aritmetica.h"

#include <fenv.h>
#include <fpu_control.h>

namespace cimbra::imagen {

uint8_t ByteBajo(Extendido v) {
  if (std::isnan(v) || std::isinf(v)) return ByteBajo(static_cast<int64_t>(EnteroIndefinido<int32_t>()));
  // The remainder of a whole number by 256 is exact in extended precision, however large.
  Extendido resto = std::fmod(RedondearPar(v), 256.0L);
  // fmod keeps the dividend's sign: -1 leaves -1 and becomes 255, while 300 leaves 44.
  if (resto < 0) resto += 256;
  return static_cast<uint8_t>(resto);
}

int32_t DivisionEntera(Extendido a, Extendido b) {
  const int32_t dividendo = AEntero<int32_t>(a), divisor = AEntero<int32_t>(b);
  if (divisor == 0) return EnteroIndefinido<int32_t>();
  // The quotient would be 2^31, which int32_t cannot hold, and the division would be undefined.
  if (dividendo == EnteroIndefinido<int32_t>() && divisor == -1) return EnteroIndefinido<int32_t>();
  return dividendo / divisor;
}

void ModoAritmetico() {
  // Control word: exception masks (bits 0..5) set, precision control (8..9)
  // extended, rounding control (10..11) to nearest.
  constexpr fpu_control_t kMascaras = 0x003F, kPrecision = 0x0300, kRedondeo = 0x0C00;
  fpu_control_t palabra;
  _FPU_GETCW(palabra);
  const fpu_control_t deseada = static_cast<fpu_control_t>((palabra & ~(kMascaras | kPrecision | kRedondeo)) |
                                                           kMascaras | _FPU_EXTENDED | _FPU_RC_NEAREST);
  if (palabra != deseada) _FPU_SETCW(deseada);
  fesetround(FE_TONEAREST);  // x87 and SSE alike
  fedisableexcept(FE_ALL_EXCEPT);
}

namespace {
Extendido PotenciaEntera(Extendido base, int64_t n) {
  const bool reciproca = n < 0;
  uint64_t e = static_cast<uint64_t>(reciproca ? -n : n);
  Extendido resultado = 1, factor = base;
  while (e != 0) {
    if (e & 1u) resultado *= factor;
    e >>= 1;
    // The squaring after the last bit is skipped: it would go unused and could overflow.
    if (e != 0) factor *= factor;
  }
  return reciproca ? 1 / resultado : resultado;
}
}  // namespace

Extendido Potencia(Extendido base, Extendido exponente) {
  if (exponente == 0) return 1;
  if (std::isnan(base) || std::isnan(exponente)) return std::numeric_limits<Extendido>::quiet_NaN();
  if (base == 0) return exponente > 0 ? 0 : std::numeric_limits<Extendido>::quiet_NaN();
  if (base < 0) {
    const Extendido n = RedondearPar(exponente);
    // The base is now positive, so this recurses once. For base -2, exponent 3 gives 8 and then
    // -8; exponent 2.5 rounds to 2 and gives 4.
    const Extendido magnitud = Potencia(-base, n);
    const bool impar = std::isfinite(n) && std::fmod(n, 2.0L) != 0;
    return impar ? -magnitud : magnitud;
  }
  if (exponente == RedondearPar(exponente) && std::fabs(exponente) < 65536)
    return PotenciaEntera(base, static_cast<int64_t>(exponente));
  return std::exp2(exponente * std::log2(base));
}

}  // namespace cimbra::imagen
