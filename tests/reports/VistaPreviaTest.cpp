#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QUrl>

#include "Herramientas.h"
#include "LectorXlsx.h"
#include "Modales.h"
#include "../controls/comun/RelojFalso.h"
#include "controls/base/Twips.h"
#include "controls/combo/VyrCombo.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "platform/workbook/LectorXlsx.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/ExportacionGrid.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/ImpresionGrid.h"
#include "reports/ui/ArchivosExportados.h"
#include "reports/ui/VistaPreviaR.h"
#include "support/Soporte.h"

namespace cimbra {
namespace {

// A result grid of `filas` rows and 12 columns under two header rows.
std::unique_ptr<Grid> GridResultados(int filas) {
  auto g = std::make_unique<Grid>();
  g->fijarColumnas(12);
  g->fijarFilas(filas);
  g->fijarFilasEncabezado(2);
  g->fijarTextoEncabezado(1, 1, QStringLiteral("Cargas"));
  g->unirEncabezado(1, 1, 1, 6);
  g->fijarTextoEncabezado(1, 7, QStringLiteral("Diseño"));
  g->unirEncabezado(1, 7, 1, 6);
  for (int c = 1; c <= 12; ++c) g->fijarTextoEncabezado(2, c, QStringLiteral("C%1").arg(c));
  g->fijarFormatoNumero(Bloque::Columnas(2, 12), FormatoNumero{});
  for (int f = 1; f <= filas; ++f) {
    g->fijarTexto(1, f, QStringLiteral("Z%1").arg(f));
    for (int c = 2; c <= 12; ++c) g->fijarNumero(c, f, f * 1.5 + c);
  }
  return g;
}

class Preview : public ::testing::Test {
 protected:
  void SetUp() override {
    UsuarioPrograma = QStringLiteral("INGENIERÍA DEL SUR");
    DatosGeneralesProyecto.Proyecto = QStringLiteral("Los Álamos");
    TituloVistaPrevia = QStringLiteral("RESULTADOS DE ZAPATAS");
    CentrarVistaPrevia = 1;
    HorizontalVistaPrevia = 0;
    salida_ = prueba::CarpetaNueva(QStringLiteral("grid"));
    FijarSelectorGuardar([this](QWidget*, const QString& t, const QString&, const QString& f) {
      titulos_ << t;
      filtros_ << f;
      return archivo_;
    });
    FijarAbridorUrl([](const QUrl&) { return true; });
  }
  void TearDown() override {
    FijarSelectorGuardar({});
    FijarAbridorUrl({});
    FijarImpresoraGrid({});
  }
  QString salida_, archivo_;
  QStringList titulos_, filtros_;
};

// A negative value of a column that asks for red prints red on a colour page, black on a
// black-and-white one, as the grid shows it.
TEST_F(Preview, NegativesPrintRedOnlyInColour) {
  auto g = GridResultados(3);
  FormatoNumero rojo;
  rojo.negativosEnRojo = true;
  g->fijarFormatoNumero(Bloque::Columnas(2, 2), rojo);
  g->fijarNumero(2, 2, -12345.5);
  const InstantaneaGrid foto = g->instantanea();
  auto pixelesRojos = [&](bool color) {
    ConfiguracionImpresionGrid c;
    c.color = color;
    const QImage pagina = ImagenPaginaGrid(ImpresionGrid(foto, c), 1, 96);
    int rojos = 0;
    for (int y = 0; y < pagina.height(); ++y)
      for (int x = 0; x < pagina.width(); ++x) {
        const QColor p = pagina.pixelColor(x, y);
        if (p.red() > 180 && p.green() < 90 && p.blue() < 90) ++rojos;
      }
    return rojos;
  };
  EXPECT_GT(pixelesRojos(true), 10);
  EXPECT_EQ(pixelesRojos(false), 0);
}

TEST_F(Preview, LargeGridPagesHeaderAndNavigation) {
  auto g = GridResultados(150);
  SpreadVistaPrevia = g.get();
  VistaPreviaR v;
  const ConfiguracionImpresionGrid& c = v.Configuracion();
  EXPECT_EQ(c.encabezado, QStringLiteral("/fn\"Tahoma\"/fz\"10\"/fb0/n/fz\"18\"/fb1INGENIERÍA DEL SUR/n/n/fz\"12\"/fb1"
                                         "PROYECTO: Los Álamos/n/fz\"16\"/fb1/n/cRESULTADOS DE ZAPATAS/fb0"));
  EXPECT_EQ(c.orientacion, 1);
  EXPECT_TRUE(c.centrarHorizontal);  // centred although "Centrar Horizontal" shows unticked
  EXPECT_FALSE(v.Check3->Value());
  const int paginas = ImpresionGrid(g->instantanea(), c).Paginas();
  ASSERT_GT(paginas, 2);
  EXPECT_EQ(v.PaginasTotales(), paginas);
  EXPECT_EQ(v.Label1->Caption(), QStringLiteral("1  de  %1").arg(paginas));
  EXPECT_FALSE(v.Command3->isEnabled());
  EXPECT_FALSE(v.Command5->isEnabled());
  EXPECT_TRUE(v.Command6->isEnabled());
  EXPECT_TRUE(v.Command7->isEnabled());
  v.Siguiente();
  EXPECT_EQ(v.Label1->Caption(), QStringLiteral("2  de  %1").arg(paginas));
  EXPECT_TRUE(v.Command3->isEnabled());
  v.Ultima();
  EXPECT_FALSE(v.Command6->isEnabled());
  EXPECT_EQ(v.Label1->Caption(), QStringLiteral("%1  de  %1").arg(paginas));

  // Page numbers switch the header to the refresh form: user 16 points, project 10.
  v.Check1->PerformClick();
  EXPECT_EQ(c.encabezado, QStringLiteral("/fn\"Tahoma\"/fz\"10\"/fb0/rPágina: /p/n/fz\"16\"/fb1INGENIERÍA DEL SUR/n/n/fz\"10\"/fb1"
                                         "PROYECTO: Los Álamos/fz\"16\"/fb1/n/n/cRESULTADOS DE ZAPATAS/fb0"));
  const QList<LineaEncabezado> lineas = LineasEncabezado(c.encabezado, 7);
  ASSERT_GE(lineas.size(), 2);
  EXPECT_EQ(lineas[0].last().texto, QStringLiteral("Página: 7"));
  EXPECT_EQ(lineas[0].last().alineacion, QLatin1Char('r'));

  // Landscape changes the pages; the same button again does nothing.
  v.Orientacion(2);
  EXPECT_EQ(v.PaginasTotales(), ImpresionGrid(g->instantanea(), c).Paginas());
  EXPECT_EQ(c.orientacion, 2);
}

// A window's second title line stands under the title, with the title's alignment, in the first
// header and in the refreshed one; the preview takes it away when it closes.
TEST_F(Preview, ASecondTitleLineStandsUnderTheTitle) {
  auto g = GridResultados(3);
  SpreadVistaPrevia = g.get();
  SubtituloVistaPrevia = QStringLiteral("LR-1");
  {
    VistaPreviaR v;
    const ConfiguracionImpresionGrid& c = v.Configuracion();
    EXPECT_TRUE(c.encabezado.endsWith(QStringLiteral("/cRESULTADOS DE ZAPATAS/fb0/n/c/fz\"12\"LR-1")))
        << c.encabezado.toStdString();
    for (const bool refrescado : {false, true}) {
      if (refrescado) v.Check1->PerformClick();
      const QList<LineaEncabezado> lineas = LineasEncabezado(c.encabezado, 1);
      ASSERT_GE(lineas.size(), 2);
      EXPECT_EQ(lineas[lineas.size() - 2].last().texto, QStringLiteral("RESULTADOS DE ZAPATAS")) << refrescado;
      EXPECT_EQ(lineas.last().last().texto, QStringLiteral("LR-1")) << refrescado;
      EXPECT_EQ(lineas.last().last().alineacion, QLatin1Char('c')) << refrescado;
      EXPECT_FALSE(lineas.last().last().negrita) << refrescado;
    }
  }
  EXPECT_TRUE(SubtituloVistaPrevia.isEmpty());
}

// A preview of a long list reads the cells of the pages it shows, not the whole list, so what it
// holds follows the pages shown; the last page still shows the last row.
TEST_F(Preview, ALongListIsReadOnlyForThePagesItShows) {
  Grid grid;
  grid.fijarColumnas(2);
  int consultas = 0;
  Grid::FuenteFilas fuente;
  fuente.valor = [&consultas](int columna, int fila) -> QVariant {
    ++consultas;
    return columna == 1 ? QVariant(QStringLiteral("E-%1").arg(fila)) : QVariant(fila * 0.5);
  };
  grid.fijarFuenteFilas(200000, fuente);
  SpreadVistaPrevia = &grid;
  consultas = 0;
  VistaPreviaR v;
  v.resize(1024, 768);
  v.show();
  QApplication::processEvents();
  EXPECT_GT(v.PaginasTotales(), 1000);
  EXPECT_LT(consultas, 5000) << "opening reads the first page's cells only";
  consultas = 0;
  v.Ultima();
  QApplication::processEvents();
  EXPECT_LT(consultas, 5000) << "the last page reads its own cells only";
  const ImpresionGrid::Pagina ultima = ImpresionGrid(grid.instantanea(), v.Configuracion()).DePagina(v.PaginasTotales());
  EXPECT_EQ(ultima.fila2, 200000);
  v.close();
  SpreadVistaPrevia = nullptr;
}

TEST_F(Preview, ZoomStepsMovesAndFittingStayWithTheGrid) {
  auto g = GridResultados(150);
  SpreadVistaPrevia = g.get();
  {
    VistaPreviaR v;
    for (int i = 0; i < 20; ++i) v.Zoom(true);
    EXPECT_DOUBLE_EQ(v.Configuracion().zoom, 2.0);  // twenty steps from 1 reach 2
    v.Zoom(true);
    EXPECT_DOUBLE_EQ(v.Configuracion().zoom, 2.0);
    for (int i = 0; i < 40; ++i) v.Zoom(false);
    EXPECT_DOUBLE_EQ(v.Configuracion().zoom, 0.2);
    EXPECT_EQ(v.Configuracion().escalado, 2);
    v.Mover(3);  // top + 100
    v.Mover(2);  // left + 100
    EXPECT_EQ(v.Configuracion().margenSuperior, 900);
    EXPECT_EQ(v.Configuracion().margenIzquierdo, 900);
    v.PresionarZoom(true);
    v.SoltarZoom();  // the release puts the stored margins back
    EXPECT_EQ(v.Configuracion().margenSuperior, 800);
    EXPECT_EQ(v.Configuracion().margenDerecho, 1000);
    EXPECT_EQ(v.Configuracion().margenInferior, 1500);
    v.Ajustar();
    EXPECT_EQ(v.PaginasTotales(), 1);
    EXPECT_EQ(v.Label1->Caption(), QStringLiteral("1  de  1"));
  }
  SpreadVistaPrevia = g.get();
  VistaPreviaR otra;  // a grid last shown "Ajustar" opens fitted to one page
  EXPECT_EQ(otra.PaginasTotales(), 1);
  EXPECT_FALSE(otra.Command6->isEnabled());
  EXPECT_FALSE(otra.Command7->isEnabled());
}

// A click on the page magnifies it and a second click puts it back, in every view but
// "Porcentaje", where the percentage list alone sets the size; other buttons do nothing.
TEST_F(Preview, AClickOnThePageZoomsExceptInThePercentageView) {
  auto g = GridResultados(150);
  SpreadVistaPrevia = g.get();
  VistaPreviaR v;
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  struct Caso {
    int vista;
    bool amplia;
  } casos[] = {{0, true}, {1, true}, {2, false}, {3, true}, {4, true}, {5, true}, {1, true}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(v.Combo1->List(caso.vista).value_or(QString()).toStdString());
    v.Combo1->SetListIndex(caso.vista);
    QLabel* hoja = v.Preview1->Hoja();
    const double base = v.Preview1->PuntosPorPulgada();
    const int ancho = hoja->pixmap().width();
    EXPECT_FALSE(v.Preview1->Ampliada());
    QTest::mouseClick(hoja, Qt::RightButton, {}, hoja->rect().center());
    EXPECT_DOUBLE_EQ(v.Preview1->PuntosPorPulgada(), base);
    QTest::mouseClick(hoja, Qt::LeftButton, {}, hoja->rect().center());
    EXPECT_DOUBLE_EQ(v.Preview1->PuntosPorPulgada(), caso.amplia ? 2 * base : base);
    EXPECT_EQ(hoja->pixmap().width() > 1.9 * ancho, caso.amplia);
    QTest::mouseClick(hoja, Qt::LeftButton, {}, hoja->rect().center());
    EXPECT_DOUBLE_EQ(v.Preview1->PuntosPorPulgada(), base);
    if (caso.amplia) QTest::mouseClick(hoja, Qt::LeftButton, {}, hoja->rect().center());  // left magnified: the next view starts unmagnified
  }
}

// Shown maximised; the first size in the normal state puts the window in the middle of the
// screen, later sizes leave it where the user put it.
TEST_F(Preview, TheFirstNormalSizeCentresTheWindowOnce) {
  auto g = GridResultados(10);
  SpreadVistaPrevia = g.get();
  VistaPreviaR v;
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  EXPECT_TRUE(v.isMaximized());
  // Narrower than the test screen, which is narrower than the window's bars: a window wider than
  // its screen is kept partly on it by the platform.
  v.layout()->setSizeConstraint(QLayout::SetNoConstraint);
  v.setMinimumSize(0, 0);
  v.setWindowState(Qt::WindowNoState);
  v.resize(600, 400);
  QApplication::processEvents();
  const QRect pantalla = v.screen()->geometry();
  const QRect ventana = v.frameGeometry();
  EXPECT_EQ(ventana.topLeft(), QPoint(pantalla.x() + (pantalla.width() - ventana.width()) / 2,
                                      pantalla.y() + (pantalla.height() - ventana.height()) / 2));
  v.move(10, 20);
  v.resize(v.size() + QSize(20, 20));
  QApplication::processEvents();
  EXPECT_EQ(v.pos(), QPoint(10, 20));
}

// Qt's own buttons, lists, boxes and labels in a window, leaving out the editors inside the
// program's controls and the sheet of the page view.
QStringList ControlesDeQt(QWidget* ventana) {
  QStringList deQt;
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QLineEdit*>(w) &&
        !qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QLabel*>(w))
      continue;
    bool interior = false;
    for (QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
      interior = interior || qobject_cast<ControlVyr*>(p) || dynamic_cast<VistaPaginasGrid*>(p);
    if (!interior) deQt << w->objectName() + QLatin1Char(' ') + QLatin1String(w->metaObject()->className());
  }
  return deQt;
}

// The preview and its print dialog are built of the program's controls under the layout's names,
// and the controls do their work when the mouse and the keys drive them.
TEST_F(Preview, ThePreviewAndItsPrintDialogAreTheProgramsControls) {
  auto g = GridResultados(150);
  SpreadVistaPrevia = g.get();
  VistaPreviaR v;
  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  QApplication::setActiveWindow(&v);
  struct Control {
    const char* nombre;
    const char* clase;
  };
  const Control controles[] = {
      {"Check1", "VyrCheck"},      {"Check3", "VyrCheck"},      {"Check4", "VyrCheck"},
      {"Command3", "VyrButton"},   {"Command5", "VyrButton"},   {"Command6", "VyrButton"},
      {"Command7", "VyrButton"},   {"Command4", "VyrButton"},   {"Command1", "VyrButton"},
      {"Label1", "VyrLabel"},      {"Label2", "VyrLabel"},      {"Text1", "VyrText"},
      {"QzButton8_0", "VyrButton"}, {"QzButton8_1", "VyrButton"}, {"QzButton8_2", "VyrButton"},
      {"Combo1", "VyrCombo"},      {"Combo2", "VyrCombo"},      {"Combo3", "VyrCombo"},
      {"Combo4", "VyrCombo"},      {"QzButton7", "VyrButton"},  {"QzButton13", "VyrButton"},
      {"QzButton10", "VyrButton"}, {"QzButton9", "VyrButton"},  {"QzButton6", "VyrButton"},
      {"QzButton5", "VyrButton"},  {"QzButton4", "VyrButton"},  {"QzButton3", "VyrButton"},
      {"QzButton2", "VyrButton"},  {"QzButton1", "VyrButton"},
  };
  const auto control = [](QWidget* ventana, const Control& c) -> QWidget* {
    QWidget* w = ventana->findChild<QWidget*>(QLatin1String(c.nombre));
    EXPECT_NE(w, nullptr) << c.nombre;
    if (w) {
      EXPECT_STREQ(w->metaObject()->className(), (std::string("cimbra::") + c.clase).c_str()) << c.nombre;
    }
    return w;
  };
  for (const Control& c : controles) control(&v, c);
  EXPECT_EQ(ControlesDeQt(&v), QStringList());

  const ConfiguracionImpresionGrid& c = v.Configuracion();
  const int paginas = v.PaginasTotales();
  QWidget* siguiente = v.findChild<QWidget*>(QStringLiteral("Command6"));
  ASSERT_TRUE(siguiente);
  QTest::mouseClick(siguiente, Qt::LeftButton);
  EXPECT_EQ(v.TextoPagina(), QStringLiteral("2  de  %1").arg(paginas));
  QTest::mouseClick(v.findChild<QWidget*>(QStringLiteral("Command3")), Qt::LeftButton);
  EXPECT_EQ(v.TextoPagina(), QStringLiteral("1  de  %1").arg(paginas));
  QTest::mouseClick(v.findChild<QWidget*>(QStringLiteral("Check1")), Qt::LeftButton);
  EXPECT_TRUE(c.encabezado.contains(QStringLiteral("/rPágina: /p/n"))) << c.encabezado.toStdString();
  // Only the left button moves and zooms; the press makes one step, the release puts the stored
  // margins back.
  QWidget* abajo = v.findChild<QWidget*>(QStringLiteral("QzButton5"));
  QWidget* ampliar = v.findChild<QWidget*>(QStringLiteral("QzButton10"));
  QTest::mousePress(abajo, Qt::RightButton);
  EXPECT_EQ(c.margenSuperior, 800);
  QTest::mouseRelease(abajo, Qt::RightButton);
  QTest::mousePress(abajo, Qt::LeftButton);
  EXPECT_EQ(c.margenSuperior, 900);
  QTest::mouseRelease(abajo, Qt::LeftButton);
  EXPECT_EQ(c.margenSuperior, 900) << "one step for one click";
  QWidget* izquierda = v.findChild<QWidget*>(QStringLiteral("QzButton3"));
  izquierda->setFocus();
  QTest::keyClick(izquierda, Qt::Key_Space);
  EXPECT_EQ(c.margenIzquierdo, 700) << "Space makes one step";
  QTest::mouseClick(ampliar, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(c.zoom, 1.05);
  EXPECT_EQ(c.escalado, 2);
  EXPECT_EQ(c.margenSuperior, 800);
  // The title typed at the end of the box, and aligned to the right by its button.
  QWidget* titulo = v.findChild<QWidget*>(QStringLiteral("Text1"));
  titulo->setFocus();
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" 2"));
  EXPECT_TRUE(c.encabezado.endsWith(QStringLiteral("/cRESULTADOS DE ZAPATAS 2/fb0"))) << c.encabezado.toStdString();
  QTest::mouseClick(v.findChild<QWidget*>(QStringLiteral("QzButton8_2")), Qt::LeftButton);
  EXPECT_TRUE(c.encabezado.endsWith(QStringLiteral("/rRESULTADOS DE ZAPATAS 2/fb0"))) << c.encabezado.toStdString();
  // The view list steps with the arrow keys; Esc in the title box still closes the window.
  v.Combo1->setFocus();
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(v.Preview1->tipoVista, 2);
  EXPECT_TRUE(v.Combo2->isVisible());
  titulo->setFocus();
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(v.isVisible());

