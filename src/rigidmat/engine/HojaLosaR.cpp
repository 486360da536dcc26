/*
 * Builds the text of a rigid mat's result sheet, line by line, from figures already stored in the
 * mat and the general design data. The analysis has to run first, because areas, inertias,
 * resultant and moments are read here and not worked out. The lines go into one vector in reading
 * order: input data, then results, then the stress equation, whose form depends on the product of
 * inertia. Nothing is kept between calls and neither input is changed.
 */
#include "rigidmat/engine/HojaLosaR.h"

#include <cmath>

#include "core/engine/Redondeo.h"
#include "rigidmat/engine/AnalisisLosaR.h"

namespace cimbra {

// Sections without data (holes, additional points, own weight) are left out, so a reader of the
// result can't count on a fixed line index beyond the general data.
std::vector<LineaHojaLosaR> LineasHojaLosaR(const DatosLosaRT& l, const DatosGeneralesDisenoT& g, const QString& nombre) {
  using E = EstiloLineaLosaR;
  std::vector<LineaHojaLosaR> r;
  // From the third line on every line begins with one blank.
  auto linea = [&](const QString& t, E e = E::Normal) { r.push_back({r.size() >= 2 ? QStringLiteral(" ") + t : t, e}); };
  // Rounding happens only in the text; the stored values keep their full precision.
  auto f2 = [](double v) { return Formato(v, QStringLiteral("0.00")); };
  auto f3 = [](double v) { return Formato(v, QStringLiteral("0.000")); };
  auto par = [&](double x, double y) { return QStringLiteral("(") + f2(x) + QStringLiteral(", ") + f2(y) + QStringLiteral(")"); };

  linea(QStringLiteral("LOSA: ") + (l.Nombre.isEmpty() ? nombre : l.Nombre));
  // Added even when the title is empty, so DATOS GENERALES stays the third line, the first to get
  // the leading blank.
  linea(l.Titulo);
  linea(QStringLiteral("DATOS GENERALES"), E::TituloDatos);
  linea(QStringLiteral("Qadmisible = ") + f2(g.Qadm) + QStringLiteral(" kgf/cm2"));
  linea(QStringLiteral("Concreto F'C = ") + QString::number(g.FC) + QStringLiteral(" kgf/cm2"));
  linea(QStringLiteral("Recubrimiento R = ") + f2(g.D8) + QStringLiteral(" m"));
  linea(QStringLiteral("Altura de la Losa H = ") + f2(l.H) + QStringLiteral(" m"));
  linea(QStringLiteral("Peso Unitario Concreto = ") + f2(PesoConcretoLosaR) + QStringLiteral(" tf/m3"));
  linea(l.PPL ? QStringLiteral("Para Qadm. Tomar Peso Propio Losa") : QStringLiteral("Para Qadm. No Tomar Peso Propio Losa"));
  linea(QStringLiteral("Factor de Mayoración FS = ") + f2(l.FS));
  // The flag works in the negative: when set, the sheet says that punching is not verified.
  linea(l.OpcionViga ? QStringLiteral("No Verificar el Punzonado en Columnas") : QStringLiteral("Verificar el Punzonado en Columnas"));
  linea(QStringLiteral("Vértices de la Losa (X, Y):"), E::Subtitulo);
  linea(QStringLiteral("Número de Vértices = ") + QString::number(l.NumeroVertices()));
  for (int i = 0; i < l.NumeroVertices(); ++i)
    linea(QStringLiteral("Vértice") + QString::number(i + 1) + QStringLiteral(" = ") + par(l.VerticesP[i].x, l.VerticesP[i].Y));
  if (l.NumeroAreasNegativas() > 0) {
    linea(QStringLiteral("Areas Negativas (Vacios):"), E::Subtitulo);
    linea(QStringLiteral("Número Areas Negativas = ") + QString::number(l.NumeroAreasNegativas()));
    // Holes and their vertices are stored from 0 and printed from 1; the vertex numbers start
    // again in each hole.
    for (int k = 0; k < l.NumeroAreasNegativas(); ++k) {
      linea(QStringLiteral("Area: ") + QString::number(k + 1), E::Subtitulo);
      const auto& h = l.VerticesN[k];
      for (size_t i = 0; i < h.size(); ++i)
        linea(QStringLiteral("Vértice") + QString::number(i + 1) + QStringLiteral(" = ") + par(h[i].x, h[i].Y));
    }
  }
  linea(QStringLiteral("Datos Generales de las Columnas:"), E::Subtitulo);
  for (int j = 0; j < l.NumeroColumnas(); ++j) {
    const auto& c = l.Columnas[j];
    linea(QStringLiteral("Columna: ") + QString::number(j + 1), E::Subtitulo);
    linea(QStringLiteral("Coordenadas: ") + par(c.x, c.Y));
    linea(QStringLiteral("P = ") + f3(c.P) + QStringLiteral(" tf"));
    linea(QStringLiteral("MX = ") + f3(c.MX) + QStringLiteral(" tf-m"));
    linea(QStringLiteral("MY = ") + f3(c.MY) + QStringLiteral(" tf-m"));
    linea(QStringLiteral("Dimensiones = ") + f2(c.AX) + QStringLiteral(" x ") + f2(c.AY));
  }
  if (l.NumeroAdicionales() > 0) {
    linea(QStringLiteral("Número de Puntos Adicionales = ") + QString::number(l.NumeroAdicionales()), E::Subtitulo);
    for (const auto& a : l.Adicionales) linea(QStringLiteral("Coordenadas: ") + par(a.x, a.Y));
  }
  linea(QStringLiteral("RESULTADOS DEL ANÁLISIS"), E::TituloResultados);
  linea(QStringLiteral("Geometría de la Losa:"), E::Subtitulo);
  linea(QStringLiteral("Area = ") + f2(l.Area) + QStringLiteral(" m2"));
  // The centroid is stored relative to XCentro, YCentro, so the offset is added back for printing:
  // XCG 0.25 with XCentro 3.00 prints 3.25. The resultant below needs the same shift, while EX and
  // EY are printed as stored.
  linea(QStringLiteral("XCG = ") + f2(l.XCG + l.XCentro) + QStringLiteral(" m"));
  linea(QStringLiteral("YCG = ") + f2(l.YCG + l.YCentro) + QStringLiteral(" m"));
  linea(QStringLiteral("IXX = ") + f2(l.IXX) + QStringLiteral(" m4"));
  linea(QStringLiteral("IYY = ") + f2(l.IYY) + QStringLiteral(" m4"));
  // The product of inertia enters the stresses of an outline without a symmetry axis.
  linea(QStringLiteral("IXY = ") + f2(l.IXY) + QStringLiteral(" m4"));
  linea(QStringLiteral("Resultante de las Cargas:"), E::Subtitulo);
  linea(QStringLiteral("Resultante R = ") + f2(l.R) + QStringLiteral(" tf"));
  linea(QStringLiteral("Coordenadas: ") + par(l.XR + l.XCentro, l.YR + l.YCentro));
  linea(QStringLiteral("EX = ") + f3(l.EX) + QStringLiteral(" m"));
  linea(QStringLiteral("EY = ") + f3(l.EY) + QStringLiteral(" m"));
  // These are the moments of the whole mat, under the same labels as each column's own MX and MY
  // above.
  linea(QStringLiteral("MX = ") + f3(l.MXR) + QStringLiteral(" tf-m"));
  linea(QStringLiteral("MY = ") + f3(l.MYR) + QStringLiteral(" tf-m"));
  if (l.PPL) {
    linea(QStringLiteral("Esfuerzo por Peso Propio de Losa:"), E::Subtitulo);
    linea(QStringLiteral("Esf.PP = ") + f2(l.EsfPP) + QStringLiteral(" tf/m2"));
    // 1 tf/m2 is 1000 kgf over 10000 cm2, hence the division by 10: 1.50 tf/m2 prints as 0.15
    // kgf/cm2.
    linea(QStringLiteral("Esf.PP = ") + f2(l.EsfPP / 10) + QStringLiteral(" kgf/cm2"));
  }
  linea(QStringLiteral("Ecuación General de Esfuerzos:"), E::Subtitulo);
  for (const QString& e : EcuacionLosaR(l)) linea(e, E::Ecuacion);
  return r;
}

std::vector<QString> EcuacionLosaR(const DatosLosaRT& l) {
  // The tolerance is relative to the inertias, so it holds for small and large mats alike: with
  // IXX 100 and IYY 400 the root is 200 and the limit 2e-7. The negated comparison also sends a
  // NaN, or inertias that are all zero, to the one-line form.
  if (!(std::abs(l.IXY) > 1e-9 * std::sqrt(std::abs(l.IXX * l.IYY)))) return {TextoEcuacionLosaR};
  // With IXY at zero, A reduces to MX / IYY and B to MY / IXX, which is the one-line equation;
  // both forms must keep agreeing there.
  return {QStringLiteral("Esfuerzo = (R / Area) + A X + B Y"), QStringLiteral("A = (MX IXX - MY IXY) / (IXX IYY - IXY^2)"),
          QStringLiteral("B = (MY IYY - MX IXY) / (IXX IYY - IXY^2)")};
}

}  // namespace cimbra
