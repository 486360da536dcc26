#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

#include "Guion.h"
#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/panel/VyrPanel.h"
#include "controls/progressbar/VyrProgressBar.h"
#include "controls/combo/VyrCombo.h"
#include "controls/option/VyrOption.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrTab.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "mat/engine/DibujoLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "diseno/ui/SuperficieVentana.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "mat/engine/VistaLosaF.h"
#include "mat/ui/DialogosEdicionLosaF.h"
#include "mat/ui/LosaF.h"
#include "mat/ui/LosaFCargas.h"
#include "mat/ui/LosaFDiagramas.h"
#include "mat/ui/NuevaLosaF.h"
#include "mat/ui/OpcionesLosaF.h"
#include "mat/ui/ReportesLosaF.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/grid/Grid.h"
#include "reports/engine/DibujoExportacion.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/Reportes.h"
#include "shell/ui/Abridores.h"
#include "shell/ui/Escritorio.h"

#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QComboBox>
#include <QTabWidget>

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// Three mats: LF-1 (3 x 2 cells of 5 x 4 m), LF-2 (2 x 1), LF-3 (4 x 1), each with a column.
class VentanaLosaF : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(ProyectoConLosas({{"LF-1", 3, 2}, {"LF-2", 2, 1}, {"LF-3", 4, 1}})); }
  void TearDown() override { ConexionProyecto.cerrar(); }

  std::unique_ptr<LosaF> Abrir() {
    auto w = std::make_unique<LosaF>();
    w->resize(1280, 800);
    w->show();
    QApplication::processEvents();
    return w;
  }
  static QPoint Junta(int32_t j) { return PixelJunta(EstadoGraficoLosaF, j); }
  static void Clic(LosaF& w, QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mousePress(w.Picture1, Qt::LeftButton, mods, p);
    QTest::mouseRelease(w.Picture1, Qt::LeftButton, mods, p);
  }
  // "Renombrar" with `nombre` typed and accepted in its dialog.
  static void RenombrarComo(LosaF& w, Guion& g, const QString& nombre) {
    g.Paso(QStringLiteral("Renombrar"), [nombre](QWidget* d) {
      NombreNuevo = nombre;
      static_cast<QDialog*>(d)->accept();
    });
    w.QzButton4->PerformClick();
  }
  static int Seleccionadas(const std::vector<bool>& v) {
    int n = 0;
    for (size_t k = 1; k < v.size(); ++k) n += v[k];
    return n;
  }
};

}  // namespace

TEST_F(VentanaLosaF, AbreLaPrimeraLosaYLaDibuja) {
  auto w = Abrir();
  ASSERT_EQ(w->Spread3->filas(), 3);
  EXPECT_EQ(ModeloLosaF.Nombre, "LF-1");
  EXPECT_EQ(ModeloLosaF.NJuntas, 12);
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("LOSA DE FUNDACIÓN SOBRE SUELO ELASTICO  PROYECTO:[")));
  const QImage dibujo = w->Picture1->Dibujo().Imagen();
  EXPECT_EQ(dibujo.pixelColor(Junta(5) + QPoint(3, 2)), QColor(64, 143, 191)) << "joint 5 drawn where the picking finds it";
  EXPECT_FALSE(w->Spread1->isVisible()) << "no result sheet in the mat window";
  EXPECT_FALSE(w->BtoMove[0]->isVisible()) << "the mats are stepped through by the list only";
  EXPECT_FALSE(w->BtoMove[1]->isVisible());
  EXPECT_NEAR(w->Spread3->altoEncabezado(1), 18, 0.5) << "the list's header";
  EXPECT_NEAR(w->Spread3->altoFila(1), 20, 0.5);
}

// The joint, floating-coordinate and column switches are on no menu, yet their tools exist
// (the window sets them on opening and resets them).
// The window's command buttons carry the mat form's names, each with its tip's title.
TEST_F(VentanaLosaF, NombresDeLosBotonesDeComandos) {
  auto w = Abrir();
  const struct {
    const char* nombre;
    const char* titulo;
  } casos[] = {{"QzButton4", "Datos Generales"},   {"QzButton15", "Crear Losa"},        {"QzButton3", "Generar Geometría"},
               {"QzButton19", "Renombrar Losa"},   {"QzButton25", "Eliminar Losa"},     {"QzButton18", "Exportar Gráficos"},
               {"QzButton28", "Exportar Resultados"}, {"QzButton9", ""},                {"QzButton2", "Anexar Miembros"},
               {"QzButton1", "Eliminar Miembros"},  {"QzButton11", "Anexar Juntas a Miembros"}};
  for (const auto& c : casos) {
    const auto botones = w->findChildren<VyrButton*>(QLatin1String(c.nombre));
    ASSERT_EQ(botones.size(), 1) << c.nombre;
    EXPECT_EQ(TipDe(botones.front()).second, QString::fromUtf8(c.titulo)) << c.nombre;
  }
  // The close button and the selection toggle each under its own name.
  EXPECT_EQ(w->findChild<VyrButton*>(QStringLiteral("QzButton9"))->Caption(), QStringLiteral("Retorno"));
  EXPECT_EQ(w->findChild<VyrButton*>(QStringLiteral("QzButton2"))->Caption(), QStringLiteral("Anexar"));
  EXPECT_EQ(w->findChild<VyrButton*>(QStringLiteral("QzButton1")), w->QzButton1L);
  EXPECT_EQ(w->findChild<VyrButton*>(QStringLiteral("QzButton11")), w->QzButton11L);
  // The panels and the label the window's form names, each one widget holding what it names.
  const struct {
    const char* nombre;
    QWidget* contenido;
  } controles[] = {{"Panel3", w->QzButton1L}, {"Panel3", w->Spread3}, {"QzPanel3", w->Combo1}, {"QzLabel4", nullptr}};
  for (const auto& c : controles) {
    const auto widgets = w->findChildren<QWidget*>(QLatin1String(c.nombre));
    ASSERT_EQ(widgets.size(), 1) << c.nombre;
    if (c.contenido) {
      EXPECT_TRUE(widgets.front()->isAncestorOf(c.contenido)) << c.nombre;
    }
  }
  EXPECT_TRUE(w->QzPanelP->isAncestorOf(w->findChild<QWidget*>(QStringLiteral("QzLabel4"))));
  // The list is Spread1; the frame's hidden result sheet goes by another name.
  const auto listas = w->findChildren<Grid*>(QStringLiteral("Spread1"));
  ASSERT_EQ(listas.size(), 1);
  EXPECT_EQ(listas.front(), w->Spread3);
  // The column's group titles, top to bottom, in Panel3 with the list.
  QWidget* panel3 = w->findChild<QWidget*>(QStringLiteral("Panel3"));
  const struct {
    const char* nombre;
    const char* texto;
  } titulos[] = {{"QzLabel2", "Juntas"}, {"QzLabel3", "Miembros"}, {"VyrLabel1", "Grid"}};
  int arriba = -1;
  for (const auto& t : titulos) {
    const auto etiquetas = w->findChildren<QLabel*>(QLatin1String(t.nombre));
    ASSERT_EQ(etiquetas.size(), 1) << t.nombre;
    EXPECT_EQ(etiquetas.front()->text(), QLatin1String(t.texto)) << t.nombre;
    EXPECT_TRUE(panel3->isAncestorOf(etiquetas.front())) << t.nombre;
    const int y = etiquetas.front()->mapTo(w.get(), QPoint(0, 0)).y();
    EXPECT_GT(y, arriba) << t.nombre;
    arriba = y;
  }
}

// A project without mats, and a list row without a name: no mat is read, the surface shows the
// background grid at 40 pixels, also after a resize, and closing asks nothing.
TEST_F(VentanaLosaF, SinLosaSoloLaCuadriculaDeFondo) {
  const struct {
    const char* caso;
    bool filaSinNombre;
  } casos[] = {{"no mats", false}, {"a row named blank chosen after a mat", true}};
  const int16_t cuadricula = OpcionCuadricula;
  OpcionCuadricula = -1;
  for (const auto& c : casos) {
    if (c.filaSinNombre) {
      ASSERT_NO_FATAL_FAILURE(ProyectoConLosas({{"LF-1"}, {"LF-2"}}));
      AbrirBaseProyecto(CaminoProyecto);
      ASSERT_TRUE(EscribirFilaLosa(ConexionProyecto, QStringLiteral(" "), QString()));
      ConexionProyecto.cerrar();
    } else {
      ASSERT_NO_FATAL_FAILURE(ProyectoConLosas({}));
    }
    auto w = Abrir();
    if (c.filaSinNombre) {
      ASSERT_EQ(w->Spread3->filas(), 3) << c.caso;
      w->Spread3->fijarCeldaActiva(1, 2);
      QApplication::processEvents();
      ASSERT_EQ(ModeloLosaF.Nombre, "LF-1") << c.caso;
      w->Spread3->fijarCeldaActiva(1, 1);
      QApplication::processEvents();
    } else {
      EXPECT_EQ(w->Spread3->filas(), 0) << c.caso;
    }
    EXPECT_EQ(ModeloLosaF.NJuntas, 0) << c.caso;
    const QColor linea(226, 232, 239);
    for (const QSize tamano : {QSize(1280, 800), QSize(1100, 700)}) {
      w->resize(tamano);
      QApplication::processEvents();
      const QImage dibujo = w->Picture1->Dibujo().Imagen();
      EXPECT_EQ(dibujo.pixelColor(40, 60), linea) << c.caso << ", " << tamano.width();
      EXPECT_NE(dibujo.pixelColor(60, 60), linea) << c.caso << ", " << tamano.width();
    }
    Guion g;
    w->close();
    EXPECT_FALSE(w->isVisible()) << c.caso;
    EXPECT_TRUE(g.mensajes.isEmpty()) << c.caso;
  }
  OpcionCuadricula = cuadricula;
}

TEST_F(VentanaLosaF, HerramientasSinMenu) {
  auto w = Abrir();
  QStringList enMenus;
  for (const QMenu* m : w->findChildren<QMenu*>())
    for (const QAction* a : m->actions()) enMenus << a->objectName();
  ASSERT_TRUE(enMenus.contains(QStringLiteral("ID_NJuntas")));
  for (const char* id : {"ID_MJuntas", "ID_TJunta", "ID_CoordF", "ID_VerCol", "ID_GCol"}) {
    EXPECT_FALSE(enMenus.contains(QLatin1String(id))) << id;
    EXPECT_NE(w->Herramienta(QLatin1String(id)), nullptr) << id;
  }
}

// The mat in memory, the list's row and the modified state stay together: a resize keeps the
// edited third mat; leaving it asks to save it, by its own name.
TEST_F(VentanaLosaF, RedimensionarConservaLaLosaEditadaYCambiarPreguntaPorElla) {
  auto w = Abrir();
  w->Spread3->fijarCeldaActiva(1, 3);
  QApplication::processEvents();
  ASSERT_EQ(ModeloLosaF.Nombre, "LF-3");
  ModeloLosaF.XF[1] = -1;  // an edit in memory
  w->LosaModificada = -1;
  w->resize(1100, 700);
  QApplication::processEvents();
  w->resize(1280, 800);
  QApplication::processEvents();
  EXPECT_EQ(ModeloLosaF.Nombre, "LF-3");
  EXPECT_EQ(ModeloLosaF.XF[1], -1);
  EXPECT_EQ(w->LosaModificada, -1);
  EXPECT_EQ(w->FilaActiva(), 3);

  Guion g;
  g.Responder({0});  // No: the edit is dropped
  w->Spread3->fijarCeldaActiva(1, 1);
  QApplication::processEvents();
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("LF-3\nLOSA LF-3\n¿Desea Salvar las Modificaciones?"));
  EXPECT_EQ(ModeloLosaF.Nombre, "LF-1");
  EXPECT_EQ(w->LosaModificada, 0);
  w->Spread3->fijarCeldaActiva(1, 3);
  QApplication::processEvents();
  EXPECT_EQ(ModeloLosaF.XF[1], 0) << "the declined edit was not saved";

  // Sí saves the mat being left.
  ModeloLosaF.XF[1] = -2;
  w->LosaModificada = -1;
  g.Responder({1});
  w->Spread3->fijarCeldaActiva(1, 2);
  QApplication::processEvents();
  ModeloLosaFT leida;
  ASSERT_TRUE(LeerLosa(ConexionProyecto, QStringLiteral("LF-3"), leida));
  EXPECT_EQ(leida.XF[1], -2);
}

TEST_F(VentanaLosaF, CerrarConCambiosYCancelarSigueAbierta) {
  auto w = Abrir();
  w->LosaModificada = -1;
  Guion g;
  g.Responder({2});
  w->close();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->LosaModificada, -1);
  g.Responder({0});
  w->close();
  EXPECT_FALSE(w->isVisible());
}

TEST_F(VentanaLosaF, ElegirJuntasConClicYShiftYEliminarlasConLaTecla) {
  auto w = Abrir();
  w->Herramienta(QStringLiteral("ID_SJuntas"))->setChecked(true);
  w->HerramientaLosa(QStringLiteral("ID_SJuntas"));
  ASSERT_EQ(EstadoGraficoLosaF.ModoSeleccion, ModoSeleccionLosaF::Juntas);
  Clic(*w, Junta(6) + QPoint(7, 0));
  EXPECT_TRUE(EstadoGraficoLosaF.JuntasSeleccionadas[6]) << "7 px from the joint";
  Clic(*w, Junta(7) + QPoint(8, 0));
  EXPECT_EQ(Seleccionadas(EstadoGraficoLosaF.JuntasSeleccionadas), 0) << "8 px away, and no Shift: emptied";
  Clic(*w, Junta(6));
  Clic(*w, Junta(7), Qt::ShiftModifier);
  EXPECT_EQ(Seleccionadas(EstadoGraficoLosaF.JuntasSeleccionadas), 2);
  // A band drawn from bottom-right to top-left.
  const QPoint a = Junta(1) + QPoint(-10, 10), b = Junta(6) + QPoint(10, -10);
  QTest::mousePress(w->Picture1, Qt::LeftButton, Qt::NoModifier, b);
  QTest::mouseMove(w->Picture1, a);
  QTest::mouseRelease(w->Picture1, Qt::LeftButton, Qt::NoModifier, a);
  EXPECT_EQ(Seleccionadas(EstadoGraficoLosaF.JuntasSeleccionadas), 4);

  Guion g;
  g.Responder({1, 0});  // second question No: nothing deleted
  QTest::keyClick(w->Picture1, Qt::Key_Delete);
  EXPECT_EQ(ModeloLosaF.NJuntas, 12);
  Clic(*w, Junta(12));
  g.Responder({1, 1});
  QTest::keyClick(w->Picture1, Qt::Key_Delete);
  EXPECT_EQ(ModeloLosaF.NJuntas, 11);
  EXPECT_EQ(w->LosaModificada, -1);
}

