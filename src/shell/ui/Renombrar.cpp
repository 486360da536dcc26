/*
 * Shows the name in the current row of RecordsetLista and takes a replacement for it. The
 * constructor builds the controls and ties the accept button to AceptarNombre, which puts the text
 * through three gates in turn: the name check, the search for another element with that name, and
 * a yes/no question. Failing a gate keeps the dialog open with the focus back in the text box. The
 * dialog reports through shared variables, so NombreNuevo means something only after an accepted
 * dialog; cancelling leaves it as it was.
 */
#include "shell/ui/Renombrar.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/frame/VyrFrame.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/engine/Texto.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/RenombrarElementos.h"
#include "shell/ui/Disposicion.h"

namespace cimbra {

Renombrar::Renombrar(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("Renombrar"));
  setWindowTitle(QStringLiteral("RENOMBRAR"));
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Entre el Nombre"), this);
  auto* g = new QGridLayout(marco);
  labelN_ = new QLabel(marco);
  labelN_->setObjectName(QStringLiteral("LabelN"));
  text1_ = new VyrText(marco);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->SetAutoCase(VyrText::Upper);
  text1_->SetMaxLength(50);
  text1_->setFixedHeight(24);
  text1_->setMinimumWidth(260);
  g->addWidget(new QLabel(QStringLiteral("Nombre Actual:"), marco), 0, 0);
  g->addWidget(labelN_, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Nuevo Nombre:"), marco), 1, 0);
  g->addWidget(text1_, 1, 1);
  raiz->addWidget(marco);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  command2_ = new VyrButton(this);
  command2_->setObjectName(QStringLiteral("Command2"));
  command2_->SetCaption(QStringLiteral("Aceptar"));
  command2_->setToolTip(QStringLiteral(" Aceptar "));
  command2_->setMinimumWidth(96);
  auto* command1 = new VyrButton(this);
  command1->setObjectName(QStringLiteral("Command1"));
  command1->SetCaption(QStringLiteral("Cancelar"));
  command1->setToolTip(QStringLiteral(" Cancelar "));
  command1->setMinimumWidth(96);
  botones->addWidget(command2_);
  botones->addWidget(command1);
  raiz->addLayout(botones);
  connect(command2_, &VyrButton::Click, this, &Renombrar::AceptarNombre);
  connect(command1, &VyrButton::Click, this, &QDialog::reject);

  auto* tip1 = new VyrToolTip(this);
  tip1->setObjectName(QStringLiteral("Tip1"));
  tip1->hide();
  // Both helpers receive the dialog and not the separate controls, so they stay after the last
  // control is created.
  DisponerControles(this, true);
  ConfigurarToolTips(this, tip1);
  // AceptarNombre reads this field again, so the current row must not move while the dialog is
  // open, or the label and the name compared would differ. The loop that follows empties the whole
  // stack of override cursors, because Qt restores one level per call.
  labelN_->setText(RecordsetLista.texto(QStringLiteral("Nombre")));
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void Renombrar::AceptarNombre() {
  // A non-empty result is a refusal; its text is dropped and the user gets only a beep.
  if (!RevisarNombre(text1_->Text()).isEmpty()) {
    QApplication::beep();
    text1_->setFocus();
    return;
  }
  // Outer spaces go before the comparison and the storing, so "  Z1 " is searched for and handed
  // back as "Z1".
  const QString nuevo = text1_->Text().trimmed();
  const QString actual = RecordsetLista.texto(QStringLiteral("Nombre"));
  if (NombreDeOtroElemento(ConexionProyecto, TablaBusquedaRenombrar(), actual, nuevo)) {
    MostrarMensaje(QStringLiteral("Nombre: ") + nuevo + QStringLiteral("\nEste Nombre ya Existe en el Proyecto..."),
                   QStringLiteral("Renombrar..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    text1_->setFocus();
    return;
  }
  MensajeCaja = QStringLiteral("Renombrar la Losa Rígida: ") + actual + QString(10, QLatin1Char(' ')) +
                QStringLiteral("\nPor ") + nuevo + QStringLiteral("\n¿Esta Usted Seguro?");
  RespuestaCaja = MostrarMensaje(MensajeCaja, QStringLiteral("Renombrar Fundación..."), QStringLiteral("Cimbra 2024"),
                                 Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta);
  // Any reply but 1 keeps the dialog open and NombreNuevo unchanged. The name is stored before
  // accept(), so it is ready for whoever reacts to the closing.
  if (RespuestaCaja == 1) {
    NombreNuevo = nuevo;
    accept();
  } else {
    text1_->setFocus();
  }
}

}  // namespace cimbra
