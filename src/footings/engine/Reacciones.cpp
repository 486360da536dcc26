#include "footings/engine/Reacciones.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/engine/FormulasConcreto.h"
#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Unidades.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"

namespace cimbra {

bool AbrirReacciones(Conexion& conexion, const QString& archivo, GeneralesReacciones& generales, QString* error) {
  AbrirConexion(conexion, archivo);
  if (!conexion.abierta()) return false;
  for (const QString& tabla : {QStringLiteral("DGenerales"), QStringLiteral("Generales")}) {
    Registros rs;
    AbrirRecordset(conexion, rs, QStringLiteral("SELECT * FROM ") + tabla);
    if (!rs.abierto()) continue;
    // The first row is read when there is one; nothing here uses its values, so neither an empty
    // table, a second row nor a value out of range keeps the reactions from being listed.
    generales = {};
    if (rs.cantidad() > 0) {
      rs.moverPrimero();
      if (const auto ejes = rs.enteroEn(QStringLiteral("NumeroEjes"), 0, MaximoEntero16))
        generales.NumeroEjes = static_cast<int16_t>(*ejes);
      if (const auto factor = rs.numeroEn(QStringLiteral("FactorDF"), MinimoCajaReal, MaximoCajaReal))
        generales.FactorDF = *factor;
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

uint32_t TablaReacciones::Indice(QStringList& lista, QHash<QString, uint32_t>& indices, const QString& texto) {
  const auto it = indices.constFind(texto);
  if (it != indices.cend()) return *it;
  const auto i = static_cast<uint32_t>(lista.size());
  lista.append(texto);
  indices.insert(texto, i);
  return i;
}

double TablaReacciones::Lado(const Fila& f) const {
  // The footing takes -MY/1000 as MX and -MX/1000 as MY: the file's moments are |MY| and |MX| here.
  return RedondearCincoCm(LadoReaccion(f.P, std::fabs(f.MY), std::fabs(f.MX), factorB_, q_, porcMX_, porcMY_));
}

void TablaReacciones::Agregar(const QString& eje, const QString& caso, const QString& nombreCaso, double P, double MX,
                              double MY) {
  Fila f{P, MX, MY, 0, 0, 0, 0};
  const bool nuevo = filas_.empty() || eje != ejes_.back();
  if (nuevo) {
    if (!filas_.empty()) {
      Terminar();
      f.marcas |= kNuevoEje;
      if (!(filas_.back().marcas & kBandaImpar)) f.marcas |= kBandaImpar;
    }
    ejes_.append(eje);
    inicioEje_ = filas_.size();
    mayorLado_ = 0.0;
    marcada_ = -1;
  } else {
    f.marcas |= filas_.back().marcas & kBandaImpar;
  }
  f.eje = static_cast<uint32_t>(ejes_.size() - 1);
  f.caso = Indice(casos_, indiceCasos_, caso);
  f.nombre = Indice(nombres_, indiceNombres_, nombreCaso);
  const double b = Lado(f);
  if (b > mayorLado_) {
    mayorLado_ = b;
    marcada_ = static_cast<int64_t>(filas_.size());
  }
  filas_.push_back(f);
}

void TablaReacciones::Terminar() {
  if (marcada_ >= 0) filas_[static_cast<size_t>(marcada_)].marcas |= kMarcada;
  marcada_ = -1;
}

void TablaReacciones::FijarMarcada(size_t i, bool marcada) {
  if (marcada) filas_[i].marcas |= kMarcada;
  else filas_[i].marcas &= static_cast<uint8_t>(~kMarcada);
}

FilaReaccion TablaReacciones::operator[](size_t i) const {
  const Fila& f = filas_[i];
  FilaReaccion r;
  r.Eje = ejes_[f.eje];
  r.Caso = casos_[f.caso];
  r.P = f.P;
  r.MX = f.MX;
  r.MY = f.MY;
  r.Lado = Lado(f);
  r.Area = RoundVyr(r.Lado * r.Lado, 2);
  r.Marcada = f.marcas & kMarcada;
  r.BandaImpar = f.marcas & kBandaImpar;
  r.NuevoEje = f.marcas & kNuevoEje;
  r.NombreCaso = nombres_[f.nombre];
  return r;
}

TablaReacciones LeerReaccionesServicio(Conexion& conexion, double qadm, double factorB, double porcMX, double porcMY,
                                       QString* error) {
  const QString tabla = QStringLiteral("ReaccionesServicio");
  const auto fallo = [&](const QString& texto) {
    if (error) *error = texto;
    return TablaReacciones();
  };
  const auto errorSql = [](const QSqlQuery& q) {
    const QSqlError e = q.lastError();
    return (e.databaseText().isEmpty() ? e.text() : e.databaseText()) +
           (e.nativeErrorCode().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(e.nativeErrorCode()));
  };
  if (!conexion.abierta()) return fallo(MensajeErrorLectura(conexion.archivo(), QStringLiteral("no such table: ") + tabla));
  QSqlQuery cuenta(conexion.db());
  if (!cuenta.exec(QStringLiteral("SELECT count(*) FROM ReaccionesServicio")) || !cuenta.next())
    return fallo(MensajeErrorLectura(conexion.archivo(), errorSql(cuenta)));
  const int64_t total = cuenta.value(0).toLongLong();
  cuenta.finish();
  // A repeated load case of one support would list its reaction twice; one without its support or
  // case has no place in the list.
  const QString clave = RevisarClaveTabla(conexion, tabla, QStringLiteral("Numero, Caso"));
  if (!clave.isEmpty()) return fallo(clave);
  // One row at a time: a file of a million rows is never held whole.
  QSqlQuery q(conexion.db());
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT Eje, Caso, P, MX, MY, NombreCaso, Numero FROM ReaccionesServicio ORDER BY Numero, Caso")))
    return fallo(MensajeErrorLectura(conexion.archivo(), errorSql(q)));
  TablaReacciones filas(KgfCm2ATfM2(qadm), factorB, porcMX, porcMY);
  filas.Reservar(static_cast<size_t>(std::max<int64_t>(0, total)));
  LectorConsulta lector{conexion.archivo(), error};
  // kgf and kgf·m: in tf and tf·m they pass the range of the load boxes.
  const double minimo = TfAKgf(MinimoCajaReal), maximo = TfAKgf(MaximoCajaReal);
  while (q.next()) {
    const double p = lector.Numero(q, 2, tabla, QStringLiteral("P"), minimo, maximo);
    const double mx = lector.Numero(q, 3, tabla, QStringLiteral("MX"), minimo, maximo);
    const double my = lector.Numero(q, 4, tabla, QStringLiteral("MY"), minimo, maximo);
    // The support and its case order the list and group it by axis: whole numbers, as the
    // building program numbers them (a text sorted after every number and listed "nan").
    for (const auto& [i, columna] : {std::pair{6, QStringLiteral("Numero")}, std::pair{1, QStringLiteral("Caso")}}) {
      const double k = lector.Numero(q, i, tabla, columna, 0.0, std::numeric_limits<int32_t>::max());
      if (k != std::floor(k)) lector.Fallar(tabla, columna);
    }
    if (lector.fallo) return TablaReacciones();
    filas.Agregar(q.value(0).toString(), q.value(1).toString(), QLatin1Char(' ') + q.value(5).toString(),
                  RedondearPar(KgfATf(p), 3), RedondearPar(KgfATf(-my), 3), RedondearPar(KgfATf(-mx), 3));
  }
  if (q.lastError().isValid()) return fallo(MensajeErrorLectura(conexion.archivo(), errorSql(q)));
  filas.Terminar();
  // A file without a single reaction has nothing to capture: said, not shown as an empty grid.
  if (filas.empty() && error) *error = MensajeTablaVacia(conexion.archivo(), tabla);
  return filas;
}

std::vector<CasoCarga> LeerCasosCarga(Conexion& conexion, const QString& antesDelNombre) {
  std::vector<CasoCarga> casos;
  Registros rs;
  AbrirRecordset(conexion, rs, QStringLiteral("SELECT * FROM ReaccionesServicio WHERE Numero=1 ORDER BY Caso"));
  int i = 0;
  for (rs.moverPrimero(); rs.abierto() && !rs.eof(); rs.moverSiguiente())
    casos.push_back({++i, antesDelNombre + rs.texto(QStringLiteral("NombreCaso"))});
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
