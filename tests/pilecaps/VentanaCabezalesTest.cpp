// The pile-cap window driven through its controls offscreen: the life of a cap through its
// dialogs, the list and the move buttons, the general data, a design the window refuses, the
// reports and exports, the capture of building reactions and the toolbar's opener.
#include <gtest/gtest.h>

#include <tuple>

#include <algorithm>
#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "Apoyo.h"
#include "Guion.h"
#include "PasosVentana.h"
#include "PasosExportacion.h"
#include "ReporteRechazos.h"
#include "VentanaProyecto.h"
#include "controls/combo/VyrCombo.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/panel/VyrPanel.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/progressbar/VyrProgressBar.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Caminos.h"
#include "controls/base/Twips.h"
#include "core/engine/Estado.h"
#include "footings/engine/Reacciones.h"
#include "footings/ui/ReaccionesEdificio10.h"
#include "pilecaps/engine/DatosCabezal.h"
#include "pilecaps/engine/DisenoCabezales.h"
#include "pilecaps/engine/GraficoCabezales.h"
#include "diseno/engine/BaseReporte.h"
#include "diseno/ui/SuperficieVentana.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"
#include "pilecaps/ui/CabezalDatos.h"
#include "pilecaps/ui/ExternaCasos.h"
#include "pilecaps/engine/CasosExternos.h"
#include "controls/long/VyrLong.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "mat/engine/EstadoLosaF.h"
#include "platform/grid/Grid.h"
#include "pilecaps/ui/CabezalNueva.h"
#include "pilecaps/ui/Cabezales.h"
#include "pilecaps/ui/CabezalesG.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LectorXlsx.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/Reportes.h"
#include "reports/ui/ArchivosExportados.h"
#include "shell/ui/Abridores.h"
#include "shell/ui/Escritorio.h"
#include "support/Soporte.h"

using namespace cimbra;
using prueba::Guion;
using prueba::Teclear;

