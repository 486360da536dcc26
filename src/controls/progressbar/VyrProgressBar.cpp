/*
 * Paints a progress bar in four looks and keeps its range, value and percentage. A full pass draws
 * the empty frame and prepares two images: back_, the empty bar, and chunk_, the bar filled to its
 * end. A value pass then composes the new state from copies of these two and writes the percentage
 * on top, without drawing the look again. The member paso_ tells Pintar which pass is wanted and
 * rests on Completo between calls. A value pass depends on the full pass before it, which also
 * fixes the text colours.
 */
#include "controls/progressbar/VyrProgressBar.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <cmath>

#include "controls/base/Twips.h"

namespace cimbra {

namespace {

// Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// Percentages, shade steps and pixel positions pass through here, so another rounding rule would
// move some of them by one.
int Cercano(double v) { return static_cast<int>(std::nearbyint(v)); }

constexpr uint32_t kGris103 = RGBVyr(103, 103, 103), kGris119 = RGBVyr(119, 119, 119), kGris172 = RGBVyr(172, 171, 167),
                   kGris190 = RGBVyr(190, 190, 190), kGris239 = RGBVyr(239, 239, 239), kBlanco = RGBVyr(255, 255, 255);

void Pixel(QPainter& p, int x, int y, uint32_t rgb) {
  p.setPen(ColorQt(rgb));
  p.drawPoint(x, y);
}

// The inset frame of the Windows and custom looks on a W x H target.
enum class Variante { Brillante, Sombreada, Fondo };
void MarcoHundido(QPainter& p, int W, int H, Variante v, int orientacion, bool segmento) {
  // The frame is drawn from the outside inward and later lines overwrite earlier ones, so the
  // order matters. DrawLine leaves out its end point: the outer lines stop at W - 2 and H - 2, and
  // the four extreme corner pixels keep what the target held, which rounds the frame.
  DrawLine(p, 1, 0, W - 1, 0, kGris103);
  DrawLine(p, 1, H - 1, W - 1, H - 1, kGris103);
  DrawLine(p, 0, 1, 0, H - 1, kGris103);
  DrawLine(p, W - 1, 1, W - 1, H - 1, kGris103);
  DrawLine(p, 1, 1, W - 1, 1, kGris190);
  DrawLine(p, 1, 1, 1, H - 1, kGris190);
  // The variants differ at the bottom and right. Brillante puts one light line on each side,
  // Sombreada a grey line on each with a light one above the bottom grey, and Fondo touches the
  // bottom alone.
  switch (v) {
    case Variante::Brillante:
      DrawLine(p, 1, H - 2, W - 1, H - 2, kGris239);
      DrawLine(p, W - 2, 1, W - 2, H - 1, kGris239);
      break;
    case Variante::Sombreada:
      DrawLine(p, 1, H - 2, W - 1, H - 2, kGris190);
      DrawLine(p, 1, H - 3, W - 1, H - 3, kGris239);
      DrawLine(p, W - 2, 1, W - 2, H - 1, kGris190);
      break;
    case Variante::Fondo:
      DrawLine(p, 1, H - 2, W - 1, H - 2, kGris239);
      break;
  }
  // A vertical bar gets one more light line at the bottom and, for Sombreada or an unsegmented
  // Fondo, a shaded right edge. Within this function segmento counts only here.
  if (orientacion == 1) {
    DrawLine(p, 2, H - 3, W - 2, H - 3, kGris239);
    if (v == Variante::Sombreada || (v == Variante::Fondo && !segmento)) {
      DrawLine(p, W - 2, 2, W - 2, H - 2, kGris190);
      DrawLine(p, W - 3, 2, W - 3, H - 2, kGris239);
    }
  }
  DrawLine(p, 2, 2, W - 2, 2, kGris239);
  DrawLine(p, 2, 2, 2, H - 2, kGris239);
  if (orientacion == 0) DrawLine(p, W - 3, 2, W - 3, H - 2, kGris239);
  // The corner pixels come after the lines because those run through them and would overwrite the
  // softer tones.
  for (const QPoint q : {QPoint(1, 1), QPoint(W - 2, 1), QPoint(1, H - 2), QPoint(W - 2, H - 2)}) Pixel(p, q.x(), q.y(), kGris119);
  for (const QPoint q : {QPoint(1, 0), QPoint(0, 1), QPoint(W - 2, 0), QPoint(W - 1, 1), QPoint(1, H - 1), QPoint(0, H - 2),
                         QPoint(W - 2, H - 1), QPoint(W - 1, H - 2)})
    Pixel(p, q.x(), q.y(), kGris172);
  Pixel(p, 2, 2, kGris190);
  Pixel(p, 3, 3, kGris239);
  Pixel(p, 3, H - 3, kGris239);
}

// The palettes of the manual Windows look, in drawing order (a later line overwrites an earlier one).
struct LineaPaleta {
  int desde;  // line index: >= 0 from the near edge, < 0 from the far edge (−1 is D − 1)
  int guarda; // drawn when D >= guarda
  std::array<uint32_t, 3> color;  // blue, silver, olive
};
constexpr LineaPaleta kPaleta[] = {
    {0, 0, {RGBVyr(171, 237, 172), RGBVyr(149, 179, 142), RGBVyr(235, 181, 147)}},
    {1, 0, {RGBVyr(149, 233, 150), RGBVyr(153, 200, 142), RGBVyr(223, 166, 127)}},
    {2, 7, {RGBVyr(124, 228, 126), RGBVyr(164, 212, 152), RGBVyr(232, 156, 106)}},
    {-3, 7, {RGBVyr(66, 215, 68), RGBVyr(131, 174, 118), RGBVyr(234, 170, 133)}},
    {3, 10, {RGBVyr(102, 223, 103), RGBVyr(195, 227, 186), RGBVyr(230, 140, 84)}},
    {-4, 10, {RGBVyr(46, 211, 51), RGBVyr(131, 174, 118), RGBVyr(232, 159, 114)}},
    {4, 13, {RGBVyr(78, 218, 80), RGBVyr(164, 212, 152), RGBVyr(228, 130, 68)}},
    {-5, 13, {RGBVyr(43, 210, 43), RGBVyr(118, 166, 106), RGBVyr(230, 146, 93)}},
    {5, 14, {0xFFFFFFFFu, RGBVyr(141, 188, 130), RGBVyr(228, 130, 68)}},  // blue: not drawn
    {-2, 0, {RGBVyr(90, 221, 93), RGBVyr(141, 188, 130), RGBVyr(235, 184, 154)}},
    {-1, 0, {RGBVyr(117, 226, 119), RGBVyr(153, 200, 142), RGBVyr(236, 199, 174)}},
};
constexpr std::array<uint32_t, 3> kBasePaleta = {RGBVyr(43, 210, 43), RGBVyr(131, 174, 118), RGBVyr(228, 134, 74)};

// Line k of a cell across the bar: a row of a horizontal cell, a column of a vertical one, from
// `a` to `b` along the bar (end excluded).
void LineaCelda(QPainter& p, bool vertical, int k, int a, int b, uint32_t c) {
  if (vertical) DrawLine(p, k, a, k, b, c);
  else DrawLine(p, a, k, b, k, c);
}

// The two gap lines of a cell (along its whole size across the bar).
void HuecoCelda(QPainter& p, bool vertical, bool inverso, int W, int H) {
  // A cell is 10 pixels long, 8 of filling and 2 of gap. The gap lies at 8 and 9 normally and at 0
  // and 1 in the inverse direction, so in both it follows the block as the bar grows.
  const int g = inverso ? 0 : 8;
  for (int i = g; i < g + 2; ++i) {
    if (vertical) DrawLine(p, 0, i, W, i, kGris239);
    else DrawLine(p, i, 0, i, H, kGris239);
  }
}

// Tiles `chunk` with copies of `celda` from its origin (normal) or from 16 pixels before the far
// edge of a W x H surface backwards (inverse).
void Mosaico(QImage& chunk, const QImage& celda, bool vertical, bool inverso, int W, int H) {
  QPainter p(&chunk);
  // The count is high enough to cover the strip, and the image edge cuts the last cell. For a
  // 164-pixel bar the strip is 157 long and 157 / 10 + 1 gives 16 cells. Normal tiling runs from 0
  // to 150; inverse tiling starts at 148 and ends at -2, so the near end is covered too.
  const int n = ((vertical ? H : W) - 7) / 10 + 1;
  for (int k = 0; k < n; ++k) {
    const int pos = inverso ? (vertical ? H : W) - 16 - 10 * k : 10 * k;
    p.drawImage(vertical ? QPoint(0, pos) : QPoint(pos, 0), celda);
  }
}

// A new image of w x h, or none when a side is not positive (a copy from it paints nothing).
QImage Nueva(int w, int h) {
  if (w <= 0 || h <= 0) return QImage();
  QImage i(w, h, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so the fill gives a known colour wherever a look does not
  // paint.
  i.fill(Qt::black);
  return i;
}

// A plain copy of w x h pixels of `fuente` at (xs, ys) to (xd, yd), clipped to the image.
void Copiar(QPainter& p, const QImage& fuente, int xs, int ys, int xd, int yd, int w, int h) {
  if (fuente.isNull() || w <= 0 || h <= 0) return;
  const QRect pedido(xs, ys, w, h);
  // Clipping can move the corner of the request, so the target moves by the same amount. Callers
  // may ask for more than the source holds: 164 columns from x = 123 of a 164-wide image copy just
  // 41.
  const QRect r = pedido & fuente.rect();
  if (r.isEmpty()) return;
  p.drawImage(QPoint(xd + r.x() - xs, yd + r.y() - ys), fuente, r);
}

}  // namespace

VyrProgressBar::VyrProgressBar(QWidget* padre) : ControlVyr(padre), MiembrosFuenteVyr(this) {
  DeclararTabla();
  resize(PixelesDeTwips(2460), PixelesDeTwips(540));
}

void VyrProgressBar::DeclararTabla() {
  using C = ClaseValor;
  auto repinta = [this](const char* n, C clase, const QVariant& defecto) {
    // This setter stores, announces and then repaints in full. Storing comes first because the
    // drawing code reads the property back by name. When Guardar returns false it stops there,
    // with neither a notice nor a repaint.
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, clase, defecto, {}, [this, nombre](const QVariant& v) {
      if (!Guardar(nombre, v)) return;
      Notificar(nombre);
      DrawImageControl();
    });
  };
  // Repaints only while its own look is the current one.
  auto repintaCon = [this](const char* n, C clase, const QVariant& defecto, int apariencia) {
    // The look is tested only after storing, so the value is kept in any case. A later change of
    // Appearance makes a full repaint, which reads it then.
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, clase, defecto, {}, [this, nombre, apariencia](const QVariant& v) {
      if (!Guardar(nombre, v)) return;
      Notificar(nombre);
      if (Appearance() == apariencia) DrawImageControl();
    });
  };
  auto guarda = [this](const char* n, C clase, const QVariant& defecto) {
    // These settings do not call DrawImageControl. A new WinCustomFontColor, for example, reaches
    // the text only after the next full pass, when its look copies it into a member. Porcent
    // belongs here because DrawValue computes and stores it.
    const QString nombre = QString::fromLatin1(n);
    DeclararPropiedad(nombre, clase, defecto, {}, [this, nombre](const QVariant& v) { FijarSinPintar(nombre, v); });
  };
  // The persisted keys in their stored order.
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true, {},
                    [this](const QVariant& v) { FijarSinPintar(QStringLiteral("Enabled"), v); });
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font(), {}, [this](const QVariant& v) {
    FijarSinPintar(QStringLiteral("Font"), v);
  });
  // Max, Min and Value go through their checked setters, so assigning the property obeys the same
  // limits as calling the method.
  DeclararPropiedad(QStringLiteral("Max"), C::Simple, 100.0f, {}, [this](const QVariant& v) { SetMax(v.toFloat()); });
  DeclararPropiedad(QStringLiteral("Min"), C::Simple, 0.0f, {}, [this](const QVariant& v) { SetMin(v.toFloat()); });
  guarda("OLEDropMode", C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("Value"), C::Simple, 0.0f, {}, [this](const QVariant& v) { SetValue(v.toFloat()); });
  DeclararPropiedad(QStringLiteral("WinGetTheme"), C::Entero16, 0, {}, [this](const QVariant& v) {
    // No visual-style library on this platform: the automatic look is the manual one, for good.
    if (!Guardar(QStringLiteral("WinGetTheme"), v.toInt() == AutomaticGetTheme ? QVariant(int(ManualGetTheme)) : v)) return;
    Notificar(QStringLiteral("WinGetTheme"));
    DrawImageControl();
  });
  DeclararPropiedad(QStringLiteral("XPTheme"), C::Entero16, 0, {}, [this](const QVariant& v) {
    if (!Guardar(QStringLiteral("XPTheme"), v)) return;
    Notificar(QStringLiteral("XPTheme"));
    // XPTheme picks a palette that only the manual Windows look uses, so in the other looks the
    // new value is just stored.
    if (Appearance() == WindowsAppearance && WinGetTheme() == ManualGetTheme) DrawImageControl();
  });
  repinta("Orientation", C::Entero16, 0);
  guarda("Porcent", C::Entero32, 0);
  guarda("DirectionInverse", C::Logico, false);
  repintaCon("WinCustomColor", C::Color, 14985354u, CustomAppearance);
  repintaCon("WinCustomSegment", C::Logico, true, CustomAppearance);
  guarda("WinCustomShowPorcent", C::Logico, true);
  repintaCon("GradientEndsColor", C::Color, 12640511u, GradientAppearance);
  repinta("GradientBorderStyle", C::Entero16, 2);
  repinta("GradientBackColor", C::Color, 0x8000000Fu);
  repinta("GradientBorderColor", C::Color, 11044194u);
  guarda("GradientShowPorcent", C::Logico, true);
  guarda("GradientFontColor", C::Color, 0x80000012u);
  guarda("WinCustomFontColor", C::Color, 0x80000012u);
  repintaCon("GradientDirection", C::Entero16, 5, GradientAppearance);
  repintaCon("GradientStartColor", C::Color, 8438015u, GradientAppearance);
  guarda("GradientBackEffect", C::Logico, false);
  repintaCon("CustomPictureMask", C::Color, 0xFF00FFu, CustomPictureAppearance);
  repintaCon("CustomPictureUseMask", C::Logico, false, CustomPictureAppearance);
  repintaCon("CustomBorderStyle", C::Entero16, 1, CustomPictureAppearance);
  DeclararPropiedad(QStringLiteral("CustomPicture"), C::Imagen, QVariant(), {}, [this](const QVariant& v) {
    // A value of another type and an empty pixmap both end as an invalid QVariant, which gives "no
    // picture" a single form. The result of Guardar is not consulted here, so the notice and the
    // repaint follow each assignment.
    const QPixmap pm = v.canConvert<QPixmap>() ? qvariant_cast<QPixmap>(v) : QPixmap();
    Guardar(QStringLiteral("CustomPicture"), pm.isNull() ? QVariant() : QVariant(pm));
    Notificar(QStringLiteral("CustomPicture"));
    DrawImageControl();
  });
  guarda("CustomShowPorcent", C::Logico, true);
  guarda("CustomFontColor", C::Color, 0x80000012u);
  // A change of look needs the full pass because back_ and chunk_ belong to the look that built
  // them.
  repinta("Appearance", C::Entero16, 0);
  guarda("CustomBackColor", C::Color, 0x8000000Fu);
  repintaCon("CustomBorderColor", C::Color, 11044194u, CustomPictureAppearance);
  repinta("CustomPictureStretch", C::Logico, false);
  guarda("CustomDisplacement", C::Entero16, 0);
  guarda("MouseIcon", C::Imagen, QVariant());
  AvisarAlLeer(QStringLiteral("MouseIcon"));
  guarda("MousePointer", C::Entero16, 0);
  guarda("GradientShowPSymbol", C::Logico, true);
  guarda("WinCustomShowPSymbol", C::Logico, true);
  guarda("CustonShowPSymbol", C::Logico, true);
  guarda("CustomOptionGradient", C::Logico, true);
}

