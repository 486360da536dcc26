// Gallery of the looks of the real and integer boxes with their spin buttons: every frame look
// in its states, painted into one picture (tests/controls/galeria_controles.sh).
#include <gtest/gtest.h>

#include <QEnterEvent>

#include "../comun/Galeria.h"
#include "../comun/RelojFalso.h"
#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"

namespace cimbra {
namespace {

void EnviarAGiro(QWidget* boton, QEvent::Type tipo) { EnviarRatonGaleria(boton, tipo, boton->rect().center()); }

TEST(GaleriaEntradas, TodosLosAspectosDeLasCajasNumericas) {
  // Time moves only when a test advances it, so the button held in state 2 cannot repeat while its
  // picture is taken.
  ConRelojFalso reloj;
  Galeria g;
  const char* estados[] = {"reposo", "giro encima", "giro pulsado", "inactivo", "foco"};
  for (const AspectoMarco& a : kAspectosMarco) {
    const QString nombre = (a.appearance == 0 ? QStringLiteral("marco propio ") : QString()) + QString::fromLatin1(a.nombre);
    for (int e = 0; e < 5; ++e) {
      QWidget forma;
      FormaGaleria(forma, 230, 100);
      auto* d = new VyrDouble(&forma);
      d->setGeometry(10, 10, 120, 24);
      d->FijarPropiedad(QStringLiteral("Appearance"), a.appearance);
      d->FijarPropiedad(QStringLiteral("Border3DStyle"), a.estilo);
      // The real box calls its theme property WinTheme, the integer box below XPTheme.
      d->FijarPropiedad(QStringLiteral("WinTheme"), a.tema);
      d->FijarPropiedad(QStringLiteral("ButtonSpin"), true);
      // Raised before the value is set: with the spin buttons on, the default top of 100 would
      // refuse 1234.5.
      d->FijarPropiedad(QStringLiteral("ButtonSpinMax"), 10000);
      d->SetUseSeparator(true);
      d->SetValue(QStringLiteral("1234.5"));
      auto* l = new VyrLong(&forma);
      l->setGeometry(10, 50, 120, 24);
      l->FijarPropiedad(QStringLiteral("Appearance"), a.appearance);
      l->FijarPropiedad(QStringLiteral("Border3DStyle"), a.estilo);
      l->FijarPropiedad(QStringLiteral("XPTheme"), a.tema);
      l->FijarPropiedad(QStringLiteral("Alignment"), 1);
      l->SetValue(QStringLiteral("42"));
      forma.show();
      switch (e) {
        case 1: EnviarAGiro(d->BotonGiroArriba(), QEvent::MouseMove); break;
        // The press itself steps once, so this picture shows one less than the value set, 1233.5.
        // The button stays down until the picture is taken.
        case 2: EnviarAGiro(d->BotonGiroAbajo(), QEvent::MouseButtonPress); break;
        case 3:
          d->SetEnabled(false);
          l->SetEnabled(false);
          break;
        case 4:
          forma.activateWindow();
          // Hover, press and focus go to the real box alone; only the disabled state changes both
          // boxes.
          d->setFocus();
          break;
        default: break;
      }
      g.AgregarEstado(nombre, estados[e], &forma);
      // Ends the hold after the picture and before the form and its boxes are destroyed at the end
      // of this pass.
      if (e == 2) EnviarAGiro(d->BotonGiroAbajo(), QEvent::MouseButtonRelease);
    }
  }
  g.ComprobarYGuardar(5);
}

}  // namespace
}  // namespace cimbra