namespace {

void PulsarCab(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

QStringList ListaCab(Cabezales& w) {
  QStringList nombres;
  for (int i = 1; i <= w.Spread3->filas(); ++i) nombres << w.Spread3->texto(1, i);
  return nombres;
}

QStringList HojaCab(Cabezales& w) {
  QStringList filas;
  for (int i = 1; i <= w.Spread1->filas(); ++i) filas << w.Spread1->texto(1, i);
  return filas;
}

QString FilaCabezal(const QString& nombre, double p, int np, double diam = 0.5, double ax = 0.4, double ay = 0.4) {
  return QStringLiteral("INSERT INTO CabezalesP (Nombre, Titulo, P, MX, MY, NP, Diam, AX, AY, OpcionSeparacion) "
                        "VALUES ('%1', 'CABEZAL %1', %2, 5, 3, %3, %4, %5, %6, 0)")
      .arg(nombre)
      .arg(p)
      .arg(np)
      .arg(diam)
      .arg(ax)
      .arg(ay);
}

class VentanaCabezales : public prueba::VentanaProyecto {};

}  // namespace

TEST_F(VentanaCabezales, VidaDeUnCabezalPorSusDialogos) {
  Filas({FilaCabezal("C-5", 120, 3)});
  Cabezales w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(ListaCab(w), QStringList{"C-5"});
  EXPECT_TRUE(w.windowTitle().startsWith("CABEZALES DE PILOTES (MÉTODO DE LA BIELAS)  PROYECTO:["));
  EXPECT_EQ(HojaCab(w).value(0), "CABEZAL: C-5");
  EXPECT_EQ(w.Spread1->texto(1, 0), "Datos y Resultados") << "the sheet keeps its heading after the fill";
  EXPECT_NEAR(w.Spread1->altoFila(1), 18.0, 0.5) << "the cap's sheet keeps its rows 18 high";
  const QAction* editar = w.findChild<QAction*>("ID_Editar");
  ASSERT_NE(editar, nullptr);
  EXPECT_EQ(editar->text(), "Editar la Zapata Seleccionada...") << "the pop-up menu's first entry";
  // The view buttons' tips, each under its title.
  ASSERT_EQ(w.BotonesVista.size(), 2u);
  EXPECT_EQ(prueba::TipDe(w.BotonesVista[0]),
            (std::pair<QString, QString>{"Mostra la geometría del cabezal seleccionado. ", "Geometría"}));
  EXPECT_EQ(prueba::TipDe(w.BotonesVista[1]),
            (std::pair<QString, QString>{"Mostrar el refuerzo del cabezal seleccionado. ", "Refuerzo"}));
  // Zooming out stops at 0.4 here.
  FactorZoom = 0.55;
  for (const double esperado : {0.45, 0.4, 0.4}) {
    w.findChild<QAction*>("ID_ZoomOut")->trigger();
    EXPECT_NEAR(FactorZoom, esperado, 1e-9);
  }
  w.findChild<QAction*>("ID_ZoomExtents")->trigger();

  Guion g;
  g.Paso("CabezalNueva", [&](QWidget* d) {
    auto* n = static_cast<CabezalNueva*>(d);
    Teclear(n->Text1, " c-5 ", false);
    Teclear(n->Text2, "CABEZAL NUEVO", false);
    PulsarCab(n->Button1);  // refused: the name exists
    EXPECT_TRUE(n->isVisible());
    Teclear(n->Text1, " c-1 ", false);
    Teclear(n->Text2, "   ", false);
    PulsarCab(n->Button1);  // refused: blank title, no message
    Teclear(n->Text2, " CABEZAL NUEVO ", false);
    PulsarCab(n->Button1);
  });
  g.Paso("CabezalDatos", [&](QWidget* d) {
    auto* c = static_cast<CabezalDatos*>(d);
    EXPECT_EQ(c->LabelNombre->text(), "TIPO: C-1");
    EXPECT_EQ(c->Combo1->ListIndex(), 0) << "a new cap starts on one pile";
    EXPECT_EQ(c->TextoSeparacion(), "") << "one pile: no spacing shown";
    EXPECT_EQ(c->Double4->Value(), "0.5");
    EXPECT_EQ(c->Double5->Value(), "0.4");
    PulsarCab(c->QzButton2);  // P = 0: refused without a message
    Teclear(c->Double1, "150");
    Teclear(c->Double2, "-8");
    // The type list counts once it has been dropped down.
    emit c->Combo1->DropDown();
    c->Combo1->SetListIndex(3);
    emit c->Combo1->Click();
    EXPECT_EQ(c->TextoSeparacion(), "1.25") << "2.5 x 0.5 m with two decimals";
    // A diameter confirmed with Enter is the one the spacing shows at once, then the one typed first again.
    Teclear(c->Double4, "0.6");
    EXPECT_EQ(c->TextoSeparacion(), "1.50");
    Teclear(c->Double4, "0.5");
    EXPECT_EQ(c->TextoSeparacion(), "1.25");
    c->Option2->SetValue(true);
    EXPECT_EQ(c->R1->text(), "1.5") << "the option shows the stored diameter times 3";
    Teclear(c->Double6, "0");
    Teclear(c->Text1, "", false);
    Teclear(c->Text1, "   ", false);
    PulsarCab(c->QzButton2);  // blank title: message
    Teclear(c->Text1, "CABEZAL DE CUATRO", false);
    PulsarCab(c->QzButton2);
    EXPECT_TRUE(c->Guardado());
    EXPECT_TRUE(c->isVisible()) << "the dialog stays open after a save";
    EXPECT_FALSE(c->Modificado());
    PulsarCab(c->QzButton1);
  });
  PulsarCab(w.QzButton1);
  ASSERT_TRUE(g.PasosCumplidos());
  QStringList textos;
  for (const auto& m : g.mensajes) textos << m.texto;
  ASSERT_EQ(textos.size(), 2);
  EXPECT_TRUE(textos[0].startsWith("El Cabezal: C-5\n")) << textos[0].toStdString();
  EXPECT_TRUE(textos[0].endsWith("Este Cabezal de Pilotes ya Existe en el Proyecto... \n"));
  EXPECT_EQ(g.mensajes[0].encabezado, "Crear Nueva Zapata...");
  EXPECT_EQ(textos[1], "¡Debe entrar el Título del Cabezal!");

  // The new cap closes the list, selected there, until the list is read again.
  EXPECT_EQ(ListaCab(w), (QStringList{"C-5", "C-1"}));
  EXPECT_EQ(w.FilaActiva(), 2);
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM CabezalesP WHERE Nombre = ?", {"C-1"});
  EXPECT_EQ(rs.texto("Titulo"), "CABEZAL DE CUATRO");
  EXPECT_DOUBLE_EQ(rs.numero("P"), 150);
  EXPECT_DOUBLE_EQ(rs.numero("MX"), -8);
  EXPECT_EQ(static_cast<int>(rs.numero("NP")), 3);
  EXPECT_DOUBLE_EQ(rs.numero("AY"), 0.4) << "an AY of 0 is saved as AX";
  EXPECT_EQ(static_cast<int>(rs.numero("OpcionSeparacion")), 1);
  const QStringList hoja = HojaCab(w);
  ASSERT_EQ(hoja.size(), 29);
  EXPECT_EQ(hoja[0], "CABEZAL: C-1");
  EXPECT_EQ(hoja[8], " Número de Pilotes = 4");
  EXPECT_EQ(hoja[10], " 3.0 Diámetro del Pilote = 1.50 m");
  EXPECT_EQ(hoja.last(), "");

  // Step through the list with the move buttons.
  w.Spread3->fijarCeldaActiva(1, 1);
  QApplication::processEvents();
  EXPECT_EQ(DatosCabezal.Nombre, "C-5");
  EXPECT_FALSE(w.BtoMove[0]->Enabled());
  EXPECT_TRUE(w.BtoMove[1]->Enabled());
  PulsarCab(w.BtoMove[1]);
  EXPECT_EQ(w.FilaActiva(), 2);
  EXPECT_EQ(DatosCabezal.Nombre, "C-1");
  EXPECT_TRUE(w.BtoMove[0]->Enabled());
  EXPECT_FALSE(w.BtoMove[1]->Enabled());

  // Editing and closing at once asks nothing and saves nothing.
  g.Paso("CabezalDatos", [&](QWidget* d) { PulsarCab(static_cast<CabezalDatos*>(d)->QzButton1); });
  const int antes = g.mensajes.size();
  PulsarCab(w.QzButton5);
  EXPECT_EQ(g.mensajes.size(), antes);

  // Delete: the title with the name in brackets, then the question; "No" keeps the row, "Sí"
  // removes it.
  g.Responder({0, 1});
  PulsarCab(w.QzButton6);
  EXPECT_EQ(g.mensajes.last().texto,
            "CABEZAL DE CUATRO ( C-1 )\n¿Esta Usted Seguro de Eliminar el Cabezal Seleccionado?");
  EXPECT_EQ(g.mensajes.last().encabezado, "Eliminar Cabezales...");
  EXPECT_EQ(ListaCab(w), (QStringList{"C-5", "C-1"}));
  PulsarCab(w.QzButton6);
  EXPECT_EQ(ListaCab(w), QStringList{"C-5"});
}

TEST_F(VentanaCabezales, LasCajasDelCabezalNuevoEnSuAncho) {
  CabezalNueva n;
  n.show();
  QApplication::processEvents();
  const auto* marco = n.findChild<VyrFrame*>(QStringLiteral("QzFrame1"));
  ASSERT_NE(marco, nullptr);
  const auto* etiqueta = marco->findChild<QLabel*>(QStringLiteral("Label1"));
  ASSERT_NE(etiqueta, nullptr);
  // The name's box is the short one, the title's the long one; both start right of their labels.
  const std::pair<const QWidget*, int> cajas[] = {{n.Text1, 2565}, {n.Text2, 4575}};
  for (const auto& [caja, twips] : cajas) {
    EXPECT_EQ(caja->width(), PixelesDeTwips(twips)) << caja->objectName().toStdString();
    EXPECT_GT(caja->x(), etiqueta->geometry().right()) << caja->objectName().toStdString();
    EXPECT_LE(caja->geometry().right(), marco->contentsRect().right()) << caja->objectName().toStdString();
  }
  EXPECT_EQ(n.Text1->x(), n.Text2->x());
  // The frame, the labels and the boxes at their form's places (twips), the labels right-aligned
  // ending where their places end.
  const auto twips = [](int x, int y, int w, int h) {
    return QRect(PixelesDeTwips(x), PixelesDeTwips(y), PixelesDeTwips(w), PixelesDeTwips(h));
  };
  EXPECT_EQ(marco->geometry(), twips(210, 30, 6255, 2865));
  const auto* etiqueta2 = marco->findChild<QLabel*>(QStringLiteral("Label2"));
  ASSERT_NE(etiqueta2, nullptr);
  const std::tuple<const QLabel*, const QWidget*, QRect, QRect> filas[] = {
      {etiqueta, n.Text1, twips(330, 720, 765, 315), twips(1170, 660, 2565, 375)},
      {etiqueta2, n.Text2, twips(330, 1200, 765, 315), twips(1170, 1140, 4575, 375)}};
  for (const auto& [rotulo, caja, lugarRotulo, lugarCaja] : filas) {
    const std::string que = caja->objectName().toStdString();
    EXPECT_EQ(caja->geometry(), lugarCaja) << que;
    EXPECT_EQ(rotulo->geometry().right(), lugarRotulo.right()) << que;
    EXPECT_EQ(rotulo->y(), lugarRotulo.y()) << que;
    EXPECT_TRUE(rotulo->alignment() & Qt::AlignRight) << que;
  }
  // Accept and cancel, the tick and the cross without caption, 795 x 675 twips, in the frame under
  // the title at 2340 and 3150 twips, 1770 down (lower only as far as the title box reaches).
  const QRect titulo(n.Text2->mapTo(marco, QPoint(0, 0)), n.Text2->size());
  for (const VyrButton* b : {n.Button1, n.Button2}) {
    const std::string que = b->objectName().toStdString();
    EXPECT_EQ(b->height(), PixelesDeTwips(675)) << que;
    EXPECT_EQ(b->width(), PixelesDeTwips(795)) << que;
    EXPECT_TRUE(b->Caption().isEmpty()) << que;
    EXPECT_FALSE(b->Picture().isNull()) << que;
    ASSERT_TRUE(marco->isAncestorOf(b)) << que;
    const QRect r(b->mapTo(marco, QPoint(0, 0)), b->size());
    EXPECT_TRUE(marco->contentsRect().contains(r)) << que;
    EXPECT_GT(r.top(), titulo.bottom()) << que;
  }
  EXPECT_EQ(n.Button1->y(), n.Button2->y());
  EXPECT_EQ(n.Button2->x() - n.Button1->geometry().right() - 1, PixelesDeTwips(15));
  EXPECT_EQ(n.Button1->x(), PixelesDeTwips(2340));
  EXPECT_EQ(n.Button1->y(), std::max(PixelesDeTwips(1770), titulo.bottom() + 1));
}

TEST_F(VentanaCabezales, AltaQueElProyectoNoTomaDejaElDialogoAbierto) {
  // The project refuses every new cap, as a full disk or a locked file would; then takes it again.
  Cabezales w;
  w.show();
  QApplication::processEvents();
  Guion g;
  bool abiertoTrasFallar = false;
  g.Paso("CabezalNueva", [&](QWidget* d) {
    auto* n = static_cast<CabezalNueva*>(d);
    Teclear(n->Text1, "C-9", false);
    Teclear(n->Text2, "CABEZAL QUE NO ENTRA", false);
    SimularDiscoLleno(true);
    PulsarCab(n->Button1);
    SimularDiscoLleno(false);
    abiertoTrasFallar = n->isVisible();
    PulsarCab(n->Button1);
  });
  g.Paso("CabezalDatos", [&](QWidget* d) { PulsarCab(static_cast<CabezalDatos*>(d)->QzButton1); });
  PulsarCab(w.QzButton1);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_TRUE(abiertoTrasFallar) << "a failed save is not reported as created";
  ASSERT_GE(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto, "¡No se pudo crear el cabezal en el proyecto!");
  EXPECT_EQ(g.mensajes[0].encabezado, "Crear Nueva Zapata...");
  // The window is modal itself: the script may catch it between its dialogs.
  QStringList dialogos = g.ventanas;
  dialogos.removeAll(w.objectName());
  EXPECT_EQ(dialogos, (QStringList{"CabezalNueva", "CabezalDatos"})) << "the data dialog only for the cap the project took";
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "CabezalesP");
  EXPECT_EQ(rs.cantidad(), 1) << "the refused row is not written later beside the taken one";
  EXPECT_EQ(ListaCab(w), QStringList{"C-9"});
}

