#pragma once
// The frame every design window is built on: the list of the project's elements of the
// window's kind, the result sheet, the drawing surface with its toolbar, zoom, pan, wheel,
// keys and pop-up menu, previous/next, and the command buttons with their commands (new, edit,
// general data, rename, delete, drawing report, drawing export, result report, spreadsheet
// export, close).
//
// A window derives from it, fills a ConfiguracionMarco with its tables and texts, overrides the
// procedures of its element kind (read, design, result sheet, views, dialogs, report rows,
// workbook) and calls Cargar() at the end of its constructor. Everything the frame does follows
// one sequence for all windows; a window supplies only its differences.
//
// Shared state it keeps, as every design window does: ConexionProyecto and RecordsetLista
// (opened at load, released at close), NombreFundacion, the zoom and pan state, OpcionCuadricula,
// VentanaActiva and ModoExportacion.
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/engine/BusquedaPeralte.h"
#include "core/engine/Estado.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/EstadoDiseno.h"
#include "diseno/engine/EstadoZoom.h"
#include "diseno/engine/HojaResultados.h"
#include "diseno/engine/LibroResultados.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"

class QAction;
class QMenu;
class QToolBar;
class QLabel;

namespace cimbra {

class Conexion;
class Grid;
class Registros;
class SuperficieVentana;
class VyrButton;
class VyrPanel;
class VyrProgressBar;
class VyrToolTip;

// A command button of the frame: caption, tip title (its Tag) and tip text.
struct TextoBoton {
  QString caption;
  QString titulo;
  QString tip;
};

// A view of the drawing surface: its button on the view panel.
struct VistaMarco {
  QString objeto;    // object name of its button ("QzButton10")
  QString caption;
  QString tip;
  QString titulo = QString();  // the tip's title, where the window gives one
};

struct ConfiguracionMarco {
  QString tablaLista;            // "ZapatasD"; the list is "SELECT * FROM <tablaLista> ORDER BY Nombre"
  QString encabezadoLista;       // "Tipos Zapatas"
  QString encabezadoResultados;  // the result sheet's heading before the first design
  QString tituloVentana;         // "Vuzoduzurer Directas": the caption is its capitals + "  Proyecto:[...]"
  int ventanaActiva = 0;         // index of the window's drawing for the drawing export; it sets both export sizes
  std::vector<VistaMarco> vistas;
  TextoBoton nuevo, editar, generales, renombrar, eliminar, reporteGraficos, exportarImagen, reportes, excel,
      retorno;
  // The object names of the frame's command buttons, panels and grids, where a window's form names
  // them its own way (the combined footings call their general-data button VyrButton1: their
  // QzButton7 is a view; the mat editor's list is its Spread1, in its Panel3) or gives the name to
  // a control of its own.
  struct NombresComandos {
    QString nuevo = QStringLiteral("QzButton1"), editar = QStringLiteral("QzButton5"),
            generales = QStringLiteral("QzButton7"), renombrar = QStringLiteral("QzButton4"),
            eliminar = QStringLiteral("QzButton6"), reporteGraficos = QStringLiteral("QzButton11"),
            exportarImagen = QStringLiteral("Button1"), reportes = QStringLiteral("QzButton9"),
            retorno = QStringLiteral("QzButton2"), panelResultados = QStringLiteral("Panel3"),
            panelVistas = QStringLiteral("QzPanel3"), panelLista = QStringLiteral("Panel2"),
            lista = QStringLiteral("Spread3"), hoja = QStringLiteral("Spread1");
  } objetos;
  QString tipAnterior = QStringLiteral(" Zapata Anterior ");
  QString tipSiguiente = QStringLiteral(" Siguiente Zapata ");
  // The delete question: prefijo + Nombre + "\n" + pregunta, under `encabezadoEliminar`.
  QString prefijoEliminar, preguntaEliminar, encabezadoEliminar;
  // Renaming: the element kind of the rename dialog and every table whose Nombre follows the
  // element's name (the list table first).
  uint8_t tipoRenombrar = 0;
  QStringList tablasRenombrar;
  // Reports: the result report's index and the drawing report's template switch and title.
  int16_t indiceReporte = 0;
  uint8_t graficosZapatas = 0;
  QString tituloGraficos;
  // The drawing report's heading gives the project's name as its description too.
  bool descripcionGraficosProyecto = false;
  QSize tamanoGraficos = QSize(700, 800);  // pixels of each drawing-report picture (10500 x 12000 twips)
  // The drawing report starts from a fresh working report database, as the result report does,
  // instead of writing into the one an earlier report left.
  bool graficosEnBaseNueva = false;
  // The narrowest drawing surface whose views keep their labels inside at zoom 1, pixels.
  int anchoMinimoDibujo = 0;
  double zoomMinimo = ZoomMinimo;  // zooming out stops here
  double altoEncabezadoLista = 20;  // the list's header row (its rows are 20)
  double anchoLista = 2970;         // twips of the list grid
  double altoEncabezadoHoja = 18;   // the result sheet's header row once a sheet is written
  // Twips between the command bar and the window's foot, and between the list, drawing and sheet
  // panels and the command bar: 30 and 15 in most windows, 90 and 45 in some.
  int huecoBajoComandos = 30, huecoSobreComandos = 15;
  // Twips from the list panel to the drawing's frame and from the frame to the sheet panel.
  int huecoIzquierdaDibujo = 30, huecoDerechaDibujo = 30;
  double anchoComandos = 17925;  // twips of the command bar's width (it is 915 high)
  // Left and width (twips) of each of the nine commands in the bar, in the bar's order, where the
  // window's form places them; they stand there whenever the bar has its width.
  std::vector<std::pair<double, double>> lugaresComandos;
  // Twips of previous/next (each), and of the view panel and its buttons where the window's form
  // gives them: each button's left in a row (or top in a column), 60 twips from the other edge.
  // A button widens to its caption and pushes the next along; anchoBoton 0: the buttons' natural size.
  QSizeF tamanoMovimiento = QSizeF(645, 525);
  struct PanelVistasTwips {
    double ancho = 0, alto = 0, anchoBoton = 0, altoBoton = 0;
    std::vector<double> lugares;
  } panelVistas;
  // Twips under the sheet's export and between it and the sheet; `excelAnchoHoja` gives the export
  // the sheet's left and width instead of its own width centred.
  double huecoBajoExcel = 180, huecoSobreExcel = 180;
  double arribaHoja = 120;  // twips of the sheet's top inside its panel
  bool excelAnchoHoja = false;
  // The pop-up menu's first entry ("Editar la Zapata Seleccionada...", none when empty) and its
  // tooltip (empty: the entry's text without its dots, between blanks).
  QString textoEditarMenu, tipEditarMenu;
  // The entry opens the element's data dialog; false: it stands in the menu and does nothing (the
  // foundation beams and the mat strips).
  bool editarDesdeMenu = true;
  // Windows that step through their list only by the list itself hide previous/next.
  bool botonesMovimiento = true;
  // A double click on the list opens the data dialog of the element (the cantilever walls).
  bool editarConDobleClic = false;
  // A view button brings the drawing back to zoom 1 without pan; false keeps zoom and pan.
  bool vistaReiniciaZoom = true;
  // Previous and next bring the drawing back to zoom 1 without pan, as a selection in the list
  // does; false keeps zoom and pan (the isolated and the edge footings).
  bool movimientoReiniciaZoom = true;
  // A window without a result sheet (the mat editor) gives its room to the drawing.
  bool hojaResultados = true;
  // Many views (the rigid mat's twelve): their buttons stand in a column under the list instead
  // of a strip above the drawing.
  bool vistasBajoLista = false;
  // The drawing report's progress bar shows the share done before each element (from 0, and
  // before each view when only the selected element is drawn) instead of the share each
  // element completes.
  bool progresoAntesDeCadaGrafico = false;
  // The delete question keeps the title's line when the element has no title, so the question
  // always stands on the third line; false leaves the empty line out.
  bool lineaTituloEliminar = false;
  // Esc closes the window from any control; false: Esc on the drawing brings back the whole view
  // and does nothing elsewhere (the edge footings).
  bool escCierraVentana = true;
  // The selected element's progress moves once per view (each view's share after it is drawn,
  // or before it with `progresoAntesDeCadaGrafico`).
  bool progresoPorVista = false;
  // The drawing report's progress panel shows only for more than one element, captioned with
  // each element's "title ( name )" before it is drawn.
  bool progresoConNombreSiVarios = false;
  // The selected element's drawing report draws the element as the window last computed it,
  // without reading and computing it again.
  bool graficoSeleccionadoSinReleer = false;
  // After the drawing report's dialog the selected element is read and computed again (the walls
  // give their list and view back so, whichever elements the report drew).
  bool releerTrasReporteGraficos = false;
  // The drawing tools' tips start with their word instead of a blank ("Zoom In ").
  bool tipsHerramientasSinBlanco = false;
  // The window's help topic: F1 opens the help at its chapter (0: at the help's start).
  int temaAyuda = 0;
};

// How the views draw a workbook's pictures: `modoExportacion` -1 takes their off-screen variant
// (ModoExportacion), `paraExcel` 1 the wall drawings' workbook placement (DibujoParaExcel).
struct DibujoLibro {
  int16_t modoExportacion = 0;
  uint8_t paraExcel = 0;
  // Every view passes through the one scratch picture "Imagen1.bmp", which keeps the last view;
  // otherwise view k has its own "Imagen<k>.bmp".
  bool unaImagenTemporal = false;
  // The views are drawn from the element as the window holds it, which the sheet copied shows,
  // without reading and designing it again.
  bool sinReleer = false;
};

// Outcome of a window's design of its current element.
enum class ResultadoCalculo {
  Disenado,    // results written: the sheet and the drawing show them
  SinDiseno,   // nothing to design (no spans, no load): the refusal sheet says why, the drawing is cleared
  Rechazado,   // data the design cannot compute: the window's refusal sheet, a cleared drawing
};

class VentanaDiseno : public QDialog {
  Q_OBJECT

