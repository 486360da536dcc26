#pragma once
// Makes the calculators reachable from the main window's toolbar: the tools ID_Terzaghi,
// ID_Meyerhof, ID_Hansen, ID_CaquotKerisel, and the windows "OpcionPeck" and "DatosArenas" that
// the sand-file command (ID_Arena) opens. The program registers them at start-up.
namespace cimbra {

void RegistrarCapacidadAdmisible();

}  // namespace cimbra
