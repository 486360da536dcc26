#include "reports/engine/PaginasReporte.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <utility>
#include <cmath>
#include <numeric>

#include "core/engine/Texto.h"
#include "platform/drawing/Superficie.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/PlantillaReporte.h"

namespace cimbra {

namespace {

constexpr double Mm = PuntosPorPulgada / 25.4;   // dots per millimetre
constexpr double Pt = PuntosPorPulgada / 72.0;   // dots per point

const QColor ColorTexto(0x1A, 0x1A, 0x1A);
const QColor ColorSuave(0x55, 0x5F, 0x6B);
const QColor ColorRegla(0x3A, 0x4A, 0x5C);
const QColor ColorBarra(0xDD, 0xE4, 0xEC);
const QColor ColorCabeceraTabla(0xEE, 0xF1, 0xF5);
const QColor ColorBorde(0x9A, 0xA5, 0xB1);

QFont Crear(double puntos, bool negrita) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setPixelSize(int(std::lround(puntos * Pt)));
  f.setBold(negrita);
  return f;
}

QFont CrearLetra(Letra letra);

const QFontMetricsF& Metricas(Letra letra) {
  static QHash<int, QFontMetricsF*> cache;
  auto it = cache.find(int(letra));
  if (it == cache.end()) it = cache.insert(int(letra), new QFontMetricsF(FuenteLetra(letra)));
  return **it;
}

double Alto(Letra letra, double factor = 1.35) { return Metricas(letra).height() * factor; }

// A report measures the same labels, units and values for every element: each (letter, text)
// is measured once.
double AnchoTexto(Letra letra, const QString& texto) {
  static QHash<QPair<int, QString>, double> cache;
  const QPair<int, QString> clave(int(letra), texto);
  auto it = cache.constFind(clave);
  if (it != cache.constEnd()) return *it;
  if (cache.size() > 50000) cache.clear();
  return *cache.insert(clave, Metricas(letra).horizontalAdvance(texto));
}

double AltoEnvuelto(Letra letra, const QString& texto, double ancho) {
  // A text on one line that fits needs no wrapping layout.
  if (!texto.contains(QLatin1Char('\n')) && AnchoTexto(letra, texto) <= ancho) return Metricas(letra).height();
  return Metricas(letra).boundingRect(QRectF(0, 0, ancho, 1e7), Qt::TextWordWrap, texto).height();
}

constexpr double MargenEstrecho = 0.4 * PuntosPorPulgada;  // what a picture's text may take its room from

struct Geometria {
  QSizeF pagina;
  double izquierda = 20 * Mm, derecha = 15 * Mm, arriba = 12 * Mm, abajo = 12 * Mm;
  double altoEncabezado = 0, altoPie = 0;
  double aireImagen = 4 * Mm;  // between a picture and its frame
  bool estrecha = false;       // margins narrowed for the pictures' text
  double Ancho() const { return pagina.width() - izquierda - derecha; }
  double CuerpoArriba() const { return arriba + altoEncabezado; }
  double CuerpoAbajo() const { return pagina.height() - abajo - altoPie; }
  double AltoCuerpo() const { return CuerpoAbajo() - CuerpoArriba(); }
};

Geometria GeometriaPagina(const ReporteArmado& r, bool horizontal, bool estrecha) {
  Geometria g;
  const QSizeF pulgadas = QPageSize(PapelReporte(r.papel)).size(QPageSize::Inch);
  g.pagina = QSizeF(pulgadas.width() * PuntosPorPulgada, pulgadas.height() * PuntosPorPulgada);
  if (horizontal) g.pagina.transpose();
  g.altoEncabezado = Alto(Letra::Encabezado) * 2 + Alto(Letra::TituloReporte, 1.5) + 5 * Mm;
  g.altoPie = 9 * Mm;
  if (estrecha) {
    g.izquierda = g.derecha = g.arriba = g.abajo = MargenEstrecho;
    g.estrecha = true;
    g.aireImagen = 0.5 * Mm;
  }
  return g;
}

// A group's title slice. A title wider than the page goes on in further lines, broken between
// words, never cut.
double AltoTituloGrupo(const Geometria& g, const QString& titulo) {
  const double una = Alto(Letra::TituloGrupo, 1.45);
  return std::max(una, AltoEnvuelto(Letra::TituloGrupo, titulo, g.Ancho()) + una - Alto(Letra::TituloGrupo, 1.0)) + 1.2 * Mm;
}

// Where a picture lies in its slice: its frame, the width of the body and as tall as an empty
// page leaves under the title bar, and the drawing within it (its print copy cut to what is
// drawn), as large as the frame allows.
struct LugarImagen {
  QRectF marco, dibujo;
};

// Each picture's drawing in its print copy (CajaDibujo), found once for all the layouts tried.
using CajasImagenes = QHash<const GrupoArmado*, QRect>;

CajasImagenes BuscarCajas(const ReporteArmado& r) {
  CajasImagenes cajas;
  const auto buscar = [&](const GrupoArmado& grupo) {
    if (grupo.tipo != GrupoPlantilla::Tipo::Imagen) return;
    cajas.insert(&grupo, CajaDibujo(grupo.imagenImpresion.isNull() ? grupo.imagen : grupo.imagenImpresion));
  };
  for (const GrupoArmado& grupo : r.generales) buscar(grupo);
  for (const BloqueArmado& b : r.bloques)
    for (const GrupoArmado& grupo : b.grupos) buscar(grupo);
  return cajas;
}

LugarImagen ColocarImagen(const Geometria& g, const GrupoArmado& grupo, QRect caja) {
  const QImage& img = grupo.imagen;
  // Under the block's title bar and a group's title; on narrowed margins, only the group title
  // it has, and the slice's own air and the group's (2 and 2.5 mm).
  const double maxAlto = g.estrecha ? g.AltoCuerpo() - (Alto(Letra::TituloBloque, 1.6) + 2.5 * Mm) -
                                          (grupo.titulo.isEmpty() ? 0.0 : AltoTituloGrupo(g, grupo.titulo)) - 5 * Mm
                                    : g.AltoCuerpo() - Alto(Letra::TituloBloque, 1.6) - Alto(Letra::TituloGrupo, 1.45) - 10 * Mm;
  double ancho = g.Ancho(), alto = ancho * img.height() / std::max(1, img.width());
  if (alto > maxAlto) {
    alto = maxAlto;
    ancho = alto * img.width() / std::max(1, img.height());
  }
  LugarImagen l;
  l.marco = QRectF((g.Ancho() - ancho) / 2, 1 * Mm, ancho, alto);
  const QRectF dentro = l.marco.adjusted(g.aireImagen, g.aireImagen, -g.aireImagen, -g.aireImagen);
  const double escala = std::min(dentro.width() / std::max(1, caja.width()), dentro.height() / std::max(1, caja.height()));
  const QSizeF tam(caja.width() * escala, caja.height() * escala);
  l.dibujo = QRectF(dentro.center() - QPointF(tam.width() / 2, tam.height() / 2), tam);
  return l;
}

// The smallest text of the report's pictures as the page prints them (points; a large value when
// no picture says).
double PuntosImagenes(const Geometria& g, const CajasImagenes& cajas) {
  double menor = 1e9;
  for (auto it = cajas.begin(); it != cajas.end(); ++it) {
    if (it.key()->imagen.isNull()) continue;
    const double puntos = PuntosImpresosImagen(*it.key(), it.value(), ColocarImagen(g, *it.key(), it.value()).dibujo.width());
    if (puntos > 0) menor = std::min(menor, puntos);
  }
  return menor;
}

// The template's side and margins where its pictures' text prints at 8 points; otherwise the
// first of the other side, narrower margins, or both, that does, or else the one that prints it
// largest.
Geometria GeometriaLegible(const ReporteArmado& r, const CajasImagenes& cajas) {
  Geometria mejor = GeometriaPagina(r, r.horizontal, false);
  double puntos = PuntosImagenes(mejor, cajas);
  for (const auto& [horizontal, estrecha] : {std::pair{!r.horizontal, false}, std::pair{r.horizontal, true},
                                             std::pair{!r.horizontal, true}}) {
    if (puntos >= kPuntosLegibles) break;
    const Geometria g = GeometriaPagina(r, horizontal, estrecha);
    if (const double p = PuntosImagenes(g, cajas); p > puntos + 1e-9) {
      mejor = g;
      puntos = p;
    }
  }
  return mejor;
}

// A slice of a block: never split across pages.
struct Tramo {
  double alto = 0;
  QList<PiezaPagina> piezas;  // y relative to the slice's top, x relative to the body's left
  bool unirConSiguiente = false;
  int encabezadoTabla = -1;   // index of the slice to repeat above this one on a new page
  int grupo = -1, fila = -1;  // a table row: its group in the block and its row in the table
  int linea = -1;             // its line in its group: -1 the group's title, then 0, 1, ...
};

PiezaPagina Texto(QRectF r, const QString& t, Letra l, int al, QColor c = ColorTexto) {
  PiezaPagina p;
  p.tipo = PiezaPagina::Tipo::Texto;
  p.rect = r;
  p.texto = t;
  p.letra = l;
  p.alineacion = al;
  p.color = c;
  return p;
}

PiezaPagina Linea(QPointF a, QPointF b, double grosor, QColor c) {
  PiezaPagina p;
  p.tipo = PiezaPagina::Tipo::Linea;
  p.rect = QRectF(a, b);
  p.grosor = grosor;
  p.color = c;
  return p;
}

PiezaPagina Relleno(QRectF r, QColor c) {
  PiezaPagina p;
  p.tipo = PiezaPagina::Tipo::Relleno;
  p.rect = r;
  p.color = c;
  return p;
}

PiezaPagina Marco(QRectF r, double grosor, QColor c) {
  PiezaPagina p;
  p.tipo = PiezaPagina::Tipo::Marco;
  p.rect = r;
  p.grosor = grosor;
  p.color = c;
  return p;
}

constexpr int Izq = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int Der = Qt::AlignRight | Qt::AlignVCenter;
constexpr int Cen = Qt::AlignHCenter | Qt::AlignVCenter;

class Compositor {
 public:
  explicit Compositor(const ReporteArmado& r) : r_(r), cajas_(BuscarCajas(r)), g_(GeometriaLegible(r, cajas_)) {
    doc_.tamano = g_.pagina;
    doc_.horizontal = g_.pagina.width() > g_.pagina.height();
    doc_.papel = r.papel;
    doc_.margenes = QMarginsF(g_.izquierda, g_.arriba, g_.derecha, g_.abajo);
    doc_.margenesEstrechos = g_.estrecha;
    doc_.altoEncabezado = g_.altoEncabezado;
    doc_.altoPie = g_.altoPie;
  }

