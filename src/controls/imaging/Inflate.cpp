/*
 * Decompresses a DEFLATE stream into a buffer whose size is fixed in advance from the expected
 * length. Inflate loops over the blocks: stored ones are copied, the others are decoded with the
 * fixed tables or with tables that ConstruirTabla builds from the lengths in the block header.
 * Estado carries the input position, the bit buffer and the output position from block to block,
 * so back references can reach into earlier blocks. Within a block a fast path handles symbols
 * while input and output have room to spare, and a careful path takes over near either end. The
 * dynamic tables are members that later blocks overwrite, so one object must not run two calls at
 * once.
 */
#include "controls/imaging/Inflate.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace cimbra {

namespace {

// Table entry: bits 0-3 code length, bits 4-7 extra bits (or, in a pointer to a
// second-level table, that table's index bits), bits 8-11 flags, bits 16-31 value
// (literal byte, length or distance base, or offset of the second-level table).
constexpr uint32_t kLiteral = 0x100;
constexpr uint32_t kFin = 0x200;
constexpr uint32_t kSegundoNivel = 0x400;
// Carries a code length of 0, so looking it up consumes no bits.
constexpr uint32_t kInvalida = 0x800;

constexpr int kRaizLiterales = 11;
constexpr int kRaizDistancias = 8;
// Code lengths in the header are 3-bit fields, at most 7, so this table needs no second level.
constexpr int kRaizLongitudes = 7;

// Lengths of codes 257-285, then three entries of base 0 without extra bits
// (codes 286 and 287 thus give a length of 0).
constexpr std::array<uint16_t, 32> kBaseLongitud = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,
                                                    17, 19, 23, 27, 31, 35, 43, 51, 59,  67,  83,
                                                    99, 115, 131, 163, 195, 227, 258, 0, 0, 0};
// Code 265 is index 8: base 11 and 1 extra bit, thus lengths 11 and 12.
constexpr std::array<uint8_t, 32> kExtraLongitud = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                                                    3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0, 0, 0, 0};
// Distances of codes 0-29, then 32769 and 49153 for codes 30 and 31.
constexpr std::array<uint16_t, 32> kBaseDistancia = {
    1,    2,    3,    4,    5,    7,     9,     13,    17,    25,    33,   49,   65,   97,    129,  193,
    257,  385,  513,  769,  1025, 1537,  2049,  3073,  4097,  6145,  8193, 12289, 16385, 24577, 32769, 49153};
constexpr std::array<uint8_t, 32> kExtraDistancia = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,  6,
                                                     7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14};
// Order in which a dynamic header sends the lengths of the code-length codes; those not sent stay
// 0.
constexpr std::array<uint8_t, 19> kOrdenLongitudes = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5,
                                                      11, 4, 12, 3, 13, 2, 14, 1, 15};

// Table entries for each symbol, complete except for the code length, which ConstruirTabla adds in
// bits 0-3. Length code 265 becomes 0x000B0010; with a 7-bit code its slot holds 0x000B0017.
struct Plantillas {
  std::array<uint32_t, 288> literales{};
  std::array<uint32_t, 32> distancias{};
  std::array<uint32_t, 19> longitudes{};
  Plantillas() {
    for (uint32_t s = 0; s < 256; ++s) literales[s] = kLiteral | (s << 16);
    literales[256] = kFin;
    for (uint32_t s = 257; s < 288; ++s)
      literales[s] = (uint32_t{kBaseLongitud[s - 257]} << 16) | (uint32_t{kExtraLongitud[s - 257]} << 4);
    for (uint32_t s = 0; s < 32; ++s)
      distancias[s] = (uint32_t{kBaseDistancia[s]} << 16) | (uint32_t{kExtraDistancia[s]} << 4);
    for (uint32_t s = 0; s < 19; ++s) longitudes[s] = s << 16;
  }
};
const Plantillas kPlantillas;

