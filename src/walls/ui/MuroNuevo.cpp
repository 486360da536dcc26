#include "walls/ui/MuroNuevo.h"

#include <QApplication>
#include <QGridLayout>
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
#include "walls/engine/DatosMuros.h"
#include "walls/engine/TablasMuros.h"

namespace cimbra {

MuroNuevo::MuroNuevo(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("MuroNuevo"),
                   TipoMuroNuevo == 1 ? QStringLiteral("CREAR MUROS DE GRAVEDAD") : QStringLiteral("CREAR MUROS EN CANTILEVER"));
  setFixedSize(PixelesDeTwips(6735), PixelesDeTwips(3270));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new QGroupBox(QStringLiteral("Entre el Nombre"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  Text1 = TextoDialogo(marco, QStringLiteral("Text1"), 10);
  Text2 = TextoDialogo(marco, QStringLiteral("Text2"), 70);
  // The boxes take the frame's width, as in the other new-element dialogs.
  FilasNombreTitulo(marco, QStringLiteral("Nombre:"), Text1, Text2)->setColumnStretch(1, 1);
  raiz->addWidget(marco);
  Button1 = BotonDialogo(this, QStringLiteral("Button1"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  Button2 = BotonDialogo(this, QStringLiteral("Button2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {Button1, Button2});
  connect(Button1, &VyrButton::Click, this, &MuroNuevo::Aceptar);
  connect(Button2, &VyrButton::Click, this, &QDialog::reject);

  ConfigurarToolTips(this, Tip1);
  RespuestaDialogo = 0;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool MuroNuevo::VerifiqueNombre(const QString& nombre) { return MuroExiste(ConexionProyecto, TipoMuroNuevo, nombre); }

void MuroNuevo::Aceptar() {
  const QString nombre = Text1->Text().trimmed();
  if (nombre.isEmpty()) {
    Text1->setFocus();
    return;
  }
  // Names go into workbooks and reports, which cannot hold control characters.
  if (const QString motivo = RevisarNombre(nombre); !motivo.isEmpty()) {
    MostrarMensaje(motivo, QStringLiteral("Nuevo Muro en Cantilever..."), QStringLiteral("Cimbra 2024"),
                   Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    Text1->setFocus();
    return;
  }
  if (VerifiqueNombre(nombre)) {
    MensajeCaja = QStringLiteral("El Muro: ") + nombre + QStringLiteral("\nEste Muro ya Existe en el Proyecto... ");
    MostrarMensaje(MensajeCaja, QStringLiteral("Nuevo Muro en Cantilever..."), QStringLiteral("Cimbra 2024"),
                   Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    Text1->setFocus();
    return;
  }
  const QString titulo = Text2->Text().trimmed();
  if (titulo.isEmpty()) {
    MostrarMensaje(QStringLiteral("¡Debe entrar el Título del Muro!"), QStringLiteral("Muro en Cantilever..."),
                   QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    Text2->setFocus();
    return;
  }
  if (!CrearMuro(RecordsetLista, TipoMuroNuevo, nombre, titulo)) {
    MostrarMensaje(QStringLiteral("No se pudo agregar el muro al proyecto:\n") + RecordsetLista.ultimoError(),
                   QStringLiteral("Nuevo Muro en Cantilever..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  NombreMuroNuevo = nombre;
  RespuestaDialogo = -1;
  accept();
}

bool AbrirMuroNuevo(QWidget* padre, uint8_t tipo) {
  TipoMuroNuevo = tipo;
  {
    MuroNuevo dialogo(padre);
    dialogo.exec();
  }
  TipoMuroNuevo = 0;
  if (RespuestaDialogo == 0) return false;
  NombreFundacion = NombreMuroNuevo;
  return true;
}

}  // namespace cimbra
