#include "mat/ui/LosaF.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRubberBand>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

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

const QString kCaptionLosa = QStringLiteral("Cimbra 2024");
constexpr int kVistaPlanta = 0, kVistaPerspectiva = 1, kVistaLinea = 2;

ConfiguracionMarco ConfiguracionLosaF() {
  ConfiguracionMarco c;
  c.tablaLista = QStringLiteral("LosaFDatos");
  c.encabezadoLista = QStringLiteral("Losas Flexibles");
  c.tituloVentana = QStringLiteral("Losa de Fundación sobre Suelo Elastico");
  c.ventanaActiva = 9;
  c.vistas = {{QStringLiteral("ID_Vista2"), QStringLiteral("Vista en Planta"), QStringLiteral(" Vista en Planta ")},
              {QStringLiteral("ID_Vista3"), QStringLiteral("Perspectiva"), QStringLiteral(" Vista lateral Derecha ")},
              {QStringLiteral("ID_LineasX"), QStringLiteral("Línea Resistente"), QStringLiteral(" Lineas en Dirección X ")}};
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
  c.tipoRenombrar = 9;
  c.tablasRenombrar = {QStringLiteral("LosaFDatos")};
  c.graficosZapatas = 0;
  c.tituloGraficos = QStringLiteral("LOSA DE FUNDACIÓN SOBRE SUELO ELASTICO");
  c.tamanoGraficos = QSize(PixelesDeTwips(14000), PixelesDeTwips(9500));
  c.textoEditarMenu = QStringLiteral("Generar la Geometría de la Losa...");
  c.hojaResultados = false;
  c.anchoMinimoDibujo = 520;
  return c;
}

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

int Contar(const std::vector<bool>& v) {
  int n = 0;
  for (size_t k = 1; k < v.size(); ++k) n += v[k];
  return n;
}

}  // namespace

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
  for (VyrButton* b : {QzButton6, QzButton4, QzButton9, QzButton11}) disconnect(b, &VyrButton::Click, this, nullptr);
  connect(QzButton6, &VyrButton::Click, this, &LosaF::EliminarLosaActual);
  connect(QzButton4, &VyrButton::Click, this, &LosaF::RenombrarLosaActual);
  connect(QzButton9, &VyrButton::Click, this, &LosaF::Reportes);
  connect(QzButton11, &VyrButton::Click, this, &LosaF::GraficosLosa);
  InicializarValoresLosaF(ModeloLosaF, EstadoGraficoLosaF);
  Cargar();
}

// ---- controls ----

void LosaF::CrearComandosLista() {
  auto* panel = new VyrPanel(this);
  panel->setObjectName(QStringLiteral("Panel3"));
  auto* g = new QGridLayout(panel);
  g->setContentsMargins(0, 0, 0, 0);
  g->setSpacing(3);
  auto titulo = [&](int fila, const QString& texto) {
    auto* l = new QLabel(texto, panel);
    l->setObjectName(QStringLiteral("QzLabel%1").arg(fila));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    g->addWidget(l, fila, 0, 1, 2);
  };
  titulo(0, QStringLiteral("Juntas"));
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
  titulo(4, QStringLiteral("Miembros"));
  QzButton21 = BotonLosa(panel, QStringLiteral("QzButton21"), QStringLiteral("Crear"), QStringLiteral("Crear Miembros"),
                         QStringLiteral("Crear nuevos miembros en el grid. "));
  QzButton8 = BotonLosa(panel, QStringLiteral("QzButton8"), QStringLiteral("Editar"), QStringLiteral("Editar los Miembros"),
                        QStringLiteral("Editar los miembros del grid. "));
  QzButton1L = BotonLosa(panel, QStringLiteral("QzButton1L"), QStringLiteral("Eliminar"), QStringLiteral("Eliminar Miembros"),
                         QStringLiteral("Eliminar los miembros seleccionados. "));
  QzButton34 = BotonLosa(panel, QStringLiteral("QzButton34"), QStringLiteral("Secciones"), QStringLiteral("Tipos de Secciones"),
                         QStringLiteral("Editar los tipos de seccones en el grid. "));
  QzButton11L = BotonLosa(panel, QStringLiteral("QzButton11L"), QStringLiteral("Anexar Juntas"),
                          QStringLiteral("Anexar Juntas a Miembros"), QStringLiteral("Anexar juntas a los miembros seleccionados. "));
  QzButton10 = BotonLosa(panel, QStringLiteral("QzButton10"), QStringLiteral("Conectar"), QStringLiteral("Conextar Miembros"),
                         QStringLiteral("Conextar miembros entre juntas. "));
  QzButton13 = BotonLosa(panel, QStringLiteral("QzButton13"), QStringLiteral("Desegmentar"), QStringLiteral("Deframentar Juntas"),
                         QStringLiteral("Quitar juntas de los miembros seleccionados. "));
  QzButton2L = BotonLosa(panel, QStringLiteral("QzButton2L"), QStringLiteral("Anexar"), QStringLiteral("Anexar Miembros"),
                         QStringLiteral("Anexar manualmente miembros entre juntas. "), true, 21);
  g->addWidget(QzButton21, 5, 0);
  g->addWidget(QzButton8, 5, 1);
  g->addWidget(QzButton1L, 6, 0);
  g->addWidget(QzButton34, 6, 1);
  g->addWidget(QzButton11L, 7, 0);
  g->addWidget(QzButton10, 7, 1);
  g->addWidget(QzButton13, 8, 0);
  g->addWidget(QzButton2L, 8, 1);
  titulo(9, QStringLiteral("Grid"));
  QzButton16 = BotonLosa(panel, QStringLiteral("QzButton16"), QStringLiteral("Actualizar"), QStringLiteral("Actualizar"),
                         QStringLiteral("Actualizar resortes y miembros del grid. "));
  QzButton30 = BotonLosa(panel, QStringLiteral("QzButton30"), QStringLiteral("L.Resistentes"), QStringLiteral("Líneas Resistentes"),
                         QStringLiteral("Agregar o quitar líneas resistentes. "));
  QzButton20 = BotonLosa(panel, QStringLiteral("QzButton20"), QStringLiteral("Fijar Líneas Resistentes"),
                         QStringLiteral("Líneas Resistentes"), QStringLiteral("Fijar las líneas resistentes del grid. "), true, 22);
  g->addWidget(QzButton16, 10, 0);
  g->addWidget(QzButton30, 10, 1);
  g->addWidget(QzButton20, 11, 0, 1, 2);
  LblModificada = new QLabel(QStringLiteral("Losa modificada sin salvar"), panel);
  LblModificada->setObjectName(QStringLiteral("LblModificada"));
  LblModificada->setToolTip(QStringLiteral(" El análisis, los reportes y los diagramas usan la losa salvada en el proyecto. "));
  LblModificada->setAlignment(Qt::AlignCenter);
  LblModificada->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
  LblModificada->hide();
  g->addWidget(LblModificada, 12, 0, 1, 2);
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
  connect(QzButton2L, &VyrButton::Click, this, &LosaF::InsercionManual);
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
  v->addWidget(cab);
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
  Combo2 = new QComboBox(QzFrame1);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  Combo2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  QzButton6 = BotonLosa(QzFrame1, QStringLiteral("QzButton6"), QStringLiteral("Fijar Línea"), QString(), QStringLiteral(" Aceptar "));
  fila->addWidget(Combo2, 1);
  fila->addWidget(QzButton6);
  v->addLayout(fila);
  auto llenar = [this] {
    Combo2->clear();
    const int n = QzOption2->Value() ? ModeloLosaF.NEjesY : ModeloLosaF.NEjesX;
    for (int i = 1; i <= n; ++i) Combo2->addItem(QString::number(i));
  };
  connect(QzOption1, &VyrOption::Click, this, llenar);
  connect(QzOption2, &VyrOption::Click, this, llenar);
  connect(QzButton6, &VyrButton::Click, this, &LosaF::AsignarLinea);
  QzFrame1->hide();
}

void LosaF::CrearPanelAnalisis() {
  QzPanel4 = new VyrPanel(this);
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
  FijarOpcionesVista(QzPanel4);
}