// Huffman codes arrive with their first bit lowest in the bit buffer, so a code must be reversed
// to serve as an index: 110 becomes 011.
uint32_t InvertirBits(uint32_t codigo, int n) {
  uint32_t r = 0;
  for (int i = 0; i < n; ++i) {
    r = (r << 1) | (codigo & 1);
    codigo >>= 1;
  }
  return r;
}

// Canonical Huffman table of RFC 1951. An over-subscribed set of lengths is
// refused, and so is an incomplete one, except (as RFC 1951 and zlib allow) a
// single code of one bit or no code at all in the literal and distance tables;
// a slot that no code reaches decodes as damaged data.
bool ConstruirTabla(const uint8_t* longitudes, int n, const uint32_t* plantilla, int raizMaxima,
                    bool esTablaDeLongitudes, Descompresor::Tabla& t) {
  int cuenta[16] = {};
  for (int i = 0; i < n; ++i) ++cuenta[longitudes[i]];
  // Length 0 means an unused symbol; it must not count when the first codes are computed below.
  cuenta[0] = 0;
  int maxima = 15;
  while (maxima >= 1 && cuenta[maxima] == 0) --maxima;
  int libres = 1;
  for (int l = 1; l <= 15; ++l) {
    // Codes still free at this length. Lengths 1, 2, 2 give 1 and then 0, a complete set; three
    // 1-bit codes give -1 and are refused.
    libres = 2 * libres - cuenta[l];
    if (libres < 0) return false;
  }
  // The code-length table has to be complete, which is why Inflate reads its symbols without
  // testing for kInvalida.
  if (libres > 0 && (esTablaDeLongitudes || maxima > 1)) return false;

  // Even an empty table gets two invalid slots, so a lookup always has something to index.
  const int raiz = maxima == 0 ? 1 : std::min(raizMaxima, maxima);
  const uint32_t tamano = 1u << raiz;
  t.raiz = raiz;
  t.entradas.assign(tamano, kInvalida);
  if (maxima == 0) return true;

  uint32_t siguiente[16] = {};
  uint32_t codigo = 0;
  for (int l = 1; l <= 15; ++l) {
    // First code of each length. Lengths 1, 2, 2 start at 0 for one bit and at binary 10 for two
    // bits.
    codigo = (codigo + cuenta[l - 1]) << 1;
    siguiente[l] = codigo;
  }

  // Longest code behind each first-level slot, to size the second-level tables.
  std::array<uint8_t, 1u << kRaizLiterales> mayorPorPrefijo{};
  if (maxima > raiz) {
    uint32_t sig[16];
    // Works on a copy: the filling loop below has to hand out the same codes from the start.
    std::copy(std::begin(siguiente), std::end(siguiente), sig);
    for (int s = 0; s < n; ++s) {
      const int l = longitudes[s];
      if (l <= raiz) continue;
      const uint32_t p = InvertirBits(sig[l]++, l) & (tamano - 1);
      mayorPorPrefijo[p] = std::max<uint8_t>(mayorPorPrefijo[p], static_cast<uint8_t>(l));
    }
  }

  for (int s = 0; s < n; ++s) {
    const int l = longitudes[s];
    if (l == 0) continue;
    const uint32_t inv = InvertirBits(siguiente[l]++, l);
    // The full code length is stored even for second-level entries, because a lookup consumes
    // nothing on its way through the pointer.
    const uint32_t e = plantilla[s] | static_cast<uint32_t>(l);
    if (l <= raiz) {
      // A short code fills each slot whose low bits match it, whatever follows. With a 3-bit root,
      // the 1-bit code 0 takes slots 0, 2, 4 and 6.
      for (uint32_t i = inv; i < tamano; i += 1u << l) t.entradas[i] = e;
      continue;
    }
    const uint32_t p = inv & (tamano - 1);
    uint32_t puntero = t.entradas[p];
    if (!(puntero & kSegundoNivel)) {
      // Sized for the longest code with this prefix: a 14-bit code behind an 11-bit root needs 3
      // bits, or 8 slots. All codes sharing the prefix then use this one table.
      const uint32_t bits = mayorPorPrefijo[p] - raiz;
      const uint32_t inicio = static_cast<uint32_t>(t.entradas.size());
      t.entradas.resize(inicio + (1u << bits), kInvalida);
      puntero = kSegundoNivel | (inicio << 16) | (bits << 4);
      t.entradas[p] = puntero;
    }
    const uint32_t bits = (puntero >> 4) & 15;
    const uint32_t inicio = puntero >> 16;
    // The same replication inside the second level: a 13-bit code behind an 11-bit root fixes 2
    // index bits, so it repeats every 4 slots.
    for (uint32_t i = inv >> raiz; i < (1u << bits); i += 1u << (l - raiz)) t.entradas[inicio + i] = e;
  }
  return true;
}

