/*
 * Unpacks an .xlsx package member by member and turns its XML into plain values that tests can
 * compare. The constructor loads shared strings and styles up front, because a cell holds just
 * indexes into them; Celda later resolves those indexes against compartidas_ and estilos_. The
 * other sheet queries parse the part they need on the spot, taking its bytes from Parte, which
 * runs the external command and keeps what it read in partes_. A reader therefore goes on showing
 * a part as it was when first read, so a test that saves the file again needs a new reader.
 */
#include "platform/workbook/LectorXlsx.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <array>

namespace cimbra::prueba {

namespace {

// Gives an empty string when the element names its colour by theme or index instead of rgb.
QString Color(const QXmlStreamAttributes& a) { return a.value(QStringLiteral("rgb")).toString(); }

// Builds an A1 address from 0-based indexes. Column letters are base 26 without a zero digit,
// hence the n - 1 in both steps: column 27 gives n = 28, letter B, then n = 1, letter A, so AB.
// Row 6 with column 3 gives D7.
QString Referencia(int filaCero, int columnaCero) {
  QString letras;
  for (int n = columnaCero + 1; n > 0; n = (n - 1) / 26) letras.prepend(QChar(u'A' + (n - 1) % 26));
  return letras + QString::number(filaCero + 1);
}

}  // namespace

bool HayUnzip() { return !QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty(); }

LectorXlsx::LectorXlsx(const QString& archivo) : archivo_(archivo) {
  const QByteArray estilos = Parte(QStringLiteral("xl/styles.xml"));
  valido_ = !estilos.isEmpty();
  if (!valido_) return;

  // When this part is missing Parte returns no bytes, the parser stops at its first read and
  // compartidas_ stays empty.
  QXmlStreamReader x(Parte(QStringLiteral("xl/sharedStrings.xml")));
  QString texto;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == u"si") texto.clear();
    if (x.isStartElement() && x.name() == u"t") texto += x.readElementText();
    // Empty strings are appended too: a cell refers to a string by its position here, and a gap
    // would shift those after it.
    if (x.isEndElement() && x.name() == u"si") compartidas_ << texto;
  }

  QMap<int, QString> formatos;
  std::vector<FuenteLeida> fuentes;
  std::vector<QString> rellenos;
  std::vector<std::array<BordeLeido, 4>> bordes;
  QXmlStreamReader s(estilos);
  QString seccion;
  BordeLeido* borde = nullptr;
  // One pass is enough because styles.xml places fonts, fills and borders ahead of cellXfs, whose
  // xf records refer to them by position. seccion tells apart elements that share a name across
  // lists.
  while (!s.atEnd()) {
    s.readNext();
    const auto nombre = s.name();
    const auto a = s.attributes();
    if (s.isStartElement()) {
      if (nombre == u"numFmt") formatos[a.value(QLatin1String("numFmtId")).toInt()] = a.value(QLatin1String("formatCode")).toString();
      else if (nombre == u"fonts" || nombre == u"fills" || nombre == u"borders" || nombre == u"cellXfs" ||
               nombre == u"cellStyleXfs")
        seccion = nombre.toString();
      else if (seccion == u"fonts" && nombre == u"font") fuentes.emplace_back();
      else if (seccion == u"fonts" && !fuentes.empty()) {
        auto& f = fuentes.back();
        if (nombre == u"b") f.negrita = true;
        if (nombre == u"i") f.cursiva = true;
        if (nombre == u"u") f.subrayado = true;
        if (nombre == u"strike") f.tachado = true;
        if (nombre == u"sz") f.tamano = a.value(QLatin1String("val")).toDouble();
        if (nombre == u"name") f.nombre = a.value(QLatin1String("val")).toString();
        if (nombre == u"color") f.color = Color(a);
      } else if (seccion == u"fills" && nombre == u"fill") rellenos.emplace_back();
      else if (seccion == u"fills" && nombre == u"fgColor" && !rellenos.empty()) rellenos.back() = Color(a);
      else if (seccion == u"borders" && nombre == u"border") bordes.emplace_back();
      else if (seccion == u"borders" && !bordes.empty()) {
        // The position in this list is the index into the four-sided array; the copies into
        // izquierdo, superior, derecho and inferior further down rely on the same order.
        static const QStringList lados = {QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("right"),
                                          QStringLiteral("bottom")};
        const auto i = lados.indexOf(nombre.toString());
        if (i >= 0) {
          borde = &bordes.back()[static_cast<std::size_t>(i)];
          borde->estilo = a.value(QLatin1String("style")).toString();
        } else if (nombre == u"color" && borde) {
          borde->color = Color(a);
        } else {
          // Another child, such as diagonal, closes the side; otherwise its colour would overwrite
          // that of the side before it.
          borde = nullptr;
        }
      } else if (seccion == u"cellXfs" && nombre == u"xf") {
        // The xf records of cellStyleXfs do not get here because that list sets its own seccion.
        // Mixing the two would shift the style indexes stored in the cells.
        EstiloLeido e;
        // A missing id reads as 0, the first entry. A negative one becomes a huge unsigned number
        // and fails the range checks below, which leaves the defaults of EstiloLeido.
        const auto fuente = static_cast<std::size_t>(a.value(QLatin1String("fontId")).toInt());
        const auto relleno = static_cast<std::size_t>(a.value(QLatin1String("fillId")).toInt());
        const auto b = static_cast<std::size_t>(a.value(QLatin1String("borderId")).toInt());
        if (fuente < fuentes.size()) e.fuente = fuentes[fuente];
        if (relleno < rellenos.size()) e.relleno = rellenos[relleno];
        if (b < bordes.size()) {
          e.izquierdo = bordes[b][0];
          e.superior = bordes[b][1];
          e.derecho = bordes[b][2];
          e.inferior = bordes[b][3];
        }
        // An id without a numFmt entry, such as 0 for General, gives an empty code.
        e.formatoNumero = formatos.value(a.value(QLatin1String("numFmtId")).toInt());
        estilos_.push_back(e);
      } else if (seccion == u"cellXfs" && nombre == u"alignment" && !estilos_.empty()) {
        estilos_.back().horizontal = a.value(QLatin1String("horizontal")).toString();
        estilos_.back().vertical = a.value(QLatin1String("vertical")).toString();
        estilos_.back().ajustar = a.value(QLatin1String("wrapText")) == u"1";
      } else if (seccion == u"cellXfs" && nombre == u"protection" && !estilos_.empty()) {
        estilos_.back().bloqueada = a.value(QLatin1String("locked")) != u"0";
      }
    }
  }
  if (!fuentes.empty()) normal_ = fuentes.front();
}

