// The edge-footing window driven through its controls offscreen: a footing's life through the
// new-footing and data dialogs, the list, the result sheet, the reports and exports, and the
// cover that the general data refuse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QRadioButton>
#include <QTest>

#include "Apoyo.h"
#include "ComprobacionZapata.h"
#include "Guion.h"
#include "PasosVentana.h"
#include "ReporteRechazos.h"
#include "ImagenesLibro.h"
#include "PasosExportacion.h"
#include "VentanaProyecto.h"
#include "controls/double/VyrDouble.h"
#include "controls/option/VyrOption.h"
#include "controls/progressbar/VyrProgressBar.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/BusquedaPeralte.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "diseno/ui/SuperficieVentana.h"
#include "footings/engine/GeneralLindero.h"
#include "footings/ui/LinderoDatos.h"
#include "footings/ui/ZapataGenerales.h"
#include "footings/ui/ZapataNueva.h"
#include "footings/ui/ZapatasLindero.h"
#include "platform/db/BaseDatos.h"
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
#include "shell/ui/Renombrar.h"
#include "support/Soporte.h"

using namespace cimbra;
using prueba::Guion;
using prueba::Teclear;

namespace {

// Sends a real mouse click to the middle of the widget, so the tests go through the same event
// path as a user instead of calling a handler.
void Clic(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

// The footing names in list order. The grid counts columns and rows from 1 and takes the column
// first.
QStringList ListaLindero(ZapatasLindero& w) {
  QStringList nombres;
  for (int i = 1; i <= w.Spread3->filas(); ++i) nombres << w.Spread3->texto(1, i);
  return nombres;
}

// The result sheet as texts counted from 0, so index 38 here is grid row 39. The indexes in the
// tests below use this count.
QStringList HojaLindero(ZapatasLindero& w) {
  QStringList filas;
  for (int i = 1; i <= w.Spread1->filas(); ++i) filas << w.Spread1->texto(1, i);
  return filas;
}

// Builds the INSERT for one edge footing. Each arg() fills the lowest marker left, so the chain
// must follow the markers and not the parameters: opcion is the second parameter but fills %4. The
// name fills %1 twice, which makes the title "ZAPATA ZL-1" for ZL-1. Option 0 is an edge footing,
// 1 a corner footing, whose bx1 is 0 when no width is stored.
QString FilaLindero(const QString& nombre, int opcion, double p, double pu, double h1, double bx1) {
  return QStringLiteral("INSERT INTO ZapatasL (Nombre, Titulo, P, PU, AX, AY, OpcionLindero, H1, BX1, VRB, VRH) "
                        "VALUES ('%1', 'ZAPATA %1', %2, %3, 0.4, 0.4, %4, %5, %6, 0.3, 0.5)")
      .arg(nombre)
      .arg(p)
      .arg(pu)
      .arg(opcion)
      .arg(h1)
      .arg(bx1);
}

// Gives these tests a suite name of their own over the shared project fixture.
class VentanaLindero : public prueba::VentanaProyecto {};

TEST_F(VentanaLindero, ProyectoVacioYDatosGeneralesPorDefecto) {
  ZapatasLindero w;
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "VUZODUZURER DIRECTAS ATENSORADAS  PROYECTO:[" + TituloProyecto.toUpper() + "]");
  EXPECT_EQ(w.Spread3->filas(), 0);
  // With an empty list there is no previous or next footing, so both buttons start disabled.
  EXPECT_FALSE(w.BtoMove[0]->Enabled());
  EXPECT_FALSE(w.BtoMove[1]->Enabled());
  // Edge footings keep their general data in ZapatasGL, apart from the ZapatasG of the isolated
  // ones. Opening the window is enough to write the default row.
  Registros g;
  AbrirRecordset(ConexionProyecto, g, "ZapatasGL");
  ASSERT_EQ(g.cantidad(), 1) << "the default row is written";
  EXPECT_DOUBLE_EQ(g.numero("FS"), 1.55);
}

TEST_F(VentanaLindero, VidaDeUnaZapataPorSusDialogos) {
  // An existing corner footing, so the new one is created beside another whose title and values
  // could leak into its dialog.
  Filas({FilaLindero("ZL-5", 1, 22, 33, 1.6, 0)});
  ZapatasLindero w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(ListaLindero(w), QStringList{"ZL-5"});
  EXPECT_EQ(HojaLindero(w).value(0), "TIPO: ZL-5");

  // Steps are queued under the name of the dialog they act on, before the click that opens it.
  // Creating a footing opens two dialogs in a row, the new-footing one and then the data one, and
  // the checks after the click count on both steps having run.
  Guion g;
  g.Paso("ZapataNueva", [&](QWidget* d) {
    auto* n = static_cast<ZapataNueva*>(d);
    Teclear(n->Text1, "ZL-1", false);
    Teclear(n->Text2, "ZAPATA DE BORDE", false);
    Clic(n->Button1);
  });
  g.Paso("LinderoDatos", [&](QWidget* d) {
    auto* l = static_cast<LinderoDatos*>(d);
    EXPECT_TRUE(l->Option1->Value()) << "a reset footing shows as an edge footing";
    EXPECT_EQ(l->Text1->Text(), "ZAPATA DE BORDE") << "its own title, not the previous footing's";
    // Looked up by object name to check that both buttons are children of the frame and lie within
    // its inner area, not over its border.
    auto* marco = l->findChild<QWidget*>(QStringLiteral("QzFrame1"));
    ASSERT_NE(marco, nullptr);
    for (QWidget* b : {static_cast<QWidget*>(l->QzButton2), static_cast<QWidget*>(l->QzButton1)}) {
      EXPECT_EQ(b->parentWidget(), marco) << b->objectName().toStdString();
      EXPECT_TRUE(marco->contentsRect().contains(b->geometry())) << b->objectName().toStdString() << " inside the frame's border";
    }
    // The save is tried with one fault at a time, in the order in which the dialog checks its
    // fields. Each refusal leaves the dialog open for the next correction.
    Clic(l->QzButton2);  // H1 is 0: the focus goes to it, silently
    Teclear(l->Double1, "1.8");
    Clic(l->QzButton2);  // Bx is 0
    Teclear(l->Double2, "1.4");
    Teclear(l->Double5, "35");
    // 34.999 against 35 is the narrowest miss three decimals allow, so the comparison must work on
    // the values and not on rounded ones.
    Teclear(l->Double6, "34.999");
    Clic(l->QzButton2);  // PU below P
    Teclear(l->Double6, "52.5");
    // Spaces alone count as no title.
    Teclear(l->Text1, "   ", false);
    Clic(l->QzButton2);  // blank title
    // Typed in lower case; the sheet and the table below hold it in capitals.
    Teclear(l->Text1, "zapata eje a-3", false);
    Clic(l->QzButton2);
    EXPECT_TRUE(l->Guardado());
    EXPECT_TRUE(l->isVisible()) << "the dialog stays open after a save";
    Clic(l->QzButton1);
  });
  Clic(w.QzButton1);
  // Fatal, because if a dialog had not opened, the checks that follow would be looking at a
  // footing that was never edited.
  ASSERT_TRUE(g.PasosCumplidos());
  QStringList textos;
  for (const auto& m : g.mensajes) textos << m.texto;
  // Two messages for four refused saves: the missing H1 and the missing Bx move the focus without
  // a word, while the load and the title are explained.
  EXPECT_EQ(textos, (QStringList{"La Carga de Servicio no puede ser >= que la Carga Mayorada...       ",
                                 "¡Debe entrar al Título de la Zapata!"}));
  // The new footing takes its place by name ahead of ZL-5, and the active row follows it.
  EXPECT_EQ(ListaLindero(w), (QStringList{"ZL-1", "ZL-5"}));
  EXPECT_EQ(w.FilaActiva(), 1);
  // Edge footing: the tie block ends on row 38 and the X bars start on 39.
  const QStringList hoja = HojaLindero(w);
  // Covers the fixed indexes read below, the highest being 39.
  ASSERT_GE(hoja.size(), 42);
  EXPECT_EQ(hoja[1], "ZAPATA EJE A-3");
  EXPECT_EQ(hoja[17], " BX = 1.40 m");
  EXPECT_EQ(hoja[18], " BY = 1.25 m");
  EXPECT_EQ(hoja[22], " Altura Util Asumida D = 0.35 m");
  EXPECT_EQ(hoja[35], " REFUERZO EN EL TENSOR");
  EXPECT_EQ(hoja[38], " DIÁMETROS EN DIRECCIÓN X");
  EXPECT_TRUE(hoja[39].startsWith("Diámetro: ø")) << hoja[39].toStdString();
  EXPECT_TRUE(hoja.contains(" DIÁMETROS EN DIRECCIÓN Y"));
  EXPECT_EQ(hoja.last(), "");
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasL WHERE Nombre = ?", {"ZL-1"});
  // The edge option is stored as 0, and the width typed in the second box goes to BX1.
  EXPECT_EQ(rs.entero("OpcionLindero"), 0);
  EXPECT_DOUBLE_EQ(rs.numero("BX1"), 1.4);
  EXPECT_EQ(rs.texto("Titulo"), "ZAPATA EJE A-3");

  // The corner footing ZL-5 by next, which keeps the zoom and the pan; its tie block has the Y rows.
  FactorZoom = 1.5;
  DesplazamientoX = 8;
  DesplazamientoY = 16;
  Clic(w.BtoMove[1]);
  EXPECT_EQ(w.FilaActiva(), 2);
  EXPECT_EQ(FactorZoom, 1.5);
  EXPECT_EQ(DesplazamientoX, 8.0f);
  EXPECT_EQ(DesplazamientoY, 16.0f);
  // ZL-5 is the last row, so there is nothing further to move to.
  EXPECT_FALSE(w.BtoMove[1]->Enabled());
  // The load P times the distance between the centres of footing and column, divided by the height
  // H1: 22 x 0.325 / 1.6 = 4.469.
  EXPECT_EQ(HojaLindero(w).value(38), " Fuerza en el Tensor TY = 4.469 tf") << "22 x (1.05 - 0.40) / 2 / 1.6";
  // The tie block of a corner footing is two rows longer, so the X bars begin at 40 instead of the
  // 38 seen for the edge footing.
  EXPECT_EQ(HojaLindero(w).value(40), " DIÁMETROS EN DIRECCIÓN X");

  // Switch it to an edge footing without a stored width: the width box takes the focus.
  g.Paso("LinderoDatos", [&](QWidget* d) {
    auto* l = static_cast<LinderoDatos*>(d);
    EXPECT_TRUE(l->Option2->Value());
    // A corner footing has no width to enter, so the box is locked and shows 0 until the edge
    // option is chosen.
    EXPECT_FALSE(l->Double2->isEnabled());
    EXPECT_EQ(l->Double2->Value(), "0");
    l->Option1->SetValue(true);
    EXPECT_TRUE(l->Double2->isEnabled());
    // Refused because the width is still 0. Guardado stays false, and that is why closing asks
    // whether to save.
    EXPECT_FALSE(l->Salvar());
    EXPECT_FALSE(l->Guardado());
    // The answer has to be queued before the click, since the question comes up while the click is
    // being handled.
    g.Responder({0});  // closing asks: No
    Clic(l->QzButton1);
  });
  Clic(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(g.mensajes.last().texto, "ZAPATA: ZL-5\n¿Desea Salvar las Modificaciones?");
  EXPECT_EQ(g.mensajes.last().encabezado, "Zapatas Directas...");

  // Rename ZL-5 to ZL-0: it sorts first and the first footing is selected.
  g.Paso("Renombrar", [&](QWidget* d) {
    auto* r = static_cast<Renombrar*>(d);
    Teclear(r->Text1(), "ZL-0", false);
    Clic(r->Aceptar());
  });
  // Answers yes to the question that the rename raises.
  g.Responder({1});
  Clic(w.QzButton4);
  EXPECT_EQ(ListaLindero(w), (QStringList{"ZL-0", "ZL-1"}));
  EXPECT_EQ(w.FilaActiva(), 1);
  // The selected footing's data follow the new name, so the later deletion acts on ZL-0.
  EXPECT_EQ(DatosZapata.Nombre, "ZL-0");

  // Delete asks first.
  g.Responder({1});
  Clic(w.QzButton6);
  // The second line is the title, still ZAPATA ZL-5: a rename changes the name and leaves the
  // title alone.
  EXPECT_EQ(g.mensajes.last().texto, "ZAPATA: ZL-0\nZAPATA ZL-5\n¿Esta Usted Seguro de Eliminar la Zapata del Proyecto?");
  EXPECT_EQ(ListaLindero(w), QStringList{"ZL-1"});
}

// A corner footing keeps its stored width; the load factor fills Pu only, by its absolute value;
// a factor that is no number is refused with its message.
// A stored value out of range is named when the footing is read, as in the isolated-footing window.
TEST_F(VentanaLindero, ValorFueraDeRangoSeAvisaAlLeerLaZapata) {
  // The sound footing sorts first and is the one read on opening. The bad value, an option of 5
  // where 0 and 1 are the kinds in use, sits in the second and should be noticed once that one is
  // selected.
  Filas({FilaLindero("ZL-1", 1, 22, 33, 1.6, 0), FilaLindero("ZL-2", 1, 22, 33, 1.6, 0),
         "UPDATE ZapatasL SET OpcionLindero = 5 WHERE Nombre = 'ZL-2'"});
  // Created before the window, so that a message raised while the window opens would be recorded
  // too.
  Guion g;
  ZapatasLindero w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(ListaLindero(w), (QStringList{"ZL-1", "ZL-2"}));
  EXPECT_TRUE(g.mensajes.isEmpty()) << "ZL-1 reads clean";
  Clic(w.BtoMove[1]);
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto, "¡El archivo " + QFileInfo(archivo).fileName() +
                                     " tiene en la tabla ZapatasL, columna OpcionLindero, un valor que no es válido o "
                                     "está fuera de rango!");
  EXPECT_EQ(g.mensajes[0].encabezado, "Leer Zapata...");
  // Going back reads ZL-1 again. The count stays at 1, so the notice belongs to the reading of the
  // bad footing and is not repeated for a sound one.
  Clic(w.BtoMove[0]);
  EXPECT_EQ(g.mensajes.size(), 1) << "back on ZL-1: nothing to say";
}

// At the smallest size the window allows, both views of each edge footing keep every
// label inside the drawing surface.
TEST_F(VentanaLindero, EnElTamanoMinimoElDibujoGuardaTodasSusEtiquetas) {
  // Two different heights and loads, so the labels are placed for more than one geometry.
  Filas({FilaLindero("ZL-1", 1, 22, 33, 1.6, 0), FilaLindero("ZL-2", 1, 30, 45, 1.8, 0)});
  ZapatasLindero w;
  w.show();
  // The maximized state has to be left first; otherwise the resize would not give the minimum size
  // that the next check demands.
  w.setWindowState(Qt::WindowNoState);  // the window opens maximized
  w.resize(w.minimumSize());
  QApplication::processEvents();
  ASSERT_EQ(w.size(), w.minimumSize());
  EXPECT_LE(w.minimumWidth(), 1280 - 16) << "the window still fits a 1280 x 800 screen";
  EXPECT_LE(w.minimumHeight(), 800 - 60);
  for (int fila : {1, 2}) {
    // Moving the active cell selects the footing, as a click on the list would, and the view
    // buttons then draw that one.
    w.Spread3->fijarCeldaActiva(1, fila);
    for (int vista : {0, 1}) {
      Clic(w.BotonesVista[static_cast<size_t>(vista)]);
      QApplication::processEvents();
      Superficie& s = w.Picture1->Dibujo();
      // The drawing surface's own size, read anew for each view. A label passes if its whole box
      // lies inside, not just its starting point.
      const QRect dentro(0, 0, int(s.ScaleWidth()), int(s.ScaleHeight()));
      // Without this check a view that drew no labels would pass the loop below, which would have
      // nothing to compare.
      EXPECT_FALSE(s.Etiquetas().empty()) << fila << " view " << vista;
      for (const EtiquetaColocada& e : s.Etiquetas())
        EXPECT_TRUE(dentro.contains(e.caja)) << DatosZapata.Nombre.toStdString() << " view " << vista << ": "
                                             << e.texto.toStdString();
    }
  }
}

TEST_F(VentanaLindero, EscEnElDibujoVuelveALaVistaCompletaSinCerrar) {
  // One footing is enough to give the window a drawing to zoom and move; the shared helper then
  // does the checking.
  Filas({FilaLindero("ZL-1", 1, 22, 33, 1.6, 0)});
  ZapatasLindero w;
  w.show();
  QApplication::processEvents();
  prueba::RevisarEscEnElDibujo(w);
}

TEST_F(VentanaLindero, EsquineraYFactorDeMayoracion) {
  // A corner footing with a width of 1.2 in the table, which the corner option hides but must not
  // lose.
  Filas({FilaLindero("ZL-1", 1, 30, 45, 1.6, 1.2)});
  ZapatasLindero w;
  w.show();
  QApplication::processEvents();
  Guion g;
  g.Paso("LinderoDatos", [&](QWidget* d) {
    auto* l = static_cast<LinderoDatos*>(d);
    EXPECT_TRUE(l->Option2->Value());
    EXPECT_EQ(l->Double2->Value(), "0");
    // Goes to the edge option and back, so the save further down happens with the corner option
    // chosen and the box showing 0.
    l->Option1->SetValue(true);
    EXPECT_EQ(l->Double2->Value(), "1.2") << "the edge option brings back the stored width";
    l->Option2->SetValue(true);
    // Queued inside the running step, because the input box opens over the data dialog when the
    // button is clicked.
    g.Paso("InputBox", [](QWidget* caja) {
      auto* c = static_cast<QInputDialog*>(caja);
      EXPECT_EQ(c->textValue(), "1.55");
      // The sign is dropped: 30 x 1.4 = 42 goes to Pu, and P is left at 30.
      c->setTextValue("-1.4");
      c->accept();
    });
    Clic(l->QzButton4);
    EXPECT_DOUBLE_EQ(l->Double5->Value().toDouble(), 30.0) << "the service load stays";
    EXPECT_DOUBLE_EQ(l->Double6->Value().toDouble(), 42.0);
    g.Paso("InputBox", [](QWidget* caja) {
      auto* c = static_cast<QInputDialog*>(caja);
      c->setTextValue("x");
      c->accept();
    });
    Clic(l->QzButton4);
    // The text "x" is refused, so Pu keeps the 42 of the previous factor instead of becoming 0.
    EXPECT_DOUBLE_EQ(l->Double6->Value().toDouble(), 42.0);
    EXPECT_TRUE(l->Salvar());
    Clic(l->QzButton1);
  });
  Clic(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  // The single message is the one for the factor. Closing after a good save asks nothing.
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto, "Debe Introducir un Número...");
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasL WHERE Nombre = ?", {"ZL-1"});
  EXPECT_EQ(rs.entero("OpcionLindero"), 1);
  EXPECT_DOUBLE_EQ(rs.numero("BX1"), 1.2) << "a corner footing keeps its former width";
  EXPECT_DOUBLE_EQ(rs.numero("PU"), 42);
  EXPECT_EQ(HojaLindero(w).value(5), " Pu = 42.000 tf") << "designed again after the dialog";
}

// The result report prints the general data only when the edge footings' design takes them: a
// self-weight factor of 0 or less refuses every loaded footing, as f'c or fy of 0 and a cover of 99999.
TEST_F(VentanaLindero, ReporteSinDatosGeneralesQueElDisenoRechaza) {
  // Each case is a fragment of the VALUES list, placed between Qadm and FS, so its four numbers
  // must keep the order FC, FY, D8, FactorB.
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
  Filas({FilaLindero("ZL-1", 0, 35, 52.5, 1.8, 1.4)});
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    // The old row goes first, so the table holds one row of general data and the window opened
    // below reads this case's.
    Filas({"DELETE FROM ZapatasGL",
           QStringLiteral("INSERT INTO ZapatasGL (Qadm, FC, FY, D8, FactorB, FS) VALUES (2, %1, 1.55)").arg(c.generales)});
    Guion g;
    ZapatasLindero w;
    w.show();
    QApplication::processEvents();
    // An empty refusal text means the footing was designed. The report has to agree with it: the
    // general data are printed in that case and left out in the others.
    EXPECT_EQ(w.RechazoElemento().isEmpty(), c.impresos) << w.RechazoElemento().toStdString();
    RevisarGeneralesImpresos(g, w, c.impresos);
    w.close();
  }
}

