#pragma once
// The mat's small dialogs: the report choices, the title, the sheet of the printed drawings and
// the new-mat dialog.
#include <QDialog>

#include "diseno/ui/DialogoNuevoElemento.h"

class QKeyEvent;

namespace cimbra {

class VyrButton;
class VyrCheck;
class VyrCombo;
class VyrOption;
class VyrText;
class VyrToolTip;

// Two options in the frame "Seleccione la Opción", accept and cancel; Esc closes.
class DialogoOpcionLosaF : public QDialog {
  Q_OBJECT

 public:
  DialogoOpcionLosaF(QWidget* padre, const QString& nombre, const QString& titulo, const QString& opcion1,
                     const QString& opcion2);

  virtual void Aceptar() = 0;  // QzButton2

  VyrOption* QzOption1 = nullptr;
  VyrOption* QzOption2 = nullptr;
  VyrButton* QzButton2 = nullptr;  // accept
  VyrButton* QzButton1 = nullptr;  // cancel
  VyrToolTip* Tip1 = nullptr;
};

// "REPORTE DE LOS RESULTADOS": opens the analysis or the design report and stays open.
class LosaFOpcion : public DialogoOpcionLosaF {
  Q_OBJECT
 public:
  explicit LosaFOpcion(QWidget* padre = nullptr);
  void Aceptar() override;
};

// A report choice that accepts with the first option as 0 and the second as 1 in
// OpcionReporteLosaF, then accepts.
class EleccionReporteLosaF : public DialogoOpcionLosaF {
  Q_OBJECT
 public:
  EleccionReporteLosaF(QWidget* padre, const QString& nombre, const QString& titulo, const QString& opcion1,
                       const QString& opcion2);
  void Aceptar() override;
};

// "REPORT SE RESULTADOS": member actions (0) or joint results (1).
class LosaFOpcion1 : public EleccionReporteLosaF {
  Q_OBJECT
 public:
  explicit LosaFOpcion1(QWidget* padre = nullptr);
};

// "REPORTE DEL DISEÑO": flexure (0) or shear (1).
class LosaFOpcion2 : public EleccionReporteLosaF {
  Q_OBJECT
 public:
  explicit LosaFOpcion2(QWidget* padre = nullptr);
};

// "LOSAS FLEXIBLE": the title of the mat NombreFundacion in the open project.
class LosaFTitulo : public QDialog {
  Q_OBJECT

 public:
  explicit LosaFTitulo(QWidget* padre = nullptr);
  void Aceptar();  // Button1

  VyrText* Text1 = nullptr;  // the name, not editable
  VyrText* Text2 = nullptr;  // the title, 70 characters
  VyrButton* Button1 = nullptr;
  VyrButton* Button2 = nullptr;
  VyrToolTip* Tip1 = nullptr;
};

// "EXPORTAR LOS GRÁFICOS": orientation and tabloid size of the printed mat drawings
// (HojaGraficoLosaF). No cancel button; Esc does nothing, the close box stores nothing.
class LosaFExportar : public QDialog {
  Q_OBJECT

 public:
  explicit LosaFExportar(QWidget* padre = nullptr);
  void Aceptar();  // btoRetorno

  VyrOption* Option1 = nullptr;
  VyrOption* Option2 = nullptr;
  VyrCheck* CheckT = nullptr;
  VyrButton* btoRetorno = nullptr;
  VyrToolTip* Tip1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

// "Crear Losa": a new mat generated, empty or copied from another mat of the project.
class NuevoGrid : public DialogoNuevoElemento {
  Q_OBJECT

 public:
  explicit NuevoGrid(QWidget* padre = nullptr);
  bool VerifiqueNombre(const QString& nombre) override;
  void LLeneCombo();

  VyrOption* QzOption1 = nullptr;  // generate
  VyrOption* QzOption3 = nullptr;  // copy
  VyrOption* QzOption2 = nullptr;  // empty
  VyrCombo* Combo1 = nullptr;

 protected:
  // The chosen way: the generator (which may be cancelled), an empty mat or a copy, each asked first.
  bool CrearTipo() override;
  QString MensajeExiste(const QString& nombre) const override;
};

}  // namespace cimbra
