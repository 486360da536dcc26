#pragma once
// A long slab strip for the drawings' benchmarks and work counts.
#include <QString>

#include "core/engine/Estado.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"

namespace cimbra::prueba {

// n spans of 4 and 5 m in turn on 0.4 x 0.4 columns of 60 and 90 tf in turn, a slab strip the
// design sizes. The end columns carry what leaves the soil under each pair of spans balancing
// its two columns, so the statics moments stay those of a few spans however long the strip is.
inline bool FranjaLarga(int n, const QString& titulo = QStringLiteral("FRANJA LARGA")) {
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  ModoFranjaRigida = 0;
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  f.Nombre = QStringLiteral("FR-L");
  f.Titulo = titulo;
  // A new strip keeps the previous one's choice of given dimensions; this one is sized.
  f.OpcionBase = false;
  f.NT = n;
  f.FS = 1.55;
  f.LT = {0.0};
  for (int i = 1; i <= n; ++i) f.LT.push_back(i % 2 ? 4.0 : 5.0);
  f.Eje = {QString()};
  for (int j = 1; j <= n + 1; ++j) f.Eje.push_back(QString::number(j));
  f.Columnas.assign(static_cast<size_t>(n) + 2, ColumnaFranja{});
  for (int j = 1; j <= n + 1; ++j) {
    ColumnaFranja& c = f.Columnas[static_cast<size_t>(j)];
    c.Eje = f.Eje[static_cast<size_t>(j)];
    c.Opcion = true;
    c.P = j % 2 ? 60.0 : 90.0;
    // The soil, 75 tf every 4.5 m, leaves the 4 m spans' shear 75/9 tf below the mean and the 5 m
    // spans' 15 tf above that, so that a pair of spans adds no moment.
    if (j == 1) c.P = 28.333;
    if (j == n + 1) c.P = n % 2 ? 45.0 : 38.333;
    c.AX = c.AY = 0.4;
  }
  return CalcularFranjaRigida(DatosGeneralesDiseno).Correcto;
}

}  // namespace cimbra::prueba
