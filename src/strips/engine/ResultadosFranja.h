#pragma once
// The result sheet of the current rigid strip, slab strip or strip with beam,
// as rows of text for the design window's grid.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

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

// The failed checks of the current rigid strip, as its sheet marks them in red and its drawings
// name them. Axes and spans are counted from 1, as in the record.
struct FallasFranjaRigida {
  // A failing section of a slab strip of given dimensions: vu at vc at a column face, above it
  // at a face without a column.
  struct Corte {
    size_t tramo, eje;
    double vu;
  };
  bool qact1 = false, qact2 = false;  // the edge pressures over Qadm
  bool alturaPorCorte = false;        // FallaPorCorte: shear needs more depth than adopted
  std::vector<Corte> cortes;          // span by span, face I before face J
  std::vector<size_t> punzonados;     // the axes whose column punches a slab strip
  std::vector<size_t> flexiones;      // the spans whose given section no steel makes sound in flexure
  bool FallaCorte() const { return alturaPorCorte || !cortes.empty(); }
  bool FallaPunzonado() const { return !punzonados.empty(); }
  bool FallaFlexion() const { return !flexiones.empty(); }
};
// None where the record holds no analysed strip (NT below 1, or fewer spans or columns than NT).
FallasFranjaRigida FallasDeFranjaRigida(const DatosFranjaT& f, const DatosGeneralesDisenoT& g);

// Those failures in words short enough for the strip's drawings, a line each: the edge pressures
// over Qadm, then the sections that fail by shear or punching, then by flexure. Empty when every
// check passes.
QStringList FallasDibujoFranjaRigida(const DatosFranjaT& f, const DatosGeneralesDisenoT& g);

// The sheet of the current strip on elastic soil (ColocarResultados, or ColocarResultados1 with a
// beam): its data, spans, columns and design data; the results are in its drawings and its
// results window. Empty when NT is below 1.
HojaResultados HojaResultadosFranjaElastica(const DatosFranjaT& f, const DatosGeneralesDisenoT& g, const QString& nombre);

}  // namespace cimbra
