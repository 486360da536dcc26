#pragma once
// The picture surface every drawing of the program is drawn on: a QImage in device pixels
// (x to the right, y downwards, 96 dpi) with the state the original's picture boxes carried
// (colours, fill, font, draw mode) and a GDI-like "selected pen". Off-screen by itself; a window
// shows it by blitting Imagen().
//
// Colours are 24-bit RGB values with red in the low byte, as the original stores them.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QLineF>
#include <QPolygonF>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/drawing/ColorQt.h"

class QPainter;

namespace cimbra {

class IndiceEtiquetas;

// RGB(r, g, b) of the original: red in the low byte.
constexpr uint32_t RGB(int r, int g, int b) {
  return (static_cast<uint32_t>(r) & 0xFF) | ((static_cast<uint32_t>(g) & 0xFF) << 8) |
         ((static_cast<uint32_t>(b) & 0xFF) << 16);
}
uint32_t ValorRGB(const QColor& color);  // back to red-in-the-low-byte

// A pen as the device creates it: style 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
// 5 none; width 0 or 1 is the one-pixel (cosmetic) pen; a wider pen is always solid with round
// ends (styled pens exist only one pixel wide).
QPen LapizGDI(int ancho, int estilo, uint32_t color);

// A label placed through ColocarEtiqueta: its text, the top-left point its drawing asked for,
// the one it got (they differ when the label was moved clear) and its box, drawing pixels.
struct EtiquetaColocada {
  QString texto;
  QPoint pedido;
  QPoint colocado;
  double angulo = 0;
  QRect caja;
  // False when no nearby place was clear: it stayed where asked, or a value brought inside stands
  // near its anchor over the lines it lists in `cruzables`, clear of every label. A member's box that
  // stands over its neighbours' margins, its letters and theirs uncovered, counts as clear.
  bool despejada = true;
  // Obstacles this label may cross: the outline of what it names where it stands on it.
  std::vector<QLineF> cruzables{};
  // True for a value brought inside that found no free place within its reach of its anchor and
  // was carried further, where it may read as a neighbour's.
  bool masAllaDeSuAlcance = false;
  // A dimension's value: its dimension line (null for any other label) and, where it was moved
  // further than its air, the leader drawn from that line (or from a point's circle) to its box,
  // its points in order, two for a straight one, three for one that bends once (else empty).
  QLineF cota{};
  QPolygonF lider{};
  // A boxed label's letters, inside its box (null where the box is the text's own): a crowd of
  // boxes may overlap at their margins where none reaches another's letters.
  QRect letras{};
};

// A bar or line that labels must not cross: a segment of the given pen width, drawing pixels.
struct ObstaculoEtiqueta {
  QLineF linea;
  double ancho = 1;
};

// A drawing's picture carries its smallest text (Superficie::PuntosTextoMenor, points at the
// drawing's own pixels) in its file under this key, so that a copy read back (a report's print
// picture) can still be shown at a size that keeps that text readable; 0 when not known.
inline QString ClavePuntosTexto() { return QStringLiteral("PuntosTexto"); }
inline double PuntosTextoDeImagen(const QImage& imagen) { return imagen.text(ClavePuntosTexto()).toDouble(); }

class Superficie {
 public:
  // FillStyle values: 0 solid, 1 transparent, 2..7 hatches (horizontal, vertical, upward
  // diagonal, downward diagonal, cross, diagonal cross).
  static constexpr int16_t RellenoSolido = 0;
  static constexpr int16_t RellenoTransparente = 1;
  // DrawMode values used by the program: 13 copy pen, 9 mask pen (destination AND pen colour).
  static constexpr int16_t ModoCopiar = 13;
  static constexpr int16_t ModoMascara = 9;

  explicit Superficie(int ancho = 0, int alto = 0);
  ~Superficie();
  Superficie(const Superficie&) = delete;
  Superficie& operator=(const Superficie&) = delete;

  // Inner size in pixels. Resizing keeps the picture's top-left part and clears the rest.
  int ScaleWidth() const;
  int ScaleHeight() const;
  bool Vacia() const;  // no picture (size 0): nothing is drawn
  void Redimensionar(int ancho, int alto);

  // Device pixels per drawing pixel (1 by default). A report picture is drawn at a larger
  // factor so that it prints sharp: every coordinate, size and font stays in drawing pixels,
  // the picture holds factor x factor pixels for each, and one-pixel pens grow with it.
  int Resolucion() const { return resolucion_; }
  void FijarResolucion(int factor);
  // The painter transform of drawing pixels; primitives that reset the painter's transform
  // set this one instead.
  QTransform TransformacionBase() const;
  // A pen as it is drawn on this surface: a one-pixel (cosmetic) pen is `Resolucion` device
  // pixels wide.
  QPen LapizEnDispositivo(const QPen& lapiz) const;

