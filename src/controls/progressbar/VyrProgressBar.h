#pragma once
// The progress bar: a single-precision `Value` between `Min` and `Max` shown as a partly filled bar
// in one of four looks (Windows segments, custom colour, gradient, custom picture), with the
// percentage printed over the bar by the last three. A host that runs a long task only writes
// `SetValue` after each item (the usual way: 100 / items per step, a running total).
//
// Each full repaint (`DrawImageControl`: resize, a look setter, or the host) draws the frame and
// prepares two images, the empty bar and the completely filled bar; a value then only copies
// rectangles from them and prints the percentage. Right after a full repaint the surface shows
// the empty frame until the next value.
#include <QImage>
#include <QPixmap>

#include "controls/base/AcercaVyr.h"
#include "controls/base/ControlVyr.h"
#include "controls/base/VyrGradiente.h"

namespace cimbra {

class VyrProgressBar : public ControlVyr, public MiembrosFuenteVyr {
  Q_OBJECT

 public:
  enum TypeAppearance { WindowsAppearance = 0, CustomAppearance = 1, GradientAppearance = 2, CustomPictureAppearance = 3 };
  enum TypeGetTheme { AutomaticGetTheme = 0, ManualGetTheme = 1 };
  enum TypeXPTheme { BlueTheme = 0, SilverTheme = 1, OliveTheme = 2 };
  enum TypeOrientation { HorizontalOrientation = 0, VerticalOrientation = 1 };
  enum TypeGradientBorderStyle { NoneBorder = 0, FlatBorder = 1, InsetBorder = 2 };
  enum TypeGradientDirection {
    TopToButtomDirection = 0,
    ButtomToTopDirection = 1,
    LeftToRightDirection = 2,
    RightToLeftDirection = 3,
    VerticalCenterDirection = 4,
    HorizontalCenterDirection = 5,
  };
  enum TypeCustomDisplacement { Normal = 0, Displacement = 1 };

  explicit VyrProgressBar(QWidget* padre = nullptr);

  // A value above Max (checked first) or below Min, at 8 decimals, is refused with the range
  // message and changes nothing; an accepted one is stored as given and painted.
  float Value() const { return Valor(QStringLiteral("Value")).toFloat(); }
  void SetValue(float NewValue);
  float Max() const { return Valor(QStringLiteral("Max")).toFloat(); }
  // Refused below Min ("Max < Min"); Value is not moved and nothing is repainted.
  void SetMax(float NewMax);
  float Min() const { return Valor(QStringLiteral("Min")).toFloat(); }
  // Refused above Max ("Min > Max").
  void SetMin(float NewMin);
  int Appearance() const { return ValorEntero(QStringLiteral("Appearance")); }
  int Orientation() const { return ValorEntero(QStringLiteral("Orientation")); }
  bool DirectionInverse() const { return ValorLogico(QStringLiteral("DirectionInverse")); }
  int WinGetTheme() const { return ValorEntero(QStringLiteral("WinGetTheme")); }
  int XPTheme() const { return ValorEntero(QStringLiteral("XPTheme")); }
  // The whole percentage the last value painting computed (Value / (Max − Min) × 100).
  int Porcent() const { return ValorEntero(QStringLiteral("Porcent")); }
  QPixmap CustomPicture() const { return qvariant_cast<QPixmap>(Valor(QStringLiteral("CustomPicture"))); }

  // The full repaint: clears the surface, rebuilds both images for the current look and size.
  void DrawImageControl();
  void Acerca() { MostrarAcerca(TituloAcerca()); }
  static QString TituloAcerca() { return QStringLiteral("About VyrProgressBar"); }
  // Title of the range messages.
  static QString TituloRango() { return QStringLiteral("VyrProgressBar"); }

  // The empty and the filled bar of the last full repaint (null when the look made none).
  const QImage& BackDC() const { return back_; }
  const QImage& ChunkDC() const { return chunk_; }

  // The design size, 2460 x 540 twips.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void Pintar(QPainter& p) override;
  QColor ColorLimpiar() const override;
  void AlGuardar(const QString& nombre) override;
  // The enabled state and the font only store and notify.
  bool RepintaAlHabilitarOCambiarFuente() const override { return false; }
  void showEvent(QShowEvent* e) override;

 private:
  enum class Paso { Completo, Valor, Mostrar };
  void DeclararTabla();
  void DrawWindowsAppearance(QPainter& p);
  void DrawCustomAppearance(QPainter& p);
  void DrawGradientAppearance(QPainter& p);
  void DrawCustomPictureAppearance(QPainter& p);
  void DrawBackImage();
  void DrawValue(QPainter& p);
  void PintarGradiente(QPainter& p, uint32_t inicio, uint32_t fin);
  void MarcoBorde(QPainter& p, int estilo, uint32_t colorPlano) const;
  void FondoImagen(QPainter& p) const;

  Paso paso_ = Paso::Completo;
  QImage back_, chunk_;
  uint32_t shadowColor_ = 0, highlightColor_ = 0;
  uint32_t winCustomFontRGB_ = 0, gradientFontRGB_ = 0, customFontRGB_ = 0;
  VyrGradiente gradiente_;
};

}  // namespace cimbra
