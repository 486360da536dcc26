#include "diseno/ui/BotonesResultados.h"

#include <QBoxLayout>
#include <QDialog>
#include <utility>

#include "controls/base/ControlVyr.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/ui/ConstruirDialogo.h"
#include "diseno/ui/VentanaDiseno.h"

namespace cimbra {

BotonesResultados FilaBotonesResultados(QDialog* dialogo, QBoxLayout* raiz, const TextosBotonesResultados& textos,
                                        const std::function<void()>& excel, const std::function<void()>& pantalla,
                                        const std::function<void()>& reportes, bool centrada) {
  BotonesResultados b;
  b.Excel = BotonDialogo(dialogo, QStringLiteral("VyrButton1"), QStringLiteral("Exportar a Excel"), textos.tipExcel);
  b.Pantalla = BotonDialogo(dialogo, QStringLiteral("QzButton2"), textos.captionPantalla,
                            QStringLiteral("Imprimir la pantalla actual. "));
  b.Reportes = BotonDialogo(dialogo, QStringLiteral("QzButton10"), textos.captionReportes, textos.tipReportes);
  b.Retorno = BotonDialogo(dialogo, QStringLiteral("QzButton8"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  for (const auto& [boton, tag] : {std::pair{b.Excel, textos.tagExcel}, std::pair{b.Pantalla, textos.tagPantalla},
                                   std::pair{b.Reportes, textos.tagReportes}})
    if (!tag.isEmpty()) FijarTag(boton, tag);
  FilaBotones(raiz, {b.Excel, b.Pantalla, b.Reportes, b.Retorno}, centrada);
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
