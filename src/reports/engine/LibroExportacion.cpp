#include "reports/engine/LibroExportacion.h"

#include <QDir>

#include "platform/workbook/LibroExcel.h"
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
  const double alturas[6] = {15, 30, 5, 18, 5, 24};
  for (int f = 0; f < 6; ++f) hoja.FijarAlturaFila(f + 1, alturas[f]);
}

void GuardarLibroExportacion(const LibroExcel& libro, const QString& ruta) {
  ComprobarDestinoExportacion(ruta);
  QString error;
  if (!libro.Guardar(ruta, &error))
    throw ErrorReporte(NumeroError::ErrorEscritura,
                       QStringLiteral("No se pudo escribir el archivo %1 (%2)").arg(QDir::toNativeSeparators(ruta), error));
}

}  // namespace cimbra
