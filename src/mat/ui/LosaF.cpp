/*
 * Runs the editor window of flexible mats on top of the frame VentanaDiseno, adding grid commands,
 * floating panels, display tools and mouse and keyboard handling. A row of the list goes through
 * LeaElemento, which reads the mat into ModeloLosaF and resets EstadoGraficoLosaF. Tools and
 * pointer events then change those two shared objects and end in Redibujar, which has the drawing
 * surface filled by DibujarVista. LosaModificada marks unsaved edits; moving to another mat,
 * closing the window or changing project goes through PreguntarSalvar before the edits are
 * dropped.
 */
#include "mat/ui/LosaF.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRubberBand>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "controls/combo/VyrCombo.h"
#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/progressbar/VyrProgressBar.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/engine/Texto.h"
#include "core/engine/Redondeo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/EstadoDiseno.h"
#include "diseno/ui/SuperficieVentana.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/DibujoLosaF.h"
#include "mat/engine/DisenoLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/OperacionesLosaF.h"
#include "mat/engine/SalidaLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "mat/engine/VistaLosaF.h"
#include "mat/ui/DialogosEdicionLosaF.h"
#include "mat/ui/LosaFLineaR.h"
#include "mat/ui/LosaFCargas.h"
#include "mat/ui/LosaFCombinaciones.h"
#include "mat/ui/LosaFD1.h"
#include "mat/ui/NuevaLosaF.h"
#include "mat/ui/OpcionesLosaF.h"
#include "reports/engine/EstadoReportes.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/grid/Grid.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Renombrar.h"

namespace cimbra {

namespace {

// Positions in the list of views that ConfiguracionLosaF builds. Changing that order without these
// numbers would give a view the angles of another in FijarVistaLosa.
constexpr int kVistaPlanta = 0, kVistaLateral = 1, kVistaFrontal = 2;

// Gathers the texts, object names and sizes that turn the shared frame into this window. It runs
// while the base class is being constructed, so it is a free function and uses no member of LosaF.
ConfiguracionMarco ConfiguracionLosaF() {
  ConfiguracionMarco c;
  c.tablaLista = QStringLiteral("LosaFDatos");
  c.encabezadoLista = QStringLiteral("Losas Flexibles");
  c.tituloVentana = QStringLiteral("Losa de Fundación sobre Suelo Elastico");
  c.ventanaActiva = 9;
  // The three standard views; what each shows of the mat (whole grid, one line) is the "3D" tools'.
  c.vistas = {{QStringLiteral("ID_Vista2"), QStringLiteral("Vista en Planta"), QStringLiteral(" Vista en Planta ")},
              {QStringLiteral("ID_Vista3"), QStringLiteral("Vista lateral Derecha"), QStringLiteral(" Vista lateral Derecha ")},
              {QStringLiteral("ID_Vista1"), QStringLiteral("Vista desde Arriba"), QStringLiteral(" Vista Frontal ")}};
  c.nuevo = {QStringLiteral("Nueva"), QStringLiteral("Crear Losa"), QStringLiteral("Crear una nueva losa flexible. ")};
  c.editar = {QStringLiteral("Generar"), QStringLiteral("Generar Geometría"),
              QStringLiteral("Generar la geometria de la losa flotante. ")};
  c.generales = {QStringLiteral("Generales"), QStringLiteral("Datos Generales"),
                 QStringLiteral("Editar los datos generales para el diseño. ")};
  c.renombrar = {QStringLiteral("Renombrar"), QStringLiteral("Renombrar Losa"),
                 QStringLiteral("Renombrar la losa flotante seleccionada. ")};
  c.eliminar = {QStringLiteral("Eliminar"), QStringLiteral("Eliminar Losa"),
                QStringLiteral("Eliminar la losa flotante seleccionada. ")};
  c.reporteGraficos = {QStringLiteral("Exportar Gráficos"), QStringLiteral("Exportar Gráficos"),
                       QStringLiteral("Exportar los gráficos de la losa flotante. ")};
  c.exportarImagen = {QStringLiteral("Imagen"), QStringLiteral("Exportar la Imagen"),
                      QStringLiteral("Exportar la imagen seleccionada. ")};
  c.reportes = {QStringLiteral("Reportes"), QStringLiteral("Exportar Resultados"),
                QStringLiteral("Exportar los reportes del análsiis y diseño. ")};
  c.excel = {QStringLiteral("Exportar"), QString(), QString()};
  c.retorno = {QStringLiteral("Retorno"), QString(), QStringLiteral(" Retorno ")};
  c.objetos.nuevo = QStringLiteral("QzButton15");
  c.objetos.editar = QStringLiteral("QzButton3");
  c.objetos.generales = QStringLiteral("QzButton4");
  c.objetos.renombrar = QStringLiteral("QzButton19");
  c.objetos.eliminar = QStringLiteral("QzButton25");
  c.objetos.reporteGraficos = QStringLiteral("QzButton18");
  c.objetos.reportes = QStringLiteral("QzButton28");
  c.objetos.retorno = QStringLiteral("QzButton9");
  // The mat's own Panel3 is its left column, holding the list Spread1 with the editing commands,
  // and its QzPanel3 the load-case panel.
  c.objetos.panelLista = QStringLiteral("Panel3");
  c.objetos.lista = QStringLiteral("Spread1");
  c.objetos.hoja = QStringLiteral("SpreadResultados");
  c.objetos.panelResultados = QStringLiteral("PanelResultados");
  c.objetos.panelVistas = QStringLiteral("PanelVistas");
  c.tipoRenombrar = 9;
  c.tablasRenombrar = {QStringLiteral("LosaFDatos")};
  c.graficosZapatas = 0;
  c.tituloGraficos = QStringLiteral("LOSA DE FUNDACIÓN SOBRE SUELO ELÁSTICO");
  c.tamanoGraficos = QSize(PixelesDeTwips(14000), PixelesDeTwips(9500));
  c.progresoConNombreSiVarios = true;
  c.textoEditarMenu = QStringLiteral("Generar la Geometría de la Losa...");
  c.hojaResultados = false;
  c.botonesMovimiento = false;
  // The command bar 80 twips above the foot; the list and the drawing reach down to it.
  c.huecoBajoComandos = 80;
  c.huecoSobreComandos = 0;
  // The drawing's frame against the command column (its form runs it 15 twips under the column)
  // and 60 twips from the window's right edge.
  c.huecoIzquierdaDibujo = 0;
  c.huecoDerechaDibujo = 0;
  c.anchoMinimoDibujo = 520;
  c.zoomMinimo = 0.5;  // the zoom-out step stops where the wheel does
  c.altoEncabezadoLista = 18;
  return c;
}

// Runs `accion` when the pointer enters or presses the watched widget.
class AlEntrar : public QObject {
 public:
  AlEntrar(QObject* padre, std::function<void()> accion) : QObject(padre), accion_(std::move(accion)) {}
  // Returns false so that the watched widget still gets its event; running the action is a side
  // effect. CrearLecturas uses it to take the read-out away when the pointer reaches it.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Enter || e->type() == QEvent::MouseButtonPress) accion_();
    return false;
  }

 private:
  std::function<void()> accion_;
};

// Creates a button with its name, caption and tip. A title is set just when one is given, so the
// small close buttons go without. With conmutable the button becomes a toggle in the group given;
// the two toggles here use groups 21 and 22, one each.
VyrButton* BotonLosa(QWidget* padre, const QString& nombre, const QString& caption, const QString& titulo,
                     const QString& tip, bool conmutable = false, int grupo = 0) {
  auto* b = new VyrButton(padre);
  b->setObjectName(nombre);
  b->SetCaption(caption);
  if (!titulo.isEmpty()) FijarTag(b, titulo);
  b->setToolTip(tip);
  if (conmutable) {
    b->SetGroupAllow(true);
    b->SetGroupNumber(grupo);
  }
  return b;
}

}  // namespace

// The order counts: the panels, labels and tools must exist before Cargar, at the end, starts
// filling the window, since reading a mat hides QzPanel3, fills the lists and unchecks a tool.
LosaF::LosaF(QWidget* padre) : VentanaDiseno(ConfiguracionLosaF(), padre) {
  setObjectName(QStringLiteral("LosaF"));
  CrearComandosLista();
  CrearPanelAnalisis();
  CrearLecturas();
  CrearHerramientasLosa();
  VyrButton1 = AgregarComando(QStringLiteral("VyrButton1"),
                              {QStringLiteral("Título"), QStringLiteral("Editar Título"), QStringLiteral("Editar el título de la losa flotante. ")});
  QzButton29 = AgregarComando(QStringLiteral("QzButton29"),
                              {QStringLiteral("Salvar"), QStringLiteral("Salvar Losa"), QStringLiteral("Salvar las modificaciones realizadas. ")});
  connect(VyrButton1, &VyrButton::Click, this, &LosaF::TituloLosa);
  connect(QzButton29, &VyrButton::Click, this, &LosaF::SalvarLosaActual);
  // The frame's delete, rename, result and drawing-report commands act on a mat's thirteen
  // tables, its results file and the edits in memory here.
  // (The frame's "Eliminar", not the line frame's "Fijar Línea" of the same name.)
  VyrButton* eliminar = VentanaDiseno::QzButton6;
  // Disconnecting with a null slot removes the connections from Click to this window. Without it
  // one click would run the frame's command and then the mat's.
  for (VyrButton* b : {eliminar, QzButton4, QzButton9, QzButton11, Button1}) disconnect(b, &VyrButton::Click, this, nullptr);
  connect(eliminar, &VyrButton::Click, this, &LosaF::EliminarLosaActual);
  connect(QzButton4, &VyrButton::Click, this, &LosaF::RenombrarLosaActual);
  connect(QzButton9, &VyrButton::Click, this, &LosaF::Reportes);
  connect(QzButton11, &VyrButton::Click, this, &LosaF::GraficosLosa);
  connect(Button1, &VyrButton::Click, this, &LosaF::ExportarImagen);
  // Gives the model and the graphic state their starting values before Cargar brings in a mat.
  InicializarValoresLosaF(ModeloLosaF, EstadoGraficoLosaF);
  Cargar();
}

// ---- controls ----

