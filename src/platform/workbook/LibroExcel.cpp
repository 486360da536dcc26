/*
 * Models a workbook in memory and writes it as .xlsx through libxlsxwriter. HojaExcel keeps a
 * sparse map of touched cells plus sheet settings, RangoExcel is a rectangle (or all cells) whose
 * chained calls edit that map, and LibroExcel owns the sheets and the palette. Nothing reaches the
 * target until Guardar, which resolves styles and palette indices, writes a temporary file, reads
 * it back with ComprobarXlsx and renames it. Rows and columns count from 1 and become 0-based in
 * the library calls. Bad arguments throw ErrorLibro; a failed save returns false with a reason.
 */
#include "platform/workbook/LibroExcel.h"

#include <xlsxwriter.h>
#include <zlib.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "core/engine/Texto.h"
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <system_error>

namespace cimbra {

namespace {

constexpr int kFilasMax = 1048576;
constexpr int kColumnasMax = 16384;
// 96 dots per inch in the unit QImage uses: 96 / 0.0254 = 3779.5, rounded up.
constexpr int kPuntosPorMetro96 = 3780;

// The spreadsheet's standard palette, indices 1 to 56, as RRGGBB.
constexpr uint32_t kPaletaEstandar[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,  // 1-8
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,  // 9-16
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,  // 17-24
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,  // 25-32
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,  // 33-40
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,  // 41-48
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,  // 49-56
};

// Swaps red and blue between RRGGBB and the program's colour value, which keeps red in the low
// byte: 0xFF9900 becomes 0x0099FF. Green stays in place.
constexpr uint32_t ValorDesdeRRGGBB(uint32_t rrggbb) {
  return ((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16);
}
// libxlsxwriter reads colour 0 as "not set": black has its own code.
constexpr lxw_color_t RRGGBBDesdeValor(uint32_t rgb) {
  const lxw_color_t c = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
  return c == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : c;
}

bool IndiceValido(int indice) { return indice >= 1 && indice <= 56; }

}  // namespace

ErrorLibro::ErrorLibro(const QString& descripcion, int numero)
    : std::runtime_error(descripcion.toStdString()), numero_(numero) {}

// Reads the fixed table, not a workbook's own palette: a colour changed with FijarColorPaleta does
// not show here. Indices outside 1 to 56 give 0, which is also the value of black.
uint32_t ColorPaletaEstandar(int indice) {
  return IndiceValido(indice) ? ValorDesdeRRGGBB(kPaletaEstandar[indice - 1]) : 0;
}

// Column letters have no zero digit, so 1 is taken off before each division: 28 gives 27 % 26 = 1,
// a B, then 27 / 26 = 1, an A, hence AB. Zero or a negative column gives an empty string.
QString LetraColumna(int columna) {
  QString letras;
  for (int n = columna; n > 0; n = (n - 1) / 26) letras.prepend(QChar(u'A' + (n - 1) % 26));
  return letras;
}

// ---------------------------------------------------------------- RangoExcel

RangoExcel::RangoExcel(HojaExcel* hoja, int f1, int c1, int f2, int c2, bool todas)
    : hoja_(hoja), f1_(std::min(f1, f2)), c1_(std::min(c1, c2)), f2_(std::max(f1, f2)),
      c2_(std::max(c1, c2)), todas_(todas) {}

// The font, fill, alignment, protection and number format setters pass through here. On a
// rectangle CeldaEn creates the cells that do not exist yet, so styling a large range adds that
// many entries to the map; on all cells just the default and the existing cells change, and
// nothing is created.
template <class F>
RangoExcel& RangoExcel::Aplicar(F&& cambio) {
  if (todas_) {
    // On all cells: the sheet's default and every cell already there, so it wins over both.
    cambio(hoja_->estiloTodas_);
    for (auto& [posicion, celda] : hoja_->celdas_) cambio(celda.estilo);
    return *this;
  }
  for (int f = f1_; f <= f2_; ++f)
    for (int c = c1_; c <= c2_; ++c) cambio(hoja_->CeldaEn(f, c).estilo);
  return *this;
}

// Puts the same value in each cell of the rectangle, creating the missing ones. An invalid
// QVariant empties the value and leaves the style.
RangoExcel& RangoExcel::Valor(const QVariant& valor) {
  if (todas_) throw ErrorLibro(QStringLiteral("No se puede escribir un valor en todas las celdas"));
  for (int f = f1_; f <= f2_; ++f)
    for (int c = c1_; c <= c2_; ++c) hoja_->CeldaEn(f, c).valor = valor;
  return *this;
}

// Just the top left corner of the range counts: the block spreads from there by its own size and
// may go past the range. A block of 2 rows by 3 columns at B6 fills B6:D7. Rows may differ in
// length, and cells without a counterpart in the block keep their value.
RangoExcel& RangoExcel::Valores(const QList<QVariantList>& tabla) {
  if (todas_) throw ErrorLibro(QStringLiteral("No se puede escribir un bloque en todas las celdas"));
  for (int i = 0; i < tabla.size(); ++i)
    for (int j = 0; j < tabla[i].size(); ++j) hoja_->CeldaEn(f1_ + i, c1_ + j).valor = tabla[i][j];
  return *this;
}

// Reads the top left cell, or A1 for a range over all cells, without creating it.
QVariant RangoExcel::Valor() const { return hoja_->Valor(todas_ ? 1 : f1_, todas_ ? 1 : c1_); }

// Merges that touch the area are dropped first, so the new one overlaps none in the list. Values
// other than the top left one are cleared, but the styles stay, since the borders on the far edges
// belong to those cells. The count test avoids creating cells just to empty them.
RangoExcel& RangoExcel::Combinar() {
  if (todas_) throw ErrorLibro(QStringLiteral("No se pueden combinar todas las celdas"));
  Separar();
  if (f1_ == f2_ && c1_ == c2_) return *this;  // one cell: nothing to merge
  for (int f = f1_; f <= f2_; ++f)
    for (int c = c1_; c <= c2_; ++c)
      if ((f != f1_ || c != c1_) && hoja_->celdas_.count({f, c})) hoja_->celdas_[{f, c}].valor = QVariant();
  hoja_->combinaciones_.push_back({f1_, c1_, f2_, c2_});
  return *this;
}

RangoExcel& RangoExcel::Separar() {
  auto& lista = hoja_->combinaciones_;
  lista.erase(std::remove_if(lista.begin(), lista.end(),
                             [this](const HojaExcel::Combinacion& m) {
                               // Two rectangles miss each other when one ends before the other
                               // starts, in rows or in columns; otherwise they touch. A merge that
                               // shares a single cell with the range is removed whole.
                               return todas_ || !(m.f2 < f1_ || m.f1 > f2_ || m.c2 < c1_ || m.c1 > c2_);
                             }),
              lista.end());
  return *this;
}

RangoExcel& RangoExcel::NombreFuente(const QString& nombre) {
  return Aplicar([&](HojaExcel::Estilo& e) { e.fuente = nombre; });
}
RangoExcel& RangoExcel::TamanoFuente(double puntos) {
  return Aplicar([&](HojaExcel::Estilo& e) { e.tamano = puntos; });
}
RangoExcel& RangoExcel::Negrita(bool si) {
  return Aplicar([&](HojaExcel::Estilo& e) { e.negrita = si; });
}
RangoExcel& RangoExcel::Cursiva(bool si) {
  return Aplicar([&](HojaExcel::Estilo& e) { e.cursiva = si; });
}
RangoExcel& RangoExcel::Subrayado(bool si) {
  return Aplicar([&](HojaExcel::Estilo& e) { e.subrayado = si; });
}
RangoExcel& RangoExcel::Tachado(bool si) {
  return Aplicar([&](HojaExcel::Estilo& e) { e.tachado = si; });
}
RangoExcel& RangoExcel::ColorFuente(int indice) {
  return Aplicar([&](HojaExcel::Estilo& e) { e.colorFuente = indice; });
}
RangoExcel& RangoExcel::ColorInterior(int indice) {
  return Aplicar([&](HojaExcel::Estilo& e) { e.interior = indice; });
}
RangoExcel& RangoExcel::AlineacionHorizontal(AlineacionHExcel alineacion) {
  return Aplicar([&](HojaExcel::Estilo& e) { e.horizontal = alineacion; });
}
RangoExcel& RangoExcel::AlineacionVertical(AlineacionVExcel alineacion) {
  return Aplicar([&](HojaExcel::Estilo& e) { e.vertical = alineacion; });
}
RangoExcel& RangoExcel::AjustarTexto(bool si) {
  return Aplicar([&](HojaExcel::Estilo& e) { e.ajustar = si; });
}
RangoExcel& RangoExcel::Bloqueada(bool si) {
  return Aplicar([&](HojaExcel::Estilo& e) { e.bloqueada = si; });
}
RangoExcel& RangoExcel::FormulaOculta(bool si) {
  return Aplicar([&](HojaExcel::Estilo& e) { e.formulaOculta = si; });
}
RangoExcel& RangoExcel::FormatoNumero(const QString& formato) {
  return Aplicar([&](HojaExcel::Estilo& e) { e.formatoNumero = formato; });
}

// A shared edge is stored on both cells that meet there, so the two agree on its colour and the
// last call wins. Neighbours outside the range are created if needed, except past the sheet's
// limits, where there is none. Lines already set on other sides stay.
RangoExcel& RangoExcel::Borde(BordeExcel borde, int color) {
  if (todas_) throw ErrorLibro(QStringLiteral("Bordes en todas las celdas no admitidos"));
  // This order is also that of the bordes array and of kLados and kColores in Formatos::Para:
  // changing it here alone would draw lines on the wrong sides.
  enum { Izq, Sup, Der, Inf };
  // One edge of a cell and the facing edge of the cell across it.
  const auto linea = [&](int f, int c, int lado) {
    hoja_->CeldaEn(f, c).estilo.bordes[lado] = color;
    // The three tables are indexed by side: for Sup (1) the neighbour is one row up and the same
    // column, and its facing edge is Inf.
    static constexpr int kFrente[] = {Der, Inf, Izq, Sup};
    static constexpr int kDf[] = {0, -1, 0, 1};
    static constexpr int kDc[] = {-1, 0, 1, 0};
    const int fv = f + kDf[lado], cv = c + kDc[lado];
    if (fv >= 1 && cv >= 1 && fv <= kFilasMax && cv <= kColumnasMax)
      hoja_->CeldaEn(fv, cv).estilo.bordes[kFrente[lado]] = color;
  };
  switch (borde) {
    case BordeExcel::Izquierdo:
      for (int f = f1_; f <= f2_; ++f) linea(f, c1_, Izq);
      break;
    case BordeExcel::Derecho:
      for (int f = f1_; f <= f2_; ++f) linea(f, c2_, Der);
      break;
    case BordeExcel::Superior:
      for (int c = c1_; c <= c2_; ++c) linea(f1_, c, Sup);
      break;
    case BordeExcel::Inferior:
      for (int c = c1_; c <= c2_; ++c) linea(f2_, c, Inf);
      break;
    // Stops before the last column because its right edge is the outline: B2:D2 gets lines after B
    // and C, and a single column gets none.
    case BordeExcel::InteriorVertical:
      for (int f = f1_; f <= f2_; ++f)
        for (int c = c1_; c < c2_; ++c) linea(f, c, Der);
      break;
    case BordeExcel::InteriorHorizontal:
      for (int f = f1_; f < f2_; ++f)
        for (int c = c1_; c <= c2_; ++c) linea(f, c, Inf);
      break;
  }
  return *this;
}

// On all cells the heights of single rows are forgotten, so the new default wins over them; a row
// given a height later overrides it again. No cells are created.
RangoExcel& RangoExcel::AlturaFila(double puntos) {
  if (todas_) {
    hoja_->alturas_.clear();
    hoja_->alturaTodas_ = puntos;
    return *this;
  }
  for (int f = f1_; f <= f2_; ++f) hoja_->alturas_[f] = puntos;
  return *this;
}

// ---------------------------------------------------------------- HojaExcel

HojaExcel::HojaExcel(LibroExcel* libro, QString nombre) : libro_(libro), nombre_(std::move(nombre)) {}

// Guards the 1-based limits of the sheet. Positions are checked here before they are stored, so
// taking 1 off them in Guardar cannot go below 0, where the library's unsigned indices would wrap.
void HojaExcel::Verificar(int fila, int columna) const {
  if (fila < 1 || fila > kFilasMax || columna < 1 || columna > kColumnasMax)
    throw ErrorLibro(QStringLiteral("Referencia de celda fuera de la hoja: fila %1, columna %2").arg(fila).arg(columna));
}

// Returns the cell, creating it when missing. A new cell starts with the sheet's all-cells style,
// so a default set earlier reaches it, while one set later is copied in by Aplicar. Reading
// through here would create cells, which is why HojaExcel::Valor uses find.
HojaExcel::Contenido& HojaExcel::CeldaEn(int fila, int columna) {
  Verificar(fila, columna);
  const auto [it, nueva] = celdas_.try_emplace({fila, columna});
  if (nueva) it->second.estilo = estiloTodas_;
  return it->second;
}

// Sheet names, font names, number formats and cell texts pass through here on their way to the
// library: one character that XML rejects would leave a whole part of the workbook unreadable.
// Characters are dropped, not replaced, so the result may be shorter or empty.
QString TextoXml(const QString& texto) {
  QString limpio;
  limpio.reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i)
    if (CaracterXmlValido(texto, i)) limpio += texto.at(i);
  return limpio;
}

namespace {

// Little-endian, as ZIP stores its numbers: the loop starts at the highest byte, so the bytes 50
// 4B 05 06 read as 0x06054b50. The caller must have checked that i + 3 lies inside the array.
uint32_t Leer32(const QByteArray& b, qsizetype i) {
  uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<uint8_t>(b.at(i + k));
  return v;
}
uint16_t Leer16(const QByteArray& b, qsizetype i) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b.at(i)) | (static_cast<uint8_t>(b.at(i + 1)) << 8));
}

