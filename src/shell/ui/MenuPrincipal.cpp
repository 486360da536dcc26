/*
 * Runs the program from one window: each tool becomes a shared QAction whose click goes through
 * EjecutarHerramienta to a project command, a dialog or an opener looked up by identifier. The
 * current project lives outside the class; the commands change it with FijarProyecto and then call
 * ActualizarTitulo. The constructor builds the widgets while cargandoFormulario_ holds the layout
 * back, and afterwards each resize of the central area places the wallpaper and the panels again.
 * Commands tell each other their outcome through member flags such as aperturaCancelada_.
 */
#include "shell/ui/MenuPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QUrl>

#include "controls/base/Fuentes.h"
#include "controls/line/VyrLine.h"
#include "controls/panel/VyrPanel.h"
#include "controls/picture/VyrPicture.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/engine/General2022.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/FormatosGrid.h"
#include "shell/engine/ArchivoTapiz.h"
#include "shell/ui/Arranque.h"
#include "shell/engine/Carpetas.h"
#include "shell/engine/ColocacionTapiz.h"
#include "shell/engine/Herramientas.h"
#include "shell/engine/Instalacion.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/engine/Version.h"
#include "shell/ui/Abridores.h"
#include "shell/ui/Compactar1.h"
#include "shell/ui/ConfigurarPrograma.h"
#include "shell/ui/DatosProyecto.h"
#include "shell/ui/Escritorio.h"
#include "shell/ui/IconosHerramientas.h"
#include "shell/ui/Sobre.h"