 public:
  ~VentanaDiseno() override;

  // ---- procedures of the frame, in the frame's order ----
  void ColoquePantalla();       // fills the list from RecordsetLista
  void ConfigurarPantalla();    // lays out panels, grids and the drawing surface
  void ConfigurarSpread();      // row heights and idle mode of both grids
  void Calcular();              // designs the current element, then sheet and drawing (not during reports)
  void EjecuteZoomIn();
  void EjecuteZoomOut();
  void EjecuteZoomExtents();
  void EjecutePanRealtime();
  void ColocarResultados();     // writes the result sheet from HojaResultadosElemento()
  void EjecuteExportarGrafico();  // the toolbar's export
  void ExportarGraficoBoton();    // the export button's: its own size, then focus to the drawing
  void GuardeGraficos();        // the drawing report's pictures into the working report database
  // View `vista` of the element just read and designed drawn as the drawing report stores it, on
  // a surface of the report picture's size (print resolution or not, as the caller set it); false
  // when the report leaves that view out. The look check runs its label check on these.
  bool DibujarGraficoReporte(Superficie& superficie, int vista);
  // The report picture's size in pixels (a window may size it by the sheet chosen).
  virtual QSize TamanoGraficoReporte() const { return config_.tamanoGraficos; }
  void EjecutePlotear();        // the current view on the off-screen surface
  void AbrirProyecto();
  void ZoomMouseWheel(bool bDown);
  void InicializarToolTips();
  void CuadriculaFondo();
  void ColoqueElemento(int fila);  // a dialog selects list row `fila` (1-based)
  // A window's own controls for its views (the footings' bar lists): they sit at the right of
  // the view buttons' strip above the drawing.
  void FijarOpcionesVista(QWidget* panel);
  // A window's own commands under the list (the mat editor's editing buttons).
  void FijarComandosLista(QWidget* panel);
  // A window's own panel that the layout keeps centred in the window, as it does the progress
  // panel, whether or not it is on show; CentrarPanel puts one there at once.
  void FijarPanelCentrado(QWidget* panel);
  void CentrarPanel(QWidget* panel);
  // A window's own command on the command bar, before "Retorno".
  VyrButton* AgregarComando(const QString& nombre, const TextoBoton& texto);

