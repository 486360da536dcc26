#pragma once
// "CREAR CABEZAL": the name and title of a new pile cap, refusing blanks and a name the project
// already holds; the new row goes at the end of RecordsetLista with the defaults of a new cap. A
// row the project does not take keeps the dialog open with a message.
#include "diseno/ui/DialogoNuevoElemento.h"

namespace cimbra {

class CabezalNueva : public DialogoNuevoElemento {
  Q_OBJECT

 public:
  explicit CabezalNueva(QWidget* padre = nullptr);

  bool VerifiqueNombre(const QString& nombre) override;
  bool CrearTipo() override;

 protected:
  QString MensajeExiste(const QString& nombre) const override;
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace cimbra
