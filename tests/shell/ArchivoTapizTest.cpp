/*
 * Tests the fixed-record wallpaper settings file: its exact bytes, how damaged or short content is
 * read, and how start-up and the main window repair or correct what they find. Esperado builds the
 * expected file independently of the writer, so a layout error can't cancel itself out in a
 * write-and-read round trip. The LectoresTapiz tests also check process-wide settings that the two
 * readers fill, which are reset around each of those tests. There the order of calls matters,
 * because one reader may rewrite the file that the next one loads. The last test covers the check
 * that explains why an image can't be used.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <QDir>
#include <QFile>
#include <QtEndian>

#include "core/engine/Estado.h"
#include "shell/engine/ArchivoTapiz.h"
#include "shell/EntornoShell.h"

namespace cimbra {
namespace {

using prueba::EntornoShell;
using prueba::EscribirTodo;
using prueba::LeerTodo;

// The file as the program writes it, byte by byte: record n at 128 (n - 1).
QByteArray Esperado(const QByteArray& camino, uint8_t v, uint8_t h, int16_t ajustar, uint8_t efecto, uint8_t letra,
                    uint32_t fondo, uint32_t color, int16_t centrado, int16_t tradicional) {
  // Ten records start at 0, 128, ... 1152, and the last is a 2-byte integer, so the file ends at
  // 1154 rather than at a full 1280. Filling with zeros fixes the expected value of the unused
  // bytes in each record.
  QByteArray b(128 * 9 + 2, '\0');
  // The path is stored as a 16-bit length followed by its text, which leaves 126 of the record's
  // 128 bytes for characters. The length counts encoded bytes, so callers must pass the path
  // already in Windows-1252.
  qToLittleEndian<int16_t>(int16_t(camino.size()), b.data());
  // Replaces as many bytes as it inserts, so the buffer keeps its size and the later offsets stay
  // right.
  b.replace(2, camino.size(), camino);
  b[128] = char(v);
  b[256] = char(h);
  qToLittleEndian<int16_t>(ajustar, b.data() + 384);
  b[512] = char(efecto);
  b[640] = char(letra);
  qToLittleEndian<uint32_t>(fondo, b.data() + 768);
  qToLittleEndian<uint32_t>(color, b.data() + 896);
  qToLittleEndian<int16_t>(centrado, b.data() + 1024);
  qToLittleEndian<int16_t>(tradicional, b.data() + 1152);
  return b;
}

// These settings are globals that outlive a test. Without the reset, a value left by one test
// could make another pass or fail depending on the order they run in.
void ReiniciarEstado() {
  CaminoTapiz.clear();
  AlineacionVertical = AlineacionHorizontal = 0;
  AjustarTapiz = 0;
  EfectoTapiz = 0;
  ConfiguracionToolTips = {};
}

TEST(ArchivoTapiz, RegistrosFijosByteAByte) {
  EntornoShell e(QStringLiteral("tapiz-bytes"));
  QDir().mkpath(e.raiz());
  RegistrosTapiz r;
  r.Camino = QStringLiteral("/fotos/Año nuevo €.jpg");
  r.AlineacionVertical = 2;
  r.AlineacionHorizontal = 1;
  r.AjustarTapiz = -1;
  r.EfectoTapiz = 3;
  r.TamanoLetra = 7;
  r.ColorFondo = 0x80000018;  // a system colour: high bit set
  r.ColorLetra = 0x00123456;
  r.Centrado = -1;
  r.Tradicional = -1;
  ASSERT_TRUE(EscribirRegistrosTapiz(ArchivoTapiz(), r));
  // "ñ" is 0xF1 and "€" 0x80 in Windows-1252.
  const QByteArray camino = QByteArray("/fotos/A\xF1o nuevo \x80.jpg");
  // Comparing the whole file also checks the padding, which must be zero in a newly written file.
  // The path takes 22 bytes here, one per character; in UTF-8 it would take 25 and the length
  // prefix would differ.
  EXPECT_EQ(LeerTodo(ArchivoTapiz()), Esperado(camino, 2, 1, -1, 3, 7, 0x80000018, 0x00123456, -1, -1));

  RegistrosTapiz leido;
  ASSERT_TRUE(LeerRegistrosTapiz(ArchivoTapiz(), &leido));
  EXPECT_EQ(leido.Camino, r.Camino);
  EXPECT_EQ(leido.AlineacionVertical, 2);
  EXPECT_EQ(leido.AlineacionHorizontal, 1);
  EXPECT_EQ(leido.AjustarTapiz, -1);
  EXPECT_EQ(leido.EfectoTapiz, 3);
  EXPECT_EQ(leido.TamanoLetra, 7);
  EXPECT_EQ(leido.ColorFondo, 0x80000018u);
  EXPECT_EQ(leido.ColorLetra, 0x00123456u);
  EXPECT_EQ(leido.Centrado, -1);
  EXPECT_EQ(leido.Tradicional, -1);
}

TEST(ArchivoTapiz, ReescribirConservaLosBytesSobrantesDeCadaRegistro) {
  EntornoShell e(QStringLiteral("tapiz-sobrantes"));
  QDir().mkpath(e.raiz());
  RegistrosTapiz r;
  r.Camino = QStringLiteral("/una/ruta/bastante/larga/de/imagen.jpg");
  ASSERT_TRUE(EscribirRegistrosTapiz(ArchivoTapiz(), r));
  r.Camino = QStringLiteral("/corta.jpg");
  ASSERT_TRUE(EscribirRegistrosTapiz(ArchivoTapiz(), r));
  const QByteArray b = LeerTodo(ArchivoTapiz());
  // Must stop the test on a wrong size, since the next check reads straight from the buffer. The
  // new path has 10 characters and fills bytes 2 to 11, so byte 12 still holds what followed
  // "/una/ruta/" in the first path.
  ASSERT_EQ(b.size(), 1154);
  EXPECT_EQ(qFromLittleEndian<int16_t>(b.constData()), 10);
  // Bytes past the shorter value keep the older text: they have no meaning and are not cleared.
  EXPECT_EQ(b.mid(12, 4), QByteArray("bast"));
  RegistrosTapiz leido;
  LeerRegistrosTapiz(ArchivoTapiz(), &leido);
  EXPECT_EQ(leido.Camino, QStringLiteral("/corta.jpg"));
}

TEST(ArchivoTapiz, CaminoDe126CaracteresCabeYElDe127No) {
  EntornoShell e(QStringLiteral("tapiz-126"));
  QDir().mkpath(e.raiz());
  // 1 + 121 + 4 = 126 characters, exactly what fits after the 2-byte length.
  const QString c126 = QStringLiteral("/") + QString(121, QLatin1Char('a')) + QStringLiteral(".jpg");
  ASSERT_EQ(c126.size(), 126);
  EXPECT_TRUE(CaminoTapizAlmacenable(c126));
  RegistrosTapiz r;
  r.Camino = c126;
  ASSERT_TRUE(EscribirRegistrosTapiz(ArchivoTapiz(), r));
  EXPECT_EQ(LeerCaminoTapiz(ArchivoTapiz()), c126);
  EXPECT_EQ(QFile(ArchivoTapiz()).size(), 1154);

  r.Camino = c126 + QLatin1Char('x');
  EXPECT_FALSE(CaminoTapizAlmacenable(r.Camino));
  // The refused write doesn't leave the previous path in place: the file held c126 a moment ago,
  // and afterwards its path reads as empty.
  EXPECT_FALSE(EscribirRegistrosTapiz(ArchivoTapiz(), r));
  EXPECT_EQ(LeerCaminoTapiz(ArchivoTapiz()), QString());
  // A character outside the code page cannot be stored either.
  EXPECT_FALSE(CaminoTapizAlmacenable(QStringLiteral("/fotos/Москва.jpg")));
}

TEST(ArchivoTapiz, RegistrosDanadosOCortosSeLeenVacios) {
  EntornoShell e(QStringLiteral("tapiz-danado"));
  QDir().mkpath(e.raiz());
  struct Caso {
    const char* nombre;
    QByteArray contenido;
  };
  // Each case breaks the path length differently: below zero, one more than the 126 bytes
  // available, and 32 announced with 4 present. The last array needs its explicit size because the
  // text contains a zero byte.
  QByteArray largoNegativo(1154, '\0');
  qToLittleEndian<int16_t>(-5, largoNegativo.data());
  QByteArray largoExcesivo(1154, 'x');
  qToLittleEndian<int16_t>(127, largoExcesivo.data());
  QByteArray pasaDelFinal("\x20\x00/abc", 6);
  const Caso casos[] = {{"archivo vacío", QByteArray()},
                        {"longitud negativa", largoNegativo},
                        {"longitud mayor que el registro", largoExcesivo},
                        {"texto que pasa del final", pasaDelFinal}};
  for (const Caso& c : casos) {
    EscribirTodo(ArchivoTapiz(), c.contenido);
    RegistrosTapiz r;
    // Reading still reports success for such content, even for an empty file. Callers learn of the
    // damage from the empty path, not from the return value.
    ASSERT_TRUE(LeerRegistrosTapiz(ArchivoTapiz(), &r)) << c.nombre;
    EXPECT_TRUE(r.Camino.isEmpty()) << c.nombre;
  }
  // Records past the end of a short file read as zero.
  EscribirTodo(ArchivoTapiz(), QByteArray(128 * 6 + 3, '\x01'));
  // The file has 771 bytes, so the record at 768 has 3 of its 4 bytes. The colour must come out as
  // 0, not as the partial 0x010101, while the size index at 640 is complete and reads 1.
  RegistrosTapiz r;
  LeerRegistrosTapiz(ArchivoTapiz(), &r);
  EXPECT_EQ(r.TamanoLetra, 1);
  EXPECT_EQ(r.ColorFondo, 0u);
  EXPECT_EQ(r.ColorLetra, 0u);
  EXPECT_EQ(r.Tradicional, 0);
}

// Gives the reader tests a wallpaper folder, a default image to copy from, and cleared globals
// before and after the test.
class LectoresTapiz : public ::testing::Test {
 protected:
  LectoresTapiz() : e(QStringLiteral("tapiz-lectores")) {
    QDir().mkpath(e.raiz() + QStringLiteral("/Tapices"));
    e.Enviar(QStringLiteral("Imagen/TapizVyr.jpg"), QByteArray(500, 'j'));
    ReiniciarEstado();
  }
  ~LectoresTapiz() override { ReiniciarEstado(); }
  // The default file differs between the repairs just in the size index, so that is the sole
  // parameter. The background 14087423 is 0xD6F4FF.
  QByteArray PorDefecto(uint8_t letra) const {
    QByteArray c;
    CodificarCp1252(TapizPorDefecto(), &c);
    return Esperado(c, 0, 0, 0, 0, letra, 14087423, 0, 0, 0);
  }
  EntornoShell e;
};

TEST_F(LectoresTapiz, PrimerArranqueEscribeLosValoresPorDefecto) {
  const QString camino = LeerTapizArranque();
  EXPECT_EQ(camino, TapizPorDefecto());
  EXPECT_TRUE(QFile::exists(TapizPorDefecto())) << "the default wallpaper is copied first";
  EXPECT_EQ(LeerTodo(ArchivoTapiz()), PorDefecto(4));
  EXPECT_EQ(ConfiguracionToolTips.TamanoLetra, 4);
  EXPECT_EQ(ConfiguracionToolTips.ColorFondo, 14087423u);

  // The main window then finds a valid file and writes nothing.
  const QByteArray antes = LeerTodo(ArchivoTapiz());
  EXPECT_EQ(LeerTapizPrincipal(), TapizPorDefecto());
  EXPECT_EQ(CaminoTapiz, TapizPorDefecto());
  EXPECT_EQ(LeerTodo(ArchivoTapiz()), antes);
}

TEST_F(LectoresTapiz, ImagenBorradaReparaConLetraCeroEnArranqueYCuatroEnPrincipal) {
  // The file starts with size index 6, so the 0 and 4 found after the repairs come from the
  // repairing reader and not from the old record.
  RegistrosTapiz r = RegistrosTapizPorDefecto(6);
  r.Camino = e.raiz() + QStringLiteral("/Tapices/borrada.jpg");
  r.AlineacionVertical = 1;
  r.EfectoTapiz = 2;
  ASSERT_TRUE(EscribirRegistrosTapiz(ArchivoTapiz(), r));

  EXPECT_EQ(LeerTapizArranque(), TapizPorDefecto());
  EXPECT_EQ(LeerTodo(ArchivoTapiz()), PorDefecto(0));
  // The values read before the repair stay in memory.
  EXPECT_EQ(AlineacionVertical, 1);
  EXPECT_EQ(EfectoTapiz, 2);

  // The start-up repair left a valid file, so this call loads it as it is, and the zeros on disk
  // replace the 1 and 2 still in memory.
  EXPECT_EQ(LeerTapizPrincipal(), TapizPorDefecto());
  EXPECT_EQ(AlineacionVertical, 0);
  EXPECT_EQ(EfectoTapiz, 0);
  EXPECT_EQ(ConfiguracionToolTips.TamanoLetra, 0) << "index 0 is kept; the tooltip set-up takes it as 4";

  // A main window that finds the wallpaper gone repairs with 4.
  r.Camino = e.raiz() + QStringLiteral("/Tapices/otra.jpg");
  EscribirRegistrosTapiz(ArchivoTapiz(), r);
  LeerTapizPrincipal();
  EXPECT_EQ(LeerTodo(ArchivoTapiz()), PorDefecto(4));
}

TEST_F(LectoresTapiz, ValoresFueraDeRangoSeCorrigenEnMemoriaSinEscribir) {
  const QString imagen = e.raiz() + QStringLiteral("/Tapices/mia.jpg");
  // A single byte is no real image, yet both readers return this path below: they don't depend on
  // the content being decodable.
  EscribirTodo(imagen, "x");
  RegistrosTapiz r = RegistrosTapizPorDefecto(9);
  r.Camino = imagen;
  r.AlineacionVertical = 3;
  r.AlineacionHorizontal = 7;
  r.EfectoTapiz = 40;
  r.ColorFondo = 0;
  ASSERT_TRUE(EscribirRegistrosTapiz(ArchivoTapiz(), r));
  const QByteArray antes = LeerTodo(ArchivoTapiz());

  // The main window turns the size index 9 into 4 and the background 0 into the default. The file
  // stays as it was, so the start-up reader below meets the same bad values and applies its own
  // limits to them.
  EXPECT_EQ(LeerTapizPrincipal(), imagen);
  EXPECT_EQ(AlineacionVertical, 0);
  EXPECT_EQ(AlineacionHorizontal, 0);
  EXPECT_EQ(EfectoTapiz, 0);
  EXPECT_EQ(ConfiguracionToolTips.TamanoLetra, 4);
  EXPECT_EQ(ConfiguracionToolTips.ColorFondo, 14087423u);
  EXPECT_EQ(LeerTodo(ArchivoTapiz()), antes);

  // The start-up reader has its own limits: size index above 4 is 0, background EAFFFF.
  EXPECT_EQ(LeerTapizArranque(), imagen);
  EXPECT_EQ(ConfiguracionToolTips.TamanoLetra, 0);
  EXPECT_EQ(ConfiguracionToolTips.ColorFondo, 15400959u);
  EXPECT_EQ(LeerTodo(ArchivoTapiz()), antes);
}

TEST_F(LectoresTapiz, ArchivoBasuraSeReparaAlArrancar) {
  // The first two letters, "es", are read as the length 0x7365 = 29541. That is far over 126, so
  // the path is empty and start-up repairs the file, with size index 0 as for a missing image.
  EscribirTodo(ArchivoTapiz(), QByteArray("esto no es un archivo de configuración"));
  EXPECT_EQ(LeerTapizArranque(), TapizPorDefecto());
  EXPECT_EQ(LeerTodo(ArchivoTapiz()).left(1154).size(), 1154);
  RegistrosTapiz r;
  LeerRegistrosTapiz(ArchivoTapiz(), &r);
  EXPECT_EQ(r.Camino, TapizPorDefecto());
  EXPECT_EQ(r.TamanoLetra, 0);
  EXPECT_EQ(r.ColorFondo, 14087423u);
}

TEST_F(LectoresTapiz, GuardarEscribeLosValoresEnMemoria) {
  const QString imagen = e.raiz() + QStringLiteral("/Tapices/mia.jpg");
  AlineacionVertical = 2;
  AlineacionHorizontal = 1;
  AjustarTapiz = -1;
  EfectoTapiz = 1;
  // The values follow the order of the last five records: size index, background, text colour,
  // Centrado, Tradicional. The background is 0xE3FFCA, with 202 in the lowest byte.
  ConfiguracionToolTips = {7, 202 + (255 << 8) + (227 << 16), 5, -1, 0};
  // The path comes from the argument, not from CaminoTapiz, and no image exists there in this
  // test: saving succeeds without one.
  ASSERT_TRUE(GuardarConfiguracionTapiz(imagen));
  QByteArray c;
  CodificarCp1252(imagen, &c);
  EXPECT_EQ(LeerTodo(ArchivoTapiz()),
            Esperado(c, 2, 1, -1, 1, 7, 202 + (255 << 8) + (227 << 16), 5, -1, 0));
}

TEST(ArchivoTapiz, ImagenDemasiadoGrandeOIlegibleDiceElMotivo) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("tapiz-grande"));
  // A 30000 x 30000 PNG (header, an empty IDAT, IEND): 3.6 GB of pixels, far beyond the image limit.
  const QByteArray png("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x75\x30"
                       "\x00\x00\x75\x30\x08\x02\x00\x00\x00\xe9\x45\x6f\xed\x00\x00\x00\x00\x49\x44\x41"
                       "\x54\x35\xaf\x06\x1e\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
                       57);
  const QString grande = carpeta + QStringLiteral("/grande.png");
  prueba::EscribirTodo(grande, png);
  const QString pequena = carpeta + QStringLiteral("/pequena.png");
  QImage(4, 4, QImage::Format_RGB32).save(pequena);
  const QString basura = carpeta + QStringLiteral("/basura.jpg");
  prueba::EscribirTodo(basura, QByteArray(300, 'x'));

  // An empty string means the image is usable; otherwise the string is the reason. The large PNG
  // must be refused with its dimensions in the text, although the file itself has just 57 bytes.
  EXPECT_TRUE(RevisarImagenTapiz(pequena).isEmpty());
  const QString m = RevisarImagenTapiz(grande);
  EXPECT_TRUE(m.contains(QStringLiteral("demasiado grande")) && m.contains(QStringLiteral("30000 x 30000")))
      << m.toStdString();
  EXPECT_FALSE(RevisarImagenTapiz(basura).isEmpty());
}

}  // namespace
}  // namespace cimbra
