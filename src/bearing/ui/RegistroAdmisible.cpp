/*
 * Ties each calculator window to the identifier that opens it, building the window only when its
 * command is called.
 */
#include "bearing/ui/RegistroAdmisible.h"

#include "bearing/ui/Arena.h"
#include "bearing/ui/Hansen.h"
#include "bearing/ui/Kerisel.h"
#include "bearing/ui/Meyerhof.h"
#include "bearing/ui/Terzaghi.h"
#include "shell/ui/Abridores.h"
#include "shell/ui/MenuPrincipal.h"

namespace cimbra {

namespace {

// The dialog lives on the stack: each call starts with a fresh window, blocks in exec() and
// destroys it on return.
template <class Ventana>
Abridor Mostrar() {
  return [] {
    Ventana ventana(VentanaPrincipal());
    ventana.exec();
  };
}

}  // namespace

void RegistrarCapacidadAdmisible() {
  RegistrarAbridor(QStringLiteral("ID_Terzaghi"), Mostrar<DatosTerzaghi>());
  RegistrarAbridor(QStringLiteral("ID_Meyerhof"), Mostrar<DatosMeyerhof>());
  RegistrarAbridor(QStringLiteral("ID_Hansen"), Mostrar<DatosHansen>());
  RegistrarAbridor(QStringLiteral("ID_CaquotKerisel"), Mostrar<DatosCKerisel>());
  // Registered as a question, because the caller needs to know whether the dialog was accepted.
  RegistrarPregunta(QStringLiteral("OpcionPeck"),
                    [] { return OpcionPeck(VentanaPrincipal()).exec() == QDialog::Accepted; });
  RegistrarAbridor(QStringLiteral("DatosArenas"), Mostrar<DatosArenas>());
}

}  // namespace cimbra
