/*
 * Runs a window that lists a project's elements, designs the selected one and shows its results as
 * a sheet and a drawing. Selecting a row moves RecordsetLista to it, then LeerElemento, Calcular
 * and ReglaOpciones run in that order; Calcular writes the sheet and settles in sinDibujo_ whether
 * there is anything to draw. Reports, pictures and the workbook borrow the same record position,
 * view index and global modes, and put them back at the end. Cargar fills the window with updates
 * off; the first showEvent lays it out, draws it and turns them on.
 */
#include "diseno/ui/VentanaDiseno.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScrollBar>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QToolBar>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/panel/VyrPanel.h"
#include "controls/picture/EfectosImagen.h"
#include "controls/progressbar/VyrProgressBar.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Caminos.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Texto.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/BaseReporte.h"
#include "diseno/engine/EstadoZoom.h"
#include "diseno/ui/ExportacionLibro.h"
#include "diseno/ui/SuperficieVentana.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/GraficoBD.h"
#include "platform/drawing/VistaDibujo.h"
#include "platform/grid/Grid.h"
#include "reports/engine/DibujoExportacion.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/ui/ExportarGrafico.h"
#include "reports/ui/ImpreReport.h"
#include "reports/ui/OpcionImpreExcel2.h"
#include "reports/ui/OpcionesGrafico.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/engine/RenombrarElementos.h"
#include "shell/ui/Escritorio.h"
#include "shell/ui/MenuPrincipal.h"
#include "shell/ui/Renombrar.h"

namespace cimbra {

namespace {

const QString kCaption = QStringLiteral("Cimbra 2024");

int Px(double twips) { return PixelesDeTwips(twips); }

// Design sizes of the frame's controls (twips).
constexpr double kAltoPanel1 = 915;
constexpr double kAltoBotonComando = 675;  // the command bar's buttons and QzExcel
constexpr double kAnchoSpread1 = 5055;
constexpr double kAnchoExcel = 4305;
constexpr double kAnchoPanel3Vistas = 5025;
constexpr double kAnchoPanelP = 9225, kAltoPanelP = 5985;
// Gap between the frame's parts and around the buttons of a bar (pixels).
constexpr int kHueco = 4;

// Previous/next's picture: a filled arrow pointing left or right.
QPixmap FlechaMovimiento(bool derecha) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0, 0, 128));
  const QPolygonF punta = derecha ? QPolygonF({QPointF(4, 2), QPointF(13, 8), QPointF(4, 14)})
                                  : QPolygonF({QPointF(12, 2), QPointF(3, 8), QPointF(12, 14)});
  g.drawPolygon(punta);
  return p;
}

// An empty title or tip leaves the tag or tooltip unset here. InicializarToolTips writes both
// again at load for most of the buttons, empty or not.
VyrButton* Boton(QWidget* padre, const QString& nombre, const TextoBoton& t) {
  auto* b = new VyrButton(padre);
  b->setObjectName(nombre);
  b->SetCaption(t.caption);
  if (!t.titulo.isEmpty()) FijarTag(b, t.titulo);
  if (!t.tip.isEmpty()) b->setToolTip(t.tip);
  return b;
}

// Shows the waiting pointer for the length of a scope. Its end clears the whole stack of override
// cursors, not just the one it pushed, so an inner Cursor also ends the wait of an outer one.
class Cursor {
 public:
  Cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Cursor() { Normal(); }
  static void Normal() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
};

}  // namespace

VentanaDiseno::VentanaDiseno(ConfiguracionMarco configuracion, QWidget* padre)
    : QDialog(padre), config_(std::move(configuracion)) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  // Provisional title: Caption() replaces it when Cargar runs.
  setWindowTitle(QStringLiteral("VUZODUZURER DIRECTAS (ZAPATAS)"));
  resize(Px(17655), Px(9285));
  FijarTemaAyuda(this, config_.temaAyuda);
  CrearControles();
  // Esc closes the window whichever control has the focus.
  if (config_.escCierraVentana) {
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QDialog::close);
  }
}

VentanaDiseno::~VentanaDiseno() { Liberar(); }

// Creates the controls and their connections from config_. Panels and grids get no position here:
// ConfigurarPantalla computes them from the window's size, and needs these controls to exist.
void VentanaDiseno::CrearControles() {
  Tip1 = new VyrToolTip(this);
  Tip1->setObjectName(QStringLiteral("Tip1"));

  Panel2 = new VyrPanel(this);
  Panel2->setObjectName(config_.objetos.panelLista);
  Spread3 = new Grid(Panel2);
  Spread3->setObjectName(config_.objetos.lista);
  Spread3->fijarColumnas(1);
  Spread3->fijarFilas(0);
  Spread3->fijarTextoEncabezado(1, 1, config_.encabezadoLista);
  Spread3->fijarEncabezadoFilasVisible(false);
  Spread3->setFixedWidth(Px(config_.anchoLista));
  // The list's one column fills it: 24 characters in the 2970 twips most windows give it.
  Spread3->fijarAnchoColumna(1, 24.0 * config_.anchoLista / 2970.0);
  connect(Spread3, &Grid::celdaAbandonada, this, &VentanaDiseno::AlAbandonarCelda);
  if (config_.editarConDobleClic) Spread3->viewport()->installEventFilter(this);
  Spread3->installEventFilter(this);

  Panel3 = new VyrPanel(this);
  Panel3->setObjectName(config_.objetos.panelResultados);
  Spread1 = new Grid(Panel3);
  Spread1->setObjectName(config_.objetos.hoja);
  Spread1->fijarColumnas(1);
  Spread1->fijarFilas(0);
  Spread1->fijarTextoEncabezado(1, 1, config_.encabezadoResultados);
  Spread1->fijarEncabezadoFilasVisible(false);
  Spread1->setFixedWidth(Px(kAnchoSpread1));
  Spread1->fijarAnchoColumna(1, 44);
  Spread1->installEventFilter(this);
  QzExcel = Boton(Panel3, QStringLiteral("QzExcel"), config_.excel);
  AltoBotonTwips(QzExcel, kAltoBotonComando);
  connect(QzExcel, &VyrButton::Click, this, &VentanaDiseno::ExportarExcel);

  Container = new VyrPanel(this);
  Container->setObjectName(QStringLiteral("Container"));
  Picture1 = new SuperficieVentana(Container);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->installEventFilter(this);

  // The view buttons and the window's view options have a strip of their own above the drawing,
  // so that nothing covers the drawing's title.
  QzPanel3 = new VyrPanel(config_.vistasBajoLista ? Panel2 : Container);
  QzPanel3->setObjectName(config_.objetos.panelVistas);
  // The casts give both branches one type, so the code below can fill a column or a row alike.
  QBoxLayout* filaVistas = config_.vistasBajoLista ? static_cast<QBoxLayout*>(new QVBoxLayout(QzPanel3))
                                                   : static_cast<QBoxLayout*>(new QHBoxLayout(QzPanel3));
  filaVistas->setContentsMargins(kHueco, kHueco, kHueco, kHueco);
  filaVistas->setSpacing(kHueco);
  const int nVistas = static_cast<int>(config_.vistas.size());
  for (int i = 0; i < nVistas; ++i) {
    const VistaMarco& v = config_.vistas[static_cast<size_t>(i)];
    auto* b = Boton(QzPanel3, v.objeto, {v.caption, v.titulo, v.tip});
    b->SetGroupAllow(true);
    b->SetGroupNumber(1);
    // With a size from the form the buttons stay out of the layout, and TamanoPanelVistas moves
    // them by hand. Otherwise the layout places them, sharing the width when they stand in a row.
    if (config_.panelVistas.anchoBoton > 0) TamanoBotonTwips(b, config_.panelVistas.anchoBoton, config_.panelVistas.altoBoton);
    else filaVistas->addWidget(b, config_.vistasBajoLista ? 0 : 1);
    // i is the view's index in config_.vistas, the number opcionP_ holds. A click that leaves the
    // button released changes no view. The focus goes back to the drawing, which needs it for its
    // keys and for the wheel.
    connect(b, &VyrButton::Click, this, [this, b, i] {
      if (b->Value()) FijarVista(i);
      Picture1->setFocus();
    });
    BotonesVista.push_back(b);
  }
  // Matches the view 0 that Cargar puts in opcionP_.
  if (!BotonesVista.empty()) BotonesVista.front()->SetValue(true);
  // A window without views hides the strip; ConfigurarPantalla tests its visibility and then
  // reserves no room for it.
  QzPanel3->setVisible(nVistas > 0);

  CrearHerramientas();

  Panel1 = new VyrPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  BtoMove[0] = Boton(Panel1, QStringLiteral("BtoMove0"), {QString(), QString(), config_.tipAnterior});
  BtoMove[1] = Boton(Panel1, QStringLiteral("BtoMove1"), {QString(), QString(), config_.tipSiguiente});
  for (int k = 0; k < 2; ++k) {
    BtoMove[k]->SetPicture(FlechaMovimiento(k == 1));
    TamanoBotonTwips(BtoMove[k], config_.tamanoMovimiento.width(), config_.tamanoMovimiento.height());
  }
  // Both start disabled, as no list has been read. Cargar enables the second for a list of two or
  // more, and ActualizarMovimiento keeps them up to date after a selection.
  BtoMove[0]->SetEnabled(false);
  BtoMove[1]->SetEnabled(false);
  connect(BtoMove[0], &VyrButton::Click, this, &VentanaDiseno::Anterior);
  connect(BtoMove[1], &VyrButton::Click, this, &VentanaDiseno::Siguiente);
  BtoMove[0]->setVisible(config_.botonesMovimiento);
  BtoMove[1]->setVisible(config_.botonesMovimiento);

  const auto& nombres = config_.objetos;
  QzButton1 = Boton(Panel1, nombres.nuevo, config_.nuevo);
  QzButton5 = Boton(Panel1, nombres.editar, config_.editar);
  QzButton7 = Boton(Panel1, nombres.generales, config_.generales);
  QzButton4 = Boton(Panel1, nombres.renombrar, config_.renombrar);
  QzButton6 = Boton(Panel1, nombres.eliminar, config_.eliminar);
  QzButton11 = Boton(Panel1, nombres.reporteGraficos, config_.reporteGraficos);
  Button1 = Boton(Panel1, nombres.exportarImagen, config_.exportarImagen);
  QzButton9 = Boton(Panel1, nombres.reportes, config_.reportes);
  QzButton2 = Boton(Panel1, nombres.retorno, config_.retorno);
  // The command bar: previous/next, then the nine commands sharing the bar's width at the bar's
  // button height, each at least the width of its caption.
  for (VyrButton* b : {QzButton1, QzButton5, QzButton7, QzButton4, QzButton6, QzButton11, Button1, QzButton9, QzButton2})
    AltoBotonTwips(b, kAltoBotonComando);
  auto* filaComandos = new QHBoxLayout(Panel1);
  // Centres the buttons in the bar's height: at 15 twips a pixel, 915 and 675 twips are 61 and 45
  // pixels, which leaves 8 above and 8 below.
  const int margenComandos = (Px(kAltoPanel1) - Px(kAltoBotonComando)) / 2;
  filaComandos->setContentsMargins(2 * kHueco, margenComandos, 2 * kHueco, margenComandos);
  filaComandos->setSpacing(kHueco);
  for (VyrButton* b : BtoMove) filaComandos->addWidget(b);
  if (config_.botonesMovimiento) filaComandos->addSpacing(2 * kHueco);
  // The order on screen. ConfigurarPantalla lists the same nine in the same order to pair them
  // with config_.lugaresComandos, so a change of order has to be made in both places.
  for (VyrButton* b : {QzButton1, QzButton5, QzButton7, QzButton4, QzButton6, QzButton11, Button1, QzButton9, QzButton2})
    filaComandos->addWidget(b, 1);
  connect(QzButton1, &VyrButton::Click, this, &VentanaDiseno::NuevoElemento);
  connect(QzButton5, &VyrButton::Click, this, &VentanaDiseno::EditarElemento);
  connect(QzButton7, &VyrButton::Click, this, &VentanaDiseno::DatosGenerales);
  connect(QzButton4, &VyrButton::Click, this, &VentanaDiseno::RenombrarElemento);
  connect(QzButton6, &VyrButton::Click, this, &VentanaDiseno::EliminarElemento);
  connect(QzButton11, &VyrButton::Click, this, &VentanaDiseno::ReporteGraficos);
  connect(Button1, &VyrButton::Click, this, &VentanaDiseno::ExportarGraficoBoton);
  connect(QzButton9, &VyrButton::Click, this, &VentanaDiseno::ReporteResultados);
  connect(QzButton2, &VyrButton::Click, this, &QDialog::close);

  QzPanelP = new VyrPanel(this);
  QzPanelP->setObjectName(QStringLiteral("QzPanelP"));
  QzPanelP->setFixedSize(Px(kAnchoPanelP), Px(kAltoPanelP));
  auto* capaP = new QVBoxLayout(QzPanelP);
  auto* marcoP = new VyrFrame(QStringLiteral("Exportando las Losas"), QzPanelP);
  marcoP->setObjectName(QStringLiteral("QzFrameP"));
  auto* capaMarco = new QVBoxLayout(marcoP);
  auto* etiquetaP = new QLabel(QStringLiteral("Exportando..."), marcoP);
  // GuardeGraficos finds the label by this name to write the element's title in it.
  etiquetaP->setObjectName(QStringLiteral("QzLabel4"));
  ProgressBar1 = new VyrProgressBar(marcoP);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  capaMarco->addStretch();
  capaMarco->addWidget(etiquetaP);
  capaMarco->addWidget(ProgressBar1);
  capaMarco->addStretch();
  capaP->addWidget(marcoP);
  QzPanelP->hide();
  // Adds the panel to centrados_, which ConfigurarPantalla centres again at each layout.
  FijarPanelCentrado(QzPanelP);
}

