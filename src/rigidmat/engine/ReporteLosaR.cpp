#include "rigidmat/engine/ReporteLosaR.h"

#include <QVariant>

#include <algorithm>

#include "core/engine/Estado.h"

#include "core/engine/Redondeo.h"
#include "platform/db/BaseDatos.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/LibroExportacion.h"

namespace cimbra {

namespace {

QString F2(double v) { return Formato(v, QStringLiteral("0.00")); }

// A cell's text read back as the program reads numbers: point for decimals, comma for thousands.
QVariant NumeroCelda(const QString& texto) {
  bool ok = false;
  const double v = QString(texto).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
  return ok ? QVariant(v) : QVariant();
}

}  // namespace

std::vector<HojaReporteLosaR> HojasReporteLosaR(const DatosLosaRT& l) {
  std::vector<HojaReporteLosaR> h(4);
  const QString coord = QStringLiteral("Coordenadas"), diseno = QStringLiteral("Esfuerzos de Diseño");
  h[0].nombre = QStringLiteral("Vertices de la Losa");
  h[0].esquina = QStringLiteral("No");
  h[0].grupos = {{coord, 1, 2}, {QStringLiteral("Esfuerzos en los Vértices"), 3, 4}};
  h[0].nombres = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Con Peso Propio"), QString(), diseno, QString()};
  h[0].unidades = {QStringLiteral("m"), QStringLiteral("m"), QStringLiteral("tf/m2"), QStringLiteral("kgf/cm2"),
                   QStringLiteral("tf/m2"), QStringLiteral("kgf/cm2")};
  const bool analizada = l.Analizada;
  auto esf = [&](const std::vector<double>& v, size_t i) { return analizada && i < v.size() ? v[i] : 0.0; };
  for (size_t i = 0; i < l.VerticesP.size(); ++i) {
    const double q = esf(l.EsfuerzoVertices, i), qb = q + l.EsfPP;
    h[0].filas.push_back({F2(l.VerticesP[i].x), F2(l.VerticesP[i].Y), F2(qb), F2(qb / 10), F2(q), F2(q / 10)});
    h[0].cabecerasFila.push_back(QString::number(i + 1));
  }
  h[1].nombre = QStringLiteral("Areas Negativas");
  h[1].grupos = {{QStringLiteral("Vértice"), 1, 1}, {coord, 2, 2}, {diseno, 4, 2}};
  h[1].nombres = {QString(), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("tf/m2"), QStringLiteral("kgf/cm2")};
  h[1].unidades = {QString(), QStringLiteral("m"), QStringLiteral("m"), QStringLiteral("tf/m2"), QStringLiteral("kgf/cm2")};
  for (size_t k = 0; k < l.VerticesN.size(); ++k)
    for (size_t j = 0; j < l.VerticesN[k].size(); ++j) {
      const double q = analizada && k < l.EsfuerzoNegativos.size() ? esf(l.EsfuerzoNegativos[k], j) : 0.0;
      h[1].filas.push_back(
          {QString::number(j + 1), F2(l.VerticesN[k][j].x), F2(l.VerticesN[k][j].Y), F2(q), F2(q / 10)});
      h[1].cabecerasFila.push_back(j == 0 ? QString::number(k + 1) : QString());
    }
  h[2].nombre = QStringLiteral(" Columnas ");
  h[2].esquina = QStringLiteral("No");
  h[2].grupos = {{coord, 1, 2}, {QStringLiteral("Dimensiones"), 3, 2}, {QStringLiteral("Cargas en Columnas"), 5, 3},
                 {diseno, 8, 2}, {QStringLiteral("Punzonado"), 10, 2}};
  h[2].nombres = {QStringLiteral("X"),  QStringLiteral("Y"),  QStringLiteral("Bx"),    QStringLiteral("By"),
                  QStringLiteral("P"),  QStringLiteral("Mx"), QStringLiteral("My"),    QStringLiteral("tf/m2"),
                  QStringLiteral("kgf/cm2"), QStringLiteral("Vu"), QStringLiteral("Vadm")};
  h[2].unidades = {QStringLiteral("m"),    QStringLiteral("m"),    QStringLiteral("m"), QStringLiteral("m"),
                   QStringLiteral("tf"),   QStringLiteral("tf-m"), QStringLiteral("tf-m"), QString(),
                   QString(),              QStringLiteral("kgf/cm2"), QStringLiteral("kgf/cm2")};
  for (size_t i = 0; i < l.Columnas.size(); ++i) {
    const auto& c = l.Columnas[i];
    const double q = esf(l.EsfuerzoColumnas, i);
    // Punching stresses in kgf/cm²; a mat whose punching is not verified shows 0.
    const double vu = l.OpcionViga || !analizada ? 0 : c.Vu / 10, vc = l.OpcionViga || !analizada ? 0 : c.VC / 10;
    h[2].filas.push_back({F2(c.x), F2(c.Y), F2(c.AX), F2(c.AY), F2(c.P), F2(c.MX), F2(c.MY), F2(q), F2(q / 10), F2(vu), F2(vc)});
    h[2].cabecerasFila.push_back(QString::number(i + 1));
  }
  h[3].nombre = QStringLiteral("Puntos Adicionales");
  h[3].esquina = QStringLiteral("No");
  h[3].grupos = {{coord, 1, 2}, {diseno, 3, 2}};
  h[3].nombres = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("tf/m2"), QStringLiteral("kgf/cm2")};
  h[3].unidades = {QStringLiteral("m"), QStringLiteral("m"), QStringLiteral("tf/m2"), QStringLiteral("kgf/cm2")};
  for (size_t i = 0; i < l.Adicionales.size(); ++i) {
    const double q = esf(l.EsfuerzoAdicionales, i);
    h[3].filas.push_back({F2(l.Adicionales[i].x), F2(l.Adicionales[i].Y), F2(q), F2(q / 10)});
    h[3].cabecerasFila.push_back(QString::number(i + 1));
  }
  return h;
}

