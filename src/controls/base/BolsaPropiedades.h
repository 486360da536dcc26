#pragma once
// The property bag in which a control keeps its persisted properties. Keys are
// matched without regard to case (stored layouts write them in lower case); a value
// equal to its default is not written, and a missing key reads as its default.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>

namespace cimbra {

class BolsaPropiedades {
 public:
  BolsaPropiedades() = default;
  BolsaPropiedades(std::initializer_list<std::pair<QString, QVariant>> valores);

  QVariant Leer(const QString& clave, const QVariant& defecto) const;
  // Writes the value, or removes the key when the value equals its default.
  void Escribir(const QString& clave, const QVariant& valor, const QVariant& defecto);

  bool Contiene(const QString& clave) const;
  void Quitar(const QString& clave);
  int Cantidad() const { return valores_.size(); }
  // The keys as they were written (original case), in the order they were first written.
  QStringList Claves() const;

  // Equality as the bag sees it: numbers compare by value whatever their type.
  static bool Iguales(const QVariant& a, const QVariant& b);

 private:
  struct Entrada {
    QString clave;
    QVariant valor;
  };
  QHash<QString, Entrada> valores_;  // by lower-case key
  QStringList orden_;                // lower-case keys, in writing order
};

}  // namespace cimbra