TEST_F(VentanaCabezales, DatosGeneralesYDisenoRechazado) {
  // A column larger than the cap of one pile: the design refuses it and nothing is drawn.
  Filas({FilaCabezal("A", 80, 0, 0.5, 1.2, 1.2), FilaCabezal("B", 150, 6)});
  Cabezales w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(DatosCabezal.Nombre, "A");
  EXPECT_EQ(w.MensajeRechazo(), "La columna es mayor que el cabezal.");
  EXPECT_EQ(HojaCab(w).value(2), "La columna es mayor que el cabezal.");
  EXPECT_TRUE(w.Picture1 != nullptr);
  w.Spread3->fijarCeldaActiva(1, 2);
  QApplication::processEvents();
  ASSERT_EQ(DatosCabezal.Nombre, "B");
  EXPECT_TRUE(w.MensajeRechazo().isEmpty());
  const double asx4200 = DatosCabezal.ASX;

  Guion g;
  g.Paso("CabezalesG", [&](QWidget* d) {
    auto* c = static_cast<CabezalesG*>(d);
    EXPECT_EQ(c->Long1->Value(), "250");
    EXPECT_EQ(c->Long2->Value(), "4200");
    Teclear(c->Long2, "2800");
    PulsarCab(c->QzButton8);
  });
  PulsarCab(w.QzButton7);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(DatosGeneralesDiseno.FY, 2800);
  EXPECT_NEAR(DatosCabezal.ASX, asx4200 * 4200 / 2800, 1e-9) << "the cap on screen is designed again";
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "ZapatasGR");
  EXPECT_EQ(static_cast<int>(rs.numero("FY")), 2800);
  EXPECT_EQ(static_cast<int>(rs.numero("FC")), 250);
  // Esc leaves the table as it was.
  g.Paso("CabezalesG", [&](QWidget* d) {
    Teclear(static_cast<CabezalesG*>(d)->Long2, "5000");
    QTest::keyClick(d, Qt::Key_Escape);
  });
  PulsarCab(w.QzButton7);
  EXPECT_EQ(DatosGeneralesDiseno.FY, 2800);
}

