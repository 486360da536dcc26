#pragma once
// "CREAR MUROS EN CANTILEVER" / "CREAR MUROS DE GRAVEDAD": the name and title of a new wall of the
// kind TipoMuroNuevo, refusing a blank name, a name the kind's table already holds and a blank
// title; the new row goes into RecordsetLista with its starting values.
#include <QDialog>

#include <cstdint>

#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

class VyrButton;
class VyrText;
class VyrToolTip;

class MuroNuevo : public QDialog {
  Q_OBJECT

 public:
  explicit MuroNuevo(QWidget* padre = nullptr);

  void Aceptar();  // Button1
  bool VerifiqueNombre(const QString& nombre);

  VyrText* Text1 = nullptr;  // name, 10 characters, capitals
  VyrText* Text2 = nullptr;  // title, 70 characters, capitals
  VyrButton* Button1 = nullptr;
  VyrButton* Button2 = nullptr;
  VyrToolTip* Tip1 = nullptr;
};

// The new-wall dialog for the kind `tipo` (0 cantilever, 1 gravity); true, with NombreFundacion the
// new wall's name, when the wall was created.
bool AbrirMuroNuevo(QWidget* padre, uint8_t tipo);

// The wall's data dialog `Dialogo` on `datos`; true when it saved. A new wall reaches the dialog with
// the defaults: its name and the title typed for it come from its row, so that the first save keeps them.
template <class Dialogo, class Datos>
bool AbrirDatosMuro(QWidget* padre, Datos& datos) {
  RespuestaDialogo = 0;
  if (datos.Nombre.isEmpty()) {
    datos.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
    datos.Titulo = RecordsetLista.texto(QStringLiteral("Titulo"));
  }
  {
    Dialogo dialogo(padre);
    dialogo.exec();
  }
  return RespuestaDialogo == -1;
}

}  // namespace cimbra
