#pragma once
// What the real-number box (VyrDouble) and the integer box (VyrLong) share: one frameless
// inner edit (`Text1`) holding the number as text, the keystroke rules that let through only
// keys that keep a valid number, the live normalising of every change of the text, `Value`
// as text, the limits, the edit and display forms of the number that follow the focus, the
// validation when the focus leaves, the layout pass and the frame painting.
//
// The number lives only in the edit's text; `Value` converts it each time. The two boxes
// differ in the integer box's lack of decimals (the `entero` mode), in their texts and in
// the names of two theme properties.
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "controls/base/ControlVyr.h"
#include "controls/base/RepeticionVyr.h"
#include "controls/double/MotorNumero.h"
#include "controls/double/PinturaGiro.h"
#include "controls/double/TextoNumerico.h"
#include "core/engine/Redondeo.h"

namespace cimbra {

class EditorNumero;
class BotonGiro;

// How the numeric boxes show a message: title, text and whether it is a validation warning
// (exclamation icon) rather than a refused value (critical icon). Tests and hosts may replace
// it; by default a modal message box with an OK button. The refused-property text goes
// through AvisarPropiedadInvalida of the control base.
using AvisoNumericoFn = std::function<void(const QString& titulo, const QString& texto, bool exclamacion)>;
void FijarAvisoNumerico(AvisoNumericoFn aviso);

class ControlNumerico : public ControlVyr {
  Q_OBJECT

 public:
  // Natural size from the font and the caption, so that layouts do not stretch the control.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  enum TypeAppearance { WindowsAppearance = 0, Standard3DAppearance = 1 };
  enum TypeBorder3DStyle {
    NoneBorderStyle = 0,
    LoweredBorderStyle = 1,
    RaisedBorderStyle = 2,
    FlatStandardBorderStyle = 3,
    FlatLightBorderStyle = 4,
    FlatShadowBorderStyle = 5,
    GBRaisedBorderStyle = 6,
  };
  enum TypeEdit3DOption { UseSystemColor = 0, UseEdit3DColor = 1 };
  enum TypeWinBorderColorOption { UseColors = 0, UseBorderColor = 1 };
  enum TypeSelLength { AllText = 0, NoneSelLength = 1 };
  enum TypeSelStart { PreviousPosition = 0, EndSelStart = 1, Biginning = 2 };
  enum TypeButtonSpinEdit { DisabledEdit = 0, EnabledEdit = 1 };

  ~ControlNumerico() override;

  // `Value`: the box's number as plain text ("1234.5"; the integer box's halves to even);
  // empty while the box holds no number, so a text that is no number never reaches it.
  QString Value() const;
  // Sets the number from a text, rounded to the box's decimals and shown in the form that
  // follows the focus. False, with nothing changed, when the text is no number or the number
  // lies above MaxValue (or outside the spin limits, with their message); MinValue binds only
  // the text the focus leaves behind.
  bool SetValue(const QString& texto);
  // The box's text read as a number, as it stands.
  std::optional<double> Numero() const;
  // The text as shown (display form without the focus, edit form with it).
  QString Texto() const;
  // A `Value` that is no number or lies above MaxValue is refused without a message of the box's
  // own; this says which (for the property pages).
  QString MotivoRechazo(const QString& nombre, const QVariant& valor) const override;

  double MaxValue() const { return Valor(QStringLiteral("MaxValue")).toDouble(); }
  void SetMaxValue(double valor) { FijarSinPintar(QStringLiteral("MaxValue"), valor); }
  double MinValue() const { return Valor(QStringLiteral("MinValue")).toDouble(); }
  void SetMinValue(double valor) { FijarSinPintar(QStringLiteral("MinValue"), valor); }
  bool UseSeparator() const { return ValorLogico(QStringLiteral("UseSeparator")); }
  void SetUseSeparator(bool valor) { FijarPropiedad(QStringLiteral("UseSeparator"), valor); }
  bool Enabled() const { return ValorLogico(QStringLiteral("Enabled")); }
  void SetEnabled(bool valor) { FijarPropiedad(QStringLiteral("Enabled"), valor); }
  bool Locked() const { return ValorLogico(QStringLiteral("Locked")); }
  void SetLocked(bool valor) { FijarPropiedad(QStringLiteral("Locked"), valor); }
  int Appearance() const { return ValorEntero(QStringLiteral("Appearance")); }
  void SetAppearance(int valor) { FijarPropiedad(QStringLiteral("Appearance"), valor); }
  int Alignment() const { return ValorEntero(QStringLiteral("Alignment")); }
  void SetAlignment(int valor) { FijarPropiedad(QStringLiteral("Alignment"), valor); }
  int WinBorderWidth() const { return ValorEntero(QStringLiteral("WinBorderWidth")); }
  void SetWinBorderWidth(int valor) { FijarPropiedad(QStringLiteral("WinBorderWidth"), valor); }
  int SelLength() const { return ValorEntero(QStringLiteral("SelLength")); }
  void SetSelLength(int valor) { FijarPropiedad(QStringLiteral("SelLength"), valor); }
  int SelStart() const { return ValorEntero(QStringLiteral("SelStart")); }
  void SetSelStart(int valor) { FijarPropiedad(QStringLiteral("SelStart"), valor); }
  QFont Font() const { return qvariant_cast<QFont>(Valor(QStringLiteral("Font"))); }
  void SetFont(const QFont& f) { FijarPropiedad(QStringLiteral("Font"), f); }
  bool ButtonSpin() const { return ValorLogico(QStringLiteral("ButtonSpin")); }
  // The edit shows no selection once the focus has left: leaving rewrites its text.
  bool HideSelection() const { return true; }