void LosaF::CrearComandosLista() {
  auto* panel = new VyrPanel(this);
  panel->setObjectName(QStringLiteral("ComandosLista"));
  auto* g = new QGridLayout(panel);
  g->setContentsMargins(0, 0, 0, 0);
  g->setSpacing(3);
  // A heading spans both columns. The buttons go two to a row beneath it: rows 1 to 3 for joints,
  // 5 to 8 for members, 10 and 11 for the grid.
  auto titulo = [&](int fila, const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, panel);
    l->setObjectName(QLatin1String(nombre));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    g->addWidget(l, fila, 0, 1, 2);
  };
  titulo(0, "QzLabel2", QStringLiteral("Juntas"));
  QzButton12 = BotonLosa(panel, QStringLiteral("QzButton12"), QStringLiteral("Anexar"), QStringLiteral("Anexar Juntas"),
                         QStringLiteral("Anexar nuevas juntas al grid. "));
  QzButton23 = BotonLosa(panel, QStringLiteral("QzButton23"), QStringLiteral("Editar"), QStringLiteral("Editar las Juntas"),
                         QStringLiteral("Editar las juntas del grid. "));
  QzButton24 = BotonLosa(panel, QStringLiteral("QzButton24"), QStringLiteral("Eliminar"), QStringLiteral("Eliminar Juntas"),
                         QStringLiteral("Eliminar las juntas seleccionadas. "));
  QzButton22 = BotonLosa(panel, QStringLiteral("QzButton22"), QStringLiteral("Desplazar"), QStringLiteral("Desplazar Juntas"),
                         QStringLiteral("Desplazar, Duplicar o girar juntas. "));
  QzButton32 = BotonLosa(panel, QStringLiteral("QzButton32"), QStringLiteral("Resortes"), QStringLiteral("Editar los Resortes"),
                         QStringLiteral("Editar los resortes de las juntas. "));
  QzButton17 = BotonLosa(panel, QStringLiteral("QzButton17"), QStringLiteral("Reordenar"), QStringLiteral("Reordenar las Juntas"),
                         QStringLiteral("Renumerar las juntas del grid. "));
  g->addWidget(QzButton12, 1, 0);
  g->addWidget(QzButton23, 1, 1);
  g->addWidget(QzButton24, 2, 0);
  g->addWidget(QzButton22, 2, 1);
  g->addWidget(QzButton32, 3, 0);
  g->addWidget(QzButton17, 3, 1);
  titulo(4, "QzLabel3", QStringLiteral("Miembros"));
  QzButton21 = BotonLosa(panel, QStringLiteral("QzButton21"), QStringLiteral("Crear"), QStringLiteral("Crear Miembros"),
                         QStringLiteral("Crear nuevos miembros en el grid. "));
  QzButton8 = BotonLosa(panel, QStringLiteral("QzButton8"), QStringLiteral("Editar"), QStringLiteral("Editar los Miembros"),
                        QStringLiteral("Editar los miembros del grid. "));
  // The member is QzButton1L while its object name is QzButton1. QzButton11L follows the same
  // pattern, and there the plain QzButton11 is a different button, the frame's command that the
  // constructor connects to GraficosLosa.
  QzButton1L = BotonLosa(panel, QStringLiteral("QzButton1"), QStringLiteral("Eliminar"), QStringLiteral("Eliminar Miembros"),
                         QStringLiteral("Eliminar los miembros seleccionados. "));
  QzButton34 = BotonLosa(panel, QStringLiteral("QzButton34"), QStringLiteral("Secciones"), QStringLiteral("Tipos de Secciones"),
                         QStringLiteral("Editar los tipos de seccones en el grid. "));
  QzButton11L = BotonLosa(panel, QStringLiteral("QzButton11"), QStringLiteral("Anexar Juntas"),
                          QStringLiteral("Anexar Juntas a Miembros"), QStringLiteral("Anexar juntas a los miembros seleccionados. "));
  QzButton10 = BotonLosa(panel, QStringLiteral("QzButton10"), QStringLiteral("Conectar"), QStringLiteral("Conextar Miembros"),
                         QStringLiteral("Conextar miembros entre juntas. "));
  QzButton13 = BotonLosa(panel, QStringLiteral("QzButton13"), QStringLiteral("Desegmentar"), QStringLiteral("Deframentar Juntas"),
                         QStringLiteral("Quitar juntas de los miembros seleccionados. "));
  // A toggle, because manual insertion stays on from one press to the next. Choosing a selection
  // tool or resetting the screen releases it.
  QzButton2 = BotonLosa(panel, QStringLiteral("QzButton2"), QStringLiteral("Anexar"), QStringLiteral("Anexar Miembros"),
                         QStringLiteral("Anexar manualmente miembros entre juntas. "), true, 21);
  g->addWidget(QzButton21, 5, 0);
  g->addWidget(QzButton8, 5, 1);
  g->addWidget(QzButton1L, 6, 0);
  g->addWidget(QzButton34, 6, 1);
  g->addWidget(QzButton11L, 7, 0);
  g->addWidget(QzButton10, 7, 1);
  g->addWidget(QzButton13, 8, 0);
  g->addWidget(QzButton2, 8, 1);
  titulo(9, "VyrLabel1", QStringLiteral("Grid"));
  QzButton16 = BotonLosa(panel, QStringLiteral("QzButton16"), QStringLiteral("Actualizar"), QStringLiteral("Actualizar"),
                         QStringLiteral("Actualizar resortes y miembros del grid. "));
  QzButton30 = BotonLosa(panel, QStringLiteral("QzButton30"), QStringLiteral("L.Resistentes"), QStringLiteral("Líneas Resistentes"),
                         QStringLiteral("Agregar o quitar líneas resistentes. "));
  QzButton20 = BotonLosa(panel, QStringLiteral("QzButton20"), QStringLiteral("Fijar Líneas Resistentes"),
                         QStringLiteral("Líneas Resistentes"), QStringLiteral("Fijar las líneas resistentes del grid. "), true, 22);
  g->addWidget(QzButton16, 10, 0);
  g->addWidget(QzButton30, 10, 1);
  g->addWidget(QzButton20, 11, 0, 1, 2);
  FijarComandosLista(panel);
  connect(QzButton16, &VyrButton::Click, this, &LosaF::Actualizar);
  connect(QzButton17, &VyrButton::Click, this, &LosaF::Reordenar);
  connect(QzButton1L, &VyrButton::Click, this, &LosaF::EliminarMiembrosSel);
  connect(QzButton8, &VyrButton::Click, this, &LosaF::EditarMiembros);
  connect(QzButton21, &VyrButton::Click, this, &LosaF::CrearMiembros);
  connect(QzButton34, &VyrButton::Click, this, &LosaF::Secciones);
  connect(QzButton11L, &VyrButton::Click, this, &LosaF::AnexarJuntasMiembros);
  connect(QzButton10, &VyrButton::Click, this, &LosaF::ConectarJuntas);
  connect(QzButton13, &VyrButton::Click, this, &LosaF::DesegmentarJuntas);
  connect(QzButton2, &VyrButton::Click, this, &LosaF::InsercionManual);
  connect(QzButton12, &VyrButton::Click, this, &LosaF::NuevasJuntas);
  connect(QzButton23, &VyrButton::Click, this, &LosaF::EditarJuntas);
  connect(QzButton24, &VyrButton::Click, this, &LosaF::EliminarJuntasSel);
  connect(QzButton30, &VyrButton::Click, this, &LosaF::LineasResistentes);
  connect(QzButton32, &VyrButton::Click, this, &LosaF::EditarResortes);
  connect(QzButton22, &VyrButton::Click, this, &LosaF::DesplazarJuntas);
  connect(QzButton20, &VyrButton::Click, this, &LosaF::FijarLineasResistentes);

  // "Fijar Lineas Resistentes": floats over the drawing's top right while the toggle is down.
  QzFrame1 = new VyrPanel(Picture1);
  QzFrame1->setObjectName(QStringLiteral("QzFrame1"));
  auto* v = new QVBoxLayout(QzFrame1);
  auto* cab = new QLabel(QStringLiteral("Fijar Lineas Resistentes"), QzFrame1);
  cab->setObjectName(QStringLiteral("QzLabelFrame1"));
  QFont f = cab->font();
  f.setBold(true);
  cab->setFont(f);
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(cab, 1);
  QzButton7 = BotonLosa(QzFrame1, QStringLiteral("QzButton7"), QStringLiteral("X"), QString(), QStringLiteral(" Cerrar "));
  QzButton7->setFixedSize(22, 20);
  cabecera->addWidget(QzButton7);
  v->addLayout(cabecera);
  QzOption1 = new VyrOption(QzFrame1);
  QzOption1->setObjectName(QStringLiteral("QzOption1"));
  QzOption1->SetCaption(QStringLiteral("Linea en Dirección X"));
  QzOption2 = new VyrOption(QzFrame1);
  QzOption2->setObjectName(QStringLiteral("QzOption2"));
  QzOption2->SetCaption(QStringLiteral("Linea en Dirección Y"));
  for (auto* o : {QzOption1, QzOption2}) o->setMinimumSize(190, 22);
  v->addWidget(QzOption1);
  v->addWidget(QzOption2);
  auto* fila = new QHBoxLayout;
  Combo2 = new VyrCombo(QzFrame1);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  QzButton6 = BotonLosa(QzFrame1, QStringLiteral("QzButton6"), QStringLiteral("Fijar Línea"), QString(), QStringLiteral(" Aceptar "));
  fila->addWidget(Combo2, 1);
  fila->addWidget(QzButton6);
  v->addLayout(fila);
  // Shared by both options: it lists as many line numbers as the mat has in the direction chosen,
  // NEjesY with QzOption2 and NEjesX otherwise.
  auto llenar = [this] { LlenarComboLineas(QzOption2->Value() ? ModeloLosaF.NEjesY : ModeloLosaF.NEjesX); };
  connect(QzOption1, &VyrOption::Click, this, llenar);
  connect(QzOption2, &VyrOption::Click, this, llenar);
  connect(QzButton6, &VyrButton::Click, this, &LosaF::AsignarLinea);
  // The close button releases the toggle by code and then calls the toggle's own handler, in that
  // order, so that FijarLineasResistentes finds it already up.
  connect(QzButton7, &VyrButton::Click, this, [this] {
    QzButton20->SetValue(false);
    FijarLineasResistentes();
  });
  QzFrame1->hide();
}

// Holds the four commands that go from the loads to the diagrams, in their order of use. Its place
// is not set here but in ColocarPaneles, each time the drawing changes size.
void LosaF::CrearPanelAnalisis() {
  // In the drawing's top right corner, over the drawing.
  QzPanel4 = new VyrPanel(Picture1);
  QzPanel4->setObjectName(QStringLiteral("QzPanel4"));
  auto* fila = new QHBoxLayout(QzPanel4);
  fila->setContentsMargins(4, 4, 4, 4);
  fila->setSpacing(4);
  QzButton33 = BotonLosa(QzPanel4, QStringLiteral("QzButton33"), QStringLiteral("Columnas"), QStringLiteral("Cargas en Columnas"),
                         QStringLiteral("Cargas actuantes en las columnas "));
  QzButton14 = BotonLosa(QzPanel4, QStringLiteral("QzButton14"), QStringLiteral("Casos Carga"), QStringLiteral("Casos de Carga"),
                         QStringLiteral("Casos y combinaciones de carga. "));
  QzButton37 = BotonLosa(QzPanel4, QStringLiteral("QzButton37"), QStringLiteral("Realizar Análisis"),
                         QStringLiteral("Realizar Análisis"), QStringLiteral("Realizar el análisis de la losa flexible. "));
  QzButton38 = BotonLosa(QzPanel4, QStringLiteral("QzButton38"), QStringLiteral("Resultados Graficos"),
                         QStringLiteral("Gráfico de Resultados"), QStringLiteral("Ver los resultados en forma gráfica. "));
  for (auto* b : {QzButton33, QzButton14, QzButton37, QzButton38}) fila->addWidget(b);
  connect(QzButton33, &VyrButton::Click, this, &LosaF::CargasColumnas);
  connect(QzButton14, &VyrButton::Click, this, &LosaF::CasosCarga);
  connect(QzButton37, &VyrButton::Click, this, &LosaF::Analizar);
  connect(QzButton38, &VyrButton::Click, this, &LosaF::Diagramas);
}

// Runs when the drawing is resized. The analysis panel moves first because the floating panels
// take their place from it. In a drawing 800 pixels wide a panel of 300 goes to x = 800 - 300 - 3
// = 497. Panels that are hidden are placed when they are next shown.
void LosaF::ColocarPaneles() {
  QzPanel4->adjustSize();
  QzPanel4->move(Picture1->width() - QzPanel4->width() - 3, 3);
  QzPanel4->raise();
  for (VyrPanel* panel : {QzPanel1, QzPanel3, QzFrame1})
    if (panel->isVisible()) MostrarPanelFlotante(panel, true);
}

