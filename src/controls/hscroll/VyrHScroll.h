#pragma once
// The horizontal scroll bar: the scroll-bar engine laid out left to right. An assignment outside
// Min..Max is taken into the range.
#include "controls/base/AcercaVyr.h"
#include "controls/hscroll/BarraDesplazamiento.h"

namespace cimbra {

class VyrHScroll : public BarraDesplazamientoVyr {
  Q_OBJECT

 public:
  enum TypeBarWidth { Variable = 0, Fixed = 1 };
  enum TypeHeightOption { HeightVariable = 0, HeightSystem = 1 };

  explicit VyrHScroll(QWidget* padre = nullptr);

  // Taken into Min..Max; nothing happens for the stored value (unless a thumb release left
  // the change forced); otherwise BeforeChange, then (not cancelled) store, thumb, Change.
  void SetValue(int NewValue);
  QRect RectIzquierda() const { return RectMenor(); }
  QRect RectDerecha() const { return RectMayor(); }
  void Acerca() { MostrarAcerca(QStringLiteral("About VyrHScroll")); }

 protected:
  bool Admitir(int& v) override;
};

}  // namespace cimbra
