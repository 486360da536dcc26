#pragma once
// The property pages of the real and integer boxes ("General", "Windows-3D", "Format"), as a
// dialog that loads and applies by property name on the box.
#include <QWidget>

namespace cimbra {

class ControlNumerico;
class DialogoPropiedades;

// The real box's pages, or the integer box's (their own captions, no DecimalPlaces).
DialogoPropiedades* PaginasCajaNumerica(ControlNumerico* caja, QWidget* padre = nullptr);

}  // namespace cimbra
