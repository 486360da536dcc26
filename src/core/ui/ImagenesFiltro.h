#pragma once
// The pictures of a list window's filter: its return button's, an arrow back, that turns into a
// funnel ("remove the filter") while the list is filtered, and the filter indicator's animation.
#include <QPixmap>

namespace cimbra {

QPixmap ImagenRetorno();
QPixmap ImagenFiltrado();
// Frames of the indicator's strip: a funnel with a drop falling through it.
constexpr int kCuadrosFiltro = 25;
QPixmap TiraFiltrado();

}  // namespace cimbra
