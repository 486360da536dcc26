#include "platform/drawing/EtiquetasPendientes.h"

#include <utility>

#include "platform/drawing/Dibujo.h"

namespace cimbra {

void LiderEtiqueta(Superficie& sup, int xa, int ya, QPoint puesto, double alto) {
  LineaAPI(sup, xa, ya, puesto.x(), RedondearPixel(puesto.y() + alto / 2.0), 1, 0, RGB(0, 0, 0));
}

void EtiquetasPendientes::Lider(double x, double y) {
  pendientes_.back().lideres.push_back(QPoint(RedondearPixel(x), RedondearPixel(y)));
}

void EtiquetasPendientes::Cruzables(std::vector<QLineF> lineas, const QRect& zona) {
  pendientes_.back().cruzables = std::move(lineas);
  pendientes_.back().zona = zona;
}

void EtiquetasPendientes::TextoEn(const QString& t, double puntos, QPoint punto, double angulo) {
  pendientes_.push_back({t, puntos, punto.x(), punto.y(), angulo, false});
}

void EtiquetasPendientes::ZonaEntera(const QRect& zona) {
  pendientes_.back().zona = zona;
  pendientes_.back().zonaEntera = true;
}

void EtiquetasPendientes::Color(uint32_t color) { pendientes_.back().color = color; }

void EtiquetasPendientes::Colocar() {
  const uint32_t texto = sup_.ForeColor();
  for (const Pendiente& p : pendientes_) {
    sup_.FijarFontUnderline(p.subrayado);
    sup_.FijarFontSize(p.puntos * z_);
    if (p.color != 0) sup_.FijarForeColor(p.color);
    const QPoint puesto = ColocarEtiqueta(sup_, p.texto, p.x, p.y, p.angulo, p.zona, p.cruzables, p.zonaEntera);
    sup_.FijarForeColor(texto);
    for (const QPoint& l : p.lideres) LiderEtiqueta(sup_, l.x(), l.y(), puesto, sup_.TextHeight(p.texto));
  }
  sup_.FijarFontUnderline(false);
  sup_.FijarFontSize(8);
  pendientes_.clear();
}

}  // namespace cimbra
