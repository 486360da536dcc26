/*
 * Two dialogs that ask how drawings should be rendered and leave the answer in shared variables:
 * one for printing drawings, with a choice of scope, the other for exporting images. Both build
 * their colour options with GrupoColores and use ValorColor to turn a button's position into the
 * value kept in OpcionColorGrafico, which EfectoDeColor maps to a picture effect. Choices are
 * stored only when a dialog is accepted, so cancelling keeps the earlier ones. The printing dialog
 * also reports its outcome in RespuestaOpcionGrafico, 0 from construction and -1 once accepted.
 */
#include "reports/ui/OpcionesGrafico.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShortcut>
#include <QVBoxLayout>

#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/picture/EfectosImagen.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "reports/engine/EstadoReportes.h"

namespace cimbra {

namespace {

// Indexed by the button's position in the group. Value 1 is missing because it belongs to the
// emphasised rendering, which has its own button outside the array.
constexpr uint8_t ValorColor[3] = {0, 2, 3};  // colours, grey scale, black and white

QFont Arial(double puntos, bool negrita = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  return f;
}

// Adds the button to the group's existing layout, so the group must have been given one before
// this is called; without it layout() is null.
VyrOption* Opcion(const QString& texto, const char* nombre, QWidget* grupo) {
  auto* o = new VyrOption(grupo);
  o->setObjectName(QString::fromLatin1(nombre));
  o->SetCaption(texto);
  grupo->layout()->addWidget(o);
  return o;
}

// "Opción para Exportar": colours (chosen), grey scale, black and white.
VyrFrame* GrupoColores(VyrOption* (&colores)[3], const char* nombre, QWidget* padre) {
  auto* g = new VyrFrame(QStringLiteral("Opción para Exportar"), padre);
  g->setObjectName(QString::fromLatin1(nombre));
  g->setFont(Arial(9));
  // Must come before the options, which add themselves to this layout.
  new QVBoxLayout(g);
  colores[0] = Opcion(QStringLiteral("Imprimir en Colores"), "QzOption1", g);
  colores[1] = Opcion(QStringLiteral("En Escala de Grises"), "QzOption3", g);
  colores[2] = Opcion(QStringLiteral("Imprimir en Blanco y Negro"), "QzOption4", g);
  colores[0]->SetValue(true);
  return g;
}

// Position to stored value: with grey scale checked, i is 1 and the result is 2. With nothing
// checked it returns 0, colours.
uint8_t ColorElegido(VyrOption* const* colores) {
  for (int i = 0; i < 3; ++i)
    if (colores[i]->Value()) return ValorColor[i];
  return 0;
}

}  // namespace

// Works on stored values, not button positions: grey scale is the button at index 1 but arrives
// here as 2, while 1 is the emphasised rendering.
int EfectoDeColor(int opcionColor) {
  switch (opcionColor) {
    case 0: return NormalEffect;
    case 1: return SharpenEffect;
    case 2: return GreyScaleEffect;
    case 3: return BlackWhiteEffect;
    // Not an effect: tells the caller that the value is outside 0 to 3.
    default: return -1;
  }
}

// Builds the scope group and the colour group in one frame, starting with all foundations and
// colours chosen.
OpcionGraficoE::OpcionGraficoE(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("OpcionGraficoE"));
  setWindowTitle(QStringLiteral("IMPRIMIOR LOS GRÁFICOS"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setFont(Arial(9));
  tip_ = new VyrToolTip(this);
  setFixedSize(PixelesDeTwips(6450), PixelesDeTwips(6660));
  // Reset on construction, so closing the dialog by means other than Aceptar reads as cancelled.
  RespuestaOpcionGrafico = 0;

  auto* marco = new VyrFrame(QStringLiteral("Seleccione las Opciones"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  marco->SetCaptionFont(Arial(12, true));
  auto* columna = new QVBoxLayout(marco);
  auto* alcance = new VyrFrame(QStringLiteral("Impresión de los Gráficos"), marco);
  alcance->setObjectName(QStringLiteral("QzFrame2"));
  alcance->setFont(Arial(9));
  new QVBoxLayout(alcance);
  Todas = Opcion(QStringLiteral("Gráficos de Todas las Vuzoduzurer"), "Option2", alcance);
  Seleccionada = Opcion(QStringLiteral("Gráficos de la Fundación Seleccionada"), "Option1", alcance);
  Todas->SetValue(true);
  columna->addWidget(alcance);
  VyrFrame* colores = GrupoColores(Colores, "VyrFrame1", marco);
  // The emphasised rendering stays in the group, so choosing it clears the others, but unseen.
  Resaltado = Opcion(QStringLiteral("Imprimir Resaltado"), "QzOption2", colores);
  // Hidden from the user, yet still read by Aceptar, so code that holds the dialog can select it.
  Resaltado->setVisible(false);
  columna->addWidget(colores);
  BotonAceptar = BotonImagenDialogo(marco, QStringLiteral("QzButton8"), true, QStringLiteral(" Aceptar "));
  BotonCancelar = BotonImagenDialogo(marco, QStringLiteral("QzButton6"), false, QStringLiteral(" Cancelar "));
  for (VyrButton* b : {BotonAceptar, BotonCancelar}) b->setMinimumSize(PixelesDeTwips(765), PixelesDeTwips(645));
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

// Stores the colour and the scope, then marks the dialog as accepted before closing it.
void OpcionGraficoE::Aceptar() {
  OpcionColorGrafico = 0;
  for (int i = 0; i < 3; ++i)
    if (Colores[i]->Value()) OpcionColorGrafico = ValorColor[i];
  // Checked after the loop because this button is not in Colores; when it is set, 1 replaces
  // whatever the loop left.
  if (Resaltado->Value()) OpcionColorGrafico = 1;
  // 0 means the selected foundation only, 1 means all of them.
  OpcionAlcanceGrafico[0] = Seleccionada->Value() ? 0 : 1;
  RespuestaOpcionGrafico = -1;
  accept();
}

// Enter is swallowed because QDialog would otherwise pass it to a default button.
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

// Unlike the printing dialog it resets no answer variable on opening; the two options keep their
// old values until Retorno.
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
  Exportar = new VyrCheck(marco);
  Exportar->setObjectName(QStringLiteral("Check1"));
  Exportar->SetCaption(QStringLiteral("Exportar las Imágenes"));
  Exportar->SetFont(Arial(9));
  Exportar->SetValue(true);
  columna->addWidget(Exportar);
  columna->addWidget(GrupoColores(Colores, "VyrFrame2", marco));
  auto* retorno = new VyrButton(marco);
  retorno->setObjectName(QStringLiteral("btoRetorno"));
  retorno->SetCaption(QStringLiteral("Retorno"));
  retorno->setToolTip(QStringLiteral(" Retorno "));
  retorno->SetFont(Arial(9));
  columna->addWidget(retorno, 0, Qt::AlignHCenter);
  (new QVBoxLayout(this))->addWidget(marco);
  // The colour options follow the check box: clearing it greys them out without changing which one
  // is chosen, so checking it again brings back the same choice.
  connect(Exportar, &VyrCheck::Click, this, [this] {
    for (VyrOption* o : Colores) o->setEnabled(Exportar->Value());
  });
  connect(retorno, &VyrButton::Click, this, &ImpreImagenes::Retorno);
  ConfigurarToolTips(this, tip_);
}

// The only way to store the choices; Esc rejects the dialog and leaves both variables untouched.
void ImpreImagenes::Retorno() {
  // Yes is -1 and no is 0, the same convention as RespuestaOpcionGrafico.
  OpcionImagenesReporte = Exportar->Value() ? -1 : 0;
  // the colour choice is stored even while the options are greyed out
  OpcionColorGrafico = ColorElegido(Colores);
  accept();
}

// Enter is not intercepted here, so QDialog's usual default button handling applies.
void ImpreImagenes::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace cimbra
