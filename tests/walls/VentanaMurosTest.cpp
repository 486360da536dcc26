// The cantilever-wall window driven through its controls offscreen: a wall's life through its
// dialogs ("Generar" and its refusals included), the views and their buttons, the general data,
// and the reports and exports read back.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <iostream>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cmath>
#include <tuple>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStackedWidget>
#include <QTest>
#include <functional>
#include <QDialog>
#include <memory>

#include "Apoyo.h"
#include "MurosPrueba.h"
#include "Guion.h"
#include "PasosExportacion.h"
#include "PasosVentana.h"
#include "ReporteRechazos.h"
#include "VentanaProyecto.h"
#include "controls/frame/VyrFrame.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "diseno/ui/SuperficieVentana.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/IndiceEtiquetas.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LectorXlsx.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/Reportes.h"
#include "shell/ui/Renombrar.h"
#include "support/Soporte.h"
#include "walls/engine/DatosMuros.h"
#include "walls/engine/GraficoMuros.h"
#include "walls/engine/GraficoMurosG.h"
#include "walls/ui/BocetoMuro.h"
#include "walls/ui/MuroCD.h"
#include "walls/ui/MuroNuevo.h"
#include "walls/ui/MurosCantilever.h"
#include "walls/ui/MurosDatosC.h"
#include "walls/ui/MuroGD.h"
#include "walls/ui/MurosGDatos.h"
#include "walls/ui/MurosGravedad.h"

using namespace cimbra;
using prueba::Guion;
using prueba::Teclear;

namespace {

void Pulsar(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

QStringList Lista(VentanaDiseno& w) {
  QStringList nombres;
  for (int i = 1; i <= w.Spread3->filas(); ++i) nombres << w.Spread3->texto(1, i);
  return nombres;
}

QStringList Hoja(VentanaDiseno& w) {
  QStringList filas;
  for (int i = 1; i <= w.Spread1->filas(); ++i) filas << w.Spread1->texto(1, i);
  return filas;
}

QString FilaMuro(const QString& nombre, double H, bool sismo) {
  return QStringLiteral(
             "INSERT INTO MurosCDatos (Nombre, Titulo, Tipo, H, A, B, C, D, E, OpcionDentellon, LD, BD, Hd, "
             "OpcionPasivo, OpcionDfPuntera, Df, PesoET, AnguloFT, AnguloIT, CohesionT, SobreCargaT, PesoEB, "
             "AnguloFB, CohesionB, OpcionSismo, Ao, FD) VALUES ('%1', 'MURO %1', 1, %2, 0.9, 0.4, 2.0, 0.25, 0.45, "
             "0, 0, 0, 0, 0, -1, 1.0, 1.8, 32, 0, 0, 1.0, 1.85, 30, 0, %3, 0.3, 1.4)")
      .arg(nombre)
      .arg(H)
      .arg(sismo ? -1 : 0);
}

// Every label of a view stays on the surface at the window's drawing sizes on both screens, fitted
// (zoom 1, no pan): a label off the edge can be read only by panning. Also on narrow drawings, tall
// ones where the width sets the scale and side columns start far out, and short ones, where the
// labels also keep clear of one another and of the lines (before, MC-1's static title and subtitle
// crossed the surcharge band and the stem at 520 x 440).
void EtiquetasEnElDibujo(void (*vista)(Superficie&, const DatosGeneralesDisenoT&), const std::string& que) {
  const double zoom = FactorZoom, dx = DesplazamientoX, dy = DesplazamientoY;
  FactorZoom = 1;
  DesplazamientoX = DesplazamientoY = 0;
  struct Lienzo {
    QSize lienzo;
    bool revisar;  // also every label clear of the others and of the lines
  };
  const Lienzo lienzos[] = {{QSize(704, 680), false}, {QSize(1344, 960), false}, {QSize(704, 1000), false},
                            {QSize(700, 920), false}, {QSize(740, 1000), false}, {QSize(580, 700), false},
                            {QSize(540, 700), false}, {QSize(520, 440), true}};
  for (const auto& [lienzo, revisar] : lienzos) {
    Superficie s(lienzo.width(), lienzo.height());
    vista(s, DatosGeneralesDiseno);
    EXPECT_FALSE(s.Etiquetas().empty()) << que;
    if (revisar) {
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << que << " at " << lienzo.width() << " x " << lienzo.height() << "\n"
                                                 << RevisarEtiquetas(s).join('\n').toStdString();
    }
    for (const EtiquetaColocada& e : s.Etiquetas())
      EXPECT_TRUE(QRect(QPoint(0, 0), lienzo).contains(e.caja))
          << que << " at " << lienzo.width() << " x " << lienzo.height() << ": \"" << e.texto.toStdString() << "\" at " << e.caja.x() << ", "
          << e.caja.y() << " (" << e.caja.width() << " x " << e.caja.height() << ") leaves the drawing";
  }
  FactorZoom = zoom;
  DesplazamientoX = dx;
  DesplazamientoY = dy;
}

void (*const kVistasMuroC[])(Superficie&, const DatosGeneralesDisenoT&) = {
    DibujarGeometriaMuroC, DibujarEmpujeMuroC, DibujarEmpujeSismoMuroC,
    DibujarDiagramasMuroC, DibujarRefuerzoMuroC};
void (*const kVistasMuroG[])(Superficie&, const DatosGeneralesDisenoT&) = {
    DibujarGeometriaMuroG, DibujarEmpujeMuroG, DibujarEmpujeSismoMuroG};

class VentanaMuros : public prueba::VentanaProyecto {};

// The frame around the new wall's name and title.
const VyrFrame* MarcoNuevo(const MuroNuevo* n) { return n->findChild<VyrFrame*>(QStringLiteral("QzFrame1")); }

}  // namespace

TEST_F(VentanaMuros, ProyectoVacioYCincoVistas) {
  MurosCantilever w;
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "MUROS EN CANTILEVER  PROYECTO:[" + TituloProyecto.toUpper() + "]");
  EXPECT_EQ(w.Spread3->filas(), 0);
  EXPECT_EQ(w.Spread3->width(), 223) << "3345 twips";
  EXPECT_GT(w.Picture1->width(), w.width() - w.Spread3->width() - w.Spread1->width() - 80);
  ASSERT_EQ(w.BotonesVista.size(), 5u);
  QStringList captions;
  for (VyrButton* b : w.BotonesVista) captions << b->Caption();
  EXPECT_EQ(captions, (QStringList{"Geometría", "Empuje", "Sismo", "Diagramas", "Refuerzo"}));
  EXPECT_FALSE(w.BotonesVista[2]->Enabled()) << "no wall: no seismic case";
  prueba::RevisarNombres(w, {{"QzButton11", w.QzButton1}, {"QzButton5", w.QzButton5}, {"QzButton1", w.QzButton7},
                             {"QzButton4", w.QzButton4}, {"QzButton6", w.QzButton6}, {"QzButton15", w.QzButton11},
                             {"Button1", w.Button1}, {"QzButton9", w.QzButton9}, {"QzButton2", w.QzButton2},
                             {"QzButton10", w.BotonesVista[0]}, {"QzButton7", w.BotonesVista[1]},
                             {"QzButton8", w.BotonesVista[2]}, {"QzButton12", w.BotonesVista[3]},
                             {"QzButton14", w.BotonesVista[4]}});
  Guion g;
  w.ReporteResultados();
  w.EliminarElemento();
  w.RenombrarElemento();
  EXPECT_TRUE(g.ventanas.isEmpty());
}

TEST_F(VentanaMuros, VidaDeUnMuroPorSusDialogos) {
  Filas({FilaMuro("M-5", 4.5, false)});
  MurosCantilever w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(Lista(w), QStringList{"M-5"});
  EXPECT_FALSE(w.BotonesVista[2]->Enabled());

  Guion g;
  g.Paso("MuroNuevo", [&](QWidget* d) {
    auto* n = static_cast<MuroNuevo*>(d);
    EXPECT_EQ(n->windowTitle(), "CREAR MUROS EN CANTILEVER");
    EXPECT_EQ(MarcoNuevo(n)->Picture().toImage(), IconoCantilever().toImage()) << "the frame shows a cantilever wall";
    Teclear(n->Text1, "  m-5 ", false);
    Teclear(n->Text2, "MURO NUEVO", false);
    Pulsar(n->Button1);  // the name exists
    Teclear(n->Text1, " m-1 ", false);
    Teclear(n->Text2, "  ", false);
    Pulsar(n->Button1);  // blank title
    EXPECT_TRUE(n->isVisible());
    Teclear(n->Text2, "MURO NUEVO", false);
    Pulsar(n->Button1);
  });
  g.Paso("MurosDatosC", [&](QWidget* d) {
    auto* c = static_cast<MurosDatosC*>(d);
    EXPECT_TRUE(c->Option1->Value());
    EXPECT_EQ(c->Double[12]->Value(), "30") << "the new row's friction angle";
    EXPECT_FALSE(c->Double[7]->Enabled()) << "no key: its boxes are disabled";
    EXPECT_FALSE(c->Button1->Enabled());
    // "Generar" without a height, then with H 6 answered No and Sí.
    Pulsar(c->QzButton1);
    Teclear(c->Double[1], "abc");
    EXPECT_EQ(c->Double[1]->Value(), "0") << "letters are not taken";
    Teclear(c->Double[1], "6");
    g.Responder({0});
    Pulsar(c->QzButton1);
    EXPECT_EQ(c->Double[2]->Value(), "0") << "answered No: nothing generated";
    g.Responder({1});
    Pulsar(c->QzButton1);
    EXPECT_EQ(c->Double[2]->Value().toDouble(), 1.5);
    EXPECT_EQ(c->Double[3]->Value().toDouble(), 0.6);
    EXPECT_EQ(c->Double[4]->Value().toDouble(), 2.0);
    EXPECT_EQ(c->Double[5]->Value().toDouble(), 0.3);
    EXPECT_EQ(c->Double[6]->Value().toDouble(), 0.6);
    // Type 2 has no toe; a thickness of zero is refused.
    c->Option2->SetValue(true);
    g.Responder({1});
    Pulsar(c->QzButton1);
    EXPECT_EQ(c->Double[2]->Value().toDouble(), 0.0);
    EXPECT_EQ(c->Double[4]->Value().toDouble(), 4.0);
    c->Option1->SetValue(true);
    g.Responder({1});
    Pulsar(c->QzButton1);
    Teclear(c->Double[6], "0");
    Pulsar(c->QzButton2);  // E = 0
    EXPECT_EQ(c->PaginaActual(), 0);
    Teclear(c->Double[6], "0.6");
    // Pages: the key, the soils (slope above the friction angle), the earthquake.
    Pulsar(c->Button2);
    EXPECT_EQ(c->PaginaActual(), 1);
    Pulsar(c->Check1);
    EXPECT_TRUE(c->Double[7]->Enabled());
    Teclear(c->Double[7], "2.1");
    Teclear(c->Double[8], "0.4");
    Teclear(c->Double[9], "0.5");
    Pulsar(c->Button2);
    Teclear(c->Double[13], "35");
    Teclear(c->Double[12], "30");
    Pulsar(c->Button2);
    EXPECT_EQ(c->PaginaActual(), 3);
    EXPECT_FALSE(c->Button2->Enabled());
    Pulsar(c->Check3);
    Teclear(c->Double[19], "0.2");
    Teclear(c->Double[20], "0");
    Pulsar(c->QzButton2);
    EXPECT_TRUE(c->Guardado());
    EXPECT_EQ(c->Double[13]->Value(), "30") << "the slope is lowered to the friction angle";
    EXPECT_DOUBLE_EQ(DatosMuroCantilever.AnguloIT, 30);
    EXPECT_EQ(c->Double[20]->Value(), "0") << "FD 0 is saved as 1.4 while its box keeps 0";
    EXPECT_TRUE(c->isVisible());
    // A gentler slope, so that the earthquake (no Mononobe-Okabe equilibrium at φ = β) has one.
    Teclear(c->Double[13], "10");
    Pulsar(c->QzButton2);
    // A change then "Retorno": the question, answered No.
    Teclear(c->Double[15], "1.5");
    g.Responder({0});
    Pulsar(c->VyrButton1);
  });
  Pulsar(w.QzButton1);
  ASSERT_TRUE(g.PasosCumplidos());
  QStringList textos;
  for (const auto& m : g.mensajes) textos << m.texto;
  EXPECT_EQ(textos, (QStringList{"El Muro: M-5\nEste Muro ya Existe en el Proyecto... ",
                                 "¡Debe entrar el Título del Muro!", "¡Debe entrar la altura H del Muro!",
                                 "¿Generar Automáticamente las Dimensiones del Muro?",
                                 "¿Generar Automáticamente las Dimensiones del Muro?",
                                 "¿Generar Automáticamente las Dimensiones del Muro?",
                                 "¿Generar Automáticamente las Dimensiones del Muro?",
                                 "¡El espesor E de la base debe ser mayor que cero!",
                                 "MURo: M-1\n¿Desea Salvar las Modificaciones?"}));
  EXPECT_EQ(Lista(w), (QStringList{"M-1", "M-5"}));
  EXPECT_EQ(w.FilaActiva(), 1);
  EXPECT_EQ(DatosMuroCantilever.Nombre, "M-1");
  EXPECT_DOUBLE_EQ(DatosMuroCantilever.FD, 1.4);
  EXPECT_DOUBLE_EQ(DatosMuroCantilever.AnguloIT, 10);
  EXPECT_DOUBLE_EQ(DatosMuroCantilever.SobreCargaT, 0) << "answered No: the last change is not saved";
  EXPECT_TRUE(w.BotonesVista[2]->Enabled()) << "the seismic case enables its view";
  const QStringList hoja = Hoja(w);
  ASSERT_FALSE(hoja.isEmpty());
  EXPECT_EQ(hoja[0], "MURO: M-1");
  EXPECT_EQ(hoja[1], "MURO NUEVO");
  EXPECT_TRUE(hoja.contains(" EMPUJE TERRENO + SISMO"));
  EXPECT_EQ(hoja.last(), "");
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM MurosCDatos WHERE Nombre = ?", {"M-1"});
  EXPECT_DOUBLE_EQ(rs.numero("H"), 6);
  EXPECT_DOUBLE_EQ(rs.numero("Hd"), 0.5);
  EXPECT_EQ(rs.numero("OpcionDentellon"), -1);

  // Every view draws, its labels clear of one another.
  for (int v = 0; v < 5; ++v) {
    SCOPED_TRACE(v);
    Pulsar(w.BotonesVista[static_cast<size_t>(v)]);
    EXPECT_EQ(w.Vista(), v);
    EXPECT_FALSE(w.Picture1->Dibujo().Etiquetas().empty());
    EXPECT_TRUE(RevisarEtiquetas(w.Picture1->Dibujo()).isEmpty())
        << RevisarEtiquetas(w.Picture1->Dibujo()).join('\n').toStdString();
    EtiquetasEnElDibujo(kVistasMuroC[v], "M-1 view " + std::to_string(v));
  }

  // The walls are stepped through by the list only: no previous and next. M-5 has no seismic case.
  EXPECT_FALSE(w.BtoMove[0]->isVisible());
  EXPECT_FALSE(w.BtoMove[1]->isVisible());
  w.ColoqueElemento(2);
  EXPECT_EQ(DatosMuroCantilever.Nombre, "M-5");
  EXPECT_FALSE(w.BotonesVista[2]->Enabled());
  w.ColoqueElemento(1);
  EXPECT_EQ(DatosMuroCantilever.Nombre, "M-1");
  EXPECT_TRUE(w.BotonesVista[2]->Enabled());

  // Rename M-5 to M-9 (checked against the walls' own table); the first wall is current after.
  w.Spread3->fijarCeldaActiva(1, 2);
  g.Paso("Renombrar", [&](QWidget* d) {
    auto* r = static_cast<Renombrar*>(d);
    Teclear(r->Text1(), "M-1", false);
    Pulsar(r->Aceptar());  // exists
    Teclear(r->Text1(), "M-9", false);
    Pulsar(r->Aceptar());
  });
  g.Responder({0, 1});
  Pulsar(w.QzButton4);
  EXPECT_EQ(Lista(w), (QStringList{"M-1", "M-9"}));
  EXPECT_EQ(DatosMuroCantilever.Nombre, "M-1");

  // Delete: the question names the wall and its title.
  w.Spread3->fijarCeldaActiva(1, 2);
  g.Responder({1});
  Pulsar(w.QzButton6);
  EXPECT_EQ(g.mensajes.last().texto, "M-9\nMURO M-5\nEsta Usted Seguro de Eliminar la Losa del Proyecto?       ");
  EXPECT_EQ(g.mensajes.last().encabezado, "Eliminar Losa...");
  EXPECT_EQ(Lista(w), QStringList{"M-1"});
}

