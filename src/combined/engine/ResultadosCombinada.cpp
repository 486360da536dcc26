/*
 * Builds the results sheet of a rectangular combined footing, section by section, in the order it
 * is read. The data come first through AgregarDatosCombinada, which hands pedestals and loads to
 * AgregarPedestalesYCargasCombinada; then come plan, pressures and depths, and last the steel in X
 * and in Y. The record is only read, and the design must have filled it beforehand, since FactorM,
 * BY, B1 and B2 are divisors. A refused design gets HojaCombinadaRechazada instead, under the same
 * heading.
 */
#include "combined/engine/ResultadosCombinada.h"

#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"
#include "platform/drawing/Superficie.h"

namespace cimbra {

namespace {
const QString kEncabezadoCombinada = QStringLiteral("Datos y Resultados");
}  // namespace

void AgregarDatosCombinada(HojaResultados& h, const DatosCombinadaT& c, const DatosGeneralesDisenoT& g) {
  const QString p3 = QStringLiteral("0.000"), p2 = QStringLiteral("0.00");
  const QString tf = QStringLiteral(" tf"), tfm = QStringLiteral(" tf-m"), m = QStringLiteral(" m");
  h.Seccion(SeccionDatosCombinada, RGB(206, 219, 244));
  h.Subtitulo(QStringLiteral("Dimensiones de la Zapata:"));
  h.Valor(QStringLiteral("Separación S = "), c.S, p2, m);
  h.Valor(QStringLiteral("Borde L1 = "), c.L1, p2, m);
  h.Valor(QStringLiteral("Borde L2 = "), c.L2, p2, m);
  AgregarPedestalesYCargasCombinada(h, c, g, true);
}

// With momentos false the four moment lines are left out, while the pedestal sides, the axial
// loads and the design data stay.
void AgregarPedestalesYCargasCombinada(HojaResultados& h, const DatosCombinadaT& c, const DatosGeneralesDisenoT& g,
                                       bool momentos) {
  const QString p3 = QStringLiteral("0.000"), p2 = QStringLiteral("0.00");
  const QString tf = QStringLiteral(" tf"), tfm = QStringLiteral(" tf-m"), m = QStringLiteral(" m");
  h.Subtitulo(QStringLiteral("Dimensiones Pedestal:"));
  h.Valor(QStringLiteral("AX1 = "), c.AX1, p2, m);
  h.Valor(QStringLiteral("AY1 = "), c.AY1, p2, m);
  h.Valor(QStringLiteral("AX2 = "), c.AX2, p2, m);
  h.Valor(QStringLiteral("AY2 = "), c.AY2, p2, m);
  h.Subtitulo(QStringLiteral("Cargas en Columnas:"));
  // The momento flag does two jobs: it decides whether the line can be skipped and whether its
  // unit is tf-m or tf.
  const struct {
    const char* nombre;
    double valor;
    bool momento;
  } cargas[] = {{"P1 = ", c.P1, false}, {"M1 = ", c.M1, true},  {"PU1 = ", c.PU1, false}, {"MU1 = ", c.Mu1, true},
                {"P2 = ", c.P2, false}, {"M2 = ", c.M2, true},  {"PU2 = ", c.PU2, false}, {"MU2 = ", c.Mu2, true}};
  for (const auto& carga : cargas)
    if (momentos || !carga.momento) h.Valor(QLatin1String(carga.nombre), carga.valor, p3, carga.momento ? tfm : tf);
  h.DatosDiseno(g, QStringLiteral("Qadm = "), QStringLiteral("Factor Peso Propio F = "));
}

HojaResultados HojaResultadosCombinada(const DatosCombinadaT& c, const DatosGeneralesDisenoT& g, const QString& nombre) {
  const QString p3 = QStringLiteral("0.000"), p2 = QStringLiteral("0.00");
  const QString tf = QStringLiteral(" tf"), tfm = QStringLiteral(" tf-m"), m = QStringLiteral(" m");
  const QString kgf = QStringLiteral(" kgf/cm2"), tfml = QStringLiteral(" tf/m"), cm2 = QStringLiteral(" cm2");
  const QString cm2m = QStringLiteral(" cm2/m");
  HojaResultados h = AbrirHoja(kEncabezadoCombinada, QStringLiteral("ZAPATA: ") + nombre, c.Titulo);
  AgregarDatosCombinada(h, c, g);

  h.Seccion(SeccionResultadoCombinada, RGB(233, 226, 245));
  h.Subtitulo(QStringLiteral("Dimensiones de la Base:"));
  h.Valor(QStringLiteral("BX = "), c.BX, p2, m);
  h.Valor(QStringLiteral("BY = "), c.BY, p2, m);
  h.Valor(QStringLiteral("Area Real = "), c.AreaReal, p2, QStringLiteral(" m2"));
  const QString puntos[] = {QStringLiteral("(Borde1)=>   "), QStringLiteral("(Columna1)=> "),
                            QStringLiteral("(Columna2)=> "), QStringLiteral("(Borde2)=>   ")};
  // Same order as puntos, since one index walks both arrays. As an example, a factored 30 tf/m2
  // with FactorB 1.1 and FactorM 1.5 gives 33 tf/m2, which is 3.3 kgf/cm2, and prints as 2.20.
  const double presiones[] = {c.Qu1, c.Qu2, c.QU3, c.QU4};
  h.Subtitulo(QStringLiteral("Esfuerzos Actuantes en la Base:"));
  h.Valor(QStringLiteral("Qadm = "), g.Qadm, p2, kgf);
  // Service pressure in kgf/cm²: factored tf/m² back to service loads, with the self-weight factor.
  for (int i = 0; i < 4; ++i)
    h.Valor(puntos[i] + QStringLiteral("Qact = "), TfM2AKgfCm2(g.FactorB * presiones[i]) / c.FactorM, p2, kgf);
  h.Subtitulo(QStringLiteral("Reacción en la Base:"));
  // Pressure times the width BY gives the load per metre of length: 30 tf/m2 on a BY of 2 m prints
  // 60.00 tf/m.
  for (int i = 0; i < 4; ++i) h.Valor(puntos[i] + QStringLiteral("WU = "), presiones[i] * c.BY, p2, tfml);
  h.Subtitulo(QStringLiteral("Altura Util por Corte:"));
  h.Valor(QStringLiteral("En DirecciónX D = "), c.D1, p2, m);
  h.Valor(QStringLiteral("En DirecciónY D = "), c.D3, p2, m);
  h.Subtitulo(QStringLiteral("Altura Util por Punzonado:"));
  h.Valor(QStringLiteral("Por Punzonado D = "), c.D2, p2, m);
  h.Subtitulo(QStringLiteral("Altura Asumida:"));
  h.Valor(QStringLiteral("Altura Util D = "), c.D, p2, m);
  h.Valor(QStringLiteral("Altura Total H = "), c.H, p2, m);

  // Column moments are shown with their sign reversed (hogging over the columns).
  auto columnaX = [&](const QString& titulo, double momento, double area) {
    h.Subtitulo(titulo);
    h.Valor(QStringLiteral("MU = "), -momento, p3, tfm);
    h.Valor(QStringLiteral("Refuerzo Total ASX(-) = "), area, p2, cm2);
    // The area is the total across BY, so 24 cm2 on a width of 2 m prints 12.00 cm2/m. The minimum
    // on the next line is shown beside it and does not replace it.
    h.Valor(QStringLiteral("Por Metro Lineal ASX(-) = "), area / c.BY, p2, cm2m);
    h.Valor(QStringLiteral("Refuerzo Mínimo ASX(-) = "), c.AsMin, p2, cm2m);
  };
  h.Seccion(SeccionRefuerzoX, RGB(255, 244, 214));
  h.Agregar(SignoMomentosCombinada);
  columnaX(QStringLiteral("Columna1:"), c.MM1, c.AS1);
  h.Subtitulo(QStringLiteral("En el Tramo:"));
  // The span moment keeps its own sign, unlike the column moments. A positive one gets a written
  // plus and the (+) steel labels; zero or a negative one takes the (-) labels, and its minus
  // comes from the number itself, as in MU = -3.200.
  const bool positivo = c.MMax > 0.0;
  const QString signo = positivo ? QStringLiteral("(+)") : QStringLiteral("(-)");
  h.Valor(positivo ? QStringLiteral("MU = +") : QStringLiteral("MU = "), c.MMax, p3, tfm);
  h.Valor(QStringLiteral("Refuerzo Total ASX") + signo + QStringLiteral(" = "), c.ASMax, p2, cm2);
  h.Valor(QStringLiteral("Por Metro Lineal ASX") + signo + QStringLiteral(" = "), c.ASMax / c.BY, p2, cm2m);
  h.Valor(QStringLiteral("Refuerzo Mínimo ASX") + signo + QStringLiteral(" = "), c.AsMin, p2, cm2m);
  columnaX(QStringLiteral("Columna2:"), c.MM2, c.AS2);

  // Each column has its own transverse band, so the divisor is ancho and not BY: 10 cm2 in a band
  // of 1.25 m prints 8.00 cm2/m. The band width must not be zero.
  auto columnaY = [&](const QString& titulo, const QString& banda, double ancho, double area) {
    h.Subtitulo(titulo);
    h.Valor(QStringLiteral("En el Ancho ") + banda + QStringLiteral(" = "), ancho, p2, m);
    h.Valor(QStringLiteral("Refuerzo Total ASY(-) = "), area, p2, cm2);
    h.Valor(QStringLiteral("Por Metro Lineal ASY(-) = "), area / ancho, p2, cm2m);
    h.Valor(QStringLiteral("Refuerzo Mínimo ASY(-) = "), c.AsMin, p2, cm2m);
  };
  h.Seccion(SeccionRefuerzoY, RGB(255, 244, 214));
  columnaY(QStringLiteral("Columna1:"), QStringLiteral("B1"), c.B1, c.As3);
  columnaY(QStringLiteral("Columna2:"), QStringLiteral("B2"), c.B2, c.As4);
  return h;
}

// No result field is read or divided by here, so this works on a record whose results were
// cleared; the message takes the place of the figures.
HojaResultados HojaCombinadaRechazada(const DatosCombinadaT& c, const QString& nombre, const QString& mensaje) {
  return HojaElementoRechazado(kEncabezadoCombinada, QStringLiteral("ZAPATA: ") + nombre, c.Titulo, mensaje);
}

}  // namespace cimbra
