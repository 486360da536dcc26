#pragma once
// Where a surface's placed labels and label obstacles lie, so that the label placement tests a
// box against its neighbours only, and searches a place around a label at a cost that does not
// grow with the labels already placed. The surface keeps one and brings it up to its lists
// before each question; a cleared or resized surface starts a new one.
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/drawing/Superficie.h"

namespace cimbra {

// The box of a label turned `angulo` degrees with the air other labels keep from it along its line:
// a quarter of its letters' height, at least 2 pixels. A text's box ends where its last letter's
// advance ends, so two boxes that merely touch print as one word ("cm2/metro0.16"). Two labels keep
// the air of both: a level label stands clear of an upright one's foot and the upright one of the
// level one's end, whichever was placed first.
QRect CajaConAire(const QRect& caja, double angulo);
QRect CajaConAire(const EtiquetaColocada& e);

// True when the segment, thickened to its pen width and a pixel of air, reaches inside the box.
bool CruzaCaja(const ObstaculoEtiqueta& o, const QRect& caja);
// True when the segment's centre line enters the box from x0 to x1 and y0 to y1 strictly (touching
// an edge is not entering).
bool TramoEntra(const QLineF& linea, double x0, double x1, double y0, double y1);

class IndiceEtiquetas {
 public:
  explicit IndiceEtiquetas(const Superficie& superficie);

  bool Vigente(const Superficie& superficie) const;  // made for the surface's size
  // The surface's label `i` now stands where it stands, in place of `cajaVieja`: the cells and the
  // maps are brought to it where the two lie, not made anew.
  void Reemplazada(size_t i, const QRect& cajaVieja);
  // No placed label's air overlaps the box, no placed label's box meets `conAire` (the box with
  // its own air) and no obstacle crosses the box but those on the line list `cruzables`.
  bool Libre(const QRect& caja, const QRect& conAire, const std::vector<QLineF>& cruzables = {});
  // The placed labels (their places in the surface's list, in order) among which are all those
  // whose air reaches the box.
  std::vector<uint32_t> EtiquetasCerca(const QRect& caja);
  // The same labels handed to `cada` once each, in no set order: for a question whose answer does
  // not hang on the order, which spares gathering and sorting a long line's many cells.
  template <class F>
  void ParaEtiquetasCerca(const QRect& caja, F&& cada) {
    Actualizar();
    const uint32_t consulta = NuevaConsulta();
    int c0, f0, c1, f1;
    Celdas(QRectF(caja.left(), caja.top(), caja.right() - caja.left(), caja.bottom() - caja.top()), c0, f0, c1, f1);
    for (int f = f0; f <= f1; ++f)
      for (int c = c0; c <= c1; ++c)
        for (uint32_t i : celdasEtiquetas_[static_cast<size_t>(f) * columnas_ + c]) {
          if (vistoEtiqueta_[i] == consulta) continue;
          vistoEtiqueta_[i] = consulta;
          cada(i);
        }
  }
  // The obstacles (their places in the surface's list, in order) among which are all those that
  // cross the box.
  std::vector<uint32_t> ObstaculosCerca(const QRect& caja);

  // The places around one label: `pedida` (and its box with air, `conAire`) moved by
  // displacements of at most `alcance` pixels each way, inside `limite` when it is given. The first tries are the exact test; a longer
  // search reads the map of the pixels the labels and obstacles cover, and falls back to the exact
  // test only where the map cannot tell (a box beside a line, or beyond the map). A search whose
  // map shows no place clear, or that has spent its exact tests, is over and finds nothing. A
  // label that may cross some obstacles (`cruzables`) reads a map of its window drawn without
  // them.
  class Busqueda {
   public:
    Busqueda(IndiceEtiquetas& indice, const QRect& pedida, const QRect& conAire, int alcance,
             const QRect& limite = QRect(), const std::vector<QLineF>& cruzables = {});
    bool Libre(QPoint desplazamiento);
    bool Agotada() const { return agotada_ || exactas_ >= kExactasMaximas; }
    // Once the map is read: the displacements (the larger of their two components) between
    // which a clear place may lie; 0 and INT_MAX before, or where places lie beyond the map (a
    // box larger than the map has the nearest one still).
    int Desde() const { return desde_; }
    int Hasta() const { return hasta_; }
    // True for a line QLineF's == takes for one of the label's crossable lines, looked up among
    // them sorted by their first end's x once the map is read.
    bool Cruzable(const QLineF& linea) const;
    const std::vector<QLineF>& Cruzables() const { return cruzables_; }

