#pragma once
// "CREAR FUNDACIÓN COMBINADA": the name and title of a new element of the kind
// TipoFundacionNueva (four combined footings, rigid strips, elastic strips), refusing blanks and
// a name the kind's table already holds; the new row goes into RecordsetLista with the kind's
// starting values and its name into NombreFundacion.
#include "diseno/ui/DialogoNuevoElemento.h"

namespace cimbra {

class CombinadaNueva : public DialogoNuevoElemento {
  Q_OBJECT

 public:
  explicit CombinadaNueva(QWidget* padre = nullptr);

  bool VerifiqueNombre(const QString& nombre) override;
  bool CrearTipo() override;

 protected:
  QString MensajeExiste(const QString& nombre) const override;
};

}  // namespace cimbra
