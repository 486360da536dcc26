// The mat-strip window driven through its controls offscreen: list, previous/next and the three
// views; a strip's life through the new-strip and data dialogs; rename and delete taking only the
// strip's own spans and axes; the general data kept apart from the beams'; the workbook and the
// drawing report through their dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "Apoyo.h"
#include "Guion.h"
#include "PasosExportacion.h"
#include "PasosVentana.h"
#include "VentanaProyecto.h"
#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "core/engine/Estado.h"
#include "diseno/ui/SuperficieVentana.h"
#include "matstrips/engine/DatosFranjaLosa.h"
#include "matstrips/ui/FranjaLosa.h"
#include "matstrips/ui/FranjaLosaDatos.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/grid/Grid.h"
#include "controls/base/Twips.h"
#include "strips/engine/DatosFranja.h"
#include "support/Soporte.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// A strip of `tramos` spans of 5 m under 10 tf/m, supported on every axis.
QStringList FilasFranjaLosa(const QString& nombre, int tramos) {
  QStringList s{QStringLiteral("INSERT INTO FLosaDatos (Nombre, Titulo, NT, H, FS) VALUES ('%1', 'LOSA %1', 0, 0.5, 1.55)")
                    .arg(nombre)};
  for (int i = 1; i <= tramos + 1; ++i) {
    s << QStringLiteral("INSERT INTO FLosaApoyos (Nombre, Numero, Eje, Apoyo) VALUES ('%1', %2, '%2', -1)").arg(nombre).arg(i);
    if (i <= tramos)
      s << QStringLiteral("INSERT INTO FLosaTramos (Nombre, Numero, LT, W) VALUES ('%1', %2, 5, 10)").arg(nombre).arg(i);
  }
  return s;
}

using VentanaFranjaLosa = prueba::VentanaProyecto;

TEST_F(VentanaFranjaLosa, ListaVistasYMovimiento) {
  Filas(FilasFranjaLosa("FL-2", 3) + FilasFranjaLosa("FL-1", 2));
  prueba::Abierta<FranjaLosa> w;
  prueba::DejarEn(w, QSize(1280, 800));
  EXPECT_EQ(w.windowTitle(), "ANÁLISIS Y DISEÑO DE LOSAS  PROYECTO:[" + TituloProyecto.toUpper() + "]");
  ASSERT_EQ(NombresLista(w), (QStringList{"FL-1", "FL-2"}));
  EXPECT_FALSE(w.BtoMove[0]->Enabled());
  EXPECT_TRUE(w.BtoMove[1]->Enabled());
  EXPECT_FALSE(w.QzButton9->isVisible()) << "no result report of its own";
  // The commands under the beam window's names (its QzButton7 is a view).
  prueba::RevisarNombres(w, {{"QzButton1", w.QzButton7}, {"QzButton11", w.QzButton1}, {"QzButton12", w.QzButton11},
                             {"QzButton5", w.QzButton5}, {"QzButton4", w.QzButton4}, {"QzButton6", w.QzButton6},
                             {"Button1", w.Button1}, {"QzButton2", w.QzButton2}, {"QzButton10", w.BotonesVista[0]},
                             {"QzButton7", w.BotonesVista[1]}, {"QzButton8", w.BotonesVista[2]}});
  EXPECT_NEAR(w.Spread1->altoFila(0), 20, 0.5) << "the sheet's header row";
  EXPECT_NEAR(w.Spread1->altoFila(1), 20, 0.5);
  ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
  EXPECT_EQ(DatosFranjaLosa.NT, 2);
  // Two equal spans under w: the middle support moment is w·L²/8 = 31.25 tf·m.
  EXPECT_NEAR(std::abs(DatosFranja.Miembros[1].MuJ), 31.25, 1e-6);
  EXPECT_GT(w.Spread1->filas(), 10);

  for (int fila : {1, 2}) {
    if (fila == 2) Pulsar(w.BtoMove[1]);
    EXPECT_EQ(DatosFranjaLosa.Nombre, NombresLista(w)[fila - 1]);
    SCOPED_TRACE(testing::Message() << "strip " << fila);
    prueba::RevisarVistas(w);
  }
  EXPECT_EQ(DatosFranjaLosa.NT, 3);
  EXPECT_FALSE(w.BtoMove[1]->Enabled());

  // Esc on the drawing returns to the whole strip and leaves the window open.
  prueba::RevisarEscEnElDibujo(w);
  prueba::RevisarZoomYMenuComoVigas(w);
}

