/*
 * Computes where a scroll bar's thumb lies and turns drags and track presses into scroll amounts
 * or directions. The box must be measured first, since the placements work from F_, T_ and D_; an
 * update with the text's or the list's figures then sets the thumb's length L_ and top t_. Text
 * mode counts lines and list mode works between min_ and max_, but both write the same fields, so
 * one object serves one mode at a time.
 */
#include "controls/base/GeometriaBarra.h"

#include <cmath>

namespace cimbra {

namespace {

// Halves to even, as the bar's positions are rounded.
int RedondearPar(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

void GeometriaBarra::Medidas(int alto, int ancho) {
  H_ = alto;
  w_ = ancho;
  F_ = static_cast<float>(w_ + 1);
  T_ = static_cast<float>(H_ - 2 * w_ - 2);
  D_ = static_cast<float>(H_ - w_ - 1);
}

void GeometriaBarra::Actualizar(int primera, int lineas, int visibles, bool modoUsuario) {
  n_ = lineas < 1 ? 1 : lineas;
  primeraVisible_ = primera;
  if (n_ - visibles <= 0 && modoUsuario) {
    deshabilitada_ = true;
    return;
  }
  deshabilitada_ = false;
  // The thumb covers the visible share of the text: with a track of 200 pixels, 100 lines and 20
  // visible, it is 200 - 0.8 * 200 = 40 pixels long.
  L_ = modoUsuario ? static_cast<float>(T_ - static_cast<double>(n_ - visibles) / n_ * T_) : T_;
  if (L_ < 8) L_ = 8;
  if (primera != 0) {
    t_ = static_cast<float>(static_cast<double>(primera) / n_ * T_ + F_);
    if (t_ + L_ > D_) t_ = D_ - L_;
  } else {
    t_ = F_;
  }
}

void GeometriaBarra::Posicionar(int primera) {
  primeraVisible_ = primera;
  t_ = primera != 0 ? static_cast<float>(static_cast<double>(primera) / n_ * T_ + F_) : F_;
  // The extra pixel also closes a gap of less than one: with D_ 100 and L_ 20, a top of 79.5
  // becomes 80.
  if (t_ + L_ + 1 > D_) t_ = D_ - L_;
}

int GeometriaBarra::LineasVisibles(double alto, double alturaCaracter) {
  if (alturaCaracter <= 0) return 0;
  return RedondearPar(alto / alturaCaracter);
}

int GeometriaBarra::Arrastrar(float y, int primera) {
  // y is relative to the thumb, so its distance from the grab point is how far the top has to
  // move.
  const float nuevo = y - agarreY_ + t_;
  if (nuevo <= static_cast<float>(w_)) {
    t_ = F_;
    primeraVisible_ = 0;
    return primera > 0 ? -primera : 0;
  }
  if (nuevo + L_ > D_ + 1) {
    t_ = D_ - L_;
    // Far enough to show the last line; the text stops at its end.
    return n_ - primera;
  }
  t_ = nuevo;
  const int previa = primeraVisible_;
  primeraVisible_ = RedondearPar(static_cast<double>(t_ - F_) * n_ / T_);
  if (y > agarreY_) return primeraVisible_ - previa;
  // Upwards the text lands one line above the mapped line.
  if (y < agarreY_) return primeraVisible_ - primera - 1;
  return 0;
}

void GeometriaBarra::SoltarPulgar() {
  if (t_ + L_ + 1 > D_) t_ = D_ - L_;
}

int GeometriaBarra::SentidoPista(float y) const {
  if (F_ + y > t_ + L_) return 1;
  if (F_ + y < t_) return -1;
  return 0;
}

bool GeometriaBarra::PistaAlcanzada(int sentido, int punteroY) const {
  if (sentido > 0) return t_ + L_ >= F_ + punteroY;
  return F_ + punteroY >= t_;
}

// ----- The combo list's bar -----

void GeometriaBarra::MedidasLista(int alto, int ancho, int margen) {
  lista_ = true;
  margen_ = margen;
  H_ = alto;
  w_ = ancho;
  F_ = static_cast<float>(margen + ancho);
  T_ = static_cast<float>(alto - 2 * ancho - 2 * margen);
  D_ = static_cast<float>(alto - ancho - margen);
}

void GeometriaBarra::ActualizarLista(int valor, int minimo, int maximo) {
  min_ = minimo;
  max_ = maximo;
  deshabilitada_ = false;
  const int pasos = max_ - min_ + 1;
  // Whole-number division: a track of 100 pixels for 11 positions gives 9, which is then raised to
  // 20.
  L_ = static_cast<float>(pasos > 0 ? static_cast<int>(T_) / pasos : static_cast<int>(T_));
  if (L_ < 20) L_ = 20;
  PosicionarLista(valor);
}

void GeometriaBarra::PosicionarLista(int valor) {
  primeraVisible_ = valor;
  if (valor == min_) {
    t_ = F_;
  } else if (valor == max_) {
    t_ = D_ - L_;
  } else if (max_ > min_) {
    // A thumb of 20 in a track of 100 travels 80 pixels, so position 3 of 0 to 10 stands 24 below
    // F_.
    t_ = static_cast<float>(static_cast<double>(valor - min_) / (max_ - min_) * (T_ - L_) + F_);
  }
  // The thumb stands on whole pixels.
  t_ = static_cast<float>(RedondearPar(t_));
}

int GeometriaBarra::ArrastrarLista(float y) {
  const float nuevo = t_ + (y - agarreY_);
  if (nuevo <= F_) {
    t_ = F_;
    return min_;
  }
  if (nuevo + L_ > D_) {
    t_ = D_ - L_;
    return max_;
  }
  t_ = nuevo;
  // A thumb as long as the track has no travel, and the division below would be by zero.
  if (T_ - L_ <= 0) return min_;
  return RedondearPar(static_cast<double>(t_ - F_) * (max_ - min_) / (T_ - L_)) + min_;
}

}  // namespace cimbra
