#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>

#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/ui/ReportesLosaF.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LectorXlsx.h"
#include "support/Soporte.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// A 2 × 2 grid of 2 m cells, two cases, two combinations, analysed in a fresh project.
void LosaAnalizada(const QString& nombre) {
  DatosDisenoLosa(true);
  CaminoProyecto = ProyectoLosa(nombre);
  GridLosa(2, 2, 2, 2, 0.5, nombre.toUpper());
  ColumnaLosa(5, 100, 3, -2);
  ColumnaLosa(4, 40, 0, 0, 2);
  auto& m = ModeloLosaF;
  m.NCasos = 2;
  m.Casos[2].FD = 0;
  m.Combinaciones = {{}, {1.2, 1.6, 0, 0}, {0.9, -1.0, 0, 0}};
  m.NCombinaciones = 2;
  m.OpcionE[1] = true;
  QString mensaje;
  ASSERT_TRUE(AnalizarLosaF(CaminoProyecto, m, {}, &mensaje)) << mensaje.toStdString();
}

}  // namespace

TEST(ReporteLosaF, TresHojasDelAnalisisConSusColumnasYValores) {
  LosaAnalizada(QStringLiteral("repa"));
  ReporteLosaF w(ReporteLosaF::Tipo::Analisis);
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  const auto& m = ModeloLosaF;
  Grid& s = *w.hoja(1);
  EXPECT_EQ(s.columnas(), 6 * 2 + 5);
  EXPECT_EQ(s.filas(), m.NMiembros);
  EXPECT_EQ(s.textoEncabezado(1, 6), QStringLiteral("Carga Permanente  (CP)"));
  EXPECT_EQ(s.textoEncabezado(2, 8), QStringLiteral("Mi Flexión"));
  EXPECT_EQ(s.texto(3, 1), QStringLiteral("2.000")) << "the length comes from the model";
  EXPECT_EQ(*s.numero(1, 1), m.I9[1]);
  Grid& d = *w.hoja(2);
  EXPECT_EQ(d.columnas(), 6);
  EXPECT_EQ(d.filas(), m.NJuntas);
  // A settling joint: DY positive, eight decimals, black.
  const QString dy = d.texto(1, 5);
  EXPECT_EQ(dy.section(QLatin1Char('.'), 1).size(), 8) << dy.toStdString();
  Grid& q = *w.hoja(3);
  EXPECT_EQ(q.textoEncabezado(2, 3), QStringLiteral("Qact"));
  // Qact = |VY / A| / FD / 10; the second case's FD of 0 counts as 1 and is stored so.
  const double vy = *q.numero(4, 5), area = *q.numero(5, 5);
  EXPECT_NEAR(*q.numero(6, 5), std::fabs(vy / area) / 10.0, 1e-12);
  EXPECT_EQ(m.Casos[2].FD, 1);
}

TEST(ReporteLosaF, DisenoConFiltroDeMiembrosYLibro) {
  LosaAnalizada(QStringLiteral("repd"));
  ReporteLosaF w(ReporteLosaF::Tipo::Diseno);
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  const auto& m = ModeloLosaF;
  Grid& f = *w.hoja(1);
  Grid& v = *w.hoja(2);
  Grid& a = *w.hoja(3);
  EXPECT_EQ(f.columnas(), 15);
  EXPECT_EQ(f.filasEncabezado(), 4);
  EXPECT_EQ(f.filas(), m.NMiembros);
  EXPECT_EQ(f.texto(5, 1), QStringLiteral("Viga"));
  EXPECT_EQ(f.texto(5, 2), QStringLiteral("Losa"));
  EXPECT_EQ(f.texto(15, 1), m.MDir[1] == 0 ? QStringLiteral("Dirección X") : QStringLiteral("Dirección Y"));
  EXPECT_TRUE(v.texto(8, 1).startsWith(QStringLiteral("E 3/8@"))) << v.texto(8, 1).toStdString();
  EXPECT_TRUE(v.texto(9, 1).isEmpty()) << "a beam shows no VC";
  EXPECT_FALSE(v.texto(9, 2).isEmpty()) << "a slab shows VC";
  EXPECT_EQ(a.filas(), m.NJuntas);
  EXPECT_FALSE(a.texto(4, 5).isEmpty()) << "the column's joint has its punching check";
  EXPECT_TRUE(a.texto(4, 1).isEmpty()) << "a joint without a column has none";
  EXPECT_GT(*a.numero(3, 5), 0) << "compression gives a positive soil stress";

  // Filter: beams only, then along Y; Retorno first clears the filter.
  w.Filtrar(0);
  EXPECT_TRUE(w.filtrado());
  EXPECT_EQ(w.textoFilas(), QStringLiteral("1"));
  EXPECT_FALSE(f.isRowHidden(0));
  EXPECT_TRUE(f.isRowHidden(1));
  w.Retorno();
  EXPECT_FALSE(w.filtrado());
  EXPECT_EQ(w.textoFilas(), QString::number(m.NMiembros));
  int enY = 0;
  for (int k = 1; k <= m.NMiembros; ++k) enY += m.MDir[static_cast<size_t>(k)] == 1;
  w.Filtrar(3);
  EXPECT_EQ(w.textoFilas(), QString::number(enY));
  w.Retorno();

  // The three sheets as one workbook, read back.
  w.MostrarHoja(2);
  const QString archivo = QDir(CarpetaNueva(QStringLiteral("libro-losa"))).filePath(QStringLiteral("corte.xlsx"));
  w.ExportarExcel(archivo);
  LectorXlsx libro(archivo);
  ASSERT_TRUE(libro.valido());
  EXPECT_EQ(libro.Hojas(), (QStringList{QStringLiteral("Diseño por Flexión"), QStringLiteral("Diseño por Corte"),
                                         QStringLiteral("Esfuerzos en Apoyos")}));
  bool hallado = false;
  for (const auto& [texto, rango] : libro.TextosConRango(2)) hallado = hallado || texto == v.texto(8, 1);
  EXPECT_TRUE(hallado) << "the stirrup text reaches the workbook";
}

TEST(ReporteLosaF, SinResultadosVigentesNoMuestraNada) {
  LosaAnalizada(QStringLiteral("repv"));
  ModeloLosaF.Columnas[1].CP_P = 70;  // edited after the analysis
  for (auto tipo : {ReporteLosaF::Tipo::Analisis, ReporteLosaF::Tipo::Diseno}) {
    ReporteLosaF w(tipo);
    EXPECT_TRUE(w.mensaje().contains(QStringLiteral("debe analizarse de nuevo"))) << w.mensaje().toStdString();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(w.hoja(n)->filas(), 0);
    EXPECT_FALSE(w.BotonExcel->isEnabled());
  }
}
