#pragma once
// The results of the current strip on elastic soil member by member and joint by joint (the
// results window's two grids), their report rows read back from the grids' texts and their
// workbook of two sheets.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "core/engine/Estado.h"
#include "strips/engine/DatosFranja.h"

namespace cimbra {

class Conexion;
class LibroExcel;

struct FilaMiembroElastico {
  int I = 0, J = 0;
  double L = 0.0;                 // m
  double MuI = 0.0, MuJ = 0.0;    // tf·m, factored, the member's own end moments
  double AsIC = 0.0, AsJC = 0.0;  // computed steel: cm²/m (slab strip) or cm² (with beam)
  double AsID = 0.0, AsJD = 0.0;  // design steel, never below the minimum
  double VuI = 0.0, VuJ = 0.0;    // tf, factored
  double Vc = 0.0, Vu = 0.0;      // tf/m², allowable and acting shear stress (slab strips)
  bool Excede = false;            // acting shear stress strictly above the allowable
};

// The check of a member's shear stress as every view of it states it: "Falla" when the acting
// stress is above the allowable, "OK" otherwise.
QString TextoVerificacionCorteElastica(const FilaMiembroElastico& m);

struct FilaJuntaElastica {
  double DY = 0.0, Giro = 0.0, Area = 0.0, Balasto = 0.0, Rigidez = 0.0;
  double RuY = 0.0, Qu = 0.0, RY = 0.0, Qact = 0.0;
  bool ExcedeQadm = false;  // service pressure above the allowable one: a failure
};

// The soil-pressure check of a joint as every view of it states it: "Falla" above the allowable
// pressure, "OK" otherwise.
QString TextoVerificacionPresionElastica(const FilaJuntaElastica& j);

struct ResultadosElastica {
  bool viga = false;
  std::vector<FilaMiembroElastico> miembros;
  std::vector<FilaJuntaElastica> juntas;
};

// Only the members and joints the analysis filled: a strip not analysed gives empty tables.
ResultadosElastica CalcularResultadosElastica(const DatosFranjaT& f, const DatosGeneralesDisenoT& g);

// A grid as shown: its three header rows and its data rows, each a list of cell texts of the
// exported columns.
struct TablaMostrada {
  std::vector<QStringList> encabezados;
  std::vector<QStringList> filas;
  std::vector<std::pair<int, int>> enRojo;  // (row, column) of `filas`, from 0: cells shown red, failed checks
};

// Elastica, ElasticaMiembros and ElasticaJuntas of the working report database, the member and
// joint rows from the grids' shown texts (grid columns 3 to 14, and 1 to 9 with the pressure check's
// verdict after them). Generales is the
// caller's. False, with nothing written, when a statement fails.
bool LlenarTablasReporteElastica(Conexion& conexion, const QString& nombre, const QString& titulo,
                                 const DatosFranjaT& f, const std::vector<QStringList>& miembros,
                                 const std::vector<QStringList>& juntas);

// The workbook of the two grids: "RESULTADOS EN LOS TRAMOS" (grid columns 1 to 14) and "RESULTADOS
// EN LAS JUNTAS" (grid columns 0 to 9), a failed check in red as on screen.
void ConstruirLibroResultadosElastica(LibroExcel& libro, const TablaMostrada& tramos, const TablaMostrada& juntas);

}  // namespace cimbra
