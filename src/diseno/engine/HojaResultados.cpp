#include "diseno/engine/HojaResultados.h"

#include "core/engine/Redondeo.h"

namespace cimbra {

void HojaResultados::Valor(const QString& etiqueta, double valor, const QString& patron, const QString& unidad) {
  Agregar(QLatin1Char(' ') + etiqueta + Formato(valor, patron) + unidad);
}

}  // namespace cimbra