void LosaF::CrearLecturas() {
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
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("X = -10000.000")) + 4);
    v->addWidget(l);
  }
  Panel6->hide();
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
  auto flotante = [this](const QString& nombre, const QString& titulo, QComboBox*& combo, const QString& nombreCombo) {
    auto* panel = new VyrPanel(Picture1);
    panel->setObjectName(nombre);
    auto* capa = new QVBoxLayout(panel);
    capa->setContentsMargins(6, 4, 6, 6);
    auto* l = new QLabel(titulo, panel);
    QFont negrita = l->font();
    negrita.setBold(true);
    l->setFont(negrita);
    capa->addWidget(l);
    combo = new QComboBox(panel);
    combo->setObjectName(nombreCombo);
    combo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    combo->setMinimumWidth(220);
    capa->addWidget(combo);
    panel->hide();
    return panel;
  };
  QzPanel3 = flotante(QStringLiteral("QzPanel3"), QStringLiteral("Cargas en Columnas"), Combo1, QStringLiteral("Combo1"));
  QzPanel1 = flotante(QStringLiteral("QzPanel1"), QStringLiteral("Miembros por Dimensiones"), Combo3, QStringLiteral("Combo3"));
  connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    EstadoGraficoLosaF.CasoCargasColumnas = static_cast<uint8_t>(i + 1);
    Redibujar();
    Picture1->setFocus();
  });
  connect(Combo3, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    auto& e = EstadoGraficoLosaF;
    e.MiembrosSeleccionados.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
    for (int32_t k = 1; k <= ModeloLosaF.NMiembros; ++k)
      if (ModeloLosaF.VT[static_cast<size_t>(k)] == i + 1) e.MiembrosSeleccionados[static_cast<size_t>(k)] = true;
    Redibujar();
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
  QzPanel2->hide();
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(200);
  connect(Timer1, &QTimer::timeout, this, &LosaF::MostrarSeccion);
}

void LosaF::CrearHerramientasLosa() {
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
      auto* a = new QAction(QString::fromUtf8(h.caption), this);
      a->setObjectName(QLatin1String(h.id));
      a->setToolTip(h.tip ? QString::fromUtf8(h.tip) : QLatin1Char(' ') + QString::fromUtf8(h.caption) + QLatin1Char(' '));
      a->setCheckable(h.conmutable);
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
       {{"ID_Vista1", "Vista desde Arriba", false, " Vista Frontal "},
        {"ID_3D", "Visualizar el Grid", false},
        {"ID_LineasY", "Lineas en Dirección Y", false},
        {"ID_Anterior", "Ir a la Linea Anterior", false},
        {"ID_Siguiente", "Ir a la Linea Siguiente", false},
        {"ID_MostrarLinea", "Mostrar solo la Linea Seleccionada", true},
        {"ID_RotarLinea", "Rotar Lineas Resistentes", false},
        {"ID_Principal", "Principal", true, " Ver solo Ejes Principales "},
        {nullptr, nullptr, false},
        {"ID_QPerspectiva", "Quitar o Colocar Perspectiva", true},
        {"ID_CPerspectiva", "Aumentar o Disminuir Perspectiva", false}});
  menu(QStringLiteral("MenuSeleccion"), QStringLiteral("Seleccionar"),
       {{"ID_SJuntas", "Seleccionar Juntas", true},
        {"ID_SVigas", "Seleccionar Vigas", true, " Seleccionar Miembros en X, Y "},
        {"ID_SVigasX", "Seleccionar Miembros en Dirección X", true},
        {"ID_SVigasY", "Seleccionar Miembros en Dirección Y", true},
        {"ID_SDM", "Selecionar Miembros por Dimensiones", true, " Seleccionar Miembros por Dimensiones "},
        {"ID_AsignarC", "Asignar Columnas", false, " Crear Columnas en las Juntas Seleccionadas "},
        {nullptr, nullptr, false},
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
  menu(QStringLiteral("MenuZoom"), QStringLiteral("Zoom"),
       {{"ID_ZoomWindows", "Zoom Windows", true},
        {"ID_ZoomRealtime", "Zoom Realtime", true},
        {"ID_ZoomEstacionario", "Zoom Estacionario", true}});
  for (const char* id : {"ID_MJuntas", "ID_TJunta", "ID_CoordF"}) Herramienta(QLatin1String(id))->setChecked(true);
  // Columns are picked among the selected joints: the tool waits for joint picking.
  Herramienta(QStringLiteral("ID_AsignarC"))->setEnabled(false);
  // The frame's zoom and pan tools keep their places; on this surface they act through its modes.
  QAction* extents = Herramienta(QStringLiteral("ID_ZoomExtents"));
  disconnect(extents, &QAction::triggered, this, nullptr);
  connect(extents, &QAction::triggered, this, &LosaF::EjecuteZoomExtentsLosa);
  QAction* pan = Herramienta(QStringLiteral("ID_PanRealtime"));
  disconnect(pan, &QAction::triggered, this, nullptr);
  connect(pan, &QAction::triggered, this, [this] { HerramientaLosa(QStringLiteral("ID_PanRealtime")); });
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
    MostrarMensaje(error, QStringLiteral("Datos Generales..."), kCaptionLosa, 0, 0, 2);
  return true;
}

bool LosaF::PreguntarSalvar(bool cancelar) {
  if (LosaModificada == 0 || ModeloLosaF.Nombre.isEmpty()) return true;
  const QString texto = ModeloLosaF.Nombre + QLatin1Char('\n') + cimbra::TituloLosa(ConexionProyecto, ModeloLosaF.Nombre) +
                        QStringLiteral("\n¿Desea Salvar las Modificaciones?");
  const int16_t r = MostrarMensaje(texto, QStringLiteral("Losa de Fundación..."), kCaptionLosa, cancelar ? 2 : 1,
                                   cancelar ? 2 : 0, 2);
  if (cancelar && r == 2) return false;
  if (r == 1) {
    QString error;
    if (!SalvarLosa(ConexionProyecto, &error)) {
      MostrarMensaje(error, QStringLiteral("Losa de Fundación..."), kCaptionLosa, 0, 0, 3);
      return !cancelar;
    }
    FijarModificada(0);
  }
  return true;
}

void LosaF::FijarModificada(int16_t valor) {
  LosaModificada = valor;
  if (LblModificada) LblModificada->setVisible(valor != 0 && !ModeloLosaF.Nombre.isEmpty());
}

bool LosaF::AntesDeCambiarProyecto() {
  if (LosaModificada == 0 || ModeloLosaF.Nombre.isEmpty()) return true;
  // Asked while this project is still open: "Sí" saves into the mat's own project.
  if (!PreguntarSalvar(true)) return false;
  // "No": the edits stay behind with their project; a mat of the same name there is read afresh.
  enMemoria_.reset();
  ModeloLosaF = ModeloLosaFT{};
  FijarModificada(0);
  return true;
}

void LosaF::ConLosaGuardada(const std::function<void()>& uso) {
  if (LosaModificada == 0) return uso();
  const ModeloLosaFT editada = ModeloLosaF;
  const EstadoGraficoLosaFT estado = EstadoGraficoLosaF;
  QString error;
  if (!LeaDatosLosa(ConexionProyecto, editada.Nombre, &error)) {
    ModeloLosaF = editada;
    MostrarMensaje(error, QStringLiteral("Losa de Fundación..."), kCaptionLosa, 0, 0, 3);
    return;
  }
  LimpiarSelecciones();
  uso();
  ModeloLosaF = editada;
  EstadoGraficoLosaF = estado;
  Redibujar();
}

void LosaF::LeaElemento() {
  const QString nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
  if (LlenandoReporte()) {
    // The report pictures read every mat in turn; the edited one is drawn, and comes back, as
    // it is in memory.
    if (LosaModificada != 0 && !enMemoria_) enMemoria_ = std::make_unique<ModeloLosaFT>(ModeloLosaF);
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
    if (!LlenandoReporte()) MostrarMensaje(error, QStringLiteral("Losa de Fundación..."), kCaptionLosa, 0, 0, 3);
    ModeloLosaF = ModeloLosaFT{};
    ModeloLosaF.Nombre = nombre;
  }
  if (LlenandoReporte()) return;
  auto& e = EstadoGraficoLosaF;
  e.RecalcularEscala = e.RecalcularVista = 1;
  e.DistanciaPerspectiva = 0;
  e.AnchoProyectado = e.AltoProyectado = 0;
  e.VerCargasColumnas = 0;
  e.CasoCargasColumnas = 1;
  e.NumerarJuntas = 0;
  e.JuntasSeleccionadas.assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, false);
  e.MiembrosSeleccionados.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
  if (QAction* a = Herramienta(QStringLiteral("ID_VerPCol"))) a->setChecked(false);
  QzPanel3->hide();
  LlenarCombos();
  if (QAction* a = Herramienta(QStringLiteral("ID_NJuntas"))) a->setChecked(false);
  FijarModificada(0);
}

