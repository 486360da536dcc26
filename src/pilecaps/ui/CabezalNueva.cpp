/*
 * Supplies the pile cap's part of the new-element dialog: the constructor hands captions and
 * positions to the base, and the overrides answer its questions about a name, a new row and a
 * duplicate. The name is looked up in CabezalesP through ConexionProyecto, while the row is added
 * through RecordsetLista, so both must be open on the project before the dialog runs.
 */
#include "pilecaps/ui/CabezalNueva.h"

#include <QKeyEvent>

#include "controls/textbox/VyrText.h"
#include "core/engine/Estado.h"
#include "diseno/engine/EstadoDiseno.h"
#include "pilecaps/engine/DatosCabezal.h"
#include "pilecaps/engine/TablasCabezales.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/RenombrarElementos.h"

namespace cimbra {

CabezalNueva::CabezalNueva(QWidget* padre)
    : DialogoNuevoElemento({.objeto = QStringLiteral("CabezalNueva"),
                            .titulo = QStringLiteral("CREAR CABEZAL"),
                            .anchoTwips = 6705,
                            .altoTwips = 3150,
                            .marco = QStringLiteral("Entre el Nombre"),
                            .etiquetaNombre = QStringLiteral("Nombre:"),
                            .tituloAvisos = QStringLiteral("Crear Nueva Zapata..."),
                            .botonesTwips = QSize(795, 675),
                            .separacionBotonesTwips = 15,
                            .lugarBotonesTwips = QPoint(2340, 1770),
                            .lugaresTwips = FormaDialogoNuevo::Lugares{.marco = QRect(210, 30, 6255, 2865),
                                                                       .rotuloNombre = QRect(330, 720, 765, 315),
                                                                       .nombre = QRect(1170, 660, 2565, 375),
                                                                       .rotuloTitulo = QRect(330, 1200, 765, 315),
                                                                       .titulo = QRect(1170, 1140, 4575, 375)}},
                           padre) {
  // Set in the body because this text is not among the settings given to the base; it is the
  // message for a row the project does not take.
  noCreado_ = QStringLiteral("¡No se pudo crear el cabezal en el proyecto!");
}

bool CabezalNueva::VerifiqueNombre(const QString& nombre) {
  return NombreExisteEnTabla(ConexionProyecto, QStringLiteral("CabezalesP"), nombre);
}

// The name comes from NombreFundacion, not from a box, so that global must hold the accepted name
// before this is called. The title is trimmed here, and the result tells the base whether the row
// was created.
bool CabezalNueva::CrearTipo() { return CrearCabezal(RecordsetLista, NombreFundacion, Text2->Text().trimmed()); }

QString CabezalNueva::MensajeExiste(const QString& nombre) const {
  return QStringLiteral("El Cabezal: ") + nombre + QLatin1Char('\n') + DatosCabezal.Titulo +
         QStringLiteral("\nEste Cabezal de Pilotes ya Existe en el Proyecto... \n");
}

void CabezalNueva::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // Escape cancels here and goes no further; the other keys keep QDialog's own handling, Enter
    // included.
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace cimbra
