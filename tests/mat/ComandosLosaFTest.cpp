#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>
#include <cstring>

#include "Guion.h"
#include "controls/combo/VyrCombo.h"
#include "controls/long/VyrLong.h"
#include "controls/panel/VyrPanel.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/Estado.h"
#include "diseno/ui/SuperficieVentana.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "mat/engine/VistaLosaF.h"
#include "mat/ui/DialogosEdicionLosaF.h"
#include "mat/ui/LosaF.h"
#include "mat/ui/LosaFCombinaciones.h"
#include "mat/ui/NuevaLosaF.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// LF-1 (3 x 2 cells of 5 x 4 m, a column on joint 1) and LF-2, in a fresh project; the window
// opens on LF-1 in plan.
class ComandosLosaF : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(ProyectoConLosas({{"LF-1"}, {"LF-2"}})); }
  void TearDown() override { ConexionProyecto.cerrar(); }

  std::unique_ptr<LosaF> Abrir() {
    auto w = std::make_unique<LosaF>();
    w->resize(1280, 800);
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    return w;
  }
  static QPoint Junta(int32_t j) { return PixelJunta(EstadoGraficoLosaF, j); }
  static void Pulsar(LosaF& w, const char* herramienta) {
    QAction* a = w.Herramienta(QLatin1String(herramienta));
    a->setChecked(true);
    w.HerramientaLosa(a->objectName());
  }
};

}  // namespace

