#include "controls/hscroll/VyrHScroll.h"

#include <algorithm>

namespace cimbra {

VyrHScroll::VyrHScroll(QWidget* padre)
    : BarraDesplazamientoVyr(Qt::Horizontal, {"BarWidth", "HeightOption", "VyrVScroll Error", 2100000000}, padre) {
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
  DeclararPropiedad(QStringLiteral("Enabled"), C::Logico, true, {}, repintar(QStringLiteral("Enabled")));
  DeclararPropiedad(QStringLiteral("Appearance"), C::Entero16, 0, {}, repintar(QStringLiteral("Appearance")));
  DeclararPropiedad(QStringLiteral("CausesValidation"), C::Logico, true, {}, notificar(QStringLiteral("CausesValidation")));
  DeclararPasos();
  DeclararPropiedad(QStringLiteral("BarWidth"), C::Entero16, 0, {}, repintar(QStringLiteral("BarWidth")));
  DeclararPropiedad(QStringLiteral("XPTheme"), C::Entero16, 0, {}, repintar(QStringLiteral("XPTheme")));
  DeclararPropiedad(QStringLiteral("HeightOption"), C::Entero16, 0, {}, repintar(QStringLiteral("HeightOption")));
  DeclararPropiedad(QStringLiteral("WinCustomColor"), C::Color, 15317152u, {}, repintar(QStringLiteral("WinCustomColor")));
  DeclararPropiedad(QStringLiteral("WinCustomArrowColor"), C::Color, 2888714u, {},
                    repintar(QStringLiteral("WinCustomArrowColor")));
  DeclararPropiedad(QStringLiteral("WinFlatColor"), C::Color, 15582383u, {}, repintar(QStringLiteral("WinFlatColor")));
  DeclararPropiedad(QStringLiteral("WinFlatArrowColor"), C::Color, 4530960u, {}, repintar(QStringLiteral("WinFlatArrowColor")));
  DeclararPropiedad(QStringLiteral("MousePointer"), C::Entero16, 0, {}, notificar(QStringLiteral("MousePointer")));
  DeclararPropiedad(QStringLiteral("WinGetTheme"), C::Entero32, 0, {}, [this](const QVariant& v) {
    // No visual-style library on this platform: the automatic look is the built-in one.
    Guardar(QStringLiteral("WinGetTheme"), v.toInt() == AutomaticGetTheme ? ManualGetTheme : v.toInt());
    Notificar(QStringLiteral("WinGetTheme"));
    Redisponer();
  });
  DeclararPropiedad(QStringLiteral("GradientStart"), C::Color, 255u, {}, repintar(QStringLiteral("GradientStart")));
  DeclararPropiedad(QStringLiteral("GradientCenter"), C::Color, 65280u, {}, repintar(QStringLiteral("GradientCenter")));
  DeclararPropiedad(QStringLiteral("GradientOption"), C::Entero16, 0, {}, repintar(QStringLiteral("GradientOption")));
  DeclararPropiedad(QStringLiteral("GradientBackColor"), C::Color, 12648447u, {},
                    repintar(QStringLiteral("GradientBackColor")));
  DeclararPropiedad(QStringLiteral("GradientEnd"), C::Color, 16711680u, {}, repintar(QStringLiteral("GradientEnd")));
  DeclararPropiedad(QStringLiteral("PictureBackground"), C::Libre, QVariant(), {}, repintar(QStringLiteral("PictureBackground")));
  NoPersistir(QStringLiteral("PictureBackground"));
  DeclararPropiedad(QStringLiteral("PictureAutoSize"), C::Logico, false, {}, repintar(QStringLiteral("PictureAutoSize")));
  DeclararPropiedad(QStringLiteral("PictureAlignment"), C::Entero16, 0, {}, repintar(QStringLiteral("PictureAlignment")));
  DeclararPropiedad(QStringLiteral("GradientInverse"), C::Logico, false, {}, repintar(QStringLiteral("GradientInverse")));
  DeclararPropiedad(QStringLiteral("GradCenterLeft"), C::Color, 65280u, {}, repintar(QStringLiteral("GradCenterLeft")));
  DeclararPropiedad(QStringLiteral("GradCenterRight"), C::Color, 65280u, {}, repintar(QStringLiteral("GradCenterRight")));
  DeclararPropiedad(QStringLiteral("GradCenterOption"), C::Entero16, 0, {}, repintar(QStringLiteral("GradCenterOption")));
  DeclararPropiedad(QStringLiteral("GradCenterValue"), C::Entero32, 0, {}, repintar(QStringLiteral("GradCenterValue")));
  DeclararPropiedad(QStringLiteral("BoxShow"), C::Logico, false, {}, notificar(QStringLiteral("BoxShow")));
  DeclararPropiedad(QStringLiteral("BoxOption"), C::Entero16, 0, {}, notificar(QStringLiteral("BoxOption")));
  DeclararPropiedad(QStringLiteral("BoxColor"), C::Color, 16777215u, {}, notificar(QStringLiteral("BoxColor")));
  DeclararPropiedad(QStringLiteral("Font"), C::Fuente, font(), {}, notificar(QStringLiteral("Font")));
  DeclararPropiedad(QStringLiteral("ForeColor"), C::Color, 0x80000012u, {}, notificar(QStringLiteral("ForeColor")));
  DeclararPropiedad(QStringLiteral("BoxBorderColor"), C::Color, 11044194u, {}, notificar(QStringLiteral("BoxBorderColor")));
  DeclararPropiedad(QStringLiteral("BoxRefresh"), C::Logico, true, {}, notificar(QStringLiteral("BoxRefresh")));
  DeclararPropiedad(QStringLiteral("GradAppearance"), C::Entero16, 0, {}, repintar(QStringLiteral("GradAppearance")));
  DeclararPropiedad(QStringLiteral("LargeChangeOption"), C::Entero16, 0, {}, notificar(QStringLiteral("LargeChangeOption")));
  DeclararPropiedad(QStringLiteral("LargeChangePointer"), C::Logico, false, {},
                    notificar(QStringLiteral("LargeChangePointer")));
}

bool VyrHScroll::Admitir(int& v) {
  v = std::clamp(v, std::min(Min(), Max()), Max());
  return true;
}

void VyrHScroll::SetValue(int NewValue) {
  if (Admitir(NewValue)) AsignarValor(NewValue);
}

}  // namespace cimbra