  // ---- commands ----
  void NuevoElemento();
  void EditarElemento();
  void DatosGenerales();
  void RenombrarElemento();
  void EliminarElemento();
  void ReporteGraficos();
  void ReporteResultados();
  void ExportarExcel();
  void Anterior();
  void Siguiente();

  // The drawing of the current view on `superficie` (nothing for an unknown view).
  void DibujarVistaActual(SuperficieVentana* superficie = nullptr);
  void DibujarVistaEn(Superficie& superficie);
  void FijarVista(int vista);   // a view button's click
  int Vista() const { return opcionP_; }
  void HerramientaPulsada(const QString& id);  // a tool of the toolbar or the pop-up menu

  // The list's active row (1-based; 0 when empty) and its row count.
  int FilaActiva() const;
  int FilasLista() const;
  bool Cargando() const { return cargando_ != 0; }
  // Why the last design of the current element was refused (general data, a calculation error or
  // the window's own checks); empty when it was designed or had nothing to design.
  const QString& RechazoElemento() const { return rechazoElemento_; }
  // Why the current element had nothing to design (its refusal sheet's words); empty otherwise.
  const QString& SinDisenoElemento() const { return sinDiseno_; }
  // The general data a report of the window prints: none when the window refused them on reading
  // or its designs refuse them, since they are not the data of any design.
  const DatosGeneralesDisenoT* GeneralesDelReporte() const {
    return rechazoGenerales_.isEmpty() && DisenoAceptaGenerales(DatosGeneralesDiseno) ? &DatosGeneralesDiseno : nullptr;
  }
  // Whether the window's designs take `g` whatever the element; by default the rule of the
  // reinforced-concrete designs (f'c and fy above 0, a cover that leaves a depth).
  virtual bool DisenoAceptaGenerales(const DatosGeneralesDisenoT& g) const { return GeneralesConcretoAceptados(g); }
  int16_t LlenandoReporte() const { return llenandoReporte_; }
  bool PanActivo() const { return panActivo_ != 0; }