void LosaF::InicializarElemento() {
  if (ListaVacia()) {
    ModeloLosaF = ModeloLosaFT{};
    FijarModificada(0);
  }
}

void LosaF::Modificada() { FijarModificada(-1); }

void LosaF::LimpiarSelecciones() {
  EstadoGraficoLosaF.JuntasSeleccionadas.assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, false);
  EstadoGraficoLosaF.MiembrosSeleccionados.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
}

void LosaF::Redibujar() {
  if (ListaVacia()) LimpiarDibujo();
  else DibujarVistaActual();
  if (EstadoGraficoLosaF.JuntaResaltada) {
    ResaltarJunta(Picture1->Dibujo(), ModeloLosaF, EstadoGraficoLosaF);
    Picture1->Refrescar();
  }
}

void LosaF::DibujarVista(Superficie& s, int vista) {
  auto& e = EstadoGraficoLosaF;
  const bool pantalla = &s == &Picture1->Dibujo();
  if (!pantalla) {
    // The export and the report pictures are each fitted to their own surface and drawn in the
    // view asked for; the screen's scale and view come back afterwards.
    const EstadoGraficoLosaFT antes = e;
    auto& m = ModeloLosaF;
    const double angulo1 = m.AnguloVista1, angulo2 = m.AnguloVista2;
    // The view on screen is drawn as the user turned it; another view in its standard angles.
    if (vista != vistaPantalla_ && vista >= kVistaPlanta && vista <= kVistaLinea) FijarVistaLosa(vista);
    e.RecalcularEscala = 1;
    e.ModoPloteo = ModoExportacion != 0 && LlenandoReporte() == 0 ? 1 : 0;
    e.ModoGuardarGraficos = LlenandoReporte() != 0 ? 1 : 0;
    e.JuntaResaltada = 0;
    DibujarLosa(s, ModeloLosaF, e, titulo_);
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
    m.AnguloVista1 = angulo1;
    m.AnguloVista2 = angulo2;
    return;
  }
  const QSize tamano(s.ScaleWidth(), s.ScaleHeight());
  if (tamano != tamanoDibujo_) {
    e.RecalcularEscala = 1;
    tamanoDibujo_ = tamano;
  }
  DibujarLosa(s, ModeloLosaF, e, titulo_);
}

void LosaF::AlCambiarVista(int vista) {
  vistaPantalla_ = vista;
  FijarVistaLosa(vista);
  CentrarCoordenadas();
}

void LosaF::FijarVistaLosa(int vista) {
  auto& e = EstadoGraficoLosaF;
  auto& m = ModeloLosaF;
  e.ModoMarcadoLosaF = 0;
  e.MostrarLineaUnica = 0;
  switch (vista) {
    case kVistaPlanta:
      m.AnguloVista1 = -90;
      m.AnguloVista2 = 0;
      break;
    case kVistaPerspectiva:
      m.AnguloVista1 = -25;
      m.AnguloVista2 = 45;
      break;
    case kVistaLinea:
      // One resistant line alone, seen from the front: the line's elevation with its columns.
      m.AnguloVista1 = -25;
      m.AnguloVista2 = 0;
      e.ModoMarcadoLosaF = 1;
      e.MostrarLineaUnica = -1;
      if (e.LineaMostrada < 1 || e.LineaMostrada > m.NEjesX) e.LineaMostrada = 1;
      break;
    default:
      break;
  }
  e.RecalcularVista = 1;
  e.DistanciaPerspectiva = 0;
}

bool LosaF::MostrarNuevoElemento() {
  if (!PreguntarSalvar(true)) return false;
  ModoGeneracionLosaF = 0;
  {
    NuevoGrid dialogo(this);
    if (dialogo.exec() != QDialog::Accepted) return false;
  }
  FijarModificada(0);
  ModeloLosaF.Nombre.clear();
  ReabrirLista();
  nuevo_ = 1;
  return true;
}

bool LosaF::MostrarDatosElemento() {
  if (nuevo_) {
    // Right after a new mat: the frame reads and shows it.
    nuevo_ = 0;
    return true;
  }
  // "Generar": the grid generator on the current mat.
  if (ListaVacia() || !PreguntarSalvar(true)) return false;
  ModoGeneracionLosaF = 1;
  LosaExistente = 1;
  NombreFundacion = ModeloLosaF.Nombre;
  bool generada = false;
  {
    NuevaLosaF dialogo(this);
    generada = dialogo.exec() == QDialog::Accepted;
  }
  ModoGeneracionLosaF = 0;
  LosaExistente = 0;
  if (generada) {
    // The generator stored the grid: the frame reads it again.
    FijarModificada(0);
    ModeloLosaF.Nombre.clear();
    EstadoGraficoLosaF.RecalcularEscala = 1;
  }
  return generada;
}

void LosaF::MostrarDatosGenerales() {
  LosaFD1 dialogo(this);
  dialogo.exec();
  RespuestaDialogo = 0;
}

void LosaF::closeEvent(QCloseEvent* e) {
  if (!PreguntarSalvar(true)) {
    e->ignore();
    Picture1->setFocus();
    return;
  }
  VentanaDiseno::closeEvent(e);
}

// ---- commands of the mat ----

void LosaF::AsignarColumnas() {
  auto& m = ModeloLosaF;
  auto& e = EstadoGraficoLosaF;
  if (m.NJuntas <= 0) return;
  int n = 0;
  for (int32_t j = 1; j <= m.NJuntas && static_cast<size_t>(j) < e.JuntasSeleccionadas.size(); ++j)
    n += e.JuntasSeleccionadas[static_cast<size_t>(j)] ? 1 : 0;
  if (n == 0) {
    MostrarMensaje(QStringLiteral("Debe Seleccionar Juntas en el Grid..."), QStringLiteral("Eliminar Juntas del Grid..."),
                   kCaptionLosa, 0, 0, 2);
    return;
  }
  const QString encabezado = QStringLiteral("Crear Columnas...");
  if (MostrarMensaje(QStringLiteral("¿Crear las Juntas Seleccionadas como Columnas?"), encabezado, kCaptionLosa, 1, 1, 1) != 1 ||
      MostrarMensaje(QStringLiteral("Crear %1 Columnas en el Grid?       ").arg(n), encabezado, kCaptionLosa, 1, 1, 1) != 1) {
    Picture1->setFocus();
    return;
  }
  AsignarColumnasLosaF(m, e.JuntasSeleccionadas);
  // The column list changed: leaving the mat offers to save it.
  Modificada();
  LimpiarSelecciones();
  Redibujar();
  Picture1->setFocus();
}

void LosaF::Aviso(const QString& texto, const QString& encabezado) {
  MostrarMensaje(texto, encabezado, kCaptionLosa, 0, 0, 2);
  Picture1->setFocus();
}

void LosaF::TituloLosa() {
  if (ListaVacia()) return;
  NombreFundacion = ModeloLosaF.Nombre;
  {
    LosaFTitulo dialogo(this);
    dialogo.exec();
  }
  if (RespuestaDialogo == -1) {
    titulo_ = cimbra::TituloLosa(ConexionProyecto, ModeloLosaF.Nombre);
    Redibujar();
  }
  RespuestaDialogo = 0;
  Picture1->setFocus();
}

void LosaF::SalvarLosaActual() {
  if (ModeloLosaF.Nombre.isEmpty()) return;
  QString error;
  if (!SalvarLosa(ConexionProyecto, &error)) MostrarMensaje(error, QStringLiteral("Losa de Fundación..."), kCaptionLosa, 0, 0, 3);
  else FijarModificada(0);
  Picture1->setFocus();
}