TEST_F(VentanaMuros, DatosGeneralesRechazosYNuevoCalculo) {
  Filas({FilaMuro("M-1", 4.5, false)});
  MurosCantilever w;
  w.show();
  QApplication::processEvents();
  const QString antes = Hoja(w).filter("Concreto F'c").value(0);
  EXPECT_EQ(antes, " Concreto F'c = 250 kgf/cm2");
  Guion g;
  g.Paso("MuroCD", [&](QWidget* d) {
    auto* c = static_cast<MuroCD*>(d);
    Teclear(c->Long2, "0");
    Pulsar(c->QzButton8);  // beep, stays open
    EXPECT_TRUE(c->isVisible());
    Teclear(c->Long2, "280");
    Teclear(c->Double2, "0");  // a cover of 0 is accepted
    Pulsar(c->QzButton8);
  });
  Pulsar(w.QzButton7);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(DatosGeneralesDiseno.FC, 280);
  EXPECT_TRUE(Hoja(w).contains(" Concreto F'c = 280 kgf/cm2")) << "the wall is computed again";
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "MurosCG");
  EXPECT_EQ(rs.entero("FC"), 280);
  EXPECT_EQ(rs.numero("D8"), 0.0);
}

// A concrete weight of 1e308 in the general data refuses every wall, and the report's general
// data leave it out instead of printing "1.00E+308" beside the refusals.
TEST_F(VentanaMuros, PesoDelConcretoRechazadoNoSeImprime) {
  Filas({FilaMuro("M-1", 4.5, false), "DELETE FROM MurosCG",
         "INSERT INTO MurosCG (Qadm, FC, FY, D8, PesoC) VALUES (2, 250, 4200, 0.05, 1e308)"});
  Guion g;
  MurosCantilever w;
  w.show();
  QApplication::processEvents();
  ASSERT_FALSE(g.mensajes.isEmpty());
  EXPECT_TRUE(g.mensajes[0].texto.contains("tabla MurosCG, columna PesoC,")) << g.mensajes[0].texto.toStdString();
  w.ReporteResultados();
  const ReporteArmado r = AbrirReporteIndice(IndiceReporte);
  ASSERT_EQ(r.bloques.size(), 1);
  EXPECT_EQ(prueba::LineaRechazo(r.bloques[0]).left(18), "Diseño rechazado: ");
  EXPECT_FALSE(prueba::TextoHtml(r, prueba::CarpetaNueva("peso-muro")).contains("E+308")) << "the refused weight is printed";
  w.close();
}

TEST_F(VentanaMuros, MuroRechazadoMuestraElMotivo) {
  // A stem thicker at its top than the cover allows is fine; a base thicker than the wall is not.
  Filas({FilaMuro("M-1", 4.5, false), "UPDATE MurosCDatos SET E = 5 WHERE Nombre = 'M-1'"});
  MurosCantilever w;
  w.show();
  QApplication::processEvents();
  const QStringList hoja = Hoja(w);
  ASSERT_GE(hoja.size(), 3);
  EXPECT_EQ(hoja.mid(2).join(' ').trimmed(), "La altura total H debe ser mayor que el espesor de la base E.");
  for (int v = 1; v < 5; ++v) {
    w.FijarVista(v);
    EXPECT_TRUE(w.Picture1->Dibujo().Etiquetas().empty()) << "no results of another wall in view " << v;
  }
}

TEST_F(VentanaMuros, ReportesYExportaciones) {
  Filas({FilaMuro("M-2", 4.5, true), FilaMuro("M-1", 3.5, false)});
  prueba::ConVistas<MurosCantilever> w;
  w.Spread3->fijarCeldaActiva(1, 2);
  ASSERT_EQ(DatosMuroCantilever.Nombre, "M-2");
  Guion g;
  const QString carpeta = prueba::CarpetaNueva("exportaciones-muros");
  prueba::GuardarExportacionesEn(carpeta, "muro");
  g.Paso("ImpreReport", &prueba::ExportarReportePdf);
  w.ReporteResultados();
  ASSERT_TRUE(QFile::exists(carpeta + "/reporte.pdf"));
  EXPECT_GT(QFileInfo(carpeta + "/reporte.pdf").size(), 1000);
  QFile::remove(carpeta + "/reporte.pdf");
  {
    const FuenteDatosMemoria base =
        LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "MuroCantilever", "MuroPantalla", "MuroBase"});
    const auto muros = base.Filas("MuroCantilever");
    ASSERT_EQ(muros.size(), 2);
    EXPECT_EQ(muros[0].value("Nombre").toString(), "M-1");
    EXPECT_EQ(muros[1].value("Numero").toInt(), 2);
    EXPECT_EQ(muros[1].value("OpcionSismo").toInt(), -1);
    EXPECT_GT(muros[1].value("DeltaEa").toDouble(), 0.0);
    // (3.5 − 0.45)·2.5 = 7.625 → 8 and (4.5 − 0.45)·2.5 = 10.125 → 10 stem rows.
    EXPECT_EQ(base.Filas("MuroPantalla").size(), 18);
    EXPECT_EQ(base.Filas("MuroBase").size(), 2);
  }
  EXPECT_EQ(DatosMuroCantilever.Nombre, "M-2") << "the selection is kept";

  // Drawing report: five pictures of M-2 and four of M-1 (no seismic case).
  prueba::PasosReporteGrafico(g);
  Pulsar(w.QzButton11);
  EXPECT_TRUE(QFile::exists(carpeta + "/reporte.pdf"));
  {
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "Grafico", "MuroCantilever"});
    EXPECT_EQ(base.Filas("Grafico").size(), 9);
    EXPECT_EQ(base.Filas("Generales")[0].value("Titulo").toString(), "MUROS EN CANTILEVER");
    EXPECT_TRUE(base.Filas("MuroCantilever").isEmpty()) << "the drawing report starts from a fresh report database";
  }

  // Drawing export and workbook.
  // The export button draws a larger picture than the toolbar's export.
  prueba::PasoExportarPantalla(g);
  Pulsar(w.Button1);
  EXPECT_EQ(VentanaActiva, 14);
  ASSERT_TRUE(QFile::exists(carpeta + "/muro.bmp"));
  EXPECT_EQ(QImage(carpeta + "/muro.bmp").size(), QSize(1000, 733)) << "15000 x 11000 twips";
  QFile::remove(carpeta + "/muro.bmp");
  prueba::PasoExportarPantalla(g);
  w.HerramientaPulsada("ID_ExportarG");
  ASSERT_TRUE(QFile::exists(carpeta + "/muro.bmp"));
  EXPECT_EQ(QImage(carpeta + "/muro.bmp").size(), QSize(933, 633)) << "14000 x 9500 twips";
  prueba::PasosLibro(g);
  prueba::QuitarImagenesTemporales();
  Pulsar(w.QzExcel);
  FijarSelectorGuardar({});
  ASSERT_TRUE(QFile::exists(carpeta + "/muro.xlsx"));
  EXPECT_EQ(prueba::ImagenesTemporales(), QStringList{"Imagen1.bmp"}) << "every view passes through the one scratch picture";
  if (prueba::HayUnzip()) {
    prueba::LectorXlsx x(carpeta + "/muro.xlsx");
    ASSERT_TRUE(x.valido());
    EXPECT_EQ(x.Hojas(), QStringList{"MUROS CANTILEVER"});
    EXPECT_EQ(x.Celda(1, "B4").valor, "MUROS EN CANTILEVER");
    EXPECT_EQ(x.Celda(1, "B6").valor, "DATOS GENERALES Y RESULTADOS");
    EXPECT_EQ(x.Celda(1, "B7").valor, "MURO: M-2");
    // Geometry, pressure and seismic pressure in the first row; envelopes and reinforcement under
    // the first two.
    prueba::RevisarImagenesEnSusCeldas(x, 1, {"D7", "J7", "N7", "D32", "J32"});
    const QMap<int, double> anchos = x.AnchosColumna(1);
    for (const auto& [columna, ancho] : {std::pair{2, 50.0}, std::pair{9, 22.0}, std::pair{13, 44.0}})
      EXPECT_NEAR(anchos.value(columna), ancho, 0.72) << "column " << columna;
    EXPECT_EQ(x.PanelInmovilizado(1), "C7");
    EXPECT_EQ(x.FuenteNormal().tamano, 9);
    int sismo = 0;
    for (int fila = 7; fila < 7 + w.Spread1->filas(); ++fila) {
      const prueba::CeldaLeida celda = x.Celda(1, QStringLiteral("B%1").arg(fila));
      if (celda.valor != "EMPUJE TERRENO + SISMO") continue;
      ++sismo;
      EXPECT_EQ(celda.estilo.relleno, "FFFACDCD") << "palette 43";
    }
    EXPECT_EQ(sismo, 1);
    EXPECT_EQ(QImage(CaminoTemporales() + "/Imagen1.bmp").size(), QSize(570, 680)) << "8550 x 10200 twips";
    // The pressure pictures (the second and third) put their caption block in the upper left
    // corner, where the title's letters start a margin in and down, and the wall under it.
    for (const char* media : {"xl/media/image2.png", "xl/media/image3.png"}) {
      const QImage imagen = QImage::fromData(x.Parte(QString::fromLatin1(media)));
      ASSERT_FALSE(imagen.isNull()) << media;
      const double k = imagen.width() / 570.0;
      int letras = 0;
      for (int y = 0; y < 24 * k; ++y)
        for (int x0 = 0; x0 < 120 * k; ++x0) {
          const QColor c = imagen.pixelColor(x0, y);
          if (qGray(c.rgb()) < 100) {
            ++letras;
            EXPECT_GE(x0, 7 * k) << media << ": a letter in the margin";
            EXPECT_GE(y, 7 * k) << media << ": a letter in the margin";
          }
        }
      EXPECT_GT(letras, 50) << media << ": the title's letters";
    }
    // Printed, the sheet's text and every view's text read at 8 points or more.
    std::vector<double> puntos;
    for (int vista = 0; vista < 5; ++vista) puntos.push_back(w.PuntosTextoVista(vista, QSize(570, 680)));
    prueba::RevisarImpresionLegible(x, 1, 9, puntos);
  }
  EXPECT_EQ(ModoExportacion, 0);

  // The selected wall's drawing report numbers each picture by its view: M-1 has no seismic view.
  // It draws the wall as the window last computed it: a row changed behind the window's back is
  // not read again.
  w.ColoqueElemento(1);
  const double alturaMostrada = DatosMuroCantilever.H;
  ASSERT_TRUE(ConexionProyecto.ejecutar(QStringLiteral("UPDATE MurosCDatos SET H = H + 1 WHERE Nombre = ?"),
                                        {DatosMuroCantilever.Nombre}));
  OpcionAlcanceGrafico[0] = 0;
  w.GuardeGraficos();
  OpcionAlcanceGrafico[0] = 1;
  EXPECT_EQ(DatosMuroCantilever.H, alturaMostrada) << "the selected wall was read again";
  EXPECT_EQ(ModoReporteGrafico, 0);
  {
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Grafico"});
    QList<int> numeros;
    for (const auto& fila : base.Filas("Grafico")) {
      numeros << fila.value("Numero").toInt();
      EXPECT_EQ(QImage::fromData(fila.value("Grafico").toByteArray()).size(), QSize(720, 810)) << "10800 x 12150 twips";
    }
    EXPECT_EQ(numeros, (QList<int>{1, 2, 4, 5}));
  }
}

