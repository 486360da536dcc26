#include "rigidmat/ui/LosaRNueva.h"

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
#include "platform/db/BaseDatos.h"
#include "rigidmat/engine/TablasLosaR.h"

namespace cimbra {

LosaRNueva::LosaRNueva(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("LosaRNueva"), QStringLiteral("LOSA RÍGIDA"));
  setFixedSize(PixelesDeTwips(6885), PixelesDeTwips(3375));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new QGroupBox(QStringLiteral("Entre el Nombre"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  Text1 = TextoDialogo(marco, QStringLiteral("Text1"), 10);
  Text2 = TextoDialogo(marco, QStringLiteral("Text2"), 70);
  FilasNombreTitulo(marco, QStringLiteral("Nombre:"), Text1, Text2)->setColumnStretch(1, 1);
  raiz->addWidget(marco);
  Button1 = BotonDialogo(this, QStringLiteral("Button1"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  Button2 = BotonDialogo(this, QStringLiteral("Button2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {Button1, Button2});
  connect(Button1, &VyrButton::Click, this, &LosaRNueva::Aceptar);
  connect(Button2, &VyrButton::Click, this, &QDialog::reject);
  ConfigurarToolTips(this, Tip1);
  RespuestaDialogo = 0;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool LosaRNueva::VerifiqueNombre(const QString& nombre) { return ExisteLosaR(ConexionProyecto, nombre); }

void LosaRNueva::Aceptar() {
  const QString nombre = Text1->Text().trimmed();
  // A blank name, or one with characters no file or report can hold, keeps the focus in its box.
  if (!RevisarNombre(nombre).isEmpty()) {
    Text1->setFocus();
    return;
  }
  if (Text2->Text().trimmed().isEmpty()) {
    MostrarMensaje(QStringLiteral("Debe entrar el Título de la Losa Rígida..."), QStringLiteral("Losa Rígida..."),
                   QStringLiteral("Cimbra 2024"), 0, 0, 2);
    Text2->setFocus();
    return;
  }
  if (VerifiqueNombre(nombre)) {
    MostrarMensaje(QStringLiteral("LOSA: ") + nombre + QStringLiteral("\nEsta Losa ya Existe en el Proyecto..."),
                   QStringLiteral("Nueva Losa Rígida..."), QStringLiteral("Cimbra 2024"), 0, 0, 2);
    Text1->setFocus();
    return;
  }
  NombreFundacion = nombre;
  Registros& rs = RecordsetLista;
  const bool creado = rs.agregarNuevo() && rs.fijar(QStringLiteral("Nombre"), nombre) &&
                      rs.fijar(QStringLiteral("Titulo"), Text2->Text().trimmed()) && rs.fijar(QStringLiteral("OpcionViga"), 0) &&
                      rs.fijar(QStringLiteral("H"), 0.0) && rs.fijar(QStringLiteral("PPL"), -1) &&
                      rs.fijar(QStringLiteral("FS"), 1.55) && rs.actualizar();
  if (!creado) {
    rs.cancelarActualizacion();
    MostrarMensaje(QStringLiteral("¡No se pudo crear la losa en el proyecto!"), QStringLiteral("Nueva Losa Rígida..."),
                   QStringLiteral("Cimbra 2024"), 0, 0, 2);
    return;
  }
  RespuestaDialogo = -1;
  accept();
}

}  // namespace cimbra
