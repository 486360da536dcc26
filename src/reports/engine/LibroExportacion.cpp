/*
 * Turns what a grid shows into the text rows of a report sheet, and sets up, heads and saves the
 * workbook those sheets go in. A grid snapshot becomes a table of strings, whose cells can then be
 * converted one at a time to blank, number or text. The sheet functions work on a caller's
 * workbook and keep no state of their own, but the heading reads the program's user, project and
 * colour setting from globals when it is called. Saving comes last and reports failure by
 * throwing.
 */
#include "reports/engine/LibroExportacion.h"

#include <QDir>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/InstantaneaGrid.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/SalidasReporte.h"

namespace cimbra {

void PrepararLibroExportacion(LibroExcel& libro, const QString& nombreHoja, double tamanoFuente) {
  HojaExcel& hoja = libro.Hoja(1);
  libro.ActivarHoja(1);
  hoja.FijarNombre(nombreHoja);
  hoja.OcultarLineasDivision();
  auto& fuente = libro.FuenteNormal();
  fuente.Nombre = QStringLiteral("Arial");
  fuente.Tamano = tamanoFuente;
  fuente.Negrita = fuente.Cursiva = fuente.Subrayado = fuente.Tachado = false;
  fuente.Color = ColorAutomatico;
  hoja.Celdas().AlturaFila(20);
  PaletaExcel(libro);
  hoja.Celdas().Bloqueada(false).FormulaOculta(false);
  // Comes after the sheet-wide height of 20, so that these six rows end up with their own heights.
  const double alturas[6] = {15, 30, 5, 18, 5, 24};
  for (int f = 0; f < 6; ++f) hoja.FijarAlturaFila(f + 1, alturas[f]);
}

TablaHojaReporte TablaDeInstantanea(const InstantaneaGrid& g) {
  TablaHojaReporte t;
  // Each header row gets columnas + 1 empty texts, so a position that no header cell fills stays
  // blank and index 0 is left for the row-header column.
  t.encabezados.assign(static_cast<size_t>(g.filasEncabezado), QStringList(g.columnas + 1));
  if (!t.encabezados.empty()) t.encabezados[0][0] = g.textoEsquina;
  // Header cells count rows and columns from 1: row 2, column 3 lands in encabezados[1][3]. Cells
  // outside the grid's bounds are dropped, since they would index past the lists.
  for (const CeldaEncabezado& e : g.encabezado)
    if (e.fila >= 1 && e.fila <= g.filasEncabezado && e.columna >= 1 && e.columna <= g.columnas)
      t.encabezados[static_cast<size_t>(e.fila - 1)][e.columna] = e.texto;
  t.filas.reserve(static_cast<size_t>(g.filas));
  for (int f = 1; f <= g.filas; ++f) {
    QStringList fila;
    fila.reserve(g.columnas + 1);
    // Row labels are indexed by the 1-based row itself, so entry 0 is not read; a list that is too
    // short gives empty labels.
    fila << (static_cast<size_t>(f) < g.textosFila.size() ? g.textosFila[static_cast<size_t>(f)] : QString());
    for (int c = 1; c <= g.columnas; ++c) fila << g.celda(c, f).texto;
    t.filas.push_back(std::move(fila));
  }
  return t;
}

QVariant ValorCeldaReporte(const QString& texto, bool dato) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return {};
  if (dato) {
    bool ok = false;
    // Commas are removed from a copy: "1,234.50" gives 1234.5, while "1,200 kg" fails to parse and
    // is returned below with its comma.
    const double v = QString(t).remove(QLatin1Char(',')).toDouble(&ok);
    if (ok) return v;
  }
  return t;
}