// Creates the actions once and shares them between the toolbar and the pop-up menu, so a checked
// state shows in both. The object name is the action's id: HerramientaPulsada chooses the command
// by it, and Herramienta finds the action by it among the window's children.
void VentanaDiseno::CrearHerramientas() {
  barra_ = new QToolBar(Container);
  barra_->setObjectName(QStringLiteral("ToolBar1"));
  Menu1 = barra_;
  barra_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto accion = [this](const char* id, const QString& caption, const QString& tip, bool estado) {
    auto* a = new QAction(caption, this);
    a->setObjectName(QLatin1String(id));
    // Removes one leading blank where the window asks for it; a trailing blank stays.
    a->setToolTip(config_.tipsHerramientasSinBlanco && tip.startsWith(QLatin1Char(' ')) ? tip.mid(1) : tip);
    a->setCheckable(estado);
    connect(a, &QAction::triggered, this, [this, a] { HerramientaPulsada(a->objectName()); });
    return a;
  };
  QAction* abrir = accion("ID_Abrir", QStringLiteral("Abrir"), QStringLiteral(" Abrir un Proyecto Existente "), false);
  QAction* cuadricula = accion("ID_Cuadricula", QStringLiteral("Colocar Cuadrícula de Fondo"),
                               QStringLiteral(" Colocar Cuadrícula de Fondo "), true);
  QAction* zoomIn = accion("ID_ZoomIN", QStringLiteral("Zoom In"), QStringLiteral(" Zoom In "), false);
  QAction* zoomOut = accion("ID_ZoomOut", QStringLiteral("Zoom Out"), QStringLiteral(" Zoom Out "), false);
  QAction* extents = accion("ID_ZoomExtents", QStringLiteral("Zoom Extents"), QStringLiteral(" Zoom Extents "), false);
  QAction* pan = accion("ID_PanRealtime", QStringLiteral("Pan Realtime"), QStringLiteral(" Pan Realtime "), true);
  // Without a tip of its own the edit entry derives one from its text: "Editar..." loses its three
  // dots and becomes " Editar ".
  QString tipEditar = config_.tipEditarMenu;
  if (tipEditar.isEmpty()) {
    tipEditar = config_.textoEditarMenu;
    if (tipEditar.endsWith(QLatin1String("..."))) tipEditar.chop(3);
    tipEditar = QLatin1Char(' ') + tipEditar + QLatin1Char(' ');
  }
  // A window that names no edit entry has none in its pop-up menu.
  QAction* editar =
      config_.textoEditarMenu.isEmpty() ? nullptr : accion("ID_Editar", config_.textoEditarMenu, tipEditar, false);
  // These two actions are not placed in the toolbar or the menu here, but as children of the
  // window they can still be found by id.
  accion("ID_ExportarG", QStringLiteral("Exportar el Gráfico"), QStringLiteral(" Exportar el Gráfico "), false);
  accion("ID_ZoomEstacionario", QStringLiteral("Zoom Estacionario"), QStringLiteral(" Zoom Estacionario "), true);
  barra_->addAction(abrir);
  barra_->addSeparator();
  barra_->addAction(cuadricula);
  barra_->addSeparator();
  barra_->addAction(zoomIn);
  barra_->addAction(zoomOut);
  barra_->addSeparator();
  barra_->addAction(extents);
  barra_->addSeparator();
  barra_->addAction(pan);
  MenuPantalla = new QMenu(QStringLiteral("Pantalla"), this);
  MenuPantalla->setObjectName(QStringLiteral("ID_Pantalla"));
  if (editar) {
    MenuPantalla->addAction(editar);
    MenuPantalla->addSeparator();
  }
  MenuPantalla->addAction(zoomIn);
  MenuPantalla->addAction(zoomOut);
  MenuPantalla->addSeparator();
  MenuPantalla->addAction(pan);
  MenuPantalla->addSeparator();
  MenuPantalla->addAction(extents);
  // The pointer comes back to the arrow whenever the menu closes.
  connect(MenuPantalla, &QMenu::aboutToHide, this, [this] {
    if (!panActivo_) Picture1->unsetCursor();
  });
}

QAction* VentanaDiseno::Herramienta(const QString& id) const { return findChild<QAction*>(id); }

// ---- load, layout, close ----

void VentanaDiseno::Caption() {
  setWindowTitle((config_.tituloVentana + QStringLiteral("  Proyecto:[") + TituloProyecto + QStringLiteral("]"))
                     .toUpper());
}

void VentanaDiseno::InicializarToolTips() {
  auto fijar = [](VyrButton* b, const TextoBoton& t) {
    FijarTag(b, t.titulo);
    b->setToolTip(t.tip);
  };
  fijar(QzButton7, config_.generales);
  fijar(QzButton1, config_.nuevo);
  fijar(QzButton5, config_.editar);
  fijar(QzButton4, config_.renombrar);
  fijar(QzButton6, config_.eliminar);
  fijar(QzButton11, config_.reporteGraficos);
  fijar(QzButton9, config_.reportes);
  fijar(QzExcel, config_.excel);
  fijar(Button1, config_.exportarImagen);
}

// Row n of Spread3 is position n of RecordsetLista, since the grid is filled in the order of this
// query. The window moves between the two by number, so both have to be refreshed together.
void VentanaDiseno::AbrirLista() {
  AbrirRecordset(ConexionProyecto, RecordsetLista,
                 QStringLiteral("SELECT * FROM ") + config_.tablaLista + QStringLiteral(" ORDER BY Nombre"));
  // Two rows of one name are two elements the user cannot tell apart: neither is designed.
  nombresRepetidos_.clear();
  // The names are kept in the form ClaveNombre gives them; Calcular has to look them up through
  // the same function.
  for (const QString& n : NombresRepetidos(ConexionProyecto, config_.tablaLista)) nombresRepetidos_.insert(ClaveNombre(n));
  // A list that could not be read is reported before repeated names. A window without a list
  // table, or a project that is not open, gets no reading message.
  if (!RecordsetLista.abierto() && !config_.tablaLista.isEmpty() && ConexionProyecto.abierta())
    MostrarMensaje(MensajeErrorLectura(ConexionProyecto.archivo(), RecordsetLista.ultimoError()),
                   QStringLiteral("Leer Proyecto..."), kCaption, Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Advertencia);
  else if (!nombresRepetidos_.isEmpty())
    MostrarMensaje(MensajeNombresRepetidos(), QStringLiteral("Leer Proyecto..."), kCaption, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
}

QString VentanaDiseno::MensajeNombresRepetidos() const {
  return MensajeClaveRepetida(ConexionProyecto.archivo(), config_.tablaLista, QStringLiteral("Nombre"));
}

// Refreshes the recordset and the grid without selecting or designing; the caller goes on with a
// row of the new list.
void VentanaDiseno::ReabrirLista() {
  AbrirLista();
  if (RecordsetLista.cantidad() > 0) {
    RecordsetLista.moverUltimo();
    RecordsetLista.moverPrimero();
  }
  ColoquePantalla();
}

// Needs a list with at least one row, which its callers test first. It leaves the previous/next
// buttons to the caller.
void VentanaDiseno::MostrarPrimerElemento() {
  FijarFilaActiva(1);
  RecordsetLista.moverPrimero();
  NombreFundacion = RecordsetLista.texto(QStringLiteral("Nombre"));
  LeerElemento();
  Calcular();
  ReglaOpciones();
}

// Puts the record, the element's data and the results back on the grid's active row after
// something else moved them. With no active row it does nothing. Unlike LeerFila it does not set
// NombreFundacion.
void VentanaDiseno::VolverAFilaActiva() {
  const int activa = FilaActiva();
  if (activa > 0) {
    RecordsetLista.fijarPosicion(activa);
    LeerElemento();
    Calcular();
    ReglaOpciones();
  }
}

void VentanaDiseno::RedisenarTrasGenerales(bool aceptado) {
  if (aceptado && !ListaVacia()) {
    VolverAFilaActiva();
    DibujarVistaActual();
  }
}

void VentanaDiseno::Cargar() {
  InicializarToolTips();
  ConfigurarToolTips(this, Tip1);
  // While this flag is set, the grid's signals, resizes and toolbar clicks are ignored, so nothing
  // designs or draws a window that is half filled.
  cargando_ = 1;
  Caption();
  ConfigurarSpread();
  QAction* cuadricula = Herramienta(QStringLiteral("ID_Cuadricula"));
  cuadricula->setChecked(OpcionCuadricula != 0);
  AbrirBaseProyecto(CaminoProyecto);
  // Has to come before the first Calcular: the reason it leaves in rechazoGenerales_ decides
  // whether an element is designed at all.
  LeerGenerales();
  AbrirLista();
  if (RecordsetLista.cantidad() > 0) {
    RecordsetLista.moverPrimero();
    if (RecordsetLista.cantidad() > 1) BtoMove[1]->SetEnabled(true);
  }
  ColoquePantalla();
  opcionP_ = 0;
  Spread1->fijarFilas(0);
  InicializarElemento();
  if (RecordsetLista.cantidad() > 0) {
    // ColoquePantalla has walked the recordset past its last row, so it goes back to the first
    // before the element is read.
    RecordsetLista.moverPrimero();
    NombreFundacion = RecordsetLista.texto(QStringLiteral("Nombre"));
    LeerElemento();
    Calcular();
    ReglaOpciones();
    FijarFilaActiva(1);
  }
  ReiniciarZoom();
  // Updates stay off until the first showEvent, so the controls are not painted before they have
  // their places.
  setUpdatesEnabled(false);
  // The minimum is set first, so the size the window takes next cannot fall below it. cargando_ is
  // still set and keeps resizeEvent from laying out meanwhile.
  FijarTamanoMinimo();
  CentrarFormulario(this, 2, 0.9, 0.9, true, true);
  cargando_ = 0;
}

// Qt also sends show events later, for instance when a minimised window is restored; activada_
// limits the first layout and drawing to the first one.
void VentanaDiseno::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!activada_) {
    activada_ = 1;
    setUpdatesEnabled(true);
    ConfigurarPantalla();
    if (ListaVacia()) LimpiarDibujo();
    else DibujarVistaActual();
    Picture1->setFocus();
  }
}

