// The isolated-footing window driven through its controls in the offscreen platform: the life
// of a footing through its dialogs, the list, the drawing surface's state rules, the reports and
// exports, the general data and the capture of building reactions.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <sys/stat.h>

#include "Apoyo.h"
#include "Guion.h"
#include "ImagenesLibro.h"
#include "PasosExportacion.h"
#include "PasosVentana.h"
#include "PuntosColor.h"
#include "ReporteRechazos.h"
#include "VentanaProyecto.h"
#include "controls/base/Twips.h"
#include "controls/combo/VyrCombo.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/hscroll/VyrHScroll.h"
#include "controls/long/VyrLong.h"
#include "controls/panel/VyrPanel.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "diseno/ui/SuperficieVentana.h"
#include "footings/engine/GeneralDirectas.h"
#include "footings/engine/Reacciones.h"
#include "footings/ui/ReaccionesEdificio10.h"
#include "footings/ui/ZapataDatos.h"
#include "footings/ui/ZapataGenerales.h"
#include "footings/ui/ZapataNueva.h"
#include "footings/ui/ZapatasDirectas.h"
#include "footings/ui/ZapatasLindero.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "footings/engine/ResultadosZapata.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LectorXlsx.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/Reportes.h"
#include "reports/ui/ArchivosExportados.h"
#include "reports/ui/ExportarGrafico.h"
#include "reports/ui/ImpreReport.h"
#include "reports/ui/OpcionImpreExcel2.h"
#include "reports/ui/OpcionesGrafico.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Abridores.h"
#include "shell/ui/Escritorio.h"
#include "shell/ui/Renombrar.h"
#include "support/Soporte.h"

using namespace cimbra;
using prueba::Guion;
using prueba::Teclear;

namespace {

void Pulsar(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

template <class T>
T* Hijo(QWidget* w, const char* nombre) {
  T* h = w->findChild<T*>(QLatin1String(nombre));
  EXPECT_NE(h, nullptr) << nombre;
  return h;
}

QStringList Lista(ZapatasDirectas& w) {
  QStringList nombres;
  for (int i = 1; i <= w.Spread3->filas(); ++i) nombres << w.Spread3->texto(1, i);
  return nombres;
}

QStringList Hoja(ZapatasDirectas& w) {
  QStringList filas;
  for (int i = 1; i <= w.Spread1->filas(); ++i) filas << w.Spread1->texto(1, i);
  return filas;
}

class VentanaZapatas : public prueba::VentanaProyecto {
 protected:
  // Two footings: Z-1 needs a 2.25 m square (P 100), Z-2 a 1.55 m one (P 45).
  void DosZapatas() {
    Filas({prueba::FilaZapata("Z-2", 45, 1.2, 0.8, 69.75, 1.86, 1.24),
           prueba::FilaZapata("Z-1", 100, 0, 0, 155, 0, 0)});
  }
};

}  // namespace

TEST_F(VentanaZapatas, ProyectoVacio) {
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "VUZODUZURER DIRECTAS  PROYECTO:[" + TituloProyecto.toUpper() + "]");
  EXPECT_EQ(w.Spread3->filas(), 0);
  EXPECT_EQ(w.Spread1->filas(), 0);
  EXPECT_FALSE(w.BtoMove[0]->Enabled());
  EXPECT_FALSE(w.BtoMove[1]->Enabled());
  // The progress panel: the frame control holds the label and the bar.
  const auto* marco = w.QzPanelP->findChild<VyrFrame*>(QStringLiteral("QzFrameP"));
  ASSERT_NE(marco, nullptr);
  EXPECT_EQ(marco->Caption(), "Exportando las Losas");
  EXPECT_EQ(w.ProgressBar1->parentWidget(), marco);
  const auto* etiqueta = w.QzPanelP->findChild<QLabel*>(QStringLiteral("QzLabel4"));
  ASSERT_NE(etiqueta, nullptr);
  EXPECT_EQ(etiqueta->parentWidget(), marco);
  EXPECT_EQ(etiqueta->text(), "Exportando...");
  // Only the background grid (every 40 pixels) on the drawing surface.
  const QImage imagen = w.Picture1->Dibujo().Imagen();
  EXPECT_EQ(QColor(imagen.pixel(40, 10)), QColor(226, 232, 239));
  EXPECT_EQ(QColor(imagen.pixel(60, 10)), QColor(255, 255, 255));
  // Commands that need a footing do nothing.
  Guion g;
  w.ReporteResultados();
  w.EliminarElemento();
  w.RenombrarElemento();
  EXPECT_TRUE(g.ventanas.isEmpty());
  EXPECT_TRUE(g.mensajes.isEmpty());
}

TEST_F(VentanaZapatas, VidaDeUnaZapataPorSusDialogos) {
  Filas({prueba::FilaZapata("Z-5", 45, 1.2, 0.8, 69.75, 1.86, 1.24)});
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(Lista(w), QStringList{"Z-5"});
  EXPECT_FALSE(w.BtoMove[1]->Enabled()) << "one footing: both buttons stay disabled";

  Guion g;
  // A name that sorts first; the dialog refuses a blank title and a repeated name.
  g.Paso("ZapataNueva", [&](QWidget* d) {
    auto* n = static_cast<ZapataNueva*>(d);
    Teclear(n->Text1, "  z-5 ", false);
    Teclear(n->Text2, "ZAPATA DE PRUEBA", false);
    Pulsar(n->Button1);  // refused: the name exists
    Teclear(n->Text1, " z-0 ", false);
    Teclear(n->Text2, "   ", false);
    Pulsar(n->Button1);  // refused: blank title, no message
    EXPECT_TRUE(n->isVisible());
    Teclear(n->Text2, "ZAPATA DE PRUEBA", false);
    Pulsar(n->Button1);
  });
  g.Paso("ZapataDatos", [&](QWidget* d) {
    auto* z = static_cast<ZapataDatos*>(d);
    EXPECT_EQ(z->LabelN->text(), "TIPO: Z-0");
    Teclear(z->Double6, "abc");
    EXPECT_EQ(z->Double6->Value(), "0") << "letters are not taken";
    Pulsar(z->QzButton2);  // P = 0
    Teclear(z->Double6, "100");
    EXPECT_EQ(z->Double12->Value(), "2.25") << "the load sizes the minimum square";
    EXPECT_EQ(z->LblAreaC->text(), "") << "the minimum area is not recomputed when a load box changes";
    Pulsar(z->QzButton2);  // PU = 0
    Teclear(z->Double9, "90");
    Pulsar(z->QzButton2);  // PU below P
    Teclear(z->Double9, "155");
    Teclear(z->Double7, "2");
    Teclear(z->Double10, "1");
    Pulsar(z->QzButton2);  // MUX below MX
    Teclear(z->Double10, "3.1");
    Teclear(z->Double4, "-0.6");
    EXPECT_GE(z->Double4->Value().toDouble(), 0.0) << "no negative pedestal";
    Teclear(z->Double4, "0");
    Teclear(z->Text1, "ZAPATA EJE C-3", false);
    Pulsar(z->QzButton2);
    EXPECT_TRUE(z->Guardado());
    EXPECT_TRUE(z->isVisible()) << "the dialog stays open after a save";
    Pulsar(z->QzButton1);
  });
  Pulsar(w.QzButton1);
  ASSERT_TRUE(g.PasosCumplidos());
  QStringList textos;
  for (const auto& m : g.mensajes) textos << m.texto;
  EXPECT_EQ(textos, (QStringList{"La Zapata: Z-5\nEsta Zapata ya Existe en el Proyecto... \n",
                                 "¡Debe entrar la Carga Axial de Servicio!", "¡Debe entrar la Carga Axial Mayorada!",
                                 "La Carga de Servicio no puede ser >= que la Carga Mayorada...",
                                 "El Momento de Servicio no puede ser >= que la Momento Mayorado..."}));

  // The new footing is in its sorted place, selected and designed.
  EXPECT_EQ(Lista(w), (QStringList{"Z-0", "Z-5"}));
  EXPECT_EQ(w.FilaActiva(), 1);
  EXPECT_TRUE(w.BtoMove[1]->Enabled());
  const QStringList hoja = Hoja(w);
  ASSERT_EQ(hoja.size(), 48 + 2 * 3 * 3 + 1);  // 48 rows, three bar sizes of three rows per direction, the closing row
  EXPECT_EQ(hoja[0], "TIPO: Z-0");
  EXPECT_EQ(hoja[1], "ZAPATA EJE C-3");
  EXPECT_EQ(hoja[4], " P = 100.000 tf");
  EXPECT_EQ(hoja[5], " MX = 2.000 tf-m");
  EXPECT_EQ(hoja[12], " AX = 0.40 m") << "a pedestal typed as 0 is saved as 0.4";
  EXPECT_EQ(hoja[22], " BX = 2.30 m") << "the moment raises the minimum: the design enlarges the plan";
  EXPECT_EQ(hoja.last(), "");
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasD WHERE Nombre = ?", {"Z-0"});
  EXPECT_DOUBLE_EQ(rs.numero("P"), 100);
  EXPECT_DOUBLE_EQ(rs.numero("PorcMX"), 50);
  EXPECT_DOUBLE_EQ(rs.numero("BX"), 2.30) << "and saves it to the row";
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasD WHERE Nombre = ?", {"Z-5"});
  EXPECT_DOUBLE_EQ(rs.numero("P"), 45) << "the data dialog saved that footing and no other";

  // Step through the list.
  Pulsar(w.BtoMove[1]);
  EXPECT_EQ(w.FilaActiva(), 2);
  EXPECT_EQ(DatosZapata.Nombre, "Z-5");
  EXPECT_FALSE(w.BtoMove[1]->Enabled());
  EXPECT_TRUE(w.BtoMove[0]->Enabled());
  Pulsar(w.BtoMove[0]);
  EXPECT_EQ(w.FilaActiva(), 1);
  EXPECT_FALSE(w.BtoMove[0]->Enabled());
  w.Spread3->fijarCeldaActiva(1, 2);
  EXPECT_EQ(Hoja(w).first(), "TIPO: Z-5");

  // Rename Z-5 to Z-9: the first footing is selected afterwards.
  g.Paso("Renombrar", [&](QWidget* d) {
    auto* r = static_cast<Renombrar*>(d);
    Teclear(r->Text1(), "Z-9", false);
    Pulsar(r->Aceptar());
  });
  g.Responder({1});
  Pulsar(w.QzButton4);
  EXPECT_EQ(Lista(w), (QStringList{"Z-0", "Z-9"}));
  EXPECT_EQ(w.FilaActiva(), 1);
  EXPECT_EQ(DatosZapata.Nombre, "Z-0");

  // Delete: No changes nothing, Sí deletes the selected footing.
  w.Spread3->fijarCeldaActiva(1, 2);
  const int antes = g.mensajes.size();
  g.Responder({0});
  Pulsar(w.QzButton6);
  ASSERT_EQ(g.mensajes.size(), antes + 1);
  EXPECT_EQ(g.mensajes.last().texto, "ZAPATA: Z-9\n¿Esta Usted Seguro de Eliminar la Zapata del Proyecto?");
  EXPECT_EQ(g.mensajes.last().encabezado, "Eliminar Zapata...");
  EXPECT_EQ(g.mensajes.last().predeterminado, "No") << "deleting asks with the focus on No";
  EXPECT_EQ(Lista(w), (QStringList{"Z-0", "Z-9"}));
  g.Responder({1});
  Pulsar(w.QzButton6);
  EXPECT_EQ(Lista(w), QStringList{"Z-0"});
  g.Responder({1});
  Pulsar(w.QzButton6);
  EXPECT_TRUE(Lista(w).isEmpty());
  EXPECT_EQ(w.Spread1->filas(), 0);
  EXPECT_EQ(QColor(w.Picture1->Dibujo().Imagen().pixel(40, 10)), QColor(226, 232, 239));
  AbrirRecordset(ConexionProyecto, rs, "ZapatasD");
  EXPECT_EQ(rs.cantidad(), 0);
}

