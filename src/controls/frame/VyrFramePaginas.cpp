#include "controls/base/PaginaPropiedades.h"
#include "controls/frame/VyrFrame.h"
#include "controls/imaging/LecturaPNG.h"

namespace cimbra {

namespace {

using KF = CampoPagina;

}  // namespace

// Fields in each page's order of exchange.
DialogoPropiedades* PaginasVyrFrame(VyrFrame* marco, QWidget* padre) {
  const QStringList estilos3D{QStringLiteral("0 - None"), QStringLiteral("1 - Lowered"), QStringLiteral("2 - Raised"),
                              QStringLiteral("3 - Lowered Shading"), QStringLiteral("4 - Raised Shading"),
                              QStringLiteral("5 - Shadow")};
  const QStringList opciones{QStringLiteral("0 - Use Texture"), QStringLiteral("1 - Horizontal Gradient"),
                             QStringLiteral("2 - Vertical Gradient"), QStringLiteral("3 - TopToBottom Gradient")};
  const QStringList alineacion{QStringLiteral("0 - Left"), QStringLiteral("1 - Right"), QStringLiteral("2 - Center")};
  std::vector<DefinicionPagina> paginas{
      {QStringLiteral("General"),
       {KF::Casilla("Enabled", "Enabled"),
        KF::TextoLibre("Caption", "Caption:"),
        KF::De("Appearance", "Appearance:",
              {QStringLiteral("0 - Windows"), QStringLiteral("1 - 3D"), QStringLiteral("2 - Flat"), QStringLiteral("3 - Custom"),
               QStringLiteral("4 - Vyr")}),
        KF::De("BackStyle", "BackStyle:", {QStringLiteral("0 - Transparent"), QStringLiteral("1 - Opaque")}),
        KF::De("CaptionAlignment", "Caption Alignment:", alineacion),
        KF::De("CaptionPosition", "Caption Position:",
              {QStringLiteral("0 - Top"), QStringLiteral("1 - Bottom"), QStringLiteral("2 - Left To Up"),
               QStringLiteral("3 - Left To Down"), QStringLiteral("4 - Right to Down"), QStringLiteral("5 - Right to Up")})}},
      {QStringLiteral("Windows-3D-Flat "),
       {KF::Numero("FlatBorderWidth", "Flat Border Width:"), KF::Numero("Frame3DWidth", "Frame 3DWidth:", -2147483647, 2147483647),
        KF::Numero("Caption3DOffset", "Caption 3DOffset:", -2147483647, 2147483647), KF::Numero("WinBorderWidth", "Border Width:"),
        KF::Numero("WinRadio", "Radio:"),
        KF::De("WinBorderOption", "Border Option:",
              {QStringLiteral("0 - BackGround"), QStringLiteral("1 - XPBorderColor"), QStringLiteral("2 - UserBackColor")}),
        KF::De("Caption3DStyle", "Caption 3D Style:", estilos3D),
        KF::De("Frame3DStyle", "Frame 3D Style:",
              {QStringLiteral("0 - None"), QStringLiteral("1 - Lowered"), QStringLiteral("2 - Raised"),
               QStringLiteral("3 - GB Lowered"), QStringLiteral("4 - GB Raised")})}},
      {QStringLiteral("Custom"),
       {KF::Casilla("CustomTextureUseMask", "Custom Texture Use Mask"), KF::Numero("CustomDistBorder", "CustomDist Border:"),
        KF::Numero("CustomCaptionHeight", "CustomCaption Height:"), KF::Casilla("CustomFontShadow", "Custom Font Shadow"),
        KF::Casilla("CustomCaptionEffect", "Custom Caption Efect"),
        KF::Casilla("CustomFrameGradientInverse", "Custom Frame Gradient Inverse"),
        KF::Casilla("CustomCaptionGradientInverse", "Custom Caption Gradient Inverse"),
        KF::Numero("CustomBorderWidth", "Custom Border Width:"),
        KF::De("CustomCaptionAlignment", "Custom Caption Alignment:", alineacion),
        KF::De("CustomCaptionOption", "Custom Caption Option:", opciones),
        KF::De("CustomPosition", "Custom Position:", {QStringLiteral("0 - Top"), QStringLiteral("1 - Bottom")}),
        KF::De("CustomFrameOption", "Custom Frame Option:", opciones)}},
      {QStringLiteral("Vyr"),
       {KF::Casilla("VyrCanMove", "Vyr Can Move"), KF::Casilla("VyrCanClose", "Vyr Can Close"), KF::Casilla("VyrValue", "Vyr Value"),
        KF::Numero("VyrBorderWidth", "Vyr Border Width:"), KF::Casilla("VyrShadow", "Vyr Shadow"),
        KF::De("VyrBackStyle", "Vyr BackStyle:", {QStringLiteral("0 - Rectangle"), QStringLiteral("1 - Round Border")})}},
      {QStringLiteral("Picture"),
       {KF::Numero("PictureFrames", "Picture Frames:"), KF::Casilla("PictureAnimEnabled", "Picture Animation Enabled"),
        KF::Numero("PictureAnimDelay", "Picture Animation Delay:"), KF::Casilla("PictureUseMask", "Picture Use Mask"),
        KF::De("PictureAlignment", "Picture Alignment:", {QStringLiteral("0 - Left"), QStringLiteral("1 - Right")})}},
      {QStringLiteral("Colores"),
       {KF::ColorOle("BackColor"),
        KF::ColorOle("ForeColor"),
        KF::ColorOle("WinForeColor"),
        KF::ColorOle("WinBorderColor"),
        KF::ColorOle("FlatBorderColor"),
        KF::ColorOle("Caption3DHighLight"),
        KF::ColorOle("Caption3DShadow"),
        KF::ColorOle("Frame3DHighLight"),
        KF::ColorOle("Frame3DShadow"),
        KF::ColorOle("CustomBorderColor"),
        KF::ColorOle("CustomCaptionGradientStart"),
        KF::ColorOle("CustomCaptionGradientEnds"),
        KF::ColorOle("CustomFrameGradientStart"),
        KF::ColorOle("CustomFrameGradientEnds"),
        KF::ColorOle("CustomFontOut"),
        KF::ColorOle("CustomFontIn"),
        KF::ColorOle("CustomFontShadowColor"),
        KF::ColorOle("CustomUserColorFrame"),
        KF::ColorOle("CustomUserColorCaption"),
        KF::ColorOle("VyrBorderColor"),
        KF::ColorOle("VyrBackColor"),
        KF::ColorOle("VyrForecolor"),
        KF::ColorOle("PictureMask")}},
      {QStringLiteral("Image"),
       {KF::Picture("Picture"),
        KF::Picture("CustomTextureCaption"),
        KF::Picture("CustomTextureFrame"),
        KF::Picture("MouseIcon")}},
  };
  auto* dialogo = new DialogoPropiedades(marco, paginas, padre);
  dialogo->FijarCargador(LeerImagenPagina);
  dialogo->FijarMarcaImagen(QStringLiteral("Picture"), QStringLiteral("OptionPic"));
  // Again, now that the PNG flags are known, so that the picture page shows its check box right.
  dialogo->Cargar();
  return dialogo;
}

}  // namespace cimbra
