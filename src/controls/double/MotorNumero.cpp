/*
 * Keeps a number as editable text with its caret and selection, and decides what each key, paste,
 * assignment, spin step or focus change does to it. A character goes first through
 * FiltrarCaracter, which may edit the text itself, and what it returns goes to AplicarCaracter;
 * Delete goes through TeclaAbajo and then Suprimir. Edits end in CambioTexto, which normalises the
 * text or puts back `ultimoBueno_`, then calls `alCambiar`. While `actualizando` is set
 * CambioTexto returns at once, so the text can be rewritten without that pass. Entering the focus
 * switches the text to the edit form, and leaving it applies the limits and switches to the
 * display form.
 */
#include "controls/double/MotorNumero.h"

#include "controls/double/TextoNumerico.h"
#include "core/engine/Redondeo.h"

#include <QRegularExpression>
#include <cmath>

namespace cimbra {

namespace {

bool EsDigitoNum(int16_t k) { return k >= '0' && k <= '9'; }
bool BlancoNum(const QString& s) { return s.trimmed().isEmpty(); }

}  // namespace

MotorNumero::MotorNumero(bool entero) : entero_(entero) {
  // The separators the program writes: the characters at positions 6 and 2 of 1234.45
  // written "#,##0.00".
  const QString muestra = Formato(1234.45, QStringLiteral("#,##0.00"));
  decimal_ = muestra.at(5);
  grupo_ = muestra.at(1);
  if (entero_) ajustes_.lugares = 0;
}

// Takes over a text and selection without running the change handling. The start is clamped first
// because the room left for the length depends on it.
void MotorNumero::Cargar(const QString& texto, int inicio, int largo) {
  texto_ = texto;
  inicio_ = std::clamp(inicio, 0, static_cast<int>(texto_.size()));
  largo_ = std::clamp(largo, 0, static_cast<int>(texto_.size()) - inicio_);
}

void MotorNumero::FijarCursor(int pos) {
  inicio_ = std::clamp(pos, 0, static_cast<int>(texto_.size()));
  largo_ = 0;
}

// Undo texts and the last accepted text all start equal, so a refusal or Ctrl+Z before any edit
// gives this same text back.
void MotorNumero::Iniciar(const QString& texto) {
  texto_ = texto;
  inicio_ = largo_ = 0;
  undoA_ = undoB_ = ultimoBueno_ = texto;
}

// The caret goes to 0 and the selection is dropped even when the text is the same, so callers that
// care about the caret set it again afterwards. CambioTexto runs only for a different text, and
// does nothing while `actualizando` is set.
void MotorNumero::AsignarTexto(const QString& texto) {
  const bool distinto = texto != texto_;
  texto_ = texto;
  inicio_ = largo_ = 0;
  if (distinto) CambioTexto();
}

// Counts from 1, so the result is also the caret position just behind the separator: 3 for
// "12.34". 0 means that there is none, and is the fixed answer for the integer box.
int MotorNumero::PosSeparador(const QString& t) const {
  if (entero_) return 0;
  return static_cast<int>(t.indexOf(decimal_)) + 1;
}

// A text that is no number counts as 0 where the key rules only compare a value.
double MotorNumero::ValorDeTexto(const QString& t) const {
  const auto v = LeerNumero(t, decimal_, grupo_);
  return v ? *v : 0.0;
}

// Number of characters in the whole part of the maximum: 3 for 999.99. The digit rules of
// FiltrarCaracter compare against it before a key reaches the text.
int MotorNumero::LargoMax() const {
  const QString t = TextoPlano(ajustes_.maximo, decimal_);
  if (entero_) return static_cast<int>(t.size());
  const int p = static_cast<int>(t.indexOf(decimal_));
  return p < 0 ? static_cast<int>(t.size()) : p;
}

// Same count for the minimum, less its sign: -500 gives 3.
int MotorNumero::LargoMin() const {
  const QString t = TextoPlano(ajustes_.minimo, decimal_);
  int n = static_cast<int>(t.size());
  if (!entero_) {
    const int p = static_cast<int>(t.indexOf(decimal_));
    if (p >= 0) n = p;
  }
  return t.startsWith(QLatin1Char('-')) ? n - 1 : n;
}

bool MotorNumero::MinNegativo() const { return ajustes_.minimo < 0; }

QString MotorNumero::PatronEdicion() const { return cimbra::PatronEdicion(Lugares()); }
QString MotorNumero::PatronPresentacion() const { return cimbra::PatronPresentacion(Lugares(), ajustes_.agrupar); }
QString MotorNumero::TextoCero() const { return Formato(0.0, PatronEdicion()); }

// The flag is restored rather than cleared, so a call made inside a silent stretch does not end it
// early.
void MotorNumero::Reescribir(bool presentacion) {
  const bool antes = actualizando;
  actualizando = true;
  AsignarTexto(FormatearTexto(texto_, presentacion ? PatronPresentacion() : PatronEdicion()));
  actualizando = antes;
}

void MotorNumero::GuardarDeshacer() { undoA_ = undoB_ = ultimoBueno_ = texto_; }

// ----- Keys -----

int16_t MotorNumero::TeclaAbajo(int16_t codigo, int16_t shift) {
  const int16_t inicial = codigo;
  // Every assignment in this method is silent: the key still has to act, and the change handling
  // belongs to what Suprimir does afterwards.
  actualizando = true;
  // Ctrl+Z swaps the shown text with the kept one. The key is matched as an upper-cased letter, so
  // 122, F11, is taken for "z" too.
  if (!ajustes_.soloLectura && shift == 2 && (codigo == 90 || codigo == 122)) {
    // The text on screen is saved before the swap, so a second Ctrl+Z brings back what the first
    // one replaced, including edits made in between.
    if (!deshacerMostrado_) {
      undoB_ = texto_;
      AsignarTexto(undoA_);
      deshacerMostrado_ = true;
    } else {
      undoA_ = texto_;
      AsignarTexto(undoB_);
      deshacerMostrado_ = false;
    }
    // The undo shows a text without adopting it: a refused edit still goes back to the last
    // text the change handling accepted.
  }
  if (codigo == 46 && !ajustes_.soloLectura) {
    const QString t = texto_;
    const int ss = inicio_, sl = largo_;
    if (sl > 0 && sl == t.size()) {
      AsignarTexto(TextoCero());
    } else if (sl > 0) {
      // All but the last selected character go here; the edit's own Delete removes that one.
      AsignarTexto(t.left(ss) + t.mid(ss + sl - 1));
      // With "23" selected in "12345" the text becomes "1345" with the caret at 1, and the Delete
      // that follows takes the 3, leaving "145".
      FijarCursor(ss);
    } else if (t.size() == 2 && t.startsWith(QLatin1Char('-'))) {
      AsignarTexto(TextoCero());
    }
    // Delete never removes the decimal separator: the caret jumps over it.
    if (!entero_ && largo_ == 0 && inicio_ + 1 == PosSeparador(texto_)) {
      // In "12.34" with the caret at 2, the key is swallowed and the caret moves to 3, so the next
      // Delete removes a decimal.
      codigo = 0;
      FijarCursor(inicio_ + 1);
    }
  }
  actualizando = false;
  if (inicial != 0 && codigo == 0) return 0;
  return codigo;
}

void MotorNumero::Suprimir() {
  if (ajustes_.soloLectura) return;
  if (largo_ > 0) {
    texto_ = texto_.left(inicio_) + texto_.mid(inicio_ + largo_);
    largo_ = 0;
  } else if (inicio_ < texto_.size()) {
    texto_.remove(inicio_, 1);
  } else {
    return;
  }
  CambioTexto();
}

// Replaces the selection, if there is one. With an empty string it simply deletes the selection,
// which is how Backspace uses it.
void MotorNumero::Insertar(const QString& s) {
  texto_ = texto_.left(inicio_) + s + texto_.mid(inicio_ + largo_);
  inicio_ += static_cast<int>(s.size());
  largo_ = 0;
  CambioTexto();
}

// Expects the character that FiltrarCaracter returned, where 0 means that the key was already
// dealt with. It must follow that call, which also decides `pegadoRetenido_` for a paste.
void MotorNumero::AplicarCaracter(int16_t k, const QString& portapapeles) {
  if (k == 0 || ajustes_.soloLectura) return;
  if (k == 8) {
    if (largo_ > 0) {
      Insertar(QString());
    } else if (inicio_ > 0) {
      texto_.remove(inicio_ - 1, 1);
      --inicio_;
      CambioTexto();
    }
    return;
  }
  if (k == 22) {
    // A paste held back by the key rules inserts nothing; the clipboard is left as it is.
    if (pegadoRetenido_) {
      pegadoRetenido_ = false;
      return;
    }
    // A one-line edit takes the clipboard's first line.
    QString s = portapapeles;
    const int salto = static_cast<int>(s.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))));
    if (salto >= 0) s.truncate(salto);
    if (!s.isEmpty()) Insertar(s);
    return;
  }
  if (k >= 32 && k < 256) Insertar(QString(QChar(char16_t(uint8_t(k)))));
}

