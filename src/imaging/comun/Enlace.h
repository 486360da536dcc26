#pragma once
// Binding of an export's array arguments. Every export binds each array it
// touches before it reads or writes anything: the binding reads the view's
// bounds once (through the frame's array helpers), checks that every element the
// export will address lies inside the caller's array, and only then hands out
// direct access. A binding that fails makes the export refuse the whole call,
// so a refused call never writes a byte.
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "imaging/comun/Arreglo.h"

namespace cimbra::imagen {

// What an export did with a call.
enum class Llamada : uint8_t {
  Hecha,      // ran to its end (possibly over an empty rectangle)
  Rechazada,  // refused before touching any array: arrays, sizes or arguments outside the contract
};

namespace enlace {
// Element count of a view, or −1 when it cannot address memory (null data,
// negative extents, a count beyond what a pointer reaches).
template <class T>
int64_t Elementos(const VistaArreglo<T>& v) {
  if (v.datos == nullptr || v.rango < 1 || v.rango > kRangoMaximo) return -1;
  const int64_t limite = PTRDIFF_MAX / static_cast<int64_t>(sizeof(T));
  int64_t total = 1;
  for (int d = 0; d < v.rango; ++d) {
    const int64_t n = v.dims[d].extension;
    if (n < 0) return -1;
    if (n != 0 && total > limite / n) return -1;
    total *= n;
  }
  return static_cast<int64_t>(total);
}
}  // namespace enlace

// A bound pixel array: 0-based, at least 4 channels, at least W columns and H
// rows. Access is direct; every (c, x, y) with 0 ≤ c < 4, 0 ≤ x < W, 0 ≤ y < H
// lies inside the caller's array.
class Pixeles {
 public:
  uint8_t& operator()(int c, int32_t x, int32_t y) const {
    assert(c >= 0 && c < 4 && x >= 0 && x < ancho_ && y >= 0 && y < alto_);
    return base_[static_cast<std::ptrdiff_t>(c) + static_cast<std::ptrdiff_t>(x) * canales_ +
                 static_cast<std::ptrdiff_t>(y) * fila_];
  }
  uint8_t* Pixel(int32_t x, int32_t y) const { return &(*this)(0, x, y); }
  int32_t Ancho() const { return ancho_; }
  int32_t Alto() const { return alto_; }
  std::ptrdiff_t Fila() const { return fila_; }

  static std::optional<Pixeles> Enlazar(const VistaArreglo<uint8_t>& v, int32_t ancho, int32_t alto) {
    if (v.rango != 3 || enlace::Elementos(v) < 0) return std::nullopt;
    for (int d = 0; d < 3; ++d)
      if (ArrayLowerBound(&v, static_cast<int16_t>(d + 1)) != 0) return std::nullopt;
    // An empty rectangle is empty both ways, so no loop over one axis alone reaches out.
    const bool vacio = ancho <= 0 || alto <= 0;
    const int32_t w = vacio ? 0 : ancho, h = vacio ? 0 : alto;
    if (ArrayUpperBound(&v, 1) < 3) return std::nullopt;
    if (w > 0 && h > 0 && (ArrayUpperBound(&v, 2) < w - 1 || ArrayUpperBound(&v, 3) < h - 1)) return std::nullopt;
    Pixeles p;
    p.base_ = ArrayDataPointer(&v);
    p.canales_ = v.dims[0].extension;
    p.fila_ = static_cast<std::ptrdiff_t>(v.dims[0].extension) * v.dims[1].extension;
    p.ancho_ = w;
    p.alto_ = h;
    return p;
  }

 private:
  uint8_t* base_ = nullptr;
  std::ptrdiff_t canales_ = 4;
  std::ptrdiff_t fila_ = 0;
  int32_t ancho_ = 0;
  int32_t alto_ = 0;
};

// A bound two-dimensional array (kernel, matrix, map) indexed from its own lower
// bounds; binding checks that it covers i1 in [min1, max1] and i2 in [min2, max2].
template <class T>
class Matriz {
 public:
  T& operator()(int32_t i1, int32_t i2) const {
    assert(i1 >= min1_ && i1 <= max1_ && i2 >= min2_ && i2 <= max2_);
    return base_[(static_cast<std::ptrdiff_t>(i1) - inferior1_) +
                 (static_cast<std::ptrdiff_t>(i2) - inferior2_) * extension1_];
  }

  template <class U>
  static std::optional<Matriz> Enlazar(const VistaArreglo<U>& v, int32_t min1, int32_t max1, int32_t min2,
                                       int32_t max2) {
    if (v.rango != 2 || enlace::Elementos(v) < 0) return std::nullopt;
    if (min1 <= max1 && min2 <= max2) {
      if (ArrayLowerBound(&v, 1) > min1 || ArrayUpperBound(&v, 1) < max1) return std::nullopt;
      if (ArrayLowerBound(&v, 2) > min2 || ArrayUpperBound(&v, 2) < max2) return std::nullopt;
      // Extents beyond 2^31 make the upper bound wrap: check through the extent as well.
      if (static_cast<int64_t>(v.dims[0].inferior) + v.dims[0].extension - 1 < max1) return std::nullopt;
      if (static_cast<int64_t>(v.dims[1].inferior) + v.dims[1].extension - 1 < max2) return std::nullopt;
    }
    Matriz m;
    m.base_ = ArrayDataPointer(&v);
    m.inferior1_ = v.dims[0].inferior;
    m.inferior2_ = v.dims[1].inferior;
    m.extension1_ = v.dims[0].extension;
    m.min1_ = min1, m.max1_ = max1, m.min2_ = min2, m.max2_ = max2;
    return m;
  }

