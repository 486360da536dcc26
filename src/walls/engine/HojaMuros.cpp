/*
 * Turns a wall's data and its finished analysis into the rows of a result sheet, for the
 * cantilever and the gravity wall. The forces, moments and factors are read from the result
 * record; the code here chooses which rows apply, formats them and words the checks. A builder
 * opens the sheet, writes the soil data through the shared template, then the design data and
 * coefficients, and hands over to its load case function, once for the static case and again for
 * the seismic one when that option is on. Rows are appended in reading order, so the order of the
 * calls is the layout of the sheet.
 */
#include "walls/engine/HojaMuros.h"

#include <algorithm>
#include <optional>

#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"

namespace cimbra {

namespace {

// Colours are packed with red in the low byte, then green, then blue, so 206, 219, 244 here is a
// light blue. The static and seismic sections get their own backgrounds, which keeps the two cases
// apart on a long sheet.
constexpr uint32_t FondoDatosMuro = (206u) | (219u << 8) | (244u << 16);
constexpr uint32_t FondoResultadosMuro = (233u) | (226u << 8) | (245u << 16);
constexpr uint32_t FondoEstaticoMuro = (255u) | (236u << 8) | (185u << 16);
constexpr uint32_t FondoSismicoMuro = (250u) | (207u << 8) | (207u << 16);

// Shared by the result sheets and the refused ones, so a wall keeps the same heading whether or
// not its analysis succeeded.
const QString kEncabezadoMuro = QStringLiteral("Datos y Resultados");

// A factor of safety's value line (`etiqueta` with its leading blank, if any) and its check;
// "Sin empuje" in both without a driving force.
void FactorSeguridadHoja(HojaResultados& h, const QString& etiqueta, const QString& nombre, double fs,
                         double limite, bool conEmpuje) {
  // Without a driving force the factor would be a division by nothing, so the text replaces the
  // number and `fs` is not read.
  h.Agregar(etiqueta + (conEmpuje ? Formato(fs, QStringLiteral("0.00")) : TextoSinEmpuje));
  // The check has to stay the last row pushed here: the gravity sheet restyles it through
  // `h.filas.back()` right after the call.
  h.filas.push_back(LineaFactorSeguridad(nombre, fs, limite, conEmpuje));
}

// The base pressures at point 1 (toe) and point 2 (heel) in tf/m² and kgf/cm², and the check of
// the larger one, named by its point (`etiqueta` holds %1 for it). The first line of each unit is
// `primera` as it stands, without the sheet's leading blank.
void PresionesHoja(HojaResultados& h, const ComprobacionesMuro& c, double Qadm, const QString& primera,
                   const QString& etiqueta) {
  const QString p2 = QStringLiteral("0.00");
  // `c.Presiones` must be set by the time this runs, since it is dereferenced without a test;
  // callers pass the checks of a case that was calculated.
  const PresionesBase& p = *c.Presiones;
  h.Subtitulo(QStringLiteral("Esfuerzos en la Base (tf/m2):"));
  h.Agregar(primera + Formato(p.Toe, p2) + QStringLiteral(" tf/m2"));
  h.Valor(QStringLiteral("Qact(2) = "), p.Talon, p2, QStringLiteral(" tf/m2"));
  h.Subtitulo(QStringLiteral("Esfuerzos en la Base (kgf/cm2):"));
  // The record holds the pressures in tf/m², so the second block converts them: 25 tf/m² is
  // printed as 2.50 kgf/cm².
  h.Agregar(primera + Formato(TfM2AKgfCm2(p.Toe), p2) + QStringLiteral(" kgf/cm2"));
  h.Valor(QStringLiteral("Qact(2) = "), TfM2AKgfCm2(p.Talon), p2, QStringLiteral(" kgf/cm2"));
  // The larger pressure is passed on in tf/m² because LineaPresionSuelo converts it itself;
  // converting here as well would make it ten times too small. With the larger pressure at the
  // heel, "Q ACTUANTE (%1)" becomes "Q ACTUANTE (2)".
  h.filas.push_back(LineaPresionSuelo(c.PresionMayor, Qadm, etiqueta.arg(c.PuntoMayor)));
}

// One load case of the sheet: the static one, or the seismic one with its own values.
void CasoCarga(HojaResultados& h, const DatosMuroCantileverT& m, const ResultadosMuroT& r,
               const DatosGeneralesDisenoT& g, bool sismico) {
  const QString p2 = QStringLiteral("0.00"), p3 = QStringLiteral("0.000");
  const QString tf = QStringLiteral(" tf"), mt = QStringLiteral(" m"), tfm = QStringLiteral(" tf-m");
  const QString brazoX = QStringLiteral("Brazo X = "), brazoY = QStringLiteral("Brazo Y = ");
  // The seismic title is tested first because the surcharge is left out of that case, so it must
  // not be named there even when the data hold one.
  if (sismico) h.Seccion(QStringLiteral(" EMPUJE TERRENO + SISMO"), FondoSismicoMuro);
  else if (m.SobreCargaT > 0.0) h.Seccion(QStringLiteral(" EMPUJE TERRENO + SOBRECARGA"), FondoEstaticoMuro);
  else h.Seccion(QStringLiteral(" EMPUJE DEL TERRENO"), FondoEstaticoMuro);
  // EP1 and EP2 are the passive forces that resist sliding, taken over the key's depth as well
  // when there is a key. EP_1 and EP_2, listed further down, reach the depth Df only and enter the
  // stabilising moment. The two pairs can therefore differ in the same sheet.
  if (r.EP > 0.0) {
    h.Subtitulo(sismico ? QStringLiteral("Empuje Pasivo EP:") : QStringLiteral("Empuje Pasivo en la Base:"));
    if (m.OpcionPasivo || m.OpcionDentellon) {
      h.Valor(QStringLiteral("Empuje Pasivo Terreno = "), r.EP1, p3, tf);
      h.Valor(QStringLiteral("Empuje Pasivo por Cohesión = "), r.EP2, p3, tf);
      h.Valor(QStringLiteral("Empuje Pasivo Total = "), r.EP, p3, tf);
    }
  }
  h.Agregar(QStringLiteral(" Momentos Estabilizantes en el Punto (1):"), EstiloFila::Subtitulo);
  // Type 3 has no heel, so no soil column stands behind its stem and the calculation leaves
  // Bloque1 at zero.
  if (m.Tipo == 1 || m.Tipo == 2) {
    h.Valor(QStringLiteral("Terreno sobre el Talón = "), r.Bloque1, p3, tf);
    h.Valor(brazoX, r.Lax1, p2, mt);
  }
  // The wedge above the stem's top has the height C * tan(AnguloIT), so a level backfill has none.
  // The vertical thrust acts at the rear end of the base, hence its arm is the full length L.
  if (m.AnguloIT > 0.0) {
    h.Valor(QStringLiteral("Por Inclinación Terreno = "), r.Bloque2, p3, tf);
    h.Valor(brazoX, r.Lax2, p2, mt);
    h.Valor(QStringLiteral("Empuje Activo Vertical = "), r.EaY, p3, tf);
    h.Valor(brazoX, r.L, p2, mt);
  }
  // Left out with the earthquake because the seismic stabilising moment is calculated without the
  // surcharge; listing it would show a force that the totals below do not contain.
  if (!sismico && m.SobreCargaT > 0.0) {
    h.Valor(QStringLiteral("Sobrecarga en el Talud = "), r.FSobreCarga, p3, tf);
    h.Valor(brazoX, r.Lws, p2, mt);
  }
  h.Valor(QStringLiteral("Peso Propio del Muro = "), r.PesoMuro, p3, tf);
  h.Valor(brazoX, r.XG, p2, mt);
  // The same test as in the calculation: the soil over the toe is the layer between the top of the
  // base and the ground. With Df = 1.20 and E = 0.40 it is 0.80 m thick.
  if (m.OpcionDfPuntera && m.Df > m.E) {
    h.Valor(QStringLiteral("Terreno sobre la Puntera = "), r.Bloque3, p3, tf);
    h.Valor(brazoX, r.Lax3, p2, mt);
  }
  if (m.OpcionPasivo) {
    h.Valor(QStringLiteral("Empuje Pasivo Terreno = "), r.EP_1, p3, tf);
    h.Valor(brazoY, r.LEP1, p2, mt);
    // EP_2 is proportional to the base's cohesion, so without cohesion the row would be zero.
    if (m.CohesionB > 0.0) {
      h.Valor(QStringLiteral("Empuje Pasivo por Cohesión = "), r.EP_2, p3, tf);
      h.Valor(brazoY, r.LEP2, p2, mt);
    }
  }
  h.Agregar(QStringLiteral(" Momentos de Volcamiento en el Punto (1):"), EstiloFila::Subtitulo);
  h.Valor(QStringLiteral("Empuje Activo del Talud = "), r.EaX, p3, tf);
  h.Valor(brazoY, r.LaY, p2, mt);
  // The seismic case adds the increment of the thrust and the inertia of the wall, which acts at
  // the height YG of its centre of gravity. The static case has the surcharge thrust in their
  // place.
  if (sismico) {
    h.Valor(QStringLiteral("Empuje Talud (Sismo) = "), r.DeltaEa, p3, tf);
    h.Valor(brazoY, r.Lys, p2, mt);
    h.Valor(QStringLiteral("Empuje P.Muro (Sismo) = "), r.FSMuro, p3, tf);
    h.Valor(brazoY, r.YG, p2, mt);
  } else if (m.SobreCargaT > 0.0) {
    h.Valor(QStringLiteral("Empuje Horzontal Sobrecarga = "), r.Ews, p3, tf);
    // The arm is worked out here because the surcharge pressure is uniform over the height; it
    // must match the H * Ews / 2 term of the overturning moment in CalcularMuroCantilever.
    h.Valor(brazoY, m.H / 2.0, p2, mt);
  }
  // Fields ending in S hold the seismic case and their namesakes the static one, so each of these
  // lines must switch on `sismico` or the two sections would mix their totals.
  h.Valor(QStringLiteral("Fuerza de Roce Base = "), sismico ? r.FzaRoceS : r.FzaRoce, p3, tf);
  h.Valor(QStringLiteral("Fuerza Roce + EP = "), sismico ? r.FzaES : r.FzaE, p3, tf);
  if (sismico) h.Valor(QStringLiteral("Fuerza (Empuje + Sismo) = "), r.FzaDS, p3, tf);
  else h.Valor(QStringLiteral("Fuerza Empuje Activo = "), r.FzaD, p3, tf);
  // One object carries the factors, the limit, the thrust flags and the pressures of the chosen
  // case, so the three checks below cannot come from different cases.
  const ComprobacionesMuro c = ComprobacionesCaso(r, sismico);
  FactorSeguridadHoja(h, QStringLiteral(" F.Seguridad Deslizamiento = "), QStringLiteral("FS DESPLAZAMIENTO"), c.FSDzl,
                      c.Limite, c.EmpujaDeslizamiento);
  h.Valor(QStringLiteral("Mto Estabilizantes = "), sismico ? r.MEstbS : r.MEstb, p3, tfm);
  h.Valor(QStringLiteral("Mto Volcantes = "), sismico ? r.MVolcS : r.MVolc, p3, tfm);
  FactorSeguridadHoja(h, QStringLiteral(" F.Seguridad Volcamiento = "), QStringLiteral("FS VOLCAMIENTO"), c.FSVol,
                      c.Limite, c.EmpujaVolcamiento);
  PresionesHoja(h, c, g.Qadm, QStringLiteral("Qact(1) = "), QStringLiteral("Q ACTUANTE (%1)"));
}

// The data both walls' sheets open with: the backfill's and the base's soil, the passive
// pressure, the soil over the toe (`sobrePuntera`, the cantilever's choice) and the seismic case.
template <class Muro>
void DatosSueloMuro(HojaResultados& h, const Muro& m, std::optional<bool> sobrePuntera) {
  // The template compiles for both wall records because they spell these soil fields alike;
  // renaming one in a single record breaks the other sheet's build.
  const QString p0 = QStringLiteral("0"), p2 = QStringLiteral("0.00");
  const QString tfm3 = QStringLiteral(" tf/m3"), tfm2 = QStringLiteral(" tf/m2"), grado = QStringLiteral("º");
  h.Seccion(QStringLiteral(" DATOS GENERALES"), FondoDatosMuro);
  h.Subtitulo(QStringLiteral("Datos del Talud:"));
  h.Valor(QStringLiteral("Peso Específico = "), m.PesoET, p2, tfm3);
  h.Valor(QStringLiteral("Ang.Fricción Interna = "), m.AnguloFT, p0, grado);
  h.Valor(QStringLiteral("Ang.Inclinación Talud = "), m.AnguloIT, p0, grado);
  h.Valor(QStringLiteral("Cohesión = "), m.CohesionT, p2, tfm2);
  h.Subtitulo(QStringLiteral("Datos de la Base:"));
  h.Valor(QStringLiteral("Peso Específico = "), m.PesoEB, p2, tfm3);
  h.Valor(QStringLiteral("Ang.Fricción Interna = "), m.AnguloFB, p0, grado);
  h.Valor(QStringLiteral("Cohesión = "), m.CohesionB, p2, tfm2);
  h.Subtitulo(QStringLiteral("Datos Para el Análisis:"));
  h.Agregar(m.OpcionPasivo ? QStringLiteral(" Tomar el Empuje Pasivo") : QStringLiteral(" No Tomar Empuje Pasivo"));
  // Three states: an empty optional leaves the row out, while false still prints the "No Tomar"
  // text. The outer test asks whether there is a choice, the inner one reads it.
  if (sobrePuntera)
    h.Agregar(*sobrePuntera ? QStringLiteral(" Tomar Terreno sobre Puntera") : QStringLiteral(" No Tomar Terreno sobre Puntera"));
  h.Subtitulo(QStringLiteral("Sismo en el Análisis:"));
  h.Agregar(m.OpcionSismo ? QStringLiteral(" Tomar en cuenta el Sismo") : QStringLiteral(" No Tomar en cuenta el Sismo"));
  // Ao and FD have no effect on a static analysis, so they are shown only when the seismic case
  // was asked for.
  if (m.OpcionSismo) {
    h.Valor(QStringLiteral("Coeficiente Sísmico Ao = "), m.Ao, p2);
    h.Valor(QStringLiteral("Factor Desmayoración FD = "), m.FD, p2);
  }
}

}  // namespace

FilaResultado LineaFactorSeguridad(const QString& nombre, double fs, double limite, bool conEmpuje) {
  const QString p2 = QStringLiteral("0.00");
  // Leaves before the comparison, so a meaningless `fs` cannot turn a wall without thrust into a
  // failed check.
  if (!conEmpuje)
    return {nombre + QStringLiteral(": ") + TextoSinEmpuje, EstiloFila::Verificacion, FondoVerificacionCumple};
  // One flag picks the sign, the closing word and the background, so they cannot contradict each
  // other. With a limit of 1.50, a factor of 1.60 gives "( 1.60 ) > 1.50 OK" and 1.494 gives "(
  // 1.49 ) < 1.50 No Cumple".
  const bool cumple = CumpleFactorSeguridad(fs, limite);
  return {nombre + QStringLiteral(" ( ") + Formato(fs, p2) + (cumple ? QStringLiteral(" ) > ") : QStringLiteral(" ) < ")) +
              Formato(limite, p2) + (cumple ? QStringLiteral(" OK") : QStringLiteral(" No Cumple")),
          EstiloFila::Verificacion, cumple ? FondoVerificacionCumple : FondoVerificacionFalla};
}

FilaResultado LineaPresionSuelo(double presion, double Qadm, const QString& etiqueta) {
  const QString p2 = QStringLiteral("0.00");
  // The two arguments are in different units: `presion` in tf/m² and Qadm in kgf/cm². A pressure
  // of 26 against a Qadm of 2.5 reads "( 2.60 ) > 2.50 No Cumple".
  const bool cumple = CumplePresion(presion, Qadm);
  return {etiqueta + QStringLiteral(" ( ") + Formato(TfM2AKgfCm2(presion), p2) +
              (cumple ? QStringLiteral(" ) <= ") : QStringLiteral(" ) > ")) + Formato(Qadm, p2) +
              (cumple ? QStringLiteral(" OK") : QStringLiteral(" No Cumple")),
          EstiloFila::Verificacion, cumple ? FondoVerificacionCumple : FondoVerificacionFalla};
}

HojaResultados HojaResultadosMuroCantilever(const DatosMuroCantileverT& m, const ResultadosMuroT& r,
                                            const DatosGeneralesDisenoT& g) {
  HojaResultados h = AbrirHoja(kEncabezadoMuro, QStringLiteral("MURO: ") + m.Nombre, m.Titulo);
  const QString p0 = QStringLiteral("0"), p2 = QStringLiteral("0.00"), p3 = QStringLiteral("0.000");
  const QString tfm3 = QStringLiteral(" tf/m3");
  const QString kgf = QStringLiteral(" kgf/cm2");
  // The plain bool becomes a filled optional, so the row about the soil over the toe appears here
  // whether the option is on or off.
  DatosSueloMuro(h, m, m.OpcionDfPuntera);
  h.Subtitulo(QStringLiteral("Datos para el Diseño:"));
  h.Valor(QStringLiteral("Cap. Admisible Qadm = "), g.Qadm, p2, kgf);
  h.Valor(QStringLiteral("Concreto F'c = "), g.FC, p0, kgf);
  h.Valor(QStringLiteral("Refuerzo Fy = "), g.FY, p0, kgf);
  h.Valor(QStringLiteral("Recubrimiento R = "), g.D8, p2, QStringLiteral(" m"));
  h.Valor(QStringLiteral("P.Espec. Concreto = "), g.PesoC, p2, tfm3);
  h.Seccion(QStringLiteral(" RESULTADOS DEL ANÁLISIS"), FondoResultadosMuro);
  h.Valor(QStringLiteral("Coef. Empuje Activo Ka = "), r.Ka, p3);
  h.Valor(QStringLiteral("Coef. Empuje Pasivo Kp = "), r.KP, p3);
  CasoCarga(h, m, r, g, false);
  // The seismic values are calculated only under this same option; without it there is nothing to
  // show for that case.
  if (m.OpcionSismo) CasoCarga(h, m, r, g, true);
  return h;
}

HojaResultados HojaMuroCantileverRechazado(const DatosMuroCantileverT& m, const QString& mensaje) {
  // Takes the same heading and "MURO: " prefix as the full sheet, so the two stay consistent when
  // either text changes.
  return HojaElementoRechazado(kEncabezadoMuro, QStringLiteral("MURO: ") + m.Nombre, m.Titulo, mensaje);
}

namespace {

// One load case of the gravity wall's sheet.
void CasoCargaGravedad(HojaResultados& h, const DatosMuroGravedadT& m, const ResultadosMuroT& r,
                       const DatosGeneralesDisenoT& g, bool sismico) {
  const QString p2 = QStringLiteral("0.00"), p3 = QStringLiteral("0.000");
  const QString tf = QStringLiteral(" tf"), mt = QStringLiteral(" m"), tfm = QStringLiteral(" tf-m");
  const QString brazoX = QStringLiteral("Brazo X = "), brazoY = QStringLiteral("Brazo Y = ");
  if (sismico) h.Seccion(QStringLiteral(" EMPUJE TERRENO + SISMO"), FondoSismicoMuro);
  else if (m.SobreCargaT > 0.0) h.Seccion(QStringLiteral(" EMPUJE TERRENO + SOBRECARGA"), FondoEstaticoMuro);
  else h.Seccion(QStringLiteral(" EMPUJE DEL TERRENO"), FondoEstaticoMuro);
  // The static case opens with the total alone and then its breakdown; the seismic one goes
  // straight to the breakdown.
  if (m.OpcionPasivo) {
    if (!sismico) h.Valor(QStringLiteral("Empuje Pasivo = "), r.EP, p3, tf);
    h.Subtitulo(QStringLiteral("Empuje Pasivo en la Base:"));
    h.Valor(QStringLiteral("Empuje Pasivo Terreno = "), r.EP1, p3, tf);
    h.Valor(QStringLiteral("Empuje Pasivo por Cohesión = "), r.EP2, p3, tf);
    h.Valor(QStringLiteral("Empuje Pasivo Total = "), r.EP, p3, tf);
  }
  h.Agregar(QStringLiteral(" Momentos Estb. en el Punto (1):"), EstiloFila::Subtitulo);
  if (m.NVN > 0) {
    h.Valor(QStringLiteral("Peso Terreno sobre Muro = "), r.PesoTierra, p3, tf);
    h.Valor(brazoX, r.XGT, p2, mt);
  }
  // Tied to the static case here, whereas the cantilever's sheet lists the vertical thrust in both
  // cases.
  if (!sismico && m.AnguloIT > 0.0) {
    h.Valor(QStringLiteral("Empuje Activo Vertical = "), r.EaY, p3, tf);
    h.Valor(brazoX, r.L, p2, mt);
  }
  h.Valor(QStringLiteral("Peso Propio del Muro = "), r.PesoMuro, p3, tf);
  h.Valor(brazoX, r.XG, p2, mt);
  h.Agregar(QStringLiteral(" Momentos Volc. en el Punto (1):"), EstiloFila::Subtitulo);
  h.Valor(QStringLiteral("Empuje Activo del Talud = "), r.EaX, p3, tf);
  h.Valor(brazoY, r.LaY, p2, mt);
  if (!sismico && m.SobreCargaT > 0.0) {
    h.Valor(QStringLiteral("Empuje Horz. Sobrecarga = "), r.Ews, p3, tf);
    // Lws is printed here as the height of the surcharge thrust. In the cantilever's sheet the
    // same field is the horizontal arm of the surcharge's weight, so the two uses must not be
    // merged.
    h.Valor(brazoY, r.Lws, p2, mt);
  }
  if (sismico) {
    h.Valor(QStringLiteral("Empuje Talud (Sismo) = "), r.DeltaEa, p3, tf);
    h.Valor(brazoY, r.Lys, p2, mt);
    h.Valor(QStringLiteral("Empuje P.Muro (Sismo) = "), r.FSMuro, p3, tf);
    h.Valor(brazoY, r.YG, p2, mt);
  }
  if (!sismico && m.OpcionPasivo) {
    h.Valor(QStringLiteral("Empuje Pasivo Terreno = "), r.EP1, p3, tf);
    h.Valor(brazoY, r.LEP1, p2, mt);
    if (m.CohesionB > 0.0) {
      h.Valor(QStringLiteral("Empuje Pasivo por Cohesión = "), r.EP2, p3, tf);
      h.Valor(brazoY, r.LEP2, p2, mt);
    }
  }
  h.Valor(QStringLiteral("Fuerza de Roce Base = "), sismico ? r.FzaRoceS : r.FzaRoce, p3, tf);
  h.Valor(QStringLiteral("Fuerza Roce + EP = "), sismico ? r.FzaES : r.FzaE, p3, tf);
  if (sismico) h.Valor(QStringLiteral("Fuerza Empuje + Sismo = "), r.FzaDS, p3, tf);
  else h.Valor(QStringLiteral("Fuerza Empuje Activo = "), r.FzaD, p3, tf);
  const ComprobacionesMuro c = ComprobacionesCaso(r, sismico);
  FactorSeguridadHoja(h,
                      sismico ? QStringLiteral("F.Seguridad Deslizamiento  = ") : QStringLiteral(" F.Seguridad Deslizamiento  = "),
                      QStringLiteral(" FS DESPLAZAMIENTO"), c.FSDzl, c.Limite, c.EmpujaDeslizamiento);
  // Must directly follow the call above, as `back()` is the check it has just pushed. The
  // reference is finished with before the next row is added, which could move the vector's storage
  // and leave it dangling.
  if (!sismico) {
    // The static sliding check stands in coloured text, not in a box.
    FilaResultado& deslizamiento = h.filas.back();
    // In this style `fondo` holds the colour of the letters instead of a background, so both
    // fields have to change together; the pale box colours would be hard to read as text.
    deslizamiento.estilo = EstiloFila::VerificacionTexto;
    // Repeats the rule of LineaFactorSeguridad, where no driving force counts as a pass, so that
    // colour and wording agree. The conditional binds last, so the whole "or" is its condition.
    deslizamiento.fondo = !c.EmpujaDeslizamiento || CumpleFactorSeguridad(c.FSDzl, c.Limite) ? TextoVerificacionCumple
                                                                                              : TextoVerificacionFalla;
  }
  h.Valor(QStringLiteral("Mto Estabilizantes = "), sismico ? r.MEstbS : r.MEstb, p3, tfm);
  h.Valor(QStringLiteral("Mto Volcantes = "), sismico ? r.MVolcS : r.MVolc, p3, tfm);
  FactorSeguridadHoja(h, QStringLiteral(" F.Seguridad Volcamiento = "), QStringLiteral("FS VOLCAMIENTO"), c.FSVol,
                      c.Limite, c.EmpujaVolcamiento);
  PresionesHoja(h, c, g.Qadm, QStringLiteral(" Qact(1) = "),
                sismico ? QStringLiteral(" Q ACTUANTE(%1)") : QStringLiteral(" Q ACTUANTES (%1)"));
}

}  // namespace

HojaResultados HojaResultadosMuroGravedad(const DatosMuroGravedadT& m, const ResultadosMuroT& r,
                                          const DatosGeneralesDisenoT& g) {
  // The name goes in without the "MURO: " prefix of the cantilever's sheet, and the refused sheet
  // below does the same.
  HojaResultados h = AbrirHoja(kEncabezadoMuro, m.Nombre, m.Titulo);
  const QString p2 = QStringLiteral("0.00"), p3 = QStringLiteral("0.000");
  const QString tfm3 = QStringLiteral(" tf/m3");
  // The empty optional drops the row about the soil over the toe, a choice this sheet does not
  // offer.
  DatosSueloMuro(h, m, std::nullopt);
  h.Subtitulo(QStringLiteral("Datos para el Diseño:"));
  h.Valor(QStringLiteral("Cap. Admisible Qadm = "), g.Qadm, p2, QStringLiteral(" kgf/cm2"));
  // `g.PesoMuro` is a unit weight in tf/m³, while `r.PesoMuro`, printed in the load cases, is the
  // weight of the whole section in tf.
  h.Valor(QStringLiteral("P.Espec. Muro = "), g.PesoMuro, p2, tfm3);
  h.Seccion(QStringLiteral("RESULTADOS DE ANÁLISIS"), FondoResultadosMuro);
  h.Valor(QStringLiteral("Coef. Empuje Activo Ka = "), r.Ka, p3);
  h.Valor(QStringLiteral("Coef. Empuje Pasivo Kp = "), r.KP, p3);
  CasoCargaGravedad(h, m, r, g, false);
  if (m.OpcionSismo) CasoCargaGravedad(h, m, r, g, true);
  return h;
}

HojaResultados HojaMuroGravedadRechazado(const DatosMuroGravedadT& m, const QString& mensaje) {
  return HojaElementoRechazado(kEncabezadoMuro, m.Nombre, m.Titulo, mensaje);
}

}  // namespace cimbra