  DocumentoPaginado Componer() {
    NuevaPagina();
    if (!r_.generales.isEmpty()) {
      QList<Tramo> tramos;
      bloque_ = -1;
      for (grupo_ = 0; grupo_ < r_.generales.size(); ++grupo_) AgregarGrupo(tramos, r_.generales[grupo_]);
      Colocar(tramos, QString());
      soloGenerales_ = true;
    }
    for (bloque_ = 0; bloque_ < r_.bloques.size(); ++bloque_) {
      const BloqueArmado& b = r_.bloques[bloque_];
      QList<Tramo> tramos;
      tramos.append(BarraTitulo(b.titulo, b.nombre));
      for (grupo_ = 0; grupo_ < b.grupos.size(); ++grupo_) AgregarGrupo(tramos, b.grupos[grupo_]);
      Colocar(tramos, b.titulo);
      doc_.bloqueAbrePagina.append(abrioPagina_);
      doc_.bloqueCabe.append(cabe_);
    }
    Cerrar();
    return doc_;
  }

 private:
  double W() const { return g_.Ancho(); }

  Tramo BarraTitulo(const QString& titulo, const QString& nombre) {
    Tramo t;
    const double alto = Alto(Letra::TituloBloque, 1.6);
    t.piezas.append(Relleno(QRectF(0, 0, W(), alto), ColorBarra));
    t.piezas.append(Linea(QPointF(0, alto), QPointF(W(), alto), 0.8 * Pt, ColorRegla));
    const double pad = 2.5 * Mm;
    const double anchoNombre = nombre.isEmpty() ? 0 : AnchoTexto(Letra::Negrita, nombre) + pad;
    t.piezas.append(Texto(QRectF(pad, 0, W() - 2 * pad - anchoNombre, alto), titulo, Letra::TituloBloque, Izq));
    if (!nombre.isEmpty())
      t.piezas.append(Texto(QRectF(W() - pad - anchoNombre, 0, anchoNombre, alto), nombre, Letra::Negrita, Der));
    t.alto = alto + 2.5 * Mm;
    t.unirConSiguiente = true;
    return t;
  }

