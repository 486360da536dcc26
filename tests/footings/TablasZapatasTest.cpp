// Reading and writing the footing tables of a project made from the shipped template.
#include <gtest/gtest.h>

#include <QFileInfo>

#include <cmath>

#include "Apoyo.h"
#include "ProyectoAbierto.h"
#include "core/engine/Estado.h"
#include "footings/engine/GeneralDirectas.h"
#include "footings/engine/TablasZapatas.h"
#include "platform/db/BaseDatos.h"

using namespace cimbra;

namespace {

// Adds a row counter to the open-project fixture. The tests use it to prove that a reading or an
// insertion left the expected number of rows in a table.
class TablasZapatas : public prueba::ProyectoAbierto {
 protected:
  // A recordset of its own is opened here, so counting does not move or replace RecordsetLista.
  // The source may be a bare table name as well as a SELECT.
  int Filas(const QString& tabla) {
    Registros rs;
    AbrirRecordset(ConexionProyecto, rs, tabla);
    return rs.cantidad();
  }
};

}  // namespace

TEST_F(TablasZapatas, DatosGeneralesConFilaPorDefectoUnaSolaVez) {
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  // A value that differs from the default row's 2.0, so the check below proves that the reading
  // replaced what the global held before.
  DatosGeneralesDiseno.Qadm = 9;
  ASSERT_TRUE(LeerDatosGenerales(ConexionProyecto));
  EXPECT_EQ(Filas("ZapatasG"), 1);
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.Qadm, 2.0);
  EXPECT_EQ(DatosGeneralesDiseno.FC, 250);
  EXPECT_EQ(DatosGeneralesDiseno.FY, 4200);
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.D8, 0.05);
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.FactorB, 1.0);
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.FS, 1.55);
  // The same call also fills the project's heading data and the bar-name option, which are globals
  // apart from DatosGeneralesDiseno.
  EXPECT_EQ(DatosGeneralesProyecto.Proyecto, "PROYECTO DE PRUEBA");
  EXPECT_EQ(DatosGeneralesProyecto.Fecha, "02/03/2024");
  EXPECT_EQ(OpcionDiametroBarras, 1);
  // A second reading finds the row and writes nothing.
  ASSERT_TRUE(LeerDatosGenerales(ConexionProyecto));
  EXPECT_EQ(Filas("ZapatasG"), 1);
}

TEST_F(TablasZapatas, LecturaDeLaFilaYGancho) {
  struct Caso {
    const char* que;
    double d;
    double gancho;
  };
  // The hook is derived from the depth D while the row is read: half of D, rounded up. Zero stays
  // zero.
  const Caso casos[] = {{"a depth of 0 gives no hook", 0.0, 0.0}, {"0.33 / 2 = 0.165 rounds up to 0.20", 0.33, 0.20}};
  for (const Caso& c : casos) {
    // The table is emptied first, so the row just inserted is the one the recordset stands on.
    // Titulo is left out of the INSERT to get a null.
    prueba::EjecutarSql(archivo, {"DELETE FROM ZapatasD",
                                  QStringLiteral("INSERT INTO ZapatasD (Nombre, D, DiametroT, Traccion) VALUES ('Z', %1, 9, -1)")
                                      .arg(c.d)});
    AbrirRecordset(ConexionProyecto, RecordsetLista, "SELECT * FROM ZapatasD ORDER BY Nombre");
    // Leftovers of a previous footing. The row has no AX, so a reading that skipped null columns
    // would keep the 3 and fail the last check of the loop.
    DatosZapata.AX = 3;
    DatosZapata.Df = 7;
    // A bad column does not stop the reading. The returned text names the table and column, while
    // the other fields, such as Traccion, are still filled in.
    const QString aviso = LeaZapata(RecordsetLista);
    EXPECT_NEAR(Gancho, c.gancho, 1e-12) << c.que;
    EXPECT_EQ(DatosZapata.Titulo, "") << "a null title reads as empty text";
    // A column bar outside the dialog's list 0..5 is named, and kept for the design to refuse.
    EXPECT_EQ(DatosZapata.DiametroT, 9);
    EXPECT_TRUE(aviso.contains("ZapatasD") && aviso.contains("DiametroT")) << aviso.toStdString();
    EXPECT_EQ(DatosZapata.Traccion, -1);
    EXPECT_EQ(DatosZapata.AX, 0) << "the columns the new-footing dialog leaves unset read as zero";
  }
}