// Returns the character still to be inserted, or 0 when nothing is left to do. Up to the point
// where `actualizando` is set, its assignments run the change handling; `fin` always leaves the
// flag cleared.
int16_t MotorNumero::FiltrarCaracter(int16_t k, const QString& portapapeles) {
  const QChar sep = decimal_;
  const QString menos = QStringLiteral("-");
  pegadoRetenido_ = false;
  auto fin = [&]() {
    actualizando = false;
    return k;
  };
  auto tragar = [&]() {
    k = 0;
    return fin();
  };

  if (k == 13 || k == 27) return tragar();
  if (k == 8) retroceso_ = true;
  if (ajustes_.soloLectura) return tragar();
  if (!entero_ && sep == QLatin1Char(',') && k == '.') k = ',';

  QString t = texto_;
  int ss = inicio_, sl = largo_;
  QString sinSel = t.left(ss) + t.mid(ss + sl);
  const int sepPos = PosSeparador(t);

  if (EsDigitoNum(k)) {
    // Also true for an empty text, where both sides are 0. The zero is written here in full, with
    // the caret behind its first character.
    if (k == '0' && sl == t.size()) {
      k = 0;
      AsignarTexto(TextoCero());
      FijarCursor(1);
      return fin();
    }
    if (BlancoNum(sinSel)) {
      AsignarTexto(QString(QChar(char16_t(k))));
      k = 0;
      FijarCursor(1);
      return fin();
    }
  }
  // No zero right behind a leading minus.
  if (k == '0' && ss == 1 && t.startsWith(menos) && (entero_ || t.mid(1, 1) != QString(sep))) return tragar();

  if (EsDigitoNum(k)) {
    const QString recortado = t.trimmed();
    if (entero_) {
      if (recortado != menos) {
        if (ValorDeTexto(t) < 0) {
          if (t.size() - 1 >= LargoMin()) return tragar();
        } else if (t.size() > LargoMax()) {
          return tragar();
        }
      }
    } else if (recortado != menos + sep && recortado != menos && recortado != QString(sep)) {
      if (Lugares() >= 1) {
        // Only a digit typed before the separator with nothing selected makes the whole part
        // longer. With a maximum of 999.99, "123.45" has its separator at 4, so 3 digits already
        // stand there and a fourth is swallowed.
        if (sl == 0 && ss < sepPos) {
          if (!t.startsWith(menos) && ValorDeTexto(t) >= 0) {
            if (sepPos - 1 >= LargoMax()) return tragar();
          } else if (sepPos - 2 >= LargoMin()) {
            return tragar();
          }
        }
      } else if (ValorDeTexto(t) >= 0) {
        if (t.size() >= LargoMax()) return tragar();
      } else if (t.size() - 1 >= LargoMin()) {
        return tragar();
      }
    }
  }
  // Nothing goes behind the last allowed decimal, control characters included.
  if (!entero_ && k != 8 && Lugares() >= 1 && ss >= sepPos + Lugares()) return tragar();
  if (k == '-' && !MinNegativo()) return tragar();
  if (!entero_ && k == sep.unicode() && Lugares() < 1) return tragar();
  if (k == 8 && sl == 0 && ss == 0) return tragar();
  // Digits typed into an empty text have returned above, so this stops the separator, a paste and
  // the other characters there.
  if (ss == 0 && sl == 0 && t.isEmpty() && k != '-' && k != 8) return tragar();

  // From here the assignments only prepare the text for the character that is about to be
  // inserted, so the change handling waits for that insertion.
  actualizando = true;
  // A separator already in the text is never doubled: the caret jumps behind it. Over a selection
  // the whole text becomes zero, with the caret at 2 for the decimals.
  if (!entero_ && k == sep.unicode()) {
    if (sepPos == 0) return fin();
    if (sl == 0) {
      FijarCursor(sepPos);
      k = 0;
      return fin();
    }
    AsignarTexto(TextoCero());
    FijarCursor(2);
    k = 0;
    return fin();
  }
  if (k == '-') {
    if (sl > 0) {
      if (BlancoNum(sinSel)) {
        // The minus is still returned, so it lands in front of the zero just written.
        AsignarTexto(TextoCero());
        FijarCursor(0);
        return fin();
      }
      if (sinSel.contains(menos)) {
        k = 0;
        if (ss == 0) FijarCursor(1);
        return fin();
      }
      return fin();
    }
    if (t.contains(menos)) {
      k = 0;
      if (ss == 0) FijarCursor(1);
      return fin();
    }
    if (ss != 0) return tragar();
    return fin();
  }
  // A typed character replaces a leading zero, unchecked: the change handling refuses a non-number.
  if (t.startsWith(QLatin1Char('0')) && k != 8 && ss == 1) {
    // Typing 5 behind the zero of "0.00" leaves ".00" with the caret at 0, and the insertion then
    // gives "5.00".
    AsignarTexto(t.mid(1));
    FijarCursor(0);
    return fin();
  }
  const bool permitido = EsDigitoNum(k) || (!entero_ && k == sep.unicode()) || k == '-' || k == 8 || k == 3 || k == 22;
  if (!permitido) k = 0;
  // The assignments below replace the key instead of preparing for it, so they must run the change
  // handling and reach the host.
  actualizando = false;

  if (k == 8) {
    // Removing the only digit would leave nothing or a bare minus, so the text becomes zero and
    // the key is used up.
    if (t.size() == 1 || (t.size() == 2 && t.startsWith(menos))) {
      k = 0;
      FijarCursor(0);
      AsignarTexto(TextoCero());
    }
    if (!entero_ && largo_ == 0 && inicio_ == PosSeparador(texto_)) {
      // Backspace never removes the separator: the caret steps over it.
      k = 0;
      if (inicio_ > 0) FijarCursor(inicio_ - 1);
    }
    if (largo_ == texto_.size()) {
      k = 0;
      AsignarTexto(QStringLiteral("0"));
    }
  }
  if (!entero_ && k == '0') {
    t = texto_;
    // A zero typed in front of a single whole digit takes its place: "5.25" becomes 0.25, not
    // 05.25.
    if (inicio_ == 0 && !t.startsWith(QLatin1Char('0')) && t.mid(1, 1) == QString(sep)) {
      AsignarTexto(t.mid(1));
      FijarCursor(0);
    }
  }
  if (k == 22) {
    t = texto_;
    sinSel = t.left(inicio_) + t.mid(inicio_ + largo_);
    // A paste with a sign or a separator would land inside the number: it is held back.
    if (!BlancoNum(portapapeles) && !BlancoNum(sinSel) &&
        (portapapeles.contains(menos) || (!entero_ && portapapeles.contains(sep))))
      pegadoRetenido_ = true;
  }
  return fin();
}