  Tramo TituloGrupo(const QString& titulo) {
    Tramo t;
    const double alto = AltoTituloGrupo(g_, titulo) - 1.2 * Mm;
    t.piezas.append(Texto(QRectF(0, 0, W(), alto), titulo, Letra::TituloGrupo, Izq | Qt::TextWordWrap, ColorRegla));
    t.piezas.append(Linea(QPointF(0, alto), QPointF(W(), alto), 0.4 * Pt, ColorBorde));
    t.alto = alto + 1.2 * Mm;
    t.unirConSiguiente = true;
    return t;
  }

  void AgregarGrupo(QList<Tramo>& tramos, const GrupoArmado& grupo) {
    const qsizetype primero = tramos.size();
    if (!grupo.titulo.isEmpty()) tramos.append(TituloGrupo(grupo.titulo));
    const qsizetype cuerpo = tramos.size();
    switch (grupo.tipo) {
      case GrupoPlantilla::Tipo::Campos: AgregarCampos(tramos, grupo); break;
      case GrupoPlantilla::Tipo::Tabla: AgregarTabla(tramos, grupo.tabla); break;
      case GrupoPlantilla::Tipo::Imagen: AgregarImagen(tramos, grupo); break;
      case GrupoPlantilla::Tipo::Texto: AgregarParrafo(tramos, grupo.texto); break;
    }
    for (qsizetype i = primero; i < tramos.size(); ++i) {
      tramos[i].grupo = grupo_;
      tramos[i].linea = int(i - cuerpo);
    }
    if (!tramos.isEmpty()) {
      tramos.last().alto += 2.5 * Mm;
      tramos.last().unirConSiguiente = false;
    }
  }

