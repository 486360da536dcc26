// The rigid-mat window driven through its controls offscreen on the sample project: the list, the
// sheet and the twelve views with their labels clear; a mat's life through the new-mat and data
// dialogs, rename and delete with the child rows; the general data; the report window with its
// report tables and workbook.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "Apoyo.h"
#include "Guion.h"
#include "VentanaProyecto.h"
#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrTab.h"
#include "core/engine/Estado.h"
#include "diseno/ui/SuperficieVentana.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LectorXlsx.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/Reportes.h"
#include "rigidmat/engine/DatosLosaR.h"
#include "rigidmat/engine/GraficoLosaR.h"
#include "rigidmat/ui/LosaR.h"
#include "rigidmat/ui/LosaRDatos.h"
#include "rigidmat/ui/LosaRGenerales.h"
#include "rigidmat/ui/LosaRNueva.h"
#include "rigidmat/ui/LosaRReporte.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Renombrar.h"
#include "support/Soporte.h"

using namespace cimbra;
using prueba::Guion;
using prueba::Teclear;

namespace {

void ClicLosaR(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

QStringList ListaLosaR(VentanaDiseno& w) {
  QStringList nombres;
  for (int i = 1; i <= w.Spread3->filas(); ++i) nombres << w.Spread3->texto(1, i);
  return nombres;
}

int FilasLosaR(const QString& tabla, const QString& nombre) {
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, QStringLiteral("SELECT * FROM %1 WHERE Nombre = ?").arg(tabla), {nombre});
  return rs.abierto() ? rs.cantidad() : -1;
}

QString Hoja(const VentanaDiseno& w) {
  QStringList t;
  for (int i = 1; i <= w.Spread1->filas(); ++i) t << w.Spread1->texto(1, i);
  return t.join('\n');
}

// The window with its workbook export reachable, as its spreadsheet button runs it.
class LosaRConLibro : public LosaR {
 public:
  using LosaR::ExportarPantallaExcel;
};

class VentanaLosaR : public prueba::VentanaProyecto {
 protected:
  void Ejemplo() {
    archivo = prueba::CopiaProyectoEjemplo(CarpetaNueva(QStringLiteral("losar-ejemplo")));
    FijarProyecto(archivo);
  }
};

}  // namespace

TEST_F(VentanaLosaR, EjemploListaHojaYVistas) {
  Ejemplo();
  LosaR w;
  w.resize(1280, 800);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "LOSA RÍGIDA DE FUNDACIÓN  PROYECTO:[" + TituloProyecto.toUpper() + "]");
  ASSERT_EQ(ListaLosaR(w), (QStringList{"LR-1", "LR-2"}));
  EXPECT_TRUE(w.Rechazo().isEmpty()) << w.Rechazo().toStdString();
  EXPECT_EQ(w.Spread1->texto(1, 1), "LOSA: LR-1");
  EXPECT_TRUE(Hoja(w).contains(" Area = 184.00 m2")) << Hoja(w).toStdString();
  EXPECT_TRUE(Hoja(w).contains(" Resultante R = 720.00 tf"));
  EXPECT_TRUE(Hoja(w).contains(" Esf.PP = 2.00 tf/m2"));
  EXPECT_EQ(w.Spread1->texto(1, w.Spread1->filas() - 1), " Esfuerzo = (R / Area) + (MX X) / IYY + (MY Y) / IXX");
  EXPECT_TRUE(w.BotonesVista[3]->isEnabled()) << "LR-1 verifies punching";

  // Every view of both mats draws with its labels clear of each other and of the lines.
  for (int fila : {1, 2}) {
    w.ColoqueElemento(fila);
    EXPECT_EQ(DatosLosaR.Nombre, ListaLosaR(w)[fila - 1]);
    for (int vista = 0; vista < NumeroVistasLosaR; ++vista) {
      if (!w.BotonesVista[static_cast<size_t>(vista)]->isEnabled()) continue;  // LR-2's punching view
      ClicLosaR(w.BotonesVista[static_cast<size_t>(vista)]);
      QApplication::processEvents();
      EXPECT_EQ(w.Vista(), vista);
      EXPECT_EQ(VistaDeFlagsLosaR(VistasLosaR), vista + 1);
      EXPECT_FALSE(w.Picture1->Dibujo().Etiquetas().empty()) << "mat " << fila << " view " << vista;
      // The same view as the drawing report stores it.
      Superficie s(700, 810);
      ModoExportacion = -1;
      DibujarLosaR(s, DatosLosaR, VistasLosaR);
      ModoExportacion = 0;
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << "mat " << fila << " view " << vista << "\n"
                                                 << RevisarEtiquetas(s).join('\n').toStdString();
    }
  }
  EXPECT_FALSE(w.BotonesVista[3]->isEnabled()) << "LR-2 does not verify punching";
}

