#pragma once
// Reading back what the exports wrote: PDF text and pictures through poppler-utils, files of a folder.
#include <QString>
#include <QStringList>
#include <functional>

namespace cimbra::prueba {

// Text of a PDF as pdftotext -layout extracts it (empty when the tool fails).
QString TextoPdf(const QString& archivo);
// "width x height" of every picture in a PDF (pdfimages -list).
QStringList ImagenesPdf(const QString& archivo);
// Names of the files in a folder, hidden ones included.
QStringList ArchivosDe(const QString& carpeta);
// The error number thrown by `f` (0 when it throws nothing).
int NumeroError(const std::function<void()>& f);

}  // namespace cimbra::prueba
