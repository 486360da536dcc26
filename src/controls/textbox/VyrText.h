#pragma once
// Single-line text box: an inner frameless edit with the control's own keystroke rules
// (case conversion while typing and after every change, Tab/Enter/Esc insert nothing),
// a length limit and what focus entry does with the caret.
#include <QLineEdit>

#include "controls/base/ControlVyr.h"

namespace cimbra {

class VyrText : public ControlVyr {
  Q_OBJECT

 public:
  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  enum TypeAutoCase { None = 0, Upper = 1, Lower = 2, Proper = 3 };
  enum TypeAlignment { LeftJustify = 0, RightJustify = 1, Center = 2 };

  explicit VyrText(QWidget* padre = nullptr);

  QString Text() const { return edit_->text(); }
  void SetText(const QString& texto);
  int AutoCase() const { return ValorEntero(QStringLiteral("AutoCase")); }
  void SetAutoCase(int valor);
  int MaxLength() const { return ValorEntero(QStringLiteral("MaxLength")); }
  void SetMaxLength(int valor);
  int Alignment() const { return ValorEntero(QStringLiteral("Alignment")); }
  void SetAlignment(int valor);
  bool Locked() const { return ValorLogico(QStringLiteral("Locked")); }
  void SetLocked(bool valor);
  int SelStart() const { return ValorEntero(QStringLiteral("SelStart")); }
  void SetSelStart(int valor) { FijarSinPintar(QStringLiteral("SelStart"), valor); }
  int SelLength() const { return ValorEntero(QStringLiteral("SelLength")); }
  void SetSelLength(int valor) { FijarSinPintar(QStringLiteral("SelLength"), valor); }

  bool ReadProperties(const BolsaPropiedades& bolsa) override;
  QLineEdit* Editor() const { return edit_; }

 signals:
  void Change();

 protected:
  void Pintar(QPainter& p) override;
  void AlGuardar(const QString& nombre) override;
  void resizeEvent(QResizeEvent* e) override;
  void CambioHover(bool dentro) override;
  void focusInEvent(QFocusEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void AlCambiarTexto();
  void AplicarAspecto();
  void Disponer();
  QColor ColorFondo() const;

  QLineEdit* edit_;
  bool convirtiendo_ = false;
  bool cargando_ = false;
};

}  // namespace cimbra
