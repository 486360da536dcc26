/*
 * Asks for the name and title of a new wall and adds its row to the project. One dialog class
 * serves both kinds of wall: AbrirMuroNuevo sets TipoMuroNuevo before building the dialog, and the
 * texts, the picture, the duplicate check and the insertion all follow that global. The base
 * dialog supplies the boxes, and the overrides here supply what is particular to walls.
 */
#include "walls/ui/MuroNuevo.h"

#include "controls/frame/VyrFrame.h"
#include "controls/textbox/VyrText.h"
#include "core/engine/Estado.h"
#include "diseno/engine/EstadoDiseno.h"
#include "platform/db/BaseDatos.h"
#include "walls/engine/DatosMuros.h"
#include "walls/engine/TablasMuros.h"
#include "walls/ui/BocetoMuro.h"

namespace cimbra {

MuroNuevo::MuroNuevo(QWidget* padre)
    : DialogoNuevoElemento({.objeto = QStringLiteral("MuroNuevo"),
                            .titulo = TipoMuroNuevo == 1 ? QStringLiteral("CREAR MUROS DE GRAVEDAD")
                                                         : QStringLiteral("CREAR MUROS EN CANTILEVER"),
                            .anchoTwips = 6735,
                            .altoTwips = 3270,
                            .marco = QStringLiteral("Entre el Nombre"),
                            .etiquetaNombre = QStringLiteral("Nombre:"),
                            .cajasAnchas = true,
                            .tituloAvisos = QStringLiteral("Nuevo Muro en Cantilever..."),
                            .existeAntesQueTitulo = true,
                            .avisarNombreInvalido = true,
                            .botonesEnMarco = true},
                           padre) {
  Image1 = IconoGravedad();
  // The cast holds only while Marco() returns a VyrFrame; static_cast does not check it.
  static_cast<VyrFrame*>(Marco())->SetPicture(TipoMuroNuevo == 1 ? Image1 : IconoCantilever());
  sinTitulo_ = QStringLiteral("¡Debe entrar el Título del Muro!");
  tituloSinTitulo_ = QStringLiteral("Muro en Cantilever...");
}

// True means the name is taken, so the caller must read it as a refusal.
bool MuroNuevo::VerifiqueNombre(const QString& nombre) { return MuroExiste(ConexionProyecto, TipoMuroNuevo, nombre); }

// Expects NombreFundacion to hold the new name already; on failure it leaves the message with the
// SQLite cause in noCreado_.
bool MuroNuevo::CrearTipo() {
  if (CrearMuro(RecordsetLista, TipoMuroNuevo, NombreFundacion, Text2->Text().trimmed())) return true;
  noCreado_ = QStringLiteral("No se pudo agregar el muro al proyecto:\n") + CausaErrorSqlite(RecordsetLista.ultimoError());
  return false;
}

QString MuroNuevo::MensajeExiste(const QString& nombre) const {
  return QStringLiteral("El Muro: ") + nombre + QStringLiteral("\nEste Muro ya Existe en el Proyecto... ");
}

bool AbrirMuroNuevo(QWidget* padre, uint8_t tipo) {
  TipoMuroNuevo = tipo;
  bool creado = false;
  {
    // The inner block destroys the dialog before TipoMuroNuevo goes back to 0, so the dialog sees
    // one kind for its whole life.
    MuroNuevo dialogo(padre);
    creado = dialogo.exec() == QDialog::Accepted;
  }
  TipoMuroNuevo = 0;
  return creado;
}

}  // namespace cimbra
