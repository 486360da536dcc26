// Compiled into the program itself (and into the look check): the flexible mat's dialogs join the
// list of windows the look check walks, on the sample project's mat.
#include "core/engine/Estado.h"
#include "core/ui/VentanasRevision.h"
#include "diseno/engine/EstadoDiseno.h"
#include "mat/engine/EstadoLosaF.h"
#include "controls/long/VyrLong.h"
#include "mat/ui/NuevaLosaF.h"
#include "mat/ui/OpcionesLosaF.h"
#include "platform/db/BaseDatos.h"

namespace {

using namespace cimbra;

// The dialogs work on the project connection that the mat window holds open.
void AbrirProyectoLosaF() {
  if (!ConexionProyecto.abierta()) AbrirBaseProyecto(CaminoProyecto);
}

const bool losaFRegistrada = [] {
  // The new-mat dialog's first way opens the grid generator.
  AbrirNuevaLosaF = [](QWidget* padre) {
    NuevaLosaF dialogo(padre);
    dialogo.exec();
  };
  RegistrarVentanaRevision(QStringLiteral("LosaFOpcion"), [](QWidget* dueno) -> QWidget* { return new LosaFOpcion(dueno); });
  RegistrarVentanaRevision(QStringLiteral("LosaFOpcion1"), [](QWidget* dueno) -> QWidget* { return new LosaFOpcion1(dueno); });
  RegistrarVentanaRevision(QStringLiteral("LosaFOpcion2"), [](QWidget* dueno) -> QWidget* { return new LosaFOpcion2(dueno); });
  RegistrarVentanaRevision(QStringLiteral("LosaFExportar"), [](QWidget* dueno) -> QWidget* { return new LosaFExportar(dueno); });
  RegistrarVentanaRevision(QStringLiteral("LosaFTitulo"), [](QWidget* dueno) -> QWidget* {
    AbrirProyectoLosaF();
    NombreFundacion = QStringLiteral("LF-1");
    return new LosaFTitulo(dueno);
  });
  RegistrarVentanaRevision(QStringLiteral("NuevoGrid"), [](QWidget* dueno) -> QWidget* {
    AbrirProyectoLosaF();
    return new NuevoGrid(dueno);
  });
  RegistrarVentanaRevision(QStringLiteral("NuevaLosaF"), [](QWidget* dueno) -> QWidget* {
    AbrirProyectoLosaF();
    NombreFundacion = QStringLiteral("LF-2");
    auto* d = new NuevaLosaF(dueno);
    d->Long1->SetValue(QStringLiteral("3"));
    d->AplicarEjes(0);
    d->NombrarEjes(0, true);
    d->Long2->SetValue(QStringLiteral("4"));
    d->AplicarEjes(1);
    d->NombrarEjes(1, false);
    return d;
  });
  return true;
}();

}  // namespace
