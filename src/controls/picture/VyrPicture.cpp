#include "controls/picture/VyrPicture.h"

#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace cimbra {

namespace {

int Cercano(double v) { return static_cast<int>(std::nearbyint(v)); }

std::function<void(const QString&, const QString&)>& AvisoGuardar() {
  static std::function<void(const QString&, const QString&)> aviso;
  return aviso;
}

}  // namespace

void VyrPicture::FijarAvisoGuardar(std::function<void(const QString&, const QString&)> aviso) {
  AvisoGuardar() = std::move(aviso);
}

VyrPicture::VyrPicture(QWidget* padre) : ControlVyr(padre) { DeclararTabla(); }

void VyrPicture::DeclararTabla() {
  using C = ClaseValor;
  auto redibuja = [this](const char* n, C clase, const QVariant& defecto) {
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, clase, defecto, {}, [this, nombre](const QVariant& v) {
      if (!Guardar(nombre, v)) return;
      Notificar(nombre);
      DrawImageControl();
    });
  };
  // A number refused outside [minimo, maximo] with the library's message.
  auto acotado = [this](const char* n, const QVariant& defecto, int minimo, int maximo) {
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, C::Entero16, defecto, {}, [this, nombre, minimo, maximo](const QVariant& v) {
      if (v.toInt() < minimo || v.toInt() > maximo) {
        AvisarPropiedadInvalida(QStringLiteral("VyrPicture Error"));
        return;
      }
      if (!Guardar(nombre, v)) return;
      Notificar(nombre);
      DrawImageControl();
    });
  };
  redibuja("BackColor", C::Color, 0x8000000Fu);
  redibuja("Appearance", C::Entero16, 0);
  redibuja("BorderStyle", C::Entero32, 1);
  DeclararPropiedad(QStringLiteral("Picture"), C::Libre, QVariant(), {}, [this](const QVariant& v) {
    const QPixmap pm = v.canConvert<QPixmap>() ? qvariant_cast<QPixmap>(v) : QPixmap();
    Guardar(QStringLiteral("Picture"), pm.isNull() ? QVariant() : QVariant(pm));
    zoom_ = 1;
    Notificar(QStringLiteral("Picture"));
    updateGeometry();
    DrawImageControl();
  });
  redibuja("BorderColor", C::Color, 0x00A88562u);
  acotado("BorderWidth", 1, 1, 32767);
  redibuja("BrightnessOption", C::Entero16, 0);
  acotado("BrightnessValue", 0, -255, 255);
  redibuja("DeleteBlue", C::Logico, false);
  redibuja("DeleteGreen", C::Logico, false);
  redibuja("DeleteRed", C::Logico, false);
  acotado("EffectAquaFactor", 100, 1, 32767);
  acotado("EffectBlackWhiteFactor", 124, 0, 32767);
  redibuja("EffectEmbossBlue", C::Logico, false);
  redibuja("EffectEmbossGreen", C::Logico, false);
  redibuja("EffectEmbossRed", C::Logico, false);
  acotado("EffectGreyBWhiteFactor", 3, 1, 32767);
  acotado("EffectHighContrastFactor", 3, 0, 32767);
  redibuja("EffectLineColor", C::Color, 0x80000003u);
  redibuja("EffectLineSeparation", C::Entero16, 2);
  redibuja("EffectPicture", C::Entero16, 0);
  acotado("EffectSnowFactor", 10, 1, 32767);
  acotado("EffectWaveFactor", 2, 1, 32767);
  redibuja("PictureAlignment", C::Entero16, 0);
  redibuja("Rotate", C::Entero16, 0);
  redibuja("RotateAngle", C::Libre, 45.0);
  redibuja("RotateFlip", C::Entero16, 0);
  redibuja("RotateImageHighQuality", C::Logico, false);
  acotado("ShiftBlue", 0, -255, 255);
  acotado("ShiftGreen", 0, -255, 255);
  acotado("ShiftRed", 0, -255, 255);
  DeclararPropiedad(QStringLiteral("PictureAutoSize"), C::Entero16, 0, {}, [this](const QVariant& v) {
    if (!Guardar(QStringLiteral("PictureAutoSize"), v)) return;
    Notificar(QStringLiteral("PictureAutoSize"));
    updateGeometry();
    DrawImageControl();
  });
  redibuja("EffectBrushFactor", C::Entero16, 100);
  redibuja("EffectBrownFactor", C::Entero16, 0);
  redibuja("EffectColorShade", C::Color, 0x000000FFu);
  redibuja("EffectFadeToColor", C::Color, 0x000080FFu);
  redibuja("EffectFadeToColorFactor", C::Entero16, 50);
}