void VentanaDiseno::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  if (cargando_) return;
  // The earlier state is put back rather than plain true, so a resize that arrives while updates
  // are off does not turn them on.
  const bool bloqueo = updatesEnabled();
  setUpdatesEnabled(false);
  ConfigurarPantalla();
  if (ListaVacia()) LimpiarDibujo();
  else DibujarVistaActual();
  setUpdatesEnabled(bloqueo);
  Cursor::Normal();
}

// Places the window's parts by hand, from the bottom up: first the command bar, whose top gives
// the height of the rest, then the list at the left and the sheet at the right, and last the
// drawing in the width left over. Later steps read the geometry set by earlier ones, so the order
// matters. Picture1 changes size here, so the callers draw again afterwards.
void VentanaDiseno::ConfigurarPantalla() {
  const int W = width(), H = height();
  // Command bar: its design width, wider only when its captions need it.
  const QSize comandos = Panel1->layout()->sizeHint();
  // Where the commands stand at their places, previous/next keep the bar's left end, beside them.
  const int reservaMovimiento = config_.botonesMovimiento && config_.lugaresComandos.size() == 9
                                    ? BtoMove[0]->width() + BtoMove[1]->width() + 5 * kHueco
                                    : 0;
  // reservaMovimiento holds five gaps of 4 pixels: two before the movement buttons, one between
  // them and two after. Two buttons 40 wide reserve 40 + 40 + 20 = 100.
  const int anchoLugares = Px(config_.anchoComandos) + reservaMovimiento;
  const bool enSusLugares = config_.lugaresComandos.size() == 9 && W - 2 * kHueco >= anchoLugares;
  const int anchoP1 = enSusLugares ? anchoLugares
                                   : std::min(W - 2 * kHueco, std::max(Px(config_.anchoComandos), comandos.width()));
  Panel1->setGeometry((W - anchoP1) / 2, H - comandos.height() - Px(config_.huecoBajoComandos), anchoP1,
                      comandos.height());
  // An active layout would move the buttons away from the places set by hand below. It is enabled
  // again when the window is too narrow for those places.
  Panel1->layout()->setEnabled(!enSusLugares);
  if (enSusLugares) {
    const int x0 = reservaMovimiento;
    if (reservaMovimiento > 0) {
      const int y = (Panel1->height() - BtoMove[0]->height()) / 2;
      BtoMove[0]->move(2 * kHueco, y);
      BtoMove[1]->move(BtoMove[0]->x() + BtoMove[0]->width() + kHueco, y);
    }
    VyrButton* const orden[] = {QzButton1, QzButton5, QzButton7, QzButton4, QzButton6,
                                QzButton11, Button1, QzButton9, QzButton2};
    for (size_t k = 0; k < 9; ++k) {
      const auto [izquierda, ancho] = config_.lugaresComandos[k];
      orden[k]->setGeometry(x0 + Px(izquierda), Px(120), Px(ancho), Px(kAltoBotonComando));
    }
  } else {
    // The buttons may still stand at the places of a wider window; this makes the layout set them
    // again at once, even if the bar's size is the same.
    Panel1->layout()->invalidate();
    Panel1->layout()->activate();
  }
  // List, drawing and result sheet share the height above it; the drawing takes the extra width.
  const int alto = std::max(10, Panel1->y() - kHueco - Px(config_.huecoSobreComandos));
  const bool vistasBajoLista = config_.vistasBajoLista && QzPanel3->isVisibleTo(this);
  const QSize columnaVistas = vistasBajoLista ? TamanoPanelVistas() : QSize();
  // The list's panel is as wide as the wider of the list and the view buttons under it.
  const int anchoLista = std::max(Spread3->width(), columnaVistas.width());
  Panel2->setGeometry(kHueco, kHueco, anchoLista + Px(30), alto);
  int altoComandos = 0;
  if (vistasBajoLista) {
    QzPanel3->setGeometry(Px(15), Panel2->height() - Px(15) - columnaVistas.height(), anchoLista, columnaVistas.height());
    altoComandos = columnaVistas.height() + Px(15);
  }
  if (comandosLista_) {
    altoComandos = comandosLista_->sizeHint().height();
    comandosLista_->setGeometry(Px(15), Panel2->height() - Px(15) - altoComandos, Spread3->width(), altoComandos);
    altoComandos += kHueco;
  }
  // The list takes the height left over the buttons at the panel's foot, and at least 10 pixels in
  // a very low window.
  Spread3->setGeometry(Px(15), Px(15), Spread3->width(), std::max(10, Panel2->height() - 2 * Px(15) - altoComandos));
  // Without a result sheet the panel's width is 0, and the drawing reaches the window's right edge
  // but for its gaps.
  const int anchoP3 = config_.hojaResultados ? Spread1->width() + Px(240) : 0;
  Panel3->setVisible(config_.hojaResultados);
  Panel3->setGeometry(W - anchoP3 - kHueco, kHueco, anchoP3, alto);
  const QSize excel = QzExcel->sizeHint();
  const int anchoExcel = config_.excelAnchoHoja
                             ? Spread1->width()
                             : std::min(Panel3->width() - 2 * kHueco, std::max(Px(kAnchoExcel), excel.width()));
  // The button is placed before the sheet because the sheet's height is measured down to the
  // button's top.
  QzExcel->setGeometry(config_.excelAnchoHoja ? Px(120) : (Panel3->width() - anchoExcel) / 2,
                       Panel3->height() - Px(kAltoBotonComando) - Px(config_.huecoBajoExcel), anchoExcel,
                       Px(kAltoBotonComando));
  Spread1->setGeometry(Px(120), Px(config_.arribaHoja), Spread1->width(),
                       std::max(10, QzExcel->y() - Px(config_.arribaHoja) - Px(config_.huecoSobreExcel)));
  const int izquierda = Panel2->x() + Panel2->width() + Px(config_.huecoIzquierdaDibujo);
  // The drawing gets what lies between the list and the sheet. The floor of 10 pixels keeps the
  // width positive when the two leave no room.
  Container->setGeometry(izquierda, kHueco, std::max(10, Panel3->x() - izquierda - Px(config_.huecoDerechaDibujo)), alto);
  // Inside the drawing's frame: the view strip on top, the drawing, the toolbar underneath.
  const int anchoC = std::max(1, Container->width() - 2);
  // Stays 0 when there is neither a view strip nor an options panel over the drawing, which then
  // starts at the top. With both, it is the height of the taller.
  int altoTira = 0;
  if ((QzPanel3->isVisibleTo(this) && !vistasBajoLista) || opcionesVista_) {
    const QSize vistas = vistasBajoLista ? QSize(0, 0) : TamanoPanelVistas();
    const int anchoVistas = std::min(
        anchoC, config_.panelVistas.anchoBoton > 0 ? vistas.width() : std::max(Px(kAnchoPanel3Vistas), vistas.width()));
    altoTira = vistas.height();
    QSize opciones;
    if (opcionesVista_) {
      opciones = opcionesVista_->layout() ? opcionesVista_->layout()->sizeHint() : opcionesVista_->sizeHint();
      altoTira = std::max(altoTira, opciones.height());
    }
    if (!vistasBajoLista)
      QzPanel3->setGeometry(1, 1, anchoVistas, config_.panelVistas.anchoBoton > 0 ? vistas.height() : altoTira);
    if (opcionesVista_) {
      // The options stand at the right end and give way to the views: with 600 pixels in all, 335
      // for the views and a gap of 4, they get 261 at most.
      const int anchoOpciones = std::min(opciones.width(), std::max(1, anchoC - anchoVistas - kHueco));
      opcionesVista_->setGeometry(1 + anchoC - anchoOpciones, 1, anchoOpciones, altoTira);
    }
  }
  barra_->adjustSize();
  const int altoBarra = barra_->sizeHint().height();
  barra_->setGeometry(1, Container->height() - 1 - altoBarra, anchoC, altoBarra);
  // One pixel of border is left all round. A container 500 high with a strip of 40 and a toolbar
  // of 30 gives the drawing 500 - 2 - 40 - 30 = 428.
  Picture1->setGeometry(1, 1 + altoTira, anchoC, std::max(1, Container->height() - 2 - altoTira - altoBarra));
  for (QWidget* panel : centrados_) CentrarPanel(panel);
}

// The window never gets so small that a caption of its bars is cut: the command bar at its
// captions' width, and the view strip, the toolbar and the drawing's labels between the list and
// the result sheet.
void VentanaDiseno::FijarTamanoMinimo() {
  const int comandos = Panel1->layout()->minimumSize().width();
  // View buttons placed under the list ask nothing of the drawing's width; buttons with a size of
  // their own are measured by TamanoPanelVistas, the others by their layout.
  int tira = config_.vistasBajoLista ? 0
             : config_.panelVistas.anchoBoton > 0 ? TamanoPanelVistas().width()
                                                  : QzPanel3->layout()->minimumSize().width();
  if (opcionesVista_)
    tira += kHueco + (opcionesVista_->layout() ? opcionesVista_->layout()->sizeHint() : opcionesVista_->sizeHint()).width();
  tira = std::max(tira, barra_->sizeHint().width());  // the toolbar under the drawing, too
  tira = std::max(tira, config_.anchoMinimoDibujo);     // and the labels of the drawings
  const int hoja = config_.hojaResultados ? Spread1->width() + Px(240) : 0;
  const int anchoLista = config_.vistasBajoLista ? std::max(Spread3->width(), TamanoPanelVistas().width())
                                                 : Spread3->width();
  // Adds up the same widths and gaps that ConfigurarPantalla hands out. A column or gap changed
  // there has to be changed here too, or the drawing can be squeezed at the minimum size.
  const int cuerpo = anchoLista + Px(30) + hoja + tira + 2 + 2 * kHueco + Px(config_.huecoIzquierdaDibujo) +
                     Px(config_.huecoDerechaDibujo);
  int lista = comandosLista_ ? comandosLista_->sizeHint().height() + Px(1500) : 0;
  if (config_.vistasBajoLista) lista = std::max(lista, TamanoPanelVistas().height() + Px(1000));
  // The height has to hold the progress panel, or the list with what stands under it, plus four
  // times the command bar's height.
  setMinimumSize(std::max(comandos + 2 * kHueco, cuerpo),
                 std::max(Px(kAltoPanelP), lista) + 4 * Panel1->layout()->sizeHint().height());
}