  // The print dialog: options, boxes, labels and buttons of the program, and the range frame's
  // picture panel clear of its options and boxes.
  ImpreVistaPrevia d(g->instantanea(), PreferenciasImpresion(g.get()));
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  QApplication::setActiveWindow(&d);
  const Control deImpresion[] = {
      {"Check1_0", "VyrCheck"},   {"Check1_1", "VyrCheck"},  {"Check1_2", "VyrCheck"},   {"Check1_3", "VyrCheck"},
      {"Check1_4", "VyrCheck"},   {"Check1_5", "VyrCheck"},  {"Check1_6", "VyrCheck"},   {"Option1_0", "VyrOption"},
      {"Option1_3", "VyrOption"}, {"Desde", "VyrLong"},      {"Hasta", "VyrLong"},       {"Label1", "VyrLabel"},
      {"LabelP1", "VyrLabel"},    {"QzButton4", "VyrButton"}, {"QzButton6", "VyrButton"}, {"Button2", "VyrButton"},
      {"QzPanel1", "VyrPanel"},
  };
  for (const Control& k : deImpresion) control(&d, k);
  EXPECT_EQ(ControlesDeQt(&d), QStringList());
  QWidget* rango = d.findChild<QWidget*>(QStringLiteral("QzFrame1"));
  ASSERT_TRUE(rango);
  auto* panel = rango->findChild<VyrPanel*>(QStringLiteral("QzPanel1"));
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->Picture().isNull());
  EXPECT_TRUE(panel->isVisible());
  for (const char* nombre : {"Option1_0", "Option1_3", "Desde", "Label1", "Hasta"}) {
    QWidget* w = rango->findChild<QWidget*>(QLatin1String(nombre));
    ASSERT_TRUE(w) << nombre;
    EXPECT_FALSE(panel->geometry().intersects(w->geometry())) << nombre;
  }
  QWidget* desde = d.findChild<QWidget*>(QStringLiteral("Desde"));
  QTest::mouseClick(d.findChild<QWidget*>(QStringLiteral("Option1_0")), Qt::LeftButton);
  EXPECT_FALSE(desde->isEnabled());
  QTest::mouseClick(d.findChild<QWidget*>(QStringLiteral("Option1_3")), Qt::LeftButton);
  EXPECT_TRUE(desde->isEnabled());
  QList<QPair<int, int>> impresos;
  FijarImpresoraGrid([&](const ImpresionGrid&, int primera, int ultima) {
    impresos.append({primera, ultima});
    return true;
  });
  {
    prueba::Respondedor no(0);
    QTest::mouseClick(d.findChild<QWidget*>(QStringLiteral("QzButton6")), Qt::LeftButton);
    ASSERT_EQ(no.mensajes.size(), 1);
    EXPECT_EQ(no.mensajes[0].texto, QStringLiteral("¿Imprimir el Reporte?"));
  }
  EXPECT_TRUE(d.isVisible()) << "\"No\" leaves the dialog open";
  {
    prueba::Respondedor si(1);
    QTest::mouseClick(d.findChild<QWidget*>(QStringLiteral("QzButton6")), Qt::LeftButton);
  }
  EXPECT_EQ(impresos, (QList<QPair<int, int>>{{1, paginas}}));
  EXPECT_FALSE(d.isVisible());
  ImpreVistaPrevia otro(g->instantanea(), PreferenciasImpresion(g.get()));
  otro.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&otro));
  QApplication::setActiveWindow(&otro);
  otro.Desde->setFocus();
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(otro.isVisible()) << "Esc in a page box closes the dialog";
  EXPECT_EQ(impresos.size(), 1);
}

