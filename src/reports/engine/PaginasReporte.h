#pragma once
// Page layout of a report: the heading on every page, one block per element that never
// breaks when it fits on a page, "Página n de m" at the foot. Pages are lists of positioned
// pieces in dots (1/1200 inch), painted the same way on PDF, printer, viewer and PNG.
#include <QColor>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "reports/engine/ContenidoReporte.h"

class QPainter;
class QFont;

namespace cimbra {

inline constexpr double PuntosPorPulgada = 1200.0;  // layout unit: dots

enum class Letra { Normal, Negrita, Pequena, Encabezado, TituloReporte, TituloBloque, TituloGrupo, Tabla, TablaNegrita };
QFont FuenteLetra(Letra letra);

struct PiezaPagina {
  enum class Tipo { Texto, Linea, Relleno, Marco, Imagen };
  Tipo tipo = Tipo::Texto;
  QRectF rect;
  QString texto;
  Letra letra = Letra::Normal;
  int alineacion = 0;  // Qt::Alignment flags, plus Qt::TextWordWrap
  QColor color = Qt::black;
  double grosor = 0;   // line width in dots
  QImage imagen;
};

struct PaginaReporte {
  QList<PiezaPagina> piezas;
};

struct DocumentoPaginado {
  QSizeF tamano;  // page size in dots
  bool horizontal = false;
  QString papel;
  bool margenesEstrechos = false;  // narrowed to give the pictures' text its 8 points
  QMarginsF margenes;  // dots: the heading starts under the top one, the foot ends over the bottom one
  double altoEncabezado = 0, altoPie = 0;  // dots: the heading and the foot on every page
  QList<QSizeF> tamanosImagen;  // dots: each picture as printed, in the report's order
  QList<PaginaReporte> paginas;
  QList<bool> bloqueAbrePagina;  // per element block: it begins at the top of a page
  QList<bool> bloqueCabe;        // per element block: it fits on one page (and is never cut)
  // The table rows that open a page under the table's repeated headings: element block (-1 for
  // the general data), group and row, each counted from 0.
  struct CorteTabla {
    int bloque = -1, grupo = 0, fila = 0;
    bool operator==(const CorteTabla&) const = default;
  };
  QList<CorteTabla> cortesTabla;
  // The other places where a block runs on to a new page: before line `fila` of group `grupo`
  // (-1 its title; otherwise the group's field line, its picture, its paragraph's line or its
  // table's headings, counted from 0).
  QList<CorteTabla> cortesGrupo;
};

DocumentoPaginado ComponerPaginas(const ReporteArmado& reporte);

// The part of a picture that holds the drawing: every pixel unlike its top-left corner (the
// background), with a margin of 2 % of the picture; the whole picture when it is blank. Every
// output prints a report's drawings cut to this.
QRect CajaDibujo(const QImage& imagen);

// Points the smallest text of a report's picture prints at when its drawing (`caja`, the part
// CajaDibujo finds in its print copy) is `ancho` dots wide on the page; 0 when it does not say.
double PuntosImpresosImagen(const GrupoArmado& grupo, QRect caja, double ancho);

// Paints one page; the painter works in dots (scale it for devices of other resolutions).
void PintarPagina(QPainter& painter, const PaginaReporte& pagina);

// One page as a picture at the given resolution (viewer, PNG pages).
QImage ImagenPagina(const DocumentoPaginado& documento, int indice, double dpi);

}  // namespace cimbra
