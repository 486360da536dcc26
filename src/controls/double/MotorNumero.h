#pragma once
// The number engine of the real-number and integer boxes, without any window: the text of
// the box with its caret and selection, the keystroke rules, the live normalising of every
// change, paste, the limits, rounding, and the edit and display forms that follow the focus.
// The boxes keep their inner edit in step with it; tests drive it directly.
//
// The integer box is the same engine in its whole-number mode: no decimal separator, no
// decimals, its value read with halves to the even neighbour.
#include <QChar>
#include <algorithm>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

namespace cimbra {

class MotorNumero {
 public:
  // The settings the rules read; the box refreshes them from its properties.
  struct Ajustes {
    int lugares = 2;  // decimals of the real box (0 in the integer box)
    double maximo = 900000000000.0;
    double minimo = -900000000000.0;
    bool agrupar = false;  // UseSeparator: the display form groups thousands
    bool soloLectura = false;
    bool giro = false;  // spin buttons shown: their limits bound the value
    double giroMax = 100, giroMin = 0;
  };
  // Selection modes on entry (SelLength, SelStart).
  enum SelEntrada { TodoElTexto = 0, SinSeleccion = 1 };
  enum PosEntrada { PosicionPrevia = 0, AlFinal = 1, AlPrincipio = 2 };
  // What an assigned value came to.
  enum class Asignacion { Hecha, NoNumero, SobreMaximo };

  explicit MotorNumero(bool entero);

  bool Entero() const { return entero_; }
  Ajustes& Config() { return ajustes_; }
  const Ajustes& Config() const { return ajustes_; }
  QChar Decimal() const { return decimal_; }
  QChar Grupo() const { return grupo_; }

  // The text and selection as the edit holds them; loading changes nothing else.
  void Cargar(const QString& texto, int inicio, int largo);
  const QString& Texto() const { return texto_; }
  int Inicio() const { return inicio_; }
  int Largo() const { return largo_; }
  // The caret position; the selection is dropped.
  void FijarCursor(int pos);
  // The text of a box just made: the undo pair and the last good text take it too.
  void Iniciar(const QString& texto);
  // Assigns the text as a text box does: caret to 0, and when it differs the change
  // handling runs (unless a rewrite is under way).
  void AsignarTexto(const QString& texto);

  // Called after each change handling; not while loading.
  std::function<void()> alCambiar;
  // While set, the change handling leaves the text alone and raises nothing.
  bool actualizando = false;
  bool cargando = false;

  // Key-down rules for a virtual key code with its shift state (2 = Ctrl): Ctrl+Z swaps
  // the shown text with the kept one; Delete never removes the decimal separator.
  // Returns the key code the edit should still act on (0: swallowed).
  int16_t TeclaAbajo(int16_t codigo, int16_t shift);
  // The edit's own Delete: the selection, or the character after the caret.
  void Suprimir();
  // Key-press rules for one character code (8 backspace, 22 paste): returns the code the
  // edit should receive (0: swallowed), having rewritten the text where a rule says so.
  // `portapapeles` is the clipboard's text, read only for a paste.
  int16_t FiltrarCaracter(int16_t k, const QString& portapapeles = QString());
  // The edit's own handling of an accepted character: insert, backspace or paste.
  void AplicarCaracter(int16_t k, const QString& portapapeles = QString());
  // The change handling: normalises the text, refuses a text that is no number or lies
  // above the maximum by restoring the last good text, cuts surplus decimals and writes the
  // number in the edit form.
  void CambioTexto();

  // Focus: the edit form on entry with the chosen selection.
  void EntrarFoco(int selLength, int selStart);
  bool TieneFoco() const { return foco_; }
  // The spin limits checked on exit: the messages of a refused number, none when it passes.
  QStringList ValidarGiro() const;
  // Exit: an empty or bare-sign text becomes 0, both limits apply, the undo pair keeps the
  // text, and the number goes to the display form.
  void SalirFoco();

  // One spin step by `incremento`, up or down, never past the spin limits: a number already at
  // or beyond the limit stays; a step past it lands on it. The new text goes through the change
  // handling (so a number above MaxValue is refused there). False when the text is no number.
  bool Paso(bool arriba, double incremento);
  // The spin limits pulled in: a number above the top (when `techo`) becomes the top, then one
  // below the bottom (when `piso`) becomes the bottom; with crossed limits the bottom wins.
  void AjustarAGiro(bool techo = true, bool piso = true);

  // Assigns a number given as text: rounded to the decimals, limits checked, written in
  // the form that follows the focus. Nothing changes unless it comes back Hecha.
  Asignacion AsignarValor(const QString& texto);
  // The text read as a number; empty when it is none.
  std::optional<double> Numero() const;
  // `Value`: the plain text of the number (the integer box's halves to even); empty when
  // the text is no number.
  QString Valor() const;

  // The forms of the number.
  QString PatronEdicion() const;
  QString PatronPresentacion() const;
  QString TextoCero() const;
  // Rewrites the text in the edit or display form without the change handling.
  void Reescribir(bool presentacion);
  // The undo pair and the last good text take the shown text.
  void GuardarDeshacer();

 private:
  int Lugares() const { return entero_ ? 0 : std::max(0, ajustes_.lugares); }
  int PosSeparador(const QString& t) const;
  double ValorDeTexto(const QString& t) const;
  int LargoMax() const;
  int LargoMin() const;
  bool MinNegativo() const;
  void Insertar(const QString& s);

  bool entero_;
  Ajustes ajustes_;
  QChar decimal_, grupo_;
  QString texto_;
  int inicio_ = 0, largo_ = 0;
  bool foco_ = false;
  QString undoA_, undoB_, ultimoBueno_;
  bool deshacerMostrado_ = false;
  bool retroceso_ = false;
  bool pegadoRetenido_ = false;
};

}  // namespace cimbra
