#include "controls/picture/VyrPicture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/base/Twips.h"
#include "controls/imaging/LecturaPNG.h"

namespace cimbra {

namespace {

int Cercano(double v) { return static_cast<int>(std::nearbyint(v)); }

std::function<void(const QString&, const QString&)>& AvisoGuardar() {
  static std::function<void(const QString&, const QString&)> aviso;
  return aviso;
}


// One layer of a caption: its offset and colour (RGB).
struct Capa {
  int dx, dy;
  uint32_t color;
};

// The vertical gradient of the background: each row darker by up to 35 (blue in proportion).
void FondoDegradado(QImage& lienzo, uint32_t base) {
  QPainter p(&lienzo);
  const int SW = lienzo.width(), SH = lienzo.height();
  const double paso = 35.0 / SH;
  const int ultimo = Cercano(SH - 1);
  for (int y = 0; y <= ultimo; ++y) DrawLine(p, 0, y, Cercano(SW - 1), y, ShadeColor(base, Cercano(-paso * y), true));
}

// Tiles from the top-left corner, always one spare tile past the right and bottom edges.
void Textura(QImage& lienzo, const QImage& tesela) {
  const int tw = tesela.width(), th = tesela.height();
  if (tw <= 0 || th <= 0) return;
  const int w = lienzo.width(), h = lienzo.height();
  const double columnas = double(w) / tw + (w % tw > 0 ? 1 : 0), filas = double(h) / th + (h % th > 0 ? 1 : 0);
  QPainter p(&lienzo);
  for (int i = 0; i <= Cercano(columnas + 1); ++i)
    for (int j = 0; j <= Cercano(filas + 1); ++j) p.drawImage(i * tw, j * th, tesela);
}

}  // namespace

void VyrPicture::FijarAvisoGuardar(std::function<void(const QString&, const QString&)> aviso) {
  AvisoGuardar() = std::move(aviso);
}

VyrPicture::VyrPicture(QWidget* padre) : ControlVyr(padre), MiembrosFuenteVyr(this), relojAnimacion_(CrearReloj()) {
  // The picture enters on a move with no button held; a drag that comes in raises moves only.
  hoverAlMoverSinBoton_ = true;
  DeclararTabla();
}

void VyrPicture::DeclararTabla() {
  using C = ClaseValor;
  // Redraws after the store only while `cuando` holds (tested after the store); always without one.
  auto redibujaSi = [this](const char* n, C clase, const QVariant& defecto, std::function<bool()> cuando) {
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, clase, defecto, {}, [this, nombre, cuando](const QVariant& v) {
      if (!Guardar(nombre, v)) return;
      Notificar(nombre);
      if (!cuando || cuando()) DrawImageControl();
    });
  };
  auto redibuja = [redibujaSi](const char* n, C clase, const QVariant& defecto) { redibujaSi(n, clase, defecto, {}); };
  auto guarda = [this](const char* n, C clase, const QVariant& defecto) {
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, clase, defecto, {}, [this, nombre](const QVariant& v) { FijarSinPintar(nombre, v); });
  };
  // A number refused outside [minimo, maximo] with the library's message (`motivo` on its second line).
  auto acotado = [this](const char* n, const QVariant& defecto, int minimo, int maximo, const char* motivo,
                        std::function<bool()> cuando) {
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, C::Entero16, defecto, {}, [this, nombre, minimo, maximo, motivo, cuando](const QVariant& v) {
      if (v.toInt() < minimo || v.toInt() > maximo) {
        // A value that does not fit its type fails without a message; one out of range has this one.
        AvisarPropiedadInvalida(QStringLiteral("Zazuv PictureView Error"), QString::fromLatin1(motivo));
        return;
      }
      if (!Guardar(nombre, v)) return;
      Notificar(nombre);
      if (!cuando || cuando()) DrawImageControl();
    });
  };
  auto imagen = [this](const char* n) {
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, C::Imagen, QVariant(), {}, [this, nombre](const QVariant& v) {
      const QPixmap pm = v.canConvert<QPixmap>() ? qvariant_cast<QPixmap>(v) : QPixmap();
      Guardar(nombre, pm.isNull() ? QVariant() : QVariant(pm));
      if (nombre == QLatin1String("Picture")) zoom_ = 1;
      Notificar(nombre);
      updateGeometry();
      DrawImageControl();
    });
  };
  // The conditions of the redraws that only matter to one look.
  auto conTitulo = [this] { return !ValorTexto(QStringLiteral("Caption")).trimmed().isEmpty(); };
  auto efecto = [this](std::initializer_list<int> efectos) {
    const std::vector<int> lista(efectos);
    return [this, lista] { return std::find(lista.begin(), lista.end(), EffectPicture()) != lista.end(); };
  };
  auto bordeSencillo = [this] {
    return ValorEntero(QStringLiteral("Appearance")) == 0 && ValorEntero(QStringLiteral("BorderStyle")) == 1;
  };
  auto desplazaColor = [this] { return ValorEntero(QStringLiteral("BrightnessOption")) == UseShiftColor; };
  const char* sinMotivo = "";
  // In the order they are read.
  redibuja("BackColor", C::Color, 0x8000000Fu);
  redibuja("ForeColor", C::Color, 0x80000012u);
  guarda("Enabled", C::Logico, true);
  QFont nueva = font();
  nueva.setFamily(QStringLiteral("Comic Sans MS"));
  nueva.setPointSizeF(18);
  nueva.setBold(true);
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font(), nueva, [this](const QVariant& v) {
    if (Guardar(QStringLiteral("Font"), v)) Notificar(QStringLiteral("Font"));
  });
  redibuja("Appearance", C::Entero16, 0);
  guarda("OLEDragMode", C::Entero16, 0);
  guarda("OLEDropMode", C::Entero16, 0);
  redibujaSi("BorderColor", C::Color, 0x00A88562u, bordeSencillo);
  acotado("BorderWidth", 1, 1, 32767, sinMotivo, bordeSencillo);
  redibuja("BrightnessOption", C::Entero16, 0);
  // The library's own wording of the two ranges.
  acotado("BrightnessValue", 0, -255, 255, "-255 >= BrightnessValue <= 255    ", {});
  redibuja("Caption", C::Texto, QString());
  redibujaSi("CaptionAlignment", C::Entero16, 0, conTitulo);
  redibujaSi("CaptionDirection", C::Entero16, 0, conTitulo);
  redibujaSi("CaptionEffect", C::Logico, true, conTitulo);
  redibujaSi("CaptionFontIn", C::Color, 0x00E4A88Au, conTitulo);
  redibujaSi("CaptionFontOut", C::Color, 0x00502612u, conTitulo);
  redibujaSi("CaptionFontShadow", C::Color, 0x0099A8ACu, conTitulo);
  redibujaSi("CaptionOutEffect", C::Logico, true, conTitulo);
  redibujaSi("CaptionSquareCorner", C::Logico, false,
             [this, conTitulo] { return conTitulo() && ValorLogico(QStringLiteral("CaptionEffect")); });
  redibujaSi("CaptionStyle", C::Entero16, 0, conTitulo);
  redibujaSi("CaptionUseShadow", C::Logico, false, conTitulo);
  guarda("CausesValidation", C::Logico, false);
  redibuja("DeleteBlue", C::Logico, false);
  redibuja("DeleteGreen", C::Logico, false);
  redibuja("DeleteRed", C::Logico, false);
  acotado("EffectAquaFactor", 100, 1, 32767, sinMotivo, efecto({AquaEffect}));
  acotado("EffectBlackWhiteFactor", 124, 0, 32767, sinMotivo, efecto({BlackWhiteEffect}));
  redibujaSi("EffectEmbossBlue", C::Logico, false, efecto({EmbossEffect}));
  redibujaSi("EffectEmbossGreen", C::Logico, false, efecto({EmbossEffect}));
  redibujaSi("EffectEmbossRed", C::Logico, false, efecto({EmbossEffect}));
  acotado("EffectGreyBWhiteFactor", 3, 1, 32767, sinMotivo, efecto({GreyBWhiteEffect}));
  acotado("EffectHighContrastFactor", 3, 0, 32767, sinMotivo, efecto({HighContrastEffect}));
  redibujaSi("EffectLineColor", C::Color, 0x80000003u, efecto({HorzLineEffect, VertLineEffect}));
  redibujaSi("EffectLineSeparation", C::Entero16, 2, efecto({HorzLineEffect, VertLineEffect}));
  redibuja("EffectPicture", C::Entero16, 0);
  acotado("EffectSnowFactor", 10, 1, 32767, sinMotivo, efecto({SnowEffect}));
  acotado("EffectWaveFactor", 2, 1, 32767, sinMotivo, efecto({WaveEffect}));
  redibuja("PictureAlignment", C::Entero16, 0);
  redibuja("PictureMaskColor", C::Color, 0x00FF00FFu);
  redibuja("PictureUseMask", C::Logico, false);
  redibuja("Rotate", C::Entero16, 0);
  redibujaSi("RotateAngle", C::Real, 45.0, [this] { return ValorEntero(QStringLiteral("Rotate")) == SetAngleRotate; });
  redibuja("RotateFlip", C::Entero16, 0);
  redibujaSi("RotateImageHighQuality", C::Logico, false, [this] { return ValorEntero(QStringLiteral("Rotate")) > 0; });
  acotado("ShiftBlue", 0, -255, 255, "-255 >= Shiftblue <= 255    ", desplazaColor);
  acotado("ShiftGreen", 0, -255, 255, "-255 >= Shiftblue <= 255    ", desplazaColor);
  acotado("ShiftRed", 0, -255, 255, "-255 >= Shiftblue <= 255    ", desplazaColor);
  // Read here, written right after Appearance.
  imagen("Picture");
  EscribirTras(QStringLiteral("Picture"), QStringLiteral("Appearance"));
  redibuja("BorderStyle", C::Entero32, 1);
  DeclararPropiedad(QStringLiteral("PictureAutoSize"), C::Entero16, 0, {}, [this](const QVariant& v) {
    if (!Guardar(QStringLiteral("PictureAutoSize"), v)) return;
    Notificar(QStringLiteral("PictureAutoSize"));
    updateGeometry();
    DrawImageControl();
  });
  guarda("MouseIcon", C::Imagen, QVariant());
  AvisarAlLeer(QStringLiteral("MouseIcon"));
  guarda("MousePointer", C::Entero16, 0);
  redibujaSi("EffectBrushFactor", C::Entero16, 100, efecto({BrushEffect}));
  guarda("EffectAnimationOption", C::Entero16, 0);
  redibuja("EffectBrownFactor", C::Entero16, 0);
  redibuja("EffectColorShade", C::Color, 0x000000FFu);
  redibuja("EffectFadeToColor", C::Color, 0x000080FFu);
  redibuja("EffectFadeToColorFactor", C::Entero16, 50);
  // The surface's coordinate system: a setter notifies and draws nothing; every redraw puts it back
  // to pixels over the whole control. The stored defaults are those of a new control's size.
  auto escala = [this](const char* n, C clase, const QVariant& defecto) {
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, clase, defecto, {}, [this, nombre](const QVariant& v) { FijarEscala(nombre, v); });
  };
  escala("ScaleWidth", C::Real, 174.0);
  escala("ScaleTop", C::Real, 0.0);
  escala("ScaleMode", C::Entero16, int(PixelScale));
  escala("ScaleLeft", C::Real, 0.0);
  escala("ScaleHeight", C::Real, 120.0);
  guarda("OptionPic", C::Logico, false);
  redibuja("PictureUseTexture", C::Logico, false);
  imagen("PictureTexture");
  guarda("OptionPicTexture", C::Logico, false);
  redibuja("BackColorGradient", C::Logico, false);
  DeclararPropiedad(QStringLiteral("EffectAnimationTileSize"), C::Entero16, 8, {}, [this](const QVariant& v) {
    const int n = v.toInt();
    FijarSinPintar(QStringLiteral("EffectAnimationTileSize"), n >= 1 && n <= 64 ? n : 8);
  });
}

