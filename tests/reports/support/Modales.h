#pragma once
// Answers the program's modal windows while a test drives a dialog: every message box that
// appears is recorded and answered, every other modal window of the given kinds is closed.
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QWidget;

namespace cimbra::prueba {

struct MensajeVisto {
  QString texto;
  QString encabezado;
  QString ventana;
};

class Respondedor : public QObject {
 public:
  // `respuesta`: what every message box answers (1 "Sí", 0 "No"/"Aceptar").
  explicit Respondedor(int respuesta = 0);
  QList<MensajeVisto> mensajes;
  int respuesta;
  // Called with every other modal window that shows; one it leaves open is then cancelled.
  std::function<void(QWidget*)> alVerVentana;
  QStringList ventanasVistas;

 private:
  void Revisar();
  QTimer timer_;
};

}  // namespace cimbra::prueba