// Returns the size the view strip needs and, where the form gives the buttons a size, also moves
// them to their places. ConfigurarPantalla relies on that side effect, as those buttons are in no
// layout.
QSize VentanaDiseno::TamanoPanelVistas() {
  const auto& forma = config_.panelVistas;
  if (forma.anchoBoton <= 0) return QzPanel3->layout()->sizeHint();
  // Each button at its place, 60 twips in, pushed along by a neighbour its caption widened.
  const bool columna = config_.vistasBajoLista;
  int fin = 0, grueso = 0;
  for (size_t k = 0; k < BotonesVista.size(); ++k) {
    VyrButton* b = BotonesVista[k];
    // A button past the end of the listed places starts right where the one before it ends.
    const int lugar = k < forma.lugares.size() ? Px(forma.lugares[k]) : fin;
    const int paso = k == 0 || k >= forma.lugares.size()
                         ? 0
                         : Px(forma.lugares[k] - forma.lugares[k - 1]) - Px(columna ? forma.altoBoton : forma.anchoBoton);
    // Keeps the designed gap when a neighbour has grown. At 15 twips a pixel, places 60 and 1260
    // with buttons of 1125 mean 4 and 84 with a gap of 80 - 75 = 5. A first button 75 wide ends at
    // 79 and the second starts at 84; one 90 wide ends at 94 and pushes the second to 99.
    const int inicio = std::max(lugar, fin + paso);
    if (columna) b->move(Px(60), inicio);
    else b->move(inicio, Px(60));
    fin = inicio + (columna ? b->height() : b->width());
    grueso = std::max(grueso, columna ? b->width() : b->height());
  }
  // A margin of 60 twips closes the strip; the form's own size is the least it takes, and wider
  // captions enlarge it.
  const QSize necesario = columna ? QSize(grueso + 2 * Px(60), fin + Px(60)) : QSize(fin + Px(60), grueso + 2 * Px(60));
  return necesario.expandedTo(QSize(Px(forma.ancho), Px(forma.alto)));
}

// Hands the panel over to Panel2, which then owns it as its parent. ConfigurarPantalla places it
// at the foot of the list and shortens the list by its height; null gives that room back.
void VentanaDiseno::FijarComandosLista(QWidget* panel) {
  comandosLista_ = panel;
  if (panel) panel->setParent(Panel2);
}

VyrButton* VentanaDiseno::AgregarComando(const QString& nombre, const TextoBoton& texto) {
  VyrButton* b = Boton(Panel1, nombre, texto);
  AltoBotonTwips(b, kAltoBotonComando);
  // The cast relies on the horizontal layout that CrearControles gave Panel1. The new command goes
  // just before QzButton2, so the return stays last.
  auto* fila = static_cast<QHBoxLayout*>(Panel1->layout());
  fila->insertWidget(fila->indexOf(QzButton2), b, 1);
  return b;
}

void VentanaDiseno::FijarPanelCentrado(QWidget* panel) { centrados_.push_back(panel); }

void VentanaDiseno::CentrarPanel(QWidget* panel) {
  panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
}

// Container becomes the panel's parent and owner. The panel shares the strip over the drawing with
// the view buttons, and FijarTamanoMinimo counts its width, so it has to be set before Cargar to
// be part of the minimum.
void VentanaDiseno::FijarOpcionesVista(QWidget* panel) {
  opcionesVista_ = panel;
  if (panel) panel->setParent(Container);
}

void VentanaDiseno::ConfigurarSpread() {
  for (Grid* g : {Spread3, Spread1}) {
    g->fijarAltoEncabezado(-1, 20);
    g->fijarAltoFila(-1, 20);
  }
  // The list's own header height replaces the common one set in the loop above, so it has to come
  // after it.
  Spread3->fijarAltoEncabezado(-1, config_.altoEncabezadoLista);
  Spread3->fijarModo(ModoOperacion::SeleccionSencilla);
  Spread1->fijarModo(ModoOperacion::SoloLectura);
  Spread1->fijarSinCeldaHastaClic(true);  // the result sheet is read: no row shows as selected
}

void VentanaDiseno::closeEvent(QCloseEvent* e) {
  Liberar();
  QDialog::closeEvent(e);
}

// Runs on closing and again from the destructor, which covers a window destroyed without being
// closed; liberada_ makes the second call do nothing. The recordsets are closed before the
// project's connection.
void VentanaDiseno::Liberar() {
  if (liberada_) return;
  liberada_ = true;
  RecordsetLista.cerrar();
  RecordsetGenerales.cerrar();
  RecordsetProyecto.cerrar();
  ConexionProyecto.cerrar();
}

// QDialog's own handling rejects the dialog on Esc. The key is stopped here so that a window which
// does not close on Esc stays open.
void VentanaDiseno::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    if (config_.escCierraVentana) close();
    return;
  }
  QDialog::keyPressEvent(e);
}

// ---- the list ----

int VentanaDiseno::FilasLista() const { return Spread3->filas(); }

// Gives 0 for an empty list. Rows count from 1, so callers test for a value above 0 before using
// it as a record position.
int VentanaDiseno::FilaActiva() const { return FilasLista() == 0 ? 0 : Spread3->filaActiva(); }

// Moving the active cell makes the grid report that a cell was left. moviendoLista_ keeps
// AlAbandonarCelda from taking that for a choice of the user; the caller reads and designs the row
// itself.
void VentanaDiseno::FijarFilaActiva(int fila) {
  moviendoLista_ = true;
  Spread3->fijarCeldaActiva(1, fila);
  moviendoLista_ = false;
}

// Fills the grid from the recordset, one record a row, and leaves the recordset past its last
// record: a caller has to place it again before reading an element. The grid is not redrawn and
// its signals are ignored meanwhile.
void VentanaDiseno::ColoquePantalla() {
  Spread3->fijarRedibujar(false);
  const int n = RecordsetLista.cantidad();
  if (n > 0) {
    RecordsetLista.moverUltimo();
    RecordsetLista.moverPrimero();
  }
  moviendoLista_ = true;
  Spread3->fijarFilas(n);
  for (int i = 1; i <= n; ++i) {
    Spread3->fijarTexto(1, i, RecordsetLista.texto(QStringLiteral("Nombre")));
    RecordsetLista.moverSiguiente();
  }
  moviendoLista_ = false;
  Spread3->fijarRedibujar(true);
}

// The record has to be in place first: the name is taken from it, and Calcular looks at it again
// to find repeated names. ReglaOpciones comes last, once the element has been read and calculated.
void VentanaDiseno::LeerFila(int fila) {
  RecordsetLista.fijarPosicion(fila);
  NombreFundacion = RecordsetLista.texto(QStringLiteral("Nombre"));
  LeerElemento();
  Calcular();
  ReglaOpciones();
}

// In a list of three, row 1 enables only next, row 2 both and row 3 only previous. Row 0, no
// selection, disables both.
void VentanaDiseno::ActualizarMovimiento(int fila) {
  BtoMove[0]->SetEnabled(fila > 1);
  BtoMove[1]->SetEnabled(fila >= 1 && fila < FilasLista());
}

// Turns a move of the user in the list into a selection. Moves made by the code, moves during
// loading and moves inside the same row select nothing.
void VentanaDiseno::AlAbandonarCelda(int, int fila, int, int nuevaFila) {
  if (moviendoLista_ || cargando_) return;
  if (nuevaFila == -1 || nuevaFila == fila) return;
  SeleccionarFila(nuevaFila);
}

// Calcular may already have drawn the element at the zoom in force, so the view is drawn again
// after the zoom has been reset. The grid's active row is not touched here.
void VentanaDiseno::SeleccionarFila(int fila, bool reiniciarZoom) {
  LeerFila(fila);
  ActualizarMovimiento(fila);
  if (reiniciarZoom) ReiniciarZoom();
  DibujarVistaActual();
}

void VentanaDiseno::ColoqueElemento(int fila) {
  FijarFilaActiva(fila);
  SeleccionarFila(fila);
}

// Previous and next select as the list does, at zoom 1 and no pan unless the window keeps them.
void VentanaDiseno::Anterior() {
  const int fila = FilaActiva() - 1;
  // An empty list gives an active row of 0, so this also stops the move there.
  if (fila < 1) return;
  FijarFilaActiva(fila);
  SeleccionarFila(fila, config_.movimientoReiniciaZoom);
  Picture1->setFocus();
}

void VentanaDiseno::Siguiente() {
  const int fila = FilaActiva() + 1;
  // With an empty list this compares 1 with 0 rows and leaves.
  if (fila > FilasLista()) return;
  FijarFilaActiva(fila);
  SeleccionarFila(fila, config_.movimientoReiniciaZoom);
  Picture1->setFocus();
}

// ---- design, sheet and drawing ----

void VentanaDiseno::LeerGenerales() {
  // An empty rechazoGenerales_ means that the general data were accepted, so an earlier reason has
  // to go before a new read. Calcular and the reports test this text.
  rechazoGenerales_.clear();
  // Every window's reports and bar names follow the project it has open, also after a switch.
  QString proyecto;
  LeerDatosGeneralesProyecto(ConexionProyecto, &proyecto);
  // A project row at fault (none, two rows, a bar option that is neither) names itself, once: the
  // window's own reads that stumble on it add no message of their own.
  if (!proyecto.isEmpty()) RechazarGenerales(proyecto);
  const bool leidos = LeerDatosGenerales();
  // A read that failed without giving a reason still needs one, or elements would be designed on
  // data that were not read. It is only stored here; the sheet and GeneralesAceptados show it.
  if (!leidos && rechazoGenerales_.isEmpty())
    rechazoGenerales_ = QStringLiteral("¡No se pudieron leer los Datos Generales del proyecto! Revíselos antes de diseñar.");
}

// Wraps the kind's LeaElemento. The reason and the connection's lock mark are cleared first, so
// what they say afterwards belongs to this read alone; Calcular then takes the reason from
// rechazoLectura_.
void VentanaDiseno::LeerElemento() {
  rechazoLectura_.clear();
  ConexionProyecto.olvidarBloqueo();
  LeaElemento();
  // A table another program holds reads as missing rows: the lock refuses the element.
  if (ConexionProyecto.bloqueada() && rechazoLectura_ != MensajeArchivoBloqueado())
    RechazarLectura(MensajeArchivoBloqueado(), QStringLiteral("Leer Proyecto..."), Icono::Advertencia);
}

// The last reason given in a read replaces an earlier one, while RechazarGenerales keeps the
// first. A repeated text is not said twice, and while a report is being filled the reason is
// stored without a message, so the loop over the list does not stop at a box.
void VentanaDiseno::RechazarLectura(const QString& motivo, const QString& encabezado, Icono icono) {
  if (motivo.isEmpty()) return;
  // What a lock left unread is no reason of its own: the lock is said once.
  const QString texto = ConexionProyecto.bloqueada() ? MensajeArchivoBloqueado() : motivo;
  if (texto == rechazoLectura_) return;
  rechazoLectura_ = texto;
  if (!llenandoReporte_) MostrarMensaje(texto, encabezado, kCaption, Botones::Aceptar, Predeterminado::Boton1, icono);
}

void VentanaDiseno::RechazarGenerales(const QString& mensaje) {
  if (!rechazoGenerales_.isEmpty()) return;  // the first refusal of a read stands, said once
  rechazoGenerales_ = mensaje;
  MostrarMensaje(mensaje, QStringLiteral("Datos Generales..."), kCaption, Botones::Aceptar, Predeterminado::Boton1,
                 Icono::Advertencia);
}

