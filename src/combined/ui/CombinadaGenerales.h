#pragma once
// "DATOS GENERALES" of the combined footings and the strips: allowable pressure, f'c, fy, cover
// and self-weight factor, written into the one row at which the opener's RecordsetGenerales
// stands and into DatosGeneralesDiseno. The load factor FS of the row is not edited here.
#include "core/ui/DialogoGenerales.h"

namespace cimbra {

class CombinadaGenerales : public DialogoGenerales {
  Q_OBJECT

 public:
  explicit CombinadaGenerales(QWidget* padre = nullptr);
};

}  // namespace cimbra