namespace cimbra {

namespace {

// Points to the window built last. The constructor sets it and the destructor of that same window
// clears it.
MenuPrincipal* principal = nullptr;

const QString kCaption = QStringLiteral("Cimbra 2024");
const QString kFiltroProyectos = QStringLiteral("Archivos de Proyectos (.kib) (*.kib)");

// Turns twips into pixels at 15 twips each and rounds to the nearest: 5000 gives 333, 3550 gives
// 237, 90 gives 6 and 25 gives 2.
int Twips(double t) { return int(std::nearbyint(t / 15.0)); }

}  // namespace

MenuPrincipal* VentanaPrincipal() { return principal; }

MenuPrincipal::MenuPrincipal(QWidget* padre) : QMainWindow(padre) {
  // Set before anything else, so that code called from this constructor can already reach the
  // window through VentanaPrincipal().
  principal = this;
  setObjectName(QStringLiteral("MenuPrincipal"));
  // Closing only hides the window; whoever created it still has to delete it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // While this is 1, eventFilter lets resizes of the area pass without placing anything, since the
  // panels and the user's name are not ready yet.
  cargandoFormulario_ = 1;
  setWindowTitle(TituloVentanaPrincipal());

  area_ = new QWidget(this);
  area_->setObjectName(QStringLiteral("AreaPrincipal"));
  area_->setAutoFillBackground(true);
  QPalette pal = area_->palette();
  pal.setColor(QPalette::Window, QColor(236, 241, 226));
  area_->setPalette(pal);
  setCentralWidget(area_);
  // The panels are children of the area without a Qt layout, so its resize event is the signal to
  // place them by hand.
  area_->installEventFilter(this);

  // The wallpaper lies on a layer of its own under the panels, the size of the area: the
  // picture may be larger than the area and is clipped by the layer.
  fondo_ = new QWidget(area_);
  fondo_->setObjectName(QStringLiteral("FondoTapiz"));
  image1_ = new VyrPicture(fondo_);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->FijarPropiedad(QStringLiteral("BackColor"), 0x00E2F1ECu);
  image1_->FijarPropiedad(QStringLiteral("BorderStyle"), 0);  // the wallpaper runs to the edges
  qzLine1_ = new VyrLine(area_);
  qzLine1_->setObjectName(QStringLiteral("QzLine1"));
  qzLine1_->resize(100, qzLine1_->sizeHint().height());
  qzLine1_->move(0, -1000);  // out of sight until the first layout pass
  qzPanel1_ = new VyrPanel(area_);
  qzPanel1_->setObjectName(QStringLiteral("QzPanel1"));
  qzPanel1_->SetCaption(QStringLiteral(" "));
  qzPanel1_->resize(100, 22);
  // Under the user panel, which shows the same name; its uncovered edge shows at the right.
  qzLabel3_ = new VyrLabel(area_);
  qzLabel3_->setObjectName(QStringLiteral("QzLabel3"));
  qzLabel3_->SetCaption(QStringLiteral("Usuario"));
  qzLabel3_->resize(Twips(3550), 20);
  qzButtonT1_ = new VyrPanel(area_);
  qzButtonT1_->setObjectName(QStringLiteral("QzButtonT1"));
  qzButtonT1_->SetCaption(QStringLiteral("Usuario"));
  qzButtonT1_->SetCaptionAlignment(VyrPanel::CenterMiddle);
  qzButtonT1_->resize(Twips(5000), 30);
  panel1_ = new VyrPanel(area_);
  panel1_->setObjectName(QStringLiteral("Panel1"));
  panel1_->SetCaption(QStringLiteral("Revisión"));
  panel1_->SetCaptionAlignment(VyrPanel::CenterMiddle);
  panel1_->resize(Twips(5000), 22);

  // Has to come before the tips and before the ID_SalvarComo lookup: both need the actions and the
  // button bar made here.
  CrearHerramientas();
  tip1_ = new VyrToolTip(this);
  tip1_->setObjectName(QStringLiteral("Tip1"));
  tip1_->hide();
  ConfigurarTips();
  QStringList fallos;
  CrearDirectoriosPrincipal(&fallos);
  // There is no project to copy at the start; AbrirProyecto enables the tool once one was taken.
  if (QAction* a = acciones_.value(QStringLiteral("ID_SalvarComo"))) a->setEnabled(false);
  LeerSeparadores();
  ColoqueTapiz();
  AyudaPrograma();
  ConfigurarMenu();
  DetectarExcel();
  OpcionCuadricula = -1;

  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    // Nine tenths of the free screen, centred: on a free area of 1920 x 1040 the window gets 1728
    // x 936, with 96 pixels left over at each side and 52 above and below.
    const QSize t(int(r.width() * 0.9), int(r.height() * 0.9));
    setGeometry(QRect(QPoint(r.x() + (r.width() - t.width()) / 2, r.y() + (r.height() - t.height()) / 2), t));
  }
  // Installed on the application, so that eventFilter sees Esc whichever control of the window has
  // the focus.
  qApp->installEventFilter(this);
  cargandoFormulario_ = 0;
}

MenuPrincipal::~MenuPrincipal() {
  // Taken off first, so that no event of the application reaches this object while it is being
  // torn down.
  qApp->removeEventFilter(this);
  // A second window may have taken the pointer since; only its present holder clears it.
  if (principal == this) principal = nullptr;
}

// Makes the actions first and then fills the menus and the bar from them by identifier. Menu entry
// and button are the same QAction, so enabling or disabling it once changes both. An identifier
// used in a menu or in the bar must therefore also be in HerramientasPrincipal(), or the lookup
// gives a null action.
void MenuPrincipal::CrearHerramientas() {
  for (const Herramienta& h : HerramientasPrincipal()) {
    auto* a = new QAction(h.caption, this);
    a->setObjectName(h.id);
    a->setToolTip(h.tooltip);
    a->setStatusTip(h.tooltip.trimmed());
    a->setProperty("Categoria", h.categoria);
    a->setIcon(IconoHerramienta(h.id));
    // The lambda keeps its own copy, because the click comes long after the loop's reference is
    // gone.
    const QString id = h.id;
    connect(a, &QAction::triggered, this, [this, id] { EjecutarHerramienta(id); });
    acciones_.insert(h.id, a);
  }
  for (const MenuPrincipalDef& m : MenusPrincipal()) {
    QMenu* menu = menuBar()->addMenu(m.caption);
    menu->setObjectName(m.id);
    for (const QString& id : m.entradas) {
      // A bar character in the lists stands for a separator, here and in the button bar below.
      if (id == QLatin1String("|")) menu->addSeparator();
      else menu->addAction(acciones_.value(id));
    }
  }
  toolBar2_ = addToolBar(QStringLiteral("ToolBar2"));
  toolBar2_->setObjectName(QStringLiteral("ToolBar2"));
  toolBar2_->setMovable(false);
  toolBar2_->setIconSize(QSize(32, 32));
  for (const QString& id : BarraBotonesPrincipal()) {
    if (id == QLatin1String("|")) toolBar2_->addSeparator();
    else toolBar2_->addAction(acciones_.value(id));
  }
}