// A stored value outside its box's range is named when the footing is read, on every reading.
TEST_F(VentanaZapatas, AltaQueElProyectoNoTomaDejaElDialogoAbierto) {
  // The project refuses every new row of the kind's table, as a full disk or a locked file would.
  struct Caso {
    const char* tabla;
    std::function<std::unique_ptr<MarcoZapatas>()> ventana;
  };
  const Caso casos[] = {
      {"ZapatasD", [] { return std::make_unique<ZapatasDirectas>(); }},
      {"ZapatasL", [] { return std::make_unique<ZapatasLindero>(); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tabla);
    auto w = caso.ventana();
    w->show();
    QApplication::processEvents();
    Guion g;
    bool abiertoTrasFallar = false;
    int respuesta = -1;
    g.Paso("ZapataNueva", [&](QWidget* d) {
      auto* n = static_cast<ZapataNueva*>(d);
      Teclear(n->Text1, "Z-9", false);
      Teclear(n->Text2, "ZAPATA QUE NO ENTRA", false);
      SimularDiscoLleno(true);
      Pulsar(n->Button1);
      SimularDiscoLleno(false);
      abiertoTrasFallar = n->isVisible();
      Pulsar(n->Button2);
      respuesta = n->result();
    });
    Pulsar(w->QzButton1);
    ASSERT_TRUE(g.PasosCumplidos());
    EXPECT_TRUE(abiertoTrasFallar) << "a failed save is not reported as created";
    ASSERT_EQ(g.mensajes.size(), 1);
    EXPECT_EQ(g.mensajes[0].texto, "¡No se pudo crear la zapata en el proyecto!");
    EXPECT_EQ(g.ventanas, QStringList{"ZapataNueva"}) << "no data dialog for a footing that is not there";
    EXPECT_EQ(respuesta, QDialog::Rejected);
    EXPECT_EQ(w->Spread3->filas(), 0);
    Registros rs;
    AbrirRecordset(ConexionProyecto, rs, QString::fromLatin1(caso.tabla));
    EXPECT_EQ(rs.cantidad(), 0);
  }
}

TEST_F(VentanaZapatas, ValorFueraDeRangoSeAvisaAlLeerLaZapata) {
  DosZapatas();
  Filas({"UPDATE ZapatasD SET DiametroT = 9 WHERE Nombre = 'Z-2'"});
  Guion g;
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(Lista(w), (QStringList{"Z-1", "Z-2"}));
  EXPECT_TRUE(g.mensajes.isEmpty()) << "Z-1 reads clean";
  Pulsar(w.BtoMove[1]);
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto, "¡El archivo " + QFileInfo(archivo).fileName() +
                                     " tiene en la tabla ZapatasD, columna DiametroT, un valor que no es válido o está "
                                     "fuera de rango!");
  EXPECT_EQ(g.mensajes[0].encabezado, "Leer Zapata...");
  Pulsar(w.BtoMove[0]);
  EXPECT_EQ(g.mensajes.size(), 1) << "back on Z-1: nothing to say";
  Pulsar(w.BtoMove[1]);
  EXPECT_EQ(g.mensajes.size(), 2) << "each reading of Z-2 says it again";

  // A new Qadm recalculates every plan: Z-2's message once, although it is read again to be shown.
  g.Paso("ZapataGenerales", [&](QWidget* d) {
    auto* z = static_cast<ZapataGenerales*>(d);
    Teclear(z->Double1, "2.5");
    Pulsar(z->QzButton8);
  });
  Pulsar(w.QzButton7);
  ASSERT_TRUE(g.PasosCumplidos());
  ASSERT_EQ(g.mensajes.size(), 4);
  EXPECT_EQ(g.mensajes[2].encabezado, "Leer Zapata...");
  EXPECT_EQ(g.mensajes[2].texto, g.mensajes[0].texto);
  EXPECT_EQ(g.mensajes[3].encabezado, "Actualizar BX Y BY...");
}

// On a screen narrower than the window (it opens maximized, here on an 800-pixel screen), both
// views keep the title, its second line and the loads inside the narrow drawing surface.
TEST_F(VentanaZapatas, EnPantallaEstrechaElDibujoGuardaTituloYCargas) {
  DosZapatas();
  ZapatasDirectas w;
  w.show();
  w.resize(w.minimumSize());
  QApplication::processEvents();
  for (int vista : {0, 1}) {
    Pulsar(w.BotonesVista[static_cast<size_t>(vista)]);
    QApplication::processEvents();
    Superficie& s = w.Picture1->Dibujo();
    const QRect dentro(0, 0, int(s.ScaleWidth()), int(s.ScaleHeight()));
    QStringList vistas;
    for (const EtiquetaColocada& e : s.Etiquetas()) {
      static const QRegularExpression titulosYCargas("^(TIPO: |TITULO |REFUERZO EN LA ZAPATA|P = |MX = |MY = |PU = |MUX = |MUY = )");
      if (!titulosYCargas.match(e.texto).hasMatch()) continue;
      EXPECT_TRUE(dentro.contains(e.caja)) << vista << ": " << e.texto.toStdString();
      vistas << e.texto.section(QLatin1Char(' '), 0, 0);
    }
    EXPECT_EQ(vistas.size(), 5) << vista << ": " << vistas.join(", ").toStdString();
  }
}

// At the smallest size the window allows, both views of each footing keep every label (title, its
// second line, loads, "PEDESTAL", "H =", the bar texts) inside the drawing surface.
TEST_F(VentanaZapatas, EnElTamanoMinimoElDibujoGuardaTodasSusEtiquetas) {
  DosZapatas();
  ZapatasDirectas w;
  w.show();
  w.setWindowState(Qt::WindowNoState);  // the window opens maximized
  w.resize(w.minimumSize());
  QApplication::processEvents();
  ASSERT_EQ(w.size(), w.minimumSize());
  EXPECT_LE(w.minimumWidth(), 1280 - 16) << "the window still fits a 1280 x 800 screen";
  EXPECT_LE(w.minimumHeight(), 800 - 60);
  EXPECT_GE(w.Picture1->width(), 420) << "the narrowest surface the footing drawings fit";
  for (int fila : {1, 2}) {
    w.Spread3->fijarCeldaActiva(1, fila);
    for (int vista : {0, 1}) {
      Pulsar(w.BotonesVista[static_cast<size_t>(vista)]);
      QApplication::processEvents();
      Superficie& s = w.Picture1->Dibujo();
      const QRect dentro(0, 0, int(s.ScaleWidth()), int(s.ScaleHeight()));
      QStringList vistas;
      for (const EtiquetaColocada& e : s.Etiquetas()) {
        EXPECT_TRUE(dentro.contains(e.caja)) << DatosZapata.Nombre.toStdString() << " view " << vista << ": "
                                             << e.texto.toStdString() << " right edge " << e.caja.right() << " of "
                                             << dentro.right();
        static const QRegularExpression titulosYCargas("^(TIPO: |TITULO |REFUERZO EN LA ZAPATA|P = |MX = |MY = |PU = |MUX = |MUY = )");
        if (titulosYCargas.match(e.texto).hasMatch()) vistas << e.texto.section(QLatin1Char(' '), 0, 0);
      }
      EXPECT_EQ(vistas.size(), 5) << vista << ": " << vistas.join(", ").toStdString();
    }
  }
}

