/*
 * Loads the bar table into the global list, all or nothing. Rows are read and checked in a local
 * vector, and only when every one passes do TablaDiametros and NumeroDiametros change, together.
 * Area and weight are computed from the diameter instead of being read.
 */
#include "core/engine/Diametros.h"

#include <QFileInfo>

#include "core/engine/Caminos.h"
#include "core/engine/Redondeo.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

namespace {

bool Cargar(bool conGanchoV, QString* error) {
  Conexion conexion;
  const QString archivo = CaminoBaseDatos() + QStringLiteral("/DiametroVyr.cbl");
  AbrirConexion(conexion, archivo);
  Registros registros;
  AbrirRecordset(conexion, registros, QStringLiteral("SELECT * FROM Pulgadas ORDER BY Numero"));
  // Fills the message if the caller gave a place for it and returns false, so each failed check
  // leaves in one statement.
  auto refusar = [&](const QString& columna) {
    if (error) *error = MensajeValorFueraDeRango(archivo, QStringLiteral("Pulgadas"), columna);
    return false;
  };
  // An unreadable file and an empty table both leave the list as it was.
  if (!registros.abierto() || registros.cantidad() < 1) {
    if (error) *error = QStringLiteral("¡No se puede leer la tabla de diámetros de barras %1!").arg(QFileInfo(archivo).fileName());
    return false;
  }
  // NumeroDiametros is a 16-bit count: more rows would wrap it negative.
  if (registros.cantidad() > 32767) return refusar(QStringLiteral("Numero"));
  // Ends on the first row, where the reading loop has to start.
  if (!conGanchoV) {
    registros.moverUltimo();
    registros.moverPrimero();
  }
  const int cantidad = registros.cantidad();
  std::vector<DiametroT> barras(static_cast<size_t>(cantidad));
  for (DiametroT& barra : barras) {
    barra.NombrePLG = registros.texto(QStringLiteral("NombrePLG"));
    barra.Designacion = registros.texto(QStringLiteral("Designacion"));
    // The designs name every bar they choose: a blank name would print as nothing.
    if (barra.NombrePLG.trimmed().isEmpty()) return refusar(QStringLiteral("NombrePLG"));
    if (barra.Designacion.trimmed().isEmpty()) return refusar(QStringLiteral("Designacion"));
    const auto diametro = registros.numeroEn(QStringLiteral("DiametroN"), 0.0, MaximoDiametroBarra);
    // Zero is refused on top of the range, since such a bar would have no area or weight.
    if (!diametro || !(*diametro > 0.0)) return refusar(QStringLiteral("DiametroN"));
    barra.DiametroN = *diametro;
    const auto ganchoL = registros.numeroEn(QStringLiteral("GanchoL"), 0.0, MaximoGanchoBarra);
    if (!ganchoL) return refusar(QStringLiteral("GanchoL"));
    barra.GanchoL = *ganchoL;
    // Without the flag the column is not read at all, so a bad GanchoV cannot fail that load.
    if (conGanchoV) {
      const auto ganchoV = registros.numeroEn(QStringLiteral("GanchoV"), 0.0, MaximoGanchoBarra);
      if (!ganchoV) return refusar(QStringLiteral("GanchoV"));
      barra.GanchoV = *ganchoV;
    }
    barra.Area = AreaBarra(barra.DiametroN);
    // The weight comes from the area already rounded: 1.27 cm gives 1.267 cm2 and then 0.995
    // kgf/m, where the unrounded area would give 0.994.
    barra.Peso = PesoBarra(barra.Area);
    registros.moverSiguiente();
  }
  registros.cerrar();
  conexion.cerrar();
  // The old bars are destroyed here, so a reference kept from an earlier load dangles. The count
  // is taken from cantidad because barras has been moved from; the cast fits thanks to the 32767
  // check.
  TablaDiametros.reemplazar(std::move(barras));
  NumeroDiametros = static_cast<int16_t>(cantidad);
  return true;
}

}  // namespace

double AreaBarra(double DiametroN) { return RoundVyr(DiametroN * DiametroN * 3.141592654 / 4.0, 3); }

// Area in cm2 is Area / 10000 m2, times 7850 kg/m3.
double PesoBarra(double Area) { return RoundVyr(Area / 10000.0 * 7850.0, 3); }

bool CargarDiametros(QString* error) { return Cargar(true, error); }

bool CargarDiametros2(QString* error) { return Cargar(false, error); }

}  // namespace cimbra
