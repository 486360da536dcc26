#pragma once
// Reads the cells of a written .xlsx back: "A1" -> the cell's text (shared strings resolved,
// numbers as stored). Empty on a file that is not a readable workbook.
#include <QMap>
#include <QString>

namespace cimbra::prueba {

QMap<QString, QString> CeldasXlsx(const QString& archivo, int hoja = 1);
// One entry of the zip file (empty when missing).
QByteArray EntradaZip(const QString& archivo, const QString& nombre);

}  // namespace cimbra::prueba