// ----- Change handling -----

void MotorNumero::CambioTexto() {
  if (actualizando) return;
  actualizando = true;
  const QChar sep = decimal_;
  const QString menos = QStringLiteral("-");
  QString w = texto_;
  bool rechazar = false;

  if (!BlancoNum(w) && (w.startsWith(QLatin1Char('0')) || w.startsWith(QStringLiteral("-0")) ||
                        (!entero_ && w.startsWith(menos + sep)))) {
    QString t = texto_;
    const int cursor = inicio_;
    if (!entero_ && t.startsWith(menos + sep)) {
      const auto v = LeerNumero(t, sep, grupo_);
      if (!v) {
        rechazar = true;
      } else {
        t = w = TextoPlano(*v, sep);
        AsignarTexto(t);
      }
    } else if (t.startsWith(menos)) {
      // A negative zero keeps its sign in `w`, so that a number such as -0.5 can be typed one key
      // at a time.
      const auto v = LeerNumero(t, sep, grupo_);
      if (!v) rechazar = true;
      else if (*v == 0)
        w = Lugares() >= 1 ? QStringLiteral("-0") + sep + QString(Lugares(), QLatin1Char('0')) : QStringLiteral("-0");
    }
    if (!rechazar) {
      FijarCursor(cursor);
      // Typing 5 behind "-0" gives "-05" with the caret at 3; the rewritten "-5" is one character
      // shorter, so the caret goes to 2.
      if (texto_.startsWith(menos)) {
        // Makes up for the leading zero that the reformatting removes.
        const auto v = LeerNumero(w, sep, grupo_);
        if (!v) rechazar = true;
        else if (*v == 0) FijarCursor(cursor + 1);
        else if (cursor != 0) FijarCursor(cursor - 1);
      }
    }
  }
  if (!rechazar) {
    if (!entero_ && w.trimmed() == QString(sep)) w = QStringLiteral("0");
    if (BlancoNum(w)) w = QStringLiteral("0");
    if (!entero_ && w.startsWith(sep)) w.prepend(QLatin1Char('0'));
    if (w.trimmed() == menos) {
      w = TextoCero();
      // The text itself must change too: a lone minus with the caret at 1 would otherwise match
      // `saltar` below and stay as typed.
      AsignarTexto(w);
    }
    const auto v = LeerNumero(w, sep, grupo_);
    // Only the maximum is tested while typing. With a minimum of 10, the 1 that begins 15 has to
    // pass, so the minimum waits for SalirFoco.
    if (!v || *v > ajustes_.maximo) rechazar = true;
  }
  if (rechazar) {
    AsignarTexto(ultimoBueno_);
    FijarCursor(static_cast<int>(texto_.size()));
  } else {
    if (!entero_) {
      const int p = static_cast<int>(w.indexOf(sep));
      // Extra decimals are cut, not rounded: "1.239" with two places becomes "1.23".
      if (p >= 0) w = w.left(p + 1 + Lugares());
    }
    const int P = inicio_;
    const bool saltar = P == 1 && texto_.startsWith(menos);
    const double valor = ValorDeTexto(w);
    if (!saltar) {
      // The text is left as typed here, not rewritten from the value 0, which keeps the minus.
      if (valor == 0 && w.startsWith(menos)) {
        FijarCursor(2);
      } else {
        const int Q = inicio_;
        AsignarTexto(Formato(valor, PatronEdicion()));
        FijarCursor(Q);
      }
    } else if (!(retroceso_ && w.startsWith(menos))) {
      FijarCursor(P);
    }
    // The caret never stands in front of a leading zero.
    if (texto_.startsWith(QLatin1Char('0')) && inicio_ == 0) FijarCursor(1);
  }
  // The flag and the last good text are settled before `alCambiar` runs, so a handler that assigns
  // a text gets a full pass of its own. The call is made after a refusal too.
  actualizando = false;
  retroceso_ = false;
  ultimoBueno_ = texto_;
  if (!cargando && alCambiar) alCambiar();
}

