#include <gtest/gtest.h>

#include <cmath>

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "Guion.h"
#include "controls/base/Fuentes.h"
#include "controls/base/Twips.h"
#include "controls/combo/VyrCombo.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "controls/vyrbasic/VyrTab.h"
#include "core/engine/Estado.h"
#include "diseno/ui/SuperficieVentana.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/LibroJuntasLosaF.h"
#include "mat/engine/OperacionesLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "mat/ui/DialogosEdicionLosaF.h"
#include "mat/ui/LosaFLineaR.h"
#include "mat/ui/LosaF.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LectorXlsx.h"
#include "reports/engine/EstadoReportes.h"
#include "support/Soporte.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// One mat LF-1 of 3 x 2 cells of 5 x 4 m with a column on joint 1.
class EdicionLosaF : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProyectoConLosas({{"LF-1"}}));
    BloqueSeleccionado = {};
  }
  void TearDown() override { ConexionProyecto.cerrar(); }

  std::unique_ptr<LosaF> Abrir() {
    auto w = std::make_unique<LosaF>();
    w->resize(1280, 800);
    w->show();
    QApplication::processEvents();
    return w;
  }
  // A tool pressed or released as the user does it from its menu.
  static void Pulsar(LosaF& w, const char* id) { w.Herramienta(QLatin1String(id))->trigger(); }
};

// A table shown as its opener shows it, with the grid's block [c1..c2] x [r1..r2] selected.
void Seleccionar(Grid& g, int c1, int r1, int c2, int r2) {
  g.clearSelection();
  g.setRangeSelected(QTableWidgetSelectionRange(r1 - 1, c1 - 1, r2 - 1, c2 - 1), true);
}

// A right click on the grid, then the pop-up's item `id`.
void MenuEmergente(TablaLosaF& t, const char* id) {
  const QPoint p(20, 20);
  QContextMenuEvent evento(QContextMenuEvent::Mouse, p, t.Spread1->viewport()->mapToGlobal(p));
  QApplication::sendEvent(t.Spread1->viewport(), &evento);
  ASSERT_TRUE(t.Clip1->isVisible()) << "the right click opens the pop-up";
  t.Clip1->hide();
  for (QAction* a : t.Clip1->actions())
    if (a->objectName() == QLatin1String(id)) a->trigger();
  // The input box gone, the table is the active window again, as the window manager makes it.
  t.activateWindow();
  QApplication::processEvents();
}

// "B x H" of a beam type of the model, both with two decimals.
QString SeccionEsperada(int tipo) {
  const auto& v = ModeloLosaF.TiposViga[static_cast<size_t>(tipo)];
  return QString::number(v.B, 'f', 2) + QStringLiteral(" x ") + QString::number(v.H, 'f', 2);
}

void Responder(Guion& g, const QString& texto, QString* titulo = nullptr, QString* etiqueta = nullptr) {
  g.Paso(QStringLiteral("InputBox"), [=](QWidget* caja) {
    auto* i = static_cast<QInputDialog*>(caja);
    if (titulo) *titulo = i->windowTitle();
    if (etiqueta) *etiqueta = i->labelText();
    i->setTextValue(texto);
    i->accept();
  });
}

}  // namespace

TEST_F(EdicionLosaF, VistaDeColumnasTamanoYCoordenadasFlotantes) {
  auto w = Abrir();
  auto& m = ModeloLosaF;
  auto& e = EstadoGraficoLosaF;
  EXPECT_TRUE(w->Herramienta(QStringLiteral("ID_TJunta"))->isChecked());
  EXPECT_TRUE(w->Herramienta(QStringLiteral("ID_CoordF"))->isChecked());
  EXPECT_FALSE(w->Herramienta(QStringLiteral("ID_VerCol"))->isChecked());
  Pulsar(*w, "ID_TJunta");
  Pulsar(*w, "ID_CoordF");
  EXPECT_EQ(e.TamanoJuntaFija, 0);
  EXPECT_EQ(e.CoordenadasFlotantes, 0);

  Pulsar(*w, "ID_GCol");
  ASSERT_EQ(e.GraficarColumnas, 1);
  Pulsar(*w, "ID_VerCol");
  EXPECT_EQ(e.VerColumnas, -1);
  EXPECT_EQ(e.GraficarColumnas, 0) << "the two column tools are one group";
  EXPECT_FALSE(w->Herramienta(QStringLiteral("ID_GCol"))->isChecked());
  EXPECT_DOUBLE_EQ(m.AnguloVista1, -25);
  EXPECT_DOUBLE_EQ(m.AnguloVista2, 45);
  Pulsar(*w, "ID_GCol");
  EXPECT_EQ(e.VerColumnas, 0);
  EXPECT_FALSE(w->Herramienta(QStringLiteral("ID_VerCol"))->isChecked());
  Pulsar(*w, "ID_GCol");
  Pulsar(*w, "ID_VerCol");
  Pulsar(*w, "ID_VerCol");
  EXPECT_EQ(e.VerColumnas, 0);
  EXPECT_DOUBLE_EQ(m.AnguloVista1, -90) << "released: back to the plan";
  EXPECT_DOUBLE_EQ(m.AnguloVista2, 0);
}

TEST_F(EdicionLosaF, AsignarColumnasALasJuntasSeleccionadas) {
  auto w = Abrir();
  auto& m = ModeloLosaF;
  QAction* asignar = w->Herramienta(QStringLiteral("ID_AsignarC"));
  EXPECT_FALSE(asignar->isEnabled()) << "waits for joint picking";
  w->Herramienta(QStringLiteral("ID_SJuntas"))->setChecked(true);
  w->HerramientaLosa(QStringLiteral("ID_SJuntas"));
  EXPECT_TRUE(asignar->isEnabled());

  Guion g;
  w->AsignarColumnas();
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Debe Seleccionar Juntas en el Grid..."));

  auto& sel = EstadoGraficoLosaF.JuntasSeleccionadas;
  sel[9] = sel[4] = sel[1] = true;
  g.Responder({1, 0});  // the second question answered No: nothing changes
  w->AsignarColumnas();
  ASSERT_EQ(g.mensajes.size(), 3);
  EXPECT_EQ(g.mensajes[2].texto, QStringLiteral("Crear 3 Columnas en el Grid?       "));
  EXPECT_EQ(m.NColumnas, 1);
  EXPECT_EQ(w->LosaModificada, 0);

  g.Responder({1, 1});
  asignar->trigger();
  ASSERT_EQ(m.NColumnas, 3);
  EXPECT_EQ(m.Columnas[1].NJunta, 1);
  EXPECT_DOUBLE_EQ(m.Columnas[1].CP_P, 30) << "the first column keeps its loads";
  EXPECT_EQ(m.Columnas[2].NJunta, 4);
  EXPECT_EQ(m.Columnas[3].NJunta, 9);
  EXPECT_DOUBLE_EQ(m.Columnas[3].CP_P, 0);
  EXPECT_FALSE(EstadoGraficoLosaF.JuntasSeleccionadas[4]) << "the marks are cleared";
  EXPECT_EQ(w->LosaModificada, -1) << "leaving the mat offers to save the new columns";

  // Fewer joints: the list is cut.
  std::vector<bool> una(static_cast<size_t>(m.NJuntas) + 1, false);
  una[12] = true;
  EXPECT_EQ(AsignarColumnasLosaF(m, una), 1);
  EXPECT_EQ(m.NColumnas, 1);
  EXPECT_EQ(m.Columnas.size(), 2u);
  EXPECT_DOUBLE_EQ(m.Columnas[1].CP_P, 30);
  EXPECT_EQ(AsignarColumnasLosaF(m, std::vector<bool>(13, false)), 0);
  EXPECT_EQ(m.NColumnas, 1);
}

// Marking takes the mouse from manual insertion; marking members shows its own pointer, and
// leaving it gives back the plain one.
TEST_F(EdicionLosaF, MarcarSueltaLaInsercionYCambiaElPuntero) {
  auto w = Abrir();
  auto& e = EstadoGraficoLosaF;
  for (const char* id : {"ID_SJuntas", "ID_SVigas", "ID_SVigasX", "ID_SVigasY"}) {
    w->QzButton2->PerformClick();
    ASSERT_TRUE(e.ModoInsercion) << id;
    Pulsar(*w, id);
    EXPECT_FALSE(w->QzButton2->Value()) << id;
    EXPECT_FALSE(e.ModoInsercion) << id;
    EXPECT_EQ(e.VerNumJuntasTemporal, 0) << id;
    const bool miembros = SeleccionaMiembros(e.ModoSeleccion);
    EXPECT_EQ(w->Picture1->testAttribute(Qt::WA_SetCursor), miembros) << id;
    if (miembros) {
      EXPECT_EQ(w->Picture1->cursor().shape(), Qt::BitmapCursor) << id;
    }
    // A pan with the middle button keeps the marking pointer.
    QTest::mousePress(w->Picture1, Qt::MiddleButton, {}, QPoint(50, 50));
    QTest::mouseRelease(w->Picture1, Qt::MiddleButton, {}, QPoint(60, 50));
    EXPECT_EQ(w->Picture1->testAttribute(Qt::WA_SetCursor), miembros) << id;
    Pulsar(*w, id);
    EXPECT_FALSE(w->Picture1->testAttribute(Qt::WA_SetCursor)) << id;
  }
}

// The column-load labels: released, the case chosen stays; pressed again, they start at the
// first case, and a list already dropped still lets a keyboard choice act.
TEST_F(EdicionLosaF, CasoDeLasCargasAlSoltarYVolverAPulsar) {
  auto w = Abrir();
  auto& e = EstadoGraficoLosaF;
  // A case added since the mat was read: the list shows it.
  ModeloLosaF.Casos = CasosNormales();
  ModeloLosaF.NCasos = 2;
  Pulsar(*w, "ID_VerPCol");
  ASSERT_TRUE(w->QzPanel3->isVisible());
  ASSERT_GE(w->Combo1->ListCount(), 2);
  w->ListaDesplegada = 1;
  w->Combo1->SetListIndex(1);
  emit w->Combo1->Click();
  EXPECT_EQ(e.CasoCargasColumnas, 2);
  Pulsar(*w, "ID_VerPCol");
  EXPECT_FALSE(w->QzPanel3->isVisible());
  EXPECT_EQ(e.VerCargasColumnas, 0);
  EXPECT_EQ(e.CasoCargasColumnas, 2);
  Pulsar(*w, "ID_VerPCol");
  EXPECT_EQ(e.CasoCargasColumnas, 1);
  EXPECT_EQ(w->Combo1->ListIndex(), 0);
  EXPECT_EQ(w->ListaDesplegada, 1);
}