QSize VyrProgressBar::sizeHint() const { return QSize(PixelesDeTwips(2460), PixelesDeTwips(540)); }

QSize VyrProgressBar::minimumSizeHint() const { return QSize(16, 16); }

QColor VyrProgressBar::ColorLimpiar() const { return ColorQt(ColorSistema(ColorCaraBoton)); }

// The pointer lives on the surface: set by either member or by a loaded layout.
void VyrProgressBar::AlGuardar(const QString& nombre) {
  if (nombre == QLatin1String("MousePointer") || nombre == QLatin1String("MouseIcon")) setCursor(Puntero(Qt::ArrowCursor));
}

// ----- Value model -----

void VyrProgressBar::SetValue(float NewValue) {
  // Checked at 8 decimals, halves to even; stored as given.
  const double comprobado = std::nearbyint(double(NewValue) * 1e8) / 1e8;
  // The rounded value is compared but the given one is stored. With Min at 0, -0.000000001 rounds
  // to zero and is accepted, while -0.1 is refused. A refusal leaves the value, the percentage and
  // the drawing as they were.
  if (comprobado > Max()) {
    AvisarPropiedadInvalida(TituloRango(), QStringLiteral("Value > Max"));
    return;
  }
  if (comprobado < Min()) {
    AvisarPropiedadInvalida(TituloRango(), QStringLiteral("Value < Min"));
    return;
  }
  Guardar(QStringLiteral("Value"), NewValue);
  Notificar(QStringLiteral("Value"));
  // Lets a waiting repaint through; the host's task keeps the keyboard and mouse until it ends.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Set only after the events have run, because a repaint that reaches Pintar during processEvents
  // must still find Completo. An event may also change the property, and DrawValue reads it afresh
  // instead of using NewValue.
  paso_ = Paso::Valor;
  DrawControl(false);
  paso_ = Paso::Completo;
  Refresh();
}

