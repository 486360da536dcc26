#include "reports/engine/ExportacionGrid.h"

#include <QRegularExpression>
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

// Header text of each (header row, column), the text at its first column for a spanned cell.
QList<QStringList> TextosEncabezado(const InstantaneaGrid& g) {
  const int n = std::max(1, g.filasEncabezado);
  QList<QStringList> t(n, QStringList(g.columnas));
  for (const CeldaEncabezado& h : g.encabezado)
    if (h.columna >= 1 && h.columna <= g.columnas && h.fila >= 1 && h.fila <= n) t[h.fila - 1][h.columna - 1] = h.texto;
  return t;
}

QString NombreElemento(const QString& texto, int columna) {
  QString n = texto.trimmed();
  n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.\\-]")), QStringLiteral("_"));
  if (n.isEmpty() || !(n[0].isLetter() || n[0] == QLatin1Char('_'))) n = QStringLiteral("Columna%1").arg(columna);
  return n;
}

}  // namespace

TablaExportacion TablaDeGrid(const InstantaneaGrid& g) {
  TablaExportacion t;
  const QList<QStringList> cab = TextosEncabezado(g);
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
      e.tinta = k.formato.colorTexto;
      e.alineacion = Alineacion(k.formato);
      fila.append(e);
    }
    t.filas.append(fila);
    t.altos.append(size_t(f) < g.altosFila.size() ? g.altosFila[size_t(f)] : 20);
  }
  for (int c = 1; c <= g.columnas; ++c) t.anchos.append(size_t(c) < g.anchosColumna.size() ? g.anchosColumna[size_t(c)] : 64);
  return t;
}

void ExportarGridExcel(const InstantaneaGrid& grid, const QString& archivo, const QString& hoja) {
  EscribirTablaXlsx(TablaDeGrid(grid), archivo, hoja);
}

void ExportarGridHtml(const InstantaneaGrid& g, const QString& archivo, bool sinBordes) {
  QString h = QStringLiteral(
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<html>\n<head>\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<title></title>\n</head>\n<body>\n");
  h += sinBordes ? QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"3\">\n")
                 : QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
  const QString fuente = QStringLiteral(" style=\"font-family:%1;font-size:%2pt\"").arg(g.fuente.family()).arg(g.fuente.pointSizeF());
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
               .arg(QLatin1String(al), k.formato.fondo.name(), g.fuente.family())
               .arg(g.fuente.pointSizeF())
               .arg(k.formato.colorTexto.name(), k.formato.negrita ? QStringLiteral(";font-weight:bold") : QString());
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
  QStringList nombres;
  for (int c = 0; c < g.columnas; ++c)
    nombres << NombreElemento(t.filasEncabezado > 0 ? t.filas[t.filasEncabezado - 1][c].texto : QString(), c + 1);
  GuardarArchivoSeguro(archivo, [&](QIODevice& d) {
    QXmlStreamWriter x(&d);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(raiz);
    for (const auto& fila : t.filas) {
      x.writeStartElement(coleccion);
      for (int c = 0; c < fila.size(); ++c) x.writeTextElement(nombres[c], fila[c].texto);
      x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndDocument();
    if (x.hasError()) throw ErrorReporte(NumeroError::ErrorEscritura, QStringLiteral("No se pudo escribir el archivo XML."));
  });
}

}  // namespace cimbra
