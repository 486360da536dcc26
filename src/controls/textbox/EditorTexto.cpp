/*
 * Sets an edit's field and text colours on a copy of its palette, so its other colour roles keep
 * their values.
 */
#include "controls/textbox/EditorTexto.h"

#include <QPalette>

#include "platform/drawing/ColorQt.h"

namespace cimbra {

void ColorearEditor(QWidget* editor, uint32_t backColor, uint32_t foreColor) {
  QPalette pal = editor->palette();
  pal.setColor(QPalette::Base, ColorQt(backColor));
  pal.setColor(QPalette::Text, ColorQt(foreColor));
  editor->setPalette(pal);
}

}  // namespace cimbra