void VyrProgressBar::SetMax(float NewMax) {
  // Max may equal Min, and DrawValue then paints nothing. A new range does not repaint by itself;
  // the bar follows it at the next SetValue.
  if (NewMax < Min()) {
    AvisarPropiedadInvalida(TituloRango(), QStringLiteral("Max < Min"));
    return;
  }
  Guardar(QStringLiteral("Max"), NewMax);
  Notificar(QStringLiteral("Max"));
}

void VyrProgressBar::SetMin(float NewMin) {
  // Each limit is checked against the other as it stands, so the order of calls matters. To go
  // from 0..100 to 200..300, set Max to 300 first and then Min to 200; to go to -300..-200, set
  // Min first.
  if (NewMin > Max()) {
    AvisarPropiedadInvalida(TituloRango(), QStringLiteral("Min > Max"));
    return;
  }
  Guardar(QStringLiteral("Min"), NewMin);
  Notificar(QStringLiteral("Min"));
}

// ----- Repaint frame -----

void VyrProgressBar::DrawImageControl() {
  // The full pass redraws the empty bar and both images. The filling and the percentage text are
  // not part of it and come with the next SetValue.
  paso_ = Paso::Completo;
  DrawControl(true);
}

void VyrProgressBar::showEvent(QShowEvent* e) {
  ControlVyr::showEvent(e);
  // Showing the control only copies the stored empty bar, so no image is rebuilt. Before the first
  // full pass back_ is null and Copiar paints nothing.
  paso_ = Paso::Mostrar;
  DrawControl(false);
  paso_ = Paso::Completo;
}

