#pragma once
// Fixture of the footing window tests: a new project named after the test is the program's
// project, the background grid on, no export under way and no dialog answer left; `Filas` writes
// rows into it before the window opens.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "Apoyo.h"
#include "core/engine/Estado.h"
#include "shell/engine/ProyectoArchivo.h"

namespace cimbra::prueba {

class VentanaProyecto : public ::testing::Test {
 protected:
  void SetUp() override {
    InstalarBarras();
    archivo = ProyectoNuevo(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    FijarProyecto(archivo);
    OpcionCuadricula = -1;
    ModoExportacion = 0;
  }
  void Filas(const QStringList& sentencias) { ASSERT_TRUE(EjecutarSql(archivo, sentencias)); }
  QString archivo;
};

}  // namespace cimbra::prueba