// ----- Focus -----

void MotorNumero::EntrarFoco(int selLength, int selStart) {
  if (foco_) return;
  // The rewrite comes before the selection because it resets the caret and can change the length
  // of the text.
  Reescribir(false);
  if (selLength == TodoElTexto) {
    inicio_ = 0;
    largo_ = static_cast<int>(texto_.size());
  } else if (selLength == SinSeleccion) {
    if (selStart == AlFinal) FijarCursor(static_cast<int>(texto_.size()));
    else if (selStart == AlPrincipio) FijarCursor(0);
  }
  foco_ = true;
}

// Returns one message for each limit broken and leaves the text alone. A text that cannot be read
// is tested as 0.
QStringList MotorNumero::ValidarGiro() const {
  QStringList avisos;
  if (!ajustes_.giro) return avisos;
  // The two tests are independent: limits set the wrong way round fail both.
  const double n = ValorDeTexto(texto_);
  if (n > ajustes_.giroMax)
    avisos << QStringLiteral("The value cannot be bigger than ") + TextoMensaje(ajustes_.giroMax) + QStringLiteral("    ");
  if (n < ajustes_.giroMin)
    avisos << QStringLiteral("The value cannot be smaller than ") + TextoMensaje(ajustes_.giroMin) + QStringLiteral("    ");
  return avisos;
}

