#pragma once
// The program's start: the splash window prepares the data folders and shows the wallpaper,
// and 800 ms after it is activated hands over to the main window.
#include <QStringList>
#include <QWidget>

class QApplication;
class QLabel;
class QTimer;

namespace cimbra {

class VyrPicture;

int EjecutarPrograma(QApplication& app);

// Puts a wallpaper (the file at `camino`, at its own size, with `efecto`) into a window's picture
// control, keeping what was set on it before.
void CargarTapiz(VyrPicture* imagen, const QString& camino, int efecto);
// Sets the picture's sizing for a placement; a sizing it already has is not set again where that
// would only render the same picture once more.
void AjustarTapizA(VyrPicture* imagen, int ajuste);

class Splash : public QWidget {
  Q_OBJECT
 public:
  explicit Splash(QWidget* padre = nullptr);
  const QStringList& Fallos() const { return fallos_; }
  QLabel* LineaUsuario() const { return qzLabel2_; }
  VyrPicture* Imagen() const { return image1_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void Activar();
  void Entregar();
  void LeerTapiz();

  QLabel* qzLabel2_;
  VyrPicture* image1_;
  QTimer* timer1_;
  QStringList fallos_;
  bool cargando_ = true;
  bool leido_ = false;
  bool activado_ = false;
};

}  // namespace cimbra
