/*
 * Builds the rows of a cap's result sheet in their printed order: heading, service loads, piles
 * and column, then the results. The first part has the same layout for each type; after it NP
 * chooses the rows, so a type lists just the values that apply to it. The lambdas hold the row
 * groups that several types share and append to the same sheet, so the order of the calls is the
 * order of the rows. Nothing is designed here: the cap must already carry its results.
 */
#include "pilecaps/engine/ResultadosCabezal.h"

#include "core/engine/Redondeo.h"
#include "pilecaps/engine/DisenoCabezales.h"

namespace cimbra {

namespace {

// Red goes in the low byte and blue in the third: 206, 219, 244 gives 0xF4DBCE. A part above 255
// would spill into the next one.
constexpr uint32_t RgbCabezal(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

}  // namespace

HojaResultados HojaResultadosCabezal(const DatosCabezalT& c, const QString& nombre) {
  HojaResultados h;
  h.altoFilas = 18;
  const QString f3 = QStringLiteral("0.000"), f2 = QStringLiteral("0.00");
  // The lengths the drawings' chains print, as they print them (B 0.325 on piles of 0.35).
  const QString cadena = QLatin1String(PatronCadena);
  const QString tf = QStringLiteral(" tf"), tfm = QStringLiteral(" tf-m"), m = QStringLiteral(" m");
  h.Agregar(QStringLiteral("CABEZAL: ") + nombre);
  h.Agregar(c.Titulo);
  h.Seccion(QStringLiteral(" DATOS GENERALES"), RgbCabezal(206, 219, 244));
  h.Subtitulo(QStringLiteral("Cargas de Servicio en la Columna:"));
  h.Valor(QStringLiteral("P = "), c.P, f3, tf);
  h.Valor(QStringLiteral("MX = "), c.MX, f3, tfm);
  h.Valor(QStringLiteral("MY = "), c.MY, f3, tfm);
  h.Subtitulo(QStringLiteral("Datos de los Pilotes:"));
  const int n = PilotesDelTipo(c.NP);
  // Without a positive count the row is still added, but empty, so the rows below keep their
  // place.
  h.Agregar(n > 0 ? QStringLiteral(" Número de Pilotes = %1").arg(n) : QString());
  h.Valor(QStringLiteral("Diámetro del Pilote = "), c.Diam, f2, m);
  if (c.OpcionSeparacion == 0)
    h.Valor(QStringLiteral("2.5 Diámetro del Pilote = "), LargoCadena(2.5 * c.Diam), cadena, m);
  else
    h.Valor(QStringLiteral("3.0 Diámetro del Pilote = "), LargoCadena(3 * c.Diam), cadena, m);
  h.Subtitulo(QStringLiteral("Dimensiones la Columna:"));
  h.Valor(QStringLiteral("AX = "), c.AX, f2, m);
  h.Valor(QStringLiteral("AY = "), c.AY, f2, m);
  h.Seccion(QStringLiteral(" RESULTADOS DEL ANÁLISIS"), RgbCabezal(233, 226, 245));
  h.Subtitulo(QStringLiteral("Dimensiones del Cabezal:"));
  // A type outside 0 to 10 has no result rows to choose, so its sheet ends at the subtitle just
  // added.
  if (c.NP < 0 || c.NP > 10) return h;

  const auto valor = [&](const char* etiqueta, double v, const QString& patron, const QString& unidad) {
    h.Valor(QString::fromUtf8(etiqueta), v, patron, unidad);
  };
  const auto concreto = [&](bool minimo) {
    valor(minimo ? "D >= " : "D = ", c.D, f2, m);
    valor(minimo ? "H >= " : "H = ", c.H, f2, m);
    valor("Volumen Concreto = ", c.Volumen, f2, QStringLiteral(" m3"));
  };
  const auto planta = [&] {
    valor("LX = ", LXEnCadena(c), cadena, m);
    valor("LY = ", LargoCadena(c.L2), cadena, m);
  };
  const auto fuerzasXY = [&] {
    valor("Reacción Máxima P = ", c.RP, f3, tf);
    valor("Fuerza TX = ", c.Tx, f3, tf);
    valor("Fuerza TY = ", c.TY, f3, tf);
    valor("Refuerzo ASX = ", c.ASX, f2, QStringLiteral(" cm2"));
    valor("Refuerzo ASY = ", c.Asy, f2, QStringLiteral(" cm2"));
  };
  // Type 0 returns before the E and B rows and lists no reaction, force or steel area: D and H
  // appear as minimums and the stirrups are fixed text.
  if (c.NP == 0) {
    planta();
    concreto(true);
    h.Subtitulo(QStringLiteral("Estribos en Dirección X, Y:"));
    h.Agregar(QStringLiteral(" E 1/2\"@15 2R"));
    h.Agregar(QStringLiteral(" Cercos: 1/2\"@20"));
    return h;
  }
  valor("E = ", LargoCadena(c.E), cadena, m);
  valor("B = ", LargoCadena(c.B), cadena, m);
  switch (c.NP) {
    case 1:
      planta();
      concreto(false);
      valor("Reacción Máxima P = ", c.RP, f3, tf);
      valor("Fuerza TX = ", c.Tx, f3, tf);
      valor("Refuerzo AS = ", c.ASX, f2, QStringLiteral(" cm2"));
      break;
    case 2:
      valor("C = ", CEnCadena(c), cadena, m);
      planta();
      valor("f1 = ", F1EnCadena(c), cadena, m);
      valor("f2 = ", F2EnCadena(c), cadena, m);
      concreto(false);
      valor("Reacción Máxima P = ", c.RP, f3, tf);
      valor("Fuerza T = ", c.Tx, f3, tf);
      valor("Refuerzo AS = ", c.ASX, f2, QStringLiteral(" cm2"));
      break;
    case 4:
      valor("G = ", GEnCadena(c), cadena, m);
      planta();
      concreto(false);
      fuerzasXY();
      break;
    case 5: case 7: case 10:
      valor("C = ", CEnCadena(c), cadena, m);
      planta();
      valor("f = ", FEnCadena(c), cadena, m);
      concreto(false);
      fuerzasXY();
      break;
    // Types 3, 6, 8 and 9 need no rows beyond the shared groups.
    default:
      planta();
      concreto(false);
      fuerzasXY();
  }
  return h;
}

}  // namespace cimbra
