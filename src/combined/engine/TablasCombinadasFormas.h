#pragma once
// The project tables of the trapezoidal (ZapatasT, ZapatasGT), two-rectangle (ZapatasDR,
// ZapatasGDR) and strap-beam (ZapatasV, ZapatasGV) combined footings, read into and written from
// DatosCombinada. Each reader starts with InicializarDatosCombinada, reads its kind's columns and
// returns the message naming the first value outside its box (empty when all were good).
#include <QString>

#include "combined/engine/DatosCombinada.h"

namespace cimbra {

class Conexion;
class Registros;

// The general-data table of each kind's window (`TipoFundacionNueva` codes 1 to 3).
inline const QString TablaGeneralesTrapezoidal = QStringLiteral("ZapatasGT");
inline const QString TablaGenerales2Rectangulos = QStringLiteral("ZapatasGDR");
inline const QString TablaGeneralesCantilever = QStringLiteral("ZapatasGV");

// The project data and the kind's general row (created with its defaults when the table is
// empty) into DatosGeneralesDiseno.
bool LeerDatosGeneralesForma(Conexion& conexion, const QString& tablaGenerales, QString* error = nullptr);

// ZapatasT: the data, BY1, BY2 and D; H is D + D8, not the stored column.
QString LeaCombinadaTrapezoidal(Registros& lista, DatosCombinadaT& c, double D8);
// The data, BY1, BY2 and D, with H = D8 + D, into the current row; Nombre and Titulo are not written.
bool SalvarZapataTrapezoidal(Registros& lista, const DatosCombinadaT& c, double D8);

// ZapatasDR: the data, BM, the plan (BX1, BX2, BY1, BY2) and D; H is D + D8.
QString LeaCombinada2Rectangulos(Registros& lista, DatosCombinadaT& c, double D8);
bool SalvarZapata2Rectangulos(Registros& lista, const DatosCombinadaT& c, double D8);

// ZapatasV: the loads, BX1, the footings' sides, D1 and D2 (H1, H2 from them and D8), the beam
// (BV, HV, PPV) and Solidaria (-1 or 0). The moments of the row are not the strap's.
QString LeaCombinadaCantilever(Registros& lista, DatosCombinadaT& c, double D8);
// The data, the last design's sides, depths (D1, D2 and H1 = D8 + DD1, H2 = D8 + DD2) and HV.
bool SalvarZapataCantilever(Registros& lista, const DatosCombinadaT& c, double D8);

}  // namespace cimbra
