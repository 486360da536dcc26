/*
 * Starts the program: checks that a display exists, builds the application object, sets its look
 * and then hands control to the shell, or to a plain empty window when the shell is not built in.
 * Events pass through the application's own notify, so an exception thrown while one is handled
 * does not end the event loop.
 */
#include <QApplication>
#include <QMainWindow>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/AspectoPrograma.h"

#ifdef CIMBRA_HAS_SHELL
#include "core/engine/FormulasConcreto.h"
#include "core/ui/MensajeBox.h"
#include "shell/ui/Arranque.h"
#endif

namespace {

// The last net under every window: a calculation error that a window did not turn into its own
// message is shown in Spanish and the program goes on, instead of ending.
class AplicacionCimbra : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* objeto, QEvent* evento) override {
    try {
      return QApplication::notify(objeto, evento);
    } catch (const std::exception& error) {
#ifdef CIMBRA_HAS_SHELL
      cimbra::MostrarMensaje(cimbra::MensajeErrorCalculo(error), QStringLiteral("Cimbra 2024"),
                             QStringLiteral("Cimbra 2024"), cimbra::Botones::Aceptar, cimbra::Predeterminado::Boton1,
                             cimbra::Icono::Error);
#else
      std::fprintf(stderr, "%s\n", error.what());
#endif
      // The event counts as not handled. Whatever its handler changed before throwing stays
      // changed, because nothing is rolled back here.
      return false;
    }
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  // Must run before the application object exists, since Qt aborts the process when it finds no
  // usable platform. A set QT_QPA_PLATFORM, such as offscreen, passes without any display.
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
  AplicacionCimbra app(argc, argv);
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
