/*
 * Sets up the real-number box on top of ControlNumerico: the constructor declares the properties
 * with their defaults and checks, and the two bag methods load and save the number. Loading passes
 * through valorLeido_, which the reader of "Value" fills and ReadProperties then hands to
 * CargarValor.
 */
#include "controls/double/VyrDouble.h"

namespace cimbra {

VyrDouble::VyrDouble(QWidget* padre)
    : ControlNumerico(false, QStringLiteral("Kesto DoubleSingle Error"), QStringLiteral("XPGetTheme"),
                      QStringLiteral("WinTheme"), padre),
      MiembrosFuenteVyr(this) {
  using C = ClaseValor;
  DeclararComunes();
  DeclararKept(QStringLiteral("MaxValue"), C::Real, 900000000000.0, Regla::Nada);
  DeclararKept(QStringLiteral("MinValue"), C::Real, -900000000000.0, Regla::Nada);
  DeclararPropiedad(QStringLiteral("DecimalPlaces"), C::Entero16, 2, QVariant(), [this](const QVariant& v) {
    // The check comes before Guardar, so a refused count leaves the stored one in place.
    if (v.toInt() < 0) {
      Aviso(QStringLiteral("The property  value is not valid    "), false);
      return;
    }
    Guardar(QStringLiteral("DecimalPlaces"), v);
    Notificar(QStringLiteral("DecimalPlaces"));
    Redisponer();
  });
  DeclararApariencia();
  DeclararPropiedad(QStringLiteral("ButtonSpinIncrement"), C::Real, 1.0, QVariant(), [this](const QVariant& v) {
    if (v.toDouble() < 0) {
      Aviso(QStringLiteral("The property  value is not valid    "), false);
      return;
    }
    FijarSinPintar(QStringLiteral("ButtonSpinIncrement"), v);
  });
  DeclararKept(QStringLiteral("ButtonSpinMax"), C::Real, 100.0, Regla::Nada);
  DeclararKept(QStringLiteral("ButtonSpinMin"), C::Real, 0.0, Regla::Nada);
  DeclararKept(QStringLiteral("ButtonSpinEdit"), C::Entero16, 0, Regla::Nada);
  DeclararKept(QStringLiteral("Locked"), C::Logico, false, Regla::Repintar);
  LeerClaveEnSuLugar(QStringLiteral("Value"), C::Texto, QStringLiteral("0.00"), [this](const QVariant& v) { valorLeido_ = v.toString(); });
  IniciarTexto(QStringLiteral("0.00"));
}

bool VyrDouble::ReadProperties(const BolsaPropiedades& bolsa) {
  // Cleared first, so that a text left from an earlier load cannot pass for this one's; if no text
  // is read during this call, the method returns false.
  valorLeido_.reset();
  if (!ControlNumerico::ReadProperties(bolsa) || !valorLeido_) return false;
  CargarValor(*valorLeido_);
  return true;
}

void VyrDouble::WriteProperties(BolsaPropiedades& bolsa) const {
  ControlNumerico::WriteProperties(bolsa);
  const auto v = Numero();
  if (!v) return;  // a text that is no number is not saved
  const int n = std::max(0, DecimalPlaces());
  // With 2 places the pattern is "0.00", so 12.5 is saved as "12.50".
  bolsa.Escribir(QStringLiteral("Value"), Formato(*v, QStringLiteral("0.") + QString(n, QLatin1Char('0'))),
                 QStringLiteral("0.00"));
}

}  // namespace cimbra