  // Label, symbol, value right-aligned against its unit: two fields per line. The numbers of a
  // column line up their decimal points: one with fewer decimals than the column's most stands
  // short of the right edge by the missing ones.
  void AgregarCampos(QList<Tramo>& tramos, const GrupoArmado& grupo) {
    const int columnas = grupo.columnas;
    const double separacion = 7 * Mm;
    const double anchoCol = (W() - separacion * (columnas - 1)) / columnas;
    const double anchoUnidad = 13 * Mm, anchoValor = 17 * Mm, anchoSimbolo = 10 * Mm;
    const double alto = Alto(Letra::Normal, 1.5);
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9][0-9,]*(\\.[0-9]+)$"));
    const auto decimales = [](const QString& valor) {
      const QRegularExpressionMatch m = decimal.match(valor);
      return m.hasMatch() ? AnchoTexto(Letra::Negrita, m.captured(1)) : -1.0;
    };
    QList<double> masDecimales(columnas, 0.0);
    for (int i = 0; i < grupo.valores.size(); ++i)
      masDecimales[i % columnas] = std::max(masDecimales[i % columnas], decimales(grupo.valores[i].valor));
    for (int i = 0; i < grupo.valores.size(); i += columnas) {
      Tramo t;
      t.alto = alto;
      for (int c = 0; c < columnas && i + c < grupo.valores.size(); ++c) {
        const ValorArmado& v = grupo.valores[i + c];
        const double x = c * (anchoCol + separacion);
        const double xUnidad = x + anchoCol - anchoUnidad;
        const double xValor = xUnidad - 1.5 * Mm - anchoValor;
        const double xSimbolo = xValor - anchoSimbolo;
        const double anchoEtiqueta = xSimbolo - x - 1 * Mm;
        const QString etiqueta = AnchoTexto(Letra::Normal, v.etiqueta) <= anchoEtiqueta
                                     ? v.etiqueta
                                     : Metricas(Letra::Normal).elidedText(v.etiqueta, Qt::ElideRight, anchoEtiqueta);
        t.piezas.append(Texto(QRectF(x + 1 * Mm, 0, xSimbolo - x - 1 * Mm, alto), etiqueta, Letra::Normal, Izq));
        if (!v.simbolo.isEmpty())
          t.piezas.append(Texto(QRectF(xSimbolo, 0, anchoSimbolo, alto), v.simbolo, Letra::Normal, Izq, ColorSuave));
        // A text value wider than the value's place (a stirrup spacing) takes the empty symbol's
        // place as well, up to the label, rather than being cut.
        double desde = xValor;
        const double anchoTexto = AnchoTexto(Letra::Negrita, v.valor);
        if (anchoTexto > anchoValor && v.simbolo.isEmpty())
          desde = std::max(x + 1 * Mm + AnchoTexto(Letra::Normal, etiqueta) + 2 * Mm, xValor + anchoValor - anchoTexto);
        const double propios = decimales(v.valor);
        const double corto = propios < 0 ? 0.0 : masDecimales[c] - propios;
        t.piezas.append(Texto(QRectF(desde, 0, xValor + anchoValor - corto - desde, alto), v.valor, Letra::Negrita, Der));
        if (!v.unidad.isEmpty())
          t.piezas.append(Texto(QRectF(xUnidad, 0, anchoUnidad, alto), v.unidad, Letra::Normal, Izq, ColorSuave));
      }
      tramos.append(t);
    }
  }

