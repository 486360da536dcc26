/*
 * Chooses a report's template by index or from the drawing globals, then builds the report.
 * AbrirReporteIndice resolves the name and passes it to AbrirReporte, which loads the template,
 * reads the tables it names and joins both with the program's heading.
 */
#include "reports/engine/Reportes.h"

#include "reports/engine/ErrorReporte.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/PlantillaReporte.h"

namespace cimbra {

// The position in the array is the report index, so reordering names changes which report opens.
// fromUtf8 is needed for the ñ in two of them.
QString PlantillaDeIndice(int indice) {
  static const char* const nombres[CantidadReportes] = {
      "ZapatasDirectas", "CombinadaR",      "CombinadaT",       "Combinada2R",  "CombinadaV",   "ZapatasLindero",
      "Corridas",        "Elastica",        "Cabezales",        "LosaFResultados", "LosaFJuntas", "LosaFDiseñoM",
      "LosaFDiseñoV",    "LosaRigida",      "Marcus",           "MuroCantilever", "MuroGravedad", "Terzaghi",
      "Meyerhof",        "Hansen",          "ZapataArena",      "Kerisel"};
  if (indice < 0 || indice >= CantidadReportes) return QString();
  return QString::fromUtf8(nombres[indice]);
}

// Order matters: a nonzero GraficosZapatas wins whatever HojaGraficoLosaF holds.
QString PlantillaGrafico() {
  if (GraficosZapatas != 0) return QStringLiteral("GraficoDirectas");
  if (HojaGraficoLosaF[0] == 0) return QStringLiteral("Grafico");
  if (HojaGraficoLosaF[1] != 0) return QStringLiteral("GraficoLFT");
  return QStringLiteral("GraficoLF");
}

ReporteArmado AbrirReporte(const QString& plantilla, const QString& baseDatos) {
  const PlantillaReporte p = CargarPlantilla(ArchivoPlantilla(plantilla));
  const FuenteDatosMemoria fuente = LeerBaseReporte(baseDatos.isEmpty() ? ArchivoBaseReporte() : baseDatos, p.Tablas());
  return ArmarReporte(p, fuente, EncabezadoPrograma());
}

ReporteArmado AbrirReporteIndice(int indice, const QString& baseDatos) {
  const QString nombre = PlantillaDeIndice(indice);
  // Stops here because an empty name would otherwise become the path "Reportes/.json".
  if (nombre.isEmpty())
    throw ErrorReporte(NumeroError::IndiceNoValido,
                       QStringLiteral("Subíndice fuera del intervalo: no hay reporte con el índice %1.").arg(indice));
  return AbrirReporte(nombre, baseDatos);
}

}  // namespace cimbra