// Designs the element last read and leaves the outcome in members: rechazoElemento_ for a refusal,
// sinDiseno_ for nothing to design, sinDibujo_ for no drawing. Reasons are tried in order: general
// data, repeated name, the read; the first one found keeps CalcularElemento from running. While a
// report is being filled the outcome is stored the same way, but the sheet and the screen are left
// alone.
void VentanaDiseno::Calcular() {
  // Neither refused general data, a refused read nor a calculation error reach the sheet as
  // results: the element shows the reason instead.
  QString rechazo = rechazoGenerales_;
  if (rechazo.isEmpty() && nombresRepetidos_.contains(ClaveNombre(RecordsetLista.texto(QStringLiteral("Nombre")))))
    rechazo = MensajeNombresRepetidos();
  if (rechazo.isEmpty()) rechazo = rechazoLectura_;
  // The starting value holds when CalcularElemento throws or is not called, so neither case can
  // pass for a design.
  ResultadoCalculo r = ResultadoCalculo::Rechazado;
  if (rechazo.isEmpty()) {
    try {
      r = CalcularElemento();
    } catch (const std::exception& e) {
      rechazo = MensajeErrorCalculo(e);
    }
  }
  rechazoElemento_ = rechazo;
  sinDiseno_.clear();
  sinDibujo_ = !rechazo.isEmpty() || r != ResultadoCalculo::Disenado;
  // Taken once per design, because building these lines means building the whole sheet, and the
  // views use them at each redraw, also during a drag.
  fallasDibujo_ = sinDibujo_ ? QStringList() : LineasFallaDelDiseno();
  if (!rechazo.isEmpty()) {
    if (llenandoReporte_) return;
    EscribirHoja(HojaElementoRechazado(config_.encabezadoResultados, NombreFundacion, QString(), rechazo));
    LimpiarDibujo();
    return;
  }
  // An element with nothing to design never keeps the sheet of the one shown before it; neither it
  // nor a refused design has any view, on screen, in the report or in the workbook.
  if (r != ResultadoCalculo::Disenado) {
    // The kind's own sheet explains the case. Its reason goes into one of two members, since
    // LLeneDatos marks an element with nothing to design differently from a refused one.
    const HojaResultados hoja = HojaRechazo();
    (r == ResultadoCalculo::SinDiseno ? sinDiseno_ : rechazoElemento_) = MotivoRechazo(hoja);
    if (llenandoReporte_) return;
    EscribirHoja(hoja);
    LimpiarDibujo();
    return;
  }
  // A report needs only the design itself, not the sheet or the drawing on screen.
  if (llenandoReporte_) return;
  ColocarResultados();
  DibujarVistaActual();
}

void VentanaDiseno::ColocarResultados() { EscribirHoja(HojaResultadosElemento()); }

// A warning row too wide for the sheet's column goes on in rows of its own, broken at
// the blanks, so a refusal's cause and remedy read whole; rows never wrap inside a cell.
static HojaResultados FilasAlAncho(const HojaResultados& hoja, const Grid& g) {
  // The text's room is the column or the visible part of the grid, whichever is narrower. The
  // scroll bar's width is taken off even when it is hidden, so the rows still fit when it appears;
  // 8 pixels are left as margin.
  const int ancho = std::min(g.columnWidth(0), g.width() - 2 * g.frameWidth() - g.verticalScrollBar()->sizeHint().width()) - 8;
  const QFontMetrics medida(g.font());
  HojaResultados ajustada = hoja;
  ajustada.filas.clear();
  for (const FilaResultado& f : hoja.filas) {
    if (f.estilo != EstiloFila::Aviso || medida.horizontalAdvance(f.texto) <= ancho) {
      ajustada.filas.push_back(f);
      continue;
    }
    QString fila;
    // Runs of blanks count as one, so a row that is broken loses any extra blanks.
    for (const QString& palabra : f.texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QString mas = fila.isEmpty() ? palabra : fila + QLatin1Char(' ') + palabra;
      // With room for 100, words of 60 and 30 and a blank of 5 make 95 and share a row; a next
      // word of 20 would make 120 and starts another. A single word wider than the room stays
      // whole in its own row.
      if (!fila.isEmpty() && medida.horizontalAdvance(mas) > ancho) {
        ajustada.filas.push_back({fila, f.estilo, f.fondo});
        fila = palabra;
      } else {
        fila = mas;
      }
    }
    if (!fila.isEmpty()) ajustada.filas.push_back({fila, f.estilo, f.fondo});
  }
  return ajustada;
}

// Rewrites the result sheet from its rows: empties the grid, gives the whole column one plain
// format, then writes the rows and applies what their style adds. Redrawing is off in between, so
// the intermediate states do not show.
void VentanaDiseno::EscribirHoja(const HojaResultados& hojaEntera) {
  Grid& g = *Spread1;
  const HojaResultados hoja = FilasAlAncho(hojaEntera, g);
  g.fijarRedibujar(false);
  g.fijarFilas(0);
  const int n = static_cast<int>(hoja.filas.size());
  // One row more than the results, left blank at the end. It is part of filas(), which
  // ExportarLibroResultados uses to collect the texts.
  g.fijarFilas(n + 1);
  g.fijarAltoFila(-1, 18);
  g.fijarAltoFila(0, 18);
  // Removes text, underline, colours and borders left by the element shown before, since the
  // styles below set only what differs from the plain format.
  const Bloque columna = Bloque::Columnas(1, 1);
  g.borrarTextos(columna);
  g.fijarSubrayado(columna, false);
  g.fijarColorFondo(columna, Qt::white);
  g.fijarAlineacion(columna, AlineacionH::Izquierda, AlineacionV::Centro);
  g.fijarColorTexto(columna, Qt::black);
  g.fijarBorde(columna, lado::Izquierdo | lado::Derecho | lado::Superior | lado::Inferior, Qt::black,
               EstiloBorde::Predeterminado);
  g.fijarTexto(1, 0, hoja.encabezado);
  for (int i = 0; i < n; ++i) {
    const FilaResultado& f = hoja.filas[static_cast<size_t>(i)];
    const int fila = i + 1;
    g.fijarTexto(1, fila, f.texto);
    const Bloque celda = Bloque::Celda(1, fila);
    switch (f.estilo) {
      case EstiloFila::Normal:
        break;
      case EstiloFila::Seccion:
      case EstiloFila::Ecuacion:
        g.fijarNegrita(celda, true);
        g.fijarTamanoLetra(celda, f.estilo == EstiloFila::Seccion ? 10 : 9);
        g.fijarColorTexto(celda, ColorQt(ColorTextoSeccion));
        g.fijarAlineacion(celda, AlineacionH::Centro, AlineacionV::Centro);
        g.fijarColorFondo(celda, ColorQt(f.fondo));
        g.fijarBorde(celda, lado::Contorno, Qt::black, EstiloBorde::Solido);
        if (f.estilo == EstiloFila::Seccion) g.fijarAltoFila(fila, 24);
        break;
      case EstiloFila::Subtitulo:
        g.fijarSubrayado(celda, true);
        break;
      case EstiloFila::Aviso:
        // ExportarLibroResultados recognises the warning rows by exactly this red to mark them in
        // the workbook; a new colour has to be changed there too.
        g.fijarColorTexto(celda, QColor(255, 0, 0));
        break;
      case EstiloFila::Verificacion:
        g.fijarAlineacion(celda, AlineacionH::Centro, AlineacionV::Centro);
        g.fijarColorFondo(celda, ColorQt(f.fondo));
        g.fijarBorde(celda, lado::Contorno, Qt::black, EstiloBorde::Solido);
        break;
      // Here fondo colours the letters, while in the check style above it colours the cell.
      case EstiloFila::VerificacionTexto:
        g.fijarAlineacion(celda, AlineacionH::Centro, AlineacionV::Centro);
        g.fijarColorTexto(celda, ColorQt(f.fondo));
        break;
    }
  }
  g.fijarAltoFila(-1, 18);
  g.fijarCeldaActiva(1, hoja.filaActiva);
  g.fijarAltoFila(-1, hoja.altoFilas);
  g.fijarAltoFila(0, config_.altoEncabezadoHoja);
  g.fijarRedibujar(true);
}

// Leaves only the background grid on the screen's surface. The layout kept for dragging belongs to
// a view that is no longer shown, so it is forgotten.
void VentanaDiseno::LimpiarDibujo(int espaciado) {
  vistaArrastre_.Olvidar();
  Superficie& s = Picture1->Dibujo();
  s.Cls();
  DibujarCuadricula(s, espaciado);
  Picture1->Refrescar();
}

// Draws the current view on a given surface. It returns without touching the surface when the view
// index is out of range or the element has no drawing, so clearing is left to the caller.
void VentanaDiseno::DibujarVistaEn(Superficie& superficie) {
  if (opcionP_ < 0 || opcionP_ >= static_cast<int>(config_.vistas.size())) return;
  // The element the frame refused (general data, a calculation error) has no results to draw:
  // its window's record holds whatever the interrupted design left.
  if (sinDibujo_) return;
  DibujarVistaConEtiquetas(superficie, opcionP_);
}

// The warning rows of the sheet serve as the lines over the drawing, so both give the same
// reasons. A design without a fault gives none.
QStringList VentanaDiseno::LineasFallaDelDiseno() {
  return FallaDelDiseno().isEmpty() ? QStringList() : AvisosHoja(HojaResultadosElemento());
}

void VentanaDiseno::DibujarVistaConEtiquetas(Superficie& superficie, int vista) {
  const QStringList& falla = fallasDibujo_;
  const auto dibujar = [&] {
    DibujarVista(superficie, vista);
    // A design that passed its checks gets no lines, nor does a view that drew nothing.
    if (falla.isEmpty() || superficie.Vacia()) return;
    // Placed last, in the upper left corner at its own size whatever the zoom, so that a zoomed or
    // panned view still shows it and no label of the drawing moves for it; where the drawing covers
    // that corner, at the nearest free place on the picture.
    const QFont fuente = superficie.Font();
    // Font and colour are kept and put back after the warning, so the red bold Arial does not stay
    // on the surface for what is drawn next.
    const uint32_t color = superficie.ForeColor();
    superficie.FijarFontName(QStringLiteral("Arial"));
    superficie.FijarFontBold(true);
    superficie.FijarFontUnderline(false);
    superficie.FijarFontSize(9);
    superficie.FijarForeColor(RGB(255, 0, 0));
    const int alto = superficie.TextHeight(falla.front());
    ColocarLineas(superficie, falla, 8, 6, alto + 2, true);
    superficie.FijarForeColor(color);
    superficie.FijarFont(fuente);
  };
  // The screen's view keeps its layout for the drag's moves, which draw from it; every other redraw
  // lays it out afresh.
  const bool pantalla = &superficie == &Picture1->Dibujo() && ModoExportacion == 0 && llenandoReporte_ == 0;
  // An export or a report also forgets the kept layout, as its drawing may differ from the
  // screen's; the next drawing on screen makes a new one.
  if (!pantalla || !dibujandoArrastre_) vistaArrastre_.Olvidar();
  DibujarConEtiquetasDentro(superficie, dibujar, pantalla ? &vistaArrastre_ : nullptr);
}

// Without an argument it draws on Picture1. An element without a drawing clears the screen, so the
// view of the element before it does not remain.
void VentanaDiseno::DibujarVistaActual(SuperficieVentana* superficie) {
  SuperficieVentana* destino = superficie ? superficie : Picture1;
  if (sinDibujo_ && destino == Picture1) {
    LimpiarDibujo();
    return;
  }
  DibujarVistaEn(destino->Dibujo());
  destino->Refrescar();
}

QString VentanaDiseno::TituloVistaReporte(int vista) const {
  return vista >= 0 && vista < static_cast<int>(config_.vistas.size()) ? config_.vistas[static_cast<size_t>(vista)].caption
                                                                       : QString();
}

// The index changes first because both the kind's AlCambiarVista and the drawing go by the new
// view. The zoom is reset before drawing, so the view is drawn once at its final scale.
void VentanaDiseno::FijarVista(int vista) {
  opcionP_ = vista;
  AlCambiarVista(vista);
  if (config_.vistaReiniciaZoom) ReiniciarZoom();
  if (!ListaVacia()) DibujarVistaActual();
}

// ---- zoom, pan, grid, toolbar ----

void VentanaDiseno::EjecuteZoomIn() {
  AcercarZoom();
  DibujarVistaActual();
  Picture1->setFocus();
}

void VentanaDiseno::EjecuteZoomOut() {
  AlejarZoom(config_.zoomMinimo);
  DibujarVistaActual();
  Picture1->setFocus();
}

