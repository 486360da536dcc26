#pragma once
// Labels a drawing asks for while it draws and places last, once every body, bar and line they
// must keep off has been registered, so that ColocarEtiqueta finds them all.
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QLineF>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/engine/Redondeo.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"

namespace cimbra {

// A dimension value's air: a quarter of its letters' height, at least 2 pixels.
inline int AireDeCota(double alto) { return std::max(2, RedondearEntero(alto / 4.0)); }
// A placed label's air, from its box: the lesser side is its letters' height whichever way it reads.
inline int AireDeCaja(const QRect& r) {
  return std::max(2, static_cast<int>(std::lround(std::min(r.width(), r.height()) / 4.0)));
}

// The leader from a bar at (xa, ya) to the middle of the left end of its label, where the label
// was finally placed (`puesto`, its top-left corner; `alto`, its text height).
void LiderEtiqueta(Superficie& sup, int xa, int ya, QPoint puesto, double alto);

// A point's numbered circle as the labels around it see it: its centre and radius (drawing pixels)
// and the chords of its outline registered as obstacles.
struct CirculoDePunto {
  QPointF centro;
  double radio = 0;
  std::vector<QLineF> contorno = {};
};

// The boxed label of the point `circulos[propio]` (ColocarRotulo's box `caja` with the text at
// (x, y)), asked centred above its circle: where asked when nothing but its own circle crosses it
// (or within its letters' air of there); otherwise at the nearest place where the box is clear and
// a leader from its circle's edge, straight or else bent once (turning 30 to 90 degrees), runs on
// the surface clear of every label, leader and obstacle, twice a label's air off every other circle,
// up to the least air short of the box. The lines `delgadas` (thin outlines a drawing draws over) it
// may cross at 30 degrees or more; within a letter of one, or of its line carried on, it never runs
// at less. Where no place has such a leader: the nearest clear place nearer its own circle than any
// other by a label's air, without one and not `despejada`; else ColocarRotulo's. The leader is
// drawn, kept as the label's `lider` and registered as an obstacle. Returns the shift of box and text.
QPoint ColocarRotuloDePunto(Superficie& sup, const QString& texto, int x, int y, const QRect& caja, uint32_t relleno,
                            uint32_t contorno, const std::vector<CirculoDePunto>& circulos, size_t propio,
                            const std::vector<QLineF>& delgadas);

class EtiquetasPendientes {
 public:
  // `z`: the factor letters follow the zoom by (EscalaDibujo.FactorTexto).
  EtiquetasPendientes(Superficie& sup, double z) : sup_(sup), z_(z) {}