TEST_F(VentanaZapatas, EstadoDelZoomYDelDesplazamiento) {
  DosZapatas();
  ZapatasDirectas w;
  w.resize(1200, 800);
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(Lista(w), (QStringList{"Z-1", "Z-2"}));
  QAction* zoomIn = w.Herramienta("ID_ZoomIN");
  QAction* zoomOut = w.Herramienta("ID_ZoomOut");
  for (int i = 0; i < 10; ++i) zoomOut->trigger();
  EXPECT_EQ(FactorZoom, 0.2) << "zooming out stops at 0.2";
  for (int i = 0; i < 3; ++i) zoomIn->trigger();
  EXPECT_NEAR(FactorZoom, 0.5, 1e-12);
  // Arrow keys: 8 pixels, left moves the drawing right, up moves it down.
  w.Picture1->setFocus();
  QTest::keyClick(w.Picture1, Qt::Key_Left);
  QTest::keyClick(w.Picture1, Qt::Key_Up);
  QTest::keyClick(w.Picture1, Qt::Key_Up);
  EXPECT_EQ(DesplazamientoX, 8.0f);
  EXPECT_EQ(DesplazamientoY, 16.0f);
  QTest::keyClick(w.Picture1, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_NEAR(FactorZoom, 0.6, 1e-12);
  QTest::keyClick(w.Picture1, Qt::Key_Plus);
  EXPECT_NEAR(FactorZoom, 0.6, 1e-12) << "only the keypad's plus zooms";
  // Wheel: one step per notch, a zero delta counts as zoom in; only with the focus.
  auto rueda = [&](int delta) {
    QWheelEvent e(QPointF(50, 50), w.Picture1->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.Picture1, &e);
  };
  ASSERT_TRUE(w.Picture1->hasFocus());
  rueda(-120);
  EXPECT_NEAR(FactorZoom, 0.5, 1e-12);
  rueda(0);
  EXPECT_NEAR(FactorZoom, 0.6, 1e-12);
  w.Spread3->setFocus();
  rueda(120);
  EXPECT_NEAR(FactorZoom, 0.6, 1e-12) << "without the focus the wheel does not zoom";
  w.Picture1->setFocus();
  // Middle drags always pan; left drags only with the pan tool pressed.
  QTest::mousePress(w.Picture1, Qt::MiddleButton, {}, QPoint(100, 100));
  QMouseEvent mover(QEvent::MouseMove, QPointF(110, 95), w.Picture1->mapToGlobal(QPointF(110, 95)), Qt::NoButton,
                    Qt::MiddleButton, Qt::NoModifier);
  QApplication::sendEvent(w.Picture1, &mover);
  QTest::mouseRelease(w.Picture1, Qt::MiddleButton, {}, QPoint(110, 95));
  EXPECT_EQ(DesplazamientoX, 18.0f);
  EXPECT_EQ(DesplazamientoY, 11.0f);
  EXPECT_FALSE(w.Picture1->testAttribute(Qt::WA_SetCursor)) << "a middle release shows the default pointer";
  auto arrastrarIzquierdo = [&] {
    QTest::mousePress(w.Picture1, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent m(QEvent::MouseMove, QPointF(120, 100), w.Picture1->mapToGlobal(QPointF(120, 100)), Qt::NoButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Picture1, &m);
    QTest::mouseRelease(w.Picture1, Qt::LeftButton, {}, QPoint(120, 100));
  };
  arrastrarIzquierdo();
  EXPECT_EQ(DesplazamientoX, 18.0f) << "no pan tool: a left drag does nothing";
  w.Herramienta("ID_PanRealtime")->trigger();
  EXPECT_TRUE(w.PanActivo());
  arrastrarIzquierdo();
  EXPECT_EQ(DesplazamientoX, 38.0f);
  EXPECT_EQ(w.Picture1->cursor().shape(), Qt::OpenHandCursor) << "a left release with the pan tool";
  // Two buttons held together pan nothing, also with the pan tool pressed.
  for (const auto& [pulsado, otro] : {std::pair{Qt::MiddleButton, Qt::LeftButton}, std::pair{Qt::MiddleButton, Qt::RightButton},
                                      std::pair{Qt::LeftButton, Qt::RightButton}}) {
    SCOPED_TRACE(std::to_string(pulsado) + " with " + std::to_string(otro));
    w.MenuPantalla->hide();
    QTest::mousePress(w.Picture1, pulsado, {}, QPoint(100, 100));
    QMouseEvent dos(QEvent::MouseMove, QPointF(140, 120), w.Picture1->mapToGlobal(QPointF(140, 120)), Qt::NoButton,
                    pulsado | otro, Qt::NoModifier);
    QApplication::sendEvent(w.Picture1, &dos);
    QTest::mouseRelease(w.Picture1, pulsado, {}, QPoint(140, 120));
    EXPECT_EQ(DesplazamientoX, 38.0f);
    EXPECT_EQ(DesplazamientoY, 11.0f);
  }
  w.MenuPantalla->hide();
  // A middle drag with the pan tool pressed ends on the default pointer too; a move brings the hand back.
  QTest::mousePress(w.Picture1, Qt::MiddleButton, {}, QPoint(100, 100));
  QTest::mouseRelease(w.Picture1, Qt::MiddleButton, {}, QPoint(100, 100));
  EXPECT_FALSE(w.Picture1->testAttribute(Qt::WA_SetCursor)) << "a middle release with the pan tool";
  QMouseEvent suelto(QEvent::MouseMove, QPointF(105, 100), w.Picture1->mapToGlobal(QPointF(105, 100)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w.Picture1, &suelto);
  EXPECT_EQ(w.Picture1->cursor().shape(), Qt::OpenHandCursor);
  // The pop-up menu opens on a right click; its entries act like the toolbar's.
  QTest::mouseClick(w.Picture1, Qt::RightButton, {}, QPoint(200, 200));
  EXPECT_TRUE(w.MenuPantalla->isVisible());
  QAction* extents = nullptr;
  for (QAction* a : w.MenuPantalla->actions())
    if (a->objectName() == "ID_ZoomExtents") extents = a;
  ASSERT_NE(extents, nullptr);
  w.MenuPantalla->hide();
  extents->trigger();
  EXPECT_EQ(FactorZoom, 1.0);
  EXPECT_EQ(DesplazamientoX, 0.0f);
  EXPECT_FALSE(w.PanActivo()) << "zoom extents releases the pan tool";
  EXPECT_FALSE(w.Herramienta("ID_PanRealtime")->isChecked());
  // Previous/next keep the zoom and the pan; a selection in the list and a change of view reset them.
  zoomIn->trigger();
  w.Picture1->setFocus();
  QTest::keyClick(w.Picture1, Qt::Key_Left);
  Pulsar(w.BtoMove[1]);
  EXPECT_EQ(w.FilaActiva(), 2);
  EXPECT_NEAR(FactorZoom, 1.1, 1e-12);
  EXPECT_EQ(DesplazamientoX, 8.0f);
  Pulsar(w.BtoMove[0]);
  EXPECT_EQ(w.FilaActiva(), 1);
  EXPECT_NEAR(FactorZoom, 1.1, 1e-12);
  EXPECT_EQ(DesplazamientoX, 8.0f);
  w.Spread3->fijarCeldaActiva(1, 2);
  EXPECT_EQ(FactorZoom, 1.0);
  EXPECT_EQ(DesplazamientoX, 0.0f);
  w.Spread3->fijarCeldaActiva(1, 1);
  EXPECT_EQ(FactorZoom, 1.0);
  zoomIn->trigger();
  Pulsar(w.BotonesVista[1]);
  EXPECT_EQ(w.Vista(), 1);
  EXPECT_EQ(FactorZoom, 1.0);
  EXPECT_TRUE(w.PanelC->isVisible());
  Pulsar(w.BotonesVista[0]);
  EXPECT_FALSE(w.PanelC->isVisible());
  // The background grid follows its tool.
  w.Herramienta("ID_Cuadricula")->trigger();
  EXPECT_EQ(OpcionCuadricula, 0);
  EXPECT_EQ(QColor(w.Picture1->Dibujo().Imagen().pixel(0, w.Picture1->height() - 2)), QColor(255, 255, 255));
  w.Herramienta("ID_Cuadricula")->trigger();
  EXPECT_EQ(OpcionCuadricula, -1);
  EXPECT_EQ(QColor(w.Picture1->Dibujo().Imagen().pixel(0, w.Picture1->height() - 2)), QColor(226, 232, 239));
}

// The list and the sheet take the focus read-only: text typed into them would stand as a footing's
// name or as a result that the reports and the workbook copy.
TEST_F(VentanaZapatas, ListaYHojaNoSeEscribenAlTomarElFoco) {
  DosZapatas();
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  for (Grid* grid : {w.Spread3, w.Spread1}) {
    SCOPED_TRACE(grid->objectName().toStdString());
    grid->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->modo(), ModoOperacion::SoloLectura);
    const QString antes = grid->texto(1, grid->filaActiva() > 0 ? grid->filaActiva() : 1);
    QTest::keyClicks(grid, "xyz");
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->texto(1, grid->filaActiva() > 0 ? grid->filaActiva() : 1), antes);
  }
  w.Picture1->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(w.Spread3->modo(), ModoOperacion::SeleccionSencilla) << "the list selects rows again";
}

TEST_F(VentanaZapatas, OpcionesDeBarrasSeGuardanEnLaFila) {
  DosZapatas();
  Filas({"UPDATE ZapatasD SET ValCombo1 = 2, ValCombo2 = 9 WHERE Nombre = 'Z-1'"});
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  // Z-1: the bars #4, #5 and #6 are accepted; a stored position beyond the list selects the first.
  EXPECT_EQ(w.Combo1->ListCount(), 3);
  EXPECT_EQ(w.Combo1->ListIndex(), 2);
  EXPECT_EQ(w.Combo2->ListIndex(), 0);
  EXPECT_EQ(BarraElegidaX, 3);
  w.Combo2->SetListIndex(1);
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasD WHERE Nombre = ?", {"Z-1"});
  EXPECT_EQ(rs.entero("ValCombo2"), 1);
  EXPECT_EQ(rs.entero("ValCombo1"), 2);
  EXPECT_EQ(BarraElegidaY, 2);
}

TEST_F(VentanaZapatas, DatosGeneralesRecalculanLosPlanos) {
  Filas({prueba::FilaZapata("Z-1", 100, 0, 0, 155, 0, 0, 3, 3), prueba::FilaZapata("Z-2", 45, 0, 0, 70, 0, 0, 3, 3),
         prueba::FilaZapata("Z-3", 80, 0, 0, 124, 0, 0, 3, 3)});
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  Guion g;
  g.Paso("ZapataGenerales", [&](QWidget* d) {
    auto* z = static_cast<ZapataGenerales*>(d);
    Teclear(z->Double1, "0");
    Pulsar(z->QzButton8);
    EXPECT_TRUE(z->isVisible()) << "a zero Qadm keeps the dialog open";
    Teclear(z->Double1, "2.5");
    Teclear(z->Double3, "0.5");
    Teclear(z->Double4, "0");
    Pulsar(z->QzButton8);
  });
  Pulsar(w.QzButton7);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.Qadm, 2.5);
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.FactorB, 1.0) << "a self-weight factor of 0.5 is stored as 1";
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.FS, 1.55) << "a load factor of 0 is stored as 1.55";
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto,
            "Anterior Q. Admisible del Suelo (kgf/cm2) = 2.00\nNueva Q. Admisible del Suelo (kgf/cm3) = 2.50\n"
            "¡Las Dimensiones BX Y BY de las Zapatas han sido Recalculados!\n");
  // P = 100 on q = 25: sqrt(4) = 2.00; the fixed rows lose their 3 m sides too.
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasD ORDER BY Nombre");
  EXPECT_DOUBLE_EQ(rs.numero("BX"), 2.0);
  rs.moverSiguiente();
  EXPECT_LT(rs.numero("BX"), 3.0);
  AbrirRecordset(ConexionProyecto, rs, "ZapatasG");
  EXPECT_DOUBLE_EQ(rs.numero("Qadm"), 2.5);
}

// The workbook's pictures are drawn at zoom 1 behind a zoomed screen: afterwards the screen's
// letters and symbols are still the zoom's size, not those of the workbook's last picture.
TEST_F(VentanaZapatas, UnLibroHechoConZoomDejaElTamanoDeLaPantalla) {
  DosZapatas();
  ZapatasDirectas w;
  w.resize(1280, 800);
  w.show();
  QApplication::processEvents();
  w.Spread3->fijarCeldaActiva(1, 2);
  QApplication::processEvents();
  for (size_t vista = 0; vista < w.BotonesVista.size(); ++vista) {
    SCOPED_TRACE(vista);
    Pulsar(w.BotonesVista[vista]);
    w.Herramienta("ID_ZoomExtents")->trigger();
    w.Herramienta("ID_ZoomIN")->trigger();
    w.Herramienta("ID_ZoomIN")->trigger();
    QApplication::processEvents();
    ASSERT_GT(FactorZoom, 1.0);
    EXPECT_NEAR(EscalaDibujo.FactorTexto, FactorZoom, 1e-9) << "zoomed";
    const QString carpeta = prueba::CarpetaNueva(QStringLiteral("libro-con-zoom-%1").arg(vista));
    prueba::GuardarExportacionesEn(carpeta, QStringLiteral("zapata"));
    Guion g;
    prueba::PasosLibro(g);
    Pulsar(w.QzExcel);
    FijarSelectorGuardar({});
    ASSERT_TRUE(QFile::exists(carpeta + "/zapata.xlsx"));
    w.DibujarVistaActual();
    EXPECT_NEAR(EscalaDibujo.FactorTexto, FactorZoom, 1e-9) << "after the workbook";
  }
}