// A stored or deflated member of the package, inflated; false when it cannot be.
bool ExtraerMiembro(const QByteArray& zip, qsizetype datos, uint32_t comprimido, uint32_t tamano, uint16_t metodo,
                    QByteArray* salida) {
  // A member whose data would run past the end of the archive is rejected before a byte of it is
  // read.
  if (datos < 0 || datos + static_cast<qsizetype>(comprimido) > zip.size()) return false;
  if (metodo == 0) {
    *salida = zip.mid(datos, comprimido);
    return comprimido == tamano;
  }
  // Method 8 is deflate. The size comes from the file itself, so the limit of 256 MiB stops a
  // damaged header from asking for a huge buffer.
  if (metodo != 8 || tamano > (256u << 20)) return false;
  salida->resize(static_cast<qsizetype>(tamano));
  z_stream zs;
  std::memset(&zs, 0, sizeof zs);
  // Negative window bits select raw deflate, which is what a ZIP member holds: there is no zlib
  // header or trailer around it.
  if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) return false;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + datos));
  zs.avail_in = comprimido;
  zs.next_out = reinterpret_cast<Bytef*>(salida->data());
  zs.avail_out = tamano;
  // The output buffer has the declared size, so this one call must reach the end of the stream.
  // Data that is cut short or inflates to another size fails the final test. inflateEnd runs
  // before that test so that the state is released in both cases.
  const int r = inflate(&zs, Z_FINISH);
  inflateEnd(&zs);
  return r == Z_STREAM_END && zs.total_out == tamano;
}

}  // namespace

