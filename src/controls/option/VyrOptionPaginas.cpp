#include "controls/base/PaginaPropiedades.h"
#include "controls/imaging/LecturaPNG.h"
#include "controls/option/VyrOption.h"

namespace cimbra {

namespace {

using KO = CampoPagina;

CampoPagina ListaOpcion(const char* propiedad, const char* rotulo, QStringList opciones) {
  return {QString::fromLatin1(propiedad), QString::fromUtf8(rotulo), KO::Lista, std::move(opciones)};
}
CampoPagina CasillaOpcion(const char* propiedad, const char* rotulo) {
  return {QString::fromLatin1(propiedad), QString::fromUtf8(rotulo), KO::Logico};
}
CampoPagina NumeroOpcion(const char* propiedad, const char* rotulo) {
  return {QString::fromLatin1(propiedad), QString::fromUtf8(rotulo), KO::Entero};
}
CampoPagina ColorOpcion(const char* propiedad) {
  return {QString::fromLatin1(propiedad), QString::fromLatin1(propiedad), KO::Color};
}
CampoPagina ImagenOpcion(const char* propiedad) {
  return {QString::fromLatin1(propiedad), QString::fromLatin1(propiedad), KO::Imagen};
}

}  // namespace

// Fields in each page's order of reading.
DialogoPropiedades* PaginasVyrOption(VyrOption* opcion, QWidget* padre) {
  std::vector<DefinicionPagina> paginas{
      {QStringLiteral("General"),
       {CasillaOpcion("Locked", "Locked"), CasillaOpcion("CaptionFontShadow", "Caption Font Shadow"),
        CasillaOpcion("CaptionEffect", "Caption Effect"), CasillaOpcion("Value", "Option Value"),
        CasillaOpcion("DrawFocus", "Draw Focus"),
        {QStringLiteral("Caption"), QStringLiteral("Caption:"), KO::Texto},
        CasillaOpcion("Enabled", "Enabled"),
        ListaOpcion("Appearance", "Appearance:",
                    {QStringLiteral("0 - Windows"), QStringLiteral("1 - 3D Standard"), QStringLiteral("2 - Office"),
                     QStringLiteral("3 - IE Windows"), QStringLiteral("4 - Custom")}),
        ListaOpcion("CaptionStyle", "Caption Style:", {QStringLiteral("0 - Standard"), QStringLiteral("1 - Wrapped")}),
        ListaOpcion("BackStyle", "BackStyle:", {QStringLiteral("0 - Transparent"), QStringLiteral("1 - Opaque")}),
        ListaOpcion("Alignment", "Alignment:", {QStringLiteral("0 - Left Justify"), QStringLiteral("1 - Right Justify")}),
        ListaOpcion("OptionCustomStyle", "Check Custom Style:",
                    {QStringLiteral("0 - Top Light"), QStringLiteral("1 - Bottom Light"), QStringLiteral("2 - Left Light"),
                     QStringLiteral("3 - Right Light")})}},
      {QStringLiteral("Picture"),
       {NumeroOpcion("PictureFrames", "Picture Frames:"), CasillaOpcion("PictureUseMask", "Picture Use Mask"),
        NumeroOpcion("PictureAnimDelay", "Picture Animation Delay:"),
        CasillaOpcion("PictureAnimEnabled", "Picture Animation Enabled"),
        ListaOpcion("PictureAlignment", "Picture Alignment:",
                    {QStringLiteral("0 - Left Caption"), QStringLiteral("1 - Right Caption"), QStringLiteral("2 - Left Justify"),
                     QStringLiteral("3 - Right Justify")}),
        CasillaOpcion("PictureSelect", "Picture Select Option")}},
      {QStringLiteral("Colores"),
       {ColorOpcion("BackColor"), ColorOpcion("ForeColor"), ColorOpcion("OptionOfficeOverColor"),
        ColorOpcion("OptionOfficeBackColor"), ColorOpcion("OptionOfficeMarkColor"), ColorOpcion("OptionIEOverColor"),
        ColorOpcion("OptionIEMarkColor"), ColorOpcion("OptionCustomStartColor"), ColorOpcion("OptionCustomEndsColor"),
        ColorOpcion("OptionCustomBorderColor"), ColorOpcion("OptionCustomMarkColor"), ColorOpcion("CaptionFontIn"),
        ColorOpcion("CaptionFontOut"), ColorOpcion("CaptionShadowColor"), ColorOpcion("BorderColor"),
        ColorOpcion("RectangleBackColor"), ColorOpcion("PictureMaskColor")}},
      {QStringLiteral("ImagePNG"),
       {ImagenOpcion("Picture"), ImagenOpcion("PictureOptioned"), ImagenOpcion("PictureUnOptioned"),
        ImagenOpcion("MouseIcon")}},
  };
  auto* dialogo = new DialogoPropiedades(opcion, paginas, padre);
  dialogo->FijarCargador(LeerImagenPagina);
  dialogo->FijarMarcaImagen(QStringLiteral("Picture"), QStringLiteral("OptionPic"));
  dialogo->FijarMarcaImagen(QStringLiteral("PictureOptioned"), QStringLiteral("OptionPicOptioned"));
  dialogo->FijarMarcaImagen(QStringLiteral("PictureUnOptioned"), QStringLiteral("OptionPicUnOptioned"));
  return dialogo;
}

}  // namespace cimbra
