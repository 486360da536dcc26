#include "walls/ui/MuroGD.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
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
  auto* marco = new QGroupBox(QStringLiteral("Datos Generales para el Análisis"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  auto* g = new QGridLayout(marco);
  const auto real = [&](const char* nombre) {
    auto* d = new VyrDouble(marco);
    d->setObjectName(QLatin1String(nombre));
    d->SetMinValue(0);
    d->SetDecimalPlaces(2);
    d->setFixedSize(96, 24);
    return d;
  };
  Double1 = real("Double1");
  Double2 = real("Double2");
  g->addWidget(new QLabel(QStringLiteral("Capacidad Admisible (kgf/cm2)  Qadm ="), marco), 0, 0);
  g->addWidget(Double1, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Peso Propio del Muro (tf/m3) ="), marco), 1, 0);
  g->addWidget(Double2, 1, 1);
  raiz->addWidget(marco);
  QzButton8 = BotonDialogo(this, QStringLiteral("QzButton8"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton6 = BotonDialogo(this, QStringLiteral("QzButton6"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {QzButton8, QzButton6});
  connect(QzButton8, &VyrButton::Click, this, &MuroGD::Aceptar);
  connect(QzButton6, &VyrButton::Click, this, &QDialog::reject);

  ConfigurarToolTips(this, Tip1);
  Double1->SetValue(QString::number(DatosGeneralesDiseno.Qadm, 'g', 15));
  Double2->SetValue(QString::number(DatosGeneralesDiseno.PesoMuro, 'g', 15));
  RespuestaDialogo = 0;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void MuroGD::Aceptar() {
  const double qadm = NumeroCaja(Double1);
  const double peso = NumeroCaja(Double2);
  if (qadm == 0.0) {
    QApplication::beep();
    Double1->setFocus();
    return;
  }
  if (peso == 0.0) {
    QApplication::beep();
    Double2->setFocus();
    return;
  }
  if (!SalvarGeneralesMurosG(qadm, peso)) {
    MostrarMensaje(QStringLiteral("No se pudieron guardar los datos generales de los muros:\n") +
                       RecordsetGenerales.ultimoError(),
                   QStringLiteral("Datos Generales..."), QStringLiteral("Cimbra 2024"), 0, 0, 2);
    return;
  }
  DatosGeneralesDiseno.Qadm = qadm;
  DatosGeneralesDiseno.PesoMuro = peso;
  RespuestaDialogo = -1;
  accept();
}

}  // namespace cimbra