TEST_F(VentanaLosaR, VidaDeUnaLosaPorSusDialogos) {
  LosaR w;
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(ListaLosaR(w).isEmpty());
  Guion g;
  g.Paso("LosaRNueva", [&](QWidget* d) {
    auto* n = static_cast<LosaRNueva*>(d);
    Teclear(n->Text1, "lr-9 ", false);
    ClicLosaR(n->Button1);  // no title
    Teclear(n->Text2, "LOSA NUEVA", false);
    ClicLosaR(n->Button1);
  });
  g.Paso("LosaRDatos", [&](QWidget* d) {
    auto* f = static_cast<LosaRDatos*>(d);
    EXPECT_EQ(f->Double2->Value(), "1.55");
    EXPECT_TRUE(f->Option1->Value());
    EXPECT_FALSE(f->Salvar()) << "H is 0";
    f->Double1->SetValue("0.6");
    Teclear(f->Text2, "LOSA EN L", false);
    EXPECT_FALSE(f->Salvar()) << "no outline";
    Teclear(f->Long1, "6");
    ASSERT_EQ(f->Spread1->filas(), 6);
    EXPECT_EQ(f->Spread1->texto(1, 6), "0.00");
    const double v[6][2] = {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 8}, {0, 8}};
    for (int i = 0; i < 6; ++i) {
      f->Spread1->fijarNumero(1, i + 1, v[i][0]);
      f->Spread1->fijarNumero(2, i + 1, v[i][1]);
    }
    Teclear(f->Long2, "2");
    f->Spread2->fijarNumero(1, 1, 4);
    f->Spread2->fijarNumero(1, 2, 3);
    f->RefresqueVerticesNegativos();
    ASSERT_EQ(f->Spread3->filas(), 7);
    EXPECT_EQ(f->Spread3->texto(1, 5), "1") << "vertex numbers restart for each hole";
    EXPECT_EQ(f->Spread3->texto(0, 5), "2");
    const double h[7][2] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {6, 1}, {8, 1}, {7, 3}};
    for (int i = 0; i < 7; ++i) {
      f->Spread3->fijarNumero(2, i + 1, h[i][0]);
      f->Spread3->fijarNumero(3, i + 1, h[i][1]);
    }
    Teclear(f->Long4, "2");
    ASSERT_EQ(f->Spread4->filas(), 2);
    EXPECT_EQ(f->Spread4->texto(6, 1), "0.40") << "a new column is 0.40 x 0.40";
    f->Spread4->fijarNumero(1, 1, 2);
    f->Spread4->fijarNumero(2, 1, 5);
    f->Spread4->fijarNumero(3, 1, 80);
    f->Spread4->fijarNumero(1, 2, 8);
    f->Spread4->fijarNumero(2, 2, 2);
    f->Spread4->fijarNumero(3, 2, 60);
    g.Responder({1});
    f->CambiarSigno(3);
    EXPECT_EQ(f->Spread4->texto(3, 1), "-80.000");
    ASSERT_TRUE(f->Salvar());
    EXPECT_FALSE(f->Modificado());
    ClicLosaR(f->QzButton1);
  });
  ClicLosaR(w.QzButton1);
  ASSERT_TRUE(g.PasosCumplidos());
  ASSERT_GE(g.mensajes.size(), 3);
  EXPECT_EQ(g.mensajes[0].texto, "Debe entrar el Título de la Losa Rígida...");
  EXPECT_EQ(g.mensajes[1].texto, "¡Debe entrar la altura H de la Losa!");
  EXPECT_EQ(g.mensajes[2].texto, "¡El número de Vértices de la Losa no puede ser menor que 3!");
  EXPECT_EQ(ListaLosaR(w), QStringList{"LR-9"});
  EXPECT_EQ(FilasLosaR("LosaVerticesP", "LR-9"), 6);
  EXPECT_EQ(FilasLosaR("LosaVerticesN", "LR-9"), 7);
  EXPECT_EQ(FilasLosaR("LosaColumnas", "LR-9"), 2);
  EXPECT_TRUE(w.Rechazo().isEmpty()) << w.Rechazo().toStdString();
  EXPECT_NEAR(DatosLosaR.Area, 40 + 16 - 1 - 2, 1e-9);
  EXPECT_DOUBLE_EQ(DatosLosaR.Columnas[0].P, -80.0);
  EXPECT_NEAR(DatosLosaR.R, 140, 1e-9) << "loads count by their absolute value";

  // Rename: the six tables follow the name.
  g.Paso("Renombrar", [&](QWidget* d) {
    auto* r = static_cast<Renombrar*>(d);
    Teclear(r->Text1(), "LR-3", false);
    ClicLosaR(r->Aceptar());
  });
  g.Responder({1});
  ClicLosaR(w.QzButton4);
  EXPECT_EQ(ListaLosaR(w), QStringList{"LR-3"});
  for (const char* t : {"LosaVerticesP", "LosaVAN", "LosaVerticesN", "LosaColumnas"}) {
    EXPECT_EQ(FilasLosaR(t, "LR-9"), 0) << t;
    EXPECT_GT(FilasLosaR(t, "LR-3"), 0) << t;
  }
  // Delete asks, then takes the child rows too.
  g.Responder({1});
  ClicLosaR(w.QzButton6);
  EXPECT_EQ(g.mensajes.last().texto, "Losa: LR-3\nLOSA EN L\nEsta Usted Seguro de Eliminar la Losa del Proyecto?       \n");
  EXPECT_TRUE(ListaLosaR(w).isEmpty());
  for (const char* t : {"LosaVerticesP", "LosaVAN", "LosaVerticesN", "LosaColumnas"}) EXPECT_EQ(FilasLosaR(t, "LR-3"), 0) << t;
}

