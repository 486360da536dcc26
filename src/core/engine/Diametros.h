#pragma once
// The bar table: the reinforcing bars the design procedures choose from, read from the bar file
// "DiametroVyr.cbl" (table Pulgadas) of the data root's BaseDatos folder into one list that
// lives for the whole run.
#include <QString>
#include <cstdint>
#include <vector>

namespace cimbra {

struct DiametroT {
  QString NombrePLG;      // bar name in inches
  QString Designacion;    // bar designation ("#4")
  double DiametroN = 0;   // nominal diameter, cm
  double Area = 0;        // cross-section area, cm2
  double Peso = 0;        // weight per metre, kgf/m
  double GanchoV = 0;     // m (0 after CargarDiametros2)
  double GanchoL = 0;     // m
};

// The list, indexed from 1 to NumeroDiametros; an index outside throws std::out_of_range.
class ListaDiametros {
 public:
  const DiametroT& operator[](int i) const { return barras_.at(static_cast<size_t>(i - 1)); }
  DiametroT& operator[](int i) { return barras_.at(static_cast<size_t>(i - 1)); }
  int cantidad() const { return static_cast<int>(barras_.size()); }
  void reemplazar(std::vector<DiametroT> barras) { barras_ = std::move(barras); }

 private:
  std::vector<DiametroT> barras_;
};

inline ListaDiametros TablaDiametros;
inline int16_t NumeroDiametros = 0;

// Fills TablaDiametros and NumeroDiametros from the bar file in Numero order, all seven fields;
// Area and Peso are computed from each bar's own diameter. False, with the list left as it
// was, when the bar file cannot be read, holds no bar, holds more bars than a 16-bit count
// (32767), or a diameter outside 0 < DiametroN <= MaximoDiametroBarra cm or a hook outside
// 0..MaximoGanchoBarra m (`error` then names the file, table and column).
bool CargarDiametros(QString* error = nullptr);

// The same without GanchoV, which stays 0 (the bar window's load).
bool CargarDiametros2(QString* error = nullptr);

// The bars a design can name: a 10 cm bar is twice the largest standard one; hooks in m.
inline constexpr double MaximoDiametroBarra = 10.0;
inline constexpr double MaximoGanchoBarra = 10.0;

// Area in cm2 of a bar of nominal diameter `DiametroN` cm, and its weight in kgf/m (steel of
// 7850 kg/m3), both rounded to 3 decimals by RoundVyr.
double AreaBarra(double DiametroN);
double PesoBarra(double Area);

}  // namespace cimbra
