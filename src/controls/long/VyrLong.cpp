#include "controls/long/VyrLong.h"

namespace cimbra {

VyrLong::VyrLong(QWidget* padre)
    : ControlNumerico(true, QStringLiteral("Kesto LongInteger Error"), QStringLiteral("WinGetTheme"),
                      QStringLiteral("XPTheme"), padre),
      MiembrosFuenteVyr(this) {
  using C = ClaseValor;
  DeclararComunes();
  LeerClaveEnSuLugar(QStringLiteral("Value"), C::Texto, QStringLiteral("0"), [this](const QVariant& v) { valorLeido_ = v.toString(); });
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
  valorLeido_.reset();
  const bool ok = ControlNumerico::ReadProperties(bolsa);
  // The stored text goes in as it was saved; the layout pass formats it again. A key that ends the
  // read after it leaves it loaded.
  if (valorLeido_) CargarValor(*valorLeido_);
  return ok;
}

void VyrLong::WriteProperties(BolsaPropiedades& bolsa) const {
  ControlNumerico::WriteProperties(bolsa);
  // Stored as the plain number, without grouping, so that any locale reads it back the same.
  const QString valor = Value();
  bolsa.Escribir(QStringLiteral("Value"), valor.isEmpty() ? Texto() : valor, QStringLiteral("0"));
}

}  // namespace cimbra
