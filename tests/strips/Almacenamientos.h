#pragma once
#include "platform/linalg/SistemaEcuaciones.h"

// Every storage of the equation layer: the analyses must give the same answer on each.
inline constexpr cimbra::linalg::Almacenamiento kTodos[] = {
    cimbra::linalg::Almacenamiento::Densa, cimbra::linalg::Almacenamiento::Banda,
    cimbra::linalg::Almacenamiento::Dispersa};
