#pragma once
// Fixture of the table tests: a new project named after the test, open as the working project,
// with the bar table installed; the shared recordsets and the connection are closed afterwards.
#include <gtest/gtest.h>

#include <QString>

#include "Apoyo.h"
#include "platform/db/BaseDatos.h"

namespace cimbra::prueba {

class ProyectoAbierto : public ::testing::Test {
 protected:
  void SetUp() override {
    InstalarBarras();
    archivo = ProyectoNuevo(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    AbrirBaseProyecto(archivo);
    ASSERT_TRUE(ConexionProyecto.abierta());
  }
  void TearDown() override {
    RecordsetLista.cerrar();
    RecordsetGenerales.cerrar();
    RecordsetProyecto.cerrar();
    ConexionProyecto.cerrar();
  }
  QString archivo;
};

}  // namespace cimbra::prueba
