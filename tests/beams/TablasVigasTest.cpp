// Reading foundation beams from the project: the general row and its default, spans, loads, axes
// and columns in Numero order whatever the stored order, the span count from the span rows, a
// beam without spans, and the sample beams designed as read.
#include <gtest/gtest.h>

#include "PruebasFranja.h"
#include "VentanaProyecto.h"
#include "beams/engine/CalculoVigas.h"
#include "beams/engine/TablasVigas.h"
#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "strips/engine/DatosFranja.h"

using namespace cimbra;

namespace {

class TablasVigas : public prueba::VentanaProyecto {
 protected:
  void SetUp() override {
    VentanaProyecto::SetUp();
    AbrirBaseProyecto(archivo);
  }
  void TearDown() override { ConexionProyecto.cerrar(); }

  bool Leer(const QString& nombre, QString* mensaje = nullptr) {
    return prueba::LeerElemento(
        QStringLiteral("CorridasDatos2"), nombre, [](Registros& fila) { return LeaDatosViga(ConexionProyecto, fila); },
        mensaje);
  }
};

TEST_F(TablasVigas, FilaGeneralPorDefecto) {
  DatosGeneralesDiseno.FY = 1;
  ASSERT_TRUE(LeerDatosGeneralesVigas(ConexionProyecto));
  EXPECT_EQ(DatosGeneralesDiseno.FC, 250);
  EXPECT_EQ(DatosGeneralesDiseno.FY, 4200);
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.D8, 0.05);
  ASSERT_TRUE(LeerDatosGeneralesVigas(ConexionProyecto));
  Registros r;
  AbrirRecordset(ConexionProyecto, r, QStringLiteral("CorridasG2"));
  EXPECT_EQ(r.cantidad(), 1);
}

TEST_F(TablasVigas, VigaEnOrdenYCalculada) {
  Filas({QStringLiteral("INSERT INTO CorridasDatos2 (Nombre, Titulo, NT, BV, HV, OpcionViga, FS) "
                        "VALUES ('V''1', 'Viga', 7, 0.4, 0.5, 0, 1.55)"),
         QStringLiteral("INSERT INTO CorridasLT2 (Nombre, Numero, LT, W1, W2, W3, La) VALUES "
                        "('V''1', 2, 4, 10, 0, 0, 0), ('V''1', 1, 4, 10, 0, 0, 0), ('V', 1, 9, 9, 9, 9, 1)"),
         QStringLiteral("INSERT INTO CorridasEjes2 (Nombre, Numero, Eje) VALUES ('V''1', 3, 'C'), ('V''1', 1, 'A'), "
                        "('V''1', 2, 'B')"),
         QStringLiteral("INSERT INTO CorridasColumna2 (Nombre, Numero, Eje, Opcion, AX, AY) VALUES "
                        "('V''1', 2, 'B', -1, 0.5, 0.5), ('V''1', 3, 'C', -1, 0.4, 0.4), ('V''1', 1, 'A', -1, 0.3, 0.3)")});
  QString mensaje;
  ASSERT_TRUE(Leer(QStringLiteral("V'1"), &mensaje));
  EXPECT_TRUE(mensaje.isEmpty());
  const DatosFranjaT& f = DatosFranja;
  EXPECT_EQ(f.NT, 2);  // the span rows, not the NT column
  EXPECT_EQ(f.Eje[1], QStringLiteral("A"));
  EXPECT_EQ(f.Eje[3], QStringLiteral("C"));
  EXPECT_DOUBLE_EQ(f.Columnas[1].AX, 0.3);
  EXPECT_DOUBLE_EQ(f.Columnas[2].AX, 0.5);
  EXPECT_TRUE(f.Columnas[3].Opcion);
  EXPECT_DOUBLE_EQ(f.CargasViga[2].W1, 10.0);

  // Two spans of 4 m under 10 tf/m: −20 tf·m over the middle column.
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto);
  EXPECT_NEAR(f.Miembros[1].MuJ, -20.0, 1e-7);
  EXPECT_DOUBLE_EQ(f.SumaLT, 8.0);
}

TEST_F(TablasVigas, VigaNuevaSinTramos) {
  Filas({QStringLiteral("INSERT INTO CorridasDatos2 (Nombre, Titulo, NT) VALUES ('N', 'Nueva', 0)")});
  ASSERT_TRUE(Leer(QStringLiteral("N")));
  EXPECT_EQ(DatosFranja.NT, 0);
  EXPECT_DOUBLE_EQ(DatosFranja.BV, 0.4);
  EXPECT_DOUBLE_EQ(DatosFranja.HV, 1.0);
  EXPECT_DOUBLE_EQ(DatosFranja.FS, 1.55);
  EXPECT_FALSE(CalcularVigas(DatosGeneralesDiseno).Correcto);
}

