/*
 * Builds the property dialog of a VyrFrame and the animation sample shown on one of its pages. The
 * dialog is made from a table of pages, where each entry gives a property's name, the kind of
 * editor and, for most kinds, a label. The sample is itself a small VyrFrame holding plain labels,
 * placed by twips turned into pixels, with a strip drawn at run time. Order matters at the end:
 * the dialog must exist before the sample can find its page, and the loader and picture flag are
 * set before the final Cargar.
 */
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/base/PaginaPropiedades.h"
#include "controls/frame/VyrFrame.h"
#include "controls/imaging/LecturaPNG.h"

namespace cimbra {

namespace {

using KF = CampoPagina;

// Twips of the page's layout in pixels.
constexpr int Px(int twips) { return twips / 15; }

// Our sample strip: four frames of a dot turning round a ring, on the mask colour (magenta).
QPixmap TiraDeMuestra() {
  // Frames are 33 pixels apart, so four take 132 of the 133 columns; the centres fall at x = 16,
  // 49, 82 and 115.
  QImage tira(133, 34, QImage::Format_RGB32);
  tira.fill(QColor(255, 0, 255));
  QPainter p(&tira);
  // Smoothed edges would blend with the magenta and leave pixels that no longer equal the mask
  // colour.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int k = 0; k < 4; ++k) {
    const QPoint c(k * 33 + 16, 17);
    p.setPen(QPen(QColor(60, 90, 150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 11, 11);
    // Offsets from the ring's centre, one per frame: top, right, bottom, left, which is clockwise
    // because y grows downward. With the dot's radius of 4 the drawing reaches about 15 pixels
    // from the centre, so it stays within its own 33-pixel frame.
    const QPoint punto[4] = {{0, -11}, {11, 0}, {0, 11}, {-11, 0}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(c + punto[k], 4, 4);
  }
  return QPixmap::fromImage(tira);
}

}  // namespace

// Everything inside the group is placed by fixed pixel positions, not by a layout, so a change to
// one position or size has to be checked against the others by hand. The labels are children of
// the group and the group is a child of the sheet, so they are deleted with it.
void MuestraDeAnimacion(QWidget* hoja, int altoTwips) {
  auto* grupo = new VyrFrame(hoja);
  grupo->InitProperties();
  grupo->SetCaption(QStringLiteral("Sample for Animation:"));
  grupo->setFixedSize(Px(5715), Px(altoTwips));
  auto* rotulo = new QLabel(QStringLiteral("Picture:"), grupo);
  rotulo->move(Px(390), Px(420));
  auto* imagen = new QLabel(grupo);
  imagen->setFrameShape(QFrame::Box);
  imagen->setLineWidth(1);
  imagen->setPixmap(TiraDeMuestra());
  // This is 137 by 38 pixels, enough for the 133 by 34 strip inside the one-pixel box line without
  // clipping or scaling.
  imagen->setGeometry(Px(390), Px(660), Px(2055), Px(570));
  imagen->setObjectName(QStringLiteral("Image1"));
  // Fixed text, not read from any frame. The count of 4 has to agree with the number of frames
  // TiraDeMuestra draws.
  const char* textos[3] = {"Picture Use Mask = True", "Picture Animation Enabled = True", "Picture Frames = 4"};
  // Starts at the design width of 381 pixels and only grows. At the design width a label ends at
  // pixel 370, and 8 more gives 378, so the group keeps 381; a label 200 pixels wide ends at 391
  // and widens the group to 399.
  int derecha = Px(5715);
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(QString::fromLatin1(textos[i]), grupo);
    // Never clipped: as wide as its text where the font is wider than the layout's.
    l->setGeometry(Px(2880), Px(420 + 270 * i), std::max(Px(2685), l->sizeHint().width()), Px(255));
    derecha = std::max(derecha, l->geometry().right() + 8);
  }
  // Fixed a second time because the width is known only after the labels have been measured.
  grupo->setFixedSize(derecha, Px(altoTwips));
  // In a form layout the group takes a whole row across both columns; another kind of layout just
  // appends it. A sheet without a layout still owns the group, but nothing positions it there.
  if (auto* forma = qobject_cast<QFormLayout*>(hoja->layout())) forma->addRow(grupo);
  else if (hoja->layout()) hoja->layout()->addWidget(grupo);
}

// Fields in each page's order of exchange.
DialogoPropiedades* PaginasVyrFrame(VyrFrame* marco, QWidget* padre) {
  // Used for the caption's 3-D style only. The frame's 3-D style has its own list below, whose
  // entries 3 and 4 mean something else and which has no shadow entry.
  const QStringList estilos3D{QStringLiteral("0 - None"), QStringLiteral("1 - Lowered"), QStringLiteral("2 - Raised"),
                              QStringLiteral("3 - Lowered Shading"), QStringLiteral("4 - Raised Shading"),
                              QStringLiteral("5 - Shadow")};
  // Shared by the Custom caption and the Custom frame, so an edit here changes both lists.
  const QStringList opciones{QStringLiteral("0 - Use Texture"), QStringLiteral("1 - Horizontal Gradient"),
                             QStringLiteral("2 - Vertical Gradient"), QStringLiteral("3 - TopToBottom Gradient")};
  // The numbers follow TypeCaptionAlignment, where right is 1 and center is 2, so the entries must
  // not be rearranged into left, center, right.
  const QStringList alineacion{QStringLiteral("0 - Left"), QStringLiteral("1 - Right"), QStringLiteral("2 - Center")};
  // Names are matched as text, so a misspelt property is not caught by the compiler. Frame3DWidth
  // and Caption3DOffset are given an explicit range reaching below zero, so negative numbers can
  // be entered; the other number fields keep the default limits of Numero.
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
  // The PictureFrames editor serves to find its page: its parent is the sheet that receives the
  // sample, 1635 twips or 109 pixels high. Without such an editor the sample is left out and the
  // dialog still works.
  if (QWidget* campo = dialogo->Editor(QStringLiteral("PictureFrames"))) MuestraDeAnimacion(campo->parentWidget(), 1635);
  dialogo->FijarCargador(LeerImagenPagina);
  // Only Picture is tied to a flag property; the two textures and MouseIcon are given none here.
  dialogo->FijarMarcaImagen(QStringLiteral("Picture"), QStringLiteral("OptionPic"));
  // Again, now that the PNG flags are known, so that the picture page shows its check box right.
  dialogo->Cargar();
  return dialogo;
}

}  // namespace cimbra
