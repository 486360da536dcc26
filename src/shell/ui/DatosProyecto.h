#pragma once
// The project data dialog (the row of table "Proyecto") and its date picker.
#include <QDialog>

class QCalendarWidget;

namespace cimbra {

class VyrDate;
class VyrMText;
class VyrOption;
class VyrText;
class VyrButton;

class DatosProyecto : public QDialog {
  Q_OBJECT

 public:
  explicit DatosProyecto(QWidget* padre = nullptr);
  ~DatosProyecto() override;

  VyrText* Text1() const { return text1_; }
  VyrText* Text2() const { return text2_; }
  VyrDate* Date1() const { return date1_; }
  VyrText* Text3() const { return text3_; }
  VyrMText* Text4() const { return text4_; }
  VyrOption* Option1() const { return option1_; }
  VyrOption* Option2() const { return option2_; }
  VyrButton* Aceptar() const { return qzButton2_; }
  VyrButton* Cancelar() const { return qzButton1_; }
  VyrButton* BotonFecha() const { return fecha_; }

  void AceptarDatos();
  void ElegirFecha();

 private:
  VyrText* text1_;
  VyrText* text2_;
  VyrDate* date1_;
  VyrButton* fecha_;
  VyrText* text3_;
  VyrMText* text4_;
  VyrOption* option1_;
  VyrOption* option2_;
  VyrButton* qzButton4_;
  VyrButton* qzButton2_;
  VyrButton* qzButton1_;
};

class Calendario : public QDialog {
  Q_OBJECT

 public:
  explicit Calendario(QWidget* padre = nullptr);

  QCalendarWidget* Calendario1() const { return calendario_; }
  void AceptarFecha();
  // Day styles of the shown month: weekends 2, other days 3, today 1.
  void ColoresCalendario();
  // 1 today, 2 Saturday or Sunday, 3 other days (of the shown month).
  int EstiloDia(const QDate& dia) const;

 private:
  QCalendarWidget* calendario_;
};

}  // namespace cimbra
