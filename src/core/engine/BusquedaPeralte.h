#pragma once
// The depth search and the cover rule that the designs of every footing kind share.
#include <QString>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace cimbra {

// Total depth (m) at which the depth searches start: the first trial depth is this less the
// cover, so a cover of 0.30 m or more leaves no effective depth to try.
inline constexpr double AlturaInicialBusqueda = 0.30;
// m per step of every depth search.
inline constexpr double PasoPeralte = 0.01;

// Empty when the cover D8 (m) leaves an effective depth (a number from 0 to less than 0.30 m);
// else the refusal that the general-data dialogs and the designs show.
QString RevisarRecubrimiento(double Recubrimiento);

struct DatosGeneralesDisenoT;
// Whether a reinforced-concrete design takes these general data whatever its element: f'c and fy
// above 0 and a cover RevisarRecubrimiento takes. Data it refuses are no design's data, so no
// report prints them.
bool GeneralesConcretoAceptados(const DatosGeneralesDisenoT& g);

// Refusal of a design whose adopted depth or steel came out zero or negative.
QString MensajeDisenoNoPositivo();

// True when every value is a number above zero.
bool TodosPositivos(std::initializer_list<double> valores);
// True when no value is below zero (numbers are checked elsewhere).
bool NingunoNegativo(std::initializer_list<double> valores);

// The first trial depth inicio + 0.01·k (k = 0, 1, 2 ...) not beyond `maximo` at which
// `cumple` holds; nothing when none does. Each trial is formed from its step count: adding 0.01
// to the last trial drifts onto rounding ties and moves an adopted depth by 5 cm.
template <typename F>
std::optional<double> BuscarPeralte(double inicio, double maximo, F&& cumple) {
  if (!std::isfinite(inicio) || !std::isfinite(maximo)) return std::nullopt;
  for (int64_t k = 0;; ++k) {
    const double d = inicio + PasoPeralte * static_cast<double>(k);
    if (d > maximo + 1e-9) return std::nullopt;
    if (cumple(d)) return d;
  }
}

// a > b beyond the relative tolerance 1e-9 with which computed values are compared.
inline bool MayorQue(double a, double b) { return a - b > 1e-9 * std::fmax(std::fabs(a), std::fabs(b)); }

}  // namespace cimbra