TEST_F(VentanaZapatas, ReportesYExportacionesDesdeLaVentana) {
  DosZapatas();
  Filas({prueba::FilaZapata("Z-0", 0, 0, 0, 0, 0, 0)});  // no loads: designed as nothing
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  w.Spread3->fijarCeldaActiva(1, 3);
  ASSERT_EQ(DatosZapata.Nombre, "Z-2");
  Guion g;

  // Result report: the working database, then the report dialog, which writes the PDF.
  const QString carpeta = prueba::CarpetaNueva("exportaciones");
  prueba::GuardarExportacionesEn(carpeta, "zapata");
  g.Paso("ImpreReport", &prueba::ExportarReportePdf);
  w.ReporteResultados();
  EXPECT_EQ(g.ventanas.value(0), "ImpreReport");
  ASSERT_TRUE(QFile::exists(carpeta + "/reporte.pdf"));
  EXPECT_GT(QFileInfo(carpeta + "/reporte.pdf").size(), 1000);
  QFile::remove(carpeta + "/reporte.pdf");
  {
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "ZapatasD"});
    const auto filas = base.Filas("ZapatasD");
    ASSERT_EQ(filas.size(), 3);
    EXPECT_EQ(filas[0].value("Nombre").toString(), "Z-0");
    EXPECT_EQ(filas[0].value("ASXC").toDouble(), 0.0) << "a footing not designed carries no other footing's results";
    EXPECT_EQ(filas[1].value("Titulo").toString(), "ZAPATA TIPO: Z-1");
    EXPECT_EQ(filas[2].value("Numero").toInt(), 3);
    EXPECT_EQ(base.Filas("Generales").size(), 1);
    EXPECT_EQ(base.Filas("Generales")[0].value("FY").toInt(), 4200);
  }
  EXPECT_EQ(DatosZapata.Nombre, "Z-2") << "the selection is kept";
  EXPECT_EQ(Hoja(w).first(), "TIPO: Z-2");

  // Drawing report: options accepted, pictures stored, then the drawing-report dialog.
  FactorZoom = 1.3;
  prueba::PasosReporteGrafico(g);
  Pulsar(w.QzButton11);
  EXPECT_TRUE(QFile::exists(carpeta + "/reporte.pdf")) << "the drawing report through its template";
  EXPECT_EQ(FactorZoom, 1.0) << "the drawing report starts at the extents";
  EXPECT_EQ(GraficosZapatas, 0);
  EXPECT_EQ(ModoExportacion, 0);
  {
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "Grafico"});
    const auto pictures = base.Filas("Grafico");
    // Z-0, with nothing to design, has no views: two of each designed footing.
    ASSERT_EQ(pictures.size(), 4);
    EXPECT_EQ(pictures[3].value("Numero").toInt(), 4);
    EXPECT_TRUE(pictures[0].value("Grafico").toByteArray().startsWith("BM"));
    EXPECT_EQ(base.Filas("Generales")[0].value("Titulo").toString(), "ZAPATAS DIRECTAS DEL PROYECTO");
  }
  EXPECT_EQ(w.Vista(), 0);
  EXPECT_EQ(DatosZapata.Nombre, "Z-2");
  // "Seleccionada" draws only the footing selected in the list: its two views.
  prueba::ProgresoReporteGrafico(g, w, false);
  {
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Grafico"});
    EXPECT_EQ(base.Filas("Grafico").size(), 2) << "the selected footing's two views";
  }
  EXPECT_EQ(DatosZapata.Nombre, "Z-2");

  // Drawing export: the picture saved by the export window.
  prueba::PasoExportarPantalla(g, [] { EXPECT_EQ(ModoExportacion, -1); });
  Pulsar(w.Button1);
  EXPECT_TRUE(QFile::exists(carpeta + "/zapata.bmp"));
  EXPECT_EQ(ModoExportacion, 0);
  EXPECT_EQ(QImage(carpeta + "/zapata.bmp").size(), QSize(700, 800));

  // Workbook export: options, save dialog, the workbook, the question.
  // The workbook's views are whole whatever the screen's zoom, which stays.
  FactorZoom = 1.5;
  prueba::PasosLibro(g);
  Pulsar(w.QzExcel);
  FijarSelectorGuardar({});
  EXPECT_EQ(FactorZoom, 1.5);
  ASSERT_TRUE(QFile::exists(carpeta + "/zapata.xlsx"));
  EXPECT_EQ(g.mensajes.last().texto, "¿Desea Abrir el Archivo Creado de Excel?");
  // The sheet is put read-only: a key typed into it would be exported as a result.
  EXPECT_EQ(w.Spread1->modo(), ModoOperacion::SoloLectura);
  EXPECT_EQ(w.Spread1->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_TRUE(QFile::exists(CaminoTemporales() + "/Imagen1.bmp"));
  EXPECT_EQ(OpcionCuadricula, -1);
  if (prueba::HayUnzip()) {
    prueba::LectorXlsx x(carpeta + "/zapata.xlsx");
    ASSERT_TRUE(x.valido());
    EXPECT_EQ(x.Hojas(), QStringList{"TIPO ( Z-2 )"});
    EXPECT_EQ(x.Celda(1, "B7").valor, "TIPO: Z-2");
    EXPECT_EQ(x.Celda(1, "B9").valor, "DATOS GENERALES");
    // The reinforcement view under the geometry in column D: never over it, and the sheet narrow
    // enough to print its text readably one page wide.
    const QStringList anclas = x.AnclasImagenes(1);
    ASSERT_EQ(anclas.size(), 2);
    EXPECT_EQ(anclas[0], "D7");
    const QList<prueba::ImagenLeida> imagenes = x.Imagenes(1);
    ASSERT_EQ(imagenes.size(), 2);
    EXPECT_EQ(imagenes[1].columna1, imagenes[0].columna1);
    EXPECT_GT(imagenes[1].fila1, imagenes[0].fila2);
    prueba::ComprobarImagenesLibro(carpeta + "/zapata.xlsx", 2, QSize(450, 500));  // 6750 x 7500 twips
  }
}

// The reaction file: the caller's file type in the data folder; a cancelled choice keeps the file
// in use and leaves no busy pointer.
TEST_F(VentanaZapatas, EleccionDelArchivoDeReacciones) {
  const QString caminoAntes = CaminoReacciones, tituloAntes = TituloReacciones;
  CaminoReacciones = QStringLiteral("/antes/edificio.rcf");
  TituloReacciones = QStringLiteral("edificio.rcf");
  QWidget padre;
  for (const bool elegido : {false, true}) {
    SCOPED_TRACE(elegido);
    PeticionArchivo pedida;
    FijarDialogoArchivo([&](QWidget*, const PeticionArchivo& p, QString* camino) {
      pedida = p;
      *camino = QStringLiteral("/datos/Torre Norte.rcf");
      return elegido;
    });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EXPECT_EQ(ElegirArchivoReacciones(&padre, QStringLiteral("Archivos (RCF) (*.rcf)")), elegido);
    FijarDialogoArchivo({});
    EXPECT_EQ(pedida.titulo, "Reacciones Vuzoduzurer Norvel 2025");
    EXPECT_EQ(pedida.filtro, "Archivos (RCF) (*.rcf)");
    EXPECT_EQ(pedida.carpeta, CaminoDatos() + "/ReaccionesEdificios");
    if (elegido) {
      EXPECT_EQ(CaminoReacciones, "/datos/Torre Norte.rcf");
      EXPECT_EQ(TituloReacciones, TituloArchivo("/datos/Torre Norte.rcf"));
    } else {
      EXPECT_EQ(CaminoReacciones, "/antes/edificio.rcf");
      EXPECT_EQ(TituloReacciones, "edificio.rcf");
      EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
  CaminoReacciones = caminoAntes;
  TituloReacciones = tituloAntes;
}

TEST_F(VentanaZapatas, CapturaDeReaccionesEnElDialogo) {
  Filas({prueba::FilaZapata("Z-1", 10, 0, 0, 15.5, 0, 0)});
  const QString reacciones = prueba::ArchivoReacciones("captura");
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  FijarDialogoArchivo([&](QWidget*, const PeticionArchivo& p, QString* elegido) {
    EXPECT_EQ(p.titulo, "Reacciones Vuzoduzurer Norvel 2025");
    *elegido = reacciones;
    return true;
  });
  Guion g;
  g.Paso("ZapataDatos", [&](QWidget* d) {
    auto* z = static_cast<ZapataDatos*>(d);
    Pulsar(z->QzButton3);
    // Support A-1, case 2: P 41.2, MX 0.64, MY -2.15; FS 1.55.
    EXPECT_EQ(z->Double6->Value(), "41.2");
    EXPECT_EQ(z->Double7->Value(), "0.64");
    EXPECT_EQ(z->Double8->Value(), "-2.15");
    EXPECT_EQ(z->Double9->Value(), "63.86");
    EXPECT_EQ(z->Double10->Value(), "0.992");
    EXPECT_NEAR(CopiaZapata.MUY, -3.3325, 1e-12);
    EXPECT_EQ(z->Double12->Value(), "1.55") << "a capture sizes the minimum square";
    EXPECT_TRUE(z->Modificado());
    // Closing with changes asks; Cancelar keeps the dialog, Sí saves and closes.
    g.Responder({2, 1});
    Pulsar(z->QzButton1);
    EXPECT_TRUE(z->isVisible());
    Pulsar(z->QzButton1);
  });
  g.Paso("ReaccionesEdificio10", [&](QWidget* d) {
    auto* r = static_cast<ReaccionesEdificio10*>(d);
    EXPECT_EQ(r->windowTitle(), "REACCIONES SOBRE VUZODUZURER  PROYECTO:[CAPTURA.RCF]");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the list is browsed under the default pointer";
    ASSERT_EQ(r->Spread1->filas(), 6);
    EXPECT_EQ(r->Spread1->texto(7, 2), "1.55");
    EXPECT_EQ(r->Spread1->textoEncabezado(3, 4), "tf-m") << "a moment's unit";
    EXPECT_EQ(r->Spread1->textoEncabezado(3, 5), "tf-m");
    const QImage cerrar = r->QzButton8->Picture().toImage();
    EXPECT_FALSE(cerrar.isNull()) << "the return button carries its picture";
    r->Filtrar();
    EXPECT_TRUE(r->Spread1->isRowHidden(0));
    EXPECT_FALSE(r->Spread1->isRowHidden(1));
    EXPECT_NE(r->QzButton8->Picture().toImage(), cerrar) << "while filtered it shows the remove-filter picture";
    r->Retorno();
    EXPECT_TRUE(r->isVisible()) << "while filtered the return button only removes the filter";
    EXPECT_FALSE(r->Spread1->isRowHidden(0));
    EXPECT_EQ(r->QzButton8->Picture().toImage(), cerrar);
    // The sheet's pop-up: a right click on a cell, then "Copiar" puts the active cell on the clipboard.
    const QPoint celda = r->Spread1->visualRect(r->Spread1->model()->index(1, 6)).center();
    r->Spread1->fijarCeldaActiva(7, 2);
    QContextMenuEvent clic(QContextMenuEvent::Mouse, celda, r->Spread1->viewport()->mapToGlobal(celda));
    QApplication::sendEvent(r->Spread1->viewport(), &clic);
    QApplication::processEvents();
    ASSERT_TRUE(r->Clip1->isVisible());
    QStringList entradas;
    for (QAction* a : r->Clip1->actions())
      if (!a->isSeparator()) entradas << a->text();
    EXPECT_EQ(entradas, (QStringList{"Copiar", "Pegar"}));
    QApplication::clipboard()->clear();
    QAction* copiar = r->Clip1->findChild<QAction*>(QStringLiteral("ID_Copiar"));
    ASSERT_NE(copiar, nullptr);
    QTest::mouseClick(r->Clip1, Qt::LeftButton, {}, r->Clip1->actionGeometry(copiar).center());
    QApplication::processEvents();
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), "1.55");
    // "Pegar" puts the clipboard's cells at the active cell, and a capture takes them as shown.
    QApplication::clipboard()->setText(QStringLiteral("40.5\t0.7"));
    r->Spread1->fijarCeldaActiva(3, 3);
    QAction* pegar = r->Clip1->findChild<QAction*>(QStringLiteral("ID_Pegar"));
    ASSERT_NE(pegar, nullptr);
    QApplication::sendEvent(r->Spread1->viewport(), &clic);
    QApplication::processEvents();
    ASSERT_TRUE(r->Clip1->isVisible());
    QTest::mouseClick(r->Clip1, Qt::LeftButton, {}, r->Clip1->actionGeometry(pegar).center());
    QApplication::processEvents();
    EXPECT_EQ(r->Spread1->numero(3, 3), 40.5);
    EXPECT_EQ(r->Spread1->numero(4, 3), 0.7);
    r->Spread1->fijarCeldaActiva(3, 2);
    g.Responder({1});
    Pulsar(r->QzButton7);
  });
  Pulsar(w.QzButton5);
  FijarDialogoArchivo({});
  ASSERT_TRUE(g.PasosCumplidos());
  bool capturada = false;
  for (const auto& m : g.mensajes)
    capturada = capturada || m.texto == "ZAPATA: Z-1\nCombinación de Carga:\nP = 41.200   MX = 0.640   MY = -2.150\n"
                                        "¿Capturar el Caso de Carga?";
  EXPECT_TRUE(capturada);
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "ZapatasD");
  EXPECT_DOUBLE_EQ(rs.numero("P"), 41.2);
  EXPECT_DOUBLE_EQ(rs.numero("MUY"), -3.333) << "the box's three decimals are saved";
  EXPECT_EQ(Hoja(w)[4], " P = 41.200 tf");
}