// Walks the ZIP from the back: end record, central directory, then the .xml and .rels members,
// which are inflated and parsed to the end. Other members, such as pictures, get just their
// directory entry checked. The first failure sets motivo, when given, and stops the walk.
bool ComprobarXlsx(const QString& ruta, QString* motivo) {
  const auto fallar = [&](const QString& texto) {
    if (motivo) *motivo = texto;
    return false;
  };
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) return fallar(QStringLiteral("No se puede leer el libro escrito"));
  const QByteArray zip = archivo.readAll();
  // The end-of-directory record lies in the last 22 bytes plus a comment of up to 64 KiB.
  qsizetype fin = -1;
  // With no archive comment the first try, at size - 22, is already the match. A file shorter than
  // 22 bytes skips the loop and leaves fin at -1.
  for (qsizetype i = zip.size() - 22; i >= 0 && i >= zip.size() - 22 - 65535; --i)
    if (Leer32(zip, i) == 0x06054b50u) {
      fin = i;
      break;
    }
  if (fin < 0) return fallar(QStringLiteral("El libro escrito no es un archivo .xlsx completo"));
  // The end record holds the number of members at offset 10 and the start of the directory at
  // offset 16.
  const uint16_t miembros = Leer16(zip, fin + 10);
  qsizetype p = Leer32(zip, fin + 16);
  for (int n = 0; n < miembros; ++n) {
    // A directory entry has 46 fixed bytes before its name. They must lie inside the file before
    // its fields are read, and the signature shows that the walk is still aligned.
    if (p + 46 > zip.size() || Leer32(zip, p) != 0x02014b50u)
      return fallar(QStringLiteral("El directorio del libro escrito está dañado"));
    const uint16_t metodo = Leer16(zip, p + 10);
    const uint32_t comprimido = Leer32(zip, p + 20);
    const uint32_t tamano = Leer32(zip, p + 24);
    const uint16_t largoNombre = Leer16(zip, p + 28);
    const qsizetype local = Leer32(zip, p + 42);
    if (p + 46 + largoNombre > zip.size()) return fallar(QStringLiteral("El directorio del libro escrito está dañado"));
    const QString nombre = QString::fromUtf8(zip.mid(p + 46, largoNombre));
    // Name, extra field and comment follow the fixed part: with lengths 11, 0 and 0 the next entry
    // starts 57 bytes on. Advancing here, before the skip below, keeps the walk moving past
    // members that are not parsed.
    p += 46 + largoNombre + Leer16(zip, p + 30) + Leer16(zip, p + 32);
    if (!nombre.endsWith(QLatin1String(".xml")) && !nombre.endsWith(QLatin1String(".rels"))) continue;
    if (local + 30 > zip.size() || Leer32(zip, local) != 0x04034b50u)
      return fallar(QStringLiteral("El libro escrito está dañado en %1").arg(nombre));
    // The local header has its own name and extra lengths, and its extra field may differ in
    // length from the directory's, so the data position is worked out from these.
    const qsizetype datos = local + 30 + Leer16(zip, local + 26) + Leer16(zip, local + 28);
    QByteArray xml;
    if (!ExtraerMiembro(zip, datos, comprimido, tamano, metodo, &xml))
      return fallar(QStringLiteral("El libro escrito está dañado en %1").arg(nombre));
    // Reading the tokens is the check itself. atEnd also turns true after an error, so a malformed
    // part ends the loop and hasError tells the two apart.
    QXmlStreamReader lector(xml);
    while (!lector.atEnd()) lector.readNext();
    if (lector.hasError())
      return fallar(QStringLiteral("El libro escrito no es válido en %1: %2").arg(nombre, lector.errorString()));
  }
  return true;
}

// Filters the name, checks it and compares it with the other sheets before storing it, so a
// rejected name leaves the old one. Names that differ just in case clash, as they do in the
// spreadsheet; the sheet itself is skipped, so it can go from datos to Datos.
void HojaExcel::FijarNombre(const QString& tecleado) {
  // Characters XML cannot hold would leave workbook.xml unreadable: they are dropped.
  const QString nombre = TextoXml(tecleado);
  static const QString kProhibidos = QStringLiteral(":\\/?*[]");
  bool valido = !nombre.isEmpty() && nombre.size() <= 31 && !nombre.startsWith(QLatin1Char('\'')) &&
                !nombre.endsWith(QLatin1Char('\''));
  for (const QChar ch : nombre)
    if (kProhibidos.contains(ch)) valido = false;
  if (!valido)
    throw ErrorLibro(QStringLiteral("El nombre de hoja \"%1\" no es válido: de 1 a 31 caracteres, sin : \\ / ? * [ ] "
                                    "y sin apóstrofo al principio ni al final")
                         .arg(nombre));
  for (const auto& otra : libro_->hojas_)
    if (otra.get() != this && otra->nombre_.compare(nombre, Qt::CaseInsensitive) == 0)
      throw ErrorLibro(QStringLiteral("Ya existe una hoja con el nombre \"%1\"").arg(nombre));
  nombre_ = nombre;
}

