/*
 * Carries mat strips between the project's tables and the shared DatosFranjaLosa. The head values
 * sit on the list's row, while spans and axes are rows of two other tables, tied to the strip by
 * Nombre and ordered by Numero; in memory they fill vectors from index 1. Reading resets the strip
 * before filling it, and saving replaces the span and axis rows whole inside a transaction.
 */
#include "matstrips/engine/TablasFranjaLosa.h"

#include <algorithm>

#include "core/engine/Estado.h"
#include "matstrips/engine/DatosFranjaLosa.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"
#include "shell/engine/ProyectoArchivo.h"
#include "strips/engine/TablasFranja.h"

namespace cimbra {

bool LeerDatosGeneralesFranjaLosa(Conexion& conexion, QString* error) {
  return LeerDatosGeneralesFcFyD8(conexion, QStringLiteral("FLosaG"), error);
}

QString LeaDatosLosa(Conexion& conexion, Registros& lista) {
  // The reset comes before any read, so a value the reader rejects does not keep what the
  // previously selected strip had.
  InicializarFranjaLosa();
  DatosFranjaLosaT& f = DatosFranjaLosa;
  LectorFila lector(lista);
  f.Nombre = lista.texto(QStringLiteral("Nombre"));
  f.Titulo = lista.texto(QStringLiteral("Titulo"));
  f.B = 1.0;
  lector.Real("H", f.H, 0.0);
  lector.Real("FS", f.FS, 0.0);
  QString mensaje = lector.Mensaje();
  // Rows that repeat their number, or have none, would give two spans one place: the strip is not
  // read.
  for (const char* t : {"FLosaTramos", "FLosaApoyos"}) {
    const QString clave = RevisarClave(conexion, QLatin1String(t), QStringLiteral("Numero"), f.Nombre);
    if (!clave.isEmpty()) {
      f.NT = 0;
      f.Tramos.clear();
      return clave;
    }
  }

  Registros tramos;
  AbrirRecordset(conexion, tramos, QStringLiteral("SELECT * FROM FLosaTramos WHERE Nombre = ? ORDER BY Numero"),
                 {f.Nombre});
  // NT is an int16_t, so the count stops at 32767; 40000 rows would otherwise turn into -25536.
  const int nt = tramos.abierto() ? std::min(tramos.cantidad(), 32767) : 0;
  f.NT = static_cast<int16_t>(nt);
  f.Tramos.assign(static_cast<size_t>(nt) + 1, TramoFranjaLosa{});
  LectorFila lt(tramos);
  for (int i = 1; i <= nt; ++i, tramos.moverSiguiente()) {
    TramoFranjaLosa& t = f.Tramos[static_cast<size_t>(i)];
    lt.Real("LT", t.LT, 0.0);
    lt.Real("W", t.W, MinimoCajaReal);
  }
  // Only the first message is kept: one from the strip's own row goes before one from its spans,
  // and that before one from its axes.
  if (mensaje.isEmpty()) mensaje = lt.Mensaje();
  if (nt == 0) {
    f.Tramos.clear();
    return mensaje;
  }

  Registros apoyos;
  AbrirRecordset(conexion, apoyos, QStringLiteral("SELECT * FROM FLosaApoyos WHERE Nombre = ? ORDER BY Numero"),
                 {f.Nombre});
  // The limit is one above that of the spans because the last span also needs its end axis.
  const int ejes = apoyos.abierto() ? std::min(apoyos.cantidad(), 32768) : 0;
  if (ejes > 0) {
    f.Apoyos.assign(static_cast<size_t>(ejes) + 1, ApoyoFranjaLosa{});
    LectorFila la(apoyos);
    for (int k = 1; k <= ejes; ++k, apoyos.moverSiguiente()) {
      ApoyoFranjaLosa& a = f.Apoyos[static_cast<size_t>(k)];
      a.Eje = apoyos.texto(QStringLiteral("Eje"));
      a.Apoyo = la.Opcion("Apoyo");
    }
    if (mensaje.isEmpty()) mensaje = la.Mensaje();
  }
  return mensaje;
}

}  // namespace cimbra

namespace cimbra {

bool SalvarLosa(Conexion& conexion, Registros& lista) {
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  const int nt = std::max<int>(f.NT, 0);
  // For 3 spans Tramos must reach index 3 and Apoyos index 4. This is checked before the deletes,
  // so vectors that are too short cannot cost the stored rows.
  if (lista.posicion() == 0 || f.Tramos.size() < static_cast<size_t>(nt) + 1 ||
      f.Apoyos.size() < static_cast<size_t>(nt) + 2)
    return false;
  const QString nombre = lista.texto(QStringLiteral("Nombre"));
  if (!conexion.iniciarTransaccion()) return false;
  // Deleting first keeps a shortened strip from leaving rows behind: going from 5 spans to 3 would
  // otherwise leave spans 4 and 5 in the table.
  bool ok = conexion.ejecutar(QStringLiteral("DELETE FROM FLosaTramos WHERE Nombre = ?"), {nombre}) &&
            conexion.ejecutar(QStringLiteral("DELETE FROM FLosaApoyos WHERE Nombre = ?"), {nombre});
  // NT stays as it is: the read counts the strip's span rows.
  ok = ok && FijarColumnas(lista, {{"Titulo", f.Titulo}, {"H", f.H}, {"FS", f.FS}});
  for (int i = 1; i <= nt && ok; ++i) {
    const TramoFranjaLosa& t = f.Tramos[static_cast<size_t>(i)];
    ok = conexion.ejecutar(QStringLiteral("INSERT INTO FLosaTramos (Nombre, Numero, LT, W) VALUES (?, ?, ?, ?)"),
                           {nombre, i, t.LT, t.W});
  }
  for (int i = 1; i <= nt + 1 && ok; ++i) {
    const ApoyoFranjaLosa& a = f.Apoyos[static_cast<size_t>(i)];
    // The loop runs to nt + 1 to store the end axis. A support is written as -1 and an axis
    // without one as 0.
    ok = conexion.ejecutar(QStringLiteral("INSERT INTO FLosaApoyos (Nombre, Numero, Eje, Apoyo) VALUES (?, ?, ?, ?)"),
                           {nombre, i, a.Eje, a.Apoyo ? -1 : 0});
  }
  if (!ok) {
    // The pending edit of the row is dropped first, then the transaction is undone, and only then
    // is the list read again, so that it shows the restored values.
    lista.cancelarActualizacion();
    conexion.deshacer();
    lista.reconsultar();
    return false;
  }
  return conexion.confirmar();
}

}  // namespace cimbra
