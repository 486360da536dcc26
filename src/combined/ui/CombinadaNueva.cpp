#include "combined/ui/CombinadaNueva.h"

#include <QApplication>
#include <QGroupBox>
#include <QVBoxLayout>

#include "combined/engine/DatosCombinada.h"
#include "combined/engine/NuevaCombinada.h"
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
#include "platform/db/BaseDatos.h"

namespace cimbra {

CombinadaNueva::CombinadaNueva(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("CombinadaNueva"), QStringLiteral("CREAR FUNDACIÓN COMBINADA"));
  setFixedSize(PixelesDeTwips(6645), PixelesDeTwips(3240));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new QGroupBox(QStringLiteral("Entre el Nombre"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  Text1 = TextoDialogo(marco, QStringLiteral("Text1"), 10);
  Text2 = TextoDialogo(marco, QStringLiteral("Text2"), 70);
  // The boxes take the frame's width, their labels only theirs.
  FilasNombreTitulo(marco, QStringLiteral("Nombre:"), Text1, Text2)->setColumnStretch(1, 1);
  raiz->addWidget(marco);
  Button1 = BotonDialogo(this, QStringLiteral("Button1"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  Button2 = BotonDialogo(this, QStringLiteral("Button2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {Button1, Button2});
  connect(Button1, &VyrButton::Click, this, &CombinadaNueva::Aceptar);
  connect(Button2, &VyrButton::Click, this, &QDialog::reject);

  ConfigurarToolTips(this, Tip1);
  RespuestaDialogo = 0;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool CombinadaNueva::VerifiqueNombre(const QString& nombre) {
  return FundacionExiste(ConexionProyecto, TipoFundacionNueva, ModoFranjaRigida, nombre);
}

bool CombinadaNueva::CrearTipo() {
  return CrearFundacion(RecordsetLista, TipoFundacionNueva, NombreFundacion, Text2->Text().trimmed());
}

void CombinadaNueva::Aceptar() {
  const QString nombre = Text1->Text().trimmed();
  // A blank name, or one with characters no file or report can hold, keeps the focus in its box.
  if (!RevisarNombre(nombre).isEmpty()) {
    Text1->setFocus();
    return;
  }
  if (Text2->Text().trimmed().isEmpty()) {
    Text2->setFocus();
    return;
  }
  if (VerifiqueNombre(nombre)) {
    MostrarMensaje(QStringLiteral("La Zapata: ") + nombre + QStringLiteral("\nEsta Fundación ya Existe en el Proyecto... "),
                   QStringLiteral("Crear Fundación Combinada..."), QStringLiteral("Cimbra 2024"), 0, 0, 2);
    Text1->setFocus();
    return;
  }
  NombreFundacion = nombre;
  if (!CrearTipo()) {
    // A row the project did not take is not reported as created.
    MostrarMensaje(QStringLiteral("¡No se pudo crear la fundación en el proyecto!"),
                   QStringLiteral("Crear Fundación Combinada..."), QStringLiteral("Cimbra 2024"), 0, 0, 2);
    return;
  }
  RespuestaDialogo = -1;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  accept();
}

}  // namespace cimbra