void MenuPrincipal::ConfigurarTips() {
  // The bar is laid out at its whole length, so that each button is bound with its own size,
  // also one that a narrow window moves into the bar's extension.
  toolBar2_->ensurePolished();
  // Resizing alone leaves the buttons where they were until the next layout pass; activating the
  // layout places them now, before ConfigurarToolTips binds them.
  toolBar2_->resize(toolBar2_->sizeHint());
  if (QLayout* l = toolBar2_->layout()) l->activate();
  ConfigurarToolTips(this, tip1_);
  // Any change of a tool (enabled, checked) gives its button the tool's tip text again.
  for (QAction* a : toolBar2_->actions()) {
    QWidget* boton = toolBar2_->widgetForAction(a);
    // Clears the text after each change, so that Qt's own tip does not appear beside the one of
    // tip1_. The button is the context of the connection, which therefore ends with it.
    if (boton && !a->isSeparator()) connect(a, &QAction::changed, boton, [boton] { boton->setToolTip(QString()); });
  }
}

// Sizes the two name boxes to the user's name plus 33 pixels of margin, but never under their base
// widths of 333 and 237. A name 200 pixels wide needs 233, so both keep their base width; one of
// 320 needs 353 and widens both to that.
void MenuPrincipal::ConfigurarMenu() {
  const QFont fuente = FuenteVyr(QStringLiteral("Verdana"), 13, true);
  qzLabel3_->SetFont(fuente);
  qzButtonT1_->SetFont(fuente);
  qzLabel3_->SetCaption(UsuarioPrograma);
  qzButtonT1_->SetCaption(UsuarioPrograma);
  const int w = QFontMetrics(fuente).horizontalAdvance(UsuarioPrograma) + Twips(500);
  qzButtonT1_->resize(std::max(w, Twips(5000)), qzButtonT1_->height());
  qzLabel3_->resize(std::max(w, Twips(3550)), qzLabel3_->height());
  panel1_->SetCaption(QStringLiteral("Revisión: ") + TextoVersionArchivo());
}

void MenuPrincipal::AyudaPrograma() {
  const QString ayuda = RutaPrograma(QStringLiteral("Ayuda/Cimbra24.html"));
  // Help is registered only when its file is really there.
  if (ArchivoPresente(ayuda)) RegistrarAyuda(ayuda);
}

// Only loads the picture; its place depends on the size of the area and is worked out in
// ColoqueImagen.
void MenuPrincipal::ColoqueTapiz() {
  const QString camino = LeerTapizPrincipal();
  CargarTapiz(image1_, camino, EfectoTapiz);
}

void MenuPrincipal::ColoqueImagen() {
  const int sw = area_->width();
  const int sh = area_->height();
  // The layer follows the area even when there is no picture, so it is done before the null test.
  fondo_->setGeometry(0, 0, sw, sh);
  const QPixmap pm = image1_->Picture();
  if (pm.isNull()) return;
  // Fitted from the picture's own size on every pass: fitted from the control's, a picture shrunk
  // once would stay small when the window grows again.
  const LugarTapiz l = ColocarTapizPrincipal(pm.width(), pm.height(), sw, sh, qzPanel1_->height(), AjustarTapiz != 0,
                                             AlineacionVertical, AlineacionHorizontal);
  // The sizing mode is set before the geometry, so that the rectangle worked out above is the last
  // one applied.
  AjustarTapizA(image1_, l.autoSize);
  image1_->setGeometry(l.left, l.top, l.width, l.height);
}

