#pragma once
// The result sheet of a design window as rows of text: what the window's ColocarResultados
// builds from its element, before the frame writes it into the grid. One column of text; each
// row has a style (plain, section, sub-heading, warning) and a section its own background.
#include "core/engine/Estado.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace cimbra {

enum class EstiloFila : unsigned char {
  Normal,     // left-aligned, black on white
  Seccion,    // bold, 10 pt, RGB(60, 88, 117), centred, own background, solid outline, 24 pt high
  Subtitulo,  // underlined
  Aviso,      // red text
  Verificacion,  // a check: centred, its own background (passed or failed), thin black outline
  VerificacionTexto,  // a check told by its text's colour (in `fondo`): centred, on white, no outline
  Ecuacion,   // a formula: bold, 9 pt, the sections' colour, centred, own background, thin black outline
};

struct FilaResultado {
  QString texto;
  EstiloFila estilo = EstiloFila::Normal;
  uint32_t fondo = 0;  // RGB with red in the low byte; sections and checks only (VerificacionTexto: the text's)
};

struct HojaResultados {
  QString encabezado;  // the column heading
  std::vector<FilaResultado> filas;
  double altoFilas = 20;  // every row's height once the sheet is written, points
  int filaActiva = 1;     // the row of column 1 that the written sheet makes active

  void Agregar(const QString& texto, EstiloFila estilo = EstiloFila::Normal, uint32_t fondo = 0) {
    filas.push_back({texto, estilo, fondo});
  }
  // " " + label + value in the pattern + unit (which carries its own leading blank).
  void Valor(const QString& etiqueta, double valor, const QString& patron, const QString& unidad = QString());
  void Seccion(const QString& texto, uint32_t fondo) { Agregar(texto, EstiloFila::Seccion, fondo); }
  void Subtitulo(const QString& texto) { Agregar(QLatin1Char(' ') + texto, EstiloFila::Subtitulo); }
  // "Datos para el Diseño:" and the design's general data; the windows word two labels their own way.
  void DatosDiseno(const DatosGeneralesDisenoT& g, const QString& etiquetaQadm, const QString& etiquetaFactor);
};

// A sheet opened with its heading, the element's name line and its title.
inline HojaResultados AbrirHoja(const QString& encabezado, const QString& lineaNombre, const QString& titulo) {
  HojaResultados h;
  h.encabezado = encabezado;
  h.Agregar(lineaNombre);
  h.Agregar(titulo);
  return h;
}

// The sheet of an element the design refused: its name line, its title and the reason in red.
inline HojaResultados HojaElementoRechazado(const QString& encabezado, const QString& lineaNombre,
                                            const QString& titulo, const QString& mensaje) {
  HojaResultados h = AbrirHoja(encabezado, lineaNombre, titulo);
  h.Agregar(mensaje, EstiloFila::Aviso);
  return h;
}

// A sheet's warning rows, in red: on a designed element's sheet, its failed checks.
inline QStringList AvisosHoja(const HojaResultados& hoja) {
  QStringList avisos;
  for (const FilaResultado& f : hoja.filas)
    if (f.estilo == EstiloFila::Aviso && !f.texto.trimmed().isEmpty()) avisos << f.texto.trimmed();
  return avisos;
}

// The reason a refusal sheet gives: its warning rows, one after the other.
inline QString MotivoRechazo(const HojaResultados& hoja) {
  const QStringList avisos = AvisosHoja(hoja);
  return avisos.isEmpty() ? QStringLiteral("¡Los datos no permiten completar el diseño!") : avisos.join(QLatin1Char(' '));
}

// Text colour of the section rows.
inline constexpr uint32_t ColorTextoSeccion = (60u) | (88u << 8) | (117u << 16);

}  // namespace cimbra