TEST_F(VentanaFranjaLosa, ProyectoSinFranjas) {
  prueba::Abierta<FranjaLosa> w;
  EXPECT_EQ(w.Spread3->filas(), 0);
  EXPECT_FALSE(w.BtoMove[0]->Enabled());
  Registros g;
  AbrirRecordset(ConexionProyecto, g, "FLosaG");
  ASSERT_EQ(g.cantidad(), 1) << "the default row is written";
  EXPECT_EQ(g.entero("FC"), 250);
  Pulsar(w.QzButton5);  // edit and delete do nothing on an empty list
  Pulsar(w.QzButton6);
  EXPECT_EQ(w.Spread3->filas(), 0);
}

TEST_F(VentanaFranjaLosa, VidaDeUnaFranjaPorSusDialogos) {
  Filas(FilasFranjaLosa("FL-1", 2));
  prueba::Abierta<FranjaLosa> w;
  Guion g;
  g.Paso("FranjaLosaNueva", [&](QWidget* d) {
    auto* n = static_cast<FranjaLosaNueva*>(d);
    Teclear(n->Text1, "FL-1", false);
    n->Aceptar();  // a duplicate name with a blank title: the title is reported
    Teclear(n->Text2, "LOSA NUEVA", false);
    n->Aceptar();  // then the duplicate
    Teclear(n->Text1, "FL-9", false);
    Pulsar(n->Button1);
  });
  g.Paso("FranjaLosaDatos", [&](QWidget* d) {
    auto* f = static_cast<FranjaLosaDatos*>(d);
    EXPECT_EQ(f->size(), QSize(PixelesDeTwips(10890), PixelesDeTwips(9480)));
    // The width is a label of the control library showing 1.00, not a box.
    const auto* ancho = qobject_cast<const VyrLabel*>(f->LabelB);
    EXPECT_NE(ancho, nullptr);
    if (ancho) {
      EXPECT_EQ(ancho->objectName(), "VyrLabel1");
      EXPECT_EQ(ancho->Caption(), "1.00");
    }
    EXPECT_EQ(f->Double1->Value(), "0.4") << "a new strip's thickness";
    EXPECT_EQ(f->Double2->Value(), "1.55");
    EXPECT_EQ(f->Spread2->filas(), 0);
    Teclear(f->Long1, "2");  // Enter applies the count: 3 axes, 2 spans, 3 supports ticked
    EXPECT_EQ(f->Spread1->filas(), 3);
    ASSERT_EQ(f->Spread2->filas(), 2);
    ASSERT_EQ(f->Spread3->filas(), 3);
    // The program's ticks leave the boxes white: only the user's click tints one.
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(f->Spread3->texto(2, i), "1") << i;
      EXPECT_EQ(f->Spread3->formato(2, i).fondo, QColor(Qt::white)) << i;
    }
    EXPECT_FALSE(f->Salvar()) << "spans of length 0";
    for (int i = 1; i <= 3; ++i) f->Spread1->fijarTexto(1, i, QString(QChar('A' + i - 1)));
    f->ColoqueEjes();
    EXPECT_EQ(f->Spread2->texto(0, 2), "B - C");
    EXPECT_EQ(f->Spread3->texto(1, 3), "C");
    f->Spread2->fijarNumero(1, 1, 4.0);
    f->Spread2->fijarNumero(1, 2, 4.0);
    f->Spread2->fijarNumero(2, 1, 8.0);
    f->Spread2->fijarNumero(2, 2, 8.0);
    // "Apoyo" is a column of check boxes: a click on one unticks it and whitens its cell, a second
    // click ticks it again on its green.
    EXPECT_TRUE(f->Spread3->formato(2, 2).casilla);
    for (const auto& [texto, fondo] : {std::pair{"0", QColor(Qt::white)}, std::pair{"1", QColor(220, 228, 205)}}) {
      const QRect caja = f->Spread3->visualRect(f->Spread3->model()->index(1, 1));
      QTest::mouseClick(f->Spread3->viewport(), Qt::LeftButton, {}, caja.center());
      EXPECT_EQ(f->Spread3->texto(2, 2), texto);
      EXPECT_EQ(f->Spread3->formato(2, 2).fondo, fondo) << texto;
    }
    // Space on an "Apoyo" cell ticks or clears its box.
    auto alternar = [f](int fila) {
      f->Spread3->fijarCeldaActiva(2, fila);
      QTest::keyClick(f->Spread3, Qt::Key_Space);
    };
    for (int i = 1; i <= 3; ++i) alternar(i);
    EXPECT_FALSE(f->Salvar()) << "no support";
    alternar(1);
    alternar(3);
    // Raising the count to 3 adds a span of 0 and ticks axes 3 and 4 again.
    Teclear(f->Long1, "3");
    ASSERT_EQ(f->Spread2->filas(), 3);
    EXPECT_EQ(f->Spread3->texto(2, 4), "1");
    f->Spread2->fijarNumero(1, 3, 3.0);
    alternar(3);  // unticks axis 3 once more: supports A, C... here A and D
    ASSERT_TRUE(f->Salvar());
    EXPECT_TRUE(f->Guardado());
    EXPECT_FALSE(f->Modificado());
    Pulsar(f->QzButton1);  // closing right after a save asks nothing
  });
  Pulsar(w.QzButton1);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(TextosMensajes(g), (QStringList{"¡Debe entrar el nombre del Título de la Losa!",
                                        "La Losa: FL-1\nLa Losa ya Existe en el Proyecto... ",
                                        "Debe Seleccionar por menos un (1) Apoyo..."}));
  EXPECT_EQ(NombresLista(w), (QStringList{"FL-1", "FL-9"}));
  EXPECT_EQ(FilasElemento("FLosaTramos", "FL-9"), 3);
  EXPECT_EQ(FilasElemento("FLosaApoyos", "FL-9"), 4);
  EXPECT_EQ(DatosFranjaLosa.Nombre, "FL-9");
  EXPECT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
  EXPECT_FALSE(DatosFranjaLosa.Apoyos[3].Apoyo);
  EXPECT_DOUBLE_EQ(DatosFranjaLosa.Tramos[1].W, 8.0);

  // Rename: the spans and axes follow the name.
  prueba::RenombrarFila(g, w, 2, "FL-3");
  EXPECT_EQ(NombresLista(w), (QStringList{"FL-1", "FL-3"}));
  EXPECT_EQ(FilasElemento("FLosaTramos", "FL-9"), 0);
  EXPECT_EQ(FilasElemento("FLosaApoyos", "FL-3"), 4);

  // Delete asks with the title, then takes only the strip's own rows.
  prueba::EliminarFila(g, w, 2);
  EXPECT_EQ(g.mensajes.last().texto, "FL-3\nLOSA NUEVA\nEsta Usted Seguro de Eliminar la Losa del Proyecto?       ");
  EXPECT_EQ(g.mensajes.last().encabezado, "Eliminar Losa...");
  EXPECT_EQ(NombresLista(w), QStringList{"FL-1"});
  EXPECT_EQ(FilasElemento("FLosaTramos", "FL-3"), 0);
  EXPECT_EQ(FilasElemento("FLosaApoyos", "FL-3"), 0);
  EXPECT_EQ(FilasElemento("FLosaTramos", "FL-1"), 2);
  EXPECT_EQ(DatosFranjaLosa.Nombre, "FL-1") << "the first remaining strip is read and designed";
}