TEST_F(Preview, PrintDialogPrintsTheRangeAfterConfirmation) {
  auto g = GridResultados(150);
  SpreadVistaPrevia = g.get();
  VistaPreviaR v;
  const int paginas = v.PaginasTotales();
  QList<QPair<int, int>> impresos;
  FijarImpresoraGrid([&](const ImpresionGrid& i, int desde, int hasta) {
    EXPECT_EQ(i.Paginas(), paginas);
    impresos.append({desde, hasta});
    return true;
  });
  ConfiguracionImpresionGrid& c = PreferenciasImpresion(g.get());
  {
    ImpreVistaPrevia d(g->instantanea(), c);
    EXPECT_EQ(d.Hasta->Value(), QString::number(paginas));
    prueba::Respondedor r(0);
    EXPECT_FALSE(d.Aceptar());  // "No": nothing printed
    ASSERT_EQ(r.mensajes.size(), 1);
    EXPECT_EQ(r.mensajes[0].texto, QStringLiteral("¿Imprimir el Reporte?"));
    EXPECT_TRUE(impresos.isEmpty());
  }
  {
    ImpreVistaPrevia d(g->instantanea(), c);
    prueba::Respondedor r(1);
    d.Opciones[4]->PerformClick();
    d.Opciones[3]->PerformClick();
    EXPECT_TRUE(d.Aceptar());  // the design choices print every page as a range
    EXPECT_EQ(impresos.last(), qMakePair(1, paginas));
    EXPECT_EQ(c.tipo, 3);
    EXPECT_FALSE(c.soloDatos);  // switches back at their defaults
    EXPECT_TRUE(c.borde);
  }
  {
    ImpreVistaPrevia d(g->instantanea(), c);
    d.Todas->SetValue(true);
    EXPECT_FALSE(d.Desde->isEnabled());
    d.Rango->SetValue(true);
    d.Desde->SetValue(QStringLiteral("3"));
    prueba::Respondedor r(1);
    d.Aceptar();
    EXPECT_EQ(impresos.last(), qMakePair(3, paginas));
  }
  v.Primera();  // after a range print from page 3 the first-page command goes to page 3
  EXPECT_EQ(v.Label1->Caption(), QStringLiteral("3  de  %1").arg(paginas));
  // The same through the preview's own print command, which sets the print type back to 0 after
  // the dialog: the range's first page is still where "first" goes.
  {
    prueba::Respondedor r(1);
    r.alVerVentana = [](QWidget* w) {
      auto* d = static_cast<ImpreVistaPrevia*>(w);
      d->Rango->SetValue(true);
      d->Desde->SetValue(QStringLiteral("2"));
      prueba::Respondedor si(1);  // the question the dialog asks, from within this answer
      d->Aceptar();
    };
    v.Imprimir();
    ASSERT_EQ(r.ventanasVistas.size(), 1);
  }
  EXPECT_EQ(impresos.last(), qMakePair(2, paginas));
  EXPECT_EQ(c.tipo, 0);
  v.Ultima();
  v.Primera();
  EXPECT_EQ(v.Label1->Caption(), QStringLiteral("2  de  %1").arg(paginas));

  // A grid of more pages than five digits hold: the to-page box still shows its page count and
  // the dialog prints every page (a cell a page at a large print zoom).
  auto grande = GridResultados(9000);
  ConfiguracionImpresionGrid muchas;
  muchas.escalado = 2;
  muchas.zoom = 50;
  FijarImpresoraGrid([&](const ImpresionGrid&, int desde, int hasta) {
    impresos.append({desde, hasta});
    return true;
  });
  ImpreVistaPrevia d(grande->instantanea(), muchas);
  const int todas = ImpresionGrid(grande->instantanea(), muchas).Paginas();
  ASSERT_GT(todas, 99999);
  EXPECT_EQ(d.Hasta->Value(), QString::number(todas));
  prueba::Respondedor r(1);
  EXPECT_TRUE(d.Aceptar());
  EXPECT_EQ(impresos.last(), qMakePair(1, todas));
}

