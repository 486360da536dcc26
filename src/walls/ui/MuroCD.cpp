/*
 * Edits the design values that the cantilever walls share, in a modal dialog. The constructor
 * builds the boxes and fills them from DatosGeneralesDiseno; Aceptar reads them into a copy,
 * checks it, writes it to the project and only then replaces the global and closes. A refused
 * value or a failed save leaves the global untouched and the dialog open, so the user can correct
 * the entry and try again.
 */
#include "walls/ui/MuroCD.h"

#include <QApplication>
#include <QGridLayout>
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
#include "walls/engine/TablasMuros.h"

namespace cimbra {

// Ends by popping the override cursors in a loop, because Qt stacks them and one restore removes
// just one; a wait cursor set by the caller would otherwise stay over the dialog.
MuroCD::MuroCD(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("MuroCD"), QStringLiteral("DATOS GENERALES"));
  setFixedSize(PixelesDeTwips(6360), PixelesDeTwips(4200));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Datos Generales para el Diseño"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  Double1 = RealDialogo(marco, QStringLiteral("Double1"), 2);
  Long2 = EnteroDialogo(marco, QStringLiteral("Long2"), static_cast<int>(MaximoResistencia));
  Long3 = EnteroDialogo(marco, QStringLiteral("Long3"), static_cast<int>(MaximoResistencia));
  Double2 = RealDialogo(marco, QStringLiteral("Double2"), 2);
  Double3 = RealDialogo(marco, QStringLiteral("Double3"), 2);
  FilasRotuladas(marco,
                 {{QStringLiteral("Capacidad Admisible (kgf/cm2)  Qadm ="), Double1},
                  {QStringLiteral("Resistencia del Concreto (kgf/cm2)  F'c ="), Long2},
                  {QStringLiteral("Resistencia del Refuerzo (kgf/cm2)  Fy ="), Long3},
                  {QStringLiteral("Recubrimiento de Cálculo (m)  R ="), Double2},
                  {QStringLiteral("Peso Espesífico del Concreto (tf/m3) ="), Double3}},
                 QStringLiteral("QzLabel%1"), 1);
  raiz->addWidget(marco);
  std::tie(QzButton8, QzButton6) = BotonesAceptarCancelar(this, raiz);
  connect(QzButton8, &VyrButton::Click, this, &MuroCD::Aceptar);

  ConfigurarToolTips(this, Tip1);
  const DatosGeneralesDisenoT& d = DatosGeneralesDiseno;
  // Fifteen significant digits show a stored double without its binary noise: 0.1 + 0.2 reads 0.3,
  // not 0.30000000000000004.
  Double1->SetValue(QString::number(d.Qadm, 'g', 15));
  Long2->SetValue(QString::number(d.FC));
  Long3->SetValue(QString::number(d.FY));
  MostrarRecubrimiento(Double2, d.D8, QString::number(d.D8, 'g', 15));
  Double3->SetValue(QString::number(d.PesoC, 'g', 15));
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void MuroCD::Aceptar() {
  // Starting from the global keeps the fields this dialog has no box for, such as PesoMuro.
  DatosGeneralesDisenoT d = DatosGeneralesDiseno;
  d.Qadm = NumeroCaja(Double1);
  d.FC = static_cast<int32_t>(NumeroCaja(Long2));
  d.FY = static_cast<int32_t>(NumeroCaja(Long3));
  d.PesoC = NumeroCaja(Double3);
  // The analysis divides by these four; the cover may be 0.
  if (!RevisarRequeridos({{d.Qadm, Double1},
                          {static_cast<double>(d.FC), Long2},
                          {static_cast<double>(d.FY), Long3},
                          {d.PesoC, Double3}}))
    return;
  // The cover is checked apart from the other four, since RevisarRequeridos would refuse a cover
  // of 0.
  if (!RevisarRecubrimientoCaja(Double2, d.D8)) return;
  // The project is written before the global changes; in the other order a failed write would
  // leave the analysis working with values the project does not hold.
  if (!SalvarGeneralesMurosC(d)) {
    MostrarMensaje(
        QStringLiteral("No se pudieron guardar los datos generales de los muros:\n") + CausaErrorSqlite(RecordsetGenerales.ultimoError()),
        QStringLiteral("Datos Generales..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1,
        Icono::Advertencia);
    return;
  }
  DatosGeneralesDiseno = d;
  accept();
}

}  // namespace cimbra