void VentanaDiseno::EjecuteZoomExtents() {
  // setChecked does not emit triggered, so EjecutePanRealtime does not run: the pan flag and the
  // pointer have to be reset here as well.
  Herramienta(QStringLiteral("ID_PanRealtime"))->setChecked(false);
  ReiniciarZoom();
  panActivo_ = 0;
  DibujarVistaActual();
  Picture1->unsetCursor();
}

void VentanaDiseno::EjecutePanRealtime() {
  // triggered arrives after the action has changed its check, so this reads the new state.
  if (Herramienta(QStringLiteral("ID_PanRealtime"))->isChecked()) {
    Picture1->setCursor(Qt::OpenHandCursor);
    panActivo_ = 1;
  } else {
    Picture1->unsetCursor();
    panActivo_ = 0;
  }
}

void VentanaDiseno::CuadriculaFondo() {
  // The grid option is -1 for on and 0 for off, and is tested elsewhere as different from 0.
  OpcionCuadricula = Herramienta(QStringLiteral("ID_Cuadricula"))->isChecked() ? int16_t(-1) : int16_t(0);
  if (cargando_) return;
  if (ListaVacia()) LimpiarDibujo();
  else DibujarVistaActual();
  Picture1->setFocus();
}

// Runs the command whose id is the action's object name. An id without a branch does nothing, and
// the edit entry works only where config_.editarDesdeMenu allows it.
void VentanaDiseno::HerramientaPulsada(const QString& id) {
  if (cargando_) return;
  if (id == QLatin1String("ID_Cuadricula")) CuadriculaFondo();
  else if (id == QLatin1String("ID_ZoomIN")) EjecuteZoomIn();
  else if (id == QLatin1String("ID_ZoomOut")) EjecuteZoomOut();
  else if (id == QLatin1String("ID_ZoomExtents")) EjecuteZoomExtents();
  else if (id == QLatin1String("ID_PanRealtime")) EjecutePanRealtime();
  else if (id == QLatin1String("ID_ExportarG")) EjecuteExportarGrafico();
  else if (id == QLatin1String("ID_Abrir")) AbrirProyecto();
  else if (id == QLatin1String("ID_Editar") && config_.editarDesdeMenu) EditarElemento();
}

// Despite its name, bDown is true for a wheel turned away from the user and zooms in. Painting is
// held back until the last drawing is done, so one step shows as one change.
void VentanaDiseno::ZoomMouseWheel(bool bDown) {
  Picture1->setUpdatesEnabled(false);
  if (bDown) EjecuteZoomIn();
  else EjecuteZoomOut();
  DibujarVistaActual();
  Picture1->setUpdatesEnabled(true);
}

