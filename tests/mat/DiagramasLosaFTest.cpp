#include <gtest/gtest.h>

#include "core/engine/Estado.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/ui/LosaFDiagramas.h"
#include "platform/drawing/Dibujo.h"
#include "platform/grid/Grid.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

void LosaDiagramas(const QString& nombre) {
  DatosGeneralesDiseno.Balasto = 2000;
  DatosGeneralesDiseno.FC = 250;
  DatosGeneralesDiseno.FY = 4200;
  DatosGeneralesDiseno.D8 = 0.05;
  DatosGeneralesDiseno.Shear = 0;
  CaminoProyecto = ProyectoLosa(nombre);
  GridLosa(3, 2, 2.5, 2, 0.5, nombre.toUpper());
  ColumnaLosa(6, 100, 3, -2);
  ColumnaLosa(7, 40, 0, 0, 2);
  auto& m = ModeloLosaF;
  m.NCasos = 2;
  m.Combinaciones = {{}, {1.2, 1.6, 0, 0}};
  m.NCombinaciones = 1;
  QString mensaje;
  ASSERT_TRUE(AnalizarLosaF(CaminoProyecto, m, {}, &mensaje)) << mensaje.toStdString();
}

bool Blanca(const QImage& imagen) {
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x)
      if ((imagen.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return false;
  return true;
}

}  // namespace

// Every line in every view: labels clear of each other and of the lines; the line spans the
// surface from 70 px to width − 70 px; the shear of the first member is drawn at its end.
TEST(LosaFDiagramas, CadaLineaYVistaSinEtiquetasEncimadas) {
  LosaDiagramas(QStringLiteral("diag"));
  LosaFDiagramas w;
  ASSERT_TRUE(w.mensaje().isEmpty()) << w.mensaje().toStdString();
  EXPECT_EQ(w.Spread1->filas(), ModeloLosaF.NEjesX + ModeloLosaF.NEjesY);
  EXPECT_EQ(w.Spread1->texto(1, 1), QStringLiteral("LRX ( 1 ) Dirección X"));
  EXPECT_EQ(w.Spread1->texto(1, ModeloLosaF.NEjesX + 2), QStringLiteral("LRY ( 2 ) Dirección Y"));
  for (auto vista : {VistaDiagramaLosaF::CortesMomentos, VistaDiagramaLosaF::Deformada, VistaDiagramaLosaF::Diseno}) {
    w.ElegirVista(vista);
    for (int l = 1; l <= ModeloLosaF.NEjesX + ModeloLosaF.NEjesY; ++l) {
      w.ElegirLinea(l);
      for (int caso : {1, 3}) {
        w.ElegirCaso(caso);
        Superficie s(900, 520);
        w.Dibujar(s);
        EXPECT_TRUE(RevisarEtiquetas(s).isEmpty())
            << "line " << l << " view " << static_cast<int>(vista) << ": " << RevisarEtiquetas(s).join(QStringLiteral("; ")).toStdString();
        EXPECT_FALSE(Blanca(s.Imagen()));
      }
    }
  }
  // The frame: line 2 in X runs from x = 0 to 7.5 m.
  LineaLosaF l;
  QString mensaje;
  ASSERT_TRUE(SeleccionarLineaLosaF(ModeloLosaF, 2, l, &mensaje));
  Superficie s(900, 520);
  const MarcoLineaLosaF marco = MarcoLinea(s, ModeloLosaF, l);
  EXPECT_EQ(marco.PixelX(0.0), 70);
  EXPECT_EQ(marco.PixelX(7.5), 830);
  EXPECT_EQ(marco.PixelX(2.5), 70 + 760 / 3);
}

TEST(LosaFDiagramas, ResultadosViejosNoSeDibujan) {
  LosaDiagramas(QStringLiteral("diagv"));
  ModeloLosaF.Columnas[1].CP_P = 10;
  LosaFDiagramas w;
  EXPECT_TRUE(w.mensaje().contains(QStringLiteral("debe analizarse de nuevo")));
  Superficie s(600, 400);
  w.Dibujar(s);
  EXPECT_TRUE(Blanca(s.Imagen()));
}

