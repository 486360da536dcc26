#pragma once
// The integer edit box: the twin of VyrDouble for whole numbers (no decimals, other limits).
#include "controls/base/AcercaVyr.h"
#include "controls/double/ControlNumerico.h"

namespace cimbra {

class VyrLong : public ControlNumerico {
  Q_OBJECT

 public:
  enum TypeAlignment { LeftJustify = 0, RightJustify = 1, Center = 2 };
  enum TypeWinGetTheme { AutomaticGetTheme = 0, ManualGetTheme = 1 };
  enum TypeXPTheme { BlueTheme = 0, SilverTheme = 1, OliveTheme = 2 };

  explicit VyrLong(QWidget* padre = nullptr);

  // The library's About box, modal.
  void Acerca() { MostrarAcerca(TituloAcerca()); }
  static QString TituloAcerca() { return QStringLiteral("About VyrLong"); }

  // Font attributes, kept inside "Font" (no keys of their own); a read gives what the font took.
  bool FontBold() const { return LeerAtributoFuente(AtributoFuente::Negrita).toBool(); }
  void SetFontBold(bool v) { FijarAtributoFuente(AtributoFuente::Negrita, v, QStringLiteral("FontBold")); }
  bool FontItalic() const { return LeerAtributoFuente(AtributoFuente::Cursiva).toBool(); }
  void SetFontItalic(bool v) { FijarAtributoFuente(AtributoFuente::Cursiva, v, QStringLiteral("FontItalic")); }
  bool FontUnderline() const { return LeerAtributoFuente(AtributoFuente::Subrayado).toBool(); }
  void SetFontUnderline(bool v) { FijarAtributoFuente(AtributoFuente::Subrayado, v, QStringLiteral("FontUnderline")); }
  bool FontStrikethru() const { return LeerAtributoFuente(AtributoFuente::Tachado).toBool(); }
  void SetFontStrikethru(bool v) { FijarAtributoFuente(AtributoFuente::Tachado, v, QStringLiteral("FontStrikethru")); }
  double FontSize() const { return LeerAtributoFuente(AtributoFuente::Tamano).toDouble(); }
  void SetFontSize(double puntos) { FijarAtributoFuente(AtributoFuente::Tamano, puntos, QStringLiteral("FontSize")); }
  QString FontName() const { return LeerAtributoFuente(AtributoFuente::Nombre).toString(); }
  void SetFontName(const QString& n) { FijarAtributoFuente(AtributoFuente::Nombre, n, QStringLiteral("FontName")); }

  bool ReadProperties(const BolsaPropiedades& bolsa) override;
  void WriteProperties(BolsaPropiedades& bolsa) const override;
};

}  // namespace cimbra
