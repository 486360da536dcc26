#include "reports/ui/OpcionesGrafico.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/picture/EfectosImagen.h"
#include "controls/tooltip/VyrToolTip.h"
#include "core/ui/AyudasVentana.h"
#include "reports/engine/EstadoReportes.h"

namespace cimbra {

namespace {

constexpr uint8_t ValorColor[3] = {0, 2, 3};  // colours, grey scale, black and white

QFont Arial(double puntos, bool negrita = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  return f;
}

VyrFrame* GrupoColores(QRadioButton* (&colores)[3], const char* nombre, QWidget* padre) {
  auto* g = new VyrFrame(QStringLiteral("Opción para Exportar"), padre);
  g->setObjectName(QString::fromLatin1(nombre));
  auto* c = new QVBoxLayout(g);
  const char* textos[3] = {"Imprimir en Colores", "En Escala de Grises", "Imprimir en Blanco y Negro"};
  const char* nombres[3] = {"QzOption1", "QzOption3", "QzOption4"};
  for (int i = 0; i < 3; ++i) {
    colores[i] = new QRadioButton(QString::fromUtf8(textos[i]), g);
    colores[i]->setObjectName(QString::fromLatin1(nombres[i]));
    c->addWidget(colores[i]);
  }
  colores[0]->setChecked(true);
  return g;
}

uint8_t ColorElegido(QRadioButton* const* colores) {
  for (int i = 0; i < 3; ++i)
    if (colores[i]->isChecked()) return ValorColor[i];
  return 0;
}

}  // namespace

int EfectoDeColor(int opcionColor) {
  switch (opcionColor) {
    case 0: return NormalEffect;
    case 1: return SharpenEffect;
    case 2: return GreyScaleEffect;
    case 3: return BlackWhiteEffect;
    default: return -1;
  }
}

OpcionGraficoE::OpcionGraficoE(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("OpcionGraficoE"));
  setWindowTitle(QStringLiteral("IMPRIMIOR LOS GRÁFICOS"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setFont(Arial(9));
  tip_ = new VyrToolTip(this);
  setFixedSize(PixelesDeTwips(6450), PixelesDeTwips(6660));
  RespuestaOpcionGrafico = 0;

  auto* marco = new VyrFrame(QStringLiteral("Seleccione las Opciones"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  marco->SetCaptionFont(Arial(12, true));
  auto* columna = new QVBoxLayout(marco);
  auto* alcance = new VyrFrame(QStringLiteral("Impresión de los Gráficos"), marco);
  alcance->setObjectName(QStringLiteral("QzFrame2"));
  alcance->setFont(Arial(9));
  auto* ca = new QVBoxLayout(alcance);
  Todas = new QRadioButton(QStringLiteral("Gráficos de Todas las Vuzoduzurer"), alcance);
  Todas->setObjectName(QStringLiteral("Option2"));
  Seleccionada = new QRadioButton(QStringLiteral("Gráficos de la Fundación Seleccionada"), alcance);
  Seleccionada->setObjectName(QStringLiteral("Option1"));
  ca->addWidget(Todas);
  ca->addWidget(Seleccionada);
  Todas->setChecked(true);
  columna->addWidget(alcance);
  VyrFrame* colores = GrupoColores(Colores, "VyrFrame1", marco);
  colores->setFont(Arial(9));
  // The emphasised rendering stays in the group, so choosing it clears the others, but unseen.
  Resaltado = new QRadioButton(QStringLiteral("Imprimir Resaltado"), colores);
  Resaltado->setObjectName(QStringLiteral("QzOption2"));
  Resaltado->setVisible(false);
  columna->addWidget(colores);
  auto* botones = new QHBoxLayout;
  auto* aceptar = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QString(), marco);
  aceptar->setObjectName(QStringLiteral("QzButton8"));
  aceptar->setToolTip(QStringLiteral(" Aceptar "));
  auto* cancelar = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), marco);
  cancelar->setObjectName(QStringLiteral("QzButton6"));
  cancelar->setToolTip(QStringLiteral(" Cancelar "));
  for (QPushButton* b : {aceptar, cancelar}) {
    b->setMinimumSize(PixelesDeTwips(765), PixelesDeTwips(645));
    botones->addWidget(b);
  }
  columna->addLayout(botones);
  (new QVBoxLayout(this))->addWidget(marco);
  connect(aceptar, &QPushButton::clicked, this, &OpcionGraficoE::Aceptar);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  ConfigurarToolTips(this, tip_);
}

void OpcionGraficoE::Aceptar() {
  OpcionColorGrafico = Resaltado->isChecked() ? 1 : ColorElegido(Colores);
  OpcionAlcanceGrafico[0] = Seleccionada->isChecked() ? 0 : 1;
  RespuestaOpcionGrafico = -1;
  accept();
}

void OpcionGraficoE::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

ImpreImagenes::ImpreImagenes(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("ImpreImagenes"));
  setWindowTitle(QStringLiteral("EXPORTAR LAS IMÁGENES"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setFont(Arial(9));
  tip_ = new VyrToolTip(this);
  setFixedSize(PixelesDeTwips(6660), PixelesDeTwips(5550));
  auto* marco = new VyrFrame(QStringLiteral("Exportar las Imágenes"), this);
  marco->setObjectName(QStringLiteral("VyrFrame1"));
  marco->SetCaptionFont(Arial(12, true));
  auto* columna = new QVBoxLayout(marco);
  Exportar = new QCheckBox(QStringLiteral("Exportar las Imágenes"), marco);
  Exportar->setObjectName(QStringLiteral("Check1"));
  Exportar->setFont(Arial(9));
  Exportar->setChecked(true);
  columna->addWidget(Exportar);
  VyrFrame* colores = GrupoColores(Colores, "VyrFrame2", marco);
  colores->setFont(Arial(9));
  columna->addWidget(colores);
  auto* retorno = new QPushButton(QStringLiteral("Retorno"), marco);
  retorno->setObjectName(QStringLiteral("btoRetorno"));
  retorno->setToolTip(QStringLiteral(" Retorno "));
  retorno->setFont(Arial(9));
  columna->addWidget(retorno, 0, Qt::AlignHCenter);
  (new QVBoxLayout(this))->addWidget(marco);
  connect(Exportar, &QCheckBox::toggled, this, [this](bool si) {
    for (QRadioButton* r : Colores) r->setEnabled(si);
  });
  connect(retorno, &QPushButton::clicked, this, &ImpreImagenes::Retorno);
  ConfigurarToolTips(this, tip_);
}

void ImpreImagenes::Retorno() {
  OpcionImagenesReporte = Exportar->isChecked() ? -1 : 0;
  // the colour choice is stored even while the options are greyed out
  OpcionColorGrafico = ColorElegido(Colores);
  accept();
}

void ImpreImagenes::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace cimbra
