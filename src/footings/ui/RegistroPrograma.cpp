// Compiled into the program itself: the isolated-footing window joins the main toolbar at start-up.
#include "footings/ui/ZapatasDirectas.h"

namespace {
const bool zapatasRegistradas = (cimbra::RegistrarZapatasDirectas(), true);
}  // namespace