namespace {

QStringList FilasGravedad(const QString& nombre, bool sismo) {
  return {QStringLiteral("INSERT INTO MurosGDatos (Nombre, Titulo, NVP, NVN, Df, OpcionPasivo, PesoET, AnguloFT, AnguloIT, "
                         "CohesionT, SobreCargaT, PesoEB, AnguloFB, CohesionB, OpcionSismo, Ao, FD, x, Y) VALUES ('%1', "
                         "'MURO %1', 4, 3, 0.8, -1, 1.8, 32, 0, 0, 0, 1.85, 30, 0, %2, 0.3, 1.4, 0.9, 3)")
              .arg(nombre)
              .arg(sismo ? -1 : 0),
          QStringLiteral("INSERT INTO MurosGAreaP (Nombre, Numero, x, Y) VALUES ('%1', 1, 0, 0), ('%1', 2, 2.2, 0), "
                         "('%1', 3, 0.9, 3), ('%1', 4, 0.4, 3)")
              .arg(nombre),
          QStringLiteral("INSERT INTO MurosGAreaN (Nombre, Numero, x, Y) VALUES ('%1', 1, 0.9, 3), ('%1', 2, 2.2, 0), "
                         "('%1', 3, 2.2, 3)")
              .arg(nombre)};
}

int FilasDe(const QString& tabla, const QString& nombre) {
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, QStringLiteral("SELECT * FROM %1 WHERE Nombre = ?").arg(tabla), {nombre});
  return rs.cantidad();
}

}  // namespace

