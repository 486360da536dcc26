#pragma once
// "CREAR MUROS EN CANTILEVER" / "CREAR MUROS DE GRAVEDAD": the name and title of a new wall of the
// kind TipoMuroNuevo, refusing a blank name, a name the kind's table already holds and a blank
// title; the new row goes into RecordsetLista with its starting values.
#include <QPixmap>
#include <cstdint>

#include "core/engine/Estado.h"
#include "diseno/ui/DialogoNuevoElemento.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

class MuroNuevo : public DialogoNuevoElemento {
  Q_OBJECT

 public:
  explicit MuroNuevo(QWidget* padre = nullptr);

  bool VerifiqueNombre(const QString& nombre) override;

  // The frame shows the new cantilever wall, or for a gravity wall this hidden picture.
  QPixmap Image1;

 protected:
  bool CrearTipo() override;
  QString MensajeExiste(const QString& nombre) const override;
};

// The new-wall dialog for the kind `tipo` (0 cantilever, 1 gravity); true, with NombreFundacion the
// new wall's name, when the wall was created.
bool AbrirMuroNuevo(QWidget* padre, uint8_t tipo);

// The wall's data dialog `Dialogo` on `datos`; true when it saved. A new wall reaches the dialog with
// the defaults: its name and the title typed for it come from its row, so that the first save keeps them.
template <class Dialogo, class Datos>
bool AbrirDatosMuro(QWidget* padre, Datos& datos) {
  if (datos.Nombre.isEmpty()) {
    datos.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
    datos.Titulo = RecordsetLista.texto(QStringLiteral("Titulo"));
  }
  Dialogo dialogo(padre);
  dialogo.exec();
  return dialogo.Guardado();
}

}  // namespace cimbra