void LosaF::ReabrirYMostrar(const QString& nombre) {
  ReabrirLista();
  int fila = 0;
  for (int i = 1; i <= FilasLista(); ++i)
    if (Spread3->texto(1, i).compare(nombre, Qt::CaseInsensitive) == 0) fila = i;
  if (FilasLista() == 0) {
    ModeloLosaF = ModeloLosaFT{};
    titulo_.clear();
    LimpiarDibujo();
    BtoMove[0]->SetEnabled(false);
    BtoMove[1]->SetEnabled(false);
    return;
  }
  ColoqueElemento(fila > 0 ? fila : 1);
}

void LosaF::EliminarLosaActual() {
  if (ListaVacia()) return;
  const QString nombre = ModeloLosaF.Nombre;
  const int16_t r = MostrarMensaje(QStringLiteral("LOSA: ") + nombre + QStringLiteral("\n¿Esta Usted Seguro de Eliminar la Losa del Proyecto?"),
                                   QStringLiteral("Eliminar Losa..."), kCaptionLosa, 1, 0, 2);
  if (r == 1) {
    QString error;
    if (!EliminarLosa(ConexionProyecto, nombre, &error)) {
      MostrarMensaje(error, QStringLiteral("Eliminar Losa..."), kCaptionLosa, 0, 0, 3);
    } else {
      FijarModificada(0);
      ModeloLosaF.Nombre.clear();
      ReabrirYMostrar(QString());
    }
  }
  Picture1->setFocus();
}

void LosaF::RenombrarLosaActual() {
  if (ListaVacia()) return;
  if (!PreguntarSalvar(true)) return;
  const QString anterior = ModeloLosaF.Nombre;
  RecordsetLista.fijarPosicion(FilaActiva());
  TipoRenombrar = 9;
  {
    Renombrar dialogo(this);
    dialogo.exec();
  }
  if (RespuestaDialogo == -1) {
    QString error;
    if (!RenombrarLosa(ConexionProyecto, anterior, NombreNuevo, &error)) {
      MostrarMensaje(error, QStringLiteral("Renombrar Losa..."), kCaptionLosa, 0, 0, 3);
    } else {
      // Edits not saved ("No") stay on screen under the new name; otherwise the mat is read again.
      if (LosaModificada != 0) ModeloLosaF.Nombre = NombreNuevo.trimmed();
      else ModeloLosaF.Nombre.clear();
      ReabrirYMostrar(NombreNuevo);
    }
  }
  RespuestaDialogo = 0;
  Picture1->setFocus();
}

bool LosaF::ModeloListo(bool diagramas) {
  const auto& m = ModeloLosaF;
  const QString encabezado = QStringLiteral("Análisis del Grid...");
  for (int32_t j = 1; j <= m.NJuntas; ++j)
    if (m.Area[static_cast<size_t>(j)] == 0) {
      Aviso(diagramas ? QStringLiteral("Hay Juntas con Rigidez del Resorte = 0!       ")
                      : QStringLiteral("¡Hay Juntas en el grid con Rigideces en los Resortes = 0!"),
            encabezado);
      return false;
    }
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const int32_t vt = m.VT[static_cast<size_t>(k)];
    if (vt < 1 || vt > m.NTiposViga || m.TiposViga[static_cast<size_t>(vt)].B == 0) {
      Aviso(QStringLiteral("Hay Miembros con Dimensiones = 0!       "), encabezado);
      return false;
    }
  }
  if (m.NumeroCasos() == 0) {
    Aviso(QStringLiteral("Debe Introducir los Casos de Carga...       "), encabezado);
    return false;
  }
  return true;
}

bool LosaF::ResultadosListos() {
  const auto& m = ModeloLosaF;
  const DatosGeneralesLosaF d = DatosGeneralesLosaFActuales();
  ResultadosMuestraLosaF(CaminoProyecto, m);
  if (!ResultadosVigentesLosaF(CaminoProyecto, m, d.Balasto, d.FC, d.Shear)) {
    Aviso(QStringLiteral("Debe Realizar el Análisis del Grid..."), QStringLiteral("Reportes del Análisis..."));
    return false;
  }
  return true;
}

void LosaF::Reportes() {
  if (ModeloLosaF.NJuntas == 0 || ModeloLosaF.NMiembros == 0) return;
  PreguntarSalvar(false);
  ConLosaGuardada([this] {
    if (!ModeloListo(false) || !ResultadosListos()) return;
    if (LosaModificada != 0)
      Aviso(QStringLiteral("Los reportes son de la losa salvada en el proyecto:\nlas modificaciones en pantalla no están "
                           "salvadas ni analizadas."),
            QStringLiteral("Reportes del Análisis..."));
    {
      LosaFOpcion dialogo(this);
      dialogo.exec();
    }
    RespuestaDialogo = 0;
  });
  Picture1->setFocus();
}

void LosaF::Diagramas() {
  if (ModeloLosaF.NJuntas == 0 || ModeloLosaF.NMiembros == 0) return;
  if (!ModeloListo(true)) return;
  if (!PreguntarSalvar(true)) {
    Picture1->setFocus();
    return;
  }
  bool abierto = false;
  ConLosaGuardada([this, &abierto] {
    if (!ResultadosListos()) return;
    if (LosaModificada != 0)
      Aviso(QStringLiteral("Los diagramas son de la losa salvada en el proyecto:\nlas modificaciones en pantalla no "
                           "están salvadas ni analizadas."),
            QStringLiteral("Análisis del Grid..."));
    if (AbrirDiagramasLosaF) AbrirDiagramasLosaF(this);
    abierto = true;
  });
  if (abierto) EjecuteZoomExtentsLosa();
}

void LosaF::GraficosLosa() {
  if (ListaVacia()) return;
  PreguntarSalvar(false);
  {
    LosaFExportar hoja(this);
    hoja.exec();
  }
  ReporteGraficos();
  // The sheet chosen here is the mat's: the other windows' drawing reports keep their own.
  HojaGraficoLosaF[0] = HojaGraficoLosaF[1] = 0;
  CentrarCoordenadas();
  EjecuteZoomExtentsLosa();
}

void LosaF::CargasColumnas() {
  if (ModeloLosaF.NJuntas == 0) return;
  {
    LosaFCargas dialogo(this);
    dialogo.exec();
  }
  if (RespuestaDialogo == -1) {
    EstadoGraficoLosaF.VerNumJuntasTemporal = 0;
    RespuestaDialogo = 0;
    Modificada();
    Redibujar();
  }
  Picture1->setFocus();
}

void LosaF::CasosCarga() {
  {
    LosaFCombinaciones dialogo(this);
    dialogo.exec();
  }
  if (RespuestaDialogo == -1) {
    RespuestaDialogo = 0;
    Modificada();
    Redibujar();
  }
  Picture1->setFocus();
}

void LosaF::Analizar() {
  const auto& m = ModeloLosaF;
  if (m.NJuntas == 0 || m.NMiembros == 0) return;
  // The analysis reads the stored mat, so that its results always belong to what is saved;
  // edits declined here stay on screen, and the message says which mat was analysed.
  if (LosaModificada != 0 && !PreguntarSalvar(true)) {
    Picture1->setFocus();
    return;
  }
  const int16_t r = MostrarMensaje(titulo_ + QStringLiteral("\n¿Realizar el Análisis y Diseño de los Losa Flexible?"),
                                   QStringLiteral("Análisis del Grid..."), kCaptionLosa, 1, 1, 1);
  if (r != 1) {
    Picture1->setFocus();
    return;
  }
  // The window stays up, locked, while the progress panel follows each load case.
  Panel1->setEnabled(false);
  Container->setEnabled(false);
  LblCasos->setText(QStringLiteral("REALIZANDO EL ANÁLISIS"));
  ProgressBar2->SetValue(0);
  QzPanel2->adjustSize();
  QzPanel2->move((width() - QzPanel2->width()) / 2, (height() - QzPanel2->height()) / 2);
  QzPanel2->show();
  QzPanel2->raise();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QString mensaje, titulo;
  const bool bien = AnalisisGridGuardado(
      ConexionProyecto, m.Nombre,
      [this](double porcentaje, const QString& texto) {
        LblCasos->setText(texto);
        ProgressBar2->SetValue(static_cast<float>(std::clamp(porcentaje, 0.0, 100.0)));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      },
      &mensaje, &titulo);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  QzPanel2->hide();
  Panel1->setEnabled(true);
  Container->setEnabled(true);
  if (bien)
    MostrarMensaje(LosaModificada != 0 ? MensajeAnalisisExitoso + QStringLiteral("\nSe analizó la losa salvada en el proyecto: "
                                                                                  "las modificaciones en pantalla no están salvadas ni analizadas.")
                                       : MensajeAnalisisExitoso,
                   QStringLiteral("Análisis del Grid..."), kCaptionLosa, 0, 0, 0);
  else if (!mensaje.isEmpty())
    MostrarMensaje(mensaje, titulo.isEmpty() ? QStringLiteral("Análisis del Grid...") : titulo, kCaptionLosa, 0, 0, 2);
  Picture1->setFocus();
}