TEST_F(TablasZapatas, ValoresHostilesDelProyectoSeNombranYNoSeLeen) {
  // F'c stored as 2^32 + 250 was read as 250 and designed.
  struct Caso { const char* que; const char* sql; const char* columna; } generales[] = {
      {"F'c beyond 32 bits", "UPDATE ZapatasG SET FC = 4294967546", "FC"},
      {"Qadm the text nan", "UPDATE ZapatasG SET Qadm = 'nan'", "Qadm"},
      {"a cover of -1e9", "UPDATE ZapatasG SET D8 = -1e9", "D8"},
      {"FS the text 1e999", "UPDATE ZapatasG SET FS = '1e999'", "FS"},
      {"F'c null (once read as 0)", "UPDATE ZapatasG SET FC = NULL", "FC"},
  };
  ASSERT_TRUE(LeerDatosGenerales(ConexionProyecto));
  for (const Caso& c : generales) {
    // The corrupting statements are UPDATEs, which change nothing in an empty table. Deleting the
    // row and reading again writes a fresh default row for each case to spoil.
    prueba::EjecutarSql(archivo, {"DELETE FROM ZapatasG"});
    ASSERT_TRUE(LeerDatosGenerales(ConexionProyecto));
    // Kept so that the spoiled data can be put back at the end of the pass; the footing cases
    // further down design with this global and need sound values in it.
    const DatosGeneralesDisenoT antes = DatosGeneralesDiseno;
    prueba::EjecutarSql(archivo, {QString::fromUtf8(c.sql)});
    QString error;
    EXPECT_FALSE(LeerDatosGenerales(ConexionProyecto, "ZapatasG", &error)) << c.que;
    EXPECT_TRUE(error.contains("ZapatasG") && error.contains(QLatin1String(c.columna))) << error.toStdString();
    if (QLatin1String(c.columna) == QLatin1String("FC")) {
      // 4294967546 is 2^32 + 250, so cutting it to 32 bits would leave exactly 250, a believable
      // strength. The null case must not come out as 250 either.
      EXPECT_NE(DatosGeneralesDiseno.FC, 250) << "never wrapped";
    }
    // The design refuses what was read instead of designing with another value.
    DatosZapataT z;
    z.P = 60; z.PU = 90; z.BX = z.BY = 2;
    ArmadurasZapata a;
    // The caller may ignore the false result and go on to design, so the values left in the global
    // must themselves lead to a refusal.
    EXPECT_EQ(DisenarZapata(z, DatosGeneralesDiseno, a).estado, EstadoDiseno::Rechazada) << c.que;
    DatosGeneralesDiseno = antes;
  }
  const Caso zapatas[] = {
      {"P = inf", "INSERT INTO ZapatasD (Nombre, P) VALUES ('Z', '1e999')", "P"},
      {"PorcMX NaN", "INSERT INTO ZapatasD (Nombre, PorcMX) VALUES ('Z', 'nan')", "PorcMX"},
      {"a moment of 1e308", "INSERT INTO ZapatasD (Nombre, MY) VALUES ('Z', 1e308)", "MY"},
      {"P null (once designed as 0)", "INSERT INTO ZapatasD (Nombre, P, PU, BX, BY) VALUES ('Z', NULL, 90, 2, 2)", "P"},
  };
  for (const Caso& c : zapatas) {
    // Unlike the general data, footings have no default row to update, so each case inserts its
    // own and needs the table empty first.
    prueba::EjecutarSql(archivo, {"DELETE FROM ZapatasD", QString::fromUtf8(c.sql)});
    AbrirRecordset(ConexionProyecto, RecordsetLista, "SELECT * FROM ZapatasD ORDER BY Nombre");
    const QString aviso = LeaZapata(RecordsetLista);
    EXPECT_TRUE(aviso.contains("ZapatasD") && aviso.contains(QLatin1String(c.columna))) << aviso.toStdString();
    // Whichever column was bad, none of the three may carry an infinity or a NaN into the design.
    for (double v : {DatosZapata.P, DatosZapata.PorcMX, DatosZapata.MY}) EXPECT_TRUE(std::isfinite(v)) << c.que;
    ArmadurasZapata a;
    // Asks less than the general-data cases: any state other than Disenada will do.
    EXPECT_NE(DisenarZapata(DatosZapata, DatosGeneralesDiseno, a).estado, EstadoDiseno::Disenada) << c.que;
  }
}

