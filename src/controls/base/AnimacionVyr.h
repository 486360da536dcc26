#pragma once
// Animation of a picture strip: a frame index that a window timer steps from 0 to the frame
// count − 1 and back to 0. The timer comes from a replaceable clock so that tests step it
// on a fake clock instead of waiting.
#include <QObject>
#include <functional>
#include <memory>

namespace cimbra {

class RelojVyr {
 public:
  virtual ~RelojVyr() = default;
  // Calls `tic` every `ms` milliseconds until stopped.
  virtual void Iniciar(int ms, std::function<void()> tic) = 0;
  virtual void Detener() = 0;
  // A new interval for the running timer, from the current tick on (the tick stays the same).
  virtual void FijarIntervalo(int ms) = 0;
  virtual bool Activo() const = 0;
  virtual int Intervalo() const = 0;
};

// Replaces how the controls make their timers (null: Qt's timers).
using FabricaRelojes = std::function<std::unique_ptr<RelojVyr>()>;
void FijarFabricaRelojes(FabricaRelojes fabrica);
std::unique_ptr<RelojVyr> CrearReloj();

class AnimacionCuadros {
 public:
  AnimacionCuadros();
  ~AnimacionCuadros();

  // Starts at frame 0 with the given delay; a delay outside 1 to 32000 (a stored value that no
  // setter checked) runs at the nearest bound.
  void Iniciar(int demoraMs, int cuadros);
  void Detener();
  bool Activa() const;
  int Intervalo() const;
  // Index of the frame to show next; it is always inside 0 to the frame count − 1.
  int Cuadro() const { return cuadro_; }
  void FijarCuadros(int cuadros);
  // Called on every tick after the index moved on.
  std::function<void(int cuadroMostrado)> AlAvanzar;
  // One step, as a tick does it.
  void Avanzar();

 private:
  std::unique_ptr<RelojVyr> reloj_;
  int cuadro_ = 0;
  int cuadros_ = 1;
};

}  // namespace cimbra
