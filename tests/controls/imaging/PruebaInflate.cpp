/*
 * Runs Descompresor over raw deflate data and compares its output, result code and limit flag with
 * zlib or with bytes worked out by the test. Ordinary streams come from zlib's compressor with the
 * header removed; the rest are written bit by bit with EscritorBits. Inflate takes the compressed
 * bytes and the expected size E, and replaces the buffer's contents with the output, so tests that
 * still need the input pass a copy. Where a Descompresor is used for several streams, the test
 * also checks that nothing left over from one stream disturbs the next.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>

#include "EscritorPNG.h"
#include "controls/imaging/Inflate.h"

namespace cimbra {
namespace {

using prueba::Bytes;

// Drops the two bytes of the zlib header, so the argument needs at least two bytes. The four
// Adler-32 bytes stay at the end.
Bytes SinCabecera(const Bytes& zlib) { return Bytes(zlib.begin() + 2, zlib.end()); }

struct Entrada {
  std::string nombre;
  Bytes datos;
};

std::vector<Entrada> Entradas() {
  // The fixed seed makes the generated inputs the same on every run, so a failure can be repeated.
  std::mt19937 gen(7);
  std::vector<Entrada> e;
  e.push_back({"vacia", {}});
  e.push_back({"hola", Bytes{'h', 'e', 'l', 'l', 'o'}});
  Bytes texto;
  const char* palabras[] = {"zapata ", "losa ", "muro ", "pilote ", "viga ", "carga ", "tf ", "m\n"};
  // Whole words are appended, so the text may pass 100000 bytes by up to 6: the 7-letter "zapata "
  // can start at size 99999.
  while (texto.size() < 100000) {
    const char* p = palabras[gen() % 8];
    texto.insert(texto.end(), p, p + std::char_traits<char>::length(p));
  }
  e.push_back({"texto 100 kB", texto});
  Bytes azar(100000);
  for (auto& b : azar) b = static_cast<uint8_t>(gen());
  e.push_back({"azar 100 kB", azar});
  // Long runs: distance 1, length 258.
  Bytes ceros(100000, 0);
  // One marker every 5000 bytes, 0 to 19, breaks the zeros into runs. The marker at index 0 is
  // itself zero, so the first run is 5000 bytes long and the others 4999.
  for (std::size_t i = 0; i < ceros.size(); i += 5000) ceros[i] = static_cast<uint8_t>(i / 5000);
  e.push_back({"rachas 100 kB", ceros});
  // A block of 30000 bytes repeated: matches far back in the window.
  Bytes lejos(30000);
  for (auto& b : lejos) b = static_cast<uint8_t>(gen());
  Bytes repetida = lejos;
  repetida.insert(repetida.end(), lejos.begin(), lejos.end());
  // Each byte after the first 30000 equals the one 30000 places earlier. That distance still fits
  // in deflate's 32768-byte window.
  repetida.insert(repetida.end(), lejos.begin(), lejos.begin() + 20000);
  e.push_back({"repeticion lejana", repetida});
  // Filtered image rows.
  const auto im = prueba::ImagenAleatoria(120, 90, 8, 2, false, false, 3);
  e.push_back({"filas de imagen", prueba::DatosFiltrados(im, 5)});
  return e;
}

// Our inflate against zlib over every level and strategy: the output equals the
// input and zlib's own inflate of the same data.
TEST(InflatePNG, ReproduceZlibEnCadaNivelYEstrategia) {
  const int estrategias[] = {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED};
  // One object decodes all 350 streams (7 inputs, 10 levels, 5 strategies), so tables or flags
  // left from one would show up in a later one.
  Descompresor d;
  for (const Entrada& entrada : Entradas()) {
    for (int nivel = 0; nivel <= 9; ++nivel) {
      for (int estrategia : estrategias) {
        SCOPED_TRACE(entrada.nombre + " nivel " + std::to_string(nivel) + " estrategia " +
                     std::to_string(estrategia));
        const Bytes crudo = SinCabecera(prueba::Comprimir(entrada.datos, nivel, estrategia));
        Bytes deZlib;
        ASSERT_TRUE(prueba::InflarConZlib(crudo, deZlib, entrada.datos.size() + 1));
        Bytes nuestro = crudo;
        EXPECT_EQ(d.Inflate(nuestro, entrada.datos.size()), Descompresor::kCorrecto);
        EXPECT_EQ(nuestro, deZlib);
        EXPECT_EQ(nuestro, entrada.datos);
        // Output of exactly the expected size must not count as reaching the limit.
        EXPECT_FALSE(d.LimiteAlcanzado());
      }
    }
  }
}

// Streams zlib's deflate never writes, built by hand and checked against zlib's inflate.
TEST(InflatePNG, CopiasDeDistancia32768YLongitud258) {
  std::mt19937 gen(11);
  prueba::EscritorBits e;
  // The last-block flag, then block type 1, fixed Huffman codes.
  e.Poner(1, 1);
  e.Poner(1, 2);
  Bytes esperado;
  // Exactly 32768 literals, so that the first copy, at distance 32768, starts at output byte 0.
  // With one literal fewer it would reach before the start.
  for (int i = 0; i < 32768; ++i) {
    const int s = static_cast<int>(gen() % 256);
    prueba::LiteralFijo(e, s);
    esperado.push_back(static_cast<uint8_t>(s));
  }
  struct Copia {
    int longitud, distancia;
  };
  // The cases cover the longest and shortest lengths at the greatest distance, copies that overlap
  // their own output (distances 1 and 2), and one whose distance equals its length, so that source
  // and target just touch.
  for (const Copia c : {Copia{258, 32768}, Copia{3, 32768}, Copia{258, 1}, Copia{257, 2}, Copia{258, 258}}) {
    prueba::CopiaFija(e, c.longitud, c.distancia);
    // The vector grows with each push, so the source index moves on by one each time and can read
    // bytes this same copy has written. With distance 2 after "xy" the result is "xyxy...".
    for (int k = 0; k < c.longitud; ++k) esperado.push_back(esperado[esperado.size() - c.distancia]);
  }
  // Symbol 256 ends the block.
  prueba::LiteralFijo(e, 256);
  Bytes crudo = e.Datos();
  crudo.insert(crudo.end(), 4, 0);  // room the stream would have for its Adler-32

  Bytes deZlib;
  ASSERT_TRUE(prueba::InflarConZlib(crudo, deZlib, esperado.size() + 10));
  ASSERT_EQ(deZlib, esperado);
  Descompresor d;
  EXPECT_EQ(d.Inflate(crudo, esperado.size()), Descompresor::kCorrecto);
  EXPECT_EQ(crudo, esperado);
}

// A dynamic block whose distance code is a single one-bit code, which RFC 1951
// allows and zlib decodes: literal 'a', then a copy of 3 at distance 1.
Bytes BloqueDinamicoUnaDistancia(const std::vector<int>& longitudesCL) {
  prueba::EscritorBits e;
  e.Poner(1, 1);
  // Block type 2: the code tables come in the stream, ahead of the data.
  e.Poner(2, 2);
  e.Poner(258 - 257, 5);  // HLIT: 258 codes
  e.Poner(0, 5);          // HDIST: 1 code
  e.Poner(18 - 4, 4);     // HCLEN: up to code-length symbol 1
  // Deflate sends the code-length code's own lengths in this order. Symbol 1 is at index 17, so 18
  // entries must be written to reach it; symbol 15 is left out and counts as length 0.
  const int orden[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
  for (int i = 0; i < 18; ++i) e.Poner(static_cast<uint32_t>(longitudesCL[orden[i]]), 3);
  const std::vector<uint32_t> codigosCL = prueba::CodigosCanonicos(longitudesCL);
  std::vector<int> lit(258, 8);
  // 254 codes of 8 bits and 4 of 9 bits fill the code space exactly: 254/256 + 4/512 = 1. Symbols
  // 256 and 257 therefore have 9 bits and 'a' has 8, as the calls below assume.
  for (int s = 254; s < 258; ++s) lit[s] = 9;
  // Only the lengths 8 and 9 occur here, and 1 for the distance code, so longitudesCL must give a
  // code to those three symbols.
  for (int l : lit) e.PonerCodigo(codigosCL[l], longitudesCL[l]);
  e.PonerCodigo(codigosCL[1], longitudesCL[1]);  // the one distance code has length 1
  const std::vector<uint32_t> codigos = prueba::CodigosCanonicos(lit);
  e.PonerCodigo(codigos['a'], 8);
  e.PonerCodigo(codigos[257], 9);  // length 3
  e.PonerCodigo(0, 1);             // distance code 0: distance 1
  e.PonerCodigo(codigos[256], 9);
  Bytes crudo = e.Datos();
  crudo.insert(crudo.end(), 4, 0);
  return crudo;
}

// Gives the bit lengths of code-length symbols 8, 9 and 1, in that order; the other 16 symbols are
// unused.
std::vector<int> LongitudesCL(int l8, int l9, int l1) {
  std::vector<int> cl(19, 0);
  cl[8] = l8;
  cl[9] = l9;
  cl[1] = l1;
  return cl;
}

TEST(InflatePNG, UnSoloCodigoDeDistanciaDeUnBitSeDecodificaComoZlib) {
  // Lengths 1, 2 and 2 make a complete code: 1/2 + 1/4 + 1/4 = 1.
  Bytes crudo = BloqueDinamicoUnaDistancia(LongitudesCL(1, 2, 2));
  Bytes deZlib;
  ASSERT_TRUE(prueba::InflarConZlib(crudo, deZlib, 100));
  ASSERT_EQ(deZlib, (Bytes{'a', 'a', 'a', 'a'}));
  Descompresor d;
  EXPECT_EQ(d.Inflate(crudo, 4), Descompresor::kCorrecto);
  EXPECT_EQ(crudo, deZlib);
}

TEST(InflatePNG, TablaQueNoSePuedeConstruirEsUnErrorSinSalida) {
  // Three code-length codes of one bit: over-subscribed.
  const Bytes crudo = BloqueDinamicoUnaDistancia(LongitudesCL(1, 1, 1));
  Bytes buffer = crudo;
  Descompresor d;
  EXPECT_EQ(d.Inflate(buffer, 4), Descompresor::kTablaInvalida);
  // A rejected table leaves the buffer as it was, unlike the errors in CasosLimite that still
  // deliver the bytes decoded so far.
  EXPECT_EQ(buffer, crudo);
}

// Builds a stored block: a flag byte, then LEN and NLEN with the low byte first, then the data.
// The caller passes NLEN so that a wrong one can be written; the right one for 5 bytes is 0xFFFA.
// LEN has 16 bits, so datos must stay below 65536 bytes. The block ends on a byte boundary, so
// blocks can simply be joined.
Bytes Almacenado(const Bytes& datos, bool final, uint16_t nlen) {
  Bytes b = {static_cast<uint8_t>(final ? 1 : 0), static_cast<uint8_t>(datos.size()),
             static_cast<uint8_t>(datos.size() >> 8), static_cast<uint8_t>(nlen), static_cast<uint8_t>(nlen >> 8)};
  for (const uint8_t x : datos) b.push_back(x);
  return b;
}

// A fixed block of literals followed by one copy.
Bytes FijoConCopia(int literales, int longitud, int distancia) {
  prueba::EscritorBits e;
  e.Poner(1, 1);
  e.Poner(1, 2);
  for (int i = 0; i < literales; ++i) prueba::LiteralFijo(e, 'a' + i % 26);
  // A length of 0 leaves the copy out.
  if (longitud > 0) prueba::CopiaFija(e, longitud, distancia);
  prueba::LiteralFijo(e, 256);
  Bytes b = e.Datos();
  b.insert(b.end(), 4, 0);
  return b;
}

// Six 9-bit literals and the 7-bit length code 265 fill 8 bytes exactly: its
// extra bit lies past the end of the input.
Bytes SinExtra() {
  prueba::EscritorBits e;
  e.Poner(1, 1);
  e.Poner(1, 2);
  // Fixed codes for literals from 144 up take 9 bits, so with the 3 header bits the total is 3 +
  // 54 + 7 = 64 bits.
  for (int i = 0; i < 6; ++i) prueba::LiteralFijo(e, 200);
  prueba::LiteralFijo(e, 265);
  return e.Datos();
}

TEST(InflatePNG, CasosLimite) {
  const Bytes hola = {'h', 'e', 'l', 'l', 'o'};
  struct Caso {
    const char* nombre;
    Bytes crudo;
    std::size_t esperado;
    int resultado;
    Bytes salida;
    bool limite;
  };
  prueba::EscritorBits tipo3;
  tipo3.Poner(1, 1);
  tipo3.Poner(3, 2);
  Bytes abc;
  for (int i = 0; i < 10; ++i) abc.push_back(static_cast<uint8_t>('a' + i));
  Bytes abcRepetido = abc;
  // Continues the ten letters with period 10, just as a copy at distance 10 does. The expected
  // output uses the first 100 of these 110 bytes.
  for (int i = 0; i < 100; ++i) abcRepetido.push_back(abcRepetido[abcRepetido.size() - 10]);
  // The output capacity C is E + 100. The block of 200 'x' has no room because 5 + 200 exceeds
  // 105, so only "hello" comes out. The copy case has E = 0: 10 literals and 90 copied bytes reach
  // C, and the cut still counts as success, with the limit flag set.
  const Caso casos[] = {
      {"stored block of hello", SinCabecera(prueba::Comprimir(hola, 0)), 5, 0, hola, false},
      {"NLEN not the complement of LEN: copied, result -2", Almacenado(hola, true, 0x1234), 5, -2, hola, false},
      {"stored block longer than the input", Bytes{1, 9, 0, 0xF6, 0xFF, 'a'}, 9, -1, {}, false},
      {"stored block without room in the output: what came before is delivered",
       prueba::Unir({Almacenado(hola, false, 0xFFFA), Almacenado(Bytes(200, 'x'), true, 0xFF37)}), 5, -1, hola,
       true},
      {"block type 3", Bytes(tipo3.Datos()), 5, -1, {}, false},
      {"copy before the start of the output", FijoConCopia(2, 3, 5), 10, -4, {'a', 'b'}, false},
      {"copy past C = E + 100 is cut to C bytes", FijoConCopia(10, 258, 10), 0, 0,
       Bytes(abcRepetido.begin(), abcRepetido.begin() + 100), true},
      {"stream that ends before a length's extra bit", SinExtra(), 10, -4, Bytes(6, 200), false},
      {"empty stream", Bytes{}, 0, -4, {}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Descompresor d;
    Bytes buffer = c.crudo;
    EXPECT_EQ(d.Inflate(buffer, c.esperado), c.resultado);
    // For a stream that fails with -4 before giving any output, the contents of the buffer are
    // left open.
    if (c.resultado != -4 || !c.salida.empty()) {
      EXPECT_EQ(buffer, c.salida);
    }
    EXPECT_EQ(d.LimiteAlcanzado(), c.limite);
  }
}

// Unlike a copy, which is cut at the capacity and succeeds, a literal that finds no room makes the
// call fail. The bytes that did fit are kept.
TEST(InflatePNG, LiteralMasAllaDeLaCapacidadEsUnError) {
  // 110 literals with room for E + 101 = 101 bytes.
  Descompresor d;
  Bytes buffer = FijoConCopia(110, 0, 0);
  EXPECT_EQ(d.Inflate(buffer, 0), Descompresor::kDatosDanados);
  EXPECT_TRUE(d.LimiteAlcanzado());
  EXPECT_EQ(buffer.size(), 101u);
}

// There is no comparison with zlib here because its inflate rejects distance codes 30 and 31.
TEST(InflatePNG, CodigosDeDistancia30y31UsanBases32769y49153) {
  for (const int codigo : {30, 31}) {
    SCOPED_TRACE(codigo);
    const std::size_t base = codigo == 30 ? 32769 : 49153;
    prueba::EscritorBits e;
    e.Poner(1, 1);
    e.Poner(1, 2);
    Bytes esperado;
    // With base + 5 bytes written, distance base + 2 points at byte 3, so the copy yields bytes 3,
    // 4 and 5.
    for (std::size_t i = 0; i < base + 5; ++i) {
      // The values repeat only every 251 bytes, so a slightly wrong distance copies different
      // bytes. They stay below 256 and are thus valid literals.
      const int s = static_cast<int>((i * 7919) % 251);
      prueba::LiteralFijo(e, s);
      esperado.push_back(static_cast<uint8_t>(s));
    }
    prueba::LiteralFijo(e, 257);  // length 3
    e.PonerCodigo(static_cast<uint32_t>(codigo), 5);
    e.Poner(2, 14);  // distance base + 2
    for (int k = 0; k < 3; ++k) esperado.push_back(esperado[esperado.size() - (base + 2)]);
    prueba::LiteralFijo(e, 256);
    Bytes crudo = e.Datos();
    crudo.insert(crudo.end(), 4, 0);
    Descompresor d;
    EXPECT_EQ(d.Inflate(crudo, esperado.size()), Descompresor::kCorrecto);
    EXPECT_EQ(crudo, esperado);
  }
}

// The first pass starts with a new object and the second with whatever tables the first one left;
// both must give the same bytes.
TEST(InflatePNG, BloquesFijosIgualesConYSinTablasFijasPrevias) {
  const Bytes datos = {'c', 'i', 'm', 'b', 'r', 'a', 'c', 'i', 'm', 'b', 'r', 'a', 'c', 'i', 'm'};
  const Bytes crudo = SinCabecera(prueba::Comprimir(datos, 9, Z_FIXED));
  Descompresor d;
  for (int vez = 0; vez < 2; ++vez) {
    Bytes b = crudo;
    EXPECT_EQ(d.Inflate(b, datos.size()), Descompresor::kCorrecto);
    EXPECT_EQ(b, datos);
  }
}

TEST(InflatePNG, CodigoDeLongitudLargaLee16BitsExtra) {
  // Literal 'q', then code 285 with 16 extra bits 997: length 1000, distance 1.
  prueba::EscritorBits e;
  e.Poner(1, 1);
  e.Poner(1, 2);
  prueba::LiteralFijo(e, 'q');
  prueba::LiteralFijo(e, 285);
  // Lengths count from 3, so 997 + 3 = 1000.
  e.Poner(997, 16);
  e.PonerCodigo(0, 5);
  prueba::LiteralFijo(e, 256);
  Bytes crudo = e.Datos();
  crudo.insert(crudo.end(), 4, 0);
  Descompresor d;
  // The third argument selects this reading of code 285. The expected size is the literal plus the
  // 1000 copied bytes.
  EXPECT_EQ(d.Inflate(crudo, 1001, true), Descompresor::kCorrecto);
  EXPECT_EQ(crudo, Bytes(1001, 'q'));
}

}  // namespace
}  // namespace cimbra
