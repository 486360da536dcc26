/*
 * Paints a titled frame in five looks (Windows, 3-D, flat, custom and Vyr) and, in the Vyr look,
 * lets the mouse collapse it to its caption bar or drag it. AntesDePintar settles the height of a
 * collapsed frame; Pintar then runs the look's set-up, the frame, the caption and the picture in
 * that order. These steps share captionRect_, A, PW and the picture's position, so a set-up has to
 * run before the drawing methods. The animation draws its frames straight into the stored surface,
 * at the position the last redraw left. The settings live in a property table filled by
 * DeclararTabla and are read back by name.
 */
#include "controls/frame/VyrFrame.h"

#include <QEnterEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QResizeEvent>
#include <cmath>
#include <limits>

#include "controls/base/Fuentes.h"
#include "controls/base/PaginaPropiedades.h"
#include "controls/base/Twips.h"
#include "controls/imaging/LecturaPNG.h"

namespace cimbra {

namespace {

// Rounds halves to the even neighbour under the default rounding mode: N(2.5) is 2 and N(3.5) is
// 4. Many positions below are halves of odd sizes, so replacing this with a plain cast or
// std::round would shift lines by a pixel.
int N(double x) { return static_cast<int>(std::nearbyint(x)); }

// A texture as one tile: a picture with alpha is first laid on the mask colour.
struct Tesela {
  QImage imagen;  // keyed: the mask colour transparent when a mask is used
  int tw = 0, th = 0;
  bool conMascara = false;

  // Keeps the size and the keyed image ready, so that the tiling loops need no conversion per
  // tile. The size is taken after flattening, and a null texture gives 0 x 0, which the painters
  // below test before dividing by it.
  Tesela(const QPixmap& textura, bool mascara, uint32_t colorMascara) : conMascara(mascara) {
    QImage i = textura.toImage();
    if (i.hasAlphaChannel()) {
      QImage fondo(i.size(), QImage::Format_RGB32);
      fondo.fill(ColorQt(colorMascara));
      QPainter q(&fondo);
      q.drawImage(0, 0, i);
      q.end();
      i = fondo;
    }
    tw = i.width();
    th = i.height();
    // The key is widened to 64 bits so that -1, meaning no mask, cannot be mistaken for a colour.
    imagen = ConClaveTransparente(i, mascara ? int64_t{colorMascara} : int64_t{-1});
  }
  // Part of the tile from its top-left corner, of the destination's size.
  void Recortada(QPainter& p, int x, int y, int w, int h) const {
    // The source is cut to the tile's own size, so a destination larger than the tile leaves the
    // rest unpainted rather than stretching it. Zero or negative sizes draw nothing; the tiling
    // loops rely on that for their last row.
    if (w > 0 && h > 0) p.drawImage(QPoint(x, y), imagen, QRect(0, 0, std::min(w, tw), std::min(h, th)));
  }
  // The whole tile squeezed into the destination.
  void Apretada(QPainter& p, int x, int y, int w, int h) const {
    if (w > 0 && h > 0) p.drawImage(QRect(x, y, w, h), imagen);
  }
  // The whole tile stretched smoothly over the destination, with no mask.
  void Estirada(QPainter& p, int x, int y, int w, int h, const QPixmap& textura) const {
    if (w <= 0 || h <= 0) return;
    // The save and restore keep the smoothing hint from leaking into whatever the caller paints
    // next.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(x, y, w, h), textura);
    p.restore();
  }
};

// The body's texture. At the top the tiles start half-way down the caption band and go on below
// the content's half height; at the bottom each column stops 3 pixels past the middle of the band,
// and without the mask every tile after the first is drawn 3 pixels above its slot.
void TexturaCuerpo(QPainter& p, const Tesela& t, const QPixmap& textura, bool estirada, bool arriba, int W, int H,
                   double A, int bordeBanda) {
  // Half the band's height: the body begins, or at the bottom ends, in the middle of the caption
  // band, where the border line runs.
  const double c = A / 2;
  if (estirada) {
    if (arriba) t.Estirada(p, 0, N(c), W, H, textura);
    else t.Estirada(p, 0, 0, W, N(H - c), textura);
    return;
  }
  if (t.tw <= 0 || t.th <= 0) return;
  // One column more than the whole tiles covers the remainder of the width: with W = 100 and tiles
  // of 30, cols is 3 and the loop draws at 0, 30, 60 and 90.
  const int cols = W / t.tw, filas = N(H - c) / t.th;
  // The middle of a bottom band that is A + 6 high: with H = 200 and A = 20 it is 187.
  const int e = static_cast<int16_t>(N(H - (A + 6) / 2));
  for (int n = 1; n <= cols + 1; ++n) {
    const int x = (n - 1) * t.tw;
    if (arriba) {
      t.Recortada(p, x, N(bordeBanda / 2.0), t.tw, t.th);
      for (int k = 0; k < filas; ++k) t.Recortada(p, x, N(c + t.th) + k * t.th, t.tw, t.th);
    } else {
      t.Recortada(p, x, 0, t.tw, e < t.th ? e + 3 : t.th);
      for (int k = 1; k <= filas; ++k) {
        const int g = k * t.th;
        // A tile that would cross the middle of the band is cut 3 pixels past it. With e = 187 and
        // tiles 64 high, the tile at 64 keeps its 64 pixels, while the one at 128 gets 187 - 128 +
        // 3 = 62 and its slot ends at 190. A slot beginning further down gives a height of zero or
        // less, which Recortada ignores.
        const int alto = g + t.th < e ? t.th : e - g + 3;
        t.Recortada(p, x, t.conMascara ? g : g - 3, t.tw, alto);
      }
    }
  }
}

// The caption band's texture, A + 6 high, between the band's distances from the borders. Without
// the mask the first row is squeezed, and at the bottom it starts 6 pixels above the band.
void TexturaBanda(QPainter& p, const Tesela& t, const QPixmap& textura, bool estirada, bool arriba, int W, int H,
                  double A, int CDB) {
  const int Bt = N(A + 6);
  // The band's width is what remains after taking its distance from the border off both sides.
  const int cw = static_cast<int16_t>(N(W - 2.0 * CDB));
  if (estirada) {
    t.Estirada(p, CDB, arriba ? 0 : N(H - Bt), cw, Bt, textura);
    return;
  }
  if (t.tw <= 0 || t.th <= 0) return;
  const int filas = Bt / t.th;
  const int dh = Bt < t.th ? Bt : t.th;
  for (int e = 0; e < cw; e += t.tw) {
    // The last column is narrowed to what is left of the band, so no tile runs over its right end:
    // a band 100 wide with tiles of 40 gets columns of 40, 40 and 20.
    const int x = CDB + e, dw = std::min(t.tw, cw - e);
    if (t.conMascara) t.Recortada(p, x, arriba ? 0 : N(H - Bt), dw, dh);
    else if (arriba) t.Apretada(p, x, 0, dw, dh);
    else t.Apretada(p, x, N(H - Bt - 6.0), dw, dh + 6);
    // The rows below the first. With a band 26 high and tiles of 10, filas is 2: the row at 10 is
    // 10 high and the row at 20 is cut to 6. When the tiles divide the band exactly, the last row
    // comes out 0 high and Recortada skips it.
    for (int k = 1; k <= filas; ++k) {
      const int r = k * t.th;
      t.Recortada(p, x, arriba ? r : N(r + H - Bt), dw, r + t.th < Bt ? t.th : Bt - r);
    }
  }
}

}  // namespace

VyrFrame::VyrFrame(QWidget* padre) : ControlVyr(padre), MiembrosFuenteVyr(this) {
  leerClavesPorSeparado_ = true;
  ilegibleEnCero_ = true;
  entradaSinMovimiento_ = true;
  // Until a container is known, the frame stands on the button face.
  ParentColor = ColorSistema(ColorCaraBoton);
  // Qt then does not erase the widget before a paint, so what shows is what the painting code puts
  // there.
  setAttribute(Qt::WA_NoSystemBackground);
  resize(PixelesDeTwips(1695), PixelesDeTwips(630));
  DeclararTabla();
  ReadSystemColors();
  // The callback holds a bare `this`, which is why the destructor stops the animation before the
  // members go.
  animacion_.AlAvanzar = [this](int) { AnimePicture(); };
  if (padre) {
    // The window the parent belongs to at construction is watched, because its first activation
    // starts the picture's animation through eventFilter and ParentActivate. A frame built with no
    // parent gets no filter from here.
    formulario_ = padre->window();
    formulario_->installEventFilter(this);
  }
}

VyrFrame::VyrFrame(const QString& caption, QWidget* padre) : VyrFrame(padre) {
  // Set before the caption, because AjustarMargenes returns at once while it is false. It marks a
  // frame that keeps room for child widgets inside its border.
  contenedor_ = true;
  SetCaption(caption);
  AjustarMargenes();
}

VyrFrame::~VyrFrame() { animacion_.Detener(); }

void VyrFrame::SetCaptionFont(const QFont& fuente) {
  fuenteTitulo_ = fuente;
  // The caption's height decides the top margin and its width enters sizeHint, so a new font needs
  // the margins and the layout renewed as well as a redraw.
  AjustarMargenes();
  updateGeometry();
  DrawControl(true);
}

void VyrFrame::AjustarMargenes() {
  if (!contenedor_) return;
  const QPixmap img = Picture();
  const int banda = CaptionVisible() ? std::max(N(TH()), img.isNull() ? 0 : img.height()) : 0;
  constexpr int borde = 2;
  setContentsMargins(borde, std::max(borde, banda + 2), borde, borde);
}

bool VyrFrame::event(QEvent* e) {
  // A font change alters the text height behind the top margin. The event still goes on to the
  // base class afterwards.
  if (e->type() == QEvent::FontChange) AjustarMargenes();
  return ControlVyr::event(e);
}

// Declares the property table. The small helpers differ in the setter they attach: `d` attaches
// none of its own, `minimo` raises a value to a lower limit, `sinPintar` stores through
// FijarSinPintar, and `rgb` translates a colour before storing it. Properties with side effects
// are sent to their Set method, so that assigning by name and calling the method take the same
// path.
void VyrFrame::DeclararTabla() {
  using C = ClaseValor;
  auto d = [this](const char* n, C clase, const QVariant& defecto, const QVariant& nuevo = QVariant()) {
    DeclararPropiedad(QString::fromLatin1(n), clase, defecto, nuevo);
  };
  // Values below the limit are raised silently instead of refused: PictureFrames set to 0 becomes
  // 1, and VyrBorderWidth set to -3 becomes 0. The name and the limit are captured by value
  // because the setter outlives this call.
  auto minimo = [this](const char* n, C clase, const QVariant& defecto, int menor) {
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, clase, defecto, {},
                      [this, nombre, menor](const QVariant& v) { FijarPlano(nombre, std::max(menor, v.toInt())); });
  };
  auto sinPintar = [this](const char* n, C clase, const QVariant& defecto) {
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, clase, defecto, {}, [this, nombre](const QVariant& v) { FijarSinPintar(nombre, v); });
  };
  // Colours stored translated to RGB at the moment of the assignment.
  auto rgb = [this](const char* n, const QVariant& defecto) {
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, C::Color, defecto, {}, [this, nombre](const QVariant& v) {
      FijarPlano(nombre, static_cast<uint>(TranslateColor(v.toUInt())));
    });
  };
  d("ForeColor", C::Color, 0x80000012u);
  d("Font", C::Fuente, font());
  d("Appearance", C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("Caption"), C::Texto, QString(), QString(), [this](const QVariant& v) {
    FijarPlano(QStringLiteral("Caption"), v);
  });
  sinPintar("ClipControls", C::Logico, true);
  sinPintar("MousePointer", C::Entero16, 0);
  sinPintar("MouseIcon", C::Imagen, QVariant());
  AvisarAlLeer(QStringLiteral("MouseIcon"));
  sinPintar("RightToLeft", C::Logico, false);
  sinPintar("OLEDropMode", C::Entero16, 0);
  d("CaptionAlignment", C::Entero16, 0);
  d("WinRadio", C::Entero16, 0);
  d("WinBorderWidth", C::Entero16, 1);
  d("CaptionPosition", C::Entero16, 0);
  d("WinBorderColor", C::Color, 0x00C0C0C0u);
  d("WinForeColor", C::Color, 0x00D54600u);
  d("Frame3DStyle", C::Entero16, 3);
  d("Caption3DHighLight", C::Color, 0x80000005u);
  d("Caption3DShadow", C::Color, 0x0099A8ACu);
  d("Frame3DHighLight", C::Color, 0x80000005u);
  rgb("Frame3DShadow", 0x0099A8ACu);
  minimo("Caption3DOffset", C::Entero32, 1, 1);
  minimo("Frame3DWidth", C::Entero32, 1, 1);
  DeclararPropiedad(QStringLiteral("Picture"), C::Imagen, QVariant(), {}, [this](const QVariant& v) {
    // A value that cannot be turned into a pixmap is stored as an empty QVariant, which clears the
    // picture.
    FijarPlano(QStringLiteral("Picture"), v.canConvert<QPixmap>() ? QVariant(qvariant_cast<QPixmap>(v)) : QVariant());
  });
  d("PictureMask", C::Color, 0x00FF00FFu);
  d("PictureAlignment", C::Entero16, 0);
  d("PictureUseMask", C::Logico, false);
  sinPintar("OptionPic", C::Logico, false);
  DeclararPropiedad(QStringLiteral("PictureAnimDelay"), C::Entero16, 100, {},
                    [this](const QVariant& v) { SetPictureAnimDelay(v.toInt()); });
  DeclararPropiedad(QStringLiteral("PictureAnimEnabled"), C::Logico, false, {},
                    [this](const QVariant& v) { SetPictureAnimEnabled(v.toBool()); });
  minimo("PictureFrames", C::Entero16, 1, 1);
  d("FlatBorderColor", C::Color, 0x008C6C4Du);
  minimo("FlatBorderWidth", C::Entero16, 1, 0);
  d("CustomBorderColor", C::Color, 0x00A88562u);
  minimo("CustomBorderWidth", C::Entero16, 1, 0);
  d("CustomPosition", C::Entero16, 0);
  d("CustomCaptionAlignment", C::Entero16, 0);
  d("CustomCaptionGradientStart", C::Color, 0x00C0C0C0u);
  d("CustomCaptionGradientEnds", C::Color, 0x00FFFFFFu);
  d("CustomCaptionOption", C::Entero16, 3);
  d("CustomCaptionGradientInverse", C::Logico, false);
  d("CustomFrameGradientStart", C::Color, 0x00C0C0C0u);
  d("CustomFrameGradientEnds", C::Color, 0x00FFFFFFu);
  d("CustomFrameOption", C::Entero16, 0);
  d("CustomFrameGradientInverse", C::Logico, false);
  d("WinBorderOption", C::Entero16, 0);
  d("CustomFontOut", C::Color, 0u);
  d("CustomCaptionEffect", C::Logico, false);
  d("CustomFontIn", C::Color, 0x00FFC0C0u);
  d("CustomFontShadow", C::Logico, true);
  rgb("CustomFontShadowColor", 0u);
  minimo("CustomDistBorder", C::Entero16, 0, 0);
  d("CustomUserColorFrame", C::Color, 0x00FFFFFFu);
  d("CustomUserColorCaption", C::Color, 0x00F7E5DCu);
  d("CustomTextureFrame", C::Imagen, QVariant());
  d("CustomTextureCaption", C::Imagen, QVariant());
  d("CustomTextureFrameStyle", C::Entero16, 0);
  d("CustomTextureUseMask", C::Logico, false);
  d("CustomTextureCaptionStyle", C::Entero16, 0);
  d("VyrBorderColor", C::Color, 0x008A4320u);
  d("VyrForecolor", C::Color, 0x00FFFFFFu);
  d("VyrShadow", C::Logico, false);
  d("VyrBackColor", C::Color, 0x00F0CFBDu);
  minimo("VyrBorderWidth", C::Entero16, 1, 0);
  // Goes through SetVyrValue so that an assignment by name also restores the saved height when the
  // frame is opened.
  DeclararPropiedad(QStringLiteral("VyrValue"), C::Logico, false, {},
                    [this](const QVariant& v) { SetVyrValue(v.toBool()); });
  d("VyrCanClose", C::Logico, true);
  d("VyrCanMove", C::Logico, false);
  d("BackStyle", C::Entero16, 1);
  d("VyrBackStyle", C::Entero16, 0);
  d("BackColor", C::Color, 0x8000000Fu);
  d("Enabled", C::Logico, true);
  d("Caption3DStyle", C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("CaptionText"), C::Texto, QString(), {},
                    [this](const QVariant& v) { SetCaptionText(v.toString()); });
  d("CustomCaptionHeight", C::Entero16, 16);
  // The full height while not collapsed, in twips; written by every redraw.
  DeclararPropiedad(QStringLiteral("VyrGuardaHeight"), C::Entero16, 0, {},
                    [this](const QVariant& v) { Guardar(QStringLiteral("VyrGuardaHeight"), v); });
}