// Parses one or two corners into numeros as row, column, row, column: $B$6:B12 becomes 6, 2, 12,
// 2. The limits in the two scanning loops stop the numbers before they overflow an int. A text
// left half read that way is invalid, while a number just past its limit, or row 0, is left for
// Verificar to reject.
RangoExcel HojaExcel::Rango(const QString& direccion) {
  // "B6" or "B6:B12" (absolute marks allowed).
  int numeros[4] = {0, 0, 0, 0};
  const QStringList partes = QString(direccion).remove(QLatin1Char('$')).trimmed().toUpper().split(QLatin1Char(':'));
  bool valida = partes.size() == 1 || partes.size() == 2;
  for (int p = 0; valida && p < partes.size(); ++p) {
    const QString& s = partes[p];
    int i = 0, columna = 0, fila = 0;
    while (i < s.size() && s[i] >= u'A' && s[i] <= u'Z' && columna <= kColumnasMax) columna = columna * 26 + (s[i++].unicode() - u'A' + 1);
    // The letters have been read in base 26 with A as 1: AB gives 1 * 26 + 2 = 28, the inverse of
    // LetraColumna.
    const int inicioFila = i;
    while (i < s.size() && s[i].isDigit() && fila <= kFilasMax) fila = fila * 10 + s[i++].digitValue();
    // Needs at least one letter, at least one digit and nothing left over: B, 6 and B6X all fail.
    valida = i == s.size() && inicioFila > 0 && i > inicioFila;
    numeros[2 * p] = fila;
    numeros[2 * p + 1] = columna;
  }
  if (!valida) throw ErrorLibro(QStringLiteral("Referencia no válida: \"%1\"").arg(direccion));
  if (partes.size() == 1) {
    numeros[2] = numeros[0];
    numeros[3] = numeros[1];
  }
  return Rango(numeros[0], numeros[1], numeros[2], numeros[3]);
}

// Any two opposite corners will do, since the RangoExcel constructor sorts them; both must lie on
// the sheet.
RangoExcel HojaExcel::Rango(int fila1, int columna1, int fila2, int columna2) {
  Verificar(fila1, columna1);
  Verificar(fila2, columna2);
  return RangoExcel(this, fila1, columna1, fila2, columna2, false);
}

RangoExcel HojaExcel::Celda(int fila, int columna) { return Rango(fila, columna, fila, columna); }

// The flag spares the style setters a walk over the full grid. Writing values, merging and borders
// refuse such a range.
RangoExcel HojaExcel::Celdas() { return RangoExcel(this, 1, 1, kFilasMax, kColumnasMax, true); }

QVariant HojaExcel::Valor(int fila, int columna) const {
  const auto it = celdas_.find({fila, columna});
  return it == celdas_.end() ? QVariant() : it->second.valor;
}

// Column 1 is just a handle to the row: AlturaFila stores heights by row and creates no cell.
void HojaExcel::FijarAlturaFila(int fila, double puntos) { Celda(fila, 1).AlturaFila(puntos); }

void HojaExcel::FijarAnchoColumna(int columna, double caracteres) {
  Verificar(1, columna);
  anchos_[columna] = caracteres;
}

void HojaExcel::OcultarLineasDivision() { sinLineas_ = true; }

// The cell given is the first one that scrolls: the rows above it and the columns to its left stay
// in view.
void HojaExcel::InmovilizarPaneles(int fila, int columna) {
  Verificar(fila, columna);
  paneles_ = {fila, columna};
}

void HojaExcel::SeleccionarCelda(int fila, int columna) {
  Verificar(fila, columna);
  seleccion_ = {fila, columna};
}

void HojaExcel::InsertarImagen(int fila, int columna, const QImage& imagen) { InsertarImagen(fila, columna, imagen, 1.0); }

// Encodes the picture as PNG at once, so later changes to the QImage do not matter. The conversion
// drops the alpha channel, the resolution is set to 96 dpi so that the library does not rescale
// the picture by the file's own, and the pixel width is kept for AnchoUsado. dx and dy shift it
// from the cell's top left corner.
void HojaExcel::InsertarImagen(int fila, int columna, const QImage& imagen, double escala, int dx, int dy) {
  Verificar(fila, columna);
  // The negated test also turns away NaN.
  if (!(escala > 0)) throw ErrorLibro(QStringLiteral("Escala de imagen no válida"));
  if (imagen.isNull()) throw ErrorLibro(QStringLiteral("La imagen está vacía"));
  QImage copia = imagen.convertToFormat(QImage::Format_RGB32);
  copia.setDotsPerMeterX(kPuntosPorMetro96);
  copia.setDotsPerMeterY(kPuntosPorMetro96);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!copia.save(&buffer, "PNG")) throw ErrorLibro(QStringLiteral("No se pudo convertir la imagen"));
  imagenes_.push_back({fila, columna, png, escala, dx, dy, copia.width()});
}

// Turns a width in characters into pixels: 7 per character plus 5 of padding, so 8.43 gives 59 + 5
// = 64. Below 1 the padding shrinks too and the width runs straight from 0 to 12, where the other
// branch starts: 0.5 gives 6.
int PixelesAnchoColumna(double caracteres) {
  return caracteres < 1 ? int(caracteres * 12 + 0.5) : int(caracteres * 7 + 0.5) + 5;
}

// Percentage by which text of this size must grow to reach kPuntosLegibles, and at least 100. The
// 1e-9 keeps rounding noise from adding a point: 1.1 * 100 comes out slightly above 110 in double
// and would go up to 111. Zero, negative and NaN sizes give 100.
int EscalaLegible(double puntos) {
  if (!(puntos > 0)) return 100;
  return static_cast<int>(std::ceil(std::max(1.0, kPuntosLegibles / puntos) * 100 - 1e-9));
}

// Turns the page sideways when the content is wider than the upright paper between its margins at
// 96 pixels per inch: on 8.5 inches with margins of 0.7 the limit is 7.1 * 96 = 681.6 pixels.
// Either way the sheet is fitted to one page across.
PaginaExcel PaginaSegunAncho(double pixeles) {
  PaginaExcel p;
  p.paginasAncho = 1;
  const double papel = p.a4 ? 210 / 25.4 : 8.5;  // inches across an upright page
  p.horizontal = pixeles > (papel - p.margenIzquierdo - p.margenDerecho) * 96;
  return p;
}

// Right edge, in pixels, of the last column with a cell or of the picture that reaches furthest.
// Cells that hold just a style count too. A picture 200 pixels wide at scale 0.5 with dx 10 in
// column 2, after one column of default width, ends at 64 + 10 + 100 = 174.
double HojaExcel::AnchoUsado() const {
  auto izquierda = [&](int columna) {
    double x = 0;
    for (int c = 1; c < columna; ++c) {
      const auto it = anchos_.find(c);
      x += PixelesAnchoColumna(it == anchos_.end() ? 8.43 : it->second);
    }
    return x;
  };
  int ultima = 0;
  for (const auto& celda : celdas_) ultima = std::max(ultima, celda.first.second);
  // One past the last column, because izquierda adds up the columns before its argument; with no
  // cells it gives 0.
  double ancho = izquierda(ultima + 1);
  for (const Imagen& i : imagenes_) ancho = std::max(ancho, izquierda(i.columna) + i.dx + i.ancho * i.escala);
  return ancho;
}

// Checks the breaks and title rows before storing, so a throw leaves the earlier set-up in place.
// A first title row of 0 means no repeated rows, and then the last one is not looked at.
void HojaExcel::ConfigurarPagina(const PaginaExcel& pagina) {
  for (int fila : pagina.saltos) Verificar(fila, 1);
  for (int columna : pagina.saltosColumnas) Verificar(1, columna);
  if (pagina.primeraFilaTitulos > 0) Verificar(pagina.ultimaFilaTitulos, 1);
  pagina_ = pagina;
}

