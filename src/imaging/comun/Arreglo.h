#pragma once
// Caller arrays of the image libraries. A caller hands an export a view of its
// array: the data pointer, the rank and, per dimension, the lower bound and the
// extent. The element (i1, i2, i3) lies at (i1 − L1) + (i2 − L2)·N1 + (i3 − L3)·N1·N2
// elements from the data pointer (and so on for a fourth index): the first index
// varies fastest.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace cimbra::imagen {

struct Dimension {
  int32_t inferior = 0;
  int32_t extension = 0;  // upper bound − lower bound + 1
};

inline constexpr int kRangoMaximo = 4;

template <class T>
struct VistaArreglo {
  T* datos = nullptr;
  int rango = 0;  // 0: not dimensioned
  std::array<Dimension, kRangoMaximo> dims{};

  // A view of const elements reads the same memory.
  operator VistaArreglo<const T>() const { return {datos, rango, dims}; }
};

// The array helpers of the export frame. A null view or a dimension number
// outside 1..rank reads as 0.
template <class T>
int32_t ArrayLowerBound(const VistaArreglo<T>* arreglo, int16_t dimension) {
  if (arreglo == nullptr || dimension < 1 || dimension > arreglo->rango || dimension > kRangoMaximo) return 0;
  return arreglo->dims[dimension - 1].inferior;
}
template <class T>
int32_t ArrayUpperBound(const VistaArreglo<T>* arreglo, int16_t dimension) {
  if (arreglo == nullptr || dimension < 1 || dimension > arreglo->rango || dimension > kRangoMaximo) return 0;
  const Dimension& d = arreglo->dims[dimension - 1];
  return static_cast<int32_t>(static_cast<int64_t>(d.inferior) + d.extension - 1);
}
template <class T>
T* ArrayDataPointer(const VistaArreglo<T>* arreglo) {
  return arreglo == nullptr ? nullptr : arreglo->datos;
}

// An array owned by the caller side (tests, benchmarks, the program's own
// callers), dimensioned by (lower, upper) bound pairs like `Dim a(0 To 3, ...)`.
template <class T>
class Arreglo {
 public:
  Arreglo() = default;
  Arreglo(std::initializer_list<std::pair<int32_t, int32_t>> limites) {
    if (limites.size() == 0 || limites.size() > kRangoMaximo) throw std::invalid_argument("rango");
    std::size_t total = 1;
    for (const auto& [inferior, superior] : limites) {
      const int64_t n = static_cast<int64_t>(superior) - inferior + 1;
      if (n < 0) throw std::invalid_argument("limites");
      vista_.dims[vista_.rango++] = {inferior, static_cast<int32_t>(n)};
      total *= static_cast<std::size_t>(n);
    }
    datos_.assign(total, T{});
    vista_.datos = datos_.data();
  }
  Arreglo(const Arreglo& otro) : datos_(otro.datos_), vista_(otro.vista_) { vista_.datos = datos_.data(); }
  Arreglo& operator=(const Arreglo& otro) {
    datos_ = otro.datos_;
    vista_ = otro.vista_;
    vista_.datos = datos_.data();
    return *this;
  }

  const VistaArreglo<T>& Vista() const { return vista_; }
  operator const VistaArreglo<T>&() const { return vista_; }
  operator VistaArreglo<const T>() const { return vista_; }

  // Element by absolute indices, checked (for callers, not for the exports).
  T& operator()(int32_t i1, int32_t i2 = 0, int32_t i3 = 0, int32_t i4 = 0) {
    const std::array<int32_t, kRangoMaximo> indices{i1, i2, i3, i4};
    std::size_t desplazamiento = 0, paso = 1;
    for (int d = 0; d < vista_.rango; ++d) {
      const int64_t relativo = static_cast<int64_t>(indices[d]) - vista_.dims[d].inferior;
      if (relativo < 0 || relativo >= vista_.dims[d].extension) throw std::out_of_range("indice");
      desplazamiento += static_cast<std::size_t>(relativo) * paso;
      paso *= static_cast<std::size_t>(vista_.dims[d].extension);
    }
    return datos_[desplazamiento];
  }
  T operator()(int32_t i1, int32_t i2 = 0, int32_t i3 = 0, int32_t i4 = 0) const {
    return const_cast<Arreglo&>(*this)(i1, i2, i3, i4);
  }
  std::vector<T>& Datos() { return datos_; }
  const std::vector<T>& Datos() const { return datos_; }

 private:
  std::vector<T> datos_;
  VistaArreglo<T> vista_;
};

// A pixel array of the given size: channels 0..3 (blue, green, red, alpha),
// columns 0..ancho−1, rows 0..alto−1, all zero.
inline Arreglo<uint8_t> ImagenPixeles(int32_t ancho, int32_t alto) {
  return Arreglo<uint8_t>{{0, 3}, {0, ancho - 1}, {0, alto - 1}};
}

}  // namespace cimbra::imagen
