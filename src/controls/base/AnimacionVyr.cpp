/*
 * Steps a frame index through a picture strip on a repeating timer. CrearReloj picks the clock
 * when an AnimacionCuadros is built, so a factory set later does not reach it; once started, each
 * tick runs Avanzar, which moves the index and reports the frame through AlAvanzar.
 */
#include "controls/base/AnimacionVyr.h"

#include <QTimer>
#include <algorithm>

namespace cimbra {

namespace {

class RelojQt : public RelojVyr {
 public:
  void Iniciar(int ms, std::function<void()> tic) override {
    // A restart replaces the callback; with the old connection left in place, one timeout would
    // run both.
    QObject::disconnect(conexion_);
    conexion_ = QObject::connect(&timer_, &QTimer::timeout, std::move(tic));
    timer_.start(ms);
  }
  void Detener() override { timer_.stop(); }
  void FijarIntervalo(int ms) override { timer_.setInterval(ms); }
  bool Activo() const override { return timer_.isActive(); }
  int Intervalo() const override { return timer_.interval(); }

 private:
  QTimer timer_;
  QMetaObject::Connection conexion_;
};

FabricaRelojes& Fabrica() {
  static FabricaRelojes f;
  return f;
}

}  // namespace

void FijarFabricaRelojes(FabricaRelojes fabrica) { Fabrica() = std::move(fabrica); }

std::unique_ptr<RelojVyr> CrearReloj() {
  if (Fabrica()) return Fabrica()();
  return std::make_unique<RelojQt>();
}

AnimacionCuadros::AnimacionCuadros() : reloj_(CrearReloj()) {}
AnimacionCuadros::~AnimacionCuadros() = default;

void AnimacionCuadros::Iniciar(int demoraMs, int cuadros) {
  cuadros_ = std::max(1, cuadros);
  cuadro_ = 0;
  reloj_->Iniciar(std::clamp(demoraMs, 1, 32000), [this] { Avanzar(); });
}

void AnimacionCuadros::Detener() { reloj_->Detener(); }
bool AnimacionCuadros::Activa() const { return reloj_->Activo(); }
int AnimacionCuadros::Intervalo() const { return reloj_->Intervalo(); }

void AnimacionCuadros::FijarCuadros(int cuadros) {
  cuadros_ = std::max(1, cuadros);
  if (cuadro_ >= cuadros_) cuadro_ = 0;
}

// With 3 frames and the index at 2, the tick reports 2 after the index has already wrapped to 0.
void AnimacionCuadros::Avanzar() {
  const int mostrado = cuadro_ % cuadros_;
  cuadro_ = (mostrado + 1) % cuadros_;
  if (AlAvanzar) AlAvanzar(mostrado);
}

}  // namespace cimbra
