#pragma once
// "CREAR ZAPATA": the name and title of a new footing of the kind TipoZapataNueva (0 isolated,
// 1 edge), refusing blanks and a name the kind's table already holds; the new row goes into
// RecordsetLista with its creation defaults; a row the project does not take keeps the dialog open.
#include "diseno/ui/DialogoNuevoElemento.h"

namespace cimbra {

class ZapataNueva : public DialogoNuevoElemento {
  Q_OBJECT

 public:
  explicit ZapataNueva(QWidget* padre = nullptr);

  bool VerifiqueNombre(const QString& nombre) override;
  bool CrearTipo() override;

 protected:
  QString MensajeExiste(const QString& nombre) const override;
};

}  // namespace cimbra