// General data out of range in the file (FY = 1e308 once designed "Refuerzo ASX = 0.00 cm2")
// stop every design with the message naming file, table and column, until the general-data
// dialog stores sound values: then the cap on screen is designed.
TEST_F(VentanaCabezales, DatosGeneralesDelArchivoFueraDeRangoDetienenElDiseno) {
  Filas({FilaCabezal("B", 150, 6), "DELETE FROM ZapatasGR",
         "INSERT INTO ZapatasGR (Qadm, FC, FY, D8, FactorB, FS) VALUES (2, 250, 1e308, 0.05, 1, 1.55)"});
  Guion g;
  Cabezales w;
  w.show();
  QApplication::processEvents();
  const QString mensaje = "¡El archivo " + QFileInfo(archivo).fileName() +
                          " tiene en la tabla ZapatasGR, columna FY, un valor que no es válido o está fuera de rango!";
  ASSERT_FALSE(g.mensajes.isEmpty());
  EXPECT_EQ(g.mensajes[0].texto, mensaje);
  EXPECT_TRUE(HojaCab(w).join(' ').contains(mensaje)) << HojaCab(w).join('|').toStdString();
  for (const QString& t : HojaCab(w)) EXPECT_FALSE(t.contains("Refuerzo")) << t.toStdString();

  g.Paso("CabezalesG", [&](QWidget* d) {
    auto* c = static_cast<CabezalesG*>(d);
    Teclear(c->Long2, "4200");
    PulsarCab(c->QzButton8);
  });
  PulsarCab(w.QzButton7);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(DatosGeneralesDiseno.FY, 4200);
  EXPECT_FALSE(HojaCab(w).contains(mensaje));
  EXPECT_GT(DatosCabezal.ASX, 0.0) << "designed again with the stored values";
}

// The result report prints the general data the caps' design takes and none it refuses: their
// depths rest on the piles, so f'c and the cover do not stop a design, and fy of 0 stops the ties
// of a cap of several piles but not a cap on one pile, which is designed with it.
TEST_F(VentanaCabezales, ReporteConLosDatosGeneralesQueElDisenoToma) {
  const struct {
    const char* que;
    const char* generales;  // FC, FY, D8
    int np;                 // 0: one pile
    bool disenado;
  } casos[] = {
      {"f'c 0", "0, 4200, 0.05", 1, true},
      {"cover 99999", "250, 4200, 99999", 1, true},
      {"fy 0, two piles", "250, 0, 0.05", 1, false},
      {"fy 0, one pile", "250, 0, 0.05", 0, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    Filas({"DELETE FROM CabezalesP", FilaCabezal("C-2", 100, c.np), "DELETE FROM ZapatasGR",
           QStringLiteral("INSERT INTO ZapatasGR (Qadm, FC, FY, D8, FactorB, FS) VALUES (2, %1, 1, 1.55)").arg(c.generales)});
    Guion g;
    Cabezales w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.RechazoElemento().isEmpty(), c.disenado) << w.RechazoElemento().toStdString();
    RevisarGeneralesImpresos(g, w, true, {"FC", "FY", "D8"});
    w.close();
  }
}

