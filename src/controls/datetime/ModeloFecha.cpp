/*
 * Formats and reads dates with Spanish day and month names, and edits a date inside its own text
 * by stepping the field under the caret or typing digits over it. Both ways of editing find day,
 * month and year with UbiqueCampos on the edit pattern, build a candidate date with Construir and
 * rewrite texto through Formatear. They share fecha_, hora_, texto, cursor and seleccion; cursor
 * counts from 0, field positions from 1. The editing methods return true only when texto changed.
 */
#include "controls/datetime/ModeloFecha.h"

#include <QRegularExpression>
#include <algorithm>

namespace cimbra {

namespace {

// Monday comes first because QDate::dayOfWeek() gives 1 for Monday, so the index is that value
// less one.
const char* const kDias[7] = {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};
const char* const kDiasCortos[7] = {"lun", "mar", "mié", "jue", "vie", "sáb", "dom"};
const char* const kMeses[12] = {"enero", "febrero", "marzo", "abril", "mayo", "junio",
                                "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
const char* const kMesesCortos[12] = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"};

// Pads with zeros to at least cifras figures and never cuts: 7 in 2 figures is "07", 12 in 1
// figure is "12".
QString Numero(int n, int cifras) { return QStringLiteral("%1").arg(n, cifras, 10, QLatin1Char('0')); }

// A year of one or two figures falls in 1930 to 2029.
int AnioDeDosCifras(int y) { return y < 30 ? 2000 + y : 1900 + y; }

// Going through Construir applies the same two-figure year rule as the date built later, so year
// 24 counts as 2024 and its February has 29 days. A first day that is no valid date counts as 31
// days.
int DiasDelMes(int y, int m) {
  const QDate primero = ModeloFecha::Construir(y, m, 1);
  return primero.isValid() ? primero.daysInMonth() : 31;
}

}  // namespace

QString ModeloFecha::Formatear(const QDate& fecha, const QTime& hora, const QString& patron) {
  if (!fecha.isValid()) return QString();
  // A blank pattern gives the short date, followed by the time only when it is valid and not
  // midnight.
  if (patron.trimmed().isEmpty()) {
    QString general = Formatear(fecha, hora, PatronCorto());
    if (hora.isValid() && hora != QTime(0, 0)) general += QLatin1Char(' ') + Formatear(fecha, hora, PatronHora());
    return general;
  }
  const QTime t = hora.isValid() ? hora : QTime(0, 0);
  QString salida;
  bool trasHora = false;  // an "m" right after an "h" is the minutes
  for (int i = 0; i < patron.size();) {
    const QChar c = patron.at(i);
    if (c == QLatin1Char('\'')) {
      // Quoted text is copied without its quotes and its letters are not read as fields; a quote
      // left open runs to the end of the pattern.
      const int fin = patron.indexOf(QLatin1Char('\''), i + 1);
      salida += patron.mid(i + 1, (fin < 0 ? patron.size() : fin) - i - 1);
      i = fin < 0 ? patron.size() : fin + 1;
      continue;
    }
    const QChar letra = c.toLower();
    int n = 1;
    while (i + n < patron.size() && patron.at(i + n).toLower() == letra) ++n;
    if (letra == QLatin1Char('d')) {
      if (n >= 4) salida += QString::fromUtf8(kDias[fecha.dayOfWeek() - 1]);
      else if (n == 3) salida += QString::fromUtf8(kDiasCortos[fecha.dayOfWeek() - 1]);
      else salida += Numero(fecha.day(), n);
      trasHora = false;
    } else if (letra == QLatin1Char('m') && trasHora) {
      // Separators leave trasHora set, so the mm of "hh:mm" is the minutes; a day or year run
      // clears it, and in "hh:mm dd/mm" the second mm is the month again.
      salida += Numero(t.minute(), std::min(n, 2));
    } else if (letra == QLatin1Char('m')) {
      if (n >= 4) salida += QString::fromUtf8(kMeses[fecha.month() - 1]);
      else if (n == 3) salida += QString::fromUtf8(kMesesCortos[fecha.month() - 1]);
      else salida += Numero(fecha.month(), n);
    } else if (letra == QLatin1Char('y')) {
      salida += n <= 2 ? Numero(fecha.year() % 100, 2) : Numero(fecha.year(), 4);
      trasHora = false;
    } else if (letra == QLatin1Char('h')) {
      salida += Numero(t.hour(), std::min(n, 2));
      trasHora = true;
    } else if (letra == QLatin1Char('n')) {
      salida += Numero(t.minute(), std::min(n, 2));
    } else if (letra == QLatin1Char('s')) {
      salida += Numero(t.second(), std::min(n, 2));
    } else {
      salida += patron.mid(i, n);
    }
    i += n;
  }
  return salida;
}

// Takes day, month and year in that order, with an optional time, or a time alone; other text
// gives nothing. The date goes to QDate directly and not through Construir, so 31/02/2024 is
// refused instead of rolling into March.
std::optional<FechaHora> ModeloFecha::Leer(const QString& texto) {
  static const QRegularExpression fechaRe(
      QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{1,4})(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?$"));
  static const QRegularExpression horaRe(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
  const QString t = texto.trimmed();
  auto hora = [](const QRegularExpressionMatch& m, int primero) -> std::optional<QTime> {
    if (m.captured(primero).isEmpty()) return QTime(0, 0);
    const QTime h(m.captured(primero).toInt(), m.captured(primero + 1).toInt(),
                  m.captured(primero + 2).isEmpty() ? 0 : m.captured(primero + 2).toInt());
    if (!h.isValid()) return std::nullopt;
    return h;
  };
  if (const QRegularExpressionMatch m = fechaRe.match(t); m.hasMatch()) {
    int y = m.captured(3).toInt();
    if (y < 100) y = AnioDeDosCifras(y);
    const QDate f(y, m.captured(2).toInt(), m.captured(1).toInt());
    const std::optional<QTime> h = hora(m, 4);
    if (!f.isValid() || !h) return std::nullopt;
    return FechaHora{f, *h};
  }
  if (const QRegularExpressionMatch m = horaRe.match(t); m.hasMatch()) {
    const std::optional<QTime> h = hora(m, 1);
    if (!h) return std::nullopt;
    // A time alone still needs a valid date to travel with, and 30/12/1899 fills that place.
    return FechaHora{QDate(1899, 12, 30), *h};
  }
  return std::nullopt;
}

// Out-of-range months and days roll over: month 13 is January of the next year, and day 32 of
// January is 1 February. Months are added to the 1st, where addMonths has no day to shorten, and
// the days come after. Years 0 to 99 go through AnioDeDosCifras first.
QDate ModeloFecha::Construir(int y, int m, int d) {
  if (y >= 0 && y < 100) y = AnioDeDosCifras(y);
  const QDate base(y, 1, 1);
  if (!base.isValid()) return QDate();
  return base.addMonths(m - 1).addDays(d - 1);
}

QString ModeloFecha::AplicarCaso(const QString& texto, int caso) {
  switch (caso) {
    case Mayusculas: return texto.toUpper();
    case Minusculas: return texto.toLower();
    case Propio: {
      QString r = texto;
      bool inicio = true;
      for (QChar& c : r) {
        c = inicio ? c.toUpper() : c.toLower();
        const char16_t u = c.unicode();
        // Only white space or a null character starts a new word, so a letter after a hyphen or a
        // full stop stays small.
        inicio = u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r' || u == 0;
      }
      return r;
    }
    default: return texto;
  }
}

bool ModeloFecha::EnRango(const QDate& fecha) {
  return fecha.isValid() && fecha.year() >= kAnioMinimo && fecha.year() <= kAnioMaximo;
}

// Gives the 1-based start and the length of the first run of d, m and y; a letter that the pattern
// lacks leaves its field as Campos sets it up. In "dd/mm/yyyy" the starts are 1, 4 and 7.
ModeloFecha::Campos ModeloFecha::UbiqueCampos(const QString& patron) {
  const QString p = patron.toLower();
  Campos c;
  auto ubicar = [&p](QChar letra, int& posicion, int& largo) {
    const int i = static_cast<int>(p.indexOf(letra));
    if (i < 0) return;
    posicion = i + 1;
    largo = 1;
    while (i + largo < p.size() && p.at(i + largo) == letra) ++largo;
  };
  ubicar(QLatin1Char('d'), c.dia, c.largoDia);
  ubicar(QLatin1Char('m'), c.mes, c.largoMes);
  ubicar(QLatin1Char('y'), c.anio, c.largoAnio);
  return c;
}

bool ModeloFecha::FijarFecha(const QDate& fecha, const QTime& hora) {
  // A refused date leaves the stored date, time and text as they were.
  if (!EnRango(fecha)) return false;
  fecha_ = fecha;
  hora_ = hora.isValid() ? hora : QTime(0, 0);
  Mostrar();
  return true;
}

QString ModeloFecha::TextoFormato() const {
  switch (formato) {
    case FechaCorta: return Formatear(fecha_, hora_, PatronCorto());
    case FechaLarga: return AplicarCaso(Formatear(fecha_, hora_, PatronLargo()), caso);
    case HoraLarga: return Formatear(fecha_, hora_, PatronHora());
    case DefinidoPorUsuario: return Formatear(fecha_, hora_, patronUsuario);
    default: return texto;
  }
}

QString ModeloFecha::PatronEdicion() const {
  return formato == DefinidoPorUsuario ? patronUsuario : PatronCorto();
}

bool ModeloFecha::Paso(int sentido) {
  if (!Editable() || bloqueado || (sentido != 1 && sentido != -1)) return false;
  const QString patron = PatronEdicion();
  const Campos k = UbiqueCampos(patron);
  const int y = fecha_.year(), m = fecha_.month(), d = fecha_.day();
  // The position just after a field still belongs to it: in "dd/mm/yyyy" the day answers for
  // carets 0 to 2 and the month for 3 to 5.
  const auto dentro = [this](int P, int W) { return P > 0 && P - 1 <= cursor && cursor <= P + W - 1; };
  QDate nueva;
  int P = 0, largo = 0;
  if (dentro(k.dia, k.largoDia)) {
    nueva = Construir(y, m, d + sentido);
    P = k.dia;
    largo = nueva.day() >= 10 || k.largoDia > 1 ? 2 : 1;
  } else if (dentro(k.mes, k.largoMes)) {
    nueva = Construir(y, m + sentido, d);
    P = k.mes;
    largo = nueva.month() >= 10 || k.largoMes > 1 ? 2 : 1;
  } else if (dentro(k.anio, k.largoAnio)) {
    nueva = Construir(y + sentido, m, d);
    P = k.anio;
    largo = static_cast<int>(QString::number(nueva.year()).size());
  }
  if (P == 0 || !EnRango(nueva)) return false;  // no field under the caret, or past the range's ends
  const QString antes = texto;
  fecha_ = nueva;
  texto = Formatear(fecha_, hora_, patron);
  // The stepped field ends up selected with the caret at its start, so the next step finds the
  // same field.
  cursor = P - 1;
  seleccion = largo;
  return texto != antes;
}

// Deletes nothing: it drops the selection and moves the caret one place right, stopping at the end
// of the text.
bool ModeloFecha::Suprimir() {
  if (!Editable()) return false;
  seleccion = 0;
  cursor = std::min(cursor + 1, static_cast<int>(texto.size()));
  return false;
}

// Returns false so that a refused key can leave Caracter in one statement; Caracter clears the
// flag on entry, so it speaks of the last key only.
bool ModeloFecha::Rechazar() {
  rechazado = true;
  return false;
}

bool ModeloFecha::Caracter(char16_t c) {
  rechazado = false;
  if (!Editable()) return false;
  if (c == 8) {  // Backspace only moves the caret
    seleccion = 0;
    if (cursor > 0) --cursor;
    return false;
  }
  if (c < u'0' || c > u'9' || bloqueado) return false;
  const QString patron = PatronEdicion();
  const Campos k = UbiqueCampos(patron);
  // Digits are typed over fixed places, which holds only with a two-figure day and month and a
  // four-figure year.
  if (k.largoDia != 2 || k.largoMes != 2 || k.largoAnio != 4) return false;
  const QChar tecla(c);
  const int n = static_cast<int>(texto.size());
  // The fields are read from the text and not from fecha_, which stays behind while a typed year
  // is out of range.
  const int Y0 = texto.mid(k.anio - 1, 4).toInt(), M0 = texto.mid(k.mes - 1, 2).toInt(), D0 = texto.mid(k.dia - 1, 2).toInt();
  // At the end of the text the key acts on the last character: in "31/01/2024" caret 10 works as
  // 9.
  const int cur = cursor == n ? cursor - 1 : cursor;
  const int s = seleccion;
  enum { Dia, Mes, Anio } campo;
  int P, W;
  if (k.dia - 1 <= cur && cur <= k.dia + 1) {
    campo = Dia, P = k.dia, W = 2;
  } else if (k.mes - 1 <= cur && cur <= k.mes + 1) {
    campo = Mes, P = k.mes, W = 2;
  } else if (k.anio - 1 <= cur && cur <= k.anio + 3) {
    campo = Anio, P = k.anio, W = 4;
  } else {
    return false;
  }
  const QString actual = texto.mid(P - 1, W);
  QString f;
  // Without a selection the key overwrites one figure. On "31", key 2 at the first figure gives
  // "21" and key 0 at the second gives "30"; just past the field the last figure moves left, so
  // "12" and key 5 give "25". In a year only the figure at the caret changes.
  if (s == 0 || (campo == Mes && s <= 1)) {
    if (cur == P - 1) f = tecla + actual.mid(1);
    else if (campo != Anio) f = QString(texto.at(cur - 1)) + tecla;
    else f = texto.mid(P - 1, cur - (P - 1)) + tecla + texto.mid(cur + 1, P - 1 + W - (cur + 1));
  } else if (cur == P - 1) {
    // From the field's start, only a selection of the whole field is accepted. A selected "31"
    // becomes "20" with key 2 and "01" with key 0, which keeps the remaining figures.
    if (s != W) return Rechazar();
    f = tecla == QLatin1Char('0') ? QStringLiteral("0") + actual.mid(1) : tecla + QString(W - 1, QLatin1Char('0'));
  } else {
    f = (texto.mid(P - 1, cur - (P - 1)) + tecla).left(4);
  }
  bool ok = false;
  int v = f.toInt(&ok);
  if (!ok || v < 0) return Rechazar();
  QDate nueva;
  switch (campo) {
    case Dia:
      // A day of 00 would be the last day of the month before: the field takes 01 instead.
      if (v > DiasDelMes(Y0, std::clamp(M0, 1, 12))) return Rechazar();
      nueva = Construir(Y0, M0, std::max(v, 1));
      break;
    case Mes:
      // No month 00, and the day stays inside the new month (31/01 to month 02 is 29/02).
      if (v > 12) return Rechazar();
      v = std::max(v, 1);
      nueva = Construir(Y0, v, std::min(D0, DiasDelMes(Y0, v)));
      break;
    case Anio:
      if (v > kAnioTecleadoMaximo) return Rechazar();
      // Shortening the day keeps the month: 29/02/2024 with year 2023 becomes 28/02/2023 and not 1
      // March.
      nueva = Construir(v, M0, std::min(D0, DiasDelMes(v, M0)));
      break;
  }
  if (!nueva.isValid()) return Rechazar();
  const QString antes = texto;
  texto = Formatear(nueva, hora_, patron);
  // After the second figure of a day or month the caret also jumps the separator: in "31/01/2024"
  // it goes from 1 to 3, the start of the month. Elsewhere in the figures it moves one place,
  // never past the end.
  cursor = campo == Anio || cur != P - 1 ? cursor + (campo == Anio ? 1 : 2) : cursor + 1;
  cursor = std::min(cursor, n);
  seleccion = 0;
  // A year still being typed (1024 on the way to 1985) shows, but only a date in range is kept.
  if (EnRango(nueva)) fecha_ = nueva;
  return texto != antes;
}

}  // namespace cimbra