void MotorNumero::SalirFoco() {
  if (!foco_) return;
  const QString recortado = texto_.trimmed();
  const QString menos = QStringLiteral("-");
  if (recortado.isEmpty() || recortado == menos ||
      (!entero_ && (recortado == QString(decimal_) || recortado == menos + decimal_)))
    AsignarTexto(QStringLiteral("0"));
  // Both limits hold once the user is done: a number typed past either becomes the limit, a
  // change the host hears of.
  if (const auto v = LeerNumero(texto_, decimal_, grupo_)) {
    if (*v < ajustes_.minimo) AsignarTexto(TextoPlano(ajustes_.minimo, decimal_));
    else if (*v > ajustes_.maximo) AsignarTexto(TextoPlano(ajustes_.maximo, decimal_));
  }
  // The limit corrections above had to reach the host; these rewrites change only the form and
  // stay silent. GuardarDeshacer sits between them so that undo and refusals go back to the edit
  // form, not to the grouped display text.
  actualizando = true;
  AsignarTexto(FormatearTexto(texto_, PatronEdicion()));
  GuardarDeshacer();
  deshacerMostrado_ = false;
  AsignarTexto(FormatearTexto(texto_, PatronPresentacion()));
  foco_ = false;
  actualizando = false;
}

// ----- Spin steps -----

