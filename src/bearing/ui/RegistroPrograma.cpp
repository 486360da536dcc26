// Compiled into the program itself: the calculators join the main toolbar at start-up.
#include "bearing/ui/RegistroAdmisible.h"

namespace {
const bool calculadorasRegistradas = (cimbra::RegistrarCapacidadAdmisible(), true);
}  // namespace
