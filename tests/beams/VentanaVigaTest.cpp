// The foundation-beam window driven through its controls offscreen: list, previous/next and the
// three views; a beam's life through the new-beam and two-page data dialogs; rename and delete
// taking only the beam's own axes, spans and columns; the workbook and the drawing report through
// their dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "Apoyo.h"
#include "Guion.h"
#include "PasosExportacion.h"
#include "PasosVentana.h"
#include "VentanaProyecto.h"
#include "beams/ui/FranjaViga.h"
#include "beams/ui/FranjaVigaDatos.h"
#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "diseno/engine/BaseReporte.h"
#include "diseno/ui/SuperficieVentana.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LectorXlsx.h"
#include "reports/engine/DibujoExportacion.h"
#include "reports/engine/FuenteDatos.h"
#include "controls/base/Twips.h"
#include "strips/engine/DatosFranja.h"
#include "support/Soporte.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// A beam of `tramos` spans of 5 m under 8 tf/m, a 0.40 m column on every axis.
QStringList FilasVigaApoyo(const QString& nombre, int tramos) {
  QStringList s{QStringLiteral("INSERT INTO CorridasDatos2 (Nombre, Titulo, NT, BV, HV, OpcionViga, FS) "
                               "VALUES ('%1', 'VIGA %1', %2, 0.4, 0.8, 0, 1.55)")
                    .arg(nombre)
                    .arg(tramos)};
  for (int i = 1; i <= tramos + 1; ++i) {
    s << QStringLiteral("INSERT INTO CorridasEjes2 (Nombre, Numero, Eje) VALUES ('%1', %2, '%2')").arg(nombre).arg(i);
    s << QStringLiteral("INSERT INTO CorridasColumna2 (Nombre, Numero, Eje, Opcion, AX, AY) VALUES ('%1', %2, '%2', -1, 0.4, 0.4)")
             .arg(nombre)
             .arg(i);
    if (i <= tramos)
      s << QStringLiteral("INSERT INTO CorridasLT2 (Nombre, Numero, LT, W1, W2, W3, La) VALUES ('%1', %2, 5, 8, 0, 0, 0)")
               .arg(nombre)
               .arg(i);
  }
  return s;
}

using VentanaViga = prueba::VentanaProyecto;

TEST_F(VentanaViga, ListaVistasYMovimiento) {
  Filas(FilasVigaApoyo("VA-2", 3) + FilasVigaApoyo("VA-1", 2));
  prueba::Abierta<FranjaViga> w;
  prueba::DejarEn(w, QSize(1280, 800));
  EXPECT_EQ(w.windowTitle(), "ANÁLISIS Y DISEÑO DE VIGAS  PROYECTO:[" + TituloProyecto.toUpper() + "]");
  ASSERT_EQ(NombresLista(w), (QStringList{"VA-1", "VA-2"}));
  EXPECT_FALSE(w.QzButton9->isVisible()) << "no result report of its own";
  // The commands under the form's names (its QzButton7 is a view).
  prueba::RevisarNombres(w, {{"QzButton1", w.QzButton7}, {"QzButton11", w.QzButton1}, {"QzButton12", w.QzButton11},
                             {"QzButton5", w.QzButton5}, {"QzButton4", w.QzButton4}, {"QzButton6", w.QzButton6},
                             {"Button1", w.Button1}, {"QzButton2", w.QzButton2}, {"QzButton10", w.BotonesVista[0]},
                             {"QzButton7", w.BotonesVista[1]}, {"QzButton8", w.BotonesVista[2]}});
  ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
  EXPECT_NEAR(w.Spread1->altoFila(0), 18, 0.5) << "the sheet's header row keeps 18";
  // Two equal spans under w: the middle support moment is w·L²/8 = 25 tf·m.
  EXPECT_NEAR(std::abs(DatosFranja.Miembros[1].MuJ), 25.0, 1e-6);
  EXPECT_GT(w.Spread1->filas(), 10);
  EXPECT_EQ(w.Spread3->texto(1, 0), "Vigas de Fundación");
  EXPECT_EQ(w.Spread1->texto(1, 0), "Datos y Resultados") << "the results panel's heading";
  for (int fila : {1, 2}) {
    if (fila == 2) Pulsar(w.BtoMove[1]);
    EXPECT_EQ(DatosFranja.Nombre, NombresLista(w)[fila - 1]);
    SCOPED_TRACE(testing::Message() << "beam " << fila);
    prueba::RevisarVistas(w);
  }
  EXPECT_EQ(DatosFranja.NT, 3);

  prueba::RevisarZoomYMenuComoVigas(w);
}

