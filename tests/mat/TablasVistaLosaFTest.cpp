// The mat's joint and member tables as the picture's view opens them, and what their answers
// leave in the model and in the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QInputDialog>
#include <QLabel>
#include <QTest>

#include "Guion.h"
#include "controls/base/Fuentes.h"
#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/LibroJuntasLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "mat/engine/VistaLosaF.h"
#include "mat/ui/DialogosEdicionLosaF.h"
#include "mat/ui/LosaF.h"
#include "mat/ui/LosaFLineaR.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/FormatoCelda.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LectorXlsx.h"
#include "shell/ui/Escritorio.h"
#include "support/Soporte.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// LF-1: 3 x 2 cells of 5 x 4 m (12 joints, 17 members), a column on joint 1, in a fresh project.
class TablasVistaLosaF : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProyectoConLosas({{"LF-1"}}));
    EstadoGraficoLosaF = EstadoGraficoLosaFT{};
  }
  void TearDown() override {
    ConexionProyecto.cerrar();
    EstadoGraficoLosaF = EstadoGraficoLosaFT{};
  }

  std::unique_ptr<LosaF> Abrir() {
    auto w = std::make_unique<LosaF>();
    w->resize(1280, 800);
    w->show();
    QApplication::processEvents();
    return w;
  }
};

std::vector<int> NumerosListados(const TablaLosaF& t) {
  std::vector<int> n;
  for (int f = 1; f <= t.Spread1->filas(); ++f) n.push_back(t.Spread1->texto(0, f).toInt());
  return n;
}

int Cuenta(const std::vector<bool>& v) { return static_cast<int>(std::count(v.begin(), v.end(), true)); }

}  // namespace

