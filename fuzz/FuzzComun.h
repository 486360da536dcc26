#pragma once
// What the reader fuzz targets share: the input read as a stream of decisions, databases filled
// with the input's cells, and the checks on what an engine reports.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "diseno/engine/HojaResultados.h"

namespace cimbra::fuzz {

// The fuzz input read as a stream of small decisions.
class Flujo {
 public:
  Flujo(const uint8_t* d, size_t n) : d_(d), n_(n) {}
  bool fin() const { return i_ >= n_; }
  uint8_t byte() { return i_ < n_ ? d_[i_++] : 0; }
  QByteArray bytes(size_t k) {
    k = std::min(k, n_ - std::min(i_, n_));
    QByteArray b(reinterpret_cast<const char*>(d_ + i_), static_cast<qsizetype>(k));
    i_ += k;
    return b;
  }
  // A cell: null, an integer, a double (any bit pattern), a text, or a blob.
  QVariant celda() {
    switch (byte() % 6) {
      case 0: return QVariant();
      case 1: {
        int64_t v = 0;
        const QByteArray b = bytes(8);
        std::memcpy(&v, b.constData(), static_cast<size_t>(b.size()));
        return QVariant(static_cast<qlonglong>(v));
      }
      case 2: {
        double v = 0;
        const QByteArray b = bytes(8);
        std::memcpy(&v, b.constData(), static_cast<size_t>(b.size()));
        return QVariant(v);
      }
      case 3: {
        static const char* const textos[] = {"nan", "inf", "-inf", "1e999", "-1e308", "4294967546", "70000",
                                             "-5", "0x10", " 12 ", "", "5e-324"};
        return QVariant(QString::fromLatin1(textos[byte() % 12]));
      }
      case 4: return QVariant(QString::fromUtf8(bytes(byte() % 24)));
      default: return QVariant(static_cast<qlonglong>(static_cast<int8_t>(byte())));
    }
  }

 private:
  const uint8_t* d_;
  size_t n_;
  size_t i_ = 0;
};

struct Tabla {
  const char* nombre;
  std::vector<const char*> columnas;
};

// A database holding `tablas`, each with up to 6 rows of cells from the input.
bool CrearBase(const QString& ruta, const std::vector<Tabla>& tablas, Flujo& f);

// A copy of the empty project template at `ruta` whose `tablas` hold up to 6 rows each: most rows
// belong to the element "E1" and number themselves 1, 2, ..., the rest take the input's cells.
bool CrearProyecto(const QString& ruta, const QStringList& tablas, Flujo& f);

// The readers' and engines' folder for the templates it builds (Imagen/ beside the target).
bool PrepararPlantillas();

inline void Comprobar(bool condicion) {
  if (!condicion) std::abort();  // a reader or engine reported success with a value that is no number
}

// The user's own texts of the element being checked (its name and title): a sheet repeats them as
// they stand, so whatever they hold is no value of the sheet's.
inline QStringList TextosLibres;

// No line of a result sheet shows a value that is no number or one beyond any design (1e15 and up).
void ComprobarHoja(const HojaResultados& hoja);
void ComprobarTexto(const QString& texto);

// The design elements' readers and engines on the project `ruta` (its raw bytes already written
// when `crudo`, else a project made here from the input), and the mat's results file of a small
// mat of project `proyecto`, tampered with by the input.
void Elemento(int tipo, const QString& ruta, bool crudo, Flujo& f);
inline constexpr int TiposElemento = 15;
void Salida(Flujo& f, const QString& proyecto);

}  // namespace cimbra::fuzz