// A mat whose data the analysis refuses shows why on its sheet and draws nothing but the grid.
TEST_F(VentanaLosaR, LosaRechazadaMuestraElMotivo) {
  Filas({"INSERT INTO LosaDatos (Nombre, Titulo, H, OpcionViga, FS, PPL) VALUES ('X', 'CRUZADA', 0.6, 0, 1.55, -1)",
         "INSERT INTO LosaVerticesP (Nombre, Numero, x, Y) VALUES ('X', 1, 0, 0), ('X', 2, 10, 8), ('X', 3, 10, 0), ('X', 4, 0, 8)"});
  LosaR w;
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.Rechazo(), "El contorno de la losa se corta a sí mismo.");
  EXPECT_TRUE(Hoja(w).contains("El contorno de la losa se corta a sí mismo.")) << Hoja(w).toStdString();
  EXPECT_TRUE(w.Picture1->Dibujo().Etiquetas().empty());
}

TEST_F(VentanaLosaR, DatosGeneralesYReporte) {
  Ejemplo();
  LosaR w;
  w.show();
  QApplication::processEvents();
  Guion g;
  g.Paso("LosaRD1", [&](QWidget* d) {
    auto* f = static_cast<LosaRGenerales*>(d);
    EXPECT_EQ(f->Double1->Value(), "2");
    EXPECT_EQ(f->Long2->Value(), "250");
    f->Double1->SetValue("0");
    ClicLosaR(f->QzButton8);  // a beep, the dialog stays
    EXPECT_TRUE(f->isVisible());
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible()) << "Esc does nothing here";
    f->Double1->SetValue("1.5");
    f->Long2->SetValue("280");
    ClicLosaR(f->QzButton8);
  });
  ClicLosaR(w.QzButton7);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(DatosGeneralesDiseno.Qadm, 1.5);
  EXPECT_EQ(DatosGeneralesDiseno.FC, 280);
  EXPECT_TRUE(Hoja(w).contains(" Qadmisible = 1.50 kgf/cm2")) << "the mat on screen is analysed again";

  // The report window: four sheets from the last analysis, the report tables from their texts.
  g.Paso("LosaRReporte", [&](QWidget* d) {
    auto* r = static_cast<LosaRReporte*>(d);
    EXPECT_EQ(r->Spread1[0]->filas(), 6);
    EXPECT_EQ(r->Spread1[1]->filas(), 4);
    EXPECT_EQ(r->Spread1[2]->filas(), 9);
    EXPECT_EQ(r->Spread1[3]->filas(), 2);
    EXPECT_EQ(r->Spread1[0]->texto(1, 2), "16.00");
    ASSERT_TRUE(r->LLeneDatos());
    Conexion c;
    AbrirConexion(c, ArchivoBaseReporte());
    for (auto [tabla, filas] : {std::pair{"LosaR", 1}, {"LosaRVertices", 6}, {"LosaRNegativas", 4}, {"LosaRColumnas", 9},
                                {"LosaRAdicionales", 2}}) {
      Registros rs;
      AbrirRecordset(c, rs, QString::fromLatin1(tabla));
      EXPECT_EQ(rs.cantidad(), filas) << tabla;
    }
    Registros col;
    AbrirRecordset(c, col, QStringLiteral("SELECT * FROM LosaRColumnas ORDER BY Numero"));
    col.fijarPosicion(5);
    EXPECT_DOUBLE_EQ(col.valor(QStringLiteral("P")).toDouble(), 180.0);
    EXPECT_DOUBLE_EQ(col.valor(QStringLiteral("VC")).toDouble(), std::round(1.06 * std::sqrt(280.0) * 100) / 100)
        << "kgf/cm², two decimals as shown";
    // The template of index 13 prints the mat with its four tables.
    const DocumentoPaginado documento = ComponerPaginas(AbrirReporteIndice(13));
    EXPECT_EQ(documento.paginas.size(), 2) << "the general data, then the mat with its four tables";
    const QString carpetaLibro = CarpetaNueva(QStringLiteral("losar-libro"));
    const QString libro = carpetaLibro + "/losa.xlsx";
    g.Responder({0});
    r->ExportarPantallaExcel(libro);
    prueba::LectorXlsx x(libro);
    ASSERT_TRUE(x.valido());
    EXPECT_EQ(x.Hojas(), (QStringList{"VERTICES DE LA LOSA", "AREAS NEGATIVAS", "COLUMNAS", "PUNTOS ADICIONALES"}));
    EXPECT_EQ(x.Celda(1, "B4").valor, "LOSA RÍGIDA LR-1: LOSA DE FUNDACION TORRE A");
    EXPECT_EQ(x.Celda(1, "C7").valor, "X");
    EXPECT_EQ(x.Celda(1, "C10").valor.toDouble(), 16.0);
    ClicLosaR(r->QzButton8);
  });
  ClicLosaR(w.QzButton9);
  ASSERT_TRUE(g.PasosCumplidos());
}