TEST_F(VentanaLindero, ReportesYExportaciones) {
  // Inserted out of order on purpose: the list and the report sort by name, so ZL-2 is the second
  // row in both.
  Filas({FilaLindero("ZL-2", 1, 22, 33, 1.6, 0), FilaLindero("ZL-1", 0, 35, 52.5, 1.8, 1.4)});
  ZapatasLindero w;
  w.show();
  QApplication::processEvents();
  // The second footing is selected, so a report that goes through both footings and forgets to
  // come back would be caught by the selection check below.
  w.Spread3->fijarCeldaActiva(1, 2);
  ASSERT_EQ(DatosZapata.Nombre, "ZL-2");
  Guion g;
  const QString carpeta = prueba::CarpetaNueva("exportaciones-lindero");
  // Sends the files of the following exports to a new folder under the name "lindero". The
  // selector is cleared again after the workbook.
  prueba::GuardarExportacionesEn(carpeta, "lindero");
  g.Paso("ImpreReport", &prueba::ExportarReportePdf);
  w.ReporteResultados();
  EXPECT_EQ(IndiceReporte, 5);
  ASSERT_TRUE(QFile::exists(carpeta + "/reporte.pdf"));
  EXPECT_GT(QFileInfo(carpeta + "/reporte.pdf").size(), 1000);
  // Removed so that the check after the drawing report cannot be satisfied by this earlier file of
  // the same name.
  QFile::remove(carpeta + "/reporte.pdf");
  {
    // Reads back the database that the report was printed from, to check the stored values and not
    // just that a PDF came out.
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "ZapatasD"});
    const auto filas = base.Filas("ZapatasD");
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0].value("Nombre").toString(), "ZL-1");
    EXPECT_EQ(filas[0].value("OpcionLindero").toInt(), 0);
    // The report's BX carries the width that the table keeps as BX1.
    EXPECT_DOUBLE_EQ(filas[0].value("BX").toDouble(), 1.4);
    EXPECT_EQ(filas[1].value("Numero").toInt(), 2);
    // A corner footing has a tie in Y, so its steel must be more than zero.
    EXPECT_GT(filas[1].value("ASTY").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(base.Filas("Generales")[0].value("FS").toDouble(), 1.55);
  }
  EXPECT_EQ(DatosZapata.Nombre, "ZL-2") << "the selection is kept";

  prueba::PasosReporteGrafico(g);
  Clic(w.QzButton11);
  EXPECT_TRUE(QFile::exists(carpeta + "/reporte.pdf"));
  {
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "Grafico", "ZapatasD"});
    // Two footings with two views each make the four rows.
    ASSERT_EQ(base.Filas("Grafico").size(), 4) << "both views of both footings";
    EXPECT_EQ(base.Filas("Generales")[0].value("Titulo").toString(), "VUZODUZURER DE LINDERO (ATENSORADAS)");
    EXPECT_TRUE(base.Filas("ZapatasD").isEmpty()) << "the drawing report starts from a fresh report database";
  }
  // The progress bar shows the share done before each footing, or before each view of the
  // selected one.
  struct Progreso {
    const char* caso;
    bool todas;
    QList<float> valores;
  };
  for (const Progreso& c : {Progreso{"every footing", true, {0, 50}}, Progreso{"the selected one", false, {0, 50}}}) {
    SCOPED_TRACE(c.caso);
    const QList<float> valores = prueba::ProgresoReporteGrafico(g, w, c.todas);
    EXPECT_EQ(valores, c.valores);
  }
  OpcionAlcanceGrafico[0] = 1;

  prueba::PasoExportarPantalla(g);
  Clic(w.Button1);
  EXPECT_EQ(VentanaActiva, 5);
  ASSERT_TRUE(QFile::exists(carpeta + "/lindero.bmp"));
  EXPECT_EQ(QImage(carpeta + "/lindero.bmp").size(), QSize(933, 633));

  prueba::PasosLibro(g);
  Clic(w.QzExcel);
  FijarSelectorGuardar({});
  ASSERT_TRUE(QFile::exists(carpeta + "/lindero.xlsx"));
  // Looking inside the workbook needs an unzip tool. Where there is none, the file's existence is
  // still checked and the contents are not.
  if (prueba::HayUnzip()) {
    prueba::LectorXlsx x(carpeta + "/lindero.xlsx");
    ASSERT_TRUE(x.valido());
    EXPECT_EQ(x.Hojas(), QStringList{"ZAPATA LINDERO"});
    EXPECT_EQ(x.Celda(1, "B4").valor, "ANÁLISIS Y DISEÑO DE ZAPATS DE LINDERO");
    EXPECT_EQ(x.Celda(1, "B6").valor, "DATOS GENERALES Y RESULTADOS");
    // Sheet rows start at cell row 7, so index 0 of the sheet is B7 and index 4, the load P, is
    // B11.
    EXPECT_EQ(x.Celda(1, "B7").valor, "TIPO: ZL-2");
    EXPECT_EQ(x.Celda(1, "B11").valor, "P = 22.000 tf") << "texts arrive trimmed";
    const QMap<int, double> anchos = x.AnchosColumna(1);
    EXPECT_EQ(anchos.keys(), (QList<int>{1, 2, 3}));
    for (const auto& [columna, ancho] : {std::pair{1, 6.0}, std::pair{2, 50.0}, std::pair{3, 1.0}}) {
      // stored with the spreadsheet's padding of under one character
      EXPECT_GE(anchos.value(columna) - ancho, 0.0) << "column " << columna;
      EXPECT_LT(anchos.value(columna) - ancho, 1.0) << "column " << columna;
    }
    EXPECT_DOUBLE_EQ(x.AlturaPorDefecto(1), 18);
    EXPECT_EQ(x.FuenteNormal().nombre, "Arial");
    EXPECT_EQ(x.FuenteNormal().tamano, 9);
    const QMap<int, double> alturas = x.AlturasFila(1);
    for (const auto& [fila, alto] : {std::pair{1, 15.0}, std::pair{2, 30.0}, std::pair{3, 5.0}, std::pair{4, 18.0},
                                     std::pair{5, 5.0}, std::pair{6, 24.0}})
      EXPECT_DOUBLE_EQ(alturas.value(fila), alto) << "row " << fila;
    // The frozen pane starts at row 7, which keeps the six heading rows in view while the results
    // scroll.
    EXPECT_EQ(x.PanelInmovilizado(1), "A7");
    // The geometry at D7; the reinforcement under it in column D, never over it.
    const QStringList anclas = x.AnclasImagenes(1);
    ASSERT_EQ(anclas.size(), 2);
    EXPECT_EQ(anclas[0], "D7");
    const QList<prueba::ImagenLeida> imagenes = x.Imagenes(1);
    ASSERT_EQ(imagenes.size(), 2);
    EXPECT_EQ(imagenes[1].columna1, imagenes[0].columna1);
    // The second picture must begin on a later row than the one where the first ends, so the two
    // cannot overlap whatever the row heights are.
    EXPECT_GT(imagenes[1].fila1, imagenes[0].fila2);
    // At 15 twips per pixel, 8250 / 15 = 550 and 9000 / 15 = 600.
    prueba::ComprobarImagenesLibro(carpeta + "/lindero.xlsx", 2, QSize(550, 600));  // 8250 x 9000 twips
  }
}