  // The integer box (no decimals).
  bool EsEntero() const { return entero_; }
  // Whether the box has the focus (its text is then in the edit form).
  bool HasFocus() const { return motor_.TieneFoco(); }

  void InitProperties() override;
  bool ReadProperties(const BolsaPropiedades& bolsa) override;

  // The inner edit (`Text1`), for tests and for hosts that need its window.
  QLineEdit* Editor() const;
  // The spin buttons (shown with ButtonSpin) and the state each is drawn in: 0 normal, 1 hot,
  // 2 pressed.
  QWidget* BotonGiroArriba() const;
  QWidget* BotonGiroAbajo() const;
  int EstadoGiro(bool arriba) const { return arriba ? estadoArriba_ : estadoAbajo_; }
  // The look the spin buttons are drawn in, from the box's properties.
  AspectoGiro AspectoDeGiro() const;
  const RepeticionVyr& RepeticionGiro() const { return *repeticion_; }

  // The resize pass: re-applies every kept value to the edit, lays it out, grows the box to
  // its text, repaints the frame and rewrites the number in the form that follows the focus.
  void Redisponer() override;

 signals:
  // The text changed (after the box's own normalising).
  void Change();
  // The focus is leaving the box: a handler that sets Cancel keeps the focus in it.
  void Validate(bool& Cancel);
  // The focus has left the box, after the box's own validation and display rewrite.
  void LostFocus();
  // The focus has entered the box, after the box's edit rewrite.
  void GotFocus();
  // A left press on a spin button has ended (`ButtonSpin` event), whether the number moved or not.
  void ButtonSpinEvent();

 protected:
  ControlNumerico(bool entero, const QString& titulo, const QString& claveGetTheme, const QString& claveTema,
                  QWidget* padre);

  enum class Regla { Nada, Repintar, RepintarSiWindows, RepintarSi3D, RepintarSiSpin };
  // Declares a kept property with the rule that follows its setter.
  void DeclararKept(const QString& nombre, ClaseValor clase, const QVariant& defecto, Regla regla);
  // Rows 1 to 24 of the property bag, the same in both boxes.
  void DeclararComunes();
  // The separator, pointer, theme, border-colour and spin-button rows, the same in both boxes
  // but for the names of the two theme properties.
  void DeclararApariencia();
  // With the spin buttons shown, a number outside ButtonSpinMin..ButtonSpinMax is refused with the
  // library's message; true when it was refused.
  bool FueraDeGiro(double numero, double maximo, double minimo) const;

  int Lugares() const;
  // A text read as the box's number (an integer for the integer box).
  std::optional<double> LeerValor(const QString& texto) const;

  // Assigns the edit's text as the platform's text box does: caret to 0, nothing selected,
  // and the change handling runs (unless `updating_`) when the text differs.
  void SetText(const QString& texto);
  // The text of a box just made, before any property was applied.
  void IniciarTexto(const QString& texto);
  // Puts a stored `Value` in the edit without raising Change, repairing a number stored under a
  // locale with the other decimal symbol, then runs the resize pass.
  void CargarValor(const QString& texto);
  // The stored `Value`, read in its place among the keys with the text rule (a value that is no
  // text ends the read there) and put in the edit once the read ends.
  std::optional<QString> valorLeido_;
  void Aviso(const QString& texto, bool exclamacion) const;

  void Pintar(QPainter& p) override;
  QColor ColorLimpiar() const override;
  void AlGuardar(const QString& nombre) override;
  void CambioHover(bool dentro) override;
  void AlClic() override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  // Press, release, double click and hover of a spin button.
  void PulsarGiro(bool arriba);
  void SoltarGiro(bool arriba);
  void DobleClicGiro(bool arriba);
  void HoverGiro(bool arriba, bool dentro);
  // Stops a held spin (release, focus lost, window deactivated).
  void DetenerGiro();
  void PintarGiros();
  void PasoGiro(bool arriba);
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

  bool entero_;
  QString titulo_;
  QString claveGetTheme_, claveTema_;
  bool updating_ = false;
  bool newInstance_ = false;
  MotorNumero motor_;
  // The separators the box learnt at start-up (the program's C locale: "." and ",").
  QChar decimal_, grupo_;

 private:
  friend class EditorNumero;
  friend class BotonGiro;

  // A key of the inner edit through the engine's key-down and key-press rules, with the
  // host's KeyDown and KeyPress events between.
  void TeclaEditor(QKeyEvent* e);
  void TeclaArriba(QKeyEvent* e);
  void EntrarFoco();
  bool SalirFoco();  // false when the validation kept the focus
  // The engine takes the edit's text, selection and the box's settings; the edit takes the
  // engine's text and selection back.
  void Tomar();
  void Volcar();

  void OrganizarPartes();
  uint32_t ColorMarco() const;

  EditorNumero* edit_;
  BotonGiro* giroArriba_;
  BotonGiro* giroAbajo_;
  std::unique_ptr<RepeticionVyr> repeticion_;
  int estadoArriba_ = 0, estadoAbajo_ = 0;
  bool selLengthCambiado_ = false;
  bool calienteArriba_ = false, calienteAbajo_ = false;
  bool giroPulsado_ = false;
  bool enPase_ = false;
  bool restaurandoFoco_ = false;
};

}  // namespace cimbra