// The picture's own size; a fitted or stretched picture may shrink.
void VyrPicture::AlGuardar(const QString& nombre) {
  if (nombre == QLatin1String("MousePointer") || nombre == QLatin1String("MouseIcon")) setCursor(Puntero(Qt::ArrowCursor));
}

QSize VyrPicture::sizeHint() const {
  const QPixmap pm = Picture();
  return pm.isNull() ? QSize(32, 32) : pm.size();
}

QSize VyrPicture::minimumSizeHint() const {
  return PictureAutoSize() == NoneAutoSize || PictureAutoSize() == AdjustedAutoSize ? sizeHint() : QSize(16, 16);
}

void VyrPicture::SetPicture(const QPixmap& imagen) { FijarPropiedad(QStringLiteral("Picture"), imagen); }

QPixmap VyrPicture::LeerArchivo(const QString& camino) {
  // The last file read is kept decoded: the splash and the main window show the same wallpaper,
  // and a large picture takes longer to decode than the rest of the start.
  struct Leido {
    QString camino;
    qint64 tamano = -1;
    QDateTime modificado;
    QPixmap imagen;
  };
  static Leido ultimo;
  const QFileInfo info(camino);
  if (info.isFile() && info.absoluteFilePath() == ultimo.camino && info.size() == ultimo.tamano &&
      info.lastModified() == ultimo.modificado)
    return ultimo.imagen;
  QImageReader lector(camino);
  // Known by its content, not its name: a ".dib" is a bitmap file with its file header, which Qt
  // would read as a bare device-independent bitmap.
  lector.setDecideFormatFromContent(true);
  lector.setAutoTransform(true);
  const QImage img = lector.read();
  const QPixmap pm = img.isNull() ? QPixmap() : QPixmap::fromImage(img);
  if (!pm.isNull()) ultimo = Leido{info.absoluteFilePath(), info.size(), info.lastModified(), pm};
  return pm;
}

