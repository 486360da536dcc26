#include "walls/ui/MuroCD.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "walls/engine/TablasMuros.h"

namespace cimbra {

MuroCD::MuroCD(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("MuroCD"), QStringLiteral("DATOS GENERALES"));
  setFixedSize(PixelesDeTwips(6360), PixelesDeTwips(4200));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new QGroupBox(QStringLiteral("Datos Generales para el Diseño"), this);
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
  const auto entero = [&](const char* nombre) {
    auto* l = new VyrLong(marco);
    l->setObjectName(QLatin1String(nombre));
    l->SetMinValue(0);
    l->SetMaxValue(10000);
    l->setFixedSize(96, 24);
    return l;
  };
  Double1 = real("Double1");
  Long2 = entero("Long2");
  Long3 = entero("Long3");
  Double2 = real("Double2");
  Double3 = real("Double3");
  const std::pair<const char*, QWidget*> filas[] = {{"Capacidad Admisible (kgf/cm2)  Qadm =", Double1},
                                                    {"Resistencia del Concreto (kgf/cm2)  F'c =", Long2},
                                                    {"Resistencia del Refuerzo (kgf/cm2)  Fy =", Long3},
                                                    {"Recubrimiento de Cálculo (m)  R =", Double2},
                                                    {"Peso Espesífico del Concreto (tf/m3) =", Double3}};
  int r = 0;
  for (const auto& [texto, caja] : filas) {
    auto* etiqueta = new QLabel(QString::fromUtf8(texto), marco);
    etiqueta->setObjectName(QStringLiteral("QzLabel%1").arg(r + 1));
    g->addWidget(etiqueta, r, 0);
    g->addWidget(caja, r, 1);
    ++r;
  }
  raiz->addWidget(marco);
  QzButton8 = BotonDialogo(this, QStringLiteral("QzButton8"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton6 = BotonDialogo(this, QStringLiteral("QzButton6"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {QzButton8, QzButton6});
  connect(QzButton8, &VyrButton::Click, this, &MuroCD::Aceptar);
  connect(QzButton6, &VyrButton::Click, this, &QDialog::reject);

  ConfigurarToolTips(this, Tip1);
  const DatosGeneralesDisenoT& d = DatosGeneralesDiseno;
  Double1->SetValue(QString::number(d.Qadm, 'g', 15));
  Long2->SetValue(QString::number(d.FC));
  Long3->SetValue(QString::number(d.FY));
  Double2->SetValue(QString::number(d.D8, 'g', 15));
  Double3->SetValue(QString::number(d.PesoC, 'g', 15));
  RespuestaDialogo = 0;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void MuroCD::Aceptar() {
  DatosGeneralesDisenoT d = DatosGeneralesDiseno;
  d.Qadm = NumeroCaja(Double1);
  d.FC = static_cast<int32_t>(NumeroCaja(Long2));
  d.FY = static_cast<int32_t>(NumeroCaja(Long3));
  d.D8 = NumeroCaja(Double2);
  d.PesoC = NumeroCaja(Double3);
  // The analysis divides by these four; the cover may be 0.
  const std::pair<double, QWidget*> revisar[] = {{d.Qadm, Double1}, {static_cast<double>(d.FC), Long2},
                                                 {static_cast<double>(d.FY), Long3}, {d.PesoC, Double3}};
  for (const auto& [valor, caja] : revisar)
    if (valor == 0.0) {
      QApplication::beep();
      caja->setFocus();
      return;
    }
  if (!SalvarGeneralesMurosC(d)) {
    MostrarMensaje(QStringLiteral("No se pudieron guardar los datos generales de los muros:\n") +
                       RecordsetGenerales.ultimoError(),
                   QStringLiteral("Datos Generales..."), QStringLiteral("Cimbra 2024"), 0, 0, 2);
    return;
  }
  DatosGeneralesDiseno = d;
  RespuestaDialogo = -1;
  accept();
}

}  // namespace cimbra
