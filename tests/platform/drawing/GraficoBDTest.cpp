/*
 * Checks how a surface's picture becomes BMP bytes and how those bytes reach a field of a
 * recordset's current row. The encoder is tested first by header fields and decoded pixels, so the
 * storage test can take its output as the expected value. The storage tests share a fixture with a
 * new database and one table.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/GraficoBD.h"
#include "platform/drawing/Superficie.h"
#include "support/Soporte.h"

using namespace cimbra;

namespace {

TEST(BytesBMP, ArchivoBMPCompleto) {
  Superficie s(30, 20);
  LineaSimple(s, 0, 0, 10, 0, RGB(255, 0, 0));
  const QByteArray bytes = BytesBMP(s.Imagen());
  // The BMP headers take 14 + 40 = 54 bytes, so anything longer carries pixels, and the fixed
  // offsets read below stay inside the array.
  ASSERT_GT(bytes.size(), 54);
  EXPECT_EQ(bytes.left(2), QByteArray("BM"));
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
  EXPECT_EQ(qFromLittleEndian<quint32>(p + 2), static_cast<quint32>(bytes.size())) << "file size field";
  EXPECT_EQ(qFromLittleEndian<qint32>(p + 18), 30);
  EXPECT_EQ(qFromLittleEndian<qint32>(p + 22), 20);
  EXPECT_EQ(qFromLittleEndian<quint16>(p + 28), 24) << "bits per pixel";

  // Decoding catches flipped rows and swapped channels: the red line must come back in row 0, not
  // row 19.
  const QImage leida = QImage::fromData(bytes, "BMP");
  EXPECT_EQ(QColor(leida.pixel(5, 0)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(leida.pixel(5, 1)), QColor(255, 255, 255));

  EXPECT_TRUE(BytesBMP(QImage()).isEmpty());
}

class GuardarGrafico : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString ruta = prueba::CarpetaNueva(QStringLiteral("grafico")) + QStringLiteral("/Temporal.mdb");
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    AbrirConexion(conexion_, ruta);
    ASSERT_TRUE(conexion_.abierta());
    ASSERT_TRUE(conexion_.ejecutar(QStringLiteral("CREATE TABLE Grafico (Numero INTEGER, Grafico BLOB)")));
  }
  // Runs even when an ASSERT in SetUp fails, so either object may be closed here without having
  // been opened.
  void TearDown() override {
    registros_.cerrar();
    conexion_.cerrar();
  }
  Conexion conexion_;
  Registros registros_;
};

TEST_F(GuardarGrafico, LaImagenVaAlCampoGraficoDeLaFilaActual) {
  Superficie s(40, 30);
  LineaSimple(s, 0, 10, 40, 10, RGB(0, 0, 255));
  AbrirRecordset(conexion_, registros_, QStringLiteral("Grafico"));
  ASSERT_TRUE(registros_.agregarNuevo());
  registros_.fijar(QStringLiteral("Numero"), 1);
  EXPECT_TRUE(GuardarGraficoBD(registros_, s));
  ASSERT_TRUE(registros_.actualizar());

  // Opened again so the bytes compared come from the saved row.
  AbrirRecordset(conexion_, registros_, QStringLiteral("Grafico"));
  ASSERT_EQ(registros_.cantidad(), 1);
  const QByteArray bytes = registros_.valor(QStringLiteral("Grafico")).toByteArray();
  EXPECT_EQ(bytes, BytesBMP(s.Imagen()));
  const QImage leida = QImage::fromData(bytes, "BMP");
  EXPECT_EQ(leida.size(), QSize(40, 30));
  EXPECT_EQ(QColor(leida.pixel(20, 10)), QColor(0, 0, 255));
}

TEST_F(GuardarGrafico, ImagenVaciaNoTocaElCampo) {
  Superficie vacia;
  AbrirRecordset(conexion_, registros_, QStringLiteral("Grafico"));
  ASSERT_TRUE(registros_.agregarNuevo());
  registros_.fijar(QStringLiteral("Numero"), 2);
  // The refusal leaves the new row pending, so it is still saved, with a null picture.
  EXPECT_FALSE(GuardarGraficoBD(registros_, vacia));
  ASSERT_TRUE(registros_.actualizar());
  EXPECT_TRUE(registros_.esNulo(QStringLiteral("Grafico")));
}

TEST_F(GuardarGrafico, SinFilaActualNoGuardaNada) {
  // The surface has pixels, so only the unopened recordset can cause the refusal.
  Superficie s(10, 10);
  Registros cerrado;
  EXPECT_FALSE(GuardarGraficoBD(cerrado, s));
}

}  // namespace
