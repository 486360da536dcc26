/*
 * Turns one bar-separated filter string into either a NUL-separated string or a list of Qt name
 * filters.
 */
#include "controls/imaging/mCommonDialog.h"

namespace cimbra {

QString MakeFilter(const QString& filtro) {
  QString r = filtro;
  r.replace(QChar('|'), QChar(0));
  r.append(QChar(0));
  return r;
}

QStringList FiltrosQt(const QString& filtro) {
  const QStringList partes = filtro.split(QChar('|'));
  QStringList filtros;
  // Steps by pairs, so a last description without patterns is dropped.
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    const QStringList patrones = partes[i + 1].split(QChar(';'), Qt::SkipEmptyParts);
    filtros << partes[i].trimmed() + QStringLiteral(" (") + patrones.join(QChar(' ')) + QChar(')');
  }
  return filtros;
}

}  // namespace cimbra