TEST_F(VentanaMuros, MuroDeGravedadPorSusDialogos) {
  Filas(FilasGravedad("G-5", false));
  MurosGravedad w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(Lista(w), QStringList{"G-5"});
  EXPECT_EQ(w.windowTitle(), "MUROS DE GRAVEDAD  PROYECTO:[" + TituloProyecto.toUpper() + "]");
  EXPECT_EQ(w.Spread3->width(), 223) << "3345 twips, as in the cantilever window";
  EXPECT_NEAR(w.Spread1->altoFila(0), 20, 0.5) << "the sheet leaves its header row at the window's 20";
  // The commands' tip titles and texts, as the window's tooltip control shows them.
  const auto registro = [&](const QWidget* control) {
    for (int i = 0; i < w.Tip1->Cantidad(); ++i)
      if (w.Tip1->RegistroEn(i).control == control) return w.Tip1->RegistroEn(i);
    return VyrToolTip::Registro{};
  };
  for (const auto& [boton, titulo, tip] :
       {std::tuple{w.QzButton7, "Datos Generales", "Editar los datos generales para el análisis. "},
        std::tuple{w.QzButton1, "Crear Muro", "Crear un nuevo muro de gravedad. "},
        std::tuple{w.QzButton5, "Editar Muro", "Editar el muro de gravedad Seleccionado. "},
        std::tuple{w.QzButton4, "Renombrar Muro", "Renombrar el muro de gravedad Seleccionado. "},
        std::tuple{w.QzButton6, "Eliminar Muro", "Eliminar el muro de gravedad Seleccionado. "},
        std::tuple{w.QzButton11, "Graficos Muro", "Exportar los gráficos del muro de gravedad. "},
        std::tuple{w.QzButton9, "Reportes Muro", "Exportar los resultados del muro de gravedad. "}}) {
    EXPECT_EQ(registro(boton).titulo, QString::fromUtf8(titulo));
    EXPECT_EQ(registro(boton).texto, QString::fromUtf8(tip));
  }
  ASSERT_EQ(w.BotonesVista.size(), 3u);
  EXPECT_FALSE(w.BotonesVista[2]->Enabled());
  prueba::RevisarNombres(w, {{"QzButton11", w.QzButton1}, {"QzButton1", w.QzButton7}, {"QzButton15", w.QzButton11},
                             {"QzButton10", w.BotonesVista[0]}, {"QzButton7", w.BotonesVista[1]},
                             {"QzButton8", w.BotonesVista[2]}});
  EXPECT_TRUE(w.findChildren<QWidget*>(QStringLiteral("QzButton12")).isEmpty()) << "three views only";
  EXPECT_TRUE(w.findChildren<QWidget*>(QStringLiteral("QzButton14")).isEmpty());
  EXPECT_EQ(Hoja(w).value(0), "G-5");

  Guion g;
  g.Paso("MuroNuevo", [&](QWidget* d) {
    auto* n = static_cast<MuroNuevo*>(d);
    EXPECT_EQ(n->windowTitle(), "CREAR MUROS DE GRAVEDAD");
    EXPECT_EQ(MarcoNuevo(n)->Picture().toImage(), n->Image1.toImage()) << "the frame shows the hidden picture";
    EXPECT_EQ(n->Image1.toImage(), IconoGravedad().toImage()) << "a gravity wall";
    EXPECT_NE(IconoGravedad().toImage(), IconoCantilever().toImage());
    Teclear(n->Text1, "g-1", false);
    Teclear(n->Text2, "MURO NUEVO", false);
    Pulsar(n->Button1);
  });
  g.Paso("MurosGDatos", [&](QWidget* d) {
    auto* c = static_cast<MurosGDatos*>(d);
    EXPECT_EQ(c->Text2->Text(), "MURO NUEVO") << "the title typed for the new wall";
    Pulsar(c->QzButton2);  // x = 0
    EXPECT_EQ(c->PaginaActual(), 2);
    Teclear(c->Double[9], "1");
    Teclear(c->Double[10], "2.5");
    Pulsar(c->QzButton2);  // no vertices
    EXPECT_EQ(c->PaginaActual(), 1);
    // Two vertices, then four whose edges cross, then a trapezoid listed clockwise.
    Teclear(c->Long1, "2");
    EXPECT_EQ(c->Spread2->filas(), 2) << "Enter applies the count";
    Pulsar(c->QzButton2);
    Teclear(c->Long1, "4");
    const double cruzado[4][2] = {{0, 0}, {2, 2.5}, {2, 0}, {0, 2.5}};
    for (int i = 0; i < 4; ++i) {
      c->Spread2->entrada(1, i + 1, QString::number(cruzado[i][0]));
      c->Spread2->entrada(2, i + 1, QString::number(cruzado[i][1]));
    }
    Pulsar(c->QzButton2);
    const double horario[4][2] = {{0, 0}, {0.5, 2.5}, {1, 2.5}, {2, 0}};
    for (int i = 0; i < 4; ++i) {
      c->Spread2->entrada(1, i + 1, QString::number(horario[i][0]));
      c->Spread2->entrada(2, i + 1, QString::number(horario[i][1]));
    }
    c->Pagina(3);
    Pulsar(c->Check1);
    Pulsar(c->QzButton2);
    EXPECT_TRUE(c->Guardado());
    Pulsar(c->VyrButton1);
  });
  Pulsar(w.QzButton1);
  ASSERT_TRUE(g.PasosCumplidos());
  QStringList textos;
  for (const auto& m : g.mensajes) textos << m.texto;
  EXPECT_EQ(textos, (QStringList{"¡Debe entrar la Coordenada X de Inicio del Talud!",
                                 "¡Debe entrar el Número de Vértices del Muro!",
                                 "¡El polígono del muro necesita al menos tres vértices.!",
                                 "¡El polígono del muro tiene lados que se cruzan.!"}));
  EXPECT_EQ(Lista(w), (QStringList{"G-1", "G-5"}));
  EXPECT_EQ(DatosMuroGravedad.Nombre, "G-1");
  EXPECT_EQ(FilasDe("MurosGAreaP", "G-1"), 4);
  EXPECT_EQ(FilasDe("MurosGAreaN", "G-1"), 0);
  EXPECT_TRUE(w.BotonesVista[2]->Enabled());
  const QStringList hoja = Hoja(w);
  ASSERT_FALSE(hoja.isEmpty());
  EXPECT_EQ(hoja[1], "MURO NUEVO");
  EXPECT_TRUE(hoja.contains(" EMPUJE TERRENO + SISMO")) << "a clockwise outline is analysed as drawn";
  for (int v = 0; v < 3; ++v) {
    SCOPED_TRACE(v);
    Pulsar(w.BotonesVista[static_cast<size_t>(v)]);
    EXPECT_FALSE(w.Picture1->Dibujo().Etiquetas().empty());
    EXPECT_TRUE(RevisarEtiquetas(w.Picture1->Dibujo()).isEmpty())
        << RevisarEtiquetas(w.Picture1->Dibujo()).join('\n').toStdString();
  }

  // A backfill steeper than its friction angle is saved as typed; the analysis refuses it on the sheet.
  g.Paso("MurosGDatos", [&](QWidget* d) {
    auto* c = static_cast<MurosGDatos*>(d);
    c->Pagina(0);
    EXPECT_EQ(c->Double[2]->Value().toDouble(), 30);
    Teclear(c->Double[3], "35");
    Pulsar(c->QzButton2);
    EXPECT_TRUE(c->Guardado());
    EXPECT_EQ(c->Double[3]->Value().toDouble(), 35) << "the box keeps what was typed";
    Pulsar(c->VyrButton1);
  });
  Pulsar(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  {
    Registros rs;
    AbrirRecordset(ConexionProyecto, rs, QStringLiteral("SELECT AnguloIT FROM MurosGDatos WHERE Nombre = 'G-1'"));
    EXPECT_EQ(rs.numero(QStringLiteral("AnguloIT")), 35);
  }
  EXPECT_EQ(DatosMuroGravedad.AnguloIT, 35);
  const QStringList rechazo = Hoja(w);
  EXPECT_TRUE(rechazo.join(' ').contains("La inclinación del relleno no puede ser mayor que su ángulo de fricción."))
      << rechazo.join('\n').toStdString();
  EXPECT_FALSE(rechazo.contains(" EMPUJE TERRENO + SISMO")) << "nothing reported as analysed";

  // Rename G-5: its outlines follow; delete it: they go with it.
  w.Spread3->fijarCeldaActiva(1, 2);
  g.Paso("Renombrar", [&](QWidget* d) {
    auto* r = static_cast<Renombrar*>(d);
    Teclear(r->Text1(), "G-9", false);
    Pulsar(r->Aceptar());
  });
  g.Responder({1});
  Pulsar(w.QzButton4);
  EXPECT_EQ(Lista(w), (QStringList{"G-1", "G-9"}));
  EXPECT_EQ(FilasDe("MurosGAreaP", "G-9"), 4);
  EXPECT_EQ(FilasDe("MurosGAreaN", "G-9"), 3);
  EXPECT_EQ(FilasDe("MurosGAreaP", "G-5"), 0);
  w.Spread3->fijarCeldaActiva(1, 2);
  g.Responder({1});
  Pulsar(w.QzButton6);
  EXPECT_EQ(g.mensajes.last().texto, "G-9\nMURO G-5\nEsta Usted Seguro de Eliminar la Losa del Proyecto?       \n");
  EXPECT_EQ(Lista(w), QStringList{"G-1"});
  EXPECT_EQ(FilasDe("MurosGAreaP", "G-9"), 0);
  EXPECT_EQ(FilasDe("MurosGAreaN", "G-9"), 0);
}

// A double click on the cantilever list opens the wall's data dialog; the gravity list has none.
// A wall stored without a title keeps the title's line empty in the delete question, whose box
// opens on "No"; the gravity question ends in its own line feed.
TEST_F(VentanaMuros, EliminarSinTituloDejaSuLineaVacia) {
  Filas({FilaMuro("M-1", 4.0, false), "UPDATE MurosCDatos SET Titulo = NULL WHERE Nombre = 'M-1'"});
  Filas(FilasGravedad("G-1", false));
  Filas({"UPDATE MurosGDatos SET Titulo = NULL WHERE Nombre = 'G-1'"});
  const auto revisar = [](VentanaDiseno& w, const QString& nombre, const QString& texto) {
    SCOPED_TRACE(nombre.toStdString());
    w.show();
    QApplication::processEvents();
    prueba::PreguntaEliminarRespondidaNo(w, texto);
  };
  {
    MurosCantilever w;
    revisar(w, "M-1", "M-1\n\nEsta Usted Seguro de Eliminar la Losa del Proyecto?       ");
  }
  {
    MurosGravedad w;
    revisar(w, "G-1", "G-1\n\nEsta Usted Seguro de Eliminar la Losa del Proyecto?       \n");
  }
}

// Both wall windows stop zooming out at 0.3, by the tool as by the wheel's step, and their view
// buttons keep the zoom and the pan.
TEST_F(VentanaMuros, ElZoomSeDetieneEn03) {
  Filas({FilaMuro("M-1", 4.0, false)});
  Filas(FilasGravedad("G-1", false));
  const auto alejar = [](VentanaDiseno& w) {
    w.show();
    QApplication::processEvents();
    FactorZoom = 0.55;
    for (const double esperado : {0.45, 0.35, 0.3, 0.3}) {
      w.findChild<QAction*>("ID_ZoomOut")->trigger();
      EXPECT_NEAR(FactorZoom, esperado, 1e-9) << w.objectName().toStdString();
    }
    w.ZoomMouseWheel(false);
    EXPECT_NEAR(FactorZoom, 0.3, 1e-9) << w.objectName().toStdString();
    FactorZoom = 1.5;
    DesplazamientoX = 12.0f;
    Pulsar(w.BotonesVista[1]);
    EXPECT_EQ(w.Vista(), 1);
    EXPECT_DOUBLE_EQ(FactorZoom, 1.5) << w.objectName().toStdString();
    EXPECT_FLOAT_EQ(DesplazamientoX, 12.0f);
    w.findChild<QAction*>("ID_ZoomExtents")->trigger();
  };
  {
    MurosCantilever w;
    alejar(w);
  }
  {
    MurosGravedad w;
    alejar(w);
  }
}

// A wall window that counts its element's reads.
template <class Ventana>
class LecturasContadas : public Ventana {
 public:
  int lecturas = 0;

 protected:
  void LeaElemento() override {
    ++lecturas;
    Ventana::LeaElemento();
  }
};

// The drawing report's progress bar moves once before each wall of the list, from one wall's
// share, or before each view of the selected wall, the seismic view it leaves out included. After
// the report the window shows the selected wall as before, read once more after every wall's (it
// was read twice), and not read again before the selected wall's own pictures.
TEST_F(VentanaMuros, ProgresoDelReporteDeGraficos) {
  Filas({FilaMuro("M-1", 4.0, false), FilaMuro("M-2", 4.5, true)});
  Filas(FilasGravedad("G-1", false));
  Filas(FilasGravedad("G-2", false));
  prueba::GuardarExportacionesEn(prueba::CarpetaNueva(QStringLiteral("ProgresoMuros")), QStringLiteral("muros"));
  const auto revisar = [](auto& w, const QString& (*nombre)(), const QString& primero, const QList<double>& porVista) {
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(nombre(), primero);
    const QStringList hoja = Hoja(w);
    const QImage dibujo = w.Picture1->Dibujo().Imagen();
    Guion g;
    w.lecturas = 0;
    prueba::RevisarProgreso(prueba::ProgresoReporteGrafico(g, w, true), {50, 100});
    EXPECT_EQ(w.lecturas, 3) << "each wall, then the selected one";
    EXPECT_EQ(nombre(), primero);
    EXPECT_EQ(Hoja(w), hoja);
    EXPECT_EQ(w.Picture1->Dibujo().Imagen(), dibujo);
    w.lecturas = 0;
    prueba::RevisarProgreso(prueba::ProgresoReporteGrafico(g, w, false), porVista);
    EXPECT_EQ(w.lecturas, 1) << "after the report only";
    EXPECT_EQ(Hoja(w), hoja);
    EXPECT_EQ(w.Picture1->Dibujo().Imagen(), dibujo);
  };
  {
    LecturasContadas<MurosCantilever> w;
    revisar(w, []() -> const QString& { return DatosMuroCantilever.Nombre; }, "M-1", {20, 40, 60, 80, 100});
  }
  LecturasContadas<MurosGravedad> w;
  revisar(w, []() -> const QString& { return DatosMuroGravedad.Nombre; }, "G-1", {100.0 / 3, 200.0 / 3, 100});
}

TEST_F(VentanaMuros, DobleClicEnLaLista) {
  Filas({FilaMuro("M-1", 4.0, false)});
  Filas(FilasGravedad("G-1", false));
  const auto dobleClic = [](VentanaDiseno& w) {
    QWidget* celdas = w.Spread3->viewport();
    QTest::mouseDClick(celdas, Qt::LeftButton, {}, w.Spread3->visualRect(w.Spread3->model()->index(0, 0)).center());
  };
  {
    MurosCantilever w;
    w.show();
    QApplication::processEvents();
    Guion g;
    g.Paso("MurosDatosC", [&](QWidget* d) { Pulsar(static_cast<MurosDatosC*>(d)->VyrButton1); });
    dobleClic(w);
    EXPECT_TRUE(g.ventanas.contains("MurosDatosC"));
  }
  {
    MurosGravedad w;
    w.show();
    QApplication::processEvents();
    Guion g;
    dobleClic(w);
    QApplication::processEvents();
    EXPECT_FALSE(g.ventanas.contains("MurosGDatos"));
    EXPECT_FALSE(w.BtoMove[0]->isVisible());
    EXPECT_FALSE(w.BtoMove[1]->isVisible());
  }
}

// A weight of 0 reads as it stands but every wall's design refuses it: the report printed it,
// and the general data with it, above the refused walls.
TEST_F(VentanaMuros, GeneralesQueElDisenoRechazaNoSeImprimen) {
  const struct {
    const char* que;
    bool gravedad;
    const char* generales;
    const char* columna;
  } casos[] = {
      {"cantilever, concrete weight 0", false, "INSERT INTO MurosCG (Qadm, FC, FY, D8, PesoC) VALUES (2, 250, 4200, 0.05, 0)",
       "PesoC"},
      {"cantilever, f'c 0", false, "INSERT INTO MurosCG (Qadm, FC, FY, D8, PesoC) VALUES (2, 0, 4200, 0.05, 2.5)", "PesoC"},
      {"gravity, wall weight 0", true, "INSERT INTO MurosGG (Qadm, PesoMuro, FS) VALUES (2, 0, 1.55)", "PesoMuro"},
  };
  Filas({FilaMuro("M-1", 4.5, false)});
  Filas(FilasGravedad("G-1", false));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    Filas({"DELETE FROM MurosCG", "DELETE FROM MurosGG", c.generales});
    Guion g;
    std::unique_ptr<VentanaDiseno> w;
    if (c.gravedad) w = std::make_unique<MurosGravedad>();
    else w = std::make_unique<MurosCantilever>();
    w->show();
    QApplication::processEvents();
    EXPECT_FALSE(w->RechazoElemento().isEmpty()) << "the design refuses it";
    RevisarGeneralesImpresos(g, *w, false, {c.columna, "Qadm"});
    w->close();
  }
}

TEST_F(VentanaMuros, MuroDeGravedadReportesYGenerales) {
  Filas(FilasGravedad("G-2", true));
  Filas(FilasGravedad("G-1", false));
  prueba::ConVistas<MurosGravedad> w;
  Guion g;
  g.Paso("MuroGD", [&](QWidget* d) {
    auto* c = static_cast<MuroGD*>(d);
    Teclear(c->Double2, "0");
    Pulsar(c->QzButton8);  // beep, stays open
    EXPECT_TRUE(c->isVisible());
    Teclear(c->Double2, "2.3");
    Pulsar(c->QzButton8);
  });
  Pulsar(w.QzButton7);
  EXPECT_EQ(DatosGeneralesDiseno.PesoMuro, 2.3);
  EXPECT_TRUE(Hoja(w).contains(" P.Espec. Muro = 2.30 tf/m3"));

  const QString carpeta = prueba::CarpetaNueva("exportaciones-gravedad");
  prueba::GuardarExportacionesEn(carpeta, "gravedad");
  g.Paso("ImpreReport", &prueba::ExportarReportePdf);
  w.ReporteResultados();
  ASSERT_TRUE(QFile::exists(carpeta + "/reporte.pdf"));
  QFile::remove(carpeta + "/reporte.pdf");
  {
    const FuenteDatosMemoria base =
        LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "MuroGravedad", "MuroGAreaP", "MuroGAreaN"});
    const auto muros = base.Filas("MuroGravedad");
    ASSERT_EQ(muros.size(), 2);
    EXPECT_EQ(muros[0].value("Nombre").toString(), "G-1");
    EXPECT_EQ(muros[1].value("OpcionSismo").toInt(), -1);
    EXPECT_EQ(base.Filas("MuroGAreaP").size(), 8);
    EXPECT_EQ(base.Filas("MuroGAreaN").size(), 6);
    EXPECT_EQ(base.Filas("Generales")[0].value("PesoMuro").toDouble(), 2.3);
  }
  // Drawing report: three views of G-2, two of G-1.
  prueba::PasosReporteGrafico(g);
  Pulsar(w.QzButton11);
  EXPECT_TRUE(QFile::exists(carpeta + "/reporte.pdf"));
  {
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "Grafico", "MuroGravedad"});
    EXPECT_EQ(base.Filas("Grafico").size(), 5);
    EXPECT_EQ(base.Filas("Generales")[0].value("Titulo").toString(), "MUROS DE GRAVEDAD");
    EXPECT_TRUE(base.Filas("MuroGravedad").isEmpty()) << "the drawing report starts from a fresh report database";
  }
  w.Spread3->fijarCeldaActiva(1, 2);
  prueba::PasosLibro(g);
  Pulsar(w.QzExcel);
  FijarSelectorGuardar({});
  ASSERT_TRUE(QFile::exists(carpeta + "/gravedad.xlsx"));
  if (prueba::HayUnzip()) {
    prueba::LectorXlsx x(carpeta + "/gravedad.xlsx");
    ASSERT_TRUE(x.valido());
    EXPECT_EQ(x.Hojas(), QStringList{"MUROS DE GRAVEDAD"});
    EXPECT_EQ(x.Celda(1, "B7").valor, "G-2");
    // Geometry and pressure side by side, the seismic pressure under the geometry.
    prueba::RevisarImagenesEnSusCeldas(x, 1, {"D7", "K7", "D28"});
    const QMap<int, double> anchos = x.AnchosColumna(1);
    for (const auto& [columna, ancho] :
         {std::pair{1, 6.0}, std::pair{2, 50.0}, std::pair{3, 1.0}, std::pair{10, 20.0}})
      EXPECT_NEAR(anchos.value(columna), ancho, 0.72) << "column " << columna;
    EXPECT_EQ(x.FuenteNormal().tamano, 9);
    // Printed, the sheet's text and G-2's three views read at 8 points or more.
    std::vector<double> puntos;
    for (int vista = 0; vista < 3; ++vista) puntos.push_back(w.PuntosTextoVista(vista, QSize(630, 550)));
    prueba::RevisarImpresionLegible(x, 1, 9, puntos);
  }
}

