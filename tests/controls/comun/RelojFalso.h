#pragma once
// A fake clock for the controls' animation timers: time moves on only when a test says so.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "controls/base/AnimacionVyr.h"

namespace cimbra {

// A clock that ticks only when the test moves time on.
class RelojFalso : public RelojVyr {
 public:
  static inline std::vector<RelojFalso*> relojes;
  RelojFalso() { relojes.push_back(this); }
  ~RelojFalso() override { std::erase(relojes, this); }
  void Iniciar(int ms, std::function<void()> tic) override {
    intervalo_ = ms;
    tic_ = std::move(tic);
    activo_ = true;
    transcurrido_ = 0;
  }
  void Detener() override { activo_ = false; }
  void FijarIntervalo(int ms) override { intervalo_ = ms; }
  bool Activo() const override { return activo_; }
  int Intervalo() const override { return intervalo_; }
  static void Avanzar(int ms) {
    for (RelojFalso* r : std::vector<RelojFalso*>(relojes)) {
      if (!r->activo_) continue;
      r->transcurrido_ += ms;
      while (r->activo_ && r->transcurrido_ >= r->intervalo_) {
        r->transcurrido_ -= r->intervalo_;
        r->tic_();
      }
    }
  }

 private:
  int intervalo_ = 0, transcurrido_ = 0;
  bool activo_ = false;
  std::function<void()> tic_;
};

// Makes every timer created while it lives a fake one.
struct ConRelojFalso {
  ConRelojFalso() { FijarFabricaRelojes([] { return std::make_unique<RelojFalso>(); }); }
  ~ConRelojFalso() { FijarFabricaRelojes({}); }
};

}  // namespace cimbra
