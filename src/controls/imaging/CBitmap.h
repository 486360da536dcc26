#pragma once
// Bitmap module of the PNG decoder: colour tables, bitmaps made from
// device-independent rows, and drawing into a picture box.
#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>
#include <vector>

namespace cimbra {

class SuperficieImagen;

inline constexpr int kTwipsPorPixel = 15;

// Twips per pixel are whole numbers here (15 at 96 dpi).
QSize PixelsToTwips(const QSize& pixeles);
// Halves to the even neighbour.
QSize TwipsToPixels(const QSize& twips);

class CBitmap {
 public:
  CBitmap();

  // n = 2^depth levels (256 for depth 16), level i = i x step, step = 255 / (n - 1)
  // rounded to a byte. Writes the first n entries of a table: depth 2 and 8 the
  // 256-entry table, depth 1 and 4 the 256-entry table when `flag` is set (depth
  // 4 the 16-entry table otherwise). Returns the levels as red, green, blue bytes.
  std::vector<uint8_t> GreyRamp(int depth, bool flag);
  void SetMonoPalette();
  // paleta: red, green, blue per entry, as in the PLTE chunk.
  void LoadMonoPalette(const std::vector<uint8_t>& paleta);
  void LoadPalette16(const std::vector<uint8_t>& paleta);
  void LoadPalette256(const std::vector<uint8_t>& paleta);

  // Rows of the bitmap stride of each depth; topDown false: the first row is the bottom one.
  void CreateDib1(const std::vector<uint8_t>& filas, uint32_t width, uint32_t height, bool topDown);
  void CreateDib4(const std::vector<uint8_t>& filas, uint32_t width, uint32_t height, bool topDown);
  void CreateDib8(const std::vector<uint8_t>& filas, uint32_t width, uint32_t height, bool topDown);
  void CreateDibTrueColour(const std::vector<uint8_t>& filas, uint32_t width, uint32_t height, bool topDown,
                           int bits);
  // The same, keeping the rows' buffer as the bitmap's pixels when they are top-down in its layout.
  void CreateDibTrueColour(std::vector<uint8_t>&& filas, uint32_t width, uint32_t height, bool topDown, int bits);

  // Clears the box, sizes it to the picture unless setToBG, and draws the pending
  // bitmap at (x, y) in its own size; afterwards no bitmap is pending.
  void DrawDib(uint32_t width, uint32_t height, SuperficieImagen* caja, int x, int y, bool setToBG);

  // The bitmap created last and not yet drawn (a null image when none).
  const QImage& Pendiente() const { return pendiente_; }

  const std::array<QRgb, 2>& Tabla2() const { return tabla2_; }
  const std::array<QRgb, 16>& Tabla16() const { return tabla16_; }
  const std::array<QRgb, 256>& Tabla256() const { return tabla256_; }

 private:
  std::array<QRgb, 2> tabla2_{};
  std::array<QRgb, 16> tabla16_{};
  std::array<QRgb, 256> tabla256_{};
  QImage pendiente_;
};

}  // namespace cimbra
