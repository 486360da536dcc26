#pragma once
// Press-and-hold repeat of the spin buttons and the scroll bar: one step at the press, the next
// after a pause, then one every short interval until the release. The pause that the next press
// waits is the one the release leaves. The timer comes from the controls' replaceable clock.
#include <functional>
#include <memory>

#include "controls/base/AnimacionVyr.h"

namespace cimbra {

class RepeticionVyr {
 public:
  // `pausa`: the first press's pause; `intervalo`: the pace from the first repeat on;
  // `pausaTrasSoltar`: the pause a later press waits.
  RepeticionVyr(int pausa, int intervalo, int pausaTrasSoltar);
  ~RepeticionVyr();

  // Starts repeating `paso` (the press's own step is the caller's). A running repeat restarts.
  void Iniciar(std::function<void()> paso);
  // Stops at once; the next press waits `pausaTrasSoltar`.
  void Soltar();
  bool Activa() const;
  // The interval the clock runs at (or the pause the next press waits while idle).
  int Intervalo() const { return intervalo_; }

 private:
  void Tic();

  std::unique_ptr<RelojVyr> reloj_;
  std::function<void()> paso_;
  int intervalo_, ritmo_, pausaTrasSoltar_;
};

}  // namespace cimbra
