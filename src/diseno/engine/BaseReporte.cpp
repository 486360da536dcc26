/*
 * Prepares the working database a report is printed from. RehacerBaseReporte replaces the file
 * with a copy of the template, so it has to come before the rows are written: a later rebuild
 * discards them. The other functions then write the heading row, the notes on elements without
 * results and the pictures, through a connection or recordset the caller has opened. All of them
 * report failure by returning false.
 */
#include "diseno/engine/BaseReporte.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QVariant>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/GraficoBD.h"
#include "reports/engine/FuenteDatos.h"

namespace cimbra {

bool RehacerBaseReporte(QString* error) {
  const QString destino = ArchivoBaseReporte();
  const QString plantilla = RutaPrograma(QStringLiteral("Imagen/Temporal.vyr"));
  QDir().mkpath(QFileInfo(destino).absolutePath());
  const QString temporal = destino + QStringLiteral(".nuevo");
  // QFile::copy does not overwrite, so a copy left by an interrupted run would make this one fail.
  QFile::remove(temporal);
  if (DiscoLlenoSimulado() || !QFile::copy(plantilla, temporal)) {
    QFile::remove(temporal);
    // The template is small: a copy that fails where less than it is free failed on a full disk.
    const QStorageInfo disco(QFileInfo(destino).absolutePath());
    // The partial copy is already gone, so its space counts as free again. With a template of
    // 200000 bytes, less than 265536 free is reported as a full disk; a missing template falls
    // through to the other message.
    const bool lleno = DiscoLlenoSimulado() || (QFileInfo(plantilla).isFile() && disco.isValid() &&
                                                 disco.bytesAvailable() < QFileInfo(plantilla).size() + 65536);
    if (error)
      *error = lleno ? QStringLiteral("No se pudo escribir la base de datos del reporte ") +
                           QDir::toNativeSeparators(destino) + QStringLiteral(". ") + MensajeDiscoLleno(destino)
                     : QStringLiteral("No se pudo copiar la plantilla ") + QDir::toNativeSeparators(plantilla);
    return false;
  }
  // QFile::copy carries over the permissions, so a read-only template would give a database nobody
  // can write to.
  QFile::setPermissions(temporal, QFile::permissions(temporal) | QFileDevice::WriteOwner);
  // QFile::rename does not overwrite either. If the old file cannot be removed, the rename fails
  // and the new copy is discarded.
  QFile::remove(destino);
  if (!QFile::rename(temporal, destino)) {
    QFile::remove(temporal);
    if (error) *error = QStringLiteral("No se pudo reemplazar ") + destino;
    return false;
  }
  return true;
}

// Each step runs only while `bien` holds, so the first failure skips the remaining fields and the
// rollback brings back the previous row.
bool EscribirGeneralesReporte(Conexion& conexion, const QString& titulo, const DatosGeneralesDisenoT* diseno,
                              const QString* descripcion) {
  if (!conexion.abierta() || !conexion.iniciarTransaccion()) return false;
  bool bien = conexion.ejecutar(QStringLiteral("DELETE FROM Generales"));
  Registros rs;
  AbrirRecordset(conexion, rs, QStringLiteral("Generales"));
  const DatosGeneralesProyectoT& p = DatosGeneralesProyecto;
  bien = bien && rs.abierto() && rs.agregarNuevo();
  bien = bien && rs.fijar(QStringLiteral("Usuario"), UsuarioPrograma) &&
         rs.fijar(QStringLiteral("Version"), VersionPrograma) &&
         rs.fijar(QStringLiteral("Descripcion"), descripcion ? *descripcion : p.Descripcion) &&
         rs.fijar(QStringLiteral("Calculista"), p.Calculista) && rs.fijar(QStringLiteral("Fecha"), p.Fecha) &&
         rs.fijar(QStringLiteral("Proyecto"), p.Proyecto) && rs.fijar(QStringLiteral("Responsable"), p.Responsable) &&
         rs.fijar(QStringLiteral("Recomendaciones"), p.Recomendaciones);
  // A null title leaves the column unset, while an empty one that is not null is written.
  if (bien && !titulo.isNull()) bien = rs.fijar(QStringLiteral("Titulo"), titulo);
  if (bien && diseno) {
    const DatosGeneralesDisenoT& g = *diseno;
    bien = rs.fijar(QStringLiteral("Qadm"), g.Qadm) && rs.fijar(QStringLiteral("FC"), g.FC) &&
           rs.fijar(QStringLiteral("FY"), g.FY) && rs.fijar(QStringLiteral("D8"), g.D8) &&
           rs.fijar(QStringLiteral("FactorB"), g.FactorB) && rs.fijar(QStringLiteral("FS"), g.FS);
  }
  bien = bien && rs.actualizar();
  rs.cerrar();
  if (!bien) {
    conexion.deshacer();
    return false;
  }
  return conexion.confirmar();
}

// The table name goes in with arg() because SQL parameters can stand only for values; the texts
// are bound, so quotes in them need no escaping.
bool AnotarSinResultadosReporte(Conexion& conexion, const QString& tabla, const QString& nombre, const QString& motivo,
                                bool sinDiseno) {
  return conexion.ejecutar(
      QStringLiteral("INSERT INTO %1 (Tabla, Nombre, Mensaje, SinDiseno) VALUES (?, ?, ?, ?)").arg(TablaRechazados),
      {tabla, nombre, motivo, sinDiseno ? 1 : 0});
}

bool AgregarGraficoReporte(Registros& graficos, int numero, const QImage& imagen, const QString& nombre,
                           const QString& vista, const QImage& impresion) {
  if (!graficos.agregarNuevo()) return false;
  if (!graficos.fijar(QStringLiteral("Numero"), numero) ||
      !graficos.fijar(QStringLiteral("Grafico"), BytesBMP(imagen))) {
    // Drops the half-filled new row, so that it does not stay pending in the caller's recordset.
    graficos.cancelarActualizacion();
    return false;
  }
  QByteArray png;
  if (!impresion.isNull()) {
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    impresion.save(&b, "PNG");
  }
  // Optional columns: an older working database keeps its two.
  graficos.fijar(QStringLiteral("Nombre"), nombre);
  // The results of these calls are ignored on purpose: a missing column must not stop the row from
  // being saved.
  graficos.fijar(QStringLiteral("Vista"), vista);
  if (!png.isEmpty()) graficos.fijar(QStringLiteral("Impresion"), png);
  return graficos.actualizar();
}

}  // namespace cimbra
