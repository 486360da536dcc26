/*
 * Builds and shows the About box of a control library: a heading, a link, the version and an OK
 * button on a white, fixed-size dialog. CrearAcerca assembles it and MostrarAcerca runs it
 * modally. The link's target is a module-wide string set through FijarDireccionFabricante and read
 * at the moment of the click, so it can be set before or after the dialog is created.
 */
#include "controls/base/AcercaVyr.h"

#include <QDesktopServices>
#include <algorithm>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "controls/base/Fuentes.h"
#include "controls/base/Twips.h"
#include "platform/drawing/ColorQt.h"

namespace cimbra {

namespace {

// The string is built on first use, so it can be set even during static initialisation of other
// units.
QString& Direccion() {
  static QString d;
  return d;
}

// Red sits in the lowest byte: 0x3A is 58, 0x65 is 101 and 0x98 is 152.
constexpr uint32_t kColorFabricante = 0x0098653Au;  // red 58, green 101, blue 152

}  // namespace

void FijarDireccionFabricante(const QString& direccion) { Direccion() = direccion; }

QDialog* CrearAcerca(const QString& titulo, QWidget* padre, VersionLibreria v) {
  auto* d = new QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The dialog deletes itself on closing, so callers must neither delete it nor use the pointer
  // afterwards.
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
  // Qt paints anchors with the palette's Link colour, not WindowText, so the blue is written into
  // the markup.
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
  // The label does not open links by itself; the "#" target just makes it emit linkActivated. An
  // empty address goes straight to the warning without trying to open anything.
  QObject::connect(enlace, &QLabel::linkActivated, d, [d] {
    const QUrl url(Direccion());
    if (Direccion().isEmpty() || !QDesktopServices::openUrl(url))
      QMessageBox::warning(d, QStringLiteral("Err.Number = 0"), QStringLiteral("    "));
  });
  // The form's places in twips, on a client area of 6420 x 3930; a text that the place would
  // clip keeps its natural size from the same corner (right-aligned texts grow to the left).
  auto colocar = [](QWidget* w, const QRect& lugar, bool haciaIzquierda = false) {
    const QSize natural = w->sizeHint();
    QRect r = lugar;
    if (natural.width() > r.width()) {
      // QRect::right() is left + width - 1, hence the + 1. With left 100, width 50 and a natural
      // width of 70, right is 149 and the new left is 80, which keeps the right edge in place.
      if (haciaIzquierda) r.setLeft(r.right() + 1 - natural.width());
      else r.setWidth(natural.width());
    }
    r.setHeight(std::max(r.height(), natural.height()));
    w->setGeometry(r);
  };
  // Placed after the fonts are set, since sizeHint depends on them.
  colocar(fabricante, RectTwips(2490, 690, 2205, 465));
  colocar(enlace, RectTwips(4020, 1200, 2265, 315), true);
  colocar(version, RectTwips(2280, 1980, 3915, 225));
  colocar(ok, RectTwips(4500, 3270, 1485, 375));
  d->setFixedSize(PixelesDeTwips(6420), PixelesDeTwips(3930));
  ok->setFocus();
  return d;
}

void MostrarAcerca(const QString& titulo, VersionLibreria version) {
  QDialog* d = CrearAcerca(titulo, nullptr, version);
  // exec blocks until the box closes and then deletes it, so d is dangling from here on.
  d->exec();
}

}  // namespace cimbra