  // Controls, by the original's names.
  VyrPanel* Panel1 = nullptr;     // command bar
  VyrPanel* Panel2 = nullptr;     // frame of the list
  VyrPanel* Panel3 = nullptr;     // results area
  VyrPanel* Container = nullptr;  // frame of the drawing surface
  Grid* Spread3 = nullptr;        // the list
  Grid* Spread1 = nullptr;        // the result sheet
  SuperficieVentana* Picture1 = nullptr;
  Superficie Picture4;            // off-screen surface
  QToolBar* Menu1 = nullptr;
  QMenu* MenuPantalla = nullptr;  // pop-up ID_Pantalla
  VyrPanel* QzPanel3 = nullptr;   // view buttons
  std::vector<VyrButton*> BotonesVista;
  VyrButton* BtoMove[2] = {nullptr, nullptr};
  VyrButton* QzButton1 = nullptr;   // new
  VyrButton* QzButton5 = nullptr;   // edit
  VyrButton* QzButton7 = nullptr;   // general data
  VyrButton* QzButton4 = nullptr;   // rename
  VyrButton* QzButton6 = nullptr;   // delete
  VyrButton* QzButton11 = nullptr;  // drawing report
  VyrButton* Button1 = nullptr;     // drawing export
  VyrButton* QzButton9 = nullptr;   // result report
  VyrButton* QzButton2 = nullptr;   // close
  VyrButton* QzExcel = nullptr;     // spreadsheet export
  VyrPanel* QzPanelP = nullptr;     // progress panel
  VyrProgressBar* ProgressBar1 = nullptr;
  VyrToolTip* Tip1 = nullptr;
  QAction* Herramienta(const QString& id) const;

 protected:
  explicit VentanaDiseno(ConfiguracionMarco configuracion, QWidget* padre = nullptr);

  // The load sequence; a window calls it at the end of its constructor.
  void Cargar();

