#include "controls/double/VyrDouble.h"

namespace cimbra {

VyrDouble::VyrDouble(QWidget* padre)
    : ControlNumerico(false, QStringLiteral("Kesto DoubleSingle Error"), QStringLiteral("XPGetTheme"),
                      QStringLiteral("WinTheme"), padre) {
  using C = ClaseValor;
  DeclararComunes();
  DeclararKept(QStringLiteral("MaxValue"), C::Libre, 900000000000.0, Regla::Nada);
  DeclararKept(QStringLiteral("MinValue"), C::Libre, -900000000000.0, Regla::Nada);
  DeclararPropiedad(QStringLiteral("DecimalPlaces"), C::Entero16, 2, QVariant(), [this](const QVariant& v) {
    if (v.toInt() < 0) {
      Aviso(QStringLiteral("The property  value is not valid    "), false);
      return;
    }
    Guardar(QStringLiteral("DecimalPlaces"), v);
    Notificar(QStringLiteral("DecimalPlaces"));
    Redisponer();
  });
  DeclararApariencia();
  DeclararKept(QStringLiteral("ButtonSpinIncrement"), C::Libre, 1.0, Regla::Nada);
  DeclararKept(QStringLiteral("ButtonSpinMax"), C::Libre, 100.0, Regla::Nada);
  DeclararKept(QStringLiteral("ButtonSpinMin"), C::Libre, 0.0, Regla::Nada);
  DeclararKept(QStringLiteral("ButtonSpinEdit"), C::Entero16, 0, Regla::Nada);
  DeclararKept(QStringLiteral("Locked"), C::Logico, false, Regla::Repintar);
  IniciarTexto(QStringLiteral("0.00"));
}

QString VyrDouble::Value() const {
  const auto v = Numero();
  return v ? TextoPlano(*v, decimal_) : QString();
}

bool VyrDouble::SetValue(const QString& texto) {
  const auto v = LeerNumero(texto, decimal_, grupo_);
  if (!v) return false;
  if (FueraDeGiro(*v, Valor(QStringLiteral("ButtonSpinMax")).toDouble(), Valor(QStringLiteral("ButtonSpinMin")).toDouble()))
    return true;
  // The assignment goes through the change handling, which refuses a number above MaxValue.
  SetText(TextoPlano(RedondearLugares(*v, Lugares()), decimal_));
  MostrarValorAsignado();
  return true;
}

bool VyrDouble::ReadProperties(const BolsaPropiedades& bolsa) {
  if (!ControlNumerico::ReadProperties(bolsa)) return false;
  updating_ = true;
  SetText(bolsa.Leer(QStringLiteral("Value"), QStringLiteral("0.00")).toString());
  // A number stored under a locale with the other decimal symbol: its first grouping symbol
  // becomes the decimal one and the number is assigned again.
  const QString t = Texto();
  const int p = static_cast<int>(t.indexOf(grupo_));
  if (p >= 0) {
    const QString reparado = t.left(p) + decimal_ + t.mid(p + 1);
    if (const auto v = LeerNumero(reparado, decimal_, grupo_)) SetValue(TextoPlano(*v, decimal_));
    else SetText(reparado);
  }
  updating_ = false;
  Redisponer();
  return true;
}

void VyrDouble::WriteProperties(BolsaPropiedades& bolsa) const {
  ControlNumerico::WriteProperties(bolsa);
  const auto v = Numero();
  if (!v) return;  // a text that is no number is not saved
  const int n = std::max(0, DecimalPlaces());
  bolsa.Escribir(QStringLiteral("Value"), Formato(*v, QStringLiteral("0.") + QString(n, QLatin1Char('0'))),
                 QStringLiteral("0.00"));
}

}  // namespace cimbra
