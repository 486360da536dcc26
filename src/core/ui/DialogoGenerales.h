#pragma once
// "DATOS GENERALES" of the footing-like windows: allowable pressure, f'c, fy, cover and
// self-weight factor in one frame, written into the one row at which the opener's
// RecordsetGenerales stands and into DatosGeneralesDiseno. A cover that leaves the designs no
// effective depth is refused before anything is written. A window that keeps more in that row
// (the footings' load factor) adds its rows under these and its fields through the hooks.
#include <QDialog>
#include <QString>
#include <array>

class QGridLayout;
class QVBoxLayout;

namespace cimbra {

class Registros;
class VyrButton;
class VyrDouble;
class VyrLong;
class VyrToolTip;
struct DatosGeneralesDisenoT;

class DialogoGenerales : public QDialog {
  Q_OBJECT

 public:
  void Aceptar();  // QzButton8

  VyrDouble* Double1 = nullptr;  // Qadm
  VyrLong* Long2 = nullptr;      // f'c
  VyrLong* Long3 = nullptr;      // fy
  VyrDouble* Double2 = nullptr;  // cover
  VyrDouble* Double3 = nullptr;  // self-weight factor
  VyrButton* QzButton8 = nullptr;
  VyrButton* QzButton6 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 protected:
  struct Forma {
    QString nombre;                  // the dialog's object name
    int anchoTwips = 0, altoTwips = 0;
    int decimalesRecubrimiento = 2;
    QString recubrimiento;           // the cover's caption
    std::array<int, 5> etiquetas{};  // the number in each row's label name "QzLabel1_N", Qadm first
  };

  // The frame with its five rows; the window adds its own rows to Rejilla() from row 5, then
  // calls Terminar(), which adds the buttons and fills the five boxes.
  DialogoGenerales(QWidget* padre, const Forma& forma);
  QWidget* Marco() const { return marco_; }
  QGridLayout* Rejilla() const { return rejilla_; }
  void Terminar();

  // The window's own fields of the row and of DatosGeneralesDiseno.
  virtual bool FijarAdicional(Registros& /*fila*/) { return true; }
  virtual void GuardarAdicional(DatosGeneralesDisenoT& /*datos*/) {}

 private:
  QWidget* marco_ = nullptr;
  QGridLayout* rejilla_ = nullptr;
  QVBoxLayout* raiz_ = nullptr;
};

}  // namespace cimbra
