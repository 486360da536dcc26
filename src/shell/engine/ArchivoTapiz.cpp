/*
 * Keeps the wallpaper and tooltip settings in a file of fixed-length records and carries them
 * between that file and the program's global settings. LeerTapizArranque and LeerTapizPrincipal
 * read the records, hand them to TomarValores, check that the picture is present, rewrite the file
 * with defaults when it is not, and then bound the tooltip values; GuardarConfiguracionTapiz goes
 * the opposite way. The record helpers share one offset rule, so reader and writer must agree on
 * each record's number and integer width. RevisarImagenTapiz stands apart: it judges a candidate
 * picture without touching the settings.
 */
#include "shell/engine/ArchivoTapiz.h"

#include <QDir>
#include <QImageReader>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "shell/engine/Carpetas.h"

namespace cimbra {

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252 (0 where the byte is unassigned).
constexpr std::array<char16_t, 32> kAltos = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Records count from 1: record 1 starts at byte 0 and record 10 at 128 * 9 = 1152.
constexpr qint64 Desplazamiento(int registro) { return qint64(LongitudRegistroTapiz) * (registro - 1); }

// All or nothing: a value that is only partly in the file gives an empty array, which the callers
// take as "absent".
QByteArray LeerBytes(QFile& f, int registro, int ancho) {
  // Tests the end of the value, not of its record: the writer stores just two bytes in record 10,
  // so a newly created file ends at byte 1154, not 1280.
  if (f.size() < Desplazamiento(registro) + ancho) return {};
  if (!f.seek(Desplazamiento(registro))) return {};
  QByteArray b = f.read(ancho);
  return b.size() == ancho ? b : QByteArray();
}

// T fixes both the bytes read and their decoding. An absent record gives the same 0 as a stored
// zero, so callers needing a nonzero value must test for it afterwards.
template <typename T>
T LeerEntero(QFile& f, int registro) {
  const QByteArray b = LeerBytes(f, registro, sizeof(T));
  if (b.isEmpty()) return T(0);
  return qFromLittleEndian<T>(b.constData());
}

// The length is signed, so stored values above 32767 turn negative and are refused together with
// zero. LeerBytes starts at a record's first byte, hence the second read takes the length again
// and mid(2) drops it.
QString LeerTexto(QFile& f, int registro) {
  const int16_t n = LeerEntero<int16_t>(f, registro);
  if (n <= 0 || n > LongitudMaximaCaminoTapiz) return {};
  const QByteArray b = LeerBytes(f, registro, 2 + n);
  if (b.isEmpty()) return {};
  return DecodificarCp1252(b.mid(2));
}

// Leaves the position just behind the value; the path's text in record 1 is written from there.
// Seeking past the end is allowed, and the write then extends the file.
template <typename T>
bool EscribirEntero(QFile& f, int registro, T valor) {
  char b[sizeof(T)];
  qToLittleEndian<T>(valor, b);
  return f.seek(Desplazamiento(registro)) && f.write(b, sizeof(T)) == qint64(sizeof(T));
}

// Whether a JPEG or BMP file stops before its end: Qt fills the missing pixels in and reads it
// well. A JPEG's end-of-image marker follows its first scan (a camera's or a phone's trailer may
// follow the marker; a thumbnail in the header segments has its own, so those are stepped over);
// a BMP is as long as its header's pixel offset and rows.
bool ImagenIncompleta(const QString& camino) {
  QFile f(camino);
  if (!f.open(QIODevice::ReadOnly)) return false;
  // Peeked, not read, so both branches below still start at byte 0.
  const QByteArray firma = f.peek(2);
  if (firma == "\xFF\xD8") {
    const QByteArray d = f.readAll();
    const auto byte = [&](qsizetype i) { return static_cast<uchar>(d[i]); };
    qsizetype i = 2;
    // Here i stands on a segment's 0xFF; four bytes are needed for it, the marker and the two-byte
    // length.
    while (i + 4 <= d.size()) {
      if (byte(i) != 0xFF) return false;  // not the segments we know: left to the reader
      const uchar marca = byte(i + 1);
      if (marca == 0xFF) {  // fill byte before a marker
        ++i;
        continue;
      }
      if (marca == 0xDA) break;  // the first scan
      if (marca == 0x01 || (marca >= 0xD0 && marca <= 0xD7)) {  // markers without a length
        i += 2;
        continue;
      }
      // The length is big-endian and counts its own two bytes but not the marker's. A segment at 2
      // with length bytes 00 10 (16) puts the next one at 2 + 2 + 16 = 20.
      i += 2 + ((qsizetype(byte(i + 2)) << 8) | byte(i + 3));
    }
    // Tells the two ways out of the loop apart: the break at the first scan leaves at least four
    // bytes from i, running out of data does not.
    if (i + 4 > d.size()) return true;  // cut before the picture's data
    // Within coded picture data an 0xFF byte is followed by 00 or a restart marker, so this pair
    // does not turn up among the pixels.
    return d.indexOf(QByteArray("\xFF\xD9", 2), i) < 0;
  }
  if (firma == "BM") {
    // 14 bytes of file header and 40 of information header, enough for each field read below.
    const QByteArray h = f.read(54);
    if (h.size() < 54) return true;
    const auto u32 = [&](int i) { return qFromLittleEndian<quint32>(h.constData() + i); };
    const auto i32 = [&](int i) { return qFromLittleEndian<qint32>(h.constData() + i); };
    const quint32 cabecera = u32(14);
    if (cabecera < 40) return false;  // the old OS/2 header: left to the reader
    const qint64 ancho = i32(18);
    // A negative height means rows stored from the top down. It is widened before abs because the
    // lowest 32-bit value has no positive 32-bit counterpart.
    const qint64 alto = std::abs(static_cast<qint64>(i32(22)));
    const qint64 bits = qFromLittleEndian<quint16>(h.constData() + 28);
    const quint32 compresion = u32(30);
    qint64 pixeles = 0;
    // Three pixels of 24 bits make 72 bits: (72 + 31) / 32 = 3 words, 12 bytes a row, and 24 bytes
    // for two rows.
    if (compresion == 0 || compresion == 3)  // rows of whole 4-byte words
      pixeles = (ancho * bits + 31) / 32 * 4 * alto;
    else
      pixeles = u32(34);  // compressed: the size its header gives
    // Bytes beyond the expected end are accepted; only a shorter file counts as incomplete.
    return f.size() < static_cast<qint64>(u32(10)) + pixeles;
  }
  return false;
}

}  // namespace

