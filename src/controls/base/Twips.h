#pragma once
// Twips and pixels: 15 twips are one pixel (96 pixels per inch).
#include <QRect>
#include <cmath>

namespace cimbra {

inline constexpr double TwipsPorPixel = 15.0;

// Nearest whole pixel, halves to the even neighbour.
inline int PixelesDeTwips(double twips) { return static_cast<int>(std::nearbyint(twips / TwipsPorPixel)); }
inline double TwipsDePixeles(double pixeles) { return pixeles * TwipsPorPixel; }

// A control's place given in twips, as stored layouts give it.
inline QRect RectTwips(double izquierda, double arriba, double ancho, double alto) {
  return QRect(PixelesDeTwips(izquierda), PixelesDeTwips(arriba), PixelesDeTwips(ancho), PixelesDeTwips(alto));
}

}  // namespace cimbra