// The perspective dialog keeps all four buttons in its frame, each at its form's place and size,
// widened only where the caption needs it, in its form's Arial 9.
TEST_F(EdicionLosaF, BotonesDeLaPerspectivaEnSuMarco) {
  Perspectiva d({});
  d.show();
  QApplication::processEvents();
  auto* marco = d.findChild<VyrFrame*>(QStringLiteral("QzFrame1"));
  ASSERT_NE(marco, nullptr);
  EXPECT_EQ(marco->geometry(), RectTwips(180, 30, 4905, 2775));
  const struct {
    VyrButton* boton;
    QRect lugar;
    ColorOle fondo;
  } casos[] = {{d.QzButton1, RectTwips(210, 660, 1485, 585), RGBVyr(251, 226, 226)},
               {d.QzButton2, RectTwips(1740, 660, 1485, 585), RGBVyr(234, 228, 246)},
               {d.QzButton5, RectTwips(3270, 660, 1425, 585), RGBVyr(225, 236, 233)},
               {d.QzButton3, RectTwips(1650, 1710, 1605, 675), RGBVyr(255, 255, 255)}};
  for (const auto& c : casos) {
    const std::string que = c.boton->objectName().toStdString();
    EXPECT_EQ(c.boton->parentWidget(), marco) << que;
    EXPECT_EQ(c.boton->pos(), c.lugar.topLeft()) << que;
    EXPECT_EQ(c.boton->height(), c.lugar.height()) << que;
    EXPECT_EQ(c.boton->width(), std::max(c.lugar.width(), c.boton->minimumSizeHint().width())) << que;
    EXPECT_LE(c.boton->fontMetrics().horizontalAdvance(c.boton->Caption()), c.boton->width()) << que;
    EXPECT_EQ(c.boton->BackColor(), c.fondo) << que;
    EXPECT_EQ(c.boton->font().family().toStdString(), FamiliaFuente(QStringLiteral("Arial")).toStdString()) << que;
    EXPECT_EQ(PuntosFuente(c.boton->font()), 9.0) << que;
    EXPECT_FALSE(c.boton->font().bold()) << que;
  }
}

// "Fijar un Valor...": the stored block, the active cell, refusals, and what it leaves alone.
TEST_F(EdicionLosaF, FijarUnValorEnLasTablas) {
  GridLosa(3, 2, 5, 4);
  LosaFJuntas t;
  t.show();
  QApplication::processEvents();
  Guion g;

  // A block of rows 2..4 in column 1.
  Seleccionar(*t.Spread1, 1, 2, 1, 4);
  QString titulo, etiqueta;
  Responder(g, QStringLiteral("7.5"), &titulo, &etiqueta);
  MenuEmergente(t, "ID_Valor");
  EXPECT_EQ(titulo, QStringLiteral("Coordenadas en Dirección X:"));
  EXPECT_EQ(etiqueta, QStringLiteral("\n\n\n\n\nValor Coordenadas en Dirección X: "));
  for (int f = 2; f <= 4; ++f) EXPECT_DOUBLE_EQ(t.Valor(1, f).value_or(0), 7.5) << f;
  EXPECT_DOUBLE_EQ(t.Valor(1, 1).value_or(0), ModeloLosaF.XF[1]);
  EXPECT_DOUBLE_EQ(t.Valor(1, 5).value_or(0), ModeloLosaF.XF[5]);
  EXPECT_NE(ModeloLosaF.XF[2], 7.5) << "only the grid changes before Aceptar";

  // A click on one cell stores no block: the value goes into the earlier block again.
  t.Spread1->clearSelection();
  t.Spread1->fijarCeldaActiva(2, 6);
  Responder(g, QStringLiteral("-2"));
  MenuEmergente(t, "ID_Valor");
  EXPECT_DOUBLE_EQ(t.Valor(1, 3).value_or(0), -2);
  EXPECT_DOUBLE_EQ(t.Valor(2, 6).value_or(0), ModeloLosaF.YF[6]);

  // Not a number: refused with its column's title, nothing written.
  Responder(g, QStringLiteral("abc"));
  MenuEmergente(t, "ID_Valor");
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Debe entrar un Número..."));
  EXPECT_EQ(g.mensajes[0].encabezado, QStringLiteral("Coordenadas en Dirección X..."));
  EXPECT_DOUBLE_EQ(t.Valor(1, 3).value_or(0), -2);

  // A block over two columns asks nothing and only loses its selection.
  Seleccionar(*t.Spread1, 1, 1, 2, 2);
  MenuEmergente(t, "ID_Valor");
  EXPECT_TRUE(g.PasosCumplidos());
  EXPECT_TRUE(t.Spread1->selectedRanges().isEmpty());
  EXPECT_DOUBLE_EQ(t.Valor(1, 1).value_or(0), ModeloLosaF.XF[1]);

  // A whole column stands for rows 1 to the table's last.
  t.Spread1->selectColumn(1);
  EXPECT_EQ(BloqueSeleccionado.Columna1, 2);
  EXPECT_EQ(BloqueSeleccionado.Fila1, 1);
  EXPECT_EQ(BloqueSeleccionado.Fila2, t.Spread1->filas());

  // After "Copiar" the value goes into the active cell until a new block is selected.
  Seleccionar(*t.Spread1, 4, 1, 4, 2);
  MenuEmergente(t, "ID_Copiar");
  EXPECT_EQ(BloqueSeleccionado.Columna1, 0);
  t.Spread1->fijarCeldaActiva(5, 7);
  Responder(g, QStringLiteral("3"));
  MenuEmergente(t, "ID_Valor");
  EXPECT_DOUBLE_EQ(t.Valor(5, 7).value_or(0), 3);
  EXPECT_DOUBLE_EQ(t.Valor(5, 6).value_or(0), ModeloLosaF.LineaY[6]);
  EXPECT_TRUE(g.PasosCumplidos());
}

TEST_F(EdicionLosaF, FijarUnValorEnResortesYMiembros) {
  GridLosa(2, 1, 5, 4);
  const double ks = DatosGeneralesLosaFActuales().Balasto;
  Guion g;
  {
    LosaFResortes t;
    t.show();
    Seleccionar(*t.Spread1, 1, 1, 1, 6);
    Responder(g, QStringLiteral("2"));
    MenuEmergente(t, "ID_Valor");
    for (int f = 1; f <= 6; ++f) EXPECT_DOUBLE_EQ(t.Valor(3, f).value_or(0), 2 * ks) << "stiffness follows the area";
    // The read-only columns take no value.
    Seleccionar(*t.Spread1, 3, 1, 3, 2);
    MenuEmergente(t, "ID_Valor");
    EXPECT_DOUBLE_EQ(t.Valor(3, 1).value_or(0), 2 * ks);
  }
  {
    BloqueSeleccionado = {1, 1, 1, 3};
    LosaFMiembros t;
    EXPECT_EQ(BloqueSeleccionado.Columna1, 0) << "the member table starts without a block";
    t.show();
    Seleccionar(*t.Spread1, 3, 1, 3, 2);
    Responder(g, QStringLiteral("4"));
    MenuEmergente(t, "ID_Valor");
    ASSERT_EQ(g.mensajes.size(), 1);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Tipo de Viga = 4\nEste Tipo de Viga no Existe...       "));
    EXPECT_EQ(t.Entero(3, 1), ModeloLosaF.VT[1]);
    ModeloLosaF.TiposViga.push_back({2, 0.4, 0.8});
    ModeloLosaF.NTiposViga = 2;
    Responder(g, QStringLiteral("2"));
    MenuEmergente(t, "ID_Valor");
    EXPECT_EQ(t.Entero(3, 1), 2);
    EXPECT_EQ(t.Entero(3, 2), 2);
    EXPECT_NE(t.Entero(3, 3), 2);
  }
  EXPECT_TRUE(g.PasosCumplidos());
}

TEST_F(EdicionLosaF, EscTerminaLaEdicionYLuegoCierra) {
  GridLosa(1, 1, 5, 4);
  const struct {
    const char* tabla;
    bool editar;
    int escParaCerrar;
  } casos[] = {{"LosaFJuntas", true, 2}, {"LosaFJuntas", false, 1}, {"LosaFTV", true, 1}};
  for (const auto& c : casos) {
    std::unique_ptr<TablaLosaF> t;
    if (QLatin1String(c.tabla) == QLatin1String("LosaFTV")) t = std::make_unique<LosaFTV>();
    else t = std::make_unique<LosaFJuntas>();
    t->show();
    QApplication::processEvents();
    if (c.editar) t->Spread1->entrada(1, 1, QStringLiteral("0.5"));
    for (int k = 1; k < c.escParaCerrar; ++k) QTest::keyClick(t.get(), Qt::Key_Escape);
    EXPECT_TRUE(t->isVisible()) << c.tabla << " " << c.editar;
    QTest::keyClick(t.get(), Qt::Key_Escape);
    EXPECT_FALSE(t->isVisible()) << c.tabla << " " << c.editar;
  }
}

