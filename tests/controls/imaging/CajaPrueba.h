/*
 * Holds the box's picture as a QImage that is rebuilt at each resize from the twip size less the
 * border; painting, clearing and copying then work on that image. Two public members record clears
 * and the last paint target, so a caller can check them.
 */
#pragma once
// A picture box kept in memory: outer size in twips, a border, a back colour and
// a persistent image of the inner area.
#include <QImage>
#include <QPainter>

#include "controls/imaging/CBitmap.h"
#include "controls/imaging/SuperficieImagen.h"

namespace cimbra::prueba {

class CajaPrueba : public SuperficieImagen {
 public:
  CajaPrueba(QSize pixeles, QRgb fondo, int borde = 0) : fondo_(fondo), borde_(borde) {
    FijarTamano(PixelsToTwips(pixeles));
  }
  QSize Tamano() const override { return twips_; }
  void FijarTamano(const QSize& twips) override {
    twips_ = twips;
    const QSize interior = TwipsToPixels(twips) - QSize(2 * borde_, 2 * borde_);
    // A box narrower than its border would give a negative size; clamping to 0 yields a null image
    // instead.
    QImage nueva(interior.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    nueva.fill(fondo_);
    // The old picture stays at the top left.
    if (!nueva.isNull() && !imagen_.isNull()) {
      QPainter p(&nueva);
      p.drawImage(0, 0, imagen_);
    }
    imagen_ = nueva;
  }
  QSize TamanoInterior() const override { return twips_ - PixelsToTwips(QSize(2 * borde_, 2 * borde_)); }
  void Limpiar() override {
    imagen_.fill(fondo_);
    ++limpiezas;
  }
  void Pintar(const QImage& imagen, const QRect& destino) override {
    // Recorded even when there is no image to draw on.
    ultimoDestino = destino;
    if (imagen_.isNull()) return;
    QPainter p(&imagen_);
    p.drawImage(destino, imagen);
  }
  QImage Copiar(const QRect& origen) const override { return imagen_.copy(origen); }

  const QImage& Imagen() const { return imagen_; }
  int limpiezas = 0;
  QRect ultimoDestino;

 private:
  QRgb fondo_;
  int borde_;
  QSize twips_;
  QImage imagen_;
};

}  // namespace cimbra::prueba
