// Gallery of the date box in every frame look and state, with its spin buttons and its formats
// (tests/controls/galeria_controles.sh).
#include <gtest/gtest.h>

#include "../comun/Galeria.h"
#include "../comun/RelojFalso.h"
#include "controls/datetime/VyrDate.h"

namespace cimbra {
namespace {

TEST(GaleriaFecha, AspectosDeLaCajaDeFecha) {
  // Installed before any box exists, because only timers created while it lives are fake. Nothing
  // moves this clock on, so a held button does not repeat while its picture is taken.
  ConRelojFalso reloj;
  Galeria g;
  const char* estados[] = {"reposo", "giro encima", "giro pulsado", "inactivo", "fecha larga"};
  // Ten looks by five states make fifty cells; at five cells to a row, each row of the sheet is
  // one look.
  for (const AspectoMarco& a : kAspectosMarco) {
    for (int e = 0; e < 5; ++e) {
      QWidget forma;
      FormaGaleria(forma, 290, 100);
      auto* d = new VyrDate(&forma);
      d->setGeometry(10, 10, 120, 24);
      d->FijarPropiedad(QStringLiteral("Appearance"), a.appearance);
      d->FijarPropiedad(QStringLiteral("Border3DStyle"), a.estilo);
      d->FijarPropiedad(QStringLiteral("XPTheme"), a.tema);
      d->FijarPropiedad(QStringLiteral("ButtonSpin"), true);
      d->SetValue(QDate(2021, 12, 15));
      auto* usuario = new VyrDate(&forma);
      usuario->setGeometry(10, 50, 270, 24);
      usuario->FijarPropiedad(QStringLiteral("Appearance"), a.appearance);
      usuario->FijarPropiedad(QStringLiteral("Border3DStyle"), a.estilo);
      usuario->FijarPropiedad(QStringLiteral("XPTheme"), a.tema);
      usuario->SetValue(QDate(2021, 12, 15));
      usuario->SetDateTimeFormat(e == 4 ? VyrDate::LongDate : VyrDate::UserDefined);
      usuario->SetDateUserDefinedFormat(QStringLiteral("dddd dd/mm/yyyy"));
      forma.show();
      switch (e) {
        // The event goes straight to the button, so the real pointer plays no part in the picture.
        case 1: EnviarRatonGaleria(d->BotonArriba(), QEvent::MouseMove, d->BotonArriba()->rect().center()); break;
        case 2: EnviarRatonGaleria(d->BotonAbajo(), QEvent::MouseButtonPress, d->BotonAbajo()->rect().center()); break;
        case 3:
          d->SetEnabled(false);
          usuario->SetEnabled(false);
          break;
        default: break;
      }
      g.AgregarEstado(QString::fromLatin1(a.nombre), estados[e], &forma);
      // The release waits until the picture is taken, or the cell would show the button already
      // let go.
      if (e == 2) EnviarRatonGaleria(d->BotonAbajo(), QEvent::MouseButtonRelease, d->BotonAbajo()->rect().center());
    }
  }
  for (const Celda& celda : g.Celdas()) EXPECT_TRUE(Galeria::Pintada(celda.imagen)) << celda.titulo.toStdString();
  const QByteArray destino = qgetenv("CIMBRA_GALERIA");
  if (!destino.isEmpty()) {
    // A form is 290 x 100 and is drawn at (8, 18) in its cell, so it reaches 298 across and 118
    // down and fits 300 x 130 whole.
    EXPECT_TRUE(g.Componer(5, 300, 130).save(QString::fromLocal8Bit(destino)));
  }
}

}  // namespace
}  // namespace cimbra
