#pragma once
// The result sheet of a cantilever wall as rows of text: the data, the coefficients, every force
// with its arm about the toe (point (1)), the factors of safety and base pressures with their
// three checks, for the static case and, with the seismic option, the seismic case.
#include "diseno/engine/HojaResultados.h"
#include "walls/engine/DatosMuros.h"

namespace cimbra {

inline constexpr uint32_t FondoVerificacionCumple = (220u) | (228u << 8) | (205u << 16);
inline constexpr uint32_t FondoVerificacionFalla = (250u) | (216u << 8) | (216u << 16);
// The text of a check told by its colour alone: navy when it passes, red when it fails.
inline constexpr uint32_t TextoVerificacionCumple = 128u << 16;
inline constexpr uint32_t TextoVerificacionFalla = 255u;

// "FS DESPLAZAMIENTO ( 1.13 ) < 1.50 No Cumple": the factor and the limit in "0.00"; the check
// compares the factor rounded to 2 decimals, so 1.497 passes at 1.50 and 1.494 fails.
// Without a driving force the line reads "FS DESPLAZAMIENTO: Sin empuje" and passes.
FilaResultado LineaFactorSeguridad(const QString& nombre, double fs, double limite, bool conEmpuje = true);
// "Q ACTUANTE (1) ( 2.50 ) <= 2.50 OK", the pressure in tf/m² shown and checked in kgf/cm²; the
// label names the point where the larger pressure acts.
FilaResultado LineaPresionSuelo(double presion, double Qadm, const QString& etiqueta = QStringLiteral("Q ACTUANTE (1)"));

HojaResultados HojaResultadosMuroCantilever(const DatosMuroCantileverT& m, const ResultadosMuroT& r,
                                            const DatosGeneralesDisenoT& g);
// The sheet of a wall the analysis refused: name, title and the reason in red.
HojaResultados HojaMuroCantileverRechazado(const DatosMuroCantileverT& m, const QString& mensaje);

// The gravity wall's sheet: its data, the static case and, with the seismic option, the seismic
// case, each with its three checks. `PesoMuro` of `g` is the wall material's unit weight.
HojaResultados HojaResultadosMuroGravedad(const DatosMuroGravedadT& m, const ResultadosMuroT& r,
                                          const DatosGeneralesDisenoT& g);
HojaResultados HojaMuroGravedadRechazado(const DatosMuroGravedadT& m, const QString& mensaje);

}  // namespace cimbra
