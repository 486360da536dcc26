/*
 * Checks the database files that ship in the Imagen folder against what the program expects of
 * them. Files are opened in place through a connection and a recordset, except where a test
 * writes, which works on a copy in the data folder. One test compares the bar table with fixed
 * values and derived hook lengths, another requires the template tables to be present and empty,
 * and the last adds a partial row and reads it back.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "core/engine/Caminos.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {
namespace {

// Hook extensions in m, rounded up to the centimetre (a hair of tolerance for the binary form).
double CentimetroArriba(double metros) { return std::ceil(metros * 100.0 - 1e-9) / 100.0; }

TEST(BasesEnviadas, TablaDeBarras) {
  Conexion conexion;
  AbrirConexion(conexion, RutaPrograma(QStringLiteral("Imagen/DiametroVyr.cbl")));
  ASSERT_TRUE(conexion.abierta());
  Registros r;
  AbrirRecordset(conexion, r, QStringLiteral("SELECT * FROM Pulgadas ORDER BY Numero"));
  // An exact count stops the test here if a row is missing, before the loop reads beyond the last
  // one.
  ASSERT_EQ(r.cantidad(), 11);
  struct Barra {
    const char* plg;
    const char* designacion;
    double diametro;
  } barras[] = {{"3/8\"", "#3", 0.953},     {"1/2\"", "#4", 1.270},     {"5/8\"", "#5", 1.588},
                {"3/4\"", "#6", 1.905},     {"7/8\"", "#7", 2.222},     {"1\"", "#8", 2.540},
                {"1 1/8\"", "#9", 2.865},   {"1 1/4\"", "#10", 3.226},  {"1 3/8\"", "#11", 3.581},
                {"1 3/4\"", "#14", 4.300},  {"2 1/4\"", "#18", 5.733}};
  int numero = 1;
  for (const Barra& b : barras) {
    SCOPED_TRACE(b.designacion);
    EXPECT_EQ(r.entero(QStringLiteral("Numero")), numero++);
    EXPECT_EQ(r.texto(QStringLiteral("NombrePLG")), QString::fromUtf8(b.plg));
    EXPECT_EQ(r.texto(QStringLiteral("Designacion")), QString::fromUtf8(b.designacion));
    EXPECT_DOUBLE_EQ(r.numero(QStringLiteral("DiametroN")), b.diametro);
    // The diameter is in centimetres and the hooks in metres. For #3, db is 0.00953: 12 db =
    // 0.11436 rounds up to 0.12, and 4 db = 0.03812 is below the 0.065 minimum, which rounds up to
    // 0.07.
    const double db = b.diametro / 100.0;
    EXPECT_DOUBLE_EQ(r.numero(QStringLiteral("GanchoL")), CentimetroArriba(12.0 * db));
    EXPECT_DOUBLE_EQ(r.numero(QStringLiteral("GanchoV")), CentimetroArriba(std::max(4.0 * db, 0.065)));
    r.moverSiguiente();
  }
  EXPECT_TRUE(r.eof());
}

TEST(BasesEnviadas, PlantillasConSusTablas) {
  struct Plantilla {
    const char* archivo;
    QStringList tablas;
  } plantillas[] = {
      {"Cimbra.vyr", {"Proyecto", "ZapatasD", "ZapatasG", "ZapatasL", "ZapatasGL"}},
      {"Temporal.vyr", {"Generales", "Grafico", "ZapatasD"}},
      {"Salida.vyr", {"CP_Dpz", "CP_Miembros", "CP_Reacciones", "CV_Dpz", "SX_Miembros", "SY_Reacciones"}},
      {"Reordena.vyr", {"Juntas", "LineasR", "Miembros"}},
      {"Capacidad.vyr", {"PeckDatos", "PeckGolpes"}},
  };
  for (const Plantilla& p : plantillas) {
    SCOPED_TRACE(p.archivo);
    Conexion conexion;
    AbrirConexion(conexion, RutaPrograma(QStringLiteral("Imagen/") + QString::fromUtf8(p.archivo)));
    ASSERT_TRUE(conexion.abierta());
    // A table must open and hold no rows: a row left in Cimbra.vyr, for instance, would turn up in
    // whatever is copied from it.
    for (const QString& t : p.tablas) {
      Registros r;
      AbrirRecordset(conexion, r, t);
      EXPECT_TRUE(r.abierto()) << qPrintable(t);
      EXPECT_EQ(r.cantidad(), 0) << qPrintable(t);
    }
  }
}

TEST(BasesEnviadas, FilaNuevaDeZapataLeeCeros) {
  // The new-footing dialog writes only some columns; the reader takes every number as a number.
  const QString copia = CaminoDatos() + QStringLiteral("/plantilla.kib");
  // QFile::copy does not overwrite, so a copy left by an earlier run has to go first. The result
  // is not checked because the file may well be absent.
  QFile::remove(copia);
  ASSERT_TRUE(QFile::copy(RutaPrograma(QStringLiteral("Imagen/Cimbra.vyr")), copia));
  Conexion conexion;
  AbrirConexion(conexion, copia);
  Registros r;
  AbrirRecordset(conexion, r, QStringLiteral("SELECT * FROM ZapatasD ORDER BY Nombre"));
  ASSERT_TRUE(r.agregarNuevo());
  r.fijar(QStringLiteral("Nombre"), QStringLiteral("Z-1"));
  r.fijar(QStringLiteral("Titulo"), QStringLiteral("ZAPATA"));
  r.fijar(QStringLiteral("AX"), 0.4);
  ASSERT_TRUE(r.actualizar()) << qPrintable(r.ultimoError());
  // Requerying reads the row back from the file, so the zeros seen below are the stored defaults
  // and not values held in the recordset.
  ASSERT_TRUE(r.reconsultar());
  // Going through the columns that the table really has means that a column added later without a
  // zero default fails here.
  for (const QString& c : r.columnas()) {
    if (c == QStringLiteral("Nombre") || c == QStringLiteral("Titulo")) continue;
    SCOPED_TRACE(qPrintable(c));
    EXPECT_FALSE(r.esNulo(c));
    EXPECT_EQ(r.numero(c), c == QStringLiteral("AX") ? 0.4 : 0.0);
  }
  EXPECT_EQ(r.entero(QStringLiteral("Traccion")), 0);
}

}  // namespace
}  // namespace cimbra
