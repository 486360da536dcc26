// Writes the PDF of the two footing templates from the fixture database, for the page renderer
// (scripts/render-reports.sh). Usage: reportes_muestra <output folder> [footings]
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "BaseReporteFixture.h"
#include "core/engine/Caminos.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/Reportes.h"
#include "reports/engine/SalidasReporte.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "uso: %s <carpeta de salida> [zapatas]\n", argv[0]);
    return 2;
  }
  QTemporaryDir raiz;
  qputenv("CIMBRA_DATA", raiz.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  cimbra::FijarCaminoPrograma(QStringLiteral(CIMBRA_PROGRAM_DIR));
  const QString salida = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(salida);
  QDir().mkpath(cimbra::CaminoTrabajo());
  cimbra::prueba::OpcionesFixture o;
  if (argc > 2) o.zapatas = QString::fromLocal8Bit(argv[2]).toInt();
  QString error;
  if (!cimbra::prueba::LlenarBaseZapatas(cimbra::ArchivoBaseReporte(), o, &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  try {
    for (const char* nombre : {"ZapatasDirectas", "GraficoDirectas"}) {
      const QString archivo = salida + QLatin1Char('/') + QLatin1String(nombre) + QStringLiteral(".pdf");
      cimbra::ExportarReporte(cimbra::AbrirReporte(QLatin1String(nombre)), cimbra::SalidaReporte::Pdf, archivo);
      std::printf("%s\n", qPrintable(archivo));
    }
  } catch (const cimbra::ErrorReporte& e) {
    std::fprintf(stderr, "%s\n", qPrintable(cimbra::TextoErrorReporte(e)));
    return 1;
  }
  return 0;
}
