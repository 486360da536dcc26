#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

#include "Guion.h"
#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/LibroJuntasLosaF.h"
#include "mat/engine/OperacionesLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "mat/ui/DialogosEdicionLosaF.h"
#include "mat/ui/LosaF.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LectorXlsx.h"
#include "support/Soporte.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// One mat LF-1 of 3 x 2 cells of 5 x 4 m with a column on joint 1.
class EdicionLosaF : public ::testing::Test {
 protected:
  void SetUp() override {
    CaminoProyecto = ProyectoLosa(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    AbrirBaseProyecto(CaminoProyecto);
    ASSERT_TRUE(ConexionProyecto.abierta());
    GridLosa(3, 2, 5, 4, 0.5, QStringLiteral("LF-1"));
    ColumnaLosa(1, 30, 1, 2);
    ASSERT_TRUE(GuardarLosa(ConexionProyecto, ModeloLosaF));
    ASSERT_TRUE(EscribirFilaLosa(ConexionProyecto, QStringLiteral("LF-1"), QStringLiteral("LOSA LF-1")));
    ConexionProyecto.cerrar();
    ModeloLosaF = ModeloLosaFT{};
    FactorZoom = 1;
    DesplazamientoX = DesplazamientoY = 0;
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
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("Tipo de Viga: 4\nEste Tipo de Viga no Existe...     "));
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
  GridLosa(2, 1, 5, 4);
  ModeloLosaF.Area[5] = 12.5;
  const QString archivo = CarpetaNueva(QStringLiteral("libro-resortes")) + QStringLiteral("/resortes.xlsx");
  OpcionesLibroCargas o;
  o.Colores = true;
  QString error;
  ASSERT_TRUE(ExportarResortesExcel(archivo, ModeloLosaF, {5, 1}, 2000, o, &error)) << error.toStdString();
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
