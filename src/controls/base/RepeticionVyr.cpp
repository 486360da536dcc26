/*
 * Runs a held press on one timer whose first tick, after the current pause, switches it to the
 * steady pace before stepping.
 */
#include "controls/base/RepeticionVyr.h"

namespace cimbra {

RepeticionVyr::RepeticionVyr(int pausa, int intervalo, int pausaTrasSoltar)
    : reloj_(CrearReloj()), intervalo_(pausa), ritmo_(intervalo), pausaTrasSoltar_(pausaTrasSoltar) {}

RepeticionVyr::~RepeticionVyr() { reloj_->Detener(); }

void RepeticionVyr::Iniciar(std::function<void()> paso) {
  paso_ = std::move(paso);
  reloj_->Iniciar(intervalo_, [this] { Tic(); });
}

void RepeticionVyr::Tic() {
  if (intervalo_ != ritmo_) {
    intervalo_ = ritmo_;
    reloj_->FijarIntervalo(intervalo_);
  }
  if (paso_) {
    auto paso = paso_;  // the step may release the repeat
    paso();
  }
}

void RepeticionVyr::Soltar() {
  reloj_->Detener();
  paso_ = nullptr;
  // The next Iniciar starts with this pause, and its first Tic goes back to ritmo_ if the two
  // differ.
  intervalo_ = pausaTrasSoltar_;
}

bool RepeticionVyr::Activa() const { return reloj_->Activo(); }

}  // namespace cimbra