void LosaF::CrearLecturas() {
  // One rubber band serves both the window zoom and the selection drag. As a child of Picture1 it
  // takes its geometry in the drawing's pixels, the same ones the mouse events bring.
  ZoomW = new QRubberBand(QRubberBand::Rectangle, Picture1);
  ZoomW->setObjectName(QStringLiteral("ZoomW"));
  ZoomW->hide();
  Panel6 = new VyrPanel(Picture1);
  Panel6->setObjectName(QStringLiteral("Panel6"));
  auto* v = new QVBoxLayout(Panel6);
  v->setContentsMargins(6, 4, 6, 4);
  v->setSpacing(1);
  LabelNJ = new QLabel(QStringLiteral("Junta = "), Panel6);
  LabelNJ->setObjectName(QStringLiteral("LabelNJ"));
  TextX1 = new QLabel(QStringLiteral("X = "), Panel6);
  TextX1->setObjectName(QStringLiteral("TextX1"));
  TextY1 = new QLabel(QStringLiteral("Y = "), Panel6);
  TextY1->setObjectName(QStringLiteral("TextY1"));
  for (QLabel* l : {LabelNJ, TextX1, TextY1}) {
    // The width is fixed for a long negative coordinate, so the panel does not grow and shrink as
    // the pointer goes from joint to joint.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("X = -10000.000")) + 4);
    v->addWidget(l);
  }
  // The read-out gives way to the pointer that reaches it.
  auto* ocultar = new AlEntrar(Panel6, [this] { MostrarLectura(0); });
  // The labels lie over the panel and receive the pointer's events themselves, so they need the
  // filter as much as the panel does.
  for (QWidget* w : std::initializer_list<QWidget*>{Panel6, LabelNJ, TextX1, TextY1}) w->installEventFilter(ocultar);
  Panel6->hide();
  // A child of the window and not of the drawing, so the section preview can reach beyond the
  // drawing's edges. MostrarSeccion converts the coordinates for that reason.
  Panel7 = new VyrPanel(this);
  Panel7->setObjectName(QStringLiteral("Panel7"));
  auto* s = new QVBoxLayout(Panel7);
  s->setContentsMargins(6, 4, 6, 4);
  LabelV4 = new QLabel(Panel7);
  LabelV4->setObjectName(QStringLiteral("LabelV4"));
  Label1 = new QLabel(Panel7);
  Label1->setObjectName(QStringLiteral("Label1"));
  Picture5 = new SuperficieVentana(Panel7);
  Picture5->setObjectName(QStringLiteral("Picture5"));
  // Room for a deep beam's width text between its extension lines and for both dimensions.
  Picture5->setFixedSize(220, 200);
  LabelV6 = new QLabel(Panel7);
  LabelV6->setObjectName(QStringLiteral("LabelV6"));
  for (QWidget* w : std::initializer_list<QWidget*>{LabelV4, Label1, Picture5, LabelV6}) s->addWidget(w);
  Panel7->hide();
  // The load case of the column-load labels and the section whose members are shown, each a
  // small panel at the drawing's top right while its tool is down.
  auto flotante = [this](const QString& nombre, const QString& titulo, VyrCombo*& combo, const QString& nombreCombo,
                         VyrButton*& cerrar, const QString& nombreCerrar) {
    // One builder makes both floating panels. The list and the close button come back through
    // reference parameters, so the call sets the window's members, and the panel starts hidden
    // until its tool shows it.
    auto* panel = new VyrPanel(Picture1);
    panel->setObjectName(nombre);
    auto* capa = new QVBoxLayout(panel);
    capa->setContentsMargins(6, 4, 6, 6);
    auto* fila = new QHBoxLayout;
    auto* l = new QLabel(titulo, panel);
    QFont negrita = l->font();
    negrita.setBold(true);
    l->setFont(negrita);
    fila->addWidget(l, 1);
    cerrar = BotonLosa(panel, nombreCerrar, QStringLiteral("X"), QString(), QStringLiteral(" Cerrar "));
    cerrar->setFixedSize(22, 20);
    fila->addWidget(cerrar);
    capa->addLayout(fila);
    combo = new VyrCombo(panel);
    combo->setObjectName(nombreCombo);
    combo->setMinimumWidth(220);
    capa->addWidget(combo);
    panel->hide();
    return panel;
  };
  QzPanel3 = flotante(QStringLiteral("QzPanel3"), QStringLiteral("Cargas en Columnas"), Combo1, QStringLiteral("Combo1"),
                      QzButton35, QStringLiteral("QzButton35"));
  QzPanel1 = flotante(QStringLiteral("QzPanel1"), QStringLiteral("Miembros por Dimensiones"), Combo3, QStringLiteral("Combo3"),
                      QzButton26, QStringLiteral("QzButton26"));
  // Closing goes through the tool, whose handler hides the panel and turns the load labels off.
  // Hiding the panel alone would leave the tool pressed.
  connect(QzButton35, &VyrButton::Click, this, [this] { PulsarHerramienta("ID_VerPCol", false); });
  // Mostrar3D releases the section tool with the other view tools and returns to the whole grid,
  // so closing the panel ends the filter as well.
  connect(QzButton26, &VyrButton::Click, this, [this] {
    Mostrar3D();
    QzPanel1->hide();
    Picture1->setFocus();
  });
  Tip1->CallarConFoco(Combo1);
  // ListaDesplegada separates a choice made from an opened list from a row selected by code. The
  // Click handlers below do nothing until a drop-down has set it to 1, and LlenarCombos puts it
  // back to 0.
  for (VyrCombo* c : {Combo1, Combo3}) connect(c, &VyrCombo::DropDown, this, [this] { ListaDesplegada = 1; });
  connect(Combo1, &VyrCombo::Click, this, [this] {
    if (ListaDesplegada != 1) return;
    // Rows count from 0 and load cases from 1, so the third row stores case 3.
    EstadoGraficoLosaF.CasoCargasColumnas = static_cast<uint8_t>(Combo1->ListIndex() + 1);
    Redibujar();
    Picture1->setFocus();
  });
  connect(Combo3, &VyrCombo::Click, this, [this] {
    if (ListaDesplegada != 1) return;
    MostrarDimensionesV(Combo3->ListIndex() + 1);
    ListaDesplegada = 0;
    Picture1->setFocus();
  });

  // The analysis' progress: the case being solved and the program's progress bar.
  QzPanel2 = new VyrPanel(this);
  QzPanel2->setObjectName(QStringLiteral("QzPanel2"));
  auto* p2 = new QVBoxLayout(QzPanel2);
  p2->setContentsMargins(16, 12, 16, 12);
  auto* marco = new VyrFrame(QStringLiteral("Análisis del Grid"), QzPanel2);
  marco->setObjectName(QStringLiteral("VyrFrame1"));
  QFont negrita = marco->font();
  negrita.setBold(true);
  marco->SetCaptionFont(negrita);
  auto* cuerpo = new QVBoxLayout(marco);
  LblCasos = new QLabel(marco);
  LblCasos->setObjectName(QStringLiteral("LblCasos"));
  // Sized for a long case text, so the centred panel keeps its width while the cases go by.
  LblCasos->setMinimumWidth(LblCasos->fontMetrics().horizontalAdvance(
      QStringLiteral("REALIZANDO EL ANÁLISIS POR SISMO EN DIRECCIÓN X (SX)")) + 8);
  ProgressBar2 = new VyrProgressBar(marco);
  ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
  ProgressBar2->SetMin(0);
  ProgressBar2->SetMax(100);
  ProgressBar2->setMinimumHeight(22);
  cuerpo->addWidget(LblCasos);
  cuerpo->addWidget(ProgressBar2);
  p2->addWidget(marco);
  QzPanel2->adjustSize();
  QzPanel2->hide();
  FijarPanelCentrado(QzPanel2);
  Timer1 = new QTimer(this);
  // Fires once, 200 ms after a plain left press, so the section preview appears for a held button
  // and not for a quick click. The release stops it.
  Timer1->setSingleShot(true);
  Timer1->setInterval(200);
  connect(Timer1, &QTimer::timeout, this, &LosaF::MostrarSeccion);
}

void LosaF::CrearHerramientasLosa() {
  // One entry of a drop-down menu. A null id stands for a separator, and conmutable makes the tool
  // stay pressed.
  struct Herr {
    const char* id;
    const char* caption;
    bool conmutable;
    const char* tip = nullptr;  // none: the caption between blanks
  };
  auto menu = [this](const QString& nombre, const QString& caption, std::initializer_list<Herr> herramientas) {
    auto* m = new QMenu(caption, this);
    m->setObjectName(nombre);
    m->setToolTipsVisible(true);
    for (const Herr& h : herramientas) {
      if (!h.id) {
        m->addSeparator();
        continue;
      }
      // A tool the frame already has (its stationary zoom) is the same tool here, acting on this
      // surface: a second one of that name would be pressed while the window reads the first.
      QAction* a = Herramienta(QLatin1String(h.id));
      // An inherited tool loses its connections to this window first; otherwise one click would
      // run the frame's handler as well as HerramientaLosa.
      if (a) disconnect(a, &QAction::triggered, this, nullptr);
      else a = new QAction(QString::fromUtf8(h.caption), this);
      a->setObjectName(QLatin1String(h.id));
      a->setText(QString::fromUtf8(h.caption));
      a->setToolTip(h.tip ? QString::fromUtf8(h.tip) : QLatin1Char(' ') + QString::fromUtf8(h.caption) + QLatin1Char(' '));
      a->setCheckable(h.conmutable);
      // The handler passes the tool's object name, which is the id HerramientaLosa compares. A new
      // tool therefore needs its id here and a branch there.
      connect(a, &QAction::triggered, this, [this, a] { HerramientaLosa(a->objectName()); });
      m->addAction(a);
    }
    auto* b = new QToolButton(Menu1);
    b->setObjectName(nombre + QStringLiteral("Boton"));
    b->setText(caption);
    b->setPopupMode(QToolButton::InstantPopup);
    b->setMenu(m);
    Menu1->addSeparator();
    Menu1->addWidget(b);
  };
  // The tools of the mat's three bars, grouped in four drop-down menus beside the frame's own
  // tools: a row of some forty text tools does not fit the window.
  menu(QStringLiteral("MenuVistas"), QStringLiteral("Vistas"),
       {{"ID_QPerspectiva", "Quitar o Colocar Perspectiva", true},
        {"ID_CPerspectiva", "Aumentar o Disminuir Perspectiva", false},
        {nullptr, nullptr, false},
        {"ID_3D", "Visualizar el Grid", true},
        {"ID_LineasX", "Lineas en Dirección X", true},
        {"ID_LineasY", "Lineas en Dirección Y", true},
        {"ID_Anterior", "Ir a la Linea Anterior", false},
        {"ID_Siguiente", "Ir a la Linea Siguiente", false},
        {"ID_MostrarLinea", "Mostrar solo la Linea Seleccionada", true},
        {"ID_RotarLinea", "Rotar Lineas Resistentes", false},
        {nullptr, nullptr, false},
        {"ID_Principal", "Principal", true, " Ver solo Ejes Principales "}});
  menu(QStringLiteral("MenuSeleccion"), QStringLiteral("Seleccionar"),
       {{"ID_SJuntas", "Seleccionar Juntas", true},
        {"ID_SVigas", "Seleccionar Vigas", true, " Seleccionar Miembros en X, Y "},
        {"ID_SVigasX", "Seleccionar Miembros en Dirección X", true},
        {"ID_SVigasY", "Seleccionar Miembros en Dirección Y", true},
        {"ID_SDM", "Selecionar Miembros por Dimensiones", true, " Seleccionar Miembros por Dimensiones "},
        {"ID_AsignarC", "Asignar Columnas", false, " Crear Columnas en las Juntas Seleccionadas "},
        {nullptr, nullptr, false},
        {"ID_RJM", "Reordenar Juntas Y Miembros del Grid", false},
        {"ID_Arrow", "Inicializar la Pantalla", false}});
  menu(QStringLiteral("MenuEtiquetas"), QStringLiteral("Etiquetas"),
       {{"ID_MJuntas", "Apagar o Encender las Juntas", true},
        {"ID_TJunta", "Tamaño de la Junta Fija", true},
        {"ID_CoordF", "Coordenadas Flotantes en el Grid", true},
        {"ID_NJuntas", "Numeración de las Juntas", true},
        {"ID_NMX", "Numeración Miembros Dirección X", true},
        {"ID_NMY", "Numeración Miembros Dirección Y", true},
        {"ID_LMX", "Longitud Miembros Dirección X", true},
        {"ID_LMY", "Longitud Miembros Dirección Y", true},
        {"ID_DMX", "Dimensiones Miembro Dirección X", true, " Dimensiones Miembros Dirección X "},
        {"ID_DMY", "Dimensiones Miembros Dirección Y", true},
        {"ID_NumLR", "Numeración Lineas Resistentes", true},
        {nullptr, nullptr, false},
        {"ID_Resortes", "Visualizar los Resortes de los Apoyos...", true, " Visualizar los Resortes de los Apoyos  "},
        {"ID_VerCol", "Mostrar las Columnas", true},
        {"ID_GCol", "Graficar Columnas", true, " Graficar Columnas y Vigas  "},
        {"ID_VerPCol", "Ver Cargas en Columnas", true}});
  // The joint, floating-coordinate and column switches belong to no bar: the window sets and
  // resets them, the user does not reach them.
  auto* etiquetas = findChild<QMenu*>(QStringLiteral("MenuEtiquetas"));
  // Taken out of the menu but not destroyed: removeAction leaves the action with its parent, so
  // the window can still look these tools up, check them and read their state.
  for (const char* id : {"ID_MJuntas", "ID_TJunta", "ID_CoordF", "ID_VerCol", "ID_GCol"})
    etiquetas->removeAction(Herramienta(QLatin1String(id)));
  menu(QStringLiteral("MenuZoom"), QStringLiteral("Zoom"),
       {{"ID_ZoomWindows", "Zoom Windows", true},
        {"ID_ZoomRealtime", "Zoom Realtime", true},
        {"ID_ZoomEstacionario", "Zoom Estacionario", true}});
  // The whole grid or one resistant line: one of the three is always pressed.
  auto* grupo3D = new QActionGroup(this);
  grupo3D->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (const char* id : {"ID_3D", "ID_LineasX", "ID_LineasY"}) grupo3D->addAction(Herramienta(QLatin1String(id)));
  // These set the look of the tools and nothing else: setChecked does not emit triggered, so
  // HerramientaLosa is not run.
  for (const char* id : {"ID_3D", "ID_MJuntas", "ID_TJunta", "ID_CoordF"}) Herramienta(QLatin1String(id))->setChecked(true);
  // The perspective and the springs switches outlive the window: their tools open as they were left.
  Herramienta(QStringLiteral("ID_QPerspectiva"))->setChecked(EstadoGraficoLosaF.SinPerspectiva == 0);
  Herramienta(QStringLiteral("ID_Resortes"))->setChecked(EstadoGraficoLosaF.VerResortes != 0);
  // The line tools wait for a line view, and columns are picked among the selected joints.
  for (const char* id : {"ID_Anterior", "ID_Siguiente", "ID_MostrarLinea", "ID_RotarLinea", "ID_AsignarC"})
    Herramienta(QLatin1String(id))->setEnabled(false);
  // The frame's zoom and pan tools keep their places; on this surface they act through its modes.
  QAction* extents = Herramienta(QStringLiteral("ID_ZoomExtents"));
  disconnect(extents, &QAction::triggered, this, nullptr);
  connect(extents, &QAction::triggered, this, &LosaF::EjecuteZoomExtentsLosa);
  QAction* pan = Herramienta(QStringLiteral("ID_PanRealtime"));
  disconnect(pan, &QAction::triggered, this, nullptr);
  connect(pan, &QAction::triggered, this, [this] { HerramientaLosa(QStringLiteral("ID_PanRealtime")); });
  // The drawing's pop-up: the zoom modes, the zoom steps, pan and extents.
  MenuPantalla->clear();
  // The pop-up holds the same action objects as the bars and menus, so a zoom mode turned on in
  // one place shows as pressed in the other.
  auto entrada = [this](const char* id) { MenuPantalla->addAction(Herramienta(QLatin1String(id))); };
  entrada("ID_ZoomWindows");
  entrada("ID_ZoomRealtime");
  MenuPantalla->addSeparator();
  entrada("ID_ZoomIN");
  entrada("ID_ZoomOut");
  MenuPantalla->addSeparator();
  entrada("ID_PanRealtime");
  MenuPantalla->addSeparator();
  entrada("ID_ZoomExtents");
  QAction* editar = Herramienta(QStringLiteral("ID_Editar"));
  if (editar) {
    disconnect(editar, &QAction::triggered, this, nullptr);
    connect(editar, &QAction::triggered, this, &VentanaDiseno::EditarElemento);
  }
}