  void AgregarTabla(QList<Tramo>& tramos, const TablaArmada& tabla) {
    const int n = int(tabla.encabezados.size());
    if (n == 0) return;
    const double pad = 1.6 * Mm;
    // Column widths in proportion to their widest text, stretched to the body's width.
    // A heading breaks between words only, never inside a unit ("tf/m²"), and is never narrower than its longest word.
    QStringList cabeceras = tabla.encabezados;
    for (QString& e : cabeceras) e.replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
    QList<double> anchos(n, 0.0);
    for (int c = 0; c < n; ++c) {
      anchos[c] = std::max(anchos[c], AnchoTexto(Letra::TablaNegrita, cabeceras[c]) * 0.6);
      for (const QString& palabra : cabeceras[c].split(QLatin1Char(' ')))
        anchos[c] = std::max(anchos[c], AnchoTexto(Letra::TablaNegrita, palabra));
      for (const QStringList& fila : tabla.filas)
        if (c < fila.size()) anchos[c] = std::max(anchos[c], AnchoTexto(Letra::Tabla, fila[c]));
      anchos[c] = std::max(anchos[c] + 2 * pad, 12 * Mm);
    }
    const double suma = std::accumulate(anchos.begin(), anchos.end(), 0.0);
    for (double& a : anchos) a *= W() / suma;
    auto renglon = [&](const QStringList& celdas, bool cabecera) {
      const Letra letra = cabecera ? Letra::TablaNegrita : Letra::Tabla;
      double alto = Alto(letra, 1.0);
      for (int c = 0; c < n; ++c)
        alto = std::max(alto, AltoEnvuelto(letra, c < celdas.size() ? celdas[c] : QString(), anchos[c] - 2 * pad));
      alto += 2 * 1.1 * Mm;
      Tramo t;
      t.alto = alto;
      if (cabecera) t.piezas.append(Relleno(QRectF(0, 0, W(), alto), ColorCabeceraTabla));
      double x = 0;
      for (int c = 0; c < n; ++c) {
        const bool derecha = !cabecera && c < tabla.numericas.size() && tabla.numericas[c];
        const int al = (cabecera ? Qt::AlignHCenter : (derecha ? Qt::AlignRight : Qt::AlignLeft)) | Qt::AlignVCenter |
                       Qt::TextWordWrap;
        t.piezas.append(Texto(QRectF(x + pad, 0, anchos[c] - 2 * pad, alto), c < celdas.size() ? celdas[c] : QString(),
                              letra, al));
        t.piezas.append(Marco(QRectF(x, 0, anchos[c], alto), 0.5 * Pt, ColorBorde));
        x += anchos[c];
      }
      return t;
    };
    const int indiceCabecera = int(tramos.size());
    Tramo cab = renglon(cabeceras, true);
    cab.unirConSiguiente = true;
    tramos.append(cab);
    for (int f = 0; f < tabla.filas.size(); ++f) {
      Tramo t = renglon(tabla.filas[f], false);
      t.encabezadoTabla = indiceCabecera;
      t.grupo = grupo_;
      t.fila = f;
      tramos.append(t);
    }
  }

  void AgregarImagen(QList<Tramo>& tramos, const GrupoArmado& grupo) {
    // Pages print the print-resolution picture when the report has one.
    const QRect caja = cajas_.value(&grupo);
    const LugarImagen l = ColocarImagen(g_, grupo, caja);
    Tramo t;
    PiezaPagina p;
    p.tipo = PiezaPagina::Tipo::Imagen;
    p.rect = l.dibujo;
    p.imagen = (grupo.imagenImpresion.isNull() ? grupo.imagen : grupo.imagenImpresion).copy(caja);
    t.piezas.append(p);
    t.piezas.append(Marco(l.marco, 0.5 * Pt, ColorBorde));
    t.alto = l.marco.height() + 2 * Mm;
    tramos.append(t);
    doc_.tamanosImagen.append(l.dibujo.size());
  }

  void AgregarParrafo(QList<Tramo>& tramos, const QString& texto) {
    for (const QString& linea : texto.split(QLatin1Char('\n'))) {
      Tramo t;
      t.alto = std::max(Alto(Letra::Normal), AltoEnvuelto(Letra::Normal, linea, W() - 2 * Mm) + 0.8 * Mm);
      t.piezas.append(Texto(QRectF(1 * Mm, 0, W() - 2 * Mm, t.alto), linea, Letra::Normal,
                            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap));
      tramos.append(t);
    }
  }

