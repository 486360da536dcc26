#pragma once
// Date box: one date shown in a frameless text box in one of four formats (short date, long date,
// long time, a pattern of the user's), typed digit by digit over the day, month and year or
// stepped field by field with the arrow keys and the two spin buttons. Its frame is the Windows
// look (a scheme colour or a colour of its own, with a hover colour) or a 3-D border.
//
// The date, its text and the editing live in ModeloFecha; this class shows them, keeps the
// properties and turns keys and clicks into the model's steps.
#include <optional>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <memory>

#include "controls/base/AcercaVyr.h"
#include "controls/base/ControlVyr.h"
#include "controls/datetime/ModeloFecha.h"
#include "controls/double/PinturaGiro.h"

namespace cimbra {

class BotonFecha;
class DialogoPropiedades;
class RelojVyr;
class RepeticionVyr;

class VyrDate : public ControlVyr, public MiembrosFuenteVyr {
  Q_OBJECT

 public:
  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  enum TypeDateTimeFormat { ShortDate = 0, LongDate = 1, LongTime = 2, UserDefined = 3 };
  enum TypeAppearance { WindowsAppearance = 0, Standard3DAppearance = 1 };

  explicit VyrDate(QWidget* padre = nullptr);
  ~VyrDate() override;

  // The date held; a date outside 1 January 100 to 31 December 9999 is refused and nothing
  // changes. A date alone holds midnight; the time of day shows in the time patterns.
  QDate Value() const { return modelo_.Fecha(); }
  QDateTime ValueDateTime() const { return QDateTime(modelo_.Fecha(), modelo_.Hora()); }
  // The value as the host reads it: in every format but the long date the box's text read as a
  // date, which then becomes the value; nothing when the text is no date (the value stays).
  std::optional<QDateTime> LeerValue();
  void SetValue(const QDate& fecha) { SetValue(QDateTime(fecha, QTime(0, 0))); }
  void SetValue(const QDateTime& fechaHora);
  int DateTimeFormat() const { return ValorEntero(QStringLiteral("DateTimeFormat")); }
  void SetDateTimeFormat(int valor) { FijarPropiedad(QStringLiteral("DateTimeFormat"), valor); }
  QString DateUserDefinedFormat() const { return ValorTexto(QStringLiteral("DateUserDefinedFormat")); }
  // A backslash in the pattern is stored as "/".
  void SetDateUserDefinedFormat(const QString& formato) { FijarPropiedad(QStringLiteral("DateUserDefinedFormat"), formato); }
  // The box's text; an assigned text that reads as a date in range becomes the value too and is
  // announced as a change of "Text"; any other text is only shown, and the assignment fails.
  QString Text() const;
  bool SetText(const QString& texto);
  bool HideSelection() const { return true; }
  // The parts of the date last stored through the value (typing does not update them). Each
  // assignment rebuilds the value from the other two parts; one out of range shows the
  // library's message and changes nothing.
  int Date_Day() const { return ValorEntero(QStringLiteral("Date_Day")); }
  int Date_Month() const { return ValorEntero(QStringLiteral("Date_Month")); }
  int Date_Year() const { return ValorEntero(QStringLiteral("Date_Year")); }
  void SetDate_Day(int d) { FijarPropiedad(QStringLiteral("Date_Day"), d); }
  void SetDate_Month(int m) { FijarPropiedad(QStringLiteral("Date_Month"), m); }
  void SetDate_Year(int y) { FijarPropiedad(QStringLiteral("Date_Year"), y); }
  bool Locked() const { return ValorLogico(QStringLiteral("Locked")); }
  void SetLocked(bool v) { FijarPropiedad(QStringLiteral("Locked"), v); }
  bool Enabled() const { return ValorLogico(QStringLiteral("Enabled")); }
  void SetEnabled(bool v) { FijarPropiedad(QStringLiteral("Enabled"), v); }

  // The library's About box, modal.
  void Acerca() { MostrarAcerca(QStringLiteral("About VyrDateTime"), kVersionFecha); }
  // The text of a date in the box's current format.
  QString TextoDe(const QDate& fecha) const;
  QLineEdit* Editor() const { return edit_; }
  QWidget* BotonArriba() const;
  QWidget* BotonAbajo() const;
  // 0 normal, 1 hot, 2 pressed; a held button dragged off shows normal.
  int EstadoBoton(bool arriba) const {
    const int e = arriba ? estadoArriba_ : estadoAbajo_;
    return e == 3 ? 0 : e;
  }
  AspectoGiro AspectoDeGiro() const;
  const ModeloFecha& Modelo() const { return modelo_; }
  // The layout pass: text for the format, parts placed, colours, clock and frame.
  void Redisponer() override;

  // A value that is no date ends a property page's apply.
  bool RechazoDetiene(const QString& nombre) const override;
  // The pages show the value in the general date form ("05/03/2024", with the time when it is not midnight).
  QString TextoEnPagina(const QString& nombre) const override;

  void InitProperties() override;
  bool ReadProperties(const BolsaPropiedades& bolsa) override;

 signals:
  void Change();

 protected:
  QString TituloError() const override { return QStringLiteral("VivoDateTime Error"); }
  void Pintar(QPainter& p) override;
  QColor ColorLimpiar() const override;
  void AlGuardar(const QString& nombre) override;
  void CambioHover(bool dentro) override;
  void resizeEvent(QResizeEvent* e) override;
  // Keys reach the surface only from its text box, whose filter has already spoken to the host:
  // they go on to the window unheard.
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  friend class BotonFecha;
  // Writes the model's text into the box (no Change when `pasoPropio`: the step raises its own).
  void EscribirTexto(bool pasoPropio);
  void EscribirLimitado(const QString& texto);
  void LeerEditor();
  bool TeclaAbajo(QKeyEvent* e);
  bool TeclaPulsada(QKeyEvent* e);
  void PulsarBoton(bool arriba);
  void SoltarBoton(bool arriba);
  void DobleClicBoton(bool arriba);
  void HoverBoton(bool arriba, bool dentro);
  // The pointer left a spin button: a hot one turns normal, a held one shows normal until released.
  void SalirBoton(bool arriba);
  void Pasar(int sentido);
  void GuardarPartes();
  // Stores the model's date in "Value": a date alone at midnight, with its time otherwise.
  void GuardarValor();
  bool ValorDelTexto();
  bool FijarParte(int dia, int mes, int anio, const QString& nombre);
  void Reloj();
  uint32_t ColorMarco() const;

  ModeloFecha modelo_;
  QLineEdit* edit_;
  BotonFecha* arriba_;
  BotonFecha* abajo_;
  std::unique_ptr<RepeticionVyr> repeticion_;
  std::unique_ptr<RelojVyr> reloj_;
  // As EstadoBoton, and 3 for a held button the pointer has left.
  int estadoArriba_ = 0, estadoAbajo_ = 0;
  bool actualizando_ = false;  // the control writes the box: no Change from its handling
  bool disponiendo_ = false;
  // Where the caret stood when the focus last left the box.
  int caretDejado_ = 0;
};

// The property pages "General", "Windows" and "Format" of a date box.
DialogoPropiedades* PaginasVyrDate(VyrDate* fecha, QWidget* padre = nullptr);

}  // namespace cimbra
