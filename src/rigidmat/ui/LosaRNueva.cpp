/*
 * Supplies the texts, the duplicate-name test and the row creation that the base dialog
 * DialogoNuevoElemento needs for a rigid mat. The name is looked up through ConexionProyecto,
 * while the new row goes through the shared RecordsetLista and takes its name from
 * NombreFundacion, which must therefore be set before CrearTipo runs.
 */
#include "rigidmat/ui/LosaRNueva.h"

#include "controls/textbox/VyrText.h"
#include "core/engine/Estado.h"
#include "diseno/engine/EstadoDiseno.h"
#include "platform/db/BaseDatos.h"
#include "rigidmat/engine/TablasLosaR.h"

namespace cimbra {

LosaRNueva::LosaRNueva(QWidget* padre)
    : DialogoNuevoElemento({.objeto = QStringLiteral("LosaRNueva"),
                            .titulo = QStringLiteral("LOSA RÍGIDA"),
                            .anchoTwips = 6885,
                            .altoTwips = 3375,
                            .marco = QStringLiteral("Entre el Nombre"),
                            .etiquetaNombre = QStringLiteral("Nombre:"),
                            .cajasAnchas = true,
                            .tituloAvisos = QStringLiteral("Nueva Losa Rígida..."),
                            .botonesEnMarco = true},
                           padre) {
  noCreado_ = QStringLiteral("¡No se pudo crear la losa en el proyecto!");
  sinTitulo_ = QStringLiteral("Debe entrar el Título de la Losa Rígida...");
  tituloSinTitulo_ = QStringLiteral("Losa Rígida...");
}

bool LosaRNueva::VerifiqueNombre(const QString& nombre) { return ExisteLosaR(ConexionProyecto, nombre); }

bool LosaRNueva::CrearTipo() {
  Registros& rs = RecordsetLista;
  // The chain stops at the first step that returns false, so actualizar runs only when every field
  // was accepted.
  const bool creado = rs.agregarNuevo() && rs.fijar(QStringLiteral("Nombre"), NombreFundacion) &&
                      rs.fijar(QStringLiteral("Titulo"), Text2->Text().trimmed()) && rs.fijar(QStringLiteral("OpcionViga"), 0) &&
                      rs.fijar(QStringLiteral("H"), 0.0) && rs.fijar(QStringLiteral("PPL"), -1) &&
                      rs.fijar(QStringLiteral("FS"), 1.55) && rs.actualizar();
  // Drops the half-filled row so that RecordsetLista is not left in the middle of an addition.
  if (!creado) rs.cancelarActualizacion();
  return creado;
}

QString LosaRNueva::MensajeExiste(const QString& nombre) const {
  return QStringLiteral("LOSA: ") + nombre + QStringLiteral("\nEsta Losa ya Existe en el Proyecto...");
}

}  // namespace cimbra
