#pragma once
// The mat strip the engine tests build in DatosFranjaLosa: spans of `luces` m under `cargas` tf/m,
// a column on each axis whose entry of `apoyos` is true, thickness `H`, the axes named by
// `nombreEje` (unnamed without it) and the default design data.
#include <QChar>
#include <QString>
#include <functional>
#include <vector>

#include "core/engine/Estado.h"
#include "matstrips/engine/DatosFranjaLosa.h"

namespace cimbra::prueba {

inline QString EjeNumerado(size_t eje) { return QString::number(eje); }
inline QString EjeConLetra(size_t eje) { return QString(QChar(u'A' + static_cast<int>(eje) - 1)); }

inline void PrepararFranjaLosa(const std::vector<double>& luces, const std::vector<double>& cargas,
                               const std::vector<bool>& apoyos, double H,
                               const std::function<QString(size_t)>& nombreEje = {}) {
  InicializarFranjaLosa();
  DatosFranjaLosaT& f = DatosFranjaLosa;
  const size_t nt = luces.size();
  f.NT = static_cast<int16_t>(nt);
  f.H = H;
  f.Tramos.assign(nt + 1, TramoFranjaLosa{});
  f.Apoyos.assign(nt + 2, ApoyoFranjaLosa{});
  for (size_t i = 1; i <= nt; ++i) f.Tramos[i] = {luces[i - 1], cargas[i - 1]};
  for (size_t j = 1; j <= nt + 1; ++j) f.Apoyos[j] = {nombreEje ? nombreEje(j) : QString(), apoyos[j - 1]};
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
}

}  // namespace cimbra::prueba
