/*
 * Builds the row of export, print, report and return buttons for a results dialog and wires them
 * to the caller's actions. The first width chooses between two arrangements: buttons placed by
 * hand in a fixed-size panel, or an ordinary button row in the layout. A separate query tells why
 * a design window has no results to show.
 */
#include "diseno/ui/BotonesResultados.h"

#include <QBoxLayout>
#include <QDialog>
#include <utility>

#include "controls/base/ControlVyr.h"
#include "controls/base/Twips.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/ui/ConstruirDialogo.h"
#include "diseno/ui/VentanaDiseno.h"

namespace cimbra {

BotonesResultados FilaBotonesResultados(QDialog* dialogo, QBoxLayout* raiz, const TextosBotonesResultados& textos,
                                        const std::function<void()>& excel, const std::function<void()>& pantalla,
                                        const std::function<void()>& reportes, bool centrada,
                                        const AnchosBotonesResultados& anchos) {
  const bool enPanel = anchos[0] > 0;
  QWidget* padre = dialogo;
  // The panel has to exist before the buttons, which are created with it as parent and later
  // placed in its coordinates.
  if (enPanel) {
    auto* panel = new VyrPanel(dialogo);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->SetCaption(QStringLiteral(" "));
    padre = panel;
  }
  BotonesResultados b;
  b.Excel = BotonDialogo(padre, QStringLiteral("VyrButton1"), QStringLiteral("Exportar a Excel"), textos.tipExcel, 96,
                         textos.fuente);
  b.Pantalla = BotonDialogo(padre, QStringLiteral("QzButton2"), textos.captionPantalla,
                            QStringLiteral("Imprimir la pantalla actual. "), 96, textos.fuente);
  b.Reportes =
      BotonDialogo(padre, QStringLiteral("QzButton10"), textos.captionReportes, textos.tipReportes, 96, textos.fuente);
  b.Retorno = BotonDialogo(padre, QStringLiteral("QzButton8"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "),
                           96, textos.fuente);
  for (const auto& [boton, tag] : {std::pair{b.Excel, textos.tagExcel}, std::pair{b.Pantalla, textos.tagPantalla},
                                   std::pair{b.Reportes, textos.tagReportes}})
    if (!tag.isEmpty()) FijarTag(boton, tag);
  if (enPanel) {
    // Each button 30 twips in from the panel's edge or overlapping its neighbour by 15.
    VyrButton* botones[] = {b.Excel, b.Pantalla, b.Reportes, b.Retorno};
    double x = 30;
    // With four widths of 1000, the buttons start at 30, 1015, 2000 and 2985, and x ends at 3970.
    // The last one's right edge is x + 15 = 3985, and 30 more gives a panel 4015 wide.
    for (size_t k = 0; k < 4; ++k) {
      ColocarBotonPanel(botones[k], x, anchos[k]);
      x += anchos[k] - 15;
    }
    padre->setFixedSize(PixelesDeTwips(x + 15 + 30), PixelesDeTwips(kAltoPanelBotones));
    QMargins margenes = raiz->contentsMargins();
    margenes.setBottom(PixelesDeTwips(kMargenBajoPanelBotones));
    raiz->setContentsMargins(margenes);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(padre);
    fila->addStretch();
    raiz->addLayout(fila);
  } else {
    FilaBotones(raiz, {b.Excel, b.Pantalla, b.Reportes, b.Retorno}, centrada);
  }
  // The dialog is the context object, so these connections end when it is destroyed.
  QObject::connect(b.Excel, &VyrButton::Click, dialogo, excel);
  QObject::connect(b.Pantalla, &VyrButton::Click, dialogo, pantalla);
  QObject::connect(b.Reportes, &VyrButton::Click, dialogo, reportes);
  QObject::connect(b.Retorno, &VyrButton::Click, dialogo, &QDialog::reject);
  return b;
}

void ColocarBotonPanel(VyrButton* boton, double izquierda, double ancho) {
  // Qt holds setGeometry to a widget's minimum size, so a minimum left here could keep the button
  // wider than `ancho`.
  boton->setMinimumWidth(0);
  AltoBotonTwips(boton, 675);
  boton->setGeometry(PixelesDeTwips(izquierda), PixelesDeTwips(120), PixelesDeTwips(ancho), PixelesDeTwips(675));
}

// A rejection takes precedence: its reason is returned with `sinDiseno` false. The flag turns true
// only when the text returned is a non-empty SinDisenoElemento. A null window, or one that is not
// a VentanaDiseno, gives an empty text and false.
QString MotivoSinResultados(const QWidget* ventana, bool& sinDiseno) {
  sinDiseno = false;
  const auto* diseno = qobject_cast<const VentanaDiseno*>(ventana);
  if (!diseno) return {};
  if (!diseno->RechazoElemento().isEmpty()) return diseno->RechazoElemento();
  sinDiseno = !diseno->SinDisenoElemento().isEmpty();
  return diseno->SinDisenoElemento();
}

}  // namespace cimbra