TEST_F(VentanaViga, VidaDeUnaVigaPorSusDialogos) {
  Filas(FilasVigaApoyo("VA-1", 2));
  prueba::Abierta<FranjaViga> w;
  Guion g;
  g.Paso("FranjaVigaNueva", [&](QWidget* d) {
    auto* n = static_cast<FranjaVigaNueva*>(d);
    // A name the project holds is refused before the blank title is, and keeps the focus.
    Teclear(n->Text1, "VA-1", false);
    n->Aceptar();
    EXPECT_TRUE(n->isVisible());
    EXPECT_TRUE(n->Text1 == n->focusWidget() || n->Text1->isAncestorOf(n->focusWidget()));
    Teclear(n->Text1, "VA-9", false);
    n->Aceptar();  // blank title
    Teclear(n->Text2, "VIGA NUEVA", false);
    Pulsar(n->Button1);
  });
  g.Paso("FranjaVigaDatos", [&](QWidget* d) {
    auto* f = static_cast<FranjaVigaDatos*>(d);
    EXPECT_EQ(f->size(), QSize(914, 556)) << "13710 x 8340 twips";
    EXPECT_EQ(f->Double1->Value(), "0.4") << "a new beam's section";
    EXPECT_EQ(f->Double2->Value(), "1");
    EXPECT_EQ(f->Double3->Value(), "1.55");
    EXPECT_EQ(f->Pagina(), 0);
    EXPECT_FALSE(f->Anterior->Enabled());
    EXPECT_FALSE(f->Salvar()) << "no span";
    Teclear(f->Long1, "3");  // grids of 4, 3, 4 and 3 rows; columns of 0.4 x 0.4 on every axis
    EXPECT_EQ(f->Spread1->filas(), 4);
    ASSERT_EQ(f->Spread2->filas(), 3);
    ASSERT_EQ(f->Spread3->filas(), 4);
    ASSERT_EQ(f->Spread4->filas(), 3);
    // The program's ticks leave the boxes white: only the user's click tints one.
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(f->Spread3->texto(2, i), "1") << i;
      EXPECT_EQ(f->Spread3->formato(2, i).fondo, QColor(Qt::white)) << i;
    }
    EXPECT_EQ(*f->Spread3->numero(3, 4), 0.4);
    for (int i = 1; i <= 4; ++i) f->Spread1->fijarTexto(1, i, QString(QChar('A' + i - 1)));
    f->ColoqueEjes();
    EXPECT_EQ(f->Spread4->texto(0, 3), "C - D");
    EXPECT_EQ(f->Spread3->texto(1, 2), "B");
    // Lowering the count to 2 drops the last rows.
    Teclear(f->Long1, "2");
    EXPECT_EQ(f->Spread3->filas(), 3);
    Pulsar(f->Siguiente);
    EXPECT_EQ(f->Pagina(), 1);
    // The "Opción" cells are the grid's check boxes: a click clears the tick and its tint, a
    // second one brings both back.
    EXPECT_TRUE(f->Spread3->formato(2, 2).casilla);
    const QRect opcion = f->Spread3->visualRect(f->Spread3->model()->index(1, 1));
    for (const char* esperado : {"0", "1"}) {
      QTest::mouseClick(f->Spread3->viewport(), Qt::LeftButton, {}, opcion.center());
      EXPECT_EQ(f->Spread3->texto(2, 2), esperado);
      EXPECT_EQ(f->Spread3->formato(2, 2).fondo, *esperado == '1' ? QColor(220, 228, 205) : QColor(Qt::white));
    }
    EXPECT_FALSE(f->Salvar()) << "spans of length 0: back to page 1 without a message";
    EXPECT_EQ(f->Pagina(), 0);
    EXPECT_TRUE(f->Siguiente->Enabled());
    f->Spread2->fijarNumero(1, 1, 4.0);
    f->Spread2->fijarNumero(1, 2, 4.0);
    for (int i = 1; i <= 2; ++i) f->Spread4->fijarNumero(1, i, 6.0);
    // Space on an "Opción" cell ticks or clears its box.
    auto alternar = [f](int fila) {
      f->Spread3->fijarCeldaActiva(2, fila);
      QTest::keyClick(f->Spread3, Qt::Key_Space);
    };
    for (int i = 1; i <= 3; ++i) alternar(i);
    EXPECT_FALSE(f->Salvar()) << "no column";
    EXPECT_EQ(f->Pagina(), 1);
    alternar(1);
    alternar(3);
    ASSERT_TRUE(f->Salvar());
    EXPECT_TRUE(f->Guardado());
    Pulsar(f->QzButton1);
  });
  Pulsar(w.QzButton1);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(TextosMensajes(g), (QStringList{"La Fundación: VA-1\nEsta Fundación ya Existe en el Proyecto... ",
                                        "¡Debe entrar el nombre del Título de la Viga!", "¡Debe entrar el Número de Tramos!",
                                        "Debe Seleccionar por los menos una (1) Columna..."}));
  EXPECT_EQ(NombresLista(w), (QStringList{"VA-1", "VA-9"}));
  EXPECT_EQ(FilasElemento("CorridasEjes2", "VA-9"), 3);
  EXPECT_EQ(FilasElemento("CorridasLT2", "VA-9"), 2);
  EXPECT_EQ(FilasElemento("CorridasColumna2", "VA-9"), 3);
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM CorridasColumna2 WHERE Nombre = 'VA-9' AND Numero = 2");
  EXPECT_EQ(rs.entero("Opcion"), 0) << "an unticked axis";
  EXPECT_DOUBLE_EQ(rs.numero("AX"), 0.0);
  ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
  // A simple beam of 8 m under 6 tf/m (the middle axis has no column): w·L²/8 = 48 tf·m at the
  // middle, found on the design's stations.
  EXPECT_NEAR(DatosFranja.Miembros[1].MMax, 48.0, 0.01);

  prueba::RenombrarFila(g, w, 2, "VA-3");
  EXPECT_EQ(NombresLista(w), (QStringList{"VA-1", "VA-3"}));
  for (const char* t : {"CorridasEjes2", "CorridasLT2", "CorridasColumna2"}) EXPECT_EQ(FilasElemento(t, "VA-9"), 0) << t;

  prueba::EliminarFila(g, w, 2);
  EXPECT_EQ(g.mensajes.last().texto, "VIGA: VA-3\nVIGA NUEVA\nEsta Usted Seguro de Eliminar la Viga del Proyecto?       ");
  EXPECT_EQ(NombresLista(w), QStringList{"VA-1"});
  for (const char* t : {"CorridasEjes2", "CorridasLT2", "CorridasColumna2"}) {
    EXPECT_EQ(FilasElemento(t, "VA-3"), 0) << t;
    EXPECT_GT(FilasElemento(t, "VA-1"), 0) << t;
  }

  // A stored beam opens with its columns ticked on white boxes.
  g.Paso("FranjaVigaDatos", [&](QWidget* d) {
    auto* f = static_cast<FranjaVigaDatos*>(d);
    ASSERT_EQ(f->Spread3->filas(), 3);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(f->Spread3->texto(2, i), "1") << i;
      EXPECT_EQ(f->Spread3->formato(2, i).fondo, QColor(Qt::white)) << i;
    }
    Pulsar(f->QzButton1);
  });
  Pulsar(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());

  // After a cell's editor opened, whether its text changed, stayed or was dropped in the editor,
  // the first Esc only clears the edit mark; the second closes the dialog.
  for (const EdicionDeCelda& e : EdicionesDeCelda) {
    SCOPED_TRACE(e.que);
    g.Paso("FranjaVigaDatos", [&](QWidget* d) {
      auto* f = static_cast<FranjaVigaDatos*>(d);
      EXPECT_FALSE(f->EdicionCelda());
      EditarCelda(f->Spread2, e);
      EXPECT_TRUE(f->EdicionCelda());
      QTest::keyClick(f->Spread2, Qt::Key_Escape);
      EXPECT_TRUE(f->isVisible());
      EXPECT_FALSE(f->EdicionCelda());
      QTest::keyClick(f->Spread2, Qt::Key_Escape);
      EXPECT_FALSE(f->isVisible());
    });
    Pulsar(w.QzButton5);
    EXPECT_TRUE(g.PasosCumplidos());
  }

  g.Paso("FranjaVigaG", [&](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "DATOS GENERALES");
    EXPECT_EQ(d->size(), QSize(376, 246)) << "5640 x 3690 twips";
    static_cast<QDialog*>(d)->reject();
  });
  Pulsar(w.QzButton7);
  EXPECT_TRUE(g.PasosCumplidos()) << "the general data by their name";
}

