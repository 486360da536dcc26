/*
 * Edits the concrete and steel strengths that the project's pile caps share. The boxes start from
 * DatosGeneralesDiseno, and accepting stores both values in the row of RecordsetGenerales before
 * copying them to that global. Closing in any other way leaves row and global as they were, and
 * the design window uses the dialog's result to decide what follows.
 */
#include "pilecaps/ui/CabezalesG.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <tuple>

#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "pilecaps/engine/TablasCabezales.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

CabezalesG::CabezalesG(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("CabezalesG"), QStringLiteral("CABEZALES DE PILOTES"));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Datos Generales para el Diseño"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  Long1 = EnteroDialogo(marco, QStringLiteral("Long1"), 10000);
  Long2 = EnteroDialogo(marco, QStringLiteral("Long2"), 10000);
  FilasRotuladas(marco,
                 {{QStringLiteral("Concreto ( kgf/cm2 )  F'c ="), Long1}, {QStringLiteral("Refuerzo ( kgf/cm2 )  Fy ="), Long2}},
                 QStringLiteral("QzLabel1_%1"));
  raiz->addWidget(marco);
  std::tie(QzButton8, QzButton6) = BotonesAceptarCancelar(this, raiz);
  // The height comes from sizeHint, so this must follow the frame and the buttons: anything added
  // to the layout later would not be counted. The width of 5400 twips is 360 pixels at 15 twips
  // each.
  setFixedSize(PixelesDeTwips(5400), sizeHint().height());
  connect(QzButton8, &VyrButton::Click, this, &CabezalesG::Aceptar);

  ConfigurarToolTips(this, Tip1);
  Long1->SetValue(QString::number(DatosGeneralesDiseno.FC));
  Long2->SetValue(QString::number(DatosGeneralesDiseno.FY));
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void CabezalesG::Aceptar() {
  // The boxes keep 0 to 10000: whole numbers that fit the table's 16-bit columns.
  const auto leer = [](const VyrLong* caja) { return EnteroComprobado<int16_t>(NumeroCaja(caja), 0, 10000).value_or(0); };
  // A box whose number fails the check reads as 0, and that 0 is stored like any other value.
  const int fc = leer(Long1), fy = leer(Long2);
  // The table is written first. When that fails, the message shows SQLite's cause and the dialog
  // stays open with the typed numbers, ready for another try.
  if (!GuardarGeneralesCabezales(RecordsetGenerales, fc, fy)) {
    MostrarMensaje(QStringLiteral("¡No se pudieron guardar los datos generales!\n") + CausaErrorSqlite(RecordsetGenerales.ultimoError()),
                   QStringLiteral("Cabezales de Pilotes..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  // Reached only once the row is stored, so the strengths the design reads from memory agree with
  // the table. accept() comes last because the caller acts on its result as soon as exec()
  // returns.
  DatosGeneralesDiseno.FC = fc;
  DatosGeneralesDiseno.FY = fy;
  accept();
}

void CabezalesG::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // Nothing is undone on Escape, since the typed values live only in the boxes until Aceptar
    // runs.
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace cimbra
