/*
 * Moves strips between the project's tables and the shared record DatosFranja, and loads the
 * design constants into DatosGeneralesDiseno. A strip is one row of a list table plus rows of
 * spans, axes and columns, tied to it by Nombre and ordered by Numero. Reading resets the record,
 * takes the list row and then the child tables, whose queries need the name from that row. Saving
 * updates the list row and replaces the child rows within one transaction. A refused value does
 * not stop the reading at once, so the returned message has to be checked before the record is
 * used.
 */
#include "strips/engine/TablasFranja.h"

#include <QVariantList>

#include <algorithm>

#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"
#include "shell/engine/ProyectoArchivo.h"
#include "strips/engine/DatosFranja.h"

namespace cimbra {

namespace {

// The list row of a strip made by the new-element dialog and never saved holds nulls, which keep
// the reset values; a strip with spans was saved whole, so a null in its row is refused by name
// once its spans are read (MensajeNulo).
class LectorLista {
 public:
  // Keeps a reference to the list's recordset, which must therefore outlive the reader.
  explicit LectorLista(Registros& lista) : lista_(lista), lector_(lista) {}
  // A null leaves `destino` as it was, which is why the record has to be reset before the row is
  // read.
  void Real(const char* c, double& destino, double minimo) {
    if (!Nulo(c)) lector_.Real(c, destino, minimo);
  }
  // The null is tested first and gives false, so it never reaches lector_ and is remembered only
  // for MensajeNulo.
  bool Opcion(const char* c) { return !Nulo(c) && lector_.Opcion(c); }
  QString Mensaje() const { return lector_.Mensaje(); }
  // Kept apart from Mensaje so that the caller decides whether nulls matter: LeerTramosYEjes asks
  // for it only once the strip is known to have spans.
  QString MensajeNulo() const {
    return nula_.isEmpty() ? QString() : MensajeRechazoColumna(lista_, nula_);
  }

