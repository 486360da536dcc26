#pragma once
// The picture control's property pages: General, Effect, Effect1 and PictureView.
#include <vector>

#include "controls/base/PaginaPropiedades.h"

namespace cimbra {

class VyrPicture;

std::vector<DefinicionPagina> DefinicionPaginasPicture();
DialogoPropiedades* PaginasVyrPicture(VyrPicture* imagen, QWidget* padre = nullptr);

}  // namespace cimbra