bool MismoContenido(const InstantaneaGrid& a, const InstantaneaGrid& b) {
  if (a.filas != b.filas || a.columnas != b.columnas || a.filasEncabezado != b.filasEncabezado) return false;
  for (size_t i = 0; i < a.celdas.size(); ++i)
    if (a.celdas[i].texto != b.celdas[i].texto) return false;
  return a.altosFila == b.altosFila && a.anchosColumna == b.anchosColumna;
}

TEST_F(Preview, ExportsWriteHeaderCopiesAndLeaveTheGridUnchanged) {
  auto g = GridResultados(40);
  const InstantaneaGrid antes = g->instantanea();
  SpreadVistaPrevia = g.get();
  VistaPreviaR v;
  struct Caso {
    int tipo;
    const char* archivo;
    const char* titulo;
  } casos[] = {{1, "G.xlsx", "Crear Archivo EXCEL"},
               {2, "G.htm", "Crear Archivo HTML"},
               {3, "G2.htm", "Crear Archivo HTML"},
               {4, "G.txt", "Crear Archivo de Texto"},
               {5, "G.xml", "Crear Archivo XML"}};
  for (const Caso& c : casos) {
    archivo_ = salida_ + QLatin1Char('/') + QLatin1String(c.archivo);
    prueba::Respondedor r(0);
    r.alVerVentana = [&c](QWidget* w) {
      auto* o = static_cast<OpcionExportar2*>(w);
      o->Opciones[c.tipo - 1]->SetValue(true);
      o->Aceptar();
    };
    v.ExportarReporte();
    EXPECT_EQ(titulos_.last(), QString::fromUtf8(c.titulo));
    ASSERT_EQ(r.mensajes.size(), 1) << c.archivo;
    EXPECT_TRUE(r.mensajes[0].texto.startsWith(QStringLiteral("¿Desea Abrir el Archivo"))) << c.archivo;
    EXPECT_TRUE(MismoContenido(antes, g->instantanea())) << c.archivo;
  }
  const QMap<QString, QString> celdas = prueba::CeldasXlsx(salida_ + QStringLiteral("/G.xlsx"));
  EXPECT_EQ(celdas.value(QStringLiteral("A1")), QStringLiteral("Cargas"));
  EXPECT_EQ(celdas.value(QStringLiteral("G1")), QStringLiteral("Diseño"));
  EXPECT_EQ(celdas.value(QStringLiteral("C2")), QStringLiteral("C3"));
  EXPECT_EQ(celdas.value(QStringLiteral("A3")), QStringLiteral("Z1"));
  EXPECT_DOUBLE_EQ(celdas.value(QStringLiteral("B4")).toDouble(), 5.0);  // row 2, column 2: 2 * 1.5 + 2
  EXPECT_EQ(celdas.value(QStringLiteral("A42")), QStringLiteral("Z40"));

  auto leer = [this](const char* n) {
    QFile f(salida_ + QLatin1Char('/') + QLatin1String(n));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
  };
  const QStringList texto = leer("G.txt").split(QStringLiteral("\r\n"));
  EXPECT_TRUE(texto[0].startsWith(QStringLiteral("Cargas\t")));
  EXPECT_TRUE(texto[1].startsWith(QStringLiteral("C1\tC2\t")));
  EXPECT_TRUE(texto[2].startsWith(QStringLiteral("Z1\t")));
  EXPECT_TRUE(leer("G.htm").contains(QStringLiteral("border=\"1\"")));
  EXPECT_TRUE(leer("G2.htm").contains(QStringLiteral("border=\"0\"")));
  const QString xml = leer("G.xml");
  EXPECT_TRUE(xml.contains(QStringLiteral("<root_element>")));
  EXPECT_EQ(xml.count(QStringLiteral("<collection_element>")), 42);  // the two header rows, then the 40 rows
  const qsizetype cargas = xml.indexOf(QStringLiteral("<Cargas_C1>Cargas</Cargas_C1>")),
                  c1 = xml.indexOf(QStringLiteral("<Cargas_C1>C1</Cargas_C1>")), z1 = xml.indexOf(QStringLiteral("<Cargas_C1>Z1</Cargas_C1>"));
  EXPECT_TRUE(cargas >= 0 && cargas < c1 && c1 < z1) << "header rows first, in order";

  // A cancelled save dialog changes nothing; a failed export says so and asks nothing.
  archivo_.clear();
  {
    prueba::Respondedor r(0);
    r.alVerVentana = [](QWidget* w) { static_cast<OpcionExportar2*>(w)->Aceptar(); };
    v.ExportarReporte();
    EXPECT_TRUE(r.mensajes.isEmpty());
  }
  // The failure names the file and why, after the format's own words.
  struct Fallo {
    int opcion;
    QString archivo, texto;
  };
  const Fallo fallos[] = {
      {3, salida_ + QStringLiteral("/no/G.txt"),
       "Error Creando el Archivo de Texto...\nNo se pudo escribir el archivo " + salida_ +
           "/no/G.txt. No se encontró la ruta de acceso: " + salida_ + "/no"},
      {1, QStringLiteral("/sys/G.htm"),
       "Error al Crear el Archivo en HTML...\nNo se pudo escribir el archivo /sys/G.htm. Permiso denegado: no se "
       "puede escribir en la carpeta /sys"},
  };
  for (const Fallo& f : fallos) {
    SCOPED_TRACE(f.archivo.toStdString());
    archivo_ = f.archivo;
    prueba::Respondedor r(1);
    r.alVerVentana = [&f](QWidget* w) {
      auto* o = static_cast<OpcionExportar2*>(w);
      o->Opciones[f.opcion]->SetValue(true);
      o->Aceptar();
    };
    v.ExportarReporte();
    ASSERT_EQ(r.mensajes.size(), 1);
    EXPECT_EQ(r.mensajes[0].texto, f.texto);
    EXPECT_EQ(r.mensajes[0].encabezado, QStringLiteral("Reportes Exportados..."));
  }
  EXPECT_TRUE(MismoContenido(antes, g->instantanea()));
}