void HojaExcel::InsertarImagen(int fila, int columna, const QString& archivo) {
  const QImage imagen(archivo);
  if (imagen.isNull()) throw ErrorLibro(QStringLiteral("No se puede leer la imagen \"%1\"").arg(archivo));
  InsertarImagen(fila, columna, imagen);
}

// ---------------------------------------------------------------- LibroExcel

LibroExcel::LibroExcel() {
  // The workbook gets its own copy of the palette, already in value order, so recolouring an index
  // does not reach other workbooks.
  for (int i = 0; i < 56; ++i) paleta_[static_cast<std::size_t>(i)] = ValorDesdeRRGGBB(kPaletaEstandar[i]);
  hojas_.push_back(std::unique_ptr<HojaExcel>(new HojaExcel(this, QStringLiteral("Hoja1"))));
}

LibroExcel::~LibroExcel() = default;

HojaExcel& LibroExcel::Hoja(int n) {
  if (n < 1 || n > NumeroHojas()) throw ErrorLibro(QStringLiteral("No existe la hoja %1").arg(n), 9);
  return *hojas_[static_cast<std::size_t>(n - 1)];
}

// Starts at the sheet count plus one and climbs until the name is free: with Hoja1 and Hoja3 it
// tries Hoja3, then takes Hoja4. The returned reference points to an object held by unique_ptr, so
// it stays valid when more sheets are added.
HojaExcel& LibroExcel::AgregarHoja() {
  int n = NumeroHojas() + 1;
  const auto existe = [this](const QString& nombre) {
    return std::any_of(hojas_.begin(), hojas_.end(),
                       [&](const auto& h) { return h->nombre_.compare(nombre, Qt::CaseInsensitive) == 0; });
  };
  while (existe(QStringLiteral("Hoja%1").arg(n))) ++n;
  hojas_.push_back(std::unique_ptr<HojaExcel>(new HojaExcel(this, QStringLiteral("Hoja%1").arg(n))));
  return *hojas_.back();
}

void LibroExcel::ActivarHoja(int n) {
  // Called for its range check: an invalid number throws before activa_ changes.
  Hoja(n);
  activa_ = n;
}

// The new colour also reaches cells styled earlier, since they store the index and it is resolved
// on saving. Bits above the three colour bytes are masked off.
void LibroExcel::FijarColorPaleta(int indice, uint32_t rgb) {
  if (!IndiceValido(indice)) throw ErrorLibro(QStringLiteral("Índice de color fuera de la paleta: %1").arg(indice), 9);
  paleta_[static_cast<std::size_t>(indice - 1)] = rgb & 0xFFFFFF;
}

uint32_t LibroExcel::ColorPaleta(int indice) const {
  return IndiceValido(indice) ? paleta_[static_cast<std::size_t>(indice - 1)] : 0;
}

namespace {

// Builds one lxw format per distinct resolved style.
class Formatos {
 public:
  // Keeps references, so the normal font and the workbook must outlive it; in Guardar both belong
  // to the LibroExcel being saved.
  Formatos(lxw_workbook* libro, const LetraExcel& normal, const LibroExcel& paleta)
      : libro_(libro), normal_(normal), paleta_(paleta) {}

  // Fills the unset properties from the normal font or from fixed defaults, then joins the
  // resolved values into a key. Cells that look the same share one format, so thousands of cells
  // may need just a few. Colours enter the key as RGB: two indices with the same colour give the
  // same format.
  template <class Estilo>
  lxw_format* Para(const Estilo& e) {
    const QString nombre = e.fuente.value_or(normal_.Nombre);
    const double tamano = e.tamano.value_or(normal_.Tamano);
    const bool negrita = e.negrita.value_or(normal_.Negrita);
    const bool cursiva = e.cursiva.value_or(normal_.Cursiva);
    const bool subrayado = e.subrayado.value_or(normal_.Subrayado);
    const bool tachado = e.tachado.value_or(normal_.Tachado);
    const int colorFuente = e.colorFuente.value_or(normal_.Color);
    const int interior = e.interior.value_or(SinColor);
    const int horizontal = static_cast<int>(e.horizontal.value_or(AlineacionHExcel::General));
    const int vertical = static_cast<int>(e.vertical.value_or(AlineacionVExcel::Inferior));
    const bool ajustar = e.ajustar.value_or(false);
    const bool bloqueada = e.bloqueada.value_or(true);
    const bool oculta = e.formulaOculta.value_or(false);
    const QString numero = e.formatoNumero.value_or(QString());

    // A property that changes the format must be in this list; if one were left out, cells that
    // differ in it would share the first format built.
    QStringList partes = {nombre, QString::number(tamano), QString::number(negrita), QString::number(cursiva),
                          QString::number(subrayado), QString::number(tachado), QString::number(Rgb(colorFuente)),
                          QString::number(Rgb(interior)), QString::number(horizontal), QString::number(vertical),
                          QString::number(ajustar), QString::number(bloqueada), QString::number(oculta), numero};
    // A dash means no line, while -1 is a line with no colour of its own, so the two get different
    // keys.
    for (const auto& b : e.bordes) partes << (b ? QString::number(Rgb(*b)) : QStringLiteral("-"));
    // The separator keeps neighbouring fields apart: without it 1 followed by 11 and 11 followed
    // by 1 would read alike.
    const QString clave = partes.join(QChar(0x1F));
    if (const auto it = cache_.find(clave); it != cache_.end()) return it->second;

    lxw_format* f = workbook_add_format(libro_);
    const QByteArray nombreUtf8 = TextoXml(nombre).toUtf8();
    format_set_font_name(f, nombreUtf8.constData());
    format_set_font_size(f, tamano);
    if (negrita) format_set_bold(f);
    if (cursiva) format_set_italic(f);
    if (subrayado) format_set_underline(f, LXW_UNDERLINE_SINGLE);
    if (tachado) format_set_font_strikeout(f);
    if (Rgb(colorFuente) >= 0) format_set_font_color(f, static_cast<lxw_color_t>(Rgb(colorFuente)));
    if (Rgb(interior) >= 0) {
      // The background colour shows as a plain fill just with a solid pattern; without one the
      // cell would look empty.
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, static_cast<lxw_color_t>(Rgb(interior)));
    }
    switch (static_cast<AlineacionHExcel>(horizontal)) {
      case AlineacionHExcel::Izquierda: format_set_align(f, LXW_ALIGN_LEFT); break;
      case AlineacionHExcel::Centro: format_set_align(f, LXW_ALIGN_CENTER); break;
      case AlineacionHExcel::Derecha: format_set_align(f, LXW_ALIGN_RIGHT); break;
      case AlineacionHExcel::General: break;
    }
    switch (static_cast<AlineacionVExcel>(vertical)) {
      case AlineacionVExcel::Superior: format_set_align(f, LXW_ALIGN_VERTICAL_TOP); break;
      case AlineacionVExcel::Centro: format_set_align(f, LXW_ALIGN_VERTICAL_CENTER); break;
      case AlineacionVExcel::Inferior: break;
    }
    if (ajustar) format_set_text_wrap(f);
    // Cells are locked by default in the spreadsheet, so just the opposite needs a call.
    if (!bloqueada) format_set_unlocked(f);
    if (oculta) format_set_hidden(f);
    if (!numero.isEmpty()) format_set_num_format(f, TextoXml(numero).toUtf8().constData());
    using Lado = void (*)(lxw_format*, uint8_t);
    using ColorLado = void (*)(lxw_format*, lxw_color_t);
    // Same order as the sides in RangoExcel::Borde, because the loop uses one index for both.
    static constexpr Lado kLados[] = {format_set_left, format_set_top, format_set_right, format_set_bottom};
    static constexpr ColorLado kColores[] = {format_set_left_color, format_set_top_color, format_set_right_color,
                                             format_set_bottom_color};
    for (std::size_t i = 0; i < 4; ++i) {
      if (!e.bordes[i]) continue;
      kLados[i](f, LXW_BORDER_THIN);
      if (Rgb(*e.bordes[i]) >= 0) kColores[i](f, static_cast<lxw_color_t>(Rgb(*e.bordes[i])));
    }
    cache_.emplace(clave, f);
    return f;
  }

