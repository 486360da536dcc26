#pragma once
// The rename dialog: asks for the new name of the element at RecordsetLista's current row,
// refuses a blank name and one that the kind's list table holds, and hands the name back in
// NombreNuevo with an accepted exec().
#include <QDialog>

class QLabel;

namespace cimbra {

class VyrButton;
class VyrText;

class Renombrar : public QDialog {
  Q_OBJECT

 public:
  explicit Renombrar(QWidget* padre = nullptr);

  VyrText* Text1() const { return text1_; }
  QLabel* LabelN() const { return labelN_; }
  VyrButton* Aceptar() const { return command2_; }
  void AceptarNombre();

 private:
  QLabel* labelN_;
  VyrText* text1_;
  VyrButton* command2_;
};

}  // namespace cimbra
