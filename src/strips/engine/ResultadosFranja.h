#pragma once
// The result sheet of the current rigid strip, slab strip or strip with beam,
// as rows of text for the design window's grid.
#include <QString>
#include <QStringList>

#include <cstdint>

#include "core/engine/Estado.h"
#include "diseno/engine/HojaResultados.h"
#include "strips/engine/DatosFranja.h"

namespace cimbra {

inline const QString SeccionDatosFranja = QStringLiteral("DATOS GENERALES");
inline const QString SeccionResultadosFranja = QStringLiteral("RESULTADOS DEL ANÁLISIS");
inline const QString SeccionRefuerzoLosaFranja = QStringLiteral("REFUERZO EN LA BASE");
inline const QString SeccionRefuerzoVigaFranja = QStringLiteral("REFUERZO EN VIGA Y LOSA");

// ColocarResultados (f.OpcionViga false) or ColocarResultados1 (true), from the
// record as the design left it and the span loads CargaW1 of span 1 and
// CargaW2 of span NT. `nombre` is the strip chosen in the window's list.
// End moments are shown with their sign inverted. Empty when NT is below 1.
HojaResultados HojaResultadosFranjaRigida(const DatosFranjaT& f, const DatosGeneralesDisenoT& g, const QString& nombre,
                                          uint8_t modo);

// The failed checks of the sheet's red rows in words short enough for the strip's drawings, a line
// each: the edge pressures over Qadm, then the sections that fail by shear or punching. Empty when
// every check passes.
QStringList FallasDibujoFranjaRigida(const DatosFranjaT& f, const DatosGeneralesDisenoT& g);

// The sheet of the current strip on elastic soil (ColocarResultados, or ColocarResultados1 with a
// beam): its data, spans, columns and design data; the results are in its drawings and its
// results window. Empty when NT is below 1.
HojaResultados HojaResultadosFranjaElastica(const DatosFranjaT& f, const DatosGeneralesDisenoT& g, const QString& nombre);

}  // namespace cimbra
