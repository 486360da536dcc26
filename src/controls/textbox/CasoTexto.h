#pragma once
// Case conversion of the text boxes (AutoCase: 0 none, 1 upper, 2 lower, 3 proper).
#include <QString>
#include <cstdint>

namespace cimbra {

// The whole text in the chosen case; `autoCase` 0 (or any other value) returns it unchanged.
QString ConvertirCaso(const QString& texto, int autoCase);

// The typing conversion of one key code (Windows-1252): Tab, Enter and Esc become 0; with Upper
// a..z and á é í ó ú ñ become capitals, with Lower A..Z become small; nothing else changes.
int16_t FiltrarTecla(int16_t keyAscii, int autoCase);

// The multi-line box's typing conversion: only Esc becomes 0 (Enter breaks the line, Tab moves
// on); with Upper a..z become capitals, with Lower A..Z small; accented letters wait for the focus exit.
int16_t FiltrarTeclaMultilinea(int16_t keyAscii, int autoCase);

}  // namespace cimbra