// Each table lists what the picture shows: its selection over the whole mat (all when nothing is
// selected), one resistant line's joints and members along it, or the principal members and
// their end joints; no joint while the picture marks one beam type.
TEST_F(TablasVistaLosaF, LasTablasListanLaVistaDelDibujo) {
  GridLosa(3, 2, 5, 4);
  const struct {
    const char* que;
    ModoVistaLosaF vista;
    int linea;
    std::vector<int> juntasSel, miembrosSel;
    std::vector<int> juntas, miembros;
  } casos[] = {
      {"whole mat, nothing selected", ModoVistaLosaF::Completa, 0, {}, {},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
      {"whole mat, a selection", ModoVistaLosaF::Completa, 0, {4, 9}, {2}, {4, 9}, {2}},
      {"line 2 in X", ModoVistaLosaF::LineaX, 2, {}, {}, {5, 6, 7, 8}, {4, 5, 6}},
      {"line 1 in Y", ModoVistaLosaF::LineaY, 1, {}, {}, {1, 5, 9}, {10, 11}},
      {"principal members 1 and 2", ModoVistaLosaF::Principal, 0, {}, {}, {1, 2, 3}, {1, 2}},
      {"one beam type marked, member 3 selected", ModoVistaLosaF::Dimensiones, 0, {}, {3}, {}, {3}},
  };
  auto& m = ModeloLosaF;
  ASSERT_EQ(m.NJuntas, 12);
  ASSERT_EQ(m.NMiembros, 17);
  ASSERT_EQ(m.I9[10], 1) << "the members along Y follow those along X";
  ASSERT_EQ(m.J9[10], 5);
  for (const auto& c : casos) {
    auto& e = EstadoGraficoLosaF;
    e.ModoMarcadoLosaF = c.vista;
    e.LineaMostrada = static_cast<int16_t>(c.linea);
    e.JuntasSeleccionadas.assign(13, false);
    e.MiembrosSeleccionados.assign(18, false);
    e.JuntasPrincipales.assign(13, false);
    for (int j : c.juntasSel) e.JuntasSeleccionadas[static_cast<size_t>(j)] = true;
    for (int k : c.miembrosSel) e.MiembrosSeleccionados[static_cast<size_t>(k)] = true;
    m.Principal.assign(18, false);
    if (c.vista == ModoVistaLosaF::Principal) {
      m.Principal[1] = m.Principal[2] = true;
      for (int j : {1, 2, 3}) e.JuntasPrincipales[static_cast<size_t>(j)] = true;
    }
    m.SoloSeleccion = c.juntasSel.empty() ? 0 : 1;
    {
      LosaFJuntas t;
      EXPECT_EQ(NumerosListados(t), c.juntas) << c.que;
      EXPECT_EQ(t.Panel1->text(), QString::number(c.juntas.size())) << c.que;
    }
    m.SoloSeleccion = c.miembrosSel.empty() ? 0 : 1;
    {
      LosaFMiembros t;
      EXPECT_EQ(NumerosListados(t), c.miembros) << c.que;
      EXPECT_EQ(t.Panel1->text(), QString::number(c.miembros.size())) << c.que;
    }
  }
  m.SoloSeleccion = 0;
}

// "Fijar" with Sí in the joint table empties the picture's selection of joints and members.
TEST_F(TablasVistaLosaF, FijarLasJuntasVaciaLaSeleccion) {
  auto w = Abrir();
  auto& e = EstadoGraficoLosaF;
  e.JuntasSeleccionadas.assign(13, false);
  e.JuntasSeleccionadas[1] = e.JuntasSeleccionadas[2] = true;
  e.MiembrosSeleccionados.assign(18, false);
  e.MiembrosSeleccionados[1] = true;
  Guion g;
  g.Paso(QStringLiteral("LosaFJuntas"), [](QWidget* d) {
    auto* t = static_cast<LosaFJuntas*>(d);
    t->Spread1->fijarNumero(3, 1, 0.25);
    t->Aceptar();
  });
  g.Responder({1});
  w->QzButton23->PerformClick();
  EXPECT_TRUE(g.PasosCumplidos());
  EXPECT_DOUBLE_EQ(ModeloLosaF.ZF[1], 0.25);
  EXPECT_EQ(Cuenta(e.JuntasSeleccionadas), 0);
  EXPECT_EQ(Cuenta(e.MiembrosSeleccionados), 0);
  w->LosaModificada = 0;
}

// "Fijar" answered No closes the joint table with nothing written, yet the window is told the mat
// may have changed (it is marked modified), as after Sí.
TEST_F(TablasVistaLosaF, FijarConNoCierraYAvisaSinEscribir) {
  auto w = Abrir();
  w->LosaModificada = 0;
  const double z = ModeloLosaF.ZF[1];
  Guion g;
  bool abierta = true;
  g.Paso(QStringLiteral("LosaFJuntas"), [&](QWidget* d) {
    auto* t = static_cast<LosaFJuntas*>(d);
    t->Spread1->fijarNumero(3, 1, z + 0.25);
    t->Aceptar();
    abierta = t->isVisible();
  });
  g.Responder({0});
  w->QzButton23->PerformClick();
  EXPECT_TRUE(g.PasosCumplidos());
  EXPECT_FALSE(abierta);
  EXPECT_DOUBLE_EQ(ModeloLosaF.ZF[1], z);
  EXPECT_NE(w->LosaModificada, 0);
  w->LosaModificada = 0;
}

// The tables' buttons by their names: caption, tip and whether they sit in the panel under the
// table ("QzPanel1") or above it.
TEST_F(TablasVistaLosaF, BotonesDeLasTablasPorSuNombre) {
  GridLosa(3, 2, 5, 4);
  const struct {
    std::function<std::unique_ptr<TablaLosaF>()> abrir;
    const char* nombre;
    const char* caption;
    const char* tip;
    bool enPanel;
  } casos[] = {
      {[] { return std::make_unique<LosaFJuntas>(); }, "QzButton2", "Colocar", " Mostrar todas las Juntas de la Losa ", false},
      {[] { return std::make_unique<LosaFJuntas>(); }, "QzButton8", "Filtrar", " Filtrar las Juntas ", false},
      {[] { return std::make_unique<LosaFJuntas>(); }, "QzButton6", "Pantalla", " Imprimir la Pantalla ", false},
      {[] { return std::make_unique<LosaFJuntas>(); }, "QzButton4", "Líneas R.", "Editar las lineas Resistentes del Grid. ", true},
      {[] { return std::make_unique<LosaFJuntas>(); }, "QzButton5", "Excel", "Exportar los resultados a Excel. ", true},
      {[] { return std::make_unique<LosaFJuntas>(); }, "QzButton3", "Fijar", "Fijar las juntas asumidas. ", true},
      {[] { return std::make_unique<LosaFJuntas>(); }, "QzButton7", "Cancelar", " Cancelar", true},
      {[] { return std::make_unique<LosaFResortes>(); }, "QzButton2", "Todas", " Mostrar todas las Juntas de la Losa ", false},
      {[] { return std::make_unique<LosaFResortes>(); }, "QzButton6", "Pantalla", " Imprimir ", false},
      {[] { return std::make_unique<LosaFResortes>(); }, "QzButton3", "Aceptar", "Fijar la rigidez de los resortes. ", true},
      {[] { return std::make_unique<LosaFResortes>(); }, "QzButton7", "Cancelar", " Cancelar", true},
      {[] { return std::make_unique<NuevaJunta>(); }, "Command2", "Anexar Juntas", "Anezar las juntas asumidas. ", true},
      {[] { return std::make_unique<NuevaJunta>(); }, "Command1", "Cancelar", " Cancelar ", true},
      {[] { return std::make_unique<NuevoMiembro>(); }, "QzButton7", "Cancelar", " Cancelar", true},
      {[] { return std::make_unique<LosaFMiembros>(); }, "QzButton2", "Colocar", " Mostrar todos los Miembros de la Losa ", true},
      {[] { return std::make_unique<LosaFMiembros>(); }, "QzButton7", "Cancelar", " Cancelar", true},
      {[] { return std::make_unique<LosaFTV>(); }, "QzButton7", "Retorno", " Retorno ", true},
  };
  for (const auto& c : casos) {
    auto t = c.abrir();
    t->show();
    QApplication::processEvents();
    const std::string que = t->objectName().toStdString() + " " + c.nombre;
    auto* b = t->findChild<VyrButton*>(QLatin1String(c.nombre));
    ASSERT_NE(b, nullptr) << que;
    EXPECT_EQ(b->Caption(), QString::fromUtf8(c.caption)) << que;
    EXPECT_EQ(TipDe(b).first, QString::fromUtf8(c.tip)) << que;
    auto* panel = t->findChild<QWidget*>(QStringLiteral("QzPanel1"));
    ASSERT_NE(panel, nullptr) << que;
    EXPECT_EQ(panel->isAncestorOf(b), c.enPanel) << que;
  }
}

// The dialogs at their forms' sizes (15 twips a pixel), widened only where their contents need
// it: the joint tables fixed in width at the height they take from the screen, with no maximise box;
// the command buttons whose forms size them at those heights and widths, widened only where the
// caption would not fit (accept and cancel, which their forms leave without one).
TEST_F(TablasVistaLosaF, TamanosDeLosDialogos) {
  GridLosa(3, 2, 5, 4);
  const int alto = QGuiApplication::primaryScreen()->geometry().height();
  // A button's size, and where given its place in twips in the frame that holds it (y -1: the
  // rows above decide it). A picture button shows only its picture, at exactly its size.
  struct Boton {
    const char* nombre;
    int anchoTwips, altoTwips;
    bool imagen = false;
    int xTwips = -1, yTwips = -1;
    const char* contenedor = "QzFrame1";
    double puntosArial = 0;  // the form's Arial at these points; 0: not given
  };
  const std::vector<Boton> rotar = {{"QzButton3", 735, 675, true, 2280, 4650}, {"QzButton7", 735, 675, true, 3030, 4650}};
  const struct {
    std::function<std::unique_ptr<QDialog>()> abrir;
    int ancho, alto;
    std::vector<Boton> botones;
  } casos[] = {
      {[] { return std::make_unique<Perspectiva>(nullptr); },
       350,
       203,
       {{"QzButton1", 1485, 585, false, 210, 660},
        {"QzButton2", 1485, 585, false, 1740, 660},
        {"QzButton5", 1425, 585, false, 3270, 660},
        {"QzButton3", 1605, 675, false, 1650, 1710}}},
      {[] { return std::make_unique<LosaFLineaR>(); },
       765,
       654,
       {{"QzButton1", 1395, 495, false, 240, 7200, "QzFrame2", 9},
        {"QzButton4", 1395, 495, false, 1680, 7200, "QzFrame2", 9},
        {"QzButton5", 1395, 495, false, 240, 7200, "QzFrame3", 9},
        {"QzButton2", 1395, 495, false, 1680, 7200, "QzFrame3", 9},
        {"QzButton3", 795, 675, true, 4680, 8580},
        {"QzButton7", 795, 675, true, 5490, 8580}}},
      {[] { return std::make_unique<LosaFRotar>(); }, 432, 398, rotar},
      {[] {
         // Along a line in Y the crossings' texts read "X =", a pixel wider than "Y =".
         const auto antes = EstadoGraficoLosaF.ModoMarcadoLosaF;
         EstadoGraficoLosaF.ModoMarcadoLosaF = ModoVistaLosaF::LineaY;
         auto d = std::make_unique<LosaFRotar>();
         EstadoGraficoLosaF.ModoMarcadoLosaF = antes;
         return d;
       },
       432, 398, rotar},
      {[] { return std::make_unique<LosaFJuntas>(); }, 502, static_cast<int>(alto * 0.9), {}},
      {[] { return std::make_unique<NuevaJunta>(); },
       503,
       static_cast<int>(alto * 0.7),
       {{"QzButton30", 2625, 675, false, 0, 120, "QzPanel1"},
        {"Command2", 2145, 675, false, 2610, 120, "QzPanel1"},
        {"Command1", 1665, 675, false, 4740, 120, "QzPanel1"}}},
  };
  for (const auto& c : casos) {
    auto d = c.abrir();
    d->show();
    QApplication::processEvents();
    const std::string que = d->objectName().toStdString();
    EXPECT_EQ(d->size(), QSize(c.ancho, c.alto)) << que;
    EXPECT_EQ(d->minimumSize(), d->maximumSize()) << que << ": fixed";
    EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << que;
    // The buttons' panel of the new joints at its size, centred under the table.
    if (que == "NuevaJunta") {
      auto* panel = d->findChild<QWidget*>(QStringLiteral("QzPanel1"));
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(panel->size(), QSize(PixelesDeTwips(6405), PixelesDeTwips(885)));
      EXPECT_LE(std::abs(panel->geometry().center().x() - panel->parentWidget()->rect().center().x()), 1);
    }
    // Every column shows, so the grid has nothing to scroll across.
    if (auto* t = dynamic_cast<TablaLosaF*>(d.get())) {
      EXPECT_FALSE(t->Spread1->horizontalScrollBar()->isVisible()) << que;
    }
    for (const Boton& b : c.botones) {
      auto* boton = d->findChild<VyrButton*>(QLatin1String(b.nombre));
      ASSERT_NE(boton, nullptr) << que << " " << b.nombre;
      EXPECT_EQ(boton->height(), PixelesDeTwips(b.altoTwips)) << que << " " << b.nombre;
      if (b.imagen) {
        EXPECT_EQ(boton->width(), PixelesDeTwips(b.anchoTwips)) << que << " " << b.nombre;
        EXPECT_TRUE(boton->Caption().isEmpty()) << que << " " << b.nombre;
        EXPECT_FALSE(boton->Picture().isNull()) << que << " " << b.nombre;
      } else {
        EXPECT_EQ(boton->width(), std::max(PixelesDeTwips(b.anchoTwips), boton->minimumSizeHint().width()))
            << que << " " << b.nombre;
      }
      EXPECT_LE(boton->fontMetrics().horizontalAdvance(boton->Caption()), boton->width()) << que << " " << b.nombre;
      if (b.puntosArial > 0) {
        EXPECT_EQ(boton->font().family().toStdString(), FamiliaFuente(QStringLiteral("Arial")).toStdString())
            << que << " " << b.nombre;
        EXPECT_EQ(PuntosFuente(boton->font()), b.puntosArial) << que << " " << b.nombre;
      }
      EXPECT_TRUE(d->rect().contains(boton->mapTo(d.get(), QPoint(0, 0)))) << que << " " << b.nombre;
      if (b.xTwips < 0) continue;
      // Placed in its frame or panel, clear of every other control in it but the buttons beside.
      QWidget* marco = boton->parentWidget();
      if (marco->objectName() != QLatin1String(b.contenedor)) {
        ADD_FAILURE() << que << " " << b.nombre << " not in " << b.contenedor;
        continue;
      }
      EXPECT_TRUE(marco->rect().contains(boton->geometry())) << que << " " << b.nombre;
      EXPECT_EQ(boton->x(), PixelesDeTwips(b.xTwips)) << que << " " << b.nombre;
      if (b.yTwips >= 0) {
        // At its place, or lower only where the control above it reaches lower, just under it.
        bool bajoOtro = false;
        for (QWidget* otro : marco->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
          bajoOtro |= !qobject_cast<VyrButton*>(otro) && otro->geometry().bottom() == boton->y() - 1;
        EXPECT_GE(boton->y(), PixelesDeTwips(b.yTwips)) << que << " " << b.nombre;
        EXPECT_TRUE(boton->y() == PixelesDeTwips(b.yTwips) || bajoOtro) << que << " " << b.nombre << " at " << boton->y();
      }
      for (QWidget* otro : marco->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (otro->isVisible() && !qobject_cast<VyrButton*>(otro)) {
          EXPECT_FALSE(otro->geometry().intersects(boton->geometry()))
              << que << " " << b.nombre << " over " << otro->objectName().toStdString();
        }
      }
    }
  }
  // More joints than the table shows: the vertical bar takes its room from the columns.
  GridLosa(8, 6, 5, 4);
  LosaFJuntas juntas;
  juntas.show();
  QApplication::processEvents();
  EXPECT_TRUE(juntas.Spread1->verticalScrollBar()->isVisible());
  EXPECT_FALSE(juntas.Spread1->horizontalScrollBar()->isVisible());
}

// The resistant lines' frames and grids, and the line rotation's frames and the controls in them, at
// their forms' places and sizes (twips in what holds them; size -1: the control's own), none
// covering another.
TEST_F(TablasVistaLosaF, MarcosYRejillasEnSuLugar) {
  GridLosa(3, 2, 5, 4);
  const struct {
    std::function<std::unique_ptr<QDialog>()> abrir;
    const char* nombre;
    const char* contenedor;
    int x, y, ancho, alto;
  } casos[] = {
      {[] { return std::make_unique<LosaFLineaR>(); }, "QzFrame1", "LosaFLineaR", 210, 30, 11025, 9495},
      {[] { return std::make_unique<LosaFLineaR>(); }, "QzFrame2", "QzFrame1", 270, 510, 5235, 7905},
      {[] { return std::make_unique<LosaFLineaR>(); }, "QzFrame3", "QzFrame1", 5490, 510, 5235, 7905},
      {[] { return std::make_unique<LosaFLineaR>(); }, "Spread1", "QzFrame2", 300, 570, 4665, 6510},
      {[] { return std::make_unique<LosaFLineaR>(); }, "Spread2", "QzFrame3", 300, 570, 4665, 6510},
      {[] { return std::make_unique<LosaFRotar>(); }, "QzFrame1", "LosaFRotar", 210, 30, 6015, 5685},
      {[] { return std::make_unique<LosaFRotar>(); }, "Option1", "QzFrame1", 1440, 480, 3135, 405},
      {[] { return std::make_unique<LosaFRotar>(); }, "Option2", "QzFrame1", 1440, 990, 3135, 405},
      {[] { return std::make_unique<LosaFRotar>(); }, "QzFrame2", "QzFrame1", 240, 1620, 5535, 1395},
      // Its form's 3000 would cover the first frame's last pixel row: just under it.
      {[] { return std::make_unique<LosaFRotar>(); }, "QzFrame3", "QzFrame1", 240, 3015, 5535, 1395},
      {[] { return std::make_unique<LosaFRotar>(); }, "QzLabel2", "QzFrame2", 210, 480, -1, -1},
      {[] { return std::make_unique<LosaFRotar>(); }, "Combo1", "QzFrame2", 240, 810, -1, -1},
      {[] { return std::make_unique<LosaFRotar>(); }, "QzLabel1", "QzFrame2", 2160, 750, -1, -1},
      {[] { return std::make_unique<LosaFRotar>(); }, "Double1", "QzFrame2", 4230, 720, -1, -1},
      {[] { return std::make_unique<LosaFRotar>(); }, "QzLabel4", "QzFrame3", 210, 480, -1, -1},
      {[] { return std::make_unique<LosaFRotar>(); }, "Combo2", "QzFrame3", 240, 780, -1, -1},
      {[] { return std::make_unique<LosaFRotar>(); }, "QzLabel3", "QzFrame3", 2100, 750, -1, -1},
      {[] { return std::make_unique<LosaFRotar>(); }, "Double2", "QzFrame3", 4200, 720, -1, -1},
  };
  for (const auto& c : casos) {
    auto d = c.abrir();
    d->show();
    QApplication::processEvents();
    const std::string que = d->objectName().toStdString() + " " + c.nombre;
    auto* w = d->findChild<QWidget*>(QLatin1String(c.nombre));
    ASSERT_NE(w, nullptr) << que;
    ASSERT_NE(w->parentWidget(), nullptr) << que;
    EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(c.contenedor)) << que;
    if (c.ancho >= 0) {
      EXPECT_EQ(w->size(), RectTwips(0, 0, c.ancho, c.alto).size()) << que;
    }
    // A label whose text would reach the box beside it ends just before the box instead.
    const QWidget* siguiente = nullptr;
    for (QWidget* otro : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (qobject_cast<QLabel*>(w) && otro != w && otro->x() > PixelesDeTwips(c.x) &&
          otro->geometry().top() <= w->geometry().bottom() && otro->geometry().bottom() >= w->geometry().top())
        siguiente = otro;
    if (siguiente && w->geometry().right() + 1 == siguiente->x()) {
      EXPECT_LE(w->x(), PixelesDeTwips(c.x)) << que;
    } else {
      EXPECT_EQ(w->x(), PixelesDeTwips(c.x)) << que;
    }
    EXPECT_EQ(w->y(), PixelesDeTwips(c.y)) << que;
    EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << que;
    // No control of the line rotation covers another (the resistant lines' two frames share a
    // border column, as their form has them).
    if (d->objectName() == QLatin1String("LosaFRotar")) {
      for (QWidget* otro : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(otro == w || !otro->isVisible() || !otro->geometry().intersects(w->geometry()))
            << que << " covers " << otro->objectName().toStdString();
      }
    }
  }
}

// The line rotation's keys: each crossing's line list, then its displacement box.
TEST_F(TablasVistaLosaF, RotarRecorreCadaListaAntesDeSuCaja) {
  GridLosa(3, 2, 5, 4);
  LosaFRotar d;
  d.show();
  d.activateWindow();
  QApplication::processEvents();
  d.Combo2->setFocus();
  QTest::keyClick(d.Combo2, Qt::Key_Tab);
  const QWidget* foco = QApplication::focusWidget();
  EXPECT_TRUE(foco == d.Double2 || d.Double2->isAncestorOf(foco))
      << "Tab from the second list: " << (foco ? foco->objectName().toStdString() : "none");
  d.Combo1->setFocus();
  QTest::keyClick(d.Combo1, Qt::Key_Tab);
  foco = QApplication::focusWidget();
  EXPECT_TRUE(foco == d.Combo2) << "the first box is off while the second axis moves: "
                                << (foco ? foco->objectName().toStdString() : "none");
}

// The tables' column widths in the grid's characters (the joints' line columns at the grid's own).
TEST_F(TablasVistaLosaF, AnchosDeLasColumnas) {
  GridLosa(3, 2, 5, 4);
  const struct {
    std::function<std::unique_ptr<TablaLosaF>()> abrir;
    int columna;
    double ancho;
  } casos[] = {
      {[] { return std::make_unique<LosaFJuntas>(); }, 0, 4.75}, {[] { return std::make_unique<LosaFJuntas>(); }, 1, 10},
      {[] { return std::make_unique<LosaFJuntas>(); }, 3, 10},   {[] { return std::make_unique<LosaFJuntas>(); }, 4, 9},
      {[] { return std::make_unique<NuevaJunta>(); }, 0, 4.75},  {[] { return std::make_unique<NuevaJunta>(); }, 2, 10},
      {[] { return std::make_unique<NuevaJunta>(); }, 5, 9},     {[] { return std::make_unique<LosaFMiembros>(); }, 0, 5},
      {[] { return std::make_unique<LosaFMiembros>(); }, 1, 9},  {[] { return std::make_unique<LosaFMiembros>(); }, 2, 9},
      {[] { return std::make_unique<NuevoMiembro>(); }, 0, 5.87}, {[] { return std::make_unique<NuevoMiembro>(); }, 1, 9},
      {[] { return std::make_unique<LosaFTV>(); }, 0, 4.87},
  };
  for (const auto& c : casos) {
    auto t = c.abrir();
    EXPECT_NEAR(t->Spread1->anchoColumna(c.columna), c.ancho, 0.1) << t->objectName().toStdString() << " " << c.columna;
  }
}

// The tables list by the opener's "only the selected" for their whole life: once a filter has
// emptied the selection, listing the view again finds nothing.
TEST_F(TablasVistaLosaF, SoloSeleccionadasDuranteTodaLaTabla) {
  GridLosa(3, 2, 5, 4);
  ModeloLosaF.SoloSeleccion = 1;
  EstadoGraficoLosaF.JuntasSeleccionadas.assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, false);
  EstadoGraficoLosaF.MiembrosSeleccionados.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
  LosaFMiembros miembros;
  LosaFJuntas juntas;
  EXPECT_EQ(miembros.Spread1->filas(), 0);
  EXPECT_EQ(juntas.Spread1->filas(), 0);
  ModeloLosaF.SoloSeleccion = 0;
}

// The slab height of "Recalcular" is taken as typed in the member table and to centimetres in
// the window's "Actualizar".
TEST_F(TablasVistaLosaF, AlturaDeLosaDelRecalculo) {
  GridLosa(3, 2, 5, 4);
  {
    LosaFMiembros t;
    Guion g;
    g.Responder({1});
    g.Paso(QStringLiteral("InputBox"), [](QWidget* caja) {
      auto* i = static_cast<QInputDialog*>(caja);
      i->setTextValue(QStringLiteral("0.555"));
      i->accept();
    });
    t.QzButton9->PerformClick();
    EXPECT_TRUE(g.PasosCumplidos());
    EXPECT_DOUBLE_EQ(ModeloLosaF.TiposViga[1].H, 0.555) << "member table";
  }
  auto w = Abrir();
  Guion g;
  g.Responder({1});
  g.Paso(QStringLiteral("InputBox"), [](QWidget* caja) {
    auto* i = static_cast<QInputDialog*>(caja);
    i->setTextValue(QStringLiteral("0.555"));
    i->accept();
  });
  w->Actualizar();
  EXPECT_TRUE(g.PasosCumplidos());
  EXPECT_DOUBLE_EQ(ModeloLosaF.TiposViga[1].H, 0.56) << "window";
  w->LosaModificada = 0;
}

// The springs' and the perspective switches outlive the window: a window opened again shows
// them as they were left, each tool built in its switch's state, so that its next click turns it.
TEST_F(TablasVistaLosaF, ResortesYPerspectivaSobrevivenALaVentana) {
  {
    auto w = Abrir();
    ASSERT_TRUE(w->Herramienta(QStringLiteral("ID_QPerspectiva"))->isChecked());
    w->Herramienta(QStringLiteral("ID_Resortes"))->trigger();
    w->Herramienta(QStringLiteral("ID_QPerspectiva"))->trigger();
    ASSERT_EQ(EstadoGraficoLosaF.VerResortes, -1);
    ASSERT_EQ(EstadoGraficoLosaF.SinPerspectiva, -1);
    w->close();
  }
  auto w = Abrir();
  EXPECT_EQ(EstadoGraficoLosaF.VerResortes, -1);
  EXPECT_EQ(EstadoGraficoLosaF.SinPerspectiva, -1);
  EXPECT_TRUE(w->Herramienta(QStringLiteral("ID_Resortes"))->isChecked());
  EXPECT_FALSE(w->Herramienta(QStringLiteral("ID_QPerspectiva"))->isChecked());
  w->Herramienta(QStringLiteral("ID_Resortes"))->trigger();
  w->Herramienta(QStringLiteral("ID_QPerspectiva"))->trigger();
  EXPECT_EQ(EstadoGraficoLosaF.VerResortes, 0);
  EXPECT_EQ(EstadoGraficoLosaF.SinPerspectiva, 0);
}

// Another project opens on the window's first display: whole mat in plan, labels, springs and
// line tools released, so a line number of the old project is never looked for in the new one.
TEST_F(TablasVistaLosaF, OtroProyectoAbreConLaPantallaInicial) {
  const QString a = CaminoProyecto;
  const QString b = ProyectoLosa(QStringLiteral("otroB"));
  CaminoProyecto = b;
  AbrirBaseProyecto(b);
  GridLosa(2, 1, 5, 4, 0.5, QStringLiteral("LF-B"));  // two lines in X
  ASSERT_TRUE(GuardarLosa(ConexionProyecto, ModeloLosaF));
  ASSERT_TRUE(EscribirFilaLosa(ConexionProyecto, QStringLiteral("LF-B"), QStringLiteral("DE B")));
  ConexionProyecto.cerrar();
  CaminoProyecto = a;
  AbrirBaseProyecto(a);
  ConexionProyecto.cerrar();

  auto w = Abrir();
  const char* pulsadas[] = {"ID_NMX", "ID_Resortes", "ID_NJuntas"};
  for (const char* id : {"ID_LineasX", "ID_Siguiente", "ID_Siguiente", "ID_MostrarLinea", "ID_NMX", "ID_Resortes", "ID_NJuntas"})
    w->Herramienta(QLatin1String(id))->trigger();
  auto& e = EstadoGraficoLosaF;
  ASSERT_EQ(e.LineaMostrada, 3);
  ASSERT_NE(e.MostrarLineaUnica, 0);
  FijarDialogoArchivo([&](QWidget*, const PeticionArchivo&, QString* elegido) {
    *elegido = b;
    return true;
  });
  w->Herramienta(QStringLiteral("ID_Abrir"))->trigger();
  FijarDialogoArchivo({});
  ASSERT_EQ(CaminoProyecto, b);
  ASSERT_EQ(ModeloLosaF.Nombre, QStringLiteral("LF-B"));
  EXPECT_EQ(e.ModoMarcadoLosaF, ModoVistaLosaF::Completa);
  EXPECT_EQ(e.MostrarLineaUnica, 0);
  EXPECT_EQ(e.NumerarMiembrosX, 0);
  EXPECT_EQ(e.NumerarJuntas, 0);
  EXPECT_EQ(e.VerResortes, 0);
  EXPECT_TRUE(VistaEnPlanta(ModeloLosaF));
  for (const char* id : {"ID_LineasX", "ID_MostrarLinea"})
    EXPECT_FALSE(w->Herramienta(QLatin1String(id))->isChecked()) << id;
  for (const char* id : pulsadas) EXPECT_FALSE(w->Herramienta(QLatin1String(id))->isChecked()) << id;
  EXPECT_TRUE(w->Herramienta(QStringLiteral("ID_3D"))->isChecked());
  w->close();
}

// The count box of the new-joints and new-members dialogs: Enter applies the count and goes on
// to the grid; leaving the box again without changing it leaves the rows as typed.
TEST_F(TablasVistaLosaF, EnterEnLaCuentaPasaALaTabla) {
  GridLosa(3, 2, 5, 4);
  const auto probar = [](TablaLosaF& t, const char* que) {
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t)) << que;
    Teclear(t.Long1, QStringLiteral("3"));
    EXPECT_EQ(t.Spread1->filas(), 3) << que;
    QWidget* foco = QApplication::focusWidget();
    EXPECT_TRUE(foco == t.Spread1 || t.Spread1->isAncestorOf(foco)) << que;
    t.Spread1->fijarTexto(1, 2, QString());
    t.Long1->setFocus();
    QApplication::processEvents();
    t.Spread1->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(t.Spread1->texto(1, 2).isEmpty()) << que << ": the count was not applied again";
    t.reject();
  };
  {
    NuevaJunta t;
    probar(t, "NuevaJunta");
  }
  {
    NuevoMiembro t;
    probar(t, "NuevoMiembro");
  }
}