// Deleting a corner joint rebuilds the springs and the member widths around the hole: joint 5
// (once 6, inside) loses a 5 x 4 cell, the members it shared with that cell border it alone now.
// The column goes to joint 0 with its loads; kept members keep their principal flag.
TEST_F(VentanaLosaF, EliminarJuntasRecalculaResortesYDimensiones) {
  auto w = Abrir();
  auto& m = ModeloLosaF;
  auto miembro = [&m](int32_t i, int32_t j) {
    for (int32_t k = 1; k <= m.NMiembros; ++k)
      if (m.I9[static_cast<size_t>(k)] == i && m.J9[static_cast<size_t>(k)] == j) return k;
    return 0;
  };
  auto ancho = [&m](int32_t k) { return m.TiposViga[static_cast<size_t>(m.VT[static_cast<size_t>(k)])].B; };
  const struct {
    const char* altura;
    double b, h;  // width of the members bordering the hole, height of every type
  } casos[] = {{"0.7", 1.111, 0.7}, {"", 2.222, 0.5}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.altura);
    ASSERT_TRUE(LeaDatosLosa(ConexionProyecto, QStringLiteral("LF-1")));
    EstadoGraficoLosaF.JuntasSeleccionadas.assign(static_cast<size_t>(m.NJuntas) + 1, false);
    EstadoGraficoLosaF.MiembrosSeleccionados.assign(static_cast<size_t>(m.NMiembros) + 1, false);
    EstadoGraficoLosaF.JuntasSeleccionadas[1] = true;
    m.Principal[static_cast<size_t>(miembro(11, 12))] = true;
    Guion g;
    g.Responder({1, 1});
    QString defecto;
    g.Paso(QStringLiteral("InputBox"), [&defecto, texto = QString::fromLatin1(c.altura)](QWidget* caja) {
      auto* i = static_cast<QInputDialog*>(caja);
      defecto = i->textValue();
      i->setTextValue(texto);
      i->accept();
    });
    w->QzButton24->PerformClick();
    EXPECT_TRUE(g.PasosCumplidos()) << "the slab height is asked";
    EXPECT_EQ(defecto, QStringLiteral("0.5"));
    ASSERT_EQ(m.NJuntas, 11);
    EXPECT_DOUBLE_EQ(m.Area[5], 15) << "three 5 x 4 cells left at the former joint 6";
    EXPECT_DOUBLE_EQ(m.Area[1], 5) << "the former joint 2 now a corner";
    EXPECT_DOUBLE_EQ(m.Area[4], 5);
    for (auto [i, j] : {std::pair{4, 5}, std::pair{1, 5}}) {
      const int32_t k = miembro(i, j);
      ASSERT_GT(k, 0);
      EXPECT_NEAR(ancho(k), c.b, 1e-9) << i << "-" << j;
    }
    for (int32_t t = 1; t <= m.NTiposViga; ++t) EXPECT_DOUBLE_EQ(m.TiposViga[static_cast<size_t>(t)].H, c.h);
    EXPECT_TRUE(m.Principal[static_cast<size_t>(miembro(10, 11))]);
    ASSERT_EQ(m.NColumnas, 1);
    EXPECT_EQ(m.Columnas[1].NJunta, 0);
    EXPECT_DOUBLE_EQ(m.Columnas[1].CP_P, 30);
    EXPECT_EQ(w->LosaModificada, -1);
  }
  w->FijarModificada(0);
}

// The read-out under the pointer: over a joint its number and coordinates, the joint red with a
// leader towards the panel; off every joint the idle texts and no red left, also with the joint
// numbers on. A press writes "Junta =", and the next move off the joints clears it.
TEST_F(VentanaLosaF, LecturaDeLaJuntaBajoElPuntero) {
  auto w = Abrir();
  const auto rojos = [&w] {
    const QImage& im = w->Picture1->Dibujo().Imagen();
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x) n += im.pixelColor(x, y) == QColor(254, 0, 0);
    return n;
  };
  const QPoint vacio = (Junta(1) + Junta(6)) / 2;
  const int triada = rojos();  // the X axis's marker
  for (const int16_t numeros : {0, -1}) {
    EstadoGraficoLosaF.NumerarJuntas = numeros;
    QTest::mouseMove(w->Picture1, Junta(6) + QPoint(2, 1));
    EXPECT_EQ(w->LabelNJ->text(), QStringLiteral("Junta = 6"));
    EXPECT_EQ(w->TextX1->text(), QStringLiteral("X = ") + Formato(ModeloLosaF.XF[6], QStringLiteral("0.000")));
    EXPECT_EQ(w->TextY1->text(), QStringLiteral("Y = ") + Formato(ModeloLosaF.YF[6], QStringLiteral("0.000")));
    EXPECT_TRUE(w->Panel6->isVisible());
    EXPECT_GT(rojos(), triada + 20) << numeros;
    EXPECT_EQ(w->Picture1->Dibujo().Imagen().pixelColor(Junta(6) + QPoint(10, -10)), QColor(0, 0, 0)) << "the leader";
    QTest::mouseMove(w->Picture1, vacio);
    EXPECT_EQ(w->LabelNJ->text(), QStringLiteral("Junta = "));
    EXPECT_EQ(w->TextX1->text(), QStringLiteral("X = "));
    EXPECT_FALSE(w->Panel6->isVisible());
    EXPECT_EQ(rojos(), triada) << numeros;
  }
  QTest::mousePress(w->Picture1, Qt::LeftButton, Qt::NoModifier, vacio);
  EXPECT_EQ(w->LabelNJ->text(), QStringLiteral("Junta ="));
  QTest::mouseRelease(w->Picture1, Qt::LeftButton, Qt::NoModifier, vacio);
  QTest::mouseMove(w->Picture1, vacio + QPoint(1, 0));
  EXPECT_EQ(w->LabelNJ->text(), QStringLiteral("Junta = "));
}