// ---- commands of the left column ----

namespace {
// A modal dialog of the mat window, shown and gone.
template <class Dialogo>
void ModalLosaF(QWidget* padre) {
  Dialogo dialogo(padre);
  dialogo.exec();
}
}  // namespace

void LosaF::ConNumerosTemporales(const std::function<void()>& dialogo) {
  auto& e = EstadoGraficoLosaF;
  if (e.NumerarJuntas == 0) {
    e.VerNumJuntasTemporal = 1;
    Redibujar();
  }
  dialogo();
  if (e.VerNumJuntasTemporal == 1 && e.ModoInsercion == 0) {
    e.VerNumJuntasTemporal = 0;
    Redibujar();
  }
}

void LosaF::EditarConDialogo(const std::function<void()>& abrir, bool numeros, int tras) {
  if (numeros) ConNumerosTemporales(abrir);
  else abrir();
  if (RespuestaDialogo == -1) {
    RespuestaDialogo = 0;
    if (tras & SinJuntasSeleccionadas)
      EstadoGraficoLosaF.JuntasSeleccionadas.assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, false);
    if (tras & SinSeleccion) LimpiarSelecciones();
    if (tras & Centrar) CentrarCoordenadas();
    if (tras & NuevaEscala) EstadoGraficoLosaF.RecalcularEscala = 1;
    Modificada();
  }
  Redibujar();
  if (!(tras & SinFoco)) Picture1->setFocus();
}

void LosaF::Actualizar() {
  const int16_t r = MostrarMensaje(QStringLiteral("Se Actualizarán las Rigideces de los Resortes Y Las\n Dimensiones de los Miembros..."),
                                   QStringLiteral("Actualizar Apoyos Y Miembros..."), kCaptionLosa, 1, 1, 1);
  if (r == 1) {
    // A blank height leaves the dimensions as they were; the springs are recomputed all the same.
    RecalcularResortes();
    if (const auto h = PedirAlturaLosa(this)) RecalcularDimensiones(*h, true);
    LimpiarSelecciones();
    EstadoGraficoLosaF.RecalcularEscala = 1;
    Modificada();
    Redibujar();
  }
  Picture1->setFocus();
}

void LosaF::Reordenar() {
  const QString pregunta = QStringLiteral(
      "Reordena las Juntas Y Miembros?\n"
      "Si Reordena se Recalcularán las Rigideces de los Resortes, Las Dimensiones\n"
      "de los Miembros Y debe Fijar Nuevamente los Miembros Principales,\n"
      "la opciónes de Vigas Y la Numeración de las Columnas.");
  if (MostrarMensaje(pregunta, QStringLiteral("Reordenar Juntas Y Miembros..."), kCaptionLosa, 1, 1, 1) == 1) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReordenarJuntasMiembros();
    RecalcularResortes();
    // The height prompt takes the user's answer without the busy pointer.
    QApplication::restoreOverrideCursor();
    if (const auto h = PedirAlturaLosa(this)) RecalcularDimensiones(*h, true);
    CentrarCoordenadas();
    LimpiarSelecciones();
    EstadoGraficoLosaF.RecalcularEscala = 1;
    Modificada();
    Redibujar();
  }
  QzPanel1->hide();
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  Picture1->setFocus();
}

void LosaF::EliminarMiembrosSel() {
  if (ModeloLosaF.NJuntas == 0 || ModeloLosaF.NMiembros == 0) return;
  const int n = Contar(EstadoGraficoLosaF.MiembrosSeleccionados);
  if (n == 0) return Aviso(QStringLiteral("Debe Seleccionar Miembros en el Grid..."), QStringLiteral("Eliminar Miembros del Grid..."));
  const int16_t r = MostrarMensaje(QStringLiteral("Esta Seguro de Eliminar ( %1 ) Miembros Seleccionados? ").arg(n),
                                   QStringLiteral("Eliminar Miembros del Grid..."), kCaptionLosa, 1, 0, 2);
  if (r == 1) {
    EliminarMiembros();
    LimpiarSelecciones();
    EstadoGraficoLosaF.RecalcularEscala = 1;
    Modificada();
    Redibujar();
  }
  Picture1->setFocus();
}

void LosaF::EditarMiembros() {
  if (ModeloLosaF.NJuntas == 0) return;
  EditarConDialogo(
      [this] {
        ModeloLosaF.SoloSeleccion = Contar(EstadoGraficoLosaF.MiembrosSeleccionados) > 0 ? 1 : 0;
        LosaFMiembros dialogo(this);
        dialogo.exec();
        ModeloLosaF.SoloSeleccion = 0;
        // Rebuilt beam types stay in the model even when the table is cancelled.
        if (dialogo.DimensionesRecalculadas && RespuestaDialogo != -1) Modificada();
      },
      true, SinSeleccion);
}

void LosaF::CrearMiembros() { EditarConDialogo([this] { ModalLosaF<NuevoMiembro>(this); }, true, 0); }

void LosaF::Secciones() {
  CambioMiembros = 0;
  {
    LosaFTV dialogo(this);
    dialogo.exec();
  }
  if (CambioMiembros != 0) {
    CambioMiembros = 0;
    Modificada();
    Redibujar();
  }
  RespuestaDialogo = 0;
  Picture1->setFocus();
}

void LosaF::AnexarJuntasMiembros() {
  if (ModeloLosaF.NMiembros == 0) return;
  if (Contar(EstadoGraficoLosaF.MiembrosSeleccionados) == 0)
    return Aviso(QStringLiteral("Debe Seleccionar Miembros..."), QStringLiteral("Anexar Juntas a Miembros..."));
  EditarConDialogo([this] { ModalLosaF<LosaFAnexarJuntasM>(this); }, false, SinSeleccion | NuevaEscala);
}

void LosaF::ConectarJuntas() {
  if (ModeloLosaF.NJuntas == 0) return;
  if (Contar(EstadoGraficoLosaF.JuntasSeleccionadas) == 0)
    return Aviso(QStringLiteral("Debe Seleccionar Juntas..."), QStringLiteral("Anexar Miembros..."));
  EditarConDialogo([this] { ModalLosaF<LosaFAnexarMiembros>(this); }, false, SinSeleccion);
}

void LosaF::DesegmentarJuntas() {
  if (ModeloLosaF.NJuntas == 0) return;
  if (Contar(EstadoGraficoLosaF.JuntasSeleccionadas) == 0)
    return Aviso(QStringLiteral("Debe Seleccionar Juntas en el Grid..."), QStringLiteral("Desegmentar Miembros..."));
  const int16_t r = MostrarMensaje(QStringLiteral("¿Desegmentar Juntas Y Eliminar Miembros Conectados?"),
                                   QStringLiteral("Desegmentar Miembros..."), kCaptionLosa, 1, 0, 2);
  if (r == 1) {
    Desegmentar();
    CentrarCoordenadas();
    LimpiarSelecciones();
    EstadoGraficoLosaF.RecalcularEscala = 1;
    Modificada();
    Redibujar();
  }
  Picture1->setFocus();
}

