/*
 * Builds the program's paths from two roots. The program folder sits in one static string that
 * FijarCaminoPrograma can set, while the data root is worked out again from the environment at
 * every call. No folder is created or checked here.
 */
#include "core/engine/Caminos.h"

#include <QCoreApplication>
#include <QDir>

namespace cimbra {

namespace {
QString& carpetaPrograma() {
  static QString carpeta;
  return carpeta;
}
}  // namespace

QString CaminoPrograma() {
  // With no folder set and no application object yet, the result is an empty string.
  if (carpetaPrograma().isEmpty() && QCoreApplication::instance())
    return QCoreApplication::applicationDirPath();
  return carpetaPrograma();
}

void FijarCaminoPrograma(const QString& carpeta) { carpetaPrograma() = QDir::cleanPath(carpeta); }

QString CaminoDatos() {
  const QString env = qEnvironmentVariable("CIMBRA_DATA");
  if (!env.isEmpty()) return QDir::cleanPath(env);
  return QDir::cleanPath(QDir::homePath() + QStringLiteral("/Vyrtek/Cimbra 2024"));
}

QString CaminoBaseDatos() { return CaminoDatos() + QStringLiteral("/BaseDatos"); }
QString CaminoTemporales() { return CaminoDatos() + QStringLiteral("/Temporales"); }
QString CaminoTrabajo() { return CaminoDatos() + QStringLiteral("/Trabajo"); }

QString RutaDatos(const QString& relativa) { return CaminoDatos() + QLatin1Char('/') + relativa; }
QString RutaPrograma(const QString& relativa) { return CaminoPrograma() + QLatin1Char('/') + relativa; }

}  // namespace cimbra
