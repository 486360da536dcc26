#pragma once
// The drawings of strips along a row of axes: the rigid strip's three views (geometry, factored
// shear and moment diagrams, reinforcement), each for a slab strip and a strip with a beam, and
// the toolkit they are built from, which the strip on elastic soil, the mat strips and the
// foundation beams draw with too: the frame that fits a strip to a surface under the shared
// zoom and pan, the mapping of stations along the strip to pixels, and the pieces every strip
// view repeats (elevation with its column stubs, span dimension chain, axis marks with their
// loads, end dimensions, diagrams, titles).
//
// Every view clears the surface, lays the background grid on screen (ModoExportacion 0), draws
// nothing more when the strip has no span, and writes EscalaDibujo: EscalaBase = 1/s of the last
// drawing at FactorZoom 1, FactorTexto = FactorSimbolo = EscalaBase x s. Every label goes through
// ColocarEtiqueta, after every line and body of the view is drawn.
#include <QString>

#include <cstdint>
#include <functional>
#include <array>
#include <vector>

#include "platform/drawing/VistaDibujo.h"

namespace cimbra {

class Superficie;
struct DatosGeneralesDisenoT;

// Spacing of the background grid behind the strip drawings, pixels.
inline constexpr int EspaciadoCuadriculaFranjas = 80;

// Stations along the strip: an abscissa a (m) from the drawn left end (the outer face of the
// first column) lies in pixel column X(a); a height h (m) above the reference row y0 (the
// underside of the strip) in row Y(h); k symbol units below the reference row in Fila(k).
// A label of a strip view waiting for its place: the views draw every line and body first and
// place their labels last, so that each label keeps clear of everything the view draws.
struct RotuloFranja {
  QString texto;
  int x = 0, y = 0;
  double angulo = 0;
  double puntos = 8;       // font size as set when it was asked for
  bool subrayado = false;
  bool negrita = false;
  QRect zona;              // where it is kept, when it names what lies there
  std::vector<QLineF> cruzables;  // outlines it may cross (ColocarEtiqueta's)
  bool alFinal = false;    // placed after every other label, to find its room among them
  bool zonaEntera = false; // its zone searched across its whole extent (ColocarEtiqueta's)
  bool soloEnZona = false; // never placed outside its zone (ColocarEtiquetaEnZona's)
};

// s: pixels per metre; x0: the strip's centre; y0: the reference row (both whole pixels); z:
// FactorSimbolo, which equals FactorTexto.
struct MarcoFranja : VistaDibujo {
  MarcoFranja() = default;
  MarcoFranja(const MarcoFranja&) = delete;
  double& E = z;              // FactorSimbolo
  double& F = z;              // FactorTexto
  double V = 1;               // symbol units of the vertical offsets: E, less when the fitted view is low
  double Lt = 0;              // m, drawn length: AX(1)/2 + sum of spans + AX(n)/2
  std::vector<double> a;      // m, a[i] abscissa of axis i (1..n); a[0] unused
  int ancho = 0, alto = 0;    // the surface, pixels
  // Rows of load-label blocks over the axis circles, when the columns stand too close for the
  // labels right of their arrows: 0 beside the arrows; 1 every block centred over its circle;
  // 2 alternate blocks one block higher.
  int nivelesCargas = 0;
  bool elastica = false;      // the strip on elastic soil, whose views keep their own measures
  mutable std::vector<RotuloFranja> rotulos;  // labels asked for, placed by ColocarRotulosFranja
  // Dash-dot axis lines (x, from row, to row) drawn once the labels stand, broken where one does.
  mutable std::vector<std::array<int, 3>> ejesPendientes;