void LosaF::InsercionManual() {
  auto& e = EstadoGraficoLosaF;
  if (ModeloLosaF.NJuntas == 0) {
    QzButton2L->SetValue(false);
    return;
  }
  LimpiarSelecciones();
  FijarModoZoom(0);
  if (QzButton2L->Value()) {
    FijarModoSeleccion(0);
    e.ModoInsercion = -1;
    e.VerNumJuntasTemporal = 1;
    Picture1->setCursor(Qt::CrossCursor);
  } else {
    e.ModoInsercion = 0;
    e.VerNumJuntasTemporal = 0;
    Picture1->unsetCursor();
  }
  juntaInicio_ = 0;
  Redibujar();
  Picture1->setFocus();
}

void LosaF::NuevasJuntas() { EditarConDialogo([this] { ModalLosaF<NuevaJunta>(this); }, true, NuevaEscala); }

void LosaF::EditarJuntas() {
  EditarConDialogo(
      [this] {
        ModeloLosaF.SoloSeleccion = Contar(EstadoGraficoLosaF.JuntasSeleccionadas) > 0 ? 1 : 0;
        ModalLosaF<LosaFJuntas>(this);
        ModeloLosaF.SoloSeleccion = 0;
      },
      true, NuevaEscala);
}

void LosaF::EliminarJuntasSel() {
  if (ModeloLosaF.NJuntas == 0) return;
  const int n = Contar(EstadoGraficoLosaF.JuntasSeleccionadas);
  if (n == 0) return Aviso(QStringLiteral("Debe Seleccionar Juntas en el Grid..."), QStringLiteral("Eliminar Juntas del Grid..."));
  const QString encabezado = QStringLiteral("Eliminar Juntas de la Cuadrícula...");
  if (MostrarMensaje(QStringLiteral("¿Eliminar ( %1 ) Juntas Seleccionadas de ls Losa de Fundación?").arg(n), encabezado,
                     kCaptionLosa, 1, 0, 2) == 1 &&
      MostrarMensaje(QStringLiteral("¿Esta Seguro de Eliminar ( %1 ) Juntas de la Cuadrícula?").arg(n), encabezado,
                     kCaptionLosa, 1, 1, 2) == 1) {
    EliminarJuntas();
    CentrarCoordenadas();
    LimpiarSelecciones();
    EstadoGraficoLosaF.RecalcularEscala = 1;
    Modificada();
    Redibujar();
  }
  Picture1->setFocus();
}

void LosaF::LineasResistentes() {
  auto& e = EstadoGraficoLosaF;
  e.VerNumLineasTemporal = 1;
  Redibujar();
  e.VerNumLineasTemporal = 0;
  CambioJuntas = 0;
  {
    LosaFLineaR dialogo(this);
    dialogo.exec();
  }
  if (CambioJuntas != 0) {
    CambioJuntas = 0;
    Modificada();
  }
  RespuestaDialogo = 0;
  Redibujar();
  Picture1->setFocus();
}

void LosaF::EditarResortes() {
  EditarConDialogo(
      [this] {
        ModeloLosaF.SoloSeleccion = Contar(EstadoGraficoLosaF.JuntasSeleccionadas) > 0 ? 1 : 0;
        LosaFResortes dialogo(this);
        dialogo.exec();
        ModeloLosaF.SoloSeleccion = 0;
        // Recomputed areas stay in the model even when the table is cancelled: leaving asks to save them.
        if (dialogo.AreasRecalculadas && RespuestaDialogo != -1) Modificada();
      },
      true, SinJuntasSeleccionadas);
}

void LosaF::DesplazarJuntas() {
  if (ModeloLosaF.NJuntas == 0) return;
  if (Contar(EstadoGraficoLosaF.JuntasSeleccionadas) == 0)
    return Aviso(QStringLiteral("Debe Seleccionar Juntas en el Grid..."), QStringLiteral("Eliminar Juntas del Grid..."));
  EditarConDialogo([this] { ModalLosaF<LosaFCrearJuntas>(this); }, true, SinSeleccion | Centrar | NuevaEscala | SinFoco);
}

void LosaF::FijarLineasResistentes() {
  auto& e = EstadoGraficoLosaF;
  if (ModeloLosaF.NJuntas == 0) {
    QzButton20->SetValue(false);
    return;
  }
  if (QzButton20->Value()) {
    if (e.NumeracionLineas == 0) e.VerNumLineasFijar = -1;
    FijarModoSeleccion(1);
    QzOption1->SetValue(true);
    Combo2->clear();
    for (int i = 1; i <= ModeloLosaF.NEjesX; ++i) Combo2->addItem(QString::number(i));
    QzFrame1->adjustSize();
    QzFrame1->move(Picture1->width() - QzFrame1->width() - 4, 4);
    QzFrame1->show();
    QzFrame1->raise();
  } else {
    QzFrame1->hide();
    FijarModoSeleccion(0);
    e.VerNumLineasFijar = 0;
  }
  Redibujar();
  Picture1->setFocus();
}

void LosaF::AsignarLinea() {
  auto& e = EstadoGraficoLosaF;
  if (Contar(e.JuntasSeleccionadas) == 0)
    return Aviso(QStringLiteral("Debe Seleccionar Juntas..."), QStringLiteral("Fijar Lineas Resistentes..."));
  const bool enX = QzOption1->Value();
  const QString texto = (enX ? QStringLiteral("Lineas Resistentes en Dirección X ") : QStringLiteral("Lineas Resistentes en Dirección Y")) +
                        QStringLiteral("\n¿Fijar Linea No ") + Combo2->currentText() + QStringLiteral(" a las Juntas Seleccionadas?");
  if (MostrarMensaje(texto, QStringLiteral("Fijar Lineas Resistentes..."), kCaptionLosa, 1, 1, 1) == 1) {
    const int32_t linea = Combo2->currentIndex() + 1;
    for (int32_t j = 1; j <= ModeloLosaF.NJuntas; ++j)
      if (e.JuntasSeleccionadas[static_cast<size_t>(j)]) (enX ? ModeloLosaF.LineaX : ModeloLosaF.LineaY)[static_cast<size_t>(j)] = linea;
    e.JuntasSeleccionadas.assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, false);
    Modificada();
    Redibujar();
  }
  Picture1->setFocus();
}

// ---- tools ----

void LosaF::FijarModoSeleccion(int16_t modo) {
  auto& e = EstadoGraficoLosaF;
  e.ModoSeleccion = modo;
  const char* ids[] = {"ID_SJuntas", "ID_SVigas", "ID_SVigasX", "ID_SVigasY"};
  for (int k = 0; k < 4; ++k)
    if (QAction* a = Herramienta(QLatin1String(ids[k]))) a->setChecked(modo == k + 1);
  if (QAction* a = Herramienta(QStringLiteral("ID_AsignarC"))) a->setEnabled(modo == 1);
  LimpiarSelecciones();
  if (modo != 0) FijarModoZoom(0);
}

void LosaF::FijarModoZoom(uint8_t modo) {
  auto& e = EstadoGraficoLosaF;
  e.ModoZoom = modo;
  const char* ids[] = {"ID_ZoomWindows", "ID_ZoomRealtime", "ID_ZoomEstacionario", "ID_PanRealtime"};
  for (int k = 0; k < 4; ++k)
    if (QAction* a = Herramienta(QLatin1String(ids[k]))) a->setChecked(modo == k + 1);
  static const Qt::CursorShape cursores[] = {Qt::ArrowCursor, Qt::CrossCursor, Qt::SizeVerCursor, Qt::PointingHandCursor,
                                            Qt::OpenHandCursor};
  if (modo == 0) Picture1->unsetCursor();
  else Picture1->setCursor(cursores[modo]);
}

void LosaF::LlenarCombos() {
  const auto& m = ModeloLosaF;
  Combo1->clear();
  Combo1->addItems(TextosCasosLosaF(m));
  Combo3->clear();
  for (int32_t n = 1; n <= m.NTiposViga; ++n) {
    const TipoVigaLosaF& t = m.TiposViga[static_cast<size_t>(n)];
    Combo3->addItem(QStringLiteral("Tipo:%1  (").arg(n) + Formato(t.B, QStringLiteral("0.000")) + QStringLiteral(" x ") +
                    Formato(t.H, QStringLiteral("0.00")) + QLatin1Char(')'));
  }
}

void LosaF::MostrarPanelFlotante(VyrPanel* panel, bool mostrar) {
  if (!mostrar) {
    panel->hide();
    return;
  }
  panel->adjustSize();
  panel->move(Picture1->width() - panel->width() - 4, 4);
  panel->show();
  panel->raise();
}

