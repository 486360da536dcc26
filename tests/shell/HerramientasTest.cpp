/*
 * Checks the shell's tool tables and the arithmetic that places the wallpaper. The first test
 * walks the menus and the button bar, looks each id up among the defined tools, and then pins the
 * table sizes. The second feeds picture and window sizes to ColocarTapizPrincipal and compares the
 * resulting rectangle.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "shell/engine/ColocacionTapiz.h"
#include "shell/engine/Herramientas.h"

namespace cimbra {
namespace {

TEST(Herramientas, CadaEntradaDeMenusYBarraEsUnaHerramientaDefinida) {
  // Ids seen on either bar, so that the tools placed on neither can be checked afterwards.
  QSet<QString> vistos;
  for (const MenuPrincipalDef& m : MenusPrincipal())
    for (const QString& id : m.entradas)
      if (id != QLatin1String("|")) {
        EXPECT_NE(BuscarHerramienta(id), nullptr) << id.toStdString();
        vistos.insert(id);
      }
  for (const QString& id : BarraBotonesPrincipal())
    if (id != QLatin1String("|")) {
      EXPECT_NE(BuscarHerramienta(id), nullptr) << id.toStdString();
      vistos.insert(id);
    }
  // Defined tools placed on neither bar.
  for (const char* id : {"ID_Eliminar", "ID_Soporte", "ID_Tutorial", "ID_Web", "ID_Correo"})
    EXPECT_FALSE(vistos.contains(QLatin1String(id))) << id;
  EXPECT_EQ(MenusPrincipal().size(), 10u);
  EXPECT_EQ(HerramientasPrincipal().size(), 38u);
  EXPECT_EQ(HerramientasDiseno().size(), 17u);
  // Separator between every two neighbours except ID_Nuevo and ID_Modificar.
  EXPECT_EQ(BarraBotonesPrincipal().mid(0, 4),
            (QStringList{QStringLiteral("ID_Abrir"), QStringLiteral("|"), QStringLiteral("ID_Nuevo"),
                         QStringLiteral("ID_Modificar")}));
}

TEST(ColocacionTapiz, AjusteYAlineaciones) {
  // Fit: 2000 x 1500 in 1000 x 1000 above the panel: r = 2, 1000 x 750, top 125.
  LugarTapiz r = ColocarTapizPrincipal(2000, 1500, 1000, 1100, 100, true, 0, 0);
  EXPECT_EQ(r.width, 1000);
  EXPECT_EQ(r.height, 750);
  EXPECT_EQ(r.top, 125);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.autoSize, 1);
  // A smaller picture is only centred, never enlarged.
  r = ColocarTapizPrincipal(400, 300, 1000, 1100, 100, true, 0, 0);
  EXPECT_EQ(r.width, 400);
  EXPECT_EQ(r.left, 300);
  EXPECT_EQ(r.top, 350);
  struct Caso {
    int v, h, top, left;
  };
  // Vertical 0, 1, 2 means middle, top, bottom, while horizontal 0, 1, 2 means left, centre,
  // right. Here the panel's 100 is not taken off: (1103 - 300) / 2 drops its half to give 401, and
  // 1001 - 400 gives 601.
  for (const Caso c : {Caso{0, 0, 401, 0}, Caso{1, 1, 0, 300}, Caso{2, 2, 803, 601}}) {
    r = ColocarTapizPrincipal(400, 300, 1001, 1103, 100, false, c.v, c.h);
    EXPECT_EQ(r.autoSize, 3);
    EXPECT_EQ(r.top, c.top) << c.v;
    EXPECT_EQ(r.left, c.left) << c.h;
  }
}

}  // namespace
}  // namespace cimbra
