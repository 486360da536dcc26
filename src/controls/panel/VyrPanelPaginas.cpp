/*
 * Builds the property dialog of a panel from a table of pages. Each page is a title with a list of
 * fields, and a field pairs a property's name with its label and, for choices, with the texts to
 * offer. The table goes to the dialog together with the panel. After that the function adds what
 * the table cannot express: an animation sample, the image reader and the flags tied to two
 * pictures. A second load follows these steps, and the caller gets the dialog.
 */
#include "controls/base/PaginaPropiedades.h"
#include "controls/frame/VyrFrame.h"
#include "controls/imaging/LecturaPNG.h"
#include "controls/panel/VyrPanel.h"

namespace cimbra {

namespace {

using KP = CampoPagina;

}  // namespace

// Fields in each page's order of exchange.
DialogoPropiedades* PaginasVyrPanel(VyrPanel* panel, QWidget* padre) {
  // The texts follow TypeAlignment from 0 to 8. The position in the list stands for the value, not
  // the number written in the text, so a text inserted or moved here would shift the meaning of
  // those after it.
  const QStringList alineacion{QStringLiteral("0 - Left Top"),     QStringLiteral("1 - Left Middle"),
                               QStringLiteral("2 - Left Bottom"),  QStringLiteral("3 - Right Top"),
                               QStringLiteral("4 - Right Middle"), QStringLiteral("5 - Right Bottom"),
                               QStringLiteral("6 - Center Top"),   QStringLiteral("7 - Center Middle"),
                               QStringLiteral("8 - Center Bottom")};
  // The picture alignment has its own copy because one of its texts differs. Changing an element
  // detaches the copy, so the caption's list keeps its own text.
  QStringList alineacionImagen = alineacion;
  // Only the text differs, by one space. Position 2 still means LeftBottom.
  alineacionImagen[2] = QStringLiteral("2- Left Bottom");
  // One list serves the four edges of the Windows look, in the order of TypeWinBorderStyle: 0 is
  // NoneBorder and 3 is ShadowBorder.
  const QStringList bordes{QStringLiteral("0 - None"), QStringLiteral("1 - Lowered"), QStringLiteral("2 - Raised"),
                           QStringLiteral("3 - Shadow")};
  // Shared by the four corner fields of the Custom page, where position 1 is the round corner.
  const QStringList esquinas{QStringLiteral("0 - Square Corner"), QStringLiteral("1 - Round Corner")};
  // The first text of a field is its key. The compiler cannot check it, so a key must keep its
  // exact spelling, "CaptionEfect" included. The calls after the table look fields up by the same
  // keys: renaming "PictureFrames", "Picture" or "PictureBackground" here means renaming it there
  // too. The labels are free text and can change alone.
  std::vector<DefinicionPagina> paginas{
      {QStringLiteral("General"),
       {KP::Casilla("CaptionGetShadow", "Caption Get Shadow"), KP::Casilla("CaptionEfect", "Caption Efect"),
        KP::TextoLibre("Caption", "Caption:"), KP::Casilla("Enabled", "Enabled"),
        KP::De("Appearance", "Appearance:", {QStringLiteral("0 - Windows"), QStringLiteral("1 - 3D"), QStringLiteral("2 - Custom")}),
        KP::De("CaptionAlignment", "Caption Alignment:", alineacion),
        // The second text is the library's own ("0 - Wrapped" stands for 1).
        KP::De("CaptionStyle", "Caption Style:", {QStringLiteral("0 - Standard"), QStringLiteral("0 - Wrapped")}),
        KP::De("BackStyle", "BackStyle:", {QStringLiteral("0 - Transparent"), QStringLiteral("1 - Opaque")})}},
      {QStringLiteral("Windows-3D"),
       {KP::Numero("Panel3DBorderOffset", "Panel 3D Border Offset:"),
        KP::Numero("Panel3DBorderWidth", "Panel 3D Border Width:"),
        KP::De("Panel3DBorderStyle", "Panel 3D Border Style:",
                   {QStringLiteral("0 - None"), QStringLiteral("1 - Lowered"), QStringLiteral("2 - Raised"),
                    QStringLiteral("3 - GB Lowered"), QStringLiteral("4 - GB Raised")}),
        KP::De("PanelFont3D", "Panel Font 3D:",
                   {QStringLiteral("0 - None"), QStringLiteral("1 - Lowered"), QStringLiteral("2 - Raised"),
                    QStringLiteral("3 - Lowered Shading"), QStringLiteral("4 - Raised Shading"), QStringLiteral("5 - Shadow")}),
        KP::De("WinBorderBottomStyle", "Border Bottom Style:", bordes),
        KP::De("WinBorderLeftStyle", "Border Left Style:", bordes),
        KP::De("WinBorderRightStyle", "Border Right Style:", bordes),
        KP::De("WinBorderTopStyle", "Border Top Style:", bordes),
        KP::De("WinContrast", "Contrast:", {QStringLiteral("0 - Low"), QStringLiteral("1 - Medium"), QStringLiteral("2 - High")}),
        KP::De("WinGradientDirection", "Gradient Direction:",
                   {QStringLiteral("0 - Top to Buttom"), QStringLiteral("1 - Buttom to Top"), QStringLiteral("2 - Left to Right"),
                    QStringLiteral("3 - Right to Left"), QStringLiteral("4 - Vertical Center"),
                    QStringLiteral("5 - Horizontal Center"), QStringLiteral("6 - Retangle Top to Border"),
                    QStringLiteral("7 - Retangle Border to Top")}),
        KP::De("WinOptionColor", "Option Color:", {QStringLiteral("0 - Themes"), QStringLiteral("0 - BackColor")})}},
      {QStringLiteral("Custom"),
       {KP::Numero("CustomBorderWidth", "Custom Border Width:"), KP::Numero("CustomBorderRadio", "Custom Border Radio:"),
        KP::De("CustomBorderLeftBottomStyle", "Custom Border Left Bottom Style:", esquinas),
        KP::De("CustomBorderLeftTopStyle", "Custom Border Left Top Style:", esquinas),
        KP::De("CustomBorderRightBottomStyle", "Custom Border Right Bottom Style:", esquinas),
        KP::De("CustomBorderRightTopStyle", "Custom Border Right Top Style:", esquinas),
        KP::De("CustomGradientDirection", "Custom Gradient Direction:",
                   {QStringLiteral("0 - Top to Buttom"), QStringLiteral("1 - Buttom to Top"), QStringLiteral("2 - Left to Right"),
                    QStringLiteral("3 - Right to Left"), QStringLiteral("4 - Vertical Center"),
                    QStringLiteral("5 - Horizontal Center"), QStringLiteral("6 - Retangle Center To Border"),
                    QStringLiteral("7 - Retangle Border To Center")}),
        KP::De("CustomGradientStyle", "Custom Gradient Style:", {QStringLiteral("0 - Use Texture"), QStringLiteral("1 - Use Gradient")})}},
      {QStringLiteral("Picture"),
       {KP::Casilla("PictureBackgroundUseMask", "Picture Background Use Mask"), KP::Numero("PictureFrames", "Picture Frames:"),
        KP::Casilla("PictureUseMask", "Picture Use Mask"), KP::Numero("PictureAnimDelay", "Picture Animation Delay:"),
        KP::Casilla("PictureAnimEnabled", "Picture Animation Enabled"),
        KP::De("PictureAlignment", "Picture Alignment:", alineacionImagen),
        KP::De("PictureBackgroundStyle", "Picture BackGround Style:",
                   {QStringLiteral("0 - Centered"), QStringLiteral("1 - Stretched"), QStringLiteral("2 - Tiled")})}},
      {QStringLiteral("Colores"),
       {KP::ColorOle("BackColor"), KP::ColorOle("ForeColor"), KP::ColorOle("WinBackColor"), KP::ColorOle("Panel3DHighLight"),
        KP::ColorOle("Panel3DShadow"), KP::ColorOle("Panel3DOffsetColor"), KP::ColorOle("CustomBorderColor"),
        KP::ColorOle("CustomGradientStart"), KP::ColorOle("CustomGradientEnds"), KP::ColorOle("CaptionFontIn"),
        KP::ColorOle("CaptionFontOut"), KP::ColorOle("CaptionFontShadow"), KP::ColorOle("PictureMaskColor"),
        KP::ColorOle("PanelFont3DHighLight"), KP::ColorOle("PanelFont3DShadow"), KP::ColorOle("Panel3DBorderColor")}},
      {QStringLiteral("Image"),
       {KP::Picture("Picture"),
        KP::Picture("PictureBackground", "PictureBackGround"),
        KP::Picture("MouseIcon")}},
  };
  // The dialog is neither shown nor deleted here. The pointer goes back to the caller, who decides
  // when it opens.
  auto* dialogo = new DialogoPropiedades(panel, paginas, padre);
  // The sample goes into the widget that holds the PictureFrames editor, found by key and not by
  // page number, so pages can be reordered. Without such an editor the dialog simply has no
  // sample.
  if (QWidget* campo = dialogo->Editor(QStringLiteral("PictureFrames"))) MuestraDeAnimacion(campo->parentWidget(), 1455);
  dialogo->FijarCargador(LeerImagenPagina);
  // Ties a picture field to the property that holds its flag: OptionPic for the picture,
  // OptionPicBackGround for the background. MouseIcon, the third picture field, gets none.
  dialogo->FijarMarcaImagen(QStringLiteral("Picture"), QStringLiteral("OptionPic"));
  dialogo->FijarMarcaImagen(QStringLiteral("PictureBackground"), QStringLiteral("OptionPicBackGround"));
  // Again, now that the PNG flags are known, so that the picture page shows its check box right.
  dialogo->Cargar();
  return dialogo;
}

}  // namespace cimbra
