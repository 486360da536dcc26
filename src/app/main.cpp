#include <QApplication>
#include <QMainWindow>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "app/AspectoPrograma.h"

#ifdef CIMBRA_HAS_SHELL
#include "shell/ui/Arranque.h"
#endif

int main(int argc, char* argv[]) {
  const bool sinPantalla = qEnvironmentVariableIsEmpty("DISPLAY") &&
                           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  if (sinPantalla) {
    std::fprintf(stderr,
                 "Cimbra necesita una pantalla gráfica: no hay DISPLAY. "
                 "Ejecútelo dentro de un escritorio o con: xvfb-run -a %s\n",
                 argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Cimbra 2024"));
  cimbra::PrepararAspecto(app);
#ifdef CIMBRA_HAS_SHELL
  return cimbra::EjecutarPrograma(app);
#else
  QMainWindow ventana;
  ventana.setWindowTitle(QStringLiteral("Cimbra 2024   Proyecto:[]"));
  ventana.resize(1024, 700);
  ventana.show();
  return app.exec();
#endif
}
