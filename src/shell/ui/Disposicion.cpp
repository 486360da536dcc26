#include "shell/ui/Disposicion.h"

#include <QTabWidget>
#include <QWidget>

#include "controls/vyrbasic/VyrTab.h"

namespace cimbra {

void DisponerControles(QWidget* ventana, bool tamanoFijo) {
  if (!ventana || ventana->isVisible()) return;
  // Sized here, the window is not fitted again when shown, so later changes of its contents
  // leave the bound controls as they are.
  if (!ventana->testAttribute(Qt::WA_Resized)) ventana->adjustSize();
  // Rendering a window that is not shown lays it out as showing it would, but only the pages
  // that tab containers show, so each page is made current in turn.
  ventana->grab(QRect(0, 0, 1, 1));
  for (QTabWidget* pestanas : ventana->findChildren<QTabWidget*>()) {
    const int actual = pestanas->currentIndex();
    for (int i = 0; i < pestanas->count(); ++i) {
      if (i == actual) continue;
      pestanas->setCurrentIndex(i);
      ventana->grab(QRect(0, 0, 1, 1));
    }
    pestanas->setCurrentIndex(actual);
  }
  for (VyrTab* pestanas : ventana->findChildren<VyrTab*>()) {
    const int actual = pestanas->ActiveTab();
    for (int tab = 1; tab <= pestanas->TabCount(); ++tab) {
      if (tab == actual) continue;
      pestanas->SetActiveTab(tab);
      ventana->grab(QRect(0, 0, 1, 1));
    }
    pestanas->SetActiveTab(actual);
  }
  if (tamanoFijo) {
    ventana->setFixedSize(ventana->size());
    ventana->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  }
}

}  // namespace cimbra