TEST_F(VentanaZapatas, DatosQueElDisenoNoPuedeCalcular) {
  // A pedestal larger than the footing, and negative sides, from rows the dialog never wrote.
  Filas({prueba::FilaZapata("Z-1", 10, 0, 0, 15.5, 0, 0, 3, 3), prueba::FilaZapata("Z-2", 10, 0, 0, 15.5, 0, 0, -2, -2),
         "UPDATE ZapatasD SET AX = 4 WHERE Nombre = 'Z-1'"});
  Guion g;
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  for (int fila : {1, 2}) {
    w.Spread3->fijarCeldaActiva(1, fila);
    const QStringList hoja = Hoja(w);
    ASSERT_GE(hoja.size(), 4) << fila;  // the reason may go on in further rows
    EXPECT_TRUE(hoja[2].startsWith("¡")) << hoja[2].toStdString();
    EXPECT_EQ(w.Spread1->formato(1, 3).colorTexto, QColor(255, 0, 0));
    for (const QString& t : hoja) EXPECT_FALSE(t.contains("nan") || t.contains("inf")) << t.toStdString();
  }
  // The negative side is out of its box's range: reading Z-2 names it.
  ASSERT_FALSE(g.mensajes.isEmpty());
  EXPECT_TRUE(g.mensajes.last().texto.contains("tabla ZapatasD, columna BX,")) << g.mensajes.last().texto.toStdString();
  w.ReporteResultados();
  const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"ZapatasD"});
  for (const auto& fila : base.Filas("ZapatasD")) {
    for (const QVariant& v : fila) {
      if (v.typeId() == QMetaType::Double) {
        EXPECT_TRUE(std::isfinite(v.toDouble()));
      }
    }
  }
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasD ORDER BY Nombre");
  EXPECT_DOUBLE_EQ(rs.numero("BX"), 3.0) << "nothing of a refused design reaches the project";
}

TEST_F(VentanaZapatas, EscCierraDesdeCualquierControl) {
  DosZapatas();
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  w.activateWindow();
  w.Spread3->setFocus();
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.Spread3, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(ConexionProyecto.abierta()) << "closing releases the project connection";
}

TEST_F(VentanaZapatas, LaHerramientaDelProgramaAbreLaVentana) {
  RegistrarZapatasDirectas();
  const Abridor abrir = BuscarAbridor("ID_ZapatasD");
  ASSERT_TRUE(abrir);
  Guion g;
  abrir();
  EXPECT_EQ(g.ventanas, QStringList{"ZapatasDirectas"});
}

TEST_F(VentanaZapatas, ZapatasDeLaMuestraConCargasDelArchivoDeReacciones) {
  // The sample rows, on a project of their own: both are designed as captured.
  QFile sql(prueba::RutaFuente("data/muestras/EjemploDemostrativo-zapatas.sql"));
  ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
  Filas({QString::fromUtf8(sql.readAll())});
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(Lista(w), (QStringList{"Z-A1", "Z-B2"}));
  EXPECT_EQ(w.UltimoDiseno().estado, EstadoDiseno::Disenada);
  EXPECT_FALSE(w.UltimoDiseno().planoAgrandado) << "the captured plan is the minimum one";
  w.Spread3->fijarCeldaActiva(1, 2);
  EXPECT_EQ(w.UltimoDiseno().estado, EstadoDiseno::Disenada);
  EXPECT_FALSE(w.UltimoDiseno().planoAgrandado);
}

TEST_F(VentanaZapatas, AbrirOtroProyectoDesdeLaVentana) {
  DosZapatas();
  const QString otro = prueba::ProyectoNuevo("otro");
  prueba::EjecutarSql(otro, {prueba::FilaZapata("X-1", 30, 0, 0, 46.5, 0, 0)});
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  w.Spread3->fijarCeldaActiva(1, 2);
  const QString titulo = w.windowTitle();
  // Cancelling the open dialog changes nothing.
  FijarDialogoArchivo([](QWidget*, const PeticionArchivo& p, QString*) {
    EXPECT_EQ(p.titulo, "Abrir un Proyecto Existente");
    return false;
  });
  w.Herramienta("ID_Abrir")->trigger();
  EXPECT_EQ(w.windowTitle(), titulo);
  EXPECT_EQ(w.FilaActiva(), 2);
  FijarDialogoArchivo([&](QWidget*, const PeticionArchivo&, QString* elegido) {
    *elegido = otro;
    return true;
  });
  FactorZoom = 1.5;
  w.Herramienta("ID_Abrir")->trigger();
  FijarDialogoArchivo({});
  EXPECT_EQ(w.windowTitle(), "VUZODUZURER DIRECTAS  PROYECTO:[OTRO.KIB]");
  EXPECT_EQ(Lista(w), QStringList{"X-1"});
  EXPECT_EQ(DatosZapata.Nombre, "X-1");
  EXPECT_EQ(FactorZoom, 1.0);
  EXPECT_EQ(CaminoProyecto, otro);
}

// The window's own open skipped the project check of the main menu's: a folder, a pipe, a file
// that is no database or a path too long for SQLite was taken as the project, its list emptied
// and the current project lost. Each is refused with the main menu's words; nothing changes.
TEST_F(VentanaZapatas, AbrirDesdeLaVentanaRechazaLoQueNoEsUnProyecto) {
  DosZapatas();
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("no-proyectos"));
  const QString fifo = carpeta + QStringLiteral("/tuberia.kib");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString texto = carpeta + QStringLiteral("/carta.kib");
  {
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("Esto es una carta, no una base de datos.").repeated(50));
  }
  QString largo = carpeta;
  for (int k = 0; k < 3; ++k) largo += QLatin1Char('/') + QString(240, QLatin1Char('a' + k));
  ASSERT_TRUE(QDir().mkpath(largo));
  largo += QStringLiteral("/obra.kib");
  ASSERT_TRUE(QFile::copy(CaminoProyecto, largo));
  const struct {
    const char* que;
    QString camino;
    EstadoArchivoProyecto estado;
  } casos[] = {
      {"a folder", carpeta, EstadoArchivoProyecto::NoEsArchivo},
      {"a FIFO", fifo, EstadoArchivoProyecto::NoEsArchivo},
      {"a text file", texto, EstadoArchivoProyecto::NoEsBaseDatos},
      {"a path too long", largo, EstadoArchivoProyecto::CaminoLargo},
  };
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  const QString proyecto = CaminoProyecto;
  const QString titulo = w.windowTitle();
  const QStringList lista = Lista(w);
  ASSERT_EQ(lista.size(), 2);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    ASSERT_EQ(ComprobarArchivoProyecto(c.camino), c.estado);
    FijarDialogoArchivo([&](QWidget*, const PeticionArchivo&, QString* elegido) {
      *elegido = c.camino;
      return true;
    });
    prueba::Guion g;
    g.Responder({0});
    w.Herramienta("ID_Abrir")->trigger();
    FijarDialogoArchivo({});
    ASSERT_EQ(g.mensajes.size(), 1);
    EXPECT_EQ(g.mensajes[0].texto, MensajeArchivoProyecto(c.estado, c.camino));
    EXPECT_EQ(g.mensajes[0].encabezado, "Abrir un Proyecto Existente...");
    EXPECT_EQ(CaminoProyecto, proyecto);
    EXPECT_EQ(w.windowTitle(), titulo);
    EXPECT_EQ(Lista(w), lista);
  }
}

