#pragma once
// "LOSA RÍGIDA": the name and title of a new rigid mat. Refuses a blank name, a blank title and a
// name the project already holds; the new LosaDatos row (punching verified, H 0, own weight
// counted, FS 1.55) goes into RecordsetLista and its name into NombreFundacion.
#include <QDialog>

namespace cimbra {

class VyrButton;
class VyrText;
class VyrToolTip;

class LosaRNueva : public QDialog {
  Q_OBJECT

 public:
  explicit LosaRNueva(QWidget* padre = nullptr);

  void Aceptar();  // Button1
  bool VerifiqueNombre(const QString& nombre);

  VyrText* Text1 = nullptr;
  VyrText* Text2 = nullptr;
  VyrButton* Button1 = nullptr;
  VyrButton* Button2 = nullptr;
  VyrToolTip* Tip1 = nullptr;
};

}  // namespace cimbra
