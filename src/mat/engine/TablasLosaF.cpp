/*
 * Keeps a project's mats in its SQLite database and carries them to and from the in-memory globals
 * ModeloLosaF and DatosGeneralesDiseno. LeerLosa fills a local model table by table and hands it
 * over only when every read succeeded; LeaDatosLosa then makes it the current mat. The save,
 * rename, copy and delete functions pass their statements as a lambda to EnTransaccion, which
 * commits them together or rolls them back. Globals and the results file are touched only after
 * that commit, so a failed write leaves them as they were. Model arrays hold their rows from
 * element 1, so a count is the array's size less one.
 */
#include "mat/engine/TablasLosaF.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <limits>
#include <optional>

#include "core/engine/Estado.h"
#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Texto.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/SalidaLosaF.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"

namespace cimbra {

namespace {

// The twelve model tables in the order they are read, written, renamed and deleted.
const char* const kTablasModeloLosaF[] = {
    "LosaFEjesX",    "LosaFEjesY",    "LosaFTramosX", "LosaFTramosY", "LosaFJuntas",     "LosaFMiembros",
    "LosaFLineasRX", "LosaFLineasRY", "LosaFVigas",   "LosaFColumnas", "LosaFCasosCarga", "LosaFCombinaciones"};

// The order matters: P, MX, MY for each of the four cases in turn. LeerLosa finds the loads of a
// case by position in this list, and EscribirTablasLosa binds Carga(1) to Carga(4) in the same
// order, so a name moved here would put loads under another case.
const char* const kColumnasCargaLosaF[] = {"CP_P", "CP_MX", "CP_MY", "CV_P", "CV_MX", "CV_MY",
                                           "SX_P", "SX_MX", "SX_MY", "SY_P", "SY_MX", "SY_MY"};

// A refused read: the value of `columna` in `tabla` is not a number the model can hold.

bool Preparar(QSqlQuery& q, const QString& sql, QString* error) {
  // On failure `error` receives SQLite's bare text; the callers wrap it later in a message that
  // names the project's file.
  if (q.prepare(sql)) return true;
  if (error) *error = q.lastError().text();
  return false;
}

// After an exec, Qt starts positional binding again at the first placeholder, so a loop can
// prepare once and then repeat addBindValue and Ejecutar for each row.
bool Ejecutar(QSqlQuery& q, QString* error) {
  if (q.exec()) return true;
  if (error) *error = q.lastError().text();
  return false;
}

// One-shot form for statements that run once. The failure text comes from the connection and not
// from a QSqlQuery, because the connection runs the statement itself.
bool Sentencia(Conexion& c, const QString& sql, const QVariantList& valores, QString* error) {
  if (c.ejecutar(sql, valores)) return true;
  if (error) *error = c.ultimoError();
  return false;
}

// Runs `escribir` in one transaction on `c`: all of it or nothing.
template <typename F>
bool EnTransaccion(Conexion& c, QString* error, F&& escribir) {
  // `escribir` returns false to abandon the transaction, and it should leave the reason in the
  // same `error` that is passed here. The functions it calls must not open a transaction of their
  // own.
  if (!c.abierta()) {
    if (error) *error = QStringLiteral("No hay un proyecto abierto.");
    return false;
  }
  // The writes keep SQLite's own text of a failure; the user reads it in Spanish, naming the file.
  if (!c.iniciarTransaccion()) {
    if (error) *error = MensajeErrorEscritura(c.archivo(), c.ultimoError());
    return false;
  }
  // The commit is tried only if every write succeeded. The message uses the text the writes left,
  // or the connection's last error when they left none, and it is built before deshacer so that
  // the rollback cannot replace that text.
  if (!escribir() || !c.confirmar()) {
    if (error) *error = MensajeErrorEscritura(c.archivo(), error->isEmpty() ? c.ultimoError() : *error);
    c.deshacer();
    return false;
  }
  return true;
}

// True is stored as -1, the form that Opcion reads back in LeerLosa and in the general data.
QVariant Booleano(bool b) { return b ? -1 : 0; }

// Must run inside the caller's transaction, after the mat's old cases are deleted, since it only
// inserts.
bool EscribirCasosNormales(Conexion& c, const QString& nombre, QString* error) {
  QSqlQuery q(c.db());
  if (!Preparar(q, QStringLiteral("INSERT INTO LosaFCasosCarga (Nombre, Numero, Corto, Largo, FD) VALUES (?, ?, ?, ?, ?)"),
                error))
    return false;
  const auto casos = CasosNormales();
  // Starts at 1 because element 0 of the list is not a case; the index becomes the Numero of the
  // row.
  for (size_t i = 1; i < casos.size(); ++i) {
    q.addBindValue(nombre);
    q.addBindValue(static_cast<int>(i));
    q.addBindValue(casos[i].Corto);
    q.addBindValue(casos[i].Largo);
    q.addBindValue(casos[i].FD);
    if (!Ejecutar(q, error)) return false;
  }
  return true;
}

}  // namespace

// A closed project and a failed query both give an empty list, so the caller cannot tell either
// from a project without mats.
QStringList ListaLosas(Conexion& conexion) {
  QStringList lista;
  if (!conexion.abierta()) return lista;
  QSqlQuery q(conexion.db());
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT Nombre FROM LosaFDatos ORDER BY Nombre"))) return lista;
  while (q.next()) lista << q.value(0).toString();
  return lista;
}

// Empty text stands for a closed project, a failed query and a name without a row alike.
QString TituloLosa(Conexion& conexion, const QString& nombre) {
  if (!conexion.abierta()) return {};
  QSqlQuery q(conexion.db());
  q.prepare(QStringLiteral("SELECT Titulo FROM LosaFDatos WHERE Nombre = ?"));
  q.addBindValue(nombre);
  if (q.exec() && q.next()) return TextoLegible(q.value(0).toString());
  return {};
}

// A blank title is refused before any transaction starts and without setting `error`. A name that
// matches no row updates nothing and still returns true, because an UPDATE of zero rows is not an
// SQL failure.
bool GuardarTituloLosa(Conexion& conexion, const QString& nombre, const QString& titulo, QString* error) {
  if (titulo.trimmed().isEmpty()) return false;
  return EnTransaccion(conexion, error, [&] {
    return Sentencia(conexion, QStringLiteral("UPDATE LosaFDatos SET Titulo = ? WHERE Nombre = ?"), {titulo.trimmed(), nombre},
                     error);
  });
}

bool ExisteLosa(Conexion& conexion, const QString& nombre) {
  return NombreExisteEnTabla(conexion, QStringLiteral("LosaFDatos"), nombre);
}

// Loads the mat `nombre` from the twelve model tables. `m` is replaced only at the very end, so
// after any failure it still holds what it held before the call.
bool LeerLosa(Conexion& conexion, const QString& nombre, ModeloLosaFT& m, QString* error) {
  if (error) error->clear();
  if (!conexion.abierta()) {
    if (error) *error = QStringLiteral("No hay un proyecto abierto.");
    return false;
  }
  LectorConsulta lee{conexion.archivo(), error};
  ModeloLosaFT n;
  n.Nombre = nombre;
  // The view angles are not columns of any table read here; they are carried over so that reading
  // a mat does not turn the user's view.
  n.AnguloVista1 = m.AnguloVista1;
  n.AnguloVista2 = m.AnguloVista2;
  QSqlQuery q(conexion.db());
  q.setForwardOnly(true);
  // One query object serves all the tables: each call prepares the new SELECT, binds the mat's
  // name and leaves the rows ready for the loop that follows. The bare SQLite text is wrapped in
  // the read message here.
  auto abrir = [&](const QString& sql) {
    if (Preparar(q, sql, error)) {
      q.addBindValue(nombre);
      if (Ejecutar(q, error)) return true;
    }
    if (error) *error = MensajeErrorLectura(conexion.archivo(), *error);
    return false;
  };
  const int32_t maxJ = MaximoJuntasLosa;

  // Reading inside one transaction gives a consistent mat even if another connection writes.
  if (!conexion.iniciarTransaccion()) {
    if (error) *error = MensajeErrorLectura(conexion.archivo(), conexion.ultimoError());
    return false;
  }
  // Ends the transaction on every way out, the early returns included. Rolling back loses nothing
  // because the function only reads.
  struct Fin {
    Conexion& c;
    ~Fin() { c.deshacer(); }
  } fin{conexion};

  // A row repeated under its number (its type, for the beams) would count a joint, a member or
  // a column load twice.
  for (const char* t : kTablasModeloLosaF) {
    const QString tabla = QLatin1String(t);
    const QString clave = tabla == QLatin1String("LosaFVigas") ? QStringLiteral("Tipo") : QStringLiteral("Numero");
    const QString mensaje = RevisarClave(conexion, tabla, clave, nombre);
    if (!mensaje.isEmpty()) {
      if (error) *error = mensaje;
      return false;
    }
  }

  const QString t1 = QStringLiteral("LosaFEjesX"), t2 = QStringLiteral("LosaFEjesY");
  if (!abrir(QStringLiteral("SELECT Eje FROM LosaFEjesX WHERE Nombre = ? ORDER BY Numero"))) return false;
  while (q.next()) n.EjesX.push_back(q.value(0).toString());
  // Rows take consecutive positions in Numero order whatever their stored numbers, so rows
  // numbered 1, 2 and 4 land at 1, 2 and 3. The count leaves out element 0; the same holds for the
  // arrays below.
  n.NEjesX = static_cast<int32_t>(n.EjesX.size()) - 1;
  if (!abrir(QStringLiteral("SELECT Eje FROM LosaFEjesY WHERE Nombre = ? ORDER BY Numero"))) return false;
  while (q.next()) n.EjesY.push_back(q.value(0).toString());
  n.NEjesY = static_cast<int32_t>(n.EjesY.size()) - 1;

  const QString tx = QStringLiteral("LosaFTramosX"), ty = QStringLiteral("LosaFTramosY");
  if (!abrir(QStringLiteral("SELECT LT FROM LosaFTramosX WHERE Nombre = ? ORDER BY Numero"))) return false;
  while (q.next()) n.TramosX.push_back(lee.Numero(q, 0, tx, QStringLiteral("LT")));
  n.NTramosX = static_cast<int32_t>(n.TramosX.size()) - 1;
  if (!abrir(QStringLiteral("SELECT LT FROM LosaFTramosY WHERE Nombre = ? ORDER BY Numero"))) return false;
  while (q.next()) n.TramosY.push_back(lee.Numero(q, 0, ty, QStringLiteral("LT")));
  n.NTramosY = static_cast<int32_t>(n.TramosY.size()) - 1;

  const QString tj = QStringLiteral("LosaFJuntas");
  if (!abrir(QStringLiteral("SELECT XF, YF, ZF, LineaX, LineaY, Area FROM LosaFJuntas WHERE Nombre = ? ORDER BY Numero")))
    return false;
  while (q.next()) {
    // The size counts element 0, so it exceeds maxJ only when maxJ joints are already in. Exactly
    // maxJ joints are accepted and one more is refused, before the arrays grow any further. The
    // member loop below uses the same test.
    if (static_cast<int32_t>(n.XF.size()) > maxJ) {
      lee.Fallar(tj, QStringLiteral("Numero"));
      break;
    }
    n.XF.push_back(lee.Numero(q, 0, tj, QStringLiteral("XF")));
    n.YF.push_back(lee.Numero(q, 1, tj, QStringLiteral("YF")));
    n.ZF.push_back(lee.Numero(q, 2, tj, QStringLiteral("ZF")));
    n.LineaX.push_back(lee.Entero(q, 3, tj, QStringLiteral("LineaX"), -32768, 1000000));
    n.LineaY.push_back(lee.Entero(q, 4, tj, QStringLiteral("LineaY"), -32768, 1000000));
    n.Area.push_back(lee.Numero(q, 5, tj, QStringLiteral("Area")));
  }
  n.NJuntas = static_cast<int32_t>(n.XF.size()) - 1;

  // The program's saves never write a member without both joints (the editor's deleted members
  // are left out, and the kept ones close up in Numero order when read): a stored row with a joint
  // of 0 or less joins nothing, and is refused naming the member.
  const QString tm = QStringLiteral("LosaFMiembros");
  if (!abrir(QStringLiteral("SELECT I9, J9, MDir, VT, Principal, OpcionE, Numero FROM LosaFMiembros WHERE Nombre = ? "
                            "ORDER BY Numero")))
    return false;
  while (q.next()) {
    if (static_cast<int32_t>(n.I9.size()) > MaximoMiembrosLosa) {
      lee.Fallar(tm, QStringLiteral("Numero"));
      break;
    }
    // The lower bound is open so that a joint of 0 or less gets through to the check below, which
    // names the member, instead of failing as a number out of range. The upper bound is the joint
    // limit, not the number of joints this mat has.
    const int32_t i = lee.Entero(q, 0, tm, QStringLiteral("I9"), std::numeric_limits<int32_t>::min(), maxJ);
    const int32_t j = lee.Entero(q, 1, tm, QStringLiteral("J9"), std::numeric_limits<int32_t>::min(), maxJ);
    // Skipped when a read has already failed: that failure has its own message, and i and j may
    // not be the stored values.
    if (!lee.fallo && (i <= 0 || j <= 0)) {
      if (error)
        *error = QStringLiteral("El Miembro %1 une Juntas que no existen (%2 - %3)...").arg(q.value(6).toString()).arg(i).arg(j);
      return false;
    }
    n.I9.push_back(i);
    n.J9.push_back(j);
    n.MDir.push_back(static_cast<uint8_t>(lee.Entero(q, 2, tm, QStringLiteral("MDir"), 0, 255)));
    n.VT.push_back(lee.Entero(q, 3, tm, QStringLiteral("VT"), -32768, 1000000));
    n.Principal.push_back(lee.Numero(q, 4, tm, QStringLiteral("Principal")) != 0);
    n.OpcionE.push_back(lee.Opcion(q, 5, tm, QStringLiteral("OpcionE")));
  }
  n.NMiembros = static_cast<int32_t>(n.I9.size()) - 1;

  for (int d = 0; d < 2; ++d) {
    const QString t = d == 0 ? QStringLiteral("LosaFLineasRX") : QStringLiteral("LosaFLineasRY");
    if (!abrir(QStringLiteral("SELECT x, Y, Z FROM %1 WHERE Nombre = ? ORDER BY Numero").arg(t))) return false;
    auto& lineas = d == 0 ? n.LineasRX : n.LineasRY;
    while (q.next())
      lineas.push_back({lee.Numero(q, 0, t, QStringLiteral("x")), lee.Numero(q, 1, t, QStringLiteral("Y")),
                        lee.Numero(q, 2, t, QStringLiteral("Z"))});
  }

  const QString tv = QStringLiteral("LosaFVigas");
  // Beam types are ordered by Tipo, which is their key; this table has no Numero.
  if (!abrir(QStringLiteral("SELECT Tipo, B, H FROM LosaFVigas WHERE Nombre = ? ORDER BY Tipo"))) return false;
  while (q.next())
    n.TiposViga.push_back({lee.Entero(q, 0, tv, QStringLiteral("Tipo"), -32768, 1000000),
                           lee.Numero(q, 1, tv, QStringLiteral("B")), lee.Numero(q, 2, tv, QStringLiteral("H"))});
  n.NTiposViga = static_cast<int32_t>(n.TiposViga.size()) - 1;

  const QString tc = QStringLiteral("LosaFColumnas");
  QString sqlc = QStringLiteral("SELECT NJunta");
  // The twelve load columns follow NJunta, so they are fields 1 to 12 and BX and BY are fields 13
  // and 14. A column added to the list would shift those two.
  for (const char* c : kColumnasCargaLosaF) sqlc += QStringLiteral(", ") + QLatin1String(c);
  sqlc += QStringLiteral(", BX, BY FROM LosaFColumnas WHERE Nombre = ? ORDER BY Numero");
  if (!abrir(sqlc)) return false;
  while (q.next()) {
    ColumnaLosaF c;
    c.NJunta = lee.Entero(q, 0, tc, QStringLiteral("NJunta"), std::numeric_limits<int32_t>::min(), 1000000000);
    double v[12];
    for (int k = 0; k < 12; ++k) v[k] = lee.Numero(q, 1 + k, tc, QLatin1String(kColumnasCargaLosaF[k]));
    // Each case takes three consecutive values. For case 2 the indexes are 3, 4 and 5, which are
    // CV_P, CV_MX and CV_MY; for case 4 they are 9, 10 and 11, the SY columns.
    for (int caso = 1; caso <= 4; ++caso) c.FijarCarga(caso, {v[3 * caso - 3], v[3 * caso - 2], v[3 * caso - 1]});
    c.BX = lee.Numero(q, 13, tc, QStringLiteral("BX"));
    c.BY = lee.Numero(q, 14, tc, QStringLiteral("BY"));
    n.Columnas.push_back(c);
  }
  n.NColumnas = static_cast<int32_t>(n.Columnas.size()) - 1;

  const QString tk = QStringLiteral("LosaFCasosCarga");
  if (!abrir(QStringLiteral("SELECT Corto, Largo, FD FROM LosaFCasosCarga WHERE Nombre = ? ORDER BY Numero")))
    return false;
  while (q.next()) n.Casos.push_back({q.value(0).toString(), q.value(1).toString(), lee.Numero(q, 2, tk, QStringLiteral("FD"))});
  // This count is held as a double, unlike the others; loops over the cases go through
  // NumeroCasos().
  n.NCasos = static_cast<double>(n.Casos.size() - 1);

  const QString to = QStringLiteral("LosaFCombinaciones");
  if (!abrir(QStringLiteral("SELECT Caso1, Caso2, Caso3, Caso4 FROM LosaFCombinaciones WHERE Nombre = ? ORDER BY Numero")))
    return false;
  while (q.next())
    n.Combinaciones.push_back({lee.Numero(q, 0, to, QStringLiteral("Caso1")), lee.Numero(q, 1, to, QStringLiteral("Caso2")),
                               lee.Numero(q, 2, to, QStringLiteral("Caso3")), lee.Numero(q, 3, to, QStringLiteral("Caso4"))});
  n.NCombinaciones = static_cast<int32_t>(n.Combinaciones.size()) - 1;

  // The number readers record a failure in `lee` and let the loops go on, so this single test
  // covers every value read above. It has to stay ahead of the move into `m`.
  if (lee.fallo) return false;
  m = std::move(n);
  return true;
}

// Makes a stored mat the current one. The global is replaced only after a complete read; centering
// and clearing the selection come last because they act on the new model, and a selection made in
// the old mat would point at members or joints of another one.
bool LeaDatosLosa(Conexion& conexion, const QString& nombre, QString* error) {
  ModeloLosaFT n;
  n.AnguloVista1 = ModeloLosaF.AnguloVista1;
  n.AnguloVista2 = ModeloLosaF.AnguloVista2;
  if (!LeerLosa(conexion, nombre, n, error)) return false;
  ModeloLosaF = std::move(n);
  CentrarCoordenadas();
  LimpiarSeleccionLosaF();
  return true;
}

namespace {

// The twelve model tables of `m`, inside the caller's transaction.
bool EscribirTablasLosa(Conexion& conexion, const ModeloLosaFT& m, QString* error) {
  {
    // Old rows go first, since the inserts below number from 1 again and would otherwise repeat
    // the keys, which LeerLosa refuses. The title row in LosaFDatos is not among these tables and
    // stays.
    for (const char* t : kTablasModeloLosaF)
      if (!Sentencia(conexion, QStringLiteral("DELETE FROM %1 WHERE Nombre = ?").arg(QLatin1String(t)), {m.Nombre}, error))
        return false;
    QSqlQuery q(conexion.db());
    // Prepares the insert for one table in the shared query; the rows after it bind their values
    // in the order of the column list, so a column added to the SQL needs its addBindValue at the
    // same place.
    auto insertar = [&](const QString& sql) { return Preparar(q, sql, error); };

    if (!insertar(QStringLiteral("INSERT INTO LosaFEjesX (Nombre, Numero, Eje) VALUES (?, ?, ?)"))) return false;
    for (int32_t i = 1; i <= m.NEjesX; ++i) {
      q.addBindValue(m.Nombre); q.addBindValue(i); q.addBindValue(m.EjesX[static_cast<size_t>(i)]);
      if (!Ejecutar(q, error)) return false;
    }
    if (!insertar(QStringLiteral("INSERT INTO LosaFEjesY (Nombre, Numero, Eje) VALUES (?, ?, ?)"))) return false;
    for (int32_t i = 1; i <= m.NEjesY; ++i) {
      q.addBindValue(m.Nombre); q.addBindValue(i); q.addBindValue(m.EjesY[static_cast<size_t>(i)]);
      if (!Ejecutar(q, error)) return false;
    }
    if (!insertar(QStringLiteral("INSERT INTO LosaFTramosX (Nombre, Numero, LT) VALUES (?, ?, ?)"))) return false;
    for (int32_t i = 1; i <= m.NTramosX; ++i) {
      q.addBindValue(m.Nombre); q.addBindValue(i); q.addBindValue(m.TramosX[static_cast<size_t>(i)]);
      if (!Ejecutar(q, error)) return false;
    }
    if (!insertar(QStringLiteral("INSERT INTO LosaFTramosY (Nombre, Numero, LT) VALUES (?, ?, ?)"))) return false;
    for (int32_t i = 1; i <= m.NTramosY; ++i) {
      q.addBindValue(m.Nombre); q.addBindValue(i); q.addBindValue(m.TramosY[static_cast<size_t>(i)]);
      if (!Ejecutar(q, error)) return false;
    }
    if (!insertar(QStringLiteral("INSERT INTO LosaFJuntas (Nombre, Numero, XF, YF, ZF, LineaX, LineaY, Area) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")))
      return false;
    for (int32_t i = 1; i <= m.NJuntas; ++i) {
      const auto k = static_cast<size_t>(i);
      q.addBindValue(m.Nombre); q.addBindValue(i);
      q.addBindValue(m.XF[k]); q.addBindValue(m.YF[k]); q.addBindValue(m.ZF[k]);
      q.addBindValue(m.LineaX[k]); q.addBindValue(m.LineaY[k]); q.addBindValue(m.Area[k]);
      if (!Ejecutar(q, error)) return false;
    }
    if (!insertar(QStringLiteral("INSERT INTO LosaFMiembros (Nombre, Numero, I9, J9, MDir, VT, Principal, OpcionE) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")))
      return false;
    for (int32_t i = 1; i <= m.NMiembros; ++i) {
      const auto k = static_cast<size_t>(i);
      // A member without both joints is one deleted in the editor. The others keep their own i as
      // Numero, so with member 2 deleted out of 3 the rows written are 1 and 3, and the next read
      // puts them at positions 1 and 2.
      if (m.I9[k] <= 0 || m.J9[k] <= 0) continue;
      q.addBindValue(m.Nombre); q.addBindValue(i);
      q.addBindValue(m.I9[k]); q.addBindValue(m.J9[k]); q.addBindValue(static_cast<int>(m.MDir[k]));
      q.addBindValue(m.VT[k]); q.addBindValue(Booleano(m.Principal[k])); q.addBindValue(Booleano(m.OpcionE[k]));
      if (!Ejecutar(q, error)) return false;
    }
    for (int d = 0; d < 2; ++d) {
      const auto& lineas = d == 0 ? m.LineasRX : m.LineasRY;
      if (!insertar(QStringLiteral("INSERT INTO %1 (Nombre, Numero, x, Y, Z) VALUES (?, ?, ?, ?, ?)")
                        .arg(d == 0 ? QStringLiteral("LosaFLineasRX") : QStringLiteral("LosaFLineasRY"))))
        return false;
      // Every point the array holds, even beyond the axis count.
      for (size_t i = 1; i < lineas.size(); ++i) {
        q.addBindValue(m.Nombre); q.addBindValue(static_cast<int>(i));
        q.addBindValue(lineas[i].x); q.addBindValue(lineas[i].Y); q.addBindValue(lineas[i].Z);
        if (!Ejecutar(q, error)) return false;
      }
    }
    if (!insertar(QStringLiteral("INSERT INTO LosaFVigas (Nombre, Tipo, B, H) VALUES (?, ?, ?, ?)"))) return false;
    // The position i is written as Tipo; the Tipo field held in the element is not used.
    for (int32_t i = 1; i <= m.NTiposViga; ++i) {
      const auto& t = m.TiposViga[static_cast<size_t>(i)];
      q.addBindValue(m.Nombre); q.addBindValue(i); q.addBindValue(t.B); q.addBindValue(t.H);
      if (!Ejecutar(q, error)) return false;
    }
    QString sqlc = QStringLiteral("INSERT INTO LosaFColumnas (Nombre, Numero, NJunta");
    for (const char* c : kColumnasCargaLosaF) sqlc += QStringLiteral(", ") + QLatin1String(c);
    // Seventeen placeholders in all: three for Nombre, Numero and NJunta, then fourteen for the
    // twelve loads plus BX and BY.
    sqlc += QStringLiteral(", BX, BY) VALUES (?, ?, ?") + QStringLiteral(", ?").repeated(14) + QStringLiteral(")");
    if (!insertar(sqlc)) return false;
    for (int32_t i = 1; i <= m.NColumnas; ++i) {
      const auto& c = m.Columnas[static_cast<size_t>(i)];
      q.addBindValue(m.Nombre); q.addBindValue(i); q.addBindValue(c.NJunta);
      for (int caso = 1; caso <= 4; ++caso) {
        const auto cc = c.Carga(caso);
        q.addBindValue(cc.P); q.addBindValue(cc.MX); q.addBindValue(cc.MY);
      }
      q.addBindValue(c.BX); q.addBindValue(c.BY);
      if (!Ejecutar(q, error)) return false;
    }
    if (!insertar(QStringLiteral("INSERT INTO LosaFCasosCarga (Nombre, Numero, Corto, Largo, FD) VALUES (?, ?, ?, ?, ?)")))
      return false;
    // Bounded by the array as well as by the count, so a count larger than the list of cases
    // cannot read past its end.
    for (int i = 1; i <= m.NumeroCasos() && static_cast<size_t>(i) < m.Casos.size(); ++i) {
      const auto& c = m.Casos[static_cast<size_t>(i)];
      q.addBindValue(m.Nombre); q.addBindValue(i); q.addBindValue(c.Corto); q.addBindValue(c.Largo); q.addBindValue(c.FD);
      if (!Ejecutar(q, error)) return false;
    }
    if (!insertar(QStringLiteral("INSERT INTO LosaFCombinaciones (Nombre, Numero, Caso1, Caso2, Caso3, Caso4) "
                                 "VALUES (?, ?, ?, ?, ?, ?)")))
      return false;
    for (int32_t i = 1; i <= m.NCombinaciones; ++i) {
      const auto& c = m.Combinaciones[static_cast<size_t>(i)];
      q.addBindValue(m.Nombre); q.addBindValue(i);
      q.addBindValue(c.Caso1); q.addBindValue(c.Caso2); q.addBindValue(c.Caso3); q.addBindValue(c.Caso4);
      if (!Ejecutar(q, error)) return false;
    }
    return true;
  }
}

}  // namespace

// Rewrites all the model tables of `m` in one transaction. The results file is left in place: its
// Origen row is tied to the model it was computed from, and ResultadosVigentesLosaF rejects it
// once the data differ.
bool GuardarLosa(Conexion& conexion, const ModeloLosaFT& m, QString* error) {
  if (error) error->clear();
  return EnTransaccion(conexion, error, [&] { return EscribirTablasLosa(conexion, m, error); });
}

// Saves the current model as a newly laid out grid: columns and combinations are emptied and the
// load cases return to the first normal one. `losaExistente` false also writes the title row; for
// an existing mat `titulo` is not used.
bool SalvarDatosGrid(Conexion& conexion, bool losaExistente, const QString& titulo, int32_t balasto, QString* error) {
  if (error) error->clear();
  // The changes are made on a copy, so a failed save leaves the current model with its columns,
  // cases and combinations.
  ModeloLosaFT m = ModeloLosaF;
  m.Nombre = m.Nombre.trimmed();
  if (m.NTiposViga == 0) {
    m.NTiposViga = 1;
    // Two elements: the unused element 0 and type 1 with B and H at zero. Without a type 1 the
    // count set above would have no row to write.
    m.TiposViga.assign(2, TipoVigaLosaF{1, 0, 0});
  }
  m.NColumnas = 0;
  m.Columnas.assign(1, ColumnaLosaF{});
  m.NCombinaciones = 0;
  m.Combinaciones.assign(1, CombinacionLosaF{});
  m.Casos = CasosNormales();
  // Keeps element 0 and the first normal case, which agrees with the count of 1 below.
  m.Casos.resize(2);
  m.NCasos = 1;
  const bool ok = EnTransaccion(conexion, error, [&] {
    if (!losaExistente && !EscribirFilaLosa(conexion, m.Nombre, titulo.trimmed(), error)) return false;
    if (!EscribirTablasLosa(conexion, m, error)) return false;
    QSqlQuery q(conexion.db());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM LosaFG")) || !q.next()) return false;
    // An UPDATE on an empty table would succeed and store nothing, so the first row is inserted
    // with default design data and the given Ks.
    if (q.value(0).toInt() == 0)
      return Sentencia(conexion,
                       QStringLiteral("INSERT INTO LosaFG (Qadm, FC, FY, D8, Balasto, Shear) VALUES (2, 250, 4200, 0.05, ?, 0)"),
                       {balasto}, error);
    return Sentencia(conexion, QStringLiteral("UPDATE LosaFG SET Balasto = ?"), {balasto}, error);
  });
  if (!ok) return false;
  ModeloLosaF = std::move(m);
  DatosGeneralesDiseno.Balasto = balasto;
  // The new grid has none of the joints the old results refer to, so the file goes, but only once
  // the save is committed.
  BorrarSalidaLosaF(conexion.archivo(), ModeloLosaF.Nombre);
  return true;
}

bool SalvarLosa(Conexion& conexion, QString* error) { return GuardarLosa(conexion, ModeloLosaF, error); }

bool LeerDatosGeneralesLosaF(Conexion& conexion, QString* error) {
  return LeerDatosGeneralesLosaF(conexion, DatosGeneralesDiseno, error);
}

namespace {

// Reads the single row of LosaFG and checks every value before `g` is changed. On an empty table
// `crearFila` decides: true inserts a default row and reads it, false returns false with `error`
// untouched and nothing written.
bool LeerGeneralesLosaF(Conexion& conexion, DatosGeneralesDisenoT& g, QString* error, bool crearFila) {
  if (!conexion.abierta()) {
    if (error) *error = QStringLiteral("No hay un proyecto abierto.");
    return false;
  }
  QSqlQuery q(conexion.db());
  if (!q.exec(QStringLiteral("SELECT Qadm, FC, FY, D8, Balasto, Shear, Punzonado FROM LosaFG"))) {
    if (error) *error = MensajeErrorLectura(conexion.archivo(), q.lastError().text());
    return false;
  }
  if (!q.next()) {
    if (!crearFila) return false;
    // The insert runs outside EnTransaccion, so its bare text is caught in a local and wrapped
    // here.
    QString sqlite;
    if (!Sentencia(conexion,
                   QStringLiteral("INSERT INTO LosaFG (Qadm, FC, FY, D8, Balasto, Shear) VALUES (2, 250, 4200, 0.05, 2000, 0)"),
                   {}, &sqlite)) {
      if (error) *error = MensajeErrorEscritura(conexion.archivo(), sqlite);
      return false;
    }
    // The new row is read back from the table, so it goes through the same checks as a stored one
    // and Punzonado, absent from the insert, arrives with its column's default.
    if (!q.exec(QStringLiteral("SELECT Qadm, FC, FY, D8, Balasto, Shear, Punzonado FROM LosaFG")) || !q.next()) {
      if (error) *error = MensajeErrorLectura(conexion.archivo(), q.lastError().text());
      return false;
    }
  }
  LectorConsulta lee{conexion.archivo(), error};
  const QString t = QStringLiteral("LosaFG");
  // The ranges of the general-data dialog's boxes; the options are Jet's -1 / 0 (1 taken too).
  const double qadm = lee.Numero(q, 0, t, QStringLiteral("Qadm"), 0.0, MaximoCajaReal);
  const int32_t fc = lee.Entero(q, 1, t, QStringLiteral("FC"), MinimoResistencia, MaximoResistencia);
  const int32_t fy = lee.Entero(q, 2, t, QStringLiteral("FY"), MinimoResistencia, MaximoResistencia);
  const double d8 = lee.Numero(q, 3, t, QStringLiteral("D8"), 0.0, MaximoCajaReal);
  const double ks = lee.Entero(q, 4, t, QStringLiteral("Balasto"), 0, INT32_MAX);
  const bool shear = lee.Opcion(q, 5, t, QStringLiteral("Shear"));
  const bool punz = lee.Opcion(q, 6, t, QStringLiteral("Punzonado"));
  if (lee.fallo) return false;
  // Tested after the values are taken, because next() moves the query off the first row. A second
  // row is refused, as nothing tells which of them holds the design data.
  if (q.next()) {
    if (error) *error = MensajeFilasDeMas(conexion.archivo(), t);
    return false;
  }
  g.Qadm = qadm;
  g.FC = fc;
  g.FY = fy;
  g.D8 = d8;
  g.Balasto = ks;
  // The options are numbers in `g`: -1 for yes and 0 for no. Readers test them against 0.
  g.Shear = shear ? -1.0 : 0.0;
  g.Punzonado = punz ? -1.0 : 0.0;
  return true;
}

}  // namespace

// May write to the project: an empty LosaFG gets its default row.
bool LeerDatosGeneralesLosaF(Conexion& conexion, DatosGeneralesDisenoT& g, QString* error) {
  return LeerGeneralesLosaF(conexion, g, error, true);
}

// The variant that never writes, for callers that must leave the project as it is.
bool LeerDatosGeneralesLosaFGuardados(Conexion& conexion, DatosGeneralesDisenoT& g, QString* error) {
  return LeerGeneralesLosaF(conexion, g, error, false);
}

// A typed copy of the current design data. Ks is a double in the global; a value that does not
// convert to a 32-bit integer becomes 0.
DatosGeneralesLosaF DatosGeneralesLosaFActuales() {
  const auto& g = DatosGeneralesDiseno;
  DatosGeneralesLosaF d;
  d.Qadm = g.Qadm;
  d.FC = g.FC;
  d.FY = g.FY;
  d.D8 = g.D8;
  d.Balasto = EnteroComprobado<int32_t>(g.Balasto).value_or(0);
  d.Shear = g.Shear != 0;
  d.Punzonado = g.Punzonado != 0;
  return d;
}

bool GuardarDatosGeneralesLosaF(Conexion& conexion, const DatosGeneralesLosaF& d, QString* error) {
  // The finite tests are needed beside the comparisons, since an infinite value would pass `>= 0`.
  // Nothing is written unless all the values are in range.
  const bool valido = std::isfinite(d.Qadm) && d.Qadm >= 0 && std::isfinite(d.D8) && d.D8 >= 0 && d.FC >= 0 &&
                      d.FC <= 10000 && d.FY >= 0 && d.FY <= 10000 && d.Balasto >= 0;
  if (!valido) {
    if (error) *error = QStringLiteral("Los Datos Generales están fuera de su rango...");
    return false;
  }
  const bool ok = EnTransaccion(conexion, error, [&] {
    // Delete and insert instead of an UPDATE: whatever number of rows the table had, it ends with
    // exactly one, which is what the reader demands.
    return Sentencia(conexion, QStringLiteral("DELETE FROM LosaFG"), {}, error) &&
           Sentencia(conexion,
                     QStringLiteral("INSERT INTO LosaFG (Qadm, FC, FY, D8, Balasto, Shear, Punzonado) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {d.Qadm, d.FC, d.FY, d.D8, d.Balasto, Booleano(d.Shear), Booleano(d.Punzonado)}, error);
  });
  if (!ok) return false;
  auto& g = DatosGeneralesDiseno;
  g.Qadm = d.Qadm;
  g.FC = d.FC;
  g.FY = d.FY;
  g.D8 = d.D8;
  g.Balasto = d.Balasto;
  g.Shear = d.Shear ? -1.0 : 0.0;
  g.Punzonado = d.Punzonado ? -1.0 : 0.0;
  return true;
}

// Changes Ks alone and keeps the other design data. A negative value returns false without a
// message.
bool GuardarBalastoLosaF(Conexion& conexion, int32_t balasto, QString* error) {
  if (balasto < 0) return false;
  const bool ok = EnTransaccion(conexion, error, [&] {
    QSqlQuery q(conexion.db());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM LosaFG")) || !q.next()) return false;
    if (q.value(0).toInt() == 0)
      return Sentencia(conexion,
                       QStringLiteral("INSERT INTO LosaFG (Qadm, FC, FY, D8, Balasto, Shear) VALUES (2, 250, 4200, 0.05, ?, 0)"),
                       {balasto}, error);
    // Only the row with the lowest rowid is changed; any other row keeps its Ks.
    return Sentencia(conexion, QStringLiteral("UPDATE LosaFG SET Balasto = ? WHERE rowid = (SELECT MIN(rowid) FROM LosaFG)"),
                     {balasto}, error);
  });
  if (ok) DatosGeneralesDiseno.Balasto = balasto;
  return ok;
}

bool RenombrarLosa(Conexion& conexion, const QString& viejo, const QString& nuevo, QString* error) {
  const QString n = nuevo.trimmed();
  // A name that exists is accepted when both names have the same key, since the mat found is then
  // the one being renamed. A blank name gets the same message as a taken one.
  if (n.isEmpty() || (ExisteLosa(conexion, n) && ClaveNombre(n) != ClaveNombre(viejo))) {
    if (error) *error = QStringLiteral("Este Nombre ya Existe en el Proyecto...");
    return false;
  }
  const bool ok = EnTransaccion(conexion, error, [&] {
    // Every model table and the title row change name in the same transaction, so a mat is never
    // split between two names.
    for (const char* t : kTablasModeloLosaF)
      if (!Sentencia(conexion, QStringLiteral("UPDATE %1 SET Nombre = ? WHERE Nombre = ?").arg(QLatin1String(t)), {n, viejo},
                     error))
        return false;
    return Sentencia(conexion, QStringLiteral("UPDATE LosaFDatos SET Nombre = ? WHERE Nombre = ?"), {n, viejo}, error);
  });
  // The file follows only after the commit, with the trimmed name that went into the tables; its
  // path is derived from the mat's name, so under the old one it would not be found.
  if (ok) MoverSalidaLosaF(conexion.archivo(), viejo, n);
  return ok;
}

// Deleting a name that is not stored succeeds, as DELETE statements that match no row are not
// failures. The results file is removed only after the commit.
bool EliminarLosa(Conexion& conexion, const QString& nombre, QString* error) {
  const bool ok = EnTransaccion(conexion, error, [&] {
    for (const char* t : kTablasModeloLosaF)
      if (!Sentencia(conexion, QStringLiteral("DELETE FROM %1 WHERE Nombre = ?").arg(QLatin1String(t)), {nombre}, error))
        return false;
    return Sentencia(conexion, QStringLiteral("DELETE FROM LosaFDatos WHERE Nombre = ?"), {nombre}, error);
  });
  if (ok) BorrarSalidaLosaF(conexion.archivo(), nombre);
  return ok;
}

// Opens no transaction, so it can form part of a larger write; call it inside EnTransaccion.
// Deleting first replaces the title row instead of adding a second one for the name.
bool EscribirFilaLosa(Conexion& conexion, const QString& nombre, const QString& titulo, QString* error) {
  return Sentencia(conexion, QStringLiteral("DELETE FROM LosaFDatos WHERE Nombre = ?"), {nombre}, error) &&
         Sentencia(conexion, QStringLiteral("INSERT INTO LosaFDatos (Nombre, Titulo) VALUES (?, ?)"), {nombre, titulo}, error);
}

// Creates a mat with only its title, beam type 1 (B 1, H 0.4) and the normal load cases. The other
// model tables are not touched, so rows already stored under this name there would remain.
bool CrearLosaVacia(Conexion& conexion, const QString& nombre, const QString& titulo, QString* error) {
  const QString n = nombre.trimmed();
  return EnTransaccion(conexion, error, [&] {
    return EscribirFilaLosa(conexion, n, titulo.trimmed(), error) &&
           Sentencia(conexion, QStringLiteral("DELETE FROM LosaFVigas WHERE Nombre = ?"), {n}, error) &&
           Sentencia(conexion, QStringLiteral("INSERT INTO LosaFVigas (Nombre, Tipo, B, H) VALUES (?, 1, 1, 0.4)"), {n}, error) &&
           Sentencia(conexion, QStringLiteral("DELETE FROM LosaFCasosCarga WHERE Nombre = ?"), {n}, error) &&
           EscribirCasosNormales(conexion, n, error);
  });
}

// Copies the model inside SQLite, without loading it into memory. The title is the new one given,
// and the current model and the results file are not involved.
bool CopiarLosa(Conexion& conexion, const QString& nombre, const QString& titulo, const QString& origen,
                QString* error) {
  const QString n = nombre.trimmed(), s = origen.trimmed();
  struct Copia {
    const char* tabla;
    const char* clave;
    const char* columnas;
  };
  // Each entry splits a table into its key, which is renumbered, and the columns copied as they
  // are. A column added to a model table has to be added here too, or copies would lack it.
  static const Copia kCopias[] = {
      {"LosaFEjesX", "Numero", "Eje"},
      {"LosaFEjesY", "Numero", "Eje"},
      {"LosaFTramosX", "Numero", "LT"},
      {"LosaFTramosY", "Numero", "LT"},
      {"LosaFJuntas", "Numero", "XF, YF, ZF, LineaX, LineaY, Area"},
      {"LosaFMiembros", "Numero", "I9, J9, MDir, VT, Principal, OpcionE"},
      {"LosaFLineasRX", "Numero", "x, Y, Z"},
      {"LosaFLineasRY", "Numero", "x, Y, Z"},
      {"LosaFVigas", "Tipo", "B, H"},
      {"LosaFColumnas", "Numero",
       "NJunta, CP_P, CP_MX, CP_MY, CV_P, CV_MX, CV_MY, SX_P, SX_MX, SX_MY, SY_P, SY_MX, SY_MY, BX, BY"},
      {"LosaFCasosCarga", "Numero", "Corto, Largo, FD"},
      {"LosaFCombinaciones", "Numero", "Caso1, Caso2, Caso3, Caso4"},
  };
  return EnTransaccion(conexion, error, [&] {
    if (!EscribirFilaLosa(conexion, n, titulo.trimmed(), error)) return false;
    for (const auto& c : kCopias) {
      const QString tabla = QLatin1String(c.tabla), clave = QLatin1String(c.clave), cols = QLatin1String(c.columnas);
      if (!Sentencia(conexion, QStringLiteral("DELETE FROM %1 WHERE Nombre = ?").arg(tabla), {n}, error)) return false;
      // The new key runs 1, 2, ... in the source's key order (ties in their stored order).
      const QString sql = QStringLiteral(
                              "INSERT INTO %1 (Nombre, %2, %3) SELECT ?, ROW_NUMBER() OVER (ORDER BY %2, rowid), %3 "
                              "FROM %1 WHERE Nombre = ? ORDER BY %2, rowid")
                              .arg(tabla, clave, cols);
      // Values bind in the order of the placeholders: the new name in the SELECT list, then the
      // source in the WHERE. Source keys 2, 5 and 5 become 1, 2 and 3, so a copy has no repeated
      // key even when its source does.
      if (!Sentencia(conexion, sql, {n, s}, error)) return false;
    }
    return true;
  });
}

// Texts like "Corto - Largo" for the lists of cases. The result counts from 0 while cases count
// from 1, so case 1 is entry 0 and a selected entry k means case k + 1.
QStringList TextosCasosLosaF(const ModeloLosaFT& m) {
  QStringList textos;
  for (int i = 1; i <= m.NumeroCasos() && static_cast<size_t>(i) < m.Casos.size(); ++i)
    textos << m.Casos[static_cast<size_t>(i)].Corto + QStringLiteral(" - ") + m.Casos[static_cast<size_t>(i)].Largo;
  return textos;
}

}  // namespace cimbra
