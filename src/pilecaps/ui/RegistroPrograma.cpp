// Compiled into the program itself (and into the look check): the pile-cap window joins the main
// toolbar at start-up, and it and its dialogs join the list of windows the look check walks.
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/ui/VentanasRevision.h"
#include "footings/ui/ReaccionesEdificio10.h"
#include "pilecaps/engine/ReaccionesCabezal.h"
#include "pilecaps/ui/CabezalDatos.h"
#include "pilecaps/ui/ExternaCasos.h"
#include "pilecaps/engine/CasosExternos.h"
#include "pilecaps/ui/CabezalNueva.h"
#include "pilecaps/ui/Cabezales.h"
#include "pilecaps/ui/CabezalesG.h"
#include "platform/db/BaseDatos.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/Reportes.h"
#include "reports/ui/VerReportes.h"

namespace {

using namespace cimbra;

class CabezalesConReporte : public Cabezales {
 public:
  using Cabezales::Cabezales;
  using Cabezales::LLeneDatos;
};

Cabezales* VentanaCabezales(QWidget* dueno) { return new Cabezales(dueno); }

// The data dialog on the list's first cap, as "Editar" opens it.
CabezalDatos* DatosPrimerCabezal(QWidget* dueno) {
  Cabezales* ventana = VentanaCabezales(dueno);
  RecordsetLista.fijarPosicion(1);
  return new CabezalDatos(ventana);
}

const bool cabezalesRegistrados = [] {
  RegistrarCabezales();
  RegistrarVentanaRevision(QStringLiteral("Cabezales"), [](QWidget* dueno) -> QWidget* { return VentanaCabezales(dueno); });
  RegistrarVentanaDisenoRevision(QStringLiteral("Cabezales"),
                                 [](QWidget* dueno) -> QWidget* { return VentanaCabezales(dueno); });
  RegistrarVentanaRevision(QStringLiteral("CabezalDatos"), [](QWidget* dueno) -> QWidget* { return DatosPrimerCabezal(dueno); });
  RegistrarVentanaRevision(QStringLiteral("CabezalNueva"),
                           [](QWidget* dueno) -> QWidget* { return new CabezalNueva(VentanaCabezales(dueno)); });
  RegistrarVentanaRevision(QStringLiteral("CabezalesG"),
                           [](QWidget* dueno) -> QWidget* { return new CabezalesG(VentanaCabezales(dueno)); });
  RegistrarVentanaRevision(QStringLiteral("ReaccionesEdificio10 Cabezales"), [](QWidget* dueno) -> QWidget* {
    // After the window, which forgets the reaction file of an earlier opening.
    CabezalDatos* datos = DatosPrimerCabezal(dueno);
    CaminoReacciones = RutaDatos(QStringLiteral("ReaccionesEdificios/EjemploTarn24.rcf"));
    TituloReacciones = QStringLiteral("EjemploTarn24.rcf");
    return new ReaccionesEdificio10(datos, datos->CapturaCabezal());
  });
  RegistrarVentanaRevision(QStringLiteral("DCombinaciones Cabezales"), [](QWidget* dueno) -> QWidget* {
    CabezalDatos* datos = DatosPrimerCabezal(dueno);
    CaminoReacciones = RutaDatos(QStringLiteral("ReaccionesEdificios/EjemploTarn24.rcf"));
    TituloReacciones = QStringLiteral("EjemploTarn24.rcf");
    auto* reacciones = new ReaccionesEdificio10(datos, datos->CapturaCabezal());
    return new DCombinaciones(reacciones, datos->CapturaCabezal().casos);
  });
  RegistrarVentanaRevision(QStringLiteral("ExternaCasos"), [](QWidget* dueno) -> QWidget* {
    // As a user finds it after "Fijar por Defecto", "Fijar Normativos" and accepting.
    CasosExternos = CasosPorDefecto();
    CombinacionesExternas = CombinacionesNormativas();
    return new ExternaCasos(DatosPrimerCabezal(dueno));
  });
  RegistrarVentanaRevision(QStringLiteral("VerReportes Cabezales"), [](QWidget* dueno) -> QWidget* {
    auto* ventana = new CabezalesConReporte(dueno);
    ventana->LLeneDatos();
    IndiceReporte = 8;
    return new VerReportes(ComponerPaginas(AbrirReporteIndice(8)), dueno);
  });
  return true;
}();

}  // namespace
