/*
 * Checks the printed reports of the flexible mat from model to page. Each test builds and analyses
 * a small mat through LosaImpresa, opens the report or diagram window on it, and has the window
 * write its tables to the working report database. The tests then read that database back with
 * plain SQL, compare it with the cells on the sheets or the options set, and compose the report to
 * pages. The model, the project path, the design data and the print options are globals, so the
 * mat must be analysed before a window is built, and the tables filled before they are read or
 * composed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSqlDatabase>
#include <QTest>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "platform/db/BaseDatos.h"
#include "controls/frame/VyrFrame.h"
#include "controls/panel/VyrPanel.h"
#include <QLabel>
#include "mat/ui/LosaFDiagramas.h"
#include "mat/ui/ReportesLosaF.h"
#include "Guion.h"
#include "reports/engine/DibujoExportacion.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/ui/ExportarGrafico.h"
#include "platform/grid/Grid.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/Reportes.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// A 2 × 2 grid of 2 m cells with `casos` load cases, a column on the centre joint loaded in every
// case, analysed in a fresh project.
void LosaImpresa(const QString& nombre, int casos) {
  DatosGeneralesDiseno.Balasto = 2000;
  DatosGeneralesDiseno.FC = 250;
  DatosGeneralesDiseno.FY = 4200;
  DatosGeneralesDiseno.Punzonado = 1;
  CaminoProyecto = ProyectoLosa(nombre);
  {
    // The project holds the general data the mat is analysed with, as their dialog leaves them.
    Conexion c;
    // The inner block ends this connection's lifetime before the analysis below is run on the same
    // project path.
    AbrirConexion(c, CaminoProyecto);
    ASSERT_TRUE(GuardarDatosGeneralesLosaF(c, DatosGeneralesLosaFActuales()));
  }
  GridLosa(2, 2, 2, 2, 0.5, nombre.toUpper());
  // The load is divided by the case number, 100, 50 and 33.3 for cases 1 to 3, so the cases give
  // different results and values taken from the wrong one do not match by chance.
  for (int k = 1; k <= casos; ++k) ColumnaLosa(5, 100.0 / k, 3, -2, k);
  auto& m = ModeloLosaF;
  m.NCasos = casos;
  // Combinations count from 1: the empty entry fills index 0, and NCombinaciones leaves it out.
  m.Combinaciones = {{}, {1.2, 1.6, 0, 0}};
  m.NCombinaciones = 1;
  m.OpcionE[1] = true;
  QString mensaje;
  // ASSERT macros return from the function they stand in, without a value, so this helper has to
  // be void.
  ASSERT_TRUE(AnalizarLosaF(CaminoProyecto, m, DatosGeneralesDiseno, {}, &mensaje)) << mensaje.toStdString();
}

// Reads the working report database: one query, its rows as lists of values.
QList<QVariantList> Filas(const QString& sql) {
  // Stays empty when the database does not open or the query fails, so callers check the size
  // before they index a row.
  QList<QVariantList> filas;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lectura-losaf"));
    db.setDatabaseName(ArchivoBaseReporte());
    if (db.open()) {
      QSqlQuery q(db);
      q.exec(sql);
      while (q.next()) {
        QVariantList f;
        for (int c = 0; c < q.record().count(); ++c) f << q.value(c);
        filas << f;
      }
    }
  }
  // Qt wants no live QSqlDatabase or QSqlQuery on a connection when it is removed; the block above
  // has destroyed both by now. Removing it also lets the next call add the same name again.
  QSqlDatabase::removeDatabase(QStringLiteral("lectura-losaf"));
  return filas;
}

// COUNT(*) gives one row even for an empty table, so -1 means the query itself failed, for example
// on a missing table, while 0 means a table without rows.
int Cuenta(const QString& tabla) {
  const auto f = Filas(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tabla));
  return f.isEmpty() ? -1 : f[0][0].toInt();
}

// The report of that index composes to pages; the first two are saved for a look.
int PaginasDe(int indice, const QString& png) {
  const DocumentoPaginado d = ComponerPaginas(AbrirReporteIndice(indice));
  // A one-page report saves one picture. The page number goes before the extension: "x.png"
  // becomes "x-1.png" and "x-2.png".
  for (int i = 0; i < 2 && i < static_cast<int>(d.paginas.size()); ++i)
    ImagenPagina(d, i, 96).save(QString(png).replace(QLatin1String(".png"), QStringLiteral("-%1.png").arg(i + 1)));
  return static_cast<int>(d.paginas.size());
}

}  // namespace

// Runs the same checks with one and with three load cases. The tables are filled by the case's
// position: the first goes to CP, the second to CV and the third to SX.
TEST(ReporteImpresoLosaF, AnalisisPorPosicionDeCasoDesdeLasHojas) {
  struct Caso {
    int casos;
    QStringList llenas, vacias;
  };
  // The tables under `vacias` must exist with no rows: a missing one would count as -1, not 0.
  const Caso casos[] = {
      {1, {"LosaF_CP", "LosaFJunta_CP"}, {"LosaF_CV", "LosaF_SX", "LosaF_SY", "LosaFJunta_CV", "LosaFJunta_SY"}},
      {3, {"LosaF_CP", "LosaF_CV", "LosaF_SX", "LosaFJunta_SX"}, {"LosaF_SY", "LosaFJunta_SY"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.casos);
    LosaImpresa(QStringLiteral("imp%1").arg(c.casos), c.casos);
    ReporteLosaF w(ReporteLosaF::Tipo::Analisis);
    ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
    // A sheet other than the first is put on show so the check after the two preparations can tell
    // that they leave the visible sheet alone.
    w.MostrarHoja(2);
    ASSERT_TRUE(w.LLeneDatos());
    // If rows were added instead of replaced, the counts below would come out at twice nm or nj.
    ASSERT_TRUE(w.LLeneDatos()) << "a second preparation replaces the rows";
    EXPECT_EQ(w.hojaVisible(), 2);
    const int nm = ModeloLosaF.NMiembros, nj = ModeloLosaF.NJuntas;
    for (const QString& t : c.llenas)
      EXPECT_EQ(Cuenta(t), t.startsWith(QLatin1String("LosaFJunta")) ? nj : nm) << t.toStdString();
    for (const QString& t : c.vacias) EXPECT_EQ(Cuenta(t), 0) << t.toStdString();

    const auto datos = Filas(QStringLiteral("SELECT Nombre, Titulo, NCasos, Caso1, Caso4 FROM LosaFDatos"));
    ASSERT_EQ(datos.size(), 1);
    EXPECT_EQ(datos[0][0].toString(), ModeloLosaF.Nombre);
    EXPECT_FALSE(datos[0][1].isNull()) << "a mat without a title prints an empty text";
    EXPECT_EQ(datos[0][2].toInt(), c.casos);
    EXPECT_EQ(datos[0][3].toString(), QStringLiteral("Carga Permanente  (CP)"));
    // The mats here have at most three cases, so the fourth name has no value.
    EXPECT_TRUE(datos[0][4].isNull());

    // The stored values are the sheets' texts: member 2's moment at I, joint 5's displacement
    // and the last case's reaction at the column.
    const Grid& s = *w.hoja(1);
    const auto m2 = Filas(QStringLiteral("SELECT I9, J9, MFI FROM LosaF_CP WHERE Numero = 2"));
    ASSERT_EQ(m2.size(), 1);
    EXPECT_EQ(m2[0][0].toInt(), ModeloLosaF.I9[2]);
    EXPECT_EQ(m2[0][2].toDouble(), s.texto(8, 2).remove(QLatin1Char(',')).toDouble());
    const QString sufijo = c.casos == 1 ? QStringLiteral("CP") : QStringLiteral("SX");
    // First column of the last case on the joint sheets, at three columns a case: 1 for one case,
    // 7 for three. Qact is two further on, in column 3 or 9.
    const int b = 3 * c.casos - 2;
    const auto j5 = Filas(QStringLiteral("SELECT DX, Ry, Area, Qact FROM LosaFJunta_%1 WHERE Numero = 5").arg(sufijo));
    ASSERT_EQ(j5.size(), 1);
    EXPECT_EQ(j5[0][0].toDouble(), w.hoja(2)->texto(b, 5).toDouble());
    EXPECT_EQ(j5[0][1].toDouble(), w.hoja(3)->texto(b, 5).remove(QLatin1Char(',')).toDouble());
    // An empty cell and a NULL both read as 0 and would agree above; a reaction other than zero
    // shows that real values were compared.
    EXPECT_NE(j5[0][1].toDouble(), 0.0);
    EXPECT_EQ(j5[0][3].toDouble(), w.hoja(3)->texto(b + 2, 5).toDouble());

    const auto g = Filas(QStringLiteral("SELECT Balasto, FC, Punzonado, Descripcion FROM Generales"));
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(g[0][0].toDouble(), 2000.0);
    EXPECT_EQ(g[0][1].toInt(), 250);
    EXPECT_TRUE(g[0][2].toBool());

    // The pages are composed from the tables just filled, so this has to come after LLeneDatos.
    EXPECT_GE(PaginasDe(9, QStringLiteral("/tmp/reporte-losaf-miembros-%1.png").arg(c.casos)), 1);
    EXPECT_GE(PaginasDe(10, QStringLiteral("/tmp/reporte-losaf-juntas-%1.png").arg(c.casos)), 1);
  }
}

// The filter only hides rows on the sheets; the tables behind the printed report still take all
// members and joints.
TEST(ReporteImpresoLosaF, DisenoConTodosLosMiembrosAunqueFiltrados) {
  LosaImpresa(QStringLiteral("impd"), 2);
  ReporteLosaF w(ReporteLosaF::Tipo::Diseno);
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  w.Filtrar(0);  // beams only: member 1
  ASSERT_TRUE(w.filtrado());
  ASSERT_TRUE(w.LLeneDatos());
  const int nm = ModeloLosaF.NMiembros, nj = ModeloLosaF.NJuntas;
  EXPECT_EQ(Cuenta(QStringLiteral("LosaFDiseñoM")), nm);
  EXPECT_EQ(Cuenta(QStringLiteral("LosaFDiseñoV")), nm);
  EXPECT_EQ(Cuenta(QStringLiteral("LosaFEsfuerzos")), nj);

  const Grid& f = *w.hoja(1);
  const Grid& v = *w.hoja(2);
  const Grid& a = *w.hoja(3);
  // Goes through the hidden members too: texto still reads their cells, and row k of the sheet is
  // member k.
  for (int k = 1; k <= nm; ++k) {
    SCOPED_TRACE(k);
    const auto r = Filas(QStringLiteral("SELECT Numero, Dimensiones, Opcion, MuSupI, AsSupI, AsMin FROM \"LosaFDiseñoM\" "
                                        "WHERE Numero = %1").arg(k));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][1].toString(), f.texto(4, k).trimmed());
    EXPECT_EQ(r[0][2].toString(), f.texto(5, k).trimmed());
    EXPECT_EQ(r[0][3].toDouble(), f.texto(6, k).toDouble());
    // A steel the sheet leaves empty has no value in the table.
    EXPECT_EQ(r[0][4].isNull(), f.texto(8, k).isEmpty());
    const auto s = Filas(QStringLiteral("SELECT Estribos, VC, Mensaje FROM \"LosaFDiseñoV\" WHERE Numero = %1").arg(k));
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0][0].toString(), v.texto(8, k).trimmed());
    EXPECT_EQ(s[0][1].isNull(), v.texto(9, k).isEmpty()) << "a beam has no concrete shear stress";
  }
  const auto e = Filas(QStringLiteral("SELECT Numero, Vu, VC FROM LosaFEsfuerzos ORDER BY Numero"));
  ASSERT_EQ(e.size(), nj);
  // The list counts from 0 and the sheet's rows from 1, so ORDER BY is needed for entry j - 1 to
  // be joint j.
  for (int j = 1; j <= nj; ++j) EXPECT_EQ(e[j - 1][1].isNull(), a.texto(4, j).isEmpty()) << j;
  // Entry 4 is joint 5. Without this check the loop above would also pass if the whole column were
  // empty on both sides.
  EXPECT_FALSE(e[4][1].isNull()) << "the column's joint carries punching";

  EXPECT_GE(PaginasDe(11, QStringLiteral("/tmp/reporte-losaf-flexion.png")), 1);
  EXPECT_GE(PaginasDe(12, QStringLiteral("/tmp/reporte-losaf-corte.png")), 1);
}

// The diagram window's arrows walk the lines within the list; the image export hands the
// drawing on show to the export window at its size and clears it afterwards; the report
// pictures store the active line by its view's number, or every line numbered in list order.
TEST(ReporteImpresoLosaF, DiagramasFlechasImagenYGraficosDeLineas) {
  LosaImpresa(QStringLiteral("impg"), 2);
  LosaFDiagramas w;
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  const int lineas = w.Spread1->filas();
  ASSERT_GE(lineas, 2);
  QTest::keyClick(w.Picture1(), Qt::Key_Left);
  EXPECT_EQ(w.linea(), 1) << "no line before the first";
  QTest::keyClick(w.Picture1(), Qt::Key_Right);
  EXPECT_EQ(w.linea(), 2);
  w.ElegirLinea(lineas);
  QTest::keyClick(w.Picture1(), Qt::Key_Right);
  EXPECT_EQ(w.linea(), lineas) << "no line after the last";
  w.ElegirLinea(2);

  // Zoom steps of 0.1 down to 0.3 at most; keypad keys and the wheel step as the tools do; a
  // middle-button drag pans one to one; another line comes back to extents.
  for (int i = 0; i < 9; ++i) w.EjecuteZoomOut();
  // Seven of the nine steps already take the zoom from 1.0 to 0.3; without the limit it would end
  // at 0.1.
  EXPECT_DOUBLE_EQ(w.zoom(), 0.3);
  w.EjecuteZoomExtents();
  QTest::keyClick(w.Picture1(), Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_NEAR(w.zoom(), 1.1, 1e-12);
  QTest::keyClick(w.Picture1(), Qt::Key_Plus);
  EXPECT_NEAR(w.zoom(), 1.1, 1e-12) << "only the keypad's + zooms";
  QTest::mousePress(w.Picture1(), Qt::MiddleButton, {}, QPoint(100, 100));
  {
    // A drag reaches Qt as a move with no button of its own and the held one in the button state,
    // so the event is built by hand. From (100, 100) to (130, 80) the drawing shifts by (30, -20).
    QMouseEvent mover(QEvent::MouseMove, QPointF(130, 80), w.Picture1()->mapToGlobal(QPointF(130, 80)), Qt::NoButton,
                      Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(w.Picture1(), &mover);
  }
  QTest::mouseRelease(w.Picture1(), Qt::MiddleButton, {}, QPoint(130, 80));
  EXPECT_EQ(w.desplazamiento(), QPoint(30, -20));
  QTest::keyClick(w.Picture1(), Qt::Key_Right);
  EXPECT_EQ(w.linea(), 3);
  EXPECT_EQ(w.zoom(), 1.0);
  EXPECT_EQ(w.desplazamiento(), QPoint());
  w.ElegirLinea(2);

  QSize exportada;
  bool dibujada = false;
  {
    Guion guion;
    // The step is set before ExportarImagen because the export window is met and closed during
    // that call. The picture belongs to the window, so what the test needs is noted in outer
    // variables before closing it.
    guion.Paso(QStringLiteral("ExportarGrafico"), [&](QWidget* d) {
      const QImage& img = static_cast<ExportarGrafico*>(d)->ImagenMostrada();
      exportada = img.size();
      // Looks at one pixel in three each way and stops at the first that is not white; the mask
      // drops the alpha byte.
      for (int y = 0; y < img.height() && !dibujada; y += 3)
        for (int x = 0; x < img.width() && !dibujada; x += 3) dibujada = (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
      d->close();
    });
    w.ExportarImagen();
    EXPECT_TRUE(guion.PasosCumplidos());
  }
  EXPECT_EQ(exportada, TamanoDibujoExportacion(10, true));
  EXPECT_TRUE(dibujada);
  EXPECT_EQ(ModoExportacion, 0);
  EXPECT_TRUE(DibujoExportacion(10).isNull());

  // A scope of 1 stores a picture for each line in the list; 0, used further down, stores the
  // active line alone.
  OpcionColorGrafico = 0;
  OpcionAlcanceGrafico[0] = 1;
  w.ElegirVista(VistaDiagramaLosaF::CortesMomentos);
  w.GuardeGraficos();
  // Asking only whether the print copy is there gives 0 or 1 and spares reading the pictures.
  const auto todas = Filas(QStringLiteral("SELECT Numero, Vista, Impresion IS NOT NULL FROM Grafico ORDER BY Numero"));
  ASSERT_EQ(todas.size(), lineas);
  for (int l = 1; l <= lineas; ++l) {
    EXPECT_EQ(todas[l - 1][0].toInt(), l);
    EXPECT_TRUE(todas[l - 1][1].toString().contains(w.Spread1->texto(1, l))) << todas[l - 1][1].toString().toStdString();
    EXPECT_TRUE(todas[l - 1][2].toBool());
  }
  EXPECT_EQ(w.linea(), 2) << "the active line comes back";
  // The progress panel went through every line, the last one named, and is gone again.
  EXPECT_EQ(w.QzFrameP->Caption(), QStringLiteral("Exportando los Gráficos de la Losa Flexible"));
  EXPECT_EQ(w.QzLabel4->text(), QStringLiteral("EXPORTANDO LA ") + w.Spread1->texto(1, lineas));
  EXPECT_FALSE(w.QzPanelP->isVisible());
  const auto g = Filas(QStringLiteral("SELECT Titulo FROM Generales"));
  ASSERT_EQ(g.size(), 1);
  EXPECT_EQ(g[0][0].toString(), QStringLiteral("LOSA FLEXIBLE SOBRE SUELO ELÁSTICO"));
  {
    const DocumentoPaginado d = ComponerPaginas(AbrirReporte(PlantillaGrafico()));
    EXPECT_GE(static_cast<int>(d.paginas.size()), lineas);
    ImagenPagina(d, 0, 96).save(QStringLiteral("/tmp/reporte-losaf-graficos-1.png"));
  }

  // The active line alone, numbered by its view; "En Escala de Grises" (colour option 2) turns
  // the stored picture and its print copy grey, "Imprimir en Colores" (0) keeps their colours.
  const auto gris = [](const QImage& imagen) {
    // A pixel is grey when its red, green and blue are equal, black and white included; one
    // coloured pixel makes the picture not grey.
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = 0; x < imagen.width(); ++x) {
        const QRgb p = imagen.pixel(x, y);
        if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) return false;
      }
    return true;
  };
  // The first and last entries share a view and differ only in the colour option, so the grey can
  // come from nothing else.
  const struct {
    VistaDiagramaLosaF vista;
    int numero, color;
  } solas[] = {{VistaDiagramaLosaF::CortesMomentos, 1, 0}, {VistaDiagramaLosaF::Diseno, 2, 0},
               {VistaDiagramaLosaF::Deformada, 3, 0}, {VistaDiagramaLosaF::CortesMomentos, 1, 2}};
  OpcionAlcanceGrafico[0] = 0;
  for (const auto& c : solas) {
    OpcionColorGrafico = static_cast<uint8_t>(c.color);
    w.ElegirVista(c.vista);
    w.GuardeGraficos();
    const auto una = Filas(QStringLiteral("SELECT Numero, Grafico, Impresion FROM Grafico"));
    // A single row also shows that each call clears what the one before stored, the full set of
    // lines included.
    ASSERT_EQ(una.size(), 1);
    EXPECT_EQ(una[0][0].toInt(), c.numero);
    for (int columna : {1, 2}) {
      const QImage imagen = QImage::fromData(una[0][columna].toByteArray());
      ASSERT_FALSE(imagen.isNull()) << c.numero << " column " << columna;
      // Checks both ways: with option 0 the picture must hold at least one coloured pixel, with
      // option 2 none.
      EXPECT_EQ(gris(imagen), c.color == 2) << "view " << c.numero << ", colour option " << c.color << ", column " << columna;
    }
  }
  // These options are global and the loop ends on grey, so they are set again for whatever runs
  // next.
  OpcionColorGrafico = 0;
  OpcionAlcanceGrafico[0] = 1;
}
