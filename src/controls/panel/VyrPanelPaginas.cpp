#include "controls/base/PaginaPropiedades.h"
#include "controls/imaging/LecturaPNG.h"
#include "controls/panel/VyrPanel.h"

namespace cimbra {

namespace {

using KP = CampoPagina;

CampoPagina ListaPanel(const char* propiedad, const char* rotulo, QStringList opciones) {
  return {QString::fromLatin1(propiedad), QString::fromUtf8(rotulo), KP::Lista, std::move(opciones)};
}
CampoPagina NumeroPanel(const char* propiedad, const char* rotulo) {
  return {QString::fromLatin1(propiedad), QString::fromUtf8(rotulo), KP::Entero};
}
CampoPagina CasillaPanel(const char* propiedad, const char* rotulo) {
  return {QString::fromLatin1(propiedad), QString::fromUtf8(rotulo), KP::Logico};
}
CampoPagina ColorPanel(const char* propiedad) {
  return {QString::fromLatin1(propiedad), QString::fromLatin1(propiedad), KP::Color};
}

}  // namespace

DialogoPropiedades* PaginasVyrPanel(VyrPanel* panel, QWidget* padre) {
  const QStringList alineacion{QStringLiteral("0 - Left Top"),     QStringLiteral("1 - Left Middle"),
                               QStringLiteral("2 - Left Bottom"),  QStringLiteral("3 - Right Top"),
                               QStringLiteral("4 - Right Middle"), QStringLiteral("5 - Right Bottom"),
                               QStringLiteral("6 - Center Top"),   QStringLiteral("7 - Center Middle"),
                               QStringLiteral("8 - Center Bottom")};
  QStringList alineacionImagen = alineacion;
  alineacionImagen[2] = QStringLiteral("2- Left Bottom");
  const QStringList bordes{QStringLiteral("0 - None"), QStringLiteral("1 - Lowered"), QStringLiteral("2 - Raised"),
                           QStringLiteral("3 - Shadow")};
  const QStringList esquinas{QStringLiteral("0 - Square Corner"), QStringLiteral("1 - Round Corner")};
  std::vector<DefinicionPagina> paginas{
      {QStringLiteral("General"),
       {{QStringLiteral("Caption"), QStringLiteral("Caption:"), KP::Texto},
        ListaPanel("Appearance", "Appearance:", {QStringLiteral("0 - Windows"), QStringLiteral("1 - 3D"), QStringLiteral("2 - Custom")}),
        ListaPanel("CaptionAlignment", "Caption Alignment:", alineacion),
        // The second text is the library's own ("0 - Wrapped" stands for 1).
        ListaPanel("CaptionStyle", "Caption Style:", {QStringLiteral("0 - Standard"), QStringLiteral("0 - Wrapped")}),
        ListaPanel("BackStyle", "BackStyle:", {QStringLiteral("0 - Transparent"), QStringLiteral("1 - Opaque")}),
        CasillaPanel("CaptionEfect", "Caption Efect"), CasillaPanel("CaptionGetShadow", "Caption Get Shadow"),
        CasillaPanel("Enabled", "Enabled")}},
      {QStringLiteral("Windows-3D"),
       {ListaPanel("Panel3DBorderStyle", "Panel 3D Border Style:",
                   {QStringLiteral("0 - None"), QStringLiteral("1 - Lowered"), QStringLiteral("2 - Raised"),
                    QStringLiteral("3 - GB Lowered"), QStringLiteral("4 - GB Raised")}),
        ListaPanel("PanelFont3D", "Panel Font 3D:",
                   {QStringLiteral("0 - None"), QStringLiteral("1 - Lowered"), QStringLiteral("2 - Raised"),
                    QStringLiteral("3 - Lowered Shading"), QStringLiteral("4 - Raised Shading"), QStringLiteral("5 - Shadow")}),
        ListaPanel("WinBorderBottomStyle", "Border Bottom Style:", bordes),
        ListaPanel("WinBorderLeftStyle", "Border Left Style:", bordes),
        ListaPanel("WinBorderRightStyle", "Border Right Style:", bordes),
        ListaPanel("WinBorderTopStyle", "Border Top Style:", bordes),
        ListaPanel("WinContrast", "Contrast:", {QStringLiteral("0 - Low"), QStringLiteral("1 - Medium"), QStringLiteral("2 - High")}),
        ListaPanel("WinGradientDirection", "Gradient Direction:",
                   {QStringLiteral("0 - Top to Buttom"), QStringLiteral("1 - Buttom to Top"), QStringLiteral("2 - Left to Right"),
                    QStringLiteral("3 - Right to Left"), QStringLiteral("4 - Vertical Center"),
                    QStringLiteral("5 - Horizontal Center"), QStringLiteral("6 - Retangle Top to Border"),
                    QStringLiteral("7 - Retangle Border to Top")}),
        ListaPanel("WinOptionColor", "Option Color:", {QStringLiteral("0 - Themes"), QStringLiteral("0 - BackColor")}),
        NumeroPanel("Panel3DBorderOffset", "Panel 3D Border Offset:"),
        NumeroPanel("Panel3DBorderWidth", "Panel 3D Border Width:")}},
      {QStringLiteral("Custom"),
       {ListaPanel("CustomBorderLeftBottomStyle", "Custom Border Left Bottom Style:", esquinas),
        ListaPanel("CustomBorderLeftTopStyle", "Custom Border Left Top Style:", esquinas),
        ListaPanel("CustomBorderRightBottomStyle", "Custom Border Right Bottom Style:", esquinas),
        ListaPanel("CustomBorderRightTopStyle", "Custom Border Right Top Style:", esquinas),
        ListaPanel("CustomGradientDirection", "Custom Gradient Direction:",
                   {QStringLiteral("0 - Top to Buttom"), QStringLiteral("1 - Buttom to Top"), QStringLiteral("2 - Left to Right"),
                    QStringLiteral("3 - Right to Left"), QStringLiteral("4 - Vertical Center"),
                    QStringLiteral("5 - Horizontal Center"), QStringLiteral("6 - Retangle Center To Border"),
                    QStringLiteral("7 - Retangle Border To Center")}),
        ListaPanel("CustomGradientStyle", "Custom Gradient Style:", {QStringLiteral("0 - Use Texture"), QStringLiteral("1 - Use Gradient")}),
        NumeroPanel("CustomBorderWidth", "Custom Border Width:"), NumeroPanel("CustomBorderRadio", "Custom Border Radio:")}},
      {QStringLiteral("Picture"),
       {ListaPanel("PictureAlignment", "Picture Alignment:", alineacionImagen),
        ListaPanel("PictureBackgroundStyle", "Picture BackGround Style:",
                   {QStringLiteral("0 - Centered"), QStringLiteral("1 - Stretched"), QStringLiteral("2 - Tiled")}),
        CasillaPanel("PictureBackgroundUseMask", "Picture Background Use Mask"), NumeroPanel("PictureFrames", "Picture Frames:"),
        CasillaPanel("PictureUseMask", "Picture Use Mask"), NumeroPanel("PictureAnimDelay", "Picture Animation Delay:"),
        CasillaPanel("PictureAnimEnabled", "Picture Animation Enabled")}},
      {QStringLiteral("Colores"),
       {ColorPanel("BackColor"), ColorPanel("ForeColor"), ColorPanel("WinBackColor"), ColorPanel("Panel3DHighLight"),
        ColorPanel("Panel3DShadow"), ColorPanel("Panel3DOffsetColor"), ColorPanel("CustomBorderColor"),
        ColorPanel("CustomGradientStart"), ColorPanel("CustomGradientEnds"), ColorPanel("CaptionFontIn"),
        ColorPanel("CaptionFontOut"), ColorPanel("CaptionFontShadow"), ColorPanel("PictureMaskColor")}},
      {QStringLiteral("ImagePNG"),
       {{QStringLiteral("Picture"), QStringLiteral("Picture"), KP::Imagen},
        {QStringLiteral("PictureBackground"), QStringLiteral("PictureBackground"), KP::Imagen},
        {QStringLiteral("MouseIcon"), QStringLiteral("MouseIcon"), KP::Imagen}}},
  };
  auto* dialogo = new DialogoPropiedades(panel, paginas, padre);
  dialogo->FijarCargador(LeerImagenPagina);
  dialogo->FijarMarcaImagen(QStringLiteral("Picture"), QStringLiteral("OptionPic"));
  dialogo->FijarMarcaImagen(QStringLiteral("PictureBackground"), QStringLiteral("OptionPicBackGround"));
  return dialogo;
}

}  // namespace cimbra
