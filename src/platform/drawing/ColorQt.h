#pragma once
// An RGB value of the original (red in the low byte) as a QColor: one definition for the
// drawing layer and the controls alike.
#include <QColor>
#include <cstdint>

namespace cimbra {

inline QColor ColorQt(uint32_t rgb) {
  return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
}

}  // namespace cimbra
