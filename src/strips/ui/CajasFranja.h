#pragma once
// Small pieces shared by the data dialogs of the strip-like elements (foundation beams, mat
// strips): reading a grid cell as a number and laying out a labelled number box.
#include <QPixmap>
#include <QString>

class QGridLayout;
class QWidget;

namespace cimbra {

class Grid;
class VyrDouble;
class VyrLong;
class VyrPanel;

// The cell's value; 0 when it is empty, not a number or not finite.
double NumeroCeldaFranja(const Grid* g, int columna, int fila);

// A 90x24 number box with `decimales` decimals and no negative values, named `nombre`.
VyrDouble* CajaRealFranja(QWidget* padre, const char* nombre, int decimales = 2);

// The "Long1" box for the number of spans: 0 to 1000, 90x24.
VyrLong* CajaTramosFranja(QWidget* padre);

// Heads the axis-name grid `ejes` ("No" | `encabezadoEje`) and the span-length grid `tramos`
// ("Tramo" | "Longitud\n(m)", two decimals, no negative lengths); `anchoNombre` is the width of
// the axis names and of the span numbers, `anchoLongitud` that of the lengths.
void ConfigurarEjesTramosFranja(Grid* ejes, Grid* tramos, const QString& encabezadoEje, int anchoNombre,
                                int anchoLongitud);

// The label `texto` right-aligned at (r, c) and `caja` beside it at (r, c + 1).
void FilaCajaFranja(QGridLayout* g, int r, int c, const QString& texto, QWidget* caja);

// The panel "QzPanel1" that shows the two kinds of strip: an elevation of the columns standing on
// the slab and one of the columns on a beam over the slab, each over its caption (`etiquetaLosa`,
// `etiquetaViga`), the labels named `nombre1` and `nombre2`. Illustration only.
VyrPanel* PanelTiposFranja(QWidget* padre, const QString& etiquetaLosa, const QString& etiquetaViga, const char* nombre1,
                           const char* nombre2);

// The picture of one kind: the strip in elevation with two columns and their loads, `ancho` x
// `alto` pixels, with the beam when `viga`.
QPixmap DibujoTipoFranja(bool viga, int ancho, int alto);

}  // namespace cimbra