  void NuevaPagina() {
    doc_.paginas.append(PaginaReporte{});
    y_ = g_.CuerpoArriba();
  }

  bool PaginaVacia() const { return y_ <= g_.CuerpoArriba() + 0.5; }
  bool abrioPagina_ = false;  // the block just placed began at the top of a page
  bool cabe_ = false;         // and fits on one page
  bool soloGenerales_ = false;  // the page holds the general data and no block yet

  void Poner(const Tramo& t) {
    for (PiezaPagina p : t.piezas) {
      p.rect.translate(g_.izquierda, y_);
      doc_.paginas.last().piezas.append(p);
    }
    y_ += t.alto;
  }

  void Colocar(const QList<Tramo>& tramos, const QString& titulo) {
    double total = 0;
    for (const Tramo& t : tramos) total += t.alto;
    const double espacio = 5 * Mm;
    // A block that fits on a page never breaks: it moves whole to the next page. Under the general
    // data alone it starts at once, so that the first page is not left holding only them.
    const bool sigue = std::exchange(soloGenerales_, false);
    const bool cortar = sigue && y_ + total > g_.CuerpoAbajo();
    if (y_ + total > g_.CuerpoAbajo() && !PaginaVacia() && total <= g_.AltoCuerpo() && !sigue) NuevaPagina();
    abrioPagina_ = PaginaVacia();
    cabe_ = total <= g_.AltoCuerpo() && !cortar;
    for (int i = 0; i < tramos.size(); ++i) {
      double necesario = tramos[i].alto;
      if (tramos[i].unirConSiguiente && i + 1 < tramos.size()) necesario += tramos[i + 1].alto;
      if (y_ + necesario > g_.CuerpoAbajo() && !PaginaVacia()) {
        NuevaPagina();
        if (i == 0) {
          // Its title bar on a new page: the block begins there, it does not continue.
          abrioPagina_ = true;
          Poner(tramos[i]);
          continue;
        }
        if (!titulo.isEmpty()) {
          Tramo c;
          c.alto = Alto(Letra::Pequena, 1.6);
          c.piezas.append(Texto(QRectF(0, 0, W(), c.alto), titulo + QStringLiteral(" (continuación)"), Letra::Pequena,
                                Izq, ColorSuave));
          Poner(c);
        }
        if (tramos[i].encabezadoTabla >= 0) {
          Poner(tramos[tramos[i].encabezadoTabla]);
          doc_.cortesTabla.append({bloque_, tramos[i].grupo, tramos[i].fila});
        } else {
          doc_.cortesGrupo.append({bloque_, tramos[i].grupo, tramos[i].linea});
        }
      }
      Poner(tramos[i]);
    }
    y_ += espacio;
  }

  void Cerrar() {
    const int total = int(doc_.paginas.size());
    const EncabezadoReporte& e = r_.encabezado;
    const double x0 = g_.izquierda, w = W();
    for (int i = 0; i < total; ++i) {
      QList<PiezaPagina>& p = doc_.paginas[i].piezas;
      double y = g_.arriba;
      const double a1 = Alto(Letra::Encabezado);
      p.append(Texto(QRectF(x0, y, w * 0.6, a1), e.usuario, Letra::Negrita, Izq));
      if (!e.fecha.isEmpty())
        p.append(Texto(QRectF(x0 + w * 0.6, y, w * 0.4, a1), QStringLiteral("Fecha: ") + e.fecha, Letra::Encabezado, Der));
      y += a1;
      if (!e.proyecto.isEmpty())
        p.append(Texto(QRectF(x0, y, w * 0.6, a1), QStringLiteral("Proyecto: ") + e.proyecto, Letra::Encabezado, Izq));
      if (!e.calculista.isEmpty())
        p.append(Texto(QRectF(x0 + w * 0.6, y, w * 0.4, a1), QStringLiteral("Calculista: ") + e.calculista,
                       Letra::Encabezado, Der));
      y += a1;
      const double at = Alto(Letra::TituloReporte, 1.5);
      p.append(Texto(QRectF(x0, y, w, at), e.titulo, Letra::TituloReporte, Cen));
      y += at;
      p.append(Linea(QPointF(x0, y), QPointF(x0 + w, y), 1.0 * Pt, ColorRegla));

      const double yPie = g_.pagina.height() - g_.abajo - Alto(Letra::Pequena);
      p.append(Linea(QPointF(x0, yPie - 1 * Mm), QPointF(x0 + w, yPie - 1 * Mm), 0.5 * Pt, ColorBorde));
      const QString programa = e.version.isEmpty() ? QStringLiteral("Cimbra") : QStringLiteral("Cimbra ") + e.version;
      p.append(Texto(QRectF(x0, yPie, w / 2, Alto(Letra::Pequena)), programa, Letra::Pequena, Izq, ColorSuave));
      p.append(Texto(QRectF(x0 + w / 2, yPie, w / 2, Alto(Letra::Pequena)),
                     QStringLiteral("Página %1 de %2").arg(i + 1).arg(total), Letra::Pequena, Der, ColorSuave));
    }
  }

