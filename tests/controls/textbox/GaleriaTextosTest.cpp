// Gallery of the text boxes and of the multi-line box's scroll bar in its three looks and its
// states (tests/controls/galeria_controles.sh).
#include <gtest/gtest.h>

#include <QEnterEvent>

#include "../comun/Galeria.h"
#include "../comun/RelojFalso.h"
#include "controls/textbox/VyrMText.h"
#include "controls/textbox/VyrText.h"

namespace cimbra {
namespace {

// Draws one form per combination and adds it to the gallery with a row name and a state name:
// first five looks by five states with both boxes on the form, then three states for each look in
// kAspectosMarco. The fake clock is never advanced here, so a bar press held for its picture
// doesn't start repeating and the pictures come out the same on each run.
TEST(GaleriaTextos, CajasDeTextoYBarraPropia) {
  ConRelojFalso reloj;
  Galeria g;
  QStringList lineas;
  for (int i = 1; i <= 40; ++i) lineas << QStringLiteral("Observación %1 del proyecto").arg(i);
  const char* aspectos[] = {"Windows azul", "Windows plata", "Windows oliva", "propio", "plano"};
  const char* estados[] = {"reposo", "flecha encima", "pista pulsada", "todo visible", "inactivo"};
  for (int a = 0; a < 5; ++a) {
    for (int e = 0; e < 5; ++e) {
      QWidget forma;
      FormaGaleria(forma, 230, 110);
      auto* t = new VyrText(&forma);
      t->setGeometry(5, 5, 215, 22);
      t->SetText(QStringLiteral("Edificio Los Álamos"));
      auto* m = new VyrMText(&forma);
      m->setGeometry(5, 32, 215, 72);
      // The first three rows share Appearance 0 and differ in XPTheme; rows 3 and 4 take
      // Appearance 1 and 2 with theme 0. For a = 4 that is a - 2 = 2.
      m->SetAppearance(a <= 2 ? 0 : a - 2);
      m->FijarPropiedad(QStringLiteral("XPTheme"), a <= 2 ? a : 0);
      m->SetText(e == 3 ? QStringLiteral("Una línea") : lineas.join(QLatin1Char('\n')));
      forma.show();
      BarraVyr* b = m->Barra();
      if (e == 1) EnviarRatonGaleria(b, QEvent::MouseMove, b->Rectangulo(BarraVyr::BotonAbajo).center());
      // The text is still at its first line, so the thumb is at the top and a press 25 pixels
      // above the bar's bottom aims at the track under it.
      if (e == 2) EnviarRatonGaleria(b, QEvent::MouseButtonPress, QPoint(b->width() / 2, b->height() - 25));
      if (e == 4) {
        t->FijarPropiedad(QStringLiteral("Enabled"), false);
        m->FijarPropiedad(QStringLiteral("Enabled"), false);
      }
      g.AgregarEstado(QString::fromLatin1(aspectos[a]), estados[e], &forma);
      // The release waits until the picture is taken, because it ends the pressed state the
      // picture has to show.
      if (e == 2) EnviarRatonGaleria(b, QEvent::MouseButtonRelease, QPoint(b->width() / 2, b->height() - 25));
    }
  }
  // The single-line box in each of its looks: normal, pointer over it (border and text lit), disabled.
  const char* estadosTexto[] = {"reposo", "encima", "inactivo"};
  for (const AspectoMarco& a : kAspectosMarco) {
    const QString nombre = (a.appearance == 0 ? QStringLiteral("texto Windows ") : QStringLiteral("texto ")) +
                           QString::fromLatin1(a.nombre);
    for (int e = 0; e < 3; ++e) {
      QWidget forma;
      FormaGaleria(forma, 230, 110);
      auto* t = new VyrText(&forma);
      t->setGeometry(10, 10, 200, 24);
      t->FijarPropiedad(QStringLiteral("Appearance"), a.appearance);
      t->FijarPropiedad(QStringLiteral("Border3DStyle"), a.estilo);
      t->FijarPropiedad(QStringLiteral("XPTheme"), a.tema);
      t->FijarPropiedad(QStringLiteral("WinBorderEffect"), true);
      t->FijarPropiedad(QStringLiteral("FontOverEffect"), true);
      t->SetText(QStringLiteral("Zapata Z-1"));
      // A second box under the first shows the same look with a 3-pixel border and centred text;
      // the hover and disabled states are applied to the first box alone.
      auto* ancho = new VyrText(&forma);
      ancho->setGeometry(10, 50, 200, 30);
      ancho->FijarPropiedad(QStringLiteral("Appearance"), a.appearance);
      ancho->FijarPropiedad(QStringLiteral("Border3DStyle"), a.estilo);
      ancho->FijarPropiedad(QStringLiteral("XPTheme"), a.tema);
      ancho->FijarPropiedad(QStringLiteral("WinBorderWidth"), 3);
      ancho->FijarPropiedad(QStringLiteral("Alignment"), 2);
      ancho->SetText(QStringLiteral("borde de 3 px"));
      forma.show();
      if (e == 1) {
        // The hover begins with a move over the margin around the edit.
        EnviarRatonGaleria(t, QEvent::MouseMove, QPointF(1, 1));
      }
      if (e == 2) t->FijarPropiedad(QStringLiteral("Enabled"), false);
      g.AgregarEstado(nombre, estadosTexto[e], &forma);
    }
  }
  // The check runs once, after the loops have added their states.
  g.ComprobarYGuardar(5);
}

}  // namespace
}  // namespace cimbra