// Tables of block type 1. Both length sets use up their code space exactly, so building them
// succeeds and the results need no check.
struct TablasFijas {
  Descompresor::Tabla literales, distancias;
  TablasFijas() {
    uint8_t l[288];
    std::fill(l, l + 144, 8);
    std::fill(l + 144, l + 256, 9);
    std::fill(l + 256, l + 280, 7);
    std::fill(l + 280, l + 288, 8);
    ConstruirTabla(l, 288, kPlantillas.literales.data(), kRaizLiterales, false, literales);
    uint8_t d[32];
    std::fill(d, d + 32, 5);
    ConstruirTabla(d, 32, kPlantillas.distancias.data(), kRaizDistancias, false, distancias);
  }
};

// Built on first use and then shared by all decompressors; nothing changes the tables afterwards.
const TablasFijas& Fijas() {
  static const TablasFijas tablas;
  return tablas;
}

inline uint64_t Leer64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  // The first input byte must end up in the lowest bits on big-endian machines too.
  v = __builtin_bswap64(v);
#endif
  return v;
}

// Looks a code up without consuming it; callers drop the number of bits in the low four bits of
// the result.
inline uint32_t Buscar(const uint32_t* entradas, int raiz, uint64_t bits) {
  uint32_t e = entradas[bits & ((1u << raiz) - 1)];
  if (e & kSegundoNivel) e = entradas[(e >> 16) + ((bits >> raiz) & ((1u << ((e >> 4) & 15)) - 1))];
  return e;
}

// Decoding state. The bit count goes below zero when a Huffman code is read past
// the end of the input: those bits read as zeros, but fixed-width fields
// (GetBits) that reach past the end are damaged data.
struct Estado {
  const uint8_t* entrada;
  const uint8_t* fin;
  // The next bit to read is the lowest one.
  uint64_t bits = 0;
  int cuenta = 0;
  uint8_t* salida;
  std::size_t posicion = 0;
  std::size_t capacidad;  // C + 1 slots

  void Llenar() {
    // Up to 55 bits there is room for another byte. The count is negative only once the input is
    // used up, so the shift below never gets a negative amount.
    while (cuenta <= 55 && entrada < fin) {
      bits |= uint64_t{*entrada++} << cuenta;
      cuenta += 8;
    }
  }
  // GetBits: false when the input cannot supply n bits.
  bool Tomar(int n, uint32_t& valor) {
    // Must succeed even when the count is below zero: a symbol without extra bits is valid
    // although its code ran past the end.
    if (n == 0) {
      valor = 0;
      return true;
    }
    if (cuenta < n) Llenar();
    if (cuenta < n) return false;
    valor = static_cast<uint32_t>(bits & ((uint64_t{1} << n) - 1));
    bits >>= n;
    cuenta -= n;
    return true;
  }
  // A Huffman code: missing bits past the end of the input read as zeros.
  uint32_t Simbolo(const Descompresor::Tabla& t) {
    // No code is longer than 15 bits, so one refill is enough.
    if (cuenta < 15) Llenar();
    const uint32_t e = Buscar(t.entradas.data(), t.raiz, bits);
    const int n = static_cast<int>(e & 15);
    bits >>= n;
    cuenta -= n;
    return e;
  }
};

}  // namespace

Descompresor::Descompresor() = default;

