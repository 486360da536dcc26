#pragma once
// The zoom and pan steps of the drawing surfaces, on the program-wide state of Estado.h
// (FactorZoom, DesplazamientoX, DesplazamientoY).
#include <functional>

namespace cimbra {

class Superficie;

inline constexpr double PasoZoom = 0.1;
inline constexpr double ZoomMinimo = 0.2;   // zooming out stops here; zooming in has no bound
inline constexpr float PasoTeclaPan = 8.0f; // pixels per arrow key

void AcercarZoom();      // FactorZoom + 0.1
void AlejarZoom(double minimo = ZoomMinimo);  // FactorZoom - 0.1, never below `minimo`
void ReiniciarZoom();    // 1.0 and no pan
bool ZoomEnExtension();  // FactorZoom exactly 1.0 and no pan
void DesplazarDibujo(float dx, float dy);

// Draws with `dibujar`, then zooms about the surface's centre and pans until the drawing's labels
// (where they stand and where they asked to stand) and the bodies and lines they keep off (its
// registered obstacles) fill the surface `margen` pixels inside its
// edges: smaller when they run off it, larger when they leave it empty, never beyond `maximo`
// times the zoom it started at. Each step measures how much the drawing grew, since a fit that
// counts the zoom twice grows with its square. FactorZoom and the pan are left at the fit.
void AjustarDibujo(Superficie& superficie, const std::function<void()>& dibujar, double maximo, int margen = 8);

}  // namespace cimbra