 private:
  // Tests and records in one step. Only the first null column is kept, as the message names just
  // one.
  bool Nulo(const char* c) {
    if (!lista_.esNulo(QLatin1String(c))) return false;
    if (nula_.isEmpty()) nula_ = QLatin1String(c);
    return true;
  }
  Registros& lista_;
  LectorFila lector_;
  QString nula_;
};

// The names of one family of child tables, so that the same reading code serves both modes of the
// rigid strip and the elastic one.
struct TablasHijas {
  QString LT, Ejes, Columna;
};

// Only the table and the condition go into the text; the strip's name stays a bound parameter.
// `condicion` lands between WHERE and ORDER BY, so it must begin with " AND ", and its values
// follow the name in the parameter list.
QString ConsultaHijas(const QString& tabla, const QString& condicion = QString()) {
  return QStringLiteral("SELECT * FROM %1 WHERE Nombre = ?%2 ORDER BY Numero").arg(tabla, condicion);
}

// The list row's own fields shared by both kinds of strip.
void LeerFilaFranja(LectorLista& lector, Registros& lista) {
  DatosFranjaT& f = DatosFranja;
  // Set before any child table is opened, because every one of their queries is bound to this
  // name.
  f.Nombre = lista.texto(QStringLiteral("Nombre"));
  f.Titulo = lista.texto(QStringLiteral("Titulo"));
  f.OpcionViga = lector.Opcion("OpcionViga");
  lector.Real("BV", f.BV, 0.0);
  lector.Real("HV", f.HV, 0.0);
  lector.Real("B", f.B, 0.0);
  lector.Real("D", f.D, 0.0);
  lector.Real("H", f.H, 0.0);
}

// Spans and axes in Numero order; false when the strip has no span. A strip with spans refuses
// the nulls of its list row.
bool LeerTramosYEjes(Conexion& conexion, const TablasHijas& t, const LectorLista& fila, QString& mensaje) {
  DatosFranjaT& f = DatosFranja;
  // Rows that repeat their number, or have none, would give two spans, axes or columns one place:
  // the strip is not read.
  for (const QString& tabla : {t.LT, t.Ejes, t.Columna}) {
    // This message replaces any earlier one about the list row. NT goes back to 0 so that code
    // testing it takes the record as holding no strip.
    const QString clave = RevisarClave(conexion, tabla, QStringLiteral("Numero"), f.Nombre);
    if (!clave.isEmpty()) {
      mensaje = clave;
      f.NT = 0;
      return false;
    }
  }
  Registros rs;
  AbrirRecordset(conexion, rs, ConsultaHijas(t.LT), {f.Nombre});
  const int nt = rs.abierto() ? rs.cantidad() : 0;
  // NT is a 16-bit integer. The cap of 32766 leaves room for the number of axes, NT + 1, to reach
  // 32767 at most.
  f.NT = static_cast<int16_t>(std::min(nt, 32766));
  // Drops the spans of the strip read before and leaves place 0 unused: NT = 3 gives 4 entries.
  f.LT.assign(static_cast<size_t>(f.NT) + 1, 0.0);
  {
    // The block ends the reader's life before rs is closed and opened again on the axes.
    LectorFila lector(rs);
    for (int i = 1; i <= f.NT; ++i, rs.moverSiguiente()) lector.Real("LT", f.LT[static_cast<size_t>(i)], 0.0);
    if (mensaje.isEmpty()) mensaje = lector.Mensaje();
  }
  rs.cerrar();
  // A strip never saved ends here, before its nulls are looked at, so they are not reported as an
  // error.
  if (f.NT < 1) return false;
  // The nulls were noted while the list row was read, so the caller must have read all its fields
  // before this call. A value already refused keeps precedence.
  if (mensaje.isEmpty()) mensaje = fila.MensajeNulo();
  AbrirRecordset(conexion, rs, ConsultaHijas(t.Ejes), {f.Nombre});
  f.Eje.assign(static_cast<size_t>(f.NT) + 2, QString());
  // Rows beyond NT + 1 are ignored, and an axis without a row keeps an empty name: 3 spans with
  // only 3 axis rows leave place 4 empty.
  for (int j = 1; j <= f.NT + 1 && rs.abierto() && !rs.eof(); ++j, rs.moverSiguiente()) {
    f.Eje[static_cast<size_t>(j)] = rs.texto(QStringLiteral("Eje"));
  }
  return true;
}

// P and M have MinimoCajaReal as their lower limit, while the column's sides may not go below 0.
// Without `cargas` the loads are not read and keep the values `c` came with.
void LeerColumna(LectorFila& lector, Registros& rs, ColumnaFranja& c, bool cargas) {
  c.Eje = rs.texto(QStringLiteral("Eje"));
  c.Opcion = lector.Opcion("Opcion");
  if (cargas) {
    lector.Real("P", c.P, MinimoCajaReal);
    lector.Real("M", c.M, MinimoCajaReal);
  }
  lector.Real("AX", c.AX, 0.0);
  lector.Real("AY", c.AY, 0.0);
}

}  // namespace

QString LeaDatosCorrida(Conexion& conexion, Registros& lista, uint8_t modo) {
  // The reset comes first because a null in the list row keeps whatever the record holds, which
  // would otherwise be the previous strip's value.
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  LectorLista lector(lista);
  LeerFilaFranja(lector, lista);
  f.OpcionBase = lector.Opcion("OpcionBase");
  lector.Real("FS", f.FS, 0.0);
  // Mode 1 takes Qu1 and Qu2 from the row and reads no column loads. Its base always counts as
  // given, whatever the row says, and SalvarFranja stores it that way.
  if (modo == 1) {
    lector.Real("Qu1", f.Qu1, MinimoCajaReal);
    lector.Real("Qu2", f.Qu2, MinimoCajaReal);
    f.OpcionBase = true;
  } else {
    f.Qu1 = 0.0;
    f.Qu2 = 0.0;
  }
  QString mensaje = lector.Mensaje();
  // The tables of mode 1 carry the same names with a 1 at the end, as in CorridasLT1.
  const QString s = modo == 1 ? QStringLiteral("1") : QString();
  const TablasHijas t{QStringLiteral("CorridasLT") + s, QStringLiteral("CorridasEjes") + s,
                      QStringLiteral("CorridasColumna") + s};
  // False covers two cases: a refused key, which has a message, and a strip without spans, where
  // the message is empty unless a value of the list row was refused.
  if (!LeerTramosYEjes(conexion, t, lector, mensaje)) return mensaje;

  Registros rs;
  AbrirRecordset(conexion, rs, ConsultaHijas(t.Columna), {f.Nombre});
  const int n = rs.abierto() ? rs.cantidad() : 0;
  // Sized by the rows found, not by NT: 4 rows give 5 entries. With fewer rows than axes the
  // vector falls short of NT + 2, and SalvarFranja and the rigid sheet then refuse the record by
  // its size.
  f.Columnas.assign(static_cast<size_t>(n) + 1, ColumnaFranja{});
  LectorFila lc(rs);
  for (int j = 1; j <= n; ++j, rs.moverSiguiente()) LeerColumna(lc, rs, f.Columnas[static_cast<size_t>(j)], modo == 0);
  if (mensaje.isEmpty()) mensaje = lc.Mensaje();
  return mensaje;
}

QString LeaDatosFranjaElastica(Conexion& conexion, Registros& lista) {
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  LectorLista lector(lista);
  LeerFilaFranja(lector, lista);
  // Balasto and Intervalo exist only for this kind of strip. They are read before Mensaje is asked
  // for, so that it covers them too.
  lector.Real("Balasto", f.Balasto, 0.0);
  lector.Real("Intervalo", f.Intervalo, 0.0);
  lector.Real("FS", f.FS, 0.0);
  QString mensaje = lector.Mensaje();
  const TablasHijas t{QStringLiteral("ElasticaLT"), QStringLiteral("ElasticaEjes"), QStringLiteral("ElasticaColumna")};
  if (!LeerTramosYEjes(conexion, t, lector, mensaje)) return mensaje;

  const auto ejes = static_cast<size_t>(f.NT) + 1;
  // Sized by the axes, not by the rows found, so each axis has an entry even when its column row
  // is missing.
  f.Columnas.assign(ejes + 1, ColumnaFranja{});
  // Each column is fetched by its own number: if the row of axis 3 is missing, entry 3 keeps its
  // defaults and axis 4 does not move into its place. LeaDatosCorrida instead fills the columns in
  // row order.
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

// The elastic type is tested first; of the rest, 1 has its own table and any other value falls to
// CorridasG.
QString TablaGeneralesFranja(uint8_t tipo) {
  if (tipo == TipoFranjaElastica) return QStringLiteral("ElasticaG");
  return tipo == 1 ? QStringLiteral("CorridasG1") : QStringLiteral("CorridasG");
}

// The order is relied on by SalvarFranja and BorrarDatosFranja: the list table at 0, then axes,
// spans and columns at 1 to 3.
QStringList TablasFranja(uint8_t tipo) {
  if (tipo == TipoFranjaElastica)
    return {QStringLiteral("ElasticaDatos"), QStringLiteral("ElasticaEjes"), QStringLiteral("ElasticaLT"),
            QStringLiteral("ElasticaColumna")};
  const QString s = tipo == 1 ? QStringLiteral("1") : QString();
  return {QStringLiteral("CorridasDatos") + s, QStringLiteral("CorridasEjes") + s, QStringLiteral("CorridasLT") + s,
          QStringLiteral("CorridasColumna") + s};
}

// On success RecordsetGenerales stays open on the row read. `error` is written only for surplus
// rows or a refused value; the other failures return false and leave it untouched.
bool LeerDatosGeneralesFranja(Conexion& conexion, uint8_t tipo, QString* error) {
  if (!LeerDatosGeneralesProyecto(conexion)) return false;
  const QString tabla = TablaGeneralesFranja(tipo);
  AbrirRecordset(conexion, RecordsetGenerales, tabla);
  if (!RecordsetGenerales.abierto()) return false;
  // An empty table gets a first row of default constants, so there is a row to read below.
  if (RecordsetGenerales.cantidad() == 0) {
    if (!AgregarFila(RecordsetGenerales, {{"Qadm", 2}, {"FC", 250}, {"FY", 4200}, {"D8", 0.05}, {"FactorB", 1}}))
      return false;
  }
  // With two rows nothing would tell which constants apply, so neither is used.
  if (RecordsetGenerales.cantidad() > 1) {
    if (error) *error = MensajeFilasDeMas(conexion.archivo(), tabla);
    return false;
  }
  RecordsetGenerales.moverPrimero();
  const Registros& rs = RecordsetGenerales;
  DatosGeneralesDisenoT& d = DatosGeneralesDiseno;
  QString columna;
  // A refused value is still stored as read, and only the first refused column is kept for the
  // message. After a false return DatosGeneralesDiseno can therefore hold values outside the
  // limits.
  auto real = [&](const char* c, double& destino) {
    const auto v = rs.numeroEn(QLatin1String(c), 0.0, MaximoCajaReal);
    if (!v && columna.isEmpty()) columna = QLatin1String(c);
    destino = v ? *v : rs.numero(QLatin1String(c));
  };
  // Same rule for the strengths, which have limits of their own; a refused one is rounded to fit
  // the integer field.
  auto entero = [&](const char* c, int32_t& destino) {
    const auto v = rs.enteroEn(QLatin1String(c), MinimoResistencia, MaximoResistencia);
    if (!v && columna.isEmpty()) columna = QLatin1String(c);
    destino = v ? static_cast<int32_t>(*v) : RedondearEntero(rs.numero(QLatin1String(c)));
  };
  real("Qadm", d.Qadm);
  entero("FC", d.FC);
  entero("FY", d.FY);
  real("D8", d.D8);
  real("FactorB", d.FactorB);
  if (!columna.isEmpty()) {
    if (error) *error = MensajeRechazoColumna(rs, columna);
    return false;
  }
  return true;
}

// For tables that hold only these three constants: Qadm and FactorB are not assigned here.
bool LeerDatosGeneralesFcFyD8(Conexion& conexion, const QString& tabla, QString* error) {
  if (!LeerDatosGeneralesProyecto(conexion)) return false;
  AbrirRecordset(conexion, RecordsetGenerales, tabla);
  if (!RecordsetGenerales.abierto()) return false;
  if (RecordsetGenerales.cantidad() == 0 &&
      !AgregarFila(RecordsetGenerales, {{"FC", 250}, {"FY", 4200}, {"D8", 0.05}})) {
    return false;
  }
  if (RecordsetGenerales.cantidad() > 1) {
    if (error) *error = MensajeFilasDeMas(conexion.archivo(), tabla);
    return false;
  }
  RecordsetGenerales.moverPrimero();
  LectorFila lector(RecordsetGenerales);
  DatosGeneralesDisenoT& d = DatosGeneralesDiseno;
  d.FC = static_cast<int32_t>(lector.Entero("FC", MinimoResistencia, MaximoResistencia));
  d.FY = static_cast<int32_t>(lector.Entero("FY", MinimoResistencia, MaximoResistencia));
  lector.Real("D8", d.D8, 0.0);
  const QString mensaje = lector.Mensaje();
  // Written on success too, as an empty text, so a message left from an earlier call is cleared.
  if (error) *error = mensaje;
  return mensaje.isEmpty();
}

// `lista` must stand on the row of the strip held in DatosFranja: that row is updated in place and
// its Nombre is not written, while the child rows are keyed by f.Nombre.
bool SalvarFranja(Conexion& conexion, Registros& lista, uint8_t tipo) {
  const DatosFranjaT& f = DatosFranja;
  const QStringList t = TablasFranja(tipo);
  const int nt = std::max<int>(f.NT, 0);
  // Tested before the transaction, so a record too short for its NT is refused before any row is
  // deleted. NT = 3 asks for 4 entries in LT and 5 in Eje and Columnas.
  if (lista.posicion() == 0 || f.LT.size() < static_cast<size_t>(nt) + 1 || f.Eje.size() < static_cast<size_t>(nt) + 2 ||
      f.Columnas.size() < static_cast<size_t>(nt) + 2)
    return false;
  if (!conexion.iniciarTransaccion()) return false;
  bool ok = true;
  // Starts at 1 to spare the list table at place 0, whose row is updated below.
  for (int k = 1; k <= 3 && ok; ++k) ok = conexion.ejecutar(QStringLiteral("DELETE FROM %1 WHERE Nombre = ?").arg(t[k]), {f.Nombre});
  // Flags are stored as -1 for true and 0 for false.
  const QVariant viga = f.OpcionViga ? -1 : 0;
  if (ok) {
    if (tipo == TipoFranjaElastica) {
      ok = FijarColumnas(lista, {{"NT", nt}, {"BV", f.BV}, {"HV", f.HV}, {"B", f.B}, {"D", f.D}, {"H", f.H},
                                 {"OpcionViga", viga}, {"Balasto", f.Balasto}, {"Intervalo", f.Intervalo},
                                 {"FS", f.FS}, {"Titulo", f.Titulo}});
    } else if (tipo == 1) {
      ok = FijarColumnas(lista, {{"NT", nt}, {"BV", f.BV}, {"HV", f.HV}, {"B", f.B}, {"D", f.D}, {"H", f.H},
                                 {"OpcionViga", viga}, {"OpcionBase", -1}, {"FS", f.FS}, {"Titulo", f.Titulo},
                                 {"Qu1", f.Qu1}, {"Qu2", f.Qu2}});
    } else {
      ok = FijarColumnas(lista, {{"NT", nt}, {"BV", f.BV}, {"HV", f.HV}, {"B", f.B}, {"D", f.D}, {"H", f.H},
                                 {"OpcionViga", viga}, {"OpcionBase", f.OpcionBase ? -1 : 0}, {"FS", f.FS},
                                 {"Titulo", f.Titulo}});
    }
  }
  // Each loop tests `ok`, so the first failed statement skips all the later ones and leads to the
  // rollback.
  for (int i = 1; i <= nt + 1 && ok; ++i)
    ok = conexion.ejecutar(QStringLiteral("INSERT INTO %1 (Nombre, Numero, Eje) VALUES (?, ?, ?)").arg(t[1]),
                           {f.Nombre, i, f.Eje[static_cast<size_t>(i)]});
  for (int i = 1; i <= nt && ok; ++i)
    ok = conexion.ejecutar(QStringLiteral("INSERT INTO %1 (Nombre, Numero, LT) VALUES (?, ?, ?)").arg(t[2]),
                           {f.Nombre, i, f.LT[static_cast<size_t>(i)]});
  const bool cargas = tipo != 1;
  // A strip without spans still gets its one axis row from the first loop, but the test on nt
  // keeps it from getting a column row.
  for (int i = 1; i <= nt + 1 && nt >= 1 && ok; ++i) {
    const ColumnaFranja& c = f.Columnas[static_cast<size_t>(i)];
    const QVariant opcion = c.Opcion ? -1 : 0;
    if (cargas)
      ok = conexion.ejecutar(
          QStringLiteral("INSERT INTO %1 (Nombre, Eje, Numero, Opcion, P, M, AX, AY) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(t[3]),
          {f.Nombre, f.Eje[static_cast<size_t>(i)], i, opcion, c.P, c.M, c.AX, c.AY});
    else
      ok = conexion.ejecutar(
          QStringLiteral("INSERT INTO %1 (Nombre, Eje, Numero, Opcion, AX, AY) VALUES (?, ?, ?, ?, ?, ?)").arg(t[3]),
          {f.Nombre, f.Eje[static_cast<size_t>(i)], i, opcion, c.AX, c.AY});
  }
  // The pending edit is dropped and the transaction undone before the list is queried again, so
  // that it shows the restored rows.
  if (!ok) {
    lista.cancelarActualizacion();
    conexion.deshacer();
    lista.reconsultar();
    return false;
  }
  return conexion.confirmar();
}

// Deletes the axes, spans and columns of the strip, all or none, and leaves its row in the list
// table.
bool BorrarDatosFranja(Conexion& conexion, uint8_t tipo, const QString& nombre) {
  const QStringList t = TablasFranja(tipo);
  if (!conexion.iniciarTransaccion()) return false;
  bool ok = true;
  for (int k = 1; k <= 3 && ok; ++k)
    ok = conexion.ejecutar(QStringLiteral("DELETE FROM %1 WHERE Nombre = ?").arg(t[k]), {nombre});
  if (!ok) {
    conexion.deshacer();
    return false;
  }
  return conexion.confirmar();
}

}  // namespace cimbra