void VyrProgressBar::Pintar(QPainter& p) {
  if (paso_ == Paso::Valor) {
    DrawValue(p);
    return;
  }
  if (paso_ == Paso::Mostrar) {
    Copiar(p, back_, 0, 0, 0, 0, width(), height());
    return;
  }
  // Both images are dropped before the look runs, so that an early return or an unknown Appearance
  // does not leave DrawValue the images of the former look.
  back_ = QImage();
  chunk_ = QImage();
  // Stored without Notificar or DrawImageControl, because this already runs inside a repaint.
  if (WinGetTheme() == AutomaticGetTheme) Guardar(QStringLiteral("WinGetTheme"), int(ManualGetTheme));
  // Read again at each full pass, so a changed system palette is followed. MarcoBorde uses the
  // pair for its inset style.
  shadowColor_ = ColorSistema(ColorSombraBoton);
  highlightColor_ = ColorSistema(ColorLuzBoton);
  switch (Appearance()) {
    case WindowsAppearance: DrawWindowsAppearance(p); break;
    case CustomAppearance: DrawCustomAppearance(p); break;
    case GradientAppearance: DrawGradientAppearance(p); break;
    case CustomPictureAppearance: DrawCustomPictureAppearance(p); break;
    default: break;
  }
}

void VyrProgressBar::DrawBackImage() {
  const int W = width(), H = height();
  back_ = Nueva(W, H);
  if (back_.isNull()) return;
  // This white interior is what DrawValue copies over the part of the bar that is not filled.
  back_.fill(QColor(255, 255, 255));
  QPainter p(&back_);
  const bool segmento = ValorLogico(QStringLiteral("WinCustomSegment"));
  const Variante v = Appearance() == WindowsAppearance ? Variante::Fondo : segmento ? Variante::Brillante : Variante::Sombreada;
  MarcoHundido(p, W, H, v, Orientation(), segmento);
}

