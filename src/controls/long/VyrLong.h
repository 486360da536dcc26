#pragma once
// The integer edit box: the twin of VyrDouble for whole numbers (no decimals, other limits).
#include <optional>

#include "controls/base/AcercaVyr.h"
#include "controls/double/ControlNumerico.h"

namespace cimbra {

class VyrLong : public ControlNumerico, public MiembrosFuenteVyr {
  Q_OBJECT

 public:
  enum TypeAlignment { LeftJustify = 0, RightJustify = 1, Center = 2 };
  enum TypeWinGetTheme { AutomaticGetTheme = 0, ManualGetTheme = 1 };
  enum TypeXPTheme { BlueTheme = 0, SilverTheme = 1, OliveTheme = 2 };

  explicit VyrLong(QWidget* padre = nullptr);

  // The library's About box, modal.
  void Acerca() { MostrarAcerca(TituloAcerca()); }
  static QString TituloAcerca() { return QStringLiteral("About VyrLong"); }


  bool ReadProperties(const BolsaPropiedades& bolsa) override;
  void WriteProperties(BolsaPropiedades& bolsa) const override;
};

}  // namespace cimbra
