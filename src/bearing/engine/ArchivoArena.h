#pragma once
// The sand file (".pck"): an SQLite copy of the template "Capacidad.vyr" with the data row
// `PeckDatos` and the blow counts `PeckGolpes`, one row per depth interval.
#include <QString>
#include <cstdint>
#include <vector>

namespace cimbra {

class Conexion;

// The row of `PeckDatos`; the defaults are the row a new file gets.
struct DatosPeck {
  int16_t Perforaciones = 1;   // boreholes, 1 to MaximoPerforaciones
  int16_t Intervalos = 0;      // depth intervals
  double Longitud = 0.75;      // m
  double Cota = 0.0;           // initial level, m below ground
  double PesoEspecifico = 1.8; // tf/m3
  bool OpcionFreatico = false;
  double Profundidad = 0.0;    // water table, m below ground
};

// One row of `PeckGolpes`: the two depths (kept for the record only) and the blow counts of
// boreholes 1, 2, ... in golpes[0], golpes[1], ...
struct FilaGolpes {
  double Intervalo = 0.0;
  double Cota = 0.0;
  std::vector<int> golpes;
};

// Reads the first row of `PeckDatos`; an empty table of a file without blow counts first gets the
// default row, saved. No row beside blow counts is refused.
bool LeerDatosPeck(Conexion& conexion, DatosPeck& datos, QString* error = nullptr);

// The rows of `PeckGolpes` in `Numero` order, with the counts of the first `perforaciones`
// boreholes (an empty count reads 0). `Numero` runs 1, 2, ... as the program writes it: a row
// without its number, with another's, or missing between two is refused: each row is one depth.
// Rows need not match `Intervalos` of `PeckDatos`; the window's grid rebuild settles the count.
bool LeerGolpesPeck(Conexion& conexion, int perforaciones, std::vector<FilaGolpes>& filas,
                    QString* error = nullptr);

// Writes `datos` into the first row of `PeckDatos` (adding it when missing), then replaces every
// row of `PeckGolpes` by `filas` (Numero 1, 2, ...; only the first `perforaciones` count columns
// written). All in one transaction: a failure leaves the file as it was. A count outside
// 0..32767 is refused before anything is written.
bool GuardarArchivoPeck(Conexion& conexion, const DatosPeck& datos, const std::vector<FilaGolpes>& filas,
                        int perforaciones, QString* error = nullptr);

}  // namespace cimbra