// Only the title edited, then "Retorno": both wall dialogs ask to save, and Sí stores the title.
TEST_F(VentanaMuros, SoloElTituloEditadoPreguntaAlCerrar) {
  struct Caso {
    const char* dialogo;
    const char* tabla;
    QStringList filas;
    std::function<std::unique_ptr<VentanaDiseno>()> ventana;
  };
  const Caso casos[] = {
      {"MurosDatosC", "MurosCDatos", {FilaMuro("M-5", 4.5, false)}, [] { return std::make_unique<MurosCantilever>(); }},
      {"MurosGDatos", "MurosGDatos", FilasGravedad("G-5", false), [] { return std::make_unique<MurosGravedad>(); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.dialogo);
    Filas(caso.filas);
    const std::unique_ptr<VentanaDiseno> w = caso.ventana();
    w->show();
    QApplication::processEvents();
    ASSERT_EQ(Lista(*w).size(), 1);
    const QString nombre = Lista(*w)[0];

    Guion g;
    g.Paso(caso.dialogo, [&](QWidget* d) {
      auto* texto = d->findChild<VyrText*>(QStringLiteral("Text2"));
      ASSERT_NE(texto, nullptr);
      Teclear(texto, "TITULO EDITADO", false);
      g.Responder({1});
      Pulsar(d->findChild<VyrButton*>(QStringLiteral("VyrButton1")));
    });
    Pulsar(w->QzButton5);
    ASSERT_TRUE(g.PasosCumplidos());
    ASSERT_EQ(g.mensajes.size(), 1) << "the save question";
    EXPECT_EQ(g.mensajes[0].texto, "MURo: " + nombre + "\n¿Desea Salvar las Modificaciones?");
    Registros rs;
    AbrirRecordset(ConexionProyecto, rs, QStringLiteral("SELECT Titulo FROM %1 WHERE Nombre = ?").arg(caso.tabla),
                   {nombre});
    EXPECT_EQ(rs.texto("Titulo"), "TITULO EDITADO");
  }
}

// The data dialog saves every shape the analysis designs and refuses the others (kFormasMuroC);
// one the project holds reaches the analysis and is refused on the sheet.
TEST_F(VentanaMuros, FormasQueElAnalisisDisenaSeGuardan) {
  Filas({FilaMuro("M-1", 4.0, false), FilaMuro("M-2", 4.0, false),
         "UPDATE MurosCDatos SET D = 0.5 WHERE Nombre = 'M-2'"});
  MurosCantilever w;
  w.show();
  QApplication::processEvents();
  for (const prueba::FormaMuroC& caso : prueba::kFormasMuroC) {
    SCOPED_TRACE(caso.que);
    const bool guardar = QString::fromUtf8(caso.rechazoDialogo).isEmpty();
    Guion g;
    bool guardado = false;
    g.Paso("MurosDatosC", [&](QWidget* d) {
      auto* c = static_cast<MurosDatosC*>(d);
      (caso.tipo == 1 ? c->Option1 : caso.tipo == 2 ? c->Option2 : c->Option3)->SetValue(true);
      Teclear(c->Double[2], QString::number(caso.A));
      Teclear(c->Double[3], QString::number(caso.B));
      Teclear(c->Double[4], QString::number(caso.C));
      Teclear(c->Double[5], QString::number(caso.D));
      Pulsar(c->QzButton2);
      guardado = c->Guardado();
      if (!guardar) g.Responder({0});
      Pulsar(c->VyrButton1);
    });
    Pulsar(w.QzButton5);
    ASSERT_TRUE(g.PasosCumplidos());
    EXPECT_EQ(guardado, guardar);
    Registros rs;
    AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM MurosCDatos WHERE Nombre = ?", {"M-1"});
    const QStringList hoja = Hoja(w);
    if (guardar) {
      EXPECT_TRUE(g.mensajes.isEmpty()) << g.mensajes.value(0).texto.toStdString();
      EXPECT_DOUBLE_EQ(rs.numero("A"), caso.A);
      EXPECT_DOUBLE_EQ(rs.numero("C"), caso.C);
      EXPECT_DOUBLE_EQ(rs.numero("D"), caso.D);
      EXPECT_TRUE(hoja.contains(" RESULTADOS DEL ANÁLISIS")) << hoja.join('\n').toStdString();
    } else {
      ASSERT_FALSE(g.mensajes.isEmpty());
      EXPECT_EQ(g.mensajes[0].texto, QString::fromUtf8(caso.rechazoDialogo));
      EXPECT_EQ(rs.numero("B"), 0.4) << "nothing saved";
    }
  }
  // A refused shape that reaches the analysis from the project is refused on the sheet.
  w.ColoqueElemento(2);
  EXPECT_TRUE(Hoja(w).join(' ').contains(
      "El espesor D de la corona no puede ser mayor que el espesor B de la base de la pantalla."))
      << Hoja(w).join('\n').toStdString();
  EXPECT_FALSE(Hoja(w).contains(" RESULTADOS DEL ANÁLISIS"));
}

// MC-1's reinforcement view on the window's drawing at both screens: the dash-dot ground lines at
// the base's top are broken under the table's last row ("0.00" and its steel), whose labels stand
// on that line, and run on beside them.
TEST_F(VentanaMuros, LineasDeTerrenoInterrumpidasBajoLaTablaDelFuste) {
  archivo = prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("muros-terreno")));
  ASSERT_FALSE(archivo.isEmpty());
  FijarProyecto(archivo);
  MurosCantilever w;
  w.show();
  QApplication::processEvents();
  ASSERT_GE(w.Spread3->filas(), 1);
  w.ColoqueElemento(1);
  ASSERT_EQ(DatosMuroCantilever.Nombre, "MC-1");
  const QColor linea(0, 0, 0);  // the view's lines are black, as its text is
  for (const QSize& lienzo : {QSize(704, 680), QSize(1344, 960)}) {
    SCOPED_TRACE(lienzo.width());
    Superficie s(lienzo.width(), lienzo.height());
    DibujarRefuerzoMuroC(s, DatosGeneralesDiseno);
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    // The table's last row: "0.00" under "Progresiva" and, on its row right of the wall, the steel.
    const EtiquetaColocada* cero = nullptr;
    for (const EtiquetaColocada& e : s.Etiquetas())
      if (e.texto == "0.00" && (!cero || e.caja.top() > cero->caja.top())) cero = &e;
    ASSERT_NE(cero, nullptr);
    const EtiquetaColocada* acero = nullptr;
    for (const EtiquetaColocada& e : s.Etiquetas())
      if (&e != cero && e.pedido.y() == cero->pedido.y() && e.caja.left() > cero->caja.right() &&
          (!acero || e.caja.left() > acero->caja.left()))
        acero = &e;
    ASSERT_NE(acero, nullptr);
    const QImage img = s.Imagen();
    for (const EtiquetaColocada* e : {cero, acero}) {
      SCOPED_TRACE(e->texto.toStdString());
      ASSERT_EQ(e->colocado, e->pedido);
      const int fila = e->caja.bottom() + 1;  // the base's top: the label stands on it
      int encima = 0, alLado = 0;
      // Along the rows just above and just below the label's box, where its own letters do not reach.
      for (int y : {e->caja.top() - 1, fila})
        for (int x = e->caja.left() - 1; x <= e->caja.right() + 1; ++x) encima += img.pixelColor(x, y) == linea;
      for (int x = e->caja.left() - 30; x < e->caja.left() - 3; ++x) alLado += img.pixelColor(x, fila) == linea;
      EXPECT_EQ(encima, 0) << "the line runs through the label";
      EXPECT_GT(alLado, 8) << "the ground line beside the label";
    }
  }
}

// The sample project's walls, every view each enables, fitted on the window's drawing.
TEST_F(VentanaMuros, EtiquetasDeLasMuestrasDentroDelDibujo) {
  archivo = prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("muros-ejemplo")));
  ASSERT_FALSE(archivo.isEmpty());
  FijarProyecto(archivo);
  {
    MurosCantilever w;
    w.show();
    QApplication::processEvents();
    ASSERT_GE(w.Spread3->filas(), 1);
    for (int fila = 1; fila <= w.Spread3->filas(); ++fila) {
      w.ColoqueElemento(fila);
      for (int v = 0; v < 5; ++v)
        if (w.BotonesVista[static_cast<size_t>(v)]->Enabled())
          EtiquetasEnElDibujo(kVistasMuroC[v], DatosMuroCantilever.Nombre.toStdString() + " view " + std::to_string(v));
    }
  }
  MurosGravedad w;
  w.show();
  QApplication::processEvents();
  ASSERT_GE(w.Spread3->filas(), 1);
  for (int fila = 1; fila <= w.Spread3->filas(); ++fila) {
    w.ColoqueElemento(fila);
    for (int v = 0; v < 3; ++v)
      if (w.BotonesVista[static_cast<size_t>(v)]->Enabled())
        EtiquetasEnElDibujo(kVistasMuroG[v], DatosMuroGravedad.Nombre.toStdString() + " view " + std::to_string(v));
  }
}

// Zooming a wall window scales its texts and symbols by the zoom, as it scales the wall: the view a
// narrow drawing shrinks to keep its labels on it is the one the zoom enlarges (before, MC-1's
// pressure views at zoom 1.2 wrote their texts 1.40 and 1.39 times their size at 1280 x 800, its
// geometry 9 times on the test screen's 204-pixel drawing). Both windows, the sample's walls, every
// view each enables, at zoom 1.2 and 2 and after Zoom In twice.
TEST_F(VentanaMuros, ElZoomAgrandaTextosYDibujoPorIgual) {
  archivo = prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("muros-zoom")));
  ASSERT_FALSE(archivo.isEmpty());
  FijarProyecto(archivo);
  const auto revisar = [](VentanaDiseno& w, const QString& (*nombre)()) {
    w.show();
    QApplication::processEvents();
    QAction* acercar = w.findChild<QAction*>(QStringLiteral("ID_ZoomIN"));
    ASSERT_NE(acercar, nullptr);
    ASSERT_GE(w.Spread3->filas(), 1);
    for (int fila = 1; fila <= w.Spread3->filas(); ++fila) {
      w.ColoqueElemento(fila);
      for (size_t v = 0; v < w.BotonesVista.size(); ++v) {
        if (!w.BotonesVista[v]->Enabled()) continue;
        const std::string donde = nombre().toStdString() + " view " + std::to_string(v);
        Pulsar(w.BotonesVista[v]);
        QApplication::processEvents();
        const auto zoom = [&](double z, const std::string& como) {
          EXPECT_NEAR(EscalaDibujo.FactorTexto, z, 1e-9) << donde << como;
          EXPECT_NEAR(EscalaDibujo.FactorSimbolo, z, 1e-9) << donde << como;
        };
        for (const double z : {1.2, 2.0}) {
          FactorZoom = z;
          w.DibujarVistaActual();
          zoom(z, " at zoom " + QString::number(z).toStdString());
          FactorZoom = 1.0;
          w.DibujarVistaActual();
        }
        acercar->trigger();
        acercar->trigger();
        QApplication::processEvents();
        zoom(FactorZoom, " after Zoom In twice");
        if (fila == 1) {
          // The workbook's pictures are drawn at zoom 1 behind the zoomed screen, which keeps its size
          // (before, MG-1's pressure views came back at 1.15 and 0.85 of the zoom at 1280 x 800).
          const QString carpeta = prueba::CarpetaNueva(QStringLiteral("muros-libro-zoom"));
          prueba::GuardarExportacionesEn(carpeta, QStringLiteral("muros"));
          Guion g;
          prueba::PasosLibro(g);
          Pulsar(w.QzExcel);
          FijarSelectorGuardar({});
          ASSERT_TRUE(QFile::exists(carpeta + "/muros.xlsx")) << donde;
          w.DibujarVistaActual();
          zoom(FactorZoom, " after a workbook made zoomed");
        }
        w.findChild<QAction*>(QStringLiteral("ID_ZoomExtents"))->trigger();
        zoom(1.0, " back at extents");
      }
    }
  };
  {
    MurosCantilever w;
    revisar(w, []() -> const QString& { return DatosMuroCantilever.Nombre; });
  }
  MurosGravedad w;
  revisar(w, []() -> const QString& { return DatosMuroGravedad.Nombre; });
}