TEST_F(VentanaLindero, RecubrimientoSinAlturaUtilSeRechaza) {
  Filas({FilaLindero("ZL-1", 0, 35, 52.5, 1.8, 1.4)});
  ZapatasLindero w;
  w.show();
  QApplication::processEvents();
  Guion g;
  g.Paso("ZapataGenerales", [&](QWidget* d) {
    auto* z = static_cast<ZapataGenerales*>(d);
    // A cover this large is refused and the dialog stays open, so the same step can type a smaller
    // one and accept again.
    Teclear(z->Double2, "0.30");
    Clic(z->QzButton8);
    EXPECT_TRUE(z->isVisible()) << "refused";
    Teclear(z->Double2, "0.075");
    Clic(z->QzButton8);
  });
  Clic(w.QzButton7);
  ASSERT_TRUE(g.PasosCumplidos());
  ASSERT_EQ(g.mensajes.size(), 1);
  // The expected text comes from the same function that judges the cover, so the test follows its
  // wording. One message also means that 0.075 passed without comment.
  EXPECT_EQ(g.mensajes[0].texto, RevisarRecubrimiento(0.30));
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.D8, 0.075);
  // The sheet rounds to two decimals, so 0.075 shows as 0.08 while the stored cover keeps its
  // three.
  EXPECT_EQ(HojaLindero(w).value(13), " Recubrimiento R = 0.08 m") << "the footing is designed again";
}

