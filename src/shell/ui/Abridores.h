#pragma once
// The windows that the main toolbar opens, by tool identifier. A later subsystem makes its
// window reachable with one call, for example in its own start-up registration:
//   RegistrarAbridor("ID_ZapatasD", [] { ZapatasDirectas w; w.exec(); });
// Tools without a registered window show that the window is not available yet.
// The sand-file command looks up "DatosArenas" the same way, and its question "OpcionPeck" among
// the dialogs that answer (true when accepted).
#include <QString>
#include <functional>

namespace cimbra {

using Abridor = std::function<void()>;

void RegistrarAbridor(const QString& id, Abridor abrir);
Abridor BuscarAbridor(const QString& id);   // empty when none is registered

using Pregunta = std::function<bool()>;

void RegistrarPregunta(const QString& id, Pregunta preguntar);
Pregunta BuscarPregunta(const QString& id);  // empty when none is registered

}  // namespace cimbra
