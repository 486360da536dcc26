// Compiled into the program itself (and into the look check): the mat's report windows answer the
// report-choice dialog and join the windows the look check walks, on the sample project's mat.
#include <QApplication>

#include "core/engine/Estado.h"
#include "core/ui/VentanasRevision.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/SalidaLosaF.h"
#include "core/ui/MensajeBox.h"
#include "mat/ui/LosaF.h"
#include "mat/ui/LosaFDiagramas.h"
#include "mat/ui/ReportesLosaF.h"

namespace {

using namespace cimbra;

// The report opens over the mat window on the sample's mat, whose results the first use of the
// sample produces (the look check starts from a fresh data folder).
QWidget* ReporteSobreMuestra(QWidget* dueno, ReporteLosaF::Tipo tipo, bool dibujos = false) {
  auto* ventana = new LosaF(dueno);
  ResultadosMuestraLosaF(CaminoProyecto, ModeloLosaF, DatosGeneralesDiseno);
  if (tipo == ReporteLosaF::Tipo::Analisis && dibujos) return new LosaFDiagramas(ventana);
  return new ReporteLosaF(tipo, ventana);
}

const bool resultadosLosaFRegistrados = [] {
  AbrirReporteAnalisisLosaF = [] { AbrirReporteLosaF(ReporteLosaF::Tipo::Analisis, QApplication::activeWindow()); };
  AbrirReporteDisenoLosaF = [] { AbrirReporteLosaF(ReporteLosaF::Tipo::Diseno, QApplication::activeWindow()); };
  AbrirDiagramasLosaF = [](QWidget* padre) {
    LosaFDiagramas ventana(padre);
    if (!ventana.mensaje().isEmpty()) {
      MostrarMensaje(ventana.mensaje(), QStringLiteral("Losa de Fundación..."), QStringLiteral("Cimbra 2024"),
                     Botones::Aceptar, Predeterminado::Boton1, Icono::Error);
      return;
    }
    ventana.exec();
  };
  RegistrarVentanaRevision(QStringLiteral("LosaFDiagramas"), [](QWidget* dueno) {
    return ReporteSobreMuestra(dueno, ReporteLosaF::Tipo::Analisis, true);
  });
  RegistrarVentanaRevision(QStringLiteral("ReporteAnalisisLosaF"), [](QWidget* dueno) {
    return ReporteSobreMuestra(dueno, ReporteLosaF::Tipo::Analisis);
  });
  RegistrarVentanaRevision(QStringLiteral("ReporteDisenoLosaF"), [](QWidget* dueno) {
    return ReporteSobreMuestra(dueno, ReporteLosaF::Tipo::Diseno);
  });
  return true;
}();

}  // namespace