bool VyrPicture::CargarArchivo(const QString& camino) {
  const QPixmap pm = LeerArchivo(camino);
  SetPicture(pm);
  return !pm.isNull();
}

bool VyrPicture::SetZoomFactor(double factor) {
  const QPixmap pm = Picture();
  if (!(factor > 0) || !std::isfinite(factor)) return false;
  if (!pm.isNull() && (pm.width() * factor > kLadoMaximo || pm.height() * factor > kLadoMaximo)) return false;
  zoom_ = factor;
  DrawImageControl();
  return true;
}

bool VyrPicture::Zoom(int Value) {
  if (zoom_ >= 400) return true;
  double f = Value / 100.0;
  if (f <= 0) f = 1.0;
  if (f > 400) f = 400;
  return SetZoomFactor(f);
}

bool VyrPicture::ZoomIn() { return zoom_ >= 400 || SetZoomFactor(zoom_ + 0.05); }

bool VyrPicture::ZoomOut() {
  if (zoom_ == 0.05) return true;
  return SetZoomFactor(zoom_ > 0.05 ? std::max(0.05, zoom_ - 0.05) : 0.05);
}

bool VyrPicture::ZoomNormalSize() { return zoom_ == 1.0 || SetZoomFactor(1.0); }

QColor VyrPicture::ColorLimpiar() const { return ColorQt(ValorColor(QStringLiteral("BackColor"))); }

