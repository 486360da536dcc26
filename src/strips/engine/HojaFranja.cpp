/*
 * Appends labelled rows to a results sheet, first the design data and then the spans' results. The
 * span part walks the same members three times, for moments, shears and steel, so that each
 * quantity forms its own block with the span names repeated inside it. The numbers come from the
 * global DatosFranja, which has to hold the strip's design before the call.
 */
#include "strips/engine/HojaFranja.h"

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"

namespace cimbra {

void AgregarDatosDisenoFranja(HojaResultados& h, const DatosGeneralesDisenoT& g) {
  const QString kgfcm2 = QStringLiteral(" kgf/cm2");
  h.Subtitulo(QStringLiteral("Datos para el Diseño"));
  h.Valor(QStringLiteral("Concreto F'C  = "), g.FC, QStringLiteral("0"), kgfcm2);
  h.Valor(QStringLiteral("Refuerzo FY  = "), g.FY, QStringLiteral("0"), kgfcm2);
  h.Valor(QStringLiteral("Recubrimiento RC  = "), g.D8, QStringLiteral("0.00"), QStringLiteral(" m"));
}

void AgregarResultadosTramosFranja(HojaResultados& h, int n, double fs, const std::function<QString(int)>& tramo,
                                   const QString& unidadAcero, bool estribos) {
  const QString p0 = QStringLiteral("0"), p2 = QStringLiteral("0.00"), p3 = QStringLiteral("0.000");
  const QString tfm = QStringLiteral(" tf-m"), tf = QStringLiteral(" tf");
  const auto& r = DatosFranja.Miembros;
  h.Subtitulo(QStringLiteral("Momentos Mayorados"));
  for (int i = 1; i <= n; ++i) {
    // Members are numbered from 1, so slot 0 is not read and Miembros needs at least n + 1
    // entries. With n = 0 only the block headings appear.
    const MiembroFranja& t = r[static_cast<size_t>(i)];
    h.Subtitulo(tramo(i));
    h.Valor(QStringLiteral("MU(I)  = "), fs * t.MuI, p3, tfm);
    h.Valor(QStringLiteral("MUTramo  = "), fs * t.MMax, p3, tfm);
    h.Valor(QStringLiteral("MU(J)  = "), fs * t.MuJ, p3, tfm);
  }
  h.Subtitulo(QStringLiteral("Fuerzas Cortantes Mayoradas"));
  h.Agregar(QLatin1Char(' ') + TextoSignoCortantesFranja());
  for (int i = 1; i <= n; ++i) {
    const MiembroFranja& t = r[static_cast<size_t>(i)];
    h.Subtitulo(tramo(i));
    h.Valor(QStringLiteral("VU(I)  = "), fs * t.VuI, p3, tf);
    if (estribos)
      h.Agregar((t.Estribo12 ? QStringLiteral(" Estribos: E 1/2@") : QStringLiteral(" Estribos: E 3/8@")) +
                Formato(t.SeparacionEstribos, p0) + QStringLiteral(" ") + Formato(t.RamasEstribos, p0) +
                QStringLiteral("R"));
    // The shear at end J comes from CortanteFinalTramo and is then factored here like VU(I).
    h.Valor(QStringLiteral("VU(J)  = "), fs * CortanteFinalTramo(t), p3, tf);
  }
  h.Subtitulo(QStringLiteral("REFUERZO"));
  for (int i = 1; i <= n; ++i) {
    const MiembroFranja& t = r[static_cast<size_t>(i)];
    h.Subtitulo(tramo(i));
    // Steel areas are printed as stored: fs applies to the moments and shears only.
    h.Valor(QStringLiteral("AS(I)  = "), t.AsI, p2, unidadAcero);
    h.Valor(QStringLiteral("ASTramo  = "), t.AsT, p2, unidadAcero);
    h.Valor(QStringLiteral("AS(J)  = "), t.AsJ, p2, unidadAcero);
  }
}

}  // namespace cimbra
