#pragma once
// "Losa de Fundación sobre Suelo Elastico": the flexible-mat editor, a design window of the frame.
// The list holds the project's mats; the drawing shows the mat in memory (ModeloLosaF) through
// the one mat picture (DibujarLosa) in plan, in perspective or along one resistant line; the
// surface has its own pointer modes (zoom window, realtime, stationary, pan), picking of joints
// and members, the joint read-out and the member's section under a held press. The left column
// edits joints, members, springs and lines in memory; "Salvar" writes the mat; the panel at the
// drawing's top right holds the column loads, the load cases, the analysis and its diagrams.
//
// The mat in memory, the list's highlighted row and the "modified" state always name the same
// mat: leaving a modified mat asks to save it, whatever made the window read again.
#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

#include "diseno/ui/VentanaDiseno.h"
#include "mat/engine/ModeloLosaF.h"

class QRubberBand;
class QTimer;

namespace cimbra {

class VyrButton;
class VyrCombo;
class VyrOption;
class VyrPanel;
class VyrProgressBar;

// Caption of the mat window's message boxes.
inline const QString kCaptionLosa = QStringLiteral("Cimbra 2024");

class LosaF : public VentanaDiseno {
  Q_OBJECT

 public:
  explicit LosaF(QWidget* padre = nullptr);

  // -1 while the mat in memory differs from its tables; FijarModificada keeps the window's
  // notice of it in step.
  int16_t LosaModificada = 0;
  void FijarModificada(int16_t valor);

  // ---- commands of the left column ----
  void Actualizar();             // QzButton16
  QSize TamanoGraficoReporte() const override;  // by the sheet of "EXPORTAR LOS GRÁFICOS"
  void Reordenar();              // QzButton17
  void ReordenarJuntasMiembros();  // the "ID_RJM" tool: renumbers only, the areas and dimensions are left to the user
  void EliminarMiembrosSel();    // QzButton1 (QzButton1L)
  void EditarMiembros();         // QzButton8
  void CrearMiembros();          // QzButton21
  void Secciones();              // QzButton34
  void AnexarJuntasMiembros();   // QzButton11 (QzButton11L)
  void ConectarJuntas();         // QzButton10
  void DesegmentarJuntas();      // QzButton13
  void InsercionManual();        // QzButton2 (toggle)
  void NuevasJuntas();           // QzButton12
  void EditarJuntas();           // QzButton23
  void EliminarJuntasSel();      // QzButton24
  void LineasResistentes();      // QzButton30
  void EditarResortes();         // QzButton32
  void DesplazarJuntas();        // QzButton22
  void FijarLineasResistentes(); // QzButton20 (toggle)
  void AsignarLinea();           // QzButton6
  void AsignarColumnas();        // ID_AsignarC: the selected joints become the columns

  // ---- commands of the mat ----
  void TituloLosa();             // VyrButton1
  void SalvarLosaActual();       // QzButton29
  void EliminarLosaActual();
  void RenombrarLosaActual();
  void Analizar();               // QzButton37
  void CargasColumnas();         // QzButton33
  void CasosCarga();             // QzButton14
  void Reportes();
  void Diagramas();              // QzButton38
  void ExportarImagen();         // Button1: the drawing export, then the whole mat again
  void GraficosLosa();           // the drawing report, with the save question first

  // ---- the picture ----
  void Redibujar();
  void HerramientaLosa(const QString& id);
  void InicializarArrow();
  void EjecuteZoomExtentsLosa();
  // The save question for the mat in memory; false when the user cancelled (con `cancelar`).
  // "No" saves nothing and leaves the mat marked modified: its edits stay on screen.
  bool PreguntarSalvar(bool cancelar);
  QString Titulo() const { return titulo_; }

