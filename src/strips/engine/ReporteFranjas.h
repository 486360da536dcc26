#pragma once
// The rigid strips' rows of the result report (working report database): one Corridas row per
// strip, its spans in CorridasLT and its axes in CorridasColumnas, from DatosFranja as the design
// left it and the span loads of FuerzasEmpotramiento.
#include <QByteArray>
#include <QString>

#include "strips/engine/DatosFranja.h"

namespace cimbra {

class Registros;

// The steel the reinforcement drawing shows, with its unit: a beam's bars in cm² (at least the
// beam's minimum `minimoViga`), a slab's per metre of the base width in cm²/m (at least 0.2% of
// its depth).
QString TextoAceroFranja(const DatosFranjaT& f, double area, double minimoViga);
// The report's checks: "OK", "Falla", "Con estribos" (a beam whose stirrups carry what the
// concrete does not); empty where no section was checked (a slab span between axes without
// columns, an axis without column, the columns of a strip with beam).
QString VerificacionCortanteTramo(const MiembroFranja& m, bool viga);
QString VerificacionPunzonado(const ColumnaFranja& c, bool viga);

// The stirrup text of a span: "E 3/8@15 2R" (E 1/2@ for half-inch stirrups).
QString TextoEstribos(bool media, double separacion, int ramas);

// The strip's three drawings in its report row (geometry, factored shear and moment, reinforcement):
// each picture as shown (a BMP file) and the same drawing at print resolution (a PNG file); an
// empty one is not written.
struct GraficosReporteFranja {
  QByteArray vista[3];
  QByteArray impresion[3];
};

// Writes the strip's rows; `disenada` false writes its data with the results cleared (a strip
// the design refused reports no other strip's numbers). False when a row was not written.
bool AgregarFilasReporteFranja(Registros& corridas, Registros& tramos, Registros& columnas, int numero,
                               const QString& nombre, const QString& titulo, bool disenada,
                               const GraficosReporteFranja& graficos = {});

}  // namespace cimbra