void VyrProgressBar::DrawWindowsAppearance(QPainter& p) {
  const int W = width(), H = height();
  const int orientacion = Orientation();
  MarcoHundido(p, W, H, Variante::Brillante, orientacion, ValorLogico(QStringLiteral("WinCustomSegment")));
  DrawBackImage();
  if (WinGetTheme() != ManualGetTheme || (orientacion != 0 && orientacion != 1)) return;
  const bool vertical = orientacion == 1;
  // The strip is the inside of the frame, 7 pixels less along the bar and 6 less across it: a
  // horizontal bar of 164 x 36 gets 157 x 30.
  chunk_ = vertical ? Nueva(W - 6, H - 7) : Nueva(W - 7, H - 6);
  const int tema = XPTheme();
  // The palettes hold three colours per line, so a theme outside 0 to 2 must stop before it is
  // used as an index.
  if (chunk_.isNull() || tema < 0 || tema > 2) return;
  const bool inverso = DirectionInverse();
  const int D = vertical ? W - 6 : H - 6;
  QImage celda = vertical ? Nueva(W - 6, 10) : Nueva(10, H - 6);
  if (celda.isNull()) return;
  {
    // The painter has its own block so that it ends before Mosaico draws from celda. The filling
    // runs over pixels 0 to 7, or 2 to 9 when inverse, and leaves the other two to the gap.
    QPainter c(&celda);
    const int a = inverso ? 2 : 0, b = inverso ? 10 : 8;
    for (int k = 0; k < D; ++k) LineaCelda(c, vertical, k, a, b, kBasePaleta[tema]);
    for (const LineaPaleta& l : kPaleta) {
      if (D < l.guarda) continue;
      uint32_t color = l.color[tema];
      if (color == 0xFFFFFFFFu) continue;
      // Silver swaps two shades in the vertical cell of the normal direction only.
      if (tema == SilverTheme && vertical && !inverso && (l.desde == -3 || l.desde == -5))
        color = l.desde == -3 ? RGBVyr(118, 166, 106) : RGBVyr(131, 174, 118);
      LineaCelda(c, vertical, l.desde >= 0 ? l.desde : D + l.desde, a, b, color);
    }
    HuecoCelda(c, vertical, inverso, celda.width(), celda.height());
  }
  Mosaico(chunk_, celda, vertical, inverso, W, H);
}

void VyrProgressBar::DrawCustomAppearance(QPainter& p) {
  const int W = width(), H = height();
  const int orientacion = Orientation();
  const bool segmento = ValorLogico(QStringLiteral("WinCustomSegment"));
  MarcoHundido(p, W, H, segmento ? Variante::Brillante : Variante::Sombreada, orientacion, segmento);
  DrawBackImage();
  // Taken before the returns below, so the percentage has its colour even when no strip can be
  // built.
  winCustomFontRGB_ = TranslateColor(ValorColor(QStringLiteral("WinCustomFontColor")));
  if (orientacion != 0 && orientacion != 1) return;
  const bool vertical = orientacion == 1;
  const uint32_t base = ShadeColor(TranslateColor(ValorColor(QStringLiteral("WinCustomColor"))), 30, false);
  const int D = vertical ? W - 6 : H - 6;
  // Unsegmented cells fill all 10 pixels, so the tiles join into one solid bar.
  const int L = segmento ? 8 : 10;
  chunk_ = vertical ? Nueva(W - 6, H - 7) : Nueva(W - 7, H - 6);
  QImage celda = vertical ? Nueva(W - 6, 10) : Nueva(10, H - 6);
  // m is 0 when D is 1 or 2, and paso divides by it further down.
  const int m = (D - 1) / 2;
  // A bar too thin for a shade step (m of 0) keeps its filling unpainted.
  if (chunk_.isNull() || celda.isNull() || m == 0) return;
  const bool inverso = DirectionInverse();
  {
    QPainter c(&celda);
    const float paso = 40.0f / static_cast<float>(m);
    auto linea = [&](int k) {
      const uint32_t color = ShadeColor(base, -Cercano(paso * static_cast<float>(k)), false);
      LineaCelda(c, vertical, k, 0, inverso ? 10 : L, color);
    };
    for (int k = m; k >= 0; --k) linea(k);
    for (int k = m; k <= D - 1; ++k) linea(k);
    if (segmento) HuecoCelda(c, vertical, inverso, celda.width(), celda.height());
  }
  Mosaico(chunk_, celda, vertical, inverso, W, H);
}