// ---- the list and the mat in memory ----

bool LosaF::LeerDatosGenerales() {
  // The editor draws and edits the mat whatever its general data hold; the analysis reads them
  // again and stops on the same refusal.
  QString error;
  if (!LeerDatosGeneralesLosaF(ConexionProyecto, &error) && !error.isEmpty())
    MostrarMensaje(error, QStringLiteral("Datos Generales..."), kCaptionLosa, Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Advertencia);
  return true;
}

// Returns true when the caller may go on. With cancelar, both "Cancelar" and a failed save return
// false, so the caller can stop. Without it the caller is not stopped, and a failed save is
// reported but still returns true. "No" leaves LosaModificada as it was: what becomes of the edits
// is the caller's business.
bool LosaF::PreguntarSalvar(bool cancelar) {
  if (LosaModificada == 0 || ModeloLosaF.Nombre.isEmpty()) return true;
  const QString texto = ModeloLosaF.Nombre + QLatin1Char('\n') + cimbra::TituloLosa(ConexionProyecto, ModeloLosaF.Nombre) +
                        QStringLiteral("\n¿Desea Salvar las Modificaciones?");
  const int16_t r = MostrarMensaje(texto, QStringLiteral("Losa de Fundación..."), kCaptionLosa,
                                   cancelar ? Botones::SiNoCancelar : Botones::SiNo,
                                   cancelar ? Predeterminado::Boton3 : Predeterminado::Boton1, Icono::Advertencia);
  if (cancelar && r == 2) return false;
  if (r == 1) {
    QString error;
    if (!SalvarLosa(ConexionProyecto, &error)) {
      MostrarMensaje(error, QStringLiteral("Losa de Fundación..."), kCaptionLosa, Botones::Aceptar,
                     Predeterminado::Boton1, Icono::Error);
      return !cancelar;
    }
    // Cleared after a save that worked; after a failed one the mat still counts as modified.
    FijarModificada(0);
  }
  return true;
}

// The window uses 0 for a mat as saved and -1 for an edited one, and its tests just compare with
// 0.
void LosaF::FijarModificada(int16_t valor) {
  LosaModificada = valor;
}

// False, after a cancelled question or a failed save, means the project must not change. On true
// the model and the display have been returned to their first state, ready for another project's
// list.
bool LosaF::AntesDeCambiarProyecto() {
  if (LosaModificada != 0 && !ModeloLosaF.Nombre.isEmpty()) {
    // Asked while this project is still open: "Sí" saves into the mat's own project.
    if (!PreguntarSalvar(true)) return false;
    // "No": the edits stay behind with their project; a mat of the same name there is read afresh.
    enMemoria_.reset();
    // Model and flag are cleared together. With the flag left on, LeaElemento would take a mat of
    // the same name in the next project for the one being edited and keep this project's grid.
    ModeloLosaF = ModeloLosaFT{};
    FijarModificada(0);
  }
  // The other project's first mat is shown as the window first shows one: whole mat in plan,
  // every display tool released (a line number of this project may not exist there).
  InicializarArrow();
  Mostrar3D();
  InicializarValoresLosaF(ModeloLosaF, EstadoGraficoLosaF);
  return true;
}

// Shows the text RechazoElemento holds for the current row and returns true, so that a command can
// stop. An empty text means there is no refusal and nothing is shown.
bool LosaF::Rechazada(const QString& encabezado) {
  if (RechazoElemento().isEmpty()) return false;
  Aviso(RechazoElemento(), encabezado);
  return true;
}

// Brings the list's current row into ModeloLosaF. A report reading replaces the model and leaves
// the screen's state alone. Coming back to the mat being edited keeps it as it is. An ordinary
// reading first asks about the edits in hand, then reads the mat and starts the drawing state,
// selections and lists afresh.
void LosaF::LeaElemento() {
  const QString nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
  // With A edited and rows A, B and C: the copy is taken at A, and B then overwrites the model. At
  // C the model's name is B, so the copy is not replaced, and a later return to A finds its edits
  // in it.
  if (LlenandoReporte()) {
    // The report pictures read every mat in turn; the edited one is drawn, and comes back, as
    // it is in memory.
    // The copy is taken from the edited mat itself (a copy kept from an earlier report would
    // undo the edits made since).
    if (LosaModificada != 0 && (!enMemoria_ || ModeloLosaF.Nombre == enMemoria_->Nombre))
      enMemoria_ = std::make_unique<ModeloLosaFT>(ModeloLosaF);
    if (enMemoria_ && nombre == enMemoria_->Nombre) {
      ModeloLosaF = *enMemoria_;
      titulo_ = TextoLegible(RecordsetLista.texto(QStringLiteral("Titulo")));
      return;
    }
  } else {
    enMemoria_.reset();
    // The mat being edited stays as it is when the list comes back to it (a resize, a dialog);
    // another mat is read only after the edited one was saved or its edits declined.
    if (LosaModificada != 0 && nombre == ModeloLosaF.Nombre) return;
    // Asked while ModeloLosaF still holds the outgoing mat, since saving writes that model. There
    // is no "Cancelar" because the list has already moved to the new row.
    PreguntarSalvar(false);
  }
  titulo_ = TextoLegible(RecordsetLista.texto(QStringLiteral("Titulo")));
  if (nombre.trimmed().isEmpty()) {
    ModeloLosaF = ModeloLosaFT{};
    FijarModificada(0);
    return;
  }
  QString error;
  if (!LeaDatosLosa(ConexionProyecto, nombre, &error)) {
    // A mat that cannot be read leaves an empty model that keeps the row's name. It goes on to the
    // resets below, unlike a row without a name, which has already returned.
    RechazarLectura(error, QStringLiteral("Losa de Fundación..."), Icono::Error);
    ModeloLosaF = ModeloLosaFT{};
    ModeloLosaF.Nombre = nombre;
  }
  // A report picture needs just the model and the title. Going further would reset the zoom,
  // selections and tools of the mat on screen.
  if (LlenandoReporte()) return;
  auto& e = EstadoGraficoLosaF;
  // Scale, view and perspective distances belong to the previous mat's size, so the next drawing
  // has to work them out again.
  e.RecalcularEscala = e.RecalcularVista = 1;
  e.DistanciaPerspectiva = 0;
  e.AnchoProyectado = e.AltoProyectado = 0;
  e.VerCargasColumnas = 0;
  e.CasoCargasColumnas = 1;
  e.NumerarJuntas = 0;
  // Joints and members are numbered from 1 and the number is the index, so the marks need one
  // element more than the count. A mat of 4 joints gets 5 marks and uses 1 to 4.
  e.JuntasSeleccionadas.assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, false);
  e.MiembrosSeleccionados.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
  if (QAction* a = Herramienta(QStringLiteral("ID_VerPCol"))) a->setChecked(false);
  QzPanel3->hide();
  LlenarCombos();
  // The joint-number tool keeps its look: the next click on it starts from numbers off.
  FijarModificada(regenerada_ ? -1 : 0);
  // The flag serves a single reading. MostrarDatosElemento raises it after the generator has run,
  // the line above marks that mat as modified, and clearing it here keeps the next mat read from
  // being marked too.
  regenerada_ = false;
}

// With no row left there is no mat to edit, and clearing the flag with the model keeps the window
// from offering to save it later.
void LosaF::InicializarElemento() {
  if (ListaVacia()) {
    ModeloLosaF = ModeloLosaFT{};
    FijarModificada(0);
  }
}

void LosaF::Modificada() { FijarModificada(-1); }

// Resizes the marks as well as clearing them. It has to follow a change in the number of joints or
// members, or an index by number could pass the end of the old vectors.
void LosaF::LimpiarSelecciones() {
  EstadoGraficoLosaF.JuntasSeleccionadas.assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, false);
  EstadoGraficoLosaF.MiembrosSeleccionados.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
}

// Draws the current view and then, on top, the leader of the highlighted joint, so the leader
// survives each redraw. The joint is checked against NJuntas because the grid may have shrunk
// since it was highlighted, and its pixel is taken after the drawing has updated the graphic
// state.
void LosaF::Redibujar() {
  if (ListaVacia()) LimpiarDibujo();
  else DibujarVistaActual();
  const int32_t j = EstadoGraficoLosaF.JuntaResaltada;
  if (j >= 1 && j <= ModeloLosaF.NJuntas && !ListaVacia()) {
    // The read-out's leader, from the joint up and right towards its panel.
    const QPoint p = PixelJunta(EstadoGraficoLosaF, j);
    LineaAPI(Picture1->Dibujo(), p.x(), p.y(), p.x() + 12, p.y() - 12, 1, 0, RGB(0, 0, 0));
    Picture1->Refrescar();
  }
}

// The first element of HojaGraficoLosaF chooses vertical when it is 0, and the second is then not
// looked at. Otherwise a second element other than 0 gives the wide tabloid sheet.
QSize LosaF::TamanoGraficoReporte() const {
  // Twips: horizontal tabloid, horizontal, vertical (tabloid or not).
  if (HojaGraficoLosaF[0] == 0) return {PixelesDeTwips(10500), PixelesDeTwips(12150)};
  if (HojaGraficoLosaF[1] != 0) return {PixelesDeTwips(22500), PixelesDeTwips(12000)};
  return {PixelesDeTwips(14250), PixelesDeTwips(8700)};
}