// Both member grids frame the section, option and principal columns and close the end joint.
TEST_F(TablasVistaLosaF, BordesDeLasTablasDeMiembros) {
  GridLosa(3, 2, 5, 4);
  const LineaBorde linea{EstiloBorde::Solido, QColor(132, 163, 193)}, ninguna{};
  const struct {
    int columna;
    bool izquierda, derecha;
  } bordes[] = {{1, false, false}, {2, false, true}, {3, false, false}, {4, true, true},
                {5, true, true},   {6, false, false}, {7, true, true}};
  NuevoMiembro nuevo;
  nuevo.AplicarCuenta(1);
  LosaFMiembros tabla;
  for (TablaLosaF* t : {static_cast<TablaLosaF*>(&nuevo), static_cast<TablaLosaF*>(&tabla)})
    for (const auto& b : bordes) {
      const FormatoCelda f = t->Spread1->formato(b.columna, 1);
      EXPECT_EQ(f.bordes[static_cast<size_t>(LadoCelda::Izquierdo)], b.izquierda ? linea : ninguna)
          << t->objectName().toStdString() << " column " << b.columna;
      EXPECT_EQ(f.bordes[static_cast<size_t>(LadoCelda::Derecho)], b.derecha ? linea : ninguna)
          << t->objectName().toStdString() << " column " << b.columna;
    }
}

