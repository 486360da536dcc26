#include "controls/base/PaginaPropiedades.h"
#include "controls/line/VyrLine.h"

#include <limits>

namespace cimbra {

DialogoPropiedades* PaginasVyrLine(VyrLine* linea, QWidget* padre) {
  using KP = CampoPagina;
  // The style list offers the first three styles only: a line in the shaded
  // simple style shows no selection there and keeps its style unless one is chosen.
  // The fields in the page's apply order: the width first.
  std::vector<DefinicionPagina> paginas{
      {QStringLiteral("General"),
       {KP::Numero("LineWidth", "Line Width:", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
        KP::De("Orientation", "Orientation:", {QStringLiteral("Horizontal"), QStringLiteral("Vertical")}),
        KP::De("LineStyle", "Line Style:", {QStringLiteral("Inset"), QStringLiteral("Raised"), QStringLiteral("Simple")})}},
      {QStringLiteral("Colores"), {KP::ColorOle("LightColor"), KP::ColorOle("ShadowColor")}},
  };
  auto* d = new DialogoPropiedades(linea, paginas, padre);
  d->Cargar();
  return d;
}

}  // namespace cimbra
