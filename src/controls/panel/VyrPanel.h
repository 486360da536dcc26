#pragma once
// Container panel: a background in one of three looks (Windows-style contrast gradient
// with edge borders, 3-D bevels, custom gradient with a frame), and a caption with
// relief or outline effects. Other controls are placed on it as its children.
#include <QPixmap>

#include "controls/base/AcercaVyr.h"
#include "controls/base/AnimacionVyr.h"

#include "controls/base/ControlVyr.h"
#include "controls/base/VyrGradiente.h"

namespace cimbra {

class VyrPanel : public ControlVyr, public MiembrosFuenteVyr {
  Q_OBJECT

 public:
  enum TypeAppearance { Windows = 0, Window3D = 1, Custom = 2 };
  enum TypeBackStyle { Transparent = 0, Opaque = 1 };
  enum TypeAlignment {
    LeftTop = 0, LeftMiddle = 1, LeftBottom = 2, RightTop = 3, RightMiddle = 4, RightBottom = 5,
    CenterTop = 6, CenterMiddle = 7, CenterBottom = 8
  };
  enum TypeCaptionStyle { StandardCaption = 0, WrappedCaption = 1 };
  enum TypePanel3DStyle { None3D = 0, Lowered3D = 1, Raised3D = 2, GBLowered3D = 3, GBRaised3D = 4 };
  enum TypeWinBorderStyle { NoneBorder = 0, LoweredBorder = 1, RaisedBorder = 2, ShadowBorder = 3 };
  enum TypePanelFont3D {
    NoneFont3D = 0, LoweredFont3D = 1, RaisedFont3D = 2, LoweredShadingFont3D = 3, RaisedShadingFont3D = 4,
    ShadowFont3D = 5
  };

  explicit VyrPanel(QWidget* padre = nullptr);

  void InitProperties() override;

  // Members the windows use.
  QString Caption() const { return ValorTexto(QStringLiteral("Caption")); }
  void SetCaption(const QString& texto) { FijarPlano(QStringLiteral("Caption"), texto); }
  QString CaptionText() const { return ValorTexto(QStringLiteral("CaptionText")); }
  void SetCaptionText(const QString& texto);
  int CaptionAlignment() const { return ValorEntero(QStringLiteral("CaptionAlignment")); }
  bool SetCaptionAlignment(int valor) { return FijarPlano(QStringLiteral("CaptionAlignment"), valor); }
  int CaptionStyle() const { return ValorEntero(QStringLiteral("CaptionStyle")); }
  bool SetCaptionStyle(int valor) { return FijarPlano(QStringLiteral("CaptionStyle"), valor); }
  ColorOle BackColor() const { return ValorColor(QStringLiteral("BackColor")); }
  void SetBackColor(ColorOle c) { FijarPlano(QStringLiteral("BackColor"), static_cast<uint>(c)); }
  ColorOle ForeColor() const { return ValorColor(QStringLiteral("ForeColor")); }
  void SetForeColor(ColorOle c) { FijarPlano(QStringLiteral("ForeColor"), static_cast<uint>(c)); }
  bool Enabled() const { return ValorLogico(QStringLiteral("Enabled")); }
  void SetEnabled(bool valor) { FijarPlano(QStringLiteral("Enabled"), valor); }
  int Appearance() const { return ValorEntero(QStringLiteral("Appearance")); }
  bool SetAppearance(int valor);
  bool ReadProperties(const BolsaPropiedades& bolsa) override;
  int BackStyle() const { return ValorEntero(QStringLiteral("BackStyle")); }
  bool SetBackStyle(int valor) { return FijarPlano(QStringLiteral("BackStyle"), valor); }
  QFont Font() const { return font(); }
  void SetFont(const QFont& f) { FijarPlano(QStringLiteral("Font"), f); }

  // Setters with their own rules; the remaining properties go through FijarPropiedad.
  bool SetPictureAnimDelay(int valor);
  void SetPictureAnimEnabled(bool valor);
  QPixmap Picture() const { return qvariant_cast<QPixmap>(Valor(QStringLiteral("Picture"))); }
  void SetPicture(const QPixmap& imagen) { FijarPlano(QStringLiteral("Picture"), imagen); }

  // Where the last paint put the picture, and the frame the next tick draws.
  QPoint PicturePos() const { return QPoint(PictureLeft, PictureTop); }
  int AnimFrameIndex() const { return animacion_.Cuadro(); }
  bool AnimacionActiva() const { return animacion_.Activa(); }
  // The parent form was activated: the first activation starts the animation.
  void ParentActivate();

  // Client rectangle of the last paint.
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }

  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The library's About box, modal.
  void Acerca() { MostrarAcerca(TituloAcerca()); }
  static QString TituloAcerca() { return QStringLiteral("About VyrPanel"); }

 protected:
  bool AlojaControles() const override { return true; }
  // A value that does not fit its property is refused with the library's message.
  QString TituloError() const override { return QStringLiteral("Tarvo Panel Error"); }
  void Pintar(QPainter& p) override;
  // MousePointer and MouseIcon belong to the window: the pointer over the panel follows them.
  void AlGuardar(const QString& nombre) override;
  QColor ColorLimpiar() const override;

 private:
  QSize MedidaCaption() const;
  void DeclararTabla();
  void DrawWinStyle(QPainter& p);
  void Draw3DBorder(QPainter& p);
  void DrawCustomGradient(QPainter& p);
  void DrawCustomFrame(QPainter& p);
  void DrawCaption(QPainter& p);
  void DrawCaption3D(QPainter& p);
  // The outlined caption (CaptionEfect) on one line or wrapped, placed by the alignment flags.
  void DrawCaptionConEfecto(QPainter& p, QRect rect, uint32_t vertical, uint32_t horizontal, bool envuelto);
  void DrawCaptionEfect(QPainter& p, const QRect& rect, uint32_t vertical, uint32_t horizontal);
  void DrawCaptionEfectWrapped(QPainter& p, const QRect& rect, uint32_t horizontal);
  // Shadow, outline and face of the outlined caption, drawn with the given text flags.
  void TextoConEfecto(QPainter& p, const QRect& rect, uint32_t banderas);
  // Top of wrapped text placed at the middle or bottom; `efecto` for the outlined caption.
  int TopEnvuelto(QPainter& p, const QRect& rect, uint32_t banderasMedida, bool medio, bool efecto) const;
  bool CapturaFondo() const;
  // Border depth of the 3-D look (0 for a style outside the list: `valido` false).
  int Profundidad3D(bool& valido) const;
  void DrawPictureFore(QPainter& p, int B, bool valido, bool siempreCaptura);
  void DrawPictureBackground(QPainter& p, int D, bool valido);
  void AnimatePicture(int cuadro);
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

  SysColorsT SysColors{};
  VyrGradiente GradientPainter;
  int clientWidth_ = 0, clientHeight_ = 0;
  AnimacionCuadros animacion_;
  int PictureLeft = 0, PictureTop = 0;
  QImage AnimBackground;  // the surface under the picture, for the animation ticks
  bool ParentActivated = false;
  QObject* formulario_ = nullptr;
};

// The panel's property pages: General, Windows-3D, Custom, Picture, colours and ImagePNG.
class DialogoPropiedades;
DialogoPropiedades* PaginasVyrPanel(VyrPanel* panel, QWidget* padre = nullptr);

}  // namespace cimbra
