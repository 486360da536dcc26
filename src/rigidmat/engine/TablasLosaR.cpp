/*
 * Loads, saves, creates and deletes rigid mats in the project database, and keeps the general
 * design data both in its table and in memory. A mat is one LosaDatos row plus rows in five child
 * tables, tied by Nombre and numbered from 1. CrearLosaR makes the main row that SalvarLosaR later
 * updates, and LeaDatosLosaR reads back what the save wrote, relying on its numbering. Failures
 * return false with a message in the optional error text. Reads fill a copy and hand it over at
 * the end, and the writes that take several statements run in one transaction.
 */
#include "rigidmat/engine/TablasLosaR.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"

namespace cimbra {

namespace {

// Shared by the key check on reading, the clearing on saving and the deletion of a mat. A table
// added here needs the columns Nombre and Numero, which those statements use.
const char* const kTablasHijasLosaR[] = {"LosaVerticesP", "LosaVAN", "LosaVerticesN", "LosaColumnas", "LosaAdicionales"};

// Returns false in all cases, so a caller can report and leave in one statement; a null error
// pointer just drops the message.
bool FalloLosaR(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}


bool Consulta(Conexion& c, QSqlQuery& q, const QString& sql, const QVariantList& valores, QString* error) {
  // A fresh query on this connection replaces whatever q held, so the same variable can serve two
  // reads. After success q stands before the first row and the caller must call next().
  q = QSqlQuery(c.db());
  if (!q.prepare(sql)) return FalloLosaR(error, MensajeErrorLectura(c.archivo(), q.lastError().text()));
  for (const auto& v : valores) q.addBindValue(v);
  if (!q.exec()) return FalloLosaR(error, MensajeErrorLectura(c.archivo(), q.lastError().text()));
  return true;
}

bool Ejecutar(Conexion& c, const QString& sql, const QVariantList& valores, QString* error) {
  if (c.ejecutar(sql, valores)) return true;
  return FalloLosaR(error, MensajeErrorEscritura(c.archivo(), c.ultimoError()));
}

// The function passed in reports its own error and returns false to cancel; here that leads to the
// rollback alone. Failures to begin or to commit are reported here.
template <typename F>
bool EnTransaccion(Conexion& c, QString* error, F escribir) {
  if (!c.iniciarTransaccion()) return FalloLosaR(error, MensajeErrorEscritura(c.archivo(), c.ultimoError()));
  if (!escribir()) {
    c.deshacer();
    return false;
  }
  if (!c.confirmar()) {
    // The message is copied before the rollback, which could replace the connection's last error.
    const QString sqlite = c.ultimoError();
    c.deshacer();
    return FalloLosaR(error, MensajeErrorEscritura(c.archivo(), sqlite));
  }
  return true;
}

// True is stored as -1, the same value CrearLosaR writes for PPL in a new mat.
int Booleano(bool v) { return v ? -1 : 0; }

}  // namespace

QStringList TablasLosaR() {
  QStringList t{QStringLiteral("LosaDatos")};
  for (const char* h : kTablasHijasLosaR) t << QString::fromLatin1(h);
  return t;
}

QStringList ListaLosasR(Conexion& conexion) {
  // An empty list can mean no mats, a closed project or a failed query; the caller gets no message
  // to tell them apart.
  QStringList r;
  if (!conexion.abierta()) return r;
  QSqlQuery q(conexion.db());
  if (!q.exec(QStringLiteral("SELECT Nombre FROM LosaDatos ORDER BY Nombre"))) return r;
  while (q.next()) r << q.value(0).toString();
  return r;
}

bool ExisteLosaR(Conexion& conexion, const QString& nombre) {
  return NombreExisteEnTabla(conexion, QStringLiteral("LosaDatos"), nombre);
}

bool LeerDatosGeneralesLosaR(Conexion& conexion, QString* error) {
  if (!conexion.abierta()) return FalloLosaR(error, QStringLiteral("No hay un proyecto abierto."));
  QSqlQuery q;
  const QString sql = QStringLiteral("SELECT Qadm, FC, D8 FROM LosaG");
  if (!Consulta(conexion, q, sql, {}, error)) return false;
  // A project without the row gets one with the default values, and it is then read again, so the
  // defaults pass through the same range checks as stored data.
  if (!q.next()) {
    if (!Ejecutar(conexion, QStringLiteral("INSERT INTO LosaG (Qadm, FC, D8) VALUES (2, 250, 0.05)"), {}, error)) return false;
    if (!Consulta(conexion, q, sql, {}, error) || !q.next()) return false;
  }
  LectorConsulta lee{conexion.archivo(), error, 1e9};
  const QString t = QStringLiteral("LosaG");
  const double qadm = lee.Numero(q, 0, t, QStringLiteral("Qadm"), 0.0, MaximoCajaReal);
  const int32_t fc = lee.Entero(q, 1, t, QStringLiteral("FC"), MinimoResistencia, MaximoResistencia);
  const double d8 = lee.Numero(q, 2, t, QStringLiteral("D8"), 0.0, MaximoCajaReal);
  // The reader keeps its failure in fallo, so one test after the three reads covers them all.
  if (lee.fallo) return false;
  // A second row is refused because nothing would say which of the two holds the valid data.
  if (q.next()) return FalloLosaR(error, MensajeFilasDeMas(conexion.archivo(), t));
  // Memory changes only once all the checks have passed; a refused table leaves the previous
  // values in use.
  DatosGeneralesDiseno.Qadm = qadm;
  DatosGeneralesDiseno.FC = fc;
  DatosGeneralesDiseno.D8 = d8;
  return true;
}

bool GuardarDatosGeneralesLosaR(Conexion& conexion, double qadm, int32_t fc, double d8, QString* error) {
  // The finite test is needed beside the comparisons because NaN < 0 is false and would get
  // through.
  if (!std::isfinite(qadm) || !std::isfinite(d8) || qadm < 0 || d8 < 0 || fc < 0)
    return FalloLosaR(error, QStringLiteral("Los datos generales no pueden ser negativos."));
  const bool ok = EnTransaccion(conexion, error, [&] {
    // Deleting and inserting leaves exactly one row whether the table had none or several, as the
    // read above requires.
    return Ejecutar(conexion, QStringLiteral("DELETE FROM LosaG"), {}, error) &&
           Ejecutar(conexion, QStringLiteral("INSERT INTO LosaG (Qadm, FC, D8) VALUES (?, ?, ?)"), {qadm, fc, d8}, error);
  });
  if (!ok) return false;
  // Memory follows the database only after the commit, so the two do not part when the write
  // fails.
  DatosGeneralesDiseno.Qadm = qadm;
  DatosGeneralesDiseno.FC = fc;
  DatosGeneralesDiseno.D8 = d8;
  return true;
}

bool LeaDatosLosaR(Conexion& conexion, const QString& nombre, DatosLosaRT& losa, QString* error) {
  if (!conexion.abierta()) return FalloLosaR(error, QStringLiteral("No hay un proyecto abierto."));
  // Work goes on in a copy, so the caller's mat stays as it was on any of the early returns.
  DatosLosaRT l = losa;
  InicializarLosaR(l);
  LectorConsulta lee{conexion.archivo(), error, 1e9};
  QSqlQuery q;
  if (!Consulta(conexion, q, QStringLiteral("SELECT Nombre, Titulo, H, OpcionViga, FS, PPL FROM LosaDatos WHERE Nombre = ?"),
                {nombre}, error))
    return false;
  if (!q.next()) return FalloLosaR(error, QStringLiteral("La losa ") + nombre + QStringLiteral(" no existe en el proyecto."));
  const QString t = QStringLiteral("LosaDatos");
  l.Nombre = q.value(0).toString();
  l.Titulo = q.value(1).isNull() ? QString() : q.value(1).toString();
  l.H = lee.Numero(q, 2, t, QStringLiteral("H"));
  l.OpcionViga = lee.Opcion(q, 3, t, QStringLiteral("OpcionViga"));
  // A new mat is saved with its FS and PPL: an empty one is refused like any other value.
  l.FS = lee.Numero(q, 4, t, QStringLiteral("FS"));
  l.PPL = lee.Opcion(q, 5, t, QStringLiteral("PPL"));
  // A repeated row number would count a vertex, a hole or a column twice (twice its loads).
  for (const char* tabla : kTablasHijasLosaR) {
    // Vertex numbers restart in each hole, so there the key needs the area too: vertex 1 of hole 1
    // and vertex 1 of hole 2 are both valid.
    const QString columnas = QLatin1String(tabla) == QLatin1String("LosaVerticesN") ? QStringLiteral("Area, Numero")
                                                                                   : QStringLiteral("Numero");
    const QString clave = RevisarClave(conexion, QLatin1String(tabla), columnas, nombre);
    if (!clave.isEmpty()) return FalloLosaR(error, clave);
  }

  // False here means that the query failed; a bad coordinate is noted in lee.fallo and stops the
  // load near the end.
  auto puntos = [&](const QString& tabla, std::vector<PuntoLosaR>& destino) {
    QSqlQuery p;
    if (!Consulta(conexion, p, QStringLiteral("SELECT x, Y FROM %1 WHERE Nombre = ? ORDER BY Numero").arg(tabla), {nombre}, error))
      return false;
    while (p.next()) destino.push_back({lee.Numero(p, 0, tabla, QStringLiteral("x")), lee.Numero(p, 1, tabla, QStringLiteral("Y"))});
    return true;
  };
  if (!puntos(QStringLiteral("LosaVerticesP"), l.VerticesP)) return false;

  QSqlQuery h;
  if (!Consulta(conexion, h, QStringLiteral("SELECT Numero, Vertices FROM LosaVAN WHERE Nombre = ? ORDER BY Numero"), {nombre}, error))
    return false;
  // Each pair is the stored hole number and its vertex count. Only the count is used later: a hole
  // is identified by its place in this list.
  std::vector<std::pair<double, double>> huecos;
  while (h.next())
    huecos.push_back({lee.Numero(h, 0, QStringLiteral("LosaVAN"), QStringLiteral("Numero")),
                      lee.Numero(h, 1, QStringLiteral("LosaVAN"), QStringLiteral("Vertices"))});
  {
    // A vertex whose area number names no hole would leave its hole short of vertices, unnamed.
    QSqlQuery a;
    // With two holes the valid areas are 1 and 2, so a vertex with area 0 or 3 stops the load.
    if (!Consulta(conexion, a, QStringLiteral("SELECT 1 FROM LosaVerticesN WHERE Nombre = ? AND (Area < 1 OR Area > ?) LIMIT 1"),
                  {nombre, qlonglong(huecos.size())}, error))
      return false;
    if (a.next()) return FalloLosaR(error, MensajeValorFueraDeRango(conexion.archivo(), QStringLiteral("LosaVerticesN"), QStringLiteral("Area")));
  }
  for (size_t k = 0; k < huecos.size(); ++k) {
    // The vertex rows of hole k are those with Area = k (its place, as the save numbers them).
    QSqlQuery p;
    if (!Consulta(conexion, p, QStringLiteral("SELECT x, Y FROM LosaVerticesN WHERE Nombre = ? AND Area = ? ORDER BY Numero"),
                  {nombre, qlonglong(k + 1)}, error))
      return false;
    std::vector<PuntoLosaR> hueco;
    // The stored count is an upper limit: with 4 stored and 5 vertex rows, the first four by
    // Numero are taken.
    const double cuantos = huecos[k].second;
    while (p.next() && double(hueco.size()) < cuantos)
      hueco.push_back({lee.Numero(p, 0, QStringLiteral("LosaVerticesN"), QStringLiteral("x")),
                       lee.Numero(p, 1, QStringLiteral("LosaVerticesN"), QStringLiteral("Y"))});
    l.VerticesN.push_back(std::move(hueco));
  }

  QSqlQuery c;
  // The reads below go by position, so this column order and the indexes 0 to 6 have to change
  // together.
  if (!Consulta(conexion, c, QStringLiteral("SELECT x, Y, P, MX, MY, AX, AY FROM LosaColumnas WHERE Nombre = ? ORDER BY Numero"),
                {nombre}, error))
    return false;
  const QString tc = QStringLiteral("LosaColumnas");
  while (c.next()) {
    ColumnaLosaR col;
    col.x = lee.Numero(c, 0, tc, QStringLiteral("x"));
    col.Y = lee.Numero(c, 1, tc, QStringLiteral("Y"));
    col.P = lee.Numero(c, 2, tc, QStringLiteral("P"));
    col.MX = lee.Numero(c, 3, tc, QStringLiteral("MX"));
    col.MY = lee.Numero(c, 4, tc, QStringLiteral("MY"));
    col.AX = lee.Numero(c, 5, tc, QStringLiteral("AX"));
    col.AY = lee.Numero(c, 6, tc, QStringLiteral("AY"));
    l.Columnas.push_back(col);
  }
  if (!puntos(QStringLiteral("LosaAdicionales"), l.Adicionales)) return false;
  // Catches any number or option refused along the way, before the copy replaces the caller's mat.
  if (lee.fallo) return false;
  losa = std::move(l);
  return true;
}

bool SalvarLosaR(Conexion& conexion, const QString& nombre, const DatosLosaRT& losa, QString* error) {
  if (!conexion.abierta()) return FalloLosaR(error, QStringLiteral("No hay un proyecto abierto."));
  return EnTransaccion(conexion, error, [&] {
    // All child rows are removed and written anew, so a mat that lost a column or a hole leaves no
    // old rows behind. The transaction brings them back if a later insert fails.
    for (const char* t : kTablasHijasLosaR)
      if (!Ejecutar(conexion, QStringLiteral("DELETE FROM %1 WHERE Nombre = ?").arg(QLatin1String(t)), {nombre}, error)) return false;
    // This is an update, so the LosaDatos row must exist already. The rows are filed under the
    // nombre argument, not under the name inside losa.
    if (!Ejecutar(conexion, QStringLiteral("UPDATE LosaDatos SET H = ?, OpcionViga = ?, PPL = ?, FS = ?, Titulo = ? WHERE Nombre = ?"),
                  {losa.H, Booleano(losa.OpcionViga), Booleano(losa.PPL), losa.FS, losa.Titulo, nombre}, error))
      return false;
    for (int i = 0; i < losa.NumeroVertices(); ++i)
      if (!Ejecutar(conexion, QStringLiteral("INSERT INTO LosaVerticesP (Nombre, Numero, x, Y) VALUES (?, ?, ?, ?)"),
                    {nombre, i + 1, losa.VerticesP[i].x, losa.VerticesP[i].Y}, error))
        return false;
    for (int k = 0; k < losa.NumeroAreasNegativas(); ++k) {
      const auto& h = losa.VerticesN[k];
      // A hole without vertices still gets its row, with a count of 0, so the holes after it keep
      // their place when read.
      if (!Ejecutar(conexion, QStringLiteral("INSERT INTO LosaVAN (Nombre, Numero, Vertices) VALUES (?, ?, ?)"),
                    {nombre, k + 1, int(h.size())}, error))
        return false;
      // Area is the hole's place counted from 1, the value the load asks for; Numero restarts at 1
      // in each hole.
      for (size_t j = 0; j < h.size(); ++j)
        if (!Ejecutar(conexion, QStringLiteral("INSERT INTO LosaVerticesN (Nombre, Area, Numero, x, Y) VALUES (?, ?, ?, ?, ?)"),
                      {nombre, k + 1, int(j + 1), h[j].x, h[j].Y}, error))
          return false;
    }
    for (int i = 0; i < losa.NumeroColumnas(); ++i) {
      const auto& c = losa.Columnas[i];
      // The loads and dimensions are stored, but not the punching stresses Vu and VC or the soil
      // stresses, which are results of the analysis.
      if (!Ejecutar(conexion,
                    QStringLiteral("INSERT INTO LosaColumnas (Nombre, Numero, x, Y, P, MX, MY, AX, AY) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {nombre, i + 1, c.x, c.Y, c.P, c.MX, c.MY, c.AX, c.AY}, error))
        return false;
    }
    for (int i = 0; i < losa.NumeroAdicionales(); ++i)
      if (!Ejecutar(conexion, QStringLiteral("INSERT INTO LosaAdicionales (Nombre, Numero, x, Y) VALUES (?, ?, ?, ?)"),
                    {nombre, i + 1, losa.Adicionales[i].x, losa.Adicionales[i].Y}, error))
        return false;
    return true;
  });
}

bool CrearLosaR(Conexion& conexion, const QString& nombre, const QString& titulo, QString* error) {
  if (!conexion.abierta()) return FalloLosaR(error, QStringLiteral("No hay un proyecto abierto."));
  // A new mat starts with depth 0, no beam option, FS 1.55 and its own weight included. FS and PPL
  // must have values because the load refuses empty ones. It has no child rows until the first
  // save.
  return Ejecutar(conexion, QStringLiteral("INSERT INTO LosaDatos (Nombre, Titulo, H, OpcionViga, FS, PPL) VALUES (?, ?, 0, 0, 1.55, -1)"),
                  {nombre, titulo}, error);
}

bool EliminarLosaR(Conexion& conexion, const QString& nombre, QString* error) {
  if (!conexion.abierta()) return FalloLosaR(error, QStringLiteral("No hay un proyecto abierto."));
  // The main row and the child rows go together or not at all. A name without rows deletes nothing
  // and still counts as success.
  return EnTransaccion(conexion, error, [&] {
    for (const QString& t : TablasLosaR())
      if (!Ejecutar(conexion, QStringLiteral("DELETE FROM %1 WHERE Nombre = ?").arg(t), {nombre}, error)) return false;
    return true;
  });
}

}  // namespace cimbra
