#pragma once
// "CREAR FUNDACIÓN COMBINADA": the name and title of a new element of the kind
// TipoFundacionNueva (four combined footings, rigid strips, elastic strips), refusing blanks and
// a name the kind's table already holds; the new row goes into RecordsetLista with the kind's
// starting values and its name into NombreFundacion.
#include <QDialog>

namespace cimbra {

class VyrButton;
class VyrText;
class VyrToolTip;

class CombinadaNueva : public QDialog {
  Q_OBJECT

 public:
  explicit CombinadaNueva(QWidget* padre = nullptr);

  void Aceptar();  // Button1
  bool VerifiqueNombre(const QString& nombre);
  bool CrearTipo();

  VyrText* Text1 = nullptr;  // name, 10 characters, capitals
  VyrText* Text2 = nullptr;  // title, 70 characters, capitals
  VyrButton* Button1 = nullptr;
  VyrButton* Button2 = nullptr;
  VyrToolTip* Tip1 = nullptr;
};

}  // namespace cimbra
