#pragma once
// What the resistant-line diagrams and the design report read from an analysed mat: the results
// file loaded into memory, the extremes that set the diagrams' common scale, the members of one
// line under one case or combination, the design of a line and of every member (envelopes of the
// combinations, flexure, shear, minimum steel), the soil stress under every joint and punching
// at the columns.
//
// Design takes f'c, fy, the cover D8 and the punching option from the general data it is given.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "mat/engine/ModeloLosaF.h"

namespace cimbra {

struct DatosGeneralesDisenoT;

struct AccionesMiembroLosaF {
  double Myi = 0, Myj = 0, Vyi = 0, Vyj = 0;  // as stored in the <case>_Miembros table
  double Mxi = 0, Mxj = 0;                    // torsion, for the analysis report
};

// The results of load-case positions 1..Casos, each array 0..count as in the model.
struct ResultadosLosaF {
  int Casos = 0;
  std::array<std::vector<AccionesMiembroLosaF>, 4> Miembros;
  std::array<std::vector<double>, 4> DY;  // vertical displacement of each joint, m
  std::array<std::vector<double>, 4> GXX, GYY;  // rotations, rad
  std::array<std::vector<double>, 4> VY;  // vertical spring reaction of each joint, tf
};

// Loads the results of `modelo` in project `proyecto`. Refused, with the Spanish reason in
// `mensaje`, when the mat was never analysed, or when its results belong to another mat or
// project or to an older model (balasto, fc and shear are those of the analysis check).
bool CargarResultadosLosaF(const QString& proyecto, const ModeloLosaFT& modelo, double balasto, int32_t fc,
                           bool shear, ResultadosLosaF& resultados, QString* mensaje);

// The sample project ships without results files, whose names depend on where the data folder
// lies: the first time a mat of the sample (the data folder's "Proyectos/Ejemplo Demostrativo.kib")
// is asked for results and it has no results file, it is analysed there and then. The analysis
// is deterministic, so every installation gets the same results. True when it wrote them.
bool ResultadosMuestraLosaF(const QString& proyecto, const ModeloLosaFT& modelo, const DatosGeneralesDisenoT& g);

// Extremes of the stored load cases (combinations do not enter).
struct MaximasLosaF {
  double DesplazamientoMaximo = 0, DesplazamientoMinimo = 0;
  double MomentoMaximo = 0, CorteMaximo = 0;
};
MaximasLosaF MaximasSolicitacionesLosaF(const ModeloLosaFT& modelo, const ResultadosLosaF& resultados);

struct MiembroLineaLosaF {
  int32_t Miembro = 0, JuntaI = 0, JuntaJ = 0;
  double CorteI = 0, CorteJ = 0, MomentoI = 0, MomentoJ = 0;
  double AlturaViga = 0;
  double DesplazamientoI = 0, DesplazamientoJ = 0;
  double MomentoMaximo = 0, CorteMaximo = 0;
};

// One resistant line: `linea` counts the lines in X first (1..NEjesX), then those in Y.
struct LineaLosaF {
  uint8_t Direccion = 0;  // 0 in X, 1 in Y
  int32_t Numero = 0;     // the line within its direction
  std::vector<MiembroLineaLosaF> Miembros;  // in member-number order
};

// The members of a line: those running in the line's direction with both joints on it.
bool SeleccionarLineaLosaF(const ModeloLosaFT& modelo, int linea, LineaLosaF& salida, QString* mensaje);

// The end forces and displacements of the line's members under entry `caso` of the case list:
// 1..NumeroCasos the load cases, then the combinations (forces factored; displacements the
// service sum DY / FD of the entering cases, each with its factor's sign).
bool MiembrosLineaLosaF(const ModeloLosaFT& modelo, const ResultadosLosaF& resultados, const MaximasLosaF& maximas,
                        int linea, int caso, LineaLosaF& salida, QString* mensaje);

// The name a line has in the window's line list and the text of a case-list entry.
QString NombreLineaLosaF(const ModeloLosaFT& modelo, int linea);
// A load case reads "CP - CARGA PERMANENTE"; a combination, for the shear and moment view, its
// factored terms ("1.20 CP+1.60 CV", a factor of 0 leaves its case out except the first) and,
// for the deflected shape (`factores` false), the plain sum of its cases ("CP + CV").
QString TextoCasoLosaF(const ModeloLosaFT& modelo, int caso, bool factores = true);

struct DisenoMiembroLosaF {
  int32_t Miembro = 0, JuntaI = 0, JuntaJ = 0;
  double L = 0;  // m
  bool OpcionE = false;  // a beam with stirrups; otherwise a slab strip
  QString Dimensiones;
  double MuSupI = 0, MuInfI = 0;
  double AsSupI = 0, AsCompInfI = 0;  // top steel; bottom compression steel of the MuSupI design
  double AsInfI = 0, AsCompSupI = 0;  // bottom steel; top compression steel of the MuInfI design
  double MuSupJ = 0, MuInfJ = 0;
  double AsSupJ = 0, AsCompInfJ = 0;
  double AsInfJ = 0, AsCompSupJ = 0;
  double AsMin = 0;
  double VMax = 0, Vu = 0, VC = 0, VMaxI = 0, VMaxJ = 0;  // tf, tf/m², tf/m², tf, tf
  double Separacion = 0;  // cm, beams
  int32_t Ramas = 0;
  uint8_t BarraEstribo = 0;  // 0 bar of 3/8", 1 bar of 1/2"
  QString Mensaje;
  bool ExcedeVc = false;
  double VcAdmisible = 0;  // tf, slabs: 0.85 VC B d
};

// The design of a resistant line (the diagram window's design view): its members, in the order
// of SeleccionarLineaLosaF, each enveloped over every combination, with f'c, fy and the cover of g.
bool DisenarLineaLosaF(const ModeloLosaFT& modelo, const ResultadosLosaF& resultados, const DatosGeneralesDisenoT& g,
                       int linea, LineaLosaF& miembros, std::vector<DisenoMiembroLosaF>& diseno, QString* mensaje);

struct DisenoJuntaLosaF {
  int32_t Junta = 0;
  double Area = 0, Ry = 0, Qult = 0;  // m², tf, tf/m²
  bool Columna = false;               // a column is checked for punching here
  double vu = 0, vc = 0;              // tf/m²
  double Perimetro = 0;               // b0, m
  QString Mensaje;
};

struct DisenoLosaFT {
  std::vector<DisenoMiembroLosaF> Miembros;  // 1..NMiembros at 0..NMiembros-1
  std::vector<DisenoJuntaLosaF> Juntas;      // 1..NJuntas at 0..NJuntas-1
};

// The design report's computation with the general data g: every member, the soil stress of every
// joint and, when g.Punzonado is on, punching at every column.
bool DisenarLosaF(const ModeloLosaFT& modelo, const ResultadosLosaF& resultados, const DatosGeneralesDisenoT& g,
                  DisenoLosaFT& diseno, QString* mensaje);

inline const QString MensajeCorteLinea = QStringLiteral("Vu > Vc");
inline const QString MensajeCorteAdmisible = QStringLiteral("Corte VU > VC Admis.");

}  // namespace cimbra
