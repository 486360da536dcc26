#pragma once
// "CREAR CABEZAL": the name and title of a new pile cap, refusing blanks and a name the project
// already holds; the new row goes at the end of RecordsetLista with the defaults of a new cap.
#include <QDialog>

namespace cimbra {

class VyrButton;
class VyrText;
class VyrToolTip;

class CabezalNueva : public QDialog {
  Q_OBJECT

 public:
  explicit CabezalNueva(QWidget* padre = nullptr);

  void Aceptar();  // Button1
  bool VerifiqueNombre(const QString& nombre);
  void CrearTipo();

  VyrText* Text1 = nullptr;  // name, 10 characters, capitals
  VyrText* Text2 = nullptr;  // title, 70 characters, capitals
  VyrButton* Button1 = nullptr;
  VyrButton* Button2 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace cimbra
