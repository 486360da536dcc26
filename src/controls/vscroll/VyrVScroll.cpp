#include "controls/vscroll/VyrVScroll.h"

#include "controls/base/Twips.h"

namespace cimbra {

VyrVScroll::VyrVScroll(QWidget* padre)
    : BarraDesplazamientoVyr(Qt::Vertical, {"BarHeight", "WidthOption", "Q_VScroll Error", 2147483647}, padre) {
  using C = ClaseValor;
  auto repintar = [this](const QString& nombre) {
    return [this, nombre](const QVariant& v) {
      if (!Guardar(nombre, v)) return;
      Notificar(nombre);
      Redisponer();
    };
  };
  auto notificar = [this](const QString& nombre) {
    return [this, nombre](const QVariant& v) { FijarSinPintar(nombre, v); };
  };
  // The stored keys in their order.
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true, {}, repintar(QStringLiteral("Enabled")));
  DeclararPropiedad(QStringLiteral("Appearance"), C::Entero16, 0, {}, repintar(QStringLiteral("Appearance")));
  DeclararPropiedad(QStringLiteral("CausesValidation"), C::Logico, true, {}, notificar(QStringLiteral("CausesValidation")));
  DeclararPasos();
  DeclararPropiedad(QStringLiteral("BarHeight"), C::Entero16, 0, {}, repintar(QStringLiteral("BarHeight")));
  DeclararPropiedad(QStringLiteral("XPTheme"), C::Entero16, 0, {}, repintar(QStringLiteral("XPTheme")));
  DeclararPropiedad(QStringLiteral("WidthOption"), C::Entero16, 0, {}, repintar(QStringLiteral("WidthOption")));
  DeclararPropiedad(QStringLiteral("WinCustomColor"), C::Color, 0xE9B8A0u, {}, repintar(QStringLiteral("WinCustomColor")));
  DeclararPropiedad(QStringLiteral("WinCustomArrowColor"), C::Color, 0x452310u, {},
                    repintar(QStringLiteral("WinCustomArrowColor")));
  DeclararPropiedad(QStringLiteral("WinFlatColor"), C::Color, 0xEDC4AFu, {}, repintar(QStringLiteral("WinFlatColor")));
  DeclararPropiedad(QStringLiteral("WinFlatArrowColor"), C::Color, 0x452310u, {}, repintar(QStringLiteral("WinFlatArrowColor")));
  DeclararPropiedad(QStringLiteral("MouseIcon"), C::Libre, QVariant(), {}, notificar(QStringLiteral("MouseIcon")));
  DeclararPropiedad(QStringLiteral("MousePointer"), C::Entero16, 0, {}, notificar(QStringLiteral("MousePointer")));
  DeclararPropiedad(QStringLiteral("WinGetTheme"), C::Entero16, 0, {}, [this](const QVariant& v) {
    // No visual-style library on this platform: the automatic look is the built-in one.
    if (!Guardar(QStringLiteral("WinGetTheme"), v.toInt() == AutomaticGetTheme ? QVariant(int(ManualGetTheme)) : v)) return;
    Notificar(QStringLiteral("WinGetTheme"));
    Redisponer();
  });
  DeclararPropiedad(QStringLiteral("GradientStart"), C::Color, 255u, {}, repintar(QStringLiteral("GradientStart")));
  DeclararPropiedad(QStringLiteral("GradientCenter"), C::Color, 65280u, {}, repintar(QStringLiteral("GradientCenter")));
  DeclararPropiedad(QStringLiteral("GradientOption"), C::Entero16, 0, {}, repintar(QStringLiteral("GradientOption")));
  DeclararPropiedad(QStringLiteral("GradientBackColor"), C::Color, 0xC0FFFFu, {}, repintar(QStringLiteral("GradientBackColor")));
  DeclararPropiedad(QStringLiteral("GradientEnd"), C::Color, 0xFF0000u, {}, repintar(QStringLiteral("GradientEnd")));
  DeclararPropiedad(QStringLiteral("PictureBackground"), C::Libre, QVariant(), {}, repintar(QStringLiteral("PictureBackground")));
  DeclararPropiedad(QStringLiteral("PictureAutoSize"), C::Logico, false, {}, repintar(QStringLiteral("PictureAutoSize")));
  DeclararPropiedad(QStringLiteral("PictureAlignment"), C::Entero16, 0, {}, repintar(QStringLiteral("PictureAlignment")));
  DeclararPropiedad(QStringLiteral("GradientInverse"), C::Logico, false, {}, repintar(QStringLiteral("GradientInverse")));
  DeclararPropiedad(QStringLiteral("GradCenterTop"), C::Color, 65280u, {}, repintar(QStringLiteral("GradCenterTop")));
  DeclararPropiedad(QStringLiteral("GradCenterBottom"), C::Color, 65280u, {}, repintar(QStringLiteral("GradCenterBottom")));
  DeclararPropiedad(QStringLiteral("GradCenterOption"), C::Entero16, 0, {}, repintar(QStringLiteral("GradCenterOption")));
  DeclararPropiedad(QStringLiteral("GradCenterValue"), C::Entero32, 0, {}, repintar(QStringLiteral("GradCenterValue")));
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font(), {}, notificar(QStringLiteral("Font")));
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000012u, {}, notificar(QStringLiteral("ForeColor")));
  DeclararPropiedad(QStringLiteral("BoxOption"), C::Entero16, 0, {}, notificar(QStringLiteral("BoxOption")));
  DeclararPropiedad(QStringLiteral("BoxShow"), C::Logico, false, {}, notificar(QStringLiteral("BoxShow")));
  DeclararPropiedad(QStringLiteral("BoxColor"), C::Color, 0xFFFFFFu, {}, notificar(QStringLiteral("BoxColor")));
  DeclararPropiedad(QStringLiteral("BoxBorderColor"), C::Color, 0xA88562u, {}, notificar(QStringLiteral("BoxBorderColor")));
  DeclararPropiedad(QStringLiteral("BoxRefresh"), C::Logico, true, {}, notificar(QStringLiteral("BoxRefresh")));
  DeclararPropiedad(QStringLiteral("GradAppearance"), C::Entero16, 0, {}, repintar(QStringLiteral("GradAppearance")));
  DeclararPropiedad(QStringLiteral("LargeChangeOption"), C::Entero16, 0, {}, notificar(QStringLiteral("LargeChangeOption")));
  DeclararPropiedad(QStringLiteral("LargeChangePointer"), C::Logico, false, {},
                    notificar(QStringLiteral("LargeChangePointer")));
  resize(PixelesDeTwips(1950), PixelesDeTwips(1545));
}

bool VyrVScroll::Admitir(int& v) {
  if (v > Max() || v < Min()) {
    error_ = {kErrorFueraDeRango, QStringLiteral("Zib Tools Control"), QStringLiteral(" Min =< VScroll.Value <= Max   ")};
    return false;
  }
  return true;
}

int VyrVScroll::SetValue(int NewValue) {
  error_ = {};
  if (!Admitir(NewValue)) return error_.numero;
  AsignarValor(NewValue);
  return 0;
}

}  // namespace cimbra
