/*
 * Keeps two separate registries keyed by identifier, where registering again replaces the entry
 * and registering an empty function removes it.
 */
#include "shell/ui/Abridores.h"

#include <QHash>

namespace cimbra {

namespace {
// Built on first use, so a registration made during another file's static initialisation already
// finds the table.
QHash<QString, Abridor>& tabla() {
  static QHash<QString, Abridor> t;
  return t;
}
QHash<QString, Pregunta>& preguntas() {
  static QHash<QString, Pregunta> t;
  return t;
}
}  // namespace

void RegistrarAbridor(const QString& id, Abridor abrir) {
  if (abrir) tabla().insert(id, std::move(abrir));
  else tabla().remove(id);
}

Abridor BuscarAbridor(const QString& id) { return tabla().value(id); }

void RegistrarPregunta(const QString& id, Pregunta preguntar) {
  if (preguntar) preguntas().insert(id, std::move(preguntar));
  else preguntas().remove(id);
}

Pregunta BuscarPregunta(const QString& id) { return preguntas().value(id); }

}  // namespace cimbra
