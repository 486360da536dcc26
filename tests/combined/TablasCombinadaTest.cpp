// The rectangular combined footings' tables in a project made from the shipped template.
#include <gtest/gtest.h>

#include "Apoyo.h"
#include "ProyectoAbierto.h"
#include "combined/engine/DatosCombinada.h"
#include "combined/engine/TablasCombinada.h"
#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"

using namespace cimbra;

namespace {

class TablasCombinada : public prueba::ProyectoAbierto {
 protected:
  void AbrirLista() {
    AbrirRecordset(ConexionProyecto, RecordsetLista, QStringLiteral("SELECT * FROM ZapatasR ORDER BY Nombre"));
    ASSERT_TRUE(RecordsetLista.abierto());
  }
};

TEST_F(TablasCombinada, DatosGeneralesConFilaPorDefectoUnaSolaVez) {
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  DatosGeneralesDiseno.FC = 1;
  ASSERT_TRUE(LeerDatosGeneralesCombinada(ConexionProyecto));
  ASSERT_TRUE(LeerDatosGeneralesCombinada(ConexionProyecto));
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, QStringLiteral("ZapatasGR"));
  EXPECT_EQ(rs.cantidad(), 1);
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.Qadm, 2.0);
  EXPECT_EQ(DatosGeneralesDiseno.FC, 250);
  EXPECT_EQ(DatosGeneralesDiseno.FY, 4200);
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.D8, 0.05);
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.FactorB, 1.0);
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.FS, 1.55);
}

TEST_F(TablasCombinada, LecturaReinicioYEscritura) {
  ASSERT_TRUE(prueba::EjecutarSql(
      archivo, {"INSERT INTO ZapatasR (Nombre, Titulo, S, L1, L2, P1, M1, PU1, Mu1, P2, M2, PU2, Mu2, BX, BY, "
                "AX1, AY1, AX2, AY2, D, H) VALUES ('C-1', NULL, 4, 0.3, 0.3, 50, 2.5, 75, 3.5, 100, -4, 150, -6, 5, "
                "3, 0.4, 0.5, 0.45, 0.6, 0.45, 9)",
                "INSERT INTO ZapatasR (Nombre, Titulo, AX1, AY1, AX2, AY2) VALUES ('C-2', 'NUEVA', 0.4, 0.4, 0.4, 0.4)"}));
  AbrirLista();
  ASSERT_EQ(RecordsetLista.cantidad(), 2);
  DatosCombinadaT c;
  c.Titulo = QStringLiteral("ANTERIOR");
  EXPECT_TRUE(LeaCombinada(RecordsetLista, c, 0.05).isEmpty());
  EXPECT_EQ(c.Nombre, "C-1");
  EXPECT_EQ(c.Titulo, "");  // a missing title reads as empty
  EXPECT_DOUBLE_EQ(c.M1, 2.5);
  EXPECT_DOUBLE_EQ(c.M2, -4);
  EXPECT_DOUBLE_EQ(c.Mu2, -6);
  EXPECT_DOUBLE_EQ(c.AY1, 0.5);
  EXPECT_DOUBLE_EQ(c.AY2, 0.6);
  EXPECT_DOUBLE_EQ(c.H, 0.50);  // D + cover, whatever the row's H says

  // The reset keeps the moments and results; sides return to 0.40.
  c.MMax = 12;
  InicializarDatosCombinada(c);
  EXPECT_DOUBLE_EQ(c.AY1, 0.4);
  EXPECT_DOUBLE_EQ(c.S, 0.0);
  EXPECT_DOUBLE_EQ(c.M1, 2.5);
  EXPECT_DOUBLE_EQ(c.MMax, 12.0);

  // Writing back: inputs and the designed plan and depth, H from the cover; name and title stay.
  ASSERT_TRUE(LeaCombinada(RecordsetLista, c, 0.05).isEmpty());
  c.BY = 3.25;
  c.D = 0.55;
  c.Nombre = QStringLiteral("OTRO");
  ASSERT_TRUE(SalvarZapata(RecordsetLista, c, 0.07));
  AbrirLista();
  DatosCombinadaT leida;
  ASSERT_TRUE(LeaCombinada(RecordsetLista, leida, 0.07).isEmpty());
  EXPECT_EQ(leida.Nombre, "C-1");
  EXPECT_DOUBLE_EQ(leida.BY, 3.25);
  EXPECT_DOUBLE_EQ(leida.M1, 2.5);
  EXPECT_DOUBLE_EQ(leida.M2, -4);
  EXPECT_DOUBLE_EQ(RecordsetLista.numero(QStringLiteral("H")), 0.62);

  // A new row with only the name, title and sides reads without error.
  RecordsetLista.moverSiguiente();
  ASSERT_TRUE(LeaCombinada(RecordsetLista, leida, 0.05).isEmpty());
  EXPECT_EQ(leida.Titulo, "NUEVA");
  EXPECT_DOUBLE_EQ(leida.P1, 0.0);
}

TEST_F(TablasCombinada, ValorFueraDeRangoSeNombra) {
  ASSERT_TRUE(prueba::EjecutarSql(archivo, {"INSERT INTO ZapatasR (Nombre, P1, AX1, AY1, AX2, AY2) "
                                            "VALUES ('C-9', -5, 0.4, 0.4, 0.4, 0.4)"}));
  AbrirLista();
  DatosCombinadaT c;
  const QString m = LeaCombinada(RecordsetLista, c, 0.05);
  EXPECT_TRUE(m.contains(QStringLiteral("ZapatasR"))) << m.toStdString();
  EXPECT_TRUE(m.contains(QStringLiteral("P1"))) << m.toStdString();
  EXPECT_DOUBLE_EQ(c.P1, -5.0);  // kept as read: the design refuses it by name
}

}  // namespace
