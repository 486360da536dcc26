// The diagram window and the two report windows driven as a user drives them: clicks on the
// view buttons, the toolbar's tools, the line list, the case list, the sheet tabs and the
// buttons, and keys.
#include <gtest/gtest.h>

#include <functional>

#include <QClipboard>
#include <QMenu>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QRadioButton>
#include <QWheelEvent>

#include "Guion.h"
#include "controls/base/Twips.h"
#include "controls/combo/VyrCombo.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/SalidaLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "mat/ui/DialogosEdicionLosaF.h"
#include "mat/ui/LosaFDiagramas.h"
#include "mat/ui/OpcionesLosaF.h"
#include "mat/ui/ReportesLosaF.h"
#include "platform/grid/Grid.h"
#include "reports/engine/DibujoExportacion.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/ui/ExportarGrafico.h"
#include "reports/ui/ArchivosExportados.h"
#include "reports/ui/ImpreReport.h"
#include "reports/ui/OpcionImpreExcel2.h"
#include "controls/option/VyrOption.h"
#include "reports/ui/OpcionesGrafico.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

QWidget* Herramienta(LosaFDiagramas& w, const char* id) {
  return w.Menu1->widgetForAction(w.findChild<QAction*>(QLatin1String(id)));
}

// The drawing alone, without the panels and the toolbar that stand on it.
QImage Lienzo(LosaFDiagramas& w) {
  QApplication::processEvents();
  QImage imagen(w.Picture1()->size(), QImage::Format_ARGB32);
  w.Picture1()->render(&imagen, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return imagen;
}

void ClicFila(Grid* g, int fila) {
  const QRect r = g->visualRect(g->model()->index(fila - 1, g->columnCount() - 1));
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

TEST(VentanaDiagramasLosaF, VistasHerramientasLineasYCasosConClicsYTeclas) {
  LosaTresPorDosAnalizada(QStringLiteral("vdiag"), true, true);
  OpcionCuadricula = -1;
  LosaFDiagramas w;
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QAction* escala = w.findChild<QAction*>(QStringLiteral("ID_Escala"));
  QAction* cuadricula = w.findChild<QAction*>(QStringLiteral("ID_Cuadricula"));
  ASSERT_NE(escala, nullptr);
  ASSERT_NE(cuadricula, nullptr);

  // At the first display: the design of line 1, the envelope caption in place of the list,
  // the scale switch off and disabled, the grid switch as the program-wide setting.
  EXPECT_EQ(w.Linea->text(), QStringLiteral("LÍNEA RESISTENTE LRX ( 1 ) Dirección X"));
  EXPECT_TRUE(w.QzButton3->Value());
  EXPECT_FALSE(w.Combo1->isVisible());
  EXPECT_TRUE(w.LblDiseno->isVisible());
  EXPECT_FALSE(escala->isEnabled());
  EXPECT_TRUE(cuadricula->isChecked());

  // The shear and moment view: the case list comes back and the scale switch is enabled.
  Clic(w.QzButton1);
  EXPECT_TRUE(w.QzButton1->Value());
  EXPECT_FALSE(w.QzButton3->Value());
  EXPECT_TRUE(w.Combo1->isVisible());
  EXPECT_FALSE(w.LblDiseno->isVisible());
  EXPECT_TRUE(escala->isEnabled());
  EXPECT_EQ(w.Combo1->ListIndex(), 2) << "the fifth entry, or the last of a shorter list";
  EXPECT_EQ(w.Combo1->Text(), QStringLiteral("1.20 CP+1.60 CV"));
  const QImage comun = Lienzo(w);

  // Each line on its own scale changes the drawing; extents brings the common scale back.
  Clic(Herramienta(w, "ID_Escala"));
  EXPECT_TRUE(escala->isChecked());
  EXPECT_TRUE(w.escalaPorLinea());
  EXPECT_NE(Lienzo(w), comun);
  Clic(Herramienta(w, "ID_ZoomExtents"));
  EXPECT_FALSE(escala->isChecked());
  EXPECT_FALSE(w.escalaPorLinea());
  EXPECT_EQ(Lienzo(w), comun);

  // The background grid: off for this window and every other design window, then on again.
  const auto fondo = [&] { return Lienzo(w).pixel(80, 3) & 0xFFFFFF; };
  EXPECT_EQ(fondo(), 0xE2E8EFu);
  Clic(Herramienta(w, "ID_Cuadricula"));
  EXPECT_EQ(OpcionCuadricula, 0);
  EXPECT_EQ(fondo(), 0xFFFFFFu);
  Clic(Herramienta(w, "ID_Cuadricula"));
  EXPECT_EQ(OpcionCuadricula, -1);
  EXPECT_EQ(fondo(), 0xE2E8EFu);

  // Another case from the list by the keyboard redraws.
  const QImage caso1 = Lienzo(w);
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.Combo1->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);  // the combo box steps with the arrows
  EXPECT_EQ(w.Combo1->ListIndex(), 1);
  EXPECT_NE(Lienzo(w), caso1);

  // A line picked in the list with the mouse; the caption follows; the arrows walk the lines.
  ClicFila(w.Spread1, 4);
  EXPECT_EQ(w.linea(), 4);
  EXPECT_EQ(w.Linea->text(), QStringLiteral("LÍNEA RESISTENTE LRY ( 1 ) Dirección Y"));
  QTest::keyClick(w.Picture1(), Qt::Key_Left);
  EXPECT_EQ(w.linea(), 3);
  EXPECT_EQ(w.Linea->text(), QStringLiteral("LÍNEA RESISTENTE LRX ( 3 ) Dirección X"));
  QTest::keyClick(w.Picture1(), Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_NEAR(w.zoom(), 1.1, 1e-12);
  QTest::keyClick(w.Picture1(), Qt::Key_Right);
  EXPECT_EQ(w.zoom(), 1.0) << "another line comes back to extents";

  // The deflected shape: the list stays, the scale switch is disabled.
  Clic(w.QzButton2);
  EXPECT_TRUE(w.QzButton2->Value());
  EXPECT_TRUE(w.Combo1->isVisible());
  EXPECT_EQ(w.Combo1->List(2), QStringLiteral("CP + CV")) << "the deflected shape lists sums of cases";
  EXPECT_FALSE(escala->isEnabled());

  // Esc closes the window whichever control has the focus.
  w.Spread1->setFocus();
  QTest::keyClick(w.Spread1, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

// The window is captioned with the mat's title from the project's list, in capitals, and opens
// maximised.
TEST(VentanaDiagramasLosaF, TituloConElDeLaLosa) {
  LosaTresPorDosAnalizada(QStringLiteral("vtitulo"), false, false);
  AbrirBaseProyecto(CaminoProyecto);
  ASSERT_TRUE(GuardarLosa(ConexionProyecto, ModeloLosaF));
  ASSERT_TRUE(EscribirFilaLosa(ConexionProyecto, ModeloLosaF.Nombre, QStringLiteral("Losa de Fundación Norte")));
  {
    LosaFDiagramas w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("RESULTADOS DEL ANÁLISIS Y DISEÑO (LOSA DE FUNDACIÓN NORTE)"));
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    // The line list's rows and its header row are 20 points high.
    EXPECT_NEAR(w.Spread1->altoFila(1), 20, 0.5) << "whole pixels";
    EXPECT_NEAR(w.Spread1->altoEncabezado(1), 20, 0.5);
  }
  ConexionProyecto.cerrar();
}

TEST(VentanaDiagramasLosaF, RetornoCierra) {
  LosaTresPorDosAnalizada(QStringLiteral("vdiagr"), true, true);
  LosaFDiagramas w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  Clic(w.QzButton8);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

// The line's name stands on the drawing's top left and the view buttons with the case list on its
// top right, 3 px in, the toolbar under them; the line list is 3,315 twips wide. A window too
// narrow for both panels side by side keeps the view panel at the top, over the line's.
TEST(VentanaDiagramasLosaF, PanelesSobreElDibujo) {
  LosaTresPorDosAnalizada(QStringLiteral("vdpan"), true, true);
  LosaFDiagramas w;
  w.showNormal();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.Spread1->width(), 221);
  for (const bool ancha : {true, false}) {
    w.resize(ancha ? QSize(1280, 760) : QSize(1000, 640));
    QApplication::processEvents();
    QWidget* dibujo = w.Picture1();
    ASSERT_EQ(w.Panel3->parentWidget(), dibujo);
    ASSERT_EQ(w.QzPanel3->parentWidget(), dibujo);
    ASSERT_EQ(w.Menu1->parentWidget(), dibujo);
    EXPECT_EQ(w.Linea->parentWidget(), w.Panel3);
    EXPECT_EQ(w.Panel3->pos(), QPoint(3, 3));
    const QRect vistas = w.QzPanel3->geometry();
    EXPECT_EQ(vistas.right(), dibujo->width() - 4) << ancha;
    EXPECT_EQ(vistas.top(), 3) << ancha;
    if (ancha) {
      EXPECT_FALSE(vistas.intersects(w.Panel3->geometry())) << "side by side where both fit";
    }
    EXPECT_FALSE(w.Menu1->geometry().intersects(vistas)) << ancha;
    EXPECT_FALSE(w.Menu1->geometry().intersects(w.Panel3->geometry())) << ancha;
    EXPECT_TRUE(dibujo->rect().contains(w.Menu1->geometry())) << ancha;
    int x = -1;
    for (VyrButton* b : {w.QzButton3, w.QzButton1, w.QzButton2}) {
      EXPECT_EQ(b->parentWidget(), w.QzPanel3);
      EXPECT_GT(b->x(), x) << b->objectName().toStdString();
      x = b->geometry().right();
    }
    EXPECT_GT(w.LblDiseno->x(), x);
    const QRect diseno = w.LblDiseno->geometry();
    w.ElegirVista(VistaDiagramaLosaF::CortesMomentos);
    QApplication::processEvents();
    EXPECT_EQ(w.Combo1->x(), diseno.x()) << "the list and the envelope caption share one spot";
    EXPECT_EQ(w.Combo1->width(), diseno.width());
    EXPECT_EQ(w.QzPanel3->geometry(), vistas) << "the panel keeps its size in every view";
    w.ElegirVista(VistaDiagramaLosaF::Diseno);
  }
}

// Esc closes the window whichever control has the focus, the open case list included (the list
// is a window of its own and would take the key for itself).
TEST(VentanaDiagramasLosaF, EscapeCierraDesdeCadaControl) {
  LosaTresPorDosAnalizada(QStringLiteral("vdesc"), true, true);
  const struct {
    const char* caso;
    std::function<QWidget*(LosaFDiagramas&)> foco;
  } casos[] = {
      {"grid", [](LosaFDiagramas& w) -> QWidget* {
         w.Spread1->setFocus();
         return w.Spread1;
       }},
      {"drawing", [](LosaFDiagramas& w) {
         w.Picture1()->setFocus();
         return w.Picture1();
       }},
      {"closed list", [](LosaFDiagramas& w) {
         w.Combo1->setFocus(Qt::TabFocusReason);
         QApplication::processEvents();
         return QApplication::focusWidget();
       }},
      {"open list", [](LosaFDiagramas& w) {
         w.Combo1->setFocus(Qt::TabFocusReason);
         w.Combo1->AbrirLista();
         return w.Combo1->Lista();
       }},
  };
  for (const auto& c : casos) {
    LosaFDiagramas w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    Clic(w.QzButton1);
    QWidget* destino = c.foco(w);
    QApplication::processEvents();
    QTest::keyClick(destino, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible()) << c.caso;
    EXPECT_FALSE(w.Combo1->ListaAbierta()) << c.caso;
  }
}

// The wheel zooms only the drawing that has the focus. The export tool draws the smaller picture
// and leaves the focus where it was; "Exportar Imagen" draws the larger one and gives the focus
// to the drawing.
TEST(VentanaDiagramasLosaF, RuedaConFocoYLasDosExportaciones) {
  LosaTresPorDosAnalizada(QStringLiteral("vdrueda"), true, true);
  LosaFDiagramas w;
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  const auto rueda = [&](int delta) {
    const QPointF p = QRectF(w.Picture1()->rect()).center();
    QWheelEvent e(p, w.Picture1()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.Picture1(), &e);
  };
  w.Spread1->setFocus();
  rueda(120);
  EXPECT_EQ(w.zoom(), 1.0) << "the line list has the focus";
  w.Picture1()->setFocus();
  rueda(120);
  EXPECT_NEAR(w.zoom(), 1.1, 1e-12);
  rueda(-240);
  EXPECT_NEAR(w.zoom(), 0.9, 1e-12) << "one step per notch towards the user";

  // A right click on the drawing pops up "Pantalla"; an entry chosen there acts as its tool.
  const QStringList entradas = {QStringLiteral("Zoom In"), QStringLiteral("Zoom Out"), QStringLiteral("|"),
                                QStringLiteral("Pan Realtime"), QStringLiteral("|"), QStringLiteral("Zoom Extents")};
  const struct {
    const char* entrada;
    double zoom;
    bool pan;
  } elegidas[] = {{"Zoom In", 1.0, false}, {"Zoom Out", 0.9, false}, {"Pan Realtime", 0.9, true}, {"Zoom Extents", 1.0, false}};
  for (const auto& e : elegidas) {
    QStringList vistas;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* a : menu->actions()) vistas << (a->isSeparator() ? QStringLiteral("|") : a->text());
      for (QAction* a : menu->actions())
        if (a->text() == QLatin1String(e.entrada)) menu->setActiveAction(a);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(w.Picture1(), Qt::RightButton, {}, w.Picture1()->rect().center());
    EXPECT_EQ(vistas, entradas) << e.entrada;
    EXPECT_NEAR(w.zoom(), e.zoom, 1e-12) << e.entrada;
    EXPECT_EQ(w.panActivo(), e.pan) << e.entrada;
  }
  w.EjecuteZoomExtents();

  const struct {
    bool boton;
    QWidget* foco;  // where the focus is when the export window closes
  } casos[] = {{false, w.Spread1}, {true, w.Picture1()}};
  for (const auto& c : casos) {
    w.Spread1->setFocus();
    QSize exportada;
    Guion guion;
    guion.Paso(QStringLiteral("ExportarGrafico"), [&](QWidget* d) {
      exportada = static_cast<ExportarGrafico*>(d)->ImagenMostrada().size();
      EXPECT_EQ(ModoExportacion, -1);
      d->close();
    });
    if (c.boton) Clic(w.Button1);
    else w.findChild<QAction*>(QStringLiteral("ID_ExportarG"))->trigger();
    EXPECT_TRUE(guion.PasosCumplidos());
    EXPECT_EQ(exportada, TamanoDibujoExportacion(10, c.boton)) << c.boton;
    EXPECT_EQ(ModoExportacion, 0);
    EXPECT_TRUE(DibujoExportacion(10).isNull());
    EXPECT_EQ(w.focusWidget(), c.foco) << c.boton;
  }
}

// The focus goes back to the drawing after a view button and after a case chosen from the
// dropped-down list (a case stepped with the keys keeps the list's focus); the wheel steps once
// per 120 of delta, however finely it comes; a pan drag's hand stays after the release until pan
// mode is switched on again, a middle-button drag's goes.
TEST(VentanaDiagramasLosaF, FocoRuedaFinaYPunteroDelArrastre) {
  LosaTresPorDosAnalizada(QStringLiteral("vdfoco"), true, true);
  LosaFDiagramas w;
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  for (VyrButton* b : {w.QzButton1, w.QzButton2, w.QzButton3}) {
    w.Spread1->setFocus();
    Clic(b);
    EXPECT_EQ(QApplication::focusWidget(), w.Picture1()) << b->objectName().toStdString();
  }
  Clic(w.QzButton1);
  w.Combo1->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_TRUE(w.Combo1->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == w.Combo1)
      << "a keyboard step stays in the list";
  emit w.Combo1->DropDown();
  w.Combo1->SetListIndex(0);
  EXPECT_EQ(QApplication::focusWidget(), w.Picture1()) << "a case chosen from the dropped-down list";

  const auto rueda = [&](int delta) {
    const QPointF p = QRectF(w.Picture1()->rect()).center();
    QWheelEvent e(p, w.Picture1()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.Picture1(), &e);
  };
  const struct {
    std::vector<int> deltas;
    double zoom;
  } ruedas[] = {{{30, 30, 30, 30}, 1.1}, {{120}, 1.1}, {{240}, 1.2}, {{-60, -20, -40}, 0.9}, {{50, 50}, 1.0}};
  for (const auto& r : ruedas) {
    w.EjecuteZoomExtents();
    w.Picture1()->setFocus();
    for (int d : r.deltas) rueda(d);
    EXPECT_NEAR(w.zoom(), r.zoom, 1e-12) << r.deltas.size() << " events from " << r.deltas[0];
  }

  QWidget* lienzo = w.Picture1();
  const auto puntero = [&] { return lienzo->testAttribute(Qt::WA_SetCursor) ? lienzo->cursor().shape() : Qt::ArrowCursor; };
  QAction* pan = w.findChild<QAction*>(QStringLiteral("ID_PanRealtime"));
  pan->trigger();
  ASSERT_TRUE(w.panActivo());
  EXPECT_EQ(puntero(), Qt::OpenHandCursor);
  const QPoint a = lienzo->rect().center();
  QTest::mousePress(lienzo, Qt::LeftButton, {}, a);
  QMouseEvent mueve(QEvent::MouseMove, QPointF(a + QPoint(20, 10)), lienzo->mapToGlobal(QPointF(a + QPoint(20, 10))),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(lienzo, &mueve);
  QTest::mouseRelease(lienzo, Qt::LeftButton, {}, a + QPoint(20, 10));
  EXPECT_EQ(puntero(), Qt::ClosedHandCursor) << "the drag's hand stays after the release";
  QTest::mouseMove(lienzo, a);
  EXPECT_EQ(puntero(), Qt::ClosedHandCursor);
  pan->trigger();
  pan->trigger();
  EXPECT_EQ(puntero(), Qt::OpenHandCursor) << "pan mode switched on again";
  QTest::mousePress(lienzo, Qt::MiddleButton, {}, a);
  EXPECT_EQ(puntero(), Qt::ClosedHandCursor);
  QTest::mouseRelease(lienzo, Qt::MiddleButton, {}, a);
  EXPECT_EQ(puntero(), Qt::ArrowCursor) << "a middle-button drag leaves the default pointer";
}

// "Exportar Gráficos": every line drawn with the view's switches as they stand (the per-line
// scale kept from the first line to the last); once the drawing report closes, the line the
// pictures started from is shown again at extents, the scale switch released.
TEST(VentanaDiagramasLosaF, GraficosDeTodasLasLineasConLaEscalaDeLaVista) {
  LosaTresPorDosAnalizada(QStringLiteral("vdgraf"), true, true);
  LosaFDiagramas w;
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  Clic(w.QzButton1);
  ClicFila(w.Spread1, 3);
  ASSERT_EQ(w.linea(), 3);
  Clic(Herramienta(w, "ID_Escala"));
  ASSERT_TRUE(w.escalaPorLinea());

  // Each stored picture is the line drawn with its own scale, as the screen draws it.
  OpcionColorGrafico = 0;
  OpcionAlcanceGrafico[0] = 1;
  ASSERT_TRUE(w.GuardeGraficos().isEmpty());
  EXPECT_TRUE(w.escalaPorLinea()) << "walking the lines leaves the view's switches alone";
  EXPECT_EQ(w.linea(), 3);
  EXPECT_EQ(w.Linea->text(), QStringLiteral("LÍNEA RESISTENTE ") + w.Spread1->texto(1, 3));

  bool dialogo = false;
  {
    Guion g;
    g.Paso(QStringLiteral("OpcionGraficoE"), [](QWidget* d) {
      auto* o = static_cast<OpcionGraficoE*>(d);
      o->Todas->SetValue(true);
      o->Aceptar();
    });
    g.Paso(QStringLiteral("ImpreGrafico"), [&](QWidget* d) {
      dialogo = true;
      EXPECT_TRUE(w.escalaPorLinea()) << "the pictures were drawn with the switch as it stood";
      static_cast<ImpreReport*>(d)->reject();
    });
    Clic(w.QzButton11);
    EXPECT_TRUE(g.PasosCumplidos());
  }
  EXPECT_TRUE(dialogo);
  EXPECT_EQ(w.linea(), 3);
  EXPECT_EQ(w.Linea->text(), QStringLiteral("LÍNEA RESISTENTE ") + w.Spread1->texto(1, 3));
  EXPECT_FALSE(w.escalaPorLinea());
  EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("ID_Escala"))->isChecked());
  EXPECT_EQ(w.zoom(), 1.0);
  EXPECT_FALSE(w.QzPanelP->isVisible());
  EXPECT_EQ(RespuestaOpcionGrafico, 0);
}

// The analysis report: the tabs show each sheet and the count of its rows; Esc closes.
TEST(VentanaReportesLosaF, PestanasYEscapeDelAnalisis) {
  LosaTresPorDosAnalizada(QStringLiteral("vrepa"), true, true);
  ReporteLosaF w(ReporteLosaF::Tipo::Analisis);
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  auto* barra = w.findChild<QTabWidget*>()->tabBar();
  const struct {
    int hoja;
    int filas;
  } casos[] = {{2, ModeloLosaF.NJuntas}, {3, ModeloLosaF.NJuntas}, {1, ModeloLosaF.NMiembros}};
  for (const auto& c : casos) {
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(c.hoja - 1).center());
    EXPECT_EQ(w.hojaVisible(), c.hoja);
    EXPECT_EQ(w.textoFilas(), QString::number(c.filas)) << c.hoja;
  }
  ClicFila(w.hoja(1), 3);
  EXPECT_EQ(w.hoja(1)->filaActiva(), 3);
  QTest::keyClick(w.hoja(1), Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

// The analysis report printed the general data left in memory: another project's, or those of a
// read that was refused. Each report prints the mat's own as the project holds them, and none that
// their read or its own calculation refuses: the analysis refuses only a Ks or an f'c not above 0,
// the design also fy of 0 and a cover that leaves no depth. None printed means the options too:
// a "No" for shear deformation or punching that was never read is false. Filling a report never
// writes to the project, not even the default row of an empty LosaFG.
TEST(VentanaReportesLosaF, GeneralesDelReporteSonLosDelProyectoYAceptados) {
  using T = ReporteLosaF::Tipo;
  const struct {
    const char* que;
    T tipo;
    const char* cambio;
    QVariant fc;  // null: none printed
  } casos[] = {
      {"the project's own, not memory's", T::Analisis, "UPDATE LosaFG SET FC = 210", 210},
      {"f'c that reads as no number", T::Analisis, "UPDATE LosaFG SET FC = 'alta'", QVariant()},
      {"a cover the analysis takes", T::Analisis, "UPDATE LosaFG SET FC = 210, D8 = 99999", 210},
      {"fy 0, which the analysis takes", T::Analisis, "UPDATE LosaFG SET FY = 0", 250},
      {"Ks 0, which the analysis refuses", T::Analisis, "UPDATE LosaFG SET Balasto = 0", QVariant()},
      {"f'c 0, which the analysis refuses", T::Analisis, "UPDATE LosaFG SET FC = 0", QVariant()},
      {"no general data", T::Analisis, "DELETE FROM LosaFG", QVariant()},
      {"a cover the design refuses", T::Diseno, "UPDATE LosaFG SET FC = 210, D8 = 99999", QVariant()},
      {"fy 0, which the design refuses", T::Diseno, "UPDATE LosaFG SET FY = 0", QVariant()},
      {"the design's own", T::Diseno, "UPDATE LosaFG SET FC = 210", 210},
      {"no general data, design", T::Diseno, "DELETE FROM LosaFG", QVariant()},
  };
  LosaTresPorDosAnalizada(QStringLiteral("vrepg"), false, false);
  auto filasGenerales = [] {
    Conexion cx;
    AbrirConexion(cx, CaminoProyecto);
    Registros rs;
    AbrirRecordset(cx, rs, QStringLiteral("LosaFG"));
    return rs.cantidad();
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    {
      Conexion cx;
      AbrirConexion(cx, CaminoProyecto);
      ASSERT_TRUE(cx.ejecutar(QStringLiteral("DELETE FROM LosaFG")));
      ASSERT_TRUE(cx.ejecutar(QStringLiteral("INSERT INTO LosaFG (Qadm, FC, FY, D8, Balasto, Shear, Punzonado) "
                                             "VALUES (2, 250, 4200, 0.05, 2000, -1, -1)")));
      ASSERT_TRUE(cx.ejecutar(QString::fromUtf8(c.cambio)));
    }
    const int filas = filasGenerales();
    ReporteLosaF w(c.tipo);
    if (c.tipo == T::Analisis) {
      ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
    }
    DatosGeneralesDiseno.FC = 300;  // what another project left
    ASSERT_TRUE(w.LLeneDatos());
    DatosGeneralesDiseno.FC = 250;
    EXPECT_EQ(filasGenerales(), filas) << "the report wrote to the project";
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales"});
    ASSERT_EQ(base.Filas("Generales").size(), 1);
    const auto fila = base.Filas("Generales")[0];
    EXPECT_EQ(fila.value("FC").isNull(), c.fc.isNull());
    if (!c.fc.isNull()) {
      EXPECT_EQ(fila.value("FC").toInt(), c.fc.toInt());
    }
    for (const char* columna : {"Qadm", "FY", "D8", "Balasto", "Shear", "Punzonado"})
      EXPECT_EQ(fila.value(columna).isNull(), c.fc.isNull()) << columna;
    if (!c.fc.isNull()) {
      EXPECT_NE(fila.value("Shear").toInt(), 0) << "stored as ticked";
      EXPECT_NE(fila.value("Punzonado").toInt(), 0) << "stored as ticked";
    }
  }
}

// The spreadsheet button of both report windows: refused options give the sheet the focus back;
// options accepted and the save dialog cancelled leave the focus where it was.
TEST(VentanaReportesLosaF, FocoTrasLasOpcionesOElGuardadoCancelados) {
  LosaTresPorDosAnalizada(QStringLiteral("vrepf"), true, true);
  FijarSelectorGuardar([](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
  const struct {
    ReporteLosaF::Tipo tipo;
    bool aceptarOpciones;
    bool focoEnLaHoja;
  } casos[] = {{ReporteLosaF::Tipo::Analisis, false, true},
               {ReporteLosaF::Tipo::Analisis, true, false},
               {ReporteLosaF::Tipo::Diseno, false, true},
               {ReporteLosaF::Tipo::Diseno, true, false}};
  for (const auto& c : casos) {
    ReporteLosaF w(c.tipo);
    ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QWidget* antes = w.findChild<QTabWidget*>()->tabBar();
    antes->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), antes);
    Guion g;
    g.Paso(QStringLiteral("OpcionImpreExcel2"), [&c](QWidget* d) {
      if (c.aceptarOpciones) static_cast<OpcionImpreExcel2*>(d)->Exportar();
      else static_cast<OpcionImpreExcel2*>(d)->reject();
    });
    w.BotonExcel->PerformClick();
    EXPECT_TRUE(g.PasosCumplidos());
    EXPECT_EQ(w.focusWidget(), c.focoEnLaHoja ? static_cast<QWidget*>(w.hoja(w.hojaVisible())) : antes)
        << static_cast<int>(c.tipo) << " options accepted " << c.aceptarOpciones;
  }
  FijarSelectorGuardar({});
}

// The design report's panels keep their places at every size: the buttons centred on the window
// 100 twips above its bottom, the filter's panel just right of them and level with the buttons,
// the 945 x 405 twip count panel under the sheets 350 twips in from their right edge.
TEST(VentanaReportesLosaF, PanelesDelDisenoEnSusLugares) {
  LosaTresPorDosAnalizada(QStringLiteral("vrepp"), true, true);
  ReporteLosaF w(ReporteLosaF::Tipo::Diseno);
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  w.showNormal();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.Filtrar(2);
  QWidget* cuenta = w.findChild<QWidget*>(QStringLiteral("SSPanel1"));
  ASSERT_NE(cuenta, nullptr);
  for (const QSize tamano : {QSize(1200, 760), QSize(900, 640)}) {
    w.resize(tamano);
    QApplication::processEvents();
    const QRect panel = w.Panel1->geometry(), hojas = w.findChild<QTabWidget*>()->geometry();
    const int W = w.width(), H = w.height();
    EXPECT_NEAR(panel.left(), (W - panel.width()) / 2, 1) << W;
    EXPECT_NEAR(panel.top(), H - panel.height() - 100 / 15, 1) << H;
    EXPECT_EQ(w.indicadorFiltro_->pos(), QPoint(panel.left() + panel.width() + 1, panel.top() + w.BotonRetorno->y())) << W;
    EXPECT_EQ(cuenta->size(), QSize(63, 27));
    EXPECT_EQ(cuenta->pos(), QPoint(hojas.left() + hojas.width() - 63 - 23, hojas.top() + hojas.height() + 12)) << W;
  }
}

// The report windows' buttons at their widths, their tooltips titled by their tags in the
// window's tooltip control; the design window in Arial 9; the report each choice prints and each
// sheet's preview title and pages; a resize of the analysis report addresses its first sheet at
// cell (3, 1) whichever sheet is shown, the design report's does not.
TEST(VentanaReportesLosaF, BotonesTipsYRedimensionado) {
  LosaTresPorDosAnalizada(QStringLiteral("vrepb"), true, true);
  struct Boton {
    const char* nombre;
    int anchoTwips;
    const char* tag;
  };
  struct Vista {
    const char* titulo;
    int horizontal;
  };
  const struct {
    ReporteLosaF::Tipo tipo;
    std::vector<Boton> botones;
    bool redimensionMueve;
    const char* eleccion;   // the report-choice dialog
    int indices[2];         // the report printed for its first and its second option
    Vista vistas[3];        // the preview of each sheet
  } casos[] = {
      {ReporteLosaF::Tipo::Analisis,
       {{"VyrButton1", 2295, "Exportar a Excel"}, {"QzButton2", 2535, "Imprimir Pantalla"},
        {"QzButton10", 2625, "Exportar Reportes"}, {"QzButton8", 1605, ""}},
       true, "LosaFOpcion1", {9, 10},
       {{"SOLICITACIONES EN LOS MIEMBROS", 0}, {"DESPLAZAMIENTOS DE LAS JUNTAS", 0},
        {"REACCIONES Y ESFUERZOS EN LOS APOYOS", 0}}},
      {ReporteLosaF::Tipo::Diseno,
       {{"QzButton1", 2325, "Filtrar Miembros"}, {"VyrButton1", 2295, "Exportar a Excel"},
        {"QzButton2", 2535, "Imprimir Pantalla"}, {"QzButton10", 2415, "Exportar Reportes"}, {"QzButton8", 1605, ""}},
       false, "LosaFOpcion2", {11, 12},
       {{"DISEÑO DE LOS MIEMBROS POR FLEXION", 0}, {"DISEÑO DE LOS MIEMBROS POR CORTE", 1},
        {"REACCIONES Y ESFUERZOS EN LOS APOYOS", 0}}},
  };
  for (const auto& c : casos) {
    const bool diseno = c.tipo == ReporteLosaF::Tipo::Diseno;
    ReporteLosaF w(c.tipo);
    ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_NE(w.findChild<VyrToolTip*>(), nullptr) << diseno;
    for (const auto& b : c.botones) {
      auto* boton = w.findChild<VyrButton*>(QLatin1String(b.nombre));
      ASSERT_NE(boton, nullptr) << b.nombre;
      EXPECT_EQ(boton->width(), PixelesDeTwips(b.anchoTwips)) << diseno << " " << b.nombre;
      EXPECT_EQ(boton->geometry().top(), PixelesDeTwips(120)) << diseno << " " << b.nombre;
      EXPECT_EQ(boton->height(), PixelesDeTwips(675)) << diseno << " " << b.nombre;
      EXPECT_EQ(TipDe(boton).second, QLatin1String(b.tag)) << diseno << " " << b.nombre;
      EXPECT_FALSE(TipDe(boton).first.isEmpty()) << diseno << " " << b.nombre;
      EXPECT_TRUE(boton->toolTip().isEmpty()) << b.nombre << ": the tooltip control shows it";
    }
    if (diseno) {
      EXPECT_EQ(w.font().family(), QStringLiteral("Arial"));
      EXPECT_EQ(w.font().pointSize(), 9);
    }
    for (int opcion = 0; opcion < 2; ++opcion) {
      Guion g;
      int indice = -1;
      g.Paso(QLatin1String(c.eleccion), [opcion](QWidget* d) {
        auto* e = static_cast<EleccionReporteLosaF*>(d);
        (opcion == 0 ? e->QzOption1 : e->QzOption2)->SetValue(true);
        e->Aceptar();
      });
      g.Paso(QStringLiteral("ImpreReport"), [&](QWidget* d) {
        indice = IndiceReporte;
        static_cast<ImpreReport*>(d)->reject();
      });
      Clic(w.BotonReportes);
      EXPECT_TRUE(g.PasosCumplidos()) << g.ventanas.join(QLatin1Char(' ')).toStdString();
      EXPECT_EQ(indice, c.indices[opcion]) << diseno << " option " << opcion;
    }
    for (int n = 1; n <= 3; ++n) {
      w.MostrarHoja(n);
      Guion g;
      QString titulo;
      int horizontal = -1, centrar = -1;
      g.Paso(QStringLiteral("VistaPreviaR"), [&](QWidget* d) {
        titulo = TituloVistaPrevia;
        horizontal = HorizontalVistaPrevia;
        centrar = CentrarVistaPrevia;
        d->close();
      });
      Clic(w.BotonPantalla);
      EXPECT_TRUE(g.PasosCumplidos()) << diseno << " sheet " << n;
      EXPECT_EQ(titulo, QString::fromUtf8(c.vistas[n - 1].titulo)) << diseno << " sheet " << n;
      EXPECT_EQ(horizontal, c.vistas[n - 1].horizontal) << diseno << " sheet " << n;
      EXPECT_EQ(centrar, 1) << diseno << " sheet " << n;
    }
    w.MostrarHoja(2);
    w.hoja(1)->fijarCeldaActiva(1, 4);
    w.resize(w.width() - 40, w.height() - 30);
    QApplication::processEvents();
    EXPECT_EQ(w.hojaVisible(), 2) << diseno;
    EXPECT_EQ(w.hoja(1)->columnaActiva(), c.redimensionMueve ? 3 : 1) << diseno;
    EXPECT_EQ(w.hoja(1)->filaActiva(), c.redimensionMueve ? 1 : 4) << diseno;
  }
}

// The diagram window's tooltip control titles its buttons' tips by their tags.
TEST(VentanaDiagramasLosaF, TipsDeLosBotones) {
  LosaTresPorDosAnalizada(QStringLiteral("vdtips"), true, true);
  LosaFDiagramas w;
  EXPECT_NE(w.findChild<VyrToolTip*>(), nullptr);
  for (VyrButton* b : {w.QzButton1, w.QzButton2, w.QzButton3}) {
    EXPECT_FALSE(TipDe(b).first.isEmpty()) << b->objectName().toStdString();
    EXPECT_TRUE(b->toolTip().isEmpty()) << b->objectName().toStdString();
  }
}

// The design report: "Filtrar Miembros" through its dialog (members along X) shows the animated
// indicator and the return button's filtered picture; "Retorno" first clears the filter, then
// closes; Esc closes at once, filtered or not. The filter waits on the supports' sheet.
TEST(VentanaReportesLosaF, FiltroRetornoYEscapeDelDiseno) {
  LosaTresPorDosAnalizada(QStringLiteral("vrepd"), true, true);
  auto filtrarEnX = [](ReporteLosaF& w) {
    Guion guion;
    guion.Paso(QStringLiteral("FiltrarMiembros"), [](QWidget* d) {
      auto* f = static_cast<FiltrarMiembros*>(d);
      Clic(f->QzOption3);
      Clic(f->QzButton8);
    });
    Clic(w.BotonFiltrar);
    EXPECT_TRUE(guion.PasosCumplidos()) << guion.ventanas.join(QLatin1Char(' ')).toStdString();
  };
  ReporteLosaF w(ReporteLosaF::Tipo::Diseno);
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.BotonRetorno->Picture().toImage(), w.Image1.toImage());
  int enX = 0;
  for (int k = 1; k <= ModeloLosaF.NMiembros; ++k) enX += ModeloLosaF.MDir[static_cast<size_t>(k)] == 0;
  filtrarEnX(w);
  EXPECT_TRUE(w.filtrado());
  EXPECT_EQ(w.textoFilas(), QString::number(enX));
  EXPECT_TRUE(w.indicadorFiltro_->isVisible());
  EXPECT_TRUE(w.indicadorFiltro_->AnimacionActiva());
  EXPECT_EQ(w.BotonRetorno->Picture().toImage(), w.Image2.toImage());
  EXPECT_EQ(w.hoja(1)->columnaActiva(), 5);
  EXPECT_EQ(w.hoja(1)->filaActiva(), 1);

  // Only the member sheets can be filtered.
  w.MostrarHoja(3);
  EXPECT_FALSE(w.BotonFiltrar->isEnabled());
  w.MostrarHoja(1);
  EXPECT_TRUE(w.BotonFiltrar->isEnabled());

  Clic(w.BotonRetorno);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.filtrado());
  EXPECT_FALSE(w.indicadorFiltro_->isVisible());
  EXPECT_FALSE(w.indicadorFiltro_->AnimacionActiva());
  EXPECT_EQ(w.BotonRetorno->Picture().toImage(), w.Image1.toImage());
  EXPECT_EQ(w.textoFilas(), QString::number(ModeloLosaF.NMiembros));
  // The sheet's preview opens on the sheet shown, without the grid's lines; they come back.
  {
    Guion guion;
    bool lineas = true;
    guion.Paso(QStringLiteral("VistaPreviaR"), [&](QWidget* d) {
      lineas = w.hoja(1)->showGrid();
      d->close();
    });
    Clic(w.BotonPantalla);
    EXPECT_TRUE(guion.PasosCumplidos()) << guion.ventanas.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(lineas);
    EXPECT_TRUE(w.hoja(1)->showGrid());
  }
  filtrarEnX(w);
  QTest::keyClick(w.hoja(1), Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible()) << "Esc closes the filtered window";

  ReporteLosaF sinFiltro(ReporteLosaF::Tipo::Diseno);
  sinFiltro.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&sinFiltro));
  Clic(sinFiltro.BotonRetorno);
  EXPECT_FALSE(sinFiltro.isVisible());
}