// The frame of the gradient and picture looks: top and left, then bottom and right.
void VyrProgressBar::MarcoBorde(QPainter& p, int estilo, uint32_t colorPlano) const {
  const int W = width(), H = height();
  uint32_t a, z;
  // A flat border uses one colour all round. The inset one puts the shadow at the top and left and
  // the highlight at the bottom and right, so the bar looks sunken. Other styles draw nothing.
  if (estilo == FlatBorder) {
    a = z = colorPlano;
  } else if (estilo == InsetBorder) {
    a = shadowColor_;
    z = highlightColor_;
  } else {
    return;
  }
  DrawLine(p, 0, 0, W, 0, a);
  DrawLine(p, 0, 0, 0, H, a);
  DrawLine(p, 0, H - 1, W, H - 1, z);
  DrawLine(p, W - 1, 0, W - 1, H, z);
}

void VyrProgressBar::PintarGradiente(QPainter& p, uint32_t inicio, uint32_t fin) {
  const int W = width(), H = height();
  // The gradient object is a member and outlives the caller's painter, so it is detached again at
  // the end instead of keeping a pointer to a finished painter.
  gradiente_.Attach(&p);
  auto dosColores = [&](uint32_t a, uint32_t b, bool arribaAbajo) {
    gradiente_.SetColours({a, b});
    gradiente_.SetColourPositions({0});
    gradiente_.UseColourPositions = false;
    gradiente_.DrawLinearGradient(0, 0, W, H, arribaAbajo, 0);
  };
  auto centro = [&](uint32_t a, uint32_t b, uint32_t c, int medio, bool arribaAbajo) {
    gradiente_.SetColours({a, b, c});
    // Three colours need explicit positions, and the last must be the length of the axis in use:
    // 0, 82 and 164 across a 164-pixel width. The flag stays in the shared object, which is why
    // each helper sets it anew.
    gradiente_.SetColourPositions({0, medio, arribaAbajo ? H : W});
    gradiente_.UseColourPositions = true;
    gradiente_.DrawLinearGradient(0, 0, W, H, arribaAbajo, 0);
  };
  auto cuadros = [&](uint32_t a, uint32_t b) {
    // The radius is the larger half side, so the squares reach the farther edges. A 164 x 36 bar
    // gives 82, centred on (82, 18).
    int R = Cercano(W / 2.0);
    if (H / 2.0 > R) R = Cercano(H / 2.0);
    gradiente_.SetColours({b, a});
    gradiente_.SetColourPositions({0});
    gradiente_.UseColourPositions = false;
    gradiente_.DrawRectangularGradients(Cercano(W / 2.0), Cercano(H / 2.0), R);
  };
  // Opposite directions share one helper and only exchange the two colours.
  switch (ValorEntero(QStringLiteral("GradientDirection"))) {
    case TopToButtomDirection: dosColores(inicio, fin, true); break;
    case ButtomToTopDirection: dosColores(fin, inicio, true); break;
    case LeftToRightDirection: dosColores(inicio, fin, false); break;
    case RightToLeftDirection: dosColores(fin, inicio, false); break;
    case VerticalCenterDirection: centro(inicio, fin, inicio, W / 2, false); break;
    case HorizontalCenterDirection: centro(inicio, fin, inicio, H / 2, true); break;
    case 6: cuadros(inicio, fin); break;
    case 7: cuadros(fin, inicio); break;
    default: break;
  }
  gradiente_.Attach(nullptr);
}

void VyrProgressBar::DrawGradientAppearance(QPainter& p) {
  const int W = width(), H = height();
  const int borde = ValorEntero(QStringLiteral("GradientBorderStyle"));
  const uint32_t colorBorde = TranslateColor(ValorColor(QStringLiteral("GradientBorderColor")));
  back_ = Nueva(W, H);
  if (!back_.isNull()) {
    QPainter b(&back_);
    const uint32_t A = TranslateColor(ValorColor(QStringLiteral("GradientBackColor")));
    const uint32_t oscuro = ShadeColor(A, -20, false);
    const bool rayas = ValorLogico(QStringLiteral("GradientBackEffect"));
    const bool vertical = Orientation() == VerticalOrientation;
    // The lines run along the bar, and with GradientBackEffect the odd ones are darker. The last
    // step falls one past the edge and is clipped by the image.
    for (int i = 0; i <= (vertical ? W : H); ++i) {
      const uint32_t c = rayas && i % 2 == 1 ? oscuro : A;
      if (vertical) DrawLine(b, i, 0, i, H, c);
      else DrawLine(b, 0, i, W, i, c);
    }
    MarcoBorde(b, borde, colorBorde);
  }
  // The gradient spans the whole bar and not just the filled part, so DrawValue can cut any length
  // from it and the colours stay in place as the value grows. The frame goes into both images
  // because their copies cover the one on the target.
  chunk_ = Nueva(W, H);
  if (!chunk_.isNull()) {
    QPainter c(&chunk_);
    PintarGradiente(c, TranslateColor(ValorColor(QStringLiteral("GradientStartColor"))),
                    TranslateColor(ValorColor(QStringLiteral("GradientEndsColor"))));
    MarcoBorde(c, borde, colorBorde);
  }
  MarcoBorde(p, borde, colorBorde);
  gradientFontRGB_ = TranslateColor(ValorColor(QStringLiteral("GradientFontColor")));
}

