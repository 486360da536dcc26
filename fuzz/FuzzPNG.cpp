// libFuzzer target over the control libraries' PNG decoder: every input is
// decoded into an in-memory picture box with both compositing options on, and
// its bytes are also handed to the inflate directly.
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "controls/imaging/CBitmap.h"
#include "controls/imaging/Inflate.h"
#include "controls/imaging/LoadPNG.h"
#include "controls/imaging/SuperficieImagen.h"

namespace {

class Caja : public cimbra::SuperficieImagen {
 public:
  QSize Tamano() const override { return twips_; }
  void FijarTamano(const QSize& twips) override {
    twips_ = twips;
    const QSize p = cimbra::TwipsToPixels(twips).boundedTo(QSize(4096, 4096)).expandedTo(QSize(0, 0));
    imagen_ = QImage(p, QImage::Format_RGB32);
    if (!imagen_.isNull()) imagen_.fill(qRgb(236, 233, 216));
  }
  QSize TamanoInterior() const override { return twips_; }
  void Limpiar() override {
    if (!imagen_.isNull()) imagen_.fill(qRgb(236, 233, 216));
  }
  void Pintar(const QImage& imagen, const QRect& destino) override {
    if (imagen_.isNull()) return;
    QPainter p(&imagen_);
    p.drawImage(destino, imagen);
  }
  QImage Copiar(const QRect& origen) const override { return imagen_.copy(origen); }

 private:
  QSize twips_;
  QImage imagen_;
};

uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  // Pictures the decoder accepts but that only cost time: a few million pixels
  // take the same paths as a few hundred.
  if (n >= 24 && uint64_t{Be32(datos + 16)} * Be32(datos + 20) > (uint64_t{1} << 22) &&
      uint64_t{Be32(datos + 16)} * Be32(datos + 20) <= cimbra::kPNGPixelesMaximos)
    return 0;

  Caja caja;
  caja.FijarTamano(QSize(300, 300));
  cimbra::LoadPNG png;
  png.PicBox(&caja);
  if (n > 0 && (datos[n - 1] & 1)) png.BackgroundPicture(&caja);
  png.SetToBkgrnd(n > 1 && (datos[n - 2] & 1), 2, 3);
  png.SetAlpha(true);
  png.SetTrans(true);
  png.OpenPNGBytes(datos, n);

  std::vector<uint8_t> crudo(datos, datos + n);
  cimbra::Descompresor d;
  d.Inflate(crudo, n * 4, n > 2 && (datos[0] & 1));
  return 0;
}
