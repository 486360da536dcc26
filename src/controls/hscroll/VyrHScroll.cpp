/*
 * Configures the shared scroll-bar base as a horizontal bar and decides how assigned values are
 * limited. The constructor declares the properties with their initial values. An assignment runs
 * from SetValue through Admitir, which may change the number, to AsignarValor in the base.
 */
#include "controls/hscroll/VyrHScroll.h"

#include <algorithm>

namespace cimbra {

VyrHScroll::VyrHScroll(QWidget* padre)
    : BarraDesplazamientoVyr(Qt::Horizontal, {"BarWidth", "HeightOption", "VyrVScroll Error", 2100000000, -10000, false, true}, padre) {
  using C = ClaseValor;
  DeclararRepintando(QStringLiteral("Enabled"), C::Logico, true);
  DeclararRepintando(QStringLiteral("Appearance"), C::Entero16, 0);
  DeclararAvisando(QStringLiteral("CausesValidation"), C::Logico, true);
  DeclararPasos();
  DeclararRepintando(QStringLiteral("BarWidth"), C::Entero16, 0);
  DeclararRepintando(QStringLiteral("XPTheme"), C::Entero16, 0);
  DeclararRepintando(QStringLiteral("HeightOption"), C::Entero16, 0);
  DeclararRepintando(QStringLiteral("WinCustomColor"), C::Color, 15317152u);
  DeclararRepintando(QStringLiteral("WinCustomArrowColor"), C::Color, 2888714u);
  DeclararRepintando(QStringLiteral("WinFlatColor"), C::Color, 15582383u);
  DeclararRepintando(QStringLiteral("WinFlatArrowColor"), C::Color, 4530960u);
  DeclararAvisando(QStringLiteral("MouseIcon"), C::Imagen, QVariant());
  AvisarAlLeer(QStringLiteral("MouseIcon"));
  DeclararAvisando(QStringLiteral("MousePointer"), C::Entero16, 0);
  // AutomaticGetTheme is replaced before storing, so this setter leaves ManualGetTheme in the
  // property instead. The value is stored before the notification and the new layout, so whatever
  // reads the property during those steps finds the new one.
  DeclararPropiedad(QStringLiteral("WinGetTheme"), C::Entero32, 0, {}, [this](const QVariant& v) {
    // No visual-style library on this platform: the automatic look is the built-in one.
    Guardar(QStringLiteral("WinGetTheme"), v.toInt() == AutomaticGetTheme ? ManualGetTheme : v.toInt());
    Notificar(QStringLiteral("WinGetTheme"));
    Redisponer();
  });
  // Colours carry red in the low byte, the order PistaBarra.cpp unpacks: 255 is pure red, 65280
  // pure green and 16711680 pure blue.
  DeclararRepintando(QStringLiteral("GradientStart"), C::Color, 255u);
  DeclararRepintando(QStringLiteral("GradientCenter"), C::Color, 65280u);
  DeclararRepintando(QStringLiteral("GradientOption"), C::Entero16, 0);
  DeclararRepintando(QStringLiteral("GradientBackColor"), C::Color, 12648447u);
  DeclararRepintando(QStringLiteral("GradientEnd"), C::Color, 16711680u);
  DeclararRepintando(QStringLiteral("PictureBackground"), C::Imagen, QVariant());
  DeclararRepintando(QStringLiteral("PictureAutoSize"), C::Logico, false);
  DeclararRepintando(QStringLiteral("PictureAlignment"), C::Entero16, 0);
  DeclararRepintando(QStringLiteral("GradientInverse"), C::Logico, false);
  // Both sides of the centre start with the same colour, so a fill using this pair shows no break
  // there until one of them changes.
  DeclararRepintando(QStringLiteral("GradCenterLeft"), C::Color, 65280u);
  DeclararRepintando(QStringLiteral("GradCenterRight"), C::Color, 65280u);
  DeclararRepintando(QStringLiteral("GradCenterOption"), C::Entero16, 0);
  // Given in the units of Min..Max, while RellenoPista takes a fraction: with Min 0 and Max 200, a
  // value of 50 becomes 0.25.
  DeclararRepintando(QStringLiteral("GradCenterValue"), C::Entero32, 0);
  DeclararAvisando(QStringLiteral("BoxShow"), C::Logico, false);
  DeclararAvisando(QStringLiteral("BoxOption"), C::Entero16, 0);
  DeclararAvisando(QStringLiteral("BoxColor"), C::Color, 16777215u);
  DeclararAvisando(QStringLiteral("Font"), C::Fuente, font());
  DeclararAvisando(QStringLiteral("ForeColor"), C::Color, 0x80000012u);
  DeclararAvisando(QStringLiteral("BoxBorderColor"), C::Color, 11044194u);
  DeclararAvisando(QStringLiteral("BoxRefresh"), C::Logico, true);
  DeclararRepintando(QStringLiteral("GradAppearance"), C::Entero16, 0);
  DeclararAvisando(QStringLiteral("LargeChangeOption"), C::Entero16, 0);
  DeclararAvisando(QStringLiteral("LargeChangePointer"), C::Logico, false);
}

bool VyrHScroll::Admitir(int& v) {
  // The lower bound is the smaller of the two limits because std::clamp requires low <= high. With
  // Min 0 and Max 100, 150 becomes 100; with Min 10 and Max 0 both bounds are 0, so every value
  // becomes 0.
  v = std::clamp(v, std::min(Min(), Max()), Max());
  return true;
}

void VyrHScroll::SetValue(int NewValue) {
  // Admitir works on the local copy by reference, so AsignarValor receives the limited number, not
  // the one the caller passed. This class's Admitir refuses nothing, but it is virtual and an
  // override may return false.
  if (Admitir(NewValue)) AsignarValor(NewValue);
}

}  // namespace cimbra
