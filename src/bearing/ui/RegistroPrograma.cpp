// Compiled into the program itself (and into the look check): the calculators join the main
// toolbar at start-up, and their windows join the list of windows the look check walks.
#include <QFile>
#include <QObject>

#include "bearing/engine/ArchivoArena.h"
#include "bearing/engine/GeneralAdmisible.h"
#include "bearing/engine/ReportesAdmisible.h"
#include "bearing/ui/Arena.h"
#include "bearing/ui/Hansen.h"
#include "bearing/ui/Kerisel.h"
#include "bearing/ui/Meyerhof.h"
#include "bearing/ui/RegistroAdmisible.h"
#include "bearing/ui/Terzaghi.h"
#include "core/engine/Caminos.h"
#include "core/ui/VentanasRevision.h"
#include "platform/db/BaseDatos.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/Reportes.h"
#include "reports/ui/VerReportes.h"

namespace {

using namespace cimbra;

// Factory for windows that need no prepared data. The window is created on the heap with the given
// owner, unlike the stack dialogs the toolbar opens.
template <class Ventana>
FabricaVentana VentanaCalculadora() {
  return [](QWidget* dueno) -> QWidget* { return new Ventana(dueno); };
}

// A results window shows what its data window left in the parameters: a typical case each.
template <class Ventana>
FabricaVentana VentanaResultados(void (*datos)()) {
  // The data function must run first, as the results windows read the global record in their
  // constructors. It runs on each call, so records changed by other windows do not matter.
  return [datos](QWidget* dueno) -> QWidget* {
    datos();
    return new Ventana(dueno);
  };
}

// The record is reset before it is filled, so nothing from an earlier window survives. The strata
// keep to the rest of the case: there are three, as NEstratos says, and their first figures 4, 5
// and 3 add up to L = 12.
void DatosKeriselMuestra() {
  ParametrosKeriselT& p = ParametrosKerisel;
  p = ParametrosKeriselT{};
  p.L = 12.0;
  p.DB = 0.80;
  p.dl = 0.60;
  p.CohesionB = 1.0;
  p.EspesorR = 1.0;
  p.NEstratos = 3;
  p.Estratos = {{4.0, 28.0, 1.8, 0.5}, {5.0, 32.0, 1.9, 0.0}, {3.0, 35.0, 2.0, 0.0}};
}

// Three boreholes, eight intervals of 0.75 m.
void DatosArenaMuestra() {
  ParametrosArenaT& p = ParametrosArena;
  p = ParametrosArenaT{};
  p.Perforaciones = 3;
  p.NIntervalos = 8;
  // Boreholes and intervals count from 1, so the table is 4 by 9 with row 0 and column 0 left at
  // zero. The formula below gives 11 for the first interval of borehole 1 and 27 for the eighth of
  // borehole 3.
  p.Golpes.assign(4, std::vector<int16_t>(9, 0));
  for (int k = 1; k <= 3; ++k)
    for (int i = 1; i <= 8; ++i) p.Golpes[size_t(k)][size_t(i)] = int16_t(8 + 2 * i + k);
}

// The sand-file window works on a sand file open on ConexionProyecto, as the sand-file command
// leaves it: a fresh copy of the template with the same borehole data.
QWidget* RevisionArenas(QWidget* dueno) {
  const QString archivo = RutaDatos(QStringLiteral("Trabajo/Revision.pck"));
  // QFile::copy does not overwrite, so without this the file of an earlier run would be used
  // again.
  QFile::remove(archivo);
  QFile::copy(RutaPrograma(QStringLiteral("Imagen/Capacidad.vyr")), archivo);
  // The copy takes over the template's permissions; a read-only template would otherwise give a
  // file that cannot be written to below.
  QFile::setPermissions(archivo, QFile::permissions(archivo) | QFileDevice::WriteOwner);
  AbrirConexion(ConexionProyecto, archivo);
  DatosArenaMuestra();
  DatosPeck datos;
  datos.Perforaciones = ParametrosArena.Perforaciones;
  datos.Intervalos = ParametrosArena.NIntervalos;
  std::vector<FilaGolpes> filas;
  for (int i = 1; i <= datos.Intervalos; ++i) {
    FilaGolpes f;
    f.Intervalo = 0.75 * i;
    f.Cota = 0.75 * i;
    // The record counts boreholes from 1, while golpes is filled from index 0: borehole k lands at
    // k - 1.
    for (int k = 1; k <= datos.Perforaciones; ++k) f.golpes.push_back(ParametrosArena.Golpes[size_t(k)][size_t(i)]);
    filas.push_back(f);
  }
  // The data has to be in the file before the window below is created on it.
  GuardarArchivoPeck(ConexionProyecto, datos, filas, datos.Perforaciones);
  auto* ventana = new DatosArenas(dueno);
  // The window works on this connection, so it is closed only at destruction. The signal comes
  // from the QObject destructor, after the window's own destructor has finished. Merely hiding the
  // window leaves the file open.
  QObject::connect(ventana, &QObject::destroyed, [] { ConexionProyecto.cerrar(); });
  return ventana;
}

// A calculator's report of its sample case in the report viewer, as its "Reportes" button fills it.
template <class Parametros, class Resultado>
FabricaVentana ReporteCalculadora(Parametros& p, void (*datos)(), Resultado (*calcular)(const Parametros&),
                                  bool (*llenar)(const Parametros&, const Resultado&, QString*), int indice) {
  // The record is captured by reference and must outlive the factory, which the global records do.
  // The order inside matters: sample data, calculation and report tables, and only then the pages
  // composed from those tables.
  return [&p, datos, calcular, llenar, indice](QWidget* dueno) -> QWidget* {
    datos();
    llenar(p, calcular(p), nullptr);
    return new VerReportes(ComponerPaginas(AbrirReporteIndice(indice)), dueno);
  };
}

// Initialising this constant is what runs the registration, before main in the usual case; its
// value is not read here. The registries must already be usable at that moment, and this object
// file has to be linked in directly, as nothing refers to it by name.
const bool calculadorasRegistradas = [] {
  RegistrarCapacidadAdmisible();
  RegistrarVentanaRevision(QStringLiteral("DatosTerzaghi"), VentanaCalculadora<DatosTerzaghi>());
  RegistrarVentanaRevision(QStringLiteral("RTerzaghi"), VentanaResultados<RTerzaghi>([] { ParametrosTerzaghi = {}; }));
  RegistrarVentanaRevision(QStringLiteral("DatosMeyerhof"), VentanaCalculadora<DatosMeyerhof>());
  RegistrarVentanaRevision(QStringLiteral("RMeyerhof"), VentanaResultados<RMeyerhof>([] { ParametrosMeyerhof = {}; }));
  RegistrarVentanaRevision(QStringLiteral("DatosHansen"), VentanaCalculadora<DatosHansen>());
  RegistrarVentanaRevision(QStringLiteral("RHansen"), VentanaResultados<RHansen>([] { ParametrosHansen = {}; }));
  RegistrarVentanaRevision(QStringLiteral("DatosCKerisel"), VentanaCalculadora<DatosCKerisel>());
  RegistrarVentanaRevision(QStringLiteral("RKerisel"), VentanaResultados<RKerisel>(DatosKeriselMuestra));
  RegistrarVentanaRevision(QStringLiteral("OpcionPeck"), VentanaCalculadora<OpcionPeck>());
  RegistrarVentanaRevision(QStringLiteral("DatosArenas"), RevisionArenas);
  RegistrarVentanaRevision(QStringLiteral("RArena"), VentanaResultados<RArena>(DatosArenaMuestra));
  RegistrarVentanaRevision(QStringLiteral("VerReportes Terzaghi"),
                           ReporteCalculadora(ParametrosTerzaghi, [] { ParametrosTerzaghi = {}; }, CalcularTerzaghi,
                                              LLeneDatosTerzaghi, ReporteTerzaghi));
  RegistrarVentanaRevision(QStringLiteral("VerReportes Meyerhof"),
                           ReporteCalculadora(ParametrosMeyerhof, [] { ParametrosMeyerhof = {}; }, CalcularMeyerhof,
                                              LLeneDatosMeyerhof, ReporteMeyerhof));
  RegistrarVentanaRevision(QStringLiteral("VerReportes Hansen"),
                           ReporteCalculadora(ParametrosHansen, [] { ParametrosHansen = {}; }, CalcularHansen,
                                              LLeneDatosHansen, ReporteHansen));
  RegistrarVentanaRevision(QStringLiteral("VerReportes Kerisel"),
                           ReporteCalculadora(ParametrosKerisel, DatosKeriselMuestra, CalcularKerisel, LLeneDatosKerisel,
                                              ReporteKerisel));
  // Written out because the sand functions take load, depth and blow count too, which
  // ReporteCalculadora has no place for. Mind the order: LLeneDatosArena takes Df before P,
  // ResultadosArena P before Df, and a swap would still compile.
  RegistrarVentanaRevision(QStringLiteral("VerReportes Arena"), [](QWidget* dueno) -> QWidget* {
    DatosArenaMuestra();
    const double Df = 1.5, P = 80.0;
    const int N = 15;
    LLeneDatosArena(ParametrosArena, Df, P, N, ResultadosArena(P, Df, N));
    return new VerReportes(ComponerPaginas(AbrirReporteIndice(ReporteArena)), dueno);
  });
  return true;
}();

}  // namespace