// Places everything in the area from its present size. The order matters: panel1_ copies its
// position and width from qzButtonT1_, which must be in place first. With an area 1000 wide and
// base widths, qzLabel3_ runs from 763 to 1000 and qzButtonT1_ from 661 to 994, which leaves the
// label's last 6 pixels uncovered.
void MenuPrincipal::ConfigurarPantalla() {
  ColoqueImagen();
  const int sw = area_->width();
  const int sh = area_->height();
  qzLine1_->setGeometry(0, 0, sw, qzLine1_->height());
  qzLine1_->setFocus();
  qzPanel1_->setGeometry(0, sh - qzPanel1_->height(), sw, qzPanel1_->height());
  qzLabel3_->move(sw - qzLabel3_->width(), 0);
  // Keeps the base width as a floor here too, whatever resized the panel before.
  if (qzButtonT1_->width() < Twips(5000)) qzButtonT1_->resize(Twips(5000), qzButtonT1_->height());
  qzButtonT1_->move(sw - qzButtonT1_->width() - Twips(90), qzLine1_->height() + Twips(25));
  // Starts one pixel above the lower edge of the user panel, so the two borders overlap instead of
  // leaving a double line.
  panel1_->setGeometry(qzButtonT1_->x(), qzButtonT1_->y() + qzButtonT1_->height() - Twips(15), qzButtonT1_->width(),
                       panel1_->height());
  // Keeps the wallpaper layer beneath its sibling panels, which it would otherwise cover.
  fondo_->lower();
}

void MenuPrincipal::ActualizarTitulo() { setWindowTitle(TituloVentanaPrincipal()); }

// Nothing is placed here: the panels follow the size of the area, not of the window, and
// eventFilter catches the area's own resize.
void MenuPrincipal::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
}

void MenuPrincipal::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // The event comes both when the window gains and when it loses activation; only a gain resets
  // GraficosZapatas.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) GraficosZapatas = 0;
}

// Serves two filters at once, the one on the area and the one on the whole application, so each
// branch has to check which object the event is for. Whatever is not handled goes on to the base
// class.
bool MenuPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == area_ && evento->type() == QEvent::Resize) {
    if (!cargandoFormulario_) {
      ConfigurarPantalla();
      QApplication::restoreOverrideCursor();
    }
    // The area still has to receive its own resize, so the event is not consumed.
    return false;
  }
  // Key preview: the window sees Esc before its controls, while no other window is modal over it.
  if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
    auto* w = qobject_cast<QWidget*>(objeto);
    // Qt also delivers the key to the native window object, which is no QWidget and fails the
    // cast. With a menu or list open Esc belongs to that popup, and with a modal dialog open it
    // belongs to the dialog.
    if (w && w->window() == this && !QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
      if (salidaSolicitada_ == 0) {
        salidaSolicitada_ = 1;
        close();
      } else {
        salidaSolicitada_ = 0;
      }
      // Consumed, so the focused control does not act on the same Esc.
      return true;
    }
  }
  return QMainWindow::eventFilter(objeto, evento);
}

void MenuPrincipal::closeEvent(QCloseEvent* e) {
  if (salidaSolicitada_ == 1) {
    MensajeCaja = QStringLiteral("¿Desea Salir del programa de Cimbra 2024?");
    RespuestaCaja = MostrarMensaje(MensajeCaja, QStringLiteral("Salir de Cimbra 2024..."), kCaption, Botones::SiNo,
                                   Predeterminado::Boton1, Icono::Advertencia);
    // 1 is the first button, Sí; any other answer keeps the window open.
    if (RespuestaCaja != 1) {
      e->ignore();
      return;
    }
  }
  e->accept();
  // Quitting is asked for once, even if a further close event arrives while the program is ending.
  if (!terminando_) {
    terminando_ = true;
    QCoreApplication::quit();
  }
}

// ---- Dispatch ----