TEST_F(VentanaCabezales, ReportesYExportaciones) {
  // D-1, one pile, is designed after the nine-pile cap: nothing of that one may reach its rows.
  Filas({FilaCabezal("C-2", 100, 1), FilaCabezal("C-3", 130, 2), FilaCabezal("C-9", 420, 9, 0.6, 0.7, 0.7),
         FilaCabezal("D-1", 45, 0, 0.6)});
  prueba::ConVistas<Cabezales> w;
  w.show();
  QApplication::processEvents();
  w.Spread3->fijarCeldaActiva(1, 2);
  QApplication::processEvents();
  ASSERT_EQ(DatosCabezal.Nombre, "C-3");
  Guion g;
  const QString carpeta = prueba::CarpetaNueva("exportaciones-cabezales");
  prueba::GuardarExportacionesEn(carpeta, "cabezal");

  // Result report: one row per cap from the template Cabezales.
  g.Paso("ImpreReport", &prueba::ExportarReportePdf);
  w.ReporteResultados();
  ASSERT_TRUE(QFile::exists(carpeta + "/reporte.pdf"));
  EXPECT_GT(QFileInfo(carpeta + "/reporte.pdf").size(), 1000);
  QFile::remove(carpeta + "/reporte.pdf");
  {
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "Cabezales"});
    const auto filas = base.Filas("Cabezales");
    ASSERT_EQ(filas.size(), 4);
    EXPECT_EQ(filas[0].value("Nombre").toString(), "C-2");
    EXPECT_EQ(filas[2].value("Numero").toInt(), 3);
    EXPECT_EQ(filas[2].value("NP").toInt(), 9);
    EXPECT_GT(filas[2].value("ASX").toDouble(), 0.0);
    EXPECT_EQ(filas[1].value("Titulo").toString(), "CABEZAL C-3");
    EXPECT_EQ(base.Filas("Generales")[0].value("FC").toInt(), 250);
    // Each row holds what its type's design computes and nothing else: the one-pile cap has no
    // pile load, spacing or ties; the three-pile cap its f1 and f2 but no row spacing f or TY.
    struct Aplica {
      int fila;
      const char* columna;
      bool valor;
    };
    for (const Aplica& a : {Aplica{3, "RP", false}, {3, "E", false}, {3, "F", false}, {3, "Tx", false},
                            {3, "L1", true}, {3, "H", true}, {2, "RP", true}, {2, "TY", true}, {2, "F", false},
                            {1, "F1", true}, {1, "F", false}, {1, "TY", false}, {1, "C", true}, {1, "C1", true},
                            {2, "C1", false}, {3, "C1", false}, {0, "g", false}})
      EXPECT_EQ(!filas[a.fila].value(a.columna).isNull(), a.valor) << a.fila << " " << a.columna;
    // The corner chamfer is the whole of which C is half.
    EXPECT_DOUBLE_EQ(filas[1].value("C1").toDouble(), 2 * filas[1].value("C").toDouble());
    EXPECT_GT(filas[2].value("RP").toDouble(), 0.0);
    // The printed block of the one-pile cap leaves those fields out.
    const ReporteArmado reporte = AbrirReporteIndice(8);
    ASSERT_EQ(reporte.bloques.size(), 4);
    QStringList etiquetas;
    for (const GrupoArmado& grupo : reporte.bloques[3].grupos) {
      EXPECT_NE(grupo.titulo, QStringLiteral("Resultados: bielas y tirantes")) << "a one-pile cap has no ties";
      for (const ValorArmado& v : grupo.valores) etiquetas << v.etiqueta;
    }
    EXPECT_TRUE(etiquetas.contains(QStringLiteral("Largo")));
    for (const char* ausente : {"Reacción máxima de un pilote", "Distancia entre filas", "Fuerza del tirante X"})
      EXPECT_FALSE(etiquetas.contains(QString::fromUtf8(ausente))) << ausente;
    // ...and prints the stirrups and hoops its drawing shows; a cap on several piles prints none.
    QHash<QString, QString> estribos;
    for (const GrupoArmado& grupo : reporte.bloques[3].grupos)
      for (const ValorArmado& v : grupo.valores) estribos.insert(v.etiqueta, v.valor);
    const DatosCabezalT elegido = DatosCabezal;
    DatosCabezalT uno;
    uno.Nombre = QStringLiteral("D-1");
    uno.P = 45;
    uno.NP = 0;
    uno.Diam = 0.6;
    uno.AX = uno.AY = 0.4;
    ASSERT_EQ(CalcularCabezal(uno, 4200), QString());
    DatosCabezal = uno;
    Superficie dibujo(933, 633);
    DibujarRefuerzoCabezal(dibujo);
    DatosCabezal = elegido;
    QStringList rotulos;
    for (const EtiquetaColocada& e : dibujo.Etiquetas()) rotulos << e.texto;
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Estribos: ") + estribos.value(QStringLiteral("Estribos"))))
        << rotulos.join('|').toStdString();
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Cercos ") + estribos.value(QStringLiteral("Cercos"))))
        << rotulos.join('|').toStdString();
    EXPECT_EQ(estribos.value(QStringLiteral("Estribos")), QStringLiteral("E 1/2\"@15 2R"));
    for (int b = 0; b < 3; ++b)
      for (const GrupoArmado& grupo : reporte.bloques[b].grupos)
        for (const ValorArmado& v : grupo.valores) EXPECT_NE(v.etiqueta, QStringLiteral("Estribos")) << b;
  }
  EXPECT_EQ(DatosCabezal.Nombre, "C-3") << "the selection is kept";
  EXPECT_EQ(HojaCab(w).first(), "CABEZAL: C-3");

  // Drawing report: both views of every cap.
  prueba::PasosReporteGrafico(g);
  PulsarCab(w.QzButton11);
  EXPECT_TRUE(QFile::exists(carpeta + "/reporte.pdf"));
  {
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "Grafico", "Cabezales"});
    EXPECT_TRUE(base.Filas("Cabezales").isEmpty()) << "the drawing report starts from a fresh report database";
    const auto pictures = base.Filas("Grafico");
    ASSERT_EQ(pictures.size(), 8);
    EXPECT_EQ(pictures[7].value("Numero").toInt(), 8);
    // Each view fills its picture as on screen: its ink spans nearly the whole width or height
    // and stays off the edges (before, the wide two-view layout used a band across the middle).
    for (const auto& fila : pictures) {
      const QImage img = QImage::fromData(fila.value("Grafico").toByteArray());
      ASSERT_FALSE(img.isNull());
      QRect tinta;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
          if (img.pixel(x, y) != qRgb(255, 255, 255)) tinta |= QRect(x, y, 1, 1);
      const int n = fila.value("Numero").toInt();
      EXPECT_TRUE(tinta.width() >= 0.85 * img.width() || tinta.height() >= 0.85 * img.height())
          << "picture " << n << ": ink " << tinta.width() << " x " << tinta.height() << " of " << img.width() << " x "
          << img.height();
      EXPECT_TRUE(tinta.left() > 0 && tinta.top() > 0 && tinta.right() < img.width() - 1 &&
                  tinta.bottom() < img.height() - 1)
          << "picture " << n;
    }
    EXPECT_EQ(base.Filas("Generales")[0].value("Titulo").toString(), "CABEZALES DE PILOTES");
  }
  EXPECT_EQ(w.Vista(), 0);
  EXPECT_EQ(ModoExportacion, 0);
  // The progress bar shows the share done after each cap, or after each view of the selected one.
  struct Progreso {
    const char* caso;
    bool todas;
    QList<float> valores;
  };
  for (const Progreso& c : {Progreso{"every cap", true, {25, 50, 75, 100}}, Progreso{"the selected one", false, {50, 100}}}) {
    SCOPED_TRACE(c.caso);
    const QList<float> valores = prueba::ProgresoReporteGrafico(g, w, c.todas);
    EXPECT_EQ(valores, c.valores);
  }
  OpcionAlcanceGrafico[0] = 1;

  // Drawing export at 14000 x 9500 twips.
  prueba::PasoExportarPantalla(g);
  PulsarCab(w.Button1);
  EXPECT_EQ(QImage(carpeta + "/cabezal.bmp").size(), QSize(933, 633));

  // Workbook: the sheet's lines from B7, the two views at D7 and beside it.
  prueba::PasosLibro(g);
  PulsarCab(w.QzExcel);
  FijarSelectorGuardar({});
  ASSERT_TRUE(QFile::exists(carpeta + "/cabezal.xlsx"));
  EXPECT_EQ(g.mensajes.last().texto, "¿Desea Abrir el Archivo Creado de Excel?");
  EXPECT_EQ(OpcionCuadricula, -1);
  if (prueba::HayUnzip()) {
    prueba::LectorXlsx x(carpeta + "/cabezal.xlsx");
    ASSERT_TRUE(x.valido());
    EXPECT_EQ(x.Hojas(), QStringList{"CABEZALES DE PILOTES"});
    EXPECT_EQ(x.Celda(1, "B4").valor, "CABEZALES DE PILOTES POR MÉTODO DE LAS BIELAS");
    EXPECT_EQ(x.Celda(1, "B6").valor, "DATOS GENERALES Y RESULTADOS");
    EXPECT_EQ(x.Celda(1, "B7").valor, "CABEZAL: C-3");
    EXPECT_EQ(x.Celda(1, "B9").valor, "DATOS GENERALES");
    const QStringList anclas = x.AnclasImagenes(1);
    ASSERT_EQ(anclas.size(), 2);
    EXPECT_EQ(anclas[0], "D7");
    const QMap<int, double> anchos = x.AnchosColumna(1);
    for (const auto& [columna, ancho] : {std::pair{1, 6.0}, std::pair{2, 50.0}, std::pair{3, 1.0}, std::pair{9, 30.0}})
      EXPECT_NEAR(anchos.value(columna), ancho, 0.72) << "column " << columna;
    // Printed, the sheet's text and both views' text read at 8 points or more.
    std::vector<double> puntos;
    for (int vista = 0; vista < 2; ++vista) puntos.push_back(w.PuntosTextoVista(vista, QSize(600, 500)));
    prueba::RevisarImpresionLegible(x, 1, x.FuenteNormal().tamano, puntos);
  }
}

namespace {

// Labels that a dimension's line, tick or arrowhead (pure red) or a pile's disc runs through, seen
// in the pixels under each placed label's box: what a reader of the page would see, whatever the
// obstacles the drawing registered.
QStringList RotulosTapados(Superficie& s) {
  const QImage img = s.Imagen();
  const int k = img.width() / std::max(1, s.ScaleWidth());
  QStringList tapados;
  for (const EtiquetaColocada& e : s.Etiquetas()) {
    int rojo = 0, pilote = 0;
    const QRect caja = QRect(e.caja.topLeft() * k, e.caja.size() * k).intersected(img.rect());
    for (int y = caja.top(); y <= caja.bottom(); ++y)
      for (int x = caja.left(); x <= caja.right(); ++x) {
        const QRgb c = img.pixel(x, y) & 0xFFFFFF;
        if (c == 0xFF0000) ++rojo;
        if (c == 0x8C9190) ++pilote;
      }
    if (rojo > 0 || pilote > 0)
      tapados << QStringLiteral("\"%1\": %2 px de cota, %3 px de pilote").arg(e.texto).arg(rojo).arg(pilote);
  }
  return tapados;
}

}  // namespace