TEST_F(VentanaZapatas, DialogoDeDatosRecorreLaListaYDimensiona) {
  DosZapatas();
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  Guion g;
  g.Paso("ZapataDatos", [&](QWidget* d) {
    auto* z = static_cast<ZapataDatos*>(d);
    EXPECT_TRUE(z->HScroll1->Enabled());
    EXPECT_EQ(z->HScroll1->Max(), 2);
    EXPECT_EQ(z->AreaMinima(), 5.02) << "RoundVyr(2.24 x 2.24, 2)";
    // Titles and tie-beam data mark nothing; a load does.
    Teclear(z->Double1, "1.7");
    EXPECT_FALSE(z->Modificado());
    Teclear(z->Double6, "120");
    EXPECT_TRUE(z->Modificado());
    // Moving asks: Cancelar stays, No moves without saving.
    g.Responder({2});
    z->HScroll1->SetValue(2);
    EXPECT_EQ(z->HScroll1->Value(), 1);
    EXPECT_EQ(w.FilaActiva(), 1);
    g.Responder({0});
    z->HScroll1->SetValue(2);
    EXPECT_EQ(w.FilaActiva(), 2);
    EXPECT_EQ(z->LabelN->text(), "TIPO: Z-2");
    EXPECT_EQ(z->Double6->Value(), "45");
    EXPECT_FALSE(z->Modificado());
    // The load factor: every factored load is the service load times the typed factor.
    g.Paso("InputBox", [](QWidget* caja) {
      auto* c = static_cast<QInputDialog*>(caja);
      EXPECT_EQ(c->textValue(), "1.55");
      c->setTextValue("2");
      c->accept();
    });
    Pulsar(z->QzButton4);
    EXPECT_EQ(z->Double9->Value(), "90");
    EXPECT_EQ(z->Double10->Value(), "2.4");
    // An empty or cancelled answer changes nothing and puts the focus on PU; one that is not a
    // number only warns.
    struct Respuesta {
      const char* texto;
      bool aceptada;
      bool focoEnPU;
    };
    for (const Respuesta& r : {Respuesta{"", true, true}, {"  ", true, true}, {"3", false, true}, {"x", true, false}}) {
      SCOPED_TRACE(r.texto);
      const qsizetype mensajes = g.mensajes.size();
      z->Double1->setFocus();
      g.Paso("InputBox", [r](QWidget* caja) {
        auto* c = static_cast<QInputDialog*>(caja);
        c->setTextValue(QString::fromLatin1(r.texto));
        if (r.aceptada) c->accept();
        else c->reject();
      });
      Pulsar(z->QzButton4);
      EXPECT_EQ(z->Double9->Value(), "90");
      QWidget* foco = z->focusWidget();
      EXPECT_EQ(foco != nullptr && (foco == z->Double9 || z->Double9->isAncestorOf(foco)), r.focoEnPU);
      EXPECT_EQ(g.mensajes.size(), mensajes + (r.focoEnPU ? 0 : 1));
      if (!r.focoEnPU) {
        EXPECT_EQ(g.mensajes.last().texto, "Debe Introducir un Número...");
      }
    }
    // Fixed sides stay as typed.
    Pulsar(z->Check1);
    EXPECT_FALSE(z->VyrButton1->Enabled());
    const QString by = z->Double13->Value();
    Teclear(z->Double12, "0.9");
    EXPECT_EQ(z->Double13->Value(), by);
    EXPECT_EQ(z->Double12->Value(), "0.9");
    // The recommended pedestal: a quarter of each side, up to 5 cm.
    g.Responder({1});
    Pulsar(z->VyrButton2);
    EXPECT_EQ(z->Double4->Value(), "0.4");
    g.Responder({0});
    Pulsar(z->QzButton1);
  });
  Pulsar(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasD ORDER BY Nombre");
  EXPECT_DOUBLE_EQ(rs.numero("P"), 100) << "the edit of Z-1 was dropped by the No";
  EXPECT_EQ(w.FilaActiva(), 2);
}

// P = 100 on 2 kgf/cm2: the minimum area shown is 5.02 m2 and a typed side is completed from it.
TEST_F(VentanaZapatas, DialogoDeDatosCompletaElLadoDesdeElAreaMinima) {
  DosZapatas();
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  Guion g;
  g.Paso("ZapataDatos", [&](QWidget* d) {
    auto* z = static_cast<ZapataDatos*>(d);
    EXPECT_EQ(z->LabelN->text(), "TIPO: Z-1");
    EXPECT_EQ(z->LblAreaC->text(), "5.02");
    Teclear(z->Double12, "2.51");
    EXPECT_EQ(z->Double13->Value(), "2");
    EXPECT_EQ(z->QzLabel2->text(), "5.02");
    EXPECT_GE(2.51 * CopiaZapata.BY, z->AreaMinima());
    g.Responder({0});
    Pulsar(z->QzButton1);
  });
  Pulsar(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
}

// A save the project file does not take is said, and the edits stay pending: closing asks again
// and the row keeps what it held.
TEST_F(VentanaZapatas, DialogoDeDatosNoDaPorGuardadoLoQueNoSeEscribio) {
  DosZapatas();
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  Guion g;
  bool guardado = true;
  g.Paso("ZapataDatos", [&](QWidget* d) {
    auto* z = static_cast<ZapataDatos*>(d);
    // Expectations only: the dialog must reach its closing whatever they find.
    Teclear(z->Double6, "80");
    EXPECT_TRUE(z->Modificado());
    SimularDiscoLleno(true);
    Pulsar(z->QzButton2);
    SimularDiscoLleno(false);
    EXPECT_EQ(g.mensajes.size(), 1);
    if (!g.mensajes.isEmpty()) {
      EXPECT_TRUE(g.mensajes[0].texto.startsWith("¡No se pudo guardar la zapata en el proyecto!\n"))
          << g.mensajes[0].texto.toStdString();
    }
    EXPECT_TRUE(z->Modificado());
    EXPECT_FALSE(z->Guardado());
    g.Responder({0});
    Pulsar(z->QzButton1);
    guardado = z->Guardado();
  });
  Pulsar(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(g.mensajes.size(), 2) << "closing asked about the edits the failed save left";
  EXPECT_FALSE(guardado);
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasD ORDER BY Nombre");
  EXPECT_DOUBLE_EQ(rs.numero("P"), 100);
}

// A rename the project file does not take is said, with the reason, and the list keeps the name.
TEST_F(VentanaZapatas, RenombrarQueFallaDiceElPorQue) {
  DosZapatas();
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  Guion g;
  g.Paso("Renombrar", [&](QWidget* d) {
    auto* r = static_cast<Renombrar*>(d);
    Teclear(r->Text1(), "Z-9", false);
    Pulsar(r->Aceptar());
  });
  g.Responder({1});
  SimularDiscoLleno(true);
  Pulsar(w.QzButton4);
  SimularDiscoLleno(false);
  ASSERT_TRUE(g.PasosCumplidos());
  ASSERT_FALSE(g.mensajes.isEmpty());
  EXPECT_TRUE(g.mensajes.last().texto.startsWith("¡No se pudo renombrar Z-1 como Z-9!\nNo se pudo escribir en el archivo "))
      << g.mensajes.last().texto.toStdString();
  EXPECT_TRUE(g.mensajes.last().texto.contains(" está lleno!")) << g.mensajes.last().texto.toStdString();
  EXPECT_EQ(g.mensajes.last().encabezado, "Renombrar...");
  EXPECT_EQ(Lista(w), (QStringList{"Z-1", "Z-2"}));
}

// A project deleted while its window is open: a save the file can no longer take says the file
// is gone, not that it is read-only.
TEST_F(VentanaZapatas, ProyectoBorradoMientrasAbiertoSeDiceBorrado) {
  DosZapatas();
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  ASSERT_TRUE(QFile::remove(CaminoProyecto));
  Guion g;
  g.Paso("ZapataDatos", [&](QWidget* d) {
    auto* z = static_cast<ZapataDatos*>(d);
    Teclear(z->Double6, "80");
    Pulsar(z->QzButton2);
    g.Responder({0});
    Pulsar(z->QzButton1);
  });
  Pulsar(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  ASSERT_FALSE(g.mensajes.isEmpty());
  const QString texto = g.mensajes[0].texto;
  EXPECT_TRUE(texto.startsWith("¡No se pudo guardar la zapata en el proyecto!\n")) << texto.toStdString();
  EXPECT_TRUE(texto.contains(" ya no existe en ")) << texto.toStdString();
  EXPECT_FALSE(texto.contains("solo lectura")) << texto.toStdString();
}

TEST_F(VentanaZapatas, NadaCubreElDibujoYLosBotonesGuardanSuAltura) {
  DosZapatas();
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  auto enVentana = [&w](QWidget* c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); };
  for (const QSize pantalla : {QSize(1276, 796), QSize(1916, 1076), w.minimumSize()}) {
    w.resize(pantalla);
    QApplication::processEvents();
    for (int vista : {0, 1}) {
      w.BotonesVista[static_cast<size_t>(vista)]->PerformClick();
      QApplication::processEvents();
      const QRect dibujo = enVentana(w.Picture1);
      // The view buttons, the bar lists of the reinforcement view and the toolbar lie beside the
      // drawing, not on it.
      for (QWidget* c : {static_cast<QWidget*>(w.QzPanel3), static_cast<QWidget*>(w.PanelC),
                         static_cast<QWidget*>(w.Menu1)})
        if (c->isVisible()) { EXPECT_FALSE(enVentana(c).intersects(dibujo)) << c->objectName().toStdString(); }
      EXPECT_FALSE(enVentana(w.QzPanel3).intersects(enVentana(w.PanelC)));
      // Each caption of the bar lists on the line of its list.
      if (vista == 1) {
        EXPECT_NEAR(enVentana(w.VyrLabel1).center().y(), enVentana(w.Combo1).center().y(), 1);
        EXPECT_NEAR(enVentana(w.VyrLabel2).center().y(), enVentana(w.Combo2).center().y(), 1);
      }
    }
    // The command bar 915 twips high, its commands and the sheet's export 675, previous/next 525,
    // the view buttons 585, every other button at its own height; each with room for its whole caption.
    EXPECT_EQ(w.Panel1->height(), PixelesDeTwips(915));
    for (VyrButton* b : w.findChildren<VyrButton*>()) {
      if (!b->isVisible()) continue;
      const bool comando = (b->parentWidget() == w.Panel1 && !b->objectName().startsWith("BtoMove")) || b == w.QzExcel;
      const int alto = comando                                   ? PixelesDeTwips(675)
                       : b->objectName().startsWith("BtoMove")   ? PixelesDeTwips(525)
                       : b->parentWidget() == w.QzPanel3         ? PixelesDeTwips(585)
                                                                 : b->sizeHint().height();
      EXPECT_EQ(b->height(), alto) << b->Caption().toStdString();
      if (comando && b != w.QzExcel) { EXPECT_EQ(b->y(), PixelesDeTwips(120)) << b->Caption().toStdString(); }
      EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->Caption())) << b->Caption().toStdString();
    }
    // The drawing takes the width the list and the sheet leave.
    EXPECT_EQ(w.Spread3->width(), 198) << "2970 twips";
    EXPECT_GT(w.Picture1->width(), w.width() - w.Spread3->width() - w.Spread1->width() - 80);
  }
  // The result sheet is read, not selected.
  EXPECT_GT(w.Spread1->filas(), 1);
  EXPECT_TRUE(w.Spread1->selectedItems().isEmpty());
  Pulsar(w.BtoMove[1]);
  EXPECT_TRUE(w.Spread1->selectedItems().isEmpty());
}

// A row the project does not take (here a general-data row without its load factor column) is
// reported as not saved: the dialog stays open and the design keeps its old data.
TEST_F(VentanaZapatas, DatosGeneralesNoGuardadosNoSeDanPorGuardados) {
  AbrirRecordset(ConexionProyecto, RecordsetGenerales, "SELECT Qadm, FC, FY, D8, FactorB FROM ZapatasG");
  DatosGeneralesDiseno.Qadm = 2;
  DatosGeneralesDiseno.FS = 1.55;
  Guion g;
  ZapataGenerales z;
  z.show();
  Teclear(z.Double1, "3");
  Teclear(z.Double4, "1.6");
  Pulsar(z.QzButton8);
  EXPECT_TRUE(z.isVisible());
  EXPECT_EQ(z.result(), QDialog::Rejected);
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto, "¡No se pudieron guardar los datos generales en el proyecto!");
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.Qadm, 2);
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.FS, 1.55);
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "ZapatasG");
  EXPECT_NE(rs.numero("Qadm"), 3);
}

