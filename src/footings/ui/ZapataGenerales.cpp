#include "footings/ui/ZapataGenerales.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <tuple>

#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "footings/engine/GeneralLindero.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

ZapataGenerales::ZapataGenerales(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("ZapataGenerales"), QStringLiteral("DATOS GENERALES"));
  setFixedSize(PixelesDeTwips(6360), PixelesDeTwips(5025));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new QGroupBox(QStringLiteral("Datos Generales para el Diseño"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  auto* g = new QGridLayout(marco);
  Double1 = RealDialogo(marco, QStringLiteral("Double1"), 2);
  Long2 = EnteroDialogo(marco, QStringLiteral("Long2"), 10000);
  Long3 = EnteroDialogo(marco, QStringLiteral("Long3"), 10000);
  Double2 = RealDialogo(marco, QStringLiteral("Double2"), 3);
  Double3 = RealDialogo(marco, QStringLiteral("Double3"), 2);
  Double4 = RealDialogo(marco, QStringLiteral("Double4"), 2);
  struct Fila {
    int indice;
    const char* texto;
    QWidget* caja;
  };
  const Fila filas[] = {{3, "Capacidad Admisible (kgf/cm2)  Qadm =", Double1},
                        {0, "Resistencia del Concreto (kgf/cm2)  F'c =", Long2},
                        {1, "Resistencia del Refuerzo (kgf/cm2)  Fy =", Long3},
                        {2, "Recubrimiento de Cálculo (m)  R =", Double2},
                        {4, "Factor de Peso Propio de la Base  F =", Double3},
                        {5, "FACTOR DE MAYOTACIÓN FS =", Double4}};
  int r = 0;
  for (const Fila& f : filas) {
    auto* etiqueta = new QLabel(QString::fromUtf8(f.texto), marco);
    etiqueta->setObjectName(QStringLiteral("QzLabel1_%1").arg(f.indice));
    if (f.indice == 5) {
      QFont fuente = etiqueta->font();
      fuente.setBold(true);
      etiqueta->setFont(fuente);
      etiqueta->setStyleSheet(QStringLiteral("color: rgb(60, 88, 117);"));
    }
    g->addWidget(etiqueta, r, 0);
    g->addWidget(f.caja, r, 1);
    ++r;
  }
  raiz->addWidget(marco);
  std::tie(QzButton8, QzButton6) = BotonesAceptarCancelar(this, raiz);
  connect(QzButton8, &VyrButton::Click, this, &ZapataGenerales::Aceptar);

  ConfigurarToolTips(this, Tip1);
  const DatosGeneralesDisenoT& d = DatosGeneralesDiseno;
  Double1->SetValue(QString::number(d.Qadm, 'g', 15));
  Long2->SetValue(QString::number(d.FC));
  Long3->SetValue(QString::number(d.FY));
  Double2->SetValue(QString::number(d.D8, 'g', 15));
  Double3->SetValue(QString::number(d.FactorB, 'g', 15));
  Double4->SetValue(QString::number(d.FS, 'g', 15));
  RespuestaDialogo = 0;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void ZapataGenerales::Aceptar() {
  const double qadm = NumeroCaja(Double1);
  const double fc = NumeroCaja(Long2);
  const double fy = NumeroCaja(Long3);
  const double factorB = NumeroCaja(Double3);
  // An empty box counts as zero: the design divides by these four.
  if (!RevisarRequeridos({{qadm, Double1}, {fc, Long2}, {fy, Long3}, {factorB, Double3}})) return;
  const double d8 = NumeroCaja(Double2);
  // The edge footings' depth searches start 0.30 m less the cover down: a thicker cover leaves none.
  if (RecordsetGenerales.tabla().compare(QStringLiteral("ZapatasGL"), Qt::CaseInsensitive) == 0 &&
      d8 >= AlturaInicialLindero) {
    MostrarMensaje(QStringLiteral("¡El recubrimiento R debe ser menor que 0.30 m en las zapatas de lindero!"),
                   QStringLiteral("Datos Generales..."), QStringLiteral("Cimbra 2024"), 0, 0, 2);
    Double2->setFocus();
    return;
  }
  const double fsTecleado = NumeroCaja(Double4);
  const double fb = factorB > 1.0 ? factorB : 1.0;
  const double fs = fsTecleado > 0.0 ? fsTecleado : 1.55;
  Registros& g = RecordsetGenerales;
  bool escrito = false;
  if (g.cantidad() == 0) escrito = g.agregarNuevo();
  else {
    g.moverPrimero();
    escrito = true;
  }
  escrito = escrito && g.fijar(QStringLiteral("Qadm"), qadm) && g.fijar(QStringLiteral("FC"), static_cast<int>(fc)) &&
            g.fijar(QStringLiteral("FY"), static_cast<int>(fy)) && g.fijar(QStringLiteral("D8"), d8) &&
            g.fijar(QStringLiteral("FactorB"), fb) && g.fijar(QStringLiteral("FS"), fs) && g.actualizar();
  if (!escrito) g.cancelarActualizacion();
  DatosGeneralesDisenoT& d = DatosGeneralesDiseno;
  d.Qadm = qadm;
  d.FC = static_cast<int32_t>(fc);
  d.FY = static_cast<int32_t>(fy);
  d.D8 = d8;
  d.FactorB = fb;
  d.FS = fs;
  RespuestaDialogo = -1;
  accept();
}

}  // namespace cimbra