// The caption, the picture and the font decide the height of the caption band, so a change to one
// of them has to renew the content margins.
void VyrFrame::AlGuardar(const QString& nombre) {
  if (nombre == QLatin1String("Caption") || nombre == QLatin1String("Picture") || nombre == QLatin1String("Font"))
    AjustarMargenes();
  if (nombre == QLatin1String("MousePointer") || nombre == QLatin1String("MouseIcon")) AplicarPunteroVentana();
}

void VyrFrame::InitProperties() {
  ControlVyr::InitProperties();
  // The system colours have to be read before the loops below, which store SysHighlight and
  // SysShadow as the starting relief colours. The caption starts out as the object's name.
  ReadSystemColors();
  Guardar(QStringLiteral("Caption"), objectName());
  for (const char* n : {"Caption3DHighLight", "Frame3DHighLight"}) Guardar(QString::fromLatin1(n), SysHighlight);
  for (const char* n : {"Caption3DShadow", "Frame3DShadow", "CustomFontShadowColor"})
    Guardar(QString::fromLatin1(n), SysShadow);
}

bool VyrFrame::ReadProperties(const BolsaPropiedades& bolsa) {
  const bool ok = ControlVyr::ReadProperties(bolsa);
  // Stored values below their minimum would divide by zero in the painters.
  for (const char* n : {"PictureFrames", "Caption3DOffset", "Frame3DWidth"})
    if (ValorEntero(QString::fromLatin1(n)) < 1) Guardar(QString::fromLatin1(n), 1);
  return ok;
}

// Writes the text into both CaptionText and Caption. The copy runs one way: the setter of Caption
// does not touch CaptionText.
void VyrFrame::SetCaptionText(const QString& texto) {
  Guardar(QStringLiteral("CaptionText"), texto);
  FijarPlano(QStringLiteral("Caption"), texto);
  Notificar(QStringLiteral("CaptionText"));
}

bool VyrFrame::SetPictureAnimDelay(int valor) {
  // Delays from 1 to 32000 are accepted. Outside that range a message is shown, the stored delay
  // stays as it was and the caller gets false.
  if (valor > 32000 || valor < 1) {
    // The library's two spellings: "frame" for a delay too long, "Frame" for one too short.
    AvisarPropiedadInvalida(valor > 32000 ? QStringLiteral("Orla frame Error") : TituloError());
    return false;
  }
  return FijarSinPintar(QStringLiteral("PictureAnimDelay"), valor);
}

// The last argument tells the shared helper whether there is a picture to animate.
void VyrFrame::SetPictureAnimEnabled(bool valor) { FijarAnimacionImagen(animacion_, valor, !Picture().isNull()); }

void VyrFrame::ParentActivate() {
  // Runs its body once. The flag is set before the conditions are tested, so the first activation
  // decides: the animation starts here if by then there is a picture, the frame is enabled,
  // animation is on and there is more than one frame.
  if (ParentActivated) return;
  ParentActivated = true;
  if (!Picture().isNull() && ValorLogico(QStringLiteral("Enabled")) && ValorLogico(QStringLiteral("PictureAnimEnabled")) &&
      ValorEntero(QStringLiteral("PictureFrames")) > 1)
    animacion_.Iniciar(ValorEntero(QStringLiteral("PictureAnimDelay")), ValorEntero(QStringLiteral("PictureFrames")));
}

bool VyrFrame::eventFilter(QObject* objeto, QEvent* evento) {
  // The event is looked at and then passed on, so the window still receives its activation.
  if (objeto == formulario_ && evento->type() == QEvent::WindowActivate) ParentActivate();
  return ControlVyr::eventFilter(objeto, evento);
}

// Opens or closes the frame. Opening restores the height kept in VyrGuardaHeight, turned from
// twips into pixels; 0 means that none has been saved and the size stays. Closing does not resize
// here: AntesDePintar shrinks the frame to its bar.
void VyrFrame::SetVyrValue(bool colapsado) {
  Guardar(QStringLiteral("VyrValue"), colapsado);
  if (!colapsado) {
    const int guardada = PixelesDeTwips(ValorEntero(QStringLiteral("VyrGuardaHeight")));
    if (guardada > 0) {
      // The flag makes resizeEvent skip the base class's handling and AntesDePintar return early
      // while the height changes. The redraw comes from the DrawControl call at the end, once the
      // new height stands.
      ResizingHeight = true;
      resize(width(), guardada);
      ResizingHeight = false;
    }
  }
  Notificar(QStringLiteral("VyrValue"));
  DrawControl(true);
}

// ---- set-up ----

double VyrFrame::TW() const { return QFontMetricsF(CaptionFont()).horizontalAdvance(Caption()); }
double VyrFrame::TH() const { return QFontMetricsF(CaptionFont()).height(); }
// A picture alone is enough for a caption band, even with an empty text.
bool VyrFrame::CaptionVisible() const { return !Caption().isEmpty() || !Picture().isNull(); }

// Called again by every Pintar, so a change of the system's colours shows at the next redraw.
// SysFaceDark, the button face darkened by 30, is the default border of the Windows look.
void VyrFrame::ReadSystemColors() {
  SysShadow = ColorSistema(ColorSombraBoton);
  SysHighlight = ColorSistema(ColorLuzBoton);
  SysFaceDark = ShadeColor(ColorSistema(ColorCaraBoton), -30, true);
}

