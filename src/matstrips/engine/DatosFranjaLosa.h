#pragma once
// The mat strip being worked on: a strip one metre wide cut from a mat along a
// row of axes, each span under its own uniform service load per metre. Its span
// results go to DatosFranja.Miembros, shared with the other strip analyses.
#include <QString>

#include <cstdint>
#include <vector>

namespace cimbra {

struct TramoFranjaLosa {
  double LT = 0.0;  // m
  double W = 0.0;   // tf/m per metre of strip, positive pushing the slab against the soil side
};

struct ApoyoFranjaLosa {
  QString Eje;
  bool Apoyo = false;  // a column holds the strip on this axis (a pin)
};

struct DatosFranjaLosaT {
  QString Nombre;
  int16_t NT = 0;       // spans; NT+1 axes
  double B = 0.0;       // m, analysed width: 1.0 once read or calculated
  double H = 0.0;       // m, slab thickness
  double FS = 1.55;     // service to factored load factor
  double LTotal = 0.0;  // m, sum of the spans, set by each calculation
  QString Titulo;
  std::vector<TramoFranjaLosa> Tramos;  // 1..NT
  std::vector<ApoyoFranjaLosa> Apoyos;  // 1..NT+1
};

inline DatosFranjaLosaT DatosFranjaLosa;

// Empties the record; LTotal keeps its value.
void InicializarFranjaLosa();

}  // namespace cimbra
