#pragma once
// The rigid mat being worked on (DatosLosaR): its input as the project tables keep it and the
// results of the last rigid-plate analysis. Arrays are 0-based here; the tables, the sheet and the
// drawing number their rows from 1. Units: m, tf, tf·m, stresses tf/m².
#include <QString>
#include <cstdint>
#include <vector>

namespace cimbra {

struct PuntoLosaR {
  double x = 0;
  double Y = 0;
};

struct ColumnaLosaR {
  double x = 0, Y = 0;   // centre, user's coordinates
  double P = 0;          // service load, tf (counted by its absolute value)
  double MX = 0, MY = 0; // service moments, tf·m
  double AX = 0, AY = 0; // sides along X and Y, m
  // Punching results.
  double Pu = 0;         // factored load, tf
  double VC = 0;         // allowable punching stress, tf/m²
  double Vu = 0;         // punching stress on the critical section, tf/m²
  double B0 = 0;         // length of the critical section inside the mat, m
  int16_t Bordes = 4;    // sides of the critical section inside the mat (4 inner, 3 edge, 2 corner)
  QString Estado;        // "" or "Falla"
};

struct DatosLosaRT {
  // Input.
  QString Nombre;
  QString Titulo;
  bool OpcionViga = false;  // true: punching is not verified
  double H = 0;
  double FS = 1.55;
  bool PPL = true;          // own weight counted against Qadm
  std::vector<PuntoLosaR> VerticesP;
  std::vector<std::vector<PuntoLosaR>> VerticesN;  // one vector per hole
  std::vector<ColumnaLosaR> Columnas;
  std::vector<PuntoLosaR> Adicionales;

  int NumeroVertices() const { return static_cast<int>(VerticesP.size()); }
  int NumeroAreasNegativas() const { return static_cast<int>(VerticesN.size()); }
  int NumeroColumnas() const { return static_cast<int>(Columnas.size()); }
  int NumeroAdicionales() const { return static_cast<int>(Adicionales.size()); }
  int MaxVerticesN() const {
    size_t m = 0;
    for (const auto& h : VerticesN) m = std::max(m, h.size());
    return static_cast<int>(m);
  }

  // Results (centred coordinates: the user's less XCentro, YCentro).
  double XCG = 0, YCG = 0;
  double Area = 0;
  double IXX = 0, IYY = 0;
  double IXY = 0;           // product of inertia about the centroid, m⁴
  double R = 0;
  double XR = 0, YR = 0;
  double EX = 0, EY = 0;
  double MXR = 0, MYR = 0;
  double EsfPP = 0;
  std::vector<double> XVertice, YVertice;
  std::vector<std::vector<double>> XNegativo, YNegativo;
  std::vector<double> XColumna, YColumna;
  std::vector<double> XAdicional, YAdicional;
  double XMax = 0, YMax = 0, XMin = 0, YMin = 0;
  double XCentro = 0, YCentro = 0;
  double DimensionX = 0, DimensionY = 0;
  std::vector<double> EsfuerzoVertices;
  std::vector<std::vector<double>> EsfuerzoNegativos;
  std::vector<double> EsfuerzoColumnas;
  std::vector<double> EsfuerzoAdicionales;
  // True once an analysis has filled the results for the input as it stands.
  bool Analizada = false;
};

inline DatosLosaRT DatosLosaR;

// InicializarLosaR: empties the input, FS back to 1.55; PPL and the results stay.
void InicializarLosaR(DatosLosaRT& losa = DatosLosaR);

}  // namespace cimbra
