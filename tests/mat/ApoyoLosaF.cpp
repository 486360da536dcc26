/*
 * Prepares the mats that the tests work on, either in the global ModeloLosaF by running the grid
 * generator, or on disk as projects copied from a template. GridLosa has to come first because it
 * replaces the whole model; ColumnaLosa then appends to that model, and JuntaGrid relies on the
 * row length GridLosa left behind. The helpers that use ASSERT return only from themselves on a
 * failure, so a test that must stop with them wraps the call in ASSERT_NO_FATAL_FAILURE.
 */
#include "mat/ApoyoLosaF.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "controls/long/VyrLong.h"
#include "mat/ui/NuevaLosaF.h"
#include "platform/grid/Grid.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/ProyectoArchivo.h"
#include "support/Soporte.h"

namespace cimbra::prueba {

namespace {
// Joints in one row of the last grid GridLosa made. It is 0 until then, and a mat loaded or
// generated by other means does not update it.
int gColumnasPorFila = 0;
}

void GridLosa(int cx, int cy, double ax, double ay, double h, const QString& nombre) {
  DatosGridLosaF d;
  // Cells are bounded by one axis more than their number: cy = 2 gives the letters of three axes
  // and two spans in TramosY.
  for (int i = 1; i <= cy + 1; ++i) d.EjesX.push_back(NombreEjeLetra(i));
  for (int i = 1; i <= cy; ++i) {
    d.TramosY.push_back(ay);
    d.JuntasY.push_back(0);
  }
  for (int i = 1; i <= cx + 1; ++i) d.EjesY.push_back(NombreEjeNumero(i));
  for (int i = 1; i <= cx; ++i) {
    d.TramosX.push_back(ax);
    d.JuntasX.push_back(0);
  }
  d.AlturaLosa = h;
  ModeloLosaF = ModeloLosaFT{};
  ModeloLosaF.Nombre = nombre;
  GenerarGrid(d);
  ModeloLosaF.Casos = CasosNormales();
  ModeloLosaF.NCasos = 1;
  gColumnasPorFila = cx + 1;
}

void ColumnaLosa(int junta, double p, double mx, double my, int caso) {
  auto& m = ModeloLosaF;
  ColumnaLosaF c;
  c.NJunta = junta;
  c.FijarCarga(caso, {p, mx, my});
  c.BX = c.BY = 0.4;
  m.Columnas.push_back(c);
  // Position 0 of Columnas is a filler, so columns count from 1 and the first one appended gives
  // size 2 and NColumnas 1.
  m.NColumnas = static_cast<int32_t>(m.Columnas.size()) - 1;
}

// Joints are numbered along each row in turn: after a grid of 3 cells across, a row has 4 joints,
// and row 2, column 3 is (2 - 1) * 4 + 3 = 7.
int JuntaGrid(int v, int l) { return (v - 1) * gColumnasPorFila + l; }

QString ProyectoLosa(const QString& nombre) {
  const QString archivo = CarpetaNueva(QStringLiteral("losas-") + nombre) + QLatin1Char('/') + nombre + QStringLiteral(".kib");
  QFile::copy(RutaPrograma(QStringLiteral("Imagen/Cimbra.vyr")), archivo);
  // QFile::copy carries the permissions over, so a read-only template would otherwise give a
  // project that cannot be written.
  QFile::setPermissions(archivo, QFile::permissions(archivo) | QFileDevice::WriteOwner);
  // The project's own row, as a new project is made with it.
  Conexion c;
  AbrirConexion(c, archivo);
  EXPECT_TRUE(AgregarFilaProyectoNueva(c, QDate(2024, 3, 2)));
  c.cerrar();
  return archivo;
}

void LosaDelEjemplo(const QString& nombre) {
  const QString archivo = CarpetaNueva(QStringLiteral("losa-ejemplo")) + QStringLiteral("/Ejemplo.kib");
  ASSERT_TRUE(QFile::copy(RutaPrograma(QStringLiteral("Imagen/Ejemplo Demostrativo.vyr")), archivo));
  QFile::setPermissions(archivo, QFile::permissions(archivo) | QFileDevice::WriteOwner);
  AbrirBaseProyecto(archivo);
  ASSERT_TRUE(ConexionProyecto.abierta());
  ASSERT_TRUE(LeaDatosLosa(ConexionProyecto, nombre));
  ConexionProyecto.cerrar();
  CentrarCoordenadas();
}

void ProyectoConLosas(std::initializer_list<LosaDePrueba> losas) {
  // current_test_info() is null outside a running test, so this can be called only from a test or
  // its SetUp.
  CaminoProyecto = ProyectoLosa(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  AbrirBaseProyecto(CaminoProyecto);
  ASSERT_TRUE(ConexionProyecto.abierta());
  for (const LosaDePrueba& l : losas) {
    const QString nombre = QString::fromLatin1(l.nombre);
    GridLosa(l.cx, l.cy, 5, 4, 0.5, nombre);
    ColumnaLosa(1, 30, 1, 2);
    ASSERT_TRUE(GuardarLosa(ConexionProyecto, ModeloLosaF));
    ASSERT_TRUE(EscribirFilaLosa(ConexionProyecto, nombre, QStringLiteral("LOSA ") + nombre));
  }
  ConexionProyecto.cerrar();
  ModeloLosaF = ModeloLosaFT{};
  FactorZoom = 1;
  DesplazamientoX = DesplazamientoY = 0;
}

void GenerarGridDosPorDos(NuevaLosaF& n) {
  n.Long1->SetValue(QStringLiteral("2"));
  n.AplicarEjes(0);
  n.Long2->SetValue(QStringLiteral("2"));
  n.AplicarEjes(1);
  n.Spread3->entrada(1, 1, QStringLiteral("4"));
  n.Spread4->entrada(1, 1, QStringLiteral("4"));
  n.Aceptar();
}

void DatosDisenoLosa(bool punzonado) {
  DatosGeneralesDiseno.Balasto = 2000;
  DatosGeneralesDiseno.FC = 250;
  DatosGeneralesDiseno.FY = 4200;
  DatosGeneralesDiseno.D8 = 0.05;
  DatosGeneralesDiseno.Shear = 0;
  if (punzonado) DatosGeneralesDiseno.Punzonado = 1;
}

void LosaTresPorDosAnalizada(const QString& nombre, bool punzonado, bool envolvente) {
  DatosDisenoLosa(punzonado);
  CaminoProyecto = ProyectoLosa(nombre);
  GridLosa(3, 2, 2.5, 2, 0.5, nombre.toUpper());
  ColumnaLosa(6, 100, 3, -2);
  ColumnaLosa(7, 40, 0, 0, 2);
  auto& m = ModeloLosaF;
  m.NCasos = 2;
  // The empty entry fills position 0. With P 100 in case 1 and 40 in case 2, the combination
  // carries 1.2 * 100 + 1.6 * 40 = 184.
  m.Combinaciones = {{}, {1.2, 1.6, 0, 0}};
  m.NCombinaciones = 1;
  if (envolvente) m.OpcionE[1] = true;
  QString mensaje;
  ASSERT_TRUE(AnalizarLosaF(CaminoProyecto, m, DatosGeneralesDiseno, {}, &mensaje)) << mensaje.toStdString();
}

}  // namespace cimbra::prueba
