#pragma once
// State the design windows share with their dialogs and reports.
#include <QString>

namespace cimbra {

// Name of the element selected in the open design window's list (read by its dialogs and reports).
inline QString NombreFundacion;

}  // namespace cimbra