// The picture's own size; a fitted or stretched picture may shrink.
QSize VyrPicture::sizeHint() const {
  const QPixmap pm = Picture();
  return pm.isNull() ? QSize(32, 32) : pm.size();
}

QSize VyrPicture::minimumSizeHint() const {
  return PictureAutoSize() == NoneAutoSize || PictureAutoSize() == AdjustedAutoSize ? sizeHint() : QSize(16, 16);
}

void VyrPicture::SetPicture(const QPixmap& imagen) { FijarPropiedad(QStringLiteral("Picture"), imagen); }

bool VyrPicture::CargarArchivo(const QString& camino) {
  QImageReader lector(camino);
  lector.setAutoTransform(true);
  const QImage img = lector.read();
  SetPicture(img.isNull() ? QPixmap() : QPixmap::fromImage(img));
  return !img.isNull();
}

bool VyrPicture::SetZoomFactor(double factor) {
  const QPixmap pm = Picture();
  if (!(factor > 0) || !std::isfinite(factor)) return false;
  if (!pm.isNull() && (pm.width() * factor > kLadoMaximo || pm.height() * factor > kLadoMaximo)) return false;
  zoom_ = factor;
  DrawImageControl();
  return true;
}

QColor VyrPicture::ColorLimpiar() const { return ColorQt(ValorColor(QStringLiteral("BackColor"))); }

void VyrPicture::resizeEvent(QResizeEvent* e) {
  if (dibujando_) {
    QWidget::resizeEvent(e);
    return;
  }
  ControlVyr::resizeEvent(e);
}

AjustesEfecto VyrPicture::Ajustes() const {
  AjustesEfecto a;
  a.blancoNegro = ValorEntero(QStringLiteral("EffectBlackWhiteFactor"));
  a.grisBlancoNegro = ValorEntero(QStringLiteral("EffectGreyBWhiteFactor"));
  a.nieve = ValorEntero(QStringLiteral("EffectSnowFactor"));
  a.relieveRojo = ValorLogico(QStringLiteral("EffectEmbossRed"));
  a.relieveVerde = ValorLogico(QStringLiteral("EffectEmbossGreen"));
  a.relieveAzul = ValorLogico(QStringLiteral("EffectEmbossBlue"));
  a.onda = ValorEntero(QStringLiteral("EffectWaveFactor"));
  a.colorLinea = TranslateColor(ValorColor(QStringLiteral("EffectLineColor")));
  a.separacionLinea = ValorEntero(QStringLiteral("EffectLineSeparation"));
  a.marron = ValorEntero(QStringLiteral("EffectBrownFactor"));
  a.aqua = ValorEntero(QStringLiteral("EffectAquaFactor"));
  a.altoContraste = ValorEntero(QStringLiteral("EffectHighContrastFactor"));
  a.brocha = ValorEntero(QStringLiteral("EffectBrushFactor"));
  a.colorSombra = TranslateColor(ValorColor(QStringLiteral("EffectColorShade")));
  a.colorDesvanecer = TranslateColor(ValorColor(QStringLiteral("EffectFadeToColor")));
  a.factorDesvanecer = ValorEntero(QStringLiteral("EffectFadeToColorFactor"));
  return a;
}

