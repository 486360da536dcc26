// Reading mat strips from the project: the general row and its default, spans and axes in Numero
// order whatever the stored order, names with quotes, a strip without spans, values out of range.
#include <gtest/gtest.h>

#include "PruebasFranja.h"
#include "VentanaProyecto.h"
#include "core/engine/Estado.h"
#include "matstrips/engine/CalculoFranjaLosa.h"
#include "matstrips/engine/DatosFranjaLosa.h"
#include "matstrips/engine/TablasFranjaLosa.h"
#include "matstrips/engine/TablasMarcus.h"
#include "platform/db/BaseDatos.h"

using namespace cimbra;

namespace {

// Opens the test's project on the global connection, which the readers and the helpers below
// share.
class TablasFranjaLosa : public prueba::VentanaProyecto {
 protected:
  // The base class goes first: it prepares the project whose path is opened next.
  void SetUp() override {
    VentanaProyecto::SetUp();
    AbrirBaseProyecto(archivo);
  }
  // The connection outlives the test, so it is closed before the next one opens its own project.
  void TearDown() override { ConexionProyecto.cerrar(); }

  // The strip named `nombre` read from the project.
  bool Leer(const QString& nombre, QString* mensaje = nullptr) {
    // LeerElemento looks the strip up by name and hands its row to LeaDatosLosa, which fills the
    // global DatosFranjaLosa.
    return prueba::LeerElemento(
        QStringLiteral("FLosaDatos"), nombre, [](Registros& fila) { return LeaDatosLosa(ConexionProyecto, fila); },
        mensaje);
  }
  int FilasGenerales() {
    Registros r;
    AbrirRecordset(ConexionProyecto, r, QStringLiteral("FLosaG"));
    return r.cantidad();
  }
};

TEST_F(TablasFranjaLosa, FilaGeneralPorDefecto) {
  // Values unlike the defaults, so that the checks tell a field that was read from one left alone.
  DatosGeneralesDiseno.FC = 1;
  DatosGeneralesDiseno.Qadm = 7.5;
  ASSERT_TRUE(LeerDatosGeneralesFranjaLosa(ConexionProyecto));
  EXPECT_EQ(DatosGeneralesDiseno.FC, 250);
  EXPECT_EQ(DatosGeneralesDiseno.FY, 4200);
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.D8, 0.05);
  EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.Qadm, 7.5);  // not the mat strips' to set
  // A second read must find the row the first one wrote and not add another.
  ASSERT_TRUE(LeerDatosGeneralesFranjaLosa(ConexionProyecto));
  EXPECT_EQ(FilasGenerales(), 1);

  ASSERT_TRUE(ConexionProyecto.ejecutar(QStringLiteral("UPDATE FLosaG SET FC = 280, D8 = -3")));
  QString error;
  // A value out of range makes the read fail and is named in the message, yet the row's other
  // values are already in place: FC is 280 afterwards.
  EXPECT_FALSE(LeerDatosGeneralesFranjaLosa(ConexionProyecto, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("D8"))) << error.toStdString();
  EXPECT_EQ(DatosGeneralesDiseno.FC, 280);
}