// The empty bar of the picture look, plain or shaded darker toward the bottom (right) edge.
void VyrProgressBar::FondoImagen(QPainter& p) const {
  const int W = width(), H = height();
  const uint32_t A = TranslateColor(ValorColor(QStringLiteral("CustomBackColor")));
  // A flat border takes the outermost line, so the shading starts one pixel further in.
  const int k = ValorEntero(QStringLiteral("CustomBorderStyle")) == FlatBorder ? 1 : 0;
  const bool vertical = Orientation() == VerticalOrientation;
  if (!ValorLogico(QStringLiteral("CustomOptionGradient"))) {
    for (int i = 0; i <= (vertical ? W : H); ++i) {
      if (vertical) DrawLine(p, i, 0, i, H, A);
      else DrawLine(p, 0, i, W, i, A);
    }
    return;
  }
  const int n = vertical ? W : H;
  for (int i = 0; i < n; ++i) {
    // The shade runs from 0 to almost -25 over the thickness: with n = 36 the last step, i = 35,
    // gives 24.3 and so -24.
    const uint32_t c = ShadeColor(A, -Cercano(i * (25.0 / n)), false);
    if (vertical) DrawLine(p, i + k, k, i + k, H - k, c);
    else DrawLine(p, k, i + k, W - k, i + k, c);
  }
}

