// The data dialog's sizing after an edit and the zoom steps of the drawing surfaces.
#include <gtest/gtest.h>

#include <QRect>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "diseno/engine/EstadoZoom.h"
#include "footings/engine/DimensionesZapata.h"
#include "footings/engine/GeneralDirectas.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"

using namespace cimbra;

TEST(DimensionesZapata, ElPlanoSigueAlAreaMinima) {
  // P = 100, no moments, Qadm 2: side 2.236 m, minimum area 5.02 m2, minimum square 2.25 m.
  struct Caso {
    const char* que;
    double bx, by;
    LadoEditado lado;
    double BX, BY;
  };
  const Caso casos[] = {
      {"typed BX sets BY = 5.02 / 2.5 = 2.008 -> 2.05", 2.5, 3.0, LadoEditado::BX, 2.5, 2.05},
      {"typed BX 2.51 sets BY = 5.02 / 2.51 = 2.00 exactly", 2.51, 3.0, LadoEditado::BX, 2.51, 2.00},
      {"typed BY sets BX, even when the plan was large enough", 4.0, 4.0, LadoEditado::BY, 1.30, 4.0},
      {"a side below 0.5 m makes the minimum square first", 0.4, 3.0, LadoEditado::Ninguno, 2.25, 2.25},
      {"no side typed and a plan too small: the minimum square", 2.0, 2.0, LadoEditado::Ninguno, 2.25, 2.25},
      {"no side typed and a plan large enough stays", 2.0, 3.0, LadoEditado::Ninguno, 2.0, 3.0},
  };
  DatosGeneralesDisenoT g;
  for (const Caso& c : casos) {
    DatosZapataT z;
    z.P = 100;
    double area = 0;
    ASSERT_TRUE(AreaMinimaZapata(z, g, area));
    EXPECT_DOUBLE_EQ(area, 5.02) << "RoundVyr(2.24 x 2.24, 2)";
    z.BX = c.bx;
    z.BY = c.by;
    ASSERT_TRUE(AjustarPlanoZapata(z, g, area, c.lado)) << c.que;
    EXPECT_NEAR(z.BX, c.BX, 1e-12) << c.que;
    EXPECT_NEAR(z.BY, c.BY, 1e-12) << c.que;
    if (c.lado != LadoEditado::Ninguno) {
      EXPECT_GE(z.BX * z.BY, area * (1 - 1e-12)) << c.que;
    }
  }
  {
    // The side 2.234 m shows 2.23 x 2.23 = 4.97 m2, below the 4.9908 m2 the soil needs: the typed
    // side 2.485 is completed to 2.05, not to the 2.00 that the shown area alone would give.
    DatosZapataT z;
    z.P = 2.234 * 2.234 * 20;
    double area = 0;
    ASSERT_TRUE(AreaMinimaZapata(z, g, area));
    EXPECT_DOUBLE_EQ(area, 4.97);
    z.BX = 2.485;
    z.BY = 3.0;
    ASSERT_TRUE(AjustarPlanoZapata(z, g, area, LadoEditado::BX));
    EXPECT_NEAR(z.BY, 2.05, 1e-12);
    EXPECT_GE(z.BX * z.BY, z.P / 20);
  }
  DatosZapataT sinCarga;
  sinCarga.BX = 0.3;
  EXPECT_FALSE(AjustarPlanoZapata(sinCarga, g, 5.02, LadoEditado::Ninguno));
  EXPECT_EQ(sinCarga.BX, 0.3) << "no service load: nothing changes";
  DatosGeneralesDisenoT sinSuelo;
  sinSuelo.Qadm = 0;
  DatosZapataT z;
  z.P = 100;
  EXPECT_FALSE(AjustarPlanoZapata(z, sinSuelo, 5.02, LadoEditado::BX));
}

TEST(EstadoZoom, PasosLimiteYReinicio) {
  ReiniciarZoom();
  for (int i = 0; i < 8; ++i) AlejarZoom();
  EXPECT_NEAR(FactorZoom, 0.2, 1e-12);
  for (int i = 0; i < 3; ++i) {
    AlejarZoom();
    EXPECT_EQ(FactorZoom, 0.2) << "every further step gives exactly 0.2";
  }
  ReiniciarZoom();
  for (int i = 0; i < 10; ++i) AcercarZoom();
  EXPECT_NEAR(FactorZoom, 2.0, 1e-12);
  for (int i = 0; i < 100; ++i) AcercarZoom();
  EXPECT_NEAR(FactorZoom, 12.0, 1e-9) << "no upper bound";
  DesplazarDibujo(8, -8);
  EXPECT_FALSE(ZoomEnExtension());
  ReiniciarZoom();
  EXPECT_TRUE(ZoomEnExtension());
  EXPECT_EQ(DesplazamientoX, 0.0f);
}

TEST(EstadoZoom, AjustarDibujoLlenaLaSuperficie) {
  // A drawing of two labels at opposite corners of a box `ancho` x `alto` pixels at zoom 1 around
  // the centre, the box growing with the zoom to the power `potencia` (a fit counting the zoom
  // twice grows with its square); on a 700 x 800 surface with a margin of 8 (684 x 784 inside).
  struct Caso {
    const char* que;
    double ancho, alto, potencia, maximo;
    double zoom;  // the zoom it must end at; 0 where it must fill the width instead
  };
  const Caso casos[] = {
      {"a small drawing grows until its width fills", 300, 100, 1.0, 4.0, 0},
      {"a drawing growing with the zoom's square fills as well", 300, 100, 2.0, 4.0, 0},
      {"a drawing larger than the surface shrinks", 1200, 400, 1.0, 4.0, 0},
      {"never beyond the largest zoom", 100, 50, 1.0, 2.0, 2.0},
      {"a drawing that already fits stays", 670, 300, 1.0, 4.0, 1.0},
      {"a drawing on the surface but past its margins shrinks into them", 680, 300, 1.0, 4.0, 0},
  };
  for (const Caso& c : casos) {
    ReiniciarZoom();
    Superficie sup(700, 800);
    sup.FijarFontSize(8);
    auto dibujar = [&] {
      sup.Cls();
      const double k = std::pow(FactorZoom, c.potencia);
      const double xc = 350 + DesplazamientoX, yc = 400 + DesplazamientoY;
      ColocarEtiqueta(sup, QStringLiteral("A"), RedondearPixel(xc - c.ancho / 2 * k), RedondearPixel(yc - c.alto / 2 * k), 0);
      ColocarEtiqueta(sup, QStringLiteral("B"), RedondearPixel(xc + c.ancho / 2 * k), RedondearPixel(yc + c.alto / 2 * k), 0);
    };
    AjustarDibujo(sup, dibujar, c.maximo);
    QRect caja;
    for (const EtiquetaColocada& e : sup.Etiquetas()) caja |= e.caja;
    if (c.zoom > 0) {
      EXPECT_NEAR(FactorZoom, c.zoom, 1e-9) << c.que;
    } else {
      EXPECT_GE(caja.width(), 0.97 * 684) << c.que;
    }
    EXPECT_TRUE(QRect(0, 0, 700, 800).contains(caja)) << c.que;
    EXPECT_LE(caja.width(), 684 + 1) << c.que << ": within the margins, to a pixel";
    EXPECT_LE(caja.height(), 784 + 1) << c.que;
    EXPECT_NEAR(caja.center().x(), 350, 6) << c.que << ": centred";
    EXPECT_NEAR(caja.center().y(), 400, 8) << c.que;
  }
  ReiniciarZoom();
}