  // ---- what a window supplies ----
  // Reads the project data and the window's general data (LeerDatosGenerales). False stops every
  // design of the window until the general data read again (after the general-data command).
  virtual bool LeerDatosGenerales() = 0;
  // Reads the row at RecordsetLista's position into the window's current element; a value the
  // read refuses is handed to RechazarLectura.
  virtual void LeaElemento() = 0;
  // Resets the current element (before the data dialog of a new element, after a delete).
  virtual void InicializarElemento() = 0;
  // Designs the current element (without sheet or drawing: the frame does those).
  virtual ResultadoCalculo CalcularElemento() = 0;
  virtual HojaResultados HojaResultadosElemento() = 0;
  // The refusal sheet after Rechazado, and after SinDiseno (its warning says what is missing).
  virtual HojaResultados HojaRechazo() { return {}; }
  virtual void DibujarVista(Superficie& superficie, int vista) = 0;
  // The view drawn by DibujarVista with its labels kept inside the surface when it is drawn whole.
  void DibujarVistaConEtiquetas(Superficie& superficie, int vista);
  // Selects the element's stored options after it is read and designed (the footings' bar lists).
  virtual void ReglaOpciones() {}
  // A view was chosen (shows or hides the window's own panels).
  virtual void AlCambiarVista(int vista) {}
  // Another project was chosen: a window holding unsaved edits settles them here, while the
  // current project is still open; false keeps the current project.
  virtual bool AntesDeCambiarProyecto() { return true; }
  // The window's dialogs: true when the element was created / saved.
  virtual bool MostrarNuevoElemento() = 0;
  virtual bool MostrarDatosElemento() = 0;
  // The general-data command (dialog and whatever the window recomputes).
  virtual void MostrarDatosGenerales() = 0;
  // Report rows: the report table the frame empties and one row per element.
  virtual QString TablaReporte() const = 0;
  virtual bool AgregarFilaReporte(Registros& reporte, int numero) = 0;
  // A designed element that one of its own checks rejects (its sheet shows the design with the
  // failed check in red): the check's words, which its report block prints instead of the design.
  virtual QString FallaDelDiseno() const { return {}; }
  // The failed check as its drawings state it in red, a line each, on every view (screen, drawing
  // export, drawing report and workbooks): by default, where FallaDelDiseno names one, the red rows
  // of its sheet.
  virtual QStringList LineasFallaDelDiseno();
  // Lines of the delete question between the element's name and the question (empty: none).
  virtual QString DetalleEliminar() { return {}; }
  // The whole delete question, for a kind that words it otherwise: by default prefijoEliminar,
  // the name, DetalleEliminar's lines and preguntaEliminar, a line each.
  virtual QString PreguntaEliminar();
  // Before the element's list row is deleted: its rows in other tables go (its outlines, say).
  virtual void EliminarDatosElemento(const QString& nombre) {}
  // Before the drawing-report pictures of the element just read and designed.
  virtual void PrepararGraficosElemento() {}
  // Whether the drawing report holds view `vista` of the element just read and designed (a view
  // that does not apply to it, like a seismic view without the seismic case, is left out).
  virtual bool VistaEnReporte(int vista) const { return true; }
  // After the drawing report's pictures are stored and the current element is back.
  virtual void TrasGuardarGraficos() {}
  // The name the drawing report gives view `vista` of the element (its button's caption unless
  // the window names its report views otherwise).
  virtual QString TituloVistaReporte(int vista) const;
  // The workbook export with the chosen path.
  virtual void ExportarPantallaExcel(const QString& camino) = 0;
  // The report button's question before the result report is filled (the rigid strips ask
  // whether the report carries their drawings).
  virtual void AntesDelReporte() {}
  // The result report (LLeneDatos): the frame's fill of Generales and TablaReporte().
  virtual void LLeneDatos();
  // False, having said why, when the last LLeneDatos could not write the working report database.
  bool ReporteLleno();
  // A window whose report has more tables than TablaReporte() empties and opens them here on the
  // report's connection (inside its transaction) and closes them in TerminarReporte.
  virtual void PrepararReporte(Conexion& conexion) {}
  virtual void TerminarReporte() {}