  double XReal(double d) const { return x0 - (Lt / 2.0 - d) * s; }
  int X(double d) const;
  int XEje(int i) const { return X(a[static_cast<size_t>(i)]); }
  int Y(double h) const;
  int Fila(double k) const;
  int Ejes() const { return static_cast<int>(a.size()) - 1; }
};

// How a view fits its strip: the width term ScaleWidth x kx / (L + c) and the height term
// ScaleHeight x ky / altura, the smaller one; and the room the view needs above and below its
// reference row in metres (scaled) and in symbol units (fixed pixels at extents), so that the
// fitted view keeps its loads and titles inside the surface.
struct AjusteFranja {
  double kx = 0.8, c = 2, ky = 0.7, altura = 1;
  double metrosArriba = 0, unidadesArriba = 0, metrosAbajo = 0, unidadesAbajo = 0;
  double pixelesArriba = 0, pixelesAbajo = 0;  // text lines above and below, which no fitting closes up
  // A label of 8 points ending metrosIzquierda and pixelesIzquierda left of the strip's left end,
  // which the fitted view keeps on the surface.
  QString rotuloIzquierda{};
  double metrosIzquierda = 0, pixelesIzquierda = 0;
  double filaBase = 1 / 3.3;  // the underside's row, a fraction of the surface's height
  bool elastica = false;      // handed to the frame
  // Pixels per metre at zoom 1 below which the strip is not made smaller (nor further than its
  // fit): the scale that keeps its axis circles apart (EscalaCirculosEje).
  double escalaMinima = 0;
};

// The start every strip frame shares: clears the surface, grids it on screen, and sums the spans
// `luces` (1..n-1) into `largo`. False when there is nothing to draw (no span, a span or an end
// column size that is no positive number, an empty surface).
bool IniciarMarcoFranja(Superficie& sup, const std::vector<double>& luces, double ax1, double axn, double& largo);

// Fills the frame once its scale `s` is set in EscalaDibujo: the vertical offsets take `v` symbol
// units, the strip's centre stands in the surface's middle (W wide, Hp high) moved by the pan,
// its reference row at pixel `fila`; the axes from the spans `luces` between end columns ax1 and
// axn (L their sum).
void LlenarMarcoFranja(MarcoFranja& m, double s, double v, double W, double Hp, int fila,
                       const std::vector<double>& luces, double ax1, double L, double axn);

// The frame's set-up: clears, grids on screen, and fits the strip whose spans are `luces` (1..n-1)
// and whose end columns measure ax1 and axn along it. False when there is nothing to draw (no
// span, a span or size that is no positive number, an empty surface).
bool PrepararMarcoFranja(Superficie& sup, const std::vector<double>& luces, double ax1, double axn,
                         const AjusteFranja& ajuste, MarcoFranja& m);

// A label at (x, y) in the surface's current font, placed when the view ends.
void RotularFranja(Superficie& sup, const MarcoFranja& m, const QString& texto, int x, int y, double angulo);
// The same for a label that names what lies in `zona`, kept inside it where it can (ColocarEtiqueta's).
void RotularFranja(Superficie& sup, const MarcoFranja& m, const QString& texto, int x, int y, double angulo,
                   const QRect& zona, const std::vector<QLineF>& cruzables = {});
// Every label asked for, through ColocarEtiqueta in the order asked; the view's last step.
void ColocarRotulosFranja(Superficie& sup, const MarcoFranja& m);

// A column on an axis of the drawing.
struct ColumnaDibujo {
  bool presente = false;
  double AX = 0, AY = 0;   // m
  QString carga1, carga2;  // load labels beside its arrow ("P = ...", "M = ..."); empty: none
};

// How the load labels of `columnas` keep clear of each other in the fitted frame `m`: the value
// for m.nivelesCargas, and the pixels the blocks over the circles need above the frame's (at
// zoom 1, the fit's pixels).
int NivelesCargasFranja(Superficie& sup, const MarcoFranja& m, const std::vector<ColumnaDibujo>& columnas);
double PixelesCargasFranja(Superficie& sup, const MarcoFranja& m, int niveles);

// The radius of an axis circle beyond half its name's height, symbol units: smaller on elastic soil.
inline double RadioCirculoEje(bool elastica) { return elastica ? 8 : 10; }
// The smallest scale, pixels per metre at zoom 1, at which the circles of neighbouring present
// columns (`ejes` their names at 10 points, RadioCirculoEje) stand apart with 2 pixels between
// them, on the spans `luces` (1..n-1); 0 with fewer than two columns.
double EscalaCirculosEje(Superficie& sup, const std::vector<QString>& ejes, const std::vector<ColumnaDibujo>& columnas,
                         const std::vector<double>& luces, bool elastica);

// Pieces of the strip views, in the frame `m`.
// The elevation: a body Lt x alto standing on the reference row (the reinforcement look when
// `refuerzo`), and a 0.5 m stub on each present column from height `baseColumna`.
void DibujarAlzadoFranja(Superficie& sup, const MarcoFranja& m, double alto, double baseColumna,
                         const std::vector<ColumnaDibujo>& columnas, bool refuerzo);
// The stubs of the present columns from height `base` up to `tope` (m), open at their foot.
void DibujarColumnasFranja(Superficie& sup, const MarcoFranja& m, double base, double tope,
                           const std::vector<ColumnaDibujo>& columnas, bool refuerzo);
// The span dimension chain on row Fila(k) with ticks from Fila(k-10) to Fila(k+10) at every axis,
// the span lengths under it.
// With `rotulosArriba` the values stand over the line (a chain through the column stubs). The line
// and its ticks in `colorLinea`, the arrowheads and the last tick in `colorPuntas` (RGB numbers).
void DibujarCotaTramos(Superficie& sup, const MarcoFranja& m, const std::vector<double>& luces, double k,
                       bool rotulosArriba = false, uint32_t colorLinea = 0x0000FFu, uint32_t colorPuntas = 0x0000FFu);
// Axis circles with their names, load arrows and load labels above the column tops at height
// `tope`; `elevacion` symbol units between the column top and the circle's centre row less its text.
// The load labels stand right of the arrows, or over the circles as m.nivelesCargas says; the
// circle's radius is half the name's height and `radio` units, the second load label ends
// `segundaCarga` units over the column top. The arrows' shafts are 3 units wide either side, or 3
// pixels at any zoom with `astilFijo`.
void DibujarMarcasEje(Superficie& sup, const MarcoFranja& m, const std::vector<QString>& ejes,
                      const std::vector<ColumnaDibujo>& columnas, double tope, double elevacion = 47, double radio = 10,
                      double segundaCarga = 15, bool astilFijo = false);
// A vertical dimension of the height from h1 to h2 (m) on column x with extension lines from
// xe1 to xe2 and its value right of the line (left when `izquierda`); the arrowheads' tips
// `puntaArriba` and `puntaAbajo` pixels inside the ends, a symbol unit on elastic soil.
void DibujarCotaAltura(Superficie& sup, const MarcoFranja& m, int x, int xe1, int xe2, int y1, int y2,
                       const QString& texto, bool izquierda = false, double puntaArriba = 1, double puntaAbajo = 1);
// The two title lines, left-aligned at column x: the strip's title and name at 10 points,
// underlined (and bold when `negrita`), with its top at row y1, and the view's name at
// `puntosVista` points with its top at y2.
void DibujarTituloFranja(Superficie& sup, const MarcoFranja& m, int x, int y1, int y2, const QString& titulo,
                         const QString& nombre, const QString& vista, bool negrita = false, double puntosVista = 8);

// Shear and moment along the strip: for span i (1..n-1) the values at x (m from axis i).
struct ValoresDiagrama {
  double V = 0, M = 0;
};
using SolicitacionTramo = std::function<ValoresDiagrama(int tramo, double x)>;
// The shear diagram about row baseCortante (positive hanging below it, the rigid strip's sign, said
// on the drawing; positive above it with `cortanteArriba`, every value signed, said on the drawing too)
// and the moment diagram about row baseMomento
// (positive moment up), each span cut into round(4 L) slices, with the axis lines, the station
// labels on row filaEstaciones and the diagram names left of the strip; escalaV and escalaM in
// pixels per tf and per tf·m.
// The largest moment inside span i and its place x (m from axis i), as the analysis gives it.
struct MaximoTramo {
  double x = 0, M = 0;
};
using MaximoDeTramo = std::function<MaximoTramo(int tramo)>;
// The shears just inside a span's start and end as its diagram plots them (tf, positive on the
// side the diagram draws positive shear).
struct CortantesTramo {
  double VI = 0, VJ = 0;
};
using CortantesDeTramo = std::function<CortantesTramo(int tramo)>;
// `maximo`, when given, places and labels each span's largest moment (the value the sheet and the
// report print); without it the largest moment is sought on the slices' ends. `extremos`, when
// given, labels the end shears written upwards beside the axes: the rigid strip's where the columns
// push the span (below the line at the start, above it at the end), with `cortanteArriba` every one
// with its sign, over the line when positive; without it the end shears are not written.
// Where the diagrams put their axis lines and their values; the defaults are the rigid strip's.
struct MedidasDiagramas {
  int ejesDesde = 0, ejesHasta = 0;  // rows between which the dash-dot axis lines run
  int xNombres = 0;                  // right edge of "VU (tf)" and "Mu (tf·m)"
  double lineaSobrePico = 40;        // units the dotted line to a span's largest moment stops short of it
  double rotuloSobrePico = 3;        // units between that moment and the foot of its value
  double bajoApoyo = 0;              // units between a support moment's end and the top of its value
  double progresiva = 10;            // units "Progresiva (m)" ends left of 0.1 m before the strip
  // Printed over stored values: a value is written when its stored value shows in `decimales`
  // decimals (a positive one only on the rigid strip).
  double factor = 1;
  int decimales = 4;
  bool paneles = true;  // the slices' panels; without them the view draws its own
  // The overhangs past the first and the last axis (m) and their values t m in from the free end
  // (`final` the last one's); without it the diagrams run from axis to axis.
  std::function<ValoresDiagrama(bool final, double t)> voladizo{};
  double voladizoInicial = 0, voladizoFinal = 0;
};
void DibujarDiagramasFranja(Superficie& sup, const MarcoFranja& m, const std::vector<double>& luces,
                            const SolicitacionTramo& solicitacion, int baseCortante, int baseMomento,
                            double escalaV, double escalaM, int filaEstaciones, const MedidasDiagramas& medidas,
                            bool cortanteArriba = false, const MaximoDeTramo& maximo = {},
                            const CortantesDeTramo& extremos = {});

// The rigid strip's views of DatosFranja as the design left it (FuerzasEmpotramiento's span loads
// for the soil pressure), with the general design data; vista 0 geometry, 1 diagrams,
// 2 reinforcement (others draw nothing), the slab or beam drawing by DatosFranja.OpcionViga.
void DibujarGeometriaLosa(Superficie& superficie);
void DibujarGeometriaViga(Superficie& superficie);
void DibujarDiagramasLosa(Superficie& superficie);
void DibujarDiagramasViga(Superficie& superficie);
void DibujarRefuerzoLosa(Superficie& superficie, const DatosGeneralesDisenoT& generales);
void DibujarRefuerzoViga(Superficie& superficie, const DatosGeneralesDisenoT& generales);
void DibujarVistaFranjaRigida(Superficie& superficie, int vista, const DatosGeneralesDisenoT& generales);

// Joint numbers on the elastic strip's geometry, diagram and reaction views (16-bit boolean,
// -1 on): the strip window's "ID_Juntas" tool sets it.
inline int16_t FlagJuntas = 0;

// The strip on elastic soil as its design left it (the spring model's joints): vista 0 geometry,
// 1 factored shear and moment diagrams from the members' end values with the soil springs,
// 2 reinforcement, 3 spring reactions and displacements.
void DibujarVistaFranjaElastica(Superficie& superficie, int vista, const DatosGeneralesDisenoT& generales);

}  // namespace cimbra
