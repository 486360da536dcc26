#include "mat/engine/PaginasSqlite.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <limits>

namespace cimbra {

namespace {

uint32_t Leer32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint16_t Leer16(const unsigned char* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
void Poner32(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v >> 24);
  p[1] = static_cast<unsigned char>(v >> 16);
  p[2] = static_cast<unsigned char>(v >> 8);
  p[3] = static_cast<unsigned char>(v);
}
void Poner16(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v >> 8);
  p[1] = static_cast<unsigned char>(v);
}

// SQLite's variable-length integer: 7 bits a byte, most significant first, the ninth byte whole.
int PonerVarint(unsigned char* p, uint64_t v) {
  if (v <= 0x7f) {
    p[0] = static_cast<unsigned char>(v);
    return 1;
  }
  if (v & (uint64_t{0xff000000} << 32)) {
    p[8] = static_cast<unsigned char>(v);
    v >>= 8;
    for (int i = 7; i >= 0; --i) {
      p[i] = static_cast<unsigned char>((v & 0x7f) | 0x80);
      v >>= 7;
    }
    return 9;
  }
  unsigned char b[10];
  int n = 0;
  do {
    b[n++] = static_cast<unsigned char>((v & 0x7f) | 0x80);
    v >>= 7;
  } while (v != 0);
  b[0] &= 0x7f;
  for (int i = 0, j = n - 1; j >= 0; --j, ++i) p[i] = b[j];
  return n;
}

// The serial type SQLite gives an integer (file format 4: 0 and 1 take no bytes), and its bytes.
int TipoEntero(int64_t i, int* bytes) {
  const uint64_t u = i < 0 ? ~static_cast<uint64_t>(i) : static_cast<uint64_t>(i);
  if (u <= 127) {
    if (i == 0 || i == 1) {
      *bytes = 0;
      return 8 + static_cast<int>(i);
    }
    *bytes = 1;
    return 1;
  }
  if (u <= 32767) return *bytes = 2, 2;
  if (u <= 8388607) return *bytes = 3, 3;
  if (u <= 2147483647) return *bytes = 4, 4;
  if (u <= 140737488355327ULL) return *bytes = 6, 5;
  return *bytes = 8, 6;
}

int64_t EnteroDeReal(double r) {
  constexpr int64_t mayor = std::numeric_limits<int64_t>::max(), menor = std::numeric_limits<int64_t>::min();
  if (r <= static_cast<double>(menor)) return menor;
  if (r >= static_cast<double>(mayor)) return mayor;
  return static_cast<int64_t>(r);
}

// One stored value: serial type, bytes and the 64 bits to write big-endian.
struct Valor {
  int tipo = 0, bytes = 0;
  uint64_t bits = 0;
};

Valor ValorEntero(int64_t i) {
  Valor v;
  v.tipo = TipoEntero(i, &v.bytes);
  v.bits = static_cast<uint64_t>(i);
  return v;
}

// A double bound to a column of REAL (or numeric) affinity, stored as SQLite stores it: NaN as
// NULL, an integral value strictly inside the 64-bit range in integer form unless that takes all
// eight bytes, anything else as an IEEE double.
Valor ValorReal(double r) {
  Valor v;
  if (std::isnan(r)) return v;
  const int64_t ix = EnteroDeReal(r);
  if (r == static_cast<double>(ix) && ix > std::numeric_limits<int64_t>::min() &&
      ix < std::numeric_limits<int64_t>::max()) {
    v = ValorEntero(ix);
    if (v.tipo != 6) return v;
  }
  v.tipo = 7;
  v.bytes = 8;
  std::memcpy(&v.bits, &r, sizeof r);
  return v;
}

// Builds pages of one kind (leaf or interior) one after another into a buffer.
class Pagina {
 public:
  Pagina(uint32_t util, bool hoja) : util_(util), hoja_(hoja) { Vaciar(); }
  void Vaciar() {
    datos_.assign(util_, 0);
    celdas_ = 0;
    contenido_ = util_;
  }
  bool Cabe(size_t tamano) const { return Cabecera() + 2 * (celdas_ + 1) + tamano <= contenido_; }
  void Agregar(const unsigned char* celda, size_t tamano) {
    contenido_ -= static_cast<uint32_t>(tamano);
    std::memcpy(&datos_[contenido_], celda, tamano);
    Poner16(&datos_[Cabecera() + 2 * celdas_], contenido_);
    ++celdas_;
  }
  int Celdas() const { return static_cast<int>(celdas_); }
  // The finished page, `tamano` bytes with the reserved tail zero.
  void Terminar(std::vector<unsigned char>& destino, size_t desde, uint32_t derecha = 0) {
    datos_[0] = hoja_ ? 0x0D : 0x05;
    Poner16(&datos_[3], celdas_);
    Poner16(&datos_[5], contenido_ == 65536 ? 0 : contenido_);
    if (!hoja_) Poner32(&datos_[8], derecha);
    std::memcpy(&destino[desde], datos_.data(), util_);
  }

