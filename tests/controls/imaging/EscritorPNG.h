#pragma once
// Test-side PNG writer and deflate bit writer, and libpng/zlib as references.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace cimbra::prueba {

using Bytes = std::vector<uint8_t>;

struct ImagenPrueba {
  uint32_t ancho = 0, alto = 0;
  int profundidad = 8, tipoColor = 2;
  bool entrelazada = false;
  std::vector<uint16_t> muestras;  // channels of every pixel, rows top-down
  Bytes paleta;                    // red, green, blue per entry
  Bytes trns;                      // written when not empty
};

int Canales(int tipoColor);
// Random samples; palette images get a palette of 2^depth entries (at most 256)
// and, when conTrns, a tRNS chunk that names an existing sample or colour (a
// partial alpha table for palettes).
ImagenPrueba ImagenAleatoria(uint32_t ancho, uint32_t alto, int profundidad, int tipoColor, bool entrelazada,
                             bool conTrns, uint32_t semilla);

// Filtered scanlines as they go into the IDAT data. filtro 0-4 for every row;
// 5 cycles through 0-4 row by row.
Bytes DatosFiltrados(const ImagenPrueba& imagen, int filtro);
// zlib stream (header, deflate data, Adler-32).
Bytes Comprimir(const Bytes& datos, int nivel = 6, int estrategia = 0);
// Raw deflate data as zlib's inflate gives them back; false when zlib refuses them.
bool InflarConZlib(const Bytes& crudo, Bytes& salida, std::size_t tope);

Bytes Firma();
Bytes Trozo(const std::string& tipo, const Bytes& datos);
Bytes IHDR(uint32_t ancho, uint32_t alto, int profundidad, int tipoColor, int entrelazado, int compresion = 0);
// Whole file; the IDAT data are split into chunks of `trozoIDAT` bytes when not 0.
Bytes EscribirPNG(const ImagenPrueba& imagen, int filtro, std::size_t trozoIDAT = 0, int nivel = 6);
Bytes Unir(std::initializer_list<Bytes> partes);

// libpng's decode of the file to red, green, blue, alpha bytes (16-bit samples cut
// to their high byte, tRNS turned into alpha); false when libpng refuses the file.
bool DecodificarConLibpng(const Bytes& png, uint32_t& ancho, uint32_t& alto, Bytes& rgba);

// Deflate bit writer: fields least significant bit first, Huffman codes most
// significant bit first.
class EscritorBits {
 public:
  void Poner(uint32_t valor, int n);
  void PonerCodigo(uint32_t codigo, int longitud);
  void Alinear();
  const Bytes& Datos();

 private:
  Bytes datos_;
  uint32_t acumulado_ = 0;
  int cuenta_ = 0;
};

// Canonical Huffman codes of RFC 1951 for the given lengths.
std::vector<uint32_t> CodigosCanonicos(const std::vector<int>& longitudes);

// Fixed-Huffman codes.
void LiteralFijo(EscritorBits& e, int simbolo);
// A match in a fixed block: the length and distance codes with their extra bits.
void CopiaFija(EscritorBits& e, int longitud, int distancia);

}  // namespace cimbra::prueba