  const ReporteArmado& r_;
  const CajasImagenes cajas_;
  const Geometria g_;
  DocumentoPaginado doc_;
  double y_ = 0;
  int bloque_ = -1, grupo_ = 0;  // the element block (-1 the general data) and group being laid out
};

}  // namespace

double PuntosImpresosImagen(const GrupoArmado& grupo, QRect caja, double ancho) {
  const QImage& fuente = grupo.imagenImpresion.isNull() ? grupo.imagen : grupo.imagenImpresion;
  const double puntos = PuntosTextoDeImagen(fuente);
  if (fuente.isNull() || caja.isEmpty() || !(puntos > 0)) return 0;
  // Drawing pixels for each pixel of the copy that prints.
  const double porPixel = grupo.imagenImpresion.isNull() || grupo.imagen.isNull()
                              ? 1.0 : double(grupo.imagen.width()) / grupo.imagenImpresion.width();
  return puntos * (ancho / PuntosPorPulgada * 96) / (caja.width() * porPixel);
}

QRect CajaDibujo(const QImage& imagen) {
  if (imagen.isNull()) return {};
  const QImage im = imagen.convertToFormat(QImage::Format_RGB32);
  const QRgb fondo = im.pixel(0, 0);
  int x0 = im.width(), y0 = im.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < im.height(); ++y) {
    const auto* fila = reinterpret_cast<const QRgb*>(im.constScanLine(y));
    for (int x = 0; x < im.width(); ++x)
      if (fila[x] != fondo) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  if (x1 < 0) return im.rect();
  const int margen = std::max(im.width(), im.height()) / 50;
  return QRect(QPoint(x0, y0), QPoint(x1, y1)).adjusted(-margen, -margen, margen, margen).intersected(im.rect());
}

QFont FuenteLetra(Letra letra) {
  static QHash<int, QFont> cache;
  auto it = cache.constFind(int(letra));
  if (it != cache.constEnd()) return *it;
  QFont f = CrearLetra(letra);
  cache.insert(int(letra), f);
  return f;
}

namespace {
QFont CrearLetra(Letra letra) {
  switch (letra) {
    case Letra::Normal: return Crear(9, false);
    case Letra::Negrita: return Crear(9, true);
    case Letra::Pequena: return Crear(8, false);
    case Letra::Encabezado: return Crear(9, false);
    case Letra::TituloReporte: return Crear(13, true);
    case Letra::TituloBloque: return Crear(11, true);
    case Letra::TituloGrupo: return Crear(9.5, true);
    case Letra::Tabla: return Crear(8.5, false);
    case Letra::TablaNegrita: return Crear(8.5, true);
  }
  return Crear(9, false);
}
}  // namespace

DocumentoPaginado ComponerPaginas(const ReporteArmado& reporte) { return Compositor(reporte).Componer(); }

