// Screenshots for looking at the program: every registered window and dialog, and both views
// of every element of the sample project in every design window, as PNG files in
//   <folder>/<screen>/  (the screen comes from CIMBRA_PANTALLA, default 1280x800)
// scripts/capturas.sh runs it once per screen size.
//   capturas_cimbra <folder>      (--help: the usage line; any other option is refused)
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

#include "RevisionAspecto.h"
#include "app/AspectoPrograma.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Caminos.h"
#include "core/ui/VentanasRevision.h"
#include "diseno/ui/VentanaDiseno.h"
#include "platform/grid/Grid.h"

using namespace cimbra;

namespace {

QString Archivo(const QString& nombre) {
  QString n = nombre;
  n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("_"));
  return n + QStringLiteral(".png");
}

bool Guardar(QWidget* w, const QString& carpeta, const QString& nombre) {
  const QString camino = carpeta + QLatin1Char('/') + Archivo(nombre);
  if (!w->grab().save(camino)) {
    std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(camino));
    return false;
  }
  std::printf("%s\n", qPrintable(camino));
  return true;
}

const char* const kUso = "Uso: capturas_cimbra <carpeta>\n"
                        "  Guarda en <carpeta>/<pantalla>/ (CIMBRA_PANTALLA, 1280x800 si no se da) una\n"
                        "  imagen PNG de cada ventana registrada y de cada vista del proyecto de ejemplo.\n";

}  // namespace

int main(int argc, char** argv) {
  // The arguments are read before anything is opened or written: an option is never a folder.
  const char* destino = nullptr;
  for (int i = 1; i < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      std::fputs(kUso, stdout);
      return 0;
    }
    if (a.startsWith(QLatin1Char('-')) || destino) {
      std::fprintf(stderr, a.startsWith(QLatin1Char('-')) ? "capturas_cimbra: opción desconocida: %s\n"
                                                          : "capturas_cimbra: sobra el argumento: %s\n",
                   argv[i]);
      std::fputs(kUso, stderr);
      return 2;
    }
    destino = argv[i];
  }
  if (!destino || !*destino) {
    std::fputs(kUso, stderr);
    return 2;
  }
  int argcQt = 1;  // Qt takes none of ours
  QTemporaryDir raiz(QDir::tempPath() + QStringLiteral("/cimbra-capturas-XXXXXX"));
  if (qEnvironmentVariableIsEmpty("CIMBRA_DATA")) qputenv("CIMBRA_DATA", raiz.path().toUtf8());
  QApplication app(argcQt, argv);
  QApplication::setApplicationName(QStringLiteral("Cimbra 2024"));
  PrepararAspecto(app);
  const QString carpeta = QString::fromLocal8Bit(destino) + QLatin1Char('/') + aspecto::NombrePantalla();
  QDir().mkpath(carpeta);
  FijarCaminoPrograma(QStringLiteral(CIMBRA_PROGRAM_DIR));
  aspecto::AbrirProyectoEjemplo();

  int errores = 0;
  for (const VentanaRevision& v : VentanasRevision()) {
    const bool abierta = VisitarVentana(v, [&](QWidget* w) {
      aspecto::MostrarEnPantalla(w);
      aspecto::Esperar(150);
      if (!Guardar(w, carpeta, v.nombre)) ++errores;
    });
    if (!abierta) {
      std::fprintf(stderr, "no se abrió %s\n", qPrintable(v.nombre));
      ++errores;
    }
  }

  // Every view of every element of the sample project, in every registered design window.
  aspecto::RecorrerVistasDiseno([&](VentanaDiseno* ventana, const QString& nombre) {
    if (!Guardar(ventana, carpeta, nombre)) ++errores;
  });
  return errores == 0 ? 0 : 1;
}
