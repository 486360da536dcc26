#pragma once
// Multi-line text box: an inner plain-text edit with the case conversion and length limit of
// the single-line box; Enter breaks the line, Tab moves the focus on. With `ScrollBar` it shows
// the controls' own vertical scroll bar at its right edge, drawn in the box's `Appearance`.
#include <QPlainTextEdit>
#include <QTextOption>

#include "controls/base/BarraVyr.h"
#include "controls/base/AcercaVyr.h"
#include "controls/base/ControlVyr.h"

namespace cimbra {

class VyrMText : public ControlVyr, public MiembrosFuenteVyr {
  Q_OBJECT

 public:
  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  explicit VyrMText(QWidget* padre = nullptr);

  // Line breaks travel as line feeds (code 10).
  QString Text() const { return edit_->toPlainText(); }
  void SetText(const QString& texto);
  int AutoCase() const { return ValorEntero(QStringLiteral("AutoCase")); }
  void SetAutoCase(int valor);
  int MaxLength() const { return ValorEntero(QStringLiteral("MaxLength")); }
  void SetMaxLength(int valor) { FijarSinPintar(QStringLiteral("MaxLength"), valor); }
  bool Locked() const { return ValorLogico(QStringLiteral("Locked")); }
  void SetLocked(bool valor) { FijarPlano(QStringLiteral("Locked"), valor); }

  enum TypeAppearanceM { WindowsText = 0, CustomText = 1, FlatText = 2 };
  int Appearance() const { return ValorEntero(QStringLiteral("Appearance")); }
  void SetAppearance(int valor) { FijarPropiedad(QStringLiteral("Appearance"), valor); }
  bool ScrollBar() const { return ValorLogico(QStringLiteral("ScrollBar")); }
  void SetScrollBar(bool valor) { FijarPropiedad(QStringLiteral("ScrollBar"), valor); }

  int SelStart() const { return ValorEntero(QStringLiteral("SelStart")); }
  void SetSelStart(int valor) { FijarPropiedad(QStringLiteral("SelStart"), valor); }
  int SelLength() const { return ValorEntero(QStringLiteral("SelLength")); }
  void SetSelLength(int valor) { FijarPropiedad(QStringLiteral("SelLength"), valor); }
  bool Show_Caret() const { return ValorLogico(QStringLiteral("Show_Caret")); }
  void SetShow_Caret(bool valor) { FijarPropiedad(QStringLiteral("Show_Caret"), valor); }

  // The library's About box, modal.
  void Acerca() { MostrarAcerca(QStringLiteral("About VyrMText")); }
  QFont Font() const { return font(); }
  void SetFont(const QFont& f) { FijarPropiedad(QStringLiteral("Font"), f); }

  QPlainTextEdit* Editor() const { return edit_; }
  BarraVyr* Barra() const { return barra_; }
  // Width of the scroll bar's pieces: the system's scroll-arrow height plus 1.
  static int AnchoBarra();
  // Lowest height with the bar: its two buttons and the frame.
  static int AltoMinimoBarra();

  void InitProperties() override;
  bool ReadProperties(const BolsaPropiedades& bolsa) override;

 signals:
  void Change();

 protected:
  void Pintar(QPainter& p) override;
  void AlGuardar(const QString& nombre) override;
  void resizeEvent(QResizeEvent* e) override;
  void CambioHover(bool dentro) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // Keys reach the box through its edit; what the edit leaves (Esc) goes on to the window.
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  void AlCambiarTexto();
  void ConvertirTexto();
  void PonerTexto(const QString& texto);  // the edit's whole text, wrapped as its words allow
  void AplicarAspecto();
  void Disponer();
  void PulgarTrasTecla(int codigo);
  bool AjustarAlto();
  QColor ColorFondo() const;

  QPlainTextEdit* edit_;
  QTextOption::WrapMode modoAjuste_;  // the edit's own wrapping, for texts of ordinary words
  BarraVyr* barra_;
  bool cargando_ = false;
  bool nuevaInstancia_ = false;
};

}  // namespace cimbra
