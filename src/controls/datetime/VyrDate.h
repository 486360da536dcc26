#pragma once
// Date box: a date shown and typed in a fixed day-first layout ("dd/mm/yyyy" user format),
// with Up and Down stepping the part under the caret.
#include <QDate>
#include <QLineEdit>

#include "controls/base/ControlVyr.h"

namespace cimbra {

class VyrDate : public ControlVyr {
  Q_OBJECT

 public:
  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  explicit VyrDate(QWidget* padre = nullptr);

  QDate Value() const { return valor_; }
  void SetValue(const QDate& fecha);
  int DateTimeFormat() const { return ValorEntero(QStringLiteral("DateTimeFormat")); }
  void SetDateTimeFormat(int valor) { FijarPlano(QStringLiteral("DateTimeFormat"), valor); }
  QString DateUserDefinedFormat() const { return ValorTexto(QStringLiteral("DateUserDefinedFormat")); }
  void SetDateUserDefinedFormat(const QString& formato) { FijarPlano(QStringLiteral("DateUserDefinedFormat"), formato); }

  // The text of a date in the box's format ("dd/mm/yyyy": mm is the month).
  QString TextoDe(const QDate& fecha) const;
  QLineEdit* Editor() const { return edit_; }

 signals:
  void Change();

 protected:
  void Pintar(QPainter& p) override;
  void AlGuardar(const QString& nombre) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Mostrar();
  void Paso(int delta);
  void AlEditar();

  QLineEdit* edit_;
  QDate valor_;
  bool mostrando_ = false;
};

}  // namespace cimbra
