#pragma once
// The report rows of the cantilever walls: one MuroCantilever row per wall (data and stability
// results), its stem sections in MuroPantalla and its toe and heel in MuroBase.
#include <QString>

#include "walls/engine/DatosMuros.h"

namespace cimbra {

class Registros;

// Least steel area the report shows for the shear key, cm².
inline constexpr double AceroMinimoDentellon = 6.35;

bool AgregarFilaMuroCantilever(Registros& reporte, int numero, const DatosMuroCantileverT& m, const ResultadosMuroT& r);
// Sections 1 .. n with n = (H - E)·2.5 rounded half to even; section 0, the stem's top, is left out.
bool AgregarFilasPantallaMuro(Registros& pantalla, const DatosMuroCantileverT& m, const ResultadosMuroT& r);
bool AgregarFilaBaseMuro(Registros& base, const DatosMuroCantileverT& m, const ResultadosMuroT& r);

// The gravity wall's MuroGravedad row and its outlines' rows (MuroGAreaP, MuroGAreaN).
bool AgregarFilaMuroGravedad(Registros& reporte, int numero, const DatosMuroGravedadT& g, const ResultadosMuroT& r);
bool AgregarVerticesMuro(Registros& tabla, const QString& nombre, const std::vector<VerticeMuro>& vertices);

}  // namespace cimbra
