/*
 * Tests the compaction of project files: the temporary name, the progress reports, the handling of
 * failures and the closing of an open project. The fixture builds three projects with many deleted
 * rows, so that compacting has space to recover. CompactarArchivos takes a folder and a list of
 * names, returns how many files were compacted, and reports progress and faults through callbacks
 * that the tests record in vectors. Two global switches force a failure in the replacement or in a
 * compaction step, and they must be off again before another test runs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/engine/Caminos.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/Compactacion.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/EntornoShell.h"
#include "shell/PlantillaPrueba.h"

namespace cimbra {
namespace {

using prueba::LeerTodo;

// The hour is left out and both parts are padded to two digits: 10:05:07 gives 0507. The same name
// therefore comes back every hour.
TEST(Compactacion, NombreTemporalConMinutoYSegundo) {
  EXPECT_EQ(NombreTemporalCompactacion(QTime(10, 5, 7)), QStringLiteral("DBT_0507.mdb"));
  EXPECT_EQ(NombreTemporalCompactacion(QTime(23, 59, 59)), QStringLiteral("DBT_5959.mdb"));
}

class CompactarVarios : public ::testing::Test {
 protected:
  CompactarVarios() : e(QStringLiteral("compactar")) {
    prueba::CrearPlantillaProyecto(PlantillaProyecto());
    QDir().mkpath(CaminoTemporales());
    carpeta = e.base() + QStringLiteral("/Proyectos");
    QDir().mkpath(carpeta);
    for (const char* n : {"a.kib", "b.kib", "c.kib"}) {
      const QString camino = carpeta + QLatin1Char('/') + QLatin1String(n);
      CrearArchivoProyecto(camino);
      Conexion con;
      AbrirConexion(con, camino);
      con.iniciarTransaccion();
      // Inserts 300 rows with 60-character titles, at least 18,000 bytes of text, in one
      // transaction. Deleting all but the first five afterwards frees pages that SQLite normally
      // keeps in the file, which gives the size check in the first fixture test something to
      // measure.
      for (int i = 0; i < 300; ++i)
        con.ejecutar(QStringLiteral("INSERT INTO ZapatasD (Nombre, Titulo) VALUES (?, ?)"),
                     {QStringLiteral("Z%1").arg(i), QString(60, QLatin1Char('x'))});
      con.confirmar();
      con.ejecutar(QStringLiteral("DELETE FROM ZapatasD WHERE rowid > 5"));
    }
    // Leaves a stray file in the temporary folder, so a test can see that compaction empties it.
    EscribirTodoTemporal();
  }
  // The switches are global. Resetting them here covers a test that an ASSERT ends before its own
  // reset.
  ~CompactarVarios() override {
    FallarReemplazoCompactacion(false);
    FallarCompactacionEn(PasoCompactacion::Ninguno);
  }
  void EscribirTodoTemporal() { prueba::EscribirTodo(CaminoTemporales() + QStringLiteral("/resto.tmp"), "x"); }
  // Returns -1 when the table cannot be opened, so a damaged file is not mistaken for one with no
  // rows.
  int Filas(const QString& nombre) {
    Conexion con;
    AbrirConexion(con, carpeta + QLatin1Char('/') + nombre);
    Registros rs;
    AbrirRecordset(con, rs, QStringLiteral("ZapatasD"));
    return rs.abierto() ? rs.cantidad() : -1;
  }
  prueba::EntornoShell e;
  QString carpeta;
};

TEST_F(CompactarVarios, TresArchivosAvanzanEnTercios) {
  const qint64 antes = QFile(carpeta + QStringLiteral("/b.kib")).size();
  std::vector<double> progreso;
  std::vector<FalloCompactacion> fallos;
  AvisosCompactacion avisos;
  // The share already counts the file about to be handled: with three files the calls give 33.3,
  // 66.7 and 100, never 0.
  avisos.antesDeArchivo = [&](double p, const QString&) { progreso.push_back(p); };
  avisos.fallo = [&](const FalloCompactacion& f) { fallos.push_back(f); };
  const int hechos = CompactarArchivos(carpeta, {QStringLiteral("a.kib"), QStringLiteral("b.kib"), QStringLiteral("c.kib")},
                                       avisos);
  EXPECT_EQ(hechos, 3);
  EXPECT_TRUE(fallos.empty());
  ASSERT_EQ(progreso.size(), 3u);
  EXPECT_NEAR(progreso[0], 100.0 / 3, 1e-9);
  EXPECT_NEAR(progreso[1], 200.0 / 3, 1e-9);
  EXPECT_NEAR(progreso[2], 100.0, 1e-9);
  EXPECT_LT(QFile(carpeta + QStringLiteral("/b.kib")).size(), antes);
  // The five rows kept by the fixture must survive, since a smaller file alone could also mean
  // lost data.
  for (const char* n : {"a.kib", "b.kib", "c.kib"}) EXPECT_EQ(Filas(QLatin1String(n)), 5) << n;
  EXPECT_FALSE(QFile::exists(CaminoTemporales() + QStringLiteral("/resto.tmp"))) << "Temporales is emptied first";
}

TEST_F(CompactarVarios, UnaCopiaQueFallaNoPierdeNingunArchivo) {
  const QByteArray original = LeerTodo(carpeta + QStringLiteral("/b.kib"));
  std::vector<FalloCompactacion> fallos;
  AvisosCompactacion avisos;
  avisos.fallo = [&](const FalloCompactacion& f) { fallos.push_back(f); };
  // Lets the compaction itself succeed and makes the step that puts the result in place fail,
  // which the fault marks with enReemplazo.
  FallarReemplazoCompactacion(true);
  EXPECT_EQ(CompactarArchivos(carpeta, {QStringLiteral("b.kib")}, avisos), 0);
  ASSERT_EQ(fallos.size(), 1u);
  EXPECT_TRUE(fallos[0].enReemplazo);
  EXPECT_EQ(fallos[0].archivo, QStringLiteral("b.kib"));
  EXPECT_EQ(LeerTodo(carpeta + QStringLiteral("/b.kib")), original);
  FallarReemplazoCompactacion(false);

  // A compaction that fails (the engine's own step) also leaves the file and goes on with the next.
  fallos.clear();
  // This time the failure comes before the replacement, so enReemplazo is false. Two faults for
  // two files show that the first did not end the run.
  FallarCompactacionEn(PasoCompactacion::Copia);
  EXPECT_EQ(CompactarArchivos(carpeta, {QStringLiteral("a.kib"), QStringLiteral("b.kib")}, avisos), 0);
  EXPECT_EQ(fallos.size(), 2u);
  EXPECT_FALSE(fallos[0].enReemplazo);
  EXPECT_EQ(LeerTodo(carpeta + QStringLiteral("/b.kib")), original);
  FallarCompactacionEn(PasoCompactacion::Ninguno);
}

TEST_F(CompactarVarios, ArchivoBorradoEntretantoSeSaltaYLosDemasSiguen) {
  // The file is gone but its name stays in the list, as when it is deleted after the list was
  // read.
  QFile::remove(carpeta + QStringLiteral("/b.kib"));
  std::vector<FalloCompactacion> fallos;
  AvisosCompactacion avisos;
  avisos.fallo = [&](const FalloCompactacion& f) { fallos.push_back(f); };
  EXPECT_EQ(CompactarArchivos(carpeta, {QStringLiteral("a.kib"), QStringLiteral("b.kib"), QStringLiteral("c.kib")},
                              avisos),
            2);
  ASSERT_EQ(fallos.size(), 1u);
  EXPECT_EQ(fallos[0].archivo, QStringLiteral("b.kib"));
  // Opening a missing SQLite database can create an empty one, so this checks that the skipped
  // file was not brought back.
  EXPECT_FALSE(QFile::exists(carpeta + QStringLiteral("/b.kib")));
}

TEST_F(CompactarVarios, ElProyectoAbiertoSeCierraAntes) {
  AbrirBaseProyecto(carpeta + QStringLiteral("/a.kib"));
  ASSERT_TRUE(ConexionProyecto.abierta());
  // Empty callbacks are accepted, and the file still counts as compacted although it was the open
  // project when the call began.
  EXPECT_EQ(CompactarArchivos(carpeta, {QStringLiteral("a.kib")}, {}), 1);
  EXPECT_FALSE(ConexionProyecto.abierta());
}

}  // namespace
}  // namespace cimbra
