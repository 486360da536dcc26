// Compiled into the program itself (and into the look check): the isolated-footing window joins
// the main toolbar at start-up, and it and its dialogs join the list of windows the look check walks.
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/ui/VentanasRevision.h"
#include "footings/engine/Reacciones.h"
#include "footings/engine/TablasZapatas.h"
#include "footings/ui/ReaccionesEdificio10.h"
#include "footings/ui/ZapataDatos.h"
#include "footings/ui/ZapataGenerales.h"
#include "footings/ui/ZapataNueva.h"
#include "footings/ui/ZapatasDirectas.h"
#include "footings/ui/ZapatasLindero.h"
#include "footings/ui/LinderoDatos.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "reports/engine/DibujoExportacion.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/Reportes.h"
#include "reports/ui/ExportarGrafico.h"
#include "reports/ui/VerReportes.h"
#include "reports/ui/VistaPreviaR.h"
#include "shell/ui/Renombrar.h"

namespace {

using namespace cimbra;

// The window with its report fill reachable, as its report commands run it.
class ZapatasConReporte : public ZapatasDirectas {
 public:
  using ZapatasDirectas::ZapatasDirectas;
  using ZapatasDirectas::LLeneDatos;
  // The drawing the export window shows, made as the export command makes it.
  void DibujoExportacion() {
    VentanaActiva = Configuracion().ventanaActiva;
    const QSize tamano = TamanoDibujoExportacion(VentanaActiva);
    Picture4.Redimensionar(tamano.width(), tamano.height());
    Picture4.Cls();
    ModoExportacion = -1;
    EjecutePlotear();
    FijarDibujoExportacion(VentanaActiva, Picture4.Imagen());
    ModoExportacion = 0;
  }
};

ZapatasDirectas* VentanaZapatas(QWidget* dueno) { return new ZapatasDirectas(dueno); }

ZapatasLindero* VentanaLindero(QWidget* dueno) { return new ZapatasLindero(dueno); }

// The edge-footing window with its report fill reachable, as its report command runs it.
class LinderoConReporte : public ZapatasLindero {
 public:
  using ZapatasLindero::ZapatasLindero;
  using ZapatasLindero::LLeneDatos;
};

QWidget* RevisionReacciones(QWidget* dueno) {
  CaminoReacciones = RutaDatos(QStringLiteral("ReaccionesEdificios/EjemploTarn24.rcf"));
  TituloReacciones = QStringLiteral("EjemploTarn24.rcf");
  return new ReaccionesEdificio10(new ZapataDatos(VentanaZapatas(dueno)));
}

// The result report of every footing of the project in the report viewer.
QWidget* RevisionReporteResultados(QWidget* dueno) {
  auto* ventana = new ZapatasConReporte(dueno);
  ventana->LLeneDatos();
  IndiceReporte = 0;
  return new VerReportes(ComponerPaginas(AbrirReporteIndice(0)), dueno);
}

// The drawing report of every footing (both views) in the report viewer.
QWidget* RevisionReporteGraficos(QWidget* dueno) {
  ZapatasDirectas* ventana = VentanaZapatas(dueno);
  ventana->resize(1280, 800);
  GraficosZapatas = 1;
  OpcionAlcanceGrafico[0] = 1;
  ventana->GuardeGraficos();
  auto* visor = new VerReportes(ComponerPaginas(AbrirReporte(PlantillaGrafico())), dueno);
  GraficosZapatas = 0;
  return visor;
}

// The print preview of the footing's result sheet.
QWidget* RevisionVistaPrevia(QWidget* dueno) {
  ZapatasDirectas* ventana = VentanaZapatas(dueno);
  SpreadVistaPrevia = ventana->Spread1;
  TituloVistaPrevia = QStringLiteral("ZAPATAS AISLADAS");
  HorizontalVistaPrevia = 1;
  CentrarVistaPrevia = 1;
  return new VistaPreviaR(ventana);
}

const bool zapatasRegistradas = [] {
  RegistrarZapatasDirectas();
  RegistrarVentanaRevision(QStringLiteral("ZapatasDirectas"), [](QWidget* dueno) -> QWidget* { return VentanaZapatas(dueno); });
  RegistrarVentanaDisenoRevision(QStringLiteral("ZapatasDirectas"), [](QWidget* dueno) -> QWidget* { return VentanaZapatas(dueno); });
  RegistrarVentanaRevision(QStringLiteral("ZapataDatos"),
                           [](QWidget* dueno) -> QWidget* { return new ZapataDatos(VentanaZapatas(dueno)); });
  RegistrarVentanaRevision(QStringLiteral("ZapataNueva"), [](QWidget* dueno) -> QWidget* {
    TipoZapataNueva = 0;
    return new ZapataNueva(VentanaZapatas(dueno));
  });
  RegistrarVentanaRevision(QStringLiteral("ZapataGenerales"),
                           [](QWidget* dueno) -> QWidget* { return new ZapataGenerales(VentanaZapatas(dueno)); });
  RegistrarVentanaRevision(QStringLiteral("Renombrar"), [](QWidget* dueno) -> QWidget* {
    ZapatasDirectas* ventana = VentanaZapatas(dueno);
    RecordsetLista.fijarPosicion(1);
    TipoRenombrar = 0;
    return new Renombrar(ventana);
  });
  RegistrarVentanaRevision(QStringLiteral("ReaccionesEdificio10"), RevisionReacciones);
  RegistrarVentanaRevision(QStringLiteral("DCombinaciones"),
                           [](QWidget* dueno) -> QWidget* { return new DCombinaciones(RevisionReacciones(dueno)); });
  RegistrarVentanaRevision(QStringLiteral("ExportarGrafico"), [](QWidget* dueno) -> QWidget* {
    auto* ventana = new ZapatasConReporte(dueno);
    ventana->DibujoExportacion();
    return new ExportarGrafico(ventana);
  });
  RegistrarVentanaRevision(QStringLiteral("VerReportes Zapatas"), RevisionReporteResultados);
  RegistrarVentanaRevision(QStringLiteral("VerReportes Graficos"), RevisionReporteGraficos);
  RegistrarVentanaRevision(QStringLiteral("VistaPreviaR"), RevisionVistaPrevia);
  RegistrarVentanaRevision(QStringLiteral("ImpreVistaPrevia"), [](QWidget* dueno) -> QWidget* {
    ZapatasDirectas* ventana = VentanaZapatas(dueno);
    return new ImpreVistaPrevia(ventana->Spread1->instantanea(), PreferenciasImpresion(ventana->Spread1), ventana);
  });
  RegistrarZapatasLindero();
  RegistrarVentanaRevision(QStringLiteral("ZapatasLindero"), [](QWidget* dueno) -> QWidget* { return VentanaLindero(dueno); });
  RegistrarVentanaDisenoRevision(QStringLiteral("ZapatasLindero"), [](QWidget* dueno) -> QWidget* { return VentanaLindero(dueno); });
  // The data dialog on the list's first footing, as "Editar" opens it.
  RegistrarVentanaRevision(QStringLiteral("LinderoDatos"), [](QWidget* dueno) -> QWidget* {
    ZapatasLindero* ventana = VentanaLindero(dueno);
    RecordsetLista.fijarPosicion(1);
    return new LinderoDatos(ventana);
  });
  RegistrarVentanaRevision(QStringLiteral("ZapataNueva Lindero"), [](QWidget* dueno) -> QWidget* {
    ZapatasLindero* ventana = VentanaLindero(dueno);
    TipoZapataNueva = 1;
    return new ZapataNueva(ventana);
  });
  RegistrarVentanaRevision(QStringLiteral("ZapataGenerales Lindero"),
                           [](QWidget* dueno) -> QWidget* { return new ZapataGenerales(VentanaLindero(dueno)); });
  RegistrarVentanaRevision(QStringLiteral("VerReportes Lindero"), [](QWidget* dueno) -> QWidget* {
    auto* ventana = new LinderoConReporte(dueno);
    ventana->LLeneDatos();
    IndiceReporte = 5;
    return new VerReportes(ComponerPaginas(AbrirReporteIndice(5)), dueno);
  });
  // The standard print dialog, as the report viewer's "Imprimir" opens it.
  RegistrarDialogoRevision(QStringLiteral("QPrintDialog"), [] {
    QWidget dueno;
    static_cast<VerReportes*>(RevisionReporteResultados(&dueno))->Imprimir();
  });
  return true;
}();

}  // namespace
