/*
 * Paints a captioned panel with optional background and foreground pictures, in the Windows,
 * Window3D or Custom appearance. The constructor declares a table of named properties, and the
 * painting code looks values up by name on each paint, so setters mostly store, clamp or refuse a
 * value and ask for a redraw. Pintar refreshes the system colours and the cached client size
 * first, since its helpers read them, then paints in layers with the caption last. DrawPictureFore
 * leaves the picture's position and the pixels behind it in PictureLeft, PictureTop and
 * AnimBackground, and AnimatePicture relies on them to swap frames without a full paint. The
 * animation starts on the first activation of the parent window and stops when that window closes.
 */
#include "controls/panel/VyrPanel.h"

#include "controls/base/Fuentes.h"
#include "controls/imaging/LecturaPNG.h"

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <cmath>
#include <limits>

namespace cimbra {

namespace {

// Rounds with the current floating-point mode, by default halves to the even neighbour: 25.5 and
// 26.5 both give 26. Replacing it with a cast or std::round would move centred pictures and
// captions by a pixel.
int Redondo(double x) { return static_cast<int>(std::nearbyint(x)); }

// Rectangle from left, top, exclusive right and bottom.
QRect Rect(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }

// Text flags decoded from one alignment number. While valida is false the flags mean nothing, and
// the caption painters draw no text.
struct Alineacion {
  bool valida = false;
  uint32_t horizontal = 0;
  uint32_t vertical = 0;
  uint32_t Simple() const { return DT_SINGLELINE | horizontal | vertical; }
  // Leaves out the vertical flag because DrawText honours centring and bottom alignment for single
  // lines only. Wrapped captions get their vertical place from TopEnvuelto instead.
  uint32_t Envuelta() const { return DT_WORDBREAK | horizontal; }
};

// The value runs column by column: 0 to 2 left, 3 to 5 right, 6 to 8 centre, and the remainder by
// 3 picks top, middle or bottom. The default caption value 7 gives centre, and 7 % 3 = 1 gives the
// middle.
Alineacion AlineacionDe(int valor) {
  Alineacion a;
  if (valor < 0 || valor > 8) return a;
  a.valida = true;
  a.horizontal = valor <= 2 ? uint32_t{DT_LEFT} : (valor <= 5 ? uint32_t{DT_RIGHT} : uint32_t{DT_CENTER});
  a.vertical = valor % 3 == 0 ? 0u : (valor % 3 == 1 ? uint32_t{DT_VCENTER} : uint32_t{DT_BOTTOM});
  return a;
}

// The rectangle is taken by value because DrawTextVyr may write to the one it receives, as the
// measuring call in TopEnvuelto shows. Callers can therefore reuse theirs for several passes.
void Texto(QPainter& p, const QString& texto, QRect rect, uint32_t banderas, uint32_t color) {
  p.setPen(ColorQt(color));
  DrawTextVyr(p, texto, rect, banderas);
}

}  // namespace

// A panel holds its children (their layout's hint) and its caption inside its border insets.
QSize VyrPanel::MedidaCaption() const {
  QSize texto = MedidaTexto(font(), Caption());
  if (CaptionStyle() != StandardCaption) {
    // A wrapped caption is measured at forty characters a line at most.
    texto.setWidth(std::min(texto.width(), QFontMetrics(font()).averageCharWidth() * 40));
    // The height depends on the width just capped, so the cap has to come first; a narrower
    // caption needs more lines.
    texto.setHeight(AltoTextoEnvuelto(font(), Caption(), texto.width()));
  }
  // Adds 12 pixels across and 8 down as room around the text: a caption measured at 60 by 20 asks
  // for 72 by 28.
  return texto + QSize(12, 8);
}

// Takes the larger value in each dimension: a base of 100 by 20 and a caption of 60 by 30 give 100
// by 30. Without a caption the base hint passes through unchanged, even when it is invalid, and an
// invalid base leaves the caption's measure alone.
QSize VyrPanel::sizeHint() const {
  const QSize base = ControlVyr::sizeHint();
  if (Caption().isEmpty()) return base;
  return base.isValid() ? base.expandedTo(MedidaCaption()) : MedidaCaption();
}

// Applies the same rule to the minimum, so a layout that respects minimum hints does not squeeze
// the panel below its caption.
QSize VyrPanel::minimumSizeHint() const {
  const QSize base = ControlVyr::minimumSizeHint();
  if (Caption().isEmpty()) return base;
  return base.isValid() ? base.expandedTo(MedidaCaption()) : MedidaCaption();
}

VyrPanel::VyrPanel(QWidget* padre) : ControlVyr(padre), MiembrosFuenteVyr(this) {
  entradaSinMovimiento_ = true;
  // Qt does not erase the widget before a paint, so the pixels shown depend entirely on what the
  // control draws.
  setAttribute(Qt::WA_NoSystemBackground);
  DeclararTabla();
  // The driver calls back with a frame number on each step, and the lambda holds a bare this, so
  // the driver must not outlive the panel.
  animacion_.AlAvanzar = [this](int cuadro) { AnimatePicture(cuadro); };
  if (padre) {
    // The filter goes on the top-level window as it stands at construction, because activation and
    // close events arrive there and not at the panel. A panel built without a parent installs no
    // filter here.
    formulario_ = padre->window();
    formulario_->installEventFilter(this);
  }
}

bool VyrPanel::ReadProperties(const BolsaPropiedades& bolsa) {
  // The base has to load the bag first, since the check below looks at the loaded value. Its
  // result is returned as it is, so a corrected frame count does not count as a failed read.
  const bool ok = ControlVyr::ReadProperties(bolsa);
  // A stored count below 1 would divide by zero when the strip is cut into frames.
  if (ValorEntero(QStringLiteral("PictureFrames")) < 1) Guardar(QStringLiteral("PictureFrames"), 1);
  return ok;
}

// Runs its body once in the panel's life. The flag is set before the conditions are tested, so a
// panel that had no picture or was disabled at the first activation is not started by a later one.
void VyrPanel::ParentActivate() {
  if (ParentActivated) return;
  ParentActivated = true;
  // A strip with a single frame has nothing to alternate, so the timer is not started for it.
  if (!Picture().isNull() && ValorLogico(QStringLiteral("Enabled")) && ValorLogico(QStringLiteral("PictureAnimEnabled")) &&
      ValorEntero(QStringLiteral("PictureFrames")) > 1)
    animacion_.Iniciar(ValorEntero(QStringLiteral("PictureAnimDelay")), ValorEntero(QStringLiteral("PictureFrames")));
}

bool VyrPanel::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == formulario_ && evento->type() == QEvent::WindowActivate) ParentActivate();
  // The form unloads: the animation stops.
  if (objeto == formulario_ && evento->type() == QEvent::Close) animacion_.Detener();
  // The filter only observes: it never swallows an event itself and leaves the verdict to the base
  // class.
  return ControlVyr::eventFilter(objeto, evento);
}

