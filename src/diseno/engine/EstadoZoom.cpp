#include "diseno/engine/EstadoZoom.h"

#include <QRect>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "core/engine/Estado.h"
#include "platform/drawing/Superficie.h"

namespace cimbra {

void AcercarZoom() { FactorZoom += PasoZoom; }

void AlejarZoom(double minimo) {
  FactorZoom -= PasoZoom;
  if (FactorZoom < minimo) FactorZoom = minimo;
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

void AjustarDibujo(Superficie& superficie, const std::function<void()>& dibujar, double maximo, int margen) {
  dibujar();
  const double W = superficie.ScaleWidth(), H = superficie.ScaleHeight();
  const double tope = maximo * FactorZoom;
  double exponente = 1.0, anchoPrevio = 0.0, zoomPrevio = FactorZoom;
  // The largest fit seen within the margins: a drawing whose rows step at some scale can jump
  // across them from one step to the next, and then ends at that one.
  double zoomBueno = 0.0;
  float panXBueno = 0.0f, panYBueno = 0.0f;
  constexpr int kIntentos = 6;
  for (int intento = 0;; ++intento) {
    QRect caja;
    for (const EtiquetaColocada& e : superficie.Etiquetas())
      caja = caja.united(e.caja).united(e.caja.translated(e.pedido - e.colocado));
    for (const ObstaculoEtiqueta& o : superficie.Obstaculos()) {
      const double medio = o.ancho / 2.0;
      caja |= QRectF(o.linea.p1(), o.linea.p2()).normalized().adjusted(-medio, -medio, medio, medio).toAlignedRect();
    }
    if (caja.isEmpty()) return;
    if (anchoPrevio > 0.0 && FactorZoom != zoomPrevio) {
      const double medido = std::log(caja.width() / anchoPrevio) / std::log(FactorZoom / zoomPrevio);
      if (std::isfinite(medido) && medido > 0.5 && medido < 3.0) exponente = medido;
    }
    const double r = std::min((H - 2.0 * margen) / caja.height(), (W - 2.0 * margen) / caja.width());
    const double paso = std::min(std::pow(r, 1.0 / exponente), tope / FactorZoom);
    // Near its size it stays, but only within the surface less its margins (to a pixel): a drawing
    // that grew past them, or stands off-centre into one, shrinks or pans back, or its labels would
    // stand at the edge.
    const bool enMargenes = caja.left() >= margen - 1 && caja.top() >= margen - 1 && caja.right() <= W - margen &&
                            caja.bottom() <= H - margen;
    if (enMargenes && paso < 1.02) return;
    if (enMargenes && FactorZoom > zoomBueno) {
      zoomBueno = FactorZoom;
      panXBueno = DesplazamientoX;
      panYBueno = DesplazamientoY;
    }
    if (intento == kIntentos) {
      if (!enMargenes && zoomBueno > 0.0) {
        FactorZoom = zoomBueno;
        DesplazamientoX = panXBueno;
        DesplazamientoY = panYBueno;
        dibujar();
      }
      return;
    }
    const double crece = std::pow(paso, exponente);
    const double cx = W / 2.0 + DesplazamientoX, cy = H / 2.0 + DesplazamientoY;
    anchoPrevio = caja.width();
    zoomPrevio = FactorZoom;
    FactorZoom *= paso;
    DesplazamientoX = static_cast<float>(-crece * (caja.center().x() - cx));
    DesplazamientoY = static_cast<float>(-crece * (caja.center().y() - cy));
    dibujar();
  }
}

}  // namespace cimbra