TEST(LibroResortesLosaF, LibroDeLosResortes) {
  if (!HayUnzip()) GTEST_SKIP() << "the unzip command is not installed";
  const QString archivo = CarpetaNueva(QStringLiteral("libro-resortes")) + QStringLiteral("/resortes.xlsx");
  OpcionesLibroCargas o;
  o.Colores = true;
  QString error;
  const QList<QVariantList> filas{{5, 12.5, 2000, 25000}, {1, 5, 2000, 10000}};
  ASSERT_TRUE(ExportarResortesExcel(archivo, filas, o, &error)) << error.toStdString();
  LectorXlsx x(archivo);
  ASSERT_TRUE(x.valido());
  EXPECT_EQ(x.Hojas(), QStringList{QStringLiteral("RESORTES EN LAS JUNTAS")});
  EXPECT_EQ(x.Celda(1, QStringLiteral("B4")).valor, QStringLiteral("RIGIDEZ DE LOS RESORTES"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("C6")).valor, QStringLiteral("Rigidez del Resorte"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("D8")).valor, QStringLiteral("tf/m3"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("B9")).valor, QStringLiteral("5"));
  EXPECT_DOUBLE_EQ(x.Celda(1, QStringLiteral("C9")).valor.toDouble(), 12.5);
  EXPECT_DOUBLE_EQ(x.Celda(1, QStringLiteral("D9")).valor.toDouble(), 2000);
  EXPECT_DOUBLE_EQ(x.Celda(1, QStringLiteral("E9")).valor.toDouble(), 25000);
  EXPECT_EQ(x.Celda(1, QStringLiteral("E9")).estilo.formatoNumero, QStringLiteral("#,##0.00"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("B10")).valor, QStringLiteral("1"));
  EXPECT_TRUE(x.Combinaciones(1).contains(QStringLiteral("C6:E6")));
  EXPECT_TRUE(x.Combinaciones(1).contains(QStringLiteral("B2:E2")));
  EXPECT_FALSE(x.Combinaciones(1).contains(QStringLiteral("C7:C8")));
}

namespace {
void Foco(Grid& g, QEvent::Type tipo, Qt::FocusReason razon) {
  QFocusEvent evento(tipo, razon);
  QApplication::sendEvent(&g, &evento);
}
}  // namespace