// The report's values of one footing's block, by symbol, with their units.
QMap<QString, QString> ValoresDelBloque(const BloqueArmado& b) {
  QMap<QString, QString> valores;
  for (const GrupoArmado& g : b.grupos)
    for (const ValorArmado& v : g.valores) valores.insert(v.simbolo, v.valor + QLatin1Char(' ') + v.unidad);
  return valores;
}

// On soft soil (Qadm 0.1) a 10 m cantilever's section cannot carry its moment (MUX 241.920 tf-m on
// D 0.25): that footing is refused wherever it would show as designed, the reason on the sheet and
// in the workbook and "Diseño rechazado: …" in the report; the designed footings beside it print
// their fields, an edge footing without the tie in Y that it does not have, moments in the sheet's
// "tf-m"; a designed footing's sheet makes its title row active.
TEST_F(VentanaLindero, SeccionQueNoResisteSeRechazaEnHojaYReporte) {
  // The general data go in before the window opens, so they are found there and no default row
  // with Qadm 2.0 is added. In ZL-3 the width of 10 less the column's 0.40 leaves a cantilever of
  // 9.60, and 52.5 x 9.60² / (2 x 10) = 241.920.
  Filas({"INSERT INTO ZapatasGL (Qadm, FC, FY, D8, FactorB, FS) VALUES (0.1, 250, 4200, 0.05, 1, 1.55)",
         FilaLindero("ZL-1", 0, 3, 4.5, 1.8, 1.4), FilaLindero("ZL-2", 1, 3, 4.5, 1.6, 0),
         FilaLindero("ZL-3", 0, 35, 52.5, 1.8, 10)});
  ZapatasLindero w;
  w.show();
  QApplication::processEvents();
  // Fatal, because with another soil capacity the footings would not be the ones this test
  // describes.
  ASSERT_DOUBLE_EQ(DatosGeneralesDiseno.Qadm, 0.1);
  ASSERT_EQ(NombreFundacion, "ZL-1");
  EXPECT_EQ(w.Spread1->filaActiva(), 2) << "a designed footing's sheet stands on its title row";
  w.Spread3->fijarCeldaActiva(1, 3);
  ASSERT_EQ(NombreFundacion, "ZL-3");
  // The expected reason for direction X, taken from the shared helper so that the window, the
  // sheet, the workbook and the report are compared with one text.
  const QString motivo = prueba::MotivoSeccion('X');
  EXPECT_EQ(w.RechazoElemento(), motivo);
  EXPECT_TRUE(HojaLindero(w).join(' ').contains(motivo)) << HojaLindero(w).join('|').toStdString();
  // A refused sheet must not show moments beside its reason, since a reader could take them for
  // results.
  EXPECT_FALSE(HojaLindero(w).join(' ').contains("MUX")) << "no value of a design";

  Guion g;
  const QString carpeta = prueba::CarpetaNueva("seccion-lindero");
  prueba::GuardarExportacionesEn(carpeta, "lindero");
  prueba::PasosLibro(g);
  Clic(w.QzExcel);
  FijarSelectorGuardar({});
  if (prueba::HayUnzip()) {
    prueba::LectorXlsx x(carpeta + "/lindero.xlsx");
    ASSERT_TRUE(x.valido());
    QStringList textos;
    // Gathers the cell texts and ignores their ranges, so the search does not depend on where the
    // reason was placed.
    for (const auto& [texto, rango] : x.TextosConRango(1)) textos << texto;
    EXPECT_TRUE(textos.join(' ').contains(motivo)) << textos.join('|').toStdString();
    EXPECT_FALSE(textos.join(' ').contains("MUX")) << textos.join('|').toStdString();
  }

  w.ReporteResultados();
  // Index 5 is the result report of edge footings, the same number that ReporteResultados leaves
  // in IndiceReporte.
  const ReporteArmado r = AbrirReporteIndice(5);
  const BloqueArmado* borde = prueba::BloqueDe(r, QStringLiteral("ZL-1"));
  const BloqueArmado* esquinera = prueba::BloqueDe(r, QStringLiteral("ZL-2"));
  const BloqueArmado* rechazada = prueba::BloqueDe(r, QStringLiteral("ZL-3"));
  // The three blocks are dereferenced from here on, so a footing missing from the report has to
  // stop the test.
  ASSERT_TRUE(borde && esquinera && rechazada);
  EXPECT_EQ(prueba::LineaRechazo(*rechazada), QStringLiteral("Diseño rechazado: ") + motivo);
  // The designed footings' values as their design gives them.
  const auto diseno = [](uint8_t opcion, double h1, double bx1) {
    DatosZapataT z;
    z.OpcionLindero = opcion;
    z.P = 3; z.PU = 4.5; z.AX = z.AY = 0.4; z.H1 = h1; z.BX1 = bx1;
    ArmadurasZapata a;
    EXPECT_EQ(DisenarZapataLindero(z, DatosGeneralesDiseno, a).estado, EstadoDiseno::Disenada);
    return z;
  };
  // The same loads, heights and widths as the rows of ZL-1 and ZL-2 inserted above; both places
  // must change together.
  const DatosZapataT zb = diseno(0, 1.8, 1.4), ze = diseno(1, 1.6, 0);
  const QMap<QString, QString> b = ValoresDelBloque(*borde);
  // After the design, MX and MY hold the moments that the report prints as Mux and Muy.
  EXPECT_EQ(b.value("Mux"), Formato(zb.MX, "0.000") + " tf-m");
  EXPECT_EQ(b.value("Muy"), Formato(zb.MY, "0.000") + " tf-m");
  EXPECT_EQ(b.value("Tx"), Formato(zb.Tx, "0.000") + " tf");
  EXPECT_FALSE(b.contains("Ty")) << "an edge footing has no tie in Y";
  EXPECT_FALSE(b.contains("Asty"));
  const QMap<QString, QString> e = ValoresDelBloque(*esquinera);
  // Makes sure that the comparison below is about a real tie force and not two zeros that happen
  // to agree.
  EXPECT_GT(ze.TY, 0.0);
  EXPECT_EQ(e.value("Ty"), Formato(ze.TY, "0.000") + " tf");
  EXPECT_EQ(e.value("Asty"), Formato(ze.ASTY, "0.00") + " cm²");
  EXPECT_EQ(e.value("Mux"), Formato(ze.MX, "0.000") + " tf-m");
  ASSERT_EQ(g.mensajes.size(), 1) << "only the workbook's question";
  EXPECT_EQ(g.mensajes[0].texto, "¿Desea Abrir el Archivo Creado de Excel?");
}

