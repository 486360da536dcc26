/*
 * Asks the user for a file to open or save with Qt's own dialog, or hands the whole request to a
 * replacement function kept for the run.
 */
#include "shell/ui/Escritorio.h"

#include <QFileDialog>
#include <QFileInfo>

namespace cimbra {

namespace {
// Built on first use, so it is ready even for a call made during static initialisation.
DialogoArchivoFn& dialogo() {
  static DialogoArchivoFn fn;
  return fn;
}
}  // namespace

void FijarDialogoArchivo(DialogoArchivoFn fn) { dialogo() = std::move(fn); }

bool PedirArchivo(QWidget* dueno, const PeticionArchivo& p, QString* elegido) {
  if (dialogo()) return dialogo()(dueno, p, elegido);
  QFileDialog d(dueno, p.titulo, p.carpeta, p.filtro);
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  if (p.guardar) {
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setOption(QFileDialog::DontConfirmOverwrite, !p.confirmarSobrescritura);
  } else {
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
  }
  if (!p.sufijo.isEmpty()) d.setDefaultSuffix(p.sufijo);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
  // Written only on acceptance; a cancelled dialog leaves it alone.
  if (elegido) *elegido = QFileInfo(d.selectedFiles().first()).absoluteFilePath();
  return true;
}

}  // namespace cimbra
