// The rectangular combined-footing window driven through its controls offscreen: a footing's
// life through the new-element and data dialogs, the list, the result sheet, the views, the
// general data, the reports and exports, and the data the dialogs refuse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "Guion.h"
#include "ReporteRechazos.h"
#include "PasosVentana.h"
#include "PasosExportacion.h"
#include "VentanaProyecto.h"
#include "combined/engine/DatosCombinada.h"
#include "combined/ui/CombinadaDatos.h"
#include "combined/ui/CombinadaGenerales.h"
#include "combined/ui/CombinadaNueva.h"
#include "combined/ui/CombinadaRectangular.h"
#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "diseno/ui/SuperficieVentana.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LectorXlsx.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/ui/ArchivosExportados.h"
#include "shell/ui/Abridores.h"
#include "shell/ui/Renombrar.h"
#include "support/Soporte.h"

using namespace cimbra;
using prueba::Guion;
using prueba::Teclear;

namespace {

void Clic(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

QStringList ListaCombinada(CombinadaRectangular& w) {
  QStringList nombres;
  for (int i = 1; i <= w.Spread3->filas(); ++i) nombres << w.Spread3->texto(1, i);
  return nombres;
}

QStringList HojaCombinada(CombinadaRectangular& w) {
  QStringList filas;
  for (int i = 1; i <= w.Spread1->filas(); ++i) filas << w.Spread1->texto(1, i);
  return filas;
}

// A footing of two 0.40 x 0.40 columns 4 m apart (BX as the data dialog stores it).
QString FilaCombinada(const QString& nombre, double p1, double pu1, double p2, double pu2, double l1 = 0.3,
                      double l2 = 0.5) {
  return QStringLiteral("INSERT INTO ZapatasR (Nombre, Titulo, S, L1, L2, P1, PU1, P2, PU2, BX, AX1, AY1, AX2, AY2) "
                        "VALUES ('%1', 'ZAPATA %1', 4, %2, %3, %4, %5, %6, %7, %8, 0.4, 0.4, 0.4, 0.4)")
      .arg(nombre)
      .arg(l1)
      .arg(l2)
      .arg(p1)
      .arg(pu1)
      .arg(p2)
      .arg(pu2)
      .arg(4.4 + l1 + l2);
}

class VentanaCombinada : public prueba::VentanaProyecto {};

TEST_F(VentanaCombinada, ProyectoVacioYDatosGeneralesPorDefecto) {
  CombinadaRectangular w;
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "VUZODUZURER COMBINADAS  PROYECTO:[" + TituloProyecto.toUpper() + "]");
  EXPECT_EQ(w.Spread3->filas(), 0);
  EXPECT_EQ(w.Spread3->texto(1, 0), "Zapata Rectangular");
  EXPECT_FALSE(w.BtoMove[0]->isVisible()) << "the window steps through its list only by the list";
  EXPECT_FALSE(w.BtoMove[1]->isVisible());
  ASSERT_EQ(w.BotonesVista.size(), 3u);
  EXPECT_EQ(w.Spread1->filas(), 0) << "no sheet without a footing";
  Registros g;
  AbrirRecordset(ConexionProyecto, g, "ZapatasGR");
  ASSERT_EQ(g.cantidad(), 1) << "the default row is written";
  EXPECT_DOUBLE_EQ(g.numero("FS"), 1.55);
  // Commands that act on the selected footing do nothing on an empty list.
  Guion guion;
  Clic(w.QzButton5);
  Clic(w.QzButton4);
  Clic(w.QzButton6);
  Clic(w.QzButton9);
  EXPECT_TRUE(guion.ventanas.isEmpty()) << guion.ventanas.join(",").toStdString();
}

TEST_F(VentanaCombinada, VidaDeUnaZapataPorSusDialogos) {
  Filas({FilaCombinada("B", 50, 75, 90, 135), FilaCombinada("C", 40, 60, 40, 60)});
  CombinadaRectangular w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(ListaCombinada(w), (QStringList{"B", "C"}));
  EXPECT_EQ(HojaCombinada(w).value(0), "ZAPATA: B");

  Guion g;
  g.Paso("CombinadaNueva", [&](QWidget* d) {
    auto* n = static_cast<CombinadaNueva*>(d);
    Clic(n->Button1);  // blank name: the focus stays, silently
    Teclear(n->Text1, "b", false);
    Teclear(n->Text2, "   ", false);
    Clic(n->Button1);  // blank title
    Teclear(n->Text2, "zapata ejes a-1 y a-2", false);
    Clic(n->Button1);  // B exists
    EXPECT_TRUE(n->isVisible());
    Teclear(n->Text1, "A", false);
    Clic(n->Button1);
  });
  g.Paso("CombinadaDatos", [&](QWidget* d) {
    auto* c = static_cast<CombinadaDatos*>(d);
    EXPECT_EQ(c->Text1->Text(), "ZAPATA EJES A-1 Y A-2") << "its own title, not the previous footing's";
    EXPECT_EQ(c->Double4->Value(), "0.4");
    EXPECT_EQ(c->R1->text(), "0.00");
    Clic(c->QzButton2);  // S is 0: a beep and the focus there
    EXPECT_FALSE(c->Guardado());
    Teclear(c->Double1, "4.2");
    Teclear(c->Double2, "0.5");
    Teclear(c->Double3, "0.6");
    Teclear(c->Double6, "0.5");
    EXPECT_EQ(c->R1->text(), "5.75") << "4.20 + 0.20 + 0.50 + 0.25 + 0.60";
    Teclear(c->Double8, "50");
    Teclear(c->Double10, "50");
    Teclear(c->Double12, "80");
    Teclear(c->Double14, "120");
    Clic(c->QzButton2);  // PU1 equal to P1: message A
    Teclear(c->Double10, "75");
    Teclear(c->Double9, "2");
    Teclear(c->Double11, "-1.5");
    Clic(c->QzButton2);  // |Mu1| below |M1|: message B
    Teclear(c->Double11, "-3");
    Clic(c->QzButton2);
    EXPECT_TRUE(c->Guardado());
    EXPECT_TRUE(c->isVisible()) << "the dialog stays open after a save";
    Clic(c->QzButton1);
  });
  Clic(w.QzButton1);
  ASSERT_TRUE(g.PasosCumplidos());
  QStringList textos;
  for (const auto& m : g.mensajes) textos << m.texto;
  EXPECT_EQ(textos, (QStringList{"La Zapata: B\nEsta Fundación ya Existe en el Proyecto... ",
                                 "La Carga de Servicio en la Columna1       \nno puede ser >= que la Carga Mayorada...       ",
                                 "El Momento de Servicio en la Columna1       \nno puede ser >= que el Momento Mayorado...       "}));
  EXPECT_EQ(ListaCombinada(w), (QStringList{"A", "B", "C"}));
  EXPECT_EQ(w.FilaActiva(), 1);
  const QStringList hoja = HojaCombinada(w);
  ASSERT_EQ(hoja.size(), 80) << "78 lines, the moments' sign convention and the empty row";
  EXPECT_EQ(hoja[0], "ZAPATA: A");
  EXPECT_EQ(hoja[1], "ZAPATA EJES A-1 Y A-2");
  EXPECT_EQ(hoja[4], " Separación S = 4.20 m");
  EXPECT_EQ(hoja[10], " AX2 = 0.50 m");
  EXPECT_EQ(hoja[16], " MU1 = -3.000 tf-m");
  EXPECT_EQ(hoja[79], "");
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasR WHERE Nombre = ?", {"A"});
  EXPECT_DOUBLE_EQ(rs.numero("BX"), 5.75);
  EXPECT_DOUBLE_EQ(rs.numero("Mu1"), -3);
  EXPECT_EQ(rs.texto("Titulo"), "ZAPATA EJES A-1 Y A-2");

  // C by the list; the load factor fills the factored loads and moments by its absolute value.
  w.Spread3->fijarCeldaActiva(1, 3);
  ASSERT_EQ(DatosCombinada.Nombre, "C");
  g.Paso("CombinadaDatos", [&](QWidget* d) {
    auto* c = static_cast<CombinadaDatos*>(d);
    Teclear(c->Double13, "1.2");
    g.Paso("InputBox", [](QWidget* caja) {
      auto* i = static_cast<QInputDialog*>(caja);
      EXPECT_EQ(i->textValue(), "1.55");
      i->setTextValue("-1.5");
      i->accept();
    });
    Clic(c->QzButton4);
    EXPECT_DOUBLE_EQ(c->Double10->Value().toDouble(), 60.0);
    EXPECT_DOUBLE_EQ(c->Double15->Value().toDouble(), 1.8);
    g.Paso("InputBox", [](QWidget* caja) {
      static_cast<QInputDialog*>(caja)->setTextValue("x");
      static_cast<QInputDialog*>(caja)->accept();
    });
    Clic(c->QzButton4);
    g.Responder({1});  // closing asks: Sí saves
    Clic(c->QzButton1);
  });
  Clic(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(g.mensajes[g.mensajes.size() - 2].texto, "Debe Introducir un Número...");
  EXPECT_EQ(g.mensajes.last().texto, "COMBINADA: C\n¿Desea Salvar las Modificaciones?");
  EXPECT_EQ(g.mensajes.last().encabezado, "Zapatas Combinadas...");
  EXPECT_EQ(HojaCombinada(w).value(20), " MU2 = 1.800 tf-m") << "designed again after the dialog";

  // A change of the column width alone is a change to save too.
  g.Paso("CombinadaDatos", [&](QWidget* d) {
    auto* c = static_cast<CombinadaDatos*>(d);
    Teclear(c->Double5, "0.45");
    EXPECT_TRUE(c->Modificado());
    g.Responder({0});
    Clic(c->QzButton1);
  });
  Clic(w.QzButton5);
  EXPECT_EQ(g.mensajes.last().texto, "COMBINADA: C\n¿Desea Salvar las Modificaciones?");

  // Rename C to 0C: it sorts first and the first footing is selected.
  g.Paso("Renombrar", [&](QWidget* d) {
    auto* r = static_cast<Renombrar*>(d);
    Teclear(r->Text1(), "0C", false);
    Clic(r->Aceptar());
  });
  g.Responder({1});
  Clic(w.QzButton4);
  EXPECT_EQ(ListaCombinada(w), (QStringList{"0C", "A", "B"}));
  EXPECT_EQ(w.FilaActiva(), 1);
  EXPECT_EQ(DatosCombinada.Nombre, "0C");
  EXPECT_EQ(HojaCombinada(w).value(0), "ZAPATA: 0C");

  // Delete asks with the name and the title on their own lines; No keeps the footing.
  g.Responder({0});
  Clic(w.QzButton6);
  EXPECT_EQ(g.mensajes.last().texto, "0C\nZAPATA C\n¿Esta Usted Seguro de Eliminar la Zapata del Proyecto?");
  EXPECT_EQ(g.mensajes.last().encabezado, "Eliminar la Fundación...");
  EXPECT_EQ(ListaCombinada(w).size(), 3);
  g.Responder({1});
  Clic(w.QzButton6);
  EXPECT_EQ(ListaCombinada(w), (QStringList{"A", "B"}));
  EXPECT_EQ(DatosCombinada.Nombre, "A");
}

// A footing stored without a title keeps the title's line empty: the question stays on the third
// line, and the box opens on "No".
TEST_F(VentanaCombinada, EliminarSinTituloDejaSuLineaVacia) {
  Filas({FilaCombinada("B", 50, 75, 90, 135), "UPDATE ZapatasR SET Titulo = NULL WHERE Nombre = 'B'"});
  CombinadaRectangular w;
  w.show();
  QApplication::processEvents();
  prueba::PreguntaEliminarRespondidaNo(w, "B\n\n¿Esta Usted Seguro de Eliminar la Zapata del Proyecto?");
}

// Data the design cannot take never reach it: overlapping columns, zero loads, a blank title.
TEST_F(VentanaCombinada, ElDialogoRechazaDatosSinZapata) {
  Filas({FilaCombinada("B", 50, 75, 90, 135)});
  CombinadaRectangular w;
  w.show();
  QApplication::processEvents();
  Guion g;
  g.Paso("CombinadaDatos", [&](QWidget* d) {
    auto* c = static_cast<CombinadaDatos*>(d);
    Teclear(c->Double12, "0");
    EXPECT_FALSE(c->Salvar()) << "a zero load";
    EXPECT_TRUE(c->Double12->hasFocus() || c->Double12->isAncestorOf(QApplication::focusWidget()));
    Teclear(c->Double12, "90");
    Teclear(c->Double1, "0.35");
    EXPECT_FALSE(c->Salvar()) << "columns 0.35 m apart overlap";
    Teclear(c->Double1, "4");
    Teclear(c->Text1, " ", false);
    EXPECT_FALSE(c->Salvar());
    g.Responder({0});
    Clic(c->QzButton1);
  });
  Clic(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  QStringList textos;
  for (const auto& m : g.mensajes) textos << m.texto;
  ASSERT_EQ(textos.size(), 3);
  EXPECT_TRUE(textos[0].startsWith("La Separación S")) << textos[0].toStdString();
  EXPECT_EQ(textos[1], "Entre el Título de la Fundación Combinada");
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasR WHERE Nombre = ?", {"B"});
  EXPECT_DOUBLE_EQ(rs.numero("P2"), 90) << "nothing stored";
  EXPECT_DOUBLE_EQ(rs.numero("S"), 4);
}

// A stored footing shorter than its columns' spacing is refused by the design: the sheet says why
// and nothing is drawn, in any view.
TEST_F(VentanaCombinada, ZapataGuardadaMasCortaQueLaSeparacionSeRechaza) {
  Filas({FilaCombinada("B", 50, 75, 90, 135), "UPDATE ZapatasR SET BX = 3 WHERE Nombre = 'B'"});
  CombinadaRectangular w;
  w.show();
  QApplication::processEvents();
  const QStringList hoja = HojaCombinada(w);
  ASSERT_GE(hoja.size(), 4);
  EXPECT_EQ(hoja[0], "ZAPATA: B");
  EXPECT_EQ(hoja.mid(2).join(' ').trimmed(), "¡Las columnas quedan fuera de la zapata! Revise S, L1, L2 y Bx.");
  for (VyrButton* b : w.BotonesVista) {
    Clic(b);
    EXPECT_TRUE(w.Picture1->Dibujo().Etiquetas().empty());
  }
}

TEST_F(VentanaCombinada, ResultanteFueraDelNucleoSeExplicaEnLaHoja) {
  // A long overhang beyond the light column: the far end lifts. The sheet says so, not "cover".
  Filas({FilaCombinada("K", 100, 150, 10, 15, 0.0, 3.0)});
  CombinadaRectangular w;
  w.show();
  QApplication::processEvents();
  const QStringList hoja = HojaCombinada(w);
  ASSERT_GE(hoja.size(), 4);
  const QString motivo = hoja.mid(2).join(' ');
  EXPECT_TRUE(motivo.startsWith("¡La resultante de las cargas cae fuera del núcleo central de la zapata y la "
                                 "presión del suelo en el Borde2 es negativa (Qu = -"))
      << motivo.toStdString();
}

// A footing without the load of one column kept the sheet of the footing shown before it, under
// its own name, and was printed as designed with zeros: its sheet and its report block say it has
// no load, and nothing is drawn.
TEST_F(VentanaCombinada, ZapataSinCargaNoMuestraOtroDiseno) {
  Filas({FilaCombinada("B", 50, 75, 90, 135), FilaCombinada("C", 0, 0, 40, 60)});
  const QString motivo = QStringLiteral("La zapata no tiene carga");
  Guion g;
  CombinadaRectangular w;
  w.show();
  QApplication::processEvents();
  w.Spread3->fijarCeldaActiva(1, ListaCombinada(w).indexOf("B") + 1);
  ASSERT_TRUE(HojaCombinada(w).join('|').contains("ZAPATA: B"));
  w.Spread3->fijarCeldaActiva(1, ListaCombinada(w).indexOf("C") + 1);
  EXPECT_TRUE(HojaCombinada(w).contains(motivo)) << HojaCombinada(w).join('|').toStdString();
  EXPECT_FALSE(HojaCombinada(w).join('|').contains("ZAPATA: B")) << HojaCombinada(w).join('|').toStdString();
  EXPECT_EQ(w.SinDisenoElemento(), motivo);
  EXPECT_TRUE(w.Picture1->Dibujo().Etiquetas().empty());
  w.ReporteResultados();
  const ReporteArmado r = AbrirReporteIndice(IndiceReporte);
  const BloqueArmado* b = prueba::BloqueDe(r, "B");
  const BloqueArmado* c = prueba::BloqueDe(r, "C");
  ASSERT_TRUE(b && c);
  EXPECT_TRUE(prueba::LineaRechazo(*b).isEmpty());
  EXPECT_EQ(prueba::LineaRechazo(*c), "Sin diseño: " + motivo);
  w.close();
}

TEST_F(VentanaCombinada, DatosGeneralesRedisenanLaZapata) {
  Filas({FilaCombinada("B", 50, 75, 90, 135)});
  CombinadaRectangular w;
  w.show();
  QApplication::processEvents();
  const QString anchoAntes = HojaCombinada(w).value(30);
  Guion g;
  g.Paso("CombinadaGenerales", [&](QWidget* d) {
    auto* c = static_cast<CombinadaGenerales*>(d);
    EXPECT_EQ(c->Double1->Value(), "2");
    Teclear(c->Double1, "0");
    Clic(c->QzButton8);
    EXPECT_TRUE(c->isVisible()) << "a zero Qadm is refused";
    Teclear(c->Double1, "1.5");
    Teclear(c->Double3, "0.8");
    Teclear(c->Double2, "0");
    Clic(c->QzButton8);
  });
  Clic(w.QzButton7);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.Qadm, 1.5);
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.FactorB, 1.0) << "a factor below 1 counts as 1";
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.D8, 0.0) << "a cover of 0 is accepted";
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.FS, 1.55) << "the load factor is not edited here";
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "ZapatasGR");
  EXPECT_DOUBLE_EQ(rs.numero("Qadm"), 1.5);
  EXPECT_DOUBLE_EQ(rs.numero("FactorB"), 1.0);
  EXPECT_EQ(HojaCombinada(w).value(22), " Qadm = 1.50 kgf/cm2") << "the footing is designed again";
  EXPECT_NE(HojaCombinada(w).value(30), anchoAntes) << "a smaller Qadm widens the footing";

  // Cancelling changes nothing.
  g.Paso("CombinadaGenerales", [&](QWidget* d) {
    auto* c = static_cast<CombinadaGenerales*>(d);
    Teclear(c->Double1, "3");
    Clic(c->QzButton6);
  });
  Clic(w.QzButton7);
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.Qadm, 1.5);
}

