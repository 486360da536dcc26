/*
 * Produces repeatable pseudo-random numbers: each draw advances estado_ and derives its value from
 * it alone, so equal seeds give equal sequences.
 */
#include "imaging/comun/Aleatorio.h"

#include <chrono>
#include <cstring>
#include <ctime>

namespace cimbra::imagen {

GeneradorAleatorio::GeneradorAleatorio() : reloj_(&GeneradorAleatorio::SegundosDesdeMedianoche) {}

double GeneradorAleatorio::Siguiente() {
  // Unsigned arithmetic wraps, which is the modulo 2^32. The initial 0xFFFFFFFF becomes
  // 4160191484; halved and divided by 2^31 it gives about 0.96862.
  estado_ = estado_ * 134775813u + 1u;
  return static_cast<double>(estado_ >> 1) / 2147483648.0;
}

double GeneradorAleatorio::Siguiente(float argumento) {
  if (argumento < 0) Sembrar(argumento);
  return Siguiente();
}

void GeneradorAleatorio::Sembrar(float semilla) {
  static_assert(sizeof(float) == sizeof(uint32_t));
  // Copies the bits without converting the value: a seed of 1.0f gives state 0x3F800000.
  std::memcpy(&estado_, &semilla, sizeof estado_);
}

void GeneradorAleatorio::SembrarConReloj() { Sembrar(reloj_()); }

void GeneradorAleatorio::FijarReloj(Reloj reloj) {
  // An empty function restores the system clock, so reloj_ can be called without a check.
  reloj_ = reloj ? std::move(reloj) : Reloj(&GeneradorAleatorio::SegundosDesdeMedianoche);
}

float GeneradorAleatorio::SegundosDesdeMedianoche() {
  using namespace std::chrono;
  const auto ahora = system_clock::now();
  const std::time_t t = system_clock::to_time_t(ahora);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms = duration_cast<milliseconds>(ahora.time_since_epoch()).count() % 1000;
  return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) +
         static_cast<float>(ms) / 1000.0f;
}

}  // namespace cimbra::imagen
