#pragma once
// The spreadsheet options asked before every workbook export ("EXPORTAR A MS EXCEL"), and the
// protocol of a window's spreadsheet button around them.
#include <QDialog>

namespace cimbra {

class LibroExcel;
class VyrButton;
class VyrCheck;
class VyrCombo;
class VyrLabel;
class VyrPanel;
class VyrToolTip;

class OpcionImpreExcel2 : public QDialog {
 public:
  explicit OpcionImpreExcel2(QWidget* padre = nullptr);
  void Exportar();   // writes the choices, RespuestaExcel = -1, closes
  void Procesos();   // counts the spreadsheet processes of ours and offers to close them

  VyrCheck* Colores;         // Check1 "Formato en Colores"
  VyrCheck* Inmovilizar;     // Check2 "Inmovilizar  Paneles"
  VyrCheck* SinRecuadro;     // QzCheck3 "Formato sin Recuadro"
  VyrCombo* Letra;           // Combo2, sorted
  VyrLabel* Muestra;         // SSpanel5 "AaBbYyZz"
  VyrPanel* Usuario;         // Text1
  VyrButton* BotonProcesos;  // VyrButton1 "Procesos"
  VyrButton* Cancelar;       // Command1
  VyrButton* BotonExportar;  // Command2 "Exportar"
  VyrButton* Directorio;     // QzButton2

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  VyrToolTip* tip_;
};

// The warning of "Procesos" for `cuenta` running processes, in capitals.
QString TextoAvisoProcesos(int cuenta);

// The filter of every workbook's save dialog, as "description|pattern".
inline QString FiltroLibroExcel() { return QStringLiteral("Archivos Excel (*.xlsx)|*.xlsx;"); }

// A window's spreadsheet button: the options dialog, then the save dialog ("Exportar Pantalla
// Actual a EXCEL", .xlsx, in ReportesExportados). Returns the chosen path, or an empty text when
// either was cancelled (RespuestaExcel is then 0). `filtro` is the save dialog's, as "desc|pattern".
// `opcionesAceptadas`, when given, tells a cancelled save dialog from refused options.
QString PedirArchivoExcel(QWidget* padre, const QString& filtro = FiltroLibroExcel(),
                          bool* opcionesAceptadas = nullptr);

// The end of a workbook export: saves over `ruta`, then asks "¿Desea Abrir el Archivo Creado de
// Excel?" and opens the workbook with the desktop's handler on "Sí". A failed save is reported
// ("Error: n..." with its description) and nothing is asked. RespuestaExcel goes back to 0.
bool TerminarExportacionExcel(const LibroExcel& libro, const QString& ruta);

// The workbook shown to the user: opened with the desktop's handler (the original maximised the
// spreadsheet window it had left open, captioned "Tolvek 2120").
void MaximizarExcel(const QString& ruta);

}  // namespace cimbra