// The window's workbook: the result sheet with its titles and the drawing of the view on screen.
TEST_F(VentanaLosaR, LibroDeLaHojaDeResultados) {
  Ejemplo();
  LosaRConLibro w;
  w.show();
  QApplication::processEvents();
  ClicLosaR(w.BotonesVista[2]);
  const QString libro = CarpetaNueva(QStringLiteral("losar-hoja")) + "/hoja.xlsx";
  Guion g;
  g.Responder({0});
  w.ExportarPantallaExcel(libro);
  prueba::LectorXlsx x(libro);
  ASSERT_TRUE(x.valido());
  EXPECT_EQ(x.Hojas(), QStringList{"LOSA RÍGIDA"});
  EXPECT_EQ(x.Celda(1, "B4").valor, "LOSA RÍGIDA DE FUNDACIÓN");
  EXPECT_EQ(x.Celda(1, "B6").valor, "DATOS GENERALES Y RESULTADOS");
  EXPECT_EQ(x.Celda(1, "B7").valor, "LOSA: LR-1");
  EXPECT_EQ(x.Celda(1, "B9").valor, "DATOS GENERALES");
  EXPECT_TRUE(x.Celda(1, "B18").estilo.fuente.subrayado) << x.Celda(1, "B18").valor.toStdString();
  EXPECT_EQ(x.AnclasImagenes(1).size(), 1);
}
