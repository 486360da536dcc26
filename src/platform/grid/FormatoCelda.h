#pragma once
// Cell formats of the program's grid: what a cell is (text or number), how it is aligned,
// coloured, lettered and bordered. Plain values, no widgets: the grid, its print preview and
// its exports share them.
#include <QChar>
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace cimbra {

enum class TipoCelda : unsigned char { Texto, Numero };

// The original grid's alignment codes.
enum class AlineacionH : unsigned char { Izquierda = 0, Derecha = 1, Centro = 2 };
enum class AlineacionV : unsigned char { Arriba = 0, Abajo = 1, Centro = 2 };

// Predeterminado: no line of the cell's own; the grid's lines show.
enum class EstiloBorde : unsigned char { Predeterminado, Solido, Guiones, Puntos };

// Sides of a border setting. Contorno draws only the outline of the block (the sides of the
// cells on its edges); the other flags apply to every cell of the block.
namespace lado {
inline constexpr int Izquierdo = 1;
inline constexpr int Derecho = 2;
inline constexpr int Superior = 4;
inline constexpr int Inferior = 8;
inline constexpr int Contorno = 16;
}  // namespace lado

struct LineaBorde {
  EstiloBorde estilo = EstiloBorde::Predeterminado;
  QColor color;
  bool operator==(const LineaBorde&) const = default;
};

// Index into LineasBordeCelda: left, right, top, bottom.
enum class LadoCelda : unsigned char { Izquierdo = 0, Derecho = 1, Superior = 2, Inferior = 3 };
using LineasBordeCelda = std::array<LineaBorde, 4>;

// A number cell. Typed and pasted values outside [minimo, maximo] are taken to the nearer limit;
// the shown text has `decimales` decimals, rounded half away from zero on the value's shortest
// decimal form (the program's Format rule).
struct FormatoNumero {
  int decimales = 2;
  double minimo = -9999999999.99;
  double maximo = 9999999999.99;
  QChar separadorDecimal = QLatin1Char('.');
  QChar separadorMiles = QLatin1Char(',');
  bool milesVisibles = false;      // thousands separator shown
  bool negativosEnRojo = false;    // negative values drawn in red
  bool operator==(const FormatoNumero&) const = default;
};

// The resolved format of one cell.
struct FormatoCelda {
  TipoCelda tipo = TipoCelda::Texto;
  FormatoNumero numero;                              // meaningful for number cells
  AlineacionH horizontal = AlineacionH::Izquierda;   // number cells default to Derecha
  AlineacionV vertical = AlineacionV::Centro;
  QColor fondo = QColor(255, 255, 255);
  QColor colorTexto = QColor(0, 0, 0);
  bool negrita = false;
  bool subrayado = false;
  double tamanoLetra = 0.0;   // points; the grid's font size when not set
  LineasBordeCelda bordes{};
  bool bloqueada = false;     // shown only: the user neither types nor pastes into it
  bool casilla = false;       // a check box: holds "1" (ticked) or "0"; a click or Space toggles it
  std::optional<QColor> colorMarcada;   // a check box's background once ticked by the user (white once cleared)
  QStringList lista;          // a list cell when not empty: holds one of these texts, chosen from a drop-down
};

// The colour a cell's text is drawn in: red for a negative value of a number cell that asks for
// it, the cell's own colour otherwise. The grid, its preview and its exports all use it.
inline QColor ColorTextoCelda(const FormatoCelda& formato, std::optional<double> valor) {
  if (formato.tipo == TipoCelda::Numero && formato.numero.negativosEnRojo && valor && *valor < 0.0)
    return QColor(255, 0, 0);
  return formato.colorTexto;
}

// Text of a number as a number cell shows it ("" for no value).
QString TextoNumero(double valor, const FormatoNumero& formato);

// Reads typed or pasted text as a number of a cell: blanks around it, the cell's thousands
// separator and its decimal separator are understood. Empty optional when it is not a number.
std::optional<double> LeerNumero(const QString& texto, const FormatoNumero& formato);

// The keystroke rule of a number cell's editor: true while `texto` can still become a number
// of the cell (an optional minus when the minimum is negative, digits, one decimal separator
// and at most `decimales` digits after it).
bool EsNumeroParcial(const QString& texto, const FormatoNumero& formato);

}  // namespace cimbra