// Border insets, placed size, turned sizes and place; false without a picture.
bool VyrPicture::Colocar() {
  const int estilo = ValorEntero(QStringLiteral("BorderStyle"));
  const int apariencia = ValorEntero(QStringLiteral("Appearance"));
  if (estilo == 0) borde_ = 0;
  else if (estilo == 1) borde_ = apariencia == 1 ? 2 : ValorEntero(QStringLiteral("BorderWidth"));
  const QPixmap pm = Picture();
  if (pm.isNull()) return false;
  if (zoom_ == 0) zoom_ = 1;
  const int NW = pm.width(), NH = pm.height();
  const int SW = width(), SH = height();
  const int rot = ValorEntero(QStringLiteral("Rotate"));
  float rw = 1, rh = 1;
  const int modo = PictureAutoSize();
  if ((modo == ProportionalAutoSize || modo == StretchAutoSize) && SW > 0 && SH > 0) {
    if (rot == NoneRotate || rot == By180Rotate) {
      rw = float(NW) / float(SW);
      rh = float(NH) / float(SH);
    } else if (rot == By90Rotate || rot == By270Rotate) {
      rw = float(NW) / float(SH);
      rh = float(NH) / float(SW);
    }
    if (modo == ProportionalAutoSize) rw = rh = std::max(rw, rh);
  }
  if (!(rw > 0)) rw = 1;
  if (!(rh > 0)) rh = 1;
  picWidth_ = Cercano(NW * zoom_ / rw);
  picHeight_ = Cercano(NH * zoom_ / rh);
  // A zoom or a stretch beyond what a picture may hold shows no picture.
  if (picWidth_ <= 0 || picHeight_ <= 0 || picWidth_ > kLadoMaximo || picHeight_ > kLadoMaximo) return false;
  extentWidth_ = picWidth_;
  extentHeight_ = picHeight_;
  const double angulo = Valor(QStringLiteral("RotateAngle")).toDouble();
  const bool cuarto = rot == By90Rotate || rot == By270Rotate || (rot == SetAngleRotate && (angulo == 90 || angulo == 270));
  if (rot == SetAngleRotate && angulo != 0 && angulo != 180 && !cuarto) {
    const QSize e = ExtensionGirada(picWidth_, picHeight_, angulo);
    extentWidth_ = rotatedWidth_ = e.width();
    extentHeight_ = rotatedHeight_ = e.height();
  } else if (cuarto) {
    rotatedWidth_ = picHeight_;
    rotatedHeight_ = picWidth_;
  } else if (rot >= NoneRotate && rot <= SetAngleRotate) {
    rotatedWidth_ = picWidth_;
    rotatedHeight_ = picHeight_;
  }
  const int Wx = cuarto ? extentHeight_ : extentWidth_, Hx = cuarto ? extentWidth_ : extentHeight_;
  const int alineacion = ValorEntero(QStringLiteral("PictureAlignment"));
  if (alineacion < 0 || alineacion > 8 || (alineacion > 0 && (rot < 0 || rot > 4))) return true;
  const int columna = alineacion / 3, fila = alineacion % 3;  // 0 left, 1 right, 2 centre; 0 top, 1 middle, 2 bottom
  picLeft_ = columna == 0 ? borde_ : columna == 1 ? SW - Wx - borde_ + 1 : (SW - Wx) / 2;
  picTop_ = fila == 0 ? borde_ : fila == 1 ? (SH - Hx) / 2 : SH - Hx - borde_;
  return true;
}

void VyrPicture::DrawImageControl() {
  if (dibujando_) return;
  if (Colocar() && PictureAutoSize() == AdjustedAutoSize) {
    const int rot = ValorEntero(QStringLiteral("Rotate"));
    QSize s = size();
    if (rot == 0 || rot == 2 || rot == 4) s = QSize(picWidth_, picHeight_);
    else if (rot == 1 || rot == 3) s = QSize(picHeight_, picWidth_);
    dibujando_ = true;
    resize(s.expandedTo(QSize(1, 1)));
    dibujando_ = false;
  }
  DrawControl(true);
  update();
}

