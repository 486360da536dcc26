#pragma once
// Labels a drawing asks for while it draws and places last, once every body, bar and line they
// must keep off has been registered, so that ColocarEtiqueta finds them all.
#include <QPoint>
#include <QPointF>
#include <QLineF>
#include <QRect>
#include <QString>
#include <vector>

#include "core/engine/Redondeo.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"

namespace cimbra {

// The leader from a bar at (xa, ya) to the middle of the left end of its label, where the label
// was finally placed (`puesto`, its top-left corner; `alto`, its text height).
void LiderEtiqueta(Superficie& sup, int xa, int ya, QPoint puesto, double alto);

class EtiquetasPendientes {
 public:
  // `z`: the factor letters follow the zoom by (EscalaDibujo.FactorTexto).
  EtiquetasPendientes(Superficie& sup, double z) : sup_(sup), z_(z) {}

  // Measures `t` at `puntos` x z, underlined when asked, and keeps it at the point `posicion`
  // gives for that size, in whole pixels.
  template <typename F>
  void Texto(const QString& t, double puntos, F posicion, double angulo = 0, bool subrayado = false) {
    sup_.FijarFontUnderline(subrayado);
    const MedidaTexto m = MedirTexto(sup_, t, puntos, z_);
    sup_.FijarFontUnderline(false);
    const QPointF p = posicion(m);
    pendientes_.push_back({t, puntos, RedondearPixel(p.x()), RedondearPixel(p.y()), angulo, subrayado});
  }
  // Keeps `t`, at `puntos` x z, at the whole pixel `punto` its drawing worked out from its size.
  void TextoEn(const QString& t, double puntos, QPoint punto, double angulo = 0);
  // A leader from the pixel (x, y) to the label kept last, drawn once that label is placed.
  void Lider(double x, double y);
  // The label kept last may cross the registered lines `lineas` and is kept inside `zona` where
  // it can (ColocarEtiqueta's).
  void Cruzables(std::vector<QLineF> lineas, const QRect& zona);
  // The label kept last looks for its place across the whole of `zona` first, not only as far as
  // it is long (ColocarEtiqueta's `zonaEntera`).
  void ZonaEntera(const QRect& zona);
  // The label kept last is drawn in `color` (0: the surface's ForeColor, which is left as found).
  void Color(uint32_t color);
  // Places the labels in the order they were asked for, each at its own size, then its leaders;
  // leaves the font at 8 points, not underlined, and the list empty.
  void Colocar();

 private:
  struct Pendiente {
    QString texto;
    double puntos;
    int x, y;
    double angulo;
    bool subrayado;
    std::vector<QPoint> lideres = {};
    QRect zona = {};
    std::vector<QLineF> cruzables = {};
    bool zonaEntera = false;
    uint32_t color = 0;
  };
  Superficie& sup_;
  double z_;
  std::vector<Pendiente> pendientes_;
};

}  // namespace cimbra
