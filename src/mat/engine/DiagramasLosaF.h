#pragma once
// The drawings of one resistant line of an analysed mat: the shear and moment diagrams or the
// deflected shape of one case or combination, or the design of the line (steel at each joint,
// enveloped moments and shears, stirrups or the slab's admissible shear). Every drawing lays the
// same frame around its content: the line's elevation as a band of beam depth, the crossing axes
// with their bubbles, column loads, a soil spring at every joint, the depth and the member-length
// dimensions and a title. A line in X is drawn across the surface, a line in Y up it.
//
// Drawn on the drawing layer; every text goes through ColocarEtiqueta after every line and body
// is drawn, so that none lies over another or over a line. The background grid (OpcionCuadricula)
// is laid on screen only (ModoExportacion 0). Writes EscalaDibujo: EscalaBase = r1/s1 of the
// drawing at zoom 1, FactorTexto = FactorSimbolo = EscalaBase x s, the factor r of every pixel
// offset and font size: r1 is 1 on a surface that holds the view's fixed offsets, less on a
// smaller one, and r grows with the zoom.
#include <QString>

#include <vector>

#include "mat/engine/DisenoLosaF.h"
#include "platform/drawing/Superficie.h"

namespace cimbra {

enum class VistaDiagramaLosaF { CortesMomentos = 0, Deformada = 1, Diseno = 2 };

// What the window's state gives the drawings.
struct OpcionesDiagramaLosaF {
  double Zoom = 1.0;                                // 0 counts as 1
  double DesplazamientoX = 0, DesplazamientoY = 0;  // pan, pixels
  // Shear and moment view: each line scaled to its own largest end shear and moment; otherwise
  // every line and case shares one scale, 1.3 times the largest of the mat over all load cases.
  bool EscalaPorLinea = false;
  QString TituloCaso;   // the case-list entry shown, for the titles
  MaximasLosaF Maximas;
};

// Where the line lies on the surface: s pixels per metre, r the factor of pixel offsets and font
// sizes, (x0, y0) the pixel of the centre of the line's joints.
struct MarcoLineaLosaF {
  bool valido = false;  // false: no joints, no members or a line of length 0 (nothing is drawn)
  bool enY = false;
  double s = 0, r = 1, L = 0;  // L: length of the line, m
  int x0 = 0, y0 = 0;
  double H1 = 0, HN = 0;       // depth of the first and of the last member, m
  std::vector<double> Xr, Yr;  // joint coordinates from the line's centre, m, by joint number
  double X(int32_t p) const { return x0 + s * Xr[static_cast<size_t>(p)]; }
  double Y(int32_t p) const { return y0 - s * Yr[static_cast<size_t>(p)]; }
  int xp(int32_t p) const;
  int yp(int32_t p) const;
};

// The frame's fit for view `vista`: the scale takes the smaller of the length term (the surface's
// length times a fill fraction over L) and the room term (across the line: depth plus 12 m, or
// 7 m for a line in Y drawn off-screen). Writes EscalaDibujo as described above.
MarcoLineaLosaF MarcoLinea(const Superficie& sup, const ModeloLosaFT& modelo, const LineaLosaF& linea,
                           VistaDiagramaLosaF vista, const OpcionesDiagramaLosaF& opciones);

// The largest absolute end shear and end moment of the line as held.
void MaximosLineaLosaF(const LineaLosaF& linea, double& corte, double& momento);

// Draws the line. `diseno` pairs with `linea.Miembros` by position (the design view only).
void DibujarLineaLosaF(Superficie& sup, const ModeloLosaFT& modelo, const LineaLosaF& linea,
                       const std::vector<DisenoMiembroLosaF>& diseno, VistaDiagramaLosaF vista,
                       const OpcionesDiagramaLosaF& opciones);

// The label of line position `linea` in the window's list: "LRX ( i ) Dirección X" or "LRY ( j ) Dirección Y".
QString EtiquetaLineaLosaF(const ModeloLosaFT& modelo, int linea);

}  // namespace cimbra