 private:
  // RRGGBB of a palette index; -1 for automatic or none.
  int64_t Rgb(int indice) const {
    // Signed 64 bits hold the library's colours, black's special code included, and still leave -1
    // free to mean that no colour is set.
    if (indice < 1 || indice > 56) return -1;
    return static_cast<int64_t>(RRGGBBDesdeValor(paleta_.ColorPaleta(indice)));
  }

  lxw_workbook* libro_;
  const LetraExcel& normal_;
  const LibroExcel& paleta_;
  std::map<QString, lxw_format*> cache_;
};

// The writer's failures in the program's words.
QString TextoError(lxw_error e) {
  switch (e) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return QStringLiteral("no hay memoria suficiente");
    case LXW_ERROR_CREATING_XLSX_FILE: return QStringLiteral("no se pudo crear el archivo");
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE: return QStringLiteral("no se pudo usar un archivo temporal");
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: return QStringLiteral("no se pudo comprimir el libro");
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED: return QStringLiteral("un nombre de hoja pasa de 31 caracteres");
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER: return QStringLiteral("un nombre de hoja tiene caracteres no válidos");
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE: return QStringLiteral("un nombre de hoja empieza o termina con apóstrofo");
    case LXW_ERROR_SHEETNAME_ALREADY_USED: return QStringLiteral("dos hojas tienen el mismo nombre");
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
      return QStringLiteral("un texto pasa de los 32,767 caracteres que admite una celda");
    case LXW_ERROR_32_STRING_LENGTH_EXCEEDED:
    case LXW_ERROR_128_STRING_LENGTH_EXCEEDED:
    case LXW_ERROR_255_STRING_LENGTH_EXCEEDED: return QStringLiteral("un texto es más largo de lo que admite el libro");
    case LXW_ERROR_IMAGE_DIMENSIONS: return QStringLiteral("una imagen no tiene un tamaño válido");
    // A code not listed above comes out as its number, so the failure can still be identified.
    default: return QStringLiteral("error %1 al escribir el libro").arg(int(e));
  }
}

}  // namespace

// A file that exists keeps its permissions when it is replaced. A new one gets those that the
// process would give a file it creates normally, read and write for all less the umask.
QFileDevice::Permissions PermisosArchivoNuevo(const QString& ruta) {
  if (QFileInfo::exists(ruta)) return QFile::permissions(ruta);
  // The kernel reports the umask without changing it; setting it back and forth is the fallback.
  mode_t mascara = 0;
  bool leida = false;
  QFile estado(QStringLiteral("/proc/self/status"));
  if (estado.open(QIODevice::ReadOnly | QIODevice::Text)) {
    // The mask is written in octal, hence base 8. If the line is absent or does not parse, leida
    // stays false and the fallback runs.
    for (const QByteArray& linea : estado.readAll().split('\n'))
      if (linea.startsWith("Umask:")) mascara = static_cast<mode_t>(linea.mid(6).trimmed().toUInt(&leida, 8));
  }
  if (!leida) {
    // umask gives the old mask just by setting a new one, and does so for the whole process, so
    // the next line puts it back at once.
    mascara = ::umask(0);
    ::umask(mascara);
  }
  // With a mask of 022 this is 0666 & ~022 = 0644: read and write for the owner, read for the
  // rest.
  const mode_t modo = 0666 & ~mascara;
  QFileDevice::Permissions p;
  const std::pair<mode_t, QFileDevice::Permissions> bits[] = {
      {S_IRUSR, QFileDevice::ReadOwner | QFileDevice::ReadUser}, {S_IWUSR, QFileDevice::WriteOwner | QFileDevice::WriteUser},
      {S_IRGRP, QFileDevice::ReadGroup}, {S_IWGRP, QFileDevice::WriteGroup},
      {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther}};
  for (const auto& [bit, permiso] : bits)
    if (modo & bit) p |= permiso;
  return p;
}

