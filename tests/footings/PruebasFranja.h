#pragma once
// Checks of the strip-like elements' engines (foundation beams, mat strips): each span's factored
// end moments and shears in DatosFranja.Miembros against a table, the support moments of three
// continuous spans by the three-moment equation, an element of the open project read, and every
// element of the sample project read and designed.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "Apoyo.h"
#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"

namespace cimbra::prueba {

struct ExtremosTramo {
  double MuI, MuJ, VuI, VuJ;
};

// Spans 1 to n of DatosFranja.Miembros against `esperados` (span i at i - 1).
inline void RevisarExtremos(const std::vector<ExtremosTramo>& esperados) {
  for (size_t i = 1; i <= esperados.size(); ++i) {
    const MiembroFranja& m = DatosFranja.Miembros[i];
    const ExtremosTramo& e = esperados[i - 1];
    EXPECT_NEAR(m.MuI, e.MuI, 1e-7) << "span " << i;
    EXPECT_NEAR(m.MuJ, e.MuJ, 1e-7) << "span " << i;
    EXPECT_NEAR(m.VuI, e.VuI, 1e-7) << "span " << i;
    EXPECT_NEAR(m.VuJ, e.VuJ, 1e-7) << "span " << i;
  }
}

// The moments over the two inner supports of spans L1, L2, L3 under uniform loads w1, w2, w3, with
// zero moments at the end supports (Clapeyron):
// 2·M1·(L1+L2) + M2·L2 = −(w1·L1³ + w2·L2³)/4 ; M1·L2 + 2·M2·(L2+L3) = −(w2·L2³ + w3·L3³)/4
inline std::pair<double, double> MomentosTresTramos(double L1, double L2, double L3, double w1, double w2, double w3) {
  const double a = 2 * (L1 + L2), b = L2, c = L2, d = 2 * (L2 + L3);
  const double r1 = -(w1 * L1 * L1 * L1 + w2 * L2 * L2 * L2) / 4;
  const double r2 = -(w2 * L2 * L2 * L2 + w3 * L3 * L3 * L3) / 4;
  return {(r1 * d - b * r2) / (a * d - b * c), (a * r2 - c * r1) / (a * d - b * c)};
}

// The element `nombre` of `tabla` in the open project read by `leer`, its message kept in `mensaje`;
// false when the table holds no single row of that name.
inline bool LeerElemento(const QString& tabla, const QString& nombre, const std::function<QString(Registros&)>& leer,
                         QString* mensaje) {
  Registros lista;
  AbrirRecordset(ConexionProyecto, lista, QStringLiteral("SELECT * FROM %1 WHERE Nombre = ?").arg(tabla), {nombre});
  if (lista.cantidad() != 1) return false;
  const QString m = leer(lista);
  if (mensaje) *mensaje = m;
  return true;
}

// Each element of `tabla` in the open project, by name: `leer` reads it without a message and
// `calcular` designs it. The sample project holds two elements of each kind at least.
inline void CalcularCadaElemento(const QString& tabla, const std::function<QString(Registros&)>& leer,
                                 const std::function<ResultadoDiseno()>& calcular) {
  Registros lista;
  AbrirRecordset(ConexionProyecto, lista, QStringLiteral("SELECT * FROM %1 ORDER BY Nombre").arg(tabla), {});
  ASSERT_GE(lista.cantidad(), 2);
  for (lista.moverPrimero(); !lista.eof(); lista.moverSiguiente()) {
    SCOPED_TRACE(lista.texto(QStringLiteral("Nombre")).toStdString());
    EXPECT_TRUE(leer(lista).isEmpty());
    const ResultadoDiseno r = calcular();
    EXPECT_TRUE(r.Correcto) << r.Mensaje.toStdString();
  }
}

}  // namespace cimbra::prueba
