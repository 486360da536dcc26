#pragma once
// The grids' common behaviour: number cells with the program's separators, the standard
// text row of headers, and block copy and paste through the clipboard.
#include <QLocale>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QMenu;
class QWidget;

namespace cimbra {

class Grid;

// The block the user selected in a grid (first column, first row, last column, last row);
// the windows that offer copy fill it from their grid's selection and pass it on.
struct BloqueSeleccionadoT {
  int32_t Columna1 = 0;
  int32_t Fila1 = 0;
  int32_t Columna2 = 0;
  int32_t Fila2 = 0;
};
inline BloqueSeleccionadoT BloqueSeleccionado;

// Columns Columna1..Columna2, every row, become number cells with `Decimales` decimals, the
// alignment codes given (horizontal 0 left, 1 right, 2 centred; vertical 0 top, 1 bottom,
// 2 centred), SeparadorDecimal and SeparadorMiles, the maximum 9999999999.99 and the minimum
// -9999999999.99 when `Negativos`, else 0.00.
void FormatoCeldaNumerica(Grid& Rejilla, int32_t Columna1, int32_t Columna2, int32_t Decimales,
                          int32_t AlineacionHorizontal, int32_t AlineacionVertical,
                          bool MilesVisibles, bool Negativos, bool NegativosEnRojo);

// The decimal and thousands separators from 1234.56 formatted "#,##0.00": its sixth and second
// characters. The program never changes the locale and formats in the C locale, so these are
// "." and ",".
void LeerSeparadores();
// The same derivation under any locale (decimal, thousands): (".", ",") for the C locale,
// (",", ".") where 1234.56 reads "1.234,56".
std::pair<QString, QString> SeparadoresDe(const QLocale& locale);

// Row `Fila`, columns 1 to the grid's column count, become text cells centred both ways.
void FormatoColumnaSpread(Grid& Rejilla, int16_t Fila);

// The block's cells go to the clipboard (tab-separated, one line per row, as shown).
void CopiarBloque(Grid& Rejilla, int32_t Columna1, int32_t Fila1, int32_t Columna2, int32_t Fila2);

// The clipboard's cells are pasted from (Columna, Fila) to the right and downwards; what falls
// outside the sheet is dropped and number cells refuse text. A read-only sheet takes them too:
// its mode keeps only the keys from editing.
void PegarBloque(Grid& Rejilla, int32_t Columna, int32_t Fila);

// "Copiar" of a grid window's pop-up: the stored block, or the active cell when none is stored,
// goes to the clipboard; the stored block and the grid's selection are cleared afterwards.
void CopiarBloqueSeleccionado(Grid& Rejilla);

// The pop-up "Pantalla" (object "ID_Pantalla") of a grid window, owned by `dueno`: one entry per
// tool (identifier, caption), separated; choosing one calls `herramienta` with its identifier.
QMenu* MenuPantallaGrid(QWidget* dueno, const std::vector<std::pair<QString, QString>>& herramientas,
                        std::function<void(const QString&)> herramienta);
// A right click on the grid opens `menu` at the mouse.
void MenuConClicDerecho(Grid& Rejilla, QMenu* menu);

}  // namespace cimbra