// Both reports' sheets offer the pop-up "Pantalla" with "Copiar", which copies the active cell.
TEST(VentanaReportesLosaF, MenuPantallaCopiaLaCelda) {
  LosaTresPorDosAnalizada(QStringLiteral("vrepm"), true, true);
  for (const auto tipo : {ReporteLosaF::Tipo::Analisis, ReporteLosaF::Tipo::Diseno}) {
    ReporteLosaF w(tipo);
    ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
    ASSERT_NE(w.Clip1, nullptr);
    EXPECT_EQ(w.Clip1->title(), QStringLiteral("Pantalla"));
    ASSERT_EQ(w.Clip1->actions().size(), 1);
    QAction* copiar = w.Clip1->actions().front();
    EXPECT_EQ(copiar->text(), QStringLiteral("Copiar"));
    w.hoja(1)->fijarCeldaActiva(2, 3);
    copiar->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), w.hoja(1)->texto(2, 3));
  }
}

// A results file holding a value no analysis writes opens the design report as a message naming
// file, table and column, never as an uncaught calculation error (1e999 once aborted the program).
TEST(VentanaReportesLosaF, ResultadosHostilesDanElMensajeDelReporteDeDiseno) {
  DatosDisenoLosa(true);
  CaminoProyecto = ProyectoLosa(QStringLiteral("vrhostil"));
  GridLosa(3, 2, 2.5, 2, 0.5, QStringLiteral("VRHOSTIL"));
  ColumnaLosa(6, 100, 3, -2);
  ColumnaLosa(7, 40, 0, 0, 2);
  ColumnaLosa(5, 20, 0, 0, 3);
  auto& m = ModeloLosaF;
  m.NCasos = 3;
  m.Combinaciones = {{}, {1.2, 1.6, 1.0, 0}};
  m.NCombinaciones = 1;
  QString mensaje;
  ASSERT_TRUE(AnalizarLosaF(CaminoProyecto, m, DatosGeneralesDiseno, {}, &mensaje)) << mensaje.toStdString();
  const QString archivo = ArchivoSalidaLosaF(CaminoProyecto, m.Nombre);
  {
    Conexion con;
    AbrirConexion(con, archivo);
    ASSERT_TRUE(con.ejecutar(QStringLiteral("UPDATE SX_Miembros SET Myi = 1e999 WHERE Numero = 1")));
  }
  Guion guion;
  guion.Responder({0});
  AbrirReporteLosaF(ReporteLosaF::Tipo::Diseno, nullptr);
  ASSERT_EQ(guion.mensajes.size(), 1);
  const QString texto = guion.mensajes[0].texto;
  EXPECT_TRUE(texto.contains(QFileInfo(archivo).fileName()) && texto.contains(QStringLiteral("SX_Miembros")) &&
              texto.contains(QStringLiteral("Myi")))
      << texto.toStdString();
  EXPECT_FALSE(guion.ventanas.contains(QStringLiteral("ReporteLosaF"))) << "no report of results the file cannot give";
}

