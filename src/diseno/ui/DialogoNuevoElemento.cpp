/*
 * Builds the dialog that names a new element from a FormaDialogoNuevo and takes the entry through
 * its checks. The constructor makes the controls and picks one of the arrangements the form
 * describes; the two Colocar helpers serve the arrangements given in twips. Aceptar leaves at the
 * first refusal with the focus in the box at fault, and reaches accept() only after the derived
 * kind's CrearTipo has taken the name from NombreFundacion.
 */
#include "diseno/ui/DialogoNuevoElemento.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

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
  auto* marco = new VyrFrame(forma.marco, this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  marco->SetCaptionFont(FuenteVyr(QStringLiteral("Arial"), 12, true));
  Text1 = TextoDialogo(marco, QStringLiteral("Text1"), 10);
  Text2 = TextoDialogo(marco, QStringLiteral("Text2"), 70);
  marco_ = marco;
  Button1 = BotonImagenDialogo(marco, QStringLiteral("Button1"), true, QStringLiteral(" Aceptar "));
  Button2 = BotonImagenDialogo(marco, QStringLiteral("Button2"), false, QStringLiteral(" Cancelar "));
  // Fixed places leave the frame and the dialog without layouts, so filas_ stays null and Filas()
  // returns null for such a kind.
  if (forma.lugaresTwips) {
    ColocarEnTwips(*forma.lugaresTwips);
  } else {
    auto* raiz = new QVBoxLayout(this);
    // pie exists only when the buttons stay at the frame's foot. A button size in twips takes
    // precedence over it, as the test on botonesTwips comes first.
    auto* pie = forma.botonesEnMarco ? new QVBoxLayout(marco) : nullptr;
    auto* filas = FilasNombreTitulo(marco, forma.etiquetaNombre, Text1, Text2, Qt::AlignRight | Qt::AlignVCenter);
    if (forma.cajasAnchas) filas->setColumnStretch(1, 1);
    filas_ = filas;
    raiz->addWidget(marco);
    if (!forma.botonesTwips.isEmpty()) {
      ColocarBotonesTwips(filas);
    } else {
      for (VyrButton* b : {Button1, Button2}) b->setMinimumWidth(96);
      if (pie) {
        pie->addStretch(1);
        FilaBotones(pie, {Button1, Button2}, true);
      } else {
        // The buttons were created inside the frame; they pass to the dialog so that their row
        // stands under the frame.
        for (VyrButton* b : {Button1, Button2}) b->setParent(this);
        FilaBotones(raiz, {Button1, Button2});
      }
    }
  }
  connect(Button1, &VyrButton::Click, this, &DialogoNuevoElemento::Aceptar);
  connect(Button2, &VyrButton::Click, this, &QDialog::reject);

  ConfigurarToolTips(this, Tip1);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Takes the grid of the rows, or null when the frame has no layout; then the places count from the
// frame itself.
void DialogoNuevoElemento::ColocarBotonesTwips(QGridLayout* filas) {
  for (VyrButton* b : {Button1, Button2})
    TamanoBotonTwips(b, forma_.botonesTwips.width(), forma_.botonesTwips.height());
  const QPoint lugar = forma_.lugarBotonesTwips;
  // The separation is the clear space between the buttons: with the first at 1200, a width of 1500
  // and a separation of 300, the second starts at 3000.
  const double segundo = lugar.x() + forma_.botonesTwips.width() + forma_.separacionBotonesTwips;
  const std::initializer_list<LugarBotonTwips> lugares = {{Button1, double(lugar.x()), double(lugar.y())},
                                                          {Button2, segundo, double(lugar.y())}};
  if (filas)
    FilaBotonesTwips(filas, lugares);
  else
    FilaBotonesTwips(marco_, lugares);
}

void DialogoNuevoElemento::ColocarEnTwips(const FormaDialogoNuevo::Lugares& l) {
  const auto pixeles = [](const QRect& t) {
    return QRect(PixelesDeTwips(t.x()), PixelesDeTwips(t.y()), PixelesDeTwips(t.width()), PixelesDeTwips(t.height()));
  };
  marco_->setGeometry(pixeles(l.marco));
  const std::tuple<QString, QString, QRect, VyrText*, QRect> filas[] = {
      {QStringLiteral("Label1"), forma_.etiquetaNombre, l.rotuloNombre, Text1, l.nombre},
      {QStringLiteral("Label2"), QStringLiteral("Título:"), l.rotuloTitulo, Text2, l.titulo}};
  for (const auto& [nombre, texto, rotulo, caja, lugar] : filas) {
    AltoDisenoTwips(caja, lugar.height());
    ControlEnTwips(caja, lugar.x(), lugar.y(), lugar.width());
    // Right-aligned in its place, its text on the box's line; a text wider than the place grows
    // to the left, never under the box.
    auto* etiqueta = new QLabel(texto, marco_);
    etiqueta->setObjectName(nombre);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QRect r = pixeles(rotulo);
    // QRect::right() is left + width - 1, hence the + 1. For a place from 10 with width 50,
    // right() is 59, and a text 70 wide moves the left edge to 60 - 70 = -10 while the right edge
    // stays.
    r.setLeft(std::min(r.left(), r.right() + 1 - etiqueta->sizeHint().width()));
    etiqueta->setGeometry(r);
  }
  if (!forma_.botonesTwips.isEmpty()) ColocarBotonesTwips(nullptr);
}

void DialogoNuevoElemento::Aceptar() {
  const QString nombre = Text1->Text().trimmed();
  // A blank name, or one with characters no file or report can hold, keeps the focus in its box.
  if (const QString motivo = RevisarNombre(nombre); !motivo.isEmpty()) {
    // A blank name gets the focus without a message, even when the kind asks for messages.
    if (forma_.avisarNombreInvalido && !nombre.isEmpty())
      MostrarMensaje(motivo, forma_.tituloAvisos, QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                     Predeterminado::Boton1, Icono::Advertencia);
    Text1->setFocus();
    return;
  }
  // Returns true when the name is taken, after giving the message and the focus; the caller has
  // only to leave. It is called once, before or after the title check.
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
  // CrearTipo receives no argument, so the name has to be in the global before the call.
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