QString ArchivoTapiz() { return RutaDatos(QStringLiteral("Tapiz.vyr")); }
QString TapizPorDefecto() { return RutaDatos(QStringLiteral("Tapices/TapizVyr.jpg")); }
QString TapizPrograma() { return RutaPrograma(QStringLiteral("Imagen/TapizVyr.jpg")); }

// Each UTF-16 unit gives exactly one byte, with '?' for those that have no code, so the output has
// the text's length even when the answer is false. `bytes` may be null.
bool CodificarCp1252(const QString& texto, QByteArray* bytes) {
  QByteArray salida;
  salida.reserve(texto.size());
  bool completo = true;
  for (const QChar c : texto) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      salida.append(char(u));
      continue;
    }
    int codigo = -1;
    // The position in the table gives the byte: U+2122 is at index 25, so it becomes 0x80 + 25 =
    // 0x99.
    for (int i = 0; i < int(kAltos.size()); ++i)
      if (kAltos[i] != 0 && kAltos[i] == u) codigo = 0x80 + i;
    if (codigo < 0) {
      completo = false;
      salida.append('?');
    } else {
      salida.append(char(codigo));
    }
  }
  if (bytes) *bytes = salida;
  return completo;
}

// Cannot fail: an unassigned byte becomes the code point of the same number.
QString DecodificarCp1252(const QByteArray& bytes) {
  QString s;
  s.reserve(bytes.size());
  for (const char ch : bytes) {
    // char may be signed; without the cast, bytes from 0x80 up could be negative and miss the
    // table.
    const auto b = uint8_t(ch);
    if (b >= 0x80 && b <= 0x9F && kAltos[b - 0x80] != 0)
      s.append(QChar(kAltos[b - 0x80]));
    else
      s.append(QChar(char16_t(b)));
  }
  return s;
}

bool CaminoTapizAlmacenable(const QString& camino) {
  QByteArray b;
  return CodificarCp1252(camino, &b) && b.size() <= LongitudMaximaCaminoTapiz;
}

// Filled in a local and copied at the end: when the file cannot be opened, `*r` keeps its values.
// Both settings readers rely on this to go on with the structure's initial values.
bool LeerRegistrosTapiz(const QString& archivo, RegistrosTapiz* r) {
  QFile f(archivo);
  RegistrosTapiz leidos;
  if (!f.open(QIODevice::ReadOnly)) return false;
  leidos.Camino = LeerTexto(f, 1);
  leidos.AlineacionVertical = LeerEntero<uint8_t>(f, 2);
  leidos.AlineacionHorizontal = LeerEntero<uint8_t>(f, 3);
  leidos.AjustarTapiz = LeerEntero<int16_t>(f, 4);
  leidos.EfectoTapiz = LeerEntero<uint8_t>(f, 5);
  leidos.TamanoLetra = LeerEntero<uint8_t>(f, 6);
  leidos.ColorFondo = LeerEntero<uint32_t>(f, 7);
  leidos.ColorLetra = LeerEntero<uint32_t>(f, 8);
  leidos.Centrado = LeerEntero<int16_t>(f, 9);
  leidos.Tradicional = LeerEntero<int16_t>(f, 10);
  if (r) *r = leidos;
  return true;
}

