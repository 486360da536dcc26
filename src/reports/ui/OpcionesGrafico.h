#pragma once
// The drawing-report options: OpcionGraficoE (which elements, which colour rendering) before a
// window stores its report pictures, and ImpreImagenes (pictures or not, colour rendering)
// before the rigid-strip window fills its report. Both answer in EstadoReportes.h's variables.
#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace cimbra {

class VyrToolTip;

class OpcionGraficoE : public QDialog {
 public:
  explicit OpcionGraficoE(QWidget* padre = nullptr);
  void Aceptar();  // writes OpcionColorGrafico, OpcionAlcanceGrafico(0), RespuestaOpcionGrafico = -1

  QRadioButton* Todas;           // Option2 "Gráficos de Todas las Vuzoduzurer"
  QRadioButton* Seleccionada;    // Option1
  QRadioButton* Colores[3];      // QzOption1, QzOption3, QzOption4

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  VyrToolTip* tip_;
};

class ImpreImagenes : public QDialog {
 public:
  explicit ImpreImagenes(QWidget* padre = nullptr);
  void Retorno();  // writes OpcionImagenesReporte and OpcionColorGrafico, then closes

  QCheckBox* Exportar;           // Check1
  QRadioButton* Colores[3];

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  VyrToolTip* tip_;
};

}  // namespace cimbra
