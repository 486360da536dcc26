#include "controls/picture/VyrPicture.h"

#include <QImageReader>
#include <QPainter>
#include <algorithm>

#include "controls/picture/EfectosImagen.h"

namespace cimbra {

VyrPicture::VyrPicture(QWidget* padre) : ControlVyr(padre) {
  using C = ClaseValor;
  DeclararPropiedad(QStringLiteral("BackColor"), C::Color, 0x80000005u);
  DeclararPropiedad(QStringLiteral("PictureAutoSize"), C::Entero16, 0, {},
                    [this](const QVariant& v) { SetPictureAutoSize(v.toInt()); });
  DeclararPropiedad(QStringLiteral("EffectPicture"), C::Entero16, 0, {},
                    [this](const QVariant& v) { SetEffectPicture(v.toInt()); });
  DeclararPropiedad(QStringLiteral("EffectBlackWhiteFactor"), C::Entero16, 124, {}, [this](const QVariant& v) {
    if (v.toInt() < 0) {
      AvisarPropiedadInvalida(QStringLiteral("VyrPicture Error"));
      return;
    }
    FijarPlano(QStringLiteral("EffectBlackWhiteFactor"), v.toInt());
  });
}

// The picture's own size; a fitted or stretched picture may shrink.
QSize VyrPicture::sizeHint() const { return imagen_.isNull() ? QSize(32, 32) : imagen_.size(); }

QSize VyrPicture::minimumSizeHint() const { return PictureAutoSize() == NoneAutoSize || PictureAutoSize() == Adjusted ? sizeHint() : QSize(16, 16); }

void VyrPicture::SetPicture(const QPixmap& imagen) {
  imagen_ = imagen;
  updateGeometry();
  Ajustar();
  DrawControl(true);
  Refresh();
}

bool VyrPicture::CargarArchivo(const QString& camino) {
  QImageReader lector(camino);
  lector.setAutoTransform(true);
  const QImage img = lector.read();
  SetPicture(img.isNull() ? QPixmap() : QPixmap::fromImage(img));
  return !img.isNull();
}

void VyrPicture::SetPictureAutoSize(int valor) {
  Guardar(QStringLiteral("PictureAutoSize"), valor);
  Notificar(QStringLiteral("PictureAutoSize"));
  Ajustar();
  DrawControl(true);
  Refresh();
}

void VyrPicture::SetEffectPicture(int valor) {
  if (valor < 0 || valor > 27) {
    AvisarPropiedadInvalida(QStringLiteral("VyrPicture Error"));
    return;
  }
  FijarPlano(QStringLiteral("EffectPicture"), valor);
  Refresh();
}

void VyrPicture::Ajustar() {
  if (PictureAutoSize() == Adjusted && !imagen_.isNull()) resize(imagen_.size());
}

QColor VyrPicture::ColorLimpiar() const { return ColorQt(ValorColor(QStringLiteral("BackColor"))); }

void VyrPicture::Pintar(QPainter& p) {
  p.fillRect(rect(), ColorLimpiar());
  if (imagen_.isNull()) return;
  QRect destino(QPoint(0, 0), imagen_.size());
  switch (PictureAutoSize()) {
    case Proportional: {
      const QSize s = imagen_.size().scaled(size(), Qt::KeepAspectRatio);
      destino = QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
      break;
    }
    case Stretch:
    case Adjusted:
      destino = rect();
      break;
    default:
      break;
  }
  const QImage fuente = imagen_.toImage().scaled(destino.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  p.drawImage(destino.topLeft(), AplicarEfecto(fuente, EffectPicture(), EffectBlackWhiteFactor()));
}

QImage VyrPicture::Image() const {
  QImage r(size(), QImage::Format_RGB32);
  QPainter p(&r);
  const_cast<VyrPicture*>(this)->Pintar(p);
  return r;
}

bool VyrPicture::Save(QString& PathName, int tipo, int calidad) {
  const char* ext = tipo == 0 ? ".jpg" : tipo == 1 ? ".bmp" : nullptr;
  if (!ext) {
    AvisarPropiedadInvalida(QStringLiteral("VyrPicture: 0 JPEG, 1 BMP, 2 GIF, 3 TIFF"));
    return false;
  }
  if (!PathName.endsWith(QLatin1String(ext), Qt::CaseInsensitive)) PathName += QLatin1String(ext);
  return Image().save(PathName, tipo == 0 ? "JPG" : "BMP", std::clamp(calidad, 1, 100));
}

}  // namespace cimbra
