#include "footings/engine/Reacciones.h"

#include <QVariant>
#include <cmath>

#include "core/engine/FormulasConcreto.h"
#include "core/engine/Redondeo.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

bool AbrirReacciones(Conexion& conexion, const QString& archivo, GeneralesReacciones& generales) {
  AbrirConexion(conexion, archivo);
  if (!conexion.abierta()) return false;
  for (const QString& tabla : {QStringLiteral("DGenerales"), QStringLiteral("Generales")}) {
    Registros rs;
    AbrirRecordset(conexion, rs, QStringLiteral("SELECT * FROM ") + tabla);
    if (!rs.abierto()) continue;
    if (rs.cantidad() > 0) {
      generales.NumeroEjes = static_cast<int16_t>(rs.entero(QStringLiteral("NumeroEjes")));
      generales.FactorDF = rs.numero(QStringLiteral("FactorDF"));
    }
    return true;
  }
  conexion.cerrar();
  return false;
}

namespace {

// Side of the square footing whose largest service pressure under P' (tf) and the moments
// (tf·m) taken by it equals q (tf/m2): 20 fixed-point rounds from 1 m; 0 without compression.
double LadoReaccion(double pPrima, double mX, double mY, double factorB, double q, double porcMX, double porcMY) {
  if (!(pPrima > 0.0) || !(q > 0.0) || !(factorB > 0.0)) return 0.0;
  const double eY = (mY * porcMY / 100.0) / (factorB * pPrima);
  const double eX = (mX * porcMX / 100.0) / (factorB * pPrima);
  double b = 1.0;
  for (int i = 0; i < 20; ++i) b = std::sqrt((1.0 + 6.0 * eY / b + 6.0 * eX / b) * factorB * pPrima / q);
  return std::isfinite(b) ? b : 0.0;
}

}  // namespace

std::vector<FilaReaccion> LeerReaccionesServicio(Conexion& conexion, double qadm, double factorB, double porcMX,
                                                 double porcMY) {
  std::vector<FilaReaccion> filas;
  Registros rs;
  AbrirRecordset(conexion, rs, QStringLiteral("SELECT * FROM ReaccionesServicio ORDER BY Numero, Caso"));
  if (!rs.abierto()) return filas;
  const double q = 10.0 * qadm;
  QString ejeActual;
  bool banda = false;
  double mayorLado = 0.0;
  int marcada = -1;
  for (rs.moverPrimero(); !rs.eof(); rs.moverSiguiente()) {
    FilaReaccion f;
    f.Eje = rs.texto(QStringLiteral("Eje"));
    if (filas.empty()) ejeActual = f.Eje;
    if (f.Eje != ejeActual) {
      banda = !banda;
      if (marcada >= 0) filas[static_cast<size_t>(marcada)].Marcada = true;
      mayorLado = 0.0;
      marcada = -1;
      ejeActual = f.Eje;
      f.NuevoEje = true;
    }
    f.BandaImpar = banda;
    f.Caso = rs.texto(QStringLiteral("Caso"));
    const double p = rs.numero(QStringLiteral("P"));
    const double mx = rs.numero(QStringLiteral("MX"));
    const double my = rs.numero(QStringLiteral("MY"));
    f.P = RedondearPar(p / 1000.0, 3);
    f.MX = RedondearPar(-my / 1000.0, 3);
    f.MY = RedondearPar(-mx / 1000.0, 3);
    f.NombreCaso = QLatin1Char(' ') + rs.texto(QStringLiteral("NombreCaso"));
    const double mY = RedondearPar(std::fabs(my) / 1000.0, 3);
    const double mX = RedondearPar(std::fabs(mx) / 1000.0, 3);
    const double b = RedondearCincoCm(RoundVyr(LadoReaccion(f.P, mX, mY, factorB, q, porcMX, porcMY), 2));
    f.Lado = b;
    f.Area = RoundVyr(b * b, 2);
    if (b > mayorLado) {
      mayorLado = b;
      marcada = static_cast<int>(filas.size());
    }
    filas.push_back(f);
  }
  if (marcada >= 0) filas[static_cast<size_t>(marcada)].Marcada = true;
  return filas;
}

std::vector<CasoCarga> LeerCasosCarga(Conexion& conexion) {
  std::vector<CasoCarga> casos;
  Registros rs;
  AbrirRecordset(conexion, rs, QStringLiteral("SELECT * FROM ReaccionesServicio WHERE Numero=1 ORDER BY Caso"));
  int i = 0;
  for (rs.moverPrimero(); rs.abierto() && !rs.eof(); rs.moverSiguiente())
    casos.push_back({++i, QLatin1Char(' ') + rs.texto(QStringLiteral("NombreCaso"))});
  return casos;
}

void CapturarReaccion(double p, double mx, double my, double fs, DatosZapataT& c) {
  c.P = std::fabs(p);
  c.MX = mx;
  c.MY = my;
  c.PU = std::fabs(p) * fs;
  c.MUX = mx * fs;
  c.MUY = my * fs;
}

}  // namespace cimbra
