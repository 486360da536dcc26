/*
 * Holds one off-screen picture per design window in memory and saves a picture as BMP or JPEG. A
 * window draws at the size given by TamanoDibujoExportacion, stores the result with
 * FijarDibujoExportacion, and DibujoExportacion hands it back by the same index.
 * GuardarDibujoExportado works on the image it receives, not on the stored ones: it encodes into
 * memory first and then writes the bytes through GuardarArchivoSeguro.
 */
#include "reports/engine/DibujoExportacion.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QMap>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include "reports/engine/ErrorReporte.h"
#include "reports/engine/SalidasReporte.h"

namespace cimbra {

namespace {
// Created on first use and shared by the functions below without a lock, so they must be called
// from one thread.
QMap<int, QImage>& Dibujos() {
  static QMap<int, QImage> dibujos;
  return dibujos;
}

// 14000 twips / 15 = 933.33, which gives 933 pixels.
int Pixeles(int twips) { return int(std::nearbyint(twips / 15.0)); }

struct FalloJpeg {
  // Must stay the first member: libjpeg only knows this part, and SalirJpeg casts its address back
  // to the whole struct.
  jpeg_error_mgr base;
  std::jmp_buf salto;
  char mensaje[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default handler, which ends the process. An error_exit handler must not
// return to the library, hence the jump.
void SalirJpeg(j_common_ptr info) {
  auto* fallo = reinterpret_cast<FalloJpeg*>(info->err);
  info->err->format_message(info, fallo->mensaje);
  std::longjmp(fallo->salto, 1);
}

// Baseline JPEG with every component at full resolution (4:4:4): thin coloured lines keep
// their colour, which chroma subsampling would smear over their grey neighbours.
QByteArray JpegSinSubmuestreo(const QImage& imagen, int calidad, QString* error) {
  const QImage rgb = imagen.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info{};
  FalloJpeg fallo{};
  info.err = jpeg_std_error(&fallo.base);
  fallo.base.error_exit = SalirJpeg;
  unsigned char* memoria = nullptr;
  unsigned long tamano = 0;
  // Any libjpeg error below comes back here. A jump runs no destructors, so do not create objects
  // that need one between this point and the last libjpeg call.
  if (setjmp(fallo.salto)) {
    jpeg_destroy_compress(&info);
    std::free(memoria);
    *error = QString::fromLocal8Bit(fallo.mensaje);
    return {};
  }
  jpeg_create_compress(&info);
  // libjpeg allocates and enlarges this buffer itself, but the caller must free it. The pointer
  // and size are final only after jpeg_finish_compress.
  jpeg_mem_dest(&info, &memoria, &tamano);
  info.image_width = JDIMENSION(rgb.width());
  info.image_height = JDIMENSION(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs the input colour space set beforehand and resets the sampling factors, so the 4:4:4
  // override has to come after it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, calidad, TRUE);
  for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  info.density_unit = 1;  // dots per inch
  info.X_density = info.Y_density = 96;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // Rows are fetched one by one because QImage may pad each line, so the pixels are not one
    // continuous run.
    JSAMPROW fila = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
    jpeg_write_scanlines(&info, &fila, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  QByteArray datos(reinterpret_cast<const char*>(memoria), qsizetype(tamano));
  std::free(memoria);
  return datos;
}
}  // namespace

QSize TamanoDibujoExportacion(int ventana, bool desdeBoton) {
  if (ventana == 0) return QSize(Pixeles(10500), Pixeles(12000));
  if (desdeBoton) {
    switch (ventana) {
      // 15000 x 11000 twips become 1000 x 733 pixels.
      case 10: case 14: return QSize(Pixeles(15000), Pixeles(11000));
      case 11: return QSize(Pixeles(14000), Pixeles(11500));
      case 13: return QSize(Pixeles(14000), Pixeles(10500));
      default: break;
    }
  }
  return QSize(Pixeles(14000), Pixeles(9500));
}

void FijarDibujoExportacion(int ventana, const QImage& imagen) {
  // An index out of range is ignored without an error.
  if (ventana < 0 || ventana >= CantidadVentanasDibujo) return;
  if (imagen.isNull())
    Dibujos().remove(ventana);
  else
    Dibujos().insert(ventana, imagen);
}

QImage DibujoExportacion(int ventana) { return Dibujos().value(ventana); }

// The quality applies to JPEG only.
void GuardarDibujoExportado(const QImage& imagen, const QString& archivo, bool bmp, int calidad) {
  if (imagen.isNull())
    throw ErrorReporte(NumeroError::ErrorEscritura, QStringLiteral("No hay gráfico para exportar."));
  // The encoders' own texts are English; a write the disk cuts short is named by the safe save.
  const auto noCodificado = [&](const QString& formato) {
    return ErrorReporte(NumeroError::ErrorEscritura,
                        QStringLiteral("No se pudo escribir el gráfico %1: una imagen de %2 x %3 píxeles no se puede "
                                       "guardar como %4.")
                            .arg(QDir::toNativeSeparators(archivo), QString::number(imagen.width()),
                                 QString::number(imagen.height()), formato));
  };
  // Encoding finishes before the first write to the device, so a picture that cannot be encoded
  // throws without sending it any bytes.
  GuardarArchivoSeguro(archivo, [&](QIODevice& d) {
    QByteArray datos;
    if (bmp) {
      QBuffer buffer(&datos);
      buffer.open(QIODevice::WriteOnly);
      if (!QImageWriter(&buffer, QByteArrayLiteral("BMP")).write(imagen.convertToFormat(QImage::Format_RGB32)))
        throw noCodificado(QStringLiteral("BMP"));
    } else {
      QString error;
      datos = JpegSinSubmuestreo(imagen, calidad, &error);
      // An empty result is the failure signal; libjpeg's own message is left out of the text
      // shown.
      if (datos.isEmpty()) throw noCodificado(QStringLiteral("JPEG"));
    }
    if (d.write(datos) != datos.size())
      throw ErrorReporte(NumeroError::ErrorEscritura,
                         QStringLiteral("No se pudo escribir el gráfico %1.").arg(QDir::toNativeSeparators(archivo)));
  });
}

}  // namespace cimbra