// Extracts one member to standard output through the command. An empty result can mean a missing
// member, a nonzero exit, a wait of more than 30 seconds or a command that did not start.
QByteArray LectorXlsx::Parte(const QString& miembro) const {
  const auto it = partes_.constFind(miembro);
  if (it != partes_.constEnd()) return *it;
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archivo_, miembro});
  // Returns before the cache is written, so a later call tries again.
  if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0) return {};
  return partes_[miembro] = unzip.readAllStandardOutput();
}

QStringList LectorXlsx::Miembros() const {
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archivo_});
  if (!unzip.waitForFinished(30000)) return {};
  return QString::fromUtf8(unzip.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList LectorXlsx::Hojas() const {
  QStringList nombres;
  QXmlStreamReader x(Parte(QStringLiteral("xl/workbook.xml")));
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == u"sheet") nombres << x.attributes().value(QLatin1String("name")).toString();
  }
  return nombres;
}

// Scans the sheet for the address, which must equal the r attribute exactly: upper case, no dollar
// signs. hoja goes straight into the part's name, so 3 reads sheet3.xml.
CeldaLeida LectorXlsx::Celda(int hoja, const QString& referencia) const {
  CeldaLeida celda;
  QXmlStreamReader x(Parte(QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja)));
  bool dentro = false;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == u"c") {
      dentro = x.attributes().value(QLatin1String("r")) == referencia;
      if (dentro) {
        celda.existe = true;
        celda.tipo = x.attributes().value(QLatin1String("t")).toString();
        const auto s = static_cast<std::size_t>(x.attributes().value(QLatin1String("s")).toInt());
        if (s < estilos_.size()) celda.estilo = estilos_[s];
      }
    } else if (dentro && x.isStartElement() && x.name() == u"v") {
      celda.valor = x.readElementText();
      // Numbers may be written without a type, so having a value is what separates a number from a
      // blank formatted cell, whose tipo stays empty.
      if (celda.tipo.isEmpty()) celda.tipo = QStringLiteral("n");
      if (celda.tipo == u"s") celda.valor = compartidas_.value(celda.valor.toInt());
    } else if (x.isEndElement() && x.name() == u"c") {
      if (dentro) break;
    }
  }
  // An address the sheet does not store still gets the first cell format, so its style can be
  // inspected; existe stays false.
  if (!celda.existe && !estilos_.empty()) celda.estilo = estilos_.front();
  return celda;
}

QStringList LectorXlsx::Combinaciones(int hoja) const {
  QStringList lista;
  QXmlStreamReader x(Parte(QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja)));
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == u"mergeCell") lista << x.attributes().value(QLatin1String("ref")).toString();
  }
  return lista;
}

