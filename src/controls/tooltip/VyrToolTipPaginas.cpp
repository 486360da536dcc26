#include "controls/base/PaginaPropiedades.h"
#include "controls/tooltip/VyrToolTip.h"

namespace cimbra {

DialogoPropiedades* PaginasVyrToolTip(VyrToolTip* tip, QWidget* padre) {
  using KP = CampoPagina;
  std::vector<DefinicionPagina> paginas{
      {QStringLiteral("General"),
       {KP::De("Style", "Style:", {QStringLiteral("0 - Standard"), QStringLiteral("1 - Balloon")}),
        KP::Casilla("Centered", "Centered"), KP::Casilla("Enabled", "Enabled")}},
      {QStringLiteral("Colores"), {KP::ColorOle("BackColor"), KP::ColorOle("ForeColor")}},
  };
  auto* d = new DialogoPropiedades(tip, paginas, padre);
  d->Cargar();
  return d;
}

}  // namespace cimbra