// A beam's rows are outside input: a span, axis or column number that repeats (two span rows of
// one number once gave spans named "Tramo - ") or an option flag other than -1, 0 or 1 are refused
// by table and column, and a beam refused for repeated rows has no spans to design.
TEST_F(TablasVigas, FilasRepetidasYOpcionesHostilesSeRechazanPorNombre) {
  const QStringList viga = {
      QStringLiteral("INSERT INTO CorridasDatos2 (Nombre, Titulo, NT, BV, HV, OpcionViga, FS) VALUES ('V', 'Viga', 2, 0.4, 0.5, 0, 1.55)"),
      QStringLiteral("INSERT INTO CorridasLT2 (Nombre, Numero, LT, W1, W2, W3, La) VALUES ('V', 1, 4, 10, 0, 0, 0), "
                     "('V', 2, 4, 10, 0, 0, 0)"),
      QStringLiteral("INSERT INTO CorridasEjes2 (Nombre, Numero, Eje) VALUES ('V', 1, 'A'), ('V', 2, 'B'), ('V', 3, 'C')"),
      QStringLiteral("INSERT INTO CorridasColumna2 (Nombre, Numero, Eje, Opcion, AX, AY) VALUES ('V', 1, 'A', -1, 0.3, 0.3), "
                     "('V', 2, 'B', -1, 0.3, 0.3), ('V', 3, 'C', -1, 0.3, 0.3)")};
  struct Caso {
    const char* que;
    const char* sql;
    const char* tabla;
    const char* columna;
    bool sinTramos;
    int falta = 0;  // the number whose missing row is named
  } casos[] = {
      {"a repeated span", "UPDATE CorridasLT2 SET Numero = 1", "CorridasLT2", "Numero", true},
      {"a repeated axis", "UPDATE CorridasEjes2 SET Numero = 2 WHERE Numero = 3", "CorridasEjes2", "Numero", true},
      {"a repeated column", "UPDATE CorridasColumna2 SET Numero = 1 WHERE Numero = 2", "CorridasColumna2", "Numero", true},
      {"a beam option of 7", "UPDATE CorridasDatos2 SET OpcionViga = 7", "CorridasDatos2", "OpcionViga", false},
      {"a column option of 2", "UPDATE CorridasColumna2 SET Opcion = 2 WHERE Numero = 2", "CorridasColumna2", "Opcion",
       false},
      // Fewer rows than axes once left the last supports off and designed another beam.
      {"the last column row missing", "DELETE FROM CorridasColumna2 WHERE Numero = 3", "CorridasColumna2", "Numero",
       false, 3},
      {"a middle column row missing", "DELETE FROM CorridasColumna2 WHERE Numero = 2", "CorridasColumna2", "Numero",
       false, 2},
      {"no column rows", "DELETE FROM CorridasColumna2", "CorridasColumna2", "Numero", false, 1},
      {"an axis row missing", "DELETE FROM CorridasEjes2 WHERE Numero = 1", "CorridasEjes2", "Numero", false, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Filas(QStringList{QStringLiteral("DELETE FROM CorridasDatos2"), QStringLiteral("DELETE FROM CorridasLT2"),
                      QStringLiteral("DELETE FROM CorridasEjes2"), QStringLiteral("DELETE FROM CorridasColumna2")} +
          viga + QStringList{QString::fromLatin1(c.sql)});
    QString mensaje;
    ASSERT_TRUE(Leer(QStringLiteral("V"), &mensaje));
    EXPECT_TRUE(mensaje.contains(QLatin1String(c.tabla)) && mensaje.contains(QLatin1String(c.columna)) &&
                mensaje.startsWith(QStringLiteral("¡El archivo ")))
        << mensaje.toStdString();
    if (c.sinTramos) {
      EXPECT_EQ(DatosFranja.NT, 0);
    }
    if (c.falta > 0) {
      EXPECT_EQ(mensaje, MensajeFilaFaltante(archivo, QLatin1String(c.tabla), QStringLiteral("Numero"), c.falta));
    }
  }
}

}  // namespace

namespace {

// Every foundation beam of the sample project reads and is designed.
TEST(ProyectoEjemploVigas, CadaVigaSeCalcula) {
  const QString archivo = prueba::CopiaProyectoEjemplo(QStringLiteral("ejemplo-vigas"));
  ASSERT_FALSE(archivo.isEmpty());
  AbrirBaseProyecto(archivo);
  ASSERT_TRUE(LeerDatosGeneralesVigas(ConexionProyecto));
  prueba::CalcularCadaElemento(
      QStringLiteral("CorridasDatos2"), [](Registros& fila) { return LeaDatosViga(ConexionProyecto, fila); },
      [] { return CalcularVigas(DatosGeneralesDiseno); });
  ConexionProyecto.cerrar();
}

}  // namespace
