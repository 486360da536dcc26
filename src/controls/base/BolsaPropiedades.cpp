/*
 * Keeps a control's properties in a hash under lower-case keys, with a separate list that
 * remembers the writing order, since a hash has none. The constructor, Escribir and Quitar must
 * change both together, because Claves walks the list and looks each key up in the hash.
 */
#include "controls/base/BolsaPropiedades.h"

#include <QFont>
#include <QMetaType>

namespace cimbra {

namespace {

bool EsNumero(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
      return true;
    default:
      return false;
  }
}

}  // namespace

BolsaPropiedades::BolsaPropiedades(std::initializer_list<std::pair<QString, QVariant>> valores) {
  for (const auto& [clave, valor] : valores) {
    if (!valores_.contains(clave.toLower())) orden_ << clave.toLower();
    valores_.insert(clave.toLower(), Entrada{clave, valor});
  }
}

QVariant BolsaPropiedades::Leer(const QString& clave, const QVariant& defecto) const {
  const auto it = valores_.constFind(clave.toLower());
  return it == valores_.constEnd() ? defecto : it->valor;
}

void BolsaPropiedades::Escribir(const QString& clave, const QVariant& valor, const QVariant& defecto) {
  if (Iguales(valor, defecto)) {
    // A value set back to its default loses its place too: written again later, the key goes to
    // the end of the order.
    Quitar(clave);
    return;
  }
  if (!valores_.contains(clave.toLower())) orden_ << clave.toLower();
  // A key already present keeps its place but takes the spelling of this latest write.
  valores_.insert(clave.toLower(), Entrada{clave, valor});
}

bool BolsaPropiedades::Contiene(const QString& clave) const { return valores_.contains(clave.toLower()); }

void BolsaPropiedades::Quitar(const QString& clave) {
  valores_.remove(clave.toLower());
  orden_.removeAll(clave.toLower());
}

QStringList BolsaPropiedades::Claves() const {
  QStringList claves;
  for (const QString& k : orden_) claves << valores_.value(k).clave;
  return claves;
}

bool BolsaPropiedades::Iguales(const QVariant& a, const QVariant& b) {
  if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
  // Int 1 and Double 1.0 are equal here, and so are True and -1; a text against a number goes on
  // to QVariant's own comparison.
  if (EsNumero(a) && EsNumero(b)) {
    // Booleans of the controls are -1/0 at their interface; any non-zero is True.
    if (a.typeId() == QMetaType::Bool || b.typeId() == QMetaType::Bool) return (a.toDouble() != 0) == (b.toDouble() != 0);
    return a.toDouble() == b.toDouble();
  }
  return a == b;
}

}  // namespace cimbra
