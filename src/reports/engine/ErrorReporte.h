#pragma once
// Failures of a report run. The dialogs show them as "Error Número: " + Numero and
// "Descripción: " + Descripcion under "Error en Reporte...".
#include <QString>
#include <exception>

namespace cimbra {

// Numbers follow the runtime errors the program's users know from the original program.
namespace NumeroError {
inline constexpr int ArgumentoNoValido = 5;      // template file that cannot be read as a template
inline constexpr int IndiceNoValido = 9;         // report index without a template
inline constexpr int ArchivoNoEncontrado = 53;   // template file missing
inline constexpr int PermisoDenegado = 70;       // read-only export target
inline constexpr int RutaNoEncontrada = 76;      // export folder missing
inline constexpr int ErrorEscritura = 75;        // the export file could not be written
inline constexpr int SinRegistros = 3021;        // main table empty
inline constexpr int BaseNoEncontrada = 3024;    // working report database missing
inline constexpr int BaseBloqueada = 3051;       // working report database locked or unreadable
inline constexpr int TablaNoEncontrada = 3078;   // a table the template reads is missing
inline constexpr int FormatoNoReconocido = 3343; // working report database is not a database
}  // namespace NumeroError

class ErrorReporte : public std::exception {
 public:
  ErrorReporte(int numero, QString descripcion) : numero_(numero), descripcion_(std::move(descripcion)) {}
  int Numero() const { return numero_; }
  const QString& Descripcion() const { return descripcion_; }
  const char* what() const noexcept override { return "ErrorReporte"; }

 private:
  int numero_;
  QString descripcion_;
};

// "Error Número: n\nDescripción: d", the text of the report failure message.
QString TextoErrorReporte(const ErrorReporte& error);

}  // namespace cimbra
