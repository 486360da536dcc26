#include "footings/engine/Reacciones.h"

#include <QVariant>
#include <cmath>

#include "core/engine/FormulasConcreto.h"
#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

bool AbrirReacciones(Conexion& conexion, const QString& archivo, GeneralesReacciones& generales, QString* error) {
  AbrirConexion(conexion, archivo);
  if (!conexion.abierta()) return false;
  const auto rechazar = [&](const QString& mensaje) {
    if (error) *error = mensaje;
    conexion.cerrar();
    return false;
  };
  for (const QString& tabla : {QStringLiteral("DGenerales"), QStringLiteral("Generales")}) {
    Registros rs;
    AbrirRecordset(conexion, rs, QStringLiteral("SELECT * FROM ") + tabla);
    if (!rs.abierto()) continue;
    // The building's one row of general data: none, or two that may disagree, is no reaction
    // file to take loads from.
    if (rs.cantidad() == 0) return rechazar(MensajeTablaVacia(archivo, tabla));
    if (rs.cantidad() > 1) return rechazar(MensajeFilasDeMas(archivo, tabla));
    const auto ejes = rs.enteroEn(QStringLiteral("NumeroEjes"), 0, MaximoEntero16);
    const auto factor = rs.numeroEn(QStringLiteral("FactorDF"), MinimoCajaReal, MaximoCajaReal);
    if (!ejes || !factor)
      return rechazar(MensajeValorFueraDeRango(archivo, tabla, !ejes ? QStringLiteral("NumeroEjes") : QStringLiteral("FactorDF")));
    generales.NumeroEjes = static_cast<int16_t>(*ejes);
    generales.FactorDF = *factor;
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
                                                 double porcMY, QString* error) {
  std::vector<FilaReaccion> filas;
  Registros rs;
  AbrirRecordset(conexion, rs, QStringLiteral("SELECT * FROM ReaccionesServicio ORDER BY Numero, Caso"));
  if (!rs.abierto()) {
    if (error) *error = MensajeErrorLectura(conexion.archivo(), rs.ultimoError());
    return filas;
  }
  // A repeated load case of one support would list its reaction twice.
  if (ClaveRepetidaTabla(conexion, QStringLiteral("ReaccionesServicio"), QStringLiteral("Numero, Caso"))) {
    if (error) *error = MensajeClaveRepetida(conexion.archivo(), QStringLiteral("ReaccionesServicio"), QStringLiteral("Numero, Caso"));
    return filas;
  }
  const double q = KgfCm2ATfM2(qadm);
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
    // kgf and kgf·m: in tf and tf·m they pass the range of the load boxes.
    const auto p = rs.numeroEn(QStringLiteral("P"), TfAKgf(MinimoCajaReal), TfAKgf(MaximoCajaReal));
    const auto mxLeido = rs.numeroEn(QStringLiteral("MX"), TfAKgf(MinimoCajaReal), TfAKgf(MaximoCajaReal));
    const auto myLeido = rs.numeroEn(QStringLiteral("MY"), TfAKgf(MinimoCajaReal), TfAKgf(MaximoCajaReal));
    if (!p || !mxLeido || !myLeido) {
      if (error)
        *error = MensajeValorFueraDeRango(conexion.archivo(), QStringLiteral("ReaccionesServicio"),
                                          !p ? QStringLiteral("P") : !mxLeido ? QStringLiteral("MX") : QStringLiteral("MY"));
      return {};
    }
    const double mx = *mxLeido;
    const double my = *myLeido;
    f.P = RedondearPar(KgfATf(*p), 3);
    f.MX = RedondearPar(KgfATf(-my), 3);
    f.MY = RedondearPar(KgfATf(-mx), 3);
    f.NombreCaso = QLatin1Char(' ') + rs.texto(QStringLiteral("NombreCaso"));
    const double mY = RedondearPar(KgfATf(std::fabs(my)), 3);
    const double mX = RedondearPar(KgfATf(std::fabs(mx)), 3);
    const double b = RedondearCincoCm(LadoReaccion(f.P, mX, mY, factorB, q, porcMX, porcMY));
    f.Lado = b;
    f.Area = RoundVyr(b * b, 2);
    if (b > mayorLado) {
      mayorLado = b;
      marcada = static_cast<int>(filas.size());
    }
    filas.push_back(f);
  }
  if (marcada >= 0) filas[static_cast<size_t>(marcada)].Marcada = true;
  // A file without a single reaction has nothing to capture: said, not shown as an empty grid.
  if (filas.empty() && error) *error = MensajeTablaVacia(conexion.archivo(), QStringLiteral("ReaccionesServicio"));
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

bool CapturarReaccion(double p, double mx, double my, double fs, DatosZapataT& c) {
  const double valores[] = {std::fabs(p), mx, my, std::fabs(p) * fs, mx * fs, my * fs};
  for (double v : valores)
    if (!std::isfinite(v) || v < MinimoCajaReal || v > MaximoCajaReal) return false;
  c.P = valores[0];
  c.MX = mx;
  c.MY = my;
  c.PU = valores[3];
  c.MUX = valores[4];
  c.MUY = valores[5];
  return true;
}

}  // namespace cimbra
