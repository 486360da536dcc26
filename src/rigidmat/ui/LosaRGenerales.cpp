/*
 * Fills three boxes from the shared DatosGeneralesDiseno record when the dialog is built, and
 * writes them to the project when accepted. Aceptar checks the boxes first and saves through
 * ConexionProyecto, and the dialog closes as accepted once the save succeeds. The constructor ends
 * by popping override cursors until none is left, because each restore call undoes just one level.
 */
#include "rigidmat/ui/LosaRGenerales.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <tuple>

#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Limites.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "rigidmat/engine/TablasLosaR.h"

namespace cimbra {

LosaRGenerales::LosaRGenerales(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("LosaRD1"), QStringLiteral("LOSA RÍGIDA DATOS GENERALES"));
  setFixedSize(PixelesDeTwips(6255), PixelesDeTwips(3585));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Datos Generales para el Diseño"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  Double1 = RealDialogo(marco, QStringLiteral("Double1"), 2);
  Long2 = EnteroDialogo(marco, QStringLiteral("Long2"), static_cast<int>(MaximoResistencia));
  Double2 = RealDialogo(marco, QStringLiteral("Double2"), 3);
  FilasRotuladas(marco,
                 {{QStringLiteral("Capacidad Admisible (kgf/cm2)  Qadm ="), Double1},
                  {QStringLiteral("Resistencia del Concreto (kgf/cm2)  F'C ="), Long2},
                  {QStringLiteral("Recubrimiento de Cálculo (m)  R ="), Double2}},
                 QStringLiteral("Label%1"), 1);
  raiz->addWidget(marco);
  // The pair's order matters: its first button becomes QzButton8, the one wired to Aceptar below.
  std::tie(QzButton8, QzButton6) = BotonesAceptarCancelar(this, raiz);
  connect(QzButton8, &VyrButton::Click, this, &LosaRGenerales::Aceptar);
  ConfigurarToolTips(this, Tip1);
  // Up to 15 significant digits keep the stored value from being rounded to the six that
  // QString::number gives by default.
  Double1->SetValue(QString::number(DatosGeneralesDiseno.Qadm, 'g', 15));
  Long2->SetValue(QString::number(DatosGeneralesDiseno.FC));
  MostrarRecubrimiento(Double2, DatosGeneralesDiseno.D8, QString::number(DatosGeneralesDiseno.D8, 'g', 15));
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void LosaRGenerales::keyPressEvent(QKeyEvent* e) {
  // The base class would reject the dialog on Esc, so the key stops here.
  if (e->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(e);
}

void LosaRGenerales::Aceptar() {
  const double qadm = NumeroCaja(Double1);
  const double fc = NumeroCaja(Long2);
  // An empty or unreadable box counts as zero.
  if (!RevisarRequeridos({{qadm, Double1}, {fc, Long2}})) return;
  // d8 is meaningful only once the cover check has returned true.
  double d8 = 0.0;
  if (!RevisarRecubrimientoCaja(Double2, d8)) return;
  QString error;
  // A failed save shows its error and leaves the dialog open with the typed values.
  if (!GuardarDatosGeneralesLosaR(ConexionProyecto, qadm, static_cast<int32_t>(fc), d8, &error)) {
    MostrarMensaje(error, QStringLiteral("Datos Generales..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  accept();
}

}  // namespace cimbra
