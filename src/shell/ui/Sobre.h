#pragma once
// The About window and the technical-support window.
#include <QDialog>

class QLabel;

namespace cimbra {

class Sobre : public QDialog {
  Q_OBJECT
 public:
  explicit Sobre(QWidget* padre = nullptr);
  QLabel* LblVersion() const { return lblVersion_; }
  QLabel* SSPanel1() const { return ssPanel1_; }

 private:
  QLabel* lblVersion_;
  QLabel* ssPanel1_;
};

class Soporte : public QDialog {
  Q_OBJECT
 public:
  explicit Soporte(QWidget* padre = nullptr);
};

}  // namespace cimbra
