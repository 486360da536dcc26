#pragma once
// Compact and repair: the user picks a folder and ticks project files; each is compacted into a
// temporary copy and the checked copy takes its place.
#include <QDialog>

class QFileSystemModel;
class QLabel;
class QListWidget;
class QTreeView;

namespace cimbra {

class VyrProgressBar;

class VyrButton;
class VyrPanel;

class Compactar1 : public QDialog {
  Q_OBJECT

 public:
  explicit Compactar1(QWidget* padre = nullptr);

  QString CarpetaActual() const { return carpeta_; }
  void FijarCarpeta(const QString& carpeta);
  QListWidget* Archivos() const { return fileView1_; }
  VyrProgressBar* Progreso() const { return progressBar1_; }
  VyrButton* Aceptar() const { return command2_; }
  void MarcarTodas(bool marcar);
  void Compactar();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void LlenarArchivos();
  void MostrarCarpetaEnArbol();

  QString carpeta_;
  QFileSystemModel* modelo_;
  QTreeView* folderView1_;
  QListWidget* fileView1_;
  VyrButton* command2_;
  VyrPanel* container_;
  VyrProgressBar* progressBar1_;
  QLabel* qzLabel1_;
};

}  // namespace cimbra
