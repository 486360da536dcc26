#include <QDir>
#include <cmath>

#include "platform/workbook/LibroExcel.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/SalidasReporte.h"

namespace cimbra {

namespace {

// Columns: label, symbol, value, unit, a gap, then the second set of the same four.
constexpr int ColumnasHoja = 9;
constexpr int ColorBarraBloque = 40;   // palette entry redefined to the report's title-bar colour
constexpr int IndiceColorCabecera = 39;

bool EsNumero(const QVariant& v, const QString& formato) {
  if (v.isNull() || formato.isEmpty() || formato == QLatin1String("texto") || formato == QLatin1String("sino") ||
      formato.startsWith(QLatin1String("lista:")))
    return false;
  bool ok = false;
  v.toDouble(&ok);
  return ok && formato.contains(QLatin1Char('0'));
}

class EscritorLibro {
 public:
  explicit EscritorLibro(const ReporteArmado& r) : r_(r), h_(libro_.Hoja(1)) {}

  void Escribir(const QString& archivo) {
    libro_.FuenteNormal().Nombre = QStringLiteral("Arial");
    libro_.FuenteNormal().Tamano = 9;
    libro_.FijarColorPaleta(ColorBarraBloque, 0xECE4DD);    // RGB(221, 228, 236), red in the low byte
    libro_.FijarColorPaleta(IndiceColorCabecera, 0xF5F1EE);  // RGB(238, 241, 245)
    h_.FijarNombre(QStringLiteral("Reporte"));
    h_.OcultarLineasDivision();
    const double anchos[ColumnasHoja] = {30, 7, 12, 8, 3, 30, 7, 12, 8};
    for (int c = 0; c < ColumnasHoja; ++c) h_.FijarAnchoColumna(c + 1, anchos[c]);

    const EncabezadoReporte& e = r_.encabezado;
    h_.Celda(fila_, 1).Valor(e.usuario).Negrita(true);
    if (!e.fecha.isEmpty())
      h_.Celda(fila_, ColumnasHoja).Valor(QStringLiteral("Fecha: ") + e.fecha).AlineacionHorizontal(AlineacionHExcel::Derecha);
    ++fila_;
    if (!e.proyecto.isEmpty()) h_.Celda(fila_, 1).Valor(QStringLiteral("Proyecto: ") + e.proyecto);
    if (!e.calculista.isEmpty())
      h_.Celda(fila_, ColumnasHoja)
          .Valor(QStringLiteral("Calculista: ") + e.calculista)
          .AlineacionHorizontal(AlineacionHExcel::Derecha);
    ++fila_;
    h_.Rango(fila_, 1, fila_, ColumnasHoja)
        .Combinar()
        .Valor(e.titulo)
        .Negrita(true)
        .TamanoFuente(13)
        .AlineacionHorizontal(AlineacionHExcel::Centro)
        .Borde(BordeExcel::Inferior);
    h_.FijarAlturaFila(fila_, 22);
    fila_ += 2;
    for (const GrupoArmado& g : r_.generales) Grupo(g);
    for (const BloqueArmado& b : r_.bloques) {
      ++fila_;
      h_.Rango(fila_, 1, fila_, ColumnasHoja).ColorInterior(ColorBarraBloque).Borde(BordeExcel::Inferior);
      h_.Rango(fila_, 1, fila_, 6).Combinar().Valor(b.titulo).Negrita(true).TamanoFuente(11);
      h_.Rango(fila_, 7, fila_, ColumnasHoja)
          .Combinar()
          .Valor(b.nombre)
          .Negrita(true)
          .AlineacionHorizontal(AlineacionHExcel::Derecha);
      h_.FijarAlturaFila(fila_, 20);
      ++fila_;
      for (const GrupoArmado& g : b.grupos) Grupo(g);
    }
    h_.SeleccionarCelda(1, 1);
    ComprobarDestinoExportacion(archivo);
    QString error;
    if (!libro_.Guardar(archivo, &error))
      throw ErrorReporte(NumeroError::ErrorEscritura, QStringLiteral("No se pudo escribir el archivo %1 (%2)")
                                                          .arg(QDir::toNativeSeparators(archivo), error));
  }

 private:
  void Valor(int fila, int columna, const QVariant& dato, const QString& texto, const QString& formato, bool derecha) {
    RangoExcel c = h_.Celda(fila, columna);
    if (EsNumero(dato, formato)) {
      c.Valor(dato.toDouble()).FormatoNumero(formato);
    } else if (!texto.isEmpty()) {
      c.Valor(texto);
    }
    if (derecha) c.AlineacionHorizontal(AlineacionHExcel::Derecha);
  }

  void Grupo(const GrupoArmado& g) {
    if (!g.titulo.isEmpty()) {
      h_.Rango(fila_, 1, fila_, ColumnasHoja).Borde(BordeExcel::Inferior, 15);
      h_.Celda(fila_, 1).Valor(g.titulo).Negrita(true);
      ++fila_;
    }
    switch (g.tipo) {
      case GrupoPlantilla::Tipo::Campos:
        for (int i = 0; i < g.valores.size(); i += g.columnas, ++fila_)
          for (int c = 0; c < g.columnas && i + c < g.valores.size(); ++c) {
            const ValorArmado& v = g.valores[i + c];
            const int col = 1 + c * 5;
            if (!v.etiqueta.isEmpty()) h_.Celda(fila_, col).Valor(v.etiqueta);
            if (!v.simbolo.isEmpty()) h_.Celda(fila_, col + 1).Valor(v.simbolo);
            Valor(fila_, col + 2, v.dato, v.valor, v.formato, true);
            h_.Celda(fila_, col + 2).Negrita(true);
            if (!v.unidad.isEmpty()) h_.Celda(fila_, col + 3).Valor(v.unidad);
          }
        break;
      case GrupoPlantilla::Tipo::Tabla: {
        const int n = int(g.tabla.encabezados.size());
        for (int c = 0; c < n; ++c)
          h_.Celda(fila_, c + 1)
              .Valor(g.tabla.encabezados[c])
              .Negrita(true)
              .AjustarTexto(true)
              .AlineacionHorizontal(AlineacionHExcel::Centro)
              .ColorInterior(IndiceColorCabecera);
        BordesCeldaGris(h_.Rango(fila_, 1, fila_, n).AlturaFila(26), true, true, true, true, false, true);
        ++fila_;
        for (int i = 0; i < g.tabla.filas.size(); ++i, ++fila_) {
          for (int c = 0; c < n; ++c)
            Valor(fila_, c + 1, g.tabla.datos[i].value(c), g.tabla.filas[i].value(c), g.tabla.formatos.value(c),
                  g.tabla.numericas.value(c));
          RangoExcel r = h_.Rango(fila_, 1, fila_, n);
          BordesCeldaGris(r, true, true, true, true, false, true);
        }
        break;
      }
      case GrupoPlantilla::Tipo::Imagen:
        h_.InsertarImagen(fila_, 1, g.imagen);
        // 20 pixels per row at the default row height of 15 points
        fila_ += int(std::ceil(g.imagen.height() / 20.0)) + 1;
        break;
      case GrupoPlantilla::Tipo::Texto:
        h_.Rango(fila_, 1, fila_, ColumnasHoja).Combinar().Valor(g.texto).AjustarTexto(true);
        h_.FijarAlturaFila(fila_, 15.0 * (1 + g.texto.count(QLatin1Char('\n')) + g.texto.size() / 150));
        ++fila_;
        break;
    }
    ++fila_;
  }

  const ReporteArmado& r_;
  LibroExcel libro_;
  HojaExcel& h_;
  int fila_ = 1;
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