TEST_F(VentanaCabezales, GraficosDelReporteYVistasSinRotulosTapados) {
  // The sample project's caps of 7, 8 and 10 piles, whose pages and screen showed values run into
  // one another, onto ticks and arrowheads and into a pile.
  Filas({QStringLiteral("INSERT INTO CabezalesP (Nombre, Titulo, P, MX, MY, NP, Diam, AX, AY, OpcionSeparacion) VALUES "
                        "('CP-7', 'CABEZAL HEXAGONAL DE SIETE PILOTES EJE C-4', 320, 22, 14, 7, 0.50, 0.55, 0.55, 0), "
                        "('CP-8', 'CABEZAL DE OCHO PILOTES EJE C-3', 360, 25, 15, 8, 0.60, 0.60, 0.60, 0), "
                        "('CP-10', 'CABEZAL DE DIEZ PILOTES EJE D-2', 470, 35, 20, 10, 0.60, 0.70, 0.60, 1)")});
  Cabezales w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(w.Spread3->filas(), 3);
  for (int fila = 1; fila <= 3; ++fila) {
    w.ColoqueElemento(fila);
    QApplication::processEvents();
    SCOPED_TRACE(DatosCabezal.Nombre.toStdString());
    for (int vista : {0, 1}) {
      SCOPED_TRACE(vista);
      // The report's picture, as its page shows it (print resolution) and one to one.
      for (int resolucion : {1, ResolucionGraficosReporte}) {
        const QSize tam = w.TamanoGraficoReporte();
        Superficie s(tam.width(), tam.height());
        s.FijarResolucion(resolucion);
        ASSERT_TRUE(w.DibujarGraficoReporte(s, vista));
        EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
        EXPECT_TRUE(RotulosTapados(s).isEmpty()) << "page: " << RotulosTapados(s).join('\n').toStdString();
      }
      // The screen's view at the sizes of the window's drawing on a small and a wide screen.
      for (const QSize tam : {QSize(933, 633), QSize(1000, 620), QSize(1540, 900)}) {
        Superficie pantalla(tam.width(), tam.height());
        if (vista == 0) DibujarGeometriaCabezal(pantalla);
        else DibujarRefuerzoCabezal(pantalla);
        EXPECT_TRUE(RevisarEtiquetas(pantalla).isEmpty()) << RevisarEtiquetas(pantalla).join('\n').toStdString();
        EXPECT_TRUE(RotulosTapados(pantalla).isEmpty()) << "screen: " << RotulosTapados(pantalla).join('\n').toStdString();
      }
    }
  }
}

TEST_F(VentanaCabezales, CapturaDeReaccionesEnElDialogo) {
  Filas({FilaCabezal("C-1", 10, 1)});
  const QString reacciones = prueba::ArchivoReacciones("captura-cabezal");
  Cabezales w;
  w.show();
  QApplication::processEvents();
  int pedidos = 0;
  FijarDialogoArchivo([&](QWidget*, const PeticionArchivo& p, QString* elegido) {
    EXPECT_EQ(p.titulo, "Reacciones Vuzoduzurer Norvel 2025");
    ++pedidos;
    *elegido = reacciones;
    return true;
  });
  Guion g;
  g.Paso("CabezalDatos", [&](QWidget* d) {
    auto* c = static_cast<CabezalDatos*>(d);
    EXPECT_EQ(prueba::TipDe(c->QzButton3), (std::pair<QString, QString>{"Capturar Cargas en fundaciones del\nprograma Norvel 2025 ",
                                                                    "Capturar de Norvel"}));
    EXPECT_EQ(prueba::TipDe(c->QzButton2),
              (std::pair<QString, QString>{"Salvar la modificaciones realizadas. ", "Salvar Cabezal"}));
    EXPECT_EQ(prueba::TipDe(c->QzButton1), (std::pair<QString, QString>{" Retorno ", ""})) << "no title line";
    PulsarCab(c->QzButton3);
    // Support A-1, case 2: P 41.2, MX 0.64, MY -2.15.
    EXPECT_EQ(c->Double1->Value(), "41.2");
    EXPECT_EQ(c->Double2->Value(), "0.64");
    EXPECT_EQ(c->Double3->Value(), "-2.15");
    EXPECT_TRUE(c->Modificado()) << "a capture counts as a change";
    g.Responder({1});  // closing asks; "Sí" saves
    PulsarCab(c->QzButton1);
  });
  g.Paso("ReaccionesEdificio10", [&](QWidget* d) {
    auto* r = static_cast<ReaccionesEdificio10*>(d);
    ASSERT_EQ(r->Spread1->filas(), 6);
    EXPECT_TRUE(r->Spread1->isColumnHidden(5)) << "no footing area for a cap";
    for (const auto& [columna, texto] : {std::pair{3, "P"}, std::pair{4, "Mx"}, std::pair{5, "My"}})
      EXPECT_EQ(r->Spread1->textoEncabezado(2, columna), texto);
    // Each support's largest load stands out: bold, outlined, on its pink; the filter keeps it alone.
    int marcadas = 0;
    for (int fila = 1; fila <= r->Spread1->filas(); ++fila) {
      const FormatoCelda f = r->Spread1->formato(3, fila);
      const bool marcada = f.fondo == QColor(251, 225, 225);
      EXPECT_EQ(f.negrita, marcada) << fila;
      marcadas += marcada;
    }
    EXPECT_GT(marcadas, 0);
    // Its list of load cases, worded for the caps.
    g.Paso("DCombinaciones", [&](QWidget* l) {
      auto* casos = static_cast<DCombinaciones*>(l);
      EXPECT_EQ(casos->Spread1->textoEncabezado(1, 2), "Cargas de Servicio");
      EXPECT_EQ(casos->QzButton2->Caption(), "Pantalla");
      EXPECT_EQ(casos->size(), QSize(PixelesDeTwips(6375), PixelesDeTwips(6375)));
      ASSERT_GT(casos->Spread1->filas(), 0);
      EXPECT_FALSE(casos->Spread1->texto(2, 1).startsWith(' ')) << "the names as the file holds them";
      casos->close();
    });
    PulsarCab(r->QzButton6);
    // The caps' list is worded as its own: caption, captions and tips of its buttons.
    EXPECT_TRUE(r->windowTitle().startsWith("REACCIONES: [")) << r->windowTitle().toStdString();
    const std::pair<VyrButton*, const char*> rotulos[] = {{r->QzButton7, "Capturar"}, {r->QzButton6, "Combinaciones"},
                                                          {r->QzButton9, "Filtrar"}, {r->QzButton2, "Pantalla"}};
    for (const auto& [boton, caption] : rotulos) EXPECT_EQ(boton->Caption(), caption);
    for (size_t i = 0; i + 1 < std::size(rotulos); ++i)
      EXPECT_LT(rotulos[i].first->x(), rotulos[i + 1].first->x()) << "left to right as listed: " << rotulos[i].second;
    EXPECT_LT(r->QzButton2->x(), r->QzButton8->x()) << "Retorno last";
    EXPECT_EQ(prueba::TipDe(r->QzButton7), (std::pair<QString, QString>{"Capturar el caso seleccionado. ", "Capturar Cargas"}));
    EXPECT_EQ(prueba::TipDe(r->QzButton9),
              (std::pair<QString, QString>{"Filtrar el caso de carga más desfavorable. ", "Filtar Casos"}));
    // A fixed border 9240 twips wide, header rows of 15, no key of its own, and a filter told by
    // the return button's tip, not by the footing's panel.
    EXPECT_FALSE(r->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(r->minimumSize(), r->maximumSize());
    EXPECT_EQ(r->width(), PixelesDeTwips(9240));
    for (int fila = 1; fila <= 3; ++fila) EXPECT_EQ(r->Spread1->altoEncabezado(fila), 15) << fila;
    QTest::keyClick(r, Qt::Key_Escape);
    EXPECT_TRUE(r->isVisible()) << "Esc leaves the list open";
    PulsarCab(r->QzButton9);
    EXPECT_FALSE(r->SSPanel2->isVisible());
    EXPECT_EQ(r->QzButton8->toolTip(), " Quitar el Filtro ");
    PulsarCab(r->QzButton8);
    EXPECT_TRUE(r->isVisible()) << "the first return only takes the filter off";
    EXPECT_EQ(r->QzButton8->toolTip(), " Retorno ");
    r->Spread1->fijarCeldaActiva(3, 2);
    g.Responder({1});
    PulsarCab(r->QzButton7);
  });
  PulsarCab(w.QzButton5);
  FijarDialogoArchivo({});
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(pedidos, 1);
  bool capturada = false;
  for (const auto& m : g.mensajes)
    capturada = capturada || m.texto == "CABEZAL: C-1\n\nCargas de Servicio:\nP = 41.200  MX = 0.640 MY = -2.150\n\n"
                                        "¿Capturar el Caso de Carga?";
  EXPECT_TRUE(capturada);
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "CabezalesP");
  EXPECT_DOUBLE_EQ(rs.numero("P"), 41.2);
  EXPECT_DOUBLE_EQ(rs.numero("MY"), -2.15);
  EXPECT_EQ(HojaCab(w)[4], " P = 41.200 tf");
}

