#pragma once
// The building reaction file (".rcf", an SQLite file written by the building program Norvel):
// its general table, the service reactions of every support and load case with the square
// footing that would carry each, and the capture of one reaction as a footing's loads.
//
// Units and signs: the file holds kgf and kgf·m. A reaction row shows P / 1000 as the footing's
// P, -MY / 1000 as its MX and -MX / 1000 as its MY (tf, tf·m), each rounded to 3 decimals
// half to even.
#include <QString>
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

// Opens the reaction file and reads the one row of its general table (DGenerales, or Generales
// as the pile-cap capture names it). False when the file cannot be opened or that table read, and
// false with the reason in `error` when the table holds no row or more than one, or when
// NumeroEjes (0..32767) or FactorDF (a finite number) is out of range.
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

// Every row of ReaccionesServicio in Numero, Caso order, with the square footing of each under
// q = 10 x Qadm and the marks of the largest side per axis. `porcMX` and `porcMY` are the
// current footing's percentages. Empty when the table cannot be read (`error` then names the file
// and the table) or holds no row (`error` says so), or when a row's P, MX or MY is no number or,
// in tf and tf·m, lies outside the load boxes' range (`error` then names the file, table and column).
std::vector<FilaReaccion> LeerReaccionesServicio(Conexion& conexion, double qadm, double factorB, double porcMX,
                                                 double porcMY, QString* error = nullptr);

struct CasoCarga {
  int Numero = 0;      // 1, 2, ... in Caso order
  QString Nombre;      // " " + NombreCaso
};
// The load cases of support 1 in Caso order.
std::vector<CasoCarga> LeerCasosCarga(Conexion& conexion);

// A captured reaction as the data dialog takes it: P = |P|, MX, MY as they come, and the
// factored loads PU = |P| x FS, MUX = MX x FS, MUY = MY x FS. False, with `copia` untouched, when
// any of them would lie outside the load boxes' range or be no number.
bool CapturarReaccion(double p, double mx, double my, double fs, DatosZapataT& copia);

}  // namespace cimbra
