#pragma once
// The last step of a drawing drawn whole that keeps its labels inside the surface: shrunk as far
// as a drawing may be (kReduccionMinimaEtiquetas of its fitted scale), the labels still past an
// edge are brought inside by the placement instead of shrinking the drawing further.

namespace cimbra {

// The smallest share of its fitted scale a drawing is drawn at to keep its labels inside: below
// it what the labels name would be too small to read.
inline constexpr double kReduccionMinimaEtiquetas = 0.5;

// True while an EtiquetasHaciaDentro lives.
bool EtiquetasTraidasDentro();

// While one lives, the label placement (ColocarEtiqueta, ColocarBloque, ColocarBurbuja and the
// pending labels that go through them) moves a piece asked for past an edge of the surface inside
// it, 2 pixels off the edge where it fits, before it looks for a free place, which then stays on
// the surface too. What it carries in as far as it needs are the captions: blocks of lines, and
// either the lines as wide as a third of the surface (kPorSuAncho) or the titles and caption lines
// the drawing declares (kDeclaradas: ColocarLeyenda, EtiquetasPendientes::Leyenda). The rest are
// values, which stay near their places; with kDeclaradas a value crowded out of its place takes the
// nearest free one within two of its letters, or the nearest there clear of every label.
class EtiquetasHaciaDentro {
 public:
  enum Leyendas { kPorSuAncho, kDeclaradas };
  explicit EtiquetasHaciaDentro(Leyendas leyendas = kPorSuAncho);
  ~EtiquetasHaciaDentro();
  EtiquetasHaciaDentro(const EtiquetasHaciaDentro&) = delete;
  EtiquetasHaciaDentro& operator=(const EtiquetasHaciaDentro&) = delete;

 private:
  bool antes_, declaradasAntes_;
};

}  // namespace cimbra