void VyrPanel::resizeEvent(QResizeEvent* e) {
  // The saved pixels belong to the old size and picture position. A null image makes the next
  // DrawPictureFore of an animated picture take a fresh copy.
  AnimBackground = QImage();
  ControlVyr::resizeEvent(e);
}

// Each call gives a name, a value class and a default, and optionally a fourth value and a setter.
// A setter is supplied where a plain store is not enough: to clamp, to refuse, to skip the repaint
// or to update other state.
void VyrPanel::DeclararTabla() {
  using C = ClaseValor;
  const QString nombreAmbiente = objectName();
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000012u);
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true);
  // Goes through SetAppearance because a change of style must also discard the saved animation
  // background.
  DeclararPropiedad(QStringLiteral("Appearance"), C::Entero16, 1, {},
                    [this](const QVariant& v) { SetAppearance(v.toInt()); });
  DeclararPropiedad(QStringLiteral("BackStyle"), C::Entero16, 1);
  DeclararPropiedad(QStringLiteral("CustomBorderLeftTopStyle"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("CustomBorderRightTopStyle"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("CustomBorderLeftBottomStyle"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("CustomBorderRightBottomStyle"), C::Entero16, 0);
  // Builds a setter that corrects instead of refusing: -5 is stored as 0. The name is captured by
  // value because the returned lambda lives on in the table after this function has ended.
  auto noNegativo = [this](const QString& nombre) {
    return [this, nombre](const QVariant& v) { FijarPlano(nombre, std::max(0, v.toInt())); };
  };
  // The same with a floor of 1, so 0 becomes 1. For PictureFrames this keeps the divisor of the
  // strip valid on every write that comes through the setter; ReadProperties covers values loaded
  // from the bag.
  auto almenosUno = [this](const QString& nombre) {
    return [this, nombre](const QVariant& v) { FijarPlano(nombre, std::max(1, v.toInt())); };
  };
  DeclararPropiedad(QStringLiteral("CustomBorderRadio"), C::Entero16, 20, {},
                    noNegativo(QStringLiteral("CustomBorderRadio")));
  DeclararPropiedad(QStringLiteral("WinBackColor"), C::Color, 0x00C0E0FFu);
  DeclararPropiedad(QStringLiteral("WinGradientDirection"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("WinOptionColor"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("WinContrast"), C::Entero16, 1);
  DeclararPropiedad(QStringLiteral("WinBorderTopStyle"), C::Entero16, 1);
  DeclararPropiedad(QStringLiteral("WinBorderBottomStyle"), C::Entero16, 1);
  DeclararPropiedad(QStringLiteral("WinBorderLeftStyle"), C::Entero16, 1);
  DeclararPropiedad(QStringLiteral("WinBorderRightStyle"), C::Entero16, 1);
  DeclararPropiedad(QStringLiteral("Caption"), C::Texto, QString(), nombreAmbiente);
  DeclararPropiedad(QStringLiteral("CaptionAlignment"), C::Entero16, 7);
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font());
  DeclararPropiedad(QStringLiteral("CaptionEfect"), C::Logico, false);
  DeclararPropiedad(QStringLiteral("CaptionFontIn"), C::Color, 0x00FFC0C0u);
  DeclararPropiedad(QStringLiteral("CaptionFontOut"), C::Color, 0x00000000u);
  DeclararPropiedad(QStringLiteral("CaptionFontShadow"), C::Color, 0x00000000u);
  DeclararPropiedad(QStringLiteral("CaptionGetShadow"), C::Logico, false);
  DeclararPropiedad(QStringLiteral("Picture"), C::Imagen, QVariant());
  DeclararPropiedad(QStringLiteral("PictureAlignment"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("PictureAnimEnabled"), C::Logico, false, {},
                    [this](const QVariant& v) { SetPictureAnimEnabled(v.toBool()); });
  // Out-of-range delays are refused with a message, not clamped like the widths and counts around
  // them.
  DeclararPropiedad(QStringLiteral("PictureAnimDelay"), C::Entero16, 100, {},
                    [this](const QVariant& v) { SetPictureAnimDelay(v.toInt()); });
  DeclararPropiedad(QStringLiteral("PictureMaskColor"), C::Color, 0x00FF00FFu);
  DeclararPropiedad(QStringLiteral("PictureUseMask"), C::Logico, false);
  DeclararPropiedad(QStringLiteral("PictureFrames"), C::Entero16, 1, {}, almenosUno(QStringLiteral("PictureFrames")));
  DeclararPropiedad(QStringLiteral("PictureBackground"), C::Imagen, QVariant());
  DeclararPropiedad(QStringLiteral("PictureBackgroundStyle"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("PictureBackgroundUseMask"), C::Logico, false);
  DeclararPropiedad(QStringLiteral("CaptionStyle"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("Panel3DBorderStyle"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("Panel3DBorderWidth"), C::Entero16, 1, {},
                    almenosUno(QStringLiteral("Panel3DBorderWidth")));
  DeclararPropiedad(QStringLiteral("Panel3DBorderOffset"), C::Entero16, 3, {},
                    noNegativo(QStringLiteral("Panel3DBorderOffset")));
  DeclararPropiedad(QStringLiteral("Panel3DHighLight"), C::Color, 0x80000014u);
  DeclararPropiedad(QStringLiteral("Panel3DShadow"), C::Color, 0x80000010u);
  DeclararPropiedad(QStringLiteral("Panel3DOffsetColor"), C::Color, 0x8000000Fu);
  DeclararPropiedad(QStringLiteral("CustomBorderWidth"), C::Entero16, 1, {},
                    noNegativo(QStringLiteral("CustomBorderWidth")));
  DeclararPropiedad(QStringLiteral("CustomBorderColor"), C::Color, 0x00A88562u);
  DeclararPropiedad(QStringLiteral("CustomGradientStart"), C::Color, 0x00E4A88Au);
  DeclararPropiedad(QStringLiteral("CustomGradientEnds"), C::Color, 0x00F7E5DCu);
  DeclararPropiedad(QStringLiteral("CustomGradientDirection"), C::Entero16, 4);
  DeclararPropiedad(QStringLiteral("CustomGradientStyle"), C::Entero16, 1);
  // The caption relief is painted under Window3D only.
  for (const char* nombre : {"PanelFont3D", "PanelFont3DHighLight", "PanelFont3DShadow"}) {
    // Each setter needs its own copy of the name, since the lambda outlives this turn of the loop.
    const QString n = QString::fromLatin1(nombre);
    const QVariant defecto = n == QLatin1String("PanelFont3D") ? QVariant(0)
                             : n == QLatin1String("PanelFont3DHighLight") ? QVariant(0x80000014u)
                                                                           : QVariant(0x80000010u);
    DeclararPropiedad(n, n == QLatin1String("PanelFont3D") ? C::Entero16 : C::Color, defecto, {},
                      [this, n](const QVariant& v) {
                        // When the store reports false the setter ends here and no redraw is
                        // requested.
                        if (!FijarSinPintar(n, v)) return;
                        if (Appearance() == Window3D) DrawControl(true);
                      });
  }
  // The mouse icon and pointer do not change the drawing, so they are stored without a repaint;
  // AlGuardar is where they reach the window.
  DeclararPropiedad(QStringLiteral("MouseIcon"), C::Imagen, QVariant(), {},
                    [this](const QVariant& v) { FijarSinPintar(QStringLiteral("MouseIcon"), v); });
  AvisarAlLeer(QStringLiteral("MouseIcon"));
  DeclararPropiedad(QStringLiteral("MousePointer"), C::Entero16, 0, {},
                    [this](const QVariant& v) { FijarSinPintar(QStringLiteral("MousePointer"), v); });
  // Writing this property also overwrites Caption, because SetCaptionText mirrors the text into
  // it.
  DeclararPropiedad(QStringLiteral("CaptionText"), C::Texto, QString(), {},
                    [this](const QVariant& v) { SetCaptionText(v.toString()); });
  DeclararPropiedad(QStringLiteral("Panel3DBorderOption"), C::Logico, false);
  DeclararPropiedad(QStringLiteral("Panel3DBorderColor"), C::Color, 0x00A88562u);
  // The PNG flags are read just before BackColor, not in their interface place.
  DeclararPropiedad(QStringLiteral("OptionPic"), C::Logico, false, {},
                    [this](const QVariant& v) { FijarSinPintar(QStringLiteral("OptionPic"), v); });
  DeclararPropiedad(QStringLiteral("OptionPicBackGround"), C::Logico, false, {},
                    [this](const QVariant& v) { FijarSinPintar(QStringLiteral("OptionPicBackGround"), v); });
  DeclararPropiedad(QStringLiteral("BackColor"), C::Color, 0x8000000Fu);
  // The bag's order: the PNG flags just before BackColor, the picture and the texts last.
  for (const char* n : {"OptionPic", "OptionPicBackGround", "BackColor", "Picture", "Caption", "CaptionText"})
    EscribirAlFinal(QString::fromLatin1(n));
}

// Sets the values of a newly created panel that depend on its surroundings and so cannot be
// constants in the table: its object name and the current system colours.
void VyrPanel::InitProperties() {
  ControlVyr::InitProperties();
  Guardar(QStringLiteral("Caption"), objectName());
  // SysColors must be filled before the next line derives the caption shadow from entry 3.
  GetSystemColors(SysColors);
  Guardar(QStringLiteral("CaptionFontShadow"), static_cast<uint>(ShadeColor(SysColors[3], 15, false)));
  // Stored directly, not through SetCaptionText, which would also replace the caption just set
  // from the object name with an empty one.
  Guardar(QStringLiteral("CaptionText"), QString());
}

// Keeps two properties in step: the text is stored under CaptionText and passed on to Caption. The
// notification comes last, so whoever reacts to it finds both already written.
void VyrPanel::SetCaptionText(const QString& texto) {
  Guardar(QStringLiteral("CaptionText"), texto);
  SetCaption(texto);
  Notificar(QStringLiteral("CaptionText"));
}

// Returns false, with no notification or redraw, when Guardar reports that nothing was stored.
bool VyrPanel::SetAppearance(int valor) {
  if (!Guardar(QStringLiteral("Appearance"), valor)) return false;
  // Has to happen before DrawControl: the saved patch shows the old style, and the Windows and
  // Window3D painters take a new one only when it is null.
  AnimBackground = QImage();
  Notificar(QStringLiteral("Appearance"));
  DrawControl(true);
  return true;
}

// Accepts 1 to 32000. Anything else shows the error and leaves the previous delay in force, so a
// caller must check the result.
bool VyrPanel::SetPictureAnimDelay(int valor) {
  if (valor > 32000 || valor < 1) {
    AvisarPropiedadInvalida(QStringLiteral("Tarvo Panel Error"));
    return false;
  }
  return FijarPlano(QStringLiteral("PictureAnimDelay"), valor);
}

void VyrPanel::SetPictureAnimEnabled(bool valor) { FijarAnimacionImagen(animacion_, valor, !Picture().isNull()); }

void VyrPanel::AlGuardar(const QString& nombre) {
  if (nombre == QLatin1String("MousePointer") || nombre == QLatin1String("MouseIcon")) AplicarPunteroVentana();
}

// Several places must agree on this answer: ColorLimpiar clears to transparent, and both gradient
// painters skip their fill. If one of them differed, an opaque fill would hide what lies behind
// the panel.
bool VyrPanel::CapturaFondo() const { return BackStyle() == Transparent; }

QColor VyrPanel::ColorLimpiar() const {
  // A transparent panel shows what lies behind it.
  if (CapturaFondo()) return Qt::transparent;
  return ControlVyr::ColorLimpiar();
}

void VyrPanel::Pintar(QPainter& p) {
  // Read again on every paint, so a change in the system colours shows at the next repaint;
  // DrawWinStyle takes entries 0, 3 and 6 from here.
  GetSystemColors(SysColors);
  p.setPen(ColorQt(ForeColor()));
  // The helpers, TopEnvuelto included, read these cached sizes instead of asking the widget, so
  // they must be set before any drawing starts.
  clientWidth_ = width();
  clientHeight_ = height();
  bool valido = true;
  const int B3 = Profundidad3D(valido);
  switch (Appearance()) {
    case Windows:
      DrawWinStyle(p);
      DrawPictureBackground(p, B3, valido);
      // A depth of 0 puts the picture 3 pixels from the edge, whatever 3D border is configured.
      DrawPictureFore(p, 0, true, false);
      DrawCaption(p);
      break;
    case Window3D:
      DrawPictureBackground(p, B3, valido);
      // The border must follow the background picture. A stretched picture starts at the border
      // depth but reaches the far edges: with depth 5 in a width of 100 it covers columns 5 to 99,
      // over the right-hand rings.
      Draw3DBorder(p);
      DrawPictureFore(p, B3, valido, false);
      DrawCaption3D(p);
      break;
    case Custom: {
      const int ancho = ValorEntero(QStringLiteral("CustomBorderWidth"));
      // With a gradient style other than 0 the background picture is not painted, and
      // DrawCustomGradient draws the frame itself. With style 0 the frame has to be drawn here.
      if (ValorEntero(QStringLiteral("CustomGradientStyle")) != 0) {
        DrawCustomGradient(p);
      } else {
        if (!CapturaFondo() || BackStyle() == Opaque) DrawPictureBackground(p, ancho, true);
        DrawCustomFrame(p);
      }
      // The last argument makes an animated picture save its background on every paint in this
      // appearance; the other two save it only when none is held.
      DrawPictureFore(p, ancho, true, true);
      DrawCaption(p);
      break;
    }
    default:
      break;
  }
}

// Gives the thickness of the 3D border, which must match the last ring Draw3DBorder paints. With
// width 1 and offset 3 a double border is 2 * 1 + 3 = 5 deep. An unknown style reports depth 0 and
// clears valido, which is not the same as a valid style without border.
int VyrPanel::Profundidad3D(bool& valido) const {
  const int Wd = ValorEntero(QStringLiteral("Panel3DBorderWidth"));
  const int Off = ValorEntero(QStringLiteral("Panel3DBorderOffset"));
  valido = true;
  switch (ValorEntero(QStringLiteral("Panel3DBorderStyle"))) {
    case None3D: return 0;
    case Lowered3D:
    case Raised3D: return Wd;
    case GBLowered3D:
    case GBRaised3D: return 2 * Wd + Off;
    default: valido = false; return 0;
  }
}

// Places the first frame of the strip, saves what lies under it when the picture is animated, then
// draws it. B is the border depth, to which a margin of 3 pixels is added.
void VyrPanel::DrawPictureFore(QPainter& p, int B, bool valido, bool siempreCaptura) {
  const QPixmap img = Picture();
  if (img.isNull()) return;
  const int cuadros = ValorEntero(QStringLiteral("PictureFrames"));
  const int fw = AnchoCuadro(img.width(), cuadros), ph = img.height();
  const int W = clientWidth_, H = clientHeight_, m = 3 + B;
  const int al = ValorEntero(QStringLiteral("PictureAlignment"));
  // With an unknown border style or alignment the position is not recomputed, and the picture
  // stays where the last valid paint put it.
  if (valido && al >= 0 && al <= 8) {
    const int columna = al / 3;  // 0 left, 1 right, 2 centre
    // The position number uses the same column order as the caption. For 7 the column is 7 / 3 = 2
    // and the row 7 - 6 = 1, so the frame is centred both ways.
    const int fila = columna == 2 ? al - 6 : al % 3;
    PictureLeft = columna == 0 ? m : columna == 1 ? W - fw - m : Redondo((W - fw) / 2.0);
    PictureTop = fila == 0 ? m : fila == 1 ? Redondo((H - ph) / 2.0) : H - ph - m;
  }
  const QRect lugar(PictureLeft, PictureTop, fw, ph);
  // The copy must be taken before the picture is drawn: it holds the background and border alone,
  // and AnimatePicture uses it as the ground for each new frame.
  if (ValorLogico(QStringLiteral("PictureAnimEnabled")) && cuadros >= 2 && (siempreCaptura || AnimBackground.isNull()))
    AnimBackground = Superficie().copy(lugar);
  // The mask colour, or a PNG's key colour (the picture page composed it over that colour).
  const int64_t clave = ValorLogico(QStringLiteral("PictureUseMask"))
                            ? int64_t{TranslateColor(ValorColor(QStringLiteral("PictureMaskColor")))}
                        : ValorLogico(QStringLiteral("OptionPic")) ? int64_t{kColorClavePNG}
                                                                   : int64_t{-1};
  // A full paint always shows frame 0, even while the animation is running. The key is 64 bits
  // wide so that -1 can mean no key without clashing with any 32-bit colour.
  DibujarConClave(p, lugar.topLeft(), CuadroDeTira(img.toImage(), 0, cuadros), clave);
}

void VyrPanel::DrawPictureBackground(QPainter& p, int D, bool valido) {
  const QPixmap img = qvariant_cast<QPixmap>(Valor(QStringLiteral("PictureBackground")));
  if (img.isNull()) return;
  const int W = clientWidth_, H = clientHeight_, pw = img.width(), ph = img.height();
  const int64_t clave = ValorLogico(QStringLiteral("PictureBackgroundUseMask"))
                            ? int64_t{TranslateColor(ValorColor(QStringLiteral("PictureMaskColor")))}
                        : ValorLogico(QStringLiteral("OptionPicBackGround")) ? int64_t{kColorClavePNG}
                                                                            : int64_t{-1};
  // The foreground and background pictures share PictureMaskColor and differ only in the switch
  // that enables it. When both the mask and the PNG flag are on, the mask colour wins.
  const QImage cuadro = ConClaveTransparente(img.toImage(), clave);
  switch (ValorEntero(QStringLiteral("PictureBackgroundStyle"))) {
    // Integer division lets an oversized picture start outside the panel and lose about the same
    // on both sides: a picture 81 wide in a panel 51 wide starts at -15.
    case 0: p.drawImage((W - pw) / 2, (H - ph) / 2, cuadro); break;
    case 1: {
      // Nothing is stretched when the border style is unknown or the border leaves no room, since
      // a target of zero or negative size has no pixels to fill.
      if (!valido || W - D <= 0 || H - D <= 0) break;
      // A plain picture is averaged as it is reduced; a keyed one keeps whole pixels, so its key stays exact.
      if (clave >= 0) p.drawImage(QRect(D, D, W - D, H - D), cuadro);
      else p.drawImage(D, D, cuadro.scaled(W - D, H - D, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
      break;
    }
    case 2: {
      // Tiling, unlike stretching, still goes ahead with an unknown border style and then starts
      // at the corner of the panel.
      const int d = valido ? D : 0;
      Mosaico(p, QRect(d, d, std::max(0, W - d), std::max(0, H - d)), cuadro, false);
      break;
    }
    default: break;
  }
}

// Called by the animation driver between full paints. It writes one frame straight into the
// panel's surface and does not run Pintar, so the position and background must come from an
// earlier DrawPictureFore.
void VyrPanel::AnimatePicture(int cuadro) {
  const QPixmap img = Picture();
  // A surface of another size means a resize has not been repainted yet, so the stored position
  // and background no longer apply and the step is skipped.
  if (img.isNull() || Superficie().size() != size()) return;
  const int cuadros = ValorEntero(QStringLiteral("PictureFrames"));
  // The frame count may have changed since the animation was started, so the driver is told the
  // current one on each step.
  animacion_.FijarCuadros(cuadros);
  const int64_t clave = ValorLogico(QStringLiteral("PictureUseMask"))
                            ? int64_t{TranslateColor(ValorColor(QStringLiteral("PictureMaskColor")))}
                            : int64_t{-1};
  // The cast is needed because Superficie is used here as the destination, and its accessor hands
  // it out as const.
  const QImage imagen = PintarCuadroAnimado(const_cast<QImage&>(Superficie()), QPoint(PictureLeft, PictureTop),
                                            AnimBackground, img.toImage(), cuadro, cuadros, clave);
  if (imagen.isNull()) return;
  // Only the area of the frame is marked for repainting; the rest of the surface has not changed.
  update(QRect(PictureLeft, PictureTop, imagen.width(), imagen.height()));
}

// Fills the panel with a shaded gradient and then draws the four borders over it. All shades come
// from one base colour, unless the system theme is selected; then the lowered and raised borders
// use the system shadow and highlight.
void VyrPanel::DrawWinStyle(QPainter& p) {
  const int W = clientWidth_, H = clientHeight_;
  const bool temaSistema = ValorEntero(QStringLiteral("WinOptionColor")) == 0;
  const uint32_t C = temaSistema ? SysColors[0] : TranslateColor(ValorColor(QStringLiteral("WinBackColor")));
  const uint32_t Sh = SysColors[3], Hi = SysColors[6];
  const int contraste = ValorEntero(QStringLiteral("WinContrast"));
  // The total change of shade across the gradient, not the change per line. An unknown contrast
  // gives 0, which paints a flat colour.
  const int STEP = contraste == 0 ? 20 : contraste == 1 ? 40 : contraste == 2 ? 80 : 0;

  const int dir = ValorEntero(QStringLiteral("WinGradientDirection"));
  if (!(CapturaFondo() && BackStyle() != Opaque) && dir >= 0 && dir <= 5) {
    // Directions 4 and 5 run out from the middle, so their extent is half the panel; the others
    // use its full height or width.
    const int M = (dir == 4) ? H / 2 : (dir == 5 ? W / 2 : 0);
    const int D = (dir <= 1) ? H : (dir <= 3 ? W : M);
    // A zero-sized extent has no gradient to paint.
    if (D != 0) {
      // Shade change per pixel. With contrast 1 and a height of 200 it is 40 / 200 = 0.2, so row
      // 100 in direction 0 is shaded by -20.
      const float ratio = static_cast<float>(static_cast<double>(STEP) / D);
      auto N = [ratio](double signo, int i) { return Redondo(signo * static_cast<double>(ratio) * i); };
      auto fila = [&](int i, uint32_t c) { DrawLine(p, 0, i, W, i, c); };
      auto columna = [&](int i, uint32_t c) { DrawLine(p, i, 0, i, H, c); };
      switch (dir) {
        case 0:
          for (int i = 0; i <= H; ++i) fila(i, ShadeColor(C, N(-1, i), false));
          break;
        case 1: {
          // The reversed directions first compute the darkest shade and then lighten it with the
          // distance, so the far edge comes back to about the base colour.
          const uint32_t DARK = ShadeColor(C, N(-1, H), false);
          for (int i = H; i >= 0; --i) fila(i, ShadeColor(DARK, N(1, i), false));
          break;
        }
        case 2:
          for (int i = 0; i <= W; ++i) columna(i, ShadeColor(C, N(-1, i), false));
          break;
        case 3: {
          const uint32_t DARK = ShadeColor(C, N(-1, W), false);
          for (int i = W; i >= 0; --i) columna(i, ShadeColor(DARK, N(1, i), false));
          break;
        }
        case 4: {
          // With a height of 200 and a step of 40, M is 100 and the ratio 0.4: row 0 is 40 darker
          // than the base, row 100 is the base, and row 200 is 40 darker again. The second loop
          // repaints row M with the exact base colour.
          const uint32_t DARK = ShadeColor(C, N(-1, M), false);
          for (int i = M; i >= 0; --i) fila(i, ShadeColor(DARK, N(1, i), false));
          for (int i = M; i <= H; ++i) fila(i, ShadeColor(C, N(-1, i - M), false));
          break;
        }
        case 5: {
          const uint32_t DARK = ShadeColor(C, N(-1, M), false);
          for (int i = M; i >= 0; --i) columna(i, ShadeColor(DARK, N(1, i), false));
          for (int i = M; i <= W; ++i) columna(i, ShadeColor(C, N(-1, i - M), false));
          break;
        }
        default:
          break;
      }
    }
  }

  const int top = ValorEntero(QStringLiteral("WinBorderTopStyle"));
  const int left = ValorEntero(QStringLiteral("WinBorderLeftStyle"));
  const int right = ValorEntero(QStringLiteral("WinBorderRightStyle"));
  const int bottom = ValorEntero(QStringLiteral("WinBorderBottomStyle"));
  auto F = [](int s) { return (s >= 1 && s <= 3) ? 1 : 0; };
  auto I = [](int s) { return (s == 1 || s == 2) ? 1 : (s == 3 ? 2 : 0); };
  const int LF = F(left), RF = F(right), BF = F(bottom);
  const int TI = I(top), BI = I(bottom), LI = I(left), RI = I(right);
  auto S = [](uint32_t c, int n) { return ShadeColor(c, n, false); };
  const uint32_t B = C;

  // The sides are painted in the order top, left, right, bottom, and where lines meet at a corner
  // the later side wins. Changing the order changes the corner pixels.
  switch (top) {
    case LoweredBorder:
      DrawLine(p, 0, 0, W, 0, temaSistema ? S(Sh, 40) : S(B, -50));
      DrawLine(p, LF, 1, W - RF, 1, temaSistema ? Hi : S(B, 40));
      break;
    case RaisedBorder:
      if (temaSistema) {
        DrawLine(p, 0, 0, W, 0, Hi);
        DrawLine(p, LF, 1, W - RF, 1, S(Sh, 40));
      } else {
        DrawLine(p, LF, 0, W - RF, 0, S(B, 40));
        DrawLine(p, LF, 1, W - RF, 1, S(B, -50));
      }
      break;
    // The shadow style uses the base colour even under the system theme and fades inwards over
    // three lines, from 40 to 25 to 20 darker.
    case ShadowBorder:
      DrawLine(p, 0, 0, W, 0, S(B, -40));
      DrawLine(p, LF, 1, W - RF, 1, S(B, -25));
      DrawLine(p, LF, 2, W - RF, 2, S(B, -20));
      break;
    default:
      break;
  }
  switch (left) {
    case LoweredBorder:
      DrawLine(p, 0, 0, 0, H, temaSistema ? S(Sh, 40) : S(B, -50));
      DrawLine(p, 1, TI, 1, H - BF, temaSistema ? Hi : S(B, 40));
      break;
    case RaisedBorder:
      DrawLine(p, 0, 0, 0, H, temaSistema ? Hi : S(B, 40));
      DrawLine(p, 1, TI, 1, H - BF, temaSistema ? S(Sh, 40) : S(B, -50));
      break;
    case ShadowBorder:
      DrawLine(p, 0, 0, 0, H, S(B, -40));
      DrawLine(p, 1, TI, 1, H - BF, S(B, -25));
      DrawLine(p, 2, TI, 2, H - BF, S(B, -20));
      break;
    default:
      break;
  }
  switch (right) {
    case LoweredBorder:
      if (temaSistema) {
        DrawLine(p, W - 1, 0, W - 1, H, Hi);
        DrawLine(p, W - 2, TI, W - 2, H - BI, S(Sh, 40));
      } else {
        DrawLine(p, W - 2, 0, W - 2, H, S(B, -50));
        DrawLine(p, W - 1, TI, W - 1, H - BI, S(B, 40));
      }
      break;
    case RaisedBorder:
      if (temaSistema) {
        DrawLine(p, W - 2, 0, W - 2, H, Hi);
        DrawLine(p, W - 1, TI, W - 1, H - BI, S(Sh, 40));
      } else {
        DrawLine(p, W - 2, 0, W - 2, H, S(B, 40));
        DrawLine(p, W - 1, TI, W - 1, H - BI, S(B, -50));
      }
      break;
    case ShadowBorder:
      DrawLine(p, W - 1, 0, W - 1, H, S(B, -40));
      DrawLine(p, W - 2, TI, W - 2, H - BI, S(B, -25));
      DrawLine(p, W - 3, TI, W - 3, H - BI, S(B, -20));
      break;
    default:
      break;
  }
  // Mirrors the top: a lowered border has its dark line outermost above and its light line
  // outermost below, and a raised border the reverse. That opposition produces the relief.
  switch (bottom) {
    case LoweredBorder:
      DrawLine(p, 0, H - 1, W, H - 1, temaSistema ? Hi : S(B, 40));
      DrawLine(p, LI, H - 2, W - RI, H - 2, temaSistema ? S(Sh, 40) : S(B, -50));
      break;
    case RaisedBorder:
      DrawLine(p, 0, H - 1, W, H - 1, temaSistema ? S(Sh, 40) : S(B, -50));
      DrawLine(p, LI, H - 2, W - RI, H - 2, temaSistema ? Hi : S(B, 40));
      break;
    case ShadowBorder:
      DrawLine(p, 0, H - 1, W, H - 1, S(B, -40));
      DrawLine(p, LI, H - 2, W - RI, H - 2, S(B, -25));
      DrawLine(p, LI, H - 3, W - RI, H - 3, S(B, -20));
      break;
    default:
      break;
  }
}

// Paints the border as concentric rings numbered from 1. Lowered and raised styles differ only in
// which of the two colours is passed first.
void VyrPanel::Draw3DBorder(QPainter& p) {
  const int W = clientWidth_, H = clientHeight_;
  // With the flat option both colours are the same, so the rings lose their relief but keep their
  // thickness.
  const bool plano = ValorLogico(QStringLiteral("Panel3DBorderOption"));
  const uint32_t LIGHT = TranslateColor(ValorColor(plano ? QStringLiteral("Panel3DBorderColor")
                                                         : QStringLiteral("Panel3DHighLight")));
  const uint32_t DARK = TranslateColor(ValorColor(plano ? QStringLiteral("Panel3DBorderColor")
                                                        : QStringLiteral("Panel3DShadow")));
  const uint32_t OC = TranslateColor(ValorColor(QStringLiteral("Panel3DOffsetColor")));
  const int Wd = ValorEntero(QStringLiteral("Panel3DBorderWidth"));
  const int Off = ValorEntero(QStringLiteral("Panel3DBorderOffset"));
  auto anillos = [&](int desde, int hasta, uint32_t a, uint32_t z) {
    for (int k = desde; k <= hasta; ++k) Draw3DRing(p, W, H, k, a, z);
  };
  switch (ValorEntero(QStringLiteral("Panel3DBorderStyle"))) {
    case Lowered3D:
      anillos(1, Wd, DARK, LIGHT);
      break;
    case Raised3D:
      anillos(1, Wd, LIGHT, DARK);
      break;
    case GBLowered3D:
      anillos(1, Wd, DARK, LIGHT);
      // Width 1 and offset 3 give ring 1, then rings 2 to 4 in the offset colour, then ring 5 with
      // the colours swapped. An offset of 0 makes this range empty, and the two bevels touch.
      anillos(Wd + 1, Wd + Off, OC, OC);
      anillos(Wd + Off + 1, 2 * Wd + Off, LIGHT, DARK);
      break;
    case GBRaised3D:
      anillos(1, Wd, LIGHT, DARK);
      anillos(Wd + 1, Wd + Off, OC, OC);
      anillos(Wd + Off + 1, 2 * Wd + Off, DARK, LIGHT);
      break;
    default:
      break;
  }
}

// Draws the border as nested outlines one pixel thick, working inwards; a width of 0 draws
// nothing.
void VyrPanel::DrawCustomFrame(QPainter& p) {
  const QColor c = ColorQt(ValorColor(QStringLiteral("CustomBorderColor")));
  const int R = static_cast<int16_t>(clientWidth_), B = static_cast<int16_t>(clientHeight_);
  const int ancho = ValorEntero(QStringLiteral("CustomBorderWidth"));
  for (int k = 0; k < ancho; ++k) {
    const QRect r = Rect(k, k, R - k, B - k);
    // Stops once the outlines have met in the middle. In a panel of 10 by 10, k = 5 leaves an
    // empty rectangle however large the configured width is.
    if (r.isEmpty()) break;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
  }
}

// Fills only for style 1, directions 0 to 7 and a panel that is not transparent. The frame is
// drawn in every case, and after the fill, which would otherwise cover it.
void VyrPanel::DrawCustomGradient(QPainter& p) {
  const uint32_t S = TranslateColor(ValorColor(QStringLiteral("CustomGradientStart")));
  const uint32_t E = TranslateColor(ValorColor(QStringLiteral("CustomGradientEnds")));
  const int estilo = ValorEntero(QStringLiteral("CustomGradientStyle"));
  const int dir = ValorEntero(QStringLiteral("CustomGradientDirection"));
  const int W = width(), Ht = height();
  if (estilo == 1 && !(CapturaFondo() && BackStyle() != Opaque) && dir >= 0 && dir <= 7) {
    // GradientPainter is kept between paints while p belongs to this one, so it is attached here
    // and detached below; otherwise it would be left pointing at a finished painter.
    GradientPainter.Attach(&p);
    auto lineal = [&](uint32_t a, uint32_t b, bool vertical) {
      // Each helper sets this flag itself because the painter keeps its state, and the previous
      // gradient may have left it the other way.
      GradientPainter.UseColourPositions = false;
      GradientPainter.SetColours({a, b});
      GradientPainter.SetColourPositions({0});
      GradientPainter.DrawLinearGradient(0, 0, W, Ht, vertical, 0);
    };
    auto centrado = [&](uint32_t a, uint32_t m, uint32_t z, int mitad, bool vertical) {
      GradientPainter.UseColourPositions = true;
      GradientPainter.SetColours({a, m, z});
      // Three colours need three positions along the chosen axis: a height of 101 gives 0, 50 and
      // 101.
      GradientPainter.SetColourPositions({0, mitad, vertical ? Ht : W});
      GradientPainter.DrawLinearGradient(0, 0, W, Ht, vertical, 0);
    };
    auto rectangular = [&](uint32_t primero, uint32_t segundo) {
      GradientPainter.UseColourPositions = false;
      // The two colours are handed over in reverse order here, so swapping them would turn
      // directions 6 and 7 into each other.
      GradientPainter.SetColours({segundo, primero});
      GradientPainter.SetColourPositions({0});
      // The radius is half the longer side, so the rectangles reach all the edges: 200 by 120
      // gives 100, and 120 by 200 gives 100 as well.
      int radio = Redondo(W / 2.0);
      if (Ht / 2.0 > radio) radio = Redondo(Ht / 2.0);
      GradientPainter.DrawRectangularGradients(Redondo(W / 2.0), Redondo(Ht / 2.0), radio);
    };
    switch (dir) {
      case 0: lineal(S, E, true); break;
      case 1: lineal(E, S, true); break;
      case 2: lineal(S, E, false); break;
      case 3: lineal(E, S, false); break;
      case 4: centrado(S, E, S, Ht / 2, true); break;
      case 5: centrado(S, E, S, W / 2, false); break;
      case 6: rectangular(S, E); break;
      case 7: rectangular(E, S); break;
      default: break;
    }
    GradientPainter.Attach(nullptr);
  }
  DrawCustomFrame(p);
}

// Finds the top for wrapped text by measuring it without drawing. With height 100, an inset of 3
// and text 20 high, B is 23; the bottom case gives 77, so the text ends at 97 and keeps the
// 3-pixel gap below. The middle case gives 79 / 2 = 39.5, rounded to 40. The effect moves the text
// up by 2 or 1 pixels, as its shadow falls 2 pixels lower.
int VyrPanel::TopEnvuelto(QPainter& p, const QRect& rect, uint32_t banderasMedida, bool medio, bool efecto) const {
  QRect copia = rect;
  // The measurement overwrites the rectangle, so it works on a copy and the caller's stays as it
  // was.
  DrawTextVyr(p, Caption(), copia, banderasMedida | DT_CALCRECT);
  const int B = copia.bottom() + 1;
  const int H = clientHeight_;
  if (medio) return Redondo((H - B + 2) / 2.0 - (efecto ? 1 : 0));
  return H - B - (efecto ? 2 : 0);
}

// Paints the caption for the Windows and Custom appearances, which differ only in their insets. A
// custom border of width 2 insets the text by 5 pixels at the sides and 2 above and below.
void VyrPanel::DrawCaption(QPainter& p) {
  int insetX = 0, insetY = 0;
  if (Appearance() == Windows) {
    insetX = 4;
    insetY = 3;
  } else {
    const int ancho = ValorEntero(QStringLiteral("CustomBorderWidth"));
    insetX = static_cast<int16_t>(3 + ancho);
    insetY = ancho;
  }
  QRect rect = Rect(insetX, insetY, clientWidth_ - insetX, clientHeight_ - insetY);
  const Alineacion al = AlineacionDe(CaptionAlignment());
  const bool envuelto = CaptionStyle() != StandardCaption;
  // The effect replaces the normal text completely and uses its own colours, so ForeColor plays no
  // part in it.
  if (ValorLogico(QStringLiteral("CaptionEfect"))) {
    if (al.valida) DrawCaptionConEfecto(p, rect, al.vertical, al.horizontal, envuelto);
    return;
  }
  const uint32_t fore = TranslateColor(ForeColor());
  if (!al.valida) return;
  if (!envuelto) {
    Texto(p, Caption(), rect, al.Simple(), fore);
  } else {
    // Top-aligned text already starts in the right place, so only the middle and bottom cases need
    // measuring.
    if (al.vertical != 0) rect.setTop(TopEnvuelto(p, rect, al.Envuelta(), al.vertical == DT_VCENTER, false));
    Texto(p, Caption(), rect, al.Envuelta(), fore);
  }
}

// Paints the Window3D caption inside the border. For the known styles the inset is the border
// depth plus 3: width 1 and offset 3 in a double border give 8.
void VyrPanel::DrawCaption3D(QPainter& p) {
  const uint32_t fore = TranslateColor(ForeColor());
  const uint32_t luz = TranslateColor(ValorColor(QStringLiteral("PanelFont3DHighLight")));
  const uint32_t sombra = TranslateColor(ValorColor(QStringLiteral("PanelFont3DShadow")));
  const int Wd = ValorEntero(QStringLiteral("Panel3DBorderWidth"));
  const int Off = ValorEntero(QStringLiteral("Panel3DBorderOffset"));
  int inset = 0;
  switch (ValorEntero(QStringLiteral("Panel3DBorderStyle"))) {
    case None3D: inset = 3; break;
    case Lowered3D:
    case Raised3D: inset = 3 + Wd; break;
    case GBLowered3D:
    case GBRaised3D: inset = 3 + 2 * Wd + Off; break;
    default: inset = 0; break;
  }
  // The insets are 16-bit sums: a panel whose inset overflows paints no caption.
  if (inset > std::numeric_limits<int16_t>::max()) return;
  QRect rect = Rect(inset, inset, clientWidth_ - inset, clientHeight_ - inset);
  const Alineacion al = AlineacionDe(CaptionAlignment());
  const bool envuelto = CaptionStyle() != StandardCaption;
  if (ValorLogico(QStringLiteral("CaptionEfect"))) {
    if (al.valida) DrawCaptionConEfecto(p, rect, al.vertical, al.horizontal, envuelto);
    return;
  }
  if (!al.valida) return;
  if (envuelto) {
    if (al.vertical != 0) rect.setTop(TopEnvuelto(p, rect, al.Envuelta(), al.vertical == DT_VCENTER, false));
    QRect r = rect;
    // Calls DrawTextVyr directly, without the pen change in Texto, so wrapped text takes the
    // painter's current pen and gets no relief.
    DrawTextVyr(p, Caption(), r, al.Envuelta());
    return;
  }
  const int relieve = ValorEntero(QStringLiteral("PanelFont3D"));
  // An unknown relief suppresses the caption altogether, whereas a known value with no case below
  // still reaches the plain text at the end.
  if (relieve < 0 || relieve > 5) return;
  // The relief is the same text repeated in another colour and shifted by a pixel or two. These
  // passes must come before the final one in ForeColor, which covers them except at the rims.
  auto pasada = [&](uint32_t color, int dx, int dy) { Texto(p, Caption(), rect.translated(dx, dy), al.Simple(), color); };
  switch (relieve) {
    case LoweredFont3D: pasada(luz, 1, 1); break;
    case RaisedFont3D: pasada(luz, -1, -1); break;
    case LoweredShadingFont3D:
      pasada(luz, 1, 1);
      pasada(sombra, -1, -1);
      break;
    case RaisedShadingFont3D:
      pasada(sombra, 1, 1);
      pasada(luz, -1, -1);
      break;
    case ShadowFont3D: pasada(sombra, 2, 2); break;
    default: break;
  }
  Texto(p, Caption(), rect, al.Simple(), fore);
}

// Takes the rectangle by value because the wrapped branch moves its top. Its callers have already
// ruled out invalid alignments.
void VyrPanel::DrawCaptionConEfecto(QPainter& p, QRect rect, uint32_t vertical, uint32_t horizontal, bool envuelto) {
  if (!envuelto) {
    DrawCaptionEfect(p, rect, vertical, horizontal);
  } else {
    if (vertical != 0) rect.setTop(TopEnvuelto(p, rect, DT_WORDBREAK | horizontal, vertical == DT_VCENTER, true));
    DrawCaptionEfectWrapped(p, rect, horizontal);
  }
}

void VyrPanel::DrawCaptionEfect(QPainter& p, const QRect& rect, uint32_t vertical, uint32_t horizontal) {
  TextoConEfecto(p, rect, DT_SINGLELINE | horizontal | vertical);
}

void VyrPanel::DrawCaptionEfectWrapped(QPainter& p, const QRect& rect, uint32_t horizontal) {
  TextoConEfecto(p, rect, DT_WORDBREAK | horizontal);
}

// Builds the outlined caption from repeated passes, each covering the one before: the optional
// shadow, four copies around the text, and the face on top.
void VyrPanel::TextoConEfecto(QPainter& p, const QRect& rect, uint32_t banderas) {
  if (ValorLogico(QStringLiteral("CaptionGetShadow")))
    Texto(p, Caption(), rect.translated(2, 2), banderas, TranslateColor(ValorColor(QStringLiteral("CaptionFontShadow"))));
  const uint32_t fuera = TranslateColor(ValorColor(QStringLiteral("CaptionFontOut")));
  // One copy is shifted a pixel to each side: for a text at (10, 10) they fall at (9, 10), (10,
  // 9), (11, 10) and (10, 11), so the rim shows all round the face.
  for (const QPoint d : {QPoint(-1, 0), QPoint(0, -1), QPoint(1, 0), QPoint(0, 1)})
    Texto(p, Caption(), rect.translated(d), banderas, fuera);
  Texto(p, Caption(), rect, banderas, TranslateColor(ValorColor(QStringLiteral("CaptionFontIn"))));
}

}  // namespace cimbra