bool MotorNumero::Paso(bool arriba, double incremento) {
  const auto v = Numero();
  if (!v) return false;
  if (arriba) {
    if (*v >= ajustes_.giroMax) return true;
    AsignarTexto(TextoPlano(*v + incremento, decimal_));
    const auto n = Numero();
    // With a limit of 10, a step of 2 from 9 writes 11 and then 10. Both assignments go through
    // the change handling, so `alCambiar` can run twice for one step.
    if (n && *n > ajustes_.giroMax) AsignarTexto(TextoPlano(ajustes_.giroMax, decimal_));
  } else {
    if (*v <= ajustes_.giroMin) return true;
    AsignarTexto(TextoPlano(*v - incremento, decimal_));
    const auto n = Numero();
    if (n && *n < ajustes_.giroMin) AsignarTexto(TextoPlano(ajustes_.giroMin, decimal_));
  }
  return true;
}

// The number is read again for the floor, after the ceiling may have changed it, so the floor has
// the last word if the limits are crossed.
void MotorNumero::AjustarAGiro(bool techo, bool piso) {
  if (techo) {
    const auto v = Numero();
    if (v && *v > ajustes_.giroMax) AsignarTexto(TextoPlano(ajustes_.giroMax, decimal_));
  }
  if (piso) {
    const auto v = Numero();
    if (v && *v < ajustes_.giroMin) AsignarTexto(TextoPlano(ajustes_.giroMin, decimal_));
  }
}

// ----- Value -----

std::optional<double> MotorNumero::Numero() const { return LeerNumero(texto_, decimal_, grupo_); }

// An unreadable text gives an empty string here, not the 0 that ValorDeTexto supplies for
// comparisons.
QString MotorNumero::Valor() const {
  if (entero_) {
    const auto n = LeerEntero(texto_);
    return n ? QString::number(*n) : QString();
  }
  const auto v = Numero();
  return v ? TextoPlano(*v, decimal_) : QString();
}

MotorNumero::Asignacion MotorNumero::AsignarValor(const QString& texto) {
  double valor;
  if (entero_) {
    const auto n = LeerEntero(texto);
    if (!n) return Asignacion::NoNumero;
    valor = *n;
  } else {
    const auto v = LeerNumero(texto, decimal_, grupo_);
    if (!v) return Asignacion::NoNumero;
    // A number too large to round keeps its own digits rather than turning into 0.
    const double r = RedondearLugares(*v, Lugares());
    // A small number may still round to zero: 0.001 at two places becomes 0, because the exception
    // needs a magnitude of at least 1. The maximum is then compared with the rounded value, so
    // 99.996 is refused under a maximum of 99.99.
    valor = std::isfinite(r) && !(r == 0 && *v != 0 && std::abs(*v) >= 1) ? r : *v;
  }
  // MinValue is the lowest number the text keeps when the focus leaves, not a bound of Value.
  if (valor > ajustes_.maximo) return Asignacion::SobreMaximo;
  // The assignment goes through the change handling (edit form, Change), then the form
  // that follows the focus.
  AsignarTexto(TextoPlano(valor, decimal_));
  // The change has already been announced, so both rewrites of its form are silent.
  const bool antes = actualizando;
  actualizando = true;
  AsignarTexto(FormatearTexto(texto_, PatronEdicion()));
  if (!foco_) AsignarTexto(FormatearTexto(texto_, PatronPresentacion()));
  actualizando = antes;
  return Asignacion::Hecha;
}

}  // namespace cimbra