// A wall with nothing to analyse (no height, a gravity wall without section) kept the sheet of the
// wall shown before it and was printed as analysed with Ka 0.000 and L 0.00 m; a vertex row without
// its number was refused as a polygon whose sides cross. Each now says what it lacks or names the
// empty number, in its sheet and in the report.
TEST_F(VentanaMuros, MuroSinDatosParaAnalizarLoDice) {
  struct Caso {
    const char* que;
    bool gravedad;
    QString cambio;
    QString motivo;  // empty: refused naming MurosGAreaP's Numero
    bool sinDiseno;
  };
  const Caso casos[] = {
      {"a cantilever wall without height", false, "UPDATE MurosCDatos SET H = 0 WHERE Nombre = 'M-1'",
       "El muro no tiene altura", true},
      {"a gravity wall without section", true, "DELETE FROM MurosGAreaP WHERE Nombre = 'M-1'", "El muro no tiene sección",
       true},
      {"a section vertex without its number", true,
       "UPDATE MurosGAreaP SET Numero = NULL WHERE Nombre = 'M-1' AND Numero = 2", QString(), false},
      // Once refused as a polygon whose sides cross.
      {"a section vertex numbered with a text", true,
       "UPDATE MurosGAreaP SET Numero = 'abc' WHERE Nombre = 'M-1' AND Numero = 2",
       MensajeValorNoEntero(archivo, QStringLiteral("MurosGAreaP"), QStringLiteral("Numero")), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Filas({"DELETE FROM MurosCDatos", "DELETE FROM MurosGDatos", "DELETE FROM MurosGAreaP", "DELETE FROM MurosGAreaN"});
    if (c.gravedad) {
      Filas(FilasGravedad("M-2", false) + FilasGravedad("M-1", false));
    } else {
      Filas({FilaMuro("M-2", 4.5, false), FilaMuro("M-1", 3.5, false)});
    }
    Filas({c.cambio});
    const QString motivo =
        c.motivo.isEmpty() ? MensajeValorFueraDeRango(archivo, QStringLiteral("MurosGAreaP"), QStringLiteral("Numero")) : c.motivo;
    Guion g;
    std::unique_ptr<VentanaDiseno> w;
    if (c.gravedad) {
      w = std::make_unique<MurosGravedad>();
    } else {
      w = std::make_unique<MurosCantilever>();
    }
    w->show();
    QApplication::processEvents();
    w->ColoqueElemento(Lista(*w).indexOf("M-2") + 1);
    ASSERT_TRUE(Hoja(*w).join('|').contains("M-2"));
    w->ColoqueElemento(Lista(*w).indexOf("M-1") + 1);
    // A long reason goes on over several rows of the sheet.
    EXPECT_TRUE(Hoja(*w).join(' ').simplified().contains(QString(motivo).simplified())) << Hoja(*w).join('|').toStdString();
    EXPECT_FALSE(Hoja(*w).join('|').contains("M-2")) << "none of the other wall's results";
    EXPECT_EQ(c.sinDiseno ? w->SinDisenoElemento() : w->RechazoElemento(), motivo);

    w->ReporteResultados();
    const ReporteArmado r = AbrirReporteIndice(IndiceReporte);
    const BloqueArmado* b = prueba::BloqueDe(r, "M-1");
    ASSERT_TRUE(b);
    EXPECT_EQ(prueba::LineaRechazo(*b), (c.sinDiseno ? "Sin diseño: " : "Diseño rechazado: ") + motivo);
    w->close();
  }
}

// Another program holding the project for writing: the gravity wall chosen is refused for the
// lock, named as opening names it, at once and once.
TEST_F(VentanaMuros, UnBloqueoDeOtroProgramaSeNombraEnElMuroDeGravedad) {
  Filas(FilasGravedad("G-1", false) + FilasGravedad("G-2", false));
  prueba::Guion g;
  MurosGravedad w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(Lista(w), (QStringList{"G-1", "G-2"}));
  g.mensajes.clear();
  const QString otro = QStringLiteral("otro-programa-muros");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), otro);
    db.setDatabaseName(archivo);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    QElapsedTimer reloj;
    reloj.start();
    w.Spread3->fijarCeldaActiva(1, 2);
    QApplication::processEvents();
    EXPECT_LT(reloj.elapsed(), 1500);
    ASSERT_EQ(g.mensajes.size(), 1);
    EXPECT_EQ(g.mensajes[0].texto, QStringLiteral("¡El archivo está bloqueado por otro programa!"));
    q.exec(QStringLiteral("ROLLBACK"));
    db.close();
  }
  QSqlDatabase::removeDatabase(otro);
  w.close();
}

// The gravity wall's views in a window 800 pixels wide, whose drawing (204 pixels) is too narrow for
// the title: shrunk no further than half the fitted scale (0.55 of the width for L + 2 m or 0.7 of
// the height for H + T + 2 m, from the analysis), labels apart, and the title block moved as one,
// its column and its order kept (before, the pressure views shrank MG-1 to a few pixels per metre
// and tore the title from its checks); no force's value is cut by the edge, where it reads as another
// number (before, the seismic view showed "1.776 tf" as "76 tf" and "0.630 tf" as "0.63").
TEST_F(VentanaMuros, MuroDeGravedadEstrechoConservaEscalaYBloqueDelTitulo) {
  archivo = prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("muros-estrecho")));
  ASSERT_FALSE(archivo.isEmpty());
  FijarProyecto(archivo);
  MurosGravedad w;
  w.resize(800, 800);
  w.show();
  QApplication::processEvents();
  ASSERT_GE(w.Spread3->filas(), 1);
  w.ColoqueElemento(1);
  const QString titulo = DatosMuroGravedad.Titulo + QStringLiteral(" (") + DatosMuroGravedad.Nombre + QStringLiteral(")");
  const ResultadosMuroT& r = ResultadosMuro;
  for (size_t v = 0; v < w.BotonesVista.size(); ++v) {
    SCOPED_TRACE(v);
    Pulsar(w.BotonesVista[v]);
    QApplication::processEvents();
    const Superficie& s = w.Picture1->Dibujo();
    ASSERT_LT(s.ScaleWidth(), 300) << "a drawing narrower than the title";
    const double ajustada = std::min(0.55 * s.ScaleWidth() / (r.L + 2), 0.7 * s.ScaleHeight() / (r.HMuro + r.HTalud + 2));
    EXPECT_GE(1 / EscalaDibujo.EscalaBase, 0.5 * ajustada - 1e-9) << "fitted at " << ajustada << " px/m";
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    const EtiquetaColocada* cabeza = nullptr;
    int lineas = 0;
    for (const EtiquetaColocada& e : s.Etiquetas()) {
      if (e.texto == titulo) cabeza = &e;
      if (!cabeza || e.angulo != 0 || !(e.texto == titulo || e.texto.startsWith("EMPUJE DE TIERRA") || e.texto.startsWith("GEOMETR") ||
                                        e.texto.startsWith("F.S") || e.texto.startsWith("Q.ACTUANTE")))
        continue;
      ++lineas;
      EXPECT_EQ(e.colocado - e.pedido, cabeza->colocado - cabeza->pedido) << "\"" << e.texto.toStdString() << "\" left its block";
    }
    ASSERT_NE(cabeza, nullptr);
    EXPECT_GE(lineas, v == 0 ? 2 : 5);
    const QRect lienzo(0, 0, s.ScaleWidth(), s.ScaleHeight());
    for (const EtiquetaColocada& e : s.Etiquetas())
      if ((e.texto.endsWith(" tf") || e.texto.endsWith(" tf/m2")) && e.caja.intersects(lienzo)) {
        EXPECT_TRUE(lienzo.contains(e.caja)) << "\"" << e.texto.toStdString() << "\" cut by the edge at " << e.caja.x()
                                             << ", " << e.caja.y();
      }
  }
}

// The sample's gravity wall, pressure views, on the window's drawing at 1280 x 800 and at 1920 x 1080
// (also zoomed) and in the report's picture: the title block's lines are each free at their own
// places, so each stays there, the block moving at most the small step of a line that is not (before,
// the rectangle around the block reached over the wall's sloped face and the whole block moved 80
// pixels up, or 42 left and 38 up).
TEST_F(VentanaMuros, BloqueDelTituloDelMuroDeGravedadEnSuSitio) {
  archivo = prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("muros-bloque")));
  ASSERT_FALSE(archivo.isEmpty());
  FijarProyecto(archivo);
  MurosGravedad w;
  w.show();
  QApplication::processEvents();
  ASSERT_GE(w.Spread3->filas(), 1);
  w.ColoqueElemento(1);
  const QString titulo = DatosMuroGravedad.Titulo + QStringLiteral(" (") + DatosMuroGravedad.Nombre + QStringLiteral(")");
  struct Caso {
    const char* que;
    QSize lienzo;
    double zoom;
    bool reporte;
  };
  const Caso casos[] = {{"1280 x 800", QSize(704, 680), 1, false},    {"1280 x 800, zoom 1.2", QSize(704, 680), 1.2, false},
                        {"1920 x 1080", QSize(1344, 960), 1, false},  {"1920 x 1080, zoom 1.5", QSize(1344, 960), 1.5, false},
                        {"report picture", QSize(720, 810), 1, true}};
  for (const Caso& c : casos)
    for (int v : {1, 2}) {
      SCOPED_TRACE(std::string(c.que) + ", view " + std::to_string(v));
      FactorZoom = c.zoom;
      DesplazamientoX = DesplazamientoY = 0;
      ModoExportacion = c.reporte ? -1 : 0;
      ModoReporteGrafico = c.reporte ? 1 : 0;
      Superficie s(c.lienzo.width(), c.lienzo.height());
      kVistasMuroG[v](s, DatosGeneralesDiseno);
      ModoExportacion = 0;
      ModoReporteGrafico = 0;
      FactorZoom = 1;
      const long paso = std::lround(3 * c.zoom);  // a line's own small step off what it touches
      int lineas = 0;
      for (const EtiquetaColocada& e : s.Etiquetas())
        if (e.angulo == 0 && (e.texto == titulo || e.texto.startsWith("EMPUJE DE TIERRA") || e.texto.startsWith("F.S") ||
                              e.texto.startsWith("Q.ACTUANTE"))) {
          ++lineas;
          const QPoint d = e.colocado - e.pedido;
          EXPECT_LE(std::max(std::abs(d.x()), std::abs(d.y())), paso)
              << "\"" << e.texto.toStdString() << "\" moved by " << d.x() << ", " << d.y();
        }
      EXPECT_GE(lineas, 5);
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    }
}

