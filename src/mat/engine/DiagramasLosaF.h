#pragma once
// The drawings of one resistant line of an analysed mat: the shear and moment diagrams or the
// deflected shape of one case or combination, or the design of the line (steel at each end of
// every member, stirrups or the slab's shear check). Drawn on the drawing layer, every label
// through ColocarEtiqueta.
#include <QString>

#include <vector>

#include "mat/engine/DisenoLosaF.h"
#include "platform/drawing/Superficie.h"

namespace cimbra {

enum class VistaDiagramaLosaF { CortesMomentos = 0, Deformada = 1, Diseno = 2 };

// Where the line lies on the surface: position s (m) along the line goes to pixel x.
struct MarcoLineaLosaF {
  double inicio = 0, fin = 0;  // extent of the line, m
  int izquierda = 0, derecha = 0;
  int PixelX(double s) const;
};
MarcoLineaLosaF MarcoLinea(const Superficie& sup, const ModeloLosaFT& modelo, const LineaLosaF& linea);

// The position along the line (m) of joint j.
double PosicionEnLinea(const ModeloLosaFT& modelo, const LineaLosaF& linea, int32_t junta);

// Draws the line. `diseno` pairs with `linea.Miembros` by position (the design view only).
void DibujarLineaLosaF(Superficie& sup, const ModeloLosaFT& modelo, const LineaLosaF& linea,
                       const std::vector<DisenoMiembroLosaF>& diseno, VistaDiagramaLosaF vista, const QString& titulo);

// The label of line position `linea` in the window's list: "LRX ( i ) Dirección X" or "LRY ( j ) Dirección Y".
QString EtiquetaLineaLosaF(const ModeloLosaFT& modelo, int linea);

}  // namespace cimbra