// The operation dialogs: each with its tooltip control holding its buttons' tips; the joint
// insertion's caption, frame and count label; the beam-type dialog's picture in modify mode
// only, and Esc does not close it.
TEST_F(TablasVistaLosaF, DialogosDeOperacionesYSecciones) {
  GridLosa(3, 2, 5, 4);
  {
    LosaFAnexarJuntasM d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("ANEXAR JUNTAS"));
    auto* marco = d.findChild<VyrFrame*>(QStringLiteral("QzFrame1"));
    ASSERT_NE(marco, nullptr);
    EXPECT_EQ(marco->Caption(), QStringLiteral("Anexar Juntas a Miembros"));
    EXPECT_TRUE(marco->isAncestorOf(d.Long1));
    auto* etiqueta = d.findChild<QLabel*>(QStringLiteral("QzLabel1"));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Número de Juntas ="));
    EXPECT_EQ(d.Long1->Value().toInt(), 0) << "no count proposed";
    d.Long1->SetValue(QStringLiteral("150"));
    EXPECT_EQ(d.Long1->Value().toInt(), 150) << "more than a hundred joints per member";
  }
  std::vector<std::unique_ptr<QDialog>> dialogos;
  dialogos.push_back(std::make_unique<LosaFAnexarJuntasM>());
  dialogos.push_back(std::make_unique<LosaFAnexarMiembros>());
  dialogos.push_back(std::make_unique<LosaFCrearJuntas>());
  dialogos.push_back(std::make_unique<FiltrarJuntas>());
  dialogos.push_back(std::make_unique<FiltrarMiembros>());
  dialogos.push_back(std::make_unique<LosaFRotar>());
  dialogos.push_back(std::make_unique<Perspectiva>(nullptr));
  dialogos.push_back(std::make_unique<NuevaSeccion>(0));
  dialogos.push_back(std::make_unique<NuevaSeccion>(1));
  for (const auto& d : dialogos) {
    const std::string que = d->objectName().toStdString();
    EXPECT_NE(d->findChild<VyrToolTip*>(QStringLiteral("Tip1")), nullptr) << que;
    for (VyrButton* b : d->findChildren<VyrButton*>()) {
      if (b->objectName().isEmpty()) continue;
      EXPECT_TRUE(b->toolTip().isEmpty()) << que << " " << b->objectName().toStdString();
    }
  }

  for (int tipo : {0, 1}) {
    NuevaSeccion s(tipo);
    EXPECT_EQ(s.QzFrame1->Picture().isNull(), tipo == 0) << tipo;
    s.show();
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_TRUE(s.isVisible()) << tipo << ": Esc does not close it";
    s.reject();
  }
}