// Keys and bands on the drawing: Esc there resets the tools and leaves the window up (Esc on
// another control still closes it); the arrows turn the view at the same scale; a zoom band too
// small to apply leaves the zoom-window tool down.
TEST_F(ComandosLosaF, TeclasYBandaSobreElDibujo) {
  struct Caso {
    const char* que;
    std::function<void(LosaF&)> accion;
    std::function<void(LosaF&)> comprobar;
  };
  const Caso casos[] = {
      {"Esc on the drawing",
       [](LosaF& w) {
         Pulsar(w, "ID_NMX");
         Pulsar(w, "ID_Resortes");
         w.Picture1->setFocus();
         QTest::keyClick(w.Picture1, Qt::Key_Escape);
       },
       [](LosaF& w) {
         EXPECT_TRUE(w.isVisible());
         EXPECT_EQ(EstadoGraficoLosaF.NumerarMiembrosX, 0);
         EXPECT_EQ(EstadoGraficoLosaF.VerResortes, 0);
         EXPECT_FALSE(w.Herramienta(QStringLiteral("ID_Resortes"))->isChecked());
       }},
      {"Esc on the list",
       [](LosaF& w) {
         w.Spread3->setFocus();
         QTest::keyClick(w.Spread3, Qt::Key_Escape);
       },
       [](LosaF& w) { EXPECT_FALSE(w.isVisible()); }},
      {"Up and Left",
       [](LosaF& w) {
         w.Picture1->setFocus();
         QTest::keyClick(w.Picture1, Qt::Key_Up);
         QTest::keyClick(w.Picture1, Qt::Key_Left);
       },
       [](LosaF&) {
         EXPECT_EQ(ModeloLosaF.AnguloVista1, -85);
         EXPECT_EQ(ModeloLosaF.AnguloVista2, -5);
       }},
      {"a band of 12 x 8 pixels",
       [](LosaF& w) {
         Pulsar(w, "ID_ZoomWindows");
         QTest::mousePress(w.Picture1, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
         QTest::mouseMove(w.Picture1, QPoint(312, 308));
         QTest::mouseRelease(w.Picture1, Qt::LeftButton, Qt::NoModifier, QPoint(312, 308));
       },
       [](LosaF& w) {
         EXPECT_EQ(EstadoGraficoLosaF.ModoZoom, ModoZoomLosaF::ZoomWindows);
         EXPECT_TRUE(w.Herramienta(QStringLiteral("ID_ZoomWindows"))->isChecked());
         EXPECT_EQ(FactorZoom, 1);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto w = Abrir();
    const double escala = EstadoGraficoLosaF.EscalaBase;
    c.accion(*w);
    c.comprobar(*w);
    EXPECT_EQ(EstadoGraficoLosaF.EscalaBase, escala) << "no refit";
    w->close();
  }
}

// The section preview takes the first member, in member order, whose segment passes within 10
// pixels of the press, its ends left out.
TEST_F(ComandosLosaF, MiembroBajoLaPulsacion) {
  auto w = Abrir();
  const QPoint medio = (Junta(1) + Junta(2)) / 2;  // member 1, along X
  const QPoint lado = (Junta(1) + Junta(5)) / 2;   // member 10, along Y
  // Just left of joint 2 and 6 pixels towards joint 6: within reach of member 1 (6 pixels off)
  // and of the upright member from 2 to 6 (2 pixels off).
  const QPoint esquina = Junta(2) + QPoint(-2, Junta(6).y() > Junta(2).y() ? 6 : -6);
  const struct {
    const char* que;
    QPoint punto;
    int32_t miembro;
  } casos[] = {
      {"on the member", medio, 1},
      {"6 pixels above it", medio + QPoint(0, -6), 1},
      {"9 pixels above it", medio + QPoint(0, -9), 1},
      {"10 pixels above it", medio + QPoint(0, -10), 0},
      {"9 pixels beside an upright member", lado + QPoint(9, 0), 10},
      {"exactly on joint 2", Junta(2), 0},
      {"two members within reach: the first in order, not the nearer", esquina, 1},
  };
  for (const auto& c : casos)
    EXPECT_EQ(MiembroEnPunto(ModeloLosaF, EstadoGraficoLosaF, c.punto.x(), c.punto.y()), c.miembro) << c.que;
}

// The preview stays while the button is held, also when the pointer moves; near the bottom right
// corner it stands left of the press and 20 pixels below its top.
TEST_F(ComandosLosaF, VistaDeLaSeccionMientrasSeSostiene) {
  auto w = Abrir();
  const QPoint medio = (Junta(1) + Junta(2)) / 2;
  QTest::mousePress(w->Picture1, Qt::LeftButton, Qt::NoModifier, medio);
  QTest::qWait(260);
  ASSERT_TRUE(w->Panel7->isVisible());
  QMouseEvent mover(QEvent::MouseMove, QPointF(medio + QPoint(30, 0)), w->Picture1->mapToGlobal(QPointF(medio + QPoint(30, 0))),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w->Picture1, &mover);
  EXPECT_TRUE(w->Panel7->isVisible());
  QTest::mouseRelease(w->Picture1, Qt::LeftButton, Qt::NoModifier, medio + QPoint(30, 0));
  EXPECT_FALSE(w->Panel7->isVisible());

  // Member 3 (joints 3 and 4) brought near the drawing's bottom right corner.
  const QPoint abajo = (Junta(3) + Junta(4)) / 2;
  DesplazamientoX += static_cast<float>(w->Picture1->width() - 40 - abajo.x());
  DesplazamientoY += static_cast<float>(w->Picture1->height() - 12 - abajo.y());
  w->Redibujar();
  const QPoint pulsado = (Junta(3) + Junta(4)) / 2;
  QTest::mousePress(w->Picture1, Qt::LeftButton, Qt::NoModifier, pulsado);
  QTest::qWait(260);
  ASSERT_TRUE(w->Panel7->isVisible());
  const QPoint origen = w->Picture1->mapTo(w.get(), pulsado);
  EXPECT_EQ(w->Panel7->x(), origen.x() - w->Panel7->width() + 13);
  EXPECT_EQ(w->Panel7->y(), origen.y() - w->Panel7->height() + 20);
  QTest::mouseRelease(w->Picture1, Qt::LeftButton, Qt::NoModifier, pulsado);
}

// The joint read-out gives way to the pointer that reaches it; the tips keep quiet while the
// load-case list has the focus.
TEST_F(ComandosLosaF, LecturaYTipsDeLaVentana) {
  auto w = Abrir();
  QTest::mouseMove(w->Picture1, Junta(6));
  ASSERT_TRUE(w->Panel6->isVisible());
  QEnterEvent entrar(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(w->LabelNJ, &entrar);
  EXPECT_FALSE(w->Panel6->isVisible());

  Pulsar(*w, "ID_VerPCol");
  ASSERT_TRUE(w->Combo1->isVisible());
  w->Combo1->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(w->Tip1->Enabled());
  w->Picture1->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(w->Tip1->Enabled());
}

// Accepting the member table or a section change gives up the list of sections, which would
// otherwise list the old beam types.
TEST_F(ComandosLosaF, TablasDeMiembrosYSeccionesCierranLasSecciones) {
  const struct {
    const char* que;
    const char* dialogo;
    std::function<void(QWidget*)> paso;
    std::function<void(LosaF&)> clic;
  } casos[] = {
      {"Secciones", "LosaFTV",
       [](QWidget* d) {
         auto* tv = static_cast<LosaFTV*>(d);
         tv->Check1->PerformClick();
         tv->Spread1->entrada(2, 1, QStringLiteral("0.3"));
         tv->reject();
       },
       [](LosaF& w) { w.QzButton34->PerformClick(); }},
      {"Editar Miembros", "LosaFMiembros",
       [](QWidget* d) {
         auto* t = static_cast<LosaFMiembros*>(d);
         t->Spread1->entrada(3, 1, QStringLiteral("2"));
         t->Aceptar();
       },
       [](LosaF& w) { w.QzButton8->PerformClick(); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    auto w = Abrir();
    Pulsar(*w, "ID_SDM");
    ASSERT_TRUE(w->QzPanel1->isVisible());
    Guion g;
    g.Responder({1, 1});
    g.Paso(QString::fromLatin1(c.dialogo), c.paso);
    c.clic(*w);
    EXPECT_TRUE(g.PasosCumplidos());
    EXPECT_EQ(w->LosaModificada, -1);
    EXPECT_FALSE(w->QzPanel1->isVisible());
    EXPECT_FALSE(w->Herramienta(QStringLiteral("ID_SDM"))->isChecked());
    w->FijarModificada(0);
  }
}

// The analysis buttons lie in the drawing's top right corner, 3 pixels in; the panels the tools
// open come under them (the section filter at their left edge, 3 pixels down; the column-load
// case at the drawing's right edge, 4 pixels down), also after the window changes size.
TEST_F(ComandosLosaF, PanelesSobreElDibujo) {
  auto w = Abrir();
  ASSERT_EQ(w->QzPanel4->parentWidget(), w->Picture1);
  const auto comprobar = [&](const char* cuando) {
    const QRect p4 = w->QzPanel4->geometry();
    EXPECT_TRUE(w->QzPanel4->isVisible()) << cuando;
    EXPECT_EQ(p4.topLeft(), QPoint(w->Picture1->width() - p4.width() - 3, 3)) << cuando;
    EXPECT_EQ(w->QzPanel1->pos(), QPoint(p4.x(), p4.y() + p4.height() + 3)) << cuando;
    EXPECT_EQ(w->QzPanel3->pos(), QPoint(w->Picture1->width() - w->QzPanel3->width() - 3, p4.y() + p4.height() + 4))
        << cuando;
  };
  Pulsar(*w, "ID_SDM");
  Pulsar(*w, "ID_VerPCol");
  ASSERT_TRUE(w->QzPanel1->isVisible());
  ASSERT_TRUE(w->QzPanel3->isVisible());
  comprobar("on opening");
  w->resize(w->width() - 60, w->height() - 40);
  QApplication::processEvents();
  comprobar("after a resize");
}

// A member drawn by hand starts on beam type 1, whatever type its neighbours have.
TEST_F(ComandosLosaF, MiembroAnexadoAManoEsDelTipoUno) {
  auto w = Abrir();
  ASSERT_NE(ModeloLosaF.VT[12], 1) << "member 12, beside the new one, is of another type";
  w->QzButton2->PerformClick();
  for (int32_t j : {10, 2, 2}) {
    QTest::mousePress(w->Picture1, Qt::LeftButton, Qt::NoModifier, Junta(j));
    QTest::mouseRelease(w->Picture1, Qt::LeftButton, Qt::NoModifier, Junta(j));
  }
  ASSERT_EQ(ModeloLosaF.NMiembros, 18);
  EXPECT_EQ(ModeloLosaF.VT[18], 1);
}

// The mat commands' afterwards: the load cases refill the column-load list, a regenerated grid
// is marked modified, and the image export leaves the whole mat in sight.
TEST_F(ComandosLosaF, DespuesDeLosComandosDeLaLosa) {
  struct Caso {
    const char* que;
    std::function<void(LosaF&, Guion&)> accion;
    std::function<void(LosaF&)> comprobar;
  };
  const Caso casos[] = {
      {"Casos Carga",
       [](LosaF& w, Guion& g) {
         Pulsar(w, "ID_VerPCol");
         ASSERT_EQ(w.Combo1->ListCount(), 1);
         g.Responder({1, 1});
         g.Paso(QStringLiteral("LosaFCombinaciones"), [](QWidget* d) {
           auto* c = static_cast<LosaFCombinaciones*>(d);
           c->CasosPorDefecto();
           c->Aceptar();
         });
         w.QzButton14->PerformClick();
       },
       [](LosaF& w) {
         EXPECT_EQ(ModeloLosaF.NCasos, 4);
         EXPECT_EQ(w.Combo1->ListCount(), 4);
         EXPECT_EQ(w.LosaModificada, -1);
       }},
      {"Generar",
       [](LosaF& w, Guion& g) {
         g.Responder({1});  // generate: the column loads and combinations go without a question of their own
         g.Paso(QStringLiteral("NuevaLosaF"), [](QWidget* d) {
           GenerarGridDosPorDos(*static_cast<NuevaLosaF*>(d));
         });
         w.QzButton5->PerformClick();
         ASSERT_EQ(g.mensajes.size(), 1);
         EXPECT_TRUE(g.mensajes[0].texto.endsWith(QStringLiteral("\n¿Generar los Datos Automáticamente?")));
       },
       [](LosaF& w) {
         EXPECT_EQ(ModeloLosaF.NJuntas, 4);
         EXPECT_EQ(ModeloLosaF.NColumnas, 0);
         EXPECT_EQ(w.LosaModificada, -1);
       }},
      {"Imagen",
       [](LosaF& w, Guion&) {
         FactorZoom = 2;
         DesplazamientoX = 30;
         w.Redibujar();
         w.Button1->PerformClick();
       },
       [](LosaF&) {
         EXPECT_EQ(FactorZoom, 1);
         EXPECT_EQ(DesplazamientoX, 0);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto w = Abrir();
    {
      Guion g;
      c.accion(*w, g);
      EXPECT_TRUE(g.PasosCumplidos());
    }
    c.comprobar(*w);
    w->FijarModificada(0);
  }
}

// The view filters, the marking tools and the pan tool pressed in every order: a pressed view
// tool is the view shown (the principal members under FiltroVista 3, one section's members under
// 6 with their panel), the whole mat once the section's tool is released; one marking tool at a
// time, and pressing one releases the zoom or pan tool that is on (the stationary zoom, whose
// menu entry was a second tool of that name, never came on).
TEST_F(ComandosLosaF, HerramientasDeVistaYMarcadoEnCualquierOrden) {
  struct Caso {
    const char* orden;  // P principal, S section, M the marking tool, Z the zoom or pan tool
    bool principal, seccion, marca, zoom;
    ModoVistaLosaF filtro;
  };
  const Caso casos[] = {
      {"P S M", false, false, true, false, ModoVistaLosaF::Completa},
      {"P M S", false, true, false, false, ModoVistaLosaF::Dimensiones},
      {"S P M", false, false, true, false, ModoVistaLosaF::Completa},
      {"S M P", true, false, true, false, ModoVistaLosaF::Principal},
      {"M P S", false, true, false, false, ModoVistaLosaF::Dimensiones},
      {"M S P", true, false, false, false, ModoVistaLosaF::Principal},
      {"S P", true, false, false, false, ModoVistaLosaF::Principal},
      {"S P P", false, false, false, false, ModoVistaLosaF::Completa},
      {"P S", false, true, false, false, ModoVistaLosaF::Dimensiones},
      {"P S S", false, false, false, false, ModoVistaLosaF::Completa},
      {"S P S", false, true, false, false, ModoVistaLosaF::Dimensiones},
      {"P M", false, false, true, false, ModoVistaLosaF::Completa},
      {"Z M", false, false, true, false, ModoVistaLosaF::Completa},
      {"M Z", false, false, true, true, ModoVistaLosaF::Completa},
      {"M Z M", false, false, false, false, ModoVistaLosaF::Completa},
      {"P S Z M", false, false, true, false, ModoVistaLosaF::Completa},
  };
  const std::pair<const char*, ModoSeleccionLosaF> marcas[] = {{"ID_SJuntas", ModoSeleccionLosaF::Juntas},
                                                               {"ID_SVigas", ModoSeleccionLosaF::Vigas},
                                                               {"ID_SVigasX", ModoSeleccionLosaF::VigasX},
                                                               {"ID_SVigasY", ModoSeleccionLosaF::VigasY}};
  const std::pair<const char*, ModoZoomLosaF> zooms[] = {{"ID_ZoomWindows", ModoZoomLosaF::ZoomWindows},
                                                          {"ID_ZoomRealtime", ModoZoomLosaF::ZoomRealtime},
                                                          {"ID_ZoomEstacionario", ModoZoomLosaF::ZoomEstacionario},
                                                          {"ID_PanRealtime", ModoZoomLosaF::PanRealtime}};
  auto w = Abrir();
  const auto herramienta = [&](const char* id) { return w->Herramienta(QLatin1String(id)); };
  for (const auto& [marca, modo] : marcas)
    for (const auto& [zoom, suZoom] : zooms)
      for (const Caso& c : casos) {
        if (zoom != zooms[0].first && !std::strchr(c.orden, 'Z')) continue;
        SCOPED_TRACE(std::string(c.orden) + " with " + marca + " and " + zoom);
        if (herramienta("ID_Principal")->isChecked()) herramienta("ID_Principal")->trigger();
        w->InicializarArrow();
        for (const QString& paso : QString::fromLatin1(c.orden).split(QLatin1Char(' '))) {
          const char* id = paso == "P" ? "ID_Principal" : paso == "S" ? "ID_SDM" : paso == "Z" ? zoom : marca;
          herramienta(id)->trigger();
        }
        EXPECT_EQ(herramienta("ID_Principal")->isChecked(), c.principal);
        EXPECT_EQ(herramienta("ID_SDM")->isChecked(), c.seccion);
        EXPECT_EQ(w->QzPanel1->isVisible(), c.seccion);
        EXPECT_EQ(EstadoGraficoLosaF.ModoMarcadoLosaF, c.filtro);
        for (const auto& [otra, suyo] : marcas)
          EXPECT_EQ(herramienta(otra)->isChecked(), c.marca && suyo == modo) << otra;
        EXPECT_EQ(EstadoGraficoLosaF.ModoSeleccion, c.marca ? modo : ModoSeleccionLosaF::Ninguno);
        for (const auto& [otro, suyo] : zooms)
          EXPECT_EQ(herramienta(otro)->isChecked(), c.zoom && suyo == suZoom) << otro;
        EXPECT_EQ(EstadoGraficoLosaF.ModoZoom, c.zoom ? suZoom : ModoZoomLosaF::Ninguno);
      }
}
