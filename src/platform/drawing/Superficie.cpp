/*
 * Holds a picture in a QImage with the pen, font, colours and draw mode used on it, and draws
 * lines and polygons by GDI's pixel rules through a QPainter. Pintor() begins the painter on first
 * use and TerminarPintor() ends it before the image is replaced, cleared or handed out, so a
 * painter reference must be fetched again after such a call. Poligono fills its figure and leaves
 * one-pixel outlines to TrazarLinea, which cuts lines reaching far outside. Callers work in
 * drawing pixels; the base transform scales them to an image resolucion_ times larger.
 */
#include "platform/drawing/Superficie.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/engine/Redondeo.h"
#include "core/engine/Texto.h"
#include "platform/drawing/IndiceEtiquetas.h"

namespace cimbra {

namespace {

constexpr int kPuntosPorMetro96 = 3780;  // 96 dpi

// Negative sizes count as zero and give a null image, which the drawing methods test for. The
// density grows with the factor, so the physical size stays the same: 378 drawing pixels measure
// 0.1 m at factor 1 (378 at 3780 per metre) and at factor 2 (756 at 7560).
QImage ImagenNueva(int ancho, int alto, uint32_t fondo, int resolucion = 1) {
  QImage imagen(std::max(ancho, 0) * resolucion, std::max(alto, 0) * resolucion, QImage::Format_RGB32);
  imagen.setDotsPerMeterX(kPuntosPorMetro96 * resolucion);
  imagen.setDotsPerMeterY(kPuntosPorMetro96 * resolucion);
  if (!imagen.isNull()) imagen.fill(ColorQt(fondo));
  return imagen;
}

// The picture's rectangle widened by a margin, in drawing pixels: lines and polygons are cut
// to it before they reach the painter, whose fixed-point rasterizer overflows far outside.
constexpr double kMargenRecorte = 64.0;

// Liang-Barsky: the part of the segment inside `r`, and how far along it the part starts (0..1).
bool RecortarSegmento(const QRectF& r, QPointF& a, QPointF& b, double* inicio) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  // t0 and t1 bound the part still kept. In a 100 x 100 picture with its margin (-64 to 164), the
  // line (-1000, 50) to (1000, 50) enters at 936 / 2000 = 0.468 and leaves at 1164 / 2000 = 0.582,
  // so it is cut to x from -64 to 164.
  double t0 = 0.0, t1 = 1.0;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this side there is no crossing, and the division below would be by zero; a
    // negative q then means the segment lies wholly outside.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p crosses this side inwards and can only raise the start; a positive one crosses
    // it outwards and can only lower the end. Once they pass each other nothing is left inside,
    // and a and b stay as given.
    if (p[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // Both new ends are measured from the old start, so it is kept before a is overwritten.
  const QPointF a0 = a;
  a = a0 + QPointF(dx, dy) * t0;
  b = a0 + QPointF(dx, dy) * t1;
  if (inicio) *inicio = t0;
  return true;
}

// Sutherland-Hodgman against the four sides of `r`.
QPolygonF RecortarPoligono(const QPolygonF& poligono, const QRectF& r) {
  QPolygonF salida = poligono;
  for (int lado = 0; lado < 4 && !salida.isEmpty(); ++lado) {
    auto dentro = [&](const QPointF& q) {
      switch (lado) {
        case 0: return q.x() >= r.left();
        case 1: return q.x() <= r.right();
        case 2: return q.y() >= r.top();
        default: return q.y() <= r.bottom();
      }
    };
    // Called for edges with one end on each side of the limit, so the two coordinates differ and
    // the divisor is not zero.
    auto corte = [&](const QPointF& a, const QPointF& b) {
      const double t = lado == 0   ? (r.left() - a.x()) / (b.x() - a.x())
                       : lado == 1 ? (r.right() - a.x()) / (b.x() - a.x())
                       : lado == 2 ? (r.top() - a.y()) / (b.y() - a.y())
                                   : (r.bottom() - a.y()) / (b.y() - a.y());
      return a + (b - a) * t;
    };
    const QPolygonF entrada = salida;
    salida.clear();
    for (int i = 0; i < entrada.size(); ++i) {
      const QPointF& actual = entrada[i];
      // Adding the size before the modulo gives vertex 0 the last vertex as its predecessor, which
      // closes the figure.
      const QPointF& previo = entrada[(i + entrada.size() - 1) % entrada.size()];
      if (dentro(actual)) {
        // An edge coming in adds its crossing before its vertex, an edge going out adds the
        // crossing alone; this order keeps the outline in sequence for the next side.
        if (!dentro(previo)) salida << corte(previo, actual);
        salida << actual;
      } else if (dentro(previo)) {
        salida << corte(previo, actual);
      }
    }
  }
  return salida;
}

// The mask is a bitwise AND with the pixels already there; other mode values, not just ModoCopiar,
// paint over them.
QPainter::CompositionMode Composicion(int16_t modo) {
  return modo == Superficie::ModoMascara ? QPainter::RasterOp_SourceAndDestination
                                         : QPainter::CompositionMode_SourceOver;
}

// What drawing a line changes of the painter's state (its pen, its composition, its transform
// when another drawing left one), put back as it was once the line is drawn: a drawing makes many
// short lines, and saving and restoring the whole state for each costs more than the line does.
class EstadoDeTrazo {
 public:
  // When the transform already matches `base`, transformacion_ stays empty and the destructor
  // leaves the transform alone. The painter is held by reference and must outlive this object.
  EstadoDeTrazo(QPainter& p, const QTransform& base) : p_(p), lapiz_(p.pen()), modo_(p.compositionMode()) {
    if (p.transform() != base) {
      transformacion_ = p.transform();
      p.setTransform(base);
    }
  }
  ~EstadoDeTrazo() {
    if (p_.compositionMode() != modo_) p_.setCompositionMode(modo_);
    p_.setPen(lapiz_);
    if (transformacion_) p_.setTransform(*transformacion_);
  }
  EstadoDeTrazo(const EstadoDeTrazo&) = delete;
  EstadoDeTrazo& operator=(const EstadoDeTrazo&) = delete;

 private:
  QPainter& p_;
  const QPen lapiz_;
  const QPainter::CompositionMode modo_;
  std::optional<QTransform> transformacion_;
};

}  // namespace

uint32_t ValorRGB(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

// Style 5 wins over the width, and a width above 1 wins over the other styles. Qt counts dash
// lengths in pen widths, so with width 1 style 3 repeats every 9 + 6 + 3 + 6 = 24 pixels.
QPen LapizGDI(int ancho, int estilo, uint32_t color) {
  QPen lapiz(ColorQt(color));
  if (estilo == 5) return QPen(Qt::NoPen);
  if (ancho > 1) {
    lapiz.setWidth(ancho);
    lapiz.setCapStyle(Qt::RoundCap);
    lapiz.setJoinStyle(Qt::RoundJoin);
    return lapiz;
  }
  lapiz.setWidth(1);
  lapiz.setCosmetic(true);
  switch (estilo) {
    case 1: lapiz.setDashPattern({18, 6}); break;
    case 2: lapiz.setDashPattern({3, 3}); break;
    case 3: lapiz.setDashPattern({9, 6, 3, 6}); break;
    case 4: lapiz.setDashPattern({9, 3, 3, 3, 3, 3}); break;
    default: break;
  }
  return lapiz;
}

// White and factor 1 do not come from fondo_ and resolucion_ because imagen_ is declared, and so
// initialised, before them.
Superficie::Superficie(int ancho, int alto)
    : imagen_(ImagenNueva(ancho, alto, RGB(255, 255, 255))),
      fuente_(QStringLiteral("MS Sans Serif")),
      lapiz_(LapizGDI(1, 0, 0)) {
  FijarFontSize(8.25);
}

// Defined here because the header only forward-declares QPainter and IndiceEtiquetas, and their
// unique_ptr members need the full types to be destroyed.
Superficie::~Superficie() { TerminarPintor(); }

void Superficie::ReemplazarEtiqueta(size_t i, const EtiquetaColocada& etiqueta) {
  // Copied before the label is overwritten, since the index still lists it under this box. Without
  // an index nothing is lost: Indice() builds one from the lists. `i` must be a valid position.
  const QRect vieja = etiquetas_[i].caja;
  etiquetas_[i] = etiqueta;
  if (indice_) indice_->Reemplazada(i, vieja);  // the index holds the box it had
}

// The reference lasts until a later call finds the index out of date and builds another, or until
// Cls drops it.
IndiceEtiquetas& Superficie::Indice() const {
  if (!indice_ || !indice_->Vigente(*this)) indice_ = std::make_unique<IndiceEtiquetas>(*this);
  return *indice_;
}

int Superficie::ScaleWidth() const { return imagen_.width() / resolucion_; }
int Superficie::ScaleHeight() const { return imagen_.height() / resolucion_; }
bool Superficie::Vacia() const { return imagen_.isNull(); }

// The old picture is copied device pixel for device pixel, as both images have the same factor.
// Labels and obstacles are kept, and a zero size leaves the surface without a picture.
void Superficie::Redimensionar(int ancho, int alto) {
  TerminarPintor();
  QImage nueva = ImagenNueva(ancho, alto, fondo_, resolucion_);
  if (!nueva.isNull() && !imagen_.isNull()) {
    QPainter p(&nueva);
    p.drawImage(0, 0, imagen_);
  }
  imagen_ = nueva;
}

void Superficie::FijarResolucion(int factor) {
  factor = std::max(1, factor);
  if (factor == resolucion_) return;
  // Read before resolucion_ changes, because both divide by it: 200 drawing pixels taken from
  // factor 1 to 3 become 600 device pixels and still read as 200. Unlike Redimensionar, the new
  // picture starts blank.
  const int ancho = ScaleWidth(), alto = ScaleHeight();
  TerminarPintor();
  resolucion_ = factor;
  imagen_ = ImagenNueva(ancho, alto, fondo_, resolucion_);
}

QTransform Superficie::TransformacionBase() const { return QTransform::fromScale(resolucion_, resolucion_); }

// A cosmetic pen ignores the painter's transform, so its width is multiplied here; wider pens are
// scaled by the transform and pass unchanged.
QPen Superficie::LapizEnDispositivo(const QPen& lapiz) const {
  if (resolucion_ == 1 || !lapiz.isCosmetic()) return lapiz;
  QPen ancho = lapiz;
  ancho.setWidth(std::max(1, lapiz.width()) * resolucion_);
  return ancho;
}

// A live painter has to be told at once; one begun later takes the stored mode in Pintor().
void Superficie::FijarDrawMode(int16_t modo) {
  modoDibujo_ = modo;
  if (pintor_) pintor_->setCompositionMode(Composicion(modo));
}

void Superficie::FijarFont(const QFont& fuente) {
  fuente_ = fuente;
  if (pintor_) pintor_->setFont(fuente_);
}

void Superficie::FijarFontName(const QString& nombre) {
  QFont f = fuente_;
  f.setFamily(nombre);
  FijarFont(f);
}

// The size is set in pixels, never below 1: 8 points are 10.67 pixels, rounded to 11, which
// FontSize() reads back as 11 * 72 / 96 = 8.25.
void Superficie::FijarFontSize(double puntos) {
  QFont f = fuente_;
  f.setPixelSize(std::max(1, RedondearPixel(puntos * 96.0 / 72.0)));
  FijarFont(f);
}

double Superficie::FontSize() const { return fuente_.pixelSize() * 72.0 / 96.0; }

void Superficie::FijarFontBold(bool si) {
  QFont f = fuente_;
  f.setBold(si);
  FijarFont(f);
}

void Superficie::FijarFontItalic(bool si) {
  QFont f = fuente_;
  f.setItalic(si);
  FijarFont(f);
}

void Superficie::FijarFontUnderline(bool si) {
  QFont f = fuente_;
  f.setUnderline(si);
  FijarFont(f);
}

int Superficie::AnchoLinea(const QString& linea) const {
  constexpr size_t kFuentes = 16;
  constexpr qsizetype kLineas = 8192;
  auto suya = std::find_if(anchos_.begin(), anchos_.end(), [&](const auto& f) { return f.first == fuente_; });
  if (suya == anchos_.end()) {
    // When full, the font that was added first goes, however recently it was used. Erasing and
    // adding invalidate the iterator, so it is taken again below.
    if (anchos_.size() >= kFuentes) anchos_.erase(anchos_.begin());
    anchos_.push_back({fuente_, {}});
    suya = anchos_.end() - 1;
  }
  QHash<QString, int>& tabla = suya->second;
  if (const auto v = tabla.constFind(linea); v != tabla.cend()) return *v;
  const int ancho = QFontMetrics(fuente_).horizontalAdvance(linea);
  // A full table is emptied whole, which bounds its memory at the cost of measuring again.
  if (tabla.size() >= kLineas) tabla.clear();
  tabla.insert(linea, ancho);
  return ancho;
}

int Superficie::TextWidth(const QString& texto) const {
  int ancho = 0;
  for (const QString& linea : TextoVisible(texto).split(QLatin1Char('\n'))) ancho = std::max(ancho, AnchoLinea(linea));
  return ancho;
}

// Counts line breaks plus one, so an empty text is still one line high.
int Superficie::TextHeight(const QString& texto) const {
  return QFontMetrics(fuente_).height() * static_cast<int>(texto.count(QLatin1Char('\n')) + 1);
}

// The size, factor, colours, font, pen and draw mode survive; the painter must end before the
// image is filled.
void Superficie::Cls() {
  TerminarPintor();
  textoMenor_ = 0;
  etiquetas_.clear();
  obstaculos_.clear();
  indice_.reset();
  pruebasExactas_ = 0;
  elementosIndexados_ = 0;
  if (!imagen_.isNull()) imagen_.fill(ColorQt(fondo_));
}

// Without a picture the painter is returned inactive. Redimensionar and FijarImagen discard it, so
// the next call begins one on the new image.
QPainter& Superficie::Pintor() {
  if (!pintor_) {
    pintor_ = std::make_unique<QPainter>();
    if (!imagen_.isNull()) {
      pintor_->begin(&imagen_);
      pintor_->setRenderHint(QPainter::Antialiasing, false);
      pintor_->setRenderHint(QPainter::TextAntialiasing, true);
      pintor_->setCompositionMode(Composicion(modoDibujo_));
      pintor_->setFont(fuente_);
      pintor_->setTransform(TransformacionBase());
    }
  }
  return *pintor_;
}

const QImage& Superficie::Imagen() {
  TerminarPintor();
  // Set only when it changed: setting it on a picture shared with a copy would copy the pixels.
  const QString puntos = textoMenor_ > 0 ? QString::number(PuntosTextoMenor()) : QString();
  if (!imagen_.isNull() && imagen_.text(ClavePuntosTexto()) != puntos) imagen_.setText(ClavePuntosTexto(), puntos);
  return imagen_;
}

// The image is taken one pixel to one drawing pixel, whatever factor was set. Labels, obstacles
// and the smallest text noted are left as they were.
void Superficie::FijarImagen(const QImage& imagen) {
  TerminarPintor();
  resolucion_ = 1;
  imagen_ = imagen.convertToFormat(QImage::Format_RGB32);
  imagen_.setDotsPerMeterX(kPuntosPorMetro96);
  imagen_.setDotsPerMeterY(kPuntosPorMetro96);
}

// The caller puts the earlier pen back by selecting the returned one.
QPen Superficie::SeleccionarLapiz(const QPen& lapiz) {
  QPen anterior = lapiz_;
  lapiz_ = lapiz;
  return anterior;
}

void Superficie::Poligono(const QPoint* puntos, int cantidad) {
  if (imagen_.isNull() || cantidad < 2) return;
  static constexpr Qt::BrushStyle kTramas[] = {Qt::SolidPattern,   Qt::NoBrush,    Qt::HorPattern,
                                               Qt::VerPattern,     Qt::BDiagPattern, Qt::FDiagPattern,
                                               Qt::CrossPattern,   Qt::DiagCrossPattern};
  // The table follows the FillStyle numbering; a value outside 0 to 7 fills nothing.
  const Qt::BrushStyle trama = estiloRelleno_ >= 0 && estiloRelleno_ <= 7 ? kTramas[estiloRelleno_] : Qt::NoBrush;
  const QRectF marco = QRectF(0, 0, ScaleWidth(), ScaleHeight())
                          .adjusted(-kMargenRecorte, -kMargenRecorte, kMargenRecorte, kMargenRecorte);
  QPolygonF figura;
  for (int i = 0; i < cantidad; ++i) figura << QPointF(puntos[i]);
  const bool entera = marco.contains(figura.boundingRect());
  QPainter& p = Pintor();
  // The whole state is saved because the brush changes too, which EstadoDeTrazo does not restore.
  p.save();
  p.setTransform(TransformacionBase());
  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(ColorQt(colorRelleno_), trama));
  if (entera) p.drawPolygon(puntos, cantidad);
  else p.drawPolygon(RecortarPoligono(figura, marco));
  if (lapiz_.isCosmetic()) {
    // Edge by edge: each leaves out its last pixel, which the next edge starts on, so every
    // vertex is drawn, as the device outlines polygons.
    for (int i = 0; i < cantidad; ++i) {
      const QPoint& a = puntos[i];
      const QPoint& b = puntos[(i + 1) % cantidad];
      TrazarLinea(lapiz_, a.x(), a.y(), b.x(), b.y());
    }
  } else if (entera) {
    p.setBrush(Qt::NoBrush);
    p.setPen(LapizEnDispositivo(lapiz_));
    p.drawPolygon(puntos, cantidad);
  } else {
    // Outlining the cut figure would draw lines along the margin, so the original edges go one by
    // one to TrazarLinea, which cuts each.
    for (int i = 0; i < cantidad; ++i) {
      const QPoint& a = puntos[i];
      const QPoint& b = puntos[(i + 1) % cantidad];
      TrazarLinea(lapiz_, a.x(), a.y(), b.x(), b.y());
    }
  }
  p.restore();
}

void Superficie::TrazarLinea(const QPen& lapiz, int x1, int y1, int x2, int y2) {
  if (imagen_.isNull() || lapiz.style() == Qt::NoPen) return;
  const QRectF marco = QRectF(0, 0, ScaleWidth(), ScaleHeight())
                          .adjusted(-kMargenRecorte, -kMargenRecorte, kMargenRecorte, kMargenRecorte);
  if (!marco.contains(QPointF(x1, y1)) || !marco.contains(QPointF(x2, y2))) {
    // Far outside (a zoom of 1000, a huge pan): only the part near the picture is drawn, with
    // its dash pattern where the whole line would have it.
    QPointF a(x1, y1), b(x2, y2);
    double inicio = 0.0;
    if (!RecortarSegmento(marco, a, b, &inicio)) return;
    QPen recortado = lapiz;
    if (lapiz.style() != Qt::SolidLine) {
      // Qt measures the dash offset in pen widths. A one-pixel line of length 2000 cut at 0.468
      // starts its pattern 936 units in.
      const double ancho = std::max(1.0, lapiz.widthF());
      const double desde = std::hypot(double(x2) - x1, double(y2) - y1) * inicio / ancho;
      recortado.setDashOffset(recortado.dashOffset() + desde);
    }
    QPainter& p = Pintor();
    const EstadoDeTrazo estado(p, TransformacionBase());
    p.setPen(lapiz.isCosmetic() ? LapizEnDispositivo(recortado) : recortado);
    p.drawLine(a, b);
    return;
  }
  QPainter& p = Pintor();
  if (lapiz.isCosmetic() && x1 == x2 && y1 == y2) return;  // a line to its own start draws nothing
  const EstadoDeTrazo estado(p, TransformacionBase());
  if (!lapiz.isCosmetic()) {
    p.setPen(lapiz);
    p.drawLine(x1, y1, x2, y2);
    return;
  }
  if (resolucion_ > 1) {  // the left-out end pixel is a detail of one-to-one pictures only
    p.setPen(LapizEnDispositivo(lapiz));
    p.drawLine(x1, y1, x2, y2);
    return;
  }
  // Qt leaves out the last pixel only in its own drawing direction: draw both ends and put the
  // end pixel back as it was.
  const bool finDentro = imagen_.rect().contains(x2, y2);
  // At factor 1 drawing and image pixels coincide, so the end point indexes the image directly.
  const QRgb previo = finDentro ? imagen_.pixel(x2, y2) : 0;
  QPen conExtremos = lapiz;
  conExtremos.setCapStyle(Qt::SquareCap);
  p.setPen(conExtremos);
  p.drawLine(x1, y1, x2, y2);
  if (finDentro) {
    // Source mode writes the saved pixel back exactly; under the mask it would be ANDed with what
    // the line left. `estado` restores the mode on return.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(x2, y2, 1, 1), QColor::fromRgb(previo));
  }
}

// A painter made for a null image was never begun, hence the check before end().
void Superficie::TerminarPintor() {
  if (pintor_) {
    if (pintor_->isActive()) pintor_->end();
    pintor_.reset();
  }
}

}  // namespace cimbra