  // Controls, by the original's names (the frame's own keep theirs). QzButton1L and QzButton11L
  // are the objects QzButton1 and QzButton11: the frame's members of those names are its commands.
  VyrButton *QzButton16 = nullptr, *QzButton17 = nullptr, *QzButton1L = nullptr, *QzButton8 = nullptr,
            *QzButton21 = nullptr, *QzButton34 = nullptr, *QzButton11L = nullptr, *QzButton10 = nullptr,
            *QzButton13 = nullptr, *QzButton2 = nullptr, *QzButton12 = nullptr, *QzButton23 = nullptr,
            *QzButton24 = nullptr, *QzButton30 = nullptr, *QzButton32 = nullptr, *QzButton22 = nullptr,
            *QzButton20 = nullptr;
  VyrButton *VyrButton1 = nullptr, *QzButton29 = nullptr;
  VyrButton *QzButton33 = nullptr, *QzButton14 = nullptr, *QzButton37 = nullptr, *QzButton38 = nullptr;
  VyrPanel* QzPanel4 = nullptr;
  VyrPanel* QzFrame1 = nullptr;
  VyrCombo* Combo2 = nullptr;
  VyrOption *QzOption1 = nullptr, *QzOption2 = nullptr;
  VyrButton* QzButton6 = nullptr;
  VyrButton* QzButton7 = nullptr;  // closes the resistant-line frame
  VyrPanel* Panel6 = nullptr;  // joint read-out
  QLabel *LabelNJ = nullptr, *TextX1 = nullptr, *TextY1 = nullptr;
  VyrPanel* Panel7 = nullptr;  // section preview
  QLabel *LabelV4 = nullptr, *Label1 = nullptr, *LabelV6 = nullptr;
  SuperficieVentana* Picture5 = nullptr;
  VyrButton *QzButton26 = nullptr, *QzButton35 = nullptr;  // close QzPanel1, QzPanel3
  VyrPanel* QzPanel3 = nullptr;  // load case of the column-load labels
  VyrCombo* Combo1 = nullptr;
  VyrPanel* QzPanel1 = nullptr;  // members of one section (ID_SDM)
  VyrCombo* Combo3 = nullptr;
  // 1 once Combo1 or Combo3 dropped its list: a selection in them acts only then.
  uint8_t ListaDesplegada = 0;
  VyrPanel* QzPanel2 = nullptr;  // analysis progress
  QLabel* LblCasos = nullptr;
  VyrProgressBar* ProgressBar2 = nullptr;
  QRubberBand* ZoomW = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  bool LeerDatosGenerales() override;
  void LeaElemento() override;
  void InicializarElemento() override;
  ResultadoCalculo CalcularElemento() override { return ResultadoCalculo::Disenado; }
  HojaResultados HojaResultadosElemento() override { return {}; }
  void DibujarVista(Superficie& superficie, int vista) override;
  void AlCambiarVista(int vista) override;
  // The drawing report: one picture a mat, in the view on screen, sized by the sheet chosen.
  bool VistaEnReporte(int vista) const override { return vista == 0; }
  QString TituloVistaReporte(int) const override { return VentanaDiseno::TituloVistaReporte(vistaPantalla_); }
  // The angles and line switches of a view, without touching the screen's centring.
  void FijarVistaLosa(int vista);
  int vistaPantalla_ = 0;  // the view whose angles the screen shows
  bool MostrarNuevoElemento() override;
  bool MostrarDatosElemento() override;
  void MostrarDatosGenerales() override;
  QString TablaReporte() const override { return QStringLiteral("Generales"); }
  bool AgregarFilaReporte(Registros&, int) override { return true; }
  void ExportarPantallaExcel(const QString&) override {}
  bool EventoSuperficie(QEvent* evento) override;
  bool AntesDeCambiarProyecto() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void CrearComandosLista();
  void CrearPanelAnalisis();
  void CrearLecturas();
  void CrearHerramientasLosa();
  void Modificada();
  void LimpiarSelecciones();
  void MostrarReordenada();  // after a renumbering: centred, nothing selected, refitted, modified
  void ConNumerosTemporales(const std::function<void()>& dialogo);
  // What an accepted editing dialog leaves to the window besides marking the mat modified.
  enum TrasDialogo : int {
    SinSeleccion = 1, SinJuntasSeleccionadas = 2, Centrar = 4, NuevaEscala = 8, SinFoco = 16, SinSecciones = 32
  };
  // Shows an editing dialog (`abrir`), with the joint numbers on show while it is open when
  // `numeros`; when it changed the mat, the mat is modified after the steps in `tras`. Then redraws.
  void EditarConDialogo(const std::function<bool()>& abrir, bool numeros, int tras);
  // The member or spring table, on the selection when there is one. What the table recomputed
  // (`recalculado`) stays in the model even when it is cancelled, so that leaving asks to save it.
  template <typename Tabla>
  void EditarTablaSeleccion(const std::vector<bool>& seleccion, bool Tabla::*recalculado, int tras);
  void MostrarLectura(int32_t junta);
  void InsertarManual(QPoint p);
  void MostrarSeccion();
  void ReabrirYMostrar(const QString& nombre);
  // The mat's own readiness for results (springs, widths, load cases), then its results file.
  bool ModeloListo(bool diagramas);
  bool ResultadosListos();
  void Aviso(const QString& texto, const QString& encabezado);
  // A mat the window refused (its general data, a repeated name) is said again under `encabezado`
  // and neither analysed nor reported: true then.
  bool Rechazada(const QString& encabezado);
  void FijarModoSeleccion(ModoSeleccionLosaF modo);
  // The selection tool of `modo` pressed or released: the other selection tools give way.
  void MarcarSeleccion(ModoSeleccionLosaF modo, bool pulsada);
  // Presses or releases a tool as a click would, running its command when its state changes.
  void PulsarHerramienta(const char* id, bool pulsada);
  void HabilitarHerramientasLinea(bool habilitar);  // previous, next, line alone, rotate
  void Mostrar3D();                                 // ID_3D: the whole grid
  void LineasResistentesVista(ModoVistaLosaF linea);  // ID_LineasX, ID_LineasY
  void PasoLinea(int paso);                         // ID_Anterior (-1), ID_Siguiente (1)
  void MostrarLinea();                              // ID_MostrarLinea
  void RotarLinea();                                // ID_RotarLinea
  void FijarModoZoom(ModoZoomLosaF modo);
  // The drawing's pointer for what a press does now: zoom or pan, insertion, marking members.
  void CursorDibujo();
  void MostrarPanelFlotante(VyrPanel* panel, bool mostrar);
  void ColocarPaneles();   // the panels on the drawing, after its size changed
  void LlenarCombos();
  void LlenarComboLineas(int32_t lineas);  // Combo2: "1" to `lineas`, the first chosen
  void MostrarDimensionesV(int32_t tipo);   // the members of beam type `tipo` marked, redrawn
  // After the beam sections were rebuilt: their list refilled, their panel and tool put away.
  void OcultarSecciones();

  QString titulo_;
  bool regenerada_ = false;  // "Generar" stored a new grid: the mat read next is marked modified
  std::unique_ptr<ModeloLosaFT> enMemoria_;  // the edited mat while the report pictures read the others
  uint8_t nuevo_ = 0;       // the frame's data step right after a new mat: nothing to edit
  QSize tamanoDibujo_;
  QPoint ancla_, ultimo_, pulsacion_;
  double ventanaY1_ = 0;
  bool panMedio_ = false;
  int32_t juntaInicio_ = 0;  // manual insertion: the joint pressed
  uint8_t cambiandoHerramientas_ = 0;
  // Guards while a view command sets other view tools, whose commands then do less.
  uint8_t cambiandoVista_ = 0, cambiandoLinea_ = 0;
};

}  // namespace cimbra
