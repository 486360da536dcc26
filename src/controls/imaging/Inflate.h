#pragma once
// DEFLATE decompressor (RFC 1951) of the PNG decoder. The zlib wrapper is not
// read: callers drop its two header bytes, and the Adler-32 trailer is never
// reached because decompression ends with the final block.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cimbra {

class Descompresor {
 public:
  // Results of Inflate.
  static constexpr int kCorrecto = 0;
  // Block type 3, or a stored block that does not fit the input or the output:
  // the output produced so far is delivered.
  static constexpr int kErrorBloque = -1;
  // LEN and NLEN of a stored block disagree; decompression went on.
  static constexpr int kLongitudAlmacenada = -2;
  // A Huffman table cannot be built: the buffer keeps the compressed bytes.
  static constexpr int kTablaInvalida = -3;
  // Bits needed past the end of the input, a code the table does not hold, a
  // distance before the start of the output, or a literal with no room left.
  static constexpr int kDatosDanados = -4;

  Descompresor();

  // On return `buffer` holds the decompressed bytes (except after kTablaInvalida).
  // The output has room for esperado + 101 bytes: a copy that would pass
  // esperado + 100 bytes is cut there and ends decompression normally.
  // longitudLarga: length code 285 carries 16 extra bits (3 + value).
  int Inflate(std::vector<uint8_t>& buffer, std::size_t esperado, bool longitudLarga = false);
  // The same from `n` bytes at `entrada` into `salida`, which the input never passes through: the
  // picture data is read where it lies. After kTablaInvalida `salida` holds nothing useful.
  int Inflate(const uint8_t* entrada, std::size_t n, std::vector<uint8_t>& salida, std::size_t esperado,
              bool longitudLarga = false);

  // The last Inflate reached the end of its output room (a copy was cut, or a
  // literal or a stored block found no room).
  bool LimiteAlcanzado() const { return limiteAlcanzado_; }

  // Slots of one decoding table: first level indexed by `raiz` bits, then the
  // second-level tables of the longer codes.
  struct Tabla {
    std::vector<uint32_t> entradas;
    int raiz = 0;
  };

 private:
  bool limiteAlcanzado_ = false;
  Tabla literales_, distancias_, longitudes_;
};

}  // namespace cimbra