  // Label boxes placed so far and the obstacles registered for them; Cls starts both afresh.
  const std::vector<EtiquetaColocada>& Etiquetas() const { return etiquetas_; }
  const std::vector<ObstaculoEtiqueta>& Obstaculos() const { return obstaculos_; }
  void AgregarEtiqueta(const EtiquetaColocada& etiqueta) { etiquetas_.push_back(etiqueta); }
  // Puts `etiqueta` in place of the label `i` of the list (a label moved after others were placed).
  void ReemplazarEtiqueta(size_t i, const EtiquetaColocada& etiqueta);
  // The point the drawing asked its last label for, where it had it placed from another point.
  void FijarPedidoUltimaEtiqueta(const QPoint& pedido) {
    if (!etiquetas_.empty()) etiquetas_.back().pedido = pedido;
  }
  // The last label is the value of the dimension line `cota`, led to from it by `lider`.
  void FijarCotaUltimaEtiqueta(const QLineF& cota, const QPolygonF& lider) {
    if (etiquetas_.empty()) return;
    etiquetas_.back().cota = cota;
    etiquetas_.back().lider = lider;
  }
  void RegistrarObstaculo(const QLineF& linea, double ancho) { obstaculos_.push_back({linea, ancho}); }
  // Where those labels and obstacles lie, for the label placement: brought up to the lists on
  // each question, started afresh when the surface is cleared or resized.
  IndiceEtiquetas& Indice() const;
  // The exact place tests the label placement's searches made since the last Cls: the work the
  // labels cost beyond the map of free places the searches read. A search that falls off the map
  // shows here on any machine, where its time would show only on a quiet one.
  size_t PruebasExactas() const { return pruebasExactas_; }
  void ContarPruebaExacta() const { ++pruebasExactas_; }
  // The labels and obstacles the index has listed or marked on its maps since the last Cls, each
  // time it did: what keeping it up to the lists costs, which a label given another box must not
  // make that of listing everything again.
  size_t ElementosIndexados() const { return elementosIndexados_; }
  void ContarIndexados(size_t n) const { elementosIndexados_ += n; }

  uint32_t BackColor() const { return fondo_; }
  void FijarBackColor(uint32_t rgb) { fondo_ = rgb; }
  uint32_t ForeColor() const { return primerPlano_; }
  void FijarForeColor(uint32_t rgb) { primerPlano_ = rgb; }
  uint32_t FillColor() const { return colorRelleno_; }
  void FijarFillColor(uint32_t rgb) { colorRelleno_ = rgb; }
  int16_t FillStyle() const { return estiloRelleno_; }
  void FijarFillStyle(int16_t estilo) { estiloRelleno_ = estilo; }
  int16_t DrawMode() const { return modoDibujo_; }
  void FijarDrawMode(int16_t modo);

  // The surface's font. Sizes are points at 96 dpi, snapped to whole pixels as the device does
  // (FontSize 8 is 11 px, reads back 8.25).
  const QFont& Font() const { return fuente_; }
  void FijarFont(const QFont& fuente);
  void FijarFontName(const QString& nombre);
  void FijarFontSize(double puntos);
  double FontSize() const;
  void FijarFontBold(bool si);
  void FijarFontItalic(bool si);
  void FijarFontUnderline(bool si);
  int TextWidth(const QString& texto) const;
  int TextHeight(const QString& texto) const;
  // The smallest font any text drawn since the last Cls was written in, points at 96 dpi of the
  // drawing pixels (0 when none): what a printed copy must keep readable.
  double PuntosTextoMenor() const { return textoMenor_ > 0 ? textoMenor_ * 72.0 / 96.0 : 0.0; }
  void AnotarTexto() { AnotarTextoMenor(fuente_.pixelSize()); }
  // The same in pixels, for a picture put back with FijarImagen after it was drawn here.
  int TextoMenorPixeles() const { return textoMenor_; }
  void AnotarTextoMenor(int pixeles) {
    if (pixeles > 0 && (textoMenor_ == 0 || pixeles < textoMenor_)) textoMenor_ = pixeles;
  }

  // Clears the picture to BackColor and forgets the placed labels and obstacles.
  void Cls();

  // The painter on the picture, begun on first use with antialiasing off (the GDI look), the
  // draw mode and the surface's font. Imagen() ends it, so take the painter again after; the
  // picture it returns carries its smallest text under ClavePuntosTexto.
  QPainter& Pintor();
  const QImage& Imagen();
  // Replaces the picture (a loaded or copied image), resizing the surface to it.
  void FijarImagen(const QImage& imagen);

  // GDI-style pen selection for the primitives: returns the pen selected before.
  QPen SeleccionarLapiz(const QPen& lapiz);
  const QPen& LapizSeleccionado() const { return lapiz_; }
  // A closed polygon outlined with the selected pen and filled with FillColor in FillStyle.
  void Poligono(const QPoint* puntos, int cantidad);
  // The device's MoveTo/LineTo with `lapiz`: a one-pixel pen draws from (x1, y1) towards
  // (x2, y2) and leaves out the pixel (x2, y2), its dash pattern starting at (x1, y1).
  // Coordinates are device pixels whatever transform the painter holds.
  void TrazarLinea(const QPen& lapiz, int x1, int y1, int x2, int y2);

 private:
  void TerminarPintor();

  QImage imagen_;
  std::unique_ptr<QPainter> pintor_;
  QFont fuente_;
  QPen lapiz_;
  uint32_t fondo_ = RGB(255, 255, 255);
  uint32_t primerPlano_ = 0;
  uint32_t colorRelleno_ = 0;
  int16_t estiloRelleno_ = RellenoTransparente;
  int16_t modoDibujo_ = ModoCopiar;
  int resolucion_ = 1;
  int textoMenor_ = 0;  // pixels
  std::vector<EtiquetaColocada> etiquetas_;
  std::vector<ObstaculoEtiqueta> obstaculos_;
  mutable std::unique_ptr<IndiceEtiquetas> indice_;
  mutable size_t pruebasExactas_ = 0;
  mutable size_t elementosIndexados_ = 0;
  // The widths of the lines measured, for each font lately used: a drawing measures its few texts
  // again and again (every value of a long strip's diagrams, each label's box and its measure).
  mutable std::vector<std::pair<QFont, QHash<QString, int>>> anchos_;
  int AnchoLinea(const QString& linea) const;
};

}  // namespace cimbra
