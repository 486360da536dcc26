#pragma once
// The date box without its windows: the date held, its text in each display format, and the
// editing of that text by typed digits, arrow keys and spin buttons, field by field.
//
// Names and patterns come from one fixed Spanish locale of the control (day first, "dd/MM/yyyy",
// long date "miércoles, 15 de diciembre de 2021", time "H:mm:ss"), never from the process
// locale. Patterns use the letters d, m, y (and h, n, s for the time) in either case; "m" after
// an "h" is the minutes. Dates run from 1 January 100 to 31 December 9999: nothing outside
// that range is stored.
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace cimbra {

struct FechaHora {
  QDate fecha;
  QTime hora;  // midnight when the text carried no time
};

class ModeloFecha {
 public:
  enum Formato { FechaCorta = 0, FechaLarga = 1, HoraLarga = 2, DefinidoPorUsuario = 3 };
  enum Caso { SinCambio = 0, Mayusculas = 1, Minusculas = 2, Propio = 3 };

  static constexpr int kAnioMinimo = 100;
  static constexpr int kAnioMaximo = 9999;
  // A year typed digit by digit goes no higher; stepping and the host may still reach 9999.
  static constexpr int kAnioTecleadoMaximo = 2200;

  // The fixed patterns of the control's locale.
  static QString PatronCorto() { return QStringLiteral("dd/MM/yyyy"); }
  static QString PatronLargo() { return QStringLiteral("dddd, d' de 'mmmm' de 'yyyy"); }
  static QString PatronHora() { return QStringLiteral("H:nn:ss"); }

  // Formats with a pattern of the control's language; an empty (or blank) pattern gives the
  // general form: the date, and the time when it is not midnight.
  static QString Formatear(const QDate& fecha, const QTime& hora, const QString& patron);
  // Reads a text as a date, day first (a two-digit year falls in 1930 to 2029), with an
  // optional time; a time alone is a time of 30 December 1899.
  static std::optional<FechaHora> Leer(const QString& texto);
  // The date of year y, month m and day d, carrying past the ends (month 13 is January of the
  // next year, day 0 the last day of the month before). A year below 100 is a two-digit year.
  static QDate Construir(int y, int m, int d);
  // The casing of the long date: 1 upper, 2 lower, 3 the first letter of each word upper (a word
  // begins after a blank); 0 as it is. Accented letters change too.
  static QString AplicarCaso(const QString& texto, int caso);
  static bool EnRango(const QDate& fecha);

  // Day, month and year fields of a pattern: 1-based position and letter count (0 when absent).
  struct Campos {
    int dia = 0, largoDia = 0, mes = 0, largoMes = 0, anio = 0, largoAnio = 0;
  };
  static Campos UbiqueCampos(const QString& patron);

  // ----- The box -----
  int formato = FechaCorta;
  QString patronUsuario;  // DateUserDefinedFormat
  int caso = Propio;      // AutoCaseLongDate
  bool bloqueado = false; // Locked: no typing, no stepping

  QDate Fecha() const { return fecha_; }
  QTime Hora() const { return hora_; }
  // Stores a date in range (false, nothing changed, outside 100 to 9999) and rebuilds the text.
  bool FijarFecha(const QDate& fecha, const QTime& hora = QTime(0, 0));
  // The date a stored layout holds, in range or not (the text shows it; edits start from it).
  void FijarFechaGuardada(const QDate& fecha, const QTime& hora = QTime(0, 0)) {
    fecha_ = fecha;
    hora_ = hora.isValid() ? hora : QTime(0, 0);
  }

  // The text of the box as the format builds it from the date.
  QString TextoFormato() const;
  // The pattern the editing works on: the user pattern in the user-defined format, otherwise the
  // short date.
  QString PatronEdicion() const;
  // Whether keys edit field by field (short date and user-defined formats).
  bool Editable() const { return formato == FechaCorta || formato == DefinidoPorUsuario; }

  // The box's text and caret, as the widget shows them.
  QString texto;
  int cursor = 0;
  int seleccion = 0;
  // Rewrites the text from the date.
  void Mostrar() { texto = TextoFormato(); }

  // An arrow key or a spin button: +1 steps the field under the caret up, -1 down. Returns
  // whether the text changed; the field stays selected.
  bool Paso(int sentido);
  // A typed character. Returns whether the text changed. Digits overwrite the field under the
  // caret; Backspace and Delete only move the caret; everything else is swallowed.
  bool Caracter(char16_t c);
  // The last digit was refused (the field would not take it): the host hears no key press.
  bool rechazado = false;
  bool Suprimir();  // Delete: the caret moves one place right

 private:
  bool Rechazar();

  QDate fecha_ = QDate(1899, 12, 30);
  QTime hora_ = QTime(0, 0);
};

}  // namespace cimbra
