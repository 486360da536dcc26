/*
 * Moves wall data between the project database and the structures in memory: the general design
 * data, the list rows of both wall kinds and the gravity wall's two vertex tables. The load
 * functions return a message, empty when nothing was wrong. General data goes through one shared
 * recordset, RecordsetGenerales, which the load functions open and the save functions reuse, so a
 * save must follow the load of its own wall kind. Saving a gravity wall rewrites its row and its
 * vertices in one transaction.
 */
#include "walls/engine/TablasMuros.h"

#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Limites.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"

namespace cimbra {

namespace {

QString LeerVertices(Conexion& conexion, const QString& tabla, const QString& nombre, std::vector<VerticeMuro>& v) {
  Registros filas;
  // The table name is spliced in because SQL cannot bind one as a parameter; the wall's name is
  // bound. Sorting by Numero restores the outline, since SQL promises no row order without it.
  AbrirRecordset(conexion, filas, QStringLiteral("SELECT * FROM %1 WHERE Nombre = ? ORDER BY Numero").arg(tabla),
                 {nombre});
  // Cleared before the checks, so a failed read leaves no corners of the previous wall.
  v.clear();
  if (!filas.abierto()) return QStringLiteral("No se pudo leer la tabla %1 del proyecto.").arg(tabla);
  // A vertex number that repeats, or is missing, would draw the area through the wrong corners.
  const QString clave = RevisarClave(conexion, tabla, QStringLiteral("Numero"), nombre);
  if (!clave.isEmpty()) return clave;
  LectorFila f(filas);
  for (filas.moverPrimero(); !filas.eof(); filas.moverSiguiente()) {
    VerticeMuro p;
    // Coordinates take MinimoCajaReal as their lower bound, where loads and lengths take 0.0,
    // since a point may lie left of or below the origin.
    f.Real("x", p.x, MinimoCajaReal);
    f.Real("Y", p.Y, MinimoCajaReal);
    v.push_back(p);
  }
  filas.cerrar();
  return f.Mensaje();
}

}  // namespace

// Leaves RecordsetGenerales open on MurosCG for SalvarGeneralesMurosC. LeerGeneralesMurosG points
// the same recordset at MurosGG, so whichever ran last decides which table a save reaches.
QString LeerGeneralesMurosC(Conexion& conexion) {
  Registros& g = RecordsetGenerales;
  AbrirRecordset(conexion, g, QStringLiteral("MurosCG"));
  if (!g.abierto()) return QStringLiteral("No se pudo leer la tabla MurosCG del proyecto.");
  // An empty table gets one row of defaults, so the reads below have a row to stand on.
  if (g.cantidad() <= 0 &&
      !AgregarFila(g, {{"Qadm", 2.0}, {"FC", 250}, {"FY", 4200}, {"D8", 0.05}, {"PesoC", 2.5}}))
    return QStringLiteral("No se pudieron escribir los datos generales de los muros.");
  // With several rows the values would depend on which came first, so the load is refused.
  if (g.cantidad() > 1) return MensajeFilasDeMas(conexion.archivo(), g.tabla());
  g.moverPrimero();
  LectorFila f(g);
  DatosGeneralesDisenoT& d = DatosGeneralesDiseno;
  f.Real("Qadm", d.Qadm, 0.0);
  d.FC = static_cast<int32_t>(f.Entero("FC", MinimoResistencia, MaximoResistencia));
  d.FY = static_cast<int32_t>(f.Entero("FY", MinimoResistencia, MaximoResistencia));
  f.Real("D8", d.D8, 0.0);
  f.Real("PesoC", d.PesoC, 0.0);
  return f.Mensaje();
}

QString LeerGeneralesMurosG(Conexion& conexion) {
  Registros& g = RecordsetGenerales;
  AbrirRecordset(conexion, g, QStringLiteral("MurosGG"));
  if (!g.abierto()) return QStringLiteral("No se pudo leer la tabla MurosGG del proyecto.");
  if (g.cantidad() <= 0 && !AgregarFila(g, {{"Qadm", 2}, {"PesoMuro", 2}, {"FS", 1.55}}))
    return QStringLiteral("No se pudieron escribir los datos generales de los muros.");
  if (g.cantidad() > 1) return MensajeFilasDeMas(conexion.archivo(), g.tabla());
  g.moverPrimero();
  LectorFila f(g);
  DatosGeneralesDisenoT& d = DatosGeneralesDiseno;
  f.Real("Qadm", d.Qadm, 0.0);
  f.Real("PesoMuro", d.PesoMuro, 0.0);
  f.Real("FS", d.FS, 0.0);
  return f.Mensaje();
}

// Reads the row the list stands on, after m has been initialised. Tipo is held to 1 to 3, which
// fits the 16-bit cast, and the angles to 0 to 50 degrees.
QString LeaMuroCantilever(Registros& lista, DatosMuroCantileverT& m) {
  InicializarMuroCantilever(m);
  LectorFila f(lista);
  m.Nombre = lista.texto(QStringLiteral("Nombre"));
  m.Titulo = lista.texto(QStringLiteral("Titulo"));
  m.Tipo = static_cast<int16_t>(f.Entero("Tipo", 1, 3));
  f.Real("H", m.H, 0.0); f.Real("A", m.A, 0.0); f.Real("B", m.B, 0.0);
  f.Real("C", m.C, 0.0); f.Real("D", m.D, 0.0); f.Real("E", m.E, 0.0);
  m.OpcionDentellon = f.Opcion("OpcionDentellon");
  f.Real("LD", m.LD, 0.0); f.Real("BD", m.BD, 0.0); f.Real("Hd", m.Hd, 0.0);
  m.OpcionPasivo = f.Opcion("OpcionPasivo");
  m.OpcionDfPuntera = f.Opcion("OpcionDfPuntera");
  f.Real("Df", m.Df, 0.0); f.Real("PesoET", m.PesoET, 0.0);
  f.Real("AnguloFT", m.AnguloFT, 0.0, 50.0); f.Real("AnguloIT", m.AnguloIT, 0.0, 50.0);
  f.Real("CohesionT", m.CohesionT, 0.0); f.Real("SobreCargaT", m.SobreCargaT, 0.0);
  f.Real("PesoEB", m.PesoEB, 0.0); f.Real("AnguloFB", m.AnguloFB, 0.0, 50.0);
  f.Real("CohesionB", m.CohesionB, 0.0);
  m.OpcionSismo = f.Opcion("OpcionSismo");
  f.Real("Ao", m.Ao, 0.0, 10.0); f.Real("FD", m.FD, 0.0);
  return f.Mensaje();
}

// Writes over the row the list stands on. Nombre is not among the columns, so a save does not
// rename the wall.
bool SalvarMuroCantilever(Registros& lista, const DatosMuroCantileverT& m) {
  // Booleans as Jet's True, -1.
  const auto b = [](bool v) { return QVariant(v ? -1 : 0); };
  return FijarColumnas(lista, {{"Tipo", m.Tipo}, {"Titulo", m.Titulo.trimmed()}, {"H", m.H}, {"A", m.A},
                               {"B", m.B}, {"C", m.C}, {"D", m.D}, {"E", m.E},
                               {"OpcionDentellon", b(m.OpcionDentellon)}, {"LD", m.LD}, {"BD", m.BD},
                               {"Hd", m.Hd}, {"OpcionPasivo", b(m.OpcionPasivo)},
                               {"OpcionDfPuntera", b(m.OpcionDfPuntera)}, {"Df", m.Df}, {"PesoET", m.PesoET},
                               {"AnguloFT", m.AnguloFT}, {"AnguloIT", m.AnguloIT}, {"CohesionT", m.CohesionT},
                               {"SobreCargaT", m.SobreCargaT}, {"PesoEB", m.PesoEB}, {"AnguloFB", m.AnguloFB},
                               {"CohesionB", m.CohesionB}, {"OpcionSismo", b(m.OpcionSismo)}, {"Ao", m.Ao},
                               {"FD", m.FD}});
}

QString LeaMuroGravedad(Conexion& conexion, Registros& lista, DatosMuroGravedadT& g) {
  InicializarMuroGravedad(g);
  LectorFila f(lista);
  g.Nombre = lista.texto(QStringLiteral("Nombre"));
  g.Titulo = lista.texto(QStringLiteral("Titulo"));
  f.Real("Df", g.Df, 0.0);
  g.OpcionPasivo = f.Opcion("OpcionPasivo");
  f.Real("PesoET", g.PesoET, 0.0); f.Real("AnguloFT", g.AnguloFT, 0.0, 50.0);
  f.Real("AnguloIT", g.AnguloIT, 0.0, 50.0); f.Real("CohesionT", g.CohesionT, 0.0);
  f.Real("SobreCargaT", g.SobreCargaT, 0.0); f.Real("PesoEB", g.PesoEB, 0.0);
  f.Real("AnguloFB", g.AnguloFB, 0.0, 50.0); f.Real("CohesionB", g.CohesionB, 0.0);
  g.OpcionSismo = f.Opcion("OpcionSismo");
  f.Real("Ao", g.Ao, 0.0, 10.0); f.Real("FD", g.FD, 0.0);
  f.Real("x", g.x, MinimoCajaReal); f.Real("Y", g.Y, MinimoCajaReal);
  QString mensaje = f.Mensaje();
  // Needs g.Nombre, read above, as the key of both vertex tables. The outlines are read even when
  // the row itself had errors.
  const QString p = LeerVertices(conexion, QStringLiteral("MurosGAreaP"), g.Nombre, g.VerticesP);
  const QString n = LeerVertices(conexion, QStringLiteral("MurosGAreaN"), g.Nombre, g.VerticesN);
  // The counts come from the vertices read, not from the list's own columns, and are capped before
  // the cast, because a larger number would not fit in 16 bits.
  g.NVP = static_cast<int16_t>(std::min<size_t>(g.VerticesP.size(), MaximoEntero16));
  g.NVN = static_cast<int16_t>(std::min<size_t>(g.VerticesN.size(), MaximoEntero16));
  // One message goes back: the row's if it has one, then the wall outline's, then the backfill's.
  if (mensaje.isEmpty()) mensaje = p.isEmpty() ? n : p;
  return mensaje;
}

QString TablaMuroNuevo(uint8_t tipo) {
  return tipo == 1 ? QStringLiteral("MurosGDatos") : QStringLiteral("MurosCDatos");
}

// Looks just in the table of the given kind, so a gravity and a cantilever wall may share a name.
bool MuroExiste(Conexion& conexion, uint8_t tipo, const QString& nombre) {
  return NombreExisteEnTabla(conexion, TablaMuroNuevo(tipo), nombre);
}

// lista must be open on the table that TablaMuroNuevo gives for tipo, because the columns depend
// on it: Tipo and OpcionDfPuntera are set for tipo 0, a cantilever wall.
bool CrearMuro(Registros& lista, uint8_t tipo, const QString& nombre, const QString& titulo) {
  if (!lista.agregarNuevo()) return false;
  bool bien = lista.fijar(QStringLiteral("Nombre"), nombre) && lista.fijar(QStringLiteral("Titulo"), titulo);
  if (tipo == 0) bien = bien && lista.fijar(QStringLiteral("Tipo"), 1) && lista.fijar(QStringLiteral("OpcionDfPuntera"), -1);
  // Starting values that pass the limits used on loading: angles of 30 within 0 to 50 and Ao 0.3
  // within 0 to 10. PesoET and FD are above zero, as CalcularMuroGravedad asks.
  const std::pair<const char*, QVariant> iniciales[] = {{"Df", 1},       {"PesoET", 1.8}, {"AnguloFT", 30}, {"PesoEB", 1.8},
                                                        {"AnguloFB", 30}, {"Ao", 0.3},     {"FD", 1.4}};
  for (const auto& [columna, valor] : iniciales) bien = bien && lista.fijar(QLatin1String(columna), valor);
  if (!bien) {
    lista.cancelarActualizacion();
    return false;
  }
  bien = lista.actualizar();
  lista.reconsultar();
  return bien;
}

bool SalvarGeneralesMurosC(const DatosGeneralesDisenoT& d) {
  Registros& g = RecordsetGenerales;
  if (!g.abierto()) return false;
  // The comma expression moves to the first row and yields true, so either branch leaves a row
  // ready to be set: a new one if the table is empty, else the existing one.
  bool escrito = g.cantidad() == 0 ? g.agregarNuevo() : (g.moverPrimero(), true);
  escrito = escrito && g.fijar(QStringLiteral("Qadm"), d.Qadm) && g.fijar(QStringLiteral("FC"), d.FC) &&
            g.fijar(QStringLiteral("FY"), d.FY) && g.fijar(QStringLiteral("D8"), d.D8) &&
            g.fijar(QStringLiteral("PesoC"), d.PesoC) && g.actualizar();
  if (!escrito) g.cancelarActualizacion();
  return escrito;
}

// FS is not written, so an existing row keeps the value it had.
bool SalvarGeneralesMurosG(double Qadm, double PesoMuro) {
  Registros& g = RecordsetGenerales;
  if (!g.abierto()) return false;
  bool escrito = g.cantidad() == 0 ? g.agregarNuevo() : (g.moverPrimero(), true);
  escrito = escrito && g.fijar(QStringLiteral("Qadm"), Qadm) && g.fijar(QStringLiteral("PesoMuro"), PesoMuro) &&
            g.actualizar();
  if (!escrito) g.cancelarActualizacion();
  return escrito;
}

bool EliminarVerticesMuro(Conexion& conexion, const QString& nombre) {
  bool bien = true;
  // The delete stands to the left of && so that the second table is tried even if the first fails.
  // No transaction is opened here; SalvarMuroGravedad calls this inside its own.
  for (const char* tabla : {"MurosGAreaP", "MurosGAreaN"})
    bien = conexion.ejecutar(QStringLiteral("DELETE FROM %1 WHERE Nombre = ?").arg(QLatin1String(tabla)), {nombre}) && bien;
  return bien;
}

// The vertices are keyed by the name in the list's row and not by g.Nombre, so they stay tied to
// the row being written. An empty string comes back once the commit has gone through.
QString SalvarMuroGravedad(Conexion& conexion, Registros& lista, const DatosMuroGravedadT& g) {
  const QString nombre = lista.texto(QStringLiteral("Nombre"));
  if (lista.posicion() == 0 || nombre.isEmpty()) return QStringLiteral("No hay un muro elegido para guardar.");
  const auto b = [](bool v) { return QVariant(v ? -1 : 0); };
  conexion.iniciarTransaccion();
  const int posicion = lista.posicion();
  const auto falla = [&](const QString& donde) {
    conexion.deshacer();
    // The list shows the file again, on the same wall.
    lista.reconsultar();
    lista.fijarPosicion(posicion);
    return QStringLiteral("No se pudo guardar el muro (%1): %2").arg(donde, CausaErrorSqlite(conexion.ultimoError()));
  };
  if (!FijarColumnas(lista, {{"Titulo", g.Titulo.trimmed()}, {"NVP", static_cast<int>(g.VerticesP.size())},
                             {"NVN", static_cast<int>(g.VerticesN.size())}, {"OpcionPasivo", b(g.OpcionPasivo)},
                             {"Df", g.Df}, {"PesoET", g.PesoET}, {"AnguloFT", g.AnguloFT}, {"AnguloIT", g.AnguloIT},
                             {"CohesionT", g.CohesionT}, {"SobreCargaT", g.SobreCargaT}, {"PesoEB", g.PesoEB},
                             {"AnguloFB", g.AnguloFB}, {"CohesionB", g.CohesionB}, {"OpcionSismo", b(g.OpcionSismo)},
                             {"Ao", g.Ao}, {"FD", g.FD}, {"x", g.x}, {"Y", g.Y}}))
    return falla(QStringLiteral("MurosGDatos"));
  // Old vertices go before the new ones come in: an outline cut from six corners to four would
  // otherwise keep 5 and 6 and hold 1 to 4 twice.
  if (!EliminarVerticesMuro(conexion, nombre)) return falla(QStringLiteral("vértices"));
  for (const auto& [tabla, vertices] : {std::pair{QStringLiteral("MurosGAreaP"), &g.VerticesP},
                                        std::pair{QStringLiteral("MurosGAreaN"), &g.VerticesN}}) {
    Registros filas;
    AbrirRecordset(conexion, filas, tabla);
    // Numbering restarts at 1 in each table and follows the list order, which LeerVertices relies
    // on to rebuild the outline.
    int numero = 1;
    for (const VerticeMuro& v : *vertices)
      if (!AgregarFila(filas, {{"Nombre", nombre}, {"Numero", numero++}, {"x", v.x}, {"Y", v.Y}}))
        return falla(tabla);
    filas.cerrar();
  }
  // A failed commit takes the same way out as a failed write: roll back, requery the list and
  // report.
  if (!conexion.confirmar()) return falla(QStringLiteral("confirmar"));
  return {};
}

}  // namespace cimbra

