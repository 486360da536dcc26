#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/AspectoPrograma.h"
#include "core/engine/Caminos.h"

int main(int argc, char** argv) {
  // Never touch the user's real data root from a test.
  QTemporaryDir raiz(QDir::tempPath() + QStringLiteral("/cimbra-prueba-XXXXXX"));
  if (!raiz.isValid()) return 3;
  qputenv("CIMBRA_DATA", raiz.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // The standard dialogs speak Spanish in the tests as they do for the user.
  cimbra::PrepararAspecto(app);
  cimbra::FijarCaminoPrograma(QStringLiteral(CIMBRA_TEST_PROGRAM_DIR));
  return RUN_ALL_TESTS();
}
