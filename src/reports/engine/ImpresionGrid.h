#pragma once
// Printing a grid: the pages of a copy of its contents (InstantaneaGrid) under the print
// settings that the grid preview writes (header codes, margins, orientation, centring, zoom,
// scaling, print switches, page range). The preview, the printer and the tests all paint
// through PintarPaginaGrid, so the page count and the pages are one computation.
//
// Header codes: "/l" "/c" "/r" align what follows, "/n" starts a new line, "/p" is the page
// number, /fn"Name" and /fz"size" set the font name and size, "/fb1" and "/fb0" bold on and off.
// Fonts carry over to the next lines; each line starts left-aligned.
#include <QList>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "platform/grid/InstantaneaGrid.h"

class QPainter;

namespace cimbra {

struct ConfiguracionImpresionGrid {
  QString encabezado;
  QString pie;
  // margins in twips
  int margenSuperior = 800, margenIzquierdo = 800, margenDerecho = 800, margenInferior = 800;
  int orientacion = 1;  // 1 portrait, 2 landscape
  bool color = true;
  bool encabezadosColumna = true, encabezadosFila = true, lineas = true, borde = true, sombra = true;
  bool soloDatos = false;  // only up to the last row and column holding data
  bool centrarHorizontal = false, centrarVertical = false;
  double zoom = 1.0;
  int escalado = 0;  // 0 none, 2 by the zoom factor, 3 everything on one page
  int tipo = 0;      // 0 all pages, 3 the range paginaInicial..paginaFinal
  int paginaInicial = 1, paginaFinal = 1;
  QPageSize::PageSizeId papel = QPageSize::Letter;
};

// One line of a page header: pieces with their alignment and font.
struct TramoEncabezado {
  QChar alineacion = QLatin1Char('l');
  QString texto;
  QString fuente = QStringLiteral("Tahoma");
  double puntos = 10;
  bool negrita = false;
};
using LineaEncabezado = QList<TramoEncabezado>;
// The header text split into lines for page `pagina` ("/p" replaced by its number).
QList<LineaEncabezado> LineasEncabezado(const QString& texto, int pagina);

class ImpresionGrid {
 public:
  ImpresionGrid(const InstantaneaGrid& grid, const ConfiguracionImpresionGrid& configuracion);

  int Paginas() const { return int(paginas_.size()); }
  QSizeF TamanoPagina() const { return pagina_; }  // twips, oriented
  double Escala() const { return escala_; }        // grid pixels to printed size
  // Data rows and columns on page n (1-based).
  struct Pagina {
    int fila1, fila2, columna1, columna2;
  };
  Pagina DePagina(int n) const { return paginas_.value(n - 1); }

  // Paints page n (1-based) in twips: scale the painter to the device first.
  void PintarPagina(QPainter& painter, int n) const;

 private:
  double AltoEncabezado(int pagina) const;
  double AnchoBloque(const Pagina& p) const;
  double AltoBloque(const Pagina& p) const;

  const InstantaneaGrid& g_;
  ConfiguracionImpresionGrid c_;
  QSizeF pagina_;
  double escala_ = 1.0;
  int ultimaFila_ = 0, ultimaColumna_ = 0;
  QList<Pagina> paginas_;
};

// A page of a grid as a picture at `dpi` (the preview's pages).
QImage ImagenPaginaGrid(const ImpresionGrid& impresion, int n, double dpi);

}  // namespace cimbra