 private:
  uint32_t Cabecera() const { return hoja_ ? 8 : 12; }
  uint32_t util_;
  bool hoja_;
  std::vector<unsigned char> datos_;
  uint32_t celdas_ = 0, contenido_ = 0;
};

}  // namespace

PaginasSqlite::~PaginasSqlite() {
  if (archivo_) std::fclose(archivo_);
}

bool PaginasSqlite::Fallar(const QString& texto, QString* error) {
  if (error) *error = texto;
  return false;
}

bool PaginasSqlite::Abrir(const QString& archivo, QString* error) {
  if (archivo_) return Fallar(QStringLiteral("El archivo ya está abierto"), error);
  archivo_ = std::fopen(QFile::encodeName(archivo).constData(), "r+b");
  if (!archivo_) return Fallar(QStringLiteral("No se pudo abrir ") + archivo, error);
  unsigned char c[100];
  if (std::fread(c, 1, sizeof c, archivo_) != sizeof c || std::memcmp(c, "SQLite format 3", 16) != 0)
    return Fallar(QStringLiteral("No es una base SQLite: ") + archivo, error);
  const uint32_t tamano = Leer16(c + 16) == 1 ? 65536 : Leer16(c + 16);
  const bool potencia = tamano >= 512 && tamano <= 65536 && (tamano & (tamano - 1)) == 0;
  // Rollback journal (1/1), schema format 4, UTF-8, no auto-vacuum.
  if (!potencia || c[18] != 1 || c[19] != 1 || Leer32(c + 44) != 4 || Leer32(c + 52) != 0 || Leer32(c + 56) != 1)
    return Fallar(QStringLiteral("Base SQLite en una forma no admitida: ") + archivo, error);
  if (std::fseek(archivo_, 0, SEEK_END) != 0) return Fallar(QStringLiteral("No se pudo leer ") + archivo, error);
  const long largo = std::ftell(archivo_);
  if (largo <= 0 || largo % static_cast<long>(tamano) != 0)
    return Fallar(QStringLiteral("Base SQLite incompleta: ") + archivo, error);
  tamano_ = tamano;
  util_ = tamano - c[20];
  paginas_ = static_cast<uint32_t>(largo / static_cast<long>(tamano));
  cambios_ = Leer32(c + 24);
  if (util_ < 480) return Fallar(QStringLiteral("Base SQLite en una forma no admitida: ") + archivo, error);
  return true;
}

bool PaginasSqlite::Escribir(uint32_t pagina, const std::vector<unsigned char>& datos) {
  const long desde = static_cast<long>(pagina - 1) * static_cast<long>(tamano_);
  return std::fseek(archivo_, desde, SEEK_SET) == 0 && std::fwrite(datos.data(), 1, datos.size(), archivo_) == datos.size();
}

