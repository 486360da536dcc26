// Screenshots of the isolated-footing window on the sample project: its geometry view and its
// reinforcement view, as PNG files (scripts/screenshot-zapatas.sh runs it under Xvfb).
//   captura_zapatas <output folder>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Caminos.h"
#include "footings/ui/ZapatasDirectas.h"
#include "shell/engine/Carpetas.h"
#include "shell/engine/ProyectoArchivo.h"

namespace {

// Keeps handling events while it waits, so the window can paint and its timers can fire; a plain
// sleep would freeze both.
void Esperar(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir raiz(QDir::tempPath() + QStringLiteral("/cimbra-captura-XXXXXX"));
  // Set before the data root is used; a value given by the caller wins. Otherwise the temporary
  // folder serves and is deleted when main returns.
  if (qEnvironmentVariableIsEmpty("CIMBRA_DATA")) qputenv("CIMBRA_DATA", raiz.path().toUtf8());
  QApplication app(argc, argv);
  // QApplication has removed the options it understands, such as -platform, so args[1] is the
  // output folder.
  const QStringList args = app.arguments();
  const QString salida = args.size() > 1 ? args[1] : QDir::currentPath();
  QDir().mkpath(salida);
  cimbra::FijarCaminoPrograma(QStringLiteral(CIMBRA_PROGRAM_DIR));
  cimbra::DatosUsuario();
  cimbra::FijarProyecto(cimbra::RutaDatos(QStringLiteral("Proyectos/Ejemplo Demostrativo.kib")));

  cimbra::ZapatasDirectas ventana;
  ventana.show();
  Esperar(1500);
  const QString geometria = salida + QStringLiteral("/zapatas-geometria.png");
  if (!ventana.grab().save(geometria)) return 1;
  // Index 1 is the second view button; the first picture shows the view the window opens with.
  ventana.BotonesVista.at(1)->PerformClick();
  Esperar(800);
  const QString refuerzo = salida + QStringLiteral("/zapatas-refuerzo.png");
  if (!ventana.grab().save(refuerzo)) return 1;
  // Reached only when both pictures were saved; a failed save returns 1 without printing paths.
  std::printf("%s\n%s\n", qPrintable(geometria), qPrintable(refuerzo));
  ventana.close();
  return 0;
}