// The export button draws a taller picture than the toolbar's export; both hand the drawing to
// the export window, which saves it at that size, and take it back when it closes.
// A beam stored without a title keeps the title's line empty in the delete question, whose box
// opens on "No".
TEST_F(VentanaViga, EliminarSinTituloDejaSuLineaVacia) {
  Filas(FilasVigaApoyo("VA-1", 1) + QStringList{"UPDATE CorridasDatos2 SET Titulo = NULL WHERE Nombre = 'VA-1'"});
  prueba::Abierta<FranjaViga> w;
  const prueba::MensajeMostrado m =
      prueba::PreguntaEliminarRespondidaNo(w, "VIGA: VA-1\n\nEsta Usted Seguro de Eliminar la Viga del Proyecto?       ");
  EXPECT_EQ(m.encabezado, "Eliminar la Viga...");
}

TEST_F(VentanaViga, ExportacionDelDibujoPorBotonYHerramienta) {
  Filas(FilasVigaApoyo("VA-1", 2));
  prueba::Abierta<FranjaViga> w;
  prueba::RevisarExportacionesDibujo(w, 13, prueba::CarpetaNueva(QStringLiteral("ExportacionDibujoViga")),
                                     QSize(PixelesDeTwips(14000), PixelesDeTwips(10500)),
                                     QSize(PixelesDeTwips(14000), PixelesDeTwips(9500)));
}

