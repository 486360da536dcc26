#include "strips/engine/ReporteFranjas.h"

#include <algorithm>

#include "core/engine/Redondeo.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"
#include "strips/engine/FuerzasEmpotramiento.h"

namespace cimbra {

QString TextoEstribos(bool media, double separacion, int ramas) {
  return (media ? QStringLiteral("E 1/2@") : QStringLiteral("E 3/8@")) + Formato(separacion, QStringLiteral("0")) + QLatin1Char(' ') +
         Formato(ramas, QStringLiteral("0")) + QStringLiteral("R");
}

QString TextoAceroFranja(const DatosFranjaT& f, double area, double minimoViga) {
  const QString p2 = QStringLiteral("0.00");
  if (f.OpcionViga) return Formato(std::max(area, minimoViga), p2) + QStringLiteral(" cm²");
  if (!(f.B > 0.0)) return {};
  return Formato(std::max(area / f.B, 0.002 * f.D * 10000.0), p2) + QStringLiteral(" cm²/m");
}

QString VerificacionCortanteTramo(const MiembroFranja& m, bool viga) {
  if (!m.Mensaje.isEmpty()) return m.Mensaje;
  // A span its flexure fails is never reported sound, whatever its shear.
  if (!m.FallaFlexion.isEmpty()) return QStringLiteral("Falla");
  // A section was checked when it has a stress; a slab span between axes without columns has none.
  if (!(m.Vu1 > 0.0) && !(m.Vu2 > 0.0)) return {};
  if (viga && std::max(m.Vu1, m.Vu2) > m.VC) return QStringLiteral("Con estribos");
  return QStringLiteral("OK");
}

QString VerificacionPunzonado(const ColumnaFranja& c, bool viga) {
  if (viga || !c.Opcion) return {};
  return c.Mensaje.isEmpty() ? QStringLiteral("OK") : c.Mensaje;
}

bool AgregarFilasReporteFranja(Registros& corridas, Registros& tramos, Registros& columnas, int numero,
                               const QString& nombre, const QString& titulo, bool disenada,
                               const GraficosReporteFranja& graficos) {
  namespace FE = FuerzasEmpotramiento;
  DatosFranjaT f = DatosFranja;
  const int nt = std::max<int>(f.NT, 0);
  const auto n = static_cast<size_t>(nt);
  const bool completa = f.LT.size() > n && f.Eje.size() > n + 1 && f.Columnas.size() > n + 1 && f.Miembros.size() > n;
  const bool resultados = disenada && completa;
  if (!resultados) {
    // Data only: the results of the record belong to no design of this strip.
    f.Miembros.assign(n + 1, MiembroFranja{});
    for (ColumnaFranja& c : f.Columnas) {
      ColumnaFranja datos;
      datos.Eje = c.Eje;
      datos.Opcion = c.Opcion;
      datos.P = c.P;
      datos.M = c.M;
      datos.AX = c.AX;
      datos.AY = c.AY;
      c = datos;
    }
    f.DD1 = f.DD2 = f.Asy = f.Qact1 = f.Qact2 = 0.0;
  }
  const double wu1 = resultados && FE::CargaW1.size() > 1 ? FE::CargaW1[1] : 0.0;
  const double wu2 = resultados && FE::CargaW2.size() > n ? FE::CargaW2[n] : 0.0;
  const QVariant viga = f.OpcionViga ? -1 : 0;
  const bool conViga = f.OpcionViga;
  // A value that does not apply to the strip is left out (null): the beam's size and stirrups on
  // a slab strip, the punching and the bands' steel on a strip with a beam, the punching depth
  // where no punching search ran (given dimensions).
  const auto si = [](bool aplica, const QVariant& v) { return aplica ? v : QVariant(); };
  const auto porMetro = [](double v) { return Formato(v, QStringLiteral("0.00")) + QStringLiteral(" cm²/m"); };
  auto bytes = [](const QByteArray& b) { return b.isEmpty() ? QVariant() : QVariant(b); };
  bool ok = AgregarFila(corridas, {{"Numero", numero}, {"Nombre", nombre}, {"Titulo", titulo}, {"NT", nt},
                                   {"OpcionViga", viga}, {"BV", si(conViga, f.BV)}, {"HV", si(conViga, f.HV)},
                                   {"B", f.B}, {"D", f.D}, {"H", f.H}, {"OpcionBase", f.OpcionBase ? -1 : 0},
                                   {"FS", f.FS}, {"Qu1", f.Qu1}, {"Qu2", f.Qu2}, {"Qact1", f.Qact1},
                                   {"Qact2", f.Qact2}, {"Wu1", wu1}, {"Wu2", wu2}, {"DD1", f.DD1},
                                   {"DD2", si(!conViga && f.DD2 > 0.0, f.DD2)},
                                   {"Asy", si(resultados && conViga, porMetro(f.Asy))},
                                   {"AsyTramos", si(resultados && !conViga, porMetro(AceroEntreBandas(f.D)))},
                                   {"VerificacionCorte", si(resultados, FallaPorCorte(f) ? QStringLiteral("Falla")
                                                                                         : QStringLiteral("OK"))},
                                   {"Geometria", bytes(graficos.vista[0])},
                                   {"Solicitaciones", bytes(graficos.vista[1])},
                                   {"Refuerzo", bytes(graficos.vista[2])},
                                   {"GeometriaImpresion", bytes(graficos.impresion[0])},
                                   {"SolicitacionesImpresion", bytes(graficos.impresion[1])},
                                   {"RefuerzoImpresion", bytes(graficos.impresion[2])}});
  if (!completa) return ok;
  // The steel as the drawing shows it, in its unit; none for a strip the design refused.
  const auto acero = [&](double area, double minimoViga) {
    return resultados ? QVariant(TextoAceroFranja(f, area, minimoViga)) : QVariant();
  };
  for (size_t j = 1; j <= n; ++j) {
    const MiembroFranja& m = f.Miembros[j];
    const QString verificacion = resultados ? VerificacionCortanteTramo(m, f.OpcionViga) : QString();
    ok = AgregarFila(tramos, {{"Nombre", nombre}, {"Numero", static_cast<int>(j)}, {"LT", f.LT[j]}, {"EjeI", f.Eje[j]},
                              {"EjeJ", f.Eje[j + 1]}, {"MuI", m.MuI}, {"VuI", m.VuI}, {"MMax", m.MMax},
                              {"LMax", m.LMax}, {"MuJ", m.MuJ}, {"VuJ", m.VuJ},
                              {"AsI", acero(m.AsI, m.AsMinV)}, {"AsT", acero(m.AsT, m.AsMinV)},
                              {"AsJ", acero(m.AsJ, m.AsMinV)}, {"Vu1", m.Vu1}, {"Vu2", m.Vu2},
                              {"VC", m.VC}, {"Mensaje", verificacion},
                              {"Estribos", si(conViga, TextoEstribos(m.Estribo12, m.SeparacionEstribos, m.RamasEstribos))},
                              {"AsMin", si(resultados && !conViga, porMetro(m.AsMin))}, {"AsMinV", si(conViga, m.AsMinV)},
                              {"OpcionViga", viga}}) &&
         ok;
  }
  for (size_t j = 1; j <= n + 1; ++j) {
    const ColumnaFranja& c = f.Columnas[j];
    // Bands and punching belong to the columns of a slab strip; a column without load punches nothing.
    // A strip cut from a mat has no column loads of its own: its columns punch with the reactions.
    const bool banda = resultados && !conViga && c.Opcion;
    const bool cargada = c.PU > 0.0;
    const bool deLosa = ModoFranjaRigida == 1;
    const QString verificacion = !banda ? QString() : cargada ? VerificacionPunzonado(c, false) : QStringLiteral("Sin carga");
    ok = AgregarFila(columnas, {{"Nombre", nombre}, {"Numero", static_cast<int>(j)}, {"Eje", f.Eje[j]},
                                {"Opcion", c.Opcion ? -1 : 0}, {"P", si(!deLosa, c.P)}, {"M", si(!deLosa, c.M)},
                                {"AX", c.AX}, {"AY", c.AY}, {"PU", si(banda && cargada, c.PU)},
                                {"B", si(banda, c.B)}, {"Asy", si(banda, porMetro(AceroBandaPorMetro(c)))},
                                {"QU", c.QU}, {"AsMin", si(banda, c.AsMin)}, {"VC", si(banda && cargada, c.VC)},
                                {"Vu", si(banda && cargada, c.Vu)}, {"Mensaje", si(banda, verificacion)}}) &&
         ok;
  }
  return ok;
}

}  // namespace cimbra
