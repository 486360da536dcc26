#pragma once
// The space-grid analysis of the mat on soil springs.
//
// Global axes: 1 the model's X, 2 the vertical (up), 3 the model's Y; joint k's places are the
// translations along 1, 2, 3 then the rotations about 1, 2, 3. A spring Ks·Area acts on place 2.
// A flat mat (every joint at one Z) has no stiffness against rigid motion in its own plane, and
// its in-plane places neither couple with the others nor carry load: they are exactly zero, and
// only places 2, 4 and 6 of each joint are solved. A mat that is not flat is solved on all six
// places with the three in-plane rigid motions held by three restraints that carry no force.
//
// Storage apart from solver: the sparse path assembles straight into compressed column storage
// and factors once with CHOLMOD for all load cases; the dense path assembles the same member
// matrices into the dense system of platform/linalg and serves as the oracle.
#include <Eigen/Core>
#include <QString>

#include <array>
#include <functional>
#include <vector>

#include "mat/engine/ModeloLosaF.h"
#include "mat/engine/SalidaLosaF.h"

namespace cimbra {

class Conexion;
struct DatosGeneralesDisenoT;

// Section and material of one member (tf, m).
struct PropiedadesMiembroLosaF {
  double E = 0, G = 0, A = 0, Iz = 0, Iy = 0, Asy = 0, Asz = 0, Jt = 0, L = 0;
};
// E = 15100·√f'c·10 tf/m², G = E/2.4, A = B·H, Iz = B·H³/12, Iy = H·B³/12, shear areas 5/6·B·H and
// the torsion constant of the rectangle.
PropiedadesMiembroLosaF PropiedadesSeccionLosaF(double b, double h, int32_t fc, double longitud);

// GeneralLosaF.MatrizRotacion: rows local x, y, z; columns global axes 1 (X), 2 (Z), 3 (Y).
Eigen::Matrix3d MatrizRotacionLosaF(double cx, double cy, double cz);

using Matriz12LosaF = Eigen::Matrix<double, 12, 12>;
// The member's local stiffness matrix (places: axial, shear y, shear z, torsion, moment y, moment z
// at I, then the same at J).
Matriz12LosaF RigidezLocalLosaF(const PropiedadesMiembroLosaF& p, bool shear);
// The matrix of member m of `modelo` in global axes, Tᵀ·k·T made exactly symmetric.
Matriz12LosaF RigidezGlobalLosaF(const ModeloLosaFT& modelo, int32_t m, int32_t fc, bool shear);

// f1..f12 (as f[0..11]) of a member from its end displacements in global places (6 at I, 6 at J).
std::array<double, 12> FuerzasExtremoLosaF(const PropiedadesMiembroLosaF& p, const Eigen::Matrix3d& r, bool shear,
                                           const double* dI, const double* dJ);

enum class MetodoLosaF { Dispersa, Densa };

// The analysis command's checks and the refusals of input the analysis cannot take, in the
// command's order: an empty text when the mat can be analysed. `sinDatos` is set (and the text
// left empty) for a mat without joints or members, which the command ignores silently.
struct VerificacionLosaF {
  QString Mensaje;
  QString Titulo;     // heading of the message box
  bool SinDatos = false;
  bool Correcta() const { return Mensaje.isEmpty() && !SinDatos; }
};
VerificacionLosaF VerificarAnalisisLosaF(const ModeloLosaFT& modelo, double balasto, int32_t fc, bool shear);
// Whether the analysis takes the general data: of them it refuses only a Ks or an f'c not above 0.
bool AnalisisLosaFAceptaGenerales(double balasto, int32_t fc);

// Progress of the analysis: the percentage (case i of n shows i·100/n) and the caption
// "REALIZANDO EL ANÁLISIS POR CARGA PERMANENTE (CP)". The window connects it to its progress bar.
using ProgresoLosaF = std::function<void(double porcentaje, const QString& texto)>;

struct SolucionLosaF {
  bool Correcta = false;
  QString Mensaje;                          // Spanish, when not correct
  std::vector<ResultadosCasoLosaF> Casos;   // load-case positions 1..min(NC, 4), in order
  double ResiduoRelativo = 0;               // the largest ‖K·x − b‖ / ‖b‖ over the cases
  int Ecuaciones = 0;
};

// Seconds spent in each phase of one solution (for the benchmarks).
struct TiemposLosaF {
  double Ensamblaje = 0, Factorizacion = 0, Solucion = 0, Fuerzas = 0;
};

// Assembles, factors and solves every load case of `modelo` (which VerificarAnalisisLosaF
// accepted), then computes member end forces and reactions. Two column records on one joint add
// their loads. A zero pivot (a joint no member reaches, a group without enough springs) is
// reported naming a joint.
SolucionLosaF ResolverLosaF(const ModeloLosaFT& modelo, double balasto, int32_t fc, bool shear, MetodoLosaF metodo,
                            const ProgresoLosaF& progreso = {}, TiemposLosaF* tiempos = nullptr);

// The message shown after a successful analysis.
inline const QString MensajeAnalisisExitoso = QStringLiteral("¡El Análisis se Realizó con Éxito!");

// GeneralLosaF.AnalisisGrid: checks, solves ModeloLosaF with the general data `g` (its Balasto,
// FC and Shear switch) and writes the results file of the mat in project `proyecto`. True only
// when the results file is written and every case's residual is small; otherwise `mensaje` holds
// the Spanish reason (empty for a mat without joints or members) and `titulo` its heading, and no
// results file is left current.
bool AnalisisGrid(const QString& proyecto, const DatosGeneralesDisenoT& g, const ProgresoLosaF& progreso,
                  QString* mensaje, QString* titulo = nullptr, MetodoLosaF metodo = MetodoLosaF::Dispersa);
// The same on `modelo`.
bool AnalizarLosaF(const QString& proyecto, const ModeloLosaFT& modelo, const DatosGeneralesDisenoT& g,
                   const ProgresoLosaF& progreso, QString* mensaje, QString* titulo = nullptr,
                   MetodoLosaF metodo = MetodoLosaF::Dispersa);
// The mat `nombre` as it is saved in the project open on `conexion`, with the general data as
// stored: a refused value stops it by name.
bool AnalisisGridGuardado(Conexion& conexion, const QString& nombre, const ProgresoLosaF& progreso, QString* mensaje,
                          QString* titulo = nullptr);

}  // namespace cimbra