TEST_F(TablasFranjaLosa, TramosYEjesEnOrden) {
  // The quote in the name is doubled for SQL and the spans are stored as 2, 1. The strip 'F' has
  // rows of its own that must not mix in, and the stored NT of 9 does not match the two spans.
  Filas({QStringLiteral("INSERT INTO FLosaDatos (Nombre, Titulo, NT, H, FS) VALUES ('F''1\"', NULL, 9, 0.5, 1.4)"),
         QStringLiteral("INSERT INTO FLosaDatos (Nombre, Titulo, NT, H, FS) VALUES ('F', 'Otra', 0, 0.4, 1.55)"),
         QStringLiteral("INSERT INTO FLosaTramos (Nombre, Numero, LT, W) VALUES ('F''1\"', 2, 6, 1), "
                        "('F''1\"', 1, 4, 2), ('F', 1, 9, 9)"),
         QStringLiteral("INSERT INTO FLosaApoyos (Nombre, Numero, Eje, Apoyo) VALUES ('F''1\"', 3, 'C', -1), "
                        "('F''1\"', 1, 'A', -1), ('F''1\"', 2, 'B', 0), ('F', 1, 'Z', -1)")});
  ASSERT_TRUE(Leer(QStringLiteral("F'1\"")));
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  EXPECT_EQ(f.Titulo, QString());
  // The count comes from the span rows found, not from the stored 9.
  EXPECT_EQ(f.NT, 2);
  EXPECT_DOUBLE_EQ(f.B, 1.0);
  EXPECT_DOUBLE_EQ(f.H, 0.5);
  EXPECT_DOUBLE_EQ(f.FS, 1.4);
  // Spans and axes are numbered from 1 and entry 0 is unused: 2 spans take 3 entries and 3 axes
  // take 4.
  ASSERT_EQ(f.Tramos.size(), 3u);
  EXPECT_DOUBLE_EQ(f.Tramos[1].LT, 4.0);
  EXPECT_DOUBLE_EQ(f.Tramos[1].W, 2.0);
  EXPECT_DOUBLE_EQ(f.Tramos[2].LT, 6.0);
  ASSERT_EQ(f.Apoyos.size(), 4u);
  EXPECT_EQ(f.Apoyos[1].Eje, QStringLiteral("A"));
  EXPECT_FALSE(f.Apoyos[2].Apoyo);
  EXPECT_TRUE(f.Apoyos[3].Apoyo);

  // The strip as read is the one the calculation takes: spans of 4 m (2 tf/m) and 6 m (1 tf/m).
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  ASSERT_TRUE(CalcularFranjaLosa(DatosGeneralesDiseno).Correcto);
  // `f` refers to the global, so it shows the total the calculation has just written: 4 + 6 = 10
  // m.
  EXPECT_DOUBLE_EQ(f.LTotal, 10.0);
}

// Strip N has an axis but no spans, strip M a negative thickness; both are read without failing.
TEST_F(TablasFranjaLosa, FranjaSinTramosYValoresFueraDeRango) {
  Filas({QStringLiteral("INSERT INTO FLosaDatos (Nombre, Titulo, NT, H, FS) VALUES ('N', 'Nueva', 5, 0.4, 1.55)"),
         QStringLiteral("INSERT INTO FLosaApoyos (Nombre, Numero, Eje, Apoyo) VALUES ('N', 1, 'A', -1)"),
         QStringLiteral("INSERT INTO FLosaDatos (Nombre, Titulo, NT, H, FS) VALUES ('M', 'Mala', 0, -1, 1.55)")});
  QString mensaje;
  ASSERT_TRUE(Leer(QStringLiteral("N"), &mensaje));
  EXPECT_TRUE(mensaje.isEmpty());
  EXPECT_EQ(DatosFranjaLosa.NT, 0);
  EXPECT_TRUE(DatosFranjaLosa.Tramos.empty());
  // Without spans the stored axis is dropped too, so the strip never has axes alone.
  EXPECT_TRUE(DatosFranjaLosa.Apoyos.empty());
  EXPECT_DOUBLE_EQ(DatosFranjaLosa.H, 0.4);
  EXPECT_FALSE(CalcularFranjaLosa(DatosGeneralesDiseno).Correcto);

  // Unlike the general row, a strip with a value out of range still reads as true; only the
  // message tells, naming the field.
  ASSERT_TRUE(Leer(QStringLiteral("M"), &mensaje));
  EXPECT_TRUE(mensaje.contains(QStringLiteral("H"))) << mensaje.toStdString();
}

}  // namespace

namespace {

// Every mat strip of the sample project reads and calculates, and so does its Marcus table.
TEST(ProyectoEjemploFranjasLosa, CadaFranjaSeCalcula) {
  // Works on a copy, so the sample project itself is not touched.
  const QString archivo = prueba::CopiaProyectoEjemplo(QStringLiteral("ejemplo-franjas-losa"));
  ASSERT_FALSE(archivo.isEmpty());
  AbrirBaseProyecto(archivo);
  // The general data must be read before the loop, since each strip is calculated with them.
  ASSERT_TRUE(LeerDatosGeneralesFranjaLosa(ConexionProyecto));
  prueba::CalcularCadaElemento(
      QStringLiteral("FLosaDatos"), [](Registros& fila) { return LeaDatosLosa(ConexionProyecto, fila); },
      [] { return CalcularFranjaLosa(DatosGeneralesDiseno); });
  const auto panos = LeerPanosMarcus(ConexionProyecto);
  ASSERT_TRUE(panos.has_value());
  EXPECT_EQ(panos->size(), 4u);
  for (const PanoMarcus& p : *panos) EXPECT_TRUE(CalcularMarcus(p).Correcto());
  // This test has no fixture to close the global connection for it.
  ConexionProyecto.cerrar();
}

}  // namespace
