#include "controls/long/VyrLong.h"

namespace cimbra {

VyrLong::VyrLong(QWidget* padre)
    : ControlNumerico(true, QStringLiteral("Kesto LongInteger Error"), QStringLiteral("WinGetTheme"),
                      QStringLiteral("XPTheme"), padre),
      MiembrosFuenteVyr(this) {
  using C = ClaseValor;
  DeclararComunes();
  DeclararKept(QStringLiteral("MaxValue"), C::Real, 2147483647.0, Regla::Nada);
  DeclararKept(QStringLiteral("MinValue"), C::Real, -2147483648.0, Regla::Nada);
  DeclararApariencia();
  DeclararKept(QStringLiteral("ButtonSpinEdit"), C::Entero16, 0, Regla::Nada);
  DeclararKept(QStringLiteral("Locked"), C::Logico, false, Regla::Repintar);
  DeclararPropiedad(QStringLiteral("ButtonSpinIncrement"), C::Entero32, 1, QVariant(), [this](const QVariant& v) {
    if (v.toInt() < 0) {
      Aviso(QStringLiteral("The property  value is not valid    "), false);
      return;
    }
    FijarSinPintar(QStringLiteral("ButtonSpinIncrement"), v);
  });
  DeclararKept(QStringLiteral("ButtonSpinMax"), C::Entero32, 100, Regla::Nada);
  DeclararKept(QStringLiteral("ButtonSpinMin"), C::Entero32, 0, Regla::Nada);
  IniciarTexto(QStringLiteral("0"));
}

bool VyrLong::ReadProperties(const BolsaPropiedades& bolsa) {
  if (!ControlNumerico::ReadProperties(bolsa)) return false;
  // The stored text goes in as it was saved; the layout pass formats it again.
  CargarValor(bolsa, QStringLiteral("0"));
  return true;
}

void VyrLong::WriteProperties(BolsaPropiedades& bolsa) const {
  ControlNumerico::WriteProperties(bolsa);
  // Stored as the plain number, without grouping, so that any locale reads it back the same.
  const QString valor = Value();
  bolsa.Escribir(QStringLiteral("Value"), valor.isEmpty() ? Texto() : valor, QStringLiteral("0"));
}

}  // namespace cimbra
