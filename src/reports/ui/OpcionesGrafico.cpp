#include "reports/ui/OpcionesGrafico.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/picture/EfectosImagen.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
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

  const auto opcion = [](const QString& texto, const char* nombre, QWidget* grupo) {
    auto* o = new VyrOption(grupo);
    o->setObjectName(QString::fromLatin1(nombre));
    o->SetCaption(texto);
    grupo->layout()->addWidget(o);
    return o;
  };
  auto* marco = new VyrFrame(QStringLiteral("Seleccione las Opciones"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  marco->SetCaptionFont(Arial(12, true));
  auto* columna = new QVBoxLayout(marco);
  auto* alcance = new VyrFrame(QStringLiteral("Impresión de los Gráficos"), marco);
  alcance->setObjectName(QStringLiteral("QzFrame2"));
  alcance->setFont(Arial(9));
  new QVBoxLayout(alcance);
  Todas = opcion(QStringLiteral("Gráficos de Todas las Vuzoduzurer"), "Option2", alcance);
  Seleccionada = opcion(QStringLiteral("Gráficos de la Fundación Seleccionada"), "Option1", alcance);
  Todas->SetValue(true);
  columna->addWidget(alcance);
  auto* colores = new VyrFrame(QStringLiteral("Opción para Exportar"), marco);
  colores->setObjectName(QStringLiteral("VyrFrame1"));
  colores->setFont(Arial(9));
  new QVBoxLayout(colores);
  Colores[0] = opcion(QStringLiteral("Imprimir en Colores"), "QzOption1", colores);
  Colores[1] = opcion(QStringLiteral("En Escala de Grises"), "QzOption3", colores);
  Colores[2] = opcion(QStringLiteral("Imprimir en Blanco y Negro"), "QzOption4", colores);
  // The emphasised rendering stays in the group, so choosing it clears the others, but unseen.
  Resaltado = opcion(QStringLiteral("Imprimir Resaltado"), "QzOption2", colores);
  Resaltado->setVisible(false);
  Colores[0]->SetValue(true);
  columna->addWidget(colores);
  const auto boton = [&](QStyle::StandardPixmap imagen, const char* nombre, const char* tip) {
    auto* b = new VyrButton(marco);
    b->setObjectName(QString::fromLatin1(nombre));
    b->SetPicture(style()->standardIcon(imagen).pixmap(24, 24));
    b->setToolTip(QString::fromLatin1(tip));
    b->setMinimumSize(PixelesDeTwips(765), PixelesDeTwips(645));
    return b;
  };
  BotonAceptar = boton(QStyle::SP_DialogApplyButton, "QzButton8", " Aceptar ");
  BotonCancelar = boton(QStyle::SP_DialogCancelButton, "QzButton6", " Cancelar ");
  auto* botones = new QHBoxLayout;
  botones->addWidget(BotonAceptar);
  botones->addWidget(BotonCancelar);
  columna->addLayout(botones);
  (new QVBoxLayout(this))->addWidget(marco);
  connect(BotonAceptar, &VyrButton::Click, this, &OpcionGraficoE::Aceptar);
  connect(BotonCancelar, &VyrButton::Click, this, &QDialog::reject);
  // The window sees Esc before its controls (keyboard preview on).
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QDialog::reject);
  ConfigurarToolTips(this, tip_);
}

void OpcionGraficoE::Aceptar() {
  OpcionColorGrafico = 0;
  for (int i = 0; i < 3; ++i)
    if (Colores[i]->Value()) OpcionColorGrafico = ValorColor[i];
  if (Resaltado->Value()) OpcionColorGrafico = 1;
  OpcionAlcanceGrafico[0] = Seleccionada->Value() ? 0 : 1;
  RespuestaOpcionGrafico = -1;
  accept();
}

void OpcionGraficoE::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  // Enter has no action here: only the accept button accepts.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->accept();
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
