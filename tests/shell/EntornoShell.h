/*
 * Gives a shell test its own data root and program folder, and small helpers to plant and read
 * files in them. The constructor remembers the old paths before it points the process at the new
 * ones, and the destructor puts them back. Both paths are process-wide state, so nested instances
 * must end in the reverse order of their creation.
 */
#pragma once
// A fresh data root and a fake program folder for one test; both are put back afterwards.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "core/engine/Caminos.h"
#include "support/Soporte.h"

namespace cimbra::prueba {

class EntornoShell {
 public:
  explicit EntornoShell(const QString& nombre) {
    raizAnterior_ = qgetenv("CIMBRA_DATA");
    programaAnterior_ = CaminoPrograma();
    base_ = CarpetaNueva(nombre);
    raiz_ = base_ + QStringLiteral("/Vyrtek/Cimbra 2024");
    programa_ = base_ + QStringLiteral("/programa");
    QDir().mkpath(programa_ + QStringLiteral("/Imagen"));
    qputenv("CIMBRA_DATA", raiz_.toUtf8());
    FijarCaminoPrograma(programa_);
  }
  ~EntornoShell() {
    qputenv("CIMBRA_DATA", raizAnterior_);
    FijarCaminoPrograma(programaAnterior_);
  }
  // A copy would restore the old paths a second time, when it too is destroyed.
  EntornoShell(const EntornoShell&) = delete;
  EntornoShell& operator=(const EntornoShell&) = delete;

  QString raiz() const { return raiz_; }
  QString programa() const { return programa_; }
  QString base() const { return base_; }

  // Writes a shipped file of the fake program folder.
  void Enviar(const QString& relativa, const QByteArray& contenido) const {
    QFile f(programa_ + QLatin1Char('/') + relativa);
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
  }

 private:
  QByteArray raizAnterior_;
  QString programaAnterior_;
  QString base_, raiz_, programa_;
};

// A file that cannot be opened reads the same as an empty one.
inline QByteArray LeerTodo(const QString& camino) {
  QFile f(camino);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void EscribirTodo(const QString& camino, const QByteArray& contenido) {
  QFile f(camino);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(contenido);
}

}  // namespace cimbra::prueba
