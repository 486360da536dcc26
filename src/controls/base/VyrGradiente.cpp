/*
 * Turns a colour list into a palette and paints it on the attached painter, one palette entry per
 * line or square outline. Both drawing methods ask CalculateGradient for a fresh palette on each
 * call and draw nothing when it comes back empty. Colours, and positions if used, must therefore
 * be set before drawing.
 */
#include "controls/base/VyrGradiente.h"

#include <cmath>

#include "controls/base/ControlVyr.h"
#include "controls/base/PinturaVyr.h"

namespace cimbra {

namespace {

// A zero-length span gives a step of 0 instead of a division by zero.
float SafeDivide(float a, float b) { return (a == 0 || b == 0) ? 0.0f : a / b; }

int Redondo(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

std::vector<uint32_t> VyrGradiente::CalculateGradient(int32_t Count, bool usarPosiciones) {
  if (colores_.empty() || Count < 0) return {};
  std::vector<uint32_t> paleta(static_cast<size_t>(Count) + 1, 0);
  const int n = static_cast<int>(colores_.size()) - 1;
  if (usarPosiciones) {
    if (posiciones_.size() != colores_.size())
      AvisarControl(QStringLiteral("Position array and Colour array do not contain equal number of items"));
  } else {
    // Even spacing overwrites the stored positions. With Count 10 and four colours the step is
    // 3.33, giving 0, 3, 7 and 10; the last is set to Count directly so that rounding cannot miss
    // the end.
    posiciones_.assign(colores_.size(), 0);
    if (n > 0) {
      posiciones_[static_cast<size_t>(n)] = Count;
      const float paso = SafeDivide(static_cast<float>(Count), static_cast<float>(n));
      for (int i = 1; i < n; ++i) posiciones_[static_cast<size_t>(i)] = Redondo(static_cast<double>(paso) * i);
    }
  }
  long indice = 0;
  for (int i = 0; i < n; ++i) {
    // A length mismatch only warns above: surplus positions are ignored, while missing ones end
    // here with an empty palette.
    if (static_cast<size_t>(i + 1) >= posiciones_.size()) return {};
    const int a = posiciones_[static_cast<size_t>(i)];
    const int b = posiciones_[static_cast<size_t>(i + 1)];
    const int largo = b - a;
    const uint32_t c1 = colores_[static_cast<size_t>(i)], c2 = colores_[static_cast<size_t>(i + 1)];
    const float dR = SafeDivide(static_cast<float>(RojoDe(c2) - RojoDe(c1)), static_cast<float>(largo));
    const float dG = SafeDivide(static_cast<float>(VerdeDe(c2) - VerdeDe(c1)), static_cast<float>(largo));
    const float dB = SafeDivide(static_cast<float>(AzulDe(c2) - AzulDe(c1)), static_cast<float>(largo));
    // Both ends are included, so neighbouring spans write their shared entry twice, with the same
    // colour. Spans are laid end to end from 0 and only differences count: positions 5 and 10 fill
    // entries 0 to 5.
    for (int j = 0; j <= largo; ++j) {
      const long k = indice + j;
      if (k < 0 || k > Count) return {};
      paleta[static_cast<size_t>(k)] = RGBVyr(Redondo(static_cast<double>(dR) * j + RojoDe(c1)),
                                              Redondo(static_cast<double>(dG) * j + VerdeDe(c1)),
                                              Redondo(static_cast<double>(dB) * j + AzulDe(c1)));
    }
    indice += largo;
  }
  return paleta;
}

void VyrGradiente::DrawLinearGradient(int32_t Left, int32_t Top, int32_t Width, int32_t Height, bool TopToBottom,
                                      uint8_t FlagColor) {
  if (!destino_) return;
  const int32_t count = TopToBottom ? Height : Width;
  const std::vector<uint32_t> paleta = CalculateGradient(count, UseColourPositions);
  if (paleta.empty()) return;
  // The palette still covers the full length, so drawing begins with its middle colour. Halves
  // round to even: a count of 5 starts at 2.
  const int inicio = FlagColor != 0 ? static_cast<int16_t>(Redondo(count / 2.0)) : 0;
  for (int i = inicio; i <= count; ++i) {
    if (TopToBottom)
      DrawLine(*destino_, Left, Top + i, Left + Width, Top + i, paleta[static_cast<size_t>(i)]);
    else
      DrawLine(*destino_, Left + i, Top, Left + i, Top + Height, paleta[static_cast<size_t>(i)]);
  }
}

void VyrGradiente::DrawRectangularGradients(int32_t CenterX, int32_t CenterY, int32_t Radius) {
  if (!destino_) return;
  const std::vector<uint32_t> paleta = CalculateGradient(Radius, UseColourPositions);
  if (paleta.empty()) return;
  for (int i = 0; i <= Radius; ++i) {
    const uint32_t c = paleta[static_cast<size_t>(i)];
    const int l = CenterX - i, t = CenterY - i, r = CenterX + i, b = CenterY + i;
    // Outline of the rectangle (l, t)-(r, b) with exclusive right and bottom.
    if (r - l <= 0 || b - t <= 0) continue;
    DrawLine(*destino_, l, t, r - 1, t, c);
    DrawLine(*destino_, r - 1, t, r - 1, b - 1, c);
    DrawLine(*destino_, r - 1, b - 1, l, b - 1, c);
    DrawLine(*destino_, l, b - 1, l, t, c);
  }
}

}  // namespace cimbra
