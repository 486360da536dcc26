#pragma once
// The property pages of the text boxes ("General" and "Windows"), as a dialog that loads and
// applies by property name on the box.
#include <QWidget>

namespace cimbra {

class DialogoPropiedades;
class VyrMText;
class VyrText;

DialogoPropiedades* PaginasVyrText(VyrText* caja, QWidget* padre = nullptr);
DialogoPropiedades* PaginasVyrMText(VyrMText* caja, QWidget* padre = nullptr);

}  // namespace cimbra
