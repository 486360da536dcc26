/*
 * Turns a strip's record into rows of labelled text, one sheet for the rigid strip and one for the
 * strip on elastic soil, and decides which checks of the rigid strip fail. The rigid sheet and the
 * drawing's warning lines both take their failures from FallasDeFranjaRigida, so they agree on
 * what fails. The record's vectors are used from place 1: NT spans and NT + 1 axes, whose sizes
 * are tested before anything is indexed. The rigid sheet also reads the span loads in
 * FuerzasEmpotramiento, shared state that has to belong to the same strip as the record when the
 * sheet is built.
 */
#include "strips/engine/ResultadosFranja.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/engine/Redondeo.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DisenoFranja.h"
#include "strips/engine/FuerzasEmpotramiento.h"

namespace cimbra {

// Rows are appended in the order they are shown, so moving a block moves its rows. `modo` only
// decides whether each column's P and M are listed: they appear in mode 0, the one in which
// LeaDatosCorrida reads them.
HojaResultados HojaResultadosFranjaRigida(const DatosFranjaT& f, const DatosGeneralesDisenoT& g, const QString& nombre,
                                          uint8_t modo) {
  HojaResultados h;
  const int nt = f.NT;
  // The number of axes, one more than the spans. With NT = 3 it is 4, so `k < ejes` runs over
  // spans 1 to 3 and `j <= ejes` over axes 1 to 4.
  const auto ejes = static_cast<size_t>(nt) + 1;
  // NT is tested first, so a zero or negative count returns before the sizes matter. Vectors by
  // axis are read up to place ejes and need ejes + 1 entries, while those by span need ejes.
  // CargaW1 is read only at place 1 and CargaW2 at place NT, hence their different minimums.
  if (nt < 1 || f.Eje.size() < ejes + 1 || f.Columnas.size() < ejes + 1 || f.LT.size() < ejes ||
      f.Miembros.size() < ejes || FuerzasEmpotramiento::CargaW1.size() < 2 ||
      FuerzasEmpotramiento::CargaW2.size() < ejes) {
    return h;
  }
  const bool viga = f.OpcionViga;
  // Evaluated once, ahead of the rows: the marks below look up this result instead of repeating
  // the comparisons, whose limits differ from one check to another.
  const FallasFranjaRigida fallas = FallasDeFranjaRigida(f, g);
  const QString p3 = QStringLiteral("0.000"), p2 = QStringLiteral("0.00"), p0 = QStringLiteral("0");
  const QString m = QStringLiteral(" m"), tf = QStringLiteral(" tf"), tfm = QStringLiteral(" tf-m");
  const QString kgf = QStringLiteral(" kgf/cm2"), cm2m = QStringLiteral(" cm2/m");
  auto eje = [&](size_t j) { return f.Eje[j]; };
  auto cabeceraTramo = [&](size_t k) {
    h.Subtitulo(QStringLiteral("Tramo%1 (%2) - (%3)").arg(k).arg(eje(k), eje(k + 1)));
  };

  h.Agregar(viga ? nombre : QStringLiteral("TIPO: ") + nombre);
  h.Agregar(f.Titulo);

  h.Seccion(QLatin1Char(' ') + SeccionDatosFranja, RGB(206, 219, 244));
  h.Valor(QStringLiteral("Número de Tramos = "), nt, p0);
  if (viga) {
    h.Subtitulo(QStringLiteral("Dimensiones de la Viga:"));
    h.Valor(QStringLiteral("B = "), f.BV, p2, m);
    h.Valor(QStringLiteral("H = "), f.HV, p2, m);
  } else {
    h.Agregar(QStringLiteral(" Losa Sobre Columnas"));
  }
  h.Subtitulo(QStringLiteral("Dimensiones de la Base:"));
  // Fixed dimensions are input and are listed among the data. When they are computed, B and H
  // appear only as results further down.
  if (f.OpcionBase) {
    h.Agregar(QStringLiteral(" Fijar Dimensiones"));
    h.Valor(QStringLiteral("Ancho B = "), f.B, p2, m);
    h.Valor(QStringLiteral("Altura Losa H = "), f.H, p2, m);
  } else {
    h.Agregar(QStringLiteral(" Calcular Dimensiones con Qadmisible"));
  }
  h.Subtitulo(QStringLiteral("Longitud de los Tramos:"));
  for (size_t i = 1; i < ejes; ++i) {
    h.Valor(QStringLiteral("Tramo ") + eje(i) + QStringLiteral(" - ") + eje(i + 1) + QStringLiteral(" = "), f.LT[i], p2, m);
  }
  for (size_t j = 1; j <= ejes; ++j) {
    const ColumnaFranja& c = f.Columnas[j];
    // An axis without a column keeps its place in the vector and only loses its rows, so j remains
    // the axis number.
    if (!c.Opcion) continue;
    h.Subtitulo(QStringLiteral("Columna del Eje(") + eje(j) + QLatin1Char(')'));
    if (modo == 0) {
      h.Valor(QStringLiteral("P = "), c.P, p3, tf);
      h.Valor(QStringLiteral("M = "), c.M, p3, tfm);
    }
    h.Valor(QStringLiteral("AX = "), c.AX, p2, m);
    h.Valor(QStringLiteral("AY = "), c.AY, p2, m);
  }
  h.Valor(QStringLiteral("Factor Mayoración FS = "), f.FS, p2);
  h.Subtitulo(QStringLiteral("Datos para el Diseño"));
  // Qadm counts as input only when the base is sized from it. With fixed dimensions it is still
  // listed beside the acting pressures, where it is the limit they are compared with.
  if (!f.OpcionBase) h.Valor(QStringLiteral("Qadmisible  = "), g.Qadm, p2, kgf);
  h.Valor(QStringLiteral("Concreto F'C  = "), g.FC, p0, kgf);
  h.Valor(QStringLiteral("Refuerzo FY  = "), g.FY, p0, kgf);
  h.Valor(QStringLiteral("Recubrimiento RC  = "), g.D8, p2, m);
  h.Valor(QStringLiteral("Factor Peso Propio = "), g.FactorB, p2);

  h.Seccion(QLatin1Char(' ') + SeccionResultadosFranja, RGB(233, 226, 245));
  h.Subtitulo(QStringLiteral("Dimensiones de la Base"));
  h.Valor(QStringLiteral("DirecciónX  L  = "), f.L, p2, m);
  h.Valor(QStringLiteral("DirecciónY  B  = "), f.B, p2, m);
  h.Valor(QStringLiteral("Area  = "), f.Area, p2, QStringLiteral(" m2"));
  h.Subtitulo(QStringLiteral("Esfuerzos Actuantes"));
  h.Valor(QStringLiteral("Qadmisible = "), g.Qadm, p2, kgf);
  h.Valor(QStringLiteral("Borde1 Qact1 = "), f.Qact1, p2, kgf);
  // The pressure warnings stand centred in red, apart from the sheet's other warnings.
  const uint32_t rojo = RGB(255, 0, 0);
  if (fallas.qact1) h.Agregar(QStringLiteral(" Qact1 > Qadmisible "), EstiloFila::VerificacionTexto, rojo);
  h.Valor(QStringLiteral("Borde2 Qact2 = "), f.Qact2, p2, kgf);
  if (fallas.qact2) h.Agregar(QStringLiteral(" Qact2 > Qadmisible "), EstiloFila::VerificacionTexto, rojo);
  h.Subtitulo(QStringLiteral("Reacción en la Base:"));
  // Only the two outer loads are listed: W1 of the first span and W2 of the last. The values at
  // the inner axes have no row.
  h.Valor(QStringLiteral("WU1 = "), FuerzasEmpotramiento::CargaW1[1], p2, QStringLiteral(" tf/m"));
  h.Valor(QStringLiteral("WU2 = "), FuerzasEmpotramiento::CargaW2[static_cast<size_t>(nt)], p2, QStringLiteral(" tf/m"));
  h.Subtitulo(QStringLiteral("Solicitaciones en los Tramos:"));
  // The moments keep the analysis's sign, as the diagram draws them: negative where the bottom face
  // is in tension, as it is under a column whose load outweighs the soil beside it.
  h.Agregar(QLatin1Char(' ') + TextoSignoMomentosFranja());
  h.Agregar(QLatin1Char(' ') + TextoSignoCortantesFranja());
  for (size_t k = 1; k < ejes; ++k) {
    const MiembroFranja& mb = f.Miembros[k];
    cabeceraTramo(k);
    h.Valor(QStringLiteral("MU(I) = "), mb.MuI, p3, tfm);
    h.Valor(QStringLiteral("VU(I) = "), mb.VuI, p3, tf);
    // A footing strip's largest span moment may stand at the span's start (after the axis without
    // column): its value and steel are stated there too.
    if ((RedondearPar(mb.LMax, 2) > 0.0 || mb.AsT > 0.0) && std::fabs(RedondearPar(mb.MMax, 3)) != 0.0) {
      // The condition above rounds to the decimals shown: an LMax of 0.004 m without span steel
      // counts as 0.00, and a moment of 0.0004 as 0.000, so neither gives a pair of rows. Span
      // steel alone is enough to keep them when the moment does not round to zero.
      h.Valor(QStringLiteral("Tramo MMAX = "), mb.MMax, p3, tfm);
      h.Valor(QStringLiteral("Tramo LMAX = "), mb.LMax, p2, m);
    }
    h.Valor(QStringLiteral("MU(J) = "), mb.MuJ, p3, tfm);
    h.Valor(QStringLiteral("VU(J) = "), CortanteFinalTramo(mb), p3, tf);
    // The list holds the failing faces of the whole strip, so those of other spans are skipped. A
    // span can give two rows, one for each end, both stated against the span's own VC.
    for (const FallasFranjaRigida::Corte& c : fallas.cortes) {
      if (c.tramo != k) continue;
      h.Agregar(QStringLiteral(" Corte en el Eje(%1): vu = %2 > vc = %3 tf/m2 Falla")
                    .arg(eje(c.eje), Formato(c.vu, p2), Formato(mb.VC, p2)),
                EstiloFila::Aviso);
    }
  }
  h.Subtitulo(QStringLiteral("Altura Util de la Losa:"));
  h.Valor(QStringLiteral("Por Corte D = "), f.DD1, p2, m);
  // back() is the "Por Corte D" row just added, which is marked along with the warning under it.
  // Nothing may be appended between that row and this block, or the mark would land on the wrong
  // one.
  if (fallas.alturaPorCorte) {
    h.filas.back().estilo = EstiloFila::Aviso;
    h.Agregar(QStringLiteral(" Por Corte D > Altura Util Asumida D: Falla "), EstiloFila::Aviso);
  }
  if (!viga) {
    h.Valor(QStringLiteral("Por Punzonado D = "), f.DD2, p2, m);
    // The entries are axis numbers, not positions in a filtered list, so they index Columnas and
    // Eje directly.
    for (size_t j : fallas.punzonados) {
      const ColumnaFranja& c = f.Columnas[j];
      h.Agregar(QStringLiteral(" Punzonado en el Eje(%1): vu = %2 > vc = %3 tf/m2 Falla")
                    .arg(eje(j), Formato(c.Vu, p2), Formato(c.VC, p2)),
                EstiloFila::Aviso);
    }
  }
  h.Valor(QStringLiteral("Altura Util Asumida D = "), f.D, p2, m);
  h.Valor(QStringLiteral("Altura Total H = "), f.H, p2, m);

  // Per-metre areas need a width: a strip the design never sized shows none. A beam's bars are
  // the beam's, in cm² as its drawing labels them, not spread over the base. Each is the steel
  // laid, never below its minimum, as the drawing and the report state it.
  const double B = f.B > 0.0 ? f.B : std::numeric_limits<double>::quiet_NaN();
  const QString cm2 = QStringLiteral(" cm2");
  // A slab strip's area is divided by the base width before it meets the minimum per metre: 30 cm²
  // over B = 2 m is 15 cm²/m, raised to 18 if AsMin is 18. A beam compares whole areas, so its
  // floor is AsMinV. When B is not positive the NaN fails isfinite and a slab strip's row is left
  // out.
  auto porMetro = [&](const QString& etiqueta, double area, const MiembroFranja& mb) {
    if (viga) h.Valor(etiqueta, std::max(area, mb.AsMinV), p2, cm2);
    else if (std::isfinite(B)) h.Valor(etiqueta, std::max(area / B, mb.AsMin), p2, cm2m);
  };
  h.Seccion(QLatin1Char(' ') + (viga ? SeccionRefuerzoVigaFranja : SeccionRefuerzoLosaFranja), RGB(255, 244, 214));
  h.Subtitulo(viga ? QStringLiteral("Refuerzo en la Viga:") : QStringLiteral("Refuerzo en DirecciónX:"));
  for (size_t k = 1; k < ejes; ++k) {
    const MiembroFranja& mb = f.Miembros[k];
    cabeceraTramo(k);
    porMetro(QStringLiteral("AS(I)(-) = "), mb.AsI, mb);
    // porMetro raises any area to the minimum, so without this test a span with neither an inner
    // maximum nor span steel would be shown with minimum steel. The comparison is on the unrounded
    // LMax, unlike the one for the moment rows.
    if (mb.LMax > 0.0 || mb.AsT > 0.0) porMetro(QStringLiteral("Tramo AST (+) = "), mb.AsT, mb);
    // A 3/8 stirrup with a spacing of 20 and 2 legs reads "E 3/8@20 2R".
    if (viga) {
      h.Agregar(QStringLiteral(" Estribos = ") + (mb.Estribo12 ? QStringLiteral("E 1/2@") : QStringLiteral("E 3/8@")) +
                Formato(mb.SeparacionEstribos, p0) + QLatin1Char(' ') + Formato(mb.RamasEstribos, p0) +
                QLatin1Char('R'));
    }
    porMetro(QStringLiteral("AS(J)(-) = "), mb.AsJ, mb);
    h.Valor(QStringLiteral("ASMín = "), viga ? mb.AsMinV : mb.AsMin, p2, viga ? cm2 : cm2m);
    // The row carries the design's own words. fallas.flexiones is filled from this same test, so
    // the sheet and the drawing's flexure line name the same failure.
    if (!mb.FallaFlexion.isEmpty())
      h.Agregar(QStringLiteral(" Flexión: %1 Falla").arg(mb.FallaFlexion), EstiloFila::Aviso);
  }
  // With a beam the transverse steel of the slab is the single figure Asy, so the sheet ends here.
  // The bands by axis below belong to slab strips.
  if (viga) {
    h.Subtitulo(QStringLiteral("Refuerzo en la Losa:"));
    h.Valor(QStringLiteral("ASY = "), f.Asy, p2, cm2m);
    return h;
  }
  h.Subtitulo(QStringLiteral("Refuerzo en DirecciónY:"));
  for (size_t j = 1; j <= ejes; ++j) {
    const ColumnaFranja& c = f.Columnas[j];
    if (!c.Opcion) continue;
    h.Subtitulo(QStringLiteral("EJE (") + eje(j) + QStringLiteral(") "));
    // c.B is the width of the band at this axis, not the width f.B of the base.
    h.Valor(QStringLiteral("Ancho B = "), c.B, p2, m);
    // The band's steel per metre of its width, as the drawing and the report state it.
    h.Valor(QStringLiteral("Refuerzo AS(-) = "), AceroBandaPorMetro(c), p2, cm2m);
    h.Valor(QStringLiteral("Refuerzo ASMín = "), c.AsMin, p2, cm2m);
  }
  h.Subtitulo(QStringLiteral("En los Tramos:"));
  // Half the minimum of axis 1's band stands for all the spans: an AsMin of 9 gives 4.50. Place 1
  // exists because the sizes were tested at the start.
  h.Valor(QStringLiteral("Refuerzo ASMín/2 = "), f.Columnas[1].AsMin / 2.0, p2, cm2m);
  return h;
}

// A record too short for its NT gives the same empty result as a strip that passes, so a caller
// that must tell them apart has to check the record itself. Flexure is gathered before the return
// for beams and is therefore reported for both kinds of strip.
FallasFranjaRigida FallasDeFranjaRigida(const DatosFranjaT& f, const DatosGeneralesDisenoT& g) {
  FallasFranjaRigida fallas;
  // A negative NT is raised to 0 before the cast, since an unsigned size would wrap around.
  const auto ejes = static_cast<size_t>(std::max<int>(f.NT, 0)) + 1;
  if (f.NT < 1 || f.Miembros.size() < ejes || f.Columnas.size() < ejes + 1) return fallas;
  // Strict and unrounded: a pressure equal to Qadm passes, while 1.503 against 1.50 fails even
  // though both read 1.50 on the sheet.
  fallas.qact1 = f.Qact1 > g.Qadm;
  fallas.qact2 = f.Qact2 > g.Qadm;
  fallas.alturaPorCorte = FallaPorCorte(f);
  for (size_t k = 1; k < ejes; ++k)
    if (!f.Miembros[k].FallaFlexion.isEmpty()) fallas.flexiones.push_back(k);
  // A strip with a beam takes its shear with stirrups and has no punching check.
  if (f.OpcionViga) return fallas;
  for (size_t k = 1; k < ejes; ++k) {
    const MiembroFranja& mb = f.Miembros[k];
    // The design's message opens the check: a span without one is skipped whole and its stresses
    // are not compared. In the others Vu1 belongs to axis k and Vu2 to axis k + 1, so span 2 is
    // tested at axes 2 and 3. With VC = 80, a vu of exactly 80 fails at an axis with a column and
    // passes at one without.
    if (mb.Mensaje.isEmpty()) continue;
    // A column face fails where its depth search would go on, at vc itself; a face without a
    // column only above vc, as the design marks it.
    for (const auto& [vu, j] : {std::pair{mb.Vu1, k}, std::pair{mb.Vu2, k + 1}})
      if (f.Columnas[j].Opcion ? vu >= mb.VC : vu > mb.VC) fallas.cortes.push_back({k, j, vu});
  }
  // The limit is inclusive because the last axis, NT + 1, may carry a column too. A message counts
  // only where the column exists.
  for (size_t j = 1; j <= ejes; ++j)
    if (f.Columnas[j].Opcion && !f.Columnas[j].Mensaje.isEmpty()) fallas.punzonados.push_back(j);
  return fallas;
}

// Reduces the failures to at most three lines, without places or figures. Both edges over Qadm
// give a single line, and shear and punching share theirs.
QStringList FallasDibujoFranjaRigida(const DatosFranjaT& f, const DatosGeneralesDisenoT& g) {
  const FallasFranjaRigida fallas = FallasDeFranjaRigida(f, g);
  // FallaCorte also holds when only the depth check fails, with no failing face listed. That is
  // the only way a strip with a beam reports shear, because its list of faces stays empty.
  const bool corte = fallas.FallaCorte(), punzonado = fallas.FallaPunzonado();
  QStringList lineas;
  if (fallas.qact1 || fallas.qact2) lineas << QStringLiteral("Qact > Qadmisible");
  if (corte && punzonado) lineas << QStringLiteral("Falla por Corte y Punzonado");
  else if (corte) lineas << QStringLiteral("Falla por Corte");
  else if (punzonado) lineas << QStringLiteral("Falla por Punzonado");
  if (fallas.FallaFlexion()) lineas << QStringLiteral("Falla por Flexión");
  return lineas;
}

// Lists input only, so it asks for neither Miembros nor the span loads and can be built from a
// record just read, before any analysis.
HojaResultados HojaResultadosFranjaElastica(const DatosFranjaT& f, const DatosGeneralesDisenoT& g, const QString& nombre) {
  HojaResultados h;
  const int nt = f.NT;
  const auto ejes = static_cast<size_t>(nt) + 1;
  // These are exactly the sizes LeaDatosFranjaElastica leaves for a strip with spans: NT + 2
  // places for axes and columns, NT + 1 for spans.
  if (nt < 1 || f.Eje.size() < ejes + 1 || f.Columnas.size() < ejes + 1 || f.LT.size() < ejes) return h;
  const QString p3 = QStringLiteral("0.000"), p2 = QStringLiteral("0.00"), p0 = QStringLiteral("0");
  const QString m = QStringLiteral(" m"), kgf = QStringLiteral(" kgf/cm2");
  h.Agregar(QStringLiteral("FRANJA: ") + nombre);
  h.Agregar(f.Titulo);
  h.Seccion(QStringLiteral(" DATOS GENERALES"), RGB(206, 219, 244));
  h.Valor(QStringLiteral("Número de Tramos = "), nt, p0);
  if (f.OpcionViga) {
    h.Subtitulo(QStringLiteral("Dimensiones de la Viga:"));
    h.Agregar(QStringLiteral("  BV = ") + Formato(f.BV, p2) + m);
    h.Agregar(QStringLiteral("  HV = ") + Formato(f.HV, p2) + m);
  } else {
    h.Agregar(QStringLiteral(" Losa Sobre Columnas"));
  }
  h.Subtitulo(QStringLiteral("Dimensiones de la Base:"));
  h.Valor(QStringLiteral("Ancho B = "), f.B, p2, m);
  // The effective depth is derived here and not taken from f.D: H = 0.50 m with a cover of 0.05 m
  // shows 0.45 m.
  h.Valor(QStringLiteral("Altura Util D = "), f.H - g.D8, p2, m);
  h.Valor(QStringLiteral("Altura Losa H = "), f.H, p2, m);
  h.Valor(QStringLiteral("Módulo de Balasto = "), f.Balasto, p0, QStringLiteral(" tf/m3"));
  h.Valor(QStringLiteral("Intervalo entre Resortes = "), f.Intervalo, p2, m);
  h.Subtitulo(QStringLiteral("Longitud de los Tramos:"));
  for (size_t i = 1; i < ejes; ++i)
    h.Valor(QStringLiteral("Tramo ") + f.Eje[i] + QStringLiteral(" - ") + f.Eje[i + 1] + QStringLiteral(" = "), f.LT[i], p2, m);
  for (size_t j = 1; j <= ejes; ++j) {
    const ColumnaFranja& c = f.Columnas[j];
    if (!c.Opcion) continue;
    h.Subtitulo(QStringLiteral("Columna del Eje(") + f.Eje[j] + QLatin1Char(')'));
    // The loads are listed without condition, since the elastic strip has no mode that leaves them
    // out.
    h.Valor(QStringLiteral("P = "), c.P, p3, QStringLiteral(" tf"));
    h.Valor(QStringLiteral("M = "), c.M, p3, QStringLiteral(" tf-m"));
    h.Valor(QStringLiteral("AX = "), c.AX, p2, m);
    h.Valor(QStringLiteral("AY = "), c.AY, p2, m);
  }
  h.Valor(QStringLiteral("Factor Mayoración FS = "), f.FS, p2);
  h.Subtitulo(QStringLiteral("Datos para el Diseño"));
  // Qadm is listed in every case: this sheet has no option of sizing the base, whose B and H are
  // already among the data above.
  h.Valor(QStringLiteral("Qadmisible  = "), g.Qadm, p2, kgf);
  h.Valor(QStringLiteral("Concreto F'C  = "), g.FC, p0, kgf);
  h.Valor(QStringLiteral("Refuerzo FY  = "), g.FY, p0, kgf);
  h.Valor(QStringLiteral("Recubrimiento RC  = "), g.D8, p2, m);
  h.Valor(QStringLiteral("Factor Peso Propio = "), g.FactorB, p2);
  return h;
}

}  // namespace cimbra
