#pragma once
// The drawing-report options: OpcionGraficoE (which elements, which colour rendering) before a
// window stores its report pictures, and ImpreImagenes (pictures or not, colour rendering)
// before the rigid-strip window fills its report. Both answer in EstadoReportes.h's variables.
#include <QDialog>

namespace cimbra {

class VyrButton;
class VyrCheck;
class VyrOption;
class VyrToolTip;

// The report pictures' effect (EfectosImagen.h) for a colour choice OpcionColorGrafico; the
// emphasised (1) and grey (2) choices swap their numbers; -1 for any other value: effect unchanged.
int EfectoDeColor(int opcionColor);

// Built from the program's own option and picture-button controls. Esc cancels; Enter on an
// option does nothing: only the accept button accepts.
class OpcionGraficoE : public QDialog {
 public:
  explicit OpcionGraficoE(QWidget* padre = nullptr);
  void Aceptar();  // writes OpcionColorGrafico, OpcionAlcanceGrafico(0), RespuestaOpcionGrafico = -1

  VyrOption* Todas;              // Option2 "Gráficos de Todas las Vuzoduzurer"
  VyrOption* Seleccionada;       // Option1
  VyrOption* Colores[3];         // QzOption1, QzOption3, QzOption4
  VyrOption* Resaltado;          // QzOption2 "Imprimir Resaltado", kept hidden; value 1
  VyrButton* BotonAceptar;       // QzButton8
  VyrButton* BotonCancelar;      // QzButton6

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  VyrToolTip* tip_;
};

class ImpreImagenes : public QDialog {
 public:
  explicit ImpreImagenes(QWidget* padre = nullptr);
  void Retorno();  // writes OpcionImagenesReporte and OpcionColorGrafico, then closes

  VyrCheck* Exportar;            // Check1
  VyrOption* Colores[3];        // QzOption1, QzOption3, QzOption4

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  VyrToolTip* tip_;
};

}  // namespace cimbra