TEST_F(VentanaLosaF, ZoomConLaRuedaYTeclas) {
  auto w = Abrir();
  w->Picture1->setFocus();
  const QPoint p = Junta(5);
  for (int k = 0; k < 3; ++k) {
    QWheelEvent rueda(QPointF(p), QPointF(w->Picture1->mapToGlobal(p)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->Picture1, &rueda);
  }
  EXPECT_DOUBLE_EQ(FactorZoom, 1.75);
  EXPECT_LE((Junta(5) - p).manhattanLength(), 2) << "the joint under the pointer stays there";
  const float antes = DesplazamientoX;
  QTest::keyClick(w->Picture1, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_FLOAT_EQ(DesplazamientoX, antes + 5) << "Shift+Left moves the drawing 5 pixels right";
  QTest::keyClick(w->Picture1, Qt::Key_Left);
  EXPECT_DOUBLE_EQ(ModeloLosaF.AnguloVista2, -5);
  w->EjecuteZoomExtentsLosa();
  EXPECT_DOUBLE_EQ(FactorZoom, 1);
  // The zoom tools step by 0.1; zooming out stops at 0.5.
  for (const auto& [desde, esperado] : {std::pair{0.55, 0.5}, {0.5, 0.5}, {0.62, 0.52}}) {
    FactorZoom = desde;
    w->Herramienta(QStringLiteral("ID_ZoomOut"))->trigger();
    EXPECT_NEAR(FactorZoom, esperado, 1e-9) << desde;
  }
  FactorZoom = 1;
  for (int k = 0; k < 10; ++k) w->Herramienta(QStringLiteral("ID_ZoomIN"))->trigger();
  EXPECT_NEAR(FactorZoom, 2.0, 1e-9);
  w->EjecuteZoomExtentsLosa();
}

// The drawing's pop-up holds the zoom modes, the zoom steps, pan and extents; its zoom window
// zooms to the rectangle dragged, its realtime zoom follows a vertical drag.
TEST_F(VentanaLosaF, MenuDeLaPantallaYSusZooms) {
  auto w = Abrir();
  EXPECT_EQ(w->BotonesVista[1]->Caption(), QStringLiteral("Vista lateral Derecha"));
  EXPECT_EQ(w->BotonesVista[2]->Caption(), QStringLiteral("Vista desde Arriba"));
  QStringList entradas;
  for (const QAction* a : w->MenuPantalla->actions()) entradas << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
  EXPECT_EQ(entradas, (QStringList{"ID_ZoomWindows", "ID_ZoomRealtime", "|", "ID_ZoomIN", "ID_ZoomOut", "|",
                                   "ID_PanRealtime", "|", "ID_ZoomExtents"}));

  // Zoom window: the band from joint 1 to joint 6 is drawn larger and stays on the surface.
  w->MenuPantalla->actions()[0]->trigger();
  EXPECT_EQ(EstadoGraficoLosaF.ModoZoom, ModoZoomLosaF::ZoomWindows);
  const QPoint a = Junta(1), b = Junta(6);
  const int antes = (b - a).manhattanLength();
  QTest::mousePress(w->Picture1, Qt::LeftButton, Qt::NoModifier, a);
  QTest::mouseMove(w->Picture1, b);
  QTest::mouseRelease(w->Picture1, Qt::LeftButton, Qt::NoModifier, b);
  EXPECT_GT(FactorZoom, 1.5);
  EXPECT_EQ(EstadoGraficoLosaF.ModoZoom, ModoZoomLosaF::Ninguno) << "one window per choice";
  EXPECT_GT((Junta(6) - Junta(1)).manhattanLength(), antes * 3 / 2);
  for (const int j : {1, 6}) EXPECT_TRUE(w->Picture1->rect().adjusted(-2, -2, 2, 2).contains(Junta(j))) << j;
  const QPoint centro(w->Picture1->width() / 2, w->Picture1->height() / 2);

  // Realtime zoom: dragging up zooms in, dragging down zooms out.
  w->EjecuteZoomExtentsLosa();
  w->MenuPantalla->actions()[1]->trigger();
  EXPECT_EQ(EstadoGraficoLosaF.ModoZoom, ModoZoomLosaF::ZoomRealtime);
  QTest::mousePress(w->Picture1, Qt::LeftButton, Qt::NoModifier, centro);
  QTest::mouseMove(w->Picture1, centro - QPoint(0, 60));
  const double acercado = FactorZoom;
  QTest::mouseMove(w->Picture1, centro + QPoint(0, 60));
  QTest::mouseRelease(w->Picture1, Qt::LeftButton, Qt::NoModifier, centro + QPoint(0, 60));
  EXPECT_GT(acercado, 1);
  EXPECT_LT(FactorZoom, acercado);
}

TEST_F(VentanaLosaF, SeccionDelMiembroBajoUnaPulsacionSostenida) {
  auto w = Abrir();
  const QPoint medio = (Junta(1) + Junta(2)) / 2;
  QTest::mousePress(w->Picture1, Qt::LeftButton, Qt::NoModifier, medio);
  QTest::qWait(260);
  EXPECT_TRUE(w->Panel7->isVisible());
  EXPECT_TRUE(w->LabelV4->text().startsWith(QStringLiteral("Miembro No: ")));
  QTest::mouseRelease(w->Picture1, Qt::LeftButton, Qt::NoModifier, medio);
  EXPECT_FALSE(w->Panel7->isVisible());
  // A short press shows nothing.
  QTest::mousePress(w->Picture1, Qt::LeftButton, Qt::NoModifier, medio);
  QTest::mouseRelease(w->Picture1, Qt::LeftButton, Qt::NoModifier, medio);
  QTest::qWait(260);
  EXPECT_FALSE(w->Panel7->isVisible());
}

// The held press shows the section of the member's own beam type, drawn as the preview draws
// it on the preview picture's size.
TEST_F(VentanaLosaF, SeccionDelMiembroSegunSuTipoDeViga) {
  auto w = Abrir();
  const int32_t t = ++ModeloLosaF.NTiposViga;
  ModeloLosaF.TiposViga.resize(static_cast<size_t>(t) + 1);
  ModeloLosaF.TiposViga[static_cast<size_t>(t)] = {t, 0.45, 0.90};
  ModeloLosaF.VT[1] = t;
  ASSERT_EQ(ModeloLosaF.I9[1], 1);
  const QPoint medio = (Junta(ModeloLosaF.I9[1]) + Junta(ModeloLosaF.J9[1])) / 2;
  QTest::mousePress(w->Picture1, Qt::LeftButton, Qt::NoModifier, medio);
  QTest::qWait(260);
  ASSERT_TRUE(w->Panel7->isVisible());
  EXPECT_EQ(w->LabelV4->text(), QStringLiteral("Miembro No: 1"));
  EXPECT_EQ(w->Label1->text(), QStringLiteral("Tipo: %1").arg(t));
  EXPECT_EQ(w->LabelV6->text(), QStringLiteral("0.450 x 0.90"));
  Superficie& vista = w->Picture5->Dibujo();
  Superficie esperada{vista.ScaleWidth(), vista.ScaleHeight()};
  PlotearSeccion(esperada, {t, 0.45, 0.90});
  EXPECT_EQ(vista.Imagen(), esperada.Imagen());
  QStringList textos;
  for (const auto& et : vista.Etiquetas()) {
    textos << et.texto;
    EXPECT_TRUE(QRect(0, 0, vista.ScaleWidth(), vista.ScaleHeight()).contains(et.caja)) << et.texto.toStdString();
  }
  EXPECT_EQ(textos, (QStringList{QStringLiteral("B = 0.450"), QStringLiteral("H = 0.90")}));
  EXPECT_TRUE(RevisarEtiquetas(vista).isEmpty()) << RevisarEtiquetas(vista).join(QLatin1Char('\n')).toStdString();
  QTest::mouseRelease(w->Picture1, Qt::LeftButton, Qt::NoModifier, medio);
  EXPECT_FALSE(w->Panel7->isVisible());
}

TEST_F(VentanaLosaF, DialogosDeJuntasYMiembrosConSusRechazos) {
  auto w = Abrir();
  Guion g;
  // New joint on an existing joint: refused; then at a free point.
  g.Paso(QStringLiteral("NuevaJunta"), [](QWidget* d) {
    auto* t = static_cast<NuevaJunta*>(d);
    t->AplicarCuenta(1);
    t->Spread1->entrada(1, 1, QStringLiteral("5"));
    t->Spread1->entrada(2, 1, QStringLiteral("0"));
    t->Aceptar();  // Sí, then the refusal
    t->Spread1->entrada(2, 1, QStringLiteral("-3"));
    t->Aceptar();
  });
  g.Responder({1, 0, 1});
  w->QzButton12->PerformClick();
  EXPECT_EQ(ModeloLosaF.NJuntas, 13);
  ASSERT_GE(g.mensajes.size(), 2);
  EXPECT_TRUE(g.mensajes[1].texto.contains(QStringLiteral("Ya Existe una Junta")));
  // A member of zero length, then from the new joint to joint 2.
  g.Paso(QStringLiteral("NuevoMiembro"), [](QWidget* d) {
    auto* t = static_cast<NuevoMiembro*>(d);
    t->AplicarCuenta(1);
    t->Spread1->entrada(1, 1, QStringLiteral("2"));
    t->Spread1->entrada(2, 1, QStringLiteral("2"));
    t->Aceptar();
    t->Spread1->entrada(1, 1, QStringLiteral("13"));
    t->Spread1->fijarTexto(6, 1, QStringLiteral("Dirección Y"));  // the direction is the user's choice
    t->Aceptar();
  });
  g.mensajes.clear();
  g.Responder({1, 0, 1});
  const int32_t miembros = ModeloLosaF.NMiembros;
  w->QzButton21->PerformClick();
  EXPECT_EQ(ModeloLosaF.NMiembros, miembros + 1);
  ASSERT_GE(g.mensajes.size(), 2);
  EXPECT_TRUE(g.mensajes[1].texto.contains(QStringLiteral("Longitud = 0")));
  const auto n = static_cast<size_t>(ModeloLosaF.NMiembros);
  EXPECT_EQ(ModeloLosaF.MDir[n], 1) << "joint 13 lies 3 m below joint 2";
  EXPECT_EQ(ModeloLosaF.I9[n], 13) << "stored from its lower joint";
  // Beam sections: a width of 0 is refused.
  g.Paso(QStringLiteral("LosaFTV"), [](QWidget* d) {
    auto* t = static_cast<LosaFTV*>(d);
    t->Check1->PerformClick();
    t->Spread1->entrada(2, 1, QStringLiteral("0"));
    t->Spread1->entrada(2, 1, QStringLiteral("1.2"));
    t->reject();
  });
  g.mensajes.clear();
  g.Responder({0});
  w->QzButton34->PerformClick();
  EXPECT_DOUBLE_EQ(ModeloLosaF.TiposViga[1].B, 1.2);
  EXPECT_TRUE(g.mensajes.size() == 1 && g.mensajes[0].texto.contains(QStringLiteral("fuera de Rango")));
  EXPECT_EQ(w->LosaModificada, -1);
}

TEST_F(VentanaLosaF, DesegmentarMoverDuplicarGirarYConectar) {
  auto w = Abrir();
  auto& e = EstadoGraficoLosaF;
  // Joint 2 lies inside the bottom line 1-2-3-4: desegmenting joins 1-2 and 2-3.
  e.JuntasSeleccionadas.assign(13, false);
  e.JuntasSeleccionadas[2] = true;
  const int32_t miembros = ModeloLosaF.NMiembros;
  Guion g;
  g.Responder({1});
  w->QzButton13->PerformClick();
  EXPECT_EQ(ModeloLosaF.NJuntas, 11);
  EXPECT_EQ(ModeloLosaF.NMiembros, miembros - 2) << "1-2 and 2-3 became one; 2's member along Y goes";

  // Move joint 1 by (0, -1), duplicate it twice at 0, -1, rotate: each through its tab.
  auto elegir = [&](int j) {
    e.JuntasSeleccionadas.assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, false);
    e.JuntasSeleccionadas[static_cast<size_t>(j)] = true;
  };
  elegir(1);
  g.Paso(QStringLiteral("LosaFCrearJuntas"), [](QWidget* d) {
    auto* t = static_cast<LosaFCrearJuntas*>(d);
    t->Tab1->SetActiveTab(1);
    t->Double5->SetValue(QStringLiteral("-1"));
    t->Aceptar();
  });
  g.Responder({1});
  w->QzButton22->PerformClick();
  EXPECT_DOUBLE_EQ(ModeloLosaF.YF[1], -1);
  elegir(1);
  g.Paso(QStringLiteral("LosaFCrearJuntas"), [](QWidget* d) {
    auto* t = static_cast<LosaFCrearJuntas*>(d);
    t->Tab1->SetActiveTab(2);
    t->Double2->SetValue(QStringLiteral("-1"));
    t->Long1->SetValue(QStringLiteral("2"));
    t->Aceptar();
  });
  g.Responder({1});
  w->QzButton22->PerformClick();
  EXPECT_EQ(ModeloLosaF.NJuntas, 13);
  // The two copies joined to joint 1 along Y: a chain of three gives two members.
  e.JuntasSeleccionadas.assign(14, false);
  for (int j : {1, 12, 13}) e.JuntasSeleccionadas[static_cast<size_t>(j)] = true;
  const int32_t antes = ModeloLosaF.NMiembros;
  g.Paso(QStringLiteral("LosaFAnexarMiembros"), [](QWidget* d) {
    auto* t = static_cast<LosaFAnexarMiembros*>(d);
    t->Option3->SetValue(true);
    t->Aceptar();
  });
  g.Responder({1});
  w->QzButton10->PerformClick();
  EXPECT_EQ(ModeloLosaF.NMiembros, antes + 2);
  // Turning joint 13 (0, -3) by 180° about joint 12 (0, -2) lands it on joint 1 (0, -1): merged,
  // and its member 12-13, now doubling 1-12, goes.
  elegir(13);
  g.Paso(QStringLiteral("LosaFCrearJuntas"), [](QWidget* d) {
    auto* t = static_cast<LosaFCrearJuntas*>(d);
    t->Tab1->SetActiveTab(3);
    t->Double3->SetValue(QStringLiteral("180"));
    t->Option2->SetValue(true);
    t->Long2->SetValue(QStringLiteral("12"));
    t->Aceptar();
  });
  g.Responder({1});
  w->QzButton22->PerformClick();
  EXPECT_EQ(ModeloLosaF.NJuntas, 12) << "merged with joint 1";
  for (int32_t k = 1; k <= ModeloLosaF.NMiembros; ++k)
    EXPECT_NE(ModeloLosaF.I9[static_cast<size_t>(k)], ModeloLosaF.J9[static_cast<size_t>(k)]);
}

// Desegmenting and splitting members by new joints keep the view's scale (no refit); the
// selections are cleared.
TEST_F(VentanaLosaF, DesegmentarYAnexarJuntasConservanLaVista) {
  struct Caso {
    const char* que;
    std::function<void(LosaF&, Guion&)> ejecutar;
  } casos[] = {
      {"Desegmentar",
       [](LosaF& w, Guion& g) {
         EstadoGraficoLosaF.JuntasSeleccionadas[2] = true;
         g.Responder({1});
         w.QzButton13->PerformClick();
       }},
      {"Anexar Juntas",
       [](LosaF& w, Guion& g) {
         EstadoGraficoLosaF.MiembrosSeleccionados[1] = true;
         g.Paso(QStringLiteral("LosaFAnexarJuntasM"), [](QWidget* d) {
           auto* a = static_cast<LosaFAnexarJuntasM*>(d);
           a->Long1->SetValue(QStringLiteral("1"));
           a->Aceptar();
         });
         g.Responder({1});
         w.QzButton11L->PerformClick();
       }},
  };
  for (const auto& c : casos) {
    auto w = Abrir();
    auto& e = EstadoGraficoLosaF;
    const int32_t juntas = ModeloLosaF.NJuntas;
    e.EscalaBase *= 0.5;  // a scale no refit gives
    const double escala = e.EscalaBase;
    Guion g;
    c.ejecutar(*w, g);
    EXPECT_TRUE(g.PasosCumplidos()) << c.que;
    ASSERT_NE(ModeloLosaF.NJuntas, juntas) << c.que << ": the command ran";
    EXPECT_DOUBLE_EQ(e.EscalaBase, escala) << c.que;
    EXPECT_EQ(Seleccionadas(e.JuntasSeleccionadas) + Seleccionadas(e.MiembrosSeleccionados), 0) << c.que;
    EXPECT_EQ(w->LosaModificada, -1) << c.que;
    w->LosaModificada = 0;
  }
}

TEST_F(VentanaLosaF, SalvarRenombrarYEliminar) {
  auto w = Abrir();
  ModeloLosaF.XF[1] = -0.5;
  w->LosaModificada = -1;
  w->QzButton29->PerformClick();
  EXPECT_EQ(w->LosaModificada, 0);
  ModeloLosaFT leida;
  ASSERT_TRUE(LeerLosa(ConexionProyecto, QStringLiteral("LF-1"), leida));
  EXPECT_EQ(leida.XF[1], -0.5);

  Guion g;
  RenombrarComo(*w, g, QStringLiteral("LF-9"));
  EXPECT_TRUE(ExisteLosa(ConexionProyecto, QStringLiteral("LF-9")));
  EXPECT_EQ(ModeloLosaF.Nombre, "LF-2") << "the list starts again at its first mat";
  EXPECT_EQ(w->FilaActiva(), 1);
  g.Responder({1});
  w->VentanaDiseno::QzButton6->PerformClick();  // the bar's "Eliminar"
  ASSERT_FALSE(g.mensajes.isEmpty());
  EXPECT_EQ(g.mensajes.last().texto, QStringLiteral("LF-2\nLOSA LF-2\n¿Esta Usted Seguro de Eliminar la Losa del Proyecto?"));
  EXPECT_EQ(g.mensajes.last().encabezado, QStringLiteral("Eliminar Losa..."));
  EXPECT_EQ(g.mensajes.last().predeterminado, QStringLiteral("No"));
  EXPECT_FALSE(ExisteLosa(ConexionProyecto, QStringLiteral("LF-2")));
  EXPECT_EQ(w->Spread3->filas(), 2);
  EXPECT_EQ(ModeloLosaF.Nombre, "LF-3");
}

// "Sí" to the rename's save question stores the edit; the rename then cancelled leaves the mat
// on screen still marked modified.
TEST_F(VentanaLosaF, RenombrarConSiYCanceladoSigueModificada) {
  auto w = Abrir();
  ModeloLosaF.XF[1] = -0.5;
  w->FijarModificada(-1);
  Guion g;
  g.Responder({1});
  g.Paso(QStringLiteral("Renombrar"), [](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
  w->QzButton4->PerformClick();
  EXPECT_TRUE(g.PasosCumplidos());
  ModeloLosaFT leida;
  ASSERT_TRUE(LeerLosa(ConexionProyecto, QStringLiteral("LF-1"), leida));
  EXPECT_EQ(leida.XF[1], -0.5) << "saved under the old name";
  EXPECT_EQ(ModeloLosaF.Nombre, "LF-1");
  EXPECT_EQ(w->LosaModificada, -1);
  w->FijarModificada(0);
}

TEST_F(VentanaLosaF, PerspectivaYVistaDeLinea) {
  auto w = Abrir();
  w->BotonesVista[1]->PerformClick();
  EXPECT_DOUBLE_EQ(ModeloLosaF.AnguloVista1, -25);
  EXPECT_DOUBLE_EQ(ModeloLosaF.AnguloVista2, 45);
  EstadoGraficoLosaF.LineaMostrada = 1;  // the current line is kept from window to window
  w->Herramienta(QStringLiteral("ID_LineasX"))->trigger();
  EXPECT_EQ(EstadoGraficoLosaF.ModoMarcadoLosaF, ModoVistaLosaF::LineaX);
  QStringList textos;
  for (const auto& et : w->Picture1->Dibujo().Etiquetas()) textos << et.texto;
  EXPECT_TRUE(textos.contains(QStringLiteral("LÍNEA RESISTENTE DIRECCION X = 1")));
  w->HerramientaLosa(QStringLiteral("ID_Siguiente"));
  EXPECT_EQ(EstadoGraficoLosaF.LineaMostrada, 2);
  EXPECT_TRUE(RevisarEtiquetas(w->Picture1->Dibujo()).isEmpty());
}

// The view tools' states: perspective and the whole grid pressed at opening, the line tools
// waiting for a line view; the three "3D" tools keep exactly one pressed.
TEST_F(VentanaLosaF, EstadosDeLasHerramientasDeVista) {
  EstadoGraficoLosaF.SinPerspectiva = 0;
  auto w = Abrir();
  auto herr = [&](const char* id) { return w->Herramienta(QLatin1String(id)); };
  const char* const deLinea[] = {"ID_Anterior", "ID_Siguiente", "ID_MostrarLinea", "ID_RotarLinea"};
  auto pulsadas3D = [&] {
    QStringList p;
    for (const char* id : {"ID_3D", "ID_LineasX", "ID_LineasY"})
      if (herr(id)->isChecked()) p << QLatin1String(id);
    return p;
  };
  EXPECT_TRUE(herr("ID_QPerspectiva")->isChecked());
  EXPECT_EQ(pulsadas3D(), QStringList{"ID_3D"});
  for (const char* id : deLinea) EXPECT_FALSE(herr(id)->isEnabled()) << id;

  // Released, the perspective gives way to the parallel projection; pressed, it comes back.
  herr("ID_QPerspectiva")->trigger();
  EXPECT_EQ(EstadoGraficoLosaF.SinPerspectiva, -1);
  herr("ID_QPerspectiva")->trigger();
  EXPECT_EQ(EstadoGraficoLosaF.SinPerspectiva, 0);

  // A line view: the line tools open, the line numbers go on, and a second click keeps it.
  herr("ID_LineasY")->trigger();
  herr("ID_LineasY")->trigger();
  EXPECT_EQ(pulsadas3D(), QStringList{"ID_LineasY"});
  EXPECT_EQ(EstadoGraficoLosaF.ModoMarcadoLosaF, ModoVistaLosaF::LineaY);
  EXPECT_EQ(EstadoGraficoLosaF.LineaMostrada, 1);
  EXPECT_TRUE(herr("ID_NumLR")->isChecked());
  EXPECT_EQ(EstadoGraficoLosaF.NumeracionLineas, -1);
  for (const char* id : deLinea) EXPECT_TRUE(herr(id)->isEnabled()) << id;

  // Lines go round: before the first comes the last, after the last the first.
  const int n = ModeloLosaF.NEjesY;
  ASSERT_GE(n, 2);
  herr("ID_Anterior")->trigger();
  EXPECT_EQ(EstadoGraficoLosaF.LineaMostrada, n);
  herr("ID_Siguiente")->trigger();
  EXPECT_EQ(EstadoGraficoLosaF.LineaMostrada, 1);

  // The line alone, then the whole grid: the line is released and the tools close again.
  herr("ID_MostrarLinea")->trigger();
  EXPECT_EQ(EstadoGraficoLosaF.MostrarLineaUnica, -1);
  herr("ID_3D")->trigger();
  EXPECT_EQ(pulsadas3D(), QStringList{"ID_3D"});
  EXPECT_EQ(EstadoGraficoLosaF.ModoMarcadoLosaF, ModoVistaLosaF::Completa);
  EXPECT_EQ(EstadoGraficoLosaF.MostrarLineaUnica, 0);
  EXPECT_FALSE(herr("ID_MostrarLinea")->isChecked());
  EXPECT_FALSE(herr("ID_NumLR")->isChecked());
  EXPECT_EQ(EstadoGraficoLosaF.NumeracionLineas, 0);
  for (const char* id : deLinea) EXPECT_FALSE(herr(id)->isEnabled()) << id;

  // The perspective dialog opens at the top of the screen, centred.
  Guion g;
  QRect lugar;
  g.Paso(QStringLiteral("Perspectiva"), [&](QWidget* d) {
    lugar = d->frameGeometry();
    static_cast<QDialog*>(d)->reject();
  });
  herr("ID_CPerspectiva")->trigger();
  ASSERT_TRUE(g.PasosCumplidos());
  const QRect pantalla = w->screen()->geometry();
  EXPECT_NEAR(lugar.center().x(), pantalla.center().x(), 3);
  EXPECT_EQ(lugar.y(), pantalla.y());
}

// The members of one section give way to another selection tool: their tool is released and
// their panel hidden; the whole-grid view releases them too.
TEST_F(VentanaLosaF, OtraSeleccionSueltaLosMiembrosPorSeccion) {
  auto w = Abrir();
  for (const char* otra : {"ID_SJuntas", "ID_SVigasX", "ID_3D"}) {
    w->Herramienta(QStringLiteral("ID_SDM"))->trigger();
    ASSERT_TRUE(w->QzPanel1->isVisible()) << otra;
    w->Herramienta(QLatin1String(otra))->trigger();
    EXPECT_FALSE(w->Herramienta(QStringLiteral("ID_SDM"))->isChecked()) << otra;
    EXPECT_FALSE(w->QzPanel1->isVisible()) << otra;
    EXPECT_EQ(EstadoGraficoLosaF.ModoMarcadoLosaF, ModoVistaLosaF::Completa) << otra;
    w->InicializarArrow();
  }
  // Its panel's own close button returns to the whole grid.
  w->Herramienta(QStringLiteral("ID_SDM"))->trigger();
  w->QzButton26->PerformClick();
  EXPECT_FALSE(w->QzPanel1->isVisible());
  EXPECT_FALSE(w->Herramienta(QStringLiteral("ID_SDM"))->isChecked());
  EXPECT_EQ(EstadoGraficoLosaF.ModoMarcadoLosaF, ModoVistaLosaF::Completa);
}

// A marking tool, pressed or released, releases the zoom or pan tool that is on: the mouse goes
// back to plain picking, never left zooming behind a released marking tool.
TEST_F(VentanaLosaF, SoltarUnaSeleccionSueltaElZoom) {
  auto w = Abrir();
  for (const char* marcar : {"ID_SJuntas", "ID_SVigas", "ID_SVigasX", "ID_SVigasY"})
    for (const char* zoom : {"ID_ZoomWindows", "ID_ZoomRealtime", "ID_PanRealtime"}) {
      QAction* seleccion = w->Herramienta(QLatin1String(marcar));
      QAction* herramienta = w->Herramienta(QLatin1String(zoom));
      ASSERT_TRUE(seleccion && herramienta) << marcar << " " << zoom;
      seleccion->trigger();
      herramienta->trigger();
      ASSERT_NE(EstadoGraficoLosaF.ModoZoom, ModoZoomLosaF::Ninguno) << marcar << " " << zoom;
      seleccion->trigger();
      EXPECT_FALSE(seleccion->isChecked()) << marcar << " " << zoom;
      EXPECT_EQ(EstadoGraficoLosaF.ModoSeleccion, ModoSeleccionLosaF::Ninguno) << marcar << " " << zoom;
      EXPECT_EQ(EstadoGraficoLosaF.ModoZoom, ModoZoomLosaF::Ninguno) << marcar << " " << zoom;
      EXPECT_FALSE(herramienta->isChecked()) << marcar << " " << zoom;
      w->InicializarArrow();
    }
}

// Releasing the members-by-section tool shows the whole grid and hides its panel; the principal
// members' view pressed over it releases it and hides the panel too, and pressed again over that
// view it shows one section's members anew.
TEST_F(VentanaLosaF, SoltarMiembrosPorSeccionMuestraTodaLaLosa) {
  auto w = Abrir();
  QAction* seccion = w->Herramienta(QStringLiteral("ID_SDM"));
  seccion->trigger();
  ASSERT_EQ(EstadoGraficoLosaF.ModoMarcadoLosaF, ModoVistaLosaF::Dimensiones);
  w->Herramienta(QStringLiteral("ID_Principal"))->trigger();
  ASSERT_EQ(EstadoGraficoLosaF.ModoMarcadoLosaF, ModoVistaLosaF::Principal);
  EXPECT_FALSE(seccion->isChecked());
  EXPECT_FALSE(w->QzPanel1->isVisible());
  seccion->trigger();
  EXPECT_TRUE(seccion->isChecked());
  EXPECT_FALSE(w->Herramienta(QStringLiteral("ID_Principal"))->isChecked());
  EXPECT_EQ(EstadoGraficoLosaF.ModoMarcadoLosaF, ModoVistaLosaF::Dimensiones);
  seccion->trigger();
  EXPECT_FALSE(seccion->isChecked());
  EXPECT_EQ(EstadoGraficoLosaF.ModoMarcadoLosaF, ModoVistaLosaF::Completa);
  EXPECT_FALSE(w->QzPanel1->isVisible());
  // Released under another view (a resistant line's), it still returns to the whole grid.
  seccion->trigger();
  w->Herramienta(QStringLiteral("ID_LineasX"))->trigger();
  ASSERT_NE(EstadoGraficoLosaF.ModoMarcadoLosaF, ModoVistaLosaF::Dimensiones);
  seccion->trigger();
  EXPECT_FALSE(seccion->isChecked());
  EXPECT_EQ(EstadoGraficoLosaF.ModoMarcadoLosaF, ModoVistaLosaF::Completa);
  EXPECT_FALSE(w->QzPanel1->isVisible());
  // A marking tool pressed over the principal members' view, the section's members still on,
  // releases both tools and returns to the whole grid.
  QAction* principal = w->Herramienta(QStringLiteral("ID_Principal"));
  if (principal->isChecked()) principal->trigger();
  seccion->trigger();
  principal->trigger();
  ASSERT_EQ(EstadoGraficoLosaF.ModoMarcadoLosaF, ModoVistaLosaF::Principal);
  w->Herramienta(QStringLiteral("ID_SJuntas"))->trigger();
  EXPECT_FALSE(seccion->isChecked());
  EXPECT_FALSE(principal->isChecked());
  EXPECT_EQ(EstadoGraficoLosaF.ModoMarcadoLosaF, ModoVistaLosaF::Completa);
}

// Another mat starts without joint numbers, while the tool keeps its pressed look; the plain
// state of the surface releases the label tools.
TEST_F(VentanaLosaF, OtraLosaYLaPantallaInicialApaganEtiquetas) {
  auto w = Abrir();
  w->Herramienta(QStringLiteral("ID_NJuntas"))->trigger();
  ASSERT_EQ(EstadoGraficoLosaF.NumerarJuntas, -1);
  w->Spread3->fijarCeldaActiva(1, 2);
  QApplication::processEvents();
  ASSERT_EQ(ModeloLosaF.Nombre, "LF-2");
  EXPECT_EQ(EstadoGraficoLosaF.NumerarJuntas, 0);
  EXPECT_TRUE(w->Herramienta(QStringLiteral("ID_NJuntas"))->isChecked());
  // "Inicializar la Pantalla" releases every label and the springs.
  for (const char* id : {"ID_NMX", "ID_DMY", "ID_Resortes"}) w->Herramienta(QLatin1String(id))->trigger();
  w->Herramienta(QStringLiteral("ID_Arrow"))->trigger();
  for (const char* id : {"ID_NJuntas", "ID_NMX", "ID_DMY", "ID_Resortes"})
    EXPECT_FALSE(w->Herramienta(QLatin1String(id))->isChecked()) << id;
  EXPECT_EQ(EstadoGraficoLosaF.NumerarMiembrosX, 0);
  EXPECT_EQ(EstadoGraficoLosaF.DimensionMiembrosY, 0);
  EXPECT_EQ(EstadoGraficoLosaF.VerResortes, 0);
}

TEST_F(VentanaLosaF, LaHerramientaDelProgramaAbreLaVentana) {
  const Abridor abrir = BuscarAbridor("ID_LosaF");
  ASSERT_TRUE(abrir);
  Guion g;
  abrir();
  EXPECT_TRUE(g.ventanas.contains(QStringLiteral("LosaF")));
}

// The drawing export and the report pictures draw the same mat picture, each fitted to its own
// surface, and leave the screen's scale and the edits in memory as they were.
TEST_F(VentanaLosaF, ExportacionDelDibujoYGraficosDelReporte) {
  auto w = Abrir();
  ModeloLosaF.XF[1] = -1;
  w->LosaModificada = -1;
  const double escala = EstadoGraficoLosaF.EscalaPantalla;
  Guion g;
  QImage exportada;
  g.Paso(QStringLiteral("ExportarGrafico"), [&exportada](QWidget* d) {
    exportada = DibujoExportacion(9);
    static_cast<QDialog*>(d)->reject();
  });
  w->EjecuteExportarGrafico();
  ASSERT_FALSE(exportada.isNull());
  int azules = 0;
  for (int y = 0; y < exportada.height(); y += 2)
    for (int x = 0; x < exportada.width(); x += 2) azules += exportada.pixelColor(x, y) == QColor(64, 143, 191);
  EXPECT_GT(azules, 12) << "the joints are on the exported picture";
  EXPECT_DOUBLE_EQ(EstadoGraficoLosaF.EscalaPantalla, escala);

  // One picture a mat, in the view on screen, numbered in list order.
  ModeloLosaF.AnguloVista1 = -25;
  w->GuardeGraficos();
  EXPECT_EQ(ModeloLosaF.Nombre, "LF-1");
  EXPECT_EQ(ModeloLosaF.XF[1], -1) << "the edit in memory survives the pictures of every mat";
  EXPECT_EQ(w->QzPanelP->findChild<QLabel*>(QStringLiteral("QzLabel4"))->text(), QStringLiteral("LOSA LF-3 ( LF-3 )"));
  Conexion reporte;
  AbrirConexion(reporte, ArchivoBaseReporte());
  Registros graficos;
  AbrirRecordset(reporte, graficos, QStringLiteral("SELECT * FROM Grafico ORDER BY Numero"));
  ASSERT_EQ(graficos.cantidad(), 3) << "three mats, one picture each";
  graficos.moverPrimero();
  for (const char* nombre : {"LF-1", "LF-2", "LF-3"}) {
    EXPECT_EQ(graficos.texto(QStringLiteral("Nombre")), QLatin1String(nombre));
    graficos.moverSiguiente();
  }
  graficos.moverPrimero();
  QImage imagen;
  ASSERT_TRUE(imagen.loadFromData(graficos.valor(QStringLiteral("Grafico")).toByteArray(), "BMP"));
  EXPECT_EQ(imagen.size(), QSize(PixelesDeTwips(10500), PixelesDeTwips(12150))) << "a vertical sheet";
  EXPECT_EQ(ModeloLosaF.AnguloVista1, -25) << "the screen keeps its view";
  graficos.cerrar();
  reporte.cerrar();
  // Edits made after one drawing report are kept through the next.
  ModeloLosaF.AnguloVista1 = -90;
  ModeloLosaF.XF[1] = -2;
  w->GuardeGraficos();
  EXPECT_EQ(ModeloLosaF.XF[1], -2);
  AbrirConexion(reporte, ArchivoBaseReporte());
  Registros enPlanta;
  AbrirRecordset(reporte, enPlanta, QStringLiteral("SELECT * FROM Grafico ORDER BY Numero"));
  enPlanta.moverPrimero();
  QImage planta;
  ASSERT_TRUE(planta.loadFromData(enPlanta.valor(QStringLiteral("Grafico")).toByteArray(), "BMP"));
  EXPECT_NE(planta, imagen) << "drawn in the window's view";
  enPlanta.cerrar();
  Registros generales;
  AbrirRecordset(reporte, generales, QStringLiteral("SELECT Titulo FROM Generales"));
  ASSERT_EQ(generales.cantidad(), 1);
  generales.moverPrimero();
  EXPECT_EQ(generales.texto(QStringLiteral("Titulo")), QStringLiteral("LOSA DE FUNDACIÓN SOBRE SUELO ELÁSTICO"));
  generales.cerrar();
  reporte.cerrar();
}

// The report picture takes the size of the sheet chosen; the progress panel shows only when
// more than one mat is drawn.
TEST_F(VentanaLosaF, TamanoDeLosGraficosYPanelDeProgreso) {
  auto w = Abrir();
  const struct {
    uint8_t horizontal, tabloide;
    int ancho, alto;  // twips
  } hojas[] = {{1, 1, 22500, 12000}, {1, 0, 14250, 8700}, {0, 1, 10500, 12150}, {0, 0, 10500, 12150}};
  for (const auto& h : hojas) {
    HojaGraficoLosaF[0] = h.horizontal;
    HojaGraficoLosaF[1] = h.tabloide;
    EXPECT_EQ(w->TamanoGraficoReporte(), QSize(PixelesDeTwips(h.ancho), PixelesDeTwips(h.alto)))
        << int(h.horizontal) << int(h.tabloide);
  }
  HojaGraficoLosaF[0] = HojaGraficoLosaF[1] = 0;
  struct Contador : QObject {
    int mostrado = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Show) ++mostrado;
      return false;
    }
  } contador;
  w->QzPanelP->installEventFilter(&contador);
  const struct {
    uint8_t todas;
    bool panel;
  } alcances[] = {{1, true}, {0, false}};
  for (const auto& a : alcances) {
    contador.mostrado = 0;
    OpcionAlcanceGrafico[0] = a.todas;
    w->GuardeGraficos();
    EXPECT_EQ(contador.mostrado > 0, a.panel) << int(a.todas);
    EXPECT_FALSE(w->QzPanelP->isVisible());
  }
  OpcionAlcanceGrafico[0] = 1;
}

// The landscape and tabloid sheets chosen for the mat's drawing report are the mat's alone: the
// next window's drawing report prints on the ordinary sheet.
// A zoomed or panned view is brought back to the whole mat before the sheet is chosen.
TEST_F(VentanaLosaF, HojaDelReporteDeGraficosSoloParaLaLosa) {
  auto w = Abrir();
  FactorZoom = 1.5;
  DesplazamientoX = 12;
  Guion g;
  g.Paso(QStringLiteral("LosaFExportar"), [](QWidget* d) {
    EXPECT_TRUE(ZoomEnExtension()) << "the whole mat is shown before the sheet is chosen";
    auto* e = static_cast<LosaFExportar*>(d);
    e->CheckT->SetValue(true);
    e->Aceptar();
    EXPECT_EQ(HojaGraficoLosaF[1], 1);
  });
  g.Paso(QStringLiteral("OpcionGraficoE"), [](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
  w->QzButton11->PerformClick();
  EXPECT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(HojaGraficoLosaF[0], 0);
  EXPECT_EQ(HojaGraficoLosaF[1], 0);
  EXPECT_EQ(PlantillaGrafico(), "Grafico");
}

// The column loads: cancelling changes nothing (not even a column's missing dimensions);
// loads pasted into the grid reach the model and, saved, the project.
TEST_F(VentanaLosaF, CargasDeColumnasCancelarYPegar) {
  auto w = Abrir();
  ModeloLosaF.Columnas[1].BX = 0;
  Guion g;
  g.Paso(QStringLiteral("LosaFCargas"), [](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
  w->QzButton33->PerformClick();
  EXPECT_EQ(ModeloLosaF.Columnas[1].BX, 0.4) << "a column never stays without a size";
  EXPECT_EQ(w->LosaModificada, 0);

  g.Paso(QStringLiteral("LosaFCargas"), [](QWidget* d) {
    auto* c = static_cast<LosaFCargas*>(d);
    ASSERT_TRUE(c->Spread1->pegarTexto(2, 1, QStringLiteral("50\t2\t-3")));
    c->Aceptar();
  });
  g.Responder({1});
  w->QzButton33->PerformClick();
  EXPECT_DOUBLE_EQ(ModeloLosaF.Columnas[1].CP_P, 50);
  EXPECT_DOUBLE_EQ(ModeloLosaF.Columnas[1].CP_MY, -3);
  EXPECT_EQ(w->LosaModificada, -1);
  w->QzButton29->PerformClick();
  ModeloLosaFT leida;
  ASSERT_TRUE(LeerLosa(ConexionProyecto, QStringLiteral("LF-1"), leida));
  EXPECT_DOUBLE_EQ(leida.Columnas[1].CP_P, 50);
}

// A new mat is the one shown, whatever its name's place in the list.
// After "Nueva" the list goes on at its last mat: the new one only when its name sorts last.
TEST_F(VentanaLosaF, TrasLaLosaNuevaSeMuestraLaUltimaDeLaLista) {
  auto w = Abrir();
  w->Spread3->fijarCeldaActiva(1, 3);
  QApplication::processEvents();
  Guion g;
  g.Paso(QStringLiteral("NuevoGrid"), [](QWidget* d) {
    // The empty mat of the new-mat dialog's second way, named to sort first.
    ASSERT_TRUE(CrearLosaVacia(ConexionProyecto, QStringLiteral("AA-1"), QStringLiteral("PRIMERA")));
    NombreFundacion = QStringLiteral("AA-1");
    static_cast<QDialog*>(d)->accept();
  });
  w->QzButton1->PerformClick();
  EXPECT_EQ(ModeloLosaF.Nombre, "LF-3");
  EXPECT_EQ(w->FilaActiva(), 4);
  EXPECT_EQ(w->Spread3->texto(1, 1), "AA-1");
}

// "No" to the generator's question: both dialogs close, no mat is created and the window goes
// on at the last mat of the list.
TEST_F(VentanaLosaF, NuevaLosaConNoEnElGeneradorNoCreaNada) {
  auto w = Abrir();
  AbrirNuevaLosaF = [](QWidget* padre) {
    NuevaLosaF d(padre);
    return d.exec() == QDialog::Accepted;
  };
  Guion g;
  g.Paso(QStringLiteral("NuevoGrid"), [](QWidget* d) {
    auto* n = static_cast<NuevoGrid*>(d);
    n->Text1->SetText(QStringLiteral("NADA"));
    n->Text2->SetText(QStringLiteral("NINGUNA"));
    n->Aceptar();
  });
  g.Paso(QStringLiteral("NuevaLosaF"), [](QWidget* d) {
    GenerarGridDosPorDos(*static_cast<NuevaLosaF*>(d));
  });
  g.Responder({0});
  w->QzButton1->PerformClick();
  EXPECT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(g.mensajes.size(), 1);
  EXPECT_FALSE(ExisteLosa(ConexionProyecto, QStringLiteral("NADA")));
  EXPECT_EQ(w->Spread3->filas(), 3);
  EXPECT_EQ(ModeloLosaF.Nombre, "LF-3");
  EXPECT_GT(ModeloLosaF.NJuntas, 0);
}

// The analysis' progress panel stays centred in the window when the window is resized under it.
TEST_F(VentanaLosaF, ElAvanceDelAnalisisSigueCentrado) {
  auto w = Abrir();
  Guion g;
  g.Ignorar(w.get());
  g.Responder({1, 0});
  QPoint lugar, centro;
  bool visto = false;
  QTimer durante;
  durante.setInterval(0);
  QObject::connect(&durante, &QTimer::timeout, [&] {
    if (visto || !w->QzPanel2->isVisible()) return;
    visto = true;
    w->resize(1116, 653);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    lugar = w->QzPanel2->pos();
    centro = QPoint((w->width() - w->QzPanel2->width()) / 2, (w->height() - w->QzPanel2->height()) / 2);
  });
  durante.start();
  w->QzButton37->PerformClick();
  durante.stop();
  ASSERT_TRUE(visto) << "the panel was shown while the analysis ran";
  EXPECT_EQ(w->width(), 1116);
  EXPECT_EQ(lugar, centro);
}

// The analysis runs on the mat as it is on screen, edits included, without saving it; it shows
// its progress on the program's progress bar and says so only when it succeeded.
TEST_F(VentanaLosaF, AnalisisConSuAvance) {
  auto w = Abrir();
  w->LosaModificada = -1;
  Guion g;
  g.Ignorar(w.get());  // the analysis yields while the window stays up
  g.Responder({1, 0});  // analyse, the success notice
  w->QzButton37->PerformClick();
  ASSERT_EQ(g.mensajes.size(), 2);
  EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("LOSA LF-1\n¿Realizar el Análisis y Diseño de los Losa Flexible?"));
  EXPECT_EQ(g.mensajes[1].texto, QStringLiteral("¡El Análisis se Realizó con Éxito!"));
  EXPECT_FLOAT_EQ(w->ProgressBar2->Value(), 100);
  EXPECT_FALSE(w->QzPanel2->isVisible());
  EXPECT_TRUE(w->Panel1->isEnabled());
  EXPECT_EQ(w->LosaModificada, -1) << "nothing saved";
  // "No" to the question runs nothing.
  g.mensajes.clear();
  g.Responder({0});
  w->QzButton37->PerformClick();
  EXPECT_EQ(g.mensajes.size(), 1);
}

// A mat the window refused as it opened (its project row, a repeated row of its own) was still
// analysed "con Éxito" and its reports opened: the analysis, the diagrams and the reports say the
// refusal again and run nothing.
TEST_F(VentanaLosaF, LosaRechazadaNoSeAnalizaNiReporta) {
  const struct {
    const char* que;
    const char* sql;
  } casos[] = {
      {"two project rows", "INSERT INTO Proyecto SELECT * FROM Proyecto"},
      {"a bar option of 99", "UPDATE Proyecto SET OpcionDiametro = 99"},
      {"a null bar option", "UPDATE Proyecto SET OpcionDiametro = NULL"},
      {"an empty project table", "DELETE FROM Proyecto"},
      {"the mat's row repeated", "INSERT INTO LosaFDatos SELECT * FROM LosaFDatos WHERE Nombre = 'LF-1'"},
  };
  const QString limpio = CaminoProyecto + QStringLiteral(".limpio");
  ASSERT_TRUE(QFile::copy(CaminoProyecto, limpio));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    QFile::remove(CaminoProyecto);
    ASSERT_TRUE(QFile::copy(limpio, CaminoProyecto));
    AbrirBaseProyecto(CaminoProyecto);
    ASSERT_TRUE(ConexionProyecto.ejecutar(QString::fromLatin1(c.sql)));
    ConexionProyecto.cerrar();
    Guion g;
    auto w = Abrir();
    ASSERT_FALSE(w->RechazoElemento().isEmpty());
    const QString motivo = w->RechazoElemento();
    g.mensajes.clear();
    g.Ignorar(w.get());
    g.Responder({1, 1, 0});
    for (VyrButton* b : {w->QzButton37, w->QzButton38, w->QzButton9}) {
      b->PerformClick();
      ASSERT_EQ(g.mensajes.size(), 1) << g.mensajes.value(1).texto.toStdString();
      EXPECT_EQ(g.mensajes[0].texto, motivo);
      g.mensajes.clear();
    }
    g.ventanas.removeAll(QStringLiteral("LosaF"));
    EXPECT_TRUE(g.ventanas.isEmpty()) << "no report window: " << g.ventanas.join('|').toStdString();
    w->close();
  }
}

// Analyses the open mat through its button, answering the confirmation and the success notice.
template <class Ventana>
void AnalizarConExito(Ventana& w, Guion& g) {
  g.Responder({1, 0});
  w.QzButton37->PerformClick();
  ASSERT_EQ(g.mensajes.size(), 2);
  ASSERT_EQ(g.mensajes[1].texto, QStringLiteral("¡El Análisis se Realizó con Éxito!"));
}

// A project deleted while open: the reports, the diagrams and the drawing report say the file is
// gone instead of opening from the file still open.
TEST_F(VentanaLosaF, ReportesDeUnProyectoBorradoDicenQueNoEsta) {
  auto w = Abrir();
  Guion g;
  g.Ignorar(w.get());
  ASSERT_NO_FATAL_FAILURE(AnalizarConExito(*w, g));
  ASSERT_TRUE(QFile::remove(CaminoProyecto));
  for (VyrButton* b : {w->QzButton9, w->QzButton38, w->QzButton11}) {
    g.Responder({0});
    EXPECT_TRUE(SoloDiceProyectoBorrado(g, [&] { b->PerformClick(); }, CaminoProyecto, QStringLiteral("LosaF")))
        << b->objectName().toStdString();
  }
  w->close();
}

// Deleted while the mat's result windows and tables are open, each of their exports says so as the
// reports do, and writes nothing: the report windows' workbook and reports, the diagrams' picture
// and drawing report, the load, joint and spring workbooks.
TEST_F(VentanaLosaF, ExportacionesDeUnProyectoBorradoDicenQueNoEsta) {
  auto w = Abrir();
  Guion g;
  g.Ignorar(w.get());
  ASSERT_NO_FATAL_FAILURE(AnalizarConExito(*w, g));
  ReporteLosaF analisis(ReporteLosaF::Tipo::Analisis, w.get());
  ReporteLosaF diseno(ReporteLosaF::Tipo::Diseno, w.get());
  LosaFDiagramas diagramas(w.get());
  ASSERT_TRUE(diagramas.mensaje().isEmpty()) << diagramas.mensaje().toStdString();
  LosaFCargas cargas(w.get());
  LosaFJuntas juntas(w.get());
  LosaFResortes resortes(w.get());
  ASSERT_TRUE(QFile::remove(CaminoProyecto));
  const std::pair<const char*, VyrButton*> casos[] = {
      {"analysis report workbook", analisis.BotonExcel}, {"analysis reports", analisis.BotonReportes},
      {"design report workbook", diseno.BotonExcel},     {"design reports", diseno.BotonReportes},
      {"diagram picture", diagramas.Button1},            {"diagram drawing report", diagramas.QzButton11},
      {"loads workbook", cargas.VyrButton1},             {"joints workbook", juntas.QzButton5},
      {"springs workbook", resortes.QzButton5},
  };
  for (const auto& [que, boton] : casos) {
    ASSERT_NE(boton, nullptr) << que;
    EXPECT_TRUE(SoloDiceProyectoBorrado(g, [b = boton] { b->PerformClick(); }, CaminoProyecto, QStringLiteral("LosaF")))
        << que;
  }
  w->close();
}

// The analysis checks the mat before it asks anything: the first failing check is the only
// message, and nothing is saved or analysed.
TEST_F(VentanaLosaF, AnalisisRevisaAntesDePreguntar) {
  const struct {
    const char* que;
    std::function<void(ModeloLosaFT&)> romper;
    const char* mensaje;
    const char* encabezado;
  } casos[] = {
      {"a joint without spring", [](ModeloLosaFT& m) { m.Area[3] = 0; }, "Hay Juntas con Rigidez del Resorte = 0!       ",
       "Análisis del Grid..."},
      {"a section of width 0", [](ModeloLosaFT& m) { m.TiposViga[1].B = 0; }, "Hay Miembros con Dimensiones = 0!       ",
       "Análisis del Grid..."},
      {"no load cases", [](ModeloLosaFT& m) { m.NCasos = 0; }, "Debe Introducir los Casos de Carga...       ",
       "Análisis del Grid..."},
      {"a case without column loads", [](ModeloLosaFT& m) { m.Columnas[1].CP_P = 0; },
       "CASO: Carga Permanente\nEste Caso no tiene Cargas en Columnas...", "Cargas en Columnas..."},
  };
  for (const auto& c : casos) {
    auto w = Abrir();
    c.romper(ModeloLosaF);
    w->FijarModificada(-1);
    Guion g;
    g.Ignorar(w.get());
    g.Responder({1, 1, 0});
    w->QzButton37->PerformClick();
    ASSERT_EQ(g.mensajes.size(), 1) << c.que;
    EXPECT_EQ(g.mensajes[0].texto.toStdString(), c.mensaje) << c.que;
    EXPECT_EQ(g.mensajes[0].encabezado.toStdString(), c.encabezado) << c.que;
    EXPECT_EQ(w->LosaModificada, -1) << c.que << ": nothing saved";
    w->FijarModificada(0);
  }
}

// A mat whose stored members join no joints (every I9 of -1) opened, analysed and reported with
// no word: it says why on opening, and its analysis and its reports say it again.
TEST_F(VentanaLosaF, UnaLosaRechazadaAlLeerseLoDiceEnAnalisisYReportes) {
  {
    Conexion c;
    AbrirConexion(c, CaminoProyecto);
    ASSERT_TRUE(c.ejecutar(QStringLiteral("UPDATE LosaFMiembros SET I9 = -1 WHERE Nombre = 'LF-1'"))) << c.ultimoError().toStdString();
  }
  const QString motivo = QStringLiteral("El Miembro 1 une Juntas que no existen (-1 - ");
  Guion g;
  auto w = Abrir();
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_TRUE(g.mensajes[0].texto.startsWith(motivo)) << g.mensajes[0].texto.toStdString();
  for (auto [b, encabezado] : {std::pair{w->QzButton37, "Análisis del Grid..."}, std::pair{w->QzButton9, "Reportes del Análisis..."}}) {
    SCOPED_TRACE(encabezado);
    g.mensajes.clear();
    g.Responder({0});
    b->PerformClick();
    QApplication::processEvents();
    ASSERT_EQ(g.mensajes.size(), 1);
    EXPECT_TRUE(g.mensajes[0].texto.startsWith(motivo)) << g.mensajes[0].texto.toStdString();
    EXPECT_EQ(g.mensajes[0].encabezado.toStdString(), encabezado);
  }
  w->close();
}

TEST_F(VentanaLosaF, FiltrosDeLasTablas) {
  auto w = Abrir();
  Guion g;
  int filasJuntas = -1, filasMiembros = -1, filasTipo = -1, filasTodos = -1;
  g.Paso(QStringLiteral("LosaFJuntas"), [&](QWidget* d) {
    auto* t = static_cast<LosaFJuntas*>(d);
    t->Filtrar();
    filasJuntas = t->Spread1->filas();
    t->reject();
  });
  g.Paso(QStringLiteral("FiltrarJuntas"), [](QWidget* d) {
    auto* f = static_cast<FiltrarJuntas*>(d);
    f->QzOption3->SetValue(true);
    f->Long1->SetValue(QStringLiteral("2"));
    f->Aceptar();
  });
  w->QzButton23->PerformClick();
  EXPECT_EQ(filasJuntas, 4) << "the joints on resistant line 2 in X";
  int seleccionFiltro = -1, seleccionTodos = -1;
  g.Paso(QStringLiteral("LosaFMiembros"), [&](QWidget* d) {
    auto* t = static_cast<LosaFMiembros*>(d);
    auto& sel = EstadoGraficoLosaF.MiembrosSeleccionados;
    sel.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
    sel[1] = true;
    t->Filtrar();
    filasMiembros = t->Spread1->filas();
    seleccionFiltro = Seleccionadas(sel);
    t->Filtrar();
    filasTipo = t->Spread1->filas();
    t->QzButton2->PerformClick();
    filasTodos = t->Spread1->filas();
    seleccionTodos = Seleccionadas(sel);
    t->reject();
  });
  g.Paso(QStringLiteral("FiltrarMiembros"), [](QWidget* d) {
    auto* f = static_cast<FiltrarMiembros*>(d);
    f->QzOption3->SetValue(true);
    f->Aceptar();
  });
  g.Paso(QStringLiteral("FiltrarMiembros"), [](QWidget* d) {
    auto* f = static_cast<FiltrarMiembros*>(d);
    f->QzOption5->SetValue(true);
    f->Combo1->SetListIndex(0);
    f->Aceptar();
  });
  w->QzButton8->PerformClick();
  EXPECT_EQ(filasMiembros, 9) << "three rows of three members along X";
  int tipo1 = 0;
  for (int32_t k = 1; k <= ModeloLosaF.NMiembros; ++k) tipo1 += ModeloLosaF.VT[static_cast<size_t>(k)] == 1;
  EXPECT_EQ(filasTipo, tipo1);
  EXPECT_EQ(filasTodos, ModeloLosaF.NMiembros) << "\"Colocar\" lists every member again";
  EXPECT_EQ(seleccionFiltro, 0) << "a filter clears the picture's member selection";
  EXPECT_EQ(seleccionTodos, ModeloLosaF.NMiembros) << "\"Colocar\" selects every member";
  EXPECT_EQ(DimensionesFiltro, Formato(ModeloLosaF.TiposViga[1].B, QStringLiteral("0.000")) + QStringLiteral(" x ") +
                                   Formato(ModeloLosaF.TiposViga[1].H, QStringLiteral("0.00")));
}

TEST_F(VentanaLosaF, CasoDeLasCargasYMiembrosPorSeccion) {
  auto w = Abrir();
  QAction* cargas = w->Herramienta(QStringLiteral("ID_VerPCol"));
  cargas->setChecked(true);
  w->HerramientaLosa(QStringLiteral("ID_VerPCol"));
  EXPECT_TRUE(w->QzPanel3->isVisible());
  ASSERT_GE(w->Combo1->ListCount(), 1);
  EXPECT_TRUE(w->Combo1->List(0).value_or(QString()).startsWith(QStringLiteral("CP")));
  QStringList textos;
  for (const auto& et : w->Picture1->Dibujo().Etiquetas()) textos << et.texto;
  EXPECT_TRUE(textos.contains(QStringLiteral("P= 30.000 tf")));
  // Another mat: the labels are off and the panel goes.
  w->Spread3->fijarCeldaActiva(1, 2);
  QApplication::processEvents();
  EXPECT_FALSE(w->QzPanel3->isVisible());
  EXPECT_EQ(EstadoGraficoLosaF.VerCargasColumnas, 0);

  QAction* seccion = w->Herramienta(QStringLiteral("ID_SDM"));
  seccion->setChecked(true);
  w->HerramientaLosa(QStringLiteral("ID_SDM"));
  EXPECT_EQ(EstadoGraficoLosaF.ModoMarcadoLosaF, ModoVistaLosaF::Dimensiones);
  int tipo1 = 0, marcados = 0;
  for (int32_t k = 1; k <= ModeloLosaF.NMiembros; ++k) {
    tipo1 += ModeloLosaF.VT[static_cast<size_t>(k)] == 1;
    marcados += EstadoGraficoLosaF.MiembrosSeleccionados[static_cast<size_t>(k)];
  }
  EXPECT_EQ(marcados, tipo1) << "the members of the first section are marked";
  w->InicializarArrow();
  EXPECT_EQ(EstadoGraficoLosaF.ModoMarcadoLosaF, ModoVistaLosaF::Completa);
  EXPECT_FALSE(w->QzPanel1->isVisible());
}

// Manual insertion by presses: joint 1, joint 6, joint 11 gives two members; a press on the
// last joint again ends the chain; a press 10 pixels off a joint finds none.
TEST_F(VentanaLosaF, InsercionManualEnCadena) {
  auto w = Abrir();
  w->QzButton2->PerformClick();
  ASSERT_TRUE(w->QzButton2->Value());
  const int32_t antes = ModeloLosaF.NMiembros;
  for (int32_t j : {1, 6, 11}) Clic(*w, Junta(j) + QPoint(9, -9));
  EXPECT_EQ(ModeloLosaF.NMiembros, antes + 2);
  const auto n = static_cast<size_t>(ModeloLosaF.NMiembros);
  EXPECT_EQ(ModeloLosaF.I9[n - 1], 1);
  EXPECT_EQ(ModeloLosaF.J9[n - 1], 6);
  EXPECT_EQ(ModeloLosaF.I9[n], 6);
  EXPECT_EQ(ModeloLosaF.J9[n], 11);
  EXPECT_EQ(w->LosaModificada, -1);
  Clic(*w, Junta(11));  // the chain's last joint: the band ends
  Clic(*w, Junta(12) + QPoint(10, 0));  // no joint within 10 pixels: nothing starts
  // Starting a chain and ending it on its first joint both mark the mat modified.
  w->LosaModificada = 0;
  Clic(*w, Junta(8));  // starts a chain at joint 8 ...
  EXPECT_EQ(w->LosaModificada, -1) << "start press";
  w->LosaModificada = 0;
  Clic(*w, Junta(8));  // ... and ends it at once
  EXPECT_EQ(w->LosaModificada, -1) << "press on the start joint";
  EXPECT_EQ(ModeloLosaF.NMiembros, antes + 2);
  // A member that exists already is refused with its message, and the chain goes on.
  Guion g;
  Clic(*w, Junta(1));
  Clic(*w, Junta(2));
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_TRUE(g.mensajes[0].texto.contains(QStringLiteral("Ya Existe un Miembro")));
  EXPECT_EQ(ModeloLosaF.NMiembros, antes + 2);
  w->QzButton2->PerformClick();
  EXPECT_FALSE(EstadoGraficoLosaF.ModoInsercion);
}

TEST_F(VentanaLosaF, RotarLaLineaMostrada) {
  auto w = Abrir();
  EstadoGraficoLosaF.LineaMostrada = 1;
  w->Herramienta(QStringLiteral("ID_LineasX"))->trigger();
  Guion g;
  g.Paso(QStringLiteral("LosaFRotar"), [](QWidget* d) {
    auto* r = static_cast<LosaFRotar*>(d);
    r->Combo1->setCurrentIndex(0);
    r->Combo2->setCurrentIndex(0);
    r->Aceptar();  // one axis twice: refused
    r->Combo2->setCurrentIndex(2);
    r->Double2->SetValue(QStringLiteral("1"));
    r->Aceptar();
  });
  g.Responder({0, 1});
  w->HerramientaLosa(QStringLiteral("ID_RotarLinea"));
  ASSERT_EQ(g.mensajes.size(), 2);
  EXPECT_TRUE(g.mensajes[0].texto.endsWith(QStringLiteral("El Primer no puede ser igual al segundo Eje...")));
  EXPECT_EQ(g.mensajes[1].texto, QStringLiteral("Linea (1) en Dirección X\nDesplazamiento en Y = 1.000\nDesplazar el Eje Seleccionado?"));
  EXPECT_DOUBLE_EQ(ModeloLosaF.YF[3], 1);
  EXPECT_DOUBLE_EQ(ModeloLosaF.YF[2], 0.5);
  EXPECT_EQ(w->LosaModificada, -1);
}

// Opening the rotation drops both selections and the single-line view, whatever the dialog answers.
TEST_F(VentanaLosaF, RotarLineaSueltaSeleccionYLineaSola) {
  auto w = Abrir();
  auto& e = EstadoGraficoLosaF;
  w->Herramienta(QStringLiteral("ID_LineasX"))->trigger();
  QAction* sola = w->Herramienta(QStringLiteral("ID_MostrarLinea"));
  ASSERT_NE(sola, nullptr);
  ASSERT_TRUE(sola->isEnabled()) << "a line view enables the line tools";
  sola->trigger();
  ASSERT_TRUE(sola->isChecked());
  ASSERT_EQ(e.MostrarLineaUnica, -1);
  e.JuntasSeleccionadas.assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, false);
  e.MiembrosSeleccionados.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
  e.JuntasSeleccionadas[2] = e.MiembrosSeleccionados[1] = true;
  Guion g;
  bool visto = false;
  g.Paso(QStringLiteral("LosaFRotar"), [&](QWidget* d) {
    visto = true;
    EXPECT_EQ(Seleccionadas(e.JuntasSeleccionadas), 0);
    EXPECT_EQ(Seleccionadas(e.MiembrosSeleccionados), 0);
    EXPECT_FALSE(sola->isChecked());
    EXPECT_EQ(e.MostrarLineaUnica, 0);
    static_cast<QDialog*>(d)->reject();
  });
  w->HerramientaLosa(QStringLiteral("ID_RotarLinea"));
  EXPECT_TRUE(visto);
  EXPECT_EQ(w->LosaModificada, 0) << "cancelled: nothing changed";
}

// The joint of the shown line at crossing `w`, and the position of crossing line `w`.
static int32_t JuntaEnCruce(bool enX, int32_t linea, int32_t w) {
  const auto& m = ModeloLosaF;
  for (int32_t j = 1; j <= m.NJuntas; ++j) {
    const auto k = static_cast<size_t>(j);
    if ((enX ? m.LineaX[k] : m.LineaY[k]) == linea && (enX ? m.LineaY[k] : m.LineaX[k]) == w) return j;
  }
  return 0;
}
static double PosicionCruce(bool enX, int32_t w) {
  return enX ? ModeloLosaF.LineasRY[static_cast<size_t>(w)].x : ModeloLosaF.LineasRX[static_cast<size_t>(w)].Y;
}

// The dialog as the shown line gives it: a frame per crossing captioned with the line's number,
// the crossing lines' direction in its labels, the numbers 1..N in both lists (the first chosen
// in one, the last in the other), and only the chosen displacement field open.
TEST_F(VentanaLosaF, RotarLineaPresentaLosCrucesDeLaLinea) {
  auto w = Abrir();
  const struct {
    bool enX;
    const char* linea;
    const char* desplazamiento;
  } casos[] = {{true, "Linea Dirección Y", "Desplazamiento (m) Y ="}, {false, "Linea Dirección X", "Desplazamiento (m) X ="}};
  for (const auto& c : casos) {
    if (c.enX) w->Herramienta(QStringLiteral("ID_LineasX"))->trigger();
    else w->HerramientaLosa(QStringLiteral("ID_LineasY"));
    EstadoGraficoLosaF.LineaMostrada = 2;
    const int n = c.enX ? ModeloLosaF.NEjesY : ModeloLosaF.NEjesX;
    LosaFRotar d(w.get());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Rotar Lineas Resistentes"));
    EXPECT_EQ(d.QzFrame1->Caption(), QStringLiteral("Rotar una Linea Resistente"));
    EXPECT_EQ(d.QzFrame2->Caption(), QStringLiteral("Linea (2) Primer Eje"));
    EXPECT_EQ(d.QzFrame3->Caption(), QStringLiteral("Linea (2) Segundo Eje"));
    for (QLabel* l : {d.QzLabel2, d.QzLabel4}) EXPECT_EQ(l->text(), QString::fromUtf8(c.linea)) << c.linea;
    for (QLabel* l : {d.QzLabel1, d.QzLabel3}) EXPECT_EQ(l->text(), QString::fromUtf8(c.desplazamiento));
    for (QComboBox* combo : {d.Combo1, d.Combo2}) {
      ASSERT_EQ(combo->count(), n) << c.linea;
      for (int i = 0; i < n; ++i) EXPECT_EQ(combo->itemText(i), QString::number(i + 1));
    }
    EXPECT_EQ(d.Combo1->currentIndex(), 0);
    EXPECT_EQ(d.Combo2->currentIndex(), n - 1);
    EXPECT_TRUE(d.Option1->Value());
    EXPECT_FALSE(d.Double1->isEnabled());
    EXPECT_TRUE(d.Double2->isEnabled());
    d.Option2->SetValue(true);
    EXPECT_TRUE(d.Double1->isEnabled());
    EXPECT_FALSE(d.Double2->isEnabled());
    EXPECT_EQ(TipDe(d.QzButton3).first, QStringLiteral(" Aceptar "));
    EXPECT_EQ(TipDe(d.QzButton7).first, QStringLiteral(" Cancelar"));
  }
}

// Turning the shown line through the dialog: the joints at the crossings move across the line
// by d beyond the moved crossing and in proportion to the distance between the two crossings,
// from the crossing lines' positions; nothing else moves. Crossing 3 of the five-crossing mat
// is set off the middle so that the proportion shows which crossing it is measured from.
TEST_F(VentanaLosaF, RotarLineaMueveLasJuntasDeLosCruces) {
  struct Caso {
    const char* que;
    int fila;   // the mat's row in the list (1 LF-1, 3 LF-3)
    bool enX;   // a line in X (the crossings are the lines in Y)
    int a, b;   // crossing numbers; b = 0 is the last
    bool segundo;
    double d;
    // the expected move of the joint at crossing w, from the crossings' positions p
    std::function<double(int w, const std::function<double(int)>& p, int b)> mueve;
  };
  const Caso casos[] = {
      {"segundo eje, 1 a N", 1, true, 1, 0, true, 0.5,
       [](int w, const auto& p, int b) { return 0.5 * (p(w) - p(1)) / (p(b) - p(1)); }},
      {"primer eje, 2 a 4 de 5", 3, true, 2, 4, false, 0.7,
       [](int w, const auto& p, int) {
         return w <= 2 ? 0.7 : w == 3 ? 0.7 * (p(4) - p(3)) / (p(4) - p(2)) : 0.0;
       }},
      {"segundo eje, 2 a 3 de 5: los cruces siguientes van con el segundo", 3, true, 2, 3, true, -0.4,
       [](int w, const auto&, int) { return w <= 2 ? 0.0 : -0.4; }},
      {"linea en Y, sus juntas se mueven en X", 1, false, 1, 0, true, 0.3,
       [](int w, const auto& p, int b) { return 0.3 * (p(w) - p(1)) / (p(b) - p(1)); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto w = Abrir();
    w->Spread3->fijarCeldaActiva(1, c.fila);
    QApplication::processEvents();
    auto& m = ModeloLosaF;
    if (c.fila == 3) {
      ASSERT_EQ(m.NEjesY, 5);
      // crossing 3 off the middle of 2 and 4, its joints with it
      m.LineasRY[3].x += 2;
      for (int32_t j = 1; j <= m.NJuntas; ++j)
        if (m.LineaY[static_cast<size_t>(j)] == 3) m.XF[static_cast<size_t>(j)] += 2;
    }
    if (c.enX) w->Herramienta(QStringLiteral("ID_LineasX"))->trigger();
    else w->HerramientaLosa(QStringLiteral("ID_LineasY"));
    const int32_t linea = 2;
    EstadoGraficoLosaF.LineaMostrada = linea;
    const int n = c.enX ? m.NEjesY : m.NEjesX;
    const int b = c.b == 0 ? n : c.b;
    const std::vector<double> x0 = m.XF, y0 = m.YF;
    // Where the joints lie now: the centring after the move shifts every joint alike.
    std::vector<std::pair<int32_t, double>> esperado;
    auto p = [&](int k) { return PosicionCruce(c.enX, k); };
    for (int k = 1; k <= n; ++k) esperado.emplace_back(JuntaEnCruce(c.enX, linea, k), c.mueve(k, p, b));
    Guion g;
    g.Paso(QStringLiteral("LosaFRotar"), [&](QWidget* d) {
      auto* r = static_cast<LosaFRotar*>(d);
      r->Combo1->setCurrentIndex(c.a - 1);
      r->Combo2->setCurrentIndex(b - 1);
      (c.segundo ? r->Option1 : r->Option2)->SetValue(true);
      (c.segundo ? r->Double2 : r->Double1)->SetValue(QString::number(c.d));
      r->Aceptar();
    });
    g.Responder({1});
    w->HerramientaLosa(QStringLiteral("ID_RotarLinea"));
    ASSERT_EQ(g.mensajes.size(), 1);
    EXPECT_EQ(g.mensajes[0].predeterminado, QStringLiteral("Sí"));
    EXPECT_EQ(g.mensajes[0].encabezado, QStringLiteral("Rotar Linea Resistente..."));
    EXPECT_EQ(w->LosaModificada, -1);
    auto& largo = c.enX ? m.XF : m.YF;
    auto& movido = c.enX ? m.YF : m.XF;
    const auto& largo0 = c.enX ? x0 : y0;
    const auto& movido0 = c.enX ? y0 : x0;
    // The centring moves every joint by one amount: measure from a joint off the line.
    int32_t fija = 0;
    for (int32_t j = 1; j <= m.NJuntas && fija == 0; ++j)
      if ((c.enX ? m.LineaX : m.LineaY)[static_cast<size_t>(j)] != linea) fija = j;
    ASSERT_GT(fija, 0);
    const auto f = static_cast<size_t>(fija);
    const double dl = largo[f] - largo0[f], dm = movido[f] - movido0[f];
    for (int32_t j = 1; j <= m.NJuntas; ++j) {
      const auto k = static_cast<size_t>(j);
      double mueve = 0;
      for (const auto& [junta, v] : esperado)
        if (junta == j) mueve = v;
      EXPECT_NEAR(movido[k] - movido0[k] - dm, mueve, 1e-8) << "joint " << j;
      EXPECT_NEAR(largo[k] - largo0[k] - dl, 0, 1e-9) << "joint " << j;
    }
  }
}

// The answers: the equal and the reversed crossings are told and the dialog stays; zero or
// equal displacements only move the focus; Cancelar keeps it open, No closes it unchanged.
TEST_F(VentanaLosaF, RotarLineaRespuestasYRechazos) {
  auto w = Abrir();
  w->HerramientaLosa(QStringLiteral("ID_LineasY"));
  EstadoGraficoLosaF.LineaMostrada = 3;
  const std::vector<double> x0 = ModeloLosaF.XF, y0 = ModeloLosaF.YF;
  Guion g;
  bool abierto = false;
  g.Paso(QStringLiteral("LosaFRotar"), [&](QWidget* d) {
    auto* r = static_cast<LosaFRotar*>(d);
    r->Combo1->setCurrentIndex(1);
    r->Combo2->setCurrentIndex(1);
    r->Double2->SetValue(QStringLiteral("0.25"));
    r->Aceptar();  // equal crossings
    r->Combo1->setCurrentIndex(2);
    r->Aceptar();  // the first above the second
    r->Combo1->setCurrentIndex(0);
    r->Double2->SetValue(QStringLiteral("0"));
    r->Aceptar();  // both displacements 0: no message
    r->Double2->SetValue(QStringLiteral("0.25"));
    r->Double1->SetValue(QStringLiteral("0.25"));
    r->Aceptar();  // equal displacements: no message
    r->Double1->SetValue(QStringLiteral("0"));
    r->Aceptar();  // Cancelar: still open
    abierto = r->isVisible();
    r->Aceptar();  // No: closed
  });
  g.Responder({0, 0, 2, 0});
  w->HerramientaLosa(QStringLiteral("ID_RotarLinea"));
  EXPECT_TRUE(g.PasosCumplidos());
  EXPECT_TRUE(abierto);
  ASSERT_EQ(g.mensajes.size(), 4);
  EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Primer Eje = 2\nSegundo Eje = 2\nEl Primer no puede ser igual al segundo Eje..."));
  EXPECT_EQ(g.mensajes[1].texto,
            QStringLiteral("Primer Eje = 3\nSegundo Eje = 2\nEl Primer no puede ser mayor que el segundo Eje...       "));
  for (int k : {0, 1}) {
    EXPECT_EQ(g.mensajes[k].encabezado, QStringLiteral("Rotar Lineas Resistentes..."));
    EXPECT_EQ(g.mensajes[k].predeterminado, QStringLiteral("Aceptar"));
  }
  for (int k : {2, 3}) {
    EXPECT_EQ(g.mensajes[k].texto,
              QStringLiteral("Linea (3) en Dirección Y\nDesplazamiento en X = 0.250\nDesplazar el Eje Seleccionado?"));
    EXPECT_EQ(g.mensajes[k].predeterminado, QStringLiteral("Sí"));
  }
  EXPECT_EQ(ModeloLosaF.XF, x0);
  EXPECT_EQ(ModeloLosaF.YF, y0);
  EXPECT_NE(w->LosaModificada, -1);
}

// "No" to the save question keeps the edit on screen and the mat marked modified, whichever
// command asked, and the next close asks again; the window adds no notice of its own. The analysis asks nothing
// and analyses the mat on screen; the diagrams check for results before they ask.
TEST_F(VentanaLosaF, NoConservaLaEdicionYElCierreVuelveAPreguntar) {
  struct Caso {
    const char* que;
    std::function<void(LosaF&, Guion&)> accion;
    const char* primero;  // how the first message ends
  };
  const Caso casos[] = {
      {"Reportes", [](LosaF& w, Guion& g) { g.Responder({0}); w.QzButton9->PerformClick(); },
       "¿Desea Salvar las Modificaciones?"},
      {"Diagramas, never analysed", [](LosaF& w, Guion& g) { g.Responder({0}); w.QzButton38->PerformClick(); },
       "Debe Realizar el Análisis del Grid..."},
      {"Gráficos", [](LosaF& w, Guion& g) { g.Responder({0}); w.QzButton11->PerformClick(); },
       "¿Desea Salvar las Modificaciones?"},
      {"Generar, cancelled", [](LosaF& w, Guion& g) { g.Responder({0}); w.QzButton5->PerformClick(); },
       "¿Desea Salvar las Modificaciones?"},
      // Last: the mat it analyses has results from then on.
      {"Analizar",
       [](LosaF& w, Guion& g) {
         g.Responder({1, 0});  // analyse, the success notice
         w.QzButton37->PerformClick();
         ASSERT_EQ(g.mensajes.size(), 2);
         EXPECT_EQ(g.mensajes[1].texto, QStringLiteral("¡El Análisis se Realizó con Éxito!"));
       },
       "¿Realizar el Análisis y Diseño de los Losa Flexible?"},
  };
  for (const Caso& c : casos) {
    auto w = Abrir();
    ModeloLosaF.Columnas[1].CP_P = 80;  // stored: 30
    w->FijarModificada(-1);
    const auto aviso = [&w] {
      for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible() && l->text().contains(QStringLiteral("sin salvar"))) return true;
      return false;
    };
    EXPECT_FALSE(aviso()) << c.que;
    {
      Guion g;
      g.Ignorar(w.get());  // the analysis yields while the window stays up
      c.accion(*w, g);
      ASSERT_FALSE(g.mensajes.isEmpty()) << c.que;
      EXPECT_TRUE(g.mensajes[0].texto.endsWith(QString::fromUtf8(c.primero))) << c.que;
    }
    EXPECT_EQ(w->LosaModificada, -1) << c.que;
    EXPECT_DOUBLE_EQ(ModeloLosaF.Columnas[1].CP_P, 80) << c.que;
    ModeloLosaFT guardada;
    ASSERT_TRUE(LeerLosa(ConexionProyecto, QStringLiteral("LF-1"), guardada));
    EXPECT_DOUBLE_EQ(guardada.Columnas[1].CP_P, 30) << c.que;
    Guion g;
    g.Responder({2});
    w->close();
    EXPECT_TRUE(w->isVisible()) << c.que << ": closing asks again";
    ASSERT_EQ(g.mensajes.size(), 1) << c.que;
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("LF-1\nLOSA LF-1\n¿Desea Salvar las Modificaciones?")) << c.que;
    g.Responder({0});
    w->close();
  }
}

// Opening another project with an edited mat asks first, while the mat's own project is open:
// "Sí" saves there, "No" leaves the edit behind, "Cancelar" stays. The other project is never
// written, whether it holds a mat of the same name or not.
TEST_F(VentanaLosaF, AbrirOtroProyectoNoEscribeEnEl) {
  const QString a = CaminoProyecto;
  struct Caso {
    const char* que;
    const char* nombreEnB;
    int respuesta;
  };
  for (const Caso c : {Caso{"same name, Sí", "LF-1", 1}, Caso{"same name, No", "LF-1", 0},
                       Caso{"other name, Sí", "LF-B", 1}, Caso{"other name, No", "LF-B", 0},
                       Caso{"Cancelar", "LF-1", 2}}) {
    const QString b = ProyectoLosa(QStringLiteral("otro") + QString::number(c.respuesta) + QLatin1String(c.nombreEnB));
    CaminoProyecto = b;
    AbrirBaseProyecto(b);
    GridLosa(2, 1, 5, 4, 0.5, QLatin1String(c.nombreEnB));
    ColumnaLosa(1, 50);
    ASSERT_TRUE(GuardarLosa(ConexionProyecto, ModeloLosaF));
    ASSERT_TRUE(EscribirFilaLosa(ConexionProyecto, QLatin1String(c.nombreEnB), QStringLiteral("DE B")));
    ConexionProyecto.cerrar();
    CaminoProyecto = a;
    AbrirBaseProyecto(a);
    GridLosa(3, 2, 5, 4, 0.5, QStringLiteral("LF-1"));
    ColumnaLosa(1, 30, 1, 2);
    ASSERT_TRUE(GuardarLosa(ConexionProyecto, ModeloLosaF));  // A's LF-1 as the fixture stored it
    ConexionProyecto.cerrar();

    auto w = Abrir();
    ModeloLosaF.Columnas[1].CP_P = 80;
    w->FijarModificada(-1);
    FactorZoom = 1.5;
    DesplazamientoX = 30;
    ModeloLosaF.AnguloVista1 = -25;
    Guion g;
    g.Responder({c.respuesta});
    FijarDialogoArchivo([&](QWidget*, const PeticionArchivo&, QString* elegido) {
      // Asked before: the question came while A was still the project.
      EXPECT_TRUE(g.mensajes.isEmpty()) << c.que;
      *elegido = b;
      return true;
    });
    w->Herramienta(QStringLiteral("ID_Abrir"))->trigger();
    FijarDialogoArchivo({});
    ASSERT_EQ(g.mensajes.size(), 1) << c.que;
    EXPECT_TRUE(g.mensajes[0].texto.endsWith(QStringLiteral("¿Desea Salvar las Modificaciones?"))) << c.que;
    if (c.respuesta == 2) {
      EXPECT_EQ(CaminoProyecto, a) << c.que;
      EXPECT_EQ(w->LosaModificada, -1) << c.que;
      EXPECT_DOUBLE_EQ(ModeloLosaF.Columnas[1].CP_P, 80) << c.que;
      g.Responder({0});
      w->close();
      continue;
    }
    EXPECT_EQ(CaminoProyecto, b) << c.que;
    EXPECT_EQ(w->LosaModificada, 0) << c.que;
    EXPECT_EQ(ModeloLosaF.Nombre, QLatin1String(c.nombreEnB)) << c.que;
    EXPECT_DOUBLE_EQ(ModeloLosaF.Columnas[1].CP_P, 50) << c.que << ": B's own mat is shown";
    // Drawn in plan, fitted and centred, whatever the zoom, pan and view before.
    EXPECT_DOUBLE_EQ(FactorZoom, 1) << c.que;
    EXPECT_FLOAT_EQ(DesplazamientoX, 0) << c.que;
    EXPECT_EQ(ModeloLosaF.AnguloVista1, -90) << c.que;
    EXPECT_EQ(EstadoGraficoLosaF.CentroX, w->Picture1->Dibujo().ScaleWidth() / 2) << c.que;
    w->QzButton29->PerformClick();  // "Salvar" in B writes B's mat as it is
    ModeloLosaFT leida;
    ASSERT_TRUE(LeerLosa(ConexionProyecto, QLatin1String(c.nombreEnB), leida));
    EXPECT_DOUBLE_EQ(leida.Columnas[1].CP_P, 50) << c.que;
    EXPECT_EQ(leida.NJuntas, 6) << c.que;
    if (QLatin1String(c.nombreEnB) != QLatin1String("LF-1")) {
      ModeloLosaFT huerfana;
      LeerLosa(ConexionProyecto, QStringLiteral("LF-1"), huerfana);
      EXPECT_EQ(huerfana.NJuntas, 0) << c.que << ": no rows of A's mat in B";
      EXPECT_FALSE(ExisteLosa(ConexionProyecto, QStringLiteral("LF-1"))) << c.que;
    }
    w->close();
    w.reset();
    CaminoProyecto = a;
    AbrirBaseProyecto(a);
    ASSERT_TRUE(LeerLosa(ConexionProyecto, QStringLiteral("LF-1"), leida));
    EXPECT_DOUBLE_EQ(leida.Columnas[1].CP_P, c.respuesta == 1 ? 80 : 30) << c.que << ": saved into its own project";
    ConexionProyecto.cerrar();
  }
}

// "Reordenar" asks first; on Sí it renumbers, recomputes the springs and, with the slab height
// asked, the member dimensions (clearing the beam option). A blank height keeps the dimensions.
// "Actualizar" asks the same height.
// The tool renumbers without recomputing anything: each joint keeps its own area, and the
// question says what is left to do.
TEST_F(VentanaLosaF, ReordenarDesdeLaHerramientaNoRecalcula) {
  auto w = Abrir();
  auto& m = ModeloLosaF;
  std::swap(m.XF[1], m.XF[12]);
  std::swap(m.YF[1], m.YF[12]);
  std::swap(m.Area[1], m.Area[12]);
  for (int32_t k = 1; k <= m.NMiembros; ++k)
    for (auto* e : {&m.I9[static_cast<size_t>(k)], &m.J9[static_cast<size_t>(k)]})
      *e = *e == 1 ? 12 : *e == 12 ? 1 : *e;
  m.Area[12] = 7.5;  // the corner at (0, 0), now numbered 12
  m.OpcionE[1] = true;
  const double alto = m.TiposViga[1].H;
  QAction* rjm = w->Herramienta(QStringLiteral("ID_RJM"));
  ASSERT_NE(rjm, nullptr);
  Guion g;
  g.Responder({0});
  rjm->trigger();
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto,
            QStringLiteral("¿Reordena las Juntas Y Miembros del Grid? \nSi Reordena debe Recalcular las Areas Tributarias\n"
                           "de las Juntas (Resortes), Los Miembros Principales,\nla opción de Vigas Y las Dimensiones de los Miembros."));
  EXPECT_EQ(g.mensajes[0].encabezado, QStringLiteral("Reordenar Juntas Y Miembros del Grid..."));
  EXPECT_EQ(g.mensajes[0].predeterminado, QStringLiteral("Sí"));
  EXPECT_EQ(m.XF[12], 0) << "No changes nothing";
  EXPECT_EQ(w->LosaModificada, 0);

  g.Responder({1});
  rjm->trigger();
  EXPECT_TRUE(g.PasosCumplidos()) << "no height asked";
  EXPECT_EQ(m.XF[1], 0);
  EXPECT_EQ(m.YF[1], 0);
  EXPECT_DOUBLE_EQ(m.Area[1], 7.5) << "the area stays with its joint, not recomputed";
  EXPECT_TRUE(m.OpcionE[1]) << "dimensions not recomputed";
  EXPECT_DOUBLE_EQ(m.TiposViga[1].H, alto);
  EXPECT_EQ(w->LosaModificada, -1);
}

TEST_F(VentanaLosaF, ReordenarYActualizarPreguntanLaAlturaDeLaLosa) {
  auto w = Abrir();
  auto& m = ModeloLosaF;
  Guion g;
  const auto altura = [&g](const QString& texto) {
    g.Paso(QStringLiteral("InputBox"), [texto](QWidget* caja) {
      auto* i = static_cast<QInputDialog*>(caja);
      EXPECT_EQ(i->labelText(), QStringLiteral("\n\n\n\n\nAltura de la Losa en (m):"));
      EXPECT_EQ(i->windowTitle(), QStringLiteral("Dimensiones de los Miembros"));
      i->setTextValue(texto);
      i->accept();
    });
  };
  // Joint 1 moved to the end of the list: renumbering brings it back.
  std::swap(m.XF[1], m.XF[12]);
  std::swap(m.YF[1], m.YF[12]);
  for (int32_t k = 1; k <= m.NMiembros; ++k)
    for (auto* e : {&m.I9[static_cast<size_t>(k)], &m.J9[static_cast<size_t>(k)]})
      *e = *e == 1 ? 12 : *e == 12 ? 1 : *e;
  m.Columnas[1].NJunta = 12;
  m.OpcionE[1] = true;
  m.Area[1] = 0;
  g.Responder({0});
  w->QzButton17->PerformClick();
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].encabezado, QStringLiteral("Reordenar Juntas Y Miembros..."));
  EXPECT_TRUE(g.mensajes[0].texto.startsWith(QStringLiteral("Reordena las Juntas Y Miembros?\nSi Reordena se Recalcularán")));
  EXPECT_EQ(m.XF[12], 0) << "No changes nothing";
  EXPECT_EQ(w->LosaModificada, 0);

  g.Responder({1});
  altura(QStringLiteral("0.456"));
  w->QzButton17->PerformClick();
  EXPECT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(m.XF[1], 0);
  EXPECT_EQ(m.YF[1], 0);
  EXPECT_EQ(m.Columnas[1].NJunta, 1) << "the column follows its joint";
  EXPECT_DOUBLE_EQ(m.Area[1], 5) << "springs recomputed: a corner's quarter of 5 x 4";
  for (int32_t t = 1; t <= m.NTiposViga; ++t) EXPECT_DOUBLE_EQ(m.TiposViga[static_cast<size_t>(t)].H, 0.46);
  EXPECT_FALSE(m.OpcionE[1]);
  EXPECT_EQ(w->LosaModificada, -1);
  EXPECT_FALSE(QApplication::overrideCursor()) << "the busy pointer is gone";

  // A blank height: springs recomputed, dimensions as they were.
  m.OpcionE[1] = true;
  g.Responder({1});
  altura(QStringLiteral("  "));
  w->QzButton16->PerformClick();
  EXPECT_TRUE(m.OpcionE[1]);
  EXPECT_DOUBLE_EQ(m.TiposViga[1].H, 0.46);
  g.Responder({1});
  altura(QStringLiteral("0.6"));
  w->QzButton16->PerformClick();
  EXPECT_DOUBLE_EQ(m.TiposViga[1].H, 0.6);
  EXPECT_FALSE(m.OpcionE[1]);

  // The sections' panel shown, then the sections rebuilt at another height: the panel goes and
  // its list shows the new sections.
  w->Herramienta(QStringLiteral("ID_SDM"))->setChecked(true);
  w->HerramientaLosa(QStringLiteral("ID_SDM"));
  ASSERT_TRUE(w->QzPanel1->isVisible());
  EXPECT_TRUE(w->Combo3->List(0).value_or(QString()).endsWith(QStringLiteral(" x 0.60)"))) << w->Combo3->List(0).value_or(QString()).toStdString();
  g.Responder({1});
  altura(QStringLiteral("0.9"));
  w->QzButton16->PerformClick();
  EXPECT_FALSE(w->QzPanel1->isVisible());
  EXPECT_FALSE(w->Herramienta(QStringLiteral("ID_SDM"))->isChecked());
  ASSERT_EQ(w->Combo3->ListCount(), m.NTiposViga);
  EXPECT_TRUE(w->Combo3->List(0).value_or(QString()).endsWith(QStringLiteral(" x 0.90)"))) << w->Combo3->List(0).value_or(QString()).toStdString();
  w->FijarModificada(0);
}

