#pragma once
// The integer edit box: the twin of VyrDouble for whole numbers (no decimals, other limits).
#include "controls/double/ControlNumerico.h"

namespace cimbra {

class VyrLong : public ControlNumerico {
  Q_OBJECT

 public:
  enum TypeAlignment { LeftJustify = 0, RightJustify = 1, Center = 2 };
  enum TypeWinGetTheme { AutomaticGetTheme = 0, ManualGetTheme = 1 };
  enum TypeXPTheme { BlueTheme = 0, SilverTheme = 1, OliveTheme = 2 };

  explicit VyrLong(QWidget* padre = nullptr);

  // The whole number's text ("-12"); empty while the box holds no number or one beyond 32 bits.
  QString Value() const override;
  // The text read as a whole number (halves to the even neighbour) and shown; a number above
  // `MaxValue` is refused silently. False when the text is no number or lies beyond 32 bits.
  bool SetValue(const QString& texto) override;

  bool ReadProperties(const BolsaPropiedades& bolsa) override;
  void WriteProperties(BolsaPropiedades& bolsa) const override;
};

}  // namespace cimbra
