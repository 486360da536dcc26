/*
 * Holds what the wall windows have in common: their base configuration, the reading of general
 * data, the state left by an analysis, and the steps around a report. ResultadoAnalisis turns an
 * analysis result into the frame's own codes and remembers its message. ConSismo decides both
 * whether the seismic view can be chosen and whether it is printed. PrepararPartesReporte opens
 * two recordsets that stay open while the report is filled, until TerminarReporte closes them.
 */
#include "walls/ui/MarcoMuros.h"

#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "shell/engine/ProyectoArchivo.h"
#include "walls/engine/DatosMuros.h"

namespace cimbra {

// Returned by value, so a window can change its own copy without affecting another.
ConfiguracionMarco ConfiguracionBaseMuros() {
  ConfiguracionMarco c;
  c.encabezadoResultados = QStringLiteral("Datos y Resultados");
  c.generales = {QStringLiteral("Generales"), QStringLiteral("Datos Generales"), QStringLiteral("Editar los datos generales.")};
  c.excel = {QStringLiteral("Exportar el Análisis y Diseño a Excel"), QStringLiteral("Exportar Excel"),
             QStringLiteral("Exportar los Resultados del Análisis a Excel. ")};
  c.exportarImagen = {QStringLiteral("Exportar Imagen"), QStringLiteral("Exportar la Imagen"),
                      QStringLiteral("Exportar la imagen seleccionada. ")};
  c.retorno = {QStringLiteral("Retorno"), QString(), QStringLiteral(" Retorno ")};
  c.objetos.nuevo = QStringLiteral("QzButton11");
  c.objetos.generales = QStringLiteral("QzButton1");
  c.objetos.reporteGraficos = QStringLiteral("QzButton15");
  c.tipAnterior = QStringLiteral(" Muro Anterior ");
  c.tipSiguiente = QStringLiteral(" Siguiente Muro ");
  // The wall windows step through their walls by the list only.
  c.botonesMovimiento = false;
  c.huecoBajoComandos = 90;
  c.huecoSobreComandos = 45;
  c.prefijoEliminar = QString();
  c.encabezadoEliminar = QStringLiteral("Eliminar Losa...");
  c.lineaTituloEliminar = true;
  c.tipoRenombrar = 11;
  c.graficosZapatas = 0;
  c.graficosEnBaseNueva = true;
  c.progresoPorVista = true;
  c.graficoSeleccionadoSinReleer = true;
  c.releerTrasReporteGraficos = true;
  c.textoEditarMenu = QStringLiteral("Editar la Zapata Seleccionada...");
  c.zoomMinimo = 0.3;
  c.anchoLista = 3345;
  // A view button only redraws: zoom and pan stay.
  c.vistaReiniciaZoom = false;
  return c;
}

bool MarcoMuros::LeerGeneralesMuros(QString (*leer)(Conexion&), const QString& titulo) {
  // Kept in a variable so that `leer` runs even when the project data could not be read. Only the
  // message of `leer` is shown; a failed project read just makes the result false.
  const bool proyecto = LeerDatosGeneralesProyecto(ConexionProyecto);
  const QString aviso = leer(ConexionProyecto);
  if (!aviso.isEmpty())
    MostrarMensaje(aviso, titulo, QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Advertencia);
  return proyecto && aviso.isEmpty();
}

ResultadoCalculo MarcoMuros::ResultadoAnalisis(const ResultadoCalculoMuro& r) {
  mensaje_ = r.Mensaje;
  // An empty result can also be Correcto, so Vacio is excluded here and tested first below: such a
  // wall gives SinDiseno and leaves analizado_ false. The message is stored in every case.
  analizado_ = r.Correcto() && !r.Vacio;
  if (r.Vacio) return ResultadoCalculo::SinDiseno;
  return r.Correcto() ? ResultadoCalculo::Disenado : ResultadoCalculo::Rechazado;
}

void MarcoMuros::DibujarSinResultados(Superficie& superficie) {
  superficie.Cls();
  // The grid of lines belongs to the screen; any export mode other than 0 gets a blank surface.
  if (ModoExportacion == 0) DibujarCuadricula(superficie, 80);
}

void MarcoMuros::ReglaOpciones() {
  // The size test protects the index, as a window may have fewer view buttons than kVistaSismo +
  // 1.
  if (BotonesVista.size() > kVistaSismo) BotonesVista[kVistaSismo]->SetEnabled(ConSismo());
}

bool MarcoMuros::VistaEnReporte(int vista) const { return vista != kVistaSismo || ConSismo(); }

QString MarcoMuros::DetalleEliminar() { return RecordsetLista.texto(QStringLiteral("Titulo")); }

void MarcoMuros::PrepararPartesReporte(Conexion& conexion, const QString& columnaPeso, double peso,
                                       const QString& tabla1, const QString& tabla2) {
  // A weight the window or its design refused is not printed beside the refusal.
  conexion.ejecutar(QStringLiteral("UPDATE Generales SET %1 = ?").arg(columnaPeso),
                    {GeneralesDelReporte() ? QVariant(peso) : QVariant()});
  // Both tables are emptied before they are opened, so the recordsets start without rows from an
  // earlier report. partes_[0] belongs to tabla1 and partes_[1] to tabla2.
  conexion.ejecutar(QStringLiteral("DELETE FROM ") + tabla1);
  conexion.ejecutar(QStringLiteral("DELETE FROM ") + tabla2);
  AbrirRecordset(conexion, partes_[0], tabla1);
  AbrirRecordset(conexion, partes_[1], tabla2);
}

void MarcoMuros::TerminarReporte() {
  partes_[0].cerrar();
  partes_[1].cerrar();
}

}  // namespace cimbra
