/*
 * Supplies the footing-specific parts of the shared new-element dialog: its texts, the check for a
 * name already in use, the creation call and the message for a duplicate. The check and the
 * creation both take the kind from the global TipoZapataNueva, so that must hold the intended kind
 * for as long as the dialog is open.
 */
#include "footings/ui/ZapataNueva.h"

#include "controls/textbox/VyrText.h"
#include "core/engine/Estado.h"
#include "diseno/engine/EstadoDiseno.h"
#include "footings/engine/TablasZapatas.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

ZapataNueva::ZapataNueva(QWidget* padre)
    : DialogoNuevoElemento({.objeto = QStringLiteral("ZapataNueva"),
                            .titulo = QStringLiteral("CREAR ZAPATA"),
                            .anchoTwips = 6735,
                            .altoTwips = 3270,
                            .marco = QStringLiteral("Entre el Tipo de Zapata"),
                            .etiquetaNombre = QStringLiteral("Tipo:"),
                            .cajasAnchas = true,  // room for the 70-character title, as the other new-element dialogs
                            .tituloAvisos = QStringLiteral("Crear Nueva Zapata...")},
                           padre) {
  noCreado_ = QStringLiteral("¡No se pudo crear la zapata en el proyecto!");
}

bool ZapataNueva::VerifiqueNombre(const QString& nombre) {
  return ZapataExiste(ConexionProyecto, TablaZapataNueva(TipoZapataNueva), nombre);
}

bool ZapataNueva::CrearTipo() {
  // The name comes from NombreFundacion, not from a control read here; the title is Text2 without
  // its outer blanks.
  return CrearZapata(RecordsetLista, TipoZapataNueva, NombreFundacion, Text2->Text().trimmed());
}

QString ZapataNueva::MensajeExiste(const QString& nombre) const {
  return QStringLiteral("La Zapata: ") + nombre + QStringLiteral("\nEsta Zapata ya Existe en el Proyecto... \n");
}

}  // namespace cimbra