// Draws on the screen or on another surface, told apart by comparing addresses with Picture1's
// own. Both use the same shared model and graphic state, so a picture drawn off the screen must
// put back what it changed, or the user's zoom and view would jump after an export.
void LosaF::DibujarVista(Superficie& s, int vista) {
  auto& e = EstadoGraficoLosaF;
  const bool pantalla = &s == &Picture1->Dibujo();
  if (!pantalla) {
    // The export and the report pictures are each fitted to their own surface and drawn in the
    // view asked for; the screen's scale and view come back afterwards.
    const EstadoGraficoLosaFT antes = e;
    auto& m = ModeloLosaF;
    const double angulo1 = m.AnguloVista1, angulo2 = m.AnguloVista2;
    // The view on screen is drawn as the user turned it (the report's one picture a mat always);
    // another view of an export in its standard angles.
    if (LlenandoReporte() == 0 && vista != vistaPantalla_ && vista >= kVistaPlanta && vista <= kVistaFrontal)
      FijarVistaLosa(vista);
    // Forces a fit to this surface. An export sets ModoPloteo and a report sets
    // ModoGuardarGraficos; the two tests on LlenandoReporte exclude each other, so both are not on
    // at once. The highlighted joint is dropped so that it stays out of the picture.
    e.RecalcularEscala = 1;
    e.ModoPloteo = ModoExportacion != 0 && LlenandoReporte() == 0 ? 1 : 0;
    e.ModoGuardarGraficos = LlenandoReporte() != 0 ? 1 : 0;
    e.JuntaResaltada = 0;
    DibujarLosa(s, ModeloLosaF, e, titulo_);
    // The state is restored field by field, and a field not listed keeps what the drawing left in
    // it. If DibujarLosa comes to change another field that the screen depends on, it needs its
    // line here.
    e.EscalaBase = antes.EscalaBase;
    e.EscalaPantalla = antes.EscalaPantalla;
    e.EscalaUnidad = antes.EscalaUnidad;
    e.FactorTamano = antes.FactorTamano;
    e.CentroX = antes.CentroX;
    e.CentroY = antes.CentroY;
    e.XP = antes.XP;
    e.YP = antes.YP;
    e.RecalcularEscala = antes.RecalcularEscala;
    e.ModoPloteo = e.ModoGuardarGraficos = 0;
    e.ModoMarcadoLosaF = antes.ModoMarcadoLosaF;
    e.MostrarLineaUnica = antes.MostrarLineaUnica;
    e.LineaMostrada = antes.LineaMostrada;
    e.RecalcularVista = antes.RecalcularVista;
    e.DistanciaPerspectiva = antes.DistanciaPerspectiva;
    e.JuntaResaltada = antes.JuntaResaltada;
    // The view angles are part of the model and not of the graphic state, so they are saved and
    // restored apart from it.
    m.AnguloVista1 = angulo1;
    m.AnguloVista2 = angulo2;
    return;
  }
  // A row without a name holds no mat: the surface shows the empty list's background.
  if (ModeloLosaF.Nombre.trimmed().isEmpty()) {
    LimpiarDibujo();
    return;
  }
  // A surface of a new size needs a new fit. Remembering the last size leaves the scale alone in
  // ordinary redraws, so a zoom is not lost each time something is drawn.
  const QSize tamano(s.ScaleWidth(), s.ScaleHeight());
  if (tamano != tamanoDibujo_) {
    e.RecalcularEscala = 1;
    tamanoDibujo_ = tamano;
  }
  DibujarLosa(s, ModeloLosaF, e, titulo_);
}

// Keeps the view's number besides applying it. DibujarVista compares it with the view an export
// asks for, so the one on screen is exported as the user turned it and the others in their
// standard angles.
void LosaF::AlCambiarVista(int vista) {
  vistaPantalla_ = vista;
  FijarVistaLosa(vista);
}

// Writes a standard view's two angles into the model and asks for a new fit. The arrow keys change
// the same angles from there. A number outside the three views keeps the present angles but still
// has the scale and view worked out again.
void LosaF::FijarVistaLosa(int vista) {
  auto& e = EstadoGraficoLosaF;
  auto& m = ModeloLosaF;
  switch (vista) {
    case kVistaPlanta:
      m.AnguloVista1 = -90;
      m.AnguloVista2 = 0;
      break;
    case kVistaLateral:
      m.AnguloVista1 = -25;
      m.AnguloVista2 = 45;
      break;
    case kVistaFrontal:
      m.AnguloVista1 = -25;
      m.AnguloVista2 = 0;
      break;
    default:
      break;
  }
  e.RecalcularEscala = e.RecalcularVista = 1;
}

// Asks about the edits in hand, runs the new-mat dialog and, once accepted, reopens the list.
// False means the dialog was cancelled; the list is then left as it was.
bool LosaF::MostrarNuevoElemento() {
  PreguntarSalvar(false);
  ModoGeneracionLosaF = GeneracionLosaF::Crear;
  {
    NuevoGrid dialogo(this);
    if (dialogo.exec() != QDialog::Accepted) return false;
  }
  // Flag and name are cleared before the list is reopened, so that LeaElemento neither keeps the
  // old mat as the one being edited nor asks again to save it.
  FijarModificada(0);
  ModeloLosaF.Nombre.clear();
  ReabrirLista();
  // The list goes on at its last mat, which is the new one only when its name sorts last.
  if (FilasLista() > 0) NombreFundacion = Spread3->texto(1, FilasLista());
  // Tells the next call of MostrarDatosElemento that the mat has just been created, so that it
  // returns at once instead of opening the generator.
  nuevo_ = 1;
  return true;
}

// Serves two cases: straight after a new mat it just answers true, and otherwise it runs the grid
// generator on the mat in hand. True means the mat has to be read again from what was stored.
bool LosaF::MostrarDatosElemento() {
  if (nuevo_) {
    // Right after a new mat: the frame reads and shows it.
    nuevo_ = 0;
    return true;
  }
  // "Generar": the grid generator on the current mat.
  if (ListaVacia()) return false;
  PreguntarSalvar(false);
  // The mode, LosaExistente and the name tell the dialog to work on an existing mat. Mode and flag
  // are put back right after it closes, accepted or not, so the next new mat starts in Crear.
  ModoGeneracionLosaF = GeneracionLosaF::Regenerar;
  LosaExistente = 1;
  NombreFundacion = ModeloLosaF.Nombre;
  bool generada = false;
  {
    NuevaLosaF dialogo(this);
    generada = dialogo.exec() == QDialog::Accepted;
  }
  ModoGeneracionLosaF = GeneracionLosaF::Crear;
  LosaExistente = 0;
  if (generada) {
    // The generator stored the grid: the frame reads it again, and it counts as modified.
    FijarModificada(0);
    // Without a name and with the flag at 0 the mat in memory cannot pass for one being edited, so
    // LeaElemento reads the stored grid. regenerada_ then makes that reading end with the mat
    // marked as modified.
    ModeloLosaF.Nombre.clear();
    EstadoGraficoLosaF.RecalcularEscala = 1;
    regenerada_ = true;
  }
  return generada;
}

void LosaF::MostrarDatosGenerales() {
  LosaFD1(this).exec();
}

// The question comes before the frame's own closing. "Cancelar" or a failed save ignores the
// event, which keeps the window open with the edits in it.
void LosaF::closeEvent(QCloseEvent* e) {
  if (!PreguntarSalvar(true)) {
    e->ignore();
    Picture1->setFocus();
    return;
  }
  VentanaDiseno::closeEvent(e);
}

// ---- tools ----

void LosaF::FijarModoSeleccion(ModoSeleccionLosaF modo) {
  // Sets what a drag on the drawing selects and makes the four tools agree with it, so at most one
  // looks pressed. The selection is cleared even when the mode does not change, and the column
  // tool is enabled for joints alone.
  auto& e = EstadoGraficoLosaF;
  e.ModoSeleccion = modo;
  const std::pair<const char*, ModoSeleccionLosaF> herramientas[] = {
      {"ID_SJuntas", ModoSeleccionLosaF::Juntas}, {"ID_SVigas", ModoSeleccionLosaF::Vigas},
      {"ID_SVigasX", ModoSeleccionLosaF::VigasX}, {"ID_SVigasY", ModoSeleccionLosaF::VigasY}};
  for (const auto& [id, suyo] : herramientas)
    if (QAction* a = Herramienta(QLatin1String(id))) a->setChecked(modo == suyo);
  if (QAction* a = Herramienta(QStringLiteral("ID_AsignarC"))) a->setEnabled(modo == ModoSeleccionLosaF::Juntas);
  LimpiarSelecciones();
  // Selecting and zooming both use the left drag, and the mouse code looks at the zoom first; a
  // zoom left on would keep the selection from working.
  if (modo != ModoSeleccionLosaF::Ninguno) FijarModoZoom(ModoZoomLosaF::Ninguno);
  CursorDibujo();
}

// Sets the zoom mode and the look of its four tools. The selection mode is not touched, so a
// selection tool that was on works again when the zoom ends.
void LosaF::FijarModoZoom(ModoZoomLosaF modo) {
  auto& e = EstadoGraficoLosaF;
  e.ModoZoom = modo;
  const std::pair<const char*, ModoZoomLosaF> herramientas[] = {
      {"ID_ZoomWindows", ModoZoomLosaF::ZoomWindows}, {"ID_ZoomRealtime", ModoZoomLosaF::ZoomRealtime},
      {"ID_ZoomEstacionario", ModoZoomLosaF::ZoomEstacionario}, {"ID_PanRealtime", ModoZoomLosaF::PanRealtime}};
  for (const auto& [id, suyo] : herramientas)
    if (QAction* a = Herramienta(QLatin1String(id))) a->setChecked(modo == suyo);
  CursorDibujo();
}

// Chooses the pointer by priority: zoom mode, then manual insertion, then marking members, and
// otherwise the default. The same order decides in the mouse code what a press does, so the
// pointer shows it beforehand.
void LosaF::CursorDibujo() {
  const auto& e = EstadoGraficoLosaF;
  // By zoom mode, in the enum's order.
  static const Qt::CursorShape cursores[] = {Qt::ArrowCursor, Qt::CrossCursor, Qt::SizeVerCursor,
                                             Qt::PointingHandCursor, Qt::OpenHandCursor};
  // The mode's number is the index into the array, so a new zoom mode needs its pointer at the
  // same position. The first entry holds the place of Ninguno, which this test keeps out.
  if (e.ModoZoom != ModoZoomLosaF::Ninguno) return Picture1->setCursor(cursores[static_cast<int>(e.ModoZoom)]);
  if (e.ModoInsercion) return Picture1->setCursor(Qt::CrossCursor);
  if (!SeleccionaMiembros(e.ModoSeleccion)) return Picture1->unsetCursor();
  // Marking members: an arrow with a short member between two joints at its foot.
  static const QCursor conectar = [] {
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QPolygon flecha({{0, 0}, {0, 13}, {3, 10}, {6, 15}, {8, 14}, {5, 9}, {9, 9}});
    g.setPen(QPen(Qt::white, 1));
    g.setBrush(Qt::black);
    g.drawPolygon(flecha);
    g.setPen(QPen(Qt::darkBlue, 2));
    g.drawLine(11, 19, 22, 19);
    g.setBrush(Qt::darkBlue);
    g.drawEllipse(QPoint(11, 19), 2, 2);
    g.drawEllipse(QPoint(22, 19), 2, 2);
    // The hot spot is (0, 0), the tip of the arrow drawn above, so a press counts where the arrow
    // points and not at the small member beside it. The cursor is static and is drawn once, on
    // first use.
    return QCursor(p, 0, 0);
  }();
  Picture1->setCursor(conectar);
}

// Refills the load cases and the beam types from the mat in memory, so it must run again after
// either changes. The flag goes to 0 first, which makes the Click handlers ignore rows selected by
// code during the refill.
void LosaF::LlenarCombos() {
  const auto& m = ModeloLosaF;
  ListaDesplegada = 0;
  Combo1->Clear();
  for (const QString& caso : TextosCasosLosaF(m)) Combo1->AddItem(caso);
  Combo3->Clear();
  // Type n goes to row n - 1; the Click handler of Combo3 adds the 1 back.
  for (int32_t n = 1; n <= m.NTiposViga; ++n) {
    const TipoVigaLosaF& t = m.TiposViga[static_cast<size_t>(n)];
    Combo3->AddItem(QStringLiteral("Tipo:%1  (").arg(n) + Formato(t.B, QStringLiteral("0.000")) + QStringLiteral(" x ") +
                    Formato(t.H, QStringLiteral("0.00")) + QLatin1Char(')'));
  }
}

void LosaF::LlenarComboLineas(int32_t lineas) {
  Combo2->Clear();
  for (int32_t i = 1; i <= lineas; ++i) Combo2->AddItem(QString::number(i));
  Combo2->SetListIndex(0);
}

// Replaces the member selection with the members of one beam type, so that the section filter
// works through the selection marks. The type counts from 1, like VT. The view filter itself is
// set where the tool is handled, in HerramientaLosa.
void LosaF::MostrarDimensionesV(int32_t tipo) {
  auto& e = EstadoGraficoLosaF;
  e.MiembrosSeleccionados.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
  for (int32_t k = 1; k <= ModeloLosaF.NMiembros; ++k)
    if (ModeloLosaF.VT[static_cast<size_t>(k)] == tipo) e.MiembrosSeleccionados[static_cast<size_t>(k)] = true;
  Redibujar();
}