// Editable with the focus; without it the active row shows selected, an empty table read-only.
// The look never replaces the stored block, and the pop-up menu does not count as leaving.
TEST_F(EdicionLosaF, AspectoDeLasTablasConYSinFoco) {
  GridLosa(2, 1, 5, 4);
  const struct {
    const char* caso;
    bool nueva;  // NuevaJunta opens empty
    Qt::FocusReason razon;
    ModoOperacion sinFoco;
    int filasMarcadas;
  } casos[] = {{"joint table, window left", false, Qt::ActiveWindowFocusReason, ModoOperacion::SeleccionSencilla, 1},
               {"joint table, tab to a button", false, Qt::TabFocusReason, ModoOperacion::SeleccionSencilla, 1},
               {"joint table, pop-up menu", false, Qt::PopupFocusReason, ModoOperacion::Normal, 0},
               {"new joints, empty", true, Qt::ActiveWindowFocusReason, ModoOperacion::SoloLectura, 0}};
  for (const auto& c : casos) {
    std::unique_ptr<TablaLosaF> t;
    if (c.nueva) t = std::make_unique<NuevaJunta>();
    else t = std::make_unique<LosaFJuntas>();
    Grid& g = *t->Spread1;
    Foco(g, QEvent::FocusIn, Qt::OtherFocusReason);
    EXPECT_EQ(g.modo(), ModoOperacion::Normal) << c.caso;
    if (!c.nueva) {
      Seleccionar(g, 1, 2, 1, 4);
      g.fijarCeldaActiva(2, 3);
      Seleccionar(g, 1, 2, 1, 4);
    }
    const auto bloque = BloqueSeleccionado;
    Foco(g, QEvent::FocusOut, c.razon);
    EXPECT_EQ(g.modo(), c.sinFoco) << c.caso;
    EXPECT_EQ(BloqueSeleccionado.Columna1, bloque.Columna1) << c.caso;
    EXPECT_EQ(BloqueSeleccionado.Fila1, bloque.Fila1) << c.caso;
    EXPECT_EQ(BloqueSeleccionado.Fila2, bloque.Fila2) << c.caso;
    if (c.filasMarcadas == 1) {
      const auto rangos = g.selectedRanges();
      ASSERT_EQ(rangos.size(), 1) << c.caso;
      EXPECT_EQ(rangos[0].topRow(), 2) << "the active row" << c.caso;
      EXPECT_EQ(rangos[0].bottomRow(), 2) << c.caso;
      EXPECT_EQ(rangos[0].columnCount(), g.columnas()) << c.caso;
      EXPECT_EQ(g.columnaActiva(), 2) << "the active cell stays" << c.caso;
    }
    Foco(g, QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(g.modo(), ModoOperacion::Normal) << c.caso;
    if (c.filasMarcadas == 1) {
      EXPECT_TRUE(g.selectedRanges().isEmpty()) << "the row mark goes with the focus" << c.caso;
    }
  }

  // A value set after the focus went and came back still goes into the block chosen before.
  LosaFJuntas t;
  t.show();
  QApplication::processEvents();
  Seleccionar(*t.Spread1, 2, 1, 2, 2);
  Foco(*t.Spread1, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  Foco(*t.Spread1, QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  Guion g;
  Responder(g, QStringLiteral("6.25"));
  MenuEmergente(t, "ID_Valor");
  EXPECT_DOUBLE_EQ(t.Valor(2, 1).value_or(0), 6.25);
  EXPECT_DOUBLE_EQ(t.Valor(2, 2).value_or(0), 6.25);
  EXPECT_DOUBLE_EQ(t.Valor(2, 3).value_or(0), ModeloLosaF.YF[3]);
}

// The spring table: listing, typed areas, the zero-spring list, all joints, recomputing the
// areas, the accept question and the row count.
TEST_F(EdicionLosaF, TablaDeResortes) {
  GridLosa(3, 2, 5, 4);  // 12 joints; cells of 20 m2
  auto& m = ModeloLosaF;
  const double ks = DatosGeneralesLosaFActuales().Balasto;
  ASSERT_GT(ks, 0);
  for (int32_t j = 1; j <= m.NJuntas; ++j) m.Area[static_cast<size_t>(j)] = 1;
  m.Area[2] = m.Area[7] = 0;
  auto& sel = EstadoGraficoLosaF.JuntasSeleccionadas;
  sel.assign(13, false);
  sel[2] = sel[5] = sel[7] = true;
  m.SoloSeleccion = 1;
  Guion g;
  {
    LosaFResortes t;
    t.show();
    QApplication::processEvents();
    ASSERT_EQ(t.Spread1->filas(), 3) << "only the selected joints";
    EXPECT_EQ(t.Panel1->text(), QStringLiteral("3"));
    EXPECT_EQ(t.Spread1->texto(0, 2), QStringLiteral("5"));
    EXPECT_EQ(t.Spread1->textoEncabezado(1, 1), QStringLiteral("Rigidez del Resorte"));
    EXPECT_EQ(t.Spread1->textoEncabezado(3, 3), QStringLiteral("tf/m"));

    // Typing an area shows its spring at once; the modulus and spring columns take no typing.
    t.Spread1->entrada(1, 2, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(t.Valor(3, 2).value_or(0), 2 * ks);
    EXPECT_FALSE(t.Spread1->entrada(3, 2, QStringLiteral("5")));
    EXPECT_DOUBLE_EQ(m.Area[5], 1) << "the model waits for the acceptance";

    // Zero springs: only the rows of area 0 stay in sight, until the box is cleared.
    t.Check1->PerformClick();
    EXPECT_FALSE(t.Spread1->isRowHidden(0));
    EXPECT_TRUE(t.Spread1->isRowHidden(1));
    EXPECT_FALSE(t.Spread1->isRowHidden(2));
    EXPECT_EQ(t.Check1->BackColor(), RGBVyr(250, 207, 207));
    t.Check1->PerformClick();
    for (int f = 0; f < 3; ++f) EXPECT_FALSE(t.Spread1->isRowHidden(f)) << f;
    EXPECT_EQ(t.Check1->BackColor(), 0x8000000Fu);

    // Every joint, and every joint selected in the picture.
    t.QzButton2->PerformClick();
    EXPECT_EQ(t.Spread1->filas(), 12);
    EXPECT_EQ(t.Panel1->text(), QStringLiteral("12"));
    EXPECT_EQ(std::count(sel.begin() + 1, sel.end(), true), 12);

    // "Actualizar": No changes nothing; Sí puts every area in the model at once.
    g.Responder({0});
    t.QzButton4->PerformClick();
    EXPECT_DOUBLE_EQ(m.Area[6], 1);
    g.Responder({1});
    t.QzButton4->PerformClick();
    ASSERT_EQ(g.mensajes.size(), 2);
    EXPECT_EQ(g.mensajes[1].texto, QStringLiteral("¿Recalcular el Area Tributaria de las Juntas?"));
    EXPECT_EQ(g.mensajes[1].encabezado, QStringLiteral("Area Tributaria de las Juntas..."));
    const struct {
      int v, l;
      double area;
    } juntas[] = {{1, 1, 5}, {1, 2, 10}, {2, 2, 20}, {2, 4, 10}, {3, 4, 5}};
    for (const auto& j : juntas) {
      const int k = JuntaGrid(j.v, j.l);
      EXPECT_NEAR(m.Area[static_cast<size_t>(k)], j.area, 1e-9) << k;
      EXPECT_NEAR(t.Valor(1, k).value_or(-1), j.area, 1e-9) << k;
      EXPECT_NEAR(t.Valor(3, k).value_or(-1), j.area * ks, 1e-6) << k;
    }
    EXPECT_TRUE(t.AreasRecalculadas);

    // Acceptance: Cancelar keeps the table open; No closes it and drops what was typed.
    t.Spread1->entrada(1, 1, QStringLiteral("3"));
    g.Responder({2});
    t.QzButton3->PerformClick();
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(g.mensajes.back().texto, QStringLiteral("¿Cambiar las Areas de las Juntas Seleccionadas?"));
    g.Responder({0});
    t.QzButton3->PerformClick();
    EXPECT_FALSE(t.isVisible());
    EXPECT_NEAR(m.Area[1], 5, 1e-9);
    EXPECT_FALSE(t.Cambiado());
  }
  {
    // Sí writes the listed rows.
    LosaFResortes t;
    t.Spread1->entrada(1, 1, QStringLiteral("3"));
    g.Responder({1});
    t.QzButton3->PerformClick();
    EXPECT_NEAR(m.Area[1], 3, 1e-9);
    EXPECT_TRUE(t.Cambiado());
  }
  m.SoloSeleccion = 0;
  {
    // The previews of the joints, springs and members tables: the table's title, the mat's name
    // on the second title line.
    ASSERT_FALSE(m.Nombre.isEmpty());
    LosaFJuntas juntas;
    LosaFResortes resortes;
    LosaFMiembros miembros;
    const struct {
      TablaLosaF* tabla;
      VyrButton* pantalla;
      const char* titulo;
    } casos[] = {{&juntas, juntas.QzButton6, "COORDENADAS DE LAS JUNTAS"},
                 {&resortes, resortes.QzButton6, "RIGIDEZ DE LOS RESORTES"},
                 {&miembros, miembros.QzButton1, "DATOS GENERALES DE LOS MIEMBROS"}};
    for (const auto& c : casos) {
      ASSERT_GT(c.tabla->Spread1->filas(), 0) << c.titulo;
      QString titulo, subtitulo;
      g.Paso(QStringLiteral("VistaPreviaR"), [&](QWidget* d) {
        titulo = TituloVistaPrevia;
        subtitulo = SubtituloVistaPrevia;
        static_cast<QDialog*>(d)->reject();
      });
      c.pantalla->PerformClick();
      EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
      EXPECT_EQ(subtitulo, m.Nombre) << c.titulo;
    }
  }
  EXPECT_TRUE(g.PasosCumplidos());
}

// The joint table: the selected joints, "Colocar" for every joint, and "Líneas R." whose change
// reaches the window although the joint table is cancelled.
TEST_F(EdicionLosaF, TablaDeJuntasColocarYLineas) {
  GridLosa(2, 1, 5, 4);  // 6 joints
  auto& sel = EstadoGraficoLosaF.JuntasSeleccionadas;
  sel.assign(7, false);
  sel[4] = true;
  ModeloLosaF.SoloSeleccion = 1;
  LosaFJuntas t;
  EXPECT_EQ(t.Spread1->filas(), 1);
  EXPECT_EQ(t.Panel1->text(), QStringLiteral("1"));
  EXPECT_EQ(t.Spread1->textoEncabezado(1, 1), QStringLiteral("Coordenadas"));
  EXPECT_EQ(t.Spread1->textoEncabezado(2, 5), QStringLiteral("Linea Y"));
  EXPECT_EQ(t.Spread1->textoEncabezado(3, 2), QStringLiteral("m"));
  t.QzButton2->PerformClick();
  EXPECT_EQ(t.Spread1->filas(), 6);
  EXPECT_EQ(t.Panel1->text(), QStringLiteral("6"));
  EXPECT_EQ(std::count(sel.begin() + 1, sel.end(), true), 6);
  ModeloLosaF.SoloSeleccion = 0;

  Guion g;
  g.Paso(QStringLiteral("LosaFLineaR"), [](QWidget* d) { static_cast<LosaFLineaR*>(d)->reject(); });
  t.QzButton4->PerformClick();
  EXPECT_FALSE(t.Cambiado()) << "lines left as they were";
  g.Paso(QStringLiteral("LosaFLineaR"), [](QWidget* d) {
    auto* l = static_cast<LosaFLineaR*>(d);
    l->Spread1->fijarNumero(2, 1, 0.5);
    l->Aceptar();
  });
  g.Responder({1});
  t.QzButton4->PerformClick();
  EXPECT_TRUE(g.PasosCumplidos());
  EXPECT_DOUBLE_EQ(ModeloLosaF.LineasRX[1].Y, 0.5);
  t.reject();
  EXPECT_TRUE(t.Cambiado());
  EXPECT_EQ(CambioJuntas, 0);
}

// A joint typed into a member row must exist: said at once, and the member's own joint comes back.
TEST_F(EdicionLosaF, JuntaTecleadaEnLaTablaDeMiembros) {
  GridLosa(2, 1, 5, 4);  // 6 joints
  const auto& m = ModeloLosaF;
  const struct {
    int columna;
    const char* texto;
    const char* mensaje;  // empty: taken
    const char* titulo;
  } casos[] = {{1, "6", "", ""},
               {1, "7", "Junta: 7\nEsta Junta no Existe...", "Junta (I) del Miembro..."},
               {2, "0", "Junta: 0\nEsta Junta no Existe...", "Junta (J) del Miembro..."}};
  for (const auto& c : casos) {
    LosaFMiembros t;
    Guion g;
    t.Spread1->entrada(c.columna, 2, QString::fromLatin1(c.texto));
    if (*c.mensaje == 0) {
      EXPECT_TRUE(g.mensajes.isEmpty()) << c.texto;
      EXPECT_EQ(t.Entero(c.columna, 2), QString::fromLatin1(c.texto).toInt());
      continue;
    }
    ASSERT_EQ(g.mensajes.size(), 1) << c.texto;
    EXPECT_EQ(g.mensajes[0].texto, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(g.mensajes[0].encabezado, QString::fromUtf8(c.titulo));
    EXPECT_EQ(t.Entero(c.columna, 2), c.columna == 1 ? m.I9[2] : m.J9[2]) << c.texto;
  }
}

// The count of new joints keeps the rows already typed; a row whose X was emptied starts again
// from the defaults, numbered after the mat's last joint.
TEST_F(EdicionLosaF, CuentaDeJuntasNuevasConservaLasFilas) {
  GridLosa(2, 1, 5, 4);  // 6 joints
  NuevaJunta t;
  t.AplicarCuenta(3);
  ASSERT_EQ(t.Spread1->filas(), 3);
  EXPECT_EQ(t.Spread1->texto(0, 1), QStringLiteral("7"));
  EXPECT_EQ(t.Entero(4, 3), 1);
  t.Spread1->entrada(1, 1, QStringLiteral("5"));
  t.Spread1->entrada(4, 1, QStringLiteral("2"));
  t.Spread1->entrada(2, 2, QStringLiteral("3"));
  t.Spread1->fijarTexto(1, 2, QString());
  t.AplicarCuenta(5);
  ASSERT_EQ(t.Spread1->filas(), 5);
  EXPECT_EQ(t.Valor(1, 1).value_or(-1), 5) << "a typed row stays";
  EXPECT_EQ(t.Entero(4, 1), 2);
  EXPECT_EQ(t.Valor(2, 2).value_or(-1), 0) << "an emptied row gets the defaults back";
  EXPECT_EQ(t.Entero(5, 2), 1);
  EXPECT_EQ(t.Spread1->texto(0, 5), QStringLiteral("11"));
  t.AplicarCuenta(2);
  ASSERT_EQ(t.Spread1->filas(), 2);
  EXPECT_EQ(t.Valor(1, 1).value_or(-1), 5);
}

// Each table asks its own question before writing its rows.
TEST_F(EdicionLosaF, PreguntasDeLasTablas) {
  GridLosa(2, 1, 5, 4);
  Guion g;
  {
    NuevoMiembro t;
    t.AplicarCuenta(3);
    // A joint that does not exist stops the acceptance on its cell, before the question.
    for (int f = 1; f <= 3; ++f) t.Spread1->entrada(1, f, QStringLiteral("1"));
    t.Aceptar();
    EXPECT_TRUE(g.mensajes.isEmpty());
    EXPECT_EQ(t.Spread1->columnaActiva(), 2);
    EXPECT_EQ(t.Spread1->filaActiva(), 1);
    for (int f = 1; f <= 3; ++f) t.Spread1->entrada(2, f, QString::number(f + 1));
    t.Spread1->entrada(2, 3, QStringLiteral("7"));
    t.Aceptar();
    EXPECT_TRUE(g.mensajes.isEmpty());
    EXPECT_EQ(t.Spread1->filaActiva(), 3);
    t.Spread1->entrada(2, 3, QStringLiteral("4"));
    g.Responder({2});
    t.Aceptar();
  }
  {
    LosaFMiembros t;
    g.Responder({2});
    t.Aceptar();
  }
  {
    LosaFJuntas t;
    g.Responder({2});
    t.Aceptar();
  }
  ASSERT_EQ(g.mensajes.size(), 3);
  EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Se Crearán ( 3 ) Nuevos Miembros en el Grid..."));
  EXPECT_EQ(g.mensajes[0].encabezado, QStringLiteral("Crear Nuevos Miembros..."));
  EXPECT_EQ(g.mensajes[1].texto, QStringLiteral("Asumir los Datos de los Miembros Seleccionados?"));
  EXPECT_EQ(g.mensajes[1].encabezado, QStringLiteral("Datos de los Miembros..."));
  EXPECT_EQ(g.mensajes[2].texto, QStringLiteral("¿Salvar las Modificaciones las Juntas Seleccionadas?"));
  EXPECT_EQ(g.mensajes[2].encabezado, QStringLiteral("Modificar Juntas del Grid..."));
  for (const auto& m : g.mensajes) EXPECT_EQ(m.predeterminado, QStringLiteral("Sí")) << m.texto.toStdString();
}

// The direction column: each member's direction listed; chosen from the cell's drop-down with
// the keys, it reaches the model through the acceptance; a direction along which the member has
// no length is refused and the model keeps its own; joints typed into a new row leave its
// direction as chosen.
TEST_F(EdicionLosaF, DireccionDeLosMiembros) {
  GridLosa(2, 1, 5, 4);  // joints 1 2 3 at Y 0, 4 5 6 at Y 4
  auto& m = ModeloLosaF;
  const auto entre = [&](int32_t a, int32_t b) {
    for (int32_t k = 1; k <= m.NMiembros; ++k)
      if ((m.I9[static_cast<size_t>(k)] == a && m.J9[static_cast<size_t>(k)] == b)) return k;
    return 0;
  };
  const int32_t k12 = entre(1, 2), k14 = entre(1, 4);
  ASSERT_GT(k12, 0);
  ASSERT_GT(k14, 0);
  m.YF[2] = 1;  // member 1-2 now climbs 1 m over its 5 m
  const struct {
    const char* que;
    int32_t miembro;
    const char* mensaje;  // empty: taken
    int mdir;
  } casos[] = {{"1-2 turned to Y", k12, "", 1},
               {"1-4 turned to X, no length along X", k14, "Miembro %1: No Tiene Longitud en la Dirección X...", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    LosaFMiembros t;
    t.show();
    t.activateWindow();
    QApplication::processEvents();
    Grid& g = *t.Spread1;
    for (int f = 1; f <= g.filas(); ++f)
      EXPECT_EQ(g.texto(6, f), m.MDir[static_cast<size_t>(g.texto(0, f).toInt())] == 0 ? QStringLiteral("Dirección X")
                                                                                      : QStringLiteral("Dirección Y"))
          << f;
    int fila = 0;
    for (int f = 1; f <= g.filas(); ++f)
      if (g.texto(0, f).toInt() == c.miembro) fila = f;
    ASSERT_GT(fila, 0);
    g.setFocus();
    g.fijarCeldaActiva(6, fila);
    QTest::keyClick(&g, Qt::Key_F2);
    auto* lista = g.findChild<QComboBox*>();
    ASSERT_NE(lista, nullptr);
    QTest::keyClick(lista, m.MDir[static_cast<size_t>(c.miembro)] == 0 ? Qt::Key_Down : Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_NE(g.texto(6, fila), m.MDir[static_cast<size_t>(c.miembro)] == 0 ? QStringLiteral("Dirección X") : QStringLiteral("Dirección Y"));
    EXPECT_EQ(m.MDir[static_cast<size_t>(c.miembro)], c.miembro == k12 ? 0 : 1) << "the model waits for the acceptance";
    Guion gu;
    gu.Responder({1});
    t.Aceptar();
    EXPECT_EQ(m.MDir[static_cast<size_t>(c.miembro)], c.mdir);
    if (*c.mensaje == 0) {
      EXPECT_TRUE(gu.mensajes.size() == 1) << "only the question";
      EXPECT_EQ(t.result(), QDialog::Accepted);
    } else {
      ASSERT_EQ(gu.mensajes.size(), 2);
      EXPECT_EQ(gu.mensajes[1].texto, QString::fromUtf8(c.mensaje).arg(c.miembro));
      EXPECT_TRUE(t.isVisible()) << "the table stays open";
    }
  }
  NuevoMiembro nuevos;
  nuevos.AplicarCuenta(1);
  EXPECT_EQ(nuevos.Spread1->texto(6, 1), QStringLiteral("Dirección X")) << "a new row starts along X";
  nuevos.Spread1->entrada(1, 1, QStringLiteral("3"));
  nuevos.Spread1->entrada(2, 1, QStringLiteral("6"));
  EXPECT_EQ(nuevos.Spread1->texto(6, 1), QStringLiteral("Dirección X")) << "3-6 runs along Y, the choice stays";
  nuevos.Spread1->fijarTexto(6, 1, QStringLiteral("Dirección Y"));
  Guion gu;
  gu.Responder({1});
  nuevos.Aceptar();
  ASSERT_EQ(m.NMiembros, entre(3, 6));
  EXPECT_EQ(m.MDir[static_cast<size_t>(m.NMiembros)], 1);
}

// The beam-type table: the section of the active row's type beside the list; B and H typed only
// once the check box allows it, "Fijar un Valor..." rounding B to mm and H to cm; create and
// modify through "Tipos de Vigas" with its question; only the last type removed, and only when no
// member uses it. Every change is in the model at once.
TEST_F(EdicionLosaF, TiposDeSecciones) {
  GridLosa(2, 1, 5, 4);
  auto& m = ModeloLosaF;
  m.TiposViga = {{}, {1, 0.4, 0.5}, {2, 0.35, 0.8}, {3, 0.3, 0.6}};
  m.NTiposViga = 3;
  for (int32_t k = 1; k <= m.NMiembros; ++k) m.VT[static_cast<size_t>(k)] = 1;
  Guion g;
  LosaFTV t;
  t.show();
  QApplication::processEvents();
  EXPECT_EQ(t.QzFrame1->Caption(), QStringLiteral("Tipos de Secciones en el Grid"));
  EXPECT_EQ(t.Spread1->texto(1, 2), QStringLiteral("0.350 x 0.80"));
  EXPECT_EQ(t.Label1->text(), QStringLiteral("Tipo: 1"));
  const QImage& seccion = t.Picture2->Dibujo().Imagen();
  ASSERT_EQ(seccion.size(), t.Picture2->size()) << "the picture has the room the dialog gives it";
  EXPECT_EQ(seccion.pixelColor(seccion.width() / 2, seccion.height() / 2), QColor(176, 193, 198)) << "the section drawn on show";
  t.Spread1->fijarCeldaActiva(2, 3);
  EXPECT_EQ(t.Label1->text(), QStringLiteral("Tipo: 3")) << "the picture follows the active row";

  EXPECT_FALSE(t.Spread1->entrada(2, 1, QStringLiteral("0.45"))) << "locked until the box is ticked";
  t.Check1->PerformClick();
  t.Spread1->fijarCeldaActiva(3, 1);
  const QImage dibujada = t.Picture2->Dibujo().Imagen().copy();
  EXPECT_TRUE(t.Spread1->entrada(3, 1, QStringLiteral("0.12345")));
  EXPECT_DOUBLE_EQ(m.TiposViga[1].H, 0.12345) << "typed values are kept as typed";
  EXPECT_EQ(t.Picture2->Dibujo().Imagen(), dibujada) << "the picture waits for the next row";
  EXPECT_EQ(CambioMiembros, -1);
  const struct {
    int columna;
    const char* respuesta;
    double b, h;
  } valores[] = {{2, "0.12345", 0.123, 0.8}, {3, "0.125", 0.123, 0.12}};
  t.activateWindow();
  t.Spread1->setFocus();
  QApplication::processEvents();
  for (const auto& v : valores) {
    Seleccionar(*t.Spread1, v.columna, 2, v.columna, 3);
    Responder(g, QString::fromLatin1(v.respuesta));
    MenuEmergente(t, "ID_Valor");
    EXPECT_DOUBLE_EQ(m.TiposViga[2].B, v.b) << v.respuesta;
    EXPECT_DOUBLE_EQ(m.TiposViga[2].H, v.h) << v.respuesta;
    EXPECT_DOUBLE_EQ(v.columna == 2 ? m.TiposViga[3].B : m.TiposViga[3].H, v.columna == 2 ? v.b : v.h) << "every row of the block";
  }
  g.mensajes.clear();
  t.Spread1->entrada(2, 3, QStringLiteral("20"));
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_TRUE(g.mensajes[0].texto.contains(QStringLiteral("fuera de Rango")));
  EXPECT_DOUBLE_EQ(m.TiposViga[3].B, 0.123);
  EXPECT_DOUBLE_EQ(t.Valor(2, 3).value_or(0), 0.123) << "the type's own width comes back";

  // Create: a zero width asks nothing; B 0.3 x H 0.5 becomes type 4 after its question.
  g.mensajes.clear();
  g.Paso(QStringLiteral("NuevaSeccion"), [](QWidget* d) {
    auto* n = static_cast<NuevaSeccion*>(d);
    n->Double2->SetValue(QStringLiteral("0.5"));
    n->Aceptar();
    n->Double1->SetValue(QStringLiteral("0.3"));
    n->Aceptar();
  });
  g.Responder({1});
  t.QzButton18->PerformClick();
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Tipo: 4\nB = 0.30\nH = 0.50\n¿Crear el Tipo de Viga?"));
  EXPECT_EQ(g.mensajes[0].encabezado, QStringLiteral("Crear Tipo de Viga..."));
  ASSERT_EQ(m.NTiposViga, 4);
  EXPECT_EQ(t.Spread1->filas(), 4);
  EXPECT_EQ(t.Spread1->texto(1, 4), QStringLiteral("0.300 x 0.50"));

  // Modify the type of the active row.
  t.Spread1->fijarCeldaActiva(2, 2);
  g.Paso(QStringLiteral("NuevaSeccion"), [](QWidget* d) {
    auto* n = static_cast<NuevaSeccion*>(d);
    EXPECT_EQ(n->R1->text(), QStringLiteral("2"));
    EXPECT_EQ(n->QzFrame1->Caption(), QStringLiteral("Modificar el Tipo de Viga"));
    n->Double2->SetValue(QStringLiteral("0.9"));
    n->Aceptar();
  });
  g.Responder({1});
  t.QzButton1->PerformClick();
  EXPECT_DOUBLE_EQ(m.TiposViga[2].H, 0.9);
  EXPECT_EQ(t.Spread1->texto(1, 2), QStringLiteral("0.123 x 0.90"));

  // Remove: the last type whatever the active row; refused while a member uses it.
  m.VT[1] = 4;
  g.mensajes.clear();
  t.Spread1->fijarCeldaActiva(2, 1);
  t.QzButton5->PerformClick();
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto,
            QStringLiteral("Viga Tipo: 4\nEl Tipo de Viga no se puede Eliminar ya\nesta asignado a Miembros del Grid...."));
  EXPECT_EQ(m.NTiposViga, 4);
  m.VT[1] = 1;
  g.Responder({1});
  t.QzButton5->PerformClick();
  ASSERT_EQ(g.mensajes.size(), 2);
  EXPECT_EQ(g.mensajes[1].texto, QStringLiteral("¿Eliminar el Tipo de Viga: 4?"));
  EXPECT_EQ(m.NTiposViga, 3);
  EXPECT_EQ(t.Spread1->filas(), 3);
  EXPECT_TRUE(g.PasosCumplidos());
  CambioMiembros = 0;

  // A mat without types: nothing to edit or remove, and the first one is created.
  m.TiposViga.clear();
  m.NTiposViga = 0;
  LosaFTV vacia;
  vacia.QzButton1->PerformClick();
  vacia.QzButton5->PerformClick();
  EXPECT_EQ(vacia.Label1->text(), QString());
  g.Paso(QStringLiteral("NuevaSeccion"), [](QWidget* d) {
    auto* n = static_cast<NuevaSeccion*>(d);
    EXPECT_EQ(n->R1->text(), QStringLiteral("1"));
    n->Double1->SetValue(QStringLiteral("0.25"));
    n->Double2->SetValue(QStringLiteral("0.5"));
    n->Aceptar();
  });
  g.Responder({1});
  vacia.QzButton18->PerformClick();
  EXPECT_EQ(m.NTiposViga, 1);
  EXPECT_EQ(vacia.Spread1->filas(), 1);
  EXPECT_EQ(vacia.Label1->text(), QStringLiteral("Tipo: 1"));
  EXPECT_TRUE(g.PasosCumplidos());
  CambioMiembros = 0;
}

// The marking buttons of the member tables write 1 or 0 into every row of their column.
TEST_F(EdicionLosaF, MarcarYDesmarcarEnLasTablasDeMiembros) {
  GridLosa(2, 1, 5, 4);
  LosaFMiembros miembros;
  NuevoMiembro nuevos;
  nuevos.AplicarCuenta(3);
  struct Caso {
    const char* que;
    TablaLosaF* tabla;
    VyrButton* boton;
    int columna;
    int valor;
  };
  const Caso casos[] = {{"members, mark option", &miembros, miembros.SSCommand1, 5, 1},
                        {"members, mark principal", &miembros, miembros.QzButton5, 7, 1},
                        {"members, unmark option", &miembros, miembros.SSCommand2, 5, 0},
                        {"new members, mark principal", &nuevos, nuevos.QzButton5, 7, 1},
                        {"new members, unmark principal", &nuevos, nuevos.QzButton6, 7, 0},
                        {"new members, mark option", &nuevos, nuevos.SSCommand1, 5, 1}};
  for (const auto& c : casos) {
    c.boton->PerformClick();
    for (int f = 1; f <= c.tabla->Spread1->filas(); ++f) EXPECT_EQ(c.tabla->Entero(c.columna, f), c.valor) << c.que << " " << f;
  }
  EXPECT_EQ(miembros.Entero(7, 1), 1) << "the other column keeps its marks";
  EXPECT_FALSE(ModeloLosaF.Principal[1]) << "the model waits for the acceptance";
  EXPECT_EQ(miembros.Spread1->formato(5, 1).fondo, QColor(255, 255, 255)) << "marking leaves the colours";
}

// The option and principal columns are check boxes: a click ticks or clears one and colours it.
TEST_F(EdicionLosaF, CasillasDeLasTablasDeMiembros) {
  GridLosa(2, 1, 5, 4);
  LosaFMiembros miembros;
  NuevoMiembro nuevos;
  nuevos.AplicarCuenta(2);
  for (QDialog* d : {static_cast<QDialog*>(&miembros), static_cast<QDialog*>(&nuevos)}) d->show();
  QApplication::processEvents();
  const struct {
    const char* que;
    TablaLosaF* tabla;
    int columna;
    QColor color;
  } casos[] = {{"members, option", &miembros, 5, QColor(250, 216, 216)},
               {"members, principal", &miembros, 7, QColor(220, 228, 205)},
               {"new members, option", &nuevos, 5, QColor(255, 233, 191)}};
  for (const auto& c : casos) {
    Grid& g = *c.tabla->Spread1;
    c.tabla->activateWindow();  // one table in front at a time, as the window opens them
    QApplication::processEvents();
    const QPoint centro = g.visualItemRect(g.QTableWidget::item(0, c.columna - 1)).center();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centro);
    EXPECT_EQ(c.tabla->Entero(c.columna, 1), 1) << c.que;
    EXPECT_EQ(g.formato(c.columna, 1).fondo, c.color) << c.que;
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centro);
    EXPECT_EQ(c.tabla->Entero(c.columna, 1), 0) << c.que;
    EXPECT_EQ(g.formato(c.columna, 1).fondo, QColor(255, 255, 255)) << c.que;
  }
  miembros.activateWindow();
  QApplication::processEvents();
  QTest::mouseClick(miembros.Spread1->viewport(), Qt::LeftButton, {},
                    miembros.Spread1->visualItemRect(miembros.Spread1->QTableWidget::item(1, 6)).center());
  Guion g;
  g.Responder({1});
  miembros.Aceptar();
  EXPECT_TRUE(ModeloLosaF.Principal[2]) << "a ticked box reaches the model on acceptance";
  EXPECT_FALSE(ModeloLosaF.Principal[1]);
}

// Recomputing areas or member widths and then cancelling the table keeps the new values in the
// model, so the window counts the mat changed.
TEST_F(EdicionLosaF, RecalculadoYCanceladoMarcaLaLosa) {
  const struct {
    const char* tabla;
    bool resortes;
  } casos[] = {{"LosaFResortes", true}, {"LosaFMiembros", false}};
  for (const auto& c : casos) {
    auto w = Abrir();
    ModeloLosaF.Area[1] = 0;
    ASSERT_EQ(w->LosaModificada, 0) << c.tabla;
    Guion g;
    bool cambiado = true;
    g.Paso(QString::fromLatin1(c.tabla), [&](QWidget* d) {
      if (c.resortes) static_cast<LosaFResortes*>(d)->Actualizar();
      else static_cast<LosaFMiembros*>(d)->Recalcular();
      static_cast<QDialog*>(d)->reject();
      cambiado = static_cast<TablaLosaF*>(d)->Cambiado();
    });
    g.Responder({1});
    if (!c.resortes) Responder(g, QStringLiteral("0.45"));
    (c.resortes ? w->QzButton32 : w->QzButton8)->PerformClick();
    EXPECT_TRUE(g.PasosCumplidos()) << c.tabla;
    if (c.resortes) EXPECT_NEAR(ModeloLosaF.Area[1], 5, 1e-9);
    else EXPECT_DOUBLE_EQ(ModeloLosaF.TiposViga[1].H, 0.45);
    EXPECT_FALSE(cambiado) << c.tabla;
    EXPECT_EQ(w->LosaModificada, -1) << c.tabla;
    w->LosaModificada = 0;  // nothing to save when the window closes
  }
}

// "Recalcular" in the member table: the slab height asked (refusing what is not a height), the
// widths from the cells, one type per width; "Secciones" edits the types and counts as a change.
TEST_F(EdicionLosaF, RecalcularYSeccionesEnLaTablaDeMiembros) {
  GridLosa(2, 2, 1, 1);  // 2 x 2 cells of 1 m: interior members 0.5 wide, edge members 0.25
  auto& m = ModeloLosaF;
  LosaFMiembros t;
  Guion g;
  g.Responder({0});
  t.QzButton9->PerformClick();
  EXPECT_FALSE(t.DimensionesRecalculadas) << "No asks nothing more";

  const double h1 = m.TiposViga[1].H;
  QString defecto;
  g.Responder({1});
  g.Paso(QStringLiteral("InputBox"), [&](QWidget* caja) {
    auto* i = static_cast<QInputDialog*>(caja);
    defecto = i->textValue();
    i->setTextValue(QStringLiteral("abc"));
    i->accept();
  });
  Responder(g, QStringLiteral("0"));
  Responder(g, QStringLiteral("0.45"));
  t.QzButton9->PerformClick();
  EXPECT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(defecto, QString::number(h1)) << "the first type's height is offered";
  ASSERT_EQ(g.mensajes.size(), 4);
  EXPECT_EQ(g.mensajes[1].texto, QStringLiteral("¿Recalcular las Dimensiones de los Miembros?"));
  EXPECT_EQ(g.mensajes[2].texto, QStringLiteral("Debe introducir un número..."));
  EXPECT_EQ(g.mensajes[3].texto, QStringLiteral("Altura de la Losa fuera de Rango (0.01 a 10 m)..."));
  ASSERT_EQ(m.NTiposViga, 2);
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const auto i = static_cast<size_t>(m.I9[static_cast<size_t>(k)]);
    const bool interior = m.MDir[static_cast<size_t>(k)] == 0 ? m.YF[i] == 1 : m.XF[i] == 1;
    const auto& tipo = m.TiposViga[static_cast<size_t>(m.VT[static_cast<size_t>(k)])];
    EXPECT_DOUBLE_EQ(tipo.B, interior ? 0.5 : 0.25) << k;
    EXPECT_DOUBLE_EQ(tipo.H, 0.45) << k;
    EXPECT_EQ(t.Spread1->texto(4, k), interior ? QStringLiteral("0.500 x 0.45") : QStringLiteral("0.250 x 0.45")) << k;
  }
  EXPECT_TRUE(t.DimensionesRecalculadas);
  EXPECT_FALSE(t.Cambiado());

  // "Secciones": a type's width typed there reaches the model; the listed sections follow.
  g.Paso(QStringLiteral("LosaFTV"), [](QWidget* d) {
    auto* tv = static_cast<LosaFTV*>(d);
    tv->Check1->PerformClick();
    tv->Spread1->entrada(2, 1, QStringLiteral("0.3"));
    tv->reject();
  });
  t.QzButton4->PerformClick();
  EXPECT_TRUE(g.PasosCumplidos());
  const int tipo1 = m.VT[1];
  EXPECT_DOUBLE_EQ(m.TiposViga[static_cast<size_t>(tipo1)].B, tipo1 == 1 ? 0.3 : 0.5);
  EXPECT_EQ(t.Spread1->texto(4, 1), SeccionEsperada(tipo1));
  t.reject();
  EXPECT_TRUE(t.Cambiado()) << "the window hears of the new types although the table was cancelled";
}

// The member tables' section column: "B x H" of each row's beam type, kept with the type typed
// or set, and a type that does not exist refused with the stored one back.
TEST_F(EdicionLosaF, SeccionBxHDeLosMiembros) {
  GridLosa(2, 1, 5, 4);
  auto& m = ModeloLosaF;
  m.TiposViga = {{}, {1, 0.4, 0.5}, {2, 0.35, 0.8}};
  m.NTiposViga = 2;
  for (int32_t k = 1; k <= m.NMiembros; ++k) m.VT[static_cast<size_t>(k)] = 1;
  m.VT[2] = 2;
  Guion g;
  {
    LosaFMiembros t;
    EXPECT_EQ(t.Panel1->text(), QString::number(m.NMiembros));
    EXPECT_EQ(t.Spread1->texto(4, 1), QStringLiteral("0.400 x 0.50"));
    EXPECT_EQ(t.Spread1->texto(4, 2), QStringLiteral("0.350 x 0.80"));
    EXPECT_FALSE(t.Spread1->entrada(4, 1, QStringLiteral("1 x 1"))) << "the section is shown only";

    t.Spread1->entrada(3, 1, QStringLiteral("2"));
    EXPECT_EQ(t.Spread1->texto(4, 1), QStringLiteral("0.35 x 0.80"));
    t.Spread1->entrada(3, 2, QStringLiteral("9"));
    ASSERT_EQ(g.mensajes.size(), 1);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Tipo de Viga: 9\nEste Tipo de Viga no Existe...     "));
    EXPECT_EQ(g.mensajes[0].encabezado, QStringLiteral("Tipos de Viga..."));
    EXPECT_EQ(t.Entero(3, 2), 2) << "the member's stored type comes back";
    EXPECT_EQ(t.Spread1->texto(4, 2), QStringLiteral("0.35 x 0.80"));

    // "Fijar un Valor...": the nearest whole type, with its section.
    Seleccionar(*t.Spread1, 3, 3, 3, 4);
    Responder(g, QStringLiteral("1.6"));
    MenuEmergente(t, "ID_Valor");
    EXPECT_EQ(t.Entero(3, 3), 2);
    EXPECT_EQ(t.Spread1->texto(4, 4), QStringLiteral("0.35 x 0.80"));

    // The flags moved one column right: the acceptance still reads them.
    t.Spread1->entrada(5, 1, QStringLiteral("1"));
    t.Spread1->entrada(7, 1, QStringLiteral("1"));
    g.Responder({1});
    t.Aceptar();
    EXPECT_EQ(m.VT[1], 2);
    EXPECT_TRUE(m.OpcionE[1]);
    EXPECT_TRUE(m.Principal[1]);
    EXPECT_EQ(m.VT[4], 2);
  }
  {
    NuevoMiembro t;
    t.AplicarCuenta(2);
    EXPECT_EQ(t.Spread1->texto(4, 1), QStringLiteral("0.400 x 0.50")) << "a new row has type 1";
    g.mensajes.clear();
    t.Spread1->entrada(3, 2, QStringLiteral("0"));
    ASSERT_EQ(g.mensajes.size(), 1);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Tipo de Viga: 0\nEste Tipo de Viga no Existe..."));
    EXPECT_EQ(t.Entero(3, 2), 1) << "a new row falls back to type 1";
    EXPECT_EQ(t.Spread1->texto(4, 2), QStringLiteral("0.40 x 0.50"));
    Seleccionar(*t.Spread1, 3, 1, 3, 2);
    Responder(g, QStringLiteral("3"));
    MenuEmergente(t, "ID_Valor");
    ASSERT_EQ(g.mensajes.size(), 2);
    EXPECT_EQ(g.mensajes[1].texto, QStringLiteral("Tipo de Viga = 3\nEste Tipo de Viga no Existe...       "));
    EXPECT_EQ(t.Entero(3, 1), 1);
  }
  EXPECT_TRUE(g.PasosCumplidos());
}

// The resistant lines: two grids that are the dialog's working copy; "Sí" replaces both lists
// (names trimmed, Z 0) and leaves the joints' line numbers; "Cancelar" keeps the dialog open.
TEST_F(EdicionLosaF, LineasResistentesNuevaEliminarYSalvar) {
  GridLosa(3, 2, 5, 4);  // lines in X at Y 0, 4, 8; in Y at x 0, 5, 10, 15
  auto& m = ModeloLosaF;
  m.LineasRX[3].Z = 1;
  const auto lineasDeJuntas = m.LineaX;
  LosaFLineaR d;
  ASSERT_EQ(d.Spread1->filas(), 3);
  ASSERT_EQ(d.Spread2->filas(), 4);
  EXPECT_EQ(d.Spread1->texto(3, 2), QStringLiteral("B"));
  EXPECT_DOUBLE_EQ(d.Spread1->numero(2, 3).value_or(-1), 8);
  EXPECT_DOUBLE_EQ(d.Spread2->numero(1, 3).value_or(-1), 10);
  EXPECT_EQ(d.Spread1->textoEncabezado(2, 3), QStringLiteral("Eje"));
  EXPECT_EQ(d.Spread2->textoEncabezado(1, 1), QStringLiteral("Coordenadas"));
  EXPECT_EQ(d.Spread2->modo(), ModoOperacion::SoloLectura) << "the second grid waits for the focus";
  Guion g;
  d.Spread1->fijarCeldaActiva(1, 2);
  g.Responder({0});
  d.QzButton4->PerformClick();
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("¿Eliminar la Linea Resistente Seleccionada en Dirección X?"));
  EXPECT_EQ(d.Spread1->filas(), 3) << "No keeps the line";
  g.Responder({1});
  d.QzButton4->PerformClick();
  ASSERT_EQ(d.Spread1->filas(), 2);
  EXPECT_EQ(d.Spread1->texto(0, 2), QStringLiteral("2"));
  EXPECT_EQ(d.Spread1->texto(3, 2), QStringLiteral("C")) << "the lines below move up";
  d.QzButton5->PerformClick();
  ASSERT_EQ(d.Spread2->filas(), 5);
  EXPECT_DOUBLE_EQ(d.Spread2->numero(1, 5).value_or(-1), 0);
  EXPECT_TRUE(d.Spread2->texto(3, 5).isEmpty());
  d.Spread2->fijarNumero(1, 5, 7.5);
  d.Spread2->fijarTexto(3, 5, QStringLiteral(" 2a "));
  EXPECT_EQ(m.NEjesX, 3) << "the grids are a working copy";
  // A grid is edited only while the focus is in it: a name typed in the first and the focus taken
  // straight from its editor to the second leaves the first read-only and the second editable.
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  d.Spread1->setFocus();
  EXPECT_EQ(d.Spread1->modo(), ModoOperacion::Normal);
  d.Spread1->fijarCeldaActiva(3, 1);
  QTest::keyClick(d.Spread1, 'Q');
  ASSERT_NE(d.Spread1->findChild<QLineEdit*>(), nullptr) << "typing opens the cell's editor";
  d.Spread2->setFocus();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(d.Spread1->texto(3, 1), QStringLiteral("Q"));
  EXPECT_EQ(d.Spread1->modo(), ModoOperacion::SoloLectura);
  EXPECT_EQ(d.Spread2->modo(), ModoOperacion::Normal);

  g.Responder({2});
  d.Aceptar();
  EXPECT_EQ(d.result(), 0) << "Cancelar stays";
  EXPECT_EQ(m.NEjesY, 4);
  EXPECT_EQ(CambioJuntas, 0);
  g.Responder({1});
  d.Aceptar();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(CambioJuntas, -1);
  ASSERT_EQ(m.NEjesX, 2);
  EXPECT_EQ(m.EjesX[1], QStringLiteral("Q"));
  EXPECT_EQ(m.EjesX[2], QStringLiteral("C"));
  EXPECT_DOUBLE_EQ(m.LineasRX[2].Y, 8);
  EXPECT_DOUBLE_EQ(m.LineasRX[2].Z, 0);
  ASSERT_EQ(m.NEjesY, 5);
  EXPECT_EQ(m.EjesY[5], QStringLiteral("2a"));
  EXPECT_DOUBLE_EQ(m.LineasRY[5].x, 7.5);
  EXPECT_EQ(m.LineaX, lineasDeJuntas) << "the joints keep their line numbers";
  CambioJuntas = 0;
}

// Bad lines are refused with their reason, the dialog stays open and the model keeps its lines;
// "No" saves nothing but still answers a change; the close button answers none.
TEST_F(EdicionLosaF, LineasResistentesAlSalvar) {
  GridLosa(3, 2, 5, 4);
  const ModeloLosaFT antes = ModeloLosaF;
  // Lines beyond the joints, lines without a name and two lines at one place are saved as typed
  // (joints may come to a line later; an unnamed axis is drawn without its name).
  const struct {
    const char* que;
    std::function<void(LosaFLineaR&)> editar;
    const char* mensaje;  // empty: saved
    int ejesX;
    double yLineaX1, xLineaY4;  // NaN: as it was
    const char* eje2;
  } casos[] = {
      {"a line in X outside the mat", [](LosaFLineaR& d) { d.Spread1->fijarNumero(2, 1, 8.5); }, "", 3, 8.5, NAN, "B"},
      {"a line in Y outside the mat", [](LosaFLineaR& d) { d.Spread2->fijarNumero(1, 4, -0.01); }, "", 3, NAN, -0.01, "B"},
      {"an empty axis name", [](LosaFLineaR& d) { d.Spread1->fijarTexto(3, 2, QStringLiteral("   ")); }, "", 3, NAN, NAN, ""},
      {"a new line without a name",
       [](LosaFLineaR& d) {
         d.QzButton1->PerformClick();
         d.Spread1->fijarNumero(2, 4, 12);
       },
       "", 4, NAN, NAN, "B"},
      {"two lines at one position", [](LosaFLineaR& d) { d.Spread2->fijarNumero(1, 3, 5.0004); }, "", 3, NAN, NAN, "B"},
  };
  for (const auto& c : casos) {
    ModeloLosaF = antes;
    CambioJuntas = 0;
    LosaFLineaR d;
    c.editar(d);
    Guion g;
    g.Responder({1, 0});
    d.Aceptar();
    const bool salvado = *c.mensaje == '\0';
    ASSERT_EQ(g.mensajes.size(), salvado ? 1 : 2) << c.que;
    if (!salvado) {
      EXPECT_EQ(g.mensajes[1].texto.toStdString(), c.mensaje) << c.que;
    }
    EXPECT_EQ(d.result(), salvado ? QDialog::Accepted : 0) << c.que;
    EXPECT_EQ(CambioJuntas, salvado ? -1 : 0) << c.que;
    EXPECT_EQ(ModeloLosaF.NEjesX, c.ejesX) << c.que;
    EXPECT_DOUBLE_EQ(ModeloLosaF.LineasRX[1].Y, std::isnan(c.yLineaX1) ? antes.LineasRX[1].Y : c.yLineaX1) << c.que;
    EXPECT_DOUBLE_EQ(ModeloLosaF.LineasRY[4].x, std::isnan(c.xLineaY4) ? antes.LineasRY[4].x : c.xLineaY4) << c.que;
    EXPECT_EQ(ModeloLosaF.EjesX[2], QLatin1String(c.eje2)) << c.que;
    if (c.ejesX == 4) {
      EXPECT_TRUE(ModeloLosaF.EjesX[4].isEmpty()) << c.que;
    }
  }
  CambioJuntas = 0;
  ModeloLosaF = antes;
  // The last line of a direction cannot be deleted.
  LosaFLineaR d;
  Guion g;
  g.Responder({1, 1, 1, 0});
  for (int k = 0; k < 3; ++k) d.QzButton4->PerformClick();
  EXPECT_EQ(d.Spread1->filas(), 1);
  ASSERT_EQ(g.mensajes.size(), 4);
  EXPECT_EQ(g.mensajes[3].texto, QStringLiteral("Debe quedar al menos una Linea Resistente en Dirección X..."));
  // "No" to the accept question saves nothing, yet counts as a change; Cancelar does neither.
  g.Responder({0});
  d.Aceptar();
  EXPECT_EQ(ModeloLosaF.NEjesX, 3);
  EXPECT_EQ(CambioJuntas, -1);
  CambioJuntas = 0;
  LosaFLineaR otra;
  otra.QzButton7->PerformClick();
  EXPECT_EQ(CambioJuntas, 0);
}

// "Líneas Resistentes" in the new-joints dialog: lines accepted there make the answer a change,
// even when the dialog is then closed without appending joints.
TEST_F(EdicionLosaF, NuevasJuntasAbreLasLineasResistentes) {
  GridLosa(3, 2, 5, 4);
  NuevaJunta t;
  EXPECT_EQ(t.QzButton30->Caption(), QStringLiteral("Líneas Resistentes"));
  EXPECT_EQ(t.QzButton3->Caption(), QStringLiteral("Anexar Juntas"));
  Guion g;
  g.Paso(QStringLiteral("LosaFLineaR"), [](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
  t.QzButton30->PerformClick();
  EXPECT_FALSE(t.Cambiado());
  g.Paso(QStringLiteral("LosaFLineaR"), [](QWidget* d) {
    auto* l = static_cast<LosaFLineaR*>(d);
    l->Spread1->fijarTexto(3, 1, QStringLiteral("A1"));
    l->Aceptar();
  });
  g.Responder({1});
  t.QzButton30->PerformClick();
  EXPECT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(ModeloLosaF.EjesX[1], QStringLiteral("A1"));
  t.Command1->PerformClick();
  EXPECT_TRUE(t.Cambiado());
  EXPECT_EQ(CambioJuntas, 0);
}

// Enter in the lines' accept question answers its default "Sí": the edit is saved, and the
// new-joints dialog that opened the lines answers a change. Deleting a line offers "No".
TEST_F(EdicionLosaF, LineasResistentesEnterSalva) {
  GridLosa(3, 2, 5, 4);
  NuevaJunta t;
  Guion g;
  g.Paso(QStringLiteral("LosaFLineaR"), [](QWidget* d) {
    auto* l = static_cast<LosaFLineaR*>(d);
    l->Spread1->fijarCeldaActiva(1, 1);
    l->QzButton4->PerformClick();
    l->Spread1->fijarTexto(3, 1, QStringLiteral("A1"));
    l->Aceptar();
  });
  g.Responder({Guion::Enter, Guion::Enter});
  t.QzButton30->PerformClick();
  EXPECT_TRUE(g.PasosCumplidos());
  ASSERT_EQ(g.mensajes.size(), 2);
  EXPECT_EQ(g.mensajes[0].predeterminado, QStringLiteral("No"));
  EXPECT_EQ(g.mensajes[1].texto, QStringLiteral("¿Desea Salvar las Modificaciones en las Lineas de Resistencia?"));
  EXPECT_EQ(g.mensajes[1].predeterminado, QStringLiteral("Sí"));
  EXPECT_EQ(ModeloLosaF.NEjesX, 3) << "Enter on the delete question keeps the line";
  EXPECT_EQ(ModeloLosaF.EjesX[1], QStringLiteral("A1"));
  t.Command1->PerformClick();
  EXPECT_TRUE(t.Cambiado());
  EXPECT_EQ(CambioJuntas, 0);
}

// The lines opened from the new-joints dialog may lie where the joints being added lie, or
// anywhere beyond the joints the mat has.
TEST_F(EdicionLosaF, NuevasJuntasLlevanSuLineaResistente) {
  const struct {
    const char* que;
    double y;
    bool aceptada;  // the new joints then go on it
  } casos[] = {
      {"a line through a new joint", 12, true},
      {"a line beyond every joint", 12.5, false},
  };
  for (const auto& c : casos) {
    GridLosa(2, 2, 4, 4);  // joints over 0..8 x 0..8
    NuevaJunta t;
    t.AplicarCuenta(2);
    t.Spread1->fijarNumero(1, 1, 0);
    t.Spread1->fijarNumero(2, 1, 12);
    t.Spread1->fijarNumero(1, 2, 4);
    t.Spread1->fijarNumero(2, 2, 12);
    Guion g;
    g.Paso(QStringLiteral("LosaFLineaR"), [&c](QWidget* d) {
      auto* l = static_cast<LosaFLineaR*>(d);
      l->QzButton1->PerformClick();
      l->Spread1->fijarNumero(2, 4, c.y);
      l->Spread1->fijarTexto(3, 4, QStringLiteral("D"));
      l->Aceptar();
      if (l->isVisible()) l->reject();
    });
    g.Responder({1});
    t.QzButton30->PerformClick();
    EXPECT_TRUE(g.PasosCumplidos()) << c.que;
    EXPECT_EQ(ModeloLosaF.NEjesX, 4) << c.que;
    EXPECT_EQ(g.mensajes.size(), 1) << c.que;
    EXPECT_DOUBLE_EQ(ModeloLosaF.LineasRX[4].Y, c.y) << c.que;
    if (c.aceptada) {
      // The joints then go on the line just made.
      t.Spread1->fijarNumero(4, 1, 4);
      t.Spread1->fijarNumero(4, 2, 4);
      g.Responder({1});
      t.Aceptar();
      ASSERT_EQ(ModeloLosaF.NJuntas, 11);
      EXPECT_EQ(ModeloLosaF.LineaX[10], 4);
      EXPECT_DOUBLE_EQ(ModeloLosaF.LineasRX[4].Y, 12);
    }
    CambioJuntas = 0;
  }
}

// The move/duplicate/rotate dialog reads as the program's: its caption, tabs, frames and labels;
// the joint to rotate about is asked for only once that option is chosen.
TEST_F(EdicionLosaF, DesplazarDuplicarORotarJuntasSusTextos) {
  LosaFCrearJuntas d;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("DESPLAZAR, DUPLICAR O ROTAR JUNTAS"));
  EXPECT_EQ(d.Tab1->ActiveTab(), 1);
  const char* const pestanas[] = {"Desplazar Juntas", "Duplicar Juntas", "Rotar Juntas"};
  const char* const marcos[] = {"Desplazar la Geometría Seleccionada", "Duplicar Juntas", "Rotar la Geometría Seleccionada"};
  const QStringList etiquetas[] = {
      {"Desplazamiento Delta (m) X =", "Desplazamiento Delta (m) Y =", "Desplazamiento Delta (m) Z ="},
      {"Número de Veces =", "Delta (m) X =", "Delta (m) Y ="},
      {"Angulo de Rotación (grados) ="}};
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(d.Tab1->TabCaption(t), QString::fromUtf8(pestanas[t - 1]));
    const auto frames = d.Tab1->Pagina(t)->findChildren<VyrFrame*>();
    ASSERT_EQ(frames.size(), 1) << t;
    EXPECT_EQ(frames[0]->Caption(), QString::fromUtf8(marcos[t - 1]));
    QStringList textos;
    for (const QLabel* l : d.Tab1->Pagina(t)->findChildren<QLabel*>()) textos << l->text();
    EXPECT_EQ(textos, etiquetas[t - 1]) << t;
  }
  EXPECT_EQ(d.Option1->Caption(), QStringLiteral("Rotar Respecto al Centro Geométrico del Grid"));
  EXPECT_EQ(d.Option2->Caption(), QStringLiteral("Rotar Respecto a una Junta ="));
  EXPECT_TRUE(d.Option1->Value());
  EXPECT_FALSE(d.Long2->isEnabled());
  d.Option2->SetValue(true);
  EXPECT_TRUE(d.Long2->isEnabled());
  d.Option1->SetValue(true);
  EXPECT_FALSE(d.Long2->isEnabled());
}

// The joint- and member-appending dialogs answer whether they changed the mat: "Sí" closes them
// accepted, "No" closes them with the mat as it was, "Cancelar" keeps them open.
TEST_F(EdicionLosaF, AnexarContestaSiCambioLaLosa) {
  GridLosa(2, 1, 5, 4);  // 6 joints
  auto& e = EstadoGraficoLosaF;
  e.JuntasSeleccionadas.assign(7, false);
  e.JuntasSeleccionadas[1] = e.JuntasSeleccionadas[4] = true;
  e.MiembrosSeleccionados.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
  const struct {
    int16_t boton;
    bool abierto;
    QDialog::DialogCode resultado;
  } casos[] = {{2, true, QDialog::Rejected}, {0, false, QDialog::Rejected}, {1, false, QDialog::Accepted}};
  for (const auto& c : casos) {
    Guion g;
    LosaFAnexarMiembros d;
    d.show();
    g.Responder({c.boton});
    d.Aceptar();
    EXPECT_EQ(d.isVisible(), c.abierto) << c.boton;
    EXPECT_EQ(d.result(), c.resultado) << c.boton;
  }
  for (const int16_t boton : {2, 0}) {
    Guion g;
    LosaFAnexarJuntasM d;
    EXPECT_TRUE(d.Check1->Value()) << "joining the new joints is proposed";
    d.Long1->SetValue(QStringLiteral("1"));
    d.show();
    g.Responder({boton});
    d.Aceptar();
    EXPECT_EQ(d.isVisible(), boton == 2) << boton;
    EXPECT_EQ(d.result(), QDialog::Rejected) << boton;
  }
}
