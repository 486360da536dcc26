#include "diseno/ui/BotonesResultados.h"

#include <QBoxLayout>
#include <QDialog>
#include <algorithm>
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
  if (enPanel) {
    auto* panel = new VyrPanel(dialogo);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->SetCaption(QStringLiteral(" "));
    padre = panel;
  }
  BotonesResultados b;
  b.Excel = BotonDialogo(padre, QStringLiteral("VyrButton1"), QStringLiteral("Exportar a Excel"), textos.tipExcel);
  b.Pantalla = BotonDialogo(padre, QStringLiteral("QzButton2"), textos.captionPantalla,
                            QStringLiteral("Imprimir la pantalla actual. "));
  b.Reportes = BotonDialogo(padre, QStringLiteral("QzButton10"), textos.captionReportes, textos.tipReportes);
  b.Retorno = BotonDialogo(padre, QStringLiteral("QzButton8"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  for (const auto& [boton, tag] : {std::pair{b.Excel, textos.tagExcel}, std::pair{b.Pantalla, textos.tagPantalla},
                                   std::pair{b.Reportes, textos.tagReportes}})
    if (!tag.isEmpty()) FijarTag(boton, tag);
  if (enPanel) {
    // Each button 30 twips in from the panel's edge or overlapping its neighbour by 15, 120 below
    // its top; the panel as high as the buttons' own height needs.
    VyrButton* botones[] = {b.Excel, b.Pantalla, b.Reportes, b.Retorno};
    double x = 30;
    int alto = 0;
    for (const VyrButton* boton : botones) alto = std::max(alto, boton->sizeHint().height());
    for (size_t k = 0; k < 4; ++k) {
      botones[k]->setMinimumWidth(0);
      botones[k]->setGeometry(PixelesDeTwips(x), PixelesDeTwips(120), PixelesDeTwips(anchos[k]), alto);
      x += anchos[k] - 15;
    }
    padre->setFixedSize(PixelesDeTwips(x + 15 + 30), alto + 2 * PixelesDeTwips(120));
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(padre);
    fila->addStretch();
    raiz->addLayout(fila);
  } else {
    FilaBotones(raiz, {b.Excel, b.Pantalla, b.Reportes, b.Retorno}, centrada);
  }
  QObject::connect(b.Excel, &VyrButton::Click, dialogo, excel);
  QObject::connect(b.Pantalla, &VyrButton::Click, dialogo, pantalla);
  QObject::connect(b.Reportes, &VyrButton::Click, dialogo, reportes);
  QObject::connect(b.Retorno, &VyrButton::Click, dialogo, &QDialog::reject);
  return b;
}

QString MotivoSinResultados(const QWidget* ventana, bool& sinDiseno) {
  sinDiseno = false;
  const auto* diseno = qobject_cast<const VentanaDiseno*>(ventana);
  if (!diseno) return {};
  if (!diseno->RechazoElemento().isEmpty()) return diseno->RechazoElemento();
  sinDiseno = !diseno->SinDisenoElemento().isEmpty();
  return diseno->SinDisenoElemento();
}

}  // namespace cimbra