// Shows or hides a panel over the drawing. ColocarPaneles also calls it on visible panels just to
// place them again after a resize.
void LosaF::MostrarPanelFlotante(VyrPanel* panel, bool mostrar) {
  if (!mostrar) {
    panel->hide();
    return;
  }
  // Under the analysis panel: the section filter at its left edge, 3 pixels down; the others at
  // the drawing's right edge, 4 pixels down.
  panel->adjustSize();
  // The height comes from the analysis panel, so that one must be in place already. With it at y =
  // 3 and 40 pixels high, the section filter goes to 46 and the others to 47.
  const int y = QzPanel4->y() + QzPanel4->height() + (panel == QzPanel1 ? 3 : 4);
  panel->move(panel == QzPanel1 ? QzPanel4->x() : Picture1->width() - panel->width() - 3, y);
  panel->show();
  panel->raise();
}

// Returns the drawing to plain picking: no selection, zoom or insertion, and the labels, springs
// and columns off. It sets tools and state side by side instead of pressing each tool, so one
// redraw at the end shows the result. A label added to the tools needs both its id and its field
// here.
void LosaF::InicializarArrow() {
  auto& e = EstadoGraficoLosaF;
  FijarModoSeleccion(ModoSeleccionLosaF::Ninguno);
  FijarModoZoom(ModoZoomLosaF::Ninguno);
  e.ModoInsercion = false;
  // Drops a member begun by hand, so that the band from its first joint is not drawn on the next
  // move.
  juntaInicio_ = 0;
  e.VerNumJuntasTemporal = 0;
  e.VerNumLineasFijar = 0;
  e.NumeracionLineas = 0;
  e.VerCargasColumnas = 0;
  QzButton2->SetValue(false);
  QzButton20->SetValue(false);
  QzFrame1->hide();
  QzPanel3->hide();
  // Just the filter by section is undone here. A line view or the principal members stay on show;
  // Mostrar3D is what returns from those.
  if (e.ModoMarcadoLosaF == ModoVistaLosaF::Dimensiones) e.ModoMarcadoLosaF = ModoVistaLosaF::Completa;
  QzPanel1->hide();
  // Every label, spring and column display goes off with its tool.
  for (const char* id : {"ID_VerPCol", "ID_NumLR", "ID_SDM", "ID_GCol", "ID_Resortes", "ID_NJuntas", "ID_NMX", "ID_NMY",
                         "ID_LMX", "ID_LMY", "ID_DMX", "ID_DMY"})
    if (QAction* a = Herramienta(QLatin1String(id))) a->setChecked(false);
  e.VerResortes = 0;
  e.NumerarJuntas = 0;
  e.NumerarMiembrosX = e.NumerarMiembrosY = 0;
  e.LongitudMiembrosX = e.LongitudMiembrosY = 0;
  e.DimensionMiembrosX = e.DimensionMiembrosY = 0;
  e.GraficarColumnas = 0;
  // That tool had tilted the mat, so ending it goes back to the plan. Without it the angles stay
  // as the user turned them.
  if (QAction* a = Herramienta(QStringLiteral("ID_VerCol")); a && a->isChecked()) {
    a->setChecked(false);
    e.VerColumnas = 0;
    ModeloLosaF.AnguloVista1 = -90;
    ModeloLosaF.AnguloVista2 = 0;
  }
  Redibujar();
}

// Resets the zoom factor, the displacements and the mat's own scale together. Pan drags and the
// arrow keys with a modifier add to those displacements, so a new scale alone would not bring the
// mat back to the centre.
void LosaF::EjecuteZoomExtentsLosa() {
  FijarModoZoom(ModoZoomLosaF::Ninguno);
  FactorZoom = 1;
  DesplazamientoX = DesplazamientoY = 0;
  EstadoGraficoLosaF.RecalcularEscala = 1;
  Redibujar();
  Picture1->setFocus();
}

// Entry point for the window's tools, whether clicked or pressed through PulsarHerramienta. The
// branches that return see to their own drawing; the rest change the state and share the redraw
// and the focus at the end. Nothing is done while the window is loading, and an unknown id returns
// without a redraw.
void LosaF::HerramientaLosa(const QString& id) {
  if (Cargando()) return;
  auto& e = EstadoGraficoLosaF;
  auto& m = ModeloLosaF;
  QAction* a = Herramienta(id);
  // The tool has already changed when its handler runs, so pulsada is the new state and not the
  // one before the click.
  const bool pulsada = a && a->isChecked();
  auto fijarVista = [&](double a1, double a2) {
    m.AnguloVista1 = a1;
    m.AnguloVista2 = a2;
    e.RecalcularEscala = e.RecalcularVista = 1;
  };
  if (id == QLatin1String("ID_3D")) return Mostrar3D();
  if (id == QLatin1String("ID_LineasX")) return LineasResistentesVista(ModoVistaLosaF::LineaX);
  if (id == QLatin1String("ID_LineasY")) return LineasResistentesVista(ModoVistaLosaF::LineaY);
  if (id == QLatin1String("ID_Anterior")) return PasoLinea(-1);
  if (id == QLatin1String("ID_Siguiente")) return PasoLinea(1);
  if (id == QLatin1String("ID_MostrarLinea")) return MostrarLinea();
  if (id == QLatin1String("ID_RotarLinea")) return RotarLinea();
  if (id == QLatin1String("ID_NumLR")) {
    e.NumeracionLineas = pulsada ? -1 : 0;
    // The functions that switch several tools at once raise one of these two flags. The numbering
    // is updated here either way, and the redraw is left to them.
    if (cambiandoLinea_ || cambiandoVista_) return;
  } else if (id == QLatin1String("ID_Principal")) {
    // Another view is releasing this tool, and Mostrar3D and LineasResistentesVista clear the
    // principal joints and set the view themselves.
    if (cambiandoVista_) return;
    LimpiarSelecciones();
    HabilitarHerramientasLinea(false);
    // With the flag up, the handlers of the line tools return at once. Otherwise releasing them
    // would start a line view in the middle of this change.
    cambiandoVista_ = 1;
    for (const char* otra : {"ID_LineasX", "ID_LineasY", "ID_NumLR"}) PulsarHerramienta(otra, false);
    cambiandoVista_ = 0;
    // Pressed, this view replaces one section's members: that tool comes up and its panel goes.
    if (QAction* s = Herramienta(QStringLiteral("ID_SDM")); pulsada && s && s->isChecked()) {
      s->setChecked(false);
      QzPanel1->hide();
    }
    e.ModoMarcadoLosaF = pulsada ? ModoVistaLosaF::Principal : ModoVistaLosaF::Completa;
    // Sized again from NJuntas before it is filled, so marks from an earlier view or from a grid
    // of another size do not remain.
    e.JuntasPrincipales.assign(static_cast<size_t>(m.NJuntas) + 1, false);
    if (pulsada)
      for (int32_t k = 1; k <= m.NMiembros; ++k)
        if (m.Principal[static_cast<size_t>(k)]) {
          // Both ends of a principal member are marked, so the view keeps the joints its members
          // need. A joint shared by several is simply marked again.
          e.JuntasPrincipales[static_cast<size_t>(m.I9[static_cast<size_t>(k)])] = true;
          e.JuntasPrincipales[static_cast<size_t>(m.J9[static_cast<size_t>(k)])] = true;
        }
  } else if (id == QLatin1String("ID_QPerspectiva")) {
    // Pressed is the perspective; released, the parallel projection.
    e.SinPerspectiva = pulsada ? 0 : -1;
    e.RecalcularEscala = 1;
  } else if (id == QLatin1String("ID_CPerspectiva")) {
    // The dialog is modal, so the mat is redrawn through this callback while it is open.
    Perspectiva dialogo([this] { Redibujar(); }, this);
    // At the top of the screen, centred: the mat stays in sight while its perspective changes.
    if (const QScreen* pantalla = screen()) {
      dialogo.adjustSize();
      const QRect area = pantalla->geometry();
      dialogo.move(area.x() + (area.width() - dialogo.width()) / 2, area.y());
    }
    dialogo.exec();
  } else if (id == QLatin1String("ID_SJuntas"))
    MarcarSeleccion(ModoSeleccionLosaF::Juntas, pulsada);
  else if (id == QLatin1String("ID_SVigas"))
    MarcarSeleccion(ModoSeleccionLosaF::Vigas, pulsada);
  else if (id == QLatin1String("ID_SVigasX"))
    MarcarSeleccion(ModoSeleccionLosaF::VigasX, pulsada);
  else if (id == QLatin1String("ID_SVigasY"))
    MarcarSeleccion(ModoSeleccionLosaF::VigasY, pulsada);
  else if (id == QLatin1String("ID_Arrow")) InicializarArrow();
  else if (id == QLatin1String("ID_RJM")) ReordenarJuntasMiembros();
  else if (id == QLatin1String("ID_MJuntas")) e.JuntasVisibles = pulsada ? -1 : 0;
  else if (id == QLatin1String("ID_NJuntas")) e.NumerarJuntas = pulsada ? -1 : 0;
  else if (id == QLatin1String("ID_NMX")) e.NumerarMiembrosX = pulsada;
  else if (id == QLatin1String("ID_NMY")) e.NumerarMiembrosY = pulsada;
  else if (id == QLatin1String("ID_LMX")) e.LongitudMiembrosX = pulsada;
  else if (id == QLatin1String("ID_LMY")) e.LongitudMiembrosY = pulsada;
  else if (id == QLatin1String("ID_DMX")) e.DimensionMiembrosX = pulsada;
  else if (id == QLatin1String("ID_DMY")) e.DimensionMiembrosY = pulsada;
  else if (id == QLatin1String("ID_Resortes")) e.VerResortes = pulsada ? -1 : 0;
  else if (id == QLatin1String("ID_TJunta")) e.TamanoJuntaFija = pulsada ? -1 : 0;
  else if (id == QLatin1String("ID_CoordF")) e.CoordenadasFlotantes = pulsada ? 1 : 0;
  else if (id == QLatin1String("ID_AsignarC")) {
    AsignarColumnas();
    return;
  } else if (id == QLatin1String("ID_VerCol")) {
    // The columns stand out in the tilted view; releasing the tool returns to the plan.
    if (pulsada) {
      // These are the angles of the lateral view, and on release those of the plan. This tool and
      // ID_GCol exclude each other: pressing either one clears the other's field and its check
      // mark.
      fijarVista(-25, 45);
      e.VerColumnas = -1;
      e.GraficarColumnas = 0;
      if (QAction* g = Herramienta(QStringLiteral("ID_GCol"))) g->setChecked(false);
    } else {
      fijarVista(-90, 0);
      e.VerColumnas = 0;
    }
  } else if (id == QLatin1String("ID_GCol")) {
    e.GraficarColumnas = pulsada;
    if (pulsada) {
      e.VerColumnas = 0;
      if (QAction* v = Herramienta(QStringLiteral("ID_VerCol")); v && v->isChecked()) v->setChecked(false);
    }
  }
  else if (id == QLatin1String("ID_VerPCol")) {
    e.VerCargasColumnas = pulsada;
    // Pressed, the labels start at the first load case; released, the case chosen is kept.
    if (pulsada) {
      e.CasoCargasColumnas = 1;
      // The cases may have changed since the mat was read; a drop-down already made still counts.
      const uint8_t desplegada = ListaDesplegada;
      LlenarCombos();
      ListaDesplegada = desplegada;
      Combo1->SetListIndex(0);
    }
    MostrarPanelFlotante(QzPanel3, pulsada);
  } else if (id == QLatin1String("ID_SDM")) {
    // Pressed or released, this tool sets the view filter (6, or 0 for the whole mat): the
    // principal members' tool, whose filter that replaces, comes up with it.
    if (QAction* p = Herramienta(QStringLiteral("ID_Principal")); p && p->isChecked()) {
      // Unchecked directly, so its handler does not run, and the principal joints have to be
      // cleared here by hand.
      p->setChecked(false);
      e.JuntasPrincipales.assign(static_cast<size_t>(m.NJuntas) + 1, false);
    }
    if (pulsada) {
      // This clears the selection marks, so it has to come before MostrarDimensionesV, which uses
      // them to show the section's members.
      FijarModoSeleccion(ModoSeleccionLosaF::Ninguno);
      e.ModoMarcadoLosaF = ModoVistaLosaF::Dimensiones;
    } else {
      // Released, whatever view was chosen since it was pressed gives way to the whole grid.
      e.ModoMarcadoLosaF = ModoVistaLosaF::Completa;
    }
    LlenarCombos();
    MostrarPanelFlotante(QzPanel1, pulsada);
    // The list opens on its first row, which is type 1. LlenarCombos has just set ListaDesplegada
    // to 0, so selecting the row does not mark the members and the call after it is needed.
    if (pulsada && Combo3->ListCount() > 0) {
      Combo3->SetListIndex(0);
      MostrarDimensionesV(1);
      Picture1->setFocus();
    }
    // When Mostrar3D is releasing the tool, the redraw at the end of this function is left to it.
    if (cambiandoVista_) return;
  } else if (id == QLatin1String("ID_ZoomWindows"))
    FijarModoZoom(pulsada ? ModoZoomLosaF::ZoomWindows : ModoZoomLosaF::Ninguno);
  else if (id == QLatin1String("ID_ZoomRealtime"))
    FijarModoZoom(pulsada ? ModoZoomLosaF::ZoomRealtime : ModoZoomLosaF::Ninguno);
  else if (id == QLatin1String("ID_ZoomEstacionario"))
    FijarModoZoom(pulsada ? ModoZoomLosaF::ZoomEstacionario : ModoZoomLosaF::Ninguno);
  else if (id == QLatin1String("ID_PanRealtime"))
    FijarModoZoom(pulsada ? ModoZoomLosaF::PanRealtime : ModoZoomLosaF::Ninguno);
  else return;
  Redibujar();
  Picture1->setFocus();
}

