#pragma once
// The open and save dialogs of the shell's commands. Tests replace them with their own answers;
// the desktop's handlers (browser, mail, PDF viewer) are reached through AbrirUrl of core/ui.
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace cimbra {

struct PeticionArchivo {
  QString titulo;
  QString filtro;       // Qt filter text, e.g. "Archivos de Proyectos (.kib) (*.kib)"
  QString carpeta;      // initial folder
  bool guardar = false;
  bool confirmarSobrescritura = true;  // save dialogs: the dialog itself asks before overwriting
  QString sufijo;       // appended to a typed name without extension
};

// Shows the dialog; false when cancelled.
using DialogoArchivoFn = std::function<bool(QWidget* dueno, const PeticionArchivo&, QString* elegido)>;
void FijarDialogoArchivo(DialogoArchivoFn fn);  // empty function: the real dialog
bool PedirArchivo(QWidget* dueno, const PeticionArchivo& peticion, QString* elegido);

}  // namespace cimbra
