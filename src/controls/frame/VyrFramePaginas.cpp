#include "controls/base/PaginaPropiedades.h"
#include "controls/frame/VyrFrame.h"
#include "controls/imaging/LecturaPNG.h"

namespace cimbra {

namespace {

using K = CampoPagina;

CampoPagina Lista(const char* propiedad, const char* rotulo, QStringList opciones) {
  return {QString::fromLatin1(propiedad), QString::fromUtf8(rotulo), K::Lista, std::move(opciones)};
}
CampoPagina Numero(const char* propiedad, const char* rotulo, int minimo = -32768, int maximo = 32767) {
  return {QString::fromLatin1(propiedad), QString::fromUtf8(rotulo), K::Entero, {}, minimo, maximo};
}
CampoPagina Casilla(const char* propiedad, const char* rotulo) {
  return {QString::fromLatin1(propiedad), QString::fromUtf8(rotulo), K::Logico};
}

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
       {Casilla("Enabled", "Enabled"),
        {QStringLiteral("Caption"), QStringLiteral("Caption:"), K::Texto},
        Lista("Appearance", "Appearance:",
              {QStringLiteral("0 - Windows"), QStringLiteral("1 - 3D"), QStringLiteral("2 - Flat"), QStringLiteral("3 - Custom"),
               QStringLiteral("4 - Vyr")}),
        Lista("BackStyle", "BackStyle:", {QStringLiteral("0 - Transparent"), QStringLiteral("1 - Opaque")}),
        Lista("CaptionAlignment", "Caption Alignment:", alineacion),
        Lista("CaptionPosition", "Caption Position:",
              {QStringLiteral("0 - Top"), QStringLiteral("1 - Bottom"), QStringLiteral("2 - Left To Up"),
               QStringLiteral("3 - Left To Down"), QStringLiteral("4 - Right to Down"), QStringLiteral("5 - Right to Up")})}},
      {QStringLiteral("Windows-3D-Flat "),
       {Numero("FlatBorderWidth", "Flat Border Width:"), Numero("Frame3DWidth", "Frame 3DWidth:", -2147483647, 2147483647),
        Numero("Caption3DOffset", "Caption 3DOffset:", -2147483647, 2147483647), Numero("WinBorderWidth", "Border Width:"),
        Numero("WinRadio", "Radio:"),
        Lista("WinBorderOption", "Border Option:",
              {QStringLiteral("0 - BackGround"), QStringLiteral("1 - XPBorderColor"), QStringLiteral("2 - UserBackColor")}),
        Lista("Caption3DStyle", "Caption 3D Style:", estilos3D),
        Lista("Frame3DStyle", "Frame 3D Style:",
              {QStringLiteral("0 - None"), QStringLiteral("1 - Lowered"), QStringLiteral("2 - Raised"),
               QStringLiteral("3 - GB Lowered"), QStringLiteral("4 - GB Raised")})}},
      {QStringLiteral("Custom"),
       {Casilla("CustomTextureUseMask", "Custom Texture Use Mask"), Numero("CustomDistBorder", "CustomDist Border:"),
        Numero("CustomCaptionHeight", "CustomCaption Height:"), Casilla("CustomFontShadow", "Custom Font Shadow"),
        Casilla("CustomCaptionEffect", "Custom Caption Efect"),
        Casilla("CustomFrameGradientInverse", "Custom Frame Gradient Inverse"),
        Casilla("CustomCaptionGradientInverse", "Custom Caption Gradient Inverse"),
        Numero("CustomBorderWidth", "Custom Border Width:"),
        Lista("CustomCaptionAlignment", "Custom Caption Alignment:", alineacion),
        Lista("CustomCaptionOption", "Custom Caption Option:", opciones),
        Lista("CustomPosition", "Custom Position:", {QStringLiteral("0 - Top"), QStringLiteral("1 - Bottom")}),
        Lista("CustomFrameOption", "Custom Frame Option:", opciones)}},
      {QStringLiteral("Vyr"),
       {Casilla("VyrCanMove", "Vyr Can Move"), Casilla("VyrCanClose", "Vyr Can Close"), Casilla("VyrValue", "Vyr Value"),
        Numero("VyrBorderWidth", "Vyr Border Width:"), Casilla("VyrShadow", "Vyr Shadow"),
        Lista("VyrBackStyle", "Vyr BackStyle:", {QStringLiteral("0 - Rectangle"), QStringLiteral("1 - Round Border")})}},
      {QStringLiteral("Picture"),
       {Numero("PictureFrames", "Picture Frames:"), Casilla("PictureAnimEnabled", "Picture Animation Enabled"),
        Numero("PictureAnimDelay", "Picture Animation Delay:"), Casilla("PictureUseMask", "Picture Use Mask"),
        Lista("PictureAlignment", "Picture Alignment:", {QStringLiteral("0 - Left"), QStringLiteral("1 - Right")})}},
      {QStringLiteral("Colores"),
       {{QStringLiteral("BackColor"), QStringLiteral("BackColor"), K::Color},
        {QStringLiteral("ForeColor"), QStringLiteral("ForeColor"), K::Color},
        {QStringLiteral("WinForeColor"), QStringLiteral("WinForeColor"), K::Color},
        {QStringLiteral("WinBorderColor"), QStringLiteral("WinBorderColor"), K::Color},
        {QStringLiteral("FlatBorderColor"), QStringLiteral("FlatBorderColor"), K::Color},
        {QStringLiteral("Frame3DHighLight"), QStringLiteral("Frame3DHighLight"), K::Color},
        {QStringLiteral("Frame3DShadow"), QStringLiteral("Frame3DShadow"), K::Color},
        {QStringLiteral("CustomBorderColor"), QStringLiteral("CustomBorderColor"), K::Color},
        {QStringLiteral("CustomUserColorCaption"), QStringLiteral("CustomUserColorCaption"), K::Color},
        {QStringLiteral("VyrBorderColor"), QStringLiteral("VyrBorderColor"), K::Color},
        {QStringLiteral("VyrBackColor"), QStringLiteral("VyrBackColor"), K::Color},
        {QStringLiteral("VyrForecolor"), QStringLiteral("VyrForecolor"), K::Color},
        {QStringLiteral("PictureMask"), QStringLiteral("PictureMask"), K::Color}}},
      {QStringLiteral("Image"),
       {{QStringLiteral("Picture"), QStringLiteral("Picture"), K::Imagen},
        {QStringLiteral("CustomTextureCaption"), QStringLiteral("CustomTextureCaption"), K::Imagen},
        {QStringLiteral("CustomTextureFrame"), QStringLiteral("CustomTextureFrame"), K::Imagen},
        {QStringLiteral("MouseIcon"), QStringLiteral("MouseIcon"), K::Imagen}}},
  };
  auto* dialogo = new DialogoPropiedades(marco, paginas, padre);
  dialogo->FijarCargador(LeerImagenPagina);
  dialogo->FijarMarcaImagen(QStringLiteral("Picture"), QStringLiteral("OptionPic"));
  return dialogo;
}

}  // namespace cimbra
