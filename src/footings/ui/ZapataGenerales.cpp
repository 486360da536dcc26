/*
 * Adds the load factor FS to the shared general data dialog, shows its current value and hands the
 * accepted one to both the database row and the design data in memory.
 */
#include "footings/ui/ZapataGenerales.h"

#include <QGridLayout>
#include <QLabel>

#include "controls/double/VyrDouble.h"
#include "core/engine/Estado.h"
#include "core/ui/ConstruirDialogo.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

ZapataGenerales::ZapataGenerales(QWidget* padre)
    : DialogoGenerales(padre, {QStringLiteral("ZapataGenerales"), 6360, 5025, 3,
                               QStringLiteral("Recubrimiento de Cálculo (m)  R ="), {3, 0, 1, 2, 4}}) {
  Double4 = RealDialogo(Marco(), QStringLiteral("Double4"), 2);
  auto* etiqueta = new QLabel(QStringLiteral("FACTOR DE MAYOTACIÓN FS ="), Marco());
  etiqueta->setObjectName(QStringLiteral("QzLabel1_5"));
  QFont fuente = etiqueta->font();
  fuente.setBold(true);
  etiqueta->setFont(fuente);
  etiqueta->setStyleSheet(QStringLiteral("color: rgb(60, 88, 117);"));
  Rejilla()->addWidget(etiqueta, 5, 0);
  Rejilla()->addWidget(Double4, 5, 1);
  Terminar();
  Double4->SetValue(QString::number(DatosGeneralesDiseno.FS, 'g', 15));
}

// Zero or a negative entry is replaced by 1.55, while 1.4 is kept. The result stays in fs_ for
// GuardarAdicional, which must therefore run afterwards.
bool ZapataGenerales::FijarAdicional(Registros& fila) {
  const double tecleado = NumeroCaja(Double4);
  fs_ = tecleado > 0.0 ? tecleado : 1.55;
  return fila.fijar(QStringLiteral("FS"), fs_);
}

// Copies fs_ and not the box, so memory gets the corrected value.
void ZapataGenerales::GuardarAdicional(DatosGeneralesDisenoT& datos) { datos.FS = fs_; }

}  // namespace cimbra