  // Measures `t` at `puntos` x z, underlined when asked, and keeps it at the point `posicion`
  // gives for that size, in whole pixels.
  template <typename F>
  void Texto(const QString& t, double puntos, F posicion, double angulo = 0, bool subrayado = false) {
    sup_.FijarFontUnderline(subrayado);
    const MedidaTexto m = MedirTexto(sup_, t, puntos, z_);
    sup_.FijarFontUnderline(false);
    const QPointF p = posicion(m);
    pendientes_.push_back({t, puntos, RedondearPixel(p.x()), RedondearPixel(p.y()), angulo, subrayado});
  }
  // Keeps `t`, at `puntos` x z, at the whole pixel `punto` its drawing worked out from its size.
  void TextoEn(const QString& t, double puntos, QPoint punto, double angulo = 0);
  // Keeps `t` at the whole pixel `punto` in the surface's font and ForeColor as they stand now (a
  // drawing that sets its letters itself, measuring each label before it asks for it).
  void TextoComoEsta(const QString& t, QPoint punto, double angulo = 0);
  // Keeps level lines from the whole pixel `punto`, each `interlinea` pixels below the one before,
  // in the surface's font and ForeColor as they stand now: placed as one block (ColocarLineas), so
  // that where their places are taken they move together.
  void LineasComoEstan(const QStringList& lineas, QPoint punto, int interlinea);
  // Keeps level lines each in its own font and place (a title over its captions), placed as one
  // block (ColocarBloque): where one is taken they move together and keep their spacing. A block
  // takes no leader.
  void Bloque(std::vector<LineaBloque> lineas);
  // The row under every label kept so far, each at its own size (a turned label hangs up from its
  // point, a level one and a block of lines down from it); INT_MIN when none is kept.
  int Fondo();
  bool Vacia() const { return pendientes_.empty(); }
  // A leader from the pixel (x, y) to the label kept last, drawn once that label is placed.
  void Lider(double x, double y);
  // The label kept last is the value of the dimension line `pieza` (pixels): where the placement
  // moves it further than its air (a quarter of its letters' height, at least 2 pixels) from where
  // it was asked and more than a letter from that line, a leader runs from the line to it, so that it
  // still reads as that piece's. Where the place it would take has no straight leader clear of the
  // other values, it takes the nearest free one within four letters that has one; where none has,
  // its leader bends once on its way round them.
  void DeCota(const QLineF& pieza) { pendientes_.back().cota = pieza; }
  // The label kept last may cross the registered lines `lineas` and is kept inside `zona` where
  // it can (ColocarEtiqueta's).
  void Cruzables(std::vector<QLineF> lineas, const QRect& zona);
  // The label kept last measures the piece whose box is `pieza` and stands off it: only where, placed
  // freely, it would come onto that piece is it kept inside `zona`, its leader with it.
  void FueraDe(const QRect& pieza, const QRect& zona) {
    pendientes_.back().pieza = pieza;
    pendientes_.back().fueraDe = zona;
  }
  // The label kept last looks for its place across the whole of `zona` first, not only as far as
  // it is long (ColocarEtiqueta's `zonaEntera`).
  void ZonaEntera(const QRect& zona);
  // The label kept last, where its zone has no free place, takes the place there clear of every
  // label that the fewest lines cross before it looks outside (ColocarEtiqueta's `sobreLineasEnZona`).
  void SobreLineasEnZona() { pendientes_.back().sobreLineasEnZona = true; }
  // The label kept last, moved further than its own air, keeps a line clear all round it from the
  // labels placed before it (ColocarEtiqueta's `renglonLibre`).
  void RenglonLibre() { pendientes_.back().renglonLibre = true; }
  // The label kept last is asked at `punto` instead where its box there stands wholly on the surface
  // and no other label is asked within its letters' height of it: there it reads as its own piece's
  // alone, where beside another value it would read as one figure with it.
  void AllaSiLibre(QPoint punto) { pendientes_.back().alla = punto; }
  // How many labels are kept so far: the next one kept is the Guardadas()-th, counting from 0.
  size_t Guardadas() const { return pendientes_.size(); }
  // The label kept last, where it would stand within a line of its own height of the label kept
  // `anterior`-th (as Guardadas() counts) and that one is placed on the surface, not wholly over
  // the pixel columns `desde` to `hasta`, keeps a line clear all round it from that one, looking for
  // its place in `zona` first. Over those columns a line drawn between the two tells them apart;
  // past its end, stacked that near, they read as one value's two lines.
  void ApartadaDe(size_t anterior, int desde, int hasta, const QRect& zona) {
    pendientes_.back().apartada = {anterior, desde, hasta, zona};
  }
  // The label kept last is drawn in `color` (0: the surface's ForeColor, which is left as found).
  void Color(uint32_t color);
  // The label kept last is a title or a caption line of the drawing, not a value (ColocarLeyenda).
  void Leyenda();
  // The label kept last (a drawing's title) is placed no nearer than its air, or theirs, to any label
  // placed before it, nor nearer than its letters' height to one beside it on its row, going down
  // from where it is asked: values moved in the placement come near it.
  void BajoLasDemas() { pendientes_.back().bajoLasDemas = true; }
  // An arrow of the drawing as drawn (its box), which keeps other forces' values from reading as its.
  void Flecha(const QRect& caja) { flechas_.push_back(caja); }
  // The label kept last is the value of the arrow kept last and may stand on `propias`, the outline
  // of its own diagram, where it must leave its place for one beside its arrow (TraerJuntoASuFlecha).
  void DeLaFlecha(std::vector<QLineF> propias = {});
  // A zoomed or panned drawing of a view laid out whole (DibujarConEtiquetasDentro) places its
  // labels as that view placed them: panned at zoom 1, each where the whole view put it, moved by
  // the pan; zoomed, each asked for where the whole view moved it, the move enlarged.
  void ComoEnVistaEntera() { comoEnVista_ = true; }
  // The label kept last is written where it is asked for, with no search for a place (a zoomed
  // view's label at the place the view laid out whole gave it, enlarged).
  void Fija() { pendientes_.back().fija = true; }
  // The label kept last stands wholly on the surface or wholly off it, never cut by its left or
  // right edge (a value cut through its figures reads as another number): where the placement would
  // leave it cut, or where it is written with no search across the edge, it stands wholly past that
  // edge, on its row, for a pan to bring in.
  void EnteraOFuera() { pendientes_.back().enteraOFuera = true; }
  // The arrows kept so far, in the order drawn.
  const std::vector<QRect>& Flechas() const { return flechas_; }
  // Places the labels in the order they were asked for, each at its own size, then its leaders;
  // leaves the font as found but at 8 points and not underlined, and the list empty.
  void Colocar();
  // How many arrows' values placed so far stand not wholly on the surface (wholly off it, or cut
  // by its edge) with some of their arrow on it.
  size_t ValoresFuera() const;
  // The values placed from now on that the surface's edge cuts keep the picture under them, for
  // TraerValoresJuntoASusFlechas to wipe them off.
  void GuardarDebajoDeLosValores() { traer_ = true; }
  // Moves each of those beside its arrow (TraerJuntoASuFlecha), after every other label, so that
  // none moves for it; returns how many stay off for want of a clear place there. The piece the
  // edge left of one is wiped, whether it moves or stays off, but for the pixels of any label
  // written over it since. A value whose arrow is wholly off the surface stays with it.
  size_t TraerValoresJuntoASusFlechas();

