#pragma once
// The building reaction file (".rcf", an SQLite file written by the building program Norvel):
// its general table, the service reactions of every support and load case with the square
// footing that would carry each, and the capture of one reaction as a footing's loads.
//
// Units and signs: the file holds kgf and kgf·m. A reaction row shows P / 1000 as the footing's
// P, -MY / 1000 as its MX and -MX / 1000 as its MY (tf, tf·m), each rounded to 3 decimals
// half to even.
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "footings/engine/DatosZapata.h"

namespace cimbra {

class Conexion;

// The reaction file last chosen by a capture button: full path and file name.
inline QString CaminoReacciones;
inline QString TituloReacciones;

struct GeneralesReacciones {
  int16_t NumeroEjes = 0;
  double FactorDF = 0;
};

// Opens the reaction file and reads the first row of its general table (DGenerales, or Generales
// as the pile-cap capture names it), when it has one; a value out of range (NumeroEjes 0..32767,
// FactorDF a finite number) is read as 0. False when the file cannot be opened or that table read.
bool AbrirReacciones(Conexion& conexion, const QString& archivo, GeneralesReacciones& generales,
                     QString* error = nullptr);

struct FilaReaccion {
  QString Eje;
  QString Caso;
  double P = 0, MX = 0, MY = 0;  // as the footing takes them: tf, tf·m
  double Area = 0, Lado = 0;     // square footing of side Lado (m) and area Area (m2)
  bool Marcada = false;          // the first row with the largest side of its axis
  bool BandaImpar = false;       // the colour band of its axis (toggles at each new axis)
  bool NuevoEje = false;         // first row of an axis after the first axis
  QString NombreCaso;            // " " + NombreCaso
};

// The service rows of a reaction file, held compactly: a file of a million rows takes a few
// dozen bytes a row, its axis and case names kept once each; a row is made whole (FilaReaccion,
// its square footing worked out again) only when a window shows or reads it.
class TablaReacciones {
 public:
  size_t size() const { return filas_.size(); }
  bool empty() const { return filas_.empty(); }
  FilaReaccion operator[](size_t i) const;
  double P(size_t i) const { return filas_[i].P; }
  const QString& Eje(size_t i) const { return ejes_[filas_[i].eje]; }
  bool Marcada(size_t i) const { return filas_[i].marcas & kMarcada; }
  void FijarMarcada(size_t i, bool marcada);
  bool NuevoEje(size_t i) const { return filas_[i].marcas & kNuevoEje; }
  bool BandaImpar(size_t i) const { return filas_[i].marcas & kBandaImpar; }

  class Iterador {
   public:
    Iterador(const TablaReacciones* t, size_t i) : t_(t), i_(i) {}
    FilaReaccion operator*() const { return (*t_)[i_]; }
    Iterador& operator++() {
      ++i_;
      return *this;
    }
    bool operator!=(const Iterador& o) const { return i_ != o.i_; }

   private:
    const TablaReacciones* t_;
    size_t i_;
  };
  Iterador begin() const { return {this, 0}; }
  Iterador end() const { return {this, filas_.size()}; }

  // Filling, row after row in list order: the footing's allowable pressure q (tf/m2) and the
  // percentages its side takes; a new axis starts at each change of `eje`; Terminar marks the
  // last axis.
  TablaReacciones(double q = 0, double factorB = 0, double porcMX = 0, double porcMY = 0)
      : q_(q), factorB_(factorB), porcMX_(porcMX), porcMY_(porcMY) {}
  void Reservar(size_t filas) { filas_.reserve(filas); }
  void Agregar(const QString& eje, const QString& caso, const QString& nombreCaso, double P, double MX, double MY);
  void Terminar();

 private:
  static constexpr uint8_t kMarcada = 1, kBandaImpar = 2, kNuevoEje = 4;
  static uint32_t Indice(QStringList& lista, QHash<QString, uint32_t>& indices, const QString& texto);
  struct Fila {
    double P, MX, MY;  // tf, tf·m, as the footing takes them
    uint32_t eje, caso, nombre;
    uint8_t marcas;
  };
  double Lado(const Fila& f) const;
  std::vector<Fila> filas_;
  QStringList ejes_, casos_, nombres_;
  QHash<QString, uint32_t> indiceCasos_, indiceNombres_;
  double q_ = 0, factorB_ = 0, porcMX_ = 0, porcMY_ = 0;
  // The axis being filled: its first row and the row of its largest side.
  size_t inicioEje_ = 0;
  double mayorLado_ = 0;
  int64_t marcada_ = -1;
};

// Every row of ReaccionesServicio in Numero, Caso order, with the square footing of each under
// q = 10 x Qadm and the marks of the largest side per axis. `porcMX` and `porcMY` are the
// current footing's percentages. Empty when the table cannot be read (`error` then names the file
// and the table) or holds no row (`error` says so), or when a row's P, MX or MY is no number or, in tf and tf·m, lies outside the
// load boxes' range, or its Numero or Caso is no whole number (`error` then names the file, table
// and column). The rows are read one at a time.
TablaReacciones LeerReaccionesServicio(Conexion& conexion, double qadm, double factorB, double porcMX, double porcMY,
                                       QString* error = nullptr);

struct CasoCarga {
  int Numero = 0;      // 1, 2, ... in Caso order
  QString Nombre;      // NombreCaso, after the list's blank where it sets one
};
// The load cases of support 1 in Caso order, each name after `antesDelNombre`.
std::vector<CasoCarga> LeerCasosCarga(Conexion& conexion, const QString& antesDelNombre = QStringLiteral(" "));

// A captured reaction as the data dialog takes it: P = |P|, MX, MY as they come, and the
// factored loads PU = |P| x FS, MUX = MX x FS, MUY = MY x FS. False, with `copia` untouched, when
// any of them would lie outside the load boxes' range or be no number.
bool CapturarReaccion(double p, double mx, double my, double fs, DatosZapataT& copia);

}  // namespace cimbra