// A grid shaped as the mat's joint results: the joint numbers as row headers under "Junta" in
// the corner, three heading rows, displacements held as texts of eight decimals, and a column
// the window hides; wide enough to need a page on its side.
std::unique_ptr<Grid> GridJuntas(int juntas) {
  auto g = std::make_unique<Grid>();
  g->fijarColumnas(10);
  g->fijarFilasEncabezado(3);
  g->fijarTexto(0, 0, QStringLiteral("Junta"));
  g->fijarTextoEncabezado(1, 1, QStringLiteral("Carga Muerta  (CM)"));
  g->unirEncabezado(1, 1, 1, 10);
  for (int c = 1; c <= 10; ++c) {
    g->fijarTextoEncabezado(2, c, QStringLiteral("Dy%1").arg(c));
    g->fijarTextoEncabezado(3, c, QStringLiteral("m"));
    g->fijarAnchoColumna(c, 14);
  }
  g->fijarFilas(juntas);
  for (int j = 1; j <= juntas; ++j) {
    g->fijarTexto(0, j, QString::number(j));
    for (int c = 1; c <= 10; ++c)
      g->fijarTexto(c, j, j == 2 && c == 1 ? QStringLiteral("0") : QStringLiteral("-0.000%1").arg(10000 + j * 10 + c));
  }
  g->setColumnHidden(3 - 1, true);
  return g;
}

