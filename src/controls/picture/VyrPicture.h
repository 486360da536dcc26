#pragma once
// Picture view: a picture placed by PictureAutoSize, PictureAlignment and ZoomFactor over the
// background, drawn through one of the 28 picture effects, then brightened or colour-shifted,
// stripped of channels, turned and mirrored as its properties say, and framed by its border. The
// rendered image reads back as `Image` and saves as JPEG, BMP, GIF or TIFF.
#include <QImage>
#include <QPixmap>
#include <functional>
#include <memory>
#include <vector>

#include "controls/base/AcercaVyr.h"
#include "controls/base/AnimacionVyr.h"
#include "controls/base/ControlVyr.h"
#include "controls/picture/CodificadorImagen.h"
#include "controls/picture/EfectosImagen.h"
#include "imaging/comun/Aleatorio.h"

namespace cimbra {

class VyrPicture : public ControlVyr, public MiembrosFuenteVyr {
  Q_OBJECT

 public:
  // 0 none (picture at its size), 1 proportional (fitted, keeping its proportions), 2 stretched
  // over the control, 3 adjusted (the control takes the picture's size).
  enum TypePictureAutoSize {
    NoneAutoSize = 0,
    ProportionalAutoSize = 1,
    StretchAutoSize = 2,
    AdjustedAutoSize = 3,
    Proportional = ProportionalAutoSize,
    Stretch = StretchAutoSize,
    Adjusted = AdjustedAutoSize,
  };
  enum TypeRotate { NoneRotate = 0, By90Rotate = 1, By180Rotate = 2, By270Rotate = 3, SetAngleRotate = 4 };
  enum TypeRotateFlip { FlipNone = 0, FlipVertical = 1, FlipHorizontal = 2 };
  enum TypeBrightnessOption { UseBrightnessValue = 0, UseShiftColor = 1 };
  // Units of the surface's coordinate system; 8 (HiMetric) serves ScaleX and ScaleY only.
  enum TypeScaleMode {
    UserScale = 0,
    TwipScale = 1,
    PointScale = 2,
    PixelScale = 3,
    CharacterScale = 4,
    InchScale = 5,
    MillimeterScale = 6,
    CentimeterScale = 7,
    HiMetricScale = 8,
  };
  // The largest placed picture, in pixels a side: a zoom beyond it is refused.
  static constexpr int kLadoMaximo = 16384;

  explicit VyrPicture(QWidget* padre = nullptr);

  QPixmap Picture() const { return qvariant_cast<QPixmap>(Valor(QStringLiteral("Picture"))); }
  void SetPicture(const QPixmap& imagen);
  // Empties the picture and returns false when the file is missing or no readable picture.
  bool CargarArchivo(const QString& camino);
  // The picture of a file (null when it does not read), for a host that loads the control in one pass.
  static QPixmap LeerArchivo(const QString& camino);
  int PictureAutoSize() const { return ValorEntero(QStringLiteral("PictureAutoSize")); }
  void SetPictureAutoSize(int valor) { FijarPropiedad(QStringLiteral("PictureAutoSize"), valor); }
  int EffectPicture() const { return ValorEntero(QStringLiteral("EffectPicture")); }
  void SetEffectPicture(int valor) { FijarPropiedad(QStringLiteral("EffectPicture"), valor); }
  int EffectBlackWhiteFactor() const { return ValorEntero(QStringLiteral("EffectBlackWhiteFactor")); }
  double ZoomFactor() const { return zoom_; }
  // False, with nothing changed, for a factor not above 0 or one that would place a picture
  // larger than kLadoMaximo a side.
  bool SetZoomFactor(double factor);
  // The zoom members (percent; steps of 0.05; back to 1). Each is refused, returning false with
  // the factor kept, when the placed picture would pass kLadoMaximo a side.
  bool Zoom(int Value);
  bool ZoomIn();
  bool ZoomOut();
  bool ZoomNormalSize();
  // The tile animation (EffectAnimationOption 1..5: three jitters and two random walks; 0 a slow
  // drift): the picture area cut into tiles of EffectAnimationTileSize, each frame copied onto an
  // overlay with its offset. Frames come from the controls' clock every kCuadroAnimacion ms.
  static constexpr int kCuadroAnimacion = 40;
  void AnimationEffect(bool SetMove);
  // Stops it; true keeps the frame on show on the control, false renders the picture again.
  bool CopyImageAnimation(bool Opcion);
  bool Animando() const { return animando_; }
  // The overlay as the last frame left it (null while idle).
  const QImage& Superposicion() const { return superposicion_; }
  // The control's random sequence (the diffuse, rain and brush effects draw from it).
  imagen::GeneradorAleatorio& Azar() { return azar_; }

