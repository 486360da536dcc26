#pragma once
// The settings window: the main window's wallpaper (picture, placement, fitting) and the look of
// the tooltips, with previews; acceptance applies them and writes the settings file.
#include <QDialog>

namespace cimbra {

class VyrButton;
class VyrCheck;
class VyrLabel;
class VyrTab;
class VyrOption;
class VyrCombo;
class VyrPicture;
class VyrToolTip;

class ConfigurarPrograma : public QDialog {
  Q_OBJECT

 public:
  explicit ConfigurarPrograma(QWidget* padre = nullptr);

  VyrPicture* Image1() const { return image1_; }
  VyrCombo* Combo1() const { return combo1_; }
  VyrTab* Tab1() const { return tab1_; }
  VyrCheck* Check1() const { return check1_; }
  VyrCheck* Check3() const { return check3_; }
  VyrCheck* Check4() const { return check4_; }
  VyrOption* OpcionVertical(int valor) const { return vertical_[valor]; }
  VyrOption* OpcionHorizontal(int valor) const { return horizontal_[valor]; }
  QString CaminoElegido() const { return camino_; }
  VyrToolTip* Tip1() const { return tip1_; }
  // The preview tip, bound to the sample buttons with the settings chosen in the window.
  VyrToolTip* Tip2() const { return tip2_; }
  VyrButton* ZibButton1() const { return zibButton1_; }
  VyrButton* ZibButton2() const { return zibButton2_; }
  VyrButton* LColor() const { return lColor_; }
  // The swatches' colours (QzLabel1, QzLabel2).
  uint32_t ColorFondoElegido() const;
  uint32_t ColorLetraElegido() const;

  // Takes a picture file as the new wallpaper (the picture dialog's choice).
  void TomarImagen(const QString& archivo);
  void ElegirColorFondo(uint32_t rgb);
  void ValoresPorDefecto();
  void AceptarConfiguracion();

 private:
  void AbrirImagen();
  void AbrirToolTipC();
  void AjustarImagen();

  VyrTab* tab1_;
  VyrPicture* image1_;
  QSize cajaImagen_;
  QSize natural_;
  VyrCheck* check1_;
  VyrOption* vertical_[3];
  VyrOption* horizontal_[3];
  VyrCheck* check3_;
  VyrCheck* check4_;
  VyrCombo* combo1_;
  VyrLabel* qzLabel1_;
  VyrLabel* qzLabel2_;
  VyrButton* lColor_;
  VyrButton* zibButton1_;
  VyrButton* zibButton2_;
  VyrToolTip* tip1_;
  VyrToolTip* tip2_;
  QString camino_;
  QString carpetaTapices_;
  bool cargando_ = false;
};

}  // namespace cimbra
