#include "pilecaps/ui/CabezalNueva.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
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
#include "pilecaps/engine/DatosCabezal.h"
#include "pilecaps/engine/TablasCabezales.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/RenombrarElementos.h"

namespace cimbra {

CabezalNueva::CabezalNueva(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("CabezalNueva"), QStringLiteral("CREAR CABEZAL"));
  setFixedSize(PixelesDeTwips(6705), PixelesDeTwips(3150));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new QGroupBox(QStringLiteral("Entre el Nombre"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  Text1 = TextoDialogo(marco, QStringLiteral("Text1"), 10);
  Text2 = TextoDialogo(marco, QStringLiteral("Text2"), 70);
  FilasNombreTitulo(marco, QStringLiteral("Nombre:"), Text1, Text2);
  raiz->addWidget(marco);
  Button1 = BotonDialogo(this, QStringLiteral("Button1"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  Button2 = BotonDialogo(this, QStringLiteral("Button2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {Button1, Button2});
  connect(Button1, &VyrButton::Click, this, &CabezalNueva::Aceptar);
  connect(Button2, &VyrButton::Click, this, &QDialog::reject);

  ConfigurarToolTips(this, Tip1);
  RespuestaDialogo = 0;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool CabezalNueva::VerifiqueNombre(const QString& nombre) {
  return NombreExisteEnTabla(ConexionProyecto, QStringLiteral("CabezalesP"), nombre);
}

void CabezalNueva::CrearTipo() { CrearCabezal(RecordsetLista, NombreFundacion, Text2->Text().trimmed()); }

void CabezalNueva::Aceptar() {
  const QString nombre = Text1->Text().trimmed();
  if (nombre.isEmpty() || !RevisarNombre(nombre).isEmpty()) {
    Text1->setFocus();
    return;
  }
  if (Text2->Text().trimmed().isEmpty()) {
    Text2->setFocus();
    return;
  }
  if (VerifiqueNombre(nombre)) {
    MostrarMensaje(QStringLiteral("El Cabezal: ") + nombre + QLatin1Char('\n') + DatosCabezal.Titulo +
                       QStringLiteral("\nEste Cabezal de Pilotes ya Existe en el Proyecto... \n"),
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

void CabezalNueva::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace cimbra
