#include "diseno/ui/DialogoNuevoElemento.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/base/Fuentes.h"
#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/engine/Texto.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/EstadoDiseno.h"

namespace cimbra {

DialogoNuevoElemento::DialogoNuevoElemento(const FormaDialogoNuevo& forma, QWidget* padre)
    : QDialog(padre), forma_(forma) {
  FijarDialogoFijo(this, forma.objeto, forma.titulo);
  if (forma.anchoTwips > 0) setFixedSize(PixelesDeTwips(forma.anchoTwips), PixelesDeTwips(forma.altoTwips));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(forma.marco, this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  marco->SetCaptionFont(FuenteVyr(QStringLiteral("Arial"), 12, true));
  Text1 = TextoDialogo(marco, QStringLiteral("Text1"), 10);
  Text2 = TextoDialogo(marco, QStringLiteral("Text2"), 70);
  auto* filas = FilasNombreTitulo(marco, forma.etiquetaNombre, Text1, Text2);
  if (forma.cajasAnchas) filas->setColumnStretch(1, 1);
  if (forma.anchoNombreTwips > 0) Text1->setFixedWidth(PixelesDeTwips(forma.anchoNombreTwips));
  if (forma.anchoTituloTwips > 0) Text2->setFixedWidth(PixelesDeTwips(forma.anchoTituloTwips));
  marco_ = marco;
  filas_ = filas;
  raiz->addWidget(marco);
  Button1 = BotonImagenDialogo(this, QStringLiteral("Button1"), true, QStringLiteral(" Aceptar "));
  Button2 = BotonImagenDialogo(this, QStringLiteral("Button2"), false, QStringLiteral(" Cancelar "));
  if (forma.botonesTwips.isEmpty()) {
    for (VyrButton* b : {Button1, Button2}) b->setMinimumWidth(96);
    FilaBotones(raiz, {Button1, Button2});
  } else {
    for (VyrButton* b : {Button1, Button2}) {
      b->setParent(marco);
      TamanoBotonTwips(b, forma.botonesTwips.width(), forma.botonesTwips.height());
    }
    const QPoint lugar = forma.lugarBotonesTwips;
    FilaBotonesTwips(filas, {{Button1, double(lugar.x()), double(lugar.y())},
                             {Button2, double(lugar.x() + forma.botonesTwips.width() + forma.separacionBotonesTwips),
                              double(lugar.y())}});
  }
  connect(Button1, &VyrButton::Click, this, &DialogoNuevoElemento::Aceptar);
  connect(Button2, &VyrButton::Click, this, &QDialog::reject);

  ConfigurarToolTips(this, Tip1);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void DialogoNuevoElemento::Aceptar() {
  const QString nombre = Text1->Text().trimmed();
  // A blank name, or one with characters no file or report can hold, keeps the focus in its box.
  if (const QString motivo = RevisarNombre(nombre); !motivo.isEmpty()) {
    if (forma_.avisarNombreInvalido && !nombre.isEmpty())
      MostrarMensaje(motivo, forma_.tituloAvisos, QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                     Predeterminado::Boton1, Icono::Advertencia);
    Text1->setFocus();
    return;
  }
  const auto existe = [&] {
    if (!VerifiqueNombre(nombre)) return false;
    MostrarMensaje(MensajeExiste(nombre), forma_.tituloAvisos, QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    Text1->setFocus();
    return true;
  };
  if (forma_.existeAntesQueTitulo && existe()) return;
  if (Text2->Text().trimmed().isEmpty()) {
    if (!sinTitulo_.isEmpty())
      MostrarMensaje(sinTitulo_, tituloSinTitulo_, QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                     Predeterminado::Boton1, Icono::Advertencia);
    Text2->setFocus();
    return;
  }
  if (!forma_.existeAntesQueTitulo && existe()) return;
  NombreFundacion = nombre;
  if (!CrearTipo()) {
    // A row the project did not take is not reported as created.
    if (!noCreado_.isEmpty())
      MostrarMensaje(noCreado_, forma_.tituloAvisos, QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                     Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  accept();
}

}  // namespace cimbra
