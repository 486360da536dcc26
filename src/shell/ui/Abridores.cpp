#include "shell/ui/Abridores.h"

#include <QHash>

namespace cimbra {

namespace {
QHash<QString, Abridor>& tabla() {
  static QHash<QString, Abridor> t;
  return t;
}
}  // namespace

void RegistrarAbridor(const QString& id, Abridor abrir) {
  if (abrir) tabla().insert(id, std::move(abrir));
  else tabla().remove(id);
}

Abridor BuscarAbridor(const QString& id) { return tabla().value(id); }

}  // namespace cimbra