 private:
  struct Pendiente {
    QString texto;
    double puntos;
    int x, y;
    double angulo;
    bool subrayado;
    std::vector<QPoint> lideres = {};
    std::optional<QLineF> cota = {};
    QRect zona = {};
    std::vector<QLineF> cruzables = {};
    QRect pieza = {}, fueraDe = {};  // the piece it stands off, and its zone where it would not
    bool zonaEntera = false;
    bool sobreLineasEnZona = false;
    bool renglonLibre = false;
    std::optional<QPoint> alla = {};  // where it would rather stand, if clear there (AllaSiLibre)
    struct {
      size_t anterior = SIZE_MAX;
      int desde = 0, hasta = 0;
      QRect zona = {};
    } apartada = {};
    bool fija = false;
    bool enteraOFuera = false;
    uint32_t color = 0;
    bool leyenda = false;
    bool bajoLasDemas = false;  // goes down clear, by its air, of every label placed before it
    std::optional<QFont> fuente = {};  // the whole font (and `color` always) of a label kept as it stood
    QStringList debajo = {};           // lines under it, `interlinea` pixels apart, placed with it
    int interlinea = 0;
    std::vector<LineaBloque> bloque = {};  // a block's lines, each in its own font, placed as one
    size_t flecha = SIZE_MAX;              // the arrow it is the value of, in `flechas_`
    std::vector<QLineF> propias = {};
    // While values cut by the edge are moved, the picture under such a one's first place.
    QImage debajoDelValor = {};
    QRect pixelesDebajo = {};
  };
  // The leader of the dimension value `p`, placed last, where it moved further than its air.
  void LiderDeCota(const Pendiente& p);
  // Where `tomaria`, the box the dimension value `p` would be placed in, leaves it beyond its air of
  // its line with no leader clear of the other values: the nearest free box that reads as its line's.
  std::optional<QRect> PlazaDeCota(const Pendiente& p, const QRect& tomaria) const;
  // Where `caja`, the box the dimension value `p` would take beyond its air of its place, leaves a
  // later dimension value written the other way (from `desde` on, asked in `pedidas`) no free box
  // within its air of its place, which it has without `p`: the nearest free box within `p`'s air of
  // its line that leaves each such value one.
  std::optional<QRect> PlazaQueDejaSitio(const Pendiente& p, const QRect& caja, size_t desde,
                                         const std::vector<QRect>& pedidas) const;
  // Grows every placed label with a leader to take in its leader's end; returns them as they stood,
  // which Restituir puts back.
  std::vector<std::pair<size_t, EtiquetaColocada>> ConLosFinesDeSusLideres();
  void Restituir(const std::vector<std::pair<size_t, EtiquetaColocada>>& como);
  // `p` asked for lower, clear by the air of every label placed so far (BajoLasDemas).
  Pendiente BajadaDeLasDemas(const Pendiente& p);
  // Whether `p`, placed where it is asked, would come onto the piece it stands off (FueraDe).
  bool SobreSuPieza(const Pendiente& p);
  // The box the placement would take for `p` where it is asked (CajaQueTomaria's).
  QRect Tomaria(const Pendiente& p) const;
  // Whether the placement looks for a dimension value's own place for `p` (PlazaDeCota).
  bool BuscaPlazaDeCota(const Pendiente& p) const;
  // Sets the font of `p` on the surface (its own, or the surface's at its size and underline).
  void FijarFuente(const Pendiente& p);
  // `caja` stands across the surface's left or right edge.
  bool Cortada(const QRect& caja) const;
  // `caja` moved along its row wholly past the edge that cuts it, with a label's air.
  QRect PasadaElBorde(const QRect& caja) const;
  // Writes `p`, level, in the box `caja`, with no search for a place, as asked for at `pedido`;
  // where it went.
  QPoint Escribir(const Pendiente& p, QPoint pedido, const QRect& caja);
  Superficie& sup_;
  double z_;
  std::vector<Pendiente> pendientes_;
  std::vector<QRect> flechas_;
  // The dimension lines of every value being placed, which no leader crosses but its own chain's.
  std::vector<QLineF> cadenas_;
  // Where the values after the one being placed are asked for, which no leader ends by.
  std::vector<QRect> despues_;
  bool traer_ = false;
  bool comoEnVista_ = false;
  // The arrows' values placed so far, each with its place in the surface's labels.
  std::vector<std::pair<size_t, Pendiente>> valores_;
};

}  // namespace cimbra
