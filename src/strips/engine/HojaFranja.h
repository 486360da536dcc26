#pragma once
// Rows shared by the result sheets of strips solved as continuous beams (foundation beams, mat
// strips): the design data and, span by span, the factored moments and shears and the steel of
// the members in DatosFranja.
#include <functional>

#include "diseno/engine/HojaResultados.h"

namespace cimbra {

struct DatosGeneralesDisenoT;

// "Datos para el Diseño": concrete, steel and cover of the general data g.
void AgregarDatosDisenoFranja(HojaResultados& h, const DatosGeneralesDisenoT& g);

// Moments and shears factored by fs, and the steel in unidadAcero, for spans 1..n of
// DatosFranja.Miembros (which must hold them); tramo(i) names span i. With estribos, every span's
// stirrups go between its two shears.
void AgregarResultadosTramosFranja(HojaResultados& h, int n, double fs, const std::function<QString(int)>& tramo,
                                   const QString& unidadAcero, bool estribos);

}  // namespace cimbra
