#include "core/ui/VentanasRevision.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace cimbra {

namespace {

QMap<QString, VentanaRevision>& ventanasRevision() {
  static QMap<QString, VentanaRevision> t;
  return t;
}

QMap<QString, VentanaRevision>& ventanasDisenoRevision() {
  static QMap<QString, VentanaRevision> t;
  return t;
}

// Waits for the modal dialog that `abrir` opens (polled, since it opens inside its own event
// loop), visits it and closes it with done(0), which no close rule of the dialog refuses.
bool VisitarModal(const AperturaModal& abrir, const std::function<void(QWidget*)>& revisar) {
  bool visto = false;
  QElapsedTimer reloj;
  reloj.start();
  auto* sondeo = new QTimer;
  sondeo->setInterval(10);
  QObject::connect(sondeo, &QTimer::timeout, [&, sondeo] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w && reloj.elapsed() < 5000) return;
    sondeo->stop();
    if (!w) return;
    visto = true;
    revisar(w);
    if (auto* d = qobject_cast<QDialog*>(w)) d->done(0);
    else w->close();
  });
  sondeo->start();
  abrir();
  delete sondeo;
  return visto;
}

}  // namespace

void RegistrarVentanaRevision(const QString& nombre, FabricaVentana fabrica) {
  if (fabrica) ventanasRevision().insert(nombre, {nombre, std::move(fabrica), {}});
  else ventanasRevision().remove(nombre);
}

void RegistrarDialogoRevision(const QString& nombre, AperturaModal abrir) {
  if (abrir) ventanasRevision().insert(nombre, {nombre, {}, std::move(abrir)});
  else ventanasRevision().remove(nombre);
}

QList<VentanaRevision> VentanasRevision() { return ventanasRevision().values(); }

void RegistrarVentanaDisenoRevision(const QString& nombre, FabricaVentana fabrica) {
  if (fabrica) ventanasDisenoRevision().insert(nombre, {nombre, std::move(fabrica), {}});
  else ventanasDisenoRevision().remove(nombre);
}

QList<VentanaRevision> VentanasDisenoRevision() { return ventanasDisenoRevision().values(); }

bool VisitarVentana(const VentanaRevision& ventana, const std::function<void(QWidget*)>& revisar) {
  if (!ventana.fabrica) return ventana.modal && VisitarModal(ventana.modal, revisar);
  auto dueno = std::make_unique<QWidget>();
  dueno->setObjectName(QStringLiteral("DuenoRevision"));
  QPointer<QWidget> w;
  try {
    w = ventana.fabrica(dueno.get());
  } catch (...) {
    return false;  // a window whose data cannot be read did not open; the caller says which
  }
  if (!w) return false;
  revisar(w);
  delete w.data();  // before its owner: its own closing steps still find what they use
  return true;
}

}  // namespace cimbra
