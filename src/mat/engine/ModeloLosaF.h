#pragma once
// The one flexible mat held in memory (ModeloLosaF) and its record types.
//
// Every array is sized 0..count and used at 1..count (element 0 is never read); each count is a
// field of its own. The mat lies in the plane Z = 0: a line "en Dirección X" runs parallel to X
// (EjesX, LineasRX, stacked along Y, their spacings in TramosY); members with MDir 0 run along X.
// Lengths m, forces tf, moments tf·m.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace cimbra {

// The largest mat the program handles: the generator refuses more, the analysis too. Element
// numbers are 32-bit here, so every mat the generator makes can be stored and analysed.
inline constexpr int32_t MaximoJuntasLosa = 50000;
inline constexpr int32_t MaximoMiembrosLosa = 2 * MaximoJuntasLosa;

struct PuntoLosaF {
  double x = 0, Y = 0, Z = 0;
};

struct TipoVigaLosaF {
  int32_t Tipo = 0;
  double B = 0;  // width, m
  double H = 0;  // height, m
};

// A vertical force P (positive downward) and the moments about X and Y of one load case.
struct CargaColumnaLosaF {
  double P = 0, MX = 0, MY = 0;
};

struct ColumnaLosaF {
  int32_t NJunta = 0;  // the joint under the column; 0 while it stands on none
  double CP_P = 0, CP_MX = 0, CP_MY = 0;
  double CV_P = 0, CV_MX = 0, CV_MY = 0;
  double SX_P = 0, SX_MX = 0, SX_MY = 0;
  double SY_P = 0, SY_MX = 0, SY_MY = 0;
  double BX = 0, BY = 0;  // column dimensions in X and Y, m

  // The loads of load-case position 1..4 (CP, CV, SX, SY); zero loads for any other position.
  CargaColumnaLosaF Carga(int caso) const;
  void FijarCarga(int caso, const CargaColumnaLosaF& carga);
};

struct CasoCargaLosaF {
  QString Corto;   // "CP"
  QString Largo;   // "Carga Permanente"
  double FD = 1;   // the case's reduction factor
};

struct CombinacionLosaF {
  double Caso1 = 0, Caso2 = 0, Caso3 = 0, Caso4 = 0;
  double Factor(int caso) const;
};

// Three translations then three rotations of a joint, or three forces then three moments.
using Vector6LosaF = std::array<double, 6>;

struct ModeloLosaFT {
  QString Nombre;

  int32_t NEjesX = 0, NEjesY = 0;
  std::vector<QString> EjesX{1}, EjesY{1};
  int32_t NTramosX = 0, NTramosY = 0;
  std::vector<double> TramosX{0.0}, TramosY{0.0};

  int32_t NJuntas = 0;
  std::vector<double> XF{0.0}, YF{0.0}, ZF{0.0};
  std::vector<int32_t> LineaX{0}, LineaY{0};
  std::vector<double> Area{0.0};

  int32_t NMiembros = 0;
  std::vector<int32_t> I9{0}, J9{0};
  std::vector<uint8_t> MDir{0};
  std::vector<int32_t> VT{0};
  std::vector<bool> Principal{false}, OpcionE{false};

  std::vector<PuntoLosaF> LineasRX{1}, LineasRY{1};

  int32_t NTiposViga = 0;
  int32_t TipoVigaEditado = 0;
  std::vector<TipoVigaLosaF> TiposViga{1};

  int32_t NColumnas = 0;
  std::vector<ColumnaLosaF> Columnas{1};

  double NCasos = 0;  // a whole number
  std::vector<CasoCargaLosaF> Casos{1};
  int32_t NCombinaciones = 0;
  std::vector<CombinacionLosaF> Combinaciones{1};

  // Derived by CentrarCoordenadas.
  std::vector<double> XC{0.0}, YC{0.0}, ZC{0.0};
  std::vector<PuntoLosaF> LineasRXC{1}, LineasRYC{1};
  double XCentro = 0, YCentro = 0, AnchoX = 0, AnchoY = 0;

  // View fields.
  double AnguloVista1 = -90, AnguloVista2 = 0;
  uint8_t SoloSeleccion = 0;

  int NumeroCasos() const;  // NCasos as a loop bound (0 for anything below 1)

  // Resizes the joint arrays (or the member arrays) together to 0..n, keeping their contents.
  void DimensionarJuntas(int32_t n);
  void DimensionarMiembros(int32_t n);
};

inline ModeloLosaFT ModeloLosaF;

// ModoVista: what the drawing marks (the view tools `ID_Principal`, `ID_SDM` and the line commands).
enum class ModoVistaLosaF : uint8_t {
  Completa = 0,     // the whole grid
  LineaX = 1,       // one resistant line in X
  LineaY = 2,       // one resistant line in Y
  Principal = 3,    // the principal axes
  Dimensiones = 6,  // the members of one beam type
};
// One resistant line, in X or in Y.
inline bool VistaDeLinea(ModoVistaLosaF v) { return v == ModoVistaLosaF::LineaX || v == ModoVistaLosaF::LineaY; }

