#pragma once
// The look check of one open window: for every visible widget, its text fits, it does not
// overlap a sibling, its text contrasts with what it is painted on, a text button keeps the
// standard height, and the single-line value boxes of the window share one height
// (thresholds in UmbralesAspecto.h).
#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace cimbra {
class VentanaDiseno;
struct VentanaRevision;
}

namespace cimbra::aspecto {

struct FalloAspecto {
  QString ventana;
  QString control;  // objectName / class / text
  QString regla;    // "texto", "solape", "contraste", "alto-boton", "alto-caja"
  QString detalle;
};

// `ventana` is shown and laid out at its final size.
QList<FalloAspecto> RevisarVentana(QWidget* ventana, const QString& nombre);

// One line per failure: "ventana | control | regla | detalle".
QString Linea(const FalloAspecto& f);

// WCAG contrast ratio of two colours (1 to 21).
double Contraste(unsigned rgb1, unsigned rgb2);

// The screen of this process (the offscreen platform is configured with it before the
// application starts): CIMBRA_PANTALLA=<ancho>x<alto>, default the first of Pantallas.
QString NombrePantalla();

// Shows `ventana` as the program would on this screen: its own size when it fits, a maximised
// window at the screen's size; then lets it settle.
void MostrarEnPantalla(QWidget* ventana);
// Lets pending events and timers run for `ms` milliseconds.
void Esperar(int ms);

// Opens the sample project "Ejemplo Demostrativo" of a fresh data root (the start-up's
// preparation of the data folders, then the project), as the program does on first start.
void AbrirProyectoEjemplo();

// Opens each registered design window, shows it on the screen, selects every element of its
// list in turn and presses each view button, calling `visitar` with the window and a name
// "<window>-<element>-<view>" while the view is on screen.
// Every element of every registered design window of the open project, selected in its list.
void RecorrerElementosDiseno(
    const std::function<void(VentanaDiseno*, const VentanaRevision&, const QString& elemento)>& visitar);
void RecorrerVistasDiseno(const std::function<void(VentanaDiseno*, const QString& nombre)>& visitar);

}  // namespace cimbra::aspecto
