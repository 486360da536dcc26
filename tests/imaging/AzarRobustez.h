#pragma once
// The seeded draws the fuzz runs share: integers, coins, values from a table,
// extreme reals and integers, and caller arrays of exact size that are mostly
// proper and sometimes of another rank, other lower bounds or too small. Each
// run keeps its own odds and tables, so its sequence of calls stays its own.
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "imaging/comun/Arreglo.h"

namespace cimbra::prueba {

class AzarRobustez {
 public:
  explicit AzarRobustez(uint32_t semilla) : g_(semilla) {}
  int32_t Entre(int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(g_); }
  bool Moneda(int en = 2) { return Entre(0, en - 1) == 0; }
  template <class T, size_t N>
  T DeTabla(const T (&valores)[N]) {
    return valores[Entre(0, static_cast<int32_t>(N) - 1)];
  }
  // NaN, ±infinity, ±1e300, with `conCero` also 0, otherwise uniform in ±amplitud.
  double RealExtremo(double amplitud, bool conCero) {
    switch (Entre(0, conCero ? 9 : 7)) {
      case 0: return std::numeric_limits<double>::quiet_NaN();
      case 1: return std::numeric_limits<double>::infinity() * (Moneda() ? 1 : -1);
      case 2: return 1e300 * (Moneda() ? 1 : -1);
      case 3:
        if (conCero) return 0;
        [[fallthrough]];
      default: return std::uniform_real_distribution<double>(-amplitud, amplitud)(g_);
    }
  }
  // The int32 extremes, with `conColor` also a 24-bit colour, otherwise uniform in bajo..alto;
  // `casos` sets how often the usual range comes.
  int32_t EnteroExtremo(int32_t casos, bool conColor, int32_t bajo, int32_t alto) {
    switch (Entre(0, casos - 1)) {
      case 0: return std::numeric_limits<int32_t>::max();
      case 1: return std::numeric_limits<int32_t>::min();
      case 2:
        if (conColor) return Entre(0, 0xFFFFFF);
        [[fallthrough]];
      default: return Entre(bajo, alto);
    }
  }

 private:
  std::mt19937 g_;
};

// How often (one in n) an array leaves its usual rank, moves a lower bound, or
// comes short in a dimension; and whether ranks 1 and 2 skip the first extension
// (the channels of a pixel array) instead of taking the leading ones.
struct DesviosArreglo {
  int otroRango = 10, otroInferior = 8, corto = 6;
  bool canalesSoloEnRango3 = false;
};

// A caller array over `extension`, elements random in 0..255.
template <class T>
imagen::Arreglo<T> ArregloAlAzar(AzarRobustez& a, int rangoUsual, std::array<int32_t, 3> extension,
                                 DesviosArreglo desvios = {}) {
  const int rango = a.Moneda(desvios.otroRango) ? a.Entre(1, 3) : rangoUsual;
  if (desvios.canalesSoloEnRango3 && rango < 3) extension = {extension[1], extension[2], 0};
  auto limite = [&](int32_t n) {
    const int32_t inferior = a.Moneda(desvios.otroInferior) ? a.Entre(-3, 2) : 0;
    const int32_t m = a.Moneda(desvios.corto) ? a.Entre(0, n + 1) : n;
    return std::pair<int32_t, int32_t>{inferior, inferior + m - 1};
  };
  imagen::Arreglo<T> arr;
  if (rango == 1) arr = imagen::Arreglo<T>{limite(extension[0])};
  if (rango == 2) arr = imagen::Arreglo<T>{limite(extension[0]), limite(extension[1])};
  if (rango == 3) arr = imagen::Arreglo<T>{limite(extension[0]), limite(extension[1]), limite(extension[2])};
  for (auto& v : arr.Datos()) v = static_cast<T>(a.Entre(0, 255));
  return arr;
}

// Same bytes (a NaN equals itself).
template <class T>
bool MismosBits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace cimbra::prueba
