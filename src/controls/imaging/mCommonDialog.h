#pragma once
// Filters of the open-file dialog: entries separated by vertical bars,
// description and patterns taking turns ("All Picture Files|*.bmp;*.ico;").
#include <QString>
#include <QStringList>

namespace cimbra {

// Every vertical bar becomes a NUL character and one NUL is appended.
QString MakeFilter(const QString& filtro);
// The same filter as Qt's name filters: "All Picture Files (*.bmp *.ico)".
QStringList FiltrosQt(const QString& filtro);

}  // namespace cimbra