// Renaming an edited mat after "No" keeps the edits on screen, under the new name.
// "Renombrar", "Generar" and "Nueva" ask Sí or No to save, on "No" as the box's default 0. After "No" the rename
// drops the edit: the list starts again at its first mat, read as stored.
TEST_F(VentanaLosaF, RenombrarConNoDescartaLaEdicion) {
  auto w = Abrir();
  ModeloLosaF.Columnas[1].CP_P = 80;
  w->FijarModificada(-1);
  Guion g;
  g.Responder({0});
  RenombrarComo(*w, g, QStringLiteral("LF-9"));
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].predeterminado, QStringLiteral("No"));
  EXPECT_TRUE(ExisteLosa(ConexionProyecto, QStringLiteral("LF-9")));
  EXPECT_EQ(ModeloLosaF.Nombre, "LF-2");
  EXPECT_EQ(w->LosaModificada, 0);
  ModeloLosaFT leida;
  ASSERT_TRUE(LeerLosa(ConexionProyecto, QStringLiteral("LF-9"), leida));
  EXPECT_DOUBLE_EQ(leida.Columnas[1].CP_P, 30) << "the edit never reached the project";

  const struct {
    const char* que;
    std::function<void(LosaF&)> clic;
  } otros[] = {{"Generar", [](LosaF& v) { v.QzButton5->PerformClick(); }},
               {"Nueva", [](LosaF& v) { v.QzButton1->PerformClick(); }}};
  for (const auto& c : otros) {
    w->FijarModificada(-1);
    g.mensajes.clear();
    g.Responder({0});
    c.clic(*w);
    ASSERT_FALSE(g.mensajes.isEmpty()) << c.que;
    EXPECT_TRUE(g.mensajes[0].texto.endsWith(QStringLiteral("¿Desea Salvar las Modificaciones?"))) << c.que;
    EXPECT_EQ(g.mensajes[0].predeterminado, QStringLiteral("No")) << c.que;
  }
}