namespace {

// A text laid out on one line, as glyph runs placed from the layout's top-left corner.
struct TextoFormado {
  QList<QGlyphRun> corridas;
  QSizeF tamano;  // natural width, line height
};

// Reports repeat their labels, units and headings on every page: each (letter, text) is laid out
// once and drawn from its glyphs after that.
const TextoFormado& Formado(Letra letra, const QString& texto) {
  static QHash<QPair<int, QString>, TextoFormado> cache;
  const QPair<int, QString> clave(int(letra), texto);
  auto it = cache.constFind(clave);
  if (it != cache.constEnd()) return *it;
  if (cache.size() > 50000) cache.clear();
  QTextLayout layout(texto, FuenteLetra(letra));
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine linea = layout.createLine();
  linea.setLineWidth(1e9);
  linea.setPosition(QPointF(0, 0));
  layout.endLayout();
  TextoFormado f;
  f.corridas = layout.glyphRuns();
  f.tamano = QSizeF(linea.naturalTextWidth(), linea.height());
  return *cache.insert(clave, f);
}

// A page's one-line texts gathered by font and colour: each gathering goes to the painter as one
// glyph run, so that a PDF opens one text object per font and colour, not one per text.
struct GlifosPagina {
  QRawFont fuente;
  QColor color;
  QList<quint32> glifos;
  QList<QPointF> posiciones;
};

// Takes the text as drawText(rect, alineacion, texto) would place it into `glifos` when it is one
// line that fits its rectangle; false for the rest (wrapping, clipping), which the painter lays out.
bool ReunirTexto(QList<GlifosPagina>& glifos, const PiezaPagina& p, const QString& texto) {
  if (texto.contains(QLatin1Char('\n')) || texto.contains(QLatin1Char('\t'))) return false;
  const TextoFormado& f = Formado(p.letra, texto);
  if (f.tamano.width() > p.rect.width() || f.tamano.height() > p.rect.height()) return false;
  double x = p.rect.left(), y = p.rect.top();
  if (p.alineacion & Qt::AlignRight) x = p.rect.right() - f.tamano.width();
  else if (p.alineacion & Qt::AlignHCenter) x += (p.rect.width() - f.tamano.width()) / 2;
  if (p.alineacion & Qt::AlignBottom) y = p.rect.bottom() - f.tamano.height();
  else if (p.alineacion & Qt::AlignVCenter) y += (p.rect.height() - f.tamano.height()) / 2;
  for (const QGlyphRun& corrida : f.corridas) {
    auto it = std::find_if(glifos.begin(), glifos.end(), [&](const GlifosPagina& g) {
      return g.color == p.color && g.fuente == corrida.rawFont();
    });
    if (it == glifos.end()) it = glifos.insert(glifos.end(), GlifosPagina{corrida.rawFont(), p.color, {}, {}});
    it->glifos += corrida.glyphIndexes();
    for (const QPointF& q : corrida.positions()) it->posiciones.append(q + QPointF(x, y));
  }
  return true;
}

}  // namespace

void PintarPagina(QPainter& painter, const PaginaReporte& pagina) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.setBrush(Qt::NoBrush);
  // Fills, lines, frames and pictures first, in their order, then every text over them: a PDF
  // writes the pen again at each change, and texts and cell frames alternate in every table.
  for (const PiezaPagina& p : pagina.piezas) {
    switch (p.tipo) {
      case PiezaPagina::Tipo::Texto: break;
      case PiezaPagina::Tipo::Linea:
        painter.setPen(QPen(p.color, p.grosor));
        painter.drawLine(p.rect.topLeft(), p.rect.bottomRight());
        break;
      case PiezaPagina::Tipo::Relleno:
        painter.fillRect(p.rect, p.color);
        break;
      case PiezaPagina::Tipo::Marco:
        painter.setPen(QPen(p.color, p.grosor));
        painter.drawRect(p.rect);
        break;
      case PiezaPagina::Tipo::Imagen:
        // Drawings are lines and text: a PDF keeps them lossless, never as JPEG.
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        painter.drawImage(p.rect, p.imagen);
        break;
    }
  }
  QList<GlifosPagina> glifos;
  for (const PiezaPagina& p : pagina.piezas) {
    if (p.tipo != PiezaPagina::Tipo::Texto || p.texto.isEmpty()) continue;
    // A piece of one line shows what its line can hold; a wrapped piece was given the height of
    // its whole text.
    const QString texto = p.alineacion & Qt::TextWordWrap ? p.texto : TextoVisible(p.texto);
    if (ReunirTexto(glifos, p, texto)) continue;
    painter.setPen(p.color);
    painter.setFont(FuenteLetra(p.letra));
    painter.drawText(p.rect, p.alineacion, texto);
  }
  for (const GlifosPagina& g : glifos) {
    QGlyphRun corrida;
    corrida.setRawFont(g.fuente);
    corrida.setGlyphIndexes(g.glifos);
    corrida.setPositions(g.posiciones);
    painter.setPen(g.color);
    painter.drawGlyphRun(QPointF(0, 0), corrida);
  }
  painter.restore();
}

QImage ImagenPagina(const DocumentoPaginado& documento, int indice, double dpi) {
  const double escala = dpi / PuntosPorPulgada;
  QImage img(QSize(int(std::ceil(documento.tamano.width() * escala)), int(std::ceil(documento.tamano.height() * escala))),
             QImage::Format_RGB32);
  img.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
  img.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
  img.fill(Qt::white);
  if (indice < 0 || indice >= documento.paginas.size()) return img;
  QPainter p(&img);
  p.scale(escala, escala);
  PintarPagina(p, documento.paginas[indice]);
  return img;
}

}  // namespace cimbra
