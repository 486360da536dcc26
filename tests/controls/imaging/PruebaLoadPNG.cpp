/*
 * Builds PNG files in memory, mostly chunk by chunk, opens them with LoadPNG and checks the error
 * number, the picture, the chunk values and the drawing on a test box. Trozo makes a chunk, Unir
 * joins the pieces and Abrir opens the result and returns the error number. Decoding and drawing
 * happen inside the open call, so the box, background and alpha options are set before it. An
 * object keeps its error and texts from one open to the next, which is why nearly every case uses
 * a new LoadPNG.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <sys/stat.h>
#include <string>

#include "CajaPrueba.h"
#include "EscritorPNG.h"
#include "controls/imaging/LoadPNG.h"
#include "support/Soporte.h"

namespace cimbra {
namespace {

using prueba::Bytes;
using prueba::Trozo;
using prueba::Unir;

// A 2 x 2 RGB image: red, green / blue, white.
prueba::ImagenPrueba Pequena() {
  prueba::ImagenPrueba im;
  im.ancho = 2;
  im.alto = 2;
  im.profundidad = 8;
  im.tipoColor = 2;
  im.muestras = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  return im;
}

// The picture's rows as a single IDAT chunk holding a whole zlib stream.
Bytes IDATDe(const prueba::ImagenPrueba& im) { return Trozo("IDAT", prueba::Comprimir(prueba::DatosFiltrados(im, 0))); }
// Signature and IHDR only. A palette picture would also need a PLTE chunk after it.
Bytes Cabecera(const prueba::ImagenPrueba& im) {
  return Unir({prueba::Firma(), prueba::IHDR(im.ancho, im.alto, im.profundidad, im.tipoColor, im.entrelazada)});
}
const Bytes kIEND = Trozo("IEND", {});

// Deflate data of a dynamic block with three one-bit code-length codes: its
// tables cannot be built.
Bytes TablaImposible() {
  prueba::EscritorBits e;
  e.Poner(1, 1);
  e.Poner(2, 2);
  e.Poner(0, 5);
  e.Poner(0, 5);
  // 14 + 4 = 18 code-length lengths follow, just enough to reach symbol 1 at the end of the order.
  e.Poner(14, 4);
  const int orden[18] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1};
  // Symbols 8, 9 and 1 get one bit each. One bit has room for two codes, so the third cannot be
  // placed.
  for (int s : orden) e.Poner(s == 8 || s == 9 || s == 1 ? 1 : 0, 3);
  Bytes d = e.Datos();
  // The zeros keep the input from ending right after the lengths, so the table is what fails.
  d.insert(d.end(), 20, 0);
  return d;
}

// Returns ErrorNumber because the result of opening does not show a failure: OpenPNG gives 0 even
// for a path it cannot read.
int32_t Abrir(LoadPNG& png, const Bytes& archivo) {
  png.OpenPNGBytes(archivo.data(), archivo.size());
  return png.ErrorNumber();
}

// Most significant byte first, as PNG stores its integers: 45455 becomes 00 00 B1 8F.
Bytes Be32(uint32_t v) {
  return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
          static_cast<uint8_t>(v)};
}

TEST(LoadPNG, NumerosDeError) {
  const auto im = Pequena();
  const Bytes valido = Unir({Cabecera(im), IDATDe(im), kIEND});
  // IEND takes 12 bytes: length, type and CRC, four each. Without the last four, only the CRC is
  // missing.
  Bytes cortadoTrasIEND(valido.begin(), valido.end() - 4);
  // A chunk whose length, read as a signed 32-bit value, would be negative.
  const Bytes longitudNegativa = Unir({Cabecera(im), Be32(0xFFFFFFF0u), Bytes{'t', 'E', 'X', 't', 1, 2, 3, 4}, kIEND});
  // This length is still positive as a signed value, so it has to be caught by comparing it with
  // the file's size. The chunk is put together by hand because its length must disagree with its
  // data.
  const Bytes longitudEnorme = Unir({Cabecera(im), Be32(0x7FFFFFF0u), Bytes{'I', 'D', 'A', 'T', 1, 2, 3, 4}, kIEND});
  struct Caso {
    const char* nombre;
    Bytes archivo;
    int32_t error;
  };
  // A file with a signature that stops too early gives 3, while one that reaches IEND without
  // image data gives 4, even if an IDAT follows. Without a full signature the error is 1.
  const Caso casos[] = {
      {"valid file", valido, 0},
      {"only the signature", prueba::Firma(), 3},
      {"cut after the IEND type", cortadoTrasIEND, 3},
      {"IEND before any IDAT", Unir({Cabecera(im), kIEND, IDATDe(im)}), 4},
      {"no signature", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, 1},
      {"shorter than the signature", Bytes{137, 80, 78}, 1},
      {"chunk length above 2^31", longitudNegativa, 3},
      {"chunk length beyond the file", longitudEnorme, 3},
      {"no IEND", Unir({Cabecera(im), IDATDe(im)}), 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    LoadPNG png;
    EXPECT_EQ(Abrir(png, c.archivo), c.error);
    // In these cases a picture exists exactly when there is no error. That is no general rule:
    // CombinacionesSinDibujo has error 0 and no picture.
    EXPECT_EQ(png.Imagen().isNull(), c.error != 0);
  }
}

TEST(LoadPNG, ArchivoEnDisco) {
  const auto im = Pequena();
  const Bytes valido = Unir({Cabecera(im), IDATDe(im), kIEND});
  const QString ruta = prueba::CarpetaNueva("png") + "/pequena.png";
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(reinterpret_cast<const char*>(valido.data()), static_cast<qint64>(valido.size()));
  // Closing writes out the buffered bytes before the loader reads the file by its path.
  f.close();
  LoadPNG png;
  EXPECT_EQ(png.OpenPNG(ruta), 0);
  EXPECT_EQ(png.ErrorNumber(), 0);
  EXPECT_EQ(png.Width(), 2);
  EXPECT_EQ(png.Imagen().pixel(1, 1), qRgb(255, 255, 255));

  LoadPNG ninguno;
  ninguno.OpenPNG(prueba::CarpetaNueva("nada") + "/no-existe.png");
  EXPECT_EQ(ninguno.ErrorNumber(), 1);
  // Trying to open a missing file must not create it.
  EXPECT_FALSE(QFile::exists(prueba::RaizDatos() + "/nada/no-existe.png"));

  // A FIFO with no writer made the open wait forever; a folder or a device is no file either.
  const QString fifo = prueba::CarpetaNueva("fifo") + "/tubo.png";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // /dev/zero never reaches an end, so reading it as a file would not finish.
  for (const QString& camino : {fifo, prueba::CarpetaNueva("carpeta"), QStringLiteral("/dev/zero")}) {
    LoadPNG otro;
    EXPECT_EQ(otro.OpenPNG(camino), 0) << camino.toStdString();
    EXPECT_EQ(otro.ErrorNumber(), 1) << camino.toStdString();
  }
}

TEST(LoadPNG, TrozosAuxiliaresYDatosPartidos) {
  const auto im = Pequena();
  const Bytes z = prueba::Comprimir(prueba::DatosFiltrados(im, 0));
  // The cut falls inside the zlib stream, after its 2-byte header and 3 bytes of deflate data, so
  // neither part can be decoded alone.
  const Bytes a(z.begin(), z.begin() + 5), b(z.begin() + 5, z.end());
  // Year 0x07E8 = 2024, then month, day, hour, minute and second.
  const Bytes tiempo = {0x07, 0xE8, 3, 7, 9, 5, 0};
  // The two halves of the image data are separated by other chunks, one of an unknown type, and by
  // an empty IDAT. The loader must still join them in order.
  const Bytes archivo = Unir({Cabecera(im), Trozo("tEXt", Bytes{'A', 0, 'x'}), Trozo("IDAT", a), Trozo("zzZz", {}),
                              Trozo("gAMA", Be32(45455)), Trozo("tEXt", Bytes{'B', 0, 'y', 'z'}), Trozo("IDAT", {}),
                              Trozo("IDAT", b), Trozo("tIME", tiempo), kIEND});
  LoadPNG png;
  EXPECT_EQ(Abrir(png, archivo), 0);
  EXPECT_EQ(png.Imagen().pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(png.Imagen().pixel(0, 1), qRgb(0, 0, 255));
  // Each tEXt chunk is added whole, including the zero after its keyword, and closed with another
  // zero. Two chunks therefore give four zeros.
  EXPECT_EQ(png.Text(), QStringLiteral("A") + QChar(0) + "x" + QChar(0) + "B" + QChar(0) + "yz" + QChar(0));
  EXPECT_DOUBLE_EQ(png.gama(), 0.45455);
  EXPECT_EQ(png.ModiTime(), QStringLiteral("07.03.2024 09:05:00"));

  // A second OpenPNG after a failed one keeps the error and appends the texts.
  png.OpenPNGBytes(prueba::Firma().data(), 8);
  EXPECT_EQ(png.ErrorNumber(), 3);
  EXPECT_EQ(Abrir(png, archivo), 3);
  // Four zeros from each of the two opens of the whole file. The failed one in between neither
  // added nor cleared any.
  EXPECT_EQ(png.Text().count(QChar(0)), 8);
}

// Bytes missing from a short chunk count as zero. The date has only year and month, so day and
// time are 0, and gAMA reads as 00 01 00 00 = 65536.
TEST(LoadPNG, TrozosCortosLeenCeros) {
  const auto im = Pequena();
  LoadPNG png;
  const Bytes archivo =
      Unir({Cabecera(im), Trozo("tIME", Bytes{0x07, 0xE8, 12}), Trozo("gAMA", Bytes{0, 1}), IDATDe(im), kIEND});
  EXPECT_EQ(Abrir(png, archivo), 0);
  EXPECT_EQ(png.ModiTime(), QStringLiteral("00.12.2024 00:00:00"));
  EXPECT_DOUBLE_EQ(png.gama(), 65536 / 100000.0);
}

TEST(LoadPNG, TextosComprimidos) {
  const auto im = Pequena();
  // 20000 bytes compress far beyond 12 to 1: the whole text is kept.
  const Bytes largo(20000, 'a');
  // A zTXt chunk holds the keyword, a zero, the compression method 0 and then a zlib stream. The
  // method byte does not appear in zText.
  Bytes ztxt = {'C', 'o', 'm', 'e', 'n', 't', 'a', 'r', 'i', 'o', 0, 0};
  const Bytes z = prueba::Comprimir(largo, 9);
  ztxt.insert(ztxt.end(), z.begin(), z.end());
  LoadPNG png;
  EXPECT_EQ(Abrir(png, Unir({Cabecera(im), Trozo("zTXt", ztxt), IDATDe(im), kIEND})), 0);
  EXPECT_EQ(png.zText(), QStringLiteral("Comentario") + QChar(0) + QString(20000, 'a') + QChar(0));

  // A text that would expand without bound is cut at the budget of the file's texts.
  Bytes bomba = {'B', 0, 0};
  const Bytes zb = prueba::Comprimir(Bytes(kPNGTextoMaximo + 50000, 'b'), 9);
  bomba.insert(bomba.end(), zb.begin(), zb.end());
  LoadPNG cortado;
  EXPECT_EQ(Abrir(cortado, Unir({Cabecera(im), Trozo("zTXt", bomba), IDATDe(im), kIEND})), 0);
  // Cutting a text is no error. The result must reach the budget and may pass it by at most 102
  // characters.
  EXPECT_GE(static_cast<std::size_t>(cortado.zText().size()), kPNGTextoMaximo);
  EXPECT_LE(static_cast<std::size_t>(cortado.zText().size()), kPNGTextoMaximo + 102);

  // A text whose compressed data are damaged is reported like damaged image data.
  Bytes danado = Unir({Bytes{'K', 0, 0, 0x78, 0x9C}, TablaImposible()});
  LoadPNG otro;
  EXPECT_EQ(Abrir(otro, Unir({Cabecera(im), Trozo("zTXt", danado), IDATDe(im), kIEND})), 5);
  EXPECT_TRUE(otro.Imagen().isNull());
}

TEST(LoadPNG, ColorDeFondoDelTrozoBKGD) {
  struct Caso {
    const char* nombre;
    int tipoColor, profundidad;
    Bytes plte, bkgd;
    int32_t color;
  };
  // Red goes in the lowest byte and blue in the third, the order in which BkgdColor returns
  // colours.
  auto rgb = [](int r, int g, int b) { return r | (g << 8) | (b << 16); };
  // Grey below 16 bits is spread over 0 to 255: 3 of 15 gives 3 x 17 = 51. A 16-bit grey is taken
  // as the level itself, so 200 is found and 1 x 256 + 44 = 300 is not. RGB uses two bytes per
  // sample even at 8 bits, with the value in the second. A value that cannot be used gives colour
  // 0.
  const Caso casos[] = {
      {"4-bit grey 3", 0, 4, {}, {0, 3}, rgb(51, 51, 51)},
      {"4-bit grey 16 is out of range", 0, 4, {}, {0, 16}, 0},
      {"grey with a wrong length", 0, 8, {}, {0, 3, 0}, 0},
      {"16-bit grey 200 has its own level", 0, 16, {}, {0, 200}, rgb(200, 200, 200)},
      {"16-bit grey 300 finds no level", 0, 16, {}, {1, 44}, 0},
      {"16-bit RGB scaled to 255", 2, 16, {}, {0xFF, 0xFF, 0x80, 0x00, 0, 0}, rgb(255, 128, 0)},
      {"8-bit RGB", 2, 8, {}, {0, 10, 0, 20, 0, 30}, rgb(10, 20, 30)},
      {"palette index", 3, 8, {1, 2, 3, 4, 5, 6}, {1}, rgb(4, 5, 6)},
      {"palette index beyond the palette", 3, 8, {1, 2, 3}, {1}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Bytes archivo = Unir({prueba::Firma(), prueba::IHDR(1, 1, c.profundidad, c.tipoColor, 0)});
    if (!c.plte.empty()) archivo = Unir({archivo, Trozo("PLTE", c.plte)});
    archivo = Unir({archivo, Trozo("bKGD", c.bkgd), Trozo("IEND", {})});
    LoadPNG png;
    // The file has no IDAT, hence error 4, but the chunks before IEND have been read and their
    // values can be queried.
    EXPECT_EQ(Abrir(png, archivo), 4);
    // The chunk counts as present even when its value is rejected.
    EXPECT_TRUE(png.HasBKGDChunk());
    EXPECT_EQ(png.BkgdColor(), c.color);
  }
}

TEST(LoadPNG, DatosDanadosYDimensionesRechazadas) {
  const auto im = Pequena();
  const Bytes tabla = Unir({Bytes{0x78, 0x9C}, TablaImposible()});
  struct Caso {
    const char* nombre;
    Bytes archivo;
    int32_t error;
  };
  // Byte 0x07 sets the last-block flag and block type 3. The stored block has LEN 2 and NLEN 0;
  // Inflate would still copy its data, but the loader treats the mismatch as damage. The 8000 x
  // 8000 picture is refused for its 64 million pixels.
  const Caso casos[] = {
      {"Huffman table that cannot be built", Unir({Cabecera(im), Trozo("IDAT", tabla), kIEND}), 5},
      {"block type 3 in the image data", Unir({Cabecera(im), Trozo("IDAT", Bytes{0x78, 0x9C, 0x07, 0, 0}), kIEND}), 5},
      {"stored block whose NLEN is not the complement of LEN",
       Unir({Cabecera(im), Trozo("IDAT", Bytes{0x78, 0x9C, 1, 2, 0, 0, 0, 9, 9, 0, 0, 0, 0}), kIEND}), 5},
      {"width above the largest side", Unir({prueba::Firma(), prueba::IHDR(70000, 1, 8, 0, 0), IDATDe(im), kIEND}), 6},
      {"width of 2^32 - 1", Unir({prueba::Firma(), prueba::IHDR(0xFFFFFFFFu, 1, 8, 0, 0), IDATDe(im), kIEND}), 6},
      {"too many pixels", Unir({prueba::Firma(), prueba::IHDR(8000, 8000, 8, 6, 0), IDATDe(im), kIEND}), 6},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::CajaPrueba caja(QSize(5, 5), qRgb(1, 2, 3));
    LoadPNG png;
    png.PicBox(&caja);
    EXPECT_EQ(Abrir(png, c.archivo), c.error);
    if (c.error != 0) {
      EXPECT_TRUE(png.Imagen().isNull());
      // A failed load must not clear the box, so what it showed before stays.
      EXPECT_EQ(caja.limpiezas, 0);
    }
  }
}

// An IHDR with values the decoder does not draw is not an error: the number stays 0, there is no
// picture and the box is not touched. Callers must therefore test the picture as well as the error
// number.
TEST(LoadPNG, CombinacionesSinDibujo) {
  const auto im = Pequena();
  struct Caso {
    const char* nombre;
    int tipoColor, profundidad, compresion, entrelazado;
  };
  const Caso casos[] = {{"colour type 1", 1, 8, 0, 0},         {"colour type 5", 5, 8, 0, 0},
                        {"palette of 16 bits", 3, 16, 0, 0},  {"grey of 3 bits", 0, 3, 0, 0},
                        {"compression method 1", 2, 8, 1, 0}, {"interlace method 2", 2, 8, 0, 2}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::CajaPrueba caja(QSize(5, 5), qRgb(1, 2, 3));
    LoadPNG png;
    png.PicBox(&caja);
    // IHDR takes depth before colour type and interlace before compression, not the order of the
    // fields in Caso.
    const Bytes archivo = Unir({prueba::Firma(), prueba::IHDR(2, 2, c.profundidad, c.tipoColor, c.entrelazado, c.compresion),
                                IDATDe(im), kIEND});
    EXPECT_EQ(Abrir(png, archivo), 0);
    EXPECT_TRUE(png.Imagen().isNull());
    EXPECT_EQ(caja.limpiezas, 0);
  }
}

// Interlaced images of 1 bit per pixel need more than height x (scanline + 1) + 100
// bytes of image data: none of it may be cut.
TEST(LoadPNG, EntrelazadaDeUnBitNoSeRecorta) {
  // At 7 x 400 the seven passes have 50 + 50 + 50 + 100 + 100 + 200 + 200 = 750 rows of 2 bytes,
  // filter byte included. That makes 1500 bytes, while 400 x 2 + 100 is only 900.
  const auto im = prueba::ImagenAleatoria(7, 400, 1, 0, true, false, 5);
  const Bytes archivo = prueba::EscribirPNG(im, 0);
  uint32_t w, h;
  Bytes rgba;
  ASSERT_TRUE(prueba::DecodificarConLibpng(archivo, w, h, rgba));
  LoadPNG png;
  ASSERT_EQ(Abrir(png, archivo), 0);
  const QImage img = png.Imagen();
  // The picture is grey, so comparing the red channel is enough.
  int diferentes = 0;
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x)
      if (qRed(img.pixel(static_cast<int>(x), static_cast<int>(y))) != rgba[(y * w + x) * 4]) ++diferentes;
  EXPECT_EQ(diferentes, 0);
}

TEST(LoadPNG, DisposicionDeLosMapasDeBits) {
  // 16-bit grey 0x1234 is drawn as level 0x12.
  prueba::ImagenPrueba gris16;
  gris16.ancho = 1;
  gris16.alto = 1;
  gris16.profundidad = 16;
  gris16.tipoColor = 0;
  gris16.muestras = {0x1234};
  LoadPNG a;
  ASSERT_EQ(Abrir(a, prueba::EscribirPNG(gris16, 0)), 0);
  EXPECT_EQ(a.Imagen().pixel(0, 0), qRgb(18, 18, 18));

  // An 8-bit palette image 3 pixels wide: 8-bit rows of 4 bytes.
  const auto pal = prueba::ImagenAleatoria(3, 2, 8, 3, false, false, 9);
  LoadPNG b;
  ASSERT_EQ(Abrir(b, prueba::EscribirPNG(pal, 0)), 0);
  EXPECT_EQ(b.Imagen().format(), QImage::Format_Indexed8);
  // QImage rows are padded to a multiple of 4 bytes, so 3 pixels take 4.
  EXPECT_EQ(b.Imagen().bytesPerLine(), 4);

  // 1-bit images keep one bit per pixel; RGBA without SetAlpha is a 32-bit bitmap.
  LoadPNG c;
  ASSERT_EQ(Abrir(c, prueba::EscribirPNG(prueba::ImagenAleatoria(9, 2, 1, 0, false, false, 3), 0)), 0);
  EXPECT_EQ(c.Imagen().format(), QImage::Format_Mono);
  LoadPNG d;
  ASSERT_EQ(Abrir(d, prueba::EscribirPNG(prueba::ImagenAleatoria(3, 2, 8, 6, false, false, 3), 0)), 0);
  EXPECT_EQ(d.Imagen().format(), QImage::Format_RGB32);
  // The alpha channel is reported although the 32-bit picture does not carry it.
  EXPECT_TRUE(d.HaveAlpha());
}

// The property page's use: the picture and the background are the same box, whose
// back colour shows through transparent pixels.
TEST(LoadPNG, MezclaConElFondoDeLaCaja) {
  prueba::ImagenPrueba im;
  im.ancho = 60;
  im.alto = 2;
  im.profundidad = 8;
  im.tipoColor = 6;
  for (uint32_t i = 0; i < im.ancho * im.alto; ++i) {
    // All pixels are black: the first fully transparent, the second half transparent and the rest
    // opaque.
    const uint16_t alfa = i == 0 ? 0 : i == 1 ? 128 : 255;
    im.muestras.insert(im.muestras.end(), {0, 0, 0, alfa});
  }
  const QRgb fondo = qRgb(236, 233, 216);
  prueba::CajaPrueba caja(QSize(50, 40), fondo);
  LoadPNG png;
  png.PicBox(&caja);
  // With one box in both roles, the background has to be read before the picture is drawn over it.
  png.BackgroundPicture(&caja);
  png.SetToBkgrnd(false, 0, 0);
  png.SetAlpha(true);
  png.SetTrans(true);
  ASSERT_EQ(Abrir(png, prueba::EscribirPNG(im, 0)), 0);
  EXPECT_EQ(png.Width(), 60);
  // The box, 50 pixels wide, was made 60 x 15 + 100 twips wide to read the
  // background, then sized to the picture.
  EXPECT_EQ(caja.Tamano(), QSize(900, 30));
  EXPECT_EQ(caja.Imagen().pixel(0, 0), fondo);
  // Black adds nothing at alpha 128, so what is left is the background at weight 127, plus 255 and
  // divided by 256: 236 gives 30227 / 256 = 118.
  EXPECT_EQ(caja.Imagen().pixel(1, 0),
            qRgb((236 * 127 + 255) / 256, (233 * 127 + 255) / 256, (216 * 127 + 255) / 256));
  EXPECT_EQ(caja.Imagen().pixel(2, 0), qRgb(0, 0, 0));
}

TEST(LoadPNG, NegroConAlfa128SobreBlancoDa127) {
  prueba::ImagenPrueba im;
  im.ancho = 1;
  im.alto = 1;
  im.profundidad = 8;
  im.tipoColor = 4;
  im.muestras = {0, 128};
  LoadPNG png;
  png.SetAlpha(true);
  png.SetOwnBkgndColor(true, 0xFFFFFF);
  ASSERT_EQ(Abrir(png, prueba::EscribirPNG(im, 0)), 0);
  // (0 x 128 + 255 x 127 + 255) / 256 = 32640 / 256, which integer division takes down to 127.
  EXPECT_EQ(png.Imagen().pixel(0, 0), qRgb(127, 127, 127));

  // No background picture, own colour 0 and no bKGD chunk: transparent pixels are black.
  im.muestras = {200, 0};
  LoadPNG negro;
  negro.SetAlpha(true);
  ASSERT_EQ(Abrir(negro, prueba::EscribirPNG(im, 0)), 0);
  // The grey 200 must not show through: at alpha 0 only the background counts.
  EXPECT_EQ(negro.Imagen().pixel(0, 0), qRgb(0, 0, 0));
}

TEST(LoadPNG, DibujoEnLaCaja) {
  const auto im = Pequena();
  const Bytes archivo = prueba::EscribirPNG(im, 0);
  struct Caso {
    const char* nombre;
    int borde;
    bool setToBG;
    int x, y;
    QSize tamano;  // twips afterwards
  };
  // The 2 x 2 picture needs 30 twips a side. A border of 2 pixels on both sides adds 4 x 15 = 60,
  // giving 90. With SetToBG the box stays at 20 x 15 = 300.
  const Caso casos[] = {
      {"borderless box takes the picture's size", 0, false, 0, 0, QSize(30, 30)},
      {"a border keeps the inner area at the picture's size", 2, false, 0, 0, QSize(90, 90)},
      {"SetToBG keeps the box's size", 0, true, 3, 4, QSize(300, 300)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::CajaPrueba caja(QSize(20, 20), qRgb(9, 9, 9), c.borde);
    LoadPNG png;
    png.PicBox(&caja);
    png.SetToBkgrnd(c.setToBG, c.x, c.y);
    ASSERT_EQ(Abrir(png, archivo), 0);
    EXPECT_EQ(caja.limpiezas, 1);
    EXPECT_EQ(caja.Tamano(), c.tamano);
    EXPECT_EQ(caja.ultimoDestino, QRect(c.x, c.y, 2, 2));
    // The picture's pixel (1, 0) is green, so this shows that drawing starts at x, y.
    EXPECT_EQ(caja.Imagen().pixel(c.x + 1, c.y), qRgb(0, 255, 0));
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// Pictures with an alpha channel come out of our decoder with their alpha when it is not composed,
// pixel for pixel as libpng reads them; composed or without alpha, there is no such picture.
TEST(LoadPNG, ImagenConAlfaSinComponer) {
  struct Caso {
    int profundidad, tipoColor;
    bool entrelazada;
  };
  // Both colour types with alpha, each at 8 and 16 bits. The 16-bit samples must come down to the
  // same 8-bit values as libpng's.
  for (const Caso c : {Caso{8, 6, false}, Caso{16, 6, false}, Caso{8, 4, true}, Caso{16, 4, false}}) {
    SCOPED_TRACE(testing::Message() << c.profundidad << " bits, colour type " << c.tipoColor);
    const prueba::ImagenPrueba im = prueba::ImagenAleatoria(7, 5, c.profundidad, c.tipoColor, c.entrelazada, false, 11);
    const Bytes archivo = prueba::EscribirPNG(im, 5);
    uint32_t ancho = 0, alto = 0;
    Bytes rgba;
    ASSERT_TRUE(prueba::DecodificarConLibpng(archivo, ancho, alto, rgba));
    LoadPNG png;
    png.SetAlpha(false);
    ASSERT_EQ(Abrir(png, archivo), 0);
    const QImage& conAlfa = png.ImagenConAlfa();
    ASSERT_EQ(conAlfa.size(), QSize(7, 5));
    for (uint32_t y = 0; y < alto; ++y)
      for (uint32_t x = 0; x < ancho; ++x) {
        // libpng's output has four bytes per pixel in the order R, G, B, A, with no padding
        // between rows.
        const uint8_t* e = &rgba[4 * (y * ancho + x)];
        ASSERT_EQ(conAlfa.pixel(int(x), int(y)), qRgba(e[0], e[1], e[2], e[3])) << x << "," << y;
      }
    // Once alpha has been blended into the picture, no separate picture with alpha is kept.
    LoadPNG compuesta;
    compuesta.SetAlpha(true);
    ASSERT_EQ(Abrir(compuesta, archivo), 0);
    EXPECT_TRUE(compuesta.ImagenConAlfa().isNull());
  }
  LoadPNG sinAlfa;
  ASSERT_EQ(Abrir(sinAlfa, prueba::EscribirPNG(Pequena(), 0)), 0);
  EXPECT_TRUE(sinAlfa.ImagenConAlfa().isNull());
}

}  // namespace
}  // namespace cimbra