// Does by code what a click does: changes the check mark and then runs the handler, since
// setChecked alone does not emit triggered. A tool already in the state asked for is left alone,
// which keeps tools that release one another from calling each other in circles.
void LosaF::PulsarHerramienta(const char* id, bool pulsada) {
  QAction* a = Herramienta(QLatin1String(id));
  if (!a || a->isChecked() == pulsada) return;
  a->setChecked(pulsada);
  HerramientaLosa(a->objectName());
}

// These four work on LineaMostrada, so they are enabled on entering a line view and disabled on
// going to the whole grid or to the principal members.
void LosaF::HabilitarHerramientasLinea(bool habilitar) {
  for (const char* id : {"ID_Anterior", "ID_Siguiente", "ID_MostrarLinea", "ID_RotarLinea"})
    if (QAction* a = Herramienta(QLatin1String(id))) a->setEnabled(habilitar);
}

void LosaF::MarcarSeleccion(ModoSeleccionLosaF modo, bool pulsada) {
  QzPanel1->hide();
  // Marking and manual insertion share the mouse: the insertion gives way.
  if (QzButton2->Value()) {
    // The toggle is released by code, so its handler is called by hand afterwards, as the close
    // button of QzFrame1 does with its own toggle.
    QzButton2->SetValue(false);
    InsercionManual();
  }
  // The principal members' view gives way first: releasing the members of one section below
  // returns to the whole grid, after which that view could no longer be told.
  if (EstadoGraficoLosaF.ModoMarcadoLosaF == ModoVistaLosaF::Principal) PulsarHerramienta("ID_Principal", false);
  // One selection tool at a time: the members of one section give way too.
  if (pulsada) PulsarHerramienta("ID_SDM", false);
  // Set after the other views have given way, because this also empties the selection, and the
  // marks of the section filter must not pass for picked members.
  FijarModoSeleccion(pulsada ? modo : ModoSeleccionLosaF::Ninguno);
  // Pressed or released, the marking tool leaves the mouse to plain picking: no zoom or pan stays on.
  FijarModoZoom(ModoZoomLosaF::Ninguno);
}

void LosaF::Mostrar3D() {
  // Returns to the whole grid from whatever view is on. The tools are released under
  // cambiandoVista_, so the line tools return at once and the section filter leaves out its
  // redraw; the final state is then written here directly.
  auto& e = EstadoGraficoLosaF;
  LimpiarSelecciones();
  e.JuntasPrincipales.assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, false);
  HabilitarHerramientasLinea(false);
  cambiandoVista_ = 1;
  for (const char* id : {"ID_LineasX", "ID_LineasY", "ID_NumLR", "ID_Principal", "ID_SDM"}) PulsarHerramienta(id, false);
  cambiandoVista_ = 0;
  // A line shown alone gives way to the whole grid, centred and fitted again.
  cambiandoLinea_ = 1;
  // Released after cambiandoVista_ is down, because MostrarLinea does nothing while that flag is
  // up and its centring and new fit are wanted here.
  PulsarHerramienta("ID_MostrarLinea", false);
  e.MostrarLineaUnica = 0;
  e.ModoMarcadoLosaF = ModoVistaLosaF::Completa;
  cambiandoLinea_ = 0;
  // The call may come from a close button or a change of project and not from the tool itself, so
  // the tool is made to look pressed here.
  if (QAction* a = Herramienta(QStringLiteral("ID_3D")); a && !a->isChecked()) a->setChecked(true);
  Redibujar();
  Picture1->setFocus();
}

void LosaF::LineasResistentesVista(ModoVistaLosaF linea) {
  if (cambiandoVista_) return;
  auto& e = EstadoGraficoLosaF;
  cambiandoVista_ = 1;
  PulsarHerramienta("ID_Principal", false);
  cambiandoVista_ = 0;
  LimpiarSelecciones();
  e.JuntasPrincipales.assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, false);
  e.LineaMostrada = 1;
  HabilitarHerramientasLinea(true);
  cambiandoLinea_ = 1;
  PulsarHerramienta("ID_MostrarLinea", false);
  // A line view needs its numbers, so that tool is pressed with it. cambiandoLinea_ keeps its
  // handler from redrawing before the new view is set.
  PulsarHerramienta("ID_NumLR", true);
  cambiandoLinea_ = 0;
  e.MostrarLineaUnica = 0;
  e.ModoMarcadoLosaF = linea;
  Redibujar();
  Picture1->setFocus();
}

void LosaF::PasoLinea(int paso) {
  auto& e = EstadoGraficoLosaF;
  const auto& m = ModeloLosaF;
  LimpiarSelecciones();
  if (!VistaDeLinea(e.ModoMarcadoLosaF)) return;
  // Lines in X are counted by NEjesX and those in Y by NEjesY, the same counts that fill the list
  // for fixing lines.
  const int n = e.ModoMarcadoLosaF == ModoVistaLosaF::LineaX ? m.NEjesX : m.NEjesY;
  // Round the lines: after the last comes the first, before the first the last.
  int linea = e.LineaMostrada + paso;
  // With 5 lines, a step forward from 5 gives 6 and becomes 1, and a step back from 1 gives 0 and
  // becomes 5.
  if (paso > 0 && linea > n) linea = 1;
  if (paso < 0 && linea < 1) linea = n;
  e.LineaMostrada = static_cast<int16_t>(linea);
  // A line shown alone lies elsewhere than the last one, so it is centred and fitted again. With
  // the whole grid in sight the scale stays.
  if (e.MostrarLineaUnica != 0) {
    CentrarCoordenadas();
    e.RecalcularEscala = 1;
  }
  Redibujar();
  Picture1->setFocus();
}

void LosaF::MostrarLinea() {
  // Shows the current line alone or with the grid again. The choice is read from the tool's check
  // mark, so the tool has to be changed before this is called, as a click and PulsarHerramienta
  // both do. The scale is renewed because the part on show has a different extent.
  if (cambiandoVista_) return;
  auto& e = EstadoGraficoLosaF;
  LimpiarSelecciones();
  e.RecalcularEscala = 1;
  QAction* a = Herramienta(QStringLiteral("ID_MostrarLinea"));
  e.MostrarLineaUnica = a && a->isChecked() ? -1 : 0;
  CentrarCoordenadas();
  Redibujar();
  Picture1->setFocus();
}

void LosaF::RotarLinea() {
  auto& e = EstadoGraficoLosaF;
  LimpiarSelecciones();
  // Released through its handler, so the grid is centred again and the turned line is seen among
  // the others.
  if (e.MostrarLineaUnica != 0) PulsarHerramienta("ID_MostrarLinea", false);
  // The dialog turns the line on show: none outside a line view.
  if (!VistaDeLinea(e.ModoMarcadoLosaF)) return;
  // Accepted means the line was turned. After a cancel the mat is not marked as modified.
  if (LosaFRotar(this).exec() != QDialog::Accepted) return;
  e.RecalcularEscala = 1;
  Redibujar();
  Modificada();
  Picture1->setFocus();
}

// ---- the drawing surface ----

// Manual insertion is a chain of presses: on a joint it starts the band, on the next joint it
// closes a member and goes on from there, on the starting joint or off every joint it ends.
void LosaF::InsertarManual(QPoint p) {
  auto& m = ModeloLosaF;
  const int32_t k = JuntaBajoPulsacion(m, EstadoGraficoLosaF, p.x(), p.y());
  // Zero means no chain is open: the first press must fall on a joint, and one on an empty place
  // is ignored.
  if (juntaInicio_ == 0) {
    if (k == 0) return;
    juntaInicio_ = k;
    ancla_ = p;
    Modificada();
    return;
  }
  if (k == 0) {
    juntaInicio_ = 0;
    Redibujar();
    return;
  }
  if (k == juntaInicio_) {
    juntaInicio_ = 0;
    Modificada();
    return;
  }
  // The three values are the chain's last joint, the one just pressed and the beam type, which is
  // 0 when the mat has no types.
  QString error;
  // A member drawn by hand starts on beam type 1, as the new-members dialog gives it.
  if (CrearMiembrosLosaF(m, {{juntaInicio_, k, m.NTiposViga >= 1 ? 1 : 0}}, &error)) {
    // A new member raises NMiembros, so the marks must be resized before the redraw below.
    LimpiarSelecciones();
    Modificada();
  } else {
    MostrarMensaje(error, QStringLiteral("Anexar Miembros..."), kCaptionLosa, Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Advertencia);
  }
  // The chain goes on from this joint even when the engine refused the member. The anchor moves
  // with it, because the band in the mouse move starts there.
  juntaInicio_ = k;
  ancla_ = p;
  Redibujar();
}

void LosaF::MostrarLectura(int32_t junta) {
  // Shows the number and coordinates of the joint under the pointer, or takes the panel away for
  // 0. The label's text serves as the memory of what is on show, so a pointer resting on one joint
  // does not redraw the mat at each move.
  auto& e = EstadoGraficoLosaF;
  // Idle, or already showing this joint: nothing to repaint. A press leaves "Junta =", so that
  // the next move repaints either way.
  const QString texto = QStringLiteral("Junta = ") + (junta ? QString::number(junta) : QString());
  if (LabelNJ->text() == texto) return;
  e.JuntaResaltada = junta;
  if (junta == 0) {
    Panel6->hide();
    LabelNJ->setText(texto);
    TextX1->setText(QStringLiteral("X = "));
    TextY1->setText(QStringLiteral("Y = "));
    Redibujar();
    return;
  }
  // The highlighted joint is already set, so this redraw adds its leader, and the pixel used below
  // comes from the same drawing.
  Redibujar();
  const auto j = static_cast<size_t>(junta);
  LabelNJ->setText(texto);
  TextX1->setText(QStringLiteral("X = ") + Formato(ModeloLosaF.XF[j], QStringLiteral("0.000")));
  TextY1->setText(QStringLiteral("Y = ") + Formato(ModeloLosaF.YF[j], QStringLiteral("0.000")));
  Panel6->adjustSize();
  const QPoint p = PixelJunta(e, junta);
  int x = p.x() + 12, y = p.y() - Panel6->height() - 12;
  // Keeps the panel inside the drawing: at 600 pixels wide, with a panel of 100, a joint at x =
  // 550 asks for 562 and gets 500. The inner max holds the upper limit at 0 or more, since clamp
  // needs it not to be below the lower one.
  x = std::clamp(x, 0, std::max(0, Picture1->width() - Panel6->width()));
  y = std::clamp(y, 0, std::max(0, Picture1->height() - Panel6->height()));
  Panel6->move(x, y);
  Panel6->show();
  Panel6->raise();
}