// What a press on the drawing picks (the selection tools `ID_SJuntas` … `ID_SVigasY`).
enum class ModoSeleccionLosaF : int16_t {
  Ninguno = 0,
  Juntas = 1,
  Vigas = 2,   // members in X and Y
  VigasX = 3,  // members along X only
  VigasY = 4,  // members along Y only
};
// The member modes: the band picks members instead of joints.
inline bool SeleccionaMiembros(ModoSeleccionLosaF modo) { return modo >= ModoSeleccionLosaF::Vigas; }

// Pointer mode of the drawing surface (the four mode tools).
enum class ModoZoomLosaF : uint8_t {
  Ninguno = 0,
  ZoomWindows = 1,
  ZoomRealtime = 2,
  ZoomEstacionario = 3,
  PanRealtime = 4,
};

// Selection and display state of the mat drawing that the model's procedures read.
struct EstadoGraficoLosaFT {
  std::vector<bool> JuntasSeleccionadas{false};
  std::vector<bool> MiembrosSeleccionados{false};
  int16_t MostrarLineaUnica = 0;  // SoloLineaActual: only the current line is drawn
  ModoVistaLosaF ModoMarcadoLosaF = ModoVistaLosaF::Completa;  // ModoVista
  int16_t LineaMostrada = 0;      // LineaActual
  uint8_t AjustarEscalaLosaF = 0;

  // ---- the picture (DibujoLosaF) ----
  uint8_t RecalcularEscala = 1, RecalcularVista = 1;  // the next redraw fits the scale again
  double EscalaBase = 0;      // pixels per metre at zoom 1
  double EscalaPantalla = 0;  // EscalaBase x FactorZoom (x 0.9 while plotting)
  int32_t CentroX = 0, CentroY = 0;
  double EscalaUnidad = 0;    // 1 / EscalaPantalla of the last redraw at zoom exactly 1
  double FactorTamano = 1;    // S: widths, marks and letters grow with the zoom
  std::vector<double> XP{0.0}, YP{0.0};  // projected joints, m
  double AnchoProyectado = 0, AltoProyectado = 0;
  double DistanciaPerspectiva = 0, DistanciaMinima = 0;  // D and Dmin, m; D 0 = not set
  int16_t SinPerspectiva = 0;  // -1: parallel projection instead of perspective (ID_QPerspectiva)
  uint8_t VistaPlanta = 1;     // the view being projected is the plan: always parallel
  uint8_t ModoPloteo = 0;       // the drawing export: 0.9 of the fitted scale
  uint8_t ModoGuardarGraficos = 0;

  // ---- display switches (16-bit on at -1, bytes on at 1) ----
  ModoSeleccionLosaF ModoSeleccion = ModoSeleccionLosaF::Ninguno;
  ModoZoomLosaF ModoZoom = ModoZoomLosaF::Ninguno;
  bool ModoInsercion = false;  // manual member insertion on
  int16_t JuntasVisibles = -1;
  int16_t NumerarJuntas = 0;
  uint8_t VerNumJuntasTemporal = 0;
  uint8_t NumerarMiembrosX = 0, NumerarMiembrosY = 0;
  uint8_t LongitudMiembrosX = 0, LongitudMiembrosY = 0;
  uint8_t DimensionMiembrosX = 0, DimensionMiembrosY = 0;
  int16_t NumeracionLineas = 0, VerNumLineasFijar = 0;
  uint8_t VerNumLineasTemporal = 0;
  int16_t VerColumnas = 0;
  uint8_t GraficarColumnas = 0;
  int16_t TamanoJuntaFija = -1;      // ID_TJunta; kept for the tool, no layer reads it
  uint8_t CoordenadasFlotantes = 1;  // ID_CoordF; kept for the tool, no layer reads it
  int16_t VerResortes = 0;
  uint8_t VerCargasColumnas = 0, CasoCargasColumnas = 1;
  int32_t JuntaResaltada = 0;
  std::vector<bool> JuntasPrincipales{false};
};
inline EstadoGraficoLosaFT EstadoGraficoLosaF;

// Selection arrays anew, all clear, for the model's counts.
void LimpiarSeleccionLosaF();

// The four standard load cases of a new mat: CP, CV (factor 1) and SX, SY (factor 1.4).
std::vector<CasoCargaLosaF> CasosNormales();
// The five combinations of the norm 1753-2006 over CP, CV, SX, SY.
std::vector<CombinacionLosaF> CombinacionesNorma();
// The load-case dialog's acceptance: 1 to 4 cases (1..n of `casos`), each with a factor above 0,
// and the combinations 1..m of `combinaciones`, whose factors of cases beyond n become 0. False,
// with the model unchanged and `error` set, otherwise.
bool AsumirCasosCombinaciones(ModeloLosaFT& modelo, const std::vector<CasoCargaLosaF>& casos,
                              const std::vector<CombinacionLosaF>& combinaciones, QString* error = nullptr);

// " U = 1.20 CP  + 1.60 CV ": the formula of a combination over the cases' codes (empty
// factors left out).
QString FormulaCombinacion(const CombinacionLosaF& combinacion, const std::vector<QString>& codigos);

}  // namespace cimbra
