/*
 * Turns the beam held in DatosFranja into rows of text: general data, one block per span with its
 * loads, the design data from g, the span results and the minimum steel. It neither analyses nor
 * designs, so the beam must have been calculated before the results are worth showing. The minimum
 * steel is the one quantity worked out here.
 */
#include "beams/engine/HojaVigas.h"

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/HojaFranja.h"

namespace cimbra {

HojaResultados HojaResultadosVigas(const DatosGeneralesDisenoT& g) {
  const DatosFranjaT& f = DatosFranja;
  const int n = f.NT;
  const auto k = static_cast<size_t>(n);
  // Arrays are used from index 1 and n spans have n + 1 axes, so 3 spans need Eje[4], that is at
  // least 5 elements. The test n < 1 comes first and ends the call before a negative count, turned
  // into a huge k, is compared or used.
  if (n < 1 || f.LT.size() <= k || f.CargasViga.size() <= k || f.Eje.size() <= k + 1 || f.Miembros.size() <= k) return {};
  const QString p0 = QStringLiteral("0"), p2 = QStringLiteral("0.00"), p3 = QStringLiteral("0.000");
  const QString m = QStringLiteral(" m"), tfml = QStringLiteral(" tf/m"), cm2 = QStringLiteral(" cm2");
  // Span i lies between axes i and i + 1. The same function goes to AgregarResultadosTramosFranja,
  // so data and results can name a span alike.
  auto tramo = [&f](int i) {
    return QStringLiteral("Tramo ") + f.Eje[static_cast<size_t>(i)] + QStringLiteral(" - ") +
           f.Eje[static_cast<size_t>(i) + 1];
  };
  HojaResultados h = AbrirHoja(EncabezadoVigas, QStringLiteral("VIGA: ") + f.Nombre, f.Titulo);
  h.Seccion(QStringLiteral(" DATOS GENERALES"), RGB(206, 219, 244));
  h.Subtitulo(QStringLiteral("Datos Generales:"));
  h.Valor(QStringLiteral("Número de Tramos = "), n, p0);
  h.Valor(QStringLiteral("Ancho Bv = "), f.BV, p2, m);
  h.Valor(QStringLiteral("Altura Hv = "), f.HV, p2, m);
  h.Valor(QStringLiteral("Factor Mayoración FS = "), f.FS, p2);
  h.Subtitulo(QStringLiteral("Datos de los Tramos:"));
  for (int i = 1; i <= n; ++i) {
    const CargaViga& c = f.CargasViga[static_cast<size_t>(i)];
    h.Subtitulo(tramo(i));
    h.Valor(QStringLiteral("L = "), f.LT[static_cast<size_t>(i)], p2, m);
    h.Agregar(QStringLiteral(" Dimensiones = ") + Formato(f.BV, p2) + QStringLiteral(" x ") + Formato(f.HV, p2));
    // A load of exactly 0 is left out; a negative one is shown.
    if (c.W1 != 0.0) h.Valor(QStringLiteral("Uniforme W = "), c.W1, p3, tfml);
    if (c.W2 != 0.0) h.Valor(QStringLiteral("Triangular W = "), c.W2, p3, tfml);
    // La describes the ramps of the trapezoid, so it is shown only beside a W3 load.
    if (c.W3 != 0.0) {
      h.Valor(QStringLiteral("Trapezoidal W = "), c.W3, p3, tfml);
      h.Valor(QStringLiteral("LA = "), c.La, p2, m);
    }
  }
  AgregarDatosDisenoFranja(h, g);
  h.Seccion(QStringLiteral(" RESULTADOS DEL ANÁLISIS"), RGB(233, 226, 245));
  AgregarResultadosTramosFranja(h, n, f.FS, tramo, cm2, true);
  // 14/fy·BV·d in cm², fy in kgf/cm², lengths in m.
  h.Valor(QStringLiteral("AS Mínimo  = "), g.FY > 0 ? 14.0 / g.FY * f.BV * (f.HV - g.D8) * 10000.0 : 0.0, p2, cm2);
  return h;
}

}  // namespace cimbra