TEST(ExportacionGridMostrada, ExportsCarryTheJointColumnNumbersAsNumbersNoHiddenColumnAndAPageSetUp) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  auto g = GridJuntas(30);
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("juntas"));
  ExportarGridExcel(g->instantanea(), carpeta + QStringLiteral("/J.xlsx"));
  prueba::LectorXlsx x(carpeta + QStringLiteral("/J.xlsx"));
  ASSERT_TRUE(x.valido());
  // The corner's heading over the three heading rows, then the joint numbers, as numbers.
  EXPECT_EQ(x.Celda(1, QStringLiteral("A1")).valor, QStringLiteral("Junta"));
  EXPECT_TRUE(x.Combinaciones(1).contains(QStringLiteral("A1:A3")));
  EXPECT_EQ(x.Celda(1, QStringLiteral("A4")).tipo, QStringLiteral("n"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("A33")).valor, QStringLiteral("30"));
  // Column 3 is hidden: the fourth grid column's heading follows the second's.
  EXPECT_EQ(x.Celda(1, QStringLiteral("C2")).valor, QStringLiteral("Dy2"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("D2")).valor, QStringLiteral("Dy4"));
  EXPECT_TRUE(x.Combinaciones(1).contains(QStringLiteral("B1:J1"))) << "the case heading spans the nine shown columns";
  EXPECT_TRUE(x.Celda(1, QStringLiteral("K2")).valor.isEmpty()) << "nine shown columns after the joints";
  for (double ancho : x.AnchosColumna(1)) EXPECT_GT(ancho, 5.0) << "no column left as a sliver";
  // Displacements held as texts are numbers, with the decimals they show.
  const prueba::CeldaLeida d = x.Celda(1, QStringLiteral("B4"));
  EXPECT_EQ(d.tipo, QStringLiteral("n"));
  EXPECT_DOUBLE_EQ(d.valor.toDouble(), -0.00010011);
  EXPECT_EQ(d.estilo.formatoNumero, QStringLiteral("0.00000000"));
  EXPECT_EQ(x.Celda(1, QStringLiteral("B5")).tipo, QStringLiteral("n")) << "a plain 0";
  // One page wide on its side, the three heading rows on every page.
  const prueba::PaginaLeida p = x.Pagina(1);
  EXPECT_TRUE(p.ajustarAPagina);
  EXPECT_EQ(p.ajusteAncho, 1);
  EXPECT_EQ(p.ajusteAlto, 0);
  EXPECT_EQ(p.orientacion, QStringLiteral("landscape"));
  EXPECT_EQ(x.FilasTitulos(1), QStringLiteral("$1:$3"));

  ExportarGridHtml(g->instantanea(), carpeta + QStringLiteral("/J.htm"), false);
  ExportarGridXml(g->instantanea(), carpeta + QStringLiteral("/J.xml"));
  auto leer = [&](const char* n) {
    QFile f(carpeta + QLatin1Char('/') + QLatin1String(n));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
  };
  const QString html = leer("J.htm");
  EXPECT_TRUE(html.contains(QStringLiteral("rowspan=\"3\"")) && html.contains(QStringLiteral(">Junta</th>")));
  EXPECT_FALSE(html.contains(QStringLiteral(">Dy3<")));
  const QString xml = leer("J.xml");
  EXPECT_TRUE(xml.contains(QStringLiteral("<Junta>30</Junta>")));
  EXPECT_FALSE(xml.contains(QStringLiteral("Dy3")));
}

