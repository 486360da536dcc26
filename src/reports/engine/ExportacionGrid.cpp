#include "reports/engine/ExportacionGrid.h"

#include <QFileInfo>
#include <QMap>
#include <QXmlStreamWriter>

#include "platform/grid/InstantaneaGrid.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/SalidasReporte.h"

namespace cimbra {

namespace {

int Alineacion(const FormatoCelda& f) {
  int a = f.horizontal == AlineacionH::Derecha ? Qt::AlignRight : (f.horizontal == AlineacionH::Centro ? Qt::AlignHCenter : Qt::AlignLeft);
  return a | Qt::AlignVCenter;
}

// Header text of each (header row, column): a spanning heading's text at its first column, or
// with `cubrir` over every column and row it spans.
QList<QStringList> TextosEncabezado(const InstantaneaGrid& g, bool cubrir) {
  const int n = std::max(1, g.filasEncabezado);
  QList<QStringList> t(n, QStringList(g.columnas));
  for (const CeldaEncabezado& h : g.encabezado) {
    const int filas = cubrir ? std::max(1, h.filas) : 1, columnas = cubrir ? std::max(1, h.columnas) : 1;
    for (int f = h.fila; f < h.fila + filas; ++f)
      for (int c = h.columna; c < h.columna + columnas; ++c)
        if (c >= 1 && c <= g.columnas && f >= 1 && f <= n) t[f - 1][c - 1] = h.texto;
  }
  return t;
}

QString NombreXml(const QString& texto) {
  QString n;
  for (const QChar ch : texto.trimmed()) {
    if (ch.isLetterOrNumber() || ch == QLatin1Char('_') || ch == QLatin1Char('-') || ch == QLatin1Char('.'))
      n += ch;
    else if (!n.endsWith(QLatin1Char('_')))
      n += QLatin1Char('_');
  }
  while (n.endsWith(QLatin1Char('_'))) n.chop(1);
  while (n.startsWith(QLatin1Char('_'))) n.remove(0, 1);
  if (n.isEmpty()) return n;
  if (!(n[0].isLetter()) || n.startsWith(QLatin1String("xml"), Qt::CaseInsensitive)) n.prepend(QLatin1Char('_'));
  return n;
}

QString CssColor(const QColor& c) { return c.name(QColor::HexRgb); }

// The grid's font family with the generic family that stands in when the reader lacks it.
QString FamiliaCss(const QFont& f) {
  const QString familia = f.family();
  QString generica = QStringLiteral("sans-serif");
  if (f.styleHint() == QFont::Monospace || f.styleHint() == QFont::TypeWriter || familia.contains(QLatin1String("Mono")) ||
      familia.contains(QLatin1String("Courier")))
    generica = QStringLiteral("monospace");
  else if (f.styleHint() == QFont::Serif || familia.contains(QLatin1String("Times")) ||
           (familia.contains(QLatin1String("Serif")) && !familia.contains(QLatin1String("Sans"))))
    generica = QStringLiteral("serif");
  QString limpia = familia;
  limpia.remove(QLatin1Char('\'')).remove(QLatin1Char('"')).remove(QLatin1Char(';'));
  return limpia.isEmpty() ? generica : QStringLiteral("'%1',%2").arg(limpia, generica);
}

}  // namespace

QColor TintaCelda(const CeldaInstantanea& k) { return ColorTextoCelda(k.formato, k.numero); }

QStringList NombresElementosXml(const InstantaneaGrid& g) {
  const QList<QStringList> cab = TextosEncabezado(g, true);
  QStringList nombres(g.columnas);
  for (int c = 0; c < g.columnas; ++c) nombres[c] = NombreXml(cab[0][c]);
  for (int k = 1; k < cab.size(); ++k) {
    const QStringList antes = nombres;  // shared names as they stood before this row
    for (int c = 0; c < g.columnas; ++c) {
      if (!antes[c].isEmpty() && antes.count(antes[c]) == 1) continue;
      const QString abajo = NombreXml(cab[k][c]);
      if (!abajo.isEmpty() && !antes[c].endsWith(abajo))
        nombres[c] = antes[c].isEmpty() ? abajo : antes[c] + QLatin1Char('_') + abajo;
    }
  }
  for (int c = 0; c < g.columnas; ++c)
    if (nombres[c].isEmpty()) nombres[c] = QStringLiteral("Columna%1").arg(c + 1);
  QMap<QString, int> vistos;
  for (int c = 0; c < g.columnas; ++c)
    if (const int n = ++vistos[nombres[c]]; n > 1) nombres[c] += QStringLiteral("_%1").arg(n);
  return nombres;
}

TablaExportacion TablaDeGrid(const InstantaneaGrid& g) {
  TablaExportacion t;
  const QList<QStringList> cab = TextosEncabezado(g, false);
  t.filasEncabezado = int(cab.size());
  for (int k = 0; k < cab.size(); ++k) {
    QList<CeldaExportacion> fila;
    for (int c = 0; c < g.columnas; ++c) {
      CeldaExportacion e;
      e.texto = cab[k][c];
      e.encabezado = true;
      e.negrita = true;
      e.alineacion = Qt::AlignCenter;
      fila.append(e);
    }
    t.filas.append(fila);
    t.altos.append(k < int(g.altosEncabezado.size()) ? g.altosEncabezado[size_t(k)] : 28);
  }
  for (int f = 1; f <= g.filas; ++f) {
    QList<CeldaExportacion> fila;
    for (int c = 1; c <= g.columnas; ++c) {
      const CeldaInstantanea& k = g.celda(c, f);
      CeldaExportacion e;
      e.texto = k.texto;
      e.numero = k.formato.tipo == TipoCelda::Numero ? k.numero : std::nullopt;
      e.decimales = k.formato.numero.decimales;
      e.miles = k.formato.numero.milesVisibles;
      e.negrita = k.formato.negrita;
      e.fondo = k.formato.fondo;
      e.tinta = TintaCelda(k);
      e.alineacion = Alineacion(k.formato);
      fila.append(e);
    }
    t.filas.append(fila);
    t.altos.append(size_t(f) < g.altosFila.size() ? g.altosFila[size_t(f)] : 20);
  }
  for (int c = 1; c <= g.columnas; ++c) t.anchos.append(size_t(c) < g.anchosColumna.size() ? g.anchosColumna[size_t(c)] : 64);
  for (const CeldaEncabezado& h : g.encabezado) {
    const int filas = std::min(h.filas, t.filasEncabezado - h.fila + 1), columnas = std::min(h.columnas, g.columnas - h.columna + 1);
    if (h.fila >= 1 && h.columna >= 1 && (filas > 1 || columnas > 1))
      t.combinaciones.append({h.fila - 1, h.columna - 1, filas, columnas});
  }
  return t;
}

void ExportarGridExcel(const InstantaneaGrid& grid, const QString& archivo, const QString& hoja) {
  EscribirTablaXlsx(TablaDeGrid(grid), archivo, hoja);
}

void ExportarGridsExcel(const QList<QPair<InstantaneaGrid, QString>>& hojas, const QString& archivo) {
  QList<QPair<TablaExportacion, QString>> tablas;
  for (const auto& h : hojas) tablas.append({TablaDeGrid(h.first), h.second});
  EscribirTablasXlsx(tablas, archivo);
}

void ExportarGridHtml(const InstantaneaGrid& g, const QString& archivo, bool sinBordes, const QString& titulo) {
  const QString nombre = titulo.isEmpty() ? QFileInfo(archivo).completeBaseName() : titulo;
  QString h = QStringLiteral(
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<html>\n<head>\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<title>");
  h += nombre.toHtmlEscaped() + QStringLiteral("</title>\n</head>\n<body>\n");
  h += sinBordes ? QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"3\">\n")
                 : QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
  const QString familia = FamiliaCss(g.fuente);
  const QString fuente = QStringLiteral(" style=\"font-family:%1;font-size:%2pt\"").arg(familia).arg(g.fuente.pointSizeF());
  for (int k = 1; k <= std::max(1, g.filasEncabezado); ++k) {
    h += QStringLiteral("<tr>");
    for (const CeldaEncabezado& c : g.encabezado) {
      if (c.fila != k || c.columna < 1) continue;
      h += QStringLiteral("<th");
      if (c.columnas > 1) h += QStringLiteral(" colspan=\"%1\"").arg(c.columnas);
      if (c.filas > 1) h += QStringLiteral(" rowspan=\"%1\"").arg(c.filas);
      h += fuente + QLatin1Char('>') + c.texto.toHtmlEscaped() + QStringLiteral("</th>");
    }
    h += QStringLiteral("</tr>\n");
  }
  for (int f = 1; f <= g.filas; ++f) {
    h += QStringLiteral("<tr>");
    for (int c = 1; c <= g.columnas; ++c) {
      const CeldaInstantanea& k = g.celda(c, f);
      const char* al = k.formato.horizontal == AlineacionH::Derecha ? "right" : (k.formato.horizontal == AlineacionH::Centro ? "center" : "left");
      h += QStringLiteral("<td align=\"%1\" bgcolor=\"%2\" style=\"font-family:%3;font-size:%4pt;color:%5%6\">")
               .arg(QLatin1String(al), CssColor(k.formato.fondo), familia)
               .arg(g.fuente.pointSizeF())
               .arg(CssColor(TintaCelda(k)), k.formato.negrita ? QStringLiteral(";font-weight:bold") : QString());
      h += k.texto.isEmpty() ? QStringLiteral("&nbsp;") : k.texto.toHtmlEscaped();
      h += QStringLiteral("</td>");
    }
    h += QStringLiteral("</tr>\n");
  }
  h += QStringLiteral("</table>\n</body>\n</html>\n");
  GuardarArchivoSeguro(archivo, [&h](QIODevice& d) { d.write(h.toUtf8()); });
}

void ExportarGridTexto(const InstantaneaGrid& g, const QString& archivo) {
  const TablaExportacion t = TablaDeGrid(g);
  QString s;
  for (const auto& fila : t.filas) {
    QStringList celdas;
    for (const CeldaExportacion& c : fila) celdas << c.texto;
    s += celdas.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
  }
  GuardarArchivoSeguro(archivo, [&s](QIODevice& d) { d.write(s.toUtf8()); });
}

void ExportarGridXml(const InstantaneaGrid& g, const QString& archivo, const QString& raiz, const QString& coleccion) {
  const TablaExportacion t = TablaDeGrid(g);
  const QStringList nombres = NombresElementosXml(g);
  GuardarArchivoSeguro(archivo, [&](QIODevice& d) {
    QXmlStreamWriter x(&d);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(raiz);
    for (int f = t.filasEncabezado; f < t.filas.size(); ++f) {  // the data rows, not the header copies
      x.writeStartElement(coleccion);
      for (int c = 0; c < t.filas[f].size(); ++c) x.writeTextElement(nombres[c], t.filas[f][c].texto);
      x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndDocument();
    if (x.hasError()) throw ErrorReporte(NumeroError::ErrorEscritura, QStringLiteral("No se pudo escribir el archivo XML."));
  });
}

}  // namespace cimbra