// Each view button draws its view with its caption and, at full view, every label inside the
// drawing surface: a view taller than the surface is shown at the zoom that fits it.
TEST_F(VentanaCombinada, VistasConSuTitulo) {
  Filas({FilaCombinada("B", 50, 75, 90, 135), FilaCombinada("D", 60, 90, 60, 90, 0, 0)});
  CombinadaRectangular w;
  w.show();
  w.setWindowState(Qt::WindowNoState);
  w.resize(1280, 770);
  QApplication::processEvents();
  EXPECT_LE(w.minimumWidth(), 1280 - 16) << "the window still fits a 1280 x 800 screen";
  EXPECT_LE(w.minimumHeight(), 800 - 60);
  const QStringList titulos = {"GEOMETRÍA", "SOLICITACIONES", "REFUERZO EN LA BASE"};
  for (int fila : {1, 2}) {
    w.Spread3->fijarCeldaActiva(1, fila);
    for (int vista : {0, 1, 2}) {
      Clic(w.BotonesVista[static_cast<size_t>(vista)]);
      QApplication::processEvents();
      EXPECT_EQ(w.Vista(), vista);
      Superficie& s = w.Picture1->Dibujo();
      const QRect dentro(0, 0, int(s.ScaleWidth()), int(s.ScaleHeight()));
      bool titulo = false;
      for (const EtiquetaColocada& e : s.Etiquetas()) {
        titulo = titulo || e.texto.startsWith(titulos[vista]);
        EXPECT_TRUE(dentro.contains(e.caja)) << DatosCombinada.Nombre.toStdString() << " view " << vista << ": "
                                             << e.texto.toStdString();
      }
      EXPECT_TRUE(titulo) << "view " << vista;
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << "view " << vista;
    }
  }
  // The reinforcement of D does not fit at zoom 1: its full view is the fitted zoom, from which the
  // zoom steps go and to which "Zoom Extents" comes back.
  const double ajuste = FactorZoom;
  EXPECT_LT(ajuste, 1.0);
  w.EjecuteZoomIn();
  EXPECT_DOUBLE_EQ(FactorZoom, ajuste + 0.1);
  w.HerramientaPulsada("ID_ZoomExtents");
  EXPECT_DOUBLE_EQ(FactorZoom, ajuste);
  // The drawing report draws at zoom 1, whatever the screen shows.
  Guion g;
  const QString carpeta = prueba::CarpetaNueva("graficos-ajustados");
  prueba::GuardarExportacionesEn(carpeta, "ajustado");
  prueba::PasosReporteGrafico(g);
  Clic(w.QzButton11);
  EXPECT_DOUBLE_EQ(FactorZoom, ajuste) << "the screen keeps its fitted view";
  const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Grafico"});
  ASSERT_EQ(base.Filas("Grafico").size(), 6);
  const QImage refuerzoD = QImage::fromData(base.Filas("Grafico")[5].value("Grafico").toByteArray());
  EXPECT_EQ(refuerzoD.size(), QSize(700, 800));
}

