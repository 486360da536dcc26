#include "diseno/ui/DialogoDatosElemento.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "core/engine/Estado.h"
#include "core/ui/MensajeBox.h"

namespace cimbra {

bool DialogoDatosElemento::PreguntarSalvar(const QString& mensaje, const QString& titulo, int defecto) {
  RespuestaCaja = MostrarMensaje(mensaje, titulo, QStringLiteral("Cimbra 2024"), 2, defecto, 2);
  if (RespuestaCaja == 2) return false;
  if (RespuestaCaja == 1) Salvar();
  return true;
}

void DialogoDatosElemento::closeEvent(QCloseEvent* e) {
  if (!cerrando_ && !Preguntar()) {
    e->ignore();
    return;
  }
  cerrando_ = true;
  QDialog::closeEvent(e);
}

void DialogoDatosElemento::reject() {
  if (!cerrando_ && !Preguntar()) return;
  cerrando_ = true;
  QDialog::reject();
}

void DialogoDatosElemento::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace cimbra
