/*
 * Describes the property pages of the picture control as a table and builds the dialog that shows
 * them. Each page has a title and a list of fields, and a field joins a property key with a kind
 * of editor, plus a label where the editor takes one. The dialog receives the table and the
 * control, then its image loader and PNG marks, and is loaded last, so new setup calls belong
 * before that final load.
 */
#include "controls/picture/VyrPicturePaginas.h"

#include "controls/imaging/LecturaPNG.h"
#include "controls/picture/VyrPicture.h"

namespace cimbra {

namespace {
using KP = CampoPagina;
// Turns plain literals into a QStringList so that the choice lists can be written inline.
// fromLatin1 reads one byte as one character, so an accented letter typed as UTF-8 would come out
// as two.
QStringList Lista(std::initializer_list<const char*> textos) {
  QStringList l;
  for (const char* t : textos) l << QString::fromLatin1(t);
  return l;
}
// CaptionAlignment and PictureAlignment both take their entries from here, so adding or moving one
// changes the two lists at once. The leading digit matches the position, from 0 for Left Top to 8
// for Center Bottom.
QStringList Alineaciones() {
  return Lista({"0 - Left Top", "1 - Left Middle", "2 - Left Bottom", "3 - Right Top", "4 - Right Middle", "5 - Right Bottom",
                "6 - Center Top", "7 - Center Middle", "8 - Center Bottom"});
}
}  // namespace

// Each page's fields in its apply order.
std::vector<DefinicionPagina> DefinicionPaginasPicture() {
  // Keys are plain text, so the compiler does not notice a misspelled one. Order carries meaning:
  // General lists the four caption flags before Caption, and PictureView lists RotateAngle before
  // Rotate, so the angle is already applied when entry 4, Set Angle, is chosen.
  return {
      {QStringLiteral("General"),
       {KP::Casilla("CaptionUseShadow", "Caption Use Shadow"), KP::Casilla("CaptionSquareCorner", "Caption Square Corner"),
        KP::Casilla("CaptionOutEffect", "Caption Out Effect"), KP::Casilla("CaptionEffect", "Caption Effect"),
        KP::TextoLibre("Caption", "Caption:"), KP::Numero("BorderWidth", "BorderWidth:"), KP::Casilla("Enabled", "Enabled"),
        KP::De("Appearance", "Appearance:", Lista({"0 - Flat", "1 - 3D"})),
        KP::De("BorderStyle", "Border Style:", Lista({"0 - None", "1 - Fixed Single"})),
        KP::De("CaptionAlignment", "Caption Alignment:", Alineaciones()),
        KP::De("CaptionDirection", "Caption Direction:",
               Lista({"0 - Horizontal", "1 - Vert.TopBottom", "2 - Rotate 90", "3 - Rotate -90"})),
        KP::De("CaptionStyle", "Caption Style:", Lista({"0 - Standard", "1 - Wrapped"}))}},
      {QStringLiteral("Effect"),
       {KP::Numero("EffectBrownFactor", "EffectBrown_Factor:"), KP::Numero("EffectBrushFactor", "Effect Brush Factor:"),
        KP::Numero("EffectWaveFactor", "Effect Wave Factor:"), KP::Numero("EffectSnowFactor", "Effect Snow Factor:"),
        KP::Numero("EffectLineSeparation", "Effect Line Separation:"),
        KP::Numero("EffectHighContrastFactor", "Effect High Contrast Factor:"),
        KP::Numero("EffectGreyBWhiteFactor", "Effect Grey BWhite Factor:"), KP::Casilla("EffectEmbossRed", "Effect Emboss Red"),
        KP::Casilla("EffectEmbossGreen", "Effect Emboss Green"), KP::Casilla("EffectEmbossBlue", "Effect Emboss Blue"),
        KP::Numero("EffectBlackWhiteFactor", "Effect BlackWhite Factor:"), KP::Numero("EffectAquaFactor", "Effect Aqua Factor:"),
        KP::De("EffectPicture", "Effect Picture:",
               Lista({"0 - Normal", "1 - GreyScale", "2 - Sharpen", "3 - BlackWhite", "4 - Grey BWhite", "5 - Negative",
                      "6 - Emboss", "7 - Diffuse", "8 - Rain", "9 - Snow", "10 - Wave", "11 - Horz Line", "12 - Vert Line",
                      "13 - RGB to RBG", "14 - RGB to BGR", "15 - RGB to BRG", "16 - RGB to GRB", "17 - RGB to GBR",
                      "18 - Shadow", "19 - Nocturne", "20 - Flame", "21 - Frezze", "22 - Brown", "23 - Aqua",
                      "24 - High Contrast", "25 - Brush", "26 - Color Shade", "27 - Fade To Color"})),
        KP::Numero("EffectFadeToColorFactor", "Effect Fade To Color Factor:")}},
      {QStringLiteral("Effect1"),
       {KP::Numero("ShiftRed", "Shift Red:"), KP::Numero("ShiftGreen", "Shift Green:"), KP::Numero("ShiftBlue", "Shift Blue:"),
        KP::Casilla("DeleteRed", "Delete Red"), KP::Casilla("DeleteGreen", "Delete Green"), KP::Casilla("DeleteBlue", "Delete Blue"),
        KP::Numero("BrightnessValue", "Brightness Value:"),
        KP::De("BrightnessOption", "Brightness Option:", Lista({"0 - Use BrightnessValue", "0 - Use ShiftColor"})),
        KP::De("EffectAnimationOption", "Effect Move Option:",
               Lista({"0 - Reflection 1", "0 - Reflection 2", "0 - Reflection 3", "0 - Reflection 4", "0 - Storm 1",
                      "0 - Storm 2"}))}},
      {QStringLiteral("PictureView"),
       {KP::Casilla("RotateImageHighQuality", "RotateImageHighQuality"), KP::NumeroReal("RotateAngle", "RotateAngle:"),
        KP::Casilla("PictureUseMask", "Picture Use Mask"), KP::De("PictureAlignment", "Picture Alignment:", Alineaciones()),
        KP::De("Rotate", "Rotate:", Lista({"0 - None", "1 - By 90", "2 - By 180", "3 - By 270", "4 - Set Angle"})),
        KP::De("PictureAutoSize", "Picture AutoSize:", Lista({"0 - None", "1 - Proportional", "2 - Stretch", "3 - Adjusted"})),
        KP::Casilla("PictureUseTexture", "Picture Texture Option")}},
      {QStringLiteral("Colores"),
       {KP::ColorOle("BackColor"), KP::ColorOle("ForeColor"), KP::ColorOle("BorderColor"), KP::ColorOle("CaptionFontIn"),
        KP::ColorOle("CaptionFontOut"), KP::ColorOle("CaptionFontShadow"), KP::ColorOle("EffectLineColor"),
        KP::ColorOle("PictureMaskColor"), KP::ColorOle("EffectColorShade"), KP::ColorOle("EffectFadeToColor")}},
      {QStringLiteral("Image"), {KP::Picture("Picture"), KP::Picture("PictureTexture"), KP::Picture("MouseIcon")}},
  };
}

DialogoPropiedades* PaginasVyrPicture(VyrPicture* imagen, QWidget* padre) {
  // The table is built anew for each dialog. The caller receives the pointer, and padre may be
  // left out because the header gives it a null default.
  auto* dialogo = new DialogoPropiedades(imagen, DefinicionPaginasPicture(), padre);
  dialogo->FijarCargador(LeerImagenPagina);
  // The first argument must equal the key used on the Image page, as it ties that field to its
  // mark. MouseIcon, the third field there, gets none.
  dialogo->FijarMarcaImagen(QStringLiteral("Picture"), QStringLiteral("OptionPic"));
  dialogo->FijarMarcaImagen(QStringLiteral("PictureTexture"), QStringLiteral("OptionPicTexture"));
  dialogo->FijarTextoPNG(QStringLiteral("It is a PNG Image"));
  // Again, now that the PNG marks are known, so that the picture page shows its check box right.
  dialogo->Cargar();
  return dialogo;
}

}  // namespace cimbra
