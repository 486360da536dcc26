/*
 * Checks that the data root comes from the CIMBRA_DATA environment variable, with a folder under
 * the user's home when it is unset.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "core/engine/Caminos.h"

TEST(Caminos, LaRaizDeDatosVieneDeCimbraData) {
  const QString raiz = cimbra::CaminoDatos();
  EXPECT_EQ(raiz, QDir::cleanPath(qEnvironmentVariable("CIMBRA_DATA")));
  EXPECT_EQ(cimbra::CaminoBaseDatos(), raiz + "/BaseDatos");
  EXPECT_EQ(cimbra::RutaDatos("Trabajo/Temporal.mdb"), raiz + "/Trabajo/Temporal.mdb");
}

TEST(Caminos, SinVariableSeUsaLaCarpetaDelUsuario) {
  const QByteArray antes = qgetenv("CIMBRA_DATA");
  qunsetenv("CIMBRA_DATA");
  EXPECT_EQ(cimbra::CaminoDatos(), QDir::homePath() + "/Vyrtek/Cimbra 2024");
  // Tests later in the same process read this variable.
  qputenv("CIMBRA_DATA", antes);
}