void MenuPrincipal::EjecutarHerramienta(const QString& id) {
  if (id == QLatin1String("ID_Nuevo")) return CrearNuevoProyecto();
  if (id == QLatin1String("ID_Abrir")) return AbrirProyecto();
  if (id == QLatin1String("ID_Modificar")) return ModificarProyecto();
  if (id == QLatin1String("ID_SalvarComo")) return SalvarComo();
  if (id == QLatin1String("ID_ConfigurarPantalla")) return ConfigurarTapiz();
  if (id == QLatin1String("ID_Salida")) {
    close();
    return;
  }
  // Design windows work on a project, so they go through AbrirVentanaDiseno, which asks for one
  // when none is open. The bearing capacity tools below open straight away without that check.
  if (HerramientasDiseno().contains(id)) return AbrirVentanaDiseno(id);
  if (id == QLatin1String("ID_Terzaghi") || id == QLatin1String("ID_Meyerhof") || id == QLatin1String("ID_Hansen"))
    return MostrarVentana(id);
  // Has a command of its own because it works on a separate .pck file, not on the project.
  if (id == QLatin1String("ID_Arena")) return AbrirPeck();
  if (id == QLatin1String("ID_CaquotKerisel")) return MostrarVentana(id);
  if (id == QLatin1String("ID_Reparar")) {
    Compactar1 d(this);
    d.exec();
    return;
  }
  if (id == QLatin1String("ID_Temas")) return TemasAyuda();
  if (id == QLatin1String("ID_Soporte")) {
    Soporte d(this);
    d.exec();
    return;
  }
  if (id == QLatin1String("ID_Manual")) return ManualVuzoduzurer();
  if (id == QLatin1String("ID_Web")) return AbrePaginaWeb();
  if (id == QLatin1String("ID_Correo")) return EnviarCorreo();
  if (id == QLatin1String("ID_Sobre")) {
    Sobre d(this);
    d.exec();
    return;
  }
  if (id == QLatin1String("ID_Explorador")) return AbreExplorador();
  // Menu titles, ID_Eliminar and ID_Tutorial run nothing.
}

// Turns the tool's caption into plain text for the message by dropping the mnemonic mark and the
// final dots: "&Abc..." becomes "Abc". An identifier that is not in the tool table is shown as it
// is.
void MenuPrincipal::VentanaNoDisponible(const QString& id) {
  const Herramienta* h = BuscarHerramienta(id);
  QString nombre = h ? h->caption : id;
  nombre.remove(QLatin1Char('&'));
  if (nombre.endsWith(QLatin1String("..."))) nombre.chop(3);
  MostrarMensaje(nombre + QStringLiteral("\nEsta ventana todavía no está disponible en esta versión de Cimbra."),
                 QStringLiteral("Ventana no disponible..."), kCaption, Botones::Aceptar, Predeterminado::Boton1,
                 Icono::Informacion);
}

void MenuPrincipal::MostrarVentana(const QString& id) {
  // The lookup gives an empty function when no opener is registered for the identifier, and
  // calling that would throw, hence the test.
  const Abridor abrir = BuscarAbridor(id);
  if (!abrir) return VentanaNoDisponible(id);
  abrir();
}

