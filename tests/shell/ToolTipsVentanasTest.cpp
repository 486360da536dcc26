/*
 * Builds the program's windows and checks the tooltips bound to their controls: texts, titles,
 * colours, font and the screen area that brings each one up. Texts can be checked as soon as a
 * window is constructed, but areas only once it is shown and laid out, so the tests work in that
 * order. The settings come from the global ConfiguracionToolTips, which the tests overwrite and
 * the fixture restores. The last test drives the settings window step by step and compares its
 * preview tip with each choice.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <memory>

#include "controls/base/Fuentes.h"
#include "controls/combo/VyrCombo.h"
#include "controls/base/PinturaVyr.h"
#include "controls/tooltip/VentanaTip.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "controls/vyrbasic/VyrTab.h"
#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "shell/EntornoShell.h"
#include "shell/PlantillaPrueba.h"
#include "shell/engine/ArchivoTapiz.h"
#include "shell/engine/Herramientas.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Compactar1.h"
#include "shell/ui/ConfigurarPrograma.h"
#include "shell/ui/DatosProyecto.h"
#include "shell/ui/MenuPrincipal.h"
#include "shell/ui/Renombrar.h"
#include "shell/ui/Sobre.h"

namespace cimbra {
namespace {

// Makes a project the current one before any window is constructed, and keeps a copy of the
// tooltip settings to put back at the end.
class ToolTipsVentanas : public ::testing::Test {
 protected:
  ToolTipsVentanas() : e(QStringLiteral("tips")) {
    guardada = ConfiguracionToolTips;
    prueba::CrearPlantillaProyecto(PlantillaProyecto());
    QDir().mkpath(e.raiz() + QStringLiteral("/Proyectos"));
    const QString camino = e.raiz() + QStringLiteral("/Proyectos/t.kib");
    CrearArchivoProyecto(camino);
    FijarProyecto(camino);
  }
  ~ToolTipsVentanas() override {
    ConfiguracionToolTips = guardada;
    // The recordset is closed ahead of the connection, and the path and title are cleared last, so
    // that no project stays open for the next test.
    RecordsetLista.cerrar();
    ConexionProyecto.cerrar();
    CaminoProyecto.clear();
    TituloProyecto.clear();
  }

  // Gives the first record bound to the control, or -1 when there is none. Callers check for -1
  // before they use the index on the tool tip.
  static int Indice(const VyrToolTip* tip, const QWidget* control) {
    for (int i = 0; i < tip->Cantidad(); ++i)
      if (tip->RegistroEn(i).control == control) return i;
    return -1;
  }

  // Over the centre and the far inner corner of a shown control, the tip found is its own:
  // a hit area taken before the window was laid out is too small or covers a neighbour.
  static void ComprobarAlcance(const VyrToolTip* tip, QWidget* control) {
    // The control must already be bound, because the index found here is used without a check.
    const QString nombre = control->objectName() + QLatin1Char(' ') + tip->RegistroEn(Indice(tip, control)).texto;
    // The second point lies just inside the lower right corner: for a control of 80 by 24 it is
    // (78, 22). An area recorded while the control was still smaller would miss it.
    for (const QPoint& p : {control->rect().center(), QPoint(control->width() - 2, control->height() - 2)}) {
      const int i = tip->BuscarRegistro(control->mapToGlobal(p));
      // A failed ASSERT here leaves this helper only. The calling test goes on to its next
      // control.
      ASSERT_GE(i, 0) << nombre.toStdString() << " at " << p.x() << "," << p.y();
      EXPECT_EQ(tip->RegistroEn(i).control, control) << nombre.toStdString() << " at " << p.x() << "," << p.y();
    }
  }

  prueba::EntornoShell e;
  ConfiguracionToolTipsT guardada;
};

struct TipEsperado {
  const char* control;
  const char* texto;
  const char* titulo;
};

// The window is held as a factory so that each one is built inside the loop, after the globals are
// set and the previous window is gone.
struct VentanaEsperada {
  const char* nombre;
  std::function<std::unique_ptr<QWidget>()> crear;
  std::vector<TipEsperado> tips;
};

TEST_F(ToolTipsVentanas, CadaDialogoLlevaSusTipsEnSuControlDeTips) {
  const std::vector<VentanaEsperada> ventanas = {
      {"DatosProyecto",
       [] { return std::make_unique<DatosProyecto>(); },
       {{"Fecha", " Calendario de Fechas ", ""},
        {"QzButton4", "Tablas de diámetros de las barras. ", "Diámetros Barras"},
        {"QzButton2", " Aceptar ", ""},
        {"QzButton1", " Cancelar ", ""}}},
      {"Calendario",
       [] { return std::make_unique<Calendario>(); },
       {{"Command2", " Aceptar ", ""}, {"Command1", " Cancelar ", ""}}},
      {"Renombrar",
       [] { return std::make_unique<Renombrar>(); },
       {{"Command2", " Aceptar ", ""}, {"Command1", " Cancelar ", ""}}},
      {"Compactar1",
       [] { return std::make_unique<Compactar1>(); },
       {{"SSCommand1", " Marcar Todas las Partidas del Presupuesto ", ""},
        {"QzButton1", " Desmarcar Todas las Partidas del Presupuesto ", ""},
        {"Command2", " Aceptar ", ""},
        {"Command1", " Cancelar ", ""}}},
      {"Sobre", [] { return std::make_unique<Sobre>(); }, {{"cmdOK", " Retorno ", ""}}},
      {"Soporte", [] { return std::make_unique<Soporte>(); }, {{"cmdOK", " Retorno ", ""}}},
      {"ConfigurarPrograma",
       [] {
         // A wide wallpaper: the preview box shrinks to it after the tips are bound.
         QDir().mkpath(QFileInfo(TapizPorDefecto()).absolutePath());
         QImage imagen(400, 60, QImage::Format_RGB32);
         imagen.fill(Qt::darkCyan);
         imagen.save(TapizPorDefecto(), "JPG");
         // The wallpaper has to be in place before the constructor below runs, so that the window
         // opens with it.
         EscribirTapizPorDefecto(ArchivoTapiz(), 4);
         return std::make_unique<ConfigurarPrograma>();
       },
       {{"Abrir", "Captura una imagen para colocarla \ncomo taìz en el menú principal. ", "Anexar Imagen"},
        {"ZibButton3", " Seleccionar el Color de la Letra ", ""},
        {"QzLabel3", " Haga Clic para Seleccionar el Color ", ""},
        {"QzLabel4", " Haga Clic para Seleccionar el Color ", ""},
        {"QzLabel5", " Haga Clic para Seleccionar el Color ", ""},
        {"QzLabel6", " Haga Clic para Seleccionar el Color ", ""},
        {"QzLabel7", " Haga Clic para Seleccionar el Color ", ""},
        {"Command6", " Aceptar ", ""},
        {"Command5", " Cancelar ", ""}}},
  };
  for (const VentanaEsperada& v : ventanas) {
    SCOPED_TRACE(v.nombre);
    // Set again for every window, so that a value left by one cannot change how the next is
    // constructed.
    ProyectoNuevo = 0;
    std::unique_ptr<QWidget> ventana = v.crear();
    auto* tip = ventana->findChild<VyrToolTip*>(QStringLiteral("Tip1"));
    ASSERT_NE(tip, nullptr) << "the window's tooltip control";
    // The exact count catches a control that was bound without being listed. The loop below can
    // only find those that are missing or wrong.
    EXPECT_EQ(tip->Cantidad(), int(v.tips.size())) << "only the controls with a tip text are bound";
    std::vector<QWidget*> controles;
    for (const TipEsperado& t : v.tips) {
      auto* c = ventana->findChild<QWidget*>(QString::fromUtf8(t.control));
      ASSERT_NE(c, nullptr) << t.control;
      const int i = Indice(tip, c);
      ASSERT_GE(i, 0) << t.control << " is bound";
      EXPECT_EQ(tip->RegistroEn(i).texto, QString::fromUtf8(t.texto)) << t.control;
      EXPECT_EQ(tip->RegistroEn(i).titulo, QString::fromUtf8(t.titulo)) << t.control;
      EXPECT_EQ(tip->RegistroEn(i).icono, 0) << t.control;
      EXPECT_TRUE(c->toolTip().isEmpty()) << t.control << ": the standard tip must not show as well";
      // Kept for the second half of the check, when the window has been shown and the areas can be
      // tried.
      controles.push_back(c);
    }
    // Positions and sizes are not final until the window has been shown and laid out, so the areas
    // are not tested before this.
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    if (auto* tab = ventana->findChild<QTabWidget*>()) {
      // Each page's controls are located while their page is the one shown.
      for (int pagina = 0; pagina < tab->count(); ++pagina) {
        // The events are processed so that the page change and any resizing have taken effect
        // before points are looked up. Controls on the other pages are not visible and wait for
        // their turn.
        tab->setCurrentIndex(pagina);
        QCoreApplication::processEvents();
        for (QWidget* c : controles)
          if (c->isVisible()) ComprobarAlcance(tip, c);
      }
    } else if (auto* vyrTab = ventana->findChild<VyrTab*>()) {
      // VyrTab counts its pages from 1, unlike QTabWidget above, so the loop runs up to and
      // including TabCount.
      for (int pagina = 1; pagina <= vyrTab->TabCount(); ++pagina) {
        vyrTab->SetActiveTab(pagina);
        QCoreApplication::processEvents();
        for (QWidget* c : controles)
          if (c->isVisible()) ComprobarAlcance(tip, c);
      }
    } else {
      for (QWidget* c : controles) ComprobarAlcance(tip, c);
    }
    // The window is destroyed before the connection is closed, so it cannot be left holding a
    // closed one, and the next window starts without an open project.
    ventana.reset();
    ConexionProyecto.cerrar();
  }
}

TEST_F(ToolTipsVentanas, LaBarraDeBotonesTomaSusTipsDeLaTablaDeHerramientas) {
  // The main window sets up its tips before it reads the settings file again: the values in
  // memory (those the start-up read) are the ones its tips get.
  ConfiguracionToolTips = {7, 0x00E3FFCAu, 0x00402010u, -1, -1};
  MenuPrincipal ventana;
  VyrToolTip* tip = ventana.Tip1();
  ASSERT_NE(tip, nullptr);
  // Size index 7 in the settings stands for 14 points. The preview test below has the same pair,
  // and index 4 for 10 points.
  EXPECT_EQ(tip->Font().pixelSize(), PixelesFuente(14));
  EXPECT_EQ(tip->BackColor(), 0x00E3FFCAu);
  EXPECT_EQ(tip->ForeColor(), 0x00402010u);
  // The last field of the settings decides the style: -1 gives standard tips, while 0 in the
  // preview test gives balloons. The -1 before it turns centring on in both tests.
  EXPECT_EQ(tip->Style(), VyrToolTip::Standard);
  EXPECT_TRUE(tip->Centered());

  QToolBar* barra = ventana.BarraBotones();
  std::vector<QWidget*> botones;
  for (const QString& id : BarraBotonesPrincipal()) {
    // The bar marks stands a separator, which has no tool and no button to bind.
    if (id == QLatin1String("|")) continue;
    const Herramienta* h = BuscarHerramienta(id);
    ASSERT_NE(h, nullptr);
    // The tip is bound to the button the bar made for the action, so that widget is looked up and
    // not the action itself.
    QWidget* boton = barra->widgetForAction(ventana.Accion(id));
    ASSERT_NE(boton, nullptr) << id.toStdString();
    const int i = Indice(tip, boton);
    ASSERT_GE(i, 0) << id.toStdString() << " is bound";
    // The text is compared with the tool table itself, so a changed wording there needs no change
    // here.
    EXPECT_EQ(tip->RegistroEn(i).texto, h->tooltip) << id.toStdString();
    EXPECT_TRUE(tip->RegistroEn(i).titulo.isEmpty()) << id.toStdString();
    EXPECT_TRUE(boton->toolTip().isEmpty()) << id.toStdString();
    botones.push_back(boton);
  }
  // A tool added to or taken from the bar changes this number.
  EXPECT_EQ(tip->Cantidad(), 22) << "the bar's buttons are the window's only controls with tips";
  for (QAction* menu : ventana.menuBar()->actions()) {
    ASSERT_NE(menu->menu(), nullptr);
    // Qt can show an action's tooltip inside a menu as well. The tips belong to the bar's buttons,
    // so every menu must have that turned off.
    EXPECT_FALSE(menu->menu()->toolTipsVisible()) << menu->text().toStdString();
  }

  // A change of a tool gives its button the tool's text again unless it is cleared anew.
  QAction* modificar = ventana.Accion(QStringLiteral("ID_Modificar"));
  // Going off and on leaves the tool as it was, but each call makes the action announce a change,
  // and that is when Qt copies its text to the button.
  modificar->setEnabled(false);
  modificar->setEnabled(true);
  EXPECT_TRUE(barra->widgetForAction(modificar)->toolTip().isEmpty());

  // Wide enough for the whole bar: the buttons a narrow window had kept in the bar's
  // extension were bound with their own size too.
  ventana.show();
  ventana.resize(1900, 500);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  QCoreApplication::processEvents();
  for (QWidget* boton : botones) {
    ASSERT_TRUE(boton->isVisible());
    // The recorded size must equal the real one for every button, including those that had no room
    // on the bar at first.
    EXPECT_EQ(tip->RegistroEn(Indice(tip, boton)).tamano, boton->size());
    ComprobarAlcance(tip, boton);
  }
}

TEST_F(ToolTipsVentanas, LaVistaPreviaEsUnTipConLosAjustesElegidos) {
  // Index 0 and a black background are mended by the window's own tooltip set-up before the
  // size list and the swatches take them.
  ConfiguracionToolTips = {0, 0, 0x00112233u, -1, 0};
  ConfigurarPrograma d;
  // The index 0 given above has been replaced by 4, the entry for 10 points. The black background
  // became the pale yellow, while the letter colour was kept.
  EXPECT_EQ(d.Combo1()->ListIndex(), 4);
  EXPECT_EQ(d.Tip1()->Font().pixelSize(), PixelesFuente(10));
  EXPECT_EQ(d.ColorFondoElegido(), RGBVyr(255, 244, 214));
  VyrToolTip* tip2 = d.Tip2();
  ASSERT_NE(tip2, nullptr);

  // The tab strip, the check boxes and the swatches are the program's own controls; the window
  // opens on its first tab.
  auto* tab1 = dynamic_cast<VyrTab*>(d.findChild<QWidget*>(QStringLiteral("Tab1")));
  ASSERT_NE(tab1, nullptr);
  EXPECT_EQ(tab1->TabCount(), 2);
  EXPECT_EQ(tab1->ActiveTab(), 1);
  EXPECT_EQ(tab1->TabCaption(1), QStringLiteral("Imágen del Menú Principal"));
  EXPECT_EQ(tab1->TabCaption(2), QStringLiteral("ToolTip de Ayuda de los Botones"));
  for (const char* nombre : {"Check1", "Check3", "Check4"})
    EXPECT_NE(dynamic_cast<VyrCheck*>(d.findChild<QWidget*>(QLatin1String(nombre))), nullptr) << nombre;
  // The presets belong to QzLabel3 to QzLabel7, so label n shows entry n - 3. QzLabel4, clicked in
  // the last step below, is entry 1: red 202, green 255, blue 227.
  const uint32_t presets[] = {RGBVyr(255, 244, 214), RGBVyr(202, 255, 227), RGBVyr(255, 225, 225),
                              RGBVyr(213, 227, 244), RGBVyr(240, 225, 255)};
  // Eight places let the label number serve as the index, with place 0 left null.
  VyrLabel* cuadros[8] = {};
  for (int n = 1; n <= 7; ++n) {
    cuadros[n] = dynamic_cast<VyrLabel*>(d.findChild<QWidget*>(QStringLiteral("QzLabel%1").arg(n)));
    ASSERT_NE(cuadros[n], nullptr) << n;
    EXPECT_TRUE(cuadros[n]->WinEditStyle()) << n;
    if (n >= 3) {
      EXPECT_EQ(cuadros[n]->WinEditColor(), presets[n - 3]) << n;
    }
  }
  // The first two swatches show the current background and letter colours instead of presets.
  EXPECT_EQ(cuadros[1]->WinEditColor(), RGBVyr(255, 244, 214));
  EXPECT_EQ(cuadros[2]->WinEditColor(), 0x00112233u);

  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  // The second page holds the tooltip settings. It has to be the one shown before the steps below
  // click on its controls.
  tab1->SetActiveTab(2);
  QCoreApplication::processEvents();

  // One change to the settings and everything expected afterwards. The steps build on each other,
  // so a row repeats the values set by earlier rows, and moving or removing one alters what the
  // later ones must expect.
  struct Paso {
    const char* que;
    std::function<void()> hacer;
    int puntos;
    uint32_t fondo;
    uint32_t letra;
    bool centrado;
    int estilo;
    // The position in the size list, not the point size: 4 goes with 10 points and 7 with 14.
    uint8_t tamanoLetra;
  };
  const Paso pasos[] = {
      {"as loaded", [] {}, 10, RGBVyr(255, 244, 214), 0x00112233u, true, VyrToolTip::Balloon, 4},
      {"14 points chosen",
       [&] {
         d.Combo1()->SetListIndex(7);
       },
       14, RGBVyr(255, 244, 214), 0x00112233u, true, VyrToolTip::Balloon, 7},
      {"standard tips ticked, centring cleared",
       [&] {
         // Together the two clicks turn balloon tips into standard ones and switch centring off.
         // They land near the left edge of each check box, halfway down.
         QTest::mouseClick(d.Check4(), Qt::LeftButton, {}, QPoint(8, d.Check4()->height() / 2));
         QTest::mouseClick(d.Check3(), Qt::LeftButton, {}, QPoint(8, d.Check3()->height() / 2));
       },
       14, RGBVyr(255, 244, 214), 0x00112233u, false, VyrToolTip::Standard, 7},
      {"a preset swatch clicked",
       [&] { QTest::mouseClick(cuadros[4], Qt::LeftButton, {}, cuadros[4]->rect().center()); }, 14,
       RGBVyr(202, 255, 227),
       0x00112233u, false, VyrToolTip::Standard, 7},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.que);
    p.hacer();
    EXPECT_EQ(tip2->Font().pixelSize(), PixelesFuente(p.puntos));
    EXPECT_EQ(tip2->BackColor(), p.fondo);
    EXPECT_EQ(tip2->ForeColor(), p.letra);
    EXPECT_EQ(tip2->Centered(), p.centrado);
    EXPECT_EQ(tip2->Style(), p.estilo);
    // The global setting follows each change at once, without the window being accepted, so the
    // fixture has to restore it.
    EXPECT_EQ(ConfiguracionToolTips.TamanoLetra, p.tamanoLetra);

    // Each refresh drops the earlier bindings: three sample controls stay bound.
    struct Muestra {
      QWidget* control;
      QString texto;
      QString titulo;
    };
    const Muestra muestras[] = {
        {d.ZibButton1(), QStringLiteral("ToolTip Ejemplo de la descripción del\nbotón seleccionado. "),
         QStringLiteral("Mensaje del Botón")},
        {d.ZibButton2(), QStringLiteral(" Colocar los Valores por Defecto "), QString()},
        {d.LColor(), QStringLiteral(" Seleccionar un Color de Fondo "), QString()}};
    int vivos = 0;
    // Records without a control are skipped in the count, because Cantidad may include bindings
    // dropped by an earlier refresh.
    for (int i = 0; i < tip2->Cantidad(); ++i) vivos += tip2->RegistroEn(i).control ? 1 : 0;
    EXPECT_EQ(vivos, 3);
    for (const Muestra& m : muestras) {
      const int i = Indice(tip2, m.control);
      ASSERT_GE(i, 0) << m.texto.toStdString();
      EXPECT_EQ(tip2->RegistroEn(i).texto, m.texto);
      EXPECT_EQ(tip2->RegistroEn(i).titulo, m.titulo);
    }

    // The cursor resting on the sample button brings up the tip as the settings draw it.
    tip2->Buscar(d.ZibButton1()->mapToGlobal(d.ZibButton1()->rect().center()));
    const VentanaTip* ventanaTip = tip2->TipActual();
    ASSERT_NE(ventanaTip, nullptr);
    EXPECT_EQ(ventanaTip->Titulo(), QStringLiteral("Mensaje del Botón"));
    EXPECT_EQ(ventanaTip->Estilo(), p.estilo);
    EXPECT_EQ(ventanaTip->Centrado(), p.centrado);
    EXPECT_EQ(ventanaTip->ColorFondo(), ColorQt(p.fondo));
    EXPECT_EQ(ventanaTip->ColorTexto(), ColorQt(p.letra));
    EXPECT_EQ(ventanaTip->Fuente().pixelSize(), PixelesFuente(p.puntos));
    // A position far from every sample control ends the hover, so that the next step starts with
    // the cursor off the button.
    tip2->Vigilar(QPoint(-5000, -5000));
  }

  // The defaults button: 10 points, the pale yellow, balloon tips not centred.
  d.ValoresPorDefecto();
  EXPECT_EQ(tip2->Font().pixelSize(), PixelesFuente(10));
  // The same pale yellow as RGBVyr(255, 244, 214), with red in the lowest byte: 255 + 244 * 256 +
  // 214 * 65536 = 14087423.
  EXPECT_EQ(tip2->BackColor(), 14087423u);
  // The steps above ended with standard tips and size index 7, so balloon style and index 4 show
  // that the defaults really replaced them.
  EXPECT_EQ(tip2->Style(), VyrToolTip::Balloon);
  EXPECT_FALSE(tip2->Centered());
  EXPECT_EQ(ConfiguracionToolTips.TamanoLetra, 4);
}

}  // namespace
}  // namespace cimbra
