#pragma once
// The fixture of the drawing tests: the grid option, the zoom and the scale factors are
// program-wide, and every test leaves them as it found them.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/engine/Estado.h"

namespace cimbra {

class Dibujo : public ::testing::Test {
 protected:
  void SetUp() override {
    cuadricula_ = OpcionCuadricula;
    zoom_ = FactorZoom;
    escala_ = EscalaDibujo;
  }
  void TearDown() override {
    OpcionCuadricula = cuadricula_;
    FactorZoom = zoom_;
    EscalaDibujo = escala_;
  }

 private:
  int16_t cuadricula_ = 0;
  double zoom_ = 1;
  EscalaDibujoT escala_;
};

}  // namespace cimbra
