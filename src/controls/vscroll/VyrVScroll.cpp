/*
 * Sets up the vertical bar's property table on top of the shared scroll-bar engine and adds a
 * strict range check for its value. SetValue passes a new value through Admitir, which records any
 * refusal in error_, and hands it to AsignarValor only when admitted. MotivoRechazo and
 * RechazoDetiene read that same error_, so their answers concern the latest check and must be
 * asked for before another one replaces it.
 */
#include "controls/vscroll/VyrVScroll.h"

#include "controls/base/Twips.h"

namespace cimbra {

VyrVScroll::VyrVScroll(QWidget* padre)
    : BarraDesplazamientoVyr(Qt::Vertical, {"BarHeight", "WidthOption", "Q_VScroll Error", 2147483647, -1000000, true, false}, padre) {
  using C = ClaseValor;
  // The stored keys in their order.
  DeclararRepintando(QStringLiteral("Enabled"), C::Logico, true);
  DeclararRepintando(QStringLiteral("Appearance"), C::Entero16, 0);
  DeclararAvisando(QStringLiteral("CausesValidation"), C::Logico, true);
  DeclararPasos();
  DeclararRepintando(QStringLiteral("BarHeight"), C::Entero16, 0);
  DeclararRepintando(QStringLiteral("XPTheme"), C::Entero16, 0);
  DeclararRepintando(QStringLiteral("WidthOption"), C::Entero16, 0);
  DeclararRepintando(QStringLiteral("WinCustomColor"), C::Color, 0xE9B8A0u);
  DeclararRepintando(QStringLiteral("WinCustomArrowColor"), C::Color, 0x452310u);
  DeclararRepintando(QStringLiteral("WinFlatColor"), C::Color, 0xEDC4AFu);
  DeclararRepintando(QStringLiteral("WinFlatArrowColor"), C::Color, 0x452310u);
  DeclararAvisando(QStringLiteral("MouseIcon"), C::Imagen, QVariant());
  DeclararAvisando(QStringLiteral("MousePointer"), C::Entero16, 0);
  // The automatic setting is swapped for the manual one before storing, so it reads back as
  // manual. When Guardar returns false, neither the notice nor the new layout follows.
  DeclararPropiedad(QStringLiteral("WinGetTheme"), C::Entero16, 0, {}, [this](const QVariant& v) {
    // No visual-style library on this platform: the automatic look is the built-in one.
    if (!Guardar(QStringLiteral("WinGetTheme"), v.toInt() == AutomaticGetTheme ? QVariant(int(ManualGetTheme)) : v)) return;
    Notificar(QStringLiteral("WinGetTheme"));
    Redisponer();
  });
  DeclararRepintando(QStringLiteral("GradientStart"), C::Color, 255u);
  DeclararRepintando(QStringLiteral("GradientCenter"), C::Color, 65280u);
  DeclararRepintando(QStringLiteral("GradientOption"), C::Entero16, 0);
  DeclararRepintando(QStringLiteral("GradientBackColor"), C::Color, 0xC0FFFFu);
  DeclararRepintando(QStringLiteral("GradientEnd"), C::Color, 0xFF0000u);
  DeclararRepintando(QStringLiteral("PictureBackground"), C::Imagen, QVariant());
  DeclararRepintando(QStringLiteral("PictureAutoSize"), C::Logico, false);
  DeclararRepintando(QStringLiteral("PictureAlignment"), C::Entero16, 0);
  DeclararRepintando(QStringLiteral("GradientInverse"), C::Logico, false);
  DeclararRepintando(QStringLiteral("GradCenterTop"), C::Color, 65280u);
  DeclararRepintando(QStringLiteral("GradCenterBottom"), C::Color, 65280u);
  DeclararRepintando(QStringLiteral("GradCenterOption"), C::Entero16, 0);
  DeclararRepintando(QStringLiteral("GradCenterValue"), C::Entero32, 0);
  DeclararAvisando(QStringLiteral("Font"), C::Fuente, font());
  DeclararAvisando(QStringLiteral("ForeColor"), C::Color, 0x80000012u);
  DeclararAvisando(QStringLiteral("BoxOption"), C::Entero16, 0);
  DeclararAvisando(QStringLiteral("BoxShow"), C::Logico, false);
  DeclararAvisando(QStringLiteral("BoxColor"), C::Color, 0xFFFFFFu);
  DeclararAvisando(QStringLiteral("BoxBorderColor"), C::Color, 0xA88562u);
  DeclararAvisando(QStringLiteral("BoxRefresh"), C::Logico, true);
  DeclararRepintando(QStringLiteral("GradAppearance"), C::Entero16, 0);
  DeclararAvisando(QStringLiteral("LargeChangeOption"), C::Entero16, 0);
  DeclararAvisando(QStringLiteral("LargeChangePointer"), C::Logico, false);
  // At 15 twips to the pixel (96 dpi) this is 130 by 103 pixels.
  resize(PixelesDeTwips(1950), PixelesDeTwips(1545));
}

// Refuses instead of clamping: v comes by reference but is left untouched. Min and Max themselves
// are admitted, and with Min above Max every value is refused. Clearing error_ first keeps an old
// refusal from outliving a good value.
bool VyrVScroll::Admitir(int& v) {
  error_ = {};
  if (v > Max() || v < Min()) {
    error_ = {kErrorFueraDeRango, QStringLiteral("Zib Tools Control"), QStringLiteral(" Min =< VScroll.Value <= Max   ")};
    return false;
  }
  return true;
}

// The recorded description is padded with spaces, which are trimmed here; UltimoError still gives
// it with them.
QString VyrVScroll::MotivoRechazo(const QString& nombre, const QVariant& valor) const {
  Q_UNUSED(valor);
  return RechazoDetiene(nombre) ? error_.descripcion.trimmed() : QString();
}

// error_ stays set until the next check, so the name is compared too; otherwise an old refusal of
// Value would also stop assignments to other properties.
bool VyrVScroll::RechazoDetiene(const QString& nombre) const {
  return nombre == QLatin1String("Value") && error_.numero != 0;
}

// With a range of 0 to 100, 150 returns 10015 and the bar keeps its value; a following 40 returns
// 0 and leaves UltimoError empty.
int VyrVScroll::SetValue(int NewValue) {
  error_ = {};
  if (!Admitir(NewValue)) return error_.numero;
  AsignarValor(NewValue);
  return 0;
}

}  // namespace cimbra
