#include "platform/drawing/VistaDibujo.h"

#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"

namespace cimbra {

double ZoomDibujo() {
  if (FactorZoom == 0.0) FactorZoom = 1.0;
  return FactorZoom;
}

bool EscalarDibujo(double ajustada, double& s) {
  const double zoom = ZoomDibujo();
  const double escala = zoom * ajustada;
  if (!(escala > 0.0) || !std::isfinite(escala)) return false;
  if (zoom == 1.0) EscalaDibujo.EscalaBase = 1.0 / escala;
  else if (!(EscalaDibujo.EscalaBase > 0.0)) EscalaDibujo.EscalaBase = 1.0 / ajustada;
  EscalaDibujo.FactorSimbolo = EscalaDibujo.EscalaBase * escala;
  EscalaDibujo.FactorTexto = EscalaDibujo.EscalaBase * escala;
  s = escala;
  return true;
}

bool EscalarDibujo(double ajustada, double& s, double& factor) {
  if (!EscalarDibujo(ajustada, s)) return false;
  factor = EscalaDibujo.FactorTexto;
  return true;
}

MedidaTexto MedirTexto(Superficie& sup, const QString& texto, double puntos, double factor) {
  sup.FijarFontSize(puntos * factor);
  return {sup.TextWidth(texto), sup.TextHeight(texto)};
}

int VistaDibujo::X(double u) const { return RedondearPixel(Xd(u)); }
int VistaDibujo::Y(double v) const { return RedondearPixel(Yd(v)); }

bool EscalarVista(double ajustada, VistaDibujo& vista) {
  return EscalarDibujo(ajustada, vista.s, vista.z);
}

}  // namespace cimbra
