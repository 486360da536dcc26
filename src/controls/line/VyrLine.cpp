/*
 * Paints a separator line straight from its declared properties. The constructor declares them
 * with their defaults, AlGuardar turns the orientation into a size policy, and layouts then take
 * the thickness from sizeHint. Pintar picks the colours by style and draws them as bands of
 * one-pixel lines.
 */
#include "controls/line/VyrLine.h"

#include <QResizeEvent>

namespace cimbra {

VyrLine::VyrLine(QWidget* padre) : ControlVyr(padre) {
  using C = ClaseValor;
  DeclararPropiedad(QStringLiteral("LineWidth"), C::Entero32, 1, {},
                    [this](const QVariant& v) { SetLineWidth(v.toInt()); });
  DeclararPropiedad(QStringLiteral("Orientation"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("LineStyle"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("LightColor"), C::Color, 0x80000014u);
  DeclararPropiedad(QStringLiteral("ShadowColor"), C::Color, 0x80000010u);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Never thinner than 2 pixels either way.
  setMinimumSize(2, 2);
  // Called by hand so that the default orientation gets its size policy too.
  AlGuardar(QStringLiteral("Orientation"));
}

// Its bands across, any length along.
QSize VyrLine::sizeHint() const {
  // Two-band styles need twice the width: an inset line of width 3 asks for 6 pixels, while a
  // simple line of width 1 is raised to 2.
  const int grueso = std::max(2, (LineStyle() == InsetLineStyle || LineStyle() == RaisedLineStyle ? 2 : 1) * LineWidth());
  return Orientation() == VerticalOrientation ? QSize(grueso, 20) : QSize(20, grueso);
}

QSize VyrLine::minimumSizeHint() const { return sizeHint(); }

void VyrLine::AlGuardar(const QString& nombre) {
  ControlVyr::AlGuardar(nombre);
  if (nombre == QLatin1String("Orientation"))
    setSizePolicy(Orientation() == VerticalOrientation ? QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding)
                                                       : QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed));
  updateGeometry();
}

void VyrLine::Pintar(QPainter& p) {
  // The simple-shade style: the button shadow lightened by 38, blue in proportion.
  const uint32_t tono = ShadeColor(ColorSistema(ColorSombraBoton), 38, true);
  const uint32_t sombra = TranslateColor(ShadowColor());
  const uint32_t luz = TranslateColor(LightColor());
  const int W = LineWidth();
  const int orientacion = Orientation();
  // An orientation outside the two known values draws nothing.
  if (orientacion != HorizontalOrientation && orientacion != VerticalOrientation) return;
  const int S = orientacion == HorizontalOrientation ? width() : height();
  auto linea = [&](int i, uint32_t color) {
    if (orientacion == HorizontalOrientation)
      DrawLine(p, 0, i, S, i, color);
    else
      DrawLine(p, i, 0, i, S, color);
  };
  // Lines beyond the control's extent across the line are clipped anyway.
  const int alcance = orientacion == HorizontalOrientation ? height() : width();
  auto banda = [&](int desde, int hasta, uint32_t color) {
    // Stopping at the control's extent keeps a huge LineWidth from looping over lines that cannot
    // show.
    for (int i = desde; i <= std::min(hasta, alcance); ++i) linea(i, color);
  };
  switch (LineStyle()) {
    case InsetLineStyle:
      banda(0, W - 1, sombra);
      banda(W, 2 * W - 1, luz);
      break;
    case RaisedLineStyle:
      banda(0, W - 1, luz);
      banda(W, 2 * W - 1, sombra);
      break;
    case SimpleLineStyle:
      banda(0, W - 1, sombra);
      break;
    case XPSimpleLineStyle:
      banda(0, W - 1, tono);
      break;
    default:
      break;
  }
}

}  // namespace cimbra
