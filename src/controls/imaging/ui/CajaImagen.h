#pragma once
// A picture box: a widget that keeps its drawing in a persistent image of its
// inner area (cleared to its back colour), with an optional sunken border.
#include <QColor>
#include <QFrame>
#include <QImage>

#include "controls/imaging/SuperficieImagen.h"

namespace cimbra {

class CajaImagen : public QFrame, public SuperficieImagen {
  Q_OBJECT
 public:
  explicit CajaImagen(QWidget* padre = nullptr);

  QColor ColorFondo() const { return fondo_; }
  void FijarColorFondo(const QColor& color);
  void FijarBorde(bool conBorde);
  // The persistent image (what the box shows).
  const QImage& Imagen() const { return imagen_; }

  QSize Tamano() const override;
  void FijarTamano(const QSize& twips) override;
  QSize TamanoInterior() const override;
  void Limpiar() override;
  void Pintar(const QImage& imagen, const QRect& destino) override;
  QImage Copiar(const QRect& origen) const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void AjustarImagen();
  QColor fondo_;
  QImage imagen_;
};

}  // namespace cimbra
