#pragma once
// The report dialog: previews and prints a result report (ImpreReport, template by
// IndiceReporte) or a drawing report (ImpreGrafico, template by GraficosZapatas and
// HojaGraficoLosaF), or exports it to PDF, XLSX, RTF or HTML. The window has filled the
// working report database before it opens the dialog; the dialog stays open after each run.
#include <QDialog>

namespace cimbra {

class VyrOption;
class VyrToolTip;

class ImpreReport : public QDialog {
 public:
  enum class Clase { Resultados, Graficos };
  explicit ImpreReport(Clase clase = Clase::Resultados, QWidget* padre = nullptr);

  // Output kind of the selected option (TipoSalidaReporte's values: 0 preview, 1 PDF, 2 HTML,
  // 3 spreadsheet, 4 word processor) and its selection.
  int TipoSeleccionado() const;
  void Seleccionar(int tipo);
  // "Exportar": save dialog for the file kinds, then the template, the working database,
  // and the viewer or the file. Returns true when a preview was shown or a file written.
  bool Exportar();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  Clase clase_;
  VyrOption* opciones_[5];  // in the dialog's order: preview, PDF, XLS, RTF, HTML
  VyrToolTip* tip_;
};

// The drawing-report dialog (ImpreGrafico).
inline ImpreReport* NuevoImpreGrafico(QWidget* padre = nullptr) {
  return new ImpreReport(ImpreReport::Clase::Graficos, padre);
}

}  // namespace cimbra