// Checks the folder, reserves a temporary name, writes and closes the workbook, verifies it and
// renames it, in that order. The target is not touched before the rename, so a failure up to then
// leaves the earlier file as it was, and the temporary file goes away with temporal. error and
// discoLleno may be null.
bool LibroExcel::Guardar(const QString& ruta, QString* error, bool* discoLleno) const {
  const QFileInfo destino(ruta);
  if (discoLleno) *discoLleno = false;
  // Cleared so that fallar does not report a full disk because of a value left by some earlier
  // call.
  errno = 0;
  const auto fallar = [&](const QString& motivo) {
    if (error) *error = motivo;
    // The zip writer reports a failed write without its cause: errno, or a disk left with
    // almost no room, tells a full disk apart.
    const int causa = errno;
    if (discoLleno) {
      const QStorageInfo disco(destino.absolutePath());
      *discoLleno = causa == ENOSPC || causa == EDQUOT ||
                    (disco.isValid() && disco.bytesAvailable() >= 0 && disco.bytesAvailable() < 65536);
    }
    return false;
  };
  if (ruta.isEmpty() || !destino.absoluteDir().exists())
    return fallar(QStringLiteral("No existe la carpeta \"%1\"").arg(QDir::toNativeSeparators(destino.absolutePath())));

  // Placed in the target's folder so that the final rename stays within one file system; a rename
  // across two of them fails.
  QTemporaryFile temporal(destino.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.tmp").arg(destino.fileName())));
  temporal.setAutoRemove(true);
  if (!temporal.open())
    return fallar(QStringLiteral("No se puede escribir en la carpeta \"%1\"").arg(QDir::toNativeSeparators(destino.absolutePath())));
  const QString nombreTemporal = temporal.fileName();
  // The file was opened just to reserve its name, and the library opens the path itself. Closing
  // keeps both the file and its automatic removal.
  temporal.close();

  const QByteArray rutaTemporal = QFile::encodeName(nombreTemporal);
  lxw_workbook* libro = workbook_new(rutaTemporal.constData());
  if (!libro) return fallar(QStringLiteral("No se puede crear el libro"));

  // The "Normal" style is the workbook's first format; libxlsxwriter has no call for it.
  if (lxw_format* normal = STAILQ_FIRST(libro->formats)) {
    const QByteArray nombre = TextoXml(fuenteNormal_.Nombre).toUtf8();
    format_set_font_name(normal, nombre.constData());
    format_set_font_size(normal, fuenteNormal_.Tamano);
    if (fuenteNormal_.Negrita) format_set_bold(normal);
    if (fuenteNormal_.Cursiva) format_set_italic(normal);
    if (fuenteNormal_.Subrayado) format_set_underline(normal, LXW_UNDERLINE_SINGLE);
    if (fuenteNormal_.Tachado) format_set_font_strikeout(normal);
    if (IndiceValido(fuenteNormal_.Color)) format_set_font_color(normal, RRGGBBDesdeValor(ColorPaleta(fuenteNormal_.Color)));
  }

  Formatos formatos(libro, fuenteNormal_, *this);
  lxw_error primerError = LXW_NO_ERROR;
  // Keeps the first failure and lets the writing go on, since workbook_close has to run in either
  // case to free the library's memory.
  const auto anotar = [&](lxw_error e) {
    if (e != LXW_NO_ERROR && primerError == LXW_NO_ERROR) primerError = e;
  };
  // When the vector grows, the QByteArray objects move but their characters do not, so pointers
  // already handed to the library stay valid.
  std::vector<QByteArray> textos;  // kept alive until the workbook is closed

  for (std::size_t n = 0; n < hojas_.size(); ++n) {
    const HojaExcel& h = *hojas_[n];
    textos.push_back(TextoXml(h.nombre_).toUtf8());
    lxw_worksheet* hoja = workbook_add_worksheet(libro, textos.back().constData());
    // The library refuses a sheet by returning null with no code, so one is supplied here. The
    // break still leads to workbook_close.
    if (!hoja) {
      anotar(LXW_ERROR_SHEETNAME_ALREADY_USED);
      break;
    }
    if (h.alturaTodas_) worksheet_set_default_row(hoja, *h.alturaTodas_, LXW_FALSE);
    for (const auto& [fila, altura] : h.alturas_) {
      // The library writes no height for a row of its own default, 15 points, even when the
      // sheet's rows are taller; the next double up is written as 15 all the same.
      const double alto = altura == LXW_DEF_ROW_HEIGHT && h.alturaTodas_ && *h.alturaTodas_ != altura
                              ? std::nextafter(altura, altura + 1)
                              : altura;
      anotar(worksheet_set_row(hoja, static_cast<lxw_row_t>(fila - 1), alto, nullptr));
    }
    if (h.alturaTodas_ && *h.alturaTodas_ != LXW_DEF_ROW_HEIGHT) {
      // A row that holds a cell is 15 points high to the library unless it is given a height,
      // although it shows at the sheet's height: a picture over such rows would be anchored as
      // if they were 20 pixels high and stretched when the sheet is opened.
      std::set<int> conCeldas;
      for (const auto& celda : h.celdas_) conCeldas.insert(celda.first.first);
      // Merged rows count even without cells of their own, because the merge below writes
      // formatted cells into them.
      for (const auto& m : h.combinaciones_)
        for (int fila = m.f1; fila <= m.f2; ++fila) conCeldas.insert(fila);
      for (const int fila : conCeldas)
        if (!h.alturas_.count(fila))
          anotar(worksheet_set_row(hoja, static_cast<lxw_row_t>(fila - 1), *h.alturaTodas_, nullptr));
    }
    for (const auto& [columna, ancho] : h.anchos_)
      anotar(worksheet_set_column(hoja, static_cast<lxw_col_t>(columna - 1), static_cast<lxw_col_t>(columna - 1), ancho,
                                  nullptr));
    // Merges go before the cells: a merge writes an empty first cell and one format over its whole
    // area, and the cell loop below then puts the real value and styles on top. In the opposite
    // order the value would be lost.
    for (const auto& m : h.combinaciones_) {
      const auto it = h.celdas_.find({m.f1, m.c1});
      lxw_format* f = formatos.Para(it != h.celdas_.end() ? it->second.estilo : h.estiloTodas_);
      anotar(worksheet_merge_range(hoja, static_cast<lxw_row_t>(m.f1 - 1), static_cast<lxw_col_t>(m.c1 - 1),
                                   static_cast<lxw_row_t>(m.f2 - 1), static_cast<lxw_col_t>(m.c2 - 1), "", f));
      // The merge fills its area with the first cell's format; cells that were never set take
      // the sheet's own (their borders are theirs, not the first cell's).
      for (int fila = m.f1; fila <= m.f2; ++fila)
        for (int columna = m.c1; columna <= m.c2; ++columna)
          if (!h.celdas_.count({fila, columna}))
            anotar(worksheet_write_blank(hoja, static_cast<lxw_row_t>(fila - 1), static_cast<lxw_col_t>(columna - 1),
                                         formatos.Para(h.estiloTodas_)));
    }
    for (const auto& [posicion, celda] : h.celdas_) {
      const auto fila = static_cast<lxw_row_t>(posicion.first - 1);
      const auto columna = static_cast<lxw_col_t>(posicion.second - 1);
      lxw_format* f = formatos.Para(celda.estilo);
      const QVariant& v = celda.valor;
      // The type held by the QVariant picks the kind of cell. Integers go through double, which is
      // exact up to 2^53, and types not listed are written as their text.
      switch (v.typeId()) {
        case QMetaType::UnknownType:
          anotar(worksheet_write_blank(hoja, fila, columna, f));
          break;
        case QMetaType::Bool:
          anotar(worksheet_write_boolean(hoja, fila, columna, v.toBool(), f));
          break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
          anotar(worksheet_write_number(hoja, fila, columna, v.toDouble(), f));
          break;
        default: {
          const QString texto = v.toString();
          // An empty text becomes a blank cell, so its borders and fill are still drawn.
          if (texto.isEmpty()) {
            anotar(worksheet_write_blank(hoja, fila, columna, f));
          } else {
            textos.push_back(TextoXml(texto).toUtf8());
            anotar(worksheet_write_string(hoja, fila, columna, textos.back().constData(), f));
          }
        }
      }
    }
    for (const auto& imagen : h.imagenes_) {
      lxw_image_options opciones{};
      opciones.x_offset = imagen.dx;
      opciones.y_offset = imagen.dy;
      opciones.x_scale = opciones.y_scale = imagen.escala;
      // The picture keeps its place and size when rows or columns are resized later.
      opciones.object_position = LXW_OBJECT_DONT_MOVE_DONT_SIZE;
      anotar(worksheet_insert_image_buffer_opt(hoja, static_cast<lxw_row_t>(imagen.fila - 1),
                                               static_cast<lxw_col_t>(imagen.columna - 1),
                                               reinterpret_cast<const unsigned char*>(imagen.png.constData()),
                                               static_cast<size_t>(imagen.png.size()), &opciones));
    }
    std::vector<lxw_row_t> saltos;  // kept until the workbook is closed
    std::vector<lxw_col_t> saltosColumnas;
    if (!h.sinPagina_) {
      // A sheet whose writer set no page set-up prints one page wide all the same.
      const PaginaExcel p = h.pagina_ ? *h.pagina_ : PaginaSegunAncho(h.AnchoUsado());
      if (p.horizontal)
        worksheet_set_landscape(hoja);
      else
        worksheet_set_portrait(hoja);
      worksheet_set_paper(hoja, p.a4 ? 9 : 1);
      worksheet_set_margins(hoja, p.margenIzquierdo, p.margenDerecho, p.margenSuperior, p.margenInferior);
      if (p.centrarHorizontal) worksheet_center_horizontally(hoja);
      // Fitting wins over a fixed scale. The 0 for the height lets the sheet run to as many pages
      // down as it needs, and a scale is held between 10 and 400: 5 is written as 10.
      if (p.paginasAncho > 0) worksheet_fit_to_pages(hoja, static_cast<uint16_t>(p.paginasAncho), 0);
      else if (p.escala > 0) worksheet_set_print_scale(hoja, static_cast<uint16_t>(std::clamp(p.escala, 10, 400)));
      // A break before column c (1-based) is written as c - 1; column 1 never takes one.
      for (int columna : p.saltosColumnas)
        if (columna > 1) saltosColumnas.push_back(static_cast<lxw_col_t>(columna - 1));
      // The library reads the list up to a 0, so one is appended after sorting. A break at column
      // 1 would itself be a 0 and end the list early, which is why it was left out above.
      if (!saltosColumnas.empty()) {
        std::sort(saltosColumnas.begin(), saltosColumnas.end());
        saltosColumnas.erase(std::unique(saltosColumnas.begin(), saltosColumnas.end()), saltosColumnas.end());
        saltosColumnas.push_back(0);
        anotar(worksheet_set_v_pagebreaks(hoja, saltosColumnas.data()));
      }
      if (p.primeraFilaTitulos > 0)
        anotar(worksheet_repeat_rows(hoja, static_cast<lxw_row_t>(p.primeraFilaTitulos - 1),
                                     static_cast<lxw_row_t>(p.ultimaFilaTitulos - 1)));
      // A break before row r (1-based) is written as r - 1; row 1 never takes one.
      for (int fila : p.saltos)
        if (fila > 1) saltos.push_back(static_cast<lxw_row_t>(fila - 1));
      if (!saltos.empty()) {
        // Breaks at rows 40, 1, 20 and 20 arrive here as 39, 19, 19 and leave as 19, 39, 0.
        std::sort(saltos.begin(), saltos.end());
        saltos.erase(std::unique(saltos.begin(), saltos.end()), saltos.end());
        saltos.push_back(0);
        anotar(worksheet_set_h_pagebreaks(hoja, saltos.data()));
      }
    }
    if (h.sinLineas_) worksheet_gridlines(hoja, LXW_HIDE_ALL_GRIDLINES);
    // The library takes the number of rows above and of columns to the left: row 2, column 1
    // becomes 1 and 0, which freezes the first row alone.
    if (h.paneles_)
      worksheet_freeze_panes(hoja, static_cast<lxw_row_t>(h.paneles_->first - 1),
                             static_cast<lxw_col_t>(h.paneles_->second - 1));
    if (h.seleccion_) {
      const auto f = static_cast<lxw_row_t>(h.seleccion_->first - 1);
      const auto c = static_cast<lxw_col_t>(h.seleccion_->second - 1);
      worksheet_set_selection(hoja, f, c, f, c);
    }
    // n counts from 0 here, while activa_ counts from 1.
    if (static_cast<int>(n) + 1 == activa_) worksheet_activate(hoja);
  }

  // The package is assembled and written in this call, so disk and compression failures surface
  // here. An error noted while filling the sheets is reported ahead of it, being the earlier one.
  const lxw_error cierre = workbook_close(libro);
  if (primerError != LXW_NO_ERROR) return fallar(TextoError(primerError));
  if (cierre != LXW_NO_ERROR) return fallar(TextoError(cierre));
  // What was written is read back before it replaces anything.
  QString motivo;
  if (!ComprobarXlsx(nombreTemporal, &motivo)) return fallar(motivo);

  // The temporary file was made private; the saved file is the user's.
  QFile::setPermissions(nombreTemporal, PermisosArchivoNuevo(destino.absoluteFilePath()));
  // This rename replaces an existing target, which QFile::rename would refuse to do. With ec it
  // reports a failure without throwing.
  std::error_code ec;
  std::filesystem::rename(std::filesystem::path(rutaTemporal.toStdString()),
                          std::filesystem::path(QFile::encodeName(destino.absoluteFilePath()).toStdString()), ec);
  if (ec) {
    // fallar looks at errno, while the rename reports through ec: copying the code lets a full
    // disk be recognised.
    errno = ec.value();
    return fallar(QStringLiteral("No se puede reemplazar \"%1\"").arg(QDir::toNativeSeparators(ruta)));
  }
  temporal.setAutoRemove(false);  // renamed: nothing left to remove
  return true;
}

// Recolours indices 41 to 55 of one workbook and leaves the rest of its palette as it was. Cells
// that already use those indices change too when saved.
void PaletaExcel(LibroExcel& libro) {
  static constexpr int kColores[15][3] = {
      {255, 236, 185}, {213, 220, 194}, {250, 205, 205}, {223, 222, 243}, {184, 209, 204},
      {251, 211, 183}, {200, 214, 242}, {233, 209, 220}, {255, 236, 185}, {220, 228, 205},
      {250, 207, 207}, {223, 213, 240}, {184, 209, 204}, {251, 211, 183}, {255, 244, 214}};
  for (int i = 0; i < 15; ++i) {
    const auto& c = kColores[i];
    // Red goes in the low byte: 255, 236, 185 becomes 0xB9ECFF. The last row, i = 14, lands on
    // index 55.
    libro.FijarColorPaleta(41 + i, static_cast<uint32_t>(c[0]) | (static_cast<uint32_t>(c[1]) << 8) |
                                       (static_cast<uint32_t>(c[2]) << 16));
  }
}

namespace {
// A false flag leaves that line as it was; it does not remove it. The inner lines have no effect
// on a range with a single row or column in their direction.
void Bordes(RangoExcel& rango, bool izquierdo, bool superior, bool derecho, bool inferior, bool interiorHorizontal,
            bool interiorVertical, int color) {
  if (izquierdo) rango.Borde(BordeExcel::Izquierdo, color);
  if (superior) rango.Borde(BordeExcel::Superior, color);
  if (inferior) rango.Borde(BordeExcel::Inferior, color);
  if (derecho) rango.Borde(BordeExcel::Derecho, color);
  if (interiorVertical) rango.Borde(BordeExcel::InteriorVertical, color);
  if (interiorHorizontal) rango.Borde(BordeExcel::InteriorHorizontal, color);
}
}  // namespace

void BordesCelda(RangoExcel& rango, bool izquierdo, bool superior, bool derecho, bool inferior,
                 bool interiorHorizontal, bool interiorVertical) {
  Bordes(rango, izquierdo, superior, derecho, inferior, interiorHorizontal, interiorVertical, ColorAutomatico);
}

// 15 is a palette index, not a colour: the shade follows the workbook's palette at the time of
// saving. PaletaExcel does not change that index.
void BordesCeldaGris(RangoExcel& rango, bool izquierdo, bool superior, bool derecho, bool inferior,
                     bool interiorHorizontal, bool interiorVertical) {
  Bordes(rango, izquierdo, superior, derecho, inferior, interiorHorizontal, interiorVertical, 15);
}

}  // namespace cimbra
