/*
 * Builds the dialog that edits an option button's properties. A local table describes the pages
 * and their fields by property name, and the dialog is constructed from that table, the control
 * and the parent widget. The picture handling is then attached: an animation sample, an image
 * loader and the name of the PNG flag for three of the pictures. The values are loaded after that
 * setup, and the dialog goes back to the caller.
 */
#include "controls/base/PaginaPropiedades.h"
#include "controls/frame/VyrFrame.h"
#include "controls/imaging/LecturaPNG.h"
#include "controls/option/VyrOption.h"

namespace cimbra {

namespace {

using KO = CampoPagina;

}  // namespace

// Fields in each page's order of exchange.
DialogoPropiedades* PaginasVyrOption(VyrOption* opcion, QWidget* padre) {
  // The first text of a field is the property's name, the same key the control uses for its own
  // reads, as with "Value", "Caption" and "Appearance"; a changed spelling would no longer match.
  // The choices of a list stand in the order of their numbers: "2 - Office" is at position 2,
  // counting from 0, and OfficeThemeOption is 2. A new choice therefore goes at the end, with its
  // enum value.
  std::vector<DefinicionPagina> paginas{
      {QStringLiteral("General"),
       {KO::Casilla("Locked", "Locked"), KO::Casilla("CaptionFontShadow", "Caption Font Shadow"),
        KO::Casilla("CaptionEffect", "Caption Effect"), KO::Casilla("Value", "Option Value"),
        KO::Casilla("DrawFocus", "Draw Focus"),
        KO::TextoLibre("Caption", "Caption:"),
        KO::Casilla("Enabled", "Enabled"),
        KO::De("Appearance", "Appearance:",
                    {QStringLiteral("0 - Windows"), QStringLiteral("1 - 3D Standard"), QStringLiteral("2 - Office"),
                     QStringLiteral("3 - IE Windows"), QStringLiteral("4 - Custom")}),
        KO::De("CaptionStyle", "Caption Style:", {QStringLiteral("0 - Standard"), QStringLiteral("1 - Wrapped")}),
        KO::De("BackStyle", "BackStyle:", {QStringLiteral("0 - Transparent"), QStringLiteral("1 - Opaque")}),
        KO::De("Alignment", "Alignment:", {QStringLiteral("0 - Left Justify"), QStringLiteral("1 - Right Justify")}),
        KO::De("OptionCustomStyle", "Check Custom Style:",
                    {QStringLiteral("0 - Top Light"), QStringLiteral("1 - Bottom Light"), QStringLiteral("2 - Left Light"),
                     QStringLiteral("3 - Right Light")})}},
      {QStringLiteral("Picture"),
       {KO::Numero("PictureFrames", "Picture Frames:"), KO::Casilla("PictureUseMask", "Picture Use Mask"),
        KO::Numero("PictureAnimDelay", "Picture Animation Delay:"),
        KO::Casilla("PictureAnimEnabled", "Picture Animation Enabled"),
        KO::De("PictureAlignment", "Picture Alignment:",
                    {QStringLiteral("0 - Left Caption"), QStringLiteral("1 - Right Caption"), QStringLiteral("2 - Left Justify"),
                     QStringLiteral("3 - Right Justify")}),
        KO::Casilla("PictureSelect", "Picture Select Option")}},
      {QStringLiteral("Colores"),
       {KO::ColorOle("BackColor"), KO::ColorOle("ForeColor"), KO::ColorOle("OptionOfficeOverColor"),
        KO::ColorOle("OptionOfficeBackColor"), KO::ColorOle("OptionOfficeMarkColor"), KO::ColorOle("OptionIEOverColor"),
        KO::ColorOle("OptionIEBackColor"), KO::ColorOle("OptionIEMarkColor"), KO::ColorOle("OptionCustomStartColor"), KO::ColorOle("OptionCustomEndsColor"),
        KO::ColorOle("OptionCustomBorderColor"), KO::ColorOle("OptionCustomMarkColor"), KO::ColorOle("CaptionFontIn"),
        KO::ColorOle("CaptionFontOut"), KO::ColorOle("CaptionShadowColor"), KO::ColorOle("BorderColor"),
        KO::ColorOle("RectangleBackColor"), KO::ColorOle("RectangleColorFocus"), KO::ColorOle("PictureMaskColor")}},
      {QStringLiteral("Image"),
       {KO::Picture("Picture"), KO::Picture("PictureOptioned"), KO::Picture("PictureUnOptioned"),
        KO::Picture("MouseIcon")}},
  };
  auto* dialogo = new DialogoPropiedades(opcion, paginas, padre);
  // The sample is given the parent of the PictureFrames editor, so it belongs with that field. If
  // the dialog has no such editor the step is skipped and the rest of the setup still runs.
  if (QWidget* campo = dialogo->Editor(QStringLiteral("PictureFrames"))) MuestraDeAnimacion(campo->parentWidget(), 1635);
  dialogo->FijarCargador(LeerImagenPagina);
  // Each flag name is written out because it cannot be formed from the property name: "Picture"
  // goes with "OptionPic". MouseIcon, on the same page, gets no flag.
  dialogo->FijarMarcaImagen(QStringLiteral("Picture"), QStringLiteral("OptionPic"));
  dialogo->FijarMarcaImagen(QStringLiteral("PictureOptioned"), QStringLiteral("OptionPicOptioned"));
  dialogo->FijarMarcaImagen(QStringLiteral("PictureUnOptioned"), QStringLiteral("OptionPicUnOptioned"));
  dialogo->FijarTextoPNG(QStringLiteral("It is a PNG Image"));
  // Again, now that the PNG flags are known, so that the picture page shows its check box right.
  dialogo->Cargar();
  // Nothing here shows or deletes the dialog; that is left to the caller and to the parent, which
  // the header lets be null.
  return dialogo;
}

}  // namespace cimbra
