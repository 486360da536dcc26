#include "mat/ui/LosaFDiagramas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QWheelEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "controls/base/ControlVyr.h"
#include "controls/base/Twips.h"
#include "controls/combo/VyrCombo.h"
#include "controls/frame/VyrFrame.h"
#include "controls/panel/VyrPanel.h"
#include "controls/progressbar/VyrProgressBar.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/picture/EfectosImagen.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/BaseReporte.h"
#include "mat/engine/TablasLosaF.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "reports/engine/DibujoExportacion.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/ui/ExportarGrafico.h"
#include "reports/ui/ImpreReport.h"
#include "reports/ui/OpcionesGrafico.h"

namespace cimbra {

namespace {

VyrButton* BotonDiagrama(QWidget* padre, const char* nombre, const QString& caption, const QString& tag,
                         const QString& tip) {
  auto* b = new VyrButton(padre);
  b->setObjectName(QLatin1String(nombre));
  b->SetCaption(caption);
  if (!tag.isEmpty()) FijarTag(b, tag);
  b->setToolTip(tip);
  b->setMinimumWidth(150);
  return b;
}

// The window's number for the drawing export and its picture of a report page (pixels).
constexpr int kVentanaDiagramasLosaF = 10;
constexpr int kAnchoGraficoLosaF = 705, kAltoGraficoLosaF = 810;

QString NombreVistaLosaF(VistaDiagramaLosaF v) {
  switch (v) {
    case VistaDiagramaLosaF::CortesMomentos: return QStringLiteral("Cortes y Momentos");
    case VistaDiagramaLosaF::Deformada: return QStringLiteral("Deformada");
    default: return QStringLiteral("Diseño");
  }
}

}  // namespace

void LienzoLineaLosaF::keyPressEvent(QKeyEvent* evento) {
  if (teclas && teclas(evento)) return;
  QWidget::keyPressEvent(evento);
}

void LienzoLineaLosaF::mousePressEvent(QMouseEvent* e) {
  if (raton) raton(e);
}
void LienzoLineaLosaF::mouseMoveEvent(QMouseEvent* e) {
  if (raton) raton(e);
}
void LienzoLineaLosaF::mouseReleaseEvent(QMouseEvent* e) {
  if (raton) raton(e);
}
void LienzoLineaLosaF::wheelEvent(QWheelEvent* e) {
  // The wheel zooms the drawing only while the drawing has the keyboard focus: one step per
  // notch of 120, the fine deltas of a smooth wheel or a touchpad added up until they make one.
  if (hasFocus()) {
    restoRueda_ += e->angleDelta().y();
    const int pasos = restoRueda_ / 120;
    restoRueda_ -= pasos * 120;
    if (rueda && pasos != 0) rueda(pasos);
  }
  e->accept();
}

void LienzoLineaLosaF::paintEvent(QPaintEvent*) {
  Superficie sup(std::max(1, width()), std::max(1, height()));
  if (dibujar_) dibujar_(sup);
  QPainter p(this);
  p.drawImage(0, 0, sup.Imagen());
}

LosaFDiagramas::LosaFDiagramas(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("LosaFDiagramas"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  setWindowTitle((QStringLiteral("Resultados del Análisis y Diseño (") + TituloLosa(ConexionProyecto, ModeloLosaF.Nombre) +
                  QLatin1Char(')'))
                     .toUpper());
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(4, 4, 4, 6);
  auto* cuerpo = new QHBoxLayout;
  Spread1 = new Grid(this);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  Spread1->fijarColumnas(1);
  Spread1->fijarTextoEncabezado(1, 1, QStringLiteral("Líneas Resistentes"));
  Spread1->fijarAnchoColumna(0, 4);
  Spread1->fijarAnchoColumna(1, 24);
  Spread1->fijarModo(ModoOperacion::SoloLectura);
  Spread1->fijarAltoFila(-1, 20);
  Spread1->fijarAltoEncabezado(-1, 20);
  const int lineas = ModeloLosaF.NEjesX + ModeloLosaF.NEjesY;
  Spread1->fijarFilas(std::max(0, lineas));
  for (int l = 1; l <= lineas; ++l) {
    Spread1->fijarTexto(0, l, QString::number(l));
    Spread1->fijarTexto(1, l, EtiquetaLineaLosaF(ModeloLosaF, l));
  }
  // The list keeps its stored width of 3,315 twips.
  Spread1->setFixedWidth(PixelesDeTwips(3315));
  cuerpo->addWidget(Spread1);
  auto* derecha = new QVBoxLayout;
  aviso_ = new QLabel(this);
  aviso_->setWordWrap(true);
  aviso_->setVisible(false);
  derecha->addWidget(aviso_);
  lienzo_ = new LienzoLineaLosaF(this, [this](Superficie& s) { Dibujar(s); });
  lienzo_->setObjectName(QStringLiteral("Picture1"));
  // Tall enough that a line's drawing, placed by the drawing's height, starts below the toolbar,
  // and short enough that the window's restored size on a 1280 x 800 screen holds it.
  lienzo_->setMinimumSize(600, 678);
  lienzo_->installEventFilter(this);
  // The view buttons and the case list in a panel at the drawing's top right.
  QzPanel3 = new VyrPanel(lienzo_);
  QzPanel3->setObjectName(QStringLiteral("QzPanel3"));
  auto* vistas = new QGridLayout(QzPanel3);
  vistas->setContentsMargins(2, 2, 2, 2);
  vistas->setHorizontalSpacing(2);
  QzButton3 = BotonDiagrama(this, "QzButton3", QStringLiteral("Diseño del Refuerzo"), QStringLiteral("Diseño"),
                            QStringLiteral("Diseño de las líneas resistentes. "));
  QzButton1 = BotonDiagrama(this, "QzButton1", QStringLiteral("Diagramas Cortes Momentos"), QStringLiteral("Diagramas"),
                            QStringLiteral("Diagrama de cortes y momentos\nen la línea resistente. "));
  QzButton2 = BotonDiagrama(this, "QzButton2", QStringLiteral("Deformada de la Losa"), QStringLiteral("Deformada"),
                            QStringLiteral("Desplazamiento de la línea resistente. "));
  int columna = 0;
  for (auto* b : {QzButton3, QzButton1, QzButton2}) {
    b->setMinimumWidth(0);
    vistas->addWidget(b, 0, columna++);
  }
  Combo1 = new VyrCombo(QzPanel3);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  LblDiseno = new QLabel(QStringLiteral("ENVOLVENTE DE CORTES Y MOMENTOS"), QzPanel3);
  LblDiseno->setObjectName(QStringLiteral("LblDiseno"));
  LblDiseno->setAlignment(Qt::AlignCenter);
  // The two share one spot; a long combination text is shown whole in the open list.
  const int ancho = LblDiseno->sizeHint().width() + 4;
  Combo1->setFixedWidth(ancho);
  LblDiseno->setFixedWidth(ancho);
  vistas->addWidget(Combo1, 0, columna);
  vistas->addWidget(LblDiseno, 0, columna);
  // The line's name in a panel at the drawing's top left.
  Panel3 = new VyrPanel(lienzo_);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->installEventFilter(this);
  QzPanel3->installEventFilter(this);
  auto* capaLinea = new QHBoxLayout(Panel3);
  capaLinea->setContentsMargins(4, 2, 4, 2);
  Menu1 = new QToolBar(lienzo_);
  Menu1->setObjectName(QStringLiteral("ToolBar1"));
  Menu1->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto herramienta = [this](const char* id, const QString& caption, bool estado, void (LosaFDiagramas::*accion)()) {
    auto* a = new QAction(caption, this);
    a->setObjectName(QLatin1String(id));
    a->setToolTip(QLatin1Char(' ') + caption + QLatin1Char(' '));
    a->setCheckable(estado);
    connect(a, &QAction::triggered, this, accion);
    return a;
  };
  QAction* escala = herramienta("ID_Escala", QStringLiteral("Escala de los Diagramas"), true, &LosaFDiagramas::EscalaDiagramas);
  escala->setToolTip(QStringLiteral(" Cambiar Escala de los Diagramas "));
  QAction* cuadricula =
      herramienta("ID_Cuadricula", QStringLiteral("Colocar Cuadrícula de Fondo"), true, &LosaFDiagramas::CuadriculaFondo);
  cuadricula->setChecked(OpcionCuadricula != 0);
  QAction* zoomIn = herramienta("ID_ZoomIN", QStringLiteral("Zoom In"), false, &LosaFDiagramas::EjecuteZoomIn);
  QAction* zoomOut = herramienta("ID_ZoomOut", QStringLiteral("Zoom Out"), false, &LosaFDiagramas::EjecuteZoomOut);
  QAction* extents = herramienta("ID_ZoomExtents", QStringLiteral("Zoom Extents"), false, &LosaFDiagramas::EjecuteZoomExtents);
  QAction* pan = herramienta("ID_PanRealtime", QStringLiteral("Pan Realtime"), true, &LosaFDiagramas::EjecutePanRealtime);
  QAction* exportar =
      herramienta("ID_ExportarG", QStringLiteral("Exportar el Gráfico"), false, &LosaFDiagramas::EjecuteExportarGrafico);
  Menu1->addAction(escala);
  Menu1->addSeparator();
  Menu1->addAction(cuadricula);
  Menu1->addSeparator();
  Menu1->addAction(zoomIn);
  Menu1->addAction(zoomOut);
  Menu1->addSeparator();
  Menu1->addAction(extents);
  Menu1->addSeparator();
  Menu1->addAction(pan);
  // The export tool is on no band: "Exportar Imagen" is its button.
  addAction(exportar);
  MenuPantalla = new QMenu(QStringLiteral("Pantalla"), this);
  MenuPantalla->setObjectName(QStringLiteral("ID_Pantalla"));
  MenuPantalla->addAction(zoomIn);
  MenuPantalla->addAction(zoomOut);
  MenuPantalla->addSeparator();
  MenuPantalla->addAction(pan);
  MenuPantalla->addSeparator();
  MenuPantalla->addAction(extents);
  Linea = new QLabel(QStringLiteral("LINEA RESISTENTE LR ( 1 ) EN DIRECCIÓN X"), Panel3);  // until a line is named
  Linea->setObjectName(QStringLiteral("Linea"));
  {
    QFont negrita = Linea->font();
    negrita.setBold(true);
    Linea->setFont(negrita);
  }
  capaLinea->addWidget(Linea);
  derecha->addWidget(lienzo_, 1);
  cuerpo->addLayout(derecha, 1);
  raiz->addLayout(cuerpo, 1);
  auto* barra = new QHBoxLayout;
  barra->addStretch(1);
  QzButton11 = BotonDiagrama(this, "QzButton11", QStringLiteral("Exportar Gráficos"), QStringLiteral("Exportar Gráficos"),
                             QStringLiteral("Exportar los gráficos  (líneas de resistencia).  "));
  Button1 = BotonDiagrama(this, "Button1", QStringLiteral("Exportar Imagen"), QStringLiteral("Exportar la Imagen"),
                          QStringLiteral("Exportar la imagen seleccionada. "));
  QzButton8 = BotonDiagrama(this, "QzButton8", QStringLiteral("Retorno"), {}, QStringLiteral(" Retorno "));
  QzButton8->setMinimumWidth(110);
  barra->addWidget(QzButton11);
  barra->addWidget(Button1);
  barra->addWidget(QzButton8);
  barra->addStretch(1);
  raiz->addLayout(barra);

  QzPanelP = new VyrPanel(this);
  QzPanelP->setObjectName(QStringLiteral("QzPanelP"));
  QzPanelP->setFixedSize(420, 130);
  auto* capaP = new QVBoxLayout(QzPanelP);
  QzFrameP = new VyrFrame(QStringLiteral("Exportando los Gráficos de la Losa Flexible"), QzPanelP);
  QzFrameP->setObjectName(QStringLiteral("QzFrameP"));
  capaP->addWidget(QzFrameP);
  auto* capaMarco = new QVBoxLayout(QzFrameP);
  QzLabel4 = new QLabel(QStringLiteral("Exportando..."), QzFrameP);
  QzLabel4->setObjectName(QStringLiteral("QzLabel4"));
  ProgressBar1 = new VyrProgressBar(QzFrameP);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  capaMarco->addWidget(QzLabel4);
  capaMarco->addWidget(ProgressBar1);
  QzPanelP->hide();

  connect(QzButton8, &VyrButton::Click, this, &QDialog::accept);
  connect(Button1, &VyrButton::Click, this, &LosaFDiagramas::ExportarImagen);
  connect(QzButton11, &VyrButton::Click, this, &LosaFDiagramas::ReporteGraficos);
  lienzo_->teclas = [this](QKeyEvent* e) {
    const bool teclado = e->modifiers() & Qt::KeypadModifier;
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
      MoverLinea(e->key() == Qt::Key_Right ? 1 : 0);
    } else if (teclado && e->key() == Qt::Key_Plus) {
      EjecuteZoomIn();
    } else if (teclado && e->key() == Qt::Key_Minus) {
      EjecuteZoomOut();
    } else {
      return false;
    }
    return true;
  };
  lienzo_->rueda = [this](int pasos) {
    for (int i = 0; i < std::abs(pasos); ++i) pasos > 0 ? EjecuteZoomIn() : EjecuteZoomOut();
  };
  lienzo_->raton = [this](QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (e->type() == QEvent::MouseButtonPress) {
      if (e->button() == Qt::RightButton) {
        MenuPantalla->exec(e->globalPosition().toPoint());
        return;
      }
      anterior_ = p;
      // A press makes the drag's hand the pan pointer until pan mode is switched on again.
      if (e->button() == Qt::MiddleButton || e->button() == Qt::LeftButton) punteroPan_ = Qt::ClosedHandCursor;
      if (e->button() == Qt::MiddleButton || panActivo_) lienzo_->setCursor(punteroPan_);
    } else if (e->type() == QEvent::MouseMove) {
      if (e->buttons() == Qt::NoButton && panActivo_ && !lienzo_->testAttribute(Qt::WA_SetCursor))
        lienzo_->setCursor(punteroPan_);
      // A drag pans one to one in pixels: the left button in pan mode, the middle one always.
      const bool arrastre = (e->buttons() == Qt::LeftButton && panActivo_) || e->buttons() == Qt::MiddleButton;
      if (!arrastre || p == anterior_) return;
      lienzo_->desplazamiento += p - anterior_;
      anterior_ = p;
      Redibujar();
    } else if (e->type() == QEvent::MouseButtonRelease) {
      if (e->button() == Qt::MiddleButton) lienzo_->unsetCursor();
    }
  };
  connect(QzButton1, &VyrButton::Click, this, [this] { ElegirVista(VistaDiagramaLosaF::CortesMomentos); });
  connect(QzButton2, &VyrButton::Click, this, [this] { ElegirVista(VistaDiagramaLosaF::Deformada); });
  connect(QzButton3, &VyrButton::Click, this, [this] { ElegirVista(VistaDiagramaLosaF::Diseno); });
  // A case stepped with the keys is drawn at once and keeps the list's focus; one chosen from the
  // dropped-down list hands the focus back to the drawing.
  connect(Combo1, &VyrCombo::DropDown, this, [this] { listaDesplegada_ = true; });
  // The open list is a window of its own: the window hears its keys first, so Esc still closes it.
  Combo1->Lista()->installEventFilter(this);
  connect(Combo1, &VyrCombo::Click, this, [this] {
    Redibujar();
    if (!listaDesplegada_) return;
    listaDesplegada_ = false;
    lienzo_->setFocus();
  });
  connect(Spread1, &Grid::celdaAbandonada, this, [this](int, int fila, int, int nuevaFila) {
    // The report pictures walk the lines themselves, each drawn with the view as it stands.
    if (guardandoGraficos_) return;
    if (nuevaFila > 0 && nuevaFila != fila) {
      RotularLinea(nuevaFila);
      EjecuteZoomExtents();
    } else {
      Redibujar();
    }
  });

  const bool ok = CargarResultadosLosaF(CaminoProyecto, ModeloLosaF, DatosGeneralesDiseno.Balasto,
                                        DatosGeneralesDiseno.FC, DatosGeneralesDiseno.Shear != 0, resultados_, &mensaje_);
  if (ok) maximas_ = MaximasSolicitacionesLosaF(ModeloLosaF, resultados_);
  for (auto* b : {QzButton11, Button1}) b->setEnabled(ok && Spread1->filas() > 0);
  LlenarCasos();
  RotularLinea(1);
  ElegirVista(VistaDiagramaLosaF::Diseno);
  Tip1 = new VyrToolTip(this);
  ConfigurarToolTips(this, Tip1);
  CentrarFormulario(this, 2, 0.9, 0.9, true, true);
}

bool LosaFDiagramas::eventFilter(QObject* objeto, QEvent* evento) {
  // The panels are placed again whenever the drawing or one of them changes size (their fonts
  // settle only once the window is shown).
  if (objeto == lienzo_ || objeto == Panel3 || objeto == QzPanel3) {
    if (evento->type() == QEvent::Resize || evento->type() == QEvent::Show) ColocarPaneles();
    return false;
  }
  if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
    Combo1->CierreLista();
    reject();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void LosaFDiagramas::ColocarPaneles() {
  if (colocando_) return;
  const QScopedValueRollback<bool> colocando(colocando_, true);
  Panel3->adjustSize();
  QzPanel3->adjustSize();
  Menu1->adjustSize();
  // The drawing is never narrower than either panel or the toolbar, so that each stays whole
  // however small the window is made, nor so narrow that a line in Y, fitted to the drawing's
  // width, reaches up under the toolbar.
  const int minimo = std::max({912, 3 + std::max(Panel3->width(), QzPanel3->width()) + 3, 3 + Menu1->width() + 3});
  if (lienzo_->minimumWidth() != minimo) lienzo_->setMinimumWidth(minimo);
  Panel3->move(3, 3);
  QzPanel3->move(lienzo_->width() - QzPanel3->width() - 3, 3);
  // Where the two cannot stand side by side the view panel lies over the end of the line's name,
  // which the drawing's own title repeats, so that its buttons are always the ones clicked.
  QzPanel3->raise();
  // The toolbar under the line's name, clear of the view panel.
  Menu1->move(3, std::max(Panel3->geometry().bottom(), QzPanel3->geometry().bottom()) + 4);
}

void LosaFDiagramas::LlenarCasos(bool factores) {
  Combo1->blockSignals(true);
  Combo1->Clear();
  const int total = ModeloLosaF.NumeroCasos() + ModeloLosaF.NCombinaciones;
  for (int c = 1; c <= total; ++c) Combo1->AddItem(TextoCasoLosaF(ModeloLosaF, c, factores));
  // The fifth entry, or the last of a shorter list.
  Combo1->SetListIndex(std::min(4, total - 1));
  Combo1->blockSignals(false);
}

int LosaFDiagramas::linea() const { return std::max(1, Spread1->filaActiva()); }

void LosaFDiagramas::ElegirLinea(int l) {
  Spread1->fijarCeldaActiva(1, l);
  RotularLinea(l);
  EjecuteZoomExtents();
}

void LosaFDiagramas::RotularLinea(int l) {
  Linea->setText(l >= 1 && l <= Spread1->filas() ? QStringLiteral("LÍNEA RESISTENTE ") + Spread1->texto(1, l) : QString());
  ColocarPaneles();
}

void LosaFDiagramas::ElegirCaso(int caso) { Combo1->SetListIndex(caso - 1); }

void LosaFDiagramas::ElegirVista(VistaDiagramaLosaF vista) {
  // The shear and moment view lists the factored combinations, the deflected shape their sums.
  if (vista != VistaDiagramaLosaF::Diseno) LlenarCasos(vista == VistaDiagramaLosaF::CortesMomentos);
  vista_ = vista;
  const bool diseno = vista == VistaDiagramaLosaF::Diseno;
  (diseno ? static_cast<QWidget*>(Combo1) : LblDiseno)->setVisible(false);
  (diseno ? static_cast<QWidget*>(LblDiseno) : Combo1)->setVisible(true);
  QzButton1->SetValue(vista == VistaDiagramaLosaF::CortesMomentos);
  QzButton2->SetValue(vista == VistaDiagramaLosaF::Deformada);
  QzButton3->SetValue(diseno);
  // The scale switch serves the shear and moment diagrams alone.
  findChild<QAction*>(QStringLiteral("ID_Escala"))->setEnabled(vista == VistaDiagramaLosaF::CortesMomentos);
  Redibujar();
  lienzo_->setFocus();
}

void LosaFDiagramas::Redibujar() {
  if (lienzo_) lienzo_->update();
}

void LosaFDiagramas::Dibujar(Superficie& sup) {
  sup.Cls();
  if (!mensaje_.isEmpty()) {
    aviso_->setText(mensaje_);
    aviso_->setVisible(true);
    return;
  }
  LineaLosaF l;
  std::vector<DisenoMiembroLosaF> d;
  QString mensaje;
  bool ok;
  if (vista_ == VistaDiagramaLosaF::Diseno)
    ok = DisenarLineaLosaF(ModeloLosaF, resultados_, DatosGeneralesDiseno, linea(), l, d, &mensaje);
  else
    ok = MiembrosLineaLosaF(ModeloLosaF, resultados_, maximas_, linea(), Combo1->ListIndex() + 1, l, &mensaje);
  aviso_->setText(mensaje);
  aviso_->setVisible(!ok);
  OpcionesDiagramaLosaF o;
  o.Zoom = zoom();
  o.DesplazamientoX = desplazamiento().x();
  o.DesplazamientoY = desplazamiento().y();
  o.EscalaPorLinea = escalaPorLinea_;
  o.TituloCaso = Combo1->Text();
  o.Maximas = maximas_;
  if (ok) DibujarLineaLosaF(sup, ModeloLosaF, l, d, vista_, o);
}

QWidget* LosaFDiagramas::Picture1() const { return lienzo_; }

double LosaFDiagramas::zoom() const { return lienzo_->zoom; }
QPoint LosaFDiagramas::desplazamiento() const { return lienzo_->desplazamiento; }

void LosaFDiagramas::EjecuteZoomIn() {
  lienzo_->zoom += 0.1;
  Redibujar();
  lienzo_->setFocus();
}

void LosaFDiagramas::EjecuteZoomOut() {
  lienzo_->zoom = std::max(0.3, lienzo_->zoom - 0.1);
  Redibujar();
  lienzo_->setFocus();
}

void LosaFDiagramas::EjecuteZoomExtents() {
  findChild<QAction*>(QStringLiteral("ID_PanRealtime"))->setChecked(false);
  lienzo_->zoom = 1.0;
  lienzo_->desplazamiento = {};
  panActivo_ = false;
  findChild<QAction*>(QStringLiteral("ID_Escala"))->setChecked(false);
  escalaPorLinea_ = false;
  lienzo_->unsetCursor();
  Redibujar();
}

void LosaFDiagramas::EjecutePanRealtime() {
  panActivo_ = findChild<QAction*>(QStringLiteral("ID_PanRealtime"))->isChecked();
  punteroPan_ = Qt::OpenHandCursor;
  if (panActivo_) lienzo_->setCursor(punteroPan_);
  else lienzo_->unsetCursor();
}

void LosaFDiagramas::EscalaDiagramas() {
  escalaPorLinea_ = findChild<QAction*>(QStringLiteral("ID_Escala"))->isChecked();
  Redibujar();
  lienzo_->setFocus();
}

void LosaFDiagramas::CuadriculaFondo() {
  // The background grid is one switch for every design window.
  OpcionCuadricula = findChild<QAction*>(QStringLiteral("ID_Cuadricula"))->isChecked() ? int16_t(-1) : int16_t(0);
  Redibujar();
  lienzo_->setFocus();
}

bool LosaFDiagramas::puedeMover(int k) const {
  return k == 0 ? linea() > 1 : linea() < Spread1->filas();
}

void LosaFDiagramas::MoverLinea(int k) {
  if (!puedeMover(k)) return;
  ElegirLinea(linea() + (k == 0 ? -1 : 1));
}

void LosaFDiagramas::ExportarImagen() {
  ExportarDibujo(true);
  lienzo_->setFocus();
}

void LosaFDiagramas::EjecuteExportarGrafico() { ExportarDibujo(false); }

void LosaFDiagramas::ExportarDibujo(bool desdeBoton) {
  if (!mensaje_.isEmpty() || !ProyectoEnDisco(QStringLiteral("Exportar Gráfico..."))) return;
  VentanaActiva = kVentanaDiagramasLosaF;
  const QSize tamano = TamanoDibujoExportacion(kVentanaDiagramasLosaF, desdeBoton);
  ModoExportacion = -1;
  // The picture keeps the zoom, pan and scale of the screen.
  Superficie dibujo(tamano.width(), tamano.height());
  Dibujar(dibujo);
  FijarDibujoExportacion(kVentanaDiagramasLosaF, dibujo.Imagen());
  {
    ExportarGrafico ventana(this);
    ventana.exec();
  }
  ModoExportacion = 0;
  FijarDibujoExportacion(kVentanaDiagramasLosaF, QImage());
}

QString LosaFDiagramas::GuardeGraficos() {
  const int efecto = EfectoDeColor(OpcionColorGrafico);
  QString error;
  if (!RehacerBaseReporte(&error)) return error;
  Conexion cx;
  AbrirConexion(cx, ArchivoBaseReporte());
  if (!EscribirGeneralesReporte(cx, QStringLiteral("LOSA FLEXIBLE SOBRE SUELO ELÁSTICO"), nullptr) ||
      !cx.iniciarTransaccion() || !cx.ejecutar(QStringLiteral("DELETE FROM Grafico")))
    return MensajeErrorEscritura(ArchivoBaseReporte(), cx.ultimoError());
  Registros graficos;
  AbrirRecordset(cx, graficos, QStringLiteral("Grafico"));
  ModoExportacion = -1;
  const int activa = linea();
  // The active line alone is numbered by its view (1 diagrams, 2 design, 3 deflected shape).
  const bool todas = OpcionAlcanceGrafico[0] != 0;
  const int numeroVista = vista_ == VistaDiagramaLosaF::CortesMomentos ? 1 : vista_ == VistaDiagramaLosaF::Diseno ? 2 : 3;
  int numero = todas ? 1 : numeroVista;
  const int primera = todas ? 1 : activa, ultima = todas ? Spread1->filas() : activa;
  // The active line alone fills the bar in thirds, one per view, as it passes the one drawn.
  const double paso = todas ? 100.0 / std::max(1, ultima - primera + 1) : 100.0 / 3;
  double progreso = paso;
  QzPanelP->move((width() - QzPanelP->width()) / 2, (height() - QzPanelP->height()) / 2);
  QzPanelP->show();
  QzPanelP->raise();
  QzPanelP->repaint();
  const auto avanzar = [&](int pasos) {
    for (int k = 0; k < pasos; ++k) {
      ProgressBar1->SetValue(static_cast<float>(std::min(100.0, progreso)));
      progreso += paso;
    }
  };
  guardandoGraficos_ = true;
  for (int l = primera; l <= ultima && l >= 1; ++l) {
    avanzar(todas ? 1 : numeroVista);
    if (todas) {
      QzLabel4->setText(QStringLiteral("EXPORTANDO LA ") + Spread1->texto(1, l));
      QzLabel4->repaint();
    }
    Spread1->fijarCeldaActiva(1, l);
    Superficie dibujo(kAnchoGraficoLosaF, kAltoGraficoLosaF);
    Dibujar(dibujo);
    QImage imagen = dibujo.Imagen();
    if (imagen.isNull()) continue;
    Superficie impresion(kAnchoGraficoLosaF, kAltoGraficoLosaF);
    impresion.FijarResolucion(ResolucionGraficosReporte);
    Dibujar(impresion);
    QImage nitida = impresion.Imagen();
    if (efecto >= 0) {
      imagen = AplicarEfecto(imagen, efecto);
      nitida = AplicarEfecto(nitida, efecto);
    }
    // The report's band reads "<view>, <line>, Losa <name>".
    if (AgregarGraficoReporte(graficos, numero, imagen, ModeloLosaF.Nombre,
                              NombreVistaLosaF(vista_) + QStringLiteral(", ") + Spread1->texto(1, l) + QStringLiteral(", Losa"),
                              nitida))
      ++numero;
    else if (error.isEmpty() && !graficos.ultimoError().isEmpty())
      error = MensajeErrorEscritura(ArchivoBaseReporte(), graficos.ultimoError());
  }
  if (!todas) avanzar(3 - numeroVista);
  graficos.cerrar();
  if (!error.isEmpty()) cx.deshacer();
  else if (!cx.confirmar()) error = MensajeErrorEscritura(ArchivoBaseReporte(), cx.ultimoError());
  cx.cerrar();
  QzPanelP->hide();
  ModoExportacion = 0;
  Spread1->fijarCeldaActiva(1, activa);
  guardandoGraficos_ = false;
  Redibujar();
  return error;
}

void LosaFDiagramas::ReporteGraficos() {
  if (!mensaje_.isEmpty() || Spread1->filas() == 0 || !ProyectoEnDisco(QStringLiteral("Reporte de Gráficos...")))
    return;
  // The pictures are drawn whole; the screen shows what they show.
  if (zoom() != 1.0 || desplazamiento() != QPoint()) EjecuteZoomExtents();
  {
    OpcionGraficoE opciones(this);
    opciones.exec();
  }
  if (RespuestaOpcionGrafico != 0) {
    const int activa = linea();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString error = GuardeGraficos();
    QApplication::restoreOverrideCursor();
    RespuestaOpcionGrafico = 0;
    if (!error.isEmpty()) {
      MostrarMensaje(QStringLiteral("¡No se pudo preparar el reporte!\n") + error, QStringLiteral("Reportes..."),
                     QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    } else {
      std::unique_ptr<ImpreReport> dialogo(NuevoImpreGrafico(this));
      dialogo->exec();
    }
    // The line the pictures started from, at extents.
    Spread1->fijarCeldaActiva(1, activa);
    RotularLinea(activa);
    EjecuteZoomExtents();
  }
  lienzo_->setFocus();
}

}  // namespace cimbra
