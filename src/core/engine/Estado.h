#pragma once
// Program-wide state shared by the windows: the module data of the program's
// general modules. One UI thread only, so plain globals.
#include <QDate>
#include <QString>
#include <cstdint>

namespace cimbra {

// Project and dialog state.
inline QString UsuarioPrograma;          // installation setting, shown on splash/main window and in report headings
inline QString CaminoProyecto;           // full path of the open project file
inline QString TituloProyecto;           // its file name; blank means no project chosen
inline int16_t ProyectoNuevo = 0;        // -1 while the project data dialog is shown for a new project
inline QString MensajeCaja;              // caller-side text of the message box
inline int16_t RespuestaCaja = 0;        // caller-side answer of the message box

// Separators: the program works in the C locale ("." decimals, "," thousands).
inline QString SeparadorDecimal = QStringLiteral(".");
inline QString SeparadorMiles = QStringLiteral(",");

// Drawing state: one zoom and pan set for the whole program.
inline int16_t OpcionCuadricula = -1;    // -1 background grid on, 0 off
inline double FactorZoom = 1.0;          // 1.0 = whole drawing fitted; steps of 0.1; floor 0.2
inline float DesplazamientoX = 0.0f;     // pan offsets in surface pixels
inline float DesplazamientoY = 0.0f;
inline int VentanaActiva = 0;            // window whose drawing is exported (0 isolated footings)
inline int16_t ModoExportacion = 0;      // -1 while drawing off-screen for export or report pictures
inline uint8_t ModoReporteGrafico = 0;   // 1 while the drawing report's pictures are drawn
inline uint8_t DibujoParaExcel = 0;      // 1 while a wall drawing is drawn for a workbook picture

struct EscalaDibujoT {
  double EscalaBase = 0.0;     // metres per pixel at zoom 1.0
  double FactorTexto = 0.0;    // font sizes are points x FactorTexto
  double FactorSimbolo = 0.0;  // symbol sizes and pixel offsets x FactorSimbolo
  // The share of its fitted scale the last drawing at zoom 1 was drawn at: the zoom enlarges that
  // drawing. Kept here so that a picture drawn for an export, saved and restored with the rest,
  // leaves the screen's zoom as it was.
  double ReduccionZoom = 1.0;
};
inline EscalaDibujoT EscalaDibujo;

// Settings file values (wallpaper and tooltips).
inline QString CaminoTapiz;
inline uint8_t AlineacionVertical = 0;    // 0 centred, 1 top, 2 bottom
inline uint8_t AlineacionHorizontal = 0;  // 0 left, 1 centred, 2 right
inline int16_t AjustarTapiz = 0;          // -1 fit the picture to the window
inline uint8_t EfectoTapiz = 0;           // picture effect index 0..27

struct ConfiguracionToolTipsT {
  uint8_t TamanoLetra = 4;         // size index
  uint32_t ColorFondo = 14087423;  // RGB with red in the low byte
  uint32_t ColorLetra = 0;
  int16_t Centrado = 0;
  int16_t Tradicional = 0;         // -1 standard rectangular tips, 0 balloon tips
};
inline ConfiguracionToolTipsT ConfiguracionToolTips;

// Spreadsheet version found at start-up; our workbooks are always .xlsx, so above 11.
inline uint8_t VersionExcel[1] = {16};

// General design data of the open design window.
struct DatosGeneralesDisenoT {
  double Qadm = 2.0;       // kgf/cm2
  int32_t FC = 250;        // kgf/cm2
  int32_t FY = 4200;       // kgf/cm2
  double D8 = 0.05;        // cover, m
  double FactorB = 1.0;    // self-weight factor of footings
  double PesoC = 2.5;      // concrete unit weight, tf/m3
  double FS = 1.55;        // service to factored load factor
  double PesoMuro = 2.0;   // tf/m3
  double Balasto = 2000;   // subgrade modulus, tf/m3
  double Shear = 0.0;
  double Punzonado = 0.0;
};
inline DatosGeneralesDisenoT DatosGeneralesDiseno;

struct DatosGeneralesProyectoT {
  QString Proyecto;
  QString Descripcion;
  QString Fecha;           // "dd/MM/yyyy"
  QString Calculista;
  QString Responsable;
  QString Recomendaciones;
  uint8_t OpcionDiametro = 0;  // 0 inch bar names, 1 designations
};
inline DatosGeneralesProyectoT DatosGeneralesProyecto;
inline uint8_t OpcionDiametroBarras = 0;

// Shell state read by the design windows and their dialogs.
inline uint8_t ModoCombinadaDatos = 0;   // 0 rectangular, 1 trapezoidal form of the combined-footing data dialog
inline uint8_t ModoFranjaRigida = 0;     // 0 footing strips, 1 strips of a rigid mat
inline uint8_t TipoRenombrar = 0;        // element kind 0..11 of the rename dialog
inline QString TablaRenombrar;           // when set, the list table the rename dialog searches instead of the kind's
inline QString NombreNuevo;              // the accepted new name of the rename dialog
inline uint8_t OpcionArchivoPeck = 0;    // 0 open an existing sand file, 1 create a new one
inline uint8_t GraficosZapatas = 0;      // drawing report in work (1 isolated footings); 0 at every main-window activation
inline QString ArchivoAyuda;             // full path of the help file; empty when it is missing
inline QDate FechaCalendario;            // date handed to the calendar and back

}  // namespace cimbra