   private:
    static constexpr int kExactasPrimero = 16;
    static constexpr int kExactasMaximas = 50000;
    void Mapear();
    // The nearest displacement at which a box the map cannot hold may be free.
    int DesdeSinMapa() const;
    bool MapearConviene();
    static constexpr int kExactasCruzables = 256;
    bool Bit(const std::vector<uint64_t>& cajas, int x, int y) const {
      return (cajas[size_t(y) * palabras_ + size_t(x >> 6)] >> (x & 63)) & 1u;
    }
    IndiceEtiquetas& indice_;
    QRect pedida_, conAire_, limite_;
    std::vector<QLineF> cruzables_, ordenadas_;
    int alcance_;
    int pruebas_ = 0, exactas_ = 0;
    bool mapeada_ = false, agotada_ = false;
    int desde_ = 0, hasta_ = INT_MAX;
    // The window the map was read over, drawing pixels; for each place of the box in it (its
    // top-left pixel, from the window's), whether no pixel in the box blocks for certain
    // (sinCiertos) and whether none may block (sinPosibles). Rows of `palabras_` words.
    QRect ventana_;
    int palabras_ = 0;
    std::vector<uint64_t> sinCiertos_, sinPosibles_;
  };

 private:
  void Actualizar();
  // A mark for the labels and obstacles one question has met, new to all of them.
  uint32_t NuevaConsulta();
  void ActualizarMapa();
  void Celdas(const QRectF& r, int& c0, int& f0, int& c1, int& f1) const;

  // `cerca` and the items listed in the cells the rectangle overlaps, in order, each once.
  std::vector<uint32_t> EnCeldas(const std::vector<std::vector<uint32_t>>& celdas, const QRectF& r,
                                 std::vector<uint32_t> cerca = {}) const;
  // A map of the pixels of `region`, one bit a pixel in rows of `palabras` words.
  struct Plano {
    std::vector<uint64_t> bits;
    int palabras = 0;
    QRect region;
    void Crear(const QRect& r) {
      region = r;
      palabras = (r.width() + 63) / 64;
      bits.assign(static_cast<size_t>(palabras) * std::max(r.height(), 0), 0);
    }
  };
  static void MarcarObstaculo(const ObstaculoEtiqueta& o, Plano& ciertos, Plano& posibles);
  // True when the map holds a pixel of `caja` (a valid box; what lies beyond its region unread).
  static bool AlgunPixel(const Plano& mapa, const QRect& caja);
  static void MarcarFila(Plano& mapa, int fila, int x0, int x1);
  // Marks the pixels of `r` within `dentro` (clears them, with `borrar`) on the map.
  static void MarcarRectangulo(Plano& mapa, const QRect& r, const QRect& dentro, bool borrar = false);
  // The window's rows of the map, one bit for each pixel free of it (pixels beyond the map's region
  // free unless `fueraBloquea`), then each bit for the box of ancho x alto pixels whose top-left pixel it
  // is: free when all the box's pixels are. False when no row has a run of `ancho` free pixels
  // (every bit then clear).
  static bool CajasLibres(const Plano& mapa, const QRect& ventana, int ancho, int alto, int palabras,
                          bool fueraBloquea, std::vector<uint64_t>& cajas);
  // The placed labels' air and the obstacles over `ventana`, but those a search may cross; what
  // that cost (the obstacles met).
  size_t MapaSinCruzables(const Busqueda& busqueda, const QRect& ventana, Plano& ciertos, Plano& posibles);
  // The same over the whole region, for a list of crossable lines that searches ask again and
  // again (the outline every size label of a plan may cross), kept up to the lists like the
  // region's own map; none, and that over `ventana` made, while the list's windows cost less.
  struct MapaSin {
    std::vector<QLineF> cruzables;
    size_t trabajo = 0;
    Plano ciertos, posibles;
    size_t etiquetas = 0, obstaculos = 0;
  };
  static constexpr size_t kListasSin = 64, kMapasSin = 6;
  const MapaSin* MapaDeLaRegionSin(const Busqueda& busqueda, const QRect& ventana, Plano& ciertos, Plano& posibles);

  const Superficie& superficie_;
  int ancho_, alto_;
  // The grid of cells: every item is listed in each cell its reach overlaps, cells past the edge
  // taking what lies beyond it.
  QRect region_;
  int columnas_ = 0, filas_ = 0;
  std::vector<std::vector<uint32_t>> celdasEtiquetas_, celdasObstaculos_;
  std::vector<QRect> aires_;
  std::vector<uint32_t> raros_;  // obstacles with a coordinate that is no number
  double anchoMayor_ = 0;         // the widest pen among the others
  size_t etiquetas_ = 0, obstaculos_ = 0;
  std::vector<uint32_t> vistoEtiqueta_, vistoObstaculo_;
  uint32_t consulta_ = 0;
  // The map over the region: the pixels that block every box holding them (ciertos) and those
  // that may block a box holding them (posibles). Both hold the placed labels' air too, which has a
  // map of its own (mapaAires_) for the searches that may cross some obstacles; the labels' boxes,
  // which a new label's air keeps off, have theirs (mapaCajas_).
  Plano ciertos_, posibles_, mapaAires_, mapaCajas_;
  std::vector<MapaSin> mapasSin_;  // the last used last
  size_t etiquetasMapa_ = 0, obstaculosMapa_ = 0;
};

}  // namespace cimbra
