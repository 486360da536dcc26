#include "footings/ui/ZapataNueva.h"

#include <QApplication>
#include <QGroupBox>
#include <QVBoxLayout>

#include "controls/base/Twips.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/engine/Texto.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/EstadoDiseno.h"
#include "footings/engine/TablasZapatas.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

ZapataNueva::ZapataNueva(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("ZapataNueva"), QStringLiteral("CREAR ZAPATA"));
  setFixedSize(PixelesDeTwips(6735), PixelesDeTwips(3270));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new QGroupBox(QStringLiteral("Entre el Tipo de Zapata"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  Text1 = TextoDialogo(marco, QStringLiteral("Text1"), 10);
  Text2 = TextoDialogo(marco, QStringLiteral("Text2"), 70);
  FilasNombreTitulo(marco, QStringLiteral("Tipo:"), Text1, Text2);
  raiz->addWidget(marco);
  Button1 = BotonDialogo(this, QStringLiteral("Button1"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  Button2 = BotonDialogo(this, QStringLiteral("Button2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {Button1, Button2});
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
