#pragma once
// The last step of a drawing drawn whole that keeps its labels inside the surface: shrunk as far
// as a drawing may be (kReduccionMinimaEtiquetas of its fitted scale), the labels still past an
// edge are brought inside by the placement instead of shrinking the drawing further.

namespace cimbra {

// The smallest share of its fitted scale a drawing is drawn at to keep its labels inside: below
// it what the labels name would be too small to read.
inline constexpr double kReduccionMinimaEtiquetas = 0.5;

// While one lives, the label placement (ColocarEtiqueta, ColocarBloque, ColocarBurbuja and the
// pending labels that go through them) moves a piece asked for past an edge of the surface inside
// it, 2 pixels off the edge where it fits, before it looks for a free place, which then stays on
// the surface too.
class EtiquetasHaciaDentro {
 public:
  EtiquetasHaciaDentro();
  ~EtiquetasHaciaDentro();
  EtiquetasHaciaDentro(const EtiquetasHaciaDentro&) = delete;
  EtiquetasHaciaDentro& operator=(const EtiquetasHaciaDentro&) = delete;

 private:
  bool antes_;
};

}  // namespace cimbra
