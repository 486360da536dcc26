#pragma once
// "CREAR ZAPATA": the name and title of a new footing of the kind TipoZapataNueva (0 isolated,
// 1 edge), refusing blanks and a name the kind's table already holds; the new row goes into
// RecordsetLista with its creation defaults.
#include <QDialog>

namespace cimbra {

class VyrButton;
class VyrText;
class VyrToolTip;

class ZapataNueva : public QDialog {
  Q_OBJECT

 public:
  explicit ZapataNueva(QWidget* padre = nullptr);

  void Aceptar();                      // Button1
  bool VerifiqueNombre(const QString& nombre);
  void CrearTipo();

  VyrText* Text1 = nullptr;            // name, 10 characters, capitals
  VyrText* Text2 = nullptr;            // title, 70 characters, capitals
  VyrButton* Button1 = nullptr;
  VyrButton* Button2 = nullptr;
  VyrToolTip* Tip1 = nullptr;
};

}  // namespace cimbra
