#pragma once
// The random generator of an image library: one 32-bit state per library,
// state = state × 134775813 + 1 (mod 2^32), value = (state >> 1) / 2^31 in [0, 1).
// The state starts at 0xFFFFFFFF when the library starts, so the first draws are
// 0.9686200609430671, 0.20171141158789396, 0.519515969324857. Reseeding with a
// number sets the state to the bit pattern of that number as a float; the clock
// reseed uses the seconds since local midnight (milliseconds included), read
// through a clock that tests replace. The state is not locked: exports that draw
// must not run on several threads at once.
#include <cstdint>
#include <functional>

namespace cimbra::imagen {

class GeneradorAleatorio {
 public:
  // Seconds since local midnight, as the library reads them for a clock reseed.
  using Reloj = std::function<float()>;
  static constexpr uint32_t kEstadoInicial = 0xFFFFFFFFu;

  GeneradorAleatorio();

  // Next value in [0, 1).
  double Siguiente();
  // A draw with an argument: a negative argument first reseeds with it.
  double Siguiente(float argumento);
  void Sembrar(float semilla);
  // Reseeds with the clock's seconds since midnight.
  void SembrarConReloj();

  uint32_t Estado() const { return estado_; }
  void FijarEstado(uint32_t estado) { estado_ = estado; }
  void FijarReloj(Reloj reloj);

  // The system clock: local time of day in seconds, milliseconds included.
  static float SegundosDesdeMedianoche();

 private:
  uint32_t estado_ = kEstadoInicial;
  Reloj reloj_;
};

}  // namespace cimbra::imagen
