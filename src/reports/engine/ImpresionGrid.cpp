/*
 * Lays a grid snapshot out on printed pages and paints them. The constructor works out the page
 * size, the scale and which rows and columns go on each page; PintarPagina then draws one page
 * from that plan, and ImagenPaginaGrid does the same onto an image. Two units are in use: page
 * measures are in twips (1440 to the inch) and grid sizes in pixels of 15 twips, so a painter must
 * arrive scaled to twips. The page heading is a text with slash codes, which LineasEncabezado
 * splits into formatted pieces for both measuring and painting.
 */
#include "reports/engine/ImpresionGrid.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/engine/Texto.h"

namespace cimbra {

namespace {

// 1440 twips to the inch over 96 pixels gives 15, and over the 72 points of the next constant
// gives 20.
constexpr double TwipsPorPixel = 15.0;  // grid sizes are pixels at 96 dpi
constexpr double TwipsPorPunto = 20.0;

// The painter's unit is the twip here, so the size is set as a pixel size in twips: 10 points
// become 200. The floor of 1 is there because Qt rejects a pixel size of zero or less.
QFont FuenteTwips(const QString& nombre, double puntos, bool negrita) {
  QFont f(nombre);
  f.setPixelSize(std::max(1, int(std::lround(puntos * TwipsPorPunto))));
  f.setBold(negrita);
  return f;
}

// A cell font in grid pixels (the painter draws the grid in its own pixels).
QFont FuentePixeles(const QFont& base) {
  QFont f = base;
  // A font already sized in pixels is left alone; otherwise 9 points become 9 * 96 / 72 = 12
  // pixels.
  if (base.pixelSize() <= 0) f.setPixelSize(std::max(1, int(std::lround(base.pointSizeF() * 96.0 / 72.0))));
  return f;
}

// Alignments without a case of their own fall to the left and to the vertical centre.
int Alineacion(AlineacionH h, AlineacionV v) {
  int a = 0;
  switch (h) {
    case AlineacionH::Derecha: a |= Qt::AlignRight; break;
    case AlineacionH::Centro: a |= Qt::AlignHCenter; break;
    default: a |= Qt::AlignLeft; break;
  }
  switch (v) {
    case AlineacionV::Arriba: a |= Qt::AlignTop; break;
    case AlineacionV::Abajo: a |= Qt::AlignBottom; break;
    default: a |= Qt::AlignVCenter; break;
  }
  return a;
}

}  // namespace

// Scans the text once, gathering characters in `actual` and closing the piece whenever its format
// changes. For page 3, /fb1Losa/fb0 A/rHoja /p gives "Losa" in bold, " A" in normal weight and
// "Hoja 3" on the right. A slash that starts no known code is kept as text. There is at least one
// line in the result, even for an empty text.
QList<LineaEncabezado> LineasEncabezado(const QString& texto, int pagina) {
  QList<LineaEncabezado> lineas{LineaEncabezado{}};
  TramoEncabezado actual;
  // Clears just the text: font, size, weight and alignment carry over to the next piece. Pieces
  // without text are not stored, so consecutive codes leave no blanks behind.
  auto cerrar = [&] {
    if (!actual.texto.isEmpty()) lineas.last().append(actual);
    actual.texto.clear();
  };
  auto entreComillas = [&texto](qsizetype& i) {
    // i stands on the opening quotation mark
    const qsizetype fin = texto.indexOf(QLatin1Char('"'), i + 1);
    // Without a closing quotation mark the rest of the text is taken as the value and `i` moves to
    // the end, which finishes the scan.
    const QString v = fin < 0 ? texto.mid(i + 1) : texto.mid(i + 1, fin - i - 1);
    i = fin < 0 ? texto.size() : fin + 1;
    return v;
  };
  qsizetype i = 0;
  while (i < texto.size()) {
    if (texto[i] == QLatin1Char('/') && i + 1 < texto.size()) {
      const QChar c = texto[i + 1];
      if (c == QLatin1Char('l') || c == QLatin1Char('c') || c == QLatin1Char('r')) {
        cerrar();
        actual.alineacion = c;
        i += 2;
        continue;
      }
      if (c == QLatin1Char('n')) {
        cerrar();
        lineas.append(LineaEncabezado{});
        actual.alineacion = QLatin1Char('l');  // each line starts at the left; fonts carry on
        i += 2;
        continue;
      }
      if (c == QLatin1Char('p')) {
        // The number joins the current piece, since the format does not change.
        actual.texto += QString::number(pagina);
        i += 2;
        continue;
      }
      if (c == QLatin1Char('f') && i + 2 < texto.size()) {
        const QChar k = texto[i + 2];
        // The font name and size codes count just when a quotation mark follows directly;
        // otherwise their characters are kept as text. A size that is not a positive number leaves
        // the previous one in force.
        if ((k == QLatin1Char('n') || k == QLatin1Char('z')) && i + 3 < texto.size() && texto[i + 3] == QLatin1Char('"')) {
          cerrar();
          qsizetype j = i + 3;
          const QString v = entreComillas(j);
          if (k == QLatin1Char('n'))
            actual.fuente = v;
          else
            actual.puntos = v.toDouble() > 0 ? v.toDouble() : actual.puntos;
          i = j;
          continue;
        }
        if (k == QLatin1Char('b') && i + 3 < texto.size() && (texto[i + 3] == QLatin1Char('1') || texto[i + 3] == QLatin1Char('0'))) {
          cerrar();
          actual.negrita = texto[i + 3] == QLatin1Char('1');
          i += 4;
          continue;
        }
      }
    }
    actual.texto += texto[i];
    ++i;
  }
  // The last piece has no code after it to close it.
  cerrar();
  return lineas;
}

ImpresionGrid::ImpresionGrid(const InstantaneaGrid& grid, const ConfiguracionImpresionGrid& c) : g_(grid), c_(c) {
  const QSizeF pulgadas = QPageSize(c.papel).size(QPageSize::Inch);
  // Inches to twips: Letter paper, 8.5 by 11, becomes 12240 by 15840.
  pagina_ = QSizeF(pulgadas.width() * 1440, pulgadas.height() * 1440);
  if (c.orientacion == 2) pagina_.transpose();

  ultimaFila_ = g_.filas;
  ultimaColumna_ = g_.columnas;
  // Prints up to the last row and the last column that hold text; blank ones before them stay. If
  // texts stand at row 5, column 2 and at row 3, column 4, rows 1 to 5 and columns 1 to 4 are
  // printed.
  if (c.soloDatos) {
    ultimaFila_ = ultimaColumna_ = 0;
    for (int f = 1; f <= g_.filas; ++f)
      for (int col = 1; col <= g_.columnas; ++col)
        if (!g_.celda(col, f).texto.isEmpty()) {
          ultimaFila_ = std::max(ultimaFila_, f);
          ultimaColumna_ = std::max(ultimaColumna_, col);
        }
  }
  const bool cabFila = c.encabezadosFila && g_.encabezadoFilasVisible;
  const bool cabColumna = c.encabezadosColumna && g_.encabezadoColumnasVisible;
  // Place 0 of the column widths is the row header's; data columns start at 1.
  const double anchoCab = cabFila && !g_.anchosColumna.empty() ? g_.anchosColumna[0] : 0;
  double altoCab = 0;
  if (cabColumna)
    for (int a : g_.altosEncabezado) altoCab += a;
  const double areaAncho = pagina_.width() - c.margenIzquierdo - c.margenDerecho;
  // The heading is measured with page number 1 and that height is reserved on all pages.
  const double areaAlto = pagina_.height() - c.margenSuperior - c.margenInferior - AltoEncabezado(1);

  double anchoTotal = anchoCab, altoTotal = altoCab;
  // Widths and heights are read without a fallback, so both lists must reach the last printed
  // column and row.
  for (int col = 1; col <= ultimaColumna_; ++col) anchoTotal += g_.anchosColumna[size_t(col)];
  for (int f = 1; f <= ultimaFila_; ++f) altoTotal += g_.altosFila[size_t(f)];
  if (c.escalado == 2) {
    escala_ = c.zoom;
  } else if (c.escalado == 3 && anchoTotal > 0 && altoTotal > 0) {
    // Fits the whole grid on one page and never enlarges it: 1440 pixels are 21600 twips, so an
    // area 10800 wide gives a scale of 0.5.
    escala_ = std::min({1.0, areaAncho / (anchoTotal * TwipsPorPixel), areaAlto / (altoTotal * TwipsPorPixel)});
  }
  // Room for data in grid pixels, headers repeated on every page.
  const double anchoDisponible = areaAncho / (TwipsPorPixel * escala_) - anchoCab;
  // A smaller scale makes room for more grid pixels: 10800 twips hold 720 at full size and 1440 at
  // 0.5, before the headers are taken off.
  const double altoDisponible = areaAlto / (TwipsPorPixel * escala_) - altoCab;
  // Fills each group until the next size no longer fits. Sizes 100, 200 and 150 with room for 320
  // give the groups 1 to 2 and 3 to 3.
  auto partir = [](int ultimo, const std::vector<int>& tamanos, double disponible) {
    QList<QPair<int, int>> grupos;
    int inicio = 1;
    double usado = 0;
    for (int k = 1; k <= ultimo; ++k) {
      const double t = tamanos[size_t(k)];
      // The first test lets a row or column larger than the page have a group of its own instead
      // of leaving an empty one. The 0.01 absorbs rounding, so a grid scaled to fit exactly is not
      // split.
      if (k > inicio && usado + t > disponible + 0.01) {
        grupos.append({inicio, k - 1});
        inicio = k;
        usado = 0;
      }
      usado += t;
    }
    if (ultimo >= 1) grupos.append({inicio, ultimo});
    return grupos;
  };
  QList<QPair<int, int>> columnas = partir(ultimaColumna_, g_.anchosColumna, anchoDisponible);
  QList<QPair<int, int>> filas = partir(ultimaFila_, g_.altosFila, altoDisponible);
  // The range 1 to 0 is empty: the loops over it do not run, yet there is still one page on which
  // heading and footer can be painted.
  if (columnas.isEmpty()) columnas.append({1, 0});
  if (filas.isEmpty()) filas.append({1, 0});
  // Down, then across, as the grid prints.
  for (const auto& cg : columnas)
    for (const auto& fg : filas) paginas_.append({fg.first, fg.second, cg.first, cg.second});
}

// Height in twips that the page heading takes. A line takes 1.2 times its largest size, 10 points
// if it is empty, so a 10 point line takes 240; a gap of 120 follows the last. PintarPagina
// repeats these figures, and they must change together.
double ImpresionGrid::AltoEncabezado(int pagina) const {
  if (c_.encabezado.isEmpty()) return 0;
  double alto = 0;
  for (const LineaEncabezado& l : LineasEncabezado(c_.encabezado, pagina)) {
    double puntos = 0;
    for (const TramoEncabezado& t : l) puntos = std::max(puntos, t.puntos);
    if (puntos == 0) puntos = l.isEmpty() ? 10 : puntos;
    alto += puntos * TwipsPorPunto * 1.2;
  }
  return alto + 120;
}

// Width in unscaled grid pixels, repeated row header included; the caller applies the scale.
double ImpresionGrid::AnchoBloque(const Pagina& p) const {
  double a = (c_.encabezadosFila && g_.encabezadoFilasVisible && !g_.anchosColumna.empty()) ? g_.anchosColumna[0] : 0;
  for (int col = p.columna1; col <= p.columna2; ++col) a += g_.anchosColumna[size_t(col)];
  return a;
}

double ImpresionGrid::AltoBloque(const Pagina& p) const {
  double a = 0;
  if (c_.encabezadosColumna && g_.encabezadoColumnasVisible)
    for (int h : g_.altosEncabezado) a += h;
  for (int f = p.fila1; f <= p.fila2; ++f) a += g_.altosFila[size_t(f)];
  return a;
}

void ImpresionGrid::PintarPagina(QPainter& painter, int n) const {
  // Pages count from 1; a number out of range paints nothing.
  if (n < 1 || n > Paginas()) return;
  const Pagina p = paginas_[n - 1];
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  // Header lines, each piece at its alignment.
  double y = c_.margenSuperior;
  const double x0 = c_.margenIzquierdo, ancho = pagina_.width() - c_.margenIzquierdo - c_.margenDerecho;
  for (const LineaEncabezado& l : LineasEncabezado(c_.encabezado, n)) {
    double puntos = l.isEmpty() ? 10 : 0;
    for (const TramoEncabezado& t : l) puntos = std::max(puntos, t.puntos);
    const double alto = puntos * TwipsPorPunto * 1.2;
    // Each side is measured in full before it is drawn, because the centre and right pieces need
    // their total width to find where they start.
    for (QChar lado : {QLatin1Char('l'), QLatin1Char('c'), QLatin1Char('r')}) {
      double anchoLado = 0;
      for (const TramoEncabezado& t : l)
        if (t.alineacion == lado)
          anchoLado += QFontMetricsF(FuenteTwips(t.fuente, t.puntos, t.negrita)).horizontalAdvance(TextoVisible(t.texto));
      double x = lado == QLatin1Char('l') ? x0 : (lado == QLatin1Char('c') ? x0 + (ancho - anchoLado) / 2 : x0 + ancho - anchoLado);
      for (const TramoEncabezado& t : l) {
        if (t.alineacion != lado) continue;
        const QFont f = FuenteTwips(t.fuente, t.puntos, t.negrita);
        painter.setFont(f);
        painter.setPen(Qt::black);
        const QString texto = TextoVisible(t.texto);
        const double w = QFontMetricsF(f).horizontalAdvance(texto);
        // The box is 20 twips wider than the measured text, but `x` advances by the measured
        // width, so the pieces stay joined. Aligning to the bottom lets pieces of different sizes
        // share a lower edge.
        painter.drawText(QRectF(x, y, w + 20, alto), Qt::AlignLeft | Qt::AlignBottom, texto);
        x += w;
      }
    }
    y += alto;
  }
  if (!c_.encabezado.isEmpty()) y += 120;

  const double anchoB = AnchoBloque(p) * TwipsPorPixel * escala_, altoB = AltoBloque(p) * TwipsPorPixel * escala_;
  double bx = x0, by = y;
  // A block wider than the print area stays at the left margin instead of moving out over it.
  if (c_.centrarHorizontal) bx = x0 + std::max(0.0, (ancho - anchoB) / 2);
  if (c_.centrarVertical) {
    const double libre = pagina_.height() - c_.margenInferior - y;
    by = y + std::max(0.0, (libre - altoB) / 2);
  }
  // The offset is in twips, so it must come before the scaling. After both calls, drawing is in
  // grid pixels.
  painter.translate(bx, by);
  painter.scale(TwipsPorPixel * escala_, TwipsPorPixel * escala_);

  const bool cabFila = c_.encabezadosFila && g_.encabezadoFilasVisible;
  const bool cabColumna = c_.encabezadosColumna && g_.encabezadoColumnasVisible;
  const double anchoCab = cabFila && !g_.anchosColumna.empty() ? g_.anchosColumna[0] : 0;
  double altoCab = 0;
  if (cabColumna)
    for (int a : g_.altosEncabezado) altoCab += a;
  const QColor sombra = c_.sombra ? QColor(0xE4, 0xE4, 0xE4) : QColor(Qt::white);
  // A pen of width 0 is one device pixel wide at any scale.
  const QPen linea(QColor(0, 0, 0), 0);
  // With a row header of 40 and columns of 60 and 80 the edges are 40, 100 and 180, so a column
  // lies between its own entry and the next. `ys` works the same way for rows.
  QList<double> xs{anchoCab};  // left edge of each page column, then the right edge
  for (int col = p.columna1; col <= p.columna2; ++col) xs.append(xs.last() + g_.anchosColumna[size_t(col)]);
  QList<double> ys{altoCab};
  for (int f = p.fila1; f <= p.fila2; ++f) ys.append(ys.last() + g_.altosFila[size_t(f)]);
  QList<double> yCab{0};
  for (int a : g_.altosEncabezado) yCab.append(yCab.last() + a);
  const QFont fuenteGrid = FuentePixeles(g_.fuente);

  auto celda = [&](const QRectF& r, const QString& texto, const QFont& f, const QColor& fondo, const QColor& tinta, int al,
                   bool lineas) {
    // Background first, then text, then lines, so that the fill does not cover what belongs on top
    // of it.
    painter.fillRect(r, fondo);
    if (!texto.isEmpty()) {
      painter.setFont(f);
      painter.setPen(tinta);
      painter.drawText(r.adjusted(3, 1, -3, -1), al | Qt::TextWordWrap, TextoVisible(texto));
    }
    if (lineas) {
      painter.setPen(linea);
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(r);
    }
  };

  if (cabColumna) {
    if (cabFila) celda(QRectF(0, 0, anchoCab, altoCab), g_.textoEsquina, fuenteGrid, sombra, Qt::black, Qt::AlignCenter, true);
    for (const CeldaEncabezado& h : g_.encabezado) {
      // A heading that crosses a page break is cut to the columns of this page: one over columns 2
      // to 5 is drawn over 4 to 5 on a page that shows 4 to 6, with its whole text again.
      const int c1 = std::max(h.columna, p.columna1), c2 = std::min(h.columna + h.columnas - 1, p.columna2);
      if (h.columna == 0 || c1 > c2) continue;
      // Keeps a row span that goes past the header rows within the edges held in `yCab`.
      const int f2 = std::min<int>(h.fila + h.filas - 1, int(g_.altosEncabezado.size()));
      const QRectF r(xs[c1 - p.columna1], yCab[h.fila - 1], xs[c2 - p.columna1 + 1] - xs[c1 - p.columna1],
                     yCab[f2] - yCab[h.fila - 1]);
      QFont fb = fuenteGrid;
      fb.setBold(true);
      celda(r, h.texto, fb, sombra, Qt::black, Qt::AlignCenter, true);
    }
  }
  for (int f = p.fila1; f <= p.fila2; ++f) {
    const double ya = ys[f - p.fila1], yb = ys[f - p.fila1 + 1];
    if (cabFila) {
      // Rows without a text of their own show their number.
      const QString t = size_t(f) < g_.textosFila.size() ? g_.textosFila[size_t(f)] : QString::number(f);
      celda(QRectF(0, ya, anchoCab, yb - ya), t, fuenteGrid, sombra, Qt::black, Qt::AlignCenter, true);
    }
    for (int col = p.columna1; col <= p.columna2; ++col) {
      const CeldaInstantanea& k = g_.celda(col, f);
      const QRectF r(xs[col - p.columna1], ya, xs[col - p.columna1 + 1] - xs[col - p.columna1], yb - ya);
      // Without colour the cell prints black on white whatever its format says; its alignment and
      // font are kept.
      celda(r, k.texto, FuentePixeles(k.fuente), c_.color ? k.formato.fondo : QColor(Qt::white),
            c_.color ? ColorTextoCelda(k.formato, k.numero) : QColor(Qt::black), Alineacion(k.formato.horizontal, k.formato.vertical),
            c_.lineas);
    }
  }
  // Drawn last, around the headers and data of this page together.
  if (c_.borde) {
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, 0, xs.last(), ys.last()));
  }
  // Back to twips, which the footer position below needs.
  painter.restore();
  if (!c_.pie.isEmpty()) {
    painter.save();
    painter.setFont(FuenteTwips(QStringLiteral("Tahoma"), 9, false));
    // The footer starts where the bottom margin begins, so it takes no room from the grid.
    painter.drawText(QRectF(x0, pagina_.height() - c_.margenInferior, ancho, 300), Qt::AlignCenter, c_.pie);
    painter.restore();
  }
}

QImage ImagenPaginaGrid(const ImpresionGrid& impresion, int n, double dpi) {
  // With 1440 twips to the inch, a Letter page at 96 dpi comes out as 816 by 1056 pixels; ceil
  // keeps a last partial pixel.
  const double escala = dpi / 1440.0;
  QImage img(QSize(int(std::ceil(impresion.TamanoPagina().width() * escala)),
                   int(std::ceil(impresion.TamanoPagina().height() * escala))),
             QImage::Format_RGB32);
  // A new QImage has undefined contents, and the page painting does not fill the paper itself.
  img.fill(Qt::white);
  QPainter p(&img);
  p.scale(escala, escala);
  impresion.PintarPagina(p, n);
  return img;
}

}  // namespace cimbra