void ConstruirLibroReporteLosaR(LibroExcel& libro, const std::vector<HojaReporteLosaR>& hojas, const QString& nombre,
                                const QString& titulo) {
  int numero = 0;
  for (size_t s = 0; s < hojas.size(); ++s) {
    const HojaReporteLosaR& h = hojas[s];
    if (s > 0 && h.filas.empty()) continue;
    ++numero;
    if (numero == 1) PrepararLibroExportacion(libro, h.nombre.trimmed().toUpper(), 9);
    HojaExcel& hoja = numero == 1 ? libro.Hoja(1) : libro.AgregarHoja();
    if (numero > 1) {
      hoja.FijarNombre(h.nombre.trimmed().toUpper());
      hoja.OcultarLineasDivision();
    }
    const int columnas = static_cast<int>(h.nombres.size());
    hoja.Rango(2, 2, 2, columnas + 2).Combinar().Valor(UsuarioPrograma).TamanoFuente(13).Negrita(true);
    hoja.Rango(4, 2, 4, columnas + 2)
        .Combinar()
        .Valor(QStringLiteral("LOSA RÍGIDA ") + nombre + QStringLiteral(": ") + titulo)
        .TamanoFuente(13)
        .Negrita(true)
        .ColorFuente(FormatoColoresExcel ? 25 : 1);
    // Rows 6 to 8 the three header rows, column B the row headers, the data from row 9.
    hoja.Celda(6, 2).Valor(h.esquina);
    hoja.Rango(6, 2, 8, 2).Combinar();
    for (const auto& g : h.grupos) {
      hoja.Celda(6, g.primera + 2).Valor(g.texto);
      if (g.columnas > 1) hoja.Rango(6, g.primera + 2, 6, g.primera + g.columnas + 1).Combinar();
    }
    for (int c = 0; c < columnas; ++c) {
      hoja.Celda(7, c + 3).Valor(h.nombres[c]);
      hoja.Celda(8, c + 3).Valor(c < h.unidades.size() ? h.unidades[c] : QString());
    }
    auto encabezado = hoja.Rango(6, 2, 8, columnas + 2);
    encabezado.Negrita(true).AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro).AjustarTexto(true);
    if (FormatoColoresExcel) encabezado.ColorInterior(47);
    for (size_t i = 0; i < h.filas.size(); ++i) {
      const int fila = int(i) + 9;
      hoja.Celda(fila, 2).Valor(i < h.cabecerasFila.size() ? h.cabecerasFila[i] : QString());
      for (int c = 0; c < columnas && c < h.filas[i].size(); ++c) {
        const QVariant v = NumeroCelda(h.filas[i][c]);
        hoja.Celda(fila, c + 3).Valor(v.isValid() ? v : QVariant(h.filas[i][c])).FormatoNumero(
            s == 1 && c == 0 ? QStringLiteral("0") : QStringLiteral("0.00"));
      }
    }
    const int ultima = std::max(8, int(h.filas.size()) + 8);
    hoja.Rango(9, 2, ultima, columnas + 2).AlineacionHorizontal(AlineacionHExcel::Centro);
    if (!SinRecuadroExcel)
      for (BordeExcel b : {BordeExcel::Izquierdo, BordeExcel::Superior, BordeExcel::Inferior, BordeExcel::Derecho,
                           BordeExcel::InteriorVertical, BordeExcel::InteriorHorizontal})
        hoja.Rango(6, 2, ultima, columnas + 2).Borde(b);
    hoja.FijarAnchoColumna(1, 3);
    hoja.FijarAnchoColumna(2, 6);
    for (int c = 0; c < columnas; ++c) hoja.FijarAnchoColumna(c + 3, 12);
    if (InmovilizarPaneles) hoja.InmovilizarPaneles(9, 3);
  }
  libro.ActivarHoja(1);
}

