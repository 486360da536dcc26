#pragma once
// A shown, active dialog laid out in one column that ends with a default "OK" button, for the
// tests of which keys a control keeps and which reach the dialog's buttons.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace cimbra {

struct DialogoConAceptar {
  QDialog dialogo;
  QVBoxLayout* capa = new QVBoxLayout(&dialogo);

  // Adds `w` to the column; call before Mostrar.
  void Agregar(QWidget* w) { capa->addWidget(w); }
  // Adds the default button, shows the dialog and makes it the active window.
  void Mostrar() {
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialogo);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialogo, &QDialog::accept);
    capa->addWidget(ok);
    dialogo.setResult(-1);
    dialogo.show();
    dialogo.activateWindow();
    QApplication::setActiveWindow(&dialogo);
  }
};

}  // namespace cimbra