TEST_F(VentanaCombinada, ReportesYExportaciones) {
  Filas({FilaCombinada("B", 50, 75, 90, 135), FilaCombinada("A", 40, 60, 40, 60),
         FilaCombinada("C", 0, 0, 40, 60), "UPDATE Proyecto SET Proyecto = 'EDIFICIO CENTRAL'"});
  CombinadaRectangular w;
  w.show();
  QApplication::processEvents();
  w.Spread3->fijarCeldaActiva(1, 2);
  ASSERT_EQ(DatosCombinada.Nombre, "B");
  const double anchoB = DatosCombinada.BY;
  Guion g;
  const QString carpeta = prueba::CarpetaNueva("exportaciones-combinada");
  prueba::GuardarExportacionesEn(carpeta, "combinada");
  g.Paso("ImpreReport", &prueba::ExportarReportePdf);
  Clic(w.QzButton9);
  EXPECT_EQ(IndiceReporte, 1);
  ASSERT_TRUE(QFile::exists(carpeta + "/reporte.pdf"));
  EXPECT_GT(QFileInfo(carpeta + "/reporte.pdf").size(), 1000);
  QFile::remove(carpeta + "/reporte.pdf");
  {
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "Combinada"});
    const auto filas = base.Filas("Combinada");
    ASSERT_EQ(filas.size(), 3);
    EXPECT_EQ(filas[0].value("Nombre").toString(), "A");
    EXPECT_EQ(filas[1].value("Numero").toInt(), 2);
    EXPECT_EQ(filas[1].value("Titulo").toString(), "ZAPATA B");
    EXPECT_DOUBLE_EQ(filas[1].value("BY").toDouble(), anchoB);
    EXPECT_DOUBLE_EQ(filas[2].value("P2").toDouble(), 40) << "C, without column-1 load, keeps its data";
    EXPECT_DOUBLE_EQ(filas[2].value("BY").toDouble(), 0) << "and carries no results of B";
    EXPECT_DOUBLE_EQ(filas[2].value("AS1").toDouble(), 0);
    EXPECT_EQ(base.Filas("Generales")[0].value("Descripcion").toString(), "");
  }
  EXPECT_EQ(DatosCombinada.Nombre, "B") << "the selection is kept";
  {
    // The report saved the selected footing, as designed, before its loop; the others were read only.
    Registros b, a;
    AbrirRecordset(ConexionProyecto, b, "SELECT * FROM ZapatasR WHERE Nombre = ?", {"B"});
    EXPECT_DOUBLE_EQ(b.numero("BY"), anchoB);
    EXPECT_DOUBLE_EQ(b.numero("D"), DatosCombinada.D);
    EXPECT_GT(b.numero("D"), 0.0);
    AbrirRecordset(ConexionProyecto, a, "SELECT * FROM ZapatasR WHERE Nombre = ?", {"A"});
    EXPECT_DOUBLE_EQ(a.numero("D"), 0.0);
  }

  const double completa = FactorZoom;
  w.EjecuteZoomIn();
  prueba::PasosReporteGrafico(g);
  Clic(w.QzButton11);
  EXPECT_DOUBLE_EQ(FactorZoom, completa) << "the drawing report starts from the full view";
  EXPECT_TRUE(QFile::exists(carpeta + "/reporte.pdf"));
  {
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "Grafico"});
    const auto graficos = base.Filas("Grafico");
    // C, without column-1 load, has nothing to design and no views.
    ASSERT_EQ(graficos.size(), 6) << "three views of each designed footing, in list order";
    for (int k = 0; k < 6; ++k) EXPECT_EQ(graficos[k].value("Numero").toInt(), k + 1);
    EXPECT_EQ(base.Filas("Generales")[0].value("Titulo").toString(), "VUZODUZURER COMBINADAS DE DOS COLUMNAS");
    // The drawing report's heading names the project twice, as description and as project.
    EXPECT_EQ(base.Filas("Generales")[0].value("Descripcion").toString(), "EDIFICIO CENTRAL");
    EXPECT_EQ(base.Filas("Generales")[0].value("Proyecto").toString(), "EDIFICIO CENTRAL");
  }

  // Only the selected footing: its three views, numbered 1 to 3.
  g.Paso("OpcionGraficoE", [](QWidget* d) {
    auto* o = static_cast<OpcionGraficoE*>(d);
    o->Seleccionada->SetValue(true);
    o->Aceptar();
  });
  g.Paso("ImpreGrafico", [](QWidget* d) { static_cast<ImpreReport*>(d)->reject(); });
  Clic(w.QzButton11);
  {
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "Grafico"});
    const auto graficos = base.Filas("Grafico");
    ASSERT_EQ(graficos.size(), 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(graficos[k].value("Numero").toInt(), k + 1);
    EXPECT_EQ(graficos[0].value("Nombre").toString(), "B");
  }
  EXPECT_EQ(DatosCombinada.Nombre, "B");

  prueba::PasoExportarPantalla(g);
  Clic(w.Button1);
  EXPECT_EQ(VentanaActiva, 1);
  ASSERT_TRUE(QFile::exists(carpeta + "/combinada.bmp"));
  EXPECT_EQ(QImage(carpeta + "/combinada.bmp").size(), QSize(933, 633)) << "14000 x 9500 twips";

  OpcionCuadricula = 0;
  prueba::PasosLibro(g);
  Clic(w.QzExcel);
  FijarSelectorGuardar({});
  EXPECT_EQ(OpcionCuadricula, -1) << "the background grid is on after the export";
  ASSERT_TRUE(QFile::exists(carpeta + "/combinada.xlsx"));
  if (prueba::HayUnzip()) {
    prueba::LectorXlsx x(carpeta + "/combinada.xlsx");
    ASSERT_TRUE(x.valido());
    EXPECT_EQ(x.Hojas(), QStringList{"ZAPATA COMBINADA"});
    EXPECT_EQ(x.Celda(1, "B4").valor, "ZAPATA COMBINADA RECTANGULAR");
    EXPECT_EQ(x.Celda(1, "B6").valor, "DATOS GENERALES Y RESULTADOS");
    EXPECT_EQ(x.Celda(1, "B7").valor, "ZAPATA: B");
    EXPECT_EQ(x.Celda(1, "B9").valor, "DATOS GENERALES");
    EXPECT_EQ(x.Celda(1, "B11").valor, "Separación S = 4.00 m") << "texts arrive trimmed";
    const QMap<int, double> anchos = x.AnchosColumna(1);
    for (const auto& [columna, ancho] : {std::pair{1, 6.0}, std::pair{2, 50.0}, std::pair{3, 1.0}})
      EXPECT_NEAR(anchos.value(columna), ancho, 0.72) << "column " << columna;
    EXPECT_EQ(x.PanelInmovilizado(1), "C7");
    // The geometry at D7, the diagrams and the reinforcement under it in column D: side by side
    // they would make the sheet, printed one page wide, too small to read.
    const QStringList anclas = x.AnclasImagenes(1);
    ASSERT_EQ(anclas.size(), 3);
    EXPECT_EQ(anclas[0], "D7");
    const QList<prueba::ImagenLeida> colocadas = x.Imagenes(1);
    ASSERT_EQ(colocadas.size(), 3);
    for (int k : {1, 2}) {
      EXPECT_EQ(colocadas[k].columna1, colocadas[0].columna1);
      EXPECT_GT(colocadas[k].fila1, colocadas[k - 1].fila2) << "no picture over another";
    }
  }
}

TEST_F(VentanaCombinada, LaHerramientaDelProgramaAbreLaVentana) {
  RegistrarCombinadaRectangular();
  const Abridor abrir = BuscarAbridor("ID_ZapatasC");
  ASSERT_TRUE(abrir);
  Guion g;
  abrir();
  EXPECT_EQ(g.ventanas, QStringList{"CombinadaRectangular"});
}

}  // namespace

