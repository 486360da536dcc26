#pragma once
// What the mat's editing dialogs share across their files: the message caption, the rows a table
// lists, the number boxes and the opening of one table from another.
#include <QString>
#include <cstdint>
#include <vector>

#include "core/engine/Estado.h"
#include "mat/ui/DialogosEdicionLosaF.h"

class QDialog;
class QWidget;

namespace cimbra {

class VyrDouble;
class VyrLong;
class VyrToolTip;

namespace edicionlosaf {

inline const QString kCaptionEdicion = QStringLiteral("Cimbra 2024");

bool SoloSeleccionadas(const std::vector<bool>& s);
bool Elegida(const std::vector<bool>& s, int32_t k);
// The joints or members 1..n a table lists as it opens: the selected ones while the window asks
// for them, else all.
std::vector<int32_t> FilasDeLaVista(const std::vector<bool>& seleccion, int32_t n);
// The joints / members the mat picture shows as a table opens: the selection (or all) over the
// whole mat, one resistant line's, or the principal members' (their end joints). No joint is
// listed while the picture marks the members of one beam type.
std::vector<int32_t> JuntasDeLaVista();
std::vector<int32_t> MiembrosDeLaVista();
VyrLong* CajaEntera(QWidget* padre, const QString& nombre, int minimo, int maximo);
VyrDouble* CajaReal(QWidget* padre, const QString& nombre);
// The dialog's tooltip control ("Tip1"), taking over its controls' tips, each titled by its tag;
// made once the dialog's controls are in place.
VyrToolTip* TipsDialogo(QDialog* d);
double Numero(VyrDouble* c);
int EnteroCaja(VyrLong* c);

// A table opened from a table (beam types, resistant lines): what it changed in the model (its
// flag `cambio` set) counts as a change of the opening table, even when that one is cancelled.
template <class Subdialogo>
bool SubdialogoTabla(TablaLosaF& t, int16_t& cambio, const std::function<void(Subdialogo&)>& preparar = {}) {
  const bool cambiado = AbrirTablaConCambio<Subdialogo>(&t, cambio, preparar);
  if (cambiado) t.CambioSubtabla = true;
  t.Spread1->setFocus();
  return cambiado;
}

}  // namespace edicionlosaf

}  // namespace cimbra
