/*
 * Builds the pieces the strip dialogs have in common: sized and limited number boxes, headed
 * grids, labelled rows and the illustrated panel of strip kinds. A box is made on its parent first
 * and then handed to FilaCajaFranja, which creates the label on that same parent. PanelTiposFranja
 * asks DibujoTipoFranja for its two pictures, painted from proportions of the requested size. No
 * state is kept between calls.
 */
#include "strips/ui/CajasFranja.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrLabel.h"

#include "platform/drawing/ColorQt.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/grid/Grid.h"

namespace cimbra {

// Empty, invalid and typed-zero cells all come back as 0.0, so a caller can refuse a missing entry
// with one comparison against zero, as FranjaDatos::Salvar does.
double NumeroCeldaFranja(const Grid* g, int columna, int fila) {
  const auto v = g->numero(columna, fila);
  return v && std::isfinite(*v) ? *v : 0.0;
}

VyrDouble* CajaRealFranja(QWidget* padre, const char* nombre, int decimales) {
  auto* d = new VyrDouble(padre);
  d->setObjectName(QLatin1String(nombre));
  d->SetDecimalPlaces(decimales);
  d->SetMinValue(0);
  d->setFixedSize(90, 24);
  return d;
}

VyrLong* CajaTramosFranja(QWidget* padre) {
  auto* n = new VyrLong(padre);
  n->setObjectName(QStringLiteral("Long1"));
  n->SetMinValue(0);
  n->SetMaxValue(1000);
  n->setFixedSize(90, 24);
  return n;
}

void ConfigurarEjesTramosFranja(Grid* ejes, Grid* tramos, const QString& encabezadoEje, int anchoNombre,
                                int anchoLongitud) {
  // Mind the argument order: fijarTexto takes the column first and then the row, while
  // fijarTextoEncabezado takes the header row first. Column 0 holds the row heads.
  ejes->fijarColumnas(1);
  ejes->fijarTexto(0, 0, QStringLiteral("No"));
  ejes->fijarTextoEncabezado(1, 1, encabezadoEje);
  ejes->fijarAnchoColumna(1, anchoNombre);
  ejes->fijarAltoEncabezado(1, 25);

  tramos->fijarColumnas(1);
  tramos->fijarTexto(0, 0, QStringLiteral("Tramo"));
  tramos->fijarTextoEncabezado(1, 1, QStringLiteral("Longitud\n(m)"));
  tramos->fijarAnchoColumna(0, anchoNombre);
  tramos->fijarAnchoColumna(1, anchoLongitud);
  tramos->fijarAltoEncabezado(1, 25);
  FormatoNumero luz;
  luz.decimales = 2;
  luz.minimo = 0;
  tramos->fijarFormatoNumero(Bloque::Columnas(1, 1), luz);
}

void FilaCajaFranja(QGridLayout* g, int r, int c, const QString& texto, QWidget* caja) {
  g->addWidget(new QLabel(texto, caja->parentWidget()), r, c, Qt::AlignVCenter | Qt::AlignRight);
  g->addWidget(caja, r, c + 1, Qt::AlignVCenter);
}

QPixmap DibujoTipoFranja(bool viga, int ancho, int alto) {
  QPixmap imagen(ancho, alto);
  imagen.fill(Qt::white);
  QPainter p(&imagen);
  const QColor concreto = ColorQt(ColorConcretoDibujo), contorno = ColorQt(ColorContornoDibujo);
  const QColor carga = ColorQt(ColorFlechaCarga);
  p.setPen(QPen(contorno, 1));
  // The slab along the bottom, the beam over it, two columns with their loads.
  const double margen = ancho * 0.08, largo = ancho - 2 * margen;
  const double losa = alto * 0.14, cuerpoViga = viga ? alto * 0.22 : 0.0;
  const double pie = alto * 0.85;
  p.setBrush(concreto);
  p.drawRect(QRectF(margen, pie - losa, largo, losa));
  if (viga) p.drawRect(QRectF(margen, pie - losa - cuerpoViga, largo, cuerpoViga));
  const double tope = pie - losa - cuerpoViga, columna = largo * 0.08, altoColumna = alto * 0.16;
  for (double x : {margen + largo * 0.2, margen + largo * 0.8}) {
    p.setBrush(concreto);
    p.drawRect(QRectF(x - columna / 2, tope - altoColumna, columna, altoColumna));
    // Y grows downwards, so the tail lies above the tip, and the floor of 4 keeps it below the
    // picture's top edge. At 150 x 90 with the beam, tope is 44.1, punta 27.7 and cola 7.9;
    // without the beam they are 63.9, 47.5 and 27.7.
    const double punta = tope - altoColumna - 2, cola = std::max(4.0, punta - alto * 0.22);
    p.setBrush(carga);
    // The outline runs from the tip up one side of the 12-pixel head, along the 4-pixel shaft to
    // the tail and down the other side; these widths do not scale with the picture.
    const QPointF flecha[7] = {{x, punta},          {x - 6, punta - 6}, {x - 2, punta - 6}, {x - 2, cola},
                               {x + 2, cola},       {x + 2, punta - 6}, {x + 6, punta - 6}};
    p.drawPolygon(flecha, 7);
  }
  return imagen;
}

VyrPanel* PanelTiposFranja(QWidget* padre, const QString& etiquetaLosa, const QString& etiquetaViga, const char* nombre1,
                           const char* nombre2) {
  auto* panel = new VyrPanel(padre);
  panel->setObjectName(QStringLiteral("QzPanel1"));
  auto* capa = new QHBoxLayout(panel);
  capa->setContentsMargins(8, 8, 8, 8);
  // The bool picks the drawing, and the inner pair gives the caption and the object name, which
  // callers choose to suit their dialog.
  const std::pair<bool, std::pair<QString, const char*>> tipos[] = {{false, {etiquetaLosa, nombre1}},
                                                                     {true, {etiquetaViga, nombre2}}};
  for (const auto& [viga, rotulo] : tipos) {
    auto* columna = new QVBoxLayout;
    auto* dibujo = new QLabel(panel);
    dibujo->setPixmap(DibujoTipoFranja(viga, 150, 90));
    dibujo->setAlignment(Qt::AlignCenter);
    dibujo->setFrameShape(QFrame::Box);
    columna->addWidget(dibujo);
    auto* etiqueta = new VyrLabel(panel);
    etiqueta->setObjectName(QLatin1String(rotulo.second));
    etiqueta->SetCaption(rotulo.first);
    etiqueta->SetAlignment(2);
    etiqueta->setMinimumHeight(20);
    columna->addWidget(etiqueta);
    capa->addLayout(columna);
  }
  return panel;
}

}  // namespace cimbra
