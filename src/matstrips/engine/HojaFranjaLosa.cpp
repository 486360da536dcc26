/*
 * Builds the text sheet of the current strip from the shared DatosFranjaLosa and the results in
 * DatosFranja.Miembros, so the strip has to be calculated first. Input data comes first, then
 * design data and results, which helpers shared with the other strips append. The sheet closes
 * with the minimum steel: H 0.40 m and D8 0.05 m give 0.002 · 0.35 · 10000 = 7.00 cm²/m.
 */
#include "matstrips/engine/HojaFranjaLosa.h"

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "matstrips/engine/DatosFranjaLosa.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/HojaFranja.h"

namespace cimbra {

HojaResultados HojaResultadosFranjaLosa(const DatosGeneralesDisenoT& g) {
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  const int n = f.NT;
  // The vectors are used from index 1 and n spans have n + 1 axes: 3 spans need at least 4 entries
  // in Tramos and Miembros and 5 in Apoyos. Shorter vectors give an empty sheet instead of a read
  // past the end.
  if (n < 1 || f.Tramos.size() <= static_cast<size_t>(n) || f.Apoyos.size() <= static_cast<size_t>(n) + 1 ||
      DatosFranja.Miembros.size() <= static_cast<size_t>(n))
    return {};
  const QString p0 = QStringLiteral("0"), p2 = QStringLiteral("0.00"), p3 = QStringLiteral("0.000");
  const QString m = QStringLiteral(" m"), cm2 = QStringLiteral(" cm2/m");
  // Span i runs from axis i to axis i + 1.
  auto tramo = [&f](int i) {
    return QStringLiteral("Tramo ") + f.Apoyos[static_cast<size_t>(i)].Eje + QStringLiteral(" - ") +
           f.Apoyos[static_cast<size_t>(i) + 1].Eje;
  };
  HojaResultados h = AbrirHoja(EncabezadoFranjaLosa, QStringLiteral("LOSA: ") + f.Nombre, f.Titulo);
  h.Seccion(QStringLiteral(" DATOS GENERALES"), RGB(206, 219, 244));
  h.Valor(QStringLiteral("Número de Tramos = "), n, p0);
  h.Subtitulo(QStringLiteral("Se Análiza por Metro Lineal"));
  h.Valor(QStringLiteral("Ancho B = "), 1.0, p2, m);
  h.Valor(QStringLiteral("Altura Losa H = "), f.H, p2, m);
  h.Valor(QStringLiteral("Factor Mayoración FS = "), f.FS, p2);
  h.Subtitulo(QStringLiteral("Datos de los Tramos:"));
  for (int i = 1; i <= n; ++i) {
    const TramoFranjaLosa& t = f.Tramos[static_cast<size_t>(i)];
    h.Subtitulo(tramo(i));
    h.Valor(QStringLiteral("L = "), t.LT, p2, m);
    h.Valor(QStringLiteral("W = "), t.W, p3, QStringLiteral(" tf/m"));
  }
  AgregarDatosDisenoFranja(h, g);
  h.Seccion(QStringLiteral(" RESULTADOS DEL ANÁLISIS"), RGB(233, 226, 245));
  h.Subtitulo(QStringLiteral("Dimensiones de la Base"));
  h.Valor(QStringLiteral("L  = "), f.LTotal, p2, m);
  AgregarResultadosTramosFranja(h, n, f.FS, tramo, cm2, false);
  // 0.002·b·d per metre of width, in cm².
  h.Valor(QStringLiteral("AS Mínimo  = "), 0.002 * (f.H - g.D8) * 10000.0, p2, cm2);
  return h;
}

}  // namespace cimbra