  // The surface's coordinate system. A unit (ScaleMode 1 to 7) spans the control from 0 in that
  // unit; a width, height, left or top of the host's own makes the scale a user scale (0). A width
  // or height of 0 is refused. Every redraw brings back pixels over the whole control.
  double ScaleWidth() const { return Valor(QStringLiteral("ScaleWidth")).toDouble(); }
  bool SetScaleWidth(double v) { return FijarPropiedad(QStringLiteral("ScaleWidth"), v); }
  double ScaleHeight() const { return Valor(QStringLiteral("ScaleHeight")).toDouble(); }
  bool SetScaleHeight(double v) { return FijarPropiedad(QStringLiteral("ScaleHeight"), v); }
  double ScaleLeft() const { return Valor(QStringLiteral("ScaleLeft")).toDouble(); }
  bool SetScaleLeft(double v) { return FijarPropiedad(QStringLiteral("ScaleLeft"), v); }
  double ScaleTop() const { return Valor(QStringLiteral("ScaleTop")).toDouble(); }
  bool SetScaleTop(double v) { return FijarPropiedad(QStringLiteral("ScaleTop"), v); }
  int ScaleMode() const { return ValorEntero(QStringLiteral("ScaleMode")); }
  bool SetScaleMode(int v) { return FijarPropiedad(QStringLiteral("ScaleMode"), v); }
  // A width or height from one unit to another (FromScale HiMetric and ToScale the surface's own
  // unit when not given); a unit code outside 0 to 8 leaves the value as it is.
  double ScaleX(double Width, const QVariant& FromScale = QVariant(), const QVariant& ToScale = QVariant()) const;
  double ScaleY(double Height, const QVariant& FromScale = QVariant(), const QVariant& ToScale = QVariant()) const;
  // Takes its four optional corners and changes nothing.
  void Scale_(const QVariant& X1 = QVariant(), const QVariant& Y1 = QVariant(), const QVariant& X2 = QVariant(),
              const QVariant& Y2 = QVariant()) {
    Q_UNUSED(X1);
    Q_UNUSED(Y1);
    Q_UNUSED(X2);
    Q_UNUSED(Y2);
  }
  // Clears what is drawn on the surface to the background colour, until the next redraw.
  void Cls();

  void InitProperties() override;
  // A control loaded from a stored layout follows the window it is in: closing it ends the animation.
  bool ReadProperties(const BolsaPropiedades& bolsa) override;

  // The whole rendering; every look setter ends with it.
  void DrawImageControl();
  // The shown picture as rendered, at the control's size.
  QImage Image() const;
  // Writes what the control shows inside its border. The format's extension is appended when the
  // name's last four characters differ from it; the quality is taken into 1..100. False when nothing
  // was written (a format outside 0..3 is announced; a bad folder or a full disk is reported by
  // UltimoErrorGuardar and the old file stays).
  bool Save(QString& PathName, int SaveAsJpegBmpGifTiff, int JPGQuality);
  // How Save writes what it renders: a host that keeps its own safe save and failure messages
  // hands its writer here; without one, the control's encoder (CodificarImagen). The writer returns
  // false, with the reason in `error`, when nothing was written.
  using EscritorImagen =
      std::function<bool(const QImage& imagen, const QString& ruta, int formato, int calidad, QString* error)>;
  void FijarEscritorGuardar(EscritorImagen escritor) { escritor_ = std::move(escritor); }
  QString UltimoErrorGuardar() const { return errorGuardar_; }
  // How the format message is shown (tests replace it; null: a warning box).
  static void FijarAvisoGuardar(std::function<void(const QString& titulo, const QString& texto)> aviso);
  void Acerca() { MostrarAcerca(QStringLiteral("About VyrPicture")); }

  // Where the last rendering placed the picture and its sizes, in pixels of the control.
  QRect RectImagen() const { return QRect(picLeft_, picTop_, picWidth_, picHeight_); }
  QSize TamanoGirado() const { return QSize(rotatedWidth_, rotatedHeight_); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void Pintar(QPainter& p) override;
  bool SuperficieHecha(QImage& hecha) override;
  void AlGuardar(const QString& nombre) override;
  // The enabled state and the font only store and notify; the font's members redraw.
  bool RepintaAlHabilitarOCambiarFuente() const override { return false; }
  QColor ColorLimpiar() const override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;
  void Rehabilitar();
  void paintEvent(QPaintEvent* e) override;

 private:
  struct Tesela {
    float homeX = 0, homeY = 0, offsetX = 0, offsetY = 0;
  };
  void TerminarAnimacion();
  void AnimarTeselas();
  float RandomRange(float bajo, float alto);
  void DeclararTabla();
  bool Colocar();
  const QImage& Natural();
  const QImage& Escalada();
  bool SinRetoques() const;
  void PintarLienzo(QPainter& p, uint32_t fondo, bool degradado, bool textura, bool colocada);
  void PedirRenderizado();
  // The caption over everything else: horizontal (one line or wrapped), top to bottom, or turned a
  // quarter either way; plain in ForeColor, or layered (shadow, outline, face).
  void DibujarTitulo(QPainter& p);
  AjustesEfecto Ajustes() const;
  // The setters of the five scale members, and the redraw's return to pixels.
  void FijarEscala(const QString& nombre, const QVariant& valor);
  void RestablecerEscala();
  // Twips in one unit of `modo` across (`horizontal`) or down the surface.
  double TwipsPorUnidad(int modo, bool horizontal) const;

  imagen::GeneradorAleatorio azar_;
  double zoom_ = 1;
  int picWidth_ = 0, picHeight_ = 0, extentWidth_ = 0, extentHeight_ = 0, rotatedWidth_ = 0, rotatedHeight_ = 0;
  int picLeft_ = 0, picTop_ = 0, borde_ = 0;
  bool dibujando_ = false;
  bool limpiando_ = false;  // Cls: the surface keeps only its background
  bool animando_ = false, copiarSuperposicion_ = false;
  // Bound to its window by a load; the window's close seen, its hide not yet.
  bool ligadoAVentana_ = false, cerrandoVentana_ = false;
  int ultimaOpcion_ = 0, teselaLado_ = 8;
  QImage superposicion_;
  QRect lugarSuperposicion_;
  std::vector<std::vector<Tesela>> teselas_;
  std::unique_ptr<RelojVyr> relojAnimacion_;
  QString errorGuardar_;
  EscritorImagen escritor_;
  // The picture converted for painting and its last scaled copy, kept while picture and size stay.
  qint64 claveNatural_ = 0;
  QImage natural_, escalada_;
};

}  // namespace cimbra
