// The data dialog's sizing after an edit and the zoom steps of the drawing surfaces.
#include <gtest/gtest.h>

#include "core/engine/Estado.h"
#include "diseno/engine/EstadoZoom.h"
#include "footings/engine/DimensionesZapata.h"
#include "footings/engine/GeneralDirectas.h"

using namespace cimbra;

TEST(DimensionesZapata, ElPlanoSigueAlAreaMinima) {
  // P = 100, no moments, Qadm 2: minimum area 5.02 m2, minimum square 2.25 m.
  struct Caso {
    const char* que;
    double bx, by;
    LadoEditado lado;
    double BX, BY;
  };
  const Caso casos[] = {
      {"typed BX sets BY = 5.02 / 2.5 = 2.008 -> 2.01 -> 2.05", 2.5, 3.0, LadoEditado::BX, 2.5, 2.05},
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
    EXPECT_DOUBLE_EQ(area, 5.02);
    z.BX = c.bx;
    z.BY = c.by;
    ASSERT_TRUE(AjustarPlanoZapata(z, g, area, c.lado)) << c.que;
    EXPECT_NEAR(z.BX, c.BX, 1e-12) << c.que;
    EXPECT_NEAR(z.BY, c.BY, 1e-12) << c.que;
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
