#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/drawing/Superficie.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/LibroExportacion.h"
#include "reports/engine/SalidasReporte.h"

namespace cimbra {

namespace {

// The sheet is a row of narrow, equal columns; every text lies in a merged range as wide as it
// needs, so fields and tables each get their own widths on one sheet.
constexpr double AnchoColumnaHoja = 3;  // characters: 3 digits of the Normal font and the cell padding
constexpr int PixelesColumnaHoja = 26;  // what that width is on screen (7 pixels a digit, 5 of padding)
constexpr double PixelesAire = 8;       // room a cell keeps around its text
constexpr double AltoFila = 13.5;       // points: one line of the 9-point font
constexpr double AltoLinea = 11.5;      // points per further line of a wrapped text
constexpr double AltoTituloReporte = 22;  // points: the report's title row
constexpr int ColorBarraBloque = 40;    // palette entry redefined to the report's title-bar colour
constexpr int IndiceColorCabecera = 39;
constexpr double kMargenVerticalEstrecho = 0.4;  // inches: a tenth over the empty header's and footer's

bool EsNumero(const QVariant& v, const QString& formato) {
  if (v.isNull() || formato.isEmpty() || formato == QLatin1String("texto") || formato == QLatin1String("sino") ||
      formato.startsWith(QLatin1String("lista:")))
    return false;
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok && std::isfinite(d) && formato.contains(QLatin1Char('0'));  // inf/nan go as their printed dash
}

// The word a list field shows, when it is a count ("1", "10", "6 hex."): the number, and the format
// that shows the words after it, so that the cell holds a number the sheet can count with.
bool CuentaDeLista(const QString& texto, const QString& formato, double& numero, QString& formatoNumero) {
  if (!formato.startsWith(QLatin1String("lista:"))) return false;
  static const QRegularExpression cuenta(QStringLiteral("^(\\d{1,9})(?: ([^\"\\\\]+))?$"));
  const QRegularExpressionMatch m = cuenta.match(texto);
  if (!m.hasMatch()) return false;
  numero = m.captured(1).toDouble();
  formatoNumero = m.captured(2).isEmpty() ? QStringLiteral("0") : QStringLiteral("0\" %1\"").arg(m.captured(2));
  return true;
}

// A plain column's whole number (an axis, a load case): a number the sheet can sort and count
// with, not a text it flags. Leading zeros and signs other than a minus keep it a text.
bool NumeroIdentificador(const QString& texto, const QString& formato, double& numero) {
  if (!formato.isEmpty()) return false;
  static const QRegularExpression entero(QStringLiteral("^-?(0|[1-9]\\d{0,14})$"));
  if (!entero.match(texto).hasMatch() || texto == QLatin1String("-0")) return false;
  numero = texto.toDouble();
  return true;
}

// Pixels of a text in the Normal font (Arial 9) at the sheet's 96 pixels per inch.
double PixelesTexto(const QString& texto, bool negrita, double puntos = 9) {
  return AnchoTextoArial(texto, puntos, negrita) * 96 / 72;
}

// The widest word: the narrowest a wrapped text can be.
double PixelesPalabra(const QString& texto, bool negrita) {
  double ancho = 0;
  for (const QString& p : texto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    ancho = std::max(ancho, PixelesTexto(p, negrita));
  return ancho;
}

int ColumnasPara(double pixeles) { return std::max(1, int(std::ceil((pixeles + PixelesAire) / PixelesColumnaHoja))); }

// Lines of the text wrapped at word breaks into `pixeles` (what the spreadsheet does with it).
int Lineas(const QString& texto, double pixeles, bool negrita) {
  const double espacio = PixelesTexto(QStringLiteral(" "), negrita);
  int lineas = 0;
  for (const QString& parrafo : texto.split(QLatin1Char('\n'))) {
    ++lineas;
    double x = 0;
    for (const QString& palabra : parrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const double w = PixelesTexto(palabra, negrita);
      if (x > 0 && x + espacio + w > pixeles) {
        ++lineas;
        x = w;
      } else {
        x += (x > 0 ? espacio : 0) + w;
      }
    }
  }
  return std::max(1, lineas);
}

double AltoLineas(int lineas) { return AltoFila + (lineas - 1) * AltoLinea; }

// Splits `total` columns among texts `necesarios` pixels wide: each gets what it needs, the
// columns left over go in proportion to the needs.
QList<int> Repartir(const QList<double>& necesarios, int total) {
  QList<int> spans;
  int usados = 0;
  for (double n : necesarios) {
    spans << ColumnasPara(n);
    usados += spans.last();
  }
  double suma = 0;
  for (double n : necesarios) suma += n + PixelesAire;
  for (int libres = total - usados; libres > 0; --libres) {
    // the column furthest below its share of the width gets the next one
    int mejor = 0;
    double falta = -1e300;
    for (int c = 0; c < spans.size(); ++c) {
      const double parte = (necesarios[c] + PixelesAire) / suma * total - spans[c];
      if (parte > falta) {
        falta = parte;
        mejor = c;
      }
    }
    ++spans[mejor];
  }
  return spans;
}

class EscritorLibro {
 public:
  explicit EscritorLibro(const ReporteArmado& r) : r_(r), h_(libro_.Hoja(1)) {
    pagina_.a4 = r.papel == QLatin1String("A4");
    pagina_.paginasAncho = 1;
    Orientar(r.horizontal);
    // An upright sheet whose pictures would print their text under 8 points turns on its side
    // where that prints them larger (a wide drawing is held by the page's width).
    if (!r.horizontal) {
      const double derecho = PuntosImagenes();
      Orientar(true);
      if (!(derecho < kPuntosLegibles && PuntosImagenes() > derecho)) Orientar(false);
    }
    // A picture held by the page's height gets the room of narrower top and bottom margins where
    // that is what prints its text at 8 points.
    if (const double antes = PuntosImagenes(); antes < kPuntosLegibles) {
      pagina_.margenSuperior = pagina_.margenInferior = kMargenVerticalEstrecho;
      if (!(PuntosImagenes() > antes)) {
        pagina_.margenSuperior = PaginaExcel{}.margenSuperior;
        pagina_.margenInferior = PaginaExcel{}.margenInferior;
      }
    }
    // Still under 8 points one page wide: the sheet prints at the scale that reads, on as many
    // pages across as that takes, its pictures at their size and place. A picture held by the
    // page's height would only shrink as the scale grows: then the sheet stays one page wide.
    const double menor = PuntosImagenes();
    if (menor < kPuntosLegibles) {
      pagina_.paginasAncho = 0;
      pagina_.escala = EscalaLegible(menor);
      if (!(PuntosImagenes() * pagina_.escala / 100 > menor)) {
        pagina_.paginasAncho = 1;
        pagina_.escala = 0;
      }
    }
  }

  void Escribir(const QString& archivo) {
    libro_.FuenteNormal().Nombre = QStringLiteral("Arial");
    libro_.FuenteNormal().Tamano = 9;
    libro_.FijarColorPaleta(ColorBarraBloque, 0xECE4DD);    // RGB(221, 228, 236), red in the low byte
    libro_.FijarColorPaleta(IndiceColorCabecera, 0xF5F1EE);  // RGB(238, 241, 245)
    h_.FijarNombre(QStringLiteral("Reporte"));
    h_.OcultarLineasDivision();

    Encabezado();
    if (!r_.generales.isEmpty()) {
      Bloque b;
      for (const GrupoArmado& g : r_.generales) Grupo(g, b);
      bloques_.push_back(b);
    }
    for (const BloqueArmado& bloque : r_.bloques) {
      Bloque b;
      Fila(8);  // air between elements
      const int fila = Fila(20);
      const int anchoNombre = bloque.nombre.isEmpty() ? 0 : ColumnasPara(PixelesTexto(bloque.nombre, true));
      h_.Rango(fila, 1, fila, columnas_).ColorInterior(ColorBarraBloque).Borde(BordeExcel::Inferior);
      Texto(fila, 1, columnas_ - anchoNombre, bloque.titulo).Negrita(true).TamanoFuente(11);
      if (anchoNombre > 0)
        Texto(fila, columnas_ - anchoNombre + 1, anchoNombre, bloque.nombre)
            .Negrita(true)
            .AlineacionHorizontal(AlineacionHExcel::Derecha);
      b.tramos.push_back({fila - 1, fila, true});
      for (const GrupoArmado& g : bloque.grupos) Grupo(g, b);
      bloques_.push_back(b);
    }
    for (int c = 1; c <= std::max(columnas_, usadas_); ++c) h_.FijarAnchoColumna(c, AnchoColumnaHoja);
    Saltos();
    h_.ConfigurarPagina(pagina_);
    h_.SeleccionarCelda(1, 1);
    GuardarLibroExportacion(libro_, archivo);
  }

 private:
  void Orientar(bool horizontal) {
    anchoPapel_ = pagina_.a4 ? 210 / 25.4 : 8.5;
    altoPapel_ = pagina_.a4 ? 297 / 25.4 : 11.0;
    if (horizontal) std::swap(anchoPapel_, altoPapel_);
    pagina_.horizontal = horizontal;
    columnas_ = int((anchoPapel_ - pagina_.margenIzquierdo - pagina_.margenDerecho) * 96 / PixelesColumnaHoja);
  }

  // The smallest text of the report's pictures as they lie on the sheet (points; a large value
  // when no picture says).
  double PuntosImagenes() const {
    double menor = 1e9;
    const auto revisar = [&](const GrupoArmado& g) {
      if (g.tipo != GrupoPlantilla::Tipo::Imagen) return;
      const QImage& fuente = g.imagenImpresion.isNull() ? g.imagen : g.imagenImpresion;
      const double puntos = PuntosTextoDeImagen(fuente);
      if (fuente.isNull() || !(puntos > 0)) return;
      const double porPixel = PorPixel(g);
      menor = std::min(menor, puntos * EscalaImagen(fuente.copy(CajaDibujo(fuente)), porPixel, AltoTitulosPagina()) / porPixel);
    };
    for (const GrupoArmado& g : r_.generales) revisar(g);
    for (const BloqueArmado& b : r_.bloques)
      for (const GrupoArmado& g : b.grupos) revisar(g);
    return menor;
  }

  // Screen pixels of the drawing for each of its print-resolution pixels.
  static double PorPixel(const GrupoArmado& g) {
    return g.imagenImpresion.isNull() || g.imagen.isNull() ? 1.0 : double(g.imagen.width()) / g.imagenImpresion.width();
  }

  // The picture as large as the page's width and height allow, under a title bar and a group
  // title: it prints sharply and whole.
  double EscalaImagen(const QImage& dibujo, double porPixel, double titulos) const {
    const double anchoPagina = columnas_ * PixelesColumnaHoja;
    const double altoMaximo = (AltoCuerpo(titulos) - 60) * 96 / 72;
    const double escala = std::min({anchoPagina / dibujo.width(), altoMaximo / dibujo.height(), 1.6 * porPixel});
    return escala > 0 ? escala : porPixel;
  }

  // Rows that print together on one page; `unir` keeps the slice on the page of the next one.
  struct Tramo {
    int desde, hasta;
    bool unir = false;
  };
  struct Bloque {
    std::vector<Tramo> tramos;
  };

  int Fila(double alto) {
    alto = std::min(alto, 409.0);  // the tallest row a sheet holds
    h_.FijarAlturaFila(fila_, alto);
    altos_[fila_] = alto;
    return fila_++;
  }

  // A text in `span` merged columns from `columna`.
  RangoExcel Texto(int fila, int columna, int span, const QString& texto) {
    RangoExcel r = h_.Rango(fila, columna, fila, columna + span - 1);
    r.Combinar();
    if (!texto.isEmpty()) h_.Celda(fila, columna).Valor(texto);
    usadas_ = std::max(usadas_, columna + span - 1);
    return r;
  }

  void Encabezado() {
    const EncabezadoReporte& e = r_.encabezado;
    const QString fecha = e.fecha.isEmpty() ? QString() : QStringLiteral("Fecha: ") + e.fecha;
    const QString calculista = e.calculista.isEmpty() ? QString() : QStringLiteral("Calculista: ") + e.calculista;
    const int derecha = std::min(columnas_ / 2, ColumnasPara(std::max(PixelesTexto(fecha, false), PixelesTexto(calculista, false))));
    const int izquierda = columnas_ - derecha;
    int f = Fila(AltoFila);
    Texto(f, 1, izquierda, e.usuario).Negrita(true);
    Texto(f, izquierda + 1, derecha, fecha).AlineacionHorizontal(AlineacionHExcel::Derecha);
    f = Fila(AltoFila);
    Texto(f, 1, izquierda, e.proyecto.isEmpty() ? QString() : QStringLiteral("Proyecto: ") + e.proyecto);
    Texto(f, izquierda + 1, derecha, calculista).AlineacionHorizontal(AlineacionHExcel::Derecha);
    f = Fila(AltoTituloReporte);
    Texto(f, 1, columnas_, e.titulo)
        .Negrita(true)
        .TamanoFuente(13)
        .AlineacionHorizontal(AlineacionHExcel::Centro)
        .AlineacionVertical(AlineacionVExcel::Centro)
        .Borde(BordeExcel::Inferior);
    // The heading prints on every page, as on the report's pages.
    pagina_.primeraFilaTitulos = 1;
    pagina_.ultimaFilaTitulos = f;
    Fila(6);
  }

  void Valor(int fila, int columna, int span, const QVariant& dato, const QString& texto, const QString& formato,
             bool derecha) {
    RangoExcel r = Texto(fila, columna, span, QString());
    RangoExcel c = h_.Celda(fila, columna);
    double cuenta = 0;
    QString formatoCuenta;
    if (EsNumero(dato, formato)) {
      c.Valor(dato.toDouble()).FormatoNumero(formato);
    } else if (CuentaDeLista(texto, formato, cuenta, formatoCuenta)) {
      c.Valor(cuenta).FormatoNumero(formatoCuenta);
    } else if (NumeroIdentificador(texto, formato, cuenta)) {
      c.Valor(cuenta).FormatoNumero(QStringLiteral("0"));
    } else if (!texto.isEmpty()) {
      c.Valor(texto);
    }
    if (derecha) r.AlineacionHorizontal(AlineacionHExcel::Derecha);
  }

  void Grupo(const GrupoArmado& g, Bloque& b) {
    if (!g.titulo.isEmpty()) {
      const int f = Fila(AltoFila + 2);
      Texto(f, 1, columnas_, g.titulo).Negrita(true).AlineacionVertical(AlineacionVExcel::Inferior);
      h_.Rango(f, 1, f, columnas_).Borde(BordeExcel::Inferior, 15);
      b.tramos.push_back({f, f, true});
    }
    switch (g.tipo) {
      case GrupoPlantilla::Tipo::Campos: Campos(g, b); break;
      case GrupoPlantilla::Tipo::Tabla: Tabla(g.tabla, b); break;
      case GrupoPlantilla::Tipo::Imagen: Imagen(g, b); break;
      case GrupoPlantilla::Tipo::Texto: {
        const int f = Fila(AltoLineas(Lineas(g.texto, columnas_ * PixelesColumnaHoja - PixelesAire, false)));
        Texto(f, 1, columnas_, g.texto).AjustarTexto(true).AlineacionVertical(AlineacionVExcel::Superior);
        b.tramos.push_back({f, f});
        break;
      }
    }
    const int aire = Fila(6);
    if (!b.tramos.empty()) b.tramos.back().hasta = aire;
  }

  // Label, symbol, value and unit, in one or more sets across; each part as wide as its widest.
  void Campos(const GrupoArmado& g, Bloque& b) {
    const int sets = std::max(1, g.columnas);
    const int hueco = sets > 1 ? 1 : 0;
    const int anchoSet = (columnas_ - hueco * (sets - 1)) / sets;
    double simbolo = 0, valor = 0, unidad = 0;
    for (const ValorArmado& v : g.valores) {
      simbolo = std::max(simbolo, PixelesTexto(v.simbolo, false));
      valor = std::max(valor, PixelesTexto(v.valor, true));
      unidad = std::max(unidad, PixelesTexto(v.unidad, false));
    }
    const int sSim = simbolo > 0 ? ColumnasPara(simbolo) : 0;
    const int sVal = ColumnasPara(valor);
    const int sUni = unidad > 0 ? ColumnasPara(unidad) : 0;
    const int sEtq = std::max(2, anchoSet - sSim - sVal - sUni);
    for (int i = 0; i < g.valores.size(); i += sets) {
      int lineas = 1;
      for (int c = 0; c < sets && i + c < g.valores.size(); ++c)
        lineas = std::max(lineas, Lineas(g.valores[i + c].etiqueta, sEtq * PixelesColumnaHoja - PixelesAire, false));
      const int f = Fila(AltoLineas(lineas));
      for (int c = 0; c < sets && i + c < g.valores.size(); ++c) {
        const ValorArmado& v = g.valores[i + c];
        int col = 1 + c * (anchoSet + hueco);
        Texto(f, col, sEtq, v.etiqueta).AjustarTexto(lineas > 1).AlineacionVertical(AlineacionVExcel::Centro);
        col += sEtq;
        if (sSim > 0) {
          Texto(f, col, sSim, v.simbolo).ColorFuente(16).AlineacionVertical(AlineacionVExcel::Centro);
          col += sSim;
        }
        Valor(f, col, sVal, v.dato, v.valor, v.formato, true);
        h_.Rango(f, col, f, col + sVal - 1).Negrita(true).AlineacionVertical(AlineacionVExcel::Centro);
        col += sVal;
        if (sUni > 0) Texto(f, col, sUni, v.unidad).ColorFuente(16).AlineacionVertical(AlineacionVExcel::Centro);
      }
      b.tramos.push_back({f, f});
    }
  }

  void Tabla(const TablaArmada& t, Bloque& b) {
    const int n = int(t.encabezados.size());
    if (n == 0) return;
    // Each column as wide as its widest cell and its heading on one line when the page allows,
    // else with the heading wrapped at its words; a table wider still widens the sheet, which
    // then prints scaled to the page's width.
    QList<double> completo, minimo;
    for (int c = 0; c < n; ++c) {
      double celdas = 0;
      for (const QStringList& fila : t.filas) celdas = std::max(celdas, PixelesTexto(fila.value(c), false));
      completo << std::max(celdas, PixelesTexto(t.encabezados[c], true));
      minimo << std::max(celdas, PixelesPalabra(t.encabezados[c], true));
    }
    auto suma = [](const QList<double>& l) {
      int s = 0;
      for (double x : l) s += ColumnasPara(x);
      return s;
    };
    const QList<int> spans = Repartir(suma(completo) <= columnas_ ? completo : minimo, std::max(columnas_, suma(minimo)));
    QList<int> inicio;
    for (int c = 0, x = 1; c < n; x += spans[c++]) inicio << x;
    const int ultima = inicio.last() + spans.last() - 1;

    int lineas = 1;
    for (int c = 0; c < n; ++c)
      lineas = std::max(lineas, Lineas(t.encabezados[c], spans[c] * PixelesColumnaHoja - PixelesAire, true));
    const int fc = Fila(AltoLineas(lineas) + 4);
    for (int c = 0; c < n; ++c)
      Texto(fc, inicio[c], spans[c], t.encabezados[c])
          .Negrita(true)
          .AjustarTexto(lineas > 1)
          .AlineacionHorizontal(AlineacionHExcel::Centro)
          .AlineacionVertical(AlineacionVExcel::Centro)
          .ColorInterior(IndiceColorCabecera);
    RangoExcel cabecera = h_.Rango(fc, 1, fc, ultima);
    BordesCeldaGris(cabecera, true, true, true, true, false, false);
    for (int c = 1; c < n; ++c) h_.Rango(fc, inicio[c], fc, inicio[c]).Borde(BordeExcel::Izquierdo, 15);
    b.tramos.push_back({fc, fc, true});
    for (int i = 0; i < t.filas.size(); ++i) {
      const int f = Fila(AltoFila + 2);
      for (int c = 0; c < n; ++c) {
        Valor(f, inicio[c], spans[c], t.datos.value(i).value(c), t.filas[i].value(c), t.formatos.value(c), t.numericas.value(c));
        h_.Rango(f, inicio[c], f, inicio[c] + spans[c] - 1).AlineacionVertical(AlineacionVExcel::Centro);
        if (c > 0) h_.Rango(f, inicio[c], f, inicio[c]).Borde(BordeExcel::Izquierdo, 15);
      }
      RangoExcel r = h_.Rango(f, 1, f, ultima);
      BordesCeldaGris(r, true, false, true, true, false, false);
      b.tramos.push_back({f, f});
    }
  }

  // The drawing cut to what is drawn, from the print-resolution copy when the report has one,
  // shown as large as the page's width and height allow: it prints sharply and whole.
  void Imagen(const GrupoArmado& g, Bloque& b) {
    const QImage& fuente = g.imagenImpresion.isNull() ? g.imagen : g.imagenImpresion;
    if (fuente.isNull()) return;
    const QImage dibujo = fuente.copy(CajaDibujo(fuente));
    const double anchoPagina = columnas_ * PixelesColumnaHoja;
    const double escala = EscalaImagen(dibujo, PorPixel(g), AltoTitulosPagina());
    const double ancho = dibujo.width() * escala, alto = dibujo.height() * escala;
    const int filas = int(std::ceil((alto + 8) / (AltoFila * 96 / 72)));
    const int primera = fila_;
    for (int k = 0; k < filas; ++k) Fila(AltoFila);
    h_.InsertarImagen(primera, 1, dibujo, escala, int(std::lround((anchoPagina - ancho) / 2)), 4);
    b.tramos.push_back({primera, fila_ - 1});
  }

  // The body of a page in points of the sheet, under the repeated heading, at the scale the
  // sheet prints at (its print scale, else fitted to the page's width); a little kept back for
  // the programs' rounding.
  double AltoCuerpo(double titulos) const {
    const double ancho = std::max(columnas_, usadas_) * PixelesColumnaHoja;
    const double util = (anchoPapel_ - pagina_.margenIzquierdo - pagina_.margenDerecho) * 96;
    const double escala = pagina_.paginasAncho == 0 && pagina_.escala > 0 ? pagina_.escala / 100.0 : std::min(1.0, util / ancho);
    return ((altoPapel_ - pagina_.margenSuperior - pagina_.margenInferior) * 72 * 0.97) / escala - titulos;
  }
  double AltoCuerpo() const { return AltoCuerpo(AltoTitulosPagina()); }

  // The heading repeated on every page, points: as written, or as Encabezado will write it.
  double AltoTitulosPagina() const {
    if (pagina_.ultimaFilaTitulos == 0) return AltoFila + AltoFila + AltoTituloReporte;
    double titulos = 0;
    for (int f = pagina_.primeraFilaTitulos; f >= 1 && f <= pagina_.ultimaFilaTitulos; ++f) titulos += altos_.at(f);
    return titulos;
  }

  double Alto(int desde, int hasta) const {
    double a = 0;
    for (int f = desde; f <= hasta; ++f) a += altos_.count(f) ? altos_.at(f) : 15.0;
    return a;
  }

  // Page breaks as the report's pages have them: an element that fits on a page is never cut and
  // moves whole to the next page; a longer one breaks between rows, never inside a picture, and
  // never right after a title.
  void Saltos() {
    const double cuerpo = AltoCuerpo();
    double y = Alto(pagina_.ultimaFilaTitulos + 1, bloques_.empty() || bloques_[0].tramos.empty()
                                                       ? pagina_.ultimaFilaTitulos
                                                       : bloques_[0].tramos.front().desde - 1);
    for (const Bloque& b : bloques_) {
      if (b.tramos.empty()) continue;
      const double total = Alto(b.tramos.front().desde, b.tramos.back().hasta);
      if (y + total > cuerpo && y > 0 && total <= cuerpo) {
        pagina_.saltos.push_back(b.tramos.front().desde);
        y = 0;
      }
      for (size_t i = 0; i < b.tramos.size(); ++i) {
        const Tramo& t = b.tramos[i];
        double necesario = Alto(t.desde, t.hasta);
        if (t.unir && i + 1 < b.tramos.size()) necesario += Alto(b.tramos[i + 1].desde, b.tramos[i + 1].hasta);
        if (y + necesario > cuerpo && y > 0) {
          pagina_.saltos.push_back(t.desde);
          y = 0;
        }
        y += Alto(t.desde, t.hasta);
      }
    }
  }

  const ReporteArmado& r_;
  LibroExcel libro_;
  HojaExcel& h_;
  PaginaExcel pagina_;
  double anchoPapel_ = 8.5, altoPapel_ = 11;  // inches
  int columnas_ = 27;                         // columns across the page
  int usadas_ = 0;                            // the rightmost column written
  int fila_ = 1;
  std::map<int, double> altos_;
  std::vector<Bloque> bloques_;
};

}  // namespace

void EscribirXlsx(const ReporteArmado& reporte, const QString& archivo) {
  ComprobarDestinoExportacion(archivo);
  try {
    EscritorLibro(reporte).Escribir(archivo);
  } catch (const ErrorLibro& e) {
    throw ErrorReporte(e.numero(), QString::fromUtf8(e.what()));
  }
}

}  // namespace cimbra
