/*
 * Checks how an element is renamed in a project: which table its type maps to, when a new name
 * counts as taken, and how the list table and its child tables change together. Names are compared
 * by a key that ignores case and surrounding blanks, while the row to rename is picked by its
 * exact stored text; many cases lie between those two rules. The fixture fills a real project
 * file, and the tests count rows afterwards to see what was and was not written.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/engine/RenombrarElementos.h"
#include "shell/EntornoShell.h"
#include "shell/PlantillaPrueba.h"

namespace cimbra {
namespace {

TEST(TablaRenombrar, CadaTipoBuscaEnSuTabla) {
  // The position in this array is the type number, so reordering it changes which table each type
  // is expected to use.
  const char* tablas[] = {"ZapatasD",      "ZapatasR",   "ZapatasT",   "ZapatasDR", "ZapatasV",  "ZapatasL",
                          "CorridasDatos", "ElasticaDatos", "CabezalesP", "LosaFDatos", "LosaDatos", "FLosaDatos"};
  for (uint8_t t = 0; t < 12; ++t) EXPECT_EQ(TablaListaRenombrar(t, 0), QString::fromLatin1(tablas[t])) << int(t);
  // The second argument chooses between two lists of the same type: type 6 uses CorridasDatos with
  // 0 and CorridasDatos1 with 1. Type 12 is one past the last and gives an empty name.
  EXPECT_EQ(TablaListaRenombrar(6, 1), QStringLiteral("CorridasDatos1"));
  EXPECT_TRUE(TablaListaRenombrar(12, 0).isEmpty());

  // A table name set in TablaRenombrar takes precedence over the type. Once it is cleared, type 11
  // leads to FLosaDatos again.
  TipoRenombrar = 11;
  TablaRenombrar = QStringLiteral("MurosCDatos");
  EXPECT_EQ(TablaBusquedaRenombrar(), QStringLiteral("MurosCDatos"));
  TablaRenombrar.clear();
  EXPECT_EQ(TablaBusquedaRenombrar(), QStringLiteral("FLosaDatos"));
  TipoRenombrar = 0;
}

// Opens a project holding four awkward names in ZapatasD, and F-1 and F-2 in two separate lists of
// one type. F-2 has two child rows, while the F-3 child row is there to show that a rename leaves
// other names alone.
class Renombrado : public ::testing::Test {
 protected:
  Renombrado() : e(QStringLiteral("renombrar")) {
    prueba::CrearPlantillaProyecto(PlantillaProyecto());
    camino = e.base() + QStringLiteral("/r.kib");
    CrearArchivoProyecto(camino);
    AbrirConexion(con, camino);
    for (const char* n : {"Z-1", "O'NEIL", "A\"B;C", "ÑANDÚ"})
      con.ejecutar(QStringLiteral("INSERT INTO ZapatasD (Nombre, Titulo) VALUES (?, 'T')"), {QString::fromUtf8(n)});
    con.ejecutar(QStringLiteral("INSERT INTO CorridasDatos (Nombre) VALUES ('F-1')"));
    con.ejecutar(QStringLiteral("INSERT INTO CorridasDatos1 (Nombre) VALUES ('F-2')"));
    con.ejecutar(QStringLiteral("INSERT INTO CorridasCargas1 (Nombre, Numero) VALUES ('F-2', 1), ('F-2', 2), ('F-3', 1)"));
  }
  // Accepts a bare table name or a full query with bound values, as AbrirRecordset does, and gives
  // the number of rows.
  int Contar(const QString& sql, const QVariantList& v = {}) {
    Registros rs;
    AbrirRecordset(con, rs, sql, v);
    return rs.cantidad();
  }
  // Declared before the connection and so destroyed after it, which means that the database is
  // closed while the environment is still there.
  prueba::EntornoShell e;
  QString camino;
  Conexion con;
};

TEST_F(Renombrado, NombresConComillasPuntoYComaYAcentosSeHallanComoValores) {
  struct Caso {
    const char* nombre;
    bool existe;
  };
  // Matches ignore case, for Ñ too, which SQLite's own NOCASE does not fold, and ignore tabs, line
  // ends and no-break spaces around the name. "Z-1-" shows that a shared beginning is no match,
  // and the quoted OR text is looked up as a plain name.
  const Caso casos[] = {{"Z-1", true},      {"z-1", true},     {"O'NEIL", true}, {"A\"B;C", true},
                        {"ÑANDÚ", true},   {"ñandú", true},   {"Z-1\u00A0", true}, {"\tz-1\n", true},
                        {"O'NEIL' OR '1'='1", false}, {"Z-2", false}, {"Z-1-", false}, {"", false}};
  for (const Caso& c : casos)
    EXPECT_EQ(NombreExisteEnTabla(con, QStringLiteral("ZapatasD"), QString::fromUtf8(c.nombre)), c.existe) << c.nombre;
  // A table name cannot be bound like a value, so one that is not a plain name has to be refused.
  // The count of 4 afterwards shows that the table is still there.
  EXPECT_FALSE(NombreExisteEnTabla(con, QStringLiteral("ZapatasD; DROP TABLE ZapatasD"), QStringLiteral("Z-1")));
  EXPECT_EQ(Contar(QStringLiteral("ZapatasD")), 4);
}

TEST_F(Renombrado, ElMismoNombreEnOtraTablaNoEsDuplicado) {
  EXPECT_TRUE(NombreExisteEnTabla(con, TablaListaRenombrar(6, 0), QStringLiteral("F-1")));
  EXPECT_FALSE(NombreExisteEnTabla(con, TablaListaRenombrar(6, 1), QStringLiteral("F-1")));
  EXPECT_FALSE(NombreExisteEnTabla(con, TablaListaRenombrar(5, 0), QStringLiteral("Z-1")));
}

TEST_F(Renombrado, RenombraListaEHijasConValoresEnlazados) {
  // Both tables are passed in one call so that the list row and its two child rows move together.
  ASSERT_TRUE(RenombrarElemento(con, {QStringLiteral("CorridasDatos1"), QStringLiteral("CorridasCargas1")},
                                QStringLiteral("F-2"), QStringLiteral("D'ARCY \"2\";")));
  EXPECT_EQ(Contar(QStringLiteral("SELECT * FROM CorridasDatos1 WHERE Nombre = ?"), {QStringLiteral("D'ARCY \"2\";")}), 1);
  EXPECT_EQ(Contar(QStringLiteral("SELECT * FROM CorridasCargas1 WHERE Nombre = ?"), {QStringLiteral("D'ARCY \"2\";")}), 2);
  EXPECT_EQ(Contar(QStringLiteral("SELECT * FROM CorridasCargas1 WHERE Nombre = 'F-3'")), 1);

  // A failing table undoes the whole rename.
  QString error;
  // The first table could be updated before the second turns out not to exist. Finding no row
  // named OTRO shows that this first change was rolled back.
  EXPECT_FALSE(RenombrarElemento(con, {QStringLiteral("CorridasDatos1"), QStringLiteral("NoExiste")},
                                 QStringLiteral("D'ARCY \"2\";"), QStringLiteral("OTRO"), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(Contar(QStringLiteral("SELECT * FROM CorridasDatos1 WHERE Nombre = 'OTRO'")), 0);
  EXPECT_FALSE(RenombrarElemento(con, {QStringLiteral("CorridasDatos1 --")}, QStringLiteral("a"), QStringLiteral("b")));
}

TEST_F(Renombrado, ElNombreDelPropioElementoNoEsDeOtro) {
  // Stored with blanks about it, as another program or an old version may have left it.
  con.ejecutar(QStringLiteral("INSERT INTO ZapatasD (Nombre, Titulo) VALUES ('Z-9 ', 'T')"));
  // The flag is true when a row other than the element's own has the new name's key. "Z-9 " may
  // become "z-9" because only its own row matches, but "Z-1" may not, since "Z-9 " has that same
  // key.
  struct Caso { const char* anterior; const char* nuevo; bool deOtro; } casos[] = {
      {"Z-9 ", "Z-9", false}, {"Z-9 ", "z-9", false}, {"Z-9 ", "Z-9 ", false},
      {"Z-9 ", "Z-1", true},  {"Z-1", "z-9", true},   {"Z-9 ", "Z-10", false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(NombreDeOtroElemento(con, QStringLiteral("ZapatasD"), QString::fromUtf8(c.anterior), QString::fromUtf8(c.nuevo)),
              c.deOtro)
        << c.anterior << " -> " << c.nuevo;

  QString error;
  EXPECT_TRUE(RenombrarElemento(con, {QStringLiteral("ZapatasD")}, QStringLiteral("Z-9 "), QStringLiteral("Z-9"), &error))
      << error.toStdString();
  // SQLite's equality keeps trailing blanks apart, so these two counts can tell the old stored
  // name from the new one.
  EXPECT_EQ(Contar(QStringLiteral("SELECT * FROM ZapatasD WHERE Nombre = 'Z-9'")), 1);
  EXPECT_EQ(Contar(QStringLiteral("SELECT * FROM ZapatasD WHERE Nombre = 'Z-9 '")), 0);

  // Two elements of one key, as a file written elsewhere may hold them: renaming one to the other's
  // exact name would merge their rows under one name for good.
  con.ejecutar(QStringLiteral("INSERT INTO ZapatasD (Nombre, Titulo) VALUES (' Z-8', 'T'), ('Z-8', 'T')"));
  EXPECT_TRUE(NombreDeOtroElemento(con, QStringLiteral("ZapatasD"), QStringLiteral(" Z-8"), QStringLiteral("Z-8")));
  EXPECT_FALSE(RenombrarElemento(con, {QStringLiteral("ZapatasD")}, QStringLiteral(" Z-8"), QStringLiteral("Z-8"), &error));
  EXPECT_EQ(Contar(QStringLiteral("SELECT * FROM ZapatasD WHERE Nombre = ' Z-8'")), 1);
  EXPECT_EQ(Contar(QStringLiteral("SELECT * FROM ZapatasD WHERE Nombre = 'Z-8'")), 1);
  // Renaming one of them to a free name moves that one alone, though the tables compare without case.
  con.ejecutar(QStringLiteral("INSERT INTO ZapatasD (Nombre, Titulo) VALUES ('z-7', 'T'), ('Z-7', 'T')"));
  // A comparison without case would select both 'z-7' and 'Z-7'. The rename must narrow the match
  // to the exact text, or both rows would end up as Z-6.
  EXPECT_TRUE(RenombrarElemento(con, {QStringLiteral("ZapatasD")}, QStringLiteral("Z-7"), QStringLiteral("Z-6"), &error))
      << error.toStdString();
  EXPECT_EQ(Contar(QStringLiteral("SELECT * FROM ZapatasD WHERE Nombre = 'Z-6' COLLATE BINARY")), 1);
  // The binary collation makes sure that the row left behind is the lower-case one.
  EXPECT_EQ(Contar(QStringLiteral("SELECT * FROM ZapatasD WHERE Nombre = 'z-7' COLLATE BINARY")), 1);
}

TEST_F(Renombrado, ElMotorRechazaDuplicadosYNombresNoValidosSinEscribir) {
  // The NUL case passes its length, 3, because the text would otherwise end after the Z. The lone
  // surrogate is half of a UTF-16 pair and has no valid UTF-8 form.
  struct Caso { const char* que; QString nuevo; } casos[] = {
      {"a name the list holds", QStringLiteral("O'NEIL")},
      {"the same name in other letters", QStringLiteral("z-1")},
      {"blank", QStringLiteral("  ")},
      {"a NUL inside", QString::fromUtf16(u"Z\u0000X", 3)},
      {"a lone surrogate", QString::fromUtf16(u"Z\xD800")},
  };
  for (const Caso& c : casos) {
    QString error;
    EXPECT_FALSE(RenombrarElemento(con, {QStringLiteral("ZapatasD")}, QStringLiteral("ÑANDÚ"), c.nuevo, &error)) << c.que;
    EXPECT_FALSE(error.isEmpty()) << c.que;
  }
  // The old name is still present and the row count is unchanged, so none of the refused names
  // reached the table.
  EXPECT_EQ(Contar(QStringLiteral("SELECT * FROM ZapatasD WHERE Nombre = ?"), {QStringLiteral("ÑANDÚ")}), 1);
  EXPECT_EQ(Contar(QStringLiteral("ZapatasD")), 4);
}

}  // namespace
}  // namespace cimbra