HojaExcel& HojaReporteExportacion(LibroExcel& libro, int n, const QString& nombre) {
  // Sheet 1 must come first: only this call sets the workbook's font and palette, which later
  // sheets do not set again.
  if (n == 1) PrepararLibroExportacion(libro, nombre, 9);
  HojaExcel& hoja = n == 1 ? libro.Hoja(1) : libro.AgregarHoja();
  if (n > 1) {
    hoja.FijarNombre(nombre);
    hoja.OcultarLineasDivision();
    hoja.Celdas().AlturaFila(20).Bloqueada(false).FormulaOculta(false);
  }
  // On sheet 1 these replace the six heights just set; row 4, for instance, goes from 18 to 15.
  const double alturas[8] = {15, 30, 5, 15, 15, 5, 20, 3};
  for (int f = 0; f < 8; ++f) hoja.FijarAlturaFila(f + 1, alturas[f]);
  return hoja;
}

void EncabezadoHojaReporte(HojaExcel& hoja, const QString& celdasVersion, const QString& celdasUsuario,
                           const QString& celdasTitulo, const QString& titulo) {
  hoja.Rango(celdasVersion).Combinar().Valor(QStringLiteral("Cimbra ") + VersionPrograma)
      .AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro);
  hoja.Rango(celdasUsuario).Combinar().Valor(UsuarioPrograma).TamanoFuente(13).Negrita(true).AjustarTexto(true).Bloqueada(true);
  hoja.Rango(QStringLiteral("B4:K4")).Combinar().Valor(QStringLiteral("PROYECTO: ") + DatosGeneralesProyecto.Proyecto)
      .TamanoFuente(10).AjustarTexto(true).Bloqueada(true);
  hoja.Rango(QStringLiteral("B5:G5")).Combinar().Valor(QStringLiteral("CALCULISTA: ") + DatosGeneralesProyecto.Calculista)
      .TamanoFuente(10).AjustarTexto(true).Bloqueada(true);
  hoja.Rango(celdasTitulo).AlineacionHorizontal(AlineacionHExcel::Izquierda).AlineacionVertical(AlineacionVExcel::Centro)
      .AjustarTexto(false).Separar().Combinar().Valor(titulo).TamanoFuente(13).Negrita(true)
      .ColorFuente(FormatoColoresExcel == 1 ? 25 : 1);
}

// Starts from a fresh set-up, so it discards title rows chosen earlier by RepetirEncabezadoTabla.
void PaginaHojaReporte(HojaExcel& hoja, int ultimaFilaTitulos) {
  PaginaExcel pagina;
  pagina.horizontal = true;
  pagina.paginasAncho = 1;
  pagina.primeraFilaTitulos = ultimaFilaTitulos > 0 ? 1 : 0;
  pagina.ultimaFilaTitulos = ultimaFilaTitulos;
  hoja.ConfigurarPagina(pagina);
}

void RepetirEncabezadoTabla(HojaExcel& hoja, int primera, int ultima) {
  // Works on a copy of the sheet's own set-up when there is one, so its other settings survive;
  // otherwise the set-up is derived from the width used so far.
  PaginaExcel pagina = hoja.Pagina() ? *hoja.Pagina() : PaginaSegunAncho(hoja.AnchoUsado());
  pagina.primeraFilaTitulos = primera;
  pagina.ultimaFilaTitulos = ultima;
  hoja.ConfigurarPagina(pagina);
}

void GuardarLibroExportacion(const LibroExcel& libro, const QString& ruta) {
  ComprobarDestinoExportacion(ruta);
  QString error;
  bool lleno = false;
  // The test hook that fails the program's own writes on a "full disk" fails this one too,
  // before anything is written.
  if (DiscoLlenoSimulado()) {
    lleno = true;
  } else if (libro.Guardar(ruta, &error, &lleno)) {
    return;
  }
  // Only failures get here, as a successful save has returned. Both throws carry the same error
  // number and differ in their text.
  if (lleno)
    throw ErrorReporte(NumeroError::ErrorEscritura, QStringLiteral("No se pudo escribir el archivo %1. ")
                                                            .arg(QDir::toNativeSeparators(ruta)) +
                                                        MensajeDiscoLleno(ruta));
  throw ErrorReporte(NumeroError::ErrorEscritura,
                     QStringLiteral("No se pudo escribir el archivo %1 (%2)").arg(QDir::toNativeSeparators(ruta), error));
}

}  // namespace cimbra