QString RevisarImagenTapiz(const QString& camino) {
  QImageReader lector(camino);
  // Known by its content, not its name: a ".dib" is a bitmap file with its file header, which Qt
  // would read as a bare device-independent bitmap.
  lector.setDecideFormatFromContent(true);
  // Asked before decoding, so an oversized picture is refused with its dimensions. When the size
  // is unknown the limit is skipped and the full read decides.
  const QSize tamano = lector.size();
  const qint64 limite = static_cast<qint64>(QImageReader::allocationLimit()) * 1024 * 1024;  // 0: none
  // Counts four bytes a pixel in 64 bits. With a limit of 256 MB (268435456 bytes), 10000 x 6000
  // needs 240000000 and passes; 10000 x 7000 needs 280000000 and is refused.
  if (tamano.isValid() && limite > 0 && static_cast<qint64>(tamano.width()) * tamano.height() * 4 > limite)
    return QStringLiteral("Archivo: %1\nLa imagen es demasiado grande para el tapiz (%2 x %3 píxeles; el límite es "
                          "de %4 MB). Elija una imagen más pequeña.")
        .arg(QDir::toNativeSeparators(camino))
        .arg(tamano.width())
        .arg(tamano.height())
        .arg(QImageReader::allocationLimit());
  // Read whole, as the wallpaper will be: a picture cut short has a header that reads well.
  const bool leida = lector.canRead() && !lector.read().isNull();
  const bool incompleta = leida && ImagenIncompleta(camino);
  if (leida && !incompleta) return {};
  // Said from the file and the reader's kind of failure: Qt's texts are English, and call a
  // folder or an unreadable file "not found".
  const QFileInfo info(camino);
  // The tests run from the most specific cause to the most general; the last branch takes whatever
  // the others leave.
  QString porque;
  if (info.isDir())
    porque = QStringLiteral("el nombre corresponde a una carpeta");
  else if (!info.exists())
    porque = QStringLiteral("el archivo no existe");
  else if (!info.isReadable())
    porque = QStringLiteral("no tiene permiso para leer el archivo");
  else if (info.size() == 0)
    porque = QStringLiteral("el archivo está vacío");
  else if (incompleta || lector.error() == QImageReader::InvalidDataError)
    porque = QStringLiteral("sus datos están dañados o incompletos");
  else
    porque = QStringLiteral("el archivo no es una imagen BMP, JPEG, PNG o GIF, o está dañado");
  return QStringLiteral("Archivo: %1\nNo se puede leer la imagen: %2.").arg(QDir::toNativeSeparators(camino), porque);
}

// An unreadable file, an invalid record and a stored empty path all give the same empty text.
QString LeerCaminoTapiz(const QString& archivo) {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return LeerTexto(f, 1);
}

bool EscribirRegistrosTapiz(const QString& archivo, const RegistrosTapiz& r) {
  QFile f(archivo);
  // ReadWrite keeps the existing contents; WriteOnly alone would truncate the file.
  if (!f.open(QIODevice::ReadWrite)) return false;
  QByteArray texto;
  const bool cabe = CaminoTapizAlmacenable(r.Camino);
  if (cabe) CodificarCp1252(r.Camino, &texto);
  // The text must follow its length at once, since it is written at the current position: for 20
  // characters, bytes 0..1 hold 20 and 2..21 the text. The chain stops at the first failed write,
  // leaving earlier records already changed.
  bool ok = EscribirEntero<int16_t>(f, 1, int16_t(texto.size())) &&
            f.write(texto) == texto.size() &&
            EscribirEntero<uint8_t>(f, 2, r.AlineacionVertical) &&
            EscribirEntero<uint8_t>(f, 3, r.AlineacionHorizontal) &&
            EscribirEntero<int16_t>(f, 4, r.AjustarTapiz) &&
            EscribirEntero<uint8_t>(f, 5, r.EfectoTapiz) &&
            EscribirEntero<uint8_t>(f, 6, r.TamanoLetra) &&
            EscribirEntero<uint32_t>(f, 7, r.ColorFondo) &&
            EscribirEntero<uint32_t>(f, 8, r.ColorLetra) &&
            EscribirEntero<int16_t>(f, 9, r.Centrado) &&
            EscribirEntero<int16_t>(f, 10, r.Tradicional);
  // flush comes first in the expression so that it runs even after a failure, and an error in the
  // buffered bytes reaches the result.
  ok = f.flush() && ok;
  return ok && cabe;
}