void VyrProgressBar::DrawCustomPictureAppearance(QPainter& p) {
  const int W = width(), H = height();
  const int borde = ValorEntero(QStringLiteral("CustomBorderStyle"));
  const uint32_t colorBorde = TranslateColor(ValorColor(QStringLiteral("CustomBorderColor")));
  FondoImagen(p);
  back_ = Nueva(W, H);
  if (!back_.isNull()) {
    QPainter b(&back_);
    FondoImagen(b);
    MarcoBorde(b, borde, colorBorde);
  }
  const QPixmap imagen = CustomPicture();
  // Without a picture chunk_ stays null, and DrawValue then shows the empty bar and the text
  // alone.
  if (!imagen.isNull() && !back_.isNull()) {
    // Where the picture leaves pixels out or does not reach, the filled bar shows the empty one.
    chunk_ = back_.copy();
    QPainter c(&chunk_);
    const QImage fuente = imagen.toImage().convertToFormat(QImage::Format_ARGB32);
    // Stretching wins over the mask: while CustomPictureStretch is on, CustomPictureUseMask is not
    // looked at.
    if (ValorLogico(QStringLiteral("CustomPictureStretch"))) {
      c.drawImage(0, 0, fuente.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else if (ValorLogico(QStringLiteral("CustomPictureUseMask"))) {
      // Fast scaling repeats whole pixels. Smooth scaling would blend the mask colour with its
      // neighbours into shades that no longer equal the key.
      const QImage estirada = fuente.scaled(W, H, Qt::IgnoreAspectRatio, Qt::FastTransformation);
      c.drawImage(0, 0, ConClaveTransparente(estirada, TranslateColor(ValorColor(QStringLiteral("CustomPictureMask")))));
    } else {
      // The picture keeps its own size at the top left, and what exceeds the bar is cut off.
      c.drawImage(QPoint(0, 0), fuente, QRect(0, 0, W, H) & fuente.rect());
    }
    MarcoBorde(c, borde, colorBorde);
  }
  MarcoBorde(p, borde, colorBorde);
  customFontRGB_ = TranslateColor(ValorColor(QStringLiteral("CustomFontColor")));
}

// ----- Value painting -----

void VyrProgressBar::DrawValue(QPainter& p) {
  const int W = width(), H = height();
  const float D = Max() - Min();
  if (D == 0.0f) return;  // no range: nothing painted, the percentage kept
  const float v = Value();
  // Single precision, as the percentage has always been computed (2.5 % shows 2).
  const float razon = v / D;
  const int porcent = Cercano(razon * 100.0f);
  Guardar(QStringLiteral("Porcent"), porcent);
  Notificar(QStringLiteral("Porcent"));
  // The empty bar goes down first and covers the former filling and text, so a lower value leaves
  // no traces.
  Copiar(p, back_, 0, 0, 0, 0, W, H);
  const int apariencia = Appearance();
  const bool vertical = Orientation() == VerticalOrientation;
  const bool inverso = DirectionInverse();
  // A value that rounds to 0 percent shows the empty bar, even if it is above zero.
  if (porcent > 0 && (apariencia == WindowsAppearance || apariencia == CustomAppearance)) {
    const int L = vertical ? H : W;
    // Cells have 4 pixels of margin at each end, hence L - 8. For a 164-pixel bar at half range C
    // is 78, dec is 70 and S is 78: seven whole cells and the 8 filled pixels of the next one.
    const double C = (L - 8) * double(v) / double(D);
    const int c = Cercano(C);
    const int dec = (c / 10) * 10;
    const bool segmentado = apariencia == WindowsAppearance || ValorLogico(QStringLiteral("WinCustomSegment"));
    const int S = dec + 8;
    if (!vertical) {
      // The strip is copied at full length, and back_ then covers what lies beyond the value. In
      // the example above the cover starts at 82 and is 78 wide, so pixels 4 to 81 stay filled. At
      // full range S is 158, W - S is 6 and nothing is covered.
      Copiar(p, chunk_, 0, 0, 4, 3, W - 8, H - 3);
      if (!inverso) {
        if (segmentado && W - S > 8) Copiar(p, back_, 4, 0, dec + 12, 0, W - 16 - dec, H - 3);
        else if (!segmentado && W - C > 8) Copiar(p, back_, 4, 0, Cercano(C + 4), 0, Cercano(W - 8 - C), H - 3);
      } else {
        // The inverse bar grows from the far end, so the cover starts at the near margin. Near
        // full range its width drops to 0 or less, which Copiar ignores.
        Copiar(p, back_, 4, 0, 4, 0, segmentado ? W - 16 - dec : Cercano(W - 8 - C), H - 3);
      }
    } else {
      const bool tema = apariencia == WindowsAppearance && WinGetTheme() == AutomaticGetTheme;
      // The request is larger than the strip, and Copiar cuts it to size.
      Copiar(p, chunk_, 0, 0, tema ? 4 : 3, tema ? 3 : 4, W, H - 3);
      if (!inverso) {
        if (segmentado && H - S > 8) Copiar(p, back_, 0, 4, 0, dec + 13, W - 3, H - 16 - dec);
        else if (!segmentado && H - C > 8) Copiar(p, back_, 0, 4, 0, Cercano(C + 5), W - 3, Cercano(H - 8 - C));
      } else {
        Copiar(p, back_, 0, 4, 0, 4, W - 3, segmentado ? H - 14 - dec : Cercano(H - 8 - C));
      }
    }
  } else if (porcent > 0 && (apariencia == GradientAppearance || apariencia == CustomPictureAppearance)) {
    const int L = vertical ? H : W;
    const double C = L * double(v) / double(D);
    // These looks have no inner margin, so the whole length counts. At a quarter of a 164-pixel
    // bar r is 41 and q is 123.
    const int r = Cercano(C), q = Cercano(L - C);
    const bool desplaza = apariencia == CustomPictureAppearance && ValorEntero(QStringLiteral("CustomDisplacement")) == Displacement;
    if (!vertical) {
      // With displacement the source starts at q, so the end of the picture leads and the picture
      // slides in as the value grows. Otherwise it stands still and is uncovered from the near
      // end.
      if (!inverso) Copiar(p, chunk_, desplaza ? q : 0, 0, 0, 0, r, H);
      else Copiar(p, chunk_, desplaza ? 0 : q, 0, q, 0, W, H);
    } else {
      if (!inverso) Copiar(p, chunk_, 0, desplaza ? q : 0, 0, 0, W, r);
      else Copiar(p, chunk_, 0, desplaza ? 0 : q, 0, q, W, H);
    }
  }
  bool texto = false, simbolo = false;
  uint32_t color = 0;
  // The Windows look falls to the default and shows no text, although Porcent has been stored
  // above.
  switch (apariencia) {
    case CustomAppearance:
      texto = ValorLogico(QStringLiteral("WinCustomShowPorcent"));
      simbolo = ValorLogico(QStringLiteral("WinCustomShowPSymbol"));
      color = winCustomFontRGB_;
      break;
    case GradientAppearance:
      texto = ValorLogico(QStringLiteral("GradientShowPorcent"));
      simbolo = ValorLogico(QStringLiteral("GradientShowPSymbol"));
      color = gradientFontRGB_;
      break;
    case CustomPictureAppearance:
      texto = ValorLogico(QStringLiteral("CustomShowPorcent"));
      simbolo = ValorLogico(QStringLiteral("CustonShowPSymbol"));
      color = customFontRGB_;
      break;
    default: break;
  }
  if (!texto) return;
  const QString t = QString::number(porcent) + (simbolo ? QStringLiteral("%") : QString());
  const QFontMetrics fm(font());
  // The text is centred by its measured size, and the rectangle gets one extra pixel of width as
  // slack for the last character.
  const int x = (W - fm.horizontalAdvance(t)) / 2, y = (H - fm.height()) / 2;
  p.setFont(font());
  p.setPen(ColorQt(color));
  p.drawText(QRect(x, y, fm.horizontalAdvance(t) + 1, fm.height()), Qt::AlignLeft | Qt::AlignTop, t);
}

}  // namespace cimbra
