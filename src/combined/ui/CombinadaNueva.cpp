/*
 * Adapts the shared new-element dialog to foundations: the constructor hands over captions and
 * sizes, and the overrides supply the name check, the creation of the row and the duplicate-name
 * message. The kind of foundation is not a parameter but comes from TipoFundacionNueva, so the
 * opener must set that before the dialog is used.
 */
#include "combined/ui/CombinadaNueva.h"

#include "combined/engine/DatosCombinada.h"
#include "combined/engine/NuevaCombinada.h"
#include "controls/textbox/VyrText.h"
#include "core/engine/Estado.h"
#include "diseno/engine/EstadoDiseno.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

CombinadaNueva::CombinadaNueva(QWidget* padre)
    : DialogoNuevoElemento({.objeto = QStringLiteral("CombinadaNueva"),
                            .titulo = QStringLiteral("CREAR FUNDACIÓN COMBINADA"),
                            .anchoTwips = 6645,
                            .altoTwips = 3240,
                            .marco = QStringLiteral("Entre el Nombre"),
                            .etiquetaNombre = QStringLiteral("Nombre:"),
                            .cajasAnchas = true,
                            .tituloAvisos = QStringLiteral("Crear Fundación Combinada..."),
                            .botonesEnMarco = true},
                           padre) {
  noCreado_ = QStringLiteral("¡No se pudo crear la fundación en el proyecto!");
}

bool CombinadaNueva::VerifiqueNombre(const QString& nombre) {
  // The name is looked up through the project connection, not among the rows of RecordsetLista.
  return FundacionExiste(ConexionProyecto, TipoFundacionNueva, ModoFranjaRigida, nombre);
}

bool CombinadaNueva::CrearTipo() {
  // Only the title comes from the dialog's own box, without its outer blanks.
  return CrearFundacion(RecordsetLista, TipoFundacionNueva, NombreFundacion, Text2->Text().trimmed());
}

QString CombinadaNueva::MensajeExiste(const QString& nombre) const {
  return QStringLiteral("La Zapata: ") + nombre + QStringLiteral("\nEsta Fundación ya Existe en el Proyecto... ");
}

}  // namespace cimbra