// A column dropped from the file was called a value not valid.
TEST_F(TablasZapatas, UnaColumnaQueFaltaSeNombraComoQueFalta) {
  const QString nombre = QFileInfo(archivo).fileName();
  // Writes the default row before the column is dropped, so the later failure comes from the
  // missing column and not from an empty table.
  ASSERT_TRUE(LeerDatosGenerales(ConexionProyecto));
  // The footing is inserted while its table still has P; after the second ALTER the statement
  // could no longer name that column.
  prueba::EjecutarSql(archivo, {"ALTER TABLE ZapatasG DROP COLUMN Qadm", prueba::FilaZapata("Z-1", 45, 0, 0, 69.75, 0, 0),
                                "ALTER TABLE ZapatasD DROP COLUMN P"});
  QString error;
  EXPECT_FALSE(LeerDatosGenerales(ConexionProyecto, "ZapatasG", &error));
  EXPECT_EQ(error.toStdString(), ("¡El archivo " + nombre + " no tiene en la tabla ZapatasG la columna Qadm!").toStdString());
  AbrirRecordset(ConexionProyecto, RecordsetLista, "SELECT * FROM ZapatasD ORDER BY Nombre");
  // LeaZapata hands its message back as the return value, whereas LeerDatosGenerales returns false
  // and fills the error pointer. Both must give the same sentence.
  EXPECT_EQ(LeaZapata(RecordsetLista).toStdString(), ("¡El archivo " + nombre + " no tiene en la tabla ZapatasD la columna P!").toStdString());
}

// A second row of general data was used silently, whichever SQLite gave first.
TEST_F(TablasZapatas, DatosGeneralesEnDosFilasSeRechazan) {
  // This reading supplies the first row. Without it the INSERT below would be the only one, and
  // the table would be valid.
  ASSERT_TRUE(LeerDatosGenerales(ConexionProyecto));
  prueba::EjecutarSql(archivo, {"INSERT INTO ZapatasG (Qadm, FC, FY, D8, FactorB, FS) VALUES (3, 280, 4200, 0.05, 1, 1.55)"});
  QString error;
  EXPECT_FALSE(LeerDatosGenerales(ConexionProyecto, "ZapatasG", &error));
  EXPECT_EQ(error, "¡El archivo " + QFileInfo(archivo).fileName() +
                       " tiene en la tabla ZapatasG filas repetidas donde va una sola fila!");
}