bool EscribirFilaReporteLosaR(Registros& reporte, const QString& nombre, const QString& titulo, const DatosLosaRT& l) {
  return reporte.agregarNuevo() && reporte.fijar(QStringLiteral("Nombre"), nombre) &&
         reporte.fijar(QStringLiteral("Titulo"), titulo) && reporte.fijar(QStringLiteral("NEG"), l.NumeroAreasNegativas()) &&
         reporte.fijar(QStringLiteral("ADC"), l.NumeroAdicionales()) && reporte.actualizar();
}

bool LlenarTablasReporteLosaR(Conexion& conexion, const QString& nombre, const QString& titulo, const DatosLosaRT& losa,
                              const std::vector<HojaReporteLosaR>& hojas, QString* error) {
  static const char* const kTablas[] = {"LosaRVertices", "LosaRNegativas", "LosaRColumnas", "LosaRAdicionales"};
  static const QStringList kColumnas[] = {
      {QStringLiteral("x"), QStringLiteral("Y"), QStringLiteral("QB1"), QStringLiteral("QB2"), QStringLiteral("QD1"), QStringLiteral("QD2")},
      {QStringLiteral("Vertice"), QStringLiteral("x"), QStringLiteral("Y"), QStringLiteral("Q1"), QStringLiteral("Q2")},
      {QStringLiteral("x"), QStringLiteral("Y"), QStringLiteral("BX"), QStringLiteral("BY"), QStringLiteral("P"), QStringLiteral("MX"),
       QStringLiteral("MY"), QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Vu"), QStringLiteral("VC")},
      {QStringLiteral("x"), QStringLiteral("Y"), QStringLiteral("Q1"), QStringLiteral("Q2")}};
  auto fallo = [&] {
    if (error) *error = conexion.ultimoError();
    conexion.deshacer();
    return false;
  };
  if (!conexion.iniciarTransaccion()) return fallo();
  for (const char* t : {"LosaR", "LosaRVertices", "LosaRNegativas", "LosaRColumnas", "LosaRAdicionales"})
    if (!conexion.ejecutar(QStringLiteral("DELETE FROM ") + QLatin1String(t))) return fallo();
  if (!conexion.ejecutar(QStringLiteral("INSERT INTO LosaR (Nombre, Titulo, NEG, ADC) VALUES (?, ?, ?, ?)"),
                         {nombre, titulo, losa.NumeroAreasNegativas(), losa.NumeroAdicionales()}))
    return fallo();
  for (size_t s = 0; s < 4 && s < hojas.size(); ++s) {
    const QStringList& cols = kColumnas[s];
    QString sql = QStringLiteral("INSERT INTO %1 (Nombre, Numero, %2) VALUES (?, ?%3)")
                      .arg(QLatin1String(kTablas[s]), cols.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(cols.size()));
    for (size_t i = 0; i < hojas[s].filas.size(); ++i) {
      QVariantList valores{nombre, int(i + 1)};
      for (int c = 0; c < cols.size(); ++c) valores << (c < hojas[s].filas[i].size() ? NumeroCelda(hojas[s].filas[i][c]) : QVariant());
      if (!conexion.ejecutar(sql, valores)) return fallo();
    }
  }
  if (!conexion.confirmar()) return fallo();
  return true;
}

}  // namespace cimbra
