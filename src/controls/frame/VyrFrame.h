#pragma once
// Container frame: a border around the controls it holds, with a caption on any side, an
// optional (animated) picture beside the caption and one of five looks: Windows group box,
// 3-D bevel, flat line, Custom caption band and Vyr caption bar (which can collapse the frame
// to its bar and move it around its container).
#include <QPixmap>
#include <optional>

#include "controls/base/AcercaVyr.h"
#include "controls/base/AnimacionVyr.h"
#include "controls/base/ControlVyr.h"

namespace cimbra {

class VyrFrame : public ControlVyr, public MiembrosFuenteVyr {
  Q_OBJECT

 public:
  enum TypeAppearance {
    WindowsAppearance = 0, Windows3DAppearance = 1, FlatAppearance = 2, CustomAppearance = 3, VyrAppearance = 4
  };
  enum TypeCaptionPosition {
    TopCaption = 0, BottomCaption = 1, LeftToUpCaption = 2, LeftToDownCaption = 3, RightToDownCaption = 4,
    RightToUpCaption = 5
  };
  enum TypeCaptionAlignment { LeftCaptionAlignment = 0, RightCaptionAlignment = 1, CenterCaptionAlignment = 2 };

  explicit VyrFrame(QWidget* padre = nullptr);
  // A frame that holds a window's controls through a layout: its body, inside the border and
  // under the caption band, is the layout's room.
  VyrFrame(const QString& caption, QWidget* padre);
  ~VyrFrame() override;

  void InitProperties() override;
  bool ReadProperties(const BolsaPropiedades& bolsa) override;

  // Members the windows use.
  QString Caption() const { return ValorTexto(QStringLiteral("Caption")); }
  void SetCaption(const QString& texto) { FijarPropiedad(QStringLiteral("Caption"), texto); }
  QString CaptionText() const { return ValorTexto(QStringLiteral("CaptionText")); }
  void SetCaptionText(const QString& texto);
  int Appearance() const { return ValorEntero(QStringLiteral("Appearance")); }
  QPixmap Picture() const { return qvariant_cast<QPixmap>(Valor(QStringLiteral("Picture"))); }
  void SetPicture(const QPixmap& imagen) { FijarPropiedad(QStringLiteral("Picture"), imagen); }
  bool VyrValue() const { return ValorLogico(QStringLiteral("VyrValue")); }
  void SetVyrValue(bool colapsado);
  bool SetPictureAnimDelay(int valor);
  void SetPictureAnimEnabled(bool valor);
  // The caption's own font ("Arial" 12 bold on many forms); the controls inside keep the frame's
  // font, as they do on a form. Without one the caption is drawn in the frame's font.
  void SetCaptionFont(const QFont& fuente);
  QFont CaptionFont() const { return fuenteTitulo_ ? *fuenteTitulo_ : font(); }

  // The parent form was activated: the first activation starts the animation.
  void ParentActivate();

  // State of the last redraw, in pixels of the surface.
  QRect CaptionRect() const { return captionRect_; }
  QPoint PicturePos() const { return QPoint(PictureX, PictureY); }
  int VyrCaptionHeight() const { return vyrCaptionHeight_; }
  int AnimFrame() const { return animacion_.Cuadro(); }
  bool AnimacionActiva() const { return animacion_.Activa(); }
  int IntervaloAnimacion() const { return animacion_.Intervalo(); }

  // The close box and the drag area of the Vyr caption bar.
  bool EnCajaCerrar(double x, double y) const;
  bool EnZonaArrastre(double x, double y) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The library's About box, modal.
  void Acerca() { MostrarAcerca(TituloAcerca()); }
  static QString TituloAcerca() { return QStringLiteral("About Zib Frame"); }

 protected:
  bool AlojaControles() const override { return true; }
  // A value that does not fit its property is refused with the library's message.
  QString TituloError() const override { return QStringLiteral("Orla Frame Error"); }
  void AntesDePintar() override;
  void Pintar(QPainter& p) override;
  // MousePointer belongs to the surface: the pointer over the frame follows it.
  void AlGuardar(const QString& nombre) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  bool event(QEvent* e) override;

 private:
  // The body's margins of a frame that holds a layout: the border, and the caption band on top.
  void AjustarMargenes();
  void DeclararTabla();
  void ReadSystemColors();
  void ColoqueParentColor();
  // Trim, picture size, frame width and band height shared by the set-ups.
  void InicioComun();
  void SetupStandardStyles();
  void SetupCustomStyle();
  void SetupVyrStyle();
  int VyrCaptionBarHeight();
  void DrawFrame(QPainter& p);
  void DrawFrame3D(QPainter& p, int W, int H, double C);
  void DrawFrameCustom(QPainter& p, int W, int H, double C);
  void DrawFrameGradient(QPainter& p, int W, int H);
  void DrawCaptionGradient(QPainter& p, int W, int H);
  void DrawFrameVyr(QPainter& p, int W, int H, double C);
  void DrawCaptionWindows(QPainter& p);
  void DrawCaption3D(QPainter& p);
  void DrawCaptionFlat(QPainter& p);
  void DrawCaptionStandard(QPainter& p, int estilo);
  // A caption along an edge: `y` where it begins before the picture's room, `pasadas` the effect
  // passes before the text in `frente`; without `conTexto` only the gap box.
  void DrawCaptionRotated(QPainter& p, double x, double y, int escapement, uint32_t frente,
                          const std::vector<PasadaTexto>& pasadas, bool conTexto);
  QFont FuenteGirada() const;
  void DrawCaptionCustom(QPainter& p);
  void DrawCaptionVyr(QPainter& p);
  void DrawPicture(QPainter& p);
  void DrawPictureCustom(QPainter& p);
  void DrawPictureVyr(QPainter& p);
  // Steps of every picture painter once the place is known.
  void PintarCuadro(QPainter& p, bool cajaFondo);
  void AnimePicture();
  int64_t ClaveTransparente() const;
  double TW() const;
  double TH() const;
  bool CaptionVisible() const;

  QRect captionRect_;
  int PictureStripWidth = 0, PictureHeight = 0, PictureX = 0, PictureY = 0;
  int PW = 0, A = 0;
  uint32_t SysShadow = 0, SysHighlight = 0, SysFaceDark = 0, ParentColor = 0;
  int vyrCaptionHeight_ = 0;
  bool ResizingHeight = false;
  bool ParentActivated = false;
  double DownX = -1, DownY = -1;
  QPoint arrastreInicio_;
  bool arrastrando_ = false;
  QImage PictureBack;  // the surface under the picture, for the animation
  AnimacionCuadros animacion_;
  QObject* formulario_ = nullptr;
  bool contenedor_ = false;           // made to hold a layout
  std::optional<QFont> fuenteTitulo_;  // the caption's own font
};

// The frame's property pages: General, 3D, Custom, Vyr and Picture.
class DialogoPropiedades;
DialogoPropiedades* PaginasVyrFrame(VyrFrame* marco, QWidget* padre = nullptr);
// The picture pages' fixed example of an animation strip and the settings such a strip needs,
// bound to no property, added below the page's fields (its height in twips).
void MuestraDeAnimacion(QWidget* hoja, int altoTwips);

}  // namespace cimbra
