#pragma once
// "DATOS GENERALES": the general design data of the footings (Qadm, f'c, fy, cover, self-weight
// factor, load factor), one row of the opening window's RecordsetGenerales and
// DatosGeneralesDiseno.
#include "core/ui/DialogoGenerales.h"

namespace cimbra {

class ZapataGenerales : public DialogoGenerales {
  Q_OBJECT

 public:
  explicit ZapataGenerales(QWidget* padre = nullptr);

  VyrDouble* Double4 = nullptr;  // load factor

 protected:
  bool FijarAdicional(Registros& fila) override;
  void GuardarAdicional(DatosGeneralesDisenoT& datos) override;

 private:
  double fs_ = 1.55;
};

}  // namespace cimbra
