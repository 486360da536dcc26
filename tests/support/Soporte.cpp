/*
 * Gives the tests randomly suffixed folders under the data root, fixture paths, file digests and a
 * scoped file-size limit.
 */
#include "support/Soporte.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUuid>
#include <csignal>

#include "core/engine/Caminos.h"

namespace cimbra::prueba {

QString RaizDatos() { return CaminoDatos(); }

QString CarpetaNueva(const QString& nombre) {
  const QString ruta = RaizDatos() + QStringLiteral("/pruebas/") + nombre + QLatin1Char('-') +
                       QUuid::createUuid().toString(QUuid::Id128).left(8);
  QDir().mkpath(ruta);
  return ruta;
}

QString RutaFuente(const QString& relativa) {
  return QStringLiteral(CIMBRA_TEST_SOURCE_DIR) + QLatin1Char('/') + relativa;
}

QByteArray Md5Archivo(const QString& archivo) {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex();
}

DiscoCasiLleno::DiscoCasiLleno(rlim_t bytes) {
  ::getrlimit(RLIMIT_FSIZE, &antes_);
  // By default SIGXFSZ ends the process; once ignored, the write past the limit just fails.
  senal_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit r = antes_;
  // Lowering the soft limit alone lets the destructor raise it again without privileges.
  r.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &r);
}

DiscoCasiLleno::~DiscoCasiLleno() {
  ::setrlimit(RLIMIT_FSIZE, &antes_);
  std::signal(SIGXFSZ, senal_);
}

}  // namespace cimbra::prueba
