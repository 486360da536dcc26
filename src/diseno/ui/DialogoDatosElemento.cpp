/*
 * Sends the ways of closing an element's data dialog through one question and holds two prompts
 * its kinds share. closeEvent and reject ask Preguntar while cerrando_ is clear and set the flag
 * before handing on to QDialog, so a close that leads into the other handler does not ask twice. A
 * cancelled question leaves the flag clear and the dialog open.
 */
#include "diseno/ui/DialogoDatosElemento.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/ui/MensajeBox.h"

namespace cimbra {

bool DialogoDatosElemento::PreguntarSalvar(const QString& mensaje, const QString& titulo, Predeterminado defecto) {
  RespuestaCaja = MostrarMensaje(mensaje, titulo, QStringLiteral("Cimbra 2024"), Botones::SiNoCancelar, defecto,
                                 Icono::Advertencia);
  // The answer is 1 for Sí and 2 for Cancelar; No falls through and closes without saving.
  if (RespuestaCaja == 2) return false;
  if (RespuestaCaja == 1) Salvar();
  return true;
}

std::optional<double> DialogoDatosElemento::PedirFactorMayoracion(const QString& texto, QWidget* focoVacio) {
  QInputDialog caja(this);
  caja.setObjectName(QStringLiteral("InputBox"));
  caja.setWindowTitle(QStringLiteral("Factor de Mayoración"));
  caja.setLabelText(texto);
  caja.setTextValue(Formato(DatosGeneralesDiseno.FS, QStringLiteral("0.00")));
  const bool aceptado = caja.exec() == QDialog::Accepted;
  const QString respuesta = caja.textValue().trimmed();
  if (!aceptado || respuesta.isEmpty()) {
    if (focoVacio) focoVacio->setFocus();
    return std::nullopt;
  }
  bool ok = false;
  const double valor = respuesta.toDouble(&ok);
  if (!ok || !std::isfinite(valor)) {
    MostrarMensaje(QStringLiteral("Debe Introducir un Número..."), QStringLiteral("Factor de Mayoración..."),
                   QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return std::nullopt;
  }
  // The sign is dropped: -1.4 comes back as 1.4.
  return std::fabs(valor);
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
