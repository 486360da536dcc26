#pragma once
// Gradient painter: a list of colours, optionally at given positions, becomes a
// palette of one colour per pixel step, drawn as one-pixel lines or as concentric
// square outlines on a surface it does not own.
#include <QPainter>
#include <cstdint>
#include <vector>

namespace cimbra {

class VyrGradiente {
 public:
  bool UseColourPositions = false;

  void Attach(QPainter* destino) { destino_ = destino; }
  void SetColours(const std::vector<uint32_t>& colores) { colores_ = colores; }
  void SetColourPositions(const std::vector<int32_t>& posiciones) { posiciones_ = posiciones; }

  // Lines from row Top (or column Left) to Top + Height (Left + Width) inclusive;
  // `FlagColor` non-zero leaves the first half untouched.
  void DrawLinearGradient(int32_t Left, int32_t Top, int32_t Width, int32_t Height, bool TopToBottom,
                          uint8_t FlagColor);
  void DrawRectangularGradients(int32_t CenterX, int32_t CenterY, int32_t Radius);

  // Palette of Count + 1 entries; empty when the lists cannot fill it (an empty colour
  // list or a span beyond the palette), in which case nothing is drawn.
  std::vector<uint32_t> CalculateGradient(int32_t Count, bool usarPosiciones);

 private:
  QPainter* destino_ = nullptr;
  std::vector<uint32_t> colores_;
  std::vector<int32_t> posiciones_;
};

}  // namespace cimbra
