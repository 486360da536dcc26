#pragma once
// Editing operations on the mat in memory (ModeloLosaF) that the mat window's dialogs call:
// appending joints, creating members (by table, by hand, between selected joints), joints on
// members, moving, duplicating and rotating joints, and merging coincident joints. Each checks
// its input first: a refusal leaves the model exactly as it was and says why in `error`.
// Positions compare to three decimals (mm), as everywhere in the mat.
#include <QString>
#include <vector>

#include "mat/engine/ModeloLosaF.h"

namespace cimbra {

// Coordinates a dialog accepts, m.
inline constexpr double CoordenadaMaximaLosaF = 100000.0;

struct JuntaNuevaLosaF {
  double X = 0, Y = 0, Z = 0;
  int32_t LineaX = 0, LineaY = 0;
};

// The new-joints dialog: joints NJuntas + 1 ... appended in order, unselected, centred. Refused:
// a coordinate that is not finite or beyond ±100 km, a line number outside 0..number of lines,
// two joints at one point (among themselves or with an existing joint), or too many joints.
bool AnexarJuntasLosaF(ModeloLosaFT& m, const std::vector<JuntaNuevaLosaF>& juntas, QString* error = nullptr);

struct MiembroNuevoLosaF {
  int32_t I = 0, J = 0;
  int32_t VT = 0;  // 0: taken from the neighbouring members of the same direction
  bool OpcionE = false, Principal = false;
  int Dir = -1;  // 0 along X, 1 along Y; -1: from its geometry
};

// The direction of a member from its joints' plan coordinates: 0 along X when |dx| ≥ |dy|.
uint8_t DireccionMiembro(const ModeloLosaFT& m, int32_t i, int32_t j);

// The new-members dialog and manual insertion: each member gets its direction from its
// geometry and is stored from its left joint (along X) or its lower joint (along Y), so the
// cell search and the band pick treat it like a generated one; a beam type 0 takes the type of
// a member of the same direction at either end (else type 1). A direction the user chose is
// kept. Refused: a joint outside 1..NJuntas, a member of zero length (one joint, or two joints
// at one point), a chosen direction along which the member has no length (its joints at one X
// for "along X"), a member that already exists, a beam type that does not exist.
bool CrearMiembrosLosaF(ModeloLosaFT& m, const std::vector<MiembroNuevoLosaF>& miembros, QString* error = nullptr);

// Members between the selected joints (the attach-members dialog): the selected joints sorted
// by Y (members along X, `enX`) or by X, ties by number; each joins the next one at the same
// coordinate (3 decimals) unless a member joins them already. Returns the members added.
int ConectarJuntasSeleccionadas(ModeloLosaFT& m, const std::vector<bool>& seleccion, bool enX);

// Joints on the selected members of one direction (`enX`: members along X): each split into
// n + 1 equal parts; the new joints and members are selected; each distinct cross coordinate of
// the new joints gets a new resistant line; with `conectar` the new joints are joined across.
// Refused for n < 1 or too many joints. Returns the joints added.
int AnexarJuntasEnMiembros(ModeloLosaFT& m, std::vector<bool>& juntasSel, std::vector<bool>& miembrosSel, bool enX,
                           int n, bool conectar, QString* error = nullptr);

// Moves the selected joints by (dx, dy, dz); refused beyond ±100 km. Joints that come to
// coincide stay apart (the analysis refuses a member left without length).
bool MoverJuntasLosaF(ModeloLosaFT& m, const std::vector<bool>& seleccion, double dx, double dy, double dz,
                      QString* error = nullptr);
// n copies of the selected joints at (k·dx, k·dy), Z 0, area 0, selected, on the lines through
// them; a copy landing on an existing joint is dropped. Returns the joints added.
int DuplicarJuntasLosaF(ModeloLosaFT& m, std::vector<bool>& seleccion, double dx, double dy, int n,
                        QString* error = nullptr);
// Turns the selected joints by `grados` (positive from +X towards +Y) about (xc, yc), then merges
// coincident joints and removes duplicate members. Refused: a centre farther from the selected
// joints than 100 times the mat's size (a typing slip, not a rotation).
bool RotarJuntasLosaF(ModeloLosaFT& m, const std::vector<bool>& seleccion, double grados, double xc, double yc,
                      QString* error = nullptr);
// The centre of the box of the selected joints.
bool CentroSeleccion(const ModeloLosaFT& m, const std::vector<bool>& seleccion, double& xc, double& yc);

// Merges every joint lying on a lower-numbered one (3 decimals): member ends and columns move
// to the kept joint (their loads add), then the emptied joints and duplicate or zero-length
// members are removed. Returns the joints removed.
int FusionarJuntasLosaF(ModeloLosaFT& m);

// The joint table's acceptance: the joints `numeros` take `juntas` (same order). Refused as the
// new-joints dialog refuses; two joints may not come to lie at one point.
bool CambiarJuntasLosaF(ModeloLosaFT& m, const std::vector<int32_t>& numeros, const std::vector<JuntaNuevaLosaF>& juntas,
                        QString* error = nullptr);
// The member table's acceptance: members `numeros` take `miembros` (a beam type 0 keeps its
// type); each gets the direction given (else the one of its geometry) and is stored from its left
// or lower joint. Refused as member creation.
bool CambiarMiembrosLosaF(ModeloLosaFT& m, const std::vector<int32_t>& numeros,
                          const std::vector<MiembroNuevoLosaF>& miembros, QString* error = nullptr);
// The beam-type table's acceptance: types 1..n as given (B and H in 0.01..10 m); refused when a
// member uses a type beyond n.
bool CambiarTiposVigaLosaF(ModeloLosaFT& m, const std::vector<TipoVigaLosaF>& tipos, QString* error = nullptr);
// The spring table's acceptance: tributary areas (m², 0..1e6).
bool CambiarAreasLosaF(ModeloLosaFT& m, const std::vector<int32_t>& numeros, const std::vector<double>& areas,
                       QString* error = nullptr);

// The selected joints become the mat's columns, in ascending joint order: column j keeps the loads
// and sizes it had (zero when new), stands on the j-th selected joint, and columns beyond the
// count are dropped. Returns the count; 0 (model unchanged) when no joint is selected.
int AsignarColumnasLosaF(ModeloLosaFT& m, const std::vector<bool>& seleccion);

// Turning a resistant line (the line-rotation dialog): on resistant line `linea` in X (`enX`;
// else in Y) the joints at the crossings with the lines a < b across it are moved across the line
// so that the stretch between a and b turns: with `moverSegundo` the joint at b moves by d and
// the crossings after b with it, the ones between in proportion to their distance from a; else
// the joint at a and the crossings before it move by d and those between follow in proportion
// to their distance from b. Refused: a ≥ b, d = 0, no joint of the line at a or at b, or a and
// b at one place along the line.
bool RotarLineaLosaF(ModeloLosaFT& m, bool enX, int32_t linea, int32_t a, int32_t b, bool moverSegundo, double d,
                     QString* error = nullptr);

// The table filters: a joint with X (0) or Y (1) equal to `valor` at three decimals, or on
// resistant line `valor` in X (2) or in Y (3); a member that is principal (0), slab (1), along
// X (2), along Y (3) or of beam type `tipo` (4).
bool JuntaCumpleFiltro(const ModeloLosaFT& m, int32_t junta, int opcion, double valor);

// A resistant line as the resistant-lines dialog lists it: its point (m) and its axis name.
struct LineaResistenteLosaF {
  double x = 0, Y = 0;
  QString Eje;
};

// The resistant-lines dialog's "Sí": both lists of the model replaced by `enX` and `enY`, in
// order (Z 0, names trimmed, a blank name kept blank), and the mat centred again; the joints'
// line numbers stay. A line may lie beyond the joints (joints may come to it later), and two
// lines may share a position. Refused: a direction left without lines and a coordinate that is
// not finite.
bool CambiarLineasResistentesLosaF(ModeloLosaFT& m, const std::vector<LineaResistenteLosaF>& enX,
                                   const std::vector<LineaResistenteLosaF>& enY, QString* error = nullptr);
bool MiembroCumpleFiltro(const ModeloLosaFT& m, int32_t miembro, int opcion, int32_t tipo);

}  // namespace cimbra
