#pragma once
// The progress bar's property pages: general, Windows, gradient and custom picture.
#include <vector>

#include "controls/base/PaginaPropiedades.h"

namespace cimbra {

class VyrProgressBar;

std::vector<DefinicionPagina> DefinicionPaginasProgressBar();
DialogoPropiedades* PaginasVyrProgressBar(VyrProgressBar* barra, QWidget* padre = nullptr);

}  // namespace cimbra
