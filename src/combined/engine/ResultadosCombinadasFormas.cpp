/*
 * Turns a finished combined-footing design into the text rows of its result sheet, with one
 * builder per footing shape. Each builder opens a sheet with AbrirHoja, then adds section titles,
 * subtitles and label-value-unit rows in the order they are to be read. Nothing is designed here:
 * beyond unit changes, sign changes and divisions by a width, the numbers come straight from
 * DatosCombinadaT and DatosGeneralesDisenoT, so the design must have filled them first. One field
 * can carry different labels from shape to shape, so check it before copying a row between
 * builders.
 */
#include "combined/engine/ResultadosCombinadasFormas.h"

#include "combined/engine/CombinadaRectangular.h"
#include "combined/engine/ResultadosCombinada.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"
#include "platform/drawing/Superficie.h"

namespace cimbra {

namespace {

const QString kEncabezadoFormas = QStringLiteral("Datos y Resultados");
// Number patterns: two decimals for dimensions, pressures and steel, three for moments and the
// strap footing's resultants. The units below carry their own leading space, so they can follow
// the number directly.
const QString kP2 = QStringLiteral("0.00");
const QString kP3 = QStringLiteral("0.000");
const QString kMetros = QStringLiteral(" m");
const QString kKgf = QStringLiteral(" kgf/cm2");
const QString kTfM = QStringLiteral(" tf/m");
const QString kTfm = QStringLiteral(" tf-m");
const QString kTf = QStringLiteral(" tf");
const QString kCm2 = QStringLiteral(" cm2");
const QString kCm2m = QStringLiteral(" cm2/m");
// Section fills. The trapezoidal sheet does not use this first one itself, because
// AgregarDatosCombinada writes its data section.
constexpr uint32_t kFondoDatos = RGB(206, 219, 244);
constexpr uint32_t kFondoAnalisis = RGB(233, 226, 245);
constexpr uint32_t kFondoRefuerzo = RGB(255, 244, 214);

// Both pressures must already be in kgf/cm2, since they are compared as well as printed. The
// warning is an extra row, so whatever follows it moves down by one when it appears.
void PresionesActuantes(HojaResultados& h, double qactuante, double qadm) {
  h.Valor(QStringLiteral("Qadmisible = "), qadm, kP2, kKgf);
  h.Valor(QStringLiteral("Qactuante = "), qactuante, kP2, kKgf);
  if (PresionSuperaAdmisible(qactuante, qadm)) h.Agregar(AvisoPresionAdmisible, EstiloFila::Aviso);
}

}  // namespace

// Both tests are needed: the first picks the direction, the second drops differences that are only
// rounding. With qadm = 2, a pressure of 2.0000000001 is above it but counts as equal, so the
// result is false; 2.01 gives true.
bool PresionSuperaAdmisible(double qactuante, double qadm) {
  return qactuante > qadm && !PresionesIguales(qactuante, qadm);
}

// The pattern "0" prints the spacing without decimals. No leading space is included, so a caller
// that wants the row indented adds it.
QString TextoEstribos(double separacion, int ramas) {
  return QStringLiteral("Estribos = E 3/8\"@") + Formato(separacion, QStringLiteral("0")) +
         QLatin1Char(' ') + Formato(ramas, QStringLiteral("0")) + QStringLiteral("R");
}

// The data section is shared with the rectangular sheet; the rest is written here, with two local
// lambdas that keep the rows of both columns identical.
HojaResultados HojaResultadosTrapezoidal(const DatosCombinadaT& c, const DatosGeneralesDisenoT& g,
                                         const QString& nombre) {
  HojaResultados h = AbrirHoja(kEncabezadoFormas, QStringLiteral("ZAPATA: ") + nombre, c.Titulo);
  AgregarDatosCombinada(h, c, g);

  h.Seccion(SeccionResultadoCombinada, kFondoAnalisis);
  h.Subtitulo(QStringLiteral("Dimensiones de la Base:"));
  h.Valor(QStringLiteral("BX = "), c.BX, kP2, kMetros);
  h.Valor(QStringLiteral("BY1 = "), c.BY1, kP2, kMetros);
  h.Valor(QStringLiteral("BY2 = "), c.BY2, kP2, kMetros);
  h.Valor(QStringLiteral("Area Real = "), c.AreaReal, kP2, QStringLiteral(" m2"));
  h.Subtitulo(QStringLiteral("Esfuerzos Actuantes en la Base:"));
  // Qact is held in tf/m2 and Qadm in kgf/cm2, so Qact is converted before the comparison: 20
  // tf/m2 becomes 2.00 kgf/cm2.
  PresionesActuantes(h, TfM2AKgfCm2(c.Qact), g.Qadm);
  h.Subtitulo(QStringLiteral("Reacción en la Base:"));
  // Four ordinates of the factored reaction per metre of length, from one edge through both
  // columns to the other. The two-rectangle sheet prints only Qu1 and Qu2, under other labels.
  h.Valor(QStringLiteral("Borde1 Wu = "), c.Qu1, kP2, kTfM);
  h.Valor(QStringLiteral("Columna1 Wu = "), c.Qu2, kP2, kTfM);
  h.Valor(QStringLiteral("Columna2 Wu = "), c.QU3, kP2, kTfM);
  h.Valor(QStringLiteral("Borde2 Wu = "), c.QU4, kP2, kTfM);
  h.Subtitulo(QStringLiteral("Altura Util por Corte:"));
  // D1 and D2 are the depths required by shear and by punching for the whole footing; in the strap
  // sheet the same fields belong to two separate bases.
  h.Valor(QStringLiteral("Por Corte D = "), c.D1, kP2, kMetros);
  h.Subtitulo(QStringLiteral("Altura Util por Punzonado:"));
  h.Valor(QStringLiteral("Por Punzonado D = "), c.D2, kP2, kMetros);
  h.Subtitulo(QStringLiteral("Altura Asumida:"));
  h.Valor(QStringLiteral("Altura Util D = "), c.D, kP2, kMetros);
  h.Valor(QStringLiteral("Altura Total H = "), c.H, kP2, kMetros);

  // Column moments are shown with their sign reversed (hogging over the columns); each steel per
  // metre over the width its section was designed on.
  auto columnaX = [&](const QString& titulo, double momento, double area, double ancho) {
    h.Subtitulo(titulo);
    // Only the printed value is negated, the field stays as designed: a stored 12.5 reads -12.500
    // tf-m.
    h.Valor(QStringLiteral("MU = "), -momento, kP3, kTfm);
    h.Valor(QStringLiteral("Refuerzo Total ASX(-) = "), area, kP2, kCm2);
    // Total steel over the section's width, so 24 cm2 on 2 m gives 12.00 cm2/m. A zero width, as
    // in a record not yet designed, prints 0 instead of dividing by zero.
    h.Valor(QStringLiteral("Por Metro Lineal ASX(-) = "), ancho > 0.0 ? area / ancho : 0.0, kP2, kCm2m);
    // The minimum is already per metre, so it compares with the row above it and not with the
    // total.
    h.Valor(QStringLiteral("Refuerzo Mínimo ASX(-) = "), c.AsMin, kP2, kCm2m);
  };
  h.Seccion(SeccionRefuerzoX, kFondoRefuerzo);
  h.Agregar(SignoMomentosCombinada);
  columnaX(QStringLiteral("Columna1:"), c.MM1, c.AS1, c.La1);
  h.Subtitulo(QStringLiteral("En el Tramo:"));
  // The span moment can take either sign, and the labels of its steel follow it. Zero counts as
  // not positive and gets "(-)".
  const bool positivo = c.MMax > 0.0;
  const QString signo = positivo ? QStringLiteral("(+)") : QStringLiteral("(-)");
  // The plus sign is part of the label, while a negative number brings its own minus: 8.25 reads
  // "MU = +8.250" and -3.1 reads "MU = -3.100". Unlike the column moments, this one is printed
  // with its stored sign.
  h.Valor(positivo ? QStringLiteral("MU = +") : QStringLiteral("MU = "), c.MMax, kP3, kTfm);
  h.Valor(QStringLiteral("Refuerzo Total ASX") + signo + QStringLiteral(" = "), c.AsT, kP2, kCm2);
  // La3 is the width for the span section, as La1 and La2 are for the columns, with the same guard
  // against zero.
  h.Valor(QStringLiteral("Por Metro Lineal ASX") + signo + QStringLiteral(" = "), c.La3 > 0.0 ? c.AsT / c.La3 : 0.0,
          kP2, kCm2m);
  h.Valor(QStringLiteral("Refuerzo Mínimo ASX") + signo + QStringLiteral(" = "), c.AsMin, kP2, kCm2m);
  columnaX(QStringLiteral("Columna2:"), c.MM2, c.AS2, c.La2);

  auto columnaY = [&](const QString& titulo, const QString& banda, double ancho, double area) {
    h.Subtitulo(titulo);
    // The band's width as its chain on the reinforcement drawing prints it.
    h.Valor(QStringLiteral("En el Ancho ") + banda + QStringLiteral(" = "), LargoCadena(ancho),
            QLatin1String(PatronCadena), kMetros);
    h.Valor(QStringLiteral("Refuerzo Total ASY(-) = "), area, kP2, kCm2);
    // Divides by the width as stored, not by the chain length printed above, so dividing the
    // printed figures by hand may differ slightly.
    h.Valor(QStringLiteral("Por Metro Lineal ASY(-) = "), ancho > 0.0 ? area / ancho : 0.0, kP2, kCm2m);
    h.Valor(QStringLiteral("Refuerzo Mínimo ASY(-) = "), c.AsMin, kP2, kCm2m);
  };
  h.Seccion(SeccionRefuerzoY, kFondoRefuerzo);
  columnaY(QStringLiteral("Columna1:"), QStringLiteral("B1"), c.B1, c.As3);
  columnaY(QStringLiteral("Columna2:"), QStringLiteral("B2"), c.B2, c.As4);
  return h;
}

// Writes its own data section instead of calling AgregarDatosCombinada, because this shape adds
// the beam width BM to the spacing and overhangs.
HojaResultados HojaResultados2Rectangulos(const DatosCombinadaT& c, const DatosGeneralesDisenoT& g,
                                          const QString& nombre) {
  HojaResultados h = AbrirHoja(kEncabezadoFormas, QStringLiteral("ZAPATA: ") + nombre, c.Titulo);
  h.Seccion(SeccionDatosCombinada, kFondoDatos);
  h.Subtitulo(QStringLiteral("Dimensiones de la Zapata:"));
  h.Valor(QStringLiteral("Separación S = "), c.S, kP2, kMetros);
  h.Valor(QStringLiteral("L1 = "), c.L1, kP2, kMetros);
  h.Valor(QStringLiteral("L2 = "), c.L2, kP2, kMetros);
  h.Valor(QStringLiteral("Ancho Bm = "), c.BM, kP2, kMetros);
  // The last argument asks for the moments too, which this shape reads from its table and the
  // strap footing does not.
  AgregarPedestalesYCargasCombinada(h, c, g, true);

  // The other two headings keep the plain font and black text: their fill, centred and outlined.
  h.Agregar(QStringLiteral("RESULTADOS DEL ANÁLISIS"), EstiloFila::Verificacion, kFondoAnalisis);
  h.Subtitulo(QStringLiteral("Dimensiones de la Base:"));
  h.Valor(QStringLiteral("BX = "), c.BX, kP2, kMetros);
  h.Valor(QStringLiteral("Borde BX1 = "), c.BX1, kP2, kMetros);
  h.Valor(QStringLiteral("Borde BX2 = "), c.BX2, kP2, kMetros);
  h.Valor(QStringLiteral("Borde BY1 = "), c.BY1, kP2, kMetros);
  h.Valor(QStringLiteral("Borde BY2 = "), c.BY2, kP2, kMetros);
  h.Subtitulo(QStringLiteral("Esfuerzos Actuantes en la Base:"));
  // Same tf/m2 to kgf/cm2 conversion as in the trapezoidal sheet, needed before the pressures are
  // compared.
  PresionesActuantes(h, TfM2AKgfCm2(c.Qact), g.Qadm);
  h.Subtitulo(QStringLiteral("Reacción en la Base:"));
  h.Valor(QStringLiteral("Qu1 = "), c.Qu1, kP2, kTfM);
  h.Valor(QStringLiteral("Qu2 = "), c.Qu2, kP2, kTfM);
  h.Subtitulo(QStringLiteral("Cálculo de la Altura Util:"));
  // Three required depths, one for each check, come before the adopted D and the total H, so the
  // reader can see which one governs.
  h.Valor(QStringLiteral("Por Momentos D = "), c.DV, kP2, kMetros);
  h.Valor(QStringLiteral("Por Punzonado D = "), c.DC1, kP2, kMetros);
  h.Valor(QStringLiteral("Por Corte D = "), c.DC2, kP2, kMetros);
  h.Valor(QStringLiteral("Altura Util Asumida D = "), c.D, kP2, kMetros);
  h.Valor(QStringLiteral("Altura Total H = "), c.H, kP2, kMetros);
  h.Agregar(QStringLiteral("REFUERZO EN LA BASE"), EstiloFila::Verificacion, kFondoRefuerzo);
  h.Subtitulo(QStringLiteral("Refuerzo en la Base Mayor:"));
  // The slab steel is stored per metre of width, so it is printed without any division.
  h.Valor(QStringLiteral("Refuerzo Inferior ASX = "), c.ASXB1, kP2, kCm2m);
  h.Valor(QStringLiteral("Refuerzo Inferior ASY = "), c.ASYB1, kP2, kCm2m);
  h.Valor(QStringLiteral("Refuerzo Superior ASX = "), c.ASTB1, kP2, kCm2m);
  h.Valor(QStringLiteral("Refuerzo Mínimo ASmín = "), c.AsMin, kP2, kCm2m);
  h.Subtitulo(QStringLiteral("Refuerzo en la Viga:"));
  // The beam's steel is a total in cm2, not per metre, and is set against its own minimum ASMinVG
  // rather than the slab's AsMin.
  h.Valor(QStringLiteral("Refuerzo Superior ASXT = "), c.ASVTG, kP2, kCm2);
  h.Valor(QStringLiteral("Refuerzo Mínimo ASmín = "), c.ASMinVG, kP2, kCm2);
  h.Subtitulo(QStringLiteral("Estribos en la Viga Equivalente:"));
  h.Agregar(QLatin1Char(' ') + TextoEstribos(c.SeparacionEstribos, c.RamasEstribos));
  return h;
}

// The two bases are reported separately, each with its own plan, reaction, depths and steel,
// followed by the beam that joins them.
HojaResultados HojaResultadosCantilever(const DatosCombinadaT& c, const DatosGeneralesDisenoT& g,
                                        const QString& nombre) {
  HojaResultados h = AbrirHoja(kEncabezadoFormas, QStringLiteral("ZAPATA: ") + nombre, c.Titulo);
  h.Seccion(SeccionDatosCombinada, kFondoDatos);
  h.Subtitulo(QStringLiteral("Dimensiones de la Zapata:"));
  h.Valor(QStringLiteral("Separación S = "), c.S, kP2, kMetros);
  h.Valor(QStringLiteral("BX1 = "), c.BX1, kP2, kMetros);
  h.Valor(QStringLiteral("Ancho Viga Cantilever B = "), c.BV, kP2, kMetros);
  h.Valor(QStringLiteral("Peso Estimado Viga Cantilever = "), c.PPV, kP2, kTfM);
  // No moments are requested: LeaCombinadaCantilever does not read M1, M2, Mu1 or Mu2 for this
  // shape.
  AgregarPedestalesYCargasCombinada(h, c, g, false);

  h.Seccion(QStringLiteral("RESULTADOS DEL ANÁLISIS"), kFondoAnalisis);
  h.Subtitulo(QStringLiteral("Resultantes en la Base:"));
  h.Valor(QStringLiteral("R1 = "), c.RR1, kP3, kTf);
  h.Valor(QStringLiteral("R2 = "), c.RR2, kP3, kTf);
  h.Subtitulo(QStringLiteral("Dimensiones la Zapata:"));
  // BX1 appears a second time on purpose of layout: above it is listed with the data, here it
  // completes the plan of both bases.
  h.Valor(QStringLiteral("BX1 = "), c.BX1, kP2, kMetros);
  h.Valor(QStringLiteral("BY1 = "), c.BY1, kP2, kMetros);
  h.Valor(QStringLiteral("BX2 = "), c.BX2, kP2, kMetros);
  h.Valor(QStringLiteral("BY2 = "), c.BY2, kP2, kMetros);
  h.Subtitulo(QStringLiteral("Esfuerzos en la Base:"));
  // The rows are written directly instead of through PresionesActuantes, so no warning row can
  // appear and the sheet keeps a fixed length.
  h.Valor(QStringLiteral("Qadmisible = "), g.Qadm, kP2, kKgf);
  h.Valor(QStringLiteral("Qactuante = "), c.Qact, kP2, kKgf);
  h.Subtitulo(QStringLiteral("Reacción en la Base:"));
  h.Valor(QStringLiteral("W1 = "), c.W1, kP2, kTfM);
  h.Valor(QStringLiteral("W2 = "), c.W2, kP2, kTfM);
  h.Subtitulo(QStringLiteral("Altura Util en la Base1:"));
  // D1 is the depth shear requires and DD1 the one adopted; H1 is the total that goes with the
  // base.
  h.Valor(QStringLiteral("Por Corte D = "), c.D1, kP2, kMetros);
  h.Valor(QStringLiteral("Altura Util Asumida D = "), c.DD1, kP2, kMetros);
  h.Valor(QStringLiteral("Altura Total H = "), c.H1, kP2, kMetros);
  h.Subtitulo(QStringLiteral("Altura Util en la Base2:"));
  // Base 2 has a punching row as well as a shear row, from D2 and D3, where base 1 shows shear
  // only.
  h.Valor(QStringLiteral("Por Punzonado D = "), c.D2, kP2, kMetros);
  h.Valor(QStringLiteral("Por Corte D = "), c.D3, kP2, kMetros);
  h.Valor(QStringLiteral("Altura Util Asumida D = "), c.DD2, kP2, kMetros);
  h.Valor(QStringLiteral("Altura Total H = "), c.H2, kP2, kMetros);

  h.Seccion(QStringLiteral("REFUERZO EN LA BASE"), kFondoRefuerzo);
  h.Subtitulo(QStringLiteral("En la Base1:"));
  h.Valor(QStringLiteral("ASX1 = "), c.ASX1, kP2, kCm2m);
  h.Valor(QStringLiteral("ASY1 = "), c.AsY1, kP2, kCm2m);
  // Each base has its own minimum, ASMin1 here and ASMin2 below; they are not interchangeable.
  h.Valor(QStringLiteral("ASmín = "), c.ASMin1, kP2, kCm2m);
  h.Subtitulo(QStringLiteral("En la Base2:"));
  h.Valor(QStringLiteral("ASX2 = "), c.ASX2, kP2, kCm2m);
  h.Valor(QStringLiteral("ASY2 = "), c.AsY2, kP2, kCm2m);
  h.Valor(QStringLiteral("ASmín = "), c.ASMin2, kP2, kCm2m);
  h.Subtitulo(QStringLiteral("Dimensiones Viga Cantilever:"));
  h.Valor(QStringLiteral("Base B = "), c.BV, kP2, kMetros);
  h.Valor(QStringLiteral("Altura H = "), c.HV, kP2, kMetros);
  h.Subtitulo(QStringLiteral("Refuerzo en la Viga Cantilever:"));
  // Beam steel is given as totals in cm2. The side-face steel further down is for one face, as its
  // unit says.
  h.Valor(QStringLiteral("Refuerzo Superior AST = "), c.ASMax, kP2, kCm2);
  h.Valor(QStringLiteral("Refuerzo Inferior AST = "), c.AsMinV, kP2, kCm2);
  h.Valor(QStringLiteral("Paramento ASP = "), c.ASP, kP2, QStringLiteral(" cm2 por cara"));
  h.Subtitulo(QStringLiteral("Estribos en la Viga Cantilever:"));
  h.Agregar(QLatin1Char(' ') + TextoEstribos(c.SeparacionEstribos, c.RamasEstribos));
  return h;
}

}  // namespace cimbra