void VyrPicture::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A resize of the control's own rendering (the picture's size) is that rendering's.
  if (dibujando_) return;
  Rehabilitar();
  PedirRenderizado();
}

// Every rendering leaves the control enabled again, whatever Enabled held before it.
void VyrPicture::Rehabilitar() { Guardar(QStringLiteral("Enabled"), true); }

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
  // Other appearances keep the last insets.
  if (apariencia == 0 || apariencia == 1) {
    if (estilo == 0) borde_ = 0;
    else if (estilo == 1) borde_ = apariencia == 1 ? 2 : ValorEntero(QStringLiteral("BorderWidth"));
  }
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
  // A control with no width or no height is given one pixel of it.
  if (width() <= 0 || height() <= 0) resize(size().expandedTo(QSize(1, 1)));
  Rehabilitar();
  PedirRenderizado();
}

// Every request renders at once: a change notice, a paint or a read after it sees its picture.
void VyrPicture::PedirRenderizado() {
  RestablecerEscala();
  DrawControl(true);
}

void VyrPicture::InitProperties() {
  ControlVyr::InitProperties();
  RestablecerEscala();
}

bool VyrPicture::ReadProperties(const BolsaPropiedades& bolsa) {
  ligadoAVentana_ = true;
  return ControlVyr::ReadProperties(bolsa);
}

double VyrPicture::TwipsPorUnidad(int modo, bool horizontal) const {
  switch (modo) {
    case UserScale: {
      const double usuario = horizontal ? ScaleWidth() : ScaleHeight();
      return usuario != 0 ? (horizontal ? width() : height()) * double(TwipsPorPixel) / usuario : 0;
    }
    case TwipScale: return 1;
    case PointScale: return 20;
    case PixelScale: return TwipsPorPixel;
    case CharacterScale: return horizontal ? 120 : 240;
    case InchScale: return 1440;
    case MillimeterScale: return 1440 / 25.4;
    case CentimeterScale: return 1440 / 2.54;
    case HiMetricScale: return 1440 / 2540.0;
    default: return 0;
  }
}

void VyrPicture::FijarEscala(const QString& nombre, const QVariant& valor) {
  if (nombre == QLatin1String("ScaleMode")) {
    const int modo = valor.toInt();
    if (modo < UserScale || modo > CentimeterScale) return;
    Guardar(nombre, modo);
    if (modo != UserScale) {
      Guardar(QStringLiteral("ScaleLeft"), 0.0);
      Guardar(QStringLiteral("ScaleTop"), 0.0);
      Guardar(QStringLiteral("ScaleWidth"), width() * double(TwipsPorPixel) / TwipsPorUnidad(modo, true));
      Guardar(QStringLiteral("ScaleHeight"), height() * double(TwipsPorPixel) / TwipsPorUnidad(modo, false));
    }
    Notificar(nombre);
    return;
  }
  const bool lado = nombre == QLatin1String("ScaleWidth") || nombre == QLatin1String("ScaleHeight");
  if (lado && valor.toDouble() == 0) return;  // a scale with no extent
  Guardar(nombre, valor);
  Guardar(QStringLiteral("ScaleMode"), int(UserScale));
  Notificar(nombre);
}

void VyrPicture::RestablecerEscala() {
  Guardar(QStringLiteral("ScaleMode"), int(PixelScale));
  Guardar(QStringLiteral("ScaleLeft"), 0.0);
  Guardar(QStringLiteral("ScaleTop"), 0.0);
  Guardar(QStringLiteral("ScaleWidth"), double(width()));
  Guardar(QStringLiteral("ScaleHeight"), double(height()));
}

namespace {
// A unit code given or the fallback; -1 for a value that is no code.
int CodigoEscala(const QVariant& codigo, int siFalta) {
  if (!codigo.isValid() || codigo.isNull()) return siFalta;
  bool ok = false;
  const int n = codigo.toInt(&ok);
  return ok && n >= VyrPicture::UserScale && n <= VyrPicture::HiMetricScale ? n : -1;
}
}  // namespace

double VyrPicture::ScaleX(double Width, const QVariant& FromScale, const QVariant& ToScale) const {
  const double de = TwipsPorUnidad(CodigoEscala(FromScale, HiMetricScale), true);
  const double a = TwipsPorUnidad(CodigoEscala(ToScale, ScaleMode()), true);
  return de > 0 && a > 0 ? Width * de / a : Width;
}

double VyrPicture::ScaleY(double Height, const QVariant& FromScale, const QVariant& ToScale) const {
  const double de = TwipsPorUnidad(CodigoEscala(FromScale, HiMetricScale), false);
  const double a = TwipsPorUnidad(CodigoEscala(ToScale, ScaleMode()), false);
  return de > 0 && a > 0 ? Height * de / a : Height;
}

void VyrPicture::Cls() {
  limpiando_ = true;
  DrawControl(true);
  limpiando_ = false;
}

