#pragma once
// The control libraries' PNG decoder. A caller names the picture box that
// receives the picture (PicBox), sets the transparency options, calls OpenPNG
// with a file and then reads the header values, texts and ErrorNumber.
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

#include "controls/imaging/CBitmap.h"
#include "controls/imaging/Inflate.h"

namespace cimbra {

class SuperficieImagen;

// Values of LoadPNG::ErrorNumber.
enum ErrorPNG : int32_t {
  kPNGSinError = 0,
  kPNGSinFirma = 1,          // not a PNG file (or no file at that path, or under 8 bytes)
  kPNGTrozoFuera = 3,        // a chunk reaches the end of the file
  kPNGSinDatos = 4,          // no image data
  kPNGDatosDanados = 5,      // compressed data that cannot be decompressed
  kPNGTamanoRechazado = 6,   // dimensions beyond what the decoder accepts
};

// Largest picture the decoder accepts: each side and the pixel count.
inline constexpr uint32_t kPNGLadoMaximo = 65535;
inline constexpr uint64_t kPNGPixelesMaximos = uint64_t{1} << 25;
// Longest text that the zTXt chunks of one file may expand to together; what
// passes it is cut (zText also keeps what earlier files on the object added).
inline constexpr std::size_t kPNGTextoMaximo = std::size_t{8} << 20;

class LoadPNG {
 public:
  LoadPNG();
  ~LoadPNG();
  LoadPNG(const LoadPNG&) = delete;
  LoadPNG& operator=(const LoadPNG&) = delete;

  // Reads and decodes the file and draws it into PicBox; always returns 0, the
  // outcome is in ErrorNumber and in the picture drawn.
  int32_t OpenPNG(const QString& FileName);
  // The same for the bytes of a file already in memory.
  int32_t OpenPNGBytes(const uint8_t* datos, std::size_t longitud);

  int32_t Width() const { return static_cast<int32_t>(width_); }
  int32_t Height() const { return static_cast<int32_t>(height_); }
  int32_t Bitdepht() const { return bitdepht_; }
  int32_t ColorType() const { return colorType_; }
  int32_t Compression() const { return compression_; }
  int32_t Filter() const { return filter_; }
  int32_t Interlacing() const { return interlacing_; }
  int32_t ErrorNumber() const { return errorNumber_; }
  bool HaveAlpha() const { return haveAlpha_; }
  bool HaveTransparence() const { return haveTransparence_; }
  bool HasBKGDChunk() const { return hasBKGDChunk_; }
  // 0x00BBGGRR.
  int32_t BkgdColor() const { return bkgdColor_; }
  // Keyword, NUL, text, NUL for every tEXt (zTXt) chunk.
  const QString& Text() const { return text_; }
  const QString& zText() const { return zText_; }
  // "dd.mm.yyyy hh:mm:ss"
  const QString& ModiTime() const { return modiTime_; }
  double gama() const { return gamma_ / 100000.0; }

  void SetTrans(bool vNewValue) { setTrans_ = vNewValue; }
  void SetAlpha(bool vNewValue) { setAlpha_ = vNewValue; }
  void BackgroundPicture(SuperficieImagen* vNewValue) { backgroundPicture_ = vNewValue; }
  void PicBox(SuperficieImagen* NewPicBox) { picBox_ = NewPicBox; }
  // A nonzero BackColor (0x00BBGGRR) becomes the solid background of the
  // compositing when there is no background picture.
  void SetOwnBkgndColor(bool OwnBkgndOn, int32_t BackColor = 0);
  // Drawing mode: with SetToBG the box keeps its size; the picture goes to (x, y)
  // and the background is read there.
  void SetToBkgrnd(bool SetToBG, int32_t x = 0, int32_t y = 0);

  // The bitmap the last decode made (null when it made none), as it was drawn.
  const QImage& Imagen() const { return imagen_; }
  // A picture with an alpha channel decoded without composing it (SetAlpha false): the picture with
  // its alpha, straight (not premultiplied). Null for any other decode.
  const QImage& ImagenConAlfa() const { return imagenConAlfa_; }
  // Colour tables of the bitmap module, as the last decode left them.
  const CBitmap& Bitmap() const { return bitmap_; }

 private:
  void ReadIHDR(const uint8_t* d, std::size_t n);
  void ReadBKGD();
  bool ReadZTXT(const uint8_t* d, std::size_t n);
  void DecodeImage();

  uint32_t width_ = 0, height_ = 0;
  int32_t bitdepht_ = 0, colorType_ = 0, compression_ = 0, filter_ = 0, interlacing_ = 0;
  int32_t errorNumber_ = 0;
  std::vector<uint8_t> imageData_, palette_, transparency_, background_;
  bool haveTransparence_ = false, hasBKGDChunk_ = false, haveAlpha_ = false;
  int32_t bkgdColor_ = 0;
  int64_t gamma_ = 0;
  QString text_, zText_, modiTime_;
  bool setTrans_ = false, setAlpha_ = false;
  SuperficieImagen* backgroundPicture_ = nullptr;
  SuperficieImagen* picBox_ = nullptr;
  int32_t ownBackColor_ = 0;
  QImage imagenConAlfa_;
  bool ownBkgndOn_ = false;
  bool setToBG_ = false;
  int32_t x_ = 0, y_ = 0;
  Descompresor descompresor_;
  CBitmap bitmap_;
  QImage imagen_;
};

}  // namespace cimbra
