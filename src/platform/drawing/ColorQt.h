#pragma once
// Colour values of the program as Qt colours: an RGB value with red in the low byte, or a
// system-colour code 0x800000nn. This is the one translation of system colours for the
// drawing layer, the controls, the grid and the reports.
#include <QColor>
#include <QPalette>
#include <array>
#include <cstdint>

namespace cimbra {

// System colours by index, RGB with red in the low byte: a fixed Windows-classic scheme rather
// than the desktop's theme, so that every machine paints the same readable screens.
inline constexpr std::array<uint32_t, 31> kPaletaSistema = {
    0xC8C8C8u,  // 0 scroll bar
    0x000000u,  // 1 desktop
    0xD1B499u,  // 2 active caption
    0xDBCDBFu,  // 3 inactive caption
    0xF0F0F0u,  // 4 menu
    0xFFFFFFu,  // 5 window
    0x646464u,  // 6 window frame
    0x000000u,  // 7 menu text
    0x000000u,  // 8 window text
    0x000000u,  // 9 caption text
    0xB4B4B4u,  // 10 active border
    0xFCF7F4u,  // 11 inactive border
    0xABABABu,  // 12 application workspace
    0xB45A00u,  // 13 highlight (dark enough for white text)
    0xFFFFFFu,  // 14 highlight text
    0xF0F0F0u,  // 15 button face
    0x808080u,  // 16 button shadow (the classic value: disabled captions are drawn in it and must read)
    0x6D6D6Du,  // 17 grey text
    0x000000u,  // 18 button text
    0x000000u,  // 19 inactive caption text
    0xFFFFFFu,  // 20 button highlight
    0x696969u,  // 21 3-D dark shadow
    0xE3E3E3u,  // 22 3-D light
    0x000000u,  // 23 tooltip text
    0xE1FFFFu,  // 24 tooltip background
    0x000000u,  // 25 (unused)
    0xCC6600u,  // 26 hot-tracked item
    0xEAD1B9u,  // 27 active caption gradient
    0xF2E4D7u,  // 28 inactive caption gradient
    0xB45A00u,  // 29 menu highlight
    0xF0F0F0u,  // 30 menu bar
};

// RGB value (red in the low byte) of a colour value: an RGB or palette-relative RGB value is
// itself, a system-colour code its colour of the scheme above; anything else (an unknown system
// colour, a palette index) is black.
inline constexpr uint32_t RgbDeColor(uint32_t color) {
  switch (color >> 24) {
    case 0x00:
    case 0x02:
      return color & 0xFFFFFFu;
    case 0x80: {
      const uint32_t indice = color & 0xFFFFFFu;
      return indice < kPaletaSistema.size() ? kPaletaSistema[indice] : 0u;
    }
    default:
      return 0u;
  }
}

inline QColor ColorQt(uint32_t color) {
  const uint32_t rgb = RgbDeColor(color);
  return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
}

// The scheme above as a widget palette, for Qt parts painted inside our controls and grids
// (inner edits, item views): base and text, selection, disabled text.
inline QPalette PaletaSistema(QPalette pal = QPalette()) {
  const auto sistema = [](uint32_t indice) { return ColorQt(0x80000000u | indice); };
  for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(grupo, QPalette::Window, sistema(15));
    pal.setColor(grupo, QPalette::WindowText, grupo == QPalette::Disabled ? sistema(17) : sistema(18));
    pal.setColor(grupo, QPalette::Button, sistema(15));
    pal.setColor(grupo, QPalette::ButtonText, grupo == QPalette::Disabled ? sistema(17) : sistema(18));
    pal.setColor(grupo, QPalette::Base, sistema(5));
    pal.setColor(grupo, QPalette::Text, grupo == QPalette::Disabled ? sistema(17) : sistema(8));
    pal.setColor(grupo, QPalette::Highlight, sistema(13));
    pal.setColor(grupo, QPalette::HighlightedText, sistema(14));
    pal.setColor(grupo, QPalette::PlaceholderText, sistema(17));
  }
  return pal;
}

}  // namespace cimbra