// Closing the data dialog with changes asks; "Cancelar" keeps it open, "No" discards. Esc after a
// cell edit only clears the edit mark.
TEST_F(VentanaFranjaLosa, CerrarDatosConCambios) {
  Filas(FilasFranjaLosa("FL-1", 2));
  prueba::Abierta<FranjaLosa> w;
  Guion g;
  g.Paso("FranjaLosaDatos", [&](QWidget* d) {
    auto* f = static_cast<FranjaLosaDatos*>(d);
    // A stored strip opens with its supports ticked on white boxes.
    ASSERT_EQ(f->Spread3->filas(), 3);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(f->Spread3->texto(2, i), "1") << i;
      EXPECT_EQ(f->Spread3->formato(2, i).fondo, QColor(Qt::white)) << i;
    }
    Teclear(f->Double1, "0.8");
    EXPECT_TRUE(f->Modificado());
    g.Responder({2});
    Pulsar(f->QzButton1);
    EXPECT_TRUE(f->isVisible()) << "Cancelar keeps the dialog";
    g.Responder({0});
    Pulsar(f->QzButton1);
  });
  Pulsar(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  ASSERT_EQ(g.mensajes.size(), 2);
  EXPECT_EQ(g.mensajes[0].texto, "FL-1\n¿Desea Salvar las Modificaciones?");
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT H FROM FLosaDatos WHERE Nombre = 'FL-1'");
  EXPECT_DOUBLE_EQ(rs.numero("H"), 0.5) << "No discards";

  // An axes or spans cell's editor opened and closed, whether its text changed, stayed or was
  // dropped in the editor, spends the next Esc; the one after it closes, asking only about a
  // changed text. An edit in the supports grid spends none: its Esc closes at once.
  struct Rejilla {
    const char* que;
    Grid* FranjaLosaDatos::*grid;
    bool gastaEsc;
  };
  const Rejilla rejillas[] = {{"axes", &FranjaLosaDatos::Spread1, true},
                              {"spans", &FranjaLosaDatos::Spread2, true},
                              {"supports", &FranjaLosaDatos::Spread3, false}};
  for (const Rejilla& r : rejillas) {
    for (const EdicionDeCelda& e : EdicionesDeCelda) {
      SCOPED_TRACE(std::string(r.que) + " grid, " + e.que);
      g.Paso("FranjaLosaDatos", [&](QWidget* d) {
        auto* f = static_cast<FranjaLosaDatos*>(d);
        Grid* grid = f->*r.grid;
        EXPECT_FALSE(f->EdicionCelda());
        EditarCelda(grid, e);
        EXPECT_EQ(f->EdicionCelda(), r.gastaEsc);
        if (r.gastaEsc) {
          QTest::keyClick(grid, Qt::Key_Escape);
          EXPECT_TRUE(f->isVisible()) << "the first Esc only clears the mark";
          EXPECT_FALSE(f->EdicionCelda());
        }
        if (e.cambia) g.Responder({0});
        QTest::keyClick(grid, Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
      });
      const qsizetype mensajes = g.mensajes.size();
      Pulsar(w.QzButton5);
      ASSERT_TRUE(g.PasosCumplidos());
      EXPECT_EQ(g.mensajes.size(), mensajes + (e.cambia ? 1 : 0));
    }
  }
}

// The general data go to FLosaG only; the beams' CorridasG2 keeps its own.
TEST_F(VentanaFranjaLosa, DatosGeneralesPropios) {
  Filas(FilasFranjaLosa("FL-1", 2) + QStringList{"INSERT INTO CorridasG2 (FC, FY, D8) VALUES (210, 4200, 0.07)"});
  prueba::Abierta<FranjaLosa> w;
  Guion g;
  g.Paso("FranjaLosaG", [&](QWidget* d) {
    auto* f = static_cast<FranjaLosaG*>(d);
    EXPECT_EQ(f->windowTitle(), "FRANJA DE LOSA");
    Teclear(f->Long1, "0", false);
    f->Aceptar();
    EXPECT_TRUE(f->isVisible()) << "f'c 0 only beeps";
    Teclear(f->Long1, "280", false);
    Pulsar(f->QzButton8);
  });
  Pulsar(w.QzButton7);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(DatosGeneralesDiseno.FC, 280);
  Registros a, b;
  AbrirRecordset(ConexionProyecto, a, "FLosaG");
  AbrirRecordset(ConexionProyecto, b, "CorridasG2");
  EXPECT_EQ(a.entero("FC"), 280);
  EXPECT_EQ(b.entero("FC"), 210);
}

TEST_F(VentanaFranjaLosa, ExportacionesPorSusDialogos) {
  Filas(FilasFranjaLosa("FL-1", 2));
  prueba::Abierta<FranjaLosa> w;
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("ExportacionesFranjaLosa"));
  prueba::GuardarExportacionesEn(carpeta, QStringLiteral("losas"));
  Guion g;
  prueba::RevisarLibroTresVistas(g, w, carpeta + "/losas.xlsx", {.hoja = "LOSA DE FUNDACIÓN",
                                                           .titulo = "LOSA DE FUNDACION",
                                                           .anchoDatos = 55,
                                                           .alturaPorDefecto = 18,
                                                           .anclas = {"D7", "I7", "N7"},
                                                           .anchosImagenes = {{8, 36.5}, {13, 36.5}}});
  EXPECT_EQ(ModoExportacion, 0) << "the pictures are drawn in export mode, the screen after them is not";
  // The report's pictures are drawn on a surface of 10950 x 12150 twips, under the heading
  // "LOSA DE FUNDACION" (without accent, as the workbook's title).
  prueba::RevisarReporteTresVistas(g, w, carpeta, QSize(PixelesDeTwips(10950), PixelesDeTwips(12150)),
                                   QStringLiteral("LOSA DE FUNDACION"));
}

// As for beams: the drawing report's progress shows the share done before each strip, or before
// each view of the selected one.
TEST_F(VentanaFranjaLosa, ProgresoDelReporteDeGraficos) {
  Filas(FilasFranjaLosa("FL-1", 1) + FilasFranjaLosa("FL-2", 1));
  prueba::Abierta<FranjaLosa> w;
  prueba::GuardarExportacionesEn(prueba::CarpetaNueva(QStringLiteral("ProgresoLosa")), QStringLiteral("losas"));
  Guion g;
  prueba::RevisarProgreso(prueba::ProgresoReporteGrafico(g, w, true), {0, 50});
  prueba::RevisarProgreso(prueba::ProgresoReporteGrafico(g, w, false), {0, 100.0 / 3, 200.0 / 3});
}

}  // namespace