// Finds the colour behind the frame, which DrawFrameVyr uses for the ends and the shades of its
// shadow. A parent control with a BackColor property gives that colour, and another parent its
// palette's window colour. With no parent, ParentColor keeps its previous value.
void VyrFrame::ColoqueParentColor() {
  QWidget* padre = parentWidget();
  if (!padre) return;
  if (auto* control = qobject_cast<ControlVyr*>(padre)) {
    const QVariant fondo = control->Propiedad(QStringLiteral("BackColor"));
    if (fondo.isValid()) {
      ParentColor = TranslateColor(fondo.toUInt());
      return;
    }
  }
  ParentColor = RgbDeQt(padre->palette().color(QPalette::Window));
}

// Measures what the set-ups share: the strip's size, the width PW of one frame and the band height
// A, which is the taller of text and picture. A text line of 13 beside a picture of 16 gives A =
// 16; without a picture A is the text line.
void VyrFrame::InicioComun() {
  const QString recortado = Caption().trimmed();
  // The trimmed caption is written back to the property itself, so later measurements and drawing
  // use the same text. The comparison avoids a store when nothing changes.
  if (recortado != Caption()) Guardar(QStringLiteral("Caption"), recortado);
  const QPixmap img = Picture();
  PictureStripWidth = img.isNull() ? 0 : img.width();
  PictureHeight = img.isNull() ? 0 : img.height();
  PW = AnchoCuadro(PictureStripWidth, ValorEntero(QStringLiteral("PictureFrames")));
  const int th = N(TH());
  A = img.isNull() ? th : std::max(PictureHeight, th);
}

