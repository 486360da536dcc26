#include "diseno/engine/LibroResultados.h"

#include <QVariant>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/workbook/LibroExcel.h"
#include "reports/engine/LibroExportacion.h"
#include "reports/engine/PaginasReporte.h"

namespace cimbra {

namespace {

// Screen pixels of a column of the sheet; columns that were given no width keep the default 8.43
// characters.
int PixelesColumnaLibro(const std::map<int, double>& anchos, int columna) {
  const auto it = anchos.find(columna);
  return PixelesAnchoColumna(it == anchos.end() ? 8.43 : it->second);
}

const std::map<int, double> kAnchosLibro = {{1, 10}, {2, 55}, {3, 1}};
constexpr int kRojoPaleta = 3;  // RGB(255, 0, 0) in the standard palette, which the set-up leaves as it is

// Each picture at its cell, moved right past the pictures before it where it would cover one;
// or, `enSuCelda`, kept at its cell and made smaller where it would reach the next one's. A
// picture that would take the sheet past `anchoMaximo` pixels starts a new band of pictures under
// the ones before it, at the first picture's column: printed one page wide, a sheet that grew
// sideways with every view would shrink its text below reading size.
void ColocarImagenes(HojaExcel& hoja, const std::vector<ImagenLibro>& imagenes, const std::map<int, double>& anchos,
                     bool enSuCelda, double anchoMaximo, double altoFila) {
  auto izquierda = [&](int columna) {
    int x = 0;
    for (int c = 1; c < columna; ++c) x += PixelesColumnaLibro(anchos, c);
    return x;
  };
  int derecha = 0;      // right edge of the pictures placed so far in the band, pixels
  int bandaArriba = 0;  // top of the band below the first picture's cell, pixels
  int bandaAlto = 0;    // the band's tallest picture, pixels
  for (size_t k = 0; k < imagenes.size(); ++k) {
    const ImagenLibro& i = imagenes[k];
    QImage imagen = i.imagen.isNull() ? QImage(i.archivo) : i.imagen;
    if (imagen.isNull()) throw ErrorLibro(QStringLiteral("No se puede leer la imagen \"%1\"").arg(i.archivo));
    imagen = imagen.copy(CajaDibujo(imagen));  // the blank margins would only shrink the printed sheet
    int columna = i.columna;
    double escala = i.escala;
    if (enSuCelda) {
      // a few pixels of air before the next picture of the row
      if (k + 1 < imagenes.size() && imagenes[k + 1].fila == i.fila && imagenes[k + 1].columna > columna) {
        const int libre = izquierda(imagenes[k + 1].columna) - izquierda(columna) - 6;
        if (imagen.width() * escala > libre && libre > 0) escala = libre / double(imagen.width());
      }
      hoja.InsertarImagen(i.fila, columna, imagen, escala);
      continue;
    }
    if (derecha > 0) {
      // one column of air between two pictures
      while (izquierda(columna) < derecha + PixelesColumnaLibro(anchos, columna)) ++columna;
      if (izquierda(columna) + imagen.width() * escala > anchoMaximo) {
        // a row of air under the band: a whole row of the sheet (points to pixels)
        bandaArriba += bandaAlto + static_cast<int>(std::ceil(altoFila * 96 / 72));
        bandaAlto = derecha = 0;
        columna = imagenes.front().columna;
      }
    }
    // Alone in its band and still too wide: shown smaller.
    const double libre = anchoMaximo - izquierda(columna);
    if (imagen.width() * escala > libre && libre > 0) escala = libre / imagen.width();
    hoja.InsertarImagen(imagenes.front().fila, columna, imagen, escala, 0, bandaArriba);
    derecha = std::max(derecha, izquierda(columna) + int(std::ceil(imagen.width() * escala)));
    bandaAlto = std::max(bandaAlto, int(std::ceil(imagen.height() * escala)));
  }
}

}  // namespace

void ConstruirLibroResultados(LibroExcel& libro, const DisenoLibroResultados& d, const QString& encabezado,
                              const QStringList& filas) {
  const int R = static_cast<int>(filas.size());
  PrepararLibroExportacion(libro, d.nombreHoja, d.tamanoFuente);
  HojaExcel& hoja = libro.Hoja(1);
  if (d.altoFilas != 20) {
    hoja.Celdas().AlturaFila(d.altoFilas);
    const double alturas[6] = {15, 30, 5, 18, 5, 24};
    for (int f = 0; f < 6; ++f) hoja.FijarAlturaFila(f + 1, alturas[f]);
  }
  const std::map<int, double>& anchos = d.anchosColumnas.empty() ? kAnchosLibro : d.anchosColumnas;


  hoja.Rango(QStringLiteral("B2:F2")).Combinar();
  hoja.Rango(QStringLiteral("B2")).TamanoFuente(d.tamanoUsuario).Negrita(true).Bloqueada(true).AjustarTexto(true).Valor(d.usuario);

  hoja.Rango(QStringLiteral("B4:F4"))
      .AlineacionHorizontal(AlineacionHExcel::Izquierda)
      .AlineacionVertical(AlineacionVExcel::Centro)
      .AjustarTexto(false)
      .Combinar();
  hoja.Rango(QStringLiteral("B4")).TamanoFuente(13).Negrita(true).ColorFuente(d.colores ? 25 : 1).Valor(d.titulo);

  // One block from A5: its row 0 and column A stay empty, the heading lands in B6 and grid row
  // k in row k + 6; the table stops at row R, so the grid's empty closing row is not written.
  QList<QVariantList> tabla;
  tabla.reserve(R + 1);
  tabla.append(QVariantList{QVariant(), QVariant()});
  tabla.append(QVariantList{QVariant(), encabezado.trimmed()});
  for (int k = 1; k < R; ++k) tabla.append(QVariantList{QVariant(), filas[k - 1].trimmed()});
  hoja.Rango(QStringLiteral("A5")).Valores(tabla);

  RangoExcel b6 = hoja.Rango(QStringLiteral("B6"));
  b6.AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro);
  if (d.colores) b6.ColorInterior(40);
  b6.Valor(d.tituloHoja);