// The data dialog is 9525 x 9660 twips, and every control lies inside it.
TEST_F(VentanaLindero, DialogoDeDatosEnSuTamano) {
  LinderoDatos d;
  d.show();
  QApplication::processEvents();
  // At 15 twips per pixel, 9525 / 15 = 635 and 9660 / 15 = 644.
  EXPECT_EQ(d.size(), QSize(635, 644));
  for (QWidget* hijo : d.findChildren<QWidget*>()) {
    // Hidden controls take up no visible room, and a child that is a window of its own is not
    // placed inside the dialog.
    if (!hijo->isVisible() || hijo->isWindow()) continue;
    // The search also returns nested controls, whose geometry is relative to their own parent.
    // Mapping the corner to the dialog puts them all in the same coordinates.
    const QRect r(hijo->mapTo(&d, QPoint(0, 0)), hijo->size());
    EXPECT_TRUE(d.rect().contains(r)) << hijo->objectName().toStdString();
  }
}

TEST_F(VentanaLindero, LaHerramientaDelProgramaAbreLaVentana) {
  // Registration must come before the lookup, which finds the opener by the tool's identifier.
  RegistrarZapatasLindero();
  const Abridor abrir = BuscarAbridor("ID_ZapatasL");
  // Fatal, so that an empty opener is never called.
  ASSERT_TRUE(abrir);
  // In place before the opener runs, since it is what records the windows that get opened.
  Guion g;
  abrir();
  EXPECT_EQ(g.ventanas, QStringList{"ZapatasLindero"});
}

}  // namespace
