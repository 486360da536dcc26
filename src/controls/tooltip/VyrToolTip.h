#pragma once
// Tooltip control: one per window. Each control registered with ControlName gets a
// tip with a title and an icon when the cursor rests over it while the window is in
// the foreground. The hit area of a control is its size at registration, one pixel
// wider and taller (both edges count); the first registered control hit wins.
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "controls/base/AcercaVyr.h"
#include "controls/base/ControlVyr.h"

namespace cimbra {

class VentanaTip;

class VyrToolTip : public ControlVyr {
  Q_OBJECT

 public:
  enum TypeStyle { Standard = 0, Balloon = 1 };
  enum TypeIcon { IconNone = 0, IconInformation = 1, IconExclamation = 2, IconCritical = 3 };

  explicit VyrToolTip(QWidget* padre = nullptr);
  ~VyrToolTip() override;

  bool Centered() const { return ValorLogico(QStringLiteral("Centered")); }
  void SetCentered(bool v) { FijarSinPintar(QStringLiteral("Centered"), v); }
  int Style() const { return ValorEntero(QStringLiteral("Style")); }
  bool SetStyle(int v) { return FijarSinPintar(QStringLiteral("Style"), v); }
  bool Enabled() const { return ValorLogico(QStringLiteral("Enabled")); }
  void SetEnabled(bool v);
  // Tips stay quiet while `control` (a list, say) or a child of it has the focus, and come back
  // when the focus leaves it.
  void CallarConFoco(QWidget* control);
  ColorOle ForeColor() const { return ValorColor(QStringLiteral("ForeColor")); }
  void SetForeColor(ColorOle c) { FijarSinPintar(QStringLiteral("ForeColor"), static_cast<uint>(c)); }
  ColorOle BackColor() const { return ValorColor(QStringLiteral("BackColor")); }
  void SetBackColor(ColorOle c) { FijarSinPintar(QStringLiteral("BackColor"), static_cast<uint>(c)); }
  // The tips' font; its face and size (points) are what the tips use.
  QFont Font() const { return qvariant_cast<QFont>(Valor(QStringLiteral("Font"))); }
  void SetFont(const QFont& f) { FijarSinPintar(QStringLiteral("Font"), f); }
  void SetFontSize(double puntos);
  void SetFontName(const QString& nombre);

  // The library's About box, modal.
  void Acerca() { MostrarAcerca(TituloAcerca()); }
  static QString TituloAcerca() { return QStringLiteral("About VyrToolTipText"); }

  // Registers `LName` with its tip text, title and icon kind; returns an empty string.
  // An icon kind beyond 16 bits is refused: nothing is registered and no string comes back.
  std::optional<QString> ControlName(QWidget* LName, const QString& LCaption, const QString& LTitle, int IconType);
  // True: forgets every registered control, stops the search and ends the tip that
  // is up. Returns false either way.
  bool OptionTerminate(bool Terminate);

  struct Registro {
    QPointer<QWidget> control;
    QString texto;
    QString titulo;
    int16_t icono = 0;
    QSize tamano;  // client size at registration
  };
  int Cantidad() const { return static_cast<int>(registros_.size()); }
  const Registro& RegistroEn(int i) const { return registros_.at(static_cast<size_t>(i)); }

  // First registration whose hit area holds the global point, or -1.
  int BuscarRegistro(const QPoint& global) const;
  // One tick of the search for the cursor at `cursor`; one tick of the watch.
  void Buscar(const QPoint& cursor);
  void Vigilar(const QPoint& cursor);
  bool Buscando() const { return timer1_.isActive(); }
  bool Vigilando() const { return timer2_.isActive(); }
  VentanaTip* TipActual() const { return tip_.get(); }

 protected:
  void Pintar(QPainter& p) override;
  QColor ColorLimpiar() const override { return Qt::transparent; }
  void resizeEvent(QResizeEvent* e) override;

 private:
  void TerminarTip();

  std::vector<Registro> registros_;
  std::unique_ptr<VentanaTip> tip_;
  QPointer<QWidget> senalado_;
  QTimer timer1_;  // search
  QTimer timer2_;  // watch
  QTimer espera_;  // the rest before a new tip shows
  QPoint cursorTip_;
};

// The property pages of a tooltip control: "General" (style, centred, enabled) and the two colours.
class DialogoPropiedades;
DialogoPropiedades* PaginasVyrToolTip(VyrToolTip* tip, QWidget* padre = nullptr);

}  // namespace cimbra
