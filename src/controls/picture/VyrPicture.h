#pragma once
// Picture view: a picture placed by PictureAutoSize, drawn with one of the picture effects,
// readable back as the rendered image and savable as JPEG or BMP.
#include <QImage>
#include <QPixmap>

#include "controls/base/ControlVyr.h"

namespace cimbra {

class VyrPicture : public ControlVyr {
  Q_OBJECT

 public:
  // 0 none (picture at its size, top-left), 1 proportional (fitted, keeping its proportions),
  // 2 stretched over the control, 3 adjusted (the control takes the picture's size).
  enum TypePictureAutoSize { NoneAutoSize = 0, Proportional = 1, Stretch = 2, Adjusted = 3 };

  explicit VyrPicture(QWidget* padre = nullptr);

  QPixmap Picture() const { return imagen_; }
  void SetPicture(const QPixmap& imagen);
  bool CargarArchivo(const QString& camino);  // empties the picture when the file is no picture
  int PictureAutoSize() const { return ValorEntero(QStringLiteral("PictureAutoSize")); }
  void SetPictureAutoSize(int valor);
  int EffectPicture() const { return ValorEntero(QStringLiteral("EffectPicture")); }
  void SetEffectPicture(int valor);
  int EffectBlackWhiteFactor() const { return ValorEntero(QStringLiteral("EffectBlackWhiteFactor")); }

  // The shown picture as rendered with the current effect, at the control's size.
  QImage Image() const;
  // 0 JPEG, 1 BMP (2 GIF and 3 TIFF are not written); the extension is appended when missing.
  bool Save(QString& PathName, int SaveAsJpegBmpGifTiff, int JPGQuality);

  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void Pintar(QPainter& p) override;
  QColor ColorLimpiar() const override;

 private:
  void Ajustar();

  QPixmap imagen_;
};

}  // namespace cimbra