void LosaF::InicializarArrow() {
  auto& e = EstadoGraficoLosaF;
  FijarModoSeleccion(0);
  FijarModoZoom(0);
  e.ModoInsercion = 0;
  juntaInicio_ = 0;
  e.VerNumJuntasTemporal = 0;
  e.VerNumLineasFijar = 0;
  e.NumeracionLineas = 0;
  e.VerCargasColumnas = 0;
  QzButton2L->SetValue(false);
  QzButton20->SetValue(false);
  QzFrame1->hide();
  QzPanel3->hide();
  if (e.ModoMarcadoLosaF == 6) e.ModoMarcadoLosaF = 0;
  QzPanel1->hide();
  for (const char* id : {"ID_VerPCol", "ID_NumLR", "ID_SDM", "ID_GCol"})
    if (QAction* a = Herramienta(QLatin1String(id))) a->setChecked(false);
  e.GraficarColumnas = 0;
  if (QAction* a = Herramienta(QStringLiteral("ID_VerCol")); a && a->isChecked()) {
    a->setChecked(false);
    e.VerColumnas = 0;
    ModeloLosaF.AnguloVista1 = -90;
    ModeloLosaF.AnguloVista2 = 0;
  }
  Redibujar();
}

void LosaF::EjecuteZoomExtentsLosa() {
  FijarModoZoom(0);
  FactorZoom = 1;
  DesplazamientoX = DesplazamientoY = 0;
  EstadoGraficoLosaF.RecalcularEscala = 1;
  Redibujar();
  Picture1->setFocus();
}

