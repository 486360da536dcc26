#pragma once
// The real-number edit box: the number shown with `DecimalPlaces` decimals, typed only as a
// valid number, kept at or below `MaxValue` while typing and raised to `MinValue` when the
// focus leaves. `Value` reads and assigns it as text.
#include "controls/base/AcercaVyr.h"
#include "controls/double/ControlNumerico.h"

namespace cimbra {

class VyrDouble : public ControlNumerico, public MiembrosFuenteVyr {
  Q_OBJECT

 public:
  enum TypeAlignment { LeftJustifyAlignment = 0, RightJustifyAlignment = 1, CenterAlignment = 2 };
  enum TypeXPGetTheme { AutomaticGetTheme = 0, ManualGetTheme = 1 };
  enum TypeWinTheme { BlueTheme = 0, SilverTheme = 1, OliveTheme = 2 };

  explicit VyrDouble(QWidget* padre = nullptr);

  int DecimalPlaces() const { return ValorEntero(QStringLiteral("DecimalPlaces")); }
  // A negative count is refused with the library's message.
  void SetDecimalPlaces(int valor) { FijarPropiedad(QStringLiteral("DecimalPlaces"), valor); }

  // The library's About box, modal.
  void Acerca() { MostrarAcerca(TituloAcerca()); }
  static QString TituloAcerca() { return QStringLiteral("About Control VyrDouble"); }

  bool ReadProperties(const BolsaPropiedades& bolsa) override;
  void WriteProperties(BolsaPropiedades& bolsa) const override;
};

}  // namespace cimbra