RegistrosTapiz RegistrosTapizPorDefecto(uint8_t tamanoLetra) {
  RegistrosTapiz r;
  r.Camino = TapizPorDefecto();
  r.TamanoLetra = tamanoLetra;
  r.ColorFondo = 14087423;  // D6F4FF: red 255, green 244, blue 214
  return r;
}

bool EscribirTapizPorDefecto(const QString& archivo, uint8_t tamanoLetra) {
  return EscribirRegistrosTapiz(archivo, RegistrosTapizPorDefecto(tamanoLetra));
}

namespace {

// Out-of-range choices fall back to 0: effect 27 stays, 28 becomes 0. Tooltip size and background
// pass unchecked because each reader bounds them with its own limits afterwards.
void TomarValores(const RegistrosTapiz& r) {
  AjustarTapiz = r.AjustarTapiz;
  EfectoTapiz = r.EfectoTapiz > 27 ? 0 : r.EfectoTapiz;
  AlineacionVertical = r.AlineacionVertical > 2 ? 0 : r.AlineacionVertical;
  AlineacionHorizontal = r.AlineacionHorizontal > 2 ? 0 : r.AlineacionHorizontal;
  ConfiguracionToolTips.TamanoLetra = r.TamanoLetra;
  ConfiguracionToolTips.ColorFondo = r.ColorFondo;
  ConfiguracionToolTips.ColorLetra = r.ColorLetra;
  ConfiguracionToolTips.Centrado = r.Centrado;
  ConfiguracionToolTips.Tradicional = r.Tradicional;
}

}  // namespace

// The default picture is put in place first, because a newly written settings file names it and
// the presence test below looks for it.
QString LeerTapizArranque() {
  if (!ArchivoPresente(TapizPorDefecto())) CopiarSiFalta(TapizPrograma(), TapizPorDefecto());
  const QString archivo = ArchivoTapiz();
  if (!ArchivoPresente(archivo)) EscribirTapizPorDefecto(archivo, 4);
  RegistrosTapiz r;
  LeerRegistrosTapiz(archivo, &r);
  TomarValores(r);
  QString camino = r.Camino;
  // Repairs the file only: the globals keep what TomarValores took from the old records.
  if (camino.trimmed().isEmpty() || !ArchivoPresente(camino)) {
    EscribirTapizPorDefecto(archivo, 0);
    camino = TapizPorDefecto();
  }
  // These corrections stay in memory and are not written back here. Zero, which a missing record
  // also reads as, never remains as the background colour.
  if (ConfiguracionToolTips.TamanoLetra > 4) ConfiguracionToolTips.TamanoLetra = 0;
  if (ConfiguracionToolTips.ColorFondo == 0) ConfiguracionToolTips.ColorFondo = 15400959;  // EAFFFF
  return camino;
}

// Needs no earlier creation of the file: if it is missing, the path stays empty and the repair
// branch writes it. Unlike the start-up reader, it does not copy the default picture.
QString LeerTapizPrincipal() {
  const QString archivo = ArchivoTapiz();
  RegistrosTapiz r;
  LeerRegistrosTapiz(archivo, &r);
  TomarValores(r);
  CaminoTapiz = r.Camino;
  QString cargar;
  if (!CaminoTapiz.trimmed().isEmpty() && ArchivoPresente(CaminoTapiz)) {
    cargar = CaminoTapiz;
  } else {
    EscribirTapizPorDefecto(archivo, 4);
    CaminoTapiz = TapizPorDefecto();
    // The answer stays empty when not even the default picture is present, though CaminoTapiz
    // still names it.
    if (ArchivoPresente(CaminoTapiz)) cargar = CaminoTapiz;
  }
  if (ConfiguracionToolTips.TamanoLetra > 7) ConfiguracionToolTips.TamanoLetra = 4;
  if (ConfiguracionToolTips.ColorFondo == 0) ConfiguracionToolTips.ColorFondo = 14087423;
  return cargar;
}

// The reverse of TomarValores; all ten records are gathered because the writer replaces the whole
// set. CaminoTapiz is left alone, and false may also mean that only the path did not fit.
bool GuardarConfiguracionTapiz(const QString& camino) {
  RegistrosTapiz r;
  r.Camino = camino;
  r.AlineacionVertical = AlineacionVertical;
  r.AlineacionHorizontal = AlineacionHorizontal;
  r.AjustarTapiz = AjustarTapiz;
  r.EfectoTapiz = EfectoTapiz;
  r.TamanoLetra = ConfiguracionToolTips.TamanoLetra;
  r.ColorFondo = ConfiguracionToolTips.ColorFondo;
  r.ColorLetra = ConfiguracionToolTips.ColorLetra;
  r.Centrado = ConfiguracionToolTips.Centrado;
  r.Tradicional = ConfiguracionToolTips.Tradicional;
  return EscribirRegistrosTapiz(ArchivoTapiz(), r);
}

}  // namespace cimbra