// The picture converted for painting, kept while the picture stays.
const QImage& VyrPicture::Natural() {
  const QPixmap pm = Picture();
  if (pm.cacheKey() != claveNatural_ || natural_.isNull()) {
    natural_ = pm.toImage();
    escalada_ = QImage();
    claveNatural_ = pm.cacheKey();
  }
  return natural_;
}

// Scaled once per size: the windows place their wallpaper again at every resize.
const QImage& VyrPicture::Escalada() {
  const QImage& natural = Natural();
  if (escalada_.size() != QSize(picWidth_, picHeight_))
    escalada_ = natural.scaled(picWidth_, picHeight_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
  return escalada_;
}

// Whether the picture is shown as it is: no key colour, effect, turn, flip or colour step.
bool VyrPicture::SinRetoques() const {
  const int opcion = ValorEntero(QStringLiteral("BrightnessOption"));
  const bool brillo = opcion == UseBrightnessValue && ValorEntero(QStringLiteral("BrightnessValue")) != 0;
  const bool desplazamiento = opcion == UseShiftColor && (ValorEntero(QStringLiteral("ShiftRed")) != 0 ||
                                                          ValorEntero(QStringLiteral("ShiftGreen")) != 0 ||
                                                          ValorEntero(QStringLiteral("ShiftBlue")) != 0);
  const int volteo = ValorEntero(QStringLiteral("RotateFlip"));
  return !ValorLogico(QStringLiteral("PictureUseMask")) && !ValorLogico(QStringLiteral("OptionPic")) &&
         EffectPicture() == NormalEffect && ValorEntero(QStringLiteral("Rotate")) == NoneRotate && !brillo &&
         !desplazamiento && !ValorLogico(QStringLiteral("DeleteRed")) && !ValorLogico(QStringLiteral("DeleteGreen")) &&
         !ValorLogico(QStringLiteral("DeleteBlue")) && volteo != FlipVertical && volteo != FlipHorizontal;
}

// The background, the texture and the picture with its effect, colour steps, turn and flip, put
// together on a canvas of the control's size and drawn onto the surface.
void VyrPicture::PintarLienzo(QPainter& p, uint32_t fondo, bool degradado, bool textura, bool colocada) {
  QImage lienzo(width(), height(), QImage::Format_RGB32);
  lienzo.fill(ColorQt(fondo));
  if (degradado) FondoDegradado(lienzo, fondo);
  if (textura) Textura(lienzo, qvariant_cast<QPixmap>(Valor(QStringLiteral("PictureTexture"))).toImage());
  if (colocada) {
    const int W = picWidth_, H = picHeight_;
    QImage picture1;
    const bool mascara = ValorLogico(QStringLiteral("PictureUseMask")), opcionPic = ValorLogico(QStringLiteral("OptionPic"));
    if (mascara || opcionPic) {
      // Keyed copies keep the picture's own size; the rest shows the background colour.
      picture1 = QImage(W, H, QImage::Format_RGB32);
      picture1.fill(ColorQt(fondo));
      QPainter q(&picture1);
      const int64_t clave = mascara ? int64_t(TranslateColor(ValorColor(QStringLiteral("PictureMaskColor")))) : int64_t(kColorClavePNG);
      q.drawImage(0, 0, ConClaveTransparente(Natural().convertToFormat(QImage::Format_ARGB32), clave));
    } else {
      picture1 = Escalada();
    }
    const int efecto = EffectPicture();
    const int rot = ValorEntero(QStringLiteral("Rotate"));
    const QPoint origen(picLeft_, picTop_);
    // The surface a turned picture is drawn on before it is turned; unturned, the picture goes
    // straight onto the canvas, and a full-size white surface would only cost its filling.
    QImage picture2;
    if (rot != NoneRotate) {
      picture2 = QImage(W, H, QImage::Format_RGB32);
      picture2.fill(Qt::white);
    }
    if (EfectoDisponible(efecto)) {
      // No effect is the picture itself; no copy of it is needed.
      QImage fuente = picture1;
      if (efecto == RainEffect && (extentWidth_ != W || extentHeight_ != H)) {
        // The rain's scratch surface takes the turned picture's extent, white beyond the picture,
        // so its rings spread over that extent; the picture's own block is what is kept.
        fuente = QImage(extentWidth_, extentHeight_, QImage::Format_RGB32);
        fuente.fill(Qt::white);
        QPainter q(&fuente);
        q.drawImage(QPoint(0, 0), picture1);
      }
      QImage res = efecto == NormalEffect ? picture1 : ResultadoEfecto(fuente, efecto, Ajustes(), azar_);
      if (res.size() != QSize(W, H)) res = res.copy(0, 0, W, H);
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
}

// A plain picture placed exactly over a control without border or caption is the control's whole
// look: the surface shares the scaled picture (a wallpaper, the size of the screen, is neither
// copied nor painted).
bool VyrPicture::SuperficieHecha(QImage& hecha) {
  if (limpiando_ || copiarSuperposicion_) return false;
  if (ValorEntero(QStringLiteral("BorderStyle")) == 1 || !ValorTexto(QStringLiteral("Caption")).trimmed().isEmpty())
    return false;
  if (ValorLogico(QStringLiteral("BackColorGradient")) || ValorLogico(QStringLiteral("PictureUseTexture"))) return false;
  if (!Colocar() || !SinRetoques() || picLeft_ != 0 || picTop_ != 0 || QSize(picWidth_, picHeight_) != size())
    return false;
  RestablecerEscala();
  hecha = Escalada();
  return true;
}

void VyrPicture::Pintar(QPainter& p) {
  if (limpiando_) return;
  // Every redraw draws in pixels over the whole control, whatever scale a host set.
  RestablecerEscala();
  if (copiarSuperposicion_) {
    p.drawImage(QPoint(0, 0), superposicion_);
    return;
  }
  const int W0 = width(), H0 = height();
  if (W0 <= 0 || H0 <= 0) return;
  const uint32_t fondo = TranslateColor(ValorColor(QStringLiteral("BackColor")));
  const bool degradado = ValorLogico(QStringLiteral("BackColorGradient"));
  const bool textura = ValorLogico(QStringLiteral("PictureUseTexture"));
  const bool colocada = Colocar();
  if (colocada && !degradado && !textura && SinRetoques() &&
      QRect(picLeft_, picTop_, picWidth_, picHeight_).contains(rect())) {
    // A plain picture over the whole control is all the canvas would hold: drawn straight onto the
    // surface, it spares a canvas of the control's size, its filling and its copy (a wallpaper is
    // the size of the screen).
    p.drawImage(QPoint(picLeft_, picTop_), Escalada());
  } else {
    PintarLienzo(p, fondo, degradado, textura, colocada);
  }
  if (ValorEntero(QStringLiteral("BorderStyle")) == 1) {
    if (ValorEntero(QStringLiteral("Appearance")) == 1) {
      const uint32_t cara = ShadeColor(ColorSistema(ColorCaraBoton), 10, false);
      DrawLine(p, 0, 0, W0, 0, ColorSistema(ColorSombraBoton));
      DrawLine(p, 0, 0, 0, H0, ColorSistema(ColorSombraBoton));
      DrawLine(p, 0, H0 - 1, W0, H0 - 1, ColorSistema(ColorLuzBoton));
      DrawLine(p, W0 - 1, 0, W0 - 1, H0, ColorSistema(ColorLuzBoton));
      DrawLine(p, 1, 1, W0 - 1, 1, ColorSistema(ColorSombraOscura3D));
      DrawLine(p, 1, 1, 1, H0 - 1, ColorSistema(ColorSombraOscura3D));
      DrawLine(p, 1, H0 - 2, W0 - 1, H0 - 2, cara);
      DrawLine(p, W0 - 2, 1, W0 - 2, H0 - 1, cara);
    } else if (ValorEntero(QStringLiteral("Appearance")) == 0) {
      MarcoInterior(p, W0, H0, ValorEntero(QStringLiteral("BorderWidth")),
                    TranslateColor(ValorColor(QStringLiteral("BorderColor"))));
    }
  }
  DibujarTitulo(p);
}

void VyrPicture::DibujarTitulo(QPainter& p) {
  const QString texto = ValorTexto(QStringLiteral("Caption"));
  if (texto.trimmed().isEmpty()) return;
  const int direccion = ValorEntero(QStringLiteral("CaptionDirection"));
  const QVariant efecto = Valor(QStringLiteral("CaptionEffect"));
  const int k = ValorEntero(QStringLiteral("CaptionAlignment"));
  if (direccion < 0 || direccion > 3 || k < 0 || k > 8) return;
  const int grupoH = k / 3, grupoV = k % 3;  // 0 left, 1 right, 2 centre; 0 top, 1 middle, 2 bottom
  std::vector<Capa> capas;
  if (!efecto.toBool()) {
    capas.push_back({0, 0, TranslateColor(ValorColor(QStringLiteral("ForeColor")))});
  } else {
    const uint32_t dentro = TranslateColor(ValorColor(QStringLiteral("CaptionFontIn")));
    const uint32_t fuera = TranslateColor(ValorColor(QStringLiteral("CaptionFontOut")));
    const uint32_t sombra = TranslateColor(ValorColor(QStringLiteral("CaptionFontShadow")));
    const bool arriba = direccion == 2;  // turned to read upwards: the shadow falls up
    const bool girado = direccion >= 2;
    if (ValorLogico(QStringLiteral("CaptionUseShadow"))) capas.push_back({2, arriba ? -2 : 2, sombra});
    if (ValorLogico(QStringLiteral("CaptionOutEffect"))) {
      for (const QPoint d : girado ? std::vector<QPoint>{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}
                                   : std::vector<QPoint>{{-1, 0}, {1, 0}, {0, 1}, {0, -1}})
        capas.push_back({d.x(), d.y(), fuera});
      if (ValorLogico(QStringLiteral("CaptionSquareCorner")))
        for (const QPoint d : girado ? std::vector<QPoint>{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}
                                     : std::vector<QPoint>{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}})
          capas.push_back({d.x(), d.y(), fuera});
    }
    capas.push_back({0, 0, dentro});
  }
  const int m = borde_ + 1;
  const int SW = width(), SH = height();
  const uint32_t banderaH = grupoH == 1 ? uint32_t(DT_RIGHT) : grupoH == 2 ? uint32_t(DT_CENTER) : uint32_t(DT_LEFT);
  p.save();
  p.setFont(font());
  if (direccion == 0) {
    const int estilo = ValorEntero(QStringLiteral("CaptionStyle"));
    if (estilo != 0 && estilo != 1) {
      p.restore();
      return;
    }
    const QRect base(QPoint(m + 1, m + 1), QPoint(Cercano(SW - 1 - m) - 1, Cercano(SH - 1 - m) - 1));
    QRect lugar = base;
    uint32_t banderas;
    if (estilo == 0) {
      banderas = DT_SINGLELINE | banderaH | (grupoV == 1 ? uint32_t(DT_VCENTER) : grupoV == 2 ? uint32_t(DT_BOTTOM) : 0u);
    } else {
      banderas = DT_WORDBREAK | banderaH;
      if (grupoV != 0) {
        QRect medida = base;
        DrawTextVyr(p, texto, medida, DT_CALCRECT | DT_WORDBREAK | banderaH);
        const int B = medida.bottom() + 1, abajo = base.bottom() + 1;
        // Counted from the surface's top edge, as the wrapped caption always has been.
        lugar.setTop(grupoV == 1 ? (abajo - B) / 2 : abajo - B);
      }
    }
    for (const Capa& c : capas) {
      QRect r = lugar.translated(c.dx, c.dy);
      p.setPen(ColorQt(c.color));
      DrawTextVyr(p, texto, r, banderas);
    }
  } else if (direccion == 1) {
    const QFontMetrics fm(p.font());
    int C = 0;
    for (const QChar ch : texto) C = std::max(C, fm.horizontalAdvance(ch));
    const int L = fm.height(), n = int(texto.size());
    const int izquierda = grupoH == 0 ? m + 1 : grupoH == 1 ? Cercano(SW - 1 - C - m) : Cercano(SW - C) / 2;
    int arriba = grupoV == 0 ? m + 1 : grupoV == 1 ? Cercano(SH - double(L) * n) / 2 : Cercano(SH - double(L) * n - 1 - m);
    for (const QChar ch : texto) {
      const QRect celda(izquierda, arriba, C, Cercano(arriba + L) - arriba);
      for (const Capa& c : capas) {
        QRect r = celda.translated(c.dx, c.dy);
        p.setPen(ColorQt(c.color));
        DrawTextVyr(p, QString(ch), r, DT_SINGLELINE | DT_CENTER);
      }
      arriba = Cercano(arriba + fm.height());
    }
  } else {
    QFont f(font());
    const QString nombre = f.family().toUpper();
    if (nombre == QLatin1String("MS SANS SERIF") || nombre == QLatin1String("MS SERIF")) f.setFamily(QStringLiteral("Arial"));
    // Points to a character height in pixels at 15 twips a pixel, truncated.
    f.setPixelSize(std::max(1, std::abs(Cercano(-20 * f.pointSizeF()) / 15)));
    p.setFont(f);
    const QFontMetrics fm(f);
    const int W = fm.horizontalAdvance(texto), H = fm.height();
    int X, Y;
    if (direccion == 2) {
      X = grupoH == 0 ? m + 1 : grupoH == 1 ? SW - 1 - H - m : Cercano(SW - H) / 2;
      Y = grupoV == 0 ? W + 1 + m : grupoV == 1 ? SH - Cercano(SH - W) / 2 : SH - 1 - m;
    } else {
      X = grupoH == 0 ? H + 1 + m : grupoH == 1 ? SW - m : SW - Cercano(SW - H) / 2;
      Y = grupoV == 0 ? m + 1 : grupoV == 1 ? Cercano(SH - W) / 2 : SH - 1 - W - m;
    }
    for (const Capa& c : capas) {
      p.save();
      p.translate(X + c.dx, Y + c.dy);
      p.rotate(direccion == 2 ? -90 : 90);
      p.setPen(ColorQt(c.color));
      p.drawText(0, fm.ascent(), texto);
      p.restore();
    }
  }
  p.restore();
}

// ----- Tile animation -----

float VyrPicture::RandomRange(float bajo, float alto) {
  return bajo + static_cast<float>(azar_.Siguiente()) * (alto - bajo + 1.0f);
}

void VyrPicture::AnimationEffect(bool SetMove) {
  animando_ = SetMove;
  if (ValorEntero(QStringLiteral("EffectAnimationOption")) <= 0) {
    animando_ = false;
    CopyImageAnimation(false);
    return;
  }
  if (!animando_) {
    TerminarAnimacion();
    return;
  }
  DrawImageControl();
  // Closing the window that holds a loaded control ends the animation.
  if (QWidget* ventana = window(); ligadoAVentana_ && ventana != this) ventana->installEventFilter(this);
  const int n = ValorEntero(QStringLiteral("EffectAnimationTileSize"));
  teselaLado_ = n >= 1 && n <= 64 ? n : 8;
  lugarSuperposicion_ = QRect(borde_, borde_, width() - 2 * borde_, height() - 2 * borde_);
  superposicion_ = QImage(lugarSuperposicion_.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  // The work surfaces' own background, white.
  superposicion_.fill(Qt::white);
  teselas_.clear();
  // Frames from the clock instead of a loop that keeps the thread: the window stays responsive.
  relojAnimacion_->Iniciar(kCuadroAnimacion, [this] {
    if (!animando_) {
      TerminarAnimacion();
      return;
    }
    AnimarTeselas();
    update();
  });
}

bool VyrPicture::eventFilter(QObject* objeto, QEvent* e) {
  // The window is gone once a close has hidden it; a close it refuses hides nothing, and a plain
  // hide or a minimised window keeps the animation running.
  if (objeto == window() && e->type() == QEvent::Close) {
    cerrandoVentana_ = true;
    QTimer::singleShot(0, this, [this] { cerrandoVentana_ = false; });
  } else if (objeto == window() && e->type() == QEvent::Hide && cerrandoVentana_) {
    cerrandoVentana_ = false;
    if (animando_) {
      animando_ = false;
      TerminarAnimacion();
    }
  }
  return ControlVyr::eventFilter(objeto, e);
}

// The loop has seen the flag cleared: the overlay is hidden and emptied.
void VyrPicture::TerminarAnimacion() {
  relojAnimacion_->Detener();
  superposicion_ = QImage();
  update();
}

bool VyrPicture::CopyImageAnimation(bool Opcion) {
  relojAnimacion_->Detener();
  const bool guardar = Opcion && animando_;
  animando_ = false;
  if (guardar && !superposicion_.isNull()) {
    // The frame on show stays on the control.
    copiarSuperposicion_ = true;
    DrawControl(false);
    copiarSuperposicion_ = false;
  } else {
    DrawImageControl();
  }
  superposicion_ = QImage();
  update();
  return false;
}

void VyrPicture::AnimarTeselas() {
  const int opcion = ValorEntero(QStringLiteral("EffectAnimationOption"));
  const int T = teselaLado_;
  const int cols = static_cast<int>(std::nearbyint(double(superposicion_.width()) / T));
  const int filas = static_cast<int>(std::nearbyint(double(superposicion_.height()) / T));
  auto redimensionar = [&] { teselas_.assign(size_t(cols + 1), std::vector<Tesela>(size_t(filas + 1))); };
  if (teselas_.empty()) redimensionar();
  const QImage& fuente = Superficie();
  QPainter p(&superposicion_);
  if (opcion == 0 && opcion != ultimaOpcion_) {
    superposicion_.fill(Qt::white);
    p.drawImage(QPoint(0, 0), fuente);
    redimensionar();
  } else if (opcion == 1 || opcion == 2) {
    redimensionar();
  }
  if (opcion >= 0 && opcion <= 5) {
    // A grid left smaller by a resize ends the frame at the first tile beyond it.
    const int maxCols = std::min(cols, int(teselas_.size()) - 1);
    for (int i = 0; i <= maxCols; ++i) {
      const int maxFilas = std::min(filas, int(teselas_[size_t(i)].size()) - 1);
      for (int j = 0; j <= maxFilas; ++j) {
        Tesela& t = teselas_[size_t(i)][size_t(j)];
        t.homeX = float(i * T);
        t.homeY = float(j * T);
        switch (opcion) {
          case 0: {
            const float s = imagen::GeneradorAleatorio::SegundosDesdeMedianoche();
            t.offsetX += std::sin(s * i) * 0.02f;
            t.offsetY += std::sin(s * j) * 0.02f;
            break;
          }
          case 1: t.offsetX = RandomRange(-1, 1); t.offsetY = RandomRange(-1, 1); break;
          case 2: t.offsetX = RandomRange(-2, 2); t.offsetY = RandomRange(-2, 2); break;
          case 3: t.offsetX = RandomRange(-4, 4); t.offsetY = RandomRange(-4, 4); break;
          case 4: t.offsetX += RandomRange(-1, 0); t.offsetY += RandomRange(-1, 0); break;
          default: t.offsetX += RandomRange(-3, 2); t.offsetY += RandomRange(-3, 2); break;
        }
        p.drawImage(QPoint(Cercano(t.homeX + t.offsetX - 2), Cercano(t.homeY + t.offsetY - 2)), fuente,
                    QRect(Cercano(t.homeX), Cercano(t.homeY), T + 2, T + 2));
      }
    }
  }
  if (opcion >= 0 && opcion <= 255) ultimaOpcion_ = opcion;
}

void VyrPicture::paintEvent(QPaintEvent* e) {
  ControlVyr::paintEvent(e);
  if (!animando_ || superposicion_.isNull()) return;
  QPainter p(this);
  p.drawImage(lugarSuperposicion_.topLeft(), superposicion_);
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
  const int calidad = std::clamp(JPGQuality, 1, 100);
  if (escritor_) return escritor_(imagen, PathName, SaveAsJpegBmpGifTiff, calidad, &errorGuardar_);
  return CodificarImagen(imagen, PathName, SaveAsJpegBmpGifTiff, calidad, &errorGuardar_);
}

}  // namespace cimbra