// Selecting a footing never saves it: a row whose PorcMX holds 'inf' is refused by name (not
// designed with what the read left), one whose plan lies below the minimum is designed on an
// enlarged plan, yet the file keeps its bytes through opening and browsing; only the data
// dialog's acceptance stores the plan.
TEST_F(VentanaZapatas, AbrirYRecorrerNoReescribenElProyecto) {
  DosZapatas();
  Filas({"UPDATE ZapatasD SET BX = 1.5, BY = 1.5", "UPDATE ZapatasD SET PorcMX = 'inf' WHERE Nombre = 'Z-1'",
         "INSERT INTO ZapatasG (Qadm, FC, FY, D8, FactorB, FS) VALUES (2, 250, 4200, 0.05, 1, 1.55)"});
  const QByteArray antes = prueba::Md5Archivo(archivo);
  {
    Guion g;
    ZapatasDirectas w;
    w.show();
    QApplication::processEvents();
    ASSERT_FALSE(g.mensajes.isEmpty());
    EXPECT_TRUE(g.mensajes[0].texto.contains("tabla ZapatasD, columna PorcMX,")) << g.mensajes[0].texto.toStdString();
    EXPECT_EQ(w.RechazoElemento(), g.mensajes[0].texto);
    Pulsar(w.BtoMove[1]);
    ASSERT_EQ(DatosZapata.Nombre, "Z-2");
    EXPECT_GT(DatosZapata.BX, 1.5) << "the design works on the enlarged plan";
    for (int i = 0; i < 3; ++i) {
      Pulsar(w.BtoMove[1]);
      Pulsar(w.BtoMove[0]);
    }
    w.close();
  }
  EXPECT_EQ(prueba::Md5Archivo(archivo), antes);
}

// General data the file holds out of their boxes' range (FY = 1e308, once designed as "Refuerzo
// ASX = 0.00 cm2") stop every design of the window with the message that names file, table and
// column; the sheet says so, and the result report shows the same message first (its blocks are
// checked in ReporteDiceQueElDisenoFueRechazado).
TEST_F(VentanaZapatas, DatosGeneralesRechazadosDetienenElDiseno) {
  DosZapatas();
  Filas({"DELETE FROM ZapatasG", "INSERT INTO ZapatasG (Qadm, FC, FY, D8, FactorB, FS) VALUES (2, 250, 1e308, 0.05, 1, 1.55)"});
  Guion g;
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  const QString mensaje = "¡El archivo " + QFileInfo(archivo).fileName() +
                          " tiene en la tabla ZapatasG, columna FY, un valor que no es válido o está fuera de rango!";
  ASSERT_FALSE(g.mensajes.isEmpty());
  EXPECT_EQ(g.mensajes[0].texto, mensaje);
  for (int fila : {1, 2}) {
    w.Spread3->fijarCeldaActiva(1, fila);
    const QStringList hoja = Hoja(w);
    EXPECT_TRUE(hoja.join(' ').contains(mensaje)) << hoja.join('|').toStdString();
    for (const QString& t : hoja) EXPECT_FALSE(t.contains("Refuerzo")) << t.toStdString();
  }
  const qsizetype vistos = g.mensajes.size();
  w.ReporteResultados();
  ASSERT_EQ(g.mensajes.size(), vistos + 1);
  EXPECT_EQ(g.mensajes.last().texto, mensaje);
}

// General data the reader takes but every design refuses (f'c or fy of 0, a cover that leaves no
// depth) were printed at the head of the result report, above footings refused for them.
TEST_F(VentanaZapatas, ReporteSinDatosGeneralesQueElDisenoRechaza) {
  const struct {
    const char* que;
    const char* generales;  // FC, FY, D8, FactorB
    bool impresos;
  } casos[] = {
      {"sound", "250, 4200, 0.05, 1", true},
      {"f'c 0", "0, 4200, 0.05, 1", false},
      {"fy 0", "250, 0, 0.05, 1", false},
      {"cover 99999", "250, 4200, 99999, 1", false},
      {"self-weight factor 0", "250, 4200, 0.05, 0", false},
      {"self-weight factor -1", "250, 4200, 0.05, -1", false},
  };
  DosZapatas();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    Filas({"DELETE FROM ZapatasG",
           QStringLiteral("INSERT INTO ZapatasG (Qadm, FC, FY, D8, FactorB, FS) VALUES (2, %1, 1.55)").arg(c.generales)});
    Guion g;
    ZapatasDirectas w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.RechazoElemento().isEmpty(), c.impresos) << w.RechazoElemento().toStdString();
    RevisarGeneralesImpresos(g, w, c.impresos);
    w.close();
  }
}

// A footing whose design was refused prints in the result report as one line with the reason, and
// none of the values it was read with; a designed footing beside it prints its whole block.
TEST_F(VentanaZapatas, ReporteDiceQueElDisenoFueRechazado) {
  const QString generales = "¡El archivo " + QFileInfo(archivo).fileName() +
                            " tiene en la tabla ZapatasG, columna FY, un valor que no es válido o está fuera de rango!";
  struct Caso {
    const char* nombre;
    QStringList filas;
    QStringList rechazadas;  // the footings refused; the others are designed
    QString motivo;          // the reason every refused block gives; empty: the refusal sheet's own
  };
  const Caso casos[] = {
      {"general data refused (FY = 1e308): every footing",
       {"DELETE FROM ZapatasG", "INSERT INTO ZapatasG (Qadm, FC, FY, D8, FactorB, FS) VALUES (2, 250, 1e308, 0.05, 1, 1.55)"},
       {"Z-1", "Z-2"},
       generales},
      {"a pedestal larger than the plan: that footing alone", {"UPDATE ZapatasD SET AX = 4 WHERE Nombre = 'Z-1'"}, {"Z-1"}, {}},
      // A load the read refused was printed as a footing of P 0.00 tf and sides 0.00 m.
      {"a null load: that footing alone", {"UPDATE ZapatasD SET P = NULL WHERE Nombre = 'Z-2'"}, {"Z-2"},
       MensajeValorFueraDeRango(archivo, "ZapatasD", "P")},
      // Its sheet shows the design with the failed check in red; the report printed the design alone.
      {"a resultant outside the central third (EX 0.67 m): that footing alone",
       {"UPDATE ZapatasD SET P = 30, MY = 20, PorcMY = 100, PU = 46.5, MUY = 31 WHERE Nombre = 'Z-1'"},
       {"Z-1"},
       "Resultante Fuera del Tercio Central (Aumente las Dimensiones)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Filas({"DELETE FROM ZapatasD", "DELETE FROM ZapatasG"});
    DosZapatas();
    Filas(c.filas);
    Guion g;
    ZapatasDirectas w;
    w.show();
    QApplication::processEvents();
    QMap<QString, QString> hojas;  // the reason each refused footing's sheet shows
    for (int fila : {1, 2}) {
      w.Spread3->fijarCeldaActiva(1, fila);
      hojas[DatosZapata.Nombre] = w.RechazoElemento();
    }
    w.ReporteResultados();
    EXPECT_TRUE(g.ventanas.contains("ImpreReport"));
    const ReporteArmado r = AbrirReporteIndice(0);
    ASSERT_EQ(r.bloques.size(), 2);
    for (const QString& nombre : {QStringLiteral("Z-1"), QStringLiteral("Z-2")}) {
      const BloqueArmado* b = prueba::BloqueDe(r, nombre);
      ASSERT_NE(b, nullptr) << nombre.toStdString();
      if (!c.rechazadas.contains(nombre)) {
        EXPECT_TRUE(prueba::LineaRechazo(*b).isEmpty()) << nombre.toStdString();
        EXPECT_GT(b->grupos.size(), 1) << nombre.toStdString();
        continue;
      }
      const QString motivo = c.motivo.isEmpty() ? hojas.value(nombre) : c.motivo;
      EXPECT_FALSE(motivo.isEmpty());
      if (c.motivo.isEmpty()) {
        EXPECT_TRUE(motivo.startsWith("¡")) << motivo.toStdString();
      }
      EXPECT_EQ(prueba::LineaRechazo(*b), "Diseño rechazado: " + motivo) << nombre.toStdString();
    }
    const QString html = prueba::TextoHtml(r, prueba::CarpetaNueva("rechazos-zapatas"));
    EXPECT_EQ(html.count("Diseño rechazado: "), c.rechazadas.size());
    // Refused general data are not printed as the design data either.
    EXPECT_FALSE(html.contains("2147483647") || html.contains("E+308"));
    w.close();
  }
}

// A footing whose resultant lies outside the central third keeps its design on the sheet with the
// failed check in red, and its workbook carries the same two red rows.
TEST_F(VentanaZapatas, LibroDeUnaZapataFueraDelTercioLoDiceEnRojo) {
  DosZapatas();
  Filas({"UPDATE ZapatasD SET P = 30, MY = 20, PorcMY = 100, PU = 46.5, MUY = 31 WHERE Nombre = 'Z-1'"});
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(DatosZapata.Nombre, "Z-1");
  EXPECT_TRUE(w.RechazoElemento().isEmpty()) << "designed on screen";
  EXPECT_TRUE(Hoja(w).join('\n').contains(AvisoFueraTercio));
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  Guion g;
  const QString carpeta = prueba::CarpetaNueva("libro-fuera-del-tercio");
  prueba::GuardarExportacionesEn(carpeta, "zapata");
  prueba::PasosLibro(g);
  Pulsar(w.QzExcel);
  FijarSelectorGuardar({});
  prueba::LectorXlsx x(carpeta + "/zapata.xlsx");
  ASSERT_TRUE(x.valido());
  QStringList rojas;
  for (int fila = 1; fila <= 120; ++fila) {
    const prueba::CeldaLeida celda = x.Celda(1, "B" + QString::number(fila));
    if (celda.existe && celda.estilo.fuente.color == "FFFF0000") rojas << celda.valor;
  }
  EXPECT_EQ(rojas, (QStringList{AvisoFueraTercio, RemedioFueraTercio}));
}

// A footing the engine designs with its resultant outside the central third carries the sheet's
// two red rows in red on both views, on screen (whole, zoomed and panned) and on the off-screen
// surface of the drawing export, the drawing report and the workbooks: inside the picture, clear
// of every other label. The sound footing beside it carries no mark.
TEST_F(VentanaZapatas, DibujosDeUnaZapataFueraDelTercioLoDicenEnRojo) {
  DosZapatas();
  Filas({"UPDATE ZapatasD SET P = 30, MY = 20, PorcMY = 100, PU = 46.5, MUY = 31 WHERE Nombre = 'Z-1'"});
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  const QStringList marca{AvisoFueraTercio, RemedioFueraTercio};
  const auto revisar = [&](Superficie& s, bool fuera, const std::string& donde) {
    const QRect dentro(0, 0, int(s.ScaleWidth()), int(s.ScaleHeight()));
    QStringList puestas;
    for (const EtiquetaColocada& e : s.Etiquetas()) {
      if (!marca.contains(e.texto)) continue;
      puestas << e.texto;
      EXPECT_TRUE(dentro.contains(e.caja)) << donde << ": " << e.texto.toStdString();
      EXPECT_GT(prueba::PixelesRojos(s, e.caja), 20) << donde << ": " << e.texto.toStdString() << " is drawn in red";
    }
    EXPECT_EQ(puestas.join(" | ").toStdString(), fuera ? marca.join(" | ").toStdString() : "") << donde;
    for (const QString& choque : RevisarEtiquetas(s))
      for (const QString& linea : marca)
        EXPECT_FALSE(choque.contains(linea)) << donde << ": " << choque.toStdString();
  };
  for (int fila : {1, 2}) {
    w.Spread3->fijarCeldaActiva(1, fila);
    QApplication::processEvents();
    const bool fuera = DatosZapata.Nombre == "Z-1";
    ASSERT_EQ(DatosZapata.FueraTercio != 0, fuera) << "the engine's design of " << DatosZapata.Nombre.toStdString();
    EXPECT_TRUE(w.RechazoElemento().isEmpty()) << "designed on screen";
    for (int vista : {0, 1}) {
      const std::string donde = DatosZapata.Nombre.toStdString() + " view " + std::to_string(vista);
      Pulsar(w.BotonesVista[static_cast<size_t>(vista)]);
      QApplication::processEvents();
      revisar(w.Picture1->Dibujo(), fuera, donde + " on screen");
      FactorZoom = 2.5;
      DesplazamientoX = 400;
      DesplazamientoY = -300;
      w.DibujarVistaActual();
      revisar(w.Picture1->Dibujo(), fuera, donde + " zoomed and panned");
      FactorZoom = 1.0;
      DesplazamientoX = DesplazamientoY = 0;
      w.DibujarVistaActual();
      Superficie reporte(PixelesDeTwips(6750), PixelesDeTwips(7500));
      ASSERT_TRUE(w.DibujarGraficoReporte(reporte, vista));
      revisar(reporte, fuera, donde + " off screen");
    }
  }
}

// The report states the loads and moments as the sheet does: three decimals, moments in tf-m
// (it printed "Mux 1.86 tf·m" beside the sheet's "MUX = 1.860 tf-m").
TEST_F(VentanaZapatas, ReporteDaLasCargasYMomentosComoLaHoja) {
  DosZapatas();
  Guion g;
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  w.Spread3->fijarCeldaActiva(1, 2);
  ASSERT_EQ(DatosZapata.Nombre, "Z-2");
  const QStringList hoja = Hoja(w);
  w.ReporteResultados();
  const ReporteArmado r = AbrirReporteIndice(0);
  const BloqueArmado* b = prueba::BloqueDe(r, "Z-2");
  ASSERT_NE(b, nullptr);
  const struct {
    const char* simbolo;
    const char* fila;  // the sheet row's words before the value
  } casos[] = {{"P", "P = "},     {"Mx", "MX = "},   {"My", "MY = "},
               {"Pu", "Pu = "},   {"Mux", "MUX = "}, {"Muy", "MUY = "},
               {"Mxx", "Momento Actuante = "}, {"Myy", "Momento Actuante = "}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.simbolo);
    const ValorArmado* v = nullptr;
    for (const GrupoArmado& grupo : b->grupos)
      for (const ValorArmado& x : grupo.valores)
        if (x.simbolo == c.simbolo) v = &x;
    ASSERT_NE(v, nullptr);
    const QString texto = QString::fromUtf8(c.fila) + v->valor + " " + v->unidad;
    EXPECT_TRUE(hoja.join('\n').contains(texto)) << texto.toStdString() << " | " << hoja.join('|').toStdString();
  }
  w.close();
}

