#include "diseno/engine/EstadoZoom.h"

#include "core/engine/Estado.h"

namespace cimbra {

void AcercarZoom() { FactorZoom += PasoZoom; }

void AlejarZoom() {
  FactorZoom -= PasoZoom;
  if (FactorZoom < ZoomMinimo) FactorZoom = ZoomMinimo;
}

void ReiniciarZoom() {
  FactorZoom = 1.0;
  DesplazamientoX = 0.0f;
  DesplazamientoY = 0.0f;
}

bool ZoomEnExtension() { return FactorZoom == 1.0 && DesplazamientoX == 0.0f && DesplazamientoY == 0.0f; }

void DesplazarDibujo(float dx, float dy) {
  DesplazamientoX += dx;
  DesplazamientoY += dy;
}

}  // namespace cimbra
