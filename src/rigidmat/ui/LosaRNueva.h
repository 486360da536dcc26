#pragma once
// "LOSA RÍGIDA": the name and title of a new rigid mat. Refuses a blank name, a blank title and a
// name the project already holds; the new LosaDatos row (punching verified, H 0, own weight
// counted, FS 1.55) goes into RecordsetLista and its name into NombreFundacion.
#include "diseno/ui/DialogoNuevoElemento.h"

namespace cimbra {

class LosaRNueva : public DialogoNuevoElemento {
  Q_OBJECT

 public:
  explicit LosaRNueva(QWidget* padre = nullptr);

  bool VerifiqueNombre(const QString& nombre) override;
  bool CrearTipo() override;

 protected:
  QString MensajeExiste(const QString& nombre) const override;
};

}  // namespace cimbra