TEST_F(TablasZapatas, CreacionPorTipoConSusValoresYSuTabla) {
  // CrearZapata receives a recordset and a kind, so the list has to be open on the table of that
  // kind beforehand: ZapatasD for kind 0 here and ZapatasL for kind 1 below.
  AbrirRecordset(ConexionProyecto, RecordsetLista, "SELECT * FROM ZapatasD ORDER BY Nombre");
  ASSERT_TRUE(CrearZapata(RecordsetLista, 0, "Z-9", "TITULO"));
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasD WHERE Nombre = ?", {"Z-9"});
  ASSERT_EQ(rs.cantidad(), 1);
  EXPECT_EQ(rs.texto("Titulo"), "TITULO");
  // The name and title come from the caller; these starting dimensions and percentages belong to
  // the kind.
  EXPECT_DOUBLE_EQ(rs.numero("AX"), 0.4);
  EXPECT_DOUBLE_EQ(rs.numero("AY"), 0.4);
  EXPECT_DOUBLE_EQ(rs.numero("PorcMX"), 50);
  EXPECT_DOUBLE_EQ(rs.numero("PorcMY"), 50);
  EXPECT_DOUBLE_EQ(rs.numero("VRB"), 0.4);
  EXPECT_DOUBLE_EQ(rs.numero("VRH"), 0.4);
  EXPECT_EQ(RecordsetLista.cantidad(), 1) << "the list is requeried";

  AbrirRecordset(ConexionProyecto, RecordsetLista, "SELECT * FROM ZapatasL ORDER BY Nombre");
  // Each kind checks its own table: the isolated footing's name is free for an edge footing.
  EXPECT_TRUE(ZapataExiste(ConexionProyecto, TablaZapataNueva(0), "z-9"));
  EXPECT_FALSE(ZapataExiste(ConexionProyecto, TablaZapataNueva(1), "Z-9"));
  ASSERT_TRUE(CrearZapata(RecordsetLista, 1, "Z-9", "LINDERO"));
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasL");
  ASSERT_EQ(rs.cantidad(), 1);
  EXPECT_DOUBLE_EQ(rs.numero("H1"), 1.8);
  EXPECT_EQ(rs.entero("OpcionLindero"), 1);
  // The edge table has no such column, so creating this kind must not try to write the moment
  // percentages of the isolated one.
  EXPECT_FALSE(rs.tieneColumna("PorcMX"));
  // A name with quotes travels as a value.
  EXPECT_FALSE(ZapataExiste(ConexionProyecto, "ZapatasD", "Z'; DROP TABLE ZapatasD; --"));
  // The row created above is still there, so the table survived a name that holds SQL.
  EXPECT_EQ(Filas("ZapatasD"), 1);
}

TEST_F(TablasZapatas, ElDialogoGuardaSusColumnasYNadaMas) {
  // The two bar options are given values that the dialog's data do not match, so an overwrite
  // would show.
  prueba::EjecutarSql(archivo, {"INSERT INTO ZapatasD (Nombre, ValCombo1, ValCombo2) VALUES ('Z-1', 2, 3)"});
  AbrirRecordset(ConexionProyecto, RecordsetLista, "SELECT * FROM ZapatasD ORDER BY Nombre");
  DatosZapataT c;
  // The name and ValCombo1 of this struct differ from the row's on purpose. Saving writes to the
  // row the list stands on, Z-1, and must leave its name, 2 and 3 untouched.
  c.Nombre = "OTRO";
  c.P = 10; c.MX = -1; c.MY = 2; c.PU = 15.5; c.MUX = -1.55; c.MUY = 3.1;
  c.BX = 1.2; c.BY = 1.3; c.AX = 0.3; c.AY = 0.35; c.D = 0.25;
  c.PorcMX = 40; c.PorcMY = 60; c.Traccion = -1; c.DiametroT = 4;
  c.Df = 1.6; c.VRB = 0.25; c.VRH = 0.5; c.Fijar = 1; c.Titulo = "NUEVO";
  c.ValCombo1 = 7;
  ASSERT_TRUE(SalvarZapata(RecordsetLista, c));
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "ZapatasD");
  EXPECT_EQ(rs.texto("Nombre"), "Z-1");
  EXPECT_EQ(rs.entero("ValCombo1"), 2);
  EXPECT_EQ(rs.entero("ValCombo2"), 3);
  EXPECT_DOUBLE_EQ(rs.numero("MUX"), -1.55);
  EXPECT_EQ(rs.entero("Traccion"), -1);
  EXPECT_EQ(rs.entero("DiametroT"), 4);
  EXPECT_EQ(rs.entero("Fijar"), 1);
  EXPECT_DOUBLE_EQ(rs.numero("D"), 0.25);
  EXPECT_EQ(rs.texto("Titulo"), "NUEVO");
  // The bar options and the plan sides have their own savers, apart from the dialog's: this one
  // turns ValCombo1 from 2 into 1, and the next stores 2.1 in BY.
  ASSERT_TRUE(GuardarOpcionesBarras(RecordsetLista, 1, 0));
  ASSERT_TRUE(GuardarPlanoZapata(RecordsetLista, 2.05, 2.1));
  // Opened again after the two writes, so the checks look at the file's values and not at rows
  // read earlier.
  AbrirRecordset(ConexionProyecto, rs, "ZapatasD");
  EXPECT_EQ(rs.entero("ValCombo1"), 1);
  EXPECT_DOUBLE_EQ(rs.numero("BY"), 2.1);
}
