#pragma once
// A picture box as the imaging support sees it: a drawing surface whose outer
// size is kept in twips (15 twips per pixel) and whose drawing is kept in a
// persistent image.
#include <QImage>
#include <QRect>
#include <QSize>

namespace cimbra {

class SuperficieImagen {
 public:
  virtual ~SuperficieImagen() = default;

  // Outer size (Width, Height) in twips, border included.
  virtual QSize Tamano() const = 0;
  virtual void FijarTamano(const QSize& twips) = 0;
  // Inner drawing area (ScaleWidth, ScaleHeight) in twips.
  virtual QSize TamanoInterior() const = 0;
  // Clears the drawing to the back colour (Cls).
  virtual void Limpiar() = 0;
  // Draws the image stretched to the destination rectangle, in pixels of the
  // inner area, with halftone (smooth) stretching.
  virtual void Pintar(const QImage& imagen, const QRect& destino) = 0;
  // The pixels the surface shows in the rectangle; a null image when they cannot be read.
  virtual QImage Copiar(const QRect& origen) const = 0;
};

}  // namespace cimbra
