#pragma once
// "CREAR MUROS EN CANTILEVER" / "CREAR MUROS DE GRAVEDAD": the name and title of a new wall of the
// kind TipoMuroNuevo, refusing a blank name, a name the kind's table already holds and a blank
// title; the new row goes into RecordsetLista with its starting values.
#include <QDialog>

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

}  // namespace cimbra
