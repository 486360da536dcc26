#include "strips/engine/TablasFranja.h"

#include <QVariantList>

#include <algorithm>

#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"
#include "strips/engine/DatosFranja.h"

namespace cimbra {

namespace {

// A null value (a row made by the new-element dialog and never saved) keeps the reset value.
void RealNoNulo(LectorFila& lector, const Registros& rs, const char* columna, double& destino, double minimo) {
  if (!rs.esNulo(QLatin1String(columna))) lector.Real(columna, destino, minimo);
}

struct TablasHijas {
  QString LT, Ejes, Columna;
};

QString ConsultaHijas(const QString& tabla, const QString& condicion = QString()) {
  return QStringLiteral("SELECT * FROM %1 WHERE Nombre = ?%2 ORDER BY Numero").arg(tabla, condicion);
}

// The list row's own fields shared by both kinds of strip.
void LeerFilaFranja(LectorFila& lector, Registros& lista) {
  DatosFranjaT& f = DatosFranja;
  f.Nombre = lista.texto(QStringLiteral("Nombre"));
  f.Titulo = lista.texto(QStringLiteral("Titulo"));
  f.OpcionViga = lista.entero(QStringLiteral("OpcionViga")) != 0;
  RealNoNulo(lector, lista, "BV", f.BV, 0.0);
  RealNoNulo(lector, lista, "HV", f.HV, 0.0);
  RealNoNulo(lector, lista, "B", f.B, 0.0);
  RealNoNulo(lector, lista, "D", f.D, 0.0);
  RealNoNulo(lector, lista, "H", f.H, 0.0);
}

// Spans and axes in Numero order; false when the strip has no span.
bool LeerTramosYEjes(Conexion& conexion, const TablasHijas& t, QString& mensaje) {
  DatosFranjaT& f = DatosFranja;
  Registros rs;
  AbrirRecordset(conexion, rs, ConsultaHijas(t.LT), {f.Nombre});
  const int nt = rs.abierto() ? rs.cantidad() : 0;
  f.NT = static_cast<int16_t>(std::min(nt, 32766));
  f.LT.assign(static_cast<size_t>(f.NT) + 1, 0.0);
  {
    LectorFila lector(rs);
    for (int i = 1; i <= f.NT; ++i, rs.moverSiguiente()) RealNoNulo(lector, rs, "LT", f.LT[static_cast<size_t>(i)], 0.0);
    if (mensaje.isEmpty()) mensaje = lector.Mensaje();
  }
  rs.cerrar();
  if (f.NT < 1) return false;
  AbrirRecordset(conexion, rs, ConsultaHijas(t.Ejes), {f.Nombre});
  f.Eje.assign(static_cast<size_t>(f.NT) + 2, QString());
  for (int j = 1; j <= f.NT + 1 && rs.abierto() && !rs.eof(); ++j, rs.moverSiguiente()) {
    f.Eje[static_cast<size_t>(j)] = rs.texto(QStringLiteral("Eje"));
  }
  return true;
}

void LeerColumna(LectorFila& lector, Registros& rs, ColumnaFranja& c, bool cargas) {
  c.Eje = rs.texto(QStringLiteral("Eje"));
  c.Opcion = rs.entero(QStringLiteral("Opcion")) != 0;
  if (cargas) {
    RealNoNulo(lector, rs, "P", c.P, MinimoCajaReal);
    RealNoNulo(lector, rs, "M", c.M, MinimoCajaReal);
  }
  RealNoNulo(lector, rs, "AX", c.AX, 0.0);
  RealNoNulo(lector, rs, "AY", c.AY, 0.0);
}

}  // namespace

QString LeaDatosCorrida(Conexion& conexion, Registros& lista, uint8_t modo) {
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  LectorFila lector(lista);
  LeerFilaFranja(lector, lista);
  f.OpcionBase = lista.entero(QStringLiteral("OpcionBase")) != 0;
  RealNoNulo(lector, lista, "FS", f.FS, 0.0);
  if (modo == 1) {
    RealNoNulo(lector, lista, "Qu1", f.Qu1, MinimoCajaReal);
    RealNoNulo(lector, lista, "Qu2", f.Qu2, MinimoCajaReal);
    f.OpcionBase = true;
  } else {
    f.Qu1 = 0.0;
    f.Qu2 = 0.0;
  }
  QString mensaje = lector.Mensaje();
  const QString s = modo == 1 ? QStringLiteral("1") : QString();
  const TablasHijas t{QStringLiteral("CorridasLT") + s, QStringLiteral("CorridasEjes") + s,
                      QStringLiteral("CorridasColumna") + s};
  if (!LeerTramosYEjes(conexion, t, mensaje)) return mensaje;

  Registros rs;
  AbrirRecordset(conexion, rs, ConsultaHijas(t.Columna), {f.Nombre});
  const int n = rs.abierto() ? rs.cantidad() : 0;
  f.Columnas.assign(static_cast<size_t>(n) + 1, ColumnaFranja{});
  LectorFila lc(rs);
  for (int j = 1; j <= n; ++j, rs.moverSiguiente()) LeerColumna(lc, rs, f.Columnas[static_cast<size_t>(j)], modo == 0);
  if (mensaje.isEmpty()) mensaje = lc.Mensaje();
  return mensaje;
}

QString LeaDatosFranjaElastica(Conexion& conexion, Registros& lista) {
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  LectorFila lector(lista);
  LeerFilaFranja(lector, lista);
  RealNoNulo(lector, lista, "Balasto", f.Balasto, 0.0);
  RealNoNulo(lector, lista, "Intervalo", f.Intervalo, 0.0);
  RealNoNulo(lector, lista, "FS", f.FS, 0.0);
  QString mensaje = lector.Mensaje();
  const TablasHijas t{QStringLiteral("ElasticaLT"), QStringLiteral("ElasticaEjes"), QStringLiteral("ElasticaColumna")};
  if (!LeerTramosYEjes(conexion, t, mensaje)) return mensaje;

  const auto ejes = static_cast<size_t>(f.NT) + 1;
  f.Columnas.assign(ejes + 1, ColumnaFranja{});
  for (size_t j = 1; j <= ejes; ++j) {
    Registros rs;
    AbrirRecordset(conexion, rs, ConsultaHijas(t.Columna, QStringLiteral(" AND Numero = ?")),
                   {f.Nombre, static_cast<qlonglong>(j)});
    if (!rs.abierto() || rs.cantidad() != 1) continue;
    LectorFila lc(rs);
    LeerColumna(lc, rs, f.Columnas[j], true);
    if (mensaje.isEmpty()) mensaje = lc.Mensaje();
  }
  return mensaje;
}

}  // namespace cimbra