  for (const auto& [columna, ancho] : anchos) hoja.FijarAnchoColumna(columna, ancho);
  if (R + 5 >= 7)
    hoja.Rango(7, 2, R + 5, 2).AlineacionHorizontal(AlineacionHExcel::Izquierda).AlineacionVertical(AlineacionVExcel::Centro);

  for (int k = 1; k <= R; ++k) {
    const int n = k + 6;
    RangoExcel celda = hoja.Celda(n, 2);
    const QString s = celda.Valor().toString();
    for (const SeccionLibro& seccion : d.secciones) {
      if (s != seccion.titulo) continue;
      hoja.FijarAlturaFila(n, 20);
      celda.AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro);
      if (d.colores) celda.ColorInterior(seccion.colorInterior);
      if (!d.sinRecuadro) BordesCelda(celda, true, true, true, true, false, false);
      break;
    }
    if (std::find(d.filasEnRojo.begin(), d.filasEnRojo.end(), k) != d.filasEnRojo.end()) celda.ColorFuente(kRojoPaleta);
    for (const QString& inicio : d.subrayados) {
      if (s.startsWith(inicio, Qt::CaseSensitive)) {
        celda.Subrayado(true);
        break;
      }
    }
  }

  if (!d.sinRecuadro && R >= 1) {
    RangoExcel bloque = hoja.Rango(6, 2, R + 5, 2);
    BordesCelda(bloque, true, true, true, true, false, true);
    BordesCelda(b6, true, true, true, true, false, false);
  }
  // The widest sheet that, printed one page wide on its side (PaginaHojaReporte), keeps the
  // Normal font at 8 points or more.
  const PaginaExcel pagina;
  const double papel = pagina.a4 ? 297 / 25.4 : 11.0;  // inches across a page on its side
  const double anchoLegible = (papel - pagina.margenIzquierdo - pagina.margenDerecho) * 96 * d.tamanoFuente / 8;
  ColocarImagenes(hoja, d.imagenes, anchos, d.imagenesEnSuCelda, anchoLegible, d.altoFilas);
  PaginaHojaReporte(hoja, 0);
  if (d.inmovilizar) hoja.InmovilizarPaneles(7, d.columnaInmovilizada);
  hoja.SeleccionarCelda(7, 2);
  libro.ActivarHoja(1);
}

}  // namespace cimbra