// A sheet whose writer set no page set-up (the rigid-mat and elastic-strip workbooks) prints one
// page wide all the same, turned when it is wider than an upright page.
TEST(ExportacionGridMostrada, WorkbooksWithoutAPageSetUpPrintOnePageWide) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  struct Caso {
    int columnas;
    const char* orientacion;
  } casos[] = {{5, "portrait"}, {30, "landscape"}};
  for (const Caso& c : casos) {
    LibroExcel libro;
    for (int k = 1; k <= c.columnas; ++k) libro.Hoja(1).Celda(2, k).Valor(k);
    const QString archivo = prueba::CarpetaNueva(QStringLiteral("pagina")) + QStringLiteral("/L.xlsx");
    ASSERT_TRUE(libro.Guardar(archivo));
    const prueba::PaginaLeida p = prueba::LectorXlsx(archivo).Pagina(1);
    EXPECT_TRUE(p.ajustarAPagina) << c.columnas;
    EXPECT_EQ(p.ajusteAncho, 1) << c.columnas;
    EXPECT_EQ(p.orientacion, QLatin1String(c.orientacion)) << c.columnas;
  }
}


// The export dialog's caption picture plays its four frames, one every 400 ms, round and round.
TEST(OpcionExportar2, ElDibujoDelTituloCambiaCada400ms) {
  ConRelojFalso reloj;
  OpcionExportar2 d;
  d.show();
  QApplication::processEvents();
  VyrFrame* marco = d.QzFrame1;
  ASSERT_NE(marco, nullptr);
  EXPECT_EQ(marco->Caption(), QStringLiteral("Selecione el Formato:"));
  ASSERT_TRUE(marco->AnimacionActiva());
  EXPECT_EQ(marco->IntervaloAnimacion(), 400);
  const QRect cuadro(marco->PicturePos(), QSize(20, 20));
  ASSERT_TRUE(marco->rect().contains(cuadro)) << "the picture lies on the frame";
  auto dibujo = [&] { return marco->Superficie().copy(cuadro); };
  // Each tick shows the frame the animation stands at: the first, the second, ... then the first.
  QList<QImage> vistos;
  for (int paso = 0; paso < 5; ++paso) {
    const QImage antes = dibujo();
    RelojFalso::Avanzar(399);
    EXPECT_EQ(dibujo(), antes) << "nothing moves before 400 ms, step " << paso;
    RelojFalso::Avanzar(1);
    vistos << dibujo();
    if (paso > 0) {
      EXPECT_NE(vistos[paso], vistos[paso - 1]) << "step " << paso;
    }
  }
  EXPECT_EQ(vistos[4], vistos[0]) << "four frames, then the first again";
}

