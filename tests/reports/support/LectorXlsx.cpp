/*
 * Finds one entry of a zip through its central directory, inflates it with zlib and reads
 * worksheet XML into a map from cell reference to text. CeldasXlsx loads the shared strings before
 * the sheet, because string cells hold only indexes into that table. A missing entry comes back as
 * an empty array, which ends the XML loops at once and leaves the map empty.
 */
#include "LectorXlsx.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <zlib.h>

namespace cimbra::prueba {

namespace {
// Little-endian; the uchar casts keep bytes from 0x80 up from sign-extending. The caller ensures i
// + 3 is inside b.
quint32 U32(const QByteArray& b, qsizetype i) {
  return quint32(uchar(b[i])) | quint32(uchar(b[i + 1])) << 8 | quint32(uchar(b[i + 2])) << 16 | quint32(uchar(b[i + 3])) << 24;
}
quint16 U16(const QByteArray& b, qsizetype i) { return quint16(uchar(b[i]) | uchar(b[i + 1]) << 8); }
}  // namespace

QByteArray EntradaZip(const QString& archivo, const QString& nombre) {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray z = f.readAll();
  // Searched from the back, since the end record follows all the entries.
  const qsizetype fin = z.lastIndexOf(QByteArray("PK\x05\x06", 4));
  if (fin < 0) return {};
  const quint16 entradas = U16(z, fin + 10);
  qsizetype p = U32(z, fin + 16);
  for (int e = 0; e < entradas && p + 46 <= z.size(); ++e) {
    const quint16 metodo = U16(z, p + 10);
    const quint32 comprimido = U32(z, p + 20), tamano = U32(z, p + 24);
    const quint16 ln = U16(z, p + 28), lx = U16(z, p + 30), lc = U16(z, p + 32);
    const quint32 local = U32(z, p + 42);
    const QString n = QString::fromUtf8(z.mid(p + 46, ln));
    // Advanced before the name test, so that continue lands on the next record.
    p += 46 + ln + lx + lc;
    if (n != nombre) continue;
    // The local header carries its own name and extra lengths, which may differ from the
    // directory's: local 0, a 20-byte name and no extra put the data at 50.
    const qsizetype datos = local + 30 + U16(z, local + 26) + U16(z, local + 28);
    const QByteArray crudo = z.mid(datos, comprimido);
    if (metodo == 0) return crudo;
    QByteArray salida(qsizetype(tamano), '\0');
    z_stream s{};
    // Negative window bits select raw deflate, as zip entries carry no zlib header.
    if (inflateInit2(&s, -MAX_WBITS) != Z_OK) return {};
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(crudo.data()));
    s.avail_in = uInt(crudo.size());
    s.next_out = reinterpret_cast<Bytef*>(salida.data());
    s.avail_out = uInt(salida.size());
    const int r = inflate(&s, Z_FINISH);
    inflateEnd(&s);
    return r == Z_STREAM_END ? salida : QByteArray();
  }
  return {};
}

QMap<QString, QString> CeldasXlsx(const QString& archivo, int hoja) {
  QStringList compartidas;
  {
    QXmlStreamReader x(EntradaZip(archivo, QStringLiteral("xl/sharedStrings.xml")));
    QString actual;
    bool dentro = false;
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement() && x.name() == QLatin1String("si")) {
        dentro = true;
        actual.clear();
      } else if (x.isStartElement() && x.name() == QLatin1String("t") && dentro) {
        // Rich text splits one string into several runs, joined here so that each si stays one
        // index.
        actual += x.readElementText();
      } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
        compartidas << actual;
        dentro = false;
      }
    }
  }
  QMap<QString, QString> celdas;
  QXmlStreamReader x(EntradaZip(archivo, QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja)));
  QString ref, tipo;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == QLatin1String("c")) {
      ref = x.attributes().value(QLatin1String("r")).toString();
      tipo = x.attributes().value(QLatin1String("t")).toString();
    } else if (x.isStartElement() && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
      const QString v = x.readElementText();
      celdas[ref] = tipo == QLatin1String("s") ? compartidas.value(v.toInt()) : v;
    }
  }
  return celdas;
}

}  // namespace cimbra::prueba
