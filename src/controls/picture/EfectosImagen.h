#pragma once
// Picture effects of the picture control on a 32-bit image (no widgets). Built so far: 0 none,
// 1 grey scale, 2 sharpen, 3 black and white; the other indices leave the picture as it is.
#include <QImage>

namespace cimbra {

enum TypeEffectPicture {
  NormalEffect = 0,
  GreyScaleEffect = 1,
  SharpenEffect = 2,
  BlackWhiteEffect = 3,
};

// True for the effects this library draws.
bool EfectoDisponible(int efecto);

// The picture with the effect applied (Format_RGB32). `factorBlancoNegro` is the threshold of
// the black-and-white effect (EffectBlackWhiteFactor, default 124).
QImage AplicarEfecto(const QImage& imagen, int efecto, int factorBlancoNegro = 124);

}  // namespace cimbra
