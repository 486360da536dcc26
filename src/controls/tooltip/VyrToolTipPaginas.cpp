#include "controls/base/PaginaPropiedades.h"
#include "controls/tooltip/VyrToolTip.h"

namespace cimbra {

DialogoPropiedades* PaginasVyrToolTip(VyrToolTip* tip, QWidget* padre) {
  using KP = CampoPagina;
  // The fields in the page's apply order: the two boxes, then the style.
  std::vector<DefinicionPagina> paginas{
      {QStringLiteral("General"),
       {KP::Casilla("Centered", "Centered"), KP::Casilla("Enabled", "Enabled"),
        KP::De("Style", "Style:", {QStringLiteral("0 - Standard"), QStringLiteral("1 - Balloon")})}},
      {QStringLiteral("Colores"), {KP::ColorOle("BackColor"), KP::ColorOle("ForeColor")}},
  };
  auto* d = new DialogoPropiedades(tip, paginas, padre);
  d->Cargar();
  return d;
}

}  // namespace cimbra