// A footing without load kept the sheet of the footing shown before it, under its own name, and the
// report printed it as designed with P 0.00 tf and sides 0.00 m: its sheet and its report block now
// say that it has nothing to design, and nothing is drawn.
TEST_F(VentanaZapatas, ZapataSinCargaNoMuestraNiImprimeUnDiseno) {
  DosZapatas();
  Filas({"UPDATE ZapatasD SET P = 0 WHERE Nombre = 'Z-2'"});
  const QString motivo = QStringLiteral("La zapata no tiene carga");
  Guion g;
  ZapatasDirectas w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(DatosZapata.Nombre, "Z-1");
  const QStringList disenada = Hoja(w);
  ASSERT_TRUE(disenada.contains("TIPO: Z-1"));
  w.Spread3->fijarCeldaActiva(1, 2);
  ASSERT_EQ(NombreFundacion, "Z-2");
  EXPECT_TRUE(Hoja(w).contains("TIPO: Z-2")) << Hoja(w).join('|').toStdString();
  EXPECT_TRUE(Hoja(w).contains(motivo)) << Hoja(w).join('|').toStdString();
  EXPECT_FALSE(Hoja(w).contains("TIPO: Z-1"));
  EXPECT_LT(Hoja(w).size(), disenada.size() / 2) << "none of Z-1's results";
  EXPECT_EQ(w.SinDisenoElemento(), motivo);
  EXPECT_TRUE(w.RechazoElemento().isEmpty());
  const QImage dibujo = w.Picture1->Dibujo().Imagen();
  int negros = 0;
  for (int y = 0; y < dibujo.height(); ++y)
    for (int x = 0; x < dibujo.width(); ++x) negros += QColor(dibujo.pixel(x, y)) == QColor(0, 0, 0);
  EXPECT_EQ(negros, 0) << "nothing drawn";

  w.ReporteResultados();
  const ReporteArmado r = AbrirReporteIndice(0);
  const BloqueArmado* z1 = prueba::BloqueDe(r, "Z-1");
  const BloqueArmado* z2 = prueba::BloqueDe(r, "Z-2");
  ASSERT_TRUE(z1 && z2);
  EXPECT_TRUE(prueba::LineaRechazo(*z1).isEmpty());
  EXPECT_EQ(prueba::LineaRechazo(*z2), "Sin diseño: " + motivo);
  w.close();
}

// Two rows of one name were listed, designed and reported twice; a list table the file lacks gave
// an empty window with no word while the project check said "Bueno". Neither writes the file.
TEST_F(VentanaZapatas, NombresRepetidosYTablaQueFaltaSeDicen) {
  const QString nombre = QFileInfo(archivo).fileName();
  struct Caso {
    const char* que;
    QStringList filas;
    QString mensaje;           // the message the window opens with
    QStringList rechazadas;    // the footings whose design is refused with it
  };
  const Caso casos[] = {
      {"Z-1 twice (the second written in lower case)",
       {"INSERT INTO ZapatasD SELECT * FROM ZapatasD WHERE Nombre = 'Z-1'", "UPDATE ZapatasD SET Nombre = 'z-1' WHERE rowid = "
                                                                            "(SELECT MAX(rowid) FROM ZapatasD)"},
       "¡El archivo " + nombre + " tiene en la tabla ZapatasD filas repetidas con el mismo valor de Nombre!",
       {"Z-1", "z-1"}},
      {"Z-2 renamed Z-1 with a trailing blank, its load gone",
       {"UPDATE ZapatasD SET Nombre = 'Z-1 ', P = NULL WHERE Nombre = 'Z-2'"},
       "¡El archivo " + nombre + " tiene en la tabla ZapatasD filas repetidas con el mismo valor de Nombre!",
       {"Z-1", "Z-1 "}},
      {"Z-2 renamed Z-1 after a no-break space and with a tab",
       {"UPDATE ZapatasD SET Nombre = char(160) || 'Z-1' || char(9) WHERE Nombre = 'Z-2'"},
       "¡El archivo " + nombre + " tiene en la tabla ZapatasD filas repetidas con el mismo valor de Nombre!",
       {"Z-1", QString(QChar(0xA0)) + "Z-1\t"}},
      {"accented capitals: Z-Ñ and z-ñ",
       {"UPDATE ZapatasD SET Nombre = 'Z-Ñ' WHERE Nombre = 'Z-1'", "UPDATE ZapatasD SET Nombre = 'z-ñ' WHERE Nombre = 'Z-2'"},
       "¡El archivo " + nombre + " tiene en la tabla ZapatasD filas repetidas con el mismo valor de Nombre!",
       {"Z-Ñ", "z-ñ"}},
      {"the footing table missing", {"DROP TABLE ZapatasD"}, "¡El archivo " + nombre + " no tiene la tabla ZapatasD!", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const QString copia = prueba::CarpetaNueva("repetidas") + "/" + nombre;
    ASSERT_TRUE(QFile::copy(archivo, copia));
    FijarProyecto(copia);
    ASSERT_TRUE(prueba::EjecutarSql(copia, {"INSERT INTO ZapatasG (Qadm, FC, FY, D8, FactorB, FS) VALUES (2, 250, 4200, 0.05, 1, 1.55)",
                                            prueba::FilaZapata("Z-2", 45, 1.2, 0.8, 69.75, 1.86, 1.24),
                                            prueba::FilaZapata("Z-1", 100, 0, 0, 155, 0, 0)}));
    ASSERT_TRUE(prueba::EjecutarSql(copia, c.filas));
    EXPECT_EQ(ComprobarArchivoProyecto(copia) == EstadoArchivoProyecto::Bueno, c.rechazadas.size() > 0);
    const QByteArray antes = prueba::Md5Archivo(copia);
    {
      Guion g;
      ZapatasDirectas w;
      w.show();
      QApplication::processEvents();
      ASSERT_FALSE(g.mensajes.isEmpty());
      EXPECT_EQ(g.mensajes[0].texto, c.mensaje);
      for (int fila = 1; fila <= w.Spread3->filas(); ++fila) {
        w.Spread3->fijarCeldaActiva(1, fila);
        const bool rechazada = c.rechazadas.contains(DatosZapata.Nombre);
        EXPECT_EQ(w.RechazoElemento() == c.mensaje, rechazada) << DatosZapata.Nombre.toStdString();
      }
      w.close();
    }
    EXPECT_EQ(prueba::Md5Archivo(copia), antes);
  }
  // The project check names the table that is missing.
  const QString sinTabla = prueba::CarpetaNueva("sin-tabla") + "/" + nombre;
  ASSERT_TRUE(QFile::copy(archivo, sinTabla));
  ASSERT_TRUE(prueba::EjecutarSql(sinTabla, {"DROP TABLE MurosCG"}));
  EXPECT_EQ(ComprobarArchivoProyecto(sinTabla), EstadoArchivoProyecto::FaltaTabla);
  EXPECT_TRUE(MensajeArchivoProyecto(EstadoArchivoProyecto::FaltaTabla, sinTabla).contains("no tiene la tabla MurosCG"));
  FijarProyecto(archivo);
}

// A title wider than any drawing (only a file written elsewhere holds one: the dialog's box takes
// 70 characters) has no free place on the surface. Its block must give up at once, not map the
// region around it for every place it might take: each selection of a footing, in each view,
// costs the label placement no more than twice the exact tests a short title does.
TEST_F(VentanaZapatas, TituloMasAnchoQueElDibujoNoBuscaSuSitio) {
  std::array<std::array<size_t, 2>, 2> pruebas{};
  for (int largo : {20, 300}) {
    DosZapatas();
    Filas({QStringLiteral("UPDATE ZapatasD SET Titulo = '%1'").arg(QString(largo, QLatin1Char('Y')))});
    ZapatasDirectas w;
    w.showMaximized();
    QApplication::processEvents();
    for (int vista : {0, 1}) {
      Pulsar(w.BotonesVista[static_cast<size_t>(vista)]);
      QApplication::processEvents();
      for (int fila = 1; fila <= w.Spread3->filas(); ++fila) {
        w.ColoqueElemento(fila);
        QApplication::processEvents();
        pruebas[largo == 300][size_t(vista)] += w.Picture1->Dibujo().PruebasExactas();
      }
    }
    Filas({QStringLiteral("DELETE FROM ZapatasD")});
  }
  for (size_t vista : {0u, 1u})
    EXPECT_LE(pruebas[1][vista], 2 * pruebas[0][vista])
        << "view " << vista << ": " << pruebas[1][vista] << " exact tests with the long titles against "
        << pruebas[0][vista] << " with the short ones";
}
