#include "strips/ui/CajasFranja.h"

#include <QGridLayout>
#include <QLabel>
#include <cmath>

#include "controls/double/VyrDouble.h"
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

void FilaCajaFranja(QGridLayout* g, int r, int c, const QString& texto, QWidget* caja) {
  g->addWidget(new QLabel(texto, caja->parentWidget()), r, c, Qt::AlignVCenter | Qt::AlignRight);
  g->addWidget(caja, r, c + 1, Qt::AlignVCenter);
}

}  // namespace cimbra
