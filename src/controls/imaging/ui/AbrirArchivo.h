#pragma once
#include <QString>

class QWidget;

namespace cimbra {

// The open-file dialog with a title, a filter of bar-separated entries
// ("Picture Files|*.bmp;*.ico;") and a default extension ("*.*" for none).
// Returns the chosen path followed by one NUL character, or an empty string when
// the dialog is cancelled.
QString ShowOpenFile(const QString& titulo, const QString& filtro, const QString& extension,
                     QWidget* propietario = nullptr);

}  // namespace cimbra
