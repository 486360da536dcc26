#include "pilecaps/ui/CabezalesG.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/base/Twips.h"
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
  auto* marco = new QGroupBox(QStringLiteral("Datos Generales para el Diseño"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  auto* g = new QGridLayout(marco);
  auto entero = [&](const char* nombre) {
    auto* l = new VyrLong(marco);
    l->setObjectName(QLatin1String(nombre));
    l->SetMinValue(0);
    l->SetMaxValue(10000);
    l->setFixedSize(96, 24);
    return l;
  };
  Long1 = entero("Long1");
  Long2 = entero("Long2");
  const QString textos[] = {QStringLiteral("Concreto ( kgf/cm2 )  F'c ="), QStringLiteral("Refuerzo ( kgf/cm2 )  Fy =")};
  VyrLong* cajas[] = {Long1, Long2};
  for (int i = 0; i < 2; ++i) {
    auto* etiqueta = new QLabel(textos[i], marco);
    etiqueta->setObjectName(QStringLiteral("QzLabel1_%1").arg(i));
    g->addWidget(etiqueta, i, 0);
    g->addWidget(cajas[i], i, 1);
  }
  raiz->addWidget(marco);
  QzButton8 = BotonDialogo(this, QStringLiteral("QzButton8"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton6 = BotonDialogo(this, QStringLiteral("QzButton6"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {QzButton8, QzButton6});
  setFixedSize(PixelesDeTwips(5400), sizeHint().height());
  connect(QzButton8, &VyrButton::Click, this, &CabezalesG::Aceptar);
  connect(QzButton6, &VyrButton::Click, this, &QDialog::reject);

  ConfigurarToolTips(this, Tip1);
  Long1->SetValue(QString::number(DatosGeneralesDiseno.FC));
  Long2->SetValue(QString::number(DatosGeneralesDiseno.FY));
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void CabezalesG::Aceptar() {
  // The boxes keep 0 to 10000: whole numbers that fit the table's 16-bit columns.
  const auto leer = [](const VyrLong* caja) {
    bool ok = false;
    const double v = caja->Value().toDouble(&ok);
    return ok ? EnteroComprobado<int16_t>(v, 0, 10000).value_or(0) : int16_t(0);
  };
  const int fc = leer(Long1), fy = leer(Long2);
  if (!GuardarGeneralesCabezales(RecordsetGenerales, fc, fy)) {
    MostrarMensaje(QStringLiteral("¡No se pudieron guardar los datos generales!\n") + RecordsetGenerales.ultimoError(),
                   QStringLiteral("Cabezales de Pilotes..."), QStringLiteral("Cimbra 2024"), 0, 0, 2);
    return;
  }
  DatosGeneralesDiseno.FC = fc;
  DatosGeneralesDiseno.FY = fy;
  RespuestaDialogo = -1;
  accept();
}

void CabezalesG::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace cimbra