QMap<int, double> LectorXlsx::AlturasFila(int hoja) const {
  QMap<int, double> alturas;
  QXmlStreamReader x(Parte(QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja)));
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == u"row" && x.attributes().hasAttribute(QLatin1String("ht")))
      alturas[x.attributes().value(QLatin1String("r")).toInt()] = x.attributes().value(QLatin1String("ht")).toDouble();
  }
  return alturas;
}

double LectorXlsx::AlturaPorDefecto(int hoja) const {
  QXmlStreamReader x(Parte(QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja)));
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == u"sheetFormatPr") return x.attributes().value(QLatin1String("defaultRowHeight")).toDouble();
  }
  return 0;
}

QMap<int, double> LectorXlsx::AnchosColumna(int hoja) const {
  QMap<int, double> anchos;
  QXmlStreamReader x(Parte(QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja)));
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == u"col") {
      const auto a = x.attributes();
      // One col element can cover a run of columns: min 2 and max 4 store the same width under 2,
      // 3 and 4.
      for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c) anchos[c] = a.value(QLatin1String("width")).toDouble();
    }
  }
  return anchos;
}

QString LectorXlsx::PanelInmovilizado(int hoja) const {
  QXmlStreamReader x(Parte(QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja)));
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == u"pane" && x.attributes().value(QLatin1String("state")) == u"frozen")
      return x.attributes().value(QLatin1String("topLeftCell")).toString();
  }
  return {};
}

bool LectorXlsx::LineasOcultas(int hoja) const {
  QXmlStreamReader x(Parte(QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja)));
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == u"sheetView") return x.attributes().value(QLatin1String("showGridLines")) == u"0";
  }
  return false;
}

QStringList LectorXlsx::AnclasImagenes(int hoja) const {
  // sheetN.xml -> its drawing through the sheet's relationships.
  const QString rels = QString::fromUtf8(Parte(QStringLiteral("xl/worksheets/_rels/sheet%1.xml.rels").arg(hoja)));
  // The raw string needs its re delimiter because the pattern itself contains a parenthesis
  // followed by a quote. The captured name, such as drawing1.xml, is looked up in xl/drawings,
  // which is where ../drawings leads from the worksheets folder. A sheet without a drawing gives
  // an empty list.
  const auto m = QRegularExpression(QStringLiteral(R"re(Target="\.\./drawings/(drawing\d+\.xml)")re")).match(rels);
  if (!m.hasMatch()) return {};
  QStringList anclas;
  QXmlStreamReader x(Parte(QStringLiteral("xl/drawings/") + m.captured(1)));
  // col and row also appear under to, the opposite corner, and must not replace the top-left one.
  bool desde = false;
  int fila = 0, columna = 0;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == u"from") desde = true;
    else if (desde && x.isStartElement() && x.name() == u"col") columna = x.readElementText().toInt();
    else if (desde && x.isStartElement() && x.name() == u"row") fila = x.readElementText().toInt();
    else if (x.isEndElement() && x.name() == u"from") {
      desde = false;
      anclas << Referencia(fila, columna);
    }
  }
  return anclas;
}

QList<ImagenLeida> LectorXlsx::Imagenes(int hoja) const {
  const QString rels = QString::fromUtf8(Parte(QStringLiteral("xl/worksheets/_rels/sheet%1.xml.rels").arg(hoja)));
  const auto m = QRegularExpression(QStringLiteral(R"re(Target="\.\./drawings/(drawing\d+\.xml)")re")).match(rels);
  if (!m.hasMatch()) return {};
  QList<ImagenLeida> lista;
  QXmlStreamReader x(Parte(QStringLiteral("xl/drawings/") + m.captured(1)));
  // Collects one anchor at a time; donde tells which corner the next col, row or rowOff belongs
  // to.
  ImagenLeida actual;
  enum { Nada, Desde, Hasta } donde = Nada;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement()) {
      if (x.name() == u"from") donde = Desde;
      else if (x.name() == u"to") donde = Hasta;
      else if (x.name() == u"col" && donde != Nada) (donde == Desde ? actual.columna1 : actual.columna2) = x.readElementText().toInt();
      else if (x.name() == u"row" && donde != Nada) (donde == Desde ? actual.fila1 : actual.fila2) = x.readElementText().toInt();
      else if (x.name() == u"rowOff" && donde != Nada)
        (donde == Desde ? actual.desplazamientoFila1Emu : actual.desplazamientoFila2Emu) = x.readElementText().toLongLong();
      else if (x.name() == u"ext" && x.namespaceUri().contains(QLatin1String("drawingml/2006/main")) &&
               x.attributes().hasAttribute(QLatin1String("cx"))) {
        // The namespace and cx together pick the size in the picture's own transform. The ext of a
        // oneCellAnchor lives in the spreadsheet drawing namespace, and extension entries carry no
        // cx.
        actual.anchoEmu = x.attributes().value(QLatin1String("cx")).toLongLong();
        actual.altoEmu = x.attributes().value(QLatin1String("cy")).toLongLong();
      }
    } else if (x.isEndElement()) {
      if (x.name() == u"from" || x.name() == u"to") donde = Nada;
      if (x.name() == u"twoCellAnchor" || x.name() == u"oneCellAnchor") {
        lista << actual;
        // Starting afresh keeps an anchor without a to corner from inheriting the previous one's;
        // its columna2 and fila2 stay 0.
        actual = ImagenLeida();
      }
    }
  }
  return lista;
}