int Descompresor::Inflate(std::vector<uint8_t>& buffer, std::size_t esperado, bool longitudLarga) {
  std::vector<uint8_t> salida;
  const int resultado = Inflate(buffer.data(), buffer.size(), salida, esperado, longitudLarga);
  // The input is read until decoding ends, so the output grows in its own vector and replaces the
  // buffer afterwards.
  if (resultado != kTablaInvalida) buffer.swap(salida);
  return resultado;
}

int Descompresor::Inflate(const uint8_t* entrada, std::size_t tamano, std::vector<uint8_t>& salida,
                          std::size_t esperado, bool longitudLarga) {
  limiteAlcanzado_ = false;
  const std::size_t c = esperado + 100;
  salida.assign(c + 1, 0);

  Estado s;
  s.entrada = entrada;
  s.fin = entrada + tamano;
  s.salida = salida.data();
  s.capacidad = c + 1;

  int resultado = kCorrecto;
  bool terminar = false;
  bool ultimo = false;
  // Breaks placed directly in this loop end decompression; those in the symbol loop leave just
  // that loop and need `terminar` to stop here.
  while (!ultimo && !terminar) {
    uint32_t bfinal = 0, tipo = 0;
    if (!s.Tomar(1, bfinal) || !s.Tomar(2, tipo)) {
      resultado = kDatosDanados;
      break;
    }
    ultimo = bfinal != 0;

    if (tipo == 0) {
      // Stored block: the rest of the partly used byte is dropped and whole bytes
      // already in the bit buffer go back to the input.
      if (s.cuenta >= 0) {
        // With 21 bits buffered, 2 bytes go back and 5 bits are dropped.
        s.entrada -= s.cuenta / 8;
      }
      s.bits = 0;
      s.cuenta = 0;
      if (s.fin - s.entrada < 4) {
        resultado = kErrorBloque;
        break;
      }
      const uint32_t len = s.entrada[0] | (uint32_t{s.entrada[1]} << 8);
      const uint32_t nlen = s.entrada[2] | (uint32_t{s.entrada[3]} << 8);
      s.entrada += 4;
      // NLEN is the complement of LEN: 5 pairs with 0xFFFA. A mismatch is recorded, but copying
      // goes on with LEN, and a later error replaces this result.
      if (len != (nlen ^ 0xFFFFu)) resultado = kLongitudAlmacenada;
      // The output position never exceeds the capacity, so the subtraction cannot wrap.
      if (static_cast<std::size_t>(s.fin - s.entrada) < len || s.capacidad - s.posicion < len) {
        if (s.capacidad - s.posicion < len) limiteAlcanzado_ = true;
        resultado = kErrorBloque;
        break;
      }
      std::memcpy(s.salida + s.posicion, s.entrada, len);
      s.entrada += len;
      s.posicion += len;
      continue;
    }
    if (tipo == 3) {
      resultado = kErrorBloque;
      break;
    }

    const Tabla* lit;
    const Tabla* dis;
    if (tipo == 1) {
      lit = &Fijas().literales;
      dis = &Fijas().distancias;
    } else {
      uint32_t hlit, hdist, hclen;
      if (!s.Tomar(5, hlit) || !s.Tomar(5, hdist) || !s.Tomar(4, hclen)) {
        resultado = kDatosDanados;
        break;
      }
      hlit += 257;
      hdist += 1;
      hclen += 4;
      uint8_t cl[19] = {};
      bool cortado = false;
      for (uint32_t i = 0; i < hclen; ++i) {
        uint32_t v;
        if (!s.Tomar(3, v)) {
          cortado = true;
          break;
        }
        cl[kOrdenLongitudes[i]] = static_cast<uint8_t>(v);
      }
      if (cortado) {
        resultado = kDatosDanados;
        break;
      }
      if (!ConstruirTabla(cl, 19, kPlantillas.longitudes.data(), kRaizLongitudes, true, longitudes_)) {
        limiteAlcanzado_ = false;
        return kTablaInvalida;
      }
      // Literal and distance lengths form one sequence, since a repeat may cross from one to the
      // other. The largest counts, 31 + 257 and 31 + 1, fill the 320 places exactly.
      uint8_t l[288 + 32] = {};
      const uint32_t total = hlit + hdist;
      uint32_t i = 0;
      int fallo = 0;  // 1 damaged data, 2 table that cannot be built
      while (i < total) {
        const uint32_t e = s.Simbolo(longitudes_);
        const uint32_t sim = e >> 16;
        if (sim < 16) {
          l[i++] = static_cast<uint8_t>(sim);
          continue;
        }
        uint32_t rep = 0;
        uint8_t valor = 0;
        uint32_t extra;
        // Symbol 16 repeats the previous length 3 to 6 times, 17 writes 3 to 10 zeros and 18
        // writes 11 to 138 zeros. A repeat with nothing before it makes the table invalid.
        if (sim == 16) {
          if (i == 0) {
            fallo = 2;
            break;
          }
          if (!s.Tomar(2, extra)) {
            fallo = 1;
            break;
          }
          rep = 3 + extra;
          valor = l[i - 1];
        } else if (sim == 17) {
          if (!s.Tomar(3, extra)) {
            fallo = 1;
            break;
          }
          rep = 3 + extra;
        } else {
          if (!s.Tomar(7, extra)) {
            fallo = 1;
            break;
          }
          rep = 11 + extra;
        }
        // Tested before filling, so a run cannot write past the lengths announced in the header.
        if (i + rep > total) {
          fallo = 2;
          break;
        }
        std::fill(l + i, l + i + rep, valor);
        i += rep;
      }
      if (fallo == 1) {
        resultado = kDatosDanados;
        break;
      }
      if (fallo == 2 ||
          !ConstruirTabla(l, static_cast<int>(hlit), kPlantillas.literales.data(), kRaizLiterales, false,
                          literales_) ||
          !ConstruirTabla(l + hlit, static_cast<int>(hdist), kPlantillas.distancias.data(), kRaizDistancias,
                          false, distancias_)) {
        limiteAlcanzado_ = false;
        return kTablaInvalida;
      }
      lit = &literales_;
      dis = &distancias_;
    }

    // Huffman data up to the end-of-block code.
    const uint32_t* tl = lit->entradas.data();
    const uint32_t* td = dis->entradas.data();
    const int rl = lit->raiz;
    const int rd = dis->raiz;
    for (;;) {
      // Fast path: eight input bytes at hand and room for the longest copy
      // (with the 8-byte strides of the copy) before the end of the output.
      if (!longitudLarga && s.fin - s.entrada >= 8 && s.capacidad - s.posicion >= 258 + 8) {
        s.bits |= Leer64(s.entrada) << s.cuenta;
        // Counts just the whole bytes that fit. With 20 bits buffered, 5 bytes are taken and 20 |
        // 56 = 60. Bits loaded above the count belong to bytes not yet counted; the next refill
        // ORs the same values over them.
        s.entrada += (63 - s.cuenta) >> 3;
        s.cuenta |= 56;
        uint64_t b = s.bits;
        uint32_t e = Buscar(tl, rl, b);
        int n = static_cast<int>(e & 15);
        b >>= n;
        int consumidos = n;
        if (e & kLiteral) {
          s.salida[s.posicion++] = static_cast<uint8_t>(e >> 16);
          // A second literal fits in the bits at hand (at least 41 left).
          const uint32_t e2 = Buscar(tl, rl, b);
          // Any other symbol is left unconsumed and decoded again in the next round.
          if (e2 & kLiteral) {
            const int n2 = static_cast<int>(e2 & 15);
            b >>= n2;
            consumidos += n2;
            s.salida[s.posicion++] = static_cast<uint8_t>(e2 >> 16);
          }
          s.bits = b;
          s.cuenta -= consumidos;
          continue;
        }
        if (e & kFin) {
          s.bits = b;
          s.cuenta -= consumidos;
          break;
        }
        if (e & kInvalida) {
          resultado = kDatosDanados;
          terminar = true;
          break;
        }
        int extra = static_cast<int>((e >> 4) & 15);
        const uint32_t longitud = (e >> 16) + static_cast<uint32_t>(b & ((uint64_t{1} << extra) - 1));
        b >>= extra;
        consumidos += extra;
        const uint32_t d = Buscar(td, rd, b);
        if (d & kInvalida) {
          resultado = kDatosDanados;
          terminar = true;
          break;
        }
        n = static_cast<int>(d & 15);
        b >>= n;
        extra = static_cast<int>((d >> 4) & 15);
        // Length and distance together use at most 15 + 5 + 15 + 14 = 49 bits, within the 56
        // guaranteed by the refill. Distance code 4 with its extra bit set gives 5 + 1 = 6.
        const std::size_t distancia = (d >> 16) + static_cast<uint32_t>(b & ((uint64_t{1} << extra) - 1));
        b >>= extra;
        consumidos += n + extra;
        s.bits = b;
        s.cuenta -= consumidos;
        if (distancia > s.posicion) {
          resultado = kDatosDanados;
          terminar = true;
          break;
        }
        uint8_t* destino = s.salida + s.posicion;
        const uint8_t* origen = destino - distancia;
        // From distance 8 on, the 8 source bytes are already written when they are read. Bytes
        // written beyond the match are overwritten by later output or cut by the final resize.
        if (distancia >= 8) {
          uint8_t* const hasta = destino + longitud;
          while (destino < hasta) {
            std::memcpy(destino, origen, 8);
            destino += 8;
            origen += 8;
          }
        } else if (distancia == 1) {
          std::memset(destino, *origen, longitud);
        } else {
          // Byte by byte, so a match can repeat what it has just written: distance 3 after abc
          // with length 7 yields abcabca.
          for (uint32_t k = 0; k < longitud; ++k) destino[k] = origen[k];
        }
        s.posicion += longitud;
        continue;
      }

      // Careful path near the ends of the input and of the output.
      const uint32_t e = s.Simbolo(*lit);
      if (e & kLiteral) {
        if (s.posicion >= s.capacidad) {
          limiteAlcanzado_ = true;
          resultado = kDatosDanados;
          terminar = true;
          break;
        }
        s.salida[s.posicion++] = static_cast<uint8_t>(e >> 16);
        continue;
      }
      if (e & kFin) break;
      if (e & kInvalida) {
        resultado = kDatosDanados;
        terminar = true;
        break;
      }
      uint32_t extra = 0;
      if (!s.Tomar(static_cast<int>((e >> 4) & 15), extra)) {
        resultado = kDatosDanados;
        terminar = true;
        break;
      }
      uint32_t longitud = (e >> 16) + extra;
      if (longitudLarga && longitud == 258) {
        if (!s.Tomar(16, extra)) {
          resultado = kDatosDanados;
          terminar = true;
          break;
        }
        // The 16-bit field replaces the decoded length, giving 3 to 65538.
        longitud = 3 + extra;
      }
      const uint32_t d = s.Simbolo(*dis);
      if (d & kInvalida) {
        resultado = kDatosDanados;
        terminar = true;
        break;
      }
      if (!s.Tomar(static_cast<int>((d >> 4) & 15), extra)) {
        resultado = kDatosDanados;
        terminar = true;
        break;
      }
      const std::size_t distancia = (d >> 16) + extra;
      for (uint32_t k = 0; k < longitud; ++k) {
        // A copy with bytes left after filling all c + 1 slots is cut back to c, with the result
        // code unchanged. With esperado = 10 that leaves 110 bytes.
        if (s.posicion > c) {
          s.posicion = c;
          limiteAlcanzado_ = true;
          terminar = true;
          break;
        }
        if (distancia > s.posicion) {
          resultado = kDatosDanados;
          terminar = true;
          break;
        }
        s.salida[s.posicion] = s.salida[s.posicion - distancia];
        ++s.posicion;
      }
      // The breaks above left just the copy loop.
      if (terminar) break;
    }
  }

  // Output produced before an error is kept as well.
  salida.resize(s.posicion);
  return resultado;
}

}  // namespace cimbra