TEST_F(VentanaCabezales, LaHerramientaDelProgramaAbreLaVentana) {
  Filas({FilaCabezal("C-1", 10, 0)});
  RegistrarCabezales();
  const Abridor abrir = BuscarAbridor("ID_CabezalesP");
  ASSERT_TRUE(abrir);
  Guion g;
  abrir();
  EXPECT_EQ(g.ventanas, QStringList{"Cabezales"});
}

// The load-case editor, opened from the cap's data dialog beside the loads: the default cases and
// the standard's combinations with their formulas, the count of cases and its limits, a factor
// of 0 emptied, removing and adding combinations, cancelling and accepting.
TEST_F(VentanaCabezales, CasosYCombinacionesDeCargaDesdeLosDatosDelCabezal) {
  Filas({FilaCabezal("C-5", 120, 3)});
  CasosExternos.clear();
  CombinacionesExternas.clear();
  Cabezales w;
  w.show();
  QApplication::processEvents();
  Guion g;
  const auto abrirEditor = [&](std::function<void(ExternaCasos*)> accion) {
    g.Paso("CabezalDatos", [&, accion](QWidget* d) {
      auto* c = static_cast<CabezalDatos*>(d);
      g.Paso("ExternaCasos", [accion](QWidget* e) { accion(static_cast<ExternaCasos*>(e)); });
      PulsarCab(c->QzButton4);
      PulsarCab(c->QzButton1);
    });
    PulsarCab(w.QzButton5);
    ASSERT_TRUE(g.PasosCumplidos());
  };
  // A first showing has nothing; an edit cancelled keeps nothing.
  abrirEditor([&](ExternaCasos* e) {
    EXPECT_EQ(e->windowTitle(), "Casos y Combinaciones de Carga");
    EXPECT_EQ(e->QzLabel2->Caption(), "Casos de Carga =");
    EXPECT_EQ(e->QzLabel3->Caption(), "(Máximo = 4 casos)");
    EXPECT_EQ(e->Long2->Value(), "0");
    EXPECT_EQ(e->Spread1->filas(), 0);
    EXPECT_EQ(e->Spread2->filas(), 0);
    PulsarCab(e->QzButton4);
    PulsarCab(e->QzButton6);
  });
  EXPECT_TRUE(CasosExternos.empty());
  EXPECT_EQ(CambioJuntas, 0);

  abrirEditor([&](ExternaCasos* e) {
    // Accepting with no case is refused and the dialog stays.
    g.Responder({1});
    PulsarCab(e->QzButton8);
    EXPECT_TRUE(e->isVisible());
    PulsarCab(e->QzButton4);
    EXPECT_EQ(e->Long2->Value(), "4");
    EXPECT_EQ(e->Spread1->texto(2, 3), "Sismo en Dirección X");
    EXPECT_EQ(e->Spread1->texto(3, 4), "1.40");
    g.Responder({1});
    PulsarCab(e->QzButton3);
    EXPECT_EQ(g.mensajes.last().texto, "Fijar Valores Norma 1753-2006?       ");
    EXPECT_EQ(g.mensajes.last().encabezado, "Combinaciones de Carga...");
    ASSERT_EQ(e->Spread2->filas(), 5);
    const char* formulas[] = {" U = 1.20 CP  + 1.60 CV ", " U = 1.10 CP  + 1.00 CV  + 1.00 SX ",
                              " U = 1.10 CP  + 1.00 CV  - 1.00 SX ", " U = 1.10 CP  + 1.00 CV  + 1.00 SY ",
                              " U = 1.10 CP  + 1.00 CV  - 1.00 SY "};
    for (int fila = 1; fila <= 5; ++fila) {
      e->ColoqueFormula(fila);
      EXPECT_EQ(e->QzLabel1->Caption(), formulas[fila - 1]) << fila;
    }
    // A factor typed 0 empties its cell and leaves the formula.
    ASSERT_TRUE(e->Spread2->entrada(2, 1, "0"));
    EXPECT_EQ(e->Spread2->texto(2, 1), "");
    EXPECT_EQ(e->QzLabel1->Caption(), " U = 1.20 CP ");
    // A count of 5 is refused; 2 drops two cases and the headers of columns 3 and 4.
    Teclear(e->Long2, "5");
    EXPECT_FALSE(e->AplicarNumeroCasos());
    EXPECT_EQ(e->Long2->Value(), "0") << "the kept count";
    EXPECT_EQ(e->Spread1->filas(), 4);
    Teclear(e->Long2, "2");
    EXPECT_TRUE(e->AplicarNumeroCasos());
    EXPECT_EQ(e->Spread1->filas(), 2);
    EXPECT_EQ(e->Spread2->textoEncabezado(1, 3), "");
    EXPECT_EQ(e->Spread2->textoEncabezado(1, 2), "CV");
    // Renaming a case renames its column.
    ASSERT_TRUE(e->Spread1->entrada(1, 2, "L"));
    EXPECT_EQ(e->Spread2->textoEncabezado(1, 2), "L");
    // "Quitar": "No" keeps the row, "Sí" removes the active one; "Nueva" adds an empty row.
    e->Spread2->fijarCeldaActiva(1, 5);
    g.Responder({0});
    PulsarCab(e->QzButton2);
    EXPECT_EQ(e->Spread2->filas(), 5);
    EXPECT_EQ(g.mensajes.last().texto, "¿Eliminar la Combinación de Carga Seleccionada?");
    g.Responder({1});
    PulsarCab(e->QzButton2);
    EXPECT_EQ(e->Spread2->filas(), 4);
    PulsarCab(e->QzButton1);
    EXPECT_EQ(e->Spread2->filas(), 5);
    g.Responder({1});
    PulsarCab(e->QzButton8);
    EXPECT_EQ(g.mensajes.last().texto, "Asumir los Casos Y Combinaciones de Carga?       ");
  });
  ASSERT_EQ(CasosExternos.size(), 2u);
  EXPECT_EQ(CasosExternos[1].Corto, "L");
  ASSERT_EQ(CombinacionesExternas.size(), 5u);
  EXPECT_DOUBLE_EQ(CombinacionesExternas[0].Caso2, 0.0);
  EXPECT_DOUBLE_EQ(CombinacionesExternas[2].Caso3, -1.0) << "kept although its case was dropped";
  EXPECT_DOUBLE_EQ(CombinacionesExternas[4].Caso1, 0.0) << "the new empty row";
  EXPECT_EQ(CambioJuntas, -1);
  CambioJuntas = 0;
}