bool VentanaDiseno::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Picture1) return EventoSuperficie(evento);
  if (Spread3 && objeto == Spread3->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
    auto* m = static_cast<QMouseEvent*>(evento);
    // indexAt gives no valid index below the last row, so a double click on the empty part of the
    // list edits nothing.
    if (m->button() == Qt::LeftButton && Spread3->indexAt(m->position().toPoint()).isValid()) {
      EditarElemento();
      return true;
    }
  }
  if (objeto == Spread3 || objeto == Spread1) {
    Grid* g = static_cast<Grid*>(objeto);
    // Both grids are read-only while they hold the focus. On losing it the list goes back to
    // single selection, but only if it has rows.
    if (evento->type() == QEvent::FocusIn) {
      g->fijarModo(ModoOperacion::SoloLectura);
      g->fijarSeleccionBloques(false);
    } else if (evento->type() == QEvent::FocusOut) {
      if (g == Spread3)
        g->fijarModo(FilasLista() > 0 ? ModoOperacion::SeleccionSencilla : ModoOperacion::SoloLectura);
      else
        g->fijarModo(ModoOperacion::SoloLectura);
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// Handles what reaches the drawing surface. True ends the event here; false lets the widget
// process it too, as with the mouse, whose events are only observed.
bool VentanaDiseno::EventoSuperficie(QEvent* evento) {
  switch (evento->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      // Plus and minus zoom only from the numeric keypad. The arrows move the drawing against
      // their direction: the left arrow shifts it to the right, which uncovers what lies at its
      // left.
      const bool teclado = k->modifiers() & Qt::KeypadModifier;
      if (k->key() == Qt::Key_Plus && teclado) EjecuteZoomIn();
      else if (k->key() == Qt::Key_Minus && teclado) EjecuteZoomOut();
      else if (k->key() == Qt::Key_Left) DesplazarDibujo(PasoTeclaPan, 0);
      else if (k->key() == Qt::Key_Right) DesplazarDibujo(-PasoTeclaPan, 0);
      else if (k->key() == Qt::Key_Up) DesplazarDibujo(0, PasoTeclaPan);
      else if (k->key() == Qt::Key_Down) DesplazarDibujo(0, -PasoTeclaPan);
      else if (k->key() == Qt::Key_Escape && !config_.escCierraVentana) EjecuteZoomExtents();
      else return false;
      // The zoom commands draw by themselves; DesplazarDibujo only changes the pan, so the arrows
      // need this drawing.
      if (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)
        DibujarVistaActual();
      return true;
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(evento);
      if (m->button() == Qt::LeftButton || m->button() == Qt::MiddleButton) {
        if (m->button() == Qt::MiddleButton || panActivo_) Picture1->setCursor(Qt::ClosedHandCursor);
        // The starting point of a drag. It is stored for either button, so the left one can drag
        // at once when the pan tool is on.
        xPan_ = static_cast<float>(m->position().x());
        yPan_ = static_cast<float>(m->position().y());
      } else if (m->button() == Qt::RightButton) {
        MenuPantalla->popup(Picture1->mapToGlobal(m->position().toPoint()));
      }
      return false;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(evento);
      // Only the middle button alone, or the left alone with the pan tool, drags: two buttons held
      // together pan nothing.
      const bool medio = m->buttons() == Qt::MiddleButton;
      const bool izquierdo = m->buttons() == Qt::LeftButton && panActivo_;
      if (medio || izquierdo) {
        if (medio) Picture1->setCursor(Qt::ClosedHandCursor);
        const float x = static_cast<float>(m->position().x());
        const float y = static_cast<float>(m->position().y());
        // The shift is measured from the last move, not from the press. Going from x 100 to 104
        // and then to 109 pans by 4 and then by 5, because xPan_ advances with the pointer.
        const float dx = x - xPan_, dy = y - yPan_;
        if (dx != 0.0f || dy != 0.0f) {
          DesplazarDibujo(dx, dy);
          xPan_ = x;
          yPan_ = y;
          // Nothing but the pan changed since the view was last drawn: each move draws it once,
          // from the layout that drawing kept.
          const QScopedValueRollback<bool> arrastre(dibujandoArrastre_, true);
          // arrastre puts the flag back when this block ends, so the next redraw that is no drag
          // lays the labels out again.
          DibujarVistaActual();
        }
      } else if (m->buttons() == Qt::NoButton && panActivo_ && Picture1->cursor().shape() != Qt::OpenHandCursor) {
        Picture1->setCursor(Qt::OpenHandCursor);
      }
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(evento);
      if (m->button() == Qt::LeftButton && panActivo_) Picture1->setCursor(Qt::OpenHandCursor);
      // The pan tool's hand comes back at the next move without a button.
      else if (m->button() == Qt::MiddleButton) Picture1->unsetCursor();
      return false;
    }
    case QEvent::Wheel: {
      // The wheel zooms only while the drawing surface has the focus; one notch, one step.
      if (!Picture1->hasFocus()) return true;
      auto* w = static_cast<QWheelEvent*>(evento);
      ZoomMouseWheel(w->angleDelta().y() >= 0);
      return true;
    }
    default:
      return false;
  }
}

// ---- drawing export and report pictures ----

void VentanaDiseno::EjecutePlotear() { DibujarVistaEn(Picture4); }

void VentanaDiseno::EjecuteExportarGrafico() { ExportarDibujo(TamanoDibujoExportacion(config_.ventanaActiva)); }

void VentanaDiseno::ExportarGraficoBoton() {
  ExportarDibujo(TamanoDibujoExportacion(config_.ventanaActiva, true));
  Picture1->setFocus();
}

// Draws the current view on the off-screen Picture4 at the export size and lets the dialog export
// it. The project has to be on disk. ModoExportacion stays on while the dialog is open, and
// afterwards the picture handed over and the surface are given up to free their memory.
void VentanaDiseno::ExportarDibujo(QSize tamano) {
  if (!ProyectoEnDisco(QStringLiteral("Exportar Gráfico..."))) return;
  VentanaActiva = config_.ventanaActiva;
  Picture4.Redimensionar(tamano.width(), tamano.height());
  Picture4.Cls();
  ModoExportacion = -1;
  EjecutePlotear();
  // The dialog has to find the picture ready, so it is handed over before the dialog is made.
  FijarDibujoExportacion(config_.ventanaActiva, Picture4.Imagen());
  {
    ExportarGrafico dialogo(this);
    dialogo.exec();
  }
  ModoExportacion = 0;
  FijarDibujoExportacion(config_.ventanaActiva, QImage());
  Picture4.Redimensionar(0, 0);
}

int VentanaDiseno::EfectoGraficos() { return EfectoDeColor(OpcionColorGrafico); }

// Draws one view as a report shows it, and returns false without drawing when the element has no
// design, the index is out of range or the kind leaves the view out.
bool VentanaDiseno::DibujarGraficoReporte(Superficie& superficie, int vista) {
  // An element the frame refused has no results to draw: none of its views is printed.
  if (sinDibujo_ || vista < 0 || vista >= static_cast<int>(config_.vistas.size()) || !VistaEnReporte(vista)) return false;
  // The previous values are kept rather than reset to 0, since GuardeGraficos calls this with the
  // report flags already on and goes on needing them.
  const int16_t llenando = llenandoReporte_, modo = ModoExportacion;
  const int opcion = opcionP_;
  llenandoReporte_ = -1;
  ModoExportacion = -1;
  opcionP_ = vista;
  DibujarVistaConEtiquetas(superficie, vista);
  llenandoReporte_ = llenando;
  ModoExportacion = modo;
  opcionP_ = opcion;
  return true;
}

// Draws the views of the selected element, or of the whole list, and stores them in the report
// database. The loop moves RecordsetLista and redesigns elements, so at the end the active row,
// the view and the global modes are put back. A failure is left in falloReporte_ for ReporteLleno
// to report; nothing is shown here.
void VentanaDiseno::GuardeGraficos() {
  Picture1->setUpdatesEnabled(false);
  const int efecto = EfectoGraficos();
  const int vistaAnterior = opcionP_;
  // The drawing report relies on the working report database of an earlier report; a missing
  // or unreadable one is made again from its template.
  falloReporte_.clear();
  Conexion conexion;
  QString error;
  // A database that cannot be replaced (open elsewhere) is written into as it stands.
  if (config_.graficosEnBaseNueva || !QFileInfo::exists(ArchivoBaseReporte())) RehacerBaseReporte(&error);
  error.clear();
  AbrirConexion(conexion, ArchivoBaseReporte());
  const QString* descripcion = config_.descripcionGraficosProyecto ? &DatosGeneralesProyecto.Proyecto : nullptr;
  // A database that cannot be opened or does not take the general data is remade once and tried
  // again. Only a failure of that second attempt ends the report.
  if (!conexion.abierta() || !EscribirGeneralesReporte(conexion, config_.tituloGraficos, nullptr, descripcion)) {
    if (RehacerBaseReporte(&error)) {
      AbrirConexion(conexion, ArchivoBaseReporte());
      if (!EscribirGeneralesReporte(conexion, config_.tituloGraficos, nullptr, descripcion))
        error = MensajeErrorEscritura(ArchivoBaseReporte(), conexion.ultimoError());
    }
    if (!error.isEmpty()) {
      falloReporte_ = error;
      Picture1->setUpdatesEnabled(true);
      return;
    }
  }
  const QSize tamano = TamanoGraficoReporte();
  Picture4.Redimensionar(tamano.width(), tamano.height());
  // Deleting the old pictures and adding the new ones form one transaction, so a failure on the
  // way undoes both.
  conexion.iniciarTransaccion();
  conexion.ejecutar(QStringLiteral("DELETE FROM Grafico"));
  Registros graficos;
  AbrirRecordset(conexion, graficos, QStringLiteral("Grafico"));
  llenandoReporte_ = -1;
  ModoExportacion = -1;
  ModoReporteGrafico = 1;
  // The options name every element of the list, or only the one selected.
  const bool todas = OpcionAlcanceGrafico[0] != 0;
  // Without an active row there is no selected element: n is 0 and the loop adds no pictures.
  const int n = todas ? RecordsetLista.cantidad() : (FilaActiva() > 0 ? 1 : 0);
  if (todas) RecordsetLista.moverPrimero();
  else RecordsetLista.fijarPosicion(FilaActiva());
  int numero = 1;
  const bool antes = config_.progresoAntesDeCadaGrafico;
  const bool porVista = (antes || config_.progresoPorVista) && !todas && !config_.vistas.empty();
  // One element with four views moves the bar by 25 a view; a list of eight moves it by 12.5 an
  // element. An empty list does not divide by 0.
  const double paso = porVista ? 100.0 / static_cast<double>(config_.vistas.size()) : (n > 0 ? 100.0 / n : 100.0);
  // Starting at 0 shows the work already done, 0, 25, 50, 75 for four views; starting one step
  // ahead counts the picture being made, 25, 50, 75, 100.
  double progreso = antes ? 0.0 : paso;
  const auto avanzar = [&] {
    ProgressBar1->SetValue(static_cast<float>(std::min(100.0, progreso)));
    progreso += paso;
  };
  const bool conNombre = config_.progresoConNombreSiVarios;
  auto* rotuloP = QzPanelP->findChild<QLabel*>(QStringLiteral("QzLabel4"));
  if (!conNombre || n > 1) {
    QzPanelP->show();
    QzPanelP->raise();
    QzPanelP->setFocus();
    // The loop below does not return to Qt's event loop, so the panel is painted at once.
    QzPanelP->repaint();
  }
  for (int k = 1; k <= n; ++k) {
    if (!porVista) avanzar();
    if (conNombre && n > 1 && rotuloP) {
      rotuloP->setText(TextoLegible(RecordsetLista.texto(QStringLiteral("Titulo"))) + QStringLiteral(" ( ") +
                       TextoLegible(RecordsetLista.texto(QStringLiteral("Nombre"))) + QStringLiteral(" )"));
      rotuloP->repaint();
    }
    // The element data hold one element at a time, so a list needs a read and a design for each
    // row. For the selected one alone the window may keep the design already in memory.
    if (todas || !config_.graficoSeleccionadoSinReleer) {
      LeerElemento();
      Calcular();
    }
    PrepararGraficosElemento();
    for (int v = 0; v < static_cast<int>(config_.vistas.size()); ++v) {
      if (porVista) avanzar();
      Picture4.Cls();
      // A view that is left out adds no picture and does not advance numero, so the pictures of a
      // whole list are numbered without gaps.
      if (!DibujarGraficoReporte(Picture4, v)) continue;
      QImage imagen = Picture4.Imagen();
      if (imagen.isNull()) continue;
      if (efecto >= 0) imagen = AplicarEfecto(imagen, efecto);
      // What prints is the same drawing at print resolution.
      Superficie impresion(Picture4.ScaleWidth(), Picture4.ScaleHeight());
      impresion.FijarResolucion(ResolucionGraficosReporte);
      DibujarGraficoReporte(impresion, v);
      QImage nitida = impresion.Imagen();
      if (efecto >= 0) nitida = AplicarEfecto(nitida, efecto);
      // All elements count their pictures; the selected one numbers each by its view, so a view
      // left out leaves its number out.
      if (!AgregarGraficoReporte(graficos, todas ? numero : v + 1, imagen, RecordsetLista.texto(QStringLiteral("Nombre")),
                                 TituloVistaReporte(v), nitida) &&
          falloReporte_.isEmpty())
        falloReporte_ = MensajeErrorEscritura(ArchivoBaseReporte(), graficos.ultimoError());
      ++numero;
    }
    RecordsetLista.moverSiguiente();
  }
  graficos.cerrar();
  // A failed picture does not stop the loop above, but its message makes the whole set be undone
  // here.
  if (!falloReporte_.isEmpty()) conexion.deshacer();
  else if (!conexion.confirmar()) falloReporte_ = MensajeErrorEscritura(ArchivoBaseReporte(), conexion.ultimoError());
  conexion.cerrar();
  // The selected element drawn as last computed stays so: only the list goes back to its row. A
  // window that reads the selected element again after the report leaves that read to it.
  if ((todas || !config_.graficoSeleccionadoSinReleer) && !config_.releerTrasReporteGraficos) VolverAFilaActiva();
  else if (FilaActiva() > 0) RecordsetLista.fijarPosicion(FilaActiva());
  opcionP_ = vistaAnterior;
  QzPanelP->hide();
  // The flags are cleared only after VolverAFilaActiva, so that its Calcular restores the design
  // without rewriting the sheet, which still shows the selected element.
  llenandoReporte_ = 0;
  ModoExportacion = 0;
  ModoReporteGrafico = 0;
  Picture4.Redimensionar(0, 0);
  TrasGuardarGraficos();
  Picture1->setUpdatesEnabled(true);
}

// ---- commands ----

void VentanaDiseno::NuevoElemento() {
  if (MostrarNuevoElemento()) {
    ColoquePantalla();
    int fila = 0;
    // The new element's row is found by its name, regardless of capitals, since its place in the
    // list is not known beforehand. If it is not found, the active row stays as it was.
    for (int i = 1; i <= FilasLista(); ++i) {
      if (Spread3->texto(1, i).compare(NombreFundacion, Qt::CaseInsensitive) == 0) {
        fila = i;
        break;
      }
    }
    if (fila > 0) {
      FijarFilaActiva(fila);
      RecordsetLista.fijarPosicion(fila);
    }
    InicializarElemento();
    MostrarDatosElemento();
    // Saved or not, the new element's row is the one shown, with what that row holds: a data
    // dialog left without saving never leaves the previous element's results under its name.
    RecordsetLista.fijarPosicion(FilaActiva());
    LeerElemento();
    Calcular();
    ReglaOpciones();
    ActualizarMovimiento(FilaActiva());
  }
  Picture1->setFocus();
}

void VentanaDiseno::EditarElemento() {
  if (!ListaVacia()) {
    RecordsetLista.fijarPosicion(FilaActiva());
    NombreFundacion = RecordsetLista.texto(QStringLiteral("Nombre"));
    MostrarDatosElemento();
    // The dialog may have moved the recordset, so it goes back to the row before reading. The
    // element is read and designed again whether or not it was saved, so the window shows what the
    // file holds.
    RecordsetLista.fijarPosicion(FilaActiva());
    LeerElemento();
    Calcular();
    ReglaOpciones();
    DibujarVistaActual();
  }
  Picture1->setFocus();
}

void VentanaDiseno::DatosGenerales() {
  MostrarDatosGenerales();
  // General data refused at opening: what the dialog left in the file is read and checked again.
  if (!rechazoGenerales_.isEmpty()) {
    LeerGenerales();
    VolverAFilaActiva();
    DibujarVistaActual();
  }
  Picture1->setFocus();
}

void VentanaDiseno::RenombrarElemento() {
  if (!ListaVacia()) {
    RecordsetLista.fijarPosicion(FilaActiva());
    const QString anterior = RecordsetLista.texto(QStringLiteral("Nombre"));
    TipoRenombrar = config_.tipoRenombrar;
    // The dialog looks the new name up in the window's own list table, whatever table its kind
    // code names.
    TablaRenombrar = config_.tablasRenombrar.value(0);
    const bool aceptado = Renombrar(this).exec() == QDialog::Accepted;
    // The table applies to this one use of the dialog; clearing it at once keeps it from reaching
    // another.
    TablaRenombrar.clear();
    if (aceptado) {
      QString error;
      // The qualifier is needed: the method of the same name hides the free function inside the
      // class.
      if (!cimbra::RenombrarElemento(ConexionProyecto, config_.tablasRenombrar, anterior, NombreNuevo, &error))
        MostrarMensaje(QStringLiteral("¡No se pudo renombrar %1 como %2!\n").arg(anterior, NombreNuevo) + error,
                       QStringLiteral("Renombrar..."), kCaption, Botones::Aceptar, Predeterminado::Boton1,
                       Icono::Advertencia);
      // The list is read again even when the renaming failed. A new name can change the
      // alphabetical order, so the old row number no longer tells where the element is; the window
      // goes to the first row.
      ReabrirLista();
      if (FilasLista() > 0) {
        MostrarPrimerElemento();
        ActualizarMovimiento(1);
      }
    }
  }
  Picture1->setFocus();
}

// Joins the prefix with the name, the kind's detail and the question, one to a line. An empty
// detail gives no line, unless lineaTituloEliminar keeps a blank one in its place.
QString VentanaDiseno::PreguntaEliminar() {
  const QString detalle = DetalleEliminar();
  return config_.prefijoEliminar + RecordsetLista.texto(QStringLiteral("Nombre")) + QLatin1Char('\n') +
         (detalle.isEmpty() && !config_.lineaTituloEliminar ? QString() : detalle + QLatin1Char('\n')) +
         config_.preguntaEliminar;
}

void VentanaDiseno::EliminarElemento() {
  if (!ListaVacia()) {
    RecordsetLista.fijarPosicion(FilaActiva());
    MensajeCaja = PreguntaEliminar();
    RespuestaCaja = MostrarMensaje(MensajeCaja, config_.encabezadoEliminar, kCaption, Botones::SiNo,
                                   Predeterminado::Boton1, Icono::Advertencia);
    if (RespuestaCaja == 1) {
      // The element's other data go first, while its list row is still there to give the name.
      EliminarDatosElemento(RecordsetLista.texto(QStringLiteral("Nombre")));
      RecordsetLista.eliminar();
      ColoquePantalla();
      InicializarElemento();
      // With no element left no Calcular runs to replace what is shown, so drawing, sheet and
      // movement buttons are cleared here.
      if (ListaVacia()) {
        LimpiarDibujo();
        Spread1->fijarFilas(0);
        BtoMove[0]->SetEnabled(false);
        BtoMove[1]->SetEnabled(false);
      } else {
        MostrarPrimerElemento();
        ActualizarMovimiento(1);
      }
    }
  }
  Picture1->setFocus();
}

// Repeats the stored reason at each command that needs the general data, since the message given
// when they were read may be long gone. False tells the caller to leave.
bool VentanaDiseno::GeneralesAceptados() {
  if (rechazoGenerales_.isEmpty()) return true;
  MostrarMensaje(rechazoGenerales_, QStringLiteral("Datos Generales..."), kCaption, Botones::Aceptar,
                 Predeterminado::Boton1, Icono::Advertencia);
  return false;
}

void VentanaDiseno::ReporteGraficos() {
  if (ListaVacia() || !ProyectoEnDisco(QStringLiteral("Reporte de Gráficos...")) || !GeneralesAceptados()) return;
  // The pictures are drawn with the zoom and pan that the screen shares, so the view goes to its
  // extents first; it stays there afterwards.
  if (!ZoomEnExtension()) EjecuteZoomExtents();
  GraficosZapatas = config_.graficosZapatas;
  {
    OpcionGraficoE opciones(this);
    opciones.exec();
  }
  if (RespuestaOpcionGrafico != 0) {
    // Paints the area the options dialog covered before the long work begins, as no paint events
    // are handled during it.
    repaint();
    {
      Cursor espera;
      GuardeGraficos();
    }
    repaint();
    RespuestaOpcionGrafico = 0;
    Cursor::Normal();
    if (ReporteLleno()) {
      std::unique_ptr<ImpreReport> dialogo(NuevoImpreGrafico(this));
      dialogo->exec();
    }
    // GuardeGraficos leaves this read out for such a window, so the selected element is read again
    // here, also when the report failed.
    if (config_.releerTrasReporteGraficos) VolverAFilaActiva();
  }
  GraficosZapatas = 0;
  Cursor::Normal();
  Picture1->setFocus();
}

// Fills the report database with the results of the whole list. The base is made anew, then the
// rows are written in one transaction: each element is read, designed and added, and a refused one
// gets its reason as well. The first failure stays in falloReporte_, stops the loop and undoes the
// rows; ReporteLleno tells the user afterwards.
void VentanaDiseno::LLeneDatos() {
  falloReporte_.clear();
  QString error;
  if (!RehacerBaseReporte(&error)) {
    falloReporte_ = error;
    return;
  }
  Conexion conexion;
  AbrirConexion(conexion, ArchivoBaseReporte());
  // What the working database did not take is said, never printed as a report.
  const auto fallo = [&](const QString& sqlite) {
    if (falloReporte_.isEmpty()) falloReporte_ = MensajeErrorEscritura(ArchivoBaseReporte(), sqlite);
  };
  if (!conexion.abierta() || !EscribirGeneralesReporte(conexion, QString(), GeneralesDelReporte()) ||
      !conexion.iniciarTransaccion() || !conexion.ejecutar(QStringLiteral("DELETE FROM ") + TablaReporte())) {
    fallo(conexion.ultimoError());
    conexion.deshacer();
    return;
  }
  llenandoReporte_ = -1;
  PrepararReporte(conexion);
  Registros reporte;
  AbrirRecordset(conexion, reporte, TablaReporte());
  const int n = RecordsetLista.cantidad();
  RecordsetLista.moverPrimero();
  // i numbers the report's rows in list order. The loop ends at the first failure, as the rows
  // written so far are undone anyway.
  for (int i = 1; i <= n && falloReporte_.isEmpty(); ++i) {
    LeerElemento();
    Calcular();
    // The element's row still names and orders its block; a refusal replaces what it prints.
    if (!AgregarFilaReporte(reporte, i) && !reporte.ultimoError().isEmpty()) fallo(reporte.ultimoError());
    const bool sinDiseno = rechazoElemento_.isEmpty() && !sinDiseno_.isEmpty();
    // A design its own checks reject is never printed as designed.
    const QString rechazo =
        !rechazoElemento_.isEmpty() ? rechazoElemento_ : (sinDiseno ? sinDiseno_ : FallaDelDiseno());
    // The row was added above under the element's name, and the note refers to it by that name. A
    // kind without a report table gets no note.
    if (!rechazo.isEmpty() && !TablaReporte().isEmpty() &&
        !AnotarSinResultadosReporte(conexion, TablaReporte(), RecordsetLista.texto(QStringLiteral("Nombre")), rechazo,
                                    sinDiseno))
      fallo(conexion.ultimoError());
    RecordsetLista.moverSiguiente();
  }
  TerminarReporte();
  reporte.cerrar();
  // The rows are kept only if all were written and the commit itself succeeds.
  if (!falloReporte_.isEmpty()) conexion.deshacer();
  else if (!conexion.confirmar()) fallo(conexion.ultimoError());
  conexion.cerrar();
  // llenandoReporte_ is still set here, so the selected element's design comes back without a
  // message or a change to the sheet.
  VolverAFilaActiva();
  llenandoReporte_ = 0;
}

// Both fillers, LLeneDatos and GuardeGraficos, leave their failure in falloReporte_. An empty text
// lets the report open; otherwise the reason is shown and the caller opens none.
bool VentanaDiseno::ReporteLleno() {
  if (falloReporte_.isEmpty()) return true;
  MostrarMensaje(QStringLiteral("¡No se pudo preparar el reporte!\n") + falloReporte_, QStringLiteral("Reportes..."),
                 kCaption, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
  return false;
}

void VentanaDiseno::ReporteResultados() {
  if (ListaVacia() || !ProyectoEnDisco(QStringLiteral("Reportes..."))) return;
  // Refused general data are said now, and the report says of every element that its design was
  // refused and why, instead of printing values no design produced.
  GeneralesAceptados();
  AntesDelReporte();
  {
    Cursor espera;
    LLeneDatos();
  }
  if (!ReporteLleno()) return;
  // Chooses the report for the dialog, so it has to be set before the dialog is made.
  IndiceReporte = config_.indiceReporte;
  {
    ImpreReport dialogo(ImpreReport::Clase::Resultados, this);
    dialogo.exec();
  }
  Picture1->setFocus();
}

void VentanaDiseno::ExportarExcel() {
  // A project deleted or moved while open exports nothing, as its reports say.
  if (!ProyectoEnDisco(QStringLiteral("Exportar a Excel...")) || !GeneralesAceptados()) return;
  const QString camino = PedirArchivoExcel(this);
  if (camino.isEmpty()) {
    Spread1->setFocus();
    return;
  }
  Spread1->fijarModo(ModoOperacion::SoloLectura);
  Spread1->setFocus();
  // Clears the traces of the file dialog before the export, which handles no paint events.
  repaint();
  {
    Cursor espera;
    ExportarPantallaExcel(camino);
  }
  Cursor::Normal();
  RespuestaExcel = 0;
}

// Completes the layout received with the sheet's texts and the views' pictures, and saves the
// workbook. diseno is a copy, so the rows and pictures added here do not reach the caller. The
// list of views pairs a view index with the cell for its picture.
void VentanaDiseno::ExportarLibroResultados(const QString& camino, DisenoLibroResultados diseno,
                                            const std::vector<std::pair<int, QPoint>>& vistas, QSize tamano,
                                            DibujoLibro modo) {
  const int R = Spread1->filas();
  const QString encabezado = Spread1->texto(1, 0).trimmed();
  QStringList filas;
  for (int k = 1; k <= R; ++k) {
    // The sheet on screen is the source of the texts, and its red letters mark the warning rows,
    // so nothing may rewrite the sheet before this loop is done.
    filas << Spread1->texto(1, k).trimmed();
    if (Spread1->formato(1, k).colorTexto == QColor(255, 0, 0)) diseno.filasEnRojo.push_back(k);
  }

  // The drawings carry no background grid; the option ends on, as after every export.
  OpcionCuadricula = 0;
  Picture4.Redimensionar(tamano.width(), tamano.height());
  // An empty list skips the read and exports what the sheet holds. Otherwise the element is
  // designed again before its views are drawn, unless the caller states that the design in memory
  // will do.
  if (!ListaVacia() && !modo.sinReleer) {
    RecordsetLista.fijarPosicion(FilaActiva());
    LeerElemento();
    Calcular();
  }
  const int vistaAnterior = opcionP_;
  // Each view whole: at the extents, not at the zoom and pan of the screen, which come back after.
  const double zoom = FactorZoom;
  const float panX = DesplazamientoX, panY = DesplazamientoY;
  const EscalaDibujoT escala = EscalaDibujo;
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0.0f;
  QDir().mkpath(CaminoTemporales());
  ModoExportacion = modo.modoExportacion;
  DibujoParaExcel = modo.paraExcel;
  // The screen is drawn in its own mode again once the pictures are made, also when one fails.
  const auto modoPantalla = [] {
    ModoExportacion = 0;
    DibujoParaExcel = 0;
  };
  const auto alSalir = qScopeGuard(modoPantalla);
  // Numbers the temporary files Imagen1.bmp, Imagen2.bmp and so on, or reuses the first name where
  // the kind wants a single file.
  int k = 1;
  for (const auto& [vista, celda] : vistas) {
    if (sinDibujo_) break;  // a refused element's workbook is its refusal sheet, without drawings
    Picture4.Cls();
    opcionP_ = vista;
    DibujarVistaConEtiquetas(Picture4, vista);
    const QString archivo = CaminoTemporales() + QStringLiteral("/Imagen%1.bmp").arg(modo.unaImagenTemporal ? 1 : k);
    ++k;
    QFile salida(archivo);
    if (salida.open(QIODevice::WriteOnly)) salida.write(BytesBMP(Picture4.Imagen()));
    salida.close();
    // The workbook gets the same view drawn at print resolution, shown at the screen size.
    Superficie impresion(Picture4.ScaleWidth(), Picture4.ScaleHeight());
    impresion.FijarResolucion(ResolucionGraficosReporte);
    DibujarVistaConEtiquetas(impresion, vista);
    const double puntos = impresion.PuntosTextoMenor();
    // The inverse of the resolution brings the picture back to its screen size: at a resolution of
    // 3, a view 600 wide is drawn 1800 wide and shown at one third.
    diseno.imagenes.push_back({celda.x(), celda.y(), QString(), impresion.Imagen(), 1.0 / ResolucionGraficosReporte, puntos});
  }
  // Needed before the screen is drawn again below; the guard repeats it at the end without effect
  // and covers an exit by exception.
  modoPantalla();
  opcionP_ = vistaAnterior;
  FactorZoom = zoom;
  DesplazamientoX = panX;
  DesplazamientoY = panY;
  EscalaDibujo = escala;
  OpcionCuadricula = -1;
  // setChecked does not emit triggered, so the button follows the option without running
  // CuadriculaFondo; the screen is drawn once, below.
  Herramienta(QStringLiteral("ID_Cuadricula"))->setChecked(true);
  Picture4.Redimensionar(0, 0);
  DibujarVistaActual();

  diseno.colores = FormatoColoresExcel != 0;
  diseno.sinRecuadro = SinRecuadroExcel != 0;
  diseno.inmovilizar = InmovilizarPaneles != 0;
  GuardarLibroResultados(camino, diseno, encabezado, filas);
}

// ---- another project ----

void VentanaDiseno::AbrirProyecto() {
  QString elegido;
  if (!ElegirProyectoExistente(this, &elegido)) {
    Cursor::Normal();
    Picture1->setFocus();
    return;
  }
  // The kind can stop the change here, while the open project is still untouched.
  if (!AntesDeCambiarProyecto()) {
    Picture1->setFocus();
    return;
  }
  // The project's globals change first: the captions, the connection and the reads below go by
  // them.
  FijarProyecto(elegido);
  if (auto* principal = qobject_cast<MenuPrincipal*>(parentWidget() ? parentWidget()->window() : nullptr))
    principal->ActualizarTitulo();
  else if (parentWidget())
    parentWidget()->window()->setWindowTitle(TituloVentanaPrincipal());
  // As in Cargar, keeps list signals, resizes and toolbar clicks out while the old project is
  // being replaced.
  cargando_ = 1;
  Caption();
  AbrirBaseProyecto(CaminoProyecto);
  LeerGenerales();
  ReabrirLista();
  // Done before the first row is read, so a project without elements does not keep the data or the
  // sheet of the one before it.
  InicializarElemento();
  Spread1->fijarFilas(0);
  if (RecordsetLista.cantidad() > 0) {
    MostrarPrimerElemento();
  }
  ReiniciarZoom();
  repaint();
  // The zoom was reset after Calcular drew, so the first element is drawn once more; an empty
  // project shows just the background.
  if (RecordsetLista.cantidad() > 0) DibujarVistaActual();
  else LimpiarDibujo();
  cargando_ = 0;
  Picture1->setFocus();
}

}  // namespace cimbra