// The pressure views of the sample walls and wider ones in the 800-pixel window (its drawing 204
// px wide) and on bare 204-, 229- and 300-pixel drawings. A force's value the fitted drawing leaves
// not wholly on it (wholly off, or cut by its edge) is brought beside its own arrow after every
// other label: each label the drawing puts on it keeps its place, and each value brought in stands
// wholly on the drawing, nearer its own arrow (the box the view drew it in) than any other, on no
// arrow and crossed by no line but its own diagram's, and the piece of it the edge cut is wiped
// from its first place, to the pixel and nothing else with it. A value whose arrow is wholly off
// (the surcharge thrust's and the seismic increment's, whose diagram steps aside past the edge),
// or with no such place beside its arrow (MC-1's "4.329 tf" where the toe's values and point 1
// take the room), stays where the fitting put it. Where only the drawing's very edge is free
// (MC-1's "4.329 tf" at 204 px and in the seismic window), the value stands flush on it. At 300 px
// the values of the earth's thrust and of the passive pressure stand cut by the edge.
TEST_F(VentanaMuros, ValorDeFuerzaFueraDelDibujoEstrechoJuntoASuFlecha) {
  archivo = prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("muros-fuera")));
  ASSERT_FALSE(archivo.isEmpty());
  FijarProyecto(archivo);
  using Cambio = std::function<void(DatosMuroCantileverT&)>;
  const auto con = [](DatosMuroCantileverT m, const Cambio& cambio) {
    cambio(m);
    return m;
  };
  const Cambio sismo = [](DatosMuroCantileverT& m) {
    m.OpcionSismo = true;
    m.Ao = 0.3;
  };
  const Cambio tipo2 = [](DatosMuroCantileverT& m) { m.Tipo = 2, m.A = 0; };
  const std::pair<const char*, DatosMuroCantileverT> muestras[] = {
      {"MuroEjemplo", prueba::MuroEjemplo()},
      {"MuroEjemplo, type 2", con(prueba::MuroEjemplo(), tipo2)},
      {"MuroEjemplo with earthquake", con(prueba::MuroEjemplo(), sismo)},
      {"MuroEjemplo with earthquake, type 2", con(prueba::MuroEjemplo(), [&](auto& m) { sismo(m), tipo2(m); })},
      {"MuroEjemplo, C 3.5 and H 5", con(prueba::MuroEjemplo(), [](auto& m) { m.C = 3.5, m.H = 5; })},
      {"MC-1", prueba::MuroMC1()},
      {"MC-1, type 2", con(prueba::MuroMC1(), tipo2)},
      {"MC-1, C 4", con(prueba::MuroMC1(), [](auto& m) { m.C = 4; })},
      {"MC-1, C 3 and H 6", con(prueba::MuroMC1(), [](auto& m) { m.C = 3, m.H = 6; })},
  };
  // The passive pressure's value with no clear place beside the part of its arrow on the drawing:
  // between the drawing's edge and the toe tip there is less room than the value is wide, and over
  // and under the arrow the bubble of point 1, the base pressure's value left of the toe or the
  // friction's value take the rest. It stays off, and the piece of it the edge cut is wiped.
  QStringList sinLugar;
  for (const char* vista : {"MC-1, type 2, seismic in the window", "MC-1, type 2, seismic at 204 px",
                            "MC-1, type 2, seismic at 229 px",
                            "MC-1, C 4, static at 204 px", "MC-1, C 4, static at 229 px",
                            "MC-1, C 4, seismic at 204 px", "MC-1, C 4, seismic at 229 px",
                            "MC-1, C 3 and H 6, static at 204 px", "MC-1, C 3 and H 6, seismic at 204 px"})
    sinLugar << QString::fromLatin1(vista) + QStringLiteral(": 4.329 tf");
  MurosCantilever w;
  w.resize(800, 800);
  w.show();
  QApplication::processEvents();
  w.ColoqueElemento(1);
  ASSERT_EQ(w.Picture1->Dibujo().ScaleWidth(), 204);
  const auto separacion = [](const QRect& a, const QRect& b) {
    const int dx = std::max({0, a.left() - b.right() - 1, b.left() - a.right() - 1});
    const int dy = std::max({0, a.top() - b.bottom() - 1, b.top() - a.bottom() - 1});
    return std::hypot(dx, dy);
  };
  struct Dibujo {
    std::vector<EtiquetaColocada> etiquetas;
    std::vector<ObstaculoEtiqueta> obstaculos;
    std::vector<FlechaDeFuerzaMuro> flechas;
    QImage imagen;
  };
  const auto copia = [](Superficie& s) {
    return Dibujo{s.Etiquetas(), s.Obstaculos(), FlechasDelEmpujeMuro(), s.Imagen().copy()};
  };
  // Where the value `a` of the drawing `llano` stood before it was brought in (its box and a pixel
  // round it, on the drawing, outside `nueva`), the drawing `traido` holds what lay under it: the
  // value written there again in its letters gives `llano` to the pixel. Empty when it does, else
  // how many pixels differ and the first.
  const auto restoDelValor = [](const QImage& llano, const QImage& traido, const EtiquetaColocada& a,
                                const QRect& nueva) -> std::string {
    if (llano.size() != traido.size()) return "pictures of different sizes";
    Superficie s;
    s.FijarImagen(traido);
    s.FijarFontName(QStringLiteral("Tahoma"));
    int px = 1;
    for (; px < 40; ++px) {
      s.FijarFontSize(px * 72.0 / 96.0);
      if (CajaTexto(s, a.texto, a.colocado.x(), a.colocado.y(), a.angulo) == a.caja) break;
    }
    if (px == 40) return "no size of its letters gives its box";
    s.FijarForeColor(ColorRGB(0x80000012u));  // the button-text colour the views write values in
    TextoRotado(s, a.texto, a.colocado.x(), a.colocado.y(), a.angulo);
    const QImage& escrito = s.Imagen();
    const QRect rima = a.caja.adjusted(-1, -1, 1, 1) & llano.rect();
    int distintos = 0;
    QPoint primero;
    for (int y = rima.top(); y <= rima.bottom(); ++y)
      for (int x = rima.left(); x <= rima.right(); ++x)
        if (!nueva.contains(x, y) && (escrito.pixel(x, y) & 0xFFFFFF) != (llano.pixel(x, y) & 0xFFFFFF) &&
            distintos++ == 0)
          primero = QPoint(x, y);
    if (distintos == 0) return {};
    return std::to_string(distintos) + " pixels differ from the drawing under it, first at " +
           std::to_string(primero.x()) + ", " + std::to_string(primero.y());
  };
  // The values whose diagram steps aside beside the earth's thrust: the surcharge's, the increment's.
  QStringList aUnLado;
  int fueraAntes = 0, fueraDespues = 0, traidos = 0;
  QStringList quedan, sinFlecha;
  const auto revisar = [&](const Dibujo& llano, const Dibujo& d, const QSize& tamano, const std::string& donde) {
    SCOPED_TRACE(donde);
    const QRect lienzo(QPoint(0, 0), tamano);
    ASSERT_EQ(llano.etiquetas.size(), d.etiquetas.size());
    ASSERT_EQ(d.flechas.size(), llano.flechas.size());
    ASSERT_GE(d.flechas.size(), 4u);
    // The arrow each value names: the first of its text not taken by an earlier one.
    std::vector<size_t> flechaDe(d.etiquetas.size(), SIZE_MAX);
    for (size_t i = 0; i < d.flechas.size(); ++i)
      for (size_t k = 0; k < d.etiquetas.size(); ++k)
        if (flechaDe[k] == SIZE_MAX && !d.flechas[i].valor.isEmpty() && d.etiquetas[k].texto == d.flechas[i].valor) {
          flechaDe[k] = i;
          break;
        }
    for (size_t k = 0; k < d.etiquetas.size(); ++k) {
      const EtiquetaColocada &a = llano.etiquetas[k], &e = d.etiquetas[k];
      const std::string valor = "\"" + e.texto.toStdString() + "\" at " + std::to_string(e.caja.x()) + ", " +
                                std::to_string(e.caja.y());
      ASSERT_EQ(a.texto, e.texto);
      const bool fuera = !lienzo.contains(a.caja), esValor = flechaDe[k] != SIZE_MAX;
      if (esValor && fuera) ++fueraAntes;
      if (!(esValor && fuera)) {
        EXPECT_EQ(a.caja, e.caja) << valor << " moved from " << a.caja.x() << ", " << a.caja.y();
        continue;
      }
      if (!lienzo.contains(e.caja)) {
        ++fueraDespues;
        // With no part of its arrow on the drawing, nothing there reads as its: it stays off.
        if (!lienzo.intersects(d.flechas[flechaDe[k]].flecha)) {
          sinFlecha << QString::fromStdString(donde) + ": " + e.texto;
          EXPECT_TRUE(aUnLado.contains(e.texto)) << valor << " off the drawing with its arrow";
          continue;
        }
        quedan << QString::fromStdString(donde) + ": " + e.texto;
        EXPECT_TRUE(sinLugar.contains(quedan.back())) << valor << " left off the drawing";
        // Nor does a piece of it show by the edge, where it would read as another number or as none.
        if (a.caja.intersects(lienzo)) {
          const std::string resto = restoDelValor(llano.imagen, d.imagen, a, QRect());
          EXPECT_TRUE(resto.empty()) << valor << " shows a piece by the edge: " << resto;
        }
        continue;
      }
      ++traidos;
      EXPECT_TRUE(lienzo.contains(e.caja)) << valor << " partly off the drawing";
      // What the edge left of it where it stood no longer shows there, and nothing else there changed.
      if (a.caja.intersects(lienzo)) {
        const std::string resto = restoDelValor(llano.imagen, d.imagen, a, e.caja.adjusted(-1, -1, 1, 1));
        EXPECT_TRUE(resto.empty()) << valor << " left a piece at " << a.caja.x() << ", " << a.caja.y() << ": " << resto;
      }
      const QRect suya = d.flechas[flechaDe[k]].flecha & lienzo;
      const double cerca = separacion(e.caja, suya);
      for (size_t j = 0; j < d.flechas.size(); ++j) {
        EXPECT_FALSE(e.caja.intersects(d.flechas[j].flecha))
            << valor << " on the arrow of " << (j == flechaDe[k] ? "its own" : d.flechas[j].valor.toStdString());
        if (j != flechaDe[k]) {
          EXPECT_LT(cerca, separacion(e.caja, d.flechas[j].flecha))
              << valor << " is " << cerca << " px from its arrow, nearer that of " << d.flechas[j].valor.toStdString();
        }
      }
      for (size_t j = 0; j < d.etiquetas.size(); ++j) {
        if (j != k) {
          EXPECT_FALSE(CajaConAire(e).intersects(d.etiquetas[j].caja))
              << valor << " on " << d.etiquetas[j].texto.toStdString();
        }
      }
      // Only lines of its own diagram's outline, which it is allowed to cross.
      for (const ObstaculoEtiqueta& o : d.obstaculos) {
        if (CruzaCaja(o, e.caja)) {
          EXPECT_NE(std::find(e.cruzables.begin(), e.cruzables.end(), o.linea), e.cruzables.end())
              << valor << " crossed by a line from " << o.linea.x1() << ", " << o.linea.y1();
        }
      }
    }
  };
  qint64 msLlano = 0, msNuevo = 0;
  int pulsada = -1;
  for (const auto& [nombre, muro] : muestras) {
    prueba::GeneralesMuros();
    DatosMuroCantilever = muro;
    ASSERT_TRUE(CalcularMuroCantilever(DatosMuroCantilever, DatosGeneralesDiseno, ResultadosMuro).Correcto()) << nombre;
    for (const int v : {1, 2}) {
      if (v == 2 && !muro.OpcionSismo) continue;
      const std::string vista = std::string(nombre) + (v == 1 ? ", static" : ", seismic");
      aUnLado = {Formato(v == 1 ? ResultadosMuro.Ews : ResultadosMuro.DeltaEa, QStringLiteral("0.000")) +
                 QStringLiteral(" tf")};
      FactorZoom = 1;
      DesplazamientoX = DesplazamientoY = 0;
      // The window draws its view anew when another is chosen.
      const auto pulsar = [&](bool traer, qint64& ms) {
        ValoresFueraJuntoASusFlechas = traer;
        if (v == pulsada) {
          Pulsar(w.BotonesVista[0]);
          QApplication::processEvents();
        }
        QElapsedTimer reloj;
        reloj.start();
        Pulsar(w.BotonesVista[pulsada = v]);
        QApplication::processEvents();
        ms += reloj.elapsed();
        return copia(w.Picture1->Dibujo());
      };
      const Dibujo llano = pulsar(false, msLlano);
      const Dibujo nuevo = pulsar(true, msNuevo);
      const QSize ventana(w.Picture1->Dibujo().ScaleWidth(), w.Picture1->Dibujo().ScaleHeight());
      revisar(llano, nuevo, ventana, vista + " in the window");
      for (const int ancho : {204, 229, 300}) {
        const auto dibujar = [&](bool traer) {
          ValoresFueraJuntoASusFlechas = traer;
          Superficie s(ancho, 657);
          kVistasMuroC[v](s, DatosGeneralesDiseno);
          return copia(s);
        };
        const Dibujo a = dibujar(false);
        revisar(a, dibujar(true), QSize(ancho, 657), vista + " at " + std::to_string(ancho) + " px");
      }
    }
  }
  ValoresFueraJuntoASusFlechas = true;
  FactorZoom = 1;
  std::cout << "values not wholly on: " << fueraAntes << " -> " << fueraDespues << ", brought in " << traidos
            << "; window clicks " << msLlano << " ms plain, " << msNuevo << " ms with values brought in\n"
            << "arrow off the drawing:\n" << sinFlecha.join('\n').toStdString() << "\nno clear place:\n"
            << quedan.join('\n').toStdString() << "\n";
}