// The format dialog's frame, formats and buttons at their form's places and sizes, one under the
// other and the two buttons side by side at the foot.
TEST(OpcionExportar2, SusControlesEnSusLugares) {
  OpcionExportar2 d;
  d.show();
  QApplication::processEvents();
  ASSERT_NE(d.QzFrame1, nullptr);
  EXPECT_EQ(d.QzFrame1->geometry(), RectTwips(180, 30, 4515, 4485));
  const struct {
    const char* nombre;
    QRect lugar;
  } casos[] = {{"Option1", RectTwips(900, 660, 2775, 435)},  {"Option2", RectTwips(900, 1170, 2775, 435)},
               {"Option3", RectTwips(900, 1680, 2775, 435)}, {"Option4", RectTwips(900, 2190, 2775, 435)},
               {"Option5", RectTwips(900, 2700, 2775, 465)}, {"QzButton8", RectTwips(1500, 3420, 765, 645)},
               {"QzButton6", RectTwips(2280, 3420, 765, 645)}};
  for (const auto& c : casos) {
    auto* w = d.findChild<QWidget*>(QLatin1String(c.nombre));
    ASSERT_NE(w, nullptr) << c.nombre;
    EXPECT_EQ(w->parentWidget(), d.QzFrame1) << c.nombre;
    EXPECT_EQ(w->geometry(), c.lugar) << c.nombre;
  }
}

// The format dialog keeps its designed size, and a double click on a format chooses it at once.
TEST(OpcionExportar2, SusControlesSonLosDelProgramaYUnDobleClicEligeElFormato) {
  for (int i = 0; i < 5; ++i) {
    OpcionExportar2 d;
    d.show();
    EXPECT_EQ(d.size(), QSize(329, 315));  // 4935 x 4725 twips
    // The program's own option and button controls.
    EXPECT_TRUE(d.findChildren<QAbstractButton*>().isEmpty());
    EXPECT_EQ(d.findChildren<VyrButton*>().size(), 2);
    EXPECT_TRUE(d.Opciones[0]->Value()) << "the spreadsheet is offered first";
    TipoSalidaReporte = 0;
    QTest::mouseDClick(d.Opciones[i], Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted) << i;
    EXPECT_EQ(TipoSalidaReporte, i + 1);
  }
}

}  // namespace
}  // namespace cimbra
