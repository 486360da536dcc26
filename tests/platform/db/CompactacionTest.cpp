/*
 * Tests the compaction of a project file into a second file. The fixture leaves free pages in a
 * source database, CompactarBaseDatos writes a smaller copy, and the tests then compare bytes,
 * folder listings and rows. On success the source stays as it was and the destination is replaced;
 * on failure neither file changes and no extra file remains. Failures are forced through a
 * process-wide setting, which the fixture class clears after each of its tests.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "Apoyo.h"
#include "platform/db/BaseDatos.h"
#include "support/Soporte.h"

namespace cimbra {
namespace {

using prueba::Archivos;
using prueba::CrearBase;
using prueba::LeerBytes;

// A project with free pages (rows deleted) so that compaction has something to reclaim.
QString ProyectoConHuecos(const QString& carpeta) {
  // Of 400 rows with 200-character titles only Z0, Z1 and Z2 stay, as P equals the row number.
  // SQLite keeps the freed pages in the file by default, so some 80,000 bytes of titles leave room
  // to reclaim. The name has a space and an ñ to exercise such paths.
  const QString ruta = carpeta + QStringLiteral("/Obra Señor.kib");
  QStringList sql = {QStringLiteral("CREATE TABLE ZapatasD (Nombre TEXT, Titulo TEXT, P DOUBLE)")};
  for (int i = 0; i < 400; ++i)
    sql << QStringLiteral("INSERT INTO ZapatasD VALUES ('Z%1', '%2', %1)").arg(i).arg(QString(200, QLatin1Char('x')));
  sql << QStringLiteral("DELETE FROM ZapatasD WHERE P >= 3");
  CrearBase(ruta, sql);
  return ruta;
}

// The forced failure outlives the test that sets it, so it is cleared in TearDown, which runs even
// when an ASSERT leaves the test early.
class Compactacion : public ::testing::Test {
 protected:
  void TearDown() override { FallarCompactacionEn(PasoCompactacion::Ninguno); }
};

TEST_F(Compactacion, CopiaCompactaYOrigenIntacto) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("compactar ñ"));
  const QString origen = ProyectoConHuecos(carpeta);
  const QByteArray antes = LeerBytes(origen);
  const QString destino = carpeta + QStringLiteral("/DBT_1234.mdb");
  QString descripcion;
  int32_t numero = 0;
  ASSERT_TRUE(CompactarBaseDatos(origen, destino, &descripcion, &numero)) << qPrintable(descripcion);
  EXPECT_EQ(LeerBytes(origen), antes);
  EXPECT_LT(QFileInfo(destino).size(), QFileInfo(origen).size());
  // The exact listing also proves that no temporary or journal file stays beside the two
  // databases.
  EXPECT_EQ(Archivos(carpeta), (QStringList{QStringLiteral("DBT_1234.mdb"), QStringLiteral("Obra Señor.kib")}));
  Conexion conexion;
  AbrirConexion(conexion, destino);
  Registros r;
  AbrirRecordset(conexion, r, QStringLiteral("SELECT * FROM ZapatasD ORDER BY P"));
  EXPECT_EQ(r.cantidad(), 3);
  // Ordered by P, the last of the three surviving rows is the one with P = 2, named Z2.
  r.moverUltimo();
  EXPECT_EQ(r.texto(QStringLiteral("Nombre")), QStringLiteral("Z2"));
}

TEST_F(Compactacion, ReemplazaUnDestinoExistente) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("compactar-reemplazo"));
  const QString origen = ProyectoConHuecos(carpeta);
  const QString destino = carpeta + QStringLiteral("/copia.kib");
  // The old destination holds a different table, so finding Vieja afterwards would mean that the
  // copy was merged into the file instead of replacing it.
  CrearBase(destino, {QStringLiteral("CREATE TABLE Vieja (X INTEGER)")});
  ASSERT_TRUE(CompactarBaseDatos(origen, destino));
  Conexion conexion;
  AbrirConexion(conexion, destino);
  Registros r;
  AbrirRecordset(conexion, r, QStringLiteral("ZapatasD"));
  EXPECT_TRUE(r.abierto());
  AbrirRecordset(conexion, r, QStringLiteral("Vieja"));
  EXPECT_FALSE(r.abierto());
}

TEST_F(Compactacion, UnFalloEnCualquierPasoNoTocaNingunArchivo) {
  struct Caso {
    const char* que;
    PasoCompactacion paso;
  } casos[] = {
      {"copy", PasoCompactacion::Copia},
      {"integrity check", PasoCompactacion::Verificacion},
      {"rename into place", PasoCompactacion::Reemplazo},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const QString carpeta = prueba::CarpetaNueva(QStringLiteral("compactar-fallo"));
    const QString origen = ProyectoConHuecos(carpeta);
    const QString destino = carpeta + QStringLiteral("/destino.kib");
    CrearBase(destino, {QStringLiteral("CREATE TABLE Vieja (X INTEGER)")});
    const QByteArray origenAntes = LeerBytes(origen);
    const QByteArray destinoAntes = LeerBytes(destino);
    const QStringList archivosAntes = Archivos(carpeta);
    // Set only after the snapshots are taken. In the next round the files are built while this
    // step is still set, which does no harm because CrearBase does not compact.
    FallarCompactacionEn(c.paso);
    QString descripcion;
    int32_t numero = 0;
    EXPECT_FALSE(CompactarBaseDatos(origen, destino, &descripcion, &numero));
    EXPECT_FALSE(descripcion.isEmpty());
    EXPECT_NE(numero, 0);
    EXPECT_EQ(LeerBytes(origen), origenAntes);
    EXPECT_EQ(LeerBytes(destino), destinoAntes);
    EXPECT_EQ(Archivos(carpeta), archivosAntes) << "no temporary file is left";
  }
}

TEST_F(Compactacion, OrigenAusenteOAjenoFalla) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("compactar-origen"));
  const QString ajeno = carpeta + QStringLiteral("/ajeno.kib");
  {
    QFile f(ajeno);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2048, 'q'));
  }
  const QString sano = ProyectoConHuecos(carpeta);
  // The listing is taken with both sources in place and compared once after the four refused
  // calls, so a d.kib left by any of them would show.
  const QStringList archivosAntes = Archivos(carpeta);
  QString descripcion;
  int32_t numero = 0;
  EXPECT_FALSE(CompactarBaseDatos(carpeta + QStringLiteral("/no.kib"), carpeta + QStringLiteral("/d.kib"), &descripcion, &numero));
  EXPECT_EQ(numero, ErrorOrigenInexistente);
  EXPECT_FALSE(CompactarBaseDatos(ajeno, carpeta + QStringLiteral("/d.kib"), &descripcion, &numero));
  EXPECT_NE(numero, 0);
  EXPECT_FALSE(CompactarBaseDatos(sano, sano, &descripcion, &numero)) << "never onto the original itself";
  // The source is good here; what fails is the destination, whose folder does not exist and must
  // not be created.
  EXPECT_FALSE(CompactarBaseDatos(sano, carpeta + QStringLiteral("/no hay carpeta/d.kib"), &descripcion, &numero));
  EXPECT_EQ(Archivos(carpeta), archivosAntes);
}

TEST(MensajeCompactacion, DescripcionSaltoYNumero) {
  // The number goes on a second line that begins with a space, and the description is kept as
  // given.
  EXPECT_EQ(MensajeErrorCompactacion(QStringLiteral("No se encuentra el archivo."), 3024),
            QStringLiteral("No se encuentra el archivo.\n Error: 3024"));
}

}  // namespace
}  // namespace cimbra