// Each table dialog opens at its share of the screen's height, its buttons centred under the
// grid (the beam types' kept to the right).
TEST_F(TablasVistaLosaF, AltoYBotonesDeLasTablas) {
  GridLosa(3, 2, 5, 4);
  const int pantalla = QGuiApplication::primaryScreen()->geometry().height();
  const struct {
    std::function<TablaLosaF*()> abrir;
    double fraccion;
    bool centrados;
  } casos[] = {
      {[] { return new NuevaJunta; }, 0.7, true},     {[] { return new LosaFJuntas; }, 0.9, true},
      {[] { return new LosaFResortes; }, 0.85, true}, {[] { return new NuevoMiembro; }, 0.75, true},
      {[] { return new LosaFMiembros; }, 0.9, true},  {[] { return new LosaFTV; }, 0.65, false},
  };
  for (const auto& c : casos) {
    std::unique_ptr<TablaLosaF> t(c.abrir());
    const std::string que = t->objectName().toStdString();
    EXPECT_EQ(t->height(), static_cast<int>(pantalla * c.fraccion)) << que;
    t->show();
    QApplication::processEvents();
    // The row of buttons that ends with Aceptar and Cancelar.
    int izquierda = INT_MAX, derecha = 0;
    for (VyrButton* b : t->findChildren<VyrButton*>()) {
      if (!b->isVisible() || b->geometry().center().y() != t->QzButton3->geometry().center().y() ||
          b->parentWidget() != t->QzButton3->parentWidget())
        continue;
      izquierda = std::min(izquierda, b->geometry().left());
      derecha = std::max(derecha, b->geometry().right());
    }
    const QWidget* marco = t->QzButton3->parentWidget();
    const int centro = marco->mapTo(t.get(), QPoint((izquierda + derecha) / 2, 0)).x();
    const int medio = t->Spread1->mapTo(t.get(), t->Spread1->rect().center()).x();
    if (c.centrados) EXPECT_NEAR(centro, medio, 12) << que;
    else EXPECT_GT(centro, medio + 20) << que << ": kept to the right";
    t->reject();
  }
}

