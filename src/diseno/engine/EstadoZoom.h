#pragma once
// The zoom and pan steps of the drawing surfaces, on the program-wide state of Estado.h
// (FactorZoom, DesplazamientoX, DesplazamientoY).
namespace cimbra {

inline constexpr double PasoZoom = 0.1;
inline constexpr double ZoomMinimo = 0.2;   // zooming out stops here; zooming in has no bound
inline constexpr float PasoTeclaPan = 8.0f; // pixels per arrow key

void AcercarZoom();      // FactorZoom + 0.1
void AlejarZoom();       // FactorZoom - 0.1, never below 0.2
void ReiniciarZoom();    // 1.0 and no pan
bool ZoomEnExtension();  // FactorZoom exactly 1.0 and no pan
void DesplazarDibujo(float dx, float dy);

}  // namespace cimbra