// "Fijar Líneas Resistentes" opens on joints already picked (else its notice, and the button
// stays up); its frame then assigns the joints picked next to the chosen line. Its close button
// waits for picked joints too: after an assignment it gives the notice and the frame stays.
TEST_F(VentanaLosaF, FijarLineasResistentesPideJuntasAlAbrirYAlCerrar) {
  auto w = Abrir();
  auto& e = EstadoGraficoLosaF;
  Guion g;
  w->QzButton20->PerformClick();
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Debe Seleccionar Juntas en el Grid..."));
  EXPECT_EQ(g.mensajes[0].encabezado, QStringLiteral("Eliminar Juntas del Grid..."));
  EXPECT_FALSE(w->QzButton20->Value());
  EXPECT_FALSE(w->QzFrame1->isVisible());

  e.JuntasSeleccionadas[2] = true;
  w->QzButton20->PerformClick();
  EXPECT_TRUE(w->QzFrame1->isVisible());
  EXPECT_TRUE(w->Herramienta(QStringLiteral("ID_SJuntas"))->isChecked()) << "joints are picked in the frame";
  e.JuntasSeleccionadas[1] = e.JuntasSeleccionadas[2] = true;
  w->Combo2->SetListIndex(1);
  g.Responder({1});
  w->QzButton6->PerformClick();
  ASSERT_EQ(g.mensajes.size(), 2);
  EXPECT_EQ(g.mensajes[1].texto,
            QStringLiteral("Lineas Resistentes en Dirección X \n¿Fijar Linea No 2 a las Juntas Seleccionadas?"));
  EXPECT_EQ(ModeloLosaF.LineaX[1], 2);
  EXPECT_EQ(ModeloLosaF.LineaX[2], 2);
  EXPECT_EQ(w->LosaModificada, -1);

  w->QzButton7->PerformClick();
  ASSERT_EQ(g.mensajes.size(), 3);
  EXPECT_EQ(g.mensajes[2].texto, QStringLiteral("Debe Seleccionar Juntas en el Grid..."));
  EXPECT_TRUE(w->QzFrame1->isVisible());
  EXPECT_TRUE(w->QzButton20->Value());
  e.JuntasSeleccionadas[3] = true;
  w->QzButton7->PerformClick();
  EXPECT_EQ(g.mensajes.size(), 3);
  EXPECT_FALSE(w->QzFrame1->isVisible());
  EXPECT_FALSE(w->QzButton20->Value());
}
