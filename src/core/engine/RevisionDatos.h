#pragma once
// What no design takes, refused alike in every window: a column's or pedestal's side of 0 or
// less (the punching perimeter and the column strips are measured from it) and a column load
// below 0 (a footing on soil carries no pull). The refusal names the values as their boxes do.
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace cimbra {

struct DatoNombrado {
  QString nombre;
  double valor;
};

// "¡Revise las dimensiones <de> AX y AY!" when a side is 0 or less; empty when none is. A value
// that is no number is left to the caller's own check, which says so.
inline QString RevisarLados(const QString& de, std::initializer_list<DatoNombrado> lados) {
  QStringList nombres;
  bool falla = false;
  for (const DatoNombrado& l : lados) {
    nombres << l.nombre;
    falla = falla || l.valor <= 0.0;
  }
  if (!falla) return {};
  const QString ultimo = nombres.takeLast();
  const QString lista = nombres.isEmpty() ? ultimo : nombres.join(QStringLiteral(", ")) + QStringLiteral(" y ") + ultimo;
  return QStringLiteral("¡Revise las dimensiones %1 %2!").arg(de, lista);
}

// "¡La carga <nombre> <de> no puede ser negativa!" for the first load below 0; empty when none is.
inline QString RevisarCargas(const QString& de, std::initializer_list<DatoNombrado> cargas) {
  for (const DatoNombrado& c : cargas)
    if (c.valor < 0.0) return QStringLiteral("¡La carga %1 %2 no puede ser negativa!").arg(c.nombre, de);
  return {};
}

}  // namespace cimbra
