// Apart from the grid's headers: the workbook layer has alignment names of its own.
#include <QDir>
#include <QMap>

#include "platform/workbook/LibroExcel.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/LibroExportacion.h"
#include "reports/engine/ExportacionGrid.h"
#include "reports/engine/SalidasReporte.h"

namespace cimbra {

namespace {

// One table on `hoja`; fills and inks take free palette entries of `libro`, shared by its sheets.
void EscribirHojaTabla(LibroExcel& libro, HojaExcel& hoja, const TablaExportacion& t, QMap<QRgb, int>& colores,
                       int& paleta) {
  // grid pixels: about 7 per character of column width, 0.75 points per pixel of row height
  for (int c = 0; c < t.anchos.size(); ++c) hoja.FijarAnchoColumna(c + 1, std::max(4.0, (t.anchos[c] - 5) / 7.0));
  // White fill and black ink are the cells' defaults.
  auto colorDe = [&](const QColor& c, int porDefecto) {
    if (c == (porDefecto == SinColor ? QColor(Qt::white) : QColor(Qt::black))) return porDefecto;
    auto it = colores.find(c.rgb());
    if (it != colores.end()) return *it;
    if (paleta > 56) return porDefecto;
    libro.FijarColorPaleta(paleta, uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16);
    colores.insert(c.rgb(), paleta);
    return paleta++;
  };
  for (int f = 0; f < t.filas.size(); ++f) {
    // header copies are 21 points tall, as the export makes them
    hoja.FijarAlturaFila(f + 1, f < t.filasEncabezado ? 21.0 : t.altos.value(f) * 0.75);
    for (int c = 0; c < t.filas[f].size(); ++c) {
      const CeldaExportacion& e = t.filas[f][c];
      RangoExcel r = hoja.Celda(f + 1, c + 1);
      if (e.numero) {
        r.Valor(*e.numero);
        QString formato = e.miles ? QStringLiteral("#,##0") : QStringLiteral("0");
        if (e.decimales > 0) formato += QLatin1Char('.') + QString(e.decimales, QLatin1Char('0'));
        r.FormatoNumero(formato);
      } else if (!e.texto.isEmpty()) {
        r.Valor(e.texto);
      }
      if (e.negrita) r.Negrita(true);
      const int fondo = colorDe(e.fondo, SinColor);
      if (fondo != SinColor) r.ColorInterior(fondo);
      const int tinta = colorDe(e.tinta, ColorAutomatico);
      if (tinta != ColorAutomatico) r.ColorFuente(tinta);
      if (e.alineacion & Qt::AlignRight) r.AlineacionHorizontal(AlineacionHExcel::Derecha);
      if (e.alineacion & Qt::AlignHCenter) r.AlineacionHorizontal(AlineacionHExcel::Centro);
    }
  }
  for (const CombinacionExportacion& m : t.combinaciones)
    hoja.Rango(m.fila + 1, m.columna + 1, m.fila + m.filas, m.columna + m.columnas)
        .Combinar()
        .AlineacionHorizontal(AlineacionHExcel::Centro)
        .AlineacionVertical(AlineacionVExcel::Centro);
  if (!t.filas.isEmpty() && !t.filas[0].isEmpty()) {
    RangoExcel todo = hoja.Rango(1, 1, int(t.filas.size()), int(t.filas[0].size()));
    BordesCeldaGris(todo, true, true, true, true, true, true);  // pale grey lines on every cell
  }
  // Printed one page wide, with the heading rows at the top of every page.
  PaginaExcel pagina = PaginaSegunAncho(hoja.AnchoUsado());
  if (t.filasEncabezado > 0 && t.filas.size() > t.filasEncabezado) {
    pagina.primeraFilaTitulos = 1;
    pagina.ultimaFilaTitulos = t.filasEncabezado;
  }
  hoja.ConfigurarPagina(pagina);
}

}  // namespace

void EscribirTablasXlsx(const QList<QPair<TablaExportacion, QString>>& tablas, const QString& archivo) {
  ComprobarDestinoExportacion(archivo);
  try {
    LibroExcel libro;
    int paleta = 20;  // free entries take the cells' own fill colours
    QMap<QRgb, int> colores;
    for (int n = 0; n < tablas.size(); ++n) {
      HojaExcel& hoja = n == 0 ? libro.Hoja(1) : libro.AgregarHoja();
      hoja.FijarNombre(tablas[n].second);
      EscribirHojaTabla(libro, hoja, tablas[n].first, colores, paleta);
    }
    GuardarLibroExportacion(libro, archivo);
  } catch (const ErrorLibro& e) {
    throw ErrorReporte(e.numero(), QString::fromUtf8(e.what()));
  }
}

void EscribirTablaXlsx(const TablaExportacion& t, const QString& archivo, const QString& nombreHoja) {
  EscribirTablasXlsx({{t, nombreHoja}}, archivo);
}

}  // namespace cimbra
