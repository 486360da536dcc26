// The new element of the shared new-element dialog: the table each kind looks its names up in and
// the starting values of the row it adds.
#include <gtest/gtest.h>

#include "Apoyo.h"
#include "ProyectoAbierto.h"
#include "combined/engine/NuevaCombinada.h"
#include "platform/db/BaseDatos.h"

using namespace cimbra;

namespace {

// The kind alone picks the table except for kind 4, where the second argument chooses: (4, 0)
// gives CorridasDatos and (4, 1) gives CorridasDatos1. Kind 8 has no table and must give an empty
// name.
TEST(NuevaFundacion, TablaDeCadaTipo) {
  const struct {
    uint8_t tipo, modoFranja;
    const char* tabla;
  } casos[] = {{0, 0, "ZapatasR"},       {1, 1, "ZapatasT"},       {2, 0, "ZapatasDR"}, {3, 0, "ZapatasV"},
               {4, 0, "CorridasDatos"}, {4, 1, "CorridasDatos1"}, {5, 0, "ElasticaDatos"}, {6, 0, "FLosaDatos"}, {7, 0, "CorridasDatos2"}, {8, 0, ""}};
  for (const auto& c : casos)
    EXPECT_EQ(TablaFundacionNueva(c.tipo, c.modoFranja), QString::fromLatin1(c.tabla)) << int(c.tipo) << int(c.modoFranja);
}

class NuevaFundacionEnProyecto : public prueba::ProyectoAbierto {};

// A name is taken per table, not per project: Z1 in ZapatasR leaves Z1 free for kind 1, which
// looks in ZapatasT.
TEST_F(NuevaFundacionEnProyecto, ElNombreSeBuscaEnLaTablaDeSuTipo) {
  ASSERT_TRUE(prueba::EjecutarSql(archivo, {"INSERT INTO ZapatasR (Nombre, Titulo) VALUES ('Z1', 'A')"}));
  EXPECT_TRUE(FundacionExiste(ConexionProyecto, 0, 0, "Z1"));
  EXPECT_TRUE(FundacionExiste(ConexionProyecto, 0, 0, "z1")) << "names compare without letter case, as the tables do";
  EXPECT_FALSE(FundacionExiste(ConexionProyecto, 1, 0, "Z1")) << "a trapezoidal footing may take the name";
  // Pasted into the SQL text, this name would close the literal and its OR would match the Z1 row,
  // giving true.
  EXPECT_FALSE(FundacionExiste(ConexionProyecto, 0, 0, "Z1' OR '1'='1")) << "a quote belongs to the name";

  // CrearFundacion receives no table name, so the recordset must already be open on the table of
  // the kind passed to it.
  AbrirRecordset(ConexionProyecto, RecordsetLista, "SELECT * FROM ZapatasT ORDER BY Nombre");
  ASSERT_TRUE(CrearFundacion(RecordsetLista, 1, "Z1", "ZAPATA T"));
  Registros t;
  // Read back through a second recordset, so the checks see the stored row and not what
  // RecordsetLista holds.
  AbrirRecordset(ConexionProyecto, t, "SELECT * FROM ZapatasT WHERE Nombre = ?", {"Z1"});
  ASSERT_EQ(t.cantidad(), 1);
  EXPECT_EQ(t.texto("Titulo"), "ZAPATA T");
  for (const char* lado : {"AX1", "AY1", "AX2", "AY2"}) EXPECT_DOUBLE_EQ(t.numero(lado), 0.4) << lado;
  EXPECT_DOUBLE_EQ(t.numero("P1"), 0.0) << "the rest as the table starts it";
}

TEST_F(NuevaFundacionEnProyecto, FranjaRigidaConSusValoresIniciales) {
  AbrirRecordset(ConexionProyecto, RecordsetLista, "SELECT * FROM CorridasDatos1 ORDER BY Nombre");
  // Without the table the recordset stays closed and the test is skipped, so the strip's starting
  // values go unchecked.
  if (!RecordsetLista.abierto()) GTEST_SKIP() << "the project template has no strip tables";
  ASSERT_TRUE(CrearFundacion(RecordsetLista, 4, "F1", "FRANJA"));
  // The creation call names kind 4 but no mode; this pair of lookups shows the row went to
  // CorridasDatos1 and not to CorridasDatos.
  EXPECT_TRUE(FundacionExiste(ConexionProyecto, 4, 1, "F1"));
  EXPECT_FALSE(FundacionExiste(ConexionProyecto, 4, 0, "F1"));
  Registros f;
  AbrirRecordset(ConexionProyecto, f, "SELECT * FROM CorridasDatos1 WHERE Nombre = ?", {"F1"});
  EXPECT_EQ(f.entero("NT"), 0);
  EXPECT_DOUBLE_EQ(f.numero("BV"), 0.4);
  EXPECT_DOUBLE_EQ(f.numero("HV"), 1.0);
  EXPECT_DOUBLE_EQ(f.numero("FS"), 1.55);
}

}  // namespace
