// Gallery of the text boxes and of the multi-line box's scroll bar in its three looks and its
// states (tests/controls/galeria_controles.sh).
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QMouseEvent>

#include "../comun/Galeria.h"
#include "../comun/RelojFalso.h"
#include "controls/textbox/VyrMText.h"
#include "controls/textbox/VyrText.h"

namespace cimbra {
namespace {

void EnviarABarra(BarraVyr* b, QEvent::Type tipo, const QPoint& p) {
  QMouseEvent ev(tipo, QPointF(p), b->mapToGlobal(QPointF(p)), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                 tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(b, &ev);
}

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
      forma.setAutoFillBackground(true);
      QPalette pal = forma.palette();
      pal.setColor(QPalette::Window, ColorQt(0x8000000Fu));
      forma.setPalette(pal);
      forma.resize(230, 110);
      auto* t = new VyrText(&forma);
      t->setGeometry(5, 5, 215, 22);
      t->SetText(QStringLiteral("Edificio Los Álamos"));
      auto* m = new VyrMText(&forma);
      m->setGeometry(5, 32, 215, 72);
      m->SetAppearance(a <= 2 ? 0 : a - 2);
      m->FijarPropiedad(QStringLiteral("XPTheme"), a <= 2 ? a : 0);
      m->SetText(e == 3 ? QStringLiteral("Una línea") : lineas.join(QLatin1Char('\n')));
      forma.show();
      BarraVyr* b = m->Barra();
      if (e == 1) EnviarABarra(b, QEvent::MouseMove, b->Rectangulo(BarraVyr::BotonAbajo).center());
      if (e == 2) EnviarABarra(b, QEvent::MouseButtonPress, QPoint(b->width() / 2, b->height() - 25));
      if (e == 4) {
        t->FijarPropiedad(QStringLiteral("Enabled"), false);
        m->FijarPropiedad(QStringLiteral("Enabled"), false);
      }
      g.Agregar(QString::fromLatin1(aspectos[a]) + QStringLiteral(" · ") + QString::fromLatin1(estados[e]),
                FotoGaleria(&forma));
      if (e == 2) EnviarABarra(b, QEvent::MouseButtonRelease, QPoint(b->width() / 2, b->height() - 25));
    }
  }
  // The single-line box in each of its looks: normal, pointer over it (border and text lit), disabled.
  struct AspectoTexto {
    const char* nombre;
    int appearance, estilo, tema;
  };
  const AspectoTexto aspectosTexto[] = {
      {"texto Windows azul", 0, 1, 0}, {"texto Windows plata", 0, 1, 1}, {"texto Windows oliva", 0, 1, 2},
      {"texto 3D sin borde", 1, 0, 0}, {"texto 3D hundido", 1, 1, 0},    {"texto 3D realzado", 1, 2, 0},
      {"texto 3D plano", 1, 3, 0},     {"texto 3D plano claro", 1, 4, 0}, {"texto 3D plano sombra", 1, 5, 0},
      {"texto 3D GB realzado", 1, 6, 0},
  };
  const char* estadosTexto[] = {"reposo", "encima", "inactivo"};
  for (const AspectoTexto& a : aspectosTexto) {
    for (int e = 0; e < 3; ++e) {
      QWidget forma;
      forma.setAutoFillBackground(true);
      QPalette pal = forma.palette();
      pal.setColor(QPalette::Window, ColorQt(0x8000000Fu));
      forma.setPalette(pal);
      forma.resize(230, 110);
      auto* t = new VyrText(&forma);
      t->setGeometry(10, 10, 200, 24);
      t->FijarPropiedad(QStringLiteral("Appearance"), a.appearance);
      t->FijarPropiedad(QStringLiteral("Border3DStyle"), a.estilo);
      t->FijarPropiedad(QStringLiteral("XPTheme"), a.tema);
      t->FijarPropiedad(QStringLiteral("WinBorderEffect"), true);
      t->FijarPropiedad(QStringLiteral("FontOverEffect"), true);
      t->SetText(QStringLiteral("Zapata Z-1"));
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
        QEnterEvent entra(QPointF(5, 5), t->mapToGlobal(QPointF(5, 5)), t->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(t, &entra);
      }
      if (e == 2) t->FijarPropiedad(QStringLiteral("Enabled"), false);
      g.Agregar(QString::fromLatin1(a.nombre) + QStringLiteral(" · ") + QString::fromLatin1(estadosTexto[e]),
                FotoGaleria(&forma));
    }
  }
  for (const Celda& c : g.Celdas()) EXPECT_TRUE(Galeria::Pintada(c.imagen)) << c.titulo.toStdString();
  EXPECT_TRUE(g.GuardarSiSePide(5));
}

}  // namespace
}  // namespace cimbra