void VyrPicture::Pintar(QPainter& p) {
  const int W0 = width(), H0 = height();
  if (W0 <= 0 || H0 <= 0) return;
  QImage lienzo(W0, H0, QImage::Format_RGB32);
  const uint32_t fondo = TranslateColor(ValorColor(QStringLiteral("BackColor")));
  lienzo.fill(ColorQt(fondo));
  if (Colocar()) {
    const int W = picWidth_, H = picHeight_;
    const QImage picture1 =
        Picture().toImage().convertToFormat(QImage::Format_RGB32).scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int efecto = EffectPicture();
    const int rot = ValorEntero(QStringLiteral("Rotate"));
    const QPoint origen(picLeft_, picTop_);
    QImage picture2(W, H, QImage::Format_RGB32);
    picture2.fill(Qt::white);
    if (EfectoDisponible(efecto)) {
      const QImage res = ResultadoEfecto(picture1, efecto, Ajustes(), azar_);
      if (rot == NoneRotate) {
        ::cimbra::Colocar(lienzo, origen, res, SalidaDe(efecto, W, H));
      } else {
        // Two tone effects leave the last column of the work surface as it was.
        const bool sinUltima = efecto == GreyScaleEffect || efecto == GreyBWhiteEffect;
        QPainter q(&picture2);
        q.drawImage(QPoint(0, 0), res, QRect(0, 0, sinUltima ? W - 1 : W, H));
      }
    }
    // Brightness or colour shift, then channel removal, each on what the step before left.
    auto ajustar = [&](auto paso) {
      if (rot != NoneRotate) {
        picture2 = paso(picture2);
      } else {
        const QImage leido = lienzo.copy(QRect(origen, QSize(W, H)));
        ::cimbra::Colocar(lienzo, origen, paso(leido), SalidaAjuste(W, H));
      }
    };
    const int opcion = ValorEntero(QStringLiteral("BrightnessOption"));
    const int brillo = ValorEntero(QStringLiteral("BrightnessValue"));
    const int sr = ValorEntero(QStringLiteral("ShiftRed")), sg = ValorEntero(QStringLiteral("ShiftGreen")),
              sb = ValorEntero(QStringLiteral("ShiftBlue"));
    if (opcion == UseBrightnessValue && brillo != 0)
      ajustar([&](const QImage& i) { return BrilloODesplazamiento(i, 0, brillo, 0, 0, 0); });
    else if (opcion == UseShiftColor && (sr != 0 || sg != 0 || sb != 0))
      ajustar([&](const QImage& i) { return BrilloODesplazamiento(i, 1, 0, sr, sg, sb); });
    const bool dr = ValorLogico(QStringLiteral("DeleteRed")), dg = ValorLogico(QStringLiteral("DeleteGreen")),
               db = ValorLogico(QStringLiteral("DeleteBlue"));
    if (dr || dg || db) ajustar([&](const QImage& i) { return BorrarCanales(i, dr, dg, db); });
    double angulo = 0;
    bool gira = true;
    switch (rot) {
      case By90Rotate: angulo = 90; break;
      case By180Rotate: angulo = 180; break;
      case By270Rotate: angulo = 270; break;
      case SetAngleRotate: angulo = Valor(QStringLiteral("RotateAngle")).toDouble(); break;
      default: gira = false; break;
    }
    if (gira) {
      const QImage girada =
          Rotar(picture2, angulo, ValorLogico(QStringLiteral("RotateImageHighQuality")), rotatedWidth_, rotatedHeight_, fondo);
      QPainter q(&lienzo);
      // Turned by an angle, the uncovered corners (and picture pixels of that colour) show the background.
      q.drawImage(origen, angulo == 0 ? girada : ConClaveTransparente(girada, fondo));
    }
    switch (ValorEntero(QStringLiteral("RotateFlip"))) {
      case FlipVertical: lienzo = VoltearVertical(lienzo); break;
      case FlipHorizontal: lienzo = VoltearHorizontal(lienzo); break;
      default: break;
    }
  }
  p.drawImage(0, 0, lienzo);
  const int estilo = ValorEntero(QStringLiteral("BorderStyle"));
  if (estilo == 1) {
    if (ValorEntero(QStringLiteral("Appearance")) == 1) Marco3D(p, W0, H0, 1, false, 0);
    else MarcoInterior(p, W0, H0, ValorEntero(QStringLiteral("BorderWidth")),
                       TranslateColor(ValorColor(QStringLiteral("BorderColor"))));
  }
}

QImage VyrPicture::Image() const {
  if (Superficie().size() != size()) const_cast<VyrPicture*>(this)->DrawControl(true);
  return Superficie().convertToFormat(QImage::Format_RGB32);
}

bool VyrPicture::Save(QString& PathName, int SaveAsJpegBmpGifTiff, int JPGQuality) {
  errorGuardar_.clear();
  const QString ext = ExtensionFormato(SaveAsJpegBmpGifTiff);
  if (ext.isEmpty()) {
    const QString titulo = QStringLiteral("SaveAsJpegBmpGifTiff");
    const QString texto = QStringLiteral("SaveAsJpegBmpGifTiff Option:    \rJPEG = 0 \rBMP  = 1 \rGIF   = 2 \rTIFF = 3 \r");
    if (AvisoGuardar()) AvisoGuardar()(titulo, texto);
    else QMessageBox::warning(nullptr, titulo, texto, QMessageBox::Ok);
    errorGuardar_ = QStringLiteral("Formato de imagen desconocido.");
    return false;
  }
  if (PathName.right(4).compare(ext, Qt::CaseInsensitive) != 0) PathName += ext;
  const int estilo = ValorEntero(QStringLiteral("BorderStyle"));
  borde_ = estilo != 0 ? ValorEntero(QStringLiteral("BorderWidth")) : 0;
  const QRect dentro(borde_, borde_, width() - 2 * borde_, height() - 2 * borde_);
  if (dentro.width() <= 0 || dentro.height() <= 0) {
    errorGuardar_ = QStringLiteral("No hay imagen que guardar.");
    return false;
  }
  const QImage imagen = Image().copy(dentro);
  return CodificarImagen(imagen, PathName, SaveAsJpegBmpGifTiff, std::clamp(JPGQuality, 1, 100), &errorGuardar_);
}

}  // namespace cimbra