void LosaF::MostrarSeccion() {
  // Runs when Timer1 fires, so it uses the position kept at the press. It shows nothing off the
  // members or for a member whose type is outside 1 to NTiposViga, as that type could not index
  // TiposViga.
  const int32_t k = MiembroEnPunto(ModeloLosaF, EstadoGraficoLosaF, pulsacion_.x(), pulsacion_.y());
  if (k == 0) return;
  const int32_t vt = ModeloLosaF.VT[static_cast<size_t>(k)];
  if (vt < 1 || vt > ModeloLosaF.NTiposViga) return;
  const TipoVigaLosaF& t = ModeloLosaF.TiposViga[static_cast<size_t>(vt)];
  LabelV4->setText(QStringLiteral("Miembro No: ") + QString::number(k));
  Label1->setText(QStringLiteral("Tipo: ") + QString::number(vt));
  LabelV6->setText(Formato(t.B, QStringLiteral("0.000")) + QStringLiteral(" x ") + Formato(t.H, QStringLiteral("0.00")));
  // The hidden panel has not laid its picture out yet: give the surface its size before drawing.
  Picture5->Dibujo().Redimensionar(Picture5->width(), Picture5->height());
  PlotearSeccion(Picture5->Dibujo(), t);
  Picture5->Refrescar();
  Panel7->adjustSize();
  // The press is in the drawing's pixels and the panel belongs to the window, so the point is
  // converted before it is compared with the window's edges.
  const QPoint origen = Picture1->mapTo(this, pulsacion_);
  int x = origen.x() + 40, y = origen.y() + 46;
  // Past the right edge the panel goes left of the press, and then past the bottom above it;
  // past the bottom alone it stands on the bottom edge.
  if (x + Panel7->width() + 7 > width()) {
    // In a window 1000 wide, with a panel of 240, a press at 800 would put the panel at 840; 840 +
    // 240 + 7 passes 1000, so it goes to 800 - 240 + 13 = 573.
    x = origen.x() - Panel7->width() + 13;
    if (y + Panel7->height() + 7 > height()) y = origen.y() - Panel7->height() + 20;
  } else if (y + Panel7->height() + 7 > height()) {
    y = height() - Panel7->height() - 7;
  }
  Panel7->move(std::max(0, x), std::max(0, y));
  Panel7->show();
  Panel7->raise();
}

bool LosaF::EventoSuperficie(QEvent* evento) {
  // Handles the drawing's mouse and keys; true means the event is dealt with and false leaves it
  // to go on. A left press belongs to the first that applies: a zoom mode, the selection band,
  // manual insertion, and otherwise the held press that shows a member's section. Press, move and
  // release must follow the same order, since they share the anchor and the band.
  auto& e = EstadoGraficoLosaF;
  auto& m = ModeloLosaF;
  switch (evento->type()) {
    case QEvent::Resize:
      ColocarPaneles();
      return false;
    case QEvent::MouseButtonPress: {
      auto* ev = static_cast<QMouseEvent*>(evento);
      const QPoint p = ev->position().toPoint();
      const Qt::MouseButton b = ev->button();
      if (b == Qt::LeftButton || b == Qt::RightButton) {
        LabelNJ->setText(QStringLiteral("Junta ="));
        TextX1->setText(QStringLiteral("X = "));
        TextY1->setText(QStringLiteral("Y = "));
      }
      // The stationary zoom uses the right button as well, so the pop-up menu is not opened in
      // that mode.
      if (b == Qt::RightButton && e.ModoZoom != ModoZoomLosaF::ZoomEstacionario) {
        MenuPantalla->popup(Picture1->mapToGlobal(p));
      }
      if (b == Qt::LeftButton || b == Qt::RightButton) {
        if (e.ModoZoom == ModoZoomLosaF::ZoomEstacionario) {
          // The last argument is true for the left button and false for the right, which gives the
          // two directions of the zoom.
          if (PasoZoomEstacionario(e, p.x(), p.y(), b == Qt::LeftButton)) Redibujar();
          return true;
        }
      }
      if (b == Qt::LeftButton) {
        // The anchor stays at the press for the band, while ultimo_ and ventanaY1_ advance with
        // each move and give the pan and the realtime zoom their steps.
        ultimo_ = ancla_ = p;
        ventanaY1_ = p.y();
        if (e.ModoZoom == ModoZoomLosaF::ZoomWindows ||
            (e.ModoZoom == ModoZoomLosaF::Ninguno && e.ModoSeleccion != ModoSeleccionLosaF::Ninguno)) {
          ZoomW->setGeometry(QRect(p, QSize(0, 0)));
          ZoomW->show();
          return true;
        }
        if (e.ModoZoom == ModoZoomLosaF::PanRealtime) {
          Picture1->setCursor(Qt::ClosedHandCursor);
          return true;
        }
        // The realtime zoom needs no more than the positions just stored; its work is done on the
        // moves.
        if (e.ModoZoom != ModoZoomLosaF::Ninguno) return true;
        if (e.ModoInsercion) {
          InsertarManual(p);
          return true;
        }
        // No mode claims the press, so it may become a section preview. The position is kept
        // because the timer later runs without an event to ask.
        pulsacion_ = p;
        Timer1->start();
        return true;
      }
      if (b == Qt::MiddleButton) {
        // The middle button pans without changing ModoZoom, so the tool in use stays on, and on
        // release CursorDibujo brings back its pointer.
        panMedio_ = true;
        ultimo_ = p;
        Picture1->setCursor(Qt::ClosedHandCursor);
        return true;
      }
      return false;
    }
    case QEvent::MouseMove: {
      auto* ev = static_cast<QMouseEvent*>(evento);
      const QPoint p = ev->position().toPoint();
      const Qt::MouseButtons b = ev->buttons();
      // The preview stays while the button is held.
      if (b == Qt::NoButton && (Timer1->isActive() || Panel7->isVisible())) {
        Timer1->stop();
        Panel7->hide();
      }
      // The whole set of buttons is compared, so this applies to the left one held alone.
      if (b == Qt::LeftButton) {
        if (e.ModoZoom == ModoZoomLosaF::ZoomWindows ||
            (e.ModoZoom == ModoZoomLosaF::Ninguno && e.ModoSeleccion != ModoSeleccionLosaF::Ninguno)) {
          ZoomW->setGeometry(BandaLosaF(ancla_.x(), ancla_.y(), p.x(), p.y()));
          return true;
        }
        if (e.ModoZoom == ModoZoomLosaF::ZoomRealtime) {
          // Each move passes the vertical position before and after it. ventanaY1_ has to advance
          // afterwards, or the same stretch would be counted again on the next move.
          PasoZoomRealtime(e, ancla_.x(), ancla_.y(), ventanaY1_, p.y());
          ventanaY1_ = p.y();
          Redibujar();
          return true;
        }
        if (e.ModoZoom == ModoZoomLosaF::PanRealtime && p != ultimo_) {
          // Adds the step since the last move and not the distance from the press: from (100, 100)
          // to (107, 98) the drawing shifts 7 and -2. ultimo_ then advances so that the step is
          // not added twice.
          DesplazamientoX += static_cast<float>(p.x() - ultimo_.x());
          DesplazamientoY += static_cast<float>(p.y() - ultimo_.y());
          ultimo_ = p;
          Redibujar();
          return true;
        }
        return true;
      }
      // The chain is made of separate presses, so its band follows the pointer without a button
      // held. The redraw wipes the previous band before the new one is drawn over the mat.
      if (e.ModoInsercion && juntaInicio_ > 0) {
        // The band from the last joint pressed to the pointer.
        Redibujar();
        LineaAPI(Picture1->Dibujo(), ancla_.x(), ancla_.y(), p.x(), p.y(), 1, 0, RGB(0, 0, 0));
        Picture1->Refrescar();
        return true;
      }
      if (b == Qt::MiddleButton && panMedio_) {
        if (p != ultimo_) {
          DesplazamientoX += static_cast<float>(p.x() - ultimo_.x());
          DesplazamientoY += static_cast<float>(p.y() - ultimo_.y());
          ultimo_ = p;
          Redibujar();
        }
        return true;
      }
      if (b == Qt::NoButton && e.ModoZoom == ModoZoomLosaF::Ninguno) {
        // The search needs joints and their projected positions; XP is empty while there are none.
        // With no joint near, the result of 0 takes the read-out away.
        if (!ListaVacia() && m.NJuntas > 0 && !e.XP.empty()) MostrarLectura(JuntaEnPunto(m, e, p.x(), p.y()));
      }
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* ev = static_cast<QMouseEvent*>(evento);
      const QPoint p = ev->position().toPoint();
      const Qt::MouseButton b = ev->button();
      // Shift, Ctrl or Alt, alone or together, turn agregar on for both selection functions.
      const bool agregar = ev->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
      if (b == Qt::LeftButton) {
        // Stops the wait or hides the preview, according to how long the button was held, before
        // the release is given to a mode.
        Timer1->stop();
        Panel7->hide();
        const QRect banda = BandaLosaF(ancla_.x(), ancla_.y(), p.x(), p.y());
        ZoomW->hide();
        if (e.ModoZoom == ModoZoomLosaF::ZoomWindows) {
          // A band too small to apply leaves the tool down for the next drag.
          if (AplicarZoomVentana(e, banda, Picture1->width(), Picture1->height())) {
            Redibujar();
            FijarModoZoom(ModoZoomLosaF::Ninguno);
          }
          return true;
        }
        if (e.ModoZoom == ModoZoomLosaF::PanRealtime) {
          // Opens the hand again and leaves the pan mode on, so that another drag can follow.
          Picture1->setCursor(Qt::OpenHandCursor);
          return true;
        }
        if (e.ModoZoom != ModoZoomLosaF::Ninguno) return true;
        if (e.ModoSeleccion == ModoSeleccionLosaF::Juntas) {
          SeleccionarJuntas(m, e, banda, agregar);
          Redibujar();
          return true;
        }
        if (SeleccionaMiembros(e.ModoSeleccion)) {
          SeleccionarMiembros(m, e, banda, agregar);
          Redibujar();
          return true;
        }
        return true;
      }
      if (b == Qt::MiddleButton) {
        panMedio_ = false;
        CursorDibujo();
        return true;
      }
      return false;
    }
    case QEvent::Wheel: {
      // The wheel is consumed but does nothing until the drawing has the focus. The tools that end
      // with setFocus on Picture1 give the wheel back to it.
      if (!Picture1->hasFocus()) return true;
      auto* w = static_cast<QWheelEvent*>(evento);
      const QPointF p = w->position();
      if (PasoZoomRueda(e, p.x(), p.y(), w->angleDelta().y() >= 0)) Redibujar();
      return true;
    }
    case QEvent::ShortcutOverride:
      // Esc on the drawing resets its tools; the window's Esc shortcut, which closes it, stays
      // for every other control.
      if (static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Escape) return false;
      // Accepting the override makes Qt send Escape to the drawing as an ordinary key press, which
      // the case below handles, instead of firing the window's shortcut.
      evento->accept();
      return true;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      // With a modifier the arrows shift the drawing by 5, and without one they turn the view by
      // 5.
      const bool mayus = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
      const bool teclado = k->modifiers() & Qt::KeypadModifier;
      switch (k->key()) {
        case Qt::Key_Down:
          // From the plan, with its first angle at -90, a plain Down gives -95. No new scale is
          // asked for, so the mat keeps its zoom while it turns.
          if (mayus) DesplazamientoY -= 5;
          else m.AnguloVista1 -= 5;
          break;
        case Qt::Key_Up:
          if (mayus) DesplazamientoY += 5;
          else m.AnguloVista1 += 5;
          break;
        case Qt::Key_Left:
          if (mayus) DesplazamientoX += 5;
          else m.AnguloVista2 -= 5;
          break;
        case Qt::Key_Right:
          if (mayus) DesplazamientoX -= 5;
          else m.AnguloVista2 += 5;
          break;
        case Qt::Key_Plus:
          // Qt marks the keys of the numeric pad with KeypadModifier. Plus and minus from the main
          // keyboard are left unhandled.
          if (!teclado) return false;
          AcercarZoomLosaF();
          break;
        case Qt::Key_Minus:
          if (!teclado) return false;
          AlejarZoomLosaF();
          break;
        case Qt::Key_Escape:
          // Returns on its own because InicializarArrow has already redrawn.
          InicializarArrow();
          return true;
        case Qt::Key_Delete:
          // Delete follows the selection tool in use, joints or members. Outside those modes the
          // key is consumed without effect.
          if (e.ModoSeleccion == ModoSeleccionLosaF::Juntas) EliminarJuntasSel();
          else if (SeleccionaMiembros(e.ModoSeleccion)) EliminarMiembrosSel();
          return true;
        default:
          return false;
      }
      // Shared by the arrows and the zoom keys, which change just the angles, the displacements or
      // the zoom before reaching it.
      Redibujar();
      return true;
    }
    default:
      return false;
  }
}

}  // namespace cimbra
