// Alpha display (checkerboard and white backgrounds), alpha transfer, undo of
// a blend toward white, and the fixed-weight transparency blend.
#include <algorithm>

#include "imaging/dalvo/DalvoImage.h"

namespace cimbra::dalvo {

using imagen::ByteAcotado;
using imagen::ByteBajo;
using imagen::GuardarEntero;
using imagen::Pixeles;

namespace {

// The triples use the byte order of a pixel, so AlfaSobreFondo can index colour and pixel with the
// same channel number.
struct AlfaFondo {
  uint8_t impar[3];  // blue, green, red of the odd cells
  uint8_t par[3];    // of the even cells (the cell at the origin)
};

// Modes 0 to 2 pair white with a second colour. The triples are blue first, so {255, 200, 150} is
// a light blue and {148, 204, 255} a light orange. Mode 3 makes both cells white and the board
// disappears. Other values give black in both cells instead of an error.
AlfaFondo AlfaFondoDeModo(uint8_t modo) {
  switch (modo) {
    case 0: return {{255, 255, 255}, {204, 204, 204}};
    case 1: return {{255, 255, 255}, {255, 200, 150}};
    case 2: return {{255, 255, 255}, {148, 204, 255}};
    case 3: return {{255, 255, 255}, {255, 255, 255}};
    default: return {{0, 0, 0}, {0, 0, 0}};
  }
}

// (value − background)·f + background, halves to even, stored as a byte.
uint8_t AlfaMezcla(int32_t valor, int32_t fondo, double f) {
  // With f between 0 and 1 the result lies between the two colours, so taking the low byte loses
  // nothing. A value of 100 over 255 at alpha 51 has f = 0.2 and gives −155·0.2 + 255 = 224.
  return ByteBajo(GuardarEntero<int32_t>(static_cast<Extendido>(valor - fondo) * f + fondo));
}

// The pixel toned by its own alpha, then laid over the background of its 8 × 8 cell.
void AlfaSobreFondo(const Pixeles& im, const AlfaFondo& fondo) {
  for (int32_t x = 0; x < im.Ancho(); ++x)
    for (int32_t y = 0; y < im.Alto(); ++y) {
      uint8_t* p = im.Pixel(x, y);
      const int16_t alfa = p[3];
      // An opaque pixel would hide the background completely. Leaving here also means that it is
      // not toned.
      if (alfa == 255) continue;
      int16_t azul = p[0], verde = p[1], rojo = p[2];
      // The tone step works on 16-bit copies, and the blend below takes its values from them
      // rather than from the stored bytes.
      imagen::LevelTonePixel(im, rojo, verde, azul, alfa, x, y);
      // Cell numbers come from integer division. Pixel (9, 0) is in cell (1, 0), sum 1, and gets
      // the odd colour, while (9, 12) is in cell (1, 1), sum 2, and gets the even one.
      const uint8_t* color = ((x / 8 + y / 8) % 2 != 0) ? fondo.impar : fondo.par;
      const double f = alfa / 255.0;
      // Alpha is not among the bytes written here, so a second pass over the same picture would
      // blend its translucent pixels again.
      p[0] = AlfaMezcla(azul, color[0], f);
      p[1] = AlfaMezcla(verde, color[1], f);
      p[2] = AlfaMezcla(rojo, color[2], f);
    }
}

}  // namespace

// The answer is −1 when some alpha differs from 255 and 0 otherwise. The break leaves the row and
// the test on resultado ends the outer loop, so the scan stops at the first hit. When the picture
// is refused, hasAlpha keeps the caller's value.
Llamada TestAlphaDalvo(const Imagen& image, int32_t width, int32_t height, int16_t& hasAlpha) {
  imagen::ModoAritmetico();
  const auto im = Pixeles::Enlazar(image, width, height);
  if (!im) return Llamada::Rechazada;
  int16_t resultado = 0;
  for (int32_t y = 0; y < im->Alto() && resultado == 0; ++y)
    for (int32_t x = 0; x < im->Ancho(); ++x)
      if ((*im)(3, x, y) != 255) {
        resultado = -1;
        break;
      }
  hasAlpha = resultado;
  return Llamada::Hecha;
}

// Works in place: the picture's own colours are replaced by the blended ones, so a caller that
// still needs them must keep a copy.
Llamada ShowAlphaBlend(const Imagen& image, int32_t width, int32_t height, uint8_t backgroundMode) {
  imagen::ModoAritmetico();
  const auto im = Pixeles::Enlazar(image, width, height);
  if (!im) return Llamada::Rechazada;
  AlfaSobreFondo(*im, AlfaFondoDeModo(backgroundMode));
  return Llamada::Hecha;
}

// Same blend with mode 3. Both cells are white there, so the cell a pixel belongs to makes no
// difference.
Llamada ShowTempBlendRGB(const Imagen& image, int32_t width, int32_t height) {
  imagen::ModoAritmetico();
  const auto im = Pixeles::Enlazar(image, width, height);
  if (!im) return Llamada::Rechazada;
  AlfaSobreFondo(*im, AlfaFondoDeModo(3));
  return Llamada::Hecha;
}

// Blends the destination's colours toward white by the source's alpha and then takes over that
// alpha. Where the source is opaque the destination pixel is skipped whole, so it keeps its own
// alpha even if that is below 255.
Llamada VerifiqueHasAlphaC(const Imagen& destination, const Imagen& source, int32_t width, int32_t height) {
  imagen::ModoAritmetico();
  const auto destino = Pixeles::Enlazar(destination, width, height);
  const auto origen = Pixeles::Enlazar(source, width, height);
  if (!destino || !origen) return Llamada::Rechazada;
  for (int32_t y = 0; y < destino->Alto(); ++y)
    for (int32_t x = 0; x < destino->Ancho(); ++x) {
      const uint8_t alfa = (*origen)(3, x, y);
      if (alfa == 255) continue;
      const double f = alfa / 255.0;
      uint8_t* q = destino->Pixel(x, y);
      for (int c = 0; c < 3; ++c) q[c] = AlfaMezcla(q[c], 255, f);
      q[3] = alfa;
    }
  return Llamada::Hecha;
}

Llamada UndoMultCALC(const Imagen& image, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  imagen::ModoAritmetico();
  // Right and bottom are exclusive. Emptiness is decided before the sign test, so an empty
  // rectangle with a negative corner is not refused for that corner. It binds a 0 × 0 picture and
  // changes no pixel.
  const bool vacio = right <= left || bottom <= top;
  // The rectangle's pixels must lie in the array: bound over 0..right−1, 0..bottom−1.
  if (!vacio && (left < 0 || top < 0)) return Llamada::Rechazada;
  const auto im = Pixeles::Enlazar(image, vacio ? 0 : right, vacio ? 0 : bottom);
  if (!im) return Llamada::Rechazada;
  if (vacio) return Llamada::Hecha;
  for (int32_t y = top; y < bottom; ++y)
    for (int32_t x = left; x < right; ++x) {
      uint8_t* p = im->Pixel(x, y);
      const uint8_t alfa = p[3];
      if (alfa == 255) continue;
      if (alfa == 0) {
        // With alpha 0 the division below would be by zero, and the blend has left nothing of the
        // colour to recover. White stands in for it and alpha stays 0.
        p[0] = p[1] = p[2] = 255;
        continue;
      }
      // Inverts value = colour·f + 255·(1 − f).
      const double f = alfa / 255.0;
      // The term k is the white share divided by f. Alpha 51 gives f = 0.2 and k = 0.8·255/0.2 =
      // 1020, so a stored 224 returns to 224/0.2 − 1020 = 100.
      const double k = static_cast<double>((1 - static_cast<Extendido>(f)) * 255 / f);
      for (int c = 0; c < 3; ++c) p[c] = ByteAcotado(GuardarEntero<int16_t>(p[c] / static_cast<Extendido>(f) - k));
    }
  return Llamada::Hecha;
}

// Copies alpha between pictures of different sizes by scaling the coordinates. The destination's
// colours are left alone.
Llamada PreserveAlphaCALC(const Imagen& destination, const Imagen& source, int32_t sourceWidth,
                          int32_t sourceHeight, int32_t destinationWidth, int32_t destinationHeight) {
  imagen::ModoAritmetico();
  const auto destino = Pixeles::Enlazar(destination, destinationWidth, destinationHeight);
  const auto origen = Pixeles::Enlazar(source, sourceWidth, sourceHeight);
  if (!destino || !origen) return Llamada::Rechazada;
  const double sx = static_cast<double>(destinationWidth) / sourceWidth;
  const double sy = static_cast<double>(destinationHeight) / sourceHeight;
  // The bound extents: an empty source leaves nothing to read.
  const int32_t ultimaX = origen->Ancho() - 1, ultimaY = origen->Alto() - 1;
  for (int32_t y = 0; y < destino->Alto(); ++y) {
    const double ys = y / sy;
    // Rows that map past the last source row end the loop and keep their own alpha. From 4 rows to
    // 8, sy is 2 and row 7 maps to 3.5, beyond 3, so it is not written. Columns follow the same
    // rule.
    if (!(ys <= ultimaY)) break;  // NaN stops as well
    const int32_t fy = imagen::AEntero<int32_t>(ys);
    for (int32_t x = 0; x < destino->Ancho(); ++x) {
      const double xs = x / sx;
      if (!(xs <= ultimaX)) break;
      (*destino)(3, x, y) = (*origen)(3, imagen::AEntero<int32_t>(xs), fy);
    }
  }
  return Llamada::Hecha;
}

Llamada ApplyTransparency(const Imagen& source, const Imagen& destination, const Imagen& background, int32_t width,
                          int32_t height) {
  imagen::ModoAritmetico();
  const auto origen = Pixeles::Enlazar(source, width, height);
  const auto destino = Pixeles::Enlazar(destination, width, height);
  const auto fondo = Pixeles::Enlazar(background, width, height);
  if (!origen || !destino || !fondo) return Llamada::Rechazada;
  // The two weights add up to 1, so equal colours come out unchanged. Source 200 over background
  // 100 gives 140 + 30 = 170.
  constexpr float kPesoOrigen = 0.7f, kPesoFondo = 0.3f;
  for (int32_t y = 0; y < origen->Alto(); ++y)
    for (int32_t x = 0; x < origen->Ancho(); ++x) {
      const uint8_t* s = origen->Pixel(x, y);
      const uint8_t* b = fondo->Pixel(x, y);
      uint8_t salida[4];
      for (int c = 0; c < 3; ++c)
        salida[c] = ByteAcotado(GuardarEntero<int16_t>(static_cast<Extendido>(kPesoOrigen) * s[c] +
                                                       static_cast<Extendido>(kPesoFondo) * b[c]));
      // Alpha comes from the source, and the background's alpha plays no part. Both inputs are
      // read at (x, y) before the destination pixel is written, so the destination may be the same
      // array as either of them.
      salida[3] = s[3];
      std::copy_n(salida, 4, destino->Pixel(x, y));
    }
  return Llamada::Hecha;
}

}  // namespace cimbra::dalvo
