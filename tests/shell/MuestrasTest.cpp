#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "core/engine/Caminos.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/ProyectoArchivo.h"

namespace cimbra {
namespace {

int Filas(Conexion& con, const QString& tabla) {
  Registros rs;
  AbrirRecordset(con, rs, tabla);
  return rs.abierto() ? rs.cantidad() : -1;
}

TEST(Muestras, ProyectoDeEjemploEsLaPlantillaConSusFilas) {
  const QString ejemplo = RutaPrograma(QStringLiteral("Imagen/Ejemplo Demostrativo.vyr"));
  ASSERT_EQ(ComprobarArchivoProyecto(ejemplo), EstadoArchivoProyecto::Bueno);
  Conexion con;
  AbrirConexion(con, ejemplo);
  FilaProyecto f;
  ASSERT_TRUE(LeerFilaProyecto(con, &f));
  EXPECT_EQ(f.Fecha, QDate(2024, 1, 15));
  EXPECT_GE(Filas(con, QStringLiteral("ZapatasD")), 2);  // design subsystems add their own samples
  EXPECT_EQ(Filas(con, QStringLiteral("ZapatasG")), 1);
  // Every table of the template is there.
  Conexion plantilla;
  AbrirConexion(plantilla, RutaPrograma(QStringLiteral("Imagen/Cimbra.vyr")));
  Registros tablas;
  AbrirRecordset(plantilla, tablas, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
  ASSERT_GE(tablas.cantidad(), 3);
  for (; !tablas.eof(); tablas.moverSiguiente())
    EXPECT_GE(Filas(con, tablas.texto(QStringLiteral("name"))), 0) << tablas.texto(QStringLiteral("name")).toStdString();
}

TEST(Muestras, ArchivoDeReaccionesTieneSusTresTablas) {
  Conexion con;
  AbrirConexion(con, RutaPrograma(QStringLiteral("Imagen/EjemploTarn24.vyr")));
  ASSERT_TRUE(con.abierta());
  EXPECT_EQ(Filas(con, QStringLiteral("DGenerales")), 1);
  EXPECT_EQ(Filas(con, QStringLiteral("ReaccionesServicio")), 6);
  EXPECT_EQ(Filas(con, QStringLiteral("ReaccionesDesglosadas")), 2);
  Registros rs;
  AbrirRecordset(con, rs, QStringLiteral("SELECT * FROM ReaccionesServicio WHERE Numero = ? AND Caso = ?"), {2, 1});
  ASSERT_EQ(rs.cantidad(), 1);
  EXPECT_EQ(rs.texto(QStringLiteral("Eje")), QStringLiteral("B-2"));
  EXPECT_DOUBLE_EQ(rs.numero(QStringLiteral("P")), 52700.0);
}

TEST(Muestras, TapizAyudaYManual) {
  const QImage tapiz(RutaPrograma(QStringLiteral("Imagen/TapizVyr.jpg")));
  EXPECT_FALSE(tapiz.isNull());
  EXPECT_TRUE(QFileInfo(RutaPrograma(QStringLiteral("Ayuda/Cimbra24.html"))).isFile());
  QFile pdf(RutaPrograma(QStringLiteral("Manual/Cimbra24.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdf.read(5), QByteArray("%PDF-"));
}

}  // namespace
}  // namespace cimbra
