/*
 * Shows a caption, plain or inside an edit-style box, and keeps that caption under two property
 * keys, Caption and CaptionText. SetCaption writes both, and ReadProperties makes them equal again
 * after loading. Painting and measuring read Caption alone, so code that stores just CaptionText
 * would not change what is shown.
 */
#include "controls/vyrbasic/VyrLabel.h"

namespace cimbra {

VyrLabel::VyrLabel(QWidget* padre) : ControlVyr(padre) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  using C = ClaseValor;
  DeclararPropiedad(QStringLiteral("Caption"), C::Texto, QString(), {},
                    [this](const QVariant& v) { SetCaption(v.toString()); });
  DeclararPropiedad(QStringLiteral("CaptionText"), C::Texto, QString(), {},
                    [this](const QVariant& v) { SetCaption(v.toString()); });
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true);
  DeclararPropiedad(QStringLiteral("WinEditColor"), C::Color, 0x80000005u);
  DeclararPropiedad(QStringLiteral("WinEditStyle"), C::Logico, false);
  DeclararPropiedad(QStringLiteral("BackColor"), C::Color, 0x8000000Fu);
  DeclararPropiedad(QStringLiteral("BackStyle"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000012u);
  DeclararPropiedad(QStringLiteral("Alignment"), C::Entero16, 0);
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font());
}

// The caption unwrapped; in the edit-box look, a one-line box at least.
QSize VyrLabel::sizeHint() const {
  QSize s = MedidaTexto(font(), Caption());
  // The 8 and 4 extra pixels are the text insets Pintar applies in the edit style, 4 at each side
  // and 2 above and below.
  if (WinEditStyle()) s = QSize(s.width() + 8, std::max(s.height() + 4, AltoCajaLinea(font())));
  return s;
}

QSize VyrLabel::minimumSizeHint() const { return sizeHint(); }

void VyrLabel::SetCaption(const QString& texto) {
  // CaptionText is stored before Caption is set, so code that reacts to the new Caption finds both
  // keys equal.
  Guardar(QStringLiteral("CaptionText"), texto);
  FijarPlano(QStringLiteral("Caption"), texto);
  Notificar(QStringLiteral("CaptionText"));
}

bool VyrLabel::ReadProperties(const BolsaPropiedades& bolsa) {
  // The base class must load both keys first. Caption wins if both hold text; CaptionText counts
  // only when Caption is empty.
  const bool ok = ControlVyr::ReadProperties(bolsa);
  // Layouts may hold the caption under either key.
  if (Caption().isEmpty() && !ValorTexto(QStringLiteral("CaptionText")).isEmpty())
    Guardar(QStringLiteral("Caption"), ValorTexto(QStringLiteral("CaptionText")));
  else
    Guardar(QStringLiteral("CaptionText"), Caption());
  return ok;
}

QColor VyrLabel::ColorLimpiar() const {
  // Only the plain style with BackStyle 0 lets the container show through.
  if (WinEditStyle() || BackStyle() != 0) return ControlVyr::ColorLimpiar();
  return Qt::transparent;
}

void VyrLabel::Pintar(QPainter& p) {
  QRect texto = rect();
  if (WinEditStyle()) {
    const int W = width(), H = height();
    p.fillRect(rect(), ColorQt(WinEditColor()));
    Draw3DRing(p, W, H, 1, ColorSistema(ColorSombraBoton), ColorSistema(ColorLuzBoton));
    Draw3DRing(p, W, H, 2, ColorSistema(ColorSombraOscura3D), ColorSistema(ColorLuz3D));
    texto.adjust(4, 2, -4, -2);
  }
  const int al = Alignment();
  // Mapped by hand because the numbers cross over: DT_CENTER is 1 and DT_RIGHT is 2. Other values
  // fall back to left.
  const uint32_t h = al == 1 ? uint32_t{DT_RIGHT} : (al == 2 ? uint32_t{DT_CENTER} : uint32_t{DT_LEFT});
  p.setPen(isEnabled() ? ColorQt(ForeColor()) : ColorQt(ColorSistema(ColorTextoGris)));
  DrawTextVyr(p, Caption(), texto, DT_WORDBREAK | h);
}

}  // namespace cimbra