 private:
  T* base_ = nullptr;
  int32_t inferior1_ = 0, inferior2_ = 0;
  std::ptrdiff_t extension1_ = 0;
  int32_t min1_ = 0, max1_ = -1, min2_ = 0, max2_ = -1;
};

// A bound one-dimensional array (list of values) covering [min, max] from its own lower bound.
template <class T>
class Lista {
 public:
  T& operator[](int32_t i) const {
    assert(i >= min_ && i <= max_);
    return base_[static_cast<std::ptrdiff_t>(i) - inferior_];
  }

  template <class U>
  static std::optional<Lista> Enlazar(const VistaArreglo<U>& v, int32_t min, int32_t max) {
    if (v.rango != 1 || enlace::Elementos(v) < 0) return std::nullopt;
    if (min <= max &&
        (v.dims[0].inferior > min || static_cast<int64_t>(v.dims[0].inferior) + v.dims[0].extension - 1 < max))
      return std::nullopt;
    Lista l;
    l.base_ = ArrayDataPointer(&v);
    l.inferior_ = v.dims[0].inferior;
    l.min_ = min, l.max_ = max;
    return l;
  }

 private:
  T* base_ = nullptr;
  int32_t inferior_ = 0;
  int32_t min_ = 0, max_ = -1;
};

// A bound three-dimensional array (pattern stack, table) indexed from its own
// lower bounds; binding checks that it covers [min_d, max_d] in every dimension.
template <class T>
class Cubo {
 public:
  T& operator()(int32_t i1, int32_t i2, int32_t i3) const {
    assert(i1 >= min_[0] && i1 <= max_[0] && i2 >= min_[1] && i2 <= max_[1] && i3 >= min_[2] && i3 <= max_[2]);
    return base_[(static_cast<std::ptrdiff_t>(i1) - inferior_[0]) +
                 (static_cast<std::ptrdiff_t>(i2) - inferior_[1]) * extension_[0] +
                 (static_cast<std::ptrdiff_t>(i3) - inferior_[2]) * extension_[0] * extension_[1]];
  }

  template <class U>
  static std::optional<Cubo> Enlazar(const VistaArreglo<U>& v, const std::array<int32_t, 3>& min,
                                     const std::array<int32_t, 3>& max) {
    if (v.rango != 3 || enlace::Elementos(v) < 0) return std::nullopt;
    const bool vacio = min[0] > max[0] || min[1] > max[1] || min[2] > max[2];
    Cubo c;
    for (int d = 0; d < 3; ++d) {
      if (!vacio && (v.dims[d].inferior > min[d] ||
                     static_cast<int64_t>(v.dims[d].inferior) + v.dims[d].extension - 1 < max[d]))
        return std::nullopt;
      c.inferior_[d] = v.dims[d].inferior;
      c.extension_[d] = v.dims[d].extension;
    }
    c.base_ = ArrayDataPointer(&v);
    c.min_ = min, c.max_ = max;
    return c;
  }

 private:
  T* base_ = nullptr;
  std::array<int32_t, 3> inferior_{}, min_{0, 0, 0}, max_{-1, -1, -1};
  std::array<std::ptrdiff_t, 3> extension_{};
};

// A bound four-dimensional array (response stack per channel), as Cubo with a fourth index.
template <class T>
class Cubo4 {
 public:
  T& operator()(int32_t i1, int32_t i2, int32_t i3, int32_t i4) const {
    assert(i1 >= min_[0] && i1 <= max_[0] && i2 >= min_[1] && i2 <= max_[1] && i3 >= min_[2] && i3 <= max_[2] &&
           i4 >= min_[3] && i4 <= max_[3]);
    return base_[(static_cast<std::ptrdiff_t>(i1) - inferior_[0]) +
                 (static_cast<std::ptrdiff_t>(i2) - inferior_[1]) * paso_[1] +
                 (static_cast<std::ptrdiff_t>(i3) - inferior_[2]) * paso_[2] +
                 (static_cast<std::ptrdiff_t>(i4) - inferior_[3]) * paso_[3]];
  }

  template <class U>
  static std::optional<Cubo4> Enlazar(const VistaArreglo<U>& v, const std::array<int32_t, 4>& min,
                                      const std::array<int32_t, 4>& max) {
    if (v.rango != 4 || enlace::Elementos(v) < 0) return std::nullopt;
    const bool vacio = min[0] > max[0] || min[1] > max[1] || min[2] > max[2] || min[3] > max[3];
    Cubo4 c;
    std::ptrdiff_t paso = 1;
    for (int d = 0; d < 4; ++d) {
      if (!vacio && (v.dims[d].inferior > min[d] ||
                     static_cast<int64_t>(v.dims[d].inferior) + v.dims[d].extension - 1 < max[d]))
        return std::nullopt;
      c.inferior_[d] = v.dims[d].inferior;
      c.paso_[d] = paso;
      paso *= v.dims[d].extension;
    }
    c.base_ = ArrayDataPointer(&v);
    c.min_ = min, c.max_ = max;
    return c;
  }

 private:
  T* base_ = nullptr;
  std::array<int32_t, 4> inferior_{}, min_{0, 0, 0, 0}, max_{-1, -1, -1, -1};
  std::array<std::ptrdiff_t, 4> paso_{};
};

}  // namespace cimbra::imagen
