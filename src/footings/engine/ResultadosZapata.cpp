/*
 * Lays out a designed footing as a sheet of text rows, with one layout for isolated footings and
 * another for edge footings. Both begin in a shared opener that takes the load rows as a callback,
 * then append results, reinforcement and bar sizes in the order they are read. The figures come
 * from the footing, the general data and the bar texts passed in, with a few products and totals
 * worked out on the way; the hook length is the exception, taken from the shared variable
 * `Gancho`. A refused footing gets a short sheet holding the reason instead.
 */
#include "footings/engine/ResultadosZapata.h"

#include "core/engine/Redondeo.h"
#include "footings/engine/GeneralLindero.h"
#include "platform/drawing/Superficie.h"

namespace cimbra {

namespace {

// Shared by the full isolated-footing sheet and the refused one, so both open with the same
// heading.
const QString kEncabezado = QStringLiteral("Análisis y Diseño de Zapatas");

// The footing sheets set their section rows off by a blank, like every other label.
void SeccionZapata(HojaResultados& h, const QString& titulo, uint32_t fondo) { h.Seccion(QLatin1Char(' ') + titulo, fondo); }

// Three rows per accepted bar size. The heading names every bar with "ø", also by designation.
void BarrasDireccion(HojaResultados& h, const std::array<TextoBarras, 7>& textos) {
  // The array has seven entries but sizes are numbered 1 to 6, so entry 0 is passed over and the
  // index can go straight to NombreBarra.
  for (int i = 1; i <= 6; ++i) {
    const TextoBarras& t = textos[static_cast<size_t>(i)];
    // A rejected size has no per-metre text. Skipping it here, before the heading row is added,
    // keeps a bare heading without figures off the sheet.
    if (t.TextoPorMetro.trimmed().isEmpty()) continue;
    // `Gancho` is not an argument: it is set when a footing row is read, from that footing's D.
    // The sheet must therefore be built while the same footing is current, or the hook shown
    // belongs to another one.
    h.Agregar(QStringLiteral("Diámetro: ø") + NombreBarra(i, false) + QStringLiteral("  (Gancho = ") +
                  Formato(Gancho, QStringLiteral("0.00")) + QStringLiteral(")"),
              EstiloFila::Subtitulo);
    h.Agregar(QStringLiteral(" Por Metro Lineal: ") + t.TextoPorMetro);
    h.Agregar(QStringLiteral(" Total Refuerzo: (") + t.TextoTotal + QStringLiteral(")"));
  }
}

// The opening lines, the general-data section with the given loads and the pedestal under
// its own sub-heading, and the design data: the same for centred and edge footings.
template <typename Cargas>
HojaResultados AbrirHojaZapata(const QString& encabezado, const DatosZapataT& z, const DatosGeneralesDisenoT& g,
                               const QString& tituloPedestal, Cargas cargas) {
  const QString p2 = QStringLiteral("0.00"), m = QStringLiteral(" m");
  HojaResultados h = AbrirHoja(encabezado, QStringLiteral("TIPO: ") + z.Nombre, z.Titulo);
  SeccionZapata(h, SeccionDatosGenerales, RGB(206, 219, 244));
  // The callback runs straight after the section title, so whatever rows it adds land between that
  // title and the pedestal sub-heading.
  cargas(h);
  h.Subtitulo(tituloPedestal);
  h.Valor(QStringLiteral("AX = "), z.AX, p2, m);
  h.Valor(QStringLiteral("AY = "), z.AY, p2, m);
  h.DatosDiseno(g, QStringLiteral("Qadmisible = "), QStringLiteral("Factor de Peso Propio F = "));
  return h;
}

}  // namespace

QString FallaZapata(const DatosZapataT& z) {
  // The empty string is the passing answer, so a caller tests for emptiness. The text joins the
  // same two constants that the sheet shows as warning rows, which keeps the refusal and the sheet
  // in the same words.
  return z.FueraTercio != 0 ? AvisoFueraTercio + QLatin1Char(' ') + RemedioFueraTercio : QString();
}

HojaResultados HojaResultadosZapata(const DatosZapataT& z, const DatosGeneralesDisenoT& g,
                                    const ArmadurasZapata& armaduras) {
  const QString p3 = QStringLiteral("0.000"), p2 = QStringLiteral("0.00");
  const QString tf = QStringLiteral(" tf"), tfm = QStringLiteral(" tf-m"), m = QStringLiteral(" m");
  const QString tfm2 = QStringLiteral(" tf/m2"), cm2 = QStringLiteral(" cm2");
  // Captures the local formats and units by reference; it is called inside AbrirHojaZapata, while
  // they still exist.
  auto cargas = [&](HojaResultados& c) {
    c.Subtitulo(QStringLiteral("Cargas de Servicio:"));
    c.Valor(QStringLiteral("P = "), z.P, p3, tf);
    c.Valor(QStringLiteral("MX = "), z.MX, p3, tfm);
    c.Valor(QStringLiteral("MY = "), z.MY, p3, tfm);
    c.Subtitulo(QStringLiteral("Cargas Mayoradas:"));
    c.Valor(QStringLiteral("Pu = "), z.PU, p3, tf);
    c.Valor(QStringLiteral("MUX = "), z.MUX, p3, tfm);
    c.Valor(QStringLiteral("MUY = "), z.MUY, p3, tfm);
  };
  HojaResultados h = AbrirHojaZapata(kEncabezado, z, g, QStringLiteral("Dimensiones del Pedestal:"), cargas);
  SeccionZapata(h, SeccionResultado, RGB(233, 226, 245));
  h.Subtitulo(QStringLiteral("Dimensiones de la Base:"));
  h.Valor(QStringLiteral("BX = "), z.BX, p2, m);
  h.Valor(QStringLiteral("BY = "), z.BY, p2, m);
  // The area is not a stored result but the product of the plan sides: BX = 2 and BY = 1.5 give 3
  // m2.
  h.Valor(QStringLiteral("Area de la Base = "), z.BY * z.BX, p2, QStringLiteral(" m2"));
  h.Subtitulo(QStringLiteral("Esfuerzos Últimos Actuantes:"));
  h.Valor(QStringLiteral("Qu1 = "), z.Qu1, p2, tfm2);
  h.Valor(QStringLiteral("Qu2 = "), z.Qu2, p2, tfm2);
  h.Valor(QStringLiteral("Qu3 = "), z.Qu3, p2, tfm2);
  h.Valor(QStringLiteral("Qu4 = "), z.Qu4, p2, tfm2);
  // The eccentricities appear only together with the warning. For a footing within the central
  // third these rows are left out altogether rather than shown as zeros.
  if (z.FueraTercio != 0) {
    h.Subtitulo(QStringLiteral("Excentricid en la Base:"));
    h.Valor(QStringLiteral("EX = "), z.EX, p2, m);
    h.Valor(QStringLiteral("EY = "), z.EY, p2, m);
    h.Agregar(AvisoFueraTercio, EstiloFila::Aviso);
    h.Agregar(RemedioFueraTercio, EstiloFila::Aviso);
  }
  h.Subtitulo(QStringLiteral("Altura Util (D) de la Base:"));
  h.Valor(QStringLiteral("Altura util Por Punzonado D = "), z.D1, p2, m);
  h.Valor(QStringLiteral("Altura util Por Corte D = "), z.D2, p2, m);
  // The anchorage depth takes part only for a footing in tension, so its row depends on the flag
  // and not on the value of DT.
  if (z.Traccion != 0) h.Valor(QStringLiteral("Por Tracción (Longitud Anclaje) D = "), z.DT, p2, m);
  h.Valor(QStringLiteral("Altura Util Asumida D = "), z.D, p2, m);
  h.Valor(QStringLiteral("Altura Total de la Base H = "), z.H, p2, m);
  SeccionZapata(h, SeccionRefuerzo, RGB(255, 236, 185));
  h.Subtitulo(QStringLiteral("Refuerzo en la Dirección X:"));
  h.Valor(QStringLiteral("Momento Actuante = "), z.MXX, p3, tfm);
  h.Valor(QStringLiteral("Refuerzo Total ASX = "), z.ASXC, p2, cm2);
  // AsMin is steel per metre of width. Bars running in X are spread along BY, so BY is the
  // multiplier: AsMin = 9 and BY = 2 give 18 cm2.
  h.Valor(QStringLiteral("Refuerzo ASX Mínimo  = "), z.BY * z.AsMin, p2, cm2);
  h.Valor(QStringLiteral("Por Metro Lineal ASX = "), z.AsXD, p2, QStringLiteral(" cm2/m"));
  h.Subtitulo(QStringLiteral("Refuerzo en la Dirección Y:"));
  h.Valor(QStringLiteral("Momento Actuante = "), z.MYY, p3, tfm);
  h.Valor(QStringLiteral("Refuerzo Total ASY = "), z.ASYC, p2, cm2);
  // The sides swap for the other direction: bars running in Y are spread along BX.
  h.Valor(QStringLiteral("Refuerzo ASY Mínimo  = "), z.BX * z.AsMin, p2, cm2);
  h.Valor(QStringLiteral("Por Metro Lineal ASY = "), z.AsYD, p2, QStringLiteral(" cm2/m"));
  SeccionZapata(h, SeccionDiametrosX, RGB(184, 209, 204));
  BarrasDireccion(h, armaduras.TextosBarrasX);
  SeccionZapata(h, SeccionDiametrosY, RGB(251, 211, 183));
  BarrasDireccion(h, armaduras.TextosBarrasY);
  return h;
}

HojaResultados HojaResultadosLindero(const DatosZapataT& z, const DatosGeneralesDisenoT& g,
                                     const ArmadurasZapata& armaduras) {
  const QString p3 = QStringLiteral("0.000"), p2 = QStringLiteral("0.00");
  const QString tf = QStringLiteral(" tf"), tfm = QStringLiteral(" tf-m"), m = QStringLiteral(" m");
  const QString cm2 = QStringLiteral(" cm2"), cm2m = QStringLiteral(" cm2/m");
  // Only the axial load is listed, since the edge-footing reader takes no moments from the table.
  auto cargas = [&](HojaResultados& c) {
    c.Subtitulo(QStringLiteral("Carga Axial en la Columna:"));
    c.Valor(QStringLiteral("P = "), z.P, p3, tf);
    c.Valor(QStringLiteral("Pu = "), z.PU, p3, tf);
  };
  HojaResultados h =
      AbrirHojaZapata(QStringLiteral("Análisis y Diseño Zapatas Lindero"), z, g, QStringLiteral("Pedestal:"), cargas);
  SeccionZapata(h, SeccionResultadosLindero, RGB(233, 226, 245));
  h.Subtitulo(QStringLiteral("Dimensiones de la Base:"));
  h.Valor(QStringLiteral("BX = "), z.BX, p2, m);
  h.Valor(QStringLiteral("BY = "), z.BY, p2, m);
  h.Subtitulo(QStringLiteral("Altura Util:"));
  // The edge design keeps its punching and shear depths in DD1 and DD2, whereas the isolated sheet
  // reads D1 and D2.
  h.Valor(QStringLiteral("Por Punzonado D = "), z.DD1, p2, m);
  h.Valor(QStringLiteral("Por Corte D = "), z.DD2, p2, m);
  h.Valor(QStringLiteral("Altura Util Asumida D = "), z.D, p2, m);
  h.Valor(QStringLiteral("Altura Total H = "), z.H, p2, m);
  SeccionZapata(h, SeccionRefuerzo, RGB(255, 244, 214));
  h.Subtitulo(QStringLiteral("Refuerzo en Dirección X:"));
  // On an edge footing MX and MY carry the moments shown as MUX and MUY, not service loads as on
  // the isolated sheet.
  h.Valor(QStringLiteral("MUX = "), z.MX, p3, tfm);
  h.Valor(QStringLiteral("Refuerzo Total ASX = "), AceroTotalXLindero(z), p2, cm2);
  h.Valor(QStringLiteral("Por Metro Lineal ASX = "), z.ASX, p2, cm2m);
  // Shown per metre as it is held, without the multiplication by the base side that the isolated
  // sheet applies, hence the cm2/m unit.
  h.Valor(QStringLiteral("Refuerzo Mínimo ASMín = "), z.AsMin, p2, cm2m);
  h.Subtitulo(QStringLiteral("Refuerzo en Dirección Y:"));
  h.Valor(QStringLiteral("MUY = "), z.MY, p3, tfm);
  h.Valor(QStringLiteral("Refuerzo Total ASY = "), AceroTotalYLindero(z), p2, cm2);
  h.Valor(QStringLiteral("Por Metro Lineal ASY = "), z.Asy, p2, cm2m);
  h.Valor(QStringLiteral("Refuerzo Mínimo ASMín = "), z.AsMin, p2, cm2m);
  SeccionZapata(h, SeccionTensorLindero, RGB(228, 235, 214));
  h.Valor(QStringLiteral("Fuerza en el Tensor TX = "), z.Tx, p3, tf);
  h.Valor(QStringLiteral("Tensor ASX Total = "), z.ASTX, p2, cm2);
  // The same test decides whether the report row fills TY and ASTY, so a change to one must be
  // matched in the other.
  if (z.OpcionLindero != 0) {
    h.Valor(QStringLiteral("Fuerza en el Tensor TY = "), z.TY, p3, tf);
    h.Valor(QStringLiteral("Tensor ASY Total = "), z.ASTY, p2, cm2);
  }
  SeccionZapata(h, SeccionDiametrosXLindero, RGB(252, 225, 205));
  BarrasDireccion(h, armaduras.TextosBarrasX);
  SeccionZapata(h, SeccionDiametrosYLindero, RGB(252, 225, 205));
  BarrasDireccion(h, armaduras.TextosBarrasY);
  h.filaActiva = 2;
  return h;
}

HojaResultados HojaZapataRechazada(const DatosZapataT& z, const QString& mensaje) {
  // Only the name and title are read from the footing, so result fields left from an earlier
  // design cannot reach this sheet.
  return HojaElementoRechazado(kEncabezado, QStringLiteral("TIPO: ") + z.Nombre, z.Titulo, mensaje);
}

}  // namespace cimbra
