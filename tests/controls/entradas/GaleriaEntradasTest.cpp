// Gallery of the looks of the real and integer boxes with their spin buttons: every frame look
// in its states, painted into one picture (tests/controls/galeria_controles.sh).
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QMouseEvent>

#include "../comun/Galeria.h"
#include "../comun/RelojFalso.h"
#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"

namespace cimbra {
namespace {

void EnviarAGiro(QWidget* boton, QEvent::Type tipo) {
  const QPointF c = boton->rect().center();
  QMouseEvent ev(tipo, c, boton->mapToGlobal(c), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                 tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(boton, &ev);
}

TEST(GaleriaEntradas, TodosLosAspectosDeLasCajasNumericas) {
  ConRelojFalso reloj;
  Galeria g;
  struct Aspecto {
    const char* nombre;
    int appearance, estilo, tema;
  };
  const Aspecto aspectos[] = {
      {"marco propio azul", 0, 1, 0}, {"marco propio plata", 0, 1, 1}, {"marco propio oliva", 0, 1, 2},
      {"3D sin borde", 1, 0, 0},      {"3D hundido", 1, 1, 0},         {"3D realzado", 1, 2, 0},
      {"3D plano", 1, 3, 0},          {"3D plano claro", 1, 4, 0},     {"3D plano sombra", 1, 5, 0},
      {"3D GB realzado", 1, 6, 0},
  };
  const char* estados[] = {"reposo", "giro encima", "giro pulsado", "inactivo", "foco"};
  for (const Aspecto& a : aspectos) {
    for (int e = 0; e < 5; ++e) {
      QWidget forma;
      forma.setAutoFillBackground(true);
      QPalette pal = forma.palette();
      pal.setColor(QPalette::Window, ColorQt(0x8000000Fu));
      forma.setPalette(pal);
      forma.resize(230, 100);
      auto* d = new VyrDouble(&forma);
      d->setGeometry(10, 10, 120, 24);
      d->FijarPropiedad(QStringLiteral("Appearance"), a.appearance);
      d->FijarPropiedad(QStringLiteral("Border3DStyle"), a.estilo);
      d->FijarPropiedad(QStringLiteral("WinTheme"), a.tema);
      d->FijarPropiedad(QStringLiteral("ButtonSpin"), true);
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
        case 2: EnviarAGiro(d->BotonGiroAbajo(), QEvent::MouseButtonPress); break;
        case 3:
          d->SetEnabled(false);
          l->SetEnabled(false);
          break;
        case 4:
          forma.activateWindow();
          d->setFocus();
          break;
        default: break;
      }
      g.Agregar(QString::fromLatin1(a.nombre) + QStringLiteral(" · ") + QString::fromLatin1(estados[e]),
                FotoGaleria(&forma));
      if (e == 2) EnviarAGiro(d->BotonGiroAbajo(), QEvent::MouseButtonRelease);
    }
  }
  for (const Celda& c : g.Celdas()) EXPECT_TRUE(Galeria::Pintada(c.imagen)) << c.titulo.toStdString();
  EXPECT_TRUE(g.GuardarSiSePide(5));
}

}  // namespace
}  // namespace cimbra
