#pragma once
#include <QString>

namespace cimbra {

// Trim as the original did: blanks only, not tabs or line feeds.
QString RecortarEspacios(const QString& s);

// A name typed for an element or a project: empty when it can be taken, else the Spanish refusal.
// Refused: a blank name (empty or only blanks, tabs, line feeds), control characters (NUL
// included), a lone surrogate and the non-characters U+FFFE/U+FFFF, none of which a workbook's
// XML or a report can hold.
QString RevisarNombre(const QString& nombre);

// A name or title read from a file, fit to be shown: each control character (NUL included) and
// each character XML cannot hold becomes a blank, so that a message or a sheet shows it whole.
QString TextoLegible(const QString& s);

// The part of a text that a drawing or a grid cell can show: no screen or page holds more than
// MaximoCaracteresVisibles characters on a line, so measuring or shaping the rest of a title of a
// million characters would only cost seconds. Shorter texts come back as they are; a cut never
// splits a surrogate pair.
inline constexpr qsizetype MaximoCaracteresVisibles = 4000;
QString TextoVisible(const QString& s);

// Whether XML 1.0 can hold the character at `i` (a surrogate pair counts as one character).
bool CaracterXmlValido(const QString& s, qsizetype i);

}  // namespace cimbra
