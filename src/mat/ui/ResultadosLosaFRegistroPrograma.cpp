// Compiled into the program itself (and into the look check): the mat's report windows answer the
// report-choice dialog and join the windows the look check walks, on the sample project's mat.
#include <QApplication>

#include "core/engine/Estado.h"
#include "core/ui/VentanasRevision.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/SalidaLosaF.h"
#include "mat/ui/LosaF.h"
#include "mat/ui/ReportesLosaF.h"

namespace {

using namespace cimbra;

// The report opens over the mat window on the sample's mat, analysed first when its results are
// not current (the look check starts from a fresh data folder).
QWidget* ReporteSobreMuestra(QWidget* dueno, ReporteLosaF::Tipo tipo) {
  auto* ventana = new LosaF(dueno);
  if (!ResultadosVigentesLosaF(CaminoProyecto, ModeloLosaF, DatosGeneralesDiseno.Balasto, DatosGeneralesDiseno.FC,
                               DatosGeneralesDiseno.Shear != 0)) {
    QString mensaje;
    AnalizarLosaF(CaminoProyecto, ModeloLosaF, {}, &mensaje);
  }
  return new ReporteLosaF(tipo, ventana);
}

const bool resultadosLosaFRegistrados = [] {
  AbrirReporteAnalisisLosaF = [] { AbrirReporteLosaF(ReporteLosaF::Tipo::Analisis, QApplication::activeWindow()); };
  AbrirReporteDisenoLosaF = [] { AbrirReporteLosaF(ReporteLosaF::Tipo::Diseno, QApplication::activeWindow()); };
  RegistrarVentanaRevision(QStringLiteral("ReporteAnalisisLosaF"), [](QWidget* dueno) {
    return ReporteSobreMuestra(dueno, ReporteLosaF::Tipo::Analisis);
  });
  RegistrarVentanaRevision(QStringLiteral("ReporteDisenoLosaF"), [](QWidget* dueno) {
    return ReporteSobreMuestra(dueno, ReporteLosaF::Tipo::Diseno);
  });
  return true;
}();

}  // namespace
