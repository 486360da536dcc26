/*
 * Edits the two general values of the gravity walls in a modal dialog. The constructor shows them
 * from DatosGeneralesDiseno; Aceptar reads both boxes, refuses a zero, saves to the project and
 * last updates the global and closes as accepted. Until the save succeeds nothing outside the
 * dialog has changed.
 */
#include "walls/ui/MuroGD.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <tuple>

#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "walls/engine/TablasMuros.h"

namespace cimbra {

MuroGD::MuroGD(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("MuroGD"), QStringLiteral("DATOS GENERALES"));
  setFixedSize(PixelesDeTwips(6090), PixelesDeTwips(3135));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Datos Generales para el Análisis"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  Double1 = RealDialogo(marco, QStringLiteral("Double1"), 2);
  Double2 = RealDialogo(marco, QStringLiteral("Double2"), 2);
  FilasRotuladas(marco,
                 {{QStringLiteral("Capacidad Admisible (kgf/cm2)  Qadm ="), Double1},
                  {QStringLiteral("Peso Propio del Muro (tf/m3) ="), Double2}},
                 QStringLiteral("QzLabel%1"), 1);
  raiz->addWidget(marco);
  std::tie(QzButton8, QzButton6) = BotonesAceptarCancelar(this, raiz);
  connect(QzButton8, &VyrButton::Click, this, &MuroGD::Aceptar);

  ConfigurarToolTips(this, Tip1);
  // Qadm is the same global field the cantilever dialog MuroCD edits, though each dialog saves
  // through its own function; PesoMuro is not touched by MuroCD.
  Double1->SetValue(QString::number(DatosGeneralesDiseno.Qadm, 'g', 15));
  Double2->SetValue(QString::number(DatosGeneralesDiseno.PesoMuro, 'g', 15));
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void MuroGD::Aceptar() {
  const double qadm = NumeroCaja(Double1);
  const double peso = NumeroCaja(Double2);
  // Each value is paired with its box so that the refusal can point to the one at fault.
  if (!RevisarRequeridos({{qadm, Double1}, {peso, Double2}})) return;
  // A failed write reports the SQLite cause and returns without closing, so the typed values stay
  // in the boxes for another try.
  if (!SalvarGeneralesMurosG(qadm, peso)) {
    MostrarMensaje(
        QStringLiteral("No se pudieron guardar los datos generales de los muros:\n") + CausaErrorSqlite(RecordsetGenerales.ultimoError()),
        QStringLiteral("Datos Generales..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1,
        Icono::Advertencia);
    return;
  }
  // Just these two fields are assigned; the concrete strengths and the cover in the same structure
  // keep their values.
  DatosGeneralesDiseno.Qadm = qadm;
  DatosGeneralesDiseno.PesoMuro = peso;
  accept();
}

}  // namespace cimbra