// The joint and spring workbooks hold the rows as the grid shows them, typed values not yet
// fixed included; numeric texts go as numbers, others as texts.
TEST_F(TablasVistaLosaF, LibrosDeLasTablasDesdeLaRejilla) {
  if (!HayUnzip()) GTEST_SKIP() << "the unzip command is not installed";
  GridLosa(3, 2, 5, 4);
  const double ks = DatosGeneralesLosaFActuales().Balasto;
  const QString carpeta = CarpetaNueva(QStringLiteral("libros-tablas"));
  OpcionesLibroCargas o;
  LosaFJuntas juntas;
  juntas.Spread1->entrada(1, 1, QStringLiteral("99"));
  LosaFResortes resortes;
  resortes.Spread1->entrada(1, 1, QStringLiteral("7"));
  const struct {
    const char* que;
    std::function<bool(const QString&)> escribir;
    std::vector<std::pair<const char*, QString>> celdas;
  } casos[] = {
      {"joints", [&](const QString& a) { return ExportarJuntasExcel(a, juntas.FilasLibro(), o); },
       {{"B9", "1"}, {"C9", "99"}, {"D9", "0"}}},
      {"springs", [&](const QString& a) { return ExportarResortesExcel(a, resortes.FilasLibro(), o); },
       {{"B9", "1"}, {"C9", "7"}, {"E9", QString::number(7 * ks)}}},
  };
  for (const auto& c : casos) {
    const QString archivo = carpeta + QLatin1Char('/') + QLatin1String(c.que) + QStringLiteral(".xlsx");
    ASSERT_TRUE(c.escribir(archivo)) << c.que;
    LectorXlsx x(archivo);
    ASSERT_TRUE(x.valido()) << c.que;
    for (const auto& [celda, valor] : c.celdas) {
      EXPECT_EQ(x.Celda(1, QLatin1String(celda)).tipo, QStringLiteral("n")) << c.que << " " << celda;
      EXPECT_DOUBLE_EQ(x.Celda(1, QLatin1String(celda)).valor.toDouble(), valor.toDouble()) << c.que << " " << celda;
    }
  }
  EXPECT_EQ(CeldaLibroLosaF(QStringLiteral(" 2.500 ")), QVariant(2.5));
  EXPECT_EQ(CeldaLibroLosaF(QStringLiteral(" Dirección X ")), QVariant(QStringLiteral("Dirección X")));
  EXPECT_EQ(CeldaLibroLosaF(QStringLiteral("  ")), QVariant(QString()));
}
