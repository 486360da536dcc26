/*
 * Runs a modal dialog for one existing file, using FiltrosQt for its filters.
 */
#include "controls/imaging/ui/AbrirArchivo.h"

#include <QFileDialog>

#include "controls/imaging/mCommonDialog.h"

namespace cimbra {

QString ShowOpenFile(const QString& titulo, const QString& filtro, const QString& extension, QWidget* propietario) {
  QFileDialog dialogo(propietario, titulo);
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setFileMode(QFileDialog::ExistingFile);
  dialogo.setNameFilters(FiltrosQt(filtro));
  QString sufijo = extension;
  // Qt wants the bare suffix: "*.bmp" becomes "bmp", while "*.*" becomes "*" and sets no default
  // suffix.
  if (sufijo.startsWith(QStringLiteral("*."))) sufijo = sufijo.mid(2);
  if (!sufijo.isEmpty() && !sufijo.contains(QChar('*'))) dialogo.setDefaultSuffix(sufijo);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().first() + QChar(0);
}

}  // namespace cimbra