PaginaLeida LectorXlsx::Pagina(int hoja) const {
  // The -1 in ajusteAncho and ajusteAlto survives just when the sheet has no pageSetup element.
  PaginaLeida p;
  QXmlStreamReader x(Parte(QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja)));
  bool filas = false, columnas = false;
  while (!x.atEnd()) {
    x.readNext();
    // End tags are handled ahead of the start-element filter, which would skip them and leave the
    // flags on. The flags matter because row and column breaks share the name brk.
    if (x.isEndElement() && x.name() == u"rowBreaks") filas = false;
    if (x.isEndElement() && x.name() == u"colBreaks") columnas = false;
    if (!x.isStartElement()) continue;
    const auto a = x.attributes();
    if (x.name() == u"pageSetUpPr") p.ajustarAPagina = a.value(QLatin1String("fitToPage")) == u"1";
    if (x.name() == u"pageSetup") {
      p.orientacion = a.value(QLatin1String("orientation")).toString();
      p.papel = a.value(QLatin1String("paperSize")).toInt();
      // absent means 1, as the format says
      p.ajusteAncho = a.hasAttribute(QLatin1String("fitToWidth")) ? a.value(QLatin1String("fitToWidth")).toInt() : 1;
      p.ajusteAlto = a.hasAttribute(QLatin1String("fitToHeight")) ? a.value(QLatin1String("fitToHeight")).toInt() : 1;
      if (a.hasAttribute(QLatin1String("scale"))) p.escala = a.value(QLatin1String("scale")).toInt();
    }
    if (x.name() == u"rowBreaks") filas = true;
    if (x.name() == u"colBreaks") columnas = true;
    // id is the last row before the break, counted from 1, so the new page starts one further: id
    // 11 gives row 12.
    if (filas && x.name() == u"brk") p.saltos << a.value(QLatin1String("id")).toInt() + 1;
    if (columnas && x.name() == u"brk") p.saltosColumnas << a.value(QLatin1String("id")).toInt() + 1;
  }
  return p;
}

QString LectorXlsx::FilasTitulos(int hoja) const {
  QXmlStreamReader x(Parte(QStringLiteral("xl/workbook.xml")));
  while (!x.atEnd()) {
    x.readNext();
    // localSheetId counts sheets from 0, hoja from 1.
    if (x.isStartElement() && x.name() == u"definedName" &&
        x.attributes().value(QLatin1String("name")) == u"_xlnm.Print_Titles" &&
        x.attributes().value(QLatin1String("localSheetId")).toInt() == hoja - 1) {
      const QString t = x.readElementText();
      // Drops the sheet name, which may itself hold an exclamation mark, hence the search from the
      // end. Without a mark lastIndexOf gives -1 and the whole text stays.
      return t.mid(t.lastIndexOf(QLatin1Char('!')) + 1);
    }
  }
  return {};
}

// Celda parses the sheet again for each cell found, so the time grows with the square of the cell
// count.
QList<std::pair<QString, QString>> LectorXlsx::TextosConRango(int hoja) const {
  const QStringList rangos = Combinaciones(hoja);
  QList<std::pair<QString, QString>> lista;
  QXmlStreamReader x(Parte(QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja)));
  while (!x.atEnd()) {
    x.readNext();
    if (!(x.isStartElement() && x.name() == u"c")) continue;
    const QString ref = x.attributes().value(QLatin1String("r")).toString();
    const CeldaLeida c = Celda(hoja, ref);
    if (c.valor.isEmpty()) continue;
    QString rango = ref;
    // The colon keeps B4 from matching a range such as B40:F40. A merged range keeps its text in
    // its first cell, so comparing the start is enough.
    for (const QString& r : rangos)
      if (r.startsWith(ref + QLatin1Char(':'))) rango = r;
    lista.append({c.valor, rango});
  }
  return lista;
}

FuenteLeida LectorXlsx::FuenteNormal() const { return normal_; }

}  // namespace cimbra::prueba
