#include "diseno/engine/LibroResultados.h"

#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <utility>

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

// Each picture at its cell, moved right past the pictures before it where it would cover one.
// Unless `enSuCelda`, a picture that would take the sheet past `anchoMaximo` pixels starts a new
// band of pictures under the ones before it, at the first picture's column: printed one page
// wide, a sheet that grew sideways with every view would shrink its text below reading size.
struct ImagenColocada {
  int columna = 1;
  double izquierda = 0, derecha = 0;  // pixels from the sheet's left edge
  double abajo = 0;                   // pixels under the top of its cell's row
  double puntos = 0;                  // its smallest text as placed, points (0: not known)
  int fila = 1;                       // the row of its cell
  double arriba = 0;                  // pixels from the top of that row to the picture's top
};

std::vector<ImagenColocada> ColocarImagenes(HojaExcel& hoja, const std::vector<ImagenLibro>& imagenes,
                                            const std::map<int, double>& anchos, bool enSuCelda, double anchoMaximo,
                                            double altoFila) {
  std::vector<ImagenColocada> colocadas;
  auto anotar = [&](const ImagenLibro& i, int fila, int columna, double x, const QImage& imagen, double escala,
                    double arriba) {
    colocadas.push_back({columna, x, x + imagen.width() * escala, arriba + imagen.height() * escala,
                         i.puntosTexto > 0 && i.escala > 0 ? i.puntosTexto * escala / i.escala : 0.0, fila, arriba});
  };
  auto izquierda = [&](int columna) {
    int x = 0;
    for (int c = 1; c < columna; ++c) x += PixelesColumnaLibro(anchos, c);
    return x;
  };
  std::vector<QImage> recortadas;
  for (const ImagenLibro& i : imagenes) {
    QImage imagen = i.imagen.isNull() ? QImage(i.archivo) : i.imagen;
    if (imagen.isNull()) throw ErrorLibro(QStringLiteral("No se puede leer la imagen \"%1\"").arg(i.archivo));
    recortadas.push_back(imagen.copy(CajaDibujo(imagen)));  // the blank margins would only shrink the printed sheet
  }
  // At their cells and drawing scale, the pictures of one column (of any rows) start a printed
  // page across: where a picture of the columns to the left reaches into the next picture column,
  // every picture of that column moves right to the first column a few pixels clear of it, so no
  // page break cuts a picture and none is shown smaller, which would print its text smaller.
  std::map<int, int> columnaEnSuCelda;
  if (enSuCelda) {
    double alcance = 0;  // right edge of the pictures of the columns placed so far, pixels
    for (size_t k = 0; k < imagenes.size(); ++k) columnaEnSuCelda[imagenes[k].columna] = 0;
    for (auto& [suya, colocada] : columnaEnSuCelda) {
      colocada = suya;
      while (alcance > 0 && izquierda(colocada) < alcance + 6) ++colocada;
      for (size_t k = 0; k < imagenes.size(); ++k)
        if (imagenes[k].columna == suya)
          alcance = std::max(alcance, izquierda(colocada) + recortadas[k].width() * imagenes[k].escala);
    }
  }
  int derecha = 0;      // right edge of the pictures placed so far in the band, pixels
  int bandaArriba = 0;  // top of the band below the first picture's cell, pixels
  int bandaAlto = 0;    // the band's tallest picture, pixels
  for (size_t k = 0; k < imagenes.size(); ++k) {
    const ImagenLibro& i = imagenes[k];
    const QImage& imagen = recortadas[k];
    int columna = i.columna;
    double escala = i.escala;
    if (enSuCelda) {
      columna = columnaEnSuCelda[i.columna];
      hoja.InsertarImagen(i.fila, columna, imagen, escala);
      anotar(i, i.fila, columna, izquierda(columna), imagen, escala, 0);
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
    anotar(i, imagenes.front().fila, columna, izquierda(columna), imagen, escala, bandaArriba);
    derecha = std::max(derecha, izquierda(columna) + int(std::ceil(imagen.width() * escala)));
    bandaAlto = std::max(bandaAlto, int(std::ceil(imagen.height() * escala)));
  }
  return colocadas;
}

// Row breaks before each picture that would otherwise run past the foot of its printed page, the
// pages following one another as the spreadsheet breaks them (a row that does not fit starts the
// next page). `altoPagina` is a page's printable height in the sheet's points; `altoFila` gives a
// row's height in points. A picture taller than a page is left to run over.
std::vector<int> SaltosFilasImagenes(const std::vector<ImagenColocada>& imagenes, double altoPagina,
                                     const std::function<double(int)>& altoFila) {
  std::map<int, double> arribaFila{{1, 0.0}};  // points from the sheet's top to each row's top
  const auto y = [&](int fila) {
    auto it = std::prev(arribaFila.upper_bound(fila));
    for (int r = it->first; r < fila; ++r) arribaFila[r + 1] = arribaFila[r] + altoFila(r);
    return arribaFila[fila];
  };
  // The spreadsheet anchors a picture in whole pixels of its rows, each 4/3 of its points cut down:
  // the row a point `pixeles` under the top of `fila` lands in, and how far into it.
  const auto filaEn = [&](int fila, double pixeles) {
    for (;; ++fila) {
      const double px = std::max(1.0, std::floor(altoFila(fila) * 4 / 3));
      if (pixeles < px) return std::pair{fila, pixeles / px * altoFila(fila)};
      pixeles -= px;
    }
  };
  const auto puntoEn = [&](int fila, double pixeles) {
    const auto [r, dentro] = filaEn(fila, pixeles);
    return y(r) + dentro;
  };
  std::vector<ImagenColocada> orden = imagenes;
  std::stable_sort(orden.begin(), orden.end(), [&](const ImagenColocada& a, const ImagenColocada& b) {
    return puntoEn(a.fila, a.arriba) < puntoEn(b.fila, b.arriba);
  });
  // A break before `fila` that would cut another picture, one placed in a band above it.
  const auto cortaOtra = [&](int fila) {
    return std::any_of(imagenes.begin(), imagenes.end(), [&](const ImagenColocada& o) {
      return puntoEn(o.fila, o.arriba) < y(fila) && puntoEn(o.fila, o.abajo) > y(fila);
    });
  };
  // The first row of the page after the one that starts at `primera`: rows are never split, so a
  // page ends at the top of the first row that does not fit whole.
  const auto siguiente = [&](int primera) {
    int r = primera + 1;
    while (y(r + 1) - y(primera) <= altoPagina) ++r;
    return r;
  };
  std::vector<int> saltos;
  int primera = 1;  // the first row of the current page
  for (const ImagenColocada& i : orden) {
    const double arriba = puntoEn(i.fila, i.arriba), abajo = puntoEn(i.fila, i.abajo);
    // The pages the spreadsheet fills before the picture's top.
    while (arriba >= y(siguiente(primera))) primera = siguiente(primera);
    // Pictures placed in bands hang from the first one's row: the break goes before the row where
    // this one's top lands.
    const int fila = filaEn(i.fila, i.arriba).first;
    if (abajo > y(siguiente(primera)) && fila > primera && abajo <= y(siguiente(fila)) && !cortaOtra(fila)) {
      saltos.push_back(fila);
      primera = fila;
    }
  }
  return saltos;
}

// The page set-up that prints the sheet's text (`puntosNormal`) and its pictures' text at 8 points
// or more: landscape and one page wide where that holds; otherwise at the scale the smallest text
// needs, on the side whose page height takes the tallest picture under the title rows, with a page
// break before each picture that would run past its page's right edge. A row break comes before
// each picture that would run past its page's foot.
constexpr double kHolguraColumnas = 1.03;       // the widest a program lays out the sheet's columns
constexpr double kMargenLateralEstrecho = 0.25;  // inches

PaginaExcel PaginaLegible(const std::vector<ImagenColocada>& imagenes, double anchoDatos, double puntosNormal,
                          double altoTitulos, double arribaImagenes, const std::function<double(int)>& altoFila) {
  PaginaExcel p;
  p.horizontal = true;
  const auto util = [&](bool horizontal, bool ancho) {
    const double lado = ancho == horizontal ? (p.a4 ? 297 / 25.4 : 11.0) : (p.a4 ? 210 / 25.4 : 8.5);
    return (lado - (ancho ? p.margenIzquierdo + p.margenDerecho : p.margenSuperior + p.margenInferior)) * 96;
  };
  double anchoHoja = anchoDatos, menor = puntosNormal, alto = 0;
  for (const ImagenColocada& i : imagenes) {
    anchoHoja = std::max(anchoHoja, i.derecha);
    if (i.puntos > 0) menor = std::min(menor, i.puntos);
    alto = std::max(alto, i.abajo);
  }
  // Fitted to the page, the sheet must read also where its columns come out wider than the 7-pixel
  // digit makes them (LibreOffice's run 2.4 % wider): narrower side margins give it that room
  // before it prints at a scale over several pages.
  const auto legible = [&] { return menor * std::min(1.0, util(true, true) / (anchoHoja * kHolguraColumnas)) >= kPuntosLegibles - 1e-9; };
  if (!legible()) p.margenIzquierdo = p.margenDerecho = kMargenLateralEstrecho;
  if (legible()) {
    p.paginasAncho = 1;
    // Fitted to the width, the spreadsheet prints at a whole percentage.
    const double factor = std::min(1.0, std::floor(util(true, true) / anchoHoja * 100 + 1e-9) / 100);
    p.saltos = SaltosFilasImagenes(imagenes, util(true, false) * 72 / 96 / factor, altoFila);
    return p;
  }
  p.margenIzquierdo = PaginaExcel{}.margenIzquierdo;
  p.margenDerecho = PaginaExcel{}.margenDerecho;
  p.paginasAncho = 0;
  p.escala = EscalaLegible(menor);
  const double factor = p.escala / 100.0;
  // Landscape unless the tallest picture then runs past the page's foot.
  const double arriba = std::max(altoTitulos, arribaImagenes);
  p.horizontal = (arriba + alto) * factor <= util(true, false) || (arriba + alto) * factor > util(false, false);
  const double anchoPagina = util(p.horizontal, true) / factor;
  std::vector<ImagenColocada> orden = imagenes;
  std::sort(orden.begin(), orden.end(), [](const ImagenColocada& a, const ImagenColocada& b) { return a.izquierda < b.izquierda; });
  double inicio = 0;
  for (const ImagenColocada& i : orden) {
    if (i.derecha - inicio <= anchoPagina || i.izquierda <= inicio) continue;
    p.saltosColumnas.push_back(i.columna);
    inicio = i.izquierda;
  }
  p.saltos = SaltosFilasImagenes(imagenes, util(p.horizontal, false) * 72 / 96 / factor, altoFila);
  return p;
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
  // With fewer than two grid rows the ranges run upwards (B7:B5, B6:B5) and are taken as B5:B7
  // and B5:B6, as the spreadsheet takes them.
  hoja.Rango(7, 2, R + 5, 2).AlineacionHorizontal(AlineacionHExcel::Izquierda).AlineacionVertical(AlineacionVExcel::Centro);

  std::set<int> filasSeccion;
  for (int k = 1; k <= R; ++k) {
    const int n = k + 6;
    RangoExcel celda = hoja.Celda(n, 2);
    const QString s = celda.Valor().toString();
    for (const SeccionLibro& seccion : d.secciones) {
      if (s != seccion.titulo) continue;
      hoja.FijarAlturaFila(n, 20);
      filasSeccion.insert(n);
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

  if (!d.sinRecuadro) {
    RangoExcel bloque = hoja.Rango(6, 2, R + 5, 2);
    BordesCelda(bloque, true, true, true, true, false, true);
    BordesCelda(b6, true, true, true, true, false, false);
  }
  // The widest sheet that, printed one page wide on its side (PaginaHojaReporte), keeps the
  // Normal font at 8 points or more.
  const PaginaExcel pagina;
  const double papel = pagina.a4 ? 297 / 25.4 : 11.0;  // inches across a page on its side
  const double anchoLegible = (papel - pagina.margenIzquierdo - pagina.margenDerecho) * 96 * d.tamanoFuente / 8;
  const std::vector<ImagenColocada> colocadas =
      ColocarImagenes(hoja, d.imagenes, anchos, d.imagenesEnSuCelda, anchoLegible, d.altoFilas);
  double anchoDatos = 0;
  for (int c = 1; c <= 3; ++c) anchoDatos += PixelesColumnaLibro(anchos, c);
  // Rows in points, pictures in pixels: the pictures start under the six title rows.
  const double titulos = (15 + 30 + 5 + 18 + 5 + 24) * 96.0 / 72;
  const auto altoFila = [&](int fila) {
    if (fila <= 6) return std::array<double, 6>{15, 30, 5, 18, 5, 24}[size_t(fila - 1)];
    return filasSeccion.count(fila) ? 20.0 : d.altoFilas;
  };
  hoja.ConfigurarPagina(PaginaLegible(colocadas, anchoDatos, d.tamanoFuente, 0, titulos, altoFila));
  if (d.inmovilizar) hoja.InmovilizarPaneles(7, d.columnaInmovilizada);
  hoja.SeleccionarCelda(7, 2);
  libro.ActivarHoja(1);
}

}  // namespace cimbra