void LosaF::HerramientaLosa(const QString& id) {
  if (Cargando()) return;
  auto& e = EstadoGraficoLosaF;
  auto& m = ModeloLosaF;
  QAction* a = Herramienta(id);
  const bool pulsada = a && a->isChecked();
  auto fijarVista = [&](double a1, double a2) {
    m.AnguloVista1 = a1;
    m.AnguloVista2 = a2;
    e.RecalcularEscala = e.RecalcularVista = 1;
  };
  if (id == QLatin1String("ID_Vista1")) fijarVista(-25, 0);
  else if (id == QLatin1String("ID_3D")) {
    e.ModoMarcadoLosaF = 0;
    e.MostrarLineaUnica = 0;
    CentrarCoordenadas();
    e.RecalcularEscala = 1;
  } else if (id == QLatin1String("ID_LineasY")) {
    e.ModoMarcadoLosaF = 2;
    if (e.LineaMostrada < 1 || e.LineaMostrada > m.NEjesY) e.LineaMostrada = 1;
    CentrarCoordenadas();
    e.RecalcularEscala = 1;
  } else if (id == QLatin1String("ID_Anterior") || id == QLatin1String("ID_Siguiente")) {
    if (e.ModoMarcadoLosaF != 1 && e.ModoMarcadoLosaF != 2) return;
    const int n = e.ModoMarcadoLosaF == 1 ? m.NEjesX : m.NEjesY;
    const int paso = id == QLatin1String("ID_Anterior") ? -1 : 1;
    e.LineaMostrada = static_cast<int16_t>(std::clamp(e.LineaMostrada + paso, 1, std::max(1, n)));
    CentrarCoordenadas();
    e.RecalcularEscala = 1;
  } else if (id == QLatin1String("ID_MostrarLinea")) {
    e.MostrarLineaUnica = pulsada ? -1 : 0;
    CentrarCoordenadas();
    e.RecalcularEscala = 1;
  } else if (id == QLatin1String("ID_Principal")) {
    e.ModoMarcadoLosaF = pulsada ? 3 : 0;
    e.JuntasPrincipales.assign(static_cast<size_t>(m.NJuntas) + 1, false);
    for (int32_t k = 1; k <= m.NMiembros; ++k)
      if (m.Principal[static_cast<size_t>(k)]) {
        e.JuntasPrincipales[static_cast<size_t>(m.I9[static_cast<size_t>(k)])] = true;
        e.JuntasPrincipales[static_cast<size_t>(m.J9[static_cast<size_t>(k)])] = true;
      }
  } else if (id == QLatin1String("ID_RotarLinea")) {
    // Only a resistant line on show can be turned.
    if (e.ModoMarcadoLosaF != 1 && e.ModoMarcadoLosaF != 2) return;
    {
      LosaFRotar dialogo(this);
      dialogo.exec();
    }
    if (RespuestaDialogo == -1) {
      RespuestaDialogo = 0;
      e.RecalcularEscala = 1;
      Modificada();
    }
  } else if (id == QLatin1String("ID_QPerspectiva")) {
    e.SinPerspectiva = pulsada ? -1 : 0;
    e.RecalcularEscala = 1;
  } else if (id == QLatin1String("ID_CPerspectiva")) {
    Perspectiva dialogo([this] { Redibujar(); }, this);
    dialogo.exec();
  } else if (id == QLatin1String("ID_SJuntas")) FijarModoSeleccion(pulsada ? 1 : 0);
  else if (id == QLatin1String("ID_SVigas")) FijarModoSeleccion(pulsada ? 2 : 0);
  else if (id == QLatin1String("ID_SVigasX")) FijarModoSeleccion(pulsada ? 3 : 0);
  else if (id == QLatin1String("ID_SVigasY")) FijarModoSeleccion(pulsada ? 4 : 0);
  else if (id == QLatin1String("ID_Arrow")) InicializarArrow();
  else if (id == QLatin1String("ID_MJuntas")) e.JuntasVisibles = pulsada ? -1 : 0;
  else if (id == QLatin1String("ID_NJuntas")) e.NumerarJuntas = pulsada ? -1 : 0;
  else if (id == QLatin1String("ID_NMX")) e.NumerarMiembrosX = pulsada;
  else if (id == QLatin1String("ID_NMY")) e.NumerarMiembrosY = pulsada;
  else if (id == QLatin1String("ID_LMX")) e.LongitudMiembrosX = pulsada;
  else if (id == QLatin1String("ID_LMY")) e.LongitudMiembrosY = pulsada;
  else if (id == QLatin1String("ID_DMX")) e.DimensionMiembrosX = pulsada;
  else if (id == QLatin1String("ID_DMY")) e.DimensionMiembrosY = pulsada;
  else if (id == QLatin1String("ID_NumLR")) e.NumeracionLineas = pulsada ? -1 : 0;
  else if (id == QLatin1String("ID_Resortes")) e.VerResortes = pulsada ? -1 : 0;
  else if (id == QLatin1String("ID_TJunta")) e.TamanoJuntaFija = pulsada ? -1 : 0;
  else if (id == QLatin1String("ID_CoordF")) e.CoordenadasFlotantes = pulsada ? 1 : 0;
  else if (id == QLatin1String("ID_AsignarC")) {
    AsignarColumnas();
    return;
  } else if (id == QLatin1String("ID_VerCol")) {
    // The columns stand out in the tilted view; releasing the tool returns to the plan.
    if (pulsada) {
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
    e.CasoCargasColumnas = 1;
    LlenarCombos();
    Combo1->setCurrentIndex(0);
    MostrarPanelFlotante(QzPanel3, pulsada);
  } else if (id == QLatin1String("ID_SDM")) {
    FijarModoSeleccion(0);
    e.ModoMarcadoLosaF = pulsada ? 6 : 0;
    LlenarCombos();
    MostrarPanelFlotante(QzPanel1, pulsada);
    if (pulsada && Combo3->count() > 0) {
      Combo3->setCurrentIndex(0);
      emit Combo3->activated(0);
    }
  } else if (id == QLatin1String("ID_ZoomWindows")) FijarModoZoom(pulsada ? 1 : 0);
  else if (id == QLatin1String("ID_ZoomRealtime")) FijarModoZoom(pulsada ? 2 : 0);
  else if (id == QLatin1String("ID_ZoomEstacionario")) FijarModoZoom(pulsada ? 3 : 0);
  else if (id == QLatin1String("ID_PanRealtime")) FijarModoZoom(pulsada ? 4 : 0);
  else return;
  Redibujar();
  Picture1->setFocus();
}

// ---- the drawing surface ----

// Manual insertion is a chain of presses: on a joint it starts the band, on the next joint it
// closes a member and goes on from there, on the starting joint or off every joint it ends.
void LosaF::InsertarManual(QPoint p) {
  auto& m = ModeloLosaF;
  const int32_t k = JuntaBajoPulsacion(m, EstadoGraficoLosaF, p.x(), p.y());
  if (juntaInicio_ == 0) {
    if (k == 0) return;
    juntaInicio_ = k;
    ancla_ = p;
    return;
  }
  if (k == 0) {
    juntaInicio_ = 0;
    Redibujar();
    return;
  }
  if (k == juntaInicio_) {
    juntaInicio_ = 0;
    return;
  }
  QString error;
  if (CrearMiembrosLosaF(m, {{juntaInicio_, k}}, &error)) {
    LimpiarSelecciones();
    Modificada();
  } else {
    MostrarMensaje(error, QStringLiteral("Anexar Miembros..."), kCaptionLosa, 0, 0, 2);
  }
  juntaInicio_ = k;
  ancla_ = p;
  Redibujar();
}

void LosaF::MostrarLectura(int32_t junta) {
  auto& e = EstadoGraficoLosaF;
  if (junta == e.JuntaResaltada) return;
  e.JuntaResaltada = junta;
  Redibujar();
  if (junta == 0) {
    Panel6->hide();
    LabelNJ->setText(QStringLiteral("Junta = "));
    TextX1->setText(QStringLiteral("X = "));
    TextY1->setText(QStringLiteral("Y = "));
    return;
  }
  const auto j = static_cast<size_t>(junta);
  LabelNJ->setText(QStringLiteral("Junta = ") + QString::number(junta));
  TextX1->setText(QStringLiteral("X = ") + Formato(ModeloLosaF.XF[j], QStringLiteral("0.000")));
  TextY1->setText(QStringLiteral("Y = ") + Formato(ModeloLosaF.YF[j], QStringLiteral("0.000")));
  Panel6->adjustSize();
  const QPoint p = PixelJunta(e, junta);
  int x = p.x() + 12, y = p.y() - Panel6->height() - 12;
  x = std::clamp(x, 0, std::max(0, Picture1->width() - Panel6->width()));
  y = std::clamp(y, 0, std::max(0, Picture1->height() - Panel6->height()));
  Panel6->move(x, y);
  Panel6->show();
  Panel6->raise();
}

void LosaF::MostrarSeccion() {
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
  const QPoint origen = Picture1->mapTo(this, pulsacion_);
  int x = origen.x() + 40, y = origen.y() + 46;
  if (x + Panel7->width() + 7 > width()) x = origen.x() - Panel7->width() + 13;
  if (y + Panel7->height() + 7 > height()) y = height() - Panel7->height() - 7;
  Panel7->move(std::max(0, x), std::max(0, y));
  Panel7->show();
  Panel7->raise();
}

bool LosaF::EventoSuperficie(QEvent* evento) {
  auto& e = EstadoGraficoLosaF;
  auto& m = ModeloLosaF;
  switch (evento->type()) {
    case QEvent::MouseButtonPress: {
      auto* ev = static_cast<QMouseEvent*>(evento);
      const QPoint p = ev->position().toPoint();
      const Qt::MouseButton b = ev->button();
      if (b == Qt::RightButton && e.ModoZoom != 3) {
        MenuPantalla->popup(Picture1->mapToGlobal(p));
      }
      if (b == Qt::LeftButton || b == Qt::RightButton) {
        if (e.ModoZoom == 3) {
          if (PasoZoomEstacionario(e, p.x(), p.y(), b == Qt::LeftButton)) Redibujar();
          return true;
        }
      }
      if (b == Qt::LeftButton) {
        ultimo_ = ancla_ = p;
        ventanaY1_ = p.y();
        if (e.ModoZoom == 1 || (e.ModoZoom == 0 && e.ModoSeleccion > 0)) {
          ZoomW->setGeometry(QRect(p, QSize(0, 0)));
          ZoomW->show();
          return true;
        }
        if (e.ModoZoom == 4) {
          Picture1->setCursor(Qt::ClosedHandCursor);
          return true;
        }
        if (e.ModoZoom != 0) return true;
        if (e.ModoInsercion != 0) {
          InsertarManual(p);
          return true;
        }
        pulsacion_ = p;
        Timer1->start();
        return true;
      }
      if (b == Qt::MiddleButton) {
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
      if (Timer1->isActive() || Panel7->isVisible()) {
        if (!(b & Qt::LeftButton) || p != pulsacion_) {
          Timer1->stop();
          Panel7->hide();
        }
      }
      if (b == Qt::LeftButton) {
        if (e.ModoZoom == 1 || (e.ModoZoom == 0 && e.ModoSeleccion > 0)) {
          ZoomW->setGeometry(BandaLosaF(ancla_.x(), ancla_.y(), p.x(), p.y()));
          return true;
        }
        if (e.ModoZoom == 2) {
          PasoZoomRealtime(e, ancla_.x(), ancla_.y(), ventanaY1_, p.y());
          ventanaY1_ = p.y();
          Redibujar();
          return true;
        }
        if (e.ModoZoom == 4 && p != ultimo_) {
          DesplazamientoX += static_cast<float>(p.x() - ultimo_.x());
          DesplazamientoY += static_cast<float>(p.y() - ultimo_.y());
          ultimo_ = p;
          Redibujar();
          return true;
        }
        return true;
      }
      if (e.ModoInsercion != 0 && juntaInicio_ > 0) {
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
      if (b == Qt::NoButton && e.ModoZoom == 0) {
        if (!ListaVacia() && m.NJuntas > 0 && !e.XP.empty()) MostrarLectura(JuntaEnPunto(m, e, p.x(), p.y()));
      }
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* ev = static_cast<QMouseEvent*>(evento);
      const QPoint p = ev->position().toPoint();
      const Qt::MouseButton b = ev->button();
      const bool agregar = ev->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
      if (b == Qt::LeftButton) {
        Timer1->stop();
        Panel7->hide();
        const QRect banda = BandaLosaF(ancla_.x(), ancla_.y(), p.x(), p.y());
        ZoomW->hide();
        if (e.ModoZoom == 1) {
          if (AplicarZoomVentana(e, banda, Picture1->width(), Picture1->height())) Redibujar();
          FijarModoZoom(0);
          return true;
        }
        if (e.ModoZoom == 4) {
          Picture1->setCursor(Qt::OpenHandCursor);
          return true;
        }
        if (e.ModoZoom != 0) return true;
        if (e.ModoSeleccion == 1) {
          SeleccionarJuntas(m, e, banda, agregar);
          Redibujar();
          return true;
        }
        if (e.ModoSeleccion > 1) {
          SeleccionarMiembros(m, e, banda, agregar);
          Redibujar();
          return true;
        }
        return true;
      }
      if (b == Qt::MiddleButton) {
        panMedio_ = false;
        if (e.ModoZoom == 0) Picture1->unsetCursor();
        else FijarModoZoom(e.ModoZoom);
        return true;
      }
      return false;
    }
    case QEvent::Wheel: {
      if (!Picture1->hasFocus()) return true;
      auto* w = static_cast<QWheelEvent*>(evento);
      const QPointF p = w->position();
      if (PasoZoomRueda(e, p.x(), p.y(), w->angleDelta().y() >= 0)) Redibujar();
      return true;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      const bool mayus = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
      const bool teclado = k->modifiers() & Qt::KeypadModifier;
      switch (k->key()) {
        case Qt::Key_Down:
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
          if (!teclado) return false;
          AcercarZoomLosaF();
          break;
        case Qt::Key_Minus:
          if (!teclado) return false;
          AlejarZoomLosaF();
          break;
        case Qt::Key_Delete:
          if (e.ModoSeleccion == 1) EliminarJuntasSel();
          else if (e.ModoSeleccion > 1) EliminarMiembrosSel();
          return true;
        default:
          return false;
      }
      if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down || k->key() == Qt::Key_Left || k->key() == Qt::Key_Right)
        if (!mayus) e.RecalcularEscala = 1;
      Redibujar();
      return true;
    }
    default:
      return false;
  }
}

}  // namespace cimbra