  // Helpers for the windows.
  // The workbook of the result sheet with the drawings of `vistas`, each placed at its cell
  // (row, column): drawn whole on a `tamano` off-screen surface (kept as Temporales/Imagen<k>.bmp)
  // and handed to the workbook at print resolution, in the drawing mode `modo`.
  void ExportarLibroResultados(const QString& camino, DisenoLibroResultados diseno,
                               const std::vector<std::pair<int, QPoint>>& vistas, QSize tamano, DibujoLibro modo = {});
  // The picture effect of the report pictures' colour rendering (OpcionColorGrafico); -1 none.
  static int EfectoGraficos();
  // Clears the drawing surface and draws the background grid of `espaciado` pixels.
  void LimpiarDibujo(int espaciado = 40);
  // Selects list row `fila`: position, name, read, design, options (steps shared by the list,
  // previous/next and the dialogs).
  void LeerFila(int fila);
  // Previous and next for list row `fila`; both off when no row is shown (0).
  void ActualizarMovimiento(int fila);
  // After the general-data dialog: when it was accepted, the element of the list's active row is
  // read, designed and drawn again with the new values, as selecting its row would.
  void RedisenarTrasGenerales(bool aceptado);
  bool ListaVacia() const { return FilasLista() == 0; }
  // A window's refusal of its general data (naming file, table and column): shown now, and the
  // reason every design of the window gives until the general data read again. Only the first
  // refusal of a read is taken (the project's own row is read first).
  void RechazarGenerales(const QString& mensaje);
  // The current element's row holds a value its reader refused (`motivo` names file, table and
  // column): said now under `encabezado` (a report that reads every element prints it instead),
  // and the element is refused with it in sheet, report and workbook until it is read again.
  void RechazarLectura(const QString& motivo, const QString& encabezado, Icono icono = Icono::Advertencia);
  const QString& RechazoGenerales() const { return rechazoGenerales_; }
  const ConfiguracionMarco& Configuracion() const { return config_; }

  uint8_t flagResize_ = 0;  // 1 while the window itself sets its option lists

  // Mouse, keys and wheel on the drawing surface; a window with its own pointer modes replaces it.
  virtual bool EventoSuperficie(QEvent* evento);
  void ReabrirLista();           // AbrirLista, then the list's row count settled and the grid refilled
  void MostrarPrimerElemento();  // selects row 1 and reads, designs and shows its element

  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CrearControles();
  void CrearHerramientas();
  void AlAbandonarCelda(int columna, int fila, int nuevaColumna, int nuevaFila);
  void SeleccionarFila(int fila, bool reiniciarZoom = true);
  void FijarFilaActiva(int fila);
  void AbrirLista();
  void VolverAFilaActiva();      // reads, designs and shows the active row's element again, if any
  void LeerElemento();           // LeaElemento, its refusal (RechazarLectura) kept for the design
  void LeerGenerales();          // the project's data, then LeerDatosGenerales, keeping its refusal
  // Reports and workbooks carry the general data: refused ones stop them with their message.
  bool GeneralesAceptados();
  void Caption();
  void Liberar();
  void EscribirHoja(const HojaResultados& hoja);
  void FijarTamanoMinimo();
  // The view panel's size: its form's where it gives one (its buttons placed), else its layout's.
  QSize TamanoPanelVistas();
  void ExportarDibujo(QSize tamano);  // the drawing export on a `tamano` off-screen picture

  ConfiguracionMarco config_;
  int opcionP_ = 0;
  uint8_t cargando_ = 0;
  uint8_t activada_ = 0;
  uint8_t panActivo_ = 0;
  float xPan_ = 0, yPan_ = 0;
  // The layout the screen's last redraw made of its view: a drag's moves draw from it, every other
  // redraw lays it out afresh (and a drawing elsewhere forgets it).
  VistaEntera vistaArrastre_;
  bool dibujandoArrastre_ = false;
  int16_t llenandoReporte_ = 0;
  QSet<QString> nombresRepetidos_;  // the keys (ClaveNombre) that more than one row of the list holds
  QString MensajeNombresRepetidos() const;
    QString falloReporte_;  // why the last LLeneDatos wrote no report; empty when it did
  bool moviendoLista_ = false;
  bool liberada_ = false;
  QToolBar* barra_ = nullptr;
  QWidget* opcionesVista_ = nullptr;
  QWidget* comandosLista_ = nullptr;
  std::vector<QWidget*> centrados_;  // the panels the layout centres in the window
  QString rechazoGenerales_;
  QString rechazoElemento_;
  QString sinDiseno_;
  QStringList fallasDibujo_;  // LineasFallaDelDiseno of the element last designed
  QString rechazoLectura_;  // why the current element's read refused its row; empty when it took it
  bool sinDibujo_ = false;  // the frame refused the current element: its views stay cleared
};

}  // namespace cimbra