TEST_F(VentanaViga, ExportacionesPorSusDialogos) {
  Filas(FilasVigaApoyo("VA-1", 2));
  prueba::ConVistas<FranjaViga> w;
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("ExportacionesViga"));
  prueba::GuardarExportacionesEn(carpeta, QStringLiteral("vigas"));
  Guion g;
  // The workbook: one sheet, the views at D7, I7 and N7 with columns H and M widened for them.
  prueba::PasosLibro(g);
  prueba::QuitarImagenesTemporales();
  Pulsar(w.QzExcel);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(prueba::ImagenesTemporales(), QStringList{"Imagen1.bmp"}) << "every view passes through the one scratch picture";
  {
    const prueba::LectorXlsx x(carpeta + "/vigas.xlsx");
    ASSERT_TRUE(x.valido());
    EXPECT_EQ(x.Hojas(), QStringList{"VIGA DE FUNDACIÓN"});
    EXPECT_EQ(x.Celda(1, "B4").valor, "VIGA DE FUNDACIÓN");
    EXPECT_EQ(x.Celda(1, "B6").valor, "DATOS GENERALES Y RESULTADOS");
    prueba::RevisarImagenesEnSusCeldas(x, 1, {"D7", "I7", "N7"});
    const QList<prueba::ImagenLeida> imagenes = x.Imagenes(1);
    ASSERT_EQ(imagenes.size(), 3);
    for (int k = 1; k < 3; ++k)
      EXPECT_LE(imagenes[k - 1].columna2, imagenes[k].columna1) << "picture " << k - 1 << " ends before the next one's cell";
    const QMap<int, double> anchos = x.AnchosColumna(1);
    for (const auto& [columna, ancho] :
         {std::pair{1, 6.0}, std::pair{2, 50.0}, std::pair{3, 1.0}, std::pair{8, 34.0}, std::pair{13, 34.0}})
      EXPECT_NEAR(anchos.value(columna), ancho, 0.8) << "column " << columna;  // as written: with the cell padding
    EXPECT_DOUBLE_EQ(x.AlturaPorDefecto(1), 20);
    EXPECT_EQ(x.FuenteNormal().tamano, 9);
    const QSize tamano(PixelesDeTwips(8700), PixelesDeTwips(10050));
    EXPECT_EQ(QImage(CaminoTemporales() + "/Imagen1.bmp").size(), tamano);
    // Printed, the sheet's text and every view's text read at 8 points or more.
    std::vector<double> puntos;
    for (int vista = 0; vista < 3; ++vista) puntos.push_back(w.PuntosTextoVista(vista, tamano));
    prueba::RevisarImpresionLegible(x, 1, 9, puntos);
  }
  // The report's pictures are drawn on a surface of 10500 x 12150 twips, under the heading
  // "VIGAS DE VUZODUZURER", in a working report database made afresh: what an earlier report
  // left there is gone.
  ASSERT_TRUE(RehacerBaseReporte());
  {
    Conexion base;
    AbrirConexion(base, ArchivoBaseReporte());
    ASSERT_TRUE(base.ejecutar(QStringLiteral("INSERT INTO MuroCantilever (Numero, Nombre) VALUES (1, 'M-1')")));
  }
  prueba::RevisarReporteTresVistas(g, w, carpeta, QSize(PixelesDeTwips(10500), PixelesDeTwips(12150)),
                                   QStringLiteral("VIGAS DE VUZODUZURER"));
  EXPECT_TRUE(LeerBaseReporte(ArchivoBaseReporte(), {"MuroCantilever"}).Filas("MuroCantilever").isEmpty());
}

// The drawing report's progress bar shows the share done before each beam, or before each view of
// the selected one.
TEST_F(VentanaViga, ProgresoDelReporteDeGraficos) {
  Filas(FilasVigaApoyo("VA-1", 1) + FilasVigaApoyo("VA-2", 1));
  prueba::Abierta<FranjaViga> w;
  prueba::GuardarExportacionesEn(prueba::CarpetaNueva(QStringLiteral("ProgresoViga")), QStringLiteral("vigas"));
  Guion g;
  prueba::RevisarProgreso(prueba::ProgresoReporteGrafico(g, w, true), {0, 50});
  prueba::RevisarProgreso(prueba::ProgresoReporteGrafico(g, w, false), {0, 100.0 / 3, 200.0 / 3});
}

}  // namespace
