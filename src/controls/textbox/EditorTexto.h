#pragma once
// The inner edit of the text boxes (VyrText, VyrMText): its length limit.
#include <QInputMethodEvent>
#include <QString>

namespace cimbra {

// What of `nuevo`, typed or pasted over a selection `seleccion` characters long in a text `largo`
// characters long, the length limit lets in: all of it without a limit (0 or less), else the room
// the limit leaves, none once the text reaches it. Text written by code is never cut.
inline QString CabeEnLimite(const QString& nuevo, qsizetype largo, qsizetype seleccion, int limite) {
  if (limite <= 0) return nuevo;
  const qsizetype sitio = limite - (largo - seleccion);
  return sitio <= 0 ? QString() : nuevo.left(sitio);
}

// Hands an input-method event to the edit's own handler `base` with its committed text cut to what
// `queCabe` lets in.
template <class QueCabe, class Base>
void EntradaMetodoLimitada(QInputMethodEvent* e, QueCabe queCabe, Base base) {
  const QString s = e->commitString();
  const QString cabe = s.isEmpty() ? s : queCabe(s);
  if (cabe.size() == s.size()) {
    base(e);
    return;
  }
  QInputMethodEvent cortado(e->preeditString(), e->attributes());
  cortado.setCommitString(cabe, e->replacementStart(), e->replacementLength());
  base(&cortado);
}

}  // namespace cimbra
