#pragma once
// The look rules every window keeps, in one place: the look check tests them and the windows'
// authors size their controls by them.
namespace cimbra::aspecto {

// A text button is between its sizeHint().height() and that + 6 px, and never taller than 34 px,
// or it has the design height its form gives it and records (AltoDiseno).
inline constexpr int HolguraAltoBoton = 6;
inline constexpr int AltoMaximoBoton = 34;

// Text fits: horizontalAdvance(text) <= contents width + this tolerance; font height <= contents height.
inline constexpr int ToleranciaTexto = 1;

// WCAG contrast ratio of text against its background.
inline constexpr double ContrasteMinimo = 4.5;
inline constexpr double ContrasteMinimoInactivo = 3.0;

// Two visible siblings whose geometries intersect by more than this in both directions overlap.
inline constexpr int ToleranciaSolape = 1;

// The two screens every window is checked on.
struct Pantalla {
  int ancho;
  int alto;
};
inline constexpr Pantalla Pantallas[] = {{1280, 800}, {1920, 1080}};

}  // namespace cimbra::aspecto
