#pragma once
// The results file of a mat ("<mat>.sal", an SQLite file made from the template Salida.vyr): the
// tables CP_, CV_, SX_, SY_ Dpz / Miembros / Reacciones of the first four load cases and the row
// Origen that ties the file to its project, its mat and the model it was computed from.
//
// The file lies in the data root's Trabajo folder under a name made of safe characters of the
// mat's name and a short hash of the project's path and the name: a name like "..\X" stays in the
// folder, and mats of one name in two projects never share a file.
#include <QString>

#include <vector>

#include "mat/engine/ModeloLosaF.h"

namespace cimbra {

QString ArchivoSalidaLosaF(const QString& proyecto, const QString& nombre);
// How many characters of the mat's name the file's name keeps.
inline constexpr int LargoNombreSalidaLosaF = 80;

// The fingerprint of what the analysis reads: joints, areas, members, beam types, column loads,
// cases and the design data (Ks, f'c, Shear).
QString HuellaLosaF(const ModeloLosaFT& modelo, double balasto, int32_t fc, bool shear);

// Results of one load case, as the analysis leaves them (unrounded; the writer rounds).
struct ResultadosCasoLosaF {
  std::vector<Vector6LosaF> Desplazamientos;  // 0..NJ: DX, DY (up), DZ, GXX, GYY, GZZ
  std::vector<Vector6LosaF> FuerzasI, FuerzasJ;  // 0..NM: the places of the Miembros table, before signs
  std::vector<Vector6LosaF> Reacciones;       // 0..NJ: VX, VY (up), VZ, MX, MY, Mz
};

// Writes a new results file at `archivo` from the template: every case given (positions 1..4)
// in its family and the Origen row. The rows are written into the file's pages directly
// (`porPaginas`) or, for a template the page writer does not take or when asked, through SQLite
// statements; a reader gets the same file content either way. The old file is replaced only when
// the new one is complete. False with `error` on any failure.
bool EscribirSalidaLosaF(const QString& archivo, const QString& proyecto, const ModeloLosaFT& modelo,
                         const QString& huella, const std::vector<ResultadosCasoLosaF>& casos,
                         QString* error = nullptr, bool porPaginas = true);

// The results of `modelo` in project `proyecto` are current: the file exists, belongs to that
// project and mat, was computed from this very model and data, and CP_Dpz holds rows.
bool ResultadosVigentesLosaF(const QString& proyecto, const ModeloLosaFT& modelo, double balasto, int32_t fc,
                             bool shear);

// A rename carries the results: the file moves to the new name's path and its Origen row follows.
// When that fails the file is removed, so stale results are never shown.
void MoverSalidaLosaF(const QString& proyecto, const QString& viejo, const QString& nuevo);
void BorrarSalidaLosaF(const QString& proyecto, const QString& nombre);

}  // namespace cimbra
