#include "footings/ui/ZapataNueva.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/base/Twips.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/engine/Texto.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/EstadoDiseno.h"
#include "footings/engine/TablasZapatas.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

ZapataNueva::ZapataNueva(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("ZapataNueva"));
  setWindowTitle(QStringLiteral("CREAR ZAPATA"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(PixelesDeTwips(6735), PixelesDeTwips(3270));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new QGroupBox(QStringLiteral("Entre el Tipo de Zapata"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  auto* g = new QGridLayout(marco);
  Text1 = new VyrText(marco);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->SetAutoCase(1);
  Text1->SetMaxLength(10);
  Text1->setFixedHeight(24);
  Text2 = new VyrText(marco);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->SetAutoCase(1);
  Text2->SetMaxLength(70);
  Text2->setFixedHeight(24);
  auto* label1 = new QLabel(QStringLiteral("Tipo:"), marco);
  label1->setObjectName(QStringLiteral("Label1"));
  auto* label2 = new QLabel(QStringLiteral("Título:"), marco);
  label2->setObjectName(QStringLiteral("Label2"));
  g->addWidget(label1, 0, 0);
  g->addWidget(Text1, 0, 1);
  g->addWidget(label2, 1, 0);
  g->addWidget(Text2, 1, 1);
  raiz->addWidget(marco);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  Button1 = new VyrButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->SetCaption(QStringLiteral("Aceptar"));
  Button1->setToolTip(QStringLiteral(" Aceptar "));
  Button1->setMinimumWidth(96);
  Button2 = new VyrButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->SetCaption(QStringLiteral("Cancelar"));
  Button2->setToolTip(QStringLiteral(" Cancelar "));
  Button2->setMinimumWidth(96);
  botones->addWidget(Button1);
  botones->addWidget(Button2);
  raiz->addLayout(botones);
  connect(Button1, &VyrButton::Click, this, &ZapataNueva::Aceptar);
  connect(Button2, &VyrButton::Click, this, &QDialog::reject);

  ConfigurarToolTips(this, Tip1);
  RespuestaDialogo = 0;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool ZapataNueva::VerifiqueNombre(const QString& nombre) {
  return ZapataExiste(ConexionProyecto, TablaZapataNueva(TipoZapataNueva), nombre);
}

void ZapataNueva::CrearTipo() {
  CrearZapata(RecordsetLista, TipoZapataNueva, NombreFundacion, Text2->Text().trimmed());
}

void ZapataNueva::Aceptar() {
  const QString nombre = Text1->Text().trimmed();
  if (!RevisarNombre(nombre).isEmpty()) {
    Text1->setFocus();
    return;
  }
  if (Text2->Text().trimmed().isEmpty()) {
    Text2->setFocus();
    return;
  }
  if (VerifiqueNombre(nombre)) {
    MostrarMensaje(QStringLiteral("La Zapata: ") + nombre + QStringLiteral("\nEsta Zapata ya Existe en el Proyecto... \n"),
                   QStringLiteral("Crear Nueva Zapata..."), QStringLiteral("Cimbra 2024"), 0, 0, 2);
    Text1->setFocus();
    return;
  }
  NombreFundacion = nombre;
  CrearTipo();
  RespuestaDialogo = -1;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  accept();
}

}  // namespace cimbra
