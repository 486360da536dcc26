/*
 * Moves footing data between the project database and the shared structures the design works on.
 * LeerDatosGenerales loads the project row and the single row of design data; the two Lea
 * functions load the list's current row into DatosZapata and derive `Gancho` from it; the saving
 * functions write columns back to the current row, and CrearZapata adds a row with starting
 * values. Because the readers overwrite shared state, one footing is current at a time, and
 * reading another replaces it. The footing readers report trouble as a message text, the others as
 * false.
 */
#include "footings/engine/TablasZapatas.h"

#include <QDate>
#include <QVariant>
#include <cmath>
#include <cstdint>

#include "core/engine/Diametros.h"
#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "footings/engine/GeneralDirectas.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"

namespace cimbra {

namespace {

QString FechaTexto(const QVariant& v) {
  // The date column may arrive as a date or as plain text. Typed dates are written day first;
  // anything else passes through as its own text, and a null value gives an empty string.
  if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
    return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
  return v.toString();
}

// Table names come from the caller, so they are compared with this fixed list before a table is
// opened or searched. The comparison is case-sensitive, and a new footing table must be added here
// to be accepted.
bool EsTablaPermitida(const QString& tabla) {
  return tabla == QLatin1String("ZapatasD") || tabla == QLatin1String("ZapatasL") ||
         tabla == QLatin1String("ZapatasG") || tabla == QLatin1String("ZapatasGL") ||
         tabla == QLatin1String("ZapatasGR") || tabla == QLatin1String("ZapatasGT") ||
         tabla == QLatin1String("ZapatasGDR") || tabla == QLatin1String("ZapatasGV");
}

}  // namespace

bool LeerDatosGenerales(Conexion& conexion, const QString& tablaGenerales, QString* error) {
  // `error` is left untouched on this path, so a caller cannot count on a text with every false.
  if (!EsTablaPermitida(tablaGenerales)) return false;
  AbrirRecordset(conexion, RecordsetProyecto, QStringLiteral("Proyecto"));
  if (!RecordsetProyecto.abierto()) return false;
  if (RecordsetProyecto.cantidad() == 0) {
    if (error) *error = MensajeTablaVacia(conexion.archivo(), QStringLiteral("Proyecto"));
    return false;
  }
  RecordsetProyecto.moverPrimero();
  DatosGeneralesProyectoT& p = DatosGeneralesProyecto;
  p.Proyecto = RecordsetProyecto.texto(QStringLiteral("Proyecto"));
  p.Calculista = RecordsetProyecto.texto(QStringLiteral("Calculista"));
  p.Fecha = FechaTexto(RecordsetProyecto.valor(QStringLiteral("Fecha")));
  p.Responsable = RecordsetProyecto.texto(QStringLiteral("Responsable"));
  p.Recomendaciones = RecordsetProyecto.texto(QStringLiteral("Recomendaciones"));
  // The option must be 0 or 1; otherwise the result is empty and the load stops. The project texts
  // read above have already replaced the earlier ones by then.
  const auto opcion = RecordsetProyecto.enteroEn(QStringLiteral("OpcionDiametro"), 0, 1);
  if (!opcion) {
    if (error) *error = MensajeValorFueraDeRango(conexion.archivo(), QStringLiteral("Proyecto"), QStringLiteral("OpcionDiametro"));
    return false;
  }
  p.OpcionDiametro = static_cast<uint8_t>(*opcion);
  CargarDiametros();
  OpcionDiametroBarras = p.OpcionDiametro;

  AbrirRecordset(conexion, RecordsetGenerales, tablaGenerales);
  if (!RecordsetGenerales.abierto()) return false;
  // An empty design table is not an error, unlike an empty Proyecto: it gets one starting row,
  // which then passes through the same count and range checks as a stored one.
  if (RecordsetGenerales.cantidad() == 0) {
    Registros& g = RecordsetGenerales;
    const bool escrito = g.agregarNuevo() && g.fijar(QStringLiteral("Qadm"), 2) && g.fijar(QStringLiteral("FC"), 250) &&
                         g.fijar(QStringLiteral("FY"), 4200) && g.fijar(QStringLiteral("D8"), 0.05) &&
                         g.fijar(QStringLiteral("FactorB"), 1) && g.fijar(QStringLiteral("FS"), 1.55) && g.actualizar();
    if (!escrito) return false;
  }
  // With several rows nothing tells which one governs the design, so the load is refused instead
  // of taking the first.
  if (RecordsetGenerales.cantidad() > 1) {
    if (error) *error = MensajeFilasDeMas(conexion.archivo(), tablaGenerales);
    return false;
  }
  RecordsetGenerales.moverPrimero();
  // Each value passes the range of its box in the general-data dialog. One that does not is
  // taken as read (whole numbers held at their 32-bit limits, never wrapped): the design then
  // refuses it by name instead of designing with another value.
  const Registros& rs = RecordsetGenerales;
  DatosGeneralesDisenoT& d = DatosGeneralesDiseno;
  QString columna;
  // `columna` keeps the first failing column only, while reading goes on so that all fields are
  // filled. If Qadm and FS are both out of range, the message names Qadm, because it is read
  // first.
  auto real = [&](const char* c, double& destino) {
    const auto v = rs.numeroEn(QLatin1String(c), 0.0, MaximoCajaReal);
    if (!v && columna.isEmpty()) columna = QLatin1String(c);
    destino = v ? *v : rs.numero(QLatin1String(c));
  };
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
  real("FS", d.FS);
  // Checked after the last read, so on a refusal DatosGeneralesDiseno already holds the new values
  // as read, not the previous ones.
  if (!columna.isEmpty()) {
    if (error) *error = MensajeRechazoColumna(rs, columna);
    return false;
  }
  return true;
}

QString LeaZapata(Registros& lista) {
  // Resetting first matters because the row supplies only part of the structure; the remaining
  // fields would otherwise keep values of the footing read before.
  InicializarZapata();
  DatosZapataT& z = DatosZapata;
  LectorFila f(lista);
  z.Nombre = lista.texto(QStringLiteral("Nombre"));
  z.Titulo = lista.texto(QStringLiteral("Titulo"));
  // The axial loads have a lower limit of 0, while the moments may be negative and so start at
  // MinimoCajaReal.
  f.Real("P", z.P, 0.0); f.Real("MX", z.MX, MinimoCajaReal); f.Real("MY", z.MY, MinimoCajaReal);
  f.Real("PU", z.PU, 0.0); f.Real("MUX", z.MUX, MinimoCajaReal); f.Real("MUY", z.MUY, MinimoCajaReal);
  f.Real("BX", z.BX, 0.0); f.Real("BY", z.BY, 0.0); f.Real("AX", z.AX, 0.0); f.Real("AY", z.AY, 0.0);
  f.Real("D", z.D, 0.0);
  f.Real("PorcMX", z.PorcMX, 0.0, MaximoEntero16); f.Real("PorcMY", z.PorcMY, 0.0, MaximoEntero16);
  // True is held as -1, so other code must test for non-zero and not for 1. SalvarZapata turns it
  // back into a boolean.
  z.Traccion = f.Opcion("Traccion") ? int16_t(-1) : int16_t(0);
  z.DiametroT = static_cast<int16_t>(f.Entero("DiametroT", 0, 5));
  f.Real("Df", z.Df, MinimoCajaReal); f.Real("VRB", z.VRB, MinimoCajaReal); f.Real("VRH", z.VRH, MinimoCajaReal);
  z.ValCombo1 = static_cast<int16_t>(f.Entero("ValCombo1", 0, MaximoEntero16));
  z.ValCombo2 = static_cast<int16_t>(f.Entero("ValCombo2", 0, MaximoEntero16));
  z.Fijar = static_cast<uint8_t>(f.Entero("Fijar", 0, 255));
  // The hook has no column of its own and is derived from half the effective depth: D = 0.50
  // passes 0.25 to the rounding. It has to follow the reading of D.
  Gancho = RedondearCincoCm(z.D / 2.0);
  return f.Mensaje();
}

// Reads the edge-footing columns into the same shared DatosZapata. The load moments, percentages
// and tension flag are not read, so they stay as InicializarZapata leaves them.
QString LeaZapataLindero(Registros& lista) {
  InicializarZapata();
  DatosZapataT& z = DatosZapata;
  LectorFila f(lista);
  z.Nombre = lista.texto(QStringLiteral("Nombre"));
  z.Titulo = lista.texto(QStringLiteral("Titulo"));
  f.Real("P", z.P, 0.0); f.Real("PU", z.PU, 0.0);
  f.Real("BX", z.BX, 0.0); f.Real("BY", z.BY, 0.0); f.Real("AX", z.AX, 0.0); f.Real("AY", z.AY, 0.0);
  f.Real("D", z.D, 0.0);
  z.OpcionLindero = static_cast<uint8_t>(f.Entero("OpcionLindero", 0, 1));
  f.Real("H1", z.H1, 0.0); f.Real("BX1", z.BX1, 0.0);
  f.Real("VRB", z.VRB, 0.0); f.Real("VRH", z.VRH, 0.0);
  z.ValCombo1 = static_cast<int16_t>(f.Entero("ValCombo1", 0, MaximoEntero16));
  z.ValCombo2 = static_cast<int16_t>(f.Entero("ValCombo2", 0, MaximoEntero16));
  Gancho = RedondearCincoCm(z.D / 2.0);
  return f.Mensaje();
}

bool SalvarZapataLindero(Registros& lista, const DatosZapataT& z) {
  // The name and the two bar choices are not among these columns; the choices are written by
  // GuardarOpcionesBarras.
  return FijarColumnas(lista, {{"P", z.P}, {"PU", z.PU}, {"BX", z.BX}, {"BY", z.BY}, {"AX", z.AX}, {"AY", z.AY},
                               {"D", z.D}, {"OpcionLindero", static_cast<int>(z.OpcionLindero)}, {"H1", z.H1}, {"BX1", z.BX1},
                               {"VRB", z.VRB}, {"VRH", z.VRH}, {"Titulo", z.Titulo}});
}

bool SalvarZapata(Registros& lista, const DatosZapataT& c) {
  // All or none: a refused write is dropped, not left pending for the recordset's next move.
  return FijarColumnas(lista, {{"P", c.P},         {"MX", c.MX},         {"MY", c.MY},           {"PU", c.PU},
                               {"MUX", c.MUX},     {"MUY", c.MUY},       {"BX", c.BX},           {"BY", c.BY},
                               {"AX", c.AX},       {"AY", c.AY},         {"D", c.D},             {"PorcMX", c.PorcMX},
                               {"PorcMY", c.PorcMY}, {"Traccion", c.Traccion != 0}, {"DiametroT", c.DiametroT},
                               {"Df", c.Df},       {"VRB", c.VRB},       {"VRH", c.VRH},         {"Fijar", c.Fijar},
                               {"Titulo", c.Titulo}});
}

bool GuardarPlanoZapata(Registros& lista, double bx, double by) {
  // Writes the plan sides alone, so other edits held in memory are not saved along with them.
  return FijarColumnas(lista, {{"BX", bx}, {"BY", by}});
}

bool GuardarOpcionesBarras(Registros& lista, int valCombo1, int valCombo2) {
  return FijarColumnas(lista, {{"ValCombo1", valCombo1}, {"ValCombo2", valCombo2}});
}

QString TablaZapataNueva(uint8_t tipo) {
  // Only 1 selects the edge table; every other value falls to the isolated one, the same split
  // CrearZapata makes for its starting values.
  return tipo == 1 ? QStringLiteral("ZapatasL") : QStringLiteral("ZapatasD");
}

bool CrearZapata(Registros& lista, uint8_t tipo, const QString& nombre, const QString& titulo) {
  if (!lista.agregarNuevo()) return false;
  bool bien = lista.fijar(QStringLiteral("Nombre"), nombre) && lista.fijar(QStringLiteral("Titulo"), titulo) &&
              lista.fijar(QStringLiteral("AX"), 0.4) && lista.fijar(QStringLiteral("AY"), 0.4);
  // Each table has its own columns, so the starting values depend on the type. An edge footing
  // begins with OpcionLindero = 1, which is the setting that shows the tie in Y; an isolated one
  // begins with 50 for both percentages.
  if (tipo == 1)
    bien = bien && lista.fijar(QStringLiteral("H1"), 1.8) && lista.fijar(QStringLiteral("OpcionLindero"), 1);
  else
    bien = bien && lista.fijar(QStringLiteral("PorcMX"), 50) && lista.fijar(QStringLiteral("PorcMY"), 50);
  bien = bien && lista.fijar(QStringLiteral("VRB"), 0.4) && lista.fijar(QStringLiteral("VRH"), 0.4);
  if (!bien) {
    lista.cancelarActualizacion();
    return false;
  }
  // The outcome of the save is kept before the requery, so the answer tells whether the row was
  // stored, not whether the list was refreshed.
  bien = lista.actualizar();
  lista.reconsultar();
  return bien;
}

bool ZapataExiste(Conexion& conexion, const QString& tabla, const QString& nombre) {
  // False also comes back for a table outside the permitted list, where no search is made.
  return EsTablaPermitida(tabla) && NombreExisteEnTabla(conexion, tabla, nombre);
}

}  // namespace cimbra