// A panned wall view is its fitted picture moved: in the window at 1276 x 796 (the 1280 x 800
// screen), where the fit shrinks MC-1's pressure views and brings their caption block inside, one
// Left key and a drag of one pixel with Pan Realtime move every force arrow and every label by
// exactly the pan; panned back, or zoomed in and out again, the picture is the fitted one (before,
// one key enlarged the wall by a tenth and cut the caption block at the left edge). So for the
// gravity wall's pressure views, by a key and by drags of odd pixels.
TEST_F(VentanaMuros, VistaDesplazadaEsLaAjustadaMovida) {
  archivo = prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("muros-pan")));
  ASSERT_FALSE(archivo.isEmpty());
  FijarProyecto(archivo);
  // Each window at 1276 x 796 (the 1280 x 800 screen), its first wall shown.
  const auto abrir = [](MarcoMuros& v) {
    v.show();
    QApplication::processEvents();
    v.setWindowState(Qt::WindowNoState);
    v.setGeometry(0, 0, 1276, 796);
    QApplication::processEvents();
    ASSERT_GE(v.Spread3->filas(), 1);
    v.ColoqueElemento(1);
  };
  MurosCantilever w;
  abrir(w);
  ASSERT_EQ(DatosMuroCantilever.Nombre, "MC-1");
  Superficie& s = w.Picture1->Dibujo();
  struct Cuadro {
    std::vector<std::pair<QString, QRect>> etiquetas;
    std::vector<QRect> flechas;
    QImage imagen;
  };
  const auto cuadroDe = [](Superficie& sup, bool flechas) {
    Cuadro c;
    for (const EtiquetaColocada& e : sup.Etiquetas()) c.etiquetas.emplace_back(e.texto, e.caja);
    if (flechas)
      for (const FlechaDeFuerzaMuro& f : FlechasDelEmpujeMuro()) c.flechas.push_back(f.flecha);
    c.imagen = sup.Imagen().copy();
    return c;
  };
  const auto cuadro = [&] { return cuadroDe(s, true); };
  const auto movido = [](const Cuadro& antes, const Cuadro& ahora, QPoint d, const std::string& como) {
    ASSERT_EQ(ahora.etiquetas.size(), antes.etiquetas.size()) << como;
    ASSERT_EQ(ahora.flechas.size(), antes.flechas.size()) << como;
    for (size_t i = 0; i < antes.etiquetas.size(); ++i) {
      const QRect& a = antes.etiquetas[i].second;
      const QRect& b = ahora.etiquetas[i].second;
      EXPECT_EQ(ahora.etiquetas[i].first, antes.etiquetas[i].first) << como;
      EXPECT_EQ(b, a.translated(d)) << como << ": \"" << antes.etiquetas[i].first.toStdString() << "\" moves "
                                    << b.x() - a.x() << ", " << b.y() - a.y();
    }
    for (size_t i = 0; i < antes.flechas.size(); ++i)
      EXPECT_EQ(ahora.flechas[i], antes.flechas[i].translated(d))
          << como << ": arrow " << i << " moves " << ahora.flechas[i].x() - antes.flechas[i].x() << ", "
          << ahora.flechas[i].y() - antes.flechas[i].y();
  };
  // A drag brought back shows the fitted picture kept, drawing nothing: no arrows are listed anew.
  const auto igual = [](const Cuadro& antes, const Cuadro& ahora, const std::string& como, bool dibujado = true) {
    EXPECT_EQ(ahora.etiquetas, antes.etiquetas) << como;
    if (dibujado) {
      EXPECT_EQ(ahora.flechas, antes.flechas) << como;
    }
    EXPECT_TRUE(ahora.imagen == antes.imagen) << como << ": not the fitted picture";
  };
  const auto moverEn = [](QWidget* dibujo, QEvent::Type tipo, QPointF donde, Qt::MouseButtons botones) {
    QMouseEvent e(tipo, donde, dibujo->mapToGlobal(donde), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  botones, Qt::NoModifier);
    QApplication::sendEvent(dibujo, &e);
  };
  const auto mover = [&](QEvent::Type tipo, QPointF donde, Qt::MouseButtons botones) {
    moverEn(w.Picture1, tipo, donde, botones);
  };
  QAction* pan = w.findChild<QAction*>(QStringLiteral("ID_PanRealtime"));
  ASSERT_NE(pan, nullptr);
  for (size_t v : {size_t(1), size_t(2)}) {
    SCOPED_TRACE(v);
    Pulsar(w.BotonesVista[v]);
    QApplication::processEvents();
    ASSERT_EQ(s.ScaleWidth(), 684);
    ASSERT_LT(EscalaDibujo.ReduccionZoom, 1.0) << "the fit shrinks the wall at this size";
    const Cuadro ajustado = cuadro();
    QTest::keyClick(w.Picture1, Qt::Key_Left);
    movido(ajustado, cuadro(), {8, 0}, "one Left key");
    QTest::keyClick(w.Picture1, Qt::Key_Right);
    igual(ajustado, cuadro(), "panned back by the Right key");
    pan->trigger();
    ASSERT_TRUE(pan->isChecked());
    const QPointF centro = QRectF(w.Picture1->rect()).center();
    mover(QEvent::MouseButtonPress, centro, Qt::LeftButton);
    for (int x = 1; x <= 5; ++x) {
      mover(QEvent::MouseMove, centro + QPointF(-x, 0), Qt::LeftButton);
      movido(ajustado, cuadro(), {-x, 0}, "a drag of " + std::to_string(x) + " px");
    }
    mover(QEvent::MouseMove, centro, Qt::LeftButton);
    igual(ajustado, cuadro(), "dragged back", false);
    mover(QEvent::MouseButtonRelease, centro, Qt::NoButton);
    pan->trigger();
    ASSERT_FALSE(pan->isChecked());
    // Zoomed, the caption block the fit held inside keeps its place by the enlarged wall: the fitted
    // picture enlarged about the surface's middle, at the end the drawing ties it to (the static
    // view's block ends before the surcharge; the enlarged font is not exactly as much wider).
    w.findChild<QAction*>(QStringLiteral("ID_ZoomIN"))->trigger();
    const QString titulo = DatosMuroCantilever.Titulo + QStringLiteral(" (") + DatosMuroCantilever.Nombre + QStringLiteral(")");
    const auto caja = [&](const Cuadro& c) {
      for (const auto& [texto, r] : c.etiquetas)
        if (texto == titulo) return r;
      return QRect();
    };
    const QRect ajustada = caja(ajustado), agrandada = caja(cuadro());
    ASSERT_FALSE(ajustada.isNull());
    ASSERT_FALSE(agrandada.isNull());
    const QPointF medio = QPointF(s.ScaleWidth(), s.ScaleHeight()) / 2;
    const QPointF esperada = medio + (QPointF(ajustada.topLeft()) - medio) * FactorZoom;
    const double derecha = medio.x() + (ajustada.right() + 1 - medio.x()) * FactorZoom;
    EXPECT_TRUE(std::abs(agrandada.left() - esperada.x()) <= 2 || std::abs(agrandada.right() + 1 - derecha) <= 2)
        << "zoomed, the caption block leaves its place: " << agrandada.left() << " to " << agrandada.right() + 1
        << ", not " << esperada.x() << " or ending at " << derecha;
    EXPECT_NEAR(agrandada.top(), esperada.y(), 2) << "zoomed, the caption block leaves its place";
    w.findChild<QAction*>(QStringLiteral("ID_ZoomOut"))->trigger();
    igual(ajustado, cuadro(), "zoomed in and out");
  }
  // The gravity walls' pressure views share the fit: panned, each is its fitted picture moved.
  w.close();
  MurosGravedad g;
  abrir(g);
  Superficie& sg = g.Picture1->Dibujo();
  for (size_t v : {size_t(1), size_t(2)}) {
    SCOPED_TRACE("gravity wall, view " + std::to_string(v));
    Pulsar(g.BotonesVista[v]);
    QApplication::processEvents();
    const Cuadro ajustado = cuadroDe(sg, false);
    ASSERT_FALSE(ajustado.etiquetas.empty());
    QTest::keyClick(g.Picture1, Qt::Key_Left);
    movido(ajustado, cuadroDe(sg, false), {8, 0}, "one Left key");
    QTest::keyClick(g.Picture1, Qt::Key_Right);
    igual(ajustado, cuadroDe(sg, false), "panned back by the Right key");
    // A drag by odd pixels, too: the force values' places are rounded from the moved origin.
    QAction* panG = g.findChild<QAction*>(QStringLiteral("ID_PanRealtime"));
    ASSERT_NE(panG, nullptr);
    panG->trigger();
    const QPointF centro = QRectF(g.Picture1->rect()).center();
    moverEn(g.Picture1, QEvent::MouseButtonPress, centro, Qt::LeftButton);
    for (const QPoint d : {QPoint(-1, 0), QPoint(-3, 0), QPoint(0, -1), QPoint(2, -3)}) {
      moverEn(g.Picture1, QEvent::MouseMove, centro + QPointF(d), Qt::LeftButton);
      movido(ajustado, cuadroDe(sg, false), d, "a drag of " + std::to_string(d.x()) + ", " + std::to_string(d.y()) + " px");
    }
    moverEn(g.Picture1, QEvent::MouseMove, centro, Qt::LeftButton);
    igual(ajustado, cuadroDe(sg, false), "dragged back", false);
    moverEn(g.Picture1, QEvent::MouseButtonRelease, centro, Qt::NoButton);
    panG->trigger();
  }
}

// The sample's walls as printed and shown: the gravity wall's workbook pictures (630 x 550, drawn
// at print resolution) and the cantilever wall's views on the window's drawing at 1280 x 800. No
// label stands flush on the picture's edge, where the ink of its last letter is cut (MG-1's
// "0.630 tf" lost the hook of its "f"; MC-1's seismic "1.418 tf" stood on the right edge): each
// keeps 2 px off every edge, as the placement brings labels in.
TEST_F(VentanaMuros, NingunaEtiquetaAlRasDelBordeDeLaImagen) {
  archivo = prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("muros-bordes")));
  ASSERT_FALSE(archivo.isEmpty());
  FijarProyecto(archivo);
  const auto revisar = [](const Superficie& s, const std::string& que) {
    const QRect lienzo(0, 0, s.ScaleWidth(), s.ScaleHeight());
    for (const EtiquetaColocada& e : s.Etiquetas()) {
      if (!e.caja.intersects(lienzo)) continue;
      const int margen = std::min({e.caja.left(), e.caja.top(), lienzo.right() - e.caja.right(), lienzo.bottom() - e.caja.bottom()});
      EXPECT_GE(margen, 2) << que << ": \"" << e.texto.toStdString() << "\" at " << e.caja.x() << ", " << e.caja.y();
    }
  };
  struct Gravedad : prueba::ConVistas<MurosGravedad> {
    void Dibujar(Superficie& s, int vista) { DibujarVista(s, vista); }
  };
  struct Cantilever : prueba::ConVistas<MurosCantilever> {
    void Dibujar(Superficie& s, int vista) { DibujarVista(s, vista); }
  };
  {
    Gravedad w;
    w.ColoqueElemento(1);
    ModoExportacion = -1;
    DibujoParaExcel = 1;
    for (int vista = 0; vista < 3; ++vista) {
      Superficie s(630, 550);
      s.FijarResolucion(ResolucionGraficosReporte);
      w.Dibujar(s, vista);
      revisar(s, "gravity wall's workbook, view " + std::to_string(vista));
    }
    ModoExportacion = 0;
    DibujoParaExcel = 0;
  }
  Cantilever w;
  w.ColoqueElemento(1);
  for (int vista = 0; vista < 5; ++vista) {
    Superficie s(684, 656);
    w.Dibujar(s, vista);
    revisar(s, "cantilever wall at 1280 x 800, view " + std::to_string(vista));
  }
}