bool PaginasSqlite::LlenarTabla(uint32_t raiz, int enteros, int reales, const std::vector<double>& valores,
                                QString* error) {
  if (!archivo_) return Fallar(QStringLiteral("El archivo no está abierto"), error);
  const int columnas = enteros + reales;
  if (columnas <= 0 || enteros < 0 || reales < 0 || valores.size() % static_cast<size_t>(columnas) != 0)
    return Fallar(QStringLiteral("Filas mal formadas"), error);
  const size_t filas = valores.size() / static_cast<size_t>(columnas);
  if (filas == 0) return true;
  // Every record must fit in its leaf without overflow pages.
  const size_t cabecera = static_cast<size_t>(columnas) + (columnas + 1 > 127 ? 2 : 1);
  if (cabecera > 16383 || 18 + cabecera + 8 * static_cast<size_t>(columnas) > util_ - 35)
    return Fallar(QStringLiteral("Filas demasiado largas para una página"), error);
  if (raiz < 2 || raiz > paginas_) return Fallar(QStringLiteral("La tabla no existe en el archivo"), error);
  std::vector<unsigned char> raizActual(tamano_);
  if (std::fseek(archivo_, static_cast<long>(raiz - 1) * static_cast<long>(tamano_), SEEK_SET) != 0 ||
      std::fread(raizActual.data(), 1, tamano_, archivo_) != tamano_)
    return Fallar(QStringLiteral("No se pudo leer la tabla"), error);
  if (raizActual[0] != 0x0D || Leer16(&raizActual[3]) != 0) return Fallar(QStringLiteral("La tabla no está vacía"), error);

  // The page that holds byte 2³⁰ is SQLite's lock page: it stays unused.
  const uint32_t bloqueo = static_cast<uint32_t>(0x40000000u / tamano_) + 1;
  // The appended pages, from page paginas_ + 1 on, in a buffer kept between tables and files: a
  // results file of 40,000 joints appends tens of megabytes, and memory mapped afresh for each
  // table costs a page fault and a zeroing per 4 KB before it is written.
  thread_local std::vector<unsigned char> nuevas;
  nuevas.clear();
  nuevas.reserve((filas * (cabecera + 8 * static_cast<size_t>(columnas) + 14) / (util_ - 8) + 4) * tamano_ * 102 / 100);
  uint32_t siguiente = paginas_ + 1;
  auto reservar = [&]() {
    if (siguiente == bloqueo) {
      nuevas.resize(nuevas.size() + tamano_, 0);
      ++siguiente;
    }
    nuevas.resize(nuevas.size() + tamano_, 0);
    return siguiente++;
  };
  struct Hijo {
    uint32_t pagina;
    int64_t clave;  // largest rowid below it
  };
  std::vector<unsigned char> raizNueva(tamano_, 0);
  std::vector<Hijo> nivel;
  // Leaves go to new pages; a single leaf holds everything and becomes the root instead.
  {
    Pagina hoja(util_, true);
    std::vector<unsigned char> celda(util_);
    // Each row in one pass: serial types into `tipos`, values into `cuerpo`, then the cell.
    std::vector<unsigned char> tipos(static_cast<size_t>(columnas)), cuerpo(8 * static_cast<size_t>(columnas));
    const double* x = valores.data();
    for (size_t f = 0; f < filas; ++f) {
      size_t nb = 0;
      for (int c = 0; c < columnas; ++c, ++x) {
        const Valor e = c < enteros ? ValorEntero(std::isnan(*x) ? 0 : EnteroDeReal(*x)) : ValorReal(*x);
        tipos[static_cast<size_t>(c)] = static_cast<unsigned char>(e.tipo);
        if (e.bytes == 8) {
          const uint64_t grande = __builtin_bswap64(e.bits);
          std::memcpy(&cuerpo[nb], &grande, 8);
          nb += 8;
        } else {
          for (int b = e.bytes - 1; b >= 0; --b) cuerpo[nb++] = static_cast<unsigned char>(e.bits >> (8 * b));
        }
      }
      size_t n = static_cast<size_t>(PonerVarint(celda.data(), cabecera + nb));
      n += static_cast<size_t>(PonerVarint(celda.data() + n, f + 1));
      n += static_cast<size_t>(PonerVarint(celda.data() + n, cabecera));
      std::memcpy(&celda[n], tipos.data(), tipos.size());
      n += tipos.size();
      std::memcpy(&celda[n], cuerpo.data(), nb);
      n += nb;
      if (!hoja.Cabe(n)) {
        const uint32_t p = reservar();
        hoja.Terminar(nuevas, (p - paginas_ - 1) * static_cast<size_t>(tamano_));
        nivel.push_back({p, static_cast<int64_t>(f)});
        hoja.Vaciar();
      }
      hoja.Agregar(celda.data(), n);
    }
    if (nivel.empty()) {
      hoja.Terminar(raizNueva, 0);
    } else {
      const uint32_t p = reservar();
      hoja.Terminar(nuevas, (p - paginas_ - 1) * static_cast<size_t>(tamano_));
      nivel.push_back({p, static_cast<int64_t>(filas)});
    }
  }
  if (!nivel.empty()) {
    // Interior levels until one page holds them all; that page is the root. Children are spread
    // evenly, so no page is left with its right-most child alone.
    const size_t porPagina = (util_ - 12) / (2 + 4 + 9) + 1;
    while (nivel.size() > 1) {
      const size_t n = nivel.size(), paginas = (n + porPagina - 1) / porPagina;
      std::vector<Hijo> arriba;
      size_t h = 0;
      for (size_t k = 0; k < paginas; ++k) {
        const size_t hijos = n / paginas + (k < n % paginas ? 1 : 0);
        Pagina interior(util_, false);
        unsigned char celda[13];
        for (size_t c = 0; c + 1 < hijos; ++c, ++h) {
          Poner32(celda, nivel[h].pagina);
          interior.Agregar(celda, 4 + static_cast<size_t>(PonerVarint(celda + 4, static_cast<uint64_t>(nivel[h].clave))));
        }
        const Hijo derecho = nivel[h++];
        std::vector<unsigned char> pagina(tamano_, 0);
        interior.Terminar(pagina, 0, derecho.pagina);
        if (paginas == 1) {
          raizNueva = pagina;
        } else {
          const uint32_t p = reservar();
          std::memcpy(&nuevas[(p - paginas_ - 1) * static_cast<size_t>(tamano_)], pagina.data(), tamano_);
          arriba.push_back({p, derecho.clave});
        }
      }
      nivel = std::move(arriba);
    }
  }
  if (!nuevas.empty() && !Escribir(paginas_ + 1, nuevas)) return Fallar(QStringLiteral("No se pudo escribir la tabla"), error);
  if (!Escribir(raiz, raizNueva)) return Fallar(QStringLiteral("No se pudo escribir la tabla"), error);
  paginas_ = siguiente - 1;
  return true;
}

bool PaginasSqlite::Cerrar(QString* error) {
  if (!archivo_) return Fallar(QStringLiteral("El archivo no está abierto"), error);
  unsigned char c[4];
  ++cambios_;
  bool ok = true;
  // Change counter, page count, and the counter for which that page count is valid.
  Poner32(c, cambios_);
  ok = ok && std::fseek(archivo_, 24, SEEK_SET) == 0 && std::fwrite(c, 1, 4, archivo_) == 4;
  Poner32(c, paginas_);
  ok = ok && std::fwrite(c, 1, 4, archivo_) == 4;
  Poner32(c, cambios_);
  ok = ok && std::fseek(archivo_, 92, SEEK_SET) == 0 && std::fwrite(c, 1, 4, archivo_) == 4;
  ok = std::fclose(archivo_) == 0 && ok;
  archivo_ = nullptr;
  if (!ok) return Fallar(QStringLiteral("No se pudo cerrar el archivo"), error);
  return true;
}

}  // namespace cimbra