// Places captionRect_ for the Windows, 3-D and flat looks when the caption is at the top or the
// bottom. For captions along the sides it returns early and leaves the rectangle as it was, since
// DrawCaptionRotated works out its own place.
void VyrFrame::SetupStandardStyles() {
  InicioComun();
  const int apariencia = Appearance(), pos = ValorEntero(QStringLiteral("CaptionPosition"));
  const int al = ValorEntero(QStringLiteral("CaptionAlignment"));
  const bool izq = ValorEntero(QStringLiteral("PictureAlignment")) == 0;
  const double SW = width(), SH = height(), W2 = ValorEntero(QStringLiteral("WinRadio")) / 2.0;
  if (pos != TopCaption && pos != BottomCaption) return;
  int l = 0, r = 0;
  if (apariencia == WindowsAppearance) {
    // The Windows look starts past half the corner radius, so that the text clears the rounded
    // corner. With WinRadio 10, a picture 16 wide on the left, a left-aligned top caption and a
    // width of 200, l is 5 + 8 + 16 = 29 and r is 200 - 12 = 188.
    const double m = pos == TopCaption ? 8 : 6, md = pos == TopCaption ? 7 : 5;
    if (al == CenterCaptionAlignment) {
      l = N(W2 + (pos == TopCaption ? 7 : 6));
      r = N(SW - (W2 + md));
    } else if (izq) {
      l = N(W2 + m + PW);
      r = N(SW - (W2 + md));
    } else {
      l = N(W2 + m);
      r = N(SW - (W2 + md) - PW);
    }
  } else if (pos == TopCaption) {
    if (al == CenterCaptionAlignment) {
      l = 8;
      r = N(SW - 8);
    } else if (izq) {
      l = PW + 10;
      r = N(SW - 8);
    } else {
      l = 8;
      r = N(SW - 8 - PW);
    }
  } else {
    if (al < 0 || al > 2) return;
    l = 8;
    r = N(SW - 8);
    if (al == LeftCaptionAlignment && izq) l = PW + 8;
    // With the picture on the right of a right-aligned caption both ends move left by PW, which
    // leaves the picture's width free at the right end.
    if (al == RightCaptionAlignment && !izq) {
      l = 8 - PW;
      r = N(SW - 8 - PW);
    }
  }
  const int t = pos == TopCaption ? 0 : N(SH - A), b = pos == TopCaption ? A : N(SH);
  // QRect's two-point constructor includes its second point, hence the -1. Code that reads the
  // rectangle back adds 1 to right() or bottom() to recover the edge.
  captionRect_ = QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

// Places captionRect_ in the custom look's band, at the top for position 0 and at the bottom for
// position 1; other positions leave it untouched. DrawFrameCustom later adjusts its inner edge to
// the band height it settles on.
void VyrFrame::SetupCustomStyle() {
  InicioComun();
  // With neither caption nor picture the band still has the height of CustomCaptionHeight.
  const int CH = CaptionVisible() ? A + 6 : ValorEntero(QStringLiteral("CustomCaptionHeight"));
  const int D = ValorEntero(QStringLiteral("CustomDistBorder")) + 6;
  const int pos = ValorEntero(QStringLiteral("CustomPosition")), al = ValorEntero(QStringLiteral("CustomCaptionAlignment"));
  const bool izq = ValorEntero(QStringLiteral("PictureAlignment")) == 0;
  const double SW = width(), SH = height();
  int l = D, r = N(SW - D);
  if (pos == 0) {
    // A centred caption keeps the full width here; DrawCaptionCustom makes room for its picture.
    if (al != 2) {
      if (izq) l = D + PW;
      else r = N(SW - D - PW);
    }
  } else if (pos == 1) {
    if (al < 0 || al > 2) return;
    if (al == 0 && izq) l = D + PW;
    if (al == 1 && !izq) {
      l = D - PW;
      r = N(SW - D - PW);
    }
  } else {
    return;
  }
  const int t = pos == 0 ? 0 : N(SH - CH), b = pos == 0 ? CH : N(SH);
  captionRect_ = QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

void VyrFrame::SetupVyrStyle() {
  const double SW = width(), SH = height();
  InicioComun();
  const int CH = CaptionVisible() ? A + 6 : 0;
  // The rectangle is as wide as the text and starts 8 pixels after the picture's frame. With no
  // caption and no picture CH is 0 and the rectangle is empty.
  captionRect_ = QRect(QPoint(PW + 8, 0), QPoint(N(TW() + PW + 8) - 1, CH - 1));
  // The window's shape: round top corners for the bar across the whole width.
  if (ValorEntero(QStringLiteral("VyrBackStyle")) == 1) {
    // The shape joins a square body below the band with a rounded rectangle over the upper half.
    // The lower rounding of that rectangle falls inside the square part as long as the band ends
    // above it, so the top corners are the ones that show round.
    QRegion region(QRect(QPoint(0, CH), QPoint(N(SW - 1) - 1, N(SH) - 1)));
    QPainterPath redondo;
    redondo.addRoundedRect(QRectF(0, 0, N(SW), N(SH / 2)), 10, 10);
    region = region.united(QRegion(redondo.toFillPolygon().toPolygon()));
    setMask(region);
  } else {
    // Needed when the bar style changes back, or the old rounded shape would go on cutting the
    // corners.
    clearMask();
  }
}

// Height of the frame when collapsed. It measures first because AntesDePintar calls it ahead of
// the set-up. With A = 16 and a border of 1 the bar is 25 high; with no caption and no picture it
// is 23, enough for the arrow, whose lowest point is at the border width plus 15.
int VyrFrame::VyrCaptionBarHeight() {
  InicioComun();
  const int B = ValorEntero(QStringLiteral("VyrBorderWidth"));
  return CaptionVisible() ? A + B + 8 : B + 22;
}

// Gives a collapsed Vyr frame its bar height before anything is painted, and takes the rounded
// shape away once another look is chosen. While one of the class's own resizes is running it
// returns early, so the resize below cannot start another.
void VyrFrame::AntesDePintar() {
  if (Appearance() != VyrAppearance || ResizingHeight) {
    if (Appearance() != VyrAppearance && !mask().isEmpty()) clearMask();
    return;
  }
  vyrCaptionHeight_ = VyrCaptionBarHeight();
  // The comparison with the current height keeps a frame already at its bar height from being
  // resized at every redraw.
  if (ValorLogico(QStringLiteral("VyrCanClose")) && VyrValue() && height() != vyrCaptionHeight_) {
    ResizingHeight = true;
    resize(width(), vyrCaptionHeight_);
    ResizingHeight = false;
  }
}

void VyrFrame::resizeEvent(QResizeEvent* e) {
  // Resizes made by the frame itself, marked by ResizingHeight, pass over the handling in
  // ControlVyr; resizes from outside get it in full.
  if (ResizingHeight) {
    QWidget::resizeEvent(e);
    return;
  }
  ControlVyr::resizeEvent(e);
}

// ---- the redraw ----

void VyrFrame::Pintar(QPainter& p) {
  // Everything below depends on the set-up chosen in this first switch: it fills A, PW, the
  // picture's size and captionRect_. An unknown look gets no set-up and no drawing of its own.
  ReadSystemColors();
  const int apariencia = Appearance();
  switch (apariencia) {
    case WindowsAppearance:
    case Windows3DAppearance:
    case FlatAppearance: SetupStandardStyles(); break;
    case CustomAppearance: SetupCustomStyle(); break;
    case VyrAppearance: SetupVyrStyle(); break;
    default: break;
  }
  ColoqueParentColor();
  // Dropped at each redraw because the old background may no longer match; PintarCuadro takes a
  // new copy when the picture is animated.
  PictureBack = QImage();
  // The saved full height: not while a Vyr frame is collapsed to its bar.
  const bool colapsado =
      apariencia == VyrAppearance && ValorLogico(QStringLiteral("VyrCanClose")) && VyrValue();
  // With closing switched off the frame cannot collapse, and the height saved earlier is left
  // alone.
  const bool conservar = apariencia == VyrAppearance && !ValorLogico(QStringLiteral("VyrCanClose"));
  if (!colapsado && !conservar) {
    const double twips = TwipsDePixeles(height());
    // The property is a 16-bit number, so heights above 32767 twips are not saved and the previous
    // value stays. At 15 twips per pixel the limit is 2184 pixels.
    if (twips <= std::numeric_limits<int16_t>::max()) Guardar(QStringLiteral("VyrGuardaHeight"), N(twips));
  }
  p.setFont(CaptionFont());
  // The frame comes first because the captions and pictures of the standard looks paint a
  // background box over the border line, which opens the gap the title stands in.
  DrawFrame(p);
  if (!Caption().trimmed().isEmpty()) {
    switch (apariencia) {
      case WindowsAppearance: DrawCaptionWindows(p); break;
      case Windows3DAppearance: DrawCaption3D(p); break;
      case FlatAppearance: DrawCaptionFlat(p); break;
      case CustomAppearance: DrawCaptionCustom(p); break;
      case VyrAppearance: DrawCaptionVyr(p); break;
      default: break;
    }
  }
  // The picture comes after the caption: with the custom text effect DrawCaptionCustom moves
  // captionRect_, and DrawPictureCustom takes its vertical position from it.
  switch (apariencia) {
    case WindowsAppearance:
    case Windows3DAppearance:
    case FlatAppearance: DrawPicture(p); break;
    case CustomAppearance: DrawPictureCustom(p); break;
    case VyrAppearance: DrawPictureVyr(p); break;
    default: break;
  }
}

void VyrFrame::DrawFrame(QPainter& p) {
  // Style 0 removes the frame in every look, not just the 3-D one; the custom and Vyr bands go
  // with it.
  if (ValorEntero(QStringLiteral("Frame3DStyle")) == 0) return;
  const int W = width(), H = height();
  const double C = A;  // the set-up's band height: the text line, or a taller picture
  const int pos = ValorEntero(QStringLiteral("CaptionPosition"));
  // The outline starts half a band inside the edge that carries the caption, so the line runs
  // through the middle of the text. With a band of 16 at the top the box begins at y = 8.
  // Positions 2 and 3 move the left side, 4 and 5 the right side.
  auto rectangulo = [&](int ancho, uint32_t color, int radio) {
    switch (pos) {
      case 0: RectanguloGdi(p, 0, N(C / 2), W, H, ancho, color, radio); break;
      case 1: RectanguloGdi(p, 0, 0, W, N(H - C / 2), ancho, color, radio); break;
      case 2:
      case 3: RectanguloGdi(p, N(C / 2), 0, W, H, ancho, color, radio); break;
      case 4:
      case 5: RectanguloGdi(p, 0, 0, N(W - C / 2), H, ancho, color, radio); break;
      default: break;
    }
  };
  switch (Appearance()) {
    case WindowsAppearance: {
      // Starts from the darkened button face; option 1 takes WinBorderColor and option 2 the
      // frame's own background darkened by 40.
      uint32_t color = SysFaceDark;
      switch (ValorEntero(QStringLiteral("WinBorderOption"))) {
        case 1: color = TranslateColor(ValorColor(QStringLiteral("WinBorderColor"))); break;
        case 2: color = ShadeColor(TranslateColor(ValorColor(QStringLiteral("BackColor"))), -40, true); break;
        default: break;
      }
      rectangulo(ValorEntero(QStringLiteral("WinBorderWidth")), color, ValorEntero(QStringLiteral("WinRadio")));
      break;
    }
    case Windows3DAppearance: DrawFrame3D(p, W, H, C); break;
    case FlatAppearance:
      rectangulo(ValorEntero(QStringLiteral("FlatBorderWidth")), TranslateColor(ValorColor(QStringLiteral("FlatBorderColor"))),
                 0);
      break;
    case CustomAppearance: DrawFrameCustom(p, W, H, C); break;
    case VyrAppearance: DrawFrameVyr(p, W, H, C); break;
    default: break;
  }
}

// Draws the relief in two passes: rectangles in the shadow colour with a pen of the full width,
// then single highlight lines over some of their sides. The highlight has to come second, because
// it replaces shadow already painted. Unknown styles or positions draw nothing.
void VyrFrame::DrawFrame3D(QPainter& p, int W, int H, double C) {
  const int w = static_cast<int16_t>(ValorEntero(QStringLiteral("Frame3DWidth")));
  const uint32_t sh = TranslateColor(ValorColor(QStringLiteral("Frame3DShadow")));
  const uint32_t hi = TranslateColor(ValorColor(QStringLiteral("Frame3DHighLight")));
  const int estilo = ValorEntero(QStringLiteral("Frame3DStyle"));
  const int pos = ValorEntero(QStringLiteral("CaptionPosition"));
  if (estilo < 1 || estilo > 4 || pos < 0 || pos > 5) return;
  const int lado = pos == 0 ? 0 : pos == 1 ? 1 : pos <= 3 ? 2 : 3;  // top, bottom, left, right
  const double h = C / 2;
  auto R = [&](int l, int t, int r, int b) { RectanguloGdi(p, l, t, r, b, w, sh); };
  auto L = [&](int x1, int y1, int x2, int y2) { DrawLine(p, x1, y1, x2, y2, hi); };
  // Style and side are folded into one number: style 3 on the left is 3 * 4 + 2 = 14, and the
  // valid range is 4 to 19. Styles 1 and 2 use one shadow rectangle; styles 3 and 4 use two,
  // shifted against each other to make a double line.
  switch (estilo * 4 + lado) {
    case 4: R(0, N(h), W, H); break;
    case 5: R(0, 0, W, N(H - h + 1)); break;
    case 6: R(N(h), 0, W, H); break;
    case 7: R(0, 0, N(W - h), H); break;
    case 8: R(0, N(h), W, H); break;
    case 9: R(0, 0, W, N(H - h)); break;
    case 10: R(N(h), 0, W, H); break;
    case 11: R(0, 0, N(W - h), H); break;
    case 12: R(0, N(h - 2), W - 1, H - 1); R(0, N(h - 2), W - w, H - w); break;
    case 13: R(0, 0, W - 1, N(H - h + 2)); R(0, 0, W - w, N(H - h - w + 3)); break;
    case 14: R(N(h - 2), 0, W - 1, H - 1); R(N(h - 2), 0, W - w, H - w); break;
    case 15: R(0, 0, N(W - h + 2), H - 1); R(0, 0, N(W - h + 1), H - 1); break;
    case 16: R(0, N(h - 2), W, H); R(w, N(h + w - 2), W, H); break;
    case 17: R(1, 1, W, N(H - h + 2)); R(w, w, W, N(H - h + 2)); break;
    case 18: R(N(h + 1), 0, W, H); R(N(h - w + 1), w, W, H); break;
    case 19: R(0, 0, N(W - h + 2), H); R(w, w, N(W - h + 2), H); break;
    default: break;
  }
  // One pixel of the width per turn. Style 1 lights the bottom and right sides and style 2 the top
  // and left; style 3 lights the inner top and left with the outer bottom and right, and style 4
  // the reverse. In case 4 with a width of 2, the bottom lines run from 0 to W at H - 1 and from 1
  // to W - 1 at H - 2, so the corners are cut slantwise.
  for (int i = 1; i <= w; ++i) {
    switch (estilo * 4 + lado) {
      case 4: L(i - 1, H - i, W - i + 1, H - i); L(W - i, N(h + i - 1), W - i, H - i + 1); break;
      case 5:
        L(i - 1, N(H - h - i + 1), W - i + 1, N(H - h - i + 1));
        L(W - i, i - 1, W - i, N(H - h - i + 1));
        break;
      case 6: L(N(h + i - 1), H - i, W - i + 1, H - i); L(W - i, i - 1, W - i, H - i + 1); break;
      case 7: L(i - 1, H - i, N(W - h - i + 1), H - i); L(N(W - h - i), i - 1, N(W - h - i), H - i + 1); break;
      case 8: L(i, N(h + i - 1), W - i, N(h + i - 1)); L(i - 1, N(h + i - 1), i - 1, H - i); break;
      case 9: L(i - 1, i - 1, W - i, i - 1); L(i - 1, i - 1, i - 1, N(H - h - i)); break;
      case 10:
        L(N(h + i - 1), i - 1, W - i, i - 1);
        L(N(h + i - 1), i - 1, N(h + i - 1), H - i);
        break;
      case 11: L(i - 1, i - 1, N(W - h - i), i - 1); L(i - 1, i - 1, i - 1, H - i); break;
      case 12:
        L(w + i - 1, N(h + w + i - 3), W - w - i, N(h + w + i - 3));
        L(w + i - 1, N(h + w + i - 2), w + i - 1, H - w - i);
        L(i - 1, H - i, W - i + 1, H - i);
        L(W - i, N(h + i - 2), W - i, H - i + 2);
        break;
      case 13:
        L(w + i - 1, w + i - 1, W - w - i, w + i - 1);
        L(w + i - 1, w + i - 1, w + i - 1, N(H - h - w - i + 3));
        L(i - 1, N(H - h - i + 3), W - i + 1, N(H - h - i + 3));
        L(W - i, i - 1, W - i, N(H - h - i + 3));
        break;
      case 14:
        L(N(h + w + i - 3), w + i - 1, W - w - i, w + i - 1);
        L(N(h + w + i - 3), w + i - 1, N(h + w + i - 3), H - w - i);
        L(N(h + i - 1), H - i, W - i + 1, H - i);
        L(W - i, i - 1, W - i, H - i + 1);
        break;
      case 15:
        L(w + i - 1, w + i - 1, N(W - h - w - i + 2), w + i - 1);
        L(w + i - 1, w + i - 1, w + i - 1, H - w - i);
        L(i - 1, H - i, N(W - h - i + 3), H - i);
        L(N(W - h - i + 2), i - 1, N(W - h - i + 2), H - i + 1);
        break;
      case 16:
        L(i - 1, N(h + i - 3), W - i + 1, N(h + i - 3));
        L(i - 1, N(h - 1), i - 1, H - i);
        L(w + i - 1, H - w - i, W - w - i + 1, H - w - i);
        L(W - w - i, N(h + w + i - 2), W - w - i, H - w - i + 1);
        break;
      case 17:
        L(i, i - 1, W - i, i - 1);
        L(i - 1, i - 1, i - 1, N(H - h - i + 2));
        L(w + i - 1, N(H - h - w - i + 2), W - w - i + 1, N(H - h - w - i + 2));
        L(W - w - i, w + i - 1, W - w - i, N(H - h - w - i + 2));
        break;
      case 18:
        L(N(h + i - 2), i - 1, W - i + 1, i - 1);
        L(N(h - w + i), 0, N(h - w + i), H - i + 1);
        L(N(h + i), H - w - i, W - w - i, H - w - i);
        L(W - w - i, w + i, W - w - i, H - w - i + 1);
        break;
      case 19:
        L(i - 2, i - 1, N(W - h - i + 2), i - 1);
        L(i - 1, 0, i - 1, H - i + 1);
        L(w + i, H - w - i, N(W - h - w - i + 2), H - w - i);
        L(N(W - h - w - i + 2), w + i, N(W - h - w - i + 2), H - w - i + 1);
        break;
      default: break;
    }
  }
}

// Fills the custom band one line at a time, along the rows for option 2 and along the columns
// otherwise. The two colours are used as plain 24-bit RGB values, without TranslateColor, and are
// swapped for an inverse gradient.
void VyrFrame::DrawCaptionGradient(QPainter& p, int W, int H) {
  const int CBW = static_cast<int16_t>(ValorEntero(QStringLiteral("CustomBorderWidth")));
  const int CDB = ValorEntero(QStringLiteral("CustomDistBorder")), CCH = ValorEntero(QStringLiteral("CustomCaptionHeight"));
  int a = A;
  if (a < CCH) a = CCH - 5;
  // The lines stay inside the border: b is the right end and c the last row. With A = 16, a
  // CustomCaptionHeight of 16 and a border of 1, c is 20 and v is 22, so the rows run from 1 to 20
  // at the top.
  const int b = W - CDB - CBW, c = a - CBW + 5;
  const double v = a + 6;
  const bool inversa = ValorLogico(QStringLiteral("CustomCaptionGradientInverse"));
  uint32_t P = ValorColor(QStringLiteral("CustomCaptionGradientStart")) & 0xFFFFFFu;
  uint32_t Q = ValorColor(QStringLiteral("CustomCaptionGradientEnds")) & 0xFFFFFFu;
  if (inversa) std::swap(P, Q);
  const bool arriba = ValorEntero(QStringLiteral("CustomPosition")) == 0;
  // A zero divisor has no gradient to paint.
  if (ValorEntero(QStringLiteral("CustomCaptionOption")) == 2) {
    if (c == 0) return;
    for (int k = CBW; k <= c; ++k) {
      // At the bottom the same rows are counted from the band's upper edge: with H = 100 and v =
      // 22, row 1 lands at y = 79.
      const int y = arriba ? k : N(H - v + k);
      DrawLine(p, CDB + CBW, y, b, y, ColorPasoGradiente(P, Q, c, k));
    }
  } else {
    if (b == 0) return;
    // k counts from the band's own left end; with CDB added, the last column is b - 1.
    for (int k = CBW; k <= b - CDB - 1; ++k) {
      const uint32_t col = ColorPasoGradiente(P, Q, b, k);
      if (arriba) DrawLine(p, CDB + k, CBW, CDB + k, c + 1, col);
      else DrawLine(p, CDB + k, N(H - v + CBW), CDB + k, N(c + H - v + 1), col);
    }
  }
}

// Fills the body inside the border, starting or ending at the middle of the band so that the
// gradient meets the line behind the caption. With no caption and no picture m is 0 and the body
// uses the full height.
void VyrFrame::DrawFrameGradient(QPainter& p, int W, int H) {
  const int CBW = static_cast<int16_t>(ValorEntero(QStringLiteral("CustomBorderWidth")));
  const int CCH = ValorEntero(QStringLiteral("CustomCaptionHeight"));
  const int a = std::max(A, CCH);
  const int b = W - CBW, c = H - CBW;
  const int m = CaptionVisible() ? N(a / 2.0) : 0;  // the half height rounded, halves to even
  const int d = c - m;
  uint32_t P = ValorColor(QStringLiteral("CustomFrameGradientStart")) & 0xFFFFFFu;
  uint32_t Q = ValorColor(QStringLiteral("CustomFrameGradientEnds")) & 0xFFFFFFu;
  if (ValorLogico(QStringLiteral("CustomFrameGradientInverse"))) std::swap(P, Q);
  const bool arriba = ValorEntero(QStringLiteral("CustomPosition")) == 0;
  if (ValorEntero(QStringLiteral("CustomFrameOption")) == 2) {
    if (c == 0) return;
    // The steps are measured against the whole inner height, not the painted part. At the top with
    // H = 100, a border of 1 and a band of 16, m is 8 and c is 99, so painting begins at step 9 of
    // 99 and the first colour itself does not appear.
    const int desde = arriba ? m + CBW : CBW, hasta = arriba ? c - 1 : d - 3;
    for (int k = desde; k <= hasta; ++k) DrawLine(p, CBW, k, b, k, ColorPasoGradiente(P, Q, c, k));
  } else {
    // The columns are measured against the width plus the band's height, so the last one, b - 1,
    // stops short of the final step.
    const int D = a + b;
    if (D == 0) return;
    for (int k = CBW; k <= b - 1; ++k) {
      const uint32_t col = ColorPasoGradiente(P, Q, D, k);
      if (arriba) DrawLine(p, k, m + CBW, k, c, col);
      else DrawLine(p, k, CBW, k, d, col);
    }
  }
}

void VyrFrame::DrawFrameCustom(QPainter& p, int W, int H, double C) {
  const int CBW = static_cast<int16_t>(ValorEntero(QStringLiteral("CustomBorderWidth")));
  const int CDB = ValorEntero(QStringLiteral("CustomDistBorder")), CCH = ValorEntero(QStringLiteral("CustomCaptionHeight"));
  const double th = TH();
  // The band is as high as the largest of the set-up's height, CustomCaptionHeight, the text plus
  // 6 and the picture plus 6. A text of 13 against 16 for the first two gives 19; a picture of 16
  // raises that to 22.
  int B = static_cast<int>(C);
  if (B < CCH) B = CCH;
  if (th + 6 > B) B = N(th + 6);
  if (!Picture().isNull() && B < PictureHeight + 6) B = PictureHeight + 6;
  const uint32_t borde = TranslateColor(ValorColor(QStringLiteral("CustomBorderColor")));
  const uint32_t fondo = TranslateColor(ValorColor(QStringLiteral("BackColor")));
  const int opcionCuerpo = ValorEntero(QStringLiteral("CustomFrameOption"));
  const int opcionBanda = ValorEntero(QStringLiteral("CustomCaptionOption"));
  const QPixmap texturaCuerpo = qvariant_cast<QPixmap>(Valor(QStringLiteral("CustomTextureFrame")));
  const QPixmap texturaBanda = qvariant_cast<QPixmap>(Valor(QStringLiteral("CustomTextureCaption")));
  const int pos = ValorEntero(QStringLiteral("CustomPosition"));
  const uint32_t mascara = TranslateColor(ValorColor(QStringLiteral("PictureMask")));
  // -1 stands for no mask; further down just the sign is tested, and the colour itself is passed
  // separately.
  const int64_t claveTextura = ValorLogico(QStringLiteral("CustomTextureUseMask")) ? int64_t{mascara} : int64_t{-1};
  auto sombreado = [&](uint32_t base, int N_, int desde, auto linea) {
    if (N_ <= 0) return;
    for (int k = desde; k <= N_; ++k) linea(k, ShadeColor(base, N(-(25.0 / N_) * k), true));
  };
  // Fills the body by option: the texture if there is one for 0 or less, a gradient for 1 and 2,
  // and shaded lines of the user's colour for 3. It reads captionRect_, so the caller adjusts that
  // first.
  auto cuerpo = [&] {
    if (opcionCuerpo <= 0) {
      if (!texturaCuerpo.isNull())
        TexturaCuerpo(p, Tesela(texturaCuerpo, claveTextura >= 0, mascara), texturaCuerpo,
                      ValorEntero(QStringLiteral("CustomTextureFrameStyle")) == 1, pos == 0, W, H, std::max<double>(A, CCH),
                      captionRect_.bottom() + 1);
    } else if (opcionCuerpo <= 2) {
      DrawFrameGradient(p, W, H);
    } else if (opcionCuerpo == 3) {
      const uint32_t base = TranslateColor(ValorColor(QStringLiteral("CustomUserColorFrame")));
      const int n = pos == 0 ? H : static_cast<int16_t>(N(H - B / 2.0 - 2 * CBW - 1));
      sombreado(base, n, pos == 0 ? N(B / 2.0) : 0,
                [&](int k, uint32_t col) { DrawLine(p, CBW, k + CBW, N(W - CBW), k + CBW, col); });
    }
  };
  // The band's counterpart of `cuerpo`, with the same meaning of the options. At the bottom the
  // shaded band has 5 more lines than at the top, because the box there is B + 6 high instead of
  // B.
  auto banda = [&] {
    if (opcionBanda <= 0) {
      if (!texturaBanda.isNull())
        TexturaBanda(p, Tesela(texturaBanda, claveTextura >= 0, mascara), texturaBanda,
                     ValorEntero(QStringLiteral("CustomTextureCaptionStyle")) == 1, pos == 0, W, H, A, CDB);
    } else if (opcionBanda <= 2) {
      DrawCaptionGradient(p, W, H);
    } else if (opcionBanda == 3) {
      const uint32_t base = TranslateColor(ValorColor(QStringLiteral("CustomUserColorCaption")));
      const int n = static_cast<int16_t>(pos == 0 ? B - 2 * CBW : B - 2 * CBW + 5);
      sombreado(base, n, 0, [&](int k, uint32_t col) {
        const int y = pos == 0 ? CBW + k : N(H - (B + 6.0) + k + CBW);
        DrawLine(p, CDB + CBW, y, N(W - CBW - CDB), y, col);
      });
    }
  };
  // A plain band gets its box, filled with the background colour, before `banda`; a painted one
  // gets its outline after it, so that the texture or gradient cannot cover the line.
  const bool bandaLlana = texturaBanda.isNull() && opcionBanda == 0;
  const bool bandaPintada = !texturaBanda.isNull() || opcionBanda > 0;
  if (pos == 0) {
    // Has to precede `cuerpo`, which hands this edge to TexturaCuerpo as the lower end of the
    // band.
    captionRect_.setBottom(B - 1);
    cuerpo();
    // The body's border is drawn before the band, which then covers the stretch of line running
    // behind it.
    if (CBW > 0) RectanguloGdi(p, 0, N(B / 2.0), W, H, CBW, borde);
    if (bandaLlana && CBW > 0) RectanguloGdi(p, CDB, 0, N(W - CDB), B + 6, CBW, borde, 0, &fondo);
    banda();
    if (bandaPintada && CBW > 0) RectanguloGdi(p, CDB, 0, N(W - CDB), B, CBW, borde);
  } else if (pos == 1) {
    captionRect_.setTop(N(H - B - 6.0));
    cuerpo();
    const bool visible = CaptionVisible();
    // At the bottom, a frame with neither caption nor picture has no band: the border takes the
    // full height and the drawing ends here.
    if (CBW > 0) RectanguloGdi(p, 0, 0, W, visible ? N(H - B / 2.0) : H, CBW, borde);
    if (!visible) return;
    if (bandaLlana && CBW > 0) RectanguloGdi(p, CDB, N(H - (B + 6.0)), N(W - CDB), H, CBW, borde, 0, &fondo);
    banda();
    if (bandaPintada && CBW > 0) RectanguloGdi(p, CDB, N(H - (B + 6.0)), N(W - CDB), H, CBW, borde);
  }
}

// Paints the body, its border, the caption bar, the optional shadow and the open or close arrow,
// in that order. The shadow overwrites the two last rows and columns, so the border is drawn two
// pixels short when there is one.
void VyrFrame::DrawFrameVyr(QPainter& p, int W, int H, double C) {
  const int VBW = static_cast<int16_t>(ValorEntero(QStringLiteral("VyrBorderWidth")));
  const bool sombra = ValorLogico(QStringLiteral("VyrShadow"));
  const int estilo = ValorEntero(QStringLiteral("VyrBackStyle"));
  const uint32_t borde = TranslateColor(ValorColor(QStringLiteral("VyrBorderColor")));
  const uint32_t fondo = TranslateColor(ValorColor(QStringLiteral("VyrBackColor")));
  const int CB = CaptionVisible() ? static_cast<int>(C) + 8 : 0;
  const int x1 = N(TW() + PW + 6);
  // The arrow stands on the bar when the bar spans the whole width, and takes the text colour to
  // show against it; otherwise it stands on the body and takes the border colour.
  const uint32_t K = estilo != 0 ? TranslateColor(ValorColor(QStringLiteral("VyrForecolor"))) : borde;
  // The arrow is centred 15 pixels plus the border in from the right and reaches 8 to each side:
  // at W = 200 with a border of 1, from 176 to 192 around 184. EnCajaCerrar tests a matching area.
  const int xa = N(W - 15.0 - VBW), xl = N(W - 15.0 - VBW - 8), xr = N(W - 15.0 - VBW + 8);
  const QRect cuerpo = sombra ? QRect(0, 0, N(W - 1.0), N(H - 1.0)) : QRect(0, 0, W, H);
  p.fillRect(cuerpo, ColorQt(fondo));
  if (VBW > 0) {
    if (sombra) RectanguloGdi(p, 0, 0, N(W - 2.0), N(H - 2.0), VBW, borde);
    else if (estilo != 0) RectanguloGdi(p, 0, 0, N(W - 1.0), H, VBW, borde);
    else RectanguloGdi(p, 0, 0, W, H, VBW, borde);
  }
  QPolygon barra;
  // Either a bar across the whole width or a tab with a slanted right end. The tab's top edge is
  // longer than its bottom by the bar's height, which makes the slant 45 degrees: with x1 = 80 and
  // CB = 24 it runs from (80, 24) to (104, 0).
  if (estilo != 0) barra << QPoint(0, CB) << QPoint(W, CB) << QPoint(W, 0) << QPoint(0, 0);
  else barra << QPoint(0, CB) << QPoint(x1, CB) << QPoint(x1 + CB, 0) << QPoint(0, 0);
  PoligonoGdi(p, barra, VBW, borde, borde);
  if (ValorLogico(QStringLiteral("VyrCanMove"))) DrawLine(p, 0, CB, sombra ? N(W - 2.0) : W, CB, borde);
  if (sombra) {
    // The inner shadow line is 40 darker than the parent's colour and the outer one 20, so the
    // shadow fades outwards. The first 5 pixels along the bottom and the right are painted in the
    // parent's own colour, which makes the shadow look set off from the frame.
    const uint32_t P = ParentColor, P40 = ShadeColor(P, -40, true), P20 = ShadeColor(P, -20, true);
    DrawLine(p, 0, H - 2, 5, H - 2, P);
    DrawLine(p, 0, H - 1, 5, H - 1, P);
    DrawLine(p, 5, H - 2, W - 1, H - 2, P40);
    DrawLine(p, 5, H - 1, W, H - 1, P20);
    DrawLine(p, W - 2, 5, W - 2, H - 2, P40);
    DrawLine(p, W - 1, 5, W - 1, H - 1, P20);
    DrawLine(p, W - 2, 0, W - 2, 5, P);
    DrawLine(p, W - 1, 0, W - 1, 5, P);
  }
  if (ValorLogico(QStringLiteral("VyrCanClose"))) {
    QPolygon flecha;
    // A collapsed frame shows an arrow pointing down, with its tip at border + 15 below a base at
    // border + 7; an open one shows it pointing up, with its tip at border + 5.
    if (VyrValue()) flecha << QPoint(xa, VBW + 15) << QPoint(xr, VBW + 7) << QPoint(xl, VBW + 7);
    else flecha << QPoint(xa, VBW + 5) << QPoint(xr, VBW + 13) << QPoint(xl, VBW + 13);
    PoligonoGdi(p, flecha, 1, K, K);
  }
}

// ---- captions ----

void VyrFrame::DrawCaptionWindows(QPainter& p) { DrawCaptionStandard(p, WindowsAppearance); }
void VyrFrame::DrawCaption3D(QPainter& p) { DrawCaptionStandard(p, Windows3DAppearance); }
void VyrFrame::DrawCaptionFlat(QPainter& p) { DrawCaptionStandard(p, FlatAppearance); }

// Shared by the Windows, 3-D and flat looks. Captions at the top or bottom are drawn here inside
// captionRect_; those along the sides get a starting point from a table and go to
// DrawCaptionRotated. In both cases a background box first wipes the border line behind the text.
void VyrFrame::DrawCaptionStandard(QPainter& p, int estilo) {
  const bool activo = ValorLogico(QStringLiteral("Enabled"));
  const double tw = TW(), SW = width(), SH = height(), W2 = ValorEntero(QStringLiteral("WinRadio")) / 2.0;
  const uint32_t fondo = TranslateColor(ValorColor(QStringLiteral("BackColor")));
  const int pos = ValorEntero(QStringLiteral("CaptionPosition")), al = ValorEntero(QStringLiteral("CaptionAlignment"));
  const bool izq = ValorEntero(QStringLiteral("PictureAlignment")) == 0;
  // A disabled caption is drawn in the system's button shadow, 15 lighter in the Windows look and
  // in the shadow passes.
  const uint32_t sombraInhabilitada = ShadeColor(SysShadow, 15, true);
  const bool windows = estilo == WindowsAppearance;
  uint32_t frente = 0;
  if (windows) frente = activo ? TranslateColor(ValorColor(QStringLiteral("WinForeColor"))) : sombraInhabilitada;
  else frente = activo ? TranslateColor(ValorColor(QStringLiteral("ForeColor"))) : SysShadow;
  const uint32_t luz = activo ? TranslateColor(ValorColor(QStringLiteral("Caption3DHighLight"))) : 0x00FFFFFFu;
  const uint32_t sombra = activo ? TranslateColor(ValorColor(QStringLiteral("Caption3DShadow"))) : sombraInhabilitada;
  const int d = ValorEntero(QStringLiteral("Caption3DOffset"));
  std::vector<PasadaTexto> pasadas;
  // PasadasRelieve may clear this; then the background box is still painted but the text is left
  // out.
  bool conTexto = true;
  if (estilo == Windows3DAppearance)
    pasadas = PasadasRelieve(ValorEntero(QStringLiteral("Caption3DStyle")), d, luz, sombra, pos <= 1 ? fondo : sombra, d,
                             conTexto);
  if (pos == TopCaption || pos == BottomCaption) {
    if (al < 0 || al > 2) return;
    const uint32_t formato =
        DT_SINGLELINE | DT_VCENTER | (al == 1 ? uint32_t{DT_RIGHT} : al == 2 ? uint32_t{DT_CENTER} : 0u);
    double x1 = 0, x2 = 0;
    int y1 = 0, y2 = 0;
    if (estilo == WindowsAppearance) {
      // The box is just as wide as the text. Between L = 8 and R = 192 with a text of 60, right
      // alignment gives 132 to 192 and centring 70 to 130. The +1 undoes QRect's inclusive right
      // end.
      const double L = captionRect_.left(), R = captionRect_.right() + 1;
      x1 = al == 0 ? L : al == 1 ? R - tw : (L + R - tw) / 2;
      x2 = al == 0 ? L + tw : al == 1 ? R : (L + R + tw) / 2;
      y1 = captionRect_.top();
      y2 = captionRect_.top() + A - 1;
    } else {
      if (al == 0) x1 = izq ? PW + 8 : 8;
      else if (al == 1) x1 = izq ? SW - 8 - tw : SW - 8 - tw - PW;
      else x1 = (SW - tw) / 2;
      x2 = x1 + tw;
      y1 = pos == TopCaption ? 0 : N(SH - A);
      y2 = pos == TopCaption ? A - 1 : N(SH);
    }
    CajaLlena(p, N(x1), y1, N(x2), y2, fondo);
    if (!conTexto) return;
    TextoEnPasadas(p, Caption(), captionRect_, formato, pasadas, frente);
    return;
  }
  if (pos < 2 || pos > 5) return;
  // Along an edge: the reference point is where the text begins in reading direction. The
  // Windows look draws no unknown alignment; the 3-D and flat looks centre it.
  if (windows && (al < 0 || al > 2)) return;
  double y = 0;
  // Three entries per side in the order left, right, centre: position 4 with right alignment is (4
  // - 2) * 3 + 1 = 7. At positions 2 and 5 the text reads upwards, so its left-aligned start is
  // near the bottom.
  const int fila = (pos - 2) * 3 + (al < 0 || al > 2 ? CenterCaptionAlignment : al);
  if (windows) {
    const double t[12] = {SH - (W2 + 8), W2 + 8 + tw, (SH - tw) / 2 + tw,   W2 + 5, SH - (W2 + 8) - tw, (SH - tw) / 2,
                          W2 + 5,        SH - (W2 + 8) - tw, (SH - tw) / 2, SH - (W2 + 8), W2 + 8 + tw, (SH + tw) / 2};
    y = t[fila];
  } else {
    const double t[12] = {SH - 8, tw + 8, (SH - tw - 8) / 2 + tw, 8, SH - tw - 8, (SH - tw + 8) / 2,
                          8,      SH - tw - 8, (SH - tw + 8) / 2, SH - 8, tw + 8, (SH + tw + 8) / 2};
    y = t[fila];
  }
  // Along an edge the flat caption takes the 3-D passes too, their second pass in the shadow colour.
  if (!windows) pasadas = PasadasRelieve(ValorEntero(QStringLiteral("Caption3DStyle")), d, luz, sombra, sombra, d, conTexto);
  // Positions 2 and 3 lie on the left edge, 4 and 5 on the right. The angle passed on is in tenths
  // of a degree, and DrawCaptionRotated uses its sign to choose a quarter turn.
  const double x = pos <= 3 ? 0 : SW;
  DrawCaptionRotated(p, x, y, (pos == 2 || pos == 5) ? 900 : -900, frente, pasadas, conTexto);
}

// The rotated font: "MS Sans Serif" and "MS Serif" turn to Arial (the mapped face of the first
// stands for both here, its name being gone once mapped), the size as the character height of
// the font's points at 15 twips per pixel.
QFont VyrFrame::FuenteGirada() const {
  QFont f = font();
  const QString cara = f.family().toUpper();
  if (cara == QLatin1String("MS SANS SERIF") || cara == QLatin1String("MS SERIF") ||
      f.family() == FamiliaFuente(QStringLiteral("MS Sans Serif")))
    f.setFamily(FamiliaFuente(QStringLiteral("Arial")));
  // Points times 20 are twips, and 15 of them make a pixel; the integer division drops the
  // fraction. A font of 8 points gives -160 / 15 = -10, so 10 pixels. A size that comes out as 0
  // leaves the font as it is.
  const int alto = static_cast<int>(std::nearbyint(PuntosFuente(font()) * -20.0)) / 15;
  if (alto < 0) f.setPixelSize(-alto);
  return f;
}

void VyrFrame::DrawCaptionRotated(QPainter& p, double x, double y, int escapement, uint32_t frente,
                                  const std::vector<PasadaTexto>& pasadas, bool conTexto) {
  // The position, the alignment and the look are read again from the properties, and sides other
  // than 2 to 5 or looks beyond the flat one draw nothing.
  const int pos = ValorEntero(QStringLiteral("CaptionPosition")), al = ValorEntero(QStringLiteral("CaptionAlignment"));
  const int estilo = ValorEntero(QStringLiteral("Appearance"));
  if (pos < 2 || pos > 5 || estilo < WindowsAppearance || estilo > FlatAppearance) return;
  const QFont girada = FuenteGirada();
  const QFontMetricsF m(girada);
  // Measured with the rotated font, whose face and size can differ from those of the caption font.
  const double th = m.height(), tw = N(m.horizontalAdvance(Caption())), SW = width();
  const bool conImagen = !Picture().isNull();
  // The band across the edge: the text's height, or the picture's frame when that is wider.
  const double B = conImagen && th <= PW ? PW : N(th);
  const double P = conImagen ? PictureHeight : 0;
  // The direction in which the text is read, in surface coordinates: up is -1 and down is 1.
  const int r = pos == 2 || pos == 5 ? -1 : 1;
  const bool izq = ValorEntero(QStringLiteral("PictureAlignment")) == 0;
  // When the picture stands at the end the text is aligned to, the text moves away from it by the
  // picture's height. At position 2, left-aligned with the picture on the left, a start at 192 and
  // a picture of 16 give 176.
  double y0 = y;
  if (al == LeftCaptionAlignment && izq) y0 = y + r * P;
  else if (al == 1 && !izq) y0 = y - r * P;
  const uint32_t fondo = TranslateColor(ValorColor(QStringLiteral("BackColor")));
  const bool windows = estilo == WindowsAppearance;
  double ox = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // `ox` centres the text's height in the band and the four others bound the box to wipe. Text
  // turned upwards extends to the right of its origin and text turned downwards to the left, so
  // the half height is subtracted in one case and added in the other: with B = 16 and a height of
  // 13, 1.5 against 14.5, before the extra pixel of the Windows look.
  switch (pos) {
    case 2:
      ox = B / 2 - th / 2;
      if (windows) {
        x1 = 0, y1 = y0 - tw, x2 = B - 1, y2 = y0;
      } else {
        const double yb = izq ? y0 : y0 + 1;
        x1 = x, y1 = yb - tw, x2 = x + B - 1, y2 = yb;
      }
      break;
    case 3:
      ox = B / 2 + th / 2 + (windows ? 1 : 0);
      x1 = 0, y1 = y0, x2 = B - 1, y2 = y0 + tw;
      break;
    case 4:
      ox = SW - B / 2 + th / 2;
      x1 = SW - B, y1 = y0, x2 = windows ? SW : SW - 1, y2 = y0 + tw;
      break;
    default:
      ox = SW - B / 2 - th / 2 - (windows && al == LeftCaptionAlignment && izq ? 1 : 0);
      x1 = SW - B, y1 = y0 - tw, x2 = SW, y2 = y0;
      break;
  }
  if (windows && (al < 0 || al > 2)) return;
  CajaLlena(p, N(x1), N(y1), N(x2), N(y2), fondo);
  if (!conTexto) return;
  // Each pass moves in the surface's own directions; at position 3 a pass back by (-d, -d) goes
  // back one pixel across the edge instead.
  const int d = ValorEntero(QStringLiteral("Caption3DOffset"));
  std::vector<PasadaTexto> todas = windows ? std::vector<PasadaTexto>{} : pasadas;
  if (pos == 3)
    for (PasadaTexto& s : todas)
      if (s.dx == -d && s.dy == -d) s.dx = -1;
  // The caption itself comes last, so it lies over its relief passes.
  todas.push_back({0, 0, frente});
  p.save();
  p.setFont(girada);
  for (const PasadaTexto& s : todas) {
    p.save();
    // Moving before turning keeps the offsets of the passes in surface directions; after the
    // rotation dx would run along the text.
    p.translate(N(ox) + s.dx, N(y0) + s.dy);
    p.rotate(escapement > 0 ? -90 : 90);
    QRect celda(0, 0, static_cast<int>(tw) + 1, static_cast<int>(std::ceil(th)));
    p.setPen(ColorQt(s.color));
    DrawTextVyr(p, Caption(), celda, DT_SINGLELINE);
    p.restore();
  }
  p.restore();
}

// Draws the custom caption either plain or with the effect, which puts an optional shadow and a
// four-pass outline under the inner text.
void VyrFrame::DrawCaptionCustom(QPainter& p) {
  const int al = ValorEntero(QStringLiteral("CustomCaptionAlignment"));
  if (al < 0 || al > 2) return;
  const uint32_t formato = DT_SINGLELINE | DT_VCENTER | (al == 1 ? uint32_t{DT_RIGHT} : al == 2 ? uint32_t{DT_CENTER} : 0u);
  if (!ValorLogico(QStringLiteral("CustomCaptionEffect"))) {
    QRect r = captionRect_;
    // Centres text and picture as a pair. Changing the right end by PW moves the centre by half of
    // it: a picture 16 wide on the left moves the text 8 pixels to the right, and
    // DrawPictureCustom moves the picture by the same half the other way.
    if (al == 2) {
      if (ValorEntero(QStringLiteral("PictureAlignment")) == 0) r.setRight(r.right() + PW);
      else r.setRight(r.right() - PW);
    }
    TextoEnPasadas(p, Caption(), r, formato, {}, TranslateColor(ValorColor(QStringLiteral("ForeColor"))));
    return;
  }
  const uint32_t sombra = TranslateColor(ValorColor(QStringLiteral("CustomFontShadowColor")));
  const uint32_t fuera = TranslateColor(ValorColor(QStringLiteral("CustomFontOut")));
  const uint32_t dentro = TranslateColor(ValorColor(QStringLiteral("CustomFontIn")));
  std::vector<PasadaTexto> pasadas;
  // The shadow is the first pass, so the outline and the inner text cover it where they overlap.
  if (ValorLogico(QStringLiteral("CustomFontShadow"))) pasadas.push_back({1, 2, sombra});
  for (const QPoint d : {QPoint(-1, -2), QPoint(-1, 0), QPoint(-2, -1), QPoint(0, -1)}) pasadas.push_back({d.x(), d.y(), fuera});
  // The inner text stands one pixel up and left, and the rectangle stays there for the picture.
  captionRect_.translate(-1, -1);
  std::vector<PasadaTexto> relativas;
  // The passes were written against the rectangle before its move, so 1 is added to cancel it: the
  // shadow (1, 2) becomes (2, 3) and still lands in the same place. The set-up rebuilds
  // captionRect_ at each redraw, so the move does not add up.
  for (PasadaTexto s : pasadas) relativas.push_back({s.dx + 1, s.dy + 1, s.color});
  TextoEnPasadas(p, Caption(), captionRect_, formato, relativas, dentro);
}

void VyrFrame::DrawCaptionVyr(QPainter& p) {
  TextoEnPasadas(p, Caption(), captionRect_, DT_SINGLELINE | DT_VCENTER, {},
                 TranslateColor(ValorColor(QStringLiteral("VyrForecolor"))));
}

// ---- pictures ----

int64_t VyrFrame::ClaveTransparente() const {
  // An explicit mask colour takes precedence over the PNG key. With neither flag the key is 0, not
  // the -1 that AnimePicture passes when there is no mask.
  if (ValorLogico(QStringLiteral("PictureUseMask"))) return TranslateColor(ValorColor(QStringLiteral("PictureMask")));
  // A PNG was composed over the key colour by the picture page.
  if (ValorLogico(QStringLiteral("OptionPic"))) return kColorClavePNG;
  return 0;
}

// Draws the strip's first frame at PictureX and PictureY, which the caller must have set.
// `cajaFondo` asks for a background box underneath, which the standard looks need to hide the
// border line.
void VyrFrame::PintarCuadro(QPainter& p, bool cajaFondo) {
  const QImage tira = Picture().toImage();
  const int PH = PictureHeight;
  const QImage cuadro = CuadroDeTira(tira, 0, ValorEntero(QStringLiteral("PictureFrames")));
  if (cuadro.isNull()) return;
  const QRect lugar(PictureX, PictureY, PW, PH);
  // The copy is taken before the box and the picture are painted, so it holds the clean background
  // that AnimePicture puts back under later frames of the custom and Vyr looks.
  if (ValorLogico(QStringLiteral("PictureAnimEnabled")) && ValorEntero(QStringLiteral("PictureFrames")) > 1)
    PictureBack = Superficie().copy(lugar);
  if (cajaFondo) CajaLlena(p, PictureX, PictureY, PictureX + PW - 1, PictureY + PH - 1, TranslateColor(ValorColor(QStringLiteral("BackColor"))));
  if (ValorLogico(QStringLiteral("Enabled"))) {
    DibujarConClave(p, lugar.topLeft(), cuadro, ClaveTransparente());
  } else {
    // A disabled picture is blended from what is already on the surface, so the background is
    // copied at this point, after the optional box.
    const QImage fondo = Superficie().copy(lugar);
    p.drawImage(lugar.topLeft(), SiluetaDeshabilitada(fondo, cuadro, ShadeColor(SysShadow, 10, false)));
  }
}

// Works out the picture's place beside the caption in the standard looks. Along the caption's
// direction the place comes from a table; across it the picture is centred on the text line when
// the text is taller and otherwise starts at the edge.
void VyrFrame::DrawPicture(QPainter& p) {
  if (Picture().isNull()) return;
  const double SW = width(), SH = height(), tw = TW(), th = TH(), W2 = ValorEntero(QStringLiteral("WinRadio")) / 2.0;
  const int PH = PictureHeight;
  const bool windows = Appearance() == WindowsAppearance;
  const bool izq = ValorEntero(QStringLiteral("PictureAlignment")) == 0;
  const int pos = ValorEntero(QStringLiteral("CaptionPosition")), al = ValorEntero(QStringLiteral("CaptionAlignment"));
  if (pos == TopCaption || pos == BottomCaption) {
    if (pos == TopCaption) PictureY = th >= PH ? N(th / 2 - PH / 2.0) : 0;
    else PictureY = th >= PH ? N(SH - th / 2 - PH / 2.0) : N(SH - PH);
    if (al >= 0 && al <= 2) {
      double x = 0;
      if (windows) {
        // Rows are the alignments left, right and centre; columns are the picture before or after
        // the text. In the Windows look with WinRadio 10 and a left-aligned text of 60, the
        // picture goes to 9 before the text or to 70 after it. An alignment outside 0 to 2 leaves
        // PictureX from the previous drawing.
        const double t[3][2] = {{W2 + 4, W2 + 5 + tw},
                                {SW - (W2 + 5) - tw - PW - 1, SW - (W2 + 5) - PW},
                                {(SW - tw) / 2 - PW - 1, (SW + tw) / 2 + 1}};
        x = t[al][izq ? 0 : 1];
      } else {
        const double t[3][2] = {{7, tw + 8}, {SW - 8 - tw - PW - 1, SW - 8 - PW}, {(SW - tw) / 2 - PW - 1, (SW + tw) / 2}};
        x = t[al][izq ? 0 : 1];
      }
      PictureX = N(x);
    }
  } else if (pos >= 2 && pos <= 5) {
    if (pos <= 3) PictureX = th >= PW ? N(th / 2 - PW / 2.0) : 0;
    else PictureX = th >= PW ? N(SW - th / 2 - PW / 2.0) : (windows ? N(SW - PH - 2) : N(SW - PW));
    if (al >= 0 && al <= 2) {
      // The same row numbering as in DrawCaptionStandard. The columns again mean the picture
      // before or after the text in reading direction, so at positions 2 and 5 the first column
      // lies further down for left alignment.
      const int fila = (pos - 2) * 3 + al;
      double y = 0;
      if (windows) {
        const double t[12][2] = {
            {SH - (W2 + 5) - PH, SH - (W2 + 5) - tw - PH - 4}, {W2 + 8 + tw, W2 + 5}, {(SH + tw) / 2 + 2, (SH - tw) / 2 - PW},
            {W2 + 5, W2 + 8 + tw}, {SH - (W2 + 8) - tw - PW, SH - (W2 + 5) - PW}, {(SH - tw) / 2 - PW, (SH + tw) / 2 + 3},
            {W2 + 5, W2 + 5 + tw}, {SH - (W2 + 8) - tw - PW, SH - (W2 + 5) - PW}, {(SH - tw) / 2 - PW, (SH + tw) / 2 + 2},
            {SH - (W2 + 5) - PH - 1, SH - (W2 + 5) - tw - PH - 4}, {W2 + 8 + tw, W2 + 5},
            {(SH + tw) / 2 + 1, (SH - tw) / 2 - PW - 1}};
        y = t[fila][izq ? 0 : 1];
      } else {
        const double t[12][2] = {
            {SH - 8 - PH, SH - tw - PW - 8}, {tw + 8, 8}, {(SH + tw - 8) / 2, (SH - tw - 8) / 2 - PH},
            {8, tw + 8}, {SH - tw - PW - 8, SH - 8 - PW}, {(SH - tw) / 2 - PW + 4, (SH + tw + 8) / 2},
            {8, tw + 8}, {SH - 8 - tw - PW, SH - 8 - PW}, {(SH - tw + 8) / 2 - PW, (SH + tw + 8) / 2},
            {SH - 8 - PH, SH - 8 - tw - PH}, {tw + 8, 8}, {(SH + tw + 8) / 2, (SH - tw + 8) / 2 - PW - 1}};
        y = t[fila][izq ? 0 : 1];
      }
      PictureY = N(y);
    }
  }
  PintarCuadro(p, true);
}

void VyrFrame::DrawPictureCustom(QPainter& p) {
  if (Picture().isNull()) return;
  const double SW = width(), SH = height(), tw = TW();
  const int PH = PictureHeight;
  const int pos = ValorEntero(QStringLiteral("CustomPosition")), al = ValorEntero(QStringLiteral("CustomCaptionAlignment"));
  const bool izq = ValorEntero(QStringLiteral("PictureAlignment")) == 0;
  // Read after DrawFrameCustom and DrawCaptionCustom have adjusted the rectangle. At the top, a
  // band ending at 22 puts a picture of 16 at y = 3.
  const int top = captionRect_.top(), bottom = captionRect_.bottom() + 1;
  if (pos == 0) PictureY = N((bottom - PH) / 2.0);
  else if (pos == 1) PictureY = N(SH - (bottom - top) / 2.0 - PH / 2.0);
  const int D3 = ValorEntero(QStringLiteral("CustomDistBorder")) + 3;
  if (al >= 0 && al <= 2) {
    // The centred row pairs with the shift in DrawCaptionCustom. With a width of 200, a text of 60
    // and a picture of 16 on the left, the picture starts at 70 - 8 - 3 = 59 and ends at 75, and
    // the plain text starts at 78, which leaves a gap of 3.
    const double t[3][2] = {{static_cast<double>(D3), D3 + tw},
                            {SW - D3 - tw - PW, SW - D3 - PW},
                            {(SW - tw) / 2 - PW / 2.0 - 3, (SW + tw) / 2 - PW / 2.0 + 3}};
    PictureX = N(t[al][izq ? 0 : 1]);
  }
  PintarCuadro(p, false);
}

void VyrFrame::DrawPictureVyr(QPainter& p) {
  if (Picture().isNull()) return;
  const double th = TH();
  PictureX = 3;
  // The band is 6 higher than its content, hence the 3 pixels at the top. A text line of 20 with a
  // picture of 16 gives 10 - 8 + 3 = 5.
  PictureY = th >= PictureHeight ? N(th / 2 - PictureHeight / 2.0 + 3) : 3;
  PintarCuadro(p, false);
}

void VyrFrame::AnimePicture() {
  const QPixmap img = Picture();
  // The position and the saved background belong to the last redraw, so a surface that no longer
  // matches the widget's size is left alone.
  if (img.isNull() || size().isEmpty() || Superficie().size() != size()) return;
  const int cuadros = ValorEntero(QStringLiteral("PictureFrames"));
  animacion_.FijarCuadros(cuadros);
  // The frame shown is one behind the animation's counter, wrapping round: with 4 frames, counter
  // 0 shows frame 3 and counter 1 shows frame 0. The max guards the remainder against a count of
  // zero.
  const int indice = (animacion_.Cuadro() + std::max(1, cuadros) - 1) % std::max(1, cuadros);
  const QImage cuadro = CuadroDeTira(img.toImage(), indice, cuadros);
  if (cuadro.isNull()) return;
  {
    // Paints straight into the stored surface instead of redrawing the whole frame. The braces end
    // the painter before update() asks for the result to be shown.
    QPainter p(const_cast<QImage*>(&Superficie()));
    if (Appearance() >= CustomAppearance) {
      if (!PictureBack.isNull()) {
        // Source mode replaces the pixels outright, so the previous frame disappears even where
        // the saved background is transparent; blending would let it show through.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(PictureX, PictureY, PictureBack);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
      }
    } else {
      // The box runs to the strip's real width over the frame count, both ends included: one
      // column past the frame.
      const int derecha = N(PictureX + static_cast<double>(PictureStripWidth) / std::max(1, cuadros));
      CajaLlena(p, PictureX, PictureY, derecha, PictureY + PictureHeight - 1,
                TranslateColor(ValorColor(QStringLiteral("BackColor"))));
    }
    DibujarConClave(p, QPoint(PictureX, PictureY), cuadro,
                    ValorLogico(QStringLiteral("PictureUseMask")) ? int64_t{TranslateColor(ValorColor(QStringLiteral("PictureMask")))}
                                                                  : int64_t{-1});
  }
  update();
}

// ---- mouse ----

bool VyrFrame::EnCajaCerrar(double x, double y) const {
  // With a width of 200 and a border of 1 the area is x 175 to 195 and y 7 to 17, around the arrow
  // drawn by DrawFrameVyr. A change to the arrow's place has to be made here too.
  const int W = width(), B = ValorEntero(QStringLiteral("VyrBorderWidth"));
  return x >= W - B - 24 && x <= W - B - 4 && y >= B + 6 && y <= B + 16;
}

bool VyrFrame::EnZonaArrastre(double x, double y) const {
  // The bar to the left of the arrow: with the same numbers, x below 177. Its height is the value
  // AntesDePintar last stored, so the zone follows the latest redraw in the Vyr look.
  const int W = width(), B = ValorEntero(QStringLiteral("VyrBorderWidth"));
  return x < W - B - 22 && y < vyrCaptionHeight_;
}

// A left press in the Vyr look toggles the frame on its arrow and raises a movable one above its
// siblings. For whichever button, the press point is then recorded for the move, release and
// double-click handlers and MouseDown is emitted.
void VyrFrame::mousePressEvent(QMouseEvent* e) {
  const double x = e->position().x(), y = e->position().y();
  if (e->button() == Qt::LeftButton) {
    presionadoDentro_ = true;
    if (Appearance() == VyrAppearance) {
      if (ValorLogico(QStringLiteral("VyrCanClose")) && EnCajaCerrar(x, y)) SetVyrValue(!VyrValue());
      if (ValorEntero(QStringLiteral("BackStyle")) == 1 && ValorLogico(QStringLiteral("VyrCanMove")) && EnZonaArrastre(x, y))
        raise();
    }
  }
  DownX = x;
  DownY = y;
  // Kept in global coordinates because the widget moves under the pointer during a drag, which
  // would falsify local distances.
  arrastreInicio_ = e->globalPosition().toPoint();
  arrastrando_ = false;
  emit MouseDown(BotonesVB(e->button()), EstadoShiftVB(e->modifiers()), static_cast<float>(x), static_cast<float>(y));
}

void VyrFrame::mouseMoveEvent(QMouseEvent* e) {
  const float x = static_cast<float>(e->position().x()), y = static_cast<float>(e->position().y());
  const int16_t boton = BotonesVB(e->buttons()), shift = EstadoShiftVB(e->modifiers());
  // With just the left button held, the other looks report the move even outside the frame, while
  // the Vyr look emits no MouseMove and may drag instead.
  if (boton == 1) {
    if (Appearance() != VyrAppearance) {
      emit MouseMove(boton, shift, x, y);
      return;
    }
    // The caption bar moves the frame inside its container while the left button is down.
    if (ValorEntero(QStringLiteral("BackStyle")) == 1 && ValorLogico(QStringLiteral("VyrCanMove")) &&
        EnZonaArrastre(DownX, DownY)) {
      const QPoint ahora = e->globalPosition().toPoint();
      // Moves by the distance since the last event and then advances the starting point: from 100
      // to 104 the frame moves 4, and the next event counts from 104. The zone was tested with the
      // press point, so a drag goes on when the pointer leaves the bar.
      move(pos() + (ahora - arrastreInicio_));
      arrastreInicio_ = ahora;
      arrastrando_ = true;
    }
    return;
  }
  // Moves outside the frame are dropped before they reach the base class.
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  ControlVyr::mouseMoveEvent(e);
}

void VyrFrame::mouseReleaseEvent(QMouseEvent* e) {
  ControlVyr::mouseReleaseEvent(e);
  // A press and release on the bar without a drag in between raises the frame; after a drag this
  // is skipped. The flag is cleared last because the test needs it.
  if (Appearance() == VyrAppearance && e->button() == Qt::LeftButton && ValorEntero(QStringLiteral("BackStyle")) == 1 &&
      ValorLogico(QStringLiteral("VyrCanMove")) && EnZonaArrastre(DownX, DownY) && !arrastrando_)
    raise();
  arrastrando_ = false;
}

void VyrFrame::mouseDoubleClickEvent(QMouseEvent* e) {
  // Qt delivers the second press of a double click as this event instead of a press, so the toggle
  // is repeated here; two quick clicks on the arrow then close and reopen the frame. The point
  // tested is that of the first press.
  if (Appearance() == VyrAppearance && ValorLogico(QStringLiteral("VyrCanClose")) && EnCajaCerrar(DownX, DownY))
    SetVyrValue(!VyrValue());
  ControlVyr::mouseDoubleClickEvent(e);
}

// ---- size ----

QSize VyrFrame::sizeHint() const {
  const QSize texto = MedidaTexto(CaptionFont(), Caption());
  const QPixmap img = Picture();
  // One frame's width counts, not the whole strip's.
  const int pw = AnchoCuadro(img.isNull() ? 0 : img.width(), ValorEntero(QStringLiteral("PictureFrames")));
  const int alto = std::max(texto.height(), img.isNull() ? 0 : img.height());
  // Room for the text, the picture beside it and the border: a text of 60 x 13 with a frame of 16
  // x 16 asks for 100 x 32.
  QSize propio(texto.width() + pw + 24, alto + 16);
  const QSize hijos = ControlVyr::sizeHint();
  // The larger of both hints is taken for width and height separately; an invalid base hint leaves
  // the frame's own.
  return hijos.isValid() ? hijos.expandedTo(propio) : propio;
}

QSize VyrFrame::minimumSizeHint() const {
  const QSize hijos = ControlVyr::minimumSizeHint();
  const QSize texto = MedidaTexto(CaptionFont(), Caption());
  // The minimum leaves the picture out of account and allows less height around the text than
  // sizeHint: 60 x 13 gives 84 x 21.
  const QSize propio(texto.width() + 24, texto.height() + 8);
  return hijos.isValid() ? hijos.expandedTo(propio) : propio;
}

}  // namespace cimbra
