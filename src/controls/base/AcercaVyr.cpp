#include "controls/base/AcercaVyr.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "controls/base/Fuentes.h"
#include "platform/drawing/ColorQt.h"

namespace cimbra {

namespace {

QString& Direccion() {
  static QString d;
  return d;
}

constexpr uint32_t kColorFabricante = 0x0098653Au;  // red 58, green 101, blue 152

}  // namespace

void FijarDireccionFabricante(const QString& direccion) { Direccion() = direccion; }

QDialog* CrearAcerca(const QString& titulo, QWidget* padre, VersionLibreria v) {
  auto* d = new QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->setWindowTitle(titulo);
  d->setAutoFillBackground(true);
  QPalette pal = d->palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, Qt::black);
  d->setPalette(pal);
  const QColor azul = ColorQt(kColorFabricante);
  auto* fabricante = new QLabel(QStringLiteral("Vyrtek"), d);
  fabricante->setObjectName(QStringLiteral("Label4"));
  fabricante->setFont(FuenteVyr(QStringLiteral("Arial"), 20.25, true));
  auto* enlace = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:%1\">ActiveX Controls.</a>").arg(azul.name()), d);
  enlace->setObjectName(QStringLiteral("Label5"));
  enlace->setFont(FuenteVyr(QStringLiteral("Arial"), 12, true));
  QPalette azulPal = fabricante->palette();
  azulPal.setColor(QPalette::WindowText, azul);
  fabricante->setPalette(azulPal);
  auto* version = new QLabel(QStringLiteral("Version: %1.%2.%3").arg(v.mayor).arg(v.menor).arg(v.revision), d);
  version->setObjectName(QStringLiteral("Label1"));
  version->setAlignment(Qt::AlignCenter);
  version->setFont(FuenteVyr(QStringLiteral("Arial"), 9));
  auto* ok = new QPushButton(QStringLiteral("OK"), d);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setFont(FuenteVyr(QStringLiteral("Arial"), 9));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
  QObject::connect(enlace, &QLabel::linkActivated, d, [d] {
    const QUrl url(Direccion());
    if (Direccion().isEmpty() || !QDesktopServices::openUrl(url))
      QMessageBox::warning(d, QStringLiteral("Err.Number = 0"), QStringLiteral("    "));
  });
  auto* capa = new QVBoxLayout(d);
  capa->setContentsMargins(24, 24, 24, 16);
  capa->addWidget(fabricante, 0, Qt::AlignHCenter);
  capa->addWidget(enlace, 0, Qt::AlignRight);
  capa->addSpacing(24);
  capa->addWidget(version);
  capa->addStretch(1);
  auto* fila = new QHBoxLayout;
  fila->addStretch(1);
  fila->addWidget(ok);
  capa->addLayout(fila);
  // The form's client area is 6420 x 3930 twips.
  d->resize(428, 262);
  ok->setFocus();
  return d;
}

void MostrarAcerca(const QString& titulo, VersionLibreria version) {
  QDialog* d = CrearAcerca(titulo, nullptr, version);
  d->exec();
}

}  // namespace cimbra
