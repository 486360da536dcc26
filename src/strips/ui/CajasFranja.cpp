#include "strips/ui/CajasFranja.h"

#include <QGridLayout>
#include <QLabel>
#include <cmath>

#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"
#include "platform/grid/Grid.h"

namespace cimbra {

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

}  // namespace cimbra