// A cap whose design was refused prints in the result report as one line with the reason and no
// values: every cap when the general data are refused (FY = 1e308), else the cap its own checks
// refuse, beside a designed one.
TEST_F(VentanaCabezales, ReporteDiceQueElDisenoFueRechazado) {
  const QString generales = "¡El archivo " + QFileInfo(archivo).fileName() +
                            " tiene en la tabla ZapatasGR, columna FY, un valor que no es válido o está fuera de rango!";
  struct Caso {
    const char* nombre;
    QStringList filas;
    QStringList rechazados;
    QString motivo;
  };
  const auto Leida = [&](const char* columna) {
    return MensajeValorFueraDeRango(archivo, QStringLiteral("CabezalesP"), QLatin1String(columna));
  };
  const Caso casos[] = {
      {"general data refused (FY = 1e308): every cap",
       {"DELETE FROM ZapatasGR",
        "INSERT INTO ZapatasGR (Qadm, FC, FY, D8, FactorB, FS) VALUES (2, 250, 1e308, 0.05, 1, 1.55)"},
       {"A", "B"},
       generales},
      {"a column larger than its one-pile cap: that cap alone",
       {"DELETE FROM ZapatasGR"},
       {"A"},
       "La columna es mayor que el cabezal."},
      // A load out of its box's range was designed with and printed as 1.00E+308; the read
      // names it by file, table and column before any other check.
      {"P = 1e308 in the file", {"UPDATE CabezalesP SET P = 1e308 WHERE Nombre = 'A'"}, {"A"}, Leida("P")},
      {"MX = -1e308", {"UPDATE CabezalesP SET MX = -1e308"}, {"A", "B"}, Leida("MX")},
      {"MY = 1e308", {"UPDATE CabezalesP SET MY = 1e308"}, {"A", "B"}, Leida("MY")},
      // A load the read refused was designed and printed as P = 0.
      {"P null", {"UPDATE CabezalesP SET P = NULL WHERE Nombre = 'A'"}, {"A"}, Leida("P")},
      // A negative load, which the data dialog refuses, was designed into negative ties and steel.
      {"P = -300 in the file", {"UPDATE CabezalesP SET P = -300"}, {"A", "B"}, Leida("P")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Filas({"DELETE FROM CabezalesP", FilaCabezal("A", 80, 0, 0.5, 1.2, 1.2), FilaCabezal("B", 150, 6)});
    if (!c.filas.isEmpty()) Filas(c.filas);
    Guion g;
    Cabezales w;
    w.show();
    QApplication::processEvents();
    w.ReporteResultados();
    EXPECT_TRUE(g.ventanas.contains("ImpreReport"));
    const ReporteArmado r = AbrirReporteIndice(8);
    ASSERT_EQ(r.bloques.size(), 2);
    for (const QString& nombre : {QStringLiteral("A"), QStringLiteral("B")}) {
      const BloqueArmado* b = prueba::BloqueDe(r, nombre);
      ASSERT_NE(b, nullptr) << nombre.toStdString();
      if (c.rechazados.contains(nombre))
        EXPECT_EQ(prueba::LineaRechazo(*b), "Diseño rechazado: " + c.motivo) << nombre.toStdString();
      else
        EXPECT_TRUE(prueba::LineaRechazo(*b).isEmpty()) << nombre.toStdString();
    }
    const QString html = prueba::TextoHtml(r, prueba::CarpetaNueva("rechazos-cabezales"));
    EXPECT_EQ(html.count("Diseño rechazado: "), c.rechazados.size());
    EXPECT_FALSE(html.contains("2147483647") || html.contains("E+308"));
    w.close();
  }
}
