// The benchmark programs that need Qt share one main: an application on the offscreen platform
// (unless the environment names another) with a 1920 × 1080 screen, a scratch data folder, and the
// program's folder for its data files. A program that needs more set up before it runs registers
// it here.
#pragma once

#include <functional>

namespace cimbra::bench {

// Runs `preparar` once the application exists, before the first benchmark. Meant for a
// namespace-scope initialiser: `const bool listo = AlArrancar([] { ... });`.
bool AlArrancar(std::function<void()> preparar);

}  // namespace cimbra::bench