// Opens a design window, asking for a project first if none is current. The opener is looked up
// before that, so the user is not made to choose a file for a window that cannot open.
void MenuPrincipal::AbrirVentanaDiseno(const QString& id) {
  const Abridor abrir = BuscarAbridor(id);
  if (!abrir) return VentanaNoDisponible(id);
  if (TituloProyecto.trimmed().isEmpty()) {
    AbrirProyecto();
    // The title is tested again as well as the flag: the opener must not run without a project.
    if (aperturaCancelada_ == 1 || TituloProyecto.trimmed().isEmpty()) return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // An opener takes no arguments, so the variant of the window is passed in these globals, which
  // must be set before the call. Other identifiers leave both as they were.
  if (id == QLatin1String("ID_ZapatasC")) ModoCombinadaDatos = 0;
  else if (id == QLatin1String("ID_ZapatasT")) ModoCombinadaDatos = 1;
  else if (id == QLatin1String("ID_FranjaR")) ModoFranjaRigida = 0;
  else if (id == QLatin1String("ID_FranjaR1")) ModoFranjaRigida = 1;
  // Override cursors form a stack and the window may push more of them, so the loop after this
  // call empties it completely rather than undoing one.
  abrir();
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// ---- Project commands ----

void MenuPrincipal::CrearNuevoProyecto() {
  PeticionArchivo p;
  p.titulo = QStringLiteral("Crear un Nuevo Proyecto");
  p.filtro = kFiltroProyectos;
  p.carpeta = CarpetaProyectos();
  p.guardar = true;
  p.sufijo = QStringLiteral("kib");
  QString elegido;
  // Answering No to the replacement goes back to the file dialog; only cancelling that dialog
  // leaves the command.
  for (;;) {
    if (!PedirArchivo(this, p, &elegido)) {
      while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
      return;
    }
    if (!QFileInfo::exists(elegido)) break;
    MensajeCaja = QStringLiteral("PROYECTO: ") + TituloArchivo(elegido) +
                  QStringLiteral("\n¿Esta Seguro de Reemplazar el Proyecto?");
    // The second button, No, is the default, so a hasty Enter does not replace a project.
    RespuestaCaja = MostrarMensaje(MensajeCaja, QStringLiteral("Crear un Nuevo Proyecto..."), kCaption, Botones::SiNo,
                                   Predeterminado::Boton2, Icono::Pregunta);
    if (RespuestaCaja == 1) break;
  }
  // Paints at once the part the dialog covered, since the work that follows keeps the event loop
  // waiting.
  repaint();
  // The recordset is closed before the connection it reads from, and both before the file is made,
  // because the user may have chosen to replace the very project that is open.
  RecordsetLista.cerrar();
  ConexionProyecto.cerrar();
  // The project is taken only once its file was made: a failed copy leaves the current one.
  QString error;
  if (!CrearArchivoProyecto(elegido, &error)) {
    MostrarMensaje(QStringLiteral("PROYECTO: ") + TituloArchivo(elegido) +
                       QStringLiteral("\n¡No se pudo crear el archivo del proyecto!\n") + error,
                   QStringLiteral("Crear un Nuevo Proyecto..."), kCaption, Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Advertencia);
    return;
  }
  FijarProyecto(elegido);
  ActualizarTitulo();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Marks the project as new for as long as the dialog is open. exec() returns only when it
  // closes, and the inner block destroys the dialog before the mark is taken back.
  ProyectoNuevo = -1;
  {
    DatosProyecto d(this);
    d.exec();
  }
  ProyectoNuevo = 0;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Writes to elegido only after the check accepted the file, so the caller's value survives a
// cancel or a refusal. It does not make the file the current project; that step stays with the
// caller.
bool ElegirProyectoExistente(QWidget* dueno, QString* elegido) {
  PeticionArchivo p;
  p.titulo = QStringLiteral("Abrir un Proyecto Existente");
  p.filtro = kFiltroProyectos;
  p.carpeta = CarpetaProyectos();
  QString camino;
  if (!PedirArchivo(dueno, p, &camino)) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    return false;
  }
  const EstadoArchivoProyecto estado = ComprobarArchivoProyecto(camino);
  if (estado != EstadoArchivoProyecto::Bueno) {
    MostrarMensaje(MensajeArchivoProyecto(estado, camino), QStringLiteral("Abrir un Proyecto Existente..."), kCaption,
                   Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return false;
  }
  if (elegido) *elegido = camino;
  return true;
}

void MenuPrincipal::AbrirProyecto() {
  // Reset at each attempt: AbrirVentanaDiseno and ModificarProyecto read it right after the call
  // to learn whether the user gave up.
  aperturaCancelada_ = 0;
  QString elegido;
  // A refused file counts for the openers as no choice.
  if (!ElegirProyectoExistente(this, &elegido)) {
    aperturaCancelada_ = 1;
    return;
  }
  // The title is built from the current project, so the project is set first.
  FijarProyecto(elegido);
  ActualizarTitulo();
  if (QAction* a = acciones_.value(QStringLiteral("ID_SalvarComo"))) a->setEnabled(true);
  repaint();
}

void MenuPrincipal::ModificarProyecto() {
  // Without a project there is nothing to modify, so one is opened first, and giving up there ends
  // the command.
  if (TituloProyecto.trimmed().isEmpty()) {
    AbrirProyecto();
    if (aperturaCancelada_ == 1) return;
  }
  ProyectoNuevo = 0;
  {
    DatosProyecto d(this);
    d.exec();
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void MenuPrincipal::SalvarComo() {
  PeticionArchivo p;
  p.titulo = QStringLiteral("Salvar el Proyecto Como...");
  p.filtro = kFiltroProyectos;
  p.carpeta = CarpetaProyectos();
  p.guardar = true;
  // The dialog's own question is switched off because the loop below asks it, after ruling out the
  // project's own name. Otherwise the user could agree to replace a file and then be refused.
  p.confirmarSobrescritura = false;
  p.sufijo = QStringLiteral("kib");
  QString elegido;
  for (;;) {
    if (!PedirArchivo(this, p, &elegido)) return;
    // Compared without regard to case, because Windows treats Casa.kib and CASA.kib as one file,
    // and a project cannot be copied onto itself.
    if (elegido.trimmed().toUpper() == CaminoProyecto.trimmed().toUpper()) {
      MostrarMensaje(QStringLiteral("PROYECTO: ") + TituloArchivo(elegido) +
                         QStringLiteral("\n!No se puede Salvar el Proyecto con el mismo Nombre!      "),
                     QStringLiteral("Salvar el Proyecto Como..."), kCaption, Botones::Aceptar, Predeterminado::Boton1,
                     Icono::Advertencia);
      continue;
    }
    if (!QFileInfo::exists(elegido)) break;
    MensajeCaja = QStringLiteral("El Proyecto: ") + TituloArchivo(elegido) +
                  QStringLiteral("  Ya Existe...\n¿Desea Usted Reemplazarlo?");
    RespuestaCaja = MostrarMensaje(MensajeCaja, QStringLiteral("Salvar el Proyecto Como..."), kCaption, Botones::SiNo,
                                   Predeterminado::Boton1, Icono::Advertencia);
    if (RespuestaCaja == 1) break;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString error;
  // Copies the project's file on disk. CaminoProyecto still names the source here and must not
  // change before the copy is done.
  const bool copiado = CopiarArchivoProyecto(CaminoProyecto, elegido, &error);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (!copiado) {
    MostrarMensaje(QStringLiteral("PROYECTO: ") + TituloArchivo(elegido) +
                       QStringLiteral("\n¡No se pudo salvar el proyecto con este nombre!\n") + error,
                   QStringLiteral("Salvar el Proyecto Como..."), kCaption, Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Advertencia);
    return;
  }
  // From here on the copy is the current project, and later changes no longer go to the old file.
  FijarProyecto(elegido);
  ActualizarTitulo();
}

// Asks whether to open or create a .pck file, gets its path and runs the DatosArenas window on it.
// Both the question and the window are looked up beforehand, so the user is not questioned for
// nothing.
void MenuPrincipal::AbrirPeck() {
  const Pregunta opcion = BuscarPregunta(QStringLiteral("OpcionPeck"));
  const Abridor arenas = BuscarAbridor(QStringLiteral("DatosArenas"));
  if (!opcion || !arenas) return VentanaNoDisponible(QStringLiteral("ID_Arena"));
  if (!opcion()) return;
  PeticionArchivo p;
  p.filtro = QStringLiteral("Archivos de Proyectos (.pck) (*.pck)");
  p.carpeta = CarpetaProyectos();
  p.sufijo = QStringLiteral("pck");
  QString elegido;
  // Read only after opcion() accepted: 0 opens an existing file, any other value creates one.
  if (OpcionArchivoPeck == 0) {
    p.titulo = QStringLiteral("Abrir un Archivo Existente");
    if (!PedirArchivo(this, p, &elegido)) {
      while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
      return;
    }
  } else {
    p.titulo = QStringLiteral("Crear un Nuevo Archivo");
    p.guardar = true;
    for (;;) {
      if (!PedirArchivo(this, p, &elegido)) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        return;
      }
      if (!QFileInfo::exists(elegido)) break;
      MensajeCaja = QStringLiteral("Archivo: ") + TituloArchivo(elegido) +
                    QStringLiteral("     \n¿Esta Seguro de Reemplazar el Proyecto?");
      RespuestaCaja = MostrarMensaje(MensajeCaja, QStringLiteral("Crear un Nuevo Proyecto..."), kCaption, Botones::SiNo,
                                     Predeterminado::Boton2, Icono::Pregunta);
      if (RespuestaCaja == 1) break;
    }
    repaint();
    QString error;
    // A new file starts as a copy of this template from the program folder; if the copy fails, the
    // window is not opened.
    if (!CopiarArchivo(RutaPrograma(QStringLiteral("Imagen/Capacidad.vyr")), elegido, true, &error)) {
      MostrarMensaje(QStringLiteral("Archivo: ") + TituloArchivo(elegido) +
                         QStringLiteral("\n¡No se pudo crear el archivo!\n") + error,
                     QStringLiteral("Crear un Nuevo Proyecto..."), kCaption, Botones::Aceptar, Predeterminado::Boton1,
                     Icono::Advertencia);
      return;
    }
  }
  // The shared project connection points at the .pck file just while arenas() runs. The window
  // must be finished when that call returns, because the connection is closed right after it.
  AbrirConexion(ConexionProyecto, elegido);
  arenas();
  ConexionProyecto.cerrar();
}

// ---- Other commands ----

void MenuPrincipal::ConfigurarTapiz() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  {
    ConfigurarPrograma d(this);
    d.exec();
  }
  image1_->setFocus();
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void MenuPrincipal::TemasAyuda() { AbrirAyuda(0); }

void MenuPrincipal::ManualVuzoduzurer() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString manual = RutaPrograma(QStringLiteral("Manual/Cimbra24.pdf"));
  // A missing file skips the attempt to open it, and both failures end in the same message, shown
  // once the wait cursor is gone.
  const bool abierto = ArchivoPresente(manual) && AbrirUrl(QUrl::fromLocalFile(manual));
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (!abierto)
    MostrarMensaje(QStringLiteral("No se puede abrir el archivo:\n") + QDir::toNativeSeparators(manual),
                   QStringLiteral("Vyrtek..."), kCaption, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
}

void MenuPrincipal::AbrePaginaWeb() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString web = PaginaWebInstalacion();
  // An installation without a web address counts as a failure and gets the message as well.
  const bool abierto = !web.isEmpty() && AbrirUrl(QUrl(web, QUrl::TolerantMode));
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (!abierto)
    MostrarMensaje(QStringLiteral("Tiene Que Instalar el Explorador de Windows en su Computadora"),
                   QStringLiteral("Página Web de Vyrtek"), kCaption, Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Advertencia);
}

void MenuPrincipal::EnviarCorreo() {
  // The second button, No, is the default, and every answer but Sí ends the command here.
  if (MostrarMensaje(QStringLiteral("Enviar un Correo Electrónico a Vyrtek..."),
                     QStringLiteral("Enviar Correo Electrónico..."), kCaption, Botones::SiNo, Predeterminado::Boton2,
                     Icono::Pregunta) != 1)
    return;
  const QString correo = CorreoInstalacion();
  if (correo.isEmpty() || AbrirCorreo(correo, QString(), QString()))
    MostrarMensaje(QStringLiteral("Tiene Que Instalar un programa para el Correo Electrónico en su Computadora"),
                   QStringLiteral("Correo Electrónico de Vyrtek..."), kCaption, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
}

void MenuPrincipal::AbreExplorador() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  activateWindow();
  // The projects folder is handed over as a file URL, which leaves it to the desktop to pick the
  // program that shows it.
  AbrirUrl(QUrl::fromLocalFile(RutaDatos(QStringLiteral("Proyectos"))));
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace cimbra