// The sample project's mat opens with results at its first use, and every line shows in every
// view with no label over another or over a line. The pictures of the help are taken here.
TEST(VentanaDiagramasLosaF, MuestraConResultadosEnCadaLineaYVista) {
  QDir().mkpath(RutaDatos(QStringLiteral("Proyectos")));
  const QString muestra = RutaDatos(QStringLiteral("Proyectos/Ejemplo Demostrativo.kib"));
  QFile::remove(muestra);
  ASSERT_TRUE(QFile::copy(RutaPrograma(QStringLiteral("Imagen/Ejemplo Demostrativo.vyr")), muestra));
  QFile::setPermissions(muestra, QFile::permissions(muestra) | QFileDevice::WriteOwner);
  CaminoProyecto = muestra;
  {
    Conexion cx;
    AbrirConexion(cx, muestra);
    ASSERT_TRUE(LeerDatosGeneralesLosaF(cx));
    QString error;
    ASSERT_TRUE(LeerLosa(cx, QStringLiteral("LF-1"), ModeloLosaF, &error)) << error.toStdString();
    cx.cerrar();
  }
  QFile::remove(ArchivoSalidaLosaF(muestra, ModeloLosaF.Nombre));
  ASSERT_TRUE(ResultadosMuestraLosaF(muestra, ModeloLosaF, DatosGeneralesDiseno));
  OpcionCuadricula = -1;
  LosaFDiagramas w;
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  w.setWindowState(Qt::WindowNoState);  // a fixed size for the sample pictures
  w.resize(1300, 700);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const struct {
    VyrButton* boton;
    const char* imagen;
  } vistas[] = {{w.QzButton1, "diagramas"}, {w.QzButton2, "deformada"}, {w.QzButton3, "refuerzo"}};
  for (const auto& v : vistas) {
    Clic(v.boton);
    EXPECT_EQ(w.width(), 1300) << "a view keeps the window's width";
    for (int l = 1; l <= w.Spread1->filas(); ++l) {
      w.ElegirLinea(l);
      for (int caso = 1; caso <= w.Combo1->ListCount(); caso += std::max(1, w.Combo1->ListCount() - 1)) {
        w.ElegirCaso(caso);
        Superficie s(w.Picture1()->width(), w.Picture1()->height());
        w.Dibujar(s);
        EXPECT_FALSE(s.Etiquetas().empty()) << v.imagen << " line " << l;
        EXPECT_TRUE(RevisarEtiquetas(s).isEmpty())
            << v.imagen << " line " << l << " case " << caso << ": "
            << RevisarEtiquetas(s).join(QStringLiteral("; ")).toStdString();
      }
    }
    w.ElegirLinea(6);
    QApplication::processEvents();
    w.grab().save(QStringLiteral("/tmp/ayuda-losaf-%1-y.png").arg(QLatin1String(v.imagen)));
    w.ElegirLinea(2);
    for (int i = 0; i < w.Combo1->ListCount(); ++i)
      if (w.Combo1->List(i) == QStringLiteral("1.20 CP+1.60 CV")) w.ElegirCaso(i + 1);
    QApplication::processEvents();
    w.grab().save(QStringLiteral("/tmp/ayuda-losaf-%1.png").arg(QLatin1String(v.imagen)));
  }
}
