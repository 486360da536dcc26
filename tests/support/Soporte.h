#pragma once
#include <QByteArray>
#include <QString>
#include <sys/resource.h>

namespace cimbra::prueba {

// The temporary data root of this test run (CIMBRA_DATA).
QString RaizDatos();
// A fresh, empty folder under the data root for one test.
QString CarpetaNueva(const QString& nombre);
// Path of a file of the repository (fixtures).
QString RutaFuente(const QString& relativa);
// The MD5 of a file's bytes (empty when it cannot be read): what opening and browsing leave.
QByteArray Md5Archivo(const QString& archivo);

// The kernel's file-size limit makes every write past `bytes` come back short with no error, as
// a full disk does; restored on leaving.
class DiscoCasiLleno {
 public:
  explicit DiscoCasiLleno(rlim_t bytes);
  ~DiscoCasiLleno();
  DiscoCasiLleno(const DiscoCasiLleno&) = delete;
  DiscoCasiLleno& operator=(const DiscoCasiLleno&) = delete;

 private:
  rlimit antes_{};
  void (*senal_)(int) = nullptr;
};

}  // namespace cimbra::prueba
